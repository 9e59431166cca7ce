#include "frame/inletmixer.h"


#include "frame/describe.h"

void QZ_INLETMIXER::Members(MemberWalk& m) {
#include "frame/inletmixer.members"
}

void QZ_INLETMIXER::Assignments(Assigner& a) {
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

void QZ_INLETMIXER::Equations(Walker& w) {
  QZ_STRINGSET& C = IN_F.ConnectionSet();
  auto feed = [&](auto& c) -> QZ_TVPORT& { return IN_F.CONNECTION(c); };
  w.statement(1, [&] {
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
  w.statement(2, [&] {
    if (v(PDRIVEN)) {
      for (auto& c : each(C)) w.eq(v(GLOBALRFLOW) ? 8 : 9, feed(c).P - PIN);
    } else {
      w.eq(10, PIN - MINOF(c, C, feed(c).P));
    }
  });
  w.statement(3, [&] { w.eq(11, DUMMYVAR - SIGMA(c, C, feed(c).V + feed(c).T)); });
}

// The list constructs of the equations, over current values.
double QZ_INLETMIXER::Min0000000023C65750(int k, double x) {
  return qz::MinOfList([&] { return MINOF(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).P); }, k,
                        x);
}

double QZ_INLETMIXER::Sigma0000000023C63F50() {
  return qz::Evaluate([&] { return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).F); });
}

double QZ_INLETMIXER::Sigma0000000023C64490(QZ_StringSetIter& i) {
  return qz::Evaluate([&] {
    return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).F * IN_F.CONNECTION(c).Z(i));
  });
}

double QZ_INLETMIXER::Sigma0000000023C64A90() {
  return qz::Evaluate([&] {
    return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).F * IN_F.CONNECTION(c).H);
  });
}

double QZ_INLETMIXER::Sigma0000000023C64F90(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).Z(i)); });
}

double QZ_INLETMIXER::Sigma0000000023C66250() {
  return qz::Evaluate([&] { return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).H); });
}

double QZ_INLETMIXER::Sigma0000000023C66650() {
  return qz::Evaluate([&] {
    return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).V + IN_F.CONNECTION(c).T);
  });
}

QZ_DEFINE_MODEL(INLETMIXER, "Model INLETMIXER\tV11")
