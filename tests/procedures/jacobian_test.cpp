// Residuals and Jacobian rows of procedure equations: forward differences
// with their steps, bounds and cap, the cache, analytic derivatives, and what
// happens when a call or an allocation fails.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "host/memory.h"
#include "stdlib/stdprocedures.h"
#include "tests/procedures/fakes.h"

namespace {

using namespace qztest;

// Inputs x, a constant k, y, a parameter p, w; outputs z1 and z2.
struct Lin {
  static constexpr int kIn = 5, kOut = 2, kDims = 0, kLevel = 2;
  static constexpr const char* kName = "LIN";
  static constexpr const char* kDll = "Math";
  static constexpr int types[] = {4, 4, 4, 4, 4, 4, 4};
  static constexpr int dims[7] = {};
  static constexpr bool write[5] = {};
};
struct LinDerivatives : Lin {
  static constexpr bool kDerivatives = true;
};

const std::vector<Kind> kLinIn(5, Kind{4});
const std::vector<Kind> kLinOut(2, Kind{4});

// z1 = 3x - 2y + 5w + p + k, z2 = x/2 + 7y; on a derivative call the
// derivatives with respect to x, k, y, p, w, output by output.
void LinBody(RoutineArgs& r) {
  Decoded d = Decode(r, kLinIn, kLinOut, 0);
  double x = d.inputs[0].reals[0], k = d.inputs[1].reals[0], y = d.inputs[2].reals[0],
         p = d.inputs[3].reals[0], w = d.inputs[4].reals[0];
  r.out[r.outOffsets[0]] = 3 * x - 2 * y + 5 * w + p + k;
  r.out[r.outOffsets[1]] = x / 2 + 7 * y;
  if (*r.callType == 4) {
    const double dz[2][5] = {{3, 1, -2, 1, 5}, {0.5, 0, 7, 0, 0}};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 5; ++i) r.derivatives[j * 5 + i] = dz[j][i];
  }
  *r.status = 0;
}

struct LinVars {
  QZ_REALVARIABLE x, y, w, z1, z2;
  QZ_REALPARAMETER p;
  Args Arguments() {
    return [this](QZ_DynamicProcExtensions& a) {
      a.Argument(x);
      a.Argument(4.0);
      a.Argument(y);
      a.Argument(p);
      a.Argument(w);
      a.Argument(z1);
      a.Argument(z2);
    };
  }
};

void Bounds(QZ_REALVARIABLE& v, double lower, double upper) {
  v.LOWER().SetCurrentValue(SUValue(lower));
  v.UPPER().SetCurrentValue(SUValue(upper));
}

// The slopes come out as the Jacobian entries (minus the slopes), whatever
// step the bounds allow; the routine sees the step taken.
TEST(ProcedureJacobian, ForwardDifferencesOfALinearRoutineAreItsSlopes) {
  struct Case {
    const char* what;
    double x, lower, upper;
    double trial;  // the value of x the perturbed call sees
  };
  for (const Case& c : std::vector<Case>{
           {"x = 0.5: a step of 1e-6", 0.5, -1e30, 1e30, 0.5 + 1e-6},
           {"x = -2000: a step of 2e-3", -2000.0, -1e30, 1e30, -2000.0 + 2e-3},
           {"at the upper bound: backwards", 1.0, 0.0, 1.0, 1.0 - 1e-6},
           {"bounds closer than the step, the upper farther", 1.0, 1.0 - 2e-7, 1.0 + 4e-7,
            1.0 + 4e-7},
           {"bounds closer than the step, the lower farther", 1.0, 1.0 - 4e-7, 1.0 + 2e-7,
            1.0 - 4e-7},
       }) {
    LinVars v;
    v.x.SetCurrentValue(SUValue(c.x));
    Bounds(v.x, c.lower, c.upper);
    v.y.SetCurrentValue(SUValue(2.0));
    std::vector<double> xs;
    FakeRoutine fake("MATH", "LIN", [&](RoutineArgs& r) {
      xs.push_back(Decode(r, kLinIn, kLinOut, 0).inputs[0].reals[0]);
      LinBody(r);
    });
    auto p = Bind<TestProc<Lin>>(v.Arguments());
    double rows[10] = {-1, -1};
    int at = 2;  // the rows go after what the host holds before them
    ASSERT_EQ(p->Jacobian(rows, at), 0) << c.what;
    EXPECT_EQ(at, 10);
    const double want[10] = {-1, -1, 1, -3, 2, -5, 1, -0.5, -7, 0};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(rows[i], want[i], 1e-6) << c.what << " entry " << i;
    ASSERT_EQ(xs.size(), 4u) << c.what;  // the unperturbed call, then x, y and w
    EXPECT_DOUBLE_EQ(xs[1], c.trial) << c.what;
    EXPECT_EQ(v.x.Real(), c.x) << c.what;  // restored
  }
}

// A quotient that would pass the cap C is C with the sign of -D/h, unless the
// step is longer than 1.
TEST(ProcedureJacobian, EntriesAreCappedForShortSteps) {
  const double cap = 1.79769313486231e308;
  struct Case {
    const char* what;
    double x, jump;  // z1 jumps by `jump` as soon as x moves
    double want;
  };
  for (const Case& c : std::vector<Case>{
           {"h > 0, D > 0", 0.5, 1e303, -cap},
           {"h > 0, D < 0", 0.5, -1e303, cap},
           {"h > 0, D infinite", 0.5, HUGE_VAL, -cap},
           {"|h| > 1: the quotient itself", -2e6, 1e303, -1e303 / 2.0},
           {"|h| > 1, D infinite: unguarded", -2e6, HUGE_VAL, -HUGE_VAL},
       }) {
    LinVars v;
    v.x.SetCurrentValue(SUValue(c.x));
    FakeRoutine fake("Math", "LIN", [&](RoutineArgs& r) {
      LinBody(r);
      double x = Decode(r, kLinIn, kLinOut, 0).inputs[0].reals[0];
      r.out[r.outOffsets[0]] = x == c.x ? 0.0 : c.jump;
    });
    auto p = Bind<TestProc<Lin>>(v.Arguments());
    double rows[8];
    int at = 0;
    ASSERT_EQ(p->Jacobian(rows, at), 0);
    EXPECT_EQ(rows[1], c.want) << c.what;
  }
}

struct Excluding : QZ_IncrementalUpdate {
  QZ_VarParam* excluded = nullptr;
  bool IncludesVariable(QZ_VarParam* v) override { return v != excluded; }
};

// One routine call for the values and one per input solver variable; none
// while nothing changed; the object is left as after a plain values call.
TEST(ProcedureJacobian, OneRunPerSolverInputAndTheCacheAfterwards) {
  for (bool exclude : {false, true}) {
    Defaults defaults;
    Excluding controller;
    LinVars v;
    if (exclude) {
      controller.excluded = &v.y;
      defaults->updateController = &controller;
    }
    v.x.SetCurrentValue(SUValue(1.0));
    v.z1.SetCurrentValue(SUValue(9.0));
    FakeRoutine fake("Math", "LIN", LinBody);
    auto p = Bind<TestProc<Lin>>(v.Arguments());
    double rows[8], again[8];
    int at = 0;
    ASSERT_EQ(p->Jacobian(rows, at), 0);
    EXPECT_EQ(fake.Runs(), exclude ? 3 : 4);
    if (exclude) {
      EXPECT_EQ(rows[2], 0.0);
      EXPECT_EQ(rows[6], 0.0);
    }
    at = 0;
    ASSERT_EQ(p->Jacobian(again, at), 0);
    EXPECT_EQ(fake.Runs(), exclude ? 3 : 4);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(again[i], rows[i]) << i;
    // Residuals at the same point: the restored outputs, no run.
    double res[2];
    at = 0;
    ASSERT_EQ(p->Residuals(res, at), 0);
    EXPECT_EQ(fake.Runs(), exclude ? 3 : 4);
    EXPECT_EQ(res[0], 9.0 - (3.0 + 4.0));
    EXPECT_EQ(p->m_pArgBuffer[0], 1.0);
    // A changed input: values, then a new sweep.
    v.w.SetCurrentValue(SUValue(-1.0));
    at = 0;
    ASSERT_EQ(p->Jacobian(rows, at), 0);
    EXPECT_EQ(fake.Runs(), exclude ? 6 : 8);
  }
}

TEST(ProcedureJacobian, WithoutSolverInputsARowIsItsOne) {
  struct Fixed : Lin {};
  QZ_REALPARAMETER a, b, c, d;
  QZ_REALVARIABLE z1, z2;
  FakeRoutine fake("Math", "LIN", LinBody);
  auto p = Bind<TestProc<Fixed>>([&](QZ_DynamicProcExtensions& x) {
    for (auto* q : {&a, &b, &c, &d}) x.Argument(*q);
    x.Argument(1.0);
    x.Argument(z1);
    x.Argument(z2);
  });
  double rows[2] = {5, 5};
  int at = 0;
  ASSERT_EQ(p->Jacobian(rows, at), 0);
  EXPECT_EQ(at, 2);
  EXPECT_EQ(rows[0], 1.0);
  EXPECT_EQ(rows[1], 1.0);
  EXPECT_EQ(fake.Runs(), 1);
  EXPECT_FALSE(p->m_bJacobianStale);
}

// A class returning derivatives: a values call first fills the cache, and
// the Jacobian then serves it without a run and without perturbing anything.
TEST(ProcedureJacobian, AnalyticDerivativesAfterResidualsComeFromTheCache) {
  LinVars v;
  std::vector<double> xs;
  FakeRoutine fake("Math", "LIN", [&](RoutineArgs& r) {
    EXPECT_EQ(*r.callType, 4);
    xs.push_back(Decode(r, kLinIn, kLinOut, 0).inputs[0].reals[0]);
    LinBody(r);
  });
  auto p = Bind<TestProc<LinDerivatives>>(v.Arguments());
  double res[2], rows[8];
  int at = 0;
  ASSERT_EQ(p->Residuals(res, at), 0);
  EXPECT_NE(p->m_pJacobianCache, nullptr);  // made by the host for the derivatives
  at = 0;
  ASSERT_EQ(p->Jacobian(rows, at), 0);
  EXPECT_EQ(fake.Runs(), 1);
  EXPECT_EQ(xs, std::vector<double>{0.0});
  const double want[8] = {1, -3, 2, -5, 1, -0.5, -7, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i], want[i]) << i;
  // The cache keeps every input element, constants and parameters included.
  EXPECT_EQ(p->m_pJacobianCache[1], -1.0);  // z1 with respect to the constant k
  v.y.SetCurrentValue(SUValue(1.0));
  at = 0;
  ASSERT_EQ(p->Jacobian(rows, at), 0);
  EXPECT_EQ(fake.Runs(), 2);  // one run, however many inputs
}

// The host's limiter gives its analytic rows through the template.
TEST(ProcedureJacobian, TheLimiterGivesItsDerivatives) {
  struct Case {
    double x;
    double want[4];  // Y, X, LO, HI
  };
  for (const Case& c : std::vector<Case>{{2.0, {1, -1, 0, 0}},
                                         {-1.0, {1, 0, -1, 0}},
                                         {9.0, {1, 0, 0, -1}}}) {
    QZ_REALVARIABLE x, lo, hi, y;
    x.SetCurrentValue(SUValue(c.x));
    hi.SetCurrentValue(SUValue(5.0));
    auto p = Bind<QZProc_PLIMIT>([&](QZ_DynamicProcExtensions& a) {
      for (auto* q : {&x, &lo, &hi, &y}) a.Argument(*q);
    });
    double rows[4], res[1];
    int at = 0;
    ASSERT_EQ(p->Jacobian(rows, at), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i], c.want[i]) << c.x << " entry " << i;
    at = 0;
    ASSERT_EQ(p->Residuals(res, at), 0);
    EXPECT_EQ(res[0], -std::min(std::max(c.x, 0.0), 5.0));
  }
}

// ---------------------------------------------------------------------------
// Failures.

// A perturbed call that fails: its column holds 0.0, the first failure is
// returned, and the next Jacobian builds the rows again.
TEST(ProcedureJacobian, AFailedPerturbedCallLeavesTheRowsToBeBuiltAgain) {
  LinVars v;
  bool fail = true;
  FakeRoutine fake("Math", "LIN", [&](RoutineArgs& r) {
    LinBody(r);
    double y = Decode(r, kLinIn, kLinOut, 0).inputs[2].reals[0];
    if (fail && y != 0.0) *r.status = -3;
  });
  auto p = Bind<TestProc<Lin>>(v.Arguments());
  double rows[8];
  int at = 0;
  EXPECT_EQ(p->Jacobian(rows, at), QZ_ProcedureType::kRoutineFailed);
  EXPECT_EQ(at, 8);
  const double partial[8] = {1, -3, 0, -5, 1, -0.5, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(rows[i], partial[i], 1e-6) << i;
  EXPECT_EQ(v.y.Real(), 0.0);
  EXPECT_TRUE(p->m_bJacobianStale);
  fail = false;
  int runs = fake.Runs();
  at = 0;
  ASSERT_EQ(p->Jacobian(rows, at), 0);
  EXPECT_EQ(fake.Runs(), runs + 3);  // the inputs are as before: a sweep only
  EXPECT_NEAR(rows[2], 2.0, 1e-6);
  EXPECT_NEAR(rows[6], -7.0, 1e-6);
}

// A variable pinned by both bounds gets a column of 0.0 and no run.
TEST(ProcedureJacobian, AZeroStepGivesAZeroColumn) {
  LinVars v;
  v.x.SetCurrentValue(SUValue(2.0));
  Bounds(v.x, 2.0, 2.0);
  FakeRoutine fake("Math", "LIN", LinBody);
  auto p = Bind<TestProc<Lin>>(v.Arguments());
  double rows[8];
  int at = 0;
  ASSERT_EQ(p->Jacobian(rows, at), 0);
  EXPECT_EQ(rows[1], 0.0);
  EXPECT_EQ(rows[5], 0.0);
  EXPECT_NEAR(rows[2], 2.0, 1e-6);
  EXPECT_EQ(fake.Runs(), 3);
}

// A variable whose value is a default is perturbed and restored through
// Assign, so it is still a default afterwards; the host's own value through
// SetCurrentValue.
TEST(ProcedureJacobian, RestoresEachVariableInTheFormItWasSet) {
  qzhost::TakeStrayReports();
  LinVars v;
  v.y.SetCurrentValue(SUValue(0.25));
  ASSERT_TRUE(v.x.IsDefaultAssignment());
  FakeRoutine fake("Math", "LIN", LinBody);
  auto p = Bind<TestProc<Lin>>(v.Arguments());
  double rows[8];
  int at = 0;
  ASSERT_EQ(p->Jacobian(rows, at), 0);
  EXPECT_TRUE(v.x.IsDefaultAssignment());
  EXPECT_EQ(v.x.Real(), 0.0);
  EXPECT_FALSE(v.y.IsDefaultAssignment());
  EXPECT_EQ(v.y.Real(), 0.25);
  EXPECT_EQ(qzhost::TakeStrayReports(), std::vector<std::string>{});  // nothing recorded
}

// No storage for the cache or the saved outputs: a negative result and rows
// of 1.0 and 0.0; the next Jacobian with storage builds them.
TEST(ProcedureJacobian, NoStorageIsAFailureNotAWriteThroughNull) {
  for (int failing : {1, 2}) {  // the cache, then the saved outputs
    LinVars v;
    FakeRoutine fake("Math", "LIN", LinBody);
    auto p = Bind<TestProc<Lin>>(v.Arguments());
    double rows[8];
    std::fill(rows, rows + 8, 42.0);
    int at = 0;
    qzhost::FailAllocationAt(failing);
    EXPECT_EQ(p->Jacobian(rows, at), QZ_ProcedureType::kNoStorage) << failing;
    qzhost::FailAllocationAt(0);
    EXPECT_EQ(at, 8);
    const double empty[8] = {1, 0, 0, 0, 1, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i], empty[i]) << failing << " entry " << i;
    EXPECT_EQ(fake.Runs(), failing == 1 ? 0 : 1);
    at = 0;
    ASSERT_EQ(p->Jacobian(rows, at), 0);
    EXPECT_NEAR(rows[6], -7.0, 1e-6);
  }
}

// The cache starts as zeros: a class returning derivatives whose first call
// fails serves rows of 0.0, not whatever the storage held.
TEST(ProcedureJacobian, AFreshCacheHoldsZeros) {
  LinVars v;
  FakeRoutine fake("Math", "LIN", [](RoutineArgs& r) {
    LinBody(r);
    *r.status = -1;
  });
  auto p = Bind<TestProc<LinDerivatives>>(v.Arguments());
  // Storage of the cache's size, dirtied and given back, so that the cache
  // is likely to be made in it.
  void* used = MyAllocate(10 * sizeof(double));
  std::memset(used, 0xFF, 10 * sizeof(double));
  MyFree(used);
  double rows[8];
  int at = 0;
  EXPECT_EQ(p->Jacobian(rows, at), QZ_ProcedureType::kRoutineFailed);
  const double empty[8] = {1, 0, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i], empty[i]) << i;
}

// The derivatives of a call are lost when the host has no storage for the
// cache; the next call runs again instead of serving an empty cache.
TEST(ProcedureJacobian, DerivativesWithoutStorageAreNotServedLater) {
  LinVars v;
  FakeRoutine fake("Math", "LIN", LinBody);
  auto p = Bind<TestProc<LinDerivatives>>(v.Arguments());
  double res[2], rows[8];
  int at = 0;
  qzhost::FailAllocationAt(1);  // the cache that HandleDerivatives(true) makes
  EXPECT_EQ(p->Residuals(res, at), 0);
  qzhost::FailAllocationAt(0);
  EXPECT_EQ(p->m_pJacobianCache, nullptr);
  EXPECT_TRUE(p->LastCall(QZ_ProcedureType::CallNone));
  at = 0;
  ASSERT_EQ(p->Jacobian(rows, at), 0);
  EXPECT_EQ(fake.Runs(), 2);
  EXPECT_EQ(rows[1], -3.0);
}

}  // namespace
