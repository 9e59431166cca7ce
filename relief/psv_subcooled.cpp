#include "relief/psv_subcooled.h"

#include "relief/heatcapacity.h"
#include "relief/regime.h"
#include "frame/describe.h"

void QZ_PSV_SUBCOOLED::Members(MemberWalk& m) {
#include "relief/psv_subcooled.members"
}

void QZ_PSV_SUBCOOLED::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(6, POLYMERPROP, "No");
  a(7, GC.LOWER(), 0);
  a(8, G2.LOWER(), 0);
  a(9, T.UPPER(), v(T_MAX));
  a(10, T.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(11, X(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(12, X1(c), 1.0 / SizeOfSet(v(C)));
  for (auto& c : each(C)) a(13, X2(c), 1.0 / SizeOfSet(v(C)));
}

void QZ_PSV_SUBCOOLED::Equations(Walker& w) {
  // The liquid's heat capacity (with polymer properties statement 13 gives
  // it) and specific volumes.
  w.statement(1, [&] {
    qz::relief::InletLiquidCp(w, *this, v(VALIDPHASES), {605955104, 605954208, 605952080});
  });
  w.statement(2, [&] { w.eq("InletLiqMassHeatCap", CP_L0 - CP_L0_MOL / MWL); });
  w.statement(3, [&] { w.eq("SpecificVolume_liq", -1.0 + V_L0 * RHOL * MWL); });
  w.statement(4, [&] { w.eq("SpecificVolume_vap", -1.0 + V_V0 * RHOV * MWV); });
  // The omega parameter and the saturation pressure.
  w.statement(5, [&] {
    w.eq("OmegaEqn", OMEGA * V_L0 -
                         0.001 * (CP_L0 * (T + UCF12) *
                                  (P_SAT * BAR_TO_N_M2 *
                                   sqr((V_V0 - V_L0) / (GJ_TO_KJ * (HV / MWV - HL / MWL))))));
  });
  w.statement(6, [&] {
    if (Is(v(VALIDPHASES), "Vapor-Liquid"))
      w.eq(9, P_SAT * (1 - LFACTOR) - P * (1 - VFACTOR));
    else if (Is(v(VALIDPHASES), "Vapor-Liquid-Liquid"))
      w.eq(10, P_SAT * (1 - L1FACTOR) * (1 - L2FACTOR) - P * (1 - VFACTOR));
  });
  w.statement(7, [&] { w.eq("SaturationPressureRatio", ETA_SAT * P - P_SAT); });
  w.statement(8, [&] { w.eq("CriticalPressureRatio", ETA_CRIT * P - P_CRIT); });
  w.statement(9, [&] { w.eq("TestCondition", 2 * (TEST_CONDITION * OMEGA) - (-1.0 + 2 * OMEGA)); });
  // The critical flux: choked at the saturation pressure when strongly
  // subcooled, else at the two-phase critical ratio.
  w.statement(10, [&] {
    w.cond("CriticalFluxCalculation", ETA_SAT < TEST_CONDITION,
           [&] {
             w.eq(14, sqr(GC) - 2 * (RHOL * MWL * (BAR_TO_N_M2 * (P - P_SAT))));
             w.eq(15, ETA_CRIT - ETA_SAT);
           },
           [&] {
             w.eq(16, sqr(GC) - P * BAR_TO_N_M2 * (sqr(ETA_CRIT) * (RHOL * MWL)) /
                                    (OMEGA * ETA_SAT));
             w.eq(17, ETA_CRIT - ETA_SAT / TEST_CONDITION *
                                     (1 - pow(1 - 1 / ETA_SAT * TEST_CONDITION, 0.5)));
           });
  });
  // The sub-critical flux at the exit ratio.
  w.statement(11, [&] {
    w.eq("SubCriticalFluxCalculation",
         G2 * (1 + OMEGA * (-1.0 + ETA_SAT / ETA)) -
             pow(P * BAR_TO_N_M2 * (RHOL * MWL), 0.5) *
                 pow(2 * (1 - ETA_SAT) +
                         2 * (OMEGA * ETA_SAT * ln(ETA_SAT / ETA) - (-1.0 + OMEGA) * (ETA_SAT - ETA)),
                     0.5));
  });
  // Sub-critical while the critical ratio lies below the exit ratio.
  w.statement(12, [&] { qz::relief::LimitFlowBelowCritical(w, 19, *this, ETA); });
  w.statement(13, [&] {
    qz::relief::PolymerInletLiquidCp(w, *this, v(VALIDPHASES), {605949280, 605950288, 605954768});
  });
}

QZ_DEFINE_MODEL(PSV_SUBCOOLED, "Model PSV_SUBCOOLED\tV11")
QZ_ARRAY_DEFINE(I, QZ_PSV_SUBCOOLED)
