#include "column/refluxdrum.h"

#include "column/exchanger.h"
#include "procedures/mathprocs.h"

#include "frame/describe.h"

void QZ_REFLUXDRUM::Members(MemberWalk& m) {
#include "column/refluxdrum.members"
}

void QZ_REFLUXDRUM::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(32, TIMESCALER, v(GLOBALTIMESCALER));
  a(33, DEL_VL1, v(DEL_VL));
  a(34, DEL_VL2, v(DEL_VL));
  a(35, ORIENTATION, "Vertical");
  a(36, H_TYPE, "Flat");
  a(37, LIQUIDHEAD, "No");
  a(38, ONEDUM, 1);
  a(39, ENVHTTRANS, "No");
  a(40, VALIDPHASES, "Vapor-Liquid");
  a(41, EQHEATCAP, "No");
  a(42, TOTALREFLUX, "Yes");
  a(43, REFLUX_OVER, 0.0);
  a(44, LD_OVER, 0.0);
  a(45, WD_OVER, 0.0);
  a(46, E.SPEC(), QZ_Initial);
  a(47, T.UPPER(), v(T_MAX));
  a(48, T.LOWER(), v(T_MIN));
  a(49, PHEAD, 0.0);
  a(50, PHEAD.LOWER(), 0);
  a(51, VESHEAD.SPEC(), QZ_Fixed);
  a(52, VESHEAD, 0);
  a(53, V.SPEC(), QZ_Fixed);
  a(54, QR, 0.0);
  a(55, QR.SPEC(), QZ_Fixed);
  a(56, HEATCP.SPEC(), QZ_Fixed);
  a(57, FL_MED.SPEC(), QZ_Fixed);
  a(58, STAGEAREA.SPEC(), QZ_Fixed);
  a(59, DIAM.SPEC(), QZ_Fixed);
  a(60, HT.SPEC(), QZ_Fixed);
  for (auto& i : each(C)) a(61, MC(i).SPEC(), QZ_Initial);
  for (auto& i : each(C)) a(62, X(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(63, X1(i), 1.0 / SizeOfSet(v(C)));
  for (auto& i : each(C)) a(64, X2(i), 1.0 / SizeOfSet(v(C)));
  a.fix(65, 66, EQUIPMASS, 0.0);
  a.fix(67, 68, EQUIPCP, 0.5);
  a(69, QENV, 0.0);
  a.fix(70, 71, UENV, 5e-4);
  // A heat stream that enters while none leaves gives the duty.
  if (HeatInOnly()) a(72, QR.SPEC(), QZ_Free);
}

void QZ_REFLUXDRUM::Equations(Walker& w) {
  auto& C = ComponentList();
  auto ts = [&] { return 3600 / TIMESCALER; };
  const bool open = Is(v(TOTALREFLUX), "No"), vl = Is(v(VALIDPHASES), "Vapor-Liquid");

  // Component and energy balances: the outlets in use (flow and overflow)
  // and the accumulation against the feed.
  w.statement(1, [&] {
    if (open && vl) {
      for (auto& i : each(C))
        w.eq(1, REFLUX_OVER * X(i) + LD_OVER * X(i) +
                    (MC(i).DERIVATIVE() * ts() +
                     (OUT_REFLUX.F * X(i) + (OUT_LD.F * X(i) - IN_LIQ.F * IN_LIQ.Z(i)))));
      w.eq(2, OUT_REFLUX.F * OUT_REFLUX.H + REFLUX_OVER * OUT_REFLUX.H +
                  (LD_OVER * OUT_LD.H + E.DERIVATIVE() * ts() +
                   (OUT_LD.F * OUT_LD.H + (QENV - IN_LIQ.F * IN_LIQ.H))));
    } else if (open) {
      for (auto& i : each(C))
        w.eq(3, OUT_REFLUX.F * X1(i) + REFLUX_OVER * X1(i) +
                    (LD_OVER * X1(i) + WD_OVER * X2(i) +
                     (MC(i).DERIVATIVE() * ts() +
                      (OUT_WD.F * X2(i) + (OUT_LD.F * X1(i) - IN_LIQ.F * IN_LIQ.Z(i))))));
      w.eq(4, OUT_WD.F * OUT_WD.H + OUT_REFLUX.F * OUT_REFLUX.H +
                  (REFLUX_OVER * OUT_REFLUX.H + LD_OVER * OUT_LD.H +
                   (WD_OVER * OUT_WD.H + E.DERIVATIVE() * ts() +
                    (OUT_LD.F * OUT_LD.H + (QENV - IN_LIQ.F * IN_LIQ.H)))));
    } else if (vl) {
      for (auto& i : each(C))
        w.eq(5, MC(i).DERIVATIVE() * ts() +
                    (REFLUX_OVER * X(i) + (OUT_REFLUX.F * X(i) - IN_LIQ.F * IN_LIQ.Z(i))));
      w.eq(6, REFLUX_OVER * OUT_REFLUX.H + E.DERIVATIVE() * ts() +
                  (OUT_REFLUX.F * OUT_REFLUX.H + (QENV - IN_LIQ.F * IN_LIQ.H)));
    } else {
      for (auto& i : each(C))
        w.eq(7, REFLUX_OVER * X1(i) + WD_OVER * X2(i) +
                    (MC(i).DERIVATIVE() * ts() +
                     (OUT_REFLUX.F * X1(i) + (OUT_WD.F * X2(i) - IN_LIQ.F * IN_LIQ.Z(i)))));
      w.eq(8, OUT_REFLUX.F * OUT_REFLUX.H + REFLUX_OVER * OUT_REFLUX.H +
                  (WD_OVER * OUT_WD.H + E.DERIVATIVE() * ts() +
                   (OUT_WD.F * OUT_WD.H + (QENV - IN_LIQ.F * IN_LIQ.H))));
    }
  });

  // Holdups, internal energy and pressure.
  w.statement(2, [&] { w.eq(9, ML - SIGMA(i, C, MC(i))); });
  w.statement(3, [&] {
    for (auto& i : each(C)) w.eq(10, MC(i) - X(i) * ML);
  });
  w.statement(4, [&] {
    if (Is(v(EQHEATCAP), "No"))
      w.eq(11, E + (UCF13 * P * VL - ML * HL));
    else
      w.eq(12, E - (ML * HL - UCF13 * P * VL + EQUIPMASS * EQUIPCP * T / UCF18));
  });
  w.statement(5, [&] { w.eq(13, P - IN_LIQ.P); });

  // The single liquid's property sub-model.
  auto liq = [&](int k, int n, auto residual) {
    w.statement(k, [&] {
      for (auto& i : each(QZ_IntSetValue(1, Liquid()))) w.eq(n, residual(PLIQ(i)));
    });
  };
  liq(6, 14, [&](auto& p) { return p.T - T; });
  liq(7, 15, [&](auto& p) { return p.P - P; });
  w.statement(8, [&] {
    for (auto& i : each(QZ_IntSetValue(1, Liquid())))
      for (auto& j : each(qz::column::Shared(PLIQ(i), C))) w.eq(16, PLIQ(i).X(j) - X(j));
  });
  liq(9, 17, [&](auto& p) { return p.HL - HL; });
  liq(10, 18, [&](auto& p) { return p.RHOL - RHOL; });
  liq(11, 19, [&](auto& p) { return p.MWL - MWL; });
  liq(12, 20, [&](auto& p) { return p.RHOML - RHOML; });

  // The liquid with free water's property sub-model.
  auto lw = [&](int k, int n, auto residual) {
    w.statement(k, [&] {
      for (auto& i : each(QZ_IntSetValue(1, FreeWater()))) w.eq(n, residual(PLW(i)));
    });
  };
  auto lwc = [&](int k, int n, auto residual) {
    w.statement(k, [&] {
      for (auto& i : each(QZ_IntSetValue(1, FreeWater())))
        for (auto& j : each(qz::column::Shared(PLW(i), C))) w.eq(n, residual(PLW(i), j));
    });
  };
  lw(13, 21, [&](auto& p) { return p.T - T; });
  lw(14, 22, [&](auto& p) { return p.P - P; });
  lwc(15, 23, [&](auto& p, auto& j) { return p.Z(j) - X(j); });
  lwc(16, 24, [&](auto& p, auto& j) { return p.X1(j) - X1(j); });
  lwc(17, 25, [&](auto& p, auto& j) { return p.X2(j) - X2(j); });
  lw(18, 26, [&](auto& p) { return p.MWL1 - MWL1; });
  lw(19, 27, [&](auto& p) { return p.MWL2 - MWL2; });
  lw(20, 28, [&](auto& p) { return p.LF1 - LF1; });
  lw(21, 29, [&](auto& p) { return p.LF2 - LF2; });
  lw(22, 30, [&](auto& p) { return p.HL1 - HL1; });
  lw(23, 31, [&](auto& p) { return p.HL2 - HL2; });
  lw(24, 32, [&](auto& p) { return p.RHOL1 - RHOL1; });
  lw(25, 33, [&](auto& p) { return p.RHOL2 - RHOL2; });

  // The outlets' liquid states: the distillate's, the reflux's and the
  // water draw's.
  auto state = [&](int n, QZ_MATERIALPORT& port, auto& x, auto& h, auto& rho) {
    for (auto& j : each(qz::column::Shared(port, C))) w.eq(n, port.Z(j) - x(j));
    w.eq(n + 1, port.H - h);
    w.eq(n + 2, port.T - T);
    w.eq(n + 3, 1.0 - port.V * rho);
  };
  w.statement(26, [&] {
    if (!open) return;
    if (vl)
      state(34, OUT_LD, X, HL, RHOL);
    else
      state(38, OUT_LD, X1, HL1, RHOL1);
  });
  w.statement(27, [&] {
    if (vl) {
      state(42, OUT_REFLUX, X, HL, RHOL);
    } else {
      state(46, OUT_REFLUX, X1, HL1, RHOL1);
      state(50, OUT_WD, X2, HL2, RHOL2);
    }
  });

  // Holdup and volume; with free water, the mixing rules of the two liquids.
  w.statement(28, [&] {
    if (vl) {
      w.eq(54, ML - VL * RHOL);
    } else {
      w.eq(55, ML1 - LF1 * ML);
      w.eq(56, ML2 - LF2 * ML);
      w.eq(57, ML1 - VL1 * RHOL1);
      w.eq(58, ML2 - VL2 * RHOL2);
      w.eq(59, MWL - (LF1 * MWL1 + LF2 * MWL2));
      w.eq(60, 1.0 - RHOL * (LF1 / RHOL1 + LF2 / RHOL2));
      w.eq(61, RHOML - RHOL * MWL);
      w.eq(62, HL - (LF1 * HL1 + LF2 * HL2));
      w.eq(63, VL - (VL1 + VL2));
    }
  });

  // Levels from the vessel's geometry, each outlet's availability and
  // overflow from the volumes and their limits.
  w.statement(29, [&] {
    if (vl) {
      w.call(procedure<QZProc_PLEVVES>(64, 615517120), LEVEL, HT, DIAM, ORIENTATION, H_TYPE, VL);
      w.call(procedure<QZProc_PCHAIRX>(65, 615517904).mode(5), 1.0, VL, F_MAX, V_HEEL, V, DEL_VL,
             DEL_VU, 1, OUT_REFLUX.FRAC, REFLUX_OVER);
    } else {
      w.call(procedure<QZProc_PLEVVES>(66, 615519584), LEVELL1, HT, DIAM, ORIENTATION, H_TYPE,
             VL1);
      w.call(procedure<QZProc_PLEVVES>(67, 615521152), LEVELL2, HT, DIAM, ORIENTATION, H_TYPE,
             VL2);
      w.call(procedure<QZProc_PL12CHAIRX>(68, 615519808).mode(5), 1.0, VL1, VL2, F_MAX, V, DEL_VL1,
             DEL_VU, OUT_REFLUX.FRAC, REFLUX_OVER);
      w.eq(69, LEVEL - (LEVELL1 + LEVELL2));
    }
  });
  w.statement(30, [&] {
    if (!open) return;
    if (vl)
      w.call(procedure<QZProc_PCHAIRX>(70, 615520032).mode(5), 1.0, VL, F_MAX, V_HEEL, V, DEL_VL,
             DEL_VU, 1, OUT_LD.FRAC, LD_OVER);
    else
      w.call(procedure<QZProc_PL12CHAIRX>(71, 615520144).mode(5), 1.0, VL1, VL2, F_MAX, V, DEL_VL1,
             DEL_VU, OUT_LD.FRAC, LD_OVER);
  });
  w.statement(31, [&] {
    if (FreeWater())
      w.call(procedure<QZProc_PL12CHAIRX>(72, 615522608).mode(5), 1.0, VL2, VL1, F_MAX, V, DEL_VL2,
             DEL_VU, OUT_WD.FRAC, WD_OVER);
  });

  // The hydrostatic head and the outlets' pressures.
  w.statement(32, [&] {
    if (Is(v(LIQUIDHEAD), "Yes"))
      w.eq(73, PHEAD - RHOML * UEC1 * ((VESHEAD + LEVEL) * UCF8));
    else
      w.eq(74, +PHEAD);
  });
  w.statement(33, [&] { w.eq(75, OUT_REFLUX.P - (P + PHEAD)); });
  w.statement(34, [&] {
    if (open) w.eq(76, OUT_LD.P - (P + PHEAD));
  });
  w.statement(35, [&] {
    if (FreeWater()) w.eq(77, OUT_WD.P - (P + PHEAD));
  });

  // A heat stream that comes in while none leaves: nothing leaves.
  w.statement(36, [&] {
    if (HeatInOnly()) w.eq(78, +OUT_HS.Q);
  });

  // Heat lost to the environment through the shell and both heads.
  w.statement(37, [&] {
    if (Is(v(ENVHTTRANS), "Yes")) {
      const char* head = v(H_TYPE);
      if (Is(head, "Flat"))
        w.eq(80, AENV - (PI * DIAM * HT + 0.5 * (PI * DIAM * DIAM)));
      else if (Is(head, "Elliptical"))
        w.eq(81, AENV - (PI * DIAM * HT + 0.69008649 * (PI * DIAM * DIAM)));
      else if (Is(head, "Hemispherical"))
        w.eq(82, AENV - (PI * DIAM * HT + PI * DIAM * DIAM));
      w.eq(83, QENV - UENV * AENV * (UCF6 * (T - TAMB)));
    } else {
      w.eq(84, +QENV);
    }
  });
}

int QZ_REFLUXDRUM::Liquid() { return Is(v(VALIDPHASES), "Vapor-Liquid"); }
bool QZ_REFLUXDRUM::HeatInOnly() {
  return v(IN_HS.ConnectionSet()) != QZ_SetValue(8) && !v(OUT_HS.ISCONNECTED);
}
int QZ_REFLUXDRUM::FreeWater() { return Is(v(VALIDPHASES), "Vapor-Liquid-FreeWater"); }

double QZ_REFLUXDRUM::Sigma0000000024BA8EB0() {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), MC(i)); });
}

QZ_DEFINE_MODEL(REFLUXDRUM, "Model REFLUXDRUM\tV11")
