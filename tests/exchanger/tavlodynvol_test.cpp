// The exchanger holdup volume, driven through its exported factory: its
// members, its local volume type and its two-pass assignments.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "exchanger/tavlodynvol.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::map<std::string, std::string>;

const V kSubModels = {"PSOL",  "PVAP",     "PLIQ",     "PELIQ",  "PLIQW",
                      "PFLASH2", "PEFLASH2", "PFLASH2W", "PFLASH3"};

struct Volume {
  Sheet s;
  QZ_TAVLODYNVOL* m = nullptr;
  std::string error;
  explicit Volume(const Options& options = {}, const V& components = {"A", "B", "C"}) {
    m = dynamic_cast<QZ_TAVLODYNVOL*>(s.Add(Models(), "TAVLODYNVOL", "H"));
    EXPECT_NE(m, nullptr);
    s.Components("H", components);
    for (const auto& [path, value] : options) s.Set("H", path, value);
  }
  void ListOption(const char* name, const char* value) {
    EXPECT_TRUE(s.Flowsheet().SetComponentOption("H", name, value, error)) << error;
  }
  // A chemistry and true components in the component list's options.
  void TrueComponents() {
    ListOption("CHEMISTRY", "GLOBAL");
    ListOption("TRUE-COMP", "Yes");
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("H"); }
  V Assigned(int from, int to) { return qztest::AssignmentLines(r(), from, to); }
  // The sub-model arrays whose set holds 1 after the run.
  V SetsOn() {
    V out;
    for (const auto& a : kSubModels) {
      auto* set = dynamic_cast<QZ_Set*>(m->FindProperty(("QZ_" + a + "_SET1").c_str()));
      if (set && SizeOfSet(v(*set)) == 1) out.push_back(a);
    }
    return out;
  }
};

// The equations of statements k (in from..to) by name, in order.
V Names(const qzhost::ModelRecord& r, int from, int to) {
  V out;
  for (const auto& e : r.equations) {
    int k = e.group - r.firstGroup;
    if (k >= from && k <= to) out.push_back(e.name);
  }
  return out;
}

TEST(TavloDynVol, Registers273WithTheGlobalsFirstAndEachSetBeforeItsArray) {
  Volume volume;
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  QZ_TAVLODYNVOL& m = *volume.m;
  ASSERT_EQ(m.PropertyCount(), 273);
  const V lines = qztest::PropertyLines(m);
  EXPECT_EQ(lines[0], "ZELRA1COMPS|QZ_Global|Components with ZELRA1 attribute");
  EXPECT_EQ(lines[34], "UPPER|QZ_Global|Upper limit on distribution");
  EXPECT_EQ(lines[35], "TIMESCALER|QZ_TIMESCALERPARAMETER|-");
  EXPECT_EQ(lines[81], "V|QZ_VOLUME_HX_TAVLODYNVOL|Total volume");
  EXPECT_EQ(lines[144], "QZ_PSOL_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[145], "PSOL|QZ_ARRAY_I<QZ_PROPS_SOLID,QZ_PROPS_SOLID>|-");
  EXPECT_EQ(lines[251], "QZ_SIGMAFPSD_CI_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[252], "SIGMAFPSD_CI|QZ_ARRAY_I<QZ_FLOW_MOL,QZ_FLOW_MOL>|-");
  EXPECT_EQ(lines[272], "MZELRAE|QZ_ARRAY_SS<QZ_HOLDUP_MOL,QZ_HOLDUP_MOL>|User attribute holdup");
  for (int i = 0; i < 35; ++i) EXPECT_NE(lines[i].find("|QZ_Global|"), std::string::npos) << i;
  int sets = 0;
  for (int i = 0; i < m.PropertyCount(); ++i) {
    EXPECT_EQ(m.Property(i)->Direction(), 0) << m.Property(i)->Name();
    std::string name = m.Property(i)->Name();
    if (name.rfind("QZ_", 0) != 0) continue;
    ++sets;
    EXPECT_EQ("QZ_" + std::string(m.Property(i + 1)->Name()) + "_SET1", name);
  }
  EXPECT_EQ(sets, 15);
}

TEST(TavloDynVol, IdentityStubsAndTheVolumesDefaults) {
  Volume volume;
  QZ_TAVLODYNVOL& m = *volume.m;
  for (const char* id : {"Model TAVLODYNVOL\tV11", "model tavlodynvol\tv11"})
    EXPECT_TRUE(m.ContainerDerivesFrom(id)) << id;
  EXPECT_FALSE(m.ContainerDerivesFrom("Model TAVLODYNVOL"));
  EXPECT_STREQ(m.QZ_DefaultDESCRIPTION(), "Model TAVLODYNVOL\tV11");
  EXPECT_EQ(m.Residuals(nullptr, 0, 7), 0);
  EXPECT_EQ(m.Jacobian(nullptr, 3, 0), 0);
  // A new volume holds 1 with the lower bound 1e-6; the rest is a volume's.
  QZ_VOLUME_HX_TAVLODYNVOL fresh;
  QZ_VOLUME plain;
  EXPECT_EQ(v(fresh), 1.0);
  EXPECT_EQ(fresh.Lower(), 1e-6);
  EXPECT_EQ(fresh.Upper(), plain.Upper());
  EXPECT_EQ(fresh.QZ_DefaultVALUE(), fresh.QZ_DefaultVALUE());
  EXPECT_EQ(v(m.V), 1.0);
}

// Each statement once (per element in loops), every ordinal between 1 and
// 273; the host's record keeps the sets' first sizing.
TEST(TavloDynVol, EveryOrdinalOnceExceptTheSetsTwice) {
  Volume volume;
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  std::map<int, int> count;
  for (const auto& a : volume.r().assignments) ++count[a.ordinal];
  for (int k = 36; k <= 50; ++k) EXPECT_EQ(count[k], 1) << k;
  for (int k : {1, 35, 51, 57, 59, 88, 96, 101}) EXPECT_EQ(count[k], 1) << k;
  for (int k : {58, 61, 67, 70, 86, 92, 94}) EXPECT_EQ(count[k], 3) << k;
  EXPECT_EQ(count.begin()->first, 1);
  EXPECT_LE(count.rbegin()->first, 273);
  EXPECT_EQ(volume.Assigned(61, 61)[0], "61 X(A)=0.3333333333333333");
  EXPECT_EQ(count[100], 0);
  EXPECT_EQ(volume.s.Value("H", "OUT_WD_Z(C)"), 1.0 / 3.0);
}

// Which sub-model set holds 1, by phases and true components, in any case.
TEST(TavloDynVol, ThePhasesAndTrueComponentsSwitchOneSubModel) {
  struct Case {
    const char* phases;
    bool trueComponents;
    V on;
  };
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", false, {"PFLASH2"}},
           {"vapor-liquid", false, {"PFLASH2"}},
           {"Vapor-Liquid", true, {"PEFLASH2"}},
           {"Liquid-Only", false, {"PLIQ"}},
           {"Liquid-Only", true, {"PELIQ"}},
           {"Vapor-Liquid-FreeWater", true, {"PFLASH2W"}},
           {"Vapor-Liquid-Liquid", false, {"PFLASH3"}},
           {"Liquid-FreeWater", false, {"PLIQW"}},
           {"Vapor-Only", false, {"PVAP"}},
           {"Solid-Only", false, {"PSOL"}},
       }) {
    SCOPED_TRACE(std::string(c.phases) + (c.trueComponents ? " true" : ""));
    Volume volume(Options{{"VALIDPHASES", c.phases}});
    if (c.trueComponents) volume.TrueComponents();
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(volume.SetsOn(), c.on);
  }
}

TEST(TavloDynVol, TrueComponentsNameTheChemistryAndFreeTheHoldups) {
  Volume volume({{"VALIDPHASES", "Liquid-Only"}}, {"A", "B"});
  volume.TrueComponents();
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  EXPECT_EQ(volume.Assigned(96, 101),
            (V{"96 TRUECOMPS=\"No\"", "97 CHEMID=\"Chemistry.GLOBAL\"",
               "98 CHEMISTRYNAME=\"Chemistry.GLOBAL\"", "99 SSIMAPP=\"Yes\"",
               "100 TRUECOMPS=\"Yes\""}));
  // The electrolyte liquid takes the phases, the chemistry, the state and
  // the mixture enthalpy as its liquid's.
  V lines = volume.Assigned(102, 193);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "117 PELIQ(1).VALIDPHASES=\"Liquid-Only\"");
  EXPECT_EQ(lines[1], "118 PELIQ(1).CHEMISTRYNAME=\"Chemistry.GLOBAL\"");
  EXPECT_EQ(lines[4].substr(0, 16), "121 PELIQ(1).X(A");
  EXPECT_EQ(lines[6].substr(0, 17), "122 PELIQ(1).HL=-");
  EXPECT_EQ(volume.Assigned(194, 196),
            (V{"194 MC(A).SPEC=Free", "194 MC(B).SPEC=Free", "195 E.SPEC=Free",
               "196 T.SPEC=Initial"}));
}

// The selected sub-model starts from the holdup's state, Z in every
// composition; only its block assigns.
TEST(TavloDynVol, TheSelectedSubModelStartsFromTheHoldup) {
  struct Case {
    const char* phases;
    int first, last;
    std::size_t count;  // with two components
  };
  for (const Case& c : {Case{"Vapor-Liquid", 136, 147, 9u + 3u * 2u},
                        Case{"Vapor-Liquid-Liquid", 178, 193, 12u + 4u * 2u},
                        Case{"Vapor-Liquid-FreeWater", 162, 177, 12u + 4u * 2u},
                        Case{"Liquid-FreeWater", 124, 135, 9u + 3u * 2u},
                        Case{"Solid-Only", 102, 106, 4u + 2u}}) {
    SCOPED_TRACE(c.phases);
    Volume volume({{"VALIDPHASES", c.phases}}, {"A", "B"});
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    V lines = volume.Assigned(102, 193);
    ASSERT_EQ(lines.size(), c.count);
    EXPECT_EQ(std::stoi(lines.front()), c.first);
    EXPECT_EQ(std::stoi(lines.back()), c.last);
  }
  Volume volume({}, {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  volume.s.Set("H", "Z(A)", "0.25");
  volume.s.Set("H", "Z(B)", "0.75");
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  EXPECT_EQ(volume.s.Value("H", "PFLASH2(1).Y(B)"), 0.75);
  EXPECT_EQ(volume.s.Value("H", "PFLASH2(1).X(A)"), 0.25);
}

TEST(TavloDynVol, OutletFlowsArePositiveUnlessReverseFlowUnderPressureDrive) {
  for (const auto& [rflow, pdriven, bounded] :
       std::vector<std::tuple<const char*, const char*, bool>>{
           {"false", "false", true}, {"true", "false", true}, {"true", "true", false}}) {
    Volume volume(Options{{"GLOBALRFLOW", rflow}, {"GLOBALPDRIVEN", pdriven}});
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(volume.Assigned(197, 201).size(), bounded ? 5u : 0u) << rflow << pdriven;
  }
}

// Polymer properties on, with the attributes and scales that the moments'
// equations name.
Options Polymer(Options options) {
  options.insert({{"POLYMERPROP", "true"}, {"ATTS", "ZMOM,SFLOW"}, {"SEGATTS", "SFLOW"},
                  {"POLSCALESET", "ZMOM,SFLOW"}});
  return options;
}

// The polymer moments go to the sub-model of the phases; a sub-model that
// the true components leave out is passed over; the distribution starts
// as the most probable one.
TEST(TavloDynVol, PolymerPropertiesAndTheDistribution) {
  {
    Volume volume(Polymer({{"DISTRIBUTION", "On"}, {"RSET", "1,2"}}), {"A", "B"});
    volume.ListOption("SEGMENTS", "S1,S2");
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    V lines = volume.Assigned(217, 246);
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "217 PFLASH2(1).POLYMER_PRESENT=\"yes\"");
    EXPECT_EQ(lines[1], "218 PFLASH2(1).SEGMENTS={\"S1\",\"S2\"}");
    EXPECT_EQ(volume.s.Value("H", "OUT_P_W(1)"), 3.999200079994667e-08);
    EXPECT_EQ(volume.s.Value("H", "OUT_P_W(2)"), 7.996800639914675e-08);
  }
  {
    Volume volume(Polymer({{"VALIDPHASES", "vapor-liquid-freewater"}}));
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    V lines = volume.Assigned(217, 248);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::stoi(lines[0]), 222);
  }
  for (const char* phases : {"Vapor-Liquid", "Liquid-Only"}) {
    Volume volume(Polymer({{"VALIDPHASES", phases}}));
    volume.TrueComponents();
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_TRUE(volume.Assigned(217, 246).empty()) << phases;
  }
  Volume off(Options{{"DISTRIBUTION", "On"}, {"RSET", "1,2"}});
  ASSERT_TRUE(off.Run()) << off.s.Errors();
  EXPECT_TRUE(off.Assigned(217, 248).empty());
}

TEST(TavloDynVol, SolidsHoldupsStartFromTheirValuesWhenPresent) {
  struct Case {
    Options options;
    std::size_t nc, ci;
  };
  for (const Case& c : std::vector<Case>{
           {{}, 0u, 0u},
           {{{"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "1"}, {"NINTERVALSNC", "2"},
             {"NCSOLIDS", "NC1"}, {"PROXANALCOMPS", "NC1"}, {"ULTANALCOMPS", "NC1"},
             {"SULFANALCOMPS", "NC1"}},
            1u + 2u + 3u + 6u + 3u, 0u},
           {{{"SOLIDSPRESENT", "Yes"}, {"CISOLID", "1"}, {"NINTERVALSCI", "3"},
             {"CISOLIDS", "CI1"}, {"ZELRA1COMPS", "CI1"}},
            0u, 1u + 3u + 10u},
       }) {
    Volume volume(c.options);
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(volume.Assigned(249, 253).size(), 5u);
    EXPECT_EQ(volume.Assigned(256, 261).size(), c.nc);
    EXPECT_EQ(volume.Assigned(262, 273).size(), c.ci);
  }
}

}  // namespace

namespace {

// The ties to the selected sub-model: the block's statements, 2 non-zeros
// and a three-token stream each, the element's variable first.
TEST(TavloDynVol, TheSelectedSubModelIsTiedToTheHoldup) {
  struct Case {
    const char* phases;
    bool trueComponents;
    int first, last;
    std::size_t equations;  // with three components
  };
  for (const Case& c : std::vector<Case>{
           {"Solid-Only", false, 1, 5, 4 + 3},
           {"Vapor-Only", false, 6, 10, 4 + 3},
           {"Liquid-Only", false, 11, 15, 4 + 3},
           {"Liquid-Only", true, 16, 21, 4 + 2 * 3},
           {"Liquid-FreeWater", false, 22, 33, 9 + 3 * 3},
           {"Vapor-Liquid", false, 34, 45, 9 + 3 * 3},
           {"Vapor-Liquid", true, 46, 58, 9 + 4 * 3},
           {"Vapor-Liquid-FreeWater", false, 59, 74, 12 + 4 * 3},
           {"VAPOR-LIQUID-LIQUID", false, 75, 90, 12 + 4 * 3},
       }) {
    SCOPED_TRACE(std::string(c.phases) + (c.trueComponents ? " true" : ""));
    Volume volume(Options{{"VALIDPHASES", c.phases}});
    if (c.trueComponents) volume.TrueComponents();
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    const qzhost::ModelRecord& r = volume.r();
    std::size_t ties = 0;
    for (const auto& e : r.equations) {
      int k = e.group - r.firstGroup;
      if (k > 90) continue;
      ++ties;
      EXPECT_GE(k, c.first);
      EXPECT_LE(k, c.last);
      EXPECT_EQ(e.name, "QZ_Eqn" + std::to_string(k));
      const V nz = qztest::NonZeros(r, e);
      ASSERT_EQ(nz.size(), 2u) << e.name;
      const V tokens = qztest::Tokens(r, e.stream);
      ASSERT_EQ(tokens.size(), 3u);
      EXPECT_EQ(tokens[0], "[20]");
      EXPECT_EQ(tokens[1], nz[0]);
      EXPECT_EQ(tokens[2], nz[1]);
      EXPECT_NE(nz[0].find("(1)."), std::string::npos) << nz[0];
    }
    EXPECT_EQ(ties, c.equations);
  }
}

TEST(TavloDynVol, TheFlashTiesComeInStatementAndComponentOrder) {
  Volume volume;
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  V lines;
  for (const auto& e : r.equations)
    if (e.group - r.firstGroup <= 90) lines.push_back(qztest::Text(r, e.stream));
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "[20] PFLASH2(1).T T");
  EXPECT_EQ(lines[2], "[20] PFLASH2(1).Z(A) Z(A)");
  EXPECT_EQ(lines[7], "[20] PFLASH2(1).Y(C) Y(C)");
  EXPECT_EQ(lines[8], "[20] PFLASH2(1).X(A) X(A)");
  EXPECT_EQ(lines[17], "[20] PFLASH2(1).RHOL RHOL");
  // Where the sub-model agrees with the holdup the tie is 0, else the gap.
  volume.s.State("H", "T", 350.0);
  volume.s.State("H", "PFLASH2(1).T", 350.0);
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn34")[0], {}), 0.0);
  volume.s.State("H", "PFLASH2(1).T", 352.5);
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn34")[0], {}), 2.5);
}

}  // namespace

namespace {

// The names statement 92 pushes per component, by the flow's form and the
// true components; the streams of the reverse-flow forms.
TEST(TavloDynVol, TheComponentBalancesTakeTheFlowsFormAndTheTrueComponents) {
  struct Case {
    Options options;
    bool trueComponents;
    V names;  // for component A, then B
  };
  const Options reverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"},
                           {"VALIDPHASES", "Liquid-Only"}};
  const Options decant = {{"DECANT", "true"}, {"VALIDPHASES", "Vapor-Liquid"}};
  for (const Case& c : std::vector<Case>{
           {reverse, true, {"QZ_Eqn92", "QZ_Eqn93", "QZ_Eqn92", "QZ_Eqn93"}},
           {reverse, false, {"QZ_Eqn94", "QZ_Eqn94"}},
           {decant, true, {"QZ_Eqn95", "QZ_Eqn96", "QZ_Eqn95", "QZ_Eqn96"}},
           {decant, false, {"QZ_Eqn97", "QZ_Eqn97"}},
           {{}, true, {"QZ_Eqn98", "QZ_Eqn99", "QZ_Eqn98", "QZ_Eqn99"}},
           {{}, false, {"QZ_Eqn100", "QZ_Eqn100"}},
           // Other phases balance the apparent components.
           {Options{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, true, {"QZ_Eqn100", "QZ_Eqn100"}},
       }) {
    Volume volume(c.options, {"A", "B"});
    if (c.trueComponents) volume.TrueComponents();
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Names(volume.r(), 92, 92), c.names) << c.names[0];
  }
  Volume volume(reverse, {"A", "B"});
  volume.TrueComponents();
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn91")[0]->stream),
            "[20] M [44] MC(A) MC(B) [0]");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn92")[1]->stream),
            "[20] [21] $MCP(B) [22] 3600 TIMESCALER [19] [20] [20] [19] [21] [98] 0 IN_F_F "
            "IN_F_Z(B) [21] [99] 0 IN_F_F IN_F_ZREV(B) [21] [98] 0 OUT_P_F OUT_P_Z(B) [21] [99] 0 "
            "OUT_P_F OUT_P_ZREV(B) [21] [21] KTC M GEN(B)");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn93")[0]->stream),
            "[20] MC(A) [19] [21] MCP(A) [19] 1.0 GEN(A) [21] TOL_MCP GEN(A)");
  Volume apparent(Options{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"A", "B"});
  ASSERT_TRUE(apparent.Run()) << apparent.s.Errors();
  EXPECT_EQ(qztest::Text(apparent.r(), qztest::Equations(apparent.r(), "QZ_Eqn94")[0]->stream),
            "[19] [21] $MC(A) [22] 3600 TIMESCALER [19] [21] [99] 0 OUT_P_F OUT_P_ZREV(A) [20] "
            "[21] [98] 0 OUT_P_F OUT_P_Z(A) [19] [21] [98] 0 IN_F_F IN_F_Z(A) [21] [99] 0 IN_F_F "
            "IN_F_ZREV(A)");
}

// The total holdup is the sum of the component holdups; a steady flow
// through the volume balances.
TEST(TavloDynVol, TheHoldupSumAndASteadyBalanceVanish) {
  Volume volume({}, {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  for (const auto& [path, value] :
       std::vector<std::pair<const char*, double>>{{"M", 3.0}, {"MC(A)", 1.0}, {"MC(B)", 2.0},
                                                   {"IN_F_F", 10.0}, {"OUT_P_F", 10.0},
                                                   {"IN_F_Z(A)", 0.25}, {"OUT_P_Z(A)", 0.25}})
    volume.s.State("H", path, value);
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn91")[0], {}), 0.0);
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn100")[0], {}), 0.0);
  volume.s.State("H", "OUT_P_F", 6.0);
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn100")[0], {}), -1.0);
}

}  // namespace

namespace {

// One energy balance per run in the flow's form, the solids' sums pushed
// even when empty; a steady flow balances it.
TEST(TavloDynVol, TheEnergyBalanceTakesTheFlowsFormAndTheSolids) {
  struct Case {
    Options options;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{
           {{}, "QZ_Eqn103"},
           {{{"DECANT", "true"}}, "QZ_Eqn102"},
           {{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "false"}}, "QZ_Eqn103"},
           {{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"DECANT", "true"}}, "QZ_Eqn101"},
       }) {
    Volume volume(c.options, {"A", "B"});
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Names(volume.r(), 93, 93), V{c.name});
  }
  Volume plain({}, {"A", "B"});
  ASSERT_TRUE(plain.Run()) << plain.s.Errors();
  const qzhost::ModelRecord& r = plain.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn103")[0]->stream),
            "[19] [21] $E [22] 3600 TIMESCALER [20] [44] [0] [19] [20] [19] [20] [21] IN_F_F "
            "IN_F_H [21] OUT_P_F OUT_P_H [44] [0] [44] [0] [44] [0]");
  for (const auto& [path, value] : std::vector<std::pair<const char*, double>>{
           {"IN_F_F", 10.0}, {"IN_F_H", -0.2}, {"OUT_P_F", 8.0}, {"OUT_P_H", -0.25}})
    plain.s.State("H", path, value);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn103")[0], {}), 0.0, 1e-15);

  Volume solids(Options{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}, {"NCSOLID", "1,2"},
                        {"CISOLID", "1"}},
                {"A", "B"});
  ASSERT_TRUE(solids.Run()) << solids.s.Errors();
  EXPECT_EQ(qztest::Text(solids.r(), qztest::Equations(solids.r(), "QZ_Eqn101")[0]->stream),
            "[19] [21] $E [22] 3600 TIMESCALER [20] [44] [21] 0.001 [21] OUT_P_FM_NC(1) "
            "OUT_P_HM_NC(1) [21] 0.001 [21] OUT_P_FM_NC(2) OUT_P_HM_NC(2) [0] [19] [20] [19] [20] "
            "[20] [19] [21] [98] 0 IN_F_F IN_F_H [21] [99] 0 IN_F_F IN_F_HREV [21] [98] 0 OUT_P_F "
            "OUT_P_H [21] [99] 0 OUT_P_F OUT_P_HREV [44] SIGMAFH_CI(1) [0] [44] [21] OUT_P_F_CI(1) "
            "OUT_P_H_CI(1) [0] [44] SIGMAFMHM_NC(1) SIGMAFMHM_NC(2) [0]");
}

}  // namespace

namespace {

// The outlets' fractions: ramps with a decanted second liquid, the inlet's
// without; the reverse-flow fraction only in reverse flow.
TEST(TavloDynVol, TheOutletFractionsRampWhenTheSecondLiquidIsDecanted) {
  struct Case {
    Options options;
    V names;  // statements 94 and 95
  };
  for (const Case& c : std::vector<Case>{
           {{{"DECANT", "true"}, {"VALIDPHASES", "liquid-freewater"}},
            {"QZ_Eqn104[1]", "QZ_Eqn107[1]"}},
           {{{"DECANT", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
            {"QZ_Eqn105", "QZ_Eqn106[1]", "QZ_Eqn107[1]"}},
           {{{"DECANT", "true"}}, {"QZ_Eqn107[1]"}},
           {{}, {"QZ_Eqn108"}},
           {{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"QZ_Eqn108", "QZ_Eqn109"}},
       }) {
    Volume volume(c.options, {"A", "B"});
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Names(volume.r(), 94, 95), c.names) << c.names[0];
  }
  Volume volume(Options{{"DECANT", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn105")[0]->stream), "[20] VL1F [19] LF1 VF");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn106[1]")[0]->stream),
            "[proc QL81IF_spminrmp 1] OUT_P_AV IN_F_AV VL1F");
}

}  // namespace

namespace {

// Statement 96 by the valid phases, the equipment heat, the true
// components and the decanting.
TEST(TavloDynVol, ThePhasesPushTheirHoldupsVolumesAndEnergy) {
  struct Case {
    Options options;
    bool trueComponents;
    V names;
  };
  for (const Case& c : std::vector<Case>{
           {{{"VALIDPHASES", "Vapor-Only"}, {"EQHEATCAP", "Yes"}}, false,
            {"QZ_Eqn110", "QZ_Eqn112", "QZ_Eqn113"}},
           {{{"VALIDPHASES", "Solid-Only"}}, false, {"QZ_Eqn114", "QZ_Eqn115", "QZ_Eqn117"}},
           {{{"VALIDPHASES", "Liquid-Only"}}, true, {"QZ_Eqn118", "QZ_Eqn119", "QZ_Eqn123"}},
           {{{"VALIDPHASES", "Liquid-Only"}, {"EQHEATCAP", "Yes"}}, false,
            {"QZ_Eqn118", "QZ_Eqn122", "QZ_Eqn123"}},
           {{{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}}, false,
            {"QZ_Eqn124", "QZ_Eqn125", "QZ_Eqn126", "QZ_Eqn127", "QZ_Eqn128", "QZ_Eqn129",
             "QZ_Eqn131", "QZ_Eqn132", "QZ_Eqn135", "QZ_Eqn136"}},
           {{{"VALIDPHASES", "Liquid-FreeWater"}, {"EQHEATCAP", "Yes"}}, false,
            {"QZ_Eqn124", "QZ_Eqn125", "QZ_Eqn126", "QZ_Eqn127", "QZ_Eqn128", "QZ_Eqn130",
             "QZ_Eqn133", "QZ_Eqn134", "QZ_Eqn137"}},
           {{}, true,
            {"QZ_Eqn138", "QZ_Eqn139", "QZ_Eqn140", "QZ_Eqn141", "QZ_Eqn142", "QZ_Eqn143",
             "QZ_Eqn147", "QZ_Eqn148", "QZ_Eqn149"}},
           {{{"EQHEATCAP", "Yes"}}, false,
            {"QZ_Eqn138", "QZ_Eqn139", "QZ_Eqn140", "QZ_Eqn141", "QZ_Eqn142", "QZ_Eqn146",
             "QZ_Eqn147", "QZ_Eqn148", "QZ_Eqn149"}},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"DECANT", "true"}}, false,
            {"QZ_Eqn150", "QZ_Eqn151", "QZ_Eqn152", "QZ_Eqn153", "QZ_Eqn154", "QZ_Eqn155",
             "QZ_Eqn156", "QZ_Eqn157", "QZ_Eqn159", "QZ_Eqn160", "QZ_Eqn161", "QZ_Eqn165",
             "QZ_Eqn166"}},
           {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"EQHEATCAP", "Yes"}}, false,
            {"QZ_Eqn150", "QZ_Eqn151", "QZ_Eqn152", "QZ_Eqn153", "QZ_Eqn154", "QZ_Eqn155",
             "QZ_Eqn156", "QZ_Eqn158", "QZ_Eqn162", "QZ_Eqn163", "QZ_Eqn164", "QZ_Eqn167"}},
       }) {
    Volume volume(c.options, {"A", "B"});
    if (c.trueComponents) volume.TrueComponents();
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Names(volume.r(), 96, 96), c.names) << c.names[0];
  }
}

// The energy with the equipment and solids, in its exact stream; the
// holdups, the volume closure and the energy vanish at a consistent
// vapour-liquid state.
TEST(TavloDynVol, TheVapourLiquidPhasesCloseAtAConsistentState) {
  Volume solids(Options{{"EQHEATCAP", "Yes"}, {"NCSOLID", "1"}}, {"A", "B"});
  solids.TrueComponents();
  ASSERT_TRUE(solids.Run()) << solids.s.Errors();
  EXPECT_EQ(qztest::Text(solids.r(), qztest::Equations(solids.r(), "QZ_Eqn145")[0]->stream),
            "[20] E [19] [19] [20] [21] [44] MCP(A) MCP(B) [0] H [21] [21] UCF13 P V [22] [21] "
            "[21] EQUIPMASS EQUIPCP T UCF18 [19] [21] SUM_CI [44] [0] [21] 0.001 [21] SUM_NC [44] "
            "OUT_P_HM_NC(1) [0]");

  Volume volume({}, {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  // 2 m3: 0.5 m3 of liquid at 8 kmol/m3, 1.5 m3 of vapour at 0.04 kmol/m3.
  const double ml = 4.0, mv = 0.06, m = ml + mv, hl = -0.3, hv = -0.1, p = 2.0, v = 2.0;
  for (const auto& [path, value] : std::vector<std::pair<const char*, double>>{
           {"V", v}, {"VL", 0.5}, {"VV", 1.5}, {"VSOLID", 0.0}, {"RHOL", 8.0}, {"RHOV", 0.04},
           {"ML", ml}, {"MV", mv}, {"M", m}, {"LF", ml / m}, {"HL", hl}, {"HV", hv}, {"P", p},
           {"SUM_CI", 0.0}, {"SUM_NC", 0.0},
           {"E", ml * hl + mv * hv - 1.0e-4 * p * v}})
    volume.s.State("H", path, value);
  const qzhost::ModelRecord& r = volume.r();
  for (const char* name : {"QZ_Eqn138", "QZ_Eqn139", "QZ_Eqn140", "QZ_Eqn141", "QZ_Eqn142",
                           "QZ_Eqn144"})
    EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(r, name)[0], {}), 0.0, 1e-12) << name;
}

}  // namespace

namespace {

// Neither reverse flow nor decanting, vapour and liquid: statements 91 to
// 104 push 3n + 18 equations.
TEST(TavloDynVol, ThePlainVapourLiquidVolumePushes3NPlus18Balances) {
  for (const V& components : {V{"A"}, V{"A", "B", "C"}}) {
    Volume volume({}, components);
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Names(volume.r(), 91, 104).size(), 3 * components.size() + 18);
  }
  Volume volume({}, {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  EXPECT_EQ(Names(volume.r(), 97, 104),
            (V{"QZ_Eqn168", "QZ_Eqn168", "QZ_Eqn169", "QZ_Eqn172", "QZ_Eqn179[1]", "QZ_Eqn180",
               "QZ_Eqn181", "QZ_Eqn190", "QZ_Eqn190", "QZ_Eqn191"}));
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn172")[0]->stream),
            "[20] F_OUTR [98] [19] IN_F_F [22] [21] [21] [98] IN_F_F 1 V_GAIN [20] [98] V 0 VOL "
            "VOL 0");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn179[1]")[0]->stream),
            "[proc PLIMIT 1] OUT_P_F F_OUTR");
  // A full vessel passes its inflow on; an overfull one passes more.
  for (const auto& [path, value] : std::vector<std::pair<const char*, double>>{
           {"IN_F_F", 20.0}, {"F_OUTR", 20.0}, {"V", 2.0}, {"VOL", 2.0}, {"V_GAIN", 1.0},
           {"MC(A)", 1.5}, {"M", 6.0}, {"Z(A)", 0.25}})
    volume.s.State("H", path, value);
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn172")[0], {}), 0.0);
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn168")[0], {}), 0.0);
  volume.s.State("H", "V", 2.2);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn172")[0], {}), -2.0, 1e-12);
}

// Reverse flow: the conditional outflow on one index, the product flow as
// the outflow, and the states the inlet carries back.
TEST(TavloDynVol, ReverseFlowTiesTheOutflowBothWays) {
  Volume volume(Options{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(Names(r, 99, 100), (V{"QZ_Eqn170", "QZ_Eqn171", "QZ_Eqn173"}));
  EXPECT_EQ(Names(r, 104, 104), (V{"QZ_Eqn192", "QZ_Eqn193", "QZ_Eqn193", "QZ_Eqn194"}));
  const auto* forward = qztest::Equations(r, "QZ_Eqn170")[0];
  const auto* backward = qztest::Equations(r, "QZ_Eqn171")[0];
  EXPECT_EQ(forward->index, backward->index);
  EXPECT_EQ(qztest::Text(r, backward->stream),
            "[20] IN_F_F [19] OUT_P_F [22] [21] [21] [99] IN_F_F -1 V_GAIN [20] V VOL VOL");
}

// Decanting: the outlet flows by the free-water phases, the product and
// the draw by their liquids.
TEST(TavloDynVol, DecantingSplitsTheOutletsByLiquid) {
  struct Case {
    const char* phases;
    V flows, states;  // statements 100 and 103, one component
  };
  for (const Case& c : std::vector<Case>{
           {"Liquid-FreeWater", {"QZ_Eqn174[1]", "QZ_Eqn175[1]"},
            {"QZ_Eqn182", "QZ_Eqn183", "QZ_Eqn186", "QZ_Eqn187", "QZ_Eqn188", "QZ_Eqn189"}},
           {"Vapor-Liquid-FreeWater", {"QZ_Eqn176", "QZ_Eqn177[1]", "QZ_Eqn178[1]"},
            {"QZ_Eqn184", "QZ_Eqn185", "QZ_Eqn186", "QZ_Eqn187", "QZ_Eqn188", "QZ_Eqn189"}},
           {"Vapor-Liquid", {}, {"QZ_Eqn186", "QZ_Eqn187", "QZ_Eqn188", "QZ_Eqn189"}},
       }) {
    Volume volume(Options{{"DECANT", "true"}, {"VALIDPHASES", c.phases}}, {"A"});
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Names(volume.r(), 100, 100), c.flows) << c.phases;
    EXPECT_EQ(Names(volume.r(), 103, 103), c.states) << c.phases;
  }
}

}  // namespace

namespace {

// The molecular weights with polymer or catalyst attributes; the catalyst
// attributes per site and attribute, balance first, then the holdups.
TEST(TavloDynVol, CatalystAttributesBalanceWithTheCatalystsMass) {
  {
    Volume plain({}, {"A", "CAT"});
    ASSERT_TRUE(plain.Run()) << plain.s.Errors();
    EXPECT_TRUE(Names(plain.r(), 105, 106).empty());
  }
  Volume volume(Options{{"CATALYSTPROP", "true"}, {"SITES", "1,2"},
                        {"CATSITEATTS", "CDSFLOW"}, {"CATATTS", "CISFLOW"}},
                {"A", "CAT"});
  volume.ListOption("CATALYST", "CAT");
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(Names(r, 105, 106),
            (V{"QZ_Eqn195[1_1]", "QZ_Eqn195[1_2]", "QZ_Eqn196", "QZ_Eqn197", "QZ_Eqn196",
               "QZ_Eqn197", "QZ_Eqn198", "QZ_Eqn199"}));
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn196")[1]->stream),
            "[19] [21] $MCATSITE(2,CDSFLOW) [22] 3600 TIMESCALER [20] [21] [21] OUT_P_F "
            "OUT_P_Z(CAT) [21] MWS(CAT) OUT_P_CATSITE(2,CDSFLOW) [21] [21] IN_F_F IN_F_Z(CAT) [21] "
            "MWS(CAT) IN_F_CATSITE(2,CDSFLOW)");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn199")[0]->stream),
            "[20] MCATSCALAR(CISFLOW) [21] [21] OUT_P_CATSCALAR(CISFLOW) MC(CAT) MWS(CAT)");
  // The outlet carries the holdup's attribute: 2 kmol of 50 kg/kmol at 0.1.
  for (const auto& [path, value] : std::vector<std::pair<const char*, double>>{
           {"MCATSCALAR(CISFLOW)", 10.0}, {"OUT_P_CATSCALAR(CISFLOW)", 0.1}, {"MC(CAT)", 2.0},
           {"MWS(CAT)", 50.0}})
    volume.s.State("H", path, value);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn199")[0], {}), 0.0, 1e-12);
}

}  // namespace

namespace {

// The names a run pushes for statements from..to, runs of one name
// counted: "QZ_Eqn251*6".
V Runs(const qzhost::ModelRecord& r, int from, int to) {
  V out;
  int n = 0;
  const V names = Names(r, from, to);
  for (std::size_t i = 0; i < names.size(); ++i) {
    ++n;
    if (i + 1 < names.size() && names[i + 1] == names[i]) continue;
    out.push_back(n == 1 ? names[i] : names[i] + "*" + std::to_string(n));
    n = 0;
  }
  return out;
}

double Residual(const qzhost::ModelRecord& r, const std::string& name, std::size_t k = 0) {
  auto equations = qztest::Equations(r, name);
  EXPECT_GT(equations.size(), k) << name;
  return equations.size() > k ? qzhost::EvaluateEquation(*equations[k], {}) : -1e300;
}

void States(Volume& volume, const std::vector<std::pair<const char*, double>>& values) {
  for (const auto& [path, value] : values) volume.s.State("H", path, value);
}

// Statement 107 by the phases, the distribution and the catalyst sites:
// the moment ties of the selected sub-model, the distribution's balance,
// then the attributes without sites or per site.
TEST(TavloDynVol, PolymerMomentsAndAttributesByPhasesAndSites) {
  struct Case {
    Options options;
    bool trueComponents;
    V runs;
  };
  const Options sites = {{"POLYMERPROP", "true"},       {"VALIDPHASES", "Solid-Only"},
                         {"SITES", "1,2"},              {"SITEATTS", "SZMOM"},
                         {"SITESEGATTS", "SSFLOW"},     {"POLSCALESET", "SZMOM,SSFLOW,SSMOM"},
                         {"DISTRIBUTION", "on"},        {"RSET", "1"}};
  Options sitesWithSmom = sites;
  sitesWithSmom["SITEATTS"] = "SZMOM,SSMOM";
  for (const Case& c : std::vector<Case>{
           {Polymer({{"VALIDPHASES", "VAPOR-ONLY"}}), false,
            {"QZ_Eqn209", "QZ_Eqn210*2", "QZ_Eqn211", "QZ_Eqn219", "QZ_Eqn220", "QZ_Eqn219",
             "QZ_Eqn220", "QZ_Eqn221", "QZ_Eqn222", "QZ_Eqn221", "QZ_Eqn222", "QZ_Eqn223",
             "QZ_Eqn224*2", "QZ_Eqn226"}},
           {Polymer({{"ATTS", "ZMOM,SMOM"}, {"SEGATTS", "SFLOW"}, {"POLSCALESET", "ZMOM,SFLOW,SMOM"},
                     {"VALIDPHASES", "Liquid-FreeWater"}}),
            false,
            {"QZ_Eqn215", "QZ_Eqn216*2", "QZ_Eqn217", "QZ_Eqn219", "QZ_Eqn220", "QZ_Eqn219",
             "QZ_Eqn220", "QZ_Eqn221", "QZ_Eqn222", "QZ_Eqn221", "QZ_Eqn222", "QZ_Eqn223",
             "QZ_Eqn224*2", "QZ_Eqn225"}},
           // The flash the true components leave out has no element: no ties.
           {Polymer({{"ATTS", "ZMOM"}}), true,
            {"QZ_Eqn219", "QZ_Eqn220", "QZ_Eqn221", "QZ_Eqn222", "QZ_Eqn221", "QZ_Eqn222",
             "QZ_Eqn223", "QZ_Eqn224*2", "QZ_Eqn226"}},
           {sites, false,
            {"QZ_Eqn218", "QZ_Eqn227", "QZ_Eqn228", "QZ_Eqn229", "QZ_Eqn230", "QZ_Eqn229",
             "QZ_Eqn230", "QZ_Eqn227", "QZ_Eqn228", "QZ_Eqn229", "QZ_Eqn230", "QZ_Eqn229",
             "QZ_Eqn230", "QZ_Eqn231", "QZ_Eqn232*2", "QZ_Eqn234"}},
           {{{"VALIDPHASES", "Vapor-Only"}, {"DISTRIBUTION", "On"}, {"RSET", "1"}}, false, {}},
       }) {
    SCOPED_TRACE(c.runs.empty() ? "off" : c.runs.front());
    Volume volume(c.options, {"A", "P"});
    volume.ListOption("POLYMER", "P");
    volume.ListOption("SEGMENTS", "S1,S2");
    if (c.trueComponents) volume.TrueComponents();
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Runs(volume.r(), 107, 107), c.runs);
  }
  Volume volume(sitesWithSmom, {"A", "P"});
  volume.ListOption("POLYMER", "P");
  volume.ListOption("SEGMENTS", "S1,S2");
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn231")[0]->stream),
            "[20] [22] [21] 0.001 ZMOMC POLSCALES(SZMOM) [44] OUT_P_POLSITE(1,SZMOM) "
            "OUT_P_POLSITE(2,SZMOM) [0]");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn232")[1]->stream),
            "[20] [22] [21] 0.001 SFLOWC(S2) POLSCALES(SSFLOW) [44] OUT_P_POLSITESEG(S2,1,SSFLOW) "
            "OUT_P_POLSITESEG(S2,2,SSFLOW) [0]");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn233")[0]->stream),
            "[20] [22] SMOMC POLSCALES(SSMOM) [44] OUT_P_POLSITE(1,SSMOM) OUT_P_POLSITE(2,SSMOM) [0]");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn218")[0]->stream),
            "[20] [21] 1000 [19] [21] $OUT_P_W(1) MC(P) [21] OUT_P_W(1) $MC(P) [21] 1000 [20] "
            "[21] [21] IN_F_F IN_F_Z(P) IN_F_W(1) [21] [21] OUT_P_F OUT_P_Z(P) OUT_P_W(1)");
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn229")[1]),
            (V{"$MSITESEG(S2,1,SSFLOW)", "TIMESCALER", "OUT_P_F", "OUT_P_Z(P)", "MWS(P)",
               "OUT_P_POLSITESEG(S2,1,SSFLOW)", "IN_F_F", "IN_F_Z(P)", "MWS(P)",
               "IN_F_POLSITESEG(S2,1,SSFLOW)"}));
  // At a steady state the held moments are the outlet's over their scales.
  States(volume, {{"ZMOMC", 3.0}, {"POLSCALES(SZMOM)", 0.5}, {"OUT_P_POLSITE(1,SZMOM)", 0.004},
                  {"OUT_P_POLSITE(2,SZMOM)", 0.002}, {"SMOMC", 6.0}, {"POLSCALES(SSMOM)", 2.0},
                  {"OUT_P_POLSITE(1,SSMOM)", 1.0}, {"OUT_P_POLSITE(2,SSMOM)", 2.0},
                  {"MSITE(2,SSMOM)", 20.0}, {"MC(P)", 4.0}, {"MWS(P)", 2.5},
                  {"IN_F_F", 10.0}, {"OUT_P_F", 10.0}, {"IN_F_Z(P)", 0.5}, {"OUT_P_Z(P)", 0.5},
                  {"IN_F_W(1)", 0.3}, {"OUT_P_W(1)", 0.3}, {"IN_F_POLSITE(2,SSMOM)", 2.0}});
  EXPECT_NEAR(Residual(r, "QZ_Eqn231"), 0.0, 1e-15);
  EXPECT_NEAR(Residual(r, "QZ_Eqn233"), 0.0, 1e-15);
  EXPECT_NEAR(Residual(r, "QZ_Eqn218"), 0.0, 1e-12);
  // Site 2's SSMOM: its balance (the third attribute of site 2) and holdup.
  EXPECT_NEAR(Residual(r, "QZ_Eqn227", 3), 0.0, 1e-12);
  EXPECT_NEAR(Residual(r, "QZ_Eqn228", 3), 0.0, 1e-12);
  EXPECT_EQ(volume.m->Sigma0000000023F34530(), 0.006);
  EXPECT_EQ(volume.m->Sigma0000000023F35970(), 3.0);
}

// A sub-model whose segments the holdup shares only in part ties those.
TEST(TavloDynVol, TheSegmentTiesRunOverTheSegmentsBothHold) {
  Volume volume(Polymer({{"VALIDPHASES", "Vapor-Only"}}), {"A", "P"});
  volume.ListOption("POLYMER", "P");
  volume.ListOption("SEGMENTS", "S1,S2");
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  volume.s.Set("H", "PVAP(1).SEGMENTS", "S2,S3");
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  auto ties = qztest::Equations(r, "QZ_Eqn210");
  ASSERT_EQ(ties.size(), 1u);
  EXPECT_EQ(qztest::Text(r, ties[0]->stream), "[20] PVAP(1).SFLOW(S2) SFLOWC(S2)");
}

}  // namespace

namespace {

// NC solids of one substream with one component carrying every analysis.
Options NcSolids(Options options) {
  options.insert({{"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "1"}, {"NCSOLIDS", "NC1"},
                  {"PROXANALCOMPS", "NC1"}, {"ULTANALCOMPS", "NC1"}, {"SULFANALCOMPS", "NC1"},
                  {"GENANALCOMPS", "NC1"}, {"GENANALATTS", "ELEM1"}});
  return options;
}
// CI solids of substreams 1 and 2 with one component and one attribute.
Options CiSolids(Options options) {
  options.insert({{"SOLIDSPRESENT", "Yes"}, {"CISOLID", "1,2"}, {"CISOLIDS", "CI1"},
                  {"ZELRA1COMPS", "CI1"}, {"ZELRAATTS", "ELEM1"}});
  return options;
}

// Statement 108: the switch, each substream present or not, the size
// distributions, the analyses and the attribute families.
TEST(TavloDynVol, TheSolidsBySubstream) {
  struct Case {
    Options options;
    V runs;
  };
  for (const Case& c : std::vector<Case>{
           {{{"SOLIDSPRESENT", "No"}, {"NCSOLID", "1"}, {"CISOLID", "1"}},
            {"QZ_Eqn235", "QZ_Eqn236", "QZ_Eqn237"}},
           {{{"SOLIDSPRESENT", "yes"}}, {"QZ_Eqn238", "QZ_Eqn239", "QZ_Eqn240", "QZ_Eqn263",
                                         "QZ_Eqn264"}},
           {NcSolids({{"VALIDPHASES", "Liquid-Only"}, {"PSDNC", "1"}, {"NINTERVALSNC", "2"},
                      {"SOLIDSPRESENT", "yes"}}),
            {"QZ_Eqn238", "QZ_Eqn241[1]", "QZ_Eqn242", "QZ_Eqn245", "QZ_Eqn246", "QZ_Eqn247",
             "QZ_Eqn248*2", "QZ_Eqn249", "QZ_Eqn250*2", "QZ_Eqn251*6", "QZ_Eqn252*3",
             "QZ_Eqn253", "QZ_Eqn254", "QZ_Eqn255", "QZ_Eqn256*2", "QZ_Eqn257", "QZ_Eqn258*2",
             "QZ_Eqn259*6", "QZ_Eqn260*3", "QZ_Eqn261", "QZ_Eqn262", "QZ_Eqn263",
             "QZ_Eqn264"}},
           // Two CI substreams, two intervals, one attribute: 3 + 1 + 2 + 1
           // + 2 (1 + 1 + 2 + 1) equations after the NC block.
           {CiSolids({{"VALIDPHASES", "vapor-liquid-liquid"}, {"PSDCI", "1"},
                      {"NINTERVALSCI", "2"}}),
            {"QZ_Eqn238", "QZ_Eqn239", "QZ_Eqn240", "QZ_Eqn265[1]", "QZ_Eqn268*2",
             "QZ_Eqn269*2", "QZ_Eqn270*4", "QZ_Eqn271*2", "QZ_Eqn281", "QZ_Eqn282",
             "QZ_Eqn283*2", "QZ_Eqn284", "QZ_Eqn294"}},
           // PSD switched off (any value but 1) and no outflow of a vapour.
           {CiSolids(NcSolids({{"VALIDPHASES", "Vapor-Only"}, {"PSDNC", "2"}, {"PSDCI", "0"},
                               {"PROXANALCOMPS", ""}, {"ZELRAATTS", ""}})),
            {"QZ_Eqn238", "QZ_Eqn241[1]", "QZ_Eqn247", "QZ_Eqn253", "QZ_Eqn254", "QZ_Eqn255",
             "QZ_Eqn261", "QZ_Eqn262", "QZ_Eqn265[1]", "QZ_Eqn269*2", "QZ_Eqn281", "QZ_Eqn282",
             "QZ_Eqn294"}},
       }) {
    SCOPED_TRACE(c.runs.back());
    Volume volume(c.options, {"A", "B"});
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    EXPECT_EQ(Runs(volume.r(), 108, 108), c.runs);
  }
}

// The outflow of each substream takes the form of the valid phases.
TEST(TavloDynVol, TheSolidsLeaveByTheFluidsForm) {
  for (const auto& [phases, names] : std::vector<std::pair<const char*, V>>{
           {"Liquid-Only", {"QZ_Eqn242", "QZ_Eqn266*2"}},
           {"Liquid-FreeWater", {"QZ_Eqn243", "QZ_Eqn267*2"}},
           {"Vapor-Liquid-FreeWater", {"QZ_Eqn243", "QZ_Eqn267*2"}},
           {"Vapor-Liquid", {"QZ_Eqn244", "QZ_Eqn268*2"}},
           {"VAPOR-LIQUID-LIQUID", {"QZ_Eqn244", "QZ_Eqn268*2"}},
           {"Vapor-Only", {}},
           {"Solid-Only", {}}}) {
    Volume volume(CiSolids(NcSolids({{"VALIDPHASES", phases}})), {"A", "B"});
    ASSERT_TRUE(volume.Run()) << volume.s.Errors();
    V out;
    for (const auto& run : Runs(volume.r(), 108, 108))
      for (const char* form : {"QZ_Eqn242", "QZ_Eqn243", "QZ_Eqn244", "QZ_Eqn266", "QZ_Eqn267",
                               "QZ_Eqn268"})
        if (run.rfind(form, 0) == 0) out.push_back(run);
    EXPECT_EQ(out, names) << phases;
  }
  Volume volume(CiSolids(NcSolids({{"VALIDPHASES", "Liquid-Only"}})), {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn242")[0]->stream),
            "[20] OUT_P_FM_NC(1) [22] [21] [19] [19] [21] OUT_P_F MWL OUT_P_FM_NC(1) [44] [21] "
            "OUT_P_F_CI(1) MW_CI(1) [21] OUT_P_F_CI(2) MW_CI(2) [0] SUM_NC [19] [19] [21] M MWL "
            "[21] SUM_CI [44] MW_CI(1) MW_CI(2) [0] SUM_NC");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn266")[1]->stream),
            "[20] OUT_P_F_CI(2) [22] [21] [19] [19] [21] OUT_P_F MWL [44] OUT_P_FM_NC(1) [0] [21] "
            "OUT_P_F_CI(2) MW_CI(2) SUM_CI [19] [19] [21] M MWL [21] SUM_CI MW_CI(2) SUM_NC");
}

// The streams of the analyses, the size intervals and the attributes; the
// two density procedures with their final flag 1.
TEST(TavloDynVol, TheSolidsStreams) {
  Volume volume(CiSolids(NcSolids({{"PSDCI", "1"}, {"NINTERVALSCI", "2"}})), {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const qzhost::ModelRecord& r = volume.r();
  struct Case {
    const char* name;
    std::size_t k;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {"QZ_Eqn246", 0,
            "[20] OUT_P_ULTANAL(NC1,SULFUR) [44] OUT_P_SULFANAL(NC1,ORGANIC) "
            "OUT_P_SULFANAL(NC1,PYRITIC) OUT_P_SULFANAL(NC1,SULFATE) [0]"},
           {"QZ_Eqn250", 1,
            "[20] [21] $MPROX(NC1,VM) [22] 3600 TIMESCALER [21] 0.01 [20] "
            "SIGMAFMZM_NC_PROX(NC1,VM) [21] [21] OUT_P_FM_NC(1) OUT_P_ZM_NC(NC1) [21] "
            "OUT_P_PROXANAL(NC1,VM) [20] 1 [21] 0.01 OUT_P_PROXANAL(NC1,MOISTURE)"},
           {"QZ_Eqn253", 0,
            "[20] [21] $MGEN(NC1,ELEM1) [22] 3600 TIMESCALER [21] 0.01 [20] "
            "SIGMAFMZM_NC_GEN(NC1,ELEM1) [21] [21] OUT_P_FM_NC(1) OUT_P_ZM_NC(NC1) "
            "OUT_P_GENANAL(NC1,ELEM1)"},
           {"QZ_Eqn258", 0,
            "[20] MPROX(NC1,FC) [21] 0.01 [21] [21] OUT_P_PROXANAL(NC1,FC) M_NC(NC1) [20] 1 [21] "
            "0.01 OUT_P_PROXANAL(NC1,MOISTURE)"},
           {"QZ_Eqn262", 0, "[20] VNC [22] [21] 0.001 SUM_NC RHOM_NC"},
           {"QZ_Eqn270", 3,
            "[19] [21] $WM_CI(2) [22] 3600 TIMESCALER [20] [21] [21] OUT_P_F_CI(2) MW_CI(1) "
            "OUT_P_PSD_CI(2) SIGMAFPSD_CI(2)"},
           {"QZ_Eqn271", 1,
            "[19] [21] $MZELRA1(CI1,ELEM1) [22] 3600 TIMESCALER [20] [21] [21] OUT_P_F_CI(2) "
            "OUT_P_Z_CI(CI1) [21] MWS_CI(CI1) OUT_P_ZELRA1(CI1,ELEM1) SIGMAFZ_CI_ZELRA1(CI1,ELEM1)"},
           {"QZ_Eqn283", 1, "[20] WM_CI(2) [21] [21] OUT_P_PSD_CI(2) SUM_CI MW_CI(1)"},
           {"QZ_Eqn284", 0,
            "[20] MZELRA1(CI1,ELEM1) [21] [21] OUT_P_ZELRA1(CI1,ELEM1) M_CI(CI1) MWS_CI(CI1)"},
           {"QZ_Eqn281", 0, "[20] SUM_CI [44] M_CI(CI1) [0]"},
           {"QZ_Eqn265[1]", 0, "[proc PDENS_MOL_CISOL 1] RHO_CI T P OUT_P_Z_CI(CI1)"},
       }) {
    auto equations = qztest::Equations(r, c.name);
    ASSERT_GT(equations.size(), c.k) << c.name;
    EXPECT_EQ(qztest::Text(r, equations[c.k]->stream), c.stream) << c.name;
  }
  for (const auto& [name, id] : std::vector<std::pair<const char*, int>>{
           {"QZ_Eqn241[1]", 602642352}, {"QZ_Eqn265[1]", 602636752}}) {
    auto calls = qztest::Equations(r, name);
    ASSERT_EQ(calls.size(), 1u) << name;
    EXPECT_EQ(calls[0]->procFlag, 1) << name;
    EXPECT_EQ(calls[0]->procStatement, id) << name;
    EXPECT_EQ(calls[0]->group - r.firstGroup, 108) << name;
  }
}

// The analyses' arrays go attribute by attribute, the component fastest.
TEST(TavloDynVol, TheNcDensityTakesTheAnalysesComponentFastest) {
  Volume volume(NcSolids({{"NCSOLIDS", "NC1,NC2"}, {"PROXANALCOMPS", "NC1,NC2"},
                          {"PROXANALATTS", "ASH,MOISTURE"}, {"ULTANALCOMPS", "NC1,NC2"},
                          {"SULFANALCOMPS", "NC1,NC2"}, {"GENANALCOMPS", ""}}),
                {"A"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  const std::string stream =
      qztest::Text(volume.r(), qztest::Equations(volume.r(), "QZ_Eqn241[1]")[0]->stream);
  EXPECT_NE(stream.find("OUT_P_ZM_NC(NC1) OUT_P_ZM_NC(NC2) OUT_P_PROXANAL(NC1,ASH) "
                        "OUT_P_PROXANAL(NC2,ASH) OUT_P_PROXANAL(NC1,MOISTURE) "
                        "OUT_P_PROXANAL(NC2,MOISTURE) OUT_P_ULTANAL(NC1,ASH)"),
            std::string::npos)
      << stream;
  // Only ash and moisture: their links and moisture rows, no other proximate row.
  EXPECT_TRUE(qztest::Equations(volume.r(), "QZ_Eqn250").empty());
  EXPECT_TRUE(qztest::Equations(volume.r(), "QZ_Eqn258").empty());
  EXPECT_EQ(qztest::Equations(volume.r(), "QZ_Eqn257").size(), 2u);
}

// The solids' balances and holdups vanish at a consistent state: 100 kg of
// NC solids (10 % moisture, 50 % fixed carbon) in 5 kmol of liquid of 20
// kg/kmol, leaving at 200 kg/h beside 10 kmol/h of liquid.
TEST(TavloDynVol, TheSolidsCloseAtAConsistentState) {
  Volume volume(NcSolids({{"VALIDPHASES", "Liquid-Only"}}), {"A", "B"});
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  States(volume, {{"OUT_P_F", 10.0}, {"MWL", 20.0}, {"M", 5.0}, {"SUM_NC", 100.0},
                  {"OUT_P_FM_NC(1)", 200.0}, {"M_NC(NC1)", 100.0}, {"OUT_P_ZM_NC(NC1)", 1.0},
                  {"SIGMAFMZM_NC(NC1)", 200.0}, {"RHOM_NC", 0.5}, {"VNC", 0.2},
                  {"VSOLID", 0.2}, {"OUT_P_PROXANAL(NC1,MOISTURE)", 10.0},
                  {"OUT_P_PROXANAL(NC1,FC)", 50.0}, {"MPROX(NC1,MOISTURE)", 10.0},
                  {"MPROX(NC1,FC)", 45.0}, {"SIGMAFMZM_NC_PROX(NC1,FC)", 9000.0}});
  const qzhost::ModelRecord& r = volume.r();
  for (const char* name : {"QZ_Eqn238", "QZ_Eqn242", "QZ_Eqn247", "QZ_Eqn254", "QZ_Eqn255",
                           "QZ_Eqn257", "QZ_Eqn262", "QZ_Eqn264"})
    EXPECT_NEAR(Residual(r, name), 0.0, 1e-12) << name;
  // Fixed carbon: the first of the proximate rows but ash and moisture.
  EXPECT_NEAR(Residual(r, "QZ_Eqn250"), 0.0, 1e-12);
  EXPECT_NEAR(Residual(r, "QZ_Eqn258"), 0.0, 1e-12);
  EXPECT_EQ(volume.m->Sigma0000000023F3A0B0(), 100.0);
  volume.s.State("H", "OUT_P_FM_NC(1)", 150.0);
  EXPECT_NEAR(Residual(r, "QZ_Eqn242"), 150.0 - 350.0 * 0.5, 1e-12);
}

// A size distribution of CI solids whose substreams lack the first: the
// molecular weight of substream 1 names no element; the run reports it
// and does not end.
TEST(TavloDynVol, ACiDistributionWithoutTheFirstSubstreamIsReported) {
  Volume volume(CiSolids({{"CISOLID", "2"}, {"PSDCI", "1"}, {"NINTERVALSCI", "1"}}), {"A", "B"});
  EXPECT_FALSE(volume.Run());
  EXPECT_NE(volume.s.Errors().find("MW_CI(1) has no element"), std::string::npos)
      << volume.s.Errors();
  Volume without(CiSolids({{"CISOLID", "2"}, {"NINTERVALSCI", "1"}}), {"A", "B"});
  EXPECT_TRUE(without.Run()) << without.s.Errors();
}

}  // namespace

namespace {

// The numeric helpers: each evaluates the sum its equation writes, the
// members of one sum alike, an empty set to 0.0; the integer-set iterator
// they are handed is not read, the string-set one only read.
TEST(TavloDynVol, TheHelpersEvaluateTheirSums) {
  using M = QZ_TAVLODYNVOL;
  Volume one(Options{{"NCSOLID", "1"}});
  ASSERT_TRUE(one.Run()) << one.s.Errors();
  States(one, {{"OUT_P_FM_NC(1)", 2.0}, {"OUT_P_HM_NC(1)", 3.0}});
  EXPECT_EQ(one.m->Sigma0000000023ECF760(), 0.006);

  Volume volume(Options{{"NCSOLID", "1,2"}, {"CISOLID", "1,2"}, {"NCSOLIDS", "N1,N2"},
                        {"CISOLIDS", "C1"}, {"SITES", "1,2"}, {"SITEATTS", "SZMOM,SSMOM"},
                        {"SITESEGATTS", "SSFLOW"}, {"SULFANALCOMPS", "N1"}},
                {"A", "B"});
  volume.ListOption("SEGMENTS", "S1,S2");
  ASSERT_TRUE(volume.Run()) << volume.s.Errors();
  States(volume, {{"OUT_P_FM_NC(1)", 2.0}, {"OUT_P_FM_NC(2)", 4.0}, {"OUT_P_HM_NC(1)", 3.0},
                  {"OUT_P_HM_NC(2)", 5.0}, {"SIGMAFMHM_NC(1)", 7.0}, {"SIGMAFMHM_NC(2)", 11.0},
                  {"SIGMAFH_CI(1)", 13.0}, {"SIGMAFH_CI(2)", 17.0}, {"OUT_P_F_CI(1)", 0.5},
                  {"OUT_P_F_CI(2)", 0.25}, {"OUT_P_H_CI(1)", -2.0}, {"OUT_P_H_CI(2)", -4.0},
                  {"MW_CI(1)", 60.0}, {"MW_CI(2)", 100.0}, {"MCP(A)", 1.5}, {"MCP(B)", 2.5},
                  {"MC(A)", 3.0}, {"MC(B)", 6.0}, {"M_NC(N1)", 20.0}, {"M_NC(N2)", 30.0},
                  {"M_CI(C1)", 9.0}, {"OUT_P_POLSITE(1,SZMOM)", 0.25},
                  {"OUT_P_POLSITE(2,SZMOM)", 0.5}, {"OUT_P_POLSITE(1,SSMOM)", 8.0},
                  {"OUT_P_POLSITE(2,SSMOM)", 16.0}, {"OUT_P_POLSITESEG(S1,1,SSFLOW)", 1.0},
                  {"OUT_P_POLSITESEG(S1,2,SSFLOW)", 2.0}, {"OUT_P_POLSITESEG(S2,1,SSFLOW)", 4.0},
                  {"OUT_P_POLSITESEG(S2,2,SSFLOW)", 8.0}, {"OUT_P_SULFANAL(N1,ORGANIC)", 0.5},
                  {"OUT_P_SULFANAL(N1,PYRITIC)", 0.25}, {"OUT_P_SULFANAL(N1,SULFATE)", 0.125}});
  struct Sum {
    double value;
    std::vector<double (M::*)()> members;
  };
  const std::vector<Sum> sums = {
      {0.001 * (2.0 * 3.0 + 4.0 * 5.0),
       {&M::Sigma0000000023ECF760, &M::Sigma0000000023ED0E20, &M::Sigma0000000023ED11E0}},
      {7.0 + 11.0,
       {&M::Sigma0000000023ED0560, &M::Sigma0000000023ED1620, &M::Sigma0000000023ED1860}},
      {3.0 + 5.0,
       {&M::Sigma0000000023ED4120, &M::Sigma0000000023ED4320, &M::Sigma0000000023ED4760,
        &M::Sigma0000000023ED4F20, &M::Sigma0000000023ED5E60, &M::Sigma0000000023ED6FE0,
        &M::Sigma0000000023F4A730, &M::Sigma0000000023F4B6B0, &M::Sigma0000000023F4B870,
        &M::Sigma0000000023F4C270, &M::Sigma0000000023F4D2F0, &M::Sigma0000000023F4E5F0}},
      {13.0 + 17.0,
       {&M::Sigma0000000023ED02A0, &M::Sigma0000000023ED0920, &M::Sigma0000000023ED13A0}},
      {0.5 * -2.0 + 0.25 * -4.0,
       {&M::Sigma0000000023ED09A0, &M::Sigma0000000023ED0E60, &M::Sigma0000000023ED1A20}},
      {-2.0 + -4.0,
       {&M::Sigma0000000023ED3AE0, &M::Sigma0000000023ED48A0, &M::Sigma0000000023ED4B60,
        &M::Sigma0000000023ED4D60, &M::Sigma0000000023ED5C60, &M::Sigma0000000023ED6820,
        &M::Sigma0000000023F4A1F0, &M::Sigma0000000023F4B330, &M::Sigma0000000023F4B530,
        &M::Sigma0000000023F4BC70, &M::Sigma0000000023F4D8F0, &M::Sigma0000000023F4E070}},
      {1.5 + 2.5,
       {&M::Sigma0000000023ED37E0, &M::Sigma0000000023ED45E0, &M::Sigma0000000023F4AD70,
        &M::Sigma0000000023F4B370}},
      {3.0 + 6.0, {&M::Sigma0000000023EEDB20}},
      {20.0 + 30.0, {&M::Sigma0000000023F3A0B0}},
      {9.0, {&M::Sigma0000000023F3E530}},
      {0.25 + 0.5, {&M::Sigma0000000023F34530}},
      {8.0 + 16.0, {&M::Sigma0000000023F35970}},
  };
  std::size_t count = 0;
  for (const Sum& sum : sums)
    for (auto member : sum.members) {
      EXPECT_EQ((volume.m->*member)(), sum.value) << count;
      ++count;
    }
  // The integer-set forms, wherever the iterator they are handed stands.
  const std::vector<std::pair<double, std::vector<double (M::*)(QZ_IntegerSetIter&)>>> iterated = {
      {0.5 * 60.0 + 0.25 * 100.0,
       {&M::Sigma0000000023F363B0, &M::Sigma0000000023F37430, &M::Sigma0000000023F37EB0}},
      {60.0 + 100.0,
       {&M::Sigma0000000023F36570, &M::Sigma0000000023F377B0, &M::Sigma0000000023F388B0}},
      {2.0 + 4.0,
       {&M::Sigma0000000023F3B0B0, &M::Sigma0000000023F3B270, &M::Sigma0000000023F3B970}},
  };
  QZ_IntSetValue positions(1, 3);
  for (const auto& [value, members] : iterated)
    for (auto member : members) {
      QZ_IntegerSetIter it(positions);
      for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(it.Next());
        EXPECT_EQ((volume.m->*member)(it), value) << count << " at " << v(it);
      }
      ++count;
    }
  // The string-set forms: the segment's flows over the sites, the
  // component's sulfur; the caller's iterator goes on from where it stood.
  QZ_StrSetValue segments("S1\"S2\"");
  QZ_StringSetIter g(segments);
  ASSERT_TRUE(g.Next());
  EXPECT_EQ(volume.m->Sigma0000000023F360B0(g), 3.0);
  EXPECT_STREQ(v(g), "S1");
  ASSERT_TRUE(g.Next());
  EXPECT_EQ(volume.m->Sigma0000000023F360B0(g), 12.0);
  EXPECT_FALSE(g.Next());
  QZ_StrSetValue components("N1\"");
  QZ_StringSetIter c(components);
  ASSERT_TRUE(c.Next());
  EXPECT_EQ(volume.m->Sigma0000000023F386F0(c), 0.875);
  count += 2;
  EXPECT_EQ(count, 56u);

  // Over empty sets, 0.0.
  Volume empty;
  ASSERT_TRUE(empty.Run()) << empty.s.Errors();
  for (auto member : {&M::Sigma0000000023ECF760, &M::Sigma0000000023ED3AE0,
                      &M::Sigma0000000023F34530, &M::Sigma0000000023F3A0B0})
    EXPECT_EQ((empty.m->*member)(), 0.0);
}

}  // namespace
