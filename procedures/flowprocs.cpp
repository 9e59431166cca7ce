// The flow and equipment procedures: names, argument tables and the few
// operations some of them add to the template.

#include "procedures/flowprocs.h"

// ---------------------------------------------------------------------------
// Valve characteristic.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PUSRVAL)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PUSRVAL, "Fluxion", "QL81IF_spvalve", (2, 4, 4, 4, 4, 4, 2, 4),
                            (0, 1, 1, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe pressure drop, holdup and conversion.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDPCONST)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDPCONST, "Fluxion", "QL81IF_SPDPCONST",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4), (),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDPDZFR)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDPDZFR, "Fluxion", "QL81IF_SPDPDZFR",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4), (),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PHLD)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PHLD, "Fluxion", "QL81IF_SPHLD",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4), (),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PCONV)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PCONV, "Fluxion", "QL81IF_SPPCONV",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                             4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                            (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Tray hydraulics.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PHYDRA)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PHYDRA, "Fluxion", "QL81IF_sphydr",
                            (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                             4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                            (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PHYDRAP)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PHYDRAP, "Fluxion", "QL81IF_sphydrp",
                            (5, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                             4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                            (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe friction factor and pressure gradient.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPCBR)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPIPCBR, "Fluxion", "QL81IF_SPPCBR", (4, 4, 4), (), (1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPINT)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPIPINT, "Fluxion", "QL81IF_SPPINT",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4), (),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPINT3)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPIPINT3, "Fluxion", "QL81IF_SPPINT3",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4), (),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe momentum.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPMOM)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPIPMOM, "Fluxion", "QL81IF_SPPMOM",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4), (),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_PRECALL(QZProc_PPIPMOM)

// ---------------------------------------------------------------------------
// Sonic velocity.

QZ_PROCEDURE_DEFINE_LIST(QZProc_PPSONIC)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPSONIC, "Fluxion", "QL81IF_SPPSON", (4, 4, 4, 4, 2, 4),
                            (0, 0, 1, 0, 0, 0), (1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_LIST(QZProc_PPSONICH)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPSONICH, "Fluxion", "QL81IF_SPPSONH", (4, 4, 4, 4, 2, 4),
                            (0, 0, 1, 0, 0, 0), (1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_LIST(QZProc_PPSONICHP)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPSONICHP, "Fluxion", "QL81IF_SPPSONHP",
                            (4, 4, 4, 4, 2, 4, 4, 4, 4), (0, 0, 1, 0, 0, 0, 1, 0, 0),
                            (1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Relief-flow integration and viscosity correction.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PSIMPSON_INTEGRATION)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PSIMPSON_INTEGRATION, "Fluxion", "QL81IF_psimpint",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4), (), (1, 1, 1, 1, 0, 0, 0))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDIENER_INTEGRATION)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDIENER_INTEGRATION, "Fluxion", "QL81IF_pdienerint",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4), (),
                            (1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PVISCCORR)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PVISCCORR, "Fluxion", "QL81IF_spvisccorr", (4, 4), (), (0))

// ---------------------------------------------------------------------------
// Machine curves.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPCURVE)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPCURVE, "Fluxion", "QL81IF_sppcurve",
                            (5, 2, 2, 2, 5, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4),
                            (0, 0, 0, 1, 0, 0, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PPCURVE)
QZ_PROCEDURE_DEFINE_PRECALL(QZProc_PPCURVE)
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PPCURVE)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPUMPCURVE)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPUMPCURVE, "Fluxion", "QL81IF_sppumpcurve",
                            (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 5, 4),
                            (0, 0, 0, 1, 0, 1, 2, 2, 2, 0, 0, 0),
                            (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PPUMPCURVE)
QZ_PROCEDURE_DEFINE_PRECALL(QZProc_PPUMPCURVE)
