#include "relief/psv_hems.h"

#include "procedures/flowprocs.h"
#include "relief/flashes.h"
#include "frame/describe.h"

void QZ_PSV_HEMS::Members(MemberWalk& m) {
#include "relief/psv_hems.members"
}

bool QZ_PSV_HEMS::TwoPhase() { return qz::relief::TwoPhase(v(VALIDPHASES), v(TRUECOMPS)); }
bool QZ_PSV_HEMS::TrueComponents() {
  return qz::relief::TrueComponents(v(VALIDPHASES), v(TRUECOMPS));
}
bool QZ_PSV_HEMS::ThreePhase() { return qz::relief::ThreePhase(v(VALIDPHASES)); }

void QZ_PSV_HEMS::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto& fit = FIT_SPECVOL;
  a(12, GJ_TO_MJ, 1000.0);
  a(13, MJ_TO_J, 1000000.0);
  a(14, KJ_TO_J, 1000.0);
  for (auto& c : each(C)) a(15, Z(c), 1.0 / SizeOfSet(v(C)));
  a(16, G2.LOWER(), 0);
  a(17, GC.LOWER(), 0);
  a(18, TA.UPPER(), v(T_MAX));
  a(19, TA.LOWER(), v(T_MIN));
  a(20, TRUECOMPS, "No");
  for (auto& c : each(C)) a(21, GENVC(c), 0.0);
  for (auto& c : each(C)) a(22, ZIN(c), 1.0 / SizeOfSet(v(C)));
  qz::relief::TrueComponentOptions(a, 23, TrueComponents(), ENTR_EA2, VALIDPHASES, CHEMISTRYNAME);
  // The fit works with the method's options.
  if (Is(v(TRUECOMPS), "Yes")) {
    a(26, fit.TRUECOMPS, v(TRUECOMPS));
    // The fit's reference takes the designation, not the structure's value.
    a(27, static_cast<QZ_STRINGPARAMETER&>(fit.CHEMISTRYNAME), v(CHEMISTRYNAME));
  }
  a(28, fit.VALIDPHASES, v(VALIDPHASES));
  a(29, POLYMERPROP, "No");
  if (Is(v(POLYMERPROP), "Yes")) {
    a(30, fit.POLYMERPROP, "yes");
    a(31, fit.SEGMENTS, v(SEGMENTS));
    if (Is(v(VALIDPHASES), "Vapor-Liquid"))
      qz::relief::FlashPolymer(a, 32, ENTR_A2, SEGMENTS);
    else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
      qz::relief::FlashPolymer(a, 34, ENTR_A3, SEGMENTS);
  }
}

// Statements 1 to 19: the flash at the vena contracta, at the inlet entropy
// and composition and the pressure the integration gives.
void QZ_PSV_HEMS::VenaContracta(Walker& w) {
  auto components = [&](auto& f) { return qz::relief::Components(f, ComponentList()); };
  auto links = [&](int k, bool made, auto& flashes, auto&& link) {
    qz::relief::FlashStatement(w, k, made, flashes, link);
  };
  auto flash = [&](int k0, bool test, auto& flashes) {
    links(k0 + 1, test, flashes, [&](int k, auto& f) { w.eq(k, f.T - TA); });
    links(k0 + 2, test, flashes, [&](int k, auto& f) { w.eq(k, f.P - PVC); });
    links(k0 + 3, test, flashes, [&](int k, auto& f) {
      for (auto& c : each(components(f))) w.eq(k, f.Z(c) - Z(c));
    });
    links(k0 + 4, test, flashes, [&](int k, auto& f) { w.eq(k, f.VF - VFA); });
    links(k0 + 5, test, flashes, [&](int k, auto& f) { w.eq(k, f.MWV - MWVA); });
    links(k0 + 6, test, flashes, [&](int k, auto& f) { w.eq(k, f.S - S_IN); });
  };
  flash(0, TwoPhase(), ENTR_A2);
  flash(6, TrueComponents(), ENTR_EA2);
  links(13, TrueComponents(), ENTR_EA2, [&](int k, auto& f) {
    for (auto& c : each(components(f))) w.eq(k, f.GEN(c) - GENVC(c));
  });
  flash(13, ThreePhase(), ENTR_A3);
}

// Statements 20 to 29: the fit's results back, its inputs from the method.
void QZ_PSV_HEMS::Fit(Walker& w) {
  auto& fit = FIT_SPECVOL;
  auto components = qz::Intersect(v(fit.ComponentList()), v(ComponentList()));
  w.statement(20, [&] { w.eq(20, fit.SIM_ALPHA - SIM_ALPHA); });
  w.statement(21, [&] { w.eq(21, fit.SIM_BETA - SIM_BETA); });
  w.statement(22, [&] { w.eq(22, fit.V_A - V_A); });
  w.statement(23, [&] { w.eq(23, fit.P1 - P1); });
  w.statement(24, [&] {
    if (Is(v(TRUECOMPS), "Yes")) {
      w.eq(24, fit.FIN - FIN);
      w.eq(25, fit.S_INO - S_INO);
      for (auto& c : each(components)) w.eq(26, fit.ZIN(c) - ZIN(c));
    } else {
      w.eq(27, fit.S_IN - S_IN);
      for (auto& c : each(components)) w.eq(28, fit.Z(c) - Z(c));
    }
  });
  w.statement(25, [&] { w.eq(29, fit.VFACTOR - VFACTOR); });
  w.statement(26, [&] { w.eq(30, fit.MW - MW); });
  w.statement(27, [&] { w.eq(31, fit.P - P); });
  w.statement(28, [&] { w.eq(32, fit.POUT - POUT); });
  w.statement(29, [&] {
    if (Is(v(VALIDPHASES), "Vapor-Liquid")) {
      w.eq(33, fit.LFACTOR - LFACTOR);
    } else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) {
      w.eq(34, fit.L1FACTOR - L1FACTOR);
      w.eq(35, fit.L2FACTOR - L2FACTOR);
    }
  });
}

// Statement 32: the polymer attributes to the fit and to the flash that the
// options made.
void QZ_PSV_HEMS::Polymer(Walker& w) {
  auto& fit = FIT_SPECVOL;
  if (!Is(v(POLYMERPROP), "Yes")) return;
  w.eq(38, fit.ZMOMC - ZMOMC);
  for (auto& s : each(qz::Intersect(v(fit.SEGMENTS), v(SEGMENTS))))
    w.eq(39, fit.SFLOWC(s) - SFLOWC(s));
  w.eq(40, fit.SMOMC - SMOMC);
  if (Is(v(VALIDPHASES), "Vapor-Liquid"))
    qz::relief::FlashPolymerLinks(w, 41, ENTR_A2, *this);
  else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
    qz::relief::FlashPolymerLinks(w, 44, ENTR_A3, *this);
}

void QZ_PSV_HEMS::Equations(Walker& w) {
  VenaContracta(w);
  Fit(w);
  // The flux, the vena-contracta pressure and the critical flag by
  // integration over the fitted law.
  w.statement(30, [&] {
    w.call(procedure<QZProc_PSIMPSON_INTEGRATION>("simp_int_call", 605927888), P, P1, POUT, V_A,
           SIM_ALPHA, SIM_BETA, INTEGRATION_POINTS, FLUX, PVC, CRITICAL_FLOW);
  });
  w.statement(31, [&] { w.eq(37, X0A - VFA * MWVA / MW); });
  w.statement(32, [&] { Polymer(w); });
}

QZ_DEFINE_MODEL(PSV_HEMS, "Model PSV_HEMS\tV11")
