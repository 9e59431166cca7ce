#include "frame/materialport.h"

QZ_DEFINE_PORT(MATERIALPORTTB_SI, "Port MATERIALPORTTB_SI\tV11")
QZ_ARRAY_DEFINE(S, QZ_MATERIALPORTTB_SI)
template class QZ_MULTIPORT<QZ_MATERIALPORTTB_SI>;

#define QZ_MULTIPORT_DIRECTION(NAME)                                                \
  NAME::NAME() {}                                                                   \
  NAME::~NAME() {}                                                                  \
  NAME& NAME::operator=(const NAME& other) {                                        \
    QZ_MULTIPORT<QZ_MATERIALPORTTB_SI>::operator=(other);                           \
    return *this;                                                                   \
  }                                                                                 \
  NAME& NAME::operator=(NAME&& other) {                                             \
    QZ_MULTIPORT<QZ_MATERIALPORTTB_SI>::operator=(std::move(other));                \
    return *this;                                                                   \
  }                                                                                 \
  const char* NAME::TypeName() const { return QZ_TypeName; }                        \
  QZ_REFERENCES_DEFINE(NAME)
QZ_MULTIPORT_DIRECTION(QZ_QZ_MIMATERIALPORTTB_SI)
QZ_MULTIPORT_DIRECTION(QZ_QZ_MOMATERIALPORTTB_SI)
QZ_MULTIPORT_DIRECTION(QZ_QZ_MIOMATERIALPORTTB_SI)
