// The Leung-Grolmes method for a flashing subcooled liquid, driven alone
// through its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

struct Subcooled : qztest::Method {
  explicit Subcooled(const char* phases = "Vapor-Liquid", const char* polymer = nullptr)
      : Method("PSV_SUBCOOLED", {"A", "B"},
               {{"VALIDPHASES", phases},
                {"POLYMERPROP", polymer},
                {"SEGMENTS", polymer ? "S1,S2" : nullptr}}) {}
  // The residuals in force of the equations named, which must vanish.
  void ExpectBalanced(const V& names, double tolerance) {
    auto inForce = qzhost::ActiveEquations(r(), {});
    auto residuals = qzhost::ActiveResiduals(r(), {});
    for (const auto& name : names) {
      bool found = false;
      for (const auto& [index, n] : inForce)
        if (n == name) {
          found = true;
          EXPECT_NEAR(residuals.at(index), 0.0, tolerance) << name;
        }
      EXPECT_TRUE(found) << name << " is not in force";
    }
  }
};

TEST(Subcooled, RegistersAssignsAndCountsItsEquations) {
  struct Case {
    const char* phases;
    const char* polymer;
    int equations;
    int procedures;
  };
  for (const Case& c : std::vector<Case>{{"Vapor-Liquid", nullptr, 14, 1},
                                         {"Vapor-Liquid", "Yes", 14, 1},
                                         {"Vapor-Liquid-Liquid", nullptr, 16, 2},
                                         {"vapor-liquid-liquid", "yes", 16, 2}}) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.polymer ? c.polymer : "-"));
    Subcooled s(c.phases, c.polymer);
    ASSERT_TRUE(s.s.Run()) << s.s.Errors();
    EXPECT_EQ(s.Count(), c.equations);
    EXPECT_EQ(s.Procedures(), c.procedures);
    s.ExpectNonZerosFollowTheStreams();
  }
  Subcooled s("Vapor-Liquid-Liquid", "Yes");
  ASSERT_TRUE(s.s.Run()) << s.s.Errors();
  ASSERT_EQ(qztest::PropertyLines(*s.r().model).size(), 45u);
  EXPECT_EQ(qztest::PropertyLines(*s.r().model)[25],
            "P_SAT|QZ_PRESSURE|Saturation pressure at inlet conditions");
  V assigned = qztest::AssignmentLines(s.r());
  for (const char* line : {"1 BAR_TO_N_M2=1e+05", "2 GJ_TO_KJ=1e+06", "7 GC.LOWER=0",
                           "11 X(B)=0.5", "13 X2(A)=0.5", R"(6 POLYMERPROP="No")"})
    EXPECT_NE(std::find(assigned.begin(), assigned.end(), line), assigned.end()) << line;
  EXPECT_EQ(s.NonZerosOf("TestCondition"), (V{"TEST_CONDITION", "OMEGA", "OMEGA"}));
  EXPECT_EQ(s.Stream("InletLiqMolarHeatCap1[1]"),
            "[proc PCP_MOL_LIQP 1] CP_L0_MOL1 T P X1(A) X1(B) ZMOMC SFLOWC(S1) SFLOWC(S2) SMOMC");
  EXPECT_EQ(qztest::Equations(s.r(), "InletLiqMolarHeatCap2[1]").at(0)->procStatement, 605954768);
  EXPECT_EQ(s.Stream("QZ_Eqn10"),
            "[20] [21] [21] P_SAT [20] 1 L1FACTOR [20] 1 L2FACTOR [21] P [20] 1 VFACTOR");
}

// The worked numbers: omega 5, a slightly and a strongly subcooled inlet,
// sub-critical and critical exits.
TEST(Subcooled, TheWorkedNumbers) {
  Subcooled s;
  ASSERT_TRUE(s.s.Run()) << s.s.Errors();
  for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{
           {"OMEGA", 5.0}, {"TEST_CONDITION", 0.9}, {"P", 10.0}, {"RHOL", 50.0}, {"MWL", 20.0}})
    s.s.State("M", name, value);
  EXPECT_NEAR(s.Residual("TestCondition"), 0.0, 1e-12);
  // Slightly subcooled: the two-phase critical ratio.
  for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{
           {"ETA_SAT", 0.95}, {"P_SAT", 9.5}, {"ETA_CRIT", 0.8133945}, {"GC", 11801.97},
           {"ETA", 0.9}, {"G2", 11438.91}, {"FLUX", 11438.91}, {"CRITICAL_FLOW", 0.0}})
    s.s.State("M", name, value);
  EXPECT_EQ(s.InForce("QZ_Eqn14"), "QZ_Eqn16");
  s.ExpectBalanced({"QZ_Eqn17"}, 1e-7);
  s.ExpectBalanced({"QZ_Eqn16"}, 1e-2 * 11801.97);  // sqr(GC) to the digits given
  s.ExpectBalanced({"QZ_Eqn19", "QZ_Eqn20"}, 1e-9);
  EXPECT_NEAR(s.Residual("SubCriticalFluxCalculation"), 0.0, 0.01);
  s.s.State("M", "ETA", 0.5);
  s.s.State("M", "FLUX", 11801.97);
  s.s.State("M", "CRITICAL_FLOW", 1.0);
  s.ExpectBalanced({"QZ_Eqn21", "QZ_Eqn22"}, 1e-9);
  // Strongly subcooled: choked at the saturation pressure.
  s.s.State("M", "ETA_SAT", 0.5);
  s.s.State("M", "P_SAT", 5.0);
  s.s.State("M", "ETA_CRIT", 0.5);
  s.s.State("M", "GC", 31622.78);
  EXPECT_EQ(s.InForce("QZ_Eqn14"), "QZ_Eqn14");
  s.ExpectBalanced({"QZ_Eqn14"}, 1e-2 * 31622.78);
  s.ExpectBalanced({"QZ_Eqn15"}, 0.0);
  // At the switch itself the slightly subcooled branch holds.
  s.s.State("M", "ETA_SAT", 0.9);
  EXPECT_EQ(s.InForce("QZ_Eqn14"), "QZ_Eqn16");
}

}  // namespace
