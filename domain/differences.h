// The difference methods of DISTRIBUTION1DREV: BFD1, FFD1 (two-point),
// BFD2, FFD2, CFD2 (three-point, second order), CFD4 and UBFD4 (five-point,
// fourth order). Each runs three passes over the sections: the first
// derivatives of every section, then the second derivatives, then the
// integrals. At the first node of every later section the second-derivative
// pass adds the forward difference of that section: with the backward
// difference of the section before, it makes the two one-sided slopes at the
// joint equal.
//
// Where a method has an upwind switch (BFD1, BFD2, UBFD4), DIRECTION(i) is
// the weight of the backward-type form at node i when the domain's
// USESMOOTHING is "Yes"; otherwise its sign chooses the form through a
// conditional equation (DIRECTION(i) >= 0: the backward-type form).
#pragma once

#include "domain/distribution.h"

namespace qz::domain {

// The three passes of a difference method, each under its own switch.
template <class M, class First, class Second, class Integral>
void Passes(M& x, First first, Second second, Integral integral) {
  if (x.FirstDerivatives())
    for (int s = 1; s <= x.Sections(); ++s) first(s, x.Sect(s));
  if (x.SecondDerivatives())
    for (int s = 1; s <= x.Sections(); ++s) second(s, x.Sect(s));
  if (x.Integrals())
    for (int s = 1; s <= x.Sections(); ++s) integral(x.Sect(s));
}

// The second-derivative pass of the two- and three-point methods: the
// central second difference at the interior nodes, then at the first node of
// a later section the section's own forward difference.
template <class M, class W, class Forward>
void CentralSeconds(M& x, W& w, int s, const typename M::Section& c, int interior, int joint,
                    Forward forward) {
  for (int i = c.n + 1; i <= c.e - 1; ++i) w.eq(interior, x.Second3(i, c.h));
  if (s >= 2) w.eq(joint, forward(c.n, c.h));
}

// Integrals by the trapezoid over every element of a section.
template <class M, class W>
void Trapezoids(M& x, W& w, const typename M::Section& c, int eq) {
  for (int i = c.n; i <= c.e - 1; ++i) w.eq(eq, x.Trapezoid(i, c.h));
}

// Integrals over the intervals of each finite element of a section: for
// every element the given formulas in turn, each of the element's first node
// and taking the next equation number from `eq` on.
template <class M, class W, class... F>
void ElementIntegrals(M& x, W& w, const typename M::Section& c, int eq, F... formulas) {
  for (int k = 1; k <= c.fe; ++k) {
    int number = eq;
    (w.eq(number++, (x.*formulas)(c.FirstNode(k), c.h)), ...);
  }
}

// Integrals over the two intervals of each finite element of a section, from
// the quadratic through its three nodes.
template <class M, class W>
void Simpsons(M& x, W& w, const typename M::Section& c, int eq) {
  ElementIntegrals(x, w, c, eq, &M::Simpson1, &M::Simpson2);
}

// Integrals over the four intervals of each finite element of a section,
// from the quartic through its five nodes.
template <class M, class W>
void Quartics(M& x, W& w, const typename M::Section& c, int eq) {
  ElementIntegrals(x, w, c, eq, &M::Quartic1, &M::Quartic2, &M::Quartic3, &M::Quartic4);
}

}  // namespace qz::domain

// BFD1: forward at the first node of the domain, backward at the last node
// of every section, backward or forward (or their blend) inside.
template <class W>
void QZ_DISTRIBUTION1DREV::BFD1(W& w) {
  using namespace qz::domain;
  auto forward = [&](int n, QZ_REALPARAMETER& h) { return Forward2(n, h); };
  Passes(
      *this,
      [&](int s, const Section& c) {
        if (s == 1) w.eq(2, Forward2(c.n, Sect(1).h));
        for (int i = c.n + 1; i <= c.e - 1; ++i) {
          if (Smoothing())
            w.eq(3, -(DIRECTION(i) * ((V(i) - DDX(i) * c.h) - V(i - 1)) +
                      (1 - DIRECTION(i)) * ((V(i + 1) - DDX(i) * c.h) - V(i))));
          else
            w.cond(7, DIRECTION(i) >= 0, [&] { w.eq(4, V(i - 1) + (DDX(i) * c.h - V(i))); },
                   [&] { w.eq(5, V(i) + (DDX(i) * c.h - V(i + 1))); });
        }
        w.eq(6, Backward2(c.e, c.h));
      },
      [&](int s, const Section& c) { CentralSeconds(*this, w, s, c, 7, 8, forward); },
      [&](const Section& c) { Trapezoids(*this, w, c, 9); });
}

// FFD1: forward everywhere but at the last node of every section.
template <class W>
void QZ_DISTRIBUTION1DREV::FFD1(W& w) {
  using namespace qz::domain;
  auto forward = [&](int n, QZ_REALPARAMETER& h) { return Forward2(n, h); };
  Passes(
      *this,
      [&](int s, const Section& c) {
        if (s == 1) w.eq(25, Forward2(c.n, Sect(1).h));
        for (int i = c.n + 1; i <= c.e - 1; ++i) w.eq(26, Forward2(i, c.h));
        w.eq(27, Backward2(c.e, c.h));
      },
      [&](int s, const Section& c) { CentralSeconds(*this, w, s, c, 28, 29, forward); },
      [&](const Section& c) { Trapezoids(*this, w, c, 30); });
}

// BFD2: three-point formulas; forward at the first node of the domain,
// backward at the last node of every section, and inside a backward-type
// and a forward-type formula by DIRECTION, the central difference standing
// in where a one-sided formula would leave the section.
template <class W>
void QZ_DISTRIBUTION1DREV::BFD2(W& w) {
  using namespace qz::domain;
  auto forward = [&](int n, QZ_REALPARAMETER& h) { return Forward3(n, h); };
  Passes(
      *this,
      [&](int s, const Section& c) {
        auto& h = c.h;
        // The brackets of the blends, each zero when DDX(i) is its formula's.
        auto central = [&](int i) { return V(i + 1) - (2 * (DDX(i) * h) + V(i - 1)); };
        auto ahead = [&](int i) {
          return (4 * V(i + 1) - (2 * (DDX(i) * h) + V(i + 2))) - 3 * V(i);
        };
        auto behind = [&](int i) {
          return ((V(i - 2) - 2 * (DDX(i) * h)) - 4 * V(i - 1)) + 3 * V(i);
        };
        // The central and forward formulas as the conditionals push them.
        auto centralForm = [&](int i) { return (2 * (DDX(i) * h) + V(i - 1)) - V(i + 1); };
        auto forwardForm = [&](int i) {
          return 3 * V(i) + ((2 * (DDX(i) * h) + V(i + 2)) - 4 * V(i + 1));
        };
        if (s == 1)
          w.eq(10, 2 * (DDX(c.n) * Sect(1).h) + (3 * V(c.n) + (V(c.n + 2) - 4 * V(c.n + 1))));
        int i = c.n + 1;  // the second node
        if (Smoothing())
          w.eq(11, -(DIRECTION(i) * central(i) + (1 - DIRECTION(i)) * ahead(i)));
        else
          w.cond(15, DIRECTION(i) >= 0, [&] { w.eq(12, centralForm(i)); },
                 [&] { w.eq(13, forwardForm(i)); });
        for (i = c.n + 2; i <= c.e - 2; ++i) {
          if (Smoothing())
            w.eq(14, -(DIRECTION(i) * behind(i) + (1 - DIRECTION(i)) * ahead(i)));
          else
            w.cond(17, DIRECTION(i) >= 0, [&] { w.eq(15, -behind(i)); },
                   [&] { w.eq(16, forwardForm(i)); });
        }
        i = c.e - 1;  // the next-to-last node
        if (Smoothing())
          w.eq(17, -(DIRECTION(i) * behind(i) + (1 - DIRECTION(i)) * central(i)));
        else
          w.cond(19, DIRECTION(i) >= 0, [&] { w.eq(18, -behind(i)); },
                 [&] { w.eq(19, centralForm(i)); });
        w.eq(20, Backward3(c.e, h));
      },
      [&](int s, const Section& c) { CentralSeconds(*this, w, s, c, 21, 22, forward); },
      [&](const Section& c) { Simpsons(*this, w, c, 23); });
}

// FFD2: three-point forward formulas, the central difference at the
// next-to-last node and the backward formula at the last node of every
// section.
template <class W>
void QZ_DISTRIBUTION1DREV::FFD2(W& w) {
  using namespace qz::domain;
  auto forward = [&](int n, QZ_REALPARAMETER& h) { return Forward3(n, h); };
  Passes(
      *this,
      [&](int s, const Section& c) {
        if (s == 1) w.eq(31, Forward3(c.n, c.h));
        for (int n = c.n + 1; n <= c.e - 2; ++n) w.eq(32, Forward3(n, c.h));
        w.eq(33, Central3(c.e - 1, c.h));
        w.eq(34, Backward3(c.e, c.h));
      },
      [&](int s, const Section& c) { CentralSeconds(*this, w, s, c, 35, 36, forward); },
      [&](const Section& c) { Simpsons(*this, w, c, 37); });
}

// CFD2: central differences inside every section, the three-point forward
// formula at the first node of the domain and the backward formula at the
// last node of every section.
template <class W>
void QZ_DISTRIBUTION1DREV::CFD2(W& w) {
  using namespace qz::domain;
  auto forward = [&](int n, QZ_REALPARAMETER& h) { return Forward3(n, h); };
  Passes(
      *this,
      [&](int s, const Section& c) {
        if (s == 1) w.eq(39, Forward3(c.n, c.h));
        for (int n = c.n + 1; n <= c.e - 1; ++n) w.eq(40, Central3(n, c.h));
        w.eq(41, Backward3(c.e, c.h));
      },
      [&](int s, const Section& c) { CentralSeconds(*this, w, s, c, 42, 43, forward); },
      [&](const Section& c) { Simpsons(*this, w, c, 44); });
}

// CFD4: five-point central formulas two nodes away from both ends of a
// section, one-sided ones at its first two and last two nodes.
template <class W>
void QZ_DISTRIBUTION1DREV::CFD4(W& w) {
  using namespace qz::domain;
  Passes(
      *this,
      [&](int s, const Section& c) {
        auto& h = c.h;
        if (s == 1) w.eq(46, Forward5(c.n, h));
        w.eq(47, ForwardBiased5(c.n + 1, h));
        for (int i = c.n + 2; i <= c.e - 2; ++i)
          w.eq(48, 24 * (DDX(i) * h) +
                       (2 * V(i + 2) - ((2 * V(i - 2) - 16 * V(i - 1)) + 16 * V(i + 1))));
        int i = c.e - 1;
        w.eq(49, 24 * (DDX(i) * h) - ((((-2 * V(i - 3) + 12 * V(i - 2)) - 36 * V(i - 1)) +
                                         20 * V(i)) + 6 * V(i + 1)));
        w.eq(50, Backward5(c.e, h));
      },
      [&](int s, const Section& c) {
        w.eq(51, SecondStart5(c.n, c.h));
        for (int i = c.n + 2; i <= c.e - 2; ++i) w.eq(52, SecondCentral5(i, c.h));
        w.eq(53, SecondBackwardBiased5(c.e - 1, c.h));
        if (s != 1) w.eq(54, Forward5(c.n, c.h));
      },
      [&](const Section& c) { Quartics(*this, w, c, 55); });
}

// UBFD4: five-point formulas biased against the flow: inside a section
// three nodes below the node and one above for DIRECTION >= 0, the other way
// round otherwise, the central formula standing in where a biased one would
// leave the section.
template <class W>
void QZ_DISTRIBUTION1DREV::UBFD4(W& w) {
  using namespace qz::domain;
  Passes(
      *this,
      [&](int s, const Section& c) {
        auto& h = c.h;
        // The brackets of the blends, each zero when DDX(i) is its form's.
        auto central = [&](int i) {
          return (((2 * V(i - 2) - 24 * (DDX(i) * h)) - 16 * V(i - 1)) + 16 * V(i + 1)) -
                 2 * V(i + 2);
        };
        auto ahead = [&](int i) {
          return ((((2 * V(i + 3) - 24 * (DDX(i) * h)) - 12 * V(i + 2)) + 36 * V(i + 1)) -
                  20 * V(i)) - 6 * V(i - 1);
        };
        auto behind = [&](int i) {
          return (((12 * V(i - 2) - (24 * (DDX(i) * h) + 2 * V(i - 3))) - 36 * V(i - 1)) +
                  20 * V(i)) + 6 * V(i + 1);
        };
        // The central and forward-biased forms as the conditionals push them.
        auto centralForm = [&](int i) {
          return 2 * V(i + 2) - (((2 * V(i - 2) - 24 * (DDX(i) * h)) - 16 * V(i - 1)) +
                                 16 * V(i + 1));
        };
        auto aheadForm = [&](int i) {
          return 6 * V(i - 1) + (20 * V(i) - (((2 * V(i + 3) - 24 * (DDX(i) * h)) -
                                               12 * V(i + 2)) + 36 * V(i + 1)));
        };
        if (s == 1) w.eq(59, Forward5(c.n, h));
        w.eq(60, ForwardBiased5(c.n + 1, h));
        int i = c.n + 2;  // the third node
        if (Smoothing())
          w.eq(61, -(DIRECTION(i) * central(i) + (1 - DIRECTION(i)) * ahead(i)));
        else
          w.cond(51, DIRECTION(i) >= 0, [&] { w.eq(62, centralForm(i)); },
                 [&] { w.eq(63, aheadForm(i)); });
        for (i = c.n + 3; i <= c.e - 3; ++i) {
          if (Smoothing())
            w.eq(64, -(DIRECTION(i) * behind(i) + (1.0 - DIRECTION(i)) * ahead(i)));
          else
            w.cond(53, DIRECTION(i) >= 0, [&] { w.eq(65, -behind(i)); },
                   [&] { w.eq(66, aheadForm(i)); });
        }
        i = c.e - 2;  // the third node from the end
        if (Smoothing())
          w.eq(67, -(DIRECTION(i) * behind(i) + (1 - DIRECTION(i)) * central(i)));
        else
          w.cond(55, DIRECTION(i) >= 0, [&] { w.eq(68, -behind(i)); },
                 [&] { w.eq(69, centralForm(i)); });
        i = c.e - 1;
        w.eq(70, 24 * (DDX(i) * h) + (2 * V(i - 3) - (((6 * V(i + 1) + 20 * V(i)) -
                                                        36 * V(i - 1)) + 12 * V(i - 2))));
        w.eq(71, Backward5(c.e, h));
      },
      [&](int s, const Section& c) {
        w.eq(72, SecondStart5(c.n, c.h));
        w.eq(73, SecondCentral5(c.n + 2, c.h));
        for (int i = c.n + 3; i <= c.e - 1; ++i) w.eq(74, SecondBackwardBiased5(i, c.h));
        if (s != 1) w.eq(75, Forward5(c.n, c.h));
      },
      [&](const Section& c) { Quartics(*this, w, c, 76); });
}
