#include "column/powerlaw.h"
#include "frame/describe.h"

void QZ_POWERLAW::Members(MemberWalk& m) {
#include "column/powerlaw.members"
}

void QZ_POWERLAW::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(11, REACTIONS, QZ_IntSetValue(1, v(NR)));
  for (auto& r : each(REACTIONS)) a(12, TOTERM(r), "No");
  for (auto& r : each(REACTIONS)) a(13, USERHOR(r), "No");
  a(14, RTOL, 1e-9);
  // The kinetic parameters are the user's: fixed.
  for (auto& r : each(REACTIONS)) a(15, ACT_ENERGY(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(16, PRE_EXP(r).SPEC(), QZ_Fixed);
  for (auto& i : each(C))
    for (auto& r : each(REACTIONS)) a(17, COEF(i, r).SPEC(), QZ_Fixed);
  for (auto& i : each(C))
    for (auto& r : each(REACTIONS)) a(18, COEF(i, r), 0);
  for (auto& r : each(REACTIONS)) a(19, TEMP_EXP(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(20, TEMP_EXP(r), 0);
  for (auto& r : each(REACTIONS)) a(21, TO(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(22, TO(r), 0);
  for (auto& r : each(REACTIONS)) a(23, TO(r).UPPER(), v(T_MAX));
  for (auto& r : each(REACTIONS)) a(24, TO(r).LOWER(), v(T_MIN));
  for (auto& i : each(C))
    for (auto& r : each(REACTIONS)) a(25, EXPONENT(i, r).SPEC(), QZ_Fixed);
  for (auto& i : each(C))
    for (auto& r : each(REACTIONS)) a(26, EXPONENT(i, r), 0);
  a(27, T.UPPER(), v(T_MAX));
  a(28, T.LOWER(), v(T_MIN));
  // The heats of reaction: the user's fixed values, computed from the
  // enthalpies where the list's enthalpy basis allows and the user gives
  // none.
  for (auto& r : each(REACTIONS)) a(29, QHR(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(30, QHR(r), 0);
  a(31, KBASE, IntegerValue(C.Options()("KBASE")));
  for (auto& r : each(REACTIONS))
    for (auto& i : each(C)) a(32, CONCA(i, r), v(CONC(i, r)));
  if (v(KBASE) == 1)
    for (auto& r : each(REACTIONS)) {
      if (Is(v(USERHOR(r)), "No"))
        a(33, QHR(r).SPEC(), QZ_Free);
      else
        a(34, QHR(r).SPEC(), QZ_Fixed);
    }
  for (auto& r : each(REACTIONS)) a(35, QH(r).SPEC(), QZ_Free);
}

void QZ_POWERLAW::Equations(Walker& w) {
  auto& C = ComponentList();
  // The concentrations in each reaction's basis; none for a basis the
  // model does not know, or a molality without water in the list.
  w.statement(1, [&] {
    const char* water = v(WATERID);
    for (auto& r : each(REACTIONS)) {
      const char* basis = v(CBASIS(r));
      if (Is(basis, "Mole fraction") || Is(basis, "Mole gamma")) {
        for (auto& i : each(C)) w.eq(1, CONC(i, r) - Z(i, r));
      } else if (Is(basis, "Mass fraction")) {
        for (auto& i : each(C)) w.eq(2, CONC(i, r) - (Z(i, r) * MWS(i)) / MW(r));
      } else if (Is(basis, "Molarity")) {
        for (auto& i : each(C)) w.eq(3, CONC(i, r) - Z(i, r) * RHO(r));
      } else if ((Is(basis, "Molality") || Is(basis, "Molal gamma")) && InSet(water, v(C))) {
        for (auto& i : each(C))
          w.eq(4, CONC(i, r) - (Z(i, r) * KMOLE_TO_MOLE) / (Z(water, r) * MWS(water)));
      } else if (Is(basis, "Partial pressure")) {
        for (auto& i : each(C)) w.eq(5, CONC(i, r) - (Z(i, r) * P) * BAR_TO_N_M2);
      } else if (Is(basis, "Mass concentration")) {
        for (auto& i : each(C)) w.eq(6, CONC(i, r) - (Z(i, r) * RHO(r)) * MWS(i));
      }
    }
  });
  // The liquid activity coefficients of the gamma bases.
  w.statement(2, [&] {
    for (auto& r : each(REACTIONS))
      if (Gamma(r))
        w.call(procedure<QZProc_PACT_COEFF_LIQ>(7, 600293408).list(C), T, P,
               VECTOR(i, C, Z(i, r)), VECTOR(i, C, GAMMA(i, r)));
  });
  // The concentrations that enter the rate, offset by RTOL where the
  // exponent is not positive, and the rate of each reaction.
  w.statement(3, [&] {
    for (auto& r : each(REACTIONS)) {
      for (auto& i : each(C)) {
        if (Gamma(r))
          w.cond(9, EXPONENT(i, r) > RTOL,
                 [&] { w.eq(8, CONCA(i, r) - CONC(i, r) * GAMMA(i, r)); },
                 [&] { w.eq(9, CONCA(i, r) - (CONC(i, r) * GAMMA(i, r) + RTOL)); });
        else
          w.cond(10, EXPONENT(i, r) > RTOL, [&] { w.eq(10, CONCA(i, r) - CONC(i, r)); },
                 [&] { w.eq(11, CONCA(i, r) - (CONC(i, r) + RTOL)); });
      }
      auto concentrations =
          PRODUCT(i, C, pow(max(CONCA(i, r), 1e-35), EXPONENT(i, r)));
      if (Is(v(TOTERM(r)), "Yes"))
        w.eq(12, RATEP(r) - (HR_TO_S * V(r)) *
                                ((PRE_EXP(r) * pow((T + C_TO_K) / (TO(r) + C_TO_K), TEMP_EXP(r))) *
                                 (exp(-(((1000000.0 * ACT_ENERGY(r)) / R) *
                                        (1 / (T + C_TO_K) - 1 / (TO(r) + C_TO_K)))) *
                                  concentrations)));
      else
        w.eq(13, RATEP(r) - (HR_TO_S * V(r)) *
                                ((PRE_EXP(r) * pow(T + C_TO_K, TEMP_EXP(r))) *
                                 (exp(-((1000000.0 * ACT_ENERGY(r)) / (R * (T + C_TO_K)))) *
                                  concentrations)));
    }
  });
  // The net rate of every component.
  w.statement(4, [&] {
    for (auto& i : each(C)) w.eq(14, RATE(i) - SIGMA(r, REACTIONS, RATEP(r) * COEF(i, r)));
  });
  // The heats of reaction.
  w.statement(5, [&] {
    if (v(KBASE) == 1) {
      w.call(procedure<QZProc_PENTH_MOLAR>(15, 600300128).list(C), T_STD, P_STD, 0, HL);
      w.call(procedure<QZProc_PENTH_MOLAR>(16, 600295872).list(C), T_STD, P_STD, 1, HV);
      for (auto& r : each(REACTIONS)) {
        if (Is(v(RPHASE(r)), "V"))
          w.eq(17, QPROP(r) - SIGMA(i, C, HV(i) * COEF(i, r)));
        else
          w.eq(18, QPROP(r) - SIGMA(i, C, HL(i) * COEF(i, r)));
        if (Is(v(USERHOR(r)), "No")) w.eq(19, +QH(r));
      }
      for (auto& r : each(REACTIONS)) w.eq(20, QHR(r) - (QPROP(r) + QH(r)));
    } else {
      for (auto& r : each(REACTIONS)) w.eq(21, QHR(r) - QH(r));
    }
  });
  // The duty.
  w.statement(6, [&] { w.eq(22, QTOT - SIGMA(r, REACTIONS, QH(r) * RATEP(r))); });
}

QZ_DEFINE_MODEL(POWERLAW, "Model POWERLAW\tV11")
QZ_ARRAY_DEFINE(I, QZ_POWERLAW)

// The helpers evaluate the lists their equations write.
double QZ_POWERLAW::Concentrations(int n, QZ_IntegerSetIter& r) {
  // The first n members of the rate's product.
  struct Partial {
    int left;
    double product;
  } partial{n, 1.0};
  qz::ex::Arena arena;
  qz::ex::Arena::Scope scope(arena);
  qz::ex::ForEachMember(
      PRODUCT(i, ComponentList(), pow(max(CONCA(i, r), 1e-35), EXPONENT(i, r))),
      [](void* context, double value) {
        Partial& p = *static_cast<Partial*>(context);
        if (p.left-- > 0) p.product *= value;
      },
      &partial);
  return partial.product;
}

double QZ_POWERLAW::Sigma00000000223CA4E0(QZ_StringSetIter& i) {
  return qz::Evaluate([&] { return SIGMA(r, REACTIONS, RATEP(r) * COEF(i, r)); });
}

double QZ_POWERLAW::Sigma00000000223CA830(QZ_IntegerSetIter& r) {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), HV(i) * COEF(i, r)); });
}

double QZ_POWERLAW::Sigma00000000223CAB80(QZ_IntegerSetIter& r) {
  return qz::Evaluate([&] { return SIGMA(i, ComponentList(), HL(i) * COEF(i, r)); });
}

double QZ_POWERLAW::Sigma00000000223CAED0() {
  return qz::Evaluate([&] { return SIGMA(r, REACTIONS, QH(r) * RATEP(r)); });
}
