// The adsorption kinetics, driven through its exported factory: its
// members and sizes, the scaling factors its assignments compute, and its
// five groups of equations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "reactor/lhhw.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::vector<std::pair<std::string, std::string>>;

struct Kinetics {
  Sheet s;
  QZ_LHHW* m = nullptr;
  std::string error;
  // Options are given when what they name is made: an element of an array
  // over the reactions once the reactions are set.
  explicit Kinetics(Options options, V components = {"A", "B"}, const char* kbase = nullptr) {
    m = dynamic_cast<QZ_LHHW*>(s.Add(Models(), "LHHW", "L"));
    EXPECT_NE(m, nullptr);
    s.Components("L", components);
    if (kbase) {
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("L", "KBASE", kbase, error)) << error;
    }
    for (const auto& [path, value] : options)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("L", path, value, error)) << error;
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("L"); }
  double Value(const std::string& path) { return s.Value("L", path); }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    auto eqn = qztest::Equations(r(), name);
    return eqn.size() <= k ? "(none)" : qztest::Text(r(), eqn[k]->stream);
  }
  V Assigned(int from, int to) {
    V out;
    for (const auto& line : qztest::AssignmentLines(r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= from && ordinal <= to) out.push_back(line);
    }
    return out;
  }
};

TEST(Lhhw, RegistersItsMembersWithEachSetBeforeItsArray) {
  Kinetics k(Options{{"NR", "2"}, {"NTERM", "3"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  QZ_LHHW& m = *k.m;
  ASSERT_EQ(m.PropertyCount(), 63);
  const V lines = qztest::PropertyLines(m);
  EXPECT_EQ(lines[5], "R|QZ_Global|Ideal gas constant (kJ/kmol/k)");
  EXPECT_EQ(lines[9], "WATERID|QZ_Global|Water component ID");
  EXPECT_EQ(lines[10], "NR|QZ_INTEGERPARAMETER|Number of reactions");
  V middle(lines.begin() + 24, lines.begin() + 32);
  for (auto& line : middle) line = line.substr(0, line.find('|'));
  EXPECT_EQ(middle, (V{"TO", "QZ_KAD_SET3", "KAD", "QZ_KDR1_SET2", "KDR1", "QZ_KDR2_SET2", "KDR2",
                       "KDR1_SCALE"}));
  EXPECT_EQ(lines[62], "KADTERMSCALE|QZ_ARRAY_II<QZ_REALVARIABLE,QZ_REALVARIABLE>|Scaling factor "
                       "for kadterm");
  EXPECT_TRUE(m.ContainerDerivesFrom("MODEL LHHW\tV11"));
  // Two reactions of three terms: KAD 2 x 3 x 4, the driving-force
  // coefficients 2 x 4.
  auto elements = [&](const char* name) {
    return dynamic_cast<QZ_Matrix*>(m.FindProperty(name))->ElementCount();
  };
  EXPECT_EQ(elements("KAD"), 24);
  EXPECT_EQ(elements("KDR1"), 8);
  EXPECT_EQ(elements("KDR2"), 8);
  EXPECT_EQ(elements("AD_EXP"), 2 * 2 * 3);
  EXPECT_EQ(SizeOfSet(v(m.QZ_KAD_SET3)), 4);
  EXPECT_EQ(k.Assigned(11, 16),
            (V{"11 QZ_KAD_SET3={1,2,3,4}", "12 QZ_KDR1_SET2={1,2,3,4}", "13 QZ_KDR2_SET2={1,2,3,4}",
               "14 REACTIONS={1,2}", "15 NTERMS(1)=3", "15 NTERMS(2)=3", "16 NOTERMS={1,2,3}"}));
}

// The scaling factors of a reaction on the partial-pressure basis: the
// driving force's and the adsorption expression's values at one bar.
TEST(Lhhw, ThePartialPressureBasisComputesItsScalingFactors) {
  struct Case {
    const char* what;
    Options options;
    double drv, kadterm, ads;
  };
  const Options basis = {{"NR", "1"}, {"CBASIS(1)", "Partial pressure"}};
  auto with = [&](Options more) {
    Options out = basis;
    out.insert(out.end(), more.begin(), more.end());
    return out;
  };
  for (const Case& c : std::vector<Case>{
           {"the model's own values", with({{"NTERM", "1"}}), 1.0, 1.0, 1.0},
           {"a temperature term", with({{"NTERM", "1"}, {"KAD(1,1,2)", "1000"}, {"T", "26.85"}}),
            1.0, std::exp(10.0 / 3.0), 1.0},
           {"a temperature term, power 1",
            with({{"NTERM", "1"}, {"KAD(1,1,2)", "1000"}, {"T", "26.85"}, {"ADS_POW(1)", "1"}}),
            1.0, std::exp(10.0 / 3.0), std::exp(10.0 / 3.0)},
           {"two exponents of 1", with({{"NTERM", "1"}, {"DR_EXP1(A,1)", "1"}, {"DR_EXP1(B,1)", "1"}}),
            1e10, 1.0, 1.0},
           {"two terms", with({{"NTERM", "2"}, {"ADS_POW(1)", "1"}}), 1.0, 1.0, 2.0},
           {"two terms, half power", with({{"NTERM", "2"}, {"ADS_POW(1)", "0.5"}}), 1.0, 1.0,
            std::sqrt(2.0)},
           {"two terms, power -1", with({{"NTERM", "2"}, {"ADS_POW(1)", "-1"}}), 1.0, 1.0, 1.0},
           {"an adsorption exponent",
            with({{"NTERM", "1"}, {"AD_EXP(A,1,1)", "1"}, {"ADS_POW(1)", "1"}}), 1.0, 1.0, 1e5},
           {"no term", with({{"NTERM", "0"}, {"ADS_POW(1)", "2"}}), 1.0, -1.0, 1.0},
           {"lower case", {{"NR", "1"}, {"NTERM", "1"}, {"CBASIS(1)", "partial pressure"},
                           {"DR_EXP1(A,1)", "2"}}, 1e10, 1.0, 1.0},
           {"another basis", {{"NR", "1"}, {"NTERM", "1"}, {"CBASIS(1)", "Mole fraction"},
                              {"DR_EXP1(A,1)", "2"}, {"KAD(1,1,1)", "3"}}, 1.0, 1.0, 1.0},
       }) {
    SCOPED_TRACE(c.what);
    Kinetics k(c.options);
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    EXPECT_NEAR(k.Value("DRVSCALE(1)") / c.drv, 1.0, 1e-12);
    if (c.kadterm > 0) EXPECT_NEAR(k.Value("KADTERMSCALE(1,1)"), c.kadterm, 1e-9);
    EXPECT_NEAR(k.Value("ADSSCALE(1)") / c.ads, 1.0, 1e-12);
  }
  Kinetics k(with({{"NTERM", "1"}, {"KAD(1,1,2)", "1000"}, {"T", "26.85"}}));
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  EXPECT_NEAR(k.Value("KADTERMSCALE(1,1)"), 28.0316, 1e-4);
}

// The enthalpy basis of the component list decides which heats of reaction
// the equations determine.
TEST(Lhhw, TheEnthalpyBasisFreesTheHeatsOfReaction) {
  struct Case {
    const char* kbase;
    V assigned;
  };
  for (const Case& c : std::vector<Case>{
           {"1", {"64 QHR(1).SPEC=Free", "65 QHR(2).SPEC=Fixed", "66 QH(1).SPEC=Free",
                  "66 QH(2).SPEC=Free"}},
           {"2", {"66 QH(1).SPEC=Free", "66 QH(2).SPEC=Free"}},
           {nullptr, {"66 QH(1).SPEC=Free", "66 QH(2).SPEC=Free"}},
       }) {
    SCOPED_TRACE(c.kbase ? c.kbase : "none");
    Kinetics k(Options{{"NR", "2"}, {"NTERM", "1"}, {"USERHOR(1)", "no"}, {"USERHOR(2)", "Yes"}},
               {"A"}, c.kbase);
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    EXPECT_EQ(k.Assigned(64, 66), c.assigned);
    EXPECT_EQ(v(k.m->KBASE), c.kbase ? std::stoi(c.kbase) : 0);
  }
}

// Every branch of the five groups, stream for stream, with molality over
// the water component and a reaction without adsorption terms.
TEST(Lhhw, TheEquationsStreams) {
  Kinetics k(Options{{"NR", "2"}, {"NTERM", "1"}, {"CBASIS(1)", "Molality"}, {"TOTERM(1)", "yes"},
              {"RPHASE(1)", "V"}, {"CBASIS(2)", "Partial pressure"}, {"NTERMS(2)", "0"}},
             {"A", "Water"}, "1");
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  struct Case {
    const char* name;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {"QZ_Eqn4", "[20] CONC(A,1) [22] [21] Z(A,1) KMOLE_TO_MOLE [21] Z(Water,1) MWS(Water)"},
           {"QZ_Eqn5", "[20] CONC(A,2) [21] [21] Z(A,2) P BAR_TO_N_M2"},
           {"QZ_Eqn7",
            "[20] KADTERM1(1,1) [19] [19] KAD(1,1,1) [22] KAD(1,1,2) [19] T C_TO_K [19] [21] "
            "KAD(1,1,3) [37] [19] T C_TO_K [21] KAD(1,1,4) [19] T C_TO_K"},
           {"QZ_Eqn8", "[20] KADTERM(1,1) [36] KADTERM1(1,1)"},
           {"QZ_Eqn9", "[19] -1.0 ADEXPRESS(2)"},
           {"QZ_Eqn10",
            "[20] ADEXPRESS(1) [21] [22] 1.0 ADSSCALE(1) [98] 1.0 [24] [44] [21] KADTERM(1,1) [45] "
            "[24] [19] CONC(A,1) RTOL AD_EXP(A,1,1) [24] [19] CONC(Water,1) RTOL "
            "AD_EXP(Water,1,1) [0] [0] ADS_POW(1)"},
           {"QZ_Eqn13",
            "[19] DRFORC(1) [20] [21] [22] 1.0 DRVSCALE(1) [21] KDRFOR2(1) [45] [24] [19] "
            "CONC(A,1) RTOL DR_EXP2(A,1) [24] [19] CONC(Water,1) RTOL DR_EXP2(Water,1) [0] [21] "
            "[22] 1.0 DRVSCALE(1) [21] KDRFOR1(1) [45] [24] [19] CONC(A,1) RTOL DR_EXP1(A,1) [24] "
            "[19] CONC(Water,1) RTOL DR_EXP1(Water,1) [0]"},
           {"QZ_Eqn14",
            "[20] [21] RATEL(1) ADEXPRESS(1) [21] [21] [22] DRVSCALE(1) ADSSCALE(1) HR_TO_S [21] "
            "[21] V(1) DRFORC(1) [21] [21] PRE_EXP(1) [36] [15] [21] [22] [21] 1e+06 "
            "ACT_ENERGY(1) R [20] [22] 1 [19] T C_TO_K [22] 1 [19] TO(1) C_TO_K [24] [22] [19] T "
            "C_TO_K [19] TO(1) C_TO_K TEMP_EXP(1)"},
           {"QZ_Eqn15",
            "[20] [21] RATEL(2) ADEXPRESS(2) [21] [21] [22] DRVSCALE(2) ADSSCALE(2) HR_TO_S [21] "
            "[21] V(2) DRFORC(2) [21] [21] PRE_EXP(2) [36] [15] [22] [21] 1e+06 ACT_ENERGY(2) "
            "[21] R [19] T C_TO_K [24] [19] T C_TO_K TEMP_EXP(2)"},
           {"QZ_Eqn16", "[20] RATE(A) [44] [21] COEF(A,1) RATEL(1) [21] COEF(A,2) RATEL(2) [0]"},
           {"QZ_Eqn19",
            "[20] QPROP(1) [44] [21] HV(A) COEF(A,1) [21] HV(Water) COEF(Water,1) [0]"},
           {"QZ_Eqn21", "[1] QH(1)"},
           {"QZ_Eqn22", "[20] QHR(1) [19] QPROP(1) QH(1)"},
           {"QZ_Eqn24", "[20] QTOT [44] [21] QH(1) RATEL(1) [21] QH(2) RATEL(2) [0]"},
       })
    EXPECT_EQ(k.Stream(c.name), c.stream) << c.name;
  auto& r = k.r();
  // T and C_TO_K three times each in the adsorption constant's logarithm.
  V nz = qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn7")[0]);
  EXPECT_EQ(std::count(nz.begin(), nz.end(), "T"), 3);
  EXPECT_EQ(std::count(nz.begin(), nz.end(), "C_TO_K"), 3);
  // Groups and counts: per reaction 2 NT + 5 in group 2; with the enthalpy
  // basis two procedure equations per component.
  std::map<int, int> groups;
  int procedures = 0;
  for (const auto& e : r.equations) {
    ++groups[e.group - r.firstGroup];
    if (e.procedure) ++procedures;
  }
  EXPECT_EQ(groups, (std::map<int, int>{{1, 4}, {2, 7 + 5}, {3, 2}, {4, 4 + 2 + 2 + 2}, {5, 1}}));
  EXPECT_EQ(procedures, 4);
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn17[1_2]")[0]->procStatement, 600321632);
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn18[1_1]")[0]->procStatement, 600319392);
  EXPECT_EQ(k.Stream("QZ_Eqn18[1_2]"), "[proc QL81IF_spenth_molar 2] HV(Water)");
  EXPECT_EQ(r.setupResult, static_cast<int>(r.equations.size()));
}

// The branches the options leave out: molality without water, another
// enthalpy basis, no reaction.
TEST(Lhhw, OptionsThatSelectNothing) {
  Kinetics molality(Options{{"NR", "1"}, {"NTERM", "1"}, {"CBASIS(1)", "Molality"}}, {"A"}, "2");
  ASSERT_TRUE(molality.Run()) << molality.s.Errors();
  EXPECT_EQ(qztest::EquationNames(molality.r()),
            (V{"QZ_Eqn7", "QZ_Eqn8", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn12", "QZ_Eqn13", "QZ_Eqn15",
               "QZ_Eqn16", "QZ_Eqn23", "QZ_Eqn24"}));
  Kinetics none(Options{{"NR", "0"}, {"NTERM", "1"}}, {"A", "B"}, "1");
  ASSERT_TRUE(none.Run()) << none.s.Errors();
  EXPECT_EQ(qztest::EquationNames(none.r()),
            (V{"QZ_Eqn16", "QZ_Eqn16", "QZ_Eqn17[1_1]", "QZ_Eqn17[1_2]", "QZ_Eqn18[1_1]",
               "QZ_Eqn18[1_2]", "QZ_Eqn24"}));
  EXPECT_EQ(none.Stream("QZ_Eqn24"), "[20] QTOT [44] [0]");
}

// The rate at a state built by hand: the Arrhenius rate of a first-order
// reaction without adsorption terms.
TEST(Lhhw, TheRateVanishesAtAConsistentState) {
  Kinetics k(Options{{"NR", "1"}, {"NTERM", "0"}}, {"A"});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  const double tk = 350.0 + 273.15, pre = 2.0e3, e = 0.05, conc = 0.4, vol = 1.5;
  k.s.State("L", "T", 350.0);
  k.s.State("L", "PRE_EXP(1)", pre);
  k.s.State("L", "ACT_ENERGY(1)", e);
  k.s.State("L", "TEMP_EXP(1)", 0.0);
  k.s.State("L", "V(1)", vol);
  k.s.State("L", "ADEXPRESS(1)", 1.0);
  k.s.State("L", "CONC(A,1)", conc);
  k.s.State("L", "Z(A,1)", conc);
  k.s.State("L", "DR_EXP1(A,1)", 1.0);
  k.s.State("L", "DRVSCALE(1)", 1.0);
  k.s.State("L", "ADSSCALE(1)", 1.0);
  k.s.State("L", "KDRFOR1(1)", 1.0);
  k.s.State("L", "KDRFOR2(1)", 0.0);
  const double force = std::pow(conc + 1e-9, 1.0);
  k.s.State("L", "DRFORC(1)", force);
  const double rate = 3600.0 * vol * force * pre * std::exp(-1e6 * e / (8.31433 * tk));
  k.s.State("L", "RATEL(1)", rate);
  k.s.State("L", "COEF(A,1)", -1.0);
  k.s.State("L", "RATE(A)", -rate);
  // The concentration, the expression without terms, the driving force,
  // the rate and the component's rate.
  std::set<std::string> checked;
  for (const auto& [name, residual] : qztest::Residuals(k.r())) {
    const std::string base = name.substr(0, name.find('#'));
    if (base != "QZ_Eqn1" && base != "QZ_Eqn9" && base != "QZ_Eqn13" && base != "QZ_Eqn15" &&
        base != "QZ_Eqn16")
      continue;
    checked.insert(base);
    EXPECT_NEAR(residual, 0.0, 1e-9 * (1.0 + std::fabs(rate))) << name;
  }
  EXPECT_EQ(checked.size(), 5u);
}

}  // namespace
