// Typed arrays: QZ_ARRAY_<letters><Elem, Value> over the host's array base
// of the same index signature (I an integer index, S a text index, in
// argument order). The holder adds typed element access and the element
// factory NewElement, the only place in the library where array elements are
// made; everything else is the base's.
//
// An instance over a type is made in the library with one line beside the
// type (holders/arrays.cpp lists those of the host's types; a model type's
// are listed with the model), and declared here or in the type's header with
// QZ_ARRAY_INSTANCE so that other binaries use the library's. The external
// link and the selector over the array come with it.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "base/export.h"
#include "base/fixed_string.h"
#include "base/owned.h"
#include "holders/references.h"
#include "host/arrays.h"
#include "host/models.h"

namespace qz {

// An index as the base takes it: iterators and parameters give their value.
inline int Index(int i) { return i; }
inline const char* Index(const char* s) { return s; }
inline int Index(const QZ_IntegerSetIter& it) { return it.Integer(); }
inline const char* Index(const QZ_StringSetIter& it) { return it.String(); }
inline int Index(QZ_INTEGERPARAMETER& p) { return p.Integer(); }
inline const char* Index(QZ_STRINGPARAMETER& p) { return p.String(); }

// "QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>", made at compile time.
template <FixedString Signature, class Elem, class Value>
struct ArrayNameParts {
  static constexpr const char* parts[] = {"QZ_ARRAY_", Signature.c_str(), "<", Elem::QZ_TypeName,
                                          ",", Value::QZ_TypeName, ">"};
};
template <FixedString Signature, class Elem, class Value>
using ArrayName = JoinedText<ArrayNameParts<Signature, Elem, Value>>;

}  // namespace qz

// The template head of an array's members, as one macro argument.
#define QZ_ARRAY_TEMPLATE template <class Elem, class Value>
#define QZ_ARRAY_BASE(SIG, PARAMS, ARGS, SETS, SETARGS, NAMES)                                 \
  template <class Elem, class Value = Elem>                                                  \
  class QZ_EXPORT QZ_ARRAY_##SIG : public QZ_BASE_##SIG {                                     \
   public:                                                                                   \
    static constexpr bool QZ_LibraryClass = true;                                            \
    /* The host's array base, which every array of this signature shares. */                \
    using QZ_ArrayBase = QZ_BASE_##SIG;                                                      \
    static constexpr const char* QZ_TypeName = ::qz::ArrayName<#SIG, Elem, Value>::text.data(); \
    QZ_ARRAY_##SIG();                                                                        \
    QZ_ARRAY_##SIG(const QZ_ARRAY_##SIG& other);                                             \
    QZ_ARRAY_##SIG(QZ_ARRAY_##SIG&& other);                                                  \
    ~QZ_ARRAY_##SIG() override;                                                              \
    QZ_ASSIGNMENTS(QZ_ARRAY_##SIG)                                                           \
    QZ_ARRAY_##SIG& operator*();                                                             \
    QZ_ARRAY_##SIG& v();                                                                     \
    /* The element of the index tuple; the base reports a missing one and */                \
    /* gives its stand-in. */                                                                \
    Value& operator() PARAMS;                                                                \
    template <class... A>                                                                    \
      requires(sizeof...(A) == sizeof(#SIG) - 1)                                             \
    Value& operator()(A&&... a) {                                                            \
      return (*this)(::qz::Index(a)...);                                                     \
    }                                                                                        \
    QZ_Type* NewElement() override;                                                          \
    const char* TypeName() const override;                                                   \
  };                                                                                         \
  /* Every member is defined outside the class, so that an instance made */                 \
  /* with `template class` exports each of them. */                                          \
  template <class Elem, class Value>                                                         \
  QZ_ARRAY_##SIG<Elem, Value>::QZ_ARRAY_##SIG() {}                                           \
  template <class Elem, class Value>                                                         \
  QZ_ARRAY_##SIG<Elem, Value>::QZ_ARRAY_##SIG(const QZ_ARRAY_##SIG& other)                   \
      : QZ_BASE_##SIG(other) {}                                                              \
  template <class Elem, class Value>                                                         \
  QZ_ARRAY_##SIG<Elem, Value>::QZ_ARRAY_##SIG(QZ_ARRAY_##SIG&& other)                        \
      : QZ_BASE_##SIG(std::move(other)) {}                                                   \
  template <class Elem, class Value>                                                         \
  QZ_ARRAY_##SIG<Elem, Value>::~QZ_ARRAY_##SIG() {}                                          \
  QZ_ASSIGNMENTS_DEFINE(QZ_ARRAY_TEMPLATE, QZ_BASE_##SIG, std::move,                        \
                        QZ_ARRAY_##SIG<Elem, Value>)                                         \
  template <class Elem, class Value>                                                         \
  QZ_ARRAY_##SIG<Elem, Value>& QZ_ARRAY_##SIG<Elem, Value>::operator*() {                    \
    return *this;                                                                            \
  }                                                                                          \
  template <class Elem, class Value>                                                         \
  QZ_ARRAY_##SIG<Elem, Value>& QZ_ARRAY_##SIG<Elem, Value>::v() {                            \
    return *this;                                                                            \
  }                                                                                          \
  template <class Elem, class Value>                                                         \
  Value& QZ_ARRAY_##SIG<Elem, Value>::operator() PARAMS {                                    \
    return static_cast<Value&>(Get NAMES);                                                   \
  }                                                                                          \
  template <class Elem, class Value>                                                         \
  QZ_Type* QZ_ARRAY_##SIG<Elem, Value>::NewElement() {                                        \
    return ::qz::NewDefault<Elem>();                                                         \
  }                                                                                          \
  template <class Elem, class Value>                                                         \
  const char* QZ_ARRAY_##SIG<Elem, Value>::TypeName() const {                                \
    return QZ_TypeName;                                                                      \
  }
#include "host/arraysigs.def"
#undef QZ_ARRAY_BASE
#undef QZ_ARRAY_TEMPLATE

// Declares the library's instance of an array over a type (in a header), and
// makes it (in the library's source beside the type); every array of the
// library comes with its external link and its selector.
#define QZ_ARRAY_INSTANCE(SIG, ELEM)                \
  extern template class QZ_ARRAY_##SIG<ELEM, ELEM>; \
  QZ_REFERENCES_INSTANCE(QZ_ARRAY_##SIG<ELEM, ELEM>)
#define QZ_ARRAY_DEFINE(SIG, ELEM)           \
  template class QZ_ARRAY_##SIG<ELEM, ELEM>; \
  QZ_REFERENCES_DEFINE(QZ_ARRAY_##SIG<ELEM, ELEM>)
