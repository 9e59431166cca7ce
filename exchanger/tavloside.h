// TAVLOSIDE: one side of a heat exchanger without holdup, or one zone of a
// stream of a multi-stream exchanger. From the state at its inlet port it
// gives the state at its outlet port, the free water drawn off when it
// decants, the duty and a pressure change that is either specified or
// calculated from a pressure-drop coefficient and the flow.
//
// The properties come from property sub-models chosen by the valid phases
// and by whether the flash uses true components: one outlet sub-model
// always, and its inlet twin when the pressure change is calculated and the
// inlet must be flashed (reverse flow in a pressure-driven flowsheet, a
// feed flash asked for by the enclosing model, or a block version below 20).
// Each kind sits in an array over an internal index set of one element or
// none. MAINMODEL says what holds the side: a two-stream exchanger
// ("Tavlo") or a multi-stream exchanger's stream ("Korpel"); it chooses the
// form of the energy balance.
//
// The ports are flattened into plain variables: IN_F_ the inlet, OUT_P_
// the outlet, OUT_WD_ the free-water draw; an enclosing model ties them to
// its own ports.
#pragma once

#include "frame/model.h"
#include "exchanger/subkinds.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

// The kind of model that holds the side: "Tavlo" or "Korpel".
QZ_DECLARE_STRING_TYPE(QZ_MAINMODELTYPE_TAVLOSIDE)

struct QZ_EXPORT QZ_TAVLOSIDE : QZ_GENERICMODEL {
#include "exchanger/tavloside/tavloside.members"

  // The nine kinds of property sub-model, in the order of their arrays.
  using Kind = qz::exchanger::Kind;
  // 1 when the valid phases (and, for the liquid and vapour-liquid kinds,
  // TRUECOMPS) select the kind's outlet sub-model, else 0.
  int Outlet(Kind k);
  // 1 when the kind's inlet sub-model is wanted as well: the outlet's
  // selection, a calculated pressure change and the inlet clause.
  int Inlet(Kind k);
  // Reverse flow in a pressure-driven flowsheet.
  bool ReverseFlow();
  // A calculated pressure change with reverse flow or a feed flash.
  bool FlowCondition();
  // The chemistry reference as the name it designates.
  QZ_STRINGPARAMETER& ChemistryName() { return CHEMISTRYNAME; }

  // Numeric helpers: the sums of the side's equations from current values.
  double Sigma000000002401BAC0();
  double Sigma000000002401C240();
  double Sigma000000002401C600();
  double Sigma000000002401CC40();
  double Sigma000000002401CDC0();

  QZ_GENERATED(QZ_TAVLOSIDE, QZ_GENERICMODEL)

 private:
  // The statements of the equations, by range.
  void InletLinks(qz::frame::Walker& w);
  void OutletLinks(qz::frame::Walker& w);
  void PortsAndBalances(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_TAVLOSIDE)
QZ_ARRAY_INSTANCE(I, QZ_TAVLOSIDE)
