#include "polymer/pvc.h"

#include <cmath>

#include "polymer/loops.h"
#include "frame/describe.h"

using qz::polymer::Nest;
using qz::polymer::Over;
using qz::polymer::Valid;
using qz::polymer::WithoutEmpty;

#include "polymer/pvc/tables.inc"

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

QZ_SetValue QZ_PVC::NonInitiators() {
  QZ_SetValue s(NonPolymers());
  s -= INISET.CurrentValue();
  return s;
}

QZ_SetValue QZ_PVC::Inert() {
  QZ_SetValue s(NonPolymers());
  for (QZ_STRINGSET* role : {&MONSET, &INISET, &AGSET, &INHSET}) s -= role->CurrentValue();
  return s;
}

bool QZ_PVC::PhasesMade() { return FR_M.ElementByKey("1") && FR_P.ElementByKey("1"); }

#include "polymer/pvc/helpers.inc"

void QZ_PVC::Assignments(Assigner& a) {
  auto& C = ComponentList();
#include "polymer/pvc/assignments1.inc"
#include "polymer/pvc/assignments2.inc"
}

void QZ_PVC::Equations(Walker& w) {
#include "polymer/pvc/equations1.inc"
#include "polymer/pvc/equations2.inc"
}

QZ_DEFINE_MODEL(PVC, "Model PVC\tV11")
