// The specific-volume fit of a relief path, driven alone through its
// exported factory.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "stdlib/stdtypes.h"
#include "tests/relief/relief_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Fit : qztest::Method {
  explicit Fit(const char* phases = nullptr, const char* truecomps = nullptr,
               const V& components = {"A", "B", "C"})
      : Method("PSV_SPECVOLC", components, {{"VALIDPHASES", phases}, {"TRUECOMPS", truecomps}}) {}
};

TEST(SpecVolFit, RegistersItsPropertiesWithEachInternalSetBeforeItsArray) {
  Fit f;
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  V want = {"EPS", "LARGE", "ONE", "T_MAX", "T_MIN", "UCF12", "UCF3", "ZERO", "GJ_TO_MJ",
            "MJ_TO_J", "KJ_TO_J", "VALIDPHASES", "P", "Z", "S_IN", "MW", "POUT", "P_T0",
            "VFACTOR", "LFACTOR", "L1FACTOR", "L2FACTOR", "SIM_ALPHA", "SIM_BETA", "SIM_ALPHA_X",
            "SIM_BETA_X", "V_E0", "V_A", "DV1_X", "DV2_X", "DV1", "DV2", "DERIV", "RESID"};
  for (const char* n : {"1", "2", "3"})
    for (const char* m : {"P", "T", "V_E", "LFE", "LF1E", "LF2E", "VFE", "RHOVE", "RHOLE",
                          "RHOL1E", "RHOL2E", "BETAE"})
      want.push_back(std::string(m) + n);
  for (const char* m : {"TRUECOMPS", "CHEMISTRYNAME", "FP1", "FP2", "FP3", "FIN", "GENP1", "GENP2",
                        "GENP3", "S_INO", "S_INP1", "S_INP2", "S_INP3", "ZIN", "ZP1", "ZP2", "ZP3"})
    want.push_back(m);
  for (const char* n : {"1", "2", "3"})
    for (const char* a : {"2P", "2EP", "3P"}) {
      want.push_back(std::string("QZ_ENTR_") + a + n + "_SET1");
      want.push_back(std::string("ENTR_") + a + n);
    }
  for (const char* m : {"POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"}) want.push_back(m);
  V got;
  for (int i = 0; i < f.r().model->PropertyCount(); ++i)
    got.push_back(f.r().model->Property(i)->Name());
  EXPECT_EQ(got, want);
  auto lines = qztest::PropertyLines(*f.r().model);
  EXPECT_EQ(lines[71], "CHEMISTRYNAME|QZ_GLOBALSTRUCTUREREFNAME<QZ_CHEMISTRY>|Name of the Global "
                       "Structure of Electrolyte Chemistry Information");
  EXPECT_EQ(lines[88], "ENTR_2P1|QZ_ARRAY_I<QZ_PROPS_FLASH2_ENTR,QZ_PROPS_FLASH2_ENTR>|-");
  EXPECT_EQ(lines[45], "BETAE1|QZ_FRACTION|Molar ratio of first liquid phase to total liquid");
}

// The options choose the flash of each point, in the internal sets, and the
// equations: per point 7 + C links for two phases (7 + 2C on true
// components, 9 + C and the liquid split for three phases), the 16 common
// ones and the true-component balances.
TEST(SpecVolFit, TheOptionsChooseTheFlashesAndTheEquations) {
  struct Case {
    const char* phases;
    const char* truecomps;
    const char* sets;  // 2P, 2EP, 3P of point 1: 1 when it has its element
    int equations;
  };
  const int C = 3;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", nullptr, "100", 37 + 3 * C},
           {"Vapor-Liquid", "Yes", "010", 43 + 9 * C},
           {"Vapor-Liquid-Liquid", nullptr, "001", 52 + 3 * C},
           {"Vapor-Liquid-Liquid", "Yes", "001", 52 + 3 * C + 3 * (2 + C)},
           {"vapor-liquid-liquid", nullptr, "001", 52 + 3 * C},
           {"VAPOR-LIQUID", nullptr, "100", 37 + 3 * C},
           {"Vapor-Only", nullptr, "000", 15},
           {"Vapor-Only", "Yes", "000", 15 + 3 * (2 + C)},
       }) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.truecomps ? c.truecomps : "-"));
    Fit f(c.phases, c.truecomps);
    ASSERT_TRUE(f.s.Run()) << f.s.Errors();
    EXPECT_EQ(f.Count(), c.equations);
    std::string sets;
    for (const char* n : {"1", "2", "3"}) {
      std::string point;
      for (const char* a : {"2P", "2EP", "3P"}) {
        auto* set = f.s.Flowsheet().Find("M", std::string("QZ_ENTR_") + a + n + "_SET1");
        ASSERT_NE(set, nullptr);
        point += std::string(set->CurrentValue().Text()) == "{1}" ? "1" : "0";
      }
      EXPECT_EQ(point, c.sets) << n;
    }
    // The set-up registers what the streams push, one for one.
    f.ExpectNonZerosFollowTheStreams();
  }
}

// The third pressure: half of P1 below it, at most 0.1 below P1 (never
// under 0.001), else the outlet pressure; the comparisons are strict, and
// the three branches share one equation.
TEST(SpecVolFit, TheThirdPressureFollowsTheOutletPressure) {
  Fit f;
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  V layout = qztest::LayoutLines(f.r());
  auto at = std::find(layout.begin(), layout.end(), "QZ_Eqn95");
  ASSERT_NE(at, layout.end());
  EXPECT_EQ(V(at, at + 9), (V{"QZ_Eqn95", "close", "if QZ_If6 1 [10] POUT [21] 0.5 P1",
                               "QZ_Eqn96", "close", "if QZ_If7 2 [10] [20] P1 POUT 0.1",
                               "QZ_Eqn97", "close", "close"}));
  EXPECT_EQ(qztest::Text(f.r(), qztest::Equations(f.r(), "QZ_Eqn96")[0]->stream),
            "[20] P3 [98] [19] -0.1 P1 0.001");
  int closes = 0;
  for (const auto& item : f.r().setup)
    if (item.kind == qzhost::SetupItem::CloseBranch) ++closes;
  EXPECT_EQ(closes, 4);
  struct Case {
    double pout;
    const char* branch;
  };
  for (const Case& c : std::vector<Case>{{4.0, "QZ_Eqn95"},
                                         {5.0, "QZ_Eqn97"},
                                         {9.95, "QZ_Eqn96"},
                                         {12.0, "QZ_Eqn96"},
                                         {7.0, "QZ_Eqn97"}}) {
    f.s.State("M", "P1", 10.0);
    f.s.State("M", "POUT", c.pout);
    int index = qztest::Equations(f.r(), "QZ_Eqn95")[0]->index;
    EXPECT_EQ(qzhost::ActiveEquations(f.r(), {}).at(index), c.branch) << c.pout;
  }
  // With P1 - POUT exactly 0.1 the third pressure is the outlet pressure.
  f.s.State("M", "P1", 0.209375);
  f.s.State("M", "POUT", 0.109375);
  f.s.State("M", "P3", 0.109375);
  int index = qztest::Equations(f.r(), "QZ_Eqn95")[0]->index;
  EXPECT_EQ(qzhost::ActiveEquations(f.r(), {}).at(index), "QZ_Eqn97");
  EXPECT_EQ(qzhost::ActiveResiduals(f.r(), {}).at(index), 0.0);
}

// The residual and derivative of the law and their non-zeros.
TEST(SpecVolFit, TheLawsStreams) {
  Fit f;
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  auto stream = [&](const char* name) {
    return qztest::Text(f.r(), qztest::Equations(f.r(), name).at(0)->stream);
  };
  EXPECT_EQ(stream("QZ_Eqn93"), "[20] P1 [99] P P_T0");
  EXPECT_EQ(stream("QZ_Eqn112"), "[20] DV2 [98] [20] V_E3 V_E1 [19] DV1 EPS");
  EXPECT_EQ(stream("sim_beta_x_fit_deriv"),
            "[19] DERIV [20] [21] [24] [22] P1 P2 SIM_BETA_X [37] [22] P1 P2 [21] [21] [22] DV1 DV2 "
            "[24] [22] P1 P3 SIM_BETA_X [37] [22] P1 P3");
  EXPECT_EQ(stream("resid_zero"), "[19] [39] RESID [98] [15] DERIV 0");
  EXPECT_EQ(qztest::NonZeros(f.r(), *qztest::Equations(f.r(), "sim_beta_x_fit_deriv")[0]),
            (V{"DERIV", "P1", "P2", "SIM_BETA_X", "P1", "P2", "DV1", "DV2", "P1", "P3",
               "SIM_BETA_X", "P1", "P3"}));
  for (const char* name : {"sim_alpha_eqn[1]", "sim_beta_eqn[1]"}) {
    auto found = qztest::Equations(f.r(), name);
    ASSERT_EQ(found.size(), 1u) << name;
    EXPECT_TRUE(found[0]->procedure);
    EXPECT_EQ(found[0]->procFlag, 1);
  }
  EXPECT_EQ(stream("sim_alpha_eqn[1]"), "[proc PCOPY1 1] SIM_ALPHA SIM_ALPHA_X");
  EXPECT_EQ(qztest::Equations(f.r(), "sim_beta_eqn[1]")[0]->procStatement, 605917024);
}

// Points on the law for some alpha and beta satisfy the fit's equations.
TEST(SpecVolFit, PointsOnTheLawSatisfyTheFit) {
  Fit f;
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  const double alpha = 0.8, beta = 0.7, p1 = 10.0, p3 = 6.0, p2 = 0.5 * (p1 + p3), v1 = 0.05;
  auto law = [&](double p) { return v1 * (1.0 + alpha * (std::pow(p1 / p, beta) - 1.0)); };
  const double dv1 = law(p2) - v1, dv2 = law(p3) - v1;
  const double a = p1 / p2, b = p1 / p3;
  const double slope = std::pow(a, beta) * std::log(a) - dv1 / dv2 * std::pow(b, beta) * std::log(b);
  ASSERT_LT(slope, 0.0);  // the root the fit accepts
  for (const auto& [name, value] :
       std::vector<std::pair<const char*, double>>{{"P", 12.0}, {"P_T0", p1}, {"POUT", p3},
                                                   {"P1", p1}, {"P2", p2}, {"P3", p3},
                                                   {"V_E1", v1}, {"V_E2", law(p2)},
                                                   {"V_E3", law(p3)}, {"DV1", dv1}, {"DV2", dv2},
                                                   {"SIM_ALPHA_X", alpha}, {"SIM_BETA_X", beta},
                                                   {"RESID", 0.0}, {"DERIV", -slope}})
    f.s.State("M", name, value);
  for (const char* name : {"QZ_Eqn93", "QZ_Eqn94", "QZ_Eqn111", "QZ_Eqn112", "sim_alpha_x_fit",
                           "sim_beta_x_fit_resid", "sim_beta_x_fit_deriv", "resid_zero"})
    EXPECT_NEAR(f.Residual(name), 0.0, 1e-12) << name;
  int index = qztest::Equations(f.r(), "QZ_Eqn97")[0]->index;
  EXPECT_EQ(qzhost::ActiveResiduals(f.r(), {}).at(index), 0.0);
  // A root where the residual rises is refused: resid_zero is -DERIV.
  f.s.State("M", "DERIV", -0.25);
  EXPECT_EQ(f.Residual("resid_zero"), 0.25);
  // The volume increments are bounded below by EPS.
  f.s.State("M", "V_E2", v1);
  f.s.State("M", "DV1", 1e-5);
  EXPECT_EQ(f.Residual("QZ_Eqn111"), 0.0);
}

// Two liquids: the liquid split of each point, with the division procedure
// between its two equations.
TEST(SpecVolFit, TwoLiquidsSplitTheLiquidOfEachPoint) {
  Fit f("Vapor-Liquid-Liquid");
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  V names = qztest::EquationNames(f.r());
  for (int n = 1; n <= 3; ++n) {
    std::string first = "QZ_Eqn" + std::to_string(30 * n - 2);
    auto at = std::find(names.begin(), names.end(), first);
    ASSERT_NE(at, names.end()) << first;
    EXPECT_EQ(V(at, at + 3), (V{first, "QZ_Eqn" + std::to_string(30 * n - 1) + "[1]",
                                "QZ_Eqn" + std::to_string(30 * n)}));
  }
  const std::string point = "3";
  EXPECT_EQ(qztest::Text(f.r(), qztest::Equations(f.r(), "QZ_Eqn90")[0]->stream),
            "[20] 1.0 [21] RHOLE3 [19] [22] BETAE3 RHOL1E3 [22] [20] 1 BETAE3 RHOL2E3");
  EXPECT_EQ(qztest::NonZeros(f.r(), *qztest::Equations(f.r(), "QZ_Eqn90")[0]),
            (V{"RHOLE3", "BETAE3", "RHOL1E3", "BETAE3", "RHOL2E3"}));
  EXPECT_EQ(qztest::Text(f.r(), qztest::Equations(f.r(), "QZ_Eqn59[1]")[0]->stream),
            "[proc QL81IF_spdivi 1] BETAE2 LF1E2 LFE2");
  EXPECT_EQ(qztest::Equations(f.r(), "QZ_Eqn59[1]")[0]->procStatement, 605917360);
  EXPECT_EQ(qztest::Text(f.r(), qztest::Equations(f.r(), "QZ_Eqn92")[0]->stream),
            "[20] [21] [21] P_T0 [20] 1 L1FACTOR [20] 1 L2FACTOR [21] P [20] 1 VFACTOR");
  EXPECT_EQ(qztest::Text(f.r(), qztest::Equations(f.r(), "QZ_Eqn80")[2]->stream),
            "[20] ENTR_3P3(1).Z(C) Z(C)");
}

// The assignments: the defaults, and the valid phases, chemistry and
// true-component switch that the true-component flashes take.
TEST(SpecVolFit, TheTrueComponentFlashesTakeThePhasesAndTheChemistry) {
  Fit f("Vapor-Liquid", "Yes", {"A", "B", "C", "D"});
  std::string error;
  auto* brine = new QZ_CHEMISTRY(true, nullptr);
  brine->AddRef();  // the flowsheet's
  ASSERT_TRUE(f.s.Flowsheet().AddStructure("BRINE", brine, error)) << error;
  f.s.Set("M", "CHEMISTRYNAME", "BRINE");
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  V lines = qztest::AssignmentLines(f.r());
  for (const char* line : {"21 Z(D)=0.25", "39 ZIN(A)=0.25", "42 ZP3(D)=0.25", "38 GENP3(B)=0.0",
                           "25 SIM_BETA_X.UPPER=10", "26 SIM_BETA_X=1.0", "29 T1.UPPER=9726.85",
                           "34 T3.LOWER=-253.15", R"(35 TRUECOMPS="No")", R"(52 POLYMERPROP="No")",
                           R"(43 ENTR_2EP1(1).VALIDPHASES="Vapor-Liquid")",
                           R"(45 ENTR_2EP1(1).TRUECOMPS="Yes")", R"(47 ENTR_2EP2(1).CHEMISTRYNAME="BRINE")",
                           R"(49 ENTR_2EP3(1).VALIDPHASES="Vapor-Liquid")",
                           R"(51 ENTR_2EP3(1).TRUECOMPS="Yes")"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  // The flowsheet's TRUECOMPS stands over the model's own "No".
  EXPECT_STREQ(f.s.Flowsheet().Find("M", "TRUECOMPS")->String(), "Yes");
  // The balances of the true components.
  EXPECT_EQ(qztest::Text(f.r(), qztest::Equations(f.r(), "QZ_Eqn102")[0]->stream),
            "[20] FIN [21] FP2 [20] 1.0 [44] GENP2(A) GENP2(B) GENP2(C) GENP2(D) [0]");
  EXPECT_EQ(qztest::Equations(f.r(), "QZ_Eqn106").size(), 4u);
  EXPECT_EQ(qztest::Text(f.r(), qztest::Equations(f.r(), "QZ_Eqn17")[3]->stream),
            "[20] ENTR_2EP1(1).GEN(D) GENP1(D)");
}

// Polymer properties on: the flashes of the apparent components take the
// segments and are tied to the polymer moments and segment flows; a flash
// that the options did not make takes nothing.
TEST(SpecVolFit, PolymerPropertiesTieTheApparentComponentFlashes) {
  struct Case {
    const char* phases;
    const char* truecomps;
    int equations;
    const char* first;  // the first polymer equation, or none
  };
  const int C = 3, S = 2;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", nullptr, 37 + 3 * C + 3 * (2 + S), "QZ_Eqn119"},
           {"Vapor-Liquid-Liquid", nullptr, 52 + 3 * C + 3 * (2 + S), "QZ_Eqn128"},
           {"Vapor-Liquid", "Yes", 43 + 9 * C, nullptr},
           {"Vapor-Only", nullptr, 15, nullptr},
       }) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.truecomps ? c.truecomps : "-"));
    Fit f(c.phases, c.truecomps);
    f.s.Set("M", "POLYMERPROP", "Yes");
    f.s.Set("M", "SEGMENTS", "S1,S2");
    ASSERT_TRUE(f.s.Run()) << f.s.Errors();
    EXPECT_TRUE(f.r().errors.empty());
    EXPECT_EQ(f.Count(), c.equations);
    V lines = qztest::AssignmentLines(f.r());
    int polymer = 0;
    for (const auto& line : lines)
      if (line.find("POLYMER_PRESENT=\"yes\"") != std::string::npos) ++polymer;
    EXPECT_EQ(polymer, c.first ? 3 : 0);
    if (!c.first) continue;
    const std::string flash = std::string(c.first) == "QZ_Eqn119" ? "ENTR_2P" : "ENTR_3P";
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        (std::string(c.first) == "QZ_Eqn119" ? "54 " : "60 ") + flash +
                            "1(1).SEGMENTS={\"S1\",\"S2\"}"),
              lines.end());
    V names = qztest::EquationNames(f.r());
    auto at = std::find(names.begin(), names.end(), c.first);
    ASSERT_NE(at, names.end());
    ASSERT_EQ(names.end() - at, 3 * (2 + S));
    EXPECT_EQ(qztest::Text(f.r(), f.r().equations[at - names.begin()].stream),
              "[20] " + flash + "1(1).ZMOM ZMOMC");
    EXPECT_EQ(qztest::Text(f.r(), f.r().equations[at - names.begin() + 2].stream),
              "[20] " + flash + "1(1).SFLOW(S2) SFLOWC(S2)");
    EXPECT_EQ(qztest::Text(f.r(), f.r().equations.back().stream),
              "[20] " + flash + "3(1).SMOM SMOMC");
  }
}

TEST(SpecVolFit, QzhostShowsIt) {
  const std::string lib = " --library \"" + std::string(QZMODELS_PATH) + "\"";
  auto shown = qztest::RunQzhost("show PSV_SPECVOLC --components A,B,C" + lib);
  EXPECT_EQ(shown.code, 0) << shown.err;
  EXPECT_EQ(qztest::ShownEquations(shown.out), 48);  // 46, the conditional's branches apart
  EXPECT_NE(shown.out.find("equation 43 \"resid_zero\" group +99\n"
                           "  nonzeros RESID DERIV\n"),
            std::string::npos)
      << shown.out;
}

}  // namespace
