// The relief valve block, driven alone through its exported factory: its
// members, its assignment pass and the ties of its property sub-models.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "relief/psv_base.h"
#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;
using Options = qztest::Valve::Options;

struct Valve : qztest::Valve {
  using qztest::Valve::Valve;
  bool Assigned(const std::string& line) {
    V lines = qztest::AssignmentLines(r());
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The equations registered in groups first..last.
  int CountIn(int first, int last) {
    int n = 0;
    for (const auto& e : r().equations) {
      const int k = e.group - r().firstGroup;
      n += k >= first && k <= last ? 1 : 0;
    }
    return n;
  }
  std::string SetValue(const char* set) {
    std::string last = "-";
    for (const auto& a : r().assignments)
      if (qzhost::PathOf(a.target, r().model) == set) last = a.value.Text();
    return last;
  }
};

TEST(ReliefValve, RegistersItsMembersWithTheirNamesAndDescriptions) {
  Valve valve;
  ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
  const QZ_ModelType& m = *valve.r().model;
  auto lines = qztest::PropertyLines(m);
  ASSERT_EQ(lines.size(), 242u);
  for (const char* line :
       {"ATTSET|QZ_Global|-", "DISTRIBUTION|QZ_Global|Switch for Polymer MWD",
        "FLOW_CALC|QZ_FLOWMETHODS_PSV_BASE|Flow calculation method",
        "STAGCALC|QZ_STAGCALCTYPE_PSV_BASE|Two-phase stagnation pressure calculation method",
        "INLETSTAGPRESSURE|QZ_YESNO|Inlet pressure is stagnation pressure?",
        "Z_OUT|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|Outler mixture mole fraction",
        "SL1_IN|QZ_ENTR_MOL|Inlet liquid1 entropy", "VISCB|QZ_NOTYPE|Viscosity fitting constant",
        "GENVCS|QZ_ARRAY_S<QZ_NOTYPE,QZ_NOTYPE>|Electrolyte chemistry component generation rate",
        "IN_F|QZ_MATERIALPORTTBREV|Feed (Required)",
        "OUT_P|QZ_MATERIALPORTTBREV|Product (Required)",
        "FHEMS_STAG|QZ_ARRAY_I<QZ_PSV_HEMS,QZ_PSV_HEMS>|-", "RSET|QZ_INTEGERSET|-",
        "FLOWPHASE|QZ_STRINGPARAMETER|-"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  EXPECT_EQ(lines.front().substr(0, lines.front().find('|')), "ATTSET");
  EXPECT_EQ(lines[1].substr(0, lines[1].find('|')), "C_TO_K");
  // Only the ports carry a direction; each internal set stands right before
  // its array, 29 of them.
  int sets = 0;
  for (int i = 0; i < m.PropertyCount(); ++i) {
    const std::string name = m.Property(i)->Name();
    const int dir = m.Property(i)->Direction();
    EXPECT_EQ(dir, name == "IN_F" ? 4 : name == "OUT_P" ? 8 : 0) << name;
    if (name.rfind("QZ_", 0) == 0 && name.size() > 8 && name.substr(name.size() - 5) == "_SET1") {
      ++sets;
      ASSERT_LT(i + 1, m.PropertyCount());
      EXPECT_EQ(std::string("QZ_") + m.Property(i + 1)->Name() + "_SET1", name);
    }
  }
  EXPECT_EQ(sets, 29);
  EXPECT_STREQ(m.QZ_DefaultDESCRIPTION(), "Model PSV_BASE\tV11");
  EXPECT_TRUE(valve.r().model->ContainerDerivesFrom("model psv_base\tv11"));
  EXPECT_FALSE(valve.r().model->ContainerDerivesFrom("Model PSV_BASE V11"));
  // The option types' defaults and valid values.
  for (const auto& [name, value] :
       std::vector<std::pair<const char*, const char*>>{{"FLOW_CALC", "Incompressible Fluid"},
                                                        {"FLASH_CALC", "Constant Enthalpy"},
                                                        {"FLOW_CONNECTED", "Connected"}})
    EXPECT_STREQ(valve.s.Flowsheet().Find("M", name)->String(), value) << name;
  std::string error;
  EXPECT_FALSE(valve.s.Flowsheet().Set("M", "FLOW_CALC", "Ideal HEM", error));
  EXPECT_TRUE(valve.s.Flowsheet().Set("M", "STAGCALC", "Ideal HEM (Simpson)", error)) << error;
}

TEST(ReliefValve, TheAssignmentPass) {
  Valve valve;
  ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
  // The globals, then the sets, then the block's own statements once.
  EXPECT_TRUE(valve.Assigned("15 PI=3.141593"));
  std::vector<int> ordinals;
  for (const auto& a : valve.r().assignments) ordinals.push_back(a.ordinal);
  EXPECT_TRUE(std::is_sorted(ordinals.begin(), ordinals.end()));
  for (int k = 1; k <= 55; ++k) EXPECT_EQ(std::count(ordinals.begin(), ordinals.end(), k), 1) << k;
  // Only the simple method of the eight.
  for (const char* set : {"QZ_FVAP_SET1", "QZ_FSW_SET1", "QZ_FHFF_SET1", "QZ_FHEMD_SET1",
                          "QZ_FHEMS_SET1", "QZ_FDIENER_SET1", "QZ_FSC_SET1", "QZ_FHEMS_STAG_SET1"})
    EXPECT_EQ(valve.SetValue(set), "{}") << set;
  EXPECT_EQ(valve.SetValue("QZ_FSIMPLE_SET1"), "{1}");
  for (const char* array : {"Z", "Z_OUT", "X", "X1", "X2", "Y", "Z_PURGE", "Z_TRACE"})
    for (const char* c : {"A", "B", "C"}) {
      const std::string target = std::string(array) + "(" + c + ")";
      bool found = false;
      for (const auto& a : valve.r().assignments)
        if (qzhost::PathOf(a.target, valve.r().model) == target)
          found = std::string(a.value.Text()) == "0.3333333333333333";
      EXPECT_TRUE(found) << target;
    }
  for (const char* line :
       {"76 AREA_RATIO=0.8", "113 K.LOWER=1.00001", "71 D0=0.125", "70 D0.SPEC=Fixed",
        "161 CD.SPEC=Free", "180 IN_F.F.SPEC=Free", R"(124 TRUECOMPS="No")", "153 IN_F.F.LOWER=0"})
    EXPECT_TRUE(valve.Assigned(line)) << line;
  for (const auto& a : valve.r().assignments)
    EXPECT_NE(qzhost::PathOf(a.target, valve.r().model), "AREA_RATIO.SPEC");
}

TEST(ReliefValve, TheOptionsChooseTheSubModels) {
  struct Case {
    Options options;
    std::vector<std::string> components;
    V on;  // the sets of one element
    V assigned;
  };
  for (const Case& c : std::vector<Case>{
           {{}, {"A", "B"}, {"QZ_PFLASH2_SET1", "QZ_PFLASH2O_SET1", "QZ_FSIMPLE_SET1"}, {}},
           {{{"FLOW_CALC", "Ideal HEM (Simpson)"},
             {"INLETSTAGPRESSURE", "No"},
             {"STAGCALC", "Ideal HEM (Simpson)"},
             {"VALIDPHASES", "Vapor-Liquid"}},
            {"A", "B"},
            {"QZ_PFLASH2IN_SET1", "QZ_PFLASH2_SET1", "QZ_PFLASH2O_SET1", "QZ_FHEMS_SET1",
             "QZ_FHEMS_STAG_SET1"},
            {R"(164 FHEMS_STAG(1).VALIDPHASES="Vapor-Liquid")",
             R"(174 FHEMS(1).VALIDPHASES="Vapor-Liquid")"}},
           {{{"VALIDPHASES", "Vapor-Only"}},
            {"A", "N2"},
            {"QZ_PVAP_SET1", "QZ_PVAPO_SET1", "QZ_PPURGE_SET1", "QZ_FSIMPLE_SET1"},
            {}},
           {{{"VALIDPHASES", "Liquid-Only"}, {"FLOW_CALC", "diener"}},
            {"A", "N2"},
            {"QZ_PLIQ_SET1", "QZ_PLIQO_SET1", "QZ_FDIENER_SET1"},
            {R"(177 FDIENER(1).VALIDPHASES="Liquid-Only")", R"(178 FDIENER(1).CONSTANTSIGMA="No")",
             "160 CD.SPEC=Fixed"}},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"},
             {"TRUECOMPS", "Yes"},
             {"FLOW_CONNECTED", "Disconnected"}},
            {"A"},
            {"QZ_PFLASH3_SET1", "QZ_PFLASH3O_SET1", "QZ_FSIMPLE_SET1"},
            {"181 IN_F.F.SPEC=Fixed"}},
       }) {
    Valve valve(c.options, c.components);
    ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
    V on;
    for (const auto& a : valve.r().assignments)
      if (a.ordinal >= 27 && a.ordinal <= 54 && std::string(a.value.Text()) == "{1}")
        on.push_back(qzhost::PathOf(a.target, valve.r().model));
    EXPECT_EQ(on, c.on) << c.components.size();
    for (const auto& line : c.assigned) EXPECT_TRUE(valve.Assigned(line)) << line;
  }
}

TEST(ReliefValve, TrueComponentsFromTheChemistry) {
  Valve valve({{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}}, {"A", "B"});
  valve.ListOption("CHEMISTRY", "GLOBAL");
  valve.ListOption("TRUE-COMP", "Yes");
  ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
  for (const char* line : {R"(120 CHEMID="Chemistry.GLOBAL")", R"(123 TRUECOMPS="Yes")",
                           R"(125 PELIQIN(1).VALIDPHASES="Liquid-Only")",
                           R"(126 PELIQIN(1).CHEMISTRYNAME="Chemistry.GLOBAL")",
                           R"(137 PELIQ(1).TRUECOMPS="Yes")", R"(139 PELIQ(1).CHEMFLASH="Yes")",
                           R"(129 PELIQIN(1).CHEMFLASH="Yes")", R"(147 PELIQO(1).TRUECOMPS="Yes")"})
    EXPECT_TRUE(valve.Assigned(line)) << line;
  EXPECT_EQ(valve.SetValue("QZ_PELIQ_SET1"), "{1}");
  EXPECT_EQ(valve.SetValue("QZ_PLIQ_SET1"), "{}");
  // Without a chemistry the flashes stay on apparent components.
  Valve none({{"VALIDPHASES", "Liquid-Only"}}, {"A"});
  none.ListOption("CHEMISTRY", "<none>");
  none.ListOption("TRUE-COMP", "Yes");
  ASSERT_TRUE(none.s.Run()) << none.s.Errors();
  EXPECT_TRUE(none.Assigned(R"(124 TRUECOMPS="No")"));
}

TEST(ReliefValve, TheDistributionPoints) {
  Valve valve({{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"FLOW_CALC", "Diener"}},
              {"A", "B"});
  valve.ListOption("SEGMENTS", "S1,S2");
  valve.ListOption("POLY-ATT", "ZMOM,SFLOW,LCB");
  ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
  for (const char* line :
       {"204 RARRAY(1)=1", "204 RARRAY(7)=2", "204 RARRAY(20)=10", "204 RARRAY(40)=100",
        "204 RARRAY(100)=100000", R"(196 POLSCALESET={"SFLOW","ZMOM"})",
        "197 POLSCALES(ZMOM)=0.001", "198 POLSCALES(SFLOW)=0.001",
        R"(219 OUT_P.SEGMENTS={"S1","S2"})", R"(238 PFLASH2(1).POLYMER_PRESENT="yes")",
        R"(254 FDIENER(1).POLYMERPROP="yes")"})
    EXPECT_TRUE(valve.Assigned(line)) << line;
  const std::string points = valve.SetValue("RSET");
  EXPECT_EQ(std::count(points.begin(), points.end(), ',') + 1, 89) << points;
  // Off: no point.
  Valve off({{"POLYMER_IN_FEED", "Yes"}}, {"A"});
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  for (const auto& a : off.r().assignments) EXPECT_NE(a.ordinal, 204);
  EXPECT_EQ(off.SetValue("RSET"), "{}");
}

// The sums over the components and the distinct distribution points.
TEST(ReliefValve, TheHelperMembers) {
  Valve valve({{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}}, {"A", "B"});
  ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
  auto* m = dynamic_cast<QZ_PSV_BASE*>(valve.r().model);
  ASSERT_NE(m, nullptr);
  valve.s.State("M", "GEN(A)", 0.25);
  valve.s.State("M", "GEN(B)", 0.5);
  valve.s.State("M", "Z_PURGE(B)", 2.0);
  EXPECT_EQ(m->Sigma0000000024324E70(), 0.75);
  EXPECT_EQ(m->Sigma0000000024325330(), 0.5 + 2.0);
  EXPECT_EQ(m->Sigma000000002432C470(), 0.0);
  EXPECT_EQ(m->Sigma00000000243370F0(), 0.0);  // no sites
  // Equal points count once; the same storage serves every call.
  EXPECT_EQ(SizeOfSet(m->UnionFn00000000260CB6F0()), 89);
  QZ_SetValue& first = m->UnionFn00000000260CB6F0();
  EXPECT_EQ(&first, &m->UnionFn00000000260CB6F0());
  valve.s.Set("M", "NPTSMWD", "0");
  EXPECT_EQ(SizeOfSet(m->UnionFn00000000260CB6F0()), 0);
}

// The ties of groups 1 to 192 per option setting, and the solids mode.
TEST(ReliefValve, TheSubModelTiesFollowTheOptions) {
  const int n = 3;
  struct Case {
    Options options;
    int first, last, count;
  };
  for (const Case& c : std::vector<Case>{
           {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, 1, 5, 4 + n},
           {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, 47, 53, 6 + n},
           {{{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, 132, 137, 5 + n},
           {{{"VALIDPHASES", "Vapor-Only"}}, 1, 46, 0},
           {{{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}}, 68, 86, 3 * n + 16},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 106, 131, 4 * n + 22},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, 106, 131, 4 * n + 22},
           {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, 61, 67, 6 + n},
           {{{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "yes"}}, 87, 105, 3 * n + 16},
       }) {
    Valve valve(c.options);
    ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
    EXPECT_EQ(valve.CountIn(c.first, c.last), c.count) << c.first;
    EXPECT_EQ(qztest::Equations(valve.r(), "QZ_Eqn193[1]").size(), 1u);
  }
  // The electrolyte liquid takes the feed's composition.
  Valve liquid(Options{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}});
  ASSERT_TRUE(liquid.s.Run()) << liquid.s.Errors();
  EXPECT_EQ(liquid.Stream("QZ_Eqn63", 1), "[20] PELIQ(1).Z(B) IN_F.Z(B)");
  EXPECT_EQ(liquid.Stream("QZ_Eqn67"), "[20] PELIQ(1).SL S_IN");
  // The purge gas with nitrogen: n + 4 ties.
  Valve purge({{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "N2"});
  ASSERT_TRUE(purge.s.Run()) << purge.s.Errors();
  EXPECT_EQ(purge.CountIn(188, 192), n + 4);
  EXPECT_EQ(purge.Stream("QZ_Eqn190", 2), "[20] PPURGE(1).Y(N2) Z_PURGE(N2)");
  EXPECT_EQ(purge.Stream("QZ_Eqn193[1]"), "[proc PSOLMODE 1] SOLMODE");
  EXPECT_EQ(qztest::Equations(purge.r(), "QZ_Eqn193[1]").at(0)->procStatement, 605837952);
}

// Every valid-phase, true-component and inlet-pressure setting: the checks
// pass, the non-zeros follow the streams, and each tie vanishes at a state
// where its two ends agree.
TEST(ReliefValve, EveryTieVanishesWhereItsEndsAgree) {
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
    for (const char* truecomps : {"No", "Yes"})
      for (const char* stagnation : {"No", "Yes"}) {
        SCOPED_TRACE(std::string(phases) + " " + truecomps + " " + stagnation);
        Valve valve(
            {{"VALIDPHASES", phases}, {"TRUECOMPS", truecomps}, {"INLETSTAGPRESSURE", stagnation}},
            {"A", "B", "N2"});
        ASSERT_TRUE(valve.s.Run()) << valve.s.Errors();
        EXPECT_TRUE(valve.s.Errors().empty()) << valve.s.Errors();
        EXPECT_TRUE(valve.r().errors.empty());
        valve.ExpectNonZerosFollowTheStreams();
        int ties = 0;
        double value = 0.125;
        // The property sub-models' ties, statements 1 to 192.
        for (const auto& e : valve.r().equations) {
          if (e.procedure || e.group - valve.r().firstGroup > 192) continue;
          auto operands = qztest::NonZeros(valve.r(), e);
          ASSERT_EQ(operands.size(), 2u) << e.name;
          value += 0.5;
          valve.s.State("M", operands[0], value);
          valve.s.State("M", operands[1], value);
          EXPECT_EQ(qzhost::EvaluateEquation(e, {}), 0.0) << e.name;
          valve.s.State("M", operands[1], value + 1.0);
          EXPECT_EQ(qzhost::EvaluateEquation(e, {}), -1.0) << e.name;
          ++ties;
        }
        EXPECT_GT(ties, 0);
      }
}

}  // namespace
