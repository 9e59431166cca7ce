#include "column/packflood.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_PRESSFLOWPARAM_PACK_FLOOD, "FX", "FX\"Leva\"")

void QZ_PACK_FLOOD::Members(MemberWalk& m) {
#include "column/packflood.members"
}

void QZ_PACK_FLOOD::Assignments(Assigner& a) {
  a(7, T.UPPER(), v(T_MAX));
  a(8, T.LOWER(), v(T_MIN));
  for (auto& c : each(ComponentList())) a(9, Z_H2O(c).SPEC(), QZ_Fixed);
  a(10, SYS_FOAM_FAC, 1.0);
  // The Eckert flooding line: Y = C1 + C2 X + ... + C6 X^5.
  a.fix(11, 12, C1, -3.897876);
  a.fix(13, 14, C2, -1.082719);
  a.fix(15, 16, C3, -0.08062004);
  a.fix(17, 18, C4, 0.007572277);
  a.fix(19, 20, C5, -0.004894856);
  a.fix(21, 22, C6, -0.001011905);
  a(23, G_FLOOD.LOWER(), 0.0);
  a(24, G_FLOOD2.LOWER(), 0.0);
  a.fix(25, 26, XUB, -4.60517);
  a.fix(27, 28, XLB, 2.302585);
  a(29, CALC_RHOM_H2O, "No");
  a.fix(30, 31, IN_TO_M, 0.0254);
  a.fix(32, 33, FT_TO_M, 0.3048);
  a(34, C0.SPEC(), QZ_Free);
  a.fix(35, 36, C2LEVA, 0.75);
  // Pure water for the rigorous density; a list without the water
  // component has no element to set.
  if (Eckert() && RigorousWater()) {
    const char* water = v(WATERID);
    QZ_StrSetValue others;
    others += v(ComponentList());
    others -= QZ_StrSetValue().Add(water);
    for (auto& c : each(others)) a(37, Z_H2O(c), 0.0);
    if (InSet(water, v(ComponentList()))) a(38, Z_H2O(water), 1.0);
  }
}

void QZ_PACK_FLOOD::Equations(Walker& w) {
  // Mass flows and mass densities.
  w.statement(1, [&] { w.eq(1, FML - FL * MWL); });
  w.statement(2, [&] { w.eq(2, RHOML - RHOL * MWL); });
  w.statement(3, [&] { w.eq(3, FMV_IN - FV_IN * MWV_IN); });
  w.statement(4, [&] { w.eq(4, RHOMV_IN - RHOV_IN * MWV_IN); });
  // The vapour mass flux at the flood point.
  w.statement(5, [&] {
    if (Eckert()) {
      if (RigorousWater())
        w.call(procedure<QZProc_PDENS_MASS_LIQ>(5, 615482512).list(ComponentList()), T, P,
               Z_H2O, RHOM_H2O);
      else
        w.eq(6, -1000.0 + RHOM_H2O);
      w.eq(7, PHI - RHOM_H2O / RHOML);
      w.eq(8, FLOW_PARAM - (FML / max(1e-07, FMV_IN)) * pow(RHOMV_IN / RHOML, 0.5));
      w.eq(9, ln(max(1e-30, FLOW_PARAM)) - X);
      w.eq(10, Y - (C1 + X * (C2 + X * (C3 + X * (C4 + X * (C5 + X * C6))))));
      w.eq(11, Y_FLOOD - exp(min(70, Y)));
      w.eq(12, G_FLOOD2 - min(1e10, (0.012786255 * ((Y_FLOOD * RHOMV_IN) * (RHOML * UCF7))) /
                                        ((PACK_FAC * PHI) * pow(VISCL, 0.2))));
      w.eq(13, max(G_FLOOD2, 1e-05) - G_FLOOD * G_FLOOD);
    } else if (KisterGill()) {
      w.eq(14, -1000.0 + RHOM_H2O);
      w.eq(15, P_DROP_FLOOD_IN_H2O_PER_FT - 0.115 * pow(PACK_FAC * FT_TO_M, 0.7));
      w.eq(16, P_DROP_FLOOD / HT - (1e-05 * ((P_DROP_FLOOD_IN_H2O_PER_FT * IN_TO_M) *
                                             (UCF7 * RHOM_H2O))) /
                                       FT_TO_M);
      if (Is(v(PRESSFLOW), "FX")) {
        w.eq(17, P_DROP_FLOOD * RHOV_IN - (FV_IN_FLOOD * (FV_IN_FLOOD + EPS)) * C0);
      } else if (Is(v(PRESSFLOW), "Leva")) {
        // 1e5/248.84, 1/0.3048 and (1/16.01846)/0.3048^2: bar to inches of
        // water, m to ft and kg/m3 per lb/ft3 over ft2 per m2.
        w.eq(18, (401.86465198521137 * P_DROP_FLOOD) / (3.280839895013123 * HT) -
                     0.6719691166759927 *
                         ((C2LEVA * RHOMV_IN) * (UGFLOOD * max(UGFLOOD, 1e-05))));
        w.eq(19, 3600 * ((UGFLOOD * RHOV_IN) * ACTIVE_AREA) - FV_IN_FLOOD);
      }
      w.eq(20, FV_IN_FLOOD * MWV_IN - (G_FLOOD * ACTIVE_AREA) * UCF1);
    }
  });
  // The actual and the flood-point loads, and the flooding factor.
  w.statement(6, [&] { w.eq(21, G * ACTIVE_AREA - FMV_IN / UCF1); });
  w.statement(7, [&] { w.eq(22, VEL * RHOMV_IN - G); });
  w.statement(8, [&] { w.eq(23, CS - VEL * pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5)); });
  w.statement(9, [&] { w.eq(24, VEL_FLOOD - min(1e5, G_FLOOD / RHOMV_IN)); });
  w.statement(10, [&] {
    w.eq(25, CS_FLOOD - min(1e5, VEL_FLOOD * pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5)));
  });
  w.statement(11, [&] { w.eq(26, FLOOD_FAC - G / (G_FLOOD * SYS_FOAM_FAC)); });
}

QZ_DEFINE_MODEL(PACK_FLOOD, "Model PACK_FLOOD\tV11")
QZ_ARRAY_DEFINE(I, QZ_PACK_FLOOD)
