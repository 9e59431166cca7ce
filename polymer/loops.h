// Set helpers of the polymer models, and nested loops over a list of sets
// for their assignments and equations: Nest(f, A, B, C) calls f(a, b, c) for every tuple, the first set
// outermost; each set is read afresh for every tuple of the sets outside it.
#pragma once

#include <tuple>

#include "frame/helpers.h"
#include "frame/model.h"

// A set of a shared structure, reached through a model's reference when an
// array is sized (the reference is linked by then).
template <class S>
struct QZ_StructureSet {
  QZ_GLOBALSTRUCTUREREFNAME<S>* ref;
  QZ_STRINGSET S::*set;
  QZ_STRINGSET& operator*() const { return (**ref).*set; }
  QZ_StructureSet& operator=(const QZ_StructureSet&) { return *this; }  // stays with its own model
};

namespace qz::polymer {

// The set of one name, the empty name included.
inline QZ_SetValue Named(const char* name) {
  QZ_StrSetValue one;
  one.Add(name);
  return one;
}

// Whether a set holds nothing.
inline bool Empty(const QZ_STRINGSET& set) { return SizeOfSet(set.CurrentValue()) == 0; }

// A copy of `set` without the empty name.
inline QZ_SetValue WithoutEmpty(const SUValue& set) { return qz::Without(set, ""); }

// A copy of `set` without `name` (the frame's helper).
using qz::Without;

// The valid values of a parameter.
template <class P>
QZ_SetVarParamProp& Valid(P& p) {
  return p.GetProperty("VALID", p.QZ_DefaultVALID(), 0);
}

template <class F>
void Nest(F&& f) {
  f();
}
template <class F, class S, class... Rest>
void Nest(F&& f, S& set, Rest&... rest) {
  for (auto& i : each(set)) Nest([&](auto&... inner) { f(i, inner...); }, rest...);
}

// sigma{a in A, b in B, ...: f(a, b, ...)}: one sum over every tuple, the
// first set outermost, each inner set read afresh.
template <class F>
qz::ex::E Spliced(F f) {
  using R = decltype(f());
  static_assert(qz::ex::IsNode<R> || std::is_lvalue_reference_v<R> || std::is_arithmetic_v<std::remove_cvref_t<R>>,
                "a sum's member that names a property must be returned by reference");
  return qz::ex::Lift(f());
}
template <class F, class S, class... Rest>
qz::ex::E Spliced(F f, S& set, Rest&... rest) {
  return splice(set, [f, &rest...](auto& i) {
    return Spliced([f, &i](auto&... inner) -> decltype(auto) { return f(i, inner...); }, rest...);
  });
}
template <class F, class S, class... Rest>
qz::ex::E Sum(F f, S& set, Rest&... rest) {
  return sigma(set, [f, &rest...](auto& i) {
    return Spliced([f, &i](auto&... inner) -> decltype(auto) { return f(i, inner...); }, rest...);
  });
}

// The statements of a rate-parameter group over its index sets: each one
// loop nest over every element of one array.
template <class... S>
struct RateGroup {
  qz::frame::Assigner& a;
  std::tuple<S&...> sets;

  template <class A>
  void zero(int ordinal, A& array) {
    std::apply([&](auto&... s) { Nest([&](auto&... i) { a(ordinal, array(i...), 0); }, s...); },
               sets);
  }
  template <class A>
  void spec(int ordinal, A& array, QZ_SpecType code) {
    std::apply(
        [&](auto&... s) { Nest([&](auto&... i) { a(ordinal, (*array(i...)).SPEC(), code); }, s...); },
        sets);
  }
  template <class A>
  void fix(int ordinal, A& array) {
    spec(ordinal, array, QZ_Fixed);
  }
  // Every element of the four rate-parameter arrays free, ordinals n to n + 3.
  template <class K, class E, class O, class T>
  void free(int n, K& k0, E& ae, O& ord, T& tr) {
    spec(n, k0, QZ_Free);
    spec(n + 1, ae, QZ_Free);
    spec(n + 2, ord, QZ_Free);
    spec(n + 3, tr, QZ_Free);
  }
  // K0 and AE at 0 and fixed, the third (order or volume) and TR fixed, from
  // ordinal n on.
  template <class K, class E, class O, class T>
  void rates(int n, K& k0, E& ae, O& ord, T& tr) {
    zero(n, k0);
    fix(n + 1, k0);
    zero(n + 2, ae);
    fix(n + 3, ae);
    fix(n + 4, ord);
    fix(n + 5, tr);
  }
  // A chain transfer's: the same, then its fraction at 0 and fixed.
  template <class K, class E, class O, class T, class D>
  void transfer(int n, K& k0, E& ae, O& ord, T& tr, D& tdbf) {
    rates(n, k0, ae, ord, tr);
    zero(n + 6, tdbf);
    fix(n + 7, tdbf);
  }
};
template <class... S>
RateGroup<S...> Over(qz::frame::Assigner& a, S&... sets) {
  return RateGroup<S...>{a, std::tuple<S&...>(sets...)};
}

// The 14 free-radical reactions: name and code, in the order of the code
// assignments; the codes in the order of their sets.
struct FreeRadicalReaction {
  const char* name;
  const char* code;
};
inline constexpr FreeRadicalReaction kFreeRadicalReactions[] = {
    {"CHAIN-INI", "CI"},  {"PROPAGATION", "CP"}, {"CHAT-AGENT", "CTA"}, {"INHIBITION", "CX"},
    {"CHAT-MON", "CTM"},  {"INIT-DEC", "ID"},    {"INIT-SP", "SI"},     {"TERM-COMB", "TC"},
    {"TERM-DIS", "TD"},   {"INIT-CAT", "IDC"},   {"CHAT-POL", "CTP"},   {"CHAT-SOL", "CTS"},
    {"B-SCISSION", "BS"}, {"SC-BRANCH", "SCB"}};
inline constexpr const char* kFreeRadicalCodes[] = {"ID", "SI", "CI", "CP", "CTM", "CTA", "CX",
                                                    "TC", "TD", "IDC", "CTP", "CTS", "BS", "SCB"};

}  // namespace qz::polymer
