// The flow and equipment procedure classes, each driven through the
// procedure template against the host's stand-in of its routine: names,
// counts, argument tables and layouts, hooks, and what the stand-ins compute.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>

#include "procedures/flowprocs.h"
#include "stdlib/flowroutines.h"
#include "tests/procedures/fakes.h"
#include "tests/support/support.h"

namespace {

using namespace qztest;

// The template arguments NIn, NOut, NDims and the interface level of P.
template <class P, int In, int Out, int Dims, class H, int Level>
constexpr std::array<int, 4> TemplateArgs(const QZ_ProcedureTemplate<P, In, Out, Dims, H, Level>*) {
  return {In, Out, Dims, Level};
}

// A procedure class with what the tests look at.
template <class P>
struct Peek : P {
  using P::P;
  using P::m_iFirstOutputDim;
  using P::m_hostWord;
  using P::m_iOffsets;
  using P::m_nDerivatives;
  using P::m_nDimSizes;
  using P::m_nInputElements;
  using P::m_nInputSolverVars;
  using P::m_nOutputElements;
  using P::m_pArgBuffer;
  using P::m_pDerivatives;
  using P::m_pJacobianCache;
  static constexpr std::array<int, 4> kArgs = TemplateArgs(static_cast<const P*>(nullptr));
};

template <class P>
constexpr bool kTakesList = std::is_constructible_v<P, bool, int, QZ_COMPONENTLISTNAME*>;

// A heap object of P after its sizing and binding passes. Made as Peek<P>,
// whose deleting destructor is the test's own, so that its storage goes back
// to the allocator it came from.
template <class P>
Owned<Peek<P>> Make(const Args& args, int mode = 0, QZ_COMPONENTLISTNAME* list = nullptr) {
  Peek<P>* p;
  if constexpr (kTakesList<P>) p = new Peek<P>(false, mode, list);
  else p = new Peek<P>(false, mode);
  Owned<Peek<P>> owned(p);
  for (int pass = 0; pass < 2; ++pass) {
    args(*p);
    p->LastArgument();
  }
  return owned;
}

// The stand-ins back in the registry after a test has put its own routine
// in one's place.
void RestoreStandIns() { RegisterStandIns(qzhost::FlowRoutines()); }

qzhost::LibraryRoutine StandIn(const std::string& name) {
  return FindStandIn(qzhost::FlowRoutines(), name);
}

class FlowProcedures : public ::testing::Test {
 protected:
  void SetUp() override { qzhost::ClearProcedureCalls(); }
  void TearDown() override { RestoreStandIns(); }
  Defaults defaults;
};

// ---------------------------------------------------------------------------
// Arguments for a procedure class, made from its own tables: a real
// variable, an integer parameter or a text parameter per element, arrays
// sized as given (one list of sizes per array position, in position order).

struct Values {
  std::map<int, std::string> texts;  // by position; others "Linear"
  // An integer element's value; by default 1.
  std::function<int(int position, int element)> integer;
  // A real element's value; by default 1 + 0.25 position + 0.01 element.
  std::function<double(int position, int element)> real;
};

template <class P>
struct Arguments : StatementArgs {

  Arguments(const std::vector<std::vector<int>>& sizes, const Values& values = {}) {
    std::size_t array = 0;
    for (int p = 0; p < P::TotalArgs(); ++p) {
      Position pos;
      if (P::Dimensions(p) > 0) pos.sizes = sizes.at(array++);
      int n = 1;
      for (int s : pos.sizes) n *= s;
      for (int k = 0; k < n; ++k) {
        int type = P::Type(p);
        if (p >= P::InputArgs() || type == 4) {
          auto& v = reals.emplace_back();
          v.SetCurrentValue(SUValue(values.real ? values.real(p, k) : 1.0 + 0.25 * p + 0.01 * k));
          pos.elements.push_back(&v);
        } else if (type == 2) {
          auto& v = ints.emplace_back();
          v.SetCurrentValue(SUValue(values.integer ? values.integer(p, k) : 1));
          pos.elements.push_back(&v);
        } else {
          auto& v = texts.emplace_back();
          auto given = values.texts.find(p);
          const char* text = given == values.texts.end() ? "Linear" : given->second.c_str();
          v.SetCurrentValue(SUValue(text));
          pos.elements.push_back(&v);
        }
      }
      at.push_back(std::move(pos));
    }
  }
  QZ_REALVARIABLE& Real(int position, int element = 0) {
    return *static_cast<QZ_REALVARIABLE*>(at[position].elements[element]);
  }
  void Set(int position, int element, double value) {
    Real(position, element).SetCurrentValue(SUValue(value));
  }
  // The input elements that are solver variables, in argument order.
  std::vector<QZ_VarParam*> SolverInputs() {
    std::vector<QZ_VarParam*> v;
    for (int p = 0; p < P::InputArgs(); ++p)
      for (auto* e : at[p].elements)
        if (e->IsSolverVariable()) v.push_back(e);
    return v;
  }
};

// A list of `n` components.
struct Components : QZ_COMPONENTLISTNAME {
  explicit Components(int n) {
    static const char* names[] = {"WATER", "METHANE", "ETHANE", "PROPANE", "BUTANE"};
    QZ_SetValue set;
    for (int i = 0; i < n; ++i) set.Add(names[i]);
    SetCurrentValue(set);
  }
};

std::vector<double> ResidualsOf(QZ_ProcedureType& p, int* rc = nullptr) {
  std::vector<double> r(p.EquationCount());
  int at = 0;
  int result = p.Residuals(r.data(), at);
  if (rc) *rc = result;
  return r;
}

std::vector<qzhost::ProcedureCall> TakeCalls() {
  auto calls = qzhost::ProcedureCalls();
  qzhost::ClearProcedureCalls();
  return calls;
}

// ---------------------------------------------------------------------------
// The nineteen classes.

struct Seen {
  std::string routine, dll;
  std::array<int, 4> args{};
  std::string types, dims, write;
  std::vector<std::int64_t> slots, dimSizes;
  std::int64_t firstOutputDim = -1, inputElements = -1, outputElements = -1, derivativeEntries = -1;
  int equations = -1;
  bool derivatives = false, followsHost = false, list = false, noListOtherwise = false;
  int valuesType = -1, preType = -1, postType = -1, rc = -1;
  std::int64_t mode = -1;
  bool finite = false;
};

struct Row {
  const char* routine;
  std::array<int, 4> args;  // NIn, NOut, NDims, interface level
  const char* types;        // type code of every position
  const char* dims;         // dimension count of every position
  const char* write;        // written back, every input
  std::vector<std::vector<int>> sizes;  // of the array positions in a test call
  std::vector<std::int64_t> slots;      // first slot of every position, then the total
  std::vector<std::int64_t> dimSizes;   // the dimension-size table of that call
  std::int64_t inputElements;
  bool derivatives, precall, postcall, list;
  Values values = {};
  int mode = 0;  // what the callers pass
  std::function<Seen(const Row&, int base)> examine = {};
};

std::string Digits(int n, int (*f)(int)) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + f(i));
  return s;
}

// One call type per run the last operation made, -1 for none.
int RunType() {
  auto calls = TakeCalls();
  if (calls.size() > 1) ADD_FAILURE() << calls.size() << " runs where one was expected";
  return calls.empty() ? -1 : calls.back().callType;
}

template <class P>
Seen Examine(const Row& row, int base) {
  Defaults defaults;
  defaults->languageBaseIndex = base;
  Seen s;
  s.args = Peek<P>::kArgs;
  s.types = Digits(P::TotalArgs(), P::Type);
  s.dims = Digits(P::TotalArgs(), P::Dimensions);
  s.write = Digits(P::InputArgs(), [](int i) { return P::IsVariableInput(i) ? 1 : 0; });
  s.derivatives = P::ReturnsDerivatives();
  defaults->returnsDerivatives = true;
  s.followsHost = P::ReturnsDerivatives();
  defaults->returnsDerivatives = false;

  Arguments<P> a(row.sizes, row.values);
  Components list(kTakesList<P> ? row.sizes[0][0] : 0);
  auto p = Make<P>(a.Pass(), row.mode, &list);
  s.mode = p->m_hostWord;
  s.routine = p->ProcedureName();
  s.dll = p->DLLName();
  s.list = p->ComponentListName() == &list;
  if constexpr (kTakesList<P>) {
    auto without = Make<P>(a.Pass(), 0, nullptr);
    s.noListOtherwise = without->ComponentListName() == nullptr;
  } else {
    s.noListOtherwise = true;
  }
  for (int i = 0; i < P::TotalArgs(); ++i) s.slots.push_back(p->m_iOffsets[i] - base);
  s.slots.push_back(p->ArgumentSlots());
  for (int i = 0; i < Peek<P>::kArgs[2]; ++i) s.dimSizes.push_back(p->m_nDimSizes[i]);
  s.firstOutputDim = p->m_iFirstOutputDim;
  s.inputElements = p->m_nInputElements;
  s.outputElements = p->m_nOutputElements;
  s.derivativeEntries = p->m_nDerivatives;
  s.equations = p->EquationCount();

  TakeCalls();
  auto r = ResidualsOf(*p, &s.rc);
  s.finite = std::all_of(r.begin(), r.end(), [](double v) { return std::isfinite(v); });
  s.valuesType = RunType();
  p->Postcall(true);
  s.postType = RunType();
  p->Precall(true);
  s.preType = RunType();
  return s;
}

template <class P>
Row Of(Row row) {
  row.examine = Examine<P>;
  return row;
}

// Positions of a curve set's texts.
Values CurveTexts(int format, int method, int extrapolate = -1) {
  Values v;
  v.texts[format] = "Polynomials";
  v.texts[method] = "Linear";
  if (extrapolate >= 0) v.texts[extrapolate] = "Yes";
  return v;
}

std::vector<std::int64_t> Run(std::int64_t from, int n) {
  std::vector<std::int64_t> v;
  for (int i = 0; i < n; ++i) v.push_back(from + i);
  return v;
}

std::vector<std::int64_t> Join(std::initializer_list<std::vector<std::int64_t>> parts) {
  std::vector<std::int64_t> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      Of<QZProc_PUSRVAL>({"QL81IF_spvalve", {7, 1, 2, 2}, "24444424", "01100000", "1111111",
                          {{10}, {10}}, {0, 1, 11, 21, 22, 23, 24, 25, 26}, {10, 10}, 25,
                          false, false, false, false}),
      Of<QZProc_PDPCONST>({"QL81IF_SPDPCONST", {20, 1, 0, 2}, "444444444444444444554",
                           "000000000000000000000", "11111111111111111111", {},
                           Join({Run(0, 19), {23, 28, 29}}), {}, 20, false, false, false, false}),
      Of<QZProc_PDPDZFR>({"QL81IF_SPDPDZFR", {19, 1, 0, 2}, "44444444444444444554",
                          "00000000000000000000", "1111111111111111111", {},
                          Join({Run(0, 18), {22, 27, 28}}), {}, 19, false, false, false, false}),
      Of<QZProc_PHLD>({"QL81IF_SPHLD", {13, 1, 0, 2}, "44444444444454", "00000000000000",
                       "1111111111111", {}, Join({Run(0, 13), {17, 18}}), {}, 13, false, false,
                       false, false}),
      Of<QZProc_PCONV>({"QL81IF_SPPCONV", {14, 11, 0, 2}, "4444444444444444444444444",
                        "0000000000000000000000000", "11111111111111", {}, Run(0, 26), {}, 14,
                        false, false, false, false}),
      Of<QZProc_PHYDRA>({"QL81IF_sphydr", {15, 10, 0, 1}, "5222444444444444444444444",
                         "0000000000000000000000000", "111111111111111", {},
                         Join({{0}, Run(5, 25)}), {}, 15, false, false, false, false, {}, 10}),
      Of<QZProc_PHYDRAP>({"QL81IF_sphydrp", {16, 10, 0, 1}, "52222444444444444444444444",
                          "00000000000000000000000000", "1111111111111111", {},
                          Join({{0}, Run(5, 26)}), {}, 16, false, false, false, false, {}, 10}),
      Of<QZProc_PPIPCBR>({"QL81IF_SPPCBR", {2, 1, 0, 2}, "444", "000", "11", {}, {0, 1, 2, 3},
                          {}, 2, false, false, false, false}),
      Of<QZProc_PPIPINT>({"QL81IF_SPPINT", {15, 3, 0, 2}, "444444444444455444",
                          "000000000000000000", "111111111111111", {},
                          Join({Run(0, 14), {18, 23, 24, 25, 26}}), {}, 15, false, false, false,
                          false}),
      Of<QZProc_PPIPINT3>({"QL81IF_SPPINT3", {18, 3, 0, 2}, "444444444444444455444",
                           "000000000000000000000", "111111111111111111", {},
                           Join({Run(0, 17), {21, 26, 27, 28, 29}}), {}, 18, false, false, false,
                           false}),
      Of<QZProc_PPIPMOM>({"QL81IF_SPPMOM", {17, 2, 0, 2}, "4444444444444445544",
                          "0000000000000000000", "11111111111111111", {},
                          Join({Run(0, 16), {20, 25, 26, 27}}), {}, 17, false, true, false,
                          false}),
      // Three components: n + 5 slots.
      Of<QZProc_PPSONIC>({"QL81IF_SPPSON", {5, 1, 1, 1}, "444424", "001000", "11111", {{3}},
                          {0, 1, 2, 5, 6, 7, 8}, {3}, 7, false, false, false, true, {}, 10}),
      Of<QZProc_PPSONICH>({"QL81IF_SPPSONH", {5, 1, 1, 1}, "444424", "001000", "11111", {{3}},
                           {0, 1, 2, 5, 6, 7, 8}, {3}, 7, false, false, false, true, {}, 10}),
      // Three components and two segment names: n + m + 7 slots.
      Of<QZProc_PPSONICHP>({"QL81IF_SPPSONHP", {8, 1, 2, 1}, "444424444", "001000100",
                            "11111111", {{3}, {2}}, {0, 1, 2, 5, 6, 7, 8, 10, 11, 12}, {3, 2}, 11,
                            false, false, false, true, {}, 10}),
      Of<QZProc_PSIMPSON_INTEGRATION>({"QL81IF_psimpint", {7, 3, 0, 1}, "4444444444",
                                       "0000000000", "1111000", {}, Run(0, 11), {}, 7, false,
                                       false, false, false}),
      Of<QZProc_PDIENER_INTEGRATION>({"QL81IF_pdienerint", {11, 3, 0, 1}, "44444444444444",
                                      "00000000000000", "11110000000", {}, Run(0, 15), {}, 11,
                                      false, false, false, false}),
      Of<QZProc_PVISCCORR>({"QL81IF_spvisccorr", {1, 1, 0, 1}, "44", "00", "0", {}, {0, 1, 2},
                            {}, 1, false, false, false, false}),
      // NC = 2, NCT = 2, NP = 5, NCP = 2, NCOEFS = 3: 56 slots, 41 inputs.
      Of<QZProc_PPCURVE>({"QL81IF_sppcurve", {14, 3, 10, 1}, "52225444444445444",
                          "00010012221100000", "11111111111111",
                          {{2}, {2}, {2, 5}, {2, 5}, {2, 3}, {2}, {2}},
                          {0, 5, 6, 7, 9, 14, 15, 17, 27, 37, 43, 45, 47, 48, 53, 54, 55, 56},
                          {2, 2, 2, 5, 2, 5, 2, 3, 2, 2}, 41, true, true, true, false,
                          CurveTexts(0, 13, 4), 50}),
      // NC = 3, NCT = 3, NP = 10, NCP = 1: 85 slots, 76 inputs.
      Of<QZProc_PPUMPCURVE>({"QL81IF_sppumpcurve", {11, 1, 8, 1}, "522244444454",
                             "000101222000", "11111111111",
                             {{3}, {3}, {3, 10}, {3, 10}, {1, 4}},
                             {0, 5, 6, 7, 10, 11, 14, 44, 74, 78, 79, 84, 85},
                             {3, 3, 3, 10, 3, 10, 1, 4}, 76, true, true, false, false,
                             CurveTexts(0, 10), 500}),
  };
  return rows;
}

TEST_F(FlowProcedures, EveryClassAsDeclared) {
  ASSERT_EQ(Rows().size(), 19u);
  ASSERT_EQ(qzhost::FlowRoutines().size(), 19u);
  for (const Row& row : Rows()) {
    for (int base : {0, 1}) {
      SCOPED_TRACE(std::string(row.routine) + " base " + std::to_string(base));
      Seen s = row.examine(row, base);
      EXPECT_EQ(s.routine, row.routine);
      EXPECT_EQ(s.mode, row.mode);
      EXPECT_EQ(s.dll, "Fluxion");
      EXPECT_EQ(s.args, row.args);
      EXPECT_EQ(s.types, row.types);
      EXPECT_EQ(s.dims, row.dims);
      EXPECT_EQ(s.write, row.write);
      EXPECT_EQ(s.slots, row.slots);
      EXPECT_EQ(s.dimSizes, row.dimSizes);
      // The outputs' sizes begin after every input's.
      EXPECT_EQ(s.firstOutputDim, static_cast<std::int64_t>(row.dimSizes.size()));
      EXPECT_EQ(s.inputElements, row.inputElements);
      EXPECT_EQ(s.outputElements, row.args[1]);
      EXPECT_EQ(s.equations, row.args[1]);
      EXPECT_EQ(s.derivativeEntries, row.inputElements * row.args[1]);
      // Hooks: derivatives of their own or the host's default; runs at the
      // host's pre-call and post-call; the component list.
      EXPECT_EQ(s.derivatives, row.derivatives);
      EXPECT_TRUE(s.followsHost);
      EXPECT_EQ(s.preType, row.precall ? 1 : -1);
      EXPECT_EQ(s.postType, row.postcall ? 2 : -1);
      EXPECT_EQ(s.list, row.list);
      EXPECT_TRUE(s.noListOtherwise);
      // The stand-in serves the call.
      EXPECT_EQ(s.rc, 0);
      EXPECT_EQ(s.valuesType, row.derivatives ? 4 : 0);
      EXPECT_TRUE(s.finite);
    }
  }
}

// Each stand-in is registered for the interface level its class asks for.
TEST_F(FlowProcedures, EachRoutineIsRegisteredForItsClassLevel) {
  for (const Row& row : Rows()) {
    auto r = StandIn(row.routine);
    EXPECT_EQ(r.level, row.args[3]) << row.routine;
    EXPECT_STREQ(r.dll, "Fluxion");
  }
}

// ---------------------------------------------------------------------------
// Equations of a call in a model the host drives.

template <class P>
struct Statement {
  Arguments<P> a{{}};  // outlives the flowsheet, which holds the model
  qzhost::Flowsheet fs;
  CallModel<Peek<P>>* model = new CallModel<Peek<P>>;
  explicit Statement(const char* name) {
    model->AddRef();
    model->name = name;
    a.OwnAll(*model);
    model->args = a.Pass();
    fs.Add("B", model);
  }
};

TEST_F(FlowProcedures, OneEquationPerOutputWithATermPerSolverInput) {
  {
    Statement<QZProc_PCONV> s("Conv");
    ASSERT_TRUE(s.fs.Run());
    const auto& r = *s.fs.Record("B");
    ASSERT_EQ(r.equations.size(), 11u);
    for (int k = 0; k < 11; ++k) {
      EXPECT_EQ(r.equations[k].name, "Conv[" + std::to_string(k + 1) + "]");
      EXPECT_EQ(r.equations[k].procOrdinal, k + 1);
    }
    EXPECT_EQ(r.declaredNonZeros, 11 * (14 + 1));
  }
  {
    // The integers and the text are parameters: no terms.
    Statement<QZProc_PHYDRA> s("QZ_Eqn259");
    ASSERT_TRUE(s.fs.Run());
    const auto& r = *s.fs.Record("B");
    ASSERT_EQ(r.equations.size(), 10u);
    EXPECT_EQ(r.equations[9].name, "QZ_Eqn259[10]");
    EXPECT_EQ(Tokens(r, r.equations[0].stream).size(), 1u + 1u + 11u);
    EXPECT_EQ(r.declaredNonZeros, 10 * (11 + 1));
  }
}

// ---------------------------------------------------------------------------
// Pipe momentum: its pre-call.

TEST_F(FlowProcedures, PipeMomentumRunsItsRoutineAtThePrecall) {
  Arguments<QZProc_PPIPMOM> a({});
  auto p = Make<QZProc_PPIPMOM>(a.Pass());
  std::fill(p->m_pDerivatives, p->m_pDerivatives + p->m_nDerivatives, 7.0);
  EXPECT_EQ(p->Precall(false), 0);
  auto calls = TakeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].routine, "QL81IF_SPPMOM");
  EXPECT_EQ(calls[0].callType, 1);
  EXPECT_FALSE(calls[0].flag);
  // The derivative array was cleared before the run.
  for (std::int64_t i = 0; i < p->m_nDerivatives; ++i) EXPECT_EQ(p->m_pDerivatives[i], 0.0) << i;
  // A pre-call after a pre-call: nothing, the derivative array untouched.
  p->m_pDerivatives[0] = 5.0;
  a.Set(0, 0, 42.0);
  EXPECT_EQ(p->Precall(true), 0);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(p->m_pDerivatives[0], 5.0);
  // After a values call it runs again, with the inputs of the moment.
  ResidualsOf(*p);
  EXPECT_EQ(p->Precall(true), 0);
  calls = TakeCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].callType, 1);
  EXPECT_EQ(p->m_pArgBuffer[0], 42.0);
  // It asks the routine library for interface level 2.
  qzhost::RegisterRoutine("Fluxion", "QL81IF_SPPMOM", StandIn("QL81IF_SPPMOM").routine, 1);
  auto fresh = Make<QZProc_PPIPMOM>(a.Pass());
  EXPECT_EQ(fresh->Precall(true), QZ_ProcedureType::kIncompatible);
  EXPECT_TRUE(TakeCalls().empty());
}

// ---------------------------------------------------------------------------
// Sonic velocity: the component list brackets every run, or is not there.

template <class P>
void CheckSonicList(const std::vector<std::vector<int>>& sizes, const char* routine) {
  SCOPED_TRACE(routine);
  Components list(3), other(2);
  const auto standIn = StandIn(routine).routine;
  std::vector<int> depths;
  std::vector<const QZ_COMPONENTLISTNAME*> lists;
  {
    FakeRoutine spy("Fluxion", routine, [&](RoutineArgs& r) {
      depths.push_back(list.PropertiesCallDepth());
      lists.push_back(qzhost::PropertiesCallList());
      r.Pass(standIn);
    });
    Arguments<P> a(sizes);
    QZ_COMPONENTLISTNAME* none = nullptr;
    for (QZ_COMPONENTLISTNAME* with : {none, static_cast<QZ_COMPONENTLISTNAME*>(&list)}) {
      depths.clear();
      lists.clear();
      auto p = Make<P>(a.Pass(), 10, with);
      EXPECT_EQ(p->ComponentListName(), with);
      int rc = -1;
      ResidualsOf(*p, &rc);
      EXPECT_EQ(rc, 0);
      // A Jacobian by forward differences: one run per solver input, each
      // bracketed once.
      std::vector<double> rows(1 + a.SolverInputs().size());
      int at = 0;
      EXPECT_EQ(p->Jacobian(rows.data(), at), 0);
      EXPECT_EQ(depths.size(), 1 + a.SolverInputs().size());
      for (std::size_t i = 0; i < depths.size(); ++i) {
        EXPECT_EQ(depths[i], with ? 1 : 0) << i;
        EXPECT_EQ(lists[i], with) << i;
      }
      // Nothing changed: no run, no bracket.
      ResidualsOf(*p);
      EXPECT_EQ(depths.size(), 1 + a.SolverInputs().size());
      EXPECT_EQ(list.PropertiesCallDepth(), 0);
      // A copy reports the same list; destroying it leaves the list alone.
      {
        Owned<Peek<P>> copy(new Peek<P>(*p));
        EXPECT_EQ(copy->ComponentListName(), with);
      }
    }
    // A list of another size than the mole fractions: the routine fails, and
    // the bracket is closed all the same.
    auto p = Make<P>(a.Pass(), 10, &other);
    int rc = 0;
    ResidualsOf(*p, &rc);
    EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed);
    EXPECT_EQ(other.PropertiesCallDepth(), 0);
  }
  EXPECT_EQ(list.PropertiesCallDepth(), 0);
}

TEST_F(FlowProcedures, SonicVelocityWithAndWithoutAComponentList) {
  CheckSonicList<QZProc_PPSONIC>({{3}}, "QL81IF_SPPSON");
  CheckSonicList<QZProc_PPSONICH>({{3}}, "QL81IF_SPPSONH");
  CheckSonicList<QZProc_PPSONICHP>({{3}, {2}}, "QL81IF_SPPSONHP");
}

// ---------------------------------------------------------------------------
// Diener-Schmidt integration: the switch is a constant at slot 9.

TEST_F(FlowProcedures, DienerSwitchIsAConstantAtSlotNine) {
  std::deque<QZ_REALVARIABLE> v(14);
  // P, PSAT, POUT or PA, V_A, alpha, beta, A0, C_DIENER, KV, [switch], points.
  const double in[] = {10.0, 8.0, 1.0, 1e-3, 2.0, 1.0, 0.01, 1.0, 0.9, 0.0, 101.0};
  struct Case {
    double flag;
    double pressure;  // POUT (critical flow) or PA
  };
  std::vector<std::vector<double>> outputs;
  for (const Case& c : {Case{1.0, 1.0}, Case{0.0, 6.0}}) {
    for (int i = 0; i < 11; ++i) v[i].SetCurrentValue(SUValue(in[i]));
    v[2].SetCurrentValue(SUValue(c.pressure));
    auto p = Make<QZProc_PDIENER_INTEGRATION>([&](QZ_DynamicProcExtensions& a) {
      for (int i = 0; i < 11; ++i) {
        if (i == 9) a.Argument(c.flag);
        else a.Argument(v[i]);
      }
      for (int j = 11; j < 14; ++j) a.Argument(v[j]);
    });
    EXPECT_EQ(p->ArgumentSlots(), 14);
    EXPECT_EQ(p->m_nInputElements, 11);
    EXPECT_EQ(p->m_nOutputElements, 3);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(p->ByReference(i), i != 9) << i;
    int rc = -1;
    ResidualsOf(*p, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(p->m_pArgBuffer[9], c.flag);
    std::vector<double> out;
    for (int j = 0; j < 3; ++j) out.push_back(p->m_pArgBuffer[11 + j]);
    outputs.push_back(out);
    // The Jacobian has no column for the switch.
    std::vector<double> rows(3 * 11);
    int at = 0;
    EXPECT_EQ(p->Jacobian(rows.data(), at), 0);
    EXPECT_EQ(at, 3 * (1 + 10));
  }
  // Critical flow: the throat above the outlet pressure, the liquid alone
  // needing less area; at a throat pressure of 6 the flow is that of the
  // given pressure.
  EXPECT_GT(outputs[0][1], 1.0);
  EXPECT_LT(outputs[0][1], 8.0);
  EXPECT_GT(outputs[0][2], 1.0);
  EXPECT_EQ(outputs[1][1], 6.0);
  EXPECT_GT(outputs[0][0], outputs[1][0]);
}

// ---------------------------------------------------------------------------
// Machine curves: pre-call, post-call, and analytic derivatives.

// NC = 3 curves (speeds 2000, 1000, 3000), NCT = 3, NP = 4, NCP = 3, NCOEFS = 4.
const std::vector<std::vector<int>> kCompressorSizes = {{3}, {3}, {3, 4}, {3, 4}, {3, 4}, {3}, {3}};
const std::vector<std::vector<int>> kPumpSizes = {{3}, {3}, {3, 4}, {3, 4}, {3, 4}};

// Curve i's speed, its points (flows ascending) and coefficients.
double CurveSpeed(int i) { return i == 0 ? 2000.0 : i == 1 ? 1000.0 : 3000.0; }
double CurveFlow(int i, int k) { return 0.5 + 0.4 * k + 0.1 * i; }
double CurveValue(int i, int k) { return 10.0 + 3.0 * i - 0.7 * k * k + 0.2 * k * i; }
double Coefficient(int i, int k) { return (1.0 + 0.5 * i) * std::pow(-0.8, k) * (k + 1); }

// Three curves of at most four points, the last curve of three.
int CurveCounts(int position, int element) {
  if (position == 1) return 3;
  if (position == 2) return 4;
  return position == 3 && element == 2 ? 3 : 4;
}

// Values of a curve set with arrays at positions speeds, values, flows,
// coefs, surges, walls (-1 none), and the speed and flow at their positions.
Values CurveSet(int speed, int speeds, int table, int coefs, int surges, double atSpeed,
                double flow, int flowAt) {
  Values v;
  v.real = [=](int p, int k) {
    int i = k % 3, j = k / 3;  // curve, point or coefficient
    if (p == speed) return atSpeed;
    if (p == speeds) return CurveSpeed(k);
    if (p == table) return CurveValue(i, j);
    if (p == table + 1) return CurveFlow(i, j);
    if (p == coefs) return Coefficient(i, j);
    if (p == surges) return 0.45 + 0.05 * k;
    if (p == surges + 1) return 1.9 + 0.1 * k;
    if (p == flowAt) return flow;
    return 1.0;
  };
  return v;
}

// The rows of the Jacobian against central differences of the residuals:
// each entry is minus the routine's derivative, in argument order.
template <class P>
void ExpectRowsMatchDifferences(Arguments<P>& a, QZ_ProcedureType& p, int nonZeros) {
  const auto inputs = a.SolverInputs();
  const std::size_t columns = inputs.size() + 1;
  const int m = p.EquationCount();
  std::vector<double> rows(m * columns);
  int at = 0;
  ASSERT_EQ(p.Jacobian(rows.data(), at), 0);
  ASSERT_EQ(at, static_cast<int>(rows.size()));
  int nonZero = 0;
  for (std::size_t c = 0; c < inputs.size(); ++c) {
    auto* v = static_cast<QZ_REALVARIABLE*>(inputs[c]);
    const double x = v->Real(), h = 1e-5 * std::max(1.0, std::fabs(x));
    v->SetCurrentValue(SUValue(x + h));
    auto up = ResidualsOf(p);
    v->SetCurrentValue(SUValue(x - h));
    auto down = ResidualsOf(p);
    v->SetCurrentValue(SUValue(x));
    for (int k = 0; k < m; ++k) {
      const double want = (up[k] - down[k]) / (2 * h);
      const double got = rows[k * columns + 1 + c];
      EXPECT_LE(std::fabs(got - want), 1e-6 * std::max({std::fabs(got), std::fabs(want), 1e-6}))
          << "output " << k << ", column " << c << ": " << got << " against " << want;
      if (got != 0.0) ++nonZero;
    }
  }
  for (int k = 0; k < m; ++k) EXPECT_EQ(rows[k * columns], 1.0);
  EXPECT_EQ(nonZero, nonZeros);
}

TEST_F(FlowProcedures, CompressorCurveDerivativesMatchCentralDifferences) {
  struct Case {
    const char* format;
    const char* method;
    const char* extrapolate;
    double speed, flow;
    int nonZero;  // entries that depend on their input
  };
  for (const Case& c : std::vector<Case>{
           {"Polynomials", "Linear", "Yes", 1700.0, 1.3, 12 + 6 + 6},
           // beyond a stonewall
           {"Extended Polynomials", "Hermite", "No", 2400.0, 2.05, 13 + 6 + 6},
           {"Tabular data", "Linear", "Yes", 1700.0, 1.15, 12 + 6 + 6},
           {"Tabular data", "Hermite", "No", 2600.0, 1.05, 18 + 6 + 6},
           {"Tabular data", "Harwell", "Yes", 1200.0, 2.4, 12 + 6 + 6},  // beyond the last points
           {"Tabular data", "Linear", "Yes", 3500.0, 0.9, 5 + 2 + 2},    // beyond the fastest curve
       }) {
    SCOPED_TRACE(std::string(c.format) + " " + c.method + " " + c.extrapolate);
    Values v = CurveSet(5, 6, 7, 9, 10, c.speed, c.flow, 12);
    v.texts = {{0, c.format}, {4, c.extrapolate}, {13, c.method}};
    v.integer = CurveCounts;
    Arguments<QZProc_PPCURVE> a(kCompressorSizes, v);
    auto p = Make<QZProc_PPCURVE>(a.Pass(), 50);
    ExpectRowsMatchDifferences(a, *p, c.nonZero);
  }
}

TEST_F(FlowProcedures, PumpCurveDerivativesMatchCentralDifferences) {
  struct Case {
    const char* format;
    const char* method;
    double speed, flow;
    int nonZero;
  };
  for (const Case& c : std::vector<Case>{
           {"Polynomials", "Linear", 2500.0, 1.3, 12},
           {"Tabular data", "Hermite", 1500.0, 1.1, 20},
           {"Tabular data", "Linear", 900.0, 0.2, 5},  // below the first points, slowest curve
       }) {
    SCOPED_TRACE(std::string(c.format) + " " + c.method);
    Values v = CurveSet(4, 5, 6, 8, -10, c.speed, c.flow, 9);
    v.texts = {{0, c.format}, {10, c.method}};
    v.integer = CurveCounts;
    Arguments<QZProc_PPUMPCURVE> a(kPumpSizes, v);
    auto p = Make<QZProc_PPUMPCURVE>(a.Pass(), 500);
    ExpectRowsMatchDifferences(a, *p, c.nonZero);
  }
}

TEST_F(FlowProcedures, CompressorCurveRunsAtPreAndPostCall) {
  Values v = CurveSet(5, 6, 7, 9, 10, 1700.0, 1.3, 12);
  v.texts = {{0, "Polynomials"}, {4, "Yes"}, {13, "Linear"}};
  v.integer = CurveCounts;
  Arguments<QZProc_PPCURVE> a(kCompressorSizes, v);
  auto p = Make<QZProc_PPCURVE>(a.Pass(), 50);
  // No call yet: the post-call runs nothing.
  EXPECT_EQ(p->Postcall(true), 0);
  EXPECT_TRUE(TakeCalls().empty());
  std::fill(p->m_pDerivatives, p->m_pDerivatives + p->m_nDerivatives, 9.0);
  EXPECT_EQ(p->Precall(true), 0);
  EXPECT_EQ(RunType(), 1);
  for (std::int64_t i = 0; i < p->m_nDerivatives; ++i) EXPECT_EQ(p->m_pDerivatives[i], 0.0) << i;
  EXPECT_EQ(p->Precall(true), 0);
  EXPECT_EQ(RunType(), -1);
  EXPECT_EQ(p->Postcall(false), 0);
  auto calls = TakeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].callType, 2);
  EXPECT_FALSE(calls[0].flag);
  EXPECT_EQ(p->Postcall(true), 0);
  EXPECT_EQ(RunType(), -1);
  // Values are derivative calls; the Jacobian that follows takes the cache.
  auto r = ResidualsOf(*p);
  EXPECT_EQ(RunType(), 4);
  std::vector<double> rows(3 * (1 + a.SolverInputs().size()));
  int at = 0;
  EXPECT_EQ(p->Jacobian(rows.data(), at), 0);
  EXPECT_EQ(RunType(), -1);
  // The flow's column: minus the derivative the routine gave.
  const std::size_t flowColumn = a.SolverInputs().size() - 1;
  EXPECT_EQ(rows[1 + flowColumn], -p->m_pDerivatives[p->m_nInputElements - 2]);
  EXPECT_NE(rows[1 + flowColumn], 0.0);
}

TEST_F(FlowProcedures, PumpCurveKeepsTheHostsPostcall) {
  Values v = CurveSet(4, 5, 6, 8, -10, 1500.0, 1.1, 9);
  v.texts = {{0, "Polynomials"}, {10, "Linear"}};
  Arguments<QZProc_PPUMPCURVE> a(kPumpSizes, v);
  auto p = Make<QZProc_PPUMPCURVE>(a.Pass(), 500);
  ResidualsOf(*p);
  EXPECT_EQ(RunType(), 4);
  EXPECT_EQ(p->Postcall(true), 0);
  EXPECT_EQ(RunType(), -1);
  EXPECT_EQ(p->Precall(true), 0);
  EXPECT_EQ(RunType(), 1);
  EXPECT_EQ(p->Postcall(true), 0);
  EXPECT_EQ(RunType(), -1);
}

// ---------------------------------------------------------------------------
// What the stand-ins compute.

// The outputs of a call of P whose arguments are all real scalars, the
// inputs `in`, and the routine's result.
template <class P>
std::vector<double> Outputs(std::vector<double> in, int* rc = nullptr) {
  EXPECT_EQ(in.size(), static_cast<std::size_t>(P::InputArgs()));
  std::deque<QZ_REALVARIABLE> v(P::TotalArgs());
  for (std::size_t i = 0; i < in.size(); ++i) v[i].SetCurrentValue(SUValue(in[i]));
  auto p = Make<P>([&](QZ_DynamicProcExtensions& a) {
    for (auto& x : v) a.Argument(x);
  });
  int result = 0;
  ResidualsOf(*p, &result);
  if (rc) *rc = result;
  return {p->m_pArgBuffer + P::InputArgs(), p->m_pArgBuffer + P::TotalArgs()};
}

template <class P>
double One(std::vector<double> in, int* rc = nullptr) {
  return Outputs<P>(std::move(in), rc)[0];
}

TEST_F(FlowProcedures, FrictionFactorAndViscosityCorrection) {
  // Laminar: 64 / Re; turbulent in a smooth pipe near Blasius' 0.316 / Re^0.25,
  // more in a rough one; reverse flow as forward.
  EXPECT_NEAR(One<QZProc_PPIPCBR>({100.0, 0.0}), 0.64, 0.64 * 1e-3);
  EXPECT_NEAR(One<QZProc_PPIPCBR>({1e5, 0.0}), 0.316 / std::pow(1e5, 0.25), 2e-3 * 0.316);
  EXPECT_GT(One<QZProc_PPIPCBR>({1e5, 1e-2}), 0.035);
  EXPECT_EQ(One<QZProc_PPIPCBR>({-2e4, 1e-4}), One<QZProc_PPIPCBR>({2e4, 1e-4}));
  EXPECT_TRUE(std::isfinite(One<QZProc_PPIPCBR>({0.0, 0.0})));
  // 1 / (0.9935 + 2.878 / Re^0.5 + 342.75 / Re^1.5)
  EXPECT_NEAR(One<QZProc_PVISCCORR>({1e4}), 1.0 / (0.9935 + 0.02878 + 342.75e-6), 1e-6);
  EXPECT_NEAR(One<QZProc_PVISCCORR>({-1e4}), One<QZProc_PVISCCORR>({1e4}), 1e-12);
  EXPECT_TRUE(std::isfinite(One<QZProc_PVISCCORR>({0.0})));
}

TEST_F(FlowProcedures, ValveCharacteristicFromUserPoints) {
  struct Case {
    const char* what;
    int npts, option;
    double pos;
    double want;  // NaN: the routine refuses
  };
  // Openings 0, 20, 40, 60, values 1, 3, 4, 10; bounds [2, 8].
  const double nan = std::nan("");
  for (const Case& c : std::vector<Case>{
           {"between points", 4, 0, 30.0, 3.5},
           {"at a point", 4, 0, 40.0, 4.0},
           {"below the first opening", 4, 0, -5.0, 1.0},
           {"above the last used point", 3, 0, 55.0, 4.0},
           {"held within the bounds", 4, 1, 5.0, 2.0},
           {"held within the upper bound", 4, 2, 60.0, 8.0},
           {"no point", 0, 0, 10.0, nan},
           {"more points than given", 5, 0, 10.0, nan},
       }) {
    Values v;
    v.integer = [&](int p, int) { return p == 0 ? c.npts : c.option; };
    v.real = [&](int p, int k) {
      const double values[] = {1.0, 3.0, 4.0, 10.0};
      switch (p) {
        case 1: return 20.0 * k;
        case 2: return values[k];
        case 3: return c.pos;
        case 4: return 2.0;
        case 5: return 8.0;
        default: return 0.0;
      }
    };
    Arguments<QZProc_PUSRVAL> a({{4}, {4}}, v);
    auto p = Make<QZProc_PUSRVAL>(a.Pass());
    int rc = 0;
    ResidualsOf(*p, &rc);
    if (std::isnan(c.want)) {
      EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed) << c.what;
    } else {
      EXPECT_EQ(rc, 0) << c.what;
      EXPECT_DOUBLE_EQ(p->m_pArgBuffer[13], c.want) << c.what;
    }
  }
  // Openings that do not ascend.
  Values v;
  v.integer = [](int p, int) { return p == 0 ? 3 : 0; };
  v.real = [](int p, int k) { return p == 1 ? (k == 2 ? 10.0 : 20.0 * k) : 1.0; };
  Arguments<QZProc_PUSRVAL> a({{3}, {3}}, v);
  auto p = Make<QZProc_PUSRVAL>(a.Pass());
  int rc = 0;
  ResidualsOf(*p, &rc);
  EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed);
}

// The homogeneous flow of the integration equals the delayed-boiling flow
// with a Diener constant of 1 and a flow coefficient of 1, which gives the
// flux at any throat pressure: the critical flux is the largest.
TEST_F(FlowProcedures, HomogeneousNozzleFlowChokesAtItsLargestFlux) {
  // P, P1, POUT, V_A, alpha, beta, points
  const double p0 = 10.0, p1 = 8.0, va = 1e-3, alpha = 0.2, beta = 1.0, points = 201.0;
  auto flow = [&](double pout) {
    int rc = -1;
    auto out = Outputs<QZProc_PSIMPSON_INTEGRATION>({p0, p1, pout, va, alpha, beta, points}, &rc);
    EXPECT_EQ(rc, 0);
    return out;
  };
  auto throat = [&](double pa) {
    return One<QZProc_PDIENER_INTEGRATION>(
        {p0, p1, pa, va, alpha, beta, 0.01, 1.0, 1.0, 0.0, points});
  };
  auto critical = flow(1.0);
  EXPECT_EQ(critical[2], 1.0);
  EXPECT_GT(critical[1], 1.0);
  EXPECT_LT(critical[1], p1);
  EXPECT_NEAR(critical[0], throat(critical[1]), 1e-9 * critical[0]);
  for (double d : {-0.5, -0.05, 0.05, 0.5}) EXPECT_LT(throat(critical[1] + d), critical[0]) << d;
  // A higher outlet pressure below the critical one changes nothing.
  auto higher = flow(0.5 * (1.0 + critical[1]));
  EXPECT_NEAR(higher[0], critical[0], 1e-12 * critical[0]);
  EXPECT_NEAR(higher[1], critical[1], 1e-6 * critical[1]);
  // Above it: the throat at the outlet pressure, not critical.
  const double pout = 0.5 * (critical[1] + p1);
  auto subcritical = flow(pout);
  EXPECT_EQ(subcritical[2], 0.0);
  EXPECT_EQ(subcritical[1], pout);
  EXPECT_NEAR(subcritical[0], throat(pout), 1e-12 * subcritical[0]);
  // No flashing above the outlet pressure: liquid flow, sqrt(2 (P - POUT) / V_A).
  auto liquid = flow(9.0);
  EXPECT_EQ(liquid[2], 0.0);
  EXPECT_NEAR(liquid[0], std::sqrt(2.0 * 1.0 / va), 1e-9);
  EXPECT_EQ(flow(12.0)[0], 0.0);  // no flow against a higher outlet pressure
}

// A blended routine shows every input: two of them given in each other's
// places, or a changed text, give other outputs.
TEST_F(FlowProcedures, BlendedRoutinesShowEveryInput) {
  Arguments<QZProc_PHYDRA> a({});
  auto p = Make<QZProc_PHYDRA>(a.Pass(), 10);
  auto before = ResidualsOf(*p);
  a.Set(8, 0, a.Real(10).Real());  // RHOL and MWL swapped
  a.Set(10, 0, 1.0 + 0.25 * 8);
  auto swapped = ResidualsOf(*p);
  for (int k = 0; k < 10; ++k) EXPECT_NE(swapped[k], before[k]) << k;
  a.texts[0].SetCurrentValue(SUValue("B2"));
  TakeCalls();
  auto renamed = ResidualsOf(*p);
  EXPECT_EQ(RunType(), 0);
  for (int k = 0; k < 10; ++k) EXPECT_NE(renamed[k], swapped[k]) << k;
}

// Inputs the stand-ins cannot compute with fail the call: no output that is
// not a number, and nothing written.
TEST_F(FlowProcedures, StandInsRefuseWhatTheyCannotCompute) {
  int rc = 0;
  One<QZProc_PPIPCBR>({std::nan(""), 1e-4}, &rc);
  EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed);
  One<QZProc_PPIPCBR>({HUGE_VAL, 1e-4}, &rc);
  EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed);
  // A non-positive inlet pressure or specific volume.
  One<QZProc_PSIMPSON_INTEGRATION>({0.0, 8.0, 1.0, 1e-3, 2.0, 1.0, 11.0}, &rc);
  EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed);
  One<QZProc_PSIMPSON_INTEGRATION>({10.0, 8.0, 1.0, -1e-3, 2.0, 1.0, 11.0}, &rc);
  EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed);
  // A law that gives no positive volume.
  One<QZProc_PSIMPSON_INTEGRATION>({10.0, 8.0, 1.0, 1e-3, -2.0, 1.0, 11.0}, &rc);
  EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed);
  // A curve format or method the routine does not know.
  for (auto texts : std::vector<std::map<int, std::string>>{
           {{0, "Splines"}, {4, "Yes"}, {13, "Linear"}},
           {{0, "Polynomials"}, {4, "Yes"}, {13, "Akima"}},
           {{0, "Polynomials"}, {4, "Maybe"}, {13, "Linear"}}}) {
    Values v = CurveSet(5, 6, 7, 9, 10, 1700.0, 1.3, 12);
    v.texts = texts;
    v.integer = CurveCounts;
    Arguments<QZProc_PPCURVE> a(kCompressorSizes, v);
    auto p = Make<QZProc_PPCURVE>(a.Pass(), 50);
    ResidualsOf(*p, &rc);
    EXPECT_EQ(rc, QZ_ProcedureType::kRoutineFailed) << texts[0] << texts[13];
  }

  // Called directly: counts that do not match its argument list, or a call
  // type it does not know.
  auto visc = StandIn("QL81IF_spvisccorr").routine;
  struct Case {
    std::int64_t inputs, outputs, type;
    std::int64_t status;
  };
  for (const Case& c : std::vector<Case>{{1, 1, 0, 0}, {2, 1, 0, -1}, {1, 2, 0, -1},
                                         {1, 1, 3, -1}, {1, 1, 2, 0}}) {
    double buffer[2] = {1e4, -7.0};
    std::int64_t dims[1] = {0}, inOffsets[1] = {0}, outOffsets[1] = {1}, status = 1, word = 0,
                 count = 0, inputs = c.inputs, outputs = c.outputs, type = c.type;
    double derivatives[2] = {};
    visc(buffer, dims, buffer, dims, inOffsets, outOffsets, &status, &word, nullptr, &count,
         derivatives, &outputs, &inputs, &type);
    EXPECT_EQ(status, c.status) << c.inputs << " " << c.outputs << " " << c.type;
    EXPECT_EQ(buffer[1] == -7.0, c.status != 0);
  }
}

// A routine whose class declares no derivatives is asked for them when the
// host's default says so: the stand-in gives central differences of its
// values, the derivatives the host's own forward differences find.
TEST_F(FlowProcedures, DerivativesWhenTheHostsDefaultAsksForThem) {
  Arguments<QZProc_PPIPINT> a({});  // 13 reals, 2 texts; 3 outputs
  auto swept = Make<QZProc_PPIPINT>(a.Pass());
  std::vector<double> rows(3 * 14);
  int at = 0;
  ASSERT_EQ(swept->Jacobian(rows.data(), at), 0);

  defaults->returnsDerivatives = true;
  auto p = Make<QZProc_PPIPINT>(a.Pass());
  TakeCalls();
  ResidualsOf(*p);
  EXPECT_EQ(RunType(), 4);
  for (int j = 0; j < 3; ++j)
    for (int e = 0; e < 15; ++e) {
      const double d = p->m_pDerivatives[j * 15 + e];
      if (e >= 13) EXPECT_EQ(d, 0.0) << "a text";
      else EXPECT_NEAR(-d, rows[j * 14 + 1 + e], 1e-5 * std::fabs(d)) << j << " " << e;
    }
}

}  // namespace
