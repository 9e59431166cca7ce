// The sectioned domain, driven through its exported factory: its members, its
// parameter types, and the node placement of its assignments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/domain/support.h"

namespace {

using qztest::Models;
using qztest::domain::DomainSheet;
using qztest::domain::Config;
using V = std::vector<std::string>;

// "lo,lo+1,...,hi", and the same as a set's text "{lo,...,hi}".
std::string Range(int lo, int hi) {
  std::string out;
  for (int n = lo; n <= hi; ++n) {
    if (n > lo) out += ',';
    out += std::to_string(n);
  }
  return out;
}
std::string SetText(int lo, int hi) {
  std::string out(1, '{');
  out += Range(lo, hi);
  out += '}';
  return out;
}

TEST(Domain, RegistersItsSixteenPropertiesSetsBeforeTheirArrays) {
  DomainSheet d(Config(), false);
  ASSERT_TRUE(d.ok) << d.s.Errors();
  struct Row {
    const char* name;
    const char* type;
    const char* description;
  };
  std::vector<Row> want = {
      {"QZ_SECTION_SET1", "QZ_INTEGERSET", nullptr},
      {"SECTION", "QZ_Virtual<QZ_ARRAY_I<QZ_SECTIONDATAMODEL,QZ_SECTIONDATAMODEL>>", nullptr},
      {"LENGTH", "QZ_Virtual<QZ_REALPARAMETER>", "Domain length"},
      {"SPACINGPREFERENCE", "QZ_Virtual<QZ_REALPARAMETER>", "Preferred node spacing for domain"},
      {"QZ_VALUE_SET1", "QZ_INTEGERSET", nullptr},
      {"VALUE", "QZ_Virtual<QZ_ARRAY_I<QZ_REALPARAMETER,QZ_REALPARAMETER>>",
       "DO NOT EDIT - Location of each node in domain"},
      {"DISCRETIZATIONMETHOD", "QZ_DISCRETIZATIONMETHODPARAM_DOMAINREV",
       "Method used to calculate partial derivatives"},
      {"USESMOOTHING", "QZ_YESNO", "Use smoothing to switch from forward to backward differencing"},
      {"NUMSECTIONS", "QZ_NUMSECTIONSPARAM_DOMAINREV", "Number of sections in the domain"},
      {"MINNODECOUNT", "QZ_INTEGERPARAMETER", nullptr},
      {"NUMPOLYPOINTS", "QZ_POLYPOINTSPARAM_DOMAINREV", nullptr},
      {"QZ_POLYPOINT_SET1", "QZ_INTEGERSET", nullptr},
      {"POLYPOINT", "QZ_ARRAY_I<QZ_REALPARAMETER,QZ_REALPARAMETER>", nullptr},
      {"HIGHESTORDERDERIVATIVE", "QZ_INTEGERPARAMETER", nullptr},
      {"INTERIOR", "QZ_INTEGERSET", nullptr},
      {"ENDNODE", "QZ_INTEGERPARAMETER", "DO NOT EDIT - Index of the rightmost element in domain"},
  };
  QZ_ModelType* m = d.domain;
  ASSERT_EQ(m->PropertyCount(), static_cast<int>(want.size()));
  for (int i = 0; i < m->PropertyCount(); ++i) {
    const QZ_Containable* p = m->Property(i);
    EXPECT_STREQ(p->Name(), want[i].name);
    EXPECT_STREQ(p->TypeName(), want[i].type) << want[i].name;
    if (want[i].description)
      EXPECT_STREQ(p->Description(), want[i].description);
    else
      EXPECT_EQ(p->Description(), nullptr) << p->Name();
    EXPECT_EQ(p->Direction(), 0);
  }
  // The sections are the host's section models with their nine members.
  auto* section = d.Array(m, "SECTION").ElementAt(0)->AsModel();
  ASSERT_NE(section, nullptr);
  EXPECT_STREQ(section->TypeName(), "QZ_SECTIONDATAMODEL");
  V members;
  for (int i = 0; i < section->PropertyCount(); ++i)
    members.push_back(section->Property(i)->Name());
  EXPECT_EQ(members, (V{"STARTLOCATION", "PREFERREDSPACING", "NODESPACING", "SECTIONLENGTH",
                        "NUMELEMENTS", "STARTNODE", "NUMFINITEELEMENTS", "ELEMENTLENGTH",
                        "SECTIONINTERIOR"}));
  EXPECT_TRUE(m->ContainerDerivesFrom("model domainrev\tv11"));
  EXPECT_STREQ(m->QZ_DefaultDESCRIPTION(), "Model DOMAINREV\tV11");
}

TEST(DomainParameters, DefaultsBoundsAndValidMethods) {
  std::string error;
  QZ_ModelType* m = Models().Create("DOMAINREV", error);
  ASSERT_NE(m, nullptr) << error;
  auto param = [&](const char* name) { return dynamic_cast<QZ_VarParam*>(m->FindProperty(name)); };
  // Before any assignment runs.
  EXPECT_STREQ(param("DISCRETIZATIONMETHOD")->String(), "BFD1");
  EXPECT_EQ(param("NUMSECTIONS")->CurrentValue().ValueType(), QZ_VT_INTEGER);
  EXPECT_EQ(param("NUMSECTIONS")->Integer(), 1);
  EXPECT_EQ(param("NUMPOLYPOINTS")->Integer(), 0);
  EXPECT_EQ(param("NUMSECTIONS")->Lower(), 1.0);
  EXPECT_EQ(param("NUMPOLYPOINTS")->Lower(), 0.0);
  // The upper bounds are the host's integer parameter's.
  QZ_INTEGERPARAMETER plain;
  EXPECT_EQ(param("NUMSECTIONS")->Upper(), plain.Upper());
  EXPECT_EQ(param("NUMPOLYPOINTS")->Upper(), plain.Upper());
  EXPECT_STREQ(param("DISCRETIZATIONMETHOD")->ValidValues().Text(),
               "{\"BFD1\",\"BFD2\",\"CFD2\",\"CFD4\",\"FFD1\",\"FFD2\",\"OCFE2\",\"OCFE3\","
               "\"OCFE4\",\"UBFD4\"}");
  m->Release();
}

// A value beyond a bound or off the valid list is refused with a clear error.
TEST(DomainParameters, TheHostHoldsThemToTheirBoundsAndValidValues) {
  qztest::Sheet s;
  s.Add(Models(), "DOMAINREV", "D");
  std::string error;
  struct Case {
    const char* path;
    const char* value;
    const char* message;
  };
  for (const Case& c : {Case{"NUMSECTIONS", "0", "takes a value within its bounds"},
                        Case{"NUMPOLYPOINTS", "-1", "takes a value within its bounds"},
                        Case{"DISCRETIZATIONMETHOD", "RK4", "takes one of its valid values"}}) {
    EXPECT_FALSE(s.Flowsheet().Set("D", c.path, c.value, error)) << c.path;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  EXPECT_TRUE(s.Flowsheet().Set("D", "DISCRETIZATIONMETHOD", "ocfe2", error)) << error;
  EXPECT_TRUE(s.Flowsheet().Set("D", "NUMSECTIONS", "3", error)) << error;
}

// One section of length 1.0 with the domain's own spacing 0.125.
TEST(Domain, PlacesTheNodesOfOneSection) {
  struct Case {
    const char* method;
    int elements, finite, polypoints, minimum;
    double elementLength;
    std::vector<double> locations;  // of the first nodes
  };
  const double h9 = 3.0 * (1.0 / 9.0);
  for (const Case& c : std::vector<Case>{
           {"BFD1", 8, 8, 0, 2, 0.125, {0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0}},
           {"OCFE3", 9, 3, 2, 3, h9,
            {0.0, (1 + 0.21132 - 1) * h9, (1 + 0.78868 - 1) * h9, h9, (2 + 0.21132 - 1) * h9,
             (2 + 0.78868 - 1) * h9, 2 * h9}},
           {"CFD4", 8, 2, 3, 4, 0.125, {0.0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1.0}},
           {"OCFE4", 8, 2, 3, 4, 0.5,
            {0.0, 0.1127 * 0.5, 0.25, 0.8873 * 0.5, 0.5, (2 + 0.1127 - 1) * 0.5}},
       }) {
    SCOPED_TRACE(c.method);
    DomainSheet d(Config(c.method), false);
    ASSERT_TRUE(d.ok) << d.s.Errors();
    EXPECT_EQ(d.I("SECTION(1).NUMELEMENTS"), c.elements);
    EXPECT_EQ(d.I("SECTION(1).STARTNODE"), 0);
    EXPECT_EQ(d.I("ENDNODE"), c.elements);
    EXPECT_EQ(d.I("SECTION(1).NUMFINITEELEMENTS"), c.finite);
    EXPECT_EQ(d.I("NUMPOLYPOINTS"), c.polypoints);
    EXPECT_EQ(d.I("MINNODECOUNT"), c.minimum);
    EXPECT_DOUBLE_EQ(d.D("SECTION(1).ELEMENTLENGTH"), c.elementLength);
    EXPECT_EQ(d.Text("XDOMAIN", "QZ_VALUE_SET1"), SetText(0, c.elements));
    EXPECT_EQ(d.Keys(d.domain, "VALUE"), Range(0, c.elements));
    for (std::size_t n = 0; n < c.locations.size(); ++n)
      EXPECT_NEAR(d.D("VALUE(" + std::to_string(n) + ")"), c.locations[n], 1e-15) << n;
    EXPECT_NEAR(d.D("VALUE(" + std::to_string(c.elements) + ")"), 1.0, 1e-15);
    EXPECT_EQ(d.Text("XDOMAIN", "INTERIOR"), SetText(1, c.elements - 1));
  }
}

}  // namespace

namespace {

// One assignment run of the domain as the host would make it, outside the
// flowsheet's drive loop; what it reports for want of a driven model is
// dropped, a missing element kept.
std::vector<std::string> RunOnce(QZ_ModelType* domain) {
  domain->ExecuteAssignments(1, 1);
  std::vector<std::string> missing;
  for (const auto& r : qzhost::TakeStrayReports())
    if (r.find("has no element") != std::string::npos) missing.push_back(r);
  return missing;
}

// A section's length reads where the next section started before the run:
// a domain whose sections were just made (every start still 0) places the
// first section on the stale length, the next run on the right one. Even
// on the stale run no section has fewer elements than its method's formulas
// take.
TEST(Domain, TwoSectionsReachTheirPlacementOnTheSecondRun) {
  struct Case {
    const char* method;
    int stale;  // elements of section 1 on the stale run
  };
  for (const Case& c : {Case{"BFD1", 2}, Case{"FFD1", 2}, Case{"BFD2", 4}, Case{"FFD2", 2},
                        Case{"CFD2", 2}, Case{"CFD4", 4}, Case{"UBFD4", 8}, Case{"OCFE2", 2},
                        Case{"OCFE3", 3}, Case{"OCFE4", 4}}) {
    SCOPED_TRACE(c.method);
    DomainSheet d(Config(c.method).Domain("NUMSECTIONS", "2"), false);
    ASSERT_TRUE(d.ok) << d.s.Errors();
    int settled = d.I("SECTION(1).NUMELEMENTS");
    EXPECT_EQ(d.I("SECTION(2).NUMELEMENTS"), settled);
    EXPECT_EQ(d.I("SECTION(2).STARTNODE"), settled);
    EXPECT_EQ(d.I("ENDNODE"), 2 * settled);
    EXPECT_DOUBLE_EQ(d.D("SECTION(2).STARTLOCATION"), 0.5);

    d.s.State("XDOMAIN", "SECTION(2).STARTLOCATION", 0.0);
    EXPECT_EQ(RunOnce(d.domain), std::vector<std::string>{});
    EXPECT_EQ(d.D("SECTION(1).SECTIONLENGTH"), 0.0);
    EXPECT_EQ(d.I("SECTION(1).NUMELEMENTS"), c.stale);
    EXPECT_EQ(d.I("SECTION(2).NUMELEMENTS"), settled);
    EXPECT_EQ(d.I("ENDNODE"), c.stale + settled);

    EXPECT_EQ(RunOnce(d.domain), std::vector<std::string>{});
    EXPECT_EQ(d.I("SECTION(1).NUMELEMENTS"), settled);
    EXPECT_EQ(d.I("SECTION(2).STARTNODE"), settled);
    EXPECT_EQ(d.I("ENDNODE"), 2 * settled);
  }
  // BFD1 with the domain's own spacing: two sections of 8 elements.
  DomainSheet d(Config("BFD1").Domain("NUMSECTIONS", "2"), false);
  EXPECT_EQ(d.I("SECTION(1).NUMELEMENTS"), 8);
  EXPECT_EQ(d.I("ENDNODE"), 16);
}

// A run whose sections or nodes the host has not made yet assigns nothing to
// them: no element is written beyond its array's size.
TEST(Domain, AssignsNoElementTheHostHasNotMade) {
  DomainSheet d(Config("OCFE4"), false);
  ASSERT_TRUE(d.ok) << d.s.Errors();
  ASSERT_EQ(d.I("ENDNODE"), 8);
  // More sections, and a finer spacing, than the arrays were sized for.
  d.s.Set("XDOMAIN", "NUMSECTIONS", "3");
  d.s.Set("XDOMAIN", "SPACINGPREFERENCE", "0.01");
  EXPECT_EQ(RunOnce(d.domain), std::vector<std::string>{});
  EXPECT_EQ(d.Keys(d.domain, "VALUE"), Range(0, 8));
  EXPECT_EQ(d.Keys(d.domain, "SECTION"), "1");
  // The whole drive settles it.
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  EXPECT_EQ(d.Keys(d.domain, "SECTION"), "1,2,3");
  EXPECT_EQ(d.I("ENDNODE"), 3 * 36);
  EXPECT_NEAR(d.D("VALUE(108)"), 1.0, 1e-12);
  for (auto* r : d.s.Flowsheet().Records()) EXPECT_EQ(r->warnings, std::vector<std::string>{});
}

// Element counts of one section: rounded to the nearest (halves away from
// zero), at least MINNODECOUNT, up to whole finite elements, and never fewer
// than the method's formulas take.
TEST(Domain, CountsTheElementsOfASection) {
  struct Case {
    const char* method;
    const char* length;
    const char* spacing;
    int elements, finite;
  };
  for (const Case& c : std::vector<Case>{
           {"BFD1", "2.5", "1", 3, 3},     // 2.5 rounds to 3
           {"BFD1", "-2.5", "1", 2, 2},    // -3: below MINNODECOUNT
           {"BFD1", "0", "1", 2, 2},       // 0
           {"BFD1", "1", "0", 2, 2},       // no spacing: not a number of elements at all
           {"BFD1", "0", "0", 2, 2},       // zero over zero
           {"OCFE3", "8", "1", 9, 3},      // 8 up to a multiple of 3
           {"OCFE4", "5", "1", 8, 2},      // 5 up to a multiple of 4
           {"OCFE2", "1", "1", 2, 1},      // below MINNODECOUNT 2
           {"BFD2", "2", "1", 4, 2},       // the three-point formulas take four
           {"UBFD4", "4", "1", 8, 2},      // the biased five-point formulas take eight
           {"CFD4", "4", "1", 4, 1},
           {"ubfd4", "12", "1", 12, 3},    // the method's name in any case
       }) {
    SCOPED_TRACE(std::string(c.method) + " " + c.length + "/" + c.spacing);
    Config config(c.method);
    config.Domain("LENGTH", c.length).Domain("SPACINGPREFERENCE", c.spacing);
    DomainSheet d(config, false);
    ASSERT_TRUE(d.ok) << d.s.Errors();
    EXPECT_EQ(d.I("SECTION(1).NUMELEMENTS"), c.elements);
    EXPECT_EQ(d.I("SECTION(1).NUMFINITEELEMENTS"), c.finite);
    EXPECT_EQ(d.I("ENDNODE"), c.elements);
  }
}

// With second derivatives on the domain, its interior leaves out the
// section junctions and, for collocation, every finite-element boundary;
// without, only the two ends of the domain.
TEST(Domain, InteriorNodes) {
  struct Case {
    const char* method;
    int order;
    const char* interior;
  };
  for (const Case& c : std::vector<Case>{
           {"BFD1", 1, "{1,2,3,4,5,6,7}"},
           {"BFD1", 2, "{1,2,3,5,6,7}"},
           {"CFD2", 2, "{1,2,3,5,6,7}"},
           {"OCFE2", 2, "{1,3,5,7}"},
           {"OCFE4", 1, "{1,2,3,4,5,6,7}"},
           {"OCFE4", 2, "{1,2,3,5,6,7}"},
       }) {
    SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.order));
    DomainSheet d(Config(c.method).Lengths({4, 4}).Spacing(1).Order(c.order), false);
    ASSERT_TRUE(d.ok) << d.s.Errors();
    EXPECT_EQ(d.Text("XDOMAIN", "INTERIOR"), c.interior);
  }
}

// Sections of unequal length: each placed on its own spacing, the nodes
// running on from one section into the next.
TEST(Domain, SectionsOfUnequalLength) {
  DomainSheet d(Config("OCFE3").Lengths({0.3, 0.7}), false);
  ASSERT_TRUE(d.ok) << d.s.Errors();
  EXPECT_EQ(d.I("SECTION(1).NUMELEMENTS"), 6);   // 0.3 / 0.0625 = 4.8: 5, up to 6
  EXPECT_EQ(d.I("SECTION(2).NUMELEMENTS"), 12);  // 11.2: 11, up to 12
  EXPECT_EQ(d.I("SECTION(2).STARTNODE"), 6);
  EXPECT_DOUBLE_EQ(d.D("SECTION(1).ELEMENTLENGTH"), 3 * (0.3 / 6));
  EXPECT_DOUBLE_EQ(d.D("SECTION(2).ELEMENTLENGTH"), 3 * (0.7 / 12));
  EXPECT_DOUBLE_EQ(d.D("VALUE(6)"), 0.3);
  EXPECT_DOUBLE_EQ(d.D("VALUE(18)"), 1.0);
  EXPECT_NEAR(d.D("VALUE(7)"), 0.3 + 0.21132 * 0.175, 1e-15);
  for (int n = 1; n <= 18; ++n)
    EXPECT_LT(d.D("VALUE(" + std::to_string(n - 1) + ")"), d.D("VALUE(" + std::to_string(n) + ")"));
}

// A method without inner points given some from outside: the elements come
// in finite elements of two, whose inner node sits at POLYPOINT(1) (0 unless
// given).
TEST(Domain, FirstOrderMethodWithInnerPointsFromOutside) {
  DomainSheet d(Config("BFD1").Domain("NUMPOLYPOINTS", "1"));
  ASSERT_TRUE(d.ok) << d.s.Errors();
  EXPECT_EQ(d.I("SECTION(1).NUMELEMENTS"), 8);
  EXPECT_EQ(d.I("SECTION(1).NUMFINITEELEMENTS"), 4);
  EXPECT_DOUBLE_EQ(d.D("SECTION(1).ELEMENTLENGTH"), 0.25);
  EXPECT_DOUBLE_EQ(d.D("VALUE(2)"), 0.25);
  EXPECT_DOUBLE_EQ(d.D("VALUE(3)"), 0.25);
  EXPECT_DOUBLE_EQ(d.D("VALUE(8)"), 1.0);
}

TEST(LengthDomain, IsTheDomainUnderItsOwnIdentity) {
  DomainSheet d(Config("CFD2").Type("LENGTHDOMAINREV").Lengths({0.5, 1.5}).Integrals());
  ASSERT_TRUE(d.ok) << d.s.Errors();
  EXPECT_STREQ(d.domain->QZ_DefaultDESCRIPTION(), "Model LENGTHDOMAINREV\tV11");
  EXPECT_TRUE(d.domain->ContainerDerivesFrom("Model LENGTHDOMAINREV\tV11"));
  EXPECT_TRUE(d.domain->ContainerDerivesFrom("MODEL DOMAINREV\tV11"));
  EXPECT_FALSE(d.domain->ContainerDerivesFrom("Model DISTRIBUTION1DREV\tV11"));
  EXPECT_EQ(d.domain->PropertyCount(), 16);
  EXPECT_EQ(d.I("ENDNODE"), 4 + 12);  // spacing 0.125: 0.5 and 1.5 long
  EXPECT_EQ(d.Domain().assignments.front().level, 0);  // one level below its own
  // The variable takes it for its domain.
  EXPECT_FALSE(d.Variable().equations.empty());
}

}  // namespace
