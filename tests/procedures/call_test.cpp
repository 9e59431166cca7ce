// The routine call: when it runs, what it is given, how it is bracketed, and
// what comes back into the model's variables.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "tests/procedures/fakes.h"

namespace {

using namespace qztest;

// z = x + 2 y + 3 k + n: reals x, y, k (k usually a constant), an integer n.
struct Sum {
  static constexpr int kIn = 4, kOut = 1, kDims = 0, kLevel = 2;
  static constexpr const char* kName = "SUM";
  static constexpr const char* kDll = "Fluids";
  static constexpr int types[] = {4, 4, 4, 2, 4};
  static constexpr int dims[5] = {};
  static constexpr bool write[] = {true, true, true, true};
};
struct SumAlways : Sum {
  static bool AlwaysCall() { return true; }
};
struct SumNever : Sum {
  static bool AlwaysCall() { return false; }
};
struct SumPrePost : Sum {
  static constexpr bool kPrecall = true, kPostcall = true;
};

const std::vector<Kind> kSumIn = {{4}, {4}, {4}, {2}};

void SumBody(RoutineArgs& r) {
  Decoded d = Decode(r, kSumIn, {{4}}, 0);
  r.out[r.outOffsets[0]] = d.inputs[0].reals[0] + 2 * d.inputs[1].reals[0] +
                           3 * d.inputs[2].reals[0] + static_cast<double>(d.inputs[3].ints[0]);
  *r.status = 0;
}

struct SumVars {
  QZ_REALVARIABLE x, y, z;
  QZ_INTEGERPARAMETER n;
  double k = 1.5;
  Args Arguments() {
    return [this](QZ_DynamicProcExtensions& a) {
      a.Argument(x);
      a.Argument(y);
      a.Argument(k);
      a.Argument(n);
      a.Argument(z);
    };
  }
};

template <class T>
int Residual(TestProc<T>& p) {
  double r[4];
  int at = 0;
  return p.Residuals(r, at);
}

TEST(ProcedureCall, RunsOnlyWhenAnInputOrTheCallTypeChanged) {
  using C = QZ_ProcedureType;
  struct Case {
    const char* what;
    std::function<void(SumVars&, QZ_ProcedureType&, const std::function<int(int)>&)> calls;
    int runs;
  };
  std::vector<Case> cases = {
      {"two values calls, inputs unchanged",
       [](SumVars&, QZ_ProcedureType&, auto& call) {
         call(C::CallValues);
         call(C::CallValues);
       },
       1},
      {"an input changed in between",
       [](SumVars& v, QZ_ProcedureType&, auto& call) {
         call(C::CallValues);
         v.y.SetCurrentValue(SUValue(4.0));
         call(C::CallValues);
       },
       2},
      {"an integer input changed in between",
       [](SumVars& v, QZ_ProcedureType&, auto& call) {
         call(C::CallValues);
         v.n.SetCurrentValue(SUValue(-1));
         call(C::CallValues);
       },
       2},
      {"a NaN input",
       [](SumVars& v, QZ_ProcedureType&, auto& call) {
         v.x.SetCurrentValue(SUValue(std::nan("")));
         for (int t : {C::CallValues, C::CallValues, C::CallJacobian}) call(t);
       },
       3},
      {"derivatives, then values",
       [](SumVars&, QZ_ProcedureType&, auto& call) {
         for (int t : {C::CallDerivatives, C::CallValues}) call(t);
       },
       2},
      {"values, then derivatives, then derivatives",
       [](SumVars&, QZ_ProcedureType&, auto& call) {
         for (int t : {C::CallValues, C::CallDerivatives, C::CallDerivatives}) call(t);
       },
       2},
      {"values, then values for a Jacobian (both values calls here)",
       [](SumVars&, QZ_ProcedureType&, auto& call) {
         for (int t : {C::CallValues, C::CallJacobian}) call(t);
       },
       1},
  };
  for (const Case& c : cases) {
    SumVars v;
    FakeRoutine fake("fluids", "SUM", SumBody);
    auto p = Bind<TestProc<Sum>>(v.Arguments());
    c.calls(v, *p, [&](int t) { return p->CallFn(static_cast<C::CallType>(t), true); });
    EXPECT_EQ(fake.Runs(), c.runs) << c.what;
  }
}

// The class's own AlwaysCall wins over the host's.
TEST(ProcedureCall, AlwaysCallOfTheClassWinsOverTheHost) {
  for (bool host : {false, true}) {
    Defaults defaults;
    defaults->alwaysCall = host;
    SumVars v;
    FakeRoutine fake("Fluids", "SUM", SumBody);
    auto plain = Bind<TestProc<Sum>>(v.Arguments());
    auto always = Bind<TestProc<SumAlways>>(v.Arguments());
    auto never = Bind<TestProc<SumNever>>(v.Arguments());
    for (int i = 0; i < 2; ++i) Residual(*plain);
    EXPECT_EQ(fake.Runs(), host ? 2 : 1);
    for (int i = 0; i < 2; ++i) Residual(*always);
    EXPECT_EQ(fake.Runs(), (host ? 2 : 1) + 2);
    for (int i = 0; i < 2; ++i) Residual(*never);
    EXPECT_EQ(fake.Runs(), (host ? 2 : 1) + 3);
  }
}

TEST(ProcedureCall, AFailedCallRunsAgainAndReportsItsStatus) {
  SumVars v;
  bool fail = true;
  FakeRoutine fake("Fluids", "SUM", [&](RoutineArgs& r) {
    SumBody(r);
    if (fail) *r.status = -7;
  });
  auto p = Bind<TestProc<Sum>>(v.Arguments());
  double r[2] = {99.0, 99.0};
  int at = 0;
  EXPECT_EQ(p->Residuals(r, at), QZ_ProcedureType::kRoutineFailed);
  EXPECT_EQ(at, 1);
  EXPECT_EQ(r[0], 99.0);  // nothing written
  EXPECT_TRUE(p->LastCall(QZ_ProcedureType::CallNone));
  fail = false;
  EXPECT_EQ(p->Residuals(r, at), 0);  // the same inputs, but the last call failed
  EXPECT_EQ(fake.Runs(), 2);
  auto log = qzhost::ProcedureCalls();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].routine, "SUM");
  EXPECT_EQ(log[0].status, -7);
  EXPECT_EQ(log[0].result, QZ_ProcedureType::kRoutineFailed);
  EXPECT_EQ(log[1].callType, 0);
  EXPECT_EQ(log[1].status, 0);
  EXPECT_EQ(log[1].procedure, p.get());
}

// The routine is found by its library's name without regard to case and by
// its own name exactly; a missing routine is not called.
TEST(ProcedureCall, RoutinesAreFoundByLibraryAndName) {
  struct Case {
    const char* dll;
    const char* name;
    int level;
    int result;
  };
  for (const Case& c : std::vector<Case>{{"FLUIDS", "SUM", 0, 0},
                                         {"fluids", "SUM", 2, 0},
                                         {"Fluids", "sum", 0, QZ_ProcedureType::kRoutineMissing},
                                         {"Fluid", "SUM", 0, QZ_ProcedureType::kRoutineMissing},
                                         {"Fluids", "SUM", 1, QZ_ProcedureType::kIncompatible}}) {
    SumVars v;
    v.x.SetCurrentValue(SUValue(6.0));
    FakeRoutine fake(c.dll, c.name, SumBody, c.level);
    auto p = Bind<TestProc<Sum>>(v.Arguments());
    EXPECT_EQ(Residual(*p), c.result) << c.dll << " " << c.name;
    EXPECT_EQ(fake.Runs(), c.result == 0 ? 1 : 0) << c.dll << " " << c.name;
    EXPECT_EQ(qzhost::ProcedureCalls().size(), c.result == 0 ? 1u : 0u);
    EXPECT_EQ(p->m_pArgBuffer[0], 6.0);  // packed either way
  }
}

// Pre-call and post-call: each skipped right after its own kind; a pre-call
// clears the derivative array first; a post-call needs a call before it.
TEST(ProcedureCall, PreCallsAndPostCalls) {
  SumVars v;
  std::vector<double> firstDerivative;
  FakeRoutine fake("Fluids", "SUM", [&](RoutineArgs& r) {
    SumBody(r);
    firstDerivative.push_back(r.derivatives[0]);
  });
  auto p = Bind<TestProc<SumPrePost>>(v.Arguments());
  ASSERT_EQ(p->m_nDerivatives, 4);
  EXPECT_EQ(p->Postcall(true), 0);  // no call yet
  EXPECT_EQ(fake.Runs(), 0);
  p->m_pDerivatives[0] = 9.0;
  EXPECT_EQ(p->Precall(true), 0);
  EXPECT_EQ(firstDerivative, std::vector<double>{0.0});
  p->m_pDerivatives[0] = 9.0;
  EXPECT_EQ(p->Precall(false), 0);  // right after a pre-call: nothing
  EXPECT_EQ(fake.Runs(), 1);
  EXPECT_EQ(p->m_pDerivatives[0], 9.0);
  EXPECT_EQ(p->Postcall(true), 0);
  EXPECT_EQ(p->Postcall(true), 0);  // right after a post-call: nothing
  EXPECT_EQ(Residual(*p), 0);
  EXPECT_EQ(p->Postcall(true), 0);
  EXPECT_EQ(fake.Runs(), 4);
  std::vector<int> types;
  for (const auto& c : qzhost::ProcedureCalls()) types.push_back(c.callType);
  EXPECT_EQ(types, (std::vector<int>{1, 2, 0, 2}));
}

// A class without a ReturnsDerivatives of its own follows the host's default.
TEST(ProcedureCall, TheHostDefaultDecidesWhetherValuesCallsAskForDerivatives) {
  for (bool host : {false, true}) {
    Defaults defaults;
    defaults->returnsDerivatives = host;
    SumVars v;
    FakeRoutine fake("Fluids", "SUM", SumBody);
    auto p = Bind<TestProc<Sum>>(v.Arguments());
    Residual(*p);
    ASSERT_EQ(qzhost::ProcedureCalls().size(), 1u);
    EXPECT_EQ(qzhost::ProcedureCalls()[0].callType, host ? 4 : 0);
  }
}

TEST(ProcedureCall, PresetOutputsPacksTheOutputsFirst) {
  for (bool preset : {false, true}) {
    Defaults defaults;
    defaults->presetOutputs = preset;
    SumVars v;
    v.z.SetCurrentValue(SUValue(-4.0));
    double seen = 0.0;
    FakeRoutine fake("Fluids", "SUM", [&](RoutineArgs& r) {
      seen = r.out[r.outOffsets[0]];
      SumBody(r);
    });
    auto p = Bind<TestProc<Sum>>(v.Arguments());
    Residual(*p);
    EXPECT_EQ(seen, preset ? -4.0 : 0.0);
  }
}

TEST(ProcedureCall, AComponentListBracketsTheRoutine) {
  SumVars v;
  QZ_COMPONENTLISTNAME list;
  std::vector<int> depth;
  FakeRoutine fake("Fluids", "SUM", [&](RoutineArgs& r) {
    depth.push_back(list.PropertiesCallDepth());
    SumBody(r);
  });
  auto with = Bind<TestProc<Sum>>(v.Arguments());
  with->list = &list;
  auto without = Bind<TestProc<Sum>>(v.Arguments());
  Residual(*with);
  Residual(*without);
  EXPECT_EQ(depth, (std::vector<int>{1, 0}));
  EXPECT_EQ(list.PropertiesCallDepth(), 0);
}

// Write-back: only solver variables whose value the routine changed, through
// Assign while the value is a default, and the update controller hears of
// each.
struct Heard : QZ_IncrementalUpdate {
  std::vector<QZ_VarParam*> changed;
  void ValueChanged(QZ_VarParam* v, int flag) override {
    EXPECT_EQ(flag, 0);
    changed.push_back(v);
  }
};

struct Back {
  static constexpr int kIn = 5, kOut = 1, kDims = 0, kLevel = 2;
  static constexpr const char* kName = "BACK";
  static constexpr const char* kDll = "Fluids";
  static constexpr int types[] = {4, 4, 4, 2, 4, 4};
  static constexpr int dims[6] = {};
  static constexpr bool write[] = {true, true, true, true, false};
};

TEST(ProcedureCall, WritesBackWhatTheRoutineChangedInSolverVariables) {
  for (bool postset : {true, false}) {
    Defaults defaults;
    Heard heard;
    defaults->updateController = &heard;
    defaults->postsetInputs = postset;
    QZ_REALVARIABLE a, counted, fixed, out;
    QZ_REALPARAMETER k;
    a.SetCurrentValue(SUValue(1.0));  // the host's own value: not a default
    k.SetCurrentValue(SUValue(3.0));
    FakeRoutine fake("Fluids", "BACK", [&](RoutineArgs& r) {
      double* in = r.in;
      in[r.inOffsets[0]] = 10.0;        // a: written back
      in[r.inOffsets[2]] = 30.0;        // k: a parameter, left alone
      std::int64_t n = -5;              // counted: an integer slot
      std::memcpy(in + r.inOffsets[3], &n, sizeof n);
      in[r.inOffsets[4]] = 50.0;        // fixed: not an input to write back
      *r.status = 0;
    });
    auto p = Bind<TestProc<Back>>([&](QZ_DynamicProcExtensions& x) {
      x.Argument(a);
      x.Argument(7.0);  // a constant among them shifts nothing
      x.Argument(k);
      x.Argument(counted);
      x.Argument(fixed);
      x.Argument(out);
    });
    EXPECT_EQ(Residual(*p), 0);
    EXPECT_EQ(a.Real(), postset ? 10.0 : 1.0);
    EXPECT_EQ(k.Real(), 3.0);
    EXPECT_EQ(counted.Real(), postset ? -5.0 : 0.0);
    EXPECT_EQ(fixed.Real(), 0.0);
    EXPECT_FALSE(a.IsDefaultAssignment());
    EXPECT_TRUE(counted.IsDefaultAssignment());  // written as a default stays one
    std::vector<QZ_VarParam*> expect;
    if (postset) expect = {&a, &counted};
    EXPECT_EQ(heard.changed, expect);
    // Unchanged slots: nothing more is written or heard.
    heard.changed.clear();
    fake.Replace([](RoutineArgs& r) { *r.status = 0; });
    a.SetCurrentValue(SUValue(10.5));
    Residual(*p);
    EXPECT_EQ(heard.changed, std::vector<QZ_VarParam*>{});
  }
}

// A text variable that the solver owns.
struct TextVar : QZ_STRINGPARAMETER {
  bool IsSolverVariable() const override { return true; }
};

struct TextBack {
  static constexpr int kIn = 2, kOut = 1, kDims = 1, kLevel = 2;
  static constexpr const char* kName = "TEXTBACK";
  static constexpr const char* kDll = "Fluids";
  static constexpr int types[] = {5, 5, 4};
  static constexpr int dims[] = {1, 0, 0};
  static constexpr bool write[] = {true, true};
};

TEST(ProcedureCall, TextsComeBackTrimmedAndBlankFieldsStay) {
  std::deque<TextVar> names(3);
  TextVar last;
  QZ_REALVARIABLE out;
  for (auto& n : names) n.SetCurrentValue(SUValue("old"));
  last.SetCurrentValue(SUValue("old"));
  const std::string forty(39, 'a');
  FakeRoutine fake("Fluids", "TEXTBACK", [&](RoutineArgs& r) {
    char* fields = reinterpret_cast<char*>(r.in + r.inOffsets[0]) + 3 * 8;
    std::memset(fields, ' ', 40);                  // blanks: not written back
    std::memcpy(fields + 40, (forty + "b").data(), 40);  // all forty characters count
    std::memcpy(fields + 80, "new\0\0  ", 7);      // trailing nulls and blanks go
    std::memcpy(reinterpret_cast<char*>(r.in + r.inOffsets[1]), "LAST", 4);
    *r.status = 0;
  });
  auto p = Bind<TestProc<TextBack>>([&](QZ_DynamicProcExtensions& a) {
    a.Argument();
    a.SetDimensionSize(3);
    for (auto& n : names) a.Element(n);
    a.Argument(last);
    a.Argument(out);
  });
  EXPECT_EQ(Residual(*p), 0);
  EXPECT_STREQ(names[0].String(), "old");
  EXPECT_EQ(std::string(names[1].String()), forty + "b");
  EXPECT_STREQ(names[2].String(), "new");
  EXPECT_STREQ(last.String(), "LAST");
}

// A constant taken from a set iterator keeps its text after the iterator is
// gone.
struct Named {
  static constexpr int kIn = 1, kOut = 1, kDims = 0, kLevel = 2;
  static constexpr const char* kName = "NAMED";
  static constexpr const char* kDll = "Fluids";
  static constexpr int types[] = {5, 4};
  static constexpr int dims[2] = {};
  static constexpr bool write[1] = {};
};

TEST(ProcedureCall, AConstantTextOutlivesItsIterator) {
  SumVars v;
  QZ_REALVARIABLE out;
  std::string seen;
  FakeRoutine fake("Fluids", "NAMED", [&](RoutineArgs& r) {
    seen = Decode(r, {{5}}, {{4}}, 0).inputs[0].texts[0];
  });
  Owned<TestProc<Named>> p;
  {
    auto set = std::make_unique<QZ_StringSetIter>(QZ_StrSetValue("METHANE\"ETHANE\""));
    set->Next();
    set->Next();
    p = Bind<TestProc<Named>>([&](QZ_DynamicProcExtensions& a) {
      a.Argument(*set);
      a.Argument(out);
    });
  }
  Residual(*p);
  EXPECT_EQ(seen, "ETHANE");
}

// A copy has buffers of its own and runs its routine on its first call.
TEST(ProcedureCall, ACopyRunsOnItsOwn) {
  SumVars v;
  v.x.SetCurrentValue(SUValue(1.0));
  FakeRoutine fake("Fluids", "SUM", SumBody);
  auto p = Bind<TestProc<Sum>>(v.Arguments());
  Residual(*p);
  Owned<TestProc<Sum>> copy(new TestProc<Sum>(*p));
  EXPECT_NE(copy->m_pArgBuffer, p->m_pArgBuffer);
  double r[1];
  int at = 0;
  EXPECT_EQ(copy->Residuals(r, at), 0);
  EXPECT_EQ(fake.Runs(), 2);
  EXPECT_EQ(r[0], 0.0 - (1.0 + 3 * 1.5));
  TestProc<Sum> assigned(false, 0);
  assigned = *copy;
  at = 0;
  EXPECT_EQ(assigned.Residuals(r, at), 0);
  EXPECT_EQ(fake.Runs(), 3);
}

}  // namespace
