// POWERLAW: power-law reaction kinetics over numbered reactions. Each
// reaction r runs in one phase, whose temperature, pressure, composition,
// density, molecular weight and reacting volume the holder gives; its rate
// is an Arrhenius constant, absolute or relative to a reference temperature
// TO(r) (TOTERM), times the volume and the product over the components of a
// concentration to a per-component exponent. The concentration basis is
// chosen per reaction (CBASIS); the gamma bases correct it by the liquid
// activity coefficients of the host's procedure. The model also forms the
// net rate of every component, the heats of reaction (from the components'
// enthalpies at standard conditions when the component list's option KBASE
// is 1, else the user's) and the duty they give.
//
// Temperatures in C, pressures in bar, rates per hour; ACT_ENERGY in GJ/kmol
// as R is in kJ/kmol/K.
#pragma once

#include "frame/model.h"
#include "procedures/kinprocs.h"

struct QZ_EXPORT QZ_POWERLAW : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> BAR_TO_N_M2;
  QZ_Global<QZ_REALPARAMETER> C_TO_K;
  QZ_Global<QZ_REALPARAMETER> HR_TO_S;
  QZ_Global<QZ_REALPARAMETER> KMOLE_TO_MOLE;
  QZ_Global<QZ_REALPARAMETER> P_STD;
  QZ_Global<QZ_REALPARAMETER> R;
  QZ_Global<QZ_REALPARAMETER> T_MAX;
  QZ_Global<QZ_REALPARAMETER> T_MIN;
  QZ_Global<QZ_REALPARAMETER> T_STD;
  QZ_Global<QZ_STRINGPARAMETER> WATERID;
  QZ_INTEGERPARAMETER NR{true};
  QZ_INTEGERSET REACTIONS{true};
  QZ_ARRAY_I<QZ_CBASEVAL, QZ_CBASEVAL> CBASIS;
  QZ_ARRAY_I<QZ_RPHASEVAL, QZ_RPHASEVAL> RPHASE;
  QZ_ARRAY_I<QZ_YESNO, QZ_YESNO> TOTERM;
  QZ_ARRAY_I<QZ_YESNO, QZ_YESNO> USERHOR;
  QZ_REALPARAMETER RTOL{true};
  QZ_ARRAY_I<QZ_ENERGY_ACT, QZ_ENERGY_ACT> ACT_ENERGY;
  QZ_ARRAY_I<QZ_NOTYPE, QZ_NOTYPE> PRE_EXP;
  QZ_ARRAY_SI<QZ_NOTYPE, QZ_NOTYPE> COEF;
  QZ_ARRAY_I<QZ_CONSTANT, QZ_CONSTANT> TEMP_EXP;
  QZ_ARRAY_I<QZ_TEMPERATURE, QZ_TEMPERATURE> TO;
  QZ_ARRAY_SI<QZ_NOTYPE, QZ_NOTYPE> EXPONENT;
  QZ_ARRAY_S<QZ_FLOW_MOL_, QZ_FLOW_MOL_> RATE;
  QZ_ARRAY_SI<QZ_MOLEFRACTION, QZ_MOLEFRACTION> Z;
  QZ_PRESSURE P{true};
  QZ_TEMPERATURE T{true};
  QZ_ARRAY_SI<QZ_POS_LARGE, QZ_POS_LARGE> CONC;
  QZ_ARRAY_SI<QZ_POS_LARGE, QZ_POS_LARGE> CONCA;
  QZ_ARRAY_SI<QZ_ACT_COEFF_LIQ, QZ_ACT_COEFF_LIQ> GAMMA;
  QZ_ARRAY_I<QZ_DENS_MOL, QZ_DENS_MOL> RHO;
  QZ_ARRAY_I<QZ_FLOW_MOL_, QZ_FLOW_MOL_> RATEP;
  QZ_ARRAY_I<QZ_NOTYPE, QZ_NOTYPE> V;
  QZ_ARRAY_S<QZ_MOLWEIGHT, QZ_MOLWEIGHT> MWS;
  QZ_ARRAY_I<QZ_MOLWEIGHT, QZ_MOLWEIGHT> MW;
  QZ_ARRAY_I<QZ_ENTH_MOL, QZ_ENTH_MOL> QH;
  QZ_ARRAY_I<QZ_ENTH_MOL, QZ_ENTH_MOL> QHR;
  QZ_ARRAY_I<QZ_ENTH_MOL, QZ_ENTH_MOL> QPROP;
  QZ_ENTHFLOW QTOT{true};
  QZ_INTEGERPARAMETER KBASE{true};
  QZ_ARRAY_S<QZ_ENTH_MOL, QZ_ENTH_MOL> HL;
  QZ_ARRAY_S<QZ_ENTH_MOL, QZ_ENTH_MOL> HV;

  template <class M>
  void Members(M& m) {
    auto& C = ComponentList();
    m(BAR_TO_N_M2, global<"BAR_TO_N_M2">);
    m(C_TO_K, global<"C_TO_K">);
    m(HR_TO_S, global<"HR_TO_S">);
    m(KMOLE_TO_MOLE, global<"KMOLE_TO_MOLE">);
    m(P_STD, global<"P_STD">);
    m(R, global<"R">);
    m(T_MAX, global<"T_MAX">);
    m(T_MIN, global<"T_MIN">);
    m(T_STD, global<"T_STD">);
    m(WATERID, global<"WATERID">);
    m(NR, "NR", "Number of reactions");
    m(REACTIONS, "REACTIONS");
    m(CBASIS, "CBASIS", "Reaction concentration basis", over(REACTIONS));
    m(RPHASE, "RPHASE", "Reaction phase", over(REACTIONS));
    m(TOTERM, "TOTERM", "Reference temperature switch", over(REACTIONS));
    m(USERHOR, "USERHOR", "Heat of reaction defined by user", over(REACTIONS));
    m(RTOL, "RTOL");
    m(ACT_ENERGY, "ACT_ENERGY", "Activation energy", over(REACTIONS));
    m(PRE_EXP, "PRE_EXP", "Pre-exponential factor", over(REACTIONS));
    m(COEF, "COEF", "Stoichiometric coefficient", over(C, REACTIONS));
    m(TEMP_EXP, "TEMP_EXP", "Temperature exponent", over(REACTIONS));
    m(TO, "TO", "Reference temperature", over(REACTIONS));
    m(EXPONENT, "EXPONENT", "Exponent", over(C, REACTIONS));
    m(RATE, "RATE", "Reaction rate", over(C));
    m(Z, "Z", nullptr, over(C, REACTIONS));
    m(P, "P");
    m(T, "T");
    m(CONC, "CONC", nullptr, over(C, REACTIONS));
    m(CONCA, "CONCA", nullptr, over(C, REACTIONS));
    m(GAMMA, "GAMMA", nullptr, over(C, REACTIONS));
    m(RHO, "RHO", nullptr, over(REACTIONS));
    m(RATEP, "RATEP", nullptr, over(REACTIONS));
    m(V, "V", nullptr, over(REACTIONS));
    m(MWS, "MWS", nullptr, over(C));
    m(MW, "MW", nullptr, over(REACTIONS));
    m(QH, "QH", nullptr, over(REACTIONS));
    m(QHR, "QHR", "Heat of reaction", over(REACTIONS));
    m(QPROP, "QPROP", nullptr, over(REACTIONS));
    m(QTOT, "QTOT", "Duty from heats of reaction");
    m(KBASE, "KBASE");
    m(HL, "HL", nullptr, over(C));
    m(HV, "HV", nullptr, over(C));
  }

  template <class A>
  void Assignments(A& a) {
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

  bool Gamma(QZ_IntegerSetIter& r) {
    return Is(v(CBASIS(r)), "Mole gamma") || Is(v(CBASIS(r)), "Molal gamma");
  }

  template <class W>
  void Equations(W& w) {
    auto& C = ComponentList();
    // The concentrations in each reaction's basis; none for a basis the
    // model does not know, or a molality without water in the list.
    w.statement([&] {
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
    w.statement([&] {
      for (auto& r : each(REACTIONS))
        if (Gamma(r))
          w.call(procedure<QZProc_PACT_COEFF_LIQ>(7, 600293408).list(C), T, P,
                 VECTOR(i, C, Z(i, r)), VECTOR(i, C, GAMMA(i, r)));
    });
    // The concentrations that enter the rate, offset by RTOL where the
    // exponent is not positive, and the rate of each reaction.
    w.statement([&] {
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
    w.statement([&] {
      for (auto& i : each(C)) w.eq(14, RATE(i) - SIGMA(r, REACTIONS, RATEP(r) * COEF(i, r)));
    });
    // The heats of reaction.
    w.statement([&] {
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
    w.statement([&] { w.eq(22, QTOT - SIGMA(r, REACTIONS, QH(r) * RATEP(r))); });
  }

  // Numeric helpers of the list constructs, from current values: the
  // product of the concentrations of reaction r over the first n components,
  // the component rates, the enthalpy sums and the duty.
  double Prod00000000223C9E40(int n, QZ_IntegerSetIter& r) { return Concentrations(n, r); }
  double Prod00000000223CA190(int n, QZ_IntegerSetIter& r) { return Concentrations(n, r); }
  double Sigma00000000223CA4E0(QZ_StringSetIter& i) {
    return qz::Sigma(REACTIONS, [&](auto& r) { return v(RATEP(r)) * v(COEF(i, r)); });
  }
  double Sigma00000000223CA830(QZ_IntegerSetIter& r) {
    return qz::Sigma(ComponentList(), [&](auto& i) { return v(HV(i)) * v(COEF(i, r)); });
  }
  double Sigma00000000223CAB80(QZ_IntegerSetIter& r) {
    return qz::Sigma(ComponentList(), [&](auto& i) { return v(HL(i)) * v(COEF(i, r)); });
  }
  double Sigma00000000223CAED0() {
    return qz::Sigma(REACTIONS, [&](auto& r) { return v(QH(r)) * v(RATEP(r)); });
  }

  QZ_GENERATED(QZ_POWERLAW, QZ_GENERICMODEL)

 private:
  double Concentrations(int n, QZ_IntegerSetIter& r);
};
QZ_REFERENCES_INSTANCE(QZ_POWERLAW)
QZ_ARRAY_INSTANCE(I, QZ_POWERLAW)
