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
#include "domain/distribution.h"

#include <initializer_list>

using qz::frame::Walker;

namespace {

using Distribution = QZ_DISTRIBUTION1DREV;
using Section = Distribution::Section;

constexpr double kTwelfth = 1.0 / 12.0;
constexpr double k720th = 1.0 / 720.0;

// The three passes of a difference method, each under its own switch.
template <class First, class Second, class Integral>
void Passes(Distribution& x, First first, Second second, Integral integral) {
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
void CentralSeconds(Distribution& x, Walker& w, int s, const Section& c, int interior, int joint,
                    Distribution::Formula forward) {
  for (int i = c.n + 1; i <= c.e - 1; ++i) w.eq(interior, x.Second3(i, c.h));
  if (s >= 2) w.eq(joint, (x.*forward)(c.n, c.h));
}

// Integrals by the trapezoid over every element of a section.
void Trapezoids(Distribution& x, Walker& w, const Section& c, int eq) {
  for (int i = c.n; i <= c.e - 1; ++i) w.eq(eq, x.Trapezoid(i, c.h));
}

// Integrals over the intervals of each finite element of a section: for
// every element the given formulas in turn, each of the element's first node
// and taking the next equation number from `eq` on.
void ElementIntegrals(Distribution& x, Walker& w, const Section& c, int eq,
                      std::initializer_list<Distribution::Formula> formulas) {
  for (int k = 1; k <= c.fe; ++k) {
    int number = eq;
    for (Distribution::Formula formula : formulas)
      w.eq(number++, (x.*formula)(c.FirstNode(k), c.h));
  }
}

// Integrals over the two intervals of each finite element of a section, from
// the quadratic through its three nodes.
void Simpsons(Distribution& x, Walker& w, const Section& c, int eq) {
  ElementIntegrals(x, w, c, eq, {&Distribution::Simpson1, &Distribution::Simpson2});
}

// Integrals over the four intervals of each finite element of a section,
// from the quartic through its five nodes.
void Quartics(Distribution& x, Walker& w, const Section& c, int eq) {
  ElementIntegrals(x, w, c, eq,
                   {&Distribution::Quartic1, &Distribution::Quartic2, &Distribution::Quartic3,
                    &Distribution::Quartic4});
}

}  // namespace

// The formulas several methods share, each as its equations push it.

// Two-point differences, three-point second difference, trapezoid.
qz::ex::E QZ_DISTRIBUTION1DREV::Forward2(int n, QZ_REALPARAMETER& h) {
  return DDX(n) * h + (V(n) - V(n + 1));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Backward2(int e, QZ_REALPARAMETER& h) {
  return DDX(e) * h + (V(e - 1) - V(e));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Second3(int i, QZ_REALPARAMETER& h) {
  return D2DX2(i) * sqr(h) - ((V(i - 1) - 2 * V(i)) + V(i + 1));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Trapezoid(int i, QZ_REALPARAMETER& h) {
  return IDX(i + 1) - h * (0.5 * V(i) + 0.5 * V(i + 1));
}

// Three-point differences of second order and the two halves of
// Simpson's rule.
qz::ex::E QZ_DISTRIBUTION1DREV::Forward3(int n, QZ_REALPARAMETER& h) {
  return 2 * (DDX(n) * h) + (V(n + 2) - (-3 * V(n) + 4 * V(n + 1)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Central3(int i, QZ_REALPARAMETER& h) {
  return 2 * (DDX(i) * h) + (V(i - 1) - V(i + 1));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Backward3(int e, QZ_REALPARAMETER& h) {
  return 2 * (DDX(e) * h) - ((V(e - 2) - 4 * V(e - 1)) + 3 * V(e));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Simpson1(int m, QZ_REALPARAMETER& h) {
  return IDX(m + 1) / (kTwelfth * h) + (V(m + 2) - (5 * V(m) + 8 * V(m + 1)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Simpson2(int m, QZ_REALPARAMETER& h) {
  return IDX(m + 2) / (kTwelfth * h) - ((8 * V(m + 1) - V(m)) + 5 * V(m + 2));
}

// Five-point differences of fourth order and the integrals of the quartic
// through a finite element's five nodes over each of its intervals.
qz::ex::E QZ_DISTRIBUTION1DREV::Forward5(int n, QZ_REALPARAMETER& h) {
  return 24 * (DDX(n) * h) +
         (6 * V(n + 4) - (((-50 * V(n) + 96 * V(n + 1)) - 72 * V(n + 2)) + 32 * V(n + 3)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::ForwardBiased5(int i, QZ_REALPARAMETER& h) {
  return 24 * (DDX(i) * h) -
         ((((-6 * V(i - 1) - 20 * V(i)) + 36 * V(i + 1)) - 12 * V(i + 2)) + 2 * V(i + 3));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Backward5(int i, QZ_REALPARAMETER& h) {
  return 24 * (DDX(i) * h) -
         ((((6 * V(i - 4) - 32 * V(i - 3)) + 72 * V(i - 2)) - 96 * V(i - 1)) + 50 * V(i));
}

qz::ex::E QZ_DISTRIBUTION1DREV::SecondStart5(int n, QZ_REALPARAMETER& h) {
  return 12 * (D2DX2(n + 1) * sqr(h)) +
         (V(n + 4) - (((11 * V(n) - 20 * V(n + 1)) + 6 * V(n + 2)) + 4 * V(n + 3)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::SecondCentral5(int i, QZ_REALPARAMETER& h) {
  return 12 * (D2DX2(i) * sqr(h)) +
         (V(i + 2) - (((16 * V(i - 1) - V(i - 2)) - 30 * V(i)) + 16 * V(i + 1)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::SecondBackwardBiased5(int i, QZ_REALPARAMETER& h) {
  return 12 * (D2DX2(i) * sqr(h)) -
         ((((4 * V(i - 2) - V(i - 3)) + 6 * V(i - 1)) - 20 * V(i)) + 11 * V(i + 1));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Quartic1(int j, QZ_REALPARAMETER& h) {
  return IDX(j + 1) - k720th * (h * ((((251 * V(j) + 646 * V(j + 1)) - 264 * V(j + 2)) +
                                      106 * V(j + 3)) - 19 * V(j + 4)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Quartic2(int j, QZ_REALPARAMETER& h) {
  return IDX(j + 2) - k720th * (h * ((((-19 * V(j) + 346 * V(j + 1)) + 456 * V(j + 2)) -
                                      74 * V(j + 3)) + 11 * V(j + 4)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Quartic3(int j, QZ_REALPARAMETER& h) {
  return IDX(j + 3) - k720th * (h * ((((11 * V(j) - 74 * V(j + 1)) + 456 * V(j + 2)) +
                                      346 * V(j + 3)) - 19 * V(j + 4)));
}

qz::ex::E QZ_DISTRIBUTION1DREV::Quartic4(int j, QZ_REALPARAMETER& h) {
  return IDX(j + 4) - k720th * (h * ((((-19 * V(j) + 106 * V(j + 1)) - 264 * V(j + 2)) +
                                      646 * V(j + 3)) + 251 * V(j + 4)));
}

// BFD1: forward at the first node of the domain, backward at the last node
// of every section, backward or forward (or their blend) inside.
void QZ_DISTRIBUTION1DREV::BFD1(Walker& w) {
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
      [&](int s, const Section& c) {
        CentralSeconds(*this, w, s, c, 7, 8, &Distribution::Forward2);
      },
      [&](const Section& c) { Trapezoids(*this, w, c, 9); });
}

// FFD1: forward everywhere but at the last node of every section.
void QZ_DISTRIBUTION1DREV::FFD1(Walker& w) {
  Passes(
      *this,
      [&](int s, const Section& c) {
        if (s == 1) w.eq(25, Forward2(c.n, Sect(1).h));
        for (int i = c.n + 1; i <= c.e - 1; ++i) w.eq(26, Forward2(i, c.h));
        w.eq(27, Backward2(c.e, c.h));
      },
      [&](int s, const Section& c) {
        CentralSeconds(*this, w, s, c, 28, 29, &Distribution::Forward2);
      },
      [&](const Section& c) { Trapezoids(*this, w, c, 30); });
}

// BFD2: three-point formulas; forward at the first node of the domain,
// backward at the last node of every section, and inside a backward-type
// and a forward-type formula by DIRECTION, the central difference standing
// in where a one-sided formula would leave the section.
void QZ_DISTRIBUTION1DREV::BFD2(Walker& w) {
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
      [&](int s, const Section& c) {
        CentralSeconds(*this, w, s, c, 21, 22, &Distribution::Forward3);
      },
      [&](const Section& c) { Simpsons(*this, w, c, 23); });
}

// FFD2: three-point forward formulas, the central difference at the
// next-to-last node and the backward formula at the last node of every
// section.
void QZ_DISTRIBUTION1DREV::FFD2(Walker& w) {
  Passes(
      *this,
      [&](int s, const Section& c) {
        if (s == 1) w.eq(31, Forward3(c.n, c.h));
        for (int n = c.n + 1; n <= c.e - 2; ++n) w.eq(32, Forward3(n, c.h));
        w.eq(33, Central3(c.e - 1, c.h));
        w.eq(34, Backward3(c.e, c.h));
      },
      [&](int s, const Section& c) {
        CentralSeconds(*this, w, s, c, 35, 36, &Distribution::Forward3);
      },
      [&](const Section& c) { Simpsons(*this, w, c, 37); });
}

// CFD2: central differences inside every section, the three-point forward
// formula at the first node of the domain and the backward formula at the
// last node of every section.
void QZ_DISTRIBUTION1DREV::CFD2(Walker& w) {
  Passes(
      *this,
      [&](int s, const Section& c) {
        if (s == 1) w.eq(39, Forward3(c.n, c.h));
        for (int n = c.n + 1; n <= c.e - 1; ++n) w.eq(40, Central3(n, c.h));
        w.eq(41, Backward3(c.e, c.h));
      },
      [&](int s, const Section& c) {
        CentralSeconds(*this, w, s, c, 42, 43, &Distribution::Forward3);
      },
      [&](const Section& c) { Simpsons(*this, w, c, 44); });
}

// CFD4: five-point central formulas two nodes away from both ends of a
// section, one-sided ones at its first two and last two nodes.
void QZ_DISTRIBUTION1DREV::CFD4(Walker& w) {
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
void QZ_DISTRIBUTION1DREV::UBFD4(Walker& w) {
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
