#include "host/memory.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace {

struct Heap {
  std::mutex lock;
  std::unordered_map<void*, std::size_t> blocks;
  qzhost::AllocatorStats stats;
  std::int64_t failAt = 0;  // countdown; the allocation that reaches 1 fails
};

Heap& TheHeap() {
  static Heap* heap = new Heap;  // outlives every static destructor
  return *heap;
}

}  // namespace

extern "C" void* MyAllocate(std::size_t size) {
  Heap& h = TheHeap();
  std::lock_guard<std::mutex> guard(h.lock);
  ++h.stats.totalAllocations;
  if (h.failAt > 0 && --h.failAt == 0) return nullptr;
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) return nullptr;
  h.blocks.emplace(block, size);
  ++h.stats.liveBlocks;
  h.stats.liveBytes += static_cast<std::int64_t>(size);
  return block;
}

extern "C" void MyFree(void* block) {
  if (!block) return;
  Heap& h = TheHeap();
  std::lock_guard<std::mutex> guard(h.lock);
  auto it = h.blocks.find(block);
  if (it == h.blocks.end()) {
    ++h.stats.foreignFrees;
    std::fprintf(stderr, "qzhost: MyFree of a block the host never allocated (%p)\n", block);
    return;
  }
  --h.stats.liveBlocks;
  h.stats.liveBytes -= static_cast<std::int64_t>(it->second);
  h.blocks.erase(it);
  std::free(block);
}

namespace qzhost {

AllocatorStats Allocator() {
  Heap& h = TheHeap();
  std::lock_guard<std::mutex> guard(h.lock);
  return h.stats;
}

void FailAllocationAt(std::int64_t n) {
  Heap& h = TheHeap();
  std::lock_guard<std::mutex> guard(h.lock);
  h.failAt = n > 0 ? n : 0;
}

}  // namespace qzhost
