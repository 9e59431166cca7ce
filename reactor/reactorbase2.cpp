#include "reactor/reactorbase2.h"

#include "reactor/options.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_REACTORTYPE_REACTORBASE2, "Instantaneous", "CSTR\"Instantaneous\"PFR\"")

namespace {

using qz::reactor::OptionSet;

// Whether the text is one of the options, without regard to case, tested in
// their order.
bool IsOneOf(const char* text, std::initializer_list<const char*> options) {
  for (const char* o : options)
    if (Is(text, o)) return true;
  return false;
}

// The set of the one text, the empty text included.
QZ_SetValue OneText(const char* text) {
  QZ_StrSetValue one;
  one.Add(text);
  return one;
}

}  // namespace

QZ_StrSetValue QZ_REACTORBASE2::Without(const SUValue& set, const char* element) {
  QZ_StrSetValue out;
  out += set;
  out -= OneText(element);
  return out;
}

QZ_IntSetValue QZ_REACTORBASE2::Ints(const SUValue& a, const SUValue& b) {
  QZ_IntSetValue out(1, 0);
  out += a;
  out *= b;
  return out;
}

void QZ_REACTORBASE2::Members(MemberWalk& m) {
#include "reactor/reactorbase2.members"
}

// The sub-model of the feed of a plug-flow vessel with more than one feed,
// and the holdup's, are on for their phases (and true-components setting).
int QZ_REACTORBASE2::InletOn(const char* phases, const char* trueComps) {
  return Is(v(VALIDPHASES), phases) && (!trueComps || Is(v(TRUECOMPS), trueComps)) &&
         Is(v(RTYPE), "PFR") && v(NS) > 1;
}

int QZ_REACTORBASE2::HoldupOn(const char* phases, const char* trueComps) {
  return Is(v(VALIDPHASES), phases) && (!trueComps || Is(v(TRUECOMPS), trueComps));
}

// The feed connections that carry NC and CI solids: the union of each
// connection's text, its name or nothing.
QZ_SetValue& QZ_REACTORBASE2::UnionFn0000000026198770() {
  static QZ_SetValue result;
  return qz::Union(result, IN_F.ConnectionSet(), [&](auto& c) { return OneText(v(NCARRAY(c))); });
}

QZ_SetValue& QZ_REACTORBASE2::UnionFn00000000261990F0() {
  static QZ_SetValue result;
  return qz::Union(result, IN_F.ConnectionSet(), [&](auto& c) { return OneText(v(CIARRAY(c))); });
}

void QZ_REACTORBASE2::Assignments(Assigner& a) {
  auto& C = ComponentList();
  QZ_STRINGSET& feeds = IN_F.ConnectionSet();
  // Options, uniform compositions, bounds from the global limits and the
  // fixed heating-medium data.
  a(63, TIMESCALER, v(GLOBALTIMESCALER));
  a(64, BLOCKVERSION, "13.2");
  a(65, MJ_TO_GJ, 0.001);
  a(66, VSTYPE, "Vertical");
  a(67, HTYPE, "Elliptical");
  a(68, HEATOPT, "Constant duty");
  a(69, LMTDSPEC, "Countercurrent");
  a(70, PFLAG, false);
  a(71, UOM, 1);
  a(72, DEL_VL, -0.001);
  a(73, DEL_VU, -0.001);
  for (auto& i : each(C)) a(74, ZTANK(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(75, X(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(76, X1(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(77, X2(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(78, Y(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(79, YIN(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(80, XIN(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(81, X1IN(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(82, X2IN(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(83, ZDELAY(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(*STRAVAIL)) a(84, AV(i), 1.0);
  a(85, TIN.UPPER(), v(T_MAX));
  a(86, TIN.LOWER(), v(T_MIN));
  for (auto& i : each(C)) a(87, Z_OUT(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(88, ZOUT(i), 1.0 / SizeOfSet(v(C)));
  a(89, AV_OUT, 1.0);
  a(90, FL_OVERFLOW, 0.0);
  a(91, FS_OVERFLOW, 0.0);
  a(92, FV_OVERFLOW, 0.0);
  a(93, T.UPPER(), v(T_MAX));
  a(94, T.LOWER(), v(T_MIN));
  a(95, E.SPEC(), QZ_Initial);
  for (auto& i : each(C)) a(96, MC(i).SPEC(), QZ_Initial);
  a(97, QHT.LOWER(), -1e10);
  a(98, QHT.UPPER(), 1e10);
  a(99, VSLURRY, 0.0);
  a(100, VSLURRY, v(VL));
  a(101, T_MED.SPEC(), QZ_Fixed);
  a(102, T_MED.UPPER(), v(T_MAX));
  a(103, T_MED.LOWER(), v(T_MIN));
  a(104, UA.SPEC(), QZ_Fixed);
  a(105, TMED_IN.SPEC(), QZ_Fixed);
  a(106, TMED_IN.UPPER(), v(T_MAX));
  a(107, TMED_IN.LOWER(), v(T_MIN));
  a(108, TMED_OUT.UPPER(), v(T_MAX));
  a(109, TMED_OUT.LOWER(), v(T_MIN));
  a(110, TNORM.UPPER(), v(T_MAX));
  a(111, TNORM.LOWER(), v(T_MIN));
  a(112, HEATCP.SPEC(), QZ_Fixed);
  a(113, FL_MED.SPEC(), QZ_Fixed);
  a(114, MASS_MED.SPEC(), QZ_Fixed);
  a(115, LAMBDA_HEAT.SPEC(), QZ_Fixed);
  a(116, VCUM.SPEC(), QZ_Initial);
  a(117, PORTDUMMY.SPEC(), QZ_Free);
  // Which of the pressure and the pressure drop is fixed.
  if (Is(v(RTYPE), "Instantaneous")) {
    a(118, P.SPEC(), QZ_Fixed);
  } else if (Is(v(RTYPE), "CSTR")) {
    if (IsOneOf(v(VALIDPHASES), {"Solid-Only", "Liquid-Only", "Liquid-FreeWater"}))
      a(119, P.SPEC(), QZ_Fixed);
    if (v(PDRIVEN)) a(120, P_DROPR.SPEC(), QZ_Fixed);
  } else if (Is(v(RTYPE), "PFR")) {
    a(121, P_DROPR.SPEC(), QZ_Fixed);
  }
  // The feeds, and those that carry NC or CI solids.
  a(122, NS, SizeOfSet(v(feeds)));
  a(123, VSOLID, 0.0);
  a(124, SOLIDSPRESENT, "No");
  a(125, SUM_NC, 0.0);
  a(126, SUM_CI, 0.0);
  for (auto& c : each(feeds)) a(127, NC_IN_FEED(c), "No");
  for (auto& c : each(feeds)) a(128, CI_IN_FEED(c), "No");
  for (auto& c : each(feeds)) {
    if (Is(v(NC_IN_FEED(c)), "Yes")) a(129, NCARRAY(c), c.String());
    if (Is(v(CI_IN_FEED(c)), "Yes")) a(130, CIARRAY(c), c.String());
  }
  a(131, NCCONS, Without(UnionFn0000000026198770(), ""));
  a(132, CICONS, Without(UnionFn00000000261990F0(), ""));
  // The electrolyte chemistry and whether the flash works on true
  // components.
  for (auto& i : each(C)) a(133, GEN(i), 0.0);
  a(134, GLOBALCHEM, OptionSet(C, "CHEMISTRY"));
  for (auto& i : each(C)) a(135, MCP(i).SPEC(), QZ_Initial);
  a(136, SIMAPP, OptionSet(C, "TRUE-COMP"));
  a(137, TRUECOMPS, "No");
  for (auto& g : each(GLOBALCHEM))
    a(138, CHEMID, static_cast<const char*>(QZ_Concat("Chemistry.", g.String())));
  a(139, static_cast<QZ_STRINGPARAMETER&>(CHEMISTRYNAME), v(CHEMID));
  for (auto& s : each(SIMAPP)) a(140, SSIMAPP, s.String());
  if (Is(v(SSIMAPP), "Yes") && v(GLOBALCHEM) != QZ_StrSetValue("<none>\"") &&
      SizeOfSet(v(GLOBALCHEM)) != 0 &&
      InSet(v(VALIDPHASES), QZ_StrSetValue("Liquid-Only\"Vapor-Liquid\""))) {
    a(141, TRUECOMPS, "Yes");
    for (auto& i : each(C)) a(142, MC(i).SPEC(), QZ_Free);
    a(143, E.SPEC(), QZ_Free);
    if (Is(v(RTYPE), "CSTR")) a(144, T.SPEC(), QZ_Initial);
  } else {
    a(145, TRUECOMPS, "No");
    a(146, T.SPEC(), QZ_Free);
    a(147, E.SPEC(), QZ_Initial);
  }
  // The electrolyte flashes take the vessel's phases and chemistry; the
  // feed's flash knows it flashes an inlet.
  const char* chemistry = v(CHEMISTRYNAME);
  for (auto& j : each(QZ_IntSetValue(1, InletOn("Liquid-Only", "Yes"))))
    a(148, PELIQI(j).VALIDPHASES, v(VALIDPHASES));
  for (auto& j : each(QZ_IntSetValue(1, InletOn("Liquid-Only", "Yes"))))
    a(149, PELIQI(j).CHEMISTRYNAME, chemistry);
  for (auto& j : each(QZ_IntSetValue(1, InletOn("Liquid-Only", "Yes"))))
    a(150, PELIQI(j).INLETFLASH, "Yes");
  for (auto& j : each(QZ_IntSetValue(1, InletOn("Vapor-Liquid", "Yes"))))
    a(151, PEFLASH2I(j).VALIDPHASES, v(VALIDPHASES));
  for (auto& j : each(QZ_IntSetValue(1, InletOn("Vapor-Liquid", "Yes"))))
    a(152, PEFLASH2I(j).CHEMISTRYNAME, chemistry);
  for (auto& j : each(QZ_IntSetValue(1, InletOn("Vapor-Liquid", "Yes"))))
    a(153, PEFLASH2I(j).INLETFLASH, "Yes");
  for (auto& j : each(QZ_IntSetValue(1, HoldupOn("Liquid-Only", "Yes"))))
    a(154, PELIQ(j).VALIDPHASES, v(VALIDPHASES));
  for (auto& j : each(QZ_IntSetValue(1, HoldupOn("Liquid-Only", "Yes"))))
    a(155, PELIQ(j).CHEMISTRYNAME, chemistry);
  for (auto& j : each(QZ_IntSetValue(1, HoldupOn("Vapor-Liquid", "Yes"))))
    a(156, PEFLASH2(j).VALIDPHASES, v(VALIDPHASES));
  for (auto& j : each(QZ_IntSetValue(1, HoldupOn("Vapor-Liquid", "Yes"))))
    a(157, PEFLASH2(j).CHEMISTRYNAME, chemistry);
  // The duty is free while heat streams come in and the outlet heat port
  // is open; a dynamic medium's outlet temperature starts from its value.
  const char* heat = v(HEATOPT);
  if (Is(heat, "Constant duty")) {
    if (SizeOfSet(v(IN_HS.ConnectionSet())) != 0 && Not(v(OUT_HS.ISCONNECTED)) == 1)
      a(158, QR.SPEC(), QZ_Free);
    else
      a(159, QR.SPEC(), QZ_Fixed);
  } else if (IsOneOf(heat, {"Constant temperature", "LMTD", "Condensing", "Evaporating"})) {
  } else if (Is(heat, "Dynamic")) {
    a(160, TMED_OUT.SPEC(), QZ_Initial);
  }
  // The stream class and the solids' defaults.
  a(161, STREAMCLASS, v(GLOBALSTREAMCLASS));
  a(162, STREAMCLASS.GetProperty("VALID", STREAMCLASS.QZ_DefaultVALID(), 0), v(STREAMCLASSSET));
  a(163, PSDCI, 0);
  a(164, PSDNC, 0);
  a(165, RHOM_NC, 1);
  a(166, VCI, 0.0);
  a(167, VNC, 0.0);
  for (auto& k : each(QZ_IntSetValue(1, v(NINTERVALSNC)))) a(168, WM_NC(k).LOWER(), -1);
  for (auto& k : each(QZ_IntSetValue(1, v(NINTERVALSCI)))) a(169, WM_CI(k).LOWER(), -1);
  if (!Is(v(SOLIDSPRESENT), "Yes")) return;
  // The substreams of the stream class, and their size distributions.
  if (IsOneOf(v(STREAMCLASS), {"MCINCPSD", "MIXCINC", "MIXNC", "MIXNCPSD"})) {
    a(170, NCSOLIDS, "NC1");
    if (SizeOfSet(v(NCSOLIDS)) > 0) a(171, NCSOLID, QZ_IntSetValue("1\""));
  }
  if (IsOneOf(v(STREAMCLASS), {"MCINCPSD", "MIXCINC", "MIXCISLD", "MIXCIPSD"})) {
    a(172, CISOLIDS, "CI1");
    if (SizeOfSet(v(CISOLIDS)) > 0) a(173, CISOLID, QZ_IntSetValue("1\""));
  }
  if (Is(v(STREAMCLASS), "MCINCPSD")) {
    a(174, PSDCI, 1);
    a(175, PSDNC, 1);
  } else if (Is(v(STREAMCLASS), "MIXCIPSD")) {
    a(176, PSDCI, 1);
  } else if (Is(v(STREAMCLASS), "MIXNCPSD")) {
    a(177, PSDNC, 1);
  }
  // The feeds that carry solids and the product take the vessel's
  // substreams.
  for (auto& c : each(NCCONS)) {
    a(178, Feed(c).NCSOLIDS, v(NCSOLIDS));
    a(179, Feed(c).NCSOLID, v(NCSOLID));
    a(180, Feed(c).PSDNC, v(PSDNC));
  }
  for (auto& c : each(CICONS)) {
    a(181, Feed(c).CISOLIDS, v(CISOLIDS));
    a(182, Feed(c).CISOLID, v(CISOLID));
    a(183, Feed(c).PSDCI, v(PSDCI));
  }
  a(184, OUT_P.NCSOLIDS, v(NCSOLIDS));
  a(185, OUT_P.NCSOLID, v(NCSOLID));
  a(186, OUT_P.CISOLIDS, v(CISOLIDS));
  a(187, OUT_P.CISOLID, v(CISOLID));
  a(188, OUT_P.PSDNC, v(PSDNC));
  a(189, OUT_P.PSDCI, v(PSDCI));
  // NC solids: the product's attributes that the block gives are fixed; a
  // stirred tank's holdups start from their values.
  if (SizeOfSet(v(NCSOLID)) != 0) {
    // The product's attributes of the components the block gives them for.
    auto productAttributes = [&](int prox, int ult, int sulf) {
      for (auto& c : each(*PROXANALCOMPS)) {
        if (!InSet(c.String(), v(BLKNCATTR))) continue;
        for (auto& at : each(*PROXANALATTS)) a(prox, OUT_P.PROXANAL(1, c, at).SPEC(), QZ_Fixed);
        for (auto& at : each(*ULTANALATTS)) a(ult, OUT_P.ULTANAL(1, c, at).SPEC(), QZ_Fixed);
        for (auto& at : each(*SULFANALATTS)) a(sulf, OUT_P.SULFANAL(1, c, at).SPEC(), QZ_Fixed);
      }
    };
    if (Is(v(RTYPE), "Instantaneous") || Is(v(RTYPE), "PFR")) productAttributes(190, 191, 192);
    if (Is(v(RTYPE), "CSTR")) {
      for (auto& i : each(NCSOLIDS)) a(193, M_NC(i).SPEC(), QZ_Initial);
      for (auto& k : each(QZ_IntSetValue(1, v(NINTERVALSNC)))) a(194, WM_NC(k).SPEC(), QZ_Initial);
      for (auto& c : each(*PROXANALCOMPS))
        for (auto& at : each(Without(v(PROXANALATTS), "ASH"))) a(195, MPROX(c, at).SPEC(), QZ_Initial);
      for (auto& c : each(*ULTANALCOMPS))
        for (auto& at : each(Without(v(ULTANALATTS), "SULFUR"))) a(196, MULT(c, at).SPEC(), QZ_Initial);
      for (auto& c : each(*SULFANALCOMPS))
        for (auto& at : each(*SULFANALATTS)) a(197, MSULF(c, at).SPEC(), QZ_Initial);
      for (auto& c : each(*GENANALCOMPS))
        for (auto& at : each(*GENANALATTS)) a(198, MGEN(c, at).SPEC(), QZ_Initial);
      productAttributes(199, 200, 201);
    }
  }
  // CI solids of a stirred tank: the holdups start from their values.
  if (SizeOfSet(v(CISOLID)) == 0 || !Is(v(RTYPE), "CSTR")) return;
  for (auto& i : each(CISOLIDS)) a(202, M_CI(i).SPEC(), QZ_Initial);
  for (auto& k : each(QZ_IntSetValue(1, v(NINTERVALSCI)))) a(203, WM_CI(k).SPEC(), QZ_Initial);
  struct UserAttribute {
    int ordinal;
    QZ_Global<QZ_STRINGSET>& components;
    QZ_ARRAY_SS<QZ_HOLDUP_MASS>& holdup;
  };
  const UserAttribute user[] = {
      {204, ZELRA1COMPS, MZELRA1}, {205, ZELRA2COMPS, MZELRA2}, {206, ZELRA3COMPS, MZELRA3},
      {207, ZELRA4COMPS, MZELRA4}, {208, ZELRA5COMPS, MZELRA5}, {209, ZELRAACOMPS, MZELRAA},
      {210, ZELRABCOMPS, MZELRAB}, {211, ZELRACCOMPS, MZELRAC}, {212, ZELRADCOMPS, MZELRAD},
      {213, ZELRAECOMPS, MZELRAE}};
  for (const UserAttribute& u : user)
    for (auto& c : each(*u.components))
      for (auto& at : each(*ZELRAATTS)) a(u.ordinal, u.holdup(c, at).SPEC(), QZ_Initial);
}

// The property connections: the feeds' sum that keeps the port dummy, then
// the feed's and the holdup's property sub-models tied to the vessel. A
// block's statements exist while its sub-model's set holds 1 (the same
// test), a composition tie once per component the sub-model shares with
// the vessel. Statement k is QZ_Eqn<k + 9>.
void QZ_REACTORBASE2::Equations(Walker& w) {
  PropertyTies(w);
  Balances(w);
}

void QZ_REACTORBASE2::PropertyTies(Walker& w) {
  // Element i of a block's array: the range 1..1 while the block is on.
  auto block = [](int on) { return each(QZ_IntSetValue(1, on)); };
  // Statement k ties a member of element i to a vessel variable.
  auto tie = [&](int k, int n, int on, auto residual) {
    w.statement(k, [&] {
      for (auto& i : block(on)) w.eq(n, residual(i));
    });
  };
  // Statement k ties a composition of element i to the vessel's, per
  // component c of both lists.
  auto tieEach = [&](int k, int n, int on, auto& array, auto residual) {
    w.statement(k, [&] {
      for (auto& i : block(on))
        for (auto& c : each(qz::Intersect(v(array(i).ComponentList()), v(ComponentList()))))
          w.eq(n, residual(i, c));
    });
  };
  w.statement(1, [&] {
    w.eq(10, PORTDUMMY - SIGMA(c, qz::Intersect(v(IN_F.ConnectionSet()), v(IN_F.ConnectionSet())),
                               Feed(c).T + Feed(c).V));
  });
  // The feed's solid.
  tie(2, 11, InletOn("Solid-Only"), [&](auto& i) { return PSOLI(i).H - HIN; });
  tie(3, 12, InletOn("Solid-Only"), [&](auto& i) { return PSOLI(i).P - PIN; });
  tieEach(4, 13, InletOn("Solid-Only"), PSOLI, [&](auto& i, auto& c) { return PSOLI(i).Z(c) - ZIN(c); });
  tie(5, 14, InletOn("Solid-Only"), [&](auto& i) { return PSOLI(i).T - TIN; });
  tie(6, 15, InletOn("Solid-Only"), [&](auto& i) { return PSOLI(i).RHO - RHOIN; });
  // The feed's vapour.
  tie(7, 16, InletOn("Vapor-Only"), [&](auto& i) { return PVAPI(i).HV - HIN; });
  tie(8, 17, InletOn("Vapor-Only"), [&](auto& i) { return PVAPI(i).P - PIN; });
  tieEach(9, 18, InletOn("Vapor-Only"), PVAPI, [&](auto& i, auto& c) { return PVAPI(i).Y(c) - ZIN(c); });
  tie(10, 19, InletOn("Vapor-Only"), [&](auto& i) { return PVAPI(i).T - TIN; });
  tie(11, 20, InletOn("Vapor-Only"), [&](auto& i) { return PVAPI(i).RHOV - RHOIN; });
  // The feed's liquid.
  tie(12, 21, InletOn("Liquid-Only", "No"), [&](auto& i) { return PLIQI(i).HL - HIN; });
  tie(13, 22, InletOn("Liquid-Only", "No"), [&](auto& i) { return PLIQI(i).P - PIN; });
  tieEach(14, 23, InletOn("Liquid-Only", "No"), PLIQI, [&](auto& i, auto& c) { return PLIQI(i).X(c) - ZIN(c); });
  tie(15, 24, InletOn("Liquid-Only", "No"), [&](auto& i) { return PLIQI(i).T - TIN; });
  tie(16, 25, InletOn("Liquid-Only", "No"), [&](auto& i) { return PLIQI(i).RHOL - RHOIN; });
  // The feed's electrolyte liquid.
  tie(17, 26, InletOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQI(i).H - HIN; });
  tie(18, 27, InletOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQI(i).P - PIN; });
  tieEach(19, 28, InletOn("Liquid-Only", "Yes"), PELIQI, [&](auto& i, auto& c) { return PELIQI(i).Z(c) - ZIN(c); });
  tie(20, 29, InletOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQI(i).T - TIN; });
  tie(21, 30, InletOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQI(i).RHOL - RHOIN; });
  // The feed's liquid and free water.
  tie(22, 31, InletOn("Liquid-FreeWater"), [&](auto& i) { return PLIQWI(i).H - HIN; });
  tie(23, 32, InletOn("Liquid-FreeWater"), [&](auto& i) { return PLIQWI(i).P - PIN; });
  tieEach(24, 33, InletOn("Liquid-FreeWater"), PLIQWI, [&](auto& i, auto& c) { return PLIQWI(i).Z(c) - ZIN(c); });
  tie(25, 34, InletOn("Liquid-FreeWater"), [&](auto& i) { return PLIQWI(i).T - TIN; });
  tieEach(26, 35, InletOn("Liquid-FreeWater"), PLIQWI, [&](auto& i, auto& c) { return PLIQWI(i).X1(c) - X1IN(c); });
  tieEach(27, 36, InletOn("Liquid-FreeWater"), PLIQWI, [&](auto& i, auto& c) { return PLIQWI(i).X2(c) - X2IN(c); });
  tie(28, 37, InletOn("Liquid-FreeWater"), [&](auto& i) { return PLIQWI(i).LF1 - LF1IN; });
  tie(29, 38, InletOn("Liquid-FreeWater"), [&](auto& i) { return PLIQWI(i).LF2 - LF2IN; });
  tie(30, 39, InletOn("Liquid-FreeWater"), [&](auto& i) { return PLIQWI(i).RHOL1 - RHOL1IN; });
  tie(31, 40, InletOn("Liquid-FreeWater"), [&](auto& i) { return PLIQWI(i).RHOL2 - RHOL2IN; });
  // The feed's vapour and liquid.
  tie(32, 41, InletOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2I(i).H - HIN; });
  tie(33, 42, InletOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2I(i).P - PIN; });
  tieEach(34, 43, InletOn("Vapor-Liquid", "No"), PFLASH2I, [&](auto& i, auto& c) { return PFLASH2I(i).Z(c) - ZIN(c); });
  tie(35, 44, InletOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2I(i).T - TIN; });
  tieEach(36, 45, InletOn("Vapor-Liquid", "No"), PFLASH2I, [&](auto& i, auto& c) { return PFLASH2I(i).X(c) - XIN(c); });
  tieEach(37, 46, InletOn("Vapor-Liquid", "No"), PFLASH2I, [&](auto& i, auto& c) { return PFLASH2I(i).Y(c) - YIN(c); });
  tie(38, 47, InletOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2I(i).VF - VFIN; });
  tie(39, 48, InletOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2I(i).LF - LFIN; });
  tie(40, 49, InletOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2I(i).RHOV - RHOVIN; });
  tie(41, 50, InletOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2I(i).RHOL - RHOLIN; });
  // The feed's electrolyte vapour and liquid.
  tie(42, 51, InletOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2I(i).H - HIN; });
  tie(43, 52, InletOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2I(i).P - PIN; });
  tieEach(44, 53, InletOn("Vapor-Liquid", "Yes"), PEFLASH2I, [&](auto& i, auto& c) { return PEFLASH2I(i).Z(c) - ZIN(c); });
  tie(45, 54, InletOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2I(i).T - TIN; });
  tieEach(46, 55, InletOn("Vapor-Liquid", "Yes"), PEFLASH2I, [&](auto& i, auto& c) { return PEFLASH2I(i).X(c) - XIN(c); });
  tieEach(47, 56, InletOn("Vapor-Liquid", "Yes"), PEFLASH2I, [&](auto& i, auto& c) { return PEFLASH2I(i).Y(c) - YIN(c); });
  tie(48, 57, InletOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2I(i).VF - VFIN; });
  tie(49, 58, InletOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2I(i).LF - LFIN; });
  tie(50, 59, InletOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2I(i).RHOV - RHOVIN; });
  tie(51, 60, InletOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2I(i).RHOL - RHOLIN; });
  // The feed's vapour and two liquids.
  tie(52, 61, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).H - HIN; });
  tie(53, 62, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).P - PIN; });
  tieEach(54, 63, InletOn("Vapor-Liquid-Liquid"), PFLASH3I, [&](auto& i, auto& c) { return PFLASH3I(i).Z(c) - ZIN(c); });
  tie(55, 64, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).T - TIN; });
  tieEach(56, 65, InletOn("Vapor-Liquid-Liquid"), PFLASH3I, [&](auto& i, auto& c) { return PFLASH3I(i).X1(c) - X1IN(c); });
  tieEach(57, 66, InletOn("Vapor-Liquid-Liquid"), PFLASH3I, [&](auto& i, auto& c) { return PFLASH3I(i).X2(c) - X2IN(c); });
  tieEach(58, 67, InletOn("Vapor-Liquid-Liquid"), PFLASH3I, [&](auto& i, auto& c) { return PFLASH3I(i).Y(c) - YIN(c); });
  tie(59, 68, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).VF - VFIN; });
  tie(60, 69, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).LF1 - LF1IN; });
  tie(61, 70, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).LF2 - LF2IN; });
  tie(62, 71, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).RHOV - RHOVIN; });
  tie(63, 72, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).RHOL1 - RHOL1IN; });
  tie(64, 73, InletOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3I(i).RHOL2 - RHOL2IN; });
  // The feed's vapour, liquid and free water.
  tie(65, 74, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).H - HIN; });
  tie(66, 75, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).P - PIN; });
  tieEach(67, 76, InletOn("Vapor-Liquid-FreeWater"), PFLASH2WI, [&](auto& i, auto& c) { return PFLASH2WI(i).Z(c) - ZIN(c); });
  tie(68, 77, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).T - TIN; });
  tieEach(69, 78, InletOn("Vapor-Liquid-FreeWater"), PFLASH2WI, [&](auto& i, auto& c) { return PFLASH2WI(i).X1(c) - X1IN(c); });
  tieEach(70, 79, InletOn("Vapor-Liquid-FreeWater"), PFLASH2WI, [&](auto& i, auto& c) { return PFLASH2WI(i).X2(c) - X2IN(c); });
  tieEach(71, 80, InletOn("Vapor-Liquid-FreeWater"), PFLASH2WI, [&](auto& i, auto& c) { return PFLASH2WI(i).Y(c) - YIN(c); });
  tie(72, 81, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).VF - VFIN; });
  tie(73, 82, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).LF1 - LF1IN; });
  tie(74, 83, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).LF2 - LF2IN; });
  tie(75, 84, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).RHOV - RHOVIN; });
  tie(76, 85, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).RHOL1 - RHOL1IN; });
  tie(77, 86, InletOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2WI(i).RHOL2 - RHOL2IN; });
  // The holdup's solid.
  tie(78, 87, HoldupOn("Solid-Only"), [&](auto& i) { return PSOL(i).T - T; });
  tie(79, 88, HoldupOn("Solid-Only"), [&](auto& i) { return PSOL(i).P - P; });
  tieEach(80, 89, HoldupOn("Solid-Only"), PSOL, [&](auto& i, auto& c) { return PSOL(i).Z(c) - Z_OUT(c); });
  tie(81, 90, HoldupOn("Solid-Only"), [&](auto& i) { return PSOL(i).H - H; });
  tie(82, 91, HoldupOn("Solid-Only"), [&](auto& i) { return PSOL(i).RHO - RHO; });
  // The holdup's vapour.
  tie(83, 92, HoldupOn("Vapor-Only"), [&](auto& i) { return PVAP(i).T - T; });
  tie(84, 93, HoldupOn("Vapor-Only"), [&](auto& i) { return PVAP(i).P - P; });
  tieEach(85, 94, HoldupOn("Vapor-Only"), PVAP, [&](auto& i, auto& c) { return PVAP(i).Y(c) - Z_OUT(c); });
  tie(86, 95, HoldupOn("Vapor-Only"), [&](auto& i) { return PVAP(i).HV - HV; });
  tie(87, 96, HoldupOn("Vapor-Only"), [&](auto& i) { return PVAP(i).RHOV - RHOV; });
  // The holdup's liquid.
  tie(88, 97, HoldupOn("Liquid-Only", "No"), [&](auto& i) { return PLIQ(i).T - T; });
  tie(89, 98, HoldupOn("Liquid-Only", "No"), [&](auto& i) { return PLIQ(i).P - P; });
  tieEach(90, 99, HoldupOn("Liquid-Only", "No"), PLIQ, [&](auto& i, auto& c) { return PLIQ(i).X(c) - Z_OUT(c); });
  tie(91, 100, HoldupOn("Liquid-Only", "No"), [&](auto& i) { return PLIQ(i).HL - HL; });
  tie(92, 101, HoldupOn("Liquid-Only", "No"), [&](auto& i) { return PLIQ(i).RHOL - RHOL; });
  // The holdup's electrolyte liquid.
  tie(93, 102, HoldupOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQ(i).T - T; });
  tie(94, 103, HoldupOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQ(i).P - P; });
  tieEach(95, 104, HoldupOn("Liquid-Only", "Yes"), PELIQ, [&](auto& i, auto& c) { return PELIQ(i).X(c) - Z_OUT(c); });
  tie(96, 105, HoldupOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQ(i).HL - HL; });
  tie(97, 106, HoldupOn("Liquid-Only", "Yes"), [&](auto& i) { return PELIQ(i).RHOL - RHOL; });
  tieEach(98, 107, HoldupOn("Liquid-Only", "Yes"), PELIQ, [&](auto& i, auto& c) { return PELIQ(i).GEN(c) - GEN(c); });
  // The holdup's liquid and free water.
  tie(99, 108, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).T - T; });
  tie(100, 109, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).P - P; });
  tieEach(101, 110, HoldupOn("Liquid-FreeWater"), PLIQW, [&](auto& i, auto& c) { return PLIQW(i).Z(c) - Z_OUT(c); });
  tieEach(102, 111, HoldupOn("Liquid-FreeWater"), PLIQW, [&](auto& i, auto& c) { return PLIQW(i).X1(c) - X1(c); });
  tieEach(103, 112, HoldupOn("Liquid-FreeWater"), PLIQW, [&](auto& i, auto& c) { return PLIQW(i).X2(c) - X2(c); });
  tie(104, 113, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).LF1 - LF1; });
  tie(105, 114, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).LF2 - LF2; });
  tie(106, 115, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).HL1 - HL1; });
  tie(107, 116, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).HL2 - HL2; });
  tie(108, 117, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).H - H_OUT; });
  tie(109, 118, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).RHOL1 - RHOL1; });
  tie(110, 119, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).RHOL2 - RHOL2; });
  tie(111, 120, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).MWL1 - MWL1; });
  tie(112, 121, HoldupOn("Liquid-FreeWater"), [&](auto& i) { return PLIQW(i).MWL2 - MWL2; });
  // The holdup's vapour and liquid.
  tie(113, 122, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).T - T; });
  tie(114, 123, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).P - P; });
  tieEach(115, 124, HoldupOn("Vapor-Liquid", "No"), PFLASH2, [&](auto& i, auto& c) { return PFLASH2(i).Z(c) - Z_OUT(c); });
  tieEach(116, 125, HoldupOn("Vapor-Liquid", "No"), PFLASH2, [&](auto& i, auto& c) { return PFLASH2(i).X(c) - X(c); });
  tieEach(117, 126, HoldupOn("Vapor-Liquid", "No"), PFLASH2, [&](auto& i, auto& c) { return PFLASH2(i).Y(c) - Y(c); });
  tie(118, 127, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).VF - VF; });
  tie(119, 128, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).LF - LF; });
  tie(120, 129, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).HL - HL; });
  tie(121, 130, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).HV - HV; });
  tie(122, 131, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).H - H_OUT; });
  tie(123, 132, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).RHOV - RHOV; });
  tie(124, 133, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).RHOL - RHOL; });
  tie(125, 134, HoldupOn("Vapor-Liquid", "No"), [&](auto& i) { return PFLASH2(i).MWL - MWL; });
  // The holdup's electrolyte vapour and liquid.
  tie(126, 135, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).T - T; });
  tie(127, 136, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).P - P; });
  tieEach(128, 137, HoldupOn("Vapor-Liquid", "Yes"), PEFLASH2, [&](auto& i, auto& c) { return PEFLASH2(i).ZOUT(c) - Z_OUT(c); });
  tieEach(129, 138, HoldupOn("Vapor-Liquid", "Yes"), PEFLASH2, [&](auto& i, auto& c) { return PEFLASH2(i).X(c) - X(c); });
  tieEach(130, 139, HoldupOn("Vapor-Liquid", "Yes"), PEFLASH2, [&](auto& i, auto& c) { return PEFLASH2(i).Y(c) - Y(c); });
  tie(131, 140, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).VF - VF; });
  tie(132, 141, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).LF - LF; });
  tie(133, 142, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).HL - HL; });
  tie(134, 143, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).HV - HV; });
  tie(135, 144, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).H - H_OUT; });
  tie(136, 145, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).RHOV - RHOV; });
  tie(137, 146, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).RHOL - RHOL; });
  tie(138, 147, HoldupOn("Vapor-Liquid", "Yes"), [&](auto& i) { return PEFLASH2(i).MWL - MWL; });
  tieEach(139, 148, HoldupOn("Vapor-Liquid", "Yes"), PEFLASH2, [&](auto& i, auto& c) { return PEFLASH2(i).GEN(c) - GEN(c); });
  // The holdup's vapour and two liquids.
  tie(140, 149, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).T - T; });
  tie(141, 150, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).P - P; });
  tieEach(142, 151, HoldupOn("Vapor-Liquid-Liquid"), PFLASH3, [&](auto& i, auto& c) { return PFLASH3(i).Z(c) - Z_OUT(c); });
  tieEach(143, 152, HoldupOn("Vapor-Liquid-Liquid"), PFLASH3, [&](auto& i, auto& c) { return PFLASH3(i).X1(c) - X1(c); });
  tieEach(144, 153, HoldupOn("Vapor-Liquid-Liquid"), PFLASH3, [&](auto& i, auto& c) { return PFLASH3(i).X2(c) - X2(c); });
  tieEach(145, 154, HoldupOn("Vapor-Liquid-Liquid"), PFLASH3, [&](auto& i, auto& c) { return PFLASH3(i).Y(c) - Y(c); });
  tie(146, 155, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).VF - VF; });
  tie(147, 156, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).LF1 - LF1; });
  tie(148, 157, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).LF2 - LF2; });
  tie(149, 158, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).HL1 - HL1; });
  tie(150, 159, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).HL2 - HL2; });
  tie(151, 160, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).HV - HV; });
  tie(152, 161, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).H - H_OUT; });
  tie(153, 162, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).RHOV - RHOV; });
  tie(154, 163, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).RHOL1 - RHOL1; });
  tie(155, 164, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).RHOL2 - RHOL2; });
  tie(156, 165, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).MWL1 - MWL1; });
  tie(157, 166, HoldupOn("Vapor-Liquid-Liquid"), [&](auto& i) { return PFLASH3(i).MWL2 - MWL2; });
  // The holdup's vapour, liquid and free water.
  tie(158, 167, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).T - T; });
  tie(159, 168, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).P - P; });
  tieEach(160, 169, HoldupOn("Vapor-Liquid-FreeWater"), PFLASH2W, [&](auto& i, auto& c) { return PFLASH2W(i).Z(c) - Z_OUT(c); });
  tieEach(161, 170, HoldupOn("Vapor-Liquid-FreeWater"), PFLASH2W, [&](auto& i, auto& c) { return PFLASH2W(i).X1(c) - X1(c); });
  tieEach(162, 171, HoldupOn("Vapor-Liquid-FreeWater"), PFLASH2W, [&](auto& i, auto& c) { return PFLASH2W(i).X2(c) - X2(c); });
  tieEach(163, 172, HoldupOn("Vapor-Liquid-FreeWater"), PFLASH2W, [&](auto& i, auto& c) { return PFLASH2W(i).Y(c) - Y(c); });
  tie(164, 173, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).VF - VF; });
  tie(165, 174, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).LF1 - LF1; });
  tie(166, 175, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).LF2 - LF2; });
  tie(167, 176, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).HL1 - HL1; });
  tie(168, 177, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).HL2 - HL2; });
  tie(169, 178, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).HV - HV; });
  tie(170, 179, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).H - H_OUT; });
  tie(171, 180, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).RHOV - RHOV; });
  tie(172, 181, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).RHOL1 - RHOL1; });
  tie(173, 182, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).RHOL2 - RHOL2; });
  tie(174, 183, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).MWL1 - MWL1; });
  tie(175, 184, HoldupOn("Vapor-Liquid-FreeWater"), [&](auto& i) { return PFLASH2W(i).MWL2 - MWL2; });
}

// The list constructs, evaluated as the equations write them.
#define QZ_REACTORBASE2_SIGMA(NAME, ARGS, ...) \
  double QZ_REACTORBASE2::NAME ARGS { return qz::Evaluate([&] { return __VA_ARGS__; }); }
#include "reactor/reactorbase2_helpers.def"
#undef QZ_REACTORBASE2_SIGMA

double QZ_REACTORBASE2::Max00000000244015A0(int k, double x) {
  return qz::Max(IN_F.ConnectionSet(), k, x, [&](auto& c) { return v(Feed(c).FRAC); });
}

double QZ_REACTORBASE2::Max0000000024402620(int k, double x) {
  return qz::Max(QZ_StrSetValue("Liquid\"Vapor\""), k, x, [&](auto& p) { return v(AV(p)); });
}

QZ_DEFINE_MODEL(REACTORBASE2, "Model REACTORBASE2\tV11")
