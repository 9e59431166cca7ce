#include "exchanger/tavloside.h"

#include "column/exchanger.h"
#include "exchanger/subkinds.h"
#include "frame/glue.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_MAINMODELTYPE_TAVLOSIDE, "Tavlo", "Tavlo\"Korpel\"")

void QZ_TAVLOSIDE::Members(MemberWalk& m) {
#include "exchanger/tavloside/tavloside.members"
}

// ---------------------------------------------------------------------------
// Which property sub-models exist.

using qz::exchanger::Present;

int QZ_TAVLOSIDE::Outlet(Kind k) { return qz::exchanger::Selects(*this, k); }
int QZ_TAVLOSIDE::Inlet(Kind k) { return qz::exchanger::Inlet(*this, k); }
bool QZ_TAVLOSIDE::ReverseFlow() { return qz::exchanger::ReverseFlow(*this); }

bool QZ_TAVLOSIDE::FlowCondition() {
  return Is(v(PRESOPT), "Calculated") && (ReverseFlow() || Is(v(FEEDFLASH), "Yes"));
}

// ---------------------------------------------------------------------------
// Assignments.

void QZ_TAVLOSIDE::Assignments(Assigner& a) {
#include "exchanger/tavloside/assignments.inc"
}

// ---------------------------------------------------------------------------
// Equations.

void QZ_TAVLOSIDE::Equations(Walker& w) {
  InletLinks(w);
  OutletLinks(w);
  PortsAndBalances(w);
}

void QZ_TAVLOSIDE::InletLinks(Walker& w) {
#include "exchanger/tavloside/inletlinks.inc"
}

void QZ_TAVLOSIDE::OutletLinks(Walker& w) {
#include "exchanger/tavloside/outletlinks.inc"
}

void QZ_TAVLOSIDE::PortsAndBalances(Walker& w) {
#include "exchanger/tavloside/balances.inc"
}

QZ_DEFINE_MODEL(TAVLOSIDE, "Model TAVLOSIDE\tV11")
QZ_ARRAY_DEFINE(I, QZ_TAVLOSIDE)

// ---------------------------------------------------------------------------
// The numeric helpers evaluate the sums the equations write.

double QZ_TAVLOSIDE::Sigma000000002401BAC0() {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), GEN(i)); });
}
double QZ_TAVLOSIDE::Sigma000000002401C240() {
  return qz::Evaluate([&] { return SIGMA(i, CISOLID, IN_F_F_CI(i) * IN_F_H_CI(i)); });
}
double QZ_TAVLOSIDE::Sigma000000002401C600() {
  return qz::Evaluate([&] { return SIGMA(i, CISOLID, OUT_F_F_CI(i) * OUT_F_H_CI(i)); });
}
double QZ_TAVLOSIDE::Sigma000000002401CC40() {
  return qz::Evaluate([&] { return SIGMA(i, NCSOLID, 0.001 * (IN_F_FM_NC(i) * IN_F_HM_NC(i))); });
}
double QZ_TAVLOSIDE::Sigma000000002401CDC0() {
  return qz::Evaluate(
      [&] { return SIGMA(i, NCSOLID, 0.001 * (OUT_F_FM_NC(i) * OUT_F_HM_NC(i))); });
}
