// The compression-path integration, driven through its exported factory
// inside an enclosing model that lends it the suction and discharge state,
// the efficiency, the polytropic head, the phase option and the feed
// composition: its properties, the flash sub-models its sets call for, its
// equations for each phase option and step rule, and its step,
// compressibility, exponent and head relations at a consistent state.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "host/memory.h"
#include "machine/comprintegration.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Path {
  Sheet s;
  explicit Path(const std::string& phases, const std::map<std::string, std::string>& options = {},
                const std::vector<std::string>& components = {"A", "B", "C"}) {
    QZ_ModelType* m = s.Add(Models(), "COMPRINTEGRATION", "I");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("I", "COMPRESSOR", error)) << error;
    s.Components("I", components);
    // The feed composition, an array over the model's components.
    // Made in the host's storage: the library's operator delete gives it back.
    using Array = QZ_ARRAY_S<QZ_MOLEFRACTION>;
    auto* z = ::new (MyAllocate(sizeof(Array))) Array;
    z->SetDim(static_cast<QZ_Set&>(m->ComponentList()));
    z->NewElements();
    EXPECT_TRUE(s.Flowsheet().Declare("COMPRESSOR", "Z", z, error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("I", error)) << error;
    s.Set("I", "VALIDPHASES", phases);
    for (const auto& [path, value] : options) s.Set("I", path, value);
  }
  qzhost::ModelRecord& r() { return s.Record("I"); }
  int Count(const std::string& name) {
    return static_cast<int>(qztest::Equations(r(), name).size());
  }
  QZ_Matrix* Array(const std::string& name) {
    QZ_Containable* p = r().model->FindProperty(name.c_str());
    return p ? p->AsMatrix() : nullptr;
  }
};

TEST(CompressionPath, RegistersItsPropertiesFlashSetsBeforeTheirArrays) {
  Path p("Vapor-Liquid");
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const V lines = qztest::PropertyLines(*p.r().model);
  ASSERT_EQ(lines.size(), 110u);
  EXPECT_EQ(lines[0], "EPS|QZ_Global|-");
  EXPECT_EQ(lines[7], "UEC4|QZ_Global|-");
  EXPECT_EQ(lines[8], "H_IN|QZ_External<QZ_ENTH_MOL>|-");
  EXPECT_EQ(lines[20], "Z|QZ_External<QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>>|-");
  EXPECT_EQ(lines[21],
            "INTEGRATIONSTEP|QZ_COMPRINTEGRATIONSTEP_COMPRINTEGRATION|Type of integration step");
  EXPECT_EQ(V(lines.end() - 6, lines.end()),
            (V{"QZ_PFLASH2W_SET1|QZ_INTEGERSET|-", "QZ_PFLASH2W_SET2|QZ_INTEGERSET|-",
               "PFLASH2W|QZ_ARRAY_II<QZ_PROPS_FLASH2W,QZ_PROPS_FLASH2W>|-",
               "QZ_PFLASH3_SET1|QZ_INTEGERSET|-", "QZ_PFLASH3_SET2|QZ_INTEGERSET|-",
               "PFLASH3|QZ_ARRAY_II<QZ_PROPS_FLASH3,QZ_PROPS_FLASH3>|-"}));
}

// One flash per interior point, of the phase option's kind alone.
TEST(CompressionPath, MakesTheFlashesOfThePhaseOptionAtInteriorPoints) {
  struct Case {
    const char* phases;
    int intervals;
    const char* array;  // the array with elements, or none
  } cases[] = {{"Vapor-Liquid", 5, "PFLASH2"},         {"vapor-only", 5, "PVAP"},
               {"Vapor-Liquid-FreeWater", 5, "PFLASH2W"}, {"Vapor-Liquid-Liquid", 5, "PFLASH3"},
               {"Vapor-Liquid", 1, nullptr},           {"Liquid-Only", 5, nullptr}};
  for (const auto& k : cases) {
    Path p(k.phases, {{"NINTERVALS", std::to_string(k.intervals)}});
    ASSERT_TRUE(p.s.Run()) << k.phases << "\n" << p.s.Errors();
    for (const char* name : {"PVAP", "PFLASH2", "PFLASH2W", "PFLASH3"}) {
      QZ_Matrix* a = p.Array(name);
      ASSERT_NE(a, nullptr) << name;
      V keys;
      for (int e = 0; e < a->ElementCount(); ++e) keys.push_back(a->ElementAt(e)->Name());
      if (k.array && std::string(name) == k.array)
        EXPECT_EQ(keys, (V{"1,2", "1,3", "1,4", "1,5"})) << k.phases << " " << name;
      else
        EXPECT_TRUE(keys.empty()) << k.phases << " " << name;
    }
  }
}

// The number of equations by phase option and step rule (3 components, 5
// intervals), and the equations at the points.
TEST(CompressionPath, EquationCountsByPhaseOptionAndStepRule) {
  struct Case {
    const char* phases;
    const char* step;
    int equations;
    std::map<std::string, int> counts;
  } cases[] = {
      {"Vapor-Liquid", "Equal DelP", 152,
       {{"QZ_Eqn30", 5}, {"QZ_Eqn33", 6}, {"QZ_Eqn13", 3}, {"QZ_Eqn49", 12}, {"QZ_Eqn52", 4},
        {"QZ_Eqn97", 5}, {"QZ_Eqn96", 0}, {"QZ_Eqn112", 3}, {"QZ_Eqn128", 1}}},
      {"Vapor-Liquid", "Equal PRatio", 152,
       {{"QZ_Eqn30", 0}, {"QZ_Eqn31", 4}, {"QZ_Eqn32", 1}}},
      {"Vapor-Only", "Equal DelP", 68,
       {{"QZ_Eqn34", 4}, {"QZ_Eqn38", 12}, {"QZ_Eqn5", 0}, {"QZ_Eqn103", 0}}},
      {"Vapor-Liquid-Liquid", "Equal DelP", 194,
       {{"QZ_Eqn74", 4}, {"QZ_Eqn91", 12}, {"QZ_Eqn29", 3}, {"QZ_Eqn127", 3}, {"QZ_Eqn54", 0}}},
      {"Vapor-Liquid-FreeWater", "Equal DelP", 194, {{"QZ_Eqn54", 4}, {"QZ_Eqn73", 4}}},
      {"VAPOR-LIQUID", "equal delp", 152, {{"QZ_Eqn39", 4}}},
  };
  for (const auto& k : cases) {
    Path p(k.phases, {{"INTEGRATIONSTEP", k.step}});
    ASSERT_TRUE(p.s.Run()) << k.phases << "\n" << p.s.Errors();
    EXPECT_EQ(p.r().equations.size(), static_cast<std::size_t>(k.equations)) << k.phases;
    EXPECT_EQ(p.r().setupResult, k.equations) << k.phases;
    for (const auto& [name, n] : k.counts) EXPECT_EQ(p.Count(name), n) << k.phases << " " << name;
    // Twelve statements, one group each; "QZ_Eqn128" keeps group +12.
    const auto& last = p.r().equations.back();
    EXPECT_EQ(last.name, "QZ_Eqn128");
    EXPECT_EQ(last.group - p.r().firstGroup, 12);
  }
}

TEST(CompressionPath, StreamsAndNonZeros) {
  Path p("Vapor-Liquid", {{"INTEGRATIONMETHOD", "n method"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto text = [&](const char* name, int k = 0) {
    return qztest::Text(p.r(), qztest::Equations(p.r(), name)[k]->stream);
  };
  EXPECT_EQ(text("QZ_Eqn1"), "[20] PRES(1) P_IN");
  EXPECT_EQ(text("QZ_Eqn99"), "[20] PRES(6) P_OUT");
  EXPECT_EQ(text("QZ_Eqn13", 1), "[20] X(1,B) X_IN(B)");
  EXPECT_EQ(text("QZ_Eqn30"), "[20] PRES(2) [19] PRES(1) DELP");
  EXPECT_EQ(text("QZ_Eqn33"),
            "[20] [21] [21] ZC(1) RHO(1) [21] [21] UEC4 UCF15 [19] TEMP(1) UCF12 [21] PRES(1) UCF3");
  EXPECT_EQ(text("QZ_Eqn51", 2), "[20] PFLASH2(1,2).Z(C) Z(C)");
  EXPECT_EQ(text("QZ_Eqn52"),
            "[20] [21] RHOV(2) RHOL(2) [21] RHO(2) [19] [21] RHOL(2) VF(2) [21] RHOV(2) [20] 1 "
            "VF(2)");
  EXPECT_EQ(qztest::NonZeros(p.r(), *qztest::Equations(p.r(), "QZ_Eqn52")[0]),
            (V{"RHOV(2)", "RHOL(2)", "RHO(2)", "RHOL(2)", "VF(2)", "RHOV(2)", "VF(2)"}));
  EXPECT_EQ(text("QZ_Eqn94"),
            "[20] N(1) [22] [37] [19] [22] PRES(2) PRES(1) EPS [37] [19] [22] RHO(2) RHO(1) EPS");
  EXPECT_EQ(text("QZ_Eqn95"), "[20] [21] NR(1) N(1) [19] -1.0 N(1)");
  EXPECT_EQ(text("QZ_Eqn96"),
            "[20] [21] HEAD(1) NR(1) [21] [21] [22] UEC4 MW [21] ZC(1) [19] TEMP(1) UCF12 [19] "
            "-1.0 [24] [22] PRES(2) PRES(1) NR(1)");
  EXPECT_EQ(text("QZ_Eqn98"), "[20] HEAD(1) [22] [21] [21] PEFF [20] H(2) H(1) UCF18 MW");
  EXPECT_EQ(text("QZ_Eqn128"),
            "[20] POLYHEAD [44] HEAD(1) HEAD(2) HEAD(3) HEAD(4) HEAD(5) [0]");
}

// At a state built by hand, the step, compressibility, exponent, head and
// head-sum equations vanish: pressures in equal steps (or equal ratios, the
// last step the ratio left), densities from the compressibility factors,
// exponents, heads and enthalpies from the relations.
TEST(CompressionPath, RelationsVanishAtAConsistentState) {
  for (const char* step : {"Equal DelP", "Equal PRatio"})
    for (const char* method : {"Direct Method", "N Method"}) {
      const int n = 5;
      Path p("Vapor-Liquid", {{"INTEGRATIONSTEP", step}, {"INTEGRATIONMETHOD", method}});
      ASSERT_TRUE(p.s.Run()) << p.s.Errors();
      auto set = [&](const std::string& path, double value) { p.s.State("I", path, value); };
      auto at = [](const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; };
      const double r = 8.31433, mw = 28.0, peff = 0.75, p1 = 2.0, ratio = 1.25;
      const bool equalSteps = std::string(step) == "Equal DelP";
      const double delp = 1.5, lastRatio = 1.4;
      std::vector<double> pres(n + 2), temp(n + 2), zc(n + 2), rho(n + 2), h(n + 2);
      for (int i = 1; i <= n + 1; ++i) {
        if (i == 1)
          pres[i] = p1;
        else if (equalSteps)
          pres[i] = pres[i - 1] + delp;
        else
          pres[i] = pres[i - 1] * (i == n + 1 ? lastRatio : ratio);
        temp[i] = 20.0 + 15.0 * i;
        zc[i] = 0.98 - 0.01 * i;
        rho[i] = pres[i] * 1e5 / (zc[i] * r * 1000.0 * (temp[i] + 273.15));
      }
      set("DELP", delp);
      set("PRATIOSTEP", ratio);
      set("PRATIOLASTSTEP", lastRatio);
      set("MW", mw);
      set("PEFF", peff);
      h[1] = -0.1;
      double total = 0.0;
      for (int i = 1; i <= n + 1; ++i) {
        set(at("PRES", i), pres[i]);
        set(at("TEMP", i), temp[i]);
        set(at("ZC", i), zc[i]);
        set(at("RHO", i), rho[i]);
      }
      for (int i = 1; i <= n; ++i) {
        const double pr = pres[i + 1] / pres[i];
        const double ni = std::log(pr + 1e-5) / std::log(rho[i + 1] / rho[i] + 1e-5);
        const double nri = (ni - 1.0) / ni;
        const double head =
            std::string(method) == "N Method"
                ? r / mw * (zc[i] * (temp[i] + 273.15)) * (-1.0 + std::pow(pr, nri)) / nri
                : 0.5 * r / mw *
                      (zc[i] * (temp[i] + 273.15) + zc[i + 1] * (temp[i + 1] + 273.15)) *
                      std::log(pr + 1e-5);
        h[i + 1] = h[i] + head * mw / (peff * 1e6);
        total += head;
        set(at("N", i), ni);
        set(at("NR", i), nri);
        set(at("HEAD", i), head);
      }
      for (int i = 1; i <= n + 1; ++i) set(at("H", i), h[i]);
      set("POLYHEAD", total);
      int evaluated = 0;
      for (const auto& e : p.r().equations) {
        const int number = std::stoi(e.name.substr(6));
        if (!(number >= 30 && number <= 33) && !(number >= 94 && number <= 98) && number != 128)
          continue;
        ++evaluated;
        const double value = qzhost::EvaluateEquation(e, {});
        EXPECT_NEAR(value, 0.0, 1e-9 * std::max(1.0, std::abs(pres[1] * 1e5)))
            << step << " " << method << " " << e.name << " #" << e.index;
      }
      // 5 steps, 6 compressibilities, 5 x 4 interval equations, the sum.
      EXPECT_EQ(evaluated, 5 + 6 + 20 + 1) << step << " " << method;
    }
}

TEST(CompressionPath, OneIntervalReadsTheDischargePoint) {
  Path p("Vapor-Liquid", {{"NINTERVALS", "1"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(p.Count("QZ_Eqn30"), 1);
  EXPECT_EQ(p.Count("QZ_Eqn33"), 2);
  EXPECT_EQ(p.Count("QZ_Eqn39"), 0);
  EXPECT_EQ(qztest::Text(p.r(), qztest::Equations(p.r(), "QZ_Eqn128")[0]->stream),
            "[20] POLYHEAD [44] HEAD(1) [0]");
  EXPECT_EQ(qztest::Text(p.r(), qztest::Equations(p.r(), "QZ_Eqn99")[0]->stream),
            "[20] PRES(2) P_OUT");
}

// Fewer than one interval is refused before anything is set up.
TEST(CompressionPath, RefusesFewerThanOneInterval) {
  Path p("Vapor-Liquid", {{"NINTERVALS", "0"}});
  EXPECT_FALSE(p.s.Run());
  EXPECT_NE(p.s.Errors().find("NINTERVALS of at least 1"), std::string::npos) << p.s.Errors();
  EXPECT_TRUE(p.r().equations.empty());
}

// The host declares the feed composition itself: an array over the
// model's components in the enclosing model.
TEST(CompressionPath, RunsInAnEnclosingModelTheHostDeclares) {
  Sheet s;
  s.Add(Models(), "COMPRINTEGRATION", "I");
  std::string error;
  ASSERT_TRUE(s.Flowsheet().Enclose("I", "COMPRESSOR", error)) << error;
  ASSERT_TRUE(s.Flowsheet().DeclareLinked("I", error)) << error;
  s.Components("I", {"A", "B"});
  s.Set("I", "VALIDPHASES", "Vapor-Only");
  ASSERT_TRUE(s.Run()) << s.Errors();
  QZ_Matrix* z = s.Flowsheet().Enclosing("COMPRESSOR")->FindProperty("Z")->AsMatrix();
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->ElementCount(), 2);
  EXPECT_EQ(qztest::Equations(s.Record("I"), "QZ_Eqn38").size(), 8u);  // 4 points x 2
}

TEST(CompressionPath, SumsTheIntervalHeads) {
  Path p("Vapor-Liquid");
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  for (int k = 1; k <= 5; ++k) p.s.State("I", "HEAD(" + std::to_string(k) + ")", 10.0 * k);
  auto* m = static_cast<QZ_COMPRINTEGRATION*>(p.r().model);
  EXPECT_DOUBLE_EQ(m->Sigma0000000023EE4720(), 150.0);
}

}  // namespace
