#include "stdlib/propmodels.h"

namespace {
bool SameId(const char* id, const char* name) { return name && SUValue::CompareCI(id, name) == 0; }
}  // namespace

QZ_PropsModel::QZ_PropsModel(bool construct, QZ_Container* owner)
    : QZ_GENERICMODEL(false, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  T.AddProperty(o, "T", "Temperature", 0, false);
  P.AddProperty(o, "P", "Pressure", 0, false);
}
QZ_PropsModel::~QZ_PropsModel() = default;
QZ_Containable* QZ_PropsModel::Registry() {
  return Owner() ? static_cast<QZ_Containable*>(Owner()) : this;
}

QZ_LiquidModel::QZ_LiquidModel(bool construct, QZ_Container* owner)
    : QZ_PropsModel(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  X.AddProperty(o, "X", "Liquid mole fractions", 0, false);
  HL.AddProperty(o, "HL", "Liquid molar enthalpy", 0, false);
  RHOL.AddProperty(o, "RHOL", "Liquid molar density", 0, false);
}
QZ_LiquidModel::~QZ_LiquidModel() = default;
void QZ_LiquidModel::SetDims() {
  X.SetDim(ComponentList());
  QZ_PropsModel::SetDims();
}

QZ_TwoLiquidModel::QZ_TwoLiquidModel(bool construct, QZ_Container* owner)
    : QZ_PropsModel(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  X1.AddProperty(o, "X1", "Liquid 1 mole fractions", 0, false);
  X2.AddProperty(o, "X2", "Liquid 2 mole fractions", 0, false);
  Z.AddProperty(o, "Z", "Mole fractions", 0, false);
  LF1.AddProperty(o, "LF1", "Liquid 1 fraction", 0, false);
  LF2.AddProperty(o, "LF2", "Liquid 2 fraction", 0, false);
  HL1.AddProperty(o, "HL1", "Liquid 1 molar enthalpy", 0, false);
  HL2.AddProperty(o, "HL2", "Liquid 2 molar enthalpy", 0, false);
  RHOL1.AddProperty(o, "RHOL1", "Liquid 1 molar density", 0, false);
  RHOL2.AddProperty(o, "RHOL2", "Liquid 2 molar density", 0, false);
}
QZ_TwoLiquidModel::~QZ_TwoLiquidModel() = default;
void QZ_TwoLiquidModel::SetDims() {
  for (QZ_HostArrayS<QZ_MOLEFRACTION>* x : {&X1, &X2, &Z}) x->SetDim(ComponentList());
  QZ_PropsModel::SetDims();
}

QZ_FlashModel::QZ_FlashModel(bool construct, QZ_Container* owner)
    : QZ_PropsModel(construct, owner) {
  if (construct) YIN.AddProperty(Registry(), "YIN", "Entering vapor mole fractions", 0, false);
}
QZ_FlashModel::~QZ_FlashModel() = default;
void QZ_FlashModel::SetDims() {
  YIN.SetDim(ComponentList());
  QZ_PropsModel::SetDims();
}

QZ_Flash2Model::QZ_Flash2Model(bool construct, QZ_Container* owner)
    : QZ_FlashModel(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  RHOL.AddProperty(o, "RHOL", "Liquid molar density", 0, false);
  MWL.AddProperty(o, "MWL", "Liquid molecular weight", 0, false);
  RHOML.AddProperty(o, "RHOML", "Liquid mass density", 0, false);
}
QZ_Flash2Model::~QZ_Flash2Model() = default;

QZ_Flash2WModel::QZ_Flash2WModel(bool construct, QZ_Container* owner)
    : QZ_FlashModel(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  RHOL1.AddProperty(o, "RHOL1", "Liquid 1 molar density", 0, false);
  RHOL2.AddProperty(o, "RHOL2", "Liquid 2 molar density", 0, false);
  MWL1.AddProperty(o, "MWL1", "Liquid 1 molecular weight", 0, false);
  MWL2.AddProperty(o, "MWL2", "Liquid 2 molecular weight", 0, false);
  RHOML1.AddProperty(o, "RHOML1", "Liquid 1 mass density", 0, false);
  RHOML2.AddProperty(o, "RHOML2", "Liquid 2 mass density", 0, false);
}
QZ_Flash2WModel::~QZ_Flash2WModel() = default;

QZ_EFlashExtModel::QZ_EFlashExtModel(bool construct, QZ_Container* owner)
    : QZ_EFlashModel(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  RHOML.AddProperty(o, "RHOML", "Liquid mass density", 0, false);
  RHO.AddProperty(o, "RHO", "Molar density", 0, false);
  MW.AddProperty(o, "MW", "Molecular weight", 0, false);
}
QZ_EFlashExtModel::~QZ_EFlashExtModel() = default;

QZ_EFlashModel::QZ_EFlashModel(bool construct, QZ_Container* owner)
    : QZ_FlashModel(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  X.AddProperty(o, "X", "Liquid mole fractions", 0, false);
  RHOL.AddProperty(o, "RHOL", "Molar density", 0, false);
  H.AddProperty(o, "H", "Molar enthalpy", 0, false);
  VALIDPHASES.AddProperty(o, "VALIDPHASES", "Valid phases", 0, false);
  CHEMISTRYNAME.AddProperty(o, "CHEMISTRYNAME", "Name of the chemistry", 0, false);
  GEN.AddProperty(o, "GEN", "Component generation", 0, false);
}
QZ_EFlashModel::~QZ_EFlashModel() = default;
void QZ_EFlashModel::SetDims() {
  X.SetDim(ComponentList());
  GEN.SetDim(ComponentList());
  QZ_FlashModel::SetDims();
}

#define QZ_HOST_MODEL(NAME, BASE, IDENTITY)                     \
  bool NAME::ContainerDerivesFrom(const char* name) {           \
    return SameId(IDENTITY, name) || BASE::ContainerDerivesFrom(name); \
  }
#include "stdlib/propmodels.def"
#undef QZ_HOST_MODEL

QZ_CONNECTION::QZ_CONNECTION(bool construct, QZ_Container* owner)
    : QZ_ModelType(construct, owner) {}
QZ_CONNECTION::~QZ_CONNECTION() = default;
const char* QZ_CONNECTION::TypeName() const { return QZ_TypeName; }

QZ_CHEMISTRY::QZ_CHEMISTRY(bool, QZ_Container* owner) : QZ_GENERICSTRUCTURE(false, owner) {}
QZ_CHEMISTRY::~QZ_CHEMISTRY() = default;
const char* QZ_CHEMISTRY::QZ_ContainerId() { return "Structure CHEMISTRY\tV11"; }
const char* QZ_CHEMISTRY::TypeName() const { return QZ_TypeName; }
bool QZ_CHEMISTRY::ContainerDerivesFrom(const char* name) {
  return SameId(QZ_ContainerId(), name) || QZ_GENERICSTRUCTURE::ContainerDerivesFrom(name);
}

