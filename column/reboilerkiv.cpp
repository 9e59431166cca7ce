#include "column/reboilerkiv.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_HEATOPTTYPE2_REBOILERKIV, "Constant duty",
                      "Condensing\"Constant duty\"Constant temperature\"Dynamic\"LMTD\"")

void QZ_REBOILERKIV::Members(MemberWalk& m) {
#include "column/reboilerkiv/reboilerkiv.members"
}

void QZ_REBOILERKIV::Assignments(Assigner& a) {
#include "column/reboilerkiv/assignments.inc"
}

void QZ_REBOILERKIV::Equations(Walker& w) {
#include "column/reboilerkiv/equations1.inc"
#include "column/reboilerkiv/equations2.inc"
#include "column/reboilerkiv/equations3.inc"
#include "column/reboilerkiv/equations4.inc"
}
#undef QZ_MEMBER_OF
#undef QZ_ELEMENT_OF
#undef QZ_STAGE_ELEMENT

QZ_DEFINE_MODEL(REBOILERKIV, "Model REBOILERKIV\tV11")
QZ_ARRAY_DEFINE(I, QZ_REBOILERKIV)

// ---------------------------------------------------------------------------
// Which optional sub-models exist.

namespace {
bool PhasesAre(QZ_REBOILERKIV& r, const char* phases) { return Is(v(r.VALIDPHASES), phases); }
bool Thermal(QZ_REBOILERKIV& r) { return !Is(v(r.THERMALEFFTYPE), "None"); }
}  // namespace

int QZ_REBOILERKIV::Flash2() { return PhasesAre(*this, "Vapor-Liquid") && !Thermal(*this); }
int QZ_REBOILERKIV::Flash2Eq() { return PhasesAre(*this, "Vapor-Liquid") && Thermal(*this); }
int QZ_REBOILERKIV::Flash2W() {
  return PhasesAre(*this, "Vapor-Liquid-FreeWater") && !Thermal(*this);
}
int QZ_REBOILERKIV::Flash2WEq() {
  return PhasesAre(*this, "Vapor-Liquid-FreeWater") && Thermal(*this);
}
int QZ_REBOILERKIV::VaporOut() { return Is(v(THERMALEFFTYPE), "Vapor"); }
int QZ_REBOILERKIV::LiquidOut() { return Is(v(THERMALEFFTYPE), "Liquid"); }
int QZ_REBOILERKIV::FeedFlash2() { return Is(v(FEEDVALIDPHASES), "Vapor-Liquid"); }
int QZ_REBOILERKIV::FeedFlash2W() { return Is(v(FEEDVALIDPHASES), "Vapor-Liquid-FreeWater"); }
int QZ_REBOILERKIV::Nonempty(QZ_Set& set) { return v(set) != QZ_SetValue(); }

// ---------------------------------------------------------------------------
// The helpers evaluate the sums the equations write.

QZ_SetValue QZ_REBOILERKIV::OtherFeeds() {
  QZ_SetValue rest(v(ONS_TOT));
  rest -= v(ONS);
  rest -= v(ONSVAP);
  return rest;
}
double QZ_REBOILERKIV::OnVaporComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, ONS, FV_ON(s) * Y_ON(i, s)); });
}
double QZ_REBOILERKIV::VaporFeedComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, ONSVAP, FON.CONNECTION(s).F * FON.CONNECTION(s).Z(i)); });
}
double QZ_REBOILERKIV::OnVapor() {
  return qz::Evaluate([&] { return SIGMA(s, ONS, FV_ON(s)); });
}
double QZ_REBOILERKIV::ReliefComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, RELIEF.ConnectionSet(), RELIEF.CONNECTION(s).F * RELIEF.CONNECTION(s).Z(i)); });
}
double QZ_REBOILERKIV::MolarHoldup() {
  return qz::Evaluate([&] { return SIGMA(s, ComponentList(), MC(s)); });
}
double QZ_REBOILERKIV::ReliefFlow() {
  return qz::Evaluate([&] { return SIGMA(s, RELIEF.ConnectionSet(), RELIEF.CONNECTION(s).F); });
}
double QZ_REBOILERKIV::AboveLiquidComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, ABOVES, FL_AB(s) * X_AB(i, s)); });
}
double QZ_REBOILERKIV::FeedComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, FON.ConnectionSet(), FON.CONNECTION(s).F * FON.CONNECTION(s).Z(i)); });
}
double QZ_REBOILERKIV::AboveLiquidEnthalpy() {
  return qz::Evaluate([&] { return SIGMA(s, ABOVES, FL_AB(s) * HL_AB(s)); });
}
double QZ_REBOILERKIV::FeedEnthalpy() {
  return qz::Evaluate([&] { return SIGMA(s, FON.ConnectionSet(), FON.CONNECTION(s).F * FON.CONNECTION(s).H); });
}
double QZ_REBOILERKIV::VaporFeedFlow() {
  return qz::Evaluate([&] { return SIGMA(s, ONSVAP, FON.CONNECTION(s).F); });
}
double QZ_REBOILERKIV::OnVaporEnthalpy() {
  return qz::Evaluate([&] { return SIGMA(s, ONS, FV_ON(s) * HV_ON(s)); });
}
double QZ_REBOILERKIV::OnLiquid() {
  return qz::Evaluate([&] { return SIGMA(s, ONS, FL_ON(s)); });
}
double QZ_REBOILERKIV::AboveLiquid() {
  return qz::Evaluate([&] { return SIGMA(s, ABOVES, FL_AB(s)); });
}
double QZ_REBOILERKIV::VaporFeedEnthalpy() {
  return qz::Evaluate([&] { return SIGMA(s, ONSVAP, FON.CONNECTION(s).F * FON.CONNECTION(s).H); });
}
double QZ_REBOILERKIV::OtherFeedFlow() {
  return qz::Evaluate([&] { return SIGMA(s, OtherFeeds(), FON.CONNECTION(s).F); });
}
double QZ_REBOILERKIV::VaporDrawFlow() {
  return qz::Evaluate([&] { return SIGMA(s, VAPDRAW.ConnectionSet(), VAPDRAW.CONNECTION(s).F); });
}
double QZ_REBOILERKIV::AboveVapor() {
  return qz::Evaluate([&] { return SIGMA(s, ABOVES, FV_AB(s)); });
}
double QZ_REBOILERKIV::AboveVaporComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, ABOVES, FV_AB(s) * Y_AB(i, s)); });
}
double QZ_REBOILERKIV::AboveVaporEnthalpy() {
  return qz::Evaluate([&] { return SIGMA(s, ABOVES, FV_AB(s) * HV_AB(s)); });
}
double QZ_REBOILERKIV::OtherFeedEnthalpy() {
  return qz::Evaluate([&] { return SIGMA(s, OtherFeeds(), FON.CONNECTION(s).F * FON.CONNECTION(s).H); });
}
double QZ_REBOILERKIV::OnLiquidEnthalpy() {
  return qz::Evaluate([&] { return SIGMA(s, ONS, FL_ON(s) * HL_ON(s)); });
}
double QZ_REBOILERKIV::OtherFeedComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, OtherFeeds(), FON.CONNECTION(s).F * FON.CONNECTION(s).Z(i)); });
}
double QZ_REBOILERKIV::OnLiquidComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(s, ONS, FL_ON(s) * X_ON(i, s)); });
}
double QZ_REBOILERKIV::LiquidOverflow() {
  return qz::Evaluate([&] { return SIGMA(s, LIQDRAW.ConnectionSet(), FL_OVER(s)); });
}
double QZ_REBOILERKIV::LiquidDrawFlow() {
  return qz::Evaluate([&] { return SIGMA(s, LIQDRAW.ConnectionSet(), LIQDRAW.CONNECTION(s).F); });
}
double QZ_REBOILERKIV::HeatInflow() {
  return qz::Evaluate([&] { return SIGMA(s, IN_HS.ConnectionSet(), IN_HS.CONNECTION(s).Q); });
}
