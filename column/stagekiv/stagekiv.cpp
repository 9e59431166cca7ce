#include "column/stagekiv/stagekiv.h"

#include "frame/describe.h"

void QZ_STAGEKIV::Members(MemberWalk& m) {
#include "column/stagekiv/stagekiv.members"
}

void QZ_STAGEKIV::Assignments(Assigner& a) {
#include "column/stagekiv/assignments.inc"
}

void QZ_STAGEKIV::Equations(Walker& w) {
#include "column/stagekiv/equations1.inc"
#include "column/stagekiv/equations2.inc"
#include "column/stagekiv/equations3.inc"
}
#undef QZ_MEMBER_OF
#undef QZ_ELEMENT_OF
#undef QZ_STAGE_ELEMENT

QZ_DEFINE_MODEL(STAGEKIV, "Model STAGEKIV\tV11")
QZ_ARRAY_DEFINE(I, QZ_STAGEKIV)

// ---------------------------------------------------------------------------
// Which optional sub-models exist.

namespace {
bool Phases(QZ_STAGEKIV& s, const char* phases) { return Is(v(s.VALIDPHASES), phases); }
bool Equilibrium(QZ_STAGEKIV& s) { return Is(v(s.THERMALEFFTYPE), "None"); }
bool Flooding(QZ_STAGEKIV& s, int hydraulics) {
  return v(s.NHYPASS) == hydraulics && Is(v(s.FLOOD_CALC), "Yes") &&
         v(s.STAGENUMBER) < v(s.NSTAGE);
}
}  // namespace

int QZ_STAGEKIV::Flash2() { return Phases(*this, "Vapor-Liquid") && Equilibrium(*this); }
int QZ_STAGEKIV::Flash2Eq() { return Phases(*this, "Vapor-Liquid") && !Equilibrium(*this); }
int QZ_STAGEKIV::Flash2W() { return Phases(*this, "Vapor-Liquid-FreeWater") && Equilibrium(*this); }
int QZ_STAGEKIV::Flash2WEq() {
  return Phases(*this, "Vapor-Liquid-FreeWater") && !Equilibrium(*this);
}
int QZ_STAGEKIV::VaporOut() { return Is(v(THERMALEFFTYPE), "Vapor"); }
int QZ_STAGEKIV::LiquidOut() { return Is(v(THERMALEFFTYPE), "Liquid"); }
int QZ_STAGEKIV::FeedsAbove() { return v(ABOVES) != QZ_SetValue(); }
int QZ_STAGEKIV::TrayFlood() { return Flooding(*this, 0); }
int QZ_STAGEKIV::PackFlood() { return Flooding(*this, 7); }
int QZ_STAGEKIV::HydraulicVapor() {
  return (v(NHYPASS) > 0 && v(NHYPASS) < 7) || Is(v(EFFTYPE), "Murphree") ||
         Is(v(FLOOD_CALC), "Yes");
}
int QZ_STAGEKIV::FeedFlash2() { return Is(v(FEEDVALIDPHASES), "Vapor-Liquid"); }
int QZ_STAGEKIV::FeedFlash2W() { return Is(v(FEEDVALIDPHASES), "Vapor-Liquid-FreeWater"); }

QZ_SetValue QZ_STAGEKIV::OtherFeeds() {
  QZ_SetValue out(v(ONS_TOT));
  out -= v(ONS);
  out -= v(ONSVAP);
  return out;
}

// ---------------------------------------------------------------------------
// The helpers evaluate the sums and the minimum the equations write.

#include "column/stagekiv/helpers.inc"
