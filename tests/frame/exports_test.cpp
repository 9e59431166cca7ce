// What the model library exports, read from its export table as a host
// reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <set>
#include <string>

#include "host/holders.h"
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
// flowsheet-wide globals first, then its links to the enclosing model, each
// run sorted by name without regard to case (letters taken as lower case, so
// "A_SI" comes before "AE_BS"). A model derived from another model type of
// the library lists its base's members first, then its own in that order.
// The reactor vessel keeps its globals in the order its assignments number
// them: the user attribute sets first, then the others sorted; the column
// stage lists FXVERSION ahead of its other globals.
TEST(Exports, EveryModelListsItsGlobalsThenItsLinksFirstAndSorted) {
  auto exports = Exports(QZMODELS_PATH);
  const auto types = qzhost::ModelTypes({exports.begin(), exports.end()});
  for (const auto& name : types) {
    std::string error;
    QZ_ModelType* m = qztest::Models().Create(name, error);
    ASSERT_NE(m, nullptr) << error;
    bool derived = false;
    for (const auto& other : types)
      derived = derived ||
                (other != name && m->ContainerDerivesFrom(("Model " + other + "\tV11").c_str()));
    const bool sorted = name != "REACTORBASE2" && name != "STAGE" && name != "TAVLODYNVOL";
    int run = 0;  // 0 globals, 1 links to the enclosing model, 2 the rest
    std::string last;
    for (int i = 0; i < m->PropertyCount(); ++i) {
      const QZ_Containable* p = m->Property(i);
      int kind = dynamic_cast<const QZ_GlobalBase*>(p)     ? 0
                 : dynamic_cast<const QZ_ExternalBase*>(p) ? 1
                                                           : 2;
      if (derived && run == 2 && kind < 2) {  // the derived model's own part
        run = kind;
        last.clear();
        derived = false;
      }
      EXPECT_GE(kind, run) << name << ": " << p->Name() << " out of its run";
      if (kind != run) last.clear();
      run = std::max(run, kind);
      if (kind == 2) continue;
      if (sorted || kind != 0) {
        EXPECT_LT(SUValue::CompareCI(last.c_str(), p->Name()), 0)
            << name << ": " << last << " before " << p->Name();
      }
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

// The class a mangled name belongs to ("QZ_Type" of _ZN7QZ_Type..., _ZTV7QZ_Type,
// _ZNK7QZ_Type...), or "" for another kind of name.
std::string ClassOf(const std::string& name) {
  std::size_t pos = 0;
  for (const char* prefix : {"_ZNK", "_ZN", "_ZTV", "_ZTI", "_ZTS"})
    if (name.rfind(prefix, 0) == 0) {
      pos = std::string(prefix).size();
      break;
    }
  if (pos == 0) return "";
  std::size_t len = 0;
  while (pos < name.size() && std::isdigit(static_cast<unsigned char>(name[pos])))
    len = len * 10 + static_cast<std::size_t>(name[pos++] - '0');
  return len ? name.substr(pos, len) : "";
}

// The library exports its own entry points and classes and nothing that
// belongs to the host it links against.
TEST(Exports, NothingOfTheHost) {
  std::set<std::string> hostClasses;
  for (const auto& e : Exports(QZHOSTLIB_PATH)) {
    std::string c = ClassOf(e);
    if (!c.empty()) hostClasses.insert(c);
  }
  ASSERT_TRUE(hostClasses.count("QZ_REALVARIABLE"));
  for (const auto& e : Exports(QZMODELS_PATH)) {
    EXPECT_FALSE(hostClasses.count(ClassOf(e))) << e;
    EXPECT_TRUE(e != "MyAllocate" && e != "MyFree") << e;
  }
}

// Every model class in the sources carries the library's four exports.
TEST(Exports, EveryModelClassInTheSourcesIsExported) {
  auto exports = Exports(QZMODELS_PATH);
  int classes = 0;
  for (const auto& file : qztest::LibrarySources()) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      auto at = line.find("QZ_GENERATED(QZ_");
      if (at == std::string::npos || line.find("//") != std::string::npos) continue;
      std::string model = line.substr(at + 16, line.find(',', at) - at - 16);
      ++classes;
      for (const std::string& e :
           {model + "Factory", model + "PropertyInfo", "_Compatibility" + model, "_JacData" + model})
        EXPECT_TRUE(exports.count(e)) << file << ": " << e;
    }
  }
  EXPECT_GE(classes, 1);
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
