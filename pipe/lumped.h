// What the lumped pipes with a polymer option share: the sums over the
// segments of a model's SEGMENTS, from current values.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"

namespace qz::pipe {

// The sum over the model's SEGMENTS of flows(s), each times the segment's
// parachor PS(s) when weighted; 0.0 without segments.
template <class Model, class Flows>
double SegmentSum(Model& m, Flows& flows, bool weighted) {
  if (weighted) return qz::Evaluate([&] { return SIGMA(s, m.SEGMENTS, m.PS(s) * flows(s)); });
  return qz::Evaluate([&] { return SIGMA(s, m.SEGMENTS, flows(s)); });
}

// The plug-flow transport delay of a lumped pipe, pushed in the statement
// that runs it: the solution mode; the absolute volumetric flow, never below
// EPS; the volume that has flowed, and that volume one residence time TAU
// ago; the flow at the start; TAU itself, over which the volume V has flowed
// (the time before the start counted at the start's flow, and V / EPS
// without a start flow); the inlet composition and enthalpy one residence
// time earlier. The procedure is equation `name` (call `id`), the others
// follow it; the conditions are labelled `label` on.
template <class M>
void PlugFlowDelay(qz::frame::Walker& w, M& m, int name, int label, int id) {
  auto lag = [&] { return m.TAU * (3600 / m.TIMESCALER); };
  auto hours = [&] { return TIME() * (0.0002777777777777778 * m.TIMESCALER); };
  const int k = name + 1;
  w.call(procedure<QZProc_PSOLMODE>(name, id), m.SOLMODE);
  w.cond(
      label, abs(m.FVOL) > m.EPS, [&] { w.eq(k, m.FVOL_ABS - abs(m.FVOL)); },
      [&] { w.eq(k + 1, m.FVOL_ABS - m.EPS); });
  w.cond(
      label + 1, abs(-1.0 + m.SOLMODE) < 1.0e-5, [&] { w.eq(k + 2, der(m.VCUM) + m.VCUM); },
      [&] { w.eq(k + 3, der(m.VCUM) * (3600 / m.TIMESCALER) - m.FVOL_ABS); });
  w.eq(k + 4, m.VCUM_OLD - delay(m.VCUM, lag()));
  w.cond(
      label + 2, hours() < m.EPS, [&] { w.eq(k + 5, m.FVOL0 - m.FVOL_ABS); },
      [&] { w.eq(k + 6, m.FVOL0 - delay(m.FVOL_ABS, TIME())); });
  w.cond(
      label + 3, hours() > m.TAU, [&] { w.eq(k + 7, m.V + (m.VCUM_OLD - m.VCUM)); },
      [&] {
        w.cond(
            label + 4, m.FVOL0 > m.EPS,
            [&] { w.eq(k + 8, m.V - (m.VCUM - m.VCUM_OLD + m.FVOL0 * (m.TAU - hours()))); },
            [&] { w.eq(k + 9, m.TAU - m.V / m.EPS); });
      });
  for (auto& c : each(m.ComponentList())) w.eq(k + 10, m.ZDELAY(c) - delay(m.Z_IN(c), lag()));
  w.eq(k + 11, m.HDELAY - delay(m.H_IN, lag()));
}

// The absolute velocities and Reynolds numbers of a lumped pipe: equal to
// the signed ones for forward flow, their negatives for reverse flow;
// equations k to k + 3.
template <class M>
void Magnitudes(qz::frame::Walker& w, M& m, int k, bool forward) {
  auto size = [&](int n, auto& x, auto& magnitude) {
    if (forward)
      w.eq(n, x - magnitude);
    else
      w.eq(n, x + magnitude);
  };
  size(k, m.VEL, m.VEL_ABS);
  size(k + 1, m.VEL_IN, m.VEL_IN_ABS);
  size(k + 2, m.REYNO, m.REYNO_ABS);
  size(k + 3, m.REYNO_IN, m.REYNO_IN_ABS);
}

// The mixture densities and molar weights of a lumped pipe by its valid
// phases; with two liquids the combined liquid, weighted by the share BETA
// of liquid 1, which the division procedures (calls `ids`) give with a vapour
// too. Equations `name` to `name` + 37; `liquidOut` is the liquid density
// that one liquid gives the outlet mixture.
template <class M, class L>
void MixtureProperties(qz::frame::Walker& w, M& m, int name, const int (&ids)[2], L& liquidOut) {
  auto& C = m.ComponentList();
  auto phases = [&](const char* p) { return Is(v(m.VALIDPHASES), p); };
  auto liquids = [&](int k) {
    w.eq(k, m.MWL - (m.BETA_IN * m.MWL1 + (1 - m.BETA_IN) * m.MWL2));
    w.eq(k + 1, m.MWL_OUT - (m.BETA_OUT * m.MWL1_OUT + (1 - m.BETA_OUT) * m.MWL2_OUT));
  };
  auto liquidDensities = [&](int k) {
    w.eq(k, 1.0 - m.RHOL_IN * (m.BETA_IN / m.RHOL1_IN + (1 - m.BETA_IN) / m.RHOL2_IN));
    w.eq(k + 1, 1.0 - m.RHOL_OUT * (m.BETA_OUT / m.RHOL1_OUT + (1 - m.BETA_OUT) / m.RHOL2_OUT));
    for (auto& c : each(C))
      w.eq(k + 2, m.X_IN(c) - (m.BETA_IN * m.X1_IN(c) + (1 - m.BETA_IN) * m.X2_IN(c)));
    for (auto& c : each(C))
      w.eq(k + 3, m.X_OUT(c) - (m.BETA_OUT * m.X1_OUT(c) + (1 - m.BETA_OUT) * m.X2_OUT(c)));
  };
  auto twoPhase = [&](int k) {
    w.eq(k, m.MW - (m.LF_IN * m.MWL + m.VF_IN * m.MWV));
    w.eq(k + 1, m.MW_OUT - (m.LF_OUT * m.MWL_OUT + m.VF_OUT * m.MWV_OUT));
  };
  auto twoPhaseDensities = [&](int k) {
    w.eq(k, 1.0 - m.RHO_IN * (m.LF_IN / m.RHOL_IN + m.VF_IN / m.RHOV_IN));
    w.eq(k + 1, 1.0 - m.RHO_OUT * (m.LF_OUT / m.RHOL_OUT + m.VF_OUT / m.RHOV_OUT));
  };
  const int k = name;
  if (phases("Vapor-Only")) {
    w.eq(k, m.RHO_IN - m.RHOV_IN);
    w.eq(k + 1, m.RHO_OUT - m.RHOV_OUT);
    w.eq(k + 2, m.MW - m.MWV);
    w.eq(k + 3, m.MW_OUT - m.MW);
  } else if (phases("Liquid-Only")) {
    w.eq(k + 4, m.RHO_IN - m.RHOL_IN);
    w.eq(k + 5, m.RHO_OUT - liquidOut);
    w.eq(k + 6, m.MW - m.MWL);
    w.eq(k + 7, m.MW_OUT - m.MW);
  } else if (phases("Liquid-FreeWater")) {
    liquids(k + 8);
    w.eq(k + 10, m.MW - m.MWL);
    w.eq(k + 11, m.MW_OUT - m.MWL_OUT);
    w.eq(k + 12, m.RHO_IN - m.RHOL_IN);
    w.eq(k + 13, m.RHO_OUT - m.RHOL_OUT);
    liquidDensities(k + 14);
    w.eq(k + 18, m.BETA_IN - m.LF1_IN);
    w.eq(k + 19, m.BETA_OUT - m.LF1_OUT);
  } else if (phases("Vapor-Liquid")) {
    twoPhase(k + 20);
    twoPhaseDensities(k + 22);
  } else if (phases("Vapor-Liquid-Liquid") || phases("Vapor-Liquid-FreeWater")) {
    liquids(k + 24);
    twoPhase(k + 26);
    w.eq(k + 28, m.LF_IN - (m.LF1_IN + m.LF2_IN));
    w.eq(k + 29, m.LF_OUT - (m.LF1_OUT + m.LF2_OUT));
    twoPhaseDensities(k + 30);
    liquidDensities(k + 32);
    w.call(procedure<QZProc_PDIVIDE>(k + 36, ids[0]).mode(20), m.LF1_IN, m.LF_IN, m.BETA_IN);
    w.call(procedure<QZProc_PDIVIDE>(k + 37, ids[1]).mode(20), m.LF1_OUT, m.LF_OUT, m.BETA_OUT);
  }
}

// The heat duty of a lumped pipe by its heat option: the specified duty
// through the duty procedure (equation `name`, call `id`); the exchange with
// the surroundings through U at the mean ambient temperature, a heat flux per
// length, or both; else none (equations `name` + 1 to + 4).
template <class M, class Option, class Spec, class Flux, class Out, class In, class PerLength>
void HeatDuty(qz::frame::Walker& w, M& m, int name, int id, Option& option, Spec& ambient,
              Flux& flux, Out& ambientOut, In& ambientIn, PerLength& perLength) {
  auto exchange = [&] {
    return m.UCF6 * m.U *
           (m.PI * m.DIAM * (m.L * (0.5 * (ambientOut + ambientIn) - m.T_OUT)));
  };
  auto is = [](auto& o, const char* value) { return Is(v(o), value); };
  if (is(option, "Linear temperature profile") || is(option, "Adiabatic") ||
      is(option, "Constant temperature"))
    w.call(procedure<QZProc_PQSPEC>(name, id).mode(5), m.QR, m.T_OUT, m.T_MIN, m.T_MAX,
           m.DELTA_T, m.Q);
  else if (is(option, "Thermal") && is(ambient, "Yes") && is(flux, "Yes"))
    w.eq(name + 1, m.Q - (exchange() + m.UCF6 * perLength / m.UCF15 * m.L));
  else if (is(option, "Thermal") && is(ambient, "Yes"))
    w.eq(name + 2, m.Q - exchange());
  else if (is(option, "Thermal") && is(flux, "Yes"))
    w.eq(name + 3, m.Q - m.UCF6 * perLength / m.UCF15 * m.L);
  else
    w.eq(name + 4, +m.Q);
}

}  // namespace qz::pipe
