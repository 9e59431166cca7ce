// REACTORBASE: the simple reactor vessel. Feeds come in through the feed
// multiport of its base, the forward inlet mixer; the vessel holds a total,
// per-component and per-phase molar holdup and an internal energy, splits
// its contents into vapour and up to two liquids, and exchanges heat under
// one of six heat-transfer options. Its outlet is a set of variables of the
// model (no outlet port); heat comes in through an optional heat multiport
// and leaves through an optional heat port.
//
// The reactor type RTYPE ("CSTR", "Instantaneous", "PFR") decides which of
// P and P_DROPR is fixed and which balances hold.
#pragma once

#include "frame/inletmixerfwd.h"
#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"

// The reactor type: "CSTR", "Instantaneous" (the default) or "PFR".
QZ_DECLARE_STRING_TYPE(QZ_REACTORTYPE_REACTORBASE)

struct QZ_EXPORT QZ_REACTORBASE : QZ_INLETMIXERFWD {
#include "reactor/reactorbase.members"

  // The statements of the equations: group 1 by the reactor type, then the
  // outflow, energy, duty, heat ports, pressure, pressure drop and
  // geometry (statements 2 to 8).
  void StirredTank(::qz::frame::Walker& w);
  void PlugFlow(::qz::frame::Walker& w);
  void Outflow(::qz::frame::Walker& w);
  void Energy(::qz::frame::Walker& w);
  void Duty(::qz::frame::Walker& w);
  void Geometry(::qz::frame::Walker& w);

  // The list constructs of the equations over current values: the largest
  // availability of liquid and vapour and the largest feed fraction (k -1),
  // or whether element k holds x; the heat coming in; the vessel's
  // mole-fraction sum.
  double Max000000002431D4F0(int k, double x);
  double Max000000002433BEF0(int k, double x);
  double Sigma0000000024321B70();
  double Sigma0000000024337AF0();

  QZ_GENERATED(QZ_REACTORBASE, QZ_INLETMIXERFWD)
};
QZ_REFERENCES_INSTANCE(QZ_REACTORBASE)
