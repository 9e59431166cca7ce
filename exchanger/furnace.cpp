#include "exchanger/furnace.h"

#include "column/exchanger.h"
#include "frame/describe.h"

void QZ_FURNACE::Members(MemberWalk& m) {
#include "exchanger/furnace.members"
}

int QZ_FURNACE::TwoPhase() { return Is(v(VALIDPHASES), "Vapor-Liquid"); }
int QZ_FURNACE::FreeWater() { return Is(v(VALIDPHASES), "Vapor-Liquid-FreeWater"); }

void QZ_FURNACE::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto split = [&] { return 1.0 / SizeOfSet(v(C)); };
  a(12, PDRIVEN, v(GLOBALPDRIVEN));
  a(13, VALIDPHASES, "Vapor-Liquid");
  a(14, C0.SPEC(), QZ_Fixed);
  a(15, P_DROP, 0.0);
  a(16, EFFTYPE, "Vaporization");
  a(17, P_DROPR, 0.0);
  a(18, P_DROPR.SPEC(), QZ_Fixed);
  a(19, QR, 0.0);
  a(20, QR.SPEC(), QZ_Fixed);
  for (auto& c : each(C)) a(21, Z(c), split());
  for (auto& c : each(C)) a(22, X(c), split());
  for (auto& c : each(C)) a(23, X1(c), split());
  for (auto& c : each(C)) a(24, X2(c), split());
  for (auto& c : each(C)) a(25, Y(c), split());
  a(26, T.UPPER(), v(T_MAX));
  a(27, T.LOWER(), v(T_MIN));
}

void QZ_FURNACE::Equations(Walker& w) {
  auto& C = ComponentList();
  auto& feeds = IN_F.ConnectionSet();
  auto feed = [&](auto& j) -> auto& { return IN_F.CONNECTION(j); };
  auto inflow = [&] { return SIGMA(j, feeds, feed(j).F); };
  // A flash sub-model that is missing although the phases select it (an
  // option changed since the sets were sized) is skipped.
  const bool vl = TwoPhase() && PFLASH2.Find(1), vlw = FreeWater() && PFLASH2W.Find(1);
  using qz::column::Link;
  using qz::column::Links;
  using qz::column::Shared;

  // The flash sub-model takes the mixture and gives the liquids' weights and
  // densities.
  Link(w, 1, vl, [&] { return PFLASH2(1).MWL - MWL; });
  Link(w, 2, vl, [&] { return PFLASH2(1).RHOL - RHOL; });
  Links(w, 3, vl, [&] { return Shared(PFLASH2(1), C); }, [&](auto& c) { return PFLASH2(1).Z(c) - Z(c); });
  Links(w, 4, vlw, [&] { return Shared(PFLASH2W(1), C); },
        [&](auto& c) { return PFLASH2W(1).Z(c) - Z(c); });
  Link(w, 5, vlw, [&] { return PFLASH2W(1).MWL1 - MWL1; });
  Link(w, 6, vlw, [&] { return PFLASH2W(1).MWL2 - MWL2; });
  Link(w, 7, vlw, [&] { return PFLASH2W(1).RHOL1 - RHOL1; });
  Link(w, 8, vlw, [&] { return PFLASH2W(1).RHOL2 - RHOL2; });

  // Mixing, the vapour's share and the energy balance.
  w.statement(9, [&] {
    for (auto& c : each(C)) w.eq(9, Z(c) * inflow() - SIGMA(j, feeds, feed(j).F * feed(j).Z(c)));
  });
  w.statement(10, [&] { w.eq(10, OUT_VAP.F - VF * inflow()); });
  w.statement(11, [&] {
    w.eq(11, (OUT_VAP.F + EPS) * OUT_VAP.H + (OUT_LIQ.F + EPS) * OUT_LIQ.H -
                 (SIGMA(j, feeds, (feed(j).F + EPS) * feed(j).H) + Q));
  });

  // The vapour outlet.
  w.statement(12, [&] {
    for (auto& c : each(Shared(OUT_VAP, C))) w.eq(12, OUT_VAP.Z(c) - Y(c));
  });
  w.statement(13, [&] { w.eq(13, OUT_VAP.T - T); });
  w.statement(14, [&] { w.eq(14, OUT_VAP.P - P); });
  w.statement(15, [&] { w.eq(15, OUT_VAP.H - HV); });
  w.statement(16, [&] { w.eq(16, -1.0 + OUT_VAP.FRAC); });
  w.statement(17, [&] { w.eq(17, OUT_VAP.V - 1.0 / RHOV); });

  // The liquid outlet: one liquid, or the two liquids mixed.
  w.statement(18, [&] {
    if (TwoPhase())
      w.eq(18, OUT_LIQ.F - LF * inflow());
    else if (FreeWater())
      w.eq(19, OUT_LIQ.F - (LF1 + LF2) * inflow());
  });
  w.statement(19, [&] { w.eq(20, OUT_LIQ.T - T); });
  w.statement(20, [&] { w.eq(21, OUT_LIQ.P - P); });
  w.statement(21, [&] {
    if (TwoPhase()) {
      w.eq(22, MW - (VF * MWV + LF * MWL));
      w.eq(23, 1.0 - RHO * (LF / RHOL + VF / RHOV));
    } else if (FreeWater()) {
      w.eq(24, BETA + (-1.0 + LF2 / (1e-10 + (LF1 + LF2))));
      for (auto& c : each(C)) w.eq(25, X(c) - (BETA * X1(c) + (1 - BETA) * X2(c)));
      w.eq(26, HL - (BETA * HL1 + (1 - BETA) * HL2));
      w.eq(27, 1.0 - RHOL * (BETA / RHOL1 + (1 - BETA) / RHOL2));
      w.eq(28, MWL - (BETA * MWL1 + (1 - BETA) * MWL2));
      w.eq(29, MW - (VF * MWV + LF1 * MWL1 + LF2 * MWL2));
    }
  });
  w.statement(22, [&] {
    for (auto& c : each(Shared(OUT_LIQ, C))) w.eq(30, OUT_LIQ.Z(c) - X(c));
  });
  w.statement(23, [&] { w.eq(31, OUT_LIQ.H - HL); });
  w.statement(24, [&] { w.eq(32, -1.0 + OUT_LIQ.FRAC); });
  w.statement(25, [&] { w.eq(33, OUT_LIQ.V - 1.0 / RHOL); });

  // The duty follows the specified duty within the temperature limits.
  w.statement(26, [&] {
    w.call(procedure<QZProc_PQSPEC>(34, 602588368).mode(5), QR, T, T_MIN, T_MAX, DELTA_T, Q);
  });

  // Pressure driven: the flow, the highest feed pressure and a limited drop
  // that grows with the flow.
  w.statement(27, [&] {
    if (!v(PDRIVEN)) return;
    w.eq(35, F - inflow());
    w.eq(36, MAXOF(j, feeds, feed(j).P) - PIN);
    w.eq(37, P_DROP + (P - PIN));
    w.call(procedure<QZProc_PLIMIT>(38, 602591392), P_DROP, DPMIN, DPMAX, P_DROPC);
    w.eq(39, P_DROPC * RHO - C0 * MW * ((F + EPS) * F));
  });
}

QZ_DEFINE_MODEL(FURNACE, "Model FURNACE\tV11")

// ---------------------------------------------------------------------------
// The numeric helpers evaluate the sums and the maximum the equations write.

double QZ_FURNACE::FeedFlow() {
  return qz::Evaluate([&] { return SIGMA(j, IN_F.ConnectionSet(), IN_F.CONNECTION(j).F); });
}
double QZ_FURNACE::Sigma0000000023EE52E0(QZ_StringSetIter& i) {
  return qz::Evaluate([&] {
    return SIGMA(j, IN_F.ConnectionSet(), IN_F.CONNECTION(j).F * IN_F.CONNECTION(j).Z(i));
  });
}
double QZ_FURNACE::Sigma0000000023EE5BE0(QZ_StringSetIter&) { return FeedFlow(); }
double QZ_FURNACE::Sigma0000000023EE5BA0() { return FeedFlow(); }
double QZ_FURNACE::Sigma0000000023EE6460() { return FeedFlow(); }
double QZ_FURNACE::Sigma0000000023EE6FA0() { return FeedFlow(); }
double QZ_FURNACE::Sigma0000000023EE8D60() { return FeedFlow(); }
double QZ_FURNACE::Sigma0000000023EE62A0() {
  return qz::Evaluate([&] {
    return SIGMA(j, IN_F.ConnectionSet(), (IN_F.CONNECTION(j).F + EPS) * IN_F.CONNECTION(j).H);
  });
}
double QZ_FURNACE::Max0000000023EE8260(int a, double x) {
  return qz::Max(IN_F.ConnectionSet(), a, x, [&](auto& j) { return v(IN_F.CONNECTION(j).P); });
}
