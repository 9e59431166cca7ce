#include "machine/trivoxcooler.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_VALIDPHASETYPE_TRIVOXCOOLER, "Vapor-Liquid",
                      "Vapor-Liquid\"Vapor-Liquid-Liquid\"Vapor-Only\"")

// Each sub-model array's set is registered right before it and holds 1 in
// its option case alone.
void QZ_TRIVOXCOOLER::Members(MemberWalk& m) {
#include "machine/trivoxcooler.members"
}

int QZ_TRIVOXCOOLER::VapourOnly() {
  return Is(v(VALIDPHASES), "Vapor-Only") && Is(v(EFLASH), "No") ? 1 : 0;
}
int QZ_TRIVOXCOOLER::VapourOnlyTrue() {
  return Is(v(VALIDPHASES), "Vapor-Only") && Is(v(EFLASH), "Yes") ? 1 : 0;
}
int QZ_TRIVOXCOOLER::VapourLiquid() {
  return Is(v(VALIDPHASES), "Vapor-Liquid") && Is(v(TRUECOMPS), "No") ? 1 : 0;
}
int QZ_TRIVOXCOOLER::VapourLiquidTrue() {
  return Is(v(VALIDPHASES), "Vapor-Liquid") && Is(v(TRUECOMPS), "Yes") ? 1 : 0;
}
int QZ_TRIVOXCOOLER::ThreePhase() { return Is(v(VALIDPHASES), "Vapor-Liquid-Liquid") ? 1 : 0; }

void QZ_TRIVOXCOOLER::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(11, VALIDPHASES, "Vapor-Liquid");
  a(12, PRESOPT, "Fixed");
  a(13, FRAC_MIN, 0.001);
  a(14, C0.SPEC(), QZ_Fixed);
  a(15, PDROPR, 0.0);
  a(16, PDROPR.SPEC(), QZ_Fixed);
  a(17, QR, 0.0);
  a(18, T.UPPER(), v(*T_MAX));
  a(19, T.LOWER(), v(*T_MIN));
  a(20, LK_PDROP, 0.0);
  a(21, LK_PDROP.SPEC(), QZ_Fixed);
  a(22, AVIN, 1.0);
  // Equal mole fractions to start from.
  for (auto& c : each(C)) a(23, Y(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(24, X(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(25, X1(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(26, X2(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(27, GEN(c), 0.0);
  // The electrolyte chemistry of the component list.
  a(28, GLOBALCHEM, C.Options()("CHEMISTRY"));
  a(29, SIMAPP, C.Options()("TRUE-COMP"));
  a(30, TRUECOMPS, "No");
  a(31, EFLASH, "No");
  for (auto& s : each(GLOBALCHEM)) a(32, CHEMID, static_cast<const char*>(QZ_Concat("Chemistry.", v(s))));
  // The reference designates the chemistry by name.
  a(33, static_cast<QZ_GlobalStructureRefBase&>(CHEMISTRYNAME), v(CHEMID));
  for (auto& s : each(SIMAPP)) a(34, SSIMAPP, v(s));
  if (Is(v(SSIMAPP), "Yes") && v(GLOBALCHEM) != QZ_StrSetValue("<none>\"") &&
      SizeOfSet(v(GLOBALCHEM)) != 0) {
    a(35, EFLASH, "Yes");
    if (InSet(v(VALIDPHASES), QZ_StrSetValue("Vapor-Liquid\"")))
      a(36, TRUECOMPS, "Yes");
    else
      a(37, TRUECOMPS, "No");
  } else {
    a(38, EFLASH, "No");
    a(39, TRUECOMPS, "No");
  }
  // The electrolyte flash takes the phases and the chemistry.
  for (auto& i : each(QZ_IntSetValue(1, VapourOnlyTrue())))
    a(40, PEVAP(i).VALIDPHASES, v(VALIDPHASES));
  for (auto& i : each(QZ_IntSetValue(1, VapourOnlyTrue())))
    a(41, PEVAP(i).CHEMISTRYNAME, v(CHEMISTRYNAME));
  for (auto& i : each(QZ_IntSetValue(1, VapourLiquidTrue())))
    a(42, PEFLASH2(i).VALIDPHASES, v(VALIDPHASES));
  for (auto& i : each(QZ_IntSetValue(1, VapourLiquidTrue())))
    a(43, PEFLASH2(i).CHEMISTRYNAME, v(CHEMISTRYNAME));
  // A connected knockout of a pressure-driven run takes its pressure drop.
  if (v(OUT_LK.ISCONNECTED) && v(PDRIVEN)) a(44, LK_PDROP.SPEC(), QZ_Free);
}

void QZ_TRIVOXCOOLER::Equations(Walker& w) {
  auto& C = ComponentList();
  auto cases = [&](int n) { return each(QZ_IntSetValue(1, n)); };
  // The components a sub-model shares with a list, in the sub-model's order.
  auto shared = [&](auto& model, auto& list) {
    return each(qz::Intersect(v(model.ComponentList()), v(list)));
  };
  // The vapour property sub-model.
  w.statement(1, [&] { for (auto& i : cases(VapourOnly())) w.eq(10, PVAP(i).T - T); });
  w.statement(2, [&] { for (auto& i : cases(VapourOnly())) w.eq(11, PVAP(i).P - P); });
  w.statement(3, [&] {
    for (auto& i : cases(VapourOnly()))
      for (auto& c : shared(PVAP(i), C)) w.eq(12, PVAP(i).Y(c) - ZIN(c));
  });
  w.statement(4, [&] { for (auto& i : cases(VapourOnly())) w.eq(13, PVAP(i).HV - OUT_P.H); });
  w.statement(5, [&] { for (auto& i : cases(VapourOnly())) w.eq(14, PVAP(i).RHOV - RHOV); });
  w.statement(6, [&] { for (auto& i : cases(VapourOnly())) w.eq(15, PVAP(i).MW - MWV); });
  // The vapour on true components.
  w.statement(7, [&] { for (auto& i : cases(VapourOnlyTrue())) w.eq(16, PEVAP(i).T - T); });
  w.statement(8, [&] { for (auto& i : cases(VapourOnlyTrue())) w.eq(17, PEVAP(i).P - P); });
  w.statement(9, [&] {
    for (auto& i : cases(VapourOnlyTrue()))
      for (auto& c : shared(PEVAP(i), C)) w.eq(18, PEVAP(i).Y(c) - ZIN(c));
  });
  w.statement(10, [&] { for (auto& i : cases(VapourOnlyTrue())) w.eq(19, PEVAP(i).HV - OUT_P.H); });
  w.statement(11, [&] { for (auto& i : cases(VapourOnlyTrue())) w.eq(20, PEVAP(i).RHOV - RHOV); });
  w.statement(12, [&] { for (auto& i : cases(VapourOnlyTrue())) w.eq(21, PEVAP(i).MWV - MWV); });
  // The two-phase flash.
  w.statement(13, [&] { for (auto& i : cases(VapourLiquid())) w.eq(22, PFLASH2(i).T - T); });
  w.statement(14, [&] { for (auto& i : cases(VapourLiquid())) w.eq(23, PFLASH2(i).P - P); });
  w.statement(15, [&] {
    for (auto& i : cases(VapourLiquid()))
      for (auto& c : shared(PFLASH2(i), C)) w.eq(24, PFLASH2(i).Z(c) - ZIN(c));
  });
  w.statement(16, [&] { for (auto& i : cases(VapourLiquid())) w.eq(25, PFLASH2(i).LF - LF); });
  w.statement(17, [&] { for (auto& i : cases(VapourLiquid())) w.eq(26, PFLASH2(i).VF - VF); });
  w.statement(18, [&] {
    for (auto& i : cases(VapourLiquid()))
      for (auto& c : shared(PFLASH2(i), C)) w.eq(27, PFLASH2(i).X(c) - X(c));
  });
  w.statement(19, [&] {
    for (auto& i : cases(VapourLiquid()))
      for (auto& c : shared(PFLASH2(i), C)) w.eq(28, PFLASH2(i).Y(c) - Y(c));
  });
  w.statement(20, [&] { for (auto& i : cases(VapourLiquid())) w.eq(29, PFLASH2(i).HV - HV); });
  w.statement(21, [&] { for (auto& i : cases(VapourLiquid())) w.eq(30, PFLASH2(i).HL - HL); });
  w.statement(22, [&] { for (auto& i : cases(VapourLiquid())) w.eq(31, PFLASH2(i).RHOV - RHOV); });
  w.statement(23, [&] { for (auto& i : cases(VapourLiquid())) w.eq(32, PFLASH2(i).RHOL - RHOL); });
  w.statement(24, [&] { for (auto& i : cases(VapourLiquid())) w.eq(33, PFLASH2(i).MWV - MWV); });
  w.statement(25, [&] { for (auto& i : cases(VapourLiquid())) w.eq(34, PFLASH2(i).MWL - MWL); });
  // The two-phase flash on true components.
  w.statement(26, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(35, PEFLASH2(i).T - T); });
  w.statement(27, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(36, PEFLASH2(i).P - P); });
  w.statement(28, [&] {
    for (auto& i : cases(VapourLiquidTrue()))
      for (auto& c : shared(PEFLASH2(i), OUT_P.ComponentList()))
        w.eq(37, PEFLASH2(i).Z(c) - OUT_P.Z(c));
  });
  w.statement(29, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(38, PEFLASH2(i).LF - LF); });
  w.statement(30, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(39, PEFLASH2(i).VF - VF); });
  w.statement(31, [&] {
    for (auto& i : cases(VapourLiquidTrue()))
      for (auto& c : shared(PEFLASH2(i), C)) w.eq(40, PEFLASH2(i).X(c) - X(c));
  });
  w.statement(32, [&] {
    for (auto& i : cases(VapourLiquidTrue()))
      for (auto& c : shared(PEFLASH2(i), C)) w.eq(41, PEFLASH2(i).Y(c) - Y(c));
  });
  w.statement(33, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(42, PEFLASH2(i).HV - HV); });
  w.statement(34, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(43, PEFLASH2(i).HL - HL); });
  w.statement(35, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(44, PEFLASH2(i).RHOV - RHOV); });
  w.statement(36, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(45, PEFLASH2(i).RHOL - RHOL); });
  w.statement(37, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(46, PEFLASH2(i).MWV - MWV); });
  w.statement(38, [&] { for (auto& i : cases(VapourLiquidTrue())) w.eq(47, PEFLASH2(i).MWL - MWL); });
  w.statement(39, [&] {
    for (auto& i : cases(VapourLiquidTrue()))
      for (auto& c : shared(PEFLASH2(i), C)) w.eq(48, PEFLASH2(i).GEN(c) - GEN(c));
  });
  // The three-phase flash.
  w.statement(40, [&] { for (auto& i : cases(ThreePhase())) w.eq(49, PFLASH3(i).T - T); });
  w.statement(41, [&] { for (auto& i : cases(ThreePhase())) w.eq(50, PFLASH3(i).P - P); });
  w.statement(42, [&] {
    for (auto& i : cases(ThreePhase()))
      for (auto& c : shared(PFLASH3(i), C)) w.eq(51, PFLASH3(i).Z(c) - ZIN(c));
  });
  w.statement(43, [&] { for (auto& i : cases(ThreePhase())) w.eq(52, PFLASH3(i).LF1 - LF1); });
  w.statement(44, [&] { for (auto& i : cases(ThreePhase())) w.eq(53, PFLASH3(i).LF2 - LF2); });
  w.statement(45, [&] { for (auto& i : cases(ThreePhase())) w.eq(54, PFLASH3(i).VF - VF); });
  w.statement(46, [&] {
    for (auto& i : cases(ThreePhase()))
      for (auto& c : shared(PFLASH3(i), C)) w.eq(55, PFLASH3(i).Y(c) - Y(c));
  });
  w.statement(47, [&] {
    for (auto& i : cases(ThreePhase()))
      for (auto& c : shared(PFLASH3(i), C)) w.eq(56, PFLASH3(i).X1(c) - X1(c));
  });
  w.statement(48, [&] {
    for (auto& i : cases(ThreePhase()))
      for (auto& c : shared(PFLASH3(i), C)) w.eq(57, PFLASH3(i).X2(c) - X2(c));
  });
  w.statement(49, [&] { for (auto& i : cases(ThreePhase())) w.eq(58, PFLASH3(i).HV - HV); });
  w.statement(50, [&] { for (auto& i : cases(ThreePhase())) w.eq(59, PFLASH3(i).HL1 - HL1); });
  w.statement(51, [&] { for (auto& i : cases(ThreePhase())) w.eq(60, PFLASH3(i).HL2 - HL2); });
  w.statement(52, [&] { for (auto& i : cases(ThreePhase())) w.eq(61, PFLASH3(i).RHOV - RHOV); });
  w.statement(53, [&] { for (auto& i : cases(ThreePhase())) w.eq(62, PFLASH3(i).RHOL1 - RHOL1); });
  w.statement(54, [&] { for (auto& i : cases(ThreePhase())) w.eq(63, PFLASH3(i).RHOL2 - RHOL2); });
  w.statement(55, [&] { for (auto& i : cases(ThreePhase())) w.eq(64, PFLASH3(i).MWL1 - MWL1); });
  w.statement(56, [&] { for (auto& i : cases(ThreePhase())) w.eq(65, PFLASH3(i).MWL2 - MWL2); });
  w.statement(57, [&] { for (auto& i : cases(ThreePhase())) w.eq(66, PFLASH3(i).MWV - MWV); });
  // The outlets: the balances, the knockout's split and the outlet states.
  w.statement(58, [&] { Outlets(w); });
  // The enthalpy difference per mole of feed.
  w.statement(59, [&] {
    if (Is(v(TRUECOMPS), "No"))
      w.call(procedure<QZProc_PDIVIDE>(97, 0x2402EEA0).mode(20), Q, FIN, HDIFF);
  });
  // The outlet pressure, and the pressure drop fixed or from the flows.
  w.statement(60, [&] { w.eq(98, OUT_P.P + (PDROP - PIN)); });
  w.statement(61, [&] {
    if (Is(v(PRESOPT), "Fixed")) {
      w.call(procedure<QZProc_PMINRAMP>(99, 0x2402F060), PDROPR, P, P_MIN, PDROP);
    } else if (Is(v(PRESOPT), "Calculated")) {
      if (Is(v(VALIDPHASES), "Vapor-Only")) {
        w.eq(100, PDROP - C0 * RHOV * (MWV * FVOL_OUT * (FVOL_OUT + EPS)));
        w.eq(101, FVOL_OUT * RHOV - F);
      } else {
        w.eq(104, PDROP - C0 * (RHOL * MWL * (FVOLL_OUT * (FVOLL_OUT + EPS)) +
                                RHOV * MWV * (FVOLV_OUT * (FVOLV_OUT + EPS))));
        w.eq(105, FVOLL_OUT * RHOL - LF * F);
        w.eq(106, FVOLV_OUT * RHOV - VF * F);
      }
    }
  });
  // The liquid of three phases, the two liquids mixed by the split.
  w.statement(62, [&] {
    if (!Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) return;
    w.eq(107, 1.0 - RHOL * (BETA / RHOL1 + (1.0 - BETA) / RHOL2));
    w.eq(108, MWL - (BETA * MWL1 + (1.0 - BETA) * MWL2));
    w.eq(109, HL - (BETA * HL1 + (1.0 - BETA) * HL2));
    w.eq(110, LF - (LF1 + LF2));
    for (auto& c : each(C)) w.eq(111, X(c) - (BETA * X1(c) + (1.0 - BETA) * X2(c)));
    w.call(procedure<QZProc_PDIVIDE>(112, 0x24030100).mode(20), LF1, LF, BETA);
  });
  // The duty, and the heat streams.
  w.statement(63, [&] {
    w.call(procedure<QZProc_PQSPEC>(113, 0x2402F4C0).mode(5), QR, T, T_MIN, T_MAX, DELTA_T, Q);
  });
  w.statement(64, [&] {
    w.eq(114, OUT_HS.Q + (QR - SIGMA(j, IN_HS.ConnectionSet(), IN_HS.CONNECTION(j).Q)));
  });
  w.statement(65, [&] {
    if (SizeOfSet(v(IN_HS.ConnectionSet())) != 0 && !v(OUT_HS.ISCONNECTED)) w.eq(115, +OUT_HS.Q);
  });
  // The density and the outlets' molar volumes.
  w.statement(66, [&] {
    const bool knockout = v(OUT_LK.ISCONNECTED);
    if (Is(v(VALIDPHASES), "Vapor-Only")) {
      w.eq(117, RHO - RHOV);
      w.eq(118, 1.0 - OUT_P.V * RHO);
    } else if (Is(v(VALIDPHASES), "Vapor-Liquid")) {
      if (knockout) {
        w.eq(119, 1.0 - OUT_P.V * RHOV);
        w.eq(120, 1.0 - OUT_LK.V * RHOL);
      } else {
        w.eq(121, 1.0 - RHO * (VF / RHOV + LF / RHOL));
        w.eq(122, 1.0 - OUT_P.V * RHO);
      }
    } else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid")) {
      if (knockout) {
        w.eq(123, 1.0 - OUT_P.V * RHOV);
        w.eq(124, 1.0 - OUT_LK.V * RHOL);
      } else {
        w.eq(125, 1.0 - RHO * (VF / RHOV + LF1 / RHOL1 + LF2 / RHOL2));
        w.eq(126, 1.0 - OUT_P.V * RHO);
      }
    }
  });
}

// Statement 58: the whole stream through OUT_P, or, with the knockout
// connected, the vapour through OUT_P and the liquid through OUT_LK.
void QZ_TRIVOXCOOLER::Outlets(Walker& w) {
  auto& C = ComponentList();
  auto feedFraction = [&] { return MAXOF(j, IN_F.ConnectionSet(), IN_F.CONNECTION(j).FRAC); };
  auto generated = [&] { return SIGMA(c, C, GEN(c)); };
  const bool trueComponents = Is(v(TRUECOMPS), "Yes");
  if (!v(OUT_LK.ISCONNECTED)) {
    if (trueComponents)
      w.eq(67, FIN * HIN - OUT_P.F * OUT_P.H + Q);
    else
      w.eq(68, HIN - OUT_P.H + HDIFF);
    if (Is(v(TRUECOMPS), "Yes")) {
      w.eq(69, FIN - OUT_P.F * (1.0 - generated()));
      for (auto& c : each(qz::Intersect(qz::Intersect(v(C), v(OUT_P.ComponentList())), v(C))))
        w.eq(70, FIN * ZIN(c) - OUT_P.F * (OUT_P.Z(c) - GEN(c)));
    } else {
      w.eq(71, OUT_P.F - FIN);
      for (auto& c : each(qz::Intersect(v(OUT_P.ComponentList()), v(C))))
        w.eq(72, OUT_P.Z(c) - ZIN(c));
    }
    w.eq(73, OUT_P.FRAC - feedFraction());
    w.eq(74, OUT_P.T - T);
    w.eq(75, OUT_P.P - P);
    if (Is(v(PRESOPT), "Calculated")) w.eq(76, OUT_P.F - F * OUT_P.FRAC);
    if (InSet(v(VALIDPHASES), QZ_StrSetValue("Vapor-Liquid\"Vapor-Liquid-Liquid\"")))
      w.eq(77, OUT_P.H - (VF * HV + LF * HL));
    return;
  }
  if (trueComponents)
    w.eq(78, FIN * HIN - OUT_P.F * OUT_P.H - OUT_LK.F * OUT_LK.H + Q);
  else
    w.eq(79, HIN - VF * OUT_P.H - LF * OUT_LK.H + HDIFF);
  w.eq(80, AVIN - feedFraction());
  w.call(procedure<QZProc_PMINRAMP>(81, 0x2402CE40), AVIN, VF, FRAC_MIN, OUT_P.FRAC);
  w.call(procedure<QZProc_PMINRAMP>(82, 0x2402E5E0), AVIN, LF, FRAC_MIN, OUT_LK.FRAC);
  if (Is(v(TRUECOMPS), "Yes")) {
    w.eq(83, FIN - (OUT_P.F + OUT_LK.F) * (1.0 - generated()));
    for (auto& c : each(qz::Intersect(
             qz::Intersect(qz::Intersect(v(C), v(C)), v(OUT_P.ComponentList())),
             v(OUT_LK.ComponentList()))))
      w.eq(84, FIN * ZIN(c) + ((OUT_P.F + OUT_LK.F) * GEN(c) -
                               (OUT_P.F * OUT_P.Z(c) + OUT_LK.F * OUT_LK.Z(c))));
  } else {
    w.eq(85, OUT_P.F - FIN * VF);
    w.eq(86, OUT_LK.F - FIN * LF);
  }
  for (auto& c : each(qz::Intersect(v(OUT_P.ComponentList()), v(C)))) w.eq(87, OUT_P.Z(c) - Y(c));
  w.eq(88, OUT_P.T - T);
  w.eq(89, OUT_P.P - P);
  w.eq(90, OUT_P.H - HV);
  for (auto& c : each(qz::Intersect(v(OUT_LK.ComponentList()), v(C))))
    w.eq(91, OUT_LK.Z(c) - X(c));
  w.eq(92, OUT_LK.T - T);
  w.eq(93, OUT_LK.P + (LK_PDROP - P));
  w.eq(94, OUT_LK.H - HL);
  if (Is(v(PRESOPT), "Calculated")) {
    w.eq(95, OUT_P.F - F * VF * OUT_P.FRAC);
    w.eq(96, OUT_LK.F - F * LF * OUT_LK.FRAC);
  }
}

// The list constructs of the balances, over current values.
double QZ_TRIVOXCOOLER::Sigma00000000240142C0() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), GEN(c)); });
}

double QZ_TRIVOXCOOLER::Sigma0000000024015940() { return Sigma00000000240142C0(); }

double QZ_TRIVOXCOOLER::Sigma0000000024018200() {
  return qz::Evaluate([&] { return SIGMA(j, IN_HS.ConnectionSet(), IN_HS.CONNECTION(j).Q); });
}

double QZ_TRIVOXCOOLER::Max00000000240141C0(int k, double x) {
  return qz::MaxOfList([&] { return MAXOF(j, IN_F.ConnectionSet(), IN_F.CONNECTION(j).FRAC); },
                       k, x);
}

double QZ_TRIVOXCOOLER::Max0000000024015840(int k, double x) { return Max00000000240141C0(k, x); }

QZ_DEFINE_MODEL(TRIVOXCOOLER, "Model TRIVOXCOOLER\tV11")
