// PSV_SIMPLE: the mass flux of an incompressible fluid through a relief
// device, from a pressure drop that an outside procedure first holds within
// [DPMIN, DPMAX]. No ports; a relief valve holds it as an array element and
// links its properties.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PSV_SIMPLE : QZ_GENERICMODEL {
#include "frame/psv_simple.members"
  QZ_GENERATED(QZ_PSV_SIMPLE, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PSV_SIMPLE)

QZ_ARRAY_INSTANCE(I, QZ_PSV_SIMPLE)
