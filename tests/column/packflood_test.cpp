// The flooding factor of a packed stage, driven through its exported factory.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "column/packflood.h"
#include "stdlib/stdprocedures.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Packing {
  Sheet s;
  // Options left out keep their defaults.
  explicit Packing(std::map<std::string, std::string> options = {},
                   std::vector<std::string> components = {"A", "Water"}) {
    s.Add(Models(), "PACK_FLOOD", "K");
    s.Components("K", components);
    for (const auto& [name, value] : options) s.Set("K", name, value);
  }
  qzhost::ModelRecord& r() { return s.Record("K"); }
};

TEST(PackFlood, RegistersItsPropertiesInOrder) {
  Packing k;
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  const V want = {
      "EPS|QZ_Global|-",
      "T_MAX|QZ_Global|Temperature upper limit (C)",
      "T_MIN|QZ_Global|Temperature lower limit (C)",
      "UCF1|QZ_Global|-",
      "UCF7|QZ_Global|-",
      "WATERID|QZ_Global|Water component ID",
      "FLOOD_CALC_METH|QZ_PACKFLOODINGCALCMETHOD|Flooding calculation method for packed stages",
      "PRESSFLOW|QZ_PRESSFLOWPARAM_PACK_FLOOD|Pressure drop/ flow relationship to be used with "
      "Kister-Gill correlation",
      "T|QZ_TEMPERATURE|Temperature",
      "P|QZ_PRESSURE|Pressure",
      "Z_H2O|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
      "PACK_FAC|QZ_PACKINGFACTOR|Packing factor",
      "FLOW_PARAM|QZ_REALVARIABLE|Flow parameter",
      "ACTIVE_AREA|QZ_AREA|Active area",
      "HT|QZ_LENGTH|Height of theoretical plate",
      "MWV_IN|QZ_MOLWEIGHT|Molecular weight of vapor entering stage",
      "FV_IN|QZ_FLOW_MOL_VAP|Molar flow rate of vapor entering  stage",
      "FV_IN_FLOOD|QZ_FLOW_MOL_VAP|Molar flow rate of vapor entering  stage at flood point",
      "FMV_IN|QZ_FLOW_MASS|Mass flow rate of vapor entering  stage",
      "MWL|QZ_MOLWEIGHT|Molecular weight of liquid entering stage",
      "FL|QZ_FLOW_MOL_LIQ|Molar flow rate of liquid leaving  stage",
      "FML|QZ_FLOW_MASS|Mass flow rate of liquid leaving  stage",
      "VISCL|QZ_VISC_LIQ|Viscosity of liquid leaving stage",
      "RHOV_IN|QZ_DENS_MOL_VAP|Molar density of vapor entering the stage",
      "RHOMV_IN|QZ_DENS_MASS_VAP|Mass density of vapor entering stage",
      "RHOL|QZ_DENS_MOL_LIQ|Molar density of liquid leaving the stage",
      "RHOML|QZ_DENS_MASS_LIQ|Mass density of liquid leaving stage",
      "RHOM_H2O|QZ_DENS_MASS_LIQ|Mass density of water",
      "SYS_FOAM_FAC|QZ_REALVARIABLE|System foaming factor",
      "C1|QZ_REALVARIABLE|-",
      "C2|QZ_REALVARIABLE|-",
      "C3|QZ_REALVARIABLE|-",
      "C4|QZ_REALVARIABLE|-",
      "C5|QZ_REALVARIABLE|-",
      "C6|QZ_REALVARIABLE|-",
      "X|QZ_REALVARIABLE|Abcissa(log) on Eckert GPDC",
      "Y|QZ_REALVARIABLE|Ordinate(log) on Eckert GPDC",
      "Y_FLOOD|QZ_REALVARIABLE|-",
      "G_FLOOD|QZ_FLUX_MASS|Vapor mass flow rate per unit area at flood point",
      "G_FLOOD2|QZ_REALVARIABLE|-",
      "G|QZ_FLUX_MASS|Vapor mass flow rate per unit area",
      "VEL|QZ_VELOCITY|Superficial vapor velocity",
      "VEL_FLOOD|QZ_VELOCITY|Superficial vapor velocity at flooding",
      "CS|QZ_VELOCITY|Capacity factor",
      "CS_FLOOD|QZ_VELOCITY|Capacity factor at flooding",
      "XUB|QZ_REALVARIABLE|-",
      "XLB|QZ_REALVARIABLE|-",
      "CALC_RHOM_H2O|QZ_YESNO|Use rigorously computed water density",
      "PHI|QZ_REALVARIABLE|Ratio of water mass density to liquid mass density",
      "FLOOD_FAC|QZ_REALVARIABLE|Flooding factor",
      "IN_TO_M|QZ_REALVARIABLE|-",
      "FT_TO_M|QZ_REALVARIABLE|-",
      "P_DROP_FLOOD_IN_H2O_PER_FT|QZ_REALVARIABLE|Pressure drop in inches water per foot of "
      "packed ht",
      "P_DROP_FLOOD|QZ_PRESS_DIFF|Pressure drop at flood point",
      "C0|QZ_PRESS_DROP_COEFF2|Orifice coefficient",
      "C2LEVA|QZ_REALVARIABLE|Dry friction factor coefficient in Leva correlation",
      "UGFLOOD|QZ_VELOCITY|Vapor velocity at flood point",
  };
  EXPECT_EQ(qztest::PropertyLines(*k.r().model), want);
}

TEST(PackFlood, ThePressureFlowOptionDefaultsToFXAndTakesLeva) {
  QZ_PRESSFLOWPARAM_PACK_FLOOD option(true);
  EXPECT_STREQ(option.String(), "FX");
  EXPECT_EQ(option.ValidValues().SetSize(), 2);
  EXPECT_STREQ(option.ValidValues().String(1), "Leva");
  EXPECT_EQ(option.QZ_DefaultVALID(), QZ_PRESSFLOWPARAM_PACK_FLOOD(false).QZ_DefaultVALID());
  EXPECT_TRUE(option.Accepts(SUValue("leva"), nullptr));
  EXPECT_FALSE(option.Accepts(SUValue("Ergun"), nullptr));
}

TEST(PackFlood, AssignsTheGlobalsBoundsAndFixedConstants) {
  Packing k;
  k.s.Set("K", "T_MAX", "500");  // the bounds follow the flowsheet's limit
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(qztest::AssignmentLines(k.r()),
            (V{"1 EPS=1e-05", "2 T_MAX=9726.85", "3 T_MIN=-253.15", "4 UCF1=3600.0",
               "5 UCF7=9.80665", "6 WATERID=\"Water\"", "7 T.UPPER=500.0", "8 T.LOWER=-253.15",
               "9 Z_H2O(A).SPEC=Fixed", "9 Z_H2O(Water).SPEC=Fixed", "10 SYS_FOAM_FAC=1.0",
               "11 C1.SPEC=Fixed", "12 C1=-3.897876", "13 C2.SPEC=Fixed", "14 C2=-1.082719",
               "15 C3.SPEC=Fixed", "16 C3=-0.08062004", "17 C4.SPEC=Fixed", "18 C4=0.007572277",
               "19 C5.SPEC=Fixed", "20 C5=-0.004894856", "21 C6.SPEC=Fixed",
               "22 C6=-0.001011905", "23 G_FLOOD.LOWER=0.0", "24 G_FLOOD2.LOWER=0.0",
               "25 XUB.SPEC=Fixed", "26 XUB=-4.60517", "27 XLB.SPEC=Fixed", "28 XLB=2.302585",
               "29 CALC_RHOM_H2O=\"No\"", "30 IN_TO_M.SPEC=Fixed", "31 IN_TO_M=0.0254",
               "32 FT_TO_M.SPEC=Fixed", "33 FT_TO_M=0.3048", "34 C0.SPEC=Free",
               "35 C2LEVA.SPEC=Fixed", "36 C2LEVA=0.75"}));
  EXPECT_EQ(k.r().assignments[1].status, QZ_AssignOverridden);
  for (const auto& a : k.r().assignments) {
    int type = a.value.ValueType();
    EXPECT_TRUE(type == QZ_VT_REAL || type == QZ_VT_STRING || type == QZ_VT_SPEC) << a.ordinal;
  }
}

// The water composition handed to the density procedure.
TEST(PackFlood, PureWaterIsSetOnlyForTheRigorousEckertDensity) {
  struct Case {
    const char* method;
    const char* rigorous;
    std::vector<std::string> components;
    V last;  // the assignments after ordinal 36
  };
  for (const Case& c : std::vector<Case>{
           {"Eckert", "Yes", {"A", "Water", "B"},
            {"37 Z_H2O(A)=0.0", "37 Z_H2O(B)=0.0", "38 Z_H2O(Water)=1.0"}},
           {"ECKERT", "yes", {"water", "A"}, {"37 Z_H2O(A)=0.0", "38 Z_H2O(water)=1.0"}},
           {"Eckert", "No", {"A", "Water"}, {}},
           {"Kister-Gill", "Yes", {"A", "Water"}, {}},
           // No water component: nothing to make pure.
           {"Eckert", "Yes", {"A", "B"}, {"37 Z_H2O(A)=0.0", "37 Z_H2O(B)=0.0"}},
       }) {
    SCOPED_TRACE(std::string(c.method) + " " + c.rigorous + " " + c.components[0]);
    Packing k({{"FLOOD_CALC_METH", c.method}, {"CALC_RHOM_H2O", c.rigorous}}, c.components);
    ASSERT_TRUE(k.s.Run()) << k.s.Errors();
    V lines = qztest::AssignmentLines(k.r());
    std::size_t before = 36 + c.components.size() - 1;
    ASSERT_GE(lines.size(), before);
    EXPECT_EQ(V(lines.begin() + static_cast<long>(before), lines.end()), c.last);
    EXPECT_TRUE(k.r().warnings.empty());
  }
}

const std::map<std::string, std::string> kStreams = {
    {"QZ_Eqn1", "[20] FML [21] FL MWL"},
    {"QZ_Eqn2", "[20] RHOML [21] RHOL MWL"},
    {"QZ_Eqn3", "[20] FMV_IN [21] FV_IN MWV_IN"},
    {"QZ_Eqn4", "[20] RHOMV_IN [21] RHOV_IN MWV_IN"},
    {"QZ_Eqn6", "[19] -1000.0 RHOM_H2O"},
    {"QZ_Eqn7", "[20] PHI [22] RHOM_H2O RHOML"},
    {"QZ_Eqn8", "[20] FLOW_PARAM [21] [22] FML [98] 1e-07 FMV_IN [24] [22] RHOMV_IN RHOML 0.5"},
    {"QZ_Eqn9", "[20] [37] [98] 1e-30 FLOW_PARAM X"},
    {"QZ_Eqn10",
     "[20] Y [19] C1 [21] X [19] C2 [21] X [19] C3 [21] X [19] C4 [21] X [19] C5 [21] X C6"},
    {"QZ_Eqn11", "[20] Y_FLOOD [36] [99] 70 Y"},
    {"QZ_Eqn12",
     "[20] G_FLOOD2 [99] 1e+10 [22] [21] 0.012786255 [21] [21] Y_FLOOD RHOMV_IN [21] RHOML "
     "UCF7 [21] [21] PACK_FAC PHI [24] VISCL 0.2"},
    {"QZ_Eqn13", "[20] [98] G_FLOOD2 1e-05 [21] G_FLOOD G_FLOOD"},
    {"QZ_Eqn14", "[19] -1000.0 RHOM_H2O"},
    {"QZ_Eqn15", "[20] P_DROP_FLOOD_IN_H2O_PER_FT [21] 0.115 [24] [21] PACK_FAC FT_TO_M 0.7"},
    {"QZ_Eqn16",
     "[20] [22] P_DROP_FLOOD HT [22] [21] 1e-05 [21] [21] P_DROP_FLOOD_IN_H2O_PER_FT IN_TO_M "
     "[21] UCF7 RHOM_H2O FT_TO_M"},
    {"QZ_Eqn17", "[20] [21] P_DROP_FLOOD RHOV_IN [21] [21] FV_IN_FLOOD [19] FV_IN_FLOOD EPS C0"},
    {"QZ_Eqn18",
     "[20] [22] [21] 401.86465198521137 P_DROP_FLOOD [21] 3.280839895013123 HT [21] "
     "0.6719691166759927 [21] [21] C2LEVA RHOMV_IN [21] UGFLOOD [98] UGFLOOD 1e-05"},
    {"QZ_Eqn19", "[20] [21] 3600 [21] [21] UGFLOOD RHOV_IN ACTIVE_AREA FV_IN_FLOOD"},
    {"QZ_Eqn20", "[20] [21] FV_IN_FLOOD MWV_IN [21] [21] G_FLOOD ACTIVE_AREA UCF1"},
    {"QZ_Eqn21", "[20] [21] G ACTIVE_AREA [22] FMV_IN UCF1"},
    {"QZ_Eqn22", "[20] [21] VEL RHOMV_IN G"},
    {"QZ_Eqn23", "[20] CS [21] VEL [24] [22] RHOMV_IN [20] RHOML RHOMV_IN 0.5"},
    {"QZ_Eqn24", "[20] VEL_FLOOD [99] 1e+05 [22] G_FLOOD RHOMV_IN"},
    {"QZ_Eqn25",
     "[20] CS_FLOOD [99] 1e+05 [21] VEL_FLOOD [24] [22] RHOMV_IN [20] RHOML RHOMV_IN 0.5"},
    {"QZ_Eqn26", "[20] FLOOD_FAC [22] G [21] G_FLOOD SYS_FOAM_FAC"},
};

V Numbered(std::initializer_list<int> numbers) {
  V out;
  for (int n : numbers) out.push_back(n == 5 ? "QZ_Eqn5[1]" : "QZ_Eqn" + std::to_string(n));
  return out;
}

TEST(PackFlood, EachConfigurationPushesItsMethodBlock) {
  struct Case {
    std::map<std::string, std::string> options;
    V names;
  };
  const V tail = Numbered({21, 22, 23, 24, 25, 26});
  auto with = [&](V block) {
    V out = Numbered({1, 2, 3, 4});
    out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
  };
  for (const Case& c : std::vector<Case>{
           {{{"CALC_RHOM_H2O", "Yes"}}, with(Numbered({5, 7, 8, 9, 10, 11, 12, 13}))},
           {{}, with(Numbered({6, 7, 8, 9, 10, 11, 12, 13}))},
           {{{"PRESSFLOW", "Leva"}}, with(Numbered({6, 7, 8, 9, 10, 11, 12, 13}))},
           {{{"FLOOD_CALC_METH", "Kister-Gill"}}, with(Numbered({14, 15, 16, 17, 20}))},
           {{{"FLOOD_CALC_METH", "kister-gill"}, {"PRESSFLOW", "LEVA"}},
            with(Numbered({14, 15, 16, 18, 19, 20}))},
           {{{"FLOOD_CALC_METH", "Kister-Gill"}, {"CALC_RHOM_H2O", "Yes"}},
            with(Numbered({14, 15, 16, 17, 20}))},
       }) {
    Packing k(c.options);
    ASSERT_TRUE(k.s.Run()) << k.s.Errors();
    auto& r = k.r();
    EXPECT_EQ(qztest::EquationNames(r), c.names);
    int procedureEquations = 0;
    for (std::size_t i = 0; i < r.equations.size(); ++i) {
      const auto& e = r.equations[i];
      int group = i < 4 ? static_cast<int>(i) + 1
                  : i + tail.size() >= r.equations.size()
                      ? 11 - static_cast<int>(r.equations.size() - 1 - i)
                      : 5;
      EXPECT_EQ(e.group - r.firstGroup, group) << e.name;
      if (e.procedure) {
        ++procedureEquations;
        EXPECT_EQ(e.procStatement, 615482512);
        EXPECT_EQ(e.procFlag, 0);
        EXPECT_EQ(qztest::Text(r, e.stream),
                  "[proc PDENS_MASS_LIQ 1] RHOM_H2O T P Z_H2O(A) Z_H2O(Water)");
        EXPECT_EQ(e.proc->ComponentListName(), &r.model->ComponentList());
      } else {
        EXPECT_EQ(qztest::Text(r, e.stream), kStreams.at(e.name)) << e.name;
      }
    }
    EXPECT_EQ(procedureEquations, c.names[4] == "QZ_Eqn5[1]" ? 1 : 0);
    EXPECT_EQ(r.setupResult, static_cast<int>(c.names.size()));
    EXPECT_EQ(r.jacResult, static_cast<int>(c.names.size()));
    EXPECT_EQ(r.declaredNonZeros, qztest::PushedOperands(r));
  }
}

TEST(PackFlood, AnotherMethodLeavesTheFloodPointWithoutEquations) {
  Packing k;
  k.s.Flowsheet().Find("K", "FLOOD_CALC_METH")->SetCurrentValue(SUValue("Billet"));
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(qztest::EquationNames(k.r()), Numbered({1, 2, 3, 4, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(qztest::EquationGroups(k.r()), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
}

// A stage's conditions and the state each method gives, worked out from the
// correlations as the engineer writes them.
struct Stage {
  std::map<std::string, double> s = {
      {"T", 25.0},       {"P", 1.01325}, {"FL", 80},      {"MWL", 50},      {"FV_IN", 100},
      {"MWV_IN", 30},    {"RHOL", 15},   {"RHOV_IN", 0.1}, {"VISCL", 0.5},  {"PACK_FAC", 200},
      {"ACTIVE_AREA", 1.0}, {"HT", 0.5}, {"C0", 1e-7},    {"SYS_FOAM_FAC", 1.0}};
  double& operator[](const std::string& n) { return s[n]; }

  Stage(const std::string& method, const std::string& relation, double water) {
    auto& x = *this;
    const double g = 9.80665;
    x["FML"] = x["FL"] * x["MWL"];
    x["RHOML"] = x["RHOL"] * x["MWL"];
    x["FMV_IN"] = x["FV_IN"] * x["MWV_IN"];
    x["RHOMV_IN"] = x["RHOV_IN"] * x["MWV_IN"];
    x["RHOM_H2O"] = water;
    if (method == "Eckert") {
      x["PHI"] = water / x["RHOML"];
      x["FLOW_PARAM"] = x["FML"] / x["FMV_IN"] * std::sqrt(x["RHOMV_IN"] / x["RHOML"]);
      double lx = std::log(x["FLOW_PARAM"]);
      x["X"] = lx;
      const double c[] = {-3.897876, -1.082719, -0.08062004, 0.007572277, -0.004894856,
                          -0.001011905};
      double y = 0.0;
      for (int i = 5; i >= 0; --i) y = y * lx + c[i];
      x["Y"] = y;
      x["Y_FLOOD"] = std::exp(y);
      // The chart's ordinate G^2 Fp phi mu^0.2 / (rhoG rhoL g), solved for G^2.
      x["G_FLOOD2"] = 0.012786255 * x["Y_FLOOD"] * x["RHOMV_IN"] * x["RHOML"] * g /
                      (x["PACK_FAC"] * x["PHI"] * std::pow(x["VISCL"], 0.2));
      x["G_FLOOD"] = std::sqrt(x["G_FLOOD2"]);
    } else {
      x["P_DROP_FLOOD_IN_H2O_PER_FT"] = 0.115 * std::pow(x["PACK_FAC"] * 0.3048, 0.7);
      // inches of water per foot over the height, in bar
      x["P_DROP_FLOOD"] = x["P_DROP_FLOOD_IN_H2O_PER_FT"] * 0.0254 * g * water * 1e-5 /
                          0.3048 * x["HT"];
      if (relation == "FX") {
        double k = x["P_DROP_FLOOD"] * x["RHOV_IN"] / x["C0"], eps = 1e-5;
        x["FV_IN_FLOOD"] = (-eps + std::sqrt(eps * eps + 4.0 * k)) / 2.0;
      } else {
        // Leva: dP/H in inches of water per foot = 0.6719691 C2 rhoG[lb/ft3] u^2 ...
        double inchesPerFoot = x["P_DROP_FLOOD"] * 1e5 / 248.84 / (x["HT"] / 0.3048);
        double perVelocity2 = (1.0 / 16.01846) / (0.3048 * 0.3048) * 0.75 * x["RHOMV_IN"];
        x["UGFLOOD"] = std::sqrt(inchesPerFoot / perVelocity2);
        x["FV_IN_FLOOD"] = 3600.0 * x["UGFLOOD"] * x["RHOV_IN"] * x["ACTIVE_AREA"];
      }
      x["G_FLOOD"] = x["FV_IN_FLOOD"] * x["MWV_IN"] / (x["ACTIVE_AREA"] * 3600.0);
    }
    x["G"] = x["FMV_IN"] / 3600.0 / x["ACTIVE_AREA"];
    x["VEL"] = x["G"] / x["RHOMV_IN"];
    double ratio = std::sqrt(x["RHOMV_IN"] / (x["RHOML"] - x["RHOMV_IN"]));
    x["CS"] = x["VEL"] * ratio;
    x["VEL_FLOOD"] = x["G_FLOOD"] / x["RHOMV_IN"];
    x["CS_FLOOD"] = x["VEL_FLOOD"] * ratio;
    x["FLOOD_FAC"] = x["G"] / x["G_FLOOD"];
  }
};

TEST(PackFlood, ResidualsVanishAtTheFloodPointOfEachMethod) {
  struct Case {
    std::map<std::string, std::string> options;
    std::string method, relation;
    bool rigorous;
  };
  for (const Case& c : std::vector<Case>{
           {{}, "Eckert", "", false},
           {{{"CALC_RHOM_H2O", "Yes"}}, "Eckert", "", true},
           {{{"FLOOD_CALC_METH", "Kister-Gill"}}, "Kister-Gill", "FX", false},
           {{{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}}, "Kister-Gill", "Leva",
            false},
       }) {
    SCOPED_TRACE(c.method + " " + c.relation + (c.rigorous ? " rigorous" : ""));
    Packing k(c.options);
    ASSERT_TRUE(k.s.Run()) << k.s.Errors();
    double water = c.rigorous ? qzhost::LiquidDensity("Water", 25.0, 1.01325) : 1000.0;
    if (c.rigorous) {
      EXPECT_NEAR(water, 997.05, 0.01);
      k.s.State("K", "Z_H2O(A)", 0.0);
      k.s.State("K", "Z_H2O(Water)", 1.0);
    }
    Stage x(c.method, c.relation, water);
    EXPECT_GT(x["FLOOD_FAC"], 0.05);
    EXPECT_LT(x["FLOOD_FAC"], 2.0);
    for (const auto& [name, value] : x.s) k.s.State("K", name, value);
    auto residuals = qztest::Residuals(k.r());
    ASSERT_EQ(residuals.size(), k.r().equations.size());
    for (const auto& [name, value] : residuals) EXPECT_NEAR(value, 0.0, 1e-9) << name;
  }
}

// The caps and floors of the streams.
TEST(PackFlood, TheGuardsHoldAtTheEdges) {
  Packing k;
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  Stage x("Eckert", "", 1000.0);
  for (const auto& [name, value] : x.s) k.s.State("K", name, value);
  auto residual = [&](const std::string& name) {
    return qzhost::EvaluateEquation(*qztest::Equations(k.r(), name)[0], {});
  };
  k.s.State("K", "Y", 80.0);
  EXPECT_DOUBLE_EQ(residual("QZ_Eqn11"), x["Y_FLOOD"] - std::exp(70.0));
  k.s.State("K", "Y_FLOOD", 1e30);
  EXPECT_DOUBLE_EQ(residual("QZ_Eqn12"), x["G_FLOOD2"] - 1e10);
  k.s.State("K", "G_FLOOD2", 0.0);
  EXPECT_DOUBLE_EQ(residual("QZ_Eqn13"), 1e-05 - x["G_FLOOD"] * x["G_FLOOD"]);
  k.s.State("K", "FLOW_PARAM", 0.0);
  EXPECT_DOUBLE_EQ(residual("QZ_Eqn9"), std::log(1e-30) - x["X"]);
  k.s.State("K", "G_FLOOD", 1e30);
  EXPECT_DOUBLE_EQ(residual("QZ_Eqn24"), x["VEL_FLOOD"] - 1e5);
}

TEST(PackFlood, QzhostShowsItAloneAndInsideAnEnclosingModel) {
  const std::string lib = " --library \"" + std::string(QZMODELS_PATH) + "\"";
  auto alone = qztest::RunQzhost("show PACK_FLOOD --components A,Water" + lib);
  EXPECT_EQ(alone.code, 0) << alone.err;
  EXPECT_EQ(qztest::ShownEquations(alone.out), 18);
  auto rigorous = qztest::RunQzhost(
      "show PACK_FLOOD --components A,Water --enclosing --set CALC_RHOM_H2O=Yes" + lib);
  EXPECT_EQ(rigorous.code, 0) << rigorous.err;
  EXPECT_NE(rigorous.out.find("assign 38 Z_H2O(Water) = 1.0\n"), std::string::npos)
      << rigorous.out;
  EXPECT_NE(rigorous.out.find("equation 4 \"QZ_Eqn5[1]\" group +5\n"), std::string::npos)
      << rigorous.out;
}

}  // namespace
