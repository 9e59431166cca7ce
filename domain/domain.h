// DOMAINREV: a one-dimensional domain, a straight interval of length LENGTH
// cut into NUMSECTIONS sections of equal length. The domain has no equations:
// its assignments place the nodes of every section from the preferred
// spacing and the discretisation method, number them 0 to ENDNODE, give
// their locations (VALUE), the collocation points (POLYPOINT) and the set
// INTERIOR of nodes that carry second derivatives. Variables distributed
// over the domain (DISTRIBUTION1DREV) read all of it through their link
// XDOMAIN.
//
// Node numbering: section s owns the nodes STARTNODE(s) to STARTNODE(s) +
// NUMELEMENTS(s) and shares its last node with section s + 1. Its elements
// (node intervals) make NUMFINITEELEMENTS(s) finite elements of
// NUMPOLYPOINTS + 1 elements each, whose inner nodes sit at the fractions
// POLYPOINT(k) of the finite element. ELEMENTLENGTH(s) is the step of the
// formulas: one node spacing for the difference methods, one finite element
// for the collocation methods.
//
// A section never gets fewer elements than its method's formulas take: four
// for BFD2 and eight for UBFD4, whose MINNODECOUNT (2 and 4) would give
// fewer, and for every method also when MINNODECOUNT is set lower from
// outside, or on a first run, whose sections other than the last take their
// length from where the next section started before the run. The domain assigns no element of an
// array that the host has not made yet: the host's next sizing makes it and
// the next run assigns it.
#pragma once

#include "frame/model.h"

QZ_DECLARE_STRING_TYPE(QZ_DISCRETIZATIONMETHODPARAM_DOMAINREV)
QZ_DECLARE_INTEGER_TYPE(QZ_NUMSECTIONSPARAM_DOMAINREV)
QZ_DECLARE_INTEGER_TYPE(QZ_POLYPOINTSPARAM_DOMAINREV)

namespace qz::domain {

// A discretisation method: the fewest elements its formulas take in one
// section, the inner points of its finite elements (the NUMPOLYPOINTS the
// domain gives it) and whether it is a collocation method or a difference
// method.
struct DiscretizationMethod {
  const char* name;
  int leastElements;
  int innerPoints;
  bool collocation;
};

inline constexpr DiscretizationMethod kMethods[] = {
    {"BFD1", 1, 0, false},  {"BFD2", 4, 1, false},  {"FFD1", 1, 0, false},
    {"FFD2", 2, 1, false},  {"CFD2", 2, 1, false},  {"CFD4", 4, 3, false},
    {"UBFD4", 8, 3, false}, {"OCFE2", 2, 1, true},  {"OCFE3", 3, 2, true},
    {"OCFE4", 4, 3, true},
};

}  // namespace qz::domain

struct QZ_EXPORT QZ_DOMAINREV : QZ_GENERICMODEL {
#include "domain/domain.members"

  // Section s, or null while the host has not made it. The sections, like
  // the node values, are reached through the host's array base: a derived
  // domain may hold arrays of types derived from the declared ones.
  QZ_SECTIONDATAMODEL* Section(int s) {
    return static_cast<QZ_SECTIONDATAMODEL*>(qz::ArrayOf(SECTION).Find(s));
  }
  // Whether the method is `name`, without regard to case.
  bool Method(const char* name) { return Is(v(DISCRETIZATIONMETHOD), name); }
  template <class... N>
  bool MethodIn(N... names) {
    return (Method(names) || ...);
  }
  // The domain's method, or null for a method of none of the rows.
  const qz::domain::DiscretizationMethod* MethodRow();
  // The difference methods whose points cut a finite element evenly.
  bool EvenlySpaced();
  // The fewest elements the method's formulas take in one section.
  int LeastElements();

  // The elements of sections 1 to `last`; a section the host has not made
  // yet has none.
  double ElementsUpTo(int last);
  double Sigma000000002156D1B0(QZ_IntegerSetIter& s) { return ElementsUpTo(v(s) - 1); }
  double Sigma0000000021572B30() { return ElementsUpTo(v(NUMSECTIONS)); }
  double Sigma0000000021572BF0() { return ElementsUpTo(v(NUMSECTIONS)); }
  // The inner nodes of the finite elements of section s.
  QZ_SetValue& UnionFn0000000021571E70(QZ_IntegerSetIter& s);
  // The interior nodes of every section.
  QZ_SetValue& UnionFn0000000021572EF0();

  QZ_GENERATED(QZ_DOMAINREV, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_DOMAINREV)

// LENGTHDOMAINREV: the same domain under its own identity; accepted wherever
// a DOMAINREV is asked for.
struct QZ_EXPORT QZ_LENGTHDOMAINREV : QZ_DOMAINREV {
#include "domain/lengthdomain.members"
  QZ_GENERATED(QZ_LENGTHDOMAINREV, QZ_DOMAINREV)
};
QZ_REFERENCES_INSTANCE(QZ_LENGTHDOMAINREV)
