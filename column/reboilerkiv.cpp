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

// The reboiler's equation statements are not described yet: it registers
// no equation of its own.
void QZ_REBOILERKIV::Equations(Walker&) {}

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
