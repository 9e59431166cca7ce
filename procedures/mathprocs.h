// Procedures of smooth functions and vessel geometry: quotients, smooth
// minimum ramps, temperature- and level-limited duties, vessel outlet
// availability and overflow, filled volume, total volume and wetted area of a
// vessel, ramp factors, square root, absolute limit, vector minimum, matrix
// and vector products, and distillation and efficiency factors.
//
// Each class binds one routine of the outside routine libraries "Stocklib"
// and "Fluxion" to the procedure template: it names the routine and its
// library, describes the routine's arguments in its three tables (iTypes,
// nDims, bIsVar, read by Type, Dimensions and IsVariableInput), and, where
// the routine hands back analytic derivatives, declares so; the others get
// forward differences. Positions count from 0, the inputs first.
//
// A class adds nothing else, except QZProc_PVTVOL, which brackets each run of
// its routine with a properties call on the component list it is given
// (borrowed, never released), and the three classes that declare their own
// AlwaysCall (QZProc_PQSPEC, QZProc_PCHAIRX, QZProc_PL12CHAIRX): they run
// their routine at every evaluation, unchanged inputs or not.
#pragma once

#include "base/export.h"
#include "host/procedures.h"
#include "procedures/declare.h"

// ---------------------------------------------------------------------------
// "Stocklib"

// Dividend, divisor -> quotient.
class QZ_EXPORT QZProc_PDIVIDE
    : public QZ_ProcedureTemplate<QZProc_PDIVIDE, 2, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PDIVIDE)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PDIVIDE)
  QZ_PROCEDURE_DERIVATIVES
};

// Value to limit, controlling quantity, its lower limit -> limited value.
class QZ_EXPORT QZProc_PMINRAMP
    : public QZ_ProcedureTemplate<QZProc_PMINRAMP, 3, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PMINRAMP)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PMINRAMP)
  QZ_PROCEDURE_DERIVATIVES
};

// Duty, liquid volume, lower volume band (fraction), total volume -> duty.
class QZ_EXPORT QZProc_PMINRAMPA
    : public QZ_ProcedureTemplate<QZProc_PMINRAMPA, 4, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PMINRAMPA)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PMINRAMPA)
  QZ_PROCEDURE_DERIVATIVES
};

// Specified duty, temperature, lower and upper temperature limits, band ->
// applied duty.
class QZ_EXPORT QZProc_PQSPEC
    : public QZ_ProcedureTemplate<QZProc_PQSPEC, 5, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PQSPEC)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PQSPEC)
  QZ_PROCEDURE_DERIVATIVES
  static bool AlwaysCall();
};

// Demand, state, flow limit, lower and upper end of the state's range, lower
// and upper band (fractions of the range), form (1 volume, 0 pressure) ->
// availability, overflow.
class QZ_EXPORT QZProc_PCHAIRX
    : public QZ_ProcedureTemplate<QZProc_PCHAIRX, 8, 2, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PCHAIRX)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PCHAIRX)
  QZ_PROCEDURE_DERIVATIVES
  static bool AlwaysCall();
};

// Demand, volume of the drawn liquid, volume of the other liquid, flow limit,
// vessel volume, lower and upper band -> availability, overflow.
class QZ_EXPORT QZProc_PL12CHAIRX
    : public QZ_ProcedureTemplate<QZProc_PL12CHAIRX, 7, 2, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PL12CHAIRX)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PL12CHAIRX)
  QZ_PROCEDURE_DERIVATIVES
  static bool AlwaysCall();
};

// Level, length, diameter, orientation, head type -> filled volume.
class QZ_EXPORT QZProc_PLEVVES
    : public QZ_ProcedureTemplate<QZProc_PLEVVES, 5, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PLEVVES)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PLEVVES)
  QZ_PROCEDURE_DERIVATIVES
};

// Length, diameter, head type -> total volume.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PVTVOL, 3, 1, 0, 1, QZ_PROCEDURE_DERIVATIVES);

// Level, length, diameter, orientation, head type -> wetted wall area.
class QZ_EXPORT QZProc_PWETAREAVES
    : public QZ_ProcedureTemplate<QZProc_PWETAREAVES, 5, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PWETAREAVES)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PWETAREAVES)
  QZ_PROCEDURE_DERIVATIVES
};

// ---------------------------------------------------------------------------
// "Fluxion"

// Four reals -> one real.
class QZ_EXPORT QZProc_PPSPEC
    : public QZ_ProcedureTemplate<QZProc_PPSPEC, 4, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPSPEC)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPSPEC)
  QZ_PROCEDURE_DERIVATIVES
};

// Independent value, its two breakpoints, the factors there -> factor.
class QZ_EXPORT QZProc_PRAMP
    : public QZ_ProcedureTemplate<QZProc_PRAMP, 5, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PRAMP)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PRAMP)
  QZ_PROCEDURE_DERIVATIVES
};

// One real -> one real.
class QZ_EXPORT QZProc_PSQRT
    : public QZ_ProcedureTemplate<QZProc_PSQRT, 1, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PSQRT)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PSQRT)
  QZ_PROCEDURE_DERIVATIVES
};

// Three reals -> one real.
class QZ_EXPORT QZProc_PLIMIT_ABS
    : public QZ_ProcedureTemplate<QZProc_PLIMIT_ABS, 3, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PLIMIT_ABS)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PLIMIT_ABS)
  QZ_PROCEDURE_DERIVATIVES
};

// A real vector and an integer -> one real.
class QZ_EXPORT QZProc_PMIN
    : public QZ_ProcedureTemplate<QZProc_PMIN, 2, 1, 1, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PMIN)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PMIN)
  QZ_PROCEDURE_DERIVATIVES
};

// A matrix and a vector -> a vector.
class QZ_EXPORT QZProc_PMULT2D
    : public QZ_ProcedureTemplate<QZProc_PMULT2D, 2, 1, 4, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PMULT2D)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PMULT2D)
  QZ_PROCEDURE_DERIVATIVES
};

// A vector and a matrix -> a vector.
class QZ_EXPORT QZProc_PPROD
    : public QZ_ProcedureTemplate<QZProc_PPROD, 2, 1, 4, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPROD)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPROD)
};

// Two vectors -> one real.
class QZ_EXPORT QZProc_PPROD1
    : public QZ_ProcedureTemplate<QZProc_PPROD1, 2, 1, 2, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPROD1)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPROD1)
};

// A real vector and an integer -> a vector.
class QZ_EXPORT QZProc_PDISTL_FACT
    : public QZ_ProcedureTemplate<QZProc_PDISTL_FACT, 2, 1, 2, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PDISTL_FACT)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PDISTL_FACT)
  QZ_PROCEDURE_DERIVATIVES
};

// Two vectors, a real, three vectors -> two vectors.
class QZ_EXPORT QZProc_PDISTL_FEED
    : public QZ_ProcedureTemplate<QZProc_PDISTL_FEED, 6, 2, 7, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PDISTL_FEED)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PDISTL_FEED)
};

// Five reals -> one real.
class QZ_EXPORT QZProc_PDISTL_QUAL
    : public QZ_ProcedureTemplate<QZProc_PDISTL_QUAL, 5, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PDISTL_QUAL)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PDISTL_QUAL)
  QZ_PROCEDURE_DERIVATIVES
};

// Three reals -> one real.
class QZ_EXPORT QZProc_PEFFP
    : public QZ_ProcedureTemplate<QZProc_PEFFP, 3, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PEFFP)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PEFFP)
  QZ_PROCEDURE_DERIVATIVES
};

// Two vectors -> one real.
class QZ_EXPORT QZProc_PRFAC
    : public QZ_ProcedureTemplate<QZProc_PRFAC, 2, 1, 2, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PRFAC)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PRFAC)
};
