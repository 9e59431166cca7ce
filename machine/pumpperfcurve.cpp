#include "machine/pumpperfcurve.h"

#include <algorithm>

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_CURVEFORMATTYPE_PUMPPERFCURVE, "Tabular data",
                      "Polynomials\"Tabular data\"")
QZ_DEFINE_STRING_TYPE(QZ_EFFVARTYPE_PUMPPERFCURVE, "Calculated", "Calculated\"None\"")
QZ_DEFINE_STRING_TYPE(QZ_FLOWVARTYPE_PUMPPERFCURVE, "Vol-Flow",
                      "Flow-Coef\"Mass-Flow\"Vol-Flow\"Vol-Flow/N\"")
QZ_DEFINE_STRING_TYPE(QZ_INTERPOLATIONTYPE_PUMPPERFCURVE, "Hermite", "Harwell\"Hermite\"Linear\"")
QZ_DEFINE_STRING_TYPE(QZ_PERFVARTYPE_PUMPPERFCURVE, "Head",
                      "Dis-Pressure\"Head\"Head-Coef\"None\"Power\"Pres-Change\"Pres-Ratio\"")

// The internal set of each array is registered right before it and sized
// from the parameters that count its curves or points; the coefficients
// are four.
void QZ_PUMPPERFCURVE::Members(MemberWalk& m) {
#include "machine/pumpperfcurve.members"
}

namespace {

// The built-in reference curve: relative inlet volume flow, head and
// efficiency, 1 at the seventh point.
constexpr double kVolFlowR[10] = {0.0,    0.1667, 0.3333, 0.5,    0.6667,
                                  0.8333, 1.0,    1.1667, 1.3333, 1.4167};
constexpr double kHeadR[10] = {1.25, 1.24, 1.23, 1.21, 1.17, 1.11, 1.0, 0.82, 0.49, 0.0};
constexpr double kEffR[10] = {0.2, 0.4, 0.595, 0.765, 0.893, 0.975, 1.0, 0.93, 0.6, 0.2};

QZ_IntSetValue Upto(const QZ_INTEGERPARAMETER& n) { return QZ_IntSetValue(1, v(n)); }

}  // namespace

void QZ_PUMPPERFCURVE::Assignments(Assigner& a) {
  // The versions, and whether the pump is pressure driven.
  a(42, BLOCKVERSION, "11.1");
  a(43, LATESTVERSION, Max2(StringToInt(v(*FXVERSION)), StringToInt(v(BLOCKVERSION))));
  a(44, PDRIVEN, v(*GLOBALPDRIVEN));
  // Options and counts.
  a(45, CURVEFORMAT, "Tabular data");
  a(46, PERFVAR, "Head");
  a(47, EFFVAR, "Calculated");
  a(48, FLOWVAR, "Vol-Flow");
  a(49, NCURVE, 1);
  a(50, NPOINT, 10);
  a(51, NPOINTE, 10);
  a(52, NCURVES, QZ_IntSetValue(1, v(NCURVE)));
  for (auto& i : each(NCURVES)) a(53, NPOINTS(i), v(NPOINT));
  for (auto& i : each(NCURVES)) a(54, NPOINTSE(i), v(NPOINTE));
  a(55, NCT, 1);
  a(56, NPT, 1);
  a(57, NPTE, 1);
  a(58, NCP, 1);
  a(59, EXTRAPOLATEAFFL, "No");
  a(60, INTERPOLATIONMETH, "Harwell");
  // The sizes of the curve arrays, by curve format.
  if (Is(v(CURVEFORMAT), "Tabular data")) {
    a(61, NCT, v(NCURVE));
    a(62, NPT, v(NPOINT));
    a(63, NPTE, v(NPOINTE));
  } else if (Is(v(CURVEFORMAT), "Polynomials")) {
    a(64, NCP, v(NCURVE));
  }
  // Speeds and affinity-law exponents.
  a(65, ACTSHAFTSPEED, 3600);
  a(66, REFSHAFTSPEED, 3600);
  a(67, REFSHAFTSPEED.SPEC(), QZ_Fixed);
  a(68, AFFEE, 1);
  a(69, AFFEE.SPEC(), QZ_Fixed);
  a(70, AFFEH, 2);
  a(71, AFFEH.SPEC(), QZ_Fixed);
  a(72, AFFEP, 3);
  a(73, AFFEP.SPEC(), QZ_Fixed);
  for (auto& i : each(NCURVES)) a(74, CSPEED(i), 3600);
  for (auto& i : each(NCURVES)) a(75, CSPEED(i).SPEC(), QZ_Fixed);
  // The curve data are given, each element fixed; the loops run over the
  // counts just assigned.
  auto fix = [&](int ordinal, auto& table, const QZ_IntSetValue& first,
                 const QZ_IntSetValue& second) {
    for (auto& i : each(first))
      for (auto& j : each(second)) a(ordinal, table(i, j).SPEC(), QZ_Fixed);
  };
  fix(76, VOLFLOWTAB, Upto(NCT), Upto(NPT));
  fix(77, MASSFLOWTAB, Upto(NCT), Upto(NPT));
  fix(78, VOLFLOWNTAB, Upto(NCT), Upto(NPT));
  fix(79, FLOWCOEFTAB, Upto(NCT), Upto(NPT));
  fix(80, HEADTAB, Upto(NCT), Upto(NPT));
  fix(81, HEADCOEFTAB, Upto(NCT), Upto(NPT));
  fix(82, POWERTAB, Upto(NCT), Upto(NPT));
  fix(83, PRESTAB, Upto(NCT), Upto(NPT));
  fix(84, PRESRATIOTAB, Upto(NCT), Upto(NPT));
  fix(85, PRESDIFFTAB, Upto(NCT), Upto(NPT));
  fix(86, VOLFLOWTABE, Upto(NCT), Upto(NPTE));
  fix(87, MASSFLOWTABE, Upto(NCT), Upto(NPTE));
  fix(88, VOLFLOWNTABE, Upto(NCT), Upto(NPTE));
  fix(89, FLOWCOEFTABE, Upto(NCT), Upto(NPTE));
  fix(90, EFFTAB, Upto(NCT), Upto(NPTE));
  fix(91, COEFP, Upto(NCP), QZ_IntSetValue(1, 4));
  fix(92, COEFE, Upto(NCP), QZ_IntSetValue(1, 4));
  // Scale factors, the head's bound, the diameter and the specific speed.
  a(93, SCALEH, 1);
  a(94, SCALEH.SPEC(), QZ_Fixed);
  a(95, SCALEE, 1);
  a(96, SCALEE.SPEC(), QZ_Fixed);
  a(97, HEADREF.UPPER(), 1e30);
  a(98, IMPDIAM.SPEC(), QZ_Fixed);
  a(99, NS_BEP.SPEC(), QZ_Fixed);
  a(100, NS_BEP, 5500);
  // The built-in reference curve, written into the first tabular curve for
  // a head curve over volume flow, scaled by the current flow, head and
  // efficiency.
  a(101, NPOINTD, 10);
  if (Is(v(CURVEFORMAT), "Tabular data") && Is(v(FLOWVAR), "Vol-Flow") &&
      Is(v(PERFVAR), "Head")) {
    for (int k = 1; k <= 10; ++k) a(101 + k, VOLFLOWR(k), kVolFlowR[k - 1]);
    for (int k = 1; k <= 10; ++k) a(111 + k, HEADR(k), kHeadR[k - 1]);
    for (int k = 1; k <= 10; ++k) a(121 + k, EFFR(k), kEffR[k - 1]);
    for (auto& k : each(QZ_IntSetValue(1, std::min(v(NPOINTD), v(NPOINT))))) {
      a(132, VOLFLOWTAB(1, k), v(VOLFLOWR(k)) * v(*FV_IN));
      a(133, HEADTAB(1, k), v(HEADR(k)) * v(HEAD));
      if (v(LATESTVERSION) > 11) a(134, VOLFLOWTABE(1, k), v(VOLFLOWR(k)) * v(*FV_IN));
      a(135, EFFTAB(1, k), v(EFFR(k)) * v(EFF));
    }
  }
  // Up to version 11 the efficiency curves take the flows of the
  // performance curves.
  if (Is(v(CURVEFORMAT), "Tabular data") && Is(v(EFFVAR), "Calculated") &&
      v(LATESTVERSION) <= 11) {
    auto copy = [&](int ordinal, auto& to, auto& from) {
      for (auto& i : each(Upto(NCT)))
        for (auto& j : each(Upto(NPT))) a(ordinal, to(i, j), v(from(i, j)));
    };
    if (Is(v(FLOWVAR), "Vol-Flow"))
      copy(136, VOLFLOWTABE, VOLFLOWTAB);
    else if (Is(v(FLOWVAR), "Mass-Flow"))
      copy(137, MASSFLOWTABE, MASSFLOWTAB);
    else if (Is(v(FLOWVAR), "Vol-Flow/N"))
      copy(138, VOLFLOWNTABE, VOLFLOWNTAB);
    else if (Is(v(FLOWVAR), "Flow-Coef"))
      copy(139, FLOWCOEFTABE, FLOWCOEFTAB);
  }
  // The bounds within which the limiters hold flows and curve values.
  a(140, FVMIN, 1e-5);
  a(141, FVMAX, (*FV_IN).QZ_UPPERValue());
  a(142, FMMIN, 1e-5);
  a(143, FMMAX, FM_IN.QZ_UPPERValue());
  a(144, FLOWCOEFMIN, 0.0);
  a(145, FLOWCOEFMAX, FLOWCOEF.QZ_UPPERValue());
  a(146, FV_NMIN, 0.0);
  a(147, FV_NMAX, FV_N.QZ_UPPERValue());
  a(148, HEADMIN, 0.0);
  a(149, HEADMAX, HEAD.QZ_UPPERValue());
  a(150, HEADCOEFMIN, 0.0);
  a(151, HEADCOEFMAX, HEADCOEF.QZ_UPPERValue());
  a(152, BPOWERMIN, 0.0);
  a(153, BPOWERMAX, (*BPOWER).QZ_UPPERValue());
  a(154, PRESSMIN, 0.0);
  a(155, PRESSMAX, (*P).QZ_UPPERValue());
  a(156, PRATIOMIN, 0.0);
  a(157, PRATIOMAX, (*PRATIO).QZ_UPPERValue());
  a(158, PDIFFMIN, 0.0);
  a(159, PDIFFMAX, (*PDIFF).QZ_UPPERValue());
  a(160, EFFMIN, 1e-5);
  a(161, EFFMAX, 1.0);
}

void QZ_PUMPPERFCURVE::Equations(Walker& w) {
  // The curve flow variable and the inlet flow.
  w.statement(1, [&] {
    if (Is(v(FLOWVAR), "Mass-Flow")) {
      w.eq(1, FM_IN - F_IN * MW_IN);
    } else if (Is(v(FLOWVAR), "Vol-Flow/N")) {
      w.eq(2, FV_IN - FV_N * ACTSHAFTSPEED);
    } else if (Is(v(FLOWVAR), "Flow-Coef")) {
      w.eq(3, FV_IN / UCF1 - FLOWCOEF * TIPSPEED * DISTHROATAREA);
      w.eq(4, DISTHROATAREA - 0.25 * (PI * DISTHROATDIAM * DISTHROATDIAM));
      w.eq(5, 5500 * DISTHROATDIAM - IMPDIAM * NS_BEP);
    }
  });
  // The tip speed, and the head from the head coefficient.
  w.statement(2, [&] {
    if (Is(v(PERFVAR), "Head-Coef")) {
      w.eq(6, 60 * TIPSPEED - ACTSHAFTSPEED * PI * IMPDIAM);
      w.eq(7, HEAD - 0.001 * (HEADCOEF * sqr(TIPSPEED)));
    }
  });
  // The curves.
  w.statement(3, [&] { CurveBlocks(w); });
  // The affinity laws from the reference speed to the operating speed.
  w.statement(4, [&] {
    if (!Is(v(EXTRAPOLATEAFFL), "Yes")) return;
    auto ratio = ACTSHAFTSPEED / REFSHAFTSPEED;
    if (Is(v(FLOWVAR), "Vol-Flow"))
      w.eq(114, FV_INREF - REFSHAFTSPEED * (FV_IN / ACTSHAFTSPEED));
    else if (Is(v(FLOWVAR), "Mass-Flow"))
      w.eq(115, FM_INREF - REFSHAFTSPEED * (FM_IN / ACTSHAFTSPEED));
    if (Is(v(PERFVAR), "Head")) {
      w.eq(116, HEAD - pow(ratio, AFFEH) * HEADREF);
    } else if (Is(v(PERFVAR), "Head-Coef")) {
      w.eq(117, 60 * TIPSPEEDREF - REFSHAFTSPEED * PI * IMPDIAM);
      w.eq(118, HEADREF - 0.001 * (HEADCOEFREF * sqr(TIPSPEEDREF)));
      w.eq(119, HEAD - pow(ratio, AFFEH) * HEADREF);
    } else if (Is(v(PERFVAR), "Power")) {
      w.eq(120, BPOWER - pow(ratio, AFFEP) * BPOWERREF);
    }
    if (Is(v(EFFVAR), "Calculated")) w.eq(121, EFF - pow(ratio, AFFEE) * EFFREF);
  });
}

// The curve blocks of statement 3. A performance block reads its curve at
// the curve flow (before limiting) and, for a pressure-driven pump, holds
// that flow within its bounds and ties the curve's value to the model's,
// else holds the curve's value within its bounds and ties the flow. An
// efficiency block reads its curve at the settled flow and holds the
// efficiency within its bounds. With affinity laws the head, power and
// efficiency curves are read at the reference speed.
void QZ_PUMPPERFCURVE::CurveBlocks(Walker& w) {
  const bool pressureDriven = v(PDRIVEN);
  auto curve = [&](int name, int id, auto& speed, auto& values, auto& flows, auto& flow,
                   auto& result) {
    w.call(procedure<QZProc_PPUMPCURVE>(name, id).mode(500), CURVEFORMAT, NCURVE, NPOINT,
           VECTOR(c, NCURVES, NPOINTS(c)), speed, VECTOR(c, NCURVES, CSPEED(c)),
           MATRIX(c, Upto(NCT), p, Upto(NPT), values(c, p)),
           MATRIX(c, Upto(NCT), p, Upto(NPT), flows(c, p)),
           MATRIX(c, Upto(NCP), k, QZ_IntSetValue(1, 4), COEFP(c, k)), flow, INTERPOLATIONMETH,
           result);
  };
  auto limit = [&](int name, int id, auto& value, auto& lower, auto& upper, auto& result) {
    w.call(procedure<QZProc_PLIMIT>(name, id), value, lower, upper, result);
  };
  // A performance block named `name` (its curve), the limiter and tie of
  // the pressure-driven form next, those of the flow-given form after.
  struct Ids {
    int name, curve, limitDriven, limitGiven;
  };
  auto performance = [&](const Ids& k, auto& speed, auto& values, auto& flows, auto& curveFlow,
                         auto& lower, auto& upper, auto& target, auto& result, auto& resultMin,
                         auto& resultMax, auto& modelValue) {
    curve(k.name, k.curve, speed, values, flows, curveFlow, result);
    if (pressureDriven) {
      limit(k.name + 1, k.limitDriven, curveFlow, lower, upper, target);
      w.eq(k.name + 2, modelValue - result);
    } else {
      limit(k.name + 3, k.limitGiven, result, resultMin, resultMax, modelValue);
      w.eq(k.name + 4, target - curveFlow);
    }
  };
  auto efficiency = [&](int name, int curveId, int limitId, auto& speed, auto& flows, auto& flow,
                        auto& modelValue) {
    w.call(procedure<QZProc_PPUMPCURVE>(name, curveId).mode(500), CURVEFORMAT, NCURVE, NPOINTE,
           VECTOR(c, NCURVES, NPOINTSE(c)), speed, VECTOR(c, NCURVES, CSPEED(c)),
           MATRIX(c, Upto(NCT), p, Upto(NPTE), EFFTAB(c, p)),
           MATRIX(c, Upto(NCT), p, Upto(NPTE), flows(c, p)),
           MATRIX(c, Upto(NCP), k, QZ_IntSetValue(1, 4), COEFE(c, k)), flow, INTERPOLATIONMETH,
           EFFU);
    limit(name + 1, limitId, EFFU, EFFMIN, EFFMAX, modelValue);
  };
  const bool yes = Is(v(EXTRAPOLATEAFFL), "Yes");
  const bool no = Is(v(EXTRAPOLATEAFFL), "No");
  const bool calculated = Is(v(EFFVAR), "Calculated");
  const char* perf = v(PERFVAR);
  // The blocks over an inlet flow, volume or mass: the flow at the
  // reference and at the operating speed, the curve flow and its bounds,
  // the flow tables and the calls' identifiers, block by block.
  struct Basis {
    Ids headRef, head, powerRef, power, pressure, ratio, change;
    int effRef[3], eff[3];  // name, curve id, limiter id
  };
  auto inletFlow = [&](const Basis& b, auto& refFlow, auto& flow, auto& curveFlow, auto& lower,
                       auto& upper, auto& flows, auto& flowsE) {
    if (Is(perf, "Head")) {
      if (yes)
        performance(b.headRef, REFSHAFTSPEED, HEADTAB, flows, curveFlow, lower, upper, refFlow,
                    HEADU, HEADMIN, HEADMAX, HEADREF);
      else if (no)
        performance(b.head, ACTSHAFTSPEED, HEADTAB, flows, curveFlow, lower, upper, flow, HEADU,
                    HEADMIN, HEADMAX, HEAD);
    } else if (Is(perf, "Power")) {
      if (yes)
        performance(b.powerRef, REFSHAFTSPEED, POWERTAB, flows, curveFlow, lower, upper, refFlow,
                    BPOWERU, BPOWERMIN, BPOWERMAX, BPOWERREF);
      else if (no)
        performance(b.power, ACTSHAFTSPEED, POWERTAB, flows, curveFlow, lower, upper, flow,
                    BPOWERU, BPOWERMIN, BPOWERMAX, BPOWER);
    } else if (Is(perf, "Dis-Pressure")) {
      performance(b.pressure, ACTSHAFTSPEED, PRESTAB, flows, curveFlow, lower, upper, flow, PU,
                  PRESSMIN, PRESSMAX, P);
    } else if (Is(perf, "Pres-Ratio")) {
      performance(b.ratio, ACTSHAFTSPEED, PRESRATIOTAB, flows, curveFlow, lower, upper, flow,
                  PRATIOU, PRATIOMIN, PRATIOMAX, PRATIO);
    } else if (Is(perf, "Pres-Change")) {
      performance(b.change, ACTSHAFTSPEED, PRESDIFFTAB, flows, curveFlow, lower, upper, flow,
                  PDIFFU, PDIFFMIN, PDIFFMAX, PDIFF);
    }
    if (calculated) {
      if (yes)
        efficiency(b.effRef[0], b.effRef[1], b.effRef[2], REFSHAFTSPEED, flowsE, refFlow, EFFREF);
      else if (no)
        efficiency(b.eff[0], b.eff[1], b.eff[2], ACTSHAFTSPEED, flowsE, flow, EFF);
    }
  };
  // The blocks over a flow per speed or a flow coefficient: one flow at
  // either speed, a head-coefficient curve only.
  auto headCoefficient = [&](const Ids& headRef, const Ids& head, const int (&effRef)[3],
                             const int (&eff)[3], auto& flow, auto& curveFlow, auto& lower,
                             auto& upper, auto& flows, auto& flowsE) {
    if (Is(perf, "Head-Coef")) {
      if (yes)
        performance(headRef, REFSHAFTSPEED, HEADCOEFTAB, flows, curveFlow, lower, upper, flow,
                    HEADCOEFU, HEADCOEFMIN, HEADCOEFMAX, HEADCOEFREF);
      else if (no)
        performance(head, ACTSHAFTSPEED, HEADCOEFTAB, flows, curveFlow, lower, upper, flow,
                    HEADCOEFU, HEADCOEFMIN, HEADCOEFMAX, HEADCOEF);
    }
    if (calculated) {
      if (yes)
        efficiency(effRef[0], effRef[1], effRef[2], REFSHAFTSPEED, flowsE, flow, EFFREF);
      else if (no)
        efficiency(eff[0], eff[1], eff[2], ACTSHAFTSPEED, flowsE, flow, EFF);
    }
  };
  const char* flowVar = v(FLOWVAR);
  if (Is(flowVar, "Vol-flow")) {
    inletFlow({{8, 605892272, 605893392, 605894736},
               {13, 605893840, 605894064, 605895856},
               {18, 605896640, 605897312, 605897424},
               {23, 605897536, 605898096, 605900336},
               {28, 605897984, 605904032, 605898432},
               {33, 605902240, 605902464, 605899440},
               {38, 605899664, 605898320, 605902688},
               {43, 605904816, 605898208},
               {45, 605902912, 605901792}},
              FV_INREF, FV_IN, FV_INU, FVMIN, FVMAX, VOLFLOWTAB, VOLFLOWTABE);
  } else if (Is(flowVar, "Mass-flow")) {
    inletFlow({{47, 605902128, 605898544, 605903248},
               {52, 605904368, 605900000, 605900112},
               {57, 605900896, 605897872, 605904144},
               {62, 605901904, 605900448, 605898880},
               {67, 605900560, 605904480, 605901568},
               {72, 605898768, 605901344, 605899216},
               {77, 605899552, 605901456, 605901008},
               {82, 605911984, 605905936},
               {84, 605907168, 605906496}},
              FM_INREF, FM_IN, FM_INU, FMMIN, FMMAX, MASSFLOWTAB, MASSFLOWTABE);
  } else if (Is(flowVar, "Vol-flow/N")) {
    headCoefficient({86, 605907280, 605907616, 605910304}, {91, 605910528, 605906160, 605907728},
                    {96, 605908512, 605909184}, {98, 605909408, 605909072}, FV_N, FV_NU,
                    FV_NMIN, FV_NMAX, VOLFLOWNTAB, VOLFLOWNTABE);
  } else if (Is(flowVar, "Flow-Coef")) {
    headCoefficient({100, 605911312, 605908960, 605910864},
                    {105, 605908736, 605908848, 605906608}, {110, 605905040, 605909296},
                    {112, 605911424, 605911760}, FLOWCOEF, FLOWCOEFU, FLOWCOEFMIN, FLOWCOEFMAX,
                    FLOWCOEFTAB, FLOWCOEFTABE);
  }
}

QZ_DEFINE_MODEL(PUMPPERFCURVE, "Model PUMPPERFCURVE\tV11")
