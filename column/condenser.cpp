#include "column/condenser.h"

#include "column/exchanger.h"

#include <string>

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_HEATOPTTYPE2_CONDENSER, "Constant duty",
                      "Constant duty\"Constant temperature\"Evaporating\"LMTD\"")
QZ_DEFINE_STRING_TYPE(QZ_HTCTYPE_CONDENSER, "Fixed",
                      "Film Coefficient\"Fixed\"Power-Law Medium\"Power-Law Process\"")
QZ_DEFINE_STRING_TYPE(QZ_FLOWTYPE_CONDENSER, "Mass", "Mass\"Mole\"")
QZ_DEFINE_STRING_TYPE(QZ_HXTYPE_CONDENSER, "Process on shell-side",
                      "Process on shell-side\"Process on tube-side\"")

void QZ_CONDENSER::Members(MemberWalk& m) {
#include "column/condenser.members"
}

namespace {
// A multiport's connections met with themselves: the same names, as a
// set value of their own.
QZ_SetValue Own(QZ_STRINGSET& set) { return qz::Intersect(v(set), v(set)); }
bool Empty(QZ_STRINGSET& set) { return v(set) == QZ_SetValue(); }
}  // namespace

void QZ_CONDENSER::Assignments(Assigner& a) {
  // Unit constants and options.
  a(14, TIMESCALER, v(GLOBALTIMESCALER));
  a(15, MJ_TO_GJ, 0.001);
  a(16, VALIDPHASES, "Vapor-Liquid");
  a(17, HEATOPT, "Constant duty");
  a(18, LMTDFLOWDIR, "Countercurrent");

  // Duty and cooling medium.
  a(19, QR, 0.0);
  a(20, QR.SPEC(), QZ_Fixed);
  a(21, QHT.UPPER(), 1.0e10);
  a(22, QHT.LOWER(), -1.0e10);
  qz::column::MediumAssignments(a, 23, *this);

  // Starting compositions, bounds, the coefficient's references and the
  // tube; apparent components, and the electrolyte settings from the
  // component list's options.
  qz::column::ProcessAssignments(a, 36, *this);
  qz::column::ChemistryAssignments(a, 65, *this);
  if (qz::column::ChemistryTrue(*this) && Is(v(VALIDPHASES), "Vapor-Liquid"))
    a(70, TRUECOMPS, "Yes");
  else
    a(71, TRUECOMPS, "No");
  qz::column::ElectrolyteFlashAssignments(a, 72, *this, PEFLASH2, EFlash2());

  // The external condenser hands its heat to the optional heat stream.
  a(74, ISEXTERNAL, false);
  if (v(ISEXTERNAL) && v(OUT_CHS.ISCONNECTED)) a.connect(75, OUT_HS, OUT_CHS);

  // The specified duty: fixed for a constant duty, unless the heat streams
  // coming in give it; computed under every other option.
  const char* heat = v(HEATOPT);
  if (Is(heat, "Constant duty")) {
    if (!Empty(IN_HS.ConnectionSet()) && !v(OUT_HS.ISCONNECTED))
      a(76, QR.SPEC(), QZ_Free);
    else
      a(77, QR.SPEC(), QZ_Fixed);
  } else if (Is(heat, "Constant temperature")) {
    a(78, QR.SPEC(), QZ_Free);
  } else if (Is(heat, "LMTD")) {
    a(79, QR.SPEC(), QZ_Free);
  } else if (Is(heat, "Evaporating")) {
    a(80, QR.SPEC(), QZ_Free);
  }

  // The overall coefficient: computed, from its present value as the
  // reference, under a power law or film coefficients; else fixed.
  qz::column::CoefficientAssignments(a, 81, *this, VAPIN.F);
}

void QZ_CONDENSER::Equations(Walker& w) {
  auto& C = ComponentList();
  const bool vlNo = Flash2(), vlYes = EFlash2(), vll = Flash3(), vlfw = Flash2W();
  auto one = [&](int k, bool on, auto residual) { qz::column::Link(w, k, on, residual); };
  auto per = [&](int k, bool on, auto set, auto residual) {
    qz::column::Links(w, k, on, set, residual);
  };
  using qz::column::Shared;

  // The two-phase flash.
  auto& f2 = PFLASH2;
  one(1, vlNo, [&] { return f2(1).T - T; });
  one(2, vlNo, [&] { return f2(1).P - P; });
  per(3, vlNo, [&] { return Shared(f2(1), C); }, [&](auto& c) { return f2(1).Y(c) - Y(c); });
  per(4, vlNo, [&] { return Shared(f2(1), C); }, [&](auto& c) { return f2(1).X(c) - X(c); });
  per(5, vlNo, [&] { return Shared(f2(1), LIQOUT.ComponentList()); },
      [&](auto& c) { return f2(1).Z(c) - LIQOUT.Z(c); });
  one(6, vlNo, [&] { return f2(1).H - LIQOUT.H; });
  one(7, vlNo, [&] { return f2(1).LF - LF; });
  one(8, vlNo, [&] { return f2(1).VF - VF; });
  one(9, vlNo, [&] { return f2(1).MWV - MWV; });
  one(10, vlNo, [&] { return f2(1).MWL - MWL; });
  one(11, vlNo, [&] { return f2(1).RHOV - RHOV; });
  one(12, vlNo, [&] { return f2(1).RHOL - RHOL; });

  // The true-component flash.
  auto& fe = PEFLASH2;
  one(13, vlYes, [&] { return fe(1).T - T; });
  one(14, vlYes, [&] { return fe(1).P - P; });
  per(15, vlYes, [&] { return Shared(fe(1), C); }, [&](auto& c) { return fe(1).Y(c) - Y(c); });
  per(16, vlYes, [&] { return Shared(fe(1), C); }, [&](auto& c) { return fe(1).X(c) - X(c); });
  per(17, vlYes, [&] { return Shared(fe(1), LIQOUT.ComponentList()); },
      [&](auto& c) { return fe(1).Z(c) - LIQOUT.Z(c); });
  one(18, vlYes, [&] { return fe(1).H - LIQOUT.H; });
  one(19, vlYes, [&] { return fe(1).LF - LF; });
  one(20, vlYes, [&] { return fe(1).VF - VF; });
  one(21, vlYes, [&] { return fe(1).MWV - MWV; });
  one(22, vlYes, [&] { return fe(1).MWL - MWL; });
  one(23, vlYes, [&] { return fe(1).RHOV - RHOV; });
  one(24, vlYes, [&] { return fe(1).RHOL - RHOL; });
  per(25, vlYes, [&] { return Shared(fe(1), C); },
      [&](auto& c) { return fe(1).GEN(c) - GEN(c); });

  // The three-phase flash.
  auto& f3 = PFLASH3;
  one(26, vll, [&] { return f3(1).T - T; });
  one(27, vll, [&] { return f3(1).P - P; });
  per(28, vll, [&] { return Shared(f3(1), C); }, [&](auto& c) { return f3(1).Y(c) - Y(c); });
  per(29, vll, [&] { return Shared(f3(1), C); }, [&](auto& c) { return f3(1).X1(c) - X1(c); });
  per(30, vll, [&] { return Shared(f3(1), C); }, [&](auto& c) { return f3(1).X2(c) - X2(c); });
  per(31, vll, [&] { return Shared(f3(1), LIQOUT.ComponentList()); },
      [&](auto& c) { return f3(1).Z(c) - LIQOUT.Z(c); });
  one(32, vll, [&] { return f3(1).H - LIQOUT.H; });
  one(33, vll, [&] { return f3(1).LF1 - LF1; });
  one(34, vll, [&] { return f3(1).LF2 - LF2; });
  one(35, vll, [&] { return f3(1).VF - VF; });
  one(36, vll, [&] { return f3(1).MWV - MWV; });
  one(37, vll, [&] { return f3(1).MWL1 - MWL1; });
  one(38, vll, [&] { return f3(1).MWL2 - MWL2; });
  one(39, vll, [&] { return f3(1).RHOV - RHOV; });
  one(40, vll, [&] { return f3(1).RHOL1 - RHOL1; });
  one(41, vll, [&] { return f3(1).RHOL2 - RHOL2; });

  // The free-water flash.
  auto& fw = PFLASH2W;
  one(42, vlfw, [&] { return fw(1).T - T; });
  one(43, vlfw, [&] { return fw(1).P - P; });
  per(44, vlfw, [&] { return Shared(fw(1), C); }, [&](auto& c) { return fw(1).Y(c) - Y(c); });
  per(45, vlfw, [&] { return Shared(fw(1), C); }, [&](auto& c) { return fw(1).X1(c) - X1(c); });
  per(46, vlfw, [&] { return Shared(fw(1), C); }, [&](auto& c) { return fw(1).X2(c) - X2(c); });
  per(47, vlfw, [&] { return Shared(fw(1), LIQOUT.ComponentList()); },
      [&](auto& c) { return fw(1).Z(c) - LIQOUT.Z(c); });
  one(48, vlfw, [&] { return fw(1).H - LIQOUT.H; });
  one(49, vlfw, [&] { return fw(1).LF1 - LF1; });
  one(50, vlfw, [&] { return fw(1).LF2 - LF2; });
  one(51, vlfw, [&] { return fw(1).VF - VF; });
  one(52, vlfw, [&] { return fw(1).MWV - MWV; });
  one(53, vlfw, [&] { return fw(1).MWL1 - MWL1; });
  one(54, vlfw, [&] { return fw(1).MWL2 - MWL2; });
  one(55, vlfw, [&] { return fw(1).RHOV - RHOV; });
  one(56, vlfw, [&] { return fw(1).RHOL1 - RHOL1; });
  one(57, vlfw, [&] { return fw(1).RHOL2 - RHOL2; });

  // The external condenser's heat goes to the optional heat stream.
  w.statement(58, [&] {
    if (v(ISEXTERNAL) && v(OUT_CHS.ISCONNECTED)) w.connect("hpc0", OUT_HS, OUT_CHS);
  });

  // The liquid outlet is wholly available.
  w.statement(59, [&] { w.eq(58, -1.0 + LIQOUT.FRAC); });

  // The overall mole balance, with the chemistry's generation on true
  // components.
  const bool apparent = Is(v(TRUECOMPS), "No");
  auto feeds = [&] { return SIGMA(j, FON.ConnectionSet(), FON.CONNECTION(j).F); };
  w.statement(60, [&] {
    if (apparent)
      w.eq(59, LIQOUT.F - (VAPIN.F + feeds()));
    else
      w.eq(60, VAPIN.F + feeds() - LIQOUT.F * (1.0 - SIGMA(i, C, GEN(i))));
  });

  // The component and energy balances: without feeds on apparent or on
  // true components, or with the feeds of FON.
  w.statement(61, [&] {
    if (Empty(FON.ConnectionSet())) {
      if (apparent) {
        for (auto& c : each(qz::Intersect(v(LIQOUT.ComponentList()), v(VAPIN.ComponentList()))))
          w.eq(61, LIQOUT.Z(c) - VAPIN.Z(c));
        w.eq(62, LIQOUT.H - (VAPIN.H + Q / (VAPIN.F + EPS)));
      } else {
        auto both = qz::Intersect(v(VAPIN.ComponentList()), v(LIQOUT.ComponentList()));
        for (auto& c : each(qz::Intersect(both, v(C))))
          w.eq(63, VAPIN.F * VAPIN.Z(c) - LIQOUT.F * (LIQOUT.Z(c) - GEN(c)));
        w.eq(64, (LIQOUT.F + EPS) * LIQOUT.H - ((VAPIN.F + EPS) * VAPIN.H + Q));
      }
      return;
    }
    auto fed = [&](auto& c) {
      return SIGMA(j, Own(FON.ConnectionSet()), FON.CONNECTION(j).F * FON.CONNECTION(j).Z(c));
    };
    for (auto& c : each(C)) {
      if (Is(v(TRUECOMPS), "No"))
        w.eq(65, (LIQOUT.F + EPS) * LIQOUT.Z(c) - ((VAPIN.F + EPS) * VAPIN.Z(c) + fed(c)));
      else
        w.eq(66, (VAPIN.F + EPS) * VAPIN.Z(c) + fed(c) - (LIQOUT.F + EPS) * (LIQOUT.Z(c) - GEN(c)));
    }
    w.eq(67, (LIQOUT.F + EPS) * LIQOUT.H -
                 ((VAPIN.F + EPS) * VAPIN.H +
                      SIGMA(j, Own(FON.ConnectionSet()), FON.CONNECTION(j).F * FON.CONNECTION(j).H) +
                  Q));
  });

  // Outlet pressure and temperature.
  w.statement(62, [&] { w.eq(68, LIQOUT.P - VAPIN.P); });
  w.statement(63, [&] { w.eq(69, T - LIQOUT.T); });

  // The external condenser hands its pressure to the vapour inlet and the
  // inlet flow to the liquid outlet; otherwise the pressure drops from the
  // inlet's and the outlet's extra variable is zero.
  w.statement(64, [&] {
    if (v(ISEXTERNAL)) {
      w.eq(70, P - VAPIN.EXTVAL);
      w.eq(71, LIQOUT.EXTVAL - VAPIN.F);
    } else {
      w.eq(72, P + (P_DIFF - VAPIN.P));
      w.eq(73, +LIQOUT.EXTVAL);
    }
  });

  // The duty by the heat-transfer option; each ends in the heat balance
  // over the heat ports.
  auto heatIn = [&] { return SIGMA(j, IN_HS.ConnectionSet(), IN_HS.CONNECTION(j).Q); };
  w.statement(65, [&] {
    const char* heat = v(HEATOPT);
    if (Is(heat, "Constant duty")) {
      w.call(procedure<QZProc_PQSPEC>(74, 604179664).mode(5), QR, T, T_MIN, T_MAX, DELTA_T, Q);
      w.eq(75, OUT_HS.Q + (QR - heatIn()));
    } else if (Is(heat, "Constant temperature")) {
      w.eq(76, QR - Q);
      w.eq(77, Q - UA * UCF6 * (TMED - T));
      w.eq(78, OUT_HS.Q + (Q - heatIn()));
    } else if (Is(heat, "LMTD")) {
      w.eq(79, QR - Q);
      w.eq(80, Q - UA * UCF6 * LMTD);
      w.eq(81, Q - max(FL_MED, EPS) * HEATCP * (TMED_IN - TMED_OUT) / UCF18);
      w.call(procedure<QZProc_PLMTD>(82, 604177760).mode(20), VAPIN.T, TMED_IN, T, TMED_OUT,
             LMTDFLOWDIR, LMTD);
      w.eq(83, OUT_HS.Q + (Q - heatIn()));
    } else if (Is(heat, "Evaporating")) {
      w.eq(84, QR - Q);
      w.eq(85, QHT - UA * UCF6 * (TMED - T));
      w.eq(86, QL + FL_MED * LAMBDA_HEAT * MJ_TO_GJ);
      w.eq(87, Q - max(QHT, QL));
      w.eq(88, OUT_HS.Q + (Q - heatIn()));
    }
  });

  // With heat streams coming in and the heat outlet unconnected, nothing
  // leaves through it.
  w.statement(66, [&] {
    if (!Empty(IN_HS.ConnectionSet()) && !v(OUT_HS.ISCONNECTED)) w.eq(89, +OUT_HS.Q);
  });

  // The mixture's molar weight and density by the phases.
  w.statement(67, [&] {
    const char* phases = v(VALIDPHASES);
    if (Is(phases, "Vapor-Liquid")) {
      w.eq(91, MW - (VF * MWV + LF * MWL));
      w.eq(92, 1.0 - RHO * (LF / RHOL + VF / RHOV));
    } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
      w.eq(93, MWL - (BETA * MWL1 + (1.0 - BETA) * MWL2));
      w.eq(94, LF - (LF1 + LF2));
      w.call(procedure<QZProc_PDIVIDE>(95, 604183248).mode(20), LF1, LF, BETA);
      w.eq(96, MW - (VF * MWV + LF * MWL));
      w.eq(97, 1.0 - RHO * (LF1 / RHOL1 + LF2 / RHOL2 + VF / RHOV));
    }
  });

  // The ports' molar volumes.
  w.statement(68, [&] {
    if (v(ISEXTERNAL)) {
      w.eq(98, VAPIN.V - LIQOUT.V);
      if (v(GLOBALPDRIVEN) && !Empty(FON.ConnectionSet())) w.eq(99, 1.0 - LIQOUT.V * RHO);
    } else {
      w.eq(100, 1.0 - LIQOUT.V * RHO);
    }
  });

  // The overall heat-transfer coefficient: a power law on the process or
  // the medium flow, or the films and the tube wall referred to the outer
  // area.
  w.statement(69, [&] {
    qz::column::CoefficientEquations(w, *this, VAPIN.F, Is(v(CALCTYPE), "Process on tube-side"));
  });
}

QZ_DEFINE_MODEL(CONDENSER, "Model CONDENSER\tV11")

// ---------------------------------------------------------------------------
// Which flash exists.

int QZ_CONDENSER::Flash2() {
  return Is(v(VALIDPHASES), "Vapor-Liquid") && Is(v(TRUECOMPS), "No");
}
int QZ_CONDENSER::EFlash2() {
  return Is(v(VALIDPHASES), "Vapor-Liquid") && Is(v(TRUECOMPS), "Yes");
}
int QZ_CONDENSER::Flash3() { return Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"); }
int QZ_CONDENSER::Flash2W() { return Is(v(VALIDPHASES), "Vapor-Liquid-FreeWater"); }

// ---------------------------------------------------------------------------
// The numeric helpers evaluate the sums the equations write.

double QZ_CONDENSER::HeatIn() {
  return qz::Evaluate([&] { return SIGMA(c, IN_HS.ConnectionSet(), IN_HS.CONNECTION(c).Q); });
}
double QZ_CONDENSER::FeedFlow() {
  return qz::Evaluate([&] { return SIGMA(c, FON.ConnectionSet(), FON.CONNECTION(c).F); });
}
double QZ_CONDENSER::Generation() {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), GEN(i)); });
}
double QZ_CONDENSER::FeedComponent(QZ_StringSetIter& i) {
  return qz::Evaluate([&] {
    return SIGMA(c, Own(FON.ConnectionSet()), FON.CONNECTION(c).F * FON.CONNECTION(c).Z(i));
  });
}
double QZ_CONDENSER::FeedEnthalpy() {
  return qz::Evaluate([&] {
    return SIGMA(c, Own(FON.ConnectionSet()), FON.CONNECTION(c).F * FON.CONNECTION(c).H);
  });
}

double QZ_CONDENSER::Sigma00000000240B7330() { return HeatIn(); }
double QZ_CONDENSER::Sigma00000000240B79B0() { return HeatIn(); }
double QZ_CONDENSER::Sigma00000000240D7230() { return HeatIn(); }
double QZ_CONDENSER::Sigma00000000240D7AF0() { return HeatIn(); }
double QZ_CONDENSER::Sigma00000000240D46F0() { return FeedFlow(); }
double QZ_CONDENSER::Sigma00000000240D4F30() { return FeedFlow(); }
double QZ_CONDENSER::Sigma00000000240D4830() { return Generation(); }
double QZ_CONDENSER::Sigma00000000240D5630(QZ_StringSetIter& i) { return FeedComponent(i); }
double QZ_CONDENSER::Sigma00000000240D5EB0(QZ_StringSetIter& i) { return FeedComponent(i); }
double QZ_CONDENSER::Sigma00000000240D62B0() { return FeedEnthalpy(); }
