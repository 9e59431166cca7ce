// Objects that the library creates on the heap.
//
// qz::New<T>(args...) takes the storage from the library's operator new (the
// host allocator): null when there is none, and the storage goes back when
// T's constructor throws.
//
// An object of a host class that the library creates (a global's new
// instance, a host procedure object) is made as QZ_Owned<T>: the host class
// itself, but with its deleting destructor compiled into the library, so
// that whoever destroys it returns the storage through the library's
// operator delete, the allocator it came from.
#pragma once

#include <new>
#include <utility>

namespace qz {

template <class T, class... A>
T* New(A&&... args) {
  void* storage = ::operator new(sizeof(T));
  if (!storage) return nullptr;
  try {
    return ::new (storage) T(std::forward<A>(args)...);
  } catch (...) {
    ::operator delete(storage);
    throw;
  }
}

}  // namespace qz

template <class T>
class QZ_Owned final : public T {
 public:
  using T::T;
  ~QZ_Owned() override {}
};
