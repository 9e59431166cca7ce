#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/glue.h"

namespace {

TEST(Glue, RoundHalvesAwayFromZeroAndTruncateTowardZero) {
  struct Case {
    double x;
    int round, truncate;
  };
  for (const Case& c : {Case{2.5, 3, 2}, Case{-2.5, -3, -2}, Case{-0.4, 0, 0}, Case{-1.7, -2, -1},
                        Case{0.49, 0, 0}, Case{7.0, 7, 7}}) {
    EXPECT_EQ(Round(c.x), c.round) << c.x;
    EXPECT_EQ(Truncate(c.x), c.truncate) << c.x;
  }
}

// A real that is not a number or lies beyond the int range gives the lowest
// int, never an undefined conversion.
TEST(Glue, RoundAndTruncateOutsideTheIntRangeGiveTheLowestInt) {
  const int lowest = std::numeric_limits<int>::min();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x;
    int round, truncate;
  };
  for (const Case& c : {Case{std::numeric_limits<double>::quiet_NaN(), lowest, lowest},
                        Case{inf, lowest, lowest}, Case{-inf, lowest, lowest},
                        Case{3.0e9, lowest, lowest}, Case{-3.0e9, lowest, lowest},
                        Case{2147483647.4, 2147483647, 2147483647},
                        Case{2147483647.6, lowest, 2147483647},
                        Case{-2147483648.4, lowest, -2147483647 - 1},
                        Case{-2147483648.6, lowest, -2147483647 - 1}}) {
    EXPECT_EQ(Round(c.x), c.round) << c.x;
    EXPECT_EQ(Truncate(c.x), c.truncate) << c.x;
  }
}

TEST(Glue, MinAndMaxKeepTheFirstOnTiesAndTheSecondAgainstNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  double one = 1.0, alsoOne = 1.0;
  EXPECT_EQ(&one == &one, true);
  EXPECT_EQ(Min2(1.0, 2.0), 1.0);
  EXPECT_EQ(Min2(3.0, 2.0), 2.0);
  EXPECT_EQ(Max2(1.0, 2.0), 2.0);
  EXPECT_EQ(std::signbit(Min2(-0.0, 0.0)), true);  // a tie keeps the first
  EXPECT_EQ(std::signbit(Max2(0.0, -0.0)), false);
  EXPECT_EQ(Min2(one, alsoOne), 1.0);
  EXPECT_EQ(Min2(nan, 5.0), 5.0);
  EXPECT_TRUE(std::isnan(Min2(5.0, nan)));
  EXPECT_EQ(Max2(nan, 5.0), 5.0);
  EXPECT_EQ(Max2(3, 9), 9);
  EXPECT_EQ(Max2(9, 3), 9);
}

TEST(Glue, LogicalsTextsAndSets) {
  EXPECT_EQ(Not(true), 0);
  EXPECT_EQ(Not(false), 1);
  EXPECT_EQ(Not(0), 1);
  EXPECT_EQ(Not(-4), 0);
  EXPECT_EQ(Sqr(-3.0), 9.0);
  EXPECT_EQ(StringToInt("10.2"), 10);
  EXPECT_EQ(StringToInt(nullptr), 0);
  QZ_StrSetValue set("A\"B\"");
  EXPECT_EQ(SizeOfSet(set), 2);
  EXPECT_NE(InSet("b", set), 0);
  EXPECT_EQ(InSet("C", set), 0);
  EXPECT_NE(InSet(2, QZ_IntSetValue(1, 3)), 0);
  EXPECT_EQ(InSet(4, QZ_IntSetValue(1, 3)), 0);
}

// An option is matched without regard to case, the whole text only; null is
// the empty text.
TEST(Glue, IsMatchesAnOptionWithoutRegardToCase) {
  struct Case {
    const char* value;
    const char* option;
    bool is;
  };
  for (const Case& c : {Case{"Kister-Gill", "kister-gill", true}, Case{"YES", "Yes", true},
                        Case{"Ye", "Yes", false}, Case{"Yes ", "Yes", false},
                        Case{nullptr, "", true}, Case{nullptr, "No", false}})
    EXPECT_EQ(Is(c.value, c.option), c.is) << (c.value ? c.value : "null") << " " << c.option;
}

TEST(Glue, IntegerValueOfHostValues) {
  EXPECT_EQ(IntegerValue(QZ_StrSetValue(nullptr)), 0);
  EXPECT_EQ(IntegerValue(QZ_StrSetValue("12\"7\"")), 12);
  EXPECT_EQ(IntegerValue(QZ_IntSetValue(4, 6)), 4);
  EXPECT_EQ(IntegerValue(SUValue("33")), 33);
  EXPECT_EQ(IntegerValue(SUValue(8)), 8);
  EXPECT_EQ(IntegerValue(SUValue(8.9)), 0);
  EXPECT_EQ(IntegerValue(SUValue(true)), 0);
}

}  // namespace
