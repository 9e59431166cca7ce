#include "pipe/pipe_cdp.h"

#include "procedures/flowprocs.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"
#include "frame/describe.h"

void QZ_PIPE_CDP::Members(MemberWalk& m) {
#include "pipe/pipe_cdp.members"
}

bool QZ_PIPE_CDP::Phases(const char* phases) { return Is(v(VALIDPHASES), phases); }

QZ_IntSetValue QZ_PIPE_CDP::Instances(const char* phases) {
  return QZ_IntSetValue(1, Phases(phases) ? 1 : 0);
}

// The globals' time scale and pressure-driven flag copied; the clock and the
// cumulative volume integrated from the start; even starting compositions;
// the specified duty fixed at zero.
void QZ_PIPE_CDP::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(24, TIMESCALER, v(*GLOBALTIMESCALER));
  a(25, PDRIVEN, v(*GLOBALPDRIVEN));
  a(26, MTIME.SPEC(), QZ_Initial);
  a(27, MTIME, 0.0);
  for (auto& c : each(C)) a(28, X_IN(c), 1.0 / v(C).SetSize());
  for (auto& c : each(C)) a(29, X1_IN(c), 1.0 / v(C).SetSize());
  for (auto& c : each(C)) a(30, X2_IN(c), 1.0 / v(C).SetSize());
  for (auto& c : each(C)) a(31, Y_IN(c), 1.0 / v(C).SetSize());
  for (auto& c : each(C)) a(32, X_OUT(c), 1.0 / v(C).SetSize());
  for (auto& c : each(C)) a(33, X1_OUT(c), 1.0 / v(C).SetSize());
  for (auto& c : each(C)) a(34, X2_OUT(c), 1.0 / v(C).SetSize());
  for (auto& c : each(C)) a(35, Y_OUT(c), 1.0 / v(C).SetSize());
  a(36, VEL_IN.LOWER(), 0);
  a(37, VEL.LOWER(), 0);
  a(38, Q, 0);
  a.fix(39, 40, QR, 0);
  a(41, VCULM.SPEC(), QZ_Initial);
}

void QZ_PIPE_CDP::Equations(Walker& w) {
  auto& C = ComponentList();
  const SUValue& CL_IN = v(IN_F.ComponentList());
  const SUValue& CL_OUT = v(OUT_P.ComponentList());

  // Vapour only: the vapour sub-models at the inlet and at the outlet state,
  // both of the inlet composition.
  w.statement(1, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(1, PVAPI(i).T - IN_F.T); });
  w.statement(2, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(2, PVAPI(i).P - IN_F.P); });
  w.statement(3, [&] {
    for (auto& i : each(Instances("Vapor-Only")))
      for (auto& c : each(qz::Intersect(v(PVAPI(i).ComponentList()), CL_IN)))
        w.eq(3, PVAPI(i).Y(c) - IN_F.Z(c));
  });
  w.statement(4, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(4, PVAPI(i).RHOV - RHOV_IN); });
  w.statement(5, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(5, PVAPI(i).MW - MWV); });
  w.statement(6, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(6, PVAPO(i).T - OUT_P.T); });
  w.statement(7, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(7, PVAPO(i).P - OUT_P.P); });
  w.statement(8, [&] {
    for (auto& i : each(Instances("Vapor-Only")))
      for (auto& c : each(qz::Intersect(v(PVAPO(i).ComponentList()), CL_IN)))
        w.eq(8, PVAPO(i).Y(c) - IN_F.Z(c));
  });
  w.statement(9, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(9, PVAPO(i).HV - OUT_P.H); });
  w.statement(10, [&] { for (auto& i : each(Instances("Vapor-Only"))) w.eq(10, PVAPO(i).RHOV - RHOV_OUT); });

  // Liquid only: the same with the liquid sub-models.
  w.statement(11, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(11, PLIQI(i).T - IN_F.T); });
  w.statement(12, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(12, PLIQI(i).P - IN_F.P); });
  w.statement(13, [&] {
    for (auto& i : each(Instances("Liquid-Only")))
      for (auto& c : each(qz::Intersect(v(PLIQI(i).ComponentList()), CL_IN)))
        w.eq(13, PLIQI(i).X(c) - IN_F.Z(c));
  });
  w.statement(14, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(14, PLIQI(i).RHOL - RHOL_IN); });
  w.statement(15, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(15, PLIQI(i).MWL - MWL); });
  w.statement(16, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(16, PLIQO(i).T - OUT_P.T); });
  w.statement(17, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(17, PLIQO(i).P - OUT_P.P); });
  w.statement(18, [&] {
    for (auto& i : each(Instances("Liquid-Only")))
      for (auto& c : each(qz::Intersect(v(PLIQO(i).ComponentList()), CL_IN)))
        w.eq(18, PLIQO(i).X(c) - IN_F.Z(c));
  });
  w.statement(19, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(19, PLIQO(i).HL - OUT_P.H); });
  w.statement(20, [&] { for (auto& i : each(Instances("Liquid-Only"))) w.eq(20, PLIQO(i).RHOL - RHOL_OUT); });

  // Vapour and liquid: a two-phase flash at each end's state.
  auto flash2 = [&](int k, auto&& f) {
    w.statement(k, [&] { for (auto& i : each(Instances("Vapor-Liquid"))) f(i); });
  };
  flash2(21, [&](auto& i) { w.eq(21, PFLASH2I(i).T - IN_F.T); });
  flash2(22, [&](auto& i) { w.eq(22, PFLASH2I(i).P - IN_F.P); });
  flash2(23, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2I(i).ComponentList()), CL_IN)))
      w.eq(23, PFLASH2I(i).Z(c) - IN_F.Z(c));
  });
  flash2(24, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2I(i).ComponentList()), v(C))))
      w.eq(24, PFLASH2I(i).X(c) - X_IN(c));
  });
  flash2(25, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2I(i).ComponentList()), v(C))))
      w.eq(25, PFLASH2I(i).Y(c) - Y_IN(c));
  });
  flash2(26, [&](auto& i) { w.eq(26, PFLASH2I(i).LF - LF_IN); });
  flash2(27, [&](auto& i) { w.eq(27, PFLASH2I(i).VF - VF_IN); });
  flash2(28, [&](auto& i) { w.eq(28, PFLASH2I(i).HL - HL_IN); });
  flash2(29, [&](auto& i) { w.eq(29, PFLASH2I(i).HV - HV_IN); });
  flash2(30, [&](auto& i) { w.eq(30, PFLASH2I(i).RHOL - RHOL_IN); });
  flash2(31, [&](auto& i) { w.eq(31, PFLASH2I(i).RHOV - RHOV_IN); });
  flash2(32, [&](auto& i) { w.eq(32, PFLASH2I(i).MWL - MWL); });
  flash2(33, [&](auto& i) { w.eq(33, PFLASH2I(i).MWV - MWV); });
  flash2(34, [&](auto& i) { w.eq(34, PFLASH2O(i).T - OUT_P.T); });
  flash2(35, [&](auto& i) { w.eq(35, PFLASH2O(i).P - OUT_P.P); });
  flash2(36, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2O(i).ComponentList()), CL_OUT)))
      w.eq(36, PFLASH2O(i).Z(c) - OUT_P.Z(c));
  });
  flash2(37, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2O(i).ComponentList()), v(C))))
      w.eq(37, PFLASH2O(i).X(c) - X_OUT(c));
  });
  flash2(38, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2O(i).ComponentList()), v(C))))
      w.eq(38, PFLASH2O(i).Y(c) - Y_OUT(c));
  });
  flash2(39, [&](auto& i) { w.eq(39, PFLASH2O(i).LF - LF_OUT); });
  flash2(40, [&](auto& i) { w.eq(40, PFLASH2O(i).VF - VF_OUT); });
  flash2(41, [&](auto& i) { w.eq(41, PFLASH2O(i).H - OUT_P.H); });
  flash2(42, [&](auto& i) { w.eq(42, PFLASH2O(i).HL - HL_OUT); });
  flash2(43, [&](auto& i) { w.eq(43, PFLASH2O(i).HV - HV_OUT); });
  flash2(44, [&](auto& i) { w.eq(44, PFLASH2O(i).RHOL - RHOL_OUT); });
  flash2(45, [&](auto& i) { w.eq(45, PFLASH2O(i).RHOV - RHOV_OUT); });
  flash2(46, [&](auto& i) { w.eq(46, PFLASH2O(i).MWL - MWL_OUT); });
  flash2(47, [&](auto& i) { w.eq(47, PFLASH2O(i).MWV - MWV_OUT); });

  // Vapour and two liquids: a three-phase flash at each end's state.
  auto flash3 = [&](int k, auto&& f) {
    w.statement(k, [&] { for (auto& i : each(Instances("Vapor-Liquid-Liquid"))) f(i); });
  };
  flash3(48, [&](auto& i) { w.eq(48, PFLASH3I(i).T - IN_F.T); });
  flash3(49, [&](auto& i) { w.eq(49, PFLASH3I(i).P - IN_F.P); });
  flash3(50, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), CL_IN)))
      w.eq(50, PFLASH3I(i).Z(c) - IN_F.Z(c));
  });
  flash3(51, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), v(C))))
      w.eq(51, PFLASH3I(i).X1(c) - X1_IN(c));
  });
  flash3(52, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), v(C))))
      w.eq(52, PFLASH3I(i).X2(c) - X2_IN(c));
  });
  flash3(53, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), v(C))))
      w.eq(53, PFLASH3I(i).Y(c) - Y_IN(c));
  });
  flash3(54, [&](auto& i) { w.eq(54, PFLASH3I(i).LF1 - LF1_IN); });
  flash3(55, [&](auto& i) { w.eq(55, PFLASH3I(i).LF2 - LF2_IN); });
  flash3(56, [&](auto& i) { w.eq(56, PFLASH3I(i).VF - VF_IN); });
  flash3(57, [&](auto& i) { w.eq(57, PFLASH3I(i).HL1 - HL1_IN); });
  flash3(58, [&](auto& i) { w.eq(58, PFLASH3I(i).HL2 - HL2_IN); });
  flash3(59, [&](auto& i) { w.eq(59, PFLASH3I(i).HV - HV_IN); });
  flash3(60, [&](auto& i) { w.eq(60, PFLASH3I(i).RHOL1 - RHOL1_IN); });
  flash3(61, [&](auto& i) { w.eq(61, PFLASH3I(i).RHOL2 - RHOL2_IN); });
  flash3(62, [&](auto& i) { w.eq(62, PFLASH3I(i).RHOV - RHOV_IN); });
  flash3(63, [&](auto& i) { w.eq(63, PFLASH3I(i).MWV - MWV); });
  flash3(64, [&](auto& i) { w.eq(64, PFLASH3I(i).MWL1 - MWL1); });
  flash3(65, [&](auto& i) { w.eq(65, PFLASH3I(i).MWL2 - MWL2); });
  flash3(66, [&](auto& i) { w.eq(66, PFLASH3O(i).T - OUT_P.T); });
  flash3(67, [&](auto& i) { w.eq(67, PFLASH3O(i).P - OUT_P.P); });
  flash3(68, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3O(i).ComponentList()), CL_OUT)))
      w.eq(68, PFLASH3O(i).Z(c) - OUT_P.Z(c));
  });
  flash3(69, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3O(i).ComponentList()), v(C))))
      w.eq(69, PFLASH3O(i).X1(c) - X1_OUT(c));
  });
  flash3(70, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3O(i).ComponentList()), v(C))))
      w.eq(70, PFLASH3O(i).X2(c) - X2_OUT(c));
  });
  flash3(71, [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3O(i).ComponentList()), v(C))))
      w.eq(71, PFLASH3O(i).Y(c) - Y_OUT(c));
  });
  flash3(72, [&](auto& i) { w.eq(72, PFLASH3O(i).LF1 - LF1_OUT); });
  flash3(73, [&](auto& i) { w.eq(73, PFLASH3O(i).LF2 - LF2_OUT); });
  flash3(74, [&](auto& i) { w.eq(74, PFLASH3O(i).VF - VF_OUT); });
  flash3(75, [&](auto& i) { w.eq(75, PFLASH3O(i).H - OUT_P.H); });
  flash3(76, [&](auto& i) { w.eq(76, PFLASH3O(i).HL1 - HL1_OUT); });
  flash3(77, [&](auto& i) { w.eq(77, PFLASH3O(i).HL2 - HL2_OUT); });
  flash3(78, [&](auto& i) { w.eq(78, PFLASH3O(i).HV - HV_OUT); });
  flash3(79, [&](auto& i) { w.eq(79, PFLASH3O(i).RHOL1 - RHOL1_OUT); });
  flash3(80, [&](auto& i) { w.eq(80, PFLASH3O(i).RHOL2 - RHOL2_OUT); });
  flash3(81, [&](auto& i) { w.eq(81, PFLASH3O(i).RHOV - RHOV_OUT); });
  flash3(82, [&](auto& i) { w.eq(82, PFLASH3O(i).MWV - MWV_OUT); });
  flash3(83, [&](auto& i) { w.eq(83, PFLASH3O(i).MWL1 - MWL1_OUT); });
  flash3(84, [&](auto& i) { w.eq(84, PFLASH3O(i).MWL2 - MWL2_OUT); });

  // Geometry; the stream passes through unchanged.
  w.statement(85, [&] { w.eq(85, AREA_PIPE - 0.25 * (PI * DIAM * DIAM)); });
  w.statement(86, [&] { w.eq(86, V_PIPE - AREA_PIPE * L); });
  w.statement(87, [&] { w.eq(87, V - AREA_PIPE * L); });
  w.statement(88, [&] { w.eq(88, OUT_P.FRAC - IN_F.FRAC); });
  w.statement(89, [&] { w.eq(89, OUT_P.SLIP - IN_F.SLIP); });
  w.statement(90, [&] { w.eq(90, OUT_P.F - IN_F.F); });
  w.statement(91, [&] { for (auto& c : each(qz::Intersect(CL_OUT, CL_IN))) w.eq(91, OUT_P.Z(c) - IN_F.Z(c)); });
  w.statement(92, [&] { w.eq(92, 1.0 - OUT_P.V * RHO_OUT); });
  // The transport delay: the clock, the cumulative volume, that volume one
  // residence time ago and the flow at the start; the volume that passed in
  // the last TAU hours is V, the time before the start counted at the
  // start's flow.
  w.statement(93, [&] { w.eq(93, -1.0 + der(MTIME) * (3600 / TIMESCALER)); });
  w.statement(94, [&] { w.eq(94, der(VCULM) * (3600 / TIMESCALER) - FVOL); });
  w.statement(95, [&] { w.eq(95, VCULM_OLD - delay(VCULM, TAU * (3600 / TIMESCALER))); });
  w.statement(96, [&] { w.eq(96, FVOL0 - delay(FVOL, MTIME * (3600 / TIMESCALER))); });
  w.statement(97, [&] {
    w.eq(97, V - ((VCULM - VCULM_OLD) + 0.5 * (FVOL0 * ((TAU - MTIME) + abs(TAU - MTIME)))));
  });
  // Flows and velocities.
  w.statement(98, [&] { w.eq(98, IN_F.F - FVOL * RHO_OUT); });
  w.statement(99, [&] { w.eq(99, IN_F.F - UCF1 * VEL_IN * (AREA_PIPE * RHO_IN)); });
  w.statement(100, [&] { w.eq(100, IN_F.F - UCF1 * VEL * (AREA_PIPE * RHO_OUT)); });

  // Mixture densities and molar weights; with two liquids the combined
  // liquid, weighted by the share BETA of liquid 1.
  w.statement(101, [&] {
    if (Phases("Vapor-Only")) {
      w.eq(101, RHO_IN - RHOV_IN);
      w.eq(102, RHO_OUT - RHOV_OUT);
      w.eq(103, MW - MWV);
      w.eq(104, MW_OUT - MW);
    } else if (Phases("Liquid-Only")) {
      w.eq(105, RHO_IN - RHOL_IN);
      w.eq(106, RHO_OUT - RHOL_IN);
      w.eq(107, MW - MWL);
      w.eq(108, MW_OUT - MW);
    } else if (Phases("Vapor-Liquid")) {
      w.eq(109, MW - (LF_IN * MWL + VF_IN * MWV));
      w.eq(110, MW_OUT - (LF_OUT * MWL_OUT + VF_OUT * MWV_OUT));
      w.eq(111, 1.0 - RHO_IN * (LF_IN / RHOL_IN + VF_IN / RHOV_IN));
      w.eq(112, 1.0 - RHO_OUT * (LF_OUT / RHOL_OUT + VF_OUT / RHOV_OUT));
    } else if (Phases("Vapor-Liquid-Liquid")) {
      w.eq(113, MWL - (BETA_IN * MWL1 + (1 - BETA_IN) * MWL2));
      w.eq(114, MWL_OUT - (BETA_OUT * MWL1_OUT + (1 - BETA_OUT) * MWL2_OUT));
      w.eq(115, MW - (LF_IN * MWL + VF_IN * MWV));
      w.eq(116, MW_OUT - (LF_OUT * MWL_OUT + VF_OUT * MWV_OUT));
      w.eq(117, LF_IN - (LF1_IN + LF2_IN));
      w.eq(118, LF_OUT - (LF1_OUT + LF2_OUT));
      w.eq(119, 1.0 - RHO_IN * (LF_IN / RHOL_IN + VF_IN / RHOV_IN));
      w.eq(120, 1.0 - RHO_OUT * (LF_OUT / RHOL_OUT + VF_OUT / RHOV_OUT));
      w.eq(121, 1.0 - RHOL_IN * (BETA_IN / RHOL1_IN + (1 - BETA_IN) / RHOL2_IN));
      w.eq(122, 1.0 - RHOL_OUT * (BETA_OUT / RHOL1_OUT + (1 - BETA_OUT) / RHOL2_OUT));
      for (auto& c : each(C))
        w.eq(123, X_IN(c) - (BETA_IN * X1_IN(c) + (1 - BETA_IN) * X2_IN(c)));
      for (auto& c : each(C))
        w.eq(124, X_OUT(c) - (BETA_OUT * X1_OUT(c) + (1 - BETA_OUT) * X2_OUT(c)));
      w.call(procedure<QZProc_PDIVIDE>(125, 762676944).mode(20), LF1_IN, LF_IN, BETA_IN);
      w.call(procedure<QZProc_PDIVIDE>(126, 762677728).mode(20), LF1_OUT, LF_OUT, BETA_OUT);
    }
  });

  // The heat duty: the enthalpy rise per mole of feed, the duty from its
  // specification or from the surroundings and the heat flux.
  w.statement(102, [&] { w.eq(127, IN_F.H - OUT_P.H + H_DIFF); });
  w.statement(103, [&] {
    w.call(procedure<QZProc_PDIVIDE>(128, 762671568).mode(20), Q, IN_F.F, H_DIFF);
  });
  w.statement(104, [&] {
    const char* option = v(HTOPT);
    if (Is(option, "Linear temperature profile") || Is(option, "Adiabatic") ||
        Is(option, "Constant temperature"))
      w.call(procedure<QZProc_PQSPEC>(129, 762673584).mode(5), QR, OUT_P.T, T_MIN, T_MAX,
             DELTA_T, Q);
  });
  w.statement(105, [&] {
    const bool thermal = Is(v(HTOPT), "Thermal");
    auto ambient = [&] {
      return UCF6 * U * (PI * DIAM * (L * (0.5 * (TAMB_OUT + TAMB_IN) - OUT_P.T)));
    };
    if (thermal && Is(v(HTSPEC), "Yes") && Is(v(HFLUX), "Yes"))
      w.eq(130, Q - (ambient() + UCF6 * QAD / UCF15 * L));
    else if (thermal && Is(v(HTSPEC), "Yes"))
      w.eq(131, Q - ambient());
    else if (thermal && Is(v(HFLUX), "Yes"))
      w.eq(132, Q - UCF6 * QAD / UCF15 * L);
  });

  // Roughness, liquid volume fractions, viscosities, surface tension,
  // Reynolds numbers and friction factors at both ends.
  w.statement(106, [&] { w.eq(133, RELRUF - RUFF / DIAM); });
  w.statement(107, [&] { w.eq(134, -1.0 + ZAVG); });
  w.statement(108, [&] {
    if (Phases("Vapor-Only")) {
      w.eq(135, +LFVOL);
      w.eq(136, +LFVOL_IN);
    } else if (Phases("Liquid-Only")) {
      w.eq(137, -1.0 + LFVOL);
      w.eq(138, -1.0 + LFVOL_IN);
    } else if (Phases("Vapor-Liquid") || Phases("Vapor-Liquid-Liquid")) {
      w.eq(139, LFVOL_IN * RHOL_IN - LF_IN * RHO_IN);
      w.eq(140, LFVOL * RHOL_OUT - LF_OUT * RHO_OUT);
    }
  });
  w.statement(109, [&] {
    if (Phases("Vapor-Only")) {
      w.eq(141, VISMX_IN - VISG_IN);
      w.eq(142, VISL_IN - VISG_IN);
      w.eq(143, VISMX - VISG);
      w.eq(144, VISL - VISG);
      w.call(procedure<QZProc_PVISC_VAP>(145, 762676720).list(C), IN_F.T, IN_F.P, IN_F.Z, VISG_IN);
      w.call(procedure<QZProc_PVISC_VAP>(146, 762676384).list(C), OUT_P.T, OUT_P.P, IN_F.Z, VISG);
    } else if (Phases("Liquid-Only")) {
      w.eq(147, VISMX_IN - VISL_IN);
      w.eq(148, VISG_IN - VISL_IN);
      w.eq(149, VISMX - VISL);
      w.eq(150, VISG - VISL);
      w.call(procedure<QZProc_PVISC_LIQ>(151, 762672016).list(C), IN_F.T, IN_F.P, IN_F.Z, VISL_IN);
      w.call(procedure<QZProc_PVISC_LIQ>(152, 762672128).list(C), OUT_P.T, OUT_P.P, IN_F.Z, VISL);
    } else if (Phases("Vapor-Liquid") || Phases("Vapor-Liquid-Liquid")) {
      w.eq(153, VISMX_IN - (LFVOL_IN * VISL_IN + (1.0 - LFVOL_IN) * VISG_IN));
      w.eq(154, VISMX - (LFVOL * VISL + (1.0 - LFVOL) * VISG));
      w.call(procedure<QZProc_PVISC_LIQ>(155, 762671344).list(C), IN_F.T, IN_F.P, X_IN, VISL_IN);
      w.call(procedure<QZProc_PVISC_VAP>(156, 762676832).list(C), IN_F.T, IN_F.P, Y_IN, VISG_IN);
      w.call(procedure<QZProc_PVISC_LIQ>(157, 762676272).list(C), OUT_P.T, OUT_P.P, X_OUT, VISL);
      w.call(procedure<QZProc_PVISC_VAP>(158, 762675376).list(C), OUT_P.T, OUT_P.P, Y_OUT, VISG);
    }
  });
  w.statement(110, [&] {
    if (Phases("Vapor-Only") || Phases("Liquid-Only")) {
      w.call(procedure<QZProc_PSURF_TENS>(159, 762677056).list(C), IN_F.T, IN_F.P, IN_F.Z,
             SIGMA1_IN);
      w.call(procedure<QZProc_PSURF_TENS>(160, 762675040).list(C), OUT_P.T, OUT_P.P, IN_F.Z,
             SIGMA1);
    } else {
      w.call(procedure<QZProc_PSURF_TENS>(161, 762672352).list(C), IN_F.T, IN_F.P, X_IN,
             SIGMA1_IN);
      w.call(procedure<QZProc_PSURF_TENS>(162, 762677840).list(C), OUT_P.T, OUT_P.P, X_OUT,
             SIGMA1);
    }
  });
  // Reynolds numbers in product form: mass density times velocity times
  // diameter over the mixture viscosity, 999.89 turning cP into kg/m/s.
  w.statement(111, [&] {
    w.eq(163, 0.0010001100121013312 * (REYNO_IN * VISMX_IN) - RHO_IN * MW * (VEL_IN * DIAM));
  });
  w.statement(112, [&] {
    w.eq(164, 0.0010001100121013312 * (REYNO * VISMX) - RHO_OUT * MW_OUT * (VEL * DIAM));
  });
  w.statement(113, [&] { w.call(procedure<QZProc_PPIPCBR>(165, 762675488), REYNO_IN, RELRUF, FTP_IN); });
  w.statement(114, [&] { w.call(procedure<QZProc_PPIPCBR>(166, 762678176), REYNO, RELRUF, FTP); });

  // The calculators: the inlet one at the inlet state, the outlet one at the
  // outlet state; a single phase fills both phase slots with the mixture.
  const bool single = Phases("Liquid-Only") || Phases("Vapor-Only");
  w.statement(115, [&] { w.eq(167, PCALC(1).P_OUT - IN_F.P); });
  w.statement(116, [&] { w.eq(168, PCALC(1).VEL - VEL_IN); });
  w.statement(117, [&] {
    if (single) {
      w.eq(169, PCALC(1).MWL - MW);
      w.eq(170, PCALC(1).RHOL - RHO_IN);
    } else {
      w.eq(171, PCALC(1).MWL - MWL);
      w.eq(172, PCALC(1).RHOL - RHOL_IN);
    }
  });
  w.statement(118, [&] { w.eq(173, PCALC(1).VISL - VISL_IN); });
  w.statement(119, [&] {
    if (single) {
      w.eq(174, PCALC(1).MWV - MW);
      w.eq(175, PCALC(1).RHOV - RHO_IN);
    } else {
      w.eq(176, PCALC(1).MWV - MWV);
      w.eq(177, PCALC(1).RHOV - RHOV_IN);
    }
  });
  w.statement(120, [&] { w.eq(178, PCALC(1).VISG - VISG_IN); });
  w.statement(121, [&] { w.eq(179, PCALC(1).SIGMA1 - SIGMA1_IN); });
  w.statement(122, [&] { w.eq(180, PCALC(1).REYNO - REYNO_IN); });
  w.statement(123, [&] { w.eq(181, PCALC(1).FTP - FTP_IN); });
  w.statement(124, [&] { w.eq(182, PCALC(1).LFVOL - LFVOL_IN); });
  w.statement(125, [&] { w.eq(183, PCALC(1).DP_FRIC_C - DP_FR_IN); });
  w.statement(126, [&] { w.eq(184, PCALC(1).DP_ELV - DP_ELV_IN); });
  w.statement(127, [&] { w.eq(185, PCALC(1).DP_ACC - DP_ACC_IN); });
  w.statement(128, [&] { w.eq(186, PCALC(2).P_OUT - OUT_P.P); });
  w.statement(129, [&] { w.eq(187, PCALC(2).VEL - VEL); });
  w.statement(130, [&] {
    if (single) {
      w.eq(188, PCALC(2).MWL - MW);
      w.eq(189, PCALC(2).RHOL - RHO_OUT);
    } else {
      w.eq(190, PCALC(2).MWL - MWL_OUT);
      w.eq(191, PCALC(2).RHOL - RHOL_OUT);
    }
  });
  w.statement(131, [&] { w.eq(192, PCALC(2).VISL - VISL); });
  w.statement(132, [&] {
    if (single) {
      w.eq(193, PCALC(2).MWV - MW);
      w.eq(194, PCALC(2).RHOV - RHO_OUT);
    } else {
      w.eq(195, PCALC(2).MWV - MWV_OUT);
      w.eq(196, PCALC(2).RHOV - RHOV_OUT);
    }
  });
  w.statement(133, [&] { w.eq(197, PCALC(2).VISG - VISG); });
  w.statement(134, [&] { w.eq(198, PCALC(2).SIGMA1 - SIGMA1); });
  w.statement(135, [&] { w.eq(199, PCALC(2).REYNO - REYNO); });
  w.statement(136, [&] { w.eq(200, PCALC(2).FTP - FTP); });
  w.statement(137, [&] { w.eq(201, PCALC(2).LFVOL - LFVOL); });
  w.statement(138, [&] { w.eq(202, PCALC(2).DP_FRIC_C - DP_FR); });
  w.statement(139, [&] { w.eq(203, PCALC(2).DP_ELV - DP_ELV); });
  w.statement(140, [&] { w.eq(204, PCALC(2).DP_ACC - DP_ACC); });

  // The pressure drop: the mean of the drops at the two ends' conditions,
  // held above the flowsheet's lower pressure by the smooth limit.
  w.statement(141, [&] { w.eq(205, OUT_P.P + (P_DROP - IN_F.P)); });
  w.statement(142, [&] { w.eq(206, PDROP1 - (DP_FR_IN + DP_ELV_IN + DP_ACC_IN)); });
  w.statement(143, [&] { w.eq(207, PDROP2 - (DP_FR + DP_ELV + DP_ACC)); });
  w.statement(144, [&] { w.eq(208, P_DROP - 0.5 * (PDROP1 + PDROP2)); });
  w.statement(145, [&] {
    w.call(procedure<QZProc_PMINRAMP>(209, 762674144), P_DROPR, OUT_P.P, P_MIN, P_DROP);
  });
  // The outlet mass density and the erosion velocity.
  w.statement(146, [&] { w.eq(210, RHOM_OUT - RHO_OUT * MW); });
  w.statement(147, [&] { w.eq(211, ERO_VEL * sqrt(RHOM_OUT) - CERO_VEL); });
}

QZ_DEFINE_MODEL(PIPE_CDP, "Model PIPE_CDP\tV11")
