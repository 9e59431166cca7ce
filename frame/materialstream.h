// MATERIALSTREAMKDX: a material connection between two blocks. Its outlet
// repeats its inlet; its own variables give the totals of the material
// (molar and mass flow, temperature, pressure, molar weight, densities, mole
// and mass fractions), and the flow is given either as a total mole flow FR
// or as a total mass flow FMR. Component molar weights come from a
// procedure. With neither port connected it has no equations.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_MATERIALSTREAMKDX : QZ_GENERICSTREAM {
#include "frame/materialstream.members"

  // The sums of the equations, over current values.
  double Sigma000000002DE380B0();
  double Sigma000000002DE38F70();
  double Sigma000000002DE39430(QZ_StringSetIter&);
  double Sigma000000002DE39770(QZ_StringSetIter&);

  QZ_GENERATED(QZ_MATERIALSTREAMKDX, QZ_GENERICSTREAM)
};
QZ_REFERENCES_INSTANCE(QZ_MATERIALSTREAMKDX)
