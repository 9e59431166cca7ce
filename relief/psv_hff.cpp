#include "relief/psv_hff.h"

#include "relief/flashes.h"
#include "relief/heatcapacity.h"
#include "relief/regime.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_INITMETHODS_PSV_HFF, "No", "No\"Stage1\"")

void QZ_PSV_HFF::Members(MemberWalk& m) {
#include "relief/psv_hff.members"
}

bool QZ_PSV_HFF::TwoPhase() { return qz::relief::TwoPhase(v(VALIDPHASES), v(TRUECOMPS)); }
bool QZ_PSV_HFF::TrueComponents() {
  return qz::relief::TrueComponents(v(VALIDPHASES), v(TRUECOMPS));
}
bool QZ_PSV_HFF::ThreePhase() { return qz::relief::ThreePhase(v(VALIDPHASES)); }

void QZ_PSV_HFF::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(12, GJ_TO_MJ, 1000.0);
  a(13, MJ_TO_J, 1000000.0);
  a(14, KJ_TO_J, 1000.0);
  a(15, POLYMERPROP, "No");
  a(16, T.UPPER(), v(T_MAX));
  a(17, T.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(18, Z(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(19, X(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(20, X1(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(21, X2(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(22, Y(c), 1.0 / SizeOfSet(v(C)));
  a(23, G2.LOWER(), 0);
  a(24, GC.LOWER(), 0);
  a(25, ETA_CRIT, 1.0);
  a(26, ETA_CRIT.LOWER(), 1e-8);
  a(27, TA.UPPER(), v(T_MAX));
  a(28, TA.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(29, GENVC(c), 0.0);
  a(30, TRUECOMPS, "No");
  qz::relief::TrueComponentOptions(a, 31, TrueComponents(), ENTR_EA2, VALIDPHASES, CHEMISTRYNAME);
  // The inlet's specific volumes, vapour mass fraction and entropy
  // difference from the values the block gives.
  a(34, V_L0, 1.0 / (v(RHOL) * v(MWL)));
  a(35, V_V0, 1.0 / (v(RHOV) * v(MWV)));
  a(36, X0, v(VF) * v(MWV) / v(MW));
  a(37, DS0, v(SV0) * v(MWV) - v(SL0) * v(MWL));
  if (InSet(v(INITIALIZE), QZ_StrSetValue("Stage1\""))) {
    a(38, G2.SPEC(), QZ_Fixed);
    a(39, GC.SPEC(), QZ_Fixed);
  } else {
    a(40, G2.SPEC(), QZ_Free);
    a(41, GC.SPEC(), QZ_Free);
  }
  // The polymer properties of the apparent-component flash.
  if (Is(v(POLYMERPROP), "Yes")) {
    if (Is(v(VALIDPHASES), "Vapor-Liquid"))
      qz::relief::FlashPolymer(a, 42, ENTR_A2, SEGMENTS);
    else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
      qz::relief::FlashPolymer(a, 44, ENTR_A3, SEGMENTS);
  }
}

// Statements 1 to 41: the throat flash at the throat pressure, the inlet
// composition and the inlet entropy gives the throat state.
void QZ_PSV_HFF::PropertyState(Walker& w) {
  auto components = [&](auto& f) { return qz::relief::Components(f, ComponentList()); };
  auto links = [&](int k, bool made, auto& flashes, auto&& link) {
    qz::relief::FlashStatement(w, k, made, flashes, link);
  };
  auto twoPhase = [&](int k0, bool test, auto& flashes) {
    links(k0 + 1, test, flashes, [&](int k, auto& f) { w.eq(k, f.T - TA); });
    links(k0 + 2, test, flashes, [&](int k, auto& f) { w.eq(k, f.P - PA); });
    links(k0 + 3, test, flashes, [&](int k, auto& f) {
      for (auto& c : each(components(f))) w.eq(k, f.Z(c) - Z(c));
    });
    links(k0 + 4, test, flashes, [&](int k, auto& f) { w.eq(k, f.VF - VFA); });
    links(k0 + 5, test, flashes, [&](int k, auto& f) { w.eq(k, f.LF - LFA); });
    links(k0 + 6, test, flashes, [&](int k, auto& f) { w.eq(k, f.S - S_IN); });
    links(k0 + 7, test, flashes, [&](int k, auto& f) { w.eq(k, f.SL - SLA); });
    links(k0 + 8, test, flashes, [&](int k, auto& f) { w.eq(k, f.SV - SVA); });
    links(k0 + 9, test, flashes, [&](int k, auto& f) { w.eq(k, f.RHOV - RHOVA); });
    links(k0 + 10, test, flashes, [&](int k, auto& f) { w.eq(k, f.RHOL - RHOLA); });
    links(k0 + 11, test, flashes, [&](int k, auto& f) { w.eq(k, f.MWV - MWVA); });
    links(k0 + 12, test, flashes, [&](int k, auto& f) { w.eq(k, f.MWL - MWLA); });
  };
  twoPhase(0, TwoPhase(), ENTR_A2);
  twoPhase(12, TrueComponents(), ENTR_EA2);
  links(25, TrueComponents(), ENTR_EA2, [&](int k, auto& f) {
    for (auto& c : each(components(f))) w.eq(k, f.GEN(c) - GENVC(c));
  });
  const bool three = ThreePhase();
  links(26, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.T - TA); });
  links(27, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.P - PA); });
  links(28, three, ENTR_A3, [&](int k, auto& f) {
    for (auto& c : each(components(f))) w.eq(k, f.Z(c) - Z(c));
  });
  links(29, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.VF - VFA); });
  links(30, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.LF1 - LF1A); });
  links(31, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.LF2 - LF2A); });
  links(32, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.S - S_IN); });
  links(33, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.SL1 - SL1A); });
  links(34, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.SL2 - SL2A); });
  links(35, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.SV - SVA); });
  links(36, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.RHOV - RHOVA); });
  links(37, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.RHOL1 - RHOL1A); });
  links(38, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.RHOL2 - RHOL2A); });
  links(39, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.MWV - MWVA); });
  links(40, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.MWL1 - MWL1A); });
  links(41, three, ENTR_A3, [&](int k, auto& f) { w.eq(k, f.MWL2 - MWL2A); });
}

// Statements 42 to 65: the heat capacities, the inlet and throat volumes,
// the polytropic exponent and flow function, the critical ratio and the
// two fluxes, and the regime.
void QZ_PSV_HFF::CriticalFlow(Walker& w) {
  // Two liquids: the inlet liquid entropy and the throat liquid mixed from
  // them.
  w.statement(42, [&] {
    if (!Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) return;
    w.eq(42, SL0 - (BETA * SL10 + (1 - BETA) * SL20));
    w.eq(43, LFA - (LF1A + LF2A));
    w.call(procedure<QZProc_PDIVIDE>(44, 605937744).mode(20), LF1A, LFA, BETAA);
    w.eq(45, 1.0 - RHOLA * (BETAA / RHOL1A + (1 - BETAA) / RHOL2A));
    w.eq(46, MWLA - (BETAA * MWL1A + (1 - BETAA) * MWL2A));
    w.eq(47, SLA - (BETAA * SL1A + (1 - BETAA) * SL2A));
  });
  w.statement(43, [&] { qz::relief::VapourCp(w, *this, 605933712); });
  w.statement(44, [&] { qz::relief::VapourCv(w, *this, 605937632); });
  w.statement(45, [&] { w.eq(50, K - CP_V / CV_V); });
  // The liquid heat capacity; with polymer properties statement 66 gives it.
  w.statement(46, [&] {
    qz::relief::InletLiquidCp(w, *this, v(VALIDPHASES), {605940544, 605938416, 605938640});
  });
  w.statement(47, [&] { w.eq("InletLiqMassHeatCap", CP_L0 - CP_L0_MOL / MWL); });
  // The inlet.
  w.statement(48, [&] { w.eq("SpecificVolume_liq", -1.0 + V_L0 * RHOL * MWL); });
  w.statement(49, [&] { w.eq("SpecificVolume_vap", -1.0 + V_V0 * RHOV * MWV); });
  w.statement(50, [&] { w.eq("MassGasFraction", X0 - VF * MWV / MW); });
  w.statement(51, [&] {
    w.eq("InletVolumeFraction", E0 * (X0 * V_V0 + (1 - X0) * V_L0) - X0 * V_V0);
  });
  // The throat.
  w.statement(52, [&] { w.eq("SpecificVolume_liq_a", -1.0 + V_LA * RHOLA * MWLA); });
  w.statement(53, [&] { w.eq("SpecificVolume_vap_a", -1.0 + V_VA * RHOVA * MWVA); });
  w.statement(54, [&] { w.eq("MassFraction_a", XA - VFA * MWVA / MW); });
  w.statement(55, [&] {
    auto liquid = (1 - XA) * CP_L0 / (CP_V * MWV);
    w.eq("n_calc", N * (liquid + XA / K) - (liquid + XA));
  });
  w.statement(56, [&] { w.eq(64, DS0 + (SL0 * MWL - SV0 * MWV)); });
  w.statement(57, [&] {
    w.eq("psi_calc", PSI + (CP_V * MWV * ((1 / N - 1 / K) * (1e-05 + DS0)) / (1e-05 + sqr(DS0)) -
                            1 / N));
  });
  // The critical pressure ratio, the throat pressure and the exit volume.
  w.statement(58, [&] {
    w.eq("eta_crit_calc1",
         pow(ETA_CRIT, (-1.0 + K) / K) *
                 (1 / max(2 * (PSI * sqr(EA)), 1e-07) + K / max(-1.0 + K, 1e-05)) -
             ((1 - E0) / (E0 + EPS) * (1 - ETA_CRIT) + K / max(-1.0 + K, 1e-05)));
  });
  w.statement(59, [&] { w.eq("SpecificVolume_a", V_A - V_V0 * pow(ETA_CRIT, -1 / K)); });
  w.statement(60, [&] {
    w.eq("VolumeFraction_a", EA * (X0 * V_A + (1 - X0) * V_LA) - X0 * V_A);
  });
  w.statement(61, [&] { w.eq("eta_crit_calc2", ETA_CRIT - PA / P); });
  w.statement(62, [&] { w.eq(70, P_CRIT - PA); });
  w.statement(63, [&] {
    w.eq("v2_bar_calc", V2_BAR - ((1 - X0) * V_L0 + X0 * V_V0 * pow(ETA_A, -1 / K)));
  });
  // The fluxes, unless they are fixed for initialisation.
  w.statement(64, [&] {
    if (InSet(v(INITIALIZE), QZ_StrSetValue("Stage1\""))) return;
    w.eq("Flux_calc",
         sqr(G2) / UCF3 - 2 * P / sqr(V2_BAR) *
                              ((1 - X0) * V_L0 * (1 - ETA_A) +
                               X0 * V_V0 *
                                   (K / max(-1.0 + K, 1e-05) * (1 - pow(ETA_A, (-1.0 + K) / K)))));
    w.eq("Critical_Flux_calc",
         sqr(GC) / UCF3 -
             P_CRIT / (max(X0, 0.0001) * (V_VA / N - (V_VA - V_LA) * (1 / N - PSI))));
  });
  // Sub-critical while the critical ratio lies below the exit ratio.
  w.statement(65, [&] { qz::relief::LimitFlowBelowCritical(w, 74, *this, ETA_A); });
}

// Statement 66: the polymer attributes of the throat flash and the liquid
// heat capacities of a polymer mixture. A two-phase flash that the options
// did not make (true components) is not tied; the heat capacity still is.
void QZ_PSV_HFF::Polymer(Walker& w) {
  if (!Is(v(POLYMERPROP), "Yes")) return;
  if (Is(v(VALIDPHASES), "Vapor-Liquid"))
    qz::relief::FlashPolymerLinks(w, 78, ENTR_A2, *this);
  else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
    qz::relief::FlashPolymerLinks(w, 82, ENTR_A3, *this);
  qz::relief::PolymerInletLiquidCp(w, *this, v(VALIDPHASES), {605941776, 605944240, 605944016});
}

void QZ_PSV_HFF::Equations(Walker& w) {
  PropertyState(w);
  CriticalFlow(w);
  w.statement(66, [&] { Polymer(w); });
}

QZ_DEFINE_MODEL(PSV_HFF, "Model PSV_HFF\tV11")
QZ_ARRAY_DEFINE(I, QZ_PSV_HFF)
