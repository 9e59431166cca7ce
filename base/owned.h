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
//
// qz::NewDefault<T>() makes the default instance of a type that a holder
// hands to the host (an array's element, a selector's default instance, a
// structure reference's stand-alone structure), each kind by its own
// constructor form.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

class QZ_Container;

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

namespace qz {

// A class of this library (its objects free themselves through the
// library's allocator already) rather than a host class.
template <class T>
concept LibraryClass = requires { T::QZ_LibraryClass; };

// A model, structure or port is made with the construct flag and no owner
// (it registers its properties with itself), a variable or parameter with
// the initialise flag (it takes its type's defaults), anything else (an
// array, a structure reference) with its default constructor. Null when
// there is no storage; the storage goes back when the constructor throws.
template <class T>
T* NewDefault() {
  using Made = std::conditional_t<LibraryClass<T>, T, QZ_Owned<T>>;
  if constexpr (std::is_constructible_v<T, bool, QZ_Container*>)
    return New<Made>(true, nullptr);
  else if constexpr (std::is_constructible_v<T, bool>)
    return New<Made>(true);
  else
    return New<Made>();
}

}  // namespace qz
