// The standard library's procedures, on the procedure template, with their
// routines in the host's routine library "qzhost" (registered by the host
// itself).
#pragma once

#include <span>

#include "host/api.h"
#include "host/procedures.h"
#include "procedures/declare.h"
#include "procedures/template.h"

// The limiter: inputs X, LO and HI, output Y; its equation makes Y equal to
// X held within [LO, HI]. The upper bound is applied last, so an inverted
// band gives HI. Its routine returns analytic derivatives and never changes
// its inputs.
class QZHOST_API QZProc_PLIMIT
    : public QZ_ProcedureTemplate<QZProc_PLIMIT, 3, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PLIMIT)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PLIMIT)
  QZ_PROCEDURE_DERIVATIVES
};

// The phase factor of a flow: inputs F (the flow) and FFAC (the phase
// factor), output Z = FFAC (1 + 1/(1 + F^2))/2, smooth in both: FFAC itself
// at no flow, half of it at large flows either way. Its routine returns
// analytic derivatives and never changes its inputs.
class QZHOST_API QZProc_PPHASEFAC
    : public QZ_ProcedureTemplate<QZProc_PPHASEFAC, 2, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PPHASEFAC)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PPHASEFAC)
  QZ_PROCEDURE_DERIVATIVES
};

// The component molar weights: no inputs, one output over a component list;
// its equations make each element of the output the molar weight of its
// component, which its routine takes from the host's component data for the
// list in whose properties call it runs.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PMOLWEIGHTS, 0, 1, 1, 2);

// The properties of a liquid mixture: inputs T (C), P (bar) and the mole
// fractions Z over a component list, one output; mode 0.
//
// QZProc_PDENS_MASS_LIQ: the liquid mass density (kg/m3). Its routine mixes
// the pure liquids by volume: water (a component named WATER or H2O, without
// regard to case) by Kell's formula, every other component at 600 + 2 MW
// kg/m3 at 25 C (at most 1500), falling by 0.1 % per kelvin above 25 C;
// every density at least 50 kg/m3, raised by 4.5e-5 per bar above 1.01325
// bar. Pure water at 25 C and 1.01325 bar gives 997.05. Mole fractions that
// sum to no mass fail the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PDENS_MASS_LIQ, 3, 1, 1, 2);

// QZProc_PACT_COEFF_LIQ: the liquid activity coefficients, one per
// component. Its routine takes a symmetric Margules mixture whose interaction
// of components i and j is |ln(MW_i/MW_j)| * 298.15/(T + 273.15):
// ln gamma_i = sum_j a_ij x_j - 1/2 sum_j sum_k a_jk x_j x_k, so that a pure
// component, and a mixture of equal molar weights, has gamma 1. A
// temperature at or below absolute zero fails the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PACT_COEFF_LIQ, 3, 1, 2, 2);

namespace qzhost {
// The routines of the standard library's procedures, each under its names
// and the interface level it serves (0: every level). A routine fails a call
// whose element counts are not its arguments'.
QZHOST_API std::span<const LibraryRoutine> StdRoutines();

// The molar weight the host's component data give a component (kg/kmol).
QZHOST_API double MolarWeight(const char* component);

// The pure-liquid density (kg/m3) that the density routine takes for a
// component at T (C) and P (bar).
QZHOST_API double LiquidDensity(const char* component, double t, double p);
}  // namespace qzhost
