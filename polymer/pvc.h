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
#include "procedures/mathprocs.h"
#include "stdlib/polprocedures.h"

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
  // The components but the polymers and the initiators, and but the
  // polymers and every component role.
  QZ_SetValue NonInitiators();
  QZ_SetValue Inert();
  // Whether the two phase kinetics elements are made (from the round after
  // their sets are first sized).
  bool PhasesMade();

  // The name sets of the initiators, agents, inhibitors, monomers and
  // database initiators, and the set of the distribution points.
  QZ_SetValue& UnionFn000000002CAC0160();
  QZ_SetValue& UnionFn000000002CAC17E0();
  QZ_SetValue& UnionFn000000002CAC1BE0();
  QZ_SetValue& UnionFn000000002CAC2320();
  QZ_SetValue& UnionFn000000002CAD0B60();
  QZ_SetValue& UnionFn000000002CB25FF0();

  // Sums from current values: segment flows, the segments' mean weight,
  // segment attributes, the charge, the mass fractions, the feeds' enthalpy.
  double SegmentFlows();
  double SegmentWeight();
  double SegmentAttributes();
  double Charge();
  double MassFractions();
  double FeedFlows();
  double Sigma00000000300ADE10();
  double Sigma00000000300AE410(QZ_StringSetIter& iter);
  double Sigma00000000300AE9D0();
  double Sigma00000000300AEA90();
  double Sigma00000000300AF050();
  double Sigma00000000300B7950(QZ_StringSetIter& iter);
  double Sigma00000000300B7F10();
  double Sigma00000000300B98D0();
  double Sigma00000000300B9A50(QZ_StringSetIter& iter);
  double Sigma00000000300BA690();
  double Sigma00000000300BC890();
  double Sigma00000000300BD0D0();
  double Sigma00000000300BD490();
  double Sigma00000000300BEB50(QZ_StringSetIter& iter);
  double Sigma00000000300BF190();
  double Sigma00000000300BF1D0();
  double Sigma00000000300BF650();
  double Sigma00000000300C2F10();

  QZ_GENERATED(QZ_PVC, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PVC)
