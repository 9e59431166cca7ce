// TUBAX_USERREACTION: the reaction rates of one axial element of a
// plug-flow reactor from a user rate routine. The element's state and data
// (temperature, pressure, flow and compositions, volumes and phase
// fractions, tube geometry and count, coolant temperature, coefficients,
// the user's values and work-space sizes) go to one routine, chosen by
// DOFLASH and the valid phases, which gives each component's rate per unit
// reactor length RATE_L; RATE is that per unit volume of the tubes.
#pragma once

#include "frame/model.h"
#include "procedures/kinprocs.h"

// The reactor phase type handed to the routine, 1 to 3.
QZ_DECLARE_INTEGER_VALID_OPTION(QZ_RPHASETYP_TUBAX_USERREACTION)

struct QZ_EXPORT QZ_TUBAX_USERREACTION : QZ_GENERICMODEL {
#include "reactor/tubax_userreaction.members"

  QZ_GENERATED(QZ_TUBAX_USERREACTION, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TUBAX_USERREACTION)
