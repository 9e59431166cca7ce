// Probe types that several probe files use: an integer option with a valid
// list, and a small sub-model whose construction can be made to fail.
#pragma once

#include <stdexcept>

#include "frame/model.h"

QZ_DECLARE_INTEGER_OPTION(QZ_POINTS_PROBE)

// A small sub-model; the n-th construction from now throws when armed.
struct QZ_EXPORT QZ_PROBECHILD : QZ_GENERICMODEL {
  static int& Countdown() {
    static int countdown = 0;
    return countdown;
  }
  static void Armed() {
    int& c = Countdown();
    if (c > 0 && --c == 0) throw std::runtime_error("probe child refuses to be built");
  }

  // A real parameter that asks the countdown first: an armed construction
  // fails midway, with X already built.
  struct ArmedParameter : QZ_REALPARAMETER {
    explicit ArmedParameter(bool construct) : QZ_REALPARAMETER((Armed(), construct)) {}
  };

#include "tests/frame/probe_child.members"
  QZ_GENERATED(QZ_PROBECHILD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PROBECHILD)
QZ_ARRAY_INSTANCE(I, QZ_PROBECHILD)
