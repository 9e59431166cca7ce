// Reference holders: members that stand for an object they do not own.
//
// - QZ_External<T>: a link to the property of the same name of the enclosing
//   model (the model that holds this one, directly or as an array element).
// - QZ_Virtual<T>: a selector, itself a string parameter, holding a
//   replaceable object of type T (or of a type derived from T).
// - QZ_GLOBALSTRUCTUREREFNAME<T>: a string parameter naming a shared
//   structure of type T.
//
// The host links each holder (host/holders.h says when and how); a model
// reaches the object through operator*. A holder used while nothing is linked
// to it is reported by the host, never followed through null.
//
// Every type of this library has its external link and its selector, made
// with one line beside the type: QZ_REFERENCES_INSTANCE(T) in its header,
// QZ_REFERENCES_DEFINE(T) in the library's source (models, parameter types
// and arrays get theirs from the macros that make them). The host types that
// the library's members link to are listed in holders/references.def. A
// structure type's reference is made the same way with
// QZ_STRUCTURE_REF_INSTANCE(T) and QZ_STRUCTURE_REF_DEFINE(T).
#pragma once

#include <type_traits>

#include "base/export.h"
#include "base/fixed_string.h"
#include "base/owned.h"
#include "host/holders.h"
#include "stdlib/stdtypes.h"
#include "stdlib/types.h"

namespace qz {

// The object a holder links to, as its declared type.
template <class T, class P>
T& Linked(P* link, const QZ_Containable& holder) {
  if (!link) QZ_Unlinked(holder);
  return *static_cast<T*>(link);
}

// The array a selector over an array type holds, as the host's array base
// of its signature: the holder may hold an array whose elements are of a
// type derived from the declared element type, which is no instance of the
// declared array, so that the array is reached through the base they share.
template <class Selector>
auto& ArrayOf(Selector& selector) {
  using Array = std::remove_reference_t<decltype(*selector)>;
  using Base = typename Array::QZ_ArrayBase;
  return static_cast<Base&>(Linked<QZ_Type>(selector.VirtualLink(), selector));
}

// "QZ_External<QZ_CONSTANT>", made at compile time.
template <FixedString Holder, class T>
struct HolderNameParts {
  static constexpr const char* parts[] = {Holder.c_str(), "<", T::QZ_TypeName, ">"};
};
template <FixedString Holder, class T>
inline constexpr const char* HolderName = JoinedText<HolderNameParts<Holder, T>>::text.data();

}  // namespace qz

// Both assignments of a class of the library that leaves them to its base:
// the base's assignment from the other object, the move form from
// MOVE(other) (std::move, or nothing for a move form that copies), with the
// object assigned to as the result. QZ_ASSIGNMENTS(NAME) declares them in
// the class; QZ_ASSIGNMENTS_DEFINE(template head or nothing, base, MOVE,
// class) defines them after it, as every member of the library's classes
// is, so that every instance the library makes exports them.
#define QZ_ASSIGNMENTS(NAME)      \
  NAME& operator=(NAME&& other);  \
  NAME& operator=(const NAME& other);
#define QZ_ASSIGNMENTS_DEFINE(TEMPLATE, BASE, MOVE, ...)                   \
  TEMPLATE __VA_ARGS__& __VA_ARGS__::operator=(__VA_ARGS__&& other) {      \
    BASE::operator=(MOVE(other));                                          \
    return *this;                                                          \
  }                                                                        \
  TEMPLATE __VA_ARGS__& __VA_ARGS__::operator=(const __VA_ARGS__& other) { \
    BASE::operator=(other);                                                \
    return *this;                                                          \
  }

// The host's names of the holders' types ("QZ_External<QZ_CONSTANT>") are
// theirs through TypeName, as for every class of the library.

template <class T>
class QZ_EXPORT QZ_External : public QZ_ExternalBase {
 public:
  static constexpr const char* QZ_TypeName = qz::HolderName<"QZ_External", T>;

  QZ_External();
  QZ_External(const QZ_External& other);
  QZ_External(QZ_External&& other);  // as the copy: the source stays as it is
  ~QZ_External() override;
  QZ_ASSIGNMENTS(QZ_External)

  T& operator*();
  // The identity of T, or of its nearest base that has one.
  const char* ExternalTypeName() override;
  const char* TypeName() const override;
  // An array of the library over T, for an enclosing model the host makes.
  QZ_Type* NewLinkedDefault() override;
};

template <class T>
QZ_External<T>::QZ_External() : QZ_ExternalBase(nullptr) {}
template <class T>
QZ_External<T>::QZ_External(const QZ_External& other) : QZ_ExternalBase(other) {}
template <class T>
QZ_External<T>::QZ_External(QZ_External&& other) : QZ_ExternalBase(other) {}
template <class T>
QZ_External<T>::~QZ_External() {}
template <class T>
QZ_Type* QZ_External<T>::NewLinkedDefault() {
  if constexpr (std::is_base_of_v<QZ_Matrix, T>) return qz::NewDefault<T>();
  else return nullptr;
}
// A holder's move form copies: the source stays as it is.
QZ_ASSIGNMENTS_DEFINE(template <class T>, QZ_ExternalBase, , QZ_External<T>)
template <class T>
T& QZ_External<T>::operator*() {
  return qz::Linked<T>(ExternalLink(), *this);
}
template <class T>
const char* QZ_External<T>::ExternalTypeName() {
  return T::QZ_ContainerId();
}
template <class T>
const char* QZ_External<T>::TypeName() const {
  return QZ_TypeName;
}

template <class T>
class QZ_EXPORT QZ_Virtual : public QZ_VirtualBase {
 public:
  static constexpr const char* QZ_TypeName = qz::HolderName<"QZ_Virtual", T>;

  // Nothing linked; the string parameter's own defaults.
  QZ_Virtual();
  QZ_Virtual(const QZ_Virtual&) = delete;
  ~QZ_Virtual() override;
  QZ_ASSIGNMENTS(QZ_Virtual)

  T& operator*();
  // A new instance of T (qz::NewDefault), neither linked nor referenced.
  QZ_Type* NewDefaultVirtual() override;
  // The identity of T, or of its nearest base that has one.
  const char* VirtualBaseType() override;
  const char* TypeName() const override;
};

template <class T>
QZ_Virtual<T>::QZ_Virtual() : QZ_VirtualBase(nullptr) {
  QZ_STRINGPARAMETER::InitializeSystemAttributes();
}
template <class T>
QZ_Virtual<T>::~QZ_Virtual() {}
QZ_ASSIGNMENTS_DEFINE(template <class T>, QZ_VirtualBase, , QZ_Virtual<T>)
template <class T>
T& QZ_Virtual<T>::operator*() {
  return qz::Linked<T>(VirtualLink(), *this);
}
template <class T>
QZ_Type* QZ_Virtual<T>::NewDefaultVirtual() {
  return qz::NewDefault<T>();
}
template <class T>
const char* QZ_Virtual<T>::VirtualBaseType() {
  return T::QZ_ContainerId();
}
template <class T>
const char* QZ_Virtual<T>::TypeName() const {
  return QZ_TypeName;
}

template <class T>
class QZ_EXPORT QZ_GLOBALSTRUCTUREREFNAME : public QZ_GlobalStructureRefBase {
 public:
  static constexpr const char* QZ_TypeName = qz::HolderName<"QZ_GLOBALSTRUCTUREREFNAME", T>;

  QZ_GLOBALSTRUCTUREREFNAME();
  QZ_GLOBALSTRUCTUREREFNAME(const QZ_GLOBALSTRUCTUREREFNAME&) = delete;
  ~QZ_GLOBALSTRUCTUREREFNAME() override;
  QZ_ASSIGNMENTS(QZ_GLOBALSTRUCTUREREFNAME)

  T& operator*();
  operator T&();
  // A new T with its properties registered, owned by the caller; null when
  // there is no storage.
  QZ_ModelType* CreateDummyInstance() override;
  // Whether the candidate is a T or derives from one; a null candidate is none.
  bool CheckCompatibleStructureType(QZ_ModelType* candidate) override;
  const char* TypeName() const override;
};

template <class T>
QZ_GLOBALSTRUCTUREREFNAME<T>::QZ_GLOBALSTRUCTUREREFNAME() : QZ_GlobalStructureRefBase(nullptr) {}
template <class T>
QZ_GLOBALSTRUCTUREREFNAME<T>::~QZ_GLOBALSTRUCTUREREFNAME() {}
QZ_ASSIGNMENTS_DEFINE(template <class T>, QZ_GlobalStructureRefBase, ,
                      QZ_GLOBALSTRUCTUREREFNAME<T>)
template <class T>
T& QZ_GLOBALSTRUCTUREREFNAME<T>::operator*() {
  return qz::Linked<T>(Dereference(), *this);
}
template <class T>
QZ_GLOBALSTRUCTUREREFNAME<T>::operator T&() {
  return **this;
}
template <class T>
QZ_ModelType* QZ_GLOBALSTRUCTUREREFNAME<T>::CreateDummyInstance() {
  return qz::NewDefault<T>();
}
template <class T>
bool QZ_GLOBALSTRUCTUREREFNAME<T>::CheckCompatibleStructureType(QZ_ModelType* candidate) {
  return candidate && candidate->ContainerDerivesFrom(T::QZ_ContainerId());
}
template <class T>
const char* QZ_GLOBALSTRUCTUREREFNAME<T>::TypeName() const {
  return QZ_TypeName;
}

// The current value of the linked object.
template <class T>
decltype(auto) v(QZ_External<T>& h) {
  return v(*h);
}
template <class T>
decltype(auto) v(QZ_Virtual<T>& h) {
  return v(*h);
}

#define QZ_REFERENCES_INSTANCE(...)               \
  extern template class QZ_External<__VA_ARGS__>; \
  extern template class QZ_Virtual<__VA_ARGS__>;
#define QZ_REFERENCES_DEFINE(...)          \
  template class QZ_External<__VA_ARGS__>; \
  template class QZ_Virtual<__VA_ARGS__>;
#define QZ_STRUCTURE_REF_INSTANCE(T) extern template class QZ_GLOBALSTRUCTUREREFNAME<T>;
#define QZ_STRUCTURE_REF_DEFINE(T) template class QZ_GLOBALSTRUCTUREREFNAME<T>;

#define QZ_REFERENCES(T) QZ_REFERENCES_INSTANCE(T)
#define QZ_STRUCTURE_REFERENCE(T) QZ_STRUCTURE_REF_INSTANCE(T)
#include "holders/references.def"
#undef QZ_REFERENCES
#undef QZ_STRUCTURE_REFERENCE
