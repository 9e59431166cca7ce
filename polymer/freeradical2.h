// FREERADICAL2: the free-radical kinetics block over the structure with
// numbered gel-effect correlations. It holds the mechanism FRMECH2 as FRM,
// whose links lead into it, and hands it its structure FR. Of its own it
// states the absolute temperature TK and the gel-effect factor GF(n) of each
// correlation number n of the structure: 1 for n = 0 (no gel effect) and
// while the structure's GELEFFECTS is "No", else by the correlation the
// structure names for n ("Correlation 1" or "Correlation 2"; a "User
// Correlation" gets no equation here).
//
// Its links reach the enclosing block's temperature T, pressure P, molecular
// weights, attribute sets, polymer attributes and rate arrays.
#pragma once

#include "frame/model.h"
#include "polymer/frglobal2.h"
#include "polymer/frmech2.h"

struct QZ_EXPORT QZ_FREERADICAL2 : QZ_GENERICMODEL {
#include "polymer/freeradical2.members"

  // {0} and the structure's correlation numbers.
  QZ_SetValue GelNumbers();

  QZ_GENERATED(QZ_FREERADICAL2, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_FREERADICAL2)
QZ_ARRAY_INSTANCE(I, QZ_FREERADICAL2)
