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
  int arrays = 0;
  for (int i = 0; i < m.PropertyCount(); ++i)
    arrays += std::string(m.Property(i)->TypeName()).rfind("QZ_ARRAY_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(arrays, 87);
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
  // The equilibrium flash takes a Murphree efficiency once it is made.
  Kiv murphree(Settings{{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Vapor"}});
  ASSERT_TRUE(murphree.s.Run()) << murphree.s.Errors();
  EXPECT_EQ(murphree.Assigned(212, 213), V{"212 PFLASH2EQ(1).EFFTYPE=\"Murphree\""});
  EXPECT_TRUE(murphree.r().warnings.empty());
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

// Each statement's streams, by option set, as the residuals read.
TEST(StageKivEquations, StreamsReadAsTheirResiduals) {
  struct Row {
    const char* name;
    std::size_t k;
    const char* stream;
  };
  struct Case {
    Settings settings;
    std::vector<std::pair<std::string, V>> connections;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {{{"THERMALEFFTYPE", "Vapor"}, {"ONS", "G1"}, {"ONSVAP", "G1"}},
       {{"FON", {"G1"}}, {"RELIEF", {"R1"}}, {"FAB", {"F1"}}, {"VAPDRAW", {"V1"}}},
       {{"QZ_Eqn1", 0, "[20] PFLASH2EQ(1).T T_EQ"},
        {"QZ_Eqn3", 0, "[20] PFLASH2EQ(1).Y(A) Y_EQ(A)"},
        {"QZ_Eqn10", 0, "[20] PFLASH2EQ(1).RHOV RHOV_EQ"},
        {"QZ_Eqn36", 0, "[20] PFLASH2EQ(1).RHOML RHOML_EQ"},
        {"QZ_Eqn38", 0, "[20] PFLASH2EQ(1).MWL MWL_EQ"},
        {"QZ_Eqn72", 0, "[19] [19] [44] [21] RELIEF.CONNECTION(R1).F RELIEF.CONNECTION(R1).Z(A) [0] [21] $MC(A) [22] 3600 TIMESCALER [19] [21] FV_OUT Y(A) [20] [21] FL_OUT X(A) [19] [19] [21] IN_LIQ.F IN_LIQ.Z(A) [21] IN_VAP.F IN_VAP.Z(A) [19] [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).Z(A) [0] [44] [21] FL_AB(F1) X_AB(A,F1) [0]"},
        {"QZ_Eqn73", 0, "[19] [21] $E [22] 3600 TIMESCALER [20] [21] [44] RELIEF.CONNECTION(R1).F [0] HV [19] [19] [20] [20] [19] [19] [20] Q QENV [21] IN_LIQ.F IN_LIQ.H [21] IN_VAP.F IN_VAP.H [21] FL_OUT HL [21] FV_OUT HV [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).H [0] [44] [21] FL_AB(F1) HL_AB(F1) [0]"},
        {"QZ_Eqn78", 0, "[20] FV_BYPASS [21] [20] 1.0 EFF_THERMAL_VAP [19] [19] IN_VAP.F [44] FV_ON(G1) [0] [44] FON.CONNECTION(G1).F [0]"},
        {"QZ_Eqn79", 0, "[1] FL_BYPASS"},
        {"QZ_Eqn84", 0, "[20] PVAPOUT(1).T TV_OUT"},
        {"QZ_Eqn86", 0, "[20] PVAPOUT(1).Y(A) Y(A)"},
        {"QZ_Eqn89", 0, "[20] PVAPOUT(1).MW MWV"},
        {"QZ_Eqn90", 0, "[20] FV_OUT [19] FV_OUT_EQ FV_BYPASS"},
        {"QZ_Eqn91", 0, "[20] [21] FV_OUT HV [19] [21] FV_OUT_EQ HV_EQ [21] [20] 1 EFF_THERMAL_VAP [19] [19] [44] [21] FV_ON(G1) HV_ON(G1) [0] [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).H [0] [21] IN_VAP.F IN_VAP.H"},
        {"QZ_Eqn92", 0, "[20] [21] [19] FV_OUT EPS Y(A) [19] [21] [19] FV_OUT_EQ EPS Y_EQ(A) [21] [20] 1 EFF_THERMAL_VAP [19] [19] [44] [21] FV_ON(G1) Y_ON(A,G1) [0] [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).Z(A) [0] [21] IN_VAP.F IN_VAP.Z(A)"},
        {"QZ_Eqn99", 0, "[20] PVAPOUT2(1).T OUT_VAP.T"},
        {"QZ_Eqn101", 0, "[20] PVAPOUT2(1).Y(A) OUT_VAP.Z(A)"},
        {"QZ_Eqn104", 0, "[20] PVAPOUT2(1).MW MW_OUT_VAP"},
        {"QZ_Eqn119", 0, "[19] OUT_VAP.F [20] [44] VAPDRAW.CONNECTION(V1).F [0] [19] FV_OUT [44] FV_AB(F1) [0]"},
        {"QZ_Eqn120", 0, "[20] OUT_VAP.Z(A) Y(A)"},
        {"QZ_Eqn121", 0, "[20] OUT_VAP.H HV"},
        {"QZ_Eqn122", 0, "[20] 1.0 [21] OUT_VAP.V RHOV"}}},
      {{{"STAGENUMBER", "2"}, {"REVERSEFLOW", "true"}},
       {{"FAB", {"F1"}}, {"VAPDRAW", {"V1"}}, {"RELIEF", {"R1"}}, {"FON", {"G1"}}},
       {{"QZ_Eqn74", 0, "[19] [21] $MC(A) [22] 3600 TIMESCALER [19] [44] [21] RELIEF.CONNECTION(R1).F RELIEF.CONNECTION(R1).Z(A) [0] [20] [21] FL_OUT X(A) [19] [19] [20] [20] [19] [19] [21] IN_LIQ.F IN_LIQ.Z(A) [21] [98] 0 IN_VAP.F IN_VAP.Z(A) [21] [99] 0 IN_VAP.F OUT_VAP.Z(A) [21] [98] 0 FV_OUT Y(A) [21] [99] 0 FV_OUT OUT_VAP.Z(A) [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).Z(A) [0] [44] [21] FL_AB(F1) X_AB(A,F1) [0]"},
        {"QZ_Eqn75", 0, "[19] [21] $E [22] 3600 TIMESCALER [20] [21] [44] RELIEF.CONNECTION(R1).F [0] HV [19] [19] [20] [20] [19] [19] [20] [19] [20] Q QENV [21] IN_LIQ.F IN_LIQ.H [21] FL_OUT HL [21] [98] 0 IN_VAP.F IN_VAP.H [21] [99] 0 IN_VAP.F OUT_VAP.H [21] [98] 0 FV_OUT HV [21] [99] 0 FV_OUT OUT_VAP.H [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).H [0] [44] [21] FL_AB(F1) HL_AB(F1) [0]"},
        {"QZ_Eqn105", 0, "[19] OUT_VAP.F [20] [44] VAPDRAW.CONNECTION(V1).F [0] [19] FV_OUT [44] FV_AB(F1) [0]"},
        {"QZ_Eqn106", 0, "[19] [21] OUT_VAP.Z(A) [20] FV_OUT [44] VAPDRAW.CONNECTION(V1).F [0] [20] [44] [21] FV_AB(F1) Y_AB(A,F1) [0] [21] OUT_VAP.F OUT_VAP.ZREV(A)"},
        {"QZ_Eqn107", 0, "[20] [21] OUT_VAP.Z(A) [19] [44] FV_AB(F1) [0] EPS [44] [21] [19] FV_AB(F1) EPS Y_AB(A,F1) [0]"},
        {"QZ_Eqn108", 0, "[20] [21] OUT_VAP.Z(A) OUT_VAP.F [19] [21] [20] FV_OUT [44] VAPDRAW.CONNECTION(V1).F [0] Y(A) [44] [21] FV_AB(F1) Y_AB(A,F1) [0]"},
        {"QZ_Eqn109", 0, "[19] [21] OUT_VAP.H [20] FV_OUT [44] VAPDRAW.CONNECTION(V1).F [0] [20] [44] [21] FV_AB(F1) HV_AB(F1) [0] [21] OUT_VAP.F OUT_VAP.HREV"},
        {"QZ_Eqn110", 0, "[20] [21] OUT_VAP.H [19] [44] FV_AB(F1) [0] EPS [44] [21] [19] FV_AB(F1) EPS HV_AB(F1) [0]"},
        {"QZ_Eqn111", 0, "[20] [21] OUT_VAP.H OUT_VAP.F [19] [21] [20] FV_OUT [44] VAPDRAW.CONNECTION(V1).F [0] HV [44] [21] FV_AB(F1) HV_AB(F1) [0]"},
        {"QZ_Eqn99", 0, "[20] PVAPOUT2(1).T OUT_VAP.T"}}},
      {{{"REVERSEFLOW", "true"}, {"THERMALEFFTYPE", "Liquid"}, {"ONS", "G1"}, {"ONSVAP", "G2"}},
       {{"FON", {"G1", "G2", "G3"}}, {"RELIEF", {"R1"}}},
       {{"QZ_Eqn76", 0, "[19] [21] $MC(A) [22] 3600 TIMESCALER [19] [44] [21] RELIEF.CONNECTION(R1).F RELIEF.CONNECTION(R1).Z(A) [0] [20] [21] FL_OUT X(A) [19] [20] [20] [19] [19] [21] IN_LIQ.F IN_LIQ.Z(A) [21] [98] 0 IN_VAP.F IN_VAP.Z(A) [21] [99] 0 IN_VAP.F OUT_VAP.Z(A) [21] [98] 0 FV_OUT Y(A) [21] [99] 0 FV_OUT OUT_VAP.ZREV(A) [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).Z(A) [21] FON.CONNECTION(G2).F FON.CONNECTION(G2).Z(A) [21] FON.CONNECTION(G3).F FON.CONNECTION(G3).Z(A) [0]"},
        {"QZ_Eqn77", 0, "[19] [21] $E [22] 3600 TIMESCALER [20] [21] [44] RELIEF.CONNECTION(R1).F [0] HV [19] [20] [20] [19] [19] [20] [19] [20] Q QENV [21] IN_LIQ.F IN_LIQ.H [21] FL_OUT HL [21] [98] 0 IN_VAP.F IN_VAP.H [21] [99] 0 IN_VAP.F OUT_VAP.H [21] [98] 0 FV_OUT HV [21] [99] 0 FV_OUT OUT_VAP.HREV [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).H [21] FON.CONNECTION(G2).F FON.CONNECTION(G2).H [21] FON.CONNECTION(G3).F FON.CONNECTION(G3).H [0]"},
        {"QZ_Eqn80", 0, "[20] FL_BYPASS [21] [20] 1.0 EFF_THERMAL_LIQ [19] [19] IN_LIQ.F [44] FL_ON(G1) [0] [19] [44] [0] [44] FON.CONNECTION(G3).F [0]"},
        {"QZ_Eqn81", 0, "[1] FV_BYPASS"},
        {"QZ_Eqn93", 0, "[20] FV_OUT FV_OUT_EQ"},
        {"QZ_Eqn94", 0, "[20] Y(A) Y_EQ(A)"},
        {"QZ_Eqn98", 0, "[20] TV_OUT T_EQ"},
        {"QZ_Eqn116", 0, "[20] OUT_VAP.T T_EQ"},
        {"QZ_Eqn118", 0, "[19] OUT_VAP.F [20] [44] [0] FV_OUT"}}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}, {"EFFTYPE", "Murphree"}, {"EVALUATEMASSFRACTIONS", "Yes"}},
       {},
       {{"QZ_Eqn11", 0, "[20] PFLASH2WEQ(1).T T_EQ"},
        {"QZ_Eqn14", 0, "[20] PFLASH2WEQ(1).X1(A) X1_EQ(A)"},
        {"QZ_Eqn15", 1, "[20] PFLASH2WEQ(1).X2(B) X2_EQ(B)"},
        {"QZ_Eqn22", 0, "[20] PFLASH2WEQ(1).RHOV RHOV_EQ"},
        {"QZ_Eqn26", 0, "[20] PFLASH2WEQ(1).YIN(A) Y_HYT(A)"},
        {"QZ_Eqn39", 0, "[20] PFLASH2WEQ(1).RHOML1 RHOML1_EQ"},
        {"QZ_Eqn44", 0, "[20] PFLASH2WEQ(1).MWL2 MWL2_EQ"},
        {"QZ_Eqn50", 0, "[19] BETA [19] -1.0 [22] LF2 [19] 1e-10 [19] LF1 LF2"},
        {"QZ_Eqn51", 0, "[20] X(A) [19] [21] BETA X1(A) [21] [20] 1 BETA X2(A)"},
        {"QZ_Eqn52", 0, "[20] HL [19] [21] BETA HL1 [21] [20] 1 BETA HL2"},
        {"QZ_Eqn53", 0, "[20] M [19] [19] ML1 ML2 MV"},
        {"QZ_Eqn58", 0, "[20] MWL [19] [21] BETA MWL1 [21] [20] 1 BETA MWL2"},
        {"QZ_Eqn61", 0, "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1 BETA RHOL2"},
        {"QZ_Eqn62", 0, "[20] RHOML [21] RHOL MWL"},
        {"QZ_Eqn65", 0, "[20] V [19] VL VV"},
        {"QZ_Eqn68", 0, "[20] XM1(A) [22] [21] X1(A) MWC(A) MWL1"},
        {"QZ_Eqn69", 1, "[20] XM2(B) [22] [21] X2(B) MWC(B) MWL2"},
        {"QZ_Eqn70", 0, "[20] YM(A) [22] [21] Y(A) MWC(A) MWV"},
        {"QZ_Eqn115", 0, "[20] OUT_VAP.T TV_OUT"}}},
      {{{"STAGENUMBER", "2"}},
       {{"FAB", {"F1"}}, {"VAPDRAW", {"V1"}}},
       {{"QZ_Eqn112", 0, "[20] [21] OUT_VAP.F OUT_VAP.Z(A) [19] [21] [20] FV_OUT [44] VAPDRAW.CONNECTION(V1).F [0] Y(A) [44] [21] FV_AB(F1) Y_AB(A,F1) [0]"},
        {"QZ_Eqn113", 0, "[20] [21] [19] OUT_VAP.F EPS OUT_VAP.H [19] [21] [20] FV_OUT [44] VAPDRAW.CONNECTION(V1).F [0] HV [44] [21] FV_AB(F1) HV_AB(F1) [0]"},
        {"QZ_Eqn114", 0, "[20] 1.0 [21] OUT_VAP.V RHO_OUT_VAP"}}},
      {{{"EFFTYPE", "Murphree"}, {"EVALUATEMASSFRACTIONS", "Yes"}},
       {},
       {{"QZ_Eqn23", 0, "[20] PFLASH2(1).YIN(A) Y_HYT(A)"},
        {"QZ_Eqn29", 0, "[20] PFLASH2(1).MWL MWL"},
        {"QZ_Eqn45", 0, "[20] M [19] ML MV"},
        {"QZ_Eqn47", 0, "[20] ML [21] VL RHOL"},
        {"QZ_Eqn67", 0, "[20] XM(A) [22] [21] X(A) MWC(A) MWL"},
        {"QZ_Eqn82", 0, "[1] FV_BYPASS"},
        {"QZ_Eqn117", 0, "[20] OUT_VAP.T T"}}},
      {{{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Liquid"}},
       {},
       {{"QZ_Eqn24", 1, "[20] PFLASH2EQ(1).YIN(B) Y_HYT(B)"}}},
      {{{"EFFTYPE", "Murphree"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {},
       {{"QZ_Eqn25", 0, "[20] PFLASH2W(1).YIN(A) Y_HYT(A)"},
        {"QZ_Eqn30", 0, "[20] PFLASH2W(1).RHOML1 RHOML1"},
        {"QZ_Eqn35", 0, "[20] PFLASH2W(1).MWL2 MWL2"}}},

  };
  for (const Case& c : cases) {
    Kiv t(c.settings);
    for (const auto& [port, names] : c.connections) t.Connect(port, names);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    for (const Row& row : c.rows) {
      SCOPED_TRACE(row.name);
      ASSERT_GT(qztest::Equations(t.r(), row.name).size(), row.k);
      EXPECT_EQ(t.Stream(row.name, row.k), row.stream);
    }
  }
}

// Below the first stage with feeds above, reverse flow on a tray: per
// component one conditional block in three branches at one index, then the
// enthalpy's; without feeds above the outlet port's property block is
// gone.
TEST(StageKivEquations, TheVapourOutletFollowsItsFlowUnderReverseFlow) {
  for (std::size_t n : {1u, 3u}) {
    SCOPED_TRACE(n);
    V components = n == 1 ? V{"A"} : V{"A", "B", "C"};
    Kiv t(Settings{{"STAGENUMBER", "2"}, {"REVERSEFLOW", "true"}, {"NHYPASS", "0"}}, components);
    t.Connect("FAB", {"F1", "F2"});
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    const auto& r = t.r();
    int equations = 0;
    std::vector<int> indices;
    for (const auto& e : r.equations)
      if (e.group - r.firstGroup == 43 &&
          std::find(indices.begin(), indices.end(), e.index) == indices.end())
        indices.push_back(e.index);
    equations = static_cast<int>(indices.size());
    EXPECT_EQ(equations, static_cast<int>(n) + 2);
    int instances = 0, closes = 0;
    for (const auto& item : r.setup) {
      if (item.kind == qzhost::SetupItem::CloseBranch) ++closes;
      else if (item.group - r.firstGroup == 43) ++instances;
    }
    EXPECT_EQ(instances, 3 * static_cast<int>(n) + 4);
    EXPECT_EQ(closes, 4 * static_cast<int>(n) + 4);
    V group = t.Group(43);
    EXPECT_EQ(std::count(group.begin(), group.end(), "QZ_Eqn114"), 0);
    V layout = qztest::LayoutLines(r);
    EXPECT_EQ(std::count(layout.begin(), layout.end(), "if QZ_If27 1 [10] OUT_VAP.F 0"),
              static_cast<long>(n));
    EXPECT_EQ(std::count(layout.begin(), layout.end(),
                         "if QZ_If30 2 [5] [11] OUT_VAP.F 0 [12] OUT_VAP.F [44] FV_AB(F1) "
                         "FV_AB(F2) [0]"),
              1);
  }
  Kiv t(Settings{{"STAGENUMBER", "2"}, {"REVERSEFLOW", "true"}});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  for (int g = 37; g <= 42; ++g) EXPECT_EQ(t.Group(g), V{}) << g;
  EXPECT_EQ(t.Group(43), (V{"QZ_Eqn117", "QZ_Eqn118", "QZ_Eqn120", "QZ_Eqn120", "QZ_Eqn121",
                            "QZ_Eqn122"}));
  EXPECT_EQ(t.Group(28), (V{"QZ_Eqn76", "QZ_Eqn76", "QZ_Eqn77"}));
}

// At a state where what enters leaves or accumulates, the component and
// energy balances vanish.
TEST(StageKivEquations, TheBalancesCloseAtASteadyState) {
  Kiv t;
  t.Connect("FAB", {"F1"});
  t.Connect("FON", {"G1"});
  t.Connect("RELIEF", {"R1"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  // In: liquid 10 (0.4 A), vapour 20 (0.7 A), feed 4 (0.5 A), liquid from
  // above 6 (0.25 A); out: liquid 15 (0.3 A), vapour 23 (0.6 A), relief 2
  // (0.55 A); A accumulates 0.2 per hour, B nothing.
  t.State({{"IN_LIQ.F", 10.0}, {"IN_LIQ.Z(A)", 0.4}, {"IN_LIQ.Z(B)", 0.6},
           {"IN_VAP.F", 20.0}, {"IN_VAP.Z(A)", 0.7}, {"IN_VAP.Z(B)", 0.3},
           {"FON.CONNECTION(G1).F", 4.0}, {"FON.CONNECTION(G1).Z(A)", 0.5},
           {"FON.CONNECTION(G1).Z(B)", 0.5}, {"FL_AB(F1)", 6.0}, {"X_AB(A,F1)", 0.25},
           {"X_AB(B,F1)", 0.75}, {"FL_OUT", 15.0}, {"X(A)", 0.3}, {"X(B)", 0.7},
           {"FV_OUT", 23.0}, {"Y(A)", 0.6}, {"Y(B)", 0.4}, {"RELIEF.CONNECTION(R1).F", 2.0},
           {"RELIEF.CONNECTION(R1).Z(A)", 0.55}, {"RELIEF.CONNECTION(R1).Z(B)", 0.45},
           {"TIMESCALER", 3600.0}});
  // A: in 4 + 14 + 2 + 1.5 = 21.5, out 4.5 + 13.8 + 1.1 = 19.4; B: in 6 + 6 +
  // 2 + 4.5 = 18.5, out 10.5 + 9.2 + 0.9 = 20.6.
  QZ_STAGEKIV& m = t.model();
  auto rate = [](QZ_REALVARIABLE& x, double d) { x.DERIVATIVE().SetCurrentValue(SUValue(d)); };
  rate(m.MC("A"), 21.5 - 19.4);
  rate(m.MC("B"), 18.5 - 20.6);
  EXPECT_NEAR(t.Residual("QZ_Eqn72", 0), 0.0, 1e-12);
  EXPECT_NEAR(t.Residual("QZ_Eqn72", 1), 0.0, 1e-12);
  // Energy: duty 1, loss 0.25; enthalpies in -0.3, -0.1, -0.2 (feed),
  // -0.35 (above); out HL -0.28, HV -0.12 (vapour and relief).
  t.State({{"Q", 1.0}, {"QENV", 0.25}, {"IN_LIQ.H", -0.3}, {"IN_VAP.H", -0.1},
           {"FON.CONNECTION(G1).H", -0.2}, {"HL_AB(F1)", -0.35}, {"HL", -0.28}, {"HV", -0.12}});
  double in = 1.0 - 0.25 + 10 * -0.3 + 20 * -0.1 + 4 * -0.2 + 6 * -0.35;
  double out = 15 * -0.28 + 23 * -0.12 + 2 * -0.12;
  rate(m.E, in - out);
  EXPECT_NEAR(t.Residual("QZ_Eqn73"), 0.0, 1e-12);
  rate(m.E, in - out + 0.5);
  EXPECT_NEAR(t.Residual("QZ_Eqn73"), 0.5, 1e-12);
}

TEST(StageKiv, HelpersSumTheirSetsAndTakeTheLeastBackup) {
  Kiv t(Settings{{"NHYPASS", "3"}, {"HT", "2.0"}, {"ONS", "G1,G2"}, {"ONSVAP", "G3"}});
  t.Connect("FON", {"G1", "G2", "G3", "G4"});
  t.Connect("FAB", {"F1", "F2"});
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  t.State({{"HT_BACKUPM(1)", 3.0}, {"HT_BACKUPM(2)", 1.0}, {"HT_BACKUPM(3)", 1.0},
           {"FV_AB(F1)", 3.0}, {"FV_AB(F2)", 5.0}, {"Y_AB(B,F1)", 0.5}, {"Y_AB(B,F2)", 0.25},
           {"FON.CONNECTION(G3).F", 7.0}, {"FON.CONNECTION(G4).F", 11.0},
           {"FON.CONNECTION(G4).H", -2.0}, {"MC(A)", 1.0}, {"MC(B)", 2.0}});
  QZ_STAGEKIV& m = t.model();
  QZ_IntegerSetIter it(QZ_IntSetValue(1, 3));
  const double none = std::numeric_limits<double>::max();
  struct Case {
    int k;
    double x;
    double want;
  };
  for (const Case& c : std::vector<Case>{
           {-1, 0.0, 0.5}, {0, 1.5, 1.0}, {0, 0.5, 0.0}, {2, 0.5, 1.0}, {3, 0.5, none},
           {-2, 0.5, none}})
    EXPECT_EQ(m.Min000000002D7CDAA0(it, c.k, c.x), c.want) << c.k;
  EXPECT_DOUBLE_EQ(m.Sigma000000002D6637A0(), 3.0);
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7BD620(), 8.0);
  QZ_StringSetIter i(QZ_StrSetValue("B\""));
  ASSERT_TRUE(i.Next());
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7BE9A0(i), 3.0 * 0.5 + 5.0 * 0.25);
  const double eps = 1e-5;
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7BED20(i), (3.0 + eps) * 0.5 + (5.0 + eps) * 0.25);
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7BDA20(i), 8.0);
  // The feeds on the stage in neither ONS nor ONSVAP; ONSVAP's own.
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7DBAA0(), 11.0);
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7C3560(), -22.0);
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7DA860(), 7.0);
  // Empty sets: no relief, no heat stream.
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7D2260(), 0.0);
  EXPECT_DOUBLE_EQ(m.Sigma000000002D7113B0(), 0.0);
  // No panel: the least of nothing.
  Kiv plain;
  ASSERT_TRUE(plain.s.Run()) << plain.s.Errors();
  EXPECT_EQ(plain.model().Min000000002D7CDAA0(it, -1, 0.0), none);
}

}  // namespace
