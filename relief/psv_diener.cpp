#include "relief/psv_diener.h"

#include "procedures/flowprocs.h"
#include "relief/fitlinks.h"
#include "frame/describe.h"

void QZ_PSV_DIENER::Members(MemberWalk& m) {
#include "relief/psv_diener.members"
}

bool QZ_PSV_DIENER::TwoPhase() { return qz::relief::TwoPhase(v(VALIDPHASES), v(TRUECOMPS)); }
bool QZ_PSV_DIENER::TrueComponents() {
  return qz::relief::TrueComponents(v(VALIDPHASES), v(TRUECOMPS));
}
bool QZ_PSV_DIENER::ThreePhase() { return qz::relief::ThreePhase(v(VALIDPHASES)); }

void QZ_PSV_DIENER::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(12, GJ_TO_MJ, 1000.0);
  a(13, MJ_TO_J, 1000000.0);
  a(14, KJ_TO_J, 1000.0);
  for (auto& c : each(C)) a(15, Z(c), 1.0 / SizeOfSet(v(C)));
  a(16, SIGMA_STAR.LOWER(), 1e-6);
  a(17, SIGMA_STAR2.LOWER(), 1e-6);
  a(18, G2.LOWER(), 0);
  a(19, GC.LOWER(), 0);
  a(20, TA.UPPER(), v(T_MAX));
  a(21, TA.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(22, GENVC(c), 0.0);
  a(23, TRUECOMPS, "No");
  for (auto& c : each(C)) a(24, ZIN(c), 1.0 / SizeOfSet(v(C)));
  qz::relief::TrueComponentOptions(a, 25, TrueComponents(), ENTR_EA2, VALIDPHASES, CHEMISTRYNAME);
  // The fit works with the method's options.
  qz::relief::FitOptions(a, 28, *this);
}

// Statements 36 to 45: the fit's law and first pressure back, its inputs
// from the method.
void QZ_PSV_DIENER::Fit(Walker& w) {
  auto& fit = FIT_SPECVOL;
  w.statement(36, [&] { w.eq(39, fit.SIM_ALPHA - SIM_ALPHA); });
  w.statement(37, [&] { w.eq(40, fit.SIM_BETA - SIM_BETA); });
  w.statement(38, [&] { w.eq(41, fit.V_A - V_A); });
  w.statement(39, [&] { w.eq(42, fit.P1 - PSAT); });
  w.statement(40, [&] { qz::relief::FitInlet(w, 43, *this); });
  w.statement(41, [&] { w.eq(48, fit.VFACTOR - VFACTOR); });
  w.statement(42, [&] {
    if (Is(v(VALIDPHASES), "Vapor-Liquid")) {
      w.eq(49, fit.LFACTOR - LFACTOR);
    } else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) {
      w.eq(50, fit.L1FACTOR - L1FACTOR);
      w.eq(51, fit.L2FACTOR - L2FACTOR);
    }
  });
  w.statement(43, [&] { w.eq(52, fit.MW - MW); });
  w.statement(44, [&] { w.eq(53, fit.P - P); });
  w.statement(45, [&] { w.eq(54, fit.POUT - POUT); });
}

// Statements 46 to 59: the two integrations, the qualities, void fractions
// and volumes at throat and outlet, the form resistance, the balance from
// throat to outlet and the flow regime.
void QZ_PSV_DIENER::Flow(Walker& w) {
  // Critical (switch 1, to the outlet pressure), then at the throat pressure.
  w.statement(46, [&] {
    w.call(procedure<QZProc_PDIENER_INTEGRATION>("Critical_Flux_calc", 605933936), P, PSAT, POUT,
           V_A, SIM_ALPHA, SIM_BETA, A0, C_DIENER, KV, 1.0, INTEGRATION_POINTS, GC, PVC_CRIT,
           SIGMA_STAR_CRIT);
  });
  w.statement(47, [&] {
    w.call(procedure<QZProc_PDIENER_INTEGRATION>("Flux_calc", 605934048), P, PSAT, PA, V_A,
           SIM_ALPHA, SIM_BETA, A0, C_DIENER, KV, 0.0, INTEGRATION_POINTS, G2, PVC, SIGMA_STAR2);
  });
  // Vapour mass fractions at outlet and throat.
  w.statement(48, [&] { w.eq(57, X0O - VFO * MWVO / MW); });
  w.statement(49, [&] { w.eq(58, X0A - VFA * MWVA / MW); });
  // The void fraction eta of quality x with the slip of the two phases'
  // mass densities, and the specific volume from both.
  auto voidFraction = [&](auto& eta, auto& x, auto& rhoL, auto& mwL, auto& rhoV, auto& mwV) {
    return eta + (-1.0 + 2 * sqr(1 - x) /
                             (1 - 2 * (x + EPS) +
                              sqrt(1 + 4 * (x * (1 - x) * (-1.0 + rhoL * mwL / (rhoV * mwV))))));
  };
  auto volume = [&](auto& vol, auto& x, auto& rhoV, auto& mwV, auto& eta, auto& rhoL, auto& mwL) {
    return vol - (sqr(x) / (rhoV * mwV * (eta + EPS)) + sqr(1 - x) / (rhoL * mwL * (1 - eta + EPS)));
  };
  w.statement(50, [&] { w.eq(59, voidFraction(ETA_OUT, X0O, RHOLO, MWLO, RHOVO, MWVO)); });
  w.statement(51, [&] { w.eq(60, voidFraction(ETA_VC, X0A, RHOLA, MWLA, RHOVA, MWVA)); });
  w.statement(52, [&] { w.eq(61, volume(V_OUT, X0O, RHOVO, MWVO, ETA_OUT, RHOLO, MWLO)); });
  w.statement(53, [&] { w.eq(62, VHOM_VC - (LFA / RHOLA + VFA / RHOVA) / MW); });
  w.statement(54, [&] { w.eq(63, volume(V_VC, X0A, RHOVA, MWVA, ETA_VC, RHOLA, MWLA)); });
  // The contraction factor of the area ratio.
  auto contraction = [&] { return 1 - (1 - pow(SIGMA_STAR, 0.25)) * (1 - SIGMA_STAR); };
  // The form resistance of the valve at the integrated area ratio, or none
  // at a constant one.
  w.statement(55, [&] {
    if (Is(v(CONSTANTSIGMA), "No")) {
      w.eq(64, ZETA_FORM - (1 / C_DIENER * sqr(A0 * SIGMA_STAR / KV) + (-1.0 + sqr(SIGMA_STAR)) +
                            2 * (SIGMA_STAR * (1 - SIGMA_STAR)) / contraction()));
      w.eq(65, SIGMA_STAR - SIGMA_STAR2);
    } else {
      w.eq(66, +ZETA_FORM);
      w.eq(67, SIGMA_STAR - AREA_RATIO);
    }
  });
  // From the throat to the outlet.
  w.statement(56, [&] {
    w.eq(68, PVC + (G2 * (SIGMA_STAR * (V_VC - SIGMA_STAR * V_OUT) / contraction() -
                          0.5 * (ZETA_FORM * VHOM_VC)) -
                    POUT));
  });
  w.statement(57, [&] { w.eq(69, P_CRIT - 0.6666666666666666 * PVC_CRIT); });
  // Critical below the critical outlet pressure.
  w.statement(58, [&] {
    w.cond("LimitFlowBelowCritical", POUT < P_CRIT,
           [&] {
             w.eq(70, FLUX - GC);
             w.eq(71, -1.0 + CRITICAL_FLOW);
           },
           [&] {
             w.eq(72, FLUX - G2);
             w.eq(73, +CRITICAL_FLOW);
           });
  });
  // The polymer attributes to the fit and to the flash the options made.
  w.statement(59, [&] { qz::relief::FitPolymerLinks(w, 74, *this); });
}

void QZ_PSV_DIENER::Equations(Walker& w) {
  // Statements 1 to 34: the throat flash at the inlet entropy and
  // composition and the throat pressure.
  qz::relief::FlashStateLinks(w, 1, *this);
  // Two liquids at the throat: their total, the first one's share and the
  // mixed density.
  w.statement(35, [&] {
    if (!Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) return;
    w.eq(35, MWLA - (LF1A * MWL1A + LF2A * MWL2A));
    w.eq(36, LFA - (LF1A + LF2A));
    w.call(procedure<QZProc_PDIVIDE>(37, 605928336).mode(20), LF1A, LFA, BETAA);
    w.eq(38, 1.0 - RHOLA * (BETAA / RHOL1A + (1 - BETAA) / RHOL2A));
  });
  Fit(w);
  Flow(w);
}

QZ_DEFINE_MODEL(PSV_DIENER, "Model PSV_DIENER\tV11")
