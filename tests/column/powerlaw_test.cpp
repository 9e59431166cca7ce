// Power-law kinetics, driven through its exported factory.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "column/powerlaw.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

// A power-law block over `components` with `reactions` reactions; the
// per-reaction options are given after a first run has made their elements.
struct Kinetics {
  Sheet s;
  Kinetics(int reactions, std::vector<std::string> components = {"A", "B", "Water"},
           const char* kbase = nullptr) {
    s.Add(Models(), "POWERLAW", "K");
    s.Components("K", components);
    s.Set("K", "NR", std::to_string(reactions));
    std::string error;
    if (kbase) {
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("K", "KBASE", kbase, error));
    }
  }
  // Runs, gives the elements their options and runs again.
  bool Run(const std::map<std::string, std::string>& options = {}) {
    if (!s.Run()) return false;
    if (options.empty()) return true;
    for (const auto& [path, value] : options) s.Set("K", path, value);
    return s.Run();
  }
  qzhost::ModelRecord& r() { return s.Record("K"); }
};

TEST(PowerLaw, RegistersItsPropertiesInOrder) {
  Kinetics k(1);
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  const V want = {
      "BAR_TO_N_M2|QZ_Global|-",
      "C_TO_K|QZ_Global|-",
      "HR_TO_S|QZ_Global|-",
      "KMOLE_TO_MOLE|QZ_Global|-",
      "P_STD|QZ_Global|-",
      "R|QZ_Global|Ideal gas constant (kJ/kmol/k)",
      "T_MAX|QZ_Global|Temperature upper limit (C)",
      "T_MIN|QZ_Global|Temperature lower limit (C)",
      "T_STD|QZ_Global|-",
      "WATERID|QZ_Global|Water component ID",
      "NR|QZ_INTEGERPARAMETER|Number of reactions",
      "REACTIONS|QZ_INTEGERSET|-",
      "CBASIS|QZ_ARRAY_I<QZ_CBASEVAL,QZ_CBASEVAL>|Reaction concentration basis",
      "RPHASE|QZ_ARRAY_I<QZ_RPHASEVAL,QZ_RPHASEVAL>|Reaction phase",
      "TOTERM|QZ_ARRAY_I<QZ_YESNO,QZ_YESNO>|Reference temperature switch",
      "USERHOR|QZ_ARRAY_I<QZ_YESNO,QZ_YESNO>|Heat of reaction defined by user",
      "RTOL|QZ_REALPARAMETER|-",
      "ACT_ENERGY|QZ_ARRAY_I<QZ_ENERGY_ACT,QZ_ENERGY_ACT>|Activation energy",
      "PRE_EXP|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|Pre-exponential factor",
      "COEF|QZ_ARRAY_SI<QZ_NOTYPE,QZ_NOTYPE>|Stoichiometric coefficient",
      "TEMP_EXP|QZ_ARRAY_I<QZ_CONSTANT,QZ_CONSTANT>|Temperature exponent",
      "TO|QZ_ARRAY_I<QZ_TEMPERATURE,QZ_TEMPERATURE>|Reference temperature",
      "EXPONENT|QZ_ARRAY_SI<QZ_NOTYPE,QZ_NOTYPE>|Exponent",
      "RATE|QZ_ARRAY_S<QZ_FLOW_MOL_,QZ_FLOW_MOL_>|Reaction rate",
      "Z|QZ_ARRAY_SI<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
      "P|QZ_PRESSURE|-",
      "T|QZ_TEMPERATURE|-",
      "CONC|QZ_ARRAY_SI<QZ_POS_LARGE,QZ_POS_LARGE>|-",
      "CONCA|QZ_ARRAY_SI<QZ_POS_LARGE,QZ_POS_LARGE>|-",
      "GAMMA|QZ_ARRAY_SI<QZ_ACT_COEFF_LIQ,QZ_ACT_COEFF_LIQ>|-",
      "RHO|QZ_ARRAY_I<QZ_DENS_MOL,QZ_DENS_MOL>|-",
      "RATEP|QZ_ARRAY_I<QZ_FLOW_MOL_,QZ_FLOW_MOL_>|-",
      "V|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|-",
      "MWS|QZ_ARRAY_S<QZ_MOLWEIGHT,QZ_MOLWEIGHT>|-",
      "MW|QZ_ARRAY_I<QZ_MOLWEIGHT,QZ_MOLWEIGHT>|-",
      "QH|QZ_ARRAY_I<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
      "QHR|QZ_ARRAY_I<QZ_ENTH_MOL,QZ_ENTH_MOL>|Heat of reaction",
      "QPROP|QZ_ARRAY_I<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
      "QTOT|QZ_ENTHFLOW|Duty from heats of reaction",
      "KBASE|QZ_INTEGERPARAMETER|-",
      "HL|QZ_ARRAY_S<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
      "HV|QZ_ARRAY_S<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
  };
  EXPECT_EQ(qztest::PropertyLines(*k.r().model), want);
  // Component first, reaction second.
  EXPECT_NE(k.s.Flowsheet().Find("K", "COEF(Water,1)"), nullptr);
  EXPECT_NE(k.s.Flowsheet().Find("K", "EXPONENT(B,1)"), nullptr);
}

TEST(PowerLaw, AssignmentsWithTheirOrdinals) {
  Kinetics k(2, {"A", "Water"});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  EXPECT_EQ(qztest::AssignmentLines(k.r()),
            (V{"1 BAR_TO_N_M2=1e+05", "2 C_TO_K=273.15", "3 HR_TO_S=3600.0",
               "4 KMOLE_TO_MOLE=1000.0", "5 P_STD=1.01325", "6 R=8.31433", "7 T_MAX=9726.85",
               "8 T_MIN=-253.15", "9 T_STD=15.55561", "10 WATERID=\"Water\"",
               "11 REACTIONS={1,2}", "12 TOTERM(1)=\"No\"", "12 TOTERM(2)=\"No\"",
               "13 USERHOR(1)=\"No\"", "13 USERHOR(2)=\"No\"", "14 RTOL=1e-09",
               "15 ACT_ENERGY(1).SPEC=Fixed", "15 ACT_ENERGY(2).SPEC=Fixed",
               "16 PRE_EXP(1).SPEC=Fixed", "16 PRE_EXP(2).SPEC=Fixed",
               "17 COEF(A,1).SPEC=Fixed", "17 COEF(A,2).SPEC=Fixed",
               "17 COEF(Water,1).SPEC=Fixed", "17 COEF(Water,2).SPEC=Fixed", "18 COEF(A,1)=0",
               "18 COEF(A,2)=0", "18 COEF(Water,1)=0", "18 COEF(Water,2)=0",
               "19 TEMP_EXP(1).SPEC=Fixed", "19 TEMP_EXP(2).SPEC=Fixed", "20 TEMP_EXP(1)=0",
               "20 TEMP_EXP(2)=0", "21 TO(1).SPEC=Fixed", "21 TO(2).SPEC=Fixed", "22 TO(1)=0",
               "22 TO(2)=0", "23 TO(1).UPPER=9726.85", "23 TO(2).UPPER=9726.85",
               "24 TO(1).LOWER=-253.15", "24 TO(2).LOWER=-253.15",
               "25 EXPONENT(A,1).SPEC=Fixed", "25 EXPONENT(A,2).SPEC=Fixed",
               "25 EXPONENT(Water,1).SPEC=Fixed", "25 EXPONENT(Water,2).SPEC=Fixed",
               "26 EXPONENT(A,1)=0", "26 EXPONENT(A,2)=0", "26 EXPONENT(Water,1)=0",
               "26 EXPONENT(Water,2)=0", "27 T.UPPER=9726.85", "28 T.LOWER=-253.15",
               "29 QHR(1).SPEC=Fixed", "29 QHR(2).SPEC=Fixed", "30 QHR(1)=0", "30 QHR(2)=0",
               "31 KBASE=0", "32 CONCA(A,1)=1.0", "32 CONCA(Water,1)=1.0", "32 CONCA(A,2)=1.0",
               "32 CONCA(Water,2)=1.0", "35 QH(1).SPEC=Free", "35 QH(2).SPEC=Free"}));
}

// The heats of reaction are the user's unless the list's enthalpy basis is
// 1 and the user leaves a reaction's heat to the model.
TEST(PowerLaw, TheEnthalpyBasisFreesTheHeatsTheUserLeaves) {
  struct Case {
    const char* kbase;  // null: the list has no such option
    V heats;            // ordinals 31, 33 to 35
  };
  for (const Case& c : std::vector<Case>{
           {"1",
            {"31 KBASE=1", "33 QHR(1).SPEC=Free", "34 QHR(2).SPEC=Fixed", "35 QH(1).SPEC=Free",
             "35 QH(2).SPEC=Free"}},
           {"0", {"31 KBASE=0", "35 QH(1).SPEC=Free", "35 QH(2).SPEC=Free"}},
           {nullptr, {"31 KBASE=0", "35 QH(1).SPEC=Free", "35 QH(2).SPEC=Free"}},
       }) {
    SCOPED_TRACE(c.kbase ? c.kbase : "(none)");
    Kinetics k(2, {"A"}, c.kbase);
    ASSERT_TRUE(k.Run({{"USERHOR(2)", "Yes"}})) << k.s.Errors();
    V heats;
    for (const auto& line : qztest::AssignmentLines(k.r()))
      if (line.rfind("31 ", 0) == 0 || line.rfind("33 ", 0) == 0 || line.rfind("34 ", 0) == 0 ||
          line.rfind("35 ", 0) == 0)
        heats.push_back(line);
    EXPECT_EQ(heats, c.heats);
    auto* heat = dynamic_cast<QZ_REALVARIABLE*>(k.s.Flowsheet().Find("K", "QHR(1)"));
    EXPECT_EQ(heat->CurrSpec(), c.kbase && c.kbase[0] == '1' ? QZ_Free : QZ_Fixed);
  }
}

TEST(PowerLaw, WithoutReactionsOnlyTheUnloopedAssignmentsRemain) {
  Kinetics k(0, {"A", "Water"}, "1");
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  std::vector<int> ordinals;
  for (const auto& a : k.r().assignments) ordinals.push_back(a.ordinal);
  EXPECT_EQ(ordinals, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 27, 28, 31}));
  // The component rates and the duty over no reaction; the enthalpies still.
  EXPECT_EQ(qztest::EquationNames(k.r()),
            (V{"QZ_Eqn14", "QZ_Eqn14", "QZ_Eqn15[1_1]", "QZ_Eqn15[1_2]", "QZ_Eqn16[1_1]",
               "QZ_Eqn16[1_2]", "QZ_Eqn22"}));
  EXPECT_EQ(qztest::Text(k.r(), k.r().equations[0].stream), "[20] RATE(A) [44] [0]");
  EXPECT_EQ(qztest::Text(k.r(), k.r().equations.back().stream), "[20] QTOT [44] [0]");
}

// Two reactions over A, B and Water, one on molarity relative to a reference
// temperature, one on molality with activity coefficients.
TEST(PowerLaw, TheLayoutOfTwoReactions) {
  Kinetics k(2);
  ASSERT_TRUE(k.Run({{"CBASIS(1)", "Molarity"},
                     {"CBASIS(2)", "Molal gamma"},
                     {"TOTERM(1)", "Yes"},
                     {"TOTERM(2)", "No"}}))
      << k.s.Errors();
  auto& r = k.r();
  auto pair = [](const char* label, const char* then, const char* otherwise, const char* c,
                 const char* j) {
    std::string e = std::string("EXPONENT(") + c + "," + j + ")";
    return V{then, "close", std::string("if ") + label + " 1 [9] " + e + " RTOL", otherwise,
             "close"};
  };
  V want = {"QZ_Eqn3", "QZ_Eqn3", "QZ_Eqn3", "QZ_Eqn4", "QZ_Eqn4", "QZ_Eqn4",
            "QZ_Eqn7[1_1]", "QZ_Eqn7[1_2]", "QZ_Eqn7[1_3]", "call +2"};
  for (const char* c : {"A", "B", "Water"}) {
    V p = pair("QZ_If10", "QZ_Eqn10", "QZ_Eqn11", c, "1");
    want.insert(want.end(), p.begin(), p.end());
  }
  want.push_back("QZ_Eqn12");
  for (const char* c : {"A", "B", "Water"}) {
    V p = pair("QZ_If9", "QZ_Eqn8", "QZ_Eqn9", c, "2");
    want.insert(want.end(), p.begin(), p.end());
  }
  V tail = {"QZ_Eqn13", "QZ_Eqn14", "QZ_Eqn14", "QZ_Eqn14", "QZ_Eqn21", "QZ_Eqn21",
            "QZ_Eqn22"};
  want.insert(want.end(), tail.begin(), tail.end());
  EXPECT_EQ(qztest::LayoutLines(r), want);
  std::map<std::string, int> groups;
  for (const auto& e : r.equations) groups[e.name.substr(0, e.name.find('['))] = e.group - r.firstGroup;
  EXPECT_EQ(groups, (std::map<std::string, int>{
                        {"QZ_Eqn3", 1}, {"QZ_Eqn4", 1}, {"QZ_Eqn7", 2}, {"QZ_Eqn8", 3},
                        {"QZ_Eqn9", 3}, {"QZ_Eqn10", 3}, {"QZ_Eqn11", 3}, {"QZ_Eqn12", 3},
                        {"QZ_Eqn13", 3}, {"QZ_Eqn14", 4}, {"QZ_Eqn21", 5}, {"QZ_Eqn22", 6}}));
  // 6 + 3 + 3 + 1 + 3 + 1 + 3 + 2 + 1, each pair counted once.
  EXPECT_EQ(r.setupResult, 23);
  EXPECT_EQ(static_cast<QZ_POWERLAW*>(r.model)->localEqnCount, 23);

  auto stream = [&](const std::string& name, std::size_t n = 0) {
    return qztest::Text(r, qztest::Equations(r, name)[n]->stream);
  };
  EXPECT_EQ(stream("QZ_Eqn3", 1), "[20] CONC(B,1) [21] Z(B,1) RHO(1)");
  EXPECT_EQ(stream("QZ_Eqn4", 0),
            "[20] CONC(A,2) [22] [21] Z(A,2) KMOLE_TO_MOLE [21] Z(Water,2) MWS(Water)");
  EXPECT_EQ(stream("QZ_Eqn7[1_2]"), "[proc PACT_COEFF_LIQ 2] GAMMA(B,2) T P Z(A,2) Z(B,2) Z(Water,2)");
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn7[1_1]")[0]->procStatement, 600293408);
  EXPECT_EQ(stream("QZ_Eqn8", 2), "[20] CONCA(Water,2) [21] CONC(Water,2) GAMMA(Water,2)");
  EXPECT_EQ(stream("QZ_Eqn9", 0), "[20] CONCA(A,2) [19] [21] CONC(A,2) GAMMA(A,2) RTOL");
  EXPECT_EQ(stream("QZ_Eqn10", 1), "[20] CONCA(B,1) CONC(B,1)");
  EXPECT_EQ(stream("QZ_Eqn11", 1), "[20] CONCA(B,1) [19] CONC(B,1) RTOL");
  const std::string product1 =
      "[45] [24] [98] CONCA(A,1) 1e-35 EXPONENT(A,1) [24] [98] CONCA(B,1) 1e-35 EXPONENT(B,1) "
      "[24] [98] CONCA(Water,1) 1e-35 EXPONENT(Water,1) [0]";
  EXPECT_EQ(stream("QZ_Eqn12"),
            "[20] RATEP(1) [21] [21] HR_TO_S V(1) [21] [21] PRE_EXP(1) [24] [22] [19] T C_TO_K "
            "[19] TO(1) C_TO_K TEMP_EXP(1) [21] [36] [15] [21] [22] [21] 1e+06 ACT_ENERGY(1) R "
            "[20] [22] 1 [19] T C_TO_K [22] 1 [19] TO(1) C_TO_K " + product1);
  EXPECT_EQ(stream("QZ_Eqn13"),
            "[20] RATEP(2) [21] [21] HR_TO_S V(2) [21] [21] PRE_EXP(2) [24] [19] T C_TO_K "
            "TEMP_EXP(2) [21] [36] [15] [22] [21] 1e+06 ACT_ENERGY(2) [21] R [19] T C_TO_K "
            "[45] [24] [98] CONCA(A,2) 1e-35 EXPONENT(A,2) [24] [98] CONCA(B,2) 1e-35 "
            "EXPONENT(B,2) [24] [98] CONCA(Water,2) 1e-35 EXPONENT(Water,2) [0]");
  // The integer 1 and the reals 1000000 and 1e-35.
  for (const auto& t : qztest::Equations(r, "QZ_Eqn12")[0]->stream) {
    EXPECT_TRUE(t.kind != qzhost::Token::Int || t.code == 1);
    EXPECT_TRUE(t.kind != qzhost::Token::Real || t.real == 1e6 || t.real == 1e-35) << t.real;
  }
  EXPECT_EQ(stream("QZ_Eqn14", 2),
            "[20] RATE(Water) [44] [21] RATEP(1) COEF(Water,1) [21] RATEP(2) COEF(Water,2) [0]");
  EXPECT_EQ(stream("QZ_Eqn21", 1), "[20] QHR(2) QH(2)");
  EXPECT_EQ(stream("QZ_Eqn22"), "[20] QTOT [44] [21] QH(1) RATEP(1) [21] QH(2) RATEP(2) [0]");
}

TEST(PowerLaw, EachBasisGivesItsConcentrations) {
  struct Case {
    const char* basis;
    std::vector<std::string> components;
    const char* name;    // of the concentration equations, or none
    const char* stream;  // of the first of them
    bool gamma;
  };
  for (const Case& c : std::vector<Case>{
           {"Mole fraction", {"A", "Water"}, "QZ_Eqn1", "[20] CONC(A,1) Z(A,1)", false},
           {"mole GAMMA", {"A", "Water"}, "QZ_Eqn1", "[20] CONC(A,1) Z(A,1)", true},
           {"Mass fraction", {"A", "Water"}, "QZ_Eqn2",
            "[20] CONC(A,1) [22] [21] Z(A,1) MWS(A) MW(1)", false},
           {"Molarity", {"A", "Water"}, "QZ_Eqn3", "[20] CONC(A,1) [21] Z(A,1) RHO(1)", false},
           {"Molality", {"A", "Water"}, "QZ_Eqn4",
            "[20] CONC(A,1) [22] [21] Z(A,1) KMOLE_TO_MOLE [21] Z(Water,1) MWS(Water)", false},
           {"Molality", {"A", "B"}, nullptr, nullptr, false},
           {"Molal gamma", {"A", "B"}, nullptr, nullptr, true},
           {"Partial pressure", {"A", "Water"}, "QZ_Eqn5",
            "[20] CONC(A,1) [21] [21] Z(A,1) P BAR_TO_N_M2", false},
           {"Mass concentration", {"A", "Water"}, "QZ_Eqn6",
            "[20] CONC(A,1) [21] [21] Z(A,1) RHO(1) MWS(A)", false},
       }) {
    SCOPED_TRACE(std::string(c.basis) + " " + c.components[1]);
    Kinetics k(1, c.components);
    ASSERT_TRUE(k.Run({{"CBASIS(1)", c.basis}})) << k.s.Errors();
    auto& r = k.r();
    int concentrations = 0, gammas = 0;
    for (const auto& e : r.equations) {
      if (e.group - r.firstGroup == 1) ++concentrations;
      if (e.group - r.firstGroup == 2) ++gammas;
    }
    EXPECT_EQ(concentrations, c.name ? 2 : 0);
    EXPECT_EQ(gammas, c.gamma ? 2 : 0);
    EXPECT_EQ(qztest::Equations(r, c.gamma ? "QZ_Eqn8" : "QZ_Eqn10").size(), 2u);
    if (c.name) {
      EXPECT_EQ(r.equations[0].name, c.name);
      EXPECT_EQ(qztest::Text(r, r.equations[0].stream), c.stream);
    }
  }
  // A basis the model does not know.
  Kinetics k(1, {"A"});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  k.s.Flowsheet().Find("K", "CBASIS(1)")->SetCurrentValue(SUValue("Fugacity"));
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(qztest::EquationNames(k.r()),
            (V{"QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn13", "QZ_Eqn14", "QZ_Eqn21", "QZ_Eqn22"}));
}

TEST(PowerLaw, TheHeatsFollowThePhaseAndTheUsersHeats) {
  Kinetics k(2, {"A", "B"}, "1");
  ASSERT_TRUE(k.Run({{"RPHASE(1)", "v"}, {"RPHASE(2)", "L1"}, {"USERHOR(2)", "Yes"}}))
      << k.s.Errors();
  auto& r = k.r();
  V names = qztest::EquationNames(r);
  EXPECT_EQ(V(names.end() - 10, names.end()),
            (V{"QZ_Eqn15[1_1]", "QZ_Eqn15[1_2]", "QZ_Eqn16[1_1]", "QZ_Eqn16[1_2]", "QZ_Eqn17",
               "QZ_Eqn19", "QZ_Eqn18", "QZ_Eqn20", "QZ_Eqn20", "QZ_Eqn22"}));
  auto stream = [&](const std::string& name, std::size_t n = 0) {
    return qztest::Text(r, qztest::Equations(r, name)[n]->stream);
  };
  EXPECT_EQ(stream("QZ_Eqn17"), "[20] QPROP(1) [44] [21] HV(A) COEF(A,1) [21] HV(B) COEF(B,1) [0]");
  EXPECT_EQ(stream("QZ_Eqn18"), "[20] QPROP(2) [44] [21] HL(A) COEF(A,2) [21] HL(B) COEF(B,2) [0]");
  EXPECT_EQ(stream("QZ_Eqn19"), "[1] QH(1)");
  EXPECT_EQ(stream("QZ_Eqn20", 1), "[20] QHR(2) [19] QPROP(2) QH(2)");
  EXPECT_EQ(stream("QZ_Eqn15[1_2]"), "[proc QL81IF_spenth_molar 2] HL(B)");
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn15[1_1]")[0]->procStatement, 600300128);
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn16[1_1]")[0]->procStatement, 600295872);
  for (const auto& e : r.equations)
    EXPECT_TRUE(e.name.size() <= 8 || e.group - r.firstGroup == 5) << e.name;
}

// The liquid activity coefficient of the host's procedure, as its header
// describes it.
double Gamma(const std::map<std::string, double>& x, const std::string& i, double t) {
  auto a = [&](const std::string& p, const std::string& q) {
    return 298.15 / (t + 273.15) *
           std::fabs(std::log(qzhost::MolarWeight(p.c_str()) / qzhost::MolarWeight(q.c_str())));
  };
  double sum = 0.0, half = 0.0;
  for (const auto& [j, xj] : x) {
    sum += a(i, j) * xj;
    for (const auto& [l, xl] : x) half += 0.5 * a(j, l) * xj * xl;
  }
  return std::exp(sum - half);
}

// At a state whose rates are worked out here, every residual vanishes, the
// procedures' included.
TEST(PowerLaw, ResidualsVanishAtAStateKnownByHand) {
  Kinetics k(2, {"A", "B", "Water"}, "1");
  ASSERT_TRUE(k.Run({{"CBASIS(1)", "Molarity"},
                     {"CBASIS(2)", "Molal gamma"},
                     {"TOTERM(1)", "Yes"},
                     {"RPHASE(1)", "V"},
                     {"USERHOR(2)", "Yes"}}))
      << k.s.Errors();
  auto& s = k.s;
  auto set = [&](const std::string& path, double value) { s.State("K", path, value); };
  const V C = {"A", "B", "Water"};
  const double t = 60.0, p = 2.0, tk = t + 273.15;
  std::map<std::string, double> z1 = {{"A", 0.2}, {"B", 0.3}, {"Water", 0.5}};
  std::map<std::string, double> z2 = {{"A", 0.1}, {"B", 0.1}, {"Water", 0.8}};
  std::map<std::string, std::vector<double>> coef = {
      {"A", {-1.0, -2.0}}, {"B", {1.0, 0.0}}, {"Water", {0.0, 1.0}}};
  std::map<std::string, std::vector<double>> exponent = {
      {"A", {1.0, 2.0}}, {"B", {0.5, 0.0}}, {"Water", {0.0, 0.0}}};
  const double rho1 = 12.0, v1 = 2.0, v2 = 3.0, rtol = 1e-9;
  set("T", t);
  set("P", p);
  set("RHO(1)", rho1);
  set("V(1)", v1);
  set("V(2)", v2);
  // Reaction 1: relative to 25 C; reaction 2: absolute.
  set("PRE_EXP(1)", 2.0);
  set("TEMP_EXP(1)", 1.0);
  set("TO(1)", 25.0);
  set("ACT_ENERGY(1)", 0.02);
  set("PRE_EXP(2)", 5000.0);
  set("TEMP_EXP(2)", 0.5);
  set("ACT_ENERGY(2)", 0.01);
  const double mwWater = 18.01528;
  double product1 = 1.0, product2 = 1.0;
  for (const auto& c : C) {
    set("MWS(" + c + ")", c == "Water" ? mwWater : 40.0);
    for (int j = 0; j < 2; ++j) {
      std::string at = "(" + c + "," + std::to_string(j + 1) + ")";
      set("COEF" + at, coef[c][j]);
      set("EXPONENT" + at, exponent[c][j]);
    }
    double x1 = z1[c], x2 = z2[c];
    set("Z(" + c + ",1)", x1);
    set("Z(" + c + ",2)", x2);
    double conc1 = x1 * rho1;                          // kmol/m3
    double conc2 = x2 * 1000.0 / (z2["Water"] * mwWater);  // mol/kg water
    double gamma = Gamma(z2, c, t);
    set("CONC(" + c + ",1)", conc1);
    set("CONC(" + c + ",2)", conc2);
    set("GAMMA(" + c + ",2)", gamma);
    // A non-positive exponent takes the concentration offset by RTOL.
    double a1 = exponent[c][0] > rtol ? conc1 : conc1 + rtol;
    double a2 = exponent[c][1] > rtol ? conc2 * gamma : conc2 * gamma + rtol;
    set("CONCA(" + c + ",1)", a1);
    set("CONCA(" + c + ",2)", a2);
    product1 *= std::pow(a1, exponent[c][0]);
    product2 *= std::pow(a2, exponent[c][1]);
  }
  const double r = 8.31433, t0 = 25.0 + 273.15;
  double rate1 = 3600.0 * v1 * 2.0 * (tk / t0) * std::exp(-(0.02e6 / r) * (1 / tk - 1 / t0)) *
                 product1;
  double rate2 = 3600.0 * v2 * 5000.0 * std::sqrt(tk) * std::exp(-0.01e6 / (r * tk)) * product2;
  set("RATEP(1)", rate1);
  set("RATEP(2)", rate2);
  for (const auto& c : C) set("RATE(" + c + ")", rate1 * coef[c][0] + rate2 * coef[c][1]);
  // The enthalpies: what the procedure's equations leave when HL and HV
  // are zero.
  auto& rec = k.r();
  std::map<std::string, double> hl, hv;
  for (const auto& c : C) {
    set("HL(" + c + ")", 0.0);
    set("HV(" + c + ")", 0.0);
  }
  for (int n = 0; n < 3; ++n) {
    hl[C[n]] = -qzhost::EvaluateEquation(
        *qztest::Equations(rec, "QZ_Eqn15[1_" + std::to_string(n + 1) + "]")[0], {});
    hv[C[n]] = -qzhost::EvaluateEquation(
        *qztest::Equations(rec, "QZ_Eqn16[1_" + std::to_string(n + 1) + "]")[0], {});
    EXPECT_LT(hl[C[n]], hv[C[n]]) << C[n];
  }
  double qprop1 = 0.0, qprop2 = 0.0;
  for (const auto& c : C) {
    set("HL(" + c + ")", hl[c]);
    set("HV(" + c + ")", hv[c]);
    qprop1 += hv[c] * coef[c][0];  // a vapour reaction
    qprop2 += hl[c] * coef[c][1];
  }
  const double userHeat = -0.05;  // reaction 2's own
  set("QPROP(1)", qprop1);
  set("QPROP(2)", qprop2);
  set("QH(1)", 0.0);
  set("QHR(1)", qprop1);
  set("QHR(2)", userHeat);
  set("QH(2)", userHeat - qprop2);
  set("QTOT", 0.0 * rate1 + (userHeat - qprop2) * rate2);
  auto residuals = qztest::Residuals(rec);
  // Concentrations, activity coefficients, 2 x (3 pairs and a rate), component
  // rates, enthalpies, the heats of reaction 1 (3) and 2 (2), the duty.
  ASSERT_EQ(residuals.size(), 3u + 3 + 3 + 2 * (3 + 1) + 3 + 6 + 3 + 2 + 1);
  for (const auto& [name, value] : residuals) EXPECT_NEAR(value, 0.0, 1e-9) << name;
  // The helpers give the same sums from current values.
  auto* model = static_cast<QZ_POWERLAW*>(rec.model);
  EXPECT_NEAR(model->Sigma00000000223CAED0(), (userHeat - qprop2) * rate2, 1e-9);
  QZ_IntegerSetIter first(QZ_IntSetValue(1, 1));
  ASSERT_TRUE(first.Next());
  EXPECT_NEAR(model->Sigma00000000223CA830(first), qprop1, 1e-15);
  EXPECT_NEAR(model->Prod00000000223C9E40(3, first), product1, 1e-12 * product1);
  EXPECT_NEAR(model->Prod00000000223C9E40(1, first), std::pow(z1["A"] * rho1, 1.0), 1e-12);
}

TEST(PowerLaw, QzhostShowsItAloneAndInsideAnEnclosingModel) {
  const std::string lib = " --library \"" + std::string(QZMODELS_PATH) + "\"";
  auto alone = qztest::RunQzhost("show POWERLAW --components A,B --set NR=2" + lib);
  EXPECT_EQ(alone.code, 0) << alone.err;
  // Both branches of each of the four conditional blocks are shown.
  EXPECT_EQ(qztest::ShownEquations(alone.out), 2 * 2 + 4 * 2 + 2 + 2 + 2 + 1);
  auto enclosed = qztest::RunQzhost(
      "show POWERLAW --components A,Water --enclosing --set NR=1 --list-option KBASE=1" + lib);
  EXPECT_EQ(enclosed.code, 0) << enclosed.err;
  EXPECT_NE(enclosed.out.find("assign 31 KBASE = 1\n"), std::string::npos) << enclosed.out;
  EXPECT_NE(enclosed.out.find("\"QZ_Eqn16[1_2]\" group +5\n  nonzeros HV(Water)\n"),
            std::string::npos)
      << enclosed.out;
  auto bad = qztest::RunQzhost("show POWERLAW --list-option =1" + lib);
  EXPECT_EQ(bad.code, 2);
}

}  // namespace
