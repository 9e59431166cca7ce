// INLETMIXERFWD: the forward-flow inlet mixer. It mixes the feed connections
// of its input multiport into one mean inlet state (total flow, mean
// composition and enthalpy, inlet pressure) and fixes, for every feed, the
// reverse-direction values its connection port carries. The reactor vessels
// and the compressor cooler derive from it: its members, ordinals and groups
// come first in theirs.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_INLETMIXERFWD : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> EPS;
  QZ_Global<QZ_LOGICALPARAMETER> GLOBALPDRIVEN;
  QZ_INTEGERPARAMETER NC{true};
  QZ_LOGICALPARAMETER PDRIVEN{true};
  QZ_FLOW_MOL FIN{true};
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> ZIN;
  QZ_ENTH_MOL HIN{true};
  QZ_PRESSURE PIN{true};
  QZ_QZ_MITVPORT IN_F;

  template <class M>
  void Members(M& m) {
    m(EPS, global<"EPS">);
    m(GLOBALPDRIVEN, global<"GLOBALPDRIVEN">);
    m(NC, "NC");
    m(PDRIVEN, "PDRIVEN", "Model is pressure driven");
    m(FIN, "FIN", "Total molar flow rate of inlet streams");
    m(ZIN, "ZIN", "Mean composition of inlet streams", over(ComponentList()));
    m(HIN, "HIN", "Mean molar enthalpy of inlet streams");
    m(PIN, "PIN", "Inlet pressure");
    m(IN_F, "IN_F", "Feed (Required; one or more)", input, hostPort(1));
  }

  template <class A>
  void Assignments(A& a) {
    QZ_STRINGSET& C = IN_F.ConnectionSet();
    a(3, PDRIVEN, v(GLOBALPDRIVEN));
    a(4, NC, SizeOfSet(v(C)));
    for (auto& c : each(C)) a(5, IN_F.CONNECTION(c).VFREV.SPEC(), QZ_Fixed);
    for (auto& c : each(C)) a(6, IN_F.CONNECTION(c).TREV.SPEC(), QZ_Fixed);
    for (auto& c : each(C)) a(7, IN_F.CONNECTION(c).HREV.SPEC(), QZ_Fixed);
    for (auto& c : each(C))
      for (auto& i : each(IN_F.CONNECTION(c).ComponentList()))
        a(8, IN_F.CONNECTION(c).ZREV(i).SPEC(), QZ_Fixed);
  }

  template <class W>
  void Equations(W& w) {
    QZ_STRINGSET& C = IN_F.ConnectionSet();
    auto feed = [&](auto& c) -> QZ_TVPORT& { return IN_F.CONNECTION(c); };
    // Sums of products of two connection values run over the connection set
    // intersected with itself.
    QZ_SetValue CC = qz::Intersect(v(C), v(C));
    w.statement([&] { w.eq(1, FIN - SIGMA(c, C, feed(c).F)); });
    w.statement([&] {
      if (SizeOfSet(v(C)) == 1) {
        for (auto& i : each(ComponentList()))
          for (auto& c : each(C)) w.eq(2, ZIN(i) - feed(c).Z(i));
      } else {
        for (auto& i : each(ComponentList()))
          w.cond(2, FIN > EPS,
                 [&] { w.eq(3, FIN * ZIN(i) - SIGMA(c, CC, feed(c).F * feed(c).Z(i))); },
                 [&] { w.eq(4, NC * ZIN(i) - SIGMA(c, C, feed(c).Z(i))); });
      }
    });
    w.statement([&] {
      if (SizeOfSet(v(C)) == 1) {
        for (auto& c : each(C)) w.eq(5, HIN - feed(c).H);
      } else {
        w.cond(4, FIN > EPS, [&] { w.eq(6, FIN * HIN - SIGMA(c, CC, feed(c).F * feed(c).H)); },
               [&] { w.eq(7, NC * HIN - SIGMA(c, C, feed(c).H)); });
      }
    });
    w.statement([&] {
      if (v(PDRIVEN)) {
        for (auto& c : each(C)) w.eq(8, feed(c).P - PIN);
      } else {
        w.eq(9, PIN - MINOF(c, C, feed(c).P));
      }
    });
  }

  // The list constructs of the equations, over current values.
  double Sigma0000000023C66190() {
    return qz::Sigma(IN_F.ConnectionSet(), [&](auto& c) { return v(IN_F.CONNECTION(c).F); });
  }
  double Sigma0000000023C661D0(QZ_StringSetIter& i) {
    QZ_SetValue CC = qz::Intersect(v(IN_F.ConnectionSet()), v(IN_F.ConnectionSet()));
    return qz::Sigma(CC, [&](auto& c) { return v(IN_F.CONNECTION(c).F) * v(IN_F.CONNECTION(c).Z(i)); });
  }
  double Sigma0000000023C66850() {
    QZ_SetValue CC = qz::Intersect(v(IN_F.ConnectionSet()), v(IN_F.ConnectionSet()));
    return qz::Sigma(CC, [&](auto& c) { return v(IN_F.CONNECTION(c).F) * v(IN_F.CONNECTION(c).H); });
  }
  double Sigma0000000023C66950(QZ_StringSetIter& i) {
    return qz::Sigma(IN_F.ConnectionSet(), [&](auto& c) { return v(IN_F.CONNECTION(c).Z(i)); });
  }
  double Sigma0000000023C67490() {
    return qz::Sigma(IN_F.ConnectionSet(), [&](auto& c) { return v(IN_F.CONNECTION(c).H); });
  }
  double Min0000000023CEDA50(int k, double x) {
    return qz::Min(IN_F.ConnectionSet(), k, x, [&](auto& c) { return v(IN_F.CONNECTION(c).P); });
  }

  QZ_GENERATED(QZ_INLETMIXERFWD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_INLETMIXERFWD)
