// TUBAX_TCOOL1: the coolant-temperature side of a plug-flow reactor's tube
// bundle. At each profile point 0..NPTS of the process stream it gives the
// heat flux Q_FLUX from the process stream to the coolant: against one
// specified coolant temperature ("TCool-Spec") or one per point
// ("TCool-Prof"), or from the user heat-flux routine with its user
// variables. A dummy coolant stream, fixed by the assignments, feeds the
// routine.
#pragma once

#include "frame/model.h"
#include "procedures/kinprocs.h"

struct QZ_EXPORT QZ_TUBAX_TCOOL1 : QZ_GENERICMODEL {
#include "reactor/tubax_tcool1.members"

  QZ_GENERATED(QZ_TUBAX_TCOOL1, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TUBAX_TCOOL1)
