// Probe models for arrays: every index signature, a sub-model array, an
// internal index set, an integer option with a valid list, and an element
// type whose construction can be made to fail.

#include "tests/frame/probe_child.h"

QZ_DEFINE_INTEGER_OPTION(QZ_POINTS_PROBE, 2, "1\":3\"")

extern "C" QZ_EXPORT void ArmProbeChild(int n) { QZ_PROBECHILD::Countdown() = n; }

struct QZ_EXPORT QZ_ARRAYPROBE : QZ_GENERICMODEL {
#include "tests/frame/probe_array.members"
  QZ_GENERATED(QZ_ARRAYPROBE, QZ_GENERICMODEL)
};

// A model whose equations reach an element that does not exist.
struct QZ_EXPORT QZ_MISSINGPROBE : QZ_GENERICMODEL {
#include "tests/frame/probe_missing.members"
  QZ_GENERATED(QZ_MISSINGPROBE, QZ_GENERICMODEL)
};

#include "frame/describe.h"

void QZ_PROBECHILD::Members(MemberWalk& m) {
#include "tests/frame/probe_child.members"
}
void QZ_PROBECHILD::Assignments(Assigner& a) { a(1, K, 2.5); }
void QZ_PROBECHILD::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, X - K); });
}
QZ_DEFINE_MODEL(PROBECHILD, "Model PROBECHILD\tV11")
QZ_ARRAY_DEFINE(I, QZ_PROBECHILD)

void QZ_ARRAYPROBE::Members(MemberWalk& m) {
#include "tests/frame/probe_array.members"
}

void QZ_ARRAYPROBE::Assignments(Assigner& a) {
  a(1, NUMBERS, QZ_IntSetValue(1, v(N)));
  a(2, NAMES, QZ_StrSetValue("P\"Q\""));
  for (auto& i : each(ComponentList()))
    for (auto& j : each(NUMBERS)) {
      a(3, AIS(j, i), 10.0 * v(j));
      a(4, ASI(i, j), 100.0 * v(j));
    }
  for (auto& j : each(NUMBERS)) a(6, A4("B", j, "Q", "A"), static_cast<double>(v(j)));
  a(7, ZS("NOPE"), 0.5);  // no such component: goes nowhere
}

void QZ_ARRAYPROBE::Equations(Walker& w) {
  w.statement(1, [&] {
    for (auto& i : each(ComponentList())) w.eq(1, ZS(i) - SIGMA(j, NUMBERS, ASI(i, j)));
  });
  w.statement(2, [&] {
    for (auto& j : each(QZ_CHILD_SET1)) w.eq(2, CHILD(j).X - A3(j, j, j));
  });
}
QZ_DEFINE_MODEL(ARRAYPROBE, "Model ARRAYPROBE\tV11")

void QZ_MISSINGPROBE::Members(MemberWalk& m) {
#include "tests/frame/probe_missing.members"
}
void QZ_MISSINGPROBE::Assignments(Assigner&) {}
void QZ_MISSINGPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Z("A") - Z("GHOST")); });
}
QZ_DEFINE_MODEL(MISSINGPROBE, "Model MISSINGPROBE\tV11")
