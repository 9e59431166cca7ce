// PIPE_CDP3: the lumped pipe that an enclosing packed-bed pipe model holds.
// It has no ports of its own: its inlet and outlet are the enclosing model's
// ports IN_F and OUT_P, reached like its geometry, packed-bed data and
// options through links to the enclosing model's properties of the same
// names. Property sub-models chosen by the valid phases, and for one liquid
// or vapour and liquid by whether the flash uses true components, give the
// phase properties at each end; two pressure-gradient calculators, PCALC(1)
// at the inlet end and PCALC(2) at the outlet end, take the packed bed's
// voidage, sphericity and particle diameter.
//
// The member list is pipe/pipe_cdp3/pipe_cdp3.members, the assignments
// pipe/pipe_cdp3/assignments.inc, the equations pipe/pipe_cdp3/equations*.inc.
//
// Units: pressures bar, lengths m, molar densities kmol/m3, flows kmol/hr
// and m3/hr, enthalpies GJ/kmol, duties GJ/hr; TAU in hours.
#pragma once

#include "frame/model.h"
#include "pipe/pipeprescalc.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_PIPE_CDP3 : QZ_GENERICMODEL {
#include "pipe/pipe_cdp3/pipe_cdp3.members"
  QZ_GENERATED(QZ_PIPE_CDP3, QZ_GENERICMODEL)

  // The valid phases are `phases`, without regard to case.
  bool Phases(const char* phases);
  // The elements of a property sub-model array of the valid phases
  // `phases` (and, when given, of the true-component option `truecomps`):
  // {1} when they hold, else none.
  QZ_IntSetValue Instances(const char* phases, const char* truecomps = nullptr);
  // The flowsheet supports reverse flow and the pipe is pressure driven
  // (PDRIVEN read only when the flowsheet supports reverse flow).
  bool ReverseFlow();

  // Numeric helpers: sums from current values. Four of them come twice; the
  // iterator is not read.
  double Sigma000000002D9AE3B0(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, false); }
  double Sigma000000002D9AEA70(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, true); }
  double Sigma000000002D9AFE70(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, false); }
  double Sigma000000002D9BC230();
  double Sigma000000002D9CC5B0(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, true); }
  double Sigma000000002D9CC930(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, false); }
  double Sigma000000002D9CD170(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, true); }
  double Sigma000000002D9CE0F0(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, false); }
  double Sigma000000002D9CE7F0(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, true); }

 private:
  double SegmentSum(QZ_ARRAY_S<QZ_SEG_MASS, QZ_SEG_MASS>& flows, bool weighted);
};
QZ_REFERENCES_INSTANCE(QZ_PIPE_CDP3)
