#include "stdlib/ports.h"

#include <string>

#include "host/recorder.h"

// ---------------------------------------------------------------------------
// Host arrays

template <class Elem>
QZ_Type* QZ_HostArrayS<Elem>::NewElement() {
  if constexpr (std::is_constructible_v<Elem, bool, QZ_Container*>)
    return new Elem(true, nullptr);
  else
    return new Elem(true);
}

template <class Elem>
const char* QZ_HostArrayS<Elem>::TypeName() const {
  static const std::string name =
      std::string("QZ_ARRAY_S<") + Elem::QZ_TypeName + "," + Elem::QZ_TypeName + ">";
  return name.c_str();
}

template class QZ_HostArrayS<QZ_MOLEFRACTION>;
template class QZ_HostArrayS<QZ_NOTYPE>;

// ---------------------------------------------------------------------------
// Flow ports

QZ_FlowPort::QZ_FlowPort(bool construct, QZ_Container* owner) : QZ_GENERICPORT(false, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  F.AddProperty(o, "F", "Molar flow rate", 0, false);
  Z.AddProperty(o, "Z", "Mole fractions", 0, false);
  T.AddProperty(o, "T", "Temperature", 0, false);
  P.AddProperty(o, "P", "Pressure", 0, false);
  H.AddProperty(o, "H", "Molar enthalpy", 0, false);
  V.AddProperty(o, "V", "Molar volume", 0, false);
}
QZ_FlowPort::~QZ_FlowPort() = default;
QZ_Containable* QZ_FlowPort::Registry() {
  return Owner() ? static_cast<QZ_Containable*>(Owner()) : this;
}
void QZ_FlowPort::SetDims() {
  Z.SetDim(ComponentList());
  QZ_GENERICPORT::SetDims();
}

void QZ_ReverseFlow::RegisterReverseFlow(QZ_Containable* o) {
  VFREV.AddProperty(o, "VFREV", "Reverse-flow fraction", 0, false);
  TREV.AddProperty(o, "TREV", "Reverse-flow temperature", 0, false);
  HREV.AddProperty(o, "HREV", "Reverse-flow molar enthalpy", 0, false);
  ZREV.AddProperty(o, "ZREV", "Reverse-flow mole fractions", 0, false);
}

QZ_TVPORT::QZ_TVPORT(bool construct, QZ_Container* owner) : QZ_FlowPort(construct, owner) {
  if (construct) RegisterReverseFlow(Registry());
}
QZ_TVPORT::~QZ_TVPORT() = default;
const char* QZ_TVPORT::TypeName() const { return QZ_TypeName; }
void QZ_TVPORT::SetDims() {
  ZREV.SetDim(ComponentList());
  QZ_FlowPort::SetDims();
}

// ---------------------------------------------------------------------------
// Multiports

template <class Port>
QZ_HostMultiport<Port>::QZ_HostMultiport() {
  CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
  CONNECTION.SetDim(ConnectionSet());
}
template <class Port>
QZ_HostMultiport<Port>::~QZ_HostMultiport() = default;

template <class Port>
QZ_PortType* QZ_HostMultiport<Port>::CreateConnectionPort(const char* name, unsigned int) {
  if (!name || !*name) return nullptr;
  QZ_StrSetValue names(nullptr);
  names += ConnectionSet().CurrentValue();
  names.Add(name);
  ConnectionSet().SetCurrentValue(names);
  return dynamic_cast<QZ_PortType*>(CONNECTION.CreateMissingArrayElement(name));
}

template <class Port>
QZ_PortType* QZ_HostMultiport<Port>::FindConnectionPort(const char* name) {
  return dynamic_cast<QZ_PortType*>(CONNECTION.Find(name));
}

template <class Port>
int QZ_HostMultiport<Port>::PortCount(bool) const {
  return CONNECTION.PortCount(false) + 1;
}

template <class Port>
QZ_Type* QZ_HostMultiport<Port>::GetPort(int& index, bool) {
  --index;
  if (index < 0) return this;
  return CONNECTION.GetPort(index, false);
}

// ---------------------------------------------------------------------------
// QZ_MATERIALPORT

QZ_MATERIALPORT::QZ_MATERIALPORT(bool construct, QZ_Container* owner)
    : QZ_FlowPort(construct, owner) {
  if (construct) FRAC.AddProperty(Registry(), "FRAC", "Fraction of the flow", 0, false);
}
QZ_MATERIALPORT::~QZ_MATERIALPORT() = default;
const char* QZ_MATERIALPORT::TypeName() const { return QZ_TypeName; }

QZ_MATERIALPORTREV::QZ_MATERIALPORTREV(bool construct, QZ_Container* owner)
    : QZ_MATERIALPORT(construct, owner) {
  if (construct) RegisterReverseFlow(Registry());
}
QZ_MATERIALPORTREV::~QZ_MATERIALPORTREV() = default;
const char* QZ_MATERIALPORTREV::TypeName() const { return QZ_TypeName; }
void QZ_MATERIALPORTREV::SetDims() {
  ZREV.SetDim(ComponentList());
  QZ_MATERIALPORT::SetDims();
}

QZ_MATERIALPORTREV_EXT::QZ_MATERIALPORTREV_EXT(bool construct, QZ_Container* owner)
    : QZ_MATERIALPORTREV(construct, owner) {
  if (construct) FREV.AddProperty(Registry(), "FREV", "Reverse flow", 0, false);
}
QZ_MATERIALPORTREV_EXT::~QZ_MATERIALPORTREV_EXT() = default;
const char* QZ_MATERIALPORTREV_EXT::TypeName() const { return QZ_TypeName; }

QZ_MATERIALPORTR::QZ_MATERIALPORTR(bool construct, QZ_Container* owner)
    : QZ_MATERIALPORT(construct, owner) {
  if (construct) SLIP.AddProperty(Registry(), "SLIP", "Slip", 0, false);
}
QZ_MATERIALPORTR::~QZ_MATERIALPORTR() = default;
const char* QZ_MATERIALPORTR::TypeName() const { return QZ_TypeName; }

// ---------------------------------------------------------------------------
// QZ_HEATPORT

QZ_HEATPORT::QZ_HEATPORT(bool construct, QZ_Container* owner) : QZ_GENERICPORT(false, owner) {
  if (!construct) return;
  Q.AddProperty(Owner() ? static_cast<QZ_Containable*>(Owner()) : this, "Q", "Heat flow", 0,
                false);
}
QZ_HEATPORT::~QZ_HEATPORT() = default;
const char* QZ_HEATPORT::TypeName() const { return QZ_TypeName; }

// ---------------------------------------------------------------------------
// Instances

template class QZ_HostArrayS<QZ_TVPORT>;
template class QZ_HostArrayS<QZ_MATERIALPORT>;
template class QZ_HostArrayS<QZ_MATERIALPORTR>;
template class QZ_HostArrayS<QZ_HEATPORT>;
template class QZ_HostMultiport<QZ_TVPORT>;
template class QZ_HostMultiport<QZ_MATERIALPORT>;
template class QZ_HostMultiport<QZ_MATERIALPORTR>;
template class QZ_HostMultiport<QZ_HEATPORT>;
