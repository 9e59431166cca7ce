// The host allocator. Every block the model library allocates comes from
// here; the host counts live blocks and bytes so a test can see that
// everything handed out came back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/api.h"

extern "C" {
// Gives a block of `size` bytes, or null when the host cannot allocate.
QZHOST_API void* MyAllocate(std::size_t size);
// Takes back a block given by MyAllocate; null is ignored. A pointer the
// allocator never gave out is reported and not freed.
QZHOST_API void MyFree(void* block);
}

namespace qzhost {

struct AllocatorStats {
  std::int64_t liveBlocks = 0;
  std::int64_t liveBytes = 0;
  std::int64_t totalAllocations = 0;  // successful and failed
  std::int64_t foreignFrees = 0;      // MyFree of a pointer it never gave out
};

QZHOST_API AllocatorStats Allocator();

// Test hook: the n-th allocation from now (1 = the next one) fails; 0 clears.
QZHOST_API void FailAllocationAt(std::int64_t n);

}  // namespace qzhost
