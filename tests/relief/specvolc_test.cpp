// The specific-volume fit of a relief path, driven alone through its
// exported factory.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Fit {
  Sheet s;
  // Options left empty keep the model's own values.
  explicit Fit(const char* phases = nullptr, const char* truecomps = nullptr,
               const V& components = {"A", "B", "C"}) {
    s.Add(Models(), "PSV_SPECVOLC", "F");
    s.Components("F", components);
    if (phases) s.Set("F", "VALIDPHASES", phases);
    if (truecomps) s.Set("F", "TRUECOMPS", truecomps);
  }
  qzhost::ModelRecord& r() { return s.Record("F"); }
  // The equations the host counts: a conditional block's branches share one.
  int Count() {
    std::set<int> indices;
    for (const auto& e : r().equations) indices.insert(e.index);
    return static_cast<int>(indices.size());
  }
  double Residual(const std::string& name) {
    return qzhost::EvaluateEquation(*qztest::Equations(r(), name).at(0), {});
  }
};

TEST(SpecVolFit, RegistersItsPropertiesWithEachInternalSetBeforeItsArray) {
  Fit f;
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  V want = {"EPS", "LARGE", "ONE", "T_MAX", "T_MIN", "UCF12", "UCF3", "ZERO", "GJ_TO_MJ",
            "MJ_TO_J", "KJ_TO_J", "VALIDPHASES", "P", "Z", "S_IN", "MW", "POUT", "P_T0",
            "VFACTOR", "LFACTOR", "L1FACTOR", "L2FACTOR", "SIM_ALPHA", "SIM_BETA", "SIM_ALPHA_X",
            "SIM_BETA_X", "V_E0", "V_A", "DV1_X", "DV2_X", "DV1", "DV2", "DERIV", "RESID"};
  for (const char* n : {"1", "2", "3"})
    for (const char* m : {"P", "T", "V_E", "LFE", "LF1E", "LF2E", "VFE", "RHOVE", "RHOLE",
                          "RHOL1E", "RHOL2E", "BETAE"})
      want.push_back(std::string(m) + n);
  for (const char* m : {"TRUECOMPS", "CHEMISTRYNAME", "FP1", "FP2", "FP3", "FIN", "GENP1", "GENP2",
                        "GENP3", "S_INO", "S_INP1", "S_INP2", "S_INP3", "ZIN", "ZP1", "ZP2", "ZP3"})
    want.push_back(m);
  for (const char* n : {"1", "2", "3"})
    for (const char* a : {"2P", "2EP", "3P"}) {
      want.push_back(std::string("QZ_ENTR_") + a + n + "_SET1");
      want.push_back(std::string("ENTR_") + a + n);
    }
  for (const char* m : {"POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"}) want.push_back(m);
  V got;
  for (int i = 0; i < f.r().model->PropertyCount(); ++i)
    got.push_back(f.r().model->Property(i)->Name());
  EXPECT_EQ(got, want);
  auto lines = qztest::PropertyLines(*f.r().model);
  EXPECT_EQ(lines[71], "CHEMISTRYNAME|QZ_GLOBALSTRUCTUREREFNAME<QZ_CHEMISTRY>|Name of the Global "
                       "Structure of Electrolyte Chemistry Information");
  EXPECT_EQ(lines[88], "ENTR_2P1|QZ_ARRAY_I<QZ_PROPS_FLASH2_ENTR,QZ_PROPS_FLASH2_ENTR>|-");
  EXPECT_EQ(lines[45], "BETAE1|QZ_FRACTION|Molar ratio of first liquid phase to total liquid");
}

// The options choose the flash of each point, in the internal sets, and the
// equations: per point 7 + C links for two phases (7 + 2C on true
// components, 9 + C and the liquid split for three phases), the 16 common
// ones and the true-component balances.
TEST(SpecVolFit, TheOptionsChooseTheFlashesAndTheEquations) {
  struct Case {
    const char* phases;
    const char* truecomps;
    const char* sets;  // 2P, 2EP, 3P of point 1: 1 when it has its element
    int equations;
  };
  const int C = 3;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", nullptr, "100", 37 + 3 * C},
           {"Vapor-Liquid", "Yes", "010", 43 + 9 * C},
           {"Vapor-Liquid-Liquid", nullptr, "001", 52 + 3 * C},
           {"Vapor-Liquid-Liquid", "Yes", "001", 52 + 3 * C + 3 * (2 + C)},
           {"vapor-liquid-liquid", nullptr, "001", 52 + 3 * C},
           {"VAPOR-LIQUID", nullptr, "100", 37 + 3 * C},
           {"Vapor-Only", nullptr, "000", 15},
           {"Vapor-Only", "Yes", "000", 15 + 3 * (2 + C)},
       }) {
    SCOPED_TRACE(std::string(c.phases) + " " + (c.truecomps ? c.truecomps : "-"));
    Fit f(c.phases, c.truecomps);
    ASSERT_TRUE(f.s.Run()) << f.s.Errors();
    EXPECT_EQ(f.Count(), c.equations);
    std::string sets;
    for (const char* n : {"1", "2", "3"}) {
      std::string point;
      for (const char* a : {"2P", "2EP", "3P"}) {
        auto* set = f.s.Flowsheet().Find("F", std::string("QZ_ENTR_") + a + n + "_SET1");
        ASSERT_NE(set, nullptr);
        point += std::string(set->CurrentValue().Text()) == "{1}" ? "1" : "0";
      }
      EXPECT_EQ(point, c.sets) << n;
    }
    // The set-up registers what the streams push, one for one.
    for (const auto& e : f.r().equations) {
      if (e.procedure) continue;
      V operands;
      for (const auto& t : e.stream)
        if (t.IsOperand()) operands.push_back(qztest::Tokens(f.r(), {t})[0]);
      EXPECT_EQ(qztest::NonZeros(f.r(), e), operands) << e.name;
    }
  }
}

}  // namespace
