// INLETMIXERFWD: the forward-flow inlet mixer. It mixes the feed connections
// of its input multiport into one mean inlet state (total flow, mean
// composition and enthalpy, inlet pressure) and fixes, for every feed, the
// reverse-direction values its connection port carries. The reactor vessels
// and the compressor cooler derive from it: its members, ordinals and groups
// come first in theirs.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_INLETMIXERFWD : QZ_GENERICMODEL {
#include "frame/inletmixerfwd.members"

  // The list constructs of the equations, over current values.
  double Sigma0000000023C66190();
  double Sigma0000000023C661D0(QZ_StringSetIter& i);
  double Sigma0000000023C66850();
  double Sigma0000000023C66950(QZ_StringSetIter& i);
  double Sigma0000000023C67490();
  double Min0000000023CEDA50(int k, double x);

  QZ_GENERATED(QZ_INLETMIXERFWD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_INLETMIXERFWD)
