#include "reactor/tubax_coolant.h"

#include "reactor/refuse.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_COOLTYPEOPT_TUBAX_COOLANT, "Adiabatic",
                      "Adiabatic\"Co-Cool\"Counter-Cool\"TCool-Spec\"")
QZ_DEFINE_STRING_TYPE(QZ_TEMPDIFFMODELTYPE_TUBAX_COOLANT, "Point", "LMTD\"Point\"")

void QZ_TUBAX_COOLANT::Members(MemberWalk& m) {
#include "reactor/tubax_coolant.members"
}

QZ_IntSetValue QZ_TUBAX_COOLANT::Nodes(const char* phases) {
  return qz::SelectedNodes(Is(v(CVALIDPHASES), phases), v(NPTS));
}

void QZ_TUBAX_COOLANT::Assignments(Assigner& a) {
  a(13, NEND, WholeNumber(static_cast<long long>(v(NPTS)) + 1));
  a(14, NPOINTS, QZ_IntSetValue(1, v(NPTS)));
  a(15, NRANGE, QZ_IntSetValue(0, v(NPTS)));
  a(16, TEMPDIFFMODEL, "Point");
  a(17, PT_DROP.SPEC(), QZ_Fixed);
  a(18, U.SPEC(), QZ_Fixed);
}

void QZ_TUBAX_COOLANT::Equations(Walker& w) {
  // Without a cell the cell length divides by zero and the property arrays
  // would take a node 0 of their own: the coolant pushes nothing.
  if (v(NPTS) < 1)
    return qz::reactor::Refuse(w, this, "NPTS is below 1: the coolant needs one cell");
  const int n = v(NPTS);
  const int end = v(NEND);
  const char* cooling = v(CTYPE);
  w.statement(1, [&] { w.eq(1, DX - L / NPTS); });
  // The coolant temperature at each reactor node.
  w.statement(2, [&] {
    if (Is(cooling, "Counter-Cool")) {
      for (auto& i : each(QZ_IntSetValue(0, n - 1))) w.eq(2, T_PROF(i) - T(n - v(i)));
      w.eq(3, T_PROF(n) - IN_C.T);
    } else if (Is(cooling, "Co-Cool")) {
      w.eq(4, T_PROF(0) - IN_C.T);
      for (auto& i : each(NPOINTS)) w.eq(5, T_PROF(i) - T(i));
    }
  });
  w.statement(3, [&] { w.eq(6, T(0) - IN_C.T); });
  w.statement(4, [&] { w.eq(7, P(0) - IN_C.P); });
  w.statement(5, [&] { w.eq(8, IN_C.F - OUT_C.F); });
  w.statement(6, [&] {
    for (auto& c : each(qz::Intersect(v(IN_C.ComponentList()), v(OUT_C.ComponentList()))))
      w.eq(9, IN_C.Z(c) - OUT_C.Z(c));
  });
  // The enthalpy rise of a cell: its duty over the coolant flow.
  w.statement(7, [&] {
    if (Is(cooling, "Counter-Cool")) {
      for (auto& i : each(NPOINTS)) {
        w.eq(10, H(v(i) - 1) - H(i) + H_DIFF(end - v(i)));
        w.call(procedure<QZProc_PDIVIDE>(11, 608038448).mode(20), Q(end - v(i)), IN_C.F,
               H_DIFF(end - v(i)));
      }
    } else if (Is(cooling, "Co-Cool")) {
      for (auto& i : each(NPOINTS)) {
        w.eq(12, H(v(i) - 1) - H(i) + H_DIFF(i));
        w.call(procedure<QZProc_PDIVIDE>(13, 608038224).mode(20), Q(i), IN_C.F, H_DIFF(i));
      }
    }
  });
  // The driving force of each reactor cell: the log-mean difference of its
  // end temperatures, or the difference at its outlet.
  w.statement(8, [&] {
    const char* model = v(TEMPDIFFMODEL);
    if (Is(cooling, "Counter-cool")) {
      for (auto& i : each(NPOINTS)) {
        if (Is(model, "LMTD"))
          w.call(procedure<QZProc_PLMTD>(14, 608037664).mode(20), T(end - 1 - v(i)),
                 T_CELL(v(i) - 1), T(end - v(i)), T_CELL(i), "Countercurrent", LMTD(i));
        else if (Is(model, "Point"))
          w.eq(15, LMTD(i) + (T(end - v(i)) - T_CELL(i)));
      }
    } else if (Is(cooling, "Co-Cool")) {
      for (auto& i : each(NPOINTS)) {
        if (Is(model, "LMTD"))
          w.call(procedure<QZProc_PLMTD>(16, 608034192).mode(20), T(v(i) - 1), T_CELL(v(i) - 1),
                 T(i), T_CELL(i), "Cocurrent", LMTD(i));
        else if (Is(model, "Point"))
          w.eq(17, LMTD(i) + (T(i) - T_CELL(i)));
      }
    }
  });
  w.statement(9, [&] {
    for (auto& i : each(NPOINTS))
      w.eq(18, Q(i) - UCF6 * U * (NTUBE * PI * (DIAM * DX * LMTD(i))));
  });
  // The property sub-models of the coolant's phases at each node, and the
  // outlet density from the last.
  w.statement(10, [&] {
    const SUValue& inlet = v(IN_C.ComponentList());
    // Node i's temperature, pressure, composition and enthalpy, numbered
    // from `first`.
    auto node = [&](int first, auto& s, auto& i, auto& z, auto& h) {
      w.eq(first, s.T - T(i));
      w.eq(first + 1, s.P - P(i));
      for (auto& c : each(qz::Intersect(v(s.ComponentList()), inlet)))
        w.eq(first + 2, z(c) - IN_C.Z(c));
      w.eq(first + 3, h - H(i));
    };
    const char* phases = v(CVALIDPHASES);
    if (Is(phases, "Vapor-Only")) {
      for (auto& i : each(NRANGE)) node(19, PVAP(i), i, PVAP(i).Y, PVAP(i).HV);
      w.eq(23, RHO - PVAP(n).RHOV);
    } else if (Is(phases, "Liquid-Only")) {
      for (auto& i : each(NRANGE)) node(24, PLIQ(i), i, PLIQ(i).X, PLIQ(i).HL);
      w.eq(28, RHO - PLIQ(n).RHOL);
    } else if (Is(phases, "Vapor-Liquid")) {
      for (auto& i : each(NRANGE)) node(29, PFLASH2(i), i, PFLASH2(i).Z, PFLASH2(i).H);
      auto& s = PFLASH2(n);
      w.eq(33, 1.0 - RHO * (s.VF / s.RHOV + s.LF / s.RHOL));
    } else if (Is(phases, "Vapor-Liquid-Liquid")) {
      for (auto& i : each(NRANGE)) node(34, PFLASH3(i), i, PFLASH3(i).Z, PFLASH3(i).H);
      auto& s = PFLASH3(n);
      w.eq(38, 1.0 - RHO * (s.VF / s.RHOV + s.LF1 / s.RHOL1 + s.LF2 / s.RHOL2));
    }
  });
  // The pressure profile: each cell's drop the total's share, ramped to
  // keep the pressure above its limit.
  w.statement(11, [&] { w.eq(39, IN_C.P - P(1) - P_DROP(1)); });
  w.statement(12, [&] { w.eq(40, P_DROP(1) - PT_DROP / NPTS); });
  w.statement(13, [&] {
    w.call(procedure<QZProc_PMINRAMP>(41, 608035984), P_DROPR(1), P(1), P_MIN, P_DROP(1));
  });
  w.statement(14, [&] {
    for (auto& i : each(QZ_IntSetValue(2, n))) {
      w.eq(42, P(v(i) - 1) - P(i) - P_DROP(i));
      w.eq(43, P_DROP(i) - PT_DROP / NPTS);
      w.call(procedure<QZProc_PMINRAMP>(44, 608033296), P_DROPR(i), P(i), P_MIN, P_DROP(i));
    }
  });
  w.statement(15, [&] { w.eq(45, P(n) - OUT_C.P); });
  w.statement(16, [&] { w.eq(46, T(n) - OUT_C.T); });
  w.statement(17, [&] { w.eq(47, H(n) - OUT_C.H); });
  w.statement(18, [&] { w.eq(48, 1.0 - OUT_C.V * RHO); });
}

QZ_DEFINE_MODEL(TUBAX_COOLANT, "Model TUBAX_COOLANT\tV11")
