#include "column/thermosyphon.h"

#include "column/exchanger.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_HTCTYPE_THERMOSYPHON, "Fixed",
                      "Film Coefficient\"Fixed\"Power-Law Medium\"Power-Law Process\"")
QZ_DEFINE_STRING_TYPE(QZ_FLOWTYPE_THERMOSYPHON, "Mass", "Mass\"Mole\"")

void QZ_THERMOSYPHON::Members(MemberWalk& m) {
#include "column/thermosyphon.members"
}

void QZ_THERMOSYPHON::Assignments(Assigner& a) {
  auto& C = ComponentList();

  // Unit constants and options.
  a(16, TIMESCALER, v(GLOBALTIMESCALER));
  a(17, MJ_TO_GJ, 0.001);
  a(18, VALIDPHASES, "Vapor-Liquid");
  a(19, HEATOPT, "Constant duty");
  a(20, LMTDFLOWDIR, "Countercurrent");

  // Pressure drop, duty and heating medium.
  a(21, P_DROPR, 0.0);
  a(22, P_DROPR.SPEC(), QZ_Fixed);
  a(23, QR, 0.0);
  a(24, QR.SPEC(), QZ_Fixed);
  a(25, QHT.LOWER(), -1.0e10);
  a(26, QHT.UPPER(), 1.0e10);
  qz::column::MediumAssignments(a, 27, *this);

  // Starting compositions, bounds, the coefficient's references and the
  // tube; apparent components; the true feed's composition an equal split.
  qz::column::ProcessAssignments(a, 40, *this);
  for (auto& i : each(C)) a(69, ZT(i), 1.0 / SizeOfSet(v(C)));

  // The electrolyte settings from the component list's options: true
  // components with a chemistry, in a liquid or a vapour-liquid heater.
  qz::column::ChemistryAssignments(a, 70, *this);
  if (qz::column::ChemistryTrue(*this) &&
      InSet(v(VALIDPHASES), QZ_StrSetValue("Liquid-Only\"Vapor-Liquid\"")))
    a(75, TRUECOMPS, "Yes");
  else
    a(76, TRUECOMPS, "No");
  qz::column::ElectrolyteFlashAssignments(a, 77, *this, PEFLASH2, EFlash2());

  // The specified duty: fixed for a constant duty, computed under every
  // other option; the dynamic medium's outlet temperature starts from its
  // value. Heat coming in through IN_HS with OUT_HS unconnected frees it.
  const char* heat = v(HEATOPT);
  if (Is(heat, "Constant duty")) {
    a(79, QR.SPEC(), QZ_Fixed);
  } else if (Is(heat, "Constant temperature")) {
    a(80, QR.SPEC(), QZ_Free);
  } else if (Is(heat, "LMTD")) {
    a(81, QR.SPEC(), QZ_Free);
  } else if (Is(heat, "Condensing")) {
    a(82, QR.SPEC(), QZ_Free);
  } else if (Is(heat, "Dynamic")) {
    a(83, QR.SPEC(), QZ_Free);
    a(84, TMED_OUT.SPEC(), QZ_Initial);
  }
  if (v(IN_HS.ISCONNECTED) && !v(OUT_HS.ISCONNECTED)) a(85, QR.SPEC(), QZ_Free);

  // The overall coefficient: computed, from its present value as the
  // reference, under a power law or film coefficients; else fixed.
  qz::column::CoefficientAssignments(a, 86, *this, PUMPIN.F);
}

void QZ_THERMOSYPHON::Equations(Walker& w) {
  auto& C = ComponentList();
  const bool vlNo = Flash2(), vlYes = EFlash2(), vll = Flash3(), vlfw = Flash2W();
  auto per = [&](int k, bool on, auto set, auto residual) {
    qz::column::Links(w, k, on, set, residual);
  };
  using qz::column::Shared;

  // The two-phase flash on apparent and on true components, then the
  // three-phase and the free-water flash.
  qz::column::TwoPhaseLinks<true>(w, 1, vlNo, *this, PFLASH2, false);
  qz::column::TwoPhaseLinks<true>(w, 14, vlYes, *this, PEFLASH2, true);
  per(27, vlYes, [&] { return Shared(PEFLASH2(1), C); },
      [&](auto& c) { return PEFLASH2(1).GEN(c) - GEN(c); });
  qz::column::TwoLiquidLinks<true>(w, 28, vll, *this, PFLASH3);
  qz::column::TwoLiquidLinks<true>(w, 46, vlfw, *this, PFLASH2W);

  // The overall mole balance, through the true liquid flow and the
  // chemistry's generation on true components.
  const bool apparent = Is(v(TRUECOMPS), "No");
  w.statement(64, [&] {
    if (apparent) {
      w.eq(64, PUMPIN.F - (VAPOUT.F + LIQOUT.F));
    } else {
      w.eq(65, PUMPIN.F - FT * (1.0 - SIGMA(i, C, GEN(i))));
      w.eq(66, FT - (VAPOUT.F + LIQOUT.F));
    }
  });

  // The outlets: one liquid, or two liquids split by BETA.
  w.statement(65, [&] {
    const char* phases = v(VALIDPHASES);
    auto vapour = [&](int first) {
      w.eq(first, -1.0 + VAPOUT.FRAC);
      for (auto& i : each(qz::Intersect(v(VAPOUT.ComponentList()), v(C))))
        w.eq(first + 1, VAPOUT.Z(i) - Y(i));
      w.eq(first + 2, VAPOUT.H - HV);
      w.eq(first + 3, 1.0 - VAPOUT.V * RHOV);
      w.eq(first + 4, PUMPIN.H - LF * LIQOUT.H - VF * VAPOUT.H + H_DIFF);
    };
    if (Is(phases, "Vapor-Liquid")) {
      w.eq(67, -1.0 + LIQOUT.FRAC);
      if (apparent) {
        w.eq(68, LIQOUT.F - LF * PUMPIN.F);
      } else {
        w.eq(69, LIQOUT.F - LF * FT);
        for (auto& i : each(qz::Intersect(v(PUMPIN.ComponentList()), v(C))))
          w.eq(70, PUMPIN.F * PUMPIN.Z(i) - FT * (ZT(i) - GEN(i)));
      }
      for (auto& i : each(qz::Intersect(v(LIQOUT.ComponentList()), v(C))))
        w.eq(71, LIQOUT.Z(i) - X(i));
      w.eq(72, LIQOUT.H - HL);
      w.eq(73, 1.0 - LIQOUT.V * RHOL);
      vapour(74);
      w.eq(79, MW - (VF * MWV + LF * MWL));
    } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
      w.eq(80, LF - (LF1 + LF2));
      w.eq(81, -1.0 + LIQOUT.FRAC);
      w.eq(82, LIQOUT.F - LF * PUMPIN.F);
      w.call(procedure<QZProc_PDIVIDE>(83, 604233984).mode(20), LF1, LF, BETA);
      for (auto& i : each(qz::Intersect(v(LIQOUT.ComponentList()), v(C))))
        w.eq(84, LIQOUT.Z(i) - (BETA * X1(i) + (1 - BETA) * X2(i)));
      w.eq(85, LIQOUT.H - (BETA * HL1 + (1 - BETA) * HL2));
      w.eq(86, 1.0 - LIQOUT.V * RHOL);
      vapour(87);
      w.eq(92, MWL - (BETA * MWL1 + (1.0 - BETA) * MWL2));
      w.eq(93, 1.0 - RHOL * (BETA / RHOL1 + (1.0 - BETA) / RHOL2));
      w.eq(94, MW - (VF * MWV + LF * MWL));
    }
  });

  // The outlets' pressure after the pressure drop; temperatures and
  // pressures equal.
  w.statement(66, [&] { w.eq(95, VAPOUT.P + (P_DROP - PUMPIN.P)); });
  w.statement(67, [&] { w.eq(96, T - VAPOUT.T); });
  w.statement(68, [&] { w.eq(97, P - VAPOUT.P); });
  w.statement(69, [&] { w.eq(98, LIQOUT.T - VAPOUT.T); });
  w.statement(70, [&] { w.eq(99, LIQOUT.P - VAPOUT.P); });

  // The duty by the heating option; each ends in the heat balance over the
  // heat ports.
  w.statement(71, [&] {
    const char* heat = v(HEATOPT);
    auto ports = [&](int n, qz::ex::E duty) { w.eq(n, OUT_HS.Q + (duty - IN_HS.Q)); };
    if (Is(heat, "Constant duty")) {
      w.call(procedure<QZProc_PQSPEC>(100, 604230176).mode(5), QR, T, T_MIN, T_MAX, DELTA_T, QRT);
      w.call(procedure<QZProc_PMINRAMPA>(101, 604232864), QRT, VL, DEL_VL, V, Q);
      ports(102, qz::ex::Lift(QR));
    } else if (Is(heat, "Constant temperature")) {
      w.eq(103, QR - Q);
      w.eq(104, Q - UA * UCF6 * (TMED - T));
      ports(105, qz::ex::Lift(Q));
    } else if (Is(heat, "LMTD")) {
      w.eq(106, QR - Q);
      w.eq(107, Q - UA * UCF6 * LMTD);
      w.eq(108, Q - max(FL_MED, EPS) * HEATCP * (TMED_IN - TMED_OUT) / UCF18);
      w.call(procedure<QZProc_PLMTD>(109, 604233200).mode(20), PUMPIN.T, TMED_IN, T, TMED_OUT,
             LMTDFLOWDIR, LMTD);
      ports(110, qz::ex::Lift(Q));
    } else if (Is(heat, "Condensing")) {
      w.eq(111, QR - Q);
      w.eq(112, QHT - UA * UCF6 * (TMED - T));
      w.eq(113, QL - FL_MED * LAMBDA_HEAT * MJ_TO_GJ);
      w.eq(114, Q - min(QHT, QL));
      ports(115, qz::ex::Lift(Q));
    } else if (Is(heat, "Dynamic")) {
      w.eq(116, QR - Q);
      w.eq(117, Q - UA * UCF6 * (TMED_OUT - T));
      w.eq(118, MASS_MED * HEATCP * (TMED_OUT.DERIVATIVE() * (3600 / TIMESCALER)) / UCF18 +
                    (Q - FL_MED * HEATCP * (TMED_IN - TMED_OUT) / UCF18));
      ports(119, qz::ex::Lift(Q));
    }
  });

  // A heat port that is not connected carries no heat: the outlet when heat
  // comes in, else the inlet.
  w.statement(72, [&] {
    if (v(IN_HS.ISCONNECTED)) {
      if (!v(OUT_HS.ISCONNECTED)) w.eq(120, +OUT_HS.Q);
    } else {
      w.eq(121, +IN_HS.Q);
    }
  });

  // The enthalpy the duty adds to each mole fed, and the pressure drop
  // ramped down near the lowest pressure.
  w.statement(73, [&] {
    w.call(procedure<QZProc_PDIVIDE>(122, 604238912).mode(20), Q, PUMPIN.F, H_DIFF);
  });
  w.statement(74, [&] { w.call(procedure<QZProc_PMINRAMP>(123, 604236560), P_DROPR, P, P_MIN, P_DROP); });

  // The overall heat-transfer coefficient, the medium outside the tubes.
  w.statement(75, [&] { qz::column::CoefficientEquations(w, *this, PUMPIN.F, true); });
}

QZ_DEFINE_MODEL(THERMOSYPHON, "Model THERMOSYPHON\tV11")

int QZ_THERMOSYPHON::Flash2() {
  return Is(v(VALIDPHASES), "Vapor-Liquid") && Is(v(TRUECOMPS), "No");
}
int QZ_THERMOSYPHON::EFlash2() {
  return Is(v(VALIDPHASES), "Vapor-Liquid") && Is(v(TRUECOMPS), "Yes");
}
int QZ_THERMOSYPHON::Flash3() { return Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"); }
int QZ_THERMOSYPHON::Flash2W() { return Is(v(VALIDPHASES), "Vapor-Liquid-FreeWater"); }

double QZ_THERMOSYPHON::Sigma0000000024130AA0() {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), GEN(i)); });
}
