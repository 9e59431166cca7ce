#include "pipe/pipe_cdp3.h"

#include "pipe/lumped.h"
#include "procedures/mathprocs.h"
#include "frame/describe.h"

void QZ_PIPE_CDP3::Members(MemberWalk& m) {
#include "pipe/pipe_cdp3/pipe_cdp3.members"
}

bool QZ_PIPE_CDP3::Phases(const char* phases) { return Is(v(VALIDPHASES), phases); }

QZ_IntSetValue QZ_PIPE_CDP3::Instances(const char* phases, const char* truecomps) {
  const bool on = Phases(phases) && (!truecomps || Is(v(TRUECOMPS), truecomps));
  return QZ_IntSetValue(1, on ? 1 : 0);
}

bool QZ_PIPE_CDP3::ReverseFlow() { return v(*GLOBALRFLOW) && v(PDRIVEN); }

double QZ_PIPE_CDP3::SegmentSum(QZ_ARRAY_S<QZ_SEG_MASS, QZ_SEG_MASS>& flows, bool weighted) {
  return qz::pipe::SegmentSum(*this, flows, weighted);
}

double QZ_PIPE_CDP3::Sigma000000002D9BC230() {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), GEN(i)); });
}

void QZ_PIPE_CDP3::Assignments(Assigner& a) {
#include "pipe/pipe_cdp3/assignments.inc"
}

void QZ_PIPE_CDP3::Equations(Walker& w) {
#include "pipe/pipe_cdp3/equations1.inc"
#include "pipe/pipe_cdp3/equations2.inc"
}

QZ_DEFINE_MODEL(PIPE_CDP3, "Model PIPE_CDP3\tV11")
