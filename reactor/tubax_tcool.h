// TUBAX_TCOOL: the duty of each of the NPTS cells of a plug-flow reactor's
// tube bundle against one fixed coolant temperature: the cell's heat
// transfer area in all tubes times the difference between its mean process
// temperature and T_COOL.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_TUBAX_TCOOL : QZ_GENERICMODEL {
#include "reactor/tubax_tcool.members"

  QZ_GENERATED(QZ_TUBAX_TCOOL, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TUBAX_TCOOL)
