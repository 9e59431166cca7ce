// What the model library exports, read from its export table as a host
// reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "tests/support/support.h"

namespace {

std::set<std::string> Exports(const std::string& path) {
  std::string error;
  auto list = qzhost::ReadExportTable(path, error);
  EXPECT_EQ(error, "");
  return {list.begin(), list.end()};
}

TEST(Exports, EveryModelTypeHasItsFourEntries) {
  auto exports = Exports(QZMODELS_PATH);
  auto models = qzhost::ModelTypes({exports.begin(), exports.end()});
  EXPECT_NE(std::find(models.begin(), models.end(), "PSV_SIMPLE"), models.end());
  for (const auto& m : models) {
    for (const std::string& e :
         {m + "Factory", m + "PropertyInfo", "_Compatibility" + m, "_JacData" + m})
      EXPECT_TRUE(exports.count(e)) << e;
    auto compatibility =
        static_cast<const std::int32_t*>(qztest::Models().Symbol("_Compatibility" + m));
    ASSERT_NE(compatibility, nullptr) << m;
    EXPECT_EQ(*compatibility, 6) << m;
    using Info = const void* const* (*)();
    auto info = reinterpret_cast<Info>(qztest::Models().Symbol(m + "PropertyInfo"));
    ASSERT_NE(info, nullptr) << m;
    EXPECT_EQ(info()[0], nullptr) << m;
    EXPECT_EQ(info(), info()) << m;
  }
}

// Every model type of the library keeps the member order: its links to
// flowsheet-wide globals first, sorted by name without regard to case.
TEST(Exports, EveryModelListsItsGlobalsFirstAndSorted) {
  auto exports = Exports(QZMODELS_PATH);
  for (const auto& name : qzhost::ModelTypes({exports.begin(), exports.end()})) {
    std::string error;
    QZ_ModelType* m = qztest::Models().Create(name, error);
    ASSERT_NE(m, nullptr) << error;
    bool inGlobals = true;
    std::string last;
    for (int i = 0; i < m->PropertyCount(); ++i) {
      const QZ_Containable* p = m->Property(i);
      bool global = dynamic_cast<const QZ_GlobalBase*>(p) != nullptr;
      if (!global) {
        inGlobals = false;
        continue;
      }
      EXPECT_TRUE(inGlobals) << name << ": global " << p->Name() << " after other members";
      EXPECT_LT(SUValue::CompareCI(last.c_str(), p->Name()), 0)
          << name << ": " << last << " before " << p->Name();
      last = p->Name();
    }
    m->Release();
  }
}

TEST(Exports, QzhostListsTheModelTypes) {
  auto p = qztest::RunQzhost("list --library \"" + std::string(QZMODELS_PATH) + "\"");
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("PSV_SIMPLE\n"), std::string::npos) << p.out;
}

TEST(Exports, TheAllocationOperatorsStayInsideTheLibrary) {
  auto exports = Exports(QZMODELS_PATH);
  for (const char* op : {"_Znwm", "_Znam", "_ZdlPv", "_ZdaPv", "_ZdlPvm", "_ZdaPvm"})
    EXPECT_FALSE(exports.count(op)) << op;
}

TEST(Exports, TheLibraryHasNoStaticConstructors) {
  std::string error;
  auto symbols = qzhost::ReadSymbolTable(QZMODELS_PATH, error);
  if (symbols.empty()) GTEST_SKIP() << "no symbol table to read: " << error;
  for (const auto& s : symbols)
    EXPECT_EQ(s.rfind("_GLOBAL__sub_I_", 0), std::string::npos) << s;
}

}  // namespace
