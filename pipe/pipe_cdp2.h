// PIPE_CDP2: the lumped pipe that an enclosing pipe model holds, with a
// plug-flow transport delay and flow in either direction. It has no ports:
// its inlet and outlet are plain members (IN_F_..., OUT_P_...), the members
// ending in REV the state that leaves an end when the flow runs backwards.
// Its geometry, heat-transfer data and options are links to the enclosing
// model's properties of the same names. Property sub-models chosen by the
// valid phases give the phase properties at each end; two pressure-gradient
// calculators, PCALC(1) at the inlet end and PCALC(2) at the outlet end,
// give the pressure drops; with PFREFFECT "Yes" the outlet composition,
// enthalpy and polymer attributes are the inlet's one residence time TAU
// earlier.
//
// The member list is pipe/pipe_cdp2/pipe_cdp2.members, the assignments
// pipe/pipe_cdp2/assignments.inc, the equations pipe/pipe_cdp2/equations*.inc.
//
// Units: pressures bar, lengths m, molar densities kmol/m3, flows kmol/hr
// and m3/hr, enthalpies GJ/kmol, duties GJ/hr; TAU in hours, converted to
// model time by 3600 / TIMESCALER.
#pragma once

#include "frame/model.h"
#include "pipe/pipeprescalc.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_PIPE_CDP2 : QZ_GENERICMODEL {
#include "pipe/pipe_cdp2/pipe_cdp2.members"
  QZ_GENERATED(QZ_PIPE_CDP2, QZ_GENERICMODEL)

  // The valid phases are `phases`, without regard to case.
  bool Phases(const char* phases);
  // The elements of a property sub-model array of the valid phases
  // `phases`: {1} when they hold, else none.
  QZ_IntSetValue Instances(const char* phases);
  // The flowsheet supports reverse flow and the pipe is pressure driven
  // (PDRIVEN read only when the flowsheet supports reverse flow).
  bool ReverseFlow();

  // Numeric helpers: the sums over SEGMENTS of the segment flows at an end,
  // plain or weighted by the parachors PS, from current values. The two of a
  // pair compute the same sum; the iterator is not read.
  double Sigma000000002D935750(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, false); }
  double Sigma000000002D935990(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, true); }
  double Sigma000000002D936450(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, false); }
  double Sigma000000002D937050(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, true); }
  double Sigma000000002D9382D0(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, false); }
  double Sigma000000002D939010(QZ_StringSetIter&) { return SegmentSum(SFLOWC_IN, true); }
  double Sigma000000002D939690(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, false); }
  double Sigma000000002D939890(QZ_StringSetIter&) { return SegmentSum(SFLOWC_OUT, true); }

 private:
  double SegmentSum(QZ_ARRAY_S<QZ_SEG_MASS, QZ_SEG_MASS>& flows, bool weighted);
};
QZ_REFERENCES_INSTANCE(QZ_PIPE_CDP2)
