#include "reactor/lhhw.h"

#include "frame/describe.h"

void QZ_LHHW::Members(MemberWalk& m) {
#include "reactor/lhhw.members"
}

void QZ_LHHW::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(14, REACTIONS, QZ_IntSetValue(1, v(NR)));
  for (auto& r : each(REACTIONS)) a(15, NTERMS(r), v(NTERM));
  a(16, NOTERMS, QZ_IntSetValue(1, v(NTERM)));
  for (auto& r : each(REACTIONS)) a(17, TOTERM(r), "No");
  for (auto& r : each(REACTIONS)) a(18, USERHOR(r), "No");
  a(19, RTOL, 1e-9);
  // The kinetic parameters are the user's, fixed.
  for (auto& r : each(REACTIONS)) a(20, ACT_ENERGY(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(21, PRE_EXP(r).SPEC(), QZ_Fixed);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(22, COEF(c, r).SPEC(), QZ_Fixed);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(23, COEF(c, r), 0);
  for (auto& r : each(REACTIONS)) a(24, TEMP_EXP(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(25, TEMP_EXP(r), 0);
  for (auto& r : each(REACTIONS)) a(26, TO(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(27, TO(r), 0);
  for (auto& r : each(REACTIONS)) a(28, TO(r).UPPER(), v(T_MAX));
  for (auto& r : each(REACTIONS)) a(29, TO(r).LOWER(), v(T_MIN));
  const QZ_IntSetValue coefficients("1\":4\"");
  for (auto& r : each(REACTIONS))
    for (auto& j : each(NOTERMS))
      for (auto& k : each(coefficients)) a(30, KAD(r, j, k).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS))
    for (auto& j : each(NOTERMS))
      for (auto& k : each(coefficients)) a(31, KAD(r, j, k), 0);
  for (auto& r : each(REACTIONS))
    for (auto& k : each(coefficients)) a(32, KDR1(r, k).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS))
    for (auto& k : each(coefficients)) a(33, KDR1(r, k), 0);
  for (auto& r : each(REACTIONS))
    for (auto& k : each(coefficients)) a(34, KDR2(r, k).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS))
    for (auto& k : each(coefficients)) a(35, KDR2(r, k), 0);
  for (auto& r : each(REACTIONS)) a(36, KDR1_SCALE(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(37, KDR1_SCALE(r), 1.0);
  for (auto& r : each(REACTIONS)) a(38, KDR2_SCALE(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(39, KDR2_SCALE(r), 1.0);
  for (auto& r : each(REACTIONS)) a(40, ADS_POW(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(41, ADS_POW(r), 0);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS))
      for (auto& j : each(NOTERMS)) a(42, AD_EXP(c, r, j).SPEC(), QZ_Fixed);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS))
      for (auto& j : each(NOTERMS)) a(43, AD_EXP(c, r, j), 0);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(44, DR_EXP1(c, r).SPEC(), QZ_Fixed);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(45, DR_EXP1(c, r), 0);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(46, DR_EXP2(c, r).SPEC(), QZ_Fixed);
  for (auto& c : each(C))
    for (auto& r : each(REACTIONS)) a(47, DR_EXP2(c, r), 0);
  for (auto& r : each(REACTIONS))
    for (auto& j : each(NOTERMS)) a(48, KADTERM1(r, j), 0);
  for (auto& r : each(REACTIONS)) a(49, ADEXPRESS(r), 0);
  a(50, T.UPPER(), v(T_MAX));
  a(51, T.LOWER(), v(T_MIN));
  for (auto& r : each(REACTIONS)) a(52, QHR(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(53, QHR(r), 0);
  a(54, KBASE, IntegerValue(C.Options()("KBASE")));
  // The scaling factors: 1 unless the reaction is on the partial-pressure
  // basis, where they are the driving force's and the adsorption
  // expression's values at one bar for every concentration.
  for (auto& r : each(REACTIONS)) a(55, DRVSCALE(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(56, DRVSCALE(r), 1.0);
  for (auto& r : each(REACTIONS)) a(57, ADSSCALE(r).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS)) a(58, ADSSCALE(r), 1.0);
  for (auto& r : each(REACTIONS))
    for (auto& j : each(NOTERMS)) a(59, KADTERMSCALE(r, j).SPEC(), QZ_Fixed);
  for (auto& r : each(REACTIONS))
    for (auto& j : each(NOTERMS)) a(60, KADTERMSCALE(r, j), 1.0);
  for (auto& r : each(REACTIONS))
    if (Is(v(CBASIS(r)), "Partial pressure"))
      a(61, DRVSCALE(r), std::pow(v(BAR_TO_N_M2), Sigma00000000239BCF70(r)));
  for (auto& r : each(REACTIONS)) {
    if (!Is(v(CBASIS(r)), "Partial pressure")) continue;
    const double tk = v(T) + v(C_TO_K);
    for (auto& j : each(QZ_IntSetValue(1, v(NTERMS(r)))))
      a(62, KADTERMSCALE(r, j),
        std::exp((v(KAD(r, j, 1)) + v(KAD(r, j, 2)) / tk) +
                 (v(KAD(r, j, 3)) * std::log(tk) + v(KAD(r, j, 4)) * tk)));
    a(63, ADSSCALE(r), Max2(1.0, std::pow(Sigma00000000239BD4B0(r), v(ADS_POW(r)))));
  }
  // The heats of reaction follow from the pure-component enthalpies where
  // the enthalpy basis allows and the user gives none.
  if (v(KBASE) == 1)
    for (auto& r : each(REACTIONS)) {
      if (Is(v(USERHOR(r)), "No"))
        a(64, QHR(r).SPEC(), QZ_Free);
      else
        a(65, QHR(r).SPEC(), QZ_Fixed);
    }
  for (auto& r : each(REACTIONS)) a(66, QH(r).SPEC(), QZ_Free);
}

void QZ_LHHW::Equations(Walker& w) {
  auto& C = ComponentList();
  auto tk = [&] { return T + C_TO_K; };
  // The terms of reaction i's adsorption expression.
  auto terms = [&](auto& i) { return QZ_IntSetValue(1, v(NTERMS(i))); };
  // Each component's concentration on the reaction's basis.
  w.statement(1, [&] {
    for (auto& i : each(REACTIONS)) {
      const char* basis = v(CBASIS(i));
      if (Is(basis, "Mole fraction")) {
        for (auto& c : each(C)) w.eq(1, CONC(c, i) - Z(c, i));
      } else if (Is(basis, "Mass fraction")) {
        for (auto& c : each(C)) w.eq(2, CONC(c, i) - Z(c, i) * MWS(c) / MW(i));
      } else if (Is(basis, "Molarity")) {
        for (auto& c : each(C)) w.eq(3, CONC(c, i) - Z(c, i) * RHO(i));
      } else if (Is(basis, "Molality") && InSet(v(WATERID), v(C))) {
        const char* water = v(WATERID);
        for (auto& c : each(C))
          w.eq(4, CONC(c, i) - Z(c, i) * KMOLE_TO_MOLE / (Z(water, i) * MWS(water)));
      } else if (Is(basis, "Partial pressure")) {
        for (auto& c : each(C)) w.eq(5, CONC(c, i) - Z(c, i) * P * BAR_TO_N_M2);
      } else if (Is(basis, "Mass concentration")) {
        for (auto& c : each(C)) w.eq(6, CONC(c, i) - Z(c, i) * RHO(i) * MWS(c));
      }
    }
  });
  // Per reaction: the adsorption constants and expression, the driving
  // force and the rate.
  w.statement(2, [&] {
    for (auto& i : each(REACTIONS)) {
      for (auto& j : each(terms(i))) {
        w.eq(7, KADTERM1(i, j) - (KAD(i, j, 1) + KAD(i, j, 2) / tk() +
                                  (KAD(i, j, 3) * ln(tk()) + KAD(i, j, 4) * tk())));
        w.eq(8, KADTERM(i, j) - exp(KADTERM1(i, j)));
      }
      if (v(NTERMS(i)) == 0)
        w.eq(9, -1.0 + ADEXPRESS(i));
      else
        w.eq(10, ADEXPRESS(i) -
                     1.0 / ADSSCALE(i) *
                         max(1.0, pow(SIGMA(j, terms(i),
                                            KADTERM(i, j) *
                                                PRODUCT(c, C, pow(CONC(c, i) + RTOL, AD_EXP(c, i, j)))),
                                      ADS_POW(i))));
      w.eq(11, KDRFOR1(i) - exp(KDR1(i, 1) + KDR1(i, 2) / tk() +
                                (KDR1(i, 3) * ln(tk()) + KDR1(i, 4) * tk())));
      w.eq(12, KDRFOR2(i) - exp(KDR2(i, 1) + KDR2(i, 2) / tk() +
                                (KDR2(i, 3) * ln(tk()) + KDR2(i, 4) * tk())));
      w.eq(13, DRFORC(i) +
                   (1.0 / DRVSCALE(i) *
                        (KDRFOR2(i) * PRODUCT(c, C, pow(CONC(c, i) + RTOL, DR_EXP2(c, i)))) -
                    1.0 / DRVSCALE(i) *
                        (KDRFOR1(i) * PRODUCT(c, C, pow(CONC(c, i) + RTOL, DR_EXP1(c, i))))));
      if (Is(v(TOTERM(i)), "Yes"))
        w.eq(14, RATEL(i) * ADEXPRESS(i) -
                     DRVSCALE(i) / ADSSCALE(i) * HR_TO_S *
                         (V(i) * DRFORC(i) *
                          (PRE_EXP(i) *
                               exp(-(1000000.0 * ACT_ENERGY(i) / R *
                                     (1 / tk() - 1 / (TO(i) + C_TO_K)))) *
                           pow(tk() / (TO(i) + C_TO_K), TEMP_EXP(i)))));
      else
        w.eq(15, RATEL(i) * ADEXPRESS(i) -
                     DRVSCALE(i) / ADSSCALE(i) * HR_TO_S *
                         (V(i) * DRFORC(i) *
                          (PRE_EXP(i) * exp(-(1000000.0 * ACT_ENERGY(i) / (R * tk()))) *
                           pow(tk(), TEMP_EXP(i)))));
    }
  });
  w.statement(3, [&] {
    for (auto& c : each(C)) w.eq(16, RATE(c) - SIGMA(i, REACTIONS, COEF(c, i) * RATEL(i)));
  });
  // The heats of reaction: from the pure-component enthalpies at standard
  // conditions where the enthalpy basis allows, else the user's.
  w.statement(4, [&] {
    if (v(KBASE) == 1) {
      w.call(procedure<QZProc_PENTH_MOLAR>(17, 600321632).list(C), T_STD, P_STD, 0, HL);
      w.call(procedure<QZProc_PENTH_MOLAR>(18, 600319392).list(C), T_STD, P_STD, 1, HV);
      for (auto& i : each(REACTIONS)) {
        if (Is(v(RPHASE(i)), "V"))
          w.eq(19, QPROP(i) - SIGMA(c, C, HV(c) * COEF(c, i)));
        else
          w.eq(20, QPROP(i) - SIGMA(c, C, HL(c) * COEF(c, i)));
        if (Is(v(USERHOR(i)), "No")) w.eq(21, +QH(i));
      }
      for (auto& i : each(REACTIONS)) w.eq(22, QHR(i) - (QPROP(i) + QH(i)));
    } else {
      for (auto& i : each(REACTIONS)) w.eq(23, QHR(i) - QH(i));
    }
  });
  w.statement(5, [&] { w.eq(24, QTOT - SIGMA(i, REACTIONS, QH(i) * RATEL(i))); });
}

QZ_DEFINE_MODEL(LHHW, "Model LHHW\tV11")

// The products and sums over current values, as the kinetics write them.
double QZ_LHHW::Prod00000000239BD470(QZ_IntegerSetIter& r, QZ_IntegerSetIter& j, int n) {
  return qz::Prod(ComponentList(), n,
                  [&](auto& c) { return std::pow(v(BAR_TO_N_M2), v(AD_EXP(c, r, j))); });
}

double QZ_LHHW::Prod0000000023CF3ED0(QZ_IntegerSetIter& r, QZ_IntegerSetIter& j, int n) {
  return qz::Prod(ComponentList(), n, [&](auto& c) {
    return std::pow(v(CONC(c, r)) + v(RTOL), v(AD_EXP(c, r, j)));
  });
}

double QZ_LHHW::Prod0000000023CF5410(QZ_IntegerSetIter& r, int n) {
  return qz::Prod(ComponentList(), n,
                  [&](auto& c) { return std::pow(v(CONC(c, r)) + v(RTOL), v(DR_EXP2(c, r))); });
}

double QZ_LHHW::Prod0000000023CF5910(QZ_IntegerSetIter& r, int n) {
  return qz::Prod(ComponentList(), n,
                  [&](auto& c) { return std::pow(v(CONC(c, r)) + v(RTOL), v(DR_EXP1(c, r))); });
}

double QZ_LHHW::Sigma00000000239BCF70(QZ_IntegerSetIter& r) {
  return qz::Sigma(ComponentList(), [&](auto& c) { return v(DR_EXP1(c, r)); });
}

double QZ_LHHW::Sigma00000000239BD4B0(QZ_IntegerSetIter& r) {
  return qz::Sigma(QZ_IntSetValue(1, v(NTERMS(r))), [&](auto& j) {
    return v(KADTERMSCALE(r, j)) * Prod00000000239BD470(r, j, -1);
  });
}

double QZ_LHHW::Sigma0000000023CF4110(QZ_IntegerSetIter& r) {
  return qz::Sigma(QZ_IntSetValue(1, v(NTERMS(r))), [&](auto& j) {
    return v(KADTERM(r, j)) * Prod0000000023CF3ED0(r, j, -1);
  });
}

double QZ_LHHW::Sigma0000000023CF6FD0(QZ_StringSetIter& c) {
  return qz::Sigma(REACTIONS, [&](auto& r) { return v(COEF(c, r)) * v(RATEL(r)); });
}

double QZ_LHHW::Sigma0000000023CF76D0(QZ_IntegerSetIter& r) {
  return qz::Sigma(ComponentList(), [&](auto& c) { return v(HV(c)) * v(COEF(c, r)); });
}

double QZ_LHHW::Sigma0000000023CF8450(QZ_IntegerSetIter& r) {
  return qz::Sigma(ComponentList(), [&](auto& c) { return v(HL(c)) * v(COEF(c, r)); });
}

double QZ_LHHW::Sigma0000000023CF8610() {
  return qz::Sigma(REACTIONS, [&](auto& r) { return v(QH(r)) * v(RATEL(r)); });
}
