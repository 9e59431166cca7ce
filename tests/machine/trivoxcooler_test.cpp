// The compressor cooler, driven through its exported factory with two
// feeds and a chemistry structure for its reference: its properties, the
// property sub-model of each option case and its ties, the outlet forms,
// the pressure drop, the heat streams and densities, and its balances at a
// consistent state.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "host/holders.h"
#include "machine/trivoxcooler.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::map<std::string, std::string>;

struct Cooler {
  Sheet s;
  QZ_TRIVOXCOOLER* m = nullptr;
  explicit Cooler(const Options& options = {}, bool knockout = false, bool heat = false) {
    m = static_cast<QZ_TRIVOXCOOLER*>(s.Add(Models(), "TRIVOXCOOLER", "C"));
    s.Components("C", {"A", "B", "C"});
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Connect("C", "IN_F", {{"S1", {}}, {"S2", {}}}, error)) << error;
    if (knockout) EXPECT_TRUE(s.Flowsheet().Connect("C", "OUT_LK", {}, error)) << error;
    if (heat) EXPECT_TRUE(s.Flowsheet().Connect("C", "IN_HS", {{"H1", {}}}, error)) << error;
    // The chemistry the reference designates.
    auto* chemistry = dynamic_cast<QZ_ModelType*>(qzhost::NewHostProperty("QZ_CHEMISTRY"));
    EXPECT_NE(chemistry, nullptr);
    chemistry->AddRef();  // the reference a factory would give; the flowsheet takes it over
    EXPECT_TRUE(s.Flowsheet().AddStructure("Chemistry.Brine", chemistry, error)) << error;
    s.Set("C", "CHEMISTRYNAME", "Chemistry.Brine");
    for (const auto& [path, value] : options) s.Set("C", path, value);
  }
  qzhost::ModelRecord& r() { return s.Record("C"); }
  // The cooler's own equations: "QZ_Eqn10+1", name and statement.
  V Names() {
    V out;
    for (const auto& e : r().equations) {
      const int k = e.group - m->firstGroup;
      if (k < 1) continue;  // the inlet mixer's
      out.push_back(e.name.substr(0, e.name.find('[')) + "+" + std::to_string(k));
    }
    return out;
  }
  int Count(int statement) {
    int n = 0;
    for (const auto& e : r().equations) n += e.group - m->firstGroup == statement ? 1 : 0;
    return n;
  }
};

TEST(Cooler, RegistersItsMembersAfterTheInletMixersPortsWithTheirKinds) {
  Cooler c;
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  const V lines = qztest::PropertyLines(*c.m);
  ASSERT_EQ(lines.size(), 9u + 66u);
  EXPECT_EQ(lines[9], "DELTA_T|QZ_Global|-");
  EXPECT_EQ(lines[14], "VALIDPHASES|QZ_VALIDPHASETYPE_TRIVOXCOOLER|Valid phases");
  EXPECT_EQ(V(lines.end() - 4, lines.end()),
            (V{"QZ_PEFLASH2_SET1|QZ_INTEGERSET|-",
               "PEFLASH2|QZ_ARRAY_I<QZ_PROPS_EFLASH,QZ_PROPS_EFLASH>|-",
               "QZ_PFLASH3_SET1|QZ_INTEGERSET|-",
               "PFLASH3|QZ_ARRAY_I<QZ_PROPS_FLASH3,QZ_PROPS_FLASH3>|-"}));
  for (const auto& [name, direction] : std::vector<std::pair<const char*, int>>{
           {"OUT_P", 8}, {"OUT_LK", 8}, {"IN_HS", 4}, {"OUT_HS", 8}, {"T", 0}})
    EXPECT_EQ(c.m->FindProperty(name)->Direction(), direction) << name;
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "VALIDPHASES")->String(), "Vapor-Liquid");
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "CHEMID")->String(), "");
}

// The property sub-model of each option case and its ties (m = 3 shared
// components).
TEST(Cooler, TiesThePropertySubModelOfTheOptionCase) {
  struct Case {
    Options options;
    int first, last;  // the statements with instances among 1 to 57
    int perComponent; // statements with one instance per component
    const char* array;
  } cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, 1, 6, 1, "PVAP"},
      {{{"VALIDPHASES", "vapor-only"}, {"EFLASH", "Yes"}}, 7, 12, 1, "PEVAP"},
      {{{"VALIDPHASES", "Vapor-Liquid"}}, 13, 25, 3, "PFLASH2"},
      {{{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}, 26, 39, 4, "PEFLASH2"},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 40, 57, 4, "PFLASH3"},
  };
  for (const auto& k : cases) {
    Cooler c(k.options);
    ASSERT_TRUE(c.s.Run()) << k.array << "\n" << c.s.Errors();
    int equations = 0;
    for (int s = 1; s <= 57; ++s) {
      const int n = c.Count(s);
      if (s < k.first || s > k.last) EXPECT_EQ(n, 0) << k.array << " " << s;
      else EXPECT_TRUE(n == 1 || n == 3) << k.array << " " << s;
      equations += n;
    }
    const int statements = k.last - k.first + 1;
    EXPECT_EQ(equations, statements - k.perComponent + 3 * k.perComponent) << k.array;
    for (const char* array : {"PVAP", "PEVAP", "PFLASH2", "PEFLASH2", "PFLASH3"}) {
      QZ_Matrix* a = c.m->FindProperty(array)->AsMatrix();
      EXPECT_EQ(a->ElementCount(), std::string(array) == k.array ? 1 : 0) << k.array << array;
    }
  }
}

TEST(Cooler, TieStreamsTakeTheSubModelMemberFirst) {
  Cooler c({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}});
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  auto text = [&](const char* name, int k = 0) {
    return qztest::Text(c.r(), qztest::Equations(c.r(), name)[k]->stream);
  };
  EXPECT_EQ(text("QZ_Eqn35"), "[20] PEFLASH2(1).T T");
  EXPECT_EQ(text("QZ_Eqn37", 2), "[20] PEFLASH2(1).Z(C) OUT_P.Z(C)");
  EXPECT_EQ(text("QZ_Eqn48", 1), "[20] PEFLASH2(1).GEN(B) GEN(B)");
  // The electrolyte flash was handed the phases and the chemistry.
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "PEFLASH2(1).VALIDPHASES")->String(), "Vapor-Liquid");
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "PEFLASH2(1).CHEMISTRYNAME")->String(),
               "Chemistry.Brine");
}

// An electrolyte chemistry on the component list makes the flash one on
// true components, and the flash is handed the phases and the chemistry.
TEST(Cooler, TheChemistryOfTheComponentListChoosesTheTrueComponentFlash) {
  Cooler c;
  c.m->ComponentList().Options().Set("CHEMISTRY", QZ_StrSetValue("Brine\""));
  c.m->ComponentList().Options().Set("TRUE-COMP", QZ_StrSetValue("Yes\""));
  c.s.Set("C", "CHEMISTRYNAME", "Chemistry.Brine");
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "CHEMID")->String(), "Chemistry.Brine");
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "EFLASH")->String(), "Yes");
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "TRUECOMPS")->String(), "Yes");
  EXPECT_EQ(c.m->FindProperty("PEFLASH2")->AsMatrix()->ElementCount(), 1);
  EXPECT_EQ(c.Count(26), 1);
  EXPECT_STREQ(c.s.Flowsheet().Find("C", "PEFLASH2(1).CHEMISTRYNAME")->String(),
               "Chemistry.Brine");
}

// The outlet forms, the pressure drop and the densities by option.
TEST(Cooler, OutletPressureAndDensityStatements) {
  struct Case {
    Options options;
    bool knockout;
    V names;  // the names of statements 58 to 66, in order
  } cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, false,
       {"QZ_Eqn68+58", "QZ_Eqn71+58", "QZ_Eqn72+58", "QZ_Eqn72+58", "QZ_Eqn72+58",
        "QZ_Eqn73+58", "QZ_Eqn74+58", "QZ_Eqn75+58", "QZ_Eqn97+59", "QZ_Eqn98+60",
        "QZ_Eqn99+61", "QZ_Eqn113+63", "QZ_Eqn114+64", "QZ_Eqn117+66", "QZ_Eqn118+66"}},
      {{{"VALIDPHASES", "Vapor-Only"}, {"PRESOPT", "Calculated"}}, false,
       {"QZ_Eqn68+58", "QZ_Eqn71+58", "QZ_Eqn72+58", "QZ_Eqn72+58", "QZ_Eqn72+58",
        "QZ_Eqn73+58", "QZ_Eqn74+58", "QZ_Eqn75+58", "QZ_Eqn76+58", "QZ_Eqn97+59",
        "QZ_Eqn98+60", "QZ_Eqn100+61", "QZ_Eqn101+61", "QZ_Eqn113+63", "QZ_Eqn114+64",
        "QZ_Eqn117+66", "QZ_Eqn118+66"}},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PRESOPT", "calculated"}, {"TRUECOMPS", "Yes"}},
       true,
       {"QZ_Eqn78+58", "QZ_Eqn80+58", "QZ_Eqn81+58", "QZ_Eqn82+58", "QZ_Eqn83+58",
        "QZ_Eqn84+58", "QZ_Eqn84+58", "QZ_Eqn84+58", "QZ_Eqn87+58", "QZ_Eqn87+58",
        "QZ_Eqn87+58", "QZ_Eqn88+58", "QZ_Eqn89+58", "QZ_Eqn90+58", "QZ_Eqn91+58",
        "QZ_Eqn91+58", "QZ_Eqn91+58", "QZ_Eqn92+58", "QZ_Eqn93+58", "QZ_Eqn94+58",
        "QZ_Eqn95+58", "QZ_Eqn96+58", "QZ_Eqn98+60", "QZ_Eqn104+61", "QZ_Eqn105+61",
        "QZ_Eqn106+61", "QZ_Eqn107+62", "QZ_Eqn108+62", "QZ_Eqn109+62", "QZ_Eqn110+62",
        "QZ_Eqn111+62", "QZ_Eqn111+62", "QZ_Eqn111+62", "QZ_Eqn112+62", "QZ_Eqn113+63",
        "QZ_Eqn114+64", "QZ_Eqn123+66", "QZ_Eqn124+66"}},
  };
  for (const auto& k : cases) {
    Cooler c(k.options, k.knockout);
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    V names = c.Names();
    V tail;
    for (const auto& n : names)
      if (std::stoi(n.substr(n.find('+') + 1)) >= 58) tail.push_back(n);
    EXPECT_EQ(tail, k.names);
  }
  Cooler c({{"TRUECOMPS", "Yes"}}, true);
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  EXPECT_EQ(qztest::NonZeros(c.r(), *qztest::Equations(c.r(), "QZ_Eqn84")[0]),
            (V{"FIN", "ZIN(A)", "OUT_P.F", "OUT_LK.F", "GEN(A)", "OUT_P.F", "OUT_P.Z(A)",
               "OUT_LK.F", "OUT_LK.Z(A)"}));
  EXPECT_EQ(qztest::Text(c.r(), qztest::Equations(c.r(), "QZ_Eqn98")[0]->stream),
            "[19] OUT_P.P [20] PDROP PIN");
  EXPECT_EQ(qztest::Text(c.r(), qztest::Equations(c.r(), "QZ_Eqn81[1]")[0]->stream),
            "[proc QL81IF_spminrmp 1] OUT_P.FRAC AVIN VF");
}

TEST(Cooler, HeatStreams) {
  Cooler without;
  ASSERT_TRUE(without.s.Run()) << without.s.Errors();
  EXPECT_EQ(qztest::Text(without.r(), qztest::Equations(without.r(), "QZ_Eqn114")[0]->stream),
            "[19] OUT_HS.Q [20] QR [44] [0]");
  EXPECT_TRUE(qztest::Equations(without.r(), "QZ_Eqn115").empty());
  Cooler with({}, false, true);
  ASSERT_TRUE(with.s.Run()) << with.s.Errors();
  EXPECT_EQ(qztest::Text(with.r(), qztest::Equations(with.r(), "QZ_Eqn115")[0]->stream),
            "[1] OUT_HS.Q");
}

TEST(Cooler, LargestFeedFraction) {
  const double lowest = -std::numeric_limits<double>::max();
  {
    std::string error;
    auto* alone = static_cast<QZ_TRIVOXCOOLER*>(Models().Create("TRIVOXCOOLER", error));
    ASSERT_NE(alone, nullptr) << error;
    EXPECT_EQ(alone->Max00000000240141C0(-1, 0.0), lowest);  // no feed
    alone->Release();
  }
  Cooler c;
  EXPECT_EQ(c.m->Max00000000240141C0(5, 0.3), lowest);
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  c.s.State("C", "IN_F.CONNECTION(S1).FRAC", 0.6);
  c.s.State("C", "IN_F.CONNECTION(S2).FRAC", 0.9);
  EXPECT_EQ(c.m->Max00000000240141C0(-1, 0.0), 0.9);
  EXPECT_EQ(c.m->Max0000000024015840(0, 0.6), 1.0);
  EXPECT_EQ(c.m->Max00000000240141C0(1, 0.6), 0.0);
  EXPECT_EQ(c.m->Max00000000240141C0(2, 0.6), lowest);
}

// The single outlet of a two-phase cooler at a consistent state: the
// stream balances, the outlet's fraction, state and enthalpy, the pressure
// drop, the heat stream and the densities vanish.
TEST(Cooler, BalancesVanishAtAConsistentState) {
  Cooler c;
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  const std::map<std::string, double> state = {
      {"FIN", 100.0}, {"OUT_P.F", 100.0}, {"ZIN(A)", 0.2}, {"ZIN(B)", 0.3}, {"ZIN(C)", 0.5},
      {"OUT_P.Z(A)", 0.2}, {"OUT_P.Z(B)", 0.3}, {"OUT_P.Z(C)", 0.5},
      {"HIN", -0.1}, {"VF", 0.75}, {"LF", 0.25}, {"HV", -0.11}, {"HL", -0.15},
      {"OUT_P.H", 0.75 * -0.11 + 0.25 * -0.15}, {"HDIFF", 0.75 * -0.11 + 0.25 * -0.15 + 0.1},
      {"IN_F.CONNECTION(S1).FRAC", 0.6}, {"IN_F.CONNECTION(S2).FRAC", 0.9}, {"OUT_P.FRAC", 0.9},
      {"T", 40.0}, {"OUT_P.T", 40.0}, {"P", 9.5}, {"OUT_P.P", 9.5}, {"PIN", 10.0},
      {"PDROP", 0.5}, {"QR", -2.0}, {"OUT_HS.Q", 2.0}, {"RHOV", 0.4}, {"RHOL", 40.0},
      {"RHO", 1.0 / (0.75 / 0.4 + 0.25 / 40.0)}, {"OUT_P.V", 0.75 / 0.4 + 0.25 / 40.0}};
  for (const auto& [path, value] : state) c.s.State("C", path, value);
  int evaluated = 0;
  for (const auto& e : c.r().equations) {
    if (e.procedure || e.group - c.m->firstGroup < 58) continue;
    ++evaluated;
    EXPECT_NEAR(qzhost::EvaluateEquation(e, {}), 0.0, 1e-12) << e.name;
  }
  // 68, 71, three of 72, 73, 74, 75, 77, 98, 114, 121, 122.
  EXPECT_EQ(evaluated, 13);
}

}  // namespace
