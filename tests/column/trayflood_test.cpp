// The flooding factor of a simple tray, driven through its exported factory.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "column/trayflood.h"
#include "tests/column/column_support.h"
#include "tests/column/trayflood_example.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Tray {
  Sheet s;
  // `method` null: the option keeps its type's default.
  explicit Tray(const char* method = nullptr) {
    s.Add(Models(), "TRAY_FLOOD", "T");
    if (method) s.Set("T", "FLOOD_CALC_METH", method);
  }
  qzhost::ModelRecord& r() { return s.Record("T"); }
};

TEST(TrayFlood, RegistersItsPropertiesInOrder) {
  Tray t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  const V want = {
      "PI|QZ_Global|-",
      "UCF1|QZ_Global|-",
      "FLOOD_CALC_METH|QZ_TRAYFLOODINGCALCMETHOD|Flooding calculation method for simple trays",
      "HT|QZ_LENGTH|Tray spacing",
      "L_WEIR|QZ_LENGTH|Weir length",
      "FLOW_PARAM|QZ_REALVARIABLE|Flow parameter",
      "SURFL|QZ_SURF_TENS|Surface tension",
      "HOLE_DIA|QZ_LENGTH|Hole diameter",
      "HOLE_DIA2|QZ_REALVARIABLE|-",
      "HOLE_AREA|QZ_AREA|Hole area",
      "ACTIVE_AREA|QZ_AREA|Active area",
      "MWV_IN|QZ_MOLWEIGHT|Molecular weight of vapor entering stage",
      "FV_IN|QZ_FLOW_MOL_VAP|Molar flow rate of vapor entering  stage",
      "FMV_IN|QZ_FLOW_MASS|Mass flow rate of vapor entering  stage",
      "MWL|QZ_MOLWEIGHT|Molecular weight of liquid entering stage",
      "FL|QZ_FLOW_MOL_LIQ|Molar flow rate of liquid leaving  stage",
      "FML|QZ_FLOW_MASS|Mass flow rate of liquid leaving  stage",
      "QV_IN|QZ_FLOW_VOL|Volumetric flow rate of vapor entering stage",
      "RHOV_IN|QZ_DENS_MOL_VAP|Molar density of vapor entering the stage",
      "RHOMV_IN|QZ_DENS_MASS_VAP|Mass density of vapor entering stage",
      "RHOL|QZ_DENS_MOL_LIQ|Molar density of liquid leaving the stage",
      "RHOML|QZ_DENS_MASS_LIQ|Mass density of liquid leaving stage",
      "C_SB|QZ_VELOCITY|Capacity parameter",
      "C_SB_FLOOD|QZ_VELOCITY|Capacity parameter at flooding",
      "SYS_FOAM_FAC|QZ_REALVARIABLE|System foaming factor",
      "AUX1|QZ_REALVARIABLE|-",
      "AUX2|QZ_REALVARIABLE|-",
      "AUX3|QZ_REALVARIABLE|-",
      "HOLE_AREA_CORR|QZ_REALVARIABLE|Correction for hole area",
      "SURFL_CORR|QZ_REALVARIABLE|Surface tension correction",
      "C1|QZ_REALVARIABLE|-",
      "C2|QZ_REALVARIABLE|-",
      "C3|QZ_REALVARIABLE|-",
      "C4|QZ_REALVARIABLE|-",
      "M_TO_IN|QZ_REALVARIABLE|-",
      "IN_TO_M|QZ_REALVARIABLE|-",
      "N_TO_MN|QZ_REALVARIABLE|-",
      "KG_PER_CUM_TO_LB_PER_CUFT|QZ_REALVARIABLE|-",
      "FT_TO_M|QZ_REALVARIABLE|-",
      "FLOOD_FAC|QZ_REALVARIABLE|Flooding factor",
      "H_CT|QZ_LENGTH|Clear liquid height at transition from froth to spray",
      "H_CT_H2O|QZ_LENGTH|h_ct for water",
      "A_F|QZ_FRACTION|Ratio of hole area to active area",
      "Q_L|QZ_REALVARIABLE|-",
      "N|QZ_REALVARIABLE|-",
      "M3_PER_S_TO_GPM|QZ_REALVARIABLE|-",
  };
  EXPECT_EQ(qztest::PropertyLines(*t.r().model), want);
  for (int i = 0; i < t.r().model->PropertyCount(); ++i) {
    EXPECT_EQ(t.r().model->Property(i)->Direction(), 0);
    EXPECT_EQ(t.r().model->Property(i)->Parent(), t.r().model);
  }
  EXPECT_TRUE(t.r().model->ContainerDerivesFrom("model tray_flood\tv11"));
  EXPECT_FALSE(t.r().model->ContainerDerivesFrom("Model PACK_FLOOD\tV11"));
}

TEST(TrayFlood, AssignsTheGlobalsTheFoamingFactorAndItsFixedConstants) {
  Tray t;
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(qztest::AssignmentLines(t.r()),
            (V{"1 PI=3.141593", "2 UCF1=3600.0", "3 SYS_FOAM_FAC=1.0", "4 C1.SPEC=Fixed",
               "5 C1=-0.00667", "6 C2.SPEC=Fixed", "7 C2=0.0192", "8 C3.SPEC=Fixed",
               "9 C3=-0.434", "10 C4.SPEC=Fixed", "11 C4=1.466", "12 M_TO_IN.SPEC=Fixed",
               "13 M_TO_IN=39.37008", "14 IN_TO_M.SPEC=Fixed", "15 IN_TO_M=0.0254",
               "16 N_TO_MN.SPEC=Fixed", "17 N_TO_MN=1000.0",
               "18 KG_PER_CUM_TO_LB_PER_CUFT.SPEC=Fixed",
               "19 KG_PER_CUM_TO_LB_PER_CUFT=0.062427962", "20 FT_TO_M.SPEC=Fixed",
               "21 FT_TO_M=0.3048", "22 M3_PER_S_TO_GPM.SPEC=Fixed",
               "23 M3_PER_S_TO_GPM=15850.32324"}));
  // Every value a real, every spec code the fixed one.
  for (const auto& a : t.r().assignments)
    EXPECT_TRUE(a.value.ValueType() == QZ_VT_REAL || a.value.Spec() == QZ_Fixed)
        << a.ordinal;
  EXPECT_EQ(t.s.Flowsheet().Global("PI")->Real(), 3.141593);
  auto* foam = dynamic_cast<QZ_REALVARIABLE*>(t.s.Flowsheet().Find("T", "SYS_FOAM_FAC"));
  ASSERT_NE(foam, nullptr);
  EXPECT_EQ(foam->CurrSpec(), QZ_Free);
  EXPECT_STREQ(t.s.Flowsheet().Find("T", "FLOOD_CALC_METH")->String(), "Fair");
}

// The streams of the tray's equations, by name.
const std::map<std::string, std::string> kStreams = {
    {"QZ_Eqn1", "[20] FML [21] FL MWL"},
    {"QZ_Eqn2", "[20] RHOML [21] RHOL MWL"},
    {"QZ_Eqn3", "[20] FMV_IN [21] FV_IN MWV_IN"},
    {"QZ_Eqn4", "[20] RHOMV_IN [21] RHOV_IN MWV_IN"},
    {"QZ_Eqn5", "[20] FLOW_PARAM [21] [22] FML [98] 1e-07 FMV_IN [24] [22] RHOMV_IN RHOML 0.5"},
    {"QZ_Eqn6", "[20] [37] [98] 1e-30 FLOW_PARAM [22] [20] AUX1 C2 C1"},
    {"QZ_Eqn7", "[20] AUX2 [19] [21] C3 FLOW_PARAM C4"},
    {"QZ_Eqn8", "[20] AUX3 [98] 0.001 [21] AUX1 [36] [21] AUX2 HT"},
    {"QZ_Eqn9",
     "[20] HOLE_AREA_CORR [99] 1.0 [19] 0.5 [22] [21] 5.0 HOLE_AREA ACTIVE_AREA"},
    {"QZ_Eqn10", "[20] SURFL_CORR [24] [21] 50.0 SURFL 0.2"},
    {"QZ_Eqn11", "[20] C_SB_FLOOD [21] [21] AUX3 HOLE_AREA_CORR [21] SURFL_CORR SYS_FOAM_FAC"},
    {"QZ_Eqn12",
     "[20] Q_L [22] [21] [22] [22] FML UCF1 RHOML M3_PER_S_TO_GPM [21] L_WEIR M_TO_IN"},
    {"QZ_Eqn13", "[20] A_F [22] HOLE_AREA ACTIVE_AREA"},
    {"QZ_Eqn14", "[20] HOLE_DIA2 [21] HOLE_DIA HOLE_DIA"},
    {"QZ_Eqn15",
     "[20] [21] H_CT_H2O [19] 1 [21] 0.0036 [21] [24] [98] Q_L 1e-05 -0.59 [24] A_F -1.79 "
     "[21] 0.29 [21] [21] IN_TO_M [24] A_F -0.791 [24] [21] HOLE_DIA M_TO_IN 0.833"},
    {"QZ_Eqn16", "[20] N [22] [21] 0.0231 [21] HOLE_DIA M_TO_IN A_F"},
    {"QZ_Eqn17",
     "[20] H_CT [21] H_CT_H2O [24] [22] 62.2 [21] RHOML KG_PER_CUM_TO_LB_PER_CUFT [21] 0.5 "
     "[20] 1.0 N"},
    {"QZ_Eqn18",
     "[20] AUX1 [24] [22] [21] [21] HOLE_DIA2 [40] M_TO_IN [21] SURFL N_TO_MN [21] RHOML "
     "KG_PER_CUM_TO_LB_PER_CUFT 0.125"},
    {"QZ_Eqn19", "[20] AUX2 [24] [22] RHOMV_IN RHOML 0.1"},
    {"QZ_Eqn20", "[20] AUX3 [24] [22] HT H_CT 0.5"},
    {"QZ_Eqn21",
     "[20] C_SB_FLOOD [21] 0.144 [21] [21] FT_TO_M AUX1 [21] [21] AUX2 AUX3 SYS_FOAM_FAC"},
    {"QZ_Eqn22", "[20] QV_IN [22] FMV_IN RHOMV_IN"},
    {"QZ_Eqn23",
     "[20] C_SB [21] [22] QV_IN [21] ACTIVE_AREA UCF1 [24] [22] RHOMV_IN [20] RHOML RHOMV_IN "
     "0.5"},
    {"QZ_Eqn24", "[20] FLOOD_FAC [22] C_SB C_SB_FLOOD"},
};

V Numbered(std::initializer_list<int> numbers) {
  V out;
  for (int n : numbers) out.push_back("QZ_Eqn" + std::to_string(n));
  return out;
}

TEST(TrayFlood, EachMethodPushesItsBranchBetweenTheMassAndTheLoadEquations) {
  const V fair = Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 23, 24});
  const V kister = Numbered({1, 2, 3, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
  struct Case {
    const char* method;  // null: the type's default
    bool fair;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"Fair", true}, Case{"fAIR", true},
                        Case{"Kister-Haas", false}, Case{"KISTER-HAAS", false}}) {
    SCOPED_TRACE(c.method ? c.method : "(default)");
    Tray t(c.method);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    auto& r = t.r();
    const V& names = c.fair ? fair : kister;
    EXPECT_EQ(qztest::EquationNames(r), names);
    std::vector<int> groups(names.size(), 5);
    groups[0] = 1, groups[1] = 2, groups[2] = 3, groups[3] = 4;
    groups[names.size() - 3] = 6, groups[names.size() - 2] = 7, groups[names.size() - 1] = 8;
    EXPECT_EQ(qztest::EquationGroups(r), groups);
    EXPECT_EQ(r.setupResult, c.fair ? 14 : 17);
    EXPECT_EQ(r.jacResult, c.fair ? 14 : 17);
    EXPECT_EQ(static_cast<QZ_TRAY_FLOOD*>(r.model)->localEqnCount, c.fair ? 14 : 17);
    EXPECT_EQ(r.declaredNonZeros, c.fair ? 52 : 73);
    EXPECT_EQ(qztest::PushedOperands(r), c.fair ? 52 : 73);
    EXPECT_EQ(static_cast<QZ_TRAY_FLOOD*>(r.model)->patternCount, c.fair ? 52 : 73);
    for (const auto& e : r.equations) {
      EXPECT_EQ(qztest::Text(r, e.stream), kStreams.at(e.name)) << e.name;
      // The one integer operand of the model is the 1 of "QZ_Eqn15".
      for (const auto& token : e.stream)
        EXPECT_TRUE(token.kind != qzhost::Token::Int || e.name == "QZ_Eqn15") << e.name;
    }
  }
}

// A value the valid list would refuse still selects the Kister-Haas branch.
TEST(TrayFlood, AnyOtherMethodTextSelectsKisterHaas) {
  Tray t;
  t.s.Flowsheet().Find("T", "FLOOD_CALC_METH")->SetCurrentValue(SUValue(""));
  ASSERT_TRUE(t.s.Run()) << t.s.Errors();
  EXPECT_EQ(t.r().setupResult, 17);
  EXPECT_EQ(t.r().equations[4].name, "QZ_Eqn12");
}

using qztest::Example;

TEST(TrayFlood, TheWorkedExampleBalancesWithEitherMethod) {
  struct Case {
    const char* method;
    std::map<std::string, double> figures;  // of the example, to four digits
  };
  const std::map<std::string, double> common = {{"FML", 4000},    {"RHOML", 750},
                                                {"FMV_IN", 3000}, {"RHOMV_IN", 3},
                                                {"QV_IN", 1000},  {"C_SB", 0.01760}};
  for (const Case& c :
       {Case{"Fair",
             {{"FLOW_PARAM", 0.08433}, {"AUX1", 0.03570}, {"AUX2", 1.429}, {"AUX3", 0.08415},
              {"HOLE_AREA_CORR", 1}, {"SURFL_CORR", 1}, {"C_SB_FLOOD", 0.08415},
              {"FLOOD_FAC", 0.2092}}},
        Case{"Kister-Haas",
             {{"Q_L", 0.5964}, {"A_F", 0.1}, {"HOLE_DIA2", 0.00016129}, {"H_CT_H2O", 0.01964},
              {"N", 0.1155}, {"H_CT", 0.02227}, {"AUX1", 0.7561}, {"AUX2", 0.5757},
              {"AUX3", 5.191}, {"C_SB_FLOOD", 0.09917}, {"FLOOD_FAC", 0.1775}}}}) {
    SCOPED_TRACE(c.method);
    Tray t(c.method);
    ASSERT_TRUE(t.s.Run()) << t.s.Errors();
    Example x(std::string(c.method) == "Fair");
    for (const auto& [name, value] : x.state) t.s.State("T", name, value);
    auto residuals = qztest::Residuals(t.r());
    ASSERT_EQ(residuals.size(), t.r().equations.size());
    for (const auto& [name, value] : residuals) EXPECT_NEAR(value, 0.0, 1e-9) << name;
    auto figures = c.figures;
    figures.insert(common.begin(), common.end());
    for (const auto& [name, figure] : figures)
      EXPECT_NEAR(x[name], figure, 1e-3 * figure) << name;
    // The other method's flooding capacity does not balance this branch.
    t.s.State("T", "C_SB_FLOOD", Example(std::string(c.method) != "Fair")["C_SB_FLOOD"]);
    double worst = 0.0;
    for (const auto& [name, value] : qztest::Residuals(t.r()))
      worst = std::max(worst, std::fabs(value));
    EXPECT_GT(worst, 1e-3);
  }
}

// The guards of the streams: a vapour mass flow of zero, a flow parameter of
// zero, a tiny liquid load and a flooding capacity below its floor.
TEST(TrayFlood, TheGuardsHoldAtTheEdges) {
  auto residual = [](qzhost::ModelRecord& r, const std::string& name) {
    return qzhost::EvaluateEquation(*qztest::Equations(r, name)[0], {});
  };
  Tray fair("Fair");
  ASSERT_TRUE(fair.s.Run()) << fair.s.Errors();
  Example x(true);
  for (const auto& [name, value] : x.state) fair.s.State("T", name, value);
  fair.s.State("T", "FMV_IN", 0.0);
  fair.s.State("T", "FLOW_PARAM", 0.0);
  EXPECT_NEAR(residual(fair.r(), "QZ_Eqn5"), 0.0 - 4000.0 / 1e-7 * std::sqrt(3.0 / 750.0), 1e-3);
  EXPECT_NEAR(residual(fair.r(), "QZ_Eqn6"), std::log(1e-30) - (x["AUX1"] - 0.0192) / -0.00667,
              1e-9);
  fair.s.State("T", "AUX1", 1e-4);
  fair.s.State("T", "AUX3", 0.001);
  EXPECT_EQ(residual(fair.r(), "QZ_Eqn8"), 0.0);

  Tray kister("Kister-Haas");
  ASSERT_TRUE(kister.s.Run()) << kister.s.Errors();
  Example k(false);
  for (const auto& [name, value] : k.state) kister.s.State("T", name, value);
  kister.s.State("T", "Q_L", 1e-9);
  double floored = k["H_CT_H2O"] * (1.0 + 0.0036 * std::pow(1e-5, -0.59) * std::pow(0.1, -1.79)) -
                   0.29 * 0.0254 * std::pow(0.1, -0.791) * std::pow(0.0127 * 39.37008, 0.833);
  EXPECT_NEAR(residual(kister.r(), "QZ_Eqn15"), floored, 1e-12);
  EXPECT_NEAR(residual(kister.r(), "QZ_Eqn12"), 1e-9 - k["Q_L"], 1e-12);
}

TEST(TrayFlood, QzhostShowsItAloneAndInsideAnEnclosingModel) {
  const std::string lib = " --library \"" + std::string(QZMODELS_PATH) + "\"";
  auto alone = qztest::RunQzhost("show TRAY_FLOOD" + lib);
  EXPECT_EQ(alone.code, 0) << alone.err;
  EXPECT_EQ(qztest::ShownEquations(alone.out), 14);
  EXPECT_NE(alone.out.find("assign 1 PI = 3.141593\n"), std::string::npos) << alone.out;
  auto enclosed =
      qztest::RunQzhost("show TRAY_FLOOD --enclosing --set FLOOD_CALC_METH=Kister-Haas" + lib);
  EXPECT_EQ(enclosed.code, 0) << enclosed.err;
  EXPECT_EQ(qztest::ShownEquations(enclosed.out), 17);
  EXPECT_NE(enclosed.out.find("equation 6 \"QZ_Eqn14\" group +5\n"
                              "  nonzeros HOLE_DIA2 HOLE_DIA HOLE_DIA\n"),
            std::string::npos)
      << enclosed.out;
}

}  // namespace
