// The standard library's flash property sub-models with entropies, and the
// chemistry structure that the true-component flash names.
//
// Each flash takes T, P and a feed composition over its own component list
// and gives the phase split, the phase densities, enthalpies and entropies.
// The stand-in has no property system behind them: a model that holds one
// ties its members by equations, and the sub-model itself adds none.
//
// Decisions of this host:
// - Members and their names are those of the lists below, registered in
//   that order. Compositions are over the sub-model's component list, the
//   segment flows SFLOW over its segment set SEGMENTS.
// - POLYMERPROP ("Yes" or "No") switches the polymer properties ZMOM,
//   SFLOW and SMOM on; the true-component flash takes its valid phases, its
//   chemistry's name and TRUECOMPS as options.
#pragma once

#include "host/api.h"
#include "host/models.h"
#include "stdlib/ports.h"
#include "stdlib/types.h"

// Member lists: M(type, name, description) a scalar, A(element type, name,
// description, set) an array over one of the sub-model's sets.
#define QZ_FLASH_POLYMER(M, A)                                          \
  M(QZ_YESNO, POLYMERPROP, "Polymer properties")                        \
  M(QZ_STRINGSET, SEGMENTS, "Segments")                                 \
  M(QZ_ZMOM_MASS, ZMOM, "Zeroth moment")                                \
  A(QZ_SEG_MASS, SFLOW, "Segment flows", SEGMENTS)                      \
  M(QZ_SMOM_MASS, SMOM, "Second moment")

#define QZ_PROPS_FLASH2_ENTR_MEMBERS(M, A)                                           \
  M(QZ_TEMPERATURE, T, "Temperature")                                                \
  M(QZ_PRESSURE, P, "Pressure")                                                      \
  A(QZ_MOLEFRACTION, X, "Liquid mole fractions", ComponentList())                    \
  A(QZ_MOLEFRACTION, Y, "Vapor mole fractions", ComponentList())                     \
  A(QZ_MOLEFRACTION, Z, "Mole fractions", ComponentList())                           \
  M(QZ_LIQFRACTION, LF, "Liquid fraction")                                           \
  M(QZ_VAPFRACTION, VF, "Vapor fraction")                                            \
  M(QZ_ENTH_MOL, H, "Molar enthalpy")                                                \
  M(QZ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                    \
  M(QZ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                     \
  M(QZ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                   \
  M(QZ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                    \
  M(QZ_MOLWEIGHT, MWL, "Liquid molecular weight")                                    \
  M(QZ_MOLWEIGHT, MWV, "Vapor molecular weight")                                     \
  M(QZ_ENTR_MOL, S, "Molar entropy")                                                 \
  M(QZ_ENTR_MOL_LIQ, SL, "Liquid molar entropy")                                     \
  M(QZ_ENTR_MOL_VAP, SV, "Vapor molar entropy")                                      \
  M(QZ_PHASEFACTOR, VFACTOR, "Vapor phase factor")                                   \
  M(QZ_PHASEFACTOR, LFACTOR, "Liquid phase factor")                                  \
  QZ_FLASH_POLYMER(M, A)

#define QZ_PROPS_EFLASH_MEMBERS(M, A)                                                \
  M(QZ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")                                  \
  M(QZ_STRINGPARAMETER, CHEMISTRYNAME, "Chemistry name")                             \
  M(QZ_YESNO, TRUECOMPS, "Flash uses True Components")                               \
  M(QZ_TEMPERATURE, T, "Temperature")                                                \
  M(QZ_PRESSURE, P, "Pressure")                                                      \
  A(QZ_MOLEFRACTION, Z, "Mole fractions", ComponentList())                           \
  A(QZ_MOLEFRACTION, X, "Liquid mole fractions", ComponentList())                    \
  A(QZ_MOLEFRACTION, Y, "Vapor mole fractions", ComponentList())                     \
  A(QZ_MOLEFRACTION, Z2, "Liquid 2 mole fractions", ComponentList())                 \
  M(QZ_ENTH_MOL, H, "Molar enthalpy")                                                \
  M(QZ_ENTH_MOL, HL, "Liquid molar enthalpy")                                        \
  M(QZ_ENTH_MOL, H2, "Liquid 2 molar enthalpy")                                      \
  M(QZ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                     \
  M(QZ_NOTYPE, LF, "Liquid fraction")                                                \
  M(QZ_NOTYPE, VF, "Vapor fraction")                                                 \
  M(QZ_NOTYPE, VFACTOR, "Vapor phase factor")                                        \
  M(QZ_NOTYPE, LFACTOR, "Liquid phase factor")                                       \
  M(QZ_ENTR_MOL_LIQ, SL, "Liquid molar entropy")                                     \
  M(QZ_ENTR_MOL, S, "Molar entropy")                                                 \
  M(QZ_ENTR_MOL_VAP, SV, "Vapor molar entropy")                                      \
  M(QZ_DENS_MOL, RHOL, "Liquid molar density")                                       \
  M(QZ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                    \
  M(QZ_MOLWEIGHT, MWL, "Liquid molecular weight")                                    \
  M(QZ_MOLWEIGHT, MWV, "Vapor molecular weight")                                     \
  A(QZ_NOTYPE, GEN, "Component generation", ComponentList())

#define QZ_PROPS_FLASH3_ENTR_MEMBERS(M, A)                                           \
  M(QZ_TEMPERATURE, T, "Temperature")                                                \
  M(QZ_PRESSURE, P, "Pressure")                                                      \
  A(QZ_MOLEFRACTION, X1, "Liquid 1 mole fractions", ComponentList())                 \
  A(QZ_MOLEFRACTION, X2, "Liquid 2 mole fractions", ComponentList())                 \
  A(QZ_MOLEFRACTION, Y, "Vapor mole fractions", ComponentList())                     \
  A(QZ_MOLEFRACTION, Z, "Mole fractions", ComponentList())                           \
  M(QZ_LIQFRACTION, LF1, "Liquid 1 fraction")                                        \
  M(QZ_LIQFRACTION, LF2, "Liquid 2 fraction")                                        \
  M(QZ_VAPFRACTION, VF, "Vapor fraction")                                            \
  M(QZ_ENTR_MOL, S, "Molar entropy")                                                 \
  M(QZ_ENTR_MOL_LIQ, SL1, "Liquid 1 molar entropy")                                  \
  M(QZ_ENTR_MOL_LIQ, SL2, "Liquid 2 molar entropy")                                  \
  M(QZ_ENTR_MOL_VAP, SV, "Vapor molar entropy")                                      \
  M(QZ_ENTH_MOL, H, "Molar enthalpy")                                                \
  M(QZ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                 \
  M(QZ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                 \
  M(QZ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                     \
  M(QZ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                \
  M(QZ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                \
  M(QZ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                    \
  M(QZ_MOLWEIGHT, MWL1, "Liquid 1 molecular weight")                                 \
  M(QZ_MOLWEIGHT, MWL2, "Liquid 2 molecular weight")                                 \
  M(QZ_MOLWEIGHT, MWV, "Vapor molecular weight")                                     \
  M(QZ_PHASEFACTOR, VFACTOR, "Vapor phase factor")                                   \
  M(QZ_PHASEFACTOR, L1FACTOR, "Liquid 1 phase factor")                               \
  M(QZ_PHASEFACTOR, L2FACTOR, "Liquid 2 phase factor")                               \
  QZ_FLASH_POLYMER(M, A)

#define QZ_FLASH_DECLARE_MEMBER(TYPE, NAME, DESCRIPTION) TYPE NAME{true};
#define QZ_FLASH_DECLARE_ARRAY(TYPE, NAME, DESCRIPTION, SET) QZ_HostArrayS<TYPE> NAME;

#define QZ_FLASH_TYPE(NAME)                                               \
  class QZHOST_API NAME : public QZ_GENERICMODEL {                        \
   public:                                                                \
    static constexpr const char* QZ_TypeName = #NAME;                     \
    NAME(bool construct, QZ_Container* owner);                            \
    ~NAME() override;                                                     \
    static const char* QZ_ContainerId();                                  \
    bool ContainerDerivesFrom(const char* name) override;                 \
    const char* TypeName() const override;                                \
    void SetDims() override;                                              \
    NAME& operator*() { return *this; }                                   \
    NAME##_MEMBERS(QZ_FLASH_DECLARE_MEMBER, QZ_FLASH_DECLARE_ARRAY)       \
  };

QZ_FLASH_TYPE(QZ_PROPS_FLASH2_ENTR)
QZ_FLASH_TYPE(QZ_PROPS_EFLASH)
QZ_FLASH_TYPE(QZ_PROPS_FLASH3_ENTR)

#undef QZ_FLASH_TYPE
#undef QZ_FLASH_DECLARE_MEMBER
#undef QZ_FLASH_DECLARE_ARRAY

// The electrolyte chemistry of a flowsheet, designated by its name; the
// stand-in gives it no members.
class QZHOST_API QZ_CHEMISTRY : public QZ_GENERICSTRUCTURE {
 public:
  static constexpr const char* QZ_TypeName = "QZ_CHEMISTRY";
  QZ_CHEMISTRY(bool construct, QZ_Container* owner);
  ~QZ_CHEMISTRY() override;
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
  const char* TypeName() const override;
  QZ_CHEMISTRY& operator*() { return *this; }
};
