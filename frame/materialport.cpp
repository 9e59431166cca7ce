#include "frame/materialport.h"

QZ_DEFINE_PORT(MATERIALPORTTB_SI, "Port MATERIALPORTTB_SI\tV11")
QZ_ARRAY_DEFINE(S, QZ_MATERIALPORTTB_SI)
template class QZ_MULTIPORT<QZ_MATERIALPORTTB_SI>;

#define QZ_MULTIPORT_DIRECTION(NAME)                                                  \
  NAME::NAME() {}                                                                     \
  NAME::~NAME() {}                                                                    \
  QZ_ASSIGNMENTS_DEFINE(, QZ_MULTIPORT<QZ_MATERIALPORTTB_SI>, std::move, NAME)        \
  const char* NAME::TypeName() const { return QZ_TypeName; }                          \
  QZ_REFERENCES_DEFINE(NAME)
#include "frame/materialports.def"
#undef QZ_MULTIPORT_DIRECTION
