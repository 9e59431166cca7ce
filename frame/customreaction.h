// CUSTOMREACTION: a stand-alone reaction block over numbered reactions. It
// forms one concentration per component on the basis CBASIS chooses, holds
// one rate per reaction, a stoichiometric coefficient per component and
// reaction and a heat per reaction, and from them the net rate of every
// component and the duty. Its own equations set every reaction rate to zero;
// its assignments fix every coefficient and heat at zero.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_CUSTOMREACTION : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> T_MAX;
  QZ_Global<QZ_REALPARAMETER> T_MIN;
  QZ_Global<QZ_REALPARAMETER> UCF12;
  QZ_Global<QZ_REALPARAMETER> UCF3;
  QZ_Global<QZ_REALPARAMETER> UEC4;
  QZ_Global<QZ_STRINGPARAMETER> WATERID;
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> Z;
  QZ_DENS_MOL RHO{true};
  QZ_ARRAY_S<QZ_MOLWEIGHT, QZ_MOLWEIGHT> MWC;
  QZ_VOLUME V{true};
  QZ_ARRAY_S<QZ_FLOW_MOL_, QZ_FLOW_MOL_> RATE;
  QZ_ENTHFLOW QTOT{true};
  QZ_INTEGERPARAMETER NR{true};
  QZ_INTEGERSET REACTIONS{true};
  QZ_CBASEVAL CBASIS{true};
  QZ_ARRAY_SI<QZ_NOTYPE, QZ_NOTYPE> COEF;
  QZ_ARRAY_I<QZ_ENTH_MOL, QZ_ENTH_MOL> QH;
  QZ_ARRAY_S<QZ_POS_LARGE, QZ_POS_LARGE> CONC;
  QZ_ARRAY_I<QZ_FLOW_MOL_, QZ_FLOW_MOL_> RATERXN;
  QZ_MOLWEIGHT MW{true};

  template <class M>
  void Members(M& m) {
    m(T_MAX, global<"T_MAX">);
    m(T_MIN, global<"T_MIN">);
    m(UCF12, global<"UCF12">);
    m(UCF3, global<"UCF3">);
    m(UEC4, global<"UEC4">);
    m(WATERID, global<"WATERID">);
    m(T, "T");
    m(P, "P");
    m(Z, "Z", nullptr, over(ComponentList()));
    m(RHO, "RHO");
    m(MWC, "MWC", nullptr, over(ComponentList()));
    m(V, "V");
    m(RATE, "RATE", "Reaction rate", over(ComponentList()));
    m(QTOT, "QTOT", "Duty from heats of reaction");
    m(NR, "NR", "Number of reactions");
    m(REACTIONS, "REACTIONS");
    m(CBASIS, "CBASIS", "Reaction concentration basis");
    m(COEF, "COEF", "Stoichiometric coefficient", over(ComponentList(), REACTIONS));
    m(QH, "QH", "Heat of reaction", over(REACTIONS));
    m(CONC, "CONC", nullptr, over(ComponentList()));
    m(RATERXN, "RATERXN", nullptr, over(REACTIONS));
    m(MW, "MW");
  }

  template <class A>
  void Assignments(A& a) {
    a(7, T.UPPER(), v(T_MAX));
    a(8, T.LOWER(), v(T_MIN));
    a(9, REACTIONS, QZ_IntSetValue(1, v(NR)));
    for (auto& i : each(ComponentList()))
      for (auto& j : each(REACTIONS)) a(10, COEF(i, j).SPEC(), QZ_Fixed);
    for (auto& i : each(ComponentList()))
      for (auto& j : each(REACTIONS)) a(11, COEF(i, j), 0);
    for (auto& j : each(REACTIONS)) a(12, QH(j).SPEC(), QZ_Fixed);
    for (auto& j : each(REACTIONS)) a(13, QH(j), 0);
  }

  template <class W>
  void Equations(W& w) {
    // Concentrations on the chosen basis; none when no basis matches.
    w.statement([&] {
      const char* basis = v(CBASIS);
      const char* water = v(WATERID);
      auto C = ComponentList();
      if (Is(basis, "Mole fraction")) {
        for (auto& i : each(C)) w.eq(1, CONC(i) - Z(i));
      } else if (Is(basis, "Mass fraction")) {
        for (auto& i : each(C)) w.eq(2, CONC(i) - Z(i) * MWC(i) / MW);
      } else if (Is(basis, "Molarity")) {
        for (auto& i : each(C)) w.eq(3, CONC(i) - Z(i) * RHO);
      } else if (Is(basis, "Molality") && InSet(water, v(C))) {
        for (auto& i : each(C)) w.eq(4, CONC(i) - 1000.0 * Z(i) / (Z(water) * MWC(water)));
      } else if (Is(basis, "Partial pressure")) {
        for (auto& i : each(C)) w.eq(5, CONC(i) - Z(i) * P * UCF3);
      } else if (Is(basis, "Mass concentration")) {
        for (auto& i : each(C)) w.eq(6, CONC(i) - Z(i) * RHO * MWC(i));
      }
    });
    w.statement([&] {
      for (auto& j : each(REACTIONS)) w.eq(7, +RATERXN(j));
    });
    w.statement([&] {
      for (auto& i : each(ComponentList()))
        w.eq(8, RATE(i) - SIGMA(j, REACTIONS, RATERXN(j) * COEF(i, j)));
    });
    w.statement([&] { w.eq(9, QTOT - SIGMA(j, REACTIONS, QH(j) * RATERXN(j))); });
  }

  double Sigma0000000023D02990(QZ_StringSetIter& i) {
    return qz::Sigma(REACTIONS, [&](auto& j) { return v(RATERXN(j)) * v(COEF(i, j)); });
  }
  double Sigma0000000023D030D0() {
    return qz::Sigma(REACTIONS, [&](auto& j) { return v(QH(j)) * v(RATERXN(j)); });
  }

  QZ_GENERATED(QZ_CUSTOMREACTION, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_CUSTOMREACTION)
