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
// themselves are in domain/differences.cpp and domain/collocation.cpp.
//
// The formulas name nodes by the domain's numbering and take that every
// section has the elements its method needs. A domain whose sections do not
// (numbering set from outside, a finite element cut short) or whose node
// count the variable's arrays no longer follow is reported, the operation
// failing, rather than reached into.
#pragma once

#include "domain/domain.h"

struct QZ_EXPORT QZ_DISTRIBUTION1DREV : QZ_GENERICMODEL {
#include "domain/distribution.members"

  // The method blocks (domain/differences.cpp, domain/collocation.cpp).
  void BFD1(qz::frame::Walker& w);
  void FFD1(qz::frame::Walker& w);
  void BFD2(qz::frame::Walker& w);
  void FFD2(qz::frame::Walker& w);
  void CFD2(qz::frame::Walker& w);
  void CFD4(qz::frame::Walker& w);
  void UBFD4(qz::frame::Walker& w);
  void OCFE2(qz::frame::Walker& w);
  void OCFE3(qz::frame::Walker& w);
  void OCFE4(qz::frame::Walker& w);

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

  // The nodes of the derivatives and of the integral: every node for the
  // first derivatives when the variable takes them, the domain's interior
  // nodes for the second derivatives, every node with "idx" in INTEGRALS.
  QZ_IntSetValue FirstDerivativeNodes();
  QZ_SetValue SecondDerivativeNodes();
  QZ_IntSetValue IntegralNodes();

  // Section s of the domain as its members stand: first node n, elements
  // m, last node e, finite elements fe of `stride` elements each, and the
  // step h of its formulas.
  struct Section {
    int n, m, e, fe, stride;
    QZ_REALPARAMETER& h;
    // The first node of finite element k (1 to fe).
    int FirstNode(int k) const { return n + stride * (k - 1); }
  };
  Section Sect(int s);
  // Node n's value, through the host's array base: a derived distribution
  // may hold values of a type derived from QZ_REALVARIABLE.
  QZ_REALVARIABLE& V(int n) { return static_cast<QZ_REALVARIABLE&>(qz::ArrayOf(VALUE).Get(n)); }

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
  // Formulas several methods share, each as its equations push it
  // (domain/differences.cpp).

  using E = qz::ex::E;
  using Formula = E (QZ_DISTRIBUTION1DREV::*)(int, QZ_REALPARAMETER&);

  // Two-point differences, three-point second difference, trapezoid.
  E Forward2(int n, QZ_REALPARAMETER& h);
  E Backward2(int e, QZ_REALPARAMETER& h);
  E Second3(int i, QZ_REALPARAMETER& h);
  E Trapezoid(int i, QZ_REALPARAMETER& h);

  // Three-point differences of second order and the two halves of
  // Simpson's rule.
  E Forward3(int n, QZ_REALPARAMETER& h);
  E Central3(int i, QZ_REALPARAMETER& h);
  E Backward3(int e, QZ_REALPARAMETER& h);
  E Simpson1(int m, QZ_REALPARAMETER& h);
  E Simpson2(int m, QZ_REALPARAMETER& h);

  // Five-point differences of fourth order and the integrals of the quartic
  // through a finite element's five nodes over each of its intervals.
  E Forward5(int n, QZ_REALPARAMETER& h);
  E ForwardBiased5(int i, QZ_REALPARAMETER& h);
  E Backward5(int i, QZ_REALPARAMETER& h);
  E SecondStart5(int n, QZ_REALPARAMETER& h);
  E SecondCentral5(int i, QZ_REALPARAMETER& h);
  E SecondBackwardBiased5(int i, QZ_REALPARAMETER& h);
  E Quartic1(int j, QZ_REALPARAMETER& h);
  E Quartic2(int j, QZ_REALPARAMETER& h);
  E Quartic3(int j, QZ_REALPARAMETER& h);
  E Quartic4(int j, QZ_REALPARAMETER& h);

  QZ_GENERATED(QZ_DISTRIBUTION1DREV, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_DISTRIBUTION1DREV)
