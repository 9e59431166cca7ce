// The column stage's hydraulics: the liquid's volume and outflow by the
// stage type and the hydraulics option, weeping, the vapour's pressure
// drop, the hydraulics routine with its property procedures, and the
// hydraulic vapour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/column/stage_support.h"

namespace {

using namespace qzstage;

TEST(StageHydraulics, TheLiquidsVolumeAndOutflowFollowTheStageAndTheOption) {
  struct Case {
    const char* what;
    Settings settings;
    V names;  // of group +101
  };
  const V panels2 = {"QZ_Eqn202", "QZ_Eqn202", "QZ_Eqn203", "QZ_Eqn204", "QZ_Eqn204",
                     "QZ_Eqn205", "QZ_Eqn206", "QZ_Eqn207", "QZ_Eqn207", "QZ_Eqn214",
                     "QZ_Eqn215", "QZ_Eqn216", "QZ_Eqn217", "QZ_Eqn218", "QZ_Eqn220",
                     "QZ_Eqn220", "QZ_Eqn221"};
  for (const Case& c : std::vector<Case>{
           {"single-pass tray", {}, {"QZ_Eqn191", "QZ_Eqn193", "QZ_Eqn195", "QZ_Eqn196"}},
           {"single-pass tray with flooding, two liquids",
            {{"FLOOD_CALC", "yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
            {"QZ_Eqn191", "QZ_Eqn192", "QZ_Eqn193", "QZ_Eqn195", "QZ_Eqn196", "QZ_Eqn197",
             "QZ_Eqn198", "QZ_Eqn199"}},
           {"packing", {{"NHYPASS", "7"}}, {"QZ_Eqn191", "QZ_Eqn194", "QZ_Eqn200"}},
           {"two panels", {{"NHYPASS", "2"}}, Join({{"QZ_Eqn191", "QZ_Eqn193"}, panels2})},
           {"one panel, weirs in the backup",
            {{"NHYPASS", "1"}, {"NEWVELKO", "true"}},
            {"QZ_Eqn191", "QZ_Eqn193", "QZ_Eqn201", "QZ_Eqn203", "QZ_Eqn204", "QZ_Eqn205",
             "QZ_Eqn207", "QZ_Eqn208", "QZ_Eqn209", "QZ_Eqn210", "QZ_Eqn211", "QZ_Eqn213"}},
           {"four panels",
            {{"NHYPASS", "4"}},
            Join({{"QZ_Eqn191", "QZ_Eqn193"}, Repeat("QZ_Eqn202", 4), {"QZ_Eqn203"},
                  Repeat("QZ_Eqn204", 4), {"QZ_Eqn205"}, Repeat("QZ_Eqn206", 3),
                  Repeat("QZ_Eqn207", 4),
                  {"QZ_Eqn232", "QZ_Eqn233", "QZ_Eqn234", "QZ_Eqn235", "QZ_Eqn236", "QZ_Eqn237",
                   "QZ_Eqn238", "QZ_Eqn239", "QZ_Eqn240"},
                  Repeat("QZ_Eqn242", 4), {"QZ_Eqn243"}})},
           {"no panels", {{"NHYPASS", "-1"}},
            {"QZ_Eqn191", "QZ_Eqn193", "QZ_Eqn203", "QZ_Eqn205"}},
           {"rated by the routine", {{"NHYPASS", "5"}},
            {"QZ_Eqn191", "QZ_Eqn194", "QZ_Eqn244", "QZ_Eqn245"}},
           {"tray of type 2", {{"STAGETYPE", "2"}},
            {"QZ_Eqn191", "QZ_Eqn194", "QZ_Eqn195", "QZ_Eqn196"}},
           {"vessel, free water", {{"STAGETYPE", "1"}, {"VALIDPHASES", "vapor-liquid-freewater"}},
            {"QZ_Eqn246", "QZ_Eqn247[1]", "QZ_Eqn248[1]"}},
           {"sump", {{"STAGETYPE", "3"}}, {"QZ_Eqn246", "QZ_Eqn247[1]"}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), 101), c.names);
  }
  // The streams of the weir, the downcomer and the panels.
  Stage t(Settings{{"FLOOD_CALC", "Yes"}}, {"A", "B"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(Stream(t.r(), "QZ_Eqn195"),
            "[20] QL_OUT [21] [21] UEC7 L_WEIR [24] [98] [21] [20] LEVEL_TRAY HT_WEIR UCF2 0 1.5");
  EXPECT_EQ(Stream(t.r(), "QZ_Eqn198"),
            "[20] HT_BACKUP [19] [19] [22] [98] 0.0 P_DIFF [21] [21] RHOML UEC1 UCF8 LEVEL_TRAY "
            "HT_DOWNCOMER");
  EXPECT_EQ(Stream(t.r(), "QZ_Eqn199"), "[20] HT_BACKUP_FRAC [99] 1.0 [22] HT_BACKUP HT");
  Stage panels(Settings{{"NHYPASS", "3"}, {"NEWVELKO", "true"}}, {"A", "B"});
  ASSERT_TRUE(panels.s.Run()) << panels.s.Errors();
  const auto& r = panels.r();
  EXPECT_EQ(Stream(r, "QZ_Eqn201", 1),
            "[20] [21] VLP(2) EFFO [19] [21] [21] A_ACTFRACM(2) STAGEAREA [21] LEVELPM(2) LF_TRAY "
            "[21] [21] DCE_AREAM(2) HT_BACKUP_FRACM(2) [21] [19] HT HT_WEIRM(2) LF_DC");
  EXPECT_EQ(Stream(r, "QZ_Eqn206", 1),
            "[20] [21] LEVELPM(3) LEVELPM0(2) [21] LEVELPM(2) LEVELPM0(3)");
  EXPECT_EQ(Stream(r, "QZ_Eqn207"),
            "[20] HT_DOWNCOMERM(1) [21] UEC6 [40] [22] [21] A_ACTFRACM(1) QL_OUT DCE_AREAM(1)");
  EXPECT_EQ(Stream(r, "QZ_Eqn224"), "[20] HT_BACKUPM(3) [21] HT_BACKUPC LF_DC");
  EXPECT_EQ(Stream(r, "QZ_Eqn228"),
            "[20] FLOOD_FAC [98] [98] FLOOD_FACM(1) FLOOD_FACM(2) FLOOD_FACM(3)");
  // Every panel's backup fraction takes the least over all panels.
  const std::string least =
      "[20] HT_BACKUP_FRACM(3) [99] 1.0 [47] [22] [22] HT_BACKUPM(1) [19] HT HT_WEIRM(1) LF_DC "
      "[22] [22] HT_BACKUPM(2) [19] HT HT_WEIRM(2) LF_DC [22] [22] HT_BACKUPM(3) [19] HT "
      "HT_WEIRM(3) LF_DC [0]";
  EXPECT_EQ(Stream(r, "QZ_Eqn229", 2), least);
  EXPECT_EQ(Stream(r, "QZ_Eqn231"),
            "[20] HT_BACKUP_FRAC [98] [98] HT_BACKUP_FRACM(1) HT_BACKUP_FRACM(2) "
            "HT_BACKUP_FRACM(3)");
}

// Weeping on trays of fewer than five panels; the vapour's pressure drop
// by the equations' version and reverse flow; the hydraulics routine, its
// property procedures and the loads it takes.
TEST(StageHydraulics, WeepingPressureDropAndTheRoutine) {
  struct Case {
    const char* what;
    Settings settings;
    V weeping;  // group +102
    V rated;    // group +103
  };
  const V weeps = {"QZ_Eqn249", "QZ_Eqn250", "QZ_Eqn251[1]"};
  const V routine = {"QZ_Eqn259[1]", "QZ_Eqn259[2]", "QZ_Eqn259[3]", "QZ_Eqn259[4]",
                     "QZ_Eqn259[5]", "QZ_Eqn259[6]", "QZ_Eqn259[7]", "QZ_Eqn259[8]",
                     "QZ_Eqn259[9]", "QZ_Eqn259[10]", "QZ_Eqn260[1]"};
  const V inletVapour = {"QZ_Eqn268", "QZ_Eqn269", "QZ_Eqn270"};
  for (const Case& c : std::vector<Case>{
           {"version 11", {{"LATESTVERSION", "11"}}, weeps,
            {"QZ_Eqn252", "QZ_Eqn253[1]", "QZ_Eqn254"}},
           {"later version", {{"LATESTVERSION", "12"}}, weeps, {"QZ_Eqn252", "QZ_Eqn253[1]", "QZ_Eqn255"}},
           {"reverse flow", {{"REVERSEFLOW", "true"}, {"LATESTVERSION", "12"}}, weeps,
            {"QZ_Eqn252", "QZ_Eqn253[1]", "QZ_Eqn256", "QZ_Eqn257"}},
           {"reverse flow with a backflow draw", {{"REVERSEFLOW", "true"}, {"LATESTVERSION", "12"}},
            weeps,
            {"QZ_Eqn252", "QZ_Eqn253[1]", "QZ_Eqn255"}},
           {"flooding, middle stage", {{"FLOOD_CALC", "Yes"}, {"STAGENUMBER", "2"}}, weeps,
            Join({{"QZ_Eqn252", "QZ_Eqn253[1]", "QZ_Eqn254", "QZ_Eqn263[1]", "QZ_Eqn266"},
                  inletVapour})},
           {"packing with flooding, middle stage",
            {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"STAGENUMBER", "2"}}, {},
            Join({{"QZ_Eqn252", "QZ_Eqn253[1]", "QZ_Eqn254", "QZ_Eqn258[1]", "QZ_Eqn263[1]",
                   "QZ_Eqn267"},
                  inletVapour})},
           {"three panels", {{"NHYPASS", "3"}}, weeps,
            Join({routine, {"QZ_Eqn261[1]", "QZ_Eqn263[1]", "QZ_Eqn265"}, inletVapour})},
           {"three panels, a vessel's top, a feed on the stage",
            {{"NHYPASS", "3"}, {"STAGETYPE", "1"}, {"ONS", "F1"}}, {},
            Join({routine, {"QZ_Eqn262[1]", "QZ_Eqn263[1]", "QZ_Eqn264"}})},
           {"rated by the routine, no flooding", {{"NHYPASS", "8"}}, {},
            Join({routine, {"QZ_Eqn261[1]"}})},
           {"vessel, no flooding", {{"STAGETYPE", "1"}, {"FLOOD_CALC", "Yes"}}, {},
            {"QZ_Eqn252", "QZ_Eqn253[1]", "QZ_Eqn254"}},
           {"tray of type 2", {{"STAGETYPE", "2"}}, {}, {"QZ_Eqn271"}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    if (std::string(c.what).find("backflow") != std::string::npos) t.Connect("VAPDRAW", {"Backflow"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), 102), c.weeping);
    EXPECT_EQ(GroupNames(t.r(), 103), c.rated);
  }
  // The streams: weeping, the reverse-flow orifice law, the middle stage's
  // liquid load with a draw.
  Stage t(Settings{{"REVERSEFLOW", "true"}, {"LATESTVERSION", "12"}, {"FLOOD_CALC", "Yes"},
                   {"STAGENUMBER", "2"}},
          {"A", "B"});
  t.Connect("LIQDRAW", {"D1", "D2"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  EXPECT_EQ(Stream(r, "QZ_Eqn250"),
            "[20] FL_WEEP [21] [21] COF_WEEP_RATE RHOML [21] [21] LEVEL EFFO [20] 1.0 RATIO_FV_IN");
  EXPECT_EQ(Stream(r, "QZ_Eqn256"),
            "[20] DP_RHO [19] [22] [21] [98] 0 P_DIFFV RHOVIN C0 [22] [21] [99] 0 [19] P_DIFF [21] "
            "[21] C1 RHOML [21] [21] UEC1 LEVEL UCF8 RHOV [21] C0 REV_COF");
  EXPECT_EQ(Stream(r, "QZ_Eqn257"), "[20] [22] DP_RHO [19] [39] VAPIN.F EPS VAPIN.F");
  EXPECT_EQ(Stream(r, "QZ_Eqn266"),
            "[20] FL_HYT [98] [20] [19] LIQOUT.F [44] LIQDRAW.CONNECTION(D1).F "
            "LIQDRAW.CONNECTION(D2).F [0] FL_WEEP 1e-07");
  // The surface tension takes the liquid's and the vapour's mole fractions.
  // Each call hands the host its own statement literal and flag.
  struct Call {
    const char* name;
    int id, flag;
  };
  for (const Call& c : std::vector<Call>{{"QZ_Eqn251[1]", 0x24b0d650, 1},
                                         {"QZ_Eqn253[1]", 0x24b0d960, 0},
                                         {"QZ_Eqn263[1]", 0x24b0e140, 1}}) {
    const auto& e = *qztest::Equations(r, c.name).at(0);
    EXPECT_EQ(e.procStatement, c.id) << c.name;
    EXPECT_EQ(e.procFlag, c.flag) << c.name;
  }
  EXPECT_EQ(Stream(r, "QZ_Eqn263[1]"), "[proc PSURF_TENSY 1] SURFL T P X(A) X(B) Y(A) Y(B)");
}

// The hydraulic vapour's sub-model and mixing: registered only for the
// components the vapour carries, with the feeds and pumped-around
// connections in its balances.
TEST(StageHydraulics, TheHydraulicVapourMixesTheInletAndTheFeeds) {
  struct Case {
    const char* what;
    Settings settings;
    int equations;  // groups +104 to +110
  };
  const Settings feeds = {{"ONS", "F1,F2"}, {"PUMPAB", "P1"}};
  // Three components, all carried: 8 + k + n with k = n = 3.
  for (const Case& c : std::vector<Case>{
           {"three panels", With(feeds, {{"NHYPASS", "3"}}), 14},
           {"flooding packing", With(feeds, {{"NHYPASS", "7"}, {"FLOOD_CALC", "yes"}}), 14},
           {"Murphree, no panels: the mixing alone",
            With(feeds, {{"EFFTYPE", "Murphree"}, {"NHYPASS", "-1"}}), 6},
           {"no panels: the components the vapour carries, none", feeds, 3},
           {"vessel of type 2", With(feeds, {{"NHYPASS", "3"}, {"STAGETYPE", "2"}}), 0},
           {"no feed", {{"NHYPASS", "3"}}, 0},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings);
    t.Connect("FON", {"P1"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(Groups(t.r(), 104, 110).size(), static_cast<std::size_t>(c.equations));
  }
  Stage t(With(feeds, {{"NHYPASS", "3"}}), {"A", "B"});
  t.Connect("FON", {"P1"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  EXPECT_EQ(Groups(r, 104, 110),
            (V{"QZ_Eqn272", "QZ_Eqn273", "QZ_Eqn274", "QZ_Eqn274", "QZ_Eqn275", "QZ_Eqn276",
               "QZ_Eqn277", "QZ_Eqn278", "QZ_Eqn279", "QZ_Eqn279", "QZ_Eqn280", "QZ_Eqn281"}));
  EXPECT_EQ(Stream(r, "QZ_Eqn274", 1), "[20] PVAPHYT(1).Y(B) Y_HYT(B)");
  EXPECT_EQ(Stream(r, "QZ_Eqn278"),
            "[20] FV_HYT [19] [19] VAPIN.F [44] FV_ON(F1) FV_ON(F2) [0] [44] FON.CONNECTION(P1).F [0]");
  EXPECT_EQ(Stream(r, "QZ_Eqn279", 1),
            "[20] [21] [19] FV_HYT EPS Y_HYT(B) [19] [19] [21] [19] VAPIN.F EPS VAPIN.Z(B) [44] [21] "
            "FV_ON(F1) Y_ON(B,F1) [21] FV_ON(F2) Y_ON(B,F2) [0] [44] [21] FON.CONNECTION(P1).F "
            "FON.CONNECTION(P1).Z(B) [0]");
  // Group +110's non-zeros: (2 + m + p) + n (6 + 2m + 2p) + (6 + 2m + 2p) + 2
  // with n = 2, m = 2, p = 1.
  std::size_t nonZeros = 0;
  for (const auto* e : qztest::Equations(r, "QZ_Eqn278")) nonZeros += qztest::NonZeros(r, *e).size();
  for (const auto* e : qztest::Equations(r, "QZ_Eqn279")) nonZeros += qztest::NonZeros(r, *e).size();
  for (const auto* e : qztest::Equations(r, "QZ_Eqn280")) nonZeros += qztest::NonZeros(r, *e).size();
  for (const auto* e : qztest::Equations(r, "QZ_Eqn281")) nonZeros += qztest::NonZeros(r, *e).size();
  EXPECT_EQ(nonZeros, 5u + 2u * 12u + 12u + 2u);
  // The balances vanish where the mixture is the flow-weighted mean.
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"VAPIN.F", 10.0}, {"VAPIN.Z(A)", 0.2}, {"VAPIN.Z(B)", 0.8}, {"VAPIN.H", -0.1},
           {"FV_ON(F1)", 5.0}, {"Y_ON(A,F1)", 0.6}, {"Y_ON(B,F1)", 0.4}, {"HV_ON(F1)", -0.2},
           {"FV_ON(F2)", 0.0}, {"Y_ON(A,F2)", 0.5}, {"Y_ON(B,F2)", 0.5}, {"HV_ON(F2)", -0.3},
           {"FON.CONNECTION(P1).F", 5.0}, {"FON.CONNECTION(P1).Z(A)", 1.0},
           {"FON.CONNECTION(P1).Z(B)", 0.0}, {"FON.CONNECTION(P1).H", -0.4}, {"EPS", 0.0},
           {"FV_HYT", 20.0}, {"Y_HYT(A)", 0.5}, {"Y_HYT(B)", 0.5}, {"HV_HYT", -0.2},
           {"PV_HYT", 1.5}, {"P", 1.5}})
    t.s.State("S", path, value);
  int seen = 0;
  for (const auto& [name, value] : qztest::Residuals(r)) {
    std::string base = name.substr(0, name.find('#'));
    if (base < "QZ_Eqn278" || base > "QZ_Eqn281" || base.size() != 9) continue;
    ++seen;
    EXPECT_NEAR(value, 0.0, 1e-12) << name;
  }
  EXPECT_EQ(seen, 5);
}

// A pumped-around name that is no connection of the feeds: the host reports
// the element the equations ask for.
TEST(StageHydraulics, APumpedAroundNameWithoutItsConnectionIsReported) {
  Stage t(Settings{{"ONS", "F1"}, {"PUMPAB", "P9"}, {"NHYPASS", "3"}}, {"A", "B"});
  EXPECT_FALSE(t.s.Run());
  EXPECT_NE(t.s.Errors().find("P9"), std::string::npos) << t.s.Errors();
}

}  // namespace
