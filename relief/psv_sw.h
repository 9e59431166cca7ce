// PSV_SW: the Schmidt-Westphal omega method with subcooling for a relief
// valve. From the inlet state it forms the liquid and vapour specific
// volumes, the vapour mass fraction, the inlet vapour pressure and the
// degree of subcooling ETA_S, the heat of evaporation and the
// compressibility factor OMIGA; three critical pressure ratios and flow
// functions (liquid, two-phase, vapour) follow, and ETA_S chooses the
// regime: liquid below ETA_SMIN, vapour above 1.001, two-phase between.
// The flow is critical while the exit pressure ratio lies at or below the
// critical ratio; FLUX follows from the flow function at the working
// ratio. The relief-valve block ties the inlet state and the exit ratio
// and takes FLUX and CRITICAL_FLOW back.
//
// Pressures in bar (UCF3 to Pa), specific volumes in m3/kg, enthalpies in
// GJ/kmol, the heat of evaporation in MJ/kg, fluxes in kg/m2/s.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PSV_SW : QZ_GENERICMODEL {
#include "relief/psv_sw.members"
  QZ_GENERATED(QZ_PSV_SW, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PSV_SW)
QZ_ARRAY_INSTANCE(I, QZ_PSV_SW)
