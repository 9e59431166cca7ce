// The lumped polymer kinetics plug-in, driven through its exported factory
// inside an enclosing stand-in of its reactor, with stand-alone structures
// for OPENZN and OPENFR: what it registers, the element its options make and
// the structure name that element is handed, its assignments, the equations
// and procedure calls of each branch, residuals at hand-made states, and the
// chains plug-in to Ziegler-Natta element and plug-in to free-radical
// element to mechanism.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "host/format.h"
#include "host/holders.h"
#include "stdlib/stdprocedures.h"
#include "tests/polymer/kinetics_support.h"

namespace {

using qztest::polymer::Options;
using qztest::polymer::V;
using qztest::polymer::Values;

struct Plugin : qztest::polymer::Block {
  Plugin(V components, Options options, Values values)
      : Block("POLPLUG", "PP", "REACTOR", components, options, values) {}
  // The option settings, then `values`.
  Plugin(const char* kinetics, const char* method, V components = {"A", "B"}, Options options = {},
         Values values = {})
      : Plugin(components, options, With(kinetics, method, values)) {}
  static Values With(const char* kinetics, const char* method, Values values) {
    values.insert(values.begin(), {{"POLKINETICS", kinetics}, {"POLMETHOD", method}});
    return values;
  }
  V Names() {
    V out;
    for (const auto& e : r().equations) out.push_back(e.name);
    return out;
  }
  std::map<int, V> ByOrdinal() {
    std::map<int, V> out;
    for (const auto& a : r().assignments) out[a.ordinal].push_back(qzhost::PathOf(a.target, m));
    return out;
  }
  V Set(const char* name) {
    V out;
    const SUValue& set = s.Flowsheet().Find(this->name, name)->CurrentValue();
    for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
    return out;
  }
  qzhost::ModelRecord* Element(const char* path) { return s.Flowsheet().Record(this->name, path); }
  QZ_VarParamProp* Find(const std::string& path) { return s.Flowsheet().Find(this->name, path); }
};

// A Ziegler-Natta element with two sites, one catalyst C1, three catalyst
// site attributes and two catalyst attributes, all of them the plug-in's too.
Plugin ZieglerNatta(const char* kinetics = "Zeigler Natta", const char* method = "Equation") {
  return Plugin(kinetics, method, {"C1", "M", "P"},
                {{"SITES", "2"}, {"CATALYST", "C1"}, {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW,P0FLOW"}},
                {{"OPENZN.CATALYST(1)", "C1"},
                 {"CATALYST", "C1"},
                 {"SITES", "1,2"},
                 {"CATSITEATTS", "CVSFLOW,CISFLOW,P0FLOW"},
                 {"CATATTS", "CPSFLOW,CDSFLOW"}});
}

// A free-radical element over the attributes its mechanism needs, with a
// polymer P.
Plugin FreeRadical(const char* kinetics = "Free-Radical", const char* method = "Equation",
                   V components = {"A", "B", "P"}) {
  return Plugin(kinetics, method, components, {{"POLY-ATT", "ZMOM,SFLOW"}},
                {{"ATTS", "ZMOM"}, {"POLYMER", "P"}});
}

TEST(PolPlug, RegistersGlobalsSortedLinksItsArraysStateAndElements) {
  Plugin p = FreeRadical();
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  ASSERT_EQ(p.m->PropertyCount(), 44);
  V names;
  for (int i = 0; i < 44; ++i) names.push_back(p.m->Property(i)->Name());
  EXPECT_EQ(names,
            V({"T_MAX",      "T_MIN",      "ATTS",        "CATALYST",   "CATATTS",    "CATSITEATTS", "MWS",
               "MWSEGS",     "POLKINETICS", "POLMETHOD",  "POLYMER",    "REACTIONS",  "REACTIONSET", "SEGATTS",
               "SEGMENTS",   "SITEATTS",   "SITES",       "SITESEGATTS", "POLSCALAR", "RSCALAR",     "POLSEG",
               "RSEG",       "RI",         "POLSITE",     "RSITE",      "POLSITESEG", "RSITESEG",    "CATSCALAR",
               "RCATSCALAR", "CATSITE",    "RCATSITE",    "RATEPOL",    "T",          "P",           "Z",
               "VL",         "RHOL",       "MW",          "OPENZN",     "OPENFR",     "QZ_ZN_SET1",  "ZN",
               "QZ_FR_SET1", "FR"}));
  const std::map<std::string, std::string> described = {
      {"RATEPOL", "Polymer rates of reactions"}, {"T", "Temperature"},        {"P", "Pressure"},
      {"Z", "Mixture mole fraction"},           {"VL", "Liquid volume"},     {"RHOL", "Liquid molar density"},
      {"MW", "-"},                              {"POLKINETICS", "-"},        {"ZN", "-"}};
  for (const auto& [n, d] : described) {
    const char* text = p.m->FindProperty(n.c_str())->Description();
    EXPECT_EQ(std::string(text ? text : "-"), d) << n;
  }
  EXPECT_STREQ(p.m->FindProperty("POLKINETICS")->TypeName(), "QZ_External<QZ_POLKINETICSTYPE>");
  EXPECT_STREQ(p.m->FindProperty("FR")->TypeName(), "QZ_ARRAY_I<QZ_FREERADICAL,QZ_FREERADICAL>");
}

// The options make one element at most, in any letter case, and hand it the
// name of the plug-in's structure; the procedure makes none.
TEST(PolPlug, OptionsMakeOneElementAndHandItTheirStructure) {
  struct Case {
    const char* kinetics;
    const char* method;
    V zn, fr;
  };
  const std::vector<Case> cases = {
      {"Zeigler Natta", "Equation", {"1"}, {}},  {"zeigler NATTA", "equation", {"1"}, {}},
      {"Free-Radical", "Equation", {}, {"1"}},   {"FREE-RADICAL", "EQUATION", {}, {"1"}},
      {"Zeigler Natta", "Procedure", {}, {}},    {"Free-Radical", "procedure", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kinetics) + "/" + c.method);
    Plugin p = SUValue::CompareCI(c.kinetics, "Zeigler Natta") == 0 ? ZieglerNatta(c.kinetics, c.method)
                                                                    : FreeRadical(c.kinetics, c.method);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.Set("QZ_ZN_SET1"), c.zn);
    EXPECT_EQ(p.Set("QZ_FR_SET1"), c.fr);
    EXPECT_EQ(p.Element("ZN(1)") != nullptr, !c.zn.empty());
    EXPECT_EQ(p.Element("FR(1)") != nullptr, !c.fr.empty());
    auto ordinals = p.ByOrdinal();
    EXPECT_EQ(ordinals[3], V({"QZ_ZN_SET1"}));
    EXPECT_EQ(ordinals[4], V({"QZ_FR_SET1"}));
    EXPECT_EQ(ordinals[8], c.zn.empty() ? V{} : V({"ZN(1).ZN"}));
    EXPECT_EQ(ordinals[9], c.fr.empty() ? V{} : V({"FR(1).FR"}));
    // The element works on the plug-in's structure, and the free-radical
    // element's mechanism on the same.
    if (!c.zn.empty()) {
      EXPECT_STREQ(p.Find("ZN(1).ZN")->CurrentValue().String(), "OPENZN");
      EXPECT_EQ(qzhost::Through(p.Find("ZN(1).ZN")), qzhost::Through(p.Find("OPENZN")));
    }
    if (!c.fr.empty()) {
      EXPECT_STREQ(p.Find("FR(1).FR")->CurrentValue().String(), "OPENFR");
      EXPECT_EQ(qzhost::Through(p.Find("FR(1).FRM.FR")), qzhost::Through(p.Find("OPENFR")));
    }
  }
}

TEST(PolPlug, TemperatureBoundsAndAnEvenComposition) {
  struct Case {
    V components;
    V z;
  };
  const std::vector<Case> cases = {
      {{"A", "B", "C", "D"}, {"0.25", "0.25", "0.25", "0.25"}},
      {{"A"}, {"1"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.components.size());
    Plugin p("Free-Radical", "Procedure", c.components);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    V z;
    for (const auto& a : p.r().assignments)
      if (a.ordinal == 7) z.push_back(qzhost::FormatReal(a.value.Real()).substr(0, 4));
    V want;
    for (const auto& x : c.z) want.push_back(x == "1" ? "1.0" : x);
    EXPECT_EQ(z, want);
    EXPECT_EQ(p.s.Value("PP", "T.UPPER"), 9726.85);
    EXPECT_EQ(p.s.Value("PP", "T.LOWER"), -253.15);
  }
}

// Each branch's equations, in order, and their number by the formulas:
// Ziegler-Natta |C| + |G| + 1 + 2 |SITES| |CATSITEATTS| |CATALYST| + 2 |CATATTS| |CATALYST|,
// free radical |C| + 1 + |POLYMER| + |F| + 1.
TEST(PolPlug, EachBranchPushesItsStatementsInOrder) {
  Plugin zn = ZieglerNatta();
  ASSERT_TRUE(zn.s.Run()) << zn.s.Errors();
  V names = zn.Names();
  ASSERT_EQ(names.size(), 3u + 3u + 1u + 2u * 2 * 3 * 1 + 2u * 2 * 1);
  EXPECT_EQ(V(names.begin(), names.begin() + 7),
            V({"QZ_Eqn1", "QZ_Eqn1", "QZ_Eqn1", "QZ_Eqn9", "QZ_Eqn9", "QZ_Eqn9", "QZ_Eqn10"}));
  // Per (site, attribute): its "QZ_Eqn11", then its "QZ_Eqn12".
  V block;
  for (std::size_t i = 7; i < 19; ++i)
    block.push_back(names[i].substr(6) + " " +
                    zn.Stream(zn.r().equations[i]).substr(5, zn.Stream(zn.r().equations[i]).find(' ', 5) - 5));
  EXPECT_EQ(block, V({"11 CATSITE(1,CVSFLOW)", "12 RCATSITE(1,CVSFLOW)", "11 CATSITE(1,CISFLOW)",
                      "12 RCATSITE(1,CISFLOW)", "11 CATSITE(1,P0FLOW)", "12 RCATSITE(1,P0FLOW)",
                      "11 CATSITE(2,CVSFLOW)", "12 RCATSITE(2,CVSFLOW)", "11 CATSITE(2,CISFLOW)",
                      "12 RCATSITE(2,CISFLOW)", "11 CATSITE(2,P0FLOW)", "12 RCATSITE(2,P0FLOW)"}));
  EXPECT_EQ(V(names.begin() + 19, names.end()), V({"QZ_Eqn13", "QZ_Eqn14", "QZ_Eqn13", "QZ_Eqn14"}));
  EXPECT_EQ(zn.Stream(zn.r().equations[8]), "[20] RCATSITE(1,CVSFLOW) ZN(1).RCATSITE(C1,1,CVSFLOW)");
  EXPECT_EQ(zn.Stream(zn.r().equations[20]), "[20] RCATSCALAR(CPSFLOW) ZN(1).RCATSCALAR(C1,CPSFLOW)");
  EXPECT_EQ(zn.Stream(zn.r().equations[6]), "[20] ZN(1).RHOL RHOL");
  for (const auto& e : zn.r().equations) EXPECT_EQ(e.group - zn.r().firstGroup, e.name == "QZ_Eqn1" ? 1 : 2);
  EXPECT_EQ(qzhost::CheckStreams(zn.r()), V{});

  Plugin fr = FreeRadical();
  ASSERT_TRUE(fr.s.Run()) << fr.s.Errors();
  EXPECT_EQ(fr.Names(), V({"QZ_Eqn1", "QZ_Eqn1", "QZ_Eqn1", "QZ_Eqn5[1]", "QZ_Eqn6", "QZ_Eqn7", "QZ_Eqn7",
                           "QZ_Eqn7", "QZ_Eqn8"}));
  EXPECT_EQ(fr.Stream(*fr.Named(6)[0]), "[20] [21] FR(1).XP MW [21] Z(P) MWS(P)");
  EXPECT_EQ(fr.NonZeros(*fr.Named(6)[0]), V({"FR(1).XP", "MW", "Z(P)", "MWS(P)"}));
  EXPECT_EQ(fr.Stream(*fr.Named(7)[2]), "[20] FR(1).X(P) Z(P)");
  EXPECT_EQ(fr.r().equations[3].procStatement, 610751120);
  EXPECT_EQ(qzhost::CheckStreams(fr.r()), V{});
}

TEST(PolPlug, TheMolarRatesCarryTheLiquidVolume) {
  Plugin p("Free-Radical", "Procedure", {"A", "B"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const auto eqs = p.Named(1);
  ASSERT_EQ(eqs.size(), 2u);
  EXPECT_EQ(p.Stream(*eqs[1]), "[20] [21] RATEPOL(B) MWS(B) [21] RI(B) VL");
  EXPECT_EQ(p.NonZeros(*eqs[1]), V({"RATEPOL(B)", "MWS(B)", "RI(B)", "VL"}));
  // RATEPOL MWS = RI VL.
  p.s.State("PP", "VL", 2.5);
  p.s.State("PP", "MWS(A)", 40.0);
  p.s.State("PP", "RI(A)", 8.0);
  p.s.State("PP", "RATEPOL(A)", 0.5);
  EXPECT_NEAR(p.Residual(*eqs[0]), 0.0, 1e-12);
  p.s.State("PP", "RATEPOL(A)", 0.6);
  EXPECT_NEAR(p.Residual(*eqs[0]), 4.0, 1e-12);
}

// The procedure branch: the call by the sets, its identifier on every
// procedure equation, one equation per output element.
TEST(PolPlug, TheProcedureBranchCallsOneRoutineBySitesAndCatalystAttributes) {
  struct Case {
    Values values;
    const char* name;
    int id;
    std::size_t equations;  // procedure equations
  };
  const Values segments = {{"ATTS", "ZMOM,SFLOW"}, {"SEGMENTS", "S1,S2"}, {"SEGATTS", "SFLOW"}};
  const std::vector<Case> cases = {
      // |C| + |ATTS| + |SEGMENTS| |SEGATTS|, whatever CATATTS holds.
      {{{"ATTS", "ZMOM,SFLOW"}, {"SEGMENTS", "S1,S2"}, {"SEGATTS", "SFLOW"}, {"CATATTS", "CPSFLOW"}},
       "QZ_Eqn2", 610753024, 2 + 2 + 2},
      {{{"SITES", "1,2"}, {"SITEATTS", "SZMOM"}, {"CATATTS", "CPSFLOW,CDSFLOW"}, {"CATSITEATTS", "CVSFLOW"}},
       "QZ_Eqn3", 610749216, 2 + 2 + 0 + 2 + 2},
      {{{"SITES", "1"}, {"SITEATTS", "SZMOM"}, {"SEGMENTS", "S1"}, {"SITESEGATTS", "SSFLOW"}, {"CATSITEATTS", "CVSFLOW"}},
       "QZ_Eqn4", 610754256, 2 + 1 + 1 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plugin p("Zeigler Natta", "PROCEDURE", {"A", "B"}, {}, c.values);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    std::size_t calls = 0;
    for (const auto& e : p.r().equations) {
      if (!e.procedure) continue;
      ++calls;
      EXPECT_EQ(e.name.substr(0, 7), c.name);
      EXPECT_EQ(e.procStatement, c.id);
      EXPECT_EQ(e.group - p.r().firstGroup, 2);
    }
    EXPECT_EQ(calls, c.equations);
    EXPECT_EQ(p.r().equations.size(), 2u + c.equations);
    EXPECT_EQ(qzhost::CheckStreams(p.r()), V{});
  }
}

// A catalyst of the plug-in that the element's structure lacks: the host
// names the element the tie would read, never following a missing one.
TEST(PolPlug, ACatalystTheElementLacksIsAHostErrorNamingItsElement) {
  Plugin p("Zeigler Natta", "Equation", {"C1", "M", "P"},
           {{"SITES", "1"}, {"CATALYST", "C1"}, {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW"}},
           {{"OPENZN.CATALYST(1)", "C1"}, {"CATALYST", "C2"}, {"SITES", "1"}, {"CATSITEATTS", "CVSFLOW"}});
  EXPECT_FALSE(p.s.Run());
  EXPECT_NE(p.s.Errors().find("ZN(1).CATSITE(C2,1,CVSFLOW) has no element"), std::string::npos) << p.s.Errors();
}

// The routine's equations vanish where the rates are the routine's: two
// reactions named (of three numbers) at 80 C over an even mixture of A and B.
TEST(PolPlug, TheRoutinesRatesSatisfyItsEquations) {
  Plugin p("Free-Radical", "Procedure", {"A", "B"}, {}, {{"REACTIONSET", "1,2,3"}, {"REACTIONS(1)", "R1"}, {"REACTIONS(3)", "R3"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const double r = 2 * 1e-3 * std::exp(-5000.0 * (1.0 / 353.15 - 1.0 / 298.15));
  const double a = 0.5 * qzhost::MolarWeight("A"), b = 0.5 * qzhost::MolarWeight("B");
  p.s.State("PP", "T", 80.0);
  p.s.State("PP", "RI(A)", r * ((a + b) / 2 - a));
  p.s.State("PP", "RI(B)", r * ((a + b) / 2 - b));
  const auto calls = p.Named(2);  // none by that name: the call's equations carry their output
  EXPECT_TRUE(calls.empty());
  int checked = 0;
  for (const auto& e : p.r().equations) {
    if (!e.procedure) continue;
    EXPECT_NEAR(p.Residual(e), 0.0, 1e-12) << e.name;
    ++checked;
  }
  EXPECT_EQ(checked, 2);
  p.s.State("PP", "RI(A)", 0.0);
  EXPECT_GT(std::fabs(p.Residual(p.r().equations[2])), 1e-6);
}

// The elements' own equations act on the plug-in's rate arrays, and the
// plug-in's ties vanish at a state that agrees.
TEST(PolPlug, ElementsDefineThePluginsRatesAndTakeItsState) {
  Plugin zn = ZieglerNatta();
  ASSERT_TRUE(zn.s.Run()) << zn.s.Errors();
  for (const char* link : {"RI", "RSITE", "RSITESEG", "T", "MWS", "POLSITE"})
    EXPECT_EQ(qzhost::Through(zn.Find(std::string("ZN(1).") + link)), zn.Find(link)) << link;
  zn.s.State("PP", "Z(M)", 0.3);
  zn.s.State("PP", "ZN(1).X(M)", 0.3);
  zn.s.State("PP", "RHOL", 12.0);
  zn.s.State("PP", "ZN(1).RHOL", 12.0);
  EXPECT_NEAR(zn.Residual(*zn.Named(9)[1]), 0.0, 1e-15);
  EXPECT_NEAR(zn.Residual(*zn.Named(10)[0]), 0.0, 1e-15);

  Plugin fr = FreeRadical();
  ASSERT_TRUE(fr.s.Run()) << fr.s.Errors();
  for (const char* link : {"RI", "RSCALAR", "RSEG", "T", "P", "MWS", "POLSCALAR"})
    EXPECT_EQ(qzhost::Through(fr.Find(std::string("FR(1).FRM.") + link)), fr.Find(link)) << link;
  // XP MW = Z(P) MWS(P).
  fr.s.State("PP", "MW", 50.0);
  fr.s.State("PP", "Z(P)", 0.1);
  fr.s.State("PP", "MWS(P)", 100.0);
  fr.s.State("PP", "FR(1).XP", 0.2);
  EXPECT_NEAR(fr.Residual(*fr.Named(6)[0]), 0.0, 1e-12);
}

}  // namespace
