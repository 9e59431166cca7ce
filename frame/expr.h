// The expression layer: a model's equations are ordinary C++ expressions
// over its members. They build a small tree at compile time whose prefix
// walk is the equation's stream: operators first, then operands. The same
// walk, seen by another visitor, gives the non-zeros (every variable,
// parameter and loop-index operand, in order).
//
//   A - B  20     A + B  19     A * B  21     A / B  22     -A  15     +A  1
//   pow(A, B)  24      sin 26   S27 27   S34 34   sqrt 35   exp 36   ln 37
//   log10 38   abs 39  sqr 40   max(A, B) 98   min(A, B) 99   TIME() 55
//   delay(A, T) 57     sigma/product/maxOf/minOf(set, f)  44 to 47, closed by 0
//   A > B  9   A < B  10   A >= B  11   A <= B  12   A == B  8   A != B  13
//   A && B  5  A || B  6   (conditions only)
//
// Literals keep their form: an integer literal is an integer term, a real
// literal a real term (`-1.0 + X` pushes the real -1.0). A comparison of a
// string parameter with a text puts the text first. To keep the compiler
// from folding literals that a stream pushes as written, wrap them: k(1.0).
#pragma once

#include <concepts>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/models.h"
#include "host/opcodes.h"

namespace qz::ex {

struct Node {};

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
concept IsNode = std::is_base_of_v<Node, Bare<T>>;

// Members that stand for a variable or parameter: their operator* yields one
// (the member itself, or the global or property a holder links to).
template <class T>
concept VarLike = !std::is_pointer_v<Bare<T>> && !std::is_arithmetic_v<Bare<T>> &&
                  !IsNode<T> && requires(T& t) {
                    { *t } -> std::convertible_to<QZ_VarParam&>;
                  };

template <class T>
concept IntIndexLike = std::is_base_of_v<QZ_IntegerSetIter, Bare<T>>;
template <class T>
concept StrIndexLike = std::is_base_of_v<QZ_StringSetIter, Bare<T>>;

template <class T>
concept Symbolic = IsNode<T> || VarLike<T> || IntIndexLike<T> || StrIndexLike<T>;

template <class T>
concept Number = std::is_arithmetic_v<Bare<T>> && !std::is_same_v<Bare<T>, bool>;

template <class T>
concept TextLiteral = std::is_convertible_v<T, const char*> && !Symbolic<T>;

template <class T>
concept Operand = Symbolic<T> || Number<T>;

// Leaves.
struct Var : Node {
  QZ_VarParam* p;
  template <class V> void Walk(V& v) const { v.Term(*p); }
};
struct IntLit : Node {
  int value;
  template <class V> void Walk(V& v) const { v.Term(value); }
};
struct RealLit : Node {
  double value;
  template <class V> void Walk(V& v) const { v.Term(value); }
};
struct TextLit : Node {
  const char* value;
  template <class V> void Walk(V& v) const { v.Term(value); }
};
struct IntIndex : Node {
  QZ_IntegerSetIter* it;
  template <class V> void Walk(V& v) const { v.Term(*it); }
};
struct StrIndex : Node {
  QZ_StringSetIter* it;
  template <class V> void Walk(V& v) const { v.Term(*it); }
};

template <class T>
auto Lift(T&& x) {
  if constexpr (IsNode<T>) {
    return Bare<T>(x);
  } else if constexpr (VarLike<T>) {
    QZ_VarParam& p = *x;
    return Var{{}, &p};
  } else if constexpr (IntIndexLike<T>) {
    return IntIndex{{}, const_cast<QZ_IntegerSetIter*>(static_cast<const QZ_IntegerSetIter*>(&x))};
  } else if constexpr (StrIndexLike<T>) {
    return StrIndex{{}, const_cast<QZ_StringSetIter*>(static_cast<const QZ_StringSetIter*>(&x))};
  } else if constexpr (std::is_floating_point_v<Bare<T>>) {
    return RealLit{{}, static_cast<double>(x)};
  } else if constexpr (std::is_integral_v<Bare<T>>) {
    return IntLit{{}, static_cast<int>(x)};
  } else {
    static_assert(TextLiteral<T>, "not an operand of an equation");
    return TextLit{{}, static_cast<const char*>(x)};
  }
}

template <class T>
using Lifted = decltype(Lift(std::declval<T>()));

template <int Code, class... K>
struct Op : Node {
  std::tuple<K...> kids;
  template <class V> void Walk(V& v) const {
    v.Operator(Code);
    std::apply([&](const auto&... k) { (k.Walk(v), ...); }, kids);
  }
};

template <int Code, class... A>
auto MakeOp(A&&... a) {
  return Op<Code, Lifted<A>...>{{}, std::tuple<Lifted<A>...>(Lift(std::forward<A>(a))...)};
}

// A list operator over a set: one member expression per element, in the
// set's order, then code 0. The function receives the set's iterator.
template <int Code, class Iter, class F>
struct ListOp : Node {
  SUValue set;
  F f;
  template <class V> void Walk(V& v) const {
    using R = decltype(f(std::declval<Iter&>()));
    static_assert(IsNode<R> || std::is_lvalue_reference_v<R> || Number<R>,
                  "a list member that names a property must be returned by reference, "
                  "as SIGMA(c, C, X(c)) does");
    v.Operator(Code);
    Iter it(set);
    while (it.Next()) Lift(f(it)).Walk(v);
    v.Operator(0);
  }
};

// The set a loop runs over: a set value, a set, or the set that a holder
// (a link to the enclosing model's set) leads to.
template <class S>
struct SetType {
  using type = Bare<S>;
};
template <class S>
  requires(!std::is_base_of_v<SUValue, Bare<S>>) && requires(Bare<S>& s) { *s; }
struct SetType<S> {
  using type = Bare<decltype(*std::declval<Bare<S>&>())>;
};

// Integer sets are walked with an integer iterator, all others with a
// string iterator.
template <class S>
using IterFor = std::conditional_t<std::is_base_of_v<QZ_IntSetValue, typename SetType<S>::type> ||
                                       std::is_base_of_v<QZ_INTEGERSET, typename SetType<S>::type>,
                                   QZ_IntegerSetIter, QZ_StringSetIter>;

template <class S>
const SUValue& SetOf(const S& s) {
  if constexpr (std::is_base_of_v<SUValue, S>) return s;
  else return (*const_cast<S&>(s)).CurrentValue();
}

template <int Code, class S, class F>
auto MakeList(const S& set, F f) {
  return ListOp<Code, IterFor<S>, F>{{}, SUValue(SetOf(set)), std::move(f)};
}

template <class L, class R>
concept Binary = Operand<L> && Operand<R> && (Symbolic<L> || Symbolic<R>);

// A comparison where one side may be a text (a string option and a literal).
template <class L, class R>
concept Comparable = (Operand<L> || TextLiteral<L>) && (Operand<R> || TextLiteral<R>) &&
                     (Symbolic<L> || Symbolic<R>);

template <int Code, class L, class R>
auto Compare(L&& l, R&& r) {
  // The text constant goes first.
  if constexpr (TextLiteral<R> && !TextLiteral<L>)
    return MakeOp<Code>(std::forward<R>(r), std::forward<L>(l));
  else
    return MakeOp<Code>(std::forward<L>(l), std::forward<R>(r));
}

}  // namespace qz::ex

// Operators on members and expressions (global, so that they are found for
// the host's types, which live in the global namespace).
template <class L, class R> requires qz::ex::Binary<L, R>
auto operator+(L&& l, R&& r) { return qz::ex::MakeOp<19>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Binary<L, R>
auto operator-(L&& l, R&& r) { return qz::ex::MakeOp<20>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Binary<L, R>
auto operator*(L&& l, R&& r) { return qz::ex::MakeOp<21>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Binary<L, R>
auto operator/(L&& l, R&& r) { return qz::ex::MakeOp<22>(std::forward<L>(l), std::forward<R>(r)); }
template <class A> requires qz::ex::Symbolic<A>
auto operator-(A&& a) { return qz::ex::MakeOp<15>(std::forward<A>(a)); }
template <class A> requires qz::ex::Symbolic<A>
auto operator+(A&& a) { return qz::ex::MakeOp<1>(std::forward<A>(a)); }

template <class L, class R> requires qz::ex::Binary<L, R>
auto operator>(L&& l, R&& r) { return qz::ex::MakeOp<9>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Binary<L, R>
auto operator<(L&& l, R&& r) { return qz::ex::MakeOp<10>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Binary<L, R>
auto operator>=(L&& l, R&& r) { return qz::ex::MakeOp<11>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Binary<L, R>
auto operator<=(L&& l, R&& r) { return qz::ex::MakeOp<12>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::IsNode<L> && qz::ex::IsNode<R>
auto operator&&(L&& l, R&& r) { return qz::ex::MakeOp<5>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::IsNode<L> && qz::ex::IsNode<R>
auto operator||(L&& l, R&& r) { return qz::ex::MakeOp<6>(std::forward<L>(l), std::forward<R>(r)); }

// Equality tests of conditions (code 8 and 13), the text first.
template <class L, class R> requires qz::ex::Comparable<L, R>
auto equal(L&& l, R&& r) { return qz::ex::Compare<8>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Comparable<L, R>
auto notEqual(L&& l, R&& r) { return qz::ex::Compare<13>(std::forward<L>(l), std::forward<R>(r)); }

// Functions of expressions; at least one operand must be symbolic, so that
// arithmetic on plain numbers is never taken for an equation.
#define QZ_BINARY_FUNCTION(NAME, CODE)                                                   \
  template <class A, class B> requires qz::ex::Binary<A, B>                              \
  auto NAME(A&& a, B&& b) {                                                              \
    return qz::ex::MakeOp<CODE>(std::forward<A>(a), std::forward<B>(b));                 \
  }
QZ_BINARY_FUNCTION(pow, 24)
QZ_BINARY_FUNCTION(max, 98)
QZ_BINARY_FUNCTION(min, 99)
QZ_BINARY_FUNCTION(delay, 57)
#undef QZ_BINARY_FUNCTION

#define QZ_UNARY_FUNCTION(NAME, CODE)                                                    \
  template <class A> requires qz::ex::Symbolic<A>                                        \
  auto NAME(A&& a) { return qz::ex::MakeOp<CODE>(std::forward<A>(a)); }
QZ_UNARY_FUNCTION(sin, 26)
QZ_UNARY_FUNCTION(S27, 27)
QZ_UNARY_FUNCTION(S34, 34)
QZ_UNARY_FUNCTION(sqrt, 35)
QZ_UNARY_FUNCTION(exp, 36)
QZ_UNARY_FUNCTION(ln, 37)
QZ_UNARY_FUNCTION(log10, 38)
QZ_UNARY_FUNCTION(abs, 39)
QZ_UNARY_FUNCTION(sqr, 40)
#undef QZ_UNARY_FUNCTION

inline auto TIME() { return qz::ex::Op<55>{}; }

// A literal kept as written (no folding with its neighbours).
inline qz::ex::IntLit k(int value) { return {{}, value}; }
inline qz::ex::RealLit k(double value) { return {{}, value}; }

// SIGMA, PRODUCT, MAX and MIN over a set: f maps the set's iterator to the
// member's expression. An integer set (QZ_IntSetValue, QZ_INTEGERSET) is
// walked with an integer iterator, any other set with a string iterator.
template <class S, class F> auto sigma(const S& set, F f) { return qz::ex::MakeList<44>(set, std::move(f)); }
template <class S, class F> auto product(const S& set, F f) { return qz::ex::MakeList<45>(set, std::move(f)); }
template <class S, class F> auto maxOf(const S& set, F f) { return qz::ex::MakeList<46>(set, std::move(f)); }
template <class S, class F> auto minOf(const S& set, F f) { return qz::ex::MakeList<47>(set, std::move(f)); }

// The same, as the source writes them: SIGMA(c, C, F(c)*Z(c, i)) sums the
// member expression over c in C.
#define QZ_LIST_MEMBER(i, ...) [&]([[maybe_unused]] auto& i) -> decltype(auto) { return (__VA_ARGS__); }
#define SIGMA(i, set, ...) ::sigma(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
#define PRODUCT(i, set, ...) ::product(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
#define MAXOF(i, set, ...) ::maxOf(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
#define MINOF(i, set, ...) ::minOf(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
// A procedure's array argument as the source writes it: VECTOR(c, C, Z(c, j))
// passes Z(c, j) for each c in C (frame/model.h).
#define VECTOR(i, set, ...) ::qz::vectorOver(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
