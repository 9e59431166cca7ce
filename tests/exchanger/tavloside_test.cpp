// The exchanger side without holdup, driven through its exported factory
// inside an enclosing model: its members, the sub-models its options
// select, its assignments, its equations by option and its balances at a
// consistent state.

#include "exchanger/tavloside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/arrays.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using V = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

const V kArrays = {"PSOL_IN", "PVAP_IN", "PLIQ_IN",  "PELIQ_IN",  "PLIQW_IN", "PFLASH2_IN",
                   "PEFLASH2_IN", "PFLASH2W_IN", "PFLASH3_IN", "PSOL",  "PVAP",     "PLIQ",
                   "PELIQ",   "PLIQW",   "PFLASH2",  "PEFLASH2", "PFLASH2W", "PFLASH3"};

// A calculated pressure change with the further settings.
const Settings calc = {{"PRESOPT", "Calculated"}};
Settings with(Settings more) {
  Settings s = calc;
  s.insert(s.end(), more.begin(), more.end());
  return s;
}

struct Side {
  qztest::Sheet s;
  QZ_ModelType* model = nullptr;
  std::string error;
  // `chemistry`: the component list names a chemistry on true components.
  explicit Side(const Settings& settings = {}, const V& components = {"A", "B"},
                bool chemistry = false, const char* segments = nullptr) {
    model = s.Add(Models(), "TAVLOSIDE", "S");
    s.Components("S", components);
    EXPECT_TRUE(s.Flowsheet().Enclose("S", "HX", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("S", error)) << error;
    if (chemistry) {
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("S", "CHEMISTRY", "GLOBAL", error)) << error;
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("S", "TRUE-COMP", "Yes", error)) << error;
    }
    if (segments)
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("S", "SEGMENTS", segments, error)) << error;
    for (const auto& [path, value] : settings) s.Set("S", path, value);
  }
  void Run() { ASSERT_TRUE(s.Run()) << s.Errors(); }
  qzhost::ModelRecord& r() { return s.Record("S"); }
  QZ_TAVLOSIDE& side() { return *dynamic_cast<QZ_TAVLOSIDE*>(model); }
  int count(const std::string& array) {
    return dynamic_cast<QZ_Matrix*>(model->FindProperty(array.c_str()))->ElementCount();
  }
  // The sub-model arrays that hold an element.
  V present() {
    V out;
    for (const auto& a : kArrays)
      if (count(a)) out.push_back(a);
    return out;
  }
  V lines() { return qztest::AssignmentLines(r()); }
  bool assigned(const std::string& line) {
    V all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  std::set<int> ordinals() {
    std::set<int> out;
    for (const auto& a : r().assignments) out.insert(a.ordinal);
    return out;
  }
  // The equations of groups +first to +last.
  int instances(int first, int last) {
    int n = 0;
    for (const auto& e : r().equations) {
      int k = e.group - r().firstGroup;
      n += k >= first && k <= last;
    }
    return n;
  }
  V names() { return qztest::EquationNames(r()); }
  bool has(const std::string& name) {
    V all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
  }
  // The stream of the first equation named `name`.
  std::string stream(const std::string& name) {
    auto all = qztest::Equations(r(), name);
    if (all.empty()) return "(none)";
    return qztest::Text(r(), all.front()->stream);
  }
  void set(const std::string& path, double value) { s.State("S", path, value); }
  // The largest residual of each equation, by name, each record evaluated
  // on its own (both branches of a conditional equation).
  std::map<std::string, double> worst() {
    std::map<std::string, double> out;
    for (const auto& e : r().equations)
      out[e.name] = std::max(out[e.name], std::fabs(qzhost::EvaluateEquation(e, {})));
    return out;
  }
};

TEST(TavloSide, RegistersItsMembersWithEachSetBeforeItsArray) {
  Side t;
  t.Run();
  const V lines = qztest::PropertyLines(*t.model);
  ASSERT_EQ(lines.size(), 170u);
  EXPECT_EQ(lines[0], "DPMAX|QZ_Global|Pressure drop upper limit (bar)");
  EXPECT_EQ(lines[8], "T_MIN|QZ_Global|Temperature lower limit (C)");
  EXPECT_EQ(lines[9], "FEEDFLASH|QZ_External<QZ_YESNO>|-");
  EXPECT_EQ(lines[12], "MAINMODEL|QZ_MAINMODELTYPE_TAVLOSIDE|Type of top-level model");
  EXPECT_EQ(lines[17], "C0|QZ_PRESS_DROP_COEFF2|Pressure drop coefficient");
  EXPECT_EQ(lines[127], "Z_T|QZ_ARRAY_S<QZ_MOLEFRACTION_WIDE,QZ_MOLEFRACTION_WIDE>|True components molefraction");
  EXPECT_EQ(lines[128],
            "CHEMISTRYNAME|QZ_GLOBALSTRUCTUREREFNAME<QZ_CHEMISTRY>|Name of the Global Structure "
            "of Electrolyte Chemistry Information");
  // Positions 130 to 165: each internal set right before its array.
  for (std::size_t i = 0; i < kArrays.size(); ++i) {
    const std::string& a = kArrays[i];
    EXPECT_EQ(lines[129 + 2 * i].substr(0, lines[129 + 2 * i].find('|')), "QZ_" + a + "_SET1");
    EXPECT_EQ(lines[130 + 2 * i].substr(0, lines[130 + 2 * i].find('|')), a);
  }
  EXPECT_EQ(lines[169], "SMOMC|QZ_SMOM_MASS|-");
}

TEST(TavloSide, MainModelTypeDefaultsToTavloOfTwo) {
  QZ_MAINMODELTYPE_TAVLOSIDE type(true);
  EXPECT_STREQ(type.String(), "Tavlo");
  EXPECT_EQ(type.QZ_DefaultVALID(), type.QZ_DefaultVALID());
}

// The globals' limits bound all eight temperatures; only the two-phase
// flash exists at the defaults.
TEST(TavloSide, DefaultsBoundEveryTemperatureAndSelectTheTwoPhaseFlash) {
  Side t(Settings{{"T_MAX", "500"}, {"T_MIN", "-50"}});
  t.Run();
  const std::vector<std::pair<int, std::string>> temps = {
      {37, "TIN"},     {44, "T"},          {51, "IN_F_T"}, {55, "IN_F_TREV"},
      {59, "OUT_P_T"}, {63, "OUT_P_TREV"}, {67, "OUT_WD_T"}, {71, "OTHERSIDEOUTT"}};
  for (const auto& [ordinal, name] : temps) {
    EXPECT_TRUE(t.assigned(std::to_string(ordinal) + " " + name + ".UPPER=500.0")) << name;
    EXPECT_TRUE(t.assigned(std::to_string(ordinal + 1) + " " + name + ".LOWER=-50.0")) << name;
  }
  EXPECT_EQ(t.present(), V{"PFLASH2"});
  EXPECT_TRUE(t.assigned("24 QZ_PFLASH2_SET1={1}"));
  EXPECT_TRUE(t.assigned("36 C0=1e-10"));
  EXPECT_TRUE(t.assigned("43 Z_IN(B)=0.5"));
  EXPECT_TRUE(t.assigned("82 TRUECOMPS=\"No\""));
  EXPECT_TRUE(t.assigned("190 F.LOWER=0.0"));
  // Nothing of the inlet sub-models or the polymer options.
  for (int k = 83; k <= 189; ++k) EXPECT_FALSE(t.ordinals().count(k)) << k;
  for (int k = 193; k <= 216; ++k) EXPECT_FALSE(t.ordinals().count(k)) << k;
}

// The outlet sub-model follows the phases (and true components), the inlet
// twin a calculated pressure change with reverse flow, a feed flash or a
// block version below 20.
TEST(TavloSide, SelectsTheSubModelsByPhasesPressureOptionAndInletClause) {
  struct Case {
    const char* what;
    Settings settings;
    bool chemistry;
    V present;
  };
  const std::vector<Case> cases = {
      {"version 13.2", calc, false, {"PFLASH2_IN", "PFLASH2"}},
      {"version 20", with({{"BLOCKVERSION", "20"}}), false, {"PFLASH2"}},
      {"version 19.9", with({{"BLOCKVERSION", "19.9"}}), false, {"PFLASH2_IN", "PFLASH2"}},
      {"no digits", with({{"BLOCKVERSION", "v21"}}), false, {"PFLASH2_IN", "PFLASH2"}},
      {"feed flash", with({{"BLOCKVERSION", "20"}, {"FEEDFLASH", "Yes"}}), false,
       {"PFLASH2_IN", "PFLASH2"}},
      {"reverse flow only", with({{"BLOCKVERSION", "21"}, {"GLOBALRFLOW", "true"}}), false,
       {"PFLASH2"}},
      {"reverse flow, pressure driven",
       with({{"BLOCKVERSION", "21"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}), false,
       {"PFLASH2_IN", "PFLASH2"}},
      {"fixed", {{"FEEDFLASH", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, false,
       {"PFLASH2W"}},
      {"lower case", with({{"VALIDPHASES", "vapor-liquid-liquid"}}), false,
       {"PFLASH3_IN", "PFLASH3"}},
      {"solid", with({{"VALIDPHASES", "Solid-Only"}}), false, {"PSOL_IN", "PSOL"}},
      {"vapour", {{"VALIDPHASES", "Vapor-Only"}}, false, {"PVAP"}},
      {"liquid", with({{"VALIDPHASES", "Liquid-Only"}}), false, {"PLIQ_IN", "PLIQ"}},
      {"true liquid", with({{"VALIDPHASES", "Liquid-Only"}}), true, {"PELIQ_IN", "PELIQ"}},
      {"free water", with({{"VALIDPHASES", "Liquid-FreeWater"}}), true, {"PLIQW_IN", "PLIQW"}},
      {"true flash", {}, true, {"PEFLASH2"}},
      {"no such phases", with({{"VALIDPHASES", "Liquid-Liquid"}}), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Side t(c.settings, {"A", "B"}, c.chemistry);
    t.Run();
    EXPECT_EQ(t.present(), c.present);
  }
}

// Each kind's inlet links announce 4 + n, 10 + 3n or 14 + 4n instances and
// its outlet links 5 + n ... 12 + n, each with its statement's number as
// name and group and two non-zeros, the member first.
TEST(TavloSide, CountsTheSubModelLinksOfEachKind) {
  struct Case {
    const char* phases;
    bool trueComps;
    int first, inlet, outlet;  // first inlet statement; counts with n = 3
  };
  const int n = 3;
  const std::vector<Case> cases = {
      {"Solid-Only", false, 1, 4 + n, 5 + n},
      {"Vapor-Only", false, 6, 4 + n, 5 + n},
      {"Liquid-Only", false, 11, 4 + n, 5 + n},
      {"Liquid-Only", true, 16, 4 + n, 5 + 2 * n},
      {"Liquid-FreeWater", false, 21, 10 + 3 * n, 9 + n},
      {"Vapor-Liquid", false, 34, 10 + 3 * n, 9 + n},
      {"Vapor-Liquid", true, 47, 10 + 3 * n, 9 + 2 * n},
      {"Vapor-Liquid-FreeWater", false, 60, 14 + 4 * n, 12 + n},
      {"Vapor-Liquid-Liquid", false, 78, 14 + 4 * n, 12 + n},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + (c.trueComps ? " true" : ""));
    Side t(Settings{{"VALIDPHASES", c.phases}, {"PRESOPT", "Calculated"}}, {"A", "B", "C"}, c.trueComps);
    t.Run();
    EXPECT_EQ(t.instances(1, 95), c.inlet);
    EXPECT_EQ(t.instances(96, 177), c.outlet);
    const auto& first = t.r().equations.front();
    EXPECT_EQ(first.group - t.r().firstGroup, c.first);
    EXPECT_EQ(first.name, "QZ_Eqn" + std::to_string(c.first));
    for (const auto& e : t.r().equations) {
      const int k = e.group - t.r().firstGroup;
      if (k > 177) break;
      EXPECT_EQ(e.name, "QZ_Eqn" + std::to_string(k));
      EXPECT_EQ(qztest::NonZeros(t.r(), e).size(), 2u) << e.name;
    }
  }
  // Fixed pressure change: no inlet link, the outlet's first at +131.
  Side fixed;
  fixed.Run();
  EXPECT_EQ(fixed.instances(1, 95), 0);
  EXPECT_EQ(fixed.r().equations.front().group - fixed.r().firstGroup, 131);
  EXPECT_EQ(fixed.stream("QZ_Eqn131"), "[20] PFLASH2(1).T T");
  EXPECT_EQ(qztest::NonZeros(fixed.r(), *qztest::Equations(fixed.r(), "QZ_Eqn131")[0]),
            (V{"PFLASH2(1).T", "T"}));
}

// The true-component flash ties the outlet to its outlet composition and
// enthalpy and the generation rates; its inlet twin to the feed's.
TEST(TavloSide, TrueComponentFlashLinks) {
  Side t(Settings{{"PRESOPT", "Calculated"}}, {"A", "B"}, true);
  t.Run();
  EXPECT_EQ(t.stream("QZ_Eqn50"), "[20] PEFLASH2_IN(1).Z(A) Z_IN(A)");
  EXPECT_EQ(t.stream("QZ_Eqn51"), "[20] PEFLASH2_IN(1).H H_IN");
  EXPECT_EQ(t.stream("QZ_Eqn143"), "[20] PEFLASH2(1).Z2(A) Z(A)");
  EXPECT_EQ(t.stream("QZ_Eqn144"), "[20] PEFLASH2(1).H2 H");
  EXPECT_EQ(t.stream("QZ_Eqn151"), "[20] PEFLASH2(1).GEN(A) GEN(A)");
  EXPECT_TRUE(t.assigned("133 PEFLASH2_IN(1).VALIDPHASES=\"Vapor-Liquid\""));
  EXPECT_TRUE(t.assigned("135 PEFLASH2_IN(1).TRUECOMPS=\"Yes\""));
  EXPECT_TRUE(t.assigned("136 PEFLASH2_IN(1).INLETFLASH=\"Yes\""));
  EXPECT_TRUE(t.assigned("188 PEFLASH2(1).VALIDPHASES=\"Vapor-Liquid\""));
  EXPECT_TRUE(t.assigned("81 TRUECOMPS=\"Yes\""));
}

// The inlet sub-model starts from the side's inlet state: the same member
// and variable pairs as its links.
TEST(TavloSide, InletSubModelStartsFromTheInletState) {
  Side t(Settings{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"P_IN", "3.5"},
          {"LF1_IN", "0.25"}});
  t.Run();
  EXPECT_TRUE(t.assigned("107 PLIQW_IN(1).P=3.5"));
  EXPECT_TRUE(t.assigned("108 PLIQW_IN(1).X1(A)=0.5"));
  EXPECT_TRUE(t.assigned("114 PLIQW_IN(1).LF1=0.25"));
  EXPECT_EQ(t.stream("QZ_Eqn28"), "[20] PLIQW_IN(1).LF1 LF1_IN");
  for (int k = 83; k <= 106; ++k) EXPECT_FALSE(t.ordinals().count(k)) << k;
  for (int k = 120; k <= 185; ++k) EXPECT_FALSE(t.ordinals().count(k)) << k;
}

// A statement whose sub-model does not exist skips it: the polymer links
// of a side on true components, and of an inlet whose clause failed.
TEST(TavloSide, SkipsSubModelsThatDoNotExist) {
  Side trueLiquid(Settings{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Liquid-Only"},
                   {"POLYMERPROP", "true"}},
                  {"A", "B"}, true, "S1,S2");
  trueLiquid.Run();
  for (int k = 293; k <= 298; ++k)
    EXPECT_FALSE(trueLiquid.has("QZ_Eqn" + std::to_string(k))) << k;
  for (int k = 197; k <= 200; ++k) EXPECT_FALSE(trueLiquid.ordinals().count(k)) << k;

  Side version20(Settings{{"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20"}, {"POLYMERPROP", "true"}},
                 {"A", "B"}, false, "S1,S2");
  version20.Run();
  EXPECT_TRUE(version20.has("QZ_Eqn305"));
  EXPECT_EQ(qztest::Equations(version20.r(), "QZ_Eqn306").size(), 2u);
  EXPECT_EQ(version20.stream("QZ_Eqn306"), "[20] PFLASH2(1).SFLOW(S1) SFLOWC(S1)");
  for (int k = 308; k <= 310; ++k) EXPECT_FALSE(version20.has("QZ_Eqn" + std::to_string(k)));
  EXPECT_TRUE(version20.assigned("205 PFLASH2(1).POLYMER_PRESENT=\"yes\""));
  EXPECT_FALSE(version20.ordinals().count(207));

  // With the element there the inlet's links follow the outlet's.
  Side inlet(Settings{{"PRESOPT", "Calculated"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"},
              {"POLYMERPROP", "true"}},
             {"A", "B"}, false, "S1,S2,S3");
  inlet.Run();
  V polymer;
  for (const auto& name : inlet.names())
    if (name >= "QZ_Eqn311" && name <= "QZ_Eqn316" && name.size() == 9) polymer.push_back(name);
  EXPECT_EQ(polymer, (V{"QZ_Eqn311", "QZ_Eqn312", "QZ_Eqn312", "QZ_Eqn312", "QZ_Eqn313",
                        "QZ_Eqn314", "QZ_Eqn315", "QZ_Eqn315", "QZ_Eqn315", "QZ_Eqn316"}));
}

// The ports: plain links, the decanted draw, and with reverse flow the
// conditional "QZ_If7" whose branches hold 8 + 3n instances each.
TEST(TavloSide, PortsAndTheReverseFlowConditional) {
  struct Case {
    const char* what;
    Settings settings;
    V components;
    int instances;  // of statement 179, one branch for the conditional
  };
  const std::vector<Case> cases = {
      {"plain", {}, {"A", "B"}, 5 + 2 + 2 + 1},
      {"decant, free water", {{"DECANT", "true"}, {"VALIDPHASES", "Liquid-FreeWater"}},
       {"A", "B"}, 5 + 2 + 3 + 3 + 2},
      {"decant, vapour", {{"DECANT", "true"}}, {"A", "B"}, 5 + 2 + 3 + 2},
      {"reverse", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"DECANT", "true"}},
       {"A", "B"}, 2 * (8 + 3 * 2)},
      {"reverse, no components", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {}, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Side t(c.settings, c.components);
    t.Run();
    EXPECT_EQ(t.instances(179, 179), c.instances);
  }
  Side reverse(Settings{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
  reverse.Run();
  const V layout = qztest::LayoutLines(reverse.r());
  auto at = std::find(layout.begin(), layout.end(), "if QZ_If7 1 [11] F 0");
  ASSERT_NE(at, layout.end());
  EXPECT_EQ(*(at - 1), "close");
  EXPECT_EQ(*(at - 2), "QZ_Eqn198");
  EXPECT_EQ(*(at + 1), "QZ_Eqn199");
  EXPECT_FALSE(reverse.has("QZ_Eqn220"));
  EXPECT_TRUE(reverse.has("QZ_Eqn243"));

  Side vapour(Settings{{"DECANT", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  vapour.Run();
  EXPECT_EQ(vapour.stream("QZ_Eqn218"),
            "[20] [21] OUT_P_Z(A) [19] VF LF1 [19] [21] VF Y(A) [21] LF1 X1(A)");
  EXPECT_EQ(vapour.stream("QZ_Eqn182"), "[20] Y(A) PFLASH2W(1).Y(A)");
  EXPECT_EQ(vapour.stream("QZ_Eqn285"),
            "[20] [21] OUT_P_V [19] VF LF1 [19] [22] VF RHOV [22] LF1 RHOL1");
  EXPECT_EQ(vapour.stream("QZ_Eqn273"),
            "[20] 1.0 [21] RHO [19] [19] [22] VF RHOV [22] LF1 RHOL1 [22] LF2 RHOL2");
  // Decanting ramps the ports' availability: "QZ_Eqn239", then two calls.
  V avail;
  for (const auto& e : vapour.r().equations)
    if (e.group - vapour.r().firstGroup == 183) avail.push_back(e.name);
  EXPECT_EQ(avail, (V{"QZ_Eqn239", "QZ_Eqn240[1]", "QZ_Eqn241[1]"}));
}

// The duty's three forms and the material balance's two.
TEST(TavloSide, EnergyAndMaterialBalanceForms) {
  Side tavlo;
  tavlo.Run();
  EXPECT_EQ(tavlo.stream("QZ_Eqn235"), "[19] [20] [22] Q [39] F H_IN H");
  EXPECT_EQ(tavlo.stream("QZ_Eqn236"), "[20] OTHERSIDEOUTT T");
  const V layout = qztest::LayoutLines(tavlo.r());
  EXPECT_NE(std::find(layout.begin(), layout.end(), "if QZ_If15 1 [9] [39] F EPS"), layout.end());
  EXPECT_EQ(tavlo.instances(180, 180), 1 + 2);
  EXPECT_EQ(tavlo.stream("QZ_Eqn230"), "[20] Z_IN(A) Z(A)");

  Side korpel(Settings{{"MAINMODEL", "Korpel"}});
  korpel.Run();
  EXPECT_EQ(korpel.stream("QZ_Eqn237"), "[19] [22] Q [98] [39] F EPS [20] H H_IN");
  EXPECT_FALSE(korpel.has("QZ_Eqn235"));

  Side solids(Settings{{"TRUECOMPS", "Yes"}, {"MAINMODEL", "Korpel"}});
  solids.Run();
  EXPECT_EQ(solids.stream("QZ_Eqn234"),
            "[19] [20] [20] [20] [19] [19] [44] [0] [44] [0] Q [21] H_IN IN_F_F [44] [0] [44] "
            "[0] [21] H [39] F");
  EXPECT_FALSE(solids.has("QZ_Eqn237"));
  EXPECT_EQ(solids.instances(180, 180), 2 + 2);
  EXPECT_EQ(solids.stream("QZ_Eqn226"), "[20] IN_F_F [21] F_T [20] 1.0 [44] GEN(A) GEN(B) [0]");
  EXPECT_EQ(solids.stream("QZ_Eqn227"), "[20] [21] IN_F_F Z_IN(A) [21] F_T [20] Z(A) GEN(A)");
}

// The pressure change: specified, or a limited calculated change with the
// flow law of the block version and the phases.
TEST(TavloSide, PressureChangeLaws) {
  struct Case {
    const char* what;
    Settings settings;
    V names;  // of statement 186
    const char* law;
    const char* stream;
  };
  const std::vector<Case> cases = {
      {"fixed", {}, {"QZ_Eqn245[1]"}, nullptr, nullptr},
      {"fixed, reverse", {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"QZ_Eqn246"},
       "QZ_Eqn246", "[20] PDROP PDROPR"},
      {"version 20, no feed flash", with({{"BLOCKVERSION", "20"}}),
       {"QZ_Eqn249[1]", "QZ_Eqn250[1]", "QZ_Eqn251"}, "QZ_Eqn251",
       "[20] PDROPC [21] [21] C0 MW_IN [21] [21] IN_F_F [19] [39] IN_F_F EPS IN_F_V"},
      {"version 20, solid",
       with({{"BLOCKVERSION", "20"}, {"FEEDFLASH", "Yes"}, {"VALIDPHASES", "Solid-Only"}}),
       {"QZ_Eqn249[1]", "QZ_Eqn252"}, "QZ_Eqn252",
       "[20] PDROPC [22] [21] [21] C0 MW_IN [21] IN_F_F [19] [39] IN_F_F EPS [19] RHO_IN EPS"},
      {"version 20, vapour",
       with({{"BLOCKVERSION", "20"}, {"FEEDFLASH", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}),
       {"QZ_Eqn249[1]", "QZ_Eqn253"}, "QZ_Eqn253",
       "[20] PDROPC [22] [21] [21] C0 MWV_IN [21] F [19] [39] F EPS [19] RHOV_IN EPS"},
      {"version 20, free water, pressure driven",
       with({{"BLOCKVERSION", "20"}, {"FEEDFLASH", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"},
             {"GLOBALPDRIVEN", "true"}}),
       {"QZ_Eqn248[1]", "QZ_Eqn254"}, "QZ_Eqn254",
       "[20] PDROPC [22] [21] [21] C0 MWL_IN [21] IN_F_F [19] [39] IN_F_F EPS [19] RHOL_IN EPS"},
      {"version 20, reverse",
       with({{"BLOCKVERSION", "20"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}),
       {"QZ_Eqn247", "QZ_Eqn255"}, "QZ_Eqn255",
       "[20] PDROPC [21] [21] C0 IN_F_F [21] [21] [19] [39] IN_F_F EPS [19] [21] MWL_IN LF_IN "
       "[21] MWV_IN VF_IN [19] [22] LF_IN [19] RHOL_IN EPS [22] VF_IN [19] RHOV_IN EPS"},
      {"older, vapour", with({{"VALIDPHASES", "Vapor-Only"}}), {"QZ_Eqn249[1]", "QZ_Eqn256"},
       "QZ_Eqn256",
       "[20] [22] PDROPC [19] [39] F EPS [22] [21] [21] C0 MWV_IN F [21] 0.5 [21] RHOV_IN [19] "
       "1.0 [22] P_IN P"},
      {"older, liquid", with({{"VALIDPHASES", "Liquid-Only"}}), {"QZ_Eqn249[1]", "QZ_Eqn257"},
       "QZ_Eqn257", "[20] [22] [21] PDROPC RHOL_IN [19] [39] F EPS [21] [21] C0 MWL_IN F"},
      {"older, solid", with({{"VALIDPHASES", "Solid-Only"}}), {"QZ_Eqn249[1]", "QZ_Eqn258"},
       "QZ_Eqn258",
       "[20] [22] PDROPC [19] [39] F EPS [21] C0 [19] [22] [21] [21] MWL_IN LF_IN [21] F LF_IN "
       "RHOL_IN [22] [21] [21] MWV_IN VF_IN [21] F VF_IN [21] 0.5 [21] RHOV_IN [19] 1.0 [22] "
       "P_IN P"},
      {"user", {{"PRESOPT", "User"}}, {}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Side t(c.settings);
    t.Run();
    V names;
    for (const auto& e : t.r().equations)
      if (e.group - t.r().firstGroup == 186) names.push_back(e.name);
    EXPECT_EQ(names, c.names);
    if (c.law) EXPECT_EQ(t.stream(c.law), c.stream);
    EXPECT_EQ(t.stream("QZ_Eqn244"), "[19] OUT_P_P [20] PDROP IN_F_P");
  }
}

// The liquid split and the inlet liquid's properties where the inlet is
// flashed: statement 187 by the phases and the flow condition.
TEST(TavloSide, MixturePropertiesByPhases) {
  struct Case {
    Settings settings;
    int instances;
  };
  const std::vector<Case> cases = {
      {{{"VALIDPHASES", "Solid-Only"}}, 0},
      {{{"VALIDPHASES", "Vapor-Only"}}, 2},
      {{{"VALIDPHASES", "Liquid-FreeWater"}}, 5},
      {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PRESOPT", "Calculated"}}, 5},
      {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}}, 8},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 6},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"},
        {"PRESOPT", "Calculated"},
        {"GLOBALRFLOW", "true"},
        {"GLOBALPDRIVEN", "true"}},
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.front().second + " " + std::to_string(c.settings.size()));
    Side t(c.settings);
    t.Run();
    EXPECT_EQ(t.instances(187, 187), c.instances);
  }
  Side three(Settings{{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  three.Run();
  V names;
  for (const auto& e : three.r().equations)
    if (e.group - three.r().firstGroup == 187) names.push_back(e.name);
  EXPECT_EQ(names, (V{"QZ_Eqn273", "QZ_Eqn274", "QZ_Eqn275", "QZ_Eqn276", "QZ_Eqn277[1]",
                      "QZ_Eqn278"}));
  EXPECT_EQ(three.stream("QZ_Eqn274"),
            "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1.0 BETA RHOL2");
}

// At a state built by hand the balances vanish: material, duty in both
// holders' forms and with true components, pressure change, mixture
// molar weight and density.
TEST(TavloSide, BalancesVanishAtAConsistentState) {
  const double f = 10.0, hin = -0.1, h = -0.25, zin[2] = {0.3, 0.7};
  const char* comp[2] = {"A", "B"};
  for (const char* holder : {"Tavlo", "Korpel"}) {
    SCOPED_TRACE(holder);
    Side t(Settings{{"MAINMODEL", holder}});
    t.Run();
    t.set("IN_F_F", f);
    t.set("F", f);
    t.set("OUT_P_F", f);
    for (int i = 0; i < 2; ++i) {
      t.set(std::string("Z_IN(") + comp[i] + ")", zin[i]);
      t.set(std::string("Z(") + comp[i] + ")", zin[i]);
    }
    t.set("H_IN", hin);
    t.set("H", h);
    t.set("Q", f * (hin - h));
    t.set("IN_F_P", 3.0);
    t.set("PDROP", 0.4);
    t.set("OUT_P_P", 2.6);
    t.set("VF", 0.4);
    t.set("LF", 0.6);
    t.set("MWV", 20.0);
    t.set("MWL", 50.0);
    t.set("MW", 0.4 * 20.0 + 0.6 * 50.0);
    t.set("RHOV", 0.1);
    t.set("RHOL", 10.0);
    t.set("RHO", 1.0 / (0.4 / 0.1 + 0.6 / 10.0));
    auto worst = t.worst();
    for (const char* name : {"QZ_Eqn229", "QZ_Eqn230", "QZ_Eqn233", "QZ_Eqn244", "QZ_Eqn271",
                             "QZ_Eqn272", std::string(holder) == "Tavlo" ? "QZ_Eqn235"
                                                                         : "QZ_Eqn237"}) {
      ASSERT_TRUE(worst.count(name)) << name;
      EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
    }
  }
  // True components: the true flow and the generation carry the balance.
  Side t(Settings{{"TRUECOMPS", "Yes"}});
  t.Run();
  const double gen[2] = {0.05, 0.03}, ft = f / (1.0 - gen[0] - gen[1]);
  t.set("IN_F_F", f);
  t.set("F_T", ft);
  t.set("F", ft);
  for (int i = 0; i < 2; ++i) {
    t.set(std::string("Z_IN(") + comp[i] + ")", zin[i]);
    t.set(std::string("GEN(") + comp[i] + ")", gen[i]);
    t.set(std::string("Z(") + comp[i] + ")", f * zin[i] / ft + gen[i]);
  }
  t.set("H_IN", hin);
  t.set("H", h);
  t.set("Q", hin * f - h * ft);
  auto worst = t.worst();
  for (const char* name : {"QZ_Eqn226", "QZ_Eqn227", "QZ_Eqn228", "QZ_Eqn234"}) {
    ASSERT_TRUE(worst.count(name)) << name;
    EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
  }
  EXPECT_NEAR(t.side().Sigma000000002401BAC0(), 0.08, 1e-15);
  EXPECT_EQ(t.side().Sigma000000002401C240(), 0.0);
  EXPECT_EQ(t.side().Sigma000000002401CDC0(), 0.0);
}

// Instances take consecutive indices in statement order: the vapour
// outlet's six statements with three components take eight, the ports
// follow at once, and the duty's conditional takes one index for its two
// branches.
TEST(TavloSide, InstancesTakeConsecutiveIndices) {
  Side t(Settings{{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "C"});
  t.Run();
  const auto& eqs = t.r().equations;
  ASSERT_GE(eqs.size(), 10u);
  const int start = eqs[0].index;
  const V want = {"QZ_Eqn102", "QZ_Eqn103", "QZ_Eqn104", "QZ_Eqn104", "QZ_Eqn104",
                  "QZ_Eqn105", "QZ_Eqn106", "QZ_Eqn107", "QZ_Eqn210"};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(eqs[i].name, want[i]);
    EXPECT_EQ(eqs[i].index, start + static_cast<int>(i));
  }
  const int then = qztest::Equations(t.r(), "QZ_Eqn235").front()->index;
  EXPECT_EQ(qztest::Equations(t.r(), "QZ_Eqn236").front()->index, then);
  EXPECT_EQ(qztest::Equations(t.r(), "QZ_Eqn242").front()->index, then + 1);
}

}  // namespace
