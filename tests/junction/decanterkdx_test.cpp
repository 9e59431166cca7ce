// The decanter driven through its factory: registration, assignments, the
// equations of each option, and its balances at a state built by hand.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "junction/decanterkdx.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Decanter {
  Sheet s;
  QZ_DECANTERKDX* m = nullptr;
  std::string error;
  explicit Decanter(std::map<std::string, std::string> values = {}, V components = {"A", "B", "C"},
                    bool draw = true, V feeds = {}) {
    m = dynamic_cast<QZ_DECANTERKDX*>(s.Add(Models(), "DECANTERKDX", "D"));
    EXPECT_NE(m, nullptr);
    s.Components("D", components);
    if (draw) {
      EXPECT_TRUE(s.Flowsheet().Connect("D", "LIQDRAW", {}, error)) << error;
    }
    std::vector<qzhost::Flowsheet::Connection> cs;
    for (const auto& f : feeds) cs.push_back({f, {}});
    if (!feeds.empty()) {
      EXPECT_TRUE(s.Flowsheet().Connect("D", "FON", cs, error)) << error;
    }
    for (const auto& [path, value] : values) s.Set("D", path, value);
  }
  qzhost::ModelRecord& r() { return s.Record("D"); }
  V Group(int k) {
    V out;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup == k) out.push_back(e.name);
    return out;
  }
  V Streams(const std::string& name) {
    V out;
    for (const auto* e : qztest::Equations(r(), name)) out.push_back(qztest::Text(r(), e->stream));
    return out;
  }
};

TEST(Decanter, RegistersItsPropertiesAndOptions) {
  Decanter d;
  QZ_ModelType& m = *d.m;
  ASSERT_EQ(m.PropertyCount(), 75);
  V names;
  for (int i = 0; i < m.PropertyCount(); ++i) names.push_back(m.Property(i)->Name());
  EXPECT_EQ(V(names.end() - 4, names.end()), (V{"QZ_PLLE_SET1", "PLLE", "QZ_PLWE_SET1", "PLWE"}));
  for (int port : {64, 65, 68}) EXPECT_EQ(m.Property(port)->HostPortKind(), 0) << names[port];
  for (int draw : {66, 67}) {
    EXPECT_EQ(m.Property(draw)->HostPortKind(), -1) << names[draw];
    EXPECT_FALSE(m.Property(draw)->IsToBeExported()) << names[draw];
    EXPECT_EQ(m.Property(draw)->Direction(), 8);
  }
  EXPECT_STREQ(d.m->VALIDPHASES.String(), "Liquid-Liquid");
  EXPECT_STREQ(d.m->VALIDPHASES.ValidValues().Text(), "{\"Liquid-FreeWater\",\"Liquid-Liquid\"}");
  EXPECT_STREQ(m.Property(32)->Description(), "Liquid  2 head pressure");
  EXPECT_TRUE(d.m->ContainerDerivesFrom("model decanterkdx\tv11"));
}

TEST(Decanter, AssignmentsSetsAndReturnStreams) {
  Decanter d({}, {"A", "B", "C", "D"});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  V lines = qztest::AssignmentLines(d.r());
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(V(lines.begin() + 13, lines.begin() + 19),
            (V{"14 QZ_PLLE_SET1={1}", "15 QZ_PLWE_SET1={}", "16 TIMESCALER=3600.0", "17 PDRIVEN=false",
               "18 MAXRET=2", "19 SMAXRET={1,2}"}));
  EXPECT_EQ(V(lines.end() - 4, lines.end()),
            (V{"47 FL1_OVER(1)=0.0", "47 FL1_OVER(2)=0.0", "48 FL2_OVER(1)=0.0", "48 FL2_OVER(2)=0.0"}));
  int quarter = 0, initial = 0;
  for (const auto& line : lines) {
    quarter += line.find("=0.25") != std::string::npos;
    initial += line.find("SPEC=Initial") != std::string::npos;
  }
  EXPECT_EQ(quarter, 12);  // Z, X1 and X2 of four components
  EXPECT_EQ(initial, 5);   // MC of four components and E

  Decanter w(std::map<std::string, std::string>{{"VALIDPHASES", "liquid-freewater"}, {"MAXRET", "0"}},
             {"A"}, false);
  ASSERT_TRUE(w.s.Run()) << w.s.Errors();
  V set;
  for (const auto& line : qztest::AssignmentLines(w.r()))
    if (line.rfind("1", 0) == 0 && line.find("_SET1") != std::string::npos) set.push_back(line);
  EXPECT_EQ(V(set.begin(), set.begin() + 2), (V{"14 QZ_PLLE_SET1={}", "15 QZ_PLWE_SET1={1}"}));
  EXPECT_TRUE(w.Group(43).empty());
  EXPECT_EQ(w.Group(14).size(), 1u);
  EXPECT_TRUE(w.Group(1).empty());
}

// 61 + 10n equations with LIQDRAW connected and flow driven; one less
// pressure driven; 8 + n less unconnected; nine procedure calls.
TEST(Decanter, EquationCountsAndProcedureCalls) {
  struct Case {
    bool draw;
    const char* pdriven;
    int count;
  };
  for (const Case& c : {Case{true, "false", 91}, Case{true, "true", 90}, Case{false, "false", 80}}) {
    Decanter d(std::map<std::string, std::string>{{"PDRIVEN", c.pdriven}}, {"A", "B", "C"}, c.draw);
    ASSERT_TRUE(d.s.Run()) << d.s.Errors();
    EXPECT_EQ(d.m->localEqnCount, c.count) << c.draw << c.pdriven;
    V calls;
    for (const auto& item : d.r().layout)
      if (item.kind == qzhost::LayoutItem::ProcCall)
        calls.push_back("+" + std::to_string(item.group - d.r().firstGroup));
    EXPECT_EQ(calls, (V{"+43", "+43", "+44", "+44", "+45", "+46", "+47", "+48", "+49"}));
  }
  Decanter d(std::map<std::string, std::string>{{"PDRIVEN", "true"}}, {"A"});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  EXPECT_EQ(d.Group(42), (V{"QZ_Eqn45", "QZ_Eqn46", "QZ_Eqn47", "QZ_Eqn48", "QZ_Eqn49", "QZ_Eqn50",
                            "QZ_Eqn51", "QZ_Eqn52"}));
  EXPECT_EQ(d.Streams("QZ_Eqn52"),
            (V{"[20] LIQ1DRAW(1).F [21] LIQDRAW.F [19] [21] [21] LF1_OUT LIQ1DRAW(1).FRAC "
               "LIQ2DRAW(1).FRAC [21] LIQ1DRAW(1).FRAC [20] [20] 2.0 LIQ2DRAW(1).FRAC LIQ1DRAW(1).FRAC"}));
  EXPECT_EQ(d.Streams("QZ_Eqn45"), (V{"[20] LIQDRAW.FRAC [98] LIQ1DRAW(1).FRAC LIQ2DRAW(1).FRAC"}));
  EXPECT_EQ(d.Streams("QZ_Eqn43"), (V{"[1] PHEAD"}));
  EXPECT_EQ(d.Streams("QZ_Eqn28"),
            (V{"[19] [19] [44] [21] FL1_OVER(1) LIQ1DRAW(1).Z(A) [21] FL1_OVER(2) LIQ1DRAW(2).Z(A) [0] "
               "[44] [21] FL2_OVER(1) LIQ2DRAW(1).Z(A) [21] FL2_OVER(2) LIQ2DRAW(2).Z(A) [0] [19] [21] "
               "$MC(A) [22] 3600 TIMESCALER [19] [44] [21] LIQ2DRAW(1).F LIQ2DRAW(1).Z(A) [21] "
               "LIQ2DRAW(2).F LIQ2DRAW(2).Z(A) [0] [20] [44] [21] LIQ1DRAW(1).F LIQ1DRAW(1).Z(A) [21] "
               "LIQ1DRAW(2).F LIQ1DRAW(2).Z(A) [0] [19] [21] LIQIN.F LIQIN.Z(A) [44] [0]"}));
  EXPECT_EQ(d.Streams("QZ_Eqn37"),
            (V{"[19] E [20] [21] [21] UCF13 P VL [19] [21] ML1 HL1 [21] ML2 HL2"}));
  auto heads = Decanter(std::map<std::string, std::string>{{"LIQUIDHEAD", "yes"}}, {"A"});
  ASSERT_TRUE(heads.s.Run()) << heads.s.Errors();
  EXPECT_EQ(heads.Streams("QZ_Eqn41"),
            (V{"[20] PHEAD [21] [21] RHOML UEC1 [21] [19] VESHEAD LEVEL UCF8"}));
}

// The component and energy balances, with the holdups' rates given, and
// the phase relations vanish at a state built by hand.
TEST(Decanter, BalancesVanishWithTheRatesGiven) {
  Decanter d({}, {"A", "B"}, true, {"S1"});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  auto set = [&](const std::string& path, double x) { d.s.State("D", path, x); };
  const double x1[] = {0.9, 0.1}, x2[] = {0.2, 0.8}, zin[] = {0.5, 0.5}, zs[] = {0.3, 0.7};
  const char* comp[] = {"A", "B"};
  const double f1[] = {3.0, 1.0}, f2[] = {2.0, 0.5}, over1[] = {0.1, 0.0}, over2[] = {0.2, 0.05};
  const double hl1 = -1.5, hl2 = -2.5, hin = -1.8, hs = -2.0, q = 0.3;
  set("LIQIN.F", 10.0);
  set("LIQIN.H", hin);
  set("FON.CONNECTION(S1).F", 2.0);
  set("FON.CONNECTION(S1).H", hs);
  for (int i = 0; i < 2; ++i) {
    std::string k = std::to_string(i + 1);
    set("LIQ1DRAW(" + k + ").F", f1[i]);
    set("LIQ2DRAW(" + k + ").F", f2[i]);
    set("FL1_OVER(" + k + ")", over1[i]);
    set("FL2_OVER(" + k + ")", over2[i]);
    set("LIQ1DRAW(" + k + ").H", hl1);
    set("LIQ2DRAW(" + k + ").H", hl2);
  }
  double out1 = 0, out2 = 0;
  for (int i = 0; i < 2; ++i) {
    out1 += f1[i] + over1[i];
    out2 += f2[i] + over2[i];
  }
  for (int c = 0; c < 2; ++c) {
    std::string n = comp[c];
    set("LIQIN.Z(" + n + ")", zin[c]);
    set("FON.CONNECTION(S1).Z(" + n + ")", zs[c]);
    for (const char* k : {"1", "2"}) {
      set(std::string("LIQ1DRAW(") + k + ").Z(" + n + ")", x1[c]);
      set(std::string("LIQ2DRAW(") + k + ").Z(" + n + ")", x2[c]);
    }
    double rate = 10.0 * zin[c] + 2.0 * zs[c] - out1 * x1[c] - out2 * x2[c];
    d.m->MC(n.c_str()).DERIVATIVE().SetCurrentValue(SUValue(rate));
  }
  set("Q", q);
  d.m->E.DERIVATIVE().SetCurrentValue(SUValue(q + 10.0 * hin + 2.0 * hs - out1 * hl1 - out2 * hl2));
  // The two liquids: volumes 2 and 1, molar densities 10 and 50.
  const double ml1 = 20.0, ml2 = 50.0, ml = 70.0;
  for (auto [path, value] : std::vector<std::pair<std::string, double>>{
           {"RHOL1", 10.0}, {"MWL1", 20.0}, {"RHOML1", 200.0}, {"RHOL2", 50.0}, {"MWL2", 18.0},
           {"RHOML2", 900.0}, {"VL1", 2.0}, {"VL2", 1.0}, {"VL", 3.0}, {"ML1", ml1}, {"ML2", ml2},
           {"ML", ml}, {"LF1", ml1 / ml}, {"LF2", ml2 / ml}, {"HL1", hl1}, {"HL2", hl2}, {"P", 2.0}})
    set(path, value);
  set("RHOML", 1.0 / (ml1 / ml / 200.0 + ml2 / ml / 900.0));
  set("E", ml1 * hl1 + ml2 * hl2 - 1e-4 * 2.0 * 3.0);
  for (int c = 0; c < 2; ++c) {
    std::string n = comp[c];
    set("X1(" + n + ")", x1[c]);
    set("X2(" + n + ")", x2[c]);
    set("MC(" + n + ")", ml1 * x1[c] + ml2 * x2[c]);
  }
  int checked = 0;
  for (const auto& [name, residual] : qztest::Residuals(d.r())) {
    std::string base = name.substr(0, name.find('#'));
    int k = std::stoi(base.substr(6));
    if (k < 27 || k > 39) continue;
    EXPECT_NEAR(residual, 0.0, 1e-9) << name;
    ++checked;
  }
  EXPECT_EQ(checked, 1 + 2 + 1 + 9 + 2);
  // A rate off by one unit breaks the component balance by one unit.
  d.m->MC("A").DERIVATIVE().SetCurrentValue(SUValue(1.0 + 10.0 * zin[0] + 2.0 * zs[0] - out1 * x1[0] - out2 * x2[0]));
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(d.r(), "QZ_Eqn28")[0], {}), 1.0, 1e-9);
}

// The draw port reads the first return stream of each liquid: without one
// (MAXRET 0) the host reports the missing elements and the run fails.
TEST(Decanter, ADrawPortWithoutReturnStreamsIsReported) {
  Decanter d(std::map<std::string, std::string>{{"MAXRET", "0"}}, {"A"});
  EXPECT_FALSE(d.s.Run());
  std::string errors = d.s.Errors();
  EXPECT_NE(errors.find("LIQ1DRAW(1) has no element"), std::string::npos) << errors;
  EXPECT_NE(errors.find("LIQ2DRAW(1) has no element"), std::string::npos) << errors;
}

TEST(Decanter, HelperSums) {
  Decanter d({}, {"A"}, false, {"S1", "S2"});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  d.s.State("D", "MC(A)", 4.0);
  d.s.State("D", "FON.CONNECTION(S1).F", 2.0);
  d.s.State("D", "FON.CONNECTION(S2).F", 3.0);
  d.s.State("D", "FON.CONNECTION(S1).H", -1.0);
  d.s.State("D", "FON.CONNECTION(S2).H", -2.0);
  d.s.State("D", "LIQ1DRAW(1).F", 1.0);
  d.s.State("D", "LIQ1DRAW(2).F", 2.0);
  d.s.State("D", "LIQ1DRAW(1).H", 5.0);
  d.s.State("D", "LIQ1DRAW(2).H", 7.0);
  EXPECT_EQ(d.m->Sigma000000002413D3E0(), 4.0);
  EXPECT_EQ(d.m->Sigma0000000024140DA0(), -8.0);
  EXPECT_EQ(d.m->Sigma00000000241406E0(), 19.0);
  EXPECT_EQ(d.m->Sigma000000002413F1A0(), 0.0);  // no overflow
}

}  // namespace
