#include "junction/decanterkdx.h"

#include "procedures/mathprocs.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_VALIDDECPHASETYPE_DECANTERKDX, "Liquid-Liquid",
                      "Liquid-FreeWater\"Liquid-Liquid\"")

void QZ_DECANTERKDX::Members(MemberWalk& m) {
#include "junction/decanterkdx.members"
}

int QZ_DECANTERKDX::PhaseOn(const char* phases) { return Is(v(VALIDPHASES), phases) ? 1 : 0; }

// The sums of the balances: the component holdups; per component, the
// overflows and draws of the return streams and the feeds of FON; the same
// for the enthalpy.
double QZ_DECANTERKDX::Sigma000000002413D3E0() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), MC(c)); });
}
double QZ_DECANTERKDX::Sigma000000002413D760(QZ_StringSetIter& c) {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, FL1_OVER(i) * LIQ1DRAW(i).Z(c)); });
}
double QZ_DECANTERKDX::Sigma000000002413D9E0(QZ_StringSetIter& c) {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, FL2_OVER(i) * LIQ2DRAW(i).Z(c)); });
}
double QZ_DECANTERKDX::Sigma000000002413E860(QZ_StringSetIter& c) {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, LIQ1DRAW(i).F * LIQ1DRAW(i).Z(c)); });
}
double QZ_DECANTERKDX::Sigma000000002413EC20(QZ_StringSetIter& c) {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, LIQ2DRAW(i).F * LIQ2DRAW(i).Z(c)); });
}
double QZ_DECANTERKDX::Sigma000000002413EDA0(QZ_StringSetIter& c) {
  QZ_SetValue feeds = qz::Intersect(v(FON.ConnectionSet()), v(FON.ConnectionSet()));
  return qz::Evaluate([&] { return SIGMA(k, feeds, FON.CONNECTION(k).F * FON.CONNECTION(k).Z(c)); });
}
double QZ_DECANTERKDX::Sigma000000002413F160() {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, LIQ2DRAW(i).F * LIQ2DRAW(i).H); });
}
double QZ_DECANTERKDX::Sigma000000002413F1A0() {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, FL1_OVER(i) * LIQ1DRAW(i).H); });
}
double QZ_DECANTERKDX::Sigma000000002413FA20() {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, FL2_OVER(i) * LIQ2DRAW(i).H); });
}
double QZ_DECANTERKDX::Sigma00000000241406E0() {
  return qz::Evaluate([&] { return SIGMA(i, SMAXRET, LIQ1DRAW(i).F * LIQ1DRAW(i).H); });
}
double QZ_DECANTERKDX::Sigma0000000024140DA0() {
  QZ_SetValue feeds = qz::Intersect(v(FON.ConnectionSet()), v(FON.ConnectionSet()));
  return qz::Evaluate([&] { return SIGMA(k, feeds, FON.CONNECTION(k).F * FON.CONNECTION(k).H); });
}

void QZ_DECANTERKDX::Assignments(Assigner& a) {
  auto& C = ComponentList();
  // 1.0 over the number of components, taken afresh for each component.
  auto share = [&] { return 1.0 / SizeOfSet(v(C)); };
  a(16, TIMESCALER, v(GLOBALTIMESCALER));
  a(17, PDRIVEN, v(GLOBALPDRIVEN));
  a(18, MAXRET, 2);
  a(19, SMAXRET, QZ_IntSetValue(1, v(MAXRET)));
  a(20, DEL_VL1, v(DEL_VL));
  a(21, DEL_VL2, v(DEL_VL));
  a(22, ORIENTATION, "Vertical");
  a(23, H_TYPE, "Elliptical");
  a(24, LIQUIDHEAD, v(GLOBALLIQHEAD));
  a(25, P_DROPR, 0.0);
  a(26, P_DROPR.SPEC(), QZ_Fixed);
  a(27, QR, 0.0);
  a(28, QR.SPEC(), QZ_Fixed);
  a(29, T.UPPER(), v(T_MAX));
  a(30, T.LOWER(), v(T_MIN));
  a(31, PHEAD.LOWER(), 0);
  a(32, PHEAD2.LOWER(), 0);
  a.fix(33, 34, VESHEAD, 0);
  a.fix(35, 36, VESHEAD2, 0);
  for (auto& c : each(C)) a(37, MC(c).SPEC(), QZ_Initial);
  for (auto& c : each(C)) a(38, Z(c), share());
  a(39, E.SPEC(), QZ_Initial);
  a(40, DIAM.SPEC(), QZ_Fixed);
  a(41, HT.SPEC(), QZ_Fixed);
  for (auto& c : each(C)) a(42, X1(c), share());
  a(43, FL1_DRAWR.SPEC(), QZ_Fixed);
  for (auto& c : each(C)) a(44, X2(c), share());
  a(45, FL2_DRAWR.SPEC(), QZ_Fixed);
  a(46, LF1_OUT.SPEC(), QZ_Fixed);
  for (auto& i : each(SMAXRET)) a(47, FL1_OVER(i), 0.0);
  for (auto& i : each(SMAXRET)) a(48, FL2_OVER(i), 0.0);
}

void QZ_DECANTERKDX::Equations(Walker& w) {
#include "junction/decanterkdx_equations.inc"
}

QZ_DEFINE_MODEL(DECANTERKDX, "Model DECANTERKDX\tV11")
