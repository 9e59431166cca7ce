#include "polymer/polplugpde.h"

#include "polymer/plugin.h"
#include "frame/describe.h"

void QZ_POLPLUGPDE::Members(MemberWalk& m) {
#include "polymer/polplugpde.members"
}

void QZ_POLPLUGPDE::Assignments(Assigner& a) { qz::polymer::PluginAssignments(*this, a); }

void QZ_POLPLUGPDE::Equations(Walker& w) {
  qz::polymer::PluginEquations(*this, w, {610751792, 610748768, 610752128, 610752352});
}

QZ_DEFINE_MODEL(POLPLUGPDE, "Model POLPLUGPDE\tV11")
