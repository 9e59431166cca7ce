// The frame's rules for descriptions, on probe models: the order in which
// members register, a list kept for two equations, an expression kept past
// its statement, a statement out of turn and the two spellings of a time
// derivative.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using qztest::Sheet;
using qztest::TestModels;
using V = std::vector<std::string>;

V Registered(QZ_ModelType* m) {
  V names;
  for (int i = 0; i < m->PropertyCount(); ++i) names.push_back(m->Property(i)->Name());
  return names;
}

TEST(Walks, MembersRegisterGlobalsThenSortedLinksThenTheRestSetsBeforeTheirArrays) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "ORDERPROBE");
  // Declared: EPS, N, ZLINK, X, alink, QZ_X_SET1, Y.
  EXPECT_EQ(Registered(m), (V{"EPS", "alink", "ZLINK", "N", "QZ_X_SET1", "X", "Y"}));
  // The options of a member line reach the registered property.
  QZ_Containable* x = m->Property(5);
  EXPECT_EQ(x->ExternalsMapNames(), (V{"A", "B"}));
  EXPECT_FALSE(x->IsToBeExported());
  EXPECT_TRUE(m->Property(6)->IsToBeExported());
}

TEST(Walks, AnOrderTheModelStatesIsTheOrderOfRegistration) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "STATEDPROBE");
  EXPECT_EQ(Registered(m), (V{"Y", "EPS", "B", "A"}));
  ASSERT_TRUE(s.Run()) << s.Errors();
  // The global's ordinal comes first whatever the order; then the pair that
  // fixes A, spec before value.
  const auto& a = s.Record("STATEDPROBE").assignments;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].ordinal, 1);
  EXPECT_EQ(qzhost::PathOf(a[1].target, m), "A.SPEC");
  EXPECT_EQ(a[1].ordinal, 2);
  EXPECT_EQ(qzhost::PathOf(a[2].target, m), "A");
  EXPECT_EQ(a[2].ordinal, 3);
}

TEST(Walks, AListKeptInAVariableServesTwoEquationsOfItsStatement) {
  Sheet s;
  s.Add(TestModels(), "WALKPROBE");
  s.Components("WALKPROBE", {"A", "B"});
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("WALKPROBE");
  ASSERT_EQ(r.equations.size(), 4u);
  EXPECT_EQ(qztest::Text(r, r.equations[0].stream), "[20] X [44] K(A) K(B) [0]");
  EXPECT_EQ(qztest::Text(r, r.equations[1].stream), "[20] Y [21] 2 [44] K(A) K(B) [0]");
  EXPECT_EQ(qztest::NonZeros(r, r.equations[1]), (V{"Y", "K(A)", "K(B)"}));
}

TEST(Walks, DerAndDerivativePushTheSameTokens) {
  Sheet s;
  s.Add(TestModels(), "WALKPROBE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("WALKPROBE");
  ASSERT_EQ(r.equations.size(), 4u);
  EXPECT_EQ(qztest::Text(r, r.equations[2].stream), "[20] $X Y");
  EXPECT_EQ(qztest::Text(r, r.equations[3].stream), qztest::Text(r, r.equations[2].stream));
}

struct Fault {
  const char* which;
  const char* message;
};

class WalkFaults : public testing::TestWithParam<Fault> {};

TEST_P(WalkFaults, AreReportedAgainstTheOperationAndPushNothingFurther) {
  Sheet s;
  s.Add(TestModels(), "WALKPROBE");
  s.Set("WALKPROBE", "CASE", GetParam().which);
  EXPECT_FALSE(s.Run());
  EXPECT_NE(s.Errors().find(GetParam().message), std::string::npos) << s.Errors();
  EXPECT_NE(s.Errors().find("SetUpEquations"), std::string::npos) << s.Errors();
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WalkFaults,
    testing::Values(Fault{"Stale", "an expression was used after its statement ended"},
                    Fault{"Skip", "statement 3 stands where statement 2 is due"},
                    Fault{"Back", "statement 2 takes group +1 after group +2"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.which); });

// Statements may share a group, or leave groups out, when the model says so.
TEST(Walks, AStatementCanTakeTheGroupTheModelGivesIt) {
  Sheet s;
  s.Add(TestModels(), "WALKPROBE", "W");
  s.Set("W", "CASE", "Shared");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("W");
  ASSERT_EQ(r.equations.size(), 3u);
  std::vector<int> groups;
  for (const auto& e : r.equations) groups.push_back(e.group - r.firstGroup);
  EXPECT_EQ(groups, (std::vector<int>{1, 1, 4}));
}

// A model that refuses its equations: SetUpEquations gives its status, which
// the host reports against the model.
TEST(Walks, ARefusedSetUpReturnsItsStatus) {
  Sheet s;
  s.Add(TestModels(), "WALKPROBE", "W");
  s.Set("W", "CASE", "Refuse");
  EXPECT_FALSE(s.Run());
  EXPECT_EQ(s.Record("W").setupResult, -3);
  EXPECT_NE(s.Errors().find("status -3"), std::string::npos) << s.Errors();
}

}  // namespace
