// What the lumped pipes with a polymer option share: the sums over the
// segments of a model's SEGMENTS, from current values.
#pragma once

#include "frame/model.h"
#include "stdlib/propprocedures.h"

namespace qz::pipe {

// The sum over the model's SEGMENTS of flows(s), each times the segment's
// parachor PS(s) when weighted; 0.0 without segments.
template <class Model, class Flows>
double SegmentSum(Model& m, Flows& flows, bool weighted) {
  if (weighted) return qz::Evaluate([&] { return SIGMA(s, m.SEGMENTS, m.PS(s) * flows(s)); });
  return qz::Evaluate([&] { return SIGMA(s, m.SEGMENTS, flows(s)); });
}

// The plug-flow transport delay of a lumped pipe, pushed in the statement
// that runs it: the solution mode; the absolute volumetric flow, never below
// EPS; the volume that has flowed, and that volume one residence time TAU
// ago; the flow at the start; TAU itself, over which the volume V has flowed
// (the time before the start counted at the start's flow, and V / EPS
// without a start flow); the inlet composition and enthalpy one residence
// time earlier. The procedure is equation `name` (call `id`), the others
// follow it; the conditions are labelled `label` on.
template <class M>
void PlugFlowDelay(qz::frame::Walker& w, M& m, int name, int label, int id) {
  auto lag = [&] { return m.TAU * (3600 / m.TIMESCALER); };
  auto hours = [&] { return TIME() * (0.0002777777777777778 * m.TIMESCALER); };
  const int k = name + 1;
  w.call(procedure<QZProc_PSOLMODE>(name, id), m.SOLMODE);
  w.cond(
      label, abs(m.FVOL) > m.EPS, [&] { w.eq(k, m.FVOL_ABS - abs(m.FVOL)); },
      [&] { w.eq(k + 1, m.FVOL_ABS - m.EPS); });
  w.cond(
      label + 1, abs(-1.0 + m.SOLMODE) < 1.0e-5, [&] { w.eq(k + 2, der(m.VCUM) + m.VCUM); },
      [&] { w.eq(k + 3, der(m.VCUM) * (3600 / m.TIMESCALER) - m.FVOL_ABS); });
  w.eq(k + 4, m.VCUM_OLD - delay(m.VCUM, lag()));
  w.cond(
      label + 2, hours() < m.EPS, [&] { w.eq(k + 5, m.FVOL0 - m.FVOL_ABS); },
      [&] { w.eq(k + 6, m.FVOL0 - delay(m.FVOL_ABS, TIME())); });
  w.cond(
      label + 3, hours() > m.TAU, [&] { w.eq(k + 7, m.V + (m.VCUM_OLD - m.VCUM)); },
      [&] {
        w.cond(
            label + 4, m.FVOL0 > m.EPS,
            [&] { w.eq(k + 8, m.V - (m.VCUM - m.VCUM_OLD + m.FVOL0 * (m.TAU - hours()))); },
            [&] { w.eq(k + 9, m.TAU - m.V / m.EPS); });
      });
  for (auto& c : each(m.ComponentList())) w.eq(k + 10, m.ZDELAY(c) - delay(m.Z_IN(c), lag()));
  w.eq(k + 11, m.HDELAY - delay(m.H_IN, lag()));
}

// The absolute velocities and Reynolds numbers of a lumped pipe: equal to
// the signed ones for forward flow, their negatives for reverse flow;
// equations k to k + 3.
template <class M>
void Magnitudes(qz::frame::Walker& w, M& m, int k, bool forward) {
  auto size = [&](int n, auto& x, auto& magnitude) {
    if (forward)
      w.eq(n, x - magnitude);
    else
      w.eq(n, x + magnitude);
  };
  size(k, m.VEL, m.VEL_ABS);
  size(k + 1, m.VEL_IN, m.VEL_IN_ABS);
  size(k + 2, m.REYNO, m.REYNO_ABS);
  size(k + 3, m.REYNO_IN, m.REYNO_IN_ABS);
}

}  // namespace qz::pipe
