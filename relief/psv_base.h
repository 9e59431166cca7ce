// PSV_BASE: the relief (safety) valve or nozzle between the feed IN_F and
// the product OUT_P. The mass flux through the valve comes from one of
// eight flow methods, the one that FLOW_CALC names, held as the single
// element of that method's array; the property sub-models of the inlet
// static state (the ...IN arrays, only when the inlet pressure is not the
// stagnation pressure), of the stagnation state and of the outlet state are
// chosen by the valid phases and by whether the flash works on true
// components, and a vapour sub-model gives the purge gas when the
// components hold N2. With the two-phase stagnation pressure by the
// integrated homogeneous-equilibrium method a second such method,
// FHEMS_STAG, gives it.
//
// The description is split by section into relief/psv/.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "relief/psv_diener.h"
#include "relief/psv_hemd.h"
#include "relief/psv_hems.h"
#include "relief/psv_hff.h"
#include "relief/psv_subcooled.h"
#include "relief/psv_sw.h"
#include "relief/psv_vap.h"
#include "frame/psv_simple.h"

// The flow method, the flash of the outlet state, whether the flow method
// stays connected and the two-phase stagnation-pressure method.
QZ_DECLARE_STRING_TYPE(QZ_FLOWMETHODS_PSV_BASE)
QZ_DECLARE_STRING_TYPE(QZ_FLASHMETHODS_PSV_BASE)
QZ_DECLARE_STRING_TYPE(QZ_CONNECTED_PSV_BASE)
QZ_DECLARE_STRING_TYPE(QZ_STAGCALCTYPE_PSV_BASE)

struct QZ_EXPORT QZ_PSV_BASE : QZ_GENERICMODEL {
#include "relief/psv/psv_base.members"

  // What the options choose: the valid phases, the inlet static state
  // apart from the stagnation state, the flash on true or on apparent
  // components, the purge gas, the flow method and the second integrated
  // method for the stagnation pressure.
  bool VapourOnly();
  bool LiquidOnly();
  bool TwoPhase();
  bool ThreePhase();
  bool StaticInlet();
  bool TrueComponents();
  bool ApparentComponents();
  bool Purge();
  bool Method(const char* name);
  bool StagnationHem();
  // The number of molecular-weight distribution points: NPTSMWD with the
  // distribution on and polymer in the feed, else none.
  int DistributionPoints();

  // Sums over the components and over the catalyst sites.
  double Sigma0000000024324E70();
  double Sigma0000000024325330();
  double Sigma0000000024327F70();
  double Sigma000000002432C470();
  double Sigma000000002432E8F0();
  double Sigma000000002432FE70();
  double Sigma0000000024331170();
  double Sigma00000000243370F0();
  double Sigma0000000024337770(QZ_StringSetIter& segment);
  double Sigma00000000243377F0();
  // The distinct distribution points, in storage shared by every valve:
  // the caller copies it.
  QZ_SetValue& UnionFn00000000260CB6F0();

  QZ_GENERATED(QZ_PSV_BASE, QZ_GENERICMODEL)

 private:
  void Defaults(qz::frame::Assigner& a);
  void Chemistry(qz::frame::Assigner& a);
  void MethodSettings(qz::frame::Assigner& a);
  void Polymer(qz::frame::Assigner& a);
  void InletLinks(qz::frame::Walker& w);
  void StagnationLinks(qz::frame::Walker& w);
  void OutletLinks(qz::frame::Walker& w);
  // Flow through the valve is reversible: the flowsheet supports reverse
  // flow and the valve is pressure driven.
  bool ReverseFlow();
  // A statement left out because an element it reaches is missing: one
  // warning, given while the equations are set up; `what` is a format with
  // one %s, `name`.
  void Skipped(qz::frame::Walker& w, const char* what, const char* name);
  void PortLinks(qz::frame::Walker& w);
  void MixtureLinks(qz::frame::Walker& w);
  void Viscosity(qz::frame::Walker& w);
  void Balances(qz::frame::Walker& w);
  void PortRelations(qz::frame::Walker& w);
  void StagnationState(qz::frame::Walker& w);
  void StagnationHemLinks(qz::frame::Walker& w, QZ_PSV_HEMS& e);
  void PressureRatioAndSigns(qz::frame::Walker& w);
  // The flow method's ties, one body per method.
  void FlowMethod(qz::frame::Walker& w);
  void IncompressibleLinks(qz::frame::Walker& w, QZ_PSV_SIMPLE& e);
  void CompressibleLinks(qz::frame::Walker& w, QZ_PSV_VAP& e);
  void SchmidtWestphalLinks(qz::frame::Walker& w, QZ_PSV_SW& e);
  void HemDiersLinks(qz::frame::Walker& w, QZ_PSV_HEMD& e);
  void FrozenFlowLinks(qz::frame::Walker& w, QZ_PSV_HFF& e);
  void HemSimpsonLinks(qz::frame::Walker& w, QZ_PSV_HEMS& e);
  void DienerLinks(qz::frame::Walker& w, QZ_PSV_DIENER& e);
  void LeungGrolmesLinks(qz::frame::Walker& w, QZ_PSV_SUBCOOLED& e);
  void InletFlow(qz::frame::Walker& w);
  void PolymerLinks(qz::frame::Walker& w);
  void AttributeLinks(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_PSV_BASE)
