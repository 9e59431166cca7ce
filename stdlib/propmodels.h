// The standard library's phase-property sub-models: a model holds them as
// array elements, ties their inputs T, P and the composition to its own
// values and reads their results. Each carries a component list (which the
// holder's model gives it) and sizes its compositions over it.
//
// Decisions of this host:
// - The members carry the standard names: a vapour's composition is Y, its
//   enthalpy HV, its density RHOV; a liquid's X, HL, RHOL, MWL; the
//   two-phase flash's feed Z, liquid X, vapour Y; the three-phase flash's
//   liquids X1 and X2 (the first the main liquid).
// - They register only the members listed here and push no equation: the
//   stand-in host has no property system, so their results are what the
//   state gives them.
#pragma once

#include "host/api.h"
#include "host/models.h"
#include "stdlib/ports.h"

#define QZ_PROPS_FRAME(NAME)                                \
 public:                                                    \
  static constexpr const char* QZ_TypeName = #NAME;         \
  NAME(bool construct, QZ_Container* owner);                \
  ~NAME() override;                                         \
  static const char* QZ_ContainerId();                      \
  bool ContainerDerivesFrom(const char* name) override;     \
  const char* TypeName() const override;                    \
  void SetDims() override;                                  \
  NAME& operator*() { return *this; }

class QZHOST_API QZ_PROPS_VAPOR : public QZ_GENERICMODEL {
  QZ_PROPS_FRAME(QZ_PROPS_VAPOR)
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_HostArrayS<QZ_MOLEFRACTION> Y;
  QZ_ENTH_MOL_VAP HV{true};
  QZ_DENS_MOL_VAP RHOV{true};
  QZ_MOLWEIGHT MW{true};
};

class QZHOST_API QZ_PROPS_LIQUID : public QZ_GENERICMODEL {
  QZ_PROPS_FRAME(QZ_PROPS_LIQUID)
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_HostArrayS<QZ_MOLEFRACTION> X;
  QZ_ENTH_MOL_LIQ HL{true};
  QZ_DENS_MOL_LIQ RHOL{true};
  QZ_MOLWEIGHT MWL{true};
};

class QZHOST_API QZ_PROPS_FLASH2 : public QZ_GENERICMODEL {
  QZ_PROPS_FRAME(QZ_PROPS_FLASH2)
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_HostArrayS<QZ_MOLEFRACTION> X;
  QZ_HostArrayS<QZ_MOLEFRACTION> Y;
  QZ_HostArrayS<QZ_MOLEFRACTION> Z;
  QZ_LIQFRACTION LF{true};
  QZ_VAPFRACTION VF{true};
  QZ_ENTH_MOL H{true};
  QZ_ENTH_MOL_LIQ HL{true};
  QZ_ENTH_MOL_VAP HV{true};
  QZ_DENS_MOL_LIQ RHOL{true};
  QZ_DENS_MOL_VAP RHOV{true};
  QZ_MOLWEIGHT MWL{true};
  QZ_MOLWEIGHT MWV{true};
};

class QZHOST_API QZ_PROPS_FLASH3 : public QZ_GENERICMODEL {
  QZ_PROPS_FRAME(QZ_PROPS_FLASH3)
  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};
  QZ_HostArrayS<QZ_MOLEFRACTION> X1;
  QZ_HostArrayS<QZ_MOLEFRACTION> X2;
  QZ_HostArrayS<QZ_MOLEFRACTION> Y;
  QZ_HostArrayS<QZ_MOLEFRACTION> Z;
  QZ_LIQFRACTION LF1{true};
  QZ_LIQFRACTION LF2{true};
  QZ_VAPFRACTION VF{true};
  QZ_ENTH_MOL H{true};
  QZ_ENTH_MOL_LIQ HL1{true};
  QZ_ENTH_MOL_LIQ HL2{true};
  QZ_ENTH_MOL_VAP HV{true};
  QZ_DENS_MOL_LIQ RHOL1{true};
  QZ_DENS_MOL_LIQ RHOL2{true};
  QZ_DENS_MOL_VAP RHOV{true};
  QZ_MOLWEIGHT MWL1{true};
  QZ_MOLWEIGHT MWL2{true};
  QZ_MOLWEIGHT MWV{true};
};

#undef QZ_PROPS_FRAME
