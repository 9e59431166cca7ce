#include "frame/customreaction.h"
#include "frame/describe.h"

void QZ_CUSTOMREACTION::Members(MemberWalk& m) {
#include "frame/customreaction.members"
}

void QZ_CUSTOMREACTION::Assignments(Assigner& a) {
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

void QZ_CUSTOMREACTION::Equations(Walker& w) {
  // Concentrations on the chosen basis; none when no basis matches.
  w.statement(1, [&] {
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
  w.statement(2, [&] {
    for (auto& j : each(REACTIONS)) w.eq(7, +RATERXN(j));
  });
  w.statement(3, [&] {
    for (auto& i : each(ComponentList()))
      w.eq(8, RATE(i) - SIGMA(j, REACTIONS, RATERXN(j) * COEF(i, j)));
  });
  w.statement(4, [&] { w.eq(9, QTOT - SIGMA(j, REACTIONS, QH(j) * RATERXN(j))); });
}

double QZ_CUSTOMREACTION::Sigma0000000023D02990(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(j, REACTIONS, RATERXN(j) * COEF(i, j)); });
}

double QZ_CUSTOMREACTION::Sigma0000000023D030D0() {
  return qz::Evaluate([&] { return SIGMA(j, REACTIONS, QH(j) * RATERXN(j)); });
}

QZ_DEFINE_MODEL(CUSTOMREACTION, "Model CUSTOMREACTION\tV11")
