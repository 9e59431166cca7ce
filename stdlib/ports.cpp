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

template <class Base, class Elem>
QZ_Type* QZ_HostArray<Base, Elem>::NewElement() {
  if constexpr (std::is_constructible_v<Elem, bool, QZ_Container*>)
    return new Elem(true, nullptr);
  else
    return new Elem(true);
}

template <class Base, class Elem>
const char* QZ_HostArray<Base, Elem>::TypeName() const {
  static const std::string name = std::string("QZ_ARRAY_") + this->Signature() + "<" +
                                  Elem::QZ_TypeName + "," + Elem::QZ_TypeName + ">";
  return name.c_str();
}

template class QZ_HostArrayS<QZ_MOLEFRACTION>;
template class QZ_HostArrayS<QZ_NOTYPE>;
template class QZ_HostArrayS<QZ_TVPORT>;
template class QZ_HostArrayS<QZ_HEATPORT>;
template class QZ_HostArray<QZ_BASE_ISS, QZ_COMPONENTATTRIBUTE>;
template class QZ_HostArray<QZ_BASE_I, QZ_TEMPERATURE>;
template class QZ_HostArray<QZ_BASE_I, QZ_FLOW_MASS>;
template class QZ_HostArray<QZ_BASE_I, QZ_VOL_MASS>;
template class QZ_HostArray<QZ_BASE_I, QZ_ENTH_MASS>;
template class QZ_HostArray<QZ_BASE_IS, QZ_MASSFRACTION>;
template class QZ_HostArray<QZ_BASE_II, QZ_MASSFRACTION>;
template class QZ_HostArray<QZ_BASE_I, QZ_FLOW_MOL>;
template class QZ_HostArray<QZ_BASE_IS, QZ_MOLEFRACTION>;
template class QZ_HostArray<QZ_BASE_I, QZ_VOL_MOL>;
template class QZ_HostArray<QZ_BASE_I, QZ_ENTH_MOL>;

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
  FRAC.AddProperty(o, "FRAC", "Fraction of the flow", 0, false);
  SLIP.AddProperty(o, "SLIP", "Slip", 0, false);
  NCSOLIDS.AddProperty(o, "NCSOLIDS", "Component list of the NC substream", 0, false);
  NCSOLID.AddProperty(o, "NCSOLID", "NC substreams", 0, false);
  PSDNC.AddProperty(o, "PSDNC", "NC particle size distribution", 0, false);
  T_NC.AddProperty(o, "T_NC", "NC temperature", 0, false);
  FM_NC.AddProperty(o, "FM_NC", "NC mass flow", 0, false);
  VM_NC.AddProperty(o, "VM_NC", "NC mass volume", 0, false);
  HM_NC.AddProperty(o, "HM_NC", "NC mass enthalpy", 0, false);
  ZM_NC.AddProperty(o, "ZM_NC", "NC mass fractions", 0, false);
  PSD_NC.AddProperty(o, "PSD_NC", "NC size distribution", 0, false);
  PROXANAL.AddProperty(o, "PROXANAL", "Proximate analysis", 0, false);
  ULTANAL.AddProperty(o, "ULTANAL", "Ultimate analysis", 0, false);
  SULFANAL.AddProperty(o, "SULFANAL", "Sulfur analysis", 0, false);
  GENANAL.AddProperty(o, "GENANAL", "General analysis", 0, false);
  CISOLIDS.AddProperty(o, "CISOLIDS", "Component list of the CI substream", 0, false);
  CISOLID.AddProperty(o, "CISOLID", "CI substreams", 0, false);
  PSDCI.AddProperty(o, "PSDCI", "CI particle size distribution", 0, false);
  T_CI.AddProperty(o, "T_CI", "CI temperature", 0, false);
  F_CI.AddProperty(o, "F_CI", "CI molar flow", 0, false);
  Z_CI.AddProperty(o, "Z_CI", "CI mole fractions", 0, false);
  V_CI.AddProperty(o, "V_CI", "CI molar volume", 0, false);
  H_CI.AddProperty(o, "H_CI", "CI molar enthalpy", 0, false);
  PSD_CI.AddProperty(o, "PSD_CI", "CI size distribution", 0, false);
  const char* const user[] = {"ZELRA1", "ZELRA2", "ZELRA3", "ZELRA4", "ZELRA5",
                              "ZELRAA", "ZELRAB", "ZELRAC", "ZELRAD", "ZELRAE"};
  Attributes* const attributes[] = {&ZELRA1, &ZELRA2, &ZELRA3, &ZELRA4, &ZELRA5,
                                    &ZELRAA, &ZELRAB, &ZELRAC, &ZELRAD, &ZELRAE};
  for (int k = 0; k < 10; ++k) attributes[k]->AddProperty(o, user[k], "User attribute", 0, false);
}
QZ_TVPORT::~QZ_TVPORT() = default;
const char* QZ_TVPORT::TypeName() const { return QZ_TypeName; }
void QZ_TVPORT::SetDims() {
  ZREV.SetDim(ComponentList());
  for (QZ_BASE_I* a : {static_cast<QZ_BASE_I*>(&T_NC), static_cast<QZ_BASE_I*>(&FM_NC),
                       static_cast<QZ_BASE_I*>(&VM_NC), static_cast<QZ_BASE_I*>(&HM_NC)})
    a->SetDim(NCSOLID);
  ZM_NC.SetDim(NCSOLID, NCSOLIDS);
  for (QZ_BASE_I* a : {static_cast<QZ_BASE_I*>(&T_CI), static_cast<QZ_BASE_I*>(&F_CI),
                       static_cast<QZ_BASE_I*>(&V_CI), static_cast<QZ_BASE_I*>(&H_CI)})
    a->SetDim(CISOLID);
  Z_CI.SetDim(CISOLID, CISOLIDS);
  QZ_FlowPort::SetDims();
}

// ---------------------------------------------------------------------------
// Input multiports

template <class Port>
QZ_InputMultiport<Port>::QZ_InputMultiport() {
  CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
  CONNECTION.SetDim(ConnectionSet());
}
template <class Port>
QZ_InputMultiport<Port>::~QZ_InputMultiport() = default;

template <class Port>
QZ_PortType* QZ_InputMultiport<Port>::CreateConnectionPort(const char* name, unsigned int) {
  if (!name || !*name) return nullptr;
  QZ_StrSetValue names(nullptr);
  names += ConnectionSet().CurrentValue();
  names.Add(name);
  ConnectionSet().SetCurrentValue(names);
  return dynamic_cast<QZ_PortType*>(CONNECTION.CreateMissingArrayElement(name));
}

template <class Port>
QZ_PortType* QZ_InputMultiport<Port>::FindConnectionPort(const char* name) {
  return dynamic_cast<QZ_PortType*>(CONNECTION.Find(name));
}

template <class Port>
int QZ_InputMultiport<Port>::PortCount(bool) const { return CONNECTION.PortCount(false) + 1; }

template <class Port>
QZ_Type* QZ_InputMultiport<Port>::GetPort(int& index, bool) {
  --index;
  if (index < 0) return this;
  return CONNECTION.GetPort(index, false);
}

template class QZ_InputMultiport<QZ_TVPORT>;
template class QZ_InputMultiport<QZ_HEATPORT>;

QZ_QZ_MITVPORT::~QZ_QZ_MITVPORT() = default;
const char* QZ_QZ_MITVPORT::TypeName() const { return QZ_TypeName; }
QZ_QZ_MIHEATPORT::~QZ_QZ_MIHEATPORT() = default;
const char* QZ_QZ_MIHEATPORT::TypeName() const { return QZ_TypeName; }

// ---------------------------------------------------------------------------
// Heat and control ports

QZ_HEATPORT::QZ_HEATPORT(bool construct, QZ_Container* owner) : QZ_GENERICPORT(false, owner) {
  if (construct)
    Q.AddProperty(Owner() ? static_cast<QZ_Containable*>(Owner()) : this, "Q", "Heat flow", 0,
                  false);
}
QZ_HEATPORT::~QZ_HEATPORT() = default;
const char* QZ_HEATPORT::TypeName() const { return QZ_TypeName; }

QZ_CONTROLPORT::QZ_CONTROLPORT(bool construct, QZ_Container* owner)
    : QZ_GENERICPORT(false, owner) {
  (void)construct;
}
QZ_CONTROLPORT::~QZ_CONTROLPORT() = default;
const char* QZ_CONTROLPORT::TypeName() const { return QZ_TypeName; }

// ---------------------------------------------------------------------------
// QZ_MATERIALPORT

QZ_MATERIALPORT::QZ_MATERIALPORT(bool construct, QZ_Container* owner)
    : QZ_FlowPort(construct, owner) {
  if (construct) FRAC.AddProperty(Registry(), "FRAC", "Fraction of the flow", 0, false);
}
QZ_MATERIALPORT::~QZ_MATERIALPORT() = default;
const char* QZ_MATERIALPORT::TypeName() const { return QZ_TypeName; }
