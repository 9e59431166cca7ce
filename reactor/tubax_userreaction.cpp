#include "reactor/tubax_userreaction.h"

#include "frame/describe.h"

QZ_DEFINE_INTEGER_VALID_OPTION(QZ_RPHASETYP_TUBAX_USERREACTION, "1\":3\"")

void QZ_TUBAX_USERREACTION::Members(MemberWalk& m) {
#include "reactor/tubax_userreaction.members"
}

void QZ_TUBAX_USERREACTION::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(9, UOM, 1);
  a(10, REACTIONS, QZ_IntSetValue(1, v(NR)));
  a(11, VALIDPHASES, "Vapor-Only");
  // The block's user values are solved for, the reactions' fixed.
  for (auto& i : each(QZ_IntSetValue(1, v(NBREL)))) a(12, DBLKREAL(i).SPEC(), QZ_Free);
  for (auto& i : each(QZ_IntSetValue(1, v(NBINT)))) a(13, DBLKINT(i).SPEC(), QZ_Free);
  for (auto& i : each(QZ_IntSetValue(1, v(NINT)))) a(14, DRINT(i).SPEC(), QZ_Fixed);
  for (auto& i : each(QZ_IntSetValue(1, v(NREL)))) a(15, DRREAL(i).SPEC(), QZ_Fixed);
  a(16, T.UPPER(), v(T_MAX));
  a(17, T.LOWER(), v(T_MIN));
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(18, COEF(c, r).SPEC(), QZ_Fixed);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(19, COEF(c, r), 0.0);
  a(20, PROPCALC, 1);
  a(21, XCURR, 0);
  a(22, TCOOL.SPEC(), QZ_Free);
  a(23, TCOOL, 25);
  // The cooling and phase codes the routine takes.
  const char* cooling = v(CTYPE);
  if (Is(cooling, "T-Spec"))
    a(24, NCTYPE, 1);
  else if (Is(cooling, "Adiabatic"))
    a(25, NCTYPE, 2);
  else if (Is(cooling, "Co-Cool"))
    a(26, NCTYPE, 3);
  else if (Is(cooling, "Counter-Cool"))
    a(27, NCTYPE, 4);
  else if (Is(cooling, "TCool-Spec"))
    a(28, NCTYPE, 8);
  if (v(DOFLASH)) return;
  const char* phases = v(VALIDPHASES);
  if (Is(phases, "Vapor-Only"))
    a(29, IVALIDPHASES, 1);
  else if (Is(phases, "Liquid-Only"))
    a(30, IVALIDPHASES, 2);
  else if (Is(phases, "Liquid-FreeWater"))
    a(31, IVALIDPHASES, 3);
  else if (Is(phases, "Vapor-Liquid"))
    a(32, IVALIDPHASES, 4);
  else if (InSet(phases, QZ_StrSetValue("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")))
    a(33, IVALIDPHASES, 5);
}

void QZ_TUBAX_USERREACTION::Equations(Walker& w) {
  auto& C = ComponentList();
  // The user's value vectors, as long as their sizes say.
  auto blockInt = VECTOR(i, QZ_IntSetValue(1, v(NBINT)), DBLKINT(i));
  auto blockReal = VECTOR(i, QZ_IntSetValue(1, v(NBREL)), DBLKREAL(i));
  auto reactionInt = VECTOR(i, QZ_IntSetValue(1, v(NINT)), DRINT(i));
  auto reactionReal = VECTOR(i, QZ_IntSetValue(1, v(NREL)), DRREAL(i));
  auto element = std::tie(NCTYPE, NTUBE, TL, EL, XCURR, DIAM, VOIDAGE, RHOM_CAT, TCOOL, T, P);
  auto common = std::tie(F, COEF, blockInt, blockReal, INTWORK, RELWORK, USERV, reactionInt,
                         reactionReal, INTWRK, RELWRK, NRTY, BETA, VF, LF, VV, VL, UOM, RATE_L);
  // A routine's call: the block and reaction names, its phase code and
  // property switch when it takes them, the element, the compositions,
  // then the common run ending in the rates.
  auto rates = [&](auto call, auto head, auto compositions) {
    std::apply([&](auto&... args) { w.call(call.mode(50).list(C), args...); },
               std::tuple_cat(std::tie(BLOCKID, RXID), head, element, compositions, common));
  };
  auto coded = std::tie(IVALIDPHASES, PROPCALC);
  w.statement(1, [&] {
    const char* phases = v(VALIDPHASES);
    if (v(DOFLASH))
      rates(procedure<QZProc_PTBUSR>(1, 600331152), std::tie(), std::tie(Z));
    else if (Is(phases, "Vapor-Only"))
      rates(procedure<QZProc_PTBUSR1>(2, 600333840), coded, std::tie(Z));
    else if (Is(phases, "Liquid-Only"))
      rates(procedure<QZProc_PTBUSR1>(3, 600331264), coded, std::tie(Z));
    else if (Is(phases, "Liquid-FreeWater"))
      rates(procedure<QZProc_PTBUSR2>(4, 600335744), coded, std::tie(Z, X1, X2));
    else if (Is(phases, "Vapor-Liquid"))
      rates(procedure<QZProc_PTBUSR2>(5, 600331376), coded, std::tie(Z, Y, X));
    else if (InSet(phases, QZ_StrSetValue("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")))
      rates(procedure<QZProc_PTBUSR3>(6, 600331600), coded, std::tie(Z, Y, X1, X2));
  });
  // The rate per unit length over the flow section of all tubes.
  w.statement(2, [&] {
    for (auto& c : each(C)) w.eq(7, RATE(c) - 4.0 * RATE_L(c) / (PI * DIAM * (DIAM * NTUBE)));
  });
}

QZ_DEFINE_MODEL(TUBAX_USERREACTION, "Model TUBAX_USERREACTION\tV11")
