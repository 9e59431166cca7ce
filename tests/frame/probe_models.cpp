// Probe models: small models written on the frame, exported from a library
// of their own, that exercise every construct of a model description the
// library's models use (FOR loops, parameter IFs, conditional equations
// nested to depth 2, lists, loop indices, derivatives, time and delay,
// procedure calls, literal forms, text comparisons, assignments to proxies).

#include "frame/glue.h"
#include "frame/model.h"

// Members in member order: the globals, sorted, then the rest.
struct QZ_EXPORT QZ_FRAMEPROBE : QZ_GENERICMODEL {
#include "tests/frame/probe_frame.members"
  QZ_GENERATED(QZ_FRAMEPROBE, QZ_GENERICMODEL)
};

// A derived model: its base's part comes first, its own groups follow.
struct QZ_EXPORT QZ_FRAMEPROBE2 : QZ_FRAMEPROBE {
#include "tests/frame/probe_frame2.members"
  QZ_GENERATED(QZ_FRAMEPROBE2, QZ_FRAMEPROBE)
};

#include "frame/describe.h"

void QZ_FRAMEPROBE::Members(MemberWalk& m) {
#include "tests/frame/probe_frame.members"
}

void QZ_FRAMEPROBE::Assignments(Assigner& a) {
  a(6, N, 3);
  for (auto& i : each(QZ_IntSetValue(1, v(N)))) a(7, Z, 10.0 * v(i));
  if (SUValue::CompareCI("EQUATION", v(MODE)) == 0)
    a(8, X.SPEC(), 4);
  else
    a(9, X.SPEC(), 1);
  for (auto& c : each(ComponentList())) a(10, K, static_cast<double>(StringToInt(v(c))));
  a(11, FLAG, v(GLOBALPDRIVEN));
}

void QZ_FRAMEPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, X - 2 * Y); });
  w.statement(2, [&] {
    for (auto& i : each(QZ_IntSetValue(1, 3))) w.eq(2, Y - i);
  });
  w.statement(3, [&] {
    w.cond(3, X > EPS, [&] { w.eq(3, X - Y); },
           [&] {
             w.cond(4, X < -1.0, [&] { w.eq(4, -1.0 + X); }, [&] { w.eq(5, +X); });
           });
  });
  w.statement(4, [&] {
    if (SUValue::CompareCI(v(MODE), "Equation") == 0)
      w.eq(6, Z - SIGMA(c, ComponentList(), K));
    else
      w.eq("Means", Z - MINOF(j, QZ_IntSetValue(1, 3), K * j));
  });
  w.statement(5, [&] {
    w.call(procedure<QZProc_PLIMIT>(8, 0x1234).flag(1), X, K, EPS, Y);
  });
  w.statement(6, [&] {
    w.eq("Dyn", X.DERIVATIVE() - (TIME() - delay(Y, 2.0)) * S34(k(1.0) / k(3.0)));
  });
  w.statement(7, [&] {
    w.cond("Fast", equal(MODE, "Fast") && notEqual(WATERID, "Steam"),
           [&] { w.eq(9, sqr(X) - pow(Y, 2) + abs(-Z) + exp(ln(K)) - log10(sqrt(K))); },
           [&] { w.eq(10, max(X, Y) - min(X, Y) + sin(Z) - cos(Z)); });
  });
  w.statement(8, [&] {
    w.eq(11, Z - SIGMA(c, QZ_StrSetValue(nullptr), K) - PRODUCT(j, QZ_IntSetValue(1, 2), K + j) +
                 MAXOF(j, QZ_IntSetValue(1, 2), j));
  });
}

QZ_DEFINE_MODEL(FRAMEPROBE, "Model FRAMEPROBE\tV11")

void QZ_FRAMEPROBE2::Members(MemberWalk& m) {
#include "tests/frame/probe_frame2.members"
}
void QZ_FRAMEPROBE2::Assignments(Assigner& a) { a(2, W, 7.5); }
void QZ_FRAMEPROBE2::Equations(Walker& w) {
  w.statement(1, [&] { w.eq("Own", W - X); });
}

QZ_DEFINE_MODEL(FRAMEPROBE2, "Model FRAMEPROBE2\tV11")
