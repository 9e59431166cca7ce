// The frame, on the probe models: member order, assignment ordinals, groups,
// names, conditional layout, literals and the evaluation of pushed streams.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/psv_simple.h"
#include "tests/support/support.h"

namespace {

using qztest::Sheet;
using qztest::TestModels;
using V = std::vector<std::string>;

std::vector<std::pair<int, std::string>> Assigned(const qzhost::ModelRecord& r) {
  std::vector<std::pair<int, std::string>> out;
  for (const auto& a : r.assignments)
    out.emplace_back(a.ordinal, qzhost::PathOf(a.target, r.model) + "=" + a.value.Text());
  return out;
}

TEST(Frame, GlobalsTakeTheFirstOrdinalsAndAVariableGlobalTwo) {
  Sheet s;
  s.Add(TestModels(), "FRAMEPROBE");
  s.Components("FRAMEPROBE", {"3", "4"});
  ASSERT_TRUE(s.Run()) << s.Errors();
  std::vector<std::pair<int, std::string>> want = {
      {1, "EPS=1e-05"},   {2, "GLOBALPDRIVEN=false"}, {3, "TAMB=10.0"},
      {4, "TAMB.SPEC=Fixed"}, {5, "WATERID=\"Water\""},  {6, "N=3"},
      // One statement run three times: one ordinal.
      {7, "Z=10.0"},      {7, "Z=20.0"},             {7, "Z=30.0"},
      // The option is not "equation": the other branch.
      {9, "X.SPEC=Free"},
      {10, "K=3.0"},      {10, "K=4.0"},             {11, "FLAG=false"}};
  EXPECT_EQ(Assigned(s.Record("FRAMEPROBE")), want);
}

TEST(Frame, AnOptionComparedWithoutRegardToCaseAndAnEmptyLoop) {
  Sheet s;
  s.Add(TestModels(), "FRAMEPROBE");
  s.Set("FRAMEPROBE", "MODE", "Equation");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto a = Assigned(s.Record("FRAMEPROBE"));
  // "EQUATION" in the source matches "Equation"; no components, so the loop
  // over them makes no assignment.
  ASSERT_EQ(a.size(), 11u);
  EXPECT_EQ(a[9], (std::pair<int, std::string>{8, "X.SPEC=Fixed"}));
  EXPECT_EQ(a[10].first, 11);
}

TEST(Frame, StatementsGroupsNamesAndIndices) {
  Sheet s;
  s.Add(TestModels(), "FRAMEPROBE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("FRAMEPROBE");
  struct Row {
    int index;
    const char* name;
    int group;
  };
  std::vector<Row> want = {
      {0, "QZ_Eqn1", 1}, {1, "QZ_Eqn2", 2}, {2, "QZ_Eqn2", 2}, {3, "QZ_Eqn2", 2},
      {4, "QZ_Eqn3", 3}, {4, "QZ_Eqn4", 3}, {4, "QZ_Eqn5", 3},  // one index for all branches
      {5, "Means", 4},   {6, "QZ_Eqn8[1]", 5}, {7, "Dyn", 6},
      {8, "QZ_Eqn9", 7}, {8, "QZ_Eqn10", 7}, {9, "QZ_Eqn11", 8}};
  ASSERT_EQ(r.equations.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(r.equations[i].index, want[i].index) << i;
    EXPECT_EQ(r.equations[i].name, want[i].name) << i;
    EXPECT_EQ(r.equations[i].group - r.firstGroup, want[i].group) << i;
  }
  EXPECT_EQ(r.setupResult, 10);
  EXPECT_EQ(r.jacResult, 10);
}

TEST(Frame, ConditionalLayout) {
  Sheet s;
  s.Add(TestModels(), "FRAMEPROBE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("FRAMEPROBE");
  std::vector<std::string> conditions;
  for (const auto& item : r.layout)
    if (item.kind == qzhost::LayoutItem::Condition)
      conditions.push_back(item.label + " d" + std::to_string(item.depth) + " s" +
                           std::to_string(item.first) + " e" + std::to_string(item.endIndex) +
                           ": " + qztest::Text(r, item.condition));
  // An IF's condition comes before its else-branch, so before the condition
  // of an IF nested there.
  EXPECT_EQ(conditions, (V{"QZ_If3 d1 s4 e4: [9] X EPS", "QZ_If4 d2 s4 e4: [10] X -1.0",
                           "Fast d1 s8 e8: [5] [8] \"Fast\" MODE [13] \"Steam\" WATERID"}));
}

TEST(Frame, StreamsOfEachConstruct) {
  Sheet s;
  s.Add(TestModels(), "FRAMEPROBE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("FRAMEPROBE");
  struct Row {
    const char* name;
    const char* stream;
  };
  for (const Row& row : std::vector<Row>{
           {"QZ_Eqn1", "[20] X [21] 2 Y"},
           {"QZ_Eqn2", "[20] Y #1"},
           {"QZ_Eqn4", "[19] -1.0 X"},
           {"QZ_Eqn5", "[1] X"},
           {"Means", "[20] Z [47] [21] K #1 [21] K #2 [21] K #3 [0]"},
           {"QZ_Eqn8[1]", "[proc PLIMIT 1] Y X"},
           {"Dyn", "[20] $X [21] [20] [55] [57] Y 2.0 [34] [22] 1.0 3.0"},
           {"QZ_Eqn9",
            "[20] [19] [19] [20] [40] X [24] Y 2 [39] [15] Z [36] [37] K [38] [35] K"},
           {"QZ_Eqn10", "[20] [19] [20] [98] X Y [99] X Y [26] Z [27] Z"},
           {"QZ_Eqn11", "[19] [20] [20] Z [44] [0] [45] [19] K #1 [19] K #2 [0] [46] #1 #2 [0]"},
       }) {
    auto eqs = qztest::Equations(r, row.name);
    ASSERT_FALSE(eqs.empty()) << row.name;
    EXPECT_EQ(qztest::Text(r, eqs[0]->stream), row.stream) << row.name;
  }
  // Non-zeros follow the operands, the loop index and repeats included.
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn10")[0]),
            (V{"X", "Y", "X", "Y", "Z", "Z"}));
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn2")[2]), (V{"Y", "#3"}));
}

TEST(Frame, AParameterIfPushesOnlyTheBranchItTakes) {
  Sheet s;
  s.Add(TestModels(), "FRAMEPROBE");
  s.Set("FRAMEPROBE", "MODE", "equation");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("FRAMEPROBE");
  EXPECT_TRUE(qztest::Equations(r, "Means").empty());
  auto eq6 = qztest::Equations(r, "QZ_Eqn6");
  ASSERT_EQ(eq6.size(), 1u);
  EXPECT_EQ(qztest::Text(r, eq6[0]->stream), "[20] Z [44] [0]");  // no components
}

TEST(Frame, TheActiveBranchFollowsItsCondition) {
  struct Case {
    double x;
    const char* mode;
    std::vector<std::string> active;  // equations 4 and 8
  };
  for (const Case& c : {Case{1.0, "Fast", {"QZ_Eqn3", "QZ_Eqn9"}},
                        Case{-5.0, "slow", {"QZ_Eqn4", "QZ_Eqn10"}},
                        Case{-0.5, "FAST", {"QZ_Eqn5", "QZ_Eqn9"}}}) {
    Sheet s;
    s.Add(TestModels(), "FRAMEPROBE");
    s.Set("FRAMEPROBE", "MODE", c.mode);
    ASSERT_TRUE(s.Run()) << s.Errors();
    s.State("FRAMEPROBE", "X", c.x);
    auto names = qzhost::ActiveEquations(s.Record("FRAMEPROBE"), {});
    EXPECT_EQ((V{names[4], names[8]}), c.active) << c.x << " " << c.mode;
  }
}

TEST(Frame, EvaluatesDerivativeTimeAndDelay) {
  Sheet s;
  s.Add(TestModels(), "FRAMEPROBE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  s.State("FRAMEPROBE", "$X", 0.25);
  s.State("FRAMEPROBE", "Y", 99.0);
  qzhost::EvalContext ctx;
  ctx.time = 5.0;
  ctx.history = [](const QZ_VarParam&, double t) { return t * t; };  // Y(t) = t^2
  auto& r = s.Record("FRAMEPROBE");
  double got = qzhost::EvaluateEquation(*qztest::Equations(r, "Dyn")[0], ctx);
  // $X - (TIME - Y(TIME - 2)) * tanh(1/3)
  EXPECT_NEAR(got, 0.25 - (5.0 - 9.0) * std::tanh(1.0 / 3.0), 1e-12);
}

TEST(Frame, ADerivedModelFollowsItsBase) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "FRAMEPROBE2");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("FRAMEPROBE2");
  // Base members first, then the derived class's, its global first.
  EXPECT_STREQ(m->Property(11)->Name(), "DPMAX");
  EXPECT_STREQ(m->Property(12)->Name(), "W");
  // The base's assignments one level lower, then the derived class's,
  // numbered from 1 again.
  ASSERT_EQ(r.assignments.size(), 13u);
  EXPECT_EQ(r.assignments[0].level, 0);
  EXPECT_EQ(r.assignments[11].level, 1);
  EXPECT_EQ(r.assignments[11].ordinal, 1);
  EXPECT_EQ(r.assignments[12].ordinal, 2);
  // Its equations follow the base's, in the next group.
  const auto& own = r.equations.back();
  EXPECT_EQ(own.name, "Own");
  EXPECT_EQ(own.index, 10);
  EXPECT_EQ(own.group - r.firstGroup, 9);
  EXPECT_EQ(r.setupResult, 11);
  EXPECT_TRUE(m->ContainerDerivesFrom("Model FRAMEPROBE\tV11"));
  EXPECT_TRUE(m->ContainerDerivesFrom("MODEL FRAMEPROBE2\tV11"));
}

TEST(Frame, AssigningOneInstanceToAnotherCopiesMembersAndBookkeeping) {
  Sheet s;
  s.Add(qztest::Models(), "PSV_SIMPLE", "A");
  s.Add(qztest::Models(), "PSV_SIMPLE", "B");
  ASSERT_TRUE(s.Run()) << s.Errors();
  s.State("A", "FLUX", 12.5);
  auto* a = static_cast<QZ_PSV_SIMPLE*>(s.Record("A").model);
  auto* b = static_cast<QZ_PSV_SIMPLE*>(s.Record("B").model);
  ASSERT_NE(a->firstGroup, b->firstGroup);
  *b = *a;
  EXPECT_EQ(b->firstGroup, a->firstGroup);
  EXPECT_EQ(b->localEqnCount, 2);
  EXPECT_EQ(b->patternCount, 11);
  EXPECT_EQ(b->owner, a->owner);
  EXPECT_EQ(b->FLUX.Real(), 12.5);
  EXPECT_STREQ(b->FLUX.Name(), "FLUX");  // identity is not copied
}

}  // namespace
