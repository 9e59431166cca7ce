// The column condenser, driven through its exported factory: its members,
// the flash its options select, its assignments, its equations by option and
// its balances at a consistent state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "column/condenser.h"
#include "tests/column/exchanger_support.h"

namespace {

using V = qztest::Block::V;
using Settings = qztest::Block::Settings;

struct Condenser : qztest::Block {
  explicit Condenser(const Settings& settings = {}, V components = {"A", "B"})
      : Block("CONDENSER", "C", settings, components) {}
  QZ_CONDENSER& model() { return *dynamic_cast<QZ_CONDENSER*>(r().model); }
};

TEST(Condenser, RegistersItsPropertiesInOrder) {
  Condenser t;
  t.Run();
  V lines = qztest::PropertyLines(*t.r().model);
  ASSERT_EQ(lines.size(), 96u);
  EXPECT_EQ(lines[0], "DELTA_T|QZ_Global|-");
  EXPECT_EQ(lines[2], "GLOBALPDRIVEN|QZ_Global|Simulation is pressure driven");
  EXPECT_EQ(lines[8], "UCF6|QZ_Global|-");
  EXPECT_EQ(lines[9], "TIMESCALER|QZ_TIMESCALERPARAMETER|-");
  EXPECT_EQ(lines[12], "HEATOPT|QZ_HEATOPTTYPE2_CONDENSER|Heat transfer option");
  EXPECT_EQ(lines[16], "CALCTYPE|QZ_HXTYPE_CONDENSER|Calculation type for heat exchanger");
  EXPECT_EQ(lines[37], "X|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|Liquid mole fraction");
  EXPECT_EQ(lines[73], "VAPIN|QZ_MATERIALPORT_EXT|-");
  EXPECT_EQ(lines[79], "GEN|QZ_ARRAY_S<QZ_FLOW_MOL_,QZ_FLOW_MOL_>|Electrolyte chemistry component generation rate");
  EXPECT_EQ(lines[85], "QZ_PFLASH2_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[86], "PFLASH2|QZ_ARRAY_I<QZ_PROPS_FLASH2,QZ_PROPS_FLASH2>|-");
  EXPECT_EQ(lines[92], "PFLASH2W|QZ_ARRAY_I<QZ_PROPS_FLASH2W,QZ_PROPS_FLASH2W>|-");
  EXPECT_EQ(lines[93], "ISEXTERNAL|QZ_LOGICALPARAMETER|True for ExternalCondenser option in Koldex");
  EXPECT_EQ(lines[94], "OUT_CHS|QZ_HEATPORT|Condenser Heat Stream (Optional)");
  EXPECT_EQ(lines[95], "HPC|QZ_CONNECTION|-");
  std::map<std::string, std::pair<int, int>> ports;  // kind, direction
  const QZ_ModelType& m = *t.r().model;
  for (int i = 0; i < m.PropertyCount(); ++i)
    if (m.Property(i)->HostPortKind() >= 0)
      ports[m.Property(i)->Name()] = {m.Property(i)->HostPortKind(), m.Property(i)->Direction()};
  const std::map<std::string, std::pair<int, int>> want = {
      {"VAPIN", {0, 4}}, {"LIQOUT", {0, 8}}, {"FON", {0, 4}},
      {"IN_HS", {2, 4}}, {"OUT_HS", {2, 8}}, {"OUT_CHS", {2, 8}}};
  EXPECT_EQ(ports, want);
}

TEST(Condenser, TheOptionTypesHoldTheirValues) {
  QZ_HEATOPTTYPE2_CONDENSER heat(true);
  EXPECT_STREQ(v(heat), "Constant duty");
  EXPECT_STREQ(heat.ValidValues().Text(),
               "{\"Constant duty\",\"Constant temperature\",\"Evaporating\",\"LMTD\"}");
  QZ_HTCTYPE_CONDENSER htc(true);
  EXPECT_STREQ(v(htc), "Fixed");
  QZ_FLOWTYPE_CONDENSER basis(true);
  EXPECT_STREQ(v(basis), "Mass");
  QZ_HXTYPE_CONDENSER side(true);
  EXPECT_STREQ(v(side), "Process on shell-side");
}

// The assignments in order: the globals, the four sets, the defaults; the
// equal split and the defaults of the tube.
TEST(Condenser, AssignsGlobalsSetsAndDefaults) {
  Condenser t({}, {"A", "B", "C"});
  t.Run();
  EXPECT_EQ(t.Assigned(1, 9),
            (V{"1 DELTA_T=5.0", "2 EPS=1e-05", "3 GLOBALPDRIVEN=false", "4 GLOBALTIMESCALER=3600.0",
               "5 T_MAX=9726.85", "6 T_MIN=-253.15", "7 UCF15=1000.0", "8 UCF18=1e+06",
               "9 UCF6=0.0036"}));
  V sets = t.Assigned(10, 13);
  ASSERT_EQ(sets.size(), 4u);
  EXPECT_EQ(sets[0], "10 QZ_PFLASH2_SET1={1}");
  V split = t.Assigned(36, 39);
  ASSERT_EQ(split.size(), 12u);
  for (const auto& line : split) EXPECT_NE(line.find("=0.333333"), std::string::npos) << line;
  EXPECT_EQ(t.Assigned(51, 64),
            (V{"51 UEXP.SPEC=Fixed", "52 UEXP=1", "53 UEXP_PROC.SPEC=Fixed", "54 UEXP_PROC=1",
               "55 UEXP_MED.SPEC=Fixed", "56 UEXP_MED=1", "57 D_O.SPEC=Fixed", "58 D_O=0.022225",
               "59 D_I.SPEC=Fixed", "60 D_I=0.018823", "61 KW.SPEC=Fixed", "62 KW=45.0",
               "63 TRUECOMPS=\"No\"", "64 GEN(A)=0.0", "64 GEN(B)=0.0", "64 GEN(C)=0.0"}));
  EXPECT_EQ(t.Assigned(74, 93), (V{"74 ISEXTERNAL=false", "77 QR.SPEC=Fixed", "93 UA.SPEC=Fixed"}));
}

// The valid phases and true components pick one flash; its links are
// statements 1 to 57 and their count follows the shared components.
TEST(Condenser, ThePhasesPickOneFlashAndItsLinks) {
  struct Case {
    const char* phases;
    bool chemistry;
    const char* made;
    int first, last;
    std::size_t links;  // equations in +1 ... +57
  };
  // n = m = 2 components.
  const std::vector<Case> cases = {
      {"Vapor-Liquid", false, "PFLASH2", 1, 12, 9 + 2 * 2 + 2},
      {"vapor-liquid", false, "PFLASH2", 1, 12, 9 + 2 * 2 + 2},
      {"Vapor-Liquid", true, "PEFLASH2", 13, 25, 9 + 3 * 2 + 2},
      {"Vapor-Liquid-Liquid", false, "PFLASH3", 26, 41, 6 + 3 * 2 + 2 + 6},
      {"Vapor-Liquid-FreeWater", false, "PFLASH2W", 42, 57, 12 + 3 * 2 + 2},
  };
  for (const Case& c : cases) {
    Condenser t(Settings{{"VALIDPHASES", c.phases}});
    if (c.chemistry) t.Chemistry();
    t.Run();
    SCOPED_TRACE(c.phases);
    for (const char* flash : {"PFLASH2", "PEFLASH2", "PFLASH3", "PFLASH2W"})
      EXPECT_EQ(t.s.Flowsheet().Record("C", std::string(flash) + "(1)") != nullptr,
                std::string(flash) == c.made)
          << flash;
    EXPECT_EQ(t.Count(1, 57), c.links);
    EXPECT_EQ(t.Count(c.first, c.last), c.links);
  }
  // The three-phase links alone (statements 1 to 35) give 6 + 3n + m.
  Condenser vll(Settings{{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  vll.Run();
  EXPECT_EQ(vll.Count(1, 35), 6u + 3 * 2 + 2);
  EXPECT_EQ(vll.Stream("QZ_Eqn31", 1), "[20] PFLASH3(1).Z(B) LIQOUT.Z(B)");
  // The true-component links end in the generation.
  Condenser ve;
  ve.Chemistry();
  ve.Run();
  EXPECT_EQ(ve.Stream("QZ_Eqn17"), "[20] PEFLASH2(1).Z(A) LIQOUT.Z(A)");
  EXPECT_EQ(ve.Stream("QZ_Eqn25", 1), "[20] PEFLASH2(1).GEN(B) GEN(B)");
  EXPECT_EQ(ve.Assigned(70, 73),
            (V{"70 TRUECOMPS=\"Yes\"", "72 PEFLASH2(1).VALIDPHASES=\"Vapor-Liquid\"",
               "73 PEFLASH2(1).CHEMISTRYNAME=\"Chemistry.GLOBAL\""}));
}

// The heating option: statement +65's equations, the specified duty's code
// and the heat balance over the heat ports.
TEST(Condenser, TheHeatingOptionPicksTheDutyEquations) {
  struct Case {
    const char* option;
    V names;
    const char* spec;
  };
  const std::vector<Case> cases = {
      {"Constant duty", {"QZ_Eqn74[1]", "QZ_Eqn75"}, "77 QR.SPEC=Fixed"},
      {"constant DUTY", {"QZ_Eqn74[1]", "QZ_Eqn75"}, "77 QR.SPEC=Fixed"},
      {"Constant temperature", {"QZ_Eqn76", "QZ_Eqn77", "QZ_Eqn78"}, "78 QR.SPEC=Free"},
      {"LMTD", {"QZ_Eqn79", "QZ_Eqn80", "QZ_Eqn81", "QZ_Eqn82[1]", "QZ_Eqn83"}, "79 QR.SPEC=Free"},
      {"Evaporating", {"QZ_Eqn84", "QZ_Eqn85", "QZ_Eqn86", "QZ_Eqn87", "QZ_Eqn88"},
       "80 QR.SPEC=Free"},
  };
  for (const Case& c : cases) {
    Condenser t(Settings{{"HEATOPT", c.option}});
    t.Run();
    SCOPED_TRACE(c.option);
    EXPECT_EQ(t.Names(65, 65), c.names);
    EXPECT_EQ(t.Assigned(76, 80), V{c.spec});
    EXPECT_TRUE(t.Names(66, 66).empty());
  }
  Condenser temp(Settings{{"HEATOPT", "Constant temperature"}});
  temp.Run();
  EXPECT_EQ(temp.Stream("QZ_Eqn77"), "[20] Q [21] [21] UA UCF6 [20] TMED T");
  Condenser lmtd(Settings{{"HEATOPT", "LMTD"}});
  lmtd.Run();
  EXPECT_EQ(lmtd.Stream("QZ_Eqn81"),
            "[20] Q [22] [21] [21] [98] FL_MED EPS HEATCP [20] TMED_IN TMED_OUT UCF18");
  EXPECT_EQ(lmtd.Stream("QZ_Eqn82[1]"), "[proc PLMTD 1] LMTD VAPIN.T TMED_IN T TMED_OUT");
  Condenser evap(Settings{{"HEATOPT", "Evaporating"}});
  evap.Run();
  EXPECT_EQ(evap.Stream("QZ_Eqn86"), "[19] QL [21] [21] FL_MED LAMBDA_HEAT MJ_TO_GJ");
  EXPECT_EQ(evap.Stream("QZ_Eqn87"), "[20] Q [98] QHT QL");
}

// Heat streams coming in with the heat outlet unconnected free the duty and
// empty the outlet; with the outlet connected, or no stream in, neither.
TEST(Condenser, HeatStreamsInFreeTheDutyAndEmptyTheOutlet) {
  Condenser in;
  in.Connect("IN_HS", {"H1", "H2"});
  in.Run();
  EXPECT_EQ(in.Assigned(76, 77), V{"76 QR.SPEC=Free"});
  EXPECT_EQ(in.Names(66, 66), V{"QZ_Eqn89"});
  EXPECT_EQ(in.Stream("QZ_Eqn89"), "[1] OUT_HS.Q");
  EXPECT_EQ(in.Stream("QZ_Eqn75"),
            "[19] OUT_HS.Q [20] QR [44] IN_HS.CONNECTION(H1).Q IN_HS.CONNECTION(H2).Q [0]");
  Condenser both;
  both.Connect("IN_HS", {"H1"});
  both.Connect("OUT_HS");
  both.Run();
  EXPECT_EQ(both.Assigned(76, 77), V{"77 QR.SPEC=Fixed"});
  EXPECT_TRUE(both.Names(66, 66).empty());
  Condenser none;
  none.Run();
  EXPECT_EQ(none.Stream("QZ_Eqn75"), "[19] OUT_HS.Q [20] QR [44] [0]");
}

// The overall coefficient: the assignments free UA exactly where statement
// +69 gives it an equation.
TEST(Condenser, TheCoefficientMethodPicksItsEquations) {
  struct Case {
    Settings settings;
    V names;
    V assigned;
  };
  const std::vector<Case> cases = {
      {{}, {}, {"93 UA.SPEC=Fixed"}},
      {{{"HTCOPT", "Power-Law Process"}},
       {"HTC_PLH_UA_mass"},
       {"81 UA.SPEC=Free", "82 UA_REF=1.0", "84 FM_REF=250.0"}},
      {{{"HTCOPT", "Power-Law Process"}, {"HTCBASIS", "mole"}},
       {"HTC_PLH_UA_mole"},
       {"81 UA.SPEC=Free", "82 UA_REF=1.0", "83 F_REF=10.0"}},
      {{{"HTCOPT", "Power-Law Medium"}}, {}, {"93 UA.SPEC=Fixed"}},
      {{{"HTCOPT", "Power-Law Medium"}, {"HEATOPT", "LMTD"}},
       {"HTC_PLH_UA_mass"},
       {"85 UA.SPEC=Free", "86 UA_REF=1.0", "87 FM_REF=7.0"}},
      {{{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "Evaporating"}}, {}, {"93 UA.SPEC=Fixed"}},
      {{{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}},
       {"HTC_film_htcp_mass", "HTC_film_htcm_mass", "HTC_film_UA_HS"},
       {"88 UA.SPEC=Free", "89 UA_REF=1.0", "91 FM_PROC_REF=250.0", "92 FM_MED_REF=7.0"}},
      {{{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}, {"HTCBASIS", "Mole"},
        {"CALCTYPE", "Process on tube-side"}},
       {"HTC_film_htcp_mole", "HTC_film_htcm_mass", "HTC_film_UA_HT"},
       {"88 UA.SPEC=Free", "89 UA_REF=1.0", "90 F_PROC_REF=10.0", "92 FM_MED_REF=7.0"}},
  };
  for (const Case& c : cases) {
    Condenser t(c.settings);
    t.s.Set("C", "VAPIN.F", "10.0");
    t.s.Set("C", "MW", "25.0");
    t.s.Set("C", "FL_MED", "7.0");
    t.Run();
    SCOPED_TRACE(c.names.empty() ? "none" : c.names.back());
    EXPECT_EQ(t.Names(69, 69), c.names);
    EXPECT_EQ(t.Assigned(81, 93), c.assigned);
  }
  Condenser film(Settings{{"HTCOPT", "Film Coefficient"}, {"HEATOPT", "LMTD"}});
  film.Run();
  EXPECT_EQ(film.Stream("HTC_film_UA_HS"),
            "[20] [22] A_EXCH [19] UA EPS [19] [19] [22] 1 [19] HTC_PROC EPS [22] [22] D_O D_I "
            "[19] HTC_MED EPS [22] [21] [21] UCF15 D_O [37] [22] D_O D_I [21] 2 KW");
  EXPECT_EQ(film.Stream("HTC_film_htcp_mass"),
            "[20] HTC_PROC [21] HTC_PROC_REF [24] [22] [21] VAPIN.F MW FM_PROC_REF UEXP_PROC");
}

// The external condenser: its heat joins the optional heat stream, its
// pressure and flow go to the ports' extra variables.
TEST(Condenser, TheExternalCondenserJoinsItsHeatStream) {
  Condenser ext(Settings{{"ISEXTERNAL", "true"}});
  ext.Connect("OUT_CHS");
  ext.Run();
  EXPECT_EQ(ext.Names(58, 59), (V{"hpc0", "QZ_Eqn58"}));
  EXPECT_EQ(ext.Stream("hpc0"), "[20] OUT_HS.Q OUT_CHS.Q");
  EXPECT_EQ(ext.Names(64, 64), (V{"QZ_Eqn70", "QZ_Eqn71"}));
  EXPECT_EQ(ext.Stream("QZ_Eqn70"), "[20] P VAPIN.EXTVAL");
  EXPECT_EQ(ext.Names(68, 68), V{"QZ_Eqn98"});
  // Unconnected, no join; not external, no join and the inlet's pressure.
  Condenser alone(Settings{{"ISEXTERNAL", "true"}});
  alone.Run();
  EXPECT_EQ(alone.Names(58, 59), V{"QZ_Eqn58"});
  EXPECT_EQ(alone.Names(64, 64), (V{"QZ_Eqn70", "QZ_Eqn71"}));
  Condenser plain;
  plain.Connect("OUT_CHS");
  plain.Run();
  EXPECT_EQ(plain.Names(58, 59), V{"QZ_Eqn58"});
  EXPECT_EQ(plain.Names(64, 64), (V{"QZ_Eqn72", "QZ_Eqn73"}));
  EXPECT_EQ(plain.Stream("QZ_Eqn73"), "[1] LIQOUT.EXTVAL");
  EXPECT_EQ(plain.Names(68, 68), V{"QZ_Eqn100"});
  // Pressure driven with feeds: the outlet's volume from the density too.
  Condenser driven(Settings{{"ISEXTERNAL", "true"}, {"GLOBALPDRIVEN", "true"}});
  driven.Connect("FON", {"F1"});
  driven.Run();
  EXPECT_EQ(driven.Names(68, 68), (V{"QZ_Eqn98", "QZ_Eqn99"}));
}

// The worst residual of each equation name among `names`, at the state set.
std::map<std::string, double> Worst(qzhost::ModelRecord& r) {
  std::map<std::string, double> worst;
  for (const auto& [name, value] : qztest::Residuals(r)) {
    std::string base = name.substr(0, name.find('#'));
    worst[base] = std::max(worst[base], std::fabs(value));
  }
  return worst;
}

// At states built by hand the balances vanish in each of their forms: no
// feeds on apparent and on true components, feeds on both.
TEST(Condenser, TheBalancesVanishAtAConsistentState) {
  const double eps = 1e-5, fv = 10.0, hv = -0.1, q = -0.5;
  const double zv[2] = {0.3, 0.7};
  struct Case {
    bool chemistry, feeds;
    V names;
  };
  const std::vector<Case> cases = {
      {false, false, {"QZ_Eqn58", "QZ_Eqn59", "QZ_Eqn61", "QZ_Eqn62", "QZ_Eqn68", "QZ_Eqn69"}},
      {true, false, {"QZ_Eqn60", "QZ_Eqn63", "QZ_Eqn64"}},
      {false, true, {"QZ_Eqn59", "QZ_Eqn65", "QZ_Eqn67"}},
      {true, true, {"QZ_Eqn60", "QZ_Eqn66", "QZ_Eqn67"}},
  };
  for (const Case& c : cases) {
    Condenser t;
    if (c.chemistry) t.Chemistry();
    if (c.feeds) t.Connect("FON", {"F1", "F2"});
    t.Run();
    SCOPED_TRACE(c.names[1]);
    const double gen[2] = {c.chemistry ? 0.1 : 0.0, c.chemistry ? 0.05 : 0.0};
    const double ff[2] = {c.feeds ? 2.0 : 0.0, c.feeds ? 3.0 : 0.0};
    const double fz[2][2] = {{0.5, 0.5}, {0.2, 0.8}};  // by feed, then component
    const double fh[2] = {-0.2, -0.3};
    auto set = [&](const std::string& path, double value) { t.s.State("C", path, value); };
    set("VAPIN.F", fv);
    set("VAPIN.H", hv);
    set("VAPIN.P", 2.0);
    set("Q", q);
    set("LIQOUT.FRAC", 1.0);
    set("LIQOUT.P", 2.0);
    set("T", 40.0);
    set("LIQOUT.T", 40.0);
    const char* comp[2] = {"A", "B"};
    double inflow = fv, heat = (fv + eps) * hv + q;
    double in[2];
    for (int i = 0; i < 2; ++i) {
      set(std::string("VAPIN.Z(") + comp[i] + ")", zv[i]);
      set(std::string("GEN(") + comp[i] + ")", gen[i]);
      in[i] = (c.feeds ? fv + eps : fv) * zv[i];
    }
    for (int j = 0; j < 2 && c.feeds; ++j) {
      std::string port = std::string("FON.CONNECTION(F") + char('1' + j) + ").";
      set(port + "F", ff[j]);
      set(port + "H", fh[j]);
      inflow += ff[j];
      heat += ff[j] * fh[j];
      for (int i = 0; i < 2; ++i) {
        set(port + "Z(" + comp[i] + ")", fz[j][i]);
        in[i] += ff[j] * fz[j][i];
      }
    }
    const double fl = inflow / (1.0 - gen[0] - gen[1]);
    set("LIQOUT.F", fl);
    // The outlet's composition and enthalpy from the component and energy
    // balances of the form in force.
    for (int i = 0; i < 2; ++i) {
      double z = c.chemistry ? in[i] / (c.feeds ? fl + eps : fl) + gen[i]
                             : (c.feeds ? in[i] / (fl + eps) : zv[i]);
      set(std::string("LIQOUT.Z(") + comp[i] + ")", z);
    }
    const double h = !c.chemistry && !c.feeds ? hv + q / (fv + eps) : heat / (fl + eps);
    set("LIQOUT.H", h);
    auto worst = Worst(t.r());
    for (const auto& name : c.names) {
      ASSERT_TRUE(worst.count(name)) << name;
      EXPECT_NEAR(worst[name], 0.0, 1e-12) << name;
    }
  }
}

// The worked stream of a true-component balance with feeds, and the
// set-up's non-zeros in the stream's order.
TEST(Condenser, TheFeedBalanceStreamsAndItsNonZeros) {
  Condenser t;
  t.Chemistry();
  t.Connect("FON", {"F1", "F2"});
  t.Run();
  EXPECT_EQ(t.Stream("QZ_Eqn66", 1),
            "[20] [19] [21] [19] VAPIN.F EPS VAPIN.Z(B) [44] [21] FON.CONNECTION(F1).F "
            "FON.CONNECTION(F1).Z(B) [21] FON.CONNECTION(F2).F FON.CONNECTION(F2).Z(B) [0] [21] "
            "[19] LIQOUT.F EPS [20] LIQOUT.Z(B) GEN(B)");
  auto e = qztest::Equations(t.r(), "QZ_Eqn66");
  EXPECT_EQ(qztest::NonZeros(t.r(), *e[1]),
            (V{"VAPIN.F", "EPS", "VAPIN.Z(B)", "FON.CONNECTION(F1).F", "FON.CONNECTION(F1).Z(B)",
               "FON.CONNECTION(F2).F", "FON.CONNECTION(F2).Z(B)", "LIQOUT.F", "EPS",
               "LIQOUT.Z(B)", "GEN(B)"}));
  EXPECT_EQ(t.Stream("QZ_Eqn60"),
            "[20] [19] VAPIN.F [44] FON.CONNECTION(F1).F FON.CONNECTION(F2).F [0] [21] LIQOUT.F "
            "[20] 1.0 [44] GEN(A) GEN(B) [0]");
  EXPECT_EQ(t.Names(61, 61), (V{"QZ_Eqn66", "QZ_Eqn66", "QZ_Eqn67"}));
}

// A feed that lacks a component of the condenser's list is reported when
// the balances ask for it, not reached.
TEST(Condenser, AFeedLackingAComponentIsReported) {
  Condenser t;
  t.Connect("FON", {"F1"}, {"A"});
  EXPECT_FALSE(t.s.Run());
  EXPECT_NE(t.s.Errors().find("Z(B)"), std::string::npos) << t.s.Errors();
}

TEST(Condenser, TheHelpersSumTheirTerms) {
  Condenser t;
  t.Connect("FON", {"F1", "F2"});
  t.Connect("IN_HS", {"H1", "H2"});
  t.Run();
  QZ_CONDENSER& m = t.model();
  EXPECT_EQ(m.Sigma00000000240B7330(), 0.0);
  EXPECT_EQ(m.Sigma00000000240D4830(), 0.0);
  auto set = [&](const std::string& path, double value) { t.s.State("C", path, value); };
  set("IN_HS.CONNECTION(H1).Q", 1.5);
  set("IN_HS.CONNECTION(H2).Q", -0.5);
  set("FON.CONNECTION(F1).F", 2.0);
  set("FON.CONNECTION(F2).F", 3.0);
  set("FON.CONNECTION(F1).Z(B)", 0.5);
  set("FON.CONNECTION(F2).Z(B)", 0.1);
  set("FON.CONNECTION(F1).H", -1.0);
  set("FON.CONNECTION(F2).H", 2.0);
  set("GEN(A)", 0.25);
  set("GEN(B)", 0.5);
  for (double heat : {m.Sigma00000000240B7330(), m.Sigma00000000240B79B0(),
                      m.Sigma00000000240D7230(), m.Sigma00000000240D7AF0()})
    EXPECT_DOUBLE_EQ(heat, 1.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240D46F0(), 5.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240D4F30(), 5.0);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240D4830(), 0.75);
  QZ_StringSetIter b(QZ_StrSetValue("A\"B\""));
  b.Next();
  b.Next();
  EXPECT_DOUBLE_EQ(m.Sigma00000000240D5630(b), 1.3);
  EXPECT_DOUBLE_EQ(m.Sigma00000000240D5EB0(b), 1.3);
  EXPECT_STREQ(v(b), "B");  // not advanced
  EXPECT_DOUBLE_EQ(m.Sigma00000000240D62B0(), 4.0);
}

}  // namespace
