// The Schmidt-Westphal omega method of a relief valve, driven alone through
// its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

struct Sw : qztest::Method {
  explicit Sw(const char* phases = nullptr, const char* polymer = nullptr,
              const V& components = {"A", "B"})
      : Method("PSV_SW", components, {{"VALIDPHASES", phases}, {"POLYMERPROP", polymer}}) {}
};

TEST(SchmidtWestphal, RegistersItsPropertiesAndAssignsItsDefaults) {
  Sw s(nullptr, nullptr, {"A", "B", "C", "D"});
  ASSERT_TRUE(s.s.Run()) << s.s.Errors();
  auto lines = qztest::PropertyLines(*s.r().model);
  ASSERT_EQ(lines.size(), 70u);
  EXPECT_EQ(V(lines.begin() + 11, lines.begin() + 17),
            (V{"VALIDPHASES|QZ_VALIDPHASETYPE|Valid phases", "POLYMERPROP|QZ_YESNO|-",
               "T|QZ_TEMPERATURE|-", "P_T0|QZ_PRESSURE|Inlet vapor pressure",
               "P|QZ_PRESSURE|Inlet pressure", "T0|QZ_TEMPERATURE_ABS|Inlet temperature"}));
  EXPECT_EQ(lines[41], "BETA|QZ_FRACTION|Molar ratio of the first liquid phase to the total "
                       "liquid mixture");
  EXPECT_EQ(lines[68], "SFLOWC|QZ_ARRAY_S<QZ_SEG_MASS,QZ_SEG_MASS>|-");
  V assigned = qztest::AssignmentLines(s.r());
  for (const std::string& line : V{
           "15 T0.UPPER=10000.0", std::string("16 T0.LOWER=") + SUValue(273.15 + -253.15).Text(), "23 CP_V=1",
        "24 CV_V=1",  // integers, not 1.0 "18 ETA_CRIT=1.0", std::string("19 ETA_CRIT.LOWER=") + SUValue(1e-4).Text(), "25 X(D)=0.25",
        "28 Y(A)=0.25", R"(12 POLYMERPROP="No")"})
    EXPECT_NE(std::find(assigned.begin(), assigned.end(), line), assigned.end()) << line;
}

// The valid phases and the polymer switch choose the liquid heat capacity,
// the vapour-pressure equation and the polymer procedures; 26 equations
// stand in every case.
TEST(SchmidtWestphal, TheOptionsChooseTheStatements) {
  struct Case {
    const char* phases;
    const char* polymer;
    int equations;
    int procedures;
  };
  for (const Case& c : std::vector<Case>{{"Vapor-Only", nullptr, 28, 2},
                                         {"Vapor-Only", "Yes", 28, 2},
                                         {"Vapor-Liquid", nullptr, 28, 3},
                                         {"vapor-liquid", "yes", 28, 3},
                                         {"Vapor-Liquid-Liquid", nullptr, 30, 4},
                                         {"Vapor-Liquid-Liquid", "Yes", 30, 4},
                                         {"Liquid-Only", nullptr, 26, 2},
                                         {"Liquid-Only", "Yes", 26, 2}}) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.polymer ? c.polymer : "-"));
    Sw s(c.phases, c.polymer);
    ASSERT_TRUE(s.s.Run()) << s.s.Errors();
    EXPECT_EQ(s.Count(), c.equations);
    EXPECT_EQ(s.Procedures(), c.procedures);
    s.ExpectNonZerosFollowTheStreams();
    const bool other = std::string(c.phases) == "Liquid-Only";
    for (int k : {4, 9, 27})
      for (const auto& e : s.r().equations)
        EXPECT_FALSE(other && e.group - s.r().firstGroup == k) << e.name;
  }
  Sw vll("Vapor-Liquid-Liquid", "Yes");
  ASSERT_TRUE(vll.s.Run()) << vll.s.Errors();
  EXPECT_EQ(vll.Stream("InletLiqMolarHeatCap2[1]"),
            "[proc PCP_MOL_LIQP 1] CP_L0_MOL2 T P X2(A) X2(B) ZMOMC SMOMC");
  EXPECT_EQ(qztest::Equations(vll.r(), "InletLiqMolarHeatCap2[1]")[0]->procStatement, 605943904);
  EXPECT_EQ(vll.Stream("QZ_Eqn15"),
            "[20] [21] [21] P_T0 [20] 1 L1FACTOR [20] 1 L2FACTOR [21] P [20] 1 VFACTOR");
  Sw vo("Vapor-Only");
  ASSERT_TRUE(vo.s.Run()) << vo.s.Errors();
  EXPECT_EQ(vo.Stream("InletLiqMolarHeatCap"), "[20] CP_L0_MOL CP_V");
  EXPECT_EQ(vo.Stream("QZ_Eqn13"), "[20] P_T0 P");
}

TEST(SchmidtWestphal, TheStreamsOfTheOmegaMethod) {
  Sw s;
  ASSERT_TRUE(s.s.Run()) << s.s.Errors();
  EXPECT_EQ(s.Stream("CompressibilityFactor"),
            "[20] OMIGA [19] OMIGA_GAS [21] [22] [21] [21] ETA_S CP_L0 [21] [21] KJ_TO_J P [21] "
            "UCF3 T0 V_0 [40] [22] [20] V_V0 V_L0 [21] DH_V0 MJ_TO_J");
  EXPECT_EQ(s.Stream("CriticalPresFactor_2p"),
            "[20] 1.0 [19] [19] [20] [22] [21] [20] [19] 1 [40] OMIGA [21] 2 OMIGA [40] "
            "ETA_CRIT_2P [21] 2 [21] ETA_S [19] 1e-08 OMIGA [21] 2 [21] [19] -1.0 OMIGA "
            "ETA_CRIT_2P [21] [21] OMIGA ETA_S [37] [98] [22] ETA_CRIT_2P ETA_S 1e-10 [21] 1.5 "
            "[21] OMIGA ETA_S");
  EXPECT_EQ(s.Stream("SpecificMassFlow"),
            "[20] FLUX [24] [22] [21] 2 [21] [21] PSI_SQ P UCF3 V_0 0.5");
  EXPECT_EQ(s.NonZerosOf("AbsTemp"), (V{"T0", "T", "UCF12"}));
  EXPECT_EQ(s.Stream("VapHeatCapConV[1]"), "[proc PCV_MOL_VAP 1] CV_V T P Y(A) Y(B)");
  EXPECT_EQ(qztest::Equations(s.r(), "VapHeatCapConP[1]")[0]->procStatement, 605938528);
  // Both branches of the critical flag push the same names at the same
  // indices; the regime's three branches share theirs.
  for (const char* name : {"Pressurefactor", "CriticalFlag"}) {
    auto both = qztest::Equations(s.r(), name);
    ASSERT_EQ(both.size(), 2u) << name;
    EXPECT_EQ(both[0]->index, both[1]->index) << name;
  }
  std::set<int> regime;
  for (const char* name : {"QZ_Eqn29", "QZ_Eqn31", "QZ_Eqn33"})
    regime.insert(qztest::Equations(s.r(), name).at(0)->index);
  EXPECT_EQ(regime.size(), 1u);
  V layout = qztest::LayoutLines(s.r());
  auto at = std::find(layout.begin(), layout.end(), "QZ_Eqn29");
  ASSERT_NE(at, layout.end());
  EXPECT_EQ(V(at, at + 12),
            (V{"QZ_Eqn29", "QZ_Eqn30", "close", "if QZ_If10 1 [10] ETA_S ETA_SMIN", "QZ_Eqn31",
               "QZ_Eqn32", "close", "if QZ_If11 2 [9] ETA_S 1.001", "QZ_Eqn33", "QZ_Eqn34",
               "close", "close"}));
}

// The subcooling chooses the regime, both borders two-phase; the exit ratio
// at the critical one is critical flow.
TEST(SchmidtWestphal, TheSubcoolingChoosesTheRegime) {
  Sw s;
  ASSERT_TRUE(s.s.Run()) << s.s.Errors();
  s.s.State("M", "ETA_SMIN", 0.8);
  struct Case {
    double etaS;
    const char* regime;
  };
  for (const Case& c : std::vector<Case>{{0.5, "QZ_Eqn29"}, {0.8, "QZ_Eqn33"}, {0.9, "QZ_Eqn33"},
                                         {1.001, "QZ_Eqn33"}, {1.2, "QZ_Eqn31"}}) {
    s.s.State("M", "ETA_S", c.etaS);
    EXPECT_EQ(s.InForce("QZ_Eqn29"), c.regime) << c.etaS;
  }
  s.s.State("M", "ETA_CRIT", 0.55);
  s.s.State("M", "ETA", 0.55);
  s.s.State("M", "CRITICAL_FLOW", 1.0);
  for (double etaA : {0.55, 0.3}) {
    s.s.State("M", "ETA_A", etaA);
    auto residuals = qzhost::ActiveResiduals(s.r(), {});
    for (const char* name : {"Pressurefactor", "CriticalFlag"})
      EXPECT_EQ(residuals.at(qztest::Equations(s.r(), name)[0]->index), 0.0) << name << etaA;
  }
  s.s.State("M", "ETA_A", 0.56);
  EXPECT_EQ(s.InForce("Pressurefactor"), "Pressurefactor");
  EXPECT_NE(qzhost::ActiveResiduals(s.r(), {}).at(qztest::Equations(s.r(), "CriticalFlag")[0]->index),
            0.0);
}

// The guards keep the two-phase ratio finite without compressibility, and
// the vapour's exponent finite at K = 1.
TEST(SchmidtWestphal, TheGuardsHoldAtTheEdges) {
  Sw s;
  ASSERT_TRUE(s.s.Run()) << s.s.Errors();
  s.s.State("M", "OMIGA", 0.0);
  s.s.State("M", "ETA_S", 0.9);
  s.s.State("M", "ETA_CRIT_2P", 0.5);
  const double r = s.Residual("CriticalPresFactor_2p");
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_NEAR(r, 1.0 - (0.25 / (2 * 0.9 * 1e-08) + 2 * 0.5), 1e-3);
  s.s.State("M", "K", 1.0);
  s.s.State("M", "ETA_CRIT_VAP", 0.5);
  EXPECT_NEAR(s.Residual("CriticalPresFactor_vap"), 0.5 - std::pow(1.0, 1.0 / 1e-05), 1e-12);
  // A two-phase state of the omega method satisfies its flow function.
  s.s.State("M", "OMIGA", 2.0);
  s.s.State("M", "ETA_S", 1.0);
  s.s.State("M", "ETA", 0.6);
  const double omega = 2.0, eta = 0.6;
  const double psi = (-omega * std::log(eta) - (omega - 1.0) * (1.0 - eta)) /
                     std::pow(omega * (1.0 / eta - 1.0) + 1.0, 2);
  s.s.State("M", "PSI_SQ_2P", psi);
  EXPECT_NEAR(s.Residual("FlowFunction_2p"), 0.0, 1e-12);
}

}  // namespace
