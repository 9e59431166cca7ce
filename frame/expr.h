// The expression layer: a model's equations are ordinary C++ expressions
// over its members. Each operator builds a node of a small tree in the arena
// of the walk that runs the model's equations; the tree's prefix walk is the
// equation's stream: operators first, then operands. The same tree, walked
// for the non-zeros, gives every variable, parameter and loop-index operand
// in order, and evaluated from current values it gives a numeric helper
// member its value.
//
//   A - B  20     A + B  19     A * B  21     A / B  22     -A  15     +A  1
//   pow(A, B)  24      sin 26   cos 27   S34 34   sqrt 35   exp 36   ln 37
//   log10 38   abs 39  sqr 40   max(A, B) 98   min(A, B) 99   TIME() 55
//   delay(A, T) 57     sigma/product/maxOf/minOf(set, f)  44 to 47, closed by 0
//   A > B  9   A < B  10   A >= B  11   A <= B  12   A == B  8   A != B  13
//   A && B  5  A || B  6   (conditions only)
//   der(X) or X.DERIVATIVE()   the time derivative of X
//
// Literals keep their form: an integer literal is an integer term, a real
// literal a real term (`-1.0 + X` pushes the real -1.0). A comparison of a
// string parameter with a text puts the text first. To keep the compiler
// from folding literals that a stream pushes as written, wrap them: k(1.0).
//
// The operators are templates over the kinds of their two operands only (a
// member type, a number, an expression); the tree itself is data, so a model
// of hundreds of equations costs little to compile. An expression lives until
// the end of the statement that built it (the walk empties its arena there);
// one used after that is reported. A list (SIGMA and the others) keeps its
// own copy of its member function and calls it, with the set's iterator, each
// time it is walked, so a list kept in a variable may serve two equations of
// one statement.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "base/export.h"
#include "host/models.h"
#include "host/opcodes.h"

namespace qz::ex {

struct Node;
class Arena;

// An expression: a handle of a node in the current walk's arena. The
// generation tells an expression of an ended statement from a live one.
struct E {
  const Node* node = nullptr;
  std::uint32_t generation = 0;
};

template <class T>
using Bare = std::remove_cvref_t<T>;

template <class T>
concept IsNode = std::is_same_v<Bare<T>, E>;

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

// The code of a list whose members are spliced into the list around it: it
// pushes no list operator and no end of its own (see splice below).
inline constexpr int kSplice = -1;

// The kinds of node.
enum class Kind : std::uint8_t { Var, Int, Real, Text, IntIndex, StrIndex, Op, List };

// A list's member function, kept in the arena: called with the set's
// iterator, it builds the member's expression.
struct ListFunction {
  E (*call)(const void* f, QZ_SetIter& it);
  const void* f;
};

struct ListData {
  SUValue set;
  bool integer;  // walked with an integer iterator (else a string iterator)
  ListFunction member;
};

struct Node {
  Kind kind;
  std::uint8_t arity = 0;
  std::int16_t code = 0;
  union {
    QZ_VarParam* var;
    int integer;
    double real;
    const char* text;
    QZ_SetIter* index;
    const ListData* list;
  };
  const Node* kid[2] = {nullptr, nullptr};
};

// Where the nodes of a walk live: blocks from the library's allocator, kept
// for the next statement when the arena is emptied. Objects with a
// destructor (a list's set and member function) are destroyed when it is.
class QZ_EXPORT Arena {
 public:
  Arena();
  ~Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  void* Allocate(std::size_t size, std::size_t align);
  // Registers the destruction of an object built in the arena.
  void OnClear(void (*destroy)(void*), void* object);
  // Empties the arena: every expression built so far is dead.
  void Clear();
  std::uint32_t Generation() const { return m_generation; }

  // The arena of the running walk (one per thread); null outside a walk.
  static Arena* Current();

  // Makes an arena current for its lifetime.
  class QZ_EXPORT Scope {
   public:
    explicit Scope(Arena& a);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Arena* m_previous;
  };

 private:
  struct Block;
  struct Cleanup;
  // The first nodes of a walk live in the arena itself (a walk's arena is on
  // the stack); the blocks follow when a statement needs more.
  static constexpr std::size_t kInline = 4096;
  alignas(std::max_align_t) unsigned char m_inline[kInline];
  Block* m_first = nullptr;
  Block* m_block = nullptr;  // null: the inline room
  std::size_t m_used = 0;
  Cleanup* m_cleanups = nullptr;
  std::uint32_t m_generation;
};

// The current arena; an expression built outside a walk or an evaluation is
// reported.
QZ_EXPORT Arena& Here();
// The node of a live expression; one whose statement has ended is reported.
QZ_EXPORT const Node* Live(E e);

QZ_EXPORT E Leaf(QZ_VarParam& v);
QZ_EXPORT E Leaf(int value);
QZ_EXPORT E Leaf(double value);
QZ_EXPORT E Leaf(const char* text);
QZ_EXPORT E Leaf(QZ_IntegerSetIter& it);
QZ_EXPORT E Leaf(QZ_StringSetIter& it);
QZ_EXPORT E MakeOp(int code);
QZ_EXPORT E MakeOp(int code, E a);
QZ_EXPORT E MakeOp(int code, E a, E b);
QZ_EXPORT E MakeList(int code, const SUValue& set, bool integer, ListFunction member);

// Visitors of a tree: the stream, the non-zeros.
struct Visitor {
  virtual void Operator(int code) = 0;
  virtual void Term(QZ_VarParam& v) = 0;
  virtual void Term(QZ_IntegerSetIter& it) = 0;
  virtual void Term(QZ_StringSetIter& it) = 0;
  virtual void Term(int value) = 0;
  virtual void Term(double value) = 0;
  virtual void Term(const char* value) = 0;

 protected:
  ~Visitor() = default;
};
QZ_EXPORT void Walk(E e, Visitor& v);

// The value of an expression from the current values of its operands.
QZ_EXPORT double Value(E e);
// The members of a list expression in turn (f gets each member's value).
QZ_EXPORT void ForEachMember(E list, void (*f)(void* context, double value), void* context);

template <class T>
E Lift(T&& x) {
  if constexpr (IsNode<T>) {
    return x;
  } else if constexpr (VarLike<T>) {
    QZ_VarParam& p = *x;
    return Leaf(p);
  } else if constexpr (IntIndexLike<T>) {
    return Leaf(const_cast<QZ_IntegerSetIter&>(static_cast<const QZ_IntegerSetIter&>(x)));
  } else if constexpr (StrIndexLike<T>) {
    return Leaf(const_cast<QZ_StringSetIter&>(static_cast<const QZ_StringSetIter&>(x)));
  } else if constexpr (std::is_floating_point_v<Bare<T>>) {
    return Leaf(static_cast<double>(x));
  } else if constexpr (std::is_integral_v<Bare<T>>) {
    return Leaf(static_cast<int>(x));
  } else {
    static_assert(TextLiteral<T>, "not an operand of an equation");
    return Leaf(static_cast<const char*>(x));
  }
}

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
inline constexpr bool IntegerSet =
    std::is_base_of_v<QZ_IntSetValue, typename SetType<S>::type> ||
    std::is_base_of_v<QZ_INTEGERSET, typename SetType<S>::type>;
template <class S>
using IterFor = std::conditional_t<IntegerSet<S>, QZ_IntegerSetIter, QZ_StringSetIter>;

template <class S>
const SUValue& SetOf(const S& s) {
  if constexpr (std::is_base_of_v<SUValue, S>) return s;
  else return (*const_cast<S&>(s)).CurrentValue();
}

// A list over a set: its member function copied into the arena.
template <int Code, class S, class F>
E List(const S& set, F&& f) {
  using Fn = Bare<F>;
  using Iter = IterFor<S>;
  Arena& arena = Here();
  Fn* kept = ::new (arena.Allocate(sizeof(Fn), alignof(Fn))) Fn(std::forward<F>(f));
  if constexpr (!std::is_trivially_destructible_v<Fn>)
    arena.OnClear([](void* p) { static_cast<Fn*>(p)->~Fn(); }, kept);
  ListFunction member{[](const void* fn, QZ_SetIter& it) -> E {
                        using R = decltype((*static_cast<const Fn*>(fn))(std::declval<Iter&>()));
                        static_assert(IsNode<R> || std::is_lvalue_reference_v<R> || Number<R>,
                                      "a list member that names a property must be returned by "
                                      "reference, as SIGMA(c, C, X(c)) does");
                        return Lift((*static_cast<const Fn*>(fn))(static_cast<Iter&>(it)));
                      },
                      kept};
  return MakeList(Code, SetOf(set), IntegerSet<S>, member);
}

template <class L, class R>
concept Binary = Operand<L> && Operand<R> && (Symbolic<L> || Symbolic<R>);

// A comparison where one side may be a text (a string option and a literal).
template <class L, class R>
concept Comparable = (Operand<L> || TextLiteral<L>) && (Operand<R> || TextLiteral<R>) &&
                     (Symbolic<L> || Symbolic<R>);

template <int Code, class L, class R>
E Compare(L&& l, R&& r) {
  // The text constant goes first.
  if constexpr (TextLiteral<R> && !TextLiteral<L>)
    return MakeOp(Code, Lift(std::forward<R>(r)), Lift(std::forward<L>(l)));
  else
    return MakeOp(Code, Lift(std::forward<L>(l)), Lift(std::forward<R>(r)));
}

}  // namespace qz::ex

// Operators on members and expressions (global, so that they are found for
// the host's types, which live in the global namespace).
#define QZ_BINARY_OPERATOR(OP, CODE)                                        \
  template <class L, class R> requires qz::ex::Binary<L, R>                 \
  qz::ex::E operator OP(L&& l, R&& r) {                                     \
    return qz::ex::MakeOp(CODE, qz::ex::Lift(std::forward<L>(l)),           \
                          qz::ex::Lift(std::forward<R>(r)));                \
  }
QZ_BINARY_OPERATOR(+, 19)
QZ_BINARY_OPERATOR(-, 20)
QZ_BINARY_OPERATOR(*, 21)
QZ_BINARY_OPERATOR(/, 22)
QZ_BINARY_OPERATOR(>, 9)
QZ_BINARY_OPERATOR(<, 10)
QZ_BINARY_OPERATOR(>=, 11)
QZ_BINARY_OPERATOR(<=, 12)
#undef QZ_BINARY_OPERATOR

template <class A> requires qz::ex::Symbolic<A>
qz::ex::E operator-(A&& a) { return qz::ex::MakeOp(15, qz::ex::Lift(std::forward<A>(a))); }
template <class A> requires qz::ex::Symbolic<A>
qz::ex::E operator+(A&& a) { return qz::ex::MakeOp(1, qz::ex::Lift(std::forward<A>(a))); }

inline qz::ex::E operator&&(qz::ex::E l, qz::ex::E r) { return qz::ex::MakeOp(5, l, r); }
inline qz::ex::E operator||(qz::ex::E l, qz::ex::E r) { return qz::ex::MakeOp(6, l, r); }

// Equality tests of conditions (code 8 and 13), the text first.
template <class L, class R> requires qz::ex::Comparable<L, R>
qz::ex::E equal(L&& l, R&& r) { return qz::ex::Compare<8>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires qz::ex::Comparable<L, R>
qz::ex::E notEqual(L&& l, R&& r) {
  return qz::ex::Compare<13>(std::forward<L>(l), std::forward<R>(r));
}

// Functions of expressions; at least one operand must be symbolic, so that
// arithmetic on plain numbers is never taken for an equation.
#define QZ_BINARY_FUNCTION(NAME, CODE)                                           \
  template <class A, class B> requires qz::ex::Binary<A, B>                      \
  qz::ex::E NAME(A&& a, B&& b) {                                                 \
    return qz::ex::MakeOp(CODE, qz::ex::Lift(std::forward<A>(a)),                \
                          qz::ex::Lift(std::forward<B>(b)));                     \
  }
QZ_BINARY_FUNCTION(pow, 24)
QZ_BINARY_FUNCTION(max, 98)
QZ_BINARY_FUNCTION(min, 99)
QZ_BINARY_FUNCTION(delay, 57)
#undef QZ_BINARY_FUNCTION

#define QZ_UNARY_FUNCTION(NAME, CODE)                                            \
  template <class A> requires qz::ex::Symbolic<A>                                \
  qz::ex::E NAME(A&& a) { return qz::ex::MakeOp(CODE, qz::ex::Lift(std::forward<A>(a))); }
QZ_UNARY_FUNCTION(sin, 26)
QZ_UNARY_FUNCTION(cos, 27)
QZ_UNARY_FUNCTION(S34, 34)
QZ_UNARY_FUNCTION(sqrt, 35)
QZ_UNARY_FUNCTION(exp, 36)
QZ_UNARY_FUNCTION(ln, 37)
QZ_UNARY_FUNCTION(log10, 38)
QZ_UNARY_FUNCTION(abs, 39)
QZ_UNARY_FUNCTION(sqr, 40)
#undef QZ_UNARY_FUNCTION

inline qz::ex::E TIME() { return qz::ex::MakeOp(55); }

// The time derivative of a variable (or of the variable a holder links to).
template <class T>
decltype(auto) der(T& x) {
  return (*x).DERIVATIVE();
}

// A literal kept as written (no folding with its neighbours).
inline qz::ex::E k(int value) { return qz::ex::Leaf(value); }
inline qz::ex::E k(double value) { return qz::ex::Leaf(value); }

// SIGMA, PRODUCT, MAX and MIN over a set: f maps the set's iterator to the
// member's expression. An integer set (QZ_IntSetValue, QZ_INTEGERSET) is
// walked with an integer iterator, any other set with a string iterator.
template <class S, class F> qz::ex::E sigma(const S& set, F f) { return qz::ex::List<44>(set, std::move(f)); }
template <class S, class F> qz::ex::E product(const S& set, F f) { return qz::ex::List<45>(set, std::move(f)); }
template <class S, class F> qz::ex::E maxOf(const S& set, F f) { return qz::ex::List<46>(set, std::move(f)); }
template <class S, class F> qz::ex::E minOf(const S& set, F f) { return qz::ex::List<47>(set, std::move(f)); }

// A sum over several sets at once, one member per combination and one list
// operator for all: sigma(A, [&](auto& r) { return splice(B, [&](auto& s) {
// return X(r, s); }); }) pushes [44] X(a1,b1) X(a1,b2) ... [0], the first set
// outermost; each inner set is read afresh for every member outside it. A
// spliced list stands only as a member of a sum (or of another splice): its
// value is the sum of its members.
template <class S, class F> qz::ex::E splice(const S& set, F f) { return qz::ex::List<qz::ex::kSplice>(set, std::move(f)); }

// The same, as the source writes them: SIGMA(c, C, F(c)*Z(c, i)) sums the
// member expression over c in C.
#define QZ_LIST_MEMBER(i, ...) [&]([[maybe_unused]] auto& i) -> decltype(auto) { return (__VA_ARGS__); }
#define SIGMA(i, set, ...) ::sigma(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
#define PRODUCT(i, set, ...) ::product(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
#define MAXOF(i, set, ...) ::maxOf(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
#define MINOF(i, set, ...) ::minOf(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
// SPLICE(s, B, X(r, s)) inside SIGMA(r, A, ...): one sum over A and B.
#define SPLICE(i, set, ...) ::splice(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
// A procedure's array argument as the source writes it: VECTOR(c, C, Z(c, j))
// passes Z(c, j) for each c in C (frame/model.h).
#define VECTOR(i, set, ...) ::qz::vectorOver(set, QZ_LIST_MEMBER(i, __VA_ARGS__))
// MATRIX(i, A, j, B, T(i, j)) passes T(i, j) for each j in B and, within it,
// each i in A: the first index varies fastest.
#define MATRIX(i, first, j, second, ...)                                              \
  ::qz::matrixOver(first, second, [&]([[maybe_unused]] auto& i, [[maybe_unused]] auto& j) \
                                      -> decltype(auto) { return (__VA_ARGS__); })
