// The standard library's ports: the flow ports, the input multiport of
// QZ_TVPORT and the material port, on the host's port bases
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

// Arrays of the host's own element types over any index signature (Base
// is the host's array base of that signature): an index is a number, a
// text or a set iterator standing on one.
template <class Base, class Elem>
class QZHOST_API QZ_HostArray : public Base {
 public:
  QZ_Type* NewElement() override;
  const char* TypeName() const override;
  template <class... K>
  Elem& operator()(const K&... k) {
    return static_cast<Elem&>(this->Get(Key(k)...));
  }
  QZ_HostArray& operator*() { return *this; }

 private:
  static int Key(int i) { return i; }
  static const char* Key(const char* s) { return s; }
  static const char* Key(const QZ_StringSetIter& it) { return it.String(); }
  static int Key(const QZ_IntegerSetIter& it) { return it.Integer(); }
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

// The forward values and, held apart, the reverse-direction ones: the port
// of a connection of QZ_QZ_MITVPORT.
class QZHOST_API QZ_TVPORT : public QZ_FlowPort {
 public:
  static constexpr const char* QZ_TypeName = "QZ_TVPORT";
  QZ_TVPORT(bool construct, QZ_Container* owner);
  ~QZ_TVPORT() override;
  const char* TypeName() const override;
  void SetDims() override;

  QZ_FRACTION VFREV{true};
  QZ_TEMPERATURE TREV{true};
  QZ_ENTH_MOL HREV{true};
  QZ_HostArrayS<QZ_MOLEFRACTION> ZREV;
  QZ_FRACTION FRAC{true};
  QZ_NOTYPE SLIP{true};
  // The solids substreams, each member indexed first by the substream
  // number. NC (mass-based): its component list, substream numbers and
  // size-distribution switch, temperature, mass flow, mass volume, mass
  // enthalpy, mass fractions, size distribution and component attributes
  // (by substream, component and attribute element). CI (mole-based): its
  // list, numbers and switch, temperature, flow, mole fractions, molar
  // volume and enthalpy, size distribution and the ten user attributes.
  // The host sizes the size distributions and attributes.
  using Attributes = QZ_HostArray<QZ_BASE_ISS, QZ_COMPONENTATTRIBUTE>;
  QZ_COMPONENTLISTNAME NCSOLIDS{true};
  QZ_INTEGERSET NCSOLID{true};
  QZ_INTEGERPARAMETER PSDNC{true};
  QZ_HostArray<QZ_BASE_I, QZ_TEMPERATURE> T_NC;
  QZ_HostArray<QZ_BASE_I, QZ_FLOW_MASS> FM_NC;
  QZ_HostArray<QZ_BASE_I, QZ_VOL_MASS> VM_NC;
  QZ_HostArray<QZ_BASE_I, QZ_ENTH_MASS> HM_NC;
  QZ_HostArray<QZ_BASE_IS, QZ_MASSFRACTION> ZM_NC;
  QZ_HostArray<QZ_BASE_II, QZ_MASSFRACTION> PSD_NC;
  Attributes PROXANAL;
  Attributes ULTANAL;
  Attributes SULFANAL;
  Attributes GENANAL;
  QZ_COMPONENTLISTNAME CISOLIDS{true};
  QZ_INTEGERSET CISOLID{true};
  QZ_INTEGERPARAMETER PSDCI{true};
  QZ_HostArray<QZ_BASE_I, QZ_TEMPERATURE> T_CI;
  QZ_HostArray<QZ_BASE_I, QZ_FLOW_MOL> F_CI;
  QZ_HostArray<QZ_BASE_IS, QZ_MOLEFRACTION> Z_CI;
  QZ_HostArray<QZ_BASE_I, QZ_VOL_MOL> V_CI;
  QZ_HostArray<QZ_BASE_I, QZ_ENTH_MOL> H_CI;
  QZ_HostArray<QZ_BASE_II, QZ_MASSFRACTION> PSD_CI;
  Attributes ZELRA1, ZELRA2, ZELRA3, ZELRA4, ZELRA5, ZELRAA, ZELRAB, ZELRAC, ZELRAD, ZELRAE;
};

// An input multiport of the standard library: one Port per connection, in
// CONNECTION over the connection set.
template <class Port>
class QZHOST_API QZ_InputMultiport : public QZ_MULTIPORT_BaseType {
 public:
  QZ_InputMultiport();
  ~QZ_InputMultiport() override;
  QZ_PortType* CreateConnectionPort(const char* name, unsigned int context) override;
  QZ_PortType* FindConnectionPort(const char* name) override;
  int PortCount(bool flag) const override;
  QZ_Type* GetPort(int& index, bool flag) override;

  QZ_HostArrayS<Port> CONNECTION;
};

// The standard library's input multiport of QZ_TVPORT.
class QZHOST_API QZ_QZ_MITVPORT : public QZ_InputMultiport<QZ_TVPORT> {
 public:
  static constexpr const char* QZ_TypeName = "QZ_QZ_MITVPORT";
  QZ_QZ_MITVPORT() = default;
  explicit QZ_QZ_MITVPORT(bool construct) : QZ_QZ_MITVPORT() { (void)construct; }
  ~QZ_QZ_MITVPORT() override;
  const char* TypeName() const override;
  QZ_QZ_MITVPORT& operator*() { return *this; }
};

// The heat port: the heat flow Q.
class QZHOST_API QZ_HEATPORT : public QZ_GENERICPORT {
 public:
  static constexpr const char* QZ_TypeName = "QZ_HEATPORT";
  QZ_HEATPORT(bool construct, QZ_Container* owner);
  ~QZ_HEATPORT() override;
  const char* TypeName() const override;
  QZ_HEATPORT& operator*() { return *this; }

  QZ_ENTHFLOW Q{true};
};

// The standard library's input multiport of heat ports.
class QZHOST_API QZ_QZ_MIHEATPORT : public QZ_InputMultiport<QZ_HEATPORT> {
 public:
  static constexpr const char* QZ_TypeName = "QZ_QZ_MIHEATPORT";
  QZ_QZ_MIHEATPORT() = default;
  explicit QZ_QZ_MIHEATPORT(bool construct) : QZ_QZ_MIHEATPORT() { (void)construct; }
  ~QZ_QZ_MIHEATPORT() override;
  const char* TypeName() const override;
  QZ_QZ_MIHEATPORT& operator*() { return *this; }
};

// A signal port: the connection alone.
class QZHOST_API QZ_CONTROLPORT : public QZ_GENERICPORT {
 public:
  static constexpr const char* QZ_TypeName = "QZ_CONTROLPORT";
  QZ_CONTROLPORT(bool construct, QZ_Container* owner);
  ~QZ_CONTROLPORT() override;
  const char* TypeName() const override;
  QZ_CONTROLPORT& operator*() { return *this; }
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

extern template class QZ_HostArrayS<QZ_MOLEFRACTION>;
extern template class QZ_HostArrayS<QZ_NOTYPE>;
extern template class QZ_HostArrayS<QZ_TVPORT>;
extern template class QZ_HostArrayS<QZ_HEATPORT>;
extern template class QZ_HostArray<QZ_BASE_ISS, QZ_COMPONENTATTRIBUTE>;
extern template class QZ_HostArray<QZ_BASE_I, QZ_TEMPERATURE>;
extern template class QZ_HostArray<QZ_BASE_I, QZ_FLOW_MASS>;
extern template class QZ_HostArray<QZ_BASE_I, QZ_VOL_MASS>;
extern template class QZ_HostArray<QZ_BASE_I, QZ_ENTH_MASS>;
extern template class QZ_HostArray<QZ_BASE_IS, QZ_MASSFRACTION>;
extern template class QZ_HostArray<QZ_BASE_II, QZ_MASSFRACTION>;
extern template class QZ_HostArray<QZ_BASE_I, QZ_FLOW_MOL>;
extern template class QZ_HostArray<QZ_BASE_IS, QZ_MOLEFRACTION>;
extern template class QZ_HostArray<QZ_BASE_I, QZ_VOL_MOL>;
extern template class QZ_HostArray<QZ_BASE_I, QZ_ENTH_MOL>;
extern template class QZ_InputMultiport<QZ_TVPORT>;
extern template class QZ_InputMultiport<QZ_HEATPORT>;
