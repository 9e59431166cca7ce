// qzhost shows a distributed variable over a domain of any method, number
// of sections and section lengths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using qztest::RunQzhost;

std::string Lib() { return " --library \"" + std::string(QZMODELS_PATH) + "\""; }

TEST(QzhostDomain, ShowsTheVariableOverAShapedDomain) {
  auto p = RunQzhost("show DISTRIBUTION1DREV --method OCFE3 --lengths 0.3,0.7 --set INTEGRALS=idx" +
                     Lib());
  ASSERT_EQ(p.code, 0) << p.err;
  for (const char* line : {
           "property 1 XDOMAIN QZ_External<QZ_DOMAINREV> dir 0\n",
           "assign 11 INTEGRALS = \"None\" (outside: {\"idx\"})\n",
           "equation 0 \"QZ_Eqn1\" group +1\n  nonzeros IDX(0)\n  stream [1] IDX(0)\n",
           "equation 1 \"QZ_Eqn87\" group +10\n",
           "  stream [20] [21] DDX(0) XDOMAIN.SECTION(1).ELEMENTLENGTH [19] [20] [19] [21] -7.0 "
           "VALUE(0) [21] 8.19615 VALUE(1) [21] 2.19615 VALUE(2) VALUE(3)\n",
           // The domain follows, its paths as the variable's link names them.
           "model XDOMAIN\n",
           "assign 32 SECTION(1).NUMELEMENTS = 6\n",
           "assign 32 SECTION(2).NUMELEMENTS = 12\n",
           "assign 33 SECTION(2).STARTNODE = 6\n",
           "assign 44 ENDNODE = 18\n",
           "assign 49 VALUE(18) = 1.0\n",
       })
    EXPECT_NE(p.out.find(line), std::string::npos) << line << "\n" << p.out;
  EXPECT_EQ(p.out.find("QZ_Eqn2\""), std::string::npos);  // no other method's equations
  EXPECT_EQ(p.err, "");
}

TEST(QzhostDomain, EveryMethodOverOneTwoAndThreeSections) {
  for (const char* method : {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "CFD4", "UBFD4", "OCFE2",
                             "OCFE3", "OCFE4"})
    for (const char* sections : {"1", "2", "3"}) {
      auto p = RunQzhost(std::string("show DISTRIBUTION1DREV --method ") + method + " --sections " +
                         sections + " --set XDOMAIN.USESMOOTHING=No" + Lib());
      EXPECT_EQ(p.code, 0) << method << " " << sections << "\n" << p.err;
    }
}

TEST(QzhostDomain, ShowsADomainOnItsOwn) {
  auto p = RunQzhost("show LENGTHDOMAINREV --method CFD4 --lengths 0.5,0.5,1" + Lib());
  ASSERT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("assign 32 SECTION(3).NUMELEMENTS = 12\n"
                       "assign 33 SECTION(3).STARTNODE = 16\n"),
            std::string::npos)
      << p.out;
  EXPECT_NE(p.out.find("assign 44 ENDNODE = 28\n"), std::string::npos) << p.out;
  EXPECT_EQ(p.out.find("model XDOMAIN"), std::string::npos);
}

TEST(QzhostDomain, BadDomainFlagsGetAClearError) {
  struct Case {
    std::string args;
    int code;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{
           {"show DISTRIBUTION1DREV --lengths 0.3,-1", 2,
            "--lengths takes positive numbers, not -1"},
           {"show DISTRIBUTION1DREV --lengths 0.3,x", 2, "--lengths takes positive numbers, not x"},
           {"show DISTRIBUTION1DREV --lengths ,", 2, "--lengths needs at least one length"},
           {"show DISTRIBUTION1DREV --sections 2 --lengths 1,2,3", 2,
            "--sections 2 and 3 --lengths disagree"},
           {"show DISTRIBUTION1DREV --method RK4", 1,
            "the domain's DISCRETIZATIONMETHOD=RK4: \"DISCRETIZATIONMETHOD\" takes one of its "
            "valid values"},
           {"show DISTRIBUTION1DREV --sections 0", 2,
            "--sections takes a whole number from 1 to 2147483647, not 0"},
           {"show DISTRIBUTION1DREV --sections two", 2,
            "--sections takes a whole number from 1 to 2147483647, not two"},
           {"show PSV_SIMPLE --method BFD1", 1,
            "--method, --sections and --lengths take a domain, or a model that links to one"},
       }) {
    auto p = RunQzhost(c.args + Lib());
    EXPECT_EQ(p.code, c.code) << c.args << "\n" << p.err;
    EXPECT_NE(p.err.find(c.message), std::string::npos) << c.args << "\n" << p.err;
  }
  auto p = RunQzhost("show DISTRIBUTION1DREV" + Lib() + " --method");
  EXPECT_EQ(p.code, 2);
  EXPECT_NE(p.err.find("--method needs a method name"), std::string::npos) << p.err;
}

}  // namespace
