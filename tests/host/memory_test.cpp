#include <gtest/gtest.h>

#include "host/memory.h"

namespace {

TEST(Allocator, CountsLiveBlocksAndBytes) {
  qzhost::FailAllocationAt(0);
  auto before = qzhost::Allocator();
  void* a = MyAllocate(100);
  void* b = MyAllocate(28);
  auto during = qzhost::Allocator();
  EXPECT_EQ(during.liveBlocks - before.liveBlocks, 2);
  EXPECT_EQ(during.liveBytes - before.liveBytes, 128);
  MyFree(a);
  MyFree(b);
  MyFree(nullptr);
  auto after = qzhost::Allocator();
  EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  EXPECT_EQ(after.liveBytes, before.liveBytes);
}

TEST(Allocator, TheNthAllocationFails) {
  qzhost::FailAllocationAt(2);
  void* a = MyAllocate(8);
  void* b = MyAllocate(8);
  void* c = MyAllocate(8);
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(b, nullptr);
  EXPECT_NE(c, nullptr);  // only the one
  MyFree(a);
  MyFree(c);
}

TEST(Allocator, AForeignBlockIsReportedNotFreed) {
  auto before = qzhost::Allocator();
  int local = 0;
  MyFree(&local);
  EXPECT_EQ(qzhost::Allocator().foreignFrees, before.foreignFrees + 1);
}

}  // namespace
