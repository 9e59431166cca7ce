// PIPE_INT2: the discretised two-phase pipe segment that an enclosing pipe
// model holds. It cuts the pipe into NPTS elements, with points 0 (inlet) to
// NPTS (outlet) in the set NRANGE and the interior points 1 to NPTS - 1 in
// NPOINTS, and states the balances of components, energy and momentum in a
// homogeneous or a separated two-phase form, dynamic or steady, with an
// optional reverse flow and a staged start-up. The segment has no ports and
// no geometry of its own: its inlet and outlet are plain members (IN_F_...,
// OUT_P_...), and its length, diameters, heat-transfer data and options are
// links to the enclosing model's properties of the same names. One property
// sub-model per point, of the kind the valid phases select.
//
// The member list is pipe/pipe_int2/pipe_int2.members, the assignments
// pipe/pipe_int2/assignments.inc, the equations pipe/pipe_int2/equations*.inc.
//
// Units: pressures bar, lengths m, flows kmol/hr, holdups kmol, enthalpies
// GJ/kmol, duties GJ/hr.
#pragma once

#include "frame/model.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_PIPE_INT2 : QZ_GENERICMODEL {
#include "pipe/pipe_int2/pipe_int2.members"
  QZ_GENERATED(QZ_PIPE_INT2, QZ_GENERICMODEL)

  // The points 0..NPTS when the valid phases are `phases` (without regard
  // to case), else 0..-NPTS: the set of one property sub-model array.
  QZ_IntSetValue PhaseRange(const char* phases);
  // The mixture quantities carry the balances: MOMCALC is "Homogeneous", or
  // the valid phases hold one bulk phase.
  bool Homogeneous();
  // The flowsheet supports reverse flow and the segment is pressure driven.
  bool ReverseFlow();
  // INITIALIZE is "No" or "Stage3": the full balances hold.
  bool Initialised();
};
QZ_REFERENCES_INSTANCE(QZ_PIPE_INT2)
