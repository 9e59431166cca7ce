#include "batch/keldor.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_GEOMETRYSPECPARAM_KELDOR, "LD", "DV\"LD\"LV\"")
QZ_DEFINE_STRING_TYPE(QZ_HEADTYPEPARAM_KELDOR, "Elliptical",
                      "Conical\"Elliptical\"Flat\"Hemispherical\"Torispherical\"")
QZ_DEFINE_STRING_TYPE(QZ_MODELDETAILPARAM_KELDOR, "Detailed", "Detailed\"Shortcut\"")
QZ_DEFINE_STRING_TYPE(QZ_ORIENTATIONPARAM_KELDOR, "Vertical", "Horizontal\"Vertical\"")
QZ_DEFINE_STRING_TYPE(QZ_THERMALSPECSHORTCUTTYPE_KELDOR, "Temperature",
                      "Coolant temperature\"Duty\"Temperature\"User Subroutine\"")

// Each internal set is registered right before the array it sizes; the
// options size it (ordinals 16 to 40) before the assignments and after them.
void QZ_KELDOR::Members(MemberWalk& m) {
#include "batch/keldor/keldor.members"
}

// The phase tests, evaluated from the current options, literal by literal
// in the order written.
int QZ_KELDOR::VaporOnly() {
  return Is(v(VALIDPHASES), "Vapor-Only") && Is(v(PHASEEQUILIBRIUM), "Yes");
}

int QZ_KELDOR::LiquidOnly(const char* trueComps) {
  return Is(v(VALIDPHASES), "Liquid-Only") && Is(v(TRUECOMPS), trueComps) &&
         Is(v(PHASEEQUILIBRIUM), "Yes");
}

int QZ_KELDOR::TwoPhase(const char* trueComps) {
  return Is(v(VALIDPHASES), "Vapor-Liquid") && Is(v(TRUECOMPS), trueComps) &&
         Is(v(PHASEEQUILIBRIUM), "Yes");
}

int QZ_KELDOR::FreeWater() {
  return Is(v(VALIDPHASES), "Liquid-FreeWater") && Is(v(PHASEEQUILIBRIUM), "Yes");
}

int QZ_KELDOR::ThreePhase() {
  return InSet(v(VALIDPHASES), QZ_StrSetValue("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")) &&
         Is(v(PHASEEQUILIBRIUM), "Yes");
}

int QZ_KELDOR::Salts() { return v(INCLSALTS) ? 1 : 0; }

int QZ_KELDOR::VaporBulk() {
  return InSet(v(VALIDPHASES), QZ_StrSetValue("Vapor-Liquid\"Vapor-Liquid-Solid\"Vapor-Only\"")) &&
         Is(v(PHASEEQUILIBRIUM), "No");
}

int QZ_KELDOR::LiquidBulk() {
  return !Is(v(VALIDPHASES), "Vapor-Only") && Is(v(PHASEEQUILIBRIUM), "No");
}

int QZ_KELDOR::TwoLiquidBulk() {
  return InSet(v(VALIDPHASES), QZ_StrSetValue("Liquid-FreeWater\"Vapor-Liquid-FreeWater\""
                                              "Vapor-Liquid-Liquid\"")) &&
         Is(v(PHASEEQUILIBRIUM), "No");
}

int QZ_KELDOR::NonEquilibrium() { return Is(v(PHASEEQUILIBRIUM), "No"); }

int QZ_KELDOR::UserSubroutine() { return Is(v(THERMALSPECSHORTCUT), "User Subroutine"); }

void QZ_KELDOR::Assignments(Assigner& a) {
  auto& C = ComponentList();
#include "batch/keldor/assignments.inc"
}

void QZ_KELDOR::Equations(Walker& w) {
  PropertyTies(w);
  Mixture(w);
  ReactionTies(w);
  RatesAndFeeds(w);
  Balances(w);
}

#include "batch/keldor/ties.inc"
#include "batch/keldor/mixture.inc"
#include "batch/keldor/reactions.inc"
#include "batch/keldor/rates.inc"
#include "batch/keldor/balances.inc"
#include "batch/keldor/script.inc"
#include "batch/keldor/sums.inc"

QZ_DEFINE_MODEL(KELDOR, "Model KELDOR\tV11")
