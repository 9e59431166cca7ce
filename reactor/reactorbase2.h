// REACTORBASE2: the dynamic reactor vessel base. One holdup volume fed
// through the feed multiport of its base, the forward inlet mixer: the
// holdups in total, per component and per phase with the internal energy,
// temperature and pressure; the vessel's geometry, volumes and levels; the
// outlet flows per phase, each specified or overflowing; the heat duty and
// the heating or cooling medium of the heat-transfer option; the properties
// of the contents and of the feed; the NC and CI solids with their size
// distributions and component attributes; the electrolyte chemistry; and
// one property sub-model for the contents, and one for the feed of a
// plug-flow vessel with several feeds, chosen by the valid phases (and by
// whether the flash works on true components).
//
// The reactor type RTYPE ("CSTR", "Instantaneous", "PFR") decides which of
// P and P_DROPR is fixed and how the holdups are specified.
#pragma once

#include "frame/inletmixerfwd.h"
#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"

// The reactor type: "CSTR", "Instantaneous" (the default) or "PFR".
QZ_DECLARE_STRING_TYPE(QZ_REACTORTYPE_REACTORBASE2)

struct QZ_EXPORT QZ_REACTORBASE2 : QZ_INLETMIXERFWD {
#include "reactor/reactorbase2.members"

  // Whether the property sub-model of the feed of a plug-flow vessel with
  // several feeds is on for these phases (and true-components setting), and
  // whether the holdup's one is: 1 or 0, the size of the sub-model's set.
  int InletOn(const char* phases, const char* trueComps = nullptr);
  int HoldupOn(const char* phases, const char* trueComps = nullptr);

  // The union over the feed connections of the texts of NCARRAY and of
  // CIARRAY, each in storage shared by every vessel: the caller copies it.
  QZ_SetValue& UnionFn0000000026198770();
  QZ_SetValue& UnionFn00000000261990F0();

  // The statements of the equations: the property sub-models' ties
  // (statements 1 to 175), then the balances, outlet, energy, heat
  // transfer, geometry, ports and solids (176 to 193).
  void PropertyTies(::qz::frame::Walker& w);
  void Balances(::qz::frame::Walker& w);
  void StirredTank(::qz::frame::Walker& w);
  void PlugFlow(::qz::frame::Walker& w);
  void OutletFlows(::qz::frame::Walker& w);
  void EnergyBalance(::qz::frame::Walker& w);
  void HeatTransfer(::qz::frame::Walker& w);
  void Ports(::qz::frame::Walker& w);
  void Solids(::qz::frame::Walker& w);
  void NonConventionalSolids(::qz::frame::Walker& w);
  void ConventionalSolids(::qz::frame::Walker& w);

  // The intersection of two integer sets, walked with an integer iterator.
  static QZ_IntSetValue Ints(const SUValue& a, const SUValue& b);
  // A copy of a set less one element.
  static QZ_StrSetValue Without(const SUValue& set, const char* element);

  // The port of feed connection c.
  QZ_TVPORT& Feed(const QZ_StringSetIter& c) { return IN_F.CONNECTION(c); }

  // The list constructs of the vessel's equations, over current values.
#define QZ_REACTORBASE2_SIGMA(NAME, ARGS, ...) double NAME ARGS;
#include "reactor/reactorbase2_helpers.def"
#undef QZ_REACTORBASE2_SIGMA
  double Max00000000244015A0(int k, double x);
  double Max0000000024402620(int k, double x);

  QZ_GENERATED(QZ_REACTORBASE2, QZ_INLETMIXERFWD)
};
QZ_REFERENCES_INSTANCE(QZ_REACTORBASE2)
