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
// - They register only the members listed here, in this order, and push no
//   equation: the stand-in host has no property system, so their results
//   are what the state gives them.
#pragma once

#include "host/api.h"
#include "host/models.h"
#include "stdlib/ports.h"

// The members of each sub-model, in registration order:
// M(type, name, description) a variable, C(name, description) a composition
// over the component list.
#define QZ_PROPS_VAPOR_MEMBERS(M, C)                 \
  M(QZ_TEMPERATURE, T, "Temperature")                \
  M(QZ_PRESSURE, P, "Pressure")                      \
  C(Y, "Vapor mole fractions")                       \
  M(QZ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")     \
  M(QZ_DENS_MOL_VAP, RHOV, "Vapor molar density")    \
  M(QZ_MOLWEIGHT, MW, "Vapor molecular weight")

#define QZ_PROPS_LIQUID_MEMBERS(M, C)                \
  M(QZ_TEMPERATURE, T, "Temperature")                \
  M(QZ_PRESSURE, P, "Pressure")                      \
  C(X, "Liquid mole fractions")                      \
  M(QZ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")    \
  M(QZ_DENS_MOL_LIQ, RHOL, "Liquid molar density")   \
  M(QZ_MOLWEIGHT, MWL, "Liquid molecular weight")

#define QZ_PROPS_FLASH2_MEMBERS(M, C)                \
  M(QZ_TEMPERATURE, T, "Temperature")                \
  M(QZ_PRESSURE, P, "Pressure")                      \
  C(X, "Liquid mole fractions")                      \
  C(Y, "Vapor mole fractions")                       \
  C(Z, "Feed mole fractions")                        \
  M(QZ_LIQFRACTION, LF, "Liquid fraction")           \
  M(QZ_VAPFRACTION, VF, "Vapor fraction")            \
  M(QZ_ENTH_MOL, H, "Molar enthalpy")                \
  M(QZ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")    \
  M(QZ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")     \
  M(QZ_DENS_MOL_LIQ, RHOL, "Liquid molar density")   \
  M(QZ_DENS_MOL_VAP, RHOV, "Vapor molar density")    \
  M(QZ_MOLWEIGHT, MWL, "Liquid molecular weight")    \
  M(QZ_MOLWEIGHT, MWV, "Vapor molecular weight")

#define QZ_PROPS_FLASH3_MEMBERS(M, C)                   \
  M(QZ_TEMPERATURE, T, "Temperature")                   \
  M(QZ_PRESSURE, P, "Pressure")                         \
  C(X1, "Liquid 1 mole fractions")                      \
  C(X2, "Liquid 2 mole fractions")                      \
  C(Y, "Vapor mole fractions")                          \
  C(Z, "Feed mole fractions")                           \
  M(QZ_LIQFRACTION, LF1, "Liquid 1 fraction")           \
  M(QZ_LIQFRACTION, LF2, "Liquid 2 fraction")           \
  M(QZ_VAPFRACTION, VF, "Vapor fraction")               \
  M(QZ_ENTH_MOL, H, "Molar enthalpy")                   \
  M(QZ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")    \
  M(QZ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")    \
  M(QZ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")        \
  M(QZ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")   \
  M(QZ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")   \
  M(QZ_DENS_MOL_VAP, RHOV, "Vapor molar density")       \
  M(QZ_MOLWEIGHT, MWL1, "Liquid 1 molecular weight")    \
  M(QZ_MOLWEIGHT, MWL2, "Liquid 2 molecular weight")    \
  M(QZ_MOLWEIGHT, MWV, "Vapor molecular weight")

#define QZ_PROPS_DECLARE_VARIABLE(TYPE, NAME, DESCRIPTION) TYPE NAME{true};
#define QZ_PROPS_DECLARE_COMPOSITION(NAME, DESCRIPTION) QZ_HostArrayS<QZ_MOLEFRACTION> NAME;

#define QZ_PROPS_CLASS(NAME)                                                            \
  class QZHOST_API NAME : public QZ_GENERICMODEL {                                      \
   public:                                                                              \
    static constexpr const char* QZ_TypeName = #NAME;                                   \
    NAME(bool construct, QZ_Container* owner);                                          \
    ~NAME() override;                                                                   \
    static const char* QZ_ContainerId();                                                \
    bool ContainerDerivesFrom(const char* name) override;                               \
    const char* TypeName() const override;                                              \
    void SetDims() override;                                                            \
    NAME& operator*() { return *this; }                                                 \
    NAME##_MEMBERS(QZ_PROPS_DECLARE_VARIABLE, QZ_PROPS_DECLARE_COMPOSITION)             \
  };

QZ_PROPS_CLASS(QZ_PROPS_VAPOR)
QZ_PROPS_CLASS(QZ_PROPS_LIQUID)
QZ_PROPS_CLASS(QZ_PROPS_FLASH2)
QZ_PROPS_CLASS(QZ_PROPS_FLASH3)

#undef QZ_PROPS_CLASS
