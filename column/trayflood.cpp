#include "column/trayflood.h"
#include "frame/describe.h"

void QZ_TRAY_FLOOD::Members(MemberWalk& m) {
#include "column/trayflood.members"
}

// The foaming factor's value; Fair's curve-fit coefficients and the unit
// conversions, fixed.
void QZ_TRAY_FLOOD::Assignments(Assigner& a) {
  a(3, SYS_FOAM_FAC, 1.0);
  a.fix(4, 5, C1, -0.00667);
  a.fix(6, 7, C2, 0.0192);
  a.fix(8, 9, C3, -0.434);
  a.fix(10, 11, C4, 1.466);
  a.fix(12, 13, M_TO_IN, 39.37008);
  a.fix(14, 15, IN_TO_M, 0.0254);
  a.fix(16, 17, N_TO_MN, 1000.0);
  a.fix(18, 19, KG_PER_CUM_TO_LB_PER_CUFT, 0.062427962);
  a.fix(20, 21, FT_TO_M, 0.3048);
  a.fix(22, 23, M3_PER_S_TO_GPM, 15850.32324);
}

void QZ_TRAY_FLOOD::Equations(Walker& w) {
  // Mass flows and mass densities.
  w.statement(1, [&] { w.eq(1, FML - FL * MWL); });
  w.statement(2, [&] { w.eq(2, RHOML - RHOL * MWL); });
  w.statement(3, [&] { w.eq(3, FMV_IN - FV_IN * MWV_IN); });
  w.statement(4, [&] { w.eq(4, RHOMV_IN - RHOV_IN * MWV_IN); });
  // The capacity parameter at flooding.
  w.statement(5, [&] {
    if (Is(v(FLOOD_CALC_METH), "Fair")) {
      w.eq(5, FLOW_PARAM - FML / max(1e-7, FMV_IN) * pow(RHOMV_IN / RHOML, 0.5));
      w.eq(6, ln(max(1e-30, FLOW_PARAM)) - (AUX1 - C2) / C1);
      w.eq(7, AUX2 - (C3 * FLOW_PARAM + C4));
      w.eq(8, AUX3 - max(0.001, AUX1 * exp(AUX2 * HT)));
      w.eq(9, HOLE_AREA_CORR - min(1.0, 0.5 + 5.0 * HOLE_AREA / ACTIVE_AREA));
      w.eq(10, SURFL_CORR - pow(50.0 * SURFL, 0.2));
      w.eq(11, C_SB_FLOOD - AUX3 * HOLE_AREA_CORR * (SURFL_CORR * SYS_FOAM_FAC));
    } else {
      w.eq(12, Q_L - FML / UCF1 / RHOML * M3_PER_S_TO_GPM / (L_WEIR * M_TO_IN));
      w.eq(13, A_F - HOLE_AREA / ACTIVE_AREA);
      w.eq(14, HOLE_DIA2 - HOLE_DIA * HOLE_DIA);
      w.eq(15, H_CT_H2O * (1 + 0.0036 * (pow(max(Q_L, 1e-5), -0.59) * pow(A_F, -1.79))) -
                   0.29 * (IN_TO_M * pow(A_F, -0.791) * pow(HOLE_DIA * M_TO_IN, 0.833)));
      w.eq(16, N - 0.0231 * (HOLE_DIA * M_TO_IN) / A_F);
      w.eq(17, H_CT - H_CT_H2O * pow(62.2 / (RHOML * KG_PER_CUM_TO_LB_PER_CUFT),
                                     0.5 * (1.0 - N)));
      w.eq(18, AUX1 - pow(HOLE_DIA2 * sqr(M_TO_IN) * (SURFL * N_TO_MN) /
                              (RHOML * KG_PER_CUM_TO_LB_PER_CUFT),
                          0.125));
      w.eq(19, AUX2 - pow(RHOMV_IN / RHOML, 0.1));
      w.eq(20, AUX3 - pow(HT / H_CT, 0.5));
      w.eq(21, C_SB_FLOOD - 0.144 * (FT_TO_M * AUX1 * (AUX2 * AUX3 * SYS_FOAM_FAC)));
    }
  });
  // The vapour load and the flooding factor.
  w.statement(6, [&] { w.eq(22, QV_IN - FMV_IN / RHOMV_IN); });
  w.statement(7, [&] {
    w.eq(23, C_SB - QV_IN / (ACTIVE_AREA * UCF1) * pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5));
  });
  w.statement(8, [&] { w.eq(24, FLOOD_FAC - C_SB / C_SB_FLOOD); });
}

QZ_DEFINE_MODEL(TRAY_FLOOD, "Model TRAY_FLOOD\tV11")
QZ_ARRAY_DEFINE(I, QZ_TRAY_FLOOD)
