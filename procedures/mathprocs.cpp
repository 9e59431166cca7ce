// The smooth-function and vessel-geometry procedures: their routines, their
// argument tables and their derivative members.

#include "procedures/mathprocs.h"

// ---------------------------------------------------------------------------
// "Stocklib"

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDIVIDE)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDIVIDE, "Stocklib", "QL81IF_spdivi", (4, 4, 4), (0, 0, 0),
                            (1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PDIVIDE)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PMINRAMP)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PMINRAMP, "Stocklib", "QL81IF_spminrmp", (4, 4, 4, 4),
                            (0, 0, 0, 0), (1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PMINRAMP)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PMINRAMPA)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PMINRAMPA, "Stocklib", "QL81IF_spminarm", (4, 4, 4, 4, 4),
                            (0, 0, 0, 0, 0), (1, 1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PMINRAMPA)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PQSPEC)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PQSPEC, "Stocklib", "QL81IF_spqspc", (4, 4, 4, 4, 4, 4),
                            (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PQSPEC)
bool QZProc_PQSPEC::AlwaysCall() { return true; }

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PCHAIRX)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PCHAIRX, "Stocklib", "QL81IF_spchrx",
                            (4, 4, 4, 4, 4, 4, 4, 2, 4, 4), (0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            (0, 1, 1, 1, 0, 1, 1, 0))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PCHAIRX)
bool QZProc_PCHAIRX::AlwaysCall() { return true; }

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PL12CHAIRX)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PL12CHAIRX, "Stocklib", "QL81IF_spl12x",
                            (4, 4, 4, 4, 4, 4, 4, 4, 4), (0, 0, 0, 0, 0, 0, 0, 0, 0),
                            (0, 1, 1, 1, 1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PL12CHAIRX)
bool QZProc_PL12CHAIRX::AlwaysCall() { return true; }

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PLEVVES)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PLEVVES, "Stocklib", "QL81IF_splevv", (4, 4, 4, 5, 5, 4),
                            (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PLEVVES)

QZ_PROCEDURE_DEFINE_LIST(QZProc_PVTVOL)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PVTVOL, "Stocklib", "QL81IF_spvtvol", (4, 4, 5, 4), (0, 0, 0, 0),
                            (1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PVTVOL)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PWETAREAVES)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PWETAREAVES, "Stocklib", "QL81IF_spwav", (4, 4, 4, 5, 5, 4),
                            (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PWETAREAVES)

// ---------------------------------------------------------------------------
// "Fluxion"

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPSPEC)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPSPEC, "Fluxion", "QL81IF_sppspc", (4, 4, 4, 4, 4),
                            (0, 0, 0, 0, 0), (1, 1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PPSPEC)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PRAMP)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PRAMP, "Fluxion", "QL81IF_spramp", (4, 4, 4, 4, 4, 4),
                            (0, 0, 0, 0, 0, 0), (1, 0, 0, 0, 0))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PRAMP)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PSQRT)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PSQRT, "Fluxion", "QL81IF_spsqrt", (4, 4), (0, 0), (1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PSQRT)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PLIMIT_ABS)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PLIMIT_ABS, "Fluxion", "QL81IF_splim_abs", (4, 4, 4, 4),
                            (0, 0, 0, 0), (1, 0, 0))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PLIMIT_ABS)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PMIN)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PMIN, "Fluxion", "QL81IF_sppmin", (4, 2, 4), (1, 0, 0), (1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PMIN)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PMULT2D)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PMULT2D, "Fluxion", "QL81IF_spmatr", (4, 4, 4), (2, 1, 1),
                            (1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PMULT2D)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPROD)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPROD, "Fluxion", "QL81IF_spprod", (4, 4, 4), (1, 2, 1), (1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPROD1)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPROD1, "Fluxion", "QL81IF_spprd1", (4, 4, 4), (1, 1, 0), (1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDISTL_FACT)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDISTL_FACT, "Fluxion", "QL81IF_sprecv", (4, 2, 4), (1, 0, 1),
                            (1, 0))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PDISTL_FACT)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDISTL_FEED)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDISTL_FEED, "Fluxion", "QL81IF_spdisf",
                            (4, 4, 4, 4, 4, 4, 4, 4), (1, 1, 0, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PDISTL_QUAL)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDISTL_QUAL, "Fluxion", "QL81IF_spqual", (4, 4, 4, 4, 4, 4),
                            (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PDISTL_QUAL)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PEFFP)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PEFFP, "Fluxion", "QL81IF_speffp", (4, 4, 4, 4), (0, 0, 0, 0),
                            (1, 1, 1))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PEFFP)

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PRFAC)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PRFAC, "Fluxion", "QL81IF_sprfac", (4, 4, 4), (1, 1, 0), (1, 1))
