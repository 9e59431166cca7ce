#include "relief/psv_hemd.h"

#include "relief/flashes.h"
#include "relief/regime.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_INITMETHODS_PSV_HEMD, "No", "No\"Stage1\"")

void QZ_PSV_HEMD::Members(MemberWalk& m) {
#include "relief/psv_hemd.members"
}

bool QZ_PSV_HEMD::TwoPhase() { return qz::relief::TwoPhase(v(VALIDPHASES), v(TRUECOMPS)); }
bool QZ_PSV_HEMD::TrueComponents() {
  return qz::relief::TrueComponents(v(VALIDPHASES), v(TRUECOMPS));
}
bool QZ_PSV_HEMD::ThreePhase() { return qz::relief::ThreePhase(v(VALIDPHASES)); }

void QZ_PSV_HEMD::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(8, GJ_TO_MJ, 1000.0);
  a(9, MJ_TO_J, 1000000.0);
  a(10, KJ_TO_J, 1000.0);
  a(11, T.UPPER(), v(T_MAX));
  a(12, T.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(13, Z(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(14, X(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(15, X1(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(16, X2(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(17, Y(c), 1.0 / SizeOfSet(v(C)));
  a(18, G2.LOWER(), 0);
  a(19, GC.LOWER(), 0);
  a(20, ETA_CRIT, 1.0);
  a(21, ETA_CRIT.LOWER(), 1e-4);
  a(22, TA.UPPER(), v(T_MAX));
  a(23, TA.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(24, GENVC(c), 0.0);
  a(25, TRUECOMPS, "No");
  qz::relief::TrueComponentOptions(a, 26, TrueComponents(), ENTR_EA2, VALIDPHASES, CHEMISTRYNAME);
  if (InSet(v(INITIALIZE), QZ_StrSetValue("Stage1\""))) {
    a(29, G2.SPEC(), QZ_Fixed);
    a(30, GC.SPEC(), QZ_Fixed);
  } else {
    a(31, G2.SPEC(), QZ_Free);
    a(32, GC.SPEC(), QZ_Free);
  }
  a(33, POLYMERPROP, "No");
  if (Is(v(POLYMERPROP), "Yes")) {
    if (Is(v(VALIDPHASES), "Vapor-Liquid"))
      qz::relief::FlashPolymer(a, 34, ENTR_A2, SEGMENTS);
    else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
      qz::relief::FlashPolymer(a, 36, ENTR_A3, SEGMENTS);
  }
}

// Statements 1 to 35: the reference pressure and the flash there, at the
// inlet entropy and composition.
void QZ_PSV_HEMD::ReferenceState(Walker& w) {
  w.statement(1, [&] { w.eq("ReferencePressure", PA - P * HEM_ETA); });
  qz::relief::FlashStateLinks(w, 2, *this);
}

// Statements 36 to 51: the volumes, the omega coefficient, the critical
// ratio and the fluxes.
void QZ_PSV_HEMD::Flow(Walker& w) {
  // Two liquids at the reference point.
  w.statement(36, [&] {
    if (!Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) return;
    w.eq(36, LFA - (LF1A + LF2A));
    w.call(procedure<QZProc_PDIVIDE>(37, 605925536).mode(20), LF1A, LFA, BETAA);
    w.eq(38, 1.0 - RHOLA * (BETAA / RHOL1A + (1 - BETAA) / RHOL2A));
    w.eq(39, MWLA - (BETAA * MWL1A + (1 - BETAA) * MWL2A));
  });
  // The inlet and reference specific volumes.
  w.statement(37, [&] { w.eq("SpecificVolume_liq", -1.0 + V_L0 * RHOL * MWL); });
  w.statement(38, [&] { w.eq("SpecificVolume_vap", -1.0 + V_V0 * RHOV * MWV); });
  w.statement(39, [&] { w.eq("MassFraction", X0 - MWV * VF / (MWV * VF + MWL * LF)); });
  w.statement(40, [&] { w.eq("SpecificVolume", V_0 - (X0 * V_V0 + (1 - X0) * V_L0)); });
  w.statement(41, [&] { w.eq("SpecificVolume_liq_a", -1.0 + V_LA * RHOLA * MWLA); });
  w.statement(42, [&] { w.eq("SpecificVolume_vap_a", -1.0 + V_VA * RHOVA * MWVA); });
  w.statement(43, [&] { w.eq("MassFraction_a", XA - MWVA * VFA / (MWVA * VFA + MWLA * LFA)); });
  w.statement(44, [&] { w.eq("SpecificVolume_a", V_A - (XA * V_VA + (1 - XA) * V_LA)); });
  // The omega coefficient, the critical ratio and pressure.
  w.statement(45, [&] {
    w.eq("HEM_a_calc", HEM_A1 * V_0 * max(EPS, 1 - HEM_ETA) - (V_A - V_0) * HEM_ETA);
  });
  w.statement(46, [&] { w.eq(49, HEM_A - max(1e-05, HEM_A1)); });
  w.statement(47, [&] {
    w.eq("eta_crit_calc",
         sqr(ETA_CRIT * (1 + HEM_A * (1 - ETA_CRIT) / ETA_CRIT)) -
             -2 * (HEM_A * (HEM_A * ln(ETA_CRIT) + (-1.0 + HEM_A) * (1 - ETA_CRIT))));
  });
  w.statement(48, [&] { w.eq(51, P_CRIT - max(1e-05, P * ETA_CRIT)); });
  // The fluxes, unless they are fixed for initialisation.
  w.statement(49, [&] {
    if (InSet(v(INITIALIZE), QZ_StrSetValue("Stage1\""))) return;
    w.eq("Flux_calc",
         sqr(G2) * V_0 * sqr(1 + HEM_A * (1 - ETA_A + EPS) / ETA_A) / UCF3 -
             -2 * (P * (HEM_A * ln(ETA_A) + (-1.0 + HEM_A) * (1 - ETA_A))));
    w.eq("Critical_Flux_calc", sqr(GC) * HEM_A * V_0 / UCF3 - P * sqr(ETA_CRIT));
  });
  // Sub-critical while the critical ratio lies below the exit ratio.
  w.statement(50, [&] { qz::relief::LimitFlowBelowCritical(w, 54, *this, ETA_A); });
  // The polymer attributes of the reference flash.
  w.statement(51, [&] {
    if (!Is(v(POLYMERPROP), "Yes")) return;
    if (Is(v(VALIDPHASES), "Vapor-Liquid"))
      qz::relief::FlashPolymerLinks(w, 58, ENTR_A2, *this);
    else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
      qz::relief::FlashPolymerLinks(w, 61, ENTR_A3, *this);
  });
}

void QZ_PSV_HEMD::Equations(Walker& w) {
  ReferenceState(w);
  Flow(w);
}

QZ_DEFINE_MODEL(PSV_HEMD, "Model PSV_HEMD\tV11")
