#include "stdlib/propmodels.h"

namespace {

// Where a sub-model registers its members: its owner, or itself.
QZ_Containable* Registry(QZ_Container* owner, QZ_Containable* self) {
  return owner ? static_cast<QZ_Containable*>(owner) : self;
}

}  // namespace

#define QZ_PROPS_DEFINE(NAME, IDENTITY)                                                  \
  NAME::~NAME() = default;                                                               \
  const char* NAME::QZ_ContainerId() { return IDENTITY; }                                \
  bool NAME::ContainerDerivesFrom(const char* name) {                                    \
    return SUValue::CompareCI(QZ_ContainerId(), name) == 0 ||                            \
           QZ_GENERICMODEL::ContainerDerivesFrom(name);                                  \
  }                                                                                      \
  const char* NAME::TypeName() const { return QZ_TypeName; }

QZ_PROPS_DEFINE(QZ_PROPS_VAPOR, "Model PROPS_VAPOR\tV11")
QZ_PROPS_VAPOR::QZ_PROPS_VAPOR(bool construct, QZ_Container* owner)
    : QZ_GENERICMODEL(false, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry(owner, this);
  T.AddProperty(o, "T", "Temperature", 0, false);
  P.AddProperty(o, "P", "Pressure", 0, false);
  Y.AddProperty(o, "Y", "Vapor mole fractions", 0, false);
  HV.AddProperty(o, "HV", "Vapor molar enthalpy", 0, false);
  RHOV.AddProperty(o, "RHOV", "Vapor molar density", 0, false);
  MW.AddProperty(o, "MW", "Vapor molecular weight", 0, false);
}
void QZ_PROPS_VAPOR::SetDims() {
  Y.SetDim(ComponentList());
  QZ_GENERICMODEL::SetDims();
}

QZ_PROPS_DEFINE(QZ_PROPS_LIQUID, "Model PROPS_LIQUID\tV11")
QZ_PROPS_LIQUID::QZ_PROPS_LIQUID(bool construct, QZ_Container* owner)
    : QZ_GENERICMODEL(false, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry(owner, this);
  T.AddProperty(o, "T", "Temperature", 0, false);
  P.AddProperty(o, "P", "Pressure", 0, false);
  X.AddProperty(o, "X", "Liquid mole fractions", 0, false);
  HL.AddProperty(o, "HL", "Liquid molar enthalpy", 0, false);
  RHOL.AddProperty(o, "RHOL", "Liquid molar density", 0, false);
  MWL.AddProperty(o, "MWL", "Liquid molecular weight", 0, false);
}
void QZ_PROPS_LIQUID::SetDims() {
  X.SetDim(ComponentList());
  QZ_GENERICMODEL::SetDims();
}

QZ_PROPS_DEFINE(QZ_PROPS_FLASH2, "Model PROPS_FLASH2\tV11")
QZ_PROPS_FLASH2::QZ_PROPS_FLASH2(bool construct, QZ_Container* owner)
    : QZ_GENERICMODEL(false, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry(owner, this);
  T.AddProperty(o, "T", "Temperature", 0, false);
  P.AddProperty(o, "P", "Pressure", 0, false);
  X.AddProperty(o, "X", "Liquid mole fractions", 0, false);
  Y.AddProperty(o, "Y", "Vapor mole fractions", 0, false);
  Z.AddProperty(o, "Z", "Feed mole fractions", 0, false);
  LF.AddProperty(o, "LF", "Liquid fraction", 0, false);
  VF.AddProperty(o, "VF", "Vapor fraction", 0, false);
  H.AddProperty(o, "H", "Molar enthalpy", 0, false);
  HL.AddProperty(o, "HL", "Liquid molar enthalpy", 0, false);
  HV.AddProperty(o, "HV", "Vapor molar enthalpy", 0, false);
  RHOL.AddProperty(o, "RHOL", "Liquid molar density", 0, false);
  RHOV.AddProperty(o, "RHOV", "Vapor molar density", 0, false);
  MWL.AddProperty(o, "MWL", "Liquid molecular weight", 0, false);
  MWV.AddProperty(o, "MWV", "Vapor molecular weight", 0, false);
}
void QZ_PROPS_FLASH2::SetDims() {
  X.SetDim(ComponentList());
  Y.SetDim(ComponentList());
  Z.SetDim(ComponentList());
  QZ_GENERICMODEL::SetDims();
}

QZ_PROPS_DEFINE(QZ_PROPS_FLASH3, "Model PROPS_FLASH3\tV11")
QZ_PROPS_FLASH3::QZ_PROPS_FLASH3(bool construct, QZ_Container* owner)
    : QZ_GENERICMODEL(false, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry(owner, this);
  T.AddProperty(o, "T", "Temperature", 0, false);
  P.AddProperty(o, "P", "Pressure", 0, false);
  X1.AddProperty(o, "X1", "Liquid 1 mole fractions", 0, false);
  X2.AddProperty(o, "X2", "Liquid 2 mole fractions", 0, false);
  Y.AddProperty(o, "Y", "Vapor mole fractions", 0, false);
  Z.AddProperty(o, "Z", "Feed mole fractions", 0, false);
  LF1.AddProperty(o, "LF1", "Liquid 1 fraction", 0, false);
  LF2.AddProperty(o, "LF2", "Liquid 2 fraction", 0, false);
  VF.AddProperty(o, "VF", "Vapor fraction", 0, false);
  H.AddProperty(o, "H", "Molar enthalpy", 0, false);
  HL1.AddProperty(o, "HL1", "Liquid 1 molar enthalpy", 0, false);
  HL2.AddProperty(o, "HL2", "Liquid 2 molar enthalpy", 0, false);
  HV.AddProperty(o, "HV", "Vapor molar enthalpy", 0, false);
  RHOL1.AddProperty(o, "RHOL1", "Liquid 1 molar density", 0, false);
  RHOL2.AddProperty(o, "RHOL2", "Liquid 2 molar density", 0, false);
  RHOV.AddProperty(o, "RHOV", "Vapor molar density", 0, false);
  MWL1.AddProperty(o, "MWL1", "Liquid 1 molecular weight", 0, false);
  MWL2.AddProperty(o, "MWL2", "Liquid 2 molecular weight", 0, false);
  MWV.AddProperty(o, "MWV", "Vapor molecular weight", 0, false);
}
void QZ_PROPS_FLASH3::SetDims() {
  X1.SetDim(ComponentList());
  X2.SetDim(ComponentList());
  Y.SetDim(ComponentList());
  Z.SetDim(ComponentList());
  QZ_GENERICMODEL::SetDims();
}
