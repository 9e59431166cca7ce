#include "frame/inletmixerfwd.h"


#include "frame/describe.h"

void QZ_INLETMIXERFWD::Members(MemberWalk& m) {
#include "frame/inletmixerfwd.members"
}

void QZ_INLETMIXERFWD::Assignments(Assigner& a) {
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

void QZ_INLETMIXERFWD::Equations(Walker& w) {
  QZ_STRINGSET& C = IN_F.ConnectionSet();
  auto feed = [&](auto& c) -> QZ_TVPORT& { return IN_F.CONNECTION(c); };
  // Sums of products of two connection values run over the connection set
  // intersected with itself.
  QZ_SetValue CC = qz::Intersect(v(C), v(C));
  w.statement(1, [&] { w.eq(1, FIN - SIGMA(c, C, feed(c).F)); });
  w.statement(2, [&] {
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
  w.statement(3, [&] {
    if (SizeOfSet(v(C)) == 1) {
      for (auto& c : each(C)) w.eq(5, HIN - feed(c).H);
    } else {
      w.cond(4, FIN > EPS, [&] { w.eq(6, FIN * HIN - SIGMA(c, CC, feed(c).F * feed(c).H)); },
             [&] { w.eq(7, NC * HIN - SIGMA(c, C, feed(c).H)); });
    }
  });
  w.statement(4, [&] {
    if (v(PDRIVEN)) {
      for (auto& c : each(C)) w.eq(8, feed(c).P - PIN);
    } else {
      w.eq(9, PIN - MINOF(c, C, feed(c).P));
    }
  });
}

// The list constructs of the equations, over current values.
double QZ_INLETMIXERFWD::Sigma0000000023C66190() {
  return qz::Evaluate([&] { return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).F); });
}

double QZ_INLETMIXERFWD::Sigma0000000023C661D0(QZ_StringSetIter& i) {
  QZ_SetValue CC = qz::Intersect(v(IN_F.ConnectionSet()), v(IN_F.ConnectionSet()));
  return qz::Evaluate(
      [&] { return SIGMA(c, CC, IN_F.CONNECTION(c).F * IN_F.CONNECTION(c).Z(i)); });
}

double QZ_INLETMIXERFWD::Sigma0000000023C66850() {
  QZ_SetValue CC = qz::Intersect(v(IN_F.ConnectionSet()), v(IN_F.ConnectionSet()));
  return qz::Evaluate([&] { return SIGMA(c, CC, IN_F.CONNECTION(c).F * IN_F.CONNECTION(c).H); });
}

double QZ_INLETMIXERFWD::Sigma0000000023C66950(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).Z(i)); });
}

double QZ_INLETMIXERFWD::Sigma0000000023C67490() {
  return qz::Evaluate([&] { return SIGMA(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).H); });
}

double QZ_INLETMIXERFWD::Min0000000023CEDA50(int k, double x) {
  return qz::MinOfList([&] { return MINOF(c, IN_F.ConnectionSet(), IN_F.CONNECTION(c).P); }, k,
                        x);
}

QZ_DEFINE_MODEL(INLETMIXERFWD, "Model INLETMIXERFWD\tV11")
