#include "host/memory.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

// Each block carries a header of its own ahead of what the caller sees: its
// size and a tag made from its address. The tag tells the allocator's own
// blocks from others without a table, and the counts are atomic, so neither
// an allocation nor a free takes a lock or a map operation.

namespace {

struct alignas(16) Header {
  std::size_t size;
  std::uintptr_t tag;
};
static_assert(sizeof(Header) == 16, "the header keeps the caller's block 16-byte aligned");

constexpr std::uintptr_t kTagKey = static_cast<std::uintptr_t>(0x5a17c0de9e3779b9ull);

std::uintptr_t TagOf(const void* block) { return reinterpret_cast<std::uintptr_t>(block) ^ kTagKey; }

struct Heap {
  std::atomic<std::int64_t> liveBlocks{0};
  std::atomic<std::int64_t> liveBytes{0};
  std::atomic<std::int64_t> totalAllocations{0};
  std::atomic<std::int64_t> foreignFrees{0};
  std::atomic<std::int64_t> failAt{0};  // countdown; the allocation that reaches 1 fails
};

Heap& TheHeap() {
  static Heap* heap = new Heap;  // outlives every static destructor
  return *heap;
}

// The header of `block` when the allocator gave it out, else null. A
// foreign pointer's neighbourhood is read only to compare the tag, and only
// when it is aligned as the allocator's blocks are.
#if defined(__GNUC__) || defined(__clang__)
__attribute__((no_sanitize("address")))
#endif
Header* HeaderOf(void* block) {
  if (reinterpret_cast<std::uintptr_t>(block) % alignof(Header) != 0) return nullptr;
  auto* h = static_cast<Header*>(block) - 1;
  return h->tag == TagOf(block) ? h : nullptr;
}

}  // namespace

extern "C" void* MyAllocate(std::size_t size) {
  Heap& h = TheHeap();
  h.totalAllocations.fetch_add(1, std::memory_order_relaxed);
  if (h.failAt.load(std::memory_order_relaxed) > 0 &&
      h.failAt.fetch_sub(1, std::memory_order_relaxed) == 1)
    return nullptr;
  if (size > static_cast<std::size_t>(-1) - sizeof(Header)) return nullptr;
  auto* head = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!head) return nullptr;
  void* block = head + 1;
  head->size = size;
  head->tag = TagOf(block);
  h.liveBlocks.fetch_add(1, std::memory_order_relaxed);
  h.liveBytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
  return block;
}

extern "C" void MyFree(void* block) {
  if (!block) return;
  Heap& h = TheHeap();
  Header* head = HeaderOf(block);
  if (!head) {
    h.foreignFrees.fetch_add(1, std::memory_order_relaxed);
    std::fprintf(stderr, "qzhost: MyFree of a block the host never allocated (%p)\n", block);
    return;
  }
  head->tag = 0;  // freed: a second free of it is foreign
  h.liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  h.liveBytes.fetch_sub(static_cast<std::int64_t>(head->size), std::memory_order_relaxed);
  std::free(head);
}

namespace qzhost {

AllocatorStats Allocator() {
  Heap& h = TheHeap();
  AllocatorStats s;
  s.liveBlocks = h.liveBlocks.load();
  s.liveBytes = h.liveBytes.load();
  s.totalAllocations = h.totalAllocations.load();
  s.foreignFrees = h.foreignFrees.load();
  return s;
}

void FailAllocationAt(std::int64_t n) { TheHeap().failAt.store(n > 0 ? n : 0); }

}  // namespace qzhost
