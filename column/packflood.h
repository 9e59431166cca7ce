// PACK_FLOOD: the flooding factor of one packed stage, the vapour mass flux
// over its value at the flood point. Two correlations give the flood point,
// chosen by FLOOD_CALC_METH:
// - "Eckert": the flooding line of Eckert's generalized pressure-drop chart,
//   a fifth-degree polynomial in the logarithm of the flow parameter, with
//   the water-to-liquid density ratio; the water density is 1000 kg/m3, or
//   the host's liquid density of pure water at the stage's T and P when
//   CALC_RHOM_H2O is "Yes";
// - "Kister-Gill": the pressure drop at flood from the packing factor, turned
//   into the vapour flow at flood by the orifice relation ("FX") or Leva's
//   dry-bed relation ("Leva"), as PRESSFLOW says.
// Any other method gives the flood point no equation. A column stage holds
// the model as an array element and ties its conditions, geometry and
// foaming factor to its own values; alone it has no equation for them.
#pragma once

#include "frame/model.h"

// The pressure drop/flow relation of the Kister-Gill correlation.
QZ_DECLARE_STRING_TYPE(QZ_PRESSFLOWPARAM_PACK_FLOOD)

struct QZ_EXPORT QZ_PACK_FLOOD : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> EPS;
  QZ_Global<QZ_REALPARAMETER> T_MAX;
  QZ_Global<QZ_REALPARAMETER> T_MIN;
  QZ_Global<QZ_REALPARAMETER> UCF1;
  QZ_Global<QZ_REALPARAMETER> UCF7;
  QZ_Global<QZ_STRINGPARAMETER> WATERID;
  QZ_PACKFLOODINGCALCMETHOD FLOOD_CALC_METH{true};
  QZ_PRESSFLOWPARAM_PACK_FLOOD PRESSFLOW{true};
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> Z_H2O;
  QZ_PACKINGFACTOR PACK_FAC{true};
  QZ_REALVARIABLE FLOW_PARAM{true};
  QZ_AREA ACTIVE_AREA{true};
  QZ_LENGTH HT{true};
  QZ_MOLWEIGHT MWV_IN{true};
  QZ_FLOW_MOL_VAP FV_IN{true};
  QZ_FLOW_MOL_VAP FV_IN_FLOOD{true};
  QZ_FLOW_MASS FMV_IN{true};
  QZ_MOLWEIGHT MWL{true};
  QZ_FLOW_MOL_LIQ FL{true};
  QZ_FLOW_MASS FML{true};
  QZ_VISC_LIQ VISCL{true};
  QZ_DENS_MOL_VAP RHOV_IN{true};
  QZ_DENS_MASS_VAP RHOMV_IN{true};
  QZ_DENS_MOL_LIQ RHOL{true};
  QZ_DENS_MASS_LIQ RHOML{true};
  QZ_DENS_MASS_LIQ RHOM_H2O{true};
  QZ_REALVARIABLE SYS_FOAM_FAC{true};
  QZ_REALVARIABLE C1{true};
  QZ_REALVARIABLE C2{true};
  QZ_REALVARIABLE C3{true};
  QZ_REALVARIABLE C4{true};
  QZ_REALVARIABLE C5{true};
  QZ_REALVARIABLE C6{true};
  QZ_REALVARIABLE X{true};
  QZ_REALVARIABLE Y{true};
  QZ_REALVARIABLE Y_FLOOD{true};
  QZ_FLUX_MASS G_FLOOD{true};
  QZ_REALVARIABLE G_FLOOD2{true};
  QZ_FLUX_MASS G{true};
  QZ_VELOCITY VEL{true};
  QZ_VELOCITY VEL_FLOOD{true};
  QZ_VELOCITY CS{true};
  QZ_VELOCITY CS_FLOOD{true};
  QZ_REALVARIABLE XUB{true};
  QZ_REALVARIABLE XLB{true};
  QZ_YESNO CALC_RHOM_H2O{true};
  QZ_REALVARIABLE PHI{true};
  QZ_REALVARIABLE FLOOD_FAC{true};
  QZ_REALVARIABLE IN_TO_M{true};
  QZ_REALVARIABLE FT_TO_M{true};
  QZ_REALVARIABLE P_DROP_FLOOD_IN_H2O_PER_FT{true};
  QZ_PRESS_DIFF P_DROP_FLOOD{true};
  QZ_PRESS_DROP_COEFF2 C0{true};
  QZ_REALVARIABLE C2LEVA{true};
  QZ_VELOCITY UGFLOOD{true};

  template <class M>
  void Members(M& m) {
    m(EPS, global<"EPS">);
    m(T_MAX, global<"T_MAX">);
    m(T_MIN, global<"T_MIN">);
    m(UCF1, global<"UCF1">);
    m(UCF7, global<"UCF7">);
    m(WATERID, global<"WATERID">);
    m(FLOOD_CALC_METH, "FLOOD_CALC_METH", "Flooding calculation method for packed stages");
    m(PRESSFLOW, "PRESSFLOW",
      "Pressure drop/ flow relationship to be used with Kister-Gill correlation");
    m(T, "T", "Temperature");
    m(P, "P", "Pressure");
    m(Z_H2O, "Z_H2O", nullptr, over(ComponentList()));
    m(PACK_FAC, "PACK_FAC", "Packing factor");
    m(FLOW_PARAM, "FLOW_PARAM", "Flow parameter");
    m(ACTIVE_AREA, "ACTIVE_AREA", "Active area");
    m(HT, "HT", "Height of theoretical plate");
    m(MWV_IN, "MWV_IN", "Molecular weight of vapor entering stage");
    m(FV_IN, "FV_IN", "Molar flow rate of vapor entering  stage");
    m(FV_IN_FLOOD, "FV_IN_FLOOD", "Molar flow rate of vapor entering  stage at flood point");
    m(FMV_IN, "FMV_IN", "Mass flow rate of vapor entering  stage");
    m(MWL, "MWL", "Molecular weight of liquid entering stage");
    m(FL, "FL", "Molar flow rate of liquid leaving  stage");
    m(FML, "FML", "Mass flow rate of liquid leaving  stage");
    m(VISCL, "VISCL", "Viscosity of liquid leaving stage");
    m(RHOV_IN, "RHOV_IN", "Molar density of vapor entering the stage");
    m(RHOMV_IN, "RHOMV_IN", "Mass density of vapor entering stage");
    m(RHOL, "RHOL", "Molar density of liquid leaving the stage");
    m(RHOML, "RHOML", "Mass density of liquid leaving stage");
    m(RHOM_H2O, "RHOM_H2O", "Mass density of water");
    m(SYS_FOAM_FAC, "SYS_FOAM_FAC", "System foaming factor");
    m(C1, "C1");
    m(C2, "C2");
    m(C3, "C3");
    m(C4, "C4");
    m(C5, "C5");
    m(C6, "C6");
    m(X, "X", "Abcissa(log) on Eckert GPDC");
    m(Y, "Y", "Ordinate(log) on Eckert GPDC");
    m(Y_FLOOD, "Y_FLOOD");
    m(G_FLOOD, "G_FLOOD", "Vapor mass flow rate per unit area at flood point");
    m(G_FLOOD2, "G_FLOOD2");
    m(G, "G", "Vapor mass flow rate per unit area");
    m(VEL, "VEL", "Superficial vapor velocity");
    m(VEL_FLOOD, "VEL_FLOOD", "Superficial vapor velocity at flooding");
    m(CS, "CS", "Capacity factor");
    m(CS_FLOOD, "CS_FLOOD", "Capacity factor at flooding");
    m(XUB, "XUB");
    m(XLB, "XLB");
    m(CALC_RHOM_H2O, "CALC_RHOM_H2O", "Use rigorously computed water density");
    m(PHI, "PHI", "Ratio of water mass density to liquid mass density");
    m(FLOOD_FAC, "FLOOD_FAC", "Flooding factor");
    m(IN_TO_M, "IN_TO_M");
    m(FT_TO_M, "FT_TO_M");
    m(P_DROP_FLOOD_IN_H2O_PER_FT, "P_DROP_FLOOD_IN_H2O_PER_FT",
      "Pressure drop in inches water per foot of packed ht");
    m(P_DROP_FLOOD, "P_DROP_FLOOD", "Pressure drop at flood point");
    m(C0, "C0", "Orifice coefficient");
    m(C2LEVA, "C2LEVA", "Dry friction factor coefficient in Leva correlation");
    m(UGFLOOD, "UGFLOOD", "Vapor velocity at flood point");
  }

  bool Eckert() { return Is(v(FLOOD_CALC_METH), "Eckert"); }
  bool KisterGill() { return Is(v(FLOOD_CALC_METH), "Kister-Gill"); }
  bool RigorousWater() { return Is(v(CALC_RHOM_H2O), "Yes"); }

  template <class A>
  void Assignments(A& a) {
    a(7, T.UPPER(), v(T_MAX));
    a(8, T.LOWER(), v(T_MIN));
    for (auto& c : each(ComponentList())) a(9, Z_H2O(c).SPEC(), QZ_Fixed);
    a(10, SYS_FOAM_FAC, 1.0);
    // The Eckert flooding line: Y = C1 + C2 X + ... + C6 X^5.
    a(11, C1.SPEC(), QZ_Fixed);
    a(12, C1, -3.897876);
    a(13, C2.SPEC(), QZ_Fixed);
    a(14, C2, -1.082719);
    a(15, C3.SPEC(), QZ_Fixed);
    a(16, C3, -0.08062004);
    a(17, C4.SPEC(), QZ_Fixed);
    a(18, C4, 0.007572277);
    a(19, C5.SPEC(), QZ_Fixed);
    a(20, C5, -0.004894856);
    a(21, C6.SPEC(), QZ_Fixed);
    a(22, C6, -0.001011905);
    a(23, G_FLOOD.LOWER(), 0.0);
    a(24, G_FLOOD2.LOWER(), 0.0);
    a(25, XUB.SPEC(), QZ_Fixed);
    a(26, XUB, -4.60517);
    a(27, XLB.SPEC(), QZ_Fixed);
    a(28, XLB, 2.302585);
    a(29, CALC_RHOM_H2O, "No");
    a(30, IN_TO_M.SPEC(), QZ_Fixed);
    a(31, IN_TO_M, 0.0254);
    a(32, FT_TO_M.SPEC(), QZ_Fixed);
    a(33, FT_TO_M, 0.3048);
    a(34, C0.SPEC(), QZ_Free);
    a(35, C2LEVA.SPEC(), QZ_Fixed);
    a(36, C2LEVA, 0.75);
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

  template <class W>
  void Equations(W& w) {
    // Mass flows and mass densities.
    w.statement([&] { w.eq(1, FML - FL * MWL); });
    w.statement([&] { w.eq(2, RHOML - RHOL * MWL); });
    w.statement([&] { w.eq(3, FMV_IN - FV_IN * MWV_IN); });
    w.statement([&] { w.eq(4, RHOMV_IN - RHOV_IN * MWV_IN); });
    // The vapour mass flux at the flood point.
    w.statement([&] {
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
    w.statement([&] { w.eq(21, G * ACTIVE_AREA - FMV_IN / UCF1); });
    w.statement([&] { w.eq(22, VEL * RHOMV_IN - G); });
    w.statement([&] { w.eq(23, CS - VEL * pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5)); });
    w.statement([&] { w.eq(24, VEL_FLOOD - min(1e5, G_FLOOD / RHOMV_IN)); });
    w.statement([&] {
      w.eq(25, CS_FLOOD - min(1e5, VEL_FLOOD * pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5)));
    });
    w.statement([&] { w.eq(26, FLOOD_FAC - G / (G_FLOOD * SYS_FOAM_FAC)); });
  }

  QZ_GENERATED(QZ_PACK_FLOOD, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PACK_FLOOD)
QZ_ARRAY_INSTANCE(I, QZ_PACK_FLOOD)
