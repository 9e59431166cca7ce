// The standard library's property sub-models, the connection model and the
// chemistry structure, as far as the column stage holds them: each property
// sub-model takes the temperature and pressure of its phase or phases over
// its own component list; a flash also takes the vapour entering it, and an
// electrolyte flash its valid phases, the name of its chemistry and the
// generation of each component.
#pragma once

#include "host/api.h"
#include "host/models.h"
#include "stdlib/ports.h"
#include "stdlib/types.h"

// The members every property sub-model has: T and P.
class QZHOST_API QZ_PropsModel : public QZ_GENERICMODEL {
 public:
  QZ_PropsModel(bool construct, QZ_Container* owner);
  ~QZ_PropsModel() override;

  QZ_TEMPERATURE T{true};
  QZ_PRESSURE P{true};

 protected:
  // Where the model registers its members: its owner, or itself.
  QZ_Containable* Registry();
};

// A liquid: its composition X, molar enthalpy HL and molar density RHOL.
class QZHOST_API QZ_LiquidModel : public QZ_PropsModel {
 public:
  QZ_LiquidModel(bool construct, QZ_Container* owner);
  ~QZ_LiquidModel() override;
  void SetDims() override;

  QZ_HostArrayS<QZ_MOLEFRACTION> X;
  QZ_ENTH_MOL_LIQ HL{true};
  QZ_DENS_MOL_LIQ RHOL{true};
};

// A liquid split in two: the two liquids' compositions X1 and X2 of the
// whole Z, their fractions, molar enthalpies and molar densities.
class QZHOST_API QZ_TwoLiquidModel : public QZ_PropsModel {
 public:
  QZ_TwoLiquidModel(bool construct, QZ_Container* owner);
  ~QZ_TwoLiquidModel() override;
  void SetDims() override;

  QZ_HostArrayS<QZ_MOLEFRACTION> X1;
  QZ_HostArrayS<QZ_MOLEFRACTION> X2;
  QZ_HostArrayS<QZ_MOLEFRACTION> Z;
  QZ_LIQFRACTION LF1{true};
  QZ_LIQFRACTION LF2{true};
  QZ_ENTH_MOL_LIQ HL1{true};
  QZ_ENTH_MOL_LIQ HL2{true};
  QZ_DENS_MOL_LIQ RHOL1{true};
  QZ_DENS_MOL_LIQ RHOL2{true};
};

// A flash: T, P and the composition YIN of the vapour entering it.
class QZHOST_API QZ_FlashModel : public QZ_PropsModel {
 public:
  QZ_FlashModel(bool construct, QZ_Container* owner);
  ~QZ_FlashModel() override;
  void SetDims() override;

  QZ_HostArrayS<QZ_MOLEFRACTION> YIN;
};

// The two-phase flash's liquid: its molar density, molecular weight and
// mass density.
class QZHOST_API QZ_Flash2Model : public QZ_FlashModel {
 public:
  QZ_Flash2Model(bool construct, QZ_Container* owner);
  ~QZ_Flash2Model() override;

  QZ_DENS_MOL_LIQ RHOL{true};
  QZ_MOLWEIGHT MWL{true};
  QZ_DENS_MASS_LIQ RHOML{true};
};

// The flash with two liquids (or a liquid and free water): each liquid's
// molar density, molecular weight and mass density.
class QZHOST_API QZ_Flash2WModel : public QZ_FlashModel {
 public:
  QZ_Flash2WModel(bool construct, QZ_Container* owner);
  ~QZ_Flash2WModel() override;

  QZ_DENS_MOL_LIQ RHOL1{true};
  QZ_DENS_MOL_LIQ RHOL2{true};
  QZ_MOLWEIGHT MWL1{true};
  QZ_MOLWEIGHT MWL2{true};
  QZ_DENS_MASS_LIQ RHOML1{true};
  QZ_DENS_MASS_LIQ RHOML2{true};
};

// The electrolyte flash: the liquid composition X, the molar density RHOL
// and molar enthalpy H of the flashed contents, the valid phases, the
// chemistry's name and the generation GEN of each component.
class QZHOST_API QZ_EFlashModel : public QZ_FlashModel {
 public:
  QZ_EFlashModel(bool construct, QZ_Container* owner);
  ~QZ_EFlashModel() override;
  void SetDims() override;

  QZ_HostArrayS<QZ_MOLEFRACTION> X;
  QZ_DENS_MOL RHOL{true};
  QZ_ENTH_MOL H{true};
  QZ_VALIDPHASETYPE VALIDPHASES{true};
  QZ_STRINGPARAMETER CHEMISTRYNAME{true};
  QZ_HostArrayS<QZ_NOTYPE> GEN;
};

// The extended electrolyte flash: the mixture's mass and molar densities
// and molecular weight.
class QZHOST_API QZ_EFlashExtModel : public QZ_EFlashModel {
 public:
  QZ_EFlashExtModel(bool construct, QZ_Container* owner);
  ~QZ_EFlashExtModel() override;

  QZ_DENS_MASS_LIQ RHOML{true};
  QZ_DENS_MOL RHO{true};
  QZ_MOLWEIGHT MW{true};
};

// One line per type: its name, its base and its identity.
#define QZ_HOST_MODEL(NAME, BASE, IDENTITY)                                          \
  class QZHOST_API NAME : public BASE {                                              \
   public:                                                                           \
    static constexpr const char* QZ_TypeName = #NAME;                                \
    NAME(bool construct, QZ_Container* owner) : BASE(construct, owner) {}            \
    explicit NAME(bool construct) : NAME(construct, nullptr) {}                      \
    static const char* QZ_ContainerId() { return IDENTITY; }                         \
    const char* TypeName() const override { return QZ_TypeName; }                    \
    bool ContainerDerivesFrom(const char* name) override;                            \
    NAME& operator*() { return *this; }                                              \
  };
#include "stdlib/propmodels.def"
#undef QZ_HOST_MODEL

// A connection between two ports: no members of its own.
class QZHOST_API QZ_CONNECTION : public QZ_ModelType {
 public:
  static constexpr const char* QZ_TypeName = "QZ_CONNECTION";
  QZ_CONNECTION(bool construct, QZ_Container* owner);
  explicit QZ_CONNECTION(bool construct) : QZ_CONNECTION(construct, nullptr) {}
  ~QZ_CONNECTION() override;
  const char* TypeName() const override;
  QZ_CONNECTION& operator*() { return *this; }
};

// The electrolyte chemistry that stages share by name: no members here.
class QZHOST_API QZ_CHEMISTRY : public QZ_GENERICSTRUCTURE {
 public:
  static constexpr const char* QZ_TypeName = "QZ_CHEMISTRY";
  QZ_CHEMISTRY(bool construct, QZ_Container* owner);
  explicit QZ_CHEMISTRY(bool construct) : QZ_CHEMISTRY(construct, nullptr) {}
  ~QZ_CHEMISTRY() override;
  static const char* QZ_ContainerId();
  const char* TypeName() const override;
  bool ContainerDerivesFrom(const char* name) override;
  QZ_CHEMISTRY& operator*() { return *this; }
};

