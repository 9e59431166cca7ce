#include "pipe/pipe_int.h"

#include "procedures/flowprocs.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"
#include "frame/describe.h"

void QZ_PIPE_INT::Members(MemberWalk& m) {
#include "pipe/pipe_int.members"
}

int QZ_PIPE_INT::Matches(const char* phases) { return Is(v(VALIDPHASES), phases) ? 1 : 0; }

// The time scale and the pressure-driven flag from the flowsheet; ten
// elements; even starting compositions; holdups and heat holdups integrated
// from zero; the required duties fixed, and the inlet pressure drop when
// the pipe is pressure driven.
void QZ_PIPE_INT::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto share = [&] { return 1.0 / static_cast<double>(SizeOfSet(v(C))); };
  a(30, TIMESCALER, v(*GLOBALTIMESCALER));
  a(31, PDRIVEN, v(*GLOBALPDRIVEN));
  a(32, UOM, 1);
  a(33, NPTS, 10);
  a(34, NPOINTS, QZ_IntSetValue(1, v(NPTS)));
  a(35, NRANGE, QZ_IntSetValue(0, v(NPTS)));
  for (auto& c : each(C)) a(36, Z_IN(c), share());
  for (auto& c : each(C)) a(37, X_IN(c), share());
  for (auto& c : each(C)) a(38, X1_IN(c), share());
  for (auto& c : each(C)) a(39, X2_IN(c), share());
  for (auto& c : each(C)) a(40, Y_IN(c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(41, Z_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(42, MC_(i, c).SPEC(), QZ_RateInitial);
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(43, MC_(i, c), 0);
  for (auto& i : each(NPOINTS)) a(44, E_(i).SPEC(), QZ_RateInitial);
  for (auto& i : each(NPOINTS)) a(45, E_(i), 0);
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(46, X_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(47, X1_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(48, X2_(i, c), share());
  for (auto& i : each(NPOINTS))
    for (auto& c : each(C)) a(49, Y_(i, c), share());
  for (auto& i : each(NPOINTS)) a(50, QR_(i).SPEC(), QZ_Fixed);
  a.fix(51, 52, QINR, 0.0);
  if (v(PDRIVEN)) a(53, P_DROPIN.SPEC(), QZ_Fixed);
}

void QZ_PIPE_INT::Equations(Walker& w) {
  // Fewer than two elements leave the element volume undefined and the last
  // element without a predecessor: the pipe pushes nothing.
  if (v(NPTS) < 2) {
    if (w.mode() == Walker::SetUp) {
      QZ_HostMessage(this, QZ_MessageError, "NPTS is below 2: the pipe needs two elements");
      w.refuse(-1);
    }
    return;
  }
  auto& C = ComponentList();
  const SUValue& CL_IN = v(IN_F.ComponentList());
  // A statement of the inlet sub-model of the valid phases `phases`.
  auto inlet = [&](int k, const char* phases, auto&& f) {
    w.statement(k, [&] { for (auto& i : each(QZ_IntSetValue(1, Matches(phases)))) f(i); });
  };

  // The inlet state, node 0, from the inlet property sub-model of the valid
  // phases: vapour, liquid, two- or three-phase flash.
  inlet(1, "Vapor-Only", [&](auto& i) { w.eq(1, PVAPI(i).T - T_(0)); });
  inlet(2, "Vapor-Only", [&](auto& i) { w.eq(2, PVAPI(i).P - IN_F.P); });
  inlet(3, "Vapor-Only", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PVAPI(i).ComponentList()), CL_IN)))
      w.eq(3, PVAPI(i).Y(c) - IN_F.Z(c));
  });
  inlet(4, "Vapor-Only", [&](auto& i) { w.eq(4, PVAPI(i).HV - H_(0)); });
  inlet(5, "Vapor-Only", [&](auto& i) { w.eq(5, PVAPI(i).RHOV - RHOV_(0)); });
  inlet(6, "Vapor-Only", [&](auto& i) { w.eq(6, PVAPI(i).MW - MWV_(0)); });
  inlet(7, "Liquid-Only", [&](auto& i) { w.eq(7, PLIQI(i).T - IN_F.T); });
  inlet(8, "Liquid-Only", [&](auto& i) { w.eq(8, PLIQI(i).P - IN_F.P); });
  inlet(9, "Liquid-Only", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PLIQI(i).ComponentList()), CL_IN)))
      w.eq(9, PLIQI(i).X(c) - IN_F.Z(c));
  });
  inlet(10, "Liquid-Only", [&](auto& i) { w.eq(10, PLIQI(i).RHOL - RHOL_(0)); });
  inlet(11, "Liquid-Only", [&](auto& i) { w.eq(11, PLIQI(i).MWL - MWL_(0)); });
  inlet(12, "Vapor-Liquid", [&](auto& i) { w.eq(12, PFLASH2I(i).T - T_(0)); });
  inlet(13, "Vapor-Liquid", [&](auto& i) { w.eq(13, PFLASH2I(i).P - IN_F.P); });
  inlet(14, "Vapor-Liquid", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2I(i).ComponentList()), v(C))))
      w.eq(14, PFLASH2I(i).Z(c) - Z_IN(c));
  });
  inlet(15, "Vapor-Liquid", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2I(i).ComponentList()), v(C))))
      w.eq(15, PFLASH2I(i).X(c) - X_IN(c));
  });
  inlet(16, "Vapor-Liquid", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH2I(i).ComponentList()), v(C))))
      w.eq(16, PFLASH2I(i).Y(c) - Y_IN(c));
  });
  inlet(17, "Vapor-Liquid", [&](auto& i) { w.eq(17, PFLASH2I(i).LF - LF_(0)); });
  inlet(18, "Vapor-Liquid", [&](auto& i) { w.eq(18, PFLASH2I(i).VF - VF_(0)); });
  inlet(19, "Vapor-Liquid", [&](auto& i) { w.eq(19, PFLASH2I(i).H - H_(0)); });
  inlet(20, "Vapor-Liquid", [&](auto& i) { w.eq(20, PFLASH2I(i).HL - HL_(0)); });
  inlet(21, "Vapor-Liquid", [&](auto& i) { w.eq(21, PFLASH2I(i).HV - HV_(0)); });
  inlet(22, "Vapor-Liquid", [&](auto& i) { w.eq(22, PFLASH2I(i).RHOL - RHOL_(0)); });
  inlet(23, "Vapor-Liquid", [&](auto& i) { w.eq(23, PFLASH2I(i).RHOV - RHOV_(0)); });
  inlet(24, "Vapor-Liquid", [&](auto& i) { w.eq(24, PFLASH2I(i).MWL - MWL_(0)); });
  inlet(25, "Vapor-Liquid", [&](auto& i) { w.eq(25, PFLASH2I(i).MWV - MWV_(0)); });
  inlet(26, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(26, PFLASH3I(i).T - T_(0)); });
  inlet(27, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(27, PFLASH3I(i).P - P_(0)); });
  inlet(28, "Vapor-Liquid-Liquid", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), v(C))))
      w.eq(28, PFLASH3I(i).Z(c) - Z_IN(c));
  });
  inlet(29, "Vapor-Liquid-Liquid", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), v(C))))
      w.eq(29, PFLASH3I(i).X1(c) - X1_IN(c));
  });
  inlet(30, "Vapor-Liquid-Liquid", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), v(C))))
      w.eq(30, PFLASH3I(i).X2(c) - X2_IN(c));
  });
  inlet(31, "Vapor-Liquid-Liquid", [&](auto& i) {
    for (auto& c : each(qz::Intersect(v(PFLASH3I(i).ComponentList()), v(C))))
      w.eq(31, PFLASH3I(i).Y(c) - Y_IN(c));
  });
  inlet(32, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(32, PFLASH3I(i).LF1 - LF1_(0)); });
  inlet(33, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(33, PFLASH3I(i).LF2 - LF2_(0)); });
  inlet(34, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(34, PFLASH3I(i).VF - VF_(0)); });
  inlet(35, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(35, PFLASH3I(i).H - H_(0)); });
  inlet(36, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(36, PFLASH3I(i).HL1 - HL1_(0)); });
  inlet(37, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(37, PFLASH3I(i).HL2 - HL2_(0)); });
  inlet(38, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(38, PFLASH3I(i).HV - HV_(0)); });
  inlet(39, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(39, PFLASH3I(i).RHOL1 - RHOL1_(0)); });
  inlet(40, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(40, PFLASH3I(i).RHOL2 - RHOL2_(0)); });
  inlet(41, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(41, PFLASH3I(i).RHOV - RHOV_(0)); });
  inlet(42, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(42, PFLASH3I(i).MWL1 - MWL1_(0)); });
  inlet(43, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(43, PFLASH3I(i).MWL2 - MWL2_(0)); });
  inlet(44, "Vapor-Liquid-Liquid", [&](auto& i) { w.eq(44, PFLASH3I(i).MWV - MWV_(0)); });

  // Geometry: the pipe volume over NPTS - 1 holdup elements, its length over
  // NPTS segments.
  const int n = v(NPTS);
  w.statement(45, [&] { w.eq(45, AREA_PIPE - 0.25 * (PI * DIAM * DIAM)); });
  w.statement(46, [&] { w.eq(46, V_PIPE - AREA_PIPE * L); });
  w.statement(47, [&] { w.eq(47, DV - V_PIPE / (-1 + NPTS)); });
  w.statement(48, [&] { w.eq(48, DX - L / NPTS); });
  w.statement(49, [&] { w.eq(49, +L_PROF(0)); });
  w.statement(50, [&] { for (auto& i : each(NPOINTS)) w.eq(50, L_PROF(i) - DX * i); });

  // The inlet port: node 0 is the port's state for a liquid, else below the
  // port by the inlet pressure drop.
  w.statement(51, [&] { w.eq(51, IN_F.F - F_IN); });
  w.statement(52, [&] {
    for (auto& c : each(qz::Intersect(CL_IN, v(C)))) w.eq(52, IN_F.Z(c) - Z_IN(c));
  });
  w.statement(53, [&] {
    if (Matches("Liquid-Only")) {
      w.eq(53, IN_F.P - P_(0));
      w.eq(54, IN_F.T - T_(0));
      w.eq(55, IN_F.H - H_(0));
    } else {
      w.eq(56, P_DROPIN + (P_(0) - IN_F.P));
    }
  });
  w.statement(54, [&] { w.eq(57, OUT_P.FRAC - IN_F.FRAC); });

  // Component balances of the holdup elements 1 to NPTS - 1, per hour; each
  // element's composition or total holdup closed.
  const QZ_IntSetValue holdups(1, n - 1), later(2, n - 1);
  w.statement(55, [&] {
    const bool single = Matches("Vapor-Only") || Matches("Liquid-Only");
    const bool mixed = Matches("Vapor-Liquid") || Matches("Vapor-Liquid-Liquid");
    if (!single && !mixed) return;
    for (auto& c : each(C))
      w.eq(single ? 58 : 62, der(MC_(1, c)) * (3600 / TIMESCALER) +
                                 (F_(1) * Z_(1, c) - F_IN * Z_IN(c)));
    if (single)
      w.eq(59, -1.0 + SIGMA(c, C, Z_(1, c)));
    else
      w.eq(63, M_(1) - SIGMA(c, C, MC_(1, c)));
    for (auto& i : each(later)) {
      for (auto& c : each(C))
        w.eq(single ? 60 : 64, der(MC_(i, c)) * (3600 / TIMESCALER) +
                                   (F_(i) * Z_(i, c) - F_(v(i) - 1) * Z_(v(i) - 1, c)));
      if (single)
        w.eq(61, -1.0 + SIGMA(c, C, Z_(i, c)));
      else
        w.eq(65, M_(i) - SIGMA(c, C, MC_(i, c)));
    }
  });
  // The last element passes on what the one before it delivers.
  w.statement(56, [&] { w.eq(66, F_(n - 1) - F_(n)); });
  w.statement(57, [&] { for (auto& c : each(C)) w.eq(67, Z_(n - 1, c) - Z_(n, c)); });

  // Component holdups, phase holdups and volumes, and the phase split.
  w.statement(58, [&] {
    if (Matches("Vapor-Only") || Matches("Liquid-Only")) {
      for (auto& i : each(holdups))
        for (auto& c : each(C)) w.eq(68, MC_(i, c) - M_(i) * Z_(i, c));
    } else if (Matches("Vapor-Liquid") || Matches("Vapor-Liquid-Liquid")) {
      for (auto& i : each(holdups))
        for (auto& c : each(C)) w.eq(69, MC_(i, c) - (ML_(i) * X_(i, c) + MV_(i) * Y_(i, c)));
    }
  });
  // A liquid element's volume drives its outflow: more than DV delivers
  // more than it receives.
  w.statement(59, [&] {
    if (Matches("Vapor-Only")) {
      for (auto& i : each(holdups)) {
        w.eq(70, M_(i) - RHOV_(i) * V_(i));
        w.eq(71, V_(i) - DV);
      }
    } else if (Matches("Liquid-Only")) {
      w.eq(72, M_(1) - RHOL_(1) * V_(1));
      w.eq(73, F_(1) - F_IN * (1 + 100 * (V_(1) - DV) / DV));
      for (auto& i : each(later)) {
        w.eq(74, M_(i) - RHOL_(i) * V_(i));
        w.eq(75, F_(i) - F_(v(i) - 1) * (1 + 1000 * (V_(i) - DV) / DV));
      }
    } else if (Matches("Vapor-Liquid")) {
      for (auto& i : each(holdups)) {
        w.eq(76, ML_(i) - RHOL_(i) * VL_(i));
        w.eq(77, MV_(i) - RHOV_(i) * VV_(i));
        w.eq(78, V_(i) - (VV_(i) + VL_(i)));
        w.eq(79, V_(i) - DV);
      }
    } else if (Matches("Vapor-Liquid-Liquid")) {
      for (auto& i : each(holdups)) {
        w.eq(80, ML_(i) - RHOL_(i) * VL_(i));
        w.eq(81, MV_(i) - RHOV_(i) * VV_(i));
        w.eq(82, V_(i) - (VL_(i) + VV_(i)));
        w.eq(83, ML1_(i) - RHOL1_(i) * VL1_(i));
        w.eq(84, ML2_(i) - RHOL2_(i) * VL2_(i));
        w.eq(85, V_(i) - DV);
      }
    }
  });
  w.statement(60, [&] {
    if (Matches("Vapor-Liquid")) {
      for (auto& i : each(holdups)) {
        w.eq(86, ML_(i) - LF_(i) * M_(i));
        w.eq(87, MV_(i) - VF_(i) * M_(i));
      }
    } else if (Matches("Vapor-Liquid-Liquid")) {
      for (auto& i : each(holdups)) {
        w.eq(88, ML1_(i) - LF1_(i) * M_(i));
        w.eq(89, ML2_(i) - LF2_(i) * M_(i));
        w.eq(90, ML_(i) - LF_(i) * M_(i));
        w.eq(91, MV_(i) - VF_(i) * M_(i));
      }
    }
  });

  // Mixture molar weights and densities at every node; the liquid mass
  // densities of the elements; with two liquids the combined liquid,
  // weighted by the share BETA_ of liquid 1.
  w.statement(61, [&] {
    if (Matches("Vapor-Only")) {
      w.eq(92, RHO_(0) - RHOV_(0));
      w.eq(93, MW_(0) - MWV_(0));
      for (auto& i : each(NPOINTS)) {
        w.eq(94, MW_(i) - MWV_(i));
        w.eq(95, RHO_(i) - RHOV_(i));
      }
    } else if (Matches("Liquid-Only")) {
      w.eq(96, RHO_(0) - RHOL_(0));
      w.eq(97, MW_(0) - MWL_(0));
      for (auto& i : each(NPOINTS)) {
        w.eq(98, MW_(i) - MWL_(i));
        w.eq(99, RHO_(i) - RHOL_(i));
        w.eq(100, RHOML_(i) - RHOL_(i) * MWL_(i));
      }
    } else if (Matches("Vapor-Liquid")) {
      w.eq(101, 1.0 - RHO_(0) * (LF_(0) / RHOL_(0) + VF_(0) / RHOV_(0)));
      w.eq(102, MW_(0) - (LF_(0) * MWL_(0) + VF_(0) * MWV_(0)));
      for (auto& i : each(NPOINTS)) {
        w.eq(103, MW_(i) - (LF_(i) * MWL_(i) + VF_(i) * MWV_(i)));
        w.eq(104, RHOML_(i) - RHOL_(i) * MWL_(i));
        w.eq(105, 1.0 - RHO_(i) * (LF_(i) / RHOL_(i) + VF_(i) / RHOV_(i)));
      }
    } else if (Matches("Vapor-Liquid-Liquid")) {
      w.eq(106, 1.0 - RHO_(0) * (LF_(0) / RHOL_(0) + VF_(0) / RHOV_(0)));
      w.eq(107, MWL_(0) - (BETA_(0) * MWL1_(0) + (1 - BETA_(0)) * MWL2_(0)));
      w.eq(108, MW_(0) - (LF_(0) * MWL_(0) + VF_(0) * MWV_(0)));
      for (auto& i : each(NPOINTS)) {
        w.eq(109, MWL_(i) - (BETA_(i) * MWL1_(i) + (1 - BETA_(i)) * MWL2_(i)));
        w.eq(110, MW_(i) - (LF_(i) * MWL_(i) + VF_(i) * MWV_(i)));
        w.eq(111, RHOML_(i) - RHOL_(i) * MWL_(i));
        w.eq(112, RHOML1_(i) - RHOL1_(i) * MWL1_(i));
        w.eq(113, RHOML2_(i) - RHOL2_(i) * MWL2_(i));
        w.eq(114, 1.0 - RHO_(i) * (LF_(i) / RHOL_(i) + VF_(i) / RHOV_(i)));
        w.eq(115, 1.0 - RHOL_(i) * (BETA_(i) / RHOL1_(i) + (1 - BETA_(i)) / RHOL2_(i)));
      }
      w.eq(116, LF_(0) - (LF1_(0) + LF2_(0)));
      for (auto& c : each(C))
        w.eq(117, X_IN(c) - (BETA_(0) * X1_IN(c) + (1 - BETA_(0)) * X2_IN(c)));
      w.eq(118, 1.0 - RHOL_(0) * (BETA_(0) / RHOL1_(0) + (1 - BETA_(0)) / RHOL2_(0)));
      w.call(procedure<QZProc_PDIVIDE>(119, 764965072).mode(20), LF1_(0), LF_(0), BETA_(0));
    }
  });

  // Mass flows; for a liquid the limited pressure drops, else the inlet
  // duty through the enthalpy rise to node 0.
  w.statement(62, [&] { for (auto& i : each(NPOINTS)) w.eq(120, FM_(i) - F_(i) * MW_(i)); });
  w.statement(63, [&] {
    if (Matches("Liquid-Only")) {
      w.call(procedure<QZProc_PMINRAMP>(121, 764969440), P_DROP_(0), P_(0), P_MIN, P_DROPR_(0));
      for (auto& i : each(holdups))
        w.call(procedure<QZProc_PMINRAMP>(122, 764974816), P_DROP_(i), P_(i), P_MIN,
               P_DROPR_(i));
    }
  });
  w.statement(64, [&] {
    if (!Matches("Liquid-Only")) {
      w.eq(123, -(IN_F.H - H_(0) + H_DIFF));
      w.call(procedure<QZProc_PDIVIDE>(124, 764971120).mode(20), QIN, F_IN, H_DIFF);
      w.call(procedure<QZProc_PQSPEC>(125, 764976160).mode(5), QINR, T_(0), T_MIN, T_MAX,
             DELTA_T, QIN);
    }
  });
  // Energy balances per hour: dynamic in the holdup elements, steady in the
  // last.
  w.statement(65, [&] {
    w.eq(126, der(E_(1)) * (3600 / TIMESCALER) - (F_IN * H_(0) - F_(1) * H_(1) + Q_(1)));
  });
  w.statement(66, [&] {
    for (auto& i : each(later))
      w.eq(127, der(E_(i)) * (3600 / TIMESCALER) -
                    (F_(v(i) - 1) * H_(v(i) - 1) - F_(i) * H_(i) + Q_(i)));
  });
  w.statement(67, [&] { w.eq(128, -(F_(n - 1) * H_(n - 1) - F_(n) * H_(n) + Q_(n))); });
  // Heat holdups: enthalpy less pressure times volume.
  w.statement(68, [&] {
    if (Matches("Vapor-Only")) {
      for (auto& i : each(holdups)) w.eq(129, E_(i) + (UCF13 * P_(i) * V_(i) - M_(i) * H_(i)));
    } else if (Matches("Liquid-Only")) {
      for (auto& i : each(holdups)) w.eq(130, E_(i) + (UCF13 * P_(i) * V_(i) - M_(i) * H_(i)));
    } else if (Matches("Vapor-Liquid") || Matches("Vapor-Liquid-Liquid")) {
      for (auto& i : each(holdups))
        w.eq(131, E_(i) + (UCF13 * P_(i) * V_(i) - (ML_(i) * HL_(i) + MV_(i) * HV_(i))));
    }
  });
  // Element duties: heat from the surroundings, whose temperature runs
  // linearly along the pipe, a heat flux per length, or the required duty.
  const bool thermal = Is(v(HTOPT), "Thermal");
  const bool exchange = Is(v(HTSPEC), "Yes"), flux = Is(v(HFLUX), "Yes");
  w.statement(69, [&] {
    auto ambient = [&](auto& i) {
      return UCF6 * U * (PI * DIAM * (DX * (TAMB_IN + i / NPTS * (TAMB_OUT - TAMB_IN) - T_(i))));
    };
    if (thermal && exchange && flux) {
      for (auto& i : each(NPOINTS))
        w.eq(132, Q_(i) - (ambient(i) + 0.001 * (UCF6 * QAD * DX)));
    } else if (thermal && exchange) {
      for (auto& i : each(NPOINTS)) w.eq(133, Q_(i) - ambient(i));
    } else if (thermal && flux) {
      for (auto& i : each(NPOINTS)) w.eq(134, Q_(i) - 0.001 * (UCF6 * QAD * DX));
    }
  });
  w.statement(70, [&] {
    const char* option = v(HTOPT);
    if (Is(option, "Linear temperature profile") || Is(option, "Adiabatic") ||
        Is(option, "Constant temperature") ||
        (thermal && flux && Is(v(HTSPEC), "No")))
      for (auto& i : each(NPOINTS))
        w.call(procedure<QZProc_PQSPEC>(135, 764974256).mode(5), QR_(i), T_(i), T_MIN, T_MAX,
               DELTA_T, Q_(i));
  });

  // Each element's property sub-model at the element's state; with two
  // liquids the combined liquid, weighted by the share BETA_ of liquid 1.
  w.statement(71, [&] {
    if (Matches("Vapor-Only")) {
      for (auto& i : each(NPOINTS)) {
        w.eq(136, PVAP_(i).T - T_(i));
        w.eq(137, PVAP_(i).P - P_(i));
        for (auto& c : each(C)) w.eq(138, PVAP_(i).Y(c) - Z_(i, c));
        w.eq(139, PVAP_(i).HV - H_(i));
        w.eq(140, PVAP_(i).RHOV - RHOV_(i));
        w.eq(141, PVAP_(i).MW - MWV_(i));
      }
    } else if (Matches("Liquid-Only")) {
      for (auto& i : each(NPOINTS)) {
        w.eq(142, PLIQ_(i).T - T_(i));
        w.eq(143, PLIQ_(i).P - P_(i));
        for (auto& c : each(C)) w.eq(144, PLIQ_(i).X(c) - Z_(i, c));
        w.eq(145, PLIQ_(i).HL - H_(i));
        w.eq(146, PLIQ_(i).RHOL - RHOL_(i));
        w.eq(147, PLIQ_(i).MWL - MWL_(i));
      }
    } else if (Matches("Vapor-Liquid")) {
      for (auto& i : each(NPOINTS)) {
        w.eq(148, PFLASH2_(i).T - T_(i));
        w.eq(149, PFLASH2_(i).P - P_(i));
        for (auto& c : each(C)) w.eq(150, PFLASH2_(i).Z(c) - Z_(i, c));
        for (auto& c : each(C)) w.eq(151, PFLASH2_(i).X(c) - X_(i, c));
        for (auto& c : each(C)) w.eq(152, PFLASH2_(i).Y(c) - Y_(i, c));
        w.eq(153, PFLASH2_(i).LF - LF_(i));
        w.eq(154, PFLASH2_(i).VF - VF_(i));
        w.eq(155, PFLASH2_(i).H - H_(i));
        w.eq(156, PFLASH2_(i).HL - HL_(i));
        w.eq(157, PFLASH2_(i).HV - HV_(i));
        w.eq(158, PFLASH2_(i).RHOL - RHOL_(i));
        w.eq(159, PFLASH2_(i).RHOV - RHOV_(i));
        w.eq(160, PFLASH2_(i).MWL - MWL_(i));
        w.eq(161, PFLASH2_(i).MWV - MWV_(i));
      }
    } else if (Matches("Vapor-Liquid-Liquid")) {
      for (auto& i : each(NPOINTS)) {
        w.eq(162, PFLASH3_(i).T - T_(i));
        w.eq(163, PFLASH3_(i).P - P_(i));
        for (auto& c : each(C)) w.eq(164, PFLASH3_(i).Z(c) - Z_(i, c));
        for (auto& c : each(C)) w.eq(165, PFLASH3_(i).X1(c) - X1_(i, c));
        for (auto& c : each(C)) w.eq(166, PFLASH3_(i).X2(c) - X2_(i, c));
        for (auto& c : each(C)) w.eq(167, PFLASH3_(i).Y(c) - Y_(i, c));
        w.eq(168, PFLASH3_(i).LF1 - LF1_(i));
        w.eq(169, PFLASH3_(i).LF2 - LF2_(i));
        w.eq(170, PFLASH3_(i).VF - VF_(i));
        w.eq(171, PFLASH3_(i).H - H_(i));
        w.eq(172, PFLASH3_(i).HL1 - HL1_(i));
        w.eq(173, PFLASH3_(i).HL2 - HL2_(i));
        w.eq(174, PFLASH3_(i).HV - HV_(i));
        w.eq(175, PFLASH3_(i).RHOL1 - RHOL1_(i));
        w.eq(176, PFLASH3_(i).RHOL2 - RHOL2_(i));
        w.eq(177, PFLASH3_(i).RHOV - RHOV_(i));
        w.eq(178, PFLASH3_(i).MWL1 - MWL1_(i));
        w.eq(179, PFLASH3_(i).MWL2 - MWL2_(i));
        w.eq(180, PFLASH3_(i).MWV - MWV_(i));
        w.eq(181, LF_(i) - (LF1_(i) + LF2_(i)));
        for (auto& c : each(C))
          w.eq(182, X_(i, c) - (BETA_(i) * X1_(i, c) + (1 - BETA_(i)) * X2_(i, c)));
        w.eq(183, HL_(i) - (BETA_(i) * HL1_(i) + (1 - BETA_(i)) * HL2_(i)));
        w.call(procedure<QZProc_PDIVIDE>(184, 764976272).mode(20), LF1_(i), LF_(i), BETA_(i));
      }
    }
  });

  // Hydraulics at every node: velocity, roughness, liquid volume fraction,
  // viscosities, surface tension, Reynolds number and friction factor.
  const QZ_IntSetValue elements(1, n);
  // A composition argument over the pipe's components: element i's of `x`.
  auto of = [&](auto& x, auto& i) {
    return vectorOver(C, [&x, &i](auto& c) -> auto& { return x(i, c); });
  };
  w.statement(72, [&] { w.eq(185, F_IN - UCF1 * VEL_(0) * (AREA_PIPE * RHO_(0))); });
  w.statement(73, [&] {
    for (auto& i : each(elements)) w.eq(186, F_(i) - UCF1 * VEL_(i) * (AREA_PIPE * RHO_(i)));
  });
  w.statement(74, [&] { w.eq(187, RELRUF - RUFF / DIAM); });
  w.statement(75, [&] { w.eq(188, -1.0 + ZAVG); });
  w.statement(76, [&] {
    if (Matches("Vapor-Only")) {
      w.eq(189, +LFVOL_(0));
      for (auto& i : each(elements)) w.eq(190, +LFVOL_(i));
    } else if (Matches("Liquid-Only")) {
      w.eq(191, -1.0 + LFVOL_(0));
      for (auto& i : each(NPOINTS)) w.eq(192, -1.0 + LFVOL_(i));
    } else if (Matches("Vapor-Liquid") || Matches("Vapor-Liquid-Liquid")) {
      w.eq(193, LFVOL_(0) * RHOL_(0) - LF_(0) * RHO_(0));
      for (auto& i : each(NPOINTS)) w.eq(194, LFVOL_(i) * RHOL_(i) - LF_(i) * RHO_(i));
    }
  });
  w.statement(77, [&] {
    if (Matches("Vapor-Only")) {
      w.eq(195, VISMX_(0) - VISG_(0));
      w.call(procedure<QZProc_PVISC_VAP>(196, 764974928).list(C), T_(0), P_(0), Z_IN, VISG_(0));
      for (auto& i : each(elements)) {
        w.eq(197, VISMX_(i) - VISG_(i));
        w.call(procedure<QZProc_PVISC_VAP>(198, 764970448).list(C), T_(i), P_(i), of(Z_, i),
               VISG_(i));
      }
    } else if (Matches("Liquid-Only")) {
      w.eq(199, VISMX_(0) - VISL_(0));
      w.call(procedure<QZProc_PVISC_LIQ>(200, 764973920).list(C), IN_F.T, P_(0), Z_IN, VISL_(0));
      for (auto& i : each(NPOINTS)) {
        w.eq(201, VISMX_(i) - VISL_(i));
        w.call(procedure<QZProc_PVISC_LIQ>(202, 764974032).list(C), T_(i), P_(i), of(Z_, i),
               VISL_(i));
      }
    } else if (Matches("Vapor-Liquid") || Matches("Vapor-Liquid-Liquid")) {
      w.eq(203, VISMX_(0) - (LFVOL_(0) * VISL_(0) + (1.0 - LFVOL_(0)) * VISG_(0)));
      w.call(procedure<QZProc_PVISC_LIQ>(204, 764971568).list(C), T_(0), P_(0), X_IN, VISL_(0));
      w.call(procedure<QZProc_PVISC_VAP>(205, 764974704).list(C), T_(0), P_(0), Y_IN, VISG_(0));
      for (auto& i : each(NPOINTS)) {
        w.eq(206, VISMX_(i) - (LFVOL_(i) * VISL_(i) + (1.0 - LFVOL_(i)) * VISG_(i)));
        w.call(procedure<QZProc_PVISC_LIQ>(207, 764973360).list(C), T_(i), P_(i), of(X_, i),
               VISL_(i));
        w.call(procedure<QZProc_PVISC_VAP>(208, 764972128).list(C), T_(i), P_(i), of(Y_, i),
               VISG_(i));
      }
    }
  });
  // Surface tension of the mixture for one phase, else of the liquid.
  w.statement(78, [&] {
    if (Matches("Vapor-Only") || Matches("Liquid-Only"))
      w.call(procedure<QZProc_PSURF_TENS>(209, 764972464).list(C), T_(0), P_(0), Z_IN,
             SIGMA1_(0));
    else
      w.call(procedure<QZProc_PSURF_TENS>(210, 764972800).list(C), T_(0), P_(0), X_IN,
             SIGMA1_(0));
  });
  w.statement(79, [&] {
    for (auto& i : each(elements)) {
      if (Matches("Vapor-Only") || Matches("Liquid-Only"))
        w.call(procedure<QZProc_PSURF_TENS>(211, 764972912).list(C), T_(i), P_(i), of(Z_, i),
               SIGMA1_(i));
      else
        w.call(procedure<QZProc_PSURF_TENS>(212, 764973136).list(C), T_(i), P_(i), of(X_, i),
               SIGMA1_(i));
    }
  });
  // Reynolds numbers in product form, 999.89 turning cP into kg/m/s, and
  // the friction factors.
  w.statement(80, [&] {
    w.eq(213, 0.0010001100121013312 * (REYNO_(0) * VISMX_(0)) -
                  RHO_(0) * MW_(0) * (VEL_(0) * DIAM));
  });
  w.statement(81, [&] {
    w.call(procedure<QZProc_PPIPCBR>(214, 764973248), REYNO_(0), RELRUF, FTP_(0));
  });
  w.statement(82, [&] {
    for (auto& i : each(elements)) {
      w.eq(215, 0.0010001100121013312 * (REYNO_(i) * VISMX_(i)) -
                    RHO_(i) * MW_(i) * (VEL_(i) * DIAM));
      w.call(procedure<QZProc_PPIPCBR>(216, 764973472), REYNO_(i), RELRUF, FTP_(i));
    }
  });

  // The calculators: each node's at the pressure of the next node (the
  // last at its own), with the node's state; a single phase fills both
  // phase slots with its own properties. They give back the drops.
  const bool liquidOnly = Matches("Liquid-Only"), vaporOnly = Matches("Vapor-Only");
  auto phases = [&](int k, int name) {
    if (liquidOnly) {
      w.eq(name, PCALC_(k).MWL - MW_(k));
      w.eq(name + 1, PCALC_(k).RHOL - RHOL_(k));
      w.eq(name + 2, PCALC_(k).VISL - VISL_(k));
      w.eq(name + 3, PCALC_(k).MWV - MW_(k));
      w.eq(name + 4, PCALC_(k).RHOV - RHOL_(k));
      w.eq(name + 5, PCALC_(k).VISG - VISL_(k));
    } else if (vaporOnly) {
      w.eq(name + 6, PCALC_(k).MWV - MW_(k));
      w.eq(name + 7, PCALC_(k).RHOV - RHOV_(k));
      w.eq(name + 8, PCALC_(k).VISG - VISG_(k));
      w.eq(name + 9, PCALC_(k).MWL - MW_(k));
      w.eq(name + 10, PCALC_(k).RHOL - RHOV_(k));
      w.eq(name + 11, PCALC_(k).VISL - VISG_(k));
    } else {
      w.eq(name + 12, PCALC_(k).MWV - MWV_(k));
      w.eq(name + 13, PCALC_(k).RHOV - RHOV_(k));
      w.eq(name + 14, PCALC_(k).VISG - VISG_(k));
      w.eq(name + 15, PCALC_(k).MWL - MWL_(k));
      w.eq(name + 16, PCALC_(k).RHOL - RHOL_(k));
      w.eq(name + 17, PCALC_(k).VISL - VISL_(k));
    }
  };
  w.statement(83, [&] { w.eq(217, PCALC_(0).P_OUT - P_(1)); });
  w.statement(84, [&] { w.eq(218, PCALC_(0).VEL - VEL_(0)); });
  w.statement(85, [&] { phases(0, 219); });
  w.statement(86, [&] { w.eq(237, PCALC_(0).SIGMA1 - SIGMA1_(0)); });
  w.statement(87, [&] { w.eq(238, PCALC_(0).REYNO - REYNO_(0)); });
  w.statement(88, [&] { w.eq(239, PCALC_(0).FTP - FTP_(0)); });
  w.statement(89, [&] { w.eq(240, PCALC_(0).LFVOL - LFVOL_(0)); });
  w.statement(90, [&] { w.eq(241, PCALC_(0).DP_FRIC_C - DP_FR_(0)); });
  w.statement(91, [&] { w.eq(242, PCALC_(0).DP_ELV - DP_ELV_(0)); });
  w.statement(92, [&] { w.eq(243, PCALC_(0).DP_ACC - DP_ACC_(0)); });
  w.statement(93, [&] {
    for (auto& i : each(holdups)) w.eq(244, PCALC_(i).P_OUT - P_(v(i) + 1));
  });
  w.statement(94, [&] { w.eq(245, PCALC_(n).P_OUT - P_(n)); });
  w.statement(95, [&] {
    for (auto& i : each(elements)) {
      const int k = v(i);
      w.eq(246, PCALC_(k).VEL - VEL_(k));
      phases(k, 247);
      w.eq(265, PCALC_(k).SIGMA1 - SIGMA1_(k));
      w.eq(266, PCALC_(k).REYNO - REYNO_(k));
      w.eq(267, PCALC_(k).FTP - FTP_(k));
      w.eq(268, PCALC_(k).LFVOL - LFVOL_(k));
      w.eq(269, PCALC_(k).DP_FRIC_C - DP_FR_(k));
      w.eq(270, PCALC_(k).DP_ELV - DP_ELV_(k));
      w.eq(271, PCALC_(k).DP_ACC - DP_ACC_(k));
    }
  });

  // The pressure profile: each node below the one before by its drop, the
  // sum of the calculator's three parts.
  w.statement(96, [&] { w.eq(272, P_(1) + (P_DROP_(0) - P_(0))); });
  w.statement(97, [&] { w.eq(273, P_DROP_(0) - (DP_FR_(0) + DP_ELV_(0) + DP_ACC_(0))); });
  w.statement(98, [&] {
    for (auto& i : each(QZ_IntSetValue(2, n))) {
      const int k = v(i) - 1;
      w.eq(274, P_(i) + (P_DROP_(k) - P_(k)));
      w.eq(275, P_DROP_(k) - (DP_FR_(k) + DP_ELV_(k) + DP_ACC_(k)));
    }
  });
  // Mass densities, erosion and sonic velocities of the elements.
  w.statement(99, [&] {
    for (auto& i : each(elements)) {
      w.eq(276, RHOM_(i) - RHO_(i) * MW_(i));
      w.eq(277, ERO_VEL_(i) * sqrt(RHOM_(i)) - CERO_VEL);
      w.call(procedure<QZProc_PPSONIC>(278, 764981648).mode(10).list(C), T_(i), P_(i),
             of(Z_, i), MW_(i), UOM, SONIC_VEL_(i));
    }
  });
  // The outlet port at the last node.
  const SUValue& CL_OUT = v(OUT_P.ComponentList());
  w.statement(100, [&] { w.eq(279, OUT_P.F - F_(n)); });
  w.statement(101, [&] {
    for (auto& c : each(qz::Intersect(CL_OUT, v(C)))) w.eq(280, OUT_P.Z(c) - Z_(n, c));
  });
  w.statement(102, [&] { w.eq(281, OUT_P.T - T_(n)); });
  w.statement(103, [&] { w.eq(282, OUT_P.H - H_(n)); });
  w.statement(104, [&] { w.eq(283, OUT_P.P - P_(n)); });
  w.statement(105, [&] { w.eq(284, 1.0 - OUT_P.V * RHO_(n)); });
}

double QZ_PIPE_INT::Sigma000000002DAEE460() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z_(1, c)); });
}
double QZ_PIPE_INT::Sigma000000002DAEEB20(QZ_IntegerSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z_(i, c)); });
}
double QZ_PIPE_INT::Sigma000000002DAEEDA0(QZ_IntegerSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), MC_(i, c)); });
}
double QZ_PIPE_INT::Sigma000000002DAEF060() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), MC_(1, c)); });
}

QZ_DEFINE_MODEL(PIPE_INT, "Model PIPE_INT\tV11")
