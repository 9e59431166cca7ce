// The simple reactor vessel, driven through its exported factory: its
// members, its assignments and its eight statements of equations.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "reactor/reactorbase.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::map<std::string, std::string>;

struct Vessel {
  Sheet s;
  QZ_REACTORBASE* m = nullptr;
  std::string error;
  explicit Vessel(Options options = {}, V feeds = {"S1"}, V components = {"A", "B", "C"},
                  V heat = {}) {
    m = dynamic_cast<QZ_REACTORBASE*>(s.Add(Models(), "REACTORBASE", "R"));
    EXPECT_NE(m, nullptr);
    s.Components("R", components);
    Connect("IN_F", feeds);
    Connect("IN_HS", heat);
    for (const auto& [path, value] : options) s.Set("R", path, value);
  }
  void Connect(const char* port, const V& names) {
    if (names.empty()) return;
    std::vector<qzhost::Flowsheet::Connection> cs;
    for (const auto& f : names) cs.push_back({f, {}});
    EXPECT_TRUE(s.Flowsheet().Connect("R", port, cs, error)) << error;
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("R"); }
  // The vessel's own assignments with these ordinals (the mixer's left
  // out), as "ordinal target=value".
  V Assigned(int from, int to) {
    V out;
    for (const auto& line : qztest::AssignmentLines(r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= from && ordinal <= to && !Mixers(line)) out.push_back(line);
    }
    return out;
  }
  static bool Mixers(const std::string& line) {
    const std::string target = line.substr(line.find(' ') + 1);
    for (const char* name : {"EPS=", "GLOBALPDRIVEN=", "PDRIVEN=", "NC=", "IN_F."})
      if (target.rfind(name, 0) == 0) return true;
    return false;
  }
  // The vessel's group of an equation: its group after the mixer's four.
  int Group(const qzhost::EquationRecord& e) { return e.group - r().firstGroup - 4; }
  // The equations of the vessel's groups from..to, as "name +group".
  V Equations(int from, int to) {
    V out;
    for (const auto& e : r().equations)
      if (Group(e) >= from && Group(e) <= to) out.push_back(e.name + " +" + std::to_string(Group(e)));
    return out;
  }
  // Distinct equation indices of a group: a conditional block counts once.
  std::size_t Count(int group) {
    std::set<int> out;
    for (const auto& e : r().equations)
      if (Group(e) == group) out.insert(e.index);
    return out.size();
  }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    auto eqn = qztest::Equations(r(), name);
    if (eqn.size() <= k) return "(none)";
    return qztest::Text(r(), eqn[k]->stream);
  }
  V NonZeros(const std::string& name) {
    auto eqn = qztest::Equations(r(), name);
    return eqn.empty() ? V{"(none)"} : qztest::NonZeros(r(), *eqn[0]);
  }
  double Residual(const std::string& name, std::size_t k = 0) {
    auto eqn = qztest::Equations(r(), name);
    EXPECT_GT(eqn.size(), k) << name;
    return qzhost::ActiveResiduals(r(), {}).at(eqn[k]->index);
  }
};

TEST(ReactorBase, RegistersTheMixersNineThenIts127) {
  Vessel vessel;
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  QZ_REACTORBASE& m = *vessel.m;
  ASSERT_EQ(m.PropertyCount(), 9 + 127);
  const V lines = qztest::PropertyLines(m);
  EXPECT_EQ(lines[8], "IN_F|QZ_QZ_MITVPORT|Feed (Required; one or more)");
  EXPECT_EQ(lines[9], "DEL_PL|QZ_Global|-");
  EXPECT_EQ(lines[12], "F_MAX|QZ_Global|Flow rate upper limit (kmol/hr)");
  EXPECT_EQ(lines[23], "V_HEEL|QZ_Global|-");
  EXPECT_EQ(lines[24], "TIMESCALER|QZ_TIMESCALERPARAMETER|-");
  EXPECT_EQ(lines[27], "RTYPE|QZ_REACTORTYPE_REACTORBASE|Reactor type");
  EXPECT_EQ(lines[45], "TDELAY|QZ_TEMPERATURE|-");
  EXPECT_EQ(lines[66], "MC|QZ_ARRAY_S<QZ_HOLDUP_MOL,QZ_HOLDUP_MOL>|Component molar holdup");
  EXPECT_EQ(lines[82], "UA|QZ_HT_COEF_AREA|Overall heat transfer coeff. * area");
  EXPECT_EQ(lines[131], "SOLMODE|QZ_NOTYPE|-");
  EXPECT_EQ(lines[132], "IN_HS|QZ_QZ_MIHEATPORT|Heat stream(Optional; any number)");
  EXPECT_EQ(lines[135], "OUTPUTSIGNAL2|QZ_CONTROLPORT|-");
  struct Port {
    const char* name;
    int direction;
  };
  for (const Port& p : {Port{"IN_HS", 4}, Port{"OUT_HS", 8}, Port{"INPUTSIGNAL2", 4},
                        Port{"OUTPUTSIGNAL2", 8}, Port{"SOLMODE", 0}})
    EXPECT_EQ(m.FindProperty(p.name)->Direction(), p.direction) << p.name;
  for (const char* id : {"Model REACTORBASE\tV11", "model reactorbase\tv11",
                         "Model INLETMIXERFWD\tV11"})
    EXPECT_TRUE(m.ContainerDerivesFrom(id)) << id;
  EXPECT_FALSE(m.ContainerDerivesFrom("Model REACTORBASE2\tV11"));
  EXPECT_STREQ(v(m.RTYPE), "Instantaneous");
  const SUValue& valid = m.RTYPE.ValidValues();
  ASSERT_EQ(valid.SetSize(), 3);
  EXPECT_EQ(V({valid.String(0), valid.String(1), valid.String(2)}),
            (V{"CSTR", "Instantaneous", "PFR"}));
}

// The assignments keep ordinals 16 to 55 without a gap across the branches
// of the reactor type and heat option, after the fifteen global defaults.
TEST(ReactorBase, AssignmentOrdinalsRunWithoutAGap) {
  std::set<int> seen;
  for (const char* reactor : {"Instantaneous", "CSTR", "PFR"})
    for (const char* heat : {"Constant duty", "Dynamic"})
      for (const char* driven : {"false", "true"}) {
        Vessel vessel(Options{{"RTYPE", reactor}, {"HEATOPT", heat},
                              {"VALIDPHASES", "Liquid-Only"}, {"GLOBALPDRIVEN", driven}},
                      {"S1"}, {"A"}, std::string(driven) == "true" ? V{"H1"} : V{});
        ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
        for (const auto& line : vessel.Assigned(1, 1000)) seen.insert(std::stoi(line));
      }
  std::set<int> all;
  for (int k = 1; k <= 55; ++k) all.insert(k);
  EXPECT_EQ(seen, all);
  Vessel fresh;
  ASSERT_TRUE(fresh.Run()) << fresh.s.Errors();
  EXPECT_EQ(fresh.Assigned(1, 1), V{"1 DEL_PL=1e-04"});
  EXPECT_EQ(fresh.Assigned(8, 9), (V{"8 PI=3.141593", "9 STRAVAIL={\"Liquid\",\"Solid\",\"Vapor\"}"}));
  EXPECT_EQ(fresh.Assigned(35, 35),
            (V{"35 AV(Liquid)=1.0", "35 AV(Solid)=1.0", "35 AV(Vapor)=1.0"}));
  EXPECT_EQ(fresh.Assigned(25, 25).size(), 3u);
  EXPECT_EQ(fresh.Assigned(25, 25)[0].rfind("25 ZTANK(A)=0.333333", 0), 0u);
}

TEST(ReactorBase, ThePressureOrItsDropIsFixedByTheReactorType) {
  struct Case {
    const char* reactor;
    const char* phases;
    const char* driven;
    V assigned;
  };
  for (const Case& c : std::vector<Case>{
           {"Instantaneous", "Vapor-Liquid", "false", {"49 P.SPEC=Fixed"}},
           {"CSTR", "Vapor-Liquid", "false", {}},
           {"cstr", "Liquid-FreeWater", "true", {"50 P.SPEC=Fixed", "51 P_DROPR.SPEC=Fixed"}},
           {"CSTR", "Liquid-Only", "false", {"50 P.SPEC=Fixed"}},
           {"PFR", "Liquid-Only", "true", {"52 P_DROPR.SPEC=Fixed"}},
       }) {
    SCOPED_TRACE(std::string(c.reactor) + " " + c.phases);
    Vessel vessel(Options{{"RTYPE", c.reactor}, {"VALIDPHASES", c.phases},
                          {"GLOBALPDRIVEN", c.driven}});
    vessel.Run();
    EXPECT_EQ(vessel.Assigned(49, 52), c.assigned);
  }
}

TEST(ReactorBase, TheHeatOptionSpecifiesTheDutyOrTheMediumOutlet) {
  struct Case {
    const char* option;
    bool heatIn, heatOut;
    V assigned;
  };
  for (const Case& c : std::vector<Case>{
           {"Constant duty", false, false, {"54 QR.SPEC=Fixed"}},
           {"Constant duty", true, false, {"53 QR.SPEC=Free"}},
           {"Constant duty", true, true, {"54 QR.SPEC=Fixed"}},
           {"LMTD", true, false, {}},
           {"Condensing", false, false, {}},
           {"dynamic", false, false, {"55 TMED_OUT.SPEC=Initial"}},
       }) {
    SCOPED_TRACE(c.option);
    Vessel vessel(Options{{"HEATOPT", c.option}}, {"S1"}, {"A"}, c.heatIn ? V{"H1"} : V{});
    if (c.heatOut) {
      ASSERT_TRUE(vessel.s.Flowsheet().Connect("R", "OUT_HS", {}, vessel.error)) << vessel.error;
    }
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(vessel.Assigned(53, 55), c.assigned);
  }
}

// Group 1 by the reactor type: a stirred tank's 1 + 2n + k, a plug flow's
// 8 + n + m, nothing without holdup.
TEST(ReactorBase, TheFirstGroupFollowsTheReactorTypeAndPhases) {
  struct Case {
    const char* phases;
    std::size_t k, m;
  };
  const std::size_t n = 3;
  for (const Case& c : std::vector<Case>{{"Vapor-Only", 1, 1},
                                         {"Liquid-Only", 1, 1},
                                         {"Liquid-FreeWater", 5, 2},
                                         {"Vapor-Liquid", 5, 2},
                                         {"Vapor-Liquid-Liquid", 9, 2},
                                         {"Vapor-Liquid-FreeWater", 9, 2}}) {
    SCOPED_TRACE(c.phases);
    Vessel cstr(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", c.phases}});
    ASSERT_TRUE(cstr.Run()) << cstr.s.Errors();
    EXPECT_EQ(cstr.Count(1), 1 + 2 * n + c.k);
    Vessel pfr(Options{{"RTYPE", "pfr"}, {"VALIDPHASES", c.phases}});
    ASSERT_TRUE(pfr.Run()) << pfr.s.Errors();
    EXPECT_EQ(pfr.Count(1), 8 + n + c.m);
    Vessel none(Options{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(none.Run()) << none.s.Errors();
    EXPECT_EQ(none.Count(1), 0u);
  }
}

// The component balance's non-zeros and the plug flow's conditional
// blocks, stream for stream.
TEST(ReactorBase, TheFirstGroupsStreams) {
  Vessel cstr(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}, {"S1"}, {"A"});
  ASSERT_TRUE(cstr.Run()) << cstr.s.Errors();
  EXPECT_EQ(cstr.NonZeros("QZ_Eqn11"),
            (V{"$MC(A)", "TIMESCALER", "FV_OVERFLOW", "ZTANK(A)", "FOUT", "ZTANK(A)", "FIN",
               "ZIN(A)"}));
  EXPECT_EQ(cstr.Stream("QZ_Eqn11"),
            "[19] [21] $MC(A) [22] 3600 TIMESCALER [19] [21] FV_OVERFLOW ZTANK(A) [20] [21] FOUT "
            "ZTANK(A) [21] FIN ZIN(A)");
  Vessel vl(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, {"S1"}, {"A"});
  ASSERT_TRUE(vl.Run()) << vl.s.Errors();
  EXPECT_EQ(vl.Stream("QZ_Eqn14"),
            "[19] [21] $MC(A) [22] 3600 TIMESCALER [20] [21] [19] [19] FV_OUT FL_OUT [19] "
            "FV_OVERFLOW FL_OVERFLOW ZTANK(A) [21] FIN ZIN(A)");
  // An empty component list: the closure alone, with no non-zero.
  Vessel empty(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}, {"S1"}, {});
  ASSERT_TRUE(empty.Run()) << empty.s.Errors();
  EXPECT_EQ(empty.Equations(1, 1), (V{"QZ_Eqn10 +1", "QZ_Eqn16 +1"}));
  EXPECT_EQ(empty.Stream("QZ_Eqn10"), "[19] -1.0 [44] [0]");
  EXPECT_TRUE(qztest::NonZeros(empty.r(), *qztest::Equations(empty.r(), "QZ_Eqn10")[0]).empty());

  Vessel pfr(Options{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"S1", "S2"},
             {"A"});
  ASSERT_TRUE(pfr.Run()) << pfr.s.Errors();
  struct Case {
    const char* name;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {"QZ_Eqn37", "[20] [21] 4 V [21] [21] PI DIAM [21] DIAM L"},
           {"QZ_Eqn41", "[20] VCUM_OLD [57] VCUM [21] TAU [22] 3600 TIMESCALER"},
           {"QZ_Eqn42", "[20] FVOL0 [57] FVOL [55]"},
           {"QZ_Eqn44",
            "[20] V [19] [20] VCUM VCUM_OLD [21] FVOL0 [20] TAU [21] [55] [21] "
            "0.0002777777777777778 TIMESCALER"},
           {"QZ_Eqn46", "[20] TDELAY [57] TIN [21] TAU [22] 3600 TIMESCALER"},
           {"QZ_Eqn47", "[20] ZDELAY(A) [57] ZIN(A) [21] TAU [22] 3600 TIMESCALER"},
           {"QZ_Eqn55",
            "[20] 1.0 [21] RHOIN [19] [19] [22] LF1IN RHOL1IN [22] LF2IN RHOL2IN [22] VFIN "
            "RHOVIN"},
       })
    EXPECT_EQ(pfr.Stream(c.name), c.stream) << c.name;
  EXPECT_EQ(pfr.NonZeros("QZ_Eqn37"), (V{"V", "PI", "DIAM", "DIAM", "L"}));
  // The conditional blocks: labels, depths, conditions; a nested else opens
  // at the outer block's first index.
  V conditions;
  int first23 = -1;
  for (const auto& item : pfr.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition && item.label.size() == 7) {
      conditions.push_back(item.label + " " + std::to_string(item.depth) + " " +
                           qztest::Text(pfr.r(), item.condition));
      if (item.label == "QZ_If23") first23 = item.first;
      if (item.label == "QZ_If24") EXPECT_EQ(item.first, first23);
    }
  EXPECT_EQ(conditions,
            (V{"QZ_If22 1 [10] [39] [19] -1.0 SOLMODE 1e-05",
               "QZ_If23 1 [9] [21] [55] [21] 0.0002777777777777778 TIMESCALER TAU",
               "QZ_If24 2 [9] FVOL0 EPS"}));
  EXPECT_EQ(pfr.Equations(1, 1),
            (V{"QZ_Eqn37 +1", "QZ_Eqn38[1] +1", "QZ_Eqn39 +1", "QZ_Eqn40 +1", "QZ_Eqn41 +1",
               "QZ_Eqn42 +1", "QZ_Eqn43 +1", "QZ_Eqn44 +1", "QZ_Eqn45 +1", "QZ_Eqn46 +1",
               "QZ_Eqn47 +1", "QZ_Eqn48 +1", "QZ_Eqn55 +1", "QZ_Eqn56 +1"}));
}

// Statements 2 to 8 in the configurations that tell them apart.
TEST(ReactorBase, TheOtherStatementsFollowTheOptions) {
  Vessel lmtd(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"HEATOPT", "LMTD"},
                      {"P_DROPR.SPEC", "Fixed"}});
  ASSERT_TRUE(lmtd.Run()) << lmtd.s.Errors();
  EXPECT_EQ(lmtd.Equations(2, 8),
            (V{"QZ_Eqn62[1] +2", "QZ_Eqn62[2] +2", "QZ_Eqn63[1] +2", "QZ_Eqn63[2] +2",
               "QZ_Eqn64 +2",    "QZ_Eqn66 +2",    "QZ_Eqn67 +2",    "QZ_Eqn68 +2",
               "QZ_Eqn69 +2",    "QZ_Eqn70 +2",    "QZ_Eqn75 +3",    "QZ_Eqn76 +3",
               "QZ_Eqn81 +4",    "QZ_Eqn82 +4",    "QZ_Eqn83 +4",    "QZ_Eqn84[1] +4",
               "QZ_Eqn93 +5",    "QZ_Eqn94 +6",    "QZ_Eqn95[1] +7", "QZ_Eqn97[1] +8",
               "QZ_Eqn98[1] +8"}));
  Vessel still(Options{{"HEATOPT", "Constant temperature"}});
  ASSERT_TRUE(still.Run()) << still.s.Errors();
  EXPECT_EQ(still.Equations(2, 8), (V{"QZ_Eqn57 +2", "QZ_Eqn71 +3", "QZ_Eqn80 +4", "QZ_Eqn93 +5",
                                      "QZ_Eqn94 +6", "QZ_Eqn96 +7"}));
  Vessel dynamic(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}, {"HEATOPT", "Dynamic"}});
  ASSERT_TRUE(dynamic.Run()) << dynamic.s.Errors();
  EXPECT_EQ(dynamic.Equations(2, 8),
            (V{"QZ_Eqn58[1] +2", "QZ_Eqn58[2] +2", "QZ_Eqn59 +2", "QZ_Eqn73 +3", "QZ_Eqn76 +3",
               "QZ_Eqn91 +4", "QZ_Eqn92 +4", "QZ_Eqn93 +5", "QZ_Eqn94 +6", "QZ_Eqn96 +7",
               "QZ_Eqn97[1] +8"}));
  EXPECT_EQ(dynamic.NonZeros("QZ_Eqn92"),
            (V{"MASS_MED", "HEATCP", "$TMED_OUT", "TIMESCALER", "UCF18", "Q", "FL_MED", "HEATCP",
               "TMED_IN", "TMED_OUT", "UCF18"}));
  // The procedure statements' arguments, in order.
  auto arguments = [](Vessel& vessel, const char* name) {
    auto eqn = qztest::Equations(vessel.r(), name);
    return eqn.empty() ? std::string("(none)") : qztest::Text(vessel.r(), eqn[0]->stream);
  };
  EXPECT_EQ(arguments(lmtd, "QZ_Eqn62[1]"), "[proc QL81IF_spchrx 1] AV(Vapor) P");
  EXPECT_EQ(arguments(lmtd, "QZ_Eqn63[2]"), "[proc QL81IF_spchrx 2] FL_OVERFLOW VL V_TANK");
  EXPECT_EQ(arguments(lmtd, "QZ_Eqn84[1]"), "[proc PLMTD 1] LMTD TNORM TMED_IN T TMED_OUT");
  EXPECT_EQ(qztest::Equations(lmtd.r(), "QZ_Eqn84[1]")[0]->procStatement, 605875584);
  // Driven by pressure: the vapour draw splits the outflow.
  Vessel driven(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                        {"GLOBALPDRIVEN", "true"}, {"HEATOPT", "Evaporating"}},
                {"S1", "S2"}, {"A"}, {"H1"});
  ASSERT_TRUE(driven.Run()) << driven.s.Errors();
  struct Case {
    const char* name;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {"QZ_Eqn64", "[20] AV_OUT [46] AV(Liquid) AV(Vapor) [0]"},
           {"QZ_Eqn65",
            "[20] FV_OUT [21] FOUT [19] [21] [21] VF_OUT AV(Vapor) AV(Liquid) [21] AV(Vapor) [20] "
            "[20] 2.0 AV(Vapor) AV(Liquid)"},
           {"QZ_Eqn75",
            "[20] [21] $E [22] 3600 TIMESCALER [19] [20] [20] [20] [21] FIN HIN [21] F_OUT H_OUT "
            "[21] FL_OVERFLOW HL [21] FV_OVERFLOW HV Q"},
           {"QZ_Eqn76", "[19] E [20] [21] UCF13 [21] P V [21] M H_OUT"},
           {"QZ_Eqn90", "[20] Q [98] QHT QL"},
           {"QZ_Eqn93", "[19] OUT_HS.Q [20] Q [44] IN_HS.CONNECTION(H1).Q [0]"},
       })
    EXPECT_EQ(driven.Stream(c.name), c.stream) << c.name;
  EXPECT_EQ(driven.Equations(8, 8),
            (V{"QZ_Eqn97[1] +8", "QZ_Eqn98[1] +8", "QZ_Eqn99[1] +8"}));
  Vessel plug(Options{{"RTYPE", "PFR"}, {"HEATOPT", "LMTD"}}, {"S1", "S2"});
  ASSERT_TRUE(plug.Run()) << plug.s.Errors();
  EXPECT_EQ(plug.Stream("QZ_Eqn57"),
            "[20] AV_OUT [46] IN_F.CONNECTION(S1).FRAC IN_F.CONNECTION(S2).FRAC [0]");
  EXPECT_EQ(plug.Stream("QZ_Eqn82"),
            "[19] Q [22] [21] [21] [98] FL_MED EPS HEATCP [20] TMED_OUT TMED_IN UCF18");
  EXPECT_EQ(plug.Equations(7, 8), V{"QZ_Eqn95[1] +7"});
  // No feed and no heat stream: the lists have no member.
  Vessel bare(Options{}, {});
  ASSERT_TRUE(bare.Run()) << bare.s.Errors();
  EXPECT_EQ(bare.Stream("QZ_Eqn57"), "[20] AV_OUT [46] [0]");
  EXPECT_EQ(bare.NonZeros("QZ_Eqn93"), (V{"OUT_HS.Q", "Q"}));
  EXPECT_EQ(bare.Equations(4, 4), V{"QZ_Eqn78[1] +4"});
  Vessel heated(Options{}, {"S1"}, {"A"}, {"H1"});
  ASSERT_TRUE(heated.Run()) << heated.s.Errors();
  EXPECT_EQ(heated.Equations(4, 4), (V{"QZ_Eqn78[1] +4", "QZ_Eqn79 +4"}));
  EXPECT_EQ(heated.Stream("QZ_Eqn79"), "[1] OUT_HS.Q");
}

// Every reactor type, phase option and heat option: the walks agree and
// every stream passes the host's checks.
TEST(ReactorBase, EveryConfigurationPassesTheStreamChecks) {
  for (const char* reactor : {"CSTR", "PFR", "Instantaneous"})
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Vapor-Liquid",
                               "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"})
      for (const char* heat : {"Constant duty", "Constant temperature", "LMTD", "Condensing",
                               "Evaporating", "Dynamic"}) {
        SCOPED_TRACE(std::string(reactor) + " " + phases + " " + heat);
        Vessel vessel(Options{{"RTYPE", reactor}, {"VALIDPHASES", phases}, {"HEATOPT", heat}},
                      {"S1", "S2"}, {"A", "B"}, {"H1"});
        ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
        EXPECT_TRUE(vessel.r().errors.empty());
        EXPECT_EQ(vessel.Equations(5, 6), (V{"QZ_Eqn93 +5", "QZ_Eqn94 +6"}));
      }
}

// A stirred tank at steady state: the holdup does not change, what leaves
// at the vessel composition is what enters; each component holds its share
// of the total holdup.
TEST(ReactorBase, TheBalanceAndHoldupVanishAtASteadyState) {
  Vessel vessel(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}}, {"S1"}, {"A", "B"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  const double z[] = {0.25, 0.75};
  const double m = 40.0, f = 10.0, overflow = 2.0;
  vessel.s.State("R", "M", m);
  vessel.s.State("R", "FIN", f);
  vessel.s.State("R", "FOUT", f - overflow);
  vessel.s.State("R", "FL_OVERFLOW", overflow);
  for (int k = 0; k < 2; ++k) {
    std::string c = k == 0 ? "A" : "B";
    vessel.s.State("R", "ZTANK(" + c + ")", z[k]);
    vessel.s.State("R", "ZIN(" + c + ")", z[k]);
    vessel.s.State("R", "MC(" + c + ")", m * z[k]);
    vessel.s.State("R", "$MC(" + c + ")", 0.0);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(vessel.Residual("QZ_Eqn12", k), 0.0, 1e-12);
    EXPECT_NEAR(vessel.Residual("QZ_Eqn15", k), 0.0, 1e-12);
  }
  EXPECT_NEAR(vessel.Residual("QZ_Eqn10"), 0.0, 1e-12);
  // An accumulating holdup: the balance reads the derivative per hour.
  vessel.s.State("R", "$MC(A)", 2.0);
  vessel.s.State("R", "TIMESCALER", 60.0);
  EXPECT_NEAR(vessel.Residual("QZ_Eqn12"), 2.0 * 3600 / 60.0, 1e-9);
  vessel.s.State("R", "MC(B)", m * z[1] + 1.0);
  EXPECT_NEAR(vessel.Residual("QZ_Eqn15", 1), 1.0, 1e-12);
}

// The helpers read the current values.
TEST(ReactorBase, TheHelpersReadTheCurrentValues) {
  Vessel vessel(Options{}, {"S1", "S2"}, {"A", "B"}, {"H1", "H2"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  QZ_REACTORBASE& m = *vessel.m;
  vessel.s.State("R", "ZTANK(A)", 0.2);
  vessel.s.State("R", "ZTANK(B)", 0.7);
  vessel.s.State("R", "IN_HS.CONNECTION(H1).Q", 3.0);
  vessel.s.State("R", "IN_HS.CONNECTION(H2).Q", -1.0);
  vessel.s.State("R", "AV(Liquid)", 0.4);
  vessel.s.State("R", "AV(Vapor)", 0.9);
  vessel.s.State("R", "IN_F.CONNECTION(S1).FRAC", 0.5);
  vessel.s.State("R", "IN_F.CONNECTION(S2).FRAC", 0.5);
  EXPECT_NEAR(m.Sigma0000000024337AF0(), 0.9, 1e-12);
  EXPECT_NEAR(m.Sigma0000000024321B70(), 2.0, 1e-12);
  const double lowest = -std::numeric_limits<double>::max();
  EXPECT_EQ(m.Max000000002431D4F0(-1, 0.0), 0.9);
  EXPECT_EQ(m.Max000000002431D4F0(1, 0.9), 1.0);
  EXPECT_EQ(m.Max000000002431D4F0(0, 0.9), 0.0);
  EXPECT_EQ(m.Max000000002431D4F0(2, 0.9), lowest);
  EXPECT_EQ(m.Max000000002431D4F0(-2, 0.9), lowest);
  EXPECT_EQ(m.Max000000002433BEF0(-1, 0.0), 0.5);
  Vessel bare(Options{}, {});
  ASSERT_TRUE(bare.Run()) << bare.s.Errors();
  EXPECT_EQ(bare.m->Max000000002433BEF0(-1, 0.0), lowest);
  EXPECT_EQ(bare.m->Sigma0000000024321B70(), 0.0);
}

}  // namespace
