#include "pipe/pipe_cdp2.h"

#include "pipe/lumped.h"
#include "procedures/flowprocs.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"
#include "stdlib/stdprocedures.h"
#include "frame/describe.h"

void QZ_PIPE_CDP2::Members(MemberWalk& m) {
#include "pipe/pipe_cdp2/pipe_cdp2.members"
}

bool QZ_PIPE_CDP2::Phases(const char* phases) { return Is(v(VALIDPHASES), phases); }

QZ_IntSetValue QZ_PIPE_CDP2::Instances(const char* phases) {
  return QZ_IntSetValue(1, Phases(phases) ? 1 : 0);
}

bool QZ_PIPE_CDP2::ReverseFlow() { return v(*GLOBALRFLOW) && v(PDRIVEN); }

double QZ_PIPE_CDP2::SegmentSum(QZ_ARRAY_S<QZ_SEG_MASS, QZ_SEG_MASS>& flows, bool weighted) {
  return qz::pipe::SegmentSum(*this, flows, weighted);
}

void QZ_PIPE_CDP2::Assignments(Assigner& a) {
#include "pipe/pipe_cdp2/assignments.inc"
}

void QZ_PIPE_CDP2::Equations(Walker& w) {
#include "pipe/pipe_cdp2/equations1.inc"
#include "pipe/pipe_cdp2/equations2.inc"
#include "pipe/pipe_cdp2/equations3.inc"
}

QZ_DEFINE_MODEL(PIPE_CDP2, "Model PIPE_CDP2\tV11")
