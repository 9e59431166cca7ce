// The Henry-Fauske frozen-flow method of a relief valve, driven alone
// through its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "relief/psv_hff.h"
#include "tests/relief/relief_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Hff : qztest::Method {
  // Polymer properties come with three segments.
  explicit Hff(const char* phases = nullptr, const char* truecomps = nullptr,
               const char* polymer = nullptr)
      : Method("PSV_HFF", {"A", "B"},
               {{"VALIDPHASES", phases},
                {"TRUECOMPS", truecomps},
                {"POLYMERPROP", polymer},
                {"SEGMENTS", polymer ? "S1,S2,S3" : nullptr}}) {}
};

TEST(FrozenFlow, RegistersItsPropertiesWithEachInternalSetBeforeItsArray) {
  Hff h;
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  auto lines = qztest::PropertyLines(*h.r().model);
  ASSERT_EQ(lines.size(), 95u);
  EXPECT_EQ(V(lines.begin() + 11, lines.begin() + 17),
            (V{"VALIDPHASES|QZ_VALIDPHASETYPE|Valid phases", "POLYMERPROP|QZ_YESNO|-",
               "INITIALIZE|QZ_INITMETHODS_PSV_HFF|-", "T|QZ_TEMPERATURE|-",
               "P|QZ_PRESSURE|Inlet pressure", "E0|QZ_FRACTION|Inlet vapor volume fraction"}));
  EXPECT_EQ(lines[29], "CRITICAL_FLOW|QZ_REALVARIABLE|Critical flow flag (1=critical)");
  EXPECT_EQ(lines[82], "CHEMISTRYNAME|QZ_GLOBALSTRUCTUREREFNAME<QZ_CHEMISTRY>|Name of the Global "
                       "Structure of Electrolyte Chemistry Information");
  EXPECT_EQ(V(lines.begin() + 85, lines.end()),
            (V{"QZ_ENTR_A2_SET1|QZ_INTEGERSET|-",
               "ENTR_A2|QZ_ARRAY_I<QZ_PROPS_FLASH2_ENTR,QZ_PROPS_FLASH2_ENTR>|-",
               "QZ_ENTR_EA2_SET1|QZ_INTEGERSET|-",
               "ENTR_EA2|QZ_ARRAY_I<QZ_PROPS_EFLASH,QZ_PROPS_EFLASH>|-",
               "QZ_ENTR_A3_SET1|QZ_INTEGERSET|-",
               "ENTR_A3|QZ_ARRAY_I<QZ_PROPS_FLASH3_ENTR,QZ_PROPS_FLASH3_ENTR>|-",
               "SEGMENTS|QZ_STRINGSET|-", "ZMOMC|QZ_ZMOM_MASS|-",
               "SFLOWC|QZ_ARRAY_S<QZ_SEG_MASS,QZ_SEG_MASS>|-", "SMOMC|QZ_SMOM_MASS|-"}));
  auto* m = static_cast<QZ_PSV_HFF*>(h.r().model);
  EXPECT_STREQ(v(m->INITIALIZE), "No");
  EXPECT_STREQ(m->INITIALIZE.ValidValues().Text(), "{\"No\",\"Stage1\"}");
  EXPECT_EQ(m->INITIALIZE.QZ_DefaultVALID(), QZ_INITMETHODS_PSV_HFF(false).QZ_DefaultVALID());
}

// The options choose the throat flash and the statements: 11 + n property
// links for two phases (11 + 2n on true components, 15 + n for three), and
// 25, 27 + m, 33, 35 + m or 24 flow equations.
TEST(FrozenFlow, TheOptionsChooseTheFlashAndTheEquations) {
  struct Case {
    const char* phases;
    const char* truecomps;
    const char* polymer;
    const char* initialize;
    int equations;
  };
  const int n = 2, m = 3;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", nullptr, nullptr, nullptr, 11 + n + 25},
           {"vapor-liquid", nullptr, nullptr, nullptr, 11 + n + 25},
           {"Vapor-Liquid", "Yes", nullptr, nullptr, 11 + 2 * n + 25},
           {"Vapor-Liquid-Liquid", nullptr, nullptr, nullptr, 15 + n + 33},
           {"Vapor-Liquid-Liquid", "Yes", nullptr, nullptr, 15 + n + 33},
           {"Vapor-Only", nullptr, nullptr, nullptr, 24},
           {"Vapor-Liquid", nullptr, "Yes", nullptr, 11 + n + 27 + m},
           {"Vapor-Liquid-Liquid", nullptr, "yes", nullptr, 15 + n + 35 + m},
           {"Vapor-Only", nullptr, "Yes", nullptr, 24},
           // Without the two-phase flash only the polymer heat capacity.
           {"Vapor-Liquid", "Yes", "Yes", nullptr, 11 + 2 * n + 25},
           {"Vapor-Liquid", nullptr, nullptr, "Stage1", 11 + n + 23},
           {"Vapor-Only", nullptr, nullptr, "Stage1", 22},
       }) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.truecomps ? c.truecomps : "-") + " " +
                 (c.polymer ? c.polymer : "-") + " " + (c.initialize ? c.initialize : "-"));
    Hff h(c.phases, c.truecomps, c.polymer);
    if (c.initialize) h.s.Set("M", "INITIALIZE", c.initialize);
    ASSERT_TRUE(h.s.Run()) << h.s.Errors();
    EXPECT_TRUE(h.r().errors.empty());
    EXPECT_EQ(h.Count(), c.equations);
    h.ExpectNonZerosFollowTheStreams();
  }
}

TEST(FrozenFlow, TheFlowStreamsAndTheirNonZeros) {
  Hff h;
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  EXPECT_EQ(h.NonZerosOf("n_calc"),
            (V{"N", "XA", "CP_L0", "CP_V", "MWV", "XA", "K", "XA", "CP_L0", "CP_V", "MWV", "XA"}));
  EXPECT_EQ(h.NonZerosOf("eta_crit_calc1"), (V{"ETA_CRIT", "K", "K", "PSI", "EA", "K", "K", "E0", "E0",
                                           "EPS", "ETA_CRIT", "K", "K"}));
  EXPECT_EQ(h.NonZerosOf("Flux_calc"), (V{"G2", "UCF3", "P", "V2_BAR", "X0", "V_L0", "ETA_A", "X0",
                                      "V_V0", "K", "K", "ETA_A", "K", "K"}));
  EXPECT_EQ(h.Stream("psi_calc"),
            "[19] PSI [20] [22] [21] [21] CP_V MWV [21] [20] [22] 1 N [22] 1 K [19] 1e-05 DS0 "
            "[19] 1e-05 [40] DS0 [22] 1 N");
  EXPECT_EQ(h.Stream("Critical_Flux_calc"),
            "[20] [22] [40] GC UCF3 [22] P_CRIT [21] [98] X0 1e-04 [20] [22] V_VA N [21] [20] "
            "V_VA V_LA [20] [22] 1 N PSI");
  EXPECT_EQ(h.Stream("SpecificVolume_a"), "[20] V_A [21] V_V0 [24] ETA_CRIT [22] -1 K");
  EXPECT_EQ(h.Stream("QZ_Eqn75"), "[1] CRITICAL_FLOW");
  EXPECT_EQ(h.Stream("VapHeatCapConP[1]"), "[proc PCP_MOL_VAP 1] CP_V T P Y(A) Y(B)");
  auto vap = qztest::Equations(h.r(), "VapHeatCapConV[1]").at(0);
  EXPECT_EQ(vap->procStatement, 605937632);
  EXPECT_EQ(vap->procFlag, 1);
  EXPECT_EQ(vap->group - h.r().firstGroup, 44);
  V layout = qztest::LayoutLines(h.r());
  auto at = std::find(layout.begin(), layout.end(), "QZ_Eqn74");
  ASSERT_NE(at, layout.end());
  EXPECT_EQ(V(at, at + 7), (V{"QZ_Eqn74", "QZ_Eqn75", "close",
                               "if LimitFlowBelowCritical 1 [10] ETA_CRIT ETA_A", "QZ_Eqn76",
                               "QZ_Eqn77", "close"}));
}

// Two liquids: the mixed inlet entropy and throat liquid, with the division
// procedure, and the two liquid heat capacities weighted by BETA.
TEST(FrozenFlow, TwoLiquids) {
  Hff h("Vapor-Liquid-Liquid");
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  V names = qztest::EquationNames(h.r());
  auto at = std::find(names.begin(), names.end(), "QZ_Eqn42");
  ASSERT_NE(at, names.end());
  EXPECT_EQ(V(at, at + 6),
            (V{"QZ_Eqn42", "QZ_Eqn43", "QZ_Eqn44[1]", "QZ_Eqn45", "QZ_Eqn46", "QZ_Eqn47"}));
  EXPECT_EQ(h.Stream("QZ_Eqn44[1]"), "[proc QL81IF_spdivi 1] BETAA LF1A LFA");
  EXPECT_EQ(h.Stream("InletLiqMolarHeatCap2p"),
            "[20] CP_L0_MOL [19] [21] BETA CP_L0_MOL1 [21] [20] 1 BETA CP_L0_MOL2");
  EXPECT_EQ(h.Stream("InletLiqMolarHeatCap2[1]"), "[proc PCP_MOL_LIQ 1] CP_L0_MOL2 T P X2(A) X2(B)");
  EXPECT_EQ(h.Stream("QZ_Eqn28", 1), "[20] ENTR_A3(1).Z(B) Z(B)");
  EXPECT_EQ(h.Stream("QZ_Eqn41"), "[20] ENTR_A3(1).MWL2 MWL2A");
}

// The inlet volumes by assignment from the inlet densities, and the
// equations that hold them at that state.
TEST(FrozenFlow, TheInletVolumesFollowTheInletState) {
  Hff h;
  for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
           {"RHOL", "50"}, {"MWL", "20"}, {"RHOV", "0.5"}, {"MWV", "40"}, {"VF", "0.25"},
           {"MW", "25"}, {"SV0", "200"}, {"SL0", "100"}})
    h.s.Set("M", name, value);
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  EXPECT_DOUBLE_EQ(h.s.Value("M", "V_L0"), 0.001);
  EXPECT_DOUBLE_EQ(h.s.Value("M", "V_V0"), 0.05);
  EXPECT_DOUBLE_EQ(h.s.Value("M", "X0"), 0.4);
  EXPECT_DOUBLE_EQ(h.s.Value("M", "DS0"), 6000.0);
  for (const char* name : {"SpecificVolume_liq", "SpecificVolume_vap", "MassGasFraction",
                           "QZ_Eqn64"})
    EXPECT_NEAR(h.Residual(name), 0.0, 1e-12) << name;
}

// At or below the critical ratio the flow is critical: FLUX = GC and the
// flag 1; strictly above, FLUX = G2 and the flag 0.
TEST(FrozenFlow, TheExitRatioDecidesTheRegime) {
  Hff h;
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  h.s.State("M", "G2", 800.0);
  h.s.State("M", "GC", 1200.0);
  const int flux = qztest::Equations(h.r(), "QZ_Eqn74")[0]->index;
  const int flag = qztest::Equations(h.r(), "QZ_Eqn75")[0]->index;
  struct Case {
    double etaA;
    double flux, flag;
  };
  for (const Case& c : std::vector<Case>{{0.6, 1200.0, 1.0}, {0.6001, 800.0, 0.0}, {0.3, 1200.0, 1.0}}) {
    h.s.State("M", "ETA_CRIT", 0.6);
    h.s.State("M", "ETA_A", c.etaA);
    h.s.State("M", "FLUX", c.flux);
    h.s.State("M", "CRITICAL_FLOW", c.flag);
    auto residuals = qzhost::ActiveResiduals(h.r(), {});
    EXPECT_EQ(residuals.at(flux), 0.0) << c.etaA;
    EXPECT_EQ(residuals.at(flag), 0.0) << c.etaA;
  }
}

TEST(FrozenFlow, Stage1FixesTheFluxesInPlaceOfTheirEquations) {
  for (const char* initialize : {"Stage1", "No"}) {
    Hff h;
    h.s.Set("M", "INITIALIZE", initialize);
    ASSERT_TRUE(h.s.Run()) << h.s.Errors();
    const bool stage1 = std::string(initialize) == "Stage1";
    EXPECT_EQ(qztest::Equations(h.r(), "Flux_calc").size(), stage1 ? 0u : 1u);
    EXPECT_EQ(qztest::Equations(h.r(), "Critical_Flux_calc").size(), stage1 ? 0u : 1u);
    V lines = qztest::AssignmentLines(h.r());
    for (const char* line : {"38 G2.SPEC=Fixed", "39 GC.SPEC=Fixed", "40 G2.SPEC=Free",
                             "41 GC.SPEC=Free"}) {
      const bool fixed = std::string(line).find("Fixed") != std::string::npos;
      EXPECT_EQ(std::find(lines.begin(), lines.end(), line) != lines.end(), fixed == stage1)
          << line;
    }
  }
}

// Polymer properties tie the throat flash's moments and segment flows and
// take the liquid heat capacity from the polymer routine.
TEST(FrozenFlow, PolymerPropertiesTieTheThroatFlash) {
  Hff h("Vapor-Liquid", nullptr, "Yes");
  ASSERT_TRUE(h.s.Run()) << h.s.Errors();
  V lines = qztest::AssignmentLines(h.r());
  for (const char* line : {R"(15 POLYMERPROP="No")", R"(42 ENTR_A2(1).POLYMER_PRESENT="yes")",
                           R"(43 ENTR_A2(1).SEGMENTS={"S1","S2","S3"})"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  V names = qztest::EquationNames(h.r());
  auto at = std::find(names.begin(), names.end(), "QZ_Eqn78");
  ASSERT_NE(at, names.end());
  EXPECT_EQ(V(at, names.end()), (V{"QZ_Eqn78", "QZ_Eqn79", "QZ_Eqn79", "QZ_Eqn79", "QZ_Eqn80",
                                   "InletLiqMolarHeatCap[1]"}));
  EXPECT_EQ(h.Stream("QZ_Eqn79", 2), "[20] ENTR_A2(1).SFLOW(S3) SFLOWC(S3)");
  EXPECT_EQ(h.Stream("InletLiqMolarHeatCap[1]"),
            "[proc PCP_MOL_LIQP 1] CP_L0_MOL T P X(A) X(B) ZMOMC SFLOWC(S1) SFLOWC(S2) "
            "SFLOWC(S3) SMOMC");
  EXPECT_EQ(qztest::Equations(h.r(), "InletLiqMolarHeatCap[1]")[0]->procStatement, 605941776);

  // On true components there is no two-phase flash to tie.
  Hff e("Vapor-Liquid", "Yes", "Yes");
  ASSERT_TRUE(e.s.Run()) << e.s.Errors();
  EXPECT_TRUE(e.r().errors.empty());
  EXPECT_TRUE(e.r().warnings.empty());
  EXPECT_TRUE(qztest::Equations(e.r(), "QZ_Eqn78").empty());
  EXPECT_EQ(qztest::Equations(e.r(), "InletLiqMolarHeatCap[1]").size(), 1u);
  V assigned = qztest::AssignmentLines(e.r());
  EXPECT_EQ(std::count_if(assigned.begin(), assigned.end(),
                          [](const std::string& l) { return l.rfind("42 ", 0) == 0; }),
            0);
}

}  // namespace
