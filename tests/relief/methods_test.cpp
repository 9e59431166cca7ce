// Every relief flow method and the fit, for every valid-phase,
// true-component and polymer setting: the stand-in's checks find nothing
// wrong with what they register and push, sub-models included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

TEST(ReliefMethods, EveryOptionSettingPassesTheStreamChecks) {
  for (const char* type :
       {"PSV_SPECVOLC", "PSV_HFF", "PSV_SW", "PSV_HEMS", "PSV_HEMD", "PSV_DIENER", "PSV_SUBCOOLED"})
    for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Only"})
      for (const char* truecomps : {"No", "Yes"})
        for (const char* polymer : {"No", "Yes"}) {
          SCOPED_TRACE(std::string(type) + " " + phases + " " + truecomps + " " + polymer);
          // Some methods have no true-component switch.
          const bool sw = std::string(type) == "PSV_SW" || std::string(type) == "PSV_SUBCOOLED";
          qztest::Method m(type, {"A", "B", "C"},
                           {{"VALIDPHASES", phases},
                            {"TRUECOMPS", sw ? nullptr : truecomps},
                            {"POLYMERPROP", polymer},
                            {"SEGMENTS", "S1,S2"}});
          ASSERT_TRUE(m.s.Run()) << m.s.Errors();
          EXPECT_TRUE(m.s.Errors().empty()) << m.s.Errors();
          for (qzhost::ModelRecord* r : m.s.Flowsheet().SubRecords("M")) {
            EXPECT_TRUE(r->errors.empty()) << r->block;
            EXPECT_TRUE(r->warnings.empty()) << r->block;
          }
          EXPECT_TRUE(m.r().warnings.empty());
          EXPECT_GT(m.Count(), 0);
          m.ExpectNonZerosFollowTheStreams();
        }
}

}  // namespace
