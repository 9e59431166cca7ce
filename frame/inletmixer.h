// INLETMIXER: the front end of a unit with any number of feeds. It adds up the
// feeds connected to its input multiport into one total flow, a flow-weighted
// mean composition and enthalpy, and an inlet pressure: the lowest feed
// pressure or, in a pressure-driven simulation, one common to all feeds. It
// also fixes the reverse-flow values that a connection supplies.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_INLETMIXER : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> EPS;
  QZ_Global<QZ_LOGICALPARAMETER> GLOBALPDRIVEN;
  QZ_Global<QZ_LOGICALPARAMETER> GLOBALRFLOW;
  QZ_INTEGERPARAMETER NC{true};
  QZ_LOGICALPARAMETER PDRIVEN{true};
  QZ_FLOW_MOL FIN{true};
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> ZIN;
  QZ_ENTH_MOL HIN{true};
  QZ_PRESSURE PIN{true};
  QZ_REALVARIABLE DUMMYVAR{true};
  QZ_QZ_MITVPORT IN_F;

  template <class M>
  void Members(M& m) {
    m(EPS, global<"EPS">);
    m(GLOBALPDRIVEN, global<"GLOBALPDRIVEN">);
    m(GLOBALRFLOW, global<"GLOBALRFLOW">);
    m(NC, "NC");
    m(PDRIVEN, "PDRIVEN", "Model is pressure driven");
    m(FIN, "FIN", "Total molar flow rate of inlet streams");
    m(ZIN, "ZIN", "Mean composition of inlet streams", over(ComponentList()));
    m(HIN, "HIN", "Mean molar enthalpy of inlet streams");
    m(PIN, "PIN", "Inlet pressure");
    m(DUMMYVAR, "DUMMYVAR", "Dummy variable to force all inlet variables to be active");
    m(IN_F, "IN_F", "Feed (Required; one or more)", input, hostPort(1));
  }

  template <class A>
  void Assignments(A& a) {
    a(4, PDRIVEN, v(GLOBALPDRIVEN));
    a(5, NC, SizeOfSet(v(IN_F.ConnectionSet())));
    if (v(GLOBALRFLOW) && v(PDRIVEN)) return;
    for (auto& c : each(IN_F.ConnectionSet())) {
      QZ_TVPORT& feed = IN_F.CONNECTION(c);
      if (v(feed.TREV.ISMATCHED())) a(6, feed.TREV.SPEC(), QZ_Fixed);
      if (v(feed.HREV.ISMATCHED())) a(7, feed.HREV.SPEC(), QZ_Fixed);
      if (v(feed.VFREV.ISMATCHED())) a(8, feed.VFREV.SPEC(), QZ_Fixed);
      for (auto& i : each(ComponentList()))
        if (v(feed.ZREV(i).ISMATCHED())) a(9, feed.ZREV(i).SPEC(), QZ_Fixed);
    }
  }

  template <class W>
  void Equations(W& w) {
    QZ_STRINGSET& C = IN_F.ConnectionSet();
    auto feed = [&](auto& c) -> QZ_TVPORT& { return IN_F.CONNECTION(c); };
    w.statement([&] {
      if (v(GLOBALRFLOW) && v(PDRIVEN)) return;
      w.eq(1, FIN - SIGMA(c, C, feed(c).F));
      if (SizeOfSet(v(C)) == 1) {
        for (auto& i : each(ComponentList()))
          for (auto& c : each(C)) w.eq(2, ZIN(i) - feed(c).Z(i));
      } else {
        for (auto& i : each(ComponentList()))
          w.cond(3, FIN > EPS,
                 [&] { w.eq(3, FIN * ZIN(i) - SIGMA(c, C, feed(c).F * feed(c).Z(i))); },
                 [&] { w.eq(4, NC * ZIN(i) - SIGMA(c, C, feed(c).Z(i))); });
      }
      if (SizeOfSet(v(C)) == 1) {
        for (auto& c : each(C)) w.eq(5, HIN - feed(c).H);
      } else {
        w.cond(5, FIN > EPS, [&] { w.eq(6, FIN * HIN - SIGMA(c, C, feed(c).F * feed(c).H)); },
               [&] { w.eq(7, NC * HIN - SIGMA(c, C, feed(c).H)); });
      }
    });
    w.statement([&] {
      if (v(PDRIVEN)) {
        for (auto& c : each(C)) w.eq(v(GLOBALRFLOW) ? 8 : 9, feed(c).P - PIN);
      } else {
        w.eq(10, PIN - MINOF(c, C, feed(c).P));
      }
    });
    w.statement([&] { w.eq(11, DUMMYVAR - SIGMA(c, C, feed(c).V + feed(c).T)); });
  }

  // The list constructs of the equations, over current values.
  double Min0000000023C65750(int k, double x) {
    return qz::Min(IN_F.ConnectionSet(), k, x, [&](auto& c) { return v(IN_F.CONNECTION(c).P); });
  }
  double Sigma0000000023C63F50() {
    return qz::Sigma(IN_F.ConnectionSet(), [&](auto& c) { return v(IN_F.CONNECTION(c).F); });
  }
  double Sigma0000000023C64490(QZ_StringSetIter& i) {
    return qz::Sigma(IN_F.ConnectionSet(),
                     [&](auto& c) { return v(IN_F.CONNECTION(c).F) * v(IN_F.CONNECTION(c).Z(i)); });
  }
  double Sigma0000000023C64A90() {
    return qz::Sigma(IN_F.ConnectionSet(),
                     [&](auto& c) { return v(IN_F.CONNECTION(c).F) * v(IN_F.CONNECTION(c).H); });
  }
  double Sigma0000000023C64F90(QZ_StringSetIter& i) {
    return qz::Sigma(IN_F.ConnectionSet(), [&](auto& c) { return v(IN_F.CONNECTION(c).Z(i)); });
  }
  double Sigma0000000023C66250() {
    return qz::Sigma(IN_F.ConnectionSet(), [&](auto& c) { return v(IN_F.CONNECTION(c).H); });
  }
  double Sigma0000000023C66650() {
    return qz::Sigma(IN_F.ConnectionSet(),
                     [&](auto& c) { return v(IN_F.CONNECTION(c).V) + v(IN_F.CONNECTION(c).T); });
  }

  QZ_GENERATED(QZ_INLETMIXER, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_INLETMIXER)
