#include "machine/comprperfcurve.h"

#include <algorithm>

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_CORRECTEDFLOWOPTION_COMPRPERFCURVE, "Based on T and P",
                      "Based on P and V\"Based on T and P\"")
QZ_DEFINE_STRING_TYPE(QZ_CURVEDIMENSIONOPTION_COMPRPERFCURVE, "Quasi",
                      "Quasi\"Quasi with gas constant\"")
QZ_DEFINE_STRING_TYPE(QZ_CURVEFORMATTYPE_COMPRPERFCURVE, "Tabular data",
                      "Extended Polynomials\"Polynomials\"Tabular data\"")
QZ_DEFINE_STRING_TYPE(QZ_DEFPRATIO_COMPRPERFCURVE, "Pout/Pin", "Pin/Pout\"Pout/Pin\"")
QZ_DEFINE_STRING_TYPE(QZ_EFFVARTYPE_COMPRPERFCURVE, "Polytropic", "Isentropic\"None\"Polytropic\"")
QZ_DEFINE_STRING_TYPE(QZ_FLOWVARTYPE_COMPRPERFCURVE, "Vol-Flow",
                      "Flow-Coeff\"Mass-Flow\"Vol-Flow\"Vol-Flow/N\"")
QZ_DEFINE_STRING_TYPE(QZ_GASCONSTUNITS_COMPRPERFCURVE, "cal/mol-K",
                      "Btu/lbmol-R\"cal/mol-K\"J/kmol-K\"kcal/kmol-K\"")
QZ_DEFINE_STRING_TYPE(QZ_HEADCALCTYPE_COMPRPERFCURVE, "Polytropic",
                      "Isentropic\"None\"Polytropic\"")
QZ_DEFINE_STRING_TYPE(QZ_INTERPOLATIONTYPE_COMPRPERFCURVE, "Harwell",
                      "Harwell\"Hermite\"Linear\"")
QZ_DEFINE_STRING_TYPE(QZ_OFFDESIGNOPTION_COMPRPERFCURVE, "None",
                      "Corrected Flow\"Dimensionless\"None\"")
QZ_DEFINE_STRING_TYPE(QZ_PERFVARTYPE_COMPRPERFCURVE, "Head",
                      "Dis-Pressure\"Head\"Head-Coef\"None\"Power\"Pres-Change\"Pres-Ratio\"")
QZ_DEFINE_STRING_TYPE(QZ_PINUNITS_COMPRPERFCURVE, "bar", "atm\"bar\"in-water\"kPa\"N/m2\"psi\"")
QZ_DEFINE_STRING_TYPE(QZ_TINUNITS_COMPRPERFCURVE, "C", "C\"F\"K\"R\"")

// The internal set of each array is registered right before it and sized
// from the parameters that count its curves, points or coefficients.
void QZ_COMPRPERFCURVE::Members(MemberWalk& m) {
#include "machine/comprperfcurve.members"
}

namespace {

// The built-in reference curve: relative suction volume flow, head and
// efficiency, 1 at the sixth point.
constexpr double kVolFlowR[10] = {0.0, 0.09, 0.32, 0.43, 0.77, 1.0, 1.45, 1.91, 2.36, 2.82};
constexpr double kHeadR[10] = {0.49, 0.64, 0.79, 0.84, 0.96, 1.0, 1.07, 1.14, 1.18, 1.19};
constexpr double kEffR[10] = {0.0, 0.31, 0.64, 0.76, 0.94, 1.0, 1.04, 0.97, 0.63, 0.17};

QZ_IntSetValue Upto(const QZ_INTEGERPARAMETER& n) { return QZ_IntSetValue(1, v(n)); }

}  // namespace

void QZ_COMPRPERFCURVE::Assignments(Assigner& a) {
  // The versions: the later of the flowsheet's and the block's.
  a(47, BLOCKVERSION, "11.1");
  a(48, LATESTVERSION, Max2(StringToInt(v(*FXVERSION)), StringToInt(v(BLOCKVERSION))));
  // Options and counts.
  a(49, CURVEFORMAT, "Tabular data");
  a(50, PERFVAR, "Head");
  a(51, EFFVAR, "Isentropic");
  a(52, FLOWVAR, "Vol-Flow");
  a(53, NCURVE, 1);
  a(54, NPOINT, 10);
  a(55, NPOINTE, 10);
  a(56, NCURVES, QZ_IntSetValue(1, v(NCURVE)));
  for (auto& i : each(NCURVES)) a(57, NPOINTS(i), v(NPOINT));
  for (auto& i : each(NCURVES)) a(58, NPOINTSE(i), v(NPOINTE));
  a(59, NCT, 1);
  a(60, NPT, 1);
  a(61, NPTE, 1);
  a(62, NCOEFS, 4);
  a(63, NCP, 1);
  a(64, EXTRAPOLATESS, "No");
  a(65, EXTRAPOLATEESS, "Yes");
  a(66, EXTRAPOLATEFANL, "Yes");
  a(67, HEADCALC, "Isentropic");
  a(68, INTERPOLATIONMETH, "Harwell");
  a(69, OFFDESIGN, "None");
  a(70, CORRECTEDFLOW, "Based on T and P");
  a(71, CURVEDIM, "Quasi");
  a(72, DEFINEPRATIO, "Pout/Pin");
  a(73, PINUNIT, "Bar");
  a(74, TINUNIT, "C");
  a(75, GASCONSTUNIT, "CAL/MOL-K");
  // The sizes of the curve arrays, by curve format.
  if (Is(v(CURVEFORMAT), "Tabular data")) {
    a(76, NCT, v(NCURVE));
    a(77, NPT, v(NPOINT));
    if (!Is(v(EFFVAR), "None")) a(78, NPTE, v(NPOINTE));
  } else if (Is(v(CURVEFORMAT), "Polynomials")) {
    a(79, NCP, v(NCURVE));
    a(80, NCOEFS, 4);
  } else if (Is(v(CURVEFORMAT), "Extended Polynomials")) {
    a(81, NCP, 1);
    a(82, NCOEFS, 8);
  }
  // Speeds and fan-law exponents.
  a(83, ACTSHAFTSPEED, 3600);
  a(84, REFSHAFTSPEED, 3600);
  a(85, REFSHAFTSPEED.SPEC(), QZ_Fixed);
  a(86, FANEE, 1);
  a(87, FANEE.SPEC(), QZ_Fixed);
  a(88, FANEH, 2);
  a(89, FANEH.SPEC(), QZ_Fixed);
  a(90, FANEP, 3);
  a(91, FANEP.SPEC(), QZ_Fixed);
  // The curve data are given, each element fixed; the loops run over the
  // counts just assigned.
  auto fix = [&](int ordinal, auto& table, const QZ_INTEGERPARAMETER& n1,
                 const QZ_INTEGERPARAMETER& n2) {
    for (auto& i : each(Upto(n1)))
      for (auto& j : each(Upto(n2))) a(ordinal, table(i, j).SPEC(), QZ_Fixed);
  };
  for (auto& i : each(NCURVES)) a(92, CSPEED(i).SPEC(), QZ_Fixed);
  fix(93, VOLFLOWTAB, NCT, NPT);
  fix(94, MASSFLOWTAB, NCT, NPT);
  fix(95, VOLFLOWNTAB, NCT, NPT);
  fix(96, FLOWCOEFTAB, NCT, NPT);
  fix(97, HEADTAB, NCT, NPT);
  fix(98, HEADCOEFTAB, NCT, NPT);
  fix(99, POWERTAB, NCT, NPT);
  fix(100, PRESTAB, NCT, NPT);
  fix(101, PRESRATIOTAB, NCT, NPT);
  fix(102, PRESDIFFTAB, NCT, NPT);
  fix(103, VOLFLOWTABE, NCT, NPTE);
  fix(104, MASSFLOWTABE, NCT, NPTE);
  fix(105, VOLFLOWNTABE, NCT, NPTE);
  fix(106, FLOWCOEFTABE, NCT, NPTE);
  fix(107, PEFFTAB, NCT, NPTE);
  fix(108, IEFFTAB, NCT, NPTE);
  fix(109, COEFP, NCP, NCOEFS);
  fix(110, COEFE, NCP, NCOEFS);
  for (auto& i : each(Upto(NCP))) a(111, SURGEP(i).SPEC(), QZ_Fixed);
  for (auto& i : each(Upto(NCP))) a(112, SURGEE(i).SPEC(), QZ_Fixed);
  for (auto& i : each(Upto(NCP))) a(113, SWALLP(i).SPEC(), QZ_Fixed);
  for (auto& i : each(Upto(NCP))) a(114, SWALLE(i).SPEC(), QZ_Fixed);
  // Scale factors, the surge curve, the diameter and the efficiency bounds.
  a(115, SCALEH, 1);
  a(116, SCALEH.SPEC(), QZ_Fixed);
  a(117, SCALEE, 1);
  a(118, SCALEE.SPEC(), QZ_Fixed);
  for (auto& i : each(QZ_IntSetValue("1\":3\""))) a(119, COEFSURGE(i).SPEC(), QZ_Fixed);
  a(120, IMPDIAM.SPEC(), QZ_Fixed);
  a(121, EFFMIN, 0.00001);
  a(122, EFFMAX, 1.0);
  // The built-in reference curve, written into the first tabular curve for
  // a head curve over volume flow, scaled by the current flow, head and
  // efficiency.
  a(123, NPOINTD, 10);
  if (Is(v(CURVEFORMAT), "Tabular data") && Is(v(FLOWVAR), "Vol-Flow") &&
      Is(v(PERFVAR), "Head")) {
    for (int k = 1; k <= 10; ++k) a(123 + k, VOLFLOWR(k), kVolFlowR[k - 1]);
    for (int k = 1; k <= 10; ++k) a(133 + k, HEADR(k), kHeadR[k - 1]);
    for (int k = 1; k <= 10; ++k) a(143 + k, EFFR(k), kEffR[k - 1]);
    for (auto& i : each(QZ_IntSetValue(1, std::min(v(NPOINTD), v(NPOINT))))) {
      a(154, VOLFLOWTAB(1, i), v(VOLFLOWR(i)) * v(FV_IN));
      if (Is(v(HEADCALC), "Isentropic"))
        a(155, HEADTAB(1, i), v(HEADR(i)) * v(ISENHEAD));
      else if (Is(v(HEADCALC), "Polytropic"))
        a(156, HEADTAB(1, i), v(HEADR(i)) * v(POLYHEAD));
      if (v(LATESTVERSION) > 11.0) a(157, VOLFLOWTABE(1, i), v(VOLFLOWR(i)) * v(FV_IN));
      if (Is(v(EFFVAR), "Polytropic"))
        a(158, PEFFTAB(1, i), v(EFFR(i)) * v(PEFF));
      else if (Is(v(EFFVAR), "Isentropic"))
        a(159, IEFFTAB(1, i), v(EFFR(i)) * v(IEFF));
    }
  }
  // Up to version 11 the efficiency curves take the flows of the
  // performance curves.
  if (Is(v(CURVEFORMAT), "Tabular data") && !Is(v(EFFVAR), "None") &&
      v(LATESTVERSION) <= 11.0) {
    auto copy = [&](int ordinal, auto& to, auto& from) {
      for (auto& i : each(Upto(NCT)))
        for (auto& j : each(Upto(NPT))) a(ordinal, to(i, j), v(from(i, j)));
    };
    if (Is(v(FLOWVAR), "Vol-Flow"))
      copy(160, VOLFLOWTABE, VOLFLOWTAB);
    else if (Is(v(FLOWVAR), "Mass-Flow"))
      copy(161, MASSFLOWTABE, MASSFLOWTAB);
    else if (Is(v(FLOWVAR), "Vol-Flow/N"))
      copy(162, VOLFLOWNTABE, VOLFLOWNTAB);
    else if (Is(v(FLOWVAR), "Flow-Coeff"))
      copy(163, FLOWCOEFTABE, FLOWCOEFTAB);
  }
  // Extended polynomials compute the first surge values.
  if (Is(v(CURVEFORMAT), "Extended Polynomials")) {
    a(164, SURGEP(1).SPEC(), QZ_Free);
    a(165, SURGEE(1).SPEC(), QZ_Free);
  }
}

void QZ_COMPRPERFCURVE::Equations(Walker& w) {
  // The flow variable.
  w.statement(1, [&] {
    if (Is(v(FLOWVAR), "Mass-Flow"))
      w.eq(1, FM_IN - F_IN * MW_IN);
    else if (Is(v(FLOWVAR), "Vol-Flow/N"))
      w.eq(2, FV_IN - FV_N * ACTSHAFTSPEED);
    else if (Is(v(FLOWVAR), "Flow-Coeff"))
      w.eq(3, FV_IN - FLOWCOEF * (60 * ACTSHAFTSPEED) * pow(IMPDIAM, 3));
  });
  // The tip speed, and the head from the head coefficient.
  w.statement(2, [&] {
    if (Is(v(PERFVAR), "Head-Coef")) {
      w.eq(4, 60 * TIPSPEED - ACTSHAFTSPEED * PI * IMPDIAM);
      if (Is(v(HEADCALC), "Polytropic"))
        w.eq(5, POLYHEAD - 0.001 * (HEADCOEF * sqr(TIPSPEED)));
      else if (Is(v(HEADCALC), "Isentropic"))
        w.eq(6, ISENHEAD - 0.001 * (HEADCOEF * sqr(TIPSPEED)));
    }
  });
  // The surge line of extended polynomials, quadratic in the speed.
  w.statement(3, [&] {
    if (Is(v(CURVEFORMAT), "Extended Polynomials")) {
      w.eq(7, SURGEP(1) - (COEFSURGE(1) + COEFSURGE(2) * ACTSHAFTSPEED +
                           COEFSURGE(3) * ACTSHAFTSPEED * ACTSHAFTSPEED));
      w.eq(8, SURGEP(1) - SURGEE(1));
    }
  });
  // The curves.
  w.statement(4, [&] { CurveCalls(w); });
  // The fan laws from the reference speed to the operating speed.
  w.statement(5, [&] {
    if (!Is(v(EXTRAPOLATEFANL), "Yes")) return;
    auto ratio = ACTSHAFTSPEED / REFSHAFTSPEED;
    if (Is(v(FLOWVAR), "Vol-Flow"))
      w.eq(63, FV_IN * REFSHAFTSPEED - FV_INREF * ACTSHAFTSPEED);
    else if (Is(v(FLOWVAR), "Mass-Flow"))
      w.eq(64, FM_IN * REFSHAFTSPEED - FM_INREF * ACTSHAFTSPEED);
    if (Is(v(PERFVAR), "Head")) {
      if (Is(v(HEADCALC), "Polytropic"))
        w.eq(65, POLYHEAD - POLYHEADREF * pow(ratio, FANEH));
      else if (Is(v(HEADCALC), "Isentropic"))
        w.eq(66, ISENHEAD - ISENHEADREF * pow(ratio, FANEH));
    } else if (Is(v(PERFVAR), "Head-Coef")) {
      w.eq(67, 60 * TIPSPEEDREF - REFSHAFTSPEED * PI * IMPDIAM);
      if (Is(v(HEADCALC), "Polytropic")) {
        w.eq(68, POLYHEADREF - 0.001 * (HEADCOEFREF * sqr(TIPSPEEDREF)));
        w.eq(69, POLYHEAD - POLYHEADREF * pow(ratio, FANEH));
      } else if (Is(v(HEADCALC), "Isentropic")) {
        w.eq(70, ISENHEADREF - 0.001 * (HEADCOEFREF * sqr(TIPSPEEDREF)));
        w.eq(71, ISENHEAD - ISENHEADREF * pow(ratio, FANEH));
      }
    } else if (Is(v(PERFVAR), "Power")) {
      w.eq(72, BPOWER - BPOWERREF * pow(ratio, FANEP));
    }
    if (Is(v(EFFVAR), "Polytropic"))
      w.eq(73, PEFF - PEFFREF * pow(ratio, FANEE));
    else if (Is(v(EFFVAR), "Isentropic"))
      w.eq(74, IEFF - IEFFREF * pow(ratio, FANEE));
  });
}

// The curve calls of statement 4. A performance curve gives its value and
// the margins to surge and stonewall; an efficiency curve gives EFFU, which
// the limit call bounds into the efficiency. With fan laws the curves are
// read at the reference speed and flow.
void QZ_COMPRPERFCURVE::CurveCalls(Walker& w) {
  auto curve = [&](int name, int id, auto& speed, auto& values, auto& flows, auto& flow,
                   auto& result) {
    w.call(procedure<QZProc_PPCURVE>(name, id).mode(50), CURVEFORMAT, NCURVE, NPOINT,
           VECTOR(c, NCURVES, NPOINTS(c)), EXTRAPOLATESS, speed, VECTOR(c, NCURVES, CSPEED(c)),
           MATRIX(c, Upto(NCT), p, Upto(NPT), values(c, p)),
           MATRIX(c, Upto(NCT), p, Upto(NPT), flows(c, p)),
           MATRIX(c, Upto(NCP), k, Upto(NCOEFS), COEFP(c, k)), VECTOR(c, Upto(NCP), SURGEP(c)),
           VECTOR(c, Upto(NCP), SWALLP(c)), flow, INTERPOLATIONMETH, result, ABVSRG, BLWSWL);
  };
  auto efficiency = [&](int name, int id, auto& speed, auto& values, auto& flows, auto& flow) {
    w.call(procedure<QZProc_PPCURVE>(name, id).mode(50), CURVEFORMAT, NCURVE, NPOINTE,
           VECTOR(c, NCURVES, NPOINTSE(c)), EXTRAPOLATEESS, speed,
           VECTOR(c, NCURVES, CSPEED(c)), MATRIX(c, Upto(NCT), p, Upto(NPTE), values(c, p)),
           MATRIX(c, Upto(NCT), p, Upto(NPTE), flows(c, p)),
           MATRIX(c, Upto(NCP), k, Upto(NCOEFS), COEFE(c, k)), VECTOR(c, Upto(NCP), SURGEE(c)),
           VECTOR(c, Upto(NCP), SWALLE(c)), flow, INTERPOLATIONMETH, EFFU, ABVSRGE, BLWSWLE);
  };
  auto limit = [&](int name, int id, auto& result) {
    w.call(procedure<QZProc_PLIMIT>(name, id), EFFU, EFFMIN, EFFMAX, result);
  };
  const bool yes = Is(v(EXTRAPOLATEFANL), "Yes");
  const bool no = Is(v(EXTRAPOLATEFANL), "No");
  // The efficiency curves of a flow basis: the calls' names and ids in the
  // order polytropic, polytropic without fan laws, isentropic, isentropic
  // without fan laws, each with its limit call.
  struct Ids {
    int curve, curveId, limitId;
  };
  auto efficiencies = [&](const Ids (&ids)[4], auto& flows, auto& refFlow, auto& flow) {
    const Ids* e = nullptr;
    if (Is(v(EFFVAR), "Polytropic")) e = yes ? &ids[0] : no ? &ids[1] : nullptr;
    else if (Is(v(EFFVAR), "Isentropic")) e = yes ? &ids[2] : no ? &ids[3] : nullptr;
    if (!e) return;
    auto& table = e < &ids[2] ? PEFFTAB : IEFFTAB;
    auto& output = e == &ids[0] ? PEFFREF : e == &ids[1] ? PEFF : e == &ids[2] ? IEFFREF : IEFF;
    if (yes)
      efficiency(e->curve, e->curveId, REFSHAFTSPEED, table, flows, refFlow);
    else
      efficiency(e->curve, e->curveId, ACTSHAFTSPEED, table, flows, flow);
    limit(e->curve + 1, e->limitId, output);
  };
  const char* flowVar = v(FLOWVAR);
  if (Is(flowVar, "Vol-flow")) {
    if (Is(v(PERFVAR), "Head")) {
      if (yes) {
        if (Is(v(HEADCALC), "Isentropic"))
          curve(9, 602559024, REFSHAFTSPEED, HEADTAB, VOLFLOWTAB, FV_INREF, ISENHEADREF);
        else if (Is(v(HEADCALC), "Polytropic"))
          curve(10, 602561264, REFSHAFTSPEED, HEADTAB, VOLFLOWTAB, FV_INREF, POLYHEADREF);
      } else if (no) {
        if (Is(v(HEADCALC), "Isentropic"))
          curve(11, 602560144, ACTSHAFTSPEED, HEADTAB, VOLFLOWTAB, FV_IN, ISENHEAD);
        else if (Is(v(HEADCALC), "Polytropic"))
          curve(12, 602561936, ACTSHAFTSPEED, HEADTAB, VOLFLOWTAB, FV_IN, POLYHEAD);
      }
    } else if (Is(v(PERFVAR), "Power")) {
      if (yes)
        curve(13, 602562048, REFSHAFTSPEED, POWERTAB, VOLFLOWTAB, FV_INREF, BPOWERREF);
      else if (no)
        curve(14, 602562496, ACTSHAFTSPEED, POWERTAB, VOLFLOWTAB, FV_IN, BPOWER);
    } else if (Is(v(PERFVAR), "Dis-Pressure")) {
      curve(15, 602562720, ACTSHAFTSPEED, PRESTAB, VOLFLOWTAB, FV_IN, P);
    } else if (Is(v(PERFVAR), "Pres-Ratio")) {
      curve(16, 602562832, ACTSHAFTSPEED, PRESRATIOTAB, VOLFLOWTAB, FV_IN, PRATIO);
    } else if (Is(v(PERFVAR), "Pres-Change")) {
      curve(17, 602563392, ACTSHAFTSPEED, PRESDIFFTAB, VOLFLOWTAB, FV_IN, PDIFF);
    }
    efficiencies({{18, 602563952, 602567424},
                  {20, 602571232, 602570784},
                  {22, 602570896, 602566080},
                  {24, 602564848, 602571008}},
                 VOLFLOWTABE, FV_INREF, FV_IN);
  } else if (Is(flowVar, "Mass-flow")) {
    if (Is(v(PERFVAR), "Head")) {
      if (Is(v(HEADCALC), "Isentropic")) {
        if (yes)
          curve(26, 602571568, REFSHAFTSPEED, HEADTAB, MASSFLOWTAB, FM_INREF, ISENHEADREF);
        else if (no)
          curve(27, 602571680, ACTSHAFTSPEED, HEADTAB, MASSFLOWTAB, FM_IN, ISENHEAD);
      } else if (Is(v(HEADCALC), "Polytropic")) {
        if (yes)
          curve(28, 602568544, REFSHAFTSPEED, HEADTAB, MASSFLOWTAB, FM_INREF, POLYHEADREF);
        else if (no)
          curve(29, 602567200, ACTSHAFTSPEED, HEADTAB, MASSFLOWTAB, FM_IN, POLYHEAD);
      }
    } else if (Is(v(PERFVAR), "Power")) {
      if (yes)
        curve(30, 602566976, REFSHAFTSPEED, POWERTAB, MASSFLOWTAB, FM_INREF, BPOWERREF);
      else if (no)
        curve(31, 602567760, ACTSHAFTSPEED, POWERTAB, MASSFLOWTAB, FM_IN, BPOWER);
    } else if (Is(v(PERFVAR), "Dis-Pressure")) {
      curve(32, 602567872, ACTSHAFTSPEED, PRESTAB, MASSFLOWTAB, FM_IN, P);
    } else if (Is(v(PERFVAR), "Pres-Ratio")) {
      curve(33, 602565184, ACTSHAFTSPEED, PRESRATIOTAB, MASSFLOWTAB, FM_IN, PRATIO);
    } else if (Is(v(PERFVAR), "Pres-Change")) {
      curve(34, 602565296, ACTSHAFTSPEED, PRESDIFFTAB, MASSFLOWTAB, FM_IN, PDIFF);
    }
    efficiencies({{35, 602568768, 602568880},
                  {37, 602567984, 602565408},
                  {39, 602569104, 602569216},
                  {41, 602565856, 602569440}},
                 MASSFLOWTABE, FM_INREF, FM_IN);
  } else if (Is(flowVar, "Vol-flow/N")) {
    if (Is(v(PERFVAR), "Head-Coef")) {
      if (yes)
        curve(43, 602566192, REFSHAFTSPEED, HEADCOEFTAB, VOLFLOWNTAB, FV_N, HEADCOEFREF);
      else if (no)
        curve(44, 602569776, ACTSHAFTSPEED, HEADCOEFTAB, VOLFLOWNTAB, FV_N, HEADCOEF);
    }
    efficiencies({{45, 602569888, 602570112},
                  {47, 602570224, 602570560},
                  {49, 602566752, 602573472},
                  {51, 602574928, 602574704}},
                 VOLFLOWNTABE, FV_N, FV_N);
  } else if (Is(flowVar, "Flow-Coeff")) {
    if (Is(v(PERFVAR), "Head-Coef")) {
      if (yes)
        curve(53, 602573808, REFSHAFTSPEED, HEADCOEFTAB, FLOWCOEFTAB, FLOWCOEF, HEADCOEFREF);
      else if (no)
        curve(54, 602578848, ACTSHAFTSPEED, HEADCOEFTAB, FLOWCOEFTAB, FLOWCOEF, HEADCOEF);
    }
    efficiencies({{55, 602573136, 602572688},
                  {57, 602572240, 602577280},
                  {59, 602574592, 602574480},
                  {61, 602573696, 602572912}},
                 FLOWCOEFTABE, FLOWCOEF, FLOWCOEF);
  }
}

QZ_DEFINE_MODEL(COMPRPERFCURVE, "Model COMPRPERFCURVE\tV11")
