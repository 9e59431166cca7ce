// The integrated homogeneous-equilibrium method of a relief valve with its
// embedded specific-volume fit, driven alone through its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

struct Hems : qztest::Method {
  // Polymer properties come with three segments.
  explicit Hems(const char* phases = nullptr, const char* truecomps = nullptr,
                const char* polymer = nullptr)
      : Method("PSV_HEMS", {"A", "B"},
               {{"VALIDPHASES", phases},
                {"TRUECOMPS", truecomps},
                {"POLYMERPROP", polymer},
                {"SEGMENTS", polymer ? "S1,S2,S3" : nullptr}}) {}
  qzhost::ModelRecord& fit() {
    qzhost::ModelRecord* r = s.Flowsheet().Record("M", "FIT_SPECVOL");
    EXPECT_NE(r, nullptr);
    return *r;
  }
};

TEST(IntegratedHem, RegistersItsPropertiesWithTheFitAmongThem) {
  Hems h;
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  auto lines = qztest::PropertyLines(*h.r().model);
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[47], "ZIN|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-");
  EXPECT_EQ(V(lines.begin() + 48, lines.begin() + 54), qztest::FlashArrayLines());
  EXPECT_EQ(V(lines.begin() + 54, lines.begin() + 56),
            (V{"FIT_SPECVOL|QZ_PSV_SPECVOLC|-", "POLYMERPROP|QZ_YESNO|-"}));
  EXPECT_EQ(lines[31], "HEM_A|QZ_NOTYPE|HEM coeffiecient");
  // The fit registers its own properties with itself, and the host drives
  // it as a sub-model with the method's components.
  auto* fit = h.r().model->FindProperty("FIT_SPECVOL");
  ASSERT_NE(fit, nullptr);
  ASSERT_NE(fit->AsModel(), nullptr);
  EXPECT_EQ(fit->AsModel()->PropertyCount(), 110);
  EXPECT_EQ(h.fit().model, fit->AsModel());
  EXPECT_EQ(qztest::EquationCount(h.fit()), 37 + 3 * 2);
  V assigned = qztest::AssignmentLines(h.r());
  for (const char* line : {R"(28 FIT_SPECVOL.VALIDPHASES="Vapor-Liquid")", R"(20 TRUECOMPS="No")",
                           "15 Z(B)=0.5", "22 ZIN(A)=0.5", "21 GENVC(A)=0.0", "16 G2.LOWER=0",
                           "18 TA.UPPER=9726.85", R"(29 POLYMERPROP="No")"})
    EXPECT_NE(std::find(assigned.begin(), assigned.end(), line), assigned.end()) << line;
}

// The options choose the vena-contracta flash and the fit's ties: 16 + N + M
// stream equations and the three of the integration for two phases.
TEST(IntegratedHem, TheOptionsChooseTheStatements) {
  struct Case {
    const char* phases;
    const char* truecomps;
    const char* polymer;
    int equations;
  };
  const int N = 2, M = 2, S = 3, T = 3;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", nullptr, nullptr, 19 + N + M},
           {"VAPOR-LIQUID", "no", nullptr, 19 + N + M},
           {"Vapor-Liquid", "Yes", nullptr, 17 + 2 * N + M + 3},
           {"Vapor-Liquid-Liquid", nullptr, nullptr, 17 + N + M + 3},
           {"Vapor-Only", nullptr, nullptr, 10 + M + 3},
           {"Vapor-Liquid", nullptr, "Yes", 19 + N + M + 2 + S + 2 + T},
           {"Vapor-Liquid-Liquid", nullptr, "Yes", 17 + N + M + 3 + 2 + S + 2 + T},
           {"Vapor-Only", nullptr, "Yes", 10 + M + 3 + 2 + S},
           // No two-phase flash on true components: the fit's ties alone.
           {"Vapor-Liquid", "Yes", "Yes", 17 + 2 * N + M + 3 + 2 + S},
       }) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.truecomps ? c.truecomps : "-") + " " +
                 (c.polymer ? c.polymer : "-"));
    Hems h(c.phases, c.truecomps, c.polymer);
    ASSERT_TRUE(h.s.Run()) << h.s.Errors();
    EXPECT_TRUE(h.r().errors.empty());
    EXPECT_EQ(h.Count(), c.equations);
    EXPECT_TRUE(qztest::Equations(h.r(), "QZ_Eqn36").empty());
    h.ExpectNonZerosFollowTheStreams();
    for (const auto& e : h.r().equations) {
      if (!e.procedure) continue;
      EXPECT_EQ(e.name.rfind("simp_int_call[", 0), 0u) << e.name;
      EXPECT_EQ(e.group - h.r().firstGroup, 30);
      EXPECT_EQ(e.procStatement, 605927888);
    }
  }
}

TEST(IntegratedHem, TheIntegrationAndTheTiesToTheFit) {
  Hems h("Vapor-Liquid-Liquid", nullptr, "Yes");
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  EXPECT_EQ(h.Stream("simp_int_call[2]"),
            "[proc QL81IF_psimpint 2] PVC P P1 POUT V_A SIM_ALPHA SIM_BETA INTEGRATION_POINTS");
  EXPECT_EQ(h.Stream("QZ_Eqn37"), "[20] X0A [22] [21] VFA MWVA MW");
  EXPECT_EQ(h.Stream("QZ_Eqn35"), "[20] FIT_SPECVOL.L2FACTOR L2FACTOR");
  EXPECT_EQ(h.Stream("QZ_Eqn39", 2), "[20] FIT_SPECVOL.SFLOWC(S3) SFLOWC(S3)");
  EXPECT_EQ(h.Stream("QZ_Eqn45", 1), "[20] ENTR_A3(1).SFLOW(S2) SFLOWC(S2)");
  EXPECT_EQ(h.Stream("QZ_Eqn16", 1), "[20] ENTR_A3(1).Z(B) Z(B)");
  V assigned = qztest::AssignmentLines(h.r());
  for (const char* line :
       {R"(30 FIT_SPECVOL.POLYMERPROP="yes")", R"(31 FIT_SPECVOL.SEGMENTS={"S1","S2","S3"})",
        R"(34 ENTR_A3(1).POLYMER_PRESENT="yes")"})
    EXPECT_NE(std::find(assigned.begin(), assigned.end(), line), assigned.end()) << line;
  // The fit follows the method's valid phases and polymer switch: the
  // method's values stand over the fit's own "No".
  EXPECT_EQ(qztest::EquationCount(h.fit()), 52 + 3 * 2 + 3 * (2 + 3));
  EXPECT_STREQ(h.s.Flowsheet().Find("M", "FIT_SPECVOL.POLYMERPROP")->String(), "yes");
}

TEST(IntegratedHem, QzhostShowsTheFitAfterTheMethod) {
  const std::string lib = " --library \"" + std::string(QZMODELS_PATH) + "\"";
  auto shown = qztest::RunQzhost("show PSV_HEMS --components A,B,C" + lib);
  EXPECT_EQ(shown.code, 0) << shown.err;
  const auto fit = shown.out.find("\nmodel FIT_SPECVOL\n");
  ASSERT_NE(fit, std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("\"simp_int_call[3]\" group +30"), std::string::npos);
  EXPECT_LT(shown.out.find("\"QZ_Eqn37\""), fit);
  EXPECT_NE(shown.out.find("\"sim_beta_eqn[1]\" group +101", fit), std::string::npos);
}

// On true components the method hands the fit its switch, which stands
// over the fit's own "No": the fit flashes on true components too.
TEST(IntegratedHem, TheMethodsTrueComponentSwitchStandsInTheFit) {
  Hems h("Vapor-Liquid", "Yes");
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  EXPECT_STREQ(h.s.Flowsheet().Find("M", "FIT_SPECVOL.TRUECOMPS")->String(), "Yes");
  EXPECT_EQ(qztest::EquationCount(h.fit()), 43 + 9 * 2);
  const auto& own = h.fit().assignments;
  auto truecomps = std::find_if(own.begin(), own.end(),
                                [](const qzhost::AssignRecord& a) { return a.ordinal == 35; });
  ASSERT_NE(truecomps, own.end());
  EXPECT_EQ(truecomps->status, QZ_AssignOverridden);
  EXPECT_EQ(h.Stream("QZ_Eqn26", 1), "[20] FIT_SPECVOL.ZIN(B) ZIN(B)");
  // The fit's chemistry reference takes the method's designation.
  V assigned = qztest::AssignmentLines(h.r());
  EXPECT_NE(std::find(assigned.begin(), assigned.end(), R"(27 FIT_SPECVOL.CHEMISTRYNAME="")"),
            assigned.end());
}

}  // namespace
