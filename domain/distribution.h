// DISTRIBUTION1DREV: a variable distributed over a one-dimensional domain
// (DOMAINREV or LENGTHDOMAINREV), reached through the link XDOMAIN to the
// enclosing model's domain. It holds the variable's VALUE at every node of
// the domain, its first and second partial derivatives DDX and D2DX2 with
// respect to the domain coordinate, a flow DIRECTION per node for the upwind
// switch of some methods, and on request ("idx" in INTEGRALS) the integral
// IDX(n) of the variable over the node interval that ends at node n, with
// IDX(0) = 0.
//
// Its equations tie the derivatives and integrals to the node values by the
// formulas of the domain's discretisation method: one block of equations per
// method, each in a group of its own (firstGroup + 2 for BFD1 up to + 11 for
// OCFE4; the integral's start IDX(0) = 0 takes firstGroup + 1). The blocks
// themselves are in domain/differences.h and domain/collocation.h.
//
// The formulas name nodes by the domain's numbering and take that every
// section has the elements its method needs. A domain whose sections do not
// (numbering set from outside, a finite element cut short) or whose node
// count the variable's arrays no longer follow is reported, the operation
// failing, rather than reached into.
#pragma once

#include <limits>

#include "domain/domain.h"

struct QZ_EXPORT QZ_DISTRIBUTION1DREV : QZ_GENERICMODEL {
  QZ_External<QZ_DOMAINREV> XDOMAIN;
  QZ_Virtual<QZ_ARRAY_I<QZ_REALVARIABLE, QZ_REALVARIABLE>> VALUE;
  QZ_INTEGERSET QZ_VALUE_SET1{true};
  QZ_INTEGERPARAMETER HIGHESTORDERXDERIVATIVE{true};
  QZ_INTEGERPARAMETER HIGHESTORDERXDERIVATIVEUSED{true};
  QZ_ARRAY_I<QZ_REALVARIABLE, QZ_REALVARIABLE> DIRECTION;
  QZ_INTEGERSET QZ_DIRECTION_SET1{true};
  QZ_STRINGSET INTEGRALS{true};
  QZ_ARRAY_I<QZ_PARTIALDERIVATIVE, QZ_PARTIALDERIVATIVE> DDX;
  QZ_INTEGERSET QZ_DDX_SET1{true};
  QZ_ARRAY_I<QZ_PARTIALDERIVATIVE, QZ_PARTIALDERIVATIVE> D2DX2;
  QZ_INTEGERSET QZ_D2DX2_SET1{true};
  QZ_ARRAY_I<QZ_REALVARIABLE, QZ_REALVARIABLE> IDX;
  QZ_INTEGERSET QZ_IDX_SET1{true};

  // Registration order: an internal set just before its array.
  template <class M>
  void Members(M& m) {
    m(XDOMAIN, "XDOMAIN");
    m(QZ_VALUE_SET1, "QZ_VALUE_SET1", nullptr, sized(1, [&] { return Nodes(); }));
    m(VALUE, "VALUE", "Variable value at a node point", over(QZ_VALUE_SET1));
    m(HIGHESTORDERXDERIVATIVE, "HIGHESTORDERXDERIVATIVE");
    m(HIGHESTORDERXDERIVATIVEUSED, "HIGHESTORDERXDERIVATIVEUSED");
    m(QZ_DIRECTION_SET1, "QZ_DIRECTION_SET1", nullptr, sized(2, [&] { return Nodes(); }));
    m(DIRECTION, "DIRECTION", nullptr, over(QZ_DIRECTION_SET1));
    m(INTEGRALS, "INTEGRALS", "Integrals to be calculated. Valid value: idx");
    m(QZ_DDX_SET1, "QZ_DDX_SET1", nullptr, sized(3, [&] {
        return QZ_IntSetValue(0, EndNode() * (v(HIGHESTORDERXDERIVATIVEUSED) > 0));
      }));
    m(DDX, "DDX", "1st-order partial deriv wrt x", unit("Value/XDomain.Length"),
      over(QZ_DDX_SET1));
    m(QZ_D2DX2_SET1, "QZ_D2DX2_SET1", nullptr, sized(4, [&] {
        return qz::Intersect(QZ_IntSetValue(1, EndNode() * (v(HIGHESTORDERXDERIVATIVEUSED) > 1)),
                             v((*XDOMAIN).INTERIOR));
      }));
    m(D2DX2, "D2DX2", "2nd-order partial deriv wrt x",
      unit("Value/XDomain.Length/XDomain.Length"), over(QZ_D2DX2_SET1));
    m(QZ_IDX_SET1, "QZ_IDX_SET1", nullptr, sized(5, [&] {
        // [0 : (2r - 1) * ENDNODE]: all nodes with "idx", else none but for
        // a domain of one node.
        long long last = (2LL * InSet("idx", v(INTEGRALS)) - 1) * EndNode();
        return QZ_IntSetValue(0, last > std::numeric_limits<int>::max()
                                     ? std::numeric_limits<int>::max()
                                     : static_cast<int>(last));
      }));
    m(IDX, "IDX", "integral of distributed variable over X domain", over(QZ_IDX_SET1));
  }

  template <class A>
  void Assignments(A& a) {
    QZ_DOMAINREV& domain = *XDOMAIN;
    a(6, HIGHESTORDERXDERIVATIVE, v(domain.HIGHESTORDERDERIVATIVE));
    a(7, HIGHESTORDERXDERIVATIVEUSED, v(HIGHESTORDERXDERIVATIVE));
    for (auto& n : each(Nodes()))
      if (DIRECTION.Find(v(n))) a(8, DIRECTION(n).SPEC(), QZ_Fixed);
    for (auto& n : each(Nodes()))
      if (DIRECTION.Find(v(n))) a(9, DIRECTION(n), 1.0);
    if (v(domain.HIGHESTORDERDERIVATIVE) == 2 && v(HIGHESTORDERXDERIVATIVE) == 1)
      a(10, HIGHESTORDERXDERIVATIVEUSED, 2);
    a(11, INTEGRALS, "None");
  }

  // The start of the integral, then one block per method, each its own
  // statement (group); at most the block of the domain's method runs.
  template <class W>
  void Equations(W& w) {
    RequireLayout();
    w.statement([&] {
      if (Integrals()) w.eq(1, +IDX(0));
    });
    w.statement([&] { if (Method("BFD1")) BFD1(w); });
    w.statement([&] { if (Method("BFD2")) BFD2(w); });
    w.statement([&] { if (Method("FFD1")) FFD1(w); });
    w.statement([&] { if (Method("FFD2")) FFD2(w); });
    w.statement([&] { if (Method("CFD2")) CFD2(w); });
    w.statement([&] { if (Method("CFD4")) CFD4(w); });
    w.statement([&] { if (Method("UBFD4")) UBFD4(w); });
    w.statement([&] { if (Method("OCFE2")) OCFE2(w); });
    w.statement([&] { if (Method("OCFE3")) OCFE3(w); });
    w.statement([&] { if (Method("OCFE4")) OCFE4(w); });
  }

  // The method blocks (domain/differences.h, domain/collocation.h).
  template <class W> void BFD1(W& w);
  template <class W> void FFD1(W& w);
  template <class W> void BFD2(W& w);
  template <class W> void FFD2(W& w);
  template <class W> void CFD2(W& w);
  template <class W> void CFD4(W& w);
  template <class W> void UBFD4(W& w);
  template <class W> void OCFE2(W& w);
  template <class W> void OCFE3(W& w);
  template <class W> void OCFE4(W& w);

  // -------------------------------------------------------------------------
  // What the blocks read.

  int EndNode() { return v((*XDOMAIN).ENDNODE); }
  QZ_IntSetValue Nodes() { return QZ_IntSetValue(0, EndNode()); }
  bool Method(const char* name) { return (*XDOMAIN).Method(name); }
  bool Smoothing() { return Is(v((*XDOMAIN).USESMOOTHING), "Yes"); }
  bool Integrals() { return InSet("idx", v(INTEGRALS)) != 0; }
  bool FirstDerivatives() { return v(HIGHESTORDERXDERIVATIVEUSED) > 0; }
  bool SecondDerivatives() { return v(HIGHESTORDERXDERIVATIVEUSED) > 1; }
  int Sections() { return v((*XDOMAIN).NUMSECTIONS); }
  int Stride() { return v((*XDOMAIN).NUMPOLYPOINTS) + 1; }

  // Section s of the domain as its members stand: first node n, elements
  // m, last node e, finite elements fe of `stride` elements each, and the
  // step h of its formulas.
  struct Section {
    int n, m, e, fe, stride;
    QZ_REALPARAMETER& h;
    // The first node of finite element k (1 to fe).
    int FirstNode(int k) const { return n + stride * (k - 1); }
  };
  Section Sect(int s) {
    QZ_SECTIONDATAMODEL& S = (*(*XDOMAIN).SECTION)(s);
    return {v(S.STARTNODE), v(S.NUMELEMENTS), v(S.STARTNODE) + v(S.NUMELEMENTS),
            v(S.NUMFINITEELEMENTS), Stride(), S.ELEMENTLENGTH};
  }
  QZ_REALVARIABLE& V(int n) { return (*VALUE)(n); }

  // The layout a method's formulas take: sections numbered one after the
  // other from node 0 to ENDNODE, each of at least the method's least
  // elements; with `points` >= 0, NUMPOLYPOINTS equal to it and every
  // section made of whole finite elements; and arrays that hold every node
  // the block names (the second derivatives at the inner nodes of the finite
  // elements for a collocation method, at every interior node of a section
  // otherwise). Throws with the reason when the domain or the arrays are
  // otherwise.
  void Require(const qz::domain::DiscretizationMethod& method, int points);
  // The layout the domain's method takes, before any equation is formed.
  void RequireLayout();

  // -------------------------------------------------------------------------
  // Formulas several methods share, each as its equations push it.

  static constexpr double kTwelfth = 1.0 / 12.0;
  static constexpr double k720th = 1.0 / 720.0;

  // Two-point differences, three-point second difference, trapezoid.
  auto Forward2(int n, QZ_REALPARAMETER& h) { return DDX(n) * h + (V(n) - V(n + 1)); }
  auto Backward2(int e, QZ_REALPARAMETER& h) { return DDX(e) * h + (V(e - 1) - V(e)); }
  auto Second3(int i, QZ_REALPARAMETER& h) {
    return D2DX2(i) * sqr(h) - ((V(i - 1) - 2 * V(i)) + V(i + 1));
  }
  auto Trapezoid(int i, QZ_REALPARAMETER& h) {
    return IDX(i + 1) - h * (0.5 * V(i) + 0.5 * V(i + 1));
  }

  // Three-point differences of second order and the two halves of
  // Simpson's rule.
  auto Forward3(int n, QZ_REALPARAMETER& h) {
    return 2 * (DDX(n) * h) + (V(n + 2) - (-3 * V(n) + 4 * V(n + 1)));
  }
  auto Central3(int i, QZ_REALPARAMETER& h) {
    return 2 * (DDX(i) * h) + (V(i - 1) - V(i + 1));
  }
  auto Backward3(int e, QZ_REALPARAMETER& h) {
    return 2 * (DDX(e) * h) - ((V(e - 2) - 4 * V(e - 1)) + 3 * V(e));
  }
  auto Simpson1(int m, QZ_REALPARAMETER& h) {
    return IDX(m + 1) / (kTwelfth * h) + (V(m + 2) - (5 * V(m) + 8 * V(m + 1)));
  }
  auto Simpson2(int m, QZ_REALPARAMETER& h) {
    return IDX(m + 2) / (kTwelfth * h) - ((8 * V(m + 1) - V(m)) + 5 * V(m + 2));
  }

  // Five-point differences of fourth order and the integrals of the quartic
  // through a finite element's five nodes over each of its intervals.
  auto Forward5(int n, QZ_REALPARAMETER& h) {
    return 24 * (DDX(n) * h) +
           (6 * V(n + 4) - (((-50 * V(n) + 96 * V(n + 1)) - 72 * V(n + 2)) + 32 * V(n + 3)));
  }
  auto ForwardBiased5(int i, QZ_REALPARAMETER& h) {
    return 24 * (DDX(i) * h) -
           ((((-6 * V(i - 1) - 20 * V(i)) + 36 * V(i + 1)) - 12 * V(i + 2)) + 2 * V(i + 3));
  }
  auto Backward5(int i, QZ_REALPARAMETER& h) {
    return 24 * (DDX(i) * h) -
           ((((6 * V(i - 4) - 32 * V(i - 3)) + 72 * V(i - 2)) - 96 * V(i - 1)) + 50 * V(i));
  }
  auto SecondStart5(int n, QZ_REALPARAMETER& h) {
    return 12 * (D2DX2(n + 1) * sqr(h)) +
           (V(n + 4) - (((11 * V(n) - 20 * V(n + 1)) + 6 * V(n + 2)) + 4 * V(n + 3)));
  }
  auto SecondCentral5(int i, QZ_REALPARAMETER& h) {
    return 12 * (D2DX2(i) * sqr(h)) +
           (V(i + 2) - (((16 * V(i - 1) - V(i - 2)) - 30 * V(i)) + 16 * V(i + 1)));
  }
  auto SecondBackwardBiased5(int i, QZ_REALPARAMETER& h) {
    return 12 * (D2DX2(i) * sqr(h)) -
           ((((4 * V(i - 2) - V(i - 3)) + 6 * V(i - 1)) - 20 * V(i)) + 11 * V(i + 1));
  }
  auto Quartic1(int j, QZ_REALPARAMETER& h) {
    return IDX(j + 1) - k720th * (h * ((((251 * V(j) + 646 * V(j + 1)) - 264 * V(j + 2)) +
                                        106 * V(j + 3)) - 19 * V(j + 4)));
  }
  auto Quartic2(int j, QZ_REALPARAMETER& h) {
    return IDX(j + 2) - k720th * (h * ((((-19 * V(j) + 346 * V(j + 1)) + 456 * V(j + 2)) -
                                        74 * V(j + 3)) + 11 * V(j + 4)));
  }
  auto Quartic3(int j, QZ_REALPARAMETER& h) {
    return IDX(j + 3) - k720th * (h * ((((11 * V(j) - 74 * V(j + 1)) + 456 * V(j + 2)) +
                                        346 * V(j + 3)) - 19 * V(j + 4)));
  }
  auto Quartic4(int j, QZ_REALPARAMETER& h) {
    return IDX(j + 4) - k720th * (h * ((((-19 * V(j) + 106 * V(j + 1)) - 264 * V(j + 2)) +
                                        646 * V(j + 3)) + 251 * V(j + 4)));
  }

  QZ_GENERATED(QZ_DISTRIBUTION1DREV, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_DISTRIBUTION1DREV)
