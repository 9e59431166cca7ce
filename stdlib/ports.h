// The standard library's ports: the flow ports, the material ports, the
// heat port and the multiports over them, on the host's port bases
// (host/portbase.h).
//
// Decisions of this host:
// - A multiport's connections are named by its CONNECTIONSET; the port of
//   connection c is CONNECTION(c), an element of the multiport's array over
//   that set. A connection port takes the component list the host gives it.
// - The standard ports' members carry the standard names: F, Z, T, P, H, V
//   of the forward flow; VFREV, TREV, HREV, ZREV of the reverse flow; FRAC of
//   a material port's fraction.
#pragma once

#include "host/api.h"
#include "host/arrays.h"
#include "host/models.h"
#include "host/portbase.h"
#include "stdlib/types.h"

// Arrays of the host's own element types.
template <class Elem>
class QZHOST_API QZ_HostArrayS : public QZ_BASE_S {
 public:
  QZ_Type* NewElement() override;
  const char* TypeName() const override;
  Elem& operator()(const char* key) { return static_cast<Elem&>(Get(key)); }
  Elem& operator()(const QZ_StringSetIter& it) { return (*this)(it.String()); }
  QZ_HostArrayS& operator*() { return *this; }
};

// A port with the forward values of a flow: F, Z (over the port's component
// list), T, P, H, V.
class QZHOST_API QZ_FlowPort : public QZ_GENERICPORT {
 public:
  QZ_FlowPort(bool construct, QZ_Container* owner);
  ~QZ_FlowPort() override;
  void SetDims() override;

  QZ_FLOW_MOL F{true};
  QZ_HostArrayS<QZ_MOLEFRACTION> Z;
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_ENTH_MOL H{true};
  QZ_VOL_MOL V{true};

 protected:
  // Where the port registers its members: its owner, or itself.
  QZ_Containable* Registry();
};

// The values a reverse flow carries back, held apart from the forward ones:
// VFREV, TREV, HREV and ZREV (over the port's component list), registered
// after the port's own.
struct QZHOST_API QZ_ReverseFlow {
  QZ_FRACTION VFREV{true};
  QZ_TEMPERATURE TREV{true};
  QZ_ENTH_MOL HREV{true};
  QZ_HostArrayS<QZ_MOLEFRACTION> ZREV;

  void RegisterReverseFlow(QZ_Containable* owner);
};

// The forward values and, held apart, the reverse-direction ones: the port
// of a connection of QZ_QZ_MITVPORT.
class QZHOST_API QZ_TVPORT : public QZ_FlowPort, public QZ_ReverseFlow {
 public:
  static constexpr const char* QZ_TypeName = "QZ_TVPORT";
  QZ_TVPORT(bool construct, QZ_Container* owner);
  ~QZ_TVPORT() override;
  const char* TypeName() const override;
  void SetDims() override;
};

// The standard library's material port: the forward values and the fraction
// of the flow.
class QZHOST_API QZ_MATERIALPORT : public QZ_FlowPort {
 public:
  static constexpr const char* QZ_TypeName = "QZ_MATERIALPORT";
  QZ_MATERIALPORT(bool construct, QZ_Container* owner);
  explicit QZ_MATERIALPORT(bool construct) : QZ_MATERIALPORT(construct, nullptr) {}
  ~QZ_MATERIALPORT() override;
  const char* TypeName() const override;
  QZ_MATERIALPORT& operator*() { return *this; }

  QZ_FRACTION FRAC{true};
};

// The reversible material port: the material port, then the values a
// reverse flow carries back.
class QZHOST_API QZ_MATERIALPORTREV : public QZ_MATERIALPORT, public QZ_ReverseFlow {
 public:
  static constexpr const char* QZ_TypeName = "QZ_MATERIALPORTREV";
  QZ_MATERIALPORTREV(bool construct, QZ_Container* owner);
  explicit QZ_MATERIALPORTREV(bool construct) : QZ_MATERIALPORTREV(construct, nullptr) {}
  ~QZ_MATERIALPORTREV() override;
  const char* TypeName() const override;
  void SetDims() override;
  QZ_MATERIALPORTREV& operator*() { return *this; }
};

// The reversible port with the reverse flow's own variable after it.
class QZHOST_API QZ_MATERIALPORTREV_EXT : public QZ_MATERIALPORTREV {
 public:
  static constexpr const char* QZ_TypeName = "QZ_MATERIALPORTREV_EXT";
  QZ_MATERIALPORTREV_EXT(bool construct, QZ_Container* owner);
  explicit QZ_MATERIALPORTREV_EXT(bool construct) : QZ_MATERIALPORTREV_EXT(construct, nullptr) {}
  ~QZ_MATERIALPORTREV_EXT() override;
  const char* TypeName() const override;
  QZ_MATERIALPORTREV_EXT& operator*() { return *this; }

  QZ_REALVARIABLE FREV{true};
};

// The relief-type material port: the material port and its slip.
class QZHOST_API QZ_MATERIALPORTR : public QZ_MATERIALPORT {
 public:
  static constexpr const char* QZ_TypeName = "QZ_MATERIALPORTR";
  QZ_MATERIALPORTR(bool construct, QZ_Container* owner);
  explicit QZ_MATERIALPORTR(bool construct) : QZ_MATERIALPORTR(construct, nullptr) {}
  ~QZ_MATERIALPORTR() override;
  const char* TypeName() const override;
  QZ_MATERIALPORTR& operator*() { return *this; }

  QZ_NOTYPE SLIP{true};
};

// The heat port: its heat flow.
class QZHOST_API QZ_HEATPORT : public QZ_GENERICPORT {
 public:
  static constexpr const char* QZ_TypeName = "QZ_HEATPORT";
  QZ_HEATPORT(bool construct, QZ_Container* owner);
  explicit QZ_HEATPORT(bool construct) : QZ_HEATPORT(construct, nullptr) {}
  ~QZ_HEATPORT() override;
  const char* TypeName() const override;
  QZ_HEATPORT& operator*() { return *this; }

  QZ_ENTHFLOW Q{true};
};

// A multiport of the standard library: the port of each connection is
// CONNECTION(c), an element over the multiport's CONNECTIONSET.
template <class Port>
class QZHOST_API QZ_HostMultiport : public QZ_MULTIPORT_BaseType {
 public:
  QZ_HostMultiport();
  ~QZ_HostMultiport() override;
  QZ_PortType* CreateConnectionPort(const char* name, unsigned int context) override;
  QZ_PortType* FindConnectionPort(const char* name) override;
  int PortCount(bool flag) const override;
  QZ_Type* GetPort(int& index, bool flag) override;

  QZ_HostArrayS<Port> CONNECTION;
};

// One line per multiport type: its name and the type of its connections'
// ports.
#define QZ_HOST_MULTIPORT(NAME, PORT)                                  \
  class QZHOST_API NAME : public QZ_HostMultiport<PORT> {              \
   public:                                                             \
    static constexpr const char* QZ_TypeName = #NAME;                  \
    NAME() = default;                                                  \
    explicit NAME(bool construct) : NAME() { (void)construct; }        \
    const char* TypeName() const override { return QZ_TypeName; }      \
    NAME& operator*() { return *this; }                                \
  };

QZ_HOST_MULTIPORT(QZ_QZ_MITVPORT, QZ_TVPORT)
QZ_HOST_MULTIPORT(QZ_QZ_MIMATERIALPORT, QZ_MATERIALPORT)
QZ_HOST_MULTIPORT(QZ_QZ_MOMATERIALPORT, QZ_MATERIALPORT)
QZ_HOST_MULTIPORT(QZ_QZ_MOMATERIALPORTR, QZ_MATERIALPORTR)
QZ_HOST_MULTIPORT(QZ_QZ_MIHEATPORT, QZ_HEATPORT)

extern template class QZ_HostArrayS<QZ_MOLEFRACTION>;
extern template class QZ_HostArrayS<QZ_NOTYPE>;
extern template class QZ_HostArrayS<QZ_TVPORT>;
extern template class QZ_HostArrayS<QZ_MATERIALPORT>;
extern template class QZ_HostArrayS<QZ_MATERIALPORTR>;
extern template class QZ_HostArrayS<QZ_HEATPORT>;
extern template class QZ_HostMultiport<QZ_TVPORT>;
extern template class QZ_HostMultiport<QZ_MATERIALPORT>;
extern template class QZ_HostMultiport<QZ_MATERIALPORTR>;
extern template class QZ_HostMultiport<QZ_HEATPORT>;
