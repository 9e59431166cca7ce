// The standard library's variable, parameter and option types: one row each
// in stdlib/paramtypes.def and stdlib/vartypes.def, with the defaults they
// give. The host makes them by name (qzhost::NewHostProperty) once
// RegisterStandardTypes has registered them.
#pragma once

#include "host/api.h"
#include "host/properties.h"

#define QZ_PARAMTYPE(NAME, BASE, VALUE, VALID)                  \
  class QZHOST_API NAME : public BASE {                         \
   public:                                                      \
    static constexpr const char* QZ_TypeName = #NAME;           \
    explicit NAME(bool init = true);                            \
    ~NAME() override;                                           \
    const char* TypeName() const override;                      \
    const QZ_Value* QZ_DefaultVALUE() const override;           \
    const QZ_Value* QZ_DefaultVALID() const override;           \
    NAME& operator*() { return *this; }                         \
  };
#include "stdlib/paramtypes.def"
#undef QZ_PARAMTYPE

#define QZ_VARTYPE(NAME, VALUE, LOWER, UPPER, UNIT)             \
  class QZHOST_API NAME : public QZ_REALVARIABLE {              \
   public:                                                      \
    static constexpr const char* QZ_TypeName = #NAME;           \
    explicit NAME(bool init = true);                            \
    ~NAME() override;                                           \
    const char* TypeName() const override;                      \
    const QZ_Value* QZ_DefaultVALUE() const override;           \
    const QZ_Value* QZ_DefaultLOWER() const override;           \
    const QZ_Value* QZ_DefaultUPPER() const override;           \
    const QZ_Value* QZ_DefaultBASEUOMNAME() const override;     \
    NAME& operator*() { return *this; }                         \
  };
#include "stdlib/vartypes.def"
#undef QZ_VARTYPE

namespace qzhost {
// Registers every type of the two tables with the host by its name.
void RegisterStandardTypes();
}  // namespace qzhost
