// The host's scripts: the list of script entries a model keeps, the lookup
// by name, and the model slot and `--script` of qzhost show.

#include <gtest/gtest.h>

#include <string>

#include "host/models.h"
#include "host/script.h"
#include "tests/support/support.h"

namespace {

const char* kCheck[] = {"Check", "' one\n", "two \n", nullptr};
const char* kOther[] = {"Other", "x\n", nullptr};

TEST(Script, TheLookupMatchesTheNameWithoutRegardToCaseAndStopsAtTheClosingEntry) {
  long before = QZ_Script::Constructions();
  const QZ_Script list[] = {{kCheck, 0, 12}, {kOther, 0, 2}, {kCheck, -1, 0}, {kOther, 0, 2}};
  EXPECT_EQ(QZ_Script::Constructions() - before, 4);
  struct Case {
    const char16_t* name;
    const char* text;  // null: none
  } cases[] = {
      {u"Check", "' one\ntwo \n"},
      {u"cHECK", "' one\ntwo \n"},
      {u"Other", "x\n"},
      {u"Chec", nullptr},
      {u"", nullptr},
  };
  for (const auto& c : cases) {
    const char16_t* got = QZ_Script::Script(list, c.name, 7);
    if (!c.text) {
      EXPECT_EQ(got, nullptr) << QZ_Narrow(c.name);
      continue;
    }
    ASSERT_NE(got, nullptr) << QZ_Narrow(c.name);
    EXPECT_EQ(QZ_Narrow(got), c.text);
    EXPECT_EQ(QZ_Script::LastList(), list);
    EXPECT_EQ(QZ_Script::LastName(), c.name);
    EXPECT_EQ(QZ_Script::LastOption(), 7);
  }
  // The entry after the closing one is never reached.
  const QZ_Script closed[] = {{kCheck, -1, 0}, {kOther, 0, 2}};
  EXPECT_EQ(QZ_Script::Script(closed, u"Other", 0), nullptr);
  EXPECT_EQ(QZ_Script::Script(nullptr, u"Check", 0), nullptr);
}

TEST(Script, AModelWithoutScriptsHasNone) {
  QZ_ModelType m(false, nullptr);
  EXPECT_EQ(m.Script(u"PreCheck", 0), nullptr);
  auto p = qztest::RunQzhost("show PSV_SIMPLE --script PreCheck --library \"" +
                             std::string(QZMODELS_PATH) + "\"");
  EXPECT_EQ(p.code, 0) << p.err;
  // The last line of the output.
  const std::string last = "\nscript \"PreCheck\" none\n";
  ASSERT_GT(p.out.size(), last.size());
  EXPECT_EQ(p.out.substr(p.out.size() - last.size()), last);
}

}  // namespace
