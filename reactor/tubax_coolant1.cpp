#include "reactor/tubax_coolant1.h"

#include <type_traits>

#include "procedures/mathprocs.h"
#include "reactor/options.h"

#include "frame/describe.h"

void QZ_TUBAX_COOLANT1::Members(MemberWalk& m) {
#include "reactor/tubax_coolant1.members"
}

int QZ_TUBAX_COOLANT1::Electrolytes() {
  return Is(v(TRUECOMPS), "Yes") && InSet(v(CVALIDPHASES), QZ_StrSetValue("Liquid-Only\"Vapor-Liquid\""))
             ? 1
             : 0;
}

QZ_IntSetValue QZ_TUBAX_COOLANT1::Nodes(bool selected) {
  return qz::SelectedNodes(selected, v(ENDNODE));
}

bool QZ_TUBAX_COOLANT1::ValidPhases() {
  return Is(v(TRUECOMPS), "No") ||
         InSet(v(CVALIDPHASES), QZ_StrSetValue("Vapor-Liquid-Liquid\"Vapor-Only\""));
}

double QZ_TUBAX_COOLANT1::Sigma0000000024485060(QZ_IntegerSetIter& i) {
  const int n = v(i);
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z(c, n)); });
}

void QZ_TUBAX_COOLANT1::Assignments(Assigner& a) {
  using qz::reactor::OptionSet;
  auto& C = ComponentList();
  // The domain and the distributions over it, then the node sets from the
  // end node the domain computes.
  a(22, TEMPDIFFMODEL, "Point");
  a(23, XLEN.DISCRETIZATIONMETHOD, "BFD1");
  a(24, XLEN.HIGHESTORDERDERIVATIVE, 1);
  a(25, XLEN.LENGTH, 1);
  a(26, XLEN.SPACINGPREFERENCE, 0.1);
  a(27, H.HIGHESTORDERXDERIVATIVE, 1);
  a(28, P.HIGHESTORDERXDERIVATIVE, 1);
  a(29, NRANGE, QZ_IntSetValue(0, v(XLEN.ENDNODE)));
  a(30, NPOINTS, QZ_IntSetValue(1, v(XLEN.ENDNODE)));
  a(31, ENDNODE, v(XLEN.ENDNODE));
  // Bounds, specifications and defaults.
  for (auto& i : each(NRANGE)) a(32, T(i).UPPER(), v(T_MAX));
  for (auto& i : each(NRANGE)) a(33, T(i).LOWER(), v(T_MIN));
  for (auto& i : each(NRANGE)) a(34, T_PROCESS(i).UPPER(), v(T_MAX));
  for (auto& i : each(NRANGE)) a(35, T_PROCESS(i).LOWER(), v(T_MIN));
  a(36, P_DROP.SPEC(), QZ_Fixed);
  a.fix(37, 38, P_DROP_IN, 0.0);
  a(39, Q_EPS, 1);
  a(40, Q_EPS.LOWER(), 0);
  a(41, Q_EPS.UPPER(), 1);
  a(42, FSTARTRAMP, 0);
  a(43, FSTARTRAMP.SPEC(), QZ_Fixed);
  a.fix(44, 45, AFRAC, 0.0);
  a(46, NUVAR, 7);
  a(47, USERQ_FLUX, "No");
  a(48, ICOOL_TYPE, 0);
  a(49, NREALQ, 1);
  a(50, NINTQ, 1);
  a(51, NIWORKQ, 1);
  a(52, NRWORKQ, 1);
  for (auto& k : each(QZ_IntSetValue(1, v(NREALQ)))) a(53, REALQ(k).SPEC(), QZ_Fixed);
  for (auto& k : each(QZ_IntSetValue(1, v(NINTQ)))) a(54, INTQ(k).SPEC(), QZ_Fixed);
  a(55, TRUECOMPS, "No");
  for (auto& c : each(C))
    for (auto& i : each(NRANGE)) a(56, RATEELEC(c, i), 0.0);
  // The electrolyte chemistry, and whether the flash works on true
  // components.
  a(57, GLOBALCHEM, OptionSet(C, "CHEMISTRY"));
  a(58, SIMAPP, OptionSet(C, "TRUE-COMP"));
  for (auto& g : each(GLOBALCHEM))
    a(59, CHEMID, static_cast<const char*>(QZ_Concat("Chemistry.", g.String())));
  a(60, static_cast<QZ_STRINGPARAMETER&>(CHEMISTRYNAME), v(CHEMID));
  for (auto& s : each(SIMAPP)) a(61, SSIMAPP, s.String());
  if (Is(v(SSIMAPP), "Yes") && v(GLOBALCHEM) != QZ_StrSetValue("<none>\"") &&
      SizeOfSet(v(GLOBALCHEM)) != 0 &&
      InSet(v(CVALIDPHASES), QZ_StrSetValue("Liquid-Only\"Vapor-Liquid\"")))
    a(62, TRUECOMPS, "Yes");
  else
    a(63, TRUECOMPS, "No");
  // The electrolyte distributions and the electrolyte flashes.
  const int e = Electrolytes();
  for (auto& k : each(QZ_IntSetValue(1, e)))
    for (auto& c : each(C)) a(64, FC(k, c).HIGHESTORDERXDERIVATIVE, 1);
  for (auto& k : each(QZ_IntSetValue(1, e))) a(65, FH(k).HIGHESTORDERXDERIVATIVE, 1);
  const char* chemistry = v(CHEMISTRYNAME);
  if (Phases("Vapor-Only")) {
  } else if (Phases("Liquid-Only")) {
    if (!Is(v(TRUECOMPS), "No"))
      for (auto& i : each(NRANGE)) {
        a(66, PELIQ(i).VALIDPHASES, v(CVALIDPHASES));
        a(67, PELIQ(i).CHEMISTRYNAME, chemistry);
      }
  } else if (Phases("Vapor-Liquid")) {
    if (!Is(v(TRUECOMPS), "No"))
      for (auto& i : each(NRANGE)) {
        a(68, PEFLASH2(i).VALIDPHASES, v(CVALIDPHASES));
        a(69, PEFLASH2(i).CHEMISTRYNAME, chemistry);
      }
  }
}

void QZ_TUBAX_COOLANT1::Equations(Walker& w) {
  auto& C = ComponentList();
  const char* cooling = v(CTYPE);
  const bool counter = Is(cooling, "Counter-Cool");
  const bool co = Is(cooling, "Co-Cool");
  auto& Hv = H.VALUE_;
  auto& Pv = P.VALUE_;
  // The coolant enters at the end node against the process stream, at node
  // 0 with it.
  w.statement(1, [&] {
    const int e = v(ENDNODE);
    if (counter) {
      w.eq(1, Hv(e) - IN_C.H);
      w.eq(2, Pv(e) + (P_DROP_IN - IN_C.P));
    } else if (co) {
      w.eq(3, Hv(0) - IN_C.H);
      w.eq(4, Pv(0) + (P_DROP_IN - IN_C.P));
    }
  });
  w.statement(2, [&] { w.call(procedure<QZProc_PSOLMODE>(5, 608061744), SOLMODE); });
  // Material balance: the ports' flow and composition pass through, or with
  // true components the component flows are distributed.
  w.statement(3, [&] {
    if (ValidPhases()) {
      w.eq(6, IN_C.F - OUT_C.F);
      for (auto& c : each(qz::Intersect(v(IN_C.ComponentList()), v(OUT_C.ComponentList()))))
        w.eq(7, IN_C.Z(c) - OUT_C.Z(c));
      return;
    }
    for (auto& i : each(NPOINTS)) w.eq(8, -1.0 + SIGMA(c, C, Z(c, i)));
    for (auto& i : each(NRANGE))
      for (auto& c : each(C)) w.eq(9, FC(1, c).VALUE_(i) - F(i) * Z(c, i));
    const int e = v(ENDNODE);
    if (counter) {
      w.eq(10, F(e) - IN_C.F);
      for (auto& c : each(C)) w.eq(11, Z(c, e) - IN_C.Z(c));
      for (auto& i : each(NPOINTS))
        for (auto& c : each(C)) w.eq(12, FC(1, c).DDX(i) / L + RATEELEC(c, i));
    } else {
      w.eq(13, F(0) - IN_C.F);
      for (auto& c : each(C)) w.eq(14, Z(c, 0) - IN_C.Z(c));
      for (auto& i : each(NPOINTS))
        for (auto& c : each(C)) w.eq(15, FC(1, c).DDX(i) / L - RATEELEC(c, i));
    }
  });
  // Energy balance along the tube: in molar enthalpy, guarded against no
  // flow while the solution mode asks for it, or in enthalpy flow.
  w.statement(4, [&] {
    if (ValidPhases()) {
      if (counter) {
        w.cond(8, SOLMODE <= 1.5,
               [&] {
                 for (auto& i : each(NPOINTS))
                   w.eq(16, H.DDX(i) / L +
                                0.0036 * ((Q_FLUX(i) * NTUBE) * (PI * DIAM_(i))) / IN_C.F);
               },
               [&] {
                 for (auto& i : each(NPOINTS))
                   w.eq(17, H.DDX(i) / L + 0.0036 * ((Q_FLUX(i) * NTUBE) * (PI * DIAM_(i))) /
                                               (1e-10 + IN_C.F));
               });
      } else if (co) {
        w.cond(10, SOLMODE <= 1.5,
               [&] {
                 for (auto& i : each(NPOINTS))
                   w.eq(18, H.DDX(i) / L -
                                0.0036 * ((Q_FLUX(i) * PI) * (NTUBE * DIAM_(i))) / IN_C.F);
               },
               [&] {
                 for (auto& i : each(NPOINTS))
                   w.eq(19, H.DDX(i) / L - 0.0036 * ((Q_FLUX(i) * PI) * (NTUBE * DIAM_(i))) /
                                               (1e-10 + IN_C.F));
               });
      }
      return;
    }
    for (auto& i : each(NRANGE)) w.eq(20, FH(1).VALUE_(i) - F(i) * Hv(i));
    if (counter) {
      for (auto& i : each(NPOINTS))
        w.eq(21, FH(1).DDX(i) / L + 0.0036 * ((Q_FLUX(i) * NTUBE) * (PI * DIAM_(i))));
    } else if (co) {
      for (auto& i : each(NPOINTS))
        w.eq(22, FH(1).DDX(i) / L - 0.0036 * ((Q_FLUX(i) * PI) * (NTUBE * DIAM_(i))));
    }
  });
  // Heat flux between the process stream and the coolant: the built-in
  // model with its driving force, or the user's routine.
  w.statement(5, [&] {
    if (Is(v(USERQ_FLUX), "No")) {
      w.cond(14, SOLMODE <= 1.5, [&] { w.eq(23, -1.0 + Q_EPS); },
             [&] {
               w.call(procedure<QZProc_PRAMP>(24, 607933392), IN_C.F, 0.0, FSTARTRAMP, 0.0, 1.0,
                      Q_EPS);
             });
      const char* model = v(TEMPDIFFMODEL);
      for (auto& i : each(NRANGE)) {
        const int n = v(i);
        if (Is(model, "Point") || n == 0) {
          w.eq(25, LMTD(i) + (T(i) - T_PROCESS(i)));
        } else if (Is(model, "LMTD")) {
          w.call(procedure<QZProc_PLMTD>(26, 607938544).mode(20), T(n - 1), T_PROCESS(n - 1),
                 T(i), T_PROCESS(i), "Cocurrent", LMTD(i));
        } else if (Is(model, "Approximate-LMTD")) {
          w.eq(27, DTL(i) + (T(n - 1) - T_PROCESS(n - 1)));
          w.eq(28, DTR(i) + (T(i) - T_PROCESS(i)));
          w.eq(29, L_FAC(i) - DTL(i) / max(1e-15, abs(DTL(i))));
          w.eq(30, R_FAC(i) - DTR(i) / max(1e-15, abs(DTR(i))));
          w.eq(31, LMTD(i) - pow(0.5 * (L_FAC(i) * pow(abs(DTL(i)), 0.3333333333333333) +
                                        R_FAC(i) * pow(abs(DTR(i)), 0.3333333333333333)),
                                 3.0));
        }
      }
      for (auto& i : each(NRANGE)) w.eq(32, Q_FLUX(i) - (Q_EPS * U) * LMTD(i));
      return;
    }
    w.call(procedure<QZProc_PMOLWEIGHT>(33, 607936192).list(C),
           VECTOR(c, IN_C.ComponentList(), IN_C.Z(c)), MW);
    if (co) {
      w.eq(34, VF_IN - VF(0));
      w.eq(35, RHOM_IN - RHOM(0));
      w.eq(36, HM_IN - HM(0));
    } else {
      const int e = v(XLEN.ENDNODE);
      w.eq(37, VF_IN - VF(e));
      w.eq(38, RHOM_IN - RHOM(e));
      w.eq(39, HM_IN - HM(e));
    }
    for (auto& i : each(NRANGE)) {
      w.eq(40, RHOM(i) - RHO(i) * MW);
      w.eq(41, HM(i) - (1000.0 * Hv(i)) / MW);
      w.call(procedure<QZProc_PTBQFLUX_USER>(42, 607932272).mode(50).list(C), BLOCKID,
             ICOOL_TYPE, L, DIAM_(i), L_PROFILE(i), ANGLE, ELEVATION, ROUGHNESS, AFRAC, NTUBE,
             VOIDAGE, DIA_PART, SPHERICITY, T_PROCESS(0), P_PROCESS(0),
             VECTOR(c, C, Z_PROCESS(c, 0)), F_PROCESS(0), VF_PROCESS(0), RHOM_PROCESS(0),
             HM_PROCESS(0), MW_PROCESS(0), T_PROCESS(i), P_PROCESS(i),
             VECTOR(c, C, Z_PROCESS(c, i)), F_PROCESS(i), VF_PROCESS(i), RHOM_PROCESS(i),
             HM_PROCESS(i), MW_PROCESS(i), IN_C.T, IN_C.P,
             VECTOR(c, IN_C.ComponentList(), IN_C.Z(c)), IN_C.F, VF_IN, RHOM_IN, HM_IN, MW, T(i),
             Pv(i), VF(i), RHOM(i), HM(i), VECTOR(k, QZ_IntSetValue(1, v(NINTQ)), INTQ(k)),
             VECTOR(k, QZ_IntSetValue(1, v(NREALQ)), REALQ(k)), NIWORKQ, NRWORKQ, Q_FLUX(i),
             VECTOR(k, QZ_IntSetValue(1, v(NUVAR)), UVARS(i, k)));
    }
  });
  w.statement(6, [&] { PhaseProperties(w); });
  // The pressure profile from the total pressure drop, unless the user's.
  w.statement(7, [&] {
    if (Is(v(PRESOPT), "User")) return;
    for (auto& i : each(QZ_IntSetValue(1, v(ENDNODE)))) {
      if (Is(v(CTYPE), "Co-Cool"))
        w.eq(112, P.DDX(i) / L + P_DROP / L);
      else
        w.eq(113, P.DDX(i) / L - P_DROP / L);
    }
  });
  // The outlet port from the node the coolant leaves by.
  w.statement(8, [&] {
    const int e = v(ENDNODE);
    if (co) {
      w.eq(114, OUT_C.P - Pv(e));
      w.eq(115, OUT_C.T - T(e));
      w.eq(116, OUT_C.H - Hv(e));
    } else if (counter) {
      w.eq(117, OUT_C.P - Pv(0));
      w.eq(118, OUT_C.T - T(0));
      w.eq(119, OUT_C.H - Hv(0));
    }
  });
  w.statement(9, [&] { w.eq(120, 1.0 - OUT_C.V * RHO_OUT); });
  w.statement(10, [&] { w.eq(121, OUT_C.FRAC - IN_C.FRAC); });
}

// The coolant's phase properties at every node through the property model
// its valid phases choose, and the outlet's density and vapour fraction from
// the node it leaves by.
void QZ_TUBAX_COOLANT1::PhaseProperties(Walker& w) {
  auto& C = ComponentList();
  const SUValue& inlet = v(IN_C.ComponentList());
  auto& Hv = H.VALUE_;
  auto& Pv = P.VALUE_;
  const int n = Is(v(CTYPE), "Co-Cool") ? v(ENDNODE) : 0;
  const bool co = Is(v(CTYPE), "Co-Cool");
  const bool apparent = Is(v(TRUECOMPS), "No");
  if (Phases("Vapor-Only")) {
    for (auto& i : each(NRANGE)) {
      auto& s = PVAP(i);
      w.eq(43, s.T - T(i));
      w.eq(44, s.P - Pv(i));
      for (auto& c : each(qz::Intersect(v(s.ComponentList()), inlet))) w.eq(45, s.Y(c) - IN_C.Z(c));
      w.eq(46, s.HV - Hv(i));
      w.eq(47, s.RHOV - RHO(i));
      w.eq(48, -1.0 + VF(i));
    }
    w.eq(co ? 49 : 50, RHO_OUT - PVAP(n).RHOV);
    w.eq(51, -1.0 + VF_OUT);
  } else if (Phases("Liquid-Only")) {
    if (apparent) {
      for (auto& i : each(NRANGE)) {
        auto& s = PLIQ(i);
        w.eq(52, s.T - T(i));
        w.eq(53, s.P - Pv(i));
        for (auto& c : each(qz::Intersect(v(s.ComponentList()), inlet)))
          w.eq(54, s.X(c) - IN_C.Z(c));
        w.eq(55, s.HL - Hv(i));
        w.eq(56, s.RHOL - RHO(i));
        w.eq(57, +VF(i));
      }
      w.eq(co ? 58 : 59, RHO_OUT - PLIQ(n).RHOL);
    } else {
      for (auto& i : each(NRANGE)) {
        auto& s = PELIQ(i);
        w.eq(60, s.T - T(i));
        w.eq(61, s.P - Pv(i));
        for (auto& c : each(qz::Intersect(v(s.ComponentList()), v(C)))) w.eq(62, s.X(c) - Z(c, i));
        // The solids of the flash's chemistry at the coolant's enthalpy.
        for (auto& k : each(qzhost::ChemistryEntries(s.CHEMISTRYNAME))) w.eq(63, s.HS(k) - Hv(i));
        w.eq(64, s.RHOL - RHO(i));
        for (auto& c : each(qz::Intersect(v(s.ComponentList()), v(C))))
          w.eq(65, s.GEN(c) - RATEELEC(c, i));
        w.eq(66, +VF(i));
      }
      w.eq(co ? 67 : 68, RHO_OUT - PELIQ(n).RHOL);
    }
    w.eq(69, +VF_OUT);
  } else if (Phases("Vapor-Liquid")) {
    // The two-phase models share all but the composition's source and the
    // electrolyte generation.
    auto flash = [&](auto& array, int first, bool electrolyte) {
      for (auto& i : each(NRANGE)) {
        auto& s = array(i);
        w.eq(first, s.T - T(i));
        w.eq(first + 1, s.P - Pv(i));
        if (electrolyte)
          for (auto& c : each(qz::Intersect(v(s.ComponentList()), v(C))))
            w.eq(first + 2, s.Z(c) - Z(c, i));
        else
          for (auto& c : each(qz::Intersect(v(s.ComponentList()), inlet)))
            w.eq(first + 2, s.Z(c) - IN_C.Z(c));
        w.eq(first + 3, s.H - Hv(i));
        w.eq(first + 4, s.VF - VF(i));
        w.eq(first + 5, s.LF - LF(i));
        w.eq(first + 6, s.RHOL - RHOL(i));
        w.eq(first + 7, s.RHOV - RHOV(i));
        const int next = first + (electrolyte ? 9 : 8);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(s)>, QZ_PROPS_EFLASH>)
          for (auto& c : each(qz::Intersect(v(s.ComponentList()), v(C))))
            w.eq(first + 8, s.GEN(c) - RATEELEC(c, i));
        w.eq(next, 1.0 - RHO(i) * (VF(i) / RHOV(i) + LF(i) / RHOL(i)));
      }
      const int out = first + (electrolyte ? 10 : 9) + (co ? 0 : 2);
      auto& e = array(n);
      w.eq(out, 1.0 - RHO_OUT * (e.VF / e.RHOV + e.LF / e.RHOL));
      w.eq(out + 1, VF_OUT - e.VF);
    };
    if (apparent)
      flash(PFLASH2, 70, false);
    else
      flash(PEFLASH2, 83, true);
  } else if (Phases("Vapor-Liquid-Liquid")) {
    for (auto& i : each(NRANGE)) {
      auto& s = PFLASH3(i);
      w.eq(97, s.T - T(i));
      w.eq(98, s.P - Pv(i));
      for (auto& c : each(qz::Intersect(v(s.ComponentList()), inlet))) w.eq(99, s.Z(c) - IN_C.Z(c));
      w.eq(100, s.H - Hv(i));
      w.eq(101, s.VF - VF(i));
      w.eq(102, s.LF1 - LF1(i));
      w.eq(103, s.LF2 - LF2(i));
      w.eq(104, s.RHOL1 - RHOL1(i));
      w.eq(105, s.RHOL2 - RHOL2(i));
      w.eq(106, s.RHOV - RHOV(i));
      w.eq(107, 1.0 - RHO(i) * ((VF(i) / RHOV(i) + LF1(i) / RHOL1(i)) + LF2(i) / RHOL2(i)));
    }
    auto& e = PFLASH3(n);
    const int out = co ? 108 : 110;
    w.eq(out, 1.0 - RHO_OUT * ((e.VF / e.RHOV + e.LF1 / e.RHOL1) + e.LF2 / e.RHOL2));
    w.eq(out + 1, VF_OUT - e.VF);
  }
}

QZ_DEFINE_MODEL(TUBAX_COOLANT1, "Model TUBAX_COOLANT1\tV11")
