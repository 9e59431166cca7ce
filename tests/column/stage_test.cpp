// The column stage, driven through its exported factory: its members, the
// selection of its sub-models, its assignments and its numeric helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "column/stage.h"
#include "host/memory.h"
#include "tests/column/column_support.h"
#include "tests/column/stage_support.h"
#include "tests/column/trayflood_example.h"

namespace {

using namespace qzstage;

TEST(Stage, RegistersItsPropertiesInOrder) {
  Stage t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  V lines = qztest::PropertyLines(*t.r().model);
  ASSERT_EQ(lines.size(), 422u);
  // Both member lists: the first globals, the one global out of sort, the
  // internal sets before their arrays, the last members.
  EXPECT_EQ(lines[0], "FXVERSION|QZ_Global|-");
  EXPECT_EQ(lines[1], "DEL_PL|QZ_Global|-");
  EXPECT_EQ(lines[7], "F_MAX|QZ_Global|Flow rate upper limit (kmol/hr)");
  EXPECT_EQ(lines[19], "TAMB|QZ_Global|Ambient Temperature");
  EXPECT_EQ(lines[33], "ZERO|QZ_Global|-");
  EXPECT_EQ(lines[34], "TIMESCALER|QZ_TIMESCALERPARAMETER|-");
  EXPECT_EQ(lines[43], "SCOPT|QZ_SCOPTTYPE_STAGE|Subcooling option");
  EXPECT_EQ(lines[62], "LHOLDBASIS|QZ_HOLDUPBASIS_STAGE|-");
  EXPECT_EQ(lines[93], "Q|QZ_ENTHFLOW|Actual duty ");
  EXPECT_EQ(lines[230], "COEF|QZ_ARRAY_SI<QZ_NOTYPE,QZ_NOTYPE>|Stoiciometric coefficient");
  EXPECT_EQ(lines[239], "QZ_INTV_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[240], "INTV|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|Integer vector");
  EXPECT_EQ(lines[366],
            "CHEMISTRYNAME|QZ_GLOBALSTRUCTUREREFNAME<QZ_CHEMISTRY>|Name of the Global Structure "
            "of Electrolyte Chemistry Information");
  EXPECT_EQ(lines[367], "ISEXTERNAL|QZ_LOGICALPARAMETER|True for ExternalCondenser option in Koldex");
  EXPECT_EQ(lines[372], "QZ_PFLASH2_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[373], "PFLASH2|QZ_ARRAY_I<QZ_PROPS_FLASH2_EXT,QZ_PROPS_FLASH2_EXT>|-");
  EXPECT_EQ(lines[391], "PLWEDEC|QZ_ARRAY_I<QZ_PROPS_LLE,QZ_PROPS_LLE>|-");
  EXPECT_EQ(lines[419], "PFLASH2WON|QZ_ARRAY_IS<QZ_PROPS_FLASH2W,QZ_PROPS_FLASH2W>|-");
  EXPECT_EQ(lines[420], "DISTV|QZ_CONNECTION|-");
  EXPECT_EQ(lines[421], "DISTL|QZ_CONNECTION|-");
  // Every internal set just before its array.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string name = lines[i].substr(0, lines[i].find('|'));
    if (name.rfind("QZ_", 0) != 0) continue;
    std::string array = name.substr(3, name.size() - 3 - 5);
    ASSERT_LT(i + 1, lines.size());
    EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find('|')), array) << name;
  }
}

TEST(Stage, PortsTakeTheirTypesAndPeflash2ItsMap) {
  Stage t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  std::map<std::string, std::pair<int, int>> ports;  // kind, direction
  const QZ_ModelType& m = *t.r().model;
  for (int i = 0; i < m.PropertyCount(); ++i) {
    const QZ_Containable* p = m.Property(i);
    if (p->HostPortKind() >= 0) ports[p->Name()] = {p->HostPortKind(), p->Direction()};
    if (std::string(p->Name()) == "PEFLASH2")
      EXPECT_EQ(p->ExternalsMapNames(), V{"GEN"});
    else
      EXPECT_TRUE(p->ExternalsMapNames().empty()) << p->Name();
  }
  const std::map<std::string, std::pair<int, int>> want = {
      {"VAPDRAW", {0, 8}}, {"LIQDRAW", {0, 8}}, {"LIQ1DRAW", {0, 8}}, {"LIQ2DRAW", {0, 8}},
      {"RELIEF", {0, 8}},  {"FAB", {0, 4}},     {"FON", {0, 4}},      {"LIQIN", {0, 4}},
      {"LIQOUT", {0, 8}},  {"VAPIN", {0, 4}},   {"VAPOUT", {0, 8}},   {"IN_HS", {2, 4}},
      {"OUT_HS", {2, 8}},  {"OUT_LD", {0, 8}},  {"OUT_VD", {0, 8}},
  };
  EXPECT_EQ(ports, want);
}

TEST(Stage, AssignsTheGlobalsTheSetsTwiceAndItsOwnOnce) {
  Stage t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  V globals = t.Assigned(1, 35);
  ASSERT_EQ(globals.size(), 35u);
  EXPECT_EQ(globals[0], "1 FXVERSION=\"10.2\"");
  EXPECT_EQ(globals[16], "17 PI=3.141593");
  EXPECT_EQ(globals[19], "20 TAMB=10.0");
  EXPECT_EQ(globals[20], "21 TAMB.SPEC=Fixed");
  EXPECT_EQ(globals[34], "35 ZERO=0.0");
  // The 28 internal sets, sized before the stage's own assignments (the
  // host records the first sizing), then the stage's own, each once.
  std::vector<int> ordinals;
  for (const auto& a : t.r().assignments)
    if (ordinals.empty() || ordinals.back() != a.ordinal) ordinals.push_back(a.ordinal);
  ASSERT_GE(ordinals.size(), 63u);
  for (int k = 0; k < 63; ++k) EXPECT_EQ(ordinals[k], k + 1);
  EXPECT_TRUE(std::is_sorted(ordinals.begin(), ordinals.end()));
  V values = t.Assigned(64, 67);
  EXPECT_EQ(values, (V{"64 TIMESCALER=3600.0", "65 BLOCKVERSION=\"11.1\"", "66 LATESTVERSION=11",
                       "67 MJ_TO_GJ=0.001"}));
  for (int ordinal : {170, 171, 172, 173, 174}) {
    V split = t.Assigned(ordinal, ordinal);
    ASSERT_EQ(split.size(), 3u) << ordinal;
    for (const auto& line : split) EXPECT_NE(line.find("=0.333333"), std::string::npos) << line;
  }
  EXPECT_DOUBLE_EQ(t.s.Value("S", "Y(B)"), 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(t.s.Value("S", "Z(C)"), 1.0 / 3.0);
  // No chemistry on the list: no true components, the holdups' initial code.
  EXPECT_EQ(t.Assigned(247, 247), V{"247 TRUECOMPS=\"No\""});
  EXPECT_EQ(t.Assigned(248, 248).size(), 3u);
  EXPECT_TRUE(t.Assigned(249, 250).empty());
  EXPECT_STREQ(t.s.Flowsheet().Find("S", "TRUECOMPS")->String(), "No");
}

struct Selection {
  const char* what;
  Settings settings;
  V made;  // the arrays whose internal set has its element
};

TEST(Stage, TheOptionsSelectTheSubModels) {
  const V flash2 = {"PFLASH2", "PFLASH2AB", "PFLASH2ON"};
  auto with = [](V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
  };
  const std::vector<Selection> cases = {
      {"defaults", {}, flash2},
      {"liquid only", {{"VALIDPHASES", "Liquid-Only"}}, {}},
      {"two liquids, any case", {{"VALIDPHASES", "vapor-liquid-liquid"}},
       {"PFLASH3", "PFLASH3AB", "PFLASH3ON"}},
      {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"PFLASH2W", "PFLASH2WAB", "PFLASH2WON"}},
      {"true components", {{"TRUECOMPS", "Yes"}}, {"PEFLASH2", "PEFLASH2AB", "PEFLASH2ON"}},
      {"subcooled", {{"SCOPT", "Reflux"}}, with(flash2, {"PLIQSUB"})},
      {"subcooled true components", {{"SCOPT", "Reflux-and-Distillate"}, {"TRUECOMPS", "YES"}},
       {"PEFLASH2", "PEFLASH2AB", "PEFLASH2ON", "PELIQSUB"}},
      {"subcooled two liquids on the decanter stage",
       {{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"DECONE", "1"}},
       {"PFLASH3", "PFLASH3AB", "PFLASH3ON", "PLLESUB"}},
      {"subcooled free water", {{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"PFLASH2W", "PFLASH2WAB", "PFLASH2WON", "PLWESUB"}},
      {"decanter, two liquids", {{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       {"PFLASH3", "PFLASH3AB", "PFLASH3ON", "PLLEDEC"}},
      {"decanter, free water", {{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"PFLASH2W", "PFLASH2WAB", "PFLASH2WON", "PLWEDEC"}},
      {"simple tray flooding", {{"FLOOD_CALC", "Yes"}}, with(flash2, {"TRAY_FLOOD"})},
      {"simple tray flooding with a feed", {{"FLOOD_CALC", "Yes"}, {"ONS", "F1"}},
       with(flash2, {"PVAPHYT", "TRAY_FLOOD"})},
      {"packing flooding", {{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}}, with(flash2, {"PACK_FLOOD"})},
      {"flooding on another stage type", {{"FLOOD_CALC", "Yes"}, {"STAGETYPE", "1"}}, flash2},
      {"hydraulics without feeds", {{"NHYPASS", "3"}}, flash2},
      {"hydraulics with feeds", {{"NHYPASS", "3"}, {"ONS", "F1,F2"}}, with(flash2, {"PVAPHYT"})},
      {"hydraulics on stage type 2", {{"NHYPASS", "3"}, {"ONS", "F1"}, {"STAGETYPE", "2"}}, flash2},
      {"power law", {{"NR", "2"}, {"POW(1).NR", "2"}}, with(flash2, {"POW"})},
      {"user routine", {{"NR", "2"}, {"RTYPE", "USER"}}, flash2},
      {"user kinetics", {{"NR", "2"}, {"RTYPE", "USERREACTION"}}, with(flash2, {"USR"})},
      {"no reactions", {{"NR", "0"}, {"RTYPE", "USERREACTION"}}, flash2},
      {"feeds above", {{"ABOVES", "F1"}}, with(flash2, {"PVAPOUT"})},
  };
  for (const Selection& c : cases) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    V made = t.Made();
    std::sort(made.begin(), made.end());
    V want = c.made;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(made, want);
    // The host made exactly the elements the sets call for.
    for (const char* array : {"TRAY_FLOOD", "PACK_FLOOD", "POW", "USR", "PFLASH2", "PEFLASH2"}) {
      bool listed = std::find(want.begin(), want.end(), array) != want.end();
      EXPECT_EQ(t.s.Flowsheet().Record("S", std::string(array) + "(1)") != nullptr, listed)
          << array;
    }
  }
}

TEST(Stage, WorkspaceSetsTakeTheirSizes) {
  Stage t(Settings{{"NINT", "3"}, {"NREALB", "2"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  V sets = t.Assigned(36, 39);
  EXPECT_EQ(sets, (V{"36 QZ_INTV_SET1={1,2,3}", "37 QZ_REALV_SET1={}", "38 QZ_INTBV_SET1={}",
                     "39 QZ_REALBV_SET1={1,2}"}));
  EXPECT_EQ(t.Assigned(183, 183).size(), 3u);
  EXPECT_EQ(t.Assigned(186, 186).size(), 2u);
}

TEST(Stage, HandsTheFloodingMethodToItsPackedStage) {
  Stage t(Settings{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"PACK_FLOOD_CALC_METH", "Kister-Gill"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.Assigned(283, 284), V{"284 PACK_FLOOD(1).FLOOD_CALC_METH=\"Kister-Gill\""});
  ASSERT_NE(t.s.Flowsheet().Record("S", "PACK_FLOOD(1)"), nullptr);
  EXPECT_EQ(t.s.Flowsheet().Record("S", "TRAY_FLOOD(1)"), nullptr);
  EXPECT_STREQ(t.s.Flowsheet().Find("S", "PACK_FLOOD(1).FLOOD_CALC_METH")->String(),
               "Kister-Gill");
}

TEST(Stage, HandsTheBlockToItsUserKinetics) {
  struct Case {
    const char* what;
    Settings settings;
    std::vector<int> ordinals;
    const char* nrty;  // the element's phase type, or null
  };
  for (const Case& c : std::vector<Case>{
           {"two liquids", {{"NR", "2"}, {"RTYPE", "USERREACTION"},
                            {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {286, 287, 288, 290}, "3"},
           {"vapour and liquid", {{"NR", "1"}, {"RTYPE", "userreaction"}}, {286, 287, 288, 289},
            "2"},
           {"negative count", {{"NR", "-1"}, {"RTYPE", "USERREACTION"}}, {286, 287}, nullptr},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(t.Ordinals(279, 290), c.ordinals);
    EXPECT_STREQ(t.s.Flowsheet().Find("S", "USR(1).MODTYPE")->String(), "KOLDEX");
    if (c.nrty)
      EXPECT_EQ(t.Assigned(289, 290).back(), std::string(c.ordinals.back() == 290 ? "290" : "289") +
                                                 " USR(1).NRTY=" + c.nrty);
  }
}

TEST(Stage, TheHeatOptionSpecifiesTheDuty) {
  struct Case {
    const char* option;
    V lines;
  };
  for (const Case& c : std::vector<Case>{
           {"Constant duty", {"291 QR.SPEC=Fixed"}},
           {"LMTD", {"293 QR.SPEC=Free"}},
           {"Dynamic", {"296 QR.SPEC=Free", "297 TMED_OUT.SPEC=Initial"}},
       }) {
    SCOPED_TRACE(c.option);
    Stage t(Settings{{"HEATOPT", c.option}});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(t.Assigned(291, 298), c.lines);
  }
  // A heat stream in, none out: the duty is free after the option's code.
  Stage t;
  t.Connect("IN_HS", {"H1"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.Assigned(291, 298), (V{"291 QR.SPEC=Fixed", "298 QR.SPEC=Free"}));
}

TEST(Stage, TheExternalCondenserResetsTheBlock) {
  Stage t(Settings{{"ISEXTERNAL", "true"}});
  t.Connect("OUT_VD");
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.Assigned(254, 256),
            (V{"254 BLOCKID=\"\"", "255 BLOCKVERSION=\"\"", "256 LIQUIDHEAD=\"No\""}));
  EXPECT_EQ(t.Assigned(270, 270), V{"270 STAGETYPE=1"});
  EXPECT_EQ(t.Assigned(275, 275), V{});
  EXPECT_STREQ(t.s.Flowsheet().Find("S", "DISTL_NAME")->String(), "distl");
  EXPECT_EQ(t.Ordinals(257, 272).size(), 16u);
  // Only the vapour distillate is joined: the draw multiport's connection
  // named after the port reads connected, and so does the port.
  EXPECT_EQ(t.Ordinals(273, 275), std::vector<int>{273});
  EXPECT_EQ(t.Assigned(100, 100), V{"100 VAPDRAWS={\"OUT_VD\"}"});
  QZ_STAGE& m = t.model();
  QZ_PortType* joined = m.VAPDRAW.FindConnectionPort("OUT_VD");
  ASSERT_NE(joined, nullptr);
  EXPECT_TRUE(v(joined->ISCONNECTED));
  EXPECT_TRUE(v(m.OUT_VD.ISCONNECTED));
  EXPECT_FALSE(v(m.OUT_LD.ISCONNECTED));
  EXPECT_EQ(m.LIQDRAW.FindConnectionPort("OUT_LD"), nullptr);
  auto p = qztest::RunQzhost("show STAGE --components A,B --set ISEXTERNAL=true "
                             "--connect OUT_VD --connect OUT_LD --library \"" +
                             std::string(QZMODELS_PATH) + "\"");
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("assign 272 VAPOUT.F.SPEC = Fixed\nconnect 273 VAPDRAW OUT_VD\n"
                       "connect 274 LIQDRAW OUT_LD\nassign 275 DISTL_NAME = \"Out_LD\"\n"),
            std::string::npos)
      << p.out;
}

TEST(Stage, FeedsAboveTakeTheirStartingValues) {
  Stage t;
  t.Connect("FAB", {"F1", "F2"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.Assigned(191, 191), V{"191 ABOVES={\"F1\",\"F2\"}"});
  for (int ordinal : {192, 193, 198, 199, 200}) EXPECT_EQ(t.Assigned(ordinal, ordinal).size(), 6u);
  V bounds = t.Assigned(194, 195);
  EXPECT_EQ(bounds, (V{"194 T_ABC(F1).UPPER=9726.85", "194 T_ABC(F2).UPPER=9726.85",
                       "195 T_ABC(F1).LOWER=-253.15", "195 T_ABC(F2).LOWER=-253.15"}));
}

TEST(Stage, MinHelpersTakeTheLeastOrTestOnePanel) {
  Stage t(Settings{{"NHYPASS", "3"}, {"HT", "1.0"}, {"LF_DC", "1.0"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  t.s.State("S", "HT_BACKUPM(1)", 3.0);
  t.s.State("S", "HT_BACKUPM(2)", 1.0);
  t.s.State("S", "HT_BACKUPM(3)", 1.0);
  for (const char* weir : {"HT_WEIRM(1)", "HT_WEIRM(2)", "HT_WEIRM(3)"}) t.s.State("S", weir, 0.0);
  QZ_STAGE& m = t.model();
  QZ_IntegerSetIter it(QZ_IntSetValue(1, 3));
  const double none = std::numeric_limits<double>::max();
  struct Case {
    int k;
    double x;
    double want;
  };
  for (const Case& c : std::vector<Case>{
           {-1, 0.0, 1.0}, {1, 1.0, 1.0}, {2, 1.0, 1.0}, {0, 1.0, 0.0}, {3, 1.0, none},
           {-2, 1.0, none}}) {
    EXPECT_EQ(m.Min000000002D63F7A0(it, c.k, c.x), c.want) << c.k;
    // Over HT + HT_WEIRM(j), with no weir: the same quotients.
    EXPECT_EQ(m.Min000000002D642BE0(it, c.k, c.x), c.want) << c.k;
  }
}

TEST(Stage, SigmaHelpersSumTheirSets) {
  Stage t(Settings{{"ABOVES", "F1,F2"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  t.s.State("S", "MC(A)", 1.0);
  t.s.State("S", "MC(B)", 2.0);
  t.s.State("S", "MC(C)", 4.0);
  t.s.State("S", "FV_AB(F1)", 3.0);
  t.s.State("S", "FV_AB(F2)", 5.0);
  t.s.State("S", "Y_AB(B,F1)", 0.5);
  t.s.State("S", "Y_AB(B,F2)", 0.25);
  QZ_STAGE& m = t.model();
  EXPECT_DOUBLE_EQ(m.Sigma0000000024BB0D70(), 7.0);
  EXPECT_DOUBLE_EQ(m.Sigma000000002D676560(), 8.0);
  QZ_StringSetIter i(QZ_StrSetValue("B\""));
  ASSERT_TRUE(i.Next());
  EXPECT_DOUBLE_EQ(m.Sigma000000002D677BE0(i), 3.0 * 0.5 + 5.0 * 0.25);
  const double eps = 1e-5;
  EXPECT_DOUBLE_EQ(m.Sigma000000002D6780A0(i), (3.0 + eps) * 0.5 + (5.0 + eps) * 0.25);
  // A member that takes i without reading it; an empty set gives 0.
  EXPECT_DOUBLE_EQ(m.Sigma000000002D6772E0(i), 8.0);
  EXPECT_DOUBLE_EQ(m.Sigma000000002D601520(), 0.0);
}

TEST(Stage, OptionTypes) {
  Stage t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  QZ_STAGE& m = t.model();
  QZ_Containable* valid = m.LHOLDBASIS.FindPropertyById(1);
  ASSERT_NE(valid, nullptr);
  EXPECT_STREQ(valid->Name(), "VALID");
  EXPECT_EQ(m.LHOLDBASIS.FindProperty("valid"), valid);
  EXPECT_EQ(v(m.LHOLDBASIS), 1);
  EXPECT_STREQ(v(m.SCOPT), "None");
  EXPECT_STREQ(v(m.RTYPE), "POWERLAW");
  EXPECT_STREQ(v(m.FLOWOPT), "Adjacent");
}

TEST(Stage, ReleasingAStageWithEveryElementReturnsEveryBlock) {
  auto before = qzhost::Allocator();
  {
    Stage t(Settings{{"FLOOD_CALC", "Yes"}, {"NR", "1"}, {"ONS", "F1"}, {"ABOVES", "F2"},
             {"SCOPT", "Reflux"}, {"DECONE", "1"}, {"NINT", "2"}, {"POW(1).NR", "1"}});
    t.Connect("LIQDRAW", {"D1"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_NE(t.s.Flowsheet().Record("S", "TRAY_FLOOD(1)"), nullptr);
    EXPECT_NE(t.s.Flowsheet().Record("S", "POW(1)"), nullptr);
  }
  auto after = qzhost::Allocator();
  EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  EXPECT_EQ(after.liveBytes, before.liveBytes);
}

// The sets are sized again from the values the stage's own assignments
// leave: the external condenser makes the stage a type 1 stage, which has
// no simple-tray flooding.
TEST(Stage, TheSecondSizingFollowsTheStagesOwnAssignments) {
  Stage t(Settings{{"ISEXTERNAL", "true"}, {"FLOOD_CALC", "Yes"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.Assigned(270, 270), V{"270 STAGETYPE=1"});
  V made = t.Made();
  EXPECT_EQ(std::count(made.begin(), made.end(), "TRAY_FLOOD"), 0);
  EXPECT_EQ(t.s.Flowsheet().Record("S", "TRAY_FLOOD(1)"), nullptr);
}

// The stage's simple-tray flooding element, with the method the stage hands
// it, balances at the tray of the worked example; so do the equations of
// every element that each configuration makes pass the host's checks.
TEST(Stage, ItsTrayFloodingElementBalancesAtTheWorkedExample) {
  for (const char* method : {"Fair", "Kister-Haas"}) {
    SCOPED_TRACE(method);
    Stage t(Settings{{"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD_CALC_METH", method}});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    qzhost::ModelRecord* tray = t.s.Flowsheet().Record("S", "TRAY_FLOOD(1)");
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(t.Assigned(283, 283), V{std::string("283 TRAY_FLOOD(1).FLOOD_CALC_METH=\"") +
                                      method + "\""});
    EXPECT_EQ(tray->equations.size(), std::string(method) == "Fair" ? 14u : 17u);
    qztest::Example x(std::string(method) == "Fair");
    for (const auto& [name, value] : x.state) t.s.State("S", "TRAY_FLOOD(1)." + name, value);
    auto residuals = qztest::Residuals(*tray);
    ASSERT_EQ(residuals.size(), tray->equations.size());
    for (const auto& [name, value] : residuals) EXPECT_NEAR(value, 0.0, 1e-9) << name;
  }
}

// The external condenser's link and the total holdup: the first two
// statements, by option and connection.
TEST(StageEquations, TheExternalCondenserLinkAndTheTotalHoldup) {
  struct Case {
    const char* what;
    Settings settings;
    V connected;
    V names;
  };
  const V draw = {"F", "Z(A)", "Z(B)", "T", "P", "H", "V", "FRAC"};
  auto joined = [&](const char* label, V names) {
    names.insert(names.end(), draw.size(), label);
    return names;
  };
  for (const Case& c : std::vector<Case>{
           {"no external condenser", {}, {"OUT_VD", "OUT_LD"}, {"QZ_Eqn3"}},
           {"external, nothing joined", {{"ISEXTERNAL", "true"}}, {},
            {"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn3"}},
           {"external, liquid distillate", {{"ISEXTERNAL", "true"}}, {"OUT_LD"},
            [&] { V n = joined("distl0", {"QZ_Eqn1", "QZ_Eqn2"}); n.push_back("QZ_Eqn3"); return n; }()},
           {"external, both", {{"ISEXTERNAL", "true"}}, {"OUT_LD", "OUT_VD"},
            [&] {
              V n = joined("distl0", joined("distv0", {"QZ_Eqn1", "QZ_Eqn2"}));
              n.push_back("QZ_Eqn3");
              return n;
            }()},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    for (const auto& port : c.connected) t.Connect(port);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    // The first two groups: the link's equations in +1, the holdup in +2.
    V all = qztest::EquationNames(t.r());
    std::vector<int> groups = qztest::EquationGroups(t.r());
    V names;
    for (std::size_t i = 0; i < all.size() && groups[i] <= 2; ++i) {
      names.push_back(all[i]);
      EXPECT_EQ(groups[i], all[i] == "QZ_Eqn3" ? 2 : 1) << i;
    }
    EXPECT_EQ(names, c.names);
  }
  Stage t(Settings{{"ISEXTERNAL", "true"}}, {"A", "B"});
  t.Connect("OUT_LD");
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  auto text = [&](const std::string& name, std::size_t k = 0) {
    return qztest::Text(r, qztest::Equations(r, name).at(k)->stream);
  };
  EXPECT_EQ(text("QZ_Eqn1"), "[20] FV_INP VAPIN.FREV");
  EXPECT_EQ(text("QZ_Eqn2"), "[19] -1.0 [21] RHOVIN VAPIN.V");
  EXPECT_EQ(text("QZ_Eqn3"), "[20] M [44] MC(A) MC(B) [0]");
  EXPECT_EQ(text("distl0", 1), "[20] LIQDRAW.CONNECTION(OUT_LD).Z(A) OUT_LD.Z(A)");
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn3")[0]), (V{"M", "MC(A)", "MC(B)"}));
  // At a state where the holdups add up, the holdup balance vanishes; and
  // so do the inlet vapour's ties where its density is the reciprocal of
  // its molar volume.
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"MC(A)", 2.5}, {"MC(B)", 1.5}, {"M", 4.0}, {"VAPIN.V", 25.0}, {"RHOVIN", 0.04},
           {"VAPIN.FREV", 12.0}, {"FV_INP", 12.0}})
    t.s.State("S", path, value);
  auto residual = [&](const std::string& name) {
    for (const auto& [n, value] : qztest::Residuals(r))
      if (n.substr(0, n.find('#')) == name) return value;
    ADD_FAILURE() << name;
    return 0.0;
  };
  for (const char* name : {"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn3"})
    EXPECT_NEAR(residual(name), 0.0, 1e-12) << name;
  t.s.State("S", "M", 4.5);
  EXPECT_NEAR(residual("QZ_Eqn3"), 0.5, 1e-12);
}

// The component balances and the energy balance in their forms, and the
// holdup split.
TEST(StageEquations, TheBalancesTakeTheirFormFromTheOptions) {
  struct Case {
    const char* what;
    Settings settings;
    V names;  // of group +3
  };
  for (const Case& c : std::vector<Case>{
           {"forward flow", {}, {"QZ_Eqn4", "QZ_Eqn4", "QZ_Eqn4", "QZ_Eqn8"}},
           {"forward flow, true components", {{"TRUECOMPS", "Yes"}},
            {"QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn8"}},
           {"forward flow, decanter with subcooled distillate",
            {{"DECONE", "1"}, {"SCOPT", "Reflux-and-Distillate"}},
            {"QZ_Eqn4", "QZ_Eqn4", "QZ_Eqn4", "QZ_Eqn7"}},
           {"decanter alone", {{"DECONE", "1"}}, {"QZ_Eqn4", "QZ_Eqn4", "QZ_Eqn4", "QZ_Eqn8"}},
           {"reverse flow with feeds above", {{"REVERSEFLOW", "true"}, {"ABOVES", "F1"}},
            {"QZ_Eqn9", "QZ_Eqn9", "QZ_Eqn9", "QZ_Eqn13"}},
           {"reverse flow, true components, decanter",
            {{"REVERSEFLOW", "true"}, {"ABOVES", "F1"}, {"TRUECOMPS", "yes"}, {"DECONE", "1"},
             {"SCOPT", "Reflux-and-Distillate"}},
            {"QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn12"}},
           {"reverse flow without feeds above", {{"REVERSEFLOW", "true"}},
            {"QZ_Eqn14", "QZ_Eqn14", "QZ_Eqn14", "QZ_Eqn18"}},
           {"reverse flow, true components, no feeds above",
            {{"REVERSEFLOW", "true"}, {"TRUECOMPS", "Yes"}, {"DECONE", "1"},
             {"SCOPT", "Reflux-and-Distillate"}},
            {"QZ_Eqn15", "QZ_Eqn16", "QZ_Eqn15", "QZ_Eqn16", "QZ_Eqn15", "QZ_Eqn16", "QZ_Eqn17"}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    V names;
    std::vector<int> groups = qztest::EquationGroups(t.r());
    V all = qztest::EquationNames(t.r());
    for (std::size_t i = 0; i < all.size(); ++i)
      if (groups[i] == 3) names.push_back(all[i]);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), 4), 3);
  }
  // The forward balance of a component: after code 20 and the left side, a
  // left-associated chain of its sixteen terms.
  Stage t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  V tokens = qztest::Tokens(t.r(), qztest::Equations(t.r(), "QZ_Eqn4")[0]->stream);
  V head(tokens.begin(), tokens.begin() + 22);
  EXPECT_EQ(head, (V{"[20]", "[21]", "$MC(A)", "[22]", "3600", "TIMESCALER", "[19]", "[20]",
                     "[20]", "[20]", "[20]", "[20]", "[20]", "[20]", "[20]", "[20]", "[19]",
                     "[19]", "[20]", "[20]", "[19]", "[21]"}));
}

// At a state built by hand, steady in the components and warming in its
// energy, the holdup, the component balances and the energy balance of the
// forward-flow stage vanish.
TEST(StageEquations, TheBalancesVanishAtAConsistentState) {
  Stage t(Settings{}, {"A", "B"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"LIQIN.F", 10.0}, {"LIQIN.Z(A)", 0.4}, {"LIQIN.Z(B)", 0.6}, {"VAPIN.F", 20.0},
           {"VAPIN.Z(A)", 0.7}, {"VAPIN.Z(B)", 0.3}, {"LIQOUT.F", 12.0}, {"LIQOUT.Z(A)", 0.5},
           {"LIQOUT.Z(B)", 0.5}, {"FV_OUT", 18.0}, {"Y(A)", 2.0 / 3.0}, {"Y(B)", 1.0 / 3.0},
           {"RATE(A)", 0.0}, {"RATE(B)", 0.0}, {"MC(A)", 3.0}, {"MC(B)", 2.0}, {"M", 5.0},
           {"LIQIN.H", -0.3}, {"VAPIN.H", -0.1}, {"LIQOUT.H", -0.28}, {"HV", -0.12},
           {"QENV", 0.0}, {"Q", -0.42}, {"MV", 3.0}, {"ML", 2.0}, {"X(A)", 0.5},
           {"X(B)", 2.0 / 3.0 * 0.75}})
    t.s.State("S", path, value);
  QZ_STAGE& m = t.model();
  auto rate = [](QZ_REALVARIABLE& x, double d) { x.DERIVATIVE().SetCurrentValue(SUValue(d)); };
  rate(m.MC("A"), 0.0);
  rate(m.MC("B"), 0.0);
  rate(m.E, 0.1);  // 0.1 GJ/hr more in than out
  std::map<std::string, double> worst;
  for (const auto& [name, value] : qztest::Residuals(t.r())) {
    std::string base = name.substr(0, name.find('#'));
    worst[base] = std::max(worst[base], std::fabs(value));
  }
  for (const char* name : {"QZ_Eqn3", "QZ_Eqn4", "QZ_Eqn8"}) {
    ASSERT_TRUE(worst.count(name)) << name;
    EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
  }
  // A component that accumulates unbalances its equation by its rate.
  rate(m.MC("A"), 0.25);
  EXPECT_NEAR(qztest::Residuals(t.r())[1].second, 0.25, 1e-12);
}

TEST(StageEquations, TheInternalEnergyTakesItsFormFromTheOptions) {
  struct Case {
    Settings settings;
    const char* name;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {{}, "QZ_Eqn20", "[19] E [20] [21] [21] UCF13 P V [19] [21] MV HV [21] ML HL"},
           {{{"TRUECOMPS", "Yes"}}, "QZ_Eqn21",
            "[19] E [20] [21] [21] UCF13 P V [21] [44] MCP(A) MCP(B) [0] PEFLASH2(1).H"},
           {{{"EQHEATCAP", "Yes"}}, "QZ_Eqn22",
            "[20] E [19] [20] [19] [21] MV HV [21] ML HL [21] [21] UCF13 P V [22] [21] [21] "
            "EQUIPMASS EQUIPCP T UCF18"},
           {{{"EQHEATCAP", "yes"}, {"TRUECOMPS", "YES"}}, "QZ_Eqn23",
            "[20] E [19] [20] [21] [44] MCP(A) MCP(B) [0] PEFLASH2(1).H [21] [21] UCF13 P V [22] "
            "[21] [21] EQUIPMASS EQUIPCP T UCF18"},
       }) {
    SCOPED_TRACE(c.name);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    ASSERT_EQ(GroupNames(t.r(), 5), V{c.name});
    EXPECT_EQ(qztest::Text(t.r(), qztest::Equations(t.r(), c.name)[0]->stream), c.stream);
  }
}

TEST(StageEquations, TheMurphreeInletVapourFollowsTheStageAndItsFeeds) {
  struct Case {
    const char* what;
    Settings settings;
    V names;  // of group +6, conditional pairs as their then-equation
  };
  const Settings last = {{"EFFTYPE", "murphree"}, {"NSTAGE", "1"}};
  auto with = [](Settings a, const Settings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  for (const Case& c : std::vector<Case>{
           {"no Murphree efficiency", {{"NSTAGE", "1"}, {"ONS", "F1"}}, {}},
           {"last stage, one feed", with(last, {{"ONS", "F1"}}), {"QZ_Eqn24", "QZ_Eqn24"}},
           {"last stage, one feed, true components",
            with(last, {{"ONS", "F1"}, {"TRUECOMPS", "Yes"}}), {"QZ_Eqn25", "QZ_Eqn25"}},
           {"last stage, free water, no feed", with(last, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}),
            {"QZ_Eqn34", "QZ_Eqn35", "QZ_Eqn34", "QZ_Eqn35"}},
           {"other stage, no feed", {{"EFFTYPE", "Murphree"}}, {"QZ_Eqn36", "QZ_Eqn36"}},
           {"other stage, feeds", {{"EFFTYPE", "Murphree"}, {"ONS", "F1,F2"}},
            {"QZ_Eqn40", "QZ_Eqn40"}},
           {"other stage, two liquids", {{"EFFTYPE", "Murphree"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
            {"QZ_Eqn38", "QZ_Eqn38"}},
           {"no flash for the phases", with(last, {{"VALIDPHASES", "Liquid-Only"}}), {}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), 6), c.names);
  }
  // The last stage with three feeds and two liquids: per component one
  // conditional pair at one index, the weighted form then the plain mean.
  Stage t(with(last, {{"ONS", "F1,F2,F3"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}), {"A", "B", "C"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  auto then = qztest::Equations(r, "QZ_Eqn31");
  auto otherwise = qztest::Equations(r, "QZ_Eqn32");
  ASSERT_EQ(then.size(), 3u);
  ASSERT_EQ(otherwise.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(then[k]->index, otherwise[k]->index);
    EXPECT_EQ(qztest::NonZeros(r, *then[k]).size(), 10u);
    EXPECT_EQ(qztest::NonZeros(r, *otherwise[k]).size(), 5u);
  }
  EXPECT_EQ(qztest::Text(r, otherwise[0]->stream),
            "[20] [21] NONS PFLASH3(1).YIN(A) [44] Y_ON(A,F1) Y_ON(A,F2) Y_ON(A,F3) [0]");
  V layout = qztest::LayoutLines(r);
  EXPECT_EQ(std::count(layout.begin(), layout.end(),
                       "if QZ_If32 1 [9] [44] FV_ON(F1) FV_ON(F2) FV_ON(F3) [0] EPS"),
            3);
}

// The ties of the subcooled liquid's and the decanter's sub-models, by the
// groups they fill.
TEST(StageEquations, SubcoolingAndTheDecanterTieTheirSubModels) {
  struct Case {
    const char* what;
    Settings settings;
    std::map<int, V> groups;  // every group from +7 to +57 not listed is empty
  };
  for (const Case& c : std::vector<Case>{
           {"no subcooling", {}, {}},
           {"decanter with two liquids", {{"DECONE", "1"}, {"VALIDPHASES", "vapor-liquid-liquid"}},
            {{40, {"QZ_Eqn77"}}, {41, {"QZ_Eqn78"}}, {42, {"QZ_Eqn79", "QZ_Eqn79"}},
             {43, {"QZ_Eqn80", "QZ_Eqn80"}}, {44, {"QZ_Eqn81", "QZ_Eqn81"}}, {45, {"QZ_Eqn82"}},
             {46, {"QZ_Eqn83"}}, {47, {"QZ_Eqn84"}}, {48, {"QZ_Eqn85"}}}},
           {"decanter with free water", {{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
            {{49, {"QZ_Eqn86"}}, {50, {"QZ_Eqn87"}}, {51, {"QZ_Eqn88", "QZ_Eqn88"}},
             {52, {"QZ_Eqn89", "QZ_Eqn89"}}, {53, {"QZ_Eqn90", "QZ_Eqn90"}}, {54, {"QZ_Eqn91"}},
             {55, {"QZ_Eqn92"}}, {56, {"QZ_Eqn93"}}, {57, {"QZ_Eqn94"}}}},
           {"subcooled reflux",
            {{"SCOPT", "Reflux"}},
            {{7, {"QZ_Eqn44"}}, {8, {"QZ_Eqn45"}}, {9, {"QZ_Eqn46", "QZ_Eqn46"}},
             {10, {"QZ_Eqn47"}}, {11, {"QZ_Eqn48"}}}},
           {"subcooled, true components",
            {{"SCOPT", "Reflux"}, {"TRUECOMPS", "Yes"}},
            {{12, {"QZ_Eqn49"}}, {13, {"QZ_Eqn50"}}, {14, {"QZ_Eqn51", "QZ_Eqn51"}},
             {15, {"QZ_Eqn52"}}, {16, {"QZ_Eqn53"}}, {17, {"QZ_Eqn54", "QZ_Eqn54"}}}},
           {"subcooled, two liquids, on the decanter stage",
            {{"SCOPT", "Reflux-and-Distillate"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
             {"DECONE", "1"}},
            {{18, {"QZ_Eqn55"}}, {19, {"QZ_Eqn56"}}, {20, {"QZ_Eqn57", "QZ_Eqn57"}},
             {21, {"QZ_Eqn58", "QZ_Eqn58"}}, {22, {"QZ_Eqn59"}}, {23, {"QZ_Eqn60"}},
             {24, {"QZ_Eqn61", "QZ_Eqn61"}}, {25, {"QZ_Eqn62"}}, {26, {"QZ_Eqn63"}},
             {27, {"QZ_Eqn64"}}, {28, {"QZ_Eqn65"}}}},
           {"subcooled, free water",
            {{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
            {{29, {"QZ_Eqn66"}}, {30, {"QZ_Eqn67"}}, {31, {"QZ_Eqn68", "QZ_Eqn68"}},
             {32, {"QZ_Eqn69", "QZ_Eqn69"}}, {33, {"QZ_Eqn70"}}, {34, {"QZ_Eqn71"}},
             {35, {"QZ_Eqn72", "QZ_Eqn72"}}, {36, {"QZ_Eqn73"}}, {37, {"QZ_Eqn74"}},
             {38, {"QZ_Eqn75"}}, {39, {"QZ_Eqn76"}}}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    for (int k = 7; k <= 57; ++k) {
      auto it = c.groups.find(k);
      EXPECT_EQ(GroupNames(t.r(), k), it == c.groups.end() ? V{} : it->second) << k;
    }
  }
  Stage t(Settings{{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A", "B"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(qztest::Text(t.r(), qztest::Equations(t.r(), "QZ_Eqn69")[1]->stream),
            "[20] PLWESUB(1).X2(B) X2S(B)");
}

// The volume from the geometry unless fixed, and the liquid's properties
// from the flash of the stage's phases.
TEST(StageEquations, TheVolumeAndTheLiquidPropertiesComeFromTheSubModels) {
  struct Case {
    const char* what;
    Settings settings;
    V volume;   // group +58
    V liquid;   // group +59
  };
  const V geometry = {"QZ_Eqn95[1]", "QZ_Eqn96"};
  for (const Case& c : std::vector<Case>{
           {"defaults", {}, geometry, {"QZ_Eqn97", "QZ_Eqn98", "QZ_Eqn99"}},
           {"fixed volume", {{"V.SPEC", "Fixed"}}, {}, {"QZ_Eqn97", "QZ_Eqn98", "QZ_Eqn99"}},
           {"true components", {{"TRUECOMPS", "Yes"}}, geometry,
            {"QZ_Eqn100", "QZ_Eqn101", "QZ_Eqn102"}},
           {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, geometry,
            {"QZ_Eqn103", "QZ_Eqn104", "QZ_Eqn105", "QZ_Eqn106", "QZ_Eqn107", "QZ_Eqn108"}},
           {"free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, geometry,
            {"QZ_Eqn109", "QZ_Eqn110", "QZ_Eqn111", "QZ_Eqn112", "QZ_Eqn113", "QZ_Eqn114"}},
           {"no flash", {{"VALIDPHASES", "Liquid-Only"}}, geometry, {}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(GroupNames(t.r(), 58), c.volume);
    EXPECT_EQ(GroupNames(t.r(), 59), c.liquid);
  }
  Stage t(Settings{{"TRUECOMPS", "Yes"}}, {"A", "B"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn95[1]")[0]->stream),
            "[proc QL81IF_spvtvol 1] V_ HT DIAM");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn96")[0]->stream), "[20] V_ [21] V EFFO");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn101")[0]->stream),
            "[20] PEFLASH2(1).RHO RHOL");
}

// The holdups and volumes of one liquid or two, the mass fractions on
// request, and the outlets' mass flows.
TEST(StageEquations, HoldupsVolumesAndMassFractions) {
  struct Case {
    const char* what;
    Settings settings;
    std::map<int, V> groups;
  };
  const V oneLiquid = {"QZ_Eqn115", "QZ_Eqn115", "QZ_Eqn115", "QZ_Eqn116", "QZ_Eqn117",
                       "QZ_Eqn118", "QZ_Eqn119", "QZ_Eqn120", "QZ_Eqn121"};
  auto twoLiquids = [](bool subcooled) {
    V n = {"QZ_Eqn122", "QZ_Eqn123", "QZ_Eqn123", "QZ_Eqn123", "QZ_Eqn124",
           "QZ_Eqn125", "QZ_Eqn125", "QZ_Eqn125", "QZ_Eqn126"};
    if (subcooled) n.insert(n.end(), {"QZ_Eqn127", "QZ_Eqn128"});
    for (int k = 129; k <= 141; ++k) n.push_back("QZ_Eqn" + std::to_string(k));
    return n;
  };
  const V procedure = {"QZ_Eqn142[1_1]", "QZ_Eqn142[1_2]", "QZ_Eqn142[1_3]"};
  auto repeat = [](V a, const char* name) {
    a.insert(a.end(), 3, name);
    return a;
  };
  for (const Case& c : std::vector<Case>{
           {"one liquid", {}, {{60, oneLiquid}, {61, {}}}},
           {"two liquids", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {{60, twoLiquids(false)}}},
           {"free water, subcooled",
            {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SCOPT", "Reflux"}},
            {{60, twoLiquids(true)}}},
           {"no liquid flash", {{"VALIDPHASES", "Vapor-Only"}}, {{60, {}}}},
           {"mass fractions", {{"EVALUATEMASSFRACTIONS", "Yes"}},
            {{61, repeat(repeat(procedure, "QZ_Eqn143"), "QZ_Eqn146")}}},
           {"mass fractions of two liquids",
            {{"EVALUATEMASSFRACTIONS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
            {{61, repeat(repeat(repeat(procedure, "QZ_Eqn144"), "QZ_Eqn145"), "QZ_Eqn146")}}},
       }) {
    SCOPED_TRACE(c.what);
    Stage t(c.settings);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    for (const auto& [group, names] : c.groups) EXPECT_EQ(GroupNames(t.r(), group), names) << group;
    EXPECT_EQ(GroupNames(t.r(), 62), V{"QZ_Eqn147"});
    EXPECT_EQ(GroupNames(t.r(), 63), V{"QZ_Eqn148"});
  }
  Stage t(Settings{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"EVALUATEMASSFRACTIONS", "Yes"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const auto& r = t.r();
  auto text = [&](const char* name) {
    return qztest::Text(r, qztest::Equations(r, name).at(0)->stream);
  };
  EXPECT_EQ(text("QZ_Eqn122"), "[19] BETA [19] -1.0 [22] LF2 [19] 1e-10 [19] LF1 LF2");
  EXPECT_EQ(text("QZ_Eqn137"), "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1 BETA RHOL2");
  EXPECT_EQ(text("QZ_Eqn141"),
            "[20] V [21] M [19] [19] [22] LF1 RHOL1 [22] LF2 RHOL2 [22] VF RHOV");
  EXPECT_EQ(text("QZ_Eqn144"), "[20] XM1(A) [22] [21] X1(A) MWC(A) MWL1");
}

TEST(StageEquations, TheLiquidHeadOnTheEndStagesOnly) {
  struct Case {
    Settings settings;
    const char* stream;
  };
  const char* head = "[20] PHEAD [21] [21] RHOML UEC1 [21] [19] VESHEAD LEVEL UCF8";
  for (const Case& c : std::vector<Case>{
           {{}, "[1] PHEAD"},
           {{{"LIQUIDHEAD", "Yes"}}, head},
           {{{"LIQUIDHEAD", "yes"}, {"STAGENUMBER", "3"}}, head},
           {{{"LIQUIDHEAD", "Yes"}, {"STAGENUMBER", "2"}}, "[1] PHEAD"},
       }) {
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    auto names = GroupNames(t.r(), 64);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(qztest::Text(t.r(), qztest::Equations(t.r(), names[0])[0]->stream), c.stream);
  }
}

// The vapour inlet's pressure drop, with the phase factor's procedure when
// the hydraulics have panels, and the outlets' conditions.
TEST(StageEquations, TheInletPressureDropAndTheOutletConditions) {
  struct Case {
    Settings settings;
    V names;  // groups +65 to +71
  };
  const V outlets = {"QZ_Eqn157", "QZ_Eqn158", "QZ_Eqn159", "QZ_Eqn160", "QZ_Eqn161"};
  auto with = [&](V head) {
    head.insert(head.end(), outlets.begin(), outlets.end());
    return head;
  };
  for (const Case& c : std::vector<Case>{
           {{}, with({"QZ_Eqn151", "QZ_Eqn155"})},
           {{{"NHYPASS", "7"}, {"STAGENUMBER", "2"}}, with({"QZ_Eqn151", "QZ_Eqn156"})},
           {{{"NHYPASS", "-1"}}, with({"QZ_Eqn152", "QZ_Eqn153[1]", "QZ_Eqn154", "QZ_Eqn155"})},
       }) {
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    V names;
    for (int k = 65; k <= 71; ++k)
      for (const auto& n : GroupNames(t.r(), k)) names.push_back(n);
    EXPECT_EQ(names, c.names);
  }
  // The phase factor's stand-in: FFAC (1 + 1/(1 + F^2))/2.
  Stage t(Settings{{"NHYPASS", "3"}}, {"A", "B"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  t.s.State("S", "VAPIN.F", 2.0);
  t.s.State("S", "F_FAC", 0.8);
  t.s.State("S", "ZFACTOR", 0.8 * (1.0 + 1.0 / 5.0) / 2.0);
  bool seen = false;
  for (const auto& [name, value] : qztest::Residuals(t.r()))
    if (name.rfind("QZ_Eqn153", 0) == 0) {
      seen = true;
      EXPECT_NEAR(value, 0.0, 1e-12) << name;
    }
  EXPECT_TRUE(seen);
  t.s.State("S", "ZFACTOR", 0.0);
  for (const auto& [name, value] : qztest::Residuals(t.r()))
    if (name.rfind("QZ_Eqn153", 0) == 0) EXPECT_NEAR(std::fabs(value), 0.48, 1e-12) << name;
}

// The flooding element's ties, one equation a statement, for the element
// the options make.
TEST(StageEquations, TheFloodingElementIsTiedToTheStage) {
  struct Case {
    Settings settings;
    int first, last;  // the groups holding one equation each, 0 for none
  };
  for (const Case& c : std::vector<Case>{
           {{}, 0, 0},
           {{{"FLOOD_CALC", "Yes"}}, 72, 85},
           {{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}}, 86, 100},
           {{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"STAGETYPE", "1"}}, 0, 0},
       }) {
    Stage t(c.settings, {"A", "B"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    for (int k = 72; k <= 100; ++k) {
      V names = GroupNames(t.r(), k);
      bool held = k >= c.first && k <= c.last;
      EXPECT_EQ(names, held ? V{"QZ_Eqn" + std::to_string(k + 90)} : V{}) << k;
    }
  }
  Stage t(Settings{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}}, {"A", "B"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(qztest::Text(t.r(), qztest::Equations(t.r(), "QZ_Eqn186")[0]->stream),
            "[20] PACK_FLOOD(1).ACTIVE_AREA STAGEAREA");
}

// The component list's chemistry and true-component options: the chemistry
// is named after the list's, the flash takes true components and the
// electrolyte flash its phases and the chemistry's name; without them the
// stage keeps apparent components.
TEST(Stage, TheListsChemistryOptionsSelectTrueComponents) {
  Stage t(Settings{}, {"A", "B"});
  ASSERT_TRUE(t.s.Flowsheet().SetComponentOption("S", "CHEMISTRY", "GLOBAL", t.error)) << t.error;
  ASSERT_TRUE(t.s.Flowsheet().SetComponentOption("S", "TRUE-COMP", "Yes", t.error)) << t.error;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.Assigned(243, 250),
            (V{"243 CHEMID=\"Chemistry.GLOBAL\"", "244 CHEMISTRYNAME=\"Chemistry.GLOBAL\"",
               "245 SSIMAPP=\"Yes\"", "246 TRUECOMPS=\"Yes\"", "249 MC(A).SPEC=Free",
               "249 MC(B).SPEC=Free", "250 T.SPEC=Initial"}));
  EXPECT_EQ(t.Assigned(279, 282),
            (V{"279 PEFLASH2(1).VALIDPHASES=\"Vapor-Liquid\"",
               "280 PEFLASH2(1).CHEMISTRYNAME=\"Chemistry.GLOBAL\""}));
  EXPECT_NE(t.s.Flowsheet().Record("S", "PEFLASH2(1)"), nullptr);
  EXPECT_EQ(t.s.Flowsheet().Record("S", "PFLASH2(1)"), nullptr);
  // The chemistry "<none>" keeps apparent components.
  Stage none(Settings{}, {"A", "B"});
  ASSERT_TRUE(none.s.Flowsheet().SetComponentOption("S", "CHEMISTRY", "<none>", none.error));
  ASSERT_TRUE(none.s.Flowsheet().SetComponentOption("S", "TRUE-COMP", "Yes", none.error));
  ASSERT_TRUE(none.s.Run()) << none.s.Errors();
  EXPECT_EQ(none.Assigned(246, 247), V{"247 TRUECOMPS=\"No\""});
  EXPECT_EQ(none.Assigned(243, 243), V{"243 CHEMID=\"Chemistry.<none>\""});
}

}  // namespace
