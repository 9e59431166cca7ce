#include "relief/psv_volfit.h"

#include "relief/flashes.h"
#include "stdlib/propprocedures.h"
#include "frame/describe.h"

void QZ_PSV_SPECVOLC::Members(MemberWalk& m) {
#include "relief/psv_volfit.members"
}

bool QZ_PSV_SPECVOLC::TwoPhase() { return qz::relief::TwoPhase(v(VALIDPHASES), v(TRUECOMPS)); }
bool QZ_PSV_SPECVOLC::TrueComponents() {
  return qz::relief::TrueComponents(v(VALIDPHASES), v(TRUECOMPS));
}
bool QZ_PSV_SPECVOLC::ThreePhase() { return qz::relief::ThreePhase(v(VALIDPHASES)); }

void QZ_PSV_SPECVOLC::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(18, GJ_TO_MJ, 1000.0);
  a(19, MJ_TO_J, 1000000.0);
  a(20, KJ_TO_J, 1000.0);
  for (auto& s : each(C)) a(21, Z(s), 1.0 / SizeOfSet(v(C)));
  a(22, SIM_BETA.LOWER(), 1e-5);
  a(23, SIM_ALPHA_X.LOWER(), 1e-5);
  a(24, SIM_BETA_X.LOWER(), 1e-5);
  a(25, SIM_BETA_X.UPPER(), 10);
  a(26, SIM_BETA_X, 1.0);  // its value, as the VALUE proxy would give it
  a(27, DV1.LOWER(), 0);
  a(28, DV2.LOWER(), 0);
  a(29, T1.UPPER(), v(T_MAX));
  a(30, T1.LOWER(), v(T_MIN));
  a(31, T2.UPPER(), v(T_MAX));
  a(32, T2.LOWER(), v(T_MIN));
  a(33, T3.UPPER(), v(T_MAX));
  a(34, T3.LOWER(), v(T_MIN));
  a(35, TRUECOMPS, "No");
  for (auto& s : each(C)) a(36, GENP1(s), 0.0);
  for (auto& s : each(C)) a(37, GENP2(s), 0.0);
  for (auto& s : each(C)) a(38, GENP3(s), 0.0);
  for (auto& s : each(C)) a(39, ZIN(s), 1.0 / SizeOfSet(v(C)));
  for (auto& s : each(C)) a(40, ZP1(s), 1.0 / SizeOfSet(v(C)));
  for (auto& s : each(C)) a(41, ZP2(s), 1.0 / SizeOfSet(v(C)));
  for (auto& s : each(C)) a(42, ZP3(s), 1.0 / SizeOfSet(v(C)));
  // The true-component flashes take the valid phases and the chemistry.
  qz::relief::TrueComponentOptions(a, 43, TrueComponents(), ENTR_2EP1, VALIDPHASES, CHEMISTRYNAME);
  qz::relief::TrueComponentOptions(a, 46, TrueComponents(), ENTR_2EP2, VALIDPHASES, CHEMISTRYNAME);
  qz::relief::TrueComponentOptions(a, 49, TrueComponents(), ENTR_2EP3, VALIDPHASES, CHEMISTRYNAME);
  a(52, POLYMERPROP, "No");
  // The polymer properties of the apparent-component flashes.
  if (Is(v(POLYMERPROP), "Yes")) {
    if (Is(v(VALIDPHASES), "Vapor-Liquid")) {
      qz::relief::FlashPolymer(a, 53, ENTR_2P1, SEGMENTS);
      qz::relief::FlashPolymer(a, 55, ENTR_2P2, SEGMENTS);
      qz::relief::FlashPolymer(a, 57, ENTR_2P3, SEGMENTS);
    } else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) {
      qz::relief::FlashPolymer(a, 59, ENTR_3P1, SEGMENTS);
      qz::relief::FlashPolymer(a, 61, ENTR_3P2, SEGMENTS);
      qz::relief::FlashPolymer(a, 63, ENTR_3P3, SEGMENTS);
    }
  }
}

// The variables and flashes of one point, and where its statements start.
struct QZ_PSV_SPECVOLC::Point {
  int n;
  QZ_PRESSURE& P;
  QZ_TEMPERATURE& T;
  QZ_FRACTION& LFE;
  QZ_FRACTION& LF1E;
  QZ_FRACTION& LF2E;
  QZ_FRACTION& VFE;
  QZ_DENS_MOL_VAP& RHOVE;
  QZ_DENS_MOL_LIQ& RHOLE;
  QZ_DENS_MOL_LIQ& RHOL1E;
  QZ_DENS_MOL_LIQ& RHOL2E;
  QZ_FRACTION& BETAE;
  QZ_ARRAY_S<QZ_MOLEFRACTION>& ZP;
  QZ_ARRAY_S<QZ_NOTYPE>& GENP;
  QZ_ENTR_MOL& S_INP;
  QZ_ARRAY_I<QZ_PROPS_FLASH2_ENTR>& E2;
  QZ_ARRAY_I<QZ_PROPS_EFLASH>& E2E;
  QZ_ARRAY_I<QZ_PROPS_FLASH3_ENTR>& E3;
  int divideId;
};

// Statements 28 (n - 1) + 1 to 28 n: the point's flash tied to its
// variables, and with two liquids the liquid split.
void QZ_PSV_SPECVOLC::PointLinks(Walker& w, const Point& n) {
  const int k = 28 * (n.n - 1);
  const int N = 30 * (n.n - 1);
  auto components = [&](auto& f) { return qz::relief::Components(f, ComponentList()); };
  auto links = [&](int j, bool made, auto& flashes, auto&& link) {
    qz::relief::FlashStatement(w, k + j, made, flashes, [&](int, auto& f) { link(N + j, f); });
  };
  auto& E2 = n.E2;
  links(1, TwoPhase(), E2, [&](int e, auto& f) { w.eq(e, f.T - n.T); });
  links(2, TwoPhase(), E2, [&](int e, auto& f) { w.eq(e, f.P - n.P); });
  links(3, TwoPhase(), E2, [&](int e, auto& f) {
    for (auto& c : each(components(f))) w.eq(e, f.Z(c) - Z(c));
  });
  links(4, TwoPhase(), E2, [&](int e, auto& f) { w.eq(e, f.VF - n.VFE); });
  links(5, TwoPhase(), E2, [&](int e, auto& f) { w.eq(e, f.LF - n.LFE); });
  links(6, TwoPhase(), E2, [&](int e, auto& f) { w.eq(e, f.S - S_IN); });
  links(7, TwoPhase(), E2, [&](int e, auto& f) { w.eq(e, f.RHOV - n.RHOVE); });
  links(8, TwoPhase(), E2, [&](int e, auto& f) { w.eq(e, f.RHOL - n.RHOLE); });
  auto& E2E = n.E2E;
  links(9, TrueComponents(), E2E, [&](int e, auto& f) { w.eq(e, f.T - n.T); });
  links(10, TrueComponents(), E2E, [&](int e, auto& f) { w.eq(e, f.P - n.P); });
  links(11, TrueComponents(), E2E, [&](int e, auto& f) {
    for (auto& c : each(components(f))) w.eq(e, f.Z(c) - n.ZP(c));
  });
  links(12, TrueComponents(), E2E, [&](int e, auto& f) { w.eq(e, f.VF - n.VFE); });
  links(13, TrueComponents(), E2E, [&](int e, auto& f) { w.eq(e, f.LF - n.LFE); });
  links(14, TrueComponents(), E2E, [&](int e, auto& f) { w.eq(e, f.S - n.S_INP); });
  links(15, TrueComponents(), E2E, [&](int e, auto& f) { w.eq(e, f.RHOV - n.RHOVE); });
  links(16, TrueComponents(), E2E, [&](int e, auto& f) { w.eq(e, f.RHOL - n.RHOLE); });
  links(17, TrueComponents(), E2E, [&](int e, auto& f) {
    for (auto& c : each(components(f))) w.eq(e, f.GEN(c) - n.GENP(c));
  });
  auto& E3 = n.E3;
  links(18, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.T - n.T); });
  links(19, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.P - n.P); });
  links(20, ThreePhase(), E3, [&](int e, auto& f) {
    for (auto& c : each(components(f))) w.eq(e, f.Z(c) - Z(c));
  });
  links(21, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.VF - n.VFE); });
  links(22, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.LF1 - n.LF1E); });
  links(23, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.LF2 - n.LF2E); });
  links(24, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.S - S_IN); });
  links(25, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.RHOV - n.RHOVE); });
  links(26, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.RHOL1 - n.RHOL1E); });
  links(27, ThreePhase(), E3, [&](int e, auto& f) { w.eq(e, f.RHOL2 - n.RHOL2E); });
  // The liquid of two liquid phases: its fraction, the first liquid's share
  // BETAE and the mixed density.
  w.statement(k + 28, [&] {
    if (!ThreePhase()) return;
    w.eq(N + 28, n.LFE - (n.LF1E + n.LF2E));
    w.call(procedure<QZProc_PDIVIDE>(N + 29, n.divideId).mode(20), n.LF1E, n.LFE, n.BETAE);
    w.eq(N + 30, 1.0 - n.RHOLE * (n.BETAE / n.RHOL1E + (1 - n.BETAE) / n.RHOL2E));
  });
}

// Statement 102: the polymer moments and segment flows of the apparent-
// component flashes, for an element that the options made.
void QZ_PSV_SPECVOLC::PolymerLinks(Walker& w) {
  if (!Is(v(POLYMERPROP), "Yes")) return;
  if (Is(v(VALIDPHASES), "Vapor-Liquid")) {
    qz::relief::FlashPolymerLinks(w, 119, ENTR_2P1, *this);
    qz::relief::FlashPolymerLinks(w, 122, ENTR_2P2, *this);
    qz::relief::FlashPolymerLinks(w, 125, ENTR_2P3, *this);
  } else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) {
    qz::relief::FlashPolymerLinks(w, 128, ENTR_3P1, *this);
    qz::relief::FlashPolymerLinks(w, 131, ENTR_3P2, *this);
    qz::relief::FlashPolymerLinks(w, 134, ENTR_3P3, *this);
  }
}

void QZ_PSV_SPECVOLC::Equations(Walker& w) {
  auto& C = ComponentList();
  const Point points[] = {
      {1, P1, T1, LFE1, LF1E1, LF2E1, VFE1, RHOVE1, RHOLE1, RHOL1E1, RHOL2E1, BETAE1, ZP1, GENP1,
       S_INP1, ENTR_2P1, ENTR_2EP1, ENTR_3P1, 605915904},
      {2, P2, T2, LFE2, LF1E2, LF2E2, VFE2, RHOVE2, RHOLE2, RHOL1E2, RHOL2E2, BETAE2, ZP2, GENP2,
       S_INP2, ENTR_2P2, ENTR_2EP2, ENTR_3P2, 605917360},
      {3, P3, T3, LFE3, LF1E3, LF2E3, VFE3, RHOVE3, RHOLE3, RHOL1E3, RHOL2E3, BETAE3, ZP3, GENP3,
       S_INP3, ENTR_2P3, ENTR_2EP3, ENTR_3P3, 605914000}};
  for (const Point& n : points) PointLinks(w, n);
  // The inlet vapour pressure.
  w.statement(85, [&] {
    if (Is(v(VALIDPHASES), "Vapor-Liquid"))
      w.eq(91, P_T0 * (1 - LFACTOR) - P * (1 - VFACTOR));
    else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
      w.eq(92, P_T0 * (1 - L1FACTOR) * (1 - L2FACTOR) - P * (1 - VFACTOR));
  });
  // The three pressures of the fit.
  w.statement(86, [&] { w.eq(93, P1 - min(P, P_T0)); });
  w.statement(87, [&] { w.eq(94, P2 - 0.5 * (P1 + P3)); });
  w.statement(88, [&] {
    w.cond(6, POUT < 0.5 * P1, [&] { w.eq(95, P3 - 0.5 * P1); },
           [&] {
             w.cond(7, P1 - POUT < 0.1, [&] { w.eq(96, P3 - max(-0.1 + P1, 0.001)); },
                    [&] { w.eq(97, P3 - POUT); });
           });
  });
  // True-component flows: entropy, total and component balances between
  // the inlet and each point.
  w.statement(89, [&] {
    if (!Is(v(TRUECOMPS), "Yes")) return;
    for (const Point& n : points) {
      auto& FP = n.n == 1 ? FP1 : n.n == 2 ? FP2 : FP3;
      w.eq(95 + 3 * n.n, FIN * S_INO - FP * n.S_INP);
      w.eq(96 + 3 * n.n, FIN - FP * (1.0 - SIGMA(c, C, n.GENP(c))));
      for (auto& c : each(qz::Intersect(v(C), v(C))))
        w.eq(97 + 3 * n.n, FIN * ZIN(c) - FP * (n.ZP(c) - n.GENP(c)));
    }
  });
  // The specific volumes.
  w.statement(90, [&] { w.eq("SpecificVolumeMass", V_A - (LFE1 / RHOLE1 + VFE1 / RHOVE1) / MW); });
  w.statement(91, [&] { w.eq("SpecificVolume1", V_E1 - (LFE1 / RHOLE1 + VFE1 / RHOVE1)); });
  w.statement(92, [&] { w.eq("SpecificVolume2", V_E2 - (LFE2 / RHOLE2 + VFE2 / RHOVE2)); });
  w.statement(93, [&] { w.eq("SpecificVolume3", V_E3 - (LFE3 / RHOLE3 + VFE3 / RHOVE3)); });
  // The law through the three points.
  w.statement(94, [&] { w.eq(111, DV1 - max(V_E2 - V_E1, EPS)); });
  w.statement(95, [&] { w.eq(112, DV2 - max(V_E3 - V_E1, DV1 + EPS)); });
  w.statement(96, [&] {
    w.eq("sim_alpha_x_fit", DV1 - V_E1 * SIM_ALPHA_X * (-1.0 + pow(P1 / P2, SIM_BETA_X)));
  });
  w.statement(97, [&] {
    w.eq("sim_beta_x_fit_resid", RESID + ((-1.0 + pow(P1 / P2, SIM_BETA_X)) -
                                          DV1 / DV2 * (-1.0 + pow(P1 / P3, SIM_BETA_X))));
  });
  w.statement(98, [&] {
    w.eq("sim_beta_x_fit_deriv",
         DERIV + (pow(P1 / P2, SIM_BETA_X) * ln(P1 / P2) -
                  DV1 / DV2 * pow(P1 / P3, SIM_BETA_X) * ln(P1 / P3)));
  });
  w.statement(99, [&] { w.eq("resid_zero", abs(RESID) + max(-DERIV, 0)); });
  w.statement(100, [&] {
    w.call(procedure<QZProc_PCOPY1>("sim_alpha_eqn", 605916912).flag(1), SIM_ALPHA_X, SIM_ALPHA);
  });
  w.statement(101, [&] {
    w.call(procedure<QZProc_PCOPY1>("sim_beta_eqn", 605917024).flag(1), SIM_BETA_X, SIM_BETA);
  });
  w.statement(102, [&] { PolymerLinks(w); });
}

QZ_DEFINE_MODEL(PSV_SPECVOLC, "Model PSV_SPECVOLC\tV11")
