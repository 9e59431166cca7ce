// The collocation methods of DISTRIBUTION1DREV: OCFE2, OCFE3 and OCFE4, with
// one, two and three inner (collocation) points per finite element. Inside a
// finite element the variable is the polynomial through the element's nodes;
// every equation states one derivative or one interval integral of it as a
// fixed combination of the node values, the weights being decimal constants.
// One loop over the sections: for each, its first derivatives, then its
// second derivatives, then its integrals. For a variable of second order the
// first node of every finite element but node 0 gets the derivative of the
// element to its right too, which makes the first derivative continuous
// across element and section boundaries.
#include "domain/distribution.h"

using qz::frame::Walker;

namespace {

using Distribution = QZ_DISTRIBUTION1DREV;

// The loop of a collocation method. `start` is the derivative at an
// element's first node from the element itself (the domain's first node,
// and the continuity condition), `first`, `second` and `integral` push the
// element's own equations; each takes the element's first node j and h.
template <class Start, class First, class Second, class Integral>
void Collocation(Distribution& x, Walker& w, int startEq, int continuityEq, Start start,
                 First first, Second second, Integral integral) {
  for (int s = 1; s <= x.Sections(); ++s) {
    Distribution::Section c = x.Sect(s);
    auto elements = [&](auto body) {
      for (int e = 1; e <= c.fe; ++e) body(c.FirstNode(e), c.h);
    };
    if (x.FirstDerivatives()) {
      if (s == 1) w.eq(startEq, start(c.n, c.h));
      elements(first);
    }
    if (x.SecondDerivatives())
      elements([&](int j, QZ_REALPARAMETER& h) {
        if (j != 0 && v(x.HIGHESTORDERXDERIVATIVE) == 2) w.eq(continuityEq, start(j, h));
        second(j, h);
      });
    if (x.Integrals()) elements(integral);
  }
}

}  // namespace

// OCFE2: the quadratic through an element's first node, its middle and its
// last node.
void QZ_DISTRIBUTION1DREV::OCFE2(Walker& w) {
  Collocation(
      *this, w, 80, 83,
      [&](int i, QZ_REALPARAMETER& h) {
        return DDX(i) * h + (V(i + 2) - (-3.0 * V(i) + 4.0 * V(i + 1)));
      },
      [&](int j, QZ_REALPARAMETER& h) {
        w.eq(81, DDX(j + 1) * h + (V(j) - V(j + 2)));
        w.eq(82, DDX(j + 2) * h - ((V(j) - 4.0 * V(j + 1)) + 3.0 * V(j + 2)));
      },
      [&](int j, QZ_REALPARAMETER& h) {
        w.eq(84, D2DX2(j + 1) * sqr(h) - ((4.0 * V(j) - 8.0 * V(j + 1)) + 4.0 * V(j + 2)));
      },
      [&](int j, QZ_REALPARAMETER& h) {
        w.eq(85, IDX(j + 1) - h * ((0.20833 * V(j) + 0.33333 * V(j + 1)) - 0.04166 * V(j + 2)));
        w.eq(86, IDX(j + 2) - h * ((-0.04166 * V(j) + 0.33333 * V(j + 1)) + 0.20833 * V(j + 2)));
      });
}

// OCFE3: the cubic through an element's four nodes, its two collocation
// points at the Gauss-Legendre points of the element.
void QZ_DISTRIBUTION1DREV::OCFE3(Walker& w) {
  Collocation(
      *this, w, 87, 91,
      [&](int i, QZ_REALPARAMETER& h) {
        return DDX(i) * h -
               (((-7.0 * V(i) + 8.19615 * V(i + 1)) - 2.19615 * V(i + 2)) + V(i + 3));
      },
      [&](int j, QZ_REALPARAMETER& h) {
        w.eq(88, DDX(j + 1) * h + (0.73205 * V(j + 3) - ((-2.73205 * V(j) + 1.73205 * V(j + 1)) +
                                                         1.73205 * V(j + 2))));
        w.eq(89, DDX(j + 2) * h - (((0.73205 * V(j) - 1.73205 * V(j + 1)) - 1.73205 * V(j + 2)) +
                                   2.73205 * V(j + 3)));
        w.eq(90, DDX(j + 3) * h -
                     (((2.19615 * V(j + 1) - V(j)) - 8.19615 * V(j + 2)) + 7.0 * V(j + 3)));
      },
      [&](int j, QZ_REALPARAMETER& h) {
        w.eq(92, D2DX2(j + 1) * sqr(h) + (4.3923 * V(j + 3) - ((16.3923 * V(j) - 24.0 * V(j + 1)) +
                                                                12.0 * V(j + 2))));
        w.eq(93, D2DX2(j + 2) * sqr(h) - (((-4.3923 * V(j) + 12.0 * V(j + 1)) - 24.0 * V(j + 2)) +
                                           16.3923 * V(j + 3)));
      },
      [&](int j, QZ_REALPARAMETER& h) {
        w.eq(94, IDX(j + 1) - h * (((0.08978 * V(j) + 0.12972 * V(j + 1)) - 0.01462 * V(j + 2)) +
                                   0.00645 * V(j + 3)));
        w.eq(95, IDX(j + 2) - h * (((-0.09623 * V(j) + 0.3849 * V(j + 1)) + 0.3849 * V(j + 2)) -
                                   0.09623 * V(j + 3)));
        w.eq(96, IDX(j + 3) - h * (((0.00645 * V(j) - 0.01462 * V(j + 1)) + 0.12972 * V(j + 2)) +
                                   0.08978 * V(j + 3)));
      });
}

// OCFE4: the quartic through an element's five nodes, its three collocation
// points at the Gauss-Legendre points of the element.
void QZ_DISTRIBUTION1DREV::OCFE4(Walker& w) {
  Collocation(
      *this, w, 97, 102,
      [&](int n, QZ_REALPARAMETER& h) {
        return DDX(n) * h + (V(n + 4) - (((-13.0 * V(n) + 14.78831 * V(n + 1)) -
                                          2.66667 * V(n + 2)) + 1.87836 * V(n + 3)));
      },
      [&](int n, QZ_REALPARAMETER& h) {
        w.eq(98, DDX(n + 1) * h - ((((-5.32379 * V(n) + 3.87298 * V(n + 1)) + 2.06559 * V(n + 2)) -
                                    1.29099 * V(n + 3)) + 0.67621 * V(n + 4)));
        w.eq(99, DDX(n + 2) * h +
                     (1.5 * V(n + 4) - ((1.5 * V(n) - 3.22749 * V(n + 1)) + 3.22749 * V(n + 3))));
        w.eq(100, DDX(n + 3) * h - ((((-0.67621 * V(n) + 1.29099 * V(n + 1)) - 2.06559 * V(n + 2)) -
                                     3.87298 * V(n + 3)) + 5.32379 * V(n + 4)));
        w.eq(101, DDX(n + 4) * h - ((((V(n) - 1.87836 * V(n + 1)) + 2.66667 * V(n + 2)) -
                                     14.78831 * V(n + 3)) + 13.0 * V(n + 4)));
      },
      [&](int n, QZ_REALPARAMETER& h) {
        w.eq(103, D2DX2(n + 1) * sqr(h) -
                      ((((53.2379 * V(n) - 73.33333 * V(n + 1)) + 26.66666 * V(n + 2)) -
                        13.33333 * V(n + 3)) + 6.7621 * V(n + 4)));
        w.eq(104, D2DX2(n + 2) * sqr(h) +
                      (6.0 * V(n + 4) - (((-6.0 * V(n) + 16.66667 * V(n + 1)) -
                                          21.33334 * V(n + 2)) + 16.66667 * V(n + 3))));
        w.eq(105, D2DX2(n + 3) * sqr(h) -
                      ((((6.7621 * V(n) - 13.33333 * V(n + 1)) + 26.66666 * V(n + 2)) -
                        73.33333 * V(n + 3)) + 53.2379 * V(n + 4)));
      },
      [&](int n, QZ_REALPARAMETER& h) {
        w.eq(106, IDX(n + 1) - h * ((((0.04824 * V(n) + 0.06788 * V(n + 1)) - 0.00499 * V(n + 2)) +
                                     0.00333 * V(n + 3)) - 0.00176 * V(n + 4)));
        w.eq(107, IDX(n + 2) - h * ((((-0.07949 * V(n) + 0.27272 * V(n + 1)) + 0.22722 * V(n + 2)) -
                                     0.06616 * V(n + 3)) + 0.03301 * V(n + 4)));
        w.eq(108, IDX(n + 3) - h * ((((0.03301 * V(n) - 0.06616 * V(n + 1)) + 0.22722 * V(n + 2)) +
                                     0.27272 * V(n + 3)) - 0.07949 * V(n + 4)));
        w.eq(109, IDX(n + 4) - h * ((((-0.00176 * V(n) + 0.00333 * V(n + 1)) - 0.00499 * V(n + 2)) +
                                     0.06788 * V(n + 3)) + 0.04824 * V(n + 4)));
      });
}
