// Probe types that several probe files use: an integer option with a valid
// list, and a small sub-model whose construction can be made to fail.
#pragma once

#include <stdexcept>

#include "frame/model.h"

QZ_DECLARE_INTEGER_OPTION(QZ_POINTS_PROBE)

// A small sub-model; the n-th construction from now throws when armed.
struct QZ_EXPORT QZ_PROBECHILD : QZ_GENERICMODEL {
  QZ_PRESSURE X{true};
  QZ_REALPARAMETER K{(Armed(), true)};

  static int& Countdown() {
    static int countdown = 0;
    return countdown;
  }
  static void Armed() {
    int& c = Countdown();
    if (c > 0 && --c == 0) throw std::runtime_error("probe child refuses to be built");
  }

  template <class M>
  void Members(M& m) {
    m(X, "X");
    m(K, "K");
  }
  template <class A>
  void Assignments(A& a) {
    a(1, K, 2.5);
  }
  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, X - K); });
  }
  QZ_GENERATED(QZ_PROBECHILD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PROBECHILD)
QZ_ARRAY_INSTANCE(I, QZ_PROBECHILD)
