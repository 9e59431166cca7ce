// TEEMIXER: the pipe-network tee in which a feed on the straight line (IN_F)
// and a feed on the leg (IN_LEG) join into one product (OUT_P). It mixes
// material and energy with or without reverse flow, ties the mixture and
// the leg stream to the property sub-models of the valid phases, gives the
// phase densities and molar weights, the outlet flows, the pressures and a
// velocity-head pressure drop on the leg, and carries polymer and
// Ziegler-Natta catalyst attributes, with a sampled molecular-weight
// distribution, from the feeds to the product.
//
// Units: flows kmol/hr, pressures bar, velocity m/s, lengths m; UCF1 turns
// per hour into per second, UCF8 Pa into bar.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_TEEMIXER : QZ_GENERICMODEL {
#include "junction/teemixer.members"

  // The list constructs of the equations, over current values.
  double Sigma000000002FD79780();
  double Sigma000000002FED2AE0();
  double Sigma000000002FED8EA0();
  double Sigma000000002FED8F20();
  double Sigma000000002FED8FE0(QZ_StringSetIter& segment);
  // 1 when VALIDPHASES is `phases` (without regard to case), else 0: the
  // size of a property sub-model's set and the range of its statements.
  int PhaseOn(const char* phases);
  // The number of distribution points: NPTSMWD when the distribution is on
  // and a feed carries polymer, else 0.
  int DistributionPoints();
  // Whether both switches of reverse flow are on: GLOBALRFLOW, then PDRIVEN.
  bool ReverseFlow();
  // The distinct points of the molecular-weight distribution held in RARRAY.
  QZ_SetValue& UnionFn000000002C755970();

  QZ_GENERATED(QZ_TEEMIXER, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TEEMIXER)
