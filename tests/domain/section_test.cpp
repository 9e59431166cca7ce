// The section model's replaceable members: a derived section puts real
// parameters of its own in them, a plain section holds its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/model.h"
#include "host/session.h"

// The derived-section probe is a model class of this test program; on
// Windows its holder instances are imports of the model library, which a test
// program cannot define, so the probe's tests run on the other platforms and
// the plain section's everywhere.
#ifndef _WIN32
// A section that puts its own three parameters in the selectors; it
// registers nothing itself. Made here directly, not through a factory: the
// class is defined without the library's exports, which a test program
// cannot define (on Windows they are imports there).
struct QZ_SECTIONPROBE : QZ_SECTIONDATAMODEL {
  QZ_REALPARAMETER START{true};
  QZ_REALPARAMETER PREFERRED{true};
  QZ_REALPARAMETER SPACING{true};

  template <class B>
  void Bindings(B& b) {
    b(STARTLOCATION, START);
    b(PREFERREDSPACING, PREFERRED);
    b(NODESPACING, SPACING);
  }

  QZ_GENERATED(QZ_SECTIONPROBE, QZ_SECTIONDATAMODEL)
};

#include "frame/describe.h"

void QZ_SECTIONPROBE::Members(MemberWalk&) {}
void QZ_SECTIONPROBE::Assignments(Assigner&) {}
void QZ_SECTIONPROBE::Equations(Walker&) {}
QZ_DEFINE_CLASS(SECTIONPROBE, "Model SECTIONPROBE\tV11")
#endif

namespace {

std::vector<std::string> Names(QZ_ModelType& m) {
  std::vector<std::string> names;
  for (int i = 0; i < m.PropertyCount(); ++i) names.push_back(m.Property(i)->Name());
  return names;
}

const std::vector<std::string> kNine = {"STARTLOCATION",     "PREFERREDSPACING", "NODESPACING",
                                        "SECTIONLENGTH",     "NUMELEMENTS",      "STARTNODE",
                                        "NUMFINITEELEMENTS", "ELEMENTLENGTH",    "SECTIONINTERIOR"};

#ifndef _WIN32
TEST(SectionModel, ADerivedSectionsOwnParametersAreTheOnesRegisteredSelectorsHold) {
  QZ_SECTIONPROBE p(true, nullptr);
  EXPECT_EQ(Names(p), kNine);
  EXPECT_EQ(&*p.STARTLOCATION, &p.START);
  EXPECT_EQ(&*p.PREFERREDSPACING, &p.PREFERRED);
  EXPECT_EQ(&*p.NODESPACING, &p.SPACING);
  EXPECT_STREQ(p.STARTLOCATION.TypeName(), "QZ_Virtual<QZ_REALPARAMETER>");
  // Unregistered, the own members stand under the selectors' names, so that
  // an assignment from outside the section is known as one.
  EXPECT_STREQ(p.START.Name(), "STARTLOCATION");
  EXPECT_STREQ(p.SPACING.Name(), "NODESPACING");
  EXPECT_EQ(p.PREFERRED.Parent(), p.PREFERREDSPACING.Parent());
  // What the domain assigns through the selector is the derived section's.
  qz::frame::Assigner a(0, 0);
  a(1, p.PREFERREDSPACING, 0.1);
  EXPECT_DOUBLE_EQ(v(p.PREFERRED), 0.1);
  EXPECT_DOUBLE_EQ(v(p.PREFERREDSPACING), 0.1);
  // Made outside a drive, the assignment is reported as stray: taken here so
  // that it is no later run's report.
  EXPECT_EQ(qzhost::TakeStrayReports().size(), 1u);
}

TEST(SectionModel, BuiltWithoutConstructNothingIsBoundOrRegisteredUntilConstruct) {
  QZ_SECTIONPROBE p(false, nullptr);
  EXPECT_EQ(p.PropertyCount(), 0);
  EXPECT_EQ(p.STARTLOCATION.VirtualLink(), nullptr);
  EXPECT_THROW(*p.NODESPACING, std::exception);
  p.Construct();
  EXPECT_EQ(Names(p), kNine);
  EXPECT_EQ(&*p.NODESPACING, &p.SPACING);
}

#endif

TEST(SectionModel, APlainSectionHoldsParametersOfItsOwnNamedAfterTheSelectors) {
  QZ_SECTIONDATAMODEL s(true, nullptr);
  EXPECT_EQ(Names(s), kNine);
  for (auto* selector : {&s.STARTLOCATION, &s.PREFERREDSPACING, &s.NODESPACING}) {
    QZ_REALPARAMETER& held = **selector;
    EXPECT_STREQ(held.Name(), selector->Name());
    EXPECT_EQ(held.Parent(), selector->Parent());
    EXPECT_DOUBLE_EQ(v(held), 0.0);
  }
  // Assigning one section to another keeps each one's own parameters.
  QZ_SECTIONDATAMODEL t(true, nullptr);
  t = s;
  EXPECT_NE(&*t.STARTLOCATION, &*s.STARTLOCATION);
}

}  // namespace
