#include "stdlib/propmodels.h"

#define QZ_PROPS_REGISTER_VARIABLE(TYPE, NAME, DESCRIPTION) \
  NAME.AddProperty(o, #NAME, DESCRIPTION, 0, false);
#define QZ_PROPS_REGISTER_COMPOSITION(NAME, DESCRIPTION) \
  NAME.AddProperty(o, #NAME, DESCRIPTION, 0, false);
#define QZ_PROPS_SIZE_VARIABLE(TYPE, NAME, DESCRIPTION)
#define QZ_PROPS_SIZE_COMPOSITION(NAME, DESCRIPTION) NAME.SetDim(ComponentList());

// A sub-model registers its members with its owner, or with itself.
#define QZ_PROPS_DEFINE(NAME, IDENTITY)                                                  \
  NAME::NAME(bool construct, QZ_Container* owner) : QZ_GENERICMODEL(false, owner) {      \
    if (!construct) return;                                                              \
    QZ_Containable* o = owner ? static_cast<QZ_Containable*>(owner) : this;              \
    NAME##_MEMBERS(QZ_PROPS_REGISTER_VARIABLE, QZ_PROPS_REGISTER_COMPOSITION)            \
  }                                                                                      \
  NAME::~NAME() = default;                                                               \
  const char* NAME::QZ_ContainerId() { return IDENTITY; }                                \
  bool NAME::ContainerDerivesFrom(const char* name) {                                    \
    return SUValue::CompareCI(QZ_ContainerId(), name) == 0 ||                            \
           QZ_GENERICMODEL::ContainerDerivesFrom(name);                                  \
  }                                                                                      \
  const char* NAME::TypeName() const { return QZ_TypeName; }                             \
  void NAME::SetDims() {                                                                 \
    NAME##_MEMBERS(QZ_PROPS_SIZE_VARIABLE, QZ_PROPS_SIZE_COMPOSITION)                    \
    QZ_GENERICMODEL::SetDims();                                                          \
  }

QZ_PROPS_DEFINE(QZ_PROPS_VAPOR, "Model PROPS_VAPOR\tV11")
QZ_PROPS_DEFINE(QZ_PROPS_LIQUID, "Model PROPS_LIQUID\tV11")
QZ_PROPS_DEFINE(QZ_PROPS_FLASH2, "Model PROPS_FLASH2\tV11")
QZ_PROPS_DEFINE(QZ_PROPS_FLASH3, "Model PROPS_FLASH3\tV11")
