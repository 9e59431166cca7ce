#include "polymer/frglobal.h"

#include "polymer/loops.h"
#include "frame/describe.h"

void QZ_FRGLOBAL::Members(MemberWalk& m) {
#include "polymer/frglobal.members"
}

namespace {
using qz::polymer::Named;
using qz::polymer::WithoutEmpty;
}  // namespace

namespace {
// The code sets, in the order of their assignments.
constexpr QZ_STRINGSET QZ_FRGLOBAL::*kCodeSets[] = {
    &QZ_FRGLOBAL::IDSET,  &QZ_FRGLOBAL::SISET,  &QZ_FRGLOBAL::CISET,  &QZ_FRGLOBAL::CPSET,
    &QZ_FRGLOBAL::CTMSET, &QZ_FRGLOBAL::CTASET, &QZ_FRGLOBAL::CXSET,  &QZ_FRGLOBAL::TCSET,
    &QZ_FRGLOBAL::TDSET,  &QZ_FRGLOBAL::IDCSET, &QZ_FRGLOBAL::CTPSET, &QZ_FRGLOBAL::CTSSET,
    &QZ_FRGLOBAL::BSSET,  &QZ_FRGLOBAL::SCBSET};
}  // namespace

QZ_SetValue& QZ_FRGLOBAL::UnionFn00000000217747E0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NINI)), [&](auto& i) { return Named(v(INITIATOR(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn00000000217752A0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NAG)), [&](auto& i) { return Named(v(AGENT(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn0000000021776AA0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NINH)), [&](auto& i) { return Named(v(INHIBITOR(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn0000000021777F20() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NCINI)), [&](auto& i) { return Named(v(COINITIATOR(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn0000000021777660() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NMON)), [&](auto& i) { return Named(v(MONOMER(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn00000000217790A0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NCAT)), [&](auto& i) { return Named(v(CATALYST(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn00000000217799A0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NSOL)), [&](auto& i) { return Named(v(SOLVENT(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn0000000021783A20() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(N_SI)), [&](auto& i) { return Named(v(MONSI(i))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn000000002177E0E0() {
  static QZ_SetValue result;
  return qz::Union(result, ALLREACTIONS, [&](auto& r) { return Named(v(RXNARRAY(r))); });
}
QZ_SetValue& QZ_FRGLOBAL::UnionFn00000000218984F0() {
  static QZ_SetValue result;
  return qz::Union(result, ALLGELSET, [&](auto& g) { return Named(v(GELARRAY(g))); });
}

void QZ_FRGLOBAL::Assignments(Assigner& a) {
#define QZ_FR_UNION_INI UnionFn00000000217747E0
#define QZ_FR_UNION_AG UnionFn00000000217752A0
#define QZ_FR_UNION_INH UnionFn0000000021776AA0
#define QZ_FR_UNION_CINI UnionFn0000000021777F20
#define QZ_FR_UNION_MON UnionFn0000000021777660
#define QZ_FR_UNION_CAT UnionFn00000000217790A0
#define QZ_FR_UNION_SOL UnionFn00000000217799A0
#define QZ_FR_UNION_RXN UnionFn000000002177E0E0
#define QZ_FR_UNION_MONSI UnionFn0000000021783A20
#define QZ_FR_CODE_SETS kCodeSets
#include "polymer/frglobal/assignments.inc"
#include "polymer/frglobal/unions.undef"
  // The gel-effect groups, and the parameters of those in use.
  a(161, ALLGELSET,
    QZ_StrSetValue("CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INIT-EFF\"INITIATION\"PROPAGATION\"TERMINATION\""));
  a(162, GELPARAMSET, QZ_StrSetValue("a1\"a10\"a2\"a3\"a4\"a5\"a6\"a7\"a8\"a9\""));
  for (auto& g : each(ALLGELSET)) a(163, GELEFFECT(g), "No");
  a(164, GELSET, QZ_SetValue());
  for (auto& g : each(ALLGELSET)) {
    if (!Is("No", v(GELEFFECT(g))))
      a(165, GELARRAY(g), v(g));
    else
      a(165, GELARRAY(g), "");
  }
  a(166, GELSET, WithoutEmpty(UnionFn00000000218984F0()));
  qz::polymer::Over(a, GELSET, GELPARAMSET).zero(167, GELPARAMS);
  qz::polymer::Over(a, GELSET, GELPARAMSET).fix(168, GELPARAMS);
}

void QZ_FRGLOBAL::Equations(Walker&) {}

QZ_DEFINE_MODEL(FRGLOBAL, "Structure FRGLOBAL\tV11")
QZ_STRUCTURE_REF_DEFINE(QZ_FRGLOBAL)
