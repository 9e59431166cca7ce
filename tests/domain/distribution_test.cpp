// The distributed variable, driven through its exported factory beside a
// domain: its members, index sets and assignments, the order, groups and
// nodes of every method's equations, and what it does with a domain whose
// layout its formulas cannot take.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/domain/support.h"

namespace {

using qztest::domain::Config;
using qztest::domain::DomainSheet;
using V = std::vector<std::string>;

const char* const kMethods[] = {"BFD1", "BFD2",  "FFD1",  "FFD2",  "CFD2",
                                "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"};

TEST(Distribution, RegistersItsFourteenPropertiesSetsBeforeTheirArrays) {
  DomainSheet d{Config()};
  ASSERT_TRUE(d.ok) << d.s.Errors();
  struct Row {
    const char* name;
    const char* type;
    const char* description;
    const char* unit;
  };
  std::vector<Row> want = {
      {"XDOMAIN", "QZ_External<QZ_DOMAINREV>", nullptr, nullptr},
      {"QZ_VALUE_SET1", "QZ_INTEGERSET", nullptr, nullptr},
      {"VALUE", "QZ_Virtual<QZ_ARRAY_I<QZ_REALVARIABLE,QZ_REALVARIABLE>>",
       "Variable value at a node point", nullptr},
      {"HIGHESTORDERXDERIVATIVE", "QZ_INTEGERPARAMETER", nullptr, nullptr},
      {"HIGHESTORDERXDERIVATIVEUSED", "QZ_INTEGERPARAMETER", nullptr, nullptr},
      {"QZ_DIRECTION_SET1", "QZ_INTEGERSET", nullptr, nullptr},
      {"DIRECTION", "QZ_ARRAY_I<QZ_REALVARIABLE,QZ_REALVARIABLE>", nullptr, nullptr},
      {"INTEGRALS", "QZ_STRINGSET", "Integrals to be calculated. Valid value: idx", nullptr},
      {"QZ_DDX_SET1", "QZ_INTEGERSET", nullptr, nullptr},
      {"DDX", "QZ_ARRAY_I<QZ_PARTIALDERIVATIVE,QZ_PARTIALDERIVATIVE>",
       "1st-order partial deriv wrt x", "Value/XDomain.Length"},
      {"QZ_D2DX2_SET1", "QZ_INTEGERSET", nullptr, nullptr},
      {"D2DX2", "QZ_ARRAY_I<QZ_PARTIALDERIVATIVE,QZ_PARTIALDERIVATIVE>",
       "2nd-order partial deriv wrt x", "Value/XDomain.Length/XDomain.Length"},
      {"QZ_IDX_SET1", "QZ_INTEGERSET", nullptr, nullptr},
      {"IDX", "QZ_ARRAY_I<QZ_REALVARIABLE,QZ_REALVARIABLE>",
       "integral of distributed variable over X domain", nullptr},
  };
  QZ_ModelType* m = d.variable;
  ASSERT_EQ(m->PropertyCount(), static_cast<int>(want.size()));
  for (int i = 0; i < m->PropertyCount(); ++i) {
    const QZ_Containable* p = m->Property(i);
    SCOPED_TRACE(want[i].name);
    EXPECT_STREQ(p->Name(), want[i].name);
    EXPECT_STREQ(p->TypeName(), want[i].type);
    if (want[i].description)
      EXPECT_STREQ(p->Description(), want[i].description);
    else
      EXPECT_EQ(p->Description(), nullptr);
    if (want[i].unit)
      EXPECT_STREQ(p->UnitExpression(), want[i].unit);
    else
      EXPECT_EQ(p->UnitExpression(), nullptr);
    EXPECT_EQ(p->Direction(), 0);
  }
  EXPECT_STREQ(m->QZ_DefaultDESCRIPTION(), "Model DISTRIBUTION1DREV\tV11");
  EXPECT_TRUE(m->ContainerDerivesFrom("Model distribution1drev\tV11"));
}

// One BFD1 section of 8 elements with everything as the assignments leave it.
TEST(Distribution, SizesItsArraysFromTheDomainAndFixesTheDirections) {
  DomainSheet d{Config()};
  ASSERT_TRUE(d.ok) << d.s.Errors();
  QZ_ModelType* m = d.variable;
  EXPECT_EQ(d.Keys(m, "VALUE"), "0,1,2,3,4,5,6,7,8");
  EXPECT_EQ(d.Keys(m, "DIRECTION"), "0,1,2,3,4,5,6,7,8");
  EXPECT_EQ(d.Keys(m, "DDX"), "0,1,2,3,4,5,6,7,8");
  EXPECT_EQ(d.Keys(m, "D2DX2"), "");
  EXPECT_EQ(d.Keys(m, "IDX"), "");
  auto& r = d.Variable();
  V assigned;
  for (const auto& a : r.assignments) {
    std::string text = std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, m) + " " +
                       a.value.Text();
    if (a.ordinal == 8 || a.ordinal == 9) {
      if (qzhost::PathOf(a.target, m).find("(0)") == std::string::npos &&
          qzhost::PathOf(a.target, m).find("(8)") == std::string::npos)
        continue;  // the first and last of each loop
    }
    assigned.push_back(text);
    EXPECT_EQ(a.status, QZ_AssignApplied) << text;
  }
  EXPECT_EQ(assigned, (V{"1 QZ_VALUE_SET1 {0,1,2,3,4,5,6,7,8}",
                         "2 QZ_DIRECTION_SET1 {0,1,2,3,4,5,6,7,8}",
                         "3 QZ_DDX_SET1 {0,1,2,3,4,5,6,7,8}", "4 QZ_D2DX2_SET1 {}",
                         "5 QZ_IDX_SET1 {}", "6 HIGHESTORDERXDERIVATIVE 1",
                         "7 HIGHESTORDERXDERIVATIVEUSED 1", "8 DIRECTION(0).SPEC Fixed",
                         "8 DIRECTION(8).SPEC Fixed", "9 DIRECTION(0) 1.0", "9 DIRECTION(8) 1.0",
                         "11 INTEGRALS \"None\""}));
  EXPECT_EQ(d.Text("X", "INTEGRALS"), "{\"None\"}");
  EXPECT_EQ(d.Text("X", "DIRECTION(4).SPEC"), "Fixed");
  // Backward differences everywhere but at the first node.
  EXPECT_EQ(qztest::domain::Instances(r),
            "QZ_Eqn2@0:1 QZ_Eqn3@1:1 QZ_Eqn3@2:1 QZ_Eqn3@3:1 QZ_Eqn3@4:1 QZ_Eqn3@5:1 QZ_Eqn3@6:1 "
            "QZ_Eqn3@7:1 QZ_Eqn6@8:1");
  for (const auto& e : r.equations) EXPECT_EQ(e.group - r.firstGroup, 2) << e.name;
}

TEST(Distribution, TheIntegralStartsAtZeroInAGroupOfItsOwn) {
  DomainSheet d(Config().Integrals());
  ASSERT_TRUE(d.ok) << d.s.Errors();
  auto& r = d.Variable();
  EXPECT_EQ(d.Keys(d.variable, "IDX"), "0,1,2,3,4,5,6,7,8");
  ASSERT_FALSE(r.equations.empty());
  EXPECT_EQ(r.equations[0].name, "QZ_Eqn1");
  EXPECT_EQ(r.equations[0].group - r.firstGroup, 1);
  EXPECT_EQ(qztest::Text(r, r.equations[0].stream), "[1] IDX(0)");
  EXPECT_EQ(qztest::NonZeros(r, r.equations[0]), V{"IDX(0)"});
  EXPECT_EQ(r.equations[1].group - r.firstGroup, 2);
  EXPECT_EQ(qztest::domain::Instances(r).substr(0, 21), "QZ_Eqn1@0 QZ_Eqn2@0:1");
}

// The variable's derivative order follows its domain's; held from outside it
// switches the derivative equations off or on.
TEST(Distribution, DerivativeOrders) {
  struct Case {
    const char* what;
    Config config;
    const char* ddx;
    const char* d2dx2;
    const char* instances;
  };
  for (const Case& c : std::vector<Case>{
           {"held at 0, integrals on",
            Config().Lengths({2}).Spacing(1).Integrals().Variable("HIGHESTORDERXDERIVATIVE", "0"),
            "0", "", "QZ_Eqn1@0 QZ_Eqn9@1:1 QZ_Eqn9@2:1"},
           {"domain of second order, variable held at first",
            Config().Lengths({2, 2}).Spacing(1).Order(2).Variable("HIGHESTORDERXDERIVATIVE", "1"),
            "0,1,2,3,4", "1,3",
            "QZ_Eqn2@0:1 QZ_Eqn3@1:1 QZ_Eqn6@2:1 QZ_Eqn3@3:2 QZ_Eqn6@4:2 QZ_Eqn7@1:1 "
            "QZ_Eqn7@3:2 QZ_Eqn8@2:2"},
           {"domain of first order, variable held at second",
            Config("cfd4").Lengths({4}).Spacing(1).Variable("HIGHESTORDERXDERIVATIVEUSED", "2"),
            "0,1,2,3,4", "1,2,3",
            "QZ_Eqn46@0:1 QZ_Eqn47@1:1 QZ_Eqn48@2:1 QZ_Eqn49@3:1 QZ_Eqn50@4:1 QZ_Eqn51@1:1 "
            "QZ_Eqn52@2:1 QZ_Eqn53@3:1"},
       }) {
    SCOPED_TRACE(c.what);
    DomainSheet d(c.config);
    ASSERT_TRUE(d.ok) << d.s.Errors();
    EXPECT_EQ(d.Keys(d.variable, "DDX"), c.ddx);
    EXPECT_EQ(d.Keys(d.variable, "D2DX2"), c.d2dx2);
    EXPECT_EQ(qztest::domain::Instances(d.Variable()), c.instances);
  }
  // With the domain of second order and the variable held at first, the
  // variable still takes second derivatives (ordinal 10).
  DomainSheet d(Config().Order(2).Variable("HIGHESTORDERXDERIVATIVE", "1"));
  bool raised = false;
  for (const auto& a : d.Variable().assignments)
    raised |= a.ordinal == 10 && a.value.Integer() == 2 && a.status == QZ_AssignApplied;
  EXPECT_TRUE(raised);
}

// The examples of each method: the instances in order, with the node of the
// quantity each defines and the section whose step it uses, all in the
// method's group.
TEST(Distribution, EachMethodsInstancesInOrder) {
  struct Case {
    const char* what;
    Config config;
    int group;
    const char* instances;
  };
  const std::vector<Case> cases = {
      {"BFD1, sections of 3 and 2 elements",
       Config("BFD1").Lengths({3, 2}).Spacing(1).Order(2).NoSmoothing().Integrals(), 2,
       "QZ_Eqn1@0 QZ_Eqn2@0:1 QZ_If7@1:1 QZ_If7@2:1 QZ_Eqn6@3:1 QZ_If7@4:2 QZ_Eqn6@5:2 "
       "QZ_Eqn7@1:1 QZ_Eqn7@2:1 QZ_Eqn7@4:2 QZ_Eqn8@3:2 QZ_Eqn9@1:1 QZ_Eqn9@2:1 QZ_Eqn9@3:1 "
       "QZ_Eqn9@4:2 QZ_Eqn9@5:2"},
      {"FFD1, sections of 3 and 2 elements",
       Config("FFD1").Lengths({3, 2}).Spacing(1).Order(2).NoSmoothing().Integrals(), 4,
       "QZ_Eqn1@0 QZ_Eqn25@0:1 QZ_Eqn26@1:1 QZ_Eqn26@2:1 QZ_Eqn27@3:1 QZ_Eqn26@4:2 "
       "QZ_Eqn27@5:2 QZ_Eqn28@1:1 QZ_Eqn28@2:1 QZ_Eqn28@4:2 QZ_Eqn29@3:2 QZ_Eqn30@1:1 "
       "QZ_Eqn30@2:1 QZ_Eqn30@3:1 QZ_Eqn30@4:2 QZ_Eqn30@5:2"},
      {"BFD2, two sections of 4, no smoothing",
       Config("BFD2").Lengths({4, 4}).Spacing(1).Order(2).NoSmoothing().Integrals(), 3,
       "QZ_Eqn1@0 QZ_Eqn10@0:1 QZ_If15@1:1 QZ_If17@2:1 QZ_If19@3:1 QZ_Eqn20@4:1 QZ_If15@5:2 "
       "QZ_If17@6:2 QZ_If19@7:2 QZ_Eqn20@8:2 QZ_Eqn21@1:1 QZ_Eqn21@2:1 QZ_Eqn21@3:1 "
       "QZ_Eqn21@5:2 QZ_Eqn21@6:2 QZ_Eqn21@7:2 QZ_Eqn22@4:2 QZ_Eqn23@1:1 QZ_Eqn24@2:1 "
       "QZ_Eqn23@3:1 QZ_Eqn24@4:1 QZ_Eqn23@5:2 QZ_Eqn24@6:2 QZ_Eqn23@7:2 QZ_Eqn24@8:2"},
      {"BFD2, two sections of 4, smoothing",
       Config("BFD2").Lengths({4, 4}).Spacing(1).Order(2).Integrals(), 3,
       "QZ_Eqn1@0 QZ_Eqn10@0:1 QZ_Eqn11@1:1 QZ_Eqn14@2:1 QZ_Eqn17@3:1 QZ_Eqn20@4:1 "
       "QZ_Eqn11@5:2 QZ_Eqn14@6:2 QZ_Eqn17@7:2 QZ_Eqn20@8:2 QZ_Eqn21@1:1 QZ_Eqn21@2:1 "
       "QZ_Eqn21@3:1 QZ_Eqn21@5:2 QZ_Eqn21@6:2 QZ_Eqn21@7:2 QZ_Eqn22@4:2 QZ_Eqn23@1:1 "
       "QZ_Eqn24@2:1 QZ_Eqn23@3:1 QZ_Eqn24@4:1 QZ_Eqn23@5:2 QZ_Eqn24@6:2 QZ_Eqn23@7:2 "
       "QZ_Eqn24@8:2"},
      {"FFD2, one section of 2",
       Config("FFD2").Lengths({2}).Spacing(1).Order(2).Integrals(), 5,
       "QZ_Eqn1@0 QZ_Eqn31@0:1 QZ_Eqn33@1:1 QZ_Eqn34@2:1 QZ_Eqn35@1:1 QZ_Eqn37@1:1 "
       "QZ_Eqn38@2:1"},
      {"FFD2, two sections of 4", Config("ffd2").Lengths({4, 4}).Spacing(1).Order(2), 5,
       "QZ_Eqn31@0:1 QZ_Eqn32@1:1 QZ_Eqn32@2:1 QZ_Eqn33@3:1 QZ_Eqn34@4:1 QZ_Eqn32@5:2 "
       "QZ_Eqn32@6:2 QZ_Eqn33@7:2 QZ_Eqn34@8:2 QZ_Eqn35@1:1 QZ_Eqn35@2:1 QZ_Eqn35@3:1 "
       "QZ_Eqn35@5:2 QZ_Eqn35@6:2 QZ_Eqn35@7:2 QZ_Eqn36@4:2"},
      {"CFD2, one section of 2",
       Config("CFD2").Lengths({2}).Spacing(1).Order(2).Integrals(), 6,
       "QZ_Eqn1@0 QZ_Eqn39@0:1 QZ_Eqn40@1:1 QZ_Eqn41@2:1 QZ_Eqn42@1:1 QZ_Eqn44@1:1 "
       "QZ_Eqn45@2:1"},
      {"CFD2, two sections of 4", Config("CFD2").Lengths({4, 4}).Spacing(1).Order(2), 6,
       "QZ_Eqn39@0:1 QZ_Eqn40@1:1 QZ_Eqn40@2:1 QZ_Eqn40@3:1 QZ_Eqn41@4:1 QZ_Eqn40@5:2 "
       "QZ_Eqn40@6:2 QZ_Eqn40@7:2 QZ_Eqn41@8:2 QZ_Eqn42@1:1 QZ_Eqn42@2:1 QZ_Eqn42@3:1 "
       "QZ_Eqn42@5:2 QZ_Eqn42@6:2 QZ_Eqn42@7:2 QZ_Eqn43@4:2"},
      {"CFD4, sections of 4 and 8",
       Config("CFD4").Lengths({4, 8}).Spacing(1).Order(2).Integrals(), 7,
       "QZ_Eqn1@0 QZ_Eqn46@0:1 QZ_Eqn47@1:1 QZ_Eqn48@2:1 QZ_Eqn49@3:1 QZ_Eqn50@4:1 "
       "QZ_Eqn47@5:2 QZ_Eqn48@6:2 QZ_Eqn48@7:2 QZ_Eqn48@8:2 QZ_Eqn48@9:2 QZ_Eqn48@10:2 "
       "QZ_Eqn49@11:2 QZ_Eqn50@12:2 QZ_Eqn51@1:1 QZ_Eqn52@2:1 QZ_Eqn53@3:1 QZ_Eqn51@5:2 "
       "QZ_Eqn52@6:2 QZ_Eqn52@7:2 QZ_Eqn52@8:2 QZ_Eqn52@9:2 QZ_Eqn52@10:2 QZ_Eqn53@11:2 "
       "QZ_Eqn54@4:2 QZ_Eqn55@1:1 QZ_Eqn56@2:1 QZ_Eqn57@3:1 QZ_Eqn58@4:1 QZ_Eqn55@5:2 "
       "QZ_Eqn56@6:2 QZ_Eqn57@7:2 QZ_Eqn58@8:2 QZ_Eqn55@9:2 QZ_Eqn56@10:2 QZ_Eqn57@11:2 "
       "QZ_Eqn58@12:2"},
      {"UBFD4, two sections of 8, no smoothing",
       Config("UBFD4").Lengths({8, 8}).Spacing(1).Order(2).NoSmoothing().Integrals(), 8,
       "QZ_Eqn1@0 QZ_Eqn59@0:1 QZ_Eqn60@1:1 QZ_If51@2:1 QZ_If53@3:1 QZ_If53@4:1 QZ_If53@5:1 "
       "QZ_If55@6:1 QZ_Eqn70@7:1 QZ_Eqn71@8:1 QZ_Eqn60@9:2 QZ_If51@10:2 QZ_If53@11:2 "
       "QZ_If53@12:2 QZ_If53@13:2 QZ_If55@14:2 QZ_Eqn70@15:2 QZ_Eqn71@16:2 QZ_Eqn72@1:1 "
       "QZ_Eqn73@2:1 QZ_Eqn74@3:1 QZ_Eqn74@4:1 QZ_Eqn74@5:1 QZ_Eqn74@6:1 QZ_Eqn74@7:1 "
       "QZ_Eqn72@9:2 QZ_Eqn73@10:2 QZ_Eqn74@11:2 QZ_Eqn74@12:2 QZ_Eqn74@13:2 QZ_Eqn74@14:2 "
       "QZ_Eqn74@15:2 QZ_Eqn75@8:2 QZ_Eqn76@1:1 QZ_Eqn77@2:1 QZ_Eqn78@3:1 QZ_Eqn79@4:1 "
       "QZ_Eqn76@5:1 QZ_Eqn77@6:1 QZ_Eqn78@7:1 QZ_Eqn79@8:1 QZ_Eqn76@9:2 QZ_Eqn77@10:2 "
       "QZ_Eqn78@11:2 QZ_Eqn79@12:2 QZ_Eqn76@13:2 QZ_Eqn77@14:2 QZ_Eqn78@15:2 QZ_Eqn79@16:2"},
      {"UBFD4 as assigned, one section of 8", Config("UBFD4"), 8,
       "QZ_Eqn59@0:1 QZ_Eqn60@1:1 QZ_Eqn61@2:1 QZ_Eqn64@3:1 QZ_Eqn64@4:1 QZ_Eqn64@5:1 "
       "QZ_Eqn67@6:1 QZ_Eqn70@7:1 QZ_Eqn71@8:1"},
      {"OCFE2, one element", Config("OCFE2").Lengths({2}).Spacing(1).Order(2), 9,
       "QZ_Eqn80@0:1 QZ_Eqn81@1:1 QZ_Eqn82@2:1 QZ_Eqn84@1:1"},
      {"OCFE2, sections of 2 and 1 elements",
       Config("OCFE2").Lengths({4, 2}).Spacing(1).Order(2).Integrals(), 9,
       "QZ_Eqn1@0 QZ_Eqn80@0:1 QZ_Eqn81@1:1 QZ_Eqn82@2:1 QZ_Eqn81@3:1 QZ_Eqn82@4:1 "
       "QZ_Eqn84@1:1 QZ_Eqn83@2:1 QZ_Eqn84@3:1 QZ_Eqn85@1:1 QZ_Eqn86@2:1 QZ_Eqn85@3:1 "
       "QZ_Eqn86@4:1 QZ_Eqn81@5:2 QZ_Eqn82@6:2 QZ_Eqn83@4:2 QZ_Eqn84@5:2 QZ_Eqn85@5:2 "
       "QZ_Eqn86@6:2"},
      {"OCFE2, second derivatives of a first-order variable",
       Config("OCFE2").Lengths({4}).Spacing(1).Order(2).Variable("HIGHESTORDERXDERIVATIVE", "1"),
       9,
       "QZ_Eqn80@0:1 QZ_Eqn81@1:1 QZ_Eqn82@2:1 QZ_Eqn81@3:1 QZ_Eqn82@4:1 QZ_Eqn84@1:1 "
       "QZ_Eqn84@3:1"},
      {"OCFE3, sections of 2 and 1 elements",
       Config("OCFE3").Lengths({6, 3}).Spacing(1).Order(2).Integrals(), 10,
       "QZ_Eqn1@0 QZ_Eqn87@0:1 QZ_Eqn88@1:1 QZ_Eqn89@2:1 QZ_Eqn90@3:1 QZ_Eqn88@4:1 "
       "QZ_Eqn89@5:1 QZ_Eqn90@6:1 QZ_Eqn92@1:1 QZ_Eqn93@2:1 QZ_Eqn91@3:1 QZ_Eqn92@4:1 "
       "QZ_Eqn93@5:1 QZ_Eqn94@1:1 QZ_Eqn95@2:1 QZ_Eqn96@3:1 QZ_Eqn94@4:1 QZ_Eqn95@5:1 "
       "QZ_Eqn96@6:1 QZ_Eqn88@7:2 QZ_Eqn89@8:2 QZ_Eqn90@9:2 QZ_Eqn91@6:2 QZ_Eqn92@7:2 "
       "QZ_Eqn93@8:2 QZ_Eqn94@7:2 QZ_Eqn95@8:2 QZ_Eqn96@9:2"},
      {"OCFE4, one section of two elements",
       Config("OCFE4").Lengths({8}).Spacing(1).Order(2).Integrals(), 11,
       "QZ_Eqn1@0 QZ_Eqn97@0:1 QZ_Eqn98@1:1 QZ_Eqn99@2:1 QZ_Eqn100@3:1 QZ_Eqn101@4:1 "
       "QZ_Eqn98@5:1 QZ_Eqn99@6:1 QZ_Eqn100@7:1 QZ_Eqn101@8:1 QZ_Eqn103@1:1 QZ_Eqn104@2:1 "
       "QZ_Eqn105@3:1 QZ_Eqn102@4:1 QZ_Eqn103@5:1 QZ_Eqn104@6:1 QZ_Eqn105@7:1 "
       "QZ_Eqn106@1:1 QZ_Eqn107@2:1 QZ_Eqn108@3:1 QZ_Eqn109@4:1 QZ_Eqn106@5:1 "
       "QZ_Eqn107@6:1 QZ_Eqn108@7:1 QZ_Eqn109@8:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DomainSheet d(c.config);
    ASSERT_TRUE(d.ok) << d.s.Errors();
    auto& r = d.Variable();
    EXPECT_EQ(qztest::domain::Instances(r), c.instances);
    for (const auto& e : r.equations)
      EXPECT_EQ(e.group - r.firstGroup, e.name == "QZ_Eqn1" ? 1 : c.group) << e.name;
    // One equation index per instance, a conditional one included.
    int instances = static_cast<int>(qztest::domain::Split(c.instances).size());
    EXPECT_EQ(r.jacResult, instances);
    EXPECT_EQ(r.setupResult, instances);
  }
}

// Whatever the method, the number of sections and the switches: every node
// gets exactly one equation that defines its DDX, its D2DX2 (where the
// variable has one) and its IDX; the equations at section joints and element
// boundaries come on top, one per joint or inner boundary. SetUpEquations and
// JacPattern agree operand for operand (the host's stream checks).
TEST(Distribution, EveryNodeDefinedOnceForOneTwoAndThreeSections) {
  const std::map<std::string, bool> joints = {
      {"QZ_Eqn8", true},  {"QZ_Eqn22", true}, {"QZ_Eqn29", true}, {"QZ_Eqn36", true},
      {"QZ_Eqn43", true}, {"QZ_Eqn54", true}, {"QZ_Eqn75", true}, {"QZ_Eqn83", true},
      {"QZ_Eqn91", true}, {"QZ_Eqn102", true}};
  for (const char* method : kMethods)
    for (const std::vector<double>& lengths :
         {std::vector<double>{1.0}, std::vector<double>{0.3, 0.7},
          std::vector<double>{0.5, 0.2, 0.8}})
      for (bool smoothing : {true, false}) {
        SCOPED_TRACE(std::string(method) + " " + std::to_string(lengths.size()) + " sections" +
                     (smoothing ? "" : ", no smoothing"));
        Config c(method);
        c.Lengths(lengths).Order(2).Integrals();
        if (!smoothing) c.NoSmoothing();
        DomainSheet d(c);
        ASSERT_TRUE(d.ok) << d.s.Errors();
        auto& r = d.Variable();
        EXPECT_EQ(qzhost::CheckStreams(r), V{});
        std::map<std::string, int> defined;
        int joined = 0;
        for (const auto* e : qztest::domain::InForce(r)) {
          if (joints.count(e->name)) {
            ++joined;
            continue;
          }
          ++defined[qzhost::TokenText(*qztest::domain::Defined(r, *e), r.model)];
        }
        int end = d.I("ENDNODE");
        int expected = 0;
        for (const char* array : {"DDX", "D2DX2", "IDX"}) {
          QZ_Matrix& a = d.Array(d.variable, array);
          for (int i = 0; i < a.ElementCount(); ++i) {
            std::string name = std::string(array) + "(" + a.ElementAt(i)->Name() + ")";
            EXPECT_EQ(defined[name], 1) << name;
            ++expected;
          }
        }
        EXPECT_EQ(d.Keys(d.variable, "DDX").size(), d.Keys(d.variable, "IDX").size());
        EXPECT_EQ(static_cast<int>(defined.size()), expected);
        bool collocation = std::string(method).rfind("OCFE", 0) == 0;
        int elements = 0;
        for (std::size_t s = 1; s <= lengths.size(); ++s)
          elements += d.I("SECTION(" + std::to_string(s) + ").NUMFINITEELEMENTS");
        EXPECT_EQ(joined, collocation ? elements - 1 : static_cast<int>(lengths.size()) - 1);
        EXPECT_GT(end, 0);
      }
}

// For a constant the integrals over all intervals add up to the constant
// times the length, and every difference formula's weights to zero.
TEST(Distribution, ConstantsIntegrateToTheLengthAndDifferenceToZero) {
  const double c = 2.75;
  for (const char* method : kMethods) {
    SCOPED_TRACE(method);
    DomainSheet d(Config(method).Lengths({0.3, 0.45, 0.5}).Order(2).Integrals());
    ASSERT_TRUE(d.ok) << d.s.Errors();
    auto& r = d.Variable();
    QZ_Matrix& values = d.Array(d.variable, "VALUE");
    for (int i = 0; i < values.ElementCount(); ++i)
      values.ElementAt(i)->SetCurrentValue(SUValue(c));
    double h = d.D("SECTION(1).ELEMENTLENGTH"), total = 0.0;
    for (const auto* e : qztest::domain::InForce(r)) {
      std::string name = qzhost::TokenText(*qztest::domain::Defined(r, *e), r.model);
      double x = qztest::domain::Solved(r, *e);
      if (name.rfind("IDX(", 0) == 0)
        total += x;
      else
        EXPECT_NEAR(x, 0.0, 1e-12 * c / (h * h)) << e->name << " for " << name;
    }
    EXPECT_NEAR(total, c * 1.25, 1e-13) << method;
  }
}

// A domain laid out otherwise than its method's formulas take is reported,
// and nothing is reached into.
TEST(Distribution, ALayoutTheMethodCannotTakeIsReported) {
  struct Case {
    const char* what;
    Config config;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{
           {"a section cut short of a whole finite element",
            Config("OCFE3").Lengths({1}).Spacing(1).Domain("MINNODECOUNT", "4"),
            "OCFE3 over the domain XDOMAIN: section 1: its 4 elements are not 1 whole finite "
            "elements"},
           {"inner points that are not the method's",
            Config("OCFE2").Domain("NUMPOLYPOINTS", "2"),
            "OCFE2 over the domain XDOMAIN: NUMPOLYPOINTS is 2; the method takes 1"},
           {"integrals over finite elements that are not the method's",
            Config("CFD4").Integrals().Domain("NUMPOLYPOINTS", "1"),
            "CFD4 over the domain XDOMAIN: NUMPOLYPOINTS is 1; the method takes 3"},
       }) {
    SCOPED_TRACE(c.what);
    DomainSheet d(c.config);
    EXPECT_FALSE(d.ok);
    EXPECT_NE(d.s.Errors().find(c.message), std::string::npos) << d.s.Errors();
    EXPECT_TRUE(d.Variable().equations.empty());
    EXPECT_EQ(d.s.Errors().find("has no element"), std::string::npos) << d.s.Errors();
  }
  // Sections numbered from outside.
  DomainSheet d(Config("FFD1").Lengths({1, 1}).Spacing(0.5));
  ASSERT_TRUE(d.ok) << d.s.Errors();
  d.s.Set("XDOMAIN", "SECTION(2).STARTNODE", "1");
  EXPECT_FALSE(d.s.Run());
  EXPECT_NE(d.s.Errors().find(
                "FFD1 over the domain XDOMAIN: section 2 starts at node 1, not at node 2"),
            std::string::npos)
      << d.s.Errors();
  // The same methods take their own layouts.
  EXPECT_TRUE(DomainSheet(Config("CFD4").Domain("NUMPOLYPOINTS", "1")).ok);  // no integrals
  EXPECT_TRUE(DomainSheet(Config("BFD1").Domain("NUMPOLYPOINTS", "1").Integrals()).ok);
}

// The variable's block may come before its domain's: the host drives both
// until neither changes.
TEST(Distribution, TheBlocksOrderDoesNotMatter) {
  DomainSheet first(Config("UBFD4").Lengths({0.4, 0.6}).Integrals().VariableFirst());
  DomainSheet second(Config("UBFD4").Lengths({0.4, 0.6}).Integrals());
  ASSERT_TRUE(first.ok) << first.s.Errors();
  ASSERT_TRUE(second.ok) << second.s.Errors();
  EXPECT_EQ(qztest::domain::Instances(first.Variable()),
            qztest::domain::Instances(second.Variable()));
  EXPECT_EQ(first.Keys(first.variable, "VALUE"), second.Keys(second.variable, "VALUE"));
}

}  // namespace
