// Arrays, driven through a probe model as a host drives it: elements follow
// their index sets, lookups hand indices on in order, missing elements are
// reported, and every element goes back to the allocator it came from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/arrays.h"
#include "host/ceiling.h"
#include "host/memory.h"
#include "tests/support/support.h"

namespace {

using qztest::Sheet;
using qztest::TestModels;

QZ_Matrix& Array(QZ_ModelType* m, const char* name) {
  auto* a = dynamic_cast<QZ_Matrix*>(m->FindProperty(name));
  if (!a) throw std::runtime_error(std::string("no array ") + name);
  return *a;
}

std::vector<std::string> Keys(const QZ_Matrix& a) {
  std::vector<std::string> out;
  for (int i = 0; i < a.ElementCount(); ++i) out.push_back(a.ElementAt(i)->Name());
  return out;
}

using V = std::vector<std::string>;

TEST(Arrays, ElementsFollowTheirSetsInIndexOrder) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
  s.Components("ARRAYPROBE", {"A", "B"});
  s.Set("ARRAYPROBE", "N", "2");
  ASSERT_TRUE(s.Run()) << s.Errors();
  EXPECT_EQ(Keys(Array(m, "ZS")), (V{"A", "B"}));
  EXPECT_EQ(Keys(Array(m, "AIS")), (V{"1,A", "1,B", "2,A", "2,B"}));
  EXPECT_EQ(Keys(Array(m, "ASI")), (V{"A,1", "A,2", "B,1", "B,2"}));
  EXPECT_EQ(Array(m, "A4").ElementCount(), 2 * 2 * 2 * 2);
  EXPECT_EQ(Array(m, "A3").ElementCount(), 8);
  EXPECT_STREQ(Array(m, "AIS").TypeName(), "QZ_ARRAY_IS<QZ_NOTYPE,QZ_NOTYPE>");
  EXPECT_STREQ(Array(m, "ZS").Description(), "Mole fractions");
  // The index sets changed during the first round of assignments; the host
  // went round again.
  EXPECT_EQ(s.Record("ARRAYPROBE").rounds, 2);
}

// A sub-model in an array takes its model's component list.
TEST(Arrays, SubModelElementsTakeTheirModelsComponentList) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
  s.Components("ARRAYPROBE", {"A", "B"});
  s.Set("ARRAYPROBE", "N", "2");
  ASSERT_TRUE(s.Run()) << s.Errors();
  ASSERT_EQ(Array(m, "CHILD").ElementCount(), 1);
  auto* child = dynamic_cast<QZ_ModelType*>(Array(m, "CHILD").ElementAt(0));
  ASSERT_NE(child, nullptr);
  EXPECT_STREQ(child->ComponentList().CurrentValue().Text(), "{\"A\",\"B\"}");
}

TEST(Arrays, TheElementsOfAllArraysTogetherKeepWithinTheCeiling) {
  const long long before = qzhost::LiveArrayElements();
  for (long long ceiling : {before + 20, qzhost::kDefaultMaxElements}) {
    Sheet s;
    QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
    s.Components("ARRAYPROBE", {"A", "B"});
    s.Set("ARRAYPROBE", "N", "2");
    qzhost::SetMaxElements(ceiling);  // the probe's arrays want 37
    bool ok = s.Run();
    qzhost::SetMaxElements(qzhost::kDefaultMaxElements);
    if (ceiling == qzhost::kDefaultMaxElements) {
      EXPECT_TRUE(ok) << s.Errors();
      EXPECT_EQ(Array(m, "A4").ElementCount(), 16);
      continue;
    }
    EXPECT_FALSE(ok);
    std::string message = "array A4 of 16 elements passes the ceiling of ";
    message += std::to_string(ceiling);
    message += " elements (--max-elements) with the 10 elements of the other arrays: 2 x 2 x 2 x 2";
    EXPECT_NE(s.Errors().find(message), std::string::npos) << s.Errors();
    EXPECT_LE(qzhost::LiveArrayElements(), ceiling);
    EXPECT_EQ(Array(m, "A4").ElementCount(), 0);
  }
  EXPECT_EQ(qzhost::LiveArrayElements(), before);
}

TEST(Arrays, LookupsHandTheirIndicesOnInOrder) {
  Sheet s;
  s.Add(TestModels(), "ARRAYPROBE");
  s.Components("ARRAYPROBE", {"A", "B"});
  s.Set("ARRAYPROBE", "N", "2");
  ASSERT_TRUE(s.Run()) << s.Errors();
  struct Case {
    const char* path;
    double value;
  };
  for (const Case& c : {Case{"AIS(2,B)", 20.0}, Case{"ASI(B,2)", 200.0}, Case{"ASI(A,1)", 100.0},
                        Case{"A4(B,2,Q,A)", 2.0}, Case{"A4(A,2,Q,B)", 1.0}}) {
    QZ_VarParamProp* p = nullptr;
    auto& r = s.Record("ARRAYPROBE");
    for (const auto& a : r.assignments)
      if (qzhost::PathOf(a.target, r.model) == c.path) p = a.target;
    if (c.path == std::string("A4(A,2,Q,B)")) {
      EXPECT_EQ(p, nullptr);  // never assigned: the fourth index is not the first
      continue;
    }
    ASSERT_NE(p, nullptr) << c.path;
    EXPECT_EQ(p->Real(), c.value) << c.path;
  }
}

TEST(Arrays, GrowAndShrinkWithTheirSetsAndGiveEveryElementBack) {
  auto before = qzhost::Allocator();
  {
    Sheet s;
    QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
    s.Components("ARRAYPROBE", {"A"});
    s.Set("ARRAYPROBE", "N", "1");
    ASSERT_TRUE(s.Run()) << s.Errors();
    EXPECT_EQ(Array(m, "ASI").ElementCount(), 1);
    EXPECT_EQ(Array(m, "CHILD").ElementCount(), 1);
    s.Set("ARRAYPROBE", "N", "3");
    ASSERT_TRUE(s.Run()) << s.Errors();
    EXPECT_EQ(Keys(Array(m, "ASI")), (V{"A,1", "A,2", "A,3"}));
    EXPECT_EQ(Array(m, "A3").ElementCount(), 27);
    s.Set("ARRAYPROBE", "N", "0");
    ASSERT_TRUE(s.Run()) << s.Errors();
    // An optional sub-model switched off: its internal set is empty.
    EXPECT_EQ(Array(m, "CHILD").ElementCount(), 0);
    EXPECT_EQ(Array(m, "ASI").ElementCount(), 0);
    EXPECT_EQ(Array(m, "ZS").ElementCount(), 1);
  }
  auto after = qzhost::Allocator();
  EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  EXPECT_EQ(after.liveBytes, before.liveBytes);
  EXPECT_EQ(after.foreignFrees, before.foreignFrees);
}

TEST(Arrays, ElementsOfHostTypesComeFromTheLibrarysAllocator) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
  s.Components("ARRAYPROBE", {"A", "B", "C"});
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto before = qzhost::Allocator();
  s.Components("ARRAYPROBE", {"A"});
  ASSERT_TRUE(s.Run()) << s.Errors();
  // Two mole fractions destroyed by the host went back through MyFree.
  auto after = qzhost::Allocator();
  EXPECT_EQ(after.liveBlocks, before.liveBlocks - 2);
  EXPECT_EQ(after.foreignFrees, before.foreignFrees);
  EXPECT_STREQ(Array(m, "ZS").ElementAt(0)->TypeName(), "QZ_MOLEFRACTION");
}

TEST(Arrays, ASubModelElementHasItsPropertiesRegisteredWithItself) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
  s.Set("ARRAYPROBE", "N", "1");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto* child = dynamic_cast<QZ_ModelType*>(Array(m, "CHILD").ElementAt(0));
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->PropertyCount(), 2);
  EXPECT_EQ(child->Property(0)->Parent(), child);
  EXPECT_EQ(qzhost::PathOf(child->Property(0), m), "CHILD(1).X");
  EXPECT_STREQ(child->TypeName(), "QZ_PROBECHILD");
}

TEST(Arrays, AnElementThatCannotBeMadeIsReportedAndNothingLeaks) {
  auto arm = reinterpret_cast<void (*)(int)>(TestModels().Symbol("ArmProbeChild"));
  ASSERT_NE(arm, nullptr);
  auto before = qzhost::Allocator();
  for (int failure : {0, 1}) {
    {
      Sheet s;
      s.Add(TestModels(), "ARRAYPROBE");
      s.Set("ARRAYPROBE", "N", "1");
      if (failure == 0)
        arm(1);  // the child's constructor throws midway
      else
        qzhost::FailAllocationAt(1);  // the next storage the library asks for
      EXPECT_FALSE(s.Run());
      arm(0);
      qzhost::FailAllocationAt(0);
      std::string errors = s.Errors();
      if (failure == 0)
        EXPECT_NE(errors.find("CHILD: element 1 could not be made: probe child refuses to be built"),
                  std::string::npos)
            << errors;
      else
        EXPECT_NE(errors.find("bad_alloc"), std::string::npos) << errors;
    }
    EXPECT_EQ(qzhost::Allocator().liveBlocks, before.liveBlocks) << failure;
  }
}

TEST(Arrays, AMissingElementInAssignmentsIsAWarningAndGoesNowhere) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
  s.Components("ARRAYPROBE", {"A"});
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("ARRAYPROBE");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_EQ(r.warnings[0], "ZS(NOPE) has no element; what is assigned to it goes nowhere");
  EXPECT_EQ(r.assignments.back().status, QZ_AssignRejected);
  EXPECT_EQ(Array(m, "ZS").ElementCount(), 1);
}

TEST(Arrays, AMissingElementInEquationsRejectsThem) {
  Sheet s;
  s.Add(TestModels(), "MISSINGPROBE");
  s.Components("MISSINGPROBE", {"A"});
  EXPECT_FALSE(s.Run());
  EXPECT_NE(s.Errors().find("Z(GHOST) has no element"), std::string::npos) << s.Errors();
}

TEST(Arrays, IntegerOptionHasItsValidProperty) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "ARRAYPROBE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto* option = dynamic_cast<QZ_INTEGERPARAMETER*>(m->FindProperty("POINTS"));
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->Integer(), 2);
  QZ_Containable* valid = option->FindProperty("valid");
  ASSERT_NE(valid, nullptr);
  EXPECT_STREQ(dynamic_cast<QZ_VarParamProp*>(valid)->CurrentValue().Text(), "{1,2,3}");
  EXPECT_EQ(option->FindPropertyById(1), valid);
  EXPECT_EQ(option->FindProperty("VALUE"), nullptr);
  int id = 0;
  EXPECT_NE(option->PropertyNameToId("VALID", id), 0);
  EXPECT_EQ(id, 1);
  // The valid list restricts what may be given.
  std::string error;
  EXPECT_FALSE(s.Flowsheet().Set("ARRAYPROBE", "POINTS", "4", error));
  EXPECT_TRUE(s.Flowsheet().Set("ARRAYPROBE", "POINTS", "3", error)) << error;
}

}  // namespace
