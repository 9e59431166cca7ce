// The column stage's reactions, heat duty and heat loss, draws and relief,
// feeds above and on the stage with their flashes, and its vapour outlet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/column/stage_support.h"

namespace {

using namespace qzstage;

int Count(const V& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The procedure equations of a call: "QZ_Eqn322[1_1]", "QZ_Eqn322[1_2]", ...
V Outputs(const std::string& name, std::initializer_list<const char*> suffixes) {
  V out;
  for (const char* s : suffixes) out.push_back(name + "[" + s + "]");
  return out;
}

TEST(StageReactions, TheReactionBlockFollowsTheKinetics) {
  struct Case {
    const char* what;
    Settings settings;
    V states;  // groups +111 to +116
    V block;   // group +117
  };
  const V noRates = {"QZ_Eqn345", "QZ_Eqn345"};
  const V holdups = {"QZ_Eqn343", "QZ_Eqn344"};
  for (const Case& c : std::vector<Case>{
           {"no reactions", {{"NR", "0"}}, {}, noRates},
           {"a negative count with the user reaction",
            {{"NR", "-1"}, {"RTYPE", "USERREACTION"}},
            {"QZ_Eqn285", "QZ_Eqn286", "QZ_Eqn287", "QZ_Eqn287"}, noRates},
           {"user routine", {{"NR", "1"}, {"RTYPE", "USER"}}, {},
            Join({{"QZ_Eqn315", "QZ_Eqn318", "QZ_Eqn321"}, Outputs("QZ_Eqn322", {"1_1", "1_2"}),
                  holdups})},
           {"user routine, true components, mass and moles",
            {{"NR", "1"}, {"RTYPE", "user"}, {"TRUECOMPS", "Yes"}, {"LHOLDBASIS", "2"},
             {"VHOLDBASIS", "3"}},
            {},
            Join({{"QZ_Eqn316", "QZ_Eqn320", "QZ_Eqn321"}, Outputs("QZ_Eqn323", {"1_1", "1_2"}),
                  {"QZ_Eqn324", "QZ_Eqn324"}, holdups})},
           {"user routine, free water",
            {{"NR", "1"}, {"RTYPE", "USER"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {},
            Join({{"QZ_Eqn315", "QZ_Eqn318", "QZ_Eqn321"}, Outputs("QZ_Eqn325", {"1_1", "1_2"}),
                  holdups})},
           {"power law", {{"NR", "1"}, {"POW(1).NR", "1"}},
            {"QZ_Eqn282", "QZ_Eqn283", "QZ_Eqn284", "QZ_Eqn284"},
            Join({{"QZ_Eqn288", "QZ_Eqn288"}, Outputs("QZ_Eqn290", {"1_1", "1_2"}),
                  {"QZ_Eqn297", "QZ_Eqn298", "QZ_Eqn299", "QZ_Eqn302", "QZ_Eqn302"}, holdups})},
           {"power law in the vapour, by mass, true components",
            {{"NR", "1"}, {"POW(1).NR", "1"}, {"RPHASE(1)", "v"}, {"VHOLDBASIS", "2"},
             {"TRUECOMPS", "Yes"}},
            {"QZ_Eqn282", "QZ_Eqn283", "QZ_Eqn284", "QZ_Eqn284"},
            Join({{"QZ_Eqn289", "QZ_Eqn289"}, Outputs("QZ_Eqn290", {"1_1", "1_2"}),
                  {"QZ_Eqn291", "QZ_Eqn292", "QZ_Eqn294", "QZ_Eqn296", "QZ_Eqn296"}, holdups})},
           {"user reaction, total flow",
            {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"FLOWOPT", "total"}},
            {"QZ_Eqn285", "QZ_Eqn286", "QZ_Eqn287", "QZ_Eqn287"},
            {"QZ_Eqn326", "QZ_Eqn326", "QZ_Eqn327", "QZ_Eqn327", "QZ_Eqn330", "QZ_Eqn331",
             "QZ_Eqn332", "QZ_Eqn333", "QZ_Eqn334", "QZ_Eqn335", "QZ_Eqn336"}},
           {"user reaction, two liquids",
            {{"NR", "1"}, {"RTYPE", "USERREACTION"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
            {"QZ_Eqn285", "QZ_Eqn286", "QZ_Eqn287", "QZ_Eqn287"},
            {"QZ_Eqn326", "QZ_Eqn326", "QZ_Eqn327", "QZ_Eqn327", "QZ_Eqn329", "QZ_Eqn337",
             "QZ_Eqn338", "QZ_Eqn339", "QZ_Eqn340", "QZ_Eqn341", "QZ_Eqn342"}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(Groups(t.r(), 111, 116), c.states);
    EXPECT_EQ(GroupNames(t.r(), 117), c.block);
  }
  Stage none(Settings{}, {"A", "B"});
  ASSERT_TRUE(none.s.Run()) << none.s.Errors();
  EXPECT_EQ(Stream(none.r(), "QZ_Eqn345"), "[1] RATE(A)");
  // The user routine's workspace: a vector of two integers takes its place
  // after the residence times; the others stay empty.
  Stage user(Settings{{"NR", "1"}, {"RTYPE", "USER"}, {"NINT", "2"}}, {"A", "B"});
  ASSERT_TRUE(user.s.Run()) << user.s.Errors();
  const auto& call = *qztest::Equations(user.r(), "QZ_Eqn322[1_1]").at(0);
  EXPECT_EQ(call.procStatement, 0x24b0fcd0);
  EXPECT_EQ(call.procFlag, 0);
  // The routine takes the arguments it is given: the call succeeds.
  EXPECT_TRUE(std::isfinite(qzhost::EvaluateEquation(call, {})));
  EXPECT_EQ(Stream(user.r(), "QZ_Eqn322[1_2]"),
            "[proc QL81IF_spkdkusr 2] RATE(B) T P VF F_OUT X(A) X(B) Y(A) Y(B) COEF(A,1) COEF(B,1) "
            "LIQREACHOLDUP RESTIMEL VAPREACHOLDUP RESTIMEV INTV(1) INTV(2)");
  Stage law(Settings{{"NR", "1"}, {"POW(1).NR", "1"}, {"LHOLDBASIS", "2"},
                     {"RPHASE(1)", "L2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
            {"A", "B"});
  ASSERT_TRUE(law.s.Run()) << law.s.Errors();
  EXPECT_EQ(Stream(law.r(), "QZ_Eqn312"), "[20] POW(1).V(1) [21] MLR MWL2");
  EXPECT_EQ(Stream(law.r(), "QZ_Eqn314", 1), "[20] POW(1).Z(B,1) X2(B)");
}

// A power law whose element lacks the stage's reactions: the host reports
// the missing elements.
TEST(StageReactions, APowerLawWithoutTheStagesReactionsIsReported) {
  Stage t(Settings{{"NR", "1"}}, {"A", "B"});
  EXPECT_FALSE(t.s.Run());
  EXPECT_NE(t.s.Errors().find("POW(1).MW(1) has no element"), std::string::npos) << t.s.Errors();
}

TEST(StageHeat, TheDutyByTheHeatOptionAndTheHeatLost) {
  struct Case {
    const char* what;
    Settings settings;
    V duty;  // group +118
  };
  for (const Case& c : std::vector<Case>{
           {"constant duty, last stage", {{"NSTAGE", "1"}},
            {"QZ_Eqn346[1]", "QZ_Eqn347[1]", "QZ_Eqn349"}},
           {"constant duty", {{"HEATOPT", "constant DUTY"}}, {"QZ_Eqn348[1]", "QZ_Eqn349"}},
           {"constant temperature", {{"HEATOPT", "Constant temperature"}},
            {"QZ_Eqn350", "QZ_Eqn351", "QZ_Eqn352"}},
           {"LMTD", {{"HEATOPT", "LMTD"}},
            {"QZ_Eqn353", "QZ_Eqn354", "QZ_Eqn355", "QZ_Eqn356[1]", "QZ_Eqn357"}},
           {"condensing", {{"HEATOPT", "Condensing"}},
            {"QZ_Eqn358", "QZ_Eqn359", "QZ_Eqn360", "QZ_Eqn361", "QZ_Eqn362"}},
           {"evaporating", {{"HEATOPT", "Evaporating"}},
            {"QZ_Eqn363", "QZ_Eqn364", "QZ_Eqn365", "QZ_Eqn366", "QZ_Eqn367"}},
           {"dynamic", {{"HEATOPT", "Dynamic"}},
            {"QZ_Eqn368", "QZ_Eqn369", "QZ_Eqn370", "QZ_Eqn371"}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), 118), c.duty);
    // No heat port fed: the balance takes the port and the duty alone.
    const std::string balance = c.duty.back();
    EXPECT_EQ(qztest::NonZeros(t.r(), *qztest::Equations(t.r(), balance)[0]).size(), 2u);
    EXPECT_EQ(GroupNames(t.r(), 119), V{});
  }
  // Three heat ports fed: five non-zeros, and the outlet heat port that
  // nothing takes passes no heat.
  Stage t(Settings{{"HEATOPT", "Dynamic"}}, {"A", "B"});
  t.Connect("IN_HS", {"H1", "H2", "H3"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn371")[0]),
            (V{"OUT_HS.Q", "Q", "IN_HS.CONNECTION(H1).Q", "IN_HS.CONNECTION(H2).Q",
               "IN_HS.CONNECTION(H3).Q"}));
  EXPECT_EQ(GroupNames(r, 119), V{"QZ_Eqn372"});
  EXPECT_EQ(Stream(r, "QZ_Eqn370"),
            "[19] [22] [21] [21] MASS_MED HEATCP [21] $TMED_OUT [22] 3600 TIMESCALER UCF18 [20] Q "
            "[22] [21] [21] FL_MED HEATCP [20] TMED_IN TMED_OUT UCF18");
  // The ports' balance vanishes where the outlet passes what comes in less
  // the duty.
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"IN_HS.CONNECTION(H1).Q", 0.5}, {"IN_HS.CONNECTION(H2).Q", 0.25},
           {"IN_HS.CONNECTION(H3).Q", 0.0}, {"Q", 0.6}, {"OUT_HS.Q", 0.15}})
    t.s.State("S", path, value);
  EXPECT_NEAR(WorstResiduals(r)["QZ_Eqn371"], 0.0, 1e-12);
  // The heat lost through the shell, by the stage.
  struct Loss {
    Settings settings;
    V names;  // group +120
  };
  for (const Loss& c : std::vector<Loss>{
           {{}, {"QZ_Eqn382"}},
           {{{"ENVHTTRANS", "Yes"}}, {"QZ_Eqn380", "QZ_Eqn381"}},
           {{{"ENVHTTRANS", "Yes"}, {"STAGETYPE", "1"}, {"H_TYPE", "Elliptical"}},
            {"QZ_Eqn375", "QZ_Eqn381"}},
           {{{"ENVHTTRANS", "Yes"}, {"STAGETYPE", "3"}, {"NSTAGE", "1"}, {"H_TYPE", "Hemispherical"}},
            {"QZ_Eqn379", "QZ_Eqn381"}},
           {{{"ENVHTTRANS", "Yes"}, {"STAGETYPE", "3"}}, {"QZ_Eqn380", "QZ_Eqn381"}},
       }) {
    Stage s(c.settings, {"A", "B"});
    ASSERT_TRUE(s.s.Run()) << s.s.Errors();
    EXPECT_EQ(GroupNames(s.r(), 120), c.names);
  }
}

// The draws: two procedure equations each, four for the decanter's
// distillate; the subcooled reflux and the stage's liquid; vapour, liquid 1
// and 2 draws and the relief.
TEST(StageDraws, EachDrawTakesItsStateAndItsOverflow) {
  struct Case {
    const char* what;
    Settings settings;
    const char* draw;
    int group;
    V names;
  };
  const V chair = Outputs("QZ_Eqn411", {"1", "2"});
  for (const Case& c : std::vector<Case>{
           {"liquid at the stage's conditions", {}, "D1", 122,
            Join({{"QZ_Eqn384"}, chair, {"QZ_Eqn412", "QZ_Eqn412", "QZ_Eqn413", "QZ_Eqn414",
                                         "QZ_Eqn415"}})},
           {"subcooled reflux", {{"SCOPT", "Reflux"}, {"STAGENUMBER", "2"}}, "reflux", 122,
            Join({{"QZ_Eqn385"}, Outputs("QZ_Eqn403", {"1", "2"}),
                  {"QZ_Eqn404", "QZ_Eqn404", "QZ_Eqn408", "QZ_Eqn409", "QZ_Eqn410"}})},
           {"decanter's distillate",
            {{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "DISTL", 122,
            Join({{"QZ_Eqn384"}, Outputs("QZ_Eqn386", {"1", "2"}), Outputs("QZ_Eqn387", {"1", "2"}),
                  {"QZ_Eqn388", "QZ_Eqn389", "QZ_Eqn390", "QZ_Eqn391", "QZ_Eqn392", "QZ_Eqn393",
                   "QZ_Eqn394", "QZ_Eqn399", "QZ_Eqn399", "QZ_Eqn400", "QZ_Eqn401", "QZ_Eqn402"}})},
           {"vapour", {}, "V1", 123,
            Join({Outputs("QZ_Eqn416", {"1", "2"}),
                  {"QZ_Eqn417", "QZ_Eqn417", "QZ_Eqn418", "QZ_Eqn419", "QZ_Eqn420", "QZ_Eqn421"}})},
           {"liquid 2, decanter", {{"DECONE", "1"}, {"STAGENUMBER", "2"}}, "L2", 125,
            Join({Outputs("QZ_Eqn437", {"1", "2"}),
                  {"QZ_Eqn439", "QZ_Eqn444", "QZ_Eqn444", "QZ_Eqn445", "QZ_Eqn446", "QZ_Eqn447"}})},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    const char* port = c.group == 123 ? "VAPDRAW" : c.group == 125 ? "LIQ2DRAW" : "LIQDRAW";
    t.Connect(port, {c.draw});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), c.group), c.names);
  }
  // The liquid-2 call passes the second liquid's volume first; the relief
  // carries the stage's vapour.
  Stage t(Settings{}, {"A", "B"});
  t.Connect("LIQ2DRAW", {"L2"});
  t.Connect("LIQ1DRAW", {"L1"});
  t.Connect("RELIEF", {"R1", "R2"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  EXPECT_EQ(Stream(r, "QZ_Eqn437[1]"), "[proc QL81IF_spl12x 1] LIQ2DRAW.CONNECTION(L2).FRAC VL2 VL1 V");
  EXPECT_EQ(GroupNames(r, 124)[0], "QZ_Eqn422[1]");
  EXPECT_EQ(Groups(r, 126, 132),
            (V{"QZ_Eqn452", "QZ_Eqn452", "QZ_Eqn453", "QZ_Eqn453", "QZ_Eqn454", "QZ_Eqn454",
               "QZ_Eqn454", "QZ_Eqn454", "QZ_Eqn455", "QZ_Eqn455", "QZ_Eqn456", "QZ_Eqn456",
               "QZ_Eqn457", "QZ_Eqn457", "QZ_Eqn458", "QZ_Eqn458"}));
  EXPECT_EQ(Stream(r, "QZ_Eqn452", 1), "[19] -1.0 RELIEF.CONNECTION(R2).SLIP");
}

// Feeds above the stage and on it: the split, the enthalpy, the pressure
// and the flash each feed's phases select.
TEST(StageFeeds, EachFeedIsSplitAndFlashed) {
  struct Case {
    const char* what;
    Settings settings;
    int above, on;  // equations per feed of the flash groups +136 and +150
  };
  // NC = 3 components; NI shared by the flash's and the feed port's lists,
  // 2 for the feeds above (their ports list A and B), 3 for those on the
  // stage.
  for (const Case& c : std::vector<Case>{
           {"two-phase flash", {}, 7 + 2 + 2 * 3, 7 + 3 + 2 * 3},
           {"true-component flash", {{"TRUECOMPS", "Yes"}}, 7 + 4 * 3, 7 + 4 * 3},
           {"three-phase flash", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 7 + 2 + 2 * 3 + 1,
            8 + 3 + 2 * 3},
           {"free-water flash", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 7 + 2 + 2 * 3 + 1,
            8 + 3 + 2 * 3},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(With(c.settings, {{"ONS", "G1,G2"}}));
    // With true components each port carries every component of the stage.
    V listed = c.settings.empty() || c.settings[0].first != "TRUECOMPS" ? V{"A", "B"} : V{};
    ASSERT_TRUE(t.s.Flowsheet().Connect("S", "FAB", {{"F1", listed}, {"F2", listed}}, t.error))
        << t.error;
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), 136).size(), 2u * static_cast<std::size_t>(c.above));
    EXPECT_EQ(GroupNames(t.r(), 150).size(), 2u * static_cast<std::size_t>(c.on));
  }
  // True components: the port's flow and composition from the flash's.
  Stage t(Settings{{"TRUECOMPS", "Yes"}, {"ABOVES", "F1,F2"}, {"ONS", "G1"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  const V perFeed = {"QZ_Eqn461", "QZ_Eqn462", "QZ_Eqn462", "QZ_Eqn462", "QZ_Eqn463", "QZ_Eqn464"};
  EXPECT_EQ(GroupNames(r, 133), Join({perFeed, perFeed}));
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn461")[1]),
            (V{"FAB.CONNECTION(F2).F", "FT_AB(F2)", "GEN_AB(A,F2)", "GEN_AB(B,F2)", "GEN_AB(C,F2)"}));
  EXPECT_EQ(GroupNames(r, 147), (V{"QZ_Eqn541", "QZ_Eqn542", "QZ_Eqn542", "QZ_Eqn542",
                                   "QZ_Eqn543", "QZ_Eqn544"}));
  EXPECT_EQ(Groups(r, 134, 135),
            (V{"QZ_Eqn466", "QZ_Eqn466", "QZ_Eqn467", "QZ_Eqn467"}));
  Stage three(Settings{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"ABOVES", "F1"}, {"ONS", "G1"}},
              {"A", "B"});
  ASSERT_TRUE(three.s.Run()) << three.s.Errors();
  EXPECT_EQ(Stream(three.r(), "QZ_Eqn493"),
            "[20] [19] [21] BETAAB(F1) PFLASH3AB(1,F1).X1(A) [21] [20] 1 BETAAB(F1) "
            "PFLASH3AB(1,F1).X2(A) X_AB(A,F1)");
  EXPECT_EQ(Stream(three.r(), "QZ_Eqn578"),
            "[19] BETAON(G1) [19] -1.0 [22] PFLASH3ON(1,G1).LF2 [19] 1e-10 [19] "
            "PFLASH3ON(1,G1).LF1 PFLASH3ON(1,G1).LF2");
}

// A feed named on the stage that is no connection of the feeds: the host
// reports the element the equations ask for.
TEST(StageFeeds, AFeedWithoutItsConnectionIsReported) {
  Stage t(Settings{}, {"A", "B"});
  t.s.Set("S", "ONS", "G9");
  EXPECT_FALSE(t.s.Run());
  EXPECT_NE(t.s.Errors().find("FON.CONNECTION(G9) has no element"), std::string::npos)
      << t.s.Errors();
}

// The vapour outlet: mixed with the feeds' vapour above the stage, its
// composition and enthalpy switched by the flow's sign and size under
// reverse flow, or the stage's vapour alone.
TEST(StageVapourOutlet, TheOutletMixesTheFeedsVapour) {
  struct Case {
    const char* what;
    Settings settings;
    V names;  // group +143
  };
  for (const Case& c : std::vector<Case>{
           {"no feeds above", {{"STAGENUMBER", "2"}},
            {"QZ_Eqn527", "QZ_Eqn528", "QZ_Eqn528", "QZ_Eqn529", "QZ_Eqn530", "QZ_Eqn531",
             "QZ_Eqn532"}},
           {"no feeds above, first stage", {}, {"QZ_Eqn527"}},
           {"feeds above", {{"STAGENUMBER", "2"}, {"ABOVES", "F1"}},
            {"QZ_Eqn517", "QZ_Eqn521", "QZ_Eqn521", "QZ_Eqn525", "QZ_Eqn526"}},
           {"feeds above, reverse flow with panels",
            {{"STAGENUMBER", "2"}, {"ABOVES", "F1"}, {"REVERSEFLOW", "true"}, {"NHYPASS", "3"}},
            {"QZ_Eqn517", "QZ_Eqn521", "QZ_Eqn521", "QZ_Eqn525", "QZ_Eqn526"}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), 143), c.names);
    V layout = qztest::LayoutLines(t.r());
    EXPECT_EQ(Count(layout, "close"), 0);
  }
  // Reverse flow without panels, three components: N + 3 equations, each
  // nested conditional closing four branches.
  Stage t(Settings{{"STAGENUMBER", "2"}, {"ABOVES", "F1,F2"}, {"REVERSEFLOW", "true"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  V names = GroupNames(r, 143);
  EXPECT_EQ(names.front(), "QZ_Eqn517");
  EXPECT_EQ(names.back(), "QZ_Eqn526");
  std::vector<int> indices;
  for (const auto& e : r.equations)
    if (e.group - r.firstGroup == 143) indices.push_back(e.index);
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  EXPECT_EQ(indices.size(), 3u + 3u);
  V layout = qztest::LayoutLines(r);
  EXPECT_EQ(Count(layout, "close"), 4 * (3 + 1));
  EXPECT_EQ(Count(layout, "if QZ_If164 1 [10] VAPOUT.F 0"), 3);
  EXPECT_EQ(Count(layout, "if QZ_If168 2 [5] [11] VAPOUT.F 0 [12] VAPOUT.F [44] FV_AB(F1) FV_AB(F2) [0]"), 1);
  auto first = qztest::Equations(r, "QZ_Eqn518");
  auto within = qztest::Equations(r, "QZ_Eqn519");
  auto beyond = qztest::Equations(r, "QZ_Eqn520");
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(beyond.size(), 3u);
  EXPECT_EQ(first[2]->index, within[2]->index);
  EXPECT_EQ(first[2]->index, beyond[2]->index);
  EXPECT_EQ(Stream(r, "QZ_Eqn518"),
            "[19] [21] VAPOUT.Z(A) FV_OUT [20] [44] [21] FV_AB(F1) Y_AB(A,F1) [21] FV_AB(F2) "
            "Y_AB(A,F2) [0] [21] VAPOUT.F VAPOUT.ZREV(A)");
  EXPECT_EQ(Groups(r, 144, 146),
            (V{"QZ_Eqn533", "QZ_Eqn533", "QZ_Eqn533", "QZ_Eqn534", "QZ_Eqn537", "QZ_Eqn538"}));
  EXPECT_EQ(Stream(r, "QZ_Eqn538"), "[19] -1.0 VAPIN.VFREV");
}

// One stage with two feeds above, one on the stage, a draw of each kind, a
// relief connection, three heat ports and power-law kinetics passes the
// host's checks; at a state built by hand its heat-port and outlet mixing
// balances vanish.
TEST(StageVapourOutlet, AFullStageBalancesAtAConsistentState) {
  Stage t(Settings{{"STAGENUMBER", "2"}, {"ABOVES", "F1,F2"}, {"ONS", "G1"}, {"NR", "1"},
                   {"POW(1).NR", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                   {"SCOPT", "Reflux"}},
          {"A", "B"});
  for (const char* port : {"LIQDRAW", "VAPDRAW", "LIQ1DRAW", "LIQ2DRAW", "RELIEF", "IN_HS"})
    t.Connect(port, {std::string(port) + "1"});
  t.Connect("LIQDRAW", {"reflux"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  EXPECT_EQ(GroupNames(r, 117).front(), "QZ_Eqn288");
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"EPS", 0.0}, {"FV_OUT", 6.0}, {"FV_AB(F1)", 3.0}, {"FV_AB(F2)", 1.0},
           {"VAPOUT.F", 10.0}, {"Y(A)", 0.5}, {"Y(B)", 0.5}, {"Y_AB(A,F1)", 0.9},
           {"Y_AB(B,F1)", 0.1}, {"Y_AB(A,F2)", 0.3}, {"Y_AB(B,F2)", 0.7},
           {"VAPOUT.Z(A)", 0.6}, {"VAPOUT.Z(B)", 0.4}, {"HV", -0.2}, {"HV_AB(F1)", -0.1},
           {"HV_AB(F2)", -0.5}, {"VAPOUT.H", -0.2}, {"QR", 0.3},
           {"IN_HS.CONNECTION(IN_HS1).Q", 0.5}, {"OUT_HS.Q", 0.2}})
    t.s.State("S", path, value);
  auto worst = WorstResiduals(r);
  for (const char* name : {"QZ_Eqn349", "QZ_Eqn517", "QZ_Eqn521", "QZ_Eqn525"}) {
    ASSERT_TRUE(worst.count(name)) << name;
    EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
  }
  // A feed whose vapour is not counted unbalances the flow.
  t.s.State("S", "FV_AB(F2)", 2.0);
  EXPECT_NEAR(WorstResiduals(r)["QZ_Eqn517"], 1.0, 1e-12);
}

}  // namespace
