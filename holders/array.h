// Typed arrays: QZ_ARRAY_<letters><Elem, Value> over the host's array base
// of the same index signature (I an integer index, S a text index, in
// argument order). The holder adds typed element access and the element
// factory NewElement, the only place in the library where array elements are
// made; everything else is the base's.
//
// An instance over a type is made in the library with one line beside the
// type (holders/arrays.cpp lists those of the host's types; a model type's
// are listed with the model), and declared here or in the type's header with
// QZ_ARRAY_INSTANCE so that other binaries use the library's.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "frame/export.h"
#include "frame/fixed_string.h"
#include "frame/owned.h"
#include "host/arrays.h"
#include "host/models.h"

namespace qz {

// A class of this library (its objects free themselves through the
// library's allocator already) rather than a host class.
template <class T>
concept LibraryClass = requires { T::QZ_LibraryClass; };

// A container element (sub-model, port, connection) is made with the
// construct flag and no owner, a variable or parameter with the initialise
// flag, a structure reference with its default constructor.
template <class Elem>
QZ_Type* NewArrayElement() {
  using Made = std::conditional_t<LibraryClass<Elem>, Elem, QZ_Owned<Elem>>;
  if constexpr (std::is_constructible_v<Elem, bool, QZ_Container*>)
    return New<Made>(true, nullptr);
  else if constexpr (std::is_constructible_v<Elem, bool>)
    return New<Made>(true);
  else
    return New<Made>();
}

// An index as the base takes it: iterators and parameters give their value.
inline int Index(int i) { return i; }
inline const char* Index(const char* s) { return s; }
inline int Index(const QZ_IntegerSetIter& it) { return it.Integer(); }
inline const char* Index(const QZ_StringSetIter& it) { return it.String(); }
inline int Index(QZ_INTEGERPARAMETER& p) { return p.Integer(); }
inline const char* Index(QZ_STRINGPARAMETER& p) { return p.String(); }

constexpr std::size_t Length(const char* s) {
  std::size_t n = 0;
  while (s[n]) ++n;
  return n;
}

// "QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>", made at compile time.
template <FixedString Signature, class Elem, class Value>
struct ArrayName {
  static constexpr const char* parts[] = {"QZ_ARRAY_", Signature.c_str(), "<", Elem::QZ_TypeName,
                                          ",", Value::QZ_TypeName, ">"};
  static constexpr std::size_t size() {
    std::size_t n = 1;
    for (const char* p : parts) n += Length(p);
    return n;
  }
  static constexpr std::array<char, size()> build() {
    std::array<char, size()> out{};
    std::size_t k = 0;
    for (const char* p : parts)
      for (std::size_t i = 0; p[i]; ++i) out[k++] = p[i];
    return out;
  }
  static constexpr std::array<char, size()> text = build();
};

}  // namespace qz

#define QZ_EXPAND(...) __VA_ARGS__
#define QZ_ARRAY_BASE(SIG, PARAMS, ARGS, SETS, SETARGS, NAMES)                                 \
  template <class Elem, class Value = Elem>                                                  \
  class QZ_EXPORT QZ_ARRAY_##SIG : public QZ_BASE_##SIG {                                     \
   public:                                                                                   \
    static constexpr bool QZ_LibraryClass = true;                                            \
    QZ_ARRAY_##SIG() {}                                                                      \
    QZ_ARRAY_##SIG(const QZ_ARRAY_##SIG& other) : QZ_BASE_##SIG(other) {}                     \
    QZ_ARRAY_##SIG(QZ_ARRAY_##SIG&& other) : QZ_BASE_##SIG(std::move(other)) {}               \
    ~QZ_ARRAY_##SIG() override {}                                                            \
    QZ_ARRAY_##SIG& operator=(const QZ_ARRAY_##SIG& other) {                                 \
      QZ_BASE_##SIG::operator=(other);                                                       \
      return *this;                                                                          \
    }                                                                                        \
    QZ_ARRAY_##SIG& operator=(QZ_ARRAY_##SIG&& other) {                                      \
      QZ_BASE_##SIG::operator=(std::move(other));                                            \
      return *this;                                                                          \
    }                                                                                        \
    QZ_ARRAY_##SIG& operator*() { return *this; }                                            \
    QZ_ARRAY_##SIG& v() { return *this; }                                                    \
    /* The element of the index tuple; the base reports a missing one and */                \
    /* gives its stand-in. */                                                                \
    Value& operator() PARAMS { return static_cast<Value&>(Get NAMES); }                      \
    template <class... A>                                                                    \
      requires(sizeof...(A) == sizeof(#SIG) - 1)                                             \
    Value& operator()(A&&... a) {                                                            \
      return (*this)(::qz::Index(a)...);                                                     \
    }                                                                                        \
    QZ_Type* NewElement() override;                                                          \
    const char* TypeName() const override {                                                  \
      return ::qz::ArrayName<#SIG, Elem, Value>::text.data();                                \
    }                                                                                        \
  };                                                                                         \
  template <class Elem, class Value>                                                         \
  QZ_Type* QZ_ARRAY_##SIG<Elem, Value>::NewElement() {                                        \
    return ::qz::NewArrayElement<Elem>();                                                    \
  }
#include "host/arraysigs.def"
#undef QZ_ARRAY_BASE

// Declares the library's instance of an array over a type (in a header), and
// makes it (in the library's source beside the type).
#define QZ_ARRAY_INSTANCE(SIG, ELEM) extern template class QZ_ARRAY_##SIG<ELEM, ELEM>;
#define QZ_ARRAY_DEFINE(SIG, ELEM) template class QZ_ARRAY_##SIG<ELEM, ELEM>;
