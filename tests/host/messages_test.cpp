// A model's own messages reach the host's report as the host's do, and a
// set-up that fails is an error naming the model and its status.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/session.h"
#include "stdlib/types.h"

namespace {

struct Talker : QZ_GENERICMODEL {
  std::function<int(Talker&)> setUp;
  Talker() : QZ_GENERICMODEL(false, nullptr) {}
  int SetUpEquations() override { return setUp(*this); }
  const char* TypeName() const override { return "QZ_TALKER"; }
};

struct Outcome {
  std::vector<std::string> errors, warnings;
};

Outcome Drive(std::function<int(Talker&)> setUp) {
  qzhost::Flowsheet fs;
  auto* m = new Talker;
  m->AddRef();
  m->setUp = std::move(setUp);
  fs.Add("B", m);
  fs.Run();
  Outcome r;
  r.errors = fs.Errors();
  r.warnings = fs.Record("B")->warnings;
  return r;
}

TEST(HostMessages, ErrorsAndWarningsOfTheDrivenModel) {
  Outcome r = Drive([](Talker& m) {
    QZ_HostMessage(&m, QZ_MessageWarning, "level above the top");
    QZ_HostMessage(&m, QZ_MessageError, "no solid phase");
    QZ_HostMessage(&m, 7, nullptr);
    return 0;
  });
  EXPECT_EQ(r.warnings, std::vector<std::string>{"level above the top"});
  EXPECT_EQ(r.errors, (std::vector<std::string>{
                          "B: no solid phase", "B: message of unknown kind 7: (no text)"}));
}

TEST(HostMessages, ANegativeSetUpIsAnErrorWithItsStatus) {
  Outcome r = Drive([](Talker&) { return -3; });
  EXPECT_EQ(r.errors,
            std::vector<std::string>{"B: SetUpEquations of QZ_TALKER failed with status -3"});
  EXPECT_TRUE(Drive([](Talker&) { return 0; }).errors.empty());
}

TEST(HostMessages, OutsideARunTheyWaitForTheNext) {
  Talker alone;
  QZ_HostMessage(&alone, QZ_MessageError, "made too early");
  Outcome r = Drive([](Talker&) { return 0; });
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("made too early"), std::string::npos) << r.errors[0];
}

}  // namespace
