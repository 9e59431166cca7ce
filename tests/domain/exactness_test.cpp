// The pushed equations are right in number, not only in form: with the
// variable's values, derivatives and interval integrals taken from a
// polynomial at the domain's own node locations, every equation the stand-in
// host evaluates holds for polynomials up to its method's order, on sections
// of unequal length, whichever way DIRECTION points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/domain/support.h"

namespace {

using qztest::domain::Config;
using qztest::domain::DomainSheet;

// p(x) = sum of c[k] x^k.
struct Polynomial {
  std::vector<double> c;
  double operator()(double x) const {
    double y = 0.0;
    for (std::size_t k = c.size(); k-- > 0;) y = y * x + c[k];
    return y;
  }
  Polynomial Derivative() const {
    Polynomial d;
    for (std::size_t k = 1; k < c.size(); ++k) d.c.push_back(static_cast<double>(k) * c[k]);
    return d;
  }
  Polynomial Integral() const {
    Polynomial i{{0.0}};
    for (std::size_t k = 0; k < c.size(); ++k) i.c.push_back(c[k] / static_cast<double>(k + 1));
    return i;
  }
};

// A polynomial of degree d with coefficients of either sign, none zero.
Polynomial OfDegree(int d) {
  static const double coefficients[] = {0.7, -1.3, 2.1, -0.9, 1.7, -0.6};
  Polynomial p;
  for (int k = 0; k <= d; ++k) p.c.push_back(coefficients[k]);
  return p;
}

// The variable's state from p at the domain's node locations: VALUE, DDX,
// D2DX2 and IDX (over the interval that ends at each node), where the
// variable has them. DIRECTION as `direction` gives it by node.
void SetState(DomainSheet& d, const Polynomial& p, double (*direction)(int)) {
  Polynomial dp = p.Derivative(), d2p = dp.Derivative(), ip = p.Integral();
  int end = d.I("ENDNODE");
  auto set = [&](const char* array, int n, double value) {
    QZ_Type* e = d.Array(d.variable, array).ElementByKey(std::to_string(n).c_str());
    if (e) e->SetCurrentValue(SUValue(value));
  };
  for (int n = 0; n <= end; ++n) {
    double x = d.D("VALUE(" + std::to_string(n) + ")");
    set("VALUE", n, p(x));
    set("DDX", n, dp(x));
    set("D2DX2", n, d2p(x));
    set("DIRECTION", n, direction(n));
    double before = n > 0 ? d.D("VALUE(" + std::to_string(n - 1) + ")") : x;
    set("IDX", n, ip(x) - ip(before));
  }
}

double Downstream(int) { return 1.0; }
double Upstream(int) { return -1.0; }
double Still(int) { return 0.0; }
double Mixed(int n) {
  static const double w[] = {1.0, -1.0, 0.3, 0.0, 1.7, -0.4};
  return w[n % 6];
}

struct Method {
  const char* name;
  int order;  // the highest degree its formulas hold for
  // Tolerances of DDX, D2DX2 and IDX relative to their scales: the equations
  // of the difference methods hold to rounding; the collocation methods' weights
  // and points are decimals of five digits.
  double ddx, d2dx2, idx;
};

// The scale of each quantity: its largest size over the domain, and the size
// the values give it over the shortest element (a second difference of
// values at points given to five digits errs by a part of the slope over the
// element).
struct Scales {
  double ddx = 0.0, d2dx2 = 0.0, idx = 0.0;
};
Scales ScalesOf(DomainSheet& d, const Polynomial& p) {
  Polynomial dp = p.Derivative(), d2p = dp.Derivative();
  const int end = d.I("ENDNODE");
  double length = d.D("VALUE(" + std::to_string(end) + ")"), big = 0.0, slope = 0.0, curve = 0.0;
  for (int n = 0; n <= end; ++n) {
    double x = d.D("VALUE(" + std::to_string(n) + ")");
    big = std::max(big, std::fabs(p(x)));
    slope = std::max(slope, std::fabs(dp(x)));
    curve = std::max(curve, std::fabs(d2p(x)));
  }
  double h = length;
  for (int s = 1; s <= d.I("NUMSECTIONS"); ++s)
    h = std::min(h, d.D("SECTION(" + std::to_string(s) + ").ELEMENTLENGTH"));
  return {slope + big / length, curve + slope / h + big / (length * length), big * length};
}

// Every equation in force holds: solved for the quantity it defines, it gives
// that quantity's value to within the tolerance of its kind.
void ExpectHolds(DomainSheet& d, const Polynomial& p, const Method& m, const std::string& what) {
  const qzhost::ModelRecord& r = d.Variable();
  Scales scale = ScalesOf(d, p);
  auto equations = qztest::domain::InForce(r);
  ASSERT_FALSE(equations.empty()) << what;
  for (const qzhost::EquationRecord* e : equations) {
    const qzhost::Token* defined = qztest::domain::Defined(r, *e);
    if (!defined) {  // IDX(0) = 0
      EXPECT_EQ(qzhost::EvaluateEquation(*e, {}), 0.0) << what << " " << e->name;
      continue;
    }
    std::string name = qzhost::TokenText(*defined, r.model);
    double want = defined->var->Real();
    double got = qztest::domain::Solved(r, *e);
    bool integral = name.rfind("IDX(", 0) == 0;
    bool first = name.rfind("DDX(", 0) == 0;
    double tol = integral ? m.idx * scale.idx : first ? m.ddx * scale.ddx : m.d2dx2 * scale.d2dx2;
    EXPECT_NEAR(got, want, tol) << what << ": " << e->name << " for " << name;
  }
}

const Method kMethods[] = {
    {"BFD1", 1, 1e-10, 1e-10, 1e-10},  {"FFD1", 1, 1e-10, 1e-10, 1e-10},
    {"BFD2", 2, 1e-10, 1e-10, 1e-10},  {"FFD2", 2, 1e-10, 1e-10, 1e-10},
    {"CFD2", 2, 1e-10, 1e-10, 1e-10},  {"CFD4", 4, 1e-10, 1e-10, 1e-10},
    {"UBFD4", 4, 1e-10, 1e-10, 1e-10}, {"OCFE2", 2, 1e-10, 1e-10, 1e-5},
    {"OCFE3", 3, 1e-4, 1e-3, 1e-5},    {"OCFE4", 4, 1e-4, 1e-3, 1e-5},
};

TEST(Exactness, EveryEquationHoldsForPolynomialsUpToItsMethodsOrder) {
  for (const Method& m : kMethods) {
    for (bool smoothing : {true, false}) {
      Config c(m.name);
      c.Lengths({0.45, 1.15, 0.7}).Order(2).Integrals();
      if (!smoothing) c.NoSmoothing();
      DomainSheet d(c);
      ASSERT_TRUE(d.ok) << m.name << "\n" << d.s.Errors();
      for (int degree = 0; degree <= m.order; ++degree)
        for (auto direction : {Downstream, Upstream, Still, Mixed}) {
          SetState(d, OfDegree(degree), direction);
          ExpectHolds(d, OfDegree(degree), m,
                      std::string(m.name) + (smoothing ? " smoothing" : "") + " degree " +
                          std::to_string(degree) + " direction " +
                          std::to_string(direction(2)));
        }
    }
  }
}

}  // namespace
