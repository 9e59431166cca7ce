// The thermosyphon reboiler, driven through its exported factory: its
// members, the flash its options select, its assignments, its equations by
// option and its overall balance at a consistent state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "column/thermosyphon.h"
#include "tests/column/exchanger_support.h"

namespace {

using V = qztest::Block::V;
using Settings = qztest::Block::Settings;

struct Reboiler : qztest::Block {
  explicit Reboiler(const Settings& settings = {}, V components = {"A", "B"})
      : Block("THERMOSYPHON", "R", settings, components) {}
  QZ_THERMOSYPHON& model() { return *dynamic_cast<QZ_THERMOSYPHON*>(r().model); }
};

TEST(Thermosyphon, RegistersItsPropertiesInOrder) {
  Reboiler t;
  t.Run();
  V lines = qztest::PropertyLines(*t.r().model);
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[0], "DEL_VL|QZ_Global|-");
  EXPECT_EQ(lines[5], "P_MIN|QZ_Global|Pressure lower limit (bar)");
  EXPECT_EQ(lines[10], "UCF6|QZ_Global|-");
  EXPECT_EQ(lines[14], "HEATOPT|QZ_HEATOPTTYPE|Heat transfer option");
  EXPECT_EQ(lines[16], "HTCOPT|QZ_HTCTYPE_THERMOSYPHON|Calculation method for overall heat transfer coeff.");
  EXPECT_EQ(lines[20], "QRT|QZ_ENTHFLOW|Actual duty ");
  EXPECT_EQ(lines[50], "H_DIFF|QZ_ENTH_MOL|-");
  EXPECT_EQ(lines[78], "PUMPIN|QZ_MATERIALPORT|-");
  EXPECT_EQ(lines[86], "ZT|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-");
  V last(lines.end() - 8, lines.end());
  for (auto& l : last) l = l.substr(0, l.find('|'));
  EXPECT_EQ(last, (V{"QZ_PFLASH2_SET1", "PFLASH2", "QZ_PEFLASH2_SET1", "PEFLASH2",
                     "QZ_PFLASH3_SET1", "PFLASH3", "QZ_PFLASH2W_SET1", "PFLASH2W"}));
  std::map<std::string, std::pair<int, int>> ports;
  const QZ_ModelType& m = *t.r().model;
  for (int i = 0; i < m.PropertyCount(); ++i)
    if (m.Property(i)->HostPortKind() >= 0)
      ports[m.Property(i)->Name()] = {m.Property(i)->HostPortKind(), m.Property(i)->Direction()};
  const std::map<std::string, std::pair<int, int>> want = {{"PUMPIN", {0, 4}}, {"LIQOUT", {0, 8}},
                                                           {"VAPOUT", {0, 8}}, {"IN_HS", {2, 4}},
                                                           {"OUT_HS", {2, 8}}};
  EXPECT_EQ(ports, want);
  QZ_HTCTYPE_THERMOSYPHON htc(true);
  EXPECT_STREQ(v(htc), "Fixed");
  EXPECT_EQ(SizeOfSet(htc.ValidValues()), 4);
  QZ_FLOWTYPE_THERMOSYPHON basis(true);
  EXPECT_STREQ(v(basis), "Mass");
  EXPECT_EQ(SizeOfSet(basis.ValidValues()), 2);
}

TEST(Thermosyphon, AssignsGlobalsSplitsAndDefaults) {
  Reboiler t({}, {"A", "B", "C", "D"});
  t.Run();
  EXPECT_EQ(t.Assigned(1, 6), (V{"1 DEL_VL=-0.005", "2 DELTA_T=5.0", "3 EPS=1e-05",
                                 "4 GLOBALTIMESCALER=3600.0", "5 P_MAX=500.0", "6 P_MIN=1e-05"}));
  V sets = t.Assigned(12, 15);
  ASSERT_EQ(sets.size(), 4u);
  EXPECT_EQ(sets[0], "12 QZ_PFLASH2_SET1={1}");
  for (int ordinal : {40, 41, 42, 43, 69}) {
    V split = t.Assigned(ordinal, ordinal);
    ASSERT_EQ(split.size(), 4u) << ordinal;
    for (const auto& line : split) EXPECT_NE(line.find("=0.25"), std::string::npos) << line;
  }
  EXPECT_EQ(t.Assigned(21, 26), (V{"21 P_DROPR=0.0", "22 P_DROPR.SPEC=Fixed", "23 QR=0.0",
                                   "24 QR.SPEC=Fixed", "25 QHT.LOWER=-1e+10",
                                   "26 QHT.UPPER=1e+10"}));
  EXPECT_EQ(t.Assigned(67, 68).size(), 5u);  // TRUECOMPS, then GEN of each component
  EXPECT_EQ(t.Assigned(76, 98), (V{"76 TRUECOMPS=\"No\"", "79 QR.SPEC=Fixed", "98 UA.SPEC=Fixed"}));
}

// The heating option: the specified duty's code, the heat ports' override,
// statement +71's equations and +72's closing of an unconnected port.
TEST(Thermosyphon, TheHeatingOptionPicksTheDutyEquations) {
  struct Case {
    const char* option;
    V names;
    V assigned;
  };
  const std::vector<Case> cases = {
      {"Constant duty", {"QZ_Eqn100[1]", "QZ_Eqn101[1]", "QZ_Eqn102"}, {"79 QR.SPEC=Fixed"}},
      {"constant DUTY", {"QZ_Eqn100[1]", "QZ_Eqn101[1]", "QZ_Eqn102"}, {"79 QR.SPEC=Fixed"}},
      {"Constant temperature", {"QZ_Eqn103", "QZ_Eqn104", "QZ_Eqn105"}, {"80 QR.SPEC=Free"}},
      {"LMTD", {"QZ_Eqn106", "QZ_Eqn107", "QZ_Eqn108", "QZ_Eqn109[1]", "QZ_Eqn110"},
       {"81 QR.SPEC=Free"}},
      {"Condensing", {"QZ_Eqn111", "QZ_Eqn112", "QZ_Eqn113", "QZ_Eqn114", "QZ_Eqn115"},
       {"82 QR.SPEC=Free"}},
      {"Dynamic", {"QZ_Eqn116", "QZ_Eqn117", "QZ_Eqn118", "QZ_Eqn119"},
       {"83 QR.SPEC=Free", "84 TMED_OUT.SPEC=Initial"}},
      {"Evaporating", {}, {}},
  };
  for (const Case& c : cases) {
    Reboiler t(Settings{{"HEATOPT", c.option}});
    t.Run();
    SCOPED_TRACE(c.option);
    EXPECT_EQ(t.Names(71, 71), c.names);
    EXPECT_EQ(t.Assigned(79, 85), c.assigned);
    EXPECT_EQ(t.Names(72, 75), (V{"QZ_Eqn121", "QZ_Eqn122[1]", "QZ_Eqn123[1]"}));
  }
  Reboiler dyn(Settings{{"HEATOPT", "Dynamic"}});
  dyn.Run();
  EXPECT_EQ(dyn.Stream("QZ_Eqn118"),
            "[19] [22] [21] [21] MASS_MED HEATCP [21] $TMED_OUT [22] 3600 TIMESCALER UCF18 [20] Q "
            "[22] [21] [21] FL_MED HEATCP [20] TMED_IN TMED_OUT UCF18");
  Reboiler cond(Settings{{"HEATOPT", "Condensing"}});
  cond.Run();
  EXPECT_EQ(cond.Stream("QZ_Eqn114"), "[20] Q [99] QHT QL");
  EXPECT_EQ(cond.Stream("QZ_Eqn115"), "[19] OUT_HS.Q [20] Q IN_HS.Q");
  Reboiler duty;
  duty.Run();
  EXPECT_EQ(duty.Stream("QZ_Eqn101[1]"), "[proc QL81IF_spminarm 1] Q QRT VL V");
  EXPECT_EQ(duty.Stream("QZ_Eqn123[1]"), "[proc QL81IF_spminrmp 1] P_DROP P_DROPR P");
}

TEST(Thermosyphon, AnUnconnectedHeatPortCarriesNoHeat) {
  struct Case {
    bool in, out;
    V names;
    V spec;
  };
  const std::vector<Case> cases = {
      {true, false, {"QZ_Eqn120"}, {"79 QR.SPEC=Fixed", "85 QR.SPEC=Free"}},
      {false, false, {"QZ_Eqn121"}, {"79 QR.SPEC=Fixed"}},
      {false, true, {"QZ_Eqn121"}, {"79 QR.SPEC=Fixed"}},
      {true, true, {}, {"79 QR.SPEC=Fixed"}},
  };
  for (const Case& c : cases) {
    Reboiler t;
    if (c.in) t.Connect("IN_HS");
    if (c.out) t.Connect("OUT_HS");
    t.Run();
    SCOPED_TRACE(std::to_string(c.in) + std::to_string(c.out));
    EXPECT_EQ(t.Names(72, 72), c.names);
    EXPECT_EQ(t.Assigned(79, 85), c.spec);
  }
}

// The phases pick the flash and its links, and the outlets' form.
TEST(Thermosyphon, ThePhasesPickTheLinksAndTheOutlets) {
  struct Case {
    const char* phases;
    bool chemistry;
    std::size_t first;   // equations of +1 ... +33
    std::size_t second;  // of +34 ... +63
    std::size_t balance; // of +64 and +65
  };
  // n = m = cF = cL = cV = 2.
  const std::vector<Case> cases = {
      {"Vapor-Liquid", false, 10 + 2 * 2 + 2, 0, 1 + 9 + 2 + 2},
      {"VAPOR-LIQUID", false, 10 + 2 * 2 + 2, 0, 1 + 9 + 2 + 2},
      {"Vapor-Liquid", true, 10 + 4 * 2, 0, 2 + 9 + 2 + 2 + 2},
      {"Vapor-Liquid-Liquid", false, 2 + 3 * 2 + 2, 12, 1 + 13 + 2 + 2},
      {"Vapor-Liquid-FreeWater", false, 0, 14 + 3 * 2 + 2, 1 + 13 + 2 + 2},
      {"Liquid-Only", false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Reboiler t(Settings{{"VALIDPHASES", c.phases}});
    if (c.chemistry) t.Chemistry();
    t.Run();
    SCOPED_TRACE(c.phases);
    EXPECT_EQ(t.Count(1, 33), c.first);
    EXPECT_EQ(t.Count(34, 63), c.second);
    EXPECT_EQ(t.Count(64, 65), c.balance);
  }
  Reboiler vll(Settings{{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  vll.Run();
  EXPECT_EQ(vll.Stream("QZ_Eqn84"),
            "[20] LIQOUT.Z(A) [19] [21] BETA X1(A) [21] [20] 1 BETA X2(A)");
  EXPECT_EQ(vll.Stream("QZ_Eqn93"),
            "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1.0 BETA RHOL2");
  EXPECT_EQ(vll.Stream("QZ_Eqn83[1]"), "[proc QL81IF_spdivi 1] BETA LF1 LF");
  Reboiler ve;
  ve.Chemistry();
  ve.Run();
  EXPECT_EQ(ve.Stream("QZ_Eqn18", 1), "[20] PEFLASH2(1).Z(B) ZT(B)");
  EXPECT_EQ(ve.Stream("QZ_Eqn65"), "[20] PUMPIN.F [21] FT [20] 1.0 [44] GEN(A) GEN(B) [0]");
  EXPECT_EQ(ve.Stream("QZ_Eqn70"), "[20] [21] PUMPIN.F PUMPIN.Z(A) [21] FT [20] ZT(A) GEN(A)");
  // A liquid heater with a chemistry takes true components, yet no flash.
  Reboiler liquid(Settings{{"VALIDPHASES", "Liquid-Only"}});
  liquid.Chemistry();
  liquid.Run();
  EXPECT_EQ(liquid.Assigned(75, 78), V{"75 TRUECOMPS=\"Yes\""});
  EXPECT_EQ(liquid.Names(1, 64), (V{"QZ_Eqn65", "QZ_Eqn66"}));
  EXPECT_EQ(qztest::EquationGroups(liquid.r()).front(), 64);
}

TEST(Thermosyphon, TheCoefficientHasTheMediumOutside) {
  Reboiler t(Settings{{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}, {"HTCBASIS", "Mole"}});
  t.s.Set("R", "PUMPIN.F", "4.0");
  t.Run();
  EXPECT_EQ(t.Names(75, 75), (V{"HTC_film_htcp_mole", "HTC_film_htcm_mass", "HTC_film_UA_HT"}));
  EXPECT_EQ(t.Assigned(86, 98), (V{"93 UA.SPEC=Free", "94 UA_REF=1.0", "95 F_PROC_REF=4.0",
                                   "97 FM_MED_REF=1.0"}));
  auto e = qztest::Equations(t.r(), "HTC_film_UA_HT");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(qztest::NonZeros(t.r(), *e[0]),
            (V{"A_EXCH", "UA", "EPS", "HTC_MED", "EPS", "D_O", "D_I", "HTC_PROC", "EPS", "UCF15",
               "D_O", "D_O", "D_I", "KW"}));
  Reboiler process(Settings{{"HTCOPT", "Power-Law Process"}});
  process.Run();
  EXPECT_EQ(process.Stream("HTC_PLH_UA_mass"),
            "[20] UA [21] UA_REF [24] [22] [21] PUMPIN.F MW FM_REF UEXP");
}

// At a state built by hand the overall balance vanishes on apparent and on
// true components.
TEST(Thermosyphon, TheOverallBalanceVanishesAtAConsistentState) {
  for (bool chemistry : {false, true}) {
    Reboiler t;
    if (chemistry) t.Chemistry();
    t.Run();
    auto set = [&](const std::string& path, double value) { t.s.State("R", path, value); };
    set("PUMPIN.F", 10.0);
    set("VAPOUT.F", 4.0);
    set("LIQOUT.F", 7.0);  // one more out than in, made by the chemistry
    set("GEN(A)", 0.05);
    set("GEN(B)", 1.0 / 11.0 - 0.05);  // 1/11 of the true flow generated
    set("FT", 11.0);
    if (!chemistry) set("LIQOUT.F", 6.0);
    std::map<std::string, double> worst;
    for (const auto& [name, value] : qztest::Residuals(t.r())) {
      std::string base = name.substr(0, name.find('#'));
      worst[base] = std::max(worst[base], std::fabs(value));
    }
    for (const auto& name : chemistry ? V{"QZ_Eqn65", "QZ_Eqn66"} : V{"QZ_Eqn64"}) {
      ASSERT_TRUE(worst.count(name)) << name;
      EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
    }
    EXPECT_NEAR(t.model().Sigma0000000024130AA0(), 1.0 / 11.0, 1e-15);
  }
}

}  // namespace
