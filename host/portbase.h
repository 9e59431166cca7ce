// The bases of ports, streams and multiports: what the host knows of every
// port, whichever library defines it.
//
// Decisions of this host:
// - A port is connected by the host (a flowsheet's --connect); then its
//   ISCONNECTED flag reads true and every variable of the port reads matched
//   (ISMATCHED), as the variables of a port joined to another port are.
// - A multiport's connections are named by its CONNECTIONSET; the host makes
//   the port of a connection through CreateConnectionPort.
#pragma once

#include "host/api.h"
#include "host/models.h"

// The base of ports: direction, export state, port-type code, connection.
class QZHOST_API QZ_PortType : public QZ_ModelType {
 public:
  QZ_PortType(bool construct, QZ_Container* owner);
  QZ_PortType(const QZ_PortType& other);
  QZ_PortType& operator=(const QZ_PortType& other);
  ~QZ_PortType() override;
  const char* TypeName() const override;

  virtual bool IsAMultiport() const;
  virtual int PortCount(bool flag) const;
  virtual QZ_Type* GetPort(int& index, bool flag);

  // The host joins the port to the flowsheet: ISCONNECTED reads true and the
  // port's variables read matched.
  void SetConnected(bool connected);
  QZ_LOGICALPARAMETER ISCONNECTED{true};
};

class QZHOST_API QZ_PortTypeEx : public QZ_PortType, public QZ_ModelExtensions {
 public:
  QZ_PortTypeEx(bool construct, QZ_Container* owner);
  ~QZ_PortTypeEx() override;
};

// The generic bases of generated ports and streams.
class QZHOST_API QZ_GENERICPORT : public QZ_PortTypeEx {
 public:
  QZ_GENERICPORT(bool construct, QZ_Container* owner);
  ~QZ_GENERICPORT() override;
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
};

class QZHOST_API QZ_GENERICSTREAM : public QZ_ModelTypeEx2 {
 public:
  QZ_GENERICSTREAM(bool construct, QZ_Container* owner);
  ~QZ_GENERICSTREAM() override;
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
};

// The base of multiports: the set of connection names, CONNECTIONSET.
class QZHOST_API QZ_MULTIPORT_BaseType : public QZ_PortType {
 public:
  QZ_MULTIPORT_BaseType();
  QZ_MULTIPORT_BaseType(const QZ_MULTIPORT_BaseType& other);
  QZ_MULTIPORT_BaseType& operator=(const QZ_MULTIPORT_BaseType& other);
  ~QZ_MULTIPORT_BaseType() override;
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
  const char* QZ_DefaultDESCRIPTION() const override;
  bool IsAMultiport() const override;

  QZ_STRINGSET& ConnectionSet() { return m_connectionSet; }
  // The connection port of `name`, made when the name is new; null when it
  // cannot be made.
  virtual QZ_PortType* CreateConnectionPort(const char* name, unsigned int context) = 0;
  // The connection port of `name`, or null.
  virtual QZ_PortType* FindConnectionPort(const char* name) = 0;

 private:
  QZ_STRINGSET m_connectionSet{true};
};
