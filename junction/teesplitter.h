// TEESPLITTER: the pipe-network tee that divides one feed (IN_F) between a
// straight-line product (OUT_P) and a leg product (OUT_LEG) by split
// fractions. With reverse flow the tee node mixes whatever enters it by any
// port; pressure driven, the split fractions follow the product flows, flow
// driven the product flows follow the split fractions. The leg has a
// velocity-head pressure drop; property sub-models of the valid phases give
// the straight line's and the leg's properties; polymer and catalyst
// attributes, with a sampled molecular-weight distribution, pass from the
// feed to both products.
//
// Units: flows kmol/hr, pressures bar, velocity m/s, lengths m; UCF1 turns
// per hour into per second, UCF8 Pa into bar.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_TEESPLITTER : QZ_GENERICMODEL {
#include "junction/teesplitter.members"

  // The two outlets, the index set of the flow, density and split arrays.
  static QZ_StrSetValue Outlets();
  // 1 when VALIDPHASES is `phases` (without regard to case), else 0.
  int PhaseOn(const char* phases);
  // The number of distribution points: NPTSMWD when the distribution is on
  // and the feed carries polymer, else 0.
  int DistributionPoints();
  // Whether both switches of reverse flow are on: GLOBALRFLOW, then PDRIVEN.
  bool ReverseFlow();

  // The list constructs of the equations, over current values.
  double Sigma000000002FEBD260();
  double Sigma000000002FEBD760();
  double Sigma000000002FEBD920();
  double Sigma000000002FEC2760();
  double Sigma000000002FEC2960();
  double Sigma000000002FEC2AE0();
  double Sigma000000002FEC2C60();
  double Sigma000000002FEC6A20();
  double Sigma000000002FEC6F20(QZ_StringSetIter& segment);
  double Sigma000000002FEC7FA0();
  // The distinct points of the molecular-weight distribution held in RARRAY.
  QZ_SetValue& UnionFn000000002C8147B0();

  QZ_GENERATED(QZ_TEESPLITTER, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TEESPLITTER)
