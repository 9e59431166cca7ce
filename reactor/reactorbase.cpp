#include "reactor/reactorbase.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_REACTORTYPE_REACTORBASE, "Instantaneous", "CSTR\"Instantaneous\"PFR\"")

void QZ_REACTORBASE::Members(MemberWalk& m) {
#include "reactor/reactorbase.members"
}

void QZ_REACTORBASE::Assignments(Assigner& a) {
  auto& C = ComponentList();
  // Options, uniform compositions, open outlets and the fixed data of the
  // heating medium.
  a(16, TIMESCALER, v(GLOBALTIMESCALER));
  a(17, MJ_TO_GJ, 0.001);
  a(18, VSTYPE, "Vertical");
  a(19, HTYPE, "Elliptical");
  a(20, HEATOPT, "Constant duty");
  a(21, LMTDSPEC, "Countercurrent");
  a(22, UOM, 1);
  a(23, DEL_VL, -0.001);
  a(24, DEL_VU, -0.001);
  for (auto& c : each(C)) a(25, ZTANK(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(26, X(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(27, X1(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(28, X2(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(29, Y(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(30, YIN(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(31, XIN(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(32, X1IN(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(33, X2IN(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(34, ZDELAY(c), 1.0 / SizeOfSet(v(C)));
  for (auto& s : each(*STRAVAIL)) a(35, AV(s), 1.0);
  for (auto& c : each(C)) a(36, Z_OUT(c), 1.0 / SizeOfSet(v(C)));
  a(37, AV_OUT, 1.0);
  a(38, FL_OVERFLOW, 0.0);
  a(39, FV_OVERFLOW, 0.0);
  a(40, QHT.LOWER(), -1e10);
  a(41, QHT.UPPER(), 1e10);
  a(42, T_MED.SPEC(), QZ_Fixed);
  a(43, UA.SPEC(), QZ_Fixed);
  a(44, TMED_IN.SPEC(), QZ_Fixed);
  a(45, HEATCP.SPEC(), QZ_Fixed);
  a(46, FL_MED.SPEC(), QZ_Fixed);
  a(47, MASS_MED.SPEC(), QZ_Fixed);
  a(48, LAMBDA_HEAT.SPEC(), QZ_Fixed);
  // Which of the pressure and the pressure drop is fixed.
  if (Is(v(RTYPE), "Instantaneous")) {
    a(49, P.SPEC(), QZ_Fixed);
  } else if (Is(v(RTYPE), "CSTR")) {
    if (Is(v(VALIDPHASES), "Liquid-Only") || Is(v(VALIDPHASES), "Liquid-FreeWater"))
      a(50, P.SPEC(), QZ_Fixed);
    if (v(PDRIVEN)) a(51, P_DROPR.SPEC(), QZ_Fixed);
  } else if (Is(v(RTYPE), "PFR")) {
    a(52, P_DROPR.SPEC(), QZ_Fixed);
  }
  // The duty is free while heat streams come in and the outlet heat port
  // is open; a dynamic medium's outlet temperature starts from its value.
  const char* heat = v(HEATOPT);
  if (Is(heat, "Constant duty")) {
    if (SizeOfSet(v(IN_HS.ConnectionSet())) != 0 && Not(v(OUT_HS.ISCONNECTED)) == 1)
      a(53, QR.SPEC(), QZ_Free);
    else
      a(54, QR.SPEC(), QZ_Fixed);
  } else if (Is(heat, "Constant temperature") || Is(heat, "LMTD") || Is(heat, "Condensing") ||
             Is(heat, "Evaporating")) {
  } else if (Is(heat, "Dynamic")) {
    a(55, TMED_OUT.SPEC(), QZ_Initial);
  }
}

void QZ_REACTORBASE::Equations(Walker& w) {
  w.statement(1, [&] {
    if (Is(v(RTYPE), "CSTR"))
      StirredTank(w);
    else if (Is(v(RTYPE), "PFR"))
      PlugFlow(w);
  });
  w.statement(2, [&] { Outflow(w); });
  w.statement(3, [&] { Energy(w); });
  w.statement(4, [&] { Duty(w); });
  // The heat of the heat streams goes to the duty; the rest leaves.
  w.statement(5, [&] {
    w.eq(93, OUT_HS.Q + (Q - SIGMA(k, IN_HS.ConnectionSet(), IN_HS.CONNECTION(k).Q)));
  });
  w.statement(6, [&] { w.eq(94, P + (P_DROP - PIN)); });
  // A fixed specified drop ramps the drop to keep the pressure above its
  // limit; else the specified drop is the drop.
  w.statement(7, [&] {
    if (P_DROPR.SpecCode() == QZ_Fixed)
      w.call(procedure<QZProc_PMINRAMP>(95, 605881072), P_DROPR, P, P_MIN, P_DROP);
    else
      w.eq(96, P_DROPR - P_DROP);
  });
  w.statement(8, [&] { Geometry(w); });
}

// The stirred tank: the vessel composition closes, each component balances
// with its outflows and holds the total holdup's share, and the admitted
// phases' holdups follow their densities, volumes and fractions.
void QZ_REACTORBASE::StirredTank(Walker& w) {
  auto& C = ComponentList();
  const char* phases = v(VALIDPHASES);
  auto accumulation = [&](auto& c) { return der(MC(c)) * (3600 / TIMESCALER); };
  // The balance of one outlet with the overflow o of its phase.
  auto single = [&](int n, auto& o) {
    for (auto& c : each(C))
      w.eq(n, accumulation(c) + (o * ZTANK(c) + (FOUT * ZTANK(c) - FIN * ZIN(c))));
  };
  w.eq(10, -1.0 + SIGMA(c, C, ZTANK(c)));
  if (Is(phases, "Vapor-Only")) {
    single(11, FV_OVERFLOW);
  } else if (Is(phases, "Liquid-Only")) {
    single(12, FL_OVERFLOW);
  } else if (Is(phases, "Liquid-FreeWater")) {
    single(13, FL_OVERFLOW);
  } else if (Is(phases, "Vapor-Liquid") || Is(phases, "Vapor-Liquid-Liquid") ||
             Is(phases, "Vapor-Liquid-FreeWater")) {
    for (auto& c : each(C))
      w.eq(14, accumulation(c) + (((FV_OUT + FL_OUT) + (FV_OVERFLOW + FL_OVERFLOW)) * ZTANK(c) -
                                  FIN * ZIN(c)));
  }
  for (auto& c : each(C)) w.eq(15, MC(c) - M * ZTANK(c));
  if (Is(phases, "Vapor-Only")) {
    w.eq(16, M - RHOV * V);
  } else if (Is(phases, "Liquid-Only")) {
    w.eq(17, M - RHOL * VL);
  } else if (Is(phases, "Liquid-FreeWater")) {
    w.eq(18, ML1 - RHOL1 * VL1);
    w.eq(19, ML2 - RHOL2 * VL2);
    w.eq(20, ML1 - LF1 * M);
    w.eq(21, ML2 - LF2 * M);
    w.eq(22, VL - (VL1 + VL2));
  } else if (Is(phases, "Vapor-Liquid")) {
    w.eq(23, ML - RHOL * VL);
    w.eq(24, MV - RHOV * VV);
    w.eq(25, V - (VL + VV));
    w.eq(26, ML - LF * M);
    w.eq(27, MV - VF * M);
  } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
    w.eq(28, ML - RHOL * VL);
    w.eq(29, MV - RHOV * VV);
    w.eq(30, V - (VL + VV));
    w.eq(31, ML1 - RHOL1 * VL1);
    w.eq(32, ML2 - RHOL2 * VL2);
    w.eq(33, ML1 - LF1 * M);
    w.eq(34, ML2 - LF2 * M);
    w.eq(35, MV - VF * M);
    w.eq(36, ML - LF * M);
  }
}

// The plug flow: the cylinder's volume, the cumulative outlet volume and
// its value one residence time earlier, the residence time from them, the
// feed delayed by it, and the feed's molar flow from its volume flow and
// density.
void QZ_REACTORBASE::PlugFlow(Walker& w) {
  auto& C = ComponentList();
  const char* phases = v(VALIDPHASES);
  // The elapsed time in hours.
  auto hours = [&] { return TIME() * (0.0002777777777777778 * TIMESCALER); };
  // The residence time in the host's time unit.
  auto residence = [&] { return TAU * (3600 / TIMESCALER); };
  w.eq(37, 4 * V - PI * DIAM * (DIAM * L));
  w.call(procedure<QZProc_PSOLMODE>(38, 605870656), SOLMODE);
  w.cond(22, abs(-1.0 + SOLMODE) < 1e-05, [&] { w.eq(39, der(VCUM) + VCUM); },
         [&] { w.eq(40, der(VCUM) * (3600 / TIMESCALER) - FVOL); });
  w.eq(41, VCUM_OLD - delay(VCUM, residence()));
  w.eq(42, FVOL0 - delay(FVOL, TIME()));
  w.cond(23, hours() > TAU, [&] { w.eq(43, V + (VCUM_OLD - VCUM)); },
         [&] {
           w.cond(24, FVOL0 > EPS,
                  [&] { w.eq(44, V - (VCUM - VCUM_OLD + FVOL0 * (TAU - hours()))); },
                  [&] { w.eq(45, TAU - V / EPS); });
         });
  w.eq(46, TDELAY - delay(TIN, residence()));
  for (auto& c : each(C)) w.eq(47, ZDELAY(c) - delay(ZIN(c), residence()));
  w.eq(48, HDELAY - delay(HIN, residence()));
  if (Is(phases, "Vapor-Only")) {
    w.eq(49, FIN - FVOL * RHOVIN);
  } else if (Is(phases, "Liquid-Only")) {
    w.eq(50, FIN - FVOL * RHOLIN);
  } else if (Is(phases, "Liquid-FreeWater")) {
    w.eq(51, 1.0 - RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN));
    w.eq(52, FIN - FVOL * RHOIN);
  } else if (Is(phases, "Vapor-Liquid")) {
    w.eq(53, 1.0 - RHOIN * (LFIN / RHOLIN + VFIN / RHOVIN));
    w.eq(54, FIN - FVOL * RHOIN);
  } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
    w.eq(55, 1.0 - RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN + VFIN / RHOVIN));
    w.eq(56, FIN - FVOL * RHOIN);
  }
}

// The outlet: a vessel without holdup passes on its feeds' largest
// fraction; a stirred tank's phases leave as their holdups allow (the
// availability and overflow of a phase from its pressure or volume between
// limits), the vapour and liquid draws specified or, pressure driven, split
// by the specified vapour fraction.
void QZ_REACTORBASE::Outflow(Walker& w) {
  const char* phases = v(VALIDPHASES);
  auto byPressure = [&](int n, int id, auto& available) {
    w.call(procedure<QZProc_PCHAIRX>(n, id).mode(5), 1.0, P, F_MAX, P_MIN, P_MAX, DEL_PL, DEL_PU,
           0, available, FV_OVERFLOW);
  };
  auto byVolume = [&](int n, int id, auto& upper, auto& available) {
    w.call(procedure<QZProc_PCHAIRX>(n, id).mode(5), 1.0, VL, F_MAX, V_HEEL, upper, DEL_VL,
           DEL_VU, 1, available, FL_OVERFLOW);
  };
  if (Is(v(RTYPE), "Instantaneous") || Is(v(RTYPE), "PFR")) {
    w.eq(57, AV_OUT - MAXOF(k, IN_F.ConnectionSet(), IN_F.CONNECTION(k).FRAC));
  } else if (Is(v(RTYPE), "CSTR")) {
    if (Is(phases, "Vapor-Only")) {
      byPressure(58, 605872448, AV_OUT);
      w.eq(59, AV_OUT - AV("VAPOR"));
    } else if (Is(phases, "Liquid-Only") || Is(phases, "Liquid-FreeWater")) {
      byVolume(60, 605870992, V, AV_OUT);
      w.eq(61, AV_OUT - AV("LIQUID"));
    } else if (Is(phases, "Vapor-Liquid") || Is(phases, "Vapor-Liquid-Liquid") ||
               Is(phases, "Vapor-Liquid-FreeWater")) {
      byPressure(62, 605870320, AV("VAPOR"));
      byVolume(63, 605873232, V_TANK, AV("LIQUID"));
      w.eq(64, AV_OUT - MAXOF(i, QZ_StrSetValue("Liquid\"Vapor\""), AV(i)));
      if (v(PDRIVEN)) {
        w.eq(65, FV_OUT - FOUT * (VF_OUT * AV("VAPOR") * AV("LIQUID") +
                                  AV("VAPOR") * (2.0 - AV("VAPOR") - AV("LIQUID"))));
      } else {
        w.eq(66, FL_OUT - FL_OUTR * AV("LIQUID"));
        w.eq(67, FV_OUT - FV_OUTR * AV("VAPOR"));
        w.eq(68, FML_OUT - FL_OUT * MWL);
        w.eq(69, FML_OUTR - FL_OUTR * MWL);
      }
      w.eq(70, FOUT - (FL_OUT + FV_OUT));
    }
  }
}

// The energy balance: steady without holdup (the plug flow's with the
// delayed feed enthalpy), dynamic in the stirred tank with the overflows of
// its phases; and the internal energy from the holdup's enthalpy.
void QZ_REACTORBASE::Energy(Walker& w) {
  const char* phases = v(VALIDPHASES);
  auto accumulation = [&] { return der(E) * (3600 / TIMESCALER); };
  if (Is(v(RTYPE), "Instantaneous")) {
    w.eq(71, FIN * HIN - F_OUT * H_OUT + Q);
  } else if (Is(v(RTYPE), "PFR")) {
    w.eq(72, FIN * HDELAY - F_OUT * H_OUT + Q);
  } else if (Is(v(RTYPE), "CSTR")) {
    const bool liquidOnly = Is(phases, "Liquid-Only") || Is(phases, "Liquid-FreeWater");
    if (Is(phases, "Vapor-Only"))
      w.eq(73, accumulation() - (FIN * HIN - F_OUT * H_OUT - FV_OVERFLOW * HV + Q));
    else if (liquidOnly)
      w.eq(74, accumulation() - (FIN * HIN - F_OUT * H_OUT - FL_OVERFLOW * HL + Q));
    else
      w.eq(75, accumulation() -
                   (FIN * HIN - F_OUT * H_OUT - FL_OVERFLOW * HL - FV_OVERFLOW * HV + Q));
    if (!liquidOnly)
      w.eq(76, E + (UCF13 * (P * V) - M * H_OUT));
    else
      w.eq(77, E - M * H_OUT);
  }
}

// The duty by the heat-transfer option: specified, from a medium at a
// constant temperature, by the log-mean temperature difference with the
// medium's balance, from a condensing or evaporating medium limited by its
// latent heat, or from a medium with its own dynamic balance.
void QZ_REACTORBASE::Duty(Walker& w) {
  const char* option = v(HEATOPT);
  if (Is(option, "Constant duty")) {
    w.call(procedure<QZProc_PQSPEC>(78, 605874016).mode(5), QR, T, T_MIN, T_MAX, DELTA_T, Q);
    if (SizeOfSet(v(IN_HS.ConnectionSet())) != 0 && !v(OUT_HS.ISCONNECTED)) w.eq(79, +OUT_HS.Q);
  } else if (Is(option, "Constant temperature")) {
    w.eq(80, Q - UA * UCF6 * (T_MED - T));
  } else if (Is(option, "LMTD")) {
    w.eq(81, Q - UA * UCF6 * LMTD);
    w.eq(82, Q + max(FL_MED, EPS) * HEATCP * (TMED_OUT - TMED_IN) / UCF18);
    w.eq(83, TNORM - T);
    w.call(procedure<QZProc_PLMTD>(84, 605875584).mode(20), TNORM, TMED_IN, T, TMED_OUT,
           LMTDSPEC, LMTD);
  } else if (Is(option, "Condensing")) {
    w.eq(85, QHT - UA * UCF6 * (T_MED - T));
    w.eq(86, QL - FL_MED * LAMBDA_HEAT * MJ_TO_GJ);
    w.eq(87, Q - min(QHT, QL));
  } else if (Is(option, "Evaporating")) {
    w.eq(88, QHT - UA * UCF6 * (T_MED - T));
    w.eq(89, QL + FL_MED * LAMBDA_HEAT * MJ_TO_GJ);
    w.eq(90, Q - max(QHT, QL));
  } else if (Is(option, "Dynamic")) {
    w.eq(91, Q - UA * UCF6 * (TMED_OUT - T));
    w.eq(92, MASS_MED * HEATCP * (der(TMED_OUT) * (3600 / TIMESCALER)) / UCF18 +
                 (Q - FL_MED * HEATCP * (TMED_IN - TMED_OUT) / UCF18));
  }
}

// A stirred tank's volume from its geometry, and its liquid volume below
// the level and its second liquid's below the interface level.
void QZ_REACTORBASE::Geometry(Walker& w) {
  if (!Is(v(RTYPE), "CSTR")) return;
  const char* phases = v(VALIDPHASES);
  w.call(procedure<QZProc_PVTVOL>(97, 605880064).list(ComponentList()), L, DIAM, HTYPE, V);
  if (!Is(phases, "Vapor-Only"))
    w.call(procedure<QZProc_PLEVVES>(98, 605879056), LEVEL, L, DIAM, VSTYPE, HTYPE, VL);
  if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater"))
    w.call(procedure<QZProc_PLEVVES>(99, 605876592), LEVEL2, L, DIAM, VSTYPE, HTYPE, VL2);
}

double QZ_REACTORBASE::Max000000002431D4F0(int k, double x) {
  return qz::Max(QZ_StrSetValue("Liquid\"Vapor\""), k, x, [&](auto& p) { return v(AV(p)); });
}

double QZ_REACTORBASE::Max000000002433BEF0(int k, double x) {
  return qz::Max(IN_F.ConnectionSet(), k, x,
                 [&](auto& c) { return v(IN_F.CONNECTION(c).FRAC); });
}

double QZ_REACTORBASE::Sigma0000000024321B70() {
  return qz::Evaluate(
      [&] { return SIGMA(k, IN_HS.ConnectionSet(), IN_HS.CONNECTION(k).Q); });
}

double QZ_REACTORBASE::Sigma0000000024337AF0() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), ZTANK(c)); });
}

QZ_DEFINE_MODEL(REACTORBASE, "Model REACTORBASE\tV11")
