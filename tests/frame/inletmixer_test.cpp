// The two inlet mixers, driven through their factories with feeds connected
// as a host connects them.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "frame/inletmixer.h"
#include "frame/inletmixerfwd.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Mixer {
  Sheet s;
  std::string model;
  explicit Mixer(const std::string& m, std::vector<std::string> feeds,
                 std::vector<std::string> components = {"A", "B"}) : model(m) {
    s.Add(Models(), m, "M");
    s.Components("M", components);
    if (!feeds.empty()) Connect(feeds);
  }
  void Connect(const std::vector<std::string>& feeds) {
    std::vector<qzhost::Flowsheet::Connection> cs;
    for (const auto& f : feeds) cs.push_back({f, {}});
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Connect("M", "IN_F", cs, error)) << error;
  }
  qzhost::ModelRecord& r() { return s.Record("M"); }
  V Names() {
    V out;
    for (const auto& e : r().equations) out.push_back(e.name);
    return out;
  }
  V Conditions() {
    V out;
    for (const auto& item : r().layout)
      if (item.kind == qzhost::LayoutItem::Condition) out.push_back(item.label);
    return out;
  }
};

TEST(InletMixer, OneFeedCopiesItsCompositionAndEnthalpy) {
  Mixer m("INLETMIXER", {"S1"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  EXPECT_EQ(m.Names(), (V{"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn2", "QZ_Eqn5", "QZ_Eqn10", "QZ_Eqn11"}));
  EXPECT_TRUE(m.Conditions().empty());
  EXPECT_EQ(qztest::Text(m.r(), m.r().equations[2].stream), "[20] ZIN(B) IN_F.CONNECTION(S1).Z(B)");
  EXPECT_EQ(qztest::Text(m.r(), m.r().equations[3].stream), "[20] HIN IN_F.CONNECTION(S1).H");
}

TEST(InletMixer, TwoFeedsGiveConditionalEquations) {
  Mixer m("INLETMIXER", {"S1", "S2"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  EXPECT_EQ(m.Conditions(), (V{"QZ_If3", "QZ_If3", "QZ_If5"}));
  // Then- and else-branch share their index; the condition carries it.
  std::map<std::string, int> index;
  for (const auto& e : m.r().equations) index[e.name] = e.index;
  EXPECT_EQ(index["QZ_Eqn6"], index["QZ_Eqn7"]);
  for (const auto& item : m.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition) {
      EXPECT_EQ(qztest::Text(m.r(), item.condition), "[9] FIN EPS");
      EXPECT_EQ(item.depth, 1);
      EXPECT_EQ(item.endIndex, item.first);  // one equation per branch
    }
  auto eq3 = qztest::Equations(m.r(), "QZ_Eqn3");
  ASSERT_EQ(eq3.size(), 2u);
  EXPECT_EQ(qztest::NonZeros(m.r(), *eq3[0]),
            (V{"FIN", "ZIN(A)", "IN_F.CONNECTION(S1).F", "IN_F.CONNECTION(S1).Z(A)",
               "IN_F.CONNECTION(S2).F", "IN_F.CONNECTION(S2).Z(A)"}));
  EXPECT_EQ(qztest::NonZeros(m.r(), *qztest::Equations(m.r(), "QZ_Eqn4")[1]),
            (V{"NC", "ZIN(B)", "IN_F.CONNECTION(S1).Z(B)", "IN_F.CONNECTION(S2).Z(B)"}));
}

TEST(InletMixer, PressureDrivenAndReverseFlowSwitchTheStatements) {
  struct Case {
    bool pdriven, rflow;
    V names;
    int specs;  // reverse-flow spec codes fixed
  };
  for (const Case& c : std::vector<Case>{
           {false, false, {"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn2", "QZ_Eqn5", "QZ_Eqn10", "QZ_Eqn11"}, 5},
           {true, false, {"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn2", "QZ_Eqn5", "QZ_Eqn9", "QZ_Eqn11"}, 5},
           {false, true, {"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn2", "QZ_Eqn5", "QZ_Eqn10", "QZ_Eqn11"}, 5},
           {true, true, {"QZ_Eqn8", "QZ_Eqn11"}, 0},
       }) {
    Mixer m("INLETMIXER", {"S1"});
    m.s.Set("M", "GLOBALPDRIVEN", c.pdriven ? "true" : "false");
    m.s.Set("M", "GLOBALRFLOW", c.rflow ? "true" : "false");
    ASSERT_TRUE(m.s.Run()) << m.s.Errors();
    EXPECT_EQ(m.Names(), c.names) << c.pdriven << c.rflow;
    int specs = 0;
    for (const auto& a : m.r().assignments) specs += a.ordinal >= 6;
    EXPECT_EQ(specs, c.specs) << c.pdriven << c.rflow;
  }
}

TEST(InletMixer, ReverseFlowValuesAreFixedOnlyWhereMatched) {
  Mixer m("INLETMIXER", {"S1"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  V targets;
  for (const auto& a : m.r().assignments)
    if (a.ordinal >= 6) targets.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, m.r().model));
  EXPECT_EQ(targets, (V{"6 IN_F.CONNECTION(S1).TREV.SPEC", "7 IN_F.CONNECTION(S1).HREV.SPEC",
                        "8 IN_F.CONNECTION(S1).VFREV.SPEC", "9 IN_F.CONNECTION(S1).ZREV(A).SPEC",
                        "9 IN_F.CONNECTION(S1).ZREV(B).SPEC"}));
}

TEST(InletMixer, AThirdFeedChangesNcOnTheNextRun) {
  for (const char* model : {"INLETMIXER", "INLETMIXERFWD"}) {
    Mixer m(model, {"S1", "S2"});
    ASSERT_TRUE(m.s.Run()) << m.s.Errors();
    EXPECT_EQ(m.s.Value("M", "NC"), 2.0);
    m.Connect({"S3"});
    ASSERT_TRUE(m.s.Run()) << m.s.Errors();
    EXPECT_EQ(m.s.Value("M", "NC"), 3.0) << model;
    EXPECT_EQ(qztest::Equations(m.r(), "QZ_Eqn1")[0]->stream.size(), 3u + 3 + 1);
  }
}

// Feeds at a given state; the mixed state computed here; every balance of
// both mixers then vanishes, through the then-branches with flow and the
// else-branches without.
TEST(InletMixer, BalancesVanishAtAConsistentState) {
  struct Feed {
    const char* name;
    double f, za, h, p;
  };
  const std::vector<Feed> feeds = {{"S1", 3.0, 0.2, -0.15, 2.5}, {"S2", 1.0, 0.6, -0.05, 1.8}};
  for (const char* model : {"INLETMIXER", "INLETMIXERFWD"})
    for (bool flowing : {true, false}) {
      SCOPED_TRACE(std::string(model) + (flowing ? " flowing" : " at rest"));
      Mixer m(model, {"S1", "S2"});
      ASSERT_TRUE(m.s.Run()) << m.s.Errors();
      double fin = 0, fz = 0, fh = 0, z = 0, h = 0, pmin = 1e9;
      for (const Feed& f : feeds) {
        double flow = flowing ? f.f : 0.0;
        std::string port = std::string("IN_F.CONNECTION(") + f.name + ")";
        m.s.State("M", port + ".F", flow);
        m.s.State("M", port + ".Z(A)", f.za);
        m.s.State("M", port + ".Z(B)", 1.0 - f.za);
        m.s.State("M", port + ".H", f.h);
        m.s.State("M", port + ".P", f.p);
        fin += flow;
        fz += flow * f.za;
        fh += flow * f.h;
        z += f.za;
        h += f.h;
        pmin = std::min(pmin, f.p);
      }
      double zin = flowing ? fz / fin : z / 2;
      double hin = flowing ? fh / fin : h / 2;
      m.s.State("M", "FIN", fin);
      m.s.State("M", "ZIN(A)", zin);
      m.s.State("M", "ZIN(B)", 1.0 - zin);
      m.s.State("M", "HIN", hin);
      m.s.State("M", "PIN", pmin);
      auto names = qzhost::ActiveEquations(m.r(), {});
      for (const auto& [index, residual] : qzhost::ActiveResiduals(m.r(), {})) {
        if (names[index] == "QZ_Eqn11") continue;  // the dummy equation
        EXPECT_NEAR(residual, 0.0, 1e-12) << names[index];
      }
      // Which branch held.
      bool sawThen = false, sawElse = false;
      for (const auto& [index, name] : names) {
        sawThen |= name == "QZ_Eqn3" || name == "QZ_Eqn6";
        sawElse |= name == "QZ_Eqn4" || name == "QZ_Eqn7";
      }
      EXPECT_EQ(sawThen, flowing);
      EXPECT_EQ(sawElse, !flowing);
    }
}

TEST(InletMixer, HelperMembersEvaluateTheListsOfTheEquations) {
  Mixer m("INLETMIXER", {"S1", "S2"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  m.s.State("M", "IN_F.CONNECTION(S1).P", 3.0);
  m.s.State("M", "IN_F.CONNECTION(S2).P", 5.0);
  m.s.State("M", "IN_F.CONNECTION(S1).F", 2.0);
  m.s.State("M", "IN_F.CONNECTION(S2).F", 4.0);
  auto* mixer = static_cast<QZ_INLETMIXER*>(m.r().model);
  EXPECT_EQ(mixer->Min0000000023C65750(-1, 0.0), 3.0);
  EXPECT_EQ(mixer->Min0000000023C65750(1, 5.0), 1.0);
  EXPECT_EQ(mixer->Sigma0000000023C63F50(), 6.0);
}

TEST(InletMixerFwd, OrdinalsLabelsAndGroups) {
  Mixer m("INLETMIXERFWD", {"S1", "S2"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  V got;
  for (const auto& a : m.r().assignments) got.push_back(std::to_string(a.ordinal));
  // Ordinals 5, 6 and 7 are three loops over the connections, not one.
  EXPECT_EQ(got, (V{"1", "2", "3", "4", "5", "5", "6", "6", "7", "7", "8", "8", "8", "8"}));
  EXPECT_EQ(m.Conditions(), (V{"QZ_If2", "QZ_If2", "QZ_If4"}));
  std::map<std::string, int> group;
  for (const auto& e : m.r().equations) group[e.name] = e.group - m.r().firstGroup;
  EXPECT_EQ(group, (std::map<std::string, int>{{"QZ_Eqn1", 1}, {"QZ_Eqn3", 2}, {"QZ_Eqn4", 2},
                                               {"QZ_Eqn6", 3}, {"QZ_Eqn7", 3}, {"QZ_Eqn9", 4}}));
  QZ_ModelType* model = m.r().model;
  V members;
  for (int i = 0; i < model->PropertyCount(); ++i) members.push_back(model->Property(i)->Name());
  EXPECT_EQ(members, (V{"EPS", "GLOBALPDRIVEN", "NC", "PDRIVEN", "FIN", "ZIN", "HIN", "PIN", "IN_F"}));
  EXPECT_EQ(model->Property(8)->Direction(), 4);
  EXPECT_EQ(model->Property(8)->HostPortKind(), 1);
}

TEST(InletMixerFwd, AFeedWithFewerComponentsIsAHostErrorNotACrash) {
  Mixer m("INLETMIXERFWD", {});
  std::string error;
  ASSERT_TRUE(m.s.Flowsheet().Connect("M", "IN_F", {{"S1", {"A"}}, {"S2", {}}}, error)) << error;
  EXPECT_FALSE(m.s.Run());
  EXPECT_NE(m.s.Errors().find("IN_F.CONNECTION(S1).Z(B) has no element"), std::string::npos)
      << m.s.Errors();
}

TEST(InletMixerFwd, NoFeedAtAll) {
  Mixer m("INLETMIXERFWD", {});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  // The several-feeds forms with empty lists, and the minimum of nothing.
  EXPECT_EQ(m.Names(), (V{"QZ_Eqn1", "QZ_Eqn3", "QZ_Eqn4", "QZ_Eqn3", "QZ_Eqn4", "QZ_Eqn6",
                          "QZ_Eqn7", "QZ_Eqn9"}));
  EXPECT_EQ(qztest::Text(m.r(), m.r().equations.back().stream), "[20] PIN [47] [0]");
  EXPECT_EQ(m.s.Value("M", "NC"), 0.0);
  m.s.Set("M", "GLOBALPDRIVEN", "true");
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  EXPECT_EQ(qztest::Equations(m.r(), "QZ_Eqn8").size(), 0u);
}

}  // namespace
