// ZNGLOBAL: the flowsheet-wide structure of multi-site Ziegler-Natta
// polymerisation kinetics. It has no equations. It holds what every
// Ziegler-Natta kinetics model of a flowsheet shares: the components of ten
// roles (catalysts, co-catalysts, monomers, hydrogens, poisons,
// pre-catalysts, solvents, agents, donors, byproducts), the segments and
// their monomers, the terminal-double-bond segment, the catalyst sites, the
// table of the 28 Ziegler-Natta reactions with the user's selection of them
// (REACTION, "Yes", "No" or "Hide"; anything but "No" selects), and for every
// reaction code the arrays of its rate parameters: pre-exponential factor
// K0_, activation energy AE_, order ORD_, reference temperature TR_ and, for
// the chain transfers, the fraction TDBF_ that makes terminal double bonds.
// Each rate-parameter array runs over its reaction's code set first (the code
// while the reaction is selected, else empty), then the sites and the roles
// that take part; K0_, AE_ and TDBF_ start at 0, and all are fixed.
//
// The kinetics models reach it through a structure reference and read its
// members by name. The segments and sites come from the component list's
// options "SEGMENTS" and "SITES".
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_ZNGLOBAL : QZ_GENERICSTRUCTURE {
#include "polymer/znglobal.members"

  // The sets of the names held by each role's name array, and of the codes
  // of the selected reactions, the empty name included.
  QZ_SetValue& UnionFn000000002163C930();
  QZ_SetValue& UnionFn000000002163D7F0();
  QZ_SetValue& UnionFn000000002163DBF0();
  QZ_SetValue& UnionFn000000002163F5F0();
  QZ_SetValue& UnionFn000000002163F4B0();
  QZ_SetValue& UnionFn0000000021640C30();
  QZ_SetValue& UnionFn0000000021642130();
  QZ_SetValue& UnionFn00000000216425F0();
  QZ_SetValue& UnionFn0000000021644930();
  QZ_SetValue& UnionFn0000000021645570();
  QZ_SetValue& UnionFn000000002164BBB0();

  QZ_GENERATED(QZ_ZNGLOBAL, QZ_GENERICSTRUCTURE)
};
QZ_REFERENCES_INSTANCE(QZ_ZNGLOBAL)
QZ_STRUCTURE_REF_INSTANCE(QZ_ZNGLOBAL)
