// The smooth-function and vessel-geometry procedures with the host's
// stand-ins of their routines: what each class declares, how its arguments
// are laid out, the stand-ins' values at and beyond their guards, and the
// Jacobian rows from the routines' derivatives against central differences.

#include "procedures/mathprocs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "stdlib/mathroutines.h"
#include "tests/procedures/statement.h"

namespace {

using namespace qztest;

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Helpers.

struct Params {
  int a, b, c, d;
};
template <class P, int A, int B, int C, class H, int D>
constexpr Params ParamsOf(const QZ_ProcedureTemplate<P, A, B, C, H, D>*) {
  return {A, B, C, D};
}
template <class P>
constexpr Params kParams = ParamsOf(static_cast<const P*>(nullptr));

// A class of the library as the tests make it on the heap: its deleting
// destructor, compiled here, gives the storage back to the allocator it came
// from; its layout is open to the tests.
template <class P>
struct Local final : P {
  using P::m_iFirstOutputDim;
  using P::m_nDimSizes;
  using P::m_nInputElements;
  using P::m_nOutputElements;
  using P::P;
};

template <class P>
P* Make(bool construct, int mode) {
  if constexpr (std::is_constructible_v<P, bool, int>)
    return new Local<P>(construct, mode);
  else
    return new Local<P>(construct, mode, nullptr);
}

// A class's routine and library, read from a counting object.
template <class P>
std::pair<std::string, std::string> Names() {
  Owned<P> p(Make<P>(true, 0));
  return {p->ProcedureName(), p->DLLName()};
}

// The class P bound to P's routine, with P's tables, but without derivatives:
// its Jacobian comes from forward differences.
template <class P>
class Twin : public QZ_ProcedureTemplate<Twin<P>, kParams<P>.a, kParams<P>.b, kParams<P>.c,
                                         QZ_ProcedureType_F, kParams<P>.d> {
 public:
  Twin(bool construct, int mode) { this->SetMode(construct, mode); }
  const char* ProcedureName() const override { return names.first.c_str(); }
  const char* DLLName() const override { return names.second.c_str(); }
  static int Type(int position) { return P::Type(position); }
  static int Dimensions(int position) { return P::Dimensions(position); }
  static bool IsVariableInput(int position) { return P::IsVariableInput(position); }

 private:
  std::pair<std::string, std::string> names = Names<P>();
};

// Puts the host's stand-ins back when a test's fake of one is gone.
struct RestoreStandIns {
  ~RestoreStandIns() { RegisterStandIns(qzhost::MathRoutines()); }
};

void Set(QZ_VarParam& v, double x) { v.SetCurrentValue(SUValue(x)); }

// The real variables of a statement: inputs (in column order) and outputs.
struct Vars {
  std::deque<QZ_REALVARIABLE> in, out;
  Vars(int inputs, int outputs) : in(inputs), out(outputs) {}
  void Put(const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) Set(in[i], values[i]);
  }
  // Every input a variable, in position order, then the outputs.
  Args All() {
    return [this](QZ_DynamicProcExtensions& a) {
      for (auto& x : in) a.Argument(x);
      for (auto& y : out) a.Argument(y);
    };
  }
};

// An array argument of the given sizes whose elements are pool[first], ...
void Array(QZ_DynamicProcExtensions& a, std::deque<QZ_REALVARIABLE>& pool, int first,
           std::initializer_list<int> sizes) {
  a.Argument();
  int n = 1;
  for (int s : sizes) {
    a.SetDimensionSize(s);
    n *= s;
  }
  for (int i = 0; i < n; ++i) a.Element(pool[first + i]);
}

// One evaluation: the call's result, the routine's values and the rows.
struct Evaluation {
  int values = 0, rows = 0;  // results of Residuals and Jacobian
  std::vector<double> value, row;
};

template <class P>
Evaluation Evaluate(const Args& args, std::deque<QZ_REALVARIABLE>& outputs, int columns) {
  auto p = Bind<Local<P>>(args);
  const int m = static_cast<int>(outputs.size());
  Evaluation e;
  e.value.assign(m, 0.0);
  e.row.assign(m * (1 + columns), 0.0);
  int at = 0;
  e.values = p->Residuals(e.value.data(), at);
  for (int k = 0; k < m; ++k) e.value[k] = outputs[k].Real() - e.value[k];
  at = 0;
  e.rows = p->Jacobian(e.row.data(), at);
  return e;
}

bool AllFinite(const std::vector<double>& xs) {
  for (double x : xs)
    if (!std::isfinite(x)) return false;
  return true;
}

// A point of the inputs, and the central-difference step relative to each
// value (to 1 for a value of 0; one entry serves all inputs).
struct Point {
  std::vector<double> x;
  std::vector<double> rel = {1e-6};
};

// At every point: the Jacobian rows (1.0 for the output, then one entry per
// input in column order) match central differences of the residuals within
// 1e-6 relative and 1e-9 absolute.
template <class P>
void ExpectCentralDifferences(const Args& args, std::deque<QZ_REALVARIABLE>& in, int outputs,
                              const std::vector<Point>& points) {
  auto p = Bind<Local<P>>(args);
  const int n = static_cast<int>(in.size()), width = n + 1;
  auto residuals = [&](QZ_REALVARIABLE& v, double x) {
    Set(v, x);
    std::vector<double> r(outputs);
    int at = 0;
    EXPECT_EQ(p->Residuals(r.data(), at), 0);
    return r;
  };
  for (std::size_t q = 0; q < points.size(); ++q) {
    const Point& pt = points[q];
    for (int i = 0; i < n; ++i) Set(in[i], pt.x[i]);
    std::vector<double> rows(outputs * width);
    int at = 0;
    ASSERT_EQ(p->Jacobian(rows.data(), at), 0) << "point " << q;
    ASSERT_EQ(at, outputs * width);
    for (int i = 0; i < n; ++i) {
      const double x = pt.x[i], rel = pt.rel.size() > 1 ? pt.rel[i] : pt.rel[0];
      const double h = rel * (x != 0.0 ? std::fabs(x) : 1.0), up = x + h, down = x - h;
      std::vector<double> plus = residuals(in[i], up), minus = residuals(in[i], down);
      Set(in[i], x);
      for (int k = 0; k < outputs; ++k) {
        const double cd = (plus[k] - minus[k]) / (up - down);
        EXPECT_NEAR(rows[k * width + 1 + i], cd, 1e-9 + 1e-6 * std::fabs(cd))
            << "point " << q << ", output " << k + 1 << ", input " << i + 1;
      }
    }
    for (int k = 0; k < outputs; ++k) EXPECT_EQ(rows[k * width], 1.0);
  }
}

// The twin without derivatives gives the same rows through its sweep: one
// run with call type 0 for the values and one per input.
template <class P>
void ExpectTwinAgrees(const Args& args, std::deque<QZ_REALVARIABLE>& in, int outputs,
                      const Point& pt) {
  for (std::size_t i = 0; i < pt.x.size(); ++i) Set(in[i], pt.x[i]);
  const int width = static_cast<int>(in.size()) + 1;
  auto analytic = Bind<Local<P>>(args);
  auto twin = Bind<Twin<P>>(args);  // a class of the tests
  std::vector<double> want(outputs * width), got(outputs * width);
  int at = 0;
  ASSERT_EQ(analytic->Jacobian(want.data(), at), 0);
  qzhost::ClearProcedureCalls();
  at = 0;
  ASSERT_EQ(twin->Jacobian(got.data(), at), 0);
  for (int e = 0; e < outputs * width; ++e)
    EXPECT_NEAR(got[e], want[e], 1e-6 + 1e-4 * std::fabs(want[e])) << "entry " << e;
  auto calls = qzhost::ProcedureCalls();
  EXPECT_EQ(calls.size(), in.size() + 1);
  for (const auto& c : calls) {
    EXPECT_EQ(c.procedure, twin.get());
    EXPECT_EQ(c.routine, Names<P>().first);
    EXPECT_EQ(c.callType, 0);
  }
}

template <class P>
void ExpectRows(const Args& args, std::deque<QZ_REALVARIABLE>& in, int outputs,
                const std::vector<Point>& points) {
  ExpectCentralDifferences<P>(args, in, outputs, points);
  ExpectTwinAgrees<P>(args, in, outputs, points[0]);
}

// ---------------------------------------------------------------------------
// Declarations.

struct Declared {
  std::string routine, dll;
  Params params{};
  std::string types, dims, variable;  // one digit per position
  bool derivatives = false, alwaysCall = false;
  int loaded = 0;  // EnsureCompatibleDLLLoaded at the class's level
};

template <class P>
Declared Declare() {
  Declared d;
  std::tie(d.routine, d.dll) = Names<P>();
  d.params = kParams<P>;
  for (int i = 0; i < d.params.a + d.params.b; ++i) {
    d.types += static_cast<char>('0' + P::Type(i));
    d.dims += static_cast<char>('0' + P::Dimensions(i));
  }
  for (int i = 0; i < d.params.a; ++i) d.variable += P::IsVariableInput(i) ? '1' : '0';
  d.derivatives = P::ReturnsDerivatives();
  d.alwaysCall = P::AlwaysCall();
  Owned<P> p(Make<P>(false, 0));
  d.loaded = p->EnsureCompatibleDLLLoaded(d.params.d);
  return d;
}

TEST(MathProcedures, EachClassDeclaresItsRoutineArgumentsAndDerivatives) {
  struct Row {
    Declared (*declare)();
    const char* routine;
    const char* dll;
    Params params;
    const char *types, *dims, *variable;
    bool derivatives, alwaysCall;
  };
  // clang-format off
  const Row rows[] = {
      {Declare<QZProc_PDIVIDE>, "QL81IF_spdivi", "Stocklib", {2, 1, 0, 1}, "444", "000", "11", true, false},
      {Declare<QZProc_PMINRAMP>, "QL81IF_spminrmp", "Stocklib", {3, 1, 0, 1}, "4444", "0000", "111", true, false},
      {Declare<QZProc_PMINRAMPA>, "QL81IF_spminarm", "Stocklib", {4, 1, 0, 1}, "44444", "00000", "1111", true, false},
      {Declare<QZProc_PQSPEC>, "QL81IF_spqspc", "Stocklib", {5, 1, 0, 1}, "444444", "000000", "11111", true, true},
      {Declare<QZProc_PPSPEC>, "QL81IF_sppspc", "Fluxion", {4, 1, 0, 1}, "44444", "00000", "1111", true, false},
      {Declare<QZProc_PCHAIRX>, "QL81IF_spchrx", "Stocklib", {8, 2, 0, 1}, "4444444244", "0000000000", "01110110", true, true},
      {Declare<QZProc_PL12CHAIRX>, "QL81IF_spl12x", "Stocklib", {7, 2, 0, 1}, "444444444", "000000000", "0111111", true, true},
      {Declare<QZProc_PLEVVES>, "QL81IF_splevv", "Stocklib", {5, 1, 0, 1}, "444554", "000000", "11111", true, false},
      {Declare<QZProc_PVTVOL>, "QL81IF_spvtvol", "Stocklib", {3, 1, 0, 1}, "4454", "0000", "111", true, false},
      {Declare<QZProc_PWETAREAVES>, "QL81IF_spwav", "Stocklib", {5, 1, 0, 1}, "444554", "000000", "11111", true, false},
      {Declare<QZProc_PRAMP>, "QL81IF_spramp", "Fluxion", {5, 1, 0, 1}, "444444", "000000", "10000", true, false},
      {Declare<QZProc_PSQRT>, "QL81IF_spsqrt", "Fluxion", {1, 1, 0, 1}, "44", "00", "1", true, false},
      {Declare<QZProc_PLIMIT_ABS>, "QL81IF_splim_abs", "Fluxion", {3, 1, 0, 1}, "4444", "0000", "100", true, false},
      {Declare<QZProc_PMIN>, "QL81IF_sppmin", "Fluxion", {2, 1, 1, 1}, "424", "100", "11", true, false},
      {Declare<QZProc_PMULT2D>, "QL81IF_spmatr", "Fluxion", {2, 1, 4, 1}, "444", "211", "11", true, false},
      {Declare<QZProc_PPROD>, "QL81IF_spprod", "Fluxion", {2, 1, 4, 2}, "444", "121", "11", false, false},
      {Declare<QZProc_PPROD1>, "QL81IF_spprd1", "Fluxion", {2, 1, 2, 2}, "444", "110", "11", false, false},
      {Declare<QZProc_PDISTL_FACT>, "QL81IF_sprecv", "Fluxion", {2, 1, 2, 1}, "424", "101", "10", true, false},
      {Declare<QZProc_PDISTL_FEED>, "QL81IF_spdisf", "Fluxion", {6, 2, 7, 2}, "44444444", "11011111", "111111", false, false},
      {Declare<QZProc_PDISTL_QUAL>, "QL81IF_spqual", "Fluxion", {5, 1, 0, 1}, "444444", "000000", "11111", true, false},
      {Declare<QZProc_PEFFP>, "QL81IF_speffp", "Fluxion", {3, 1, 0, 1}, "4444", "0000", "111", true, false},
      {Declare<QZProc_PRFAC>, "QL81IF_sprfac", "Fluxion", {2, 1, 2, 2}, "444", "110", "11", false, false},
  };
  // clang-format on
  ASSERT_EQ(std::size(rows), 22u);
  std::set<std::string> routines;
  for (const Row& r : rows) {
    Declared d = r.declare();
    EXPECT_EQ(d.routine, r.routine);
    EXPECT_EQ(d.dll, r.dll) << r.routine;
    EXPECT_EQ(d.params.a, r.params.a) << r.routine;
    EXPECT_EQ(d.params.b, r.params.b) << r.routine;
    EXPECT_EQ(d.params.c, r.params.c) << r.routine;
    EXPECT_EQ(d.params.d, r.params.d) << r.routine;
    EXPECT_EQ(d.types, r.types) << r.routine;
    EXPECT_EQ(d.dims, r.dims) << r.routine;
    EXPECT_EQ(d.variable, r.variable) << r.routine;
    int slots = 0;
    for (char c : d.dims) slots += c - '0';
    EXPECT_EQ(slots, d.params.c) << r.routine;
    EXPECT_EQ(d.derivatives, r.derivatives) << r.routine;
    EXPECT_EQ(d.alwaysCall, r.alwaysCall) << r.routine;
    EXPECT_EQ(d.loaded, 0) << r.routine << ": no stand-in at its level";
    routines.insert(r.routine);
  }
  // The host has a stand-in for each routine and for no other.
  std::set<std::string> standIns;
  for (const auto& s : qzhost::MathRoutines()) standIns.insert(s.name);
  EXPECT_EQ(standIns, routines);
}

// The three classes with their own AlwaysCall run their routine at every
// evaluation; the others only when an input changed.
TEST(MathProcedures, OwnAlwaysCallRunsTheRoutineAtUnchangedInputs) {
  struct Case {
    const char* what;
    std::function<QZ_ProcedureType*(Vars&)> bind;
    int inputs, outputs;
    int runs;  // over two values calls at the same inputs
  };
  auto bind = [](auto tag) {
    using P = typename decltype(tag)::type;
    return [](Vars& v) -> QZ_ProcedureType* { return Bind<Local<P>>(v.All()).release(); };
  };
  const Case cases[] = {
      {"PDIVIDE", bind(std::type_identity<QZProc_PDIVIDE>()), 2, 1, 1},
      {"PQSPEC", bind(std::type_identity<QZProc_PQSPEC>()), 5, 1, 2},
      {"PL12CHAIRX", bind(std::type_identity<QZProc_PL12CHAIRX>()), 7, 2, 2},
      {"PCHAIRX",
       [](Vars& v) -> QZ_ProcedureType* {
         return Bind<Local<QZProc_PCHAIRX>>([&v](QZ_DynamicProcExtensions& a) {
                  a.Argument(1.0);
                  for (auto& x : v.in) a.Argument(x);
                  a.Argument(1);
                  for (auto& y : v.out) a.Argument(y);
                })
             .release();
       },
       6, 2, 2},
  };
  for (const Case& c : cases) {
    Vars v(c.inputs, c.outputs);
    for (int i = 0; i < c.inputs; ++i) Set(v.in[i], 1.0 + i);
    Owned<QZ_ProcedureType> p(c.bind(v));
    qzhost::ClearProcedureCalls();
    double r[2];
    for (int k = 0; k < 2; ++k) {
      int at = 0;
      EXPECT_EQ(p->Residuals(r, at), 0) << c.what;
    }
    EXPECT_EQ(qzhost::ProcedureCalls().size(), static_cast<std::size_t>(c.runs)) << c.what;
  }
}

// The total volume's routine runs inside a properties call of the list the
// object was given, and without one when it was given none; a copy answers
// the same list.
TEST(MathProcedures, TotalVolumeRunsInsideThePropertiesCallOfItsList) {
  QZ_COMPONENTLISTNAME list;
  Vars v(2, 1);
  QZ_STRINGPARAMETER head;
  head.SetCurrentValue(SUValue("Flat"));
  RestoreStandIns restore;
  std::vector<QZ_COMPONENTLISTNAME*> seen;
  std::vector<int> depths;
  FakeRoutine fake("Stocklib", "QL81IF_spvtvol", [&](RoutineArgs&) {
    seen.push_back(qzhost::PropertiesCallList());
    depths.push_back(list.PropertiesCallDepth());
  });
  for (QZ_COMPONENTLISTNAME* given : {&list, static_cast<QZ_COMPONENTLISTNAME*>(nullptr)}) {
    auto p = Bind<Local<QZProc_PVTVOL>>(
        [&](QZ_DynamicProcExtensions& a) {
          a.Argument(v.in[0]);
          a.Argument(v.in[1]);
          a.Argument(head);
          a.Argument(v.out[0]);
        },
        0, given);
    EXPECT_EQ(p->ComponentListName(), given);
    double r[1];
    int at = 0;
    EXPECT_EQ(p->Residuals(r, at), 0);
    QZProc_PVTVOL copy(*p);
    EXPECT_EQ(copy.ComponentListName(), given);
  }
  EXPECT_EQ(seen, (std::vector<QZ_COMPONENTLISTNAME*>{&list, nullptr}));
  EXPECT_EQ(depths, (std::vector<int>{1, 0}));
  EXPECT_EQ(list.PropertiesCallDepth(), 0);
}

// ---------------------------------------------------------------------------
// Layouts: buffer slots, dimension sizes, counts, equations and non-zeros.

struct Layout {
  std::int64_t slots = 0;
  std::vector<std::int64_t> offsets;  // each position's first slot
  std::vector<std::int64_t> sizes;    // the dimension-size slots
  int firstOutputSize = 0;            // the slot the routine's output sizes start at
  std::int64_t inputValues = 0, outputElements = 0;
  int equations = 0, nonZeros = 0;  // as the set-up object counts them
};

template <class P>
Layout LayoutOf(const Args& args) {
  Layout l;
  Owned<P> counting(Make<P>(true, 0));
  args(*counting);
  l.nonZeros =
      counting->NZAndEqnContribution(static_cast<QZ_ModelTypeEx*>(nullptr), 1, l.equations);
  auto p = Bind<Local<P>>(args);
  l.slots = p->ArgumentSlots();
  for (int i = 0; i < P::TotalArgs(); ++i) l.offsets.push_back(p->GetOffset(i));
  for (int i = 0; i < kParams<P>.c; ++i) l.sizes.push_back(p->m_nDimSizes[i]);
  l.firstOutputSize = p->m_iFirstOutputDim;
  l.inputValues = p->m_nInputElements;
  l.outputElements = p->m_nOutputElements;
  return l;
}

TEST(MathProcedures, ArgumentLayouts) {
  struct Case {
    const char* what;
    std::function<Layout()> layout;
    Layout want;
  };
  // Variables for every case; parameters and texts where the callers pass them.
  std::deque<QZ_REALVARIABLE> v(40);
  QZ_REALPARAMETER fixed;
  QZ_INTEGERPARAMETER integer;
  QZ_STRINGPARAMETER text;
  auto scalars = [&](int n) {
    return [&v, n](QZ_DynamicProcExtensions& a) {
      for (int i = 0; i < n; ++i) a.Argument(v[i]);
    };
  };
  const std::vector<Case> cases = {
      {"PMULT2D: a 3 x 4 matrix, a vector of 4, an output of 3",
       [&] {
         return LayoutOf<QZProc_PMULT2D>([&](QZ_DynamicProcExtensions& a) {
           Array(a, v, 0, {3, 4});
           Array(a, v, 12, {4});
           Array(a, v, 16, {3});
         });
       },
       {19, {0, 12, 16}, {3, 4, 4, 3}, 3, 16, 3, 3, 51}},
      {"PPROD: a vector of 3, a 3 x 4 matrix, an output of 4",
       [&] {
         return LayoutOf<QZProc_PPROD>([&](QZ_DynamicProcExtensions& a) {
           Array(a, v, 0, {3});
           Array(a, v, 3, {3, 4});
           Array(a, v, 15, {4});
         });
       },
       {19, {0, 3, 15}, {3, 3, 4, 4}, 3, 15, 4, 4, 64}},
      {"PPROD1: two vectors of 5",
       [&] {
         return LayoutOf<QZProc_PPROD1>([&](QZ_DynamicProcExtensions& a) {
           Array(a, v, 0, {5});
           Array(a, v, 5, {5});
           a.Argument(v[10]);
         });
       },
       {11, {0, 5, 10}, {5, 5}, 2, 10, 1, 1, 11}},
      {"PDISTL_FACT: a vector of 4, the integer as a constant, an output of 3",
       [&] {
         return LayoutOf<QZProc_PDISTL_FACT>([&](QZ_DynamicProcExtensions& a) {
           Array(a, v, 0, {4});
           a.Argument(2);
           Array(a, v, 4, {3});
         });
       },
       {8, {0, 4, 5}, {4, 3}, 1, 5, 3, 3, 15}},
      {"PDISTL_FEED: vectors of 2, 2, a real, vectors of 1, 1, 2; outputs of 2 and 3",
       [&] {
         return LayoutOf<QZProc_PDISTL_FEED>([&](QZ_DynamicProcExtensions& a) {
           Array(a, v, 0, {2});
           Array(a, v, 2, {2});
           a.Argument(fixed);  // not a solver variable: no non-zero
           Array(a, v, 4, {1});
           Array(a, v, 5, {1});
           Array(a, v, 6, {2});
           Array(a, v, 8, {2});
           Array(a, v, 10, {3});
         });
       },
       {14, {0, 2, 4, 5, 6, 7, 9, 11}, {2, 2, 1, 1, 2, 2, 3}, 5, 9, 5, 5, 5 * 9}},
      {"PMIN: a vector of 0 and the integer as a parameter",
       [&] {
         return LayoutOf<QZProc_PMIN>([&](QZ_DynamicProcExtensions& a) {
           Array(a, v, 0, {0});
           a.Argument(integer);
           a.Argument(v[0]);
         });
       },
       {2, {0, 0, 1}, {0}, 1, 1, 1, 1, 1}},
      {"PRFAC: vectors of 3 and 2",
       [&] {
         return LayoutOf<QZProc_PRFAC>([&](QZ_DynamicProcExtensions& a) {
           Array(a, v, 0, {3});
           Array(a, v, 3, {2});
           a.Argument(v[5]);
         });
       },
       {6, {0, 3, 5}, {3, 2}, 2, 5, 1, 1, 6}},
      {"PLEVVES: texts take five slots each",
       [&] {
         return LayoutOf<QZProc_PLEVVES>([&](QZ_DynamicProcExtensions& a) {
           scalars(3)(a);
           a.Argument(text);
           a.Argument(text);
           a.Argument(v[3]);
         });
       },
       {14, {0, 1, 2, 3, 8, 13}, {}, 0, 5, 1, 1, 4}},
      {"PWETAREAVES: as PLEVVES",
       [&] {
         return LayoutOf<QZProc_PWETAREAVES>([&](QZ_DynamicProcExtensions& a) {
           scalars(3)(a);
           a.Argument(text);
           a.Argument(text);
           a.Argument(v[3]);
         });
       },
       {14, {0, 1, 2, 3, 8, 13}, {}, 0, 5, 1, 1, 4}},
      {"PVTVOL",
       [&] {
         return LayoutOf<QZProc_PVTVOL>([&](QZ_DynamicProcExtensions& a) {
           scalars(2)(a);
           a.Argument(text);
           a.Argument(v[2]);
         });
       },
       {8, {0, 1, 2, 7}, {}, 0, 3, 1, 1, 3}},
      {"PCHAIRX: the demand and the form by value",
       [&] {
         return LayoutOf<QZProc_PCHAIRX>([&](QZ_DynamicProcExtensions& a) {
           a.Argument(1.0);
           scalars(6)(a);
           a.Argument(1);
           a.Argument(v[6]);
           a.Argument(v[7]);
         });
       },
       {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, 0, 8, 2, 2, 2 * 7}},
      {"PL12CHAIRX: the demand a variable",
       [&] { return LayoutOf<QZProc_PL12CHAIRX>(scalars(9)); },
       {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, 0, 7, 2, 2, 2 * 8}},
      {"PDIVIDE: the divisor fixed",
       [&] {
         return LayoutOf<QZProc_PDIVIDE>([&](QZ_DynamicProcExtensions& a) {
           a.Argument(v[0]);
           a.Argument(fixed);
           a.Argument(v[1]);
         });
       },
       {3, {0, 1, 2}, {}, 0, 2, 1, 1, 2}},
      {"PMINRAMPA: the volume band a parameter",
       [&] {
         return LayoutOf<QZProc_PMINRAMPA>([&](QZ_DynamicProcExtensions& a) {
           scalars(2)(a);
           a.Argument(fixed);
           a.Argument(v[2]);
           a.Argument(v[3]);
         });
       },
       {5, {0, 1, 2, 3, 4}, {}, 0, 4, 1, 1, 4}},
      {"PRAMP as the coolant side calls it",
       [&] {
         return LayoutOf<QZProc_PRAMP>([&](QZ_DynamicProcExtensions& a) {
           a.Argument(v[0]);
           a.Argument(0.0);
           a.Argument(v[1]);
           a.Argument(0.0);
           a.Argument(1.0);
           a.Argument(v[2]);
         });
       },
       {6, {0, 1, 2, 3, 4, 5}, {}, 0, 5, 1, 1, 3}},
  };
  for (const Case& c : cases) {
    Layout got = c.layout();
    EXPECT_EQ(got.slots, c.want.slots) << c.what;
    EXPECT_EQ(got.offsets, c.want.offsets) << c.what;
    EXPECT_EQ(got.sizes, c.want.sizes) << c.what;
    EXPECT_EQ(got.firstOutputSize, c.want.firstOutputSize) << c.what;
    EXPECT_EQ(got.inputValues, c.want.inputValues) << c.what;
    EXPECT_EQ(got.outputElements, c.want.outputElements) << c.what;
    EXPECT_EQ(got.equations, c.want.equations) << c.what;
    EXPECT_EQ(got.nonZeros, c.want.nonZeros) << c.what;
  }
}

// Two vector outputs in a model the host drives: one equation per element,
// numbered across both outputs.
TEST(MathProcedures, DistillationFeedNamesTheElementsOfBothOutputs) {
  std::deque<QZ_REALVARIABLE> v(12);
  auto s = RunStatement<Local<QZProc_PDISTL_FEED>>([&](auto& m) {
    OwnEach(m, v, "V");
    m.name = "Feed";
    m.args = [&](QZ_DynamicProcExtensions& a) {
      Array(a, v, 0, {1});
      Array(a, v, 1, {1});
      a.Argument(v[2]);
      Array(a, v, 3, {1});
      Array(a, v, 4, {1});
      Array(a, v, 5, {2});
      Array(a, v, 7, {2});
      Array(a, v, 9, {3});
    };
  });
  ASSERT_TRUE(s.ok) << s.errors;
  EXPECT_EQ(s.names, (std::vector<std::string>{"Feed[1_1]", "Feed[1_2]", "Feed[2_1]", "Feed[2_2]",
                                               "Feed[2_3]"}));
  EXPECT_EQ(s.ordinals, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(s.declared, 5 * (1 + 7));
  EXPECT_EQ(s.streams[4], "[proc QL81IF_spdisf 5] V11 V0 V1 V2 V3 V4 V5 V6");
}

// ---------------------------------------------------------------------------
// The generic stand-in.

// Every output element depends on every input element, each with its own
// weight, whether the rows come from its derivatives or from differences.
TEST(MathRoutines, TheGenericStandInWeighsEveryInputDifferently) {
  struct Case {
    const char* what;
    std::function<Evaluation(std::deque<QZ_REALVARIABLE>&, std::deque<QZ_REALVARIABLE>&)> run;
    int inputs, outputs;
  };
  auto matrix = [](std::deque<QZ_REALVARIABLE>& in, std::deque<QZ_REALVARIABLE>& out) {
    return Evaluate<QZProc_PMULT2D>(
        [&](QZ_DynamicProcExtensions& a) {
          Array(a, in, 0, {2, 3});
          Array(a, in, 6, {3});
          Array(a, out, 0, {2});
        },
        out, 9);
  };
  auto feed = [](std::deque<QZ_REALVARIABLE>& in, std::deque<QZ_REALVARIABLE>& out) {
    return Evaluate<QZProc_PDISTL_FEED>(
        [&](QZ_DynamicProcExtensions& a) {
          Array(a, in, 0, {2});
          Array(a, in, 2, {1});
          a.Argument(in[3]);
          Array(a, in, 4, {1});
          Array(a, in, 5, {1});
          Array(a, in, 6, {1});
          Array(a, out, 0, {1});
          Array(a, out, 1, {2});
        },
        out, 7);
  };
  auto product = [](std::deque<QZ_REALVARIABLE>& in, std::deque<QZ_REALVARIABLE>& out) {
    return Evaluate<QZProc_PPROD1>(
        [&](QZ_DynamicProcExtensions& a) {
          Array(a, in, 0, {3});
          Array(a, in, 3, {2});
          a.Argument(out[0]);
        },
        out, 5);
  };
  const Case cases[] = {{"PMULT2D, derivatives", matrix, 9, 2},
                        {"PDISTL_FEED, forward differences", feed, 7, 3},
                        {"PPROD1, forward differences", product, 5, 1}};
  for (const Case& c : cases) {
    std::deque<QZ_REALVARIABLE> in(c.inputs), out(c.outputs);
    for (int i = 0; i < c.inputs; ++i) Set(in[i], 0.5 - 0.3 * i);
    Evaluation e = c.run(in, out);
    ASSERT_EQ(e.values, 0) << c.what;
    ASSERT_EQ(e.rows, 0) << c.what;
    std::set<std::vector<long long>> rows;
    for (int k = 0; k < c.outputs; ++k) {
      std::set<long long> entries;  // to 1e-3
      std::vector<long long> row;
      for (int i = 0; i < c.inputs; ++i) {
        double entry = e.row[k * (1 + c.inputs) + 1 + i];
        EXPECT_LT(entry, -0.5) << c.what << " output " << k << " input " << i;
        entries.insert(std::llround(entry * 1000));
        row.push_back(std::llround(entry * 1000));
      }
      EXPECT_EQ(entries.size(), static_cast<std::size_t>(c.inputs)) << c.what;
      rows.insert(row);
    }
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.outputs)) << c.what;
  }
}

// Every stand-in fails a call whose counts do not fit its arguments.
TEST(MathRoutines, CountsThatDoNotFitFailTheCall) {
  for (const auto& r : qzhost::MathRoutines()) {
    double cells[64] = {};
    std::int64_t dims[8] = {}, offsets[16] = {}, word = 0, hostCount = 0;
    std::int64_t status = 1, outputs = 1, inputs = 60, type = 0;
    r.routine(cells, dims, cells, dims, offsets, offsets, &status, &word, nullptr, &hostCount,
              nullptr, &outputs, &inputs, &type);
    EXPECT_EQ(status, -1) << r.name;
  }
}

// ---------------------------------------------------------------------------
// Quotient.

TEST(MathRoutines, QuotientRowsAgreeWithDifferencesUpToTheZeroDivisor) {
  Vars v(2, 1);
  ExpectRows<QZProc_PDIVIDE>(v.All(), v.in, 1,
                             {{{0.7, 0.35}}, {{0.7, 3e-10}}, {{-2.0, -4e-11}}, {{0.0, 1e-10}}});
}

TEST(MathRoutines, QuotientStaysFiniteAtAZeroDivisor) {
  struct Case {
    double a, b, want;
  };
  for (const Case& c :
       {Case{1.0, 4.0, 0.25}, Case{-3.0, 0.5, -6.0}, Case{0.7, 0.0, 0.0}, Case{0.0, 0.0, 0.0},
        Case{5.0, 1e300, 5e-300}, Case{-3.0, 1e-300, -3e-280}}) {
    Vars v(2, 1);
    v.Put({c.a, c.b});
    Evaluation e = Evaluate<QZProc_PDIVIDE>(v.All(), v.out, 2);
    ASSERT_EQ(e.values, 0) << c.a << " / " << c.b;
    EXPECT_DOUBLE_EQ(e.value[0], c.want) << c.a << " / " << c.b;
    EXPECT_TRUE(AllFinite(e.row)) << c.a << " / " << c.b;
  }
}

// ---------------------------------------------------------------------------
// Minimum ramps and the temperature-limited duty.

TEST(MathRoutines, MinimumRampRowsAgreeWithDifferences) {
  Vars v(3, 1);
  ExpectRows<QZProc_PMINRAMP>(
      v.All(), v.in, 1,
      {{{2.5, 1.4, 1.0}},                       // within the band
       {{-0.8, 0.202, 0.2}},                    // just above the limit
       {{3.0, 5e-4, 0.0}, {1e-6, 1e-6, 1e-9}},  // a limit of 0: the narrowest band
       {{2.5, 0.5, 1.0}}});                     // below the limit
}

TEST(MathRoutines, LevelLimitedDutyRowsAgreeWithDifferences) {
  Vars v(4, 1);
  ExpectRows<QZProc_PMINRAMPA>(
      v.All(), v.in, 1,
      {{{50.0, 0.6, 0.5, 1.0}}, {{50.0, 0.0505, 0.05, 1.0}}, {{-20.0, 0.098, 0.05, 1.0}}});
}

TEST(MathRoutines, TemperatureLimitedDutyRowsAgreeWithDifferences) {
  Vars v(5, 1);
  ExpectRows<QZProc_PQSPEC>(v.All(), v.in, 1,
                            {{{100.0, 399.5, 250.0, 400.0, 1.0}, {1e-7}},   // heating, near T_MAX
                             {{-80.0, 250.02, 250.0, 400.0, 1.0}, {1e-7}},  // cooling, near T_MIN
                             {{3e-9, 399.7, 250.0, 400.0, 1.0}, {1e-7}}});  // about zero duty
}

// The limited value keeps a positive slope in the value however far the
// controlling quantity falls; within its range the value passes whole.
TEST(MathRoutines, MinimumRampKeepsAPositiveSlopeInItsValue) {
  struct Case {
    double x, s, m;
    double want, slope;  // the value and its derivative in x
  };
  for (const Case& c : {Case{2.5, 3.0, 1.0, 2.5, 1.0}, Case{2.5, 0.9, 1.0, 2.5e-6, 1e-6},
                        Case{-4.0, -1e6, 1.0, -4e-6, 1e-6}, Case{7.0, 1e-3, 0.0, 7.0, 1.0}}) {
    Vars v(3, 1);
    v.Put({c.x, c.s, c.m});
    Evaluation e = Evaluate<QZProc_PMINRAMP>(v.All(), v.out, 3);
    ASSERT_EQ(e.values, 0);
    EXPECT_NEAR(e.value[0], c.want, 1e-12 * std::fabs(c.want)) << c.s;
    EXPECT_NEAR(-e.row[1], c.slope, 1e-15) << c.s;
  }
}

// Heating is taken back as the temperature reaches its upper limit and
// cooling as it reaches its lower one; the other limit leaves each alone.
TEST(MathRoutines, DutyStaysWithinTheTemperatureLimits) {
  struct Case {
    double q, t, dt, want;
  };
  for (const Case& c : {Case{100.0, 380.0, 5.0, 100.0}, Case{100.0, 400.0, 5.0, 1e-4},
                        Case{100.0, 250.0, 5.0, 100.0}, Case{-100.0, 250.0, 5.0, -1e-4},
                        Case{-100.0, 400.0, 5.0, -100.0}, Case{0.0, 320.0, 5.0, 0.0},
                        Case{100.0, 399.9995, 0.0, 100.0 * (1e-6 + (1 - 1e-6) * 0.5)},
                        Case{100.0, 420.0, 0.0, 1e-4}}) {
    Vars v(5, 1);
    v.Put({c.q, c.t, 250.0, 400.0, c.dt});
    Evaluation e = Evaluate<QZProc_PQSPEC>(v.All(), v.out, 5);
    ASSERT_EQ(e.values, 0);
    EXPECT_NEAR(e.value[0], c.want, 1e-6) << c.q << " at " << c.t << ", band " << c.dt;
    EXPECT_TRUE(AllFinite(e.row));
  }
}

// ---------------------------------------------------------------------------
// Vessel outlets.

// A volume-form statement as the vessels make it: demand 1.0 and the form by
// value; state, flow limit, range ends and bands as variables.
Args OutletArgs(Vars& v, int form, double demand = 1.0) {
  return [&v, form, demand](QZ_DynamicProcExtensions& a) {
    a.Argument(demand);
    for (auto& x : v.in) a.Argument(x);
    a.Argument(form);
    for (auto& y : v.out) a.Argument(y);
  };
}

TEST(MathRoutines, OutletRowsAgreeWithDifferences) {
  // state, flow limit, heel, vessel volume, lower band, upper band
  Vars v(6, 2);
  ExpectRows<QZProc_PCHAIRX>(OutletArgs(v, 1), v.in, 2,
                             {{{0.45, 1000.0, 0.2, 10.0, 0.05, 0.1}},
                              {{9.5, 1000.0, 0.2, 10.0, 0.05, 0.1}},
                              {{0.205, 1000.0, 0.2, 10.0, 0.05, 0.1}}});
}

TEST(MathRoutines, LiquidOutletRowsAgreeWithDifferences) {
  // demand, drawn liquid, other liquid, flow limit, vessel, lower band, upper band
  Vars v(7, 2);
  ExpectRows<QZProc_PL12CHAIRX>(v.All(), v.in, 2,
                                {{{0.8, 0.3, 2.0, 500.0, 10.0, 0.05, 0.1}},
                                 {{1.0, 3.0, 6.5, 500.0, 10.0, 0.05, 0.1}},
                                 {{1.0, 0.003, 9.8, 500.0, 10.0, 0.05, 0.1}}});
}

// The availability falls to 0 at the lower end of the range and the
// overflow rises to the flow limit at its upper end, in either form; bands
// and ranges of 0 and empty vessels stay finite.
TEST(MathRoutines, OutletAvailabilityAndOverflowFollowTheState) {
  struct Case {
    const char* what;
    std::vector<double> in;  // state, limit, lower end, upper end, bands
    double availability, overflow;
  };
  for (int form : {1, 0}) {
    for (const Case& c : std::vector<Case>{
             {"at the lower end", {0.2, 1000, 0.2, 10, 0.05, 0.1}, 0.0, 0.0},
             {"below it", {-1.0, 1000, 0.2, 10, 0.05, 0.1}, 0.0, 0.0},
             {"mid-range", {5.0, 1000, 0.2, 10, 0.05, 0.1}, 1.0, 0.0},
             {"at the upper end", {10.0, 1000, 0.2, 10, 0.05, 0.1}, 1.0, 1000.0},
             {"no range, no bands, at the end", {3.0, 1000, 3.0, 3.0, 0.0, 0.0}, 0.0, 1000.0}}) {
      Vars v(6, 2);
      v.Put(c.in);
      Evaluation e = Evaluate<QZProc_PCHAIRX>(OutletArgs(v, form), v.out, 6);
      ASSERT_EQ(e.values, 0) << c.what;
      EXPECT_NEAR(e.value[0], c.availability, 1e-12) << c.what << ", form " << form;
      EXPECT_NEAR(e.value[1], c.overflow, 1e-9) << c.what << ", form " << form;
      EXPECT_TRUE(AllFinite(e.row)) << c.what;
    }
  }
  // Two liquids: the demand scales the availability; the drawn liquid takes
  // its share of the overflow; an empty vessel overflows nothing.
  for (const Case& c : std::vector<Case>{{"half full", {0.5, 2.0, 3.0, 500, 10, 0.05, 0.1}, 0.5, 0},
                                         {"full", {1.0, 2.0, 8.0, 500, 10, 0.05, 0.1}, 1.0, 100},
                                         {"empty", {1.0, 0.0, 0.0, 500, 10, 0.0, 0.0}, 0.0, 0}}) {
    Vars v(7, 2);
    v.Put(c.in);
    Evaluation e = Evaluate<QZProc_PL12CHAIRX>(v.All(), v.out, 7);
    ASSERT_EQ(e.values, 0) << c.what;
    EXPECT_NEAR(e.value[0], c.availability, 1e-12) << c.what;
    EXPECT_NEAR(e.value[1], c.overflow, 1e-9) << c.what;
    EXPECT_TRUE(AllFinite(e.row)) << c.what;
  }
}

// ---------------------------------------------------------------------------
// Vessel geometry.

struct Geometry {
  const char* orientation;
  const char* head;
  double level, length, diameter;
};

// Level, length and diameter as variables, orientation and head type as
// text parameters, as the vessels pass them; PVTVOL takes no level and no
// orientation.
struct VesselStatement {
  Vars v;
  QZ_STRINGPARAMETER orientation, head;
  bool total;
  explicit VesselStatement(bool total_ = false) : v(total_ ? 2 : 3, 1), total(total_) {}
  void Put(const Geometry& g) {
    orientation.SetCurrentValue(SUValue(g.orientation));
    head.SetCurrentValue(SUValue(g.head));
    if (total)
      v.Put({g.length, g.diameter});
    else
      v.Put({g.level, g.length, g.diameter});
  }
  Args All() {
    return [this](QZ_DynamicProcExtensions& a) {
      for (auto& x : v.in) a.Argument(x);
      if (!total) a.Argument(orientation);
      a.Argument(head);
      a.Argument(v.out[0]);
    };
  }
  template <class P>
  Evaluation Evaluate(const Geometry& g) {
    Put(g);
    return ::Evaluate<P>(All(), v.out, static_cast<int>(v.in.size()));
  }
};

const std::vector<Geometry> kGeometries = {
    {"Vertical", "Elliptical", 0.3, 4.0, 2.0},     // in the bottom head
    {"Vertical", "Elliptical", 2.5, 4.0, 2.0},     // in the shell
    {"Vertical", "Hemispherical", 5.6, 4.0, 2.0},  // in the top head
    {"Vertical", "Flat", 1.7, 4.0, 2.0},
    {"Horizontal", "Elliptical", 0.7, 6.0, 2.0},
    {"Horizontal", "Hemispherical", 1.9, 6.0, 2.0},  // near the top
    {"Horizontal", "Flat", 1e-4, 6.0, 2.0},          // near the bottom
};

TEST(MathRoutines, VesselGeometryRowsAgreeWithDifferences) {
  for (const Geometry& g : kGeometries) {
    SCOPED_TRACE(std::string(g.orientation) + " " + g.head + " at " + std::to_string(g.level));
    const Point point{{g.level, g.length, g.diameter}};
    VesselStatement level, wetted;
    level.Put(g);
    wetted.Put(g);
    ExpectCentralDifferences<QZProc_PLEVVES>(level.All(), level.v.in, 1, {point});
    ExpectCentralDifferences<QZProc_PWETAREAVES>(wetted.All(), wetted.v.in, 1, {point});
    if (g.level < 1e-3) continue;  // closer to the bottom than forward steps can follow
    ExpectTwinAgrees<QZProc_PLEVVES>(level.All(), level.v.in, 1, point);
    ExpectTwinAgrees<QZProc_PWETAREAVES>(wetted.All(), wetted.v.in, 1, point);
  }
  for (const char* head : {"Flat", "Elliptical", "Hemispherical"}) {
    VesselStatement total(true);
    total.Put({"Vertical", head, 0.0, 4.0, 2.0});
    ExpectRows<QZProc_PVTVOL>(total.All(), total.v.in, 1, {{{4.0, 2.0}}, {{0.1, 0.5}}});
  }
}

// A level beyond the vessel counts as the vessel's end: the filled volume is
// 0 below the bottom and the total volume above the top, where neither moves
// with the level.
TEST(MathRoutines, FilledVolumeIsClampedToTheVessel) {
  for (const char* orientation : {"Vertical", "Horizontal"})
    for (const char* head : {"Flat", "Elliptical", "Hemispherical"}) {
      SCOPED_TRACE(std::string(orientation) + " " + head);
      VesselStatement total(true);
      Evaluation whole = total.Evaluate<QZProc_PVTVOL>({orientation, head, 0.0, 4.0, 2.0});
      ASSERT_EQ(whole.values, 0);
      const double top = std::string(orientation) == "Vertical"
                             ? 4.0 + (std::string(head) == "Flat"         ? 0.0
                                      : std::string(head) == "Elliptical" ? 1.0
                                                                          : 2.0)
                             : 2.0;
      for (double level : {-0.5, 0.0, top, top + 3.0}) {
        VesselStatement s;
        Evaluation e = s.Evaluate<QZProc_PLEVVES>({orientation, head, level, 4.0, 2.0});
        ASSERT_EQ(e.values, 0);
        EXPECT_NEAR(e.value[0], level > 0 ? whole.value[0] : 0.0, 1e-12) << level;
        if (level != 0.0 && level != top) {
          EXPECT_EQ(e.row[1], 0.0) << level;
        }
      }
    }
  const double r = 1.0;
  VesselStatement total(true);
  EXPECT_NEAR(total.Evaluate<QZProc_PVTVOL>({"Vertical", "Hemispherical", 0, 4.0, 2 * r}).value[0],
              kPi * r * r * 4.0 + 4.0 / 3.0 * kPi * r * r * r, 1e-12);
}

// The wetted area counts the bottom head: with the level at the head's rim,
// the head's whole surface (for the 2:1 head the 0.3450432495 pi D^2 that the
// fire case takes off again), and the flat bottom even when dry.
TEST(MathRoutines, WettedAreaIncludesTheBottomHead) {
  struct Case {
    Geometry g;
    double want;
  };
  const double d = 2.0;
  for (const Case& c :
       {Case{{"Vertical", "Elliptical", 0.5, 4.0, d}, 0.3450432495 * kPi * d * d},
        Case{{"Vertical", "Hemispherical", 1.0, 4.0, d}, 0.5 * kPi * d * d},
        Case{{"Vertical", "Flat", 0.0, 4.0, d}, 0.25 * kPi * d * d},
        Case{{"Vertical", "Elliptical", 2.5, 4.0, d}, 0.3450432495 * kPi * d * d + kPi * d * 2.0},
        Case{{"Vertical", "Hemispherical", 9.0, 4.0, d}, kPi * d * d + kPi * d * 4.0},
        Case{{"Horizontal", "Hemispherical", 2.0, 4.0, d}, kPi * d * d + kPi * d * 4},
        Case{{"Horizontal", "Flat", 1.0, 4.0, d}, 0.25 * kPi * d * d + kPi * d * 2}}) {
    VesselStatement s;
    Evaluation e = s.Evaluate<QZProc_PWETAREAVES>(c.g);
    ASSERT_EQ(e.values, 0) << c.g.head;
    EXPECT_NEAR(e.value[0], c.want, 1e-7 * c.want) << c.g.orientation << " " << c.g.head;
    EXPECT_TRUE(AllFinite(e.row));
  }
}

// Texts count whatever their case; a text that is not a known orientation or
// head type, a vessel without diameter, and an outlet form other than 0 or
// 1 fail the call.
TEST(MathRoutines, TextsIgnoreCaseAndUnknownInputsFailTheCall) {
  for (const Geometry& g : kGeometries) {
    std::string o = g.orientation, h = g.head;
    for (auto* text : {&o, &h})
      for (char& ch : *text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    VesselStatement a, b;
    Evaluation canonical = a.Evaluate<QZProc_PLEVVES>(g);
    Evaluation upper =
        b.Evaluate<QZProc_PLEVVES>({o.c_str(), h.c_str(), g.level, g.length, g.diameter});
    ASSERT_EQ(upper.values, 0) << o << " " << h;
    EXPECT_EQ(upper.value, canonical.value) << o << " " << h;
  }
  const int failed = QZ_ProcedureType::kRoutineFailed;
  for (const Geometry& g : std::vector<Geometry>{{"Vertical", "Spherical", 1, 4, 2},
                                                 {"Sideways", "Flat", 1, 4, 2},
                                                 {"", "Flat", 1, 4, 2},
                                                 {"Vertical", "Flat", 1, 4, 0},
                                                 {"Vertical", "Flat", 1, -1, 2}}) {
    VesselStatement level, wetted, total(true);
    EXPECT_EQ(level.Evaluate<QZProc_PLEVVES>(g).values, failed) << g.orientation << g.head;
    EXPECT_EQ(wetted.Evaluate<QZProc_PWETAREAVES>(g).values, failed) << g.orientation << g.head;
    if (std::string(g.orientation) == "Vertical") {
      EXPECT_EQ(total.Evaluate<QZProc_PVTVOL>(g).values, failed) << g.head;
    }
  }
  Vars v(6, 2);
  v.Put({5.0, 1000, 0.2, 10, 0.05, 0.1});
  EXPECT_EQ(Evaluate<QZProc_PCHAIRX>(OutletArgs(v, 2), v.out, 6).values, failed);
}

// ---------------------------------------------------------------------------
// Ramp factor.

TEST(MathRoutines, RampFactorRowsAgreeWithDifferences) {
  Vars v(5, 1);
  ExpectRows<QZProc_PRAMP>(
      v.All(), v.in, 1,
      {{{0.3, 0.0, 1.0, 0.0, 1.0}},
       // breakpoints 1e-6 apart
       {{2.0 + 0.4e-6, 2.0, 2.0 + 1e-6, 0.2, 0.9}, {1e-13, 1e-13, 1e-13, 1e-6, 1e-6}},
       {{-0.5, 0.0, 1.0, 0.25, 1.0}},  // below the first breakpoint
       {{3.0, 4.0, 2.0, 0.0, 1.0}}});  // breakpoints the other way round
}

// The factor is f1 at and before x1, f2 at and beyond x2; coincident
// breakpoints give a step at x2 (the coolant side's default: a factor of 1
// for any positive flow).
TEST(MathRoutines, RampFactorStepsAtCoincidentBreakpoints) {
  struct Case {
    double x, x1, x2, want;
  };
  const double tiny = 4.9406564584124654e-324;
  for (const Case& c : {Case{3.2, 0, 0, 1}, Case{0, 0, 0, 1}, Case{-1e-9, 0, 0, 0},
                        Case{1.9, 2, 2, 0}, Case{2, 2, 2, 1}, Case{1, 0, tiny, 1}, Case{0, 0, 2, 0},
                        Case{1, 0, 2, 0.5}, Case{2, 0, 2, 1}, Case{7, 0, 2, 1}}) {
    Vars v(5, 1);
    v.Put({c.x, c.x1, c.x2, 0.0, 1.0});
    Evaluation e = Evaluate<QZProc_PRAMP>(v.All(), v.out, 5);
    ASSERT_EQ(e.values, 0);
    EXPECT_DOUBLE_EQ(e.value[0], c.want) << c.x << " in " << c.x1 << ".." << c.x2;
    EXPECT_TRUE(AllFinite(e.row)) << c.x << " in " << c.x1 << ".." << c.x2;
  }
}

// ---------------------------------------------------------------------------
// The generic stand-in's derivatives, through the classes that declare them.

TEST(MathRoutines, GenericRowsAgreeWithDifferences) {
  {
    Vars v(1, 1);
    ExpectRows<QZProc_PSQRT>(v.All(), v.in, 1, {{{2.0}}, {{0.0}}, {{-3.5}}});
  }
  {
    Vars v(5, 1);
    ExpectRows<QZProc_PDISTL_QUAL>(v.All(), v.in, 1,
                                   {{{1, 2, 3, 4, 5}}, {{-1, 0.5, 0, 2, 1e3}}, {{0, 0, 0, 0, 0}}});
  }
  {
    // A 2 x 2 matrix and a vector of 2.
    Vars v(6, 2);
    Args args = [&v](QZ_DynamicProcExtensions& a) {
      Array(a, v.in, 0, {2, 2});
      Array(a, v.in, 4, {2});
      Array(a, v.out, 0, {2});
    };
    ExpectRows<QZProc_PMULT2D>(
        args, v.in, 2, {{{1, 2, 3, 4, 5, 6}}, {{-1, 0.5, 0, 2, 7, -3}}, {{0, 0, 0, 0, 0, 1}}});
  }
  {
    // A vector of 3 and the integer, first as a constant and then as a
    // parameter (neither has a column).
    QZ_INTEGERPARAMETER n;
    n.SetCurrentValue(SUValue(4));
    for (bool constant : {true, false}) {
      Vars v(3, 2);
      Args args = [&v, &n, constant](QZ_DynamicProcExtensions& a) {
        Array(a, v.in, 0, {3});
        if (constant)
          a.Argument(4);
        else
          a.Argument(n);
        Array(a, v.out, 0, {2});
      };
      ExpectRows<QZProc_PDISTL_FACT>(args, v.in, 2, {{{1, 2, 3}}, {{0.1, -2, 30}}, {{0, 0, 0}}});
    }
  }
}

}  // namespace
