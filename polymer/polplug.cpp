#include "polymer/polplug.h"

#include "polymer/plugin.h"
#include "frame/describe.h"

void QZ_POLPLUG::Members(MemberWalk& m) {
#include "polymer/polplug.members"
}

void QZ_POLPLUG::Assignments(Assigner& a) { qz::polymer::PluginAssignments(*this, a); }

void QZ_POLPLUG::Equations(Walker& w) {
  qz::polymer::PluginEquations(*this, w, {610753024, 610749216, 610754256, 610751120});
}

QZ_DEFINE_MODEL(POLPLUG, "Model POLPLUG\tV11")
