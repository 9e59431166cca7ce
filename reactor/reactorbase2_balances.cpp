// The reactor vessel's balances: the outlet enthalpy of one phase, the bulk
// liquid of two liquids, the tank volume, and by the reactor type either
// the stirred tank's component balances and holdup volumes or the plug
// flow's volume tracking, delays and inlet density (statements 176 to 179);
// the outlet flows and availability (180), the energy balance (181), the
// heat transfer (182), the heat ports, pressure and pressure drop (183 to
// 186), a stirred tank's volumes and levels (187) and the product and
// decant ports (188 to 192), and the entry of the solids block (193).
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
  w.statement(180, [&] { OutletFlows(w); });
  w.statement(181, [&] { EnergyBalance(w); });
  w.statement(182, [&] { HeatTransfer(w); });
  // The heat leaving through the outlet heat port: the heat streams in less
  // the duty; the net duty is its opposite.
  w.statement(183, [&] {
    w.eq(312, OUT_HS.Q + (Q - SIGMA(c, IN_HS.ConnectionSet(), IN_HS.CONNECTION(c).Q)));
  });
  w.statement(184, [&] { w.eq(313, QNET + OUT_HS.Q); });
  w.statement(185, [&] { w.eq(314, P + (P_DROP - PIN)); });
  // A fixed specified drop ramps the drop to keep the pressure above its
  // limit; else the specified drop is the drop (P a variable of it).
  w.statement(186, [&] {
    if (P_DROPR.SpecCode() == QZ_Fixed)
      w.call(procedure<QZProc_PMINRAMP>(315, 607990624), P_DROPR, P, P_MIN, P_DROP);
    else
      w.eq(316, P_DROPR - (P_DROP + 1e-20 * P));
  });
  // A stirred tank's volume from its geometry, and the volumes below its
  // level (solids, or liquid and solids) and its interface level.
  w.statement(187, [&] {
    if (!Is(v(RTYPE), "CSTR")) return;
    const char* phases = v(VALIDPHASES);
    w.call(procedure<QZProc_PVTVOL>(317, 607992528).list(ComponentList()), L, DIAM, HTYPE, V);
    if (!Is(phases, "Vapor-Only")) {
      if (Is(phases, "Solid-Only")) {
        w.call(procedure<QZProc_PLEVVES>(318, 607994656), LEVEL, L, DIAM, VSTYPE, HTYPE, VS);
      } else {
        w.eq(319, VSLURRY - (VL + VSOLID));
        w.call(procedure<QZProc_PLEVVES>(320, 607990848), LEVEL, L, DIAM, VSTYPE, HTYPE, VSLURRY);
      }
    }
    if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater") ||
        Is(phases, "Liquid-FreeWater"))
      w.call(procedure<QZProc_PLEVVES>(321, 607990960), LEVEL2, L, DIAM, VSTYPE, HTYPE, VL2);
  });
  w.statement(188, [&] { Ports(w); });
  w.statement(189, [&] { w.eq(353, OUT_P.T - T); });
  w.statement(190, [&] { w.eq(354, OUT_P.P - P); });
  w.statement(191, [&] { w.eq(355, OUT_P.FRAC - AV_OUT); });
  w.statement(192, [&] { w.eq(356, -1.0 + OUT_P.SLIP); });
  w.statement(193, [&] { Solids(w); });
}

// The solids: without any, a stirred tank holds none; with them, the
// solids' volume is the two substreams', and a substream the vessel does
// not have holds nothing.
void QZ_REACTORBASE2::Solids(Walker& w) {
  if (!Is(v(SOLIDSPRESENT), "Yes")) {
    if (Is(v(RTYPE), "CSTR")) {
      w.eq(357, +VSOLID);
      w.eq(358, +SUM_NC);
      w.eq(359, +SUM_CI);
    }
    return;
  }
  if (Is(v(RTYPE), "CSTR")) w.eq(360, VSOLID - (VCI + VNC));
  if (SizeOfSet(v(NCSOLID)) == 0) {
    w.eq(361, +SUM_NC);
    w.eq(362, +VNC);
  } else {
    NonConventionalSolids(w);
  }
  if (SizeOfSet(v(CISOLID)) == 0) {
    w.eq(414, +SUM_CI);
    w.eq(415, +VCI);
    return;
  }
  ConventionalSolids(w);
}

// The NC solids: the product's NC enthalpy and density from its
// composition and analyses, its temperature and specific volume; the mixed
// NC inlet, its size distribution and analyses, copied from one feed or
// mass-weighted over several (wet, or dry for the analyses but moisture);
// the product's NC stream passed on by a reactor of no holdup, or a
// stirred tank's NC holdup and its outflow; the plug flow's delays.
void QZ_REACTORBASE2::NonConventionalSolids(Walker& w) {
  auto analyses = [&] {
    return std::make_tuple(
        VECTOR(c, OUT_P.NCSOLIDS, OUT_P.ZM_NC(1, c)),
        MATRIX(c, PROXANALCOMPS, a, PROXANALATTS, OUT_P.PROXANAL(1, c, a)),
        MATRIX(c, ULTANALCOMPS, a, ULTANALATTS, OUT_P.ULTANAL(1, c, a)),
        MATRIX(c, SULFANALCOMPS, a, SULFANALATTS, OUT_P.SULFANAL(1, c, a)),
        MATRIX(c, GENANALCOMPS, a, GENANALATTS, OUT_P.GENANAL(1, c, a)));
  };
  auto property = [&](auto call, auto& out) {
    std::apply([&](auto&&... in) { w.call(call, T, P, in..., out); }, analyses());
  };
  property(procedure<QZProc_PENTH_MASS_NCSOLID>(363, 608001040).flag(1).list(NCSOLIDS),
           OUT_P.HM_NC(1));
  property(procedure<QZProc_PDENS_MASS_NCSOLID>(364, 608001152).flag(1).list(NCSOLIDS), RHOM_NC);
  w.eq(365, OUT_P.VM_NC(1) - 0.001 / RHOM_NC);
  w.eq(366, OUT_P.T_NC(1) - T);
  w.eq(367, FM_NCIN(1) - SIGMA(c, NCCONS, Feed(c).FM_NC(1)));
  w.eq(368, FM_NCIN(1) * HM_NCIN -
                SIGMA(c, NCCONS, SIGMA(n, Ints(v(Feed(c).NCSOLID), v(Feed(c).NCSOLID)),
                                       Feed(c).FM_NC(n) * Feed(c).HM_NC(n))));
  const bool oneFeed = SizeOfSet(v(NCCONS)) == 1;
  if (oneFeed) {
    for (auto& c : each(NCCONS))
      for (auto& i : each(qz::Intersect(v(NCSOLIDS), v(Feed(c).NCSOLIDS))))
        w.eq(369, ZM_NCIN(i) - Feed(c).ZM_NC(1, i));
  } else {
    for (auto& i : each(NCSOLIDS))
      w.eq(370, FM_NCIN(1) * ZM_NCIN(i) - SIGMA(c, NCCONS, Feed(c).FM_NC(1) * Feed(c).ZM_NC(1, i)));
  }
  // The components whose analyses mix: those the block gives none for.
  auto mixed = [&] {
    QZ_StrSetValue components;
    for (auto& c : each(*PROXANALCOMPS))
      if (!InSet(c.String(), v(BLKNCATTR))) components.Add(c.String());
    return components;
  };
  const QZ_StrSetValue proximate = Without(Without(v(PROXANALATTS), "ASH"), "MOISTURE");
  const QZ_StrSetValue ultimate = Without(v(ULTANALATTS), "SULFUR");
  if (SizeOfSet(v(NCCONS)) == 1) {
    for (auto& k : each(NCCONS)) {
      if (v(PSDNC) == 1)
        for (auto& i : each(QZ_IntSetValue(1, v(NINTERVALSNC))))
          w.eq(371, PSD_NCOUT(i) - Feed(k).PSD_NC(1, i));
      for (auto& c : each(mixed())) {
        for (auto& a : each(*PROXANALATTS))
          w.eq(372, PROXANAL_OUT(c, a) - Feed(k).PROXANAL(1, c, a));
        for (auto& a : each(*ULTANALATTS)) w.eq(373, ULTANAL_OUT(c, a) - Feed(k).ULTANAL(1, c, a));
        for (auto& a : each(*SULFANALATTS))
          w.eq(374, SULFANAL_OUT(c, a) - Feed(k).SULFANAL(1, c, a));
      }
      for (auto& c : each(*GENANALCOMPS))
        for (auto& a : each(*GENANALATTS)) w.eq(375, GENANAL_OUT(c, a) - Feed(k).GENANAL(1, c, a));
    }
  } else {
    if (v(PSDNC) == 1)
      for (auto& i : each(QZ_IntSetValue(1, v(NINTERVALSNC))))
        w.eq(376, FM_NCOUT * PSD_NCOUT(i) -
                      SIGMA(k, NCCONS, Feed(k).FM_NC(1) * Feed(k).PSD_NC(1, i)));
    // The mixed analysis by wet mass, and by dry mass (less the moisture).
    auto wet = [&](int n, auto& out, auto in, auto& c, const auto& e) {
      w.eq(n, FM_NCOUT * ZM_NCOUT(c) * out(c, e) -
                  SIGMA(k, NCCONS, Feed(k).FM_NC(1) * Feed(k).ZM_NC(1, c) * (Feed(k).*in)(1, c, e)));
    };
    auto dry = [&](int n, auto& out, auto in, auto& c, const auto& e) {
      w.eq(n, FM_NCOUT * ZM_NCOUT(c) * (out(c, e) * (1 - 0.01 * PROXANAL_OUT(c, "MOISTURE"))) -
                  SIGMA(k, NCCONS, Feed(k).FM_NC(1) * Feed(k).ZM_NC(1, c) *
                                       ((Feed(k).*in)(1, c, e) *
                                        (1 - 0.01 * Feed(k).PROXANAL(1, c, "MOISTURE")))));
    };
    for (auto& c : each(mixed())) {
      wet(377, PROXANAL_OUT, &QZ_TVPORT::PROXANAL, c, "MOISTURE");
      w.eq(378, PROXANAL_OUT(c, "ASH") - ULTANAL_OUT(c, "ASH"));
      for (auto& a : each(proximate)) dry(379, PROXANAL_OUT, &QZ_TVPORT::PROXANAL, c, a);
      w.eq(380, ULTANAL_OUT(c, "SULFUR") - SIGMA(s, *SULFANALATTS, SULFANAL_OUT(c, s)));
      for (auto& a : each(ultimate)) dry(381, ULTANAL_OUT, &QZ_TVPORT::ULTANAL, c, a);
      for (auto& a : each(*SULFANALATTS)) dry(382, SULFANAL_OUT, &QZ_TVPORT::SULFANAL, c, a);
    }
    for (auto& c : each(*GENANALCOMPS))
      for (auto& a : each(*GENANALATTS)) wet(383, GENANAL_OUT, &QZ_TVPORT::GENANAL, c, a);
  }
  // A reactor of no holdup passes the NC stream to its product.
  if (Is(v(RTYPE), "Instantaneous") || Is(v(RTYPE), "PFR")) {
    if (v(PSDNC) == 1)
      for (auto& i : each(QZ_IntSetValue(1, v(NINTERVALSNC))))
        w.eq(384, OUT_P.PSD_NC(1, i) - PSD_NCOUT(i));
    for (auto& c : each(mixed())) {
      for (auto& a : each(*PROXANALATTS)) w.eq(385, OUT_P.PROXANAL(1, c, a) - PROXANAL_OUT(c, a));
      for (auto& a : each(*ULTANALATTS)) w.eq(386, OUT_P.ULTANAL(1, c, a) - ULTANAL_OUT(c, a));
      for (auto& a : each(*SULFANALATTS)) w.eq(387, OUT_P.SULFANAL(1, c, a) - SULFANAL_OUT(c, a));
    }
    for (auto& c : each(*GENANALCOMPS))
      for (auto& a : each(*GENANALATTS)) w.eq(388, OUT_P.GENANAL(1, c, a) - GENANAL_OUT(c, a));
    for (auto& c : each(NCSOLIDS)) w.eq(389, OUT_P.ZM_NC(1, c) - ZM_NCOUT(c));
    w.eq(390, OUT_P.FM_NC(1) - FM_NCOUT);
  }
  if (Is(v(RTYPE), "CSTR")) {
    // The NC outflow: the product's mass outflow (liquid, NC and CI) times
    // the NC share of the holdup's mass.
    auto outflow = [&](int n, auto liquidOut, auto liquidHeld) {
      w.eq(n, OUT_P.FM_NC(1) -
                  (liquidOut + OUT_P.FM_NC(1) +
                   SIGMA(i, Ints(v(OUT_P.CISOLID), v(CISOLID)), OUT_P.F_CI(i) * MW_CI(i))) *
                      SUM_NC / (liquidHeld + SUM_CI * SIGMA(i, CISOLID, MW_CI(i)) + SUM_NC));
    };
    const char* phases = v(VALIDPHASES);
    if (Is(phases, "Liquid-Only"))
      outflow(391, OUT_P.F * MWL, M * MWL);
    else if (Is(phases, "Liquid-FreeWater") || Is(phases, "Vapor-Liquid-FreeWater"))
      outflow(392, OUT_P.F * MWL1, ML1 * MWL1);
    else if (Is(phases, "Vapor-Liquid") || Is(phases, "Vapor-Liquid-Liquid"))
      outflow(393, FL_OUT * MWL, ML * MWL);
    auto rate = [&](auto& x) { return der(x) * (3600 / TIMESCALER); };
    for (auto& c : each(NCSOLIDS))
      w.eq(394, rate(M_NC(c)) + (OUT_P.FM_NC(1) * OUT_P.ZM_NC(1, c) - FM_NCOUT * ZM_NCOUT(c)));
    if (v(PSDNC) == 1)
      for (auto& i : each(QZ_IntSetValue(1, v(NINTERVALSNC))))
        w.eq(395, rate(WM_NC(i)) +
                      (OUT_P.FM_NC(1) * OUT_P.PSD_NC(1, i) - FM_NCOUT * PSD_NCOUT(i)));
    // An analysis' holdup: its balance and the product's analysis from it,
    // by wet or by dry mass.
    auto wetHeld = [&](int n, auto& held, auto& out, auto in, auto& c, const auto& e) {
      w.eq(n, rate(held(c, e)) - 0.01 * (FM_NCOUT * ZM_NCOUT(c) * out(c, e) -
                                         OUT_P.FM_NC(1) * OUT_P.ZM_NC(1, c) * (OUT_P.*in)(1, c, e)));
      w.eq(n + 1, held(c, e) - 0.01 * ((OUT_P.*in)(1, c, e) * M_NC(c)));
    };
    auto dryHeld = [&](int n, auto& held, auto& out, auto in, auto& c, const auto& e) {
      w.eq(n, rate(held(c, e)) -
                  0.01 * (FM_NCOUT * ZM_NCOUT(c) *
                              (out(c, e) * (1 - 0.01 * PROXANAL_OUT(c, "MOISTURE"))) -
                          OUT_P.FM_NC(1) * OUT_P.ZM_NC(1, c) *
                              ((OUT_P.*in)(1, c, e) * (1 - 0.01 * OUT_P.PROXANAL(1, c, "MOISTURE")))));
      w.eq(n + 1, held(c, e) - 0.01 * ((OUT_P.*in)(1, c, e) * M_NC(c) *
                                       (1 - 0.01 * OUT_P.PROXANAL(1, c, "MOISTURE"))));
    };
    for (auto& c : each(mixed())) {
      wetHeld(396, MPROX, PROXANAL_OUT, &QZ_TVPORT::PROXANAL, c, "MOISTURE");
      for (auto& a : each(proximate)) dryHeld(398, MPROX, PROXANAL_OUT, &QZ_TVPORT::PROXANAL, c, a);
      for (auto& a : each(ultimate)) dryHeld(400, MULT, ULTANAL_OUT, &QZ_TVPORT::ULTANAL, c, a);
      for (auto& a : each(*SULFANALATTS))
        dryHeld(402, MSULF, SULFANAL_OUT, &QZ_TVPORT::SULFANAL, c, a);
      w.eq(404, OUT_P.PROXANAL(1, c, "ASH") - OUT_P.ULTANAL(1, c, "ASH"));
      w.eq(405, OUT_P.ULTANAL(1, c, "SULFUR") - SIGMA(s, *SULFANALATTS, OUT_P.SULFANAL(1, c, s)));
    }
    for (auto& c : each(*GENANALCOMPS))
      for (auto& a : each(*GENANALATTS)) wetHeld(406, MGEN, GENANAL_OUT, &QZ_TVPORT::GENANAL, c, a);
    w.eq(408, VNC - 0.001 * SUM_NC / RHOM_NC);
    w.eq(409, SUM_NC - SIGMA(c, NCSOLIDS, M_NC(c)));
    for (auto& c : each(NCSOLIDS)) w.eq(410, M_NC(c) - OUT_P.ZM_NC(1, c) * SUM_NC);
    if (v(PSDNC) == 1)
      for (auto& i : each(QZ_IntSetValue(1, v(NINTERVALSNC))))
        w.eq(411, WM_NC(i) - OUT_P.PSD_NC(1, i) * SUM_NC);
  } else if (Is(v(RTYPE), "PFR")) {
    for (auto& c : each(NCSOLIDS))
      w.eq(412, ZM_NCDELAY(c) - delay(ZM_NCIN(c), TAU * (3600 / TIMESCALER)));
    w.eq(413, HM_NCDELAY(1) - delay(HM_NCIN, TAU * (3600 / TIMESCALER)));
  }
}

// The CI solids: the product's CI enthalpy, density and molecular weights
// from its composition, each feed's and each component's molecular weight,
// the mixed CI inlet, and the CI stream's size distribution and user
// attributes, copied from one feed or mass-weighted over several.
void QZ_REACTORBASE2::ConventionalSolids(Walker& w) {
  auto product = [&] { return VECTOR(k, OUT_P.CISOLIDS, OUT_P.Z_CI(1, k)); };
  w.call(procedure<QZProc_PENTH_MOL_CISOL>(416, 608014032).flag(1).list(CISOLIDS), T, P, product(),
         OUT_P.H_CI(1));
  w.call(procedure<QZProc_PDENS_MOL_CISOL>(417, 608016944).flag(1).list(CISOLIDS), T, P, product(),
         RHO_CI);
  w.call(procedure<QZProc_PMOLWEIGHT>(418, 608012912).list(CISOLIDS), product(), MW_CI(1));
  for (auto& i : each(OUT_P.CISOLID)) w.eq(419, OUT_P.V_CI(i) - 1 / RHO_CI);
  for (auto& c : each(CICONS))
    w.call(procedure<QZProc_PMOLWEIGHT>(420, 608014144).list(CISOLIDS),
           VECTOR(k, Feed(c).CISOLIDS, Feed(c).Z_CI(1, k)), MWIN_CI(c));
  w.call(procedure<QZProc_PMOLWEIGHTS>(421, 608012240).list(CISOLIDS), MWS_CI);
  w.eq(422, OUT_P.T_CI(1) - T);
  w.eq(423, F_CIIN(1) - SIGMA(c, CICONS, Feed(c).F_CI(1)));
  w.eq(424, F_CIIN(1) * H_CIIN -
                SIGMA(c, CICONS, SIGMA(i, Feed(c).CISOLID, Feed(c).F_CI(i) * Feed(c).H_CI(i))));
  if (SizeOfSet(v(CICONS)) == 1) {
    for (auto& c : each(CICONS))
      for (auto& k : each(qz::Intersect(v(CISOLIDS), v(Feed(c).CISOLIDS))))
        w.eq(425, Z_CIIN(k) - Feed(c).Z_CI(1, k));
  } else {
    for (auto& k : each(CISOLIDS))
      w.eq(426, F_CIIN(1) * Z_CIIN(k) - SIGMA(c, CICONS, Feed(c).F_CI(1) * Feed(c).Z_CI(1, k)));
  }
  // The user attributes: the vessel's array, its components and the feed
  // port's array.
  struct Attribute {
    QZ_ARRAY_SS<QZ_COMPONENTATTRIBUTE>& out;
    QZ_Global<QZ_STRINGSET>& components;
    QZ_HostArrayISS<QZ_COMPONENTATTRIBUTE> QZ_TVPORT::*in;
  };
  const Attribute attributes[] = {
      {ZELRA1_OUT, ZELRA1COMPS, &QZ_TVPORT::ZELRA1}, {ZELRA2_OUT, ZELRA2COMPS, &QZ_TVPORT::ZELRA2},
      {ZELRA3_OUT, ZELRA3COMPS, &QZ_TVPORT::ZELRA3}, {ZELRA4_OUT, ZELRA4COMPS, &QZ_TVPORT::ZELRA4},
      {ZELRA5_OUT, ZELRA5COMPS, &QZ_TVPORT::ZELRA5}, {ZELRAA_OUT, ZELRAACOMPS, &QZ_TVPORT::ZELRAA},
      {ZELRAB_OUT, ZELRABCOMPS, &QZ_TVPORT::ZELRAB}, {ZELRAC_OUT, ZELRACCOMPS, &QZ_TVPORT::ZELRAC},
      {ZELRAD_OUT, ZELRADCOMPS, &QZ_TVPORT::ZELRAD}, {ZELRAE_OUT, ZELRAECOMPS, &QZ_TVPORT::ZELRAE}};
  if (SizeOfSet(v(CICONS)) == 1) {
    for (auto& c : each(CICONS)) {
      if (v(PSDCI) == 1)
        for (auto& k : each(QZ_IntSetValue(1, v(NINTERVALSCI))))
          w.eq(427, PSD_CIOUT(k) - Feed(c).PSD_CI(1, k));
      int n = 428;
      for (const Attribute& m : attributes) {
        for (auto& i : each(*m.components))
          for (auto& j : each(*ZELRAATTS)) w.eq(n, m.out(i, j) - (Feed(c).*m.in)(1, i, j));
        ++n;
      }
    }
  } else {
    if (v(PSDCI) == 1)
      for (auto& k : each(QZ_IntSetValue(1, v(NINTERVALSCI))))
        w.eq(438, F_CIOUT * MW_CI(1) * PSD_CIOUT(k) -
                      SIGMA(c, CICONS, Feed(c).F_CI(1) * MWIN_CI(c) * Feed(c).PSD_CI(1, k)));
    int n = 439;
    for (const Attribute& m : attributes) {
      for (auto& i : each(*m.components))
        for (auto& j : each(*ZELRAATTS))
          w.eq(n, F_CIOUT * Z_CIOUT(i) * (MWS_CI(i) * m.out(i, j)) -
                      SIGMA(c, CICONS, Feed(c).F_CI(1) * Feed(c).Z_CI(1, i) *
                                           (MWS_CI(i) * (Feed(c).*m.in)(1, i, j))));
      ++n;
    }
  }
  // A reactor of no holdup passes the CI stream to its product.
  if (Is(v(RTYPE), "Instantaneous") || Is(v(RTYPE), "PFR")) {
    if (v(PSDCI) == 1)
      for (auto& k : each(QZ_IntSetValue(1, v(NINTERVALSCI))))
        w.eq(449, OUT_P.PSD_CI(1, k) - PSD_CIOUT(k));
    int n = 450;
    for (const Attribute& m : attributes) {
      for (auto& i : each(*m.components))
        for (auto& j : each(*ZELRAATTS)) w.eq(n, (OUT_P.*m.in)(1, i, j) - m.out(i, j));
      ++n;
    }
    for (auto& c : each(CISOLIDS)) w.eq(460, OUT_P.Z_CI(1, c) - Z_CIOUT(c));
    w.eq(461, OUT_P.F_CI(1) - F_CIOUT);
  }
  if (Is(v(RTYPE), "CSTR")) {
    // The CI outflow: the slurry's mass outflow (a molar outflow L of
    // molar weight W, the NC and the CI solids) times the CI moles held per
    // mass of slurry held (holdup H).
    auto outflow = [&](int name, auto& l, auto& mw, auto& h) {
      w.eq(name, OUT_P.F_CI(1) - (l * mw + SIGMA(n, NCSOLID, OUT_P.FM_NC(n)) +
                                  OUT_P.F_CI(1) * MW_CI(1)) *
                                     SUM_CI / (h * mw + SUM_CI * MW_CI(1) + SUM_NC));
    };
    const char* phases = v(VALIDPHASES);
    if (Is(phases, "Liquid-Only"))
      outflow(462, OUT_P.F, MWL, M);
    else if (Is(phases, "Liquid-FreeWater") || Is(phases, "Vapor-Liquid-FreeWater"))
      outflow(463, OUT_P.F, MWL1, ML1);
    else if (Is(phases, "Vapor-Liquid") || Is(phases, "Vapor-Liquid-Liquid"))
      outflow(464, FL_OUT, MWL, ML);
    // The holdup's balances per component, per size interval and per user
    // attribute; its total, volume, composition, size distribution and
    // attributes at the outlet.
    for (auto& c : each(CISOLIDS))
      w.eq(465, der(M_CI(c)) * (3600 / TIMESCALER) +
                    (OUT_P.F_CI(1) * OUT_P.Z_CI(1, c) - F_CIOUT * Z_CIOUT(c)));
    if (v(PSDCI) == 1)
      for (auto& i : each(QZ_IntSetValue(1, v(NINTERVALSCI))))
        w.eq(466, der(WM_CI(i)) * (3600 / TIMESCALER) +
                      (OUT_P.F_CI(1) * MW_CI(1) * OUT_P.PSD_CI(1, i) -
                       F_CIOUT * MW_CI(1) * PSD_CIOUT(i)));
    QZ_ARRAY_SS<QZ_HOLDUP_MASS>* holdups[] = {&MZELRA1, &MZELRA2, &MZELRA3, &MZELRA4, &MZELRA5,
                                              &MZELRAA, &MZELRAB, &MZELRAC, &MZELRAD, &MZELRAE};
    for (int k = 0; k < 10; ++k) {
      const Attribute& m = attributes[k];
      auto& held = *holdups[k];
      for (auto& c : each(*m.components))
        for (auto& a : each(*ZELRAATTS))
          w.eq(467 + k, der(held(c, a)) * (3600 / TIMESCALER) +
                            (OUT_P.F_CI(1) * OUT_P.Z_CI(1, c) * (MWS_CI(c) * (OUT_P.*m.in)(1, c, a)) -
                             F_CIOUT * Z_CIOUT(c) * (MWS_CI(c) * m.out(c, a))));
    }
    w.eq(477, VCI - SUM_CI / RHO_CI);
    w.eq(478, SUM_CI - SIGMA(c, CISOLIDS, M_CI(c)));
    for (auto& c : each(CISOLIDS)) w.eq(479, M_CI(c) - OUT_P.Z_CI(1, c) * SUM_CI);
    if (v(PSDCI) == 1)
      for (auto& i : each(QZ_IntSetValue(1, v(NINTERVALSCI))))
        w.eq(480, WM_CI(i) - OUT_P.PSD_CI(1, i) * SUM_CI * MW_CI(1));
    for (int k = 0; k < 10; ++k) {
      const Attribute& m = attributes[k];
      auto& held = *holdups[k];
      for (auto& c : each(*m.components))
        for (auto& a : each(*ZELRAATTS))
          w.eq(481 + k, held(c, a) - (OUT_P.*m.in)(1, c, a) * M_CI(c) * MWS_CI(c));
    }
  } else if (Is(v(RTYPE), "PFR")) {
    // The plug flow delays the CI feed.
    for (auto& c : each(CISOLIDS))
      w.eq(491, Z_CIDELAY(c) - delay(Z_CIIN(c), TAU * (3600 / TIMESCALER)));
    w.eq(492, H_CIDELAY(1) - delay(H_CIIN, TAU * (3600 / TIMESCALER)));
  }
}

// The product and decant ports: with the decant port connected the free
// water leaves through it and the product carries the first liquid (and
// the vapour); otherwise the whole outlet leaves as the product.
void QZ_REACTORBASE2::Ports(Walker& w) {
  const char* phases = v(VALIDPHASES);
  auto product = [&] { return each(qz::Intersect(v(OUT_P.ComponentList()), v(ComponentList()))); };
  if (v(OUT_WD.ISCONNECTED)) {
    if (Is(phases, "Liquid-FreeWater")) {
      w.eq(322, OUT_P.F - F_OUT * LF1);
      for (auto& i : product()) w.eq(323, OUT_P.Z(i) - X1(i));
      w.eq(324, OUT_P.H - HL1);
      w.eq(325, 1.0 - OUT_P.V * RHOL1);
    } else if (Is(phases, "Vapor-Liquid-FreeWater")) {
      w.eq(326, OUT_P.F - F_OUT * (LF1 + VF));
      for (auto& i : product()) w.eq(327, OUT_P.Z(i) * (LF1 + VF) - (LF1 * X1(i) + VF * Y(i)));
      w.eq(328, OUT_P.H * (LF1 + VF) - (LF1 * HL1 + VF * HV));
      w.eq(329, 1.0 - OUT_P.V * (VF + LF1) / (VF / RHOV + LF1 / RHOL1));
    }
    w.eq(330, OUT_WD.F - F_OUT * LF2);
    for (auto& i : each(qz::Intersect(v(OUT_WD.ComponentList()), v(ComponentList()))))
      w.eq(331, OUT_WD.Z(i) - X2(i));
    w.eq(332, OUT_WD.H - HL2);
    w.eq(333, OUT_WD.T - T);
    w.eq(334, OUT_WD.P - P);
    w.eq(335, OUT_WD.FRAC - AV_OUT);
    w.eq(336, 1.0 - OUT_WD.V * RHOL2);
    return;
  }
  w.eq(337, OUT_P.F - F_OUT);
  w.eq(338, 1.0 - OUT_P.V * RHO);
  if (Is(phases, "Solid-Only")) {
    for (auto& i : product()) w.eq(339, OUT_P.Z(i) - Z_OUT(i));
    w.eq(340, OUT_P.H - H_OUT);
  } else if (Is(phases, "Vapor-Only")) {
    w.eq(341, RHO - RHOV);
    for (auto& i : product()) w.eq(342, OUT_P.Z(i) - Z_OUT(i));
    w.eq(343, OUT_P.H - H_OUT);
  } else if (Is(phases, "Liquid-Only") || Is(phases, "Liquid-FreeWater")) {
    w.eq(344, RHO - RHOL);
    for (auto& i : product()) w.eq(345, OUT_P.Z(i) - Z_OUT(i));
    w.eq(346, OUT_P.H - H_OUT);
  } else if (Is(phases, "Vapor-Liquid") || Is(phases, "Vapor-Liquid-Liquid") ||
             Is(phases, "Vapor-Liquid-FreeWater")) {
    if (Is(v(RTYPE), "CSTR")) {
      w.eq(347, F_OUT - RHO * (FL_OUT / RHOL + FV_OUT / RHOV));
      for (auto& i : product()) w.eq(348, OUT_P.Z(i) * F_OUT - (FL_OUT * X(i) + FV_OUT * Y(i)));
      w.eq(349, OUT_P.H * F_OUT - (FL_OUT * HL + FV_OUT * HV));
    } else {
      w.eq(350, 1.0 - RHO * (VF / RHOV + LF / RHOL));
      for (auto& i : product()) w.eq(351, OUT_P.Z(i) - Z_OUT(i));
      w.eq(352, OUT_P.H - H_OUT);
    }
  }
}

// The duty by the heat-transfer option: specified, from a medium at a
// constant temperature, by the log-mean temperature difference with the
// medium's balance, from a condensing or evaporating medium limited by its
// latent heat, or from a medium with its own dynamic balance.
void QZ_REACTORBASE2::HeatTransfer(Walker& w) {
  const char* option = v(HEATOPT);
  if (Is(option, "Constant duty")) {
    w.call(procedure<QZProc_PQSPEC>(297, 607990288).mode(5), QR, T, T_MIN, T_MAX, DELTA_T, Q);
    if (SizeOfSet(v(IN_HS.ConnectionSet())) != 0 && !v(OUT_HS.ISCONNECTED)) w.eq(298, +OUT_HS.Q);
  } else if (Is(option, "Constant temperature")) {
    w.eq(299, Q - UA * UCF6 * (T_MED - T));
  } else if (Is(option, "LMTD")) {
    w.eq(300, Q - UA * UCF6 * LMTD);
    w.eq(301, Q + max(FL_MED, EPS) * HEATCP * (TMED_OUT - TMED_IN) / UCF18);
    w.eq(302, TNORM - T);
    w.call(procedure<QZProc_PLMTD>(303, 607990400).mode(20), TNORM, TMED_IN, T, TMED_OUT,
           LMTDSPEC, LMTD);
  } else if (Is(option, "Condensing")) {
    w.eq(304, QHT - UA * UCF6 * (T_MED - T));
    w.eq(305, QL - FL_MED * LAMBDA_HEAT * MJ_TO_GJ);
    w.eq(306, Q - min(QHT, QL));
  } else if (Is(option, "Evaporating")) {
    w.eq(307, QHT - UA * UCF6 * (T_MED - T));
    w.eq(308, QL + FL_MED * LAMBDA_HEAT * MJ_TO_GJ);
    w.eq(309, Q - max(QHT, QL));
  } else if (Is(option, "Dynamic")) {
    w.eq(310, Q - UA * UCF6 * (TMED_OUT - T));
    w.eq(311, MASS_MED * HEATCP * (der(TMED_OUT) * (3600 / TIMESCALER)) / UCF18 +
                  (Q - FL_MED * HEATCP * (TMED_IN - TMED_OUT) / UCF18));
  }
}

// The outlet: a reactor of no holdup passes its feed on; a stirred tank's
// phases leave as their holdups allow (availability and overflow against
// the holdup's limits), the vapour and liquid flows specified or, pressure
// driven, split by the specified vapour fraction.
void QZ_REACTORBASE2::OutletFlows(Walker& w) {
  auto& C = ComponentList();
  const char* phases = v(VALIDPHASES);
  // The availability and overflow of a phase from its holdup measure
  // between limits: by volume (switch 1) or by pressure (0).
  auto byVolume = [&](int n, int id, auto& measure, auto& upper, auto& available, auto& overflow) {
    w.call(procedure<QZProc_PCHAIRX>(n, id).mode(5), 1.0, measure, F_MAX, V_HEEL, upper, DEL_VL,
           DEL_VU, 1, available, overflow);
  };
  auto byPressure = [&](int n, int id, auto& available, auto& overflow) {
    w.call(procedure<QZProc_PCHAIRX>(n, id).mode(5), 1.0, P, F_MAX, P_MIN, P_MAX, DEL_PL, DEL_PU,
           0, available, overflow);
  };
  if (Is(v(RTYPE), "Instantaneous") || Is(v(RTYPE), "PFR")) {
    w.eq(266, AV_OUT - MAXOF(c, IN_F.ConnectionSet(), Feed(c).FRAC));
    if (Is(v(TRUECOMPS), "YES") && (Is(phases, "Liquid-Only") || Is(phases, "Vapor-Liquid"))) {
      w.eq(267, F_OUT - F_T * (1.0 - SIGMA(i, C, GEN(i))));
      for (auto& i : each(qz::Intersect(v(C), v(C))))
        w.eq(268, F_OUT * Z_OUT(i) - F_T * (ZOUT(i) - GEN(i)));
      w.eq(269, FOUT - F_T);
    } else {
      w.eq(270, F_OUT - FOUT);
      for (auto& i : each(C)) w.eq(271, Z_OUT(i) - ZOUT(i));
    }
  } else if (Is(v(RTYPE), "CSTR")) {
    if (Is(phases, "Solid-Only")) {
      byVolume(272, 607995664, VS, V, AV_OUT, FS_OVERFLOW);
      w.eq(273, AV_OUT - AV("SOLID"));
    } else if (Is(phases, "Vapor-Only")) {
      byPressure(274, 607991632, AV_OUT, FV_OVERFLOW);
      w.eq(275, AV_OUT - AV("VAPOR"));
    } else if (Is(phases, "Liquid-Only") || Is(phases, "Liquid-FreeWater")) {
      byVolume(276, 607993760, VL, V, AV_OUT, FL_OVERFLOW);
      w.eq(277, AV_OUT - AV("LIQUID"));
    } else if (Is(phases, "Vapor-Liquid") || Is(phases, "Vapor-Liquid-Liquid") ||
               Is(phases, "Vapor-Liquid-FreeWater")) {
      byPressure(278, 607995104, AV("VAPOR"), FV_OVERFLOW);
      byVolume(279, 607990176, VL, V_TANK, AV("LIQUID"), FL_OVERFLOW);
      w.eq(280, AV_OUT - MAXOF(p, QZ_StrSetValue("Liquid\"Vapor\""), AV(p)));
      if (v(PDRIVEN)) {
        w.eq(281, FV_OUT - F_OUT * (VF_OUT * AV("VAPOR") * AV("LIQUID") +
                                    AV("VAPOR") * (2.0 - AV("VAPOR") - AV("LIQUID"))));
      } else {
        w.eq(282, FL_OUT - FL_OUTR * AV("LIQUID"));
        w.eq(283, FV_OUT - FV_OUTR * AV("VAPOR"));
        w.eq(284, FML_OUT - FL_OUT * MWL);
        w.eq(285, FML_OUTR - FL_OUTR * MWL);
      }
      w.eq(286, F_OUT - (FL_OUT + FV_OUT));
    }
  }
}

// The energy balance: steady for a reactor of no holdup (from the inlet's
// enthalpy, or the delayed one of a plug flow), of the internal energy E of
// a stirred tank, with the solids' enthalpy flows; and E from the holdup.
void QZ_REACTORBASE2::EnergyBalance(Walker& w) {
  const char* phases = v(VALIDPHASES);
  // The solids' enthalpy flows: in with the feeds, out with the product,
  // and in delayed through a plug flow.
  auto ncIn = [&] {
    return SIGMA(c, NCCONS,
                 SIGMA(i, Ints(v(Feed(c).NCSOLID), v(Feed(c).NCSOLID)),
                       0.001 * (Feed(c).FM_NC(i) * Feed(c).HM_NC(i))));
  };
  auto ciIn = [&] {
    return SIGMA(c, CICONS,
                 SIGMA(i, Ints(v(Feed(c).CISOLID), v(Feed(c).CISOLID)),
                       Feed(c).F_CI(i) * Feed(c).H_CI(i)));
  };
  auto ncOut = [&] { return SIGMA(i, NCSOLID, 0.001 * (OUT_P.FM_NC(i) * OUT_P.HM_NC(i))); };
  auto ciOut = [&] { return SIGMA(i, CISOLID, OUT_P.F_CI(i) * OUT_P.H_CI(i)); };
  auto accumulation = [&] { return der(E) * (3600 / TIMESCALER); };
  // The solids' enthalpy in the holdup.
  auto ncHeld = [&] { return 0.001 * (SUM_NC * SIGMA(i, NCSOLID, OUT_P.HM_NC(i))); };
  auto ciHeld = [&] { return SUM_CI * SIGMA(i, CISOLID, OUT_P.H_CI(i)); };
  if (Is(v(RTYPE), "Instantaneous")) {
    w.eq(287, FIN * HIN - F_OUT * H_OUT + Q + (ncIn() + ciIn()) - ncOut() - ciOut());
  } else if (Is(v(RTYPE), "PFR")) {
    w.eq(288, FIN * HDELAY - F_OUT * H_OUT + Q +
                  (SIGMA(i, NCSOLID, 0.001 * (FM_NCIN(i) * HM_NCDELAY(i))) +
                   SIGMA(i, CISOLID, F_CIIN(i) * H_CIDELAY(i))) -
                  ncOut() - ciOut());
  } else if (Is(v(RTYPE), "CSTR")) {
    if (Is(phases, "Solid-Only"))
      w.eq(289, accumulation() - (FIN * HIN - F_OUT * H_OUT - FS_OVERFLOW * H + Q));
    else if (Is(phases, "Vapor-Only"))
      w.eq(290, accumulation() - (FIN * HIN - F_OUT * H_OUT - FV_OVERFLOW * HV + Q));
    else if (Is(phases, "Liquid-Only") || Is(phases, "Liquid-FreeWater"))
      w.eq(291, accumulation() - (FIN * HIN - F_OUT * H_OUT - FL_OVERFLOW * HL + ncIn() +
                                  ciIn() - ncOut() - ciOut() + Q));
    else
      w.eq(292, accumulation() - (FIN * HIN - (FV_OUT + FV_OVERFLOW) * HV -
                                  (FL_OUT + FL_OVERFLOW) * HL + ncIn() + ciIn() - ncOut() -
                                  ciOut() + Q));
    if (!Is(phases, "Solid-Only") && !Is(phases, "Liquid-Only") &&
        !Is(phases, "Liquid-FreeWater")) {
      if (Is(phases, "Vapor-Only"))
        w.eq(293, E + (UCF13 * (P * V) - M * H_OUT));
      else
        w.eq(294, E - (M * H_OUT - UCF13 * (P * V) + ncHeld() + ciHeld()));
    } else if (Is(phases, "Solid-Only")) {
      w.eq(295, E - M * H_OUT);
    } else {
      w.eq(296, E - (M * H_OUT + ncHeld() + ciHeld()));
    }
  }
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
