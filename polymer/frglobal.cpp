#include "polymer/frglobal.h"

#include "polymer/loops.h"
#include "frame/describe.h"

void QZ_FRGLOBAL::Members(MemberWalk& m) {
#include "polymer/frglobal.members"
}

namespace {

using qz::polymer::Named;
using qz::polymer::RateGroup;
using qz::polymer::Valid;
using qz::polymer::WithoutEmpty;

// The 14 reactions: name and code, in the order of the code assignments.
struct Reaction {
  const char* name;
  const char* code;
};
constexpr Reaction kReactions[] = {
    {"CHAIN-INI", "CI"},   {"PROPAGATION", "CP"}, {"CHAT-AGENT", "CTA"}, {"INHIBITION", "CX"},
    {"CHAT-MON", "CTM"},   {"INIT-DEC", "ID"},    {"INIT-SP", "SI"},     {"TERM-COMB", "TC"},
    {"TERM-DIS", "TD"},    {"INIT-CAT", "IDC"},   {"CHAT-POL", "CTP"},   {"CHAT-SOL", "CTS"},
    {"B-SCISSION", "BS"},  {"SC-BRANCH", "SCB"}};
// The code sets, in the order of their assignments.
constexpr const char* kCodes[] = {"ID", "SI", "CI", "CP", "CTM", "CTA", "CX",
                                  "TC", "TD", "IDC", "CTP", "CTS", "BS", "SCB"};
constexpr QZ_STRINGSET QZ_FRGLOBAL::*kCodeSets[] = {
    &QZ_FRGLOBAL::IDSET,  &QZ_FRGLOBAL::SISET,  &QZ_FRGLOBAL::CISET,  &QZ_FRGLOBAL::CPSET,
    &QZ_FRGLOBAL::CTMSET, &QZ_FRGLOBAL::CTASET, &QZ_FRGLOBAL::CXSET,  &QZ_FRGLOBAL::TCSET,
    &QZ_FRGLOBAL::TDSET,  &QZ_FRGLOBAL::IDCSET, &QZ_FRGLOBAL::CTPSET, &QZ_FRGLOBAL::CTSSET,
    &QZ_FRGLOBAL::BSSET,  &QZ_FRGLOBAL::SCBSET};

template <class... S>
RateGroup<S...> Over(Assigner& a, S&... sets) {
  return RateGroup<S...>{a, std::tuple<S&...>(sets...)};
}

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
  auto& C = ComponentList();
  const SUValue& names = C.CurrentValue();
  // The roles: one initiator by default; each name chosen among the
  // components; each role set the names given.
  a(9, NINI, 1);
  for (auto& i : each(QZ_IntSetValue(1, v(NINI)))) a(10, Valid(INITIATOR(i)), names);
  a(11, INISET, WithoutEmpty(UnionFn00000000217747E0()));
  a(12, NAG, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NAG)))) a(13, Valid(AGENT(i)), names);
  a(14, AGSET, WithoutEmpty(UnionFn00000000217752A0()));
  a(15, NINH, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NINH)))) a(16, Valid(INHIBITOR(i)), names);
  a(17, INHSET, WithoutEmpty(UnionFn0000000021776AA0()));
  a(18, NCINI, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NCINI)))) a(19, Valid(COINITIATOR(i)), names);
  a(20, CINISET, WithoutEmpty(UnionFn0000000021777F20()));
  a(21, NMON, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NMON)))) a(22, Valid(MONOMER(i)), names);
  a(23, MONSET, WithoutEmpty(UnionFn0000000021777660()));
  a(24, NCAT, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NCAT)))) a(25, Valid(CATALYST(i)), names);
  a(26, CATSET, WithoutEmpty(UnionFn00000000217790A0()));
  a(27, NSOL, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NSOL)))) a(28, Valid(SOLVENT(i)), names);
  a(29, SOLSET, WithoutEmpty(UnionFn00000000217799A0()));

  // Segments and the reaction table.
  a(30, SEGMENTS, C.Options()("SEGMENTS"));
  for (auto& m : each(MONSET)) a(31, Valid(SEGMON(m)), SEGMENTS.CurrentValue());
  for (auto& m : each(MONSET)) a(32, AMON, v(m));
  a(33, ALLREACTIONS,
    QZ_StrSetValue("B-SCISSION\"CHAIN-INI\"CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INHIBITION\"INIT-CAT\"INIT-DEC\""
                   "INIT-SP\"PROPAGATION\"SC-BRANCH\"TERM-COMB\"TERM-DIS\""));
  int k = 0;
  for (const Reaction& r : kReactions) a(34 + k++, RXNCODE(r.name), r.code);
  for (auto& r : each(ALLREACTIONS)) a(48, REACTION(r), "No");
  a(49, RXNSET, QZ_SetValue());
  // A reaction passed over gets the empty name, so that one selected before
  // and no longer leaves its code.
  for (auto& r : each(ALLREACTIONS)) {
    if (!Is("No", v(REACTION(r))))
      a(50, RXNARRAY(r), v(RXNCODE(r)));
    else
      a(50, RXNARRAY(r), "");
  }
  a(51, RXNSET, WithoutEmpty(UnionFn000000002177E0E0()));
  k = 0;
  for (QZ_STRINGSET QZ_FRGLOBAL::*set : kCodeSets)
    a(52 + k, this->*set, qz::Intersect(Named(kCodes[k]), RXNSET.CurrentValue())), ++k;

  // The initiators.
  for (auto& i : each(INISET)) a(66, NRAD(i), 2);
  for (auto& i : each(INISET)) a(67, EFF(i).SPEC(), QZ_Fixed);
  for (auto& i : each(INISET)) a(68, EFF(i), 1);

  // The Arrhenius data of each code; the special initiation.
  Over(a, IDSET, INISET).rates(69, K0_ID, AE_ID, AV_ID, TR_ID);
  a(75, N_SI, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(N_SI)))) a(76, Valid(MONSI(i)), MONSET.CurrentValue());
  a(77, MONSISET, WithoutEmpty(UnionFn0000000021783A20()));
  Over(a, SISET, MONSISET, CINISET).rates(78, K0_SI, AE_SI, AV_SI, TR_SI);
  for (auto& m : each(MONSISET)) a(84, A_SI(m), 0.0);
  for (auto& m : each(MONSISET)) a(85, B_SI(m), 1.0);
  for (auto& m : each(MONSISET)) a(86, C_SI(m), 0.0);
  a(87, HNU_SI, 0);
  a(88, HNU_SI.SPEC(), QZ_Fixed);
  Over(a, CISET, MONSET).rates(89, K0_CI, AE_CI, AV_CI, TR_CI);
  Over(a, CPSET, MONSET, MONSET).rates(95, K0_CP, AE_CP, AV_CP, TR_CP);
  Over(a, CTMSET, MONSET, MONSET).rates(101, K0_CTM, AE_CTM, AV_CTM, TR_CTM);
  Over(a, TCSET, MONSET, MONSET).rates(107, K0_TC, AE_TC, AV_TC, TR_TC);
  Over(a, TDSET, MONSET, MONSET).rates(113, K0_TD, AE_TD, AV_TD, TR_TD);
  Over(a, CTASET, MONSET, AGSET).rates(119, K0_CTA, AE_CTA, AV_CTA, TR_CTA);
  Over(a, CXSET, MONSET, INHSET).rates(125, K0_CX, AE_CX, AV_CX, TR_CX);
  Over(a, IDCSET, INISET, CATSET).rates(131, K0_IDC, AE_IDC, AV_IDC, TR_IDC);
  Over(a, CTPSET, MONSET, MONSET).rates(137, K0_CTP, AE_CTP, AV_CTP, TR_CTP);
  Over(a, CTSSET, MONSET, SOLSET).rates(143, K0_CTS, AE_CTS, AV_CTS, TR_CTS);
  Over(a, BSSET, MONSET).rates(149, K0_BS, AE_BS, AV_BS, TR_BS);
  Over(a, SCBSET, MONSET, MONSET).rates(155, K0_SCB, AE_SCB, AV_SCB, TR_SCB);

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
  for (auto& g : each(GELSET))
    for (auto& p : each(GELPARAMSET)) a(167, GELPARAMS(g, p), 0);
  for (auto& g : each(GELSET))
    for (auto& p : each(GELPARAMSET)) a(168, GELPARAMS(g, p).SPEC(), QZ_Fixed);
}

void QZ_FRGLOBAL::Equations(Walker&) {}

QZ_DEFINE_MODEL(FRGLOBAL, "Structure FRGLOBAL\tV11")
QZ_STRUCTURE_REF_DEFINE(QZ_FRGLOBAL)
