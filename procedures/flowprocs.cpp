// The flow and equipment procedures: names, argument tables and the few
// operations some of them add to the template.

#include "procedures/flowprocs.h"

#define QZ_FLOW_PROCEDURE(CLASS, ROUTINE) QZ_PROCEDURE_DEFINE(CLASS, "Fluxion", ROUTINE)

// ---------------------------------------------------------------------------
// Valve characteristic.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PUSRVAL)
QZ_FLOW_PROCEDURE(QZProc_PUSRVAL, "QL81IF_spvalve")
QZ_PROCEDURE_TABLES(QZProc_PUSRVAL, (2, 4, 4, 4, 4, 4, 2, 4), (0, 1, 1, 0, 0, 0, 0, 0),
                    (1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe pressure drop, holdup and conversion.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDPCONST)
QZ_FLOW_PROCEDURE(QZProc_PDPCONST, "QL81IF_SPDPCONST")
QZ_PROCEDURE_TABLES(QZProc_PDPCONST,
                    (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4), (),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDPDZFR)
QZ_FLOW_PROCEDURE(QZProc_PDPDZFR, "QL81IF_SPDPDZFR")
QZ_PROCEDURE_TABLES(QZProc_PDPDZFR,
                    (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4), (),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PHLD)
QZ_FLOW_PROCEDURE(QZProc_PHLD, "QL81IF_SPHLD")
QZ_PROCEDURE_TABLES(QZProc_PHLD, (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4), (),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PCONV)
QZ_FLOW_PROCEDURE(QZProc_PCONV, "QL81IF_SPPCONV")
QZ_PROCEDURE_TABLES(QZProc_PCONV,
                    (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                    (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Tray hydraulics.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PHYDRA)
QZ_FLOW_PROCEDURE(QZProc_PHYDRA, "QL81IF_sphydr")
QZ_PROCEDURE_TABLES(QZProc_PHYDRA,
                    (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                    (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PHYDRAP)
QZ_FLOW_PROCEDURE(QZProc_PHYDRAP, "QL81IF_sphydrp")
QZ_PROCEDURE_TABLES(QZProc_PHYDRAP,
                    (5, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                    (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe friction factor and pressure gradient.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPCBR)
QZ_FLOW_PROCEDURE(QZProc_PPIPCBR, "QL81IF_SPPCBR")
QZ_PROCEDURE_TABLES(QZProc_PPIPCBR, (4, 4, 4), (), (1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPINT)
QZ_FLOW_PROCEDURE(QZProc_PPIPINT, "QL81IF_SPPINT")
QZ_PROCEDURE_TABLES(QZProc_PPIPINT,
                    (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4), (),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPINT3)
QZ_FLOW_PROCEDURE(QZProc_PPIPINT3, "QL81IF_SPPINT3")
QZ_PROCEDURE_TABLES(QZProc_PPIPINT3,
                    (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4), (),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe momentum.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPIPMOM)
QZ_FLOW_PROCEDURE(QZProc_PPIPMOM, "QL81IF_SPPMOM")
QZ_PROCEDURE_TABLES(QZProc_PPIPMOM,
                    (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4), (),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_PRECALL(QZProc_PPIPMOM)

// ---------------------------------------------------------------------------
// Sonic velocity.

#define QZ_SONIC_PROCEDURE(CLASS, ROUTINE) \
  QZ_PROCEDURE_DEFINE_LIST(CLASS)           \
  QZ_FLOW_PROCEDURE(CLASS, ROUTINE)

QZ_SONIC_PROCEDURE(QZProc_PPSONIC, "QL81IF_SPPSON")
QZ_PROCEDURE_TABLES(QZProc_PPSONIC, (4, 4, 4, 4, 2, 4), (0, 0, 1, 0, 0, 0), (1, 1, 1, 1, 1))

QZ_SONIC_PROCEDURE(QZProc_PPSONICH, "QL81IF_SPPSONH")
QZ_PROCEDURE_TABLES(QZProc_PPSONICH, (4, 4, 4, 4, 2, 4), (0, 0, 1, 0, 0, 0), (1, 1, 1, 1, 1))

QZ_SONIC_PROCEDURE(QZProc_PPSONICHP, "QL81IF_SPPSONHP")
QZ_PROCEDURE_TABLES(QZProc_PPSONICHP, (4, 4, 4, 4, 2, 4, 4, 4, 4), (0, 0, 1, 0, 0, 0, 1, 0, 0),
                    (1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Relief-flow integration and viscosity correction.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PSIMPSON_INTEGRATION)
QZ_FLOW_PROCEDURE(QZProc_PSIMPSON_INTEGRATION, "QL81IF_psimpint")
QZ_PROCEDURE_TABLES(QZProc_PSIMPSON_INTEGRATION, (4, 4, 4, 4, 4, 4, 4, 4, 4, 4), (),
                    (1, 1, 1, 1, 0, 0, 0))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDIENER_INTEGRATION)
QZ_FLOW_PROCEDURE(QZProc_PDIENER_INTEGRATION, "QL81IF_pdienerint")
QZ_PROCEDURE_TABLES(QZProc_PDIENER_INTEGRATION, (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4), (),
                    (1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PVISCCORR)
QZ_FLOW_PROCEDURE(QZProc_PVISCCORR, "QL81IF_spvisccorr")
QZ_PROCEDURE_TABLES(QZProc_PVISCCORR, (4, 4), (), (0))

// ---------------------------------------------------------------------------
// Machine curves.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPCURVE)
QZ_FLOW_PROCEDURE(QZProc_PPCURVE, "QL81IF_sppcurve")
QZ_PROCEDURE_TABLES(QZProc_PPCURVE, (5, 2, 2, 2, 5, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4),
                    (0, 0, 0, 1, 0, 0, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PPCURVE)
QZ_PROCEDURE_DEFINE_PRECALL(QZProc_PPCURVE)
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PPCURVE)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPUMPCURVE)
QZ_FLOW_PROCEDURE(QZProc_PPUMPCURVE, "QL81IF_sppumpcurve")
QZ_PROCEDURE_TABLES(QZProc_PPUMPCURVE, (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 5, 4),
                    (0, 0, 0, 1, 0, 1, 2, 2, 2, 0, 0, 0),
                    (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PPUMPCURVE)
QZ_PROCEDURE_DEFINE_PRECALL(QZProc_PPUMPCURVE)
