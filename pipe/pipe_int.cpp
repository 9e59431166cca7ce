#include "pipe/pipe_int.h"

#include "frame/describe.h"

void QZ_PIPE_INT::Members(MemberWalk& m) {
#include "pipe/pipe_int.members"
}

int QZ_PIPE_INT::Matches(const char* phases) { return Is(v(VALIDPHASES), phases) ? 1 : 0; }

// The time scale and the pressure-driven flag from the flowsheet; ten
// elements; even starting compositions; holdups and heat holdups integrated
// from zero; the required duties fixed, and the inlet pressure drop when
// the pipe is pressure driven.
void QZ_PIPE_INT::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto share = [&] { return 1.0 / static_cast<double>(SizeOfSet(v(C))); };
  a(30, TIMESCALER, v(*GLOBALTIMESCALER));
  a(31, PDRIVEN, v(*GLOBALPDRIVEN));
  a(32, UOM, 1);
  a(33, NPTS, 10);
  a(34, NPOINTS, QZ_IntSetValue(1, v(NPTS)));
  a(35, NRANGE, QZ_IntSetValue(0, v(NPTS)));
  for (auto& c : each(C)) a(36, Z_IN(c), share());
  for (auto& c : each(C)) a(37, X_IN(c), share());
  for (auto& c : each(C)) a(38, X1_IN(c), share());
  for (auto& c : each(C)) a(39, X2_IN(c), share());
  for (auto& c : each(C)) a(40, Y_IN(c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(41, Z_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(42, MC_(i, c).SPEC(), QZ_RateInitial);
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(43, MC_(i, c), 0);
  for (auto& i : each(NPOINTS)) a(44, E_(i).SPEC(), QZ_RateInitial);
  for (auto& i : each(NPOINTS)) a(45, E_(i), 0);
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(46, X_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(47, X1_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(48, X2_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(49, Y_(i, c), share());
  for (auto& i : each(NPOINTS)) a(50, QR_(i).SPEC(), QZ_Fixed);
  a.fix(51, 52, QINR, 0.0);
  if (v(PDRIVEN)) a(53, P_DROPIN.SPEC(), QZ_Fixed);
}

// The equations are not described yet: the pipe registers none.
void QZ_PIPE_INT::Equations(Walker&) {}

double QZ_PIPE_INT::Sigma000000002DAEE460() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z_(1, c)); });
}
double QZ_PIPE_INT::Sigma000000002DAEEB20(QZ_IntegerSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z_(i, c)); });
}
double QZ_PIPE_INT::Sigma000000002DAEEDA0(QZ_IntegerSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), MC_(i, c)); });
}
double QZ_PIPE_INT::Sigma000000002DAEF060() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), MC_(1, c)); });
}

QZ_DEFINE_MODEL(PIPE_INT, "Model PIPE_INT\tV11")
