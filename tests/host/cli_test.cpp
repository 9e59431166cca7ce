// qzhost on the command line: the show format and its errors.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/support.h"

namespace {

using qztest::RunQzhost;

std::string Lib() { return " --library \"" + std::string(QZMODELS_PATH) + "\""; }

TEST(Qzhost, ShowsTheSimpleReliefValveFlux) {
  auto p = RunQzhost("show PSV_SIMPLE" + Lib());
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_EQ(p.out,
            "property 1 DPMAX QZ_Global<QZ_REALPARAMETER> dir 0\n"
            "property 2 DPMIN QZ_Global<QZ_REALPARAMETER> dir 0\n"
            "property 3 EPS QZ_Global<QZ_REALPARAMETER> dir 0\n"
            "property 4 UCF8 QZ_Global<QZ_REALPARAMETER> dir 0\n"
            "property 5 P_DROP QZ_PRESS_DIFF dir 0\n"
            "property 6 PDROPC QZ_PRESS_DROP dir 0\n"
            "property 7 FLUX QZ_FLUX_MASS dir 0\n"
            "property 8 MW QZ_MOLWEIGHT dir 0\n"
            "property 9 RHO QZ_DENS_MOL dir 0\n"
            "property 10 AREA_RATIO QZ_CONSTANT dir 0\n"
            "assign 1 DPMAX = 5000.0\n"
            "assign 2 DPMIN = 0.0\n"
            "assign 3 EPS = 1e-05\n"
            "assign 4 UCF8 = 1e-05\n"
            "equation 0 \"DP_Limited[1]\" group +1\n"
            "  nonzeros PDROPC P_DROP\n"
            "  stream [proc PLIMIT 1] PDROPC P_DROP\n"
            "  infix PDROPC - PLIMIT[1](P_DROP)\n"
            "equation 1 \"MassFlux\" group +2\n"
            "  nonzeros FLUX AREA_RATIO AREA_RATIO MW PDROPC UCF8 RHO FLUX EPS\n"
            "  stream [20] [22] [21] FLUX [20] 1 [21] AREA_RATIO AREA_RATIO [21] 2.0 MW [22] [21] "
            "[22] PDROPC UCF8 RHO [19] FLUX EPS\n"
            "  infix FLUX*(1 - AREA_RATIO*AREA_RATIO)/(2.0*MW) - PDROPC/UCF8*RHO/(FLUX + EPS)\n");
}

TEST(Qzhost, ShowsConditionalEquationsFramed) {
  auto p = RunQzhost("show FRAMEPROBE --library \"" + std::string(QZTESTMODELS_PATH) + "\"");
  EXPECT_EQ(p.code, 0) << p.err;
  auto at = p.out.find("if \"QZ_If3\" depth 1\nequation 4 \"QZ_Eqn3\" group +3\n");
  ASSERT_NE(at, std::string::npos) << p.out;
  EXPECT_NE(p.out.find("condition [10] X -1.0\nelse\nequation 4 \"QZ_Eqn5\" group +3\n"
                       "  nonzeros X\n  stream [1] X\n  infix +X\nendif\nendif\n",
                       at),
            std::string::npos)
      << p.out;
}

TEST(Qzhost, ASetValueAppearsAndWins) {
  auto p = RunQzhost("show PSV_SIMPLE --set EPS=0.001 --set AREA_RATIO=0.5" + Lib());
  EXPECT_EQ(p.code, 0) << p.err;
  // recorded, overridden by the value in force
  EXPECT_NE(p.out.find("assign 3 EPS = 1e-05 (outside: 0.001)\n"), std::string::npos) << p.out;
}

TEST(Qzhost, ConnectsFeedsAndPorts) {
  auto p = RunQzhost("show INLETMIXER --components A,B --connect IN_F=S1,S2,S3:A" + Lib());
  // The third feed lacks component B: the mixer's equations reach a missing
  // element, which the host reports.
  EXPECT_EQ(p.code, 1) << p.err;
  EXPECT_NE(p.err.find("IN_F.CONNECTION(S3).Z(B) has no element"), std::string::npos) << p.err;
  p = RunQzhost("show INLETMIXER --components A,B --connect IN_F=S1,S2,S3" + Lib());
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("assign 5 NC = 3\n"), std::string::npos) << p.out;
  p = RunQzhost("show MATERIALSTREAMKDX --components A --connect IN_F" + Lib());
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("equation 1 \"QZ_Eqn2\" group +1"), std::string::npos) << p.out;
}

TEST(Qzhost, BadInputGetsAClearErrorAndNoCrash) {
  struct Case {
    std::string args;
    int code;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{
           {"show NO_SUCH_MODEL" + Lib(), 1, "the library has no model type NO_SUCH_MODEL"},
           {"show PSV_SIMPLE --set NOPE=1" + Lib(), 2, "PSV_SIMPLE has no property NOPE"},
           {"show PSV_SIMPLE --set FLUX=fast" + Lib(), 1, "\"fast\" is not a real number"},
           {"show PSV_SIMPLE --set FLUX.SPEC=7" + Lib(), 1, "is not a spec code"},
           {"show PSV_SIMPLE --set FLUX" + Lib(), 2, "--set needs NAME=VALUE"},
           {"show PSV_SIMPLE --frobnicate" + Lib(), 2, "unknown option --frobnicate"},
           {"show" + Lib(), 2, "show needs a model name"},
           {"dance", 2, "unknown command dance"},
           {"show PSV_SIMPLE --library /no/such/library.so", 1, "cannot load /no/such/library.so"},
           {"show INLETMIXER --connect IN_F=" + Lib(), 2, "no connection names after '='"},
           {"show INLETMIXER --connect IN_F=S1:" + Lib(), 2, "no components after ':'"},
           {"show INLETMIXER --connect IN_F" + Lib(), 1, "is a multiport: name its connections"},
           {"show MATERIALSTREAMKDX --connect IN_F=S1" + Lib(), 1, "is a single port"},
           {"show PSV_SIMPLE --connect FLUX" + Lib(), 1, "\"FLUX\" is no port"},
       }) {
    auto p = RunQzhost(c.args);
    EXPECT_EQ(p.code, c.code) << c.args << "\n" << p.err;
    EXPECT_NE(p.err.find(c.message), std::string::npos) << c.args << "\n" << p.err;
  }
}

}  // namespace
