// REFLUXDRUM: the reflux drum of a refinery column. Condensed liquid enters
// through IN_LIQ and leaves as reflux (OUT_REFLUX), liquid distillate
// (OUT_LD, not at total reflux) and, with a free-water phase, water draw
// (OUT_WD); each outlet also carries an overflow rate of the drum. The drum
// holds component holdups MC and an internal energy E with their time
// derivatives, loses heat to the environment at QENV and may take heat from
// heat streams (IN_HS in, OUT_HS out). Its liquid properties come from one
// liquid sub-model (PLIQ, "Vapor-Liquid") or one liquid-liquid sub-model
// (PLW, "Vapor-Liquid-FreeWater"), each an element of an array over an
// internal index set of one element or none.
#pragma once

#include "frame/model.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_REFLUXDRUM : QZ_GENERICMODEL {
#include "column/refluxdrum.members"

  // Whether each property sub-model exists (1) or not (0), from the
  // current valid phases.
  int Liquid();
  int FreeWater();
  // Whether heat streams come in while none leaves.
  bool HeatInOnly();

  // Numeric helper: the total of the component holdups.
  double Sigma0000000024BA8EB0();

  QZ_GENERATED(QZ_REFLUXDRUM, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_REFLUXDRUM)
