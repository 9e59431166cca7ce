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

QZ_FlashModel::QZ_FlashModel(bool construct, QZ_Container* owner)
    : QZ_PropsModel(construct, owner) {
  if (construct) YIN.AddProperty(Registry(), "YIN", "Entering vapor mole fractions", 0, false);
}
QZ_FlashModel::~QZ_FlashModel() = default;
void QZ_FlashModel::SetDims() {
  YIN.SetDim(ComponentList());
  QZ_PropsModel::SetDims();
}

QZ_EFlashModel::QZ_EFlashModel(bool construct, QZ_Container* owner)
    : QZ_FlashModel(construct, owner) {
  if (!construct) return;
  QZ_Containable* o = Registry();
  H.AddProperty(o, "H", "Molar enthalpy", 0, false);
  VALIDPHASES.AddProperty(o, "VALIDPHASES", "Valid phases", 0, false);
  CHEMISTRYNAME.AddProperty(o, "CHEMISTRYNAME", "Name of the chemistry", 0, false);
  GEN.AddProperty(o, "GEN", "Component generation", 0, false);
}
QZ_EFlashModel::~QZ_EFlashModel() = default;
void QZ_EFlashModel::SetDims() {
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

