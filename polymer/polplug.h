// POLPLUG: the polymer kinetics plug-in of a lumped reactor. By the options
// of the model that holds it (POLKINETICS, POLMETHOD) it takes the
// polymerisation rates from one embedded Ziegler-Natta kinetics element
// ZN(1) (over the structure OPENZN), one embedded free-radical kinetics
// element FR(1) (over OPENFR) or one outside procedure, and returns them in
// one fixed set of its own arrays: the mass-basis component rates RI, the
// molar polymer rates RATEPOL (RATEPOL MWS = RI VL) and the rates of the
// polymer's scalar, segment, site and catalyst attributes.
//
// It links to the holder's sets (attributes, catalysts, segments, sites,
// polymers, reactions), molecular weights and options; the element's links
// reach the plug-in's arrays of the same names (polymer/plugin.h).
#pragma once

#include "frame/model.h"
#include "polymer/freeradical.h"
#include "polymer/frglobal.h"
#include "polymer/zieglernatta4.h"
#include "polymer/znglobal.h"
#include "stdlib/polprocedures.h"

struct QZ_EXPORT QZ_POLPLUG : QZ_GENERICMODEL {
#include "polymer/polplug.members"

  QZ_GENERATED(QZ_POLPLUG, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_POLPLUG)
