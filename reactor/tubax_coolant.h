// TUBAX_COOLANT: the coolant stream of a plug-flow reactor of NTUBE tubes,
// as NPTS cells of length DX along the reactor length L. The coolant enters
// through IN_C at node 0 and leaves through OUT_C at node NPTS; per node it
// carries its temperature, pressure and enthalpy, per cell the duty it
// receives from the reactor (at the reactor temperatures T_CELL), the
// driving force, its enthalpy rise and its pressure drop. CTYPE makes it
// flow with or against the reactor fluid, TEMPDIFFMODEL takes the point or
// log-mean driving force, and CVALIDPHASES picks the property sub-models of
// its nodes.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"

// The cooling: "Adiabatic" (the default), "Co-Cool", "Counter-Cool",
// "TCool-Spec".
QZ_DECLARE_STRING_TYPE(QZ_COOLTYPEOPT_TUBAX_COOLANT)
// The driving force: "LMTD" or "Point" (the default).
QZ_DECLARE_STRING_TYPE(QZ_TEMPDIFFMODELTYPE_TUBAX_COOLANT)

struct QZ_EXPORT QZ_TUBAX_COOLANT : QZ_GENERICMODEL {
#include "reactor/tubax_coolant.members"

  // The nodes 0..NPTS of the property sub-models of these phases while the
  // coolant has them, else the empty range 0..-NPTS.
  QZ_IntSetValue Nodes(const char* phases);

  QZ_GENERATED(QZ_TUBAX_COOLANT, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TUBAX_COOLANT)
