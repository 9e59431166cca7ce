#include "polymer/frglobal2.h"

#include "polymer/loops.h"
#include "frame/describe.h"

void QZ_FRGLOBAL2::Members(MemberWalk& m) {
#include "polymer/frglobal2.members"
}

namespace {
using qz::polymer::Named;
using qz::polymer::WithoutEmpty;
}  // namespace

namespace {
// The code sets, in the order of their assignments.
constexpr QZ_STRINGSET QZ_FRGLOBAL2::*kCodeSets[] = {
    &QZ_FRGLOBAL2::IDSET,  &QZ_FRGLOBAL2::SISET,  &QZ_FRGLOBAL2::CISET,  &QZ_FRGLOBAL2::CPSET,
    &QZ_FRGLOBAL2::CTMSET, &QZ_FRGLOBAL2::CTASET, &QZ_FRGLOBAL2::CXSET,  &QZ_FRGLOBAL2::TCSET,
    &QZ_FRGLOBAL2::TDSET,  &QZ_FRGLOBAL2::IDCSET, &QZ_FRGLOBAL2::CTPSET, &QZ_FRGLOBAL2::CTSSET,
    &QZ_FRGLOBAL2::BSSET,  &QZ_FRGLOBAL2::SCBSET};
}  // namespace

QZ_SetValue& QZ_FRGLOBAL2::UnionFn0000000021899B70() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NINI)), [&](auto& i) { return Named(v(INITIATOR(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn000000002189AF30() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NAG)), [&](auto& i) { return Named(v(AGENT(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn000000002189BD70() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NINH)), [&](auto& i) { return Named(v(INHIBITOR(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn000000002189B570() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NCINI)), [&](auto& i) { return Named(v(COINITIATOR(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn000000002189CE30() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NMON)), [&](auto& i) { return Named(v(MONOMER(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn000000002189DAF0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NCAT)), [&](auto& i) { return Named(v(CATALYST(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn000000002189E5F0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NSOL)), [&](auto& i) { return Named(v(SOLVENT(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn00000000218A8F30() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(N_SI)), [&](auto& i) { return Named(v(MONSI(i))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn00000000218A22B0() {
  static QZ_SetValue result;
  return qz::Union(result, ALLREACTIONS, [&](auto& r) { return Named(v(RXNARRAY(r))); });
}
QZ_SetValue& QZ_FRGLOBAL2::UnionFn000000002163A4F0() {
  static QZ_SetValue result;
  return qz::Union(result, ALLGELSET, [&](auto& g) { return Named(v(GELARRAY(g))); });
}

void QZ_FRGLOBAL2::Assignments(Assigner& a) {
#define QZ_FR_UNION_INI UnionFn0000000021899B70
#define QZ_FR_UNION_AG UnionFn000000002189AF30
#define QZ_FR_UNION_INH UnionFn000000002189BD70
#define QZ_FR_UNION_CINI UnionFn000000002189B570
#define QZ_FR_UNION_MON UnionFn000000002189CE30
#define QZ_FR_UNION_CAT UnionFn000000002189DAF0
#define QZ_FR_UNION_SOL UnionFn000000002189E5F0
#define QZ_FR_UNION_RXN UnionFn00000000218A22B0
#define QZ_FR_UNION_MONSI UnionFn00000000218A8F30
#define QZ_FR_CODE_SETS kCodeSets
#include "polymer/frglobal/assignments.inc"
#include "polymer/frglobal/unions.undef"
  // The numbered gel-effect correlations: no correlation for any term, the
  // correlations 1 to NGEL with their parameters at 0 and fixed.
  qz::polymer::Over(a, IDSET, INISET).zero(161, GEL_EFF);
  qz::polymer::Over(a, IDSET, INISET).zero(162, GEL_ID);
  qz::polymer::Over(a, SISET, MONSISET, CINISET).zero(163, GEL_SI);
  qz::polymer::Over(a, CISET, MONSET).zero(164, GEL_CI);
  qz::polymer::Over(a, CPSET, MONSET, MONSET).zero(165, GEL_CP);
  qz::polymer::Over(a, CTMSET, MONSET, MONSET).zero(166, GEL_CTM);
  qz::polymer::Over(a, TCSET, MONSET, MONSET).zero(167, GEL_TC);
  qz::polymer::Over(a, TDSET, MONSET, MONSET).zero(168, GEL_TD);
  qz::polymer::Over(a, CTASET, MONSET, AGSET).zero(169, GEL_CTA);
  qz::polymer::Over(a, CXSET, MONSET, INHSET).zero(170, GEL_CX);
  qz::polymer::Over(a, IDCSET, INISET, CATSET).zero(171, GEL_IDC);
  qz::polymer::Over(a, CTPSET, MONSET, MONSET).zero(172, GEL_CTP);
  qz::polymer::Over(a, CTSSET, MONSET, SOLSET).zero(173, GEL_CTS);
  qz::polymer::Over(a, BSSET, MONSET).zero(174, GEL_BS);
  qz::polymer::Over(a, SCBSET, MONSET, MONSET).zero(175, GEL_SCB);
  a(176, GELIDSET, QZ_IntSetValue(1, v(NGEL)));
  a(177, GELPARAMSET, QZ_StrSetValue("a1\"a10\"a2\"a3\"a4\"a5\"a6\"a7\"a8\"a9\""));
  qz::polymer::Over(a, GELIDSET, GELPARAMSET).zero(178, GELPARAMETERS);
  qz::polymer::Over(a, GELIDSET, GELPARAMSET).fix(179, GELPARAMETERS);
  // The gel-effect groups, and the parameters of those in use.
  a(180, ALLGELSET,
    QZ_StrSetValue("CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INIT-EFF\"INITIATION\"PROPAGATION\"TERMINATION\""));
  for (auto& g : each(ALLGELSET)) a(181, GELEFFECT(g), "No");
  a(182, GELSET, QZ_SetValue());
  for (auto& g : each(ALLGELSET)) {
    if (!Is("No", v(GELEFFECT(g))))
      a(183, GELARRAY(g), v(g));
    else
      a(183, GELARRAY(g), "");
  }
  a(184, GELSET, WithoutEmpty(UnionFn000000002163A4F0()));
  qz::polymer::Over(a, GELSET, GELPARAMSET).zero(185, GELPARAMS);
  qz::polymer::Over(a, GELSET, GELPARAMSET).fix(186, GELPARAMS);
}

void QZ_FRGLOBAL2::Equations(Walker&) {}

QZ_DEFINE_MODEL(FRGLOBAL2, "Structure FRGLOBAL2\tV11")
QZ_STRUCTURE_REF_DEFINE(QZ_FRGLOBAL2)
