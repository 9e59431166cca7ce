// The characteristic of a control valve inside an enclosing valve that
// holds FL and XT.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

using Options = std::vector<std::pair<const char*, const char*>>;

struct Valve : qztest::Method {
  explicit Valve(const Options& options = {})
      : Method("VALTYPE", {}, options) {
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("M", "VALVE", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("M", error)) << error;
  }
};

// Each characteristic at half and full opening.
TEST(ValveCharacteristic, TheCurvesAtHalfAndFullOpening) {
  struct Case {
    const char* curve;
    const char* name;
    double half;
  };
  for (const Case& c : std::vector<Case>{{"LINEAR", "QZ_Eqn7", 0.5},
                                         {"PARABOLIC", "QZ_Eqn8", 0.25},
                                         {"HYPERBOLIC", "QZ_Eqn9", 0.05764},
                                         {"square-root", "QZ_Eqn10", 0.70711},
                                         {"QUICK-OPENING", "QZ_Eqn11", 0.98533},
                                         {"EQUAL-PERCENTAGE", "QZ_Eqn12", 0.17961}}) {
    SCOPED_TRACE(c.curve);
    Valve v(Options{{"CHAR_EQN", c.curve}});
    ASSERT_TRUE(v.s.Run()) << v.s.Errors();
    ASSERT_EQ(v.Count(), 1);
    EXPECT_EQ(v.r().equations[0].name, c.name);
    EXPECT_EQ(v.r().equations[0].group - v.r().firstGroup, 2);
    v.ExpectNonZerosFollowTheStreams();
    v.s.State("M", "CVMAX", 200.0);
    v.s.State("M", "POS", 50.0);
    v.s.State("M", "CV", 200.0 * c.half);
    EXPECT_NEAR(v.Residual(c.name), 0.0, 100 * 200.0 * 5e-6);
    v.s.State("M", "POS", 100.0);
    v.s.State("M", "CV", 200.0);
    EXPECT_NEAR(v.Residual(c.name), 0.0, 1e-9);
  }
  Valve v;
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  EXPECT_EQ(v.NonZerosOf("QZ_Eqn7"), (V{"CV", "CVMAX", "POS"}));
  EXPECT_EQ(v.Stream("QZ_Eqn7"), "[20] [21] 100 CV [21] CVMAX POS");
  Valve none(Options{{"CHAR_EQN", "NONE"}});
  ASSERT_TRUE(none.s.Run()) << none.s.Errors();
  EXPECT_EQ(none.Count(), 0);
}

// The block version and the data flags free FL and XT for their tables.
TEST(ValveCharacteristic, TheVersionAndDataFlagsChooseTheTables) {
  struct Case {
    const char* version;
    const char* xt;
    const char* fl;
    const char* curve;
    V tables;
    V specs;
  };
  for (const Case& c : std::vector<Case>{
           {nullptr, nullptr, nullptr, nullptr, {}, {"27 FL.SPEC=Fixed", "28 XT.SPEC=Fixed"}},
           {nullptr, nullptr, nullptr, "usrtab", {"QZ_Eqn5[1]", "QZ_Eqn6[1]", "QZ_Eqn13[1]"},
            {"25 FL.SPEC=Free", "26 XT.SPEC=Free"}},
           {"19.9", "Yes", "Yes", nullptr, {}, {"27 FL.SPEC=Fixed", "28 XT.SPEC=Fixed"}},
           {"20", "No", "No", "USRTAB", {"QZ_Eqn13[1]"}, {"17 FL.SPEC=Fixed", "18 XT.SPEC=Fixed"}},
           {"20", "YES", "No", nullptr, {"QZ_Eqn1[1]"}, {"19 FL.SPEC=Fixed", "20 XT.SPEC=Free"}},
           {"20", "No", "Yes", nullptr, {"QZ_Eqn2[1]"}, {"21 FL.SPEC=Free", "22 XT.SPEC=Fixed"}},
           {"21.1", "Yes", "Yes", "PARABOLIC", {"QZ_Eqn3[1]", "QZ_Eqn4[1]"},
            {"23 FL.SPEC=Free", "24 XT.SPEC=Free"}},
       }) {
    SCOPED_TRACE(std::string(c.version ? c.version : "-") + " " + (c.xt ? c.xt : "-") + " " +
                 (c.fl ? c.fl : "-") + " " + (c.curve ? c.curve : "-"));
    Valve v(Options{{"BLOCKVERSION", c.version},
             {"XT_DAT", c.xt},
             {"FL_DAT", c.fl},
             {"CHAR_EQN", c.curve},
             {"NPTS", "4"}});
    ASSERT_TRUE(v.s.Run()) << v.s.Errors();
    V tables;
    for (const auto& e : v.r().equations)
      if (e.procedure) tables.push_back(e.name);
    EXPECT_EQ(tables, c.tables);
    V assigned = qztest::AssignmentLines(v.r());
    for (const auto& spec : c.specs)
      EXPECT_NE(std::find(assigned.begin(), assigned.end(), spec), assigned.end()) << spec;
  }
  Valve v(Options{{"CHAR_EQN", "USRTAB"}, {"NPTS", "4"}});
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  EXPECT_EQ(v.Stream("QZ_Eqn6[1]"),
            "[proc QL81IF_spvalve 1] XT POSX(1) POSX(2) POSX(3) POSX(4) XTVAL(1) XTVAL(2) "
            "XTVAL(3) XTVAL(4) POS XTLOW XTUP");
  EXPECT_EQ(qztest::Equations(v.r(), "QZ_Eqn13[1]").at(0)->procStatement, 608033408);
  V assigned = qztest::AssignmentLines(v.r());
  EXPECT_NE(std::find(assigned.begin(), assigned.end(), "8 XTVAL(4).SPEC=Fixed"), assigned.end());
}

}  // namespace
