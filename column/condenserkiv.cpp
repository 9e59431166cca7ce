#include "column/condenserkiv.h"

#include "column/exchanger.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_FLOWTYPE_CONDENSERKIV, "Mass", "Mass\"Mole\"")
QZ_DEFINE_STRING_TYPE(QZ_HEATOPTTYPE2_CONDENSERKIV, "Constant duty",
                      "Constant duty\"Constant temperature\"Evaporating\"LMTD\"")
QZ_DEFINE_STRING_TYPE(QZ_HTCTYPE_CONDENSERKIV, "Fixed",
                      "Film Coefficient\"Fixed\"Power-Law Medium\"Power-Law Process\"")
QZ_DEFINE_STRING_TYPE(QZ_HXTYPE_CONDENSERKIV, "Process on shell-side",
                      "Process on shell-side\"Process on tube-side\"")

void QZ_CONDENSERKIV::Members(MemberWalk& m) {
#include "column/condenserkiv/condenserkiv.members"
}

void QZ_CONDENSERKIV::Assignments(Assigner& a) {
  auto& C = ComponentList();
  // An equal split over the components, counted afresh for each element.
  auto split = [&] { return 1.0 / SizeOfSet(v(C)); };

  // Unit constants and options.
  a(21, TIMESCALER, v(GLOBALTIMESCALER));
  a(22, MJ_TO_GJ, 0.001);
  a(23, VALIDPHASES, "Vapor-Liquid");
  a(24, HEATOPT, "Constant duty");
  a(25, LMTDFLOWDIR, "Countercurrent");
  a(26, EFFTYPE, "Vaporization");
  a(27, THERMALEFFTYPE, "None");

  // Duty and cooling medium.
  a(28, QR, 0.0);
  a(29, QR.SPEC(), QZ_Fixed);
  a(30, QHT.UPPER(), 1e10);
  a(31, QHT.LOWER(), -1e10);
  qz::column::MediumAssignments<false>(a, 32, *this);

  // Starting compositions and the temperatures' bounds.
  for (auto& i : each(C)) a(44, X(i), split());
  for (auto& i : each(C)) a(45, X_EQ(i), split());
  for (auto& i : each(C)) a(46, X1(i), split());
  for (auto& i : each(C)) a(47, X1_EQ(i), split());
  for (auto& i : each(C)) a(48, X2(i), split());
  for (auto& i : each(C)) a(49, X2_EQ(i), split());
  for (auto& i : each(C)) a(50, Y(i), split());
  for (auto& i : each(C)) a(51, Y_EQ(i), split());
  for (auto& i : each(C)) a(52, Z(i), split());
  for (auto& i : each(C)) a(53, Z_EQ(i), split());
  a(54, T.UPPER(), v(T_MAX));
  a(55, T.LOWER(), v(T_MIN));
  a(56, TV_OUT.UPPER(), v(T_MAX));
  a(57, TV_OUT.LOWER(), v(T_MIN));
  a(58, T_EQ.UPPER(), v(T_MAX));
  a(59, T_EQ.LOWER(), v(T_MIN));

  // Subcooling and the water decant.
  a(60, SUBCOOLED, "No");
  a(61, DELTA_T_SUB.SPEC(), QZ_Fixed);
  a(62, TL_SUB.UPPER(), v(T_MAX));
  a(63, TL_SUB.LOWER(), v(T_MIN));
  for (auto& i : each(C)) a(64, X_SUB(i), split());
  for (auto& i : each(C)) a(65, X1_SUB(i), split());
  for (auto& i : each(C)) a(66, X2_SUB(i), split());
  a(67, WATERDECANT, "Yes");
  a(68, C0.SPEC(), QZ_Fixed);

  // The coefficient's references and the tube.
  a(69, UA_REF.SPEC(), QZ_Fixed);
  a(70, UA_REF, v(UA));
  a(71, HTC_PROC_REF.SPEC(), QZ_Fixed);
  a(72, HTC_MED_REF.SPEC(), QZ_Fixed);
  a(73, F_REF.SPEC(), QZ_Fixed);
  a(74, F_PROC_REF.SPEC(), QZ_Fixed);
  a(75, FM_REF.SPEC(), QZ_Fixed);
  a(76, FM_PROC_REF.SPEC(), QZ_Fixed);
  a(77, FM_MED_REF.SPEC(), QZ_Fixed);
  a.fix(78, 79, UEXP, 1);
  a.fix(80, 81, UEXP_PROC, 1);
  a.fix(82, 83, UEXP_MED, 1);
  a.fix(84, 85, D_O, 0.022225);
  a.fix(86, 87, D_I, 0.018823);
  a.fix(88, 89, KW, 45.0);

  // Thermal efficiencies, bypasses and the feeds.
  a(90, EFF_THERMAL_VAP, 1.0);
  a(91, EFF_THERMAL_VAP.SPEC(), QZ_Fixed);
  a(92, EFF_THERMAL_LIQ, 1.0);
  a(93, EFF_THERMAL_LIQ.SPEC(), QZ_Fixed);
  a(94, FV_BYPASS, 0.0);
  a(95, FL_BYPASS, 0.0);
  a(96, ONS_TOT, v(FON.ConnectionSet()));
  for (auto& i : each(C))
    for (auto& j : each(ONS)) a(97, X_ON(i, j), split());
  for (auto& i : each(C))
    for (auto& j : each(ONS)) a(98, X1_ON(i, j), split());
  for (auto& i : each(C))
    for (auto& j : each(ONS)) a(99, X2_ON(i, j), split());
  for (auto& i : each(C))
    for (auto& j : each(ONS)) a(100, Y_ON(i, j), split());
  for (auto& j : each(ONS)) a(101, P_RATON(j), 1.0);
  for (auto& j : each(ONS)) a(102, P_RATON(j).SPEC(), QZ_Fixed);
  for (auto& i : each(C)) a(103, Y_HYT(i), split());

  // The Murphree efficiency with a vapour thermal efficiency goes to the
  // equilibrium flash, once it has been made.
  if (Is(v(EFFTYPE), "Murphree") && Is(v(THERMALEFFTYPE), "Vapor")) {
    if (Is(v(VALIDPHASES), "Vapor-Liquid")) {
      if (PFLASH2EQ.Find(1)) a(104, PFLASH2EQ(1).EFFTYPE, v(EFFTYPE));
    } else if (PFLASH2WEQ.Find(1)) {
      a(105, PFLASH2WEQ(1).EFFTYPE, v(EFFTYPE));
    }
  }

  // The specified duty: fixed for a constant duty, computed under every
  // other option.
  const char* heat = v(HEATOPT);
  if (Is(heat, "Constant duty"))
    a(106, QR.SPEC(), QZ_Fixed);
  else if (Is(heat, "Constant temperature"))
    a(107, QR.SPEC(), QZ_Free);
  else if (Is(heat, "LMTD"))
    a(108, QR.SPEC(), QZ_Free);
  else if (Is(heat, "Evaporating"))
    a(109, QR.SPEC(), QZ_Free);

  // The overall coefficient: computed, from its present value as the
  // reference, under a power law or film coefficients; else fixed.
  qz::column::CoefficientAssignments(a, 110, *this, IN_VAP.F);
}

void QZ_CONDENSERKIV::Equations(Walker& w) {
#include "column/condenserkiv/links.inc"
#include "column/condenserkiv/balances.inc"
}
#undef QZ_MEMBER_OF
#undef QZ_ELEMENT_OF
#undef QZ_STAGE_ELEMENT

QZ_DEFINE_MODEL(CONDENSERKIV, "Model CONDENSERKIV\tV11")

// ---------------------------------------------------------------------------
// Which optional sub-models exist.

namespace {
bool PhasesAre(QZ_CONDENSERKIV& m, const char* phases) { return Is(v(m.VALIDPHASES), phases); }
bool VaporEfficiency(QZ_CONDENSERKIV& m) { return Is(v(m.THERMALEFFTYPE), "Vapor"); }
bool Subcooled(QZ_CONDENSERKIV& m) { return Is(v(m.SUBCOOLED), "Yes"); }
}  // namespace

int QZ_CONDENSERKIV::Flash2() { return PhasesAre(*this, "Vapor-Liquid") && !VaporEfficiency(*this); }
int QZ_CONDENSERKIV::Flash2Eq() { return PhasesAre(*this, "Vapor-Liquid") && VaporEfficiency(*this); }
int QZ_CONDENSERKIV::Flash2W() {
  return PhasesAre(*this, "Vapor-Liquid-FreeWater") && !VaporEfficiency(*this);
}
int QZ_CONDENSERKIV::Flash2WEq() {
  return PhasesAre(*this, "Vapor-Liquid-FreeWater") && VaporEfficiency(*this);
}
int QZ_CONDENSERKIV::LiquidSub() { return Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid"); }
int QZ_CONDENSERKIV::FreeWaterSub() {
  return Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid-FreeWater");
}
int QZ_CONDENSERKIV::VaporOut() { return VaporEfficiency(*this); }
int QZ_CONDENSERKIV::FeedFlash2() { return PhasesAre(*this, "Vapor-Liquid"); }
int QZ_CONDENSERKIV::FeedFlash2W() { return PhasesAre(*this, "Vapor-Liquid-FreeWater"); }

// ---------------------------------------------------------------------------
// The sums the equations write; the helpers evaluate the same expressions.

namespace {
// A set met with itself: the same names, as a set value of their own.
QZ_SetValue Own(const SUValue& set) { return qz::Intersect(set, set); }
}  // namespace

QZ_SetValue QZ_CONDENSERKIV::LiquidFeeds() {
  QZ_SetValue rest(v(ONS_TOT));
  rest -= v(ONS);
  rest -= v(ONSVAP);
  return rest;
}

qz::ex::E QZ_CONDENSERKIV::FeedFlowSum() {
  return SIGMA(j, FON.ConnectionSet(), FON.CONNECTION(j).F);
}
template <class I>
qz::ex::E QZ_CONDENSERKIV::FeedComponentSum(I& i) {
  return SIGMA(j, Own(v(FON.ConnectionSet())), FON.CONNECTION(j).F * FON.CONNECTION(j).Z(i));
}
qz::ex::E QZ_CONDENSERKIV::FeedEnthalpySum() {
  return SIGMA(j, Own(v(FON.ConnectionSet())), FON.CONNECTION(j).F * FON.CONNECTION(j).H);
}
qz::ex::E QZ_CONDENSERKIV::OnLiquidSum() { return SIGMA(j, ONS, FL_ON(j)); }
template <class I>
qz::ex::E QZ_CONDENSERKIV::OnLiquidComponentSum(I& i) {
  return SIGMA(j, ONS, FL_ON(j) * X_ON(i, j));
}
qz::ex::E QZ_CONDENSERKIV::OnLiquidEnthalpySum() { return SIGMA(j, ONS, FL_ON(j) * HL_ON(j)); }
qz::ex::E QZ_CONDENSERKIV::OnVaporSum() { return SIGMA(j, ONS, FV_ON(j)); }
template <class I>
qz::ex::E QZ_CONDENSERKIV::OnVaporComponentSum(I& i) {
  return SIGMA(j, ONS, FV_ON(j) * Y_ON(i, j));
}
qz::ex::E QZ_CONDENSERKIV::OnVaporEnthalpySum() { return SIGMA(j, ONS, FV_ON(j) * HV_ON(j)); }
qz::ex::E QZ_CONDENSERKIV::VaporFeedSum() { return SIGMA(j, ONSVAP, FON.CONNECTION(j).F); }
template <class I>
qz::ex::E QZ_CONDENSERKIV::VaporFeedComponentSum(I& i) {
  return SIGMA(j, ONSVAP, FON.CONNECTION(j).F * FON.CONNECTION(j).Z(i));
}
qz::ex::E QZ_CONDENSERKIV::VaporFeedEnthalpySum() {
  return SIGMA(j, ONSVAP, FON.CONNECTION(j).F * FON.CONNECTION(j).H);
}
qz::ex::E QZ_CONDENSERKIV::LiquidFeedSum() { return SIGMA(j, LiquidFeeds(), FON.CONNECTION(j).F); }
template <class I>
qz::ex::E QZ_CONDENSERKIV::LiquidFeedComponentSum(I& i) {
  return SIGMA(j, Own(LiquidFeeds()), FON.CONNECTION(j).F * FON.CONNECTION(j).Z(i));
}
qz::ex::E QZ_CONDENSERKIV::LiquidFeedEnthalpySum() {
  return SIGMA(j, Own(LiquidFeeds()), FON.CONNECTION(j).F * FON.CONNECTION(j).H);
}
qz::ex::E QZ_CONDENSERKIV::HeatInSum() {
  return SIGMA(c, IN_HS.ConnectionSet(), IN_HS.CONNECTION(c).Q);
}

double QZ_CONDENSERKIV::FeedFlow() { return qz::Evaluate([&] { return FeedFlowSum(); }); }
double QZ_CONDENSERKIV::FeedComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return FeedComponentSum(i); });
}
double QZ_CONDENSERKIV::FeedEnthalpy() { return qz::Evaluate([&] { return FeedEnthalpySum(); }); }
double QZ_CONDENSERKIV::OnLiquid() { return qz::Evaluate([&] { return OnLiquidSum(); }); }
double QZ_CONDENSERKIV::OnLiquidEnthalpy() {
  return qz::Evaluate([&] { return OnLiquidEnthalpySum(); });
}
double QZ_CONDENSERKIV::OnVapor() { return qz::Evaluate([&] { return OnVaporSum(); }); }
double QZ_CONDENSERKIV::OnVaporComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return OnVaporComponentSum(i); });
}
double QZ_CONDENSERKIV::OnVaporEnthalpy() {
  return qz::Evaluate([&] { return OnVaporEnthalpySum(); });
}
double QZ_CONDENSERKIV::VaporFeed() { return qz::Evaluate([&] { return VaporFeedSum(); }); }
double QZ_CONDENSERKIV::VaporFeedComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return VaporFeedComponentSum(i); });
}
double QZ_CONDENSERKIV::VaporFeedEnthalpy() {
  return qz::Evaluate([&] { return VaporFeedEnthalpySum(); });
}
double QZ_CONDENSERKIV::LiquidFeed() { return qz::Evaluate([&] { return LiquidFeedSum(); }); }
double QZ_CONDENSERKIV::LiquidFeedComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return LiquidFeedComponentSum(i); });
}
double QZ_CONDENSERKIV::LiquidFeedEnthalpy() {
  return qz::Evaluate([&] { return LiquidFeedEnthalpySum(); });
}
double QZ_CONDENSERKIV::HeatIn() { return qz::Evaluate([&] { return HeatInSum(); }); }
