// The numeric helpers behind list constructs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "frame/helpers.h"

namespace {

const double kLargest = std::numeric_limits<double>::max();

// Terms by position: the i-th member of 1..n has terms[i].
struct Terms {
  std::vector<double> terms;
  QZ_IntSetValue set() const { return QZ_IntSetValue(1, static_cast<int>(terms.size())); }
  double operator()(QZ_IntegerSetIter& it) const { return terms[static_cast<std::size_t>(v(it) - 1)]; }
};

TEST(Helpers, SigmaAndProd) {
  Terms t{{2.0, 3.0, 4.0}};
  EXPECT_EQ(qz::Sigma(t.set(), t), 9.0);
  EXPECT_EQ(qz::Prod(t.set(), -1, t), 24.0);
  EXPECT_EQ(qz::Prod(t.set(), 0, t), 12.0);
  EXPECT_EQ(qz::Prod(t.set(), 2, t), 6.0);
  Terms none{{}};
  EXPECT_EQ(qz::Sigma(none.set(), none), 0.0);
  EXPECT_EQ(qz::Prod(none.set(), -1, none), 1.0);
}

TEST(Helpers, MinAndMaxAndThePositionTest) {
  struct Case {
    std::vector<double> terms;
    int k;
    double x;
    double min, max;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : std::vector<Case>{
           {{}, -1, 0.0, kLargest, -kLargest},
           {{3.0, 1.0, 2.0}, -1, 0.0, 1.0, 3.0},
           {{3.0, 5.0}, 1, 5.0, 1.0, 1.0},
           {{3.0, 4.0}, 1, 5.0, 0.0, 0.0},
           {{3.0}, 1, 5.0, kLargest, -kLargest},
           {{3.0, nan}, 1, nan, 0.0, 0.0},
       }) {
    Terms t{c.terms};
    EXPECT_EQ(qz::Min(t.set(), c.k, c.x, t), c.min) << c.terms.size() << " " << c.k;
    EXPECT_EQ(qz::Max(t.set(), c.k, c.x, t), c.max) << c.terms.size() << " " << c.k;
  }
}

TEST(Helpers, UnionClearsAndRebuildsItsResult) {
  static QZ_SetValue result;
  std::vector<SUValue> sets = {QZ_StrSetValue("A\"B\""), QZ_StrSetValue("B\"C\"")};
  auto setOf = [&](QZ_IntegerSetIter& it) -> const SUValue& {
    return sets[static_cast<std::size_t>(v(it) - 1)];
  };
  QZ_SetValue& first = qz::Union(result, QZ_IntSetValue(1, 2), setOf);
  EXPECT_STREQ(first.Text(), "{\"A\",\"B\",\"C\"}");
  sets = {QZ_StrSetValue("D\""), QZ_StrSetValue("E\"")};
  QZ_SetValue& second = qz::Union(result, QZ_IntSetValue(1, 2), setOf);
  EXPECT_EQ(&first, &second);
  EXPECT_STREQ(second.Text(), "{\"D\",\"E\"}");
  EXPECT_STREQ(qz::Union(result, QZ_IntSetValue(1, 0), setOf).Text(), "{}");
}

}  // namespace

namespace {

// A set less one element keeps the others in order; an element it lacks
// leaves it whole; the set given is not changed.
TEST(Without, RemovesOneElementFromACopy) {
  struct Case {
    const char* set;
    const char* element;
    const char* expected;
  };
  for (const Case& c : {Case{"ASH\"FC\"MOISTURE\"VM\"", "ASH", "FC\"MOISTURE\"VM\""},
                        Case{"ASH\"CARBON\"SULFUR\"", "SULFUR", "ASH\"CARBON\""},
                        Case{"ORGANIC\"PYRITIC\"", "ASH", "ORGANIC\"PYRITIC\""},
                        Case{"ASH\"", "ASH", ""}}) {
    QZ_StrSetValue set(c.set);
    QZ_SetValue out = qz::Without(set, c.element);
    EXPECT_TRUE(out == QZ_StrSetValue(c.expected)) << c.set << " less " << c.element;
    EXPECT_TRUE(set == QZ_StrSetValue(c.set));
  }
}

}  // namespace
