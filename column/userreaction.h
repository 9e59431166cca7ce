// USERREACTION: user kinetics. The component reaction rates RATE come from
// a user rate routine, chosen by the calling block type MODTYPE: a stirred
// tank ("VATRIX"; by the flash option and the phases it may hold, one of
// four routines), a plug-flow reactor ("TUBAX"), a column stage ("KOLDEX")
// or a batch reactor ("KELDOR"). The model hands the routine the reaction
// set and coefficients, the state of the phases, the plug-flow geometry,
// the stage holdups and the user's value vectors, and sums the component
// rates into reaction rates, heats of reaction and their duty. The holder
// sets MODTYPE and ties T, P, Z, F and the phase volumes and fractions to
// its own; a stage's holdup equations read the holder's ML, MV, MWL, MWV,
// RHOL and RHOV through links of those names.
#pragma once

#include "frame/model.h"
#include "procedures/kinprocs.h"

// The cooling of a plug-flow reactor.
QZ_DECLARE_STRING_TYPE(QZ_COOLTYPEOPT_USERREACTION)
// The basis of a stage holdup: volume (1), mass (2) or moles (3).
QZ_DECLARE_INTEGER_OPTION(QZ_HOLDUPBASIS_USERREACTION)
// The calling block type.
QZ_DECLARE_STRING_TYPE(QZ_MODELTYPE_USERREACTION)
// The reactor phase type handed to the routine, 1 to 3.
QZ_DECLARE_INTEGER_VALID_OPTION(QZ_RPHASETYP_USERREACTION)

struct QZ_EXPORT QZ_USERREACTION : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> P_STD;
  QZ_Global<QZ_REALPARAMETER> T_MAX;
  QZ_Global<QZ_REALPARAMETER> T_MIN;
  QZ_Global<QZ_REALPARAMETER> T_STD;
  QZ_Global<QZ_REALPARAMETER> UCF1;
  QZ_External<QZ_HOLDUP_MOL_LIQ> ML;
  QZ_External<QZ_HOLDUP_MOL_VAP> MV;
  QZ_External<QZ_MOLWEIGHT> MWL;
  QZ_External<QZ_MOLWEIGHT> MWV;
  QZ_External<QZ_DENS_MOL_LIQ> RHOL;
  QZ_External<QZ_DENS_MOL_VAP> RHOV;
  QZ_INTEGERPARAMETER UOM{true};
  QZ_INTEGERPARAMETER NR{true};
  QZ_INTEGERSET REACTIONS{true};
  QZ_STRINGPARAMETER BLOCKID{true};
  QZ_STRINGPARAMETER RXID{true};
  QZ_MODELTYPE_USERREACTION MODTYPE{true};
  QZ_RPHASETYP_USERREACTION NRTY{true};
  QZ_ARRAY_I<QZ_RPHASEVAL, QZ_RPHASEVAL> RPHASE;
  QZ_ARRAY_I<QZ_YESNO, QZ_YESNO> USERHOR;
  QZ_INTEGERPARAMETER INTWRK{true};
  QZ_INTEGERPARAMETER RELWRK{true};
  QZ_INTEGERPARAMETER USERV{true};
  QZ_INTEGERPARAMETER INTWORK{true};
  QZ_INTEGERPARAMETER RELWORK{true};
  QZ_INTEGERPARAMETER NINT{true};
  QZ_INTEGERPARAMETER NREL{true};
  QZ_INTEGERPARAMETER NBINT{true};
  QZ_INTEGERPARAMETER NBREL{true};
  QZ_VALIDFWPHASETYPE VALIDPHASES{true};
  QZ_INTEGERPARAMETER IVALIDPHASES{true};
  QZ_LOGICALPARAMETER DOFLASH{true};
  QZ_COOLTYPEOPT_USERREACTION CTYPE{true};
  QZ_INTEGERPARAMETER NCTYPE{true};
  QZ_INTEGERPARAMETER STAGENUMBER{true};
  QZ_HOLDUPBASIS_USERREACTION DISTI_IHLBAS{true};
  QZ_HOLDUPBASIS_USERREACTION DISTI_IHVBAS{true};
  QZ_ARRAY_SI<QZ_POS_LARGE, QZ_POS_LARGE> CONC;
  QZ_ARRAY_S<QZ_FLOW_MOL_, QZ_FLOW_MOL_> RATE;
  QZ_ARRAY_I<QZ_NOTYPE, QZ_NOTYPE> DBLKREAL;
  QZ_INTEGERSET QZ_DBLKREAL_SET1{true};
  QZ_ARRAY_I<QZ_NOTYPE, QZ_NOTYPE> DBLKINT;
  QZ_INTEGERSET QZ_DBLKINT_SET1{true};
  QZ_ARRAY_I<QZ_NOTYPE, QZ_NOTYPE> DRINT;
  QZ_INTEGERSET QZ_DRINT_SET1{true};
  QZ_ARRAY_I<QZ_NOTYPE, QZ_NOTYPE> DRREAL;
  QZ_INTEGERSET QZ_DRREAL_SET1{true};
  QZ_FLOW_MOL F{true};
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> Z;
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> Y;
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> X;
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> X1;
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> X2;
  QZ_PRESSURE P{true};
  QZ_TEMPERATURE T{true};
  QZ_VOLUME V{true};
  QZ_VOLUME VL{true};
  QZ_VOLUME VV{true};
  QZ_FRACTION BETA{true};
  QZ_FRACTION LF{true};
  QZ_FRACTION VF{true};
  QZ_ARRAY_SI<QZ_NOTYPE, QZ_NOTYPE> COEF;
  QZ_ARRAY_I<QZ_FLOW_MOL_, QZ_FLOW_MOL_> RATEU;
  QZ_NOTYPE PROPCALC{true};
  QZ_FRACTION V_REAC_FR{true};
  QZ_LENGTH L{true};
  QZ_LENGTH EL{true};
  QZ_LENGTH XCURR{true};
  QZ_LENGTH DIAM{true};
  QZ_CONSTANT NTUBE{true};
  QZ_FRACTION VOIDAGE{true};
  QZ_DENS_MASS RHOM_CAT{true};
  QZ_TEMPERATURE TCOOL{true};
  QZ_REALVARIABLE DISTR_TIMLIQ{true};
  QZ_REALVARIABLE DISTR_TIMVAP{true};
  QZ_REALVARIABLE DISTR_HLDLIQ{true};
  QZ_REALVARIABLE DISTR_HLDVAP{true};
  QZ_RATIO_ VAPHOLDRAT{true};
  QZ_RATIO_ LIQHOLDRAT{true};
  QZ_YESNO ISEXPORTEDSSMODEL{true};
  QZ_INTEGERPARAMETER KBASE{true};
  QZ_ARRAY_I<QZ_ENTH_MOL, QZ_ENTH_MOL> QHR;
  QZ_ENTHFLOW QTOT{true};
  QZ_ARRAY_I<QZ_ENTH_MOL, QZ_ENTH_MOL> QH;
  QZ_ARRAY_I<QZ_ENTH_MOL, QZ_ENTH_MOL> QPROP;
  QZ_ARRAY_S<QZ_ENTH_MOL, QZ_ENTH_MOL> HL;
  QZ_ARRAY_S<QZ_ENTH_MOL, QZ_ENTH_MOL> HV;

  // Each internal set is registered right before the array it sizes; the
  // assignments size it to the length of the user's value vector.
  template <class M>
  void Members(M& m) {
    auto& C = ComponentList();
    m(P_STD, global<"P_STD">);
    m(T_MAX, global<"T_MAX">);
    m(T_MIN, global<"T_MIN">);
    m(T_STD, global<"T_STD">);
    m(UCF1, global<"UCF1">);
    m(ML, "ML");
    m(MV, "MV");
    m(MWL, "MWL");
    m(MWV, "MWV");
    m(RHOL, "RHOL");
    m(RHOV, "RHOV");
    m(UOM, "UOM");
    m(NR, "NR", "Number of reactions");
    m(REACTIONS, "REACTIONS");
    m(BLOCKID, "BLOCKID", "Name of block");
    m(RXID, "RXID", "Tarvex block reaction ID");
    m(MODTYPE, "MODTYPE", "Model type");
    m(NRTY, "NRTY", "Reactor phase type");
    m(RPHASE, "RPHASE", "Reaction phase", over(REACTIONS));
    m(USERHOR, "USERHOR", "Heat of reaction defined by user", over(REACTIONS));
    m(INTWRK, "INTWRK", "Size of reaction integer work space");
    m(RELWRK, "RELWRK", "Size of reaction real work space");
    m(USERV, "USERV", "Size of user value work space");
    m(INTWORK, "INTWORK", "Size of block reaction integer work space");
    m(RELWORK, "RELWORK", "Size of block reaction real work space");
    m(NINT, "NINT", "Vector size of reaction integer value");
    m(NREL, "NREL", "Vector size of reaction real values");
    m(NBINT, "NBINT", "Vector size of block reaction integer value");
    m(NBREL, "NBREL", "Vector size of block reaction real value");
    m(VALIDPHASES, "VALIDPHASES", "Process Phase type");
    m(IVALIDPHASES, "IVALIDPHASES", "Integer flag for process phase type");
    m(DOFLASH, "DOFLASH",
      "True to get additional flash(closed flash), False to skip the flash(open flash)");
    m(CTYPE, "CTYPE", "Tubax Cooling type");
    m(NCTYPE, "NCTYPE", "Tubax cooling type value");
    m(STAGENUMBER, "STAGENUMBER", "Koldex Stage number");
    m(DISTI_IHLBAS, "DISTI_IHLBAS", "Basis for liquid holdup specification");
    m(DISTI_IHVBAS, "DISTI_IHVBAS", "Basis for vapor holdup specification");
    m(CONC, "CONC", nullptr, over(C, REACTIONS));
    m(RATE, "RATE", "Component reaction rates", over(C));
    m(QZ_DBLKREAL_SET1, "QZ_DBLKREAL_SET1", nullptr, sized(6, [&] { return v(NBREL); }));
    m(DBLKREAL, "DBLKREAL", "Block real values", over(QZ_DBLKREAL_SET1));
    m(QZ_DBLKINT_SET1, "QZ_DBLKINT_SET1", nullptr, sized(7, [&] { return v(NBINT); }));
    m(DBLKINT, "DBLKINT", "Block integer values", over(QZ_DBLKINT_SET1));
    m(QZ_DRINT_SET1, "QZ_DRINT_SET1", nullptr, sized(8, [&] { return v(NINT); }));
    m(DRINT, "DRINT", "Reactions integer values", over(QZ_DRINT_SET1));
    m(QZ_DRREAL_SET1, "QZ_DRREAL_SET1", nullptr, sized(9, [&] { return v(NREL); }));
    m(DRREAL, "DRREAL", "Reactions real values", over(QZ_DRREAL_SET1));
    m(F, "F");
    m(Z, "Z", nullptr, over(C));
    m(Y, "Y", nullptr, over(C));
    m(X, "X", nullptr, over(C));
    m(X1, "X1", nullptr, over(C));
    m(X2, "X2", nullptr, over(C));
    m(P, "P");
    m(T, "T");
    m(V, "V");
    m(VL, "VL");
    m(VV, "VV");
    m(BETA, "BETA");
    m(LF, "LF");
    m(VF, "VF");
    m(COEF, "COEF", "Component stoichiometric coefficient", over(C, REACTIONS));
    m(RATEU, "RATEU", "Reaction rates", over(REACTIONS));
    m(PROPCALC, "PROPCALC");
    m(V_REAC_FR, "V_REAC_FR", "Fraction of reaction volume");
    m(L, "L", "Reactor length");
    m(EL, "EL", "Reactor element length");
    m(XCURR, "XCURR", "Actual distance");
    m(DIAM, "DIAM", "Reactor diameter");
    m(NTUBE, "NTUBE");
    m(VOIDAGE, "VOIDAGE", "Reactor Bed Voidage");
    m(RHOM_CAT, "RHOM_CAT", "Catalyst Mass Density");
    m(TCOOL, "TCOOL", "Coolant Temperature");
    m(DISTR_TIMLIQ, "DISTR_TIMLIQ", "Liquid residence time in stage (hr)");
    m(DISTR_TIMVAP, "DISTR_TIMVAP", "Vapor residence time in stage (hr)");
    m(DISTR_HLDLIQ, "DISTR_HLDLIQ", "Liquid holdup in stage (units depend on DISTI_IHLBAS)");
    m(DISTR_HLDVAP, "DISTR_HLDVAP", "Vapor holdup in stage (units depend on DISTI_IHVBAS)");
    m(VAPHOLDRAT, "VAPHOLDRAT");
    m(LIQHOLDRAT, "LIQHOLDRAT");
    m(ISEXPORTEDSSMODEL, "ISEXPORTEDSSMODEL", "Is this an exported steady state model?");
    m(KBASE, "KBASE");
    m(QHR, "QHR", "Heat of reaction", over(REACTIONS));
    m(QTOT, "QTOT", "Duty from heats of reaction");
    m(QH, "QH", nullptr, over(REACTIONS));
    m(QPROP, "QPROP", nullptr, over(REACTIONS));
    m(HL, "HL", nullptr, over(C));
    m(HV, "HV", nullptr, over(C));
  }

  // The phases of a stirred tank that share a routine.
  static bool In(const char* value, const char* options) {
    return InSet(value, QZ_StrSetValue(options)) != 0;
  }

  template <class A>
  void Assignments(A& a) {
    auto& C = ComponentList();
    a(10, UOM, 1);
    a(11, REACTIONS, QZ_IntSetValue(1, v(NR)));
    a(12, BLOCKID, "Block_ID");
    for (auto& r : each(REACTIONS)) a(13, USERHOR(r), "No");
    a(14, STAGENUMBER, 1);
    // The user's value vectors are fixed.
    for (auto& i : each(QZ_IntSetValue(1, v(NBREL)))) a(15, DBLKREAL(i).SPEC(), QZ_Fixed);
    for (auto& i : each(QZ_IntSetValue(1, v(NBINT)))) a(16, DBLKINT(i).SPEC(), QZ_Fixed);
    for (auto& i : each(QZ_IntSetValue(1, v(NINT)))) a(17, DRINT(i).SPEC(), QZ_Fixed);
    for (auto& i : each(QZ_IntSetValue(1, v(NREL)))) a(18, DRREAL(i).SPEC(), QZ_Fixed);
    a(19, T.UPPER(), v(T_MAX));
    a(20, T.LOWER(), v(T_MIN));
    for (auto& c : each(C))
      for (auto& r : each(REACTIONS)) a(21, COEF(c, r).SPEC(), QZ_Fixed);
    for (auto& c : each(C))
      for (auto& r : each(REACTIONS)) a(22, COEF(c, r), 0.0);
    a(23, PROPCALC, 1);
    a(24, V_REAC_FR, 1);
    // Plug-flow and stage data at their defaults.
    a(25, VOIDAGE.SPEC(), QZ_Fixed);
    a(26, VOIDAGE, 0.01);
    a(27, RHOM_CAT.SPEC(), QZ_Fixed);
    a(28, RHOM_CAT, 1000);
    a(29, TCOOL.SPEC(), QZ_Fixed);
    a(30, TCOOL, 25);
    a(31, DISTR_TIMLIQ.SPEC(), QZ_Fixed);
    a(32, DISTR_TIMVAP.SPEC(), QZ_Fixed);
    a(33, VAPHOLDRAT.SPEC(), QZ_Fixed);
    a(34, VAPHOLDRAT, 1.0);
    a(35, LIQHOLDRAT.SPEC(), QZ_Fixed);
    a(36, LIQHOLDRAT, 1.0);
    a(37, ISEXPORTEDSSMODEL, "No");
    a(38, KBASE, IntegerValue(C.Options()("KBASE")));
    for (auto& r : each(REACTIONS)) a(39, QHR(r).SPEC(), QZ_Fixed);
    for (auto& r : each(REACTIONS)) a(40, QHR(r), 0);
    // The phase code of a stirred tank's routine without the flash.
    if (Is(v(MODTYPE), "VATRIX") && !v(DOFLASH)) {
      const char* phases = v(VALIDPHASES);
      if (Is(phases, "Vapor-Only"))
        a(41, IVALIDPHASES, 1);
      else if (Is(phases, "Liquid-Only"))
        a(42, IVALIDPHASES, 2);
      else if (In(phases, "Liquid-FreeWater\"Liquid-Liquid\""))
        a(43, IVALIDPHASES, 3);
      else if (Is(phases, "Vapor-Liquid"))
        a(44, IVALIDPHASES, 4);
      else if (In(phases, "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""))
        a(45, IVALIDPHASES, 5);
    }
    // The heats of reaction: computed where the enthalpy basis allows and the
    // user gives none.
    if (Is(v(ISEXPORTEDSSMODEL), "No")) {
      if (v(KBASE) == 1)
        for (auto& r : each(REACTIONS)) {
          if (Is(v(USERHOR(r)), "No"))
            a(46, QHR(r).SPEC(), QZ_Free);
          else
            a(47, QHR(r).SPEC(), QZ_Fixed);
        }
      for (auto& r : each(REACTIONS)) a(48, QH(r).SPEC(), QZ_Free);
    }
  }

  template <class W>
  void Equations(W& w) {
    auto& C = ComponentList();
    // The user's value vectors, as long as their sizes say.
    auto blockInt = VECTOR(i, QZ_IntSetValue(1, v(NBINT)), DBLKINT(i));
    auto blockReal = VECTOR(i, QZ_IntSetValue(1, v(NBREL)), DBLKREAL(i));
    auto reactionInt = VECTOR(i, QZ_IntSetValue(1, v(NINT)), DRINT(i));
    auto reactionReal = VECTOR(i, QZ_IntSetValue(1, v(NREL)), DRREAL(i));
    auto common = std::tie(F, COEF, blockInt, blockReal, INTWORK, RELWORK, USERV, reactionInt,
                           reactionReal, INTWRK, RELWRK, NRTY, BETA, VF, LF);
    auto phases = std::tie(VV, VL, UOM);
    // A rate routine's call: its head, the compositions, the common run, its
    // tail, then the rates.
    auto rates = [&](auto call, auto head, auto compositions, auto tail) {
      std::apply([&](auto&... args) { w.call(call.mode(50).list(C), args...); },
                 std::tuple_cat(head, compositions, common, tail, std::tie(RATE)));
    };
    // The rate routine of the calling block type, with the block's own
    // equations.
    w.statement([&] {
      const char* block = v(MODTYPE);
      if (Is(block, "VATRIX")) {
        const char* valid = v(VALIDPHASES);
        auto tank = std::tie(BLOCKID, RXID, IVALIDPHASES, PROPCALC, V, V_REAC_FR, T, P);
        if (v(DOFLASH))
          rates(procedure<QZProc_PVKUSR>(1, 600328464), std::tie(BLOCKID, RXID, V, V_REAC_FR, T, P),
                std::tie(Z), phases);
        else if (Is(valid, "Vapor-Only"))
          rates(procedure<QZProc_PVKUSR1>(2, 600326896), tank, std::tie(Z), phases);
        else if (Is(valid, "Liquid-Only"))
          rates(procedure<QZProc_PVKUSR1>(3, 600325216), tank, std::tie(Z), phases);
        else if (In(valid, "Liquid-FreeWater\"Liquid-Liquid\""))
          rates(procedure<QZProc_PVKUSR2>(4, 600324096), tank, std::tie(Z, X1, X2), phases);
        else if (Is(valid, "Vapor-Liquid"))
          rates(procedure<QZProc_PVKUSR2>(5, 600324320), tank, std::tie(Z, Y, X), phases);
        else if (In(valid, "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""))
          rates(procedure<QZProc_PVKUSR3>(6, 600322080), tank, std::tie(Z, Y, X1, X2), phases);
      } else if (Is(block, "TUBAX")) {
        // The whole reactor as one element at distance zero.
        w.eq(7, EL - L);
        w.eq(8, +XCURR);
        rates(procedure<QZProc_PTBUSR>("Tubax_UserReac", 600322416),
              std::tie(BLOCKID, RXID, NCTYPE, NTUBE, L, EL, XCURR, DIAM, VOIDAGE, RHOM_CAT, TCOOL,
                       T, P),
              std::tie(Z), phases);
      } else if (Is(block, "KOLDEX")) {
        rates(procedure<QZProc_PKDXKUSER>("Koldex_UserReac", 600322192),
              std::tie(STAGENUMBER, BLOCKID, RXID, V, T, P), std::tie(Z),
              std::tie(DISTI_IHLBAS, DISTI_IHVBAS, DISTR_HLDLIQ, DISTR_HLDVAP, DISTR_TIMLIQ,
                       DISTR_TIMVAP));
        // The stage holdups on their bases: volume, mass or moles.
        if (v(DISTI_IHLBAS) == 1)
          w.eq(11, DISTR_HLDLIQ - ML / RHOL * LIQHOLDRAT);
        else if (v(DISTI_IHLBAS) == 2)
          w.eq(12, DISTR_HLDLIQ - ML * MWL * LIQHOLDRAT);
        else if (v(DISTI_IHLBAS) == 3)
          w.eq(13, DISTR_HLDLIQ - ML * LIQHOLDRAT);
        if (v(DISTI_IHVBAS) == 1)
          w.eq(14, DISTR_HLDVAP - MV / RHOV * VAPHOLDRAT);
        else if (v(DISTI_IHVBAS) == 2)
          w.eq(15, DISTR_HLDVAP - MV * MWV * VAPHOLDRAT);
        else if (v(DISTI_IHVBAS) == 3)
          w.eq(16, DISTR_HLDVAP - MV * VAPHOLDRAT);
      } else if (Is(block, "KELDOR")) {
        rates(procedure<QZProc_PKLUSR>("Keldor_UserReac", 600322304), std::tie(BLOCKID, RXID, T, P),
              std::tie(Z), phases);
      }
    });
    // Reaction rates, heats of reaction and their duty; none in an exported
    // steady-state model.
    w.statement([&] {
      if (Is(v(ISEXPORTEDSSMODEL), "No")) {
        for (auto& r : each(REACTIONS)) w.eq(18, RATEU(r) - SIGMA(c, C, RATE(c)));
        if (v(KBASE) == 1) {
          w.call(procedure<QZProc_PENTH_MOLAR>(19, 600323088).list(C), T_STD, P_STD, 0, HL);
          w.call(procedure<QZProc_PENTH_MOLAR>(20, 600326000).list(C), T_STD, P_STD, 1, HV);
          for (auto& r : each(REACTIONS)) {
            if (Is(v(RPHASE(r)), "V"))
              w.eq(21, QPROP(r) - SIGMA(c, C, HV(c) * COEF(c, r)));
            else
              w.eq(22, QPROP(r) - SIGMA(c, C, HL(c) * COEF(c, r)));
            if (Is(v(USERHOR(r)), "No")) w.eq(23, +QH(r));
          }
          for (auto& r : each(REACTIONS)) w.eq(24, QHR(r) - (QPROP(r) + QH(r)));
        } else {
          for (auto& r : each(REACTIONS)) w.eq(25, QHR(r) - QH(r));
        }
        w.eq(26, QTOT - SIGMA(r, REACTIONS, QH(r) * RATEU(r)));
      } else {
        w.eq(27, +QTOT);
      }
    });
  }

  // Numeric helpers of the sums, from current values.
  double Sigma00000000225F1C30() {
    return qz::Sigma(ComponentList(), [&](auto& c) { return v(RATE(c)); });
  }
  double Sigma00000000225F1F80() {
    return qz::Sigma(REACTIONS, [&](auto& r) { return v(QH(r)) * v(RATEU(r)); });
  }
  double Sigma00000000225F22D0(QZ_IntegerSetIter& r) {
    return qz::Sigma(ComponentList(), [&](auto& c) { return v(HL(c)) * v(COEF(c, r)); });
  }
  double Sigma00000000225F2620(QZ_IntegerSetIter& r) {
    return qz::Sigma(ComponentList(), [&](auto& c) { return v(HV(c)) * v(COEF(c, r)); });
  }

  QZ_GENERATED(QZ_USERREACTION, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_USERREACTION)
QZ_ARRAY_INSTANCE(I, QZ_USERREACTION)
QZ_ARRAY_INSTANCE(II, QZ_USERREACTION)
