#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>
#include <limits>

#include "host/ceiling.h"
#include "host/properties.h"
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

TEST(Sets, LargeSetsKeepInsertionOrderAndMatchWithoutRegardToCase) {
  // Past the size at which membership is hashed.
  SUValue names = QZ_StrSetValue(nullptr);
  V want;
  for (int i = 999; i >= 0; --i) {
    want.push_back(std::string(1, 'N').append(std::to_string(i)));
    names.Add(want.back().c_str());
  }
  names.Add("n500");
  names += QZ_StrSetValue("n0\"NEW\"");
  want.push_back("NEW");
  EXPECT_EQ(Elements(names), want);
  EXPECT_TRUE(names >= "n123");
  EXPECT_FALSE(names >= "N1000");
  SUValue copy = names;  // a copy has its own index once either changes
  copy.Add("Other");
  EXPECT_FALSE(names >= "other");
  EXPECT_TRUE(copy >= "OTHER");
  names -= QZ_StrSetValue("n999\"N5\"");
  EXPECT_FALSE(names >= "N999");
  EXPECT_EQ(names.SetSize(), 999);
  EXPECT_EQ(std::string(names.String(0)), "N998");
  names *= QZ_StrSetValue("new\"n7\"");
  EXPECT_EQ(Elements(names), (V{"N7", "NEW"}));

  SUValue numbers = QZ_IntSetValue(nullptr);
  for (int i = 0; i < 1000; ++i) numbers += QZ_IntSetValue((std::to_string(999 - i) + "\"").c_str());
  numbers += QZ_IntSetValue(0, 5);
  EXPECT_EQ(numbers.SetSize(), 1000);
  EXPECT_EQ(numbers.Integer(0), 999);
  EXPECT_TRUE(numbers >= 500);
  EXPECT_FALSE(numbers >= 1000);
}

TEST(Sets, ARangeIsKeptByItsEndsUntilItChanges) {
  QZ_IntSetValue big(1, 2000000000);
  EXPECT_EQ(big.SetSize(), 2000000000);
  EXPECT_EQ(big.Integer(4), 5);
  EXPECT_STREQ(big.String(9), "10");
  EXPECT_TRUE(big >= 1999999999);
  EXPECT_FALSE(big >= 0);
  EXPECT_EQ(big, QZ_IntSetValue(1, 2000000000));
  EXPECT_NE(big, QZ_IntSetValue(1, 1999999999));
  // Keeping what another set holds makes nothing of the range.
  SUValue kept = big;
  kept *= QZ_IntSetValue("7\"3\"0\"3\"");
  EXPECT_EQ(kept.SetSize(), 2);
  EXPECT_EQ(kept.Integer(0), 3);
  EXPECT_EQ(kept.Integer(1), 7);
  SUValue overlap = big;
  overlap *= QZ_IntSetValue(1999999990, 2100000000);
  EXPECT_EQ(overlap.SetSize(), 11);
  // Changed, going over it, or joined to another set, it would be made
  // element by element: refused past the ceiling.
  SUValue grown = big;
  EXPECT_THROW(grown.Add("0"), qzhost::CeilingError);
  EXPECT_THROW(QZ_IntegerSetIter{big}, qzhost::CeilingError);
  SUValue joined = QZ_IntSetValue(0, 0);
  EXPECT_THROW(joined += big, qzhost::CeilingError);
  EXPECT_STREQ(big.Text(), "{2000000000 elements}");
  // Within the ceiling a range is an ordinary set.
  SUValue small = QZ_IntSetValue(1, 3);
  small.Add("9");
  EXPECT_STREQ(small.Text(), "{1,2,3,9}");
}

TEST(Sets, AStoredSetKeepsWithinTheCeiling) {
  qzhost::SetMaxElements(10);
  QZ_INTEGERSET set;
  const char* why = nullptr;
  EXPECT_FALSE(set.SetExternal(QZ_IntSetValue(1, 11), &why));
  EXPECT_STREQ(why, "a set within the element ceiling (--max-elements)");
  EXPECT_TRUE(set.SetExternal(QZ_IntSetValue(1, 10), &why));
  qzhost::SetMaxElements(qzhost::kDefaultMaxElements);
  EXPECT_FALSE(set.SetExternal(QZ_IntSetValue(1, 2000000000), &why));
}

TEST(Bounds, NaNIsWithinNoBounds) {
  QZ_REALPARAMETER p;
  const char* why = nullptr;
  EXPECT_FALSE(p.SetExternal(SUValue(std::nan("")), &why));
  EXPECT_STREQ(why, "a value within its bounds");
  EXPECT_FALSE(p.SetExternal(SUValue(-std::nan("")), &why));
  EXPECT_TRUE(p.SetExternal(SUValue(1.5), &why));
  EXPECT_EQ(p.Real(), 1.5);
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
