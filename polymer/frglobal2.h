// FRGLOBAL2: the flowsheet-wide structure of free-radical polymerisation
// kinetics with numbered gel-effect correlations: everything FRGLOBAL holds
// and, per rate-parameter block, the number of the correlation (0 for none)
// that applies to each term (GEL_<code>), the correlations 1 to NGEL with
// their type and parameters, and the switch GELEFFECTS. As FRGLOBAL: It has no equations. It holds the components of seven roles
// (initiators, agents, inhibitors, co-initiators, monomers, catalysts,
// solvents), the segment of each monomer, the table of the 14 free-radical
// reactions with their switches (REACTION, "Yes", "No" or "Hide"; anything
// but "No" selects), one set per reaction code (the code while the reaction
// is selected, else empty), the initiator data, for every code the arrays of
// its pre-exponential factor K0_, activation energy AE_, activation volume
// AV_ and reference temperature TR_ over its code set and the roles that take
// part (K0_ and AE_ start at 0, all are fixed), the special initiation and
// the gel-effect groups with their parameters.
//
// The free-radical models reach it through a structure reference. The
// segments come from the component list's option "SEGMENTS".
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_FRGLOBAL2 : QZ_GENERICSTRUCTURE {
#include "polymer/frglobal2.members"

  // The sets of the names of each role's array, of the codes of the selected
  // reactions, of the special-initiation monomers and of the gel-effect
  // groups in use, the empty name included.
  QZ_SetValue& UnionFn0000000021899B70();
  QZ_SetValue& UnionFn000000002189AF30();
  QZ_SetValue& UnionFn000000002189BD70();
  QZ_SetValue& UnionFn000000002189B570();
  QZ_SetValue& UnionFn000000002189CE30();
  QZ_SetValue& UnionFn000000002189DAF0();
  QZ_SetValue& UnionFn000000002189E5F0();
  QZ_SetValue& UnionFn00000000218A22B0();
  QZ_SetValue& UnionFn00000000218A8F30();
  QZ_SetValue& UnionFn000000002163A4F0();

  QZ_GENERATED(QZ_FRGLOBAL2, QZ_GENERICSTRUCTURE)
};
QZ_REFERENCES_INSTANCE(QZ_FRGLOBAL2)
QZ_STRUCTURE_REF_INSTANCE(QZ_FRGLOBAL2)
