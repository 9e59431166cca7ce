// The tee mixer driven through its factory: what it registers, assigns and
// pushes for each phase choice, with and without reverse flow, with polymer
// and catalyst, and its balances evaluated at a state built by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "junction/teemixer.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Tee {
  Sheet s;
  QZ_TEEMIXER* m = nullptr;
  std::string error;
  explicit Tee(std::map<std::string, std::string> values = {}, V components = {"A", "B", "C"}) {
    m = dynamic_cast<QZ_TEEMIXER*>(s.Add(Models(), "TEEMIXER", "T"));
    EXPECT_NE(m, nullptr);
    s.Components("T", components);
    for (const auto& [path, value] : values) s.Set("T", path, value);
  }
  void ListOption(const char* name, const char* value) {
    EXPECT_TRUE(s.Flowsheet().SetComponentOption("T", name, value, error)) << error;
  }
  // A component list of its own for a port or a sub-model element: set on
  // it directly, it stays (the host gives a child its holder's list only
  // while nothing else set one).
  static void OwnList(QZ_ModelType& child, const char* components) {
    child.ComponentList().SetCurrentValue(QZ_StrSetValue(components));
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("T"); }
  V Names() { return qztest::EquationNames(r()); }
  // The equations named `name` with their streams.
  V Streams(const std::string& name) {
    V out;
    for (const auto* e : qztest::Equations(r(), name)) out.push_back(qztest::Text(r(), e->stream));
    return out;
  }
  // The names of the equations in group firstGroup + k, in push order.
  V Group(int k) {
    V out;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup == k) out.push_back(e.name);
    return out;
  }
  int NonZerosOfGroups(int from, int to) {
    int n = 0;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup >= from && e.group - r().firstGroup <= to)
        n += static_cast<int>(qztest::NonZeros(r(), e).size());
    return n;
  }
  V Assigned(int from, int to) {
    V out;
    for (const auto& line : qztest::AssignmentLines(r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= from && ordinal <= to) out.push_back(line);
    }
    return out;
  }
};

// The polymer options of the component list: two segments and the given
// attributes.
void Polymer(Tee& t, const char* attributes) {
  t.ListOption("POLYMER", "PE");
  t.ListOption("SEGMENTS", "S1,S2");
  t.ListOption("POLY-ATT", attributes);
}

TEST(TeeMixer, RegistersItsPropertiesInOrder) {
  Tee t;
  QZ_ModelType& m = *t.m;
  ASSERT_EQ(m.PropertyCount(), 166);
  V names;
  for (int i = 0; i < m.PropertyCount(); ++i) names.push_back(m.Property(i)->Name());
  auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_EQ(at("ATTSET"), 0);
  EXPECT_EQ(at("ZMOM_SCALE"), 37);
  EXPECT_EQ(at("DEL_VU") + 1, at("DELTA_T"));
  EXPECT_EQ(at("QZ_PVAP_SET1") + 1, at("PVAP"));
  EXPECT_EQ(at("QZ_PFLASH3LEG_SET1") + 1, at("PFLASH3LEG"));
  EXPECT_EQ(at("RSET") + 1, at("QZ_RARRAY_SET1"));
  EXPECT_EQ(at("QZ_RARRAY_SET1") + 1, at("RARRAY"));
  EXPECT_EQ(names.back(), "W");
  struct Port {
    int position;
    const char* name;
    int direction;
    const char* description;
  };
  for (const Port& p : {Port{42, "IN_F", 4, "Feed to straight line (Required)"},
                        Port{43, "IN_LEG", 4, "Feed to leg (Required)"},
                        Port{44, "OUT_P", 8, "Product (Required)"}}) {
    const QZ_Containable* port = m.Property(p.position);
    EXPECT_STREQ(port->Name(), p.name);
    EXPECT_EQ(port->Direction(), p.direction);
    EXPECT_EQ(port->HostPortKind(), 1);
    EXPECT_STREQ(port->Description(), p.description);
  }
  EXPECT_STREQ(m.Property(109)->Description(), "Inlet Inlet vapor molar fraction");
  EXPECT_EQ(m.Property(38)->Description(), nullptr);  // NC
  EXPECT_STREQ(QZ_TEEMIXER::QZ_ContainerId(), "Model TEEMIXER\tV11");
  EXPECT_TRUE(t.m->ContainerDerivesFrom("model teemixer\tv11"));
  EXPECT_FALSE(t.m->ContainerDerivesFrom("Model TEEMIXER"));
}

TEST(TeeMixer, OrdinalsAndTheSetsOfTheValidPhases) {
  Tee t;
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  // The globals, TAMB's value and spec, then the nine sets.
  V globals = t.Assigned(29, 31);
  EXPECT_EQ(globals, (V{"29 TAMB=10.0", "30 TAMB.SPEC=Fixed", "31 UCF1=3600.0"}));
  EXPECT_EQ(t.Assigned(40, 48),
            (V{"40 QZ_PVAP_SET1={}", "41 QZ_PLIQ_SET1={}", "42 QZ_PFLASH2_SET1={1}",
               "43 QZ_PFLASH3_SET1={}", "44 QZ_PVAPLEG_SET1={}", "45 QZ_PLIQLEG_SET1={}",
               "46 QZ_PFLASH2LEG_SET1={1}", "47 QZ_PFLASH3LEG_SET1={}", "48 QZ_RARRAY_SET1={}"}));
  EXPECT_EQ(t.Assigned(64, 73),
            (V{"64 DIAM.SPEC=Fixed", "65 DIAM=0.1", "66 KHEAD.SPEC=Fixed", "67 KHEAD=1.2",
               "68 KHEADREV.SPEC=Fixed", "69 KHEADREV=1.8", "70 P_DROPR=0.0",
               "71 P_DROPR.SPEC=Fixed", "72 IN_F.F.LOWER=0.0", "73 IN_LEG.F.LOWER=0.0"}));
  EXPECT_EQ(t.Assigned(112, 155), (V{"112 RSET={}", "114 RSET={}"}));
  int last = 0;
  for (const auto& a : t.r().assignments) last = std::max(last, a.ordinal);
  EXPECT_LE(last, 155);

  // Each phase choice in any letter case switches on its two sub-models.
  for (const auto& [phases, on] : std::map<std::string, std::string>{
           {"vapor-only", "PVAP"}, {"LIQUID-ONLY", "PLIQ"}, {"Vapor-Liquid-Liquid", "PFLASH3"}}) {
    Tee u(std::map<std::string, std::string>{{"VALIDPHASES", phases}});
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    V sets;
    for (const auto& line : u.Assigned(40, 47))
      if (line.find("={1}") != std::string::npos) sets.push_back(line.substr(3));
    EXPECT_EQ(sets, (V{"QZ_" + on + "_SET1={1}", "QZ_" + on + "LEG_SET1={1}"})) << phases;
  }
}

TEST(TeeMixer, ReverseFlowSkipsTheBoundsAndFixesOnlyWhenBothSwitchesHold) {
  for (auto [rflow, pdriven] : std::vector<std::pair<bool, bool>>{
           {false, false}, {true, false}, {false, true}, {true, true}}) {
    Tee t(std::map<std::string, std::string>{{"GLOBALRFLOW", rflow ? "true" : "false"},
                                             {"PDRIVEN", pdriven ? "true" : "false"}});
    ASSERT_TRUE(t.Run()) << t.s.Errors();
    V bounds = t.Assigned(72, 87);
    if (rflow && pdriven) {
      EXPECT_TRUE(bounds.empty());
    } else {
      EXPECT_EQ(bounds.front(), "72 IN_F.F.LOWER=0.0");
      EXPECT_EQ(bounds.back(), "87 FVOL.LOWER=0.0");
    }
    // The balances' form follows the same test.
    V form = rflow && pdriven ? V{"QZ_Eqn96", "QZ_Eqn97", "QZ_Eqn98", "QZ_Eqn99", "QZ_Eqn100",
                                  "QZ_Eqn101", "QZ_Eqn102"}
                              : V{"QZ_Eqn103"};
    EXPECT_EQ(t.Group(79), form);
  }
}

// With NPTSMWD 10 and UPPER 1000 the points rise geometrically to UPPER;
// with 100 and 100000 the first six are 1 and RSET keeps 89 distinct ones.
TEST(TeeMixer, DistributionPoints) {
  struct Case {
    const char* points;
    const char* upper;
    std::map<int, int> some;
    int distinct;
  };
  for (const Case& c : {Case{"10", "1000",
                             {{1, 1}, {2, 3}, {3, 7}, {4, 15}, {5, 31}, {6, 63}, {7, 125},
                              {8, 251}, {9, 501}, {10, 1000}},
                             10},
                        Case{"100", "100000", {{1, 1}, {6, 1}, {7, 2}, {20, 10}, {100, 100000}}, 89}}) {
    Tee t({{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", c.points},
           {"UPPER", c.upper}},
          {"A", "PE"});
    Polymer(t, "ZMOM,SFLOW");
    ASSERT_TRUE(t.Run()) << t.s.Errors();
    for (const auto& [i, point] : c.some)
      EXPECT_EQ(t.s.Value("T", "RARRAY(" + std::to_string(i) + ")"), point) << i;
    EXPECT_EQ(SizeOfSet(v(t.m->RSET)), c.distinct);
    EXPECT_EQ(SizeOfSet(v(t.m->IN_F.RSET)), c.distinct);
    // Every point bounded below by -1.
    EXPECT_EQ(static_cast<int>(t.Assigned(115, 115).size()), c.distinct);
  }
}

TEST(TeeMixer, TheUnionOfThePointsIsOneStaticRefilledByEachCall) {
  Tee t({{"DISTRIBUTION", "On"}, {"POLYMER_IN_LEG", "Yes"}, {"NPTSMWD", "3"}}, {"A", "PE"});
  Polymer(t, "ZMOM,SFLOW");
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  std::string e;
  for (auto [i, value] : std::vector<std::pair<int, const char*>>{{1, "1"}, {2, "1"}, {3, "3"}})
    ASSERT_TRUE(t.s.Flowsheet().Set("T", "RARRAY(" + std::to_string(i) + ")", value, e)) << e;
  QZ_SetValue& first = t.m->UnionFn000000002C755970();
  EXPECT_STREQ(first.Text(), "{1,3}");

  Tee u({{"DISTRIBUTION", "Off"}, {"POLYMER_IN_LEG", "Yes"}}, {"A", "PE"});
  Polymer(u, "ZMOM,SFLOW");
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  QZ_SetValue& second = u.m->UnionFn000000002C755970();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(SizeOfSet(second), 0);
  EXPECT_STREQ(t.m->UnionFn000000002C755970().Text(), "{1,3}");
}

TEST(TeeMixer, MixtureAndLegSubModelTies) {
  Tee t;
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  V mixture;
  for (int k = 1; k <= 45; ++k)
    for (const auto& n : t.Group(k)) mixture.push_back(n);
  EXPECT_EQ(mixture, (V{"QZ_Eqn13", "QZ_Eqn14", "QZ_Eqn15", "QZ_Eqn15", "QZ_Eqn15", "QZ_Eqn16",
                        "QZ_Eqn16", "QZ_Eqn16", "QZ_Eqn17", "QZ_Eqn17", "QZ_Eqn17", "QZ_Eqn18",
                        "QZ_Eqn19", "QZ_Eqn20", "QZ_Eqn21", "QZ_Eqn22", "QZ_Eqn23", "QZ_Eqn24",
                        "QZ_Eqn25", "QZ_Eqn26"}));
  EXPECT_EQ(t.NonZerosOfGroups(1, 45), 40);
  EXPECT_EQ(t.Streams("QZ_Eqn16")[1], "[20] PFLASH2(1).X(B) X(B)");
  EXPECT_EQ(t.Group(58).size(), 3u);
  EXPECT_EQ(t.Streams("QZ_Eqn57"), (V{"[20] PFLASH2LEG(1).P IN_LEG.P"}));

  // Equations per phase choice: mixture 5 + n, 5 + n, 11 + 3n, 15 + 4n;
  // the leg's one composition statement and its scalar statements.
  struct Case {
    const char* phases;
    int mixture, leg;
    const char* last;
  };
  for (const Case& c : {Case{"Vapor-Only", 8, 7, "[20] PVAPLEG(1).MW MWV_LEG"},
                        Case{"Liquid-Only", 8, 7, "[20] PLIQLEG(1).MWL MWL_LEG"},
                        Case{"vapor-liquid-liquid", 27, 14, "[20] PFLASH3LEG(1).MWV MWV_LEG"},
                        Case{"Liquid-FreeWater", 0, 0, ""}}) {
    Tee u(std::map<std::string, std::string>{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    int mixture = 0, leg = 0;
    std::string last;
    for (const auto& e : u.r().equations) {
      int k = e.group - u.r().firstGroup;
      mixture += k <= 45;
      if (k >= 46 && k <= 76) {
        ++leg;
        last = qztest::Text(u.r(), e.stream);
      }
    }
    EXPECT_EQ(mixture, c.mixture) << c.phases;
    EXPECT_EQ(leg, c.leg) << c.phases;
    EXPECT_EQ(last, c.last) << c.phases;
  }
}

TEST(TeeMixer, CompositionTiesRunOverTheComponentsBothListsHold) {
  Tee t;
  Tee::OwnList(t.m->OUT_P, "C\"A\"");
  Tee::OwnList(t.m->IN_LEG, "C\"B\"A\"D\"");
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  // The sub-models' elements exist once the first run sized their sets.
  Tee::OwnList(t.m->PFLASH2(1), "B\"C\"D\"");
  Tee::OwnList(t.m->PFLASH2LEG(1), "D\"");
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(t.Streams("QZ_Eqn15"), (V{"[20] PFLASH2(1).Z(B) Z(B)", "[20] PFLASH2(1).Z(C) Z(C)"}));
  EXPECT_TRUE(t.Streams("QZ_Eqn58").empty());
  EXPECT_EQ(t.Group(56).size(), 1u);  // the scalar ties stay
  EXPECT_EQ(t.Streams("QZ_Eqn87"), (V{"[20] OUT_P.Z(C) Z_IN(C)", "[20] OUT_P.Z(A) Z_IN(A)"}));
  EXPECT_EQ(t.Streams("QZ_Eqn86").size(), 3u);
  // The leg's composition: the tee's list met with the leg's, in the tee's order.
  EXPECT_EQ(t.Streams("QZ_Eqn148"), (V{"[20] ZLEG(A) IN_LEG.Z(A)", "[20] ZLEG(B) IN_LEG.Z(B)",
                                       "[20] ZLEG(C) IN_LEG.Z(C)"}));

  // The feeds' mixing reads every component of the tee: a feed without one
  // is reported, naming the element, and not reached.
  Tee u;
  Tee::OwnList(u.m->IN_LEG, "B\"");
  EXPECT_FALSE(u.Run());
  EXPECT_NE(u.s.Errors().find("IN_LEG.Z(A) has no element"), std::string::npos) << u.s.Errors();
}

TEST(TeeMixer, ForwardOnlyBalancesAndTheirConditionals) {
  Tee t({}, {"A", "B"});
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(t.Group(77), (V{"QZ_Eqn82", "QZ_Eqn83", "QZ_Eqn84", "QZ_Eqn83", "QZ_Eqn84",
                            "QZ_Eqn85", "QZ_Eqn86", "QZ_Eqn86", "QZ_Eqn87", "QZ_Eqn87"}));
  EXPECT_EQ(t.Streams("QZ_Eqn83")[0],
            "[20] [21] F_IN Z_IN(A) [19] [21] IN_F.F IN_F.Z(A) [21] IN_LEG.F IN_LEG.Z(A)");
  EXPECT_EQ(t.Streams("QZ_Eqn84")[1], "[20] [21] 2 Z_IN(B) [19] IN_F.Z(B) IN_LEG.Z(B)");
  EXPECT_EQ(t.Streams("QZ_Eqn93"), (V{"[20] [21] 2 H_IN [19] IN_F.H IN_LEG.H"}));
  // Each conditional: the then- and else-equation on one index, the count
  // after it one more than before.
  std::map<std::string, V> conditions;
  for (const auto& item : t.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition) {
      conditions[item.label].push_back(qztest::Text(t.r(), item.condition));
      EXPECT_EQ(item.depth, 1);
      EXPECT_EQ(item.endIndex, item.first);
    }
  EXPECT_EQ(conditions["QZ_If12"], (V{"[9] F_IN EPS", "[9] F_IN EPS"}));
  EXPECT_EQ(conditions["QZ_If14"], (V{"[9] F_IN EPS"}));
  auto then83 = qztest::Equations(t.r(), "QZ_Eqn83");
  auto else84 = qztest::Equations(t.r(), "QZ_Eqn84");
  ASSERT_EQ(then83.size(), 2u);
  EXPECT_EQ(then83[0]->index, else84[0]->index);
  EXPECT_EQ(then83[1]->index, then83[0]->index + 1);
  EXPECT_EQ(qztest::Equations(t.r(), "QZ_Eqn85")[0]->index, then83[1]->index + 1);
  EXPECT_EQ(qztest::NonZeros(t.r(), *else84[0]), (V{"Z_IN(A)", "IN_F.Z(A)", "IN_LEG.Z(A)"}));
  EXPECT_EQ(t.Streams("QZ_Eqn103"), (V{"[20] OUT_P.FRAC [98] IN_F.FRAC IN_LEG.FRAC"}));
  EXPECT_EQ(t.Streams("QZ_Eqn104"), (V{"[19] -1.0 OUT_P.SLIP"}));
}

TEST(TeeMixer, ReverseFlowBalancesPushEveryFloorInFull) {
  Tee t({{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"A", "B"});
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(t.Group(77), (V{"QZ_Eqn77", "QZ_Eqn77", "QZ_Eqn78", "QZ_Eqn79", "QZ_Eqn79",
                            "QZ_Eqn80", "QZ_Eqn80", "QZ_Eqn81", "QZ_Eqn81"}));
  EXPECT_EQ(t.Streams("QZ_Eqn77")[0],
            "[19] [21] Z(A) [20] [19] [98] [22] EPS NS IN_F.F [98] [22] EPS NS IN_LEG.F [99] [15] "
            "[22] EPS NS OUT_P.F [20] [21] [99] [15] [22] EPS NS OUT_P.F OUT_P.ZREV(A) [19] [21] "
            "[98] [22] EPS NS IN_F.F IN_F.Z(A) [21] [98] [22] EPS NS IN_LEG.F IN_LEG.Z(A)");
  EXPECT_EQ(t.Streams("QZ_Eqn88")[0],
            "[19] [21] H [20] [19] [98] [22] EPS NS IN_F.F [98] [22] EPS NS IN_LEG.F [99] [15] "
            "[22] EPS NS OUT_P.F [20] [21] [99] [15] [22] EPS NS OUT_P.F OUT_P.HREV [19] [21] "
            "[98] [22] EPS NS IN_F.F IN_F.H [21] [98] [22] EPS NS IN_LEG.F IN_LEG.H");
  EXPECT_EQ(qztest::NonZeros(t.r(), *qztest::Equations(t.r(), "QZ_Eqn77")[1]),
            (V{"Z(B)", "EPS", "NS", "IN_F.F", "EPS", "NS", "IN_LEG.F", "EPS", "NS", "OUT_P.F",
               "EPS", "NS", "OUT_P.F", "OUT_P.ZREV(B)", "EPS", "NS", "IN_F.F", "IN_F.Z(B)", "EPS",
               "NS", "IN_LEG.F", "IN_LEG.Z(B)"}));
  EXPECT_EQ(t.Streams("QZ_Eqn99"), (V{"[20] AV [98] [98] IN_F_AV IN_LEG_AV OUT_P_AVREV"}));
  EXPECT_EQ(t.Streams("QZ_Eqn98"), (V{"[20] OUT_P_AVREV OUT_P.VFREV"}));
  EXPECT_EQ(t.Streams("QZ_Eqn104"), (V{"[19] -1.0 OUT_P.SLIP"}));
  // The leg's heads and state by its flow direction; both branches alike.
  EXPECT_EQ(t.Group(91), (V{"Khforw", "zlegforw", "zlegforw", "hlegforw", "Khrev", "zlegrev",
                            "zlegrev", "hlegrev"}));
  for (const auto& item : t.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition && item.label == "QZ_If26") {
      EXPECT_EQ(qztest::Text(t.r(), item.condition), "[11] IN_LEG.F 0");
      EXPECT_EQ(item.endIndex, item.first + 3);
    }
  EXPECT_EQ(t.Group(95), (V{"P_dropC_eq_rflow"}));
  EXPECT_EQ(t.Group(97), (V{"inTrev", "inlegTrev"}));
  EXPECT_EQ(t.Group(88), (V{"PDInP", "PDInlegP"}));
  EXPECT_EQ(t.Streams("PDInlegP"), (V{"[20] IN_LEG.P [19] P_IN P_DROP"}));
}

TEST(TeeMixer, DensitiesFlowsPressuresAndTheLegDrop) {
  Tee t({}, {"A", "B"});
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(t.Streams("RhoVLeq"), (V{"[20] 1.0 [21] RHO [19] [22] LF RHOL [22] VF RHOV"}));
  EXPECT_EQ(t.Group(82), (V{"RholegVL", "MwlegVL", "RhomllegVL"}));
  EXPECT_EQ(t.Streams("OutFvlstd"),
            (V{"[20] FVLSTD [21] FOUT [22] [44] [21] Z(A) VLSTDC(A) [21] Z(B) VLSTDC(B) [0] [44] "
               "Z(A) Z(B) [0]"}));
  EXPECT_EQ(t.Group(88), (V{"FDPleg", "FDPstraight", "FDPin"}));
  EXPECT_EQ(t.Streams("FDPleg"), (V{"[19] PLEG [20] P_DROP IN_LEG.P"}));
  EXPECT_EQ(t.Streams("FDPin"), (V{"[20] P_IN [99] PLEG PSTRAIGHT"}));
  EXPECT_EQ(t.Group(91), (V{"khflow", "QZ_Eqn148", "QZ_Eqn148", "QZ_Eqn149"}));
  EXPECT_EQ(t.Streams("Area"), (V{"[20] A [21] 0.25 [21] PI [40] DIAM"}));
  EXPECT_EQ(t.Streams("Vel_eq"), (V{"[20] IN_LEG.F [21] [21] VEL A [21] RHO_LEG UCF1"}));
  auto drop = qztest::Equations(t.r(), "Pdrop_corr");
  ASSERT_EQ(drop.size(), 1u);
  EXPECT_EQ(qztest::Text(t.r(), drop[0]->stream),
            "[20] [21] 2 P_DROPC [21] [21] RHO_LEG MW_LEG [21] [21] KH VEL [21] [19] [39] VEL EPS UCF8");
  EXPECT_EQ(qztest::NonZeros(t.r(), *drop[0]),
            (V{"P_DROPC", "RHO_LEG", "MW_LEG", "KH", "VEL", "VEL", "EPS", "UCF8"}));
  // The applied drop through the smooth-minimum procedure, in group +95.
  auto call = qztest::Equations(t.r(), "P_dropC_eq[1]");
  ASSERT_EQ(call.size(), 1u);
  EXPECT_TRUE(call[0]->procedure);
  EXPECT_EQ(call[0]->group - t.r().firstGroup, 95);
  EXPECT_EQ(call[0]->procStatement, 795582496);
  EXPECT_TRUE(t.Group(97).empty());
  EXPECT_EQ(t.Streams("molarvol"), (V{"[20] 1.0 [21] OUT_P.V RHO"}));
  EXPECT_EQ(t.Group(99), V{});

  // At zero velocity the correlated drop is zero.
  t.s.State("T", "VEL", 0.0);
  t.s.State("T", "P_DROPC", 0.0);
  EXPECT_EQ(qzhost::EvaluateEquation(*drop[0], {}), 0.0);
}

// Two forward feeds at a given state, the mixture computed here: every
// balance of statements 77 to 79 vanishes, forward-only and with reverse
// flow (where the product's reverse stream enters with the floor weight).
TEST(TeeMixer, BalancesVanishAtAConsistentState) {
  struct Feed {
    const char* port;
    double f, za, h, av;
  };
  const Feed feeds[] = {{"IN_F", 6.0, 0.3, -2.0, 0.1}, {"IN_LEG", 4.0, 0.8, -1.0, 0.4}};
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reverse flow" : "forward only");
    Tee t({{"GLOBALRFLOW", reverse ? "true" : "false"}, {"PDRIVEN", reverse ? "true" : "false"}},
          {"A", "B"});
    ASSERT_TRUE(t.Run()) << t.s.Errors();
    const double floor = 1e-5 / 3;
    double f = 0, fz = 0, fh = 0;
    for (const Feed& s : feeds) {
      t.s.State("T", std::string(s.port) + ".F", s.f);
      t.s.State("T", std::string(s.port) + ".Z(A)", s.za);
      t.s.State("T", std::string(s.port) + ".Z(B)", 1 - s.za);
      t.s.State("T", std::string(s.port) + ".H", s.h);
      t.s.State("T", std::string(s.port) + ".FRAC", s.av);
      f += s.f;
      fz += s.f * s.za;
      fh += s.f * s.h;
    }
    // The product's reverse stream, weighted by the floor in reverse flow.
    const double zrev = 0.5, hrev = -7.0;
    t.s.State("T", "OUT_P.F", f);
    t.s.State("T", "OUT_P.ZREV(A)", zrev);
    t.s.State("T", "OUT_P.ZREV(B)", 1 - zrev);
    t.s.State("T", "OUT_P.HREV", hrev);
    double z = reverse ? (fz + floor * zrev) / (f + floor) : fz / f;
    double h = reverse ? (fh + floor * hrev) / (f + floor) : fh / f;
    double av = 0.4;
    for (const char* x : {"Z(A)", "Z_IN(A)", "OUT_P.Z(A)", "IN_F.ZREV(A)", "IN_LEG.ZREV(A)"})
      t.s.State("T", x, z);
    for (const char* x : {"Z(B)", "Z_IN(B)", "OUT_P.Z(B)", "IN_F.ZREV(B)", "IN_LEG.ZREV(B)"})
      t.s.State("T", x, 1 - z);
    for (const char* x : {"H", "H_IN", "OUT_P.H", "IN_F.HREV", "IN_LEG.HREV"}) t.s.State("T", x, h);
    for (const char* x : {"AV", "OUT_P.FRAC", "IN_F.VFREV", "IN_LEG.VFREV"}) t.s.State("T", x, av);
    t.s.State("T", "IN_F_AV", 0.1);
    t.s.State("T", "IN_LEG_AV", 0.4);
    t.s.State("T", "OUT_P_AVREV", 0.0);
    t.s.State("T", "OUT_P.VFREV", 0.0);
    t.s.State("T", "F_IN", f);
    // The equations in force by index: their names and statements.
    auto names = qzhost::ActiveEquations(t.r(), {});
    std::map<std::string, int> statement;
    for (const auto& e : t.r().equations) statement[e.name] = e.group - t.r().firstGroup;
    int checked = 0;
    for (const auto& [index, residual] : qzhost::ActiveResiduals(t.r(), {})) {
      int k = statement[names[index]];
      if (k < 77 || k > 79) continue;
      EXPECT_NEAR(residual, 0.0, 1e-12) << names[index];
      ++checked;
    }
    EXPECT_EQ(checked, reverse ? 9 + 4 + 7 : 8 + 3 + 1);
    // Off the state, the component balance no longer holds.
    t.s.State("T", "Z(A)", z + 0.01);
    bool broken = false;
    for (const auto& [index, residual] : qzhost::ActiveResiduals(t.r(), {}))
      if (names[index] == (reverse ? "QZ_Eqn77" : "QZ_Eqn86") && std::abs(residual) > 1e-6)
        broken = true;
    EXPECT_TRUE(broken);
  }
}

// The test of the conditionals is strict: F_IN equal to EPS takes the
// else-equations, the mean of the feeds.
TEST(TeeMixer, AFlowOfExactlyEpsTakesTheElseEquations) {
  for (double fin : {1e-5, 2e-5}) {
    Tee t({}, {"A"});
    ASSERT_TRUE(t.Run()) << t.s.Errors();
    t.s.State("T", "F_IN", fin);
    V active;
    for (const auto& [index, name] : qzhost::ActiveEquations(t.r(), {}))
      if (name == "QZ_Eqn83" || name == "QZ_Eqn84" || name == "QZ_Eqn92" || name == "QZ_Eqn93")
        active.push_back(name);
    V expected = fin > 1e-5 ? V{"QZ_Eqn83", "QZ_Eqn92"} : V{"QZ_Eqn84", "QZ_Eqn93"};
    EXPECT_EQ(active, expected);
  }
}

TEST(TeeMixer, PolymerFromTheFeedAlone) {
  Tee t({{"POLYMER_IN_FEED", "yes"}, {"POLYMER_IN_LEG", "NO"}}, {"A", "PE"});
  Polymer(t, "ZMOM,SMOM,LCB,SFLOW");
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(t.Group(99), (V{"QZ_Eqn170", "QZ_Eqn171", "QZ_Eqn171", "QZ_Eqn172", "QZ_Eqn183",
                            "QZ_Eqn183", "QZ_Eqn183", "QZ_Eqn184", "QZ_Eqn184", "QZ_Eqn189",
                            "QZ_Eqn189", "QZ_Eqn190", "QZ_Eqn190", "QZ_Eqn190", "QZ_Eqn191",
                            "QZ_Eqn192", "QZ_Eqn192", "QZ_Eqn193"}));
  EXPECT_EQ(t.NonZerosOfGroups(99, 99), 40);
  EXPECT_EQ(t.Streams("QZ_Eqn191"),
            (V{"[20] [22] [21] 0.001 ZMOMC POLSCALES(ZMOM) POLSCALAR_IN(ZMOM)"}));
  EXPECT_EQ(t.Streams("QZ_Eqn193"), (V{"[20] [22] SMOMC POLSCALES(SMOM) POLSCALAR_IN(SMOM)"}));
  EXPECT_EQ(t.Streams("QZ_Eqn171")[1], "[20] PFLASH2(1).SFLOW(S2) SFLOWC(S2)");
  EXPECT_EQ(t.Assigned(150, 151),
            (V{"150 PFLASH2(1).POLYMER_PRESENT=\"yes\"", "151 PFLASH2(1).SEGMENTS={\"S1\",\"S2\"}"}));
  EXPECT_EQ(t.Assigned(106, 111), (V{"106 POLSCALES(ZMOM)=0.001", "107 POLSCALES(SFLOW)=0.001",
                                     "108 POLSCALES(SMOM)=1.0"}));
  // The scaled quantities equal the mixed attributes at the default scales.
  t.s.State("T", "ZMOMC", 2.5);
  t.s.State("T", "POLSCALAR_IN(ZMOM)", 2.5);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(t.r(), "QZ_Eqn191")[0], {}), 0.0, 1e-12);
}

TEST(TeeMixer, PolymerFromBothFeeds) {
  Tee t({{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"DISTRIBUTION", "On"},
         {"NPTSMWD", "2"}, {"UPPER", "100"}, {"VALIDPHASES", "Vapor-Only"}},
        {"A", "PE"});
  Polymer(t, "ZMOM,LCB,SFLOW");
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(t.Streams("QZ_Eqn182")[0],
            "[20] [21] 1000 [21] [21] F_IN Z_IN(PE) W(10) [21] 1000 [19] [21] [21] IN_F.F "
            "IN_F.Z(PE) IN_F.W(10) [21] [21] IN_LEG.F IN_LEG.Z(PE) IN_LEG.W(10)");
  EXPECT_EQ(t.Streams("QZ_Eqn187")[1],
            "[20] [21] [21] POLSCALAR_IN(LCB) F_IN Z_IN(PE) [19] [21] [21] IN_F.POLSCALAR(LCB) "
            "IN_F.F IN_F.Z(PE) [21] [21] IN_LEG.POLSCALAR(LCB) IN_LEG.F IN_LEG.Z(PE)");
  EXPECT_EQ(t.Streams("QZ_Eqn194"), (V{"[1] SMOMC"}));
  EXPECT_EQ(qztest::NonZeros(t.r(), *qztest::Equations(t.r(), "QZ_Eqn194")[0]), (V{"SMOMC"}));
  EXPECT_EQ(t.Streams("QZ_Eqn167"), (V{"[20] PVAP(1).ZMOM ZMOMC"}));
  EXPECT_EQ(t.Streams("QZ_Eqn188").size(), 2u);  // SFLOW of each segment
  EXPECT_EQ(t.Streams("QZ_Eqn179").size(), 2u);
}

TEST(TeeMixer, PolymerWithSitesAndCatalyst) {
  Tee t({{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"CATALYST_IN_FEED", "Yes"},
         {"CATALYST_IN_LEG", "Yes"}},
        {"A", "PE", "CAT"});
  Polymer(t, "SZMOM,SSMOM,SSFLOW");
  t.ListOption("CATALYST", "CAT");
  t.ListOption("SITES", "3");
  t.ListOption("CATA-ATT", "CDSFLOW,CISFLOW");
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  // Both feeds and the product take the tee's polymer sets, the feeds its
  // catalyst sets.
  V sets = t.Assigned(116, 155);
  ASSERT_EQ(sets.size(), 7u + 7 + 3 + 3 + 9 + 2);
  EXPECT_EQ(sets[1], "117 IN_F.RSET={}");
  EXPECT_EQ(sets[9], "125 IN_LEG.SITES={1,2,3}");
  EXPECT_EQ(sets[16], "132 IN_F.CATSITEATTS={\"CISFLOW\"}");
  EXPECT_EQ(sets[20], "139 OUT_P.SEGMENTS={\"S1\",\"S2\"}");
  EXPECT_EQ(sets[28], "147 OUT_P.CATSITEATTS={\"CISFLOW\"}");
  V names = t.Group(99);
  V firsts(names.begin() + 4, names.begin() + 10);
  // One site loop around both mixing equations.
  EXPECT_EQ(firsts, (V{"QZ_Eqn199", "QZ_Eqn199", "QZ_Eqn200", "QZ_Eqn200", "QZ_Eqn199",
                       "QZ_Eqn199"}));
  EXPECT_EQ(t.Streams("QZ_Eqn211"),
            (V{"[20] [22] [21] 0.001 ZMOMC POLSCALES(SZMOM) [44] POLSITE_IN(1,SZMOM) "
               "POLSITE_IN(2,SZMOM) POLSITE_IN(3,SZMOM) [0]"}));
  EXPECT_EQ(qztest::NonZeros(t.r(), *qztest::Equations(t.r(), "QZ_Eqn211")[0]).size(), 5u);
  EXPECT_EQ(t.Streams("QZ_Eqn213").size(), 1u);
  EXPECT_EQ(t.Streams("QZ_Eqn205").size(), 3u);  // each site, one catalyst component
  EXPECT_EQ(t.Streams("QZ_Eqn209").size(), 3u);
  EXPECT_EQ(t.Streams("QZ_Eqn210"), (V{"[20] OUT_P.CATSCALAR(CDSFLOW) CATSCALAR_IN(CDSFLOW)"}));
  // The helper sums read the same elements.
  for (int site = 1; site <= 3; ++site) {
    std::string s = std::to_string(site);
    t.s.State("T", "POLSITE_IN(" + s + ",SZMOM)", site);
    t.s.State("T", "POLSITE_IN(" + s + ",SSMOM)", 10.0 * site);
    t.s.State("T", "POLSITESEG_IN(S2," + s + ",SSFLOW)", 100.0 * site);
  }
  EXPECT_EQ(t.m->Sigma000000002FED8EA0(), 6.0);
  EXPECT_EQ(t.m->Sigma000000002FED8F20(), 60.0);
  QZ_StringSetIter segment(v(t.m->SEGMENTS));
  segment.Next();
  segment.Next();
  EXPECT_EQ(t.m->Sigma000000002FED8FE0(segment), 600.0);
}

TEST(TeeMixer, CatalystWithoutPolymer) {
  struct Case {
    const char* feed;
    const char* leg;
    V names;
  };
  for (const Case& c : {Case{"Yes", "No", {"QZ_Eqn159", "QZ_Eqn159", "QZ_Eqn160", "QZ_Eqn161",
                                           "QZ_Eqn161", "QZ_Eqn162"}},
                        Case{"No", "yes", {"QZ_Eqn159", "QZ_Eqn159", "QZ_Eqn160", "QZ_Eqn163",
                                           "QZ_Eqn163", "QZ_Eqn164"}},
                        Case{"Yes", "Yes", {"QZ_Eqn159", "QZ_Eqn159", "QZ_Eqn160", "QZ_Eqn165",
                                            "QZ_Eqn165", "QZ_Eqn166"}},
                        Case{"No", "No", {}}}) {
    Tee t({{"CATALYST_IN_FEED", c.feed}, {"CATALYST_IN_LEG", c.leg}}, {"A", "CAT"});
    t.ListOption("CATALYST", "CAT");
    t.ListOption("SITES", "2");
    t.ListOption("CATA-ATT", "CDSFLOW,CISFLOW");
    ASSERT_TRUE(t.Run()) << t.s.Errors();
    EXPECT_EQ(t.Group(99), c.names) << c.feed << c.leg;
  }
  Tee t({{"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}}, {"A", "CAT"});
  t.ListOption("CATALYST", "CAT");
  t.ListOption("SITES", "1");
  t.ListOption("CATA-ATT", "CISFLOW");
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(t.Streams("QZ_Eqn165"),
            (V{"[20] [21] [21] CATSITE_IN(1,CISFLOW) F_IN Z_IN(CAT) [19] [21] [21] "
               "IN_F.CATSITE(1,CISFLOW) IN_F.F IN_F.Z(CAT) [21] [21] IN_LEG.CATSITE(1,CISFLOW) "
               "IN_LEG.F IN_LEG.Z(CAT)"}));
}

// Elements the statements read without a test are never reached when
// missing: the host reports each, naming it, in set-up and in the stream
// alike, and the run fails.
TEST(TeeMixer, MissingElementsAreReportedNotReached) {
  {
    // Sites with both catalyst flags "No": the feeds hold no catalyst sets.
    Tee t({{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}}, {"A", "PE", "CAT"});
    Polymer(t, "SZMOM,SSFLOW");
    t.ListOption("CATALYST", "CAT");
    t.ListOption("SITES", "1");
    t.ListOption("CATA-ATT", "CISFLOW");
    EXPECT_FALSE(t.Run());
    std::string errors = t.s.Errors();
    EXPECT_NE(errors.find("IN_F.CATSITE(1,CISFLOW) has no element"), std::string::npos) << errors;
    std::size_t first = errors.find("IN_F.CATSITE(1,CISFLOW)");
    EXPECT_NE(errors.find("IN_F.CATSITE(1,CISFLOW)", first + 1), std::string::npos);
  }
  {
    // Sites without "SZMOM" and "SSFLOW" among the selected attributes.
    Tee t({{"POLYMER_IN_FEED", "Yes"}}, {"A", "PE"});
    Polymer(t, "SSMOM");
    t.ListOption("SITES", "1");
    EXPECT_FALSE(t.Run());
    std::string errors = t.s.Errors();
    EXPECT_NE(errors.find("POLSCALES(SZMOM) has no element"), std::string::npos) << errors;
    EXPECT_NE(errors.find("POLSITE_IN(1,SZMOM) has no element"), std::string::npos) << errors;
  }
}

TEST(TeeMixer, ComponentSumsOfTheStandardVolumeFlow) {
  Tee t({}, {"A", "B"});
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  t.s.State("T", "Z(A)", 0.25);
  t.s.State("T", "Z(B)", 0.5);
  t.s.State("T", "VLSTDC(A)", 2.0);
  t.s.State("T", "VLSTDC(B)", 4.0);
  EXPECT_EQ(t.m->Sigma000000002FD79780(), 2.5);
  EXPECT_EQ(t.m->Sigma000000002FED2AE0(), 0.75);
  Tee none({}, {});
  ASSERT_TRUE(none.Run()) << none.s.Errors();
  EXPECT_EQ(none.m->Sigma000000002FED2AE0(), 0.0);
  EXPECT_EQ(none.m->Sigma000000002FED8EA0(), 0.0);
}

}  // namespace
