// The furnace, driven through its exported factory: its members and ports,
// the flash its phases select, its assignments, its equations by option and
// number of feeds, its balances at a consistent state and its numeric
// members.

#include "exchanger/furnace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/arrays.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using V = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

constexpr double kLowest = -1.7976931348623157e308;

struct Furnace {
  qztest::Sheet s;
  QZ_ModelType* model = nullptr;
  std::string error;
  explicit Furnace(const Settings& settings = {}, const V& feeds = {"S1", "S2"},
                   const V& components = {"A", "B"}) {
    model = s.Add(Models(), "FURNACE", "F");
    s.Components("F", components);
    if (!feeds.empty()) {
      std::vector<qzhost::Flowsheet::Connection> c;
      for (const auto& n : feeds) c.push_back({n, {}});
      EXPECT_TRUE(s.Flowsheet().Connect("F", "IN_F", c, error)) << error;
    }
    for (const auto& [path, value] : settings) s.Set("F", path, value);
  }
  void Run() { ASSERT_TRUE(s.Run()) << s.Errors(); }
  // Runs with VALIDPHASES holding a text its type may not accept.
  // Given from outside, the text stands over the furnace's own default.
  void RunWith(const char* phases) {
    s.Set("F", "VALIDPHASES", "Vapor-Liquid");
    s.Flowsheet().Find("F", "VALIDPHASES")->SetCurrentValue(SUValue(phases));
    Run();
  }
  qzhost::ModelRecord& r() { return s.Record("F"); }
  QZ_FURNACE& furnace() { return *dynamic_cast<QZ_FURNACE*>(model); }
  int count(const char* array) {
    return dynamic_cast<QZ_Matrix*>(model->FindProperty(array))->ElementCount();
  }
  V names() { return qztest::EquationNames(r()); }
  std::string stream(const std::string& name) {
    auto all = qztest::Equations(r(), name);
    return all.empty() ? "(none)" : qztest::Text(r(), all.front()->stream);
  }
  void set(const std::string& path, double value) { s.State("F", path, value); }
  double residual(const std::string& name) {
    double worst = 0.0;
    for (const auto* e : qztest::Equations(r(), name))
      worst = std::max(worst, std::fabs(qzhost::EvaluateEquation(*e, {})));
    return worst;
  }
};

TEST(Furnace, RegistersItsMembersAndPorts) {
  Furnace t;
  t.Run();
  const V lines = qztest::PropertyLines(*t.model);
  ASSERT_EQ(lines.size(), 54u);
  EXPECT_EQ(lines[0], "DELTA_T|QZ_Global|-");
  EXPECT_EQ(lines[10], "VALIDPHASES|QZ_VALIDKIVFLASHPHASETYPE|Valid phases");
  EXPECT_EQ(lines[49], "BETA|QZ_FRACTION|Moles liquid 1 / total moles liquid");
  EXPECT_EQ(lines[50], "QZ_PFLASH2_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[51],
            "PFLASH2|QZ_ARRAY_I<QZ_PROPS_FLASH2_EXT,QZ_PROPS_FLASH2_EXT>|-");
  EXPECT_EQ(lines[52], "QZ_PFLASH2W_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[53], "PFLASH2W|QZ_ARRAY_I<QZ_PROPS_FLASH2W_EXT,QZ_PROPS_FLASH2W_EXT>|-");
  std::map<std::string, std::pair<int, int>> ports;  // kind, direction
  for (int i = 0; i < t.model->PropertyCount(); ++i)
    if (t.model->Property(i)->HostPortKind() >= 0)
      ports[t.model->Property(i)->Name()] = {t.model->Property(i)->HostPortKind(),
                                             t.model->Property(i)->Direction()};
  const std::map<std::string, std::pair<int, int>> want = {
      {"IN_F", {0, 4}}, {"OUT_VAP", {0, 8}}, {"OUT_LIQ", {0, 8}}};
  EXPECT_EQ(ports, want);
}

TEST(Furnace, AssignsItsDefaultsAndSelectsTheFlash) {
  Furnace four({}, {}, {"A", "B", "C", "D"});
  four.Run();
  const V lines = qztest::AssignmentLines(four.r());
  for (const char* line : {"1 DELTA_T=5.0", "6 P_MAX=500.0", "10 QZ_PFLASH2_SET1={1}",
                           "11 QZ_PFLASH2W_SET1={}", "13 VALIDPHASES=\"Vapor-Liquid\"",
                           "14 C0.SPEC=Fixed", "16 EFFTYPE=\"Vaporization\"", "21 Z(D)=0.25",
                           "25 Y(A)=0.25", "26 T.UPPER=9726.85", "27 T.LOWER=-253.15"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  struct Case {
    const char* phases;
    int flash2, flash2w;
  };
  for (const Case& c : std::vector<Case>{{"vapor-liquid", 1, 0},
                                         {"VAPOR-LIQUID-FREEWATER", 0, 1},
                                         {"Vapor-Liquid ", 0, 0}}) {
    SCOPED_TRACE(c.phases);
    Furnace t;
    t.RunWith(c.phases);
    EXPECT_EQ(t.count("PFLASH2"), c.flash2);
    EXPECT_EQ(t.count("PFLASH2W"), c.flash2w);
  }
  Furnace none({}, {}, {});
  none.Run();
  for (const auto& a : none.r().assignments) EXPECT_TRUE(a.ordinal < 21 || a.ordinal > 25);
}

// 18 + 4n, 23 + 5n or 13 + 3n instances, five more when pressure driven,
// whatever the number of feeds.
TEST(Furnace, CountsItsEquationsByPhasesAndPressureDrive) {
  struct Case {
    const char* phases;
    int base, perComponent;
  };
  const int n = 3;
  for (const Case& c : std::vector<Case>{{"Vapor-Liquid", 18, 4},
                                         {"Vapor-Liquid-FreeWater", 23, 5},
                                         {"Liquid-Only", 13, 3}})
    for (bool driven : {false, true})
      for (const V& feeds : std::vector<V>{{"S1"}, {"S1", "S2"}, {"S1", "S2", "S3"}}) {
        SCOPED_TRACE(std::string(c.phases) + (driven ? " driven " : " ") +
                     std::to_string(feeds.size()));
        Furnace t(Settings{{"PDRIVEN", driven ? "true" : "false"}}, feeds, {"A", "B", "C"});
        t.RunWith(c.phases);
        EXPECT_EQ(static_cast<int>(t.r().equations.size()),
                  c.base + c.perComponent * n + (driven ? 5 : 0));
        // Every operand of a stream is one of its non-zeros.
        for (const auto& e : t.r().equations) {
          if (e.name.find('[') != std::string::npos) continue;
          const auto vars = std::count_if(e.stream.begin(), e.stream.end(),
                                          [](const auto& k) { return k.kind == qzhost::Token::Var; });
          EXPECT_EQ(static_cast<long>(qztest::NonZeros(t.r(), e).size()), vars) << e.name;
        }
      }
}

TEST(Furnace, StreamsOfTheMixingDutyAndPressureDrop) {
  Furnace t(Settings{{"PDRIVEN", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"S1"});
  t.Run();
  EXPECT_EQ(t.stream("QZ_Eqn9"),
            "[20] [21] Z(A) [44] IN_F.CONNECTION(S1).F [0] [44] [21] IN_F.CONNECTION(S1).F "
            "IN_F.CONNECTION(S1).Z(A) [0]");
  EXPECT_EQ(t.stream("QZ_Eqn11"),
            "[20] [19] [21] [19] OUT_VAP.F EPS OUT_VAP.H [21] [19] OUT_LIQ.F EPS OUT_LIQ.H [19] "
            "[44] [21] [19] IN_F.CONNECTION(S1).F EPS IN_F.CONNECTION(S1).H [0] Q");
  EXPECT_EQ(t.stream("QZ_Eqn16"), "[19] -1.0 OUT_VAP.FRAC");
  EXPECT_EQ(t.stream("QZ_Eqn17"), "[20] OUT_VAP.V [22] 1.0 RHOV");
  EXPECT_EQ(t.stream("QZ_Eqn19"),
            "[20] OUT_LIQ.F [21] [19] LF1 LF2 [44] IN_F.CONNECTION(S1).F [0]");
  EXPECT_EQ(t.stream("QZ_Eqn24"), "[19] BETA [19] -1.0 [22] LF2 [19] 1e-10 [19] LF1 LF2");
  EXPECT_EQ(t.stream("QZ_Eqn25"), "[20] X(A) [19] [21] BETA X1(A) [21] [20] 1 BETA X2(A)");
  EXPECT_EQ(t.stream("QZ_Eqn29"),
            "[20] MW [19] [19] [21] VF MWV [21] LF1 MWL1 [21] LF2 MWL2");
  EXPECT_EQ(t.stream("QZ_Eqn36"), "[20] [46] IN_F.CONNECTION(S1).P [0] PIN");
  EXPECT_EQ(t.stream("QZ_Eqn37"), "[19] P_DROP [20] P PIN");
  EXPECT_EQ(t.stream("QZ_Eqn39"), "[20] [21] P_DROPC RHO [21] [21] C0 MW [21] [19] F EPS F");
  EXPECT_EQ(t.stream("QZ_Eqn4"), "[20] PFLASH2W(1).Z(A) Z(A)");
  EXPECT_EQ(t.stream("QZ_Eqn34[1]"), "[proc QL81IF_spqspc 1] Q QR T");
  EXPECT_EQ(t.r().equations.back().name, "QZ_Eqn39");
  EXPECT_EQ(qztest::Equations(t.r(), "QZ_Eqn38[1]").front()->group - t.r().firstGroup, 27);
}

// Without a feed every SIGMA and MAX is empty: the numeric members give 0.0
// and the lowest finite number, and the residuals stay finite.
TEST(Furnace, WithoutFeedsTheListsAreEmpty) {
  Furnace t(Settings{{"PDRIVEN", "true"}}, {});
  t.Run();
  EXPECT_EQ(t.stream("QZ_Eqn10"), "[20] OUT_VAP.F [21] VF [44] [0]");
  EXPECT_EQ(t.stream("QZ_Eqn36"), "[20] [46] [0] PIN");
  EXPECT_TRUE(std::isfinite(t.residual("QZ_Eqn36")));
  QZ_FURNACE& f = t.furnace();
  EXPECT_EQ(f.Sigma0000000023EE5BA0(), 0.0);
  EXPECT_EQ(f.Sigma0000000023EE62A0(), 0.0);
  EXPECT_EQ(f.Max0000000023EE8260(-1, 0.0), kLowest);
  EXPECT_EQ(f.Max0000000023EE8260(0, 0.0), kLowest);
}

// At a state built by hand the mixing, the split, the energy balance and
// the liquids' mixture vanish, and the numeric members give the sums.
TEST(Furnace, BalancesVanishAtAConsistentState) {
  Furnace t(Settings{{"PDRIVEN", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"S1", "S2"});
  t.Run();
  const double eps = 1e-5, f[2] = {2.0, 3.0}, h[2] = {-0.2, -0.1}, p[2] = {4.0, 5.0};
  const double z[2][2] = {{0.4, 0.6}, {0.8, 0.2}};
  const char* comp[2] = {"A", "B"};
  double total = 0.0, heat = 0.0;
  for (int j = 0; j < 2; ++j) {
    const std::string port = std::string("IN_F.CONNECTION(S") + char('1' + j) + ").";
    t.set(port + "F", f[j]);
    t.set(port + "H", h[j]);
    t.set(port + "P", p[j]);
    for (int i = 0; i < 2; ++i) t.set(port + "Z(" + comp[i] + ")", z[j][i]);
    total += f[j];
    heat += (f[j] + eps) * h[j];
  }
  for (int i = 0; i < 2; ++i)
    t.set(std::string("Z(") + comp[i] + ")", (f[0] * z[0][i] + f[1] * z[1][i]) / total);
  const double vf = 0.3, lf1 = 0.5, lf2 = 0.2, hv = -0.05, hout = -0.3;
  t.set("VF", vf);
  t.set("LF1", lf1);
  t.set("LF2", lf2);
  t.set("OUT_VAP.F", vf * total);
  t.set("OUT_LIQ.F", (lf1 + lf2) * total);
  t.set("OUT_VAP.H", hv);
  t.set("OUT_LIQ.H", hout);
  t.set("Q", (vf * total + eps) * hv + ((lf1 + lf2) * total + eps) * hout - heat);
  const double beta = 1.0 - lf2 / (1e-10 + lf1 + lf2);
  t.set("BETA", beta);
  t.set("HL1", -0.4);
  t.set("HL2", -0.6);
  t.set("HL", beta * -0.4 + (1 - beta) * -0.6);
  t.set("MWV", 20.0);
  t.set("MWL1", 60.0);
  t.set("MWL2", 18.0);
  t.set("MW", vf * 20.0 + lf1 * 60.0 + lf2 * 18.0);
  t.set("F", total);
  t.set("PIN", 5.0);
  t.set("P", 4.5);
  t.set("P_DROP", 0.5);
  for (const char* name : {"QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn19", "QZ_Eqn24", "QZ_Eqn26",
                           "QZ_Eqn29", "QZ_Eqn35", "QZ_Eqn36", "QZ_Eqn37"})
    EXPECT_NEAR(t.residual(name), 0.0, 1e-12) << name;
  QZ_FURNACE& m = t.furnace();
  EXPECT_DOUBLE_EQ(m.Sigma0000000023EE6460(), total);
  EXPECT_DOUBLE_EQ(m.Sigma0000000023EE62A0(), heat);
  EXPECT_EQ(m.Max0000000023EE8260(-1, 0.0), 5.0);
  EXPECT_EQ(m.Max0000000023EE8260(1, 5.0), 1.0);
  EXPECT_EQ(m.Max0000000023EE8260(0, 5.0), 0.0);
  EXPECT_EQ(m.Max0000000023EE8260(2, 5.0), kLowest);
}

}  // namespace
