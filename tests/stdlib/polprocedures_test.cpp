// The standard library's polymer reaction-rate procedures: each class passes
// its arguments as the plug-ins do, its routine gives the documented rates,
// runs at the pre-call where its class says so, and fails a call it cannot
// serve.

#include "stdlib/polprocedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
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

// One argument: its sizes ({} a scalar) and its values, one per element
// (texts for the reaction names).
struct Arg {
  std::vector<int> sizes;
  std::vector<double> values;
  std::vector<std::string> texts;
};

struct Result {
  int status = 0;
  std::vector<std::vector<double>> out;  // each output's elements
  int precall = 0;
};

// Calls P with `inputs` and outputs of `outSizes` over the component list
// `components`; the routine's outputs come back through the residuals (the
// output variables stand at 0).
template <class P>
Result Serve(const std::vector<Arg>& inputs, const std::vector<std::vector<int>>& outSizes,
             const std::vector<std::string>& components) {
  std::deque<QZ_REALVARIABLE> reals;
  std::deque<QZ_STRINGPARAMETER> texts;
  QZ_COMPONENTLISTNAME list;
  QZ_StrSetValue names(nullptr);
  for (const auto& n : components) names.Add(n.c_str());
  list.SetCurrentValue(names);
  std::vector<std::size_t> outCounts;
  for (const auto& s : outSizes) {
    std::size_t n = 1;
    for (int k : s) n *= static_cast<std::size_t>(k);
    outCounts.push_back(n);
  }
  Args args = [&](QZ_DynamicProcExtensions& a) {
    reals.clear();
    texts.clear();
    auto real = [&](double x) -> QZ_REALVARIABLE& {
      reals.emplace_back();
      reals.back().SetCurrentValue(SUValue(x));
      return reals.back();
    };
    auto pass = [&](const std::vector<int>& sizes, std::size_t n, auto element) {
      if (sizes.empty()) return a.Argument(element(0));
      a.Argument();
      for (int s : sizes) a.SetDimensionSize(s);
      for (std::size_t e = 0; e < n; ++e) a.Element(element(e));
    };
    for (const Arg& in : inputs) {
      if (!in.texts.empty() || (in.values.empty() && !in.sizes.empty() && in.sizes[0] == 0)) {
        pass(in.sizes, in.texts.size(), [&](std::size_t e) -> QZ_VarParam& {
          texts.emplace_back();
          texts.back().SetCurrentValue(SUValue(in.texts[e].c_str()));
          return texts.back();
        });
      } else {
        pass(in.sizes, in.values.size(), [&](std::size_t e) -> QZ_VarParam& { return real(in.values[e]); });
      }
    }
    for (std::size_t q = 0; q < outSizes.size(); ++q)
      pass(outSizes[q], outCounts[q], [&](std::size_t) -> QZ_VarParam& { return real(0.0); });
  };
  auto p = Bind<Local<P>>(args, 0, &list);
  Result result;
  result.precall = p->Precall(true);
  std::vector<double> r(1000, 0.0);
  int at = 0;
  result.status = p->Residuals(r.data(), at);
  std::size_t k = 0;
  for (std::size_t n : outCounts) {
    result.out.emplace_back();
    for (std::size_t e = 0; e < n; ++e) result.out.back().push_back(-r[k++]);
  }
  return result;
}

double Rate(double t, int reactions) {
  return reactions * 1e-3 * std::exp(-5000.0 * (1.0 / (t + 273.15) - 1.0 / 298.15));
}

// RI over {A, B} at Z: r (m - Z_i MW_i).
std::vector<double> ComponentRates(double r, const std::vector<double>& z) {
  const std::vector<double> mw = {qzhost::MolarWeight("A"), qzhost::MolarWeight("B")};
  const double m = (z[0] * mw[0] + z[1] * mw[1]) / 2.0;
  return {r * (m - z[0] * mw[0]), r * (m - z[1] * mw[1])};
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-12 + 1e-9 * std::fabs(want[i])) << what << " " << i;
}

const Arg kT{{}, {80.0}}, kP{{}, {2.0}}, kZ{{2}, {0.3, 0.7}};
const Arg kReactions{{3}, {}, {"R1", "R2", ""}};  // two named

TEST(PolymerProcedures, ScalarAndSegmentRates) {
  // POLSCALAR over 2 attributes; POLSEG over 2 segments x 3 attributes, the
  // segment varying fastest.
  const Arg scalar{{2}, {5.0, 6.0}}, seg{{2, 3}, {1, 2, 3, 4, 5, 6}};
  Result r = Serve<QZProc_PREACTIONP_MOL>({kT, kP, kZ, scalar, seg, kReactions},
                                          {{2}, {2}, {2, 3}}, {"A", "B"});
  ASSERT_EQ(r.status, 0);
  const double k = Rate(80.0, 2);
  ExpectNear(r.out[0], ComponentRates(k, {0.3, 0.7}), "RI");
  EXPECT_NEAR(r.out[0][0] + r.out[0][1], 0.0, 1e-15);  // mass kept
  ExpectNear(r.out[1], {5 * k, 6 * k}, "RSCALAR");
  ExpectNear(r.out[2], {k, 2 * k, 3 * k, 4 * k, 5 * k, 6 * k}, "RSEG");
}

TEST(PolymerProcedures, SiteAndCatalystRates) {
  // Two sites; POLSITE (site, attribute) 2 x 1, POLSITESEG (segment, site,
  // attribute) 1 x 2 x 2, CATSCALAR over 1, CATSITE (site, attribute) 2 x 2.
  const Arg site{{2, 1}, {1, 2}}, siteSeg{{1, 2, 2}, {3, 4, 5, 6}};
  const Arg cat{{1}, {7}}, catSite{{2, 2}, {8, 9, 10, 11}};
  const double k = Rate(80.0, 2);
  Result zn = Serve<QZProc_PREACTIONPZN_MOL>({kT, kP, kZ, site, siteSeg, cat, catSite, kReactions},
                                             {{2}, {2, 1}, {1, 2, 2}, {1}, {2, 2}}, {"A", "B"});
  ASSERT_EQ(zn.status, 0);
  EXPECT_EQ(zn.precall, 0);
  ExpectNear(zn.out[0], ComponentRates(k, {0.3, 0.7}), "RI");
  ExpectNear(zn.out[1], {k, 2 * k}, "RSITE");
  ExpectNear(zn.out[2], {3 * k, 4 * k, 5 * k, 6 * k}, "RSITESEG");
  ExpectNear(zn.out[3], {7 * k}, "RCATSCALAR");
  ExpectNear(zn.out[4], {8 * k, 9 * k, 10 * k, 11 * k}, "RCATSITE");
  Result io = Serve<QZProc_PREACTIONPIO_MOL>({kT, kP, kZ, site, siteSeg, catSite, kReactions},
                                             {{2}, {2, 1}, {1, 2, 2}, {2, 2}}, {"A", "B"});
  ASSERT_EQ(io.status, 0);
  ExpectNear(io.out[3], {8 * k, 9 * k, 10 * k, 11 * k}, "RCATSITE");
}

TEST(PolymerProcedures, NoReactionsNoRatesAndEmptyArrays) {
  // No reaction named, no attribute, no segment: every rate 0.
  const Arg none{{0}, {}}, noSeg{{0, 0}, {}}, noNames{{2}, {}, {"", " "}};
  Result r = Serve<QZProc_PREACTIONP_MOL>({kT, kP, kZ, none, noSeg, noNames}, {{2}, {0}, {0, 0}},
                                          {"A", "B"});
  ASSERT_EQ(r.status, 0);
  ExpectNear(r.out[0], {0.0, 0.0}, "RI");
  // An empty component list: no composition, no component rate.
  Result empty = Serve<QZProc_PREACTIONP_MOL>({kT, kP, {{0}, {}}, none, noSeg, kReactions},
                                              {{0}, {0}, {0, 0}}, {});
  EXPECT_EQ(empty.status, 0);
}

TEST(PolymerProcedures, OnlyTheScalarFormRunsAtThePrecall) {
  const Arg none{{0}, {}}, noSeg{{0, 0}, {}};
  // The pre-call runs the routine: a call it cannot serve (below absolute
  // zero) fails there too.
  Result cold = Serve<QZProc_PREACTIONP_MOL>({{{}, {-300.0}}, kP, kZ, none, noSeg, kReactions},
                                             {{2}, {0}, {0, 0}}, {"A", "B"});
  EXPECT_EQ(cold.precall, QZ_ProcedureType::kRoutineFailed);
  EXPECT_EQ(cold.status, QZ_ProcedureType::kRoutineFailed);
  const Arg site{{1, 1}, {1}}, siteSeg{{1, 1, 1}, {1}}, catSite{{1, 1}, {1}};
  Result io = Serve<QZProc_PREACTIONPIO_MOL>({{{}, {-300.0}}, kP, kZ, site, siteSeg, catSite, kReactions},
                                             {{2}, {1, 1}, {1, 1, 1}, {1, 1}}, {"A", "B"});
  EXPECT_EQ(io.precall, 0);  // the base's pre-call runs nothing
  EXPECT_EQ(io.status, QZ_ProcedureType::kRoutineFailed);
}

TEST(PolymerProcedures, CallsTheyCannotServeFail) {
  const int failed = QZ_ProcedureType::kRoutineFailed;
  const Arg none{{0}, {}}, noSeg{{0, 0}, {}};
  // A composition of another size than the list.
  EXPECT_EQ(Serve<QZProc_PREACTIONP_MOL>({kT, kP, {{1}, {1.0}}, none, noSeg, kReactions},
                                         {{1}, {0}, {0, 0}}, {"A", "B"})
                .status,
            failed);
  // A rate of another size than its attribute.
  EXPECT_EQ(Serve<QZProc_PREACTIONP_MOL>({kT, kP, kZ, {{2}, {1, 2}}, noSeg, kReactions},
                                         {{2}, {1}, {0, 0}}, {"A", "B"})
                .status,
            failed);
}

}  // namespace
