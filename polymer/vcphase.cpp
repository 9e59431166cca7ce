#include "polymer/vcphase.h"

#include "polymer/gel.h"
#include "polymer/loops.h"
#include "frame/describe.h"

using qz::polymer::Named;
using qz::polymer::WithoutEmpty;

void QZ_PVC_FREERADICAL::Members(MemberWalk& m) {
#include "polymer/vcphase.members"
}

QZ_SetValue& QZ_PVC_FREERADICAL::UnionFn0000000027A6E830() {
  static QZ_SetValue result;
  return qz::Union(result, ALLREACTIONS, [&](auto& r) { return Named(v(RXNARRAY(r))); });
}
QZ_SetValue& QZ_PVC_FREERADICAL::UnionFn0000000027A68AF0() {
  static QZ_SetValue result;
  return qz::Union(result, ALLGELSET, [&](auto& g) { return Named(v(GELARRAY(g))); });
}

void QZ_PVC_FREERADICAL::Assignments(Assigner& a) {
  for (auto& m : each(*MONSET)) a(2, AMON, v(m));
  // The reaction table; a reaction switched "No" leaves the empty name in
  // its entry, so that a switch turned back to "No" drops its code.
  a(3, ALLREACTIONS,
    QZ_StrSetValue("B-SCISSION\"CHAIN-INI\"CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INHIBITION\"INIT-CAT\""
                   "INIT-DEC\"INIT-SP\"PROPAGATION\"SC-BRANCH\"TERM-COMB\"TERM-DIS\""));
  int n = 4;
  for (const auto& r : qz::polymer::kFreeRadicalReactions) a(n++, RXNCODE(r.name), r.code);
  for (auto& r : each(ALLREACTIONS)) a(18, REACTION(r), "No");
  a(19, RXNSET, QZ_SetValue());
  for (auto& r : each(ALLREACTIONS)) {
    if (!Is(v(REACTION(r)), "No"))
      a(20, RXNARRAY(r), v(RXNCODE(r)));
    else
      a(20, RXNARRAY(r), "");
  }
  a(21, RXNSET, WithoutEmpty(UnionFn0000000027A6E830()));
  QZ_STRINGSET* codeSets[] = {&IDSET, &SISET,  &CISET,  &CPSET,  &CTMSET, &CTASET, &CXSET,
                              &TCSET, &TDSET,  &IDCSET, &CTPSET, &CTSSET, &BSSET,  &SCBSET};
  n = 22;
  for (int k = 0; k < 14; ++k)
    a(n++, *codeSets[k], qz::Intersect(Named(qz::polymer::kFreeRadicalCodes[k]), RXNSET.CurrentValue()));
  // Initiators: two radicals each, efficiency 1 and fixed.
  for (auto& i : each(*INISET)) a(36, NRAD(i), 2);
  for (auto& i : each(*INISET)) a(37, EFF(i).SPEC(), QZ_Fixed);
  for (auto& i : each(*INISET)) a(38, EFF(i), 1);
  // Rate parameters of the reactions in use: K0 and AE at 0, all fixed.
  using qz::polymer::Over;
  Over(a, IDSET, *INISET).rates(39, K0_ID, AE_ID, AV_ID, TR_ID);
  Over(a, SISET, *MONSET, *CINISET).rates(45, K0_SI, AE_SI, AV_SI, TR_SI);
  a(51, A_SI, 0.0);
  a(52, B_SI, 1.0);
  a(53, C_SI, 0.0);
  a(54, HNU_SI, 0);
  a(55, HNU_SI.SPEC(), QZ_Fixed);
  Over(a, CISET, *MONSET).rates(56, K0_CI, AE_CI, AV_CI, TR_CI);
  Over(a, CPSET, *MONSET, *MONSET).rates(62, K0_CP, AE_CP, AV_CP, TR_CP);
  Over(a, CTMSET, *MONSET, *MONSET).rates(68, K0_CTM, AE_CTM, AV_CTM, TR_CTM);
  Over(a, TCSET, *MONSET, *MONSET).rates(74, K0_TC, AE_TC, AV_TC, TR_TC);
  Over(a, TDSET, *MONSET, *MONSET).rates(80, K0_TD, AE_TD, AV_TD, TR_TD);
  Over(a, CTASET, *MONSET, *AGSET).rates(86, K0_CTA, AE_CTA, AV_CTA, TR_CTA);
  Over(a, CXSET, *MONSET, *INHSET).rates(92, K0_CX, AE_CX, AV_CX, TR_CX);
  Over(a, IDCSET, *INISET, *CATSET).rates(98, K0_IDC, AE_IDC, AV_IDC, TR_IDC);
  Over(a, CTPSET, *MONSET, *MONSET).rates(104, K0_CTP, AE_CTP, AV_CTP, TR_CTP);
  Over(a, CTSSET, *MONSET, *SOLSET).rates(110, K0_CTS, AE_CTS, AV_CTS, TR_CTS);
  Over(a, BSSET, *MONSET).rates(116, K0_BS, AE_BS, AV_BS, TR_BS);
  Over(a, SCBSET, *MONSET, *MONSET).rates(122, K0_SCB, AE_SCB, AV_SCB, TR_SCB);
  // The gel-effect groups, and the parameters of those in use.
  a(128, ALLGELSET,
    QZ_StrSetValue("CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INIT-EFF\"INITIATION\"PROPAGATION\"TERMINATION\""));
  a(129, GELPARAMSET, QZ_StrSetValue("a1\"a10\"a2\"a3\"a4\"a5\"a6\"a7\"a8\"a9\""));
  for (auto& g : each(ALLGELSET)) a(130, GELEFFECT(g), "No");
  a(131, GELSET, QZ_SetValue());
  for (auto& g : each(ALLGELSET)) {
    if (!Is(v(GELEFFECT(g)), "No"))
      a(132, GELARRAY(g), v(g));
    else
      a(132, GELARRAY(g), "");
  }
  a(133, GELSET, WithoutEmpty(UnionFn0000000027A68AF0()));
  Over(a, GELSET, GELPARAMSET).zero(134, GELPARAMS);
  Over(a, GELSET, GELPARAMSET).fix(135, GELPARAMS);
  // The distribution parameters start small and stay free.
  a(136, TAU, 0.0001);
  a(137, TAU.SCALE(), 0.0001);
  a(138, BETA, 0.0001);
  a(139, BETA.SCALE(), 0.0001);
  // Free-volume constants.
  a(140, VFBW, 0.001);
  a(141, PI, 3.1415926);
  a(142, TGM, 70);
  a(143, ALPHA_M, 0.0009981);
  a(144, ALPHA_P, 0.000547);
  a(145, EPS, 1e-10);
  a(146, A_RD, 71.52243265);
}

void QZ_PVC_FREERADICAL::Equations(Walker& w) {
#include "polymer/vcphase/equations.inc"
}

QZ_DEFINE_MODEL(PVC_FREERADICAL, "Model PVC_FREERADICAL\tV11")
QZ_ARRAY_DEFINE(I, QZ_PVC_FREERADICAL)
