// The reflux drum, driven through its exported factory: its members, its
// assignments and the choice of its sub-models, its balances and its links
// to the property sub-models.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "column/refluxdrum.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

struct Drum {
  Sheet s;
  explicit Drum(const Settings& settings = {}, V components = {"A", "B"}) {
    s.Add(Models(), "REFLUXDRUM", "D");
    s.Components("D", components);
    for (const auto& [path, value] : settings) s.Set("D", path, value);
  }
  qzhost::ModelRecord& r() { return s.Record("D"); }
  V Names() {
    V out;
    for (const auto& n : qztest::EquationNames(r()))
      if (out.empty() || out.back() != n) out.push_back(n);
    return out;
  }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    return qztest::Text(r(), qztest::Equations(r(), name).at(k)->stream);
  }
  double Residual(const std::string& name, std::size_t k = 0) {
    return qzhost::EvaluateEquation(*qztest::Equations(r(), name).at(k), {});
  }
  void State(const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) s.State("D", path, value);
  }
};

TEST(RefluxDrum, RegistersItsPropertiesInOrder) {
  Drum d;
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  V lines = qztest::PropertyLines(*d.r().model);
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines[0], "DEL_VL|QZ_Global|-");
  EXPECT_EQ(lines[14], "TAMB|QZ_Global|Ambient Temperature");
  EXPECT_EQ(lines[28], "TIMESCALER|QZ_TIMESCALERPARAMETER|-");
  EXPECT_EQ(lines[42], "Q|QZ_ENTHFLOW|Actual duty ");
  EXPECT_EQ(lines[74], "MC|QZ_ARRAY_S<QZ_HOLDUP_MOL,QZ_HOLDUP_MOL>|Component molar holdups");
  EXPECT_EQ(lines[87], "AENV|QZ_AREA|Area for heat transfer to environment");
  EXPECT_EQ(lines[92], "IN_HS|QZ_QZ_MIHEATPORT|-");
  EXPECT_EQ(lines[94], "QZ_PLIQ_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[95], "PLIQ|QZ_ARRAY_I<QZ_PROPS_LIQUID,QZ_PROPS_LIQUID>|-");
  EXPECT_EQ(lines[96], "QZ_PLW_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[97], "PLW|QZ_ARRAY_I<QZ_PROPS_LWE,QZ_PROPS_LWE>|-");
}

TEST(RefluxDrum, AssignsEvenCompositionsAndHoldupSpecs) {
  Drum d({}, {"A", "B", "C"});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  V want;
  for (const char* c : {"A", "B", "C"}) want.push_back(std::string("61 MC(") + c + ").SPEC=Initial");
  for (const char* x : {"X", "X1", "X2"})
    for (const char* c : {"A", "B", "C"})
      want.push_back(std::string(x == std::string("X") ? "62 " : x == std::string("X1") ? "63 " : "64 ") +
                     x + "(" + c + ")=" + "0.3333333333333333");
  EXPECT_EQ(qztest::AssignmentLines(d.r(), 61, 64), want);
  EXPECT_EQ(qztest::AssignmentLines(d.r(), 33, 34), (V{"33 DEL_VL1=-0.005", "34 DEL_VL2=-0.005"}));
  // No heat stream comes in: the duty stays fixed.
  EXPECT_TRUE(qztest::AssignmentLines(d.r(), 72, 72).empty());
}

TEST(RefluxDrum, ValidPhasesPickTheSubModel) {
  struct Case {
    const char* phases;
    const char* liquid;
    const char* water;
  } cases[] = {{"vapor-liquid", "{1}", "{}"},
               {"Vapor-Liquid-FreeWater", "{}", "{1}"}};
  for (const auto& c : cases) {
    Drum d(Settings{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(d.s.Run()) << d.s.Errors();
    EXPECT_EQ(qztest::AssignmentLines(d.r(), 30, 31),
              (V{std::string("30 QZ_PLIQ_SET1=") + c.liquid, std::string("31 QZ_PLW_SET1=") + c.water}))
        << c.phases;
  }
}

TEST(RefluxDrum, BranchesOfTheBalancesAndLinks) {
  struct Case {
    Settings settings;
    V names;
  } cases[] = {
      {{}, {"QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn13", "QZ_Eqn14",
            "QZ_Eqn15", "QZ_Eqn16", "QZ_Eqn17", "QZ_Eqn18", "QZ_Eqn19", "QZ_Eqn20"}},
      {{{"TOTALREFLUX", "no"}, {"EQHEATCAP", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"QZ_Eqn3", "QZ_Eqn4", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn12", "QZ_Eqn13", "QZ_Eqn21"}},
      {{{"TOTALREFLUX", "No"}}, {"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn11",
                                 "QZ_Eqn13", "QZ_Eqn14", "QZ_Eqn15", "QZ_Eqn16", "QZ_Eqn17",
                                 "QZ_Eqn18", "QZ_Eqn19", "QZ_Eqn20"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"QZ_Eqn7", "QZ_Eqn8", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn13", "QZ_Eqn21",
        "QZ_Eqn22", "QZ_Eqn23", "QZ_Eqn24", "QZ_Eqn25", "QZ_Eqn26", "QZ_Eqn27", "QZ_Eqn28",
        "QZ_Eqn29", "QZ_Eqn30", "QZ_Eqn31", "QZ_Eqn32", "QZ_Eqn33"}},
  };
  for (const auto& c : cases) {
    Drum d(c.settings);
    ASSERT_TRUE(d.s.Run()) << d.s.Errors();
    V names = d.Names();
    // Statements 26 on are not part of this comparison.
    EXPECT_EQ(V(names.begin(), names.begin() + std::min(names.size(), c.names.size())), c.names);
  }
}

TEST(RefluxDrum, HoldupStreams) {
  Drum d;
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  const auto& e = *qztest::Equations(d.r(), "QZ_Eqn9").at(0);
  EXPECT_EQ(e.group - d.r().firstGroup, 2);
  EXPECT_EQ(d.Stream("QZ_Eqn9"), "[20] ML [44] MC(A) MC(B) [0]");
  EXPECT_EQ(qztest::NonZeros(d.r(), e), (V{"ML", "MC(A)", "MC(B)"}));
  EXPECT_EQ(d.Stream("QZ_Eqn11"), "[19] E [20] [21] [21] UCF13 P VL [21] ML HL");

  Drum empty({}, {});
  ASSERT_TRUE(empty.s.Run()) << empty.s.Errors();
  EXPECT_EQ(empty.Stream("QZ_Eqn9"), "[20] ML [44] [0]");
  EXPECT_TRUE(qztest::Equations(empty.r(), "QZ_Eqn10").empty());
}

// At a steady state with every flow balanced, the balances of each branch
// and the holdup definitions vanish.
TEST(RefluxDrum, BalancesVanishAtASteadyState) {
  for (const char* reflux : {"No", "Yes"})
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
      Drum d(Settings{{"TOTALREFLUX", reflux}, {"VALIDPHASES", phases}});
      ASSERT_TRUE(d.s.Run()) << d.s.Errors();
      const bool open = std::string(reflux) == "No", vl = std::string(phases) == "Vapor-Liquid";
      // Feed 10 at z = (0.4, 0.6). With free water, liquid 1 (0.3, 0.7)
      // takes 7.5 and the water (0.7, 0.3) 2.5; every outlet leaves at the
      // feed's enthalpy and no heat is lost.
      const double x1A = vl ? 0.4 : 0.3, x2A = 0.7, liquid1 = vl ? 10.0 : 7.5;
      const double refl = open ? liquid1 - 4.0 : liquid1 - 1.0;
      d.State({{"IN_LIQ.F", 10.0}, {"IN_LIQ.Z(A)", 0.4}, {"IN_LIQ.Z(B)", 0.6}, {"IN_LIQ.H", -50.0},
               {"OUT_REFLUX.F", refl}, {"REFLUX_OVER", 1.0}, {"OUT_LD.F", 2.5}, {"LD_OVER", 0.5},
               {"OUT_WD.F", 2.0}, {"WD_OVER", 0.5}, {"OUT_REFLUX.H", -50.0}, {"OUT_LD.H", -50.0},
               {"OUT_WD.H", -50.0}, {"QENV", 0.0}, {"TIMESCALER", 3600.0},
               {"X(A)", 0.4}, {"X(B)", 0.6}, {"X1(A)", x1A}, {"X1(B)", 1 - x1A}, {"X2(A)", x2A},
               {"X2(B)", 1 - x2A}, {"MC(A)", 0.4 * 20.0}, {"MC(B)", 0.6 * 20.0}, {"ML", 20.0}});
      const char* comp = open ? (vl ? "QZ_Eqn1" : "QZ_Eqn3") : (vl ? "QZ_Eqn5" : "QZ_Eqn7");
      const char* energy = open ? (vl ? "QZ_Eqn2" : "QZ_Eqn4") : (vl ? "QZ_Eqn6" : "QZ_Eqn8");
      EXPECT_NEAR(d.Residual(comp, 0), 0.0, 1e-9) << reflux << " " << phases;
      EXPECT_NEAR(d.Residual(comp, 1), 0.0, 1e-9) << reflux << " " << phases;
      EXPECT_NEAR(d.Residual(energy), 0.0, 1e-9) << reflux << " " << phases;
      EXPECT_NEAR(d.Residual("QZ_Eqn9"), 0.0, 1e-12);
      EXPECT_NEAR(d.Residual("QZ_Eqn10", 0), 0.0, 1e-12);
      EXPECT_NEAR(d.Residual("QZ_Eqn10", 1), 0.0, 1e-12);
    }
}

}  // namespace

namespace {

TEST(RefluxDrum, OutletStatesAndLevelCalls) {
  struct Case {
    Settings settings;
    int group;
    V names;
  } cases[] = {
      {{}, 27, {"QZ_Eqn42", "QZ_Eqn42", "QZ_Eqn43", "QZ_Eqn44", "QZ_Eqn45"}},
      {{}, 29, {"QZ_Eqn64[1]", "QZ_Eqn65[1]", "QZ_Eqn65[2]"}},
      {{}, 26, {}},
      {{{"TOTALREFLUX", "No"}}, 30, {"QZ_Eqn70[1]", "QZ_Eqn70[2]"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       29,
       {"QZ_Eqn66[1]", "QZ_Eqn67[1]", "QZ_Eqn68[1]", "QZ_Eqn68[2]", "QZ_Eqn69"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 31, {"QZ_Eqn72[1]", "QZ_Eqn72[2]"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 35, {"QZ_Eqn77"}},
      {{}, 32, {"QZ_Eqn74"}},
      {{{"LIQUIDHEAD", "Yes"}}, 32, {"QZ_Eqn73"}},
      {{}, 37, {"QZ_Eqn84"}},
      {{{"ENVHTTRANS", "Yes"}}, 37, {"QZ_Eqn80", "QZ_Eqn83"}},
      {{{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Hemispherical"}}, 37, {"QZ_Eqn82", "QZ_Eqn83"}},
  };
  for (const auto& c : cases) {
    Drum d(c.settings);
    ASSERT_TRUE(d.s.Run()) << d.s.Errors();
    V names = qztest::EquationNames(d.r());
    std::vector<int> groups = qztest::EquationGroups(d.r());
    V got;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (groups[i] == c.group) got.push_back(names[i]);
    EXPECT_EQ(got, c.names) << "group " << c.group;
  }
}

TEST(RefluxDrum, HeatOutletIsZeroOnlyWhenHeatComesInAndNoneLeaves) {
  std::string error;
  for (bool out : {false, true}) {
    Drum d;
    ASSERT_TRUE(qztest::ConnectNamed(d.s, "D", "IN_HS", {"H1"}, error)) << error;
    if (out) {
      ASSERT_TRUE(qztest::ConnectNamed(d.s, "D", "OUT_HS", {}, error)) << error;
    }
    ASSERT_TRUE(d.s.Run()) << d.s.Errors();
    EXPECT_EQ(qztest::Equations(d.r(), "QZ_Eqn78").size(), out ? 0u : 1u);
    EXPECT_EQ(qztest::AssignmentLines(d.r(), 72, 72).size(), out ? 0u : 1u);
    if (!out) {
      EXPECT_EQ(d.Stream("QZ_Eqn78"), "[1] OUT_HS.Q");
    }
  }
}

// Outlet states and mixing rules hold at a consistent free-water state.
TEST(RefluxDrum, MixingRulesVanishAtAConsistentState) {
  Drum d(Settings{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  d.State({{"ML", 20.0}, {"LF1", 0.75}, {"LF2", 0.25}, {"ML1", 15.0}, {"ML2", 5.0},
           {"RHOL1", 7.5}, {"RHOL2", 50.0}, {"VL1", 2.0}, {"VL2", 0.1}, {"VL", 2.1},
           {"MWL1", 100.0}, {"MWL2", 18.0}, {"MWL", 79.5}, {"RHOL", 1.0 / (0.75 / 7.5 + 0.25 / 50.0)},
           {"HL1", -100.0}, {"HL2", -280.0}, {"HL", -145.0}});
  d.State({{"RHOML", d.s.Value("D", "RHOL") * 79.5}});
  for (int n = 55; n <= 63; ++n)
    EXPECT_NEAR(d.Residual("QZ_Eqn" + std::to_string(n)), 0.0, 1e-9) << n;
}

}  // namespace

namespace {

TEST(RefluxDrum, HoldupHelperSumsTheComponentHoldups) {
  Drum d;
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  d.State({{"MC(A)", 1.0}, {"MC(B)", 2.5}});
  EXPECT_DOUBLE_EQ(dynamic_cast<QZ_REFLUXDRUM*>(d.r().model)->Sigma0000000024BA8EB0(), 3.5);
  Drum empty({}, {});
  ASSERT_TRUE(empty.s.Run()) << empty.s.Errors();
  EXPECT_EQ(dynamic_cast<QZ_REFLUXDRUM*>(empty.r().model)->Sigma0000000024BA8EB0(), 0.0);
}

}  // namespace
