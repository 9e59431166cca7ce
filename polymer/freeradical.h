// FREERADICAL: the free-radical kinetics block that a polymer kinetics
// plug-in holds as its element FR(1). It embeds the mechanism FRM (a
// QZ_FRMECH), owns the mechanism's working variables (the polymer mass
// fraction XP, the liquid mole fractions X and molar density RHOL, the
// ratios TAU and BETA and the component rates RATES), and computes the
// absolute temperature TK and the gel-effect factor GF of every gel group of
// its structure FR (a QZ_FRGLOBAL): 1 for a group whose gel effect is off or
// hidden, else by the group's correlation (none for "User Correlation").
//
// Its links reach the plug-in's temperature T (C), pressure, molecular
// weights, attribute sets, polymer attributes and rate arrays; the
// mechanism's links reach this block's members of the same names, so the
// mechanism's rate equations act on the plug-in's own arrays. It hands its
// structure's name on to the mechanism.
#pragma once

#include "frame/model.h"
#include "polymer/frmech.h"

struct QZ_EXPORT QZ_FREERADICAL : QZ_GENERICMODEL {
#include "polymer/freeradical.members"

  QZ_FrSet FR_ALLGELSET{&FR, &QZ_FRGLOBAL::ALLGELSET};

  QZ_GENERATED(QZ_FREERADICAL, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_FREERADICAL)
QZ_ARRAY_INSTANCE(I, QZ_FREERADICAL)
