// The reactor vessel's balances: the outlet enthalpy of one phase, the bulk
// liquid of two liquids, the tank volume, and by the reactor type either
// the stirred tank's component balances and holdup volumes or the plug
// flow's volume tracking, delays and inlet density (statements 176 to 179).
#include "reactor/reactorbase2.h"

#include "frame/describe.h"

void QZ_REACTORBASE2::Balances(Walker& w) {
  auto& C = ComponentList();
  const char* phases = v(VALIDPHASES);
  // The outlet enthalpy of a vessel of one phase.
  w.statement(176, [&] {
    if (Is(phases, "Solid-Only"))
      w.eq(185, H_OUT - H);
    else if (Is(phases, "Vapor-Only"))
      w.eq(186, H_OUT - HV);
    else if (Is(phases, "Liquid-Only"))
      w.eq(187, H_OUT - HL);
  });
  // The bulk liquid of two liquids, weighted by liquid 1's share BETA:
  // density from additive molar volumes, composition, enthalpy, molar
  // weight.
  auto twoLiquids = [&](int n) {
    w.eq(n, 1.0 - RHOL * (BETA / RHOL1 + (1 - BETA) / RHOL2));
    for (auto& i : each(C)) w.eq(n + 1, X(i) - (BETA * X1(i) + (1 - BETA) * X2(i)));
    w.eq(n + 2, HL - (BETA * HL1 + (1 - BETA) * HL2));
    w.eq(n + 3, MWL - (BETA * MWL1 + (1 - BETA) * MWL2));
  };
  w.statement(177, [&] {
    if (Is(phases, "Liquid-FreeWater")) {
      w.eq(188, BETA - LF1);
      twoLiquids(189);
    } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
      w.call(procedure<QZProc_PDIVIDE>(193, 607986480).mode(20), LF1, LF, BETA);
      twoLiquids(194);
      if (!Is(v(RTYPE), "CSTR")) w.eq(198, LF + (-1.0 + VF));
    }
  });
  // The tank of a stirred vessel, with room above the contents when the
  // pressure is set.
  w.statement(178, [&] {
    if (Is(v(RTYPE), "CSTR")) {
      if (v(PFLAG))
        w.eq(199, V_TANK - 1.05 * V);
      else
        w.eq(200, V_TANK - V);
    }
  });
  w.statement(179, [&] {
    if (Is(v(RTYPE), "CSTR"))
      StirredTank(w);
    else if (Is(v(RTYPE), "PFR"))
      PlugFlow(w);
  });
}

// The stirred tank: the component balances and the relations that close
// the holdup (chain A), then the phases' holdups, densities and volumes
// (chain B).
void QZ_REACTORBASE2::StirredTank(Walker& w) {
  auto& C = ComponentList();
  const char* phases = v(VALIDPHASES);
  // Balance of one outlet stream with the overflow o of its phase.
  auto single = [&](int n, auto& o) {
    for (auto& i : each(C))
      w.eq(n, der(MC(i)) * (3600 / TIMESCALER) + ((F_OUT + o) * Z_OUT(i) - FOUT * ZOUT(i)));
  };
  // Balance of the liquid and vapour outlets.
  auto split = [&](int n) {
    for (auto& i : each(C))
      w.eq(n, der(MC(i)) * (3600 / TIMESCALER) +
                  ((FL_OUT + FL_OVERFLOW) * X(i) + ((FV_OUT + FV_OVERFLOW) * Y(i) - FOUT * ZOUT(i))));
  };
  // The component holdup from the true-component holdup and generation.
  auto generated = [&](int n) {
    for (auto& i : each(C)) w.eq(n, MC(i) - (MCP(i) * (1.0 + GEN(i)) + TOL_MCP * GEN(i)));
  };
  auto mixed = [&](int n) {
    for (auto& i : each(C)) w.eq(n, MC(i) - M * Z_OUT(i));
  };
  auto phased = [&](int n) {
    for (auto& i : each(C)) w.eq(n, MC(i) - (ML * X(i) + MV * Y(i)));
  };
  auto closesFractions = [&](int n) { w.eq(n, -1.0 + SIGMA(i, C, Z_OUT(i))); };
  auto closesHoldup = [&](int n) { w.eq(n, M - SIGMA(i, C, MC(i))); };
  // The component set intersected with itself `times` more times: the
  // loop sets of the true-component balances.
  auto components = [&](int times) {
    QZ_SetValue set(v(C));
    for (int k = 0; k < times; ++k) set *= v(C);
    return set;
  };
  if (Is(phases, "Solid-Only")) {
    single(201, FS_OVERFLOW);
    mixed(202);
    closesFractions(203);
  } else if (Is(phases, "Vapor-Only")) {
    single(204, FV_OVERFLOW);
    mixed(205);
    closesFractions(206);
  } else if (Is(phases, "Liquid-Only")) {
    if (Is(v(TRUECOMPS), "YES")) {
      for (auto& i : each(components(3)))
        w.eq(207, der(MCP(i)) * (3600 / TIMESCALER) -
                      ((FOUT * ZOUT(i) - (F_OUT + FL_OVERFLOW) * Z_OUT(i)) + KTC * M * GEN(i)));
      generated(208);
      mixed(209);
      closesFractions(210);
    } else {
      single(211, FL_OVERFLOW);
      mixed(212);
      closesFractions(213);
    }
  } else if (Is(phases, "Liquid-FreeWater")) {
    single(214, FL_OVERFLOW);
    mixed(215);
    closesFractions(216);
  } else if (Is(phases, "Vapor-Liquid")) {
    if (Is(v(TRUECOMPS), "YES")) {
      for (auto& i : each(components(4)))
        w.eq(217, der(MCP(i)) * (3600 / TIMESCALER) -
                      (FOUT * ZOUT(i) - (FV_OUT + FV_OVERFLOW) * Y(i) -
                       (FL_OUT + FL_OVERFLOW) * X(i) + KTC * M * GEN(i)));
      generated(218);
      phased(219);
      closesHoldup(220);
    } else {
      split(221);
      phased(222);
      closesHoldup(223);
    }
  } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
    split(224);
    phased(225);
    closesHoldup(226);
  }
  // The phases' holdups, densities and volumes.
  if (Is(phases, "Solid-Only")) {
    w.eq(227, M - RHO * VS);
  } else if (Is(phases, "Vapor-Only")) {
    w.eq(228, M - RHOV * V);
  } else if (Is(phases, "Liquid-Only")) {
    w.eq(229, M - RHOL * VL);
  } else if (Is(phases, "Liquid-FreeWater")) {
    w.eq(230, ML1 - RHOL1 * VL1);
    w.eq(231, ML2 - RHOL2 * VL2);
    w.eq(232, ML1 - LF1 * M);
    w.eq(233, ML2 - LF2 * M);
    w.eq(234, VL - (VL1 + VL2));
  } else if (Is(phases, "Vapor-Liquid")) {
    w.eq(235, ML - RHOL * VL);
    w.eq(236, MV - RHOV * VV);
    w.eq(237, V - (VL + VV + VSOLID));
    w.eq(238, ML - LF * M);
    w.eq(239, MV - VF * M);
  } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
    w.eq(240, ML - RHOL * VL);
    w.eq(241, MV - RHOV * VV);
    w.eq(242, ML1 - RHOL1 * VL1);
    w.eq(243, ML2 - RHOL2 * VL2);
    w.eq(244, V - (VL + VV + VSOLID));
    w.eq(245, ML - (ML1 + ML2));
    w.eq(246, ML1 - LF1 * M);
    w.eq(247, ML2 - LF2 * M);
    w.eq(248, MV - VF * M);
    w.eq(249, ML - LF * M);
  }
}

// The plug flow: the volume from the geometry, the cumulative volume and
// its value one residence time earlier, the residence time from them, the
// inlet delayed by it, and the inlet's molar flow, volume flow and density.
void QZ_REACTORBASE2::PlugFlow(Walker& w) {
  auto& C = ComponentList();
  const char* phases = v(VALIDPHASES);
  // The elapsed time in hours.
  auto hours = [&] { return TIME() * (0.0002777777777777778 * TIMESCALER); };
  // The residence time in the host's time unit.
  auto residence = [&] { return TAU * (3600 / TIMESCALER); };
  w.eq(250, 4 * V - PI * DIAM * (DIAM * L));
  w.call(procedure<QZProc_PSOLMODE>(251, 607982112), SOLMODE);
  w.cond(39, abs(-1.0 + SOLMODE) < 1e-05, [&] { w.eq(252, der(VCUM) + VCUM); },
         [&] { w.eq(253, der(VCUM) * (3600 / TIMESCALER) - FVOL); });
  w.eq(254, VCUM_OLD - delay(VCUM, residence()));
  w.eq(255, FVOL0 - delay(FVOL, TIME()));
  w.cond(40, hours() > TAU, [&] { w.eq(256, V + (VCUM_OLD - VCUM)); },
         [&] {
           w.cond(41, FVOL0 > EPS,
                  [&] { w.eq(257, V - (VCUM - VCUM_OLD + FVOL0 * (TAU - hours()))); },
                  [&] { w.eq(258, TAU - V / EPS); });
         });
  for (auto& i : each(C)) w.eq(259, ZDELAY(i) - delay(ZIN(i), residence()));
  w.eq(260, HDELAY - delay(HIN, residence()));
  w.eq(261, FIN - FVOL * RHOIN);
  if (v(NS) == 1) {
    for (auto& c : each(IN_F.ConnectionSet())) w.eq(262, 1.0 - Feed(c).V * RHOIN);
  } else if (Is(phases, "Liquid-FreeWater")) {
    w.eq(263, 1.0 - RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN));
  } else if (Is(phases, "Vapor-Liquid")) {
    w.eq(264, 1.0 - RHOIN * (LFIN / RHOLIN + VFIN / RHOVIN));
  } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
    w.eq(265, 1.0 - RHOIN * (LF1IN / RHOL1IN + LF2IN / RHOL2IN + VFIN / RHOVIN));
  }
}
