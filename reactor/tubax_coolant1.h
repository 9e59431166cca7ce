// TUBAX_COOLANT1: the coolant side of a plug-flow reactor's tube bundle,
// distributed along the tubes over its own one-dimensional domain XLEN. At
// every node 0..ENDNODE it holds the coolant's state, the process stream's
// profile, the temperature differences and the heat flux between the two
// sides; the coolant's molar enthalpy H and pressure P are distributions over
// XLEN, and with electrolytes (true components) so are its component flows
// FC and its enthalpy flow FH. One property sub-model per node, chosen by the
// coolant's valid phases, ties the coolant's phase properties.
#pragma once

#include "frame/model.h"
#include "procedures/kinprocs.h"
#include "reactor/tubax_coolant1_domain.h"

struct QZ_EXPORT QZ_TUBAX_COOLANT1 : QZ_GENERICMODEL {
#include "reactor/tubax_coolant1.members"

  // Whether the coolant's valid phases are `phases`, without regard to case.
  bool Phases(const char* phases) { return Is(v(CVALIDPHASES), phases); }
  bool TrueComponents() { return !Is(v(TRUECOMPS), "No"); }
  // 1 when the flash works on true components of a liquid or vapour-liquid
  // coolant (the coolant's component and enthalpy flows are distributed),
  // else 0.
  int Electrolytes();
  // The nodes 0..ENDNODE when `selected`, else 0..-ENDNODE ({0} at end node
  // 0, else empty). An end node below 0 leaves both empty: no property model
  // for a node the domain does not have.
  QZ_IntSetValue Nodes(bool selected);
  // Whether the coolant's flow and composition are uniform (no distributed
  // component flows).
  bool ValidPhases();
  // The phase properties' equations (statement 6).
  void PhaseProperties(qz::frame::Walker& w);
  // The sum of the node's mole fractions.
  double Sigma0000000024485060(QZ_IntegerSetIter& i);

  QZ_GENERATED(QZ_TUBAX_COOLANT1, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TUBAX_COOLANT1)
