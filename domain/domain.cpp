#include "domain/domain.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_DISCRETIZATIONMETHODPARAM_DOMAINREV, "BFD1",
                      "BFD1\"BFD2\"CFD2\"CFD4\"FFD1\"FFD2\"OCFE2\"OCFE3\"OCFE4\"UBFD4\"")
QZ_DEFINE_INTEGER_TYPE(QZ_NUMSECTIONSPARAM_DOMAINREV, 1, 1)
QZ_DEFINE_INTEGER_TYPE(QZ_POLYPOINTSPARAM_DOMAINREV, 0, 0)


// Registration order: an internal set just before its array.
void QZ_DOMAINREV::Members(MemberWalk& m) {
#include "domain/domain.members"
}

void QZ_DOMAINREV::Assignments(Assigner& a) {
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
    // In 64 bits, then kept within the whole numbers: a start and a count
    // near the largest integer would overflow.
    const long long start = v(S.STARTNODE), count = v(S.NUMELEMENTS);
    QZ_IntSetValue inner(WholeNumber(start + 1), WholeNumber(start + count - 1));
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
    if (QZ_Type* value = qz::ArrayOf(VALUE).Find(node))
      a(ordinal, static_cast<QZ_REALPARAMETER&>(*value), x);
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

// The domain has no equations.
void QZ_DOMAINREV::Equations(Walker&) {}

const qz::domain::DiscretizationMethod* QZ_DOMAINREV::MethodRow() {
  for (const auto& method : qz::domain::kMethods)
    if (Method(method.name)) return &method;
  return nullptr;
}

bool QZ_DOMAINREV::EvenlySpaced() {
  const auto* method = MethodRow();
  return method && !method->collocation && method->innerPoints > 0;
}

int QZ_DOMAINREV::LeastElements() {
  const auto* method = MethodRow();
  return method ? method->leastElements : 1;
}

double QZ_DOMAINREV::ElementsUpTo(int last) {
  return qz::Sigma(QZ_IntSetValue(1, last), [&](auto& j) {
    QZ_SECTIONDATAMODEL* section = Section(v(j));
    return section ? static_cast<double>(v(section->NUMELEMENTS)) : 0.0;
  });
}

QZ_SetValue& QZ_DOMAINREV::UnionFn0000000021571E70(QZ_IntegerSetIter& s) {
  static QZ_SetValue result;
  QZ_SECTIONDATAMODEL& S = *Section(v(s));
  const int p = v(NUMPOLYPOINTS);
  return qz::Union(result, QZ_IntSetValue(1, v(S.NUMFINITEELEMENTS)), [&](auto& e) {
    const int x = v(S.STARTNODE) + (v(e) - 1) * (p + 1);
    return QZ_IntSetValue(x + 1, x + p);
  });
}

QZ_SetValue& QZ_DOMAINREV::UnionFn0000000021572EF0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NUMSECTIONS)), [&](auto& s) -> SUValue {
    QZ_SECTIONDATAMODEL* section = Section(v(s));
    return section ? SUValue(v(section->SECTIONINTERIOR)) : SUValue(QZ_IntSetValue(1, 0));
  });
}

void QZ_LENGTHDOMAINREV::Members([[maybe_unused]] MemberWalk& m) {
#include "domain/lengthdomain.members"
}

void QZ_LENGTHDOMAINREV::Assignments(Assigner&) {}

void QZ_LENGTHDOMAINREV::Equations(Walker&) {}

QZ_DEFINE_MODEL(DOMAINREV, "Model DOMAINREV\tV11")
QZ_DEFINE_MODEL(LENGTHDOMAINREV, "Model LENGTHDOMAINREV\tV11")
