// The Diener-Schmidt nozzle method of a relief valve with its embedded
// specific-volume fit, driven alone through its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

struct Diener : qztest::Method {
  // Three components; polymer properties come with two segments.
  explicit Diener(const char* phases = nullptr, const char* truecomps = nullptr,
                  const char* polymer = nullptr, const char* constantsigma = nullptr)
      : Method("PSV_DIENER", {"A", "B", "C"},
               {{"VALIDPHASES", phases},
                {"TRUECOMPS", truecomps},
                {"POLYMERPROP", polymer},
                {"SEGMENTS", polymer ? "S1,S2" : nullptr},
                {"CONSTANTSIGMA", constantsigma}}) {}
  // The equations of statements first..last, the branches of a conditional
  // counted once.
  int CountIn(int first, int last) {
    std::vector<int> indices;
    for (const auto& e : r().equations) {
      const int k = e.group - r().firstGroup;
      if (k >= first && k <= last) indices.push_back(e.index);
    }
    std::sort(indices.begin(), indices.end());
    return static_cast<int>(std::unique(indices.begin(), indices.end()) - indices.begin());
  }
  bool Has(const std::string& name) { return !qztest::Equations(r(), name).empty(); }
  bool Assigned(const std::string& line) {
    V lines = qztest::AssignmentLines(r());
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST(DienerSchmidt, RegistersItsPropertiesAndAssignsItsStartValues) {
  Diener d;
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  auto lines = qztest::PropertyLines(*d.r().model);
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines[11], "VALIDPHASES|QZ_VALIDPHASETYPE|-");
  EXPECT_EQ(lines[49], "HEM_A|QZ_NOTYPE|HEM coeffiecient");
  EXPECT_EQ(lines[35], "FL|QZ_NOTYPE|Pressure recovery factor");
  EXPECT_EQ(lines[54], "SIM_ALPHA|QZ_NOTYPE|Simpson alpha factor");
  EXPECT_EQ(lines[68], "MWLA|QZ_MOLWEIGHT|Liquid molar weight");
  EXPECT_EQ(V(lines.begin() + 85, lines.end()),
            (V{"ZIN|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
               "QZ_ENTR_A2_SET1|QZ_INTEGERSET|-",
               "ENTR_A2|QZ_ARRAY_I<QZ_PROPS_FLASH2_ENTR,QZ_PROPS_FLASH2_ENTR>|-",
               "QZ_ENTR_EA2_SET1|QZ_INTEGERSET|-",
               "ENTR_EA2|QZ_ARRAY_I<QZ_PROPS_EFLASH,QZ_PROPS_EFLASH>|-",
               "QZ_ENTR_A3_SET1|QZ_INTEGERSET|-",
               "ENTR_A3|QZ_ARRAY_I<QZ_PROPS_FLASH3_ENTR,QZ_PROPS_FLASH3_ENTR>|-",
               "FIT_SPECVOL|QZ_PSV_SPECVOLC|-", "POLYMERPROP|QZ_YESNO|-", "SEGMENTS|QZ_STRINGSET|-",
               "ZMOMC|QZ_ZMOM_MASS|-", "SFLOWC|QZ_ARRAY_S<QZ_SEG_MASS,QZ_SEG_MASS>|-",
               "SMOMC|QZ_SMOM_MASS|-"}));
  // The fit registers its own properties and runs as a sub-model.
  auto* fit = d.r().model->FindProperty("FIT_SPECVOL");
  ASSERT_NE(fit, nullptr);
  ASSERT_NE(fit->AsModel(), nullptr);
  EXPECT_EQ(fit->AsModel()->PropertyCount(), 110);
  EXPECT_NE(d.s.Flowsheet().Record("M", "FIT_SPECVOL"), nullptr);
  for (const char* line :
       {"1 EPS=1e-05", "2 LARGE=1e+30", "6 UCF12=273.15", "8 ZERO=0.0", "9 QZ_ENTR_A2_SET1={1}",
        "10 QZ_ENTR_EA2_SET1={}", "11 QZ_ENTR_A3_SET1={}", "13 MJ_TO_J=1e+06",
        "15 Z(C)=0.3333333333333333", "16 SIGMA_STAR.LOWER=1e-06", "17 SIGMA_STAR2.LOWER=1e-06",
        "18 G2.LOWER=0", "19 GC.LOWER=0", "20 TA.UPPER=9726.85", "21 TA.LOWER=-253.15",
        "22 GENVC(B)=0.0", R"(23 TRUECOMPS="No")", "24 ZIN(A)=0.3333333333333333",
        R"(30 FIT_SPECVOL.VALIDPHASES="Vapor-Liquid")", R"(31 POLYMERPROP="No")"})
    EXPECT_TRUE(d.Assigned(line)) << line;
  // Without true components the true-component flash and the fit's switch
  // take nothing.
  for (const auto& a : d.r().assignments) EXPECT_TRUE(a.ordinal < 25 || a.ordinal > 29);
}

// The throat flash's ties (9 + n, 9 + 2n on true components, 12 + n for
// two liquids) and statements 35 to 59: 29 + n, 34 + n for two liquids,
// one more on true components, 2 + m for the fit's polymer attributes and
// 2 + m for the flash's.
TEST(DienerSchmidt, TheOptionsChooseTheStatements) {
  struct Case {
    const char* phases;
    const char* truecomps;
    const char* polymer;
    const char* constantsigma;
    int flash;  // statements 1 to 34
    int flow;   // statements 35 to 59
  };
  const int n = 3, m = 2;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", nullptr, nullptr, nullptr, 9 + n, 29 + n},
           {"vapor-liquid", "no", nullptr, "no", 9 + n, 29 + n},
           {"Vapor-Liquid", "Yes", nullptr, nullptr, 9 + 2 * n, 30 + n},
           {"Vapor-Liquid-Liquid", nullptr, nullptr, nullptr, 12 + n, 34 + n},
           {"Vapor-Liquid-Liquid", "Yes", nullptr, nullptr, 12 + n, 35 + n},
           {"Vapor-Only", nullptr, nullptr, nullptr, 0, 28 + n},
           {"Vapor-Liquid", nullptr, nullptr, "Yes", 9 + n, 29 + n},
           {"Vapor-Liquid", nullptr, "Yes", nullptr, 9 + n, 29 + n + 4 + 2 * m},
           {"Vapor-Liquid-Liquid", nullptr, "yes", nullptr, 12 + n, 34 + n + 4 + 2 * m},
           {"Vapor-Only", nullptr, "Yes", nullptr, 0, 28 + n + 2 + m},
           // No two-phase flash on apparent components: the fit's alone.
           {"Vapor-Liquid", "Yes", "Yes", nullptr, 9 + 2 * n, 30 + n + 2 + m},
       }) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.truecomps ? c.truecomps : "-") + " " +
                 (c.polymer ? c.polymer : "-") + " " + (c.constantsigma ? c.constantsigma : "-"));
    Diener d(c.phases, c.truecomps, c.polymer, c.constantsigma);
    ASSERT_TRUE(d.s.Run()) << d.s.Errors();
    EXPECT_TRUE(d.r().errors.empty());
    EXPECT_EQ(d.CountIn(1, 34), c.flash);
    EXPECT_EQ(d.CountIn(35, 59), c.flow);
    EXPECT_EQ(d.Count(), c.flash + c.flow);
    d.ExpectNonZerosFollowTheStreams();
    const bool constant = c.constantsigma && std::string(c.constantsigma) == "Yes";
    EXPECT_EQ(d.Has("QZ_Eqn64"), !constant);
    EXPECT_EQ(d.Has("QZ_Eqn66"), constant);
    const bool truecomps = c.truecomps && std::string(c.truecomps) == "Yes";
    EXPECT_EQ(d.Has("QZ_Eqn43"), truecomps);
    EXPECT_EQ(d.Has("QZ_Eqn46"), !truecomps);
    EXPECT_FALSE(d.Has("QZ_Eqn55"));
    EXPECT_FALSE(d.Has("QZ_Eqn56"));
    // The quotient on the throat's two liquids, the two integrations.
    for (const auto& e : d.r().equations) {
      if (!e.procedure) continue;
      const int k = e.group - d.r().firstGroup;
      const int id = k == 35 ? 605928336 : k == 46 ? 605933936 : 605934048;
      EXPECT_EQ(e.procStatement, id) << e.name;
      EXPECT_EQ(e.name.substr(0, e.name.find('[')),
                k == 35 ? "QZ_Eqn37" : k == 46 ? "Critical_Flux_calc" : "Flux_calc");
    }
    EXPECT_EQ(d.Procedures(), 6 + (std::string(c.phases) == "Vapor-Liquid-Liquid" ? 1 : 0));
  }
}

TEST(DienerSchmidt, TheStreams) {
  Diener d("Vapor-Liquid-Liquid");
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  for (const auto& [name, stream] : std::vector<std::pair<std::string, std::string>>{
           {"QZ_Eqn34", "[20] ENTR_A3(1).MWL2 MWL2A"},
           {"QZ_Eqn35", "[20] MWLA [19] [21] LF1A MWL1A [21] LF2A MWL2A"},
           {"QZ_Eqn37[1]", "[proc QL81IF_spdivi 1] BETAA LF1A LFA"},
           {"QZ_Eqn38", "[20] 1.0 [21] RHOLA [19] [22] BETAA RHOL1A [22] [20] 1 BETAA RHOL2A"},
           {"QZ_Eqn42", "[20] FIT_SPECVOL.P1 PSAT"},
           {"QZ_Eqn51", "[20] FIT_SPECVOL.L2FACTOR L2FACTOR"},
           {"Critical_Flux_calc[2]", "[proc QL81IF_pdienerint 2] PVC_CRIT P PSAT POUT V_A "
                                     "SIM_ALPHA SIM_BETA A0 C_DIENER KV INTEGRATION_POINTS"},
           {"Flux_calc[3]", "[proc QL81IF_pdienerint 3] SIGMA_STAR2 P PSAT PA V_A SIM_ALPHA "
                            "SIM_BETA A0 C_DIENER KV INTEGRATION_POINTS"},
           {"QZ_Eqn59", "[19] ETA_OUT [19] -1.0 [22] [21] 2 [40] [20] 1 X0O [19] [20] 1 [21] 2 "
                        "[19] X0O EPS [35] [19] 1 [21] 4 [21] [21] X0O [20] 1 X0O [19] -1.0 [22] "
                        "[21] RHOLO MWLO [21] RHOVO MWVO"},
           {"QZ_Eqn63", "[20] V_VC [19] [22] [40] X0A [21] [21] RHOVA MWVA [19] ETA_VC EPS [22] "
                        "[40] [20] 1 X0A [21] [21] RHOLA MWLA [19] [20] 1 ETA_VC EPS"},
           {"QZ_Eqn62", "[20] VHOM_VC [22] [19] [22] LFA RHOLA [22] VFA RHOVA MW"},
           {"QZ_Eqn64", "[20] ZETA_FORM [19] [19] [21] [22] 1 C_DIENER [40] [22] [21] A0 "
                        "SIGMA_STAR KV [19] -1.0 [40] SIGMA_STAR [22] [21] 2 [21] SIGMA_STAR [20] "
                        "1 SIGMA_STAR [20] 1 [21] [20] 1 [24] SIGMA_STAR 0.25 [20] 1 SIGMA_STAR"},
           {"QZ_Eqn68", "[19] PVC [20] [21] G2 [20] [22] [21] SIGMA_STAR [20] V_VC [21] "
                        "SIGMA_STAR V_OUT [20] 1 [21] [20] 1 [24] SIGMA_STAR 0.25 [20] 1 "
                        "SIGMA_STAR [21] 0.5 [21] ZETA_FORM VHOM_VC POUT"},
           {"QZ_Eqn69", "[20] P_CRIT [21] 0.6666666666666666 PVC_CRIT"},
           {"QZ_Eqn71", "[19] -1.0 CRITICAL_FLOW"},
           {"QZ_Eqn73", "[1] CRITICAL_FLOW"},
       })
    EXPECT_EQ(d.Stream(name), stream) << name;
  // Statement 35 in order: two equations, the quotient, the density.
  auto names = qztest::EquationNames(d.r());
  auto at = std::find(names.begin(), names.end(), "QZ_Eqn35");
  ASSERT_LE(at + 4, names.end());
  EXPECT_EQ(V(at, at + 4), (V{"QZ_Eqn35", "QZ_Eqn36", "QZ_Eqn37[1]", "QZ_Eqn38"}));
  // The flow regime: both branches share the indices.
  auto critical = qztest::Equations(d.r(), "QZ_Eqn70");
  auto sub = qztest::Equations(d.r(), "QZ_Eqn72");
  ASSERT_EQ(critical.size(), 1u);
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_EQ(critical[0]->index, sub[0]->index);
  EXPECT_EQ(critical[0]->group - d.r().firstGroup, 58);
  Diener constant("Vapor-Liquid", nullptr, nullptr, "Yes");
  ASSERT_TRUE(constant.s.Run()) << constant.s.Errors();
  EXPECT_EQ(constant.Stream("QZ_Eqn66"), "[1] ZETA_FORM");
  EXPECT_EQ(constant.Stream("QZ_Eqn67"), "[20] SIGMA_STAR AREA_RATIO");
}

TEST(DienerSchmidt, TheWorkedNumbers) {
  Diener d;
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  auto at = [&](const std::vector<std::pair<const char*, double>>& state) {
    for (const auto& [path, value] : state) d.s.State("M", path, value);
  };
  // The critical outlet pressure is two thirds of the throat's.
  for (const auto& [pvc, pcrit] : std::vector<std::pair<double, double>>{{3.0, 2.0}, {6.0, 4.0}}) {
    at({{"PVC_CRIT", pvc}, {"P_CRIT", pcrit}});
    EXPECT_EQ(d.Residual("QZ_Eqn69"), 0.0) << pvc;
  }
  // Void fractions: equal phase mass densities, quality one half.
  at({{"EPS", 1e-5}, {"X0O", 0.5}, {"RHOLO", 50.0}, {"MWLO", 2.0}, {"RHOVO", 4.0}, {"MWVO", 25.0},
      {"ETA_OUT", 0.49998999979999603}});
  EXPECT_NEAR(d.Residual("QZ_Eqn59"), 0.0, 1e-16);
  // All vapour: a void fraction of one, and the vapour's volume.
  at({{"X0O", 1.0}, {"ETA_OUT", 1.0}, {"RHOVO", 0.5}, {"MWVO", 18.0},
      {"V_OUT", 1.0 / (0.5 * 18.0 * (1 + 1e-5))}});
  EXPECT_EQ(d.Residual("QZ_Eqn59"), 0.0);
  EXPECT_NEAR(d.Residual("QZ_Eqn61"), 0.0, 1e-15);
  // All liquid: the void fraction stays EPS below zero.
  at({{"X0O", 0.0}, {"ETA_OUT", 1.0 - 1.0 / (1.0 - 1e-5)}});
  EXPECT_NEAR(d.Residual("QZ_Eqn59"), 0.0, 1e-15);
  // An area ratio of one: the form resistance is (A0 / KV)^2 / C_DIENER
  // and the balance PVC = POUT - G2 (V_VC - V_OUT - ZETA_FORM VHOM_VC / 2).
  at({{"SIGMA_STAR", 1.0}, {"A0", 2.0}, {"KV", 4.0}, {"C_DIENER", 0.5}, {"ZETA_FORM", 0.5},
      {"G2", 1000.0}, {"V_VC", 0.3}, {"V_OUT", 0.1}, {"VHOM_VC", 0.2}, {"POUT", 300.0},
      {"PVC", 300.0 - 1000.0 * (0.3 - 0.1 - 0.5 * 0.2 / 2)}});
  EXPECT_NEAR(d.Residual("QZ_Eqn64"), 0.0, 1e-15);
  EXPECT_NEAR(d.Residual("QZ_Eqn68"), 0.0, 1e-12);
  // Qualities from mole fractions and molar weights.
  at({{"VFA", 0.25}, {"MWVA", 40.0}, {"MW", 20.0}, {"X0A", 0.5}});
  EXPECT_EQ(d.Residual("QZ_Eqn58"), 0.0);
  // The regime: critical only strictly below the critical outlet pressure.
  at({{"P_CRIT", 2.0}, {"POUT", 2.0}, {"GC", 700.0}, {"G2", 600.0}, {"FLUX", 600.0},
      {"CRITICAL_FLOW", 0.0}});
  EXPECT_EQ(d.InForce("QZ_Eqn70"), "QZ_Eqn72");
  EXPECT_EQ(d.Residual("QZ_Eqn72"), 0.0);
  EXPECT_EQ(d.Residual("QZ_Eqn73"), 0.0);
  at({{"POUT", 1.999}, {"FLUX", 700.0}, {"CRITICAL_FLOW", 1.0}});
  EXPECT_EQ(d.InForce("QZ_Eqn70"), "QZ_Eqn70");
  EXPECT_EQ(d.Residual("QZ_Eqn70"), 0.0);
  EXPECT_EQ(d.Residual("QZ_Eqn71"), 0.0);
}

// Polymer properties on true components with two phases: the two-phase
// flash on apparent components is not made, so neither its polymer
// switch and segments nor its ties to the method are given; the fit's are.
TEST(DienerSchmidt, NoFlashNoPolymerTiesToIt) {
  Diener d("Vapor-Liquid", "Yes", "Yes");
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  EXPECT_TRUE(d.s.Errors().empty()) << d.s.Errors();
  EXPECT_TRUE(d.r().errors.empty());
  for (const auto& a : d.r().assignments) EXPECT_TRUE(a.ordinal < 34) << a.ordinal;
  EXPECT_TRUE(d.Assigned(R"(32 FIT_SPECVOL.POLYMERPROP="yes")"));
  EXPECT_TRUE(d.Assigned(R"(28 FIT_SPECVOL.TRUECOMPS="Yes")"));
  EXPECT_TRUE(d.Assigned(R"(27 ENTR_EA2(1).TRUECOMPS="Yes")"));
  EXPECT_TRUE(d.Has("QZ_Eqn74"));
  EXPECT_EQ(qztest::Equations(d.r(), "QZ_Eqn75").size(), 2u);
  for (const char* name : {"QZ_Eqn77", "QZ_Eqn78", "QZ_Eqn79"}) EXPECT_FALSE(d.Has(name));
  // With two liquids the three-phase flash takes them.
  Diener three("Vapor-Liquid-Liquid", "Yes", "Yes");
  ASSERT_TRUE(three.s.Run()) << three.s.Errors();
  EXPECT_TRUE(three.Assigned(R"(36 ENTR_A3(1).POLYMER_PRESENT="yes")"));
  EXPECT_TRUE(three.Assigned(R"(37 ENTR_A3(1).SEGMENTS={"S1","S2"})"));
  EXPECT_EQ(three.Stream("QZ_Eqn81", 1), "[20] ENTR_A3(1).SFLOW(S2) SFLOWC(S2)");
  EXPECT_EQ(three.Stream("QZ_Eqn82"), "[20] ENTR_A3(1).SMOM SMOMC");
}

}  // namespace
