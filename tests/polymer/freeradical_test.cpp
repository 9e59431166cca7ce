// The free-radical kinetics block, driven through its exported factory
// inside an enclosing stand-in of the plug-in, with its shared structure
// made for its reference FR: what it registers and assigns, the gel-effect
// statement each group takes, residuals at hand-made states, and its
// mechanism FRM, which shares its structure and links into it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "host/format.h"
#include "host/holders.h"
#include "tests/polymer/kinetics_support.h"

namespace {

using qztest::polymer::Options;
using qztest::polymer::V;
using qztest::polymer::Values;

struct Wrapper : qztest::polymer::Block {
  explicit Wrapper(Values values = {})
      : Block("FREERADICAL", "W", "PLUG", {"A", "B"}, {{"POLY-ATT", "ZMOM,SFLOW"}}, values) {}
  V Order() {
    V out;
    for (const auto& e : r().equations)
      out.push_back(e.name.substr(6) + "+" + std::to_string(e.group - r().firstGroup));
    return out;
  }
  // The equations after the temperature and the groups without gel effect.
  V Tail() {
    V out;
    for (const auto& o : Order())
      if (o.rfind("1+", 0) != 0 && o.rfind("2+", 0) != 0) out.push_back(o);
    return out;
  }
  QZ_Containable* Find(const std::string& path) { return s.Flowsheet().Find("W", path); }
  void Param(const char* group, int k, double value) {
    s.State("W", std::string("FR.GELPARAMS(") + group + ",a" + std::to_string(k) + ")", value);
  }
};

TEST(FreeRadical, RegistersGlobalsLinksThenItsOwnMembersAndTheMechanism) {
  Wrapper w;
  ASSERT_TRUE(w.s.Run()) << w.s.Errors();
  ASSERT_EQ(w.m->PropertyCount(), 23);
  V names;
  for (int i = 0; i < 23; ++i) names.push_back(w.m->Property(i)->Name());
  EXPECT_EQ(names, V({"T_MAX", "T_MIN", "ATTS", "MWS", "P", "POLSCALAR", "POLSEG", "RI", "RSCALAR",
                      "RSEG", "SEGATTS", "SEGMENTS", "T", "FR", "XP", "X", "RHOL", "TAU", "BETA",
                      "RATES", "GF", "TK", "FRM"}));
  EXPECT_STREQ(w.m->Property(22)->TypeName(), "QZ_FRMECH");
  EXPECT_STREQ(w.m->Property(0)->Description(), "Temperature upper limit (C)");
  EXPECT_STREQ(w.m->FindProperty("GF")->Description(), "Gel effect factor");
  EXPECT_EQ(w.m->FindProperty("TK")->Description(), nullptr);
}

TEST(FreeRadical, AssignsRatiosTemperatureBoundsAndHandsItsStructureOn) {
  Wrapper w;
  ASSERT_TRUE(w.s.Run()) << w.s.Errors();
  std::map<int, std::string> assigned;
  for (const auto& a : w.r().assignments)
    assigned[a.ordinal] = qzhost::PathOf(a.target, w.m) + " = " +
                          (a.value.ValueType() == QZ_VT_REAL ? qzhost::FormatReal(a.value.Real())
                                                             : qzhost::Quote(a.value.String()));
  EXPECT_EQ(assigned, (std::map<int, std::string>{{1, "T_MAX = 9726.85"},
                                                  {2, "T_MIN = -253.15"},
                                                  {3, "TAU = 1e-04"},
                                                  {4, "TAU.SCALE = 1e-04"},
                                                  {5, "BETA = 1e-04"},
                                                  {6, "BETA.SCALE = 1e-04"},
                                                  {7, "TK.UPPER = 10000.0"},
                                                  {8, "TK.LOWER = 19.99999999999997"},
                                                  {9, "FRM.FR = \"FR\""}}));
  // The mechanism reaches the same structure, and its links lead to this
  // block's members.
  EXPECT_EQ(qzhost::Through(w.Find("FRM.FR")), qzhost::Through(w.Find("FR")));
  for (const char* link : {"TK", "GF", "X", "XP", "RHOL", "TAU", "BETA", "RATES"})
    EXPECT_EQ(qzhost::Through(w.Find(std::string("FRM.") + link)), w.Find(link)) << link;
  // And on to the plug-in's through this block's own links.
  for (const char* link : {"RI", "RSCALAR", "T", "MWS"})
    EXPECT_EQ(qzhost::Through(w.Find(std::string("FRM.") + link)), qzhost::Through(w.Find(link)))
        << link;
}

TEST(FreeRadical, DefaultGelDataGiveNineEquationsEveryFactorOne) {
  Wrapper w;
  ASSERT_TRUE(w.s.Run()) << w.s.Errors();
  EXPECT_EQ(w.Order(), V({"1+1", "2+2", "2+2", "2+2", "2+2", "2+2", "2+2", "2+2", "2+2"}));
  EXPECT_EQ(qzhost::CheckStreams(w.r()), V{});
  const auto& first = *w.Named(1)[0];
  EXPECT_EQ(w.Stream(first), "[20] TK [19] 273.15 T");
  EXPECT_EQ(w.NonZeros(first), V({"TK", "T"}));
  w.s.State("W", "T", 60.0);
  w.s.State("W", "TK", 333.15);
  EXPECT_NEAR(w.Residual(first), 0.0, 1e-9);
  V groups;
  for (const auto* e : w.Named(2)) {
    std::string gf = w.Stream(*e).substr(10);  // "[19] -1.0 GF(...)"
    groups.push_back(gf);
    w.s.State("W", gf, 1.0);
    EXPECT_NEAR(w.Residual(*e), 0.0, 1e-15) << gf;
  }
  EXPECT_EQ(groups, V({"GF(CHAT-AGENT)", "GF(CHAT-MON)", "GF(CHAT-POL)", "GF(CHAT-SOL)", "GF(INIT-EFF)",
                       "GF(INITIATION)", "GF(PROPAGATION)", "GF(TERMINATION)"}));
}

// One table over switches and correlations, in any letter case.
TEST(FreeRadical, GelGroupsTakeTheirStatement) {
  struct Case {
    Values values;
    V tail;
    int unused;  // "QZ_Eqn2" instances
  };
  const std::vector<Case> cases = {
      {{{"FR.GELEFFECT(INITIATION)", "Hide"}}, {"3+3"}, 7},
      {{{"FR.GELEFFECT(INITIATION)", "hIDE"}}, {"3+3"}, 7},
      {{{"FR.GELEFFECT(PROPAGATION)", "Yes"}, {"FR.GELCORR(PROPAGATION)", "correlation 1"}}, {"4+3"}, 7},
      {{{"FR.GELEFFECT(PROPAGATION)", "Yes"}}, {"5+3"}, 7},  // the type's default
      {{{"FR.GELEFFECT(PROPAGATION)", "Yes"}, {"FR.GELCORR(PROPAGATION)", "CORRELATION 2"}}, {"5+3"}, 7},
      {{{"FR.GELEFFECT(PROPAGATION)", "Yes"}, {"FR.GELCORR(PROPAGATION)", "User Correlation"}}, {}, 7},
      {{{"FR.GELEFFECT(CHAT-MON)", "Yes"},
        {"FR.GELCORR(CHAT-MON)", "Correlation 1"},
        {"FR.GELEFFECT(TERMINATION)", "Hide"},
        {"FR.GELEFFECT(INIT-EFF)", "Yes"}},
       {"4+3", "5+3", "3+3"}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.back().first + "=" + c.values.back().second);
    Wrapper w(c.values);
    ASSERT_TRUE(w.s.Run()) << w.s.Errors();
    EXPECT_EQ(w.Tail(), c.tail);
    EXPECT_EQ(static_cast<int>(w.Named(2).size()), c.unused);
    EXPECT_EQ(qzhost::CheckStreams(w.r()), V{});
  }
}

TEST(FreeRadical, CorrelationStreamsAndTheirFactorsAtAState) {
  Wrapper w({{"FR.GELEFFECT(PROPAGATION)", "Yes"},
             {"FR.GELCORR(PROPAGATION)", "Correlation 1"},
             {"FR.GELEFFECT(TERMINATION)", "Yes"}});
  ASSERT_TRUE(w.s.Run()) << w.s.Errors();
  const auto& one = *w.Named(4).at(0);
  const auto& two = *w.Named(5).at(0);
  auto a = [](const char* g, int k) { return std::string("FR.GELPARAMS(") + g + ",a" + std::to_string(k) + ")"; };
  const std::string P = "PROPAGATION", T = "TERMINATION";
  EXPECT_EQ(w.Stream(one), "[20] GF(PROPAGATION) [22] " + a("PROPAGATION", 1) + " [19] 1 [21] " +
                               a("PROPAGATION", 2) + " [24] [19] 1e-05 XP " + a("PROPAGATION", 3));
  EXPECT_EQ(w.NonZeros(one),
            V({"GF(PROPAGATION)", a("PROPAGATION", 1), a("PROPAGATION", 2), "XP", a("PROPAGATION", 3)}));
  auto t = [&](int k) { return a("TERMINATION", k); };
  EXPECT_EQ(w.Stream(two),
            "[20] GF(TERMINATION) [24] [19] 1e-05 [21] [22] [19] " + t(1) + " [21] " + t(2) + " TK [20] 1 [21] " +
                t(9) + " XP [36] [15] [19] [19] [21] [19] " + t(3) + " [21] " + t(4) + " TK XP [21] [19] " +
                t(5) + " [21] " + t(6) + " TK [40] XP [21] [19] " + t(7) + " [21] " + t(8) + " TK [24] XP 3 " +
                t(10));
  EXPECT_EQ(w.NonZeros(two).size(), 19u);
  // Correlation 1 at XP = 0: GF = a1 / (1 + a2 1e-5^a3).
  w.Param("PROPAGATION", 1, 0.8);
  w.Param("PROPAGATION", 2, 3.0);
  w.Param("PROPAGATION", 3, 0.5);
  w.s.State("W", "XP", 0.0);
  w.s.State("W", "GF(PROPAGATION)", 0.8 / (1.0 + 3.0 * std::pow(1e-5, 0.5)));
  EXPECT_NEAR(w.Residual(one), 0.0, 1e-14);
  // Correlation 2 at a state with every parameter in play.
  const double tk = 350.0, xp = 0.3;
  double p[11] = {0, 0.9, 1e-4, 0.2, 1e-3, 0.1, 2e-4, 0.05, 1e-5, 0.4, 1.5};
  for (int k = 1; k <= 10; ++k) w.Param("TERMINATION", k, p[k]);
  w.s.State("W", "TK", tk);
  w.s.State("W", "XP", xp);
  const double gf = std::pow(1e-5 + (p[1] + p[2] * tk) / (1 - p[9] * xp) *
                                        std::exp(-((p[3] + p[4] * tk) * xp + (p[5] + p[6] * tk) * xp * xp +
                                                   (p[7] + p[8] * tk) * xp * xp * xp)),
                             p[10]);
  w.s.State("W", "GF(TERMINATION)", gf);
  EXPECT_NEAR(w.Residual(two), 0.0, 1e-12);
  w.s.State("W", "GF(TERMINATION)", gf + 0.01);
  EXPECT_NEAR(w.Residual(two), 0.01, 1e-12);
}

}  // namespace
