// The standard library's property, mode and copy procedures: each class
// runs its stand-in routine on the arguments as the models pass them, the
// routine gives its documented value, and a call it cannot serve fails.

#include "stdlib/propprocedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "stdlib/stdprocedures.h"
#include "tests/procedures/fakes.h"

namespace {

using namespace qztest;

template <class P>
struct Local final : P {
  using P::P;
};

// The arguments of one call: scalars, arrays (one real per element) and an
// optional text, in the class's order; the output last.
struct Call {
  std::vector<std::vector<double>> args;  // a scalar is an array of one with dims {}
  std::vector<std::vector<int>> dims;     // the sizes of each argument ({} a scalar)
  const char* text = nullptr;             // a text argument, placed at textAt
  int textAt = -1;
  std::vector<std::string> components;    // the procedure's component list
  const char* segments = nullptr;         // the list's option SEGMENTS, a valid text
};

struct Result {
  int status = 0;
  double value = 0.0;
};

// Runs the class's routine on the call with outputs each a scalar (size 0)
// or an array of the size given: the status and every output's value, in
// order.
struct Results {
  int status = 0;
  std::vector<double> values;
};
template <class P>
Results ServeOutputs(const Call& c, const std::vector<int>& outputs) {
  std::deque<QZ_REALVARIABLE> pool, outs;
  QZ_STRINGPARAMETER text;
  if (c.text) text.SetCurrentValue(SUValue(c.text));
  QZ_COMPONENTLISTNAME list;
  QZ_StrSetValue names(nullptr);
  for (const auto& n : c.components) names.Add(n.c_str());
  list.SetCurrentValue(names);
  if (c.segments) list.Options().Set("SEGMENTS", QZ_StrSetValue(c.segments));
  for (const auto& a : c.args)
    for (double x : a) {
      pool.emplace_back();
      pool.back().SetCurrentValue(SUValue(x));
    }
  int count = 0;
  for (int n : outputs) count += n ? n : 1;
  for (int k = 0; k < count; ++k) outs.emplace_back();
  Args args = [&](QZ_DynamicProcExtensions& a) {
    std::size_t k = 0;
    for (std::size_t i = 0; i <= c.args.size(); ++i) {
      if (static_cast<int>(i) == c.textAt) a.Argument(text);
      if (i == c.args.size()) break;
      if (c.dims[i].empty()) {
        a.Argument(pool[k++]);
        continue;
      }
      a.Argument();
      for (int s : c.dims[i]) a.SetDimensionSize(s);
      for (std::size_t e = 0; e < c.args[i].size(); ++e) a.Element(pool[k++]);
    }
    std::size_t o = 0;
    for (int n : outputs) {
      if (!n) {
        a.Argument(outs[o++]);
        continue;
      }
      a.Argument();
      a.SetDimensionSize(n);
      for (int e = 0; e < n; ++e) a.Element(outs[o++]);
    }
  };
  auto p = Bind<Local<P>>(args, 0, c.components.empty() ? nullptr : &list);
  std::vector<double> r(count, 0.0);
  int at = 0;
  Results result;
  result.status = p->Residuals(r.data(), at);
  for (int k = 0; k < count; ++k) result.values.push_back(outs[k].Real() - r[k]);
  return result;
}

// One scalar output.
template <class P>
Result Serve(const Call& c) {
  Results r = ServeOutputs<P>(c, {0});
  return {r.status, r.values[0]};
}

Call Liquid(std::vector<double> x, std::vector<std::string> components, double t = 25.0) {
  int n = static_cast<int>(x.size());
  return {{{t}, {1.01325}, x}, {{}, {}, {n}}, nullptr, -1, components};
}
// The liquid's and the vapour's mole fractions over {WATER, METHANE}.
Call LiquidVapour(std::vector<double> x, std::vector<double> y, double t = 25.0) {
  int n = static_cast<int>(x.size()), m = static_cast<int>(y.size());
  return {{{t}, {1.01325}, x, y}, {{}, {}, {n}, {m}}, nullptr, -1, {"WATER", "METHANE"}};
}
Call Polymer(std::vector<double> x, std::vector<std::string> components, double zmom,
             double smom) {
  int n = static_cast<int>(x.size());
  return {{{25.0}, {1.01325}, x, {zmom}, {0.0, 0.0}, {smom}},
          {{}, {}, {n}, {}, {2}, {}}, nullptr, -1, components};
}

TEST(PropertyProcedures, StandInValues) {
  const double water = qzhost::MolarWeight("WATER"), methane = qzhost::MolarWeight("METHANE");
  const double rhoWater = qzhost::LiquidDensity("WATER", 25.0, 1.01325);
  struct Case {
    const char* what;
    std::function<Result()> run;
    double expected;
  };
  auto lmtd = [](double a, double b, double c, double d, const char* arrangement) {
    return Call{{{a}, {b}, {c}, {d}}, {{}, {}, {}, {}}, arrangement, 4, {}};
  };
  const std::vector<Case> cases = {
      {"copy", [] { return Serve<QZProc_PCOPY1>({{{3.5}}, {{}}}); }, 3.5},
      {"mode", [] { return Serve<QZProc_PSOLMODE>({}); }, 1.0},
      {"lmtd equal ends", [&] { return Serve<QZProc_PLMTD>(lmtd(80, 20, 60, 40, "Countercurrent")); },
       40.0},
      {"lmtd counter", [&] { return Serve<QZProc_PLMTD>(lmtd(150, 20, 60, 50, "countercurrent")); },
       std::cbrt(100.0 * 40.0 * 140.0 / 2.0)},
      {"lmtd co", [&] { return Serve<QZProc_PLMTD>(lmtd(150, 20, 60, 50, "Cocurrent")); },
       std::cbrt(130.0 * 10.0 * 140.0 / 2.0)},
      {"mean weight",
       [] { return Serve<QZProc_PMOLWEIGHT>({{{0.5, 0.5}}, {{2}}, nullptr, -1, {"WATER", "METHANE"}}); },
       (water + methane) / 2.0},
      {"water viscosity", [] { return Serve<QZProc_PVISC_LIQ>(Liquid({1.0}, {"WATER"})); }, 0.89},
      {"methane viscosity", [] { return Serve<QZProc_PVISC_VAP>(Liquid({2.0}, {"METHANE"})); },
       0.01 * std::sqrt(methane / 16.0)},
      {"water surface tension", [] { return Serve<QZProc_PSURF_TENS>(Liquid({1.0}, {"WATER"})); },
       0.072},
      {"mixture surface tension",
       [] { return Serve<QZProc_PSURF_TENS>(Liquid({1.0, 3.0}, {"WATER", "METHANE"}, 65.0)); },
       (0.072 + 3.0 * 0.02 * std::pow(methane / 50.0, 0.25)) / 4.0 * std::exp(-0.1)},
      {"surface tension against a vapour",
       [] { return Serve<QZProc_PSURF_TENSY>(LiquidVapour({1.0, 3.0}, {0.5, 0.5}, 65.0)); },
       (0.072 + 3.0 * 0.02 * std::pow(methane / 50.0, 0.25)) / 4.0 * std::exp(-0.1) *
           (1.0 - 0.1 * (0.5 * water + 0.5 * methane) /
                      (water + 3.0 * methane + 0.5 * water + 0.5 * methane))},
      {"surface tension against no vapour",
       [] { return Serve<QZProc_PSURF_TENSY>(LiquidVapour({1.0, 0.0}, {0.0, 0.0})); }, 0.072},
      {"water heat capacity", [] { return Serve<QZProc_PCP_MOL_LIQ>(Liquid({1.0}, {"WATER"})); },
       75.3},
      {"methane vapour heat capacity",
       [] { return Serve<QZProc_PCP_MOL_VAP>(Liquid({1.0}, {"METHANE"}, 125.0)); },
       8.314 * (3.5 + 0.05 * methane) * 1.1},
      {"vapour heat capacities differ by R",
       [] {
         Result cp = Serve<QZProc_PCP_MOL_VAP>(Liquid({0.4, 0.6}, {"WATER", "METHANE"}));
         Result cv = Serve<QZProc_PCV_MOL_VAP>(Liquid({0.4, 0.6}, {"WATER", "METHANE"}));
         return Result{cp.status + cv.status, cp.value - cv.value};
       },
       8.314},
      {"polymer viscosity",
       [] { return Serve<QZProc_PVISC_MOL_LIQP>(Polymer({1.0}, {"WATER"}, 2.0, 20000.0)); },
       0.89 * 2.0},
      {"polymer-free viscosity",
       [] { return Serve<QZProc_PVISC_MOL_LIQP>(Polymer({1.0}, {"WATER"}, 0.0, 5.0)); }, 0.89},
      {"polymer molar density",
       [] { return Serve<QZProc_PDENS_MOL_LIQP>(Polymer({1.0}, {"WATER"}, 1.0, 1.0)); },
       rhoWater / water},
      {"polymer heat capacity",
       [] { return Serve<QZProc_PCP_MOL_LIQP>(Polymer({1.0}, {"WATER"}, 1.0, 1.0)); }, 75.3},
      {"solid density",
       [] {
         return Serve<QZProc_PDENS_MASS_NCSOLID>(
             {{{25.0}, {1.0}, {1.0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}},
              {{}, {}, {1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}, nullptr, -1, {"COAL"}});
       },
       1400.0},
      {"solid mass enthalpy",
       [] {
         return Serve<QZProc_PENTH_MASS_NCSOLID>(
             {{{125.0}, {1.0}, {1.0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}},
              {{}, {}, {1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}, nullptr, -1, {"COAL"}});
       },
       1e-4},
      {"liquid molar density", [] { return Serve<QZProc_PDENS_MOL_LIQ>(Liquid({1.0}, {"WATER"})); },
       rhoWater / water},
      {"vapour molar density", [] { return Serve<QZProc_PDENS_MOL_VAP>(Liquid({1.0}, {"METHANE"}, 26.85)); },
       101.325 / (8.314 * 300.0)},
      {"liquid molar enthalpy",
       [] { return Serve<QZProc_PENTH_MOL_LIQ>(Liquid({1.0}, {"WATER"}, 125.0)); }, 1e-6 * 75.3 * 1.1 * 100.0},
      {"liquid conductivity",
       [] { return Serve<QZProc_PCOND_LIQ>(Liquid({1.0, 3.0}, {"WATER", "METHANE"}, 125.0)); },
       (0.6 + 3.0 * 0.15) / 4.0 * 0.9},
      {"solid molar density",
       [] { return Serve<QZProc_PDENS_MOL_CISOL>(Liquid({1.0}, {"WATER"})); }, 2000.0 / water},
      {"solid molar enthalpy",
       [] { return Serve<QZProc_PENTH_MOL_CISOL>(Liquid({1.0}, {"WATER"}, 125.0)); },
       water * 1e-6 * 100.0},
  };
  for (const Case& c : cases) {
    Result r = c.run();
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_NEAR(r.value, c.expected, 1e-9 * std::fabs(c.expected)) << c.what;
  }
  // Chen's mean stays within a few tenths of a percent of the log mean.
  Result r = Serve<QZProc_PLMTD>(lmtd(150, 20, 60, 50, "Countercurrent"));
  EXPECT_NEAR(r.value, 60.0 / std::log(2.5), 0.005 * r.value);
}

TEST(PropertyProcedures, CallsTheyCannotServeFail) {
  const int failed = QZ_ProcedureType::kRoutineFailed;
  auto lmtd = Call{{{1}, {2}, {3}, {4}}, {{}, {}, {}, {}}, "Crossflow", 4, {}};
  EXPECT_EQ(Serve<QZProc_PLMTD>(lmtd).status, failed);
  // A composition of another size than the list.
  EXPECT_EQ(Serve<QZProc_PVISC_LIQ>(Liquid({0.5, 0.5}, {"WATER"})).status, failed);
  EXPECT_EQ(Serve<QZProc_PVISC_LIQ>(Liquid({1.0}, {"WATER"}, -300.0)).status, failed);
  EXPECT_EQ(Serve<QZProc_PVISC_VAP>(Liquid({0.0}, {"METHANE"})).status, failed);
  EXPECT_EQ(Serve<QZProc_PSURF_TENS>(Liquid({0.0}, {"WATER"})).status, failed);
  EXPECT_EQ(Serve<QZProc_PSURF_TENS>(Liquid({0.5, 0.5}, {"WATER"})).status, failed);
  EXPECT_EQ(Serve<QZProc_PSURF_TENSY>(LiquidVapour({0.0, 0.0}, {0.5, 0.5})).status, failed);
  EXPECT_EQ(Serve<QZProc_PSURF_TENSY>(LiquidVapour({0.5, 0.5}, {1.0})).status, failed);
  EXPECT_EQ(Serve<QZProc_PCV_MOL_VAP>(Liquid({1.0}, {"METHANE"}, -280.0)).status, failed);
  EXPECT_EQ(Serve<QZProc_PDENS_MOL_CISOL>(Liquid({0.0}, {"WATER"})).status, failed);
  EXPECT_EQ(Serve<QZProc_PENTH_MOL_CISOL>(Liquid({0.0}, {"WATER"})).status, failed);
  EXPECT_EQ(Serve<QZProc_PDENS_MASS_NCSOLID>({{{25.0}, {1.0}, {0.0}, {1}, {1}, {1}, {1}},
                                             {{}, {}, {1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
                                             nullptr, -1, {"COAL"}})
                .status,
            failed);
}

// The vessel's vector procedures: the vapour pressures, the segments' molar
// weights and the flash at temperature and vapour fraction, whose phases
// balance and whose vapour is at its dew point when all of it is vapour.
TEST(PropertyProcedures, VapourPressuresSegmentWeightsAndTheFlash) {
  const double methane = qzhost::MolarWeight("METHANE");
  auto psat = [](double tb, double t) { return 1.01325 * std::exp(10.0 * (1.0 - tb / (t + 273.15))); };
  Results p = ServeOutputs<QZProc_PVAP_PRESSURES>({{{100.0}}, {{}}, nullptr, -1, {"WATER", "METHANE"}}, {2});
  ASSERT_EQ(p.status, 0);
  EXPECT_NEAR(p.values[0], 1.01325, 1e-12);
  EXPECT_NEAR(p.values[1], psat(150.0 + 1.5 * methane, 100.0), 1e-12);
  EXPECT_EQ(ServeOutputs<QZProc_PVAP_PRESSURES>({{{-300.0}}, {{}}, nullptr, -1, {"WATER"}}, {1}).status,
            QZ_ProcedureType::kRoutineFailed);
  Call segments{{}, {}, nullptr, -1, {"VCM", "PVC"}, "VCM-SEG\"VAC-SEG\""};
  Results w = ServeOutputs<QZProc_PMOLWEIGHTS_SEG>(segments, {2});
  ASSERT_EQ(w.status, 0);
  EXPECT_EQ(w.values, (std::vector<double>{qzhost::MolarWeight("VCM-SEG"), qzhost::MolarWeight("VAC-SEG")}));
  EXPECT_EQ(ServeOutputs<QZProc_PMOLWEIGHTS_SEG>(segments, {3}).status, QZ_ProcedureType::kRoutineFailed);
  for (double vf : {0.0, 0.3, 1.0}) {
    SCOPED_TRACE(vf);
    Call flash{{{60.0}, {vf}, {0.4, 0.6}}, {{}, {}, {2}}, "FULL", 3, {"WATER", "METHANE"}};
    Results f = ServeOutputs<QZProc_PFLASH3TV>(flash, {0, 2, 2, 2, 0, 0, 0, 0});
    ASSERT_EQ(f.status, 0);
    const double pressure = f.values[0];
    const double y[2] = {f.values[1], f.values[2]}, x[2] = {f.values[3], f.values[4]};
    EXPECT_NEAR(y[0] + y[1], 1.0, 1e-9);
    EXPECT_NEAR(x[0] + x[1], 1.0, 1e-9);
    EXPECT_NEAR(y[0] / x[0], psat(373.15, 60.0) / pressure, 1e-9);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(vf * y[i] + (1 - vf) * x[i], i ? 0.6 : 0.4, 1e-9);
    EXPECT_EQ(f.values[5], x[0]);  // the second liquid is the first
    EXPECT_EQ(f.values[7], 0.0);
    EXPECT_EQ(f.values[9], f.values[10]);
    EXPECT_GT(f.values[8], f.values[9]);  // the vapour holds its heat of vaporisation
  }
  EXPECT_EQ(ServeOutputs<QZProc_PFLASH3TV>({{{60.0}, {0.5}, {0.0, 0.0}}, {{}, {}, {2}}, "FULL", 3,
                                            {"WATER", "METHANE"}},
                                           {0, 2, 2, 2, 0, 0, 0, 0})
                .status,
            QZ_ProcedureType::kRoutineFailed);
}

}  // namespace
