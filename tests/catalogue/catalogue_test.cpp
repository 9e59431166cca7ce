// Every model type the library exports, in every configuration of the
// catalogue: a reference run, a run for each allocation of its life cycle
// that can fail, and random configurations drawn from what its host types
// allow.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "host/library.h"
#include "host/ceiling.h"
#include "host/memory.h"
#include "tests/support/catalogue.h"
#include "tests/support/support.h"

namespace {

using qztest::Catalogue;
using qztest::Config;
using qztest::Outcome;

std::string Show(const Config& c) { return "qzhost show " + c.Arguments(); }

TEST(Catalogue, HoldsEveryModelTypeTheLibraryExports) {
  std::string error;
  auto exports = qzhost::ReadExportTable(QZMODELS_PATH, error);
  ASSERT_TRUE(error.empty()) << error;
  std::set<std::string> listed;
  for (const auto& row : Catalogue()) listed.insert(qztest::Parse(row).model);
  for (const auto& model : qzhost::ModelTypes(exports))
    EXPECT_TRUE(listed.count(model)) << model << " has no row in the catalogue";
}

TEST(Catalogue, ARowReadsBackAsItsCommandLine) {
  for (const auto& row : Catalogue()) EXPECT_EQ(qztest::Parse(row).Arguments(), qztest::Parse(qztest::Parse(row).Arguments()).Arguments());
  EXPECT_THROW(qztest::Parse("PSV_SIMPLE --nosuch"), std::invalid_argument);
  EXPECT_THROW(qztest::Parse("PSV_SIMPLE --set"), std::invalid_argument);
  // A value with blanks stands in quotes, as a shell reads it.
  Config q = qztest::Parse("CONDENSER --components A,B --set 'HEATOPT=Constant temperature'");
  ASSERT_EQ(q.sets.size(), 1u);
  EXPECT_EQ(q.sets[0].second, "Constant temperature");
  EXPECT_EQ(q.Arguments(), "CONDENSER --components A,B --set \"HEATOPT=Constant temperature\"");
  EXPECT_EQ(qztest::Parse(q.Arguments()).sets, q.sets);
  EXPECT_THROW(qztest::Parse("CONDENSER --set 'HEATOPT=Constant"), std::invalid_argument);
}

class Row : public testing::TestWithParam<std::string> {};

TEST_P(Row, RunsCleanAndLeavesNothingBehind) {
  Config c = qztest::Parse(GetParam());
  Outcome o = qztest::Drive(c);
  EXPECT_TRUE(o.ok) << Show(c) << "\n" << o.Counts() << "\n" << o.errors;
  EXPECT_GT(o.properties, 0) << Show(c);
  qztest::Lifecycle life = qztest::Count(c);
  EXPECT_EQ(life.leakedBlocks, 0) << Show(c);
}

// Each allocation of the life cycle fails in turn: the run ends normally
// with the reference counts, or with a host error; nothing is left behind.
TEST_P(Row, SurvivesEveryAllocationFailing) {
  Config c = qztest::Parse(GetParam());
  Outcome reference = qztest::Drive(c);
  ASSERT_TRUE(reference.ok) << Show(c) << "\n" << reference.errors;
  qztest::Lifecycle life = qztest::Count(c);
  bool all = std::getenv("QZ_SWEEP_ALL") != nullptr;
  for (std::int64_t k : qztest::SweepPoints(life.allocations, all)) {
    auto before = qzhost::Allocator();
    qzhost::FailAllocationAt(k);
    Outcome o = qztest::Drive(c);
    qzhost::FailAllocationAt(0);
    auto after = qzhost::Allocator();
    ASSERT_EQ(after.liveBlocks, before.liveBlocks)
        << Show(c) << ": allocation " << k << " of " << life.allocations << " failed, blocks left";
    if (o.ok)
      ASSERT_TRUE(o.SameCounts(reference))
          << Show(c) << ": allocation " << k << " failed and the run ended well but with "
          << o.Counts() << " against " << reference.Counts();
    else if (o.created)
      ASSERT_FALSE(o.errors.empty()) << Show(c) << ": allocation " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Row, testing::ValuesIn(Catalogue()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return "Row" + std::to_string(info.index);
                         });

// Random configurations of every model type: each passes the stream checks
// or ends with a host error. QZ_RANDOM_SEED and QZ_RANDOM_COUNT choose the
// seed and the number of configurations.
TEST(Catalogue, RandomConfigurationsRunOrEndWithAHostError) {
  std::uint64_t seed = 20261217;
  int count = 300;
  if (const char* s = std::getenv("QZ_RANDOM_SEED")) seed = std::strtoull(s, nullptr, 10);
  if (const char* n = std::getenv("QZ_RANDOM_COUNT")) count = std::atoi(n);
  std::string error;
  auto types = qzhost::ModelTypes(qzhost::ReadExportTable(QZMODELS_PATH, error));
  ASSERT_FALSE(types.empty()) << error;
  // Parameters at their bounds ask for sets past any ceiling: this suite runs
  // many programs at once, so a run here may hold half a million elements.
  struct Ceiling {
    long long was = qzhost::MaxElements();
    Ceiling() { qzhost::SetMaxElements(500'000); }
    ~Ceiling() { qzhost::SetMaxElements(was); }
  } ceiling;
  for (int i = 0; i < count; ++i) {
    const std::string& model = types[i % types.size()];
    Config c = qztest::RandomConfig(model, seed);
    if (std::getenv("QZ_RANDOM_SHOW")) std::fprintf(stderr, "%s\n", Show(c).c_str());
    auto before = qzhost::Allocator();
    Outcome o = qztest::Drive(c);
    auto after = qzhost::Allocator();
    EXPECT_TRUE(o.ok || !o.errors.empty()) << Show(c);
    ASSERT_EQ(after.liveBlocks, before.liveBlocks) << Show(c) << ": blocks left";
  }
}

// Configurations the random runs found faults with, kept: each ends, well
// or with a host error, and leaves nothing behind.
TEST(Catalogue, FoundConfigurationsEndCleanly) {
  const char* found[] = {
      // A procedure's array argument over a set past the element ceiling:
      // the procedure object made for the stream was not released.
      "USERREACTION --components C1,C2 --enclosing --set NR=4 --set MODTYPE=TUBAX --set RELWRK=5 "
      "--set INTWORK=-2 --set NINT=2147483647 --set NBREL=-1 --set DISTI_IHLBAS=3 "
      "--set ISEXPORTEDSSMODEL=No",
      // An array over a set past the ceiling and an empty one: the array had
      // no elements to make, so its large set went unrefused and the host
      // ran out of memory laying out its positions.
      "PUMPPERFCURVE --components C1 --enclosing --set NPTE=2147483647",
      // A point count at the least whole number, negated to switch a phase's
      // nodes off: a signed overflow (sanitizer).
      "TUBAX_COOLANT --components A --set NPTS=-2147483648 --set CVALIDPHASES=Vapor-Only",
      "PIPE_INT2 --enclosing --components A --set NPTS=-2147483648",
      // Two sections of the largest element count: the second section's end
      // overflowed to the ENDNODE given, the layout passed, and the
      // difference formulas ran over two billion nodes until memory ran out.
      "TUBAX_COOLANT1 --components C1,C2 --connect IN_C --connect OUT_C --set XLEN.NUMSECTIONS=2 "
      "--set XLEN.MINNODECOUNT=2147483647 --set XLEN.ENDNODE=-2",
  };
  for (const char* row : found) {
    Config c = qztest::Parse(row);
    auto before = qzhost::Allocator();
    Outcome o = qztest::Drive(c);
    EXPECT_TRUE(o.ok || !o.errors.empty()) << Show(c);
    EXPECT_EQ(qzhost::Allocator().liveBlocks, before.liveBlocks) << Show(c) << ": blocks left";
  }
}

}  // namespace
