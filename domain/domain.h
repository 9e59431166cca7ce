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
  QZ_Virtual<QZ_ARRAY_I<QZ_SECTIONDATAMODEL, QZ_SECTIONDATAMODEL>> SECTION;
  QZ_INTEGERSET QZ_SECTION_SET1{true};
  QZ_Virtual<QZ_REALPARAMETER> LENGTH;
  QZ_Virtual<QZ_REALPARAMETER> SPACINGPREFERENCE;
  QZ_Virtual<QZ_ARRAY_I<QZ_REALPARAMETER, QZ_REALPARAMETER>> VALUE;
  QZ_INTEGERSET QZ_VALUE_SET1{true};
  QZ_DISCRETIZATIONMETHODPARAM_DOMAINREV DISCRETIZATIONMETHOD{true};
  QZ_YESNO USESMOOTHING{true};
  QZ_NUMSECTIONSPARAM_DOMAINREV NUMSECTIONS{true};
  QZ_INTEGERPARAMETER MINNODECOUNT{true};
  QZ_POLYPOINTSPARAM_DOMAINREV NUMPOLYPOINTS{true};
  QZ_ARRAY_I<QZ_REALPARAMETER, QZ_REALPARAMETER> POLYPOINT;
  QZ_INTEGERSET QZ_POLYPOINT_SET1{true};
  QZ_INTEGERPARAMETER HIGHESTORDERDERIVATIVE{true};
  QZ_INTEGERSET INTERIOR{true};
  QZ_INTEGERPARAMETER ENDNODE{true};

  // Registration order: an internal set just before its array.
  template <class M>
  void Members(M& m) {
    m(QZ_SECTION_SET1, "QZ_SECTION_SET1", nullptr, sized(1, [&] { return v(NUMSECTIONS); }));
    m(SECTION, "SECTION", nullptr, over(QZ_SECTION_SET1));
    m(LENGTH, "LENGTH", "Domain length");
    m(SPACINGPREFERENCE, "SPACINGPREFERENCE", "Preferred node spacing for domain");
    m(QZ_VALUE_SET1, "QZ_VALUE_SET1", nullptr,
      sized(2, [&] { return QZ_IntSetValue(0, v(ENDNODE)); }));
    m(VALUE, "VALUE", "DO NOT EDIT - Location of each node in domain", over(QZ_VALUE_SET1));
    m(DISCRETIZATIONMETHOD, "DISCRETIZATIONMETHOD", "Method used to calculate partial derivatives");
    m(USESMOOTHING, "USESMOOTHING",
      "Use smoothing to switch from forward to backward differencing");
    m(NUMSECTIONS, "NUMSECTIONS", "Number of sections in the domain");
    m(MINNODECOUNT, "MINNODECOUNT");
    m(NUMPOLYPOINTS, "NUMPOLYPOINTS");
    m(QZ_POLYPOINT_SET1, "QZ_POLYPOINT_SET1", nullptr,
      sized(3, [&] { return v(NUMPOLYPOINTS); }));
    m(POLYPOINT, "POLYPOINT", nullptr, over(QZ_POLYPOINT_SET1));
    m(HIGHESTORDERDERIVATIVE, "HIGHESTORDERDERIVATIVE");
    m(INTERIOR, "INTERIOR");
    m(ENDNODE, "ENDNODE", "DO NOT EDIT - Index of the rightmost element in domain");
  }

  template <class A>
  void Assignments(A& a) {
    a(4, LENGTH, 1.0);
    a(5, USESMOOTHING, "Yes");
    a(6, SPACINGPREFERENCE, (0.125 * v(LENGTH)) / v(NUMSECTIONS));
    if (MethodIn("BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "OCFE2"))
      a(7, MINNODECOUNT, 2);
    else if (Method("OCFE3"))
      a(8, MINNODECOUNT, 3);
    else if (MethodIn("CFD4", "UBFD4", "OCFE4"))
      a(9, MINNODECOUNT, 4);
    auto point = [&](int ordinal, int k, double x) {
      if (POLYPOINT.Find(k)) a(ordinal, POLYPOINT(k), x);
    };
    if (Method("OCFE2")) {
      a(10, NUMPOLYPOINTS, 1);
      point(11, 1, 0.5);
    } else if (MethodIn("BFD2", "FFD2", "CFD2")) {
      a(12, NUMPOLYPOINTS, 1);
      point(13, 1, 0.5);
    } else if (Method("OCFE3")) {
      a(14, NUMPOLYPOINTS, 2);
      point(15, 1, 0.21132);
      point(16, 2, 0.78868);
    } else if (Method("OCFE4")) {
      a(17, NUMPOLYPOINTS, 3);
      point(18, 1, 0.1127);
      point(19, 2, 0.5);
      point(20, 3, 0.8873);
    } else if (MethodIn("CFD4", "UBFD4")) {
      a(21, NUMPOLYPOINTS, 3);
      point(22, 1, 0.25);
      point(23, 2, 0.5);
      point(24, 3, 0.75);
    }
    a(25, HIGHESTORDERDERIVATIVE, 1);
    QZ_SECTIONDATAMODEL* first = Section(1);
    if (first) a(26, first->STARTLOCATION, 0.0);

    const int N = v(NUMSECTIONS);
    // The elements of the sections before s, summed as the loop goes: the
    // sum over all of them again for each section grows with N squared.
    double elementsBefore = 0.0;
    for (auto& s : each(QZ_IntSetValue(1, N))) {
      QZ_SECTIONDATAMODEL* section = Section(v(s));
      if (!section || !first) continue;
      QZ_SECTIONDATAMODEL& S = *section;
      const int p = v(NUMPOLYPOINTS), M = v(MINNODECOUNT);
      // Start, spacing and length; the start of the next section is the one
      // it had before this run.
      if (v(s) > 1) a(27, S.STARTLOCATION, v(first->STARTLOCATION) + ((v(s) - 1) * v(LENGTH)) / N);
      a(28, S.PREFERREDSPACING, v(SPACINGPREFERENCE));
      if (v(s) == N)
        a(29, S.SECTIONLENGTH, (v(first->STARTLOCATION) + v(LENGTH)) - v(S.STARTLOCATION));
      else if (QZ_SECTIONDATAMODEL* next = Section(v(s) + 1))
        a(30, S.SECTIONLENGTH, v(next->STARTLOCATION) - v(S.STARTLOCATION));
      // Elements and numbering: the elements rounded up to whole finite
      // elements, and never fewer than the method's formulas take.
      int n = Round(v(S.SECTIONLENGTH) / v(S.PREFERREDSPACING));
      if (n < M)
        a(31, S.NUMELEMENTS, Max2(M, LeastElements()));
      else
        a(32, S.NUMELEMENTS,
          Max2(Truncate((p + 1.0) * Truncate((n + static_cast<double>(p)) / (p + 1.0))),
               LeastElements()));
      if (v(s) < 2)
        a(34, S.STARTNODE, 0);
      else
        a(33, S.STARTNODE, Truncate(elementsBefore));
      elementsBefore += v(S.NUMELEMENTS);
      a(35, S.NODESPACING, v(S.SECTIONLENGTH) / v(S.NUMELEMENTS));
      a(36, S.NUMFINITEELEMENTS, Truncate(v(S.NUMELEMENTS) / (p + 1.0)));
      if (p != 0 && !EvenlySpaced())
        a(38, S.ELEMENTLENGTH, (p + 1.0) * v(S.NODESPACING));
      else
        a(37, S.ELEMENTLENGTH, v(S.NODESPACING));
      // Interior nodes: all but the ends, or for the collocation methods
      // with second derivatives the inner nodes of the finite elements.
      QZ_IntSetValue inner(v(S.STARTNODE) + 1, v(S.STARTNODE) + v(S.NUMELEMENTS) - 1);
      if (v(HIGHESTORDERDERIVATIVE) <= 1)
        a(41, S.SECTIONINTERIOR, inner);
      else if (p == 0 || EvenlySpaced())
        a(39, S.SECTIONINTERIOR, inner);
      else
        a(40, S.SECTIONINTERIOR, UnionFn0000000021571E70(s));
    }
    a(42, INTERIOR, UnionFn0000000021572EF0());
    if (v(HIGHESTORDERDERIVATIVE) < 2)
      a(43, INTERIOR, QZ_IntSetValue(1, Truncate(Sigma0000000021572B30() - 1.0)));
    a(44, ENDNODE, Truncate(Sigma0000000021572BF0()));

    // Node locations, finite element by finite element.
    auto place = [&](int ordinal, int node, double x) {
      if ((*VALUE).Find(node)) a(ordinal, (*VALUE)(node), x);
    };
    if (first) place(45, 0, v(first->STARTLOCATION));
    for (auto& s : each(QZ_IntSetValue(1, N))) {
      QZ_SECTIONDATAMODEL* section = Section(v(s));
      if (!section) continue;
      QZ_SECTIONDATAMODEL& S = *section;
      const int p = v(NUMPOLYPOINTS);
      const double x0 = v(S.STARTLOCATION), h = v(S.ELEMENTLENGTH);
      for (auto& e : each(QZ_IntSetValue(1, v(S.NUMFINITEELEMENTS)))) {
        const int j = v(S.STARTNODE) + (v(e) - 1) * (p + 1);
        for (auto& k : each(QZ_IntSetValue(1, p))) {
          if (!POLYPOINT.Find(v(k))) continue;
          const double fraction = (v(e) + v(POLYPOINT(k))) - 1;
          if (EvenlySpaced())
            place(46, j + v(k), x0 + ((fraction * h) * (p + 1)));
          else
            place(48, j + v(k), x0 + fraction * h);
        }
        if (EvenlySpaced())
          place(47, j + p + 1, x0 + ((v(e) * h) * (p + 1)));
        else
          place(49, j + p + 1, x0 + v(e) * h);
      }
    }
  }

  template <class W>
  void Equations(W&) {}

  // Section s, or null while the host has not made it.
  QZ_SECTIONDATAMODEL* Section(int s) {
    return static_cast<QZ_SECTIONDATAMODEL*>((*SECTION).Find(s));
  }
  // Whether the method is `name`, without regard to case.
  bool Method(const char* name) { return Is(v(DISCRETIZATIONMETHOD), name); }
  template <class... N>
  bool MethodIn(N... names) {
    return (Method(names) || ...);
  }
  // The domain's method, or null for a method of none of the rows.
  const qz::domain::DiscretizationMethod* MethodRow() {
    for (const auto& method : qz::domain::kMethods)
      if (Method(method.name)) return &method;
    return nullptr;
  }
  // The difference methods whose points cut a finite element evenly.
  bool EvenlySpaced() {
    const auto* method = MethodRow();
    return method && !method->collocation && method->innerPoints > 0;
  }
  // The fewest elements the method's formulas take in one section.
  int LeastElements() {
    const auto* method = MethodRow();
    return method ? method->leastElements : 1;
  }

  // The elements of sections 1 to `last`; a section the host has not made
  // yet has none.
  double ElementsUpTo(int last) {
    return qz::Sigma(QZ_IntSetValue(1, last), [&](auto& j) {
      QZ_SECTIONDATAMODEL* section = Section(v(j));
      return section ? static_cast<double>(v(section->NUMELEMENTS)) : 0.0;
    });
  }
  double Sigma0000000021572B30() { return ElementsUpTo(v(NUMSECTIONS)); }
  double Sigma0000000021572BF0() { return ElementsUpTo(v(NUMSECTIONS)); }
  // The inner nodes of the finite elements of section s.
  QZ_SetValue& UnionFn0000000021571E70(QZ_IntegerSetIter& s) {
    static QZ_SetValue result;
    QZ_SECTIONDATAMODEL& S = *Section(v(s));
    const int p = v(NUMPOLYPOINTS);
    return qz::Union(result, QZ_IntSetValue(1, v(S.NUMFINITEELEMENTS)), [&](auto& e) {
      const int x = v(S.STARTNODE) + (v(e) - 1) * (p + 1);
      return QZ_IntSetValue(x + 1, x + p);
    });
  }
  // The interior nodes of every section.
  QZ_SetValue& UnionFn0000000021572EF0() {
    static QZ_SetValue result;
    return qz::Union(result, QZ_IntSetValue(1, v(NUMSECTIONS)), [&](auto& s) -> SUValue {
      QZ_SECTIONDATAMODEL* section = Section(v(s));
      return section ? SUValue(v(section->SECTIONINTERIOR)) : SUValue(QZ_IntSetValue(1, 0));
    });
  }

  QZ_GENERATED(QZ_DOMAINREV, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_DOMAINREV)

// LENGTHDOMAINREV: the same domain under its own identity; accepted wherever
// a DOMAINREV is asked for.
struct QZ_EXPORT QZ_LENGTHDOMAINREV : QZ_DOMAINREV {
  template <class M>
  void Members(M&) {}
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W&) {}
  QZ_GENERATED(QZ_LENGTHDOMAINREV, QZ_DOMAINREV)
};
QZ_REFERENCES_INSTANCE(QZ_LENGTHDOMAINREV)
