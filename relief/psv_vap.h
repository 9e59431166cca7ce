// PSV_VAP: isentropic flow of an ideal gas through a relief valve's nozzle.
// The heat capacities of the inlet vapour give the isentropic exponent K
// (at least 1.00001), the critical pressure ratio (2/(K+1))^(K/(K-1)) and
// the critical pressure; the flow is critical while the exit pressure ratio
// lies at or below the critical ratio, and the flow function at the
// working ratio gives the mass flux. The relief-valve block ties the inlet
// state, the area ratio and the exit ratio and takes FLUX and
// CRITICAL_FLOW back.
//
// Pressures in bar, densities in kmol/m3, fluxes in kg/m2/s (UCF8 turns the
// flux's square into bar).
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PSV_VAP : QZ_GENERICMODEL {
#include "relief/psv_vap.members"
  QZ_GENERATED(QZ_PSV_VAP, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PSV_VAP)
QZ_ARRAY_INSTANCE(I, QZ_PSV_VAP)
