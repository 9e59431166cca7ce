// PSV_SUBCOOLED: the Leung-Grolmes method for a subcooled liquid that
// flashes through a relief valve. From the inlet state it forms the liquid
// heat capacity and specific volumes, the omega parameter, the saturation
// pressure and its ratio to the inlet pressure; a strongly subcooled inlet
// (saturation ratio below (2 omega - 1)/(2 omega)) chokes at the
// saturation pressure, a slightly subcooled one at the two-phase critical
// ratio. FLUX is the sub-critical flux while the critical ratio lies below
// the exit ratio, else the critical one, with CRITICAL_FLOW 1. The
// relief-valve block ties the inlet state and the exit ratio and takes FLUX
// and CRITICAL_FLOW back.
//
// Pressures in bar (BAR_TO_N_M2 to N/m2), enthalpies in GJ/kmol, fluxes in
// kg/m2/s.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PSV_SUBCOOLED : QZ_GENERICMODEL {
#include "relief/psv_subcooled.members"
  QZ_GENERATED(QZ_PSV_SUBCOOLED, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PSV_SUBCOOLED)
QZ_ARRAY_INSTANCE(I, QZ_PSV_SUBCOOLED)
