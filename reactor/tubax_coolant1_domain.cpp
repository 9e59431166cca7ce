#include "reactor/tubax_coolant1_domain.h"

#include "frame/describe.h"

// The local types: nothing of their own to register, assign or push.
#define QZ_COOLANT_LOCAL(NAME)                      \
  void QZ_##NAME::Members(MemberWalk&) {}           \
  void QZ_##NAME::Assignments(Assigner&) {}         \
  void QZ_##NAME::Equations(Walker&) {}             \
  QZ_DEFINE_MODEL(NAME, "Model " #NAME "\tV11")

QZ_COOLANT_LOCAL(QZ_VSECTION)
QZ_COOLANT_LOCAL(QZ_VXLEN_TUBAX_COOLANT1)
QZ_COOLANT_LOCAL(QZ_VP_TUBAX_COOLANT1)
QZ_COOLANT_LOCAL(QZ_VH_TUBAX_COOLANT1)
QZ_COOLANT_LOCAL(QZ_VFH_TUBAX_COOLANT1)
QZ_COOLANT_LOCAL(QZ_VFC_TUBAX_COOLANT1)
#undef QZ_COOLANT_LOCAL

QZ_ARRAY_DEFINE(I, QZ_QZ_VSECTION)
QZ_ARRAY_DEFINE(I, QZ_QZ_VFH_TUBAX_COOLANT1)
QZ_ARRAY_DEFINE(IS, QZ_QZ_VFC_TUBAX_COOLANT1)
