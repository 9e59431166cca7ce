// The Beggs-Brill holdup map inside an enclosing model that gives the
// switches' band widths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

struct Pipe : qztest::Method {
  explicit Pipe(const char* theta) : Method("BBH", {}, {{"THETA", theta}}) {
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("M", "PIPE", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("M", error)) << error;
    s.Set("M", "NFR_BW", "0.001");
    s.Set("M", "LAMDA_BW", "0.001");
  }
  // The horizontal worked example's inputs and field-unit values.
  void WorkedExample() {
    for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{
             {"LAMDA", 0.2}, {"DIAMSI", 0.1}, {"VELSI", 3.0}, {"RHOLSI", 1000.0},
             {"SIGMASI", 0.07}, {"DIAM", 0.3280839895}, {"VMIX", 9.842552493},
             {"DENL", 62.428}, {"SIG", 0.15432438}, {"VSL", 1.968608924}, {"NFR", 9.177520950},
             {"NLV", 3.706972851}, {"LINE1", std::log10(194.3590195)},
             {"LINE2", std::log10(0.04914955425)}, {"LINE3", std::log10(1.034173340)},
             {"LINE4", std::log10(25614.36436)}})
      s.State("M", name, value);
  }
};

TEST(HoldupMap, AssignsItsFactorsAndTheInclinationTerm) {
  struct Case {
    const char* theta;
    double sinphi;
    int equations;
  };
  for (const Case& c : std::vector<Case>{{"0.8726646259971648", 0.6666666666666667, 24},
                                         {"-0.8726646259971648", -0.6666666666666667, 25},
                                         {"0.5", 0.6231101722, 24},
                                         {"0", 0.0, 24}}) {
    SCOPED_TRACE(c.theta);
    Pipe p(c.theta);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_NEAR(p.s.Value("M", "SINPHI"), c.sinphi, 1e-10);
    EXPECT_EQ(p.Count(), c.equations);
    p.ExpectNonZerosFollowTheStreams();
  }
  Pipe p("0");
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(p.s.Value("M", "PI"), 3.141592653);
  ASSERT_EQ(qztest::PropertyLines(*p.r().model).size(), 50u);
  V assigned = qztest::AssignmentLines(p.r());
  for (const char* line : {"12 LINE1.UPPER=3", "13 LINE2.LOWER=-3.5", "36 NFR_MIN_AV.LOWER=-100",
                           "46 HLB.UPPER=1000"})
    EXPECT_NE(std::find(assigned.begin(), assigned.end(), line), assigned.end()) << line;
  EXPECT_EQ(p.NonZerosOf("QZ_Eqn12"), (V{"AX", "LINE3", "NFR", "LINE3", "LINE2", "EPS"}));
  EXPECT_EQ(p.Stream("QZ_Eqn14"),
            "[20] NFR_BORDER_AV [21] 0.5 [19] 1 [34] [22] [20] NFR [24] 10 LINE4 NFR_BW");
}

// The horizontal worked example: the field units, the boundaries, the
// regime holdups, and the intermittent flow's holdup.
TEST(HoldupMap, TheHorizontalWorkedExample) {
  Pipe p("0");
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  p.WorkedExample();
  for (const auto& [name, value] : std::vector<std::pair<const char*, double>>{
           {"HL1", 0.3706205163}, {"HL2", 0.3436945263}, {"HL3", 0.3644436885},
           {"LAMDA_AV", 1.0}, {"NFR_LINE1_AV", 0.0}, {"NFR_LINE2_AV", 1.0},
           {"NFR_LINE3_AV", 1.0}, {"NFR_BORDER_AV", 0.0}, {"HLA", 0.3706205163},
           {"HLB", 0.3436945263}, {"HL", 0.3436945263}})
    p.s.State("M", name, value);
  for (const char* name : {"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn4", "QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn7",
                           "QZ_Eqn8", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn27", "QZ_Eqn28",
                           "QZ_Eqn29", "QZ_Eqn16", "QZ_Eqn17", "QZ_Eqn18", "QZ_Eqn19", "QZ_Eqn20",
                           "QZ_Eqn21", "QZ_Eqn22"})
    EXPECT_NEAR(p.Residual(name), 0.0, 2e-9) << name;
  EXPECT_NEAR(p.Residual("QZ_Eqn3"), 0.0, 1e-12);
  EXPECT_EQ(p.InForce("QZ_Eqn14"), "QZ_Eqn15");  // LAMDA 0.2: the border is L1
}

// Uphill and downhill corrections of the intermittent holdup.
TEST(HoldupMap, TheInclinationCorrections) {
  Pipe up("0.5");
  ASSERT_TRUE(up.s.Run()) << up.s.Errors();
  up.WorkedExample();
  up.s.State("M", "HL2", 0.3822518321);
  EXPECT_NEAR(up.Residual("QZ_Eqn28"), 0.0, 2e-9);
  Pipe down("-0.5");
  ASSERT_TRUE(down.s.Run()) << down.s.Errors();
  down.WorkedExample();
  down.s.State("M", "PSI", 0.4098072890);
  down.s.State("M", "HL2", 0.1408485221);
  EXPECT_NEAR(down.Residual("QZ_Eqn23"), 0.0, 2e-9);
  EXPECT_NEAR(down.Residual("QZ_Eqn26"), 0.0, 2e-9);
}

}  // namespace
