// The refinery column's reboiler, driven through its exported factory: its
// members, its heating-option type, the sub-models its options switch on and
// its assignments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/reboilerkiv.h"
#include "tests/column/exchanger_support.h"

namespace {

using V = qztest::Block::V;
using Settings = qztest::Block::Settings;

struct Reboiler : qztest::Block {
  explicit Reboiler(const Settings& settings = {}, V components = {"A", "B"})
      : Block("REBOILERKIV", "R", settings, components) {}
  // The arrays whose internal set holds its element after the last sizing.
  V Made() {
    V out;
    for (const auto& line : Assigned(32, 42))
      if (line.size() > 4 && line.substr(line.size() - 4) == "={1}")
        out.push_back(line.substr(line.find(' ') + 4, line.find("_SET1") - line.find(' ') - 4));
    return out;
  }
};

TEST(ReboilerKiv, RegistersItsPropertiesInOrder) {
  Reboiler t;
  t.Run();
  V lines = qztest::PropertyLines(*t.r().model);
  ASSERT_EQ(lines.size(), 238u);
  EXPECT_EQ(lines[0], "DEL_PL|QZ_Global|-");
  EXPECT_EQ(lines[8], "GLOBALTIMESCALER|QZ_Global|Seconds per model time unit");
  EXPECT_EQ(lines[38], "HEATOPT|QZ_HEATOPTTYPE2_REBOILERKIV|Heat transfer option");
  EXPECT_EQ(lines[56], "THERMALEFFTYPE|QZ_THERMALEFFICTYPE|Thermal efficiency type");
  EXPECT_EQ(lines[68], "Q|QZ_ENTHFLOW|Actual duty ");
  EXPECT_EQ(lines[164], "X_AB|QZ_ARRAY_SS<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-");
  EXPECT_EQ(lines[216], "QZ_PFLASH2_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(lines[217], "PFLASH2|QZ_ARRAY_I<QZ_PROPS_FLASH2_EXT,QZ_PROPS_FLASH2_EXT>|-");
  EXPECT_EQ(lines[237], "PFLASH2WON|QZ_ARRAY_IS<QZ_PROPS_FLASH2W,QZ_PROPS_FLASH2W>|-");
  int ports = 0;
  const QZ_ModelType& m = *t.r().model;
  for (int i = 0; i < m.PropertyCount(); ++i)
    if (m.Property(i)->HostPortKind() >= 0) {
      ++ports;
      std::string name = m.Property(i)->Name();
      EXPECT_EQ(m.Property(i)->HostPortKind(), name == "IN_HS" || name == "OUT_HS" ? 2 : 0) << name;
    }
  EXPECT_EQ(ports, 11);
  QZ_HEATOPTTYPE2_REBOILERKIV heat(true);
  EXPECT_STREQ(v(heat), "Constant duty");
  EXPECT_STREQ(heat.ValidValues().Text(),
               "{\"Condensing\",\"Constant duty\",\"Constant temperature\",\"Dynamic\",\"LMTD\"}");
}

// The options switch the sub-models on, from the values the assignments
// leave.
TEST(ReboilerKiv, TheOptionsSwitchTheSubModels) {
  struct Case {
    Settings settings;
    bool feedAbove;
    V made;
  };
  const std::vector<Case> cases = {
      {{}, false, {"PFLASH2", "PFLASH2AB", "PFLASH2ON"}},
      {{}, true, {"PFLASH2", "PVAPOUT2", "PFLASH2AB", "PFLASH2ON"}},
      {{{"VALIDPHASES", "vapor-liquid-freewater"}, {"THERMALEFFTYPE", "Vapor"}},
       false,
       {"PFLASH2WEQ", "PVAPOUT", "PFLASH2AB", "PFLASH2ON"}},
      {{{"THERMALEFFTYPE", "Liquid"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}},
       false,
       {"PFLASH2EQ", "PLIQOUT", "PFLASH2WAB", "PFLASH2WON"}},
  };
  for (const Case& c : cases) {
    Reboiler t(c.settings);
    if (c.feedAbove) t.Connect("FAB", {"F1"});
    t.Run();
    EXPECT_EQ(t.Made(), c.made);
  }
}

TEST(ReboilerKiv, AssignsItsDefaultsAndTheDutysSpecification) {
  Reboiler t({}, {"A", "B", "C", "D"});
  t.Connect("FAB", {"F1"});
  t.Run();
  EXPECT_EQ(t.Assigned(1, 2), (V{"1 DEL_PL=1e-04", "2 DEL_PU=5.0"}));
  EXPECT_EQ(t.Assigned(17, 18), (V{"17 TAMB=10.0", "18 TAMB.SPEC=Fixed"}));
  for (int ordinal : {92, 99, 101, 104}) {
    V split = t.Assigned(ordinal, ordinal);
    ASSERT_EQ(split.size(), 4u) << ordinal;
    for (const auto& line : split) EXPECT_NE(line.find("=0.25"), std::string::npos) << line;
  }
  EXPECT_EQ(t.Assigned(100, 100), V{"100 ABOVES={\"F1\"}"});
  EXPECT_EQ(t.Assigned(130, 138), (V{"132 EFFTYPE=\"Vaporization\"", "134 QR.SPEC=Fixed"}));
  struct Case {
    const char* option;
    bool heatIn;
    V spec;
  };
  const std::vector<Case> cases = {
      {"Constant duty", true, {"77 QR.SPEC=Fixed", "133 QR.SPEC=Free"}},
      {"Constant duty", false, {"77 QR.SPEC=Fixed", "134 QR.SPEC=Fixed"}},
      {"Constant temperature", false, {"77 QR.SPEC=Fixed", "135 QR.SPEC=Free"}},
      {"LMTD", false, {"77 QR.SPEC=Fixed", "136 QR.SPEC=Free"}},
      {"Dynamic", false, {"77 QR.SPEC=Fixed", "137 QR.SPEC=Free"}},
      {"Condensing", false, {"77 QR.SPEC=Fixed", "138 QR.SPEC=Free"}},
  };
  for (const Case& c : cases) {
    Reboiler r(Settings{{"HEATOPT", c.option}});
    if (c.heatIn) r.Connect("IN_HS", {"H1"});
    r.Run();
    V spec;
    for (const auto& line : r.Assigned(77, 138))
      if (line.find("QR.SPEC") != std::string::npos) spec.push_back(line);
    EXPECT_EQ(spec, c.spec) << c.option;
  }
  Reboiler hy(Settings{{"NHYPASS", "2"}});
  hy.Run();
  EXPECT_EQ(hy.Assigned(58, 58), V{"58 HYPASS={1,2}"});
}

// Murphree efficiency with feed vapour on the stage hands the efficiency to
// the equilibrium flash that the thermal efficiency switched on.
TEST(ReboilerKiv, TheEquilibriumFlashTakesTheEfficiency) {
  Reboiler t(Settings{{"EFFTYPE", "Murphree"}, {"ONSVAP", "V1"}, {"THERMALEFFTYPE", "Vapor"}});
  t.Connect("FON", {"V1"});
  t.Run();
  EXPECT_EQ(t.Assigned(130, 132), V{"130 PFLASH2EQ(1).EFFTYPE=\"Murphree\""});
  Reboiler w(Settings{{"EFFTYPE", "Murphree"}, {"ONSVAP", "V1"}, {"THERMALEFFTYPE", "Liquid"},
                      {"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  w.Connect("FON", {"V1"});
  w.Run();
  EXPECT_EQ(w.Assigned(130, 132), V{"131 PFLASH2WEQ(1).EFFTYPE=\"Murphree\""});
}

// The helpers sum their terms from current values; the other feeds are the
// feeds on the stage less the liquid and the vapour ones.
TEST(ReboilerKiv, TheHelpersSumTheirTerms) {
  Reboiler t(Settings{{"ONS", "F2"}});
  t.Connect("FAB", {"A1", "A2"});
  t.Connect("FON", {"F1", "F2", "F3"});
  t.Run();
  auto& m = *dynamic_cast<QZ_REBOILERKIV*>(t.r().model);
  EXPECT_EQ(m.Sigma0000000024AC83A0(), 0.0);  // no vapour feed on the stage
  auto set = [&](const std::string& path, double value) { t.s.State("R", path, value); };
  set("FL_AB(A1)", 2.0);
  set("FL_AB(A2)", 3.0);
  set("HL_AB(A1)", 10.0);
  set("HL_AB(A2)", -1.0);
  EXPECT_DOUBLE_EQ(m.Sigma0000000024AC7B60(), 17.0);
  EXPECT_DOUBLE_EQ(m.Sigma0000000024BB9130(), 17.0);
  EXPECT_DOUBLE_EQ(m.Sigma0000000024AC9020(), 5.0);
  for (const char* f : {"F1", "F2", "F3"}) {
    set(std::string("FON.CONNECTION(") + f + ").F", f[1] - '0');
    set(std::string("FON.CONNECTION(") + f + ").Z(B)", 0.5);
  }
  EXPECT_DOUBLE_EQ(m.Sigma0000000024AC9560(), 1.0 + 3.0);  // F2 is a liquid feed
  QZ_StringSetIter b(QZ_StrSetValue("A\"B\""));
  b.Next();
  b.Next();
  EXPECT_DOUBLE_EQ(m.Sigma0000000024BB9930(b), 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma0000000024AC7560(b), 3.0);
  EXPECT_STREQ(v(b), "B");
}

}  // namespace
