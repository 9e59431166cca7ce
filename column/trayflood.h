// TRAY_FLOOD: the flooding factor of one simple sieve tray, the capacity
// parameter of the vapour over its value at flooding. From the tray spacing,
// hole and active areas, the vapour entering and the liquid leaving the tray
// it forms mass flows and densities, then the capacity parameter at flooding
// by one of two correlations: "Fair" (Fair's flooding curve fitted, with
// hole-area, surface-tension and foaming corrections) or any other method
// (Kister and Haas' spray-regime correlation, in US customary units through
// the conversion members). A column stage holds it as an array element and
// ties its inputs to its own values; alone it has no equation for them.
//
// Units: lengths m, areas m2, molar flows kmol/hr, mass flows kg/hr, volume
// flows m3/hr, densities kmol/m3 and kg/m3, surface tension N/m, capacity
// parameters m/s; UCF1 turns per hour into per second.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_TRAY_FLOOD : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> PI;
  QZ_Global<QZ_REALPARAMETER> UCF1;
  QZ_TRAYFLOODINGCALCMETHOD FLOOD_CALC_METH{true};
  QZ_LENGTH HT{true};
  QZ_LENGTH L_WEIR{true};
  QZ_REALVARIABLE FLOW_PARAM{true};
  QZ_SURF_TENS SURFL{true};
  QZ_LENGTH HOLE_DIA{true};
  QZ_REALVARIABLE HOLE_DIA2{true};
  QZ_AREA HOLE_AREA{true};
  QZ_AREA ACTIVE_AREA{true};
  QZ_MOLWEIGHT MWV_IN{true};
  QZ_FLOW_MOL_VAP FV_IN{true};
  QZ_FLOW_MASS FMV_IN{true};
  QZ_MOLWEIGHT MWL{true};
  QZ_FLOW_MOL_LIQ FL{true};
  QZ_FLOW_MASS FML{true};
  QZ_FLOW_VOL QV_IN{true};
  QZ_DENS_MOL_VAP RHOV_IN{true};
  QZ_DENS_MASS_VAP RHOMV_IN{true};
  QZ_DENS_MOL_LIQ RHOL{true};
  QZ_DENS_MASS_LIQ RHOML{true};
  QZ_VELOCITY C_SB{true};
  QZ_VELOCITY C_SB_FLOOD{true};
  QZ_REALVARIABLE SYS_FOAM_FAC{true};
  QZ_REALVARIABLE AUX1{true};
  QZ_REALVARIABLE AUX2{true};
  QZ_REALVARIABLE AUX3{true};
  QZ_REALVARIABLE HOLE_AREA_CORR{true};
  QZ_REALVARIABLE SURFL_CORR{true};
  QZ_REALVARIABLE C1{true};
  QZ_REALVARIABLE C2{true};
  QZ_REALVARIABLE C3{true};
  QZ_REALVARIABLE C4{true};
  QZ_REALVARIABLE M_TO_IN{true};
  QZ_REALVARIABLE IN_TO_M{true};
  QZ_REALVARIABLE N_TO_MN{true};
  QZ_REALVARIABLE KG_PER_CUM_TO_LB_PER_CUFT{true};
  QZ_REALVARIABLE FT_TO_M{true};
  QZ_REALVARIABLE FLOOD_FAC{true};
  QZ_LENGTH H_CT{true};
  QZ_LENGTH H_CT_H2O{true};
  QZ_FRACTION A_F{true};
  QZ_REALVARIABLE Q_L{true};
  QZ_REALVARIABLE N{true};
  QZ_REALVARIABLE M3_PER_S_TO_GPM{true};

  template <class M>
  void Members(M& m) {
    m(PI, global<"PI">);
    m(UCF1, global<"UCF1">);
    m(FLOOD_CALC_METH, "FLOOD_CALC_METH", "Flooding calculation method for simple trays");
    m(HT, "HT", "Tray spacing");
    m(L_WEIR, "L_WEIR", "Weir length");
    m(FLOW_PARAM, "FLOW_PARAM", "Flow parameter");
    m(SURFL, "SURFL", "Surface tension");
    m(HOLE_DIA, "HOLE_DIA", "Hole diameter");
    m(HOLE_DIA2, "HOLE_DIA2");
    m(HOLE_AREA, "HOLE_AREA", "Hole area");
    m(ACTIVE_AREA, "ACTIVE_AREA", "Active area");
    m(MWV_IN, "MWV_IN", "Molecular weight of vapor entering stage");
    m(FV_IN, "FV_IN", "Molar flow rate of vapor entering  stage");
    m(FMV_IN, "FMV_IN", "Mass flow rate of vapor entering  stage");
    m(MWL, "MWL", "Molecular weight of liquid entering stage");
    m(FL, "FL", "Molar flow rate of liquid leaving  stage");
    m(FML, "FML", "Mass flow rate of liquid leaving  stage");
    m(QV_IN, "QV_IN", "Volumetric flow rate of vapor entering stage");
    m(RHOV_IN, "RHOV_IN", "Molar density of vapor entering the stage");
    m(RHOMV_IN, "RHOMV_IN", "Mass density of vapor entering stage");
    m(RHOL, "RHOL", "Molar density of liquid leaving the stage");
    m(RHOML, "RHOML", "Mass density of liquid leaving stage");
    m(C_SB, "C_SB", "Capacity parameter");
    m(C_SB_FLOOD, "C_SB_FLOOD", "Capacity parameter at flooding");
    m(SYS_FOAM_FAC, "SYS_FOAM_FAC", "System foaming factor");
    m(AUX1, "AUX1");
    m(AUX2, "AUX2");
    m(AUX3, "AUX3");
    m(HOLE_AREA_CORR, "HOLE_AREA_CORR", "Correction for hole area");
    m(SURFL_CORR, "SURFL_CORR", "Surface tension correction");
    m(C1, "C1");
    m(C2, "C2");
    m(C3, "C3");
    m(C4, "C4");
    m(M_TO_IN, "M_TO_IN");
    m(IN_TO_M, "IN_TO_M");
    m(N_TO_MN, "N_TO_MN");
    m(KG_PER_CUM_TO_LB_PER_CUFT, "KG_PER_CUM_TO_LB_PER_CUFT");
    m(FT_TO_M, "FT_TO_M");
    m(FLOOD_FAC, "FLOOD_FAC", "Flooding factor");
    m(H_CT, "H_CT", "Clear liquid height at transition from froth to spray");
    m(H_CT_H2O, "H_CT_H2O", "h_ct for water");
    m(A_F, "A_F", "Ratio of hole area to active area");
    m(Q_L, "Q_L");
    m(N, "N");
    m(M3_PER_S_TO_GPM, "M3_PER_S_TO_GPM");
  }

  // The foaming factor's value; Fair's curve-fit coefficients and the unit
  // conversions, fixed.
  template <class A>
  void Assignments(A& a) {
    a(3, SYS_FOAM_FAC, 1.0);
    a(4, C1.SPEC(), QZ_Fixed);
    a(5, C1, -0.00667);
    a(6, C2.SPEC(), QZ_Fixed);
    a(7, C2, 0.0192);
    a(8, C3.SPEC(), QZ_Fixed);
    a(9, C3, -0.434);
    a(10, C4.SPEC(), QZ_Fixed);
    a(11, C4, 1.466);
    a(12, M_TO_IN.SPEC(), QZ_Fixed);
    a(13, M_TO_IN, 39.37008);
    a(14, IN_TO_M.SPEC(), QZ_Fixed);
    a(15, IN_TO_M, 0.0254);
    a(16, N_TO_MN.SPEC(), QZ_Fixed);
    a(17, N_TO_MN, 1000.0);
    a(18, KG_PER_CUM_TO_LB_PER_CUFT.SPEC(), QZ_Fixed);
    a(19, KG_PER_CUM_TO_LB_PER_CUFT, 0.062427962);
    a(20, FT_TO_M.SPEC(), QZ_Fixed);
    a(21, FT_TO_M, 0.3048);
    a(22, M3_PER_S_TO_GPM.SPEC(), QZ_Fixed);
    a(23, M3_PER_S_TO_GPM, 15850.32324);
  }

  template <class W>
  void Equations(W& w) {
    // Mass flows and mass densities.
    w.statement([&] { w.eq(1, FML - FL * MWL); });
    w.statement([&] { w.eq(2, RHOML - RHOL * MWL); });
    w.statement([&] { w.eq(3, FMV_IN - FV_IN * MWV_IN); });
    w.statement([&] { w.eq(4, RHOMV_IN - RHOV_IN * MWV_IN); });
    // The capacity parameter at flooding.
    w.statement([&] {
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
    w.statement([&] { w.eq(22, QV_IN - FMV_IN / RHOMV_IN); });
    w.statement([&] {
      w.eq(23, C_SB - QV_IN / (ACTIVE_AREA * UCF1) * pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5));
    });
    w.statement([&] { w.eq(24, FLOOD_FAC - C_SB / C_SB_FLOOD); });
  }

  QZ_GENERATED(QZ_TRAY_FLOOD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TRAY_FLOOD)
QZ_ARRAY_INSTANCE(I, QZ_TRAY_FLOOD)
