// The DIERS homogeneous-equilibrium method of a relief valve, driven alone
// through its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

struct Hemd : qztest::Method {
  explicit Hemd(const char* phases = nullptr, const char* truecomps = nullptr,
                const char* polymer = nullptr, const char* initialize = nullptr)
      : Method("PSV_HEMD", {"A", "B"},
               {{"VALIDPHASES", phases},
                {"TRUECOMPS", truecomps},
                {"POLYMERPROP", polymer},
                {"SEGMENTS", polymer ? "S1,S2" : nullptr},
                {"INITIALIZE", initialize}}) {}
};

// The reference flash's links (10 + n, 10 + 2n on true components, 13 + n
// for three phases, 1 for other phases) and the 16 flow equations (four
// more for two liquids, 2 + m with polymer, 2 fewer with "Stage1").
TEST(DiersHem, TheOptionsChooseTheStatements) {
  struct Case {
    const char* phases;
    const char* truecomps;
    const char* polymer;
    const char* initialize;
    int equations;
  };
  const int n = 2, m = 2;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", nullptr, nullptr, nullptr, 10 + n + 16},
           {"Vapor-Liquid", "Yes", nullptr, nullptr, 10 + 2 * n + 16},
           {"Vapor-Liquid-Liquid", nullptr, nullptr, nullptr, 13 + n + 16 + 4},
           {"Vapor-Only", nullptr, nullptr, nullptr, 1 + 16},
           {"Vapor-Liquid", nullptr, "Yes", nullptr, 10 + n + 16 + 2 + m},
           {"Vapor-Liquid-Liquid", nullptr, "yes", nullptr, 13 + n + 16 + 4 + 2 + m},
           {"Vapor-Liquid", "Yes", "Yes", nullptr, 10 + 2 * n + 16},
           {"Vapor-Liquid", nullptr, nullptr, "Stage1", 10 + n + 14},
       }) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.truecomps ? c.truecomps : "-") + " " +
                 (c.polymer ? c.polymer : "-") + " " + (c.initialize ? c.initialize : "-"));
    Hemd h(c.phases, c.truecomps, c.polymer, c.initialize);
    ASSERT_TRUE(h.s.Run()) << h.s.Errors();
    EXPECT_TRUE(h.r().errors.empty());
    EXPECT_EQ(h.Count(), c.equations);
    h.ExpectNonZerosFollowTheStreams();
    const bool stage1 = c.initialize != nullptr;
    EXPECT_EQ(qztest::Equations(h.r(), "Flux_calc").size(), stage1 ? 0u : 1u);
    EXPECT_EQ(qztest::Equations(h.r(), "Critical_Flux_calc").size(), stage1 ? 0u : 1u);
    V assigned = qztest::AssignmentLines(h.r());
    EXPECT_NE(std::find(assigned.begin(), assigned.end(),
                        stage1 ? "29 G2.SPEC=Fixed" : "31 G2.SPEC=Free"),
              assigned.end());
  }
}

// Polymer properties on true components with two phases: the two-phase
// flash on apparent components is not made, so it takes neither the polymer
// switch and segments nor ties to the method's polymer attributes.
TEST(DiersHem, NoFlashNoPolymerAssignmentsToIt) {
  Hemd h("Vapor-Liquid", "Yes", "Yes");
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  EXPECT_TRUE(h.s.Errors().empty()) << h.s.Errors();
  EXPECT_TRUE(h.r().errors.empty());
  for (const auto& a : h.r().assignments) EXPECT_LT(a.ordinal, 34) << a.ordinal;
  for (const char* name : {"QZ_Eqn58", "QZ_Eqn59", "QZ_Eqn60"})
    EXPECT_TRUE(qztest::Equations(h.r(), name).empty()) << name;
  // With two liquids the three-phase flash takes them.
  Hemd three("Vapor-Liquid-Liquid", "Yes", "Yes");
  ASSERT_TRUE(three.s.Run()) << three.s.Errors();
  V assigned = qztest::AssignmentLines(three.r());
  EXPECT_NE(std::find(assigned.begin(), assigned.end(), R"(36 ENTR_A3(1).POLYMER_PRESENT="yes")"),
            assigned.end());
  EXPECT_EQ(qztest::Equations(three.r(), "QZ_Eqn62").size(), 2u);
}

TEST(DiersHem, TheStreamsAndTheWorkedNumbers) {
  Hemd h("Vapor-Liquid-Liquid");
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  ASSERT_EQ(qztest::PropertyLines(*h.r().model).size(), 75u);
  EXPECT_EQ(h.NonZerosOf("eta_crit_calc"), (V{"ETA_CRIT", "HEM_A", "ETA_CRIT", "ETA_CRIT", "HEM_A",
                                              "HEM_A", "ETA_CRIT", "HEM_A", "ETA_CRIT"}));
  EXPECT_EQ(h.NonZerosOf("HEM_a_calc"),
            (V{"HEM_A1", "V_0", "EPS", "HEM_ETA", "V_A", "V_0", "HEM_ETA"}));
  EXPECT_EQ(h.NonZerosOf("ReferencePressure"), (V{"PA", "P", "HEM_ETA"}));
  EXPECT_EQ(h.Stream("QZ_Eqn37[1]"), "[proc QL81IF_spdivi 1] BETAA LF1A LFA");
  EXPECT_EQ(h.Stream("QZ_Eqn35"), "[20] ENTR_A3(1).MWL2 MWL2A");
  // The omega coefficient is held at 1e-05 at least.
  h.s.State("M", "HEM_A1", 1e-6);
  h.s.State("M", "HEM_A", 1e-5);
  EXPECT_EQ(h.Residual("QZ_Eqn49"), 0.0);
  // For omega 1 the critical ratio solves 1 = -2 ln eta: exp(-1/2).
  h.s.State("M", "HEM_A", 1.0);
  h.s.State("M", "ETA_CRIT", std::exp(-0.5));
  EXPECT_NEAR(h.Residual("eta_crit_calc"), 0.0, 1e-12);
  // Critical at or below the critical ratio.
  h.s.State("M", "ETA_A", std::exp(-0.5));
  EXPECT_EQ(h.InForce("QZ_Eqn54"), "QZ_Eqn56");
  h.s.State("M", "ETA_A", 0.7);
  EXPECT_EQ(h.InForce("QZ_Eqn54"), "QZ_Eqn54");
}

}  // namespace
