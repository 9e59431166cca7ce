// The refinery condenser, driven through its exported factory: its members,
// the sub-models its options select, its assignments, its equations by
// option, its streams and its balances at consistent states.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "column/condenserkiv.h"
#include "tests/column/exchanger_support.h"

namespace {

using V = qztest::Block::V;
using Settings = qztest::Block::Settings;

struct Condenser : qztest::Block {
  explicit Condenser(const Settings& settings = {}, V components = {"A", "B"})
      : Block("CONDENSERKIV", "K", settings, components) {}
  QZ_CONDENSERKIV& model() { return *dynamic_cast<QZ_CONDENSERKIV*>(r().model); }
  void State(const std::string& path, double value) { s.State("K", path, value); }
  // The largest residual of each equation name in force.
  std::map<std::string, double> Worst() {
    std::map<std::string, double> worst;
    for (const auto& [name, value] : qztest::Residuals(r())) {
      std::string base = name.substr(0, name.find('#'));
      worst[base] = std::max(worst[base], std::fabs(value));
    }
    return worst;
  }
};

TEST(CondenserKivModel, RegistersItsPropertiesInOrder) {
  Condenser t;
  t.Run();
  V lines = qztest::PropertyLines(*t.r().model);
  ASSERT_EQ(lines.size(), 182u);
  EXPECT_EQ(lines[0], "DELTA_T|QZ_Global|-");
  EXPECT_EQ(lines[2], "GLOBALTIMESCALER|QZ_Global|Seconds per model time unit");
  EXPECT_EQ(lines[10], "ZERO|QZ_Global|-");
  EXPECT_EQ(lines[11], "TIMESCALER|QZ_TIMESCALERPARAMETER|-");
  EXPECT_EQ(lines[14], "HEATOPT|QZ_HEATOPTTYPE2_CONDENSERKIV|Heat transfer option");
  EXPECT_EQ(lines[18], "CALCTYPE|QZ_HXTYPE_CONDENSERKIV|Calculation type for heat exchanger");
  EXPECT_EQ(lines[32], "LMTD|QZ_TEMP_DIFF|Log mean tempemperature difference");
  EXPECT_EQ(lines[46], "X|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|Liquid mole fraction");
  EXPECT_EQ(lines[98], "HL2_SUB|QZ_ENTH_MOL_LIQ|Subcooled liquid 1 molar enthalpy");
  EXPECT_EQ(lines[110], "FMV_OUT|QZ_FLOW_MASS_VAP|Mass flow rate of vapor from condenser");
  EXPECT_EQ(lines[134], "IN_VAP|QZ_MATERIALPORT|-");
  EXPECT_EQ(lines[142], "ONSVAP|QZ_STRINGSET|-");
  EXPECT_EQ(lines[144], "X_ON|QZ_ARRAY_SS<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-");
  EXPECT_EQ(lines[160], "P_RATON|QZ_ARRAY_S<QZ_POS_LARGE,QZ_POS_LARGE>|-");
  EXPECT_EQ(lines[164], "QZ_PFLASH2_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[165], "PFLASH2|QZ_ARRAY_I<QZ_PROPS_FLASH2_EXT,QZ_PROPS_FLASH2_EXT>|-");
  EXPECT_EQ(lines[177], "PVAPOUT|QZ_ARRAY_I<QZ_PROPS_VAPOR,QZ_PROPS_VAPOR>|-");
  EXPECT_EQ(lines[180], "QZ_PFLASH2WON_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[181], "PFLASH2WON|QZ_ARRAY_IS<QZ_PROPS_FLASH2W,QZ_PROPS_FLASH2W>|-");
  std::map<std::string, std::pair<int, int>> ports;  // kind, direction
  const QZ_ModelType& m = *t.r().model;
  for (int i = 0; i < m.PropertyCount(); ++i)
    if (m.Property(i)->HostPortKind() >= 0)
      ports[m.Property(i)->Name()] = {m.Property(i)->HostPortKind(), m.Property(i)->Direction()};
  const std::map<std::string, std::pair<int, int>> want = {
      {"IN_VAP", {0, 4}}, {"OUT_LIQ", {0, 8}}, {"OUT_VAP", {0, 8}},
      {"FON", {0, 4}},    {"IN_HS", {2, 4}},   {"OUT_HS", {2, 8}}};
  EXPECT_EQ(ports, want);
  EXPECT_TRUE(t.model().ContainerDerivesFrom("model condenserkiv\tv11"));
}

// The phases, the vapour thermal efficiency and subcooling size the nine
// internal sets, in either letter case.
TEST(CondenserKivModel, TheOptionsSizeTheSubModelSets) {
  const V names = {"QZ_PFLASH2_SET1",  "QZ_PFLASH2EQ_SET1", "QZ_PFLASH2W_SET1",
                   "QZ_PFLASH2WEQ_SET1", "QZ_PLIQSUB_SET1", "QZ_PLWSUB_SET1",
                   "QZ_PVAPOUT_SET1",  "QZ_PFLASH2ON_SET1", "QZ_PFLASH2WON_SET1"};
  struct Case {
    Settings settings;
    std::string ones;  // which of the nine sets hold {1}
  } cases[] = {
      {{}, "100000010"},
      {{{"THERMALEFFTYPE", "vapor"}}, "010000110"},
      {{{"THERMALEFFTYPE", "Liquid"}, {"SUBCOOLED", "YES"}}, "100010010"},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "001000001"},
      {{{"VALIDPHASES", "vapor-liquid-freewater"}, {"THERMALEFFTYPE", "Vapor"},
        {"SUBCOOLED", "Yes"}},
       "000101101"},
  };
  for (const auto& c : cases) {
    Condenser t(c.settings);
    t.Run();
    V want;
    for (std::size_t k = 0; k < names.size(); ++k)
      want.push_back(std::to_string(12 + k) + " " + names[k] + "=" +
                     (c.ones[k] == '1' ? "{1}" : "{}"));
    EXPECT_EQ(t.Assigned(12, 20), want) << c.ones;
  }
}

TEST(CondenserKivModel, AssignsEvenSplitsAndTheFeedNames) {
  Condenser t({}, {"A", "B", "C"});
  t.Connect("FON", {"F1", "F2"});
  t.s.Set("K", "ONS", "F2");
  t.Run();
  const std::string third = "0.3333333333333333";
  EXPECT_EQ(t.Assigned(44, 44), (V{"44 X(A)=" + third, "44 X(B)=" + third, "44 X(C)=" + third}));
  // The medium's specifications and bounds; its heat capacity is left be.
  EXPECT_EQ(t.Assigned(39, 43),
            (V{"39 TMED_OUT.UPPER=9726.85", "40 TMED_OUT.LOWER=-253.15", "41 FL_MED.SPEC=Fixed",
               "42 MASS_MED.SPEC=Fixed", "43 LAMBDA_HEAT.SPEC=Fixed"}));
  EXPECT_EQ(t.Assigned(96, 96), (V{"96 ONS_TOT={\"F1\",\"F2\"}"}));
  EXPECT_EQ(t.Assigned(100, 102),
            (V{"100 Y_ON(A,F2)=" + third, "100 Y_ON(B,F2)=" + third, "100 Y_ON(C,F2)=" + third,
               "101 P_RATON(F2)=1.0", "102 P_RATON(F2).SPEC=Fixed"}));
}

// The heating option fixes or frees the specified duty.
TEST(CondenserKivModel, TheHeatingOptionFixesOrFreesTheDuty) {
  struct Case {
    const char* heat;
    const char* assigned;
  } cases[] = {{"Constant duty", "106 QR.SPEC=Fixed"},
               {"constant temperature", "107 QR.SPEC=Free"},
               {"LMTD", "108 QR.SPEC=Free"},
               {"Evaporating", "109 QR.SPEC=Free"}};
  for (const auto& c : cases) {
    Condenser t(Settings{{"HEATOPT", c.heat}});
    t.Run();
    EXPECT_EQ(t.Assigned(106, 109), V{c.assigned}) << c.heat;
  }
}

// The Murphree efficiency reaches the equilibrium flash only with the
// vapour thermal efficiency.
TEST(CondenserKivModel, TheMurphreeEfficiencyGoesToTheEquilibriumFlash) {
  struct Case {
    Settings settings;
    V assigned;
  } cases[] = {
      {{{"EFFTYPE", "Murphree"}}, {}},
      {{{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Vapor"}},
       {"104 PFLASH2EQ(1).EFFTYPE=\"Murphree\""}},
      {{{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Vapor"},
        {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"105 PFLASH2WEQ(1).EFFTYPE=\"Murphree\""}},
  };
  for (const auto& c : cases) {
    Condenser t(c.settings);
    t.Run();
    EXPECT_EQ(t.Assigned(104, 105), c.assigned);
  }
}

TEST(CondenserKivModel, TheCoefficientMethodPicksItsReferencesAndEquations) {
  struct Case {
    Settings settings;
    V names;
    V assigned;
  };
  const std::vector<Case> cases = {
      {{}, {}, {"122 UA.SPEC=Fixed"}},
      {{{"HTCOPT", "Power-Law Process"}},
       {"HTC_PLH_UA_mass"},
       {"110 UA.SPEC=Free", "111 UA_REF=1.0", "113 FM_REF=180.0"}},
      {{{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "Mole"}, {"HEATOPT", "Evaporating"}},
       {"HTC_PLH_UA_mole"},
       {"110 UA.SPEC=Free", "111 UA_REF=1.0", "112 F_REF=10.0"}},
      {{{"HTCOPT", "Power-Law Medium"}}, {}, {"122 UA.SPEC=Fixed"}},
      {{{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "lmtd"}},
       {"HTC_PLH_UA_mass"},
       {"114 UA.SPEC=Free", "115 UA_REF=1.0", "116 FM_REF=7.0"}},
      {{{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}},
       {"HTC_film_htcp_mass", "HTC_film_htcm_mass", "HTC_film_UA_HS"},
       {"117 UA.SPEC=Free", "118 UA_REF=1.0", "120 FM_PROC_REF=180.0", "121 FM_MED_REF=7.0"}},
      {{{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}, {"HTCBASIS", "Mole"},
        {"CALCTYPE", "Process on tube-side"}},
       {"HTC_film_htcp_mole", "HTC_film_htcm_mass", "HTC_film_UA_HT"},
       {"117 UA.SPEC=Free", "118 UA_REF=1.0", "119 F_PROC_REF=10.0", "121 FM_MED_REF=7.0"}},
  };
  for (const Case& c : cases) {
    Condenser t(c.settings);
    t.s.Set("K", "IN_VAP.F", "10.0");
    t.s.Set("K", "MW", "18.0");
    t.s.Set("K", "FL_MED", "7.0");
    t.Run();
    SCOPED_TRACE(c.names.empty() ? "none" : c.names.back());
    EXPECT_EQ(t.Names(86, 86), c.names);
    EXPECT_EQ(t.Assigned(110, 122), c.assigned);
  }
}

// How many equations the sub-model links give, with n shared components.
TEST(CondenserKivModel, TheLinksFollowTheFlashInForce) {
  struct Case {
    Settings settings;
    V components;
    int from, to;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {{{"THERMALEFFTYPE", "Vapor"}}, {"A", "B", "C"}, 4, 16, 3 * 3 + 10},
      {{{"THERMALEFFTYPE", "Vapor"}}, {"A", "B", "C"}, 1, 3, 0},
      {{}, {"A", "B", "C"}, 1, 3, 3 + 2},
      {{{"THERMALEFFTYPE", "Liquid"}}, {"A", "B"}, 1, 16, 2 + 2},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}},
       {"A", "B"}, 22, 38, 4 * 2 + 13},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A", "B"}, 17, 21, 2 + 4},
      {{{"SUBCOOLED", "Yes"}}, {"A", "B"}, 39, 43, 2 + 4},
      {{{"SUBCOOLED", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A", "B"}, 39, 56,
       3 * 2 + 10},
      {{{"THERMALEFFTYPE", "Vapor"}}, {"A", "B"}, 57, 62, 2 + 5},
  };
  for (const Case& c : cases) {
    Condenser t(c.settings, c.components);
    t.Run();
    EXPECT_EQ(t.Count(c.from, c.to), c.count) << c.from << ".." << c.to;
  }
  Condenser t(Settings{{"THERMALEFFTYPE", "Vapor"}});
  t.Run();
  EXPECT_EQ(t.Stream("QZ_Eqn4", 1), "[20] PFLASH2EQ(1).Z(B) Z_EQ(B)");
  EXPECT_EQ(t.Stream("QZ_Eqn62"), "[20] PVAPOUT(1).MW MWV");
}

// Which equations the ports, the balances, the duty and the closures take
// by option.
TEST(CondenserKivModel, TheStatementsTakeTheirBranches) {
  struct Case {
    Settings settings;
    bool vaporOut, heatOut;
    int group;
    V names;
  };
  const std::vector<Case> cases = {
      {{}, false, false, 65, {"QZ_Eqn72"}},
      {{{"THERMALEFFTYPE", "Vapor"}}, true, false, 65,
       {"QZ_Eqn65", "QZ_Eqn66", "QZ_Eqn66", "QZ_Eqn67", "QZ_Eqn68", "QZ_Eqn70", "QZ_Eqn71"}},
      {{}, false, false, 66, {"QZ_Eqn73", "QZ_Eqn73", "QZ_Eqn75"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}}, false, false, 66,
       {"QZ_Eqn76", "QZ_Eqn77", "QZ_Eqn78", "QZ_Eqn78", "QZ_Eqn79", "QZ_Eqn79", "QZ_Eqn80"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}}, false, false,
       66, {"QZ_Eqn82", "QZ_Eqn83", "QZ_Eqn84", "QZ_Eqn84", "QZ_Eqn85", "QZ_Eqn85", "QZ_Eqn86"}},
      {{}, true, false, 67, {"QZ_Eqn87", "QZ_Eqn87", "QZ_Eqn88", "QZ_Eqn89", "QZ_Eqn92"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}}, false, false, 67,
       {"QZ_Eqn87", "QZ_Eqn87", "QZ_Eqn90", "QZ_Eqn93"}},
      {{{"THERMALEFFTYPE", "Vapor"}}, false, false, 67,
       {"QZ_Eqn94", "QZ_Eqn95", "QZ_Eqn96", "QZ_Eqn97", "QZ_Eqn96", "QZ_Eqn97", "QZ_Eqn98",
        "QZ_Eqn99", "QZ_Eqn100", "QZ_Eqn101", "QZ_Eqn102", "QZ_Eqn103", "QZ_Eqn103",
        "QZ_Eqn104", "QZ_Eqn105"}},
      {{}, false, false, 68, {}},
      {{{"EFFTYPE", "murphree"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, false, false, 68,
       {"QZ_Eqn113", "QZ_Eqn114", "QZ_Eqn114", "QZ_Eqn116", "QZ_Eqn116"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, false, false, 69, {"QZ_Eqn121", "QZ_Eqn122"}},
      {{{"SUBCOOLED", "Yes"}}, false, false, 69, {"QZ_Eqn123"}},
      {{}, false, true, 84, {"QZ_Eqn160[1]", "QZ_Eqn162"}},
      {{{"SUBCOOLED", "Yes"}}, false, false, 84, {"QZ_Eqn161[1]"}},
      {{{"HEATOPT", "LMTD"}, {"SUBCOOLED", "Yes"}}, false, true, 84,
       {"QZ_Eqn167", "QZ_Eqn168", "QZ_Eqn169", "QZ_Eqn170[1]", "QZ_Eqn172"}},
      {{{"HEATOPT", "Evaporating"}}, false, false, 84,
       {"QZ_Eqn173", "QZ_Eqn174", "QZ_Eqn175", "QZ_Eqn176"}},
      {{{"HEATOPT", "Constant temperature"}}, false, true, 84,
       {"QZ_Eqn163", "QZ_Eqn165", "QZ_Eqn166"}},
      {{}, false, false, 85, {"QZ_Eqn182"}},
      {{{"THERMALEFFTYPE", "Vapor"}}, false, false, 85,
       {"QZ_Eqn178", "QZ_Eqn179", "QZ_Eqn180", "QZ_Eqn182"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}}, false, false, 85,
       {"QZ_Eqn185", "QZ_Eqn187", "QZ_Eqn188"}},
  };
  for (const Case& c : cases) {
    Condenser t(c.settings);
    if (c.vaporOut) t.Connect("OUT_VAP");
    if (c.heatOut) t.Connect("OUT_HS");
    t.Run();
    EXPECT_EQ(t.Names(c.group, c.group), c.names) << "statement " << c.group;
  }
}

// The streams as pushed, against the residuals worked by hand, with the
// non-zeros in push order.
TEST(CondenserKivModel, StreamsAndNonZeros) {
  Condenser t(Settings{{"THERMALEFFTYPE", "Vapor"}, {"EFFTYPE", "Murphree"}});
  t.Connect("FON", {"F1", "F2", "F3"});
  t.s.Set("K", "ONS", "F1");
  t.s.Set("K", "ONSVAP", "F2");
  t.Connect("OUT_HS");
  t.Connect("IN_HS", {"H1"});
  t.Run();
  // F1 enters split, F2 as vapour, F3 as liquid.
  EXPECT_EQ(t.Stream("QZ_Eqn94"),
            "[20] FL_IN [19] [44] FON.CONNECTION(F3).F [0] [44] FL_ON(F1) [0]");
  EXPECT_EQ(t.Stream("QZ_Eqn96"),
            "[20] [21] Z_EQ(A) [19] [21] EFF_THERMAL_VAP FV_IN FL_IN [19] [19] [21] "
            "EFF_THERMAL_VAP [19] [19] [21] IN_VAP.F IN_VAP.Z(A) [44] [21] FV_ON(F1) Y_ON(A,F1) "
            "[0] [44] [21] FON.CONNECTION(F2).F FON.CONNECTION(F2).Z(A) [0] [44] [21] "
            "FON.CONNECTION(F3).F FON.CONNECTION(F3).Z(A) [0] [44] [21] FL_ON(F1) X_ON(A,F1) [0]");
  EXPECT_EQ(t.Stream("QZ_Eqn98"),
            "[20] [19] [21] [19] OUT_LIQ.F EPS HL [21] [19] FV_OUT_EQ EPS HV_EQ [19] [19] [21] "
            "EFF_THERMAL_VAP [19] [19] [21] [19] IN_VAP.F EPS IN_VAP.H [44] [21] FV_ON(F1) "
            "HV_ON(F1) [0] [44] [21] FON.CONNECTION(F2).F FON.CONNECTION(F2).H [0] [44] [21] "
            "FON.CONNECTION(F3).F FON.CONNECTION(F3).H [0] [19] [44] [21] FL_ON(F1) HL_ON(F1) [0] "
            "Q");
  EXPECT_EQ(t.Stream("QZ_Eqn114"),
            "[20] [21] [19] FV_HYT EPS Y_HYT(A) [19] [19] [21] [19] IN_VAP.F EPS IN_VAP.Z(A) [44] "
            "[21] FV_ON(F1) Y_ON(A,F1) [0] [44] [21] FON.CONNECTION(F2).F "
            "FON.CONNECTION(F2).Z(A) [0]");
  EXPECT_EQ(t.Stream("QZ_Eqn162"), "[19] OUT_HS.Q [20] QR [44] IN_HS.CONNECTION(H1).Q [0]");
  EXPECT_EQ(t.Stream("QZ_Eqn130"), "[20] [21] P_DIFFVP RHOVIN [21] [21] IN_VAP.F [19] IN_VAP.F EPS C0");
  EXPECT_EQ(t.Stream("QZ_Eqn179"),
            "[20] [21] EFF_THERMAL_VAP VF [21] VF_EQ [20] 1.0 [21] [20] 1 EFF_THERMAL_VAP VF");
  EXPECT_EQ(t.Names(78, 78), V{"QZ_Eqn134"});
  EXPECT_EQ(t.Stream("QZ_Eqn134"), "[20] FON.CONNECTION(F1).H H_ONC(F1)");
  // Every operand a non-zero, duplicates kept: EPS twice in each component
  // line of the vapour entering.
  auto e = qztest::Equations(t.r(), "QZ_Eqn114");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(qztest::NonZeros(t.r(), *e[1]),
            (V{"FV_HYT", "EPS", "Y_HYT(B)", "IN_VAP.F", "EPS", "IN_VAP.Z(B)", "FV_ON(F1)",
               "Y_ON(B,F1)", "FON.CONNECTION(F2).F", "FON.CONNECTION(F2).Z(B)"}));
  EXPECT_EQ(qztest::NonZeros(t.r(), *qztest::Equations(t.r(), "QZ_Eqn179").at(0)).size(), 5u);
  // The limited pressure drop and the duty are procedure equations.
  EXPECT_EQ(t.Names(75, 75), V{"QZ_Eqn131[1]"});
  EXPECT_EQ(t.Stream("QZ_Eqn131[1]"), "[proc PLIMIT 1] P_DIFFVP P_DIFFV");
  EXPECT_EQ(t.Stream("QZ_Eqn160[1]"), "[proc QL81IF_spqspc 1] Q QR T");
  Condenser l(Settings{{"HEATOPT", "LMTD"}, {"SUBCOOLED", "Yes"}});
  l.Run();
  EXPECT_EQ(l.Stream("QZ_Eqn170[1]"), "[proc PLMTD 1] LMTD IN_VAP.T TMED_IN TL_SUB TMED_OUT");

  // Without feeds a sum is pushed empty.
  Condenser bare;
  bare.Connect("OUT_VAP");
  bare.Run();
  EXPECT_EQ(bare.Stream("QZ_Eqn88"), "[20] OUT_VAP.F [21] VF [19] IN_VAP.F [44] [0]");

  Condenser w(Settings{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}});
  w.Run();
  EXPECT_EQ(w.Stream("QZ_Eqn76"),
            "[19] BETA_SUB [19] -1.0 [22] LF2_SUB [19] 1e-10 [19] LF1_SUB LF2_SUB");
}

// At states built by hand the balances vanish: the whole mixed feed in
// equilibrium, and with the vapour thermal efficiency the split, vapour and
// liquid feeds, the equilibrium part and the bypass.
TEST(CondenserKivModel, TheBalancesVanishAtConsistentStates) {
  const double eps = 1e-5, q = -0.5;
  const char* comp[2] = {"A", "B"};
  const double zv[2] = {0.3, 0.7};
  // Without the vapour thermal efficiency: one liquid with the vapour
  // outlet connected, or free water without it.
  for (bool water : {false, true}) {
    Condenser t(water ? Settings{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}} : Settings{});
    t.Connect("FON", {"F1", "F2"});
    if (!water) t.Connect("OUT_VAP");
    t.Run();
    const double ff[2] = {2.0, 3.0}, fh[2] = {-0.2, -0.3};
    const double fz[2][2] = {{0.5, 0.5}, {0.2, 0.8}};
    t.State("IN_VAP.F", 10.0);
    t.State("IN_VAP.H", -0.1);
    t.State("Q", q);
    double total = 10.0, heat = (10.0 + eps) * -0.1 + q, in[2] = {10.0 * zv[0], 10.0 * zv[1]};
    for (int j = 0; j < 2; ++j) {
      std::string port = std::string("FON.CONNECTION(F") + char('1' + j) + ").";
      t.State(port + "F", ff[j]);
      t.State(port + "H", fh[j]);
      total += ff[j];
      heat += ff[j] * fh[j];
      for (int i = 0; i < 2; ++i) {
        t.State(port + "Z(" + comp[i] + ")", fz[j][i]);
        in[i] += ff[j] * fz[j][i];
      }
    }
    for (int i = 0; i < 2; ++i) {
      t.State(std::string("IN_VAP.Z(") + comp[i] + ")", zv[i]);
      t.State(std::string("Z(") + comp[i] + ")", in[i] / total);
    }
    V names = {"QZ_Eqn87"};
    if (water) {
      // All of it condenses, into two liquids.
      t.State("LF1", 0.7);
      t.State("LF2", 0.3);
      t.State("OUT_LIQ.F", total);
      t.State("OUT_LIQ.H", heat / (total + eps));
      names.insert(names.end(), {"QZ_Eqn91", "QZ_Eqn93"});
    } else {
      t.State("VF", 0.4);
      t.State("LF", 0.6);
      t.State("OUT_VAP.F", 0.4 * total);
      t.State("OUT_LIQ.F", 0.6 * total);
      t.State("OUT_VAP.H", -0.05);
      t.State("OUT_LIQ.H", (heat - (0.4 * total + eps) * -0.05) / (0.6 * total + eps));
      names.insert(names.end(), {"QZ_Eqn88", "QZ_Eqn89", "QZ_Eqn92"});
    }
    auto worst = t.Worst();
    for (const auto& name : names) {
      ASSERT_TRUE(worst.count(name)) << name;
      EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
    }
  }
  {
    Condenser t(Settings{{"THERMALEFFTYPE", "Vapor"}});
    t.Connect("FON", {"F1", "F2", "F3"});
    t.s.Set("K", "ONS", "F1");
    t.s.Set("K", "ONSVAP", "F2");
    t.Run();
    const double eff = 0.8, fvOn = 0.5, flOn = 1.5, yOn[2] = {0.6, 0.4}, xOn[2] = {0.1, 0.9};
    const double f2 = 3.0, z2[2] = {0.2, 0.8}, h2 = -0.08;
    const double f3 = 4.0, z3[2] = {0.5, 0.5}, h3 = -0.3;
    t.State("EFF_THERMAL_VAP", eff);
    t.State("IN_VAP.F", 10.0);
    t.State("IN_VAP.H", -0.1);
    t.State("Q", q);
    t.State("FON.CONNECTION(F1).F", fvOn + flOn);
    t.State("FV_ON(F1)", fvOn);
    t.State("FL_ON(F1)", flOn);
    t.State("HV_ON(F1)", -0.05);
    t.State("HL_ON(F1)", -0.25);
    t.State("FON.CONNECTION(F2).F", f2);
    t.State("FON.CONNECTION(F2).H", h2);
    t.State("FON.CONNECTION(F3).F", f3);
    t.State("FON.CONNECTION(F3).H", h3);
    const double flIn = f3 + flOn, fvIn = 10.0 + fvOn + f2, fed = eff * fvIn + flIn;
    t.State("FL_IN", flIn);
    t.State("FV_IN", fvIn);
    const double vfEq = 0.5, lfEq = 0.5, fvOutEq = vfEq * fed, fvOut = fvOutEq + (1 - eff) * fvIn;
    t.State("VF_EQ", vfEq);
    t.State("LF_EQ", lfEq);
    t.State("FV_OUT_EQ", fvOutEq);
    t.State("OUT_VAP.F", fvOut);
    const double yEq[2] = {0.4, 0.6};
    for (int i = 0; i < 2; ++i) {
      const std::string c = comp[i];
      t.State("IN_VAP.Z(" + c + ")", zv[i]);
      t.State("Y_ON(" + c + ",F1)", yOn[i]);
      t.State("X_ON(" + c + ",F1)", xOn[i]);
      t.State("FON.CONNECTION(F2).Z(" + c + ")", z2[i]);
      t.State("FON.CONNECTION(F3).Z(" + c + ")", z3[i]);
      const double vaporIn = 10.0 * zv[i] + fvOn * yOn[i] + f2 * z2[i];
      // The equilibrium feed's composition sums to one: the split feed's
      // liquid part counts as FL_IN counts it.
      t.State("Z_EQ(" + c + ")", (eff * vaporIn + f3 * z3[i] + flOn * xOn[i]) / fed);
      t.State("Y_EQ(" + c + ")", yEq[i]);
      t.State("Y(" + c + ")", (fvOutEq * yEq[i] + (1 - eff) * vaporIn) / fvOut);
    }
    const double hvEq = -0.06, vaporHeat = 10.0 * -0.1 + fvOn * -0.05 + f2 * h2;
    t.State("HV_EQ", hvEq);
    t.State("HV", (fvOutEq * hvEq + (1 - eff) * vaporHeat) / fvOut);
    const double flOut = lfEq * (flIn + eff * fvIn);
    t.State("OUT_LIQ.F", flOut);
    const double right =
        eff * ((10.0 + eps) * -0.1 + fvOn * -0.05 + f2 * h2) + f3 * h3 + (flOn * -0.25 + q);
    t.State("HL", (right - (fvOutEq + eps) * hvEq) / (flOut + eps));
    auto worst = t.Worst();
    for (const char* name : {"QZ_Eqn94", "QZ_Eqn95", "QZ_Eqn96", "QZ_Eqn97", "QZ_Eqn98",
                             "QZ_Eqn99", "QZ_Eqn100", "QZ_Eqn101", "QZ_Eqn102"}) {
      ASSERT_TRUE(worst.count(name)) << name;
      EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
    }
  }
}

// The helpers sum the same terms the equations push.
TEST(CondenserKivModel, TheHelpersSumTheirTerms) {
  Condenser t;
  t.Connect("FON", {"F1", "F2", "F3"});
  t.Connect("IN_HS", {"H1", "H2"});
  t.s.Set("K", "ONS", "F1");
  t.s.Set("K", "ONSVAP", "F2");
  t.Run();
  QZ_CONDENSERKIV& m = t.model();
  QZ_StringSetIter b(QZ_StrSetValue("A\"B\""));
  b.Next();
  b.Next();
  // Without connections or feed names every sum is empty.
  Condenser none;
  none.Run();
  EXPECT_EQ(none.model().Sigma00000000240CD370(), 0.0);
  EXPECT_EQ(none.model().Sigma00000000240C13B0(), 0.0);
  EXPECT_EQ(none.model().Sigma00000000240C4AB0(b), 0.0);
  EXPECT_EQ(none.model().Sigma00000000240C9A70(b), 0.0);
  t.State("IN_HS.CONNECTION(H1).Q", 1.5);
  t.State("IN_HS.CONNECTION(H2).Q", -0.5);
  const double f[3] = {2.0, 3.0, 4.0}, zb[3] = {0.5, 0.1, 0.25}, h[3] = {-1.0, 2.0, 0.5};
  for (int j = 0; j < 3; ++j) {
    std::string port = std::string("FON.CONNECTION(F") + char('1' + j) + ").";
    t.State(port + "F", f[j]);
    t.State(port + "Z(B)", zb[j]);
    t.State(port + "H", h[j]);
  }
  t.State("FL_ON(F1)", 1.5);
  t.State("FV_ON(F1)", 0.5);
  t.State("Y_ON(B,F1)", 0.4);
  t.State("HV_ON(F1)", -0.2);
  t.State("HL_ON(F1)", -0.4);
  for (double heat : {m.Sigma00000000240CD370(), m.Sigma00000000240CDEB0(),
                      m.Sigma00000000240CE2B0(), m.Sigma00000000240CEA30()})
    EXPECT_DOUBLE_EQ(heat, 1.0);
  for (double flow : {m.Sigma00000000240C0BF0(b), m.Sigma00000000240C13B0(),
                      m.Sigma00000000240C1770(), m.Sigma00000000240C1CB0(),
                      m.Sigma00000000240C2130()})
    EXPECT_DOUBLE_EQ(flow, 9.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C1970(b), 1.0 + 0.3 + 1.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C2730(), -2.0 + 6.0 + 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C39B0(), 6.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C3470(), 3.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240CA070(), 3.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C38F0(), 1.5);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C3970(), 4.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C3F70(), 0.5);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C95B0(), 0.5);
  for (double d : {m.Sigma00000000240C4570(b), m.Sigma00000000240C5330(b),
                   m.Sigma00000000240C9A70(b)})
    EXPECT_DOUBLE_EQ(d, 0.2);
  for (double d : {m.Sigma00000000240C47F0(b), m.Sigma00000000240C5DF0(b),
                   m.Sigma00000000240C9270(b)})
    EXPECT_DOUBLE_EQ(d, 0.3);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C4AB0(b), 1.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C6970(), -0.1);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C9070(), -0.1);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C6CB0(), 6.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C8830(), 6.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C6CF0(), 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240C7930(), -0.6);
}

// A name among the vapour feeds that is no connection of FON is reported
// when the balances ask for it, not reached.
TEST(CondenserKivModel, AVapourFeedThatIsNoConnectionIsReported) {
  Condenser t(Settings{{"THERMALEFFTYPE", "Vapor"}});
  t.Connect("FON", {"F1"});
  t.s.Set("K", "ONSVAP", "G9");
  EXPECT_FALSE(t.s.Run());
  EXPECT_NE(t.s.Errors().find("G9"), std::string::npos) << t.s.Errors();
}

// The arrays over the split feeds follow ONS: (component, feed) for the
// compositions, one flash per feed of the phases in force.
TEST(CondenserKivModel, TheFeedArraysRunOverTheSplitFeeds) {
  struct Case {
    const char* phases;
    const char* ons;
    int compositions, flashes, waterFlashes;
  } cases[] = {{"Vapor-Liquid", "F1,F2,F3", 6, 3, 0},
               {"Vapor-Liquid-FreeWater", "F1,F2,F3", 6, 0, 3},
               {"Vapor-Liquid", "", 0, 0, 0}};
  for (const auto& c : cases) {
    Condenser t(Settings{{"VALIDPHASES", c.phases}});
    t.Connect("FON", {"F1", "F2", "F3"});
    if (*c.ons) t.s.Set("K", "ONS", c.ons);
    t.Run();
    QZ_CONDENSERKIV& m = t.model();
    EXPECT_EQ(m.X_ON.ElementCount(), c.compositions) << c.phases << " " << c.ons;
    EXPECT_EQ(m.PFLASH2ON.ElementCount(), c.flashes) << c.phases << " " << c.ons;
    EXPECT_EQ(m.PFLASH2WON.ElementCount(), c.waterFlashes) << c.phases << " " << c.ons;
  }
}

// Each split feed has its flash: with one liquid, or with free water and
// the liquid mixed by BETAON; the feed's composition only over the
// components the flash and the connection share.
TEST(CondenserKivModel, EachSplitFeedHasItsFlash) {
  Condenser t;
  t.Connect("FON", {"F1", "F2"});
  t.s.Set("K", "ONS", "F1");
  t.Run();
  // F2 is no split feed: no enthalpy tie of its own.
  EXPECT_EQ(t.Names(76, 80),
            (V{"QZ_Eqn132", "QZ_Eqn133", "QZ_Eqn134", "QZ_Eqn135", "QZ_Eqn136", "QZ_Eqn137",
               "QZ_Eqn138", "QZ_Eqn138", "QZ_Eqn139", "QZ_Eqn140", "QZ_Eqn139", "QZ_Eqn140",
               "QZ_Eqn141", "QZ_Eqn142", "QZ_Eqn143", "QZ_Eqn144", "QZ_Eqn145"}));
  EXPECT_EQ(t.Stream("QZ_Eqn138", 1), "[20] PFLASH2ON(1,F1).Z(B) FON.CONNECTION(F1).Z(B)");
  EXPECT_EQ(t.Stream("QZ_Eqn132"), "[20] FL_ON(F1) [21] LFON(F1) FON.CONNECTION(F1).F");

  Condenser w(Settings{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  w.Connect("FON", {"F1"});
  w.s.Set("K", "ONS", "F1");
  w.Run();
  EXPECT_EQ(w.Count(80, 80), 2u + 2u + 2u * 2u + 6u);
  EXPECT_EQ(w.Stream("QZ_Eqn150", 1),
            "[20] [19] [21] BETAON(F1) PFLASH2WON(1,F1).X1(B) [21] [20] 1 BETAON(F1) "
            "PFLASH2WON(1,F1).X2(B) X_ON(B,F1)");
  EXPECT_EQ(w.Stream("QZ_Eqn151"),
            "[19] BETAON(F1) [19] -1.0 [22] PFLASH2WON(1,F1).LF2 [19] 1e-10 [19] "
            "PFLASH2WON(1,F1).LF1 PFLASH2WON(1,F1).LF2");
  EXPECT_EQ(w.Stream("QZ_Eqn156"),
            "[20] [19] PFLASH2WON(1,F1).LF1 PFLASH2WON(1,F1).LF2 LFON(F1)");
}

}  // namespace
