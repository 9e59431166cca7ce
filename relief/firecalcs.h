// FIRECALCS: the fire case of a vessel. From the vessel's orientation,
// head, diameter, height, liquid level and elevation above the flame source
// it finds the liquid height that counts for the fire, the wetted wall area
// there (by the wetted-area routine) and the area exposed to fire; from
// that area, the fire standard (API-521, API-2000 or NFPA-30) and its
// credits it finds the credit factor and the fire heat load. The members of
// a discharge-area calculation are declared and given defaults; no
// equation uses them.
//
// Lengths in m, areas in m2, the heat load in GJ/hr.
#pragma once

#include "frame/model.h"

QZ_DECLARE_STRING_TYPE(QZ_FIRESTANDARDTYPE_FIRECALCS)
QZ_DECLARE_LOGICAL_TYPE(QZ_DISCHARGEAREACALCTYPE_FIRECALCS)

struct QZ_EXPORT QZ_FIRECALCS : QZ_GENERICMODEL {
#include "relief/firecalcs.members"
  QZ_GENERATED(QZ_FIRECALCS, QZ_GENERICMODEL)

 private:
  void WettedArea(qz::frame::Walker& w);
  void HeatLoad(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_FIRECALCS)
