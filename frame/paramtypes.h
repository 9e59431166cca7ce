// Parameter types: a host parameter kind with defaults of its own (value,
// bounds, physical quantity, unit, valid values). The host gives an object
// its attributes from the type's default operations; each default is built
// once, on first use, and shared by every object of the type.
//
// A type is declared with one macro in a header and defined with its
// defaults in the library's source:
//   QZ_DECLARE_REAL_TYPE(NAME)        QZ_DEFINE_REAL_TYPE(NAME, value, lower, upper,
//                                                         "Quantity", "unit", row, column)
//   QZ_DECLARE_STRING_TYPE(NAME)      QZ_DEFINE_STRING_TYPE(NAME, "default", "Valid\"List\"")
//   QZ_DECLARE_VALID_TYPE(NAME)       QZ_DEFINE_VALID_TYPE(NAME, "Valid\"List\"")   (host's value)
//   QZ_DECLARE_INTEGER_OPTION(NAME)   QZ_DEFINE_INTEGER_OPTION(NAME, value, "1\":3\"")
//   QZ_DECLARE_INTEGER_TYPE(NAME)     QZ_DEFINE_INTEGER_TYPE(NAME, value, lower)  (host's upper)
//   QZ_DECLARE_LOGICAL_TYPE(NAME)     QZ_DEFINE_LOGICAL_TYPE(NAME, value)
//   QZ_DECLARE_INTEGER_VALID_OPTION(NAME)
//                                     QZ_DEFINE_INTEGER_VALID_OPTION(NAME, "1\":3\"")
//                                     (the integer parameter's own default value)
// A model's own option types (QZ_<OPTION>_<MODEL>) are made the same way.
// Each type comes with its external link and its selector.
#pragma once

#include "base/export.h"
#include "frame/glue.h"
#include "holders/references.h"
#include "host/properties.h"

#define QZ_PARAM_TYPE_COMMON(NAME, BASE)                      \
 public:                                                      \
  static constexpr bool QZ_LibraryClass = true;               \
  static constexpr const char* QZ_TypeName = #NAME;           \
  explicit NAME(bool init = true);                            \
  ~NAME() override;                                           \
  QZ_ASSIGNMENTS(NAME)                                        \
  NAME& operator*() { return *this; }                         \
  const char* TypeName() const override;

#define QZ_DECLARE_REAL_TYPE(NAME)                                  \
  class QZ_EXPORT NAME : public QZ_REALPARAMETER {                  \
    QZ_PARAM_TYPE_COMMON(NAME, QZ_REALPARAMETER)                    \
    const QZ_Value* QZ_DefaultVALUE() const override;               \
    const QZ_Value* QZ_DefaultLOWER() const override;               \
    const QZ_Value* QZ_DefaultPHYSICALQUANTITY() const override;    \
    const QZ_Value* QZ_DefaultBASEUOMNAME() const override;         \
    const QZ_Value* QZ_DefaultUPPER() const override;               \
    int QZ_PQCol() const override;                                  \
    int QZ_PQRow() const override;                                  \
  };                                                                \
  QZ_REFERENCES_INSTANCE(NAME)

#define QZ_DECLARE_STRING_TYPE(NAME)                                \
  class QZ_EXPORT NAME : public QZ_STRINGPARAMETER {                \
    QZ_PARAM_TYPE_COMMON(NAME, QZ_STRINGPARAMETER)                  \
    const QZ_Value* QZ_DefaultVALUE() const override;               \
    const QZ_Value* QZ_DefaultVALID() const override;               \
  };                                                                \
  QZ_REFERENCES_INSTANCE(NAME)

#define QZ_DECLARE_VALID_TYPE(NAME)                                 \
  class QZ_EXPORT NAME : public QZ_STRINGPARAMETER {                \
    QZ_PARAM_TYPE_COMMON(NAME, QZ_STRINGPARAMETER)                  \
    const QZ_Value* QZ_DefaultVALID() const override;               \
  };                                                                \
  QZ_REFERENCES_INSTANCE(NAME)

// An integer option with a valid list adds the property "VALID", which the
// integer base lacks.
#define QZ_INTEGER_OPTION_COMMON(NAME)                                      \
  QZ_PARAM_TYPE_COMMON(NAME, QZ_INTEGERPARAMETER)                           \
  const QZ_Value* QZ_DefaultVALID() const override;                         \
  QZ_SetVarParamProp& VALID();                                              \
  const SUValue& QZ_VALIDValue();                                           \
  QZ_Containable* FindProperty(const char* name) override;                  \
  QZ_Containable* FindPropertyById(int id) override;                        \
  int PropertyNameToId(const char* name, int& id) override;

#define QZ_DECLARE_INTEGER_OPTION(NAME)                                     \
  class QZ_EXPORT NAME : public QZ_INTEGERPARAMETER {                       \
    QZ_INTEGER_OPTION_COMMON(NAME)                                          \
    const QZ_Value* QZ_DefaultVALUE() const override;                       \
  };                                                                        \
  QZ_REFERENCES_INSTANCE(NAME)

#define QZ_DECLARE_INTEGER_VALID_OPTION(NAME)                               \
  class QZ_EXPORT NAME : public QZ_INTEGERPARAMETER {                       \
    QZ_INTEGER_OPTION_COMMON(NAME)                                          \
  };                                                                        \
  QZ_REFERENCES_INSTANCE(NAME)

// An integer with a default and a lower bound of its own.
#define QZ_DECLARE_INTEGER_TYPE(NAME)                               \
  class QZ_EXPORT NAME : public QZ_INTEGERPARAMETER {               \
    QZ_PARAM_TYPE_COMMON(NAME, QZ_INTEGERPARAMETER)                 \
    const QZ_Value* QZ_DefaultVALUE() const override;               \
    const QZ_Value* QZ_DefaultLOWER() const override;               \
  };                                                                \
  QZ_REFERENCES_INSTANCE(NAME)

// A logical with a default of its own.
#define QZ_DECLARE_LOGICAL_TYPE(NAME)                               \
  class QZ_EXPORT NAME : public QZ_LOGICALPARAMETER {               \
    QZ_PARAM_TYPE_COMMON(NAME, QZ_LOGICALPARAMETER)                 \
    const QZ_Value* QZ_DefaultVALUE() const override;               \
  };                                                                \
  QZ_REFERENCES_INSTANCE(NAME)

// Definitions.

#define QZ_PARAM_TYPE_COMMON_DEFS(NAME, BASE)                              \
  NAME::NAME(bool init) : BASE(false) {                                    \
    if (init) InitializeSystemAttributes();                                \
  }                                                                        \
  NAME::~NAME() {}                                                         \
  QZ_ASSIGNMENTS_DEFINE(, BASE, , NAME)                                    \
  const char* NAME::TypeName() const { return QZ_TypeName; }               \
  QZ_REFERENCES_DEFINE(NAME)

#define QZ_DEFAULT(NAME, OPERATION, ...)            \
  const QZ_Value* NAME::OPERATION() const {        \
    static const QZ_Value Default(__VA_ARGS__, 0); \
    return &Default;                               \
  }

#define QZ_DEFAULT_VALID(NAME, SETKIND, TEXT)          \
  const QZ_Value* NAME::QZ_DefaultVALID() const {      \
    static const SETKIND Value(TEXT);                  \
    static const QZ_Value Default(Value, 0);           \
    return &Default;                                   \
  }

#define QZ_DEFINE_REAL_TYPE(NAME, VALUE, LOWER, UPPER, QUANTITY, UNIT, ROW, COL) \
  QZ_PARAM_TYPE_COMMON_DEFS(NAME, QZ_REALPARAMETER)                             \
  QZ_DEFAULT(NAME, QZ_DefaultVALUE, VALUE)                                      \
  QZ_DEFAULT(NAME, QZ_DefaultLOWER, LOWER)                                      \
  QZ_DEFAULT(NAME, QZ_DefaultPHYSICALQUANTITY, QUANTITY)                        \
  QZ_DEFAULT(NAME, QZ_DefaultBASEUOMNAME, UNIT)                                 \
  QZ_DEFAULT(NAME, QZ_DefaultUPPER, UPPER)                                      \
  int NAME::QZ_PQCol() const { return COL; }                                    \
  int NAME::QZ_PQRow() const { return ROW; }

#define QZ_DEFINE_STRING_TYPE(NAME, VALUE, VALIDTEXT)    \
  QZ_PARAM_TYPE_COMMON_DEFS(NAME, QZ_STRINGPARAMETER)   \
  QZ_DEFAULT(NAME, QZ_DefaultVALUE, VALUE)              \
  QZ_DEFAULT_VALID(NAME, QZ_StrSetValue, VALIDTEXT)

#define QZ_DEFINE_LOGICAL_TYPE(NAME, VALUE)               \
  QZ_PARAM_TYPE_COMMON_DEFS(NAME, QZ_LOGICALPARAMETER)   \
  QZ_DEFAULT(NAME, QZ_DefaultVALUE, SUValue(bool{VALUE}))

#define QZ_DEFINE_VALID_TYPE(NAME, VALIDTEXT)            \
  QZ_PARAM_TYPE_COMMON_DEFS(NAME, QZ_STRINGPARAMETER)   \
  QZ_DEFAULT_VALID(NAME, QZ_StrSetValue, VALIDTEXT)

#define QZ_DEFINE_INTEGER_OPTION(NAME, VALUE, VALIDTEXT) \
  QZ_DEFAULT(NAME, QZ_DefaultVALUE, SUValue(int{VALUE})) \
  QZ_DEFINE_INTEGER_VALID_OPTION(NAME, VALIDTEXT)

#define QZ_DEFINE_INTEGER_VALID_OPTION(NAME, VALIDTEXT)                           \
  QZ_PARAM_TYPE_COMMON_DEFS(NAME, QZ_INTEGERPARAMETER)                            \
  QZ_DEFAULT_VALID(NAME, QZ_IntSetValue, VALIDTEXT)                               \
  QZ_SetVarParamProp& NAME::VALID() { return GetProperty("VALID", QZ_DefaultVALID(), 0); } \
  const SUValue& NAME::QZ_VALIDValue() { return VALID().CurrentValue(); }         \
  QZ_Containable* NAME::FindProperty(const char* name) {                         \
    if (Is(name, "VALID")) return &VALID();                                       \
    return QZ_INTEGERPARAMETER::FindProperty(name);                               \
  }                                                                               \
  QZ_Containable* NAME::FindPropertyById(int id) {                                \
    if (id == 1) return &VALID();                                                 \
    return QZ_INTEGERPARAMETER::FindPropertyById(id - 1);                         \
  }                                                                               \
  int NAME::PropertyNameToId(const char* name, int& id) {                         \
    id += 1;                                                                      \
    if (Is(name, "VALID")) return 1;                                              \
    return QZ_INTEGERPARAMETER::PropertyNameToId(name, id);                       \
  }

#define QZ_DEFINE_INTEGER_TYPE(NAME, VALUE, LOWER)           \
  QZ_PARAM_TYPE_COMMON_DEFS(NAME, QZ_INTEGERPARAMETER)      \
  QZ_DEFAULT(NAME, QZ_DefaultVALUE, SUValue(VALUE))          \
  QZ_DEFAULT(NAME, QZ_DefaultLOWER, SUValue(LOWER))

// The eight types that several models share.
QZ_DECLARE_REAL_TYPE(QZ_ACT_PARAM)
QZ_DECLARE_REAL_TYPE(QZ_LENGTH_PARAM)
QZ_DECLARE_REAL_TYPE(QZ_RPM_PARAM)
QZ_DECLARE_REAL_TYPE(QZ_VOLUME_PARAM)
QZ_DECLARE_VALID_TYPE(QZ_VALIDSTRING)
QZ_DECLARE_STRING_TYPE(QZ_GELCORRELATION)
QZ_DECLARE_STRING_TYPE(QZ_CORRTYPES)
QZ_DECLARE_STRING_TYPE(QZ_DYNEXPORTPARAM)
