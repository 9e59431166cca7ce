#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frame/glue.h"
#include "holders/global.h"
#include "host/arrays.h"
#include "host/holders.h"
#include "host/memory.h"
#include "tests/support/support.h"

namespace {

TEST(GlobalTable, HoldsTheHundredAndSixGlobalsByType) {
  EXPECT_EQ(qz::globals::kCount, 106);
  std::map<std::string, int> perType;
  std::set<std::string> names;
  for (const auto& g : qz::globals::kTable) {
    ++perType[g.type];
    names.insert(g.name);
  }
  EXPECT_EQ(names.size(), 106u);
  EXPECT_EQ(perType, (std::map<std::string, int>{{"QZ_REALPARAMETER", 63},
                                                 {"QZ_STRINGSET", 27},
                                                 {"QZ_INTEGERPARAMETER", 5},
                                                 {"QZ_LOGICALPARAMETER", 2},
                                                 {"QZ_STRINGPARAMETER", 2},
                                                 {"QZ_ONOFF", 2},
                                                 {"QZ_YESNO", 1},
                                                 {"QZ_COMPONENTS", 1},
                                                 {"QZ_TIMESCALERPARAMETER", 1},
                                                 {"QZ_TEMPERATURE", 1},
                                                 {"QZ_NOTYPE", 1}}));
  int described = 0;
  for (const auto& g : qz::globals::kTable) described += g.description != nullptr;
  EXPECT_EQ(described, 37);
}

// Each kind of global, assigned as a binding model assigns it.
TEST(GlobalTable, ValuesAsEveryModelAssignsThem) {
  struct Case {
    const char* name;
    const char* value;
  };
  for (const Case& c : std::vector<Case>{{"PI", "3.141593"},
                                         {"T_MIN", "-253.15"},
                                         {"DEL_PU", "5.0"},
                                         {"UEC6", "1.2747e-08"},
                                         {"NPTSMWD", "100"},
                                         {"GLOBALRFLOW", "false"},
                                         {"FXVERSION", "\"10.2\""},
                                         {"DISTRIBUTION", "\"Off\""},
                                         {"GPC", "\"On\""},
                                         {"GLOBALSTREAMCLASS", "\"CONVEN\""},
                                         {"GLOBALTIMESCALER", "3600.0"},
                                         {"STRAVAIL", "{\"Liquid\",\"Solid\",\"Vapor\"}"},
                                         {"ZELRA3COMPS", "{}"}}) {
    int i = -1;
    for (int k = 0; k < qz::globals::kCount; ++k)
      if (std::string(qz::globals::kTable[k].name) == c.name) i = k;
    ASSERT_GE(i, 0) << c.name;
    const auto& def = qz::globals::kTable[i];
    // A global object of the row's type, as the host makes it.
    QZ_VarParamProp* g = nullptr;
    std::string t = def.type;
    if (t == "QZ_REALPARAMETER") g = new QZ_REALPARAMETER(true);
    if (t == "QZ_INTEGERPARAMETER") g = new QZ_INTEGERPARAMETER(true);
    if (t == "QZ_LOGICALPARAMETER") g = new QZ_LOGICALPARAMETER(true);
    if (t == "QZ_STRINGPARAMETER") g = new QZ_STRINGPARAMETER(true);
    if (t == "QZ_ONOFF") g = new QZ_ONOFF(true);
    if (t == "QZ_COMPONENTS") g = new QZ_COMPONENTS(true);
    if (t == "QZ_TIMESCALERPARAMETER") g = new QZ_TIMESCALERPARAMETER(true);
    if (t == "QZ_STRINGSET") g = new QZ_STRINGSET(true);
    ASSERT_NE(g, nullptr) << c.name;
    g->SetCurrentValue(QZ_StrSetValue("stale\""));  // must be replaced, even by the empty set
    int ordinal = 4;
    qz::AssignGlobal(*g, def, 0, 0, ordinal);
    EXPECT_EQ(ordinal, 5);
    EXPECT_STREQ(g->CurrentValue().Text(), c.value) << c.name;
    delete g;
  }
  // Assignments made while the host drives no model are reported as such.
  auto stray = qzhost::TakeStrayReports();
  ASSERT_FALSE(stray.empty());
  EXPECT_NE(stray[0].find("while the host drives no model"), std::string::npos);
}

TEST(GlobalHolder, NewGlobalInstanceGivesDistinctObjectsFromTheLibrary) {
  auto before = qzhost::Allocator();
  QZ_Global<QZ_STRINGSET> holder;
  QZ_VarParamProp* a = holder.NewGlobalInstance();
  QZ_VarParamProp* b = holder.NewGlobalInstance();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_STREQ(a->TypeName(), "QZ_STRINGSET");
  EXPECT_EQ(a->CurrentValue().SetSize(), 0);
  EXPECT_EQ(qzhost::Allocator().liveBlocks, before.liveBlocks + 2);
  delete a;  // through the library's deleting destructor, back to the host allocator
  delete b;
  EXPECT_EQ(qzhost::Allocator().liveBlocks, before.liveBlocks);
  EXPECT_EQ(qzhost::Allocator().foreignFrees, before.foreignFrees);
  qzhost::FailAllocationAt(1);
  EXPECT_EQ(holder.NewGlobalInstance(), nullptr);
}

}  // namespace

namespace {

// Sub-model elements made after their block was added bind their globals
// to the flowsheet's when they are made: both elements read the one UCF3.
TEST(GlobalHolder, ElementsMadeLaterBindTheirGlobals) {
  qztest::Sheet s;
  QZ_ModelType* holder = s.Add(qztest::TestModels(), "GLOBALHOLDER", "H");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto* children = dynamic_cast<QZ_Matrix*>(holder->FindProperty("CHILDREN"));
  ASSERT_EQ(children->ElementCount(), 2);
  QZ_Containable* global = s.Flowsheet().Global("UCF3");
  ASSERT_NE(global, nullptr);
  for (int k = 0; k < 2; ++k) {
    auto* element = dynamic_cast<QZ_Container*>(children->ElementAt(k));
    EXPECT_EQ(qzhost::Through(element->FindProperty("UCF3")), global) << k;
  }
  EXPECT_EQ(holder->FindProperty("UCF3"), nullptr);
}

}  // namespace
