// PVC_FREERADICAL: the free-radical kinetics of one liquid phase of the vinyl
// chloride vessel (its arrays FR_M and FR_P). It holds the phase's reaction
// table (14 reactions, each switched "Yes", "No" or "Hide"; anything but "No"
// puts its code in RXNSET and in its own code set), the rate parameters of
// every reaction in use (pre-exponential factor, activation energy and
// volume, reference temperature, all fixed), the initiator data, the gel
// effect (groups, switches, correlations, parameters a1 to a10 and the factor
// GF of each group) and the free-volume model of the gel and glass effect.
// Its member FRM, the mechanism PVC_FRMECH, links to all of these by name and
// computes the phase's component rates, attribute rates, TAU and BETA.
//
// It links to the vessel's temperature (C), pressure, composition,
// densities, component roles, polymer segments and attribute sets.
#pragma once

#include "frame/model.h"
#include "polymer/vcmech.h"

struct QZ_EXPORT QZ_PVC_FREERADICAL : QZ_GENERICMODEL {
#include "polymer/vcphase.members"

  // The codes of the reactions in use, and the gel groups in use, the empty
  // name included.
  QZ_SetValue& UnionFn0000000027A6E830();
  QZ_SetValue& UnionFn0000000027A68AF0();

  QZ_GENERATED(QZ_PVC_FREERADICAL, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PVC_FREERADICAL)
QZ_ARRAY_INSTANCE(I, QZ_PVC_FREERADICAL)
