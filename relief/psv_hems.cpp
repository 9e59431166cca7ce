#include "relief/psv_hems.h"

#include "procedures/flowprocs.h"
#include "relief/fitlinks.h"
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
  qz::relief::FitOptions(a, 26, *this);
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
  w.statement(20, [&] { w.eq(20, fit.SIM_ALPHA - SIM_ALPHA); });
  w.statement(21, [&] { w.eq(21, fit.SIM_BETA - SIM_BETA); });
  w.statement(22, [&] { w.eq(22, fit.V_A - V_A); });
  w.statement(23, [&] { w.eq(23, fit.P1 - P1); });
  w.statement(24, [&] { qz::relief::FitInlet(w, 24, *this); });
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
  // The polymer attributes to the fit and to the flash the options made.
  w.statement(32, [&] { qz::relief::FitPolymerLinks(w, 38, *this); });
}

QZ_DEFINE_MODEL(PSV_HEMS, "Model PSV_HEMS\tV11")
