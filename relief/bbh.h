// BBH: the liquid holdup of gas-liquid flow in a pipe of any inclination by
// the Beggs-Brill correlation. From the no-slip liquid fraction, the
// diameter, the mixture velocity, the liquid density and the surface
// tension (SI) it forms, in the correlation's field units (ft, s, lbm), the
// Froude number and the liquid velocity number, the four regime boundaries
// of the flow map, the holdup of each regime with its inclination
// correction (uphill or downhill by the sign of THETA), and blends them by
// smooth switches whose band widths NFR_BW and LAMDA_BW the enclosing model
// gives through links.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_BBH : QZ_GENERICMODEL {
#include "relief/bbh.members"
  QZ_GENERATED(QZ_BBH, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_BBH)
