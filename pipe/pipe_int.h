// PIPE_INT: a pipe between the inlet port IN_F and the outlet port OUT_P cut
// into NPTS elements. Its state lives at the nodes 0 to NPTS (set NRANGE,
// node 0 the inlet) and in the elements 1 to NPTS (set NPOINTS): holdups,
// heat holdups, flows, compositions and the phase split the valid phases
// select, with one property sub-model per element and one pressure-gradient
// calculator per node (PCALC_), which reaches the pipe's geometry and
// options by name.
//
// Units: pressures bar, lengths m, flows kmol/hr, holdups kmol, enthalpies
// GJ/kmol, duties GJ/hr.
#pragma once

#include "frame/model.h"
#include "pipe/pipeprescalc.h"

struct QZ_EXPORT QZ_PIPE_INT : QZ_GENERICMODEL {
#include "pipe/pipe_int.members"
  QZ_GENERATED(QZ_PIPE_INT, QZ_GENERICMODEL)
  // 1 when the valid phases are `phases` (without regard to case), else 0.
  int Matches(const char* phases);
  // Sums over the pipe's components of Z_ and MC_ of element 1 or i.
  double Sigma000000002DAEE460();
  double Sigma000000002DAEEB20(QZ_IntegerSetIter& i);
  double Sigma000000002DAEEDA0(QZ_IntegerSetIter& i);
  double Sigma000000002DAEF060();
};
QZ_REFERENCES_INSTANCE(QZ_PIPE_INT)
