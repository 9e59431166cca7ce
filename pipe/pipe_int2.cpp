#include "pipe/pipe_int2.h"

#include "procedures/flowprocs.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"
#include "stdlib/stdprocedures.h"
#include "frame/describe.h"

void QZ_PIPE_INT2::Members(MemberWalk& m) {
#include "pipe/pipe_int2/pipe_int2.members"
}

QZ_IntSetValue QZ_PIPE_INT2::PhaseRange(const char* phases) {
  return qz::SelectedNodes(Is(v(VALIDPHASES), phases), v(NPTS));
}

bool QZ_PIPE_INT2::Homogeneous() {
  return Is(v(MOMCALC), "Homogeneous") ||
         InSet(v(VALIDPHASES), QZ_StrSetValue("Liquid-FreeWater\"Liquid-Only\"Vapor-Only\""));
}

bool QZ_PIPE_INT2::ReverseFlow() { return v(*GLOBALRFLOW) && v(PDRIVEN); }

bool QZ_PIPE_INT2::Initialised() { return Is(v(INITIALIZE), "No") || Is(v(INITIALIZE), "Stage3"); }

double QZ_PIPE_INT2::RangeSum(QZ_ARRAY_I<QZ_PRESS_DIFF, QZ_PRESS_DIFF>& profile, int low,
                              int high) {
  const QZ_IntSetValue range(low, WholeNumber(static_cast<long long>(v(NPTS)) + high));
  return qz::Evaluate([&] { return SIGMA(k, range, profile(k)); });
}

double QZ_PIPE_INT2::SegmentSum(QZ_IntegerSetIter& i, bool weighted) {
  if (weighted) return qz::Evaluate([&] { return SIGMA(g, SEGMENTS, PS(g) * SFLOWC_(i, g)); });
  return qz::Evaluate([&] { return SIGMA(g, SEGMENTS, SFLOWC_(i, g)); });
}

void QZ_PIPE_INT2::Assignments(Assigner& a) {
#include "pipe/pipe_int2/assignments.inc"
}

void QZ_PIPE_INT2::Equations(Walker& w) {
#include "pipe/pipe_int2/equations1.inc"
#include "pipe/pipe_int2/equations2.inc"
#include "pipe/pipe_int2/equations3.inc"
#include "pipe/pipe_int2/equations4.inc"
}

QZ_DEFINE_MODEL(PIPE_INT2, "Model PIPE_INT2\tV11")
