// PIPE_CDP: a lumped pipe between the inlet port IN_F and the outlet port
// OUT_P. Property sub-models chosen by the valid phases (a vapour or a
// liquid one, a two- or a three-phase flash, at each end) give the phase
// properties; the pipe forms the mixture densities and molar weights, the
// pipe's volume, the residence time of the fluid, the velocities, the
// viscosities, surface tension, Reynolds numbers and friction factors at
// both ends, and its heat duty by its thermal option. Two pressure-gradient
// calculators, PCALC(1) at the inlet end and PCALC(2) at the outlet end,
// both over the equivalent length L_EQV, give the pressure drops; the pipe's
// drop is their mean.
//
// Units: pressures bar, lengths m, molar densities kmol/m3, flows kmol/hr
// and m3/hr, enthalpies GJ/kmol, duties GJ/hr; MTIME and TAU in hours,
// converted to model time by 3600 / TIMESCALER.
#pragma once

#include "frame/model.h"
#include "pipe/pipeprescalc.h"

struct QZ_EXPORT QZ_PIPE_CDP : QZ_GENERICMODEL {
#include "pipe/pipe_cdp.members"
  QZ_GENERATED(QZ_PIPE_CDP, QZ_GENERICMODEL)
  // The instances of a statement, or the elements of a property sub-model
  // array, of the valid phases `phases`: {1} when they hold, else none.
  QZ_IntSetValue Instances(const char* phases);
  bool Phases(const char* phases);
};
QZ_REFERENCES_INSTANCE(QZ_PIPE_CDP)
