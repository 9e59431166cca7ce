// The pumparound, driven through its exported factory: its members, the
// property sub-model its phases select, its assignments, its products by
// phase and its heat ports, and its duty balance at a consistent state.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "column/pumparound.h"
#include "tests/column/exchanger_support.h"

namespace {

using V = qztest::Block::V;
using Settings = qztest::Block::Settings;

struct Pumparound : qztest::Block {
  explicit Pumparound(const Settings& settings = {}, V components = {"A", "B"})
      : Block("PUMPAROUND", "P", settings, components) {}
  QZ_PUMPAROUND& model() { return *dynamic_cast<QZ_PUMPAROUND*>(r().model); }
};

TEST(Pumparound, RegistersItsPropertiesInOrder) {
  Pumparound t;
  t.Run();
  V lines = qztest::PropertyLines(*t.r().model);
  ASSERT_EQ(lines.size(), 68u);
  EXPECT_EQ(lines[0], "DELTA_T|QZ_Global|-");
  EXPECT_EQ(lines[6], "SOURCEPHASE|QZ_VALIDSHORTPHASETYPE|Source phase");
  EXPECT_EQ(lines[8], "DESTVAPTYPE|QZ_DESTPARAMETER_PUMPAROUND|Vapor destination type");
  EXPECT_EQ(lines[12], "LIQIDMETHOD|QZ_LIQIDMETHODPARAM|Liquid phase identification method");
  EXPECT_EQ(lines[51],
            "CHEMISTRYNAME|QZ_GLOBALSTRUCTUREREFNAME<QZ_CHEMISTRY>|Name of the Global Structure "
            "of Electrolyte Chemistry Information");
  V last;
  for (std::size_t i = 52; i < lines.size(); ++i) last.push_back(lines[i].substr(0, lines[i].find('|')));
  EXPECT_EQ(last, (V{"QZ_PVAP_SET1", "PVAP", "QZ_PLIQ_SET1", "PLIQ", "QZ_PELIQ_SET1", "PELIQ",
                     "QZ_PLIQW_SET1", "PLIQW", "QZ_PFLASH2_SET1", "PFLASH2", "QZ_PEFLASH2_SET1",
                     "PEFLASH2", "QZ_PFLASH3_SET1", "PFLASH3", "QZ_PFLASH2W_SET1", "PFLASH2W"}));
  QZ_DESTPARAMETER_PUMPAROUND dest(true);
  EXPECT_STREQ(v(dest), "STAGE");
  EXPECT_STREQ(dest.ValidValues().Text(), "{\"CONDENSER\",\"DECANTER\",\"STAGE\"}");
  EXPECT_EQ(dest.QZ_DefaultVALID(), QZ_DESTPARAMETER_PUMPAROUND(false).QZ_DefaultVALID());
}

TEST(Pumparound, AssignsDefaultsAndPassesSettingsOn) {
  Pumparound t(Settings{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"KEYCOMPS", "A"}},
               {"A", "B", "C", "D"});
  t.Run();
  EXPECT_EQ(t.Assigned(1, 5), (V{"1 DELTA_T=5.0", "2 P_MAX=500.0", "3 P_MIN=1e-05",
                                 "4 T_MAX=9726.85", "5 T_MIN=-253.15"}));
  V sets = t.Assigned(6, 13);
  ASSERT_EQ(sets.size(), 8u);
  EXPECT_EQ(sets[6], "12 QZ_PFLASH3_SET1={1}");
  EXPECT_EQ(t.Assigned(14, 19),
            (V{"14 SOURCESTAGE=1", "15 SOURCEPHASE=\"V\"", "16 DESTVAP=1",
               "17 DESTVAPTYPE=\"STAGE\"", "18 DESTLIQ=1", "19 DESTLIQTYPE=\"STAGE\""}));
  for (int ordinal : {26, 27, 28, 29, 34}) {
    V split = t.Assigned(ordinal, ordinal);
    ASSERT_EQ(split.size(), 4u) << ordinal;
    for (const auto& line : split) EXPECT_NE(line.find("=0.25"), std::string::npos) << line;
  }
  EXPECT_EQ(t.Assigned(40, 48), (V{"41 TRUECOMPS=\"No\"", "46 PFLASH3(1).LIQIDMETHOD=\"\"",
                                   "47 PFLASH3(1).KEYCOMPS={\"A\"}"}));
  // Liquid on true components: the electrolyte liquid takes the phases and
  // the chemistry's name.
  Pumparound e(Settings{{"VALIDPHASES", "Liquid-Only"}});
  e.Chemistry();
  e.Run();
  EXPECT_EQ(e.Assigned(40, 48),
            (V{"40 TRUECOMPS=\"Yes\"", "42 PELIQ(1).VALIDPHASES=\"Liquid-Only\"",
               "43 PELIQ(1).CHEMISTRYNAME=\"Chemistry.GLOBAL\""}));
  EXPECT_NE(e.s.Flowsheet().Record("P", "PELIQ(1)"), nullptr);
}

// The phases pick the sub-model's links (statements 1 to 80) and the
// products' block of statement 82.
TEST(Pumparound, ThePhasesPickTheLinksAndTheProducts) {
  struct Case {
    const char* phases;
    bool chemistry;
    int first, last;       // the statements of the links
    std::size_t links;     // their equations
    std::size_t products;  // statement 82's, its procedure equation included
  };
  // n = 2 components everywhere.
  const std::vector<Case> cases = {
      {"Vapor-Only", false, 1, 5, 4 + 2, 8 + 2 + 2},
      {"vapor-only", false, 1, 5, 4 + 2, 8 + 2 + 2},
      {"Liquid-Only", false, 6, 10, 4 + 2, 8 + 2 + 2},
      {"Liquid-Only", true, 11, 16, 4 + 2 + 2, 8 + 2 + 2},
      {"Liquid-FreeWater", false, 17, 27, 8 + 3 * 2, 10 + 2 + 2},
      {"Vapor-Liquid", false, 28, 38, 8 + 3 * 2, 8 + 2 + 2},
      {"Vapor-Liquid", true, 39, 50, 4 * 2 + 6 + 2, 8 + 2 + 2 + 2},
      {"Vapor-Liquid-Liquid", false, 51, 65, 11 + 4 * 2, 11 + 2 + 2},
      {"Vapor-Liquid-FreeWater", false, 66, 80, 11 + 4 * 2, 11 + 2 + 2},
      {"Solid-Only", false, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Pumparound t(Settings{{"VALIDPHASES", c.phases}});
    if (c.chemistry) t.Chemistry();
    t.Run();
    SCOPED_TRACE(std::string(c.phases) + (c.chemistry ? " true" : ""));
    EXPECT_EQ(t.Names(1, 80).size(), c.links);
    if (c.last >= c.first) EXPECT_EQ(t.Names(c.first, c.last).size(), c.links);
    EXPECT_EQ(t.Names(82, 82).size(), c.products);
  }
  // The vapour-liquid flash on true components: 4n + 6 in statements 41 to 50.
  Pumparound ve;
  ve.Chemistry();
  ve.Run();
  EXPECT_EQ(ve.Names(41, 50).size(), 4u * 2 + 6);
  EXPECT_EQ(ve.Stream("QZ_Eqn43"), "[20] PEFLASH2(1).Z(A) ZT(A)");
  EXPECT_EQ(ve.Stream("QZ_Eqn82"), "[20] PUMPIN.F [21] FT [20] 1.0 [44] GEN(A) GEN(B) [0]");
  EXPECT_EQ(ve.Names(81, 81), (V{"QZ_Eqn82", "QZ_Eqn83"}));
  // Free water with the liquid split: the procedure among the block's
  // equations, the integer 1 of the mixing and the real 1.0 of the density.
  Pumparound w(Settings{{"VALIDPHASES", "Liquid-FreeWater"}});
  w.Run();
  V block = w.Names(82, 82);
  EXPECT_EQ(V(block.begin(), block.begin() + 4),
            (V{"QZ_Eqn106", "QZ_Eqn107", "QZ_Eqn108[1]", "QZ_Eqn109"}));
  EXPECT_EQ(w.Stream("QZ_Eqn109"), "[20] LIQOUT.Z(A) [19] [21] BETA X1(A) [21] [20] 1 BETA X2(A)");
  EXPECT_EQ(w.Stream("QZ_Eqn111"),
            "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1.0 BETA RHOL2");
  EXPECT_EQ(w.Stream("QZ_Eqn108[1]"), "[proc QL81IF_spdivi 1] BETA LF1 LF");
  auto e = qztest::Equations(w.r(), "QZ_Eqn110");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(qztest::NonZeros(w.r(), *e[0]), (V{"LIQOUT.H", "BETA", "HL1", "BETA", "HL2"}));
  Pumparound vap(Settings{{"VALIDPHASES", "Vapor-Only"}});
  vap.Run();
  EXPECT_EQ(vap.Stream("QZ_Eqn84"), "[19] -1.0 VAPOUT.FRAC");
  EXPECT_EQ(vap.Stream("QZ_Eqn3"), "[20] PVAP(1).Y(A) PUMPIN.Z(A)");
}

// The heat ports: the specified duty's code and the zero flow of an
// unconnected port; the procedures keep their groups whatever.
TEST(Pumparound, TheHeatPortsCloseTheDuty) {
  struct Case {
    bool in, out;
    V names;
    V spec;
  };
  const std::vector<Case> cases = {
      {true, false, {"QZ_Eqn149"}, {"48 QR.SPEC=Free"}},
      {false, false, {"QZ_Eqn150"}, {}},
      {false, true, {"QZ_Eqn150"}, {}},
      {true, true, {}, {}},
  };
  for (const Case& c : cases) {
    Pumparound t;
    if (c.in) t.Connect("IN_HS");
    if (c.out) t.Connect("OUT_HS");
    t.Run();
    SCOPED_TRACE(std::to_string(c.in) + std::to_string(c.out));
    EXPECT_EQ(t.Names(89, 89), c.names);
    EXPECT_EQ(t.Assigned(48, 48), c.spec);
    EXPECT_EQ(t.Names(90, 92), (V{"QZ_Eqn151[1]", "QZ_Eqn152[1]", "QZ_Eqn153[1]"}));
  }
  Pumparound t;
  t.Run();
  EXPECT_EQ(t.Stream("QZ_Eqn150"), "[1] IN_HS.Q");
  EXPECT_EQ(t.Stream("QZ_Eqn148"), "[19] OUT_HS.Q [20] QR IN_HS.Q");
  EXPECT_EQ(t.Stream("QZ_Eqn151[1]"), "[proc QL81IF_spqspc 1] Q QR T");
  // The duty balance vanishes where what leaves is what comes in less the
  // duty.
  t.s.State("P", "IN_HS.Q", 3.0);
  t.s.State("P", "QR", 1.25);
  t.s.State("P", "OUT_HS.Q", 1.75);
  bool seen = false;
  for (const auto& [name, value] : qztest::Residuals(t.r()))
    if (name.rfind("QZ_Eqn148#", 0) == 0) {
      EXPECT_NEAR(value, 0.0, 1e-12);
      seen = true;
    }
  EXPECT_TRUE(seen);
}

TEST(Pumparound, TheHelperSumsTheGeneration) {
  Pumparound t({}, {"A", "B", "C"});
  t.Run();
  EXPECT_EQ(t.model().Sigma00000000241485A0(), 0.0);
  t.s.State("P", "GEN(A)", 1.0);
  t.s.State("P", "GEN(B)", 2.0);
  t.s.State("P", "GEN(C)", 3.0);
  EXPECT_DOUBLE_EQ(t.model().Sigma00000000241485A0(), 6.0);
}

}  // namespace
