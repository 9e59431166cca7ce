#include "stdlib/flashes.h"

#define QZ_FLASH_REGISTER_MEMBER(TYPE, NAME, DESCRIPTION) \
  NAME.AddProperty(o, #NAME, DESCRIPTION, 0, false);
#define QZ_FLASH_REGISTER_ARRAY(TYPE, NAME, DESCRIPTION, SET) \
  QZ_FLASH_REGISTER_MEMBER(TYPE, NAME, DESCRIPTION)
#define QZ_FLASH_NO_MEMBER(TYPE, NAME, DESCRIPTION)
#define QZ_FLASH_SIZE_ARRAY(TYPE, NAME, DESCRIPTION, SET) NAME.SetDim(SET);

#define QZ_FLASH_DEFINE(NAME, IDENTITY)                                            \
  NAME::NAME(bool construct, QZ_Container* owner) : QZ_GENERICMODEL(false, owner) { \
    if (!construct) return;                                                        \
    QZ_Containable* o = owner ? static_cast<QZ_Containable*>(owner) : this;        \
    NAME##_MEMBERS(QZ_FLASH_REGISTER_MEMBER, QZ_FLASH_REGISTER_ARRAY)              \
  }                                                                                \
  NAME::~NAME() = default;                                                         \
  const char* NAME::QZ_ContainerId() { return IDENTITY; }                          \
  bool NAME::ContainerDerivesFrom(const char* name) {                              \
    return SUValue::CompareCI(QZ_ContainerId(), name) == 0 ||                      \
           QZ_GENERICMODEL::ContainerDerivesFrom(name);                            \
  }                                                                                \
  const char* NAME::TypeName() const { return QZ_TypeName; }                       \
  void NAME::SetDims() {                                                           \
    NAME##_MEMBERS(QZ_FLASH_NO_MEMBER, QZ_FLASH_SIZE_ARRAY)                        \
    QZ_GENERICMODEL::SetDims();                                                    \
  }

QZ_FLASH_DEFINE(QZ_PROPS_FLASH2_ENTR, "Model PROPS_FLASH2_ENTR\tV11")
QZ_FLASH_DEFINE(QZ_PROPS_EFLASH, "Model PROPS_EFLASH\tV11")
QZ_FLASH_DEFINE(QZ_PROPS_FLASH3_ENTR, "Model PROPS_FLASH3_ENTR\tV11")

QZ_CHEMISTRY::QZ_CHEMISTRY(bool construct, QZ_Container* owner)
    : QZ_GENERICSTRUCTURE(construct, owner) {}
QZ_CHEMISTRY::~QZ_CHEMISTRY() = default;
const char* QZ_CHEMISTRY::QZ_ContainerId() { return "Structure CHEMISTRY\tV11"; }
bool QZ_CHEMISTRY::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0 ||
         QZ_GENERICSTRUCTURE::ContainerDerivesFrom(name);
}
const char* QZ_CHEMISTRY::TypeName() const { return QZ_TypeName; }
