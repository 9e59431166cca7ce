// The numeric helpers behind a model's list constructs (SIGMA, PRODUCT, MIN,
// MAX over a set, the union of sets), evaluated from current values outside
// the equation streams. A model carries one member per construct, named
// Sigma, Prod, Min, Max or UnionFn and sixteen hexadecimal digits, whose body
// is one of these over the construct's set and term:
//
//   double Sigma0000000023D030D0() {
//     return qz::Sigma(REACTIONS, [&](auto& j) { return v(QH(j)) * v(RATERXN(j)); });
//   }
//
// The term gets the set's iterator and returns a number.
#pragma once

#include <limits>

#include "frame/expr.h"
#include "frame/glue.h"
#include "host/values.h"

namespace qz {

// A copy of set a intersected with set b, in a's order.
inline QZ_SetValue Intersect(const SUValue& a, const SUValue& b) {
  QZ_SetValue out(a);
  out *= b;
  return out;
}

// The nodes of a property model that the options select or not: 0..end
// when selected, else 0..-end ({0} at end 0, else empty). An end below 0
// leaves both empty, and the bound is taken without overflow.
inline QZ_IntSetValue SelectedNodes(bool selected, int end) {
  const long long e = end;
  return QZ_IntSetValue(0, static_cast<int>(selected ? e : -(e < 0 ? -e : e)));
}

// A copy of set a less the one element given; a itself when it lacks it.
inline QZ_SetValue Without(const SUValue& a, const char* element) {
  QZ_SetValue one;
  one.Add(element);
  QZ_SetValue out(a);
  out -= one;
  return out;
}

// The sum over the set; 0.0 for an empty set.
template <class S, class F>
double Sigma(const S& set, F term) {
  ex::IterFor<S> it(ex::SetOf(set));
  double sum = 0.0;
  while (it.Next()) sum += term(it);
  return sum;
}

// The product over every member but the one at 0-based position k; with
// k = -1 over all of them; 1.0 for an empty set.
template <class S, class F>
double Prod(const S& set, int k, F term) {
  ex::IterFor<S> it(ex::SetOf(set));
  double product = 1.0;
  int counter = k;
  while (it.Next()) {
    if (counter != 0) product *= term(it);
    --counter;
  }
  return product;
}

// With k = -1 the extremum of the terms (an earlier member wins a tie); with
// k >= 0 whether the member at position k attains x: 1.0 when its term equals
// x exactly, 0.0 otherwise (also when either is not a number), the start
// value when there are fewer than k + 1 members. `each(f)` hands f every
// term in turn.
template <class Each, class Pick>
double ExtremumOf(Each each, int k, double x, double start, Pick pick) {
  double running = start;
  int position = 0;
  bool found = false;
  each([&](double t) {
    if (found) return;
    if (k == -1) {
      running = pick(running, t);
    } else if (position++ == k) {
      running = t == x ? 1.0 : 0.0;
      found = true;
    }
  });
  return running;
}

template <class S, class F, class Pick>
double Extremum(const S& set, int k, double x, F term, double start, Pick pick) {
  return ExtremumOf(
      [&](auto f) {
        ex::IterFor<S> it(ex::SetOf(set));
        while (it.Next()) f(term(it));
      },
      k, x, start, pick);
}

template <class S, class F>
double Min(const S& set, int k, double x, F term) {
  return Extremum(set, k, x, term, std::numeric_limits<double>::max(),
                  [](double a, double b) { return Min2(a, b); });
}

template <class S, class F>
double Max(const S& set, int k, double x, F term) {
  return Extremum(set, k, x, term, -std::numeric_limits<double>::max(),
                  [](double a, double b) { return Max2(a, b); });
}

// The same over the members of a list expression (MINOF, MAXOF) that
// `build` writes, from current values.
template <class F, class Pick>
double ExtremumOfList(F build, int k, double x, double start, Pick pick) {
  ex::Arena arena;
  ex::Arena::Scope scope(arena);
  ex::E list = ex::Lift(build());
  return ExtremumOf(
      [&](auto f) {
        ex::ForEachMember(list, [](void* g, double t) { (*static_cast<decltype(f)*>(g))(t); }, &f);
      },
      k, x, start, pick);
}

template <class F>
double MinOfList(F build, int k, double x) {
  return ExtremumOfList(build, k, x, std::numeric_limits<double>::max(),
                        [](double a, double b) { return Min2(a, b); });
}

// The largest member: a member replaces the running value unless that is
// greater or equal (an unordered comparison replaces it).
template <class F>
double MaxOfList(F build, int k, double x) {
  return ExtremumOfList(build, k, x, -std::numeric_limits<double>::max(),
                        [](double running, double t) { return running >= t ? running : t; });
}

// The union of the members' sets, into `result` (the member's own static,
// cleared first): the first member's set copied, each later one added.
template <class S, class F>
QZ_SetValue& Union(QZ_SetValue& result, const S& set, F setOf) {
  result = QZ_SetValue();
  ex::IterFor<S> it(ex::SetOf(set));
  bool first = true;
  while (it.Next()) {
    if (first)
      result = QZ_SetValue(setOf(it));
    else
      result += setOf(it);
    first = false;
  }
  return result;
}

}  // namespace qz
