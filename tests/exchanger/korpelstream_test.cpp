// The multi-stream exchanger stream, driven through its exported factory
// inside an enclosing model: its members, its zones and what it sets in
// them, its inlet sub-model, the links to and between the zones, its
// pressure laws and its balances at a consistent state.

#include "exchanger/korpelstream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/arrays.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using V = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

struct Stream {
  qztest::Sheet s;
  QZ_ModelType* model = nullptr;
  std::string error;
  explicit Stream(const Settings& settings = {}, const V& components = {"A", "B"},
                  bool chemistry = false) {
    model = s.Add(Models(), "KORPELSTREAM", "S");
    s.Components("S", components);
    EXPECT_TRUE(s.Flowsheet().Enclose("S", "MHX", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("S", error)) << error;
    if (chemistry) {
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("S", "CHEMISTRY", "GLOBAL", error)) << error;
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("S", "TRUE-COMP", "Yes", error)) << error;
    }
    for (const auto& [path, value] : settings) s.Set("S", path, value);
  }
  void Run() { ASSERT_TRUE(s.Run()) << s.Errors(); }
  qzhost::ModelRecord& r() { return s.Record("S"); }
  qzhost::ModelRecord& zone(int i) {
    return *s.Flowsheet().Record("S", "ZONE(" + std::to_string(i) + ")");
  }
  QZ_KORPELSTREAM& stream() { return *dynamic_cast<QZ_KORPELSTREAM*>(model); }
  V lines() { return qztest::AssignmentLines(r()); }
  bool assigned(const std::string& line) {
    V all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  std::string set(QZ_INTEGERSET& set) { return v(set).Text(); }
  int instances(int k) {
    int n = 0;
    for (const auto& e : r().equations) n += e.group - r().firstGroup == k;
    return n;
  }
  V names(int k) {
    V out;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup == k) out.push_back(e.name);
    return out;
  }
  std::string stream(const std::string& name) {
    auto all = qztest::Equations(r(), name);
    return all.empty() ? "(none)" : qztest::Text(r(), all.front()->stream);
  }
  void state(const std::string& path, double value) { s.State("S", path, value); }
  double residual(const std::string& name) {
    double worst = 0.0;
    for (const auto* e : qztest::Equations(r(), name))
      worst = std::max(worst, std::fabs(qzhost::EvaluateEquation(*e, {})));
    return worst;
  }
};

TEST(KorpelStream, RegistersItsMembersWithEachSetBeforeItsArray) {
  Stream t;
  t.Run();
  const V lines = qztest::PropertyLines(*t.model);
  ASSERT_EQ(lines.size(), 119u);
  EXPECT_EQ(lines[10], "FEEDFLASH|QZ_External<QZ_YESNO>|-");
  EXPECT_EQ(lines[12], "N0|QZ_INTEGERPARAMETER|-");
  EXPECT_EQ(lines[20], "C0|QZ_PRESS_DROP_COEFF|Pressure drop coefficient");
  EXPECT_EQ(lines[24], "PDROPC|QZ_PRESS_DIFF|Clipped pressure drop, clip to zero");
  EXPECT_EQ(lines[95], "ZONE|QZ_ARRAY_I<QZ_TAVLOSIDE,QZ_TAVLOSIDE>|-");
  EXPECT_EQ(lines[96], "QZ_PSOL_IN_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[97], "PSOL_IN|QZ_ARRAY_I<QZ_PROPS_SOLID,QZ_PROPS_SOLID>|-");
  EXPECT_EQ(lines[112], "QZ_PFLASH3_IN_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[118], "SMOMC|QZ_SMOM_MASS|-");
}

// The zones run from N0 to NZ either way; INDEX is ZONES without its
// smallest; only the outlet zone decants; every zone takes the stream's
// components and phases, a fixed pressure change and the multi-stream form.
TEST(KorpelStream, MakesItsZonesAndSetsThem) {
  struct Case {
    Settings settings;
    const char* zones;
    const char* index;
    int ordinal, decanting;
  };
  const std::vector<Case> cases = {
      {{}, "{1}", "{}", 23, 0},
      {{{"N0", "2"}, {"NZ", "5"}, {"DECANT", "true"}}, "{2,3,4,5}", "{3,4,5}", 23, 5},
      {{{"N0", "4"}, {"NZ", "1"}, {"DECANT", "true"}}, "{1,2,3,4}", "{2,3,4}", 24, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zones);
    Stream t(c.settings, {"A", "B", "C"});
    t.Run();
    EXPECT_EQ(t.set(t.stream().ZONES), c.zones);
    EXPECT_EQ(t.set(t.stream().INDEX), c.index);
    std::vector<int> ordinals;
    for (const auto& a : t.r().assignments)
      if (a.ordinal == 23 || a.ordinal == 24) ordinals.push_back(a.ordinal);
    EXPECT_EQ(ordinals, std::vector<int>{c.ordinal});
    for (int i = 1; i <= 5; ++i) {
      if (!t.s.Flowsheet().Record("S", "ZONE(" + std::to_string(i) + ")")) continue;
      const auto& rec = t.zone(i);
      auto* side = dynamic_cast<QZ_TAVLOSIDE*>(rec.model);
      ASSERT_NE(side, nullptr);
      EXPECT_EQ(v(side->ComponentList()), v(t.model->ComponentList())) << i;
      EXPECT_STREQ(side->PRESOPT.String(), "Fixed");
      EXPECT_STREQ(side->MAINMODEL.String(), "Korpel");
      EXPECT_STREQ(side->VALIDPHASES.String(), "Vapor-Liquid");
      EXPECT_EQ(v(side->DECANT), i == c.decanting) << i;
      auto duty = std::find_if(rec.equations.begin(), rec.equations.end(),
                               [](const auto& e) { return e.name == "QZ_Eqn237"; });
      ASSERT_NE(duty, rec.equations.end());
      EXPECT_EQ(duty->group - rec.firstGroup, 182);
    }
  }
}

// The inlet sub-model's links: 5 + m, 5 + 2m or 11 + 3m instances, and the
// vapour-liquid flash 11 + 3m, 11 + 4m with true components; the initial
// values pair the same members.
TEST(KorpelStream, InletSubModelLinksByKind) {
  struct Case {
    const char* phases;
    bool trueComps;
    int first, last, count;
  };
  const int m = 3;
  const std::vector<Case> cases = {
      {"Solid-Only", false, 1, 6, 5 + m},         {"Vapor-Only", false, 7, 12, 5 + m},
      {"Liquid-Only", false, 13, 18, 5 + m},      {"Liquid-Only", true, 19, 25, 5 + 2 * m},
      {"Liquid-FreeWater", false, 26, 39, 11 + 3 * m},
      {"Vapor-Liquid", false, 40, 53, 11 + 3 * m}, {"Vapor-Liquid", true, 54, 68, 11 + 4 * m},
      {"Vapor-Liquid-FreeWater", false, 69, 87, 15 + 4 * m},
      {"Vapor-Liquid-Liquid", false, 88, 106, 15 + 4 * m},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + (c.trueComps ? " true" : ""));
    Stream t(Settings{{"VALIDPHASES", c.phases}, {"PRESOPT", "Calculated"}, {"BLOCKVERSION", "19"}},
             {"A", "B", "C"}, c.trueComps);
    t.Run();
    int n = 0;
    for (int k = 1; k <= 106; ++k) {
      n += t.instances(k);
      if (k < c.first || k > c.last) EXPECT_EQ(t.instances(k), 0) << k;
    }
    EXPECT_EQ(n, c.count);
    for (const auto& e : t.r().equations)
      if (e.group - t.r().firstGroup <= 106) EXPECT_EQ(qztest::NonZeros(t.r(), e).size(), 2u);
  }
  Stream vapour(Settings{{"VALIDPHASES", "Vapor-Only"}, {"PRESOPT", "Calculated"}, {"T_IN", "40"}});
  vapour.Run();
  EXPECT_EQ(vapour.stream("QZ_Eqn7"), "[20] PVAP_IN(1).T T_IN");
  EXPECT_EQ(vapour.stream("QZ_Eqn9"), "[20] PVAP_IN(1).Y(A) Z_IN(A)");
  EXPECT_TRUE(vapour.assigned("80 PVAP_IN(1).T=40.0"));
  EXPECT_TRUE(vapour.assigned("82 PVAP_IN(1).Y(B)=0.5"));
  Stream version20(Settings{{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}});
  version20.Run();
  for (int k = 1; k <= 106; ++k) EXPECT_EQ(version20.instances(k), 0) << k;
}

// The inlet state from the inlet port, or with reverse flow a conditional
// whose branches take the same c + 2 indices.
TEST(KorpelStream, InletStateWithReverseFlow) {
  Stream t(Settings{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"A", "B", "C"});
  t.Run();
  EXPECT_EQ(t.instances(107), 2 * (3 + 2));
  const V layout = qztest::LayoutLines(t.r());
  auto at = std::find(layout.begin(), layout.end(), "if QZ_If4 1 [11] IN_F_F 0");
  ASSERT_NE(at, layout.end());
  EXPECT_EQ(*(at - 2), "QZ_Eqn109");
  EXPECT_EQ(*(at + 1), "QZ_Eqn110");
  const int first = qztest::Equations(t.r(), "QZ_Eqn107").front()->index;
  EXPECT_EQ(qztest::Equations(t.r(), "QZ_Eqn110").front()->index, first);
  EXPECT_EQ(qztest::Equations(t.r(), "QZ_Eqn116").front()->index, first + 5);
}

// One zone: no links between zones, no split of the drop, one zone duty,
// the stream duty over one term.
TEST(KorpelStream, OneZone) {
  Stream t;
  t.Run();
  EXPECT_EQ(t.instances(124), 0);
  EXPECT_EQ(t.instances(125), 0);
  EXPECT_EQ(t.instances(126), 1);
  EXPECT_EQ(t.stream("QZ_Eqn167"), "[20] QTOTAL [44] Q(1) [0]");
  EXPECT_EQ(t.stream("QZ_Eqn116"), "[20] IN_F_F ZONE(1).IN_F_F");
  EXPECT_EQ(t.stream("QZ_Eqn126"), "[20] OUT_P_F ZONE(1).OUT_P_F");
  EXPECT_EQ(t.names(129), V{"QZ_Eqn170[1]"});
}

// The zone links follow the numbering: up from N0 to NZ, the outlet of zone
// i - 1 feeds zone i; down, zone i feeds zone i - 1. At a state built zone by
// zone the links, the split of the drop and the duties vanish.
TEST(KorpelStream, ZoneLinksAndDutiesVanishAtAConsistentState) {
  for (bool up : {true, false}) {
    SCOPED_TRACE(up ? "up" : "down");
    Stream t(up ? Settings{{"N0", "1"}, {"NZ", "3"}} : Settings{{"N0", "3"}, {"NZ", "1"}});
    t.Run();
    EXPECT_EQ(t.instances(124), 2 * (5 + 2));
    EXPECT_EQ(t.instances(125), 2);
    const double q[3] = {1.5, -0.5, 2.0};
    for (int i = 1; i <= 3; ++i) {
      const std::string z = "ZONE(" + std::to_string(i) + ").";
      t.state(z + "OUT_P_F", 10.0);
      t.state(z + "IN_F_F", 10.0);
      t.state(z + "OUT_P_T", 50.0 - i);
      t.state(z + "IN_F_T", 50.0 - i);
      t.state(z + "Q", q[i - 1]);
      t.state("Q(" + std::to_string(i) + ")", q[i - 1]);
      t.state(z + "PDROPR", 0.2);
      t.state("DP_RATIO(" + std::to_string(i) + ")", 0.25);
    }
    t.state("PDROPR", 0.8);
    t.state("QTOTAL", 3.0);
    for (const char* name : {"QZ_Eqn166", "QZ_Eqn167", "QZ_Eqn164", up ? "QZ_Eqn144" : "QZ_Eqn154"})
      EXPECT_NEAR(t.residual(name), 0.0, 1e-12) << name;
    EXPECT_EQ(t.stream(up ? "QZ_Eqn145" : "QZ_Eqn155"),
              up ? "[20] ZONE(1).OUT_P_T ZONE(2).IN_F_T" : "[20] ZONE(2).OUT_P_T ZONE(1).IN_F_T");
    // Each zone but the outlet zone splits the drop.
    for (const auto* e : qztest::Equations(t.r(), "QZ_Eqn164"))
      EXPECT_EQ(qztest::Text(t.r(), e->stream).find(up ? "ZONE(3)" : "ZONE(1)"), std::string::npos);
    EXPECT_DOUBLE_EQ(t.stream().Sigma000000002400DBC0(), 3.0);
  }
}

// The pressure laws by version, feed flash and phases, and the inlet liquid
// split where the inlet is flashed.
TEST(KorpelStream, PressureLawsAndInletSplit) {
  struct Case {
    const char* what;
    Settings settings;
    V names;
  };
  const std::vector<Case> cases = {
      {"version 20", {{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}},
       {"QZ_Eqn175", "QZ_Eqn178[1]", "QZ_Eqn179[1]", "QZ_Eqn180"}},
      {"solid", {{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Solid-Only"}, {"GLOBALPDRIVEN", "true"}},
       {"QZ_Eqn175", "QZ_Eqn177[1]", "QZ_Eqn181"}},
      {"free water, decant",
       {{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}},
       {"QZ_Eqn173", "QZ_Eqn178[1]", "QZ_Eqn183", "QZ_Eqn185", "QZ_Eqn186", "QZ_Eqn187"}},
      {"vapour free water, decant",
       {{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}},
       {"QZ_Eqn174", "QZ_Eqn178[1]", "QZ_Eqn184", "QZ_Eqn185", "QZ_Eqn186", "QZ_Eqn188",
        "QZ_Eqn189[1]"}},
      {"reverse", {{"PRESOPT", "Calculated"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"},
                   {"VALIDPHASES", "Vapor-Only"}},
       {"QZ_Eqn171", "QZ_Eqn172", "QZ_Eqn176", "QZ_Eqn182"}},
      {"fixed, reverse", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"QZ_Eqn169"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stream t(c.settings);
    t.Run();
    EXPECT_EQ(t.names(129), c.names);
  }
  Stream t(Settings{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                    {"DECANT", "true"}});
  t.Run();
  EXPECT_EQ(t.stream("QZ_Eqn174"),
            "[20] OUT_P_F [21] [21] F [19] ZONE(1).VF ZONE(1).LF1 IN_F_AV");
  EXPECT_EQ(t.stream("QZ_Eqn184"),
            "[20] PDROPC [21] [21] C0 F [21] [21] [19] [39] F EPS [19] [21] MWL_IN LF_IN [21] "
            "MWV_IN VF_IN [19] [22] LF_IN [19] RHOL_IN EPS [22] VF_IN [19] RHOV_IN EPS");
  EXPECT_EQ(t.stream("QZ_Eqn168"), "[19] OUT_P_P [20] PDROP IN_F_P");
}

// Polymer attributes reach the inlet sub-model and every zone; with true
// components the liquid case names no sub-model and ties none.
TEST(KorpelStream, PolymerAttributes) {
  Stream t(Settings{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                    {"POLYMERPROP", "true"}, {"N0", "1"}, {"NZ", "2"}});
  ASSERT_TRUE(t.s.Flowsheet().SetComponentOption("S", "SEGMENTS", "S1,S2", t.error)) << t.error;
  t.Run();
  EXPECT_EQ(t.names(130), (V{"QZ_Eqn205", "QZ_Eqn206", "QZ_Eqn206", "QZ_Eqn207", "QZ_Eqn208",
                             "QZ_Eqn209", "QZ_Eqn209", "QZ_Eqn210", "QZ_Eqn208", "QZ_Eqn209",
                             "QZ_Eqn209", "QZ_Eqn210"}));
  EXPECT_TRUE(t.assigned("199 PFLASH3_IN(1).POLYMER_PRESENT=\"yes\""));
  EXPECT_TRUE(t.assigned("201 ZONE(2).POLYMERPROP=true"));

  Stream tc(Settings{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Liquid-Only"},
                     {"POLYMERPROP", "true"}},
            {"A", "B"}, true);
  tc.Run();
  EXPECT_EQ(tc.names(130), (V{"QZ_Eqn208", "QZ_Eqn210"}));
}

}  // namespace
