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
  QZ_DYNEXPORTPARAM EXPORTAS{true};
  QZ_NOTYPE F{true};
  QZ_NOTYPE T{true};
  QZ_NOTYPE P{true};
  QZ_NOTYPE H{true};
  QZ_NOTYPE V{true};
  QZ_ARRAY_S<QZ_NOTYPE, QZ_NOTYPE> Z;
  QZ_STRINGSET SEGMENTS{true};
  QZ_INTEGERSET SITES;
  QZ_STRINGSET ATTS{true};
  QZ_STRINGSET SEGATTS{true};
  QZ_STRINGSET SITEATTS{true};
  QZ_STRINGSET SITESEGATTS{true};
  QZ_STRINGSET CATATTS{true};
  QZ_STRINGSET CATSITEATTS{true};
  QZ_ARRAY_S<QZ_NOTYPE, QZ_NOTYPE> POLSCALAR;
  QZ_ARRAY_SS<QZ_NOTYPE, QZ_NOTYPE> POLSEG;
  QZ_ARRAY_IS<QZ_NOTYPE, QZ_NOTYPE> POLSITE;
  QZ_ARRAY_SIS<QZ_NOTYPE, QZ_NOTYPE> POLSITESEG;
  QZ_ARRAY_S<QZ_NOTYPE, QZ_NOTYPE> CATSCALAR;
  QZ_ARRAY_IS<QZ_NOTYPE, QZ_NOTYPE> CATSITE;

  template <class M>
  void Members(M& m) {
    m(EXPORTAS, "EXPORTAS");
    m(F, "F", "Molar flow rate");
    m(T, "T", "Temperature");
    m(P, "P", "Pressure");
    m(H, "H", "Molar enthalpy");
    m(V, "V", "Molar volume");
    m(Z, "Z", "Mole fractions", over(ComponentList()));
    m(SEGMENTS, "SEGMENTS");
    m(SITES, "SITES");
    m(ATTS, "ATTS");
    m(SEGATTS, "SEGATTS");
    m(SITEATTS, "SITEATTS");
    m(SITESEGATTS, "SITESEGATTS");
    m(CATATTS, "CATATTS");
    m(CATSITEATTS, "CATSITEATTS");
    m(POLSCALAR, "POLSCALAR", nullptr, over(ATTS));
    m(POLSEG, "POLSEG", nullptr, over(SEGMENTS, SEGATTS));
    m(POLSITE, "POLSITE", nullptr, over(SITES, SITEATTS));
    m(POLSITESEG, "POLSITESEG", nullptr, over(SEGMENTS, SITES, SITESEGATTS));
    m(CATSCALAR, "CATSCALAR", nullptr, over(CATATTS));
    m(CATSITE, "CATSITE", nullptr, over(SITES, CATSITEATTS));
  }

  template <class A>
  void Assignments(A& a) {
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

  template <class W>
  void Equations(W&) {}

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
