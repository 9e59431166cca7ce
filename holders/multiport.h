// Multiports: a port property holding any number of named connections, each
// a full port of type T, kept in the array CONNECTION over the connection
// names (CONNECTIONSET of the host's multiport base).
#pragma once

#include <utility>

#include "base/export.h"
#include "holders/array.h"
#include "stdlib/ports.h"

template <class T>
class QZ_EXPORT QZ_MULTIPORT : public QZ_MULTIPORT_BaseType {
 public:
  static constexpr bool QZ_LibraryClass = true;
  QZ_MULTIPORT() {
    CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
    CONNECTION.SetDim(ConnectionSet());
  }
  ~QZ_MULTIPORT() override {}
  QZ_MULTIPORT& operator=(const QZ_MULTIPORT& other) {
    QZ_MULTIPORT_BaseType::operator=(other);
    CONNECTION = other.CONNECTION;
    return *this;
  }
  QZ_MULTIPORT& operator=(QZ_MULTIPORT&& other) {
    QZ_MULTIPORT_BaseType::operator=(other);
    CONNECTION = std::move(other.CONNECTION);
    return *this;
  }
  QZ_MULTIPORT& operator*() { return *this; }

  QZ_PortType* CreateConnectionPort(const char* name, unsigned int context) override;
  QZ_PortType* FindConnectionPort(const char* name) override;
  int PortCount(bool flag) const override;
  QZ_Type* GetPort(int& index, bool flag) override;

  QZ_ARRAY_S<T, T> CONNECTION;
};

// The connection port of `name`; the name joins the connection set first.
// When the host has not made the port yet it is made here, so the answer is
// the port or, when it cannot be made, null.
template <class T>
QZ_PortType* QZ_MULTIPORT<T>::CreateConnectionPort(const char* name, unsigned int context) {
  if (!name || !*name) return nullptr;
  CONNECTION.SetDirection(Direction());
  if (IsToBeExported())
    CONNECTION.HostPortType(HostPortKind());
  else
    CONNECTION.UnsetIsToBeExported();
  QZ_StrSetValue names(nullptr);
  names += ConnectionSet().CurrentValue();
  names.Add(name);
  ConnectionSet().Assign(QZ_Value(names, static_cast<int>(context)));
  if (QZ_Type* found = CONNECTION.Find(name)) return static_cast<T*>(found);
  return static_cast<T*>(CONNECTION.CreateMissingArrayElement(name));
}

template <class T>
QZ_PortType* QZ_MULTIPORT<T>::FindConnectionPort(const char* name) {
  return static_cast<T*>(CONNECTION.Find(name));
}

template <class T>
int QZ_MULTIPORT<T>::PortCount(bool) const {
  return CONNECTION.PortCount(false) + 1;
}

template <class T>
QZ_Type* QZ_MULTIPORT<T>::GetPort(int& index, bool) {
  --index;
  if (index < 0) return this;
  return CONNECTION.GetPort(index, false);
}
