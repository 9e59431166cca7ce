#include "host/portbase.h"

#include <string>

#include "host/arrays.h"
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
// Connections made by a model's assignments

namespace {
// The port that stands for `end` in a connection with `other`: the port
// itself, or a multiport's connection named after the other end's path
// (made, with the model's component list, when it is new).
QZ_PortType* EndPort(QZ_ModelType& model, QZ_Type& end, QZ_Type& other, int context) {
  auto* port = dynamic_cast<QZ_PortType*>(&end);
  if (!port) return nullptr;
  auto* multiport = dynamic_cast<QZ_MULTIPORT_BaseType*>(port);
  if (!multiport) return port;
  std::string name = qzhost::PathOf(&other, &model);
  QZ_PortType* connection = multiport->FindConnectionPort(name.c_str());
  if (!connection) {
    connection = multiport->CreateConnectionPort(name.c_str(), static_cast<unsigned>(context));
    if (connection) connection->ComponentList().SetCurrentValue(model.ComponentList().CurrentValue());
  }
  return connection;
}
}  // namespace

int QZ_ModelType::Connection(const QZ_Value& value, QZ_Container*, QZ_Type& first,
                             QZ_Type& second) {
  QZ_PortType* a = EndPort(*this, first, second, value.Context());
  QZ_PortType* b = EndPort(*this, second, first, value.Context());
  if (!a || !b) {
    qzhost::detail::ReportStray("connection " + std::to_string(value.Ordinal()) + " of " +
                                qzhost::PathOf(&first, this) + " and " +
                                qzhost::PathOf(&second, this) + ": an end is no port");
    return -1;
  }
  a->SetConnected(true);
  b->SetConnected(true);
  qzhost::detail::RecordConnection(&first, &second, value);
  return 0;
}
