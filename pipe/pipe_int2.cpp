#include "pipe/pipe_int2.h"

#include "procedures/mathprocs.h"
#include "stdlib/stdprocedures.h"
#include "frame/describe.h"

void QZ_PIPE_INT2::Members(MemberWalk& m) {
#include "pipe/pipe_int2/pipe_int2.members"
}

QZ_IntSetValue QZ_PIPE_INT2::PhaseRange(const char* phases) {
  const int s = Is(v(VALIDPHASES), phases) ? 1 : -1;
  return QZ_IntSetValue(0, s * v(NPTS));
}

bool QZ_PIPE_INT2::Homogeneous() {
  return Is(v(MOMCALC), "Homogeneous") ||
         InSet(v(VALIDPHASES), QZ_StrSetValue("Liquid-FreeWater\"Liquid-Only\"Vapor-Only\""));
}

bool QZ_PIPE_INT2::ReverseFlow() { return v(*GLOBALRFLOW) && v(PDRIVEN); }

bool QZ_PIPE_INT2::Initialised() { return Is(v(INITIALIZE), "No") || Is(v(INITIALIZE), "Stage3"); }

void QZ_PIPE_INT2::Assignments(Assigner& a) {
#include "pipe/pipe_int2/assignments.inc"
}

void QZ_PIPE_INT2::Equations(Walker& w) {
#include "pipe/pipe_int2/equations1.inc"
}

QZ_DEFINE_MODEL(PIPE_INT2, "Model PIPE_INT2\tV11")
