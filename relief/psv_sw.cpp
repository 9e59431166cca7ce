#include "relief/psv_sw.h"

#include "relief/heatcapacity.h"
#include "relief/regime.h"
#include "frame/describe.h"

void QZ_PSV_SW::Members(MemberWalk& m) {
#include "relief/psv_sw.members"
}

void QZ_PSV_SW::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(9, GJ_TO_MJ, 1000.0);
  a(10, MJ_TO_J, 1000000.0);
  a(11, KJ_TO_J, 1000.0);
  a(12, POLYMERPROP, "No");
  a(13, T.UPPER(), v(T_MAX));
  a(14, T.LOWER(), v(T_MIN));
  a(15, T0.UPPER(), 273.15 + v(T_MAX));
  a(16, T0.LOWER(), 273.15 + v(T_MIN));
  a(17, ETA.LOWER(), 1e-4);
  a(18, ETA_CRIT, 1.0);
  a(19, ETA_CRIT.LOWER(), 1e-4);
  a(20, ETA_CRIT_LIQ, 1.0);
  a(21, ETA_CRIT_2P, 1.0);
  a(22, ETA_CRIT_VAP, 1.0);
  a(23, CP_V, 1);
  a(24, CV_V, 1);
  for (auto& c : each(C)) a(25, X(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(26, X1(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(27, X2(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(28, Y(c), 1.0 / SizeOfSet(v(C)));
}

void QZ_PSV_SW::Equations(Walker& w) {
  const bool vo = Is(v(VALIDPHASES), "Vapor-Only");
  // The heat capacities and the isentropic exponent of the vapour.
  w.statement(1, [&] { qz::relief::VapourCp(w, *this, 605938528); });
  w.statement(2, [&] { qz::relief::VapourCv(w, *this, 605943456); });
  w.statement(3, [&] { w.eq(3, K - CP_V / CV_V); });
  // The liquid's: the vapour's for a vapour; with polymer properties
  // statement 27 gives it.
  w.statement(4, [&] {
    if (vo)
      w.eq("InletLiqMolarHeatCap", CP_L0_MOL - CP_V);
    else
      qz::relief::InletLiquidCp(w, *this, v(VALIDPHASES), {605942672, 605941888, 605943008});
  });
  w.statement(5, [&] { w.eq("InletLiqMassHeatCap", CP_L0 - CP_L0_MOL / MWL); });
  // The inlet: volumes, vapour mass fraction, vapour pressure, subcooling,
  // heat of evaporation and the two-phase volume.
  w.statement(6, [&] { w.eq("SpecificVolume_liq", -1.0 + V_L0 * RHOL * MWL); });
  w.statement(7, [&] { w.eq("SpecificVolume_vap", -1.0 + V_V0 * RHOV * MWV); });
  w.statement(8, [&] {
    w.eq("MassGasFraction", X0 - E0 * V_L0 / ((1 - E0) * V_V0 + E0 * V_L0));
  });
  w.statement(9, [&] {
    if (vo)
      w.eq(13, P_T0 - P);
    else if (Is(v(VALIDPHASES), "Vapor-Liquid"))
      w.eq(14, P_T0 * (1 - LFACTOR) - P * (1 - VFACTOR));
    else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
      w.eq(15, P_T0 * (1 - L1FACTOR) * (1 - L2FACTOR) - P * (1 - VFACTOR));
  });
  w.statement(10, [&] { w.eq("DegreeOfSubCooling", ETA_S - P_T0 / P); });
  w.statement(11, [&] { w.eq("InletHeatEvap", DH_V0 / GJ_TO_MJ + (HL / MWL - HV / MWV)); });
  w.statement(12, [&] { w.eq("SpecificVolume", V_0 - (X0 * V_V0 + (1 - X0) * V_L0)); });
  // The compressibility factors and the border of the liquid regime.
  w.statement(13, [&] { w.eq("PressureFactor_in", ETA_SMIN - 2 * OMIGA / (1 + 2 * OMIGA)); });
  w.statement(14, [&] {
    w.eq("CompressibilityFactor_gas", OMIGA_GAS - X0 * (V_V0 - V_L0) / V_0);
  });
  w.statement(15, [&] {
    w.eq("CompressibilityFactor",
         OMIGA - (OMIGA_GAS + ETA_S * CP_L0 * (KJ_TO_J * P * (UCF3 * T0)) / V_0 *
                                  sqr((V_V0 - V_L0) / (DH_V0 * MJ_TO_J))));
  });
  // The critical ratios of the three regimes.
  w.statement(16, [&] { w.eq("CriticalPresFactor_liq", ETA_CRIT_LIQ - ETA_S); });
  w.statement(17, [&] {
    w.eq("CriticalPresFactor_2p",
         1.0 - ((1 + sqr(OMIGA) - 2 * OMIGA) * sqr(ETA_CRIT_2P) / (2 * (ETA_S * (1e-08 + OMIGA))) -
                2 * ((-1.0 + OMIGA) * ETA_CRIT_2P) +
                OMIGA * ETA_S * ln(max(ETA_CRIT_2P / ETA_S, 1e-10)) + 1.5 * (OMIGA * ETA_S)));
  });
  w.statement(18, [&] {
    w.eq("CriticalPresFactor_vap",
         ETA_CRIT_VAP - pow(2 / (1 + K), K / max(-1.0 + K, 1e-05)));
  });
  // Critical at or below the critical ratio: the working ratio is the
  // critical one.
  w.statement(19, [&] { qz::relief::WorkingRatio(w, 9, *this); });
  // The regime: liquid, vapour, else two-phase.
  w.statement(20, [&] {
    w.cond(10, ETA_S < ETA_SMIN,
           [&] {
             w.eq(29, ETA_CRIT - ETA_CRIT_LIQ);
             w.eq(30, PSI_SQ - PSI_SQ_LIQ);
           },
           [&] {
             w.cond(11, ETA_S > 1.001,
                    [&] {
                      w.eq(31, ETA_CRIT - ETA_CRIT_VAP);
                      w.eq(32, PSI_SQ - PSI_SQ_VAP);
                    },
                    [&] {
                      w.eq(33, ETA_CRIT - ETA_CRIT_2P);
                      w.eq(34, PSI_SQ - PSI_SQ_2P);
                    });
           });
  });
  w.statement(21, [&] { w.eq("CriticalPressure", P_CRIT - P * ETA_CRIT); });
  // The flow functions of the three regimes at the working ratio, and the
  // flux.
  w.statement(22, [&] { w.eq("FlowFunction_liq", PSI_SQ_LIQ + (-1.0 + ETA)); });
  w.statement(23, [&] {
    w.eq("FlowFunction_2p",
         2 * (PSI_SQ_2P * sqr(1 + OMIGA * (-1.0 + ETA_S / ETA))) -
             (2 * (1 - ETA_S) +
              2 * (OMIGA * ETA_S * ln(ETA_S / ETA) - (-1.0 + OMIGA) * (ETA_S - ETA))));
  });
  w.statement(24, [&] {
    w.eq("FlowFunction_vap", PSI_SQ_VAP - K / max(-1.0 + K, 1e-05) *
                                              (pow(ETA, 2 / K) - pow(ETA, (1 + K) / K)));
  });
  w.statement(25, [&] {
    w.eq("SpecificMassFlow", FLUX - pow(2 * (PSI_SQ * P * UCF3) / V_0, 0.5));
  });
  w.statement(26, [&] { w.eq("AbsTemp", T0 - (T + UCF12)); });
  // The liquid heat capacities of a polymer mixture.
  w.statement(27, [&] {
    qz::relief::PolymerInletLiquidCp(w, *this, v(VALIDPHASES), {605943232, 605943792, 605943904});
  });
}

QZ_DEFINE_MODEL(PSV_SW, "Model PSV_SW\tV11")
QZ_ARRAY_DEFINE(I, QZ_PSV_SW)
