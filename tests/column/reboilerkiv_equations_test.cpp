// The refinery column's reboiler's equations, driven through its exported
// factory: which statements each option set pushes, in which groups and
// order, their streams, and the balances at a consistent state.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "column/reboilerkiv.h"
#include "tests/column/exchanger_support.h"

namespace {

using V = qztest::Block::V;
using Settings = qztest::Block::Settings;
using Connections = std::vector<std::pair<std::string, V>>;

struct Reboiler : qztest::Block {
  explicit Reboiler(const Settings& settings = {}, const Connections& connections = {},
                    V components = {"A", "B"})
      : Block("REBOILERKIV", "R", settings, components) {
    for (const auto& [port, names] : connections) Connect(port, names);
  }
  // The names of the equations pushed, in order, with their group offsets.
  V Pushed() {
    V out, names = qztest::EquationNames(r());
    std::vector<int> groups = qztest::EquationGroups(r());
    for (std::size_t i = 0; i < names.size(); ++i)
      out.push_back(names[i] + "@" + std::to_string(groups[i]));
    return out;
  }
  double Residual(const std::string& name, std::size_t k = 0) {
    return qzhost::EvaluateEquation(*qztest::Equations(r(), name).at(k), {});
  }
};

// With a vapour efficiency, Murphree feeds on the stage, every draw, relief,
// a feed above and a dynamic heating medium.
const Settings kVapor = {{"THERMALEFFTYPE", "Vapor"}, {"EFFTYPE", "Murphree"},
                         {"ONS", "G1"},              {"ONSVAP", "G2"},
                         {"HEATOPT", "Dynamic"},     {"EQHEATCAP", "Yes"},
                         {"LIQUIDHEAD", "Yes"},      {"ENVHTTRANS", "Yes"},
                         {"H_TYPE", "Elliptical"}};
const Connections kVaporPorts = {{"FON", {"G1", "G2", "G3"}}, {"FAB", {"F1"}},
                                 {"RELIEF", {"R1"}},          {"VAPDRAW", {"D1"}},
                                 {"LIQDRAW", {"L1"}},         {"IN_HS", {"H1"}},
                                 {"OUT_HS", {}}};
// Free water in the vessel and the feeds, a liquid efficiency, the water
// draw and the log-mean temperature difference.
const Settings kWater = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                         {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"},
                         {"THERMALEFFTYPE", "Liquid"},
                         {"EFFTYPE", "Murphree"},
                         {"ONS", "G1"},
                         {"HEATOPT", "LMTD"}};
const Connections kWaterPorts = {
    {"FON", {"G1", "G3"}}, {"FAB", {"F1"}}, {"OUT_WD", {}}, {"LIQDRAW", {"L1"}}};

struct Row {
  const char* name;
  std::size_t k;
  const char* stream;
};

TEST(ReboilerKivEquations, StreamsReadAsTheirResiduals) {
  struct Case {
    Settings settings;
    Connections ports;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {kVapor, kVaporPorts, {
        {"QZ_Eqn25", 0, "[20] [21] PFLASH2EQ(1).YIN(A) [44] FV_ON(G1) [0] [21] EFF_THERMAL_VAP [19] [44] [21] FV_ON(G1) Y_ON(A,G1) [0] [44] [21] FON.CONNECTION(G2).F FON.CONNECTION(G2).Z(A) [0]"},
        {"QZ_Eqn63", 1, "[19] [19] [44] [21] RELIEF.CONNECTION(R1).F RELIEF.CONNECTION(R1).Z(B) [0] [21] $MC(B) [22] 3600 TIMESCALER [19] [21] FV_OUT Y(B) [20] [21] FL_OUT X(B) [19] [19] [21] IN_LIQ.F IN_LIQ.Z(B) [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).Z(B) [21] FON.CONNECTION(G2).F FON.CONNECTION(G2).Z(B) [21] FON.CONNECTION(G3).F FON.CONNECTION(G3).Z(B) [0] [44] [21] FL_AB(F1) X_AB(B,F1) [0]"},
        {"QZ_Eqn64", 0, "[19] [21] $E [22] 3600 TIMESCALER [20] [21] [44] RELIEF.CONNECTION(R1).F [0] HV [19] [19] [20] [20] [19] [20] Q QENV [21] IN_LIQ.F IN_LIQ.H [21] FL_OUT HL [21] FV_OUT HV [44] [21] FON.CONNECTION(G1).F FON.CONNECTION(G1).H [21] FON.CONNECTION(G2).F FON.CONNECTION(G2).H [21] FON.CONNECTION(G3).F FON.CONNECTION(G3).H [0] [44] [21] FL_AB(F1) HL_AB(F1) [0]"},
        {"QZ_Eqn65", 0, "[20] FV_BYPASS [21] [20] 1.0 EFF_THERMAL_VAP [19] [44] FV_ON(G1) [0] [44] FON.CONNECTION(G2).F [0]"},
        {"QZ_Eqn66", 0, "[1] FL_BYPASS"},
        {"QZ_Eqn78", 0, "[20] [21] FV_OUT HV [19] [21] FV_OUT_EQ HV_EQ [21] [20] 1 EFF_THERMAL_VAP [19] [44] [21] FV_ON(G1) HV_ON(G1) [0] [44] [21] FON.CONNECTION(G2).F FON.CONNECTION(G2).H [0]"},
        {"QZ_Eqn79", 0, "[20] [21] [19] FV_OUT EPS Y(A) [19] [21] [19] FV_OUT_EQ EPS Y_EQ(A) [21] [20] 1 EFF_THERMAL_VAP [19] [44] [21] FV_ON(G1) Y_ON(A,G1) [0] [44] [21] FON.CONNECTION(G2).F FON.CONNECTION(G2).Z(A) [0]"},
        {"QZ_Eqn88", 1, "[20] PVAPOUT2(1).Y(B) OUT_VAP.Z(B)"},
        {"QZ_Eqn92", 0, "[19] OUT_VAP.F [20] [44] VAPDRAW.CONNECTION(D1).F [0] [19] FV_OUT [44] FV_AB(F1) [0]"},
        {"QZ_Eqn93", 0, "[20] [21] OUT_VAP.F OUT_VAP.Z(A) [19] [21] [20] FV_OUT [44] VAPDRAW.CONNECTION(D1).F [0] Y(A) [44] [21] FV_AB(F1) Y_AB(A,F1) [0]"},
        {"QZ_Eqn94", 0, "[20] [21] [19] OUT_VAP.F EPS OUT_VAP.H [19] [21] [20] FV_OUT [44] VAPDRAW.CONNECTION(D1).F [0] HV [44] [21] FV_AB(F1) HV_AB(F1) [0]"},
        {"QZ_Eqn113", 1, "[20] X(B) X_EQ(B)"},
        {"QZ_Eqn127", 0, "[19] OUT_B.F [19] [44] FL_OVER(L1) [0] [20] [44] LIQDRAW.CONNECTION(L1).F [0] FL_OUT"},
        {"QZ_Eqn131", 0, "[20] [21] EFF_THERMAL_VAP VF [21] VF_EQ [20] 1.0 [21] [20] 1 EFF_THERMAL_VAP VF"},
        {"QZ_Eqn133", 0, "[19] LF [19] -1.0 VF"},
        {"QZ_Eqn140", 0, "[20] E [19] [20] [19] [21] MV HV [21] ML HL [21] [21] UCF13 P V [22] [21] [21] EQUIPMASS EQUIPCP T UCF18"},
        {"QZ_Eqn141", 0, "[20] PHEAD [21] [21] RHOML UEC1 [21] [19] VESHEAD LEVEL UCF8"},
        {"QZ_Eqn145", 0, "[19] -1.0 OUT_VAP.FRAC"},
        {"QZ_Eqn167", 0, "[20] Q [21] [21] UA UCF6 [20] TMED_OUT T"},
        {"QZ_Eqn168", 0, "[19] [22] [21] [21] MASS_MED HEATCP [21] $TMED_OUT [22] 3600 TIMESCALER UCF18 [20] Q [22] [21] [21] FL_MED HEATCP [20] TMED_IN TMED_OUT UCF18"},
        {"QZ_Eqn169", 0, "[19] OUT_HS.Q [20] Q [44] IN_HS.CONNECTION(H1).Q [0]"},
        {"QZ_Eqn176", 0, "[20] AENV [19] [21] [21] PI DIAM HT [21] 0.69008649 [21] [21] PI DIAM DIAM"},
        {"QZ_Eqn178", 0, "[20] QENV [21] [21] UENV AENV [21] UCF6 [20] T TAMB"},
        {"QZ_Eqn180", 0, "[20] LIQDRAW.CONNECTION(L1).P [19] P PHEAD"},
        {"QZ_Eqn189", 0, "[20] 1.0 [21] LIQDRAW.CONNECTION(L1).V RHOL"},
        {"QZ_Eqn201", 0, "[20] 1.0 [21] VAPDRAW.CONNECTION(D1).V RHOV"},
        {"QZ_Eqn202", 0, "[19] -1.0 RELIEF.CONNECTION(R1).SLIP"},
        {"QZ_Eqn204", 1, "[20] RELIEF.CONNECTION(R1).Z(B) Y(B)"},
        {"QZ_Eqn208", 0, "[20] FL_AB(F1) [21] LFAB(F1) FAB.CONNECTION(F1).F"},
        {"QZ_Eqn214", 0, "[20] PFLASH2AB(1,F1).Z(A) FAB.CONNECTION(F1).Z(A)"},
        {"QZ_Eqn236", 0, "[20] P_ONC(G1) [21] P_RATON(G1) P"},
        {"QZ_Eqn241", 1, "[20] PFLASH2ON(1,G1).X(B) X_ON(B,G1)"},
      }},
      {kWater, kWaterPorts, {
        {"QZ_Eqn26", 0, "[20] [21] PFLASH2WEQ(1).YIN(A) [44] FV_ON(G1) [0] [21] EFF_THERMAL_VAP [19] [44] [21] FV_ON(G1) Y_ON(A,G1) [0] [44] [0]"},
        {"QZ_Eqn40", 0, "[20] PFLASH2WEQ(1).MWL2 MWL2_EQ"},
        {"QZ_Eqn46", 0, "[19] BETA [19] -1.0 [22] LF2 [19] 1e-10 [19] LF1 LF2"},
        {"QZ_Eqn47", 0, "[20] X(A) [19] [21] BETA X1(A) [21] [20] 1 BETA X2(A)"},
        {"QZ_Eqn57", 0, "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1 BETA RHOL2"},
        {"QZ_Eqn61", 0, "[20] V [21] M [19] [19] [22] LF1 RHOL1 [22] LF2 RHOL2 [22] VF RHOV"},
        {"QZ_Eqn67", 0, "[20] FL_BYPASS [21] [20] 1.0 EFF_THERMAL_LIQ [19] [19] IN_LIQ.F [44] FL_ON(G1) [0] [19] [44] FL_AB(F1) [0] [44] FON.CONNECTION(G3).F [0]"},
        {"QZ_Eqn111", 0, "[20] [21] [19] FL_OUT EPS HL [19] [21] [19] FL_OUT_EQ EPS HL_EQ [21] [20] 1 EFF_THERMAL_LIQ [19] [19] [44] [21] FL_ON(G1) HL_ON(G1) [0] [44] [21] FL_AB(F1) HL_AB(F1) [0] [19] [44] [21] FON.CONNECTION(G3).F FON.CONNECTION(G3).H [0] [21] IN_LIQ.F IN_LIQ.H"},
        {"QZ_Eqn112", 1, "[20] [21] [19] FL_OUT EPS X(B) [19] [21] [19] FL_OUT_EQ EPS X_EQ(B) [21] [20] 1 EFF_THERMAL_LIQ [19] [19] [44] [21] FL_ON(G1) X_ON(B,G1) [0] [44] [21] FL_AB(F1) X_AB(B,F1) [0] [19] [44] [21] FON.CONNECTION(G3).F FON.CONNECTION(G3).Z(B) [0] [21] IN_LIQ.F IN_LIQ.Z(B)"},
        {"QZ_Eqn123", 0, "[19] [19] OUT_WD.F WD_OVER [19] OUT_B.F [19] [44] FL_OVER(L1) [0] [20] [44] LIQDRAW.CONNECTION(L1).F [0] FL_OUT"},
        {"QZ_Eqn125", 1, "[20] OUT_B.Z(B) X1(B)"},
        {"QZ_Eqn135", 0, "[20] [21] EFF_THERMAL_LIQ [19] LF1 LF2 [21] [19] LF1_EQ LF2_EQ [20] 1.0 [21] [20] 1 EFF_THERMAL_LIQ [19] LF1 LF2"},
        {"QZ_Eqn136", 0, "[20] [21] LF2_EQ [19] 1e-10 [19] LF1 LF2 [21] LF2 [19] 1e-10 [19] LF1_EQ LF2_EQ"},
        {"QZ_Eqn137", 0, "[19] [19] LF2 VF [19] -1.0 LF1"},
        {"QZ_Eqn139", 0, "[19] E [20] [21] [21] UCF13 P V [19] [21] MV HV [21] ML HL"},
        {"QZ_Eqn142", 0, "[1] PHEAD"},
        {"QZ_Eqn150", 0, "[20] LEVEL [19] LEVELL1 LEVELL2"},
        {"QZ_Eqn162", 0, "[20] Q [21] [21] UA UCF6 LMTD"},
        {"QZ_Eqn179", 0, "[1] QENV"},
        {"QZ_Eqn183", 1, "[20] LIQDRAW.CONNECTION(L1).Z(B) X1(B)"},
        {"QZ_Eqn185", 0, "[20] 1.0 [21] LIQDRAW.CONNECTION(L1).V RHOL1"},
        {"QZ_Eqn191", 0, "[20] OUT_WD.Z(A) X2(A)"},
        {"QZ_Eqn195", 0, "[20] 1.0 [21] OUT_WD.V RHOL2"},
        {"QZ_Eqn224", 0, "[20] PFLASH2WAB(1,F1).Z(A) FAB.CONNECTION(F1).Z(A)"},
        {"QZ_Eqn226", 1, "[20] [19] [21] BETAAB(F1) PFLASH2WAB(1,F1).X1(B) [21] [20] 1 BETAAB(F1) PFLASH2WAB(1,F1).X2(B) X_AB(B,F1)"},
        {"QZ_Eqn227", 0, "[20] [19] PFLASH2WAB(1,F1).LF1 PFLASH2WAB(1,F1).LF2 LFAB(F1)"},
        {"QZ_Eqn229", 0, "[20] [19] [21] BETAAB(F1) PFLASH2WAB(1,F1).HL1 [21] [20] 1 BETAAB(F1) PFLASH2WAB(1,F1).HL2 HL_AB(F1)"},
        {"QZ_Eqn251", 0, "[20] [19] [21] BETAON(G1) PFLASH2WON(1,G1).X1(A) [21] [20] 1 BETAON(G1) PFLASH2WON(1,G1).X2(A) X_ON(A,G1)"},
        {"QZ_Eqn252", 0, "[19] BETAON(G1) [19] -1.0 [22] PFLASH2WON(1,G1).LF2 [19] 1e-10 [19] PFLASH2WON(1,G1).LF1 PFLASH2WON(1,G1).LF2"},
        {"QZ_Eqn257", 0, "[20] [19] PFLASH2WON(1,G1).LF1 PFLASH2WON(1,G1).LF2 LFON(G1)"},
        {"QZ_Eqn163", 0, "[20] Q [22] [21] [21] [98] FL_MED EPS HEATCP [20] TMED_IN TMED_OUT UCF18"},
      }},
  };
  for (const Case& c : cases) {
    Reboiler t(c.settings, c.ports);
    t.Run();
    EXPECT_TRUE(t.r().warnings.empty());
    for (const Row& row : c.rows) {
      SCOPED_TRACE(row.name);
      EXPECT_EQ(t.Stream(row.name, row.k), row.stream);
    }
  }
  Reboiler condensing(Settings{{"HEATOPT", "Condensing"}});
  condensing.Run();
  EXPECT_EQ(condensing.Stream("QZ_Eqn173"), "[20] Q [99] QHT QL");
  EXPECT_EQ(condensing.Stream("QZ_Eqn172"), "[20] QL [21] [21] FL_MED LAMBDA_HEAT MJ_TO_GJ");
}

// Without thermal efficiency the first statements push the holdups, the
// total holdup and one balance per component; each statement keeps its
// group whatever else is pushed.
TEST(ReboilerKivEquations, StatementsKeepTheirGroups) {
  Reboiler t;
  t.Run();
  V first = t.Names(1, 27);
  EXPECT_EQ(first, (V{"QZ_Eqn27", "QZ_Eqn28", "QZ_Eqn29", "QZ_Eqn41", "QZ_Eqn42", "QZ_Eqn43",
                      "QZ_Eqn44", "QZ_Eqn45", "QZ_Eqn62", "QZ_Eqn63", "QZ_Eqn63"}));
  EXPECT_EQ(t.Stream("QZ_Eqn41"), "[20] M [19] ML MV");
  EXPECT_EQ(t.Stream("QZ_Eqn62"), "[20] M [44] MC(A) MC(B) [0]");
  V pushed = t.Pushed();
  auto at = [&](const std::string& name) {
    for (const auto& p : pushed)
      if (p.substr(0, p.find('@')) == name) return std::stoi(p.substr(p.find('@') + 1));
    return -1;
  };
  EXPECT_EQ(at("QZ_Eqn41"), 25);
  EXPECT_EQ(at("QZ_Eqn62"), 26);
  EXPECT_EQ(at("QZ_Eqn63"), 27);
  EXPECT_EQ(at("QZ_Eqn145"), 60);
  EXPECT_EQ(at("QZ_Eqn155[1]"), 63);

  Reboiler v(kVapor, kVaporPorts);
  v.Run();
  EXPECT_EQ(v.Names(1, 1), V{"QZ_Eqn1"});
  EXPECT_EQ(v.Names(23, 23), (V{"QZ_Eqn25", "QZ_Eqn25"}));
  EXPECT_EQ(v.Names(54, 54), (V{"QZ_Eqn131", "QZ_Eqn133"}));
  // The set-up registers every variable the stream pushes, in its order,
  // repeated ones again.
  auto nonZeros = [&](const std::string& name) {
    return qztest::NonZeros(v.r(), *qztest::Equations(v.r(), name).at(0));
  };
  EXPECT_EQ(nonZeros("QZ_Eqn131"), (V{"EFF_THERMAL_VAP", "VF", "VF_EQ", "EFF_THERMAL_VAP", "VF"}));
  EXPECT_EQ(nonZeros("QZ_Eqn25"),
            (V{"PFLASH2EQ(1).YIN(A)", "FV_ON(G1)", "EFF_THERMAL_VAP", "FV_ON(G1)", "Y_ON(A,G1)",
               "FON.CONNECTION(G2).F", "FON.CONNECTION(G2).Z(A)"}));
  EXPECT_EQ(nonZeros("QZ_Eqn168"),
            (V{"MASS_MED", "HEATCP", "$TMED_OUT", "TIMESCALER", "UCF18", "Q", "FL_MED", "HEATCP",
               "TMED_IN", "TMED_OUT", "UCF18"}));
  // The draws: a liquid draw's statements, then the vapour draw's in turn.
  EXPECT_EQ(v.Names(65, 65), (V{"QZ_Eqn180", "QZ_Eqn181[1]", "QZ_Eqn181[2]", "QZ_Eqn186",
                                "QZ_Eqn186", "QZ_Eqn187", "QZ_Eqn188", "QZ_Eqn189"}));
  EXPECT_EQ(v.Names(67, 67), (V{"QZ_Eqn196[1]", "QZ_Eqn196[2]", "QZ_Eqn197", "QZ_Eqn197",
                                "QZ_Eqn198", "QZ_Eqn199", "QZ_Eqn200", "QZ_Eqn201"}));
  EXPECT_EQ(v.Names(68, 73), (V{"QZ_Eqn202", "QZ_Eqn203", "QZ_Eqn204", "QZ_Eqn204",
                                "QZ_Eqn205", "QZ_Eqn206", "QZ_Eqn207"}));
  // The two-phase flash of the feed above: its component rows alternate.
  EXPECT_EQ(v.Names(78, 78),
            (V{"QZ_Eqn212", "QZ_Eqn213", "QZ_Eqn214", "QZ_Eqn214", "QZ_Eqn215", "QZ_Eqn216",
               "QZ_Eqn215", "QZ_Eqn216", "QZ_Eqn217", "QZ_Eqn218", "QZ_Eqn219", "QZ_Eqn220",
               "QZ_Eqn221"}));

  Reboiler w(kWater, kWaterPorts);
  w.Run();
  EXPECT_EQ(w.Names(54, 54), (V{"QZ_Eqn135", "QZ_Eqn136", "QZ_Eqn137"}));
  EXPECT_EQ(w.Names(61, 61), (V{"QZ_Eqn148[1]", "QZ_Eqn149[1]", "QZ_Eqn150", "QZ_Eqn151[1]",
                                "QZ_Eqn151[2]"}));
  EXPECT_EQ(w.Names(66, 66), (V{"QZ_Eqn190[1]", "QZ_Eqn190[2]", "QZ_Eqn191", "QZ_Eqn191",
                                "QZ_Eqn192", "QZ_Eqn193", "QZ_Eqn194", "QZ_Eqn195"}));
  // The free-water flash of the feed above: 2 + m + 2n + 6 with its split
  // from the division procedure.
  EXPECT_EQ(w.Names(78, 78),
            (V{"QZ_Eqn222", "QZ_Eqn223", "QZ_Eqn224", "QZ_Eqn224", "QZ_Eqn225", "QZ_Eqn226",
               "QZ_Eqn225", "QZ_Eqn226", "QZ_Eqn227", "QZ_Eqn228[1]", "QZ_Eqn229", "QZ_Eqn230",
               "QZ_Eqn231", "QZ_Eqn232"}));
  EXPECT_EQ(w.Count(83, 83), 2u + 2 + 2 * 2 + 6);
}

// The heating option and the heat ports decide the heating statements.
TEST(ReboilerKivEquations, TheHeatingFollowsItsOption) {
  struct Case {
    const char* option;
    bool heatIn, heatOut;
    V names;
  };
  const std::vector<Case> cases = {
      {"Constant duty", true, false, {"QZ_Eqn153", "QZ_Eqn154", "QZ_Eqn155[1]"}},
      {"Constant duty", true, true, {"QZ_Eqn155[1]", "QZ_Eqn156"}},
      {"Constant duty", false, false, {"QZ_Eqn155[1]"}},
      {"Constant temperature", false, false, {"QZ_Eqn158", "QZ_Eqn159"}},
      {"Constant temperature", false, true, {"QZ_Eqn158", "QZ_Eqn159", "QZ_Eqn160"}},
      {"LMTD", false, false, {"QZ_Eqn161", "QZ_Eqn162", "QZ_Eqn163", "QZ_Eqn164[1]"}},
      {"lmtd", true, true,
       {"QZ_Eqn161", "QZ_Eqn162", "QZ_Eqn163", "QZ_Eqn164[1]", "QZ_Eqn165"}},
      {"Dynamic", false, false, {"QZ_Eqn166", "QZ_Eqn167", "QZ_Eqn168"}},
      {"Condensing", false, true,
       {"QZ_Eqn170", "QZ_Eqn171", "QZ_Eqn172", "QZ_Eqn173", "QZ_Eqn174"}},
  };
  for (const Case& c : cases) {
    Reboiler t(Settings{{"HEATOPT", c.option}});
    if (c.heatIn) t.Connect("IN_HS", {"H1"});
    if (c.heatOut) t.Connect("OUT_HS");
    t.Run();
    EXPECT_EQ(t.Names(63, 63), c.names) << c.option << c.heatIn << c.heatOut;
  }
  Reboiler duty(Settings{}, Connections{{"IN_HS", {"H1", "H2"}}});
  duty.Run();
  EXPECT_EQ(duty.Stream("QZ_Eqn153"), "[20] QR [44] IN_HS.CONNECTION(H1).Q IN_HS.CONNECTION(H2).Q [0]");
  EXPECT_EQ(duty.Stream("QZ_Eqn154"), "[1] OUT_HS.Q");
}

// A feed named on the stage that the feed port lacks is the host's error,
// named by the element the equation asks for.
TEST(ReboilerKivEquations, AFeedThePortLacksIsReported) {
  Reboiler t(Settings{{"ONS", "G9"}}, Connections{{"FON", {"G1"}}});
  EXPECT_FALSE(t.s.Run());
  EXPECT_NE(t.s.Errors().find("FON.CONNECTION(G9) has no element"), std::string::npos)
      << t.s.Errors();
}

// At a steady state built by hand the holdup, component and energy
// balances vanish.
TEST(ReboilerKivEquations, TheBalancesVanishAtASteadyState) {
  Reboiler t(Settings{{"ONS", "G1"}}, Connections{{"FON", {"G1"}}, {"FAB", {"F1"}}});
  t.Run();
  auto set = [&](const std::string& path, double value) { t.s.State("R", path, value); };
  // 10 kmol/h of liquid from above (x = 0.4, 0.6), a feed of 5 (z = 0.2, 0.8)
  // and 5 of liquid from the feed above (x = 0.6, 0.4): 20 in, 12 of vapour
  // and 8 of liquid out.
  set("IN_LIQ.F", 10.0);
  set("IN_LIQ.Z(A)", 0.4);
  set("IN_LIQ.Z(B)", 0.6);
  set("IN_LIQ.H", -100.0);
  set("FON.CONNECTION(G1).F", 5.0);
  set("FON.CONNECTION(G1).Z(A)", 0.2);
  set("FON.CONNECTION(G1).Z(B)", 0.8);
  set("FON.CONNECTION(G1).H", -80.0);
  set("FL_AB(F1)", 5.0);
  set("X_AB(A,F1)", 0.6);
  set("X_AB(B,F1)", 0.4);
  set("HL_AB(F1)", -90.0);
  set("FV_OUT", 12.0);
  set("Y(A)", 0.5);
  set("Y(B)", 0.5);
  set("FL_OUT", 8.0);
  set("X(A)", (4.0 + 1.0 + 3.0 - 6.0) / 8.0);
  set("X(B)", (6.0 + 4.0 + 2.0 - 6.0) / 8.0);
  set("HV", -20.0);
  set("HL", -110.0);
  set("QENV", 10.0);
  // Q + 10 * -100 - 8 * -110 - 12 * -20 + 5 * -80 + 5 * -90 - QENV = 0
  set("Q", 10.0 + 1000.0 - 880.0 - 240.0 + 400.0 + 450.0);
  set("MC(A)", 3.0);
  set("MC(B)", 7.0);
  set("M", 10.0);
  EXPECT_NEAR(t.Residual("QZ_Eqn62"), 0.0, 1e-12);
  EXPECT_NEAR(t.Residual("QZ_Eqn63", 0), 0.0, 1e-12);
  EXPECT_NEAR(t.Residual("QZ_Eqn63", 1), 0.0, 1e-12);
  EXPECT_NEAR(t.Residual("QZ_Eqn64"), 0.0, 1e-9);
  // The feed on the stage splits by its fractions.
  set("LFON(G1)", 0.3);
  set("FL_ON(G1)", 1.5);
  EXPECT_NEAR(t.Residual("QZ_Eqn233"), 0.0, 1e-12);
  set("M", 11.0);
  EXPECT_NEAR(t.Residual("QZ_Eqn62"), 1.0, 1e-12);
}

}  // namespace
