// The argument buffer as the routine sees it: slots, offsets with the base
// index, dimension sizes and values, read back by the test's own decoder.

#include <gtest/gtest.h>

#include <deque>

#include "tests/procedures/fakes.h"

namespace {

using namespace qztest;

// A valve characteristic from user points: NPTS, the openings, the values,
// the position, two bounds, an option; one output.
struct Usrval {
  static constexpr int kIn = 7, kOut = 1, kDims = 2, kLevel = 2;
  static constexpr const char* kName = "USRVAL";
  static constexpr const char* kDll = "Curves";
  static constexpr int types[] = {2, 4, 4, 4, 4, 4, 2, 4};
  static constexpr int dims[] = {0, 1, 1, 0, 0, 0, 0, 0};
  static constexpr bool write[] = {true, true, true, true, true, true, true};
};

TEST(ProcedureLayout, UserPointsWithTenPointsAtBothBaseIndexes) {
  for (int base : {0, 1}) {
    Defaults defaults;
    defaults->languageBaseIndex = base;
    const int n = 10;
    QZ_INTEGERPARAMETER npts, option;
    npts.SetCurrentValue(SUValue(n));
    option.SetCurrentValue(SUValue(-3));
    std::deque<QZ_REALVARIABLE> posx(n), vals(n);
    QZ_REALVARIABLE pos, low, up, out;
    for (int i = 0; i < n; ++i) {
      posx[i].SetCurrentValue(SUValue(10.0 * i));
      vals[i].SetCurrentValue(SUValue(0.5 + i));
    }
    pos.SetCurrentValue(SUValue(42.0));
    Decoded seen;
    RoutineArgs raw{};
    FakeRoutine fake("curves", "USRVAL", [&](RoutineArgs& r) {
      raw = r;
      seen = Decode(r, {{2}, {4, 1}, {4, 1}, {4}, {4}, {4}, {2}}, {{4}}, base);
      r.out[r.outOffsets[0] - base] = 7.0;
    });
    auto p = Bind<TestProc<Usrval>>(
        [&](QZ_DynamicProcExtensions& a) {
          a.Argument(npts);
          for (auto* arr : {&posx, &vals}) {
            a.Argument();
            a.SetDimensionSize(n);
            for (auto& v : *arr) a.Element(v);
          }
          a.Argument(pos);
          a.Argument(low);
          a.Argument(up);
          a.Argument(option);
          a.Argument(out);
        },
        33);
    EXPECT_EQ(p->ArgumentSlots(), 26);
    EXPECT_EQ(p->m_iFirstOutputDim, 2);
    double res[1];
    int at = 0;
    ASSERT_EQ(p->Residuals(res, at), 0);
    ASSERT_EQ(fake.Runs(), 1) << "base " << base;
    std::vector<i64> slots;
    for (const auto& a : seen.inputs) slots.push_back(a.slot);
    slots.push_back(seen.outputs[0].slot);
    EXPECT_EQ(slots, (std::vector<i64>{0, 1, 11, 21, 22, 23, 24, 25}));
    EXPECT_EQ(raw.inOffsets[0], base);
    EXPECT_EQ(raw.outOffsets[0], 25 + base);
    EXPECT_EQ(seen.inputs[1].sizes, std::vector<i64>{10});
    EXPECT_EQ(seen.inputs[2].sizes, std::vector<i64>{10});
    EXPECT_EQ(raw.outDims, raw.inDims + 2);  // the spare entry after the input sizes
    EXPECT_EQ(seen.inputs[0].ints, std::vector<i64>{10});
    EXPECT_EQ(seen.inputs[6].ints, std::vector<i64>{-3});  // widened with its sign
    EXPECT_EQ(seen.inputs[1].reals[9], 90.0);
    EXPECT_EQ(seen.inputs[2].reals[0], 0.5);
    EXPECT_EQ(seen.inputs[3].reals, std::vector<double>{42.0});
    EXPECT_EQ(seen.inputCount, 2 * n + 5);
    EXPECT_EQ(seen.outputCount, 1);
    EXPECT_EQ(seen.callType, 0);
    EXPECT_EQ(seen.hostWord, 33);  // the mode
    EXPECT_EQ(seen.hostCount, 0);
    EXPECT_EQ(res[0], 0.0 - 7.0);
  }
}

// Twenty scalar inputs, the last two of them texts, and one output.
struct Dpconst {
  static constexpr int kIn = 20, kOut = 1, kDims = 0, kLevel = 2;
  static constexpr const char* kName = "DPCONST";
  static constexpr const char* kDll = "Flow";
  static constexpr int types[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                  4, 4, 4, 4, 4, 4, 4, 5, 5, 4};
  static constexpr int dims[21] = {};
  static constexpr bool write[20] = {};
};

TEST(ProcedureLayout, TextsTakeFiveSlotsAndOffsetsCountFromTheBase) {
  Defaults defaults;
  defaults->languageBaseIndex = 1;
  std::deque<QZ_REALVARIABLE> reals(9);
  QZ_STRINGPARAMETER method;
  method.SetCurrentValue(SUValue("Beggs-Brill"));
  QZ_REALVARIABLE out;
  Decoded seen;
  RoutineArgs raw{};
  std::vector<Kind> inputs(18, Kind{4});
  inputs.push_back({5});
  inputs.push_back({5});
  FakeRoutine fake("Flow", "DPCONST", [&](RoutineArgs& r) {
    raw = r;
    seen = Decode(r, inputs, {{4}}, 1);
  });
  auto p = Bind<TestProc<Dpconst>>([&](QZ_DynamicProcExtensions& a) {
    for (int i = 0; i < 18; ++i) {
      if (i % 2) a.Argument(static_cast<double>(i));  // constants among variables
      else {
        reals[i / 2].SetCurrentValue(SUValue(100.0 + i));
        a.Argument(reals[i / 2]);
      }
    }
    a.Argument("Moody");
    a.Argument(method);
    a.Argument(out);
  });
  EXPECT_EQ(p->ArgumentSlots(), 29);
  double res[1];
  int at = 0;
  ASSERT_EQ(p->Residuals(res, at), 0);
  ASSERT_EQ(fake.Runs(), 1);
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(raw.inOffsets[i], i + 1);
    EXPECT_EQ(seen.inputs[i].reals[0], i % 2 ? i : 100.0 + i) << i;
  }
  EXPECT_EQ(raw.inOffsets[18], 19);
  EXPECT_EQ(raw.inOffsets[19], 24);
  EXPECT_EQ(raw.outOffsets[0], 29);
  EXPECT_EQ(seen.inputs[18].texts, std::vector<std::string>{"Moody"});
  EXPECT_EQ(seen.inputs[19].texts, std::vector<std::string>{"Beggs-Brill"});
  EXPECT_EQ(seen.inputCount, 20);
  // The offset table holds 1-based slots; GetOffset gives them back 0-based.
  EXPECT_EQ(p->m_iOffsets[19], 24);
  EXPECT_EQ(p->GetOffset(19), 23);
}

// A machine curve set: format, counts, points per curve, extrapolation,
// speeds, two tables, coefficients, surge and stonewall, flow, method; three
// outputs; analytic derivatives.
struct Pcurve {
  static constexpr int kIn = 14, kOut = 3, kDims = 10, kLevel = 1;
  static constexpr bool kDerivatives = true;
  static constexpr const char* kName = "PCURVE";
  static constexpr const char* kDll = "Machines";
  static constexpr int types[] = {5, 2, 2, 2, 5, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4};
  static constexpr int dims[] = {0, 0, 0, 1, 0, 0, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0};
  static constexpr bool write[14] = {true, true, true, true, true, true, true,
                                     true, true, true, true, true, true, true};
};

TEST(ProcedureLayout, CurveSetWithTwoDimensionalTablesFirstIndexFastest) {
  const int nc = 2, nct = 2, np = 5, ncp = 2, ncoefs = 3;
  QZ_STRINGPARAMETER format, extrapolate, method;
  format.SetCurrentValue(SUValue("Tabular data"));
  QZ_INTEGERPARAMETER ncurve, npoint;
  std::deque<QZ_INTEGERPARAMETER> npoints(nc);
  std::deque<QZ_REALVARIABLE> vars(64);
  std::size_t used = 0;
  auto next = [&](double value) -> QZ_REALVARIABLE& {
    vars[used].SetCurrentValue(SUValue(value));
    return vars[used++];
  };
  std::deque<QZ_REALVARIABLE> outs(3);
  Decoded seen;
  RoutineArgs raw{};
  FakeRoutine fake("machines", "PCURVE", [&](RoutineArgs& r) {
    raw = r;
    seen = Decode(r,
                  {{5}, {2}, {2}, {2, 1}, {5}, {4}, {4, 1}, {4, 2}, {4, 2}, {4, 2}, {4, 1},
                   {4, 1}, {4}, {5}},
                  {{4}, {4}, {4}}, 0);
  });
  auto p = Bind<TestProc<Pcurve>>([&](QZ_DynamicProcExtensions& a) {
    used = 0;
    auto table = [&](int rows, int columns, double scale) {
      a.Argument();
      a.SetDimensionSize(rows);
      a.SetDimensionSize(columns);
      for (int j = 1; j <= columns; ++j)
        for (int i = 1; i <= rows; ++i) a.Element(next(scale * (10 * i + j)));
    };
    auto vector = [&](int size) {
      a.Argument();
      a.SetDimensionSize(size);
      for (int i = 0; i < size; ++i) a.Element(next(i));
    };
    a.Argument(format);
    a.Argument(ncurve);
    a.Argument(npoint);
    a.Argument();
    a.SetDimensionSize(nc);
    for (auto& v : npoints) a.Element(v);
    a.Argument(extrapolate);
    a.Argument(next(3000.0));
    vector(nc);
    table(nct, np, 1.0);
    table(nct, np, 2.0);
    table(ncp, ncoefs, 3.0);
    vector(ncp);
    vector(ncp);
    a.Argument(next(12.5));
    a.Argument(method);
    for (auto& o : outs) a.Argument(o);
  });
  EXPECT_EQ(p->ArgumentSlots(), 56);
  EXPECT_EQ(p->m_nInputElements, 41);
  EXPECT_EQ(p->m_nOutputElements, 3);
  EXPECT_EQ(p->m_nDerivatives, 123);
  EXPECT_EQ(p->m_iFirstOutputDim, 10);
  double res[3];
  int at = 0;
  ASSERT_EQ(p->Residuals(res, at), 0);
  ASSERT_EQ(fake.Runs(), 1);
  EXPECT_EQ(seen.callType, 4);  // every values call asks for derivatives
  std::vector<i64> sizes(raw.inDims, raw.inDims + 10);
  EXPECT_EQ(sizes, (std::vector<i64>{2, 2, 2, 5, 2, 5, 2, 3, 2, 2}));
  EXPECT_EQ(raw.outDims, raw.inDims + 10);
  EXPECT_EQ(seen.inputs[0].texts, std::vector<std::string>{"Tabular data"});
  // Curve 2, point 1 follows curve 1, point 1.
  EXPECT_EQ(seen.inputs[7].reals[0], 11.0);
  EXPECT_EQ(seen.inputs[7].reals[1], 21.0);
  EXPECT_EQ(seen.inputs[7].reals[2], 12.0);
  EXPECT_EQ(seen.inputs[8].reals[9], 2.0 * 25);
  EXPECT_EQ(seen.inputs[9].reals[5], 3.0 * 23);
  EXPECT_EQ(seen.inputs[12].reals, std::vector<double>{12.5});
  EXPECT_EQ(seen.outputs[2].slot, 55);
  EXPECT_EQ(seen.inputCount, 41);
}

// A text array input: its pointer slots lead to its fields; an empty array
// takes no slot.
struct Texts {
  static constexpr int kIn = 3, kOut = 1, kDims = 2, kLevel = 2;
  static constexpr const char* kName = "TEXTS";
  static constexpr const char* kDll = "Curves";
  static constexpr int types[] = {5, 4, 4, 4};
  static constexpr int dims[] = {1, 1, 0, 0};
  static constexpr bool write[] = {true, true, true};
};

TEST(ProcedureLayout, TextArraysLeadWithPointersAndEmptyArraysTakeNoSlot) {
  std::deque<QZ_STRINGPARAMETER> names(3);
  names[0].SetCurrentValue(SUValue("WATER"));
  names[2].SetCurrentValue(SUValue(std::string(45, 'x').c_str()));  // cut at 40
  QZ_REALVARIABLE scalar, out;
  Decoded seen;
  FakeRoutine fake("Curves", "TEXTS", [&](RoutineArgs& r) {
    seen = Decode(r, {{5, 1}, {4, 1}, {4}}, {{4}}, 0);
  });
  auto p = Bind<TestProc<Texts>>([&](QZ_DynamicProcExtensions& a) {
    a.Argument();
    a.SetDimensionSize(3);
    for (auto& n : names) a.Element(n);
    a.Argument();
    a.SetDimensionSize(0);
    a.Argument(scalar);
    a.Argument(out);
  });
  // The pointer slots can be filled before any packing.
  p->InitializeCStrings();
  const char* second;
  std::memcpy(&second, reinterpret_cast<const char*>(p->m_pArgBuffer) + 8, sizeof second);
  EXPECT_EQ(second, reinterpret_cast<const char*>(p->m_pArgBuffer + 3) + 40);
  double res[1];
  int at = 0;
  ASSERT_EQ(p->Residuals(res, at), 0);
  ASSERT_EQ(fake.Runs(), 1);
  EXPECT_TRUE(seen.inputs[0].pointersLead);
  EXPECT_EQ(seen.inputs[0].texts,
            (std::vector<std::string>{"WATER", "", std::string(40, 'x')}));
  EXPECT_EQ(seen.inputs[1].slot, 3 + 15);  // three pointers, three fields
  EXPECT_EQ(seen.inputs[2].slot, seen.inputs[1].slot);
  EXPECT_EQ(seen.outputs[0].slot, 19);
  EXPECT_EQ(p->ArgumentSlots(), 20);
}

// The counts each pass leaves: constants count as input elements only,
// parameters as input variables but not solver variables.
struct Mixed {
  static constexpr int kIn = 4, kOut = 1, kDims = 0, kLevel = 2;
  static constexpr const char* kName = "MIXED";
  static constexpr const char* kDll = "Curves";
  static constexpr int types[] = {4, 4, 2, 5, 4};
  static constexpr int dims[5] = {};
  static constexpr bool write[] = {true, true, true, true};
};

TEST(ProcedureLayout, CountsOfEachPass) {
  QZ_REALVARIABLE x, out;
  QZ_REALPARAMETER k;
  QZ_StringSetIter it(QZ_StrSetValue("A\"B\""));
  it.Next();
  auto args = [&](QZ_DynamicProcExtensions& a) {
    a.Argument(x);
    a.Argument(k);
    a.Argument(5);
    a.Argument(it);
    a.Argument(out);
  };
  TestProc<Mixed> setUp(true, 0);
  args(setUp);
  EXPECT_EQ(setUp.m_nInputElements, 4);
  EXPECT_EQ(setUp.m_nInputVars, 2);
  EXPECT_EQ(setUp.m_nInputSolverVars, 1);
  EXPECT_EQ(setUp.m_nOutputElements, 1);
  EXPECT_FALSE(setUp.ByReference(2));
  EXPECT_TRUE(setUp.ByReference(1));

  auto p = Bind<TestProc<Mixed>>(args);
  EXPECT_EQ(p->m_nInputElements, 4);
  EXPECT_EQ(p->m_nInputVars, 2);
  EXPECT_EQ(p->m_nInputSolverVars, 1);  // from the sizing pass, not counted again
  EXPECT_EQ(p->VariableCapacity(), 3);
  p->LastArgument();  // after the binding pass: nothing
  EXPECT_EQ(p->m_nInputElements, 4);
  EXPECT_EQ(p->ArgumentSlots(), 1 + 1 + 1 + 5 + 1);
  EXPECT_EQ(qzhost::TakeStrayReports(), std::vector<std::string>{});
}

// Slot counts are taken in 64 bits; an array beyond any buffer is refused
// rather than wrapped.
struct Big {
  static constexpr int kIn = 2, kOut = 1, kDims = 4, kLevel = 2;
  static constexpr const char* kName = "BIG";
  static constexpr const char* kDll = "Curves";
  static constexpr int types[] = {5, 4, 4};
  static constexpr int dims[] = {2, 2, 0};
  static constexpr bool write[] = {true, true};
};

TEST(ProcedureLayout, SlotCountsBeyondThirtyTwoBits) {
  TestProc<Big> setUp(true, 0);
  setUp.Argument();
  setUp.SetDimensionSize(70000);
  setUp.SetDimensionSize(70000);
  const std::int64_t n = std::int64_t{70000} * 70000;
  EXPECT_EQ(setUp.m_iNextSlot, n + (n * 40 + 7) / 8);  // pointers, then the texts
  EXPECT_FALSE(setUp.Misused());

  TestProc<Big> huge(true, 0);
  huge.Argument();
  huge.SetDimensionSize(1 << 21);
  huge.SetDimensionSize(1 << 21);
  EXPECT_TRUE(huge.Misused());
  EXPECT_EQ(huge.m_iNextSlot, 0);
  auto stray = qzhost::TakeStrayReports();
  ASSERT_EQ(stray.size(), 1u);
  EXPECT_NE(stray[0].find("procedure BIG: an array too large"), std::string::npos) << stray[0];
}

}  // namespace
