// The dynamic reactor vessel base, driven through its exported factory: its
// members, its two-pass assignments and its property connections.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "reactor/reactorbase2.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::map<std::string, std::string>;

const V kCompositions = {"ZTANK", "X",   "X1",     "X2",    "Y",    "YIN",
                         "XIN",   "X1IN", "X2IN", "ZDELAY", "Z_OUT", "ZOUT"};

// The sub-model arrays in declaration order, the feed's family first.
const V kSubModels = {"PSOLI",   "PVAPI",    "PLIQI",     "PELIQI",  "PLIQWI", "PFLASH2I",
                      "PEFLASH2I", "PFLASH3I", "PFLASH2WI", "PSOL",    "PVAP",   "PLIQ",
                      "PELIQ",   "PLIQW",    "PFLASH2",   "PEFLASH2", "PFLASH3", "PFLASH2W"};

struct Vessel {
  Sheet s;
  QZ_REACTORBASE2* m = nullptr;
  std::string error;
  explicit Vessel(std::map<std::string, std::string> options = {},
                  std::vector<std::string> feeds = {}, V components = {"A", "B", "C"}) {
    m = dynamic_cast<QZ_REACTORBASE2*>(s.Add(Models(), "REACTORBASE2", "R"));
    EXPECT_NE(m, nullptr);
    s.Components("R", components);
    if (!feeds.empty()) {
      std::vector<qzhost::Flowsheet::Connection> cs;
      for (const auto& f : feeds) cs.push_back({f, {}});
      EXPECT_TRUE(s.Flowsheet().Connect("R", "IN_F", cs, error)) << error;
    }
    for (const auto& [path, value] : options) s.Set("R", path, value);
  }
  void ListOption(const char* name, const char* value) {
    EXPECT_TRUE(s.Flowsheet().SetComponentOption("R", name, value, error)) << error;
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("R"); }
  // "ordinal target=value" of the assignments with these ordinals.
  V Assigned(int from, int to) {
    V out;
    for (const auto& line : qztest::AssignmentLines(r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= from && ordinal <= to) out.push_back(line);
    }
    return out;
  }
  // The sets of the sub-model arrays that hold 1.
  V SetsOn() {
    V out;
    for (const auto& a : kSubModels) {
      auto* set = dynamic_cast<QZ_Set*>(m->FindProperty(("QZ_" + a + "_SET1").c_str()));
      if (set && SizeOfSet(v(*set)) == 1) out.push_back(a);
    }
    return out;
  }
  // Gives every sub-model element the list `list` and runs again: the
  // elements have no list of their own.
  bool RunWithElementLists(const char* list) {
    if (!Run()) return false;
    for (const auto& a : kSubModels) {
      auto* array = dynamic_cast<QZ_Matrix*>(m->FindProperty(a.c_str()));
      for (int i = 0; array && i < array->ElementCount(); ++i)
        dynamic_cast<QZ_ModelType*>(array->ElementAt(i))
            ->ComponentList()
            .SetCurrentValue(QZ_StrSetValue(list));
    }
    return Run();
  }
  // The vessel's group of an equation: its group after the mixer's four.
  int Group(const qzhost::EquationRecord& e) { return e.group - r().firstGroup - 4; }
  // The names of the equations in the vessel's groups from..to, with their
  // groups.
  V VesselEquations(int from = 1, int to = 175) {
    V out;
    for (const auto& e : r().equations)
      if (Group(e) >= from && Group(e) <= to) out.push_back(e.name + " +" + std::to_string(Group(e)));
    return out;
  }
};

TEST(ReactorBase2, RegistersTheMixersNineThenItsOwn288WithEachSetBeforeItsArray) {
  Vessel vessel;
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  QZ_REACTORBASE2& m = *vessel.m;
  ASSERT_EQ(m.PropertyCount(), 297);
  const V lines = qztest::PropertyLines(m);
  EXPECT_EQ(lines[0], "EPS|QZ_Global|-");
  EXPECT_EQ(lines[8], "IN_F|QZ_QZ_MITVPORT|Feed (Required; one or more)");
  EXPECT_EQ(lines[9], "ZELRA1COMPS|QZ_Global|Components with ZELRA1 attribute");
  EXPECT_EQ(lines[48], "V_HEEL|QZ_Global|-");
  EXPECT_EQ(lines[53], "RTYPE|QZ_REACTORTYPE_REACTORBASE2|Reactor type");
  EXPECT_EQ(lines[173], "PORTDUMMY|QZ_REALVARIABLE|-");
  EXPECT_EQ(lines[200],
            "CHEMISTRYNAME|QZ_GLOBALSTRUCTUREREFNAME<QZ_CHEMISTRY>|Name of the Global Structure "
            "of Electrolyte Chemistry Information");
  EXPECT_EQ(lines[296], "MZELRAE|QZ_ARRAY_SS<QZ_HOLDUP_MASS,QZ_HOLDUP_MASS>|User attribute holdup");
  // Every internal set right before its array: 22 of them.
  int sets = 0;
  for (int i = 0; i < m.PropertyCount(); ++i) {
    std::string name = m.Property(i)->Name();
    if (name.rfind("QZ_", 0) != 0) continue;
    ++sets;
    EXPECT_EQ("QZ_" + std::string(m.Property(i + 1)->Name()) + "_SET1", name);
  }
  EXPECT_EQ(sets, 22);
  // The ports' directions, port types and export flags.
  struct Port {
    const char* name;
    int direction;
  };
  for (const Port& p : {Port{"OUT_P", 8}, Port{"OUT_WD", 8}, Port{"IN_HS", 4}, Port{"OUT_HS", 8},
                        Port{"INPUTSIGNAL2", 4}, Port{"OUTPUTSIGNAL2", 8}, Port{"PORTDUMMY", 0}})
    EXPECT_EQ(m.FindProperty(p.name)->Direction(), p.direction) << p.name;
}

TEST(ReactorBase2, IdentityAndReactorType) {
  Vessel vessel;
  QZ_REACTORBASE2& m = *vessel.m;
  for (const char* id : {"Model REACTORBASE2\tV11", "model reactorbase2\tv11",
                         "MODEL REACTORBASE2\tV11", "Model INLETMIXERFWD\tV11"})
    EXPECT_TRUE(m.ContainerDerivesFrom(id)) << id;
  EXPECT_FALSE(m.ContainerDerivesFrom("Model REACTORBASE2 V11"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model INLETMIXER\tV11"));
  EXPECT_STREQ(m.QZ_DefaultDESCRIPTION(), "Model REACTORBASE2\tV11");
  EXPECT_STREQ(v(m.RTYPE), "Instantaneous");
  const SUValue& valid = m.RTYPE.ValidValues();
  ASSERT_EQ(valid.SetSize(), 3);
  EXPECT_EQ(V({valid.String(0), valid.String(1), valid.String(2)}),
            (V{"CSTR", "Instantaneous", "PFR"}));
  EXPECT_EQ(m.Residuals(nullptr, 0, 7), 0);
  EXPECT_EQ(m.Jacobian(nullptr, 3, 0), 0);
}

// Which sub-model sets hold 1 after the assignments, by options and feeds.
TEST(ReactorBase2, TheOptionsSwitchOneSubModelAndItsFeedTwin) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> options;
    std::vector<std::string> feeds;
    bool trueComponents;
    V on;
  };
  const std::map<std::string, std::string> vlPfr = {{"VALIDPHASES", "Vapor-Liquid"},
                                                    {"RTYPE", "PFR"}};
  for (const Case& c : std::vector<Case>{
           {"true components, two feeds", vlPfr, {"S1", "S2"}, true, {"PEFLASH2I", "PEFLASH2"}},
           {"true components, one feed", vlPfr, {"S1"}, true, {"PEFLASH2"}},
           {"flash, two feeds", vlPfr, {"S1", "S2"}, false, {"PFLASH2I", "PFLASH2"}},
           {"stirred tank", {{"VALIDPHASES", "Vapor-Only"}, {"RTYPE", "CSTR"}}, {"S1", "S2"}, false,
            {"PVAP"}},
           {"letter case", {{"VALIDPHASES", "vapor-only"}, {"RTYPE", "pfr"}}, {"S1", "S2"}, false,
            {"PVAPI", "PVAP"}},
           {"solid, no feed", {{"VALIDPHASES", "Solid-Only"}}, {}, false, {"PSOL"}},
           {"three phases", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"RTYPE", "PFR"}},
            {"S1", "S2"}, false, {"PFLASH2WI", "PFLASH2W"}},
       }) {
    SCOPED_TRACE(c.what);
    Vessel vessel(c.options, c.feeds);
    if (c.trueComponents) {
      vessel.ListOption("CHEMISTRY", "GLOBAL");
      vessel.ListOption("TRUE-COMP", "Yes");
    }
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(vessel.SetsOn(), c.on);
    EXPECT_STREQ(v(vessel.m->TRUECOMPS), c.trueComponents ? "Yes" : "No");
    EXPECT_EQ(v(vessel.m->NS), static_cast<int>(c.feeds.size()));
  }
}

TEST(ReactorBase2, FourComponentsStartUniform) {
  Vessel vessel(Options{}, {}, {"A", "B", "C", "D"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  for (const auto& array : kCompositions)
    for (const char* c : {"A", "B", "C", "D"})
      EXPECT_EQ(vessel.s.Value("R", array + "(" + c + ")"), 0.25) << array << c;
  V lines = vessel.Assigned(74, 88);
  EXPECT_EQ(lines.size(), 12u * 4u + 3u + 2u);
  EXPECT_EQ(lines[0], "74 ZTANK(A)=0.25");
  EXPECT_EQ(lines[39], "83 ZDELAY(D)=0.25");
  EXPECT_EQ(lines[40], "84 AV(Liquid)=1.0");
}

TEST(ReactorBase2, ThePressureOrItsDropIsFixedByTheReactorType) {
  struct Case {
    std::map<std::string, std::string> options;
    V fixed;
  };
  for (const Case& c : std::vector<Case>{
           {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}, {"GLOBALPDRIVEN", "true"}},
            {"119 P.SPEC=Fixed", "120 P_DROPR.SPEC=Fixed"}},
           {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, {}},
           {{{"RTYPE", "Instantaneous"}, {"GLOBALPDRIVEN", "true"}}, {"118 P.SPEC=Fixed"}},
           {{{"RTYPE", "PFR"}}, {"121 P_DROPR.SPEC=Fixed"}},
       }) {
    Vessel vessel(c.options);
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(vessel.Assigned(118, 121), c.fixed);
  }
}

TEST(ReactorBase2, NoChemistryMeansNoTrueComponents) {
  for (const char* chemistry : {static_cast<const char*>("<none>"), static_cast<const char*>(nullptr)}) {
    Vessel vessel(Options{{"VALIDPHASES", "Liquid-Only"}, {"RTYPE", "CSTR"}});
    if (chemistry) vessel.ListOption("CHEMISTRY", chemistry);
    vessel.ListOption("TRUE-COMP", "Yes");
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(vessel.Assigned(141, 147),
              (V{"145 TRUECOMPS=\"No\"", "146 T.SPEC=Free", "147 E.SPEC=Initial"}));
    EXPECT_STREQ(v(vessel.m->SSIMAPP), "Yes");
  }
  // With a chemistry the flash works on true components and the stirred
  // tank's temperature starts from its value.
  Vessel vessel(Options{{"VALIDPHASES", "Liquid-Only"}, {"RTYPE", "CSTR"}}, {}, {"A"});
  vessel.ListOption("CHEMISTRY", "GLOBAL");
  vessel.ListOption("TRUE-COMP", "Yes");
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  EXPECT_EQ(vessel.Assigned(138, 147),
            (V{"138 CHEMID=\"Chemistry.GLOBAL\"", "139 CHEMISTRYNAME=\"Chemistry.GLOBAL\"",
               "140 SSIMAPP=\"Yes\"", "141 TRUECOMPS=\"Yes\"", "142 MC(A).SPEC=Free",
               "143 E.SPEC=Free", "144 T.SPEC=Initial"}));
  EXPECT_EQ(vessel.Assigned(154, 155),
            (V{"154 PELIQ(1).VALIDPHASES=\"Liquid-Only\"",
               "155 PELIQ(1).CHEMISTRYNAME=\"Chemistry.GLOBAL\""}));
}

TEST(ReactorBase2, TheLargestFeedFractionAndWhereItStands) {
  Vessel vessel(Options{}, {"S1", "S2", "S3"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  const double fractions[] = {0.2, 0.7, 0.7};
  for (int k = 0; k < 3; ++k)
    vessel.s.State("R", "IN_F.CONNECTION(S" + std::to_string(k + 1) + ").FRAC", fractions[k]);
  QZ_REACTORBASE2& m = *vessel.m;
  const double lowest = -std::numeric_limits<double>::max();
  struct Case {
    int k;
    double x, want;
  };
  for (const Case& c : {Case{-1, 0.0, 0.7}, Case{1, 0.7, 1.0}, Case{2, 0.7, 1.0},
                        Case{0, 0.7, 0.0}, Case{3, 0.7, lowest}, Case{-2, 0.7, lowest}})
    EXPECT_EQ(m.Max00000000244015A0(c.k, c.x), c.want) << c.k;
  vessel.s.State("R", "AV(Liquid)", 0.3);
  vessel.s.State("R", "AV(Vapor)", 0.6);
  EXPECT_EQ(m.Max0000000024402620(-1, 0.0), 0.6);
  EXPECT_EQ(m.Max0000000024402620(0, 0.6), 0.0);
}

// The sums at a state: each of a kind against the same sum by hand.
TEST(ReactorBase2, TheSumsReadTheCurrentValues) {
  Vessel vessel(Options{}, {"S1", "S2"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  QZ_REACTORBASE2& m = *vessel.m;
  const char* components[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    std::string c = components[i];
    vessel.s.State("R", "Z_OUT(" + c + ")", 0.1 * (i + 1));
    vessel.s.State("R", "MC(" + c + ")", 2.0 + i);
    vessel.s.State("R", "GEN(" + c + ")", -1.0 + i);
  }
  vessel.s.State("R", "IN_F.CONNECTION(S1).T", 300.0);
  vessel.s.State("R", "IN_F.CONNECTION(S1).V", 0.5);
  vessel.s.State("R", "IN_F.CONNECTION(S2).T", 310.0);
  vessel.s.State("R", "IN_F.CONNECTION(S2).V", 0.25);
  struct Case {
    double (QZ_REACTORBASE2::*sum)();
    double want;
  };
  for (const Case& c : {Case{&QZ_REACTORBASE2::Sigma00000000243F90A0, 0.6},
                        Case{&QZ_REACTORBASE2::Sigma00000000243FBB20, 0.6},
                        Case{&QZ_REACTORBASE2::Sigma00000000243FBFA0, 9.0},
                        Case{&QZ_REACTORBASE2::Sigma0000000024401B20, 0.0},
                        Case{&QZ_REACTORBASE2::Sigma00000000243223B0, 610.75},
                        // No solids: the substream sums run over empty sets.
                        Case{&QZ_REACTORBASE2::Sigma0000000024402CE0, 0.0},
                        Case{&QZ_REACTORBASE2::Sigma00000000244059E0, 0.0},
                        Case{&QZ_REACTORBASE2::Sigma000000002440D320, 0.0},
                        Case{&QZ_REACTORBASE2::Sigma00000000244567A0, 0.0}})
    EXPECT_NEAR((m.*c.sum)(), c.want, 1e-12);
}

TEST(ReactorBase2, ThePortDummySumsEveryFeedAndIsAloneWithoutAnInletBlock) {
  struct Case {
    std::vector<std::string> feeds;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {{}, "[20] PORTDUMMY [44] [0]"},
           {{"S1", "S2"},
            "[20] PORTDUMMY [44] [19] IN_F.CONNECTION(S1).T IN_F.CONNECTION(S1).V [19] "
            "IN_F.CONNECTION(S2).T IN_F.CONNECTION(S2).V [0]"},
       }) {
    // A stirred tank has no inlet block, and no phases: no holdup block.
    Vessel vessel(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Liquid"}}, c.feeds);
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    auto eqn = qztest::Equations(vessel.r(), "QZ_Eqn10");
    ASSERT_EQ(eqn.size(), 1u);
    EXPECT_EQ(qztest::Text(vessel.r(), eqn[0]->stream), c.stream);
    EXPECT_EQ(qztest::NonZeros(vessel.r(), *eqn[0]).size(), 1 + 2 * c.feeds.size());
    EXPECT_EQ(vessel.VesselEquations(), (V{"QZ_Eqn10 +1"}));
  }
}

// The inlet block of a plug-flow vessel with several feeds: 4 + n, 7 + 3n
// or 9 + 4n ties for n components shared with the sub-model.
TEST(ReactorBase2, AnInletBlockTiesTheFeedsSubModelToTheMixedFeed) {
  struct Case {
    const char* phases;
    std::size_t inlet;  // ties of the inlet block, QZ_Eqn86 included
    const char* first;
  };
  for (const Case& c : std::vector<Case>{
           {"Solid-Only", 4 + 2, "[20] PSOLI(1).H HIN"},
           {"Vapor-Only", 4 + 2, "[20] PVAPI(1).HV HIN"},
           {"Liquid-FreeWater", 7 + 3 * 2, "[20] PLIQWI(1).H HIN"},
           {"Vapor-Liquid-Liquid", 9 + 4 * 2, "[20] PFLASH3I(1).H HIN"},
           {"Vapor-Liquid-FreeWater", 9 + 4 * 2, "[20] PFLASH2WI(1).H HIN"},
       }) {
    SCOPED_TRACE(c.phases);
    // The sub-models know A and B; the vessel A, B and C.
    Vessel vessel(Options{{"RTYPE", "PFR"}, {"VALIDPHASES", c.phases}}, {"S1", "S2"});
    ASSERT_TRUE(vessel.RunWithElementLists("A\"B\"")) << vessel.s.Errors();
    auto& r = vessel.r();
    std::size_t inlet = 0;
    const qzhost::EquationRecord* first = nullptr;
    for (const auto& e : r.equations) {
      int g = e.group - r.firstGroup - 4;
      if (g < 2 || g > 77) continue;
      if (!first) first = &e;
      ++inlet;
      EXPECT_EQ(e.name, "QZ_Eqn" + std::to_string(g + 9));
      EXPECT_EQ(qztest::NonZeros(r, e).size(), 2u);
    }
    EXPECT_EQ(inlet, c.inlet);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(qztest::Text(r, first->stream), c.first);
  }
}

TEST(ReactorBase2, TheSolidHoldupTiesSevenEquationsInItsFiveGroups) {
  Vessel vessel(Options{{"VALIDPHASES", "Solid-Only"}, {"RTYPE", "CSTR"}}, {"S1"}, {"A", "B", "C", "D"});
  ASSERT_TRUE(vessel.RunWithElementLists("A\"B\"C\"E\"")) << vessel.s.Errors();
  auto& r = vessel.r();
  EXPECT_EQ(vessel.VesselEquations(),
            (V{"QZ_Eqn10 +1", "QZ_Eqn87 +78", "QZ_Eqn88 +79", "QZ_Eqn89 +80", "QZ_Eqn89 +80",
               "QZ_Eqn89 +80", "QZ_Eqn90 +81", "QZ_Eqn91 +82"}));
  int nonZeros = 0;
  V streams;
  for (const auto& e : r.equations)
    if (vessel.Group(e) >= 2 && vessel.Group(e) <= 175) {
      nonZeros += static_cast<int>(qztest::NonZeros(r, e).size());
      streams.push_back(qztest::Text(r, e.stream));
    }
  EXPECT_EQ(nonZeros, 14);
  EXPECT_EQ(streams, (V{"[20] PSOL(1).T T", "[20] PSOL(1).P P", "[20] PSOL(1).Z(A) Z_OUT(A)",
                        "[20] PSOL(1).Z(B) Z_OUT(B)", "[20] PSOL(1).Z(C) Z_OUT(C)",
                        "[20] PSOL(1).H H", "[20] PSOL(1).RHO RHO"}));
}

// Each holdup block: its equation count for n shared components and its
// ties, which vanish where the sub-model's values are the vessel's.
TEST(ReactorBase2, EveryHoldupBlockVanishesWhereTheSubModelAgrees) {
  struct Case {
    const char* phases;
    const char* trueComps;
    int fixed, perComponent;  // equations: fixed + perComponent * n
    const char* array;
  };
  for (const Case& c : std::vector<Case>{
           {"Solid-Only", nullptr, 4, 1, "PSOL"},
           {"Vapor-Only", nullptr, 4, 1, "PVAP"},
           {"Liquid-Only", nullptr, 4, 1, "PLIQ"},
           {"Liquid-Only", "Yes", 4, 2, "PELIQ"},
           {"Liquid-FreeWater", nullptr, 11, 3, "PLIQW"},
           {"Vapor-Liquid", nullptr, 10, 3, "PFLASH2"},
           {"Vapor-Liquid", "Yes", 10, 4, "PEFLASH2"},
           {"Vapor-Liquid-Liquid", nullptr, 14, 4, "PFLASH3"},
           {"Vapor-Liquid-FreeWater", nullptr, 14, 4, "PFLASH2W"},
       }) {
    SCOPED_TRACE(c.phases + std::string(c.trueComps ? " true" : ""));
    // Upper-case options pass their case-blind tests.
    Vessel vessel(Options{{"VALIDPHASES", c.phases}, {"RTYPE", "CSTR"}}, {"S1"}, {"A", "B"});
    if (c.trueComps) {
      vessel.ListOption("CHEMISTRY", "GLOBAL");
      vessel.ListOption("TRUE-COMP", "Yes");
    }
    ASSERT_TRUE(vessel.RunWithElementLists("A\"B\"")) << vessel.s.Errors();
    auto& r = vessel.r();
    // Give every tie's sub-model member the value of its vessel variable.
    int ties = 0;
    double value = 1.0;
    for (const auto& e : r.equations) {
      if (vessel.Group(e) < 2 || vessel.Group(e) > 175) continue;
      ++ties;
      V ops = qztest::NonZeros(r, e);
      ASSERT_EQ(ops.size(), 2u);
      EXPECT_EQ(ops[0].rfind(std::string(c.array) + "(1).", 0), 0u) << ops[0];
      value += 0.125;
      vessel.s.State("R", ops[1], value);
      vessel.s.State("R", ops[0], value);
    }
    EXPECT_EQ(ties, c.fixed + 2 * c.perComponent);
    for (const auto& [index, residual] : qzhost::ActiveResiduals(r, {})) {
      int g = vessel.Group(r.equations[static_cast<std::size_t>(index)]);
      if (g >= 2 && g <= 175) {
        EXPECT_EQ(residual, 0.0) << r.equations[static_cast<std::size_t>(index)].name;
      }
    }
    // The member minus the vessel's variable: the first tie off by 0.5.
    int first = -1;
    for (std::size_t i = 0; first < 0 && i < r.equations.size(); ++i)
      if (vessel.Group(r.equations[i]) >= 2) first = static_cast<int>(i);
    ASSERT_GE(first, 0);
    V ops = qztest::NonZeros(r, r.equations[static_cast<std::size_t>(first)]);
    vessel.s.State("R", ops[0], vessel.s.Value("R", ops[1]) + 0.5);
    EXPECT_EQ(qzhost::ActiveResiduals(r, {})[first], 0.5);
  }
}

TEST(ReactorBase2, TheFeedsThatCarrySolidsAreCollected) {
  Vessel vessel({}, {"S1", "S2", "S3"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  EXPECT_EQ(vessel.Assigned(129, 132), (V{"131 NCCONS={}", "132 CICONS={}"}));
  vessel.s.Set("R", "NC_IN_FEED(S1)", "Yes");
  vessel.s.Set("R", "CI_IN_FEED(S3)", "yes");
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  EXPECT_EQ(vessel.Assigned(129, 132),
            (V{"129 NCARRAY(S1)=\"S1\"", "130 CIARRAY(S3)=\"S3\"", "131 NCCONS={\"S1\"}",
               "132 CICONS={\"S3\"}"}));
  // The union's storage is shared: a second vessel's call refills it.
  Vessel other({}, {"T1"});
  ASSERT_TRUE(other.Run()) << other.s.Errors();
  EXPECT_EQ(SizeOfSet(vessel.m->UnionFn0000000026198770()), 2);  // {"S1", ""}
  EXPECT_EQ(SizeOfSet(other.m->UnionFn0000000026198770()), 1);   // {""}
}

TEST(ReactorBase2, TheHeatOptionSpecifiesTheDutyOrTheMediumOutlet) {
  struct Case {
    const char* option;
    bool heatIn, heatOut;
    V assigned;
  };
  for (const Case& c : std::vector<Case>{
           {"Constant duty", false, false, {"159 QR.SPEC=Fixed"}},
           {"Constant duty", true, false, {"158 QR.SPEC=Free"}},
           {"Constant duty", true, true, {"159 QR.SPEC=Fixed"}},
           {"LMTD", true, false, {}},
           {"Evaporating", false, false, {}},
           {"dynamic", false, false, {"160 TMED_OUT.SPEC=Initial"}},
       }) {
    SCOPED_TRACE(c.option);
    Vessel vessel(Options{{"HEATOPT", c.option}});
    if (c.heatIn) {
      ASSERT_TRUE(vessel.s.Flowsheet().Connect("R", "IN_HS", {{"H1", {}}}, vessel.error))
          << vessel.error;
    }
    if (c.heatOut) {
      ASSERT_TRUE(vessel.s.Flowsheet().Connect("R", "OUT_HS", {}, vessel.error)) << vessel.error;
    }
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(vessel.Assigned(158, 160), c.assigned);
  }
}

// With solids present the stream class names the substreams; a stirred
// tank's solid holdups then start from their values.
TEST(ReactorBase2, SolidsFollowTheStreamClass) {
  struct Case {
    const char* streamClass;
    const char* reactor;
    V substreams;  // ordinals 170 to 177
    bool ciHoldups;
  };
  for (const Case& c : std::vector<Case>{
           {"CONVEN", "CSTR", {}, false},
           {"MIXNC", "CSTR", {"170 NCSOLIDS=\"NC1\"", "171 NCSOLID={1}"}, false},
           {"MIXNCPSD", "PFR", {"170 NCSOLIDS=\"NC1\"", "171 NCSOLID={1}", "177 PSDNC=1"}, false},
           {"MIXCIPSD", "CSTR", {"172 CISOLIDS=\"CI1\"", "173 CISOLID={1}", "176 PSDCI=1"}, true},
           {"MCINCPSD", "Instantaneous",
            {"170 NCSOLIDS=\"NC1\"", "171 NCSOLID={1}", "172 CISOLIDS=\"CI1\"",
             "173 CISOLID={1}", "174 PSDCI=1", "175 PSDNC=1"},
            false},
       }) {
    SCOPED_TRACE(c.streamClass);
    Vessel vessel(Options{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", c.streamClass},
                          {"RTYPE", c.reactor}, {"ZELRA1COMPS", "CI1"}});
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(vessel.Assigned(170, 177), c.substreams);
    EXPECT_EQ(vessel.Assigned(188, 189).size(), 2u);  // the product takes the switches
    V ci = vessel.Assigned(202, 213);
    EXPECT_EQ(!ci.empty(), c.ciHoldups);
    if (c.ciHoldups) {
      EXPECT_EQ(ci.front(), "202 M_CI(CI1).SPEC=Initial");
      EXPECT_EQ(ci.size(), 1u + 10u + 10u);  // M_CI, WM_CI(1..10), MZELRA1(CI1, ELEM*)
    }
  }
  // Without solids nothing from 170 on.
  Vessel vessel(Options{{"GLOBALSTREAMCLASS", "MCINCPSD"}});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  EXPECT_TRUE(vessel.Assigned(170, 213).empty());
}

// The equations the walk counts in one of the vessel's groups: distinct
// indices (the branches of a conditional share one).
std::set<int> Indices(Vessel& vessel, int group) {
  std::set<int> out;
  for (const auto& e : vessel.r().equations)
    if (vessel.Group(e) == group) out.insert(e.index);
  return out;
}

TEST(ReactorBase2, TheReactorTypeDecidesTheBalances) {
  struct Case {
    const char* reactor;
    const char* phases;
    std::vector<std::string> feeds;
    std::size_t equations;  // in group +179, for 3 components
  };
  for (const Case& c : std::vector<Case>{
           {"Instantaneous", "Solid-Only", {"S1"}, 0},
           {"cstr", "Solid-Only", {"S1"}, 2 * 3 + 2},
           {"CSTR", "Vapor-Liquid-Liquid", {"S1"}, 2 * 3 + 11},
           {"CSTR", "Vapor-Liquid", {"S1"}, 3 + 3 + 1 + 5},
           {"PFR", "Solid-Only", {"S1", "S2"}, 8 + 3},
           {"pfr", "Vapor-Liquid", {"S1", "S2"}, 8 + 3 + 1},
           {"PFR", "Solid-Only", {"S1"}, 8 + 3 + 1},  // one feed: its molar volume
       }) {
    SCOPED_TRACE(std::string(c.reactor) + " " + c.phases);
    Vessel vessel(Options{{"RTYPE", c.reactor}, {"VALIDPHASES", c.phases}}, c.feeds);
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(Indices(vessel, 179).size(), c.equations);
  }
}

TEST(ReactorBase2, ThePlugFlowsConditionsRegisterNoNonZeroOfTheirOwn) {
  Vessel vessel(Options{{"RTYPE", "PFR"}, {"VALIDPHASES", "Solid-Only"}}, {"S1", "S2"}, {"A"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  auto& r = vessel.r();
  V lines;
  for (const auto& e : r.equations)
    if (vessel.Group(e) == 179 && !e.procedure) {
      std::string nz;
      for (const auto& n : qztest::NonZeros(r, e)) nz += " " + n;
      lines.push_back(e.name + ":" + nz);
    }
  EXPECT_EQ(lines, (V{"QZ_Eqn250: V PI DIAM DIAM L", "QZ_Eqn252: $VCUM VCUM",
                      "QZ_Eqn253: $VCUM TIMESCALER FVOL", "QZ_Eqn254: VCUM_OLD VCUM TAU TIMESCALER",
                      "QZ_Eqn255: FVOL0 FVOL", "QZ_Eqn256: V VCUM_OLD VCUM",
                      "QZ_Eqn257: V VCUM VCUM_OLD FVOL0 TAU TIMESCALER", "QZ_Eqn258: TAU V EPS",
                      "QZ_Eqn259: ZDELAY(A) ZIN(A) TAU TIMESCALER",
                      "QZ_Eqn260: HDELAY HIN TAU TIMESCALER", "QZ_Eqn261: FIN FVOL RHOIN"}));
  V conditions;
  for (const auto& item : r.layout)  // the vessel's, after the mixer's two
    if (item.kind == qzhost::LayoutItem::Condition && item.label.size() > 6)
      conditions.push_back(item.label + " " + std::to_string(item.depth) + " " +
                           qztest::Text(r, item.condition));
  EXPECT_EQ(conditions, (V{"QZ_If39 1 [10] [39] [19] -1.0 SOLMODE 1e-05",
                           "QZ_If40 1 [9] [21] [55] [21] 0.0002777777777777778 TIMESCALER TAU",
                           "QZ_If41 2 [9] FVOL0 EPS"}));
}

TEST(ReactorBase2, TwoLiquidsMixByTheFirstLiquidsShare) {
  struct Case {
    const char* phases;
    const char* reactor;
    V names;  // group +177
  };
  for (const Case& c : std::vector<Case>{
           {"Liquid-FreeWater", "CSTR",
            {"QZ_Eqn188", "QZ_Eqn189", "QZ_Eqn190", "QZ_Eqn190", "QZ_Eqn191", "QZ_Eqn192"}},
           {"vapor-liquid-liquid", "CSTR",
            {"QZ_Eqn193[1]", "QZ_Eqn194", "QZ_Eqn195", "QZ_Eqn195", "QZ_Eqn196", "QZ_Eqn197"}},
           {"Vapor-Liquid-FreeWater", "PFR",
            {"QZ_Eqn193[1]", "QZ_Eqn194", "QZ_Eqn195", "QZ_Eqn195", "QZ_Eqn196", "QZ_Eqn197",
             "QZ_Eqn198"}},
           {"Vapor-Liquid", "CSTR", {}},
       }) {
    SCOPED_TRACE(c.phases);
    Vessel vessel(Options{{"RTYPE", c.reactor}, {"VALIDPHASES", c.phases}}, {"S1"}, {"A", "B"});
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    V names;
    for (const auto& e : vessel.r().equations)
      if (vessel.Group(e) == 177) names.push_back(e.name);
    EXPECT_EQ(names, c.names);
  }
  Vessel vessel(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}}, {"S1"}, {"A"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  auto l1 = qztest::Equations(vessel.r(), "QZ_Eqn189");
  ASSERT_EQ(l1.size(), 1u);
  EXPECT_EQ(qztest::Text(vessel.r(), l1[0]->stream),
            "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1 BETA RHOL2");
  EXPECT_EQ(qztest::NonZeros(vessel.r(), *l1[0]), (V{"RHOL", "BETA", "RHOL1", "BETA", "RHOL2"}));
}

// A stirred tank at steady state: the holdup does not change, and what
// leaves at the outlet composition is what enters at the feed's.
TEST(ReactorBase2, AStirredTanksBalancesVanishAtASteadyState) {
  Vessel vessel(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}}, {"S1"}, {"A", "B"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  const double z[] = {0.25, 0.75};
  const double m = 40.0, f = 10.0, overflow = 2.0;
  vessel.s.State("R", "M", m);
  vessel.s.State("R", "F_OUT", f - overflow);
  vessel.s.State("R", "FL_OVERFLOW", overflow);
  vessel.s.State("R", "FOUT", f);
  for (int k = 0; k < 2; ++k) {
    std::string i = k == 0 ? "A" : "B";
    vessel.s.State("R", "Z_OUT(" + i + ")", z[k]);
    vessel.s.State("R", "ZOUT(" + i + ")", z[k]);
    vessel.s.State("R", "MC(" + i + ")", m * z[k]);
    vessel.s.State("R", "$MC(" + i + ")", 0.0);
  }
  auto& r = vessel.r();
  auto residual = [&](const char* name) {
    std::vector<double> out;
    auto all = qzhost::ActiveResiduals(r, {});
    for (const auto* e : qztest::Equations(r, name)) out.push_back(all.at(e->index));
    return out;
  };
  for (const char* name : {"QZ_Eqn211", "QZ_Eqn212", "QZ_Eqn213"}) {
    auto values = residual(name);
    ASSERT_FALSE(values.empty()) << name;
    for (double x : values) EXPECT_NEAR(x, 0.0, 1e-12) << name;
  }
  // An accumulating holdup: the balance reads the derivative scaled to hours.
  vessel.s.State("R", "$MC(A)", 1.0);
  EXPECT_NEAR(residual("QZ_Eqn211")[0], 1.0 * 3600 / 3600.0, 1e-12);
}

// Every reactor type, phase option and heat option, with solids present or
// not: the walks agree and every stream passes the host's checks; the
// pressure drop takes its one form, and the product's temperature,
// pressure, availability and slip one instance each.
TEST(ReactorBase2, EveryConfigurationPassesTheStreamChecks) {
  for (const char* reactor : {"CSTR", "PFR", "Instantaneous"})
    for (const char* phases : {"Solid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
      for (const char* heat : {"Constant duty", "Constant temperature", "LMTD", "Condensing",
                               "Evaporating", "Dynamic"})
        for (const char* solids : {"No", "Yes"}) {
          SCOPED_TRACE(std::string(reactor) + " " + phases + " " + heat + " " + solids);
          Vessel vessel(Options{{"RTYPE", reactor},
                                {"VALIDPHASES", phases},
                                {"HEATOPT", heat},
                                {"SOLIDSPRESENT", solids},
                                {"GLOBALSTREAMCLASS", "MCINCPSD"}},
                        {"S1", "S2"}, {"A", "B"});
          ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
          // A plug flow fixes the specified drop: the ramp; else the tie.
          V drop = vessel.VesselEquations(186, 186);
          EXPECT_EQ(drop, std::string(reactor) == "PFR" ? V{"QZ_Eqn315[1] +186"}
                                                        : V{"QZ_Eqn316 +186"});
          EXPECT_EQ(vessel.VesselEquations(189, 192),
                    (V{"QZ_Eqn353 +189", "QZ_Eqn354 +190", "QZ_Eqn355 +191", "QZ_Eqn356 +192"}));
        }
}

// The vapour outlet of a pressure-driven stirred tank follows the phases'
// availabilities.
TEST(ReactorBase2, APressureDrivenVapourOutletFollowsTheAvailabilities) {
  Vessel vessel(Options{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"},
                        {"GLOBALPDRIVEN", "true"}});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  auto eqn = qztest::Equations(vessel.r(), "QZ_Eqn281");
  ASSERT_EQ(eqn.size(), 1u);
  EXPECT_TRUE(qztest::Equations(vessel.r(), "QZ_Eqn282").empty());
  struct Case {
    double vapor, liquid, fv;
  };
  const double f = 12.0, vf = 0.3;
  vessel.s.State("R", "F_OUT", f);
  vessel.s.State("R", "VF_OUT", vf);
  for (const Case& c : {Case{1.0, 1.0, vf * f}, Case{1.0, 0.0, f}, Case{0.0, 1.0, 0.0},
                        Case{0.0, 0.0, 0.0}}) {
    vessel.s.State("R", "AV(Vapor)", c.vapor);
    vessel.s.State("R", "AV(Liquid)", c.liquid);
    vessel.s.State("R", "FV_OUT", c.fv);
    EXPECT_NEAR(qzhost::ActiveResiduals(vessel.r(), {}).at(eqn[0]->index), 0.0, 1e-12)
        << c.vapor << " " << c.liquid;
  }
}

// The solids block: without solids a stirred tank holds none and the walk
// ends; with solids but neither substream, both hold nothing.
TEST(ReactorBase2, TheSolidsBlockZeroesWhatTheVesselDoesNotHold) {
  struct Case {
    const char* reactor;
    const char* solids;
    V names;
  };
  for (const Case& c : std::vector<Case>{
           {"CSTR", "No", {"QZ_Eqn357 +193", "QZ_Eqn358 +193", "QZ_Eqn359 +193"}},
           {"Instantaneous", "No", {}},
           {"CSTR", "yes",
            {"QZ_Eqn360 +193", "QZ_Eqn361 +193", "QZ_Eqn362 +193", "QZ_Eqn414 +193",
             "QZ_Eqn415 +193"}},
           {"PFR", "Yes",
            {"QZ_Eqn361 +193", "QZ_Eqn362 +193", "QZ_Eqn414 +193", "QZ_Eqn415 +193"}},
       }) {
    SCOPED_TRACE(std::string(c.reactor) + " " + c.solids);
    Vessel vessel(Options{{"RTYPE", c.reactor}, {"SOLIDSPRESENT", c.solids}});
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    EXPECT_EQ(vessel.VesselEquations(193, 193), c.names);
    auto& r = vessel.r();
    ASSERT_FALSE(r.equations.empty());
    EXPECT_EQ(vessel.Group(r.equations.back()), c.names.empty() ? 192 : 193);
  }
  Vessel vessel(Options{{"RTYPE", "CSTR"}});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  auto eqn = qztest::Equations(vessel.r(), "QZ_Eqn358");
  ASSERT_EQ(eqn.size(), 1u);
  EXPECT_EQ(qztest::Text(vessel.r(), eqn[0]->stream), "[1] SUM_NC");
}

// The CI solids of one feed: its size distribution and composition are
// copied; of several (or none), mass-weighted.
TEST(ReactorBase2, TheCISolidsOfOneFeedAreCopied) {
  Vessel vessel(Options{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXCIPSD"},
                        {"NINTERVALSCI", "5"}, {"RTYPE", "CSTR"}},
                {"S1"});
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  auto count = [&](const char* name) { return qztest::Equations(vessel.r(), name).size(); };
  EXPECT_EQ(count("QZ_Eqn427"), 0u);
  EXPECT_EQ(count("QZ_Eqn438"), 5u);
  vessel.s.Set("R", "CI_IN_FEED(S1)", "Yes");
  ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
  EXPECT_EQ(count("QZ_Eqn427"), 5u);
  EXPECT_EQ(count("QZ_Eqn438"), 0u);
  EXPECT_EQ(count("QZ_Eqn425"), 1u);
  EXPECT_EQ(count("QZ_Eqn426"), 0u);
  auto copy = qztest::Equations(vessel.r(), "QZ_Eqn427");
  EXPECT_EQ(qztest::Text(vessel.r(), copy[4]->stream),
            "[20] PSD_CIOUT(5) IN_F.CONNECTION(S1).PSD_CI(1,5)");
  auto enthalpy = qztest::Equations(vessel.r(), "QZ_Eqn416[1]");
  ASSERT_EQ(enthalpy.size(), 1u);
  EXPECT_EQ(enthalpy[0]->procFlag, 1);
  EXPECT_EQ(qztest::Equations(vessel.r(), "QZ_Eqn420[1]").size(), 1u);
}

// The end of the CI block by reactor type: the product ties, the stirred
// tank's CI holdup, the plug flow's delays.
TEST(ReactorBase2, TheCISolidsEndByReactorType) {
  struct Case {
    const char* reactor;
    std::map<std::string, std::size_t> counts;
  };
  for (const Case& c : std::vector<Case>{
           {"Instantaneous",
            {{"QZ_Eqn449", 2}, {"QZ_Eqn450", 10}, {"QZ_Eqn460", 1}, {"QZ_Eqn461", 1},
             {"QZ_Eqn462", 0}, {"QZ_Eqn491", 0}}},
           {"PFR", {{"QZ_Eqn449", 2}, {"QZ_Eqn461", 1}, {"QZ_Eqn491", 1}, {"QZ_Eqn492", 1}}},
           {"CSTR",
            {{"QZ_Eqn449", 0}, {"QZ_Eqn462", 1}, {"QZ_Eqn465", 1}, {"QZ_Eqn466", 2},
             {"QZ_Eqn467", 10}, {"QZ_Eqn468", 0}, {"QZ_Eqn477", 1}, {"QZ_Eqn478", 1},
             {"QZ_Eqn479", 1}, {"QZ_Eqn480", 2}, {"QZ_Eqn481", 10}, {"QZ_Eqn491", 0}}},
       }) {
    SCOPED_TRACE(c.reactor);
    Vessel vessel(Options{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXCIPSD"},
                          {"NINTERVALSCI", "2"}, {"RTYPE", c.reactor},
                          {"VALIDPHASES", "Liquid-Only"}, {"ZELRA1COMPS", "CI1"}},
                  {"S1"});
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    for (const auto& [name, n] : c.counts)
      EXPECT_EQ(qztest::Equations(vessel.r(), name).size(), n) << name;
    EXPECT_EQ(vessel.r().equations.back().name,
              std::string(c.reactor) == "PFR" ? "QZ_Eqn492"
              : std::string(c.reactor) == "CSTR" ? "QZ_Eqn481" : "QZ_Eqn461");
  }
}

// The NC solids: one NC feed is copied, none or several mixed; a stirred
// tank holds its NC solids, a plug flow delays them. The product's property
// procedures take the analyses as two-dimensional arrays, component fastest.
TEST(ReactorBase2, TheNCSolidsMixHoldAndPassOn) {
  struct Case {
    const char* reactor;
    bool oneFeed;
    const char* components;
    std::map<std::string, std::size_t> counts;
  };
  for (const Case& c : std::vector<Case>{
           {"CSTR", false, "NC1",
            {{"QZ_Eqn369", 0}, {"QZ_Eqn370", 1}, {"QZ_Eqn376", 2}, {"QZ_Eqn379", 2},
             {"QZ_Eqn381", 6}, {"QZ_Eqn382", 3}, {"QZ_Eqn384", 0}, {"QZ_Eqn391", 1},
             {"QZ_Eqn398", 2}, {"QZ_Eqn400", 6}, {"QZ_Eqn404", 1}, {"QZ_Eqn411", 2},
             {"QZ_Eqn412", 0}}},
           {"PFR", true, "NC1",
            {{"QZ_Eqn369", 1}, {"QZ_Eqn371", 2}, {"QZ_Eqn372", 4}, {"QZ_Eqn376", 0},
             {"QZ_Eqn385", 4}, {"QZ_Eqn390", 1}, {"QZ_Eqn391", 0}, {"QZ_Eqn412", 1},
             {"QZ_Eqn413", 1}}},
       }) {
    SCOPED_TRACE(c.reactor);
    Vessel vessel(Options{{"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXNCPSD"},
                          {"NINTERVALSNC", "2"}, {"RTYPE", c.reactor},
                          {"VALIDPHASES", "Liquid-Only"}, {"PROXANALCOMPS", c.components},
                          {"ULTANALCOMPS", c.components}, {"SULFANALCOMPS", c.components}},
                  {"S1"});
    ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    if (c.oneFeed) {
      vessel.s.Set("R", "NC_IN_FEED(S1)", "Yes");
      ASSERT_TRUE(vessel.Run()) << vessel.s.Errors();
    }
    for (const auto& [name, n] : c.counts)
      EXPECT_EQ(qztest::Equations(vessel.r(), name).size(), n) << name;
    auto density = qztest::Equations(vessel.r(), "QZ_Eqn364[1]");
    ASSERT_EQ(density.size(), 1u);
    EXPECT_EQ(density[0]->procFlag, 1);
    const std::string stream = qztest::Text(vessel.r(), density[0]->stream);
    EXPECT_NE(stream.find("OUT_P.ZM_NC(1,NC1) OUT_P.PROXANAL(1,NC1,ASH) OUT_P.PROXANAL(1,NC1,FC) "
                          "OUT_P.PROXANAL(1,NC1,MOISTURE) OUT_P.PROXANAL(1,NC1,VM) "
                          "OUT_P.ULTANAL(1,NC1,ASH)"),
              std::string::npos)
        << stream;
  }
}

// Alone the vessel runs: its chemistry reference designates nothing and
// gets a structure of its own.
TEST(ReactorBase2, ShowRunsTheVesselAlone) {
  auto shown = qztest::RunQzhost("show REACTORBASE2 --components A,B");
  EXPECT_EQ(shown.code, 0) << shown.err;
  EXPECT_NE(shown.out.find("\"QZ_Eqn10\" group +5"), std::string::npos);
}

}  // namespace
