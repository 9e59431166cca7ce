// MATERIALPORTTB_SI: the library's own material port. It carries a flow, its
// temperature, pressure, molar enthalpy, molar volume and mole fractions, and
// sets of segment, site and attribute names with the polymer and catalyst
// attribute arrays over them. It is a port: no equations of its own, and no
// factory; it is made as a connection of a multiport. Its assignments fix
// every value it carries.
#pragma once

#include "frame/model.h"
#include "holders/multiport.h"

struct QZ_EXPORT QZ_MATERIALPORTTB_SI : QZ_GENERICPORT {
#include "frame/materialport.members"
  QZ_GENERATED_PORT(QZ_MATERIALPORTTB_SI, QZ_GENERICPORT)
};
QZ_REFERENCES_INSTANCE(QZ_MATERIALPORTTB_SI)

QZ_ARRAY_INSTANCE(S, QZ_MATERIALPORTTB_SI)
extern template class QZ_MULTIPORT<QZ_MATERIALPORTTB_SI>;

// Multiports of this port, named by the direction of their connections
// (frame/materialports.def).
#define QZ_MULTIPORT_DIRECTION(NAME)                                 \
  class QZ_EXPORT NAME : public QZ_MULTIPORT<QZ_MATERIALPORTTB_SI> { \
   public:                                                           \
    static constexpr const char* QZ_TypeName = #NAME;                \
    NAME();                                                          \
    ~NAME() override;                                                \
    QZ_ASSIGNMENTS(NAME)                                             \
    NAME& operator*() { return *this; }                              \
    const char* TypeName() const override;                           \
  };                                                                 \
  QZ_REFERENCES_INSTANCE(NAME)
#include "frame/materialports.def"
#undef QZ_MULTIPORT_DIRECTION
