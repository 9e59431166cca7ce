#include "stdlib/types.h"

#include "host/holders.h"

#define QZ_PARAMTYPE(NAME, BASE, VALUE, VALID)                      \
  NAME::NAME(bool init) : BASE(false) {                             \
    if (init) InitializeSystemAttributes();                         \
  }                                                                 \
  NAME::~NAME() = default;                                          \
  const char* NAME::TypeName() const { return QZ_TypeName; }        \
  const QZ_Value* NAME::QZ_DefaultVALUE() const {                   \
    static const QZ_Value value(VALUE, 0);                          \
    return &value;                                                  \
  }                                                                 \
  const QZ_Value* NAME::QZ_DefaultVALID() const {                   \
    const char* text = VALID;                                       \
    if (!text) return BASE::QZ_DefaultVALID();                      \
    static const QZ_Value valid(QZ_StrSetValue(text), 0);           \
    return &valid;                                                  \
  }
#include "stdlib/paramtypes.def"
#undef QZ_PARAMTYPE

#define QZ_VARTYPE(NAME, VALUE, LOWER, UPPER, UNIT)                 \
  NAME::NAME(bool init) : QZ_REALVARIABLE(false) {                  \
    if (init) InitializeSystemAttributes();                         \
  }                                                                 \
  NAME::~NAME() = default;                                          \
  const char* NAME::TypeName() const { return QZ_TypeName; }        \
  const QZ_Value* NAME::QZ_DefaultVALUE() const {                   \
    static const QZ_Value value(VALUE, 0);                          \
    return &value;                                                  \
  }                                                                 \
  const QZ_Value* NAME::QZ_DefaultLOWER() const {                   \
    static const QZ_Value value(LOWER, 0);                          \
    return &value;                                                  \
  }                                                                 \
  const QZ_Value* NAME::QZ_DefaultUPPER() const {                   \
    static const QZ_Value value(UPPER, 0);                          \
    return &value;                                                  \
  }                                                                 \
  const QZ_Value* NAME::QZ_DefaultBASEUOMNAME() const {             \
    static const QZ_Value value(UNIT, 0);                           \
    return &value;                                                  \
  }
#include "stdlib/vartypes.def"
#undef QZ_VARTYPE

namespace qzhost {

void RegisterStandardTypes() {
#define QZ_STANDARD_TYPE(NAME) \
  RegisterPropertyType(#NAME, []() -> QZ_Type* { return new NAME(true); });
#define QZ_PARAMTYPE(NAME, BASE, VALUE, VALID) QZ_STANDARD_TYPE(NAME)
#include "stdlib/paramtypes.def"
#undef QZ_PARAMTYPE
#define QZ_VARTYPE(NAME, VALUE, LOWER, UPPER, UNIT) QZ_STANDARD_TYPE(NAME)
#include "stdlib/vartypes.def"
#undef QZ_VARTYPE
#undef QZ_STANDARD_TYPE
}

}  // namespace qzhost
