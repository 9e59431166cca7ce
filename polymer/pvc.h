// PVC: the stirred vinyl chloride polymerisation vessel. Vapour, monomer,
// aqueous and polymer phases, fed through the multi-inlet IN_F and drained
// through the vapour outlet OUT_V and the slurry outlet OUT_L; cooled by a
// jacket (IN_J, OUT_J) and optional baffles; a vent, ZEQ side reactions and
// one free-radical kinetics element per reacting phase (FR_M the monomer
// phase, FR_P the polymer phase), whose links find the vessel's members by
// name. Vessel sizes, impellers and initiators come from built-in tables.
//
// The description is split by section: the member list (pvc.members), the
// assignments, tables and helpers (polymer/pvc/assignments*.inc,
// tables*.inc, helpers*.inc) and the equations by statement range
// (polymer/pvc/equations1.inc, equations2.inc).
#pragma once

#include "frame/model.h"
#include "frame/paramtypes.h"
#include "polymer/vcphase.h"

// The vessel's own parameter types: the jacket area, a duty that may be
// negative, and options whose valid values the assignments give.
QZ_DECLARE_REAL_TYPE(QZ_AREA_PARAM_PVC)
QZ_DECLARE_REAL_TYPE(QZ_DUTY_PARAM_PVC)
QZ_DECLARE_VALID_TYPE(QZ_VALIDSTRING_PVC)

struct QZ_EXPORT QZ_PVC : QZ_GENERICMODEL {
#include "polymer/pvc.members"

  // The values of the internal index sets: the initiators, inhibitors and
  // agents together; the distribution points (1..NPOINTS with the
  // distribution on, else none); the components but the polymers; one flash
  // outside the initialisation mode, else none.
  QZ_SetValue Additives();
  int Points();
  QZ_SetValue NonPolymers();
  int Flashes();

  QZ_GENERATED(QZ_PVC, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PVC)
