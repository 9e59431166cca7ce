// The library's allocation operators: all of the library's memory comes from
// the host allocator, handed through without any check or adjustment. A null
// result reaches the caller (the library is built with -fcheck-new, so a
// new-expression that gets null constructs nothing).

#include <cstddef>
#include <new>

#include "host/memory.h"

void* operator new(std::size_t size) { return MyAllocate(size); }
void* operator new[](std::size_t size) { return MyAllocate(size); }
void operator delete(void* block) noexcept { MyFree(block); }
void operator delete[](void* block) noexcept { MyFree(block); }
void operator delete(void* block, std::size_t) noexcept { MyFree(block); }
void operator delete[](void* block, std::size_t) noexcept { MyFree(block); }
