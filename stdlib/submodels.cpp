#include "stdlib/submodels.h"

#include "host/values.h"

// The constructor registers the members on the owner, or on the sub-model.
#define QZ_SUB_TYPE(NAME, BASE, ID)                                                   \
  NAME::NAME(bool construct, QZ_Container* owner) : BASE(false, owner) {              \
    if (!construct) return;                                                           \
    QZ_Containable* o = Owner() ? static_cast<QZ_Containable*>(Owner()) : this;       \
    (void)o;
#define QZ_SUB_MEMBER(TYPE, NAME, DESCRIPTION) NAME.AddProperty(o, #NAME, DESCRIPTION, 0, false);
#define QZ_SUB_ARRAY(ELEMENT, NAME, DESCRIPTION) QZ_SUB_MEMBER(, NAME, DESCRIPTION)
#define QZ_SUB_END(NAME) }
#include "stdlib/submodels.def"
#undef QZ_SUB_TYPE
#undef QZ_SUB_MEMBER
#undef QZ_SUB_ARRAY
#undef QZ_SUB_END

// The arrays are sized over the component list; the rest is the base's.
#define QZ_SUB_TYPE(NAME, BASE, ID)                                                   \
  NAME::~NAME() = default;                                                            \
  const char* NAME::TypeName() const { return QZ_TypeName; }                          \
  const char* NAME::QZ_ContainerId() { return ID; }                                   \
  bool NAME::ContainerDerivesFrom(const char* name) {                                 \
    return SUValue::CompareCI(ID, name) == 0 || BASE::ContainerDerivesFrom(name);     \
  }                                                                                   \
  void NAME::SetDims() {                                                              \
    using Base = BASE;
#define QZ_SUB_MEMBER(TYPE, NAME, DESCRIPTION)
#define QZ_SUB_ARRAY(ELEMENT, NAME, DESCRIPTION) NAME.SetDim(ComponentList());
#define QZ_SUB_END(NAME) \
  Base::SetDims();       \
  }
#include "stdlib/submodels.def"
#undef QZ_SUB_TYPE
#undef QZ_SUB_MEMBER
#undef QZ_SUB_ARRAY
#undef QZ_SUB_END
