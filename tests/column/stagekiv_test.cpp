// The refinery column stage, driven through its exported factory inside an
// enclosing model: its members, the choice of its sub-models, its
// assignments, its first equation statements and its numeric helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "column/stagekiv/stagekiv.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

struct Kiv {
  Sheet s;
  std::string error;
  explicit Kiv(const Settings& settings = {}, V components = {"A", "B"}) {
    s.Add(Models(), "STAGEKIV", "S");
    EXPECT_TRUE(s.Flowsheet().Enclose("S", "COLUMN", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("S", error)) << error;
    s.Components("S", components);
    for (const auto& [path, value] : settings) s.Set("S", path, value);
  }
  qzhost::ModelRecord& r() { return s.Record("S"); }
  QZ_STAGEKIV& model() { return *dynamic_cast<QZ_STAGEKIV*>(r().model); }
  void Connect(const std::string& port, V names = {}) {
    std::vector<qzhost::Flowsheet::Connection> c;
    for (auto& n : names) c.push_back({n, {}});
    ASSERT_TRUE(s.Flowsheet().Connect("S", port, c, error)) << error;
  }
  // "ordinal target=value" of the last round's assignments from..to.
  V Assigned(int from, int to) {
    V out;
    for (const auto& a : r().assignments)
      if (a.ordinal >= from && a.ordinal <= to)
        out.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, r().model) +
                      "=" + a.value.Text());
    return out;
  }
  // The ordinals of the last round from..to, each once, in order.
  std::vector<int> Ordinals(int from, int to) {
    std::vector<int> out;
    for (const auto& a : r().assignments)
      if (a.ordinal >= from && a.ordinal <= to &&
          std::find(out.begin(), out.end(), a.ordinal) == out.end())
        out.push_back(a.ordinal);
    return out;
  }
  // The sub-model arrays whose internal set holds its element after the
  // last round.
  V Made() {
    V out;
    QZ_STAGEKIV& m = model();
    for (int i = 0; i < m.PropertyCount(); ++i) {
      std::string name = m.Property(i)->Name();
      if (name.rfind("QZ_P", 0) != 0 && name.rfind("QZ_T", 0) != 0) continue;
      auto* set = dynamic_cast<QZ_Set*>(m.Property(i));
      if (std::string(set->CurrentValue().Text()) == "{1}")
        out.push_back(name.substr(3, name.size() - 3 - 5));
    }
    return out;
  }
  // The names a group holds, in push order.
  V Group(int group) {
    V names = qztest::EquationNames(r());
    std::vector<int> groups = qztest::EquationGroups(r());
    V out;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (groups[i] == group) out.push_back(names[i]);
    return out;
  }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    return qztest::Text(r(), qztest::Equations(r(), name).at(k)->stream);
  }
  // The residual of the k-th equation of that name at the current state.
  double Residual(const std::string& name, std::size_t k = 0) {
    return qzhost::EvaluateEquation(*qztest::Equations(r(), name).at(k), {});
  }
  void State(const std::vector<std::pair<std::string, double>>& values) {
    for (const auto& [path, value] : values) s.State("S", path, value);
  }
};

TEST(StageKiv, RegistersItsPropertiesInOrder) {
  Kiv t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  V lines = qztest::PropertyLines(*t.r().model);
  ASSERT_EQ(lines.size(), 336u);
  EXPECT_EQ(lines[0], "DEL_PL|QZ_Global|-");
  EXPECT_EQ(lines[8], "GLOBALTIMESCALER|QZ_Global|Seconds per model time unit");
  EXPECT_EQ(lines[29], "ZERO|QZ_Global|-");
  EXPECT_EQ(lines[30].substr(0, lines[30].find('|')), "REVERSEFLOW");
  EXPECT_EQ(lines[31], "TIMESCALER|QZ_TIMESCALERPARAMETER|-");
  EXPECT_EQ(lines[57], "THERMALEFFTYPE|QZ_THERMALEFFICTYPE|Thermal efficiency type");
  EXPECT_EQ(lines[72], "Q|QZ_ENTHFLOW|Actual duty ");
  EXPECT_EQ(lines[74], "T|QZ_TEMPERATURE|Temperature");
  EXPECT_EQ(lines[75], "T_STAGE|QZ_TEMPERATURE|Temperature");
  EXPECT_EQ(lines[223], "FML_OUT|QZ_FLOW_MASS_LIQ|Total mass flow of liquid leaving the stage");
  EXPECT_EQ(lines[227], "QZ_INTV_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[228], "INTV|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|Integer vector");
  EXPECT_EQ(lines[308], "QZ_PFLASH2_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[309], "PFLASH2|QZ_ARRAY_I<QZ_PROPS_FLASH2_EXT,QZ_PROPS_FLASH2_EXT>|-");
  EXPECT_EQ(lines[335], "PFLASH2WON|QZ_ARRAY_IS<QZ_PROPS_FLASH2W,QZ_PROPS_FLASH2W>|-");
  // Each internal set just before its array; every name once.
  V names;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string name = lines[i].substr(0, lines[i].find('|'));
    names.push_back(name);
    if (name.rfind("QZ_", 0) != 0) continue;
    ASSERT_LT(i + 1, lines.size());
    EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find('|')), name.substr(3, name.size() - 8));
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  // Twelve ports: the material ones of kind 0, the heat ones of kind 2.
  std::map<std::string, std::pair<int, int>> ports;  // kind, direction
  const QZ_ModelType& m = *t.r().model;
  for (int i = 0; i < m.PropertyCount(); ++i)
    if (m.Property(i)->HostPortKind() >= 0)
      ports[m.Property(i)->Name()] = {m.Property(i)->HostPortKind(), m.Property(i)->Direction()};
  EXPECT_EQ(ports, (std::map<std::string, std::pair<int, int>>{
                       {"VAPDRAW", {0, 8}}, {"LIQDRAW", {0, 8}}, {"RELIEF", {0, 8}},
                       {"FAB", {0, 4}}, {"FON", {0, 4}}, {"IN_LIQ", {0, 4}}, {"OUT_LIQ", {0, 8}},
                       {"OUT_WD", {0, 8}}, {"IN_VAP", {0, 4}}, {"OUT_VAP", {0, 8}},
                       {"IN_HS", {2, 4}}, {"OUT_HS", {2, 8}}}));
}

TEST(StageKiv, ArraysTakeTheSetsTheyRunOver) {
  Kiv t(Settings{}, {"A", "B", "C"});
  t.Connect("FAB", {"F1", "F2"});
  t.Connect("LIQDRAW", {"D1"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  QZ_STAGEKIV& m = t.model();
  EXPECT_EQ((*m.X_AB).ElementCount(), 6);
  EXPECT_EQ((*m.FL_AB).ElementCount(), 2);
  EXPECT_EQ((*m.PFLASH2AB).ElementCount(), 2);
  EXPECT_EQ((*m.FL_OVER).ElementCount(), 1);
  EXPECT_EQ((*m.FML).ElementCount(), 1);
  EXPECT_EQ((*m.FV_OVER).ElementCount(), 0);
  EXPECT_EQ((*m.X_ON).ElementCount(), 0);
  EXPECT_STREQ(m.QZ_DefaultDESCRIPTION(), "Model STAGEKIV\tV11");
  EXPECT_TRUE(m.ContainerDerivesFrom("model stagekiv\tv11"));
}

TEST(StageKiv, AssignsGlobalsSetsAndDefaultsByOrdinal) {
  Kiv t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  std::vector<int> all = t.Ordinals(1, 1000);
  // Every ordinal of a default stage: the globals, the sets and its own
  // but the branches not taken.
  std::vector<int> want;
  for (int k = 1; k <= 220; ++k) {
    bool skipped = k == 78 || k == 79 || (k >= 125 && k <= 129) || k == 132 || k == 133 ||
                   (k >= 153 && k <= 156) || (k >= 158 && k <= 165) || (k >= 167 && k <= 176) ||
                   k == 179 || k == 180 || (k >= 204 && k <= 217) || k >= 219;
    if (!skipped) want.push_back(k);
  }
  EXPECT_EQ(all, want);
  EXPECT_EQ(t.Assigned(14, 18), (V{"14 PI=3.141593", "15 T_MAX=9726.85", "16 T_MIN=-253.15",
                                   "17 TAMB=10.0", "18 TAMB.SPEC=Fixed"}));
  EXPECT_EQ(t.Assigned(62, 62), V{"62 LIQUIDHEAD=\"No\""});
  EXPECT_EQ(t.Assigned(141, 141), (V{"141 Y(A)=0.5", "141 Y(B)=0.5"}));
  EXPECT_EQ(t.Assigned(218, 218), V{"218 QR.SPEC=Fixed"});
  EXPECT_EQ(t.Made(), (V{"PFLASH2", "PFLASH2AB", "PFLASH2ON"}));
}

TEST(StageKiv, OptionsChooseTheSubModels) {
  struct Case {
    const char* what;
    Settings settings;
    V made;
  };
  for (const Case& c : std::vector<Case>{
           {"case-blind phases", {{"VALIDPHASES", "vapor-liquid"}, {"THERMALEFFTYPE", "NONE"}},
            {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
           {"vapour efficiency", {{"THERMALEFFTYPE", "Vapor"}},
            {"PFLASH2EQ", "PVAPOUT", "PFLASH2AB", "PFLASH2ON"}},
           {"liquid efficiency, free water",
            {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Liquid"},
             {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}},
            {"PFLASH2WEQ", "PLIQOUT", "PFLASH2WAB", "PFLASH2WON"}},
           {"packing flooding", {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}},
            {"PFLASH2", "PACK_FLOOD", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
           {"tray flooding", {{"FLOOD_CALC", "Yes"}},
            {"PFLASH2", "TRAY_FLOOD", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
           {"last stage", {{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}, {"STAGENUMBER", "3"}},
            {"PFLASH2", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
           {"hydraulics", {{"NHYPASS", "3"}}, {"PFLASH2", "PVAPHYT", "PFLASH2AB", "PFLASH2ON"}},
           {"no hydraulics", {{"NHYPASS", "8"}}, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
       }) {
    SCOPED_TRACE(c.what);
    Kiv t(c.settings);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    EXPECT_EQ(t.Made(), c.made);
  }
  // Packing flooding below the last stage: its method from ordinal 215, and
  // the hydraulic vapour over the component list.
  Kiv t(Settings{{"NHYPASS", "7"}, {"FLOOD_CALC", "Yes"}, {"PACK_FLOOD_CALC_METH", "Kister-Gill"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.Assigned(214, 215), V{"215 PACK_FLOOD(1).FLOOD_CALC_METH=\"Kister-Gill\""});
  EXPECT_EQ(t.Assigned(175, 176),
            (V{"175 COMPVELKO={\"A\",\"B\"}", "176 Y_HYT(A)=0.5", "176 Y_HYT(B)=0.5"}));
  EXPECT_TRUE(t.r().warnings.empty());
}

TEST(StageKiv, EndStagesFixTheirInletsAndTheDutyFollowsTheHeatPorts) {
  {
    Kiv t(Settings{{"NSTAGE", "1"}});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    std::vector<int> ends = t.Ordinals(194, 211);
    EXPECT_EQ(ends.size(), 18u);
    EXPECT_EQ(t.Assigned(202, 202), V{"202 OUT_VAP.F=0"});
    EXPECT_EQ(t.Assigned(206, 206),
              (V{"206 IN_VAP.Z(A).SPEC=Fixed", "206 IN_VAP.Z(B).SPEC=Fixed"}));
  }
  // A heat stream in and none out leaves the duty free.
  Kiv in;
  in.Connect("IN_HS", {"H1"});
  ASSERT_TRUE(in.s.Run()) << in.s.Errors();
  EXPECT_EQ(in.Assigned(217, 220), V{"217 QR.SPEC=Free"});
  Kiv both;
  both.Connect("IN_HS", {"H1"});
  both.Connect("OUT_HS");
  ASSERT_TRUE(both.s.Run()) << both.s.Errors();
  EXPECT_EQ(both.Assigned(217, 220), V{"218 QR.SPEC=Fixed"});
  Kiv lmtd(Settings{{"HEATOPT", "lmtd"}});
  ASSERT_TRUE(lmtd.s.Run()) << lmtd.s.Errors();
  EXPECT_EQ(lmtd.Assigned(217, 220), V{"220 QR.SPEC=Free"});
}

TEST(StageKivEquations, TheTotalHoldupAndTheOneLiquidHoldups) {
  Kiv t(Settings{{"VALIDPHASES", "vapor-liquid"}, {"THERMALEFFTYPE", "NONE"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  for (int g = 1; g <= 22; ++g) EXPECT_EQ(t.Group(g), V{}) << g;
  EXPECT_EQ(t.Group(24), (V{"QZ_Eqn27", "QZ_Eqn28", "QZ_Eqn29"}));
  EXPECT_EQ(t.Group(25), (V{"QZ_Eqn45", "QZ_Eqn46", "QZ_Eqn47", "QZ_Eqn48", "QZ_Eqn49"}));
  EXPECT_EQ(t.Group(27), V{"QZ_Eqn71"});
  EXPECT_EQ(t.Stream("QZ_Eqn71"), "[20] M [44] MC(A) MC(B) [0]");
  EXPECT_EQ(t.Stream("QZ_Eqn27"), "[20] PFLASH2(1).RHOML RHOML");
  EXPECT_EQ(t.Stream("QZ_Eqn46"), "[20] ML [21] LF M");
  // At a state where the holdups and volumes add up, the relations vanish.
  t.State({{"MC(A)", 3.0}, {"MC(B)", 1.0}, {"M", 4.0}, {"ML", 3.0}, {"MV", 1.0}, {"LF", 0.75},
           {"VL", 0.5}, {"RHOL", 6.0}, {"VV", 2.0}, {"RHOV", 0.5}, {"V", 2.5}});
  for (const char* name : {"QZ_Eqn45", "QZ_Eqn46", "QZ_Eqn47", "QZ_Eqn48", "QZ_Eqn49", "QZ_Eqn71"})
    EXPECT_NEAR(t.Residual(name), 0.0, 1e-12) << name;
  t.State({{"MC(B)", 1.5}});
  EXPECT_NEAR(t.Residual("QZ_Eqn71"), -0.5, 1e-12);
}

}  // namespace
