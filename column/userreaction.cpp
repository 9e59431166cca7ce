#include "column/userreaction.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_COOLTYPEOPT_USERREACTION, "Adiabatic",
                      "Adiabatic\"Co-Cool\"Counter-Cool\"TCool-Spec\"")
QZ_DEFINE_INTEGER_OPTION(QZ_HOLDUPBASIS_USERREACTION, 1, "1\":3\"")
QZ_DEFINE_STRING_TYPE(QZ_MODELTYPE_USERREACTION, "VATRIX", "KELDOR\"KOLDEX\"VATRIX\"TUBAX\"")
QZ_DEFINE_INTEGER_VALID_OPTION(QZ_RPHASETYP_USERREACTION, "1\":3\"")

// Each internal set is registered right before the array it sizes; the
// assignments size it to the length of the user's value vector.
void QZ_USERREACTION::Members(MemberWalk& m) {
#include "column/userreaction.members"
}

void QZ_USERREACTION::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(10, UOM, 1);
  a(11, REACTIONS, QZ_IntSetValue(1, v(NR)));
  a(12, BLOCKID, "Block_ID");
  for (auto& r : each(REACTIONS)) a(13, USERHOR(r), "No");
  a(14, STAGENUMBER, 1);
  // The user's value vectors are fixed.
  for (auto& i : each(QZ_IntSetValue(1, v(NBREL)))) a(15, DBLKREAL(i).SPEC(), QZ_Fixed);
  for (auto& i : each(QZ_IntSetValue(1, v(NBINT)))) a(16, DBLKINT(i).SPEC(), QZ_Fixed);
  for (auto& i : each(QZ_IntSetValue(1, v(NINT)))) a(17, DRINT(i).SPEC(), QZ_Fixed);
  for (auto& i : each(QZ_IntSetValue(1, v(NREL)))) a(18, DRREAL(i).SPEC(), QZ_Fixed);
  a(19, T.UPPER(), v(T_MAX));
  a(20, T.LOWER(), v(T_MIN));
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(21, COEF(c, r).SPEC(), QZ_Fixed);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(22, COEF(c, r), 0.0);
  a(23, PROPCALC, 1);
  a(24, V_REAC_FR, 1);
  // Plug-flow and stage data at their defaults.
  a.fix(25, 26, VOIDAGE, 0.01);
  a.fix(27, 28, RHOM_CAT, 1000);
  a.fix(29, 30, TCOOL, 25);
  a(31, DISTR_TIMLIQ.SPEC(), QZ_Fixed);
  a(32, DISTR_TIMVAP.SPEC(), QZ_Fixed);
  a.fix(33, 34, VAPHOLDRAT, 1.0);
  a.fix(35, 36, LIQHOLDRAT, 1.0);
  a(37, ISEXPORTEDSSMODEL, "No");
  a(38, KBASE, IntegerValue(C.Options()("KBASE")));
  for (auto& r : each(REACTIONS)) a(39, QHR(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(40, QHR(r), 0);
  // The phase code of a stirred tank's routine without the flash.
  if (Is(v(MODTYPE), "VATRIX") && !v(DOFLASH)) {
    const char* phases = v(VALIDPHASES);
    if (Is(phases, "Vapor-Only"))
      a(41, IVALIDPHASES, 1);
    else if (Is(phases, "Liquid-Only"))
      a(42, IVALIDPHASES, 2);
    else if (In(phases, "Liquid-FreeWater\"Liquid-Liquid\""))
      a(43, IVALIDPHASES, 3);
    else if (Is(phases, "Vapor-Liquid"))
      a(44, IVALIDPHASES, 4);
    else if (In(phases, "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""))
      a(45, IVALIDPHASES, 5);
  }
  // The heats of reaction: computed where the enthalpy basis allows and the
  // user gives none.
  if (Is(v(ISEXPORTEDSSMODEL), "No")) {
    if (v(KBASE) == 1)
      for (auto& r : each(REACTIONS)) {
        if (Is(v(USERHOR(r)), "No"))
          a(46, QHR(r).SPEC(), QZ_Free);
        else
          a(47, QHR(r).SPEC(), QZ_Fixed);
      }
    for (auto& r : each(REACTIONS)) a(48, QH(r).SPEC(), QZ_Free);
  }
}

void QZ_USERREACTION::Equations(Walker& w) {
  auto& C = ComponentList();
  // The user's value vectors, as long as their sizes say.
  auto blockInt = VECTOR(i, QZ_IntSetValue(1, v(NBINT)), DBLKINT(i));
  auto blockReal = VECTOR(i, QZ_IntSetValue(1, v(NBREL)), DBLKREAL(i));
  auto reactionInt = VECTOR(i, QZ_IntSetValue(1, v(NINT)), DRINT(i));
  auto reactionReal = VECTOR(i, QZ_IntSetValue(1, v(NREL)), DRREAL(i));
  auto common = std::tie(F, COEF, blockInt, blockReal, INTWORK, RELWORK, USERV, reactionInt,
                         reactionReal, INTWRK, RELWRK, NRTY, BETA, VF, LF);
  auto phases = std::tie(VV, VL, UOM);
  // A rate routine's call: its head, the compositions, the common run, its
  // tail, then the rates.
  auto rates = [&](auto call, auto head, auto compositions, auto tail) {
    std::apply([&](auto&... args) { w.call(call.mode(50).list(C), args...); },
               std::tuple_cat(head, compositions, common, tail, std::tie(RATE)));
  };
  // The rate routine of the calling block type, with the block's own
  // equations.
  w.statement(1, [&] {
    const char* block = v(MODTYPE);
    if (Is(block, "VATRIX")) {
      const char* valid = v(VALIDPHASES);
      auto tank = std::tie(BLOCKID, RXID, IVALIDPHASES, PROPCALC, V, V_REAC_FR, T, P);
      if (v(DOFLASH))
        rates(procedure<QZProc_PVKUSR>(1, 600328464), std::tie(BLOCKID, RXID, V, V_REAC_FR, T, P),
              std::tie(Z), phases);
      else if (Is(valid, "Vapor-Only"))
        rates(procedure<QZProc_PVKUSR1>(2, 600326896), tank, std::tie(Z), phases);
      else if (Is(valid, "Liquid-Only"))
        rates(procedure<QZProc_PVKUSR1>(3, 600325216), tank, std::tie(Z), phases);
      else if (In(valid, "Liquid-FreeWater\"Liquid-Liquid\""))
        rates(procedure<QZProc_PVKUSR2>(4, 600324096), tank, std::tie(Z, X1, X2), phases);
      else if (Is(valid, "Vapor-Liquid"))
        rates(procedure<QZProc_PVKUSR2>(5, 600324320), tank, std::tie(Z, Y, X), phases);
      else if (In(valid, "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""))
        rates(procedure<QZProc_PVKUSR3>(6, 600322080), tank, std::tie(Z, Y, X1, X2), phases);
    } else if (Is(block, "TUBAX")) {
      // The whole reactor as one element at distance zero.
      w.eq(7, EL - L);
      w.eq(8, +XCURR);
      rates(procedure<QZProc_PTBUSR>("Tubax_UserReac", 600322416),
            std::tie(BLOCKID, RXID, NCTYPE, NTUBE, L, EL, XCURR, DIAM, VOIDAGE, RHOM_CAT, TCOOL,
                     T, P),
            std::tie(Z), phases);
    } else if (Is(block, "KOLDEX")) {
      rates(procedure<QZProc_PKDXKUSER>("Koldex_UserReac", 600322192),
            std::tie(STAGENUMBER, BLOCKID, RXID, V, T, P), std::tie(Z),
            std::tie(DISTI_IHLBAS, DISTI_IHVBAS, DISTR_HLDLIQ, DISTR_HLDVAP, DISTR_TIMLIQ,
                     DISTR_TIMVAP));
      // The stage holdups on their bases: volume, mass or moles.
      if (v(DISTI_IHLBAS) == 1)
        w.eq(11, DISTR_HLDLIQ - ML / RHOL * LIQHOLDRAT);
      else if (v(DISTI_IHLBAS) == 2)
        w.eq(12, DISTR_HLDLIQ - ML * MWL * LIQHOLDRAT);
      else if (v(DISTI_IHLBAS) == 3)
        w.eq(13, DISTR_HLDLIQ - ML * LIQHOLDRAT);
      if (v(DISTI_IHVBAS) == 1)
        w.eq(14, DISTR_HLDVAP - MV / RHOV * VAPHOLDRAT);
      else if (v(DISTI_IHVBAS) == 2)
        w.eq(15, DISTR_HLDVAP - MV * MWV * VAPHOLDRAT);
      else if (v(DISTI_IHVBAS) == 3)
        w.eq(16, DISTR_HLDVAP - MV * VAPHOLDRAT);
    } else if (Is(block, "KELDOR")) {
      rates(procedure<QZProc_PKLUSR>("Keldor_UserReac", 600322304), std::tie(BLOCKID, RXID, T, P),
            std::tie(Z), phases);
    }
  });
  // Reaction rates, heats of reaction and their duty; none in an exported
  // steady-state model.
  w.statement(2, [&] {
    if (Is(v(ISEXPORTEDSSMODEL), "No")) {
      for (auto& r : each(REACTIONS)) w.eq(18, RATEU(r) - SIGMA(c, C, RATE(c)));
      if (v(KBASE) == 1) {
        w.call(procedure<QZProc_PENTH_MOLAR>(19, 600323088).list(C), T_STD, P_STD, 0, HL);
        w.call(procedure<QZProc_PENTH_MOLAR>(20, 600326000).list(C), T_STD, P_STD, 1, HV);
        for (auto& r : each(REACTIONS)) {
          if (Is(v(RPHASE(r)), "V"))
            w.eq(21, QPROP(r) - SIGMA(c, C, HV(c) * COEF(c, r)));
          else
            w.eq(22, QPROP(r) - SIGMA(c, C, HL(c) * COEF(c, r)));
          if (Is(v(USERHOR(r)), "No")) w.eq(23, +QH(r));
        }
        for (auto& r : each(REACTIONS)) w.eq(24, QHR(r) - (QPROP(r) + QH(r)));
      } else {
        for (auto& r : each(REACTIONS)) w.eq(25, QHR(r) - QH(r));
      }
      w.eq(26, QTOT - SIGMA(r, REACTIONS, QH(r) * RATEU(r)));
    } else {
      w.eq(27, +QTOT);
    }
  });
}

QZ_DEFINE_MODEL(USERREACTION, "Model USERREACTION\tV11")
QZ_ARRAY_DEFINE(I, QZ_USERREACTION)
QZ_ARRAY_DEFINE(II, QZ_USERREACTION)

// The helpers evaluate the sums their equations write.
double QZ_USERREACTION::Sigma00000000225F1C30() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), RATE(c)); });
}

double QZ_USERREACTION::Sigma00000000225F1F80() {
  return qz::Evaluate([&] { return SIGMA(r, REACTIONS, QH(r) * RATEU(r)); });
}

double QZ_USERREACTION::Sigma00000000225F22D0(QZ_IntegerSetIter& r) {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), HL(c) * COEF(c, r)); });
}

double QZ_USERREACTION::Sigma00000000225F2620(QZ_IntegerSetIter& r) {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), HV(c) * COEF(c, r)); });
}
