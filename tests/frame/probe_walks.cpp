// Probe models of the frame's rules for model descriptions: the order in
// which members register, a list kept for two equations, an expression kept
// past its statement, statements out of turn, and the two spellings of a
// time derivative.

#include "frame/model.h"

// The frame's own order: the global, the links sorted without regard to
// case, then the rest with the internal set before its array.
struct QZ_EXPORT QZ_ORDERPROBE : QZ_GENERICMODEL {
#include "tests/frame/probe_order.members"
  QZ_GENERATED(QZ_ORDERPROBE, QZ_GENERICMODEL)
};

// An order stated by the model.
struct QZ_EXPORT QZ_STATEDPROBE : QZ_GENERICMODEL {
#include "tests/frame/probe_stated.members"
  QZ_GENERATED(QZ_STATEDPROBE, QZ_GENERICMODEL)
};

// The walks chosen by CASE.
struct QZ_EXPORT QZ_WALKPROBE : QZ_GENERICMODEL {
#include "tests/frame/probe_walks.members"
  QZ_GENERATED(QZ_WALKPROBE, QZ_GENERICMODEL)
};

#include "frame/describe.h"

void QZ_ORDERPROBE::Members(MemberWalk& m) {
#include "tests/frame/probe_order.members"
}
void QZ_ORDERPROBE::Assignments(Assigner& a) { a(3, N, 2); }
void QZ_ORDERPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Y - ZLINK * alink); });
}
QZ_DEFINE_MODEL(ORDERPROBE, "Model ORDERPROBE\tV11")

void QZ_STATEDPROBE::Members(MemberWalk& m) {
#include "tests/frame/probe_stated.members"
}
void QZ_STATEDPROBE::Assignments(Assigner& a) { a.fix(2, 3, A, 1.5); }
void QZ_STATEDPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Y - A * B - EPS); });
}
QZ_DEFINE_MODEL(STATEDPROBE, "Model STATEDPROBE\tV11")

void QZ_WALKPROBE::Members(MemberWalk& m) {
#include "tests/frame/probe_walks.members"
}
void QZ_WALKPROBE::Assignments(Assigner&) {}
void QZ_WALKPROBE::Equations(Walker& w) {
  const char* which = v(CASE);
  if (Is(which, "Stale")) {
    // An expression kept past the statement that built it.
    qz::ex::E kept;
    w.statement(1, [&] {
      kept = X - Y;
      w.eq(1, kept);
    });
    w.statement(2, [&] { w.eq(2, kept); });
  } else if (Is(which, "Refuse")) {
    // A model that refuses its equations after one statement.
    w.statement(1, [&] { w.eq(1, X - Y); });
    if (w.mode() == Walker::SetUp) w.refuse(-3);
  } else if (Is(which, "Shared")) {
    // Statements that share a group, then one that skips two.
    w.statement(1, 1, [&] { w.eq(1, X - Y); });
    w.statement(2, 1, [&] { w.eq(2, X + Y); });
    w.statement(3, 4, [&] { w.eq(3, X * Y); });
  } else if (Is(which, "Back")) {
    w.statement(1, 2, [&] { w.eq(1, X - Y); });
    w.statement(2, 1, [&] { w.eq(2, X + Y); });
  } else if (Is(which, "Skip")) {
    w.statement(1, [&] { w.eq(1, X - Y); });
    w.statement(3, [&] { w.eq(2, X + Y); });
  } else {
    // One list for two equations; the two spellings of a derivative.
    w.statement(1, [&] {
      auto total = SIGMA(c, ComponentList(), K(c));
      w.eq(1, X - total);
      w.eq(2, Y - 2 * total);
    });
    w.statement(2, [&] {
      w.eq(3, der(X) - Y);
      w.eq(4, X.DERIVATIVE() - Y);
    });
  }
}
QZ_DEFINE_MODEL(WALKPROBE, "Model WALKPROBE\tV11")
