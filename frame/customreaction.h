// CUSTOMREACTION: a stand-alone reaction block over numbered reactions. It
// forms one concentration per component on the basis CBASIS chooses, holds
// one rate per reaction, a stoichiometric coefficient per component and
// reaction and a heat per reaction, and from them the net rate of every
// component and the duty. Its own equations set every reaction rate to zero;
// its assignments fix every coefficient and heat at zero.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_CUSTOMREACTION : QZ_GENERICMODEL {
#include "frame/customreaction.members"

  // The sums of the equations, over current values.
  double Sigma0000000023D02990(QZ_StringSetIter& i);
  double Sigma0000000023D030D0();

  QZ_GENERATED(QZ_CUSTOMREACTION, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_CUSTOMREACTION)
