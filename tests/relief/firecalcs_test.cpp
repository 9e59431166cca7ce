// The fire case of a vessel, driven alone through its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;
using Options = std::vector<std::pair<const char*, const char*>>;

// The statements' equations per standard and orientation, and the credit
// factor's equation per credit setting.
TEST(FireCase, TheStandardAndTheCreditsChooseTheEquations) {
  struct Case {
    Options options;
    int equations;
    V names;  // the equations in force, in push order of the first branch
  };
  for (const Case& c : std::vector<Case>{
           {{}, 5, {"QZ_Eqn13", "QZ_Eqn14", "QZ_Eqn15[1]", "QZ_Eqn40", "QZ_Eqn42"}},
           {{{"FIRESTANDARD", "API-2000"}}, 6, {"QZ_Eqn26", "QZ_Eqn44", "QZ_Eqn46", "QZ_Eqn53"}},
           {{{"FIRESTANDARD", "NFPA-30"}, {"ORIENTATION", "horizontal"}},
            5,
            {"QZ_Eqn10", "QZ_Eqn11[1]", "QZ_Eqn12", "QZ_Eqn50", "QZ_Eqn53"}},
           {{{"ORIENTATION", "Horizontal"}, {"INSULCREDIT", "Yes"}, {"DRAINCREDIT", "Yes"}},
            5,
            {"QZ_Eqn1", "QZ_Eqn39", "QZ_Eqn41"}},
           {{{"FIRESTANDARD", "NFPA-30"}, {"PORTABLETANK", "Yes"}}, 5, {"QZ_Eqn47"}},
           {{{"FIRESTANDARD", "NFPA-30"},
             {"DRAINCREDIT", "Yes"},
             {"WATERSPRAYCREDIT", "Yes"},
             {"INSULCREDIT", "Yes"}},
            5,
            {"QZ_Eqn48"}},
           {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}},
            5,
            {"QZ_Eqn49"}},
           {{{"FIRESTANDARD", "API-2000"}, {"DRAINCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}},
            6,
            {"QZ_Eqn43", "QZ_Eqn45"}},
       }) {
    std::string trace;
    for (const auto& [name, value] : c.options) trace += std::string(name) + "=" + value + " ";
    SCOPED_TRACE(trace);
    qztest::Method m("FIRECALCS", {"A"}, c.options);
    ASSERT_TRUE(m.s.Run()) << m.s.Errors();
    EXPECT_EQ(m.Count(), c.equations);
    m.ExpectNonZerosFollowTheStreams();
    V names = qztest::EquationNames(m.r());
    for (const auto& name : c.names)
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

TEST(FireCase, TheAssignmentsAndTheStreams) {
  qztest::Method m("FIRECALCS", {"A", "B"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  ASSERT_EQ(qztest::PropertyLines(*m.r().model).size(), 80u);
  EXPECT_EQ(qztest::PropertyLines(*m.r().model)[43],
            "FIRESTANDARD|QZ_FIRESTANDARDTYPE_FIRECALCS|API/NFPA fire Standard");
  EXPECT_STREQ(m.s.Flowsheet().Find("M", "FIRESTANDARD")->String(), "API-521");
  EXPECT_FALSE(m.s.Flowsheet().Find("M", "DISCHARGEAREACALC")->Logical());
  V assigned = qztest::AssignmentLines(m.r());
  for (const char* line : {"21 PI=3.141593", "26 TAMB.SPEC=Fixed", "31 DEL_VL1=-0.005",
                           "41 UREACTIONS={}", R"(53 ORIENTATION="Vertical")",
                           "57 DISCHARGE_COEFFICIENT.SPEC=Fixed", "62 ZC=1", "63 Y(B)=0.5"})
    EXPECT_NE(std::find(assigned.begin(), assigned.end(), line), assigned.end()) << line;
  EXPECT_EQ(m.NonZerosOf("QZ_Eqn18"), (V{"AFIRE", "EPS", "AWETTED", "PI", "D_TANK", "D_TANK"}));
  EXPECT_EQ(qztest::Equations(m.r(), "QZ_Eqn22[1]").at(0)->procStatement, 762709536);
  V layout = qztest::LayoutLines(m.r());
  EXPECT_NE(std::find(layout.begin(), layout.end(),
                      R"(if QZ_If8 3 [5] [12] ELEVATION EPS [13] "Flat" H_TYPE)"),
            layout.end());
}

// Outside API-521, above the last area breakpoint, without a refrigerated
// tank and at the default design pressure, the heat load is the constant
// law's; a higher design pressure takes the power law.
TEST(FireCase, TheHeatLoadAboveTheLastBreakpoint) {
  qztest::Method m("FIRECALCS", {"A"}, {{"FIRESTANDARD", "NFPA-30"}});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  m.s.State("M", "AFIRE", 300.0);
  m.s.State("M", "FACTOR", 0.5);
  m.s.State("M", "HEATLOAD", 1.01644075772 * (0.5 * std::pow(2800.0, 0.338)));
  EXPECT_NEAR(0.5 * 14.8669, 1.01644075772 * (0.5 * std::pow(2800.0, 0.338)), 1e-4);
  for (double designp : {1.0, 1.0821976}) {
    m.s.State("M", "DESIGNP", designp);
    EXPECT_EQ(m.InForce("QZ_Eqn53"), "QZ_Eqn57");
    EXPECT_NEAR(m.Residual("QZ_Eqn57"), 0.0, 1e-12);
  }
  m.s.State("M", "DESIGNP", 1.1);
  EXPECT_EQ(m.InForce("QZ_Eqn53"), "QZ_Eqn56");
  m.s.State("M", "AFIRE", 260.128512);
  EXPECT_EQ(m.InForce("QZ_Eqn53"), "QZ_Eqn55");
}

}  // namespace
