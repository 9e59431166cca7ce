#include "polymer/pvc.h"

#include "polymer/loops.h"
#include "frame/describe.h"

using qz::polymer::Named;
using qz::polymer::WithoutEmpty;

QZ_DEFINE_REAL_TYPE(QZ_AREA_PARAM_PVC, 1.0, 0.0, 1000000.0, "Area", "m2", 1, 1)
QZ_DEFINE_REAL_TYPE(QZ_DUTY_PARAM_PVC, 1.0, -100000.0, 100000.0, "HeatFlow", "GJ/hr", 13, 5)
QZ_DEFINE_VALID_TYPE(QZ_VALIDSTRING_PVC, nullptr)

void QZ_PVC::Members(MemberWalk& m) {
#include "polymer/pvc.members"
}

QZ_SetValue QZ_PVC::Additives() {
  QZ_SetValue s(INISET.CurrentValue());
  s += INHSET.CurrentValue();
  s += AGSET.CurrentValue();
  return s;
}

int QZ_PVC::Points() { return Is(v(*DISTRIBUTION), "On") ? v(*NPOINTS) : 0; }

QZ_SetValue QZ_PVC::NonPolymers() {
  QZ_SetValue s(ComponentList().CurrentValue());
  s -= POLYMER.CurrentValue();
  return s;
}

int QZ_PVC::Flashes() { return Is(v(INIT_MODE), "No") ? 1 : 0; }

void QZ_PVC::Assignments(Assigner& a) {
  auto& C = ComponentList();
  (void)C;
}

void QZ_PVC::Equations(Walker& w) {
#include "polymer/pvc/equations1.inc"
#include "polymer/pvc/equations2.inc"
}

QZ_DEFINE_MODEL(PVC, "Model PVC\tV11")
