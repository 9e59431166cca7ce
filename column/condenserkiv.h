// CONDENSERKIV: the condenser of a refinery column. Its options of its own:
// the flow basis of the power-law coefficient, the heat-transfer option, the
// method for the overall coefficient and the side the process flows on.
#pragma once

#include "frame/model.h"
#include "stdlib/stdtypes.h"

QZ_DECLARE_STRING_TYPE(QZ_FLOWTYPE_CONDENSERKIV)
QZ_DECLARE_STRING_TYPE(QZ_HEATOPTTYPE2_CONDENSERKIV)
QZ_DECLARE_STRING_TYPE(QZ_HTCTYPE_CONDENSERKIV)
QZ_DECLARE_STRING_TYPE(QZ_HXTYPE_CONDENSERKIV)
