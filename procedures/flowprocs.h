// The flow and equipment procedures: the library's classes through which
// models call the routines of the outside routine library "Fluxion" for valve
// characteristics, pipe pressure drop, holdup, conversion, pressure gradient
// and momentum, sonic velocity, tray hydraulics, relief-flow integration and
// viscosity correction, and compressor and pump curves.
//
// Each class names its routine and library, gives the template its argument
// counts and interface level, and describes its arguments in three tables
// (type code, dimension count, write-back after a call); everything else is
// the procedure template. The sonic-velocity classes carry the calling
// model's component list, which brackets every run of their routine; the
// machine-curve classes take analytic derivatives from their routine and run
// it at the host's pre-call (and, for the compressor, post-call); the pipe
// momentum class runs its routine at the host's pre-call.
#pragma once

#include "base/export.h"
#include "procedures/declare.h"

// ---------------------------------------------------------------------------
// Valve characteristic from user points.

// NPTS, the openings and values of the user points (arrays over the point
// set), the valve position, a lower and an upper bound and the calculation
// option; the characteristic value (CV, FL or XT).
class QZ_EXPORT QZProc_PUSRVAL
    : public QZ_ProcedureTemplate<QZProc_PUSRVAL, 7, 1, 2, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PUSRVAL)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PUSRVAL)
};

// ---------------------------------------------------------------------------
// Pipe pressure drop, holdup and conversion (no caller in the library).

// Eighteen reals and two texts; one result.
class QZ_EXPORT QZProc_PDPCONST
    : public QZ_ProcedureTemplate<QZProc_PDPCONST, 20, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PDPCONST)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PDPCONST)
};

// Seventeen reals and two texts; one result.
class QZ_EXPORT QZProc_PDPDZFR
    : public QZ_ProcedureTemplate<QZProc_PDPDZFR, 19, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PDPDZFR)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PDPDZFR)
};

// Twelve reals and a text; one result.
class QZ_EXPORT QZProc_PHLD
    : public QZ_ProcedureTemplate<QZProc_PHLD, 13, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PHLD)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PHLD)
};

// Fourteen reals; eleven results.
class QZ_EXPORT QZProc_PCONV
    : public QZ_ProcedureTemplate<QZProc_PCONV, 14, 11, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PCONV)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PCONV)
};

// ---------------------------------------------------------------------------
// Tray hydraulics of the column stages.

// BLOCKID, STAGENUMBER, SECT, TPTYPE, DIAM, P, FL_HYT, FV_HYT, RHOL, RHOVHYT,
// MWL, MWVHYT, VISCL, VISCVHYT, SURFL; P_DIFF, VL_HYD, FLOOD_FACA..D,
// HT_BACKUPA..D.
class QZ_EXPORT QZProc_PHYDRA
    : public QZ_ProcedureTemplate<QZProc_PHYDRA, 15, 10, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PHYDRA)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PHYDRA)
};

// As QZProc_PHYDRA with the column number ICOL as second input.
class QZ_EXPORT QZProc_PHYDRAP
    : public QZ_ProcedureTemplate<QZProc_PHYDRAP, 16, 10, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PHYDRAP)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PHYDRAP)
};

// ---------------------------------------------------------------------------
// Pipe friction factor and pressure gradient.

// Reynolds number and relative roughness; the friction factor.
class QZ_EXPORT QZProc_PPIPCBR
    : public QZ_ProcedureTemplate<QZProc_PPIPCBR, 2, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPIPCBR)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPIPCBR)
};

// DIAM, DX, EFF, ANGLE, RELRUF, VEL, P_OUT, LFVOL, RHOML, RHOMV, SIGMA1,
// VISL, VISG, HLDTYP, FRICTYP; ML_FAC, DP_FRIC_C, DP_ACC.
class QZ_EXPORT QZProc_PPIPINT
    : public QZ_ProcedureTemplate<QZProc_PPIPINT, 15, 3, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPIPINT)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPIPINT)
};

// As QZProc_PPIPINT with VOIDAGE, DIA_PART and SPHERICITY of a packed bed
// after the relative roughness.
class QZ_EXPORT QZProc_PPIPINT3
    : public QZ_ProcedureTemplate<QZProc_PPIPINT3, 18, 3, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPIPINT3)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPIPINT3)
};

// ---------------------------------------------------------------------------
// Pipe momentum.

// Per pipe element: geometry, flow, fluid properties and the holdup and
// friction correlations; the liquid volume fraction and the frictional
// pressure-drop coefficient. Its routine also runs at the host's pre-call.
class QZ_EXPORT QZProc_PPIPMOM
    : public QZ_ProcedureTemplate<QZProc_PPIPMOM, 17, 2, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPIPMOM)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPIPMOM)
  QZ_PROCEDURE_PRECALL
};

// ---------------------------------------------------------------------------
// Sonic velocity. Each holds the calling model's component list (which it
// does not own and which may be null) and reports it as its component list.

// T, P, the mole fractions over the component list, MW, UOM; the sonic velocity.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PPSONIC, 5, 1, 1, 1);

// As QZProc_PPSONIC with the molar enthalpy in place of the temperature.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PPSONICH, 5, 1, 1, 1);

// As QZProc_PPSONICH with the polymer attributes ZMOMC, SFLOWC (over the
// segment names) and SMOMC after UOM.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PPSONICHP, 8, 1, 2, 1);

// ---------------------------------------------------------------------------
// Relief-flow integration and viscosity correction.

// Inlet, intermediate and outlet pressure, specific mass volume, the alpha
// and beta factors of the fitted specific-volume law, the number of
// integration points; mass flux, vena contracta pressure, critical-flow flag.
class QZ_EXPORT QZProc_PSIMPSON_INTEGRATION
    : public QZ_ProcedureTemplate<QZProc_PSIMPSON_INTEGRATION, 7, 3, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PSIMPSON_INTEGRATION)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PSIMPSON_INTEGRATION)
};

// Inlet pressure, saturation pressure, outlet or throat pressure, specific
// mass volume, alpha, beta, area, Diener constant, flow coefficient, the
// calculation switch (1 critical flow, 0 flow at the throat pressure), the
// number of integration points; mass flux, throat pressure, area ratio.
class QZ_EXPORT QZProc_PDIENER_INTEGRATION
    : public QZ_ProcedureTemplate<QZProc_PDIENER_INTEGRATION, 11, 3, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PDIENER_INTEGRATION)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PDIENER_INTEGRATION)
};

// Reynolds number; viscosity correction factor.
class QZ_EXPORT QZProc_PVISCCORR
    : public QZ_ProcedureTemplate<QZProc_PVISCCORR, 1, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PVISCCORR)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PVISCCORR)
};

// ---------------------------------------------------------------------------
// Machine curves: analytic derivatives, and runs at the host's pre-call.

// Curve format, number of curves, maximum points per curve, points of each
// curve, extrapolation beyond surge and stonewall, the shaft speed, the speed
// of each curve, the tables of curve and flow values (curve by point), the
// polynomial coefficients (curve by coefficient), surge and stonewall of each
// polynomial curve, the flow, the interpolation method; the curve value and
// the percentages above surge and below stonewall. Runs also at post-call.
class QZ_EXPORT QZProc_PPCURVE
    : public QZ_ProcedureTemplate<QZProc_PPCURVE, 14, 3, 10, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPCURVE)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPCURVE)
  QZ_PROCEDURE_DERIVATIVES
  QZ_PROCEDURE_PRECALL
  QZ_PROCEDURE_POSTCALL
};

// As QZProc_PPCURVE without the extrapolation option and the surge and
// stonewall values, four coefficients per curve; the curve value only. The
// host's own post-call.
class QZ_EXPORT QZProc_PPUMPCURVE
    : public QZ_ProcedureTemplate<QZProc_PPUMPCURVE, 11, 1, 8, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPUMPCURVE)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPUMPCURVE)
  QZ_PROCEDURE_DERIVATIVES
  QZ_PROCEDURE_PRECALL
};
