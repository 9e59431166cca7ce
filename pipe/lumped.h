// What the lumped pipes with a polymer option share: the sums over the
// segments of a model's SEGMENTS, from current values.
#pragma once

#include "frame/model.h"
#include "procedures/flowprocs.h"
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

// The transport properties of a lumped pipe and its links to its two
// pressure-gradient calculators, statements `k` to `k` + 33 with equations
// `name` to `name` + 70: the relative roughness; the liquid volume fractions
// and the viscosities by the valid phases (the liquid's by the polymer block
// when there is a polymer); the surface tensions, of the mixture with one
// bulk liquid, else of the liquid; the signed Reynolds numbers (999.89 turns
// cP into kg/m/s) and the friction factors from their magnitudes; then
// PCALC(1) at the inlet end and PCALC(2) at the outlet end, with the
// absolute velocities and Reynolds numbers, one bulk phase filling both phase
// slots with the mixture's molar weight (the inlet's at both ends) and
// density, and their pressure drops coming back. `ids` are the procedure
// calls' identifiers in push order.
template <class M>
void Transport(qz::frame::Walker& w, M& m, int k, int name, const int (&ids)[14]) {
  auto& C = m.ComponentList();
  auto phases = [&](const char* p) { return Is(v(m.VALIDPHASES), p); };
  auto single = [&] {
    return phases("Vapor-Only") || phases("Liquid-Only") || phases("Liquid-FreeWater");
  };
  auto phased = [&] {
    return phases("Vapor-Liquid") || phases("Vapor-Liquid-Liquid") ||
           phases("Vapor-Liquid-FreeWater");
  };
  auto noPolymer = [&] { return Is(v(m.POLYMERPROP), "No"); };
  const int n = name;
  w.statement(k, [&] { w.eq(n, m.RELRUF - m.RUFF / m.DIAM); });
  w.statement(k + 1, [&] {
    if (phases("Vapor-Only")) {
      w.eq(n + 1, +m.LFVOL);
      w.eq(n + 2, +m.LFVOL_IN);
    } else if (phases("Liquid-Only") || phases("Liquid-FreeWater")) {
      w.eq(n + 3, -1.0 + m.LFVOL);
      w.eq(n + 4, -1.0 + m.LFVOL_IN);
    } else if (phased()) {
      w.eq(n + 5, m.LFVOL_IN * m.RHOL_IN - m.LF_IN * m.RHO_IN);
      w.eq(n + 6, m.LFVOL * m.RHOL_OUT - m.LF_OUT * m.RHO_OUT);
    }
  });
  auto viscosity = [&](auto call, auto& T, auto& P, auto& X, auto& out) {
    w.call(call.list(C), T, P, X, out);
  };
  w.statement(k + 2, [&] {
    if (phases("Vapor-Only")) {
      w.eq(n + 7, m.VISMX_IN - m.VISG_IN);
      w.eq(n + 8, m.VISL_IN - m.VISG_IN);
      w.eq(n + 9, m.VISMX - m.VISG);
      w.eq(n + 10, m.VISL - m.VISG);
      viscosity(procedure<QZProc_PVISC_VAP>(n + 11, ids[0]), m.T_IN, m.P_IN, m.Z_IN, m.VISG_IN);
      viscosity(procedure<QZProc_PVISC_VAP>(n + 12, ids[1]), m.T_OUT, m.P_OUT, m.Z_OUT, m.VISG);
    } else if (phases("Liquid-Only") || phases("Liquid-FreeWater")) {
      w.eq(n + 13, m.VISMX_IN - m.VISL_IN);
      w.eq(n + 14, m.VISG_IN - m.VISL_IN);
      w.eq(n + 15, m.VISMX - m.VISL);
      w.eq(n + 16, m.VISG - m.VISL);
      if (noPolymer()) {
        viscosity(procedure<QZProc_PVISC_LIQ>(n + 17, ids[2]), m.T_IN, m.P_IN, m.Z_IN, m.VISL_IN);
        viscosity(procedure<QZProc_PVISC_LIQ>(n + 18, ids[3]), m.T_OUT, m.P_OUT, m.Z_OUT, m.VISL);
      }
    } else if (phased()) {
      w.eq(n + 19, m.VISMX_IN - (m.LFVOL_IN * m.VISL_IN + (1.0 - m.LFVOL_IN) * m.VISG_IN));
      w.eq(n + 20, m.VISMX - (m.LFVOL * m.VISL + (1.0 - m.LFVOL) * m.VISG));
      viscosity(procedure<QZProc_PVISC_VAP>(n + 21, ids[4]), m.T_IN, m.P_IN, m.Y_IN, m.VISG_IN);
      viscosity(procedure<QZProc_PVISC_VAP>(n + 22, ids[5]), m.T_OUT, m.P_OUT, m.Y_OUT, m.VISG);
      if (noPolymer()) {
        viscosity(procedure<QZProc_PVISC_LIQ>(n + 23, ids[6]), m.T_IN, m.P_IN, m.X_IN, m.VISL_IN);
        viscosity(procedure<QZProc_PVISC_LIQ>(n + 24, ids[7]), m.T_OUT, m.P_OUT, m.X_OUT, m.VISL);
      }
    }
  });
  w.statement(k + 3, [&] {
    if (single()) {
      if (!noPolymer()) return;
      viscosity(procedure<QZProc_PSURF_TENS>(n + 25, ids[8]), m.T_IN, m.P_IN, m.Z_IN, m.SIGMA1_IN);
      viscosity(procedure<QZProc_PSURF_TENS>(n + 26, ids[9]), m.T_OUT, m.P_OUT, m.Z_OUT, m.SIGMA1);
    } else {
      if (!noPolymer()) return;
      viscosity(procedure<QZProc_PSURF_TENS>(n + 27, ids[10]), m.T_IN, m.P_IN, m.X_IN, m.SIGMA1_IN);
      viscosity(procedure<QZProc_PSURF_TENS>(n + 28, ids[11]), m.T_OUT, m.P_OUT, m.X_OUT, m.SIGMA1);
    }
  });
  w.statement(k + 4, [&] {
    w.eq(n + 29, 0.0010001100121013312 * (m.REYNO_IN * m.VISMX_IN) -
                     m.RHO_IN * m.MW * (m.VEL_IN * m.DIAM));
  });
  w.statement(k + 5, [&] {
    w.eq(n + 30, 0.0010001100121013312 * (m.REYNO * m.VISMX) -
                     m.RHO_OUT * m.MW_OUT * (m.VEL * m.DIAM));
  });
  w.statement(k + 6, [&] {
    w.call(procedure<QZProc_PPIPCBR>(n + 31, ids[12]), m.REYNO_IN_ABS, m.RELRUF, m.FTP_IN);
  });
  w.statement(k + 7, [&] {
    w.call(procedure<QZProc_PPIPCBR>(n + 32, ids[13]), m.REYNO_ABS, m.RELRUF, m.FTP);
  });
  auto calculator = [&](int s, int e, auto&& calc, auto& P, auto& VABS, auto& RHOsingle,
                        auto& MWLIQ, auto& RHOLIQ, auto& MWVAP, auto& RHOVAP, auto& VISLIQ,
                        auto& VISVAP, auto& SIGMA, auto& REABS, auto& FRICTION, auto& LIQVOL,
                        auto& FR, auto& ELV, auto& ACC) {
    w.statement(s, [&] { w.eq(e, calc.P_OUT - P); });
    w.statement(s + 1, [&] { w.eq(e + 1, calc.VEL - VABS); });
    w.statement(s + 2, [&] {
      if (single()) {
        w.eq(e + 2, calc.MWL - m.MW);
        w.eq(e + 3, calc.RHOL - RHOsingle);
      } else {
        w.eq(e + 4, calc.MWL - MWLIQ);
        w.eq(e + 5, calc.RHOL - RHOLIQ);
      }
    });
    w.statement(s + 3, [&] { w.eq(e + 6, calc.VISL - VISLIQ); });
    w.statement(s + 4, [&] {
      if (single()) {
        w.eq(e + 7, calc.MWV - m.MW);
        w.eq(e + 8, calc.RHOV - RHOsingle);
      } else {
        w.eq(e + 9, calc.MWV - MWVAP);
        w.eq(e + 10, calc.RHOV - RHOVAP);
      }
    });
    w.statement(s + 5, [&] { w.eq(e + 11, calc.VISG - VISVAP); });
    w.statement(s + 6, [&] { w.eq(e + 12, calc.SIGMA1 - SIGMA); });
    w.statement(s + 7, [&] { w.eq(e + 13, calc.REYNO - REABS); });
    w.statement(s + 8, [&] { w.eq(e + 14, calc.FTP - FRICTION); });
    w.statement(s + 9, [&] { w.eq(e + 15, calc.LFVOL - LIQVOL); });
    w.statement(s + 10, [&] { w.eq(e + 16, calc.DP_FR - FR); });
    w.statement(s + 11, [&] { w.eq(e + 17, calc.DP_ELV - ELV); });
    w.statement(s + 12, [&] { w.eq(e + 18, calc.DP_ACC - ACC); });
  };
  calculator(k + 8, n + 33, m.PCALC(1), m.P_IN, m.VEL_IN_ABS, m.RHO_IN, m.MWL, m.RHOL_IN, m.MWV,
             m.RHOV_IN, m.VISL_IN, m.VISG_IN, m.SIGMA1_IN, m.REYNO_IN_ABS, m.FTP_IN, m.LFVOL_IN,
             m.DP_FR_IN, m.DP_ELV_IN, m.DP_ACC_IN);
  calculator(k + 21, n + 52, m.PCALC(2), m.P_OUT, m.VEL_ABS, m.RHO_OUT, m.MWL_OUT, m.RHOL_OUT,
             m.MWV_OUT, m.RHOV_OUT, m.VISL, m.VISG, m.SIGMA1, m.REYNO_ABS, m.FTP, m.LFVOL,
             m.DP_FR_OUT, m.DP_ELV_OUT, m.DP_ACC_OUT);
}

// The pressure drops of a lumped pipe, statements `k` to `k` + 6 with
// equations `name` to `name` + 22 and conditions labelled `label`, `label` +
// 2 and `label` + 5: the port pressures' difference P_DROPR; each end's drop,
// whose friction and acceleration change sign with the flow; their mean and
// the averaged components; the drop tied to the ports' difference, or held
// at the elevation drop when a pressure-driven flowsheet without reverse
// flow would let it fall below; the outlet mass density (by the inlet's
// molar weight) and the erosion velocity. `flow`, `inP` and `outP` are the
// inlet flow and the ports' pressures.
template <class M, class F, class PI, class PO>
void PressureDrops(qz::frame::Walker& w, M& m, int k, int name, int label, F& flow, PI& inP,
                   PO& outP) {
  const int n = name;
  w.statement(k, [&] { w.eq(n, outP + (m.P_DROPR - inP)); });
  auto endDrops = [&](int e) {
    w.eq(e, m.PDROP1 - (m.DP_FR_IN + m.DP_ELV_IN + m.DP_ACC_IN));
    w.eq(e + 1, m.PDROP2 - (m.DP_FR_OUT + m.DP_ELV_OUT + m.DP_ACC_OUT));
  };
  w.statement(k + 1, [&] {
    if (m.ReverseFlow())
      w.cond(
          label, flow >= 0, [&] { endDrops(n + 1); },
          [&] {
            w.eq(n + 3, -(m.PDROP1 + (m.DP_FR_IN - m.DP_ELV_IN + m.DP_ACC_IN)));
            w.eq(n + 4, -(m.PDROP2 + (m.DP_FR_OUT - m.DP_ELV_OUT + m.DP_ACC_OUT)));
          });
    else
      endDrops(n + 5);
  });
  w.statement(k + 2, [&] { w.eq(n + 7, m.P_DROP - 0.5 * (m.PDROP1 + m.PDROP2)); });
  auto averages = [&](int e) {
    w.eq(e, m.DP_FR - 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
    w.eq(e + 1, m.DP_ACC - 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
    w.eq(e + 2, m.DP_ELV - 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
  };
  w.statement(k + 3, [&] {
    if (m.ReverseFlow())
      w.cond(
          label + 2, flow >= 0, [&] { averages(n + 8); },
          [&] {
            w.eq(n + 11, m.DP_FR + 0.5 * (m.DP_FR_IN + m.DP_FR_OUT));
            w.eq(n + 12, m.DP_ACC + 0.5 * (m.DP_ACC_IN + m.DP_ACC_OUT));
            w.eq(n + 13, m.DP_ELV - 0.5 * (m.DP_ELV_IN + m.DP_ELV_OUT));
          });
    else
      averages(n + 14);
  });
  w.statement(k + 4, [&] {
    if (m.ReverseFlow())
      w.eq(n + 17, m.P_DROP - m.P_DROPR);
    else if (v(m.PDRIVEN))
      w.cond(
          label + 5, m.P_DROPR > m.DP_ELV, [&] { w.eq(n + 18, m.P_DROP - m.P_DROPR); },
          [&] { w.eq(n + 19, m.P_DROP - m.DP_ELV); });
    else
      w.eq(n + 20, m.P_DROP - m.P_DROPR);
  });
  w.statement(k + 5, [&] { w.eq(n + 21, m.RHOM_OUT - m.RHO_OUT * m.MW); });
  w.statement(k + 6, [&] { w.eq(n + 22, m.ERO_VEL * sqrt(m.RHOM_OUT) - m.CERO_VEL); });
}

// The polymer block of a lumped pipe, equations `name` to `name` + 79, all
// in the statement that runs it: the components' molecular weights (call
// `weightsId`); the ports' attributes unless the flow may reverse; the
// outlet's attributes, the inlet's one residence time earlier or the
// inlet's; the pure polymer's composition; at each end the liquid viscosity
// with the polymer, the surface tensions of the solvent and of the polymer
// (by its parachor), the polymer's mass fraction and the liquid's surface
// tension by it, of the mixture with one bulk liquid (calls `mixtureIds`),
// else of the liquid (calls `liquidIds`); then, when `linked`, the
// attributes of the property sub-models of both ends. A polymer is looked up
// in the arrays over the component list: one outside the list has no element
// there and takes part in no equation.
template <class M>
void PolymerBlock(qz::frame::Walker& w, M& m, int name, int weightsId, const int (&mixtureIds)[6],
                  const int (&liquidIds)[6], bool linked) {
  const int n = name;
  auto& C = m.ComponentList();
  auto phases = [&](const char* p) { return Is(v(m.VALIDPHASES), p); };
  auto lag = [&] { return m.TAU * (3600 / m.TIMESCALER); };

  if (!Is(v(m.POLYMERPROP), "Yes")) return;
  const QZ_SetValue polymers = qz::Intersect(v(m.POLYMER), v(C));
  // The components other than the polymer.
  QZ_SetValue others(v(C));
  others -= v(m.POLYMER);

  // The components' molecular weights.
  w.call(procedure<QZProc_PMOLWEIGHTS>(n, weightsId).list(C), m.MWC);

  // The ports' attributes, unless the flow may reverse.
  if (Not(m.ReverseFlow())) {
    w.eq(n + 1, m.IN_F_ZMOMC - m.ZMOMC_IN);
    for (auto& s : each(m.SEGMENTS)) w.eq(n + 2, m.IN_F_SFLOWC(s) - m.SFLOWC_IN(s));
    w.eq(n + 3, m.IN_F_SMOMC - m.SMOMC_IN);
    w.eq(n + 4, m.OUT_P_ZMOMC - m.ZMOMC_OUT);
    for (auto& s : each(m.SEGMENTS)) w.eq(n + 5, m.OUT_P_SFLOWC(s) - m.SFLOWC_OUT(s));
    w.eq(n + 6, m.OUT_P_SMOMC - m.SMOMC_OUT);
  }

  // The outlet's attributes: the inlet's one residence time earlier, or the
  // inlet's.
  if (Is(v(m.PFREFFECT), "Yes")) {
    w.eq(n + 7, m.ZMOMDELAY - m.ZMOMC_OUT);
    for (auto& s : each(m.SEGMENTS)) w.eq(n + 8, m.SFLOWDELAY(s) - m.SFLOWC_OUT(s));
    w.eq(n + 9, m.SMOMDELAY - m.SMOMC_OUT);
    w.eq(n + 10, m.ZMOMDELAY - delay(m.ZMOMC_IN, lag()));
    for (auto& s : each(m.SEGMENTS)) w.eq(n + 11, m.SFLOWDELAY(s) - delay(m.SFLOWC_IN(s), lag()));
    w.eq(n + 12, m.SMOMDELAY - delay(m.SMOMC_IN, lag()));
  } else {
    w.eq(n + 13, m.ZMOMC_IN - m.ZMOMC_OUT);
    for (auto& s : each(m.SEGMENTS)) w.eq(n + 14, m.SFLOWC_IN(s) - m.SFLOWC_OUT(s));
    w.eq(n + 15, m.SMOMC_IN - m.SMOMC_OUT);
  }

  // The pure polymer's composition.
  for (auto& c : each(others)) w.eq(n + 16, +m.X_P_(c));
  for (auto& p : each(polymers)) w.eq(n + 17, -1.0 + m.X_P_(p));

  // At each end: the liquid viscosity with the polymer, the surface tensions
  // of the solvent and of the polymer (by its parachor), the polymer's mass
  // fraction and the liquid's surface tension by it; of the mixture with one
  // bulk liquid, else of the liquid.
  auto solution = [&](int k, const int (&ids)[6], auto& XI, auto& XO, auto& MWI, auto& MWO) {
    w.call(procedure<QZProc_PVISC_MOL_LIQP>(k, ids[0]).list(C), m.T_IN, m.P_IN, XI, m.ZMOMC_IN,
           m.SFLOWC_IN, m.SMOMC_IN, m.VISL_IN);
    w.call(procedure<QZProc_PVISC_MOL_LIQP>(k + 1, ids[1]).list(C), m.T_OUT, m.P_OUT, XO,
           m.ZMOMC_OUT, m.SFLOWC_OUT, m.SMOMC_OUT, m.VISL);
    auto end = [&](int n, int surface, int density, auto& T, auto& P, auto& X_NP, auto& SIGMA_NP,
                   auto& RHOPOL, auto& ZMOMC, auto& SFLOWC, auto& SMOMC, auto& SIGMA_P,
                   auto& WP, auto& X, auto& MWX, auto& SIGMA1X) {
      w.call(procedure<QZProc_PSURF_TENS>(n, surface).flag(1).list(C), T, P, X_NP, SIGMA_NP);
      w.call(procedure<QZProc_PDENS_MOL_LIQP>(n + 1, density).flag(1).list(C), T, P, m.X_P_, ZMOMC,
             SFLOWC, SMOMC, RHOPOL);
      for (auto& c : each(qz::Intersect(others, others))) w.eq(n + 2, X_NP(c) - X(c));
      for (auto& p : each(polymers)) w.eq(n + 3, +X_NP(p));
      for (auto& p : each(polymers))
        w.eq(n + 4, SIGMA_P - 0.001 * pow(0.001 * (SIGMA(s, m.SEGMENTS, m.PS(s) * SFLOWC(s)) /
                                                   SIGMA(s, m.SEGMENTS, SFLOWC(s)) * RHOPOL *
                                                   (m.MWC(p) * ZMOMC)),
                                            4));
      for (auto& p : each(polymers)) w.eq(n + 5, WP - X(p) * m.MWC(p) / MWX);
      w.eq(n + 6, SIGMA1X - (WP * SIGMA_P + (1 - WP) * SIGMA_NP));
    };
    end(k + 2, ids[2], ids[3], m.T_IN, m.P_IN, m.X_NP_IN, m.SIGMA_NP_IN, m.RHOPOL_IN,
        m.ZMOMC_IN, m.SFLOWC_IN, m.SMOMC_IN, m.SIGMA_P_IN, m.WPIN, XI, MWI, m.SIGMA1_IN);
    end(k + 9, ids[4], ids[5], m.T_OUT, m.P_OUT, m.X_NP_OUT, m.SIGMA_NP_OUT, m.RHOPOL_OUT,
        m.ZMOMC_OUT, m.SFLOWC_OUT, m.SMOMC_OUT, m.SIGMA_P_OUT, m.WPOUT, XO, MWO, m.SIGMA1);
  };
  if (phases("Liquid-Only") || phases("Liquid-FreeWater"))
    solution(n + 18, mixtureIds, m.Z_IN, m.Z_OUT, m.MW, m.MW_OUT);
  else
    solution(n + 34, liquidIds, m.X_IN, m.X_OUT, m.MWL, m.MWL_OUT);

  // The attributes of the property sub-models of both ends.
  auto links = [&](int k, auto& inlet, auto& outlet) {
    w.eq(k, inlet(1).ZMOM - m.ZMOMC_IN);
    for (auto& s : each(qz::Intersect(v(inlet(1).SEGMENTS), v(m.SEGMENTS))))
      w.eq(k + 1, inlet(1).SFLOW(s) - m.SFLOWC_IN(s));
    w.eq(k + 2, inlet(1).SMOM - m.SMOMC_IN);
    w.eq(k + 3, outlet(1).ZMOM - m.ZMOMC_OUT);
    for (auto& s : each(qz::Intersect(v(outlet(1).SEGMENTS), v(m.SEGMENTS))))
      w.eq(k + 4, outlet(1).SFLOW(s) - m.SFLOWC_OUT(s));
    w.eq(k + 5, outlet(1).SMOM - m.SMOMC_OUT);
  };
  if (!linked) return;
  if (phases("Liquid-Only"))
    links(n + 50, m.PLIQI, m.PLIQO);
  else if (phases("Liquid-FreeWater"))
    links(n + 56, m.PLIQWI, m.PLIQWO);
  else if (phases("Vapor-Liquid"))
    links(n + 62, m.PFLASH2I, m.PFLASH2O);
  else if (phases("Vapor-Liquid-FreeWater"))
    links(n + 68, m.PFLASH2WI, m.PFLASH2WO);
  else if (phases("Vapor-Liquid-Liquid"))
    links(n + 74, m.PFLASH3I, m.PFLASH3O);
}

}  // namespace qz::pipe
