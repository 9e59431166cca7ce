#include "relief/psv_base.h"

#include <cstdio>

#include "procedures/flowprocs.h"
#include "relief/flashes.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(
    QZ_FLOWMETHODS_PSV_BASE, "Incompressible Fluid",
    "Compressible Fluid\"Diener\"Henry-Fauske Frozen\"Ideal HEM (DIERS)\"Ideal HEM "
    "(Simpson)\"Incompressible Fluid\"Leung-Grolmes\"Schmidt-Westphal\"")
QZ_DEFINE_STRING_TYPE(QZ_FLASHMETHODS_PSV_BASE, "Constant Enthalpy",
                      "Constant Enthalpy\"Constant Entropy\"")
QZ_DEFINE_STRING_TYPE(QZ_CONNECTED_PSV_BASE, "Connected", "Connected\"Disconnected\"")
QZ_DEFINE_STRING_TYPE(QZ_STAGCALCTYPE_PSV_BASE, "Shortcut", "Ideal HEM (Simpson)\"Shortcut\"")

void QZ_PSV_BASE::Members(MemberWalk& m) {
#include "relief/psv/psv_base.members"
}

bool QZ_PSV_BASE::VapourOnly() { return Is(v(VALIDPHASES), "Vapor-Only"); }
bool QZ_PSV_BASE::LiquidOnly() { return Is(v(VALIDPHASES), "Liquid-Only"); }
bool QZ_PSV_BASE::TwoPhase() { return Is(v(VALIDPHASES), "Vapor-Liquid"); }
bool QZ_PSV_BASE::ThreePhase() { return Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"); }
bool QZ_PSV_BASE::StaticInlet() { return Is(v(INLETSTAGPRESSURE), "No"); }
bool QZ_PSV_BASE::TrueComponents() { return Is(v(TRUECOMPS), "Yes"); }
bool QZ_PSV_BASE::ApparentComponents() { return Is(v(TRUECOMPS), "No"); }
bool QZ_PSV_BASE::Purge() { return InSet("N2", v(ComponentList())) && !LiquidOnly(); }
bool QZ_PSV_BASE::Method(const char* name) { return Is(v(FLOW_CALC), name); }
bool QZ_PSV_BASE::StagnationHem() {
  return StaticInlet() && Is(v(STAGCALC), "Ideal HEM (Simpson)") && (TwoPhase() || ThreePhase());
}
int QZ_PSV_BASE::DistributionPoints() {
  const bool on = Is(v(DISTRIBUTION), "On") && Is(v(POLYMER_IN_FEED), "Yes");
  return v(NPTSMWD) * (on ? 1 : 0);
}

double QZ_PSV_BASE::Sigma0000000024324E70() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), GEN(c)); });
}
double QZ_PSV_BASE::Sigma0000000024325330() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z_PURGE(c)); });
}
double QZ_PSV_BASE::Sigma0000000024327F70() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), GENVCS(c)); });
}
double QZ_PSV_BASE::Sigma000000002432C470() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), GENVC(c)); });
}
double QZ_PSV_BASE::Sigma000000002432E8F0() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), GENVC(c)); });
}
double QZ_PSV_BASE::Sigma000000002432FE70() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), GENVC(c)); });
}
double QZ_PSV_BASE::Sigma0000000024331170() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), GENVC(c)); });
}
double QZ_PSV_BASE::Sigma00000000243370F0() {
  return qz::Evaluate([&] { return SIGMA(i, SITES, OUT_P.POLSITE(i, "SZMOM")); });
}
double QZ_PSV_BASE::Sigma0000000024337770(QZ_StringSetIter& segment) {
  return qz::Evaluate([&] { return SIGMA(i, SITES, OUT_P.POLSITESEG(segment, i, "SSFLOW")); });
}
double QZ_PSV_BASE::Sigma00000000243377F0() {
  return qz::Evaluate([&] { return SIGMA(i, SITES, OUT_P.POLSITE(i, "SSMOM")); });
}

QZ_SetValue& QZ_PSV_BASE::UnionFn00000000260CB6F0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, DistributionPoints()),
                   [&](auto& i) { return QZ_IntSetValue(v(RARRAY(i)), v(RARRAY(i))); });
}

#include "relief/psv/assignments.inc"

#include "relief/psv/links.inc"

#include "relief/psv/ports.inc"

#include "relief/psv/methods.inc"

void QZ_PSV_BASE::Equations(Walker& w) {
  InletLinks(w);
  StagnationLinks(w);
  OutletLinks(w);
  // The solids mode of the flowsheet.
  w.statement(193, [&] { w.call(procedure<QZProc_PSOLMODE>(193, 605837952), SOLMODE); });
  PortLinks(w);
  MixtureLinks(w);
  Viscosity(w);
  Balances(w);
  PortRelations(w);
  StagnationState(w);
  PressureRatioAndSigns(w);
  FlowMethod(w);
  InletFlow(w);
  PolymerLinks(w);
}

QZ_DEFINE_MODEL(PSV_BASE, "Model PSV_BASE\tV11")
