#include "column/pumparound.h"

#include "column/exchanger.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_DESTPARAMETER_PUMPAROUND, "STAGE", "CONDENSER\"DECANTER\"STAGE\"")

void QZ_PUMPAROUND::Members(MemberWalk& m) {
#include "column/pumparound.members"
}

void QZ_PUMPAROUND::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto split = [&] { return 1.0 / SizeOfSet(v(C)); };

  // Where the stream comes from and goes to, and the phases.
  a(14, SOURCESTAGE, 1);
  a(15, SOURCEPHASE, "V");
  a(16, DESTVAP, 1);
  a(17, DESTVAPTYPE, "STAGE");
  a(18, DESTLIQ, 1);
  a(19, DESTLIQTYPE, "STAGE");
  a(20, VALIDPHASES, "Vapor-Liquid");
  a(21, KEYCOMPS, QZ_SetValue());

  // The heater's specifications, the starting compositions and the
  // temperature's bounds.
  a(22, P_DROPR, 0.0);
  a(23, P_DROPR.SPEC(), QZ_Fixed);
  a(24, QR, 0.0);
  a(25, QR.SPEC(), QZ_Fixed);
  for (auto& i : each(C)) a(26, X(i), split());
  for (auto& i : each(C)) a(27, X1(i), split());
  for (auto& i : each(C)) a(28, X2(i), split());
  for (auto& i : each(C)) a(29, Y(i), split());
  a(30, T.UPPER(), v(T_MAX));
  a(31, T.LOWER(), v(T_MIN));

  // True components and electrolyte chemistry, from the component list's
  // options: true components with a chemistry, for a liquid or a
  // vapour-liquid flash.
  a(32, TRUECOMPS, "No");
  for (auto& i : each(C)) a(33, GEN(i), 0.0);
  for (auto& i : each(C)) a(34, ZT(i), split());
  qz::column::ChemistryAssignments(a, 35, *this);
  if (qz::column::ChemistryTrue(*this) &&
      InSet(v(VALIDPHASES), QZ_StrSetValue("Liquid-Only\"Vapor-Liquid\"")))
    a(40, TRUECOMPS, "Yes");
  else
    a(41, TRUECOMPS, "No");

  // The flash in use takes its settings.
  qz::column::ElectrolyteFlashAssignments(a, 42, *this, PELIQ, ELiquid());
  qz::column::ElectrolyteFlashAssignments(a, 44, *this, PEFLASH2, EFlash2());
  for (auto& k : each(QZ_IntSetValue(1, Flash3()))) a(46, PFLASH3(k).LIQIDMETHOD, v(LIQIDMETHOD));
  for (auto& k : each(QZ_IntSetValue(1, Flash3()))) a(47, PFLASH3(k).KEYCOMPS, v(KEYCOMPS));

  // A heat stream coming in with none going out gives the duty.
  if (v(IN_HS.ISCONNECTED) && !v(OUT_HS.ISCONNECTED)) a(48, QR.SPEC(), QZ_Free);
}

void QZ_PUMPAROUND::Equations(Walker& w) {
  auto& C = ComponentList();
  auto one = [&](int k, bool on, auto residual) { qz::column::Link(w, k, on, residual); };
  auto per = [&](int k, bool on, auto set, auto residual) {
    qz::column::Links(w, k, on, set, residual);
  };
  using qz::column::Shared;
  auto& feed = PUMPIN.ComponentList();

  // The vapour.
  const bool vap = Vapor();
  one(1, vap, [&] { return PVAP(1).T - T; });
  one(2, vap, [&] { return PVAP(1).P - P; });
  per(3, vap, [&] { return Shared(PVAP(1), feed); },
      [&](auto& c) { return PVAP(1).Y(c) - PUMPIN.Z(c); });
  one(4, vap, [&] { return PVAP(1).HV - HV; });
  one(5, vap, [&] { return PVAP(1).RHOV - RHOV; });

  // The liquid on apparent components.
  const bool liq = Liquid();
  one(6, liq, [&] { return PLIQ(1).T - T; });
  one(7, liq, [&] { return PLIQ(1).P - P; });
  per(8, liq, [&] { return Shared(PLIQ(1), feed); },
      [&](auto& c) { return PLIQ(1).X(c) - PUMPIN.Z(c); });
  one(9, liq, [&] { return PLIQ(1).HL - HL; });
  one(10, liq, [&] { return PLIQ(1).RHOL - RHOL; });

  // The liquid on true components: its liquid is the product's.
  const bool eliq = ELiquid();
  one(11, eliq, [&] { return PELIQ(1).T - T; });
  one(12, eliq, [&] { return PELIQ(1).P - P; });
  per(13, eliq, [&] { return Shared(PELIQ(1), LIQOUT.ComponentList()); },
      [&](auto& c) { return PELIQ(1).X(c) - LIQOUT.Z(c); });
  one(14, eliq, [&] { return PELIQ(1).H - HL; });
  one(15, eliq, [&] { return PELIQ(1).RHOL - RHOL; });
  per(16, eliq, [&] { return Shared(PELIQ(1), C); },
      [&](auto& c) { return PELIQ(1).GEN(c) - GEN(c); });

  // The liquid with free water.
  const bool liqw = LiquidWater();
  one(17, liqw, [&] { return PLIQW(1).T - T; });
  one(18, liqw, [&] { return PLIQW(1).P - P; });
  per(19, liqw, [&] { return Shared(PLIQW(1), C); },
      [&](auto& c) { return PLIQW(1).X1(c) - X1(c); });
  per(20, liqw, [&] { return Shared(PLIQW(1), C); },
      [&](auto& c) { return PLIQW(1).X2(c) - X2(c); });
  per(21, liqw, [&] { return Shared(PLIQW(1), feed); },
      [&](auto& c) { return PLIQW(1).Z(c) - PUMPIN.Z(c); });
  one(22, liqw, [&] { return PLIQW(1).HL1 - HL1; });
  one(23, liqw, [&] { return PLIQW(1).HL2 - HL2; });
  one(24, liqw, [&] { return PLIQW(1).LF1 - LF1; });
  one(25, liqw, [&] { return PLIQW(1).LF2 - LF2; });
  one(26, liqw, [&] { return PLIQW(1).RHOL1 - RHOL1; });
  one(27, liqw, [&] { return PLIQW(1).RHOL2 - RHOL2; });

  // The two-phase flash on apparent, then on true components; the
  // three-phase and the free-water flash.
  qz::column::TwoPhaseLinks<false>(w, 28, Flash2(), *this, PFLASH2, false);
  const bool eflash = EFlash2();
  qz::column::TwoPhaseLinks<false>(w, 39, eflash, *this, PEFLASH2, true);
  per(50, eflash, [&] { return Shared(PEFLASH2(1), C); },
      [&](auto& c) { return PEFLASH2(1).GEN(c) - GEN(c); });
  qz::column::TwoLiquidLinks<false>(w, 51, Flash3(), *this, PFLASH3);
  qz::column::TwoLiquidLinks<false>(w, 66, Flash2W(), *this, PFLASH2W);

  // The overall mole balance, through the true liquid flow and the
  // chemistry's generation on true components.
  const bool apparent = Is(v(TRUECOMPS), "No");
  w.statement(81, [&] {
    if (apparent) {
      w.eq(81, PUMPIN.F - (VAPOUT.F + LIQOUT.F));
    } else {
      w.eq(82, PUMPIN.F - FT * (1.0 - SIGMA(c, C, GEN(c))));
      w.eq(83, FT - (VAPOUT.F + LIQOUT.F));
    }
  });

  // The products by the phases: flows, compositions, enthalpies, volumes,
  // the flow fractions and the energy balance; a product with no phase of
  // its own carries the state of the other.
  w.statement(82, [&] {
    const char* phases = v(VALIDPHASES);
    auto common = [&](auto& port, auto& other) {
      return qz::Intersect(v(port.ComponentList()), v(other.ComponentList()));
    };
    auto mixed = [&](auto& a, auto& b) { return BETA * a + (1 - BETA) * b; };
    auto split = [&](int n, int id) {
      w.call(procedure<QZProc_PDIVIDE>(n, id).mode(20), LF1, LF, BETA);
    };
    if (Is(phases, "Vapor-Only")) {
      w.eq(84, -1.0 + VAPOUT.FRAC);
      w.eq(85, VAPOUT.F - PUMPIN.F);
      for (auto& c : each(common(VAPOUT, PUMPIN))) w.eq(86, VAPOUT.Z(c) - PUMPIN.Z(c));
      w.eq(87, VAPOUT.H - HV);
      w.eq(88, 1.0 - VAPOUT.V * RHOV);
      w.eq(89, -1.0 + LIQOUT.FRAC);
      for (auto& c : each(common(LIQOUT, PUMPIN))) w.eq(90, LIQOUT.Z(c) - PUMPIN.Z(c));
      w.eq(91, LIQOUT.H - HV);
      w.eq(92, 1.0 - LIQOUT.V * RHOV);
      w.eq(93, PUMPIN.H - VAPOUT.H + H_DIFF);
    } else if (Is(phases, "Liquid-Only")) {
      w.eq(94, -1.0 + LIQOUT.FRAC);
      if (Is(v(TRUECOMPS), "No")) {
        w.eq(95, LIQOUT.F - PUMPIN.F);
        for (auto& c : each(common(LIQOUT, PUMPIN))) w.eq(96, LIQOUT.Z(c) - PUMPIN.Z(c));
      } else {
        w.eq(97, LIQOUT.F - FT);
        for (auto& c : each(qz::Intersect(common(PUMPIN, LIQOUT), v(C))))
          w.eq(98, PUMPIN.F * PUMPIN.Z(c) - FT * (LIQOUT.Z(c) - GEN(c)));
      }
      w.eq(99, LIQOUT.H - HL);
      w.eq(100, 1.0 - LIQOUT.V * RHOL);
      w.eq(101, -1.0 + VAPOUT.FRAC);
      for (auto& c : each(common(VAPOUT, PUMPIN))) w.eq(102, VAPOUT.Z(c) - PUMPIN.Z(c));
      w.eq(103, VAPOUT.H - HL);
      w.eq(104, 1.0 - VAPOUT.V * RHOL);
      w.eq(105, PUMPIN.H - LIQOUT.H + H_DIFF);
    } else if (Is(phases, "Liquid-FreeWater")) {
      w.eq(106, -1.0 + LIQOUT.FRAC);
      w.eq(107, LIQOUT.F - PUMPIN.F);
      split(108, 604220656);
      for (auto& c : each(qz::Intersect(qz::Intersect(v(LIQOUT.ComponentList()), v(C)), v(C))))
        w.eq(109, LIQOUT.Z(c) - mixed(X1(c), X2(c)));
      w.eq(110, LIQOUT.H - mixed(HL1, HL2));
      w.eq(111, 1.0 - RHOL * (BETA / RHOL1 + (1.0 - BETA) / RHOL2));
      w.eq(112, 1.0 - LIQOUT.V * RHOL);
      w.eq(113, -1.0 + VAPOUT.FRAC);
      for (auto& c : each(common(VAPOUT, PUMPIN))) w.eq(114, VAPOUT.Z(c) - PUMPIN.Z(c));
      w.eq(115, VAPOUT.H - mixed(HL1, HL2));
      w.eq(116, 1.0 - VAPOUT.V * RHOL);
      w.eq(117, PUMPIN.H - LIQOUT.H + H_DIFF);
    } else if (Is(phases, "Vapor-Liquid")) {
      w.eq(118, -1.0 + LIQOUT.FRAC);
      if (Is(v(TRUECOMPS), "No")) {
        w.eq(119, LIQOUT.F - LF * PUMPIN.F);
      } else {
        w.eq(120, LIQOUT.F - LF * FT);
        for (auto& c : each(qz::Intersect(qz::Intersect(v(feed), v(C)), v(C))))
          w.eq(121, PUMPIN.F * PUMPIN.Z(c) - FT * (ZT(c) - GEN(c)));
      }
      for (auto& c : each(qz::Intersect(v(LIQOUT.ComponentList()), v(C))))
        w.eq(122, LIQOUT.Z(c) - X(c));
      w.eq(123, LIQOUT.H - HL);
      w.eq(124, 1.0 - LIQOUT.V * RHOL);
      w.eq(125, -1.0 + VAPOUT.FRAC);
      for (auto& c : each(qz::Intersect(v(VAPOUT.ComponentList()), v(C))))
        w.eq(126, VAPOUT.Z(c) - Y(c));
      w.eq(127, VAPOUT.H - HV);
      w.eq(128, 1.0 - VAPOUT.V * RHOV);
      w.eq(129, PUMPIN.H - LF * LIQOUT.H - VF * VAPOUT.H + H_DIFF);
    } else if (Is(phases, "Vapor-Liquid-Liquid") || Is(phases, "Vapor-Liquid-FreeWater")) {
      w.eq(130, LF - (LF1 + LF2));
      w.eq(131, -1.0 + LIQOUT.FRAC);
      w.eq(132, LIQOUT.F - LF * PUMPIN.F);
      split(133, 604222784);
      for (auto& c : each(qz::Intersect(qz::Intersect(v(LIQOUT.ComponentList()), v(C)), v(C))))
        w.eq(134, LIQOUT.Z(c) - mixed(X1(c), X2(c)));
      w.eq(135, LIQOUT.H - mixed(HL1, HL2));
      w.eq(136, 1.0 - RHOL * (BETA / RHOL1 + (1.0 - BETA) / RHOL2));
      w.eq(137, 1.0 - LIQOUT.V * RHOL);
      w.eq(138, -1.0 + VAPOUT.FRAC);
      for (auto& c : each(qz::Intersect(v(VAPOUT.ComponentList()), v(C))))
        w.eq(139, VAPOUT.Z(c) - Y(c));
      w.eq(140, VAPOUT.H - HV);
      w.eq(141, 1.0 - VAPOUT.V * RHOV);
      w.eq(142, PUMPIN.H - LF * LIQOUT.H - VF * VAPOUT.H + H_DIFF);
    }
  });

  // Pressures and temperatures of the products, the heat ports' balance
  // and an unconnected heat port's zero flow.
  w.statement(83, [&] { w.eq(143, VAPOUT.P + (P_DROP - PUMPIN.P)); });
  w.statement(84, [&] { w.eq(144, T - VAPOUT.T); });
  w.statement(85, [&] { w.eq(145, P - VAPOUT.P); });
  w.statement(86, [&] { w.eq(146, LIQOUT.T - VAPOUT.T); });
  w.statement(87, [&] { w.eq(147, LIQOUT.P - VAPOUT.P); });
  w.statement(88, [&] { w.eq(148, OUT_HS.Q + (QR - IN_HS.Q)); });
  w.statement(89, [&] {
    if (v(IN_HS.ISCONNECTED)) {
      if (!v(OUT_HS.ISCONNECTED)) w.eq(149, +OUT_HS.Q);
    } else {
      w.eq(150, +IN_HS.Q);
    }
  });

  // The actual duty, the enthalpy it adds to each mole fed, and the
  // pressure drop ramped down near the lowest pressure.
  w.statement(90, [&] {
    w.call(procedure<QZProc_PQSPEC>(151, 604224128).mode(5), QR, T, T_MIN, T_MAX, DELTA_T, Q);
  });
  w.statement(91, [&] {
    w.call(procedure<QZProc_PDIVIDE>(152, 604223344).mode(20), Q, PUMPIN.F, H_DIFF);
  });
  w.statement(92, [&] {
    w.call(procedure<QZProc_PMINRAMP>(153, 604222224), P_DROPR, P, P_MIN, P_DROP);
  });
}

QZ_DEFINE_MODEL(PUMPAROUND, "Model PUMPAROUND\tV11")

namespace {
bool PhasesAre(QZ_PUMPAROUND& m, const char* phases) { return Is(v(m.VALIDPHASES), phases); }
}  // namespace

int QZ_PUMPAROUND::Vapor() { return PhasesAre(*this, "Vapor-Only"); }
int QZ_PUMPAROUND::Liquid() { return PhasesAre(*this, "Liquid-Only") && Is(v(TRUECOMPS), "No"); }
int QZ_PUMPAROUND::ELiquid() {
  return PhasesAre(*this, "Liquid-Only") && Is(v(TRUECOMPS), "Yes");
}
int QZ_PUMPAROUND::LiquidWater() { return PhasesAre(*this, "Liquid-FreeWater"); }
int QZ_PUMPAROUND::Flash2() { return PhasesAre(*this, "Vapor-Liquid") && Is(v(TRUECOMPS), "No"); }
int QZ_PUMPAROUND::EFlash2() {
  return PhasesAre(*this, "Vapor-Liquid") && Is(v(TRUECOMPS), "Yes");
}
int QZ_PUMPAROUND::Flash3() { return PhasesAre(*this, "Vapor-Liquid-Liquid"); }
int QZ_PUMPAROUND::Flash2W() { return PhasesAre(*this, "Vapor-Liquid-FreeWater"); }

double QZ_PUMPAROUND::Sigma00000000241485A0() {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), GEN(i)); });
}
