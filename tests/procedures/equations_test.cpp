// A procedure-call statement in a model the host drives: its equations, their
// names and streams, and the non-zeros both sides agree on.

#include <gtest/gtest.h>

#include <deque>

#include "host/memory.h"
#include "tests/procedures/statement.h"

namespace {

using namespace qztest;
using V = std::vector<std::string>;

// Two real inputs and an integer, one scalar output.
struct One {
  static constexpr int kIn = 5, kOut = 1, kDims = 0, kLevel = 2;
  static constexpr const char* kName = "ONE";
  static constexpr const char* kDll = "T";
  static constexpr int types[] = {4, 4, 4, 4, 4, 4};
  static constexpr int dims[6] = {};
  static constexpr bool write[5] = {};
};

TEST(ProcedureEquations, OneScalarOutputWithThreeSolverInputsAmongFive) {
  QZ_REALVARIABLE x, y, z, out;
  QZ_REALPARAMETER k;
  auto s = RunStatement<TestProc<One>>([&](auto& m) {
    Own(m, x, "X");
    Own(m, y, "Y");
    Own(m, z, "Z");
    Own(m, k, "K");
    Own(m, out, "OUT");
    m.name = "QZ_Eqn4";
    m.args = [&](QZ_DynamicProcExtensions& a) {
      a.Argument(x);
      a.Argument(k);  // a parameter: no term, no non-zero
      a.Argument(y);
      a.Argument(2.5);  // a constant
      a.Argument(z);
      a.Argument(out);
    };
  });
  ASSERT_TRUE(s.ok) << s.errors;
  EXPECT_EQ(s.names, V{"QZ_Eqn4[1]"});
  EXPECT_EQ(s.streams, V{"[proc ONE 1] OUT X Y Z"});
  EXPECT_EQ(s.declared, 4);
  EXPECT_EQ(s.calls, 1);
  EXPECT_FALSE(s.nullCall);
}

// One real input and two array outputs (a vector and a matrix).
struct Arrays {
  static constexpr int kIn = 1, kOut = 2, kDims = 3, kLevel = 2;
  static constexpr const char* kName = "ARR";
  static constexpr const char* kDll = "T";
  static constexpr int types[] = {4, 4, 4};
  static constexpr int dims[] = {0, 1, 2};
  static constexpr bool write[1] = {};
};

TEST(ProcedureEquations, ArrayOutputsNumberTheirElementsInPackingOrder) {
  struct Case {
    int first, rows, columns;
    V names;
  };
  for (const Case& c : std::vector<Case>{
           {2, 3, 1, {"P[1_1]", "P[1_2]", "P[2_1]", "P[2_2]", "P[2_3]"}},
           {0, 2, 3, {"P[2_1]", "P[2_2]", "P[2_3]", "P[2_4]", "P[2_5]", "P[2_6]"}},
           {0, 0, 4, {}},
       }) {
    QZ_REALVARIABLE x;
    std::deque<QZ_REALVARIABLE> outs(c.first + c.rows * c.columns);
    auto s = RunStatement<TestProc<Arrays>>([&](auto& m) {
      Own(m, x, "X");
      OwnEach(m, outs, "O");
      m.name = "P";
      m.args = [&](QZ_DynamicProcExtensions& a) {
        a.Argument(x);
        a.Argument();
        a.SetDimensionSize(c.first);
        for (int i = 0; i < c.first; ++i) a.Element(outs[i]);
        a.Argument();
        a.SetDimensionSize(c.rows);
        a.SetDimensionSize(c.columns);
        for (int i = c.first; i < static_cast<int>(outs.size()); ++i) a.Element(outs[i]);
      };
    });
    ASSERT_TRUE(s.ok) << s.errors;
    EXPECT_EQ(s.names, c.names);
    std::vector<int> ordinals;
    for (std::size_t i = 1; i <= c.names.size(); ++i) ordinals.push_back(static_cast<int>(i));
    EXPECT_EQ(s.ordinals, ordinals);
    EXPECT_EQ(s.declared, 2 * static_cast<int>(c.names.size()));  // the output and X
    EXPECT_EQ(s.equations, static_cast<int>(c.names.size()));
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(s.nullCall, c.names.empty());
    if (!c.names.empty()) {
      char last[64];
      std::snprintf(last, sizeof last, "[proc ARR %zu] O%zu X", c.names.size(), outs.size() - 1);
      EXPECT_EQ(s.streams.back(), last);
    }
  }
}

TEST(ProcedureEquations, AStructureTakesTheEquationsLikeAModel) {
  QZ_REALVARIABLE x, y, out;
  auto s = RunStatement<TestProc<One>, QZ_StructureTypeEx>([&](auto& m) {
    Own(m, x, "X");
    Own(m, y, "Y");
    Own(m, out, "OUT");
    m.args = [&](QZ_DynamicProcExtensions& a) {
      for (int i = 0; i < 5; ++i) a.Argument(i % 2 ? y : x);
      a.Argument(out);
    };
  });
  ASSERT_TRUE(s.ok) << s.errors;
  EXPECT_EQ(s.names, V{"Call[1]"});
  EXPECT_EQ(s.streams, V{"[proc ONE 1] OUT X Y X Y X"});
  EXPECT_EQ(s.declared, 6);
}

// Argument sequences the tables do not allow are reported against the model
// and register nothing; nothing is written outside the object.
TEST(ProcedureEquations, MisusedArgumentsAreReportedNotFollowed) {
  struct Case {
    const char* what;
    std::function<void(QZ_DynamicProcExtensions&, QZ_REALVARIABLE&)> args;
    const char* expect;
  };
  std::vector<Case> cases = {
      {"an argument too many",
       [](QZ_DynamicProcExtensions& a, QZ_REALVARIABLE& v) {
         for (int i = 0; i < 8; ++i) a.Argument(v);
       },
       "more than the 6 arguments"},
      {"an argument too few",
       [](QZ_DynamicProcExtensions& a, QZ_REALVARIABLE& v) {
         for (int i = 0; i < 5; ++i) a.Argument(v);
       },
       "given 5 arguments; its routine takes 6"},
      {"a constant output",
       [](QZ_DynamicProcExtensions& a, QZ_REALVARIABLE& v) {
         for (int i = 0; i < 5; ++i) a.Argument(v);
         a.Argument(1.0);
       },
       "a constant is given at an output"},
      {"an array at a scalar position",
       [](QZ_DynamicProcExtensions& a, QZ_REALVARIABLE& v) {
         a.Argument();
         a.SetDimensionSize(2);
         a.Element(v);
         a.Element(v);
         for (int i = 0; i < 5; ++i) a.Argument(v);
       },
       "an array is given at a scalar position"},
  };
  for (const Case& c : cases) {
    QZ_REALVARIABLE v;
    auto s = RunStatement<TestProc<One>>([&](auto& m) {
      Own(m, v, "V");
      m.args = [&](QZ_DynamicProcExtensions& a) { c.args(a, v); };
    });
    EXPECT_FALSE(s.ok) << c.what;
    EXPECT_NE(s.errors.find("procedure ONE: "), std::string::npos) << c.what;
    EXPECT_NE(s.errors.find(c.expect), std::string::npos) << c.what << "\n" << s.errors;
    EXPECT_TRUE(s.names.empty()) << c.what;
    EXPECT_EQ(s.declared, 0) << c.what;
  }
}

// No storage for a procedure's buffers: reported against the model, and the
// statement registers no equation.
TEST(ProcedureEquations, NoStorageForTheBuffersIsReported) {
  QZ_REALVARIABLE x, out;
  qzhost::FailAllocationAt(1);  // the argument buffer, the first block JacPattern asks for
  auto s = RunStatement<TestProc<One>>([&](auto& m) {
    Own(m, x, "X");
    Own(m, out, "OUT");
    m.args = [&](QZ_DynamicProcExtensions& a) {
      for (int i = 0; i < 5; ++i) a.Argument(x);
      a.Argument(out);
    };
  });
  qzhost::FailAllocationAt(0);
  EXPECT_FALSE(s.ok);
  EXPECT_NE(s.errors.find("procedure ONE: no storage for its buffers"), std::string::npos)
      << s.errors;
  EXPECT_TRUE(s.names.empty());
  EXPECT_TRUE(s.nullCall);
}

}  // namespace
