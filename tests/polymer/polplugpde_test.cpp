// The distributed polymer kinetics plug-in, driven through its exported
// factory inside an enclosing stand-in of its reactor: what it registers,
// its molar rates without a volume, the identifiers of its procedure calls,
// its numbered-correlation free-radical element; and, for both plug-ins,
// options under which the equation branch has no element to read.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/holders.h"
#include "tests/polymer/kinetics_support.h"

namespace {

using qztest::polymer::Options;
using qztest::polymer::V;
using qztest::polymer::Values;

struct Plugin : qztest::polymer::Block {
  Plugin(const char* method, V components, Options options, Values values, const char* type = "POLPLUGPDE")
      : Block(type, "PP", "REACTOR", components, options, With(method, values)) {}
  static Values With(const char* method, Values values) {
    values.insert(values.begin(), {"POLMETHOD", method});
    return values;
  }
  QZ_VarParamProp* Find(const std::string& path) { return s.Flowsheet().Find(name, path); }
};

Plugin FreeRadical() {
  return Plugin("Equation", {"A", "B", "P"}, {{"POLY-ATT", "ZMOM,SFLOW"}}, {{"ATTS", "ZMOM"}, {"POLYMER", "P"}});
}

TEST(PolPlugPde, RegistersTheLumpedPluginsMembersWithoutItsVolumeAndSegmentWeights) {
  Plugin p = FreeRadical();
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  ASSERT_EQ(p.m->PropertyCount(), 42);
  V names;
  for (int i = 0; i < 42; ++i) names.push_back(p.m->Property(i)->Name());
  EXPECT_EQ(names,
            V({"T_MAX",      "T_MIN",      "ATTS",        "CATALYST",    "CATATTS",    "CATSITEATTS", "MWS",
               "POLKINETICS", "POLMETHOD", "POLYMER",     "REACTIONS",   "REACTIONSET", "SEGATTS",    "SEGMENTS",
               "SITEATTS",   "SITES",      "SITESEGATTS", "POLSCALAR",   "RSCALAR",    "POLSEG",      "RSEG",
               "RI",         "POLSITE",    "RSITE",       "POLSITESEG",  "RSITESEG",   "CATSCALAR",   "RCATSCALAR",
               "CATSITE",    "RCATSITE",   "RATEPOL",     "T",           "P",          "Z",           "RHOL",
               "MW",         "OPENZN",     "OPENFR",      "QZ_ZN_SET1",  "ZN",         "QZ_FR_SET1",  "FR"}));
  EXPECT_STREQ(p.m->FindProperty("OPENFR")->TypeName(), "QZ_GLOBALSTRUCTUREREFNAME<QZ_FRGLOBAL2>");
  EXPECT_STREQ(p.m->FindProperty("FR")->TypeName(), "QZ_ARRAY_I<QZ_FREERADICAL2,QZ_FREERADICAL2>");
  EXPECT_FALSE(p.m->ContainerDerivesFrom("Model POLPLUG\tV11"));
  EXPECT_TRUE(p.m->ContainerDerivesFrom("model polplugpde\tv11"));
}

TEST(PolPlugPde, TheMolarRatesStandOnTheMassRatesBasis) {
  Plugin p = FreeRadical();
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const auto eqs = p.Named(1);
  ASSERT_EQ(eqs.size(), 3u);
  for (std::size_t k = 0; k < eqs.size(); ++k) {
    const std::string i = V({"A", "B", "P"})[k];
    EXPECT_EQ(p.Stream(*eqs[k]), "[20] [21] RATEPOL(" + i + ") MWS(" + i + ") RI(" + i + ")");
    EXPECT_EQ(p.NonZeros(*eqs[k]), V({"RATEPOL(" + i + ")", "MWS(" + i + ")", "RI(" + i + ")"}));
    EXPECT_EQ(eqs[k]->group - p.r().firstGroup, 1);
  }
  p.s.State("PP", "MWS(B)", 40.0);
  p.s.State("PP", "RI(B)", 8.0);
  p.s.State("PP", "RATEPOL(B)", 0.2);
  EXPECT_NEAR(p.Residual(*eqs[1]), 0.0, 1e-12);
  // The free-radical element is the numbered-correlation kind, over the
  // plug-in's structure, and its mechanism links into the plug-in.
  qzhost::ModelRecord* element = p.s.Flowsheet().Record("PP", "FR(1)");
  ASSERT_NE(element, nullptr);
  EXPECT_TRUE(element->model->ContainerDerivesFrom("Model FREERADICAL2\tV11"));
  EXPECT_STREQ(p.Find("FR(1).FR")->String(), "OPENFR");
  EXPECT_EQ(qzhost::Through(p.Find("FR(1).FRM.FR")), qzhost::Through(p.Find("OPENFR")));
  EXPECT_EQ(qzhost::Through(p.Find("FR(1).FRM.RI")), p.Find("RI"));
  EXPECT_EQ(p.Stream(*p.Named(7)[0]), "[20] FR(1).X(A) Z(A)");
  EXPECT_EQ(p.r().equations[3].procStatement, 610752352);
  EXPECT_EQ(qzhost::CheckStreams(p.r()), V{});
}

TEST(PolPlugPde, ItsCallsCarryTheirOwnIdentifiers) {
  struct Case {
    Values values;
    const char* name;
    int id;
  };
  const std::vector<Case> cases = {
      {{{"ATTS", "ZMOM"}}, "QZ_Eqn2", 610751792},
      {{{"SITES", "1"}, {"SITEATTS", "SZMOM"}, {"CATATTS", "CPSFLOW"}}, "QZ_Eqn3", 610748768},
      {{{"SITES", "1"}, {"SITEATTS", "SZMOM"}}, "QZ_Eqn4", 610752128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plugin p("procedure", {"A", "B"}, {}, c.values);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    int calls = 0;
    for (const auto& e : p.r().equations) {
      if (!e.procedure) continue;
      ++calls;
      EXPECT_EQ(e.name.substr(0, 7), c.name);
      EXPECT_EQ(e.procStatement, c.id);
    }
    EXPECT_GT(calls, 0);
    EXPECT_EQ(qzhost::CheckStreams(p.r()), V{});
  }
}

// With a method that is neither "Procedure" nor "Equation" no element is
// made; the branch the kinetics name reads nothing through the missing
// element: the host names it, and nothing of the branch is pushed.
TEST(PolPlugPde, ABranchWithoutItsElementIsAHostErrorNamingIt) {
  struct Case {
    const char* type;
    const char* kinetics;
    const char* element;
  };
  const std::vector<Case> cases = {
      {"POLPLUG", "Free-Radical", "FR(1)"},
      {"POLPLUG", "Zeigler Natta", "ZN(1)"},
      {"POLPLUGPDE", "Free-Radical", "FR(1)"},
      {"POLPLUGPDE", "Zeigler Natta", "ZN(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.kinetics);
    qztest::Sheet s;
    QZ_ModelType* m = s.Add(qztest::Models(), c.type, "PP");
    std::string error;
    ASSERT_TRUE(s.Flowsheet().Enclose("PP", "REACTOR", error)) << error;
    ASSERT_TRUE(s.Flowsheet().DeclareLinked("PP", error)) << error;
    s.Components("PP", {"A", "B"});
    s.Set("PP", "POLKINETICS", c.kinetics);
    // A reactor whose method holds a value its option type does not list.
    auto* method = dynamic_cast<QZ_VarParamProp*>(
        dynamic_cast<QZ_ModelType*>(m->Parent())->FindProperty("POLMETHOD"));
    ASSERT_NE(method, nullptr);
    method->SetCurrentValue(SUValue("Batch"));
    EXPECT_FALSE(s.Run());
    EXPECT_NE(s.Errors().find(std::string(c.element) + " has no element"), std::string::npos) << s.Errors();
    EXPECT_EQ(s.Flowsheet().Record("PP", c.element), nullptr);
    // Only the molar rates, the same in both walks.
    V names;
    for (const auto& e : s.Record("PP").equations) names.push_back(e.name);
    EXPECT_EQ(names, V({"QZ_Eqn1", "QZ_Eqn1"}));
    EXPECT_EQ(qzhost::CheckStreams(s.Record("PP")), V{});
  }
}

}  // namespace
