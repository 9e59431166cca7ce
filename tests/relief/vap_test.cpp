// The ideal-gas relief method, driven alone through its exported factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;

TEST(IdealGas, RegistersAssignsAndPushesItsNineEquations) {
  qztest::Method m("PSV_VAP", {"A", "B", "C", "D"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  auto lines = qztest::PropertyLines(*m.r().model);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[12], "CP_V|QZ_CP_MOL|Molar vapor heat capacity, con P");
  EXPECT_EQ(lines[19], "PSI_SQ|QZ_POS_LARGE|Flow function");
  V assigned = qztest::AssignmentLines(m.r());
  for (const char* line : {"4 UCF8=1e-05", "5 K.LOWER=1.00001", "8 Y(D)=0.25", "9 CP_V=1",
                           "10 CV_V=1", "12 ETA_CRIT=1.0"})
    EXPECT_NE(std::find(assigned.begin(), assigned.end(), line), assigned.end()) << line;
  EXPECT_EQ(m.Count(), 9);
  m.ExpectNonZerosFollowTheStreams();
  EXPECT_EQ(m.Stream("MassFlux"),
            "[20] [21] [22] [21] [21] FLUX [39] [19] FLUX EPS [20] 1 [21] AREA_RATIO AREA_RATIO "
            "[21] 2.0 MW UCF8 [21] [21] PSI_SQ P RHO");
  EXPECT_EQ(m.NonZerosOf("FlowFunction"), (V{"PSI_SQ", "K", "K", "ETA", "K", "ETA", "K", "K"}));
  EXPECT_EQ(qztest::Equations(m.r(), "VapHeatCapConV[1]").at(0)->procStatement, 605953200);
  V layout = qztest::LayoutLines(m.r());
  auto at = std::find(layout.begin(), layout.end(), "if QZ_If1 1 [12] ETA_A ETA_CRIT");
  ASSERT_NE(at, layout.end());
  EXPECT_EQ(V(at + 1, at + 4), (V{"Pressurefactor", "CriticalFlag", "close"}));
}

// The worked numbers: K 1.4, and a heat-capacity ratio at its floor.
TEST(IdealGas, TheCriticalRatioAndFlowFunction) {
  qztest::Method m("PSV_VAP", {"A"});
  ASSERT_TRUE(m.s.Run()) << m.s.Errors();
  struct Case {
    double cp, cv, k, etaCrit, psi;
  };
  for (const Case& c : std::vector<Case>{{1.4, 1.0, 1.4, 0.5282818, 0.2344286},
                                         {1.0, 1.0, 1.00001, 0.606528, NAN}}) {
    m.s.State("M", "CP_V", c.cp);
    m.s.State("M", "CV_V", c.cv);
    m.s.State("M", "K", c.k);
    EXPECT_NEAR(m.Residual("QZ_Eqn3"), 0.0, 1e-15) << c.cp;
    m.s.State("M", "ETA_CRIT", c.etaCrit);
    EXPECT_NEAR(m.Residual("CriticalPresFactor"), 0.0, 5e-7) << c.cp;
    if (std::isnan(c.psi)) continue;
    // Critical flow at the exit ratio equal to the critical one.
    m.s.State("M", "ETA_A", c.etaCrit);
    m.s.State("M", "ETA", c.etaCrit);
    m.s.State("M", "CRITICAL_FLOW", 1.0);
    m.s.State("M", "PSI_SQ", c.psi);
    auto names = qzhost::ActiveEquations(m.r(), {});
    for (const auto& [index, residual] : qzhost::ActiveResiduals(m.r(), {})) {
      if (names.at(index) == "Pressurefactor" || names.at(index) == "CriticalFlag") {
        EXPECT_EQ(residual, 0.0) << names.at(index);
      }
    }
    EXPECT_NEAR(m.Residual("FlowFunction"), 0.0, 5e-7);
    // The flux from its square.
    m.s.State("M", "P", 10.0);
    m.s.State("M", "RHO", 0.4);
    m.s.State("M", "MW", 29.0);
    m.s.State("M", "AREA_RATIO", 0.0);
    const double flux = std::sqrt(2.0 * 0.4 * 29.0 * 10.0 * c.psi / 1e-5);
    m.s.State("M", "FLUX", flux);
    EXPECT_NEAR(m.Residual("MassFlux"), 0.0, 1e-6 * flux);
  }
}

}  // namespace
