#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/values.h"

namespace {

std::vector<std::string> Elements(const SUValue& set) {
  std::vector<std::string> out;
  for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
  return out;
}

using V = std::vector<std::string>;

TEST(ValidText, StringListsCloseEveryElementWithAQuote) {
  EXPECT_EQ(Elements(QZ_StrSetValue("Mass\"Mole\"")), (V{"Mass", "Mole"}));
  EXPECT_EQ(Elements(QZ_StrSetValue("Correlation 1\"User Correlation\"")),
            (V{"Correlation 1", "User Correlation"}));
  EXPECT_EQ(QZ_StrSetValue(nullptr).SetSize(), 0);
  EXPECT_EQ(QZ_StrSetValue("").SetSize(), 0);
}

TEST(ValidText, IntegerListsAndRanges) {
  struct Case {
    const char* text;
    std::vector<int> want;
  };
  for (const Case& c : std::vector<Case>{{"1\":3\"", {1, 2, 3}},
                                         {"0\"7\"", {0, 7}},
                                         {"2\":2\"", {2}},
                                         {"5\":3\"", {5}},
                                         {"1\":2\"10\":11\"", {1, 2, 10, 11}},
                                         {nullptr, {}}}) {
    QZ_IntSetValue set(c.text);
    std::vector<int> got;
    for (int i = 0; i < set.SetSize(); ++i) got.push_back(set.Integer(i));
    EXPECT_EQ(got, c.want) << (c.text ? c.text : "(null)");
  }
}

TEST(Sets, RangeIsEmptyWhenUpperBelowLower) {
  EXPECT_EQ(QZ_IntSetValue(1, 0).SetSize(), 0);
  EXPECT_EQ(QZ_IntSetValue(1, 3).SetSize(), 3);
}

TEST(Sets, UnionIntersectionAndMembershipIgnoreCase) {
  SUValue a = QZ_StrSetValue("A\"B\"");
  a += QZ_StrSetValue("b\"C\"");
  EXPECT_EQ(Elements(a), (V{"A", "B", "C"}));
  EXPECT_TRUE(a >= "c");
  EXPECT_FALSE(a >= "D");
  a *= QZ_StrSetValue("C\"a\"");
  EXPECT_EQ(Elements(a), (V{"A", "C"}));
  QZ_IntSetValue n(1, 3);
  EXPECT_TRUE(n >= 2);
  EXPECT_FALSE(n >= 4);
  EXPECT_TRUE(n >= "3");
  EXPECT_FALSE(n >= "3x");
}

TEST(Sets, CompareCI) {
  EXPECT_EQ(SUValue::CompareCI("Equation", "EQUATION"), 0);
  EXPECT_NE(SUValue::CompareCI("Equation", "Equations"), 0);
  EXPECT_EQ(SUValue::CompareCI(nullptr, ""), 0);
  EXPECT_LT(SUValue::CompareCI("A_SI", "AE_BS"), 0);  // the underscore sorts before letters
}

TEST(Iterators, VisitEachElementOnceInOrder) {
  QZ_StringSetIter it(QZ_StrSetValue("X\"Y\""));
  std::vector<std::string> seen;
  while (it.Next()) seen.push_back(v(it));
  EXPECT_EQ(seen, (V{"X", "Y"}));
  EXPECT_FALSE(it.Next());
  QZ_IntegerSetIter empty(QZ_IntSetValue(1, 0));
  EXPECT_FALSE(empty.Next());
}

TEST(Values, KeepContextLevelAndOrdinal) {
  QZ_Value r(5000.0, 7, 2, 1);
  EXPECT_EQ(r.Value().ValueType(), QZ_VT_REAL);
  EXPECT_EQ(r.Context(), 7);
  EXPECT_EQ(r.Level(), 2);
  EXPECT_EQ(r.Ordinal(), 1);
  EXPECT_EQ(QZ_Value(3, 0, 0, 0).Value().ValueType(), QZ_VT_INTEGER);
  EXPECT_EQ(QZ_Value(true, 0, 0, 0).Value().ValueType(), QZ_VT_LOGICAL);
  EXPECT_EQ(QZ_Value("x", 0, 0, 0).Value().ValueType(), QZ_VT_STRING);
  EXPECT_EQ(QZ_Value(QZ_Fixed, 0, 0, 0).Value().ValueType(), QZ_VT_SPEC);
}

TEST(Values, PrintedAsTheHostWritesThem) {
  EXPECT_STREQ(SUValue(5000.0).Text(), "5000.0");
  EXPECT_STREQ(SUValue(1e-05).Text(), "1e-05");
  EXPECT_STREQ(SUValue(-253.15).Text(), "-253.15");
  EXPECT_STREQ(SUValue(3).Text(), "3");
  EXPECT_STREQ(SUValue(false).Text(), "false");
  EXPECT_STREQ(SUValue("Off").Text(), "\"Off\"");
  EXPECT_STREQ(SUValue(QZ_Fixed).Text(), "Fixed");
  EXPECT_STREQ(QZ_StrSetValue("A\"B\"").Text(), "{\"A\",\"B\"}");
  EXPECT_STREQ(QZ_StrSetValue(nullptr).Text(), "{}");
}

}  // namespace
