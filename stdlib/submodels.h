// The standard library's property sub-models and the chemistry structure,
// one entry each in stdlib/submodels.def. A model holds a sub-model as an
// array element and ties its members to its own variables.
#pragma once

#include "host/api.h"
#include "host/models.h"
#include "stdlib/ports.h"
#include "stdlib/types.h"

#define QZ_SUB_TYPE(NAME, BASE, ID)                              \
  class QZHOST_API NAME : public BASE {                          \
   public:                                                       \
    static constexpr const char* QZ_TypeName = #NAME;            \
    NAME(bool construct, QZ_Container* owner);                   \
    ~NAME() override;                                            \
    const char* TypeName() const override;                       \
    static const char* QZ_ContainerId();                         \
    bool ContainerDerivesFrom(const char* name) override;        \
    void SetDims() override;                                     \
    NAME& operator*() { return *this; }
#define QZ_SUB_MEMBER(TYPE, NAME, DESCRIPTION) TYPE NAME{true};
#define QZ_SUB_ARRAY(ELEMENT, NAME, DESCRIPTION) QZ_HostArrayS<ELEMENT> NAME;
#define QZ_SUB_END(NAME) \
  };
#include "stdlib/submodels.def"
#undef QZ_SUB_TYPE
#undef QZ_SUB_MEMBER
#undef QZ_SUB_ARRAY
#undef QZ_SUB_END
