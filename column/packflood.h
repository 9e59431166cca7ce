// PACK_FLOOD: the flooding factor of one packed stage, the vapour mass flux
// over its value at the flood point. Two correlations give the flood point,
// chosen by FLOOD_CALC_METH:
// - "Eckert": the flooding line of Eckert's generalized pressure-drop chart,
//   a fifth-degree polynomial in the logarithm of the flow parameter, with
//   the water-to-liquid density ratio; the water density is 1000 kg/m3, or
//   the host's liquid density of pure water at the stage's T and P when
//   CALC_RHOM_H2O is "Yes";
// - "Kister-Gill": the pressure drop at flood from the packing factor, turned
//   into the vapour flow at flood by the orifice relation ("FX") or Leva's
//   dry-bed relation ("Leva"), as PRESSFLOW says.
// Any other method gives the flood point no equation. A column stage holds
// the model as an array element and ties its conditions, geometry and
// foaming factor to its own values; alone it has no equation for them.
#pragma once

#include "frame/model.h"

// The pressure drop/flow relation of the Kister-Gill correlation.
QZ_DECLARE_STRING_TYPE(QZ_PRESSFLOWPARAM_PACK_FLOOD)

struct QZ_EXPORT QZ_PACK_FLOOD : QZ_GENERICMODEL {
#include "column/packflood.members"

  bool Eckert() { return Is(v(FLOOD_CALC_METH), "Eckert"); }
  bool KisterGill() { return Is(v(FLOOD_CALC_METH), "Kister-Gill"); }
  bool RigorousWater() { return Is(v(CALC_RHOM_H2O), "Yes"); }

  QZ_GENERATED(QZ_PACK_FLOOD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PACK_FLOOD)
QZ_ARRAY_INSTANCE(I, QZ_PACK_FLOOD)
