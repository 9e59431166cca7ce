// A procedure-call statement of a model written on the frame: the stack and
// heap objects agree, and the heap object lives until the host lets go of it.

#include <gtest/gtest.h>

#include "host/memory.h"
#include "tests/procedures/fakes.h"
#include "tests/support/support.h"

namespace {

struct ProcedureProbeCounts {
  int setUp, pattern, destroyed;
};

ProcedureProbeCounts* Counts() {
  using Fn = ProcedureProbeCounts* (*)();
  auto fn = reinterpret_cast<Fn>(qztest::TestModels().Symbol("ProcedureProbeCountsOf"));
  EXPECT_NE(fn, nullptr);
  return fn ? fn() : nullptr;
}

TEST(ProcedureLifecycle, StackAndHeapObjectsAgreeAndTheHeapOneIsFreedOnce) {
  ProcedureProbeCounts* counts = Counts();
  ASSERT_NE(counts, nullptr);
  *counts = {};
  auto before = qzhost::Allocator();
  {
    qztest::Sheet s;
    s.Add(qztest::TestModels(), "PROCPROBE");
    ASSERT_TRUE(s.Run()) << s.Errors();
    auto& r = s.Record("PROCPROBE");
    // One object of each kind; the stack one is gone, the heap one is held
    // by the host after the model's Release.
    EXPECT_EQ(counts->setUp, 1);
    EXPECT_EQ(counts->pattern, 1);
    EXPECT_EQ(counts->destroyed, 1);
    ASSERT_EQ(r.equations.size(), 3u);
    EXPECT_EQ(r.equations[0].name, "Probe[1]");
    EXPECT_EQ(r.equations[1].name, "Probe[2]");
    EXPECT_EQ(qztest::Text(r, r.equations[1].stream), "[proc PROBE 2] Y2 X Z");
    EXPECT_EQ(r.setup[0].procNonZeros, 2 * (1 + 2));
    EXPECT_EQ(r.declaredNonZeros, 6 + 2);
    EXPECT_EQ(r.equations[2].group - r.firstGroup, 2);
    QZ_ProcedureType* proc = r.equations[0].proc;
    ASSERT_NE(proc, nullptr);
    EXPECT_EQ(proc, r.equations[1].proc);
    EXPECT_GT(proc->RefCount(), 0u);

    // The heap object still evaluates its equations.
    qztest::FakeRoutine fake("probes", "PROBE", [](qztest::RoutineArgs& a) {
      double x = a.in[a.inOffsets[0]], k = a.in[a.inOffsets[1]], z = a.in[a.inOffsets[2]];
      a.out[a.outOffsets[0]] = x + k + z;
      a.out[a.outOffsets[1]] = x * z;
      EXPECT_EQ(*a.hostWord, 3);  // the statement's mode
    });
    s.State("PROCPROBE", "X", 2.0);
    s.State("PROCPROBE", "Z", 3.0);
    s.State("PROCPROBE", "Y1", 0.0);
    s.State("PROCPROBE", "Y2", 6.5);
    auto res = qzhost::ActiveResiduals(r, {});
    EXPECT_EQ(res[0], 0.0 - 5.0);
    EXPECT_EQ(res[1], 6.5 - 6.0);
    EXPECT_EQ(fake.Runs(), 1);  // both residuals from one run
    EXPECT_GT(qzhost::Allocator().liveBlocks, before.liveBlocks);
  }
  EXPECT_EQ(counts->destroyed, 2);
  auto after = qzhost::Allocator();
  EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  EXPECT_EQ(after.liveBytes, before.liveBytes);
  EXPECT_EQ(after.foreignFrees, before.foreignFrees);
}

}  // namespace
