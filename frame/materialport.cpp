#include "frame/materialport.h"
#include "frame/describe.h"

void QZ_MATERIALPORTTB_SI::Members(MemberWalk& m) {
#include "frame/materialport.members"
}

void QZ_MATERIALPORTTB_SI::Assignments(Assigner& a) {
  a(1, EXPORTAS, "MoleFractionPort");
  a(2, F.SPEC(), QZ_Fixed);
  a(3, T.SPEC(), QZ_Fixed);
  a(4, P.SPEC(), QZ_Fixed);
  a(5, H.SPEC(), QZ_Fixed);
  a(6, V.SPEC(), QZ_Fixed);
  for (auto& c : each(ComponentList())) a(7, Z(c).SPEC(), QZ_Fixed);
  for (auto& at : each(ATTS)) a(8, POLSCALAR(at).SPEC(), QZ_Fixed);
  for (auto& s : each(SEGMENTS))
    for (auto& at : each(SEGATTS)) a(9, POLSEG(s, at).SPEC(), QZ_Fixed);
  for (auto& n : each(SITES))
    for (auto& at : each(SITEATTS)) a(10, POLSITE(n, at).SPEC(), QZ_Fixed);
  for (auto& s : each(SEGMENTS))
    for (auto& n : each(SITES))
      for (auto& at : each(SITESEGATTS)) a(11, POLSITESEG(s, n, at).SPEC(), QZ_Fixed);
  for (auto& at : each(CATATTS)) a(12, CATSCALAR(at).SPEC(), QZ_Fixed);
  for (auto& n : each(SITES))
    for (auto& at : each(CATSITEATTS)) a(13, CATSITE(n, at).SPEC(), QZ_Fixed);
}

// A port has no equations of its own.
void QZ_MATERIALPORTTB_SI::Equations(Walker&) {}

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
