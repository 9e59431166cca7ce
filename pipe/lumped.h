// What the lumped pipes with a polymer option share: the sums over the
// segments of a model's SEGMENTS, from current values.
#pragma once

#include "frame/model.h"

namespace qz::pipe {

// The sum over the model's SEGMENTS of flows(s), each times the segment's
// parachor PS(s) when weighted; 0.0 without segments.
template <class Model, class Flows>
double SegmentSum(Model& m, Flows& flows, bool weighted) {
  if (weighted) return qz::Evaluate([&] { return SIGMA(s, m.SEGMENTS, m.PS(s) * flows(s)); });
  return qz::Evaluate([&] { return SIGMA(s, m.SEGMENTS, flows(s)); });
}

}  // namespace qz::pipe
