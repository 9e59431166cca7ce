// POLPLUGPDE: the polymer kinetics plug-in of a distributed reactor. It
// chooses and returns the rates as the lumped plug-in POLPLUG does
// (polymer/plugin.h), with three differences: it has no liquid volume, so
// its molar polymer rates stand on the basis of the mass-basis rates
// (RATEPOL MWS = RI); it has no link to the segments' molecular weights; and
// its free-radical element FR(1) is the numbered-correlation kind
// (QZ_FREERADICAL2 over the structure OPENFR, a QZ_FRGLOBAL2). Its procedure
// calls carry identifiers of their own.
#pragma once

#include "frame/model.h"
#include "polymer/freeradical2.h"
#include "polymer/frglobal2.h"
#include "polymer/zieglernatta4.h"
#include "polymer/znglobal.h"
#include "stdlib/polprocedures.h"

struct QZ_EXPORT QZ_POLPLUGPDE : QZ_GENERICMODEL {
#include "polymer/polplugpde.members"

  QZ_GENERATED(QZ_POLPLUGPDE, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_POLPLUGPDE)
