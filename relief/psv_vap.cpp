#include "relief/psv_vap.h"

#include "relief/heatcapacity.h"
#include "relief/regime.h"
#include "frame/describe.h"

void QZ_PSV_VAP::Members(MemberWalk& m) {
#include "relief/psv_vap.members"
}

void QZ_PSV_VAP::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(5, K.LOWER(), 1.00001);
  a(6, T.UPPER(), v(T_MAX));
  a(7, T.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(8, Y(c), 1.0 / SizeOfSet(v(C)));
  a(9, CP_V, 1);
  a(10, CV_V, 1);
  a(11, ETA.LOWER(), 0.0001);
  a(12, ETA_CRIT, 1.0);
  a(13, ETA_CRIT.LOWER(), 0.0001);
}

void QZ_PSV_VAP::Equations(Walker& w) {
  // The heat capacities and the isentropic exponent.
  w.statement(1, [&] { qz::relief::VapourCp(w, *this, 605952192); });
  w.statement(2, [&] { qz::relief::VapourCv(w, *this, 605953200); });
  w.statement(3, [&] { w.eq(3, K - max(1.00001, CP_V / CV_V)); });
  // The critical ratio and pressure.
  w.statement(4, [&] { w.eq("CriticalPresFactor", ETA_CRIT - pow(2 / (1 + K), K / (-1.0 + K))); });
  w.statement(5, [&] { w.eq("CriticalPressure", P_CRIT - P * ETA_CRIT); });
  // Critical at or below the critical ratio: the working ratio is the
  // critical one.
  w.statement(6, [&] { qz::relief::WorkingRatio(w, 1, *this); });
  // The flow function at the working ratio and the flux.
  w.statement(7, [&] {
    w.eq("FlowFunction", PSI_SQ - K / (-1.0 + K) * (pow(ETA, 2 / K) - pow(ETA, (1 + K) / K)));
  });
  w.statement(8, [&] {
    w.eq("MassFlux", FLUX * abs(FLUX + EPS) * (1 - AREA_RATIO * AREA_RATIO) / (2.0 * MW) * UCF8 -
                         PSI_SQ * P * RHO);
  });
}

QZ_DEFINE_MODEL(PSV_VAP, "Model PSV_VAP\tV11")
QZ_ARRAY_DEFINE(I, QZ_PSV_VAP)
