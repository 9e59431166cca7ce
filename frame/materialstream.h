// MATERIALSTREAMKDX: a material connection between two blocks. Its outlet
// repeats its inlet; its own variables give the totals of the material
// (molar and mass flow, temperature, pressure, molar weight, densities, mole
// and mass fractions), and the flow is given either as a total mole flow FR
// or as a total mass flow FMR. Component molar weights come from a
// procedure. With neither port connected it has no equations.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_MATERIALSTREAMKDX : QZ_GENERICSTREAM {
  QZ_Global<QZ_REALPARAMETER> T_MAX;
  QZ_Global<QZ_REALPARAMETER> T_MIN;
  QZ_INTEGERPARAMETER NCOMP{true};
  QZ_FLOW_MOL FR{true};
  QZ_FLOW_MOL F{true};
  QZ_FLOW_MASS FMR{true};
  QZ_FLOW_MASS FM{true};
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_ARRAY_S<QZ_MOLWEIGHT, QZ_MOLWEIGHT> MWC;
  QZ_MOLWEIGHT MW{true};
  QZ_DENS_MOL RHO{true};
  QZ_DENS_MASS RHOM{true};
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> ZN;
  QZ_ARRAY_S<QZ_MASSFRACTION, QZ_MASSFRACTION> ZMN;
  QZ_MATERIALPORT IN_F{true, nullptr};
  QZ_MATERIALPORT OUT_P{true, nullptr};

  template <class M>
  void Members(M& m) {
    m(T_MAX, global<"T_MAX">);
    m(T_MIN, global<"T_MIN">);
    m(NCOMP, "NCOMP");
    m(FR, "FR", "Specified total mole flow");
    m(F, "F", "Total mole flow");
    m(FMR, "FMR", "Specified total mass flow");
    m(FM, "FM", "Total mass flow");
    m(T, "T", "Temperature");
    m(P, "P", "Pressure");
    m(MWC, "MWC", "Component molar weight", over(ComponentList()));
    m(MW, "MW", "Molar weight");
    m(RHO, "RHO", "Molar density");
    m(RHOM, "RHOM", "Mass density");
    m(ZN, "ZN", "Mole fraction", over(ComponentList()));
    m(ZMN, "ZMN", "Mass fraction", over(ComponentList()));
    m(IN_F, "IN_F", "Input, (Optional)", input, hostPort(0));
    m(OUT_P, "OUT_P", "Output, (Optional)", output, hostPort(0));
  }

  template <class A>
  void Assignments(A& a) {
    a(3, NCOMP, v(ComponentList()).SetSize());
    a(4, F.RECORD(), true);
    a(5, FM.RECORD(), true);
    a(6, T.RECORD(), true);
    a(7, T.UPPER(), v(T_MAX));
    a(8, T.LOWER(), v(T_MIN));
    a(9, P.RECORD(), true);
    for (auto& i : each(ComponentList())) a(10, ZN(i).RECORD(), true);
    for (auto& i : each(ComponentList())) a(11, ZMN(i).RECORD(), true);
  }

  template <class W>
  void Equations(W& w) {
    w.statement([&] {
      if (!(v(IN_F.ISCONNECTED) || v(OUT_P.ISCONNECTED))) return;
      QZ_COMPONENTLISTNAME& CL = ComponentList();
      const SUValue& CL_IN = v(IN_F.ComponentList());
      const SUValue& CL_OUT = v(OUT_P.ComponentList());
      if (v(NCOMP) != 0)
        w.call(procedure<QZProc_PMOLWEIGHTS>(1, 0x2DDFC8E0).flag(1).list(CL), MWC);
      w.eq(2, MW - (SIGMA(i, qz::Intersect(v(CL), CL_IN), MWC(i) * IN_F.Z(i)) +
                    75.0 * max(1 - SIGMA(i, CL_IN, IN_F.Z(i)), 0)));
      w.eq(3, FM - F * MW);
      w.eq(4, 1.0 - RHO * IN_F.V);
      w.eq(5, RHOM - RHO * MW);
      if (FR.CurrSpec() == QZ_Fixed || v(FR.ISCONNECTED())) {
        w.eq(6, FR * IN_F.FRAC - F);
        w.eq(7, FMR - FM);
      } else if (FMR.CurrSpec() == QZ_Fixed || v(FMR.ISCONNECTED())) {
        w.eq(8, FMR * IN_F.FRAC - FM);
        w.eq(9, FR - F);
      } else {
        w.eq(10, FMR - FM);
        w.eq(11, FR - F);
      }
      w.eq(12, OUT_P.F - F);
      for (auto& i : each(qz::Intersect(CL_OUT, v(CL)))) w.eq(13, OUT_P.Z(i) - ZN(i));
      w.eq(14, OUT_P.P - P);
      w.eq(15, OUT_P.T - T);
      for (auto& i : each(CL))
        w.eq(16, ZMN(i) * (1e-05 + SIGMA(j, CL, MWC(j) * ZN(j))) -
                     SIGMA(k, CL, ZN(k)) * ZN(i) * MWC(i));
      w.eq(17, OUT_P.F - IN_F.F);
      w.eq(18, OUT_P.T - IN_F.T);
      w.eq(19, OUT_P.P - IN_F.P);
      for (auto& i : each(qz::Intersect(CL_OUT, CL_IN))) w.eq(20, OUT_P.Z(i) - IN_F.Z(i));
      w.eq(21, OUT_P.H - IN_F.H);
      w.eq(22, OUT_P.V - IN_F.V);
      w.eq(23, OUT_P.FRAC - IN_F.FRAC);
    });
  }

  // The sums of the equations, over current values.
  double Sigma000000002DE380B0() {
    return qz::Sigma(qz::Intersect(v(ComponentList()), v(IN_F.ComponentList())),
                     [&](auto& i) { return v(MWC(i)) * v(IN_F.Z(i)); });
  }
  double Sigma000000002DE38F70() {
    return qz::Sigma(IN_F.ComponentList(), [&](auto& i) { return v(IN_F.Z(i)); });
  }
  double Sigma000000002DE39430(QZ_StringSetIter&) {
    return qz::Sigma(ComponentList(), [&](auto& k) { return v(ZN(k)); });
  }
  double Sigma000000002DE39770(QZ_StringSetIter&) {
    return qz::Sigma(ComponentList(), [&](auto& j) { return v(MWC(j)) * v(ZN(j)); });
  }

  QZ_GENERATED(QZ_MATERIALSTREAMKDX, QZ_GENERICSTREAM)
};
QZ_REFERENCES_INSTANCE(QZ_MATERIALSTREAMKDX)
