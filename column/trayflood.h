// TRAY_FLOOD: the flooding factor of one simple sieve tray, the capacity
// parameter of the vapour over its value at flooding. From the tray spacing,
// hole and active areas, the vapour entering and the liquid leaving the tray
// it forms mass flows and densities, then the capacity parameter at flooding
// by one of two correlations: "Fair" (Fair's flooding curve fitted, with
// hole-area, surface-tension and foaming corrections) or any other method
// (Kister and Haas' spray-regime correlation, in US customary units through
// the conversion members). A column stage holds it as an array element and
// ties its inputs to its own values; alone it has no equation for them.
//
// Units: lengths m, areas m2, molar flows kmol/hr, mass flows kg/hr, volume
// flows m3/hr, densities kmol/m3 and kg/m3, surface tension N/m, capacity
// parameters m/s; UCF1 turns per hour into per second.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_TRAY_FLOOD : QZ_GENERICMODEL {
#include "column/trayflood.members"
  QZ_GENERATED(QZ_TRAY_FLOOD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TRAY_FLOOD)
QZ_ARRAY_INSTANCE(I, QZ_TRAY_FLOOD)
