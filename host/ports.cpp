#include "host/ports.h"

#include <string>

#include "host/recorder.h"

// ---------------------------------------------------------------------------
// QZ_PortType

QZ_PortType::QZ_PortType(bool construct, QZ_Container* owner) : QZ_ModelType(construct, owner) {
  ISCONNECTED.SetIdentity(this, "ISCONNECTED", nullptr, nullptr, 0);
}
QZ_PortType::QZ_PortType(const QZ_PortType& other)
    : QZ_ModelType(other), ISCONNECTED(other.ISCONNECTED) {
  ISCONNECTED.SetIdentity(this, "ISCONNECTED", nullptr, nullptr, 0);
}
QZ_PortType& QZ_PortType::operator=(const QZ_PortType& other) {
  QZ_ModelType::operator=(other);
  ISCONNECTED = other.ISCONNECTED;
  return *this;
}
QZ_PortType::~QZ_PortType() = default;
const char* QZ_PortType::TypeName() const { return "QZ_PortType"; }
bool QZ_PortType::IsAMultiport() const { return false; }
int QZ_PortType::PortCount(bool) const { return 1; }

QZ_Type* QZ_PortType::GetPort(int& index, bool) {
  --index;
  return index < 0 ? this : nullptr;
}

// Marks every variable of the port, and of the ports it holds, as matched.
static void MarkMatched(QZ_Container& c, bool matched) {
  for (int i = 0; i < c.PropertyCount(); ++i) {
    QZ_Containable* p = c.Property(i);
    if (auto* v = dynamic_cast<QZ_VarParam*>(p)) v->SetMatched(matched);
    if (auto* array = dynamic_cast<QZ_Matrix*>(p))
      for (int k = 0; k < array->ElementCount(); ++k)
        if (auto* v = dynamic_cast<QZ_VarParam*>(array->ElementAt(k))) v->SetMatched(matched);
  }
}

void QZ_PortType::SetConnected(bool connected) {
  ISCONNECTED.SetCurrentValue(SUValue(connected));
  MarkMatched(*this, connected);
}

QZ_PortTypeEx::QZ_PortTypeEx(bool construct, QZ_Container* owner)
    : QZ_PortType(construct, owner) {}
QZ_PortTypeEx::~QZ_PortTypeEx() = default;

QZ_GENERICPORT::QZ_GENERICPORT(bool construct, QZ_Container* owner)
    : QZ_PortTypeEx(construct, owner) {}
QZ_GENERICPORT::~QZ_GENERICPORT() = default;
const char* QZ_GENERICPORT::QZ_ContainerId() { return "Port GENERICPORT\tV11"; }
bool QZ_GENERICPORT::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0;
}

QZ_GENERICSTREAM::QZ_GENERICSTREAM(bool construct, QZ_Container* owner)
    : QZ_ModelTypeEx2(construct, owner) {}
QZ_GENERICSTREAM::~QZ_GENERICSTREAM() = default;
const char* QZ_GENERICSTREAM::QZ_ContainerId() { return "Model GENERICSTREAM\tV11"; }
bool QZ_GENERICSTREAM::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0;
}

// ---------------------------------------------------------------------------
// QZ_MULTIPORT_BaseType

QZ_MULTIPORT_BaseType::QZ_MULTIPORT_BaseType() : QZ_PortType(false, nullptr) {
  m_connectionSet.SetIdentity(this, "CONNECTIONSET", nullptr, nullptr, 0);
}
QZ_MULTIPORT_BaseType::QZ_MULTIPORT_BaseType(const QZ_MULTIPORT_BaseType& other)
    : QZ_PortType(other), m_connectionSet(other.m_connectionSet) {
  m_connectionSet.SetIdentity(this, "CONNECTIONSET", nullptr, nullptr, 0);
}
QZ_MULTIPORT_BaseType& QZ_MULTIPORT_BaseType::operator=(const QZ_MULTIPORT_BaseType& other) {
  QZ_PortType::operator=(other);
  m_connectionSet = other.m_connectionSet;
  return *this;
}
QZ_MULTIPORT_BaseType::~QZ_MULTIPORT_BaseType() = default;
const char* QZ_MULTIPORT_BaseType::QZ_ContainerId() { return "Port MULTIPORT\tV11"; }
bool QZ_MULTIPORT_BaseType::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0;
}
const char* QZ_MULTIPORT_BaseType::QZ_DefaultDESCRIPTION() const { return QZ_ContainerId(); }
bool QZ_MULTIPORT_BaseType::IsAMultiport() const { return true; }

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
template class QZ_HostArrayS<QZ_TVPORT>;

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

QZ_TVPORT::QZ_TVPORT(bool construct, QZ_Container* owner) : QZ_FlowPort(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  VFREV.AddProperty(o, "VFREV", "Reverse-flow fraction", 0, false);
  TREV.AddProperty(o, "TREV", "Reverse-flow temperature", 0, false);
  HREV.AddProperty(o, "HREV", "Reverse-flow molar enthalpy", 0, false);
  ZREV.AddProperty(o, "ZREV", "Reverse-flow mole fractions", 0, false);
}
QZ_TVPORT::~QZ_TVPORT() = default;
const char* QZ_TVPORT::TypeName() const { return QZ_TypeName; }
void QZ_TVPORT::SetDims() {
  ZREV.SetDim(ComponentList());
  QZ_FlowPort::SetDims();
}

// ---------------------------------------------------------------------------
// QZ_QZ_MITVPORT

QZ_QZ_MITVPORT::QZ_QZ_MITVPORT() {
  CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
  CONNECTION.SetDim(ConnectionSet());
}
QZ_QZ_MITVPORT::~QZ_QZ_MITVPORT() = default;
const char* QZ_QZ_MITVPORT::TypeName() const { return QZ_TypeName; }

QZ_PortType* QZ_QZ_MITVPORT::CreateConnectionPort(const char* name, unsigned int) {
  if (!name || !*name) return nullptr;
  QZ_StrSetValue names(nullptr);
  names += ConnectionSet().CurrentValue();
  names.Add(name);
  ConnectionSet().SetCurrentValue(names);
  return dynamic_cast<QZ_PortType*>(CONNECTION.CreateMissingArrayElement(name));
}

QZ_PortType* QZ_QZ_MITVPORT::FindConnectionPort(const char* name) {
  return dynamic_cast<QZ_PortType*>(CONNECTION.Find(name));
}

int QZ_QZ_MITVPORT::PortCount(bool) const { return CONNECTION.PortCount(false) + 1; }

QZ_Type* QZ_QZ_MITVPORT::GetPort(int& index, bool) {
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
