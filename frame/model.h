// The frame of every generated model class.
//
// A model is described once, in its class:
//
//   struct QZ_EXPORT QZ_NAME : QZ_GENERICMODEL {
//     <one data member per property, in member order: globals, then links to
//      the enclosing model, each run sorted by lower-cased name, then the rest>
//     template <class M> void Members(M& m);      // m(member, "NAME", "description", options...)
//     template <class A> void Assignments(A& a);  // a(ordinal, target, value)
//     template <class W> void Equations(W& w);    // w.statement, w.eq, w.cond, w.call
//     QZ_GENERATED(QZ_NAME, QZ_GENERICMODEL)
//   };
//   QZ_REFERENCES_INSTANCE(QZ_NAME)
//
// and QZ_DEFINE_MODEL(NAME, "Model NAME\tV11") in its source file defines the
// operations of the frame, the library's exports for it and its external
// link and selector (QZ_REFERENCES_INSTANCE declares those beside the class).
// A link to the enclosing model is listed by name only: m(MWS, "MWS"). A
// class derived from one with selectors may add
//     template <class B> void Bindings(B& b);     // b(inherited selector, own member)
// to put its own members in the selectors it inherits.
// Every operation is derived from the descriptions:
// - Construct binds the inherited selectors (Bindings), runs the base's
//   Construct and registers the members (Members);
// - SetDims sizes its arrays (Members);
// - ExecuteAssignments assigns each global its value from the table of
//   globals, with the ordinals 1, 2, ..., then runs Assignments;
// - SetUpEquations and JacPattern walk Equations, one registering groups and
//   non-zeros, the other names and streams, so the two cannot disagree.
#pragma once

#include <cstdint>
#include <cstdio>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/export.h"
#include "base/owned.h"
#include "frame/expr.h"
#include "frame/helpers.h"
#include "frame/paramtypes.h"
#include "holders/arrays.h"
#include "holders/global.h"
#include "holders/references.h"
#include "host/models.h"
#include "host/procedures.h"
#include "stdlib/ports.h"
#include "stdlib/stdprocedures.h"

namespace qz {

// ---------------------------------------------------------------------------
// Member options.

struct Unit {
  const char* expression;
};
inline Unit unit(const char* expression) { return {expression}; }

struct Direction {
  int code;
};
inline constexpr Direction input{4};
inline constexpr Direction output{8};

struct HostPort {
  int kind;
};
inline HostPort hostPort(int kind) { return {kind}; }

// The sets an array is dimensioned over, one per index in index order:
// m(COEF, "COEF", "...", over(ComponentList(), REACTIONS)). A set reached
// through a link to the enclosing model is taken when the array is sized,
// once the link is made.
template <class... S>
struct Over {
  std::tuple<S*...> sets;
};
template <class... S>
auto over(S&... sets) {
  return Over<S...>{{&sets...}};
}

// An internal index set: sized 1..n by the assignments with its ordinal, n
// computed from the current parameters: m(QZ_X_SET1, "QZ_X_SET1", nullptr,
// sized(7, [&] { return ...; })). A function that returns a set value gives
// the set that value instead: sized(2, [&] { return QZ_IntSetValue(0, n); }).
template <class F>
struct Sized {
  int ordinal;
  F size;
};
template <class F>
Sized<F> sized(int ordinal, F size) {
  return {ordinal, std::move(size)};
}

template <class T>
struct IsOver : std::false_type {};
template <class... S>
struct IsOver<Over<S...>> : std::true_type {};
template <class T>
struct IsSized : std::false_type {};
template <class F>
struct IsSized<Sized<F>> : std::true_type {};

namespace frame {

// Construct: registers every member with the host, in member order.
struct Registrar {
  QZ_Containable* container;

  template <class T, FixedString N>
  void operator()(QZ_Global<T>& g, GlobalTag<N>) {
    using Tag = GlobalTag<N>;
    static_assert(SameText(T::QZ_TypeName, Tag::def.type),
                  "the global member's type differs from the table of globals");
    g.AddProperty(container, Tag::def.name, Tag::def.description, 0, false);
  }

  template <class T, class... O>
  void operator()(T& member, const char* name, const char* description = nullptr,
                  O&&... options) {
    // Links to the enclosing model (a name only), selectors and structure
    // references register through their own base, as ordinary properties
    // with no unit.
    constexpr bool holder = std::is_base_of_v<QZ_ExternalBase, T> ||
                            std::is_base_of_v<QZ_VirtualBase, T> ||
                            std::is_base_of_v<QZ_GlobalStructureRefBase, T>;
    static_assert(!holder || (IsOver<std::remove_cvref_t<O>>::value && ...),
                  "a link, a selector or a structure reference takes a name, a description "
                  "and its sets");
    const char* unitExpression = nullptr;
    int direction = 0;
    int hostPortKind = -1;
    [[maybe_unused]] auto take = [&](const auto& o) {
      using Opt = std::remove_cvref_t<decltype(o)>;
      if constexpr (std::is_same_v<Opt, Unit>) unitExpression = o.expression;
      else if constexpr (std::is_same_v<Opt, Direction>) direction = o.code;
      else if constexpr (std::is_same_v<Opt, HostPort>) hostPortKind = o.kind;
    };
    (take(options), ...);
    QZ_Containable* p = nullptr;
    if constexpr (holder)
      p = member.AddProperty(container, name, description, 0, false);
    else
      p = unitExpression
              ? member.AddProperty(container, name, description, unitExpression, direction, false)
              : member.AddProperty(container, name, description, direction, false);
    if (hostPortKind >= 0 && p) p->HostPortType(hostPortKind);
  }
};

// Construct, before the base's: puts the model's own members in the
// selectors it inherits, b(inherited selector, own member).
struct Binder {
  template <class T, class Own>
  void operator()(QZ_Virtual<T>& selector, Own& own) {
    static_assert(std::is_base_of_v<T, Own>, "a selector holds its type or a type derived from it");
    selector.SetVirtual(&own);
  }
};

// Whether M itself (not a base of it) describes bindings.
template <class M>
concept OwnBindings = requires { &M::template Bindings<Binder>; } &&
                      std::is_same_v<decltype(&M::template Bindings<Binder>), void (M::*)(Binder&)>;

// SetDims: sizes the array members over their sets, in member order.
struct Dimensioner {
  template <class T, class... O>
  void operator()(T& member, const char*, const char* = nullptr, O&&... options) {
    [[maybe_unused]] auto take = [&](const auto& o) {
      if constexpr (IsOver<std::remove_cvref_t<decltype(o)>>::value)
        std::apply([&](auto*... sets) { (*member).SetDim(**sets...); }, o.sets);
    };
    (take(options), ...);
  }
  template <class T, FixedString N>
  void operator()(QZ_Global<T>&, GlobalTag<N>) {}
};

// The internal index sets, in member order, in each pass of the assignments.
template <class M>
struct InternalSets {
  M& model;
  int context;
  int level;
  int pass;
  template <class T, class... O>
  void operator()(T& member, const char*, const char* = nullptr, O&&... options) {
    [[maybe_unused]] auto take = [&](const auto& o) {
      if constexpr (IsSized<std::remove_cvref_t<decltype(o)>>::value) {
        auto size = o.size();
        if constexpr (std::is_integral_v<decltype(size)>)
          model.InitialiseInternalIndexSet(
              member, QZ_Value(QZ_IntSetValue(1, size), context, level, o.ordinal), pass);
        else
          model.InitialiseInternalIndexSet(
              member, QZ_Value(static_cast<const SUValue&>(size), context, level, o.ordinal),
              pass);
      }
    };
    (take(options), ...);
  }
  template <class T, FixedString N>
  void operator()(QZ_Global<T>&, GlobalTag<N>) {}
};

// The globals' assignments, with the ordinals 1, 2, ... in member order.
struct GlobalAssigner {
  int context;
  int level;
  int ordinal = 1;

  template <class T, FixedString N>
  void operator()(QZ_Global<T>& g, GlobalTag<N>) {
    AssignGlobal(*g, GlobalTag<N>::def, context, level, ordinal);
  }
  template <class... A>
  void operator()(A&&...) {}
};

template <class T>
decltype(auto) Target(T& t) {
  if constexpr (requires { *t; }) return *t;
  else return (t);
}

// A model's own assignments: a(ordinal, target, value).
struct Assigner {
  int context;
  int level;

  template <class T, class V>
  void operator()(int ordinal, T&& target, V&& value) {
    QZ_VarParamProp& t = Target(target);
    using Val = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<Val, bool>) {
      t.Assign(QZ_Value(static_cast<bool>(value), context, level, ordinal));
    } else if constexpr (std::is_same_v<Val, QZ_SpecType>) {
      t.Assign(QZ_Value(value, context, level, ordinal));
    } else if constexpr (std::is_integral_v<Val> || std::is_enum_v<Val>) {
      // A whole number given to a SPEC proxy is a spec code.
      using TT = std::remove_cvref_t<decltype(Target(target))>;
      bool spec = false;
      if constexpr (std::is_base_of_v<QZ_AttributeProxy, TT>)
        spec = static_cast<QZ_AttributeProxy&>(t).Which() == QZ_AttributeProxy::Spec;
      if (spec)
        t.Assign(QZ_Value(static_cast<QZ_SpecType>(value), context, level, ordinal));
      else
        t.Assign(QZ_Value(static_cast<int>(value), context, level, ordinal));
    } else if constexpr (std::is_floating_point_v<Val>) {
      t.Assign(QZ_Value(static_cast<double>(value), context, level, ordinal));
    } else if constexpr (std::is_convertible_v<Val, const char*>) {
      t.Assign(QZ_Value(static_cast<const char*>(value), context, level, ordinal));
    } else {
      t.Assign(QZ_Value(static_cast<const SUValue&>(value), context, level, ordinal));
    }
  }
};

// FOR over a set, in assignments and equations:
//   for (auto& i : each(ComponentList())) ...   (string iterator)
//   for (auto& j : each(QZ_IntSetValue(1, n))) ... (integer iterator)
// The loop variable is the set's iterator: v(i) reads the element, and an
// integer iterator can stand in an equation as the loop index.
template <class Iter>
struct EachRange {
  Iter it;
  struct End {};
  struct Cursor {
    Iter* it;
    bool done;
    Iter& operator*() const { return *it; }
    Cursor& operator++() {
      done = !it->Next();
      return *this;
    }
    bool operator!=(End) const { return !done; }
  };
  Cursor begin() { return Cursor{&it, !it.Next()}; }
  End end() { return {}; }
};

// ---------------------------------------------------------------------------
// Equation names.

struct Name {
  const char* label = nullptr;
  int number = 0;
  Name(const char* l) : label(l) {}
  Name(int n) : number(n) {}
};

// "QZ_Eqn7", "QZ_If3" or the label.
struct NameText {
  char buf[48];
  const char* text;
  NameText(const Name& n, const char* prefix) {
    if (n.label) {
      text = n.label;
    } else {
      std::snprintf(buf, sizeof buf, "%s%d", prefix, n.number);
      text = buf;
    }
  }
};

// A procedure-call statement: the procedure class, the statement's name,
// its identifier (unique across the library), the mode the source gives and
// the flag handed to the procedure equations.
template <class P>
struct Call {
  Name name;
  int id;
  int modeValue = 0;
  int flagValue = 0;
  QZ_COMPONENTLISTNAME* componentList = nullptr;  // for procedures made with a component list
  Call list(QZ_COMPONENTLISTNAME& set) const {
    Call c = *this;
    c.componentList = &set;
    return c;
  }
  Call mode(int m) const {
    Call c = *this;
    c.modeValue = m;
    return c;
  }
  Call flag(int f) const {
    Call c = *this;
    c.flagValue = f;
    return c;
  }
  // The arguments the procedure is constructed from: the set-up flag, the
  // mode and, for a procedure made with a component list, the list.
  auto constructorArgs(bool construct) const {
    if constexpr (std::is_constructible_v<P, bool, int, QZ_COMPONENTLISTNAME*>)
      return std::tuple<bool, int, QZ_COMPONENTLISTNAME*>(construct, modeValue, componentList);
    else
      return std::tuple<bool, int>(construct, modeValue);
  }
};

// An array argument built element by element: one dimension over a set, the
// member of each element given by f (VECTOR(i, set, X(i, j))).
template <class S, class F>
struct VectorArgument {
  using Set = S;
  SUValue set;
  F f;
};
template <class T>
struct IsVectorArgument : std::false_type {};
template <class S, class F>
struct IsVectorArgument<VectorArgument<S, F>> : std::true_type {};

template <class P, class A>
void PassArgument(P& proc, A&& arg) {
  if constexpr (IsVectorArgument<std::remove_cvref_t<A>>::value) {
    using Iter = ex::IterFor<typename std::remove_cvref_t<A>::Set>;
    proc.Argument();
    proc.SetDimensionSize(arg.set.SetSize());
    Iter it(arg.set);
    while (it.Next()) {
      QZ_VarParam& v = *arg.f(it);
      proc.Element(v);
    }
  } else if constexpr (ex::VarLike<A>) {
    QZ_VarParam& v = *arg;
    proc.Argument(v);
  } else if constexpr (ex::IntIndexLike<A>) {
    proc.Argument(static_cast<QZ_IntegerSetIter&>(arg));
  } else if constexpr (ex::StrIndexLike<A>) {
    proc.Argument(static_cast<QZ_StringSetIter&>(arg));
  } else if constexpr (std::is_integral_v<std::remove_cvref_t<A>>) {
    proc.Argument(static_cast<int>(arg));
  } else if constexpr (std::is_floating_point_v<std::remove_cvref_t<A>>) {
    proc.Argument(static_cast<double>(arg));
  } else if constexpr (std::is_convertible_v<A, const char*>) {
    proc.Argument(static_cast<const char*>(arg));
  } else {
    // A whole array: its sizes in index order, then its elements, the first
    // index varying fastest.
    QZ_Matrix& array = *arg;
    proc.Argument();
    for (int k = 0; k < array.Arity(); ++k) proc.SetDimensionSize(array.DimensionSize(k));
    for (int i = 0; i < array.ArgumentCount(); ++i)
      proc.Element(static_cast<QZ_VarParam&>(array.ElementInArgumentOrder(i)));
  }
}

// Statements, common to both walkers.
template <class Self>
struct Statements {
  int group0;  // firstGroup
  int count;
  int group = 0;
  int statementNumber = 0;
  int depth = 0;

  Statements(int first, int start) : group0(first), count(start) {}
  Self& self() { return static_cast<Self&>(*this); }

  // One top-level statement: its equations take group firstGroup + k.
  template <class F>
  void statement(F&& f) {
    ++statementNumber;
    group = group0 + statementNumber;
    f();
  }

  // A conditional equation (an IF on variables): both branches, each closed,
  // the else-branch's equations taking the then-branch's indices; nested IFs
  // stand where they are, one level deeper.
  template <class C, class T, class F>
  void cond(Name name, C&& condition, T&& thenBranch, F&& elseBranch) {
    int s = count;
    ++depth;
    thenBranch();
    self().model.AddConditional();
    self().Condition(name, s, std::forward<C>(condition));
    count = s;
    elseBranch();
    self().model.AddConditional();
    --depth;
  }
};

// SetUpEquations: groups and non-zeros.
template <class M>
struct SetUpWalker : Statements<SetUpWalker<M>> {
  using Base = Statements<SetUpWalker<M>>;
  M& model;
  QZ_ModelTypeEx* contributionTarget;

  SetUpWalker(M& m, QZ_ModelTypeEx* target, int first, int start)
      : Base(first, start), model(m), contributionTarget(target) {}

  struct NonZeros {
    M& model;
    void Operator(int) {}
    void Term(QZ_VarParam& v) { model.AddNonZero(v); }
    void Term(QZ_IntegerSetIter& it) { model.AddNonZero(it); }
    void Term(QZ_StringSetIter& it) { model.AddNonZero(it); }
    void Term(int) {}
    void Term(double) {}
    void Term(const char*) {}
  };

  template <class E>
  void eq(Name, E&& e) {
    model.SetGroupLimits(this->group);
    this->count += 1;
    NonZeros nz{model};
    ex::Lift(std::forward<E>(e)).Walk(nz);
  }

  // A condition's operands add no non-zeros.
  template <class C>
  void Condition(Name, int, C&&) {}

  template <class P, class... A>
  void call(const Call<P>& c, A&&... args) {
    P proc = std::make_from_tuple<P>(c.constructorArgs(true));
    (PassArgument(proc, args), ...);
    model.m_nProcNonZeros +=
        proc.NZAndEqnContribution(contributionTarget, this->group, this->count);
  }
};

// JacPattern: names and streams.
template <class M>
struct PatternWalker : Statements<PatternWalker<M>> {
  using Base = Statements<PatternWalker<M>>;
  M& model;
  QZ_ModelExtensions& x;
  long long*& p;
  long long*& q;

  PatternWalker(M& m, long long*& p_, long long*& q_, int first, int start)
      : Base(first, start), model(m), x(m), p(p_), q(q_) {}

  struct Stream {
    PatternWalker& w;
    int index;
    void Operator(int code) { w.x.AddOp(code, index); }
    void Term(QZ_VarParam& v) { w.x.AddTerm(v, w.p, w.q, index); }
    void Term(QZ_IntegerSetIter& it) { w.x.AddTerm(it, w.p, w.q, index); }
    void Term(QZ_StringSetIter& it) { w.x.AddTerm(it, w.p, w.q, index); }
    void Term(int value) { w.x.AddTerm(value, index); }
    void Term(double value) { w.x.AddTerm(value, index); }
    void Term(const char* value) { w.x.AddTerm(value, index); }
  };

  template <class E>
  void eq(Name name, E&& e) {
    NameText n(name, "QZ_Eqn");
    model.AddEquation(n.text, this->count, this->group);
    Stream s{*this, this->count - 1};
    ex::Lift(std::forward<E>(e)).Walk(s);
  }

  // The condition, between the branches, with the index of the then-branch's
  // last equation.
  template <class C>
  void Condition(Name name, int first, C&& condition) {
    NameText label(name, "QZ_If");
    x.AddCondExpress(first, label.text, this->depth);
    Stream st{*this, this->count - 1};
    ex::Lift(std::forward<C>(condition)).Walk(st);
    x.EndCondExpress(this->count - 1);
  }

  template <class P, class... A>
  void call(const Call<P>& c, A&&... args) {
    P* proc = std::apply([](auto... a) { return New<QZ_Owned<P>>(a...); },
                         c.constructorArgs(false));
    if (!proc) return;  // no storage: the host sees the statement's equations missing
    (PassArgument(*proc, args), ...);
    proc->LastArgument();
    (PassArgument(*proc, args), ...);
    proc->LastArgument();
    NameText n(c.name, "QZ_Eqn");
    proc->CreateEquationsAndSetGroup(this->group, c.id, p, q, this->count, &model, n.text,
                                     c.flagValue);
    proc->Release();
  }
};

// ---------------------------------------------------------------------------
// The operations of the frame.

template <class M>
void Bind(M& model) {
  if constexpr (OwnBindings<M>) {
    Binder b;
    model.Bindings(b);
  }
}

template <class M>
void Construct(M& model) {
  Registrar r{model.owner ? static_cast<QZ_Containable*>(model.owner)
                          : static_cast<QZ_Containable*>(&model)};
  model.Members(r);
}

template <class M>
void SetDims(M& model) {
  Dimensioner d;
  model.Members(d);
}

template <class M>
int ExecuteAssignments(M& model, int level, int context) {
  int status = model.M::QZ_Base::ExecuteAssignments(level - 1, context);
  GlobalAssigner g{context, level};
  model.Members(g);
  // The internal sets are sized before the model's assignments, and again
  // after them from the values those gave.
  InternalSets<M> before{model, context, level, 0};
  model.Members(before);
  Assigner a{context, level};
  model.Assignments(a);
  InternalSets<M> after{model, context, level, 1};
  model.Members(after);
  return status;
}

template <class M>
int SetUpEquations(M& model) {
  int status = model.M::QZ_Base::SetUpEquations();
  if (status < 0) return status;
  model.firstGroup = QZ_ModelType::m_stLastGroup;
  model.localEqnCount = 0;
  QZ_ModelTypeEx* ownerView = model.owner ? dynamic_cast<QZ_ModelTypeEx*>(model.owner) : nullptr;
  QZ_ModelTypeEx* self = nullptr;  // a port or structure is none
  if constexpr (std::is_base_of_v<QZ_ModelTypeEx, M>) self = &model;
  SetUpWalker<M> w(model, ownerView ? ownerView : self, model.firstGroup, status);
  model.Equations(w);
  model.localEqnCount = static_cast<std::int64_t>(w.count) - status;
  return model.SetLocalEqnCount(w.count);
}

template <class M>
int JacPattern(M& model, long long*& p, long long*& q, QZ_EquationType** equations) {
  static_cast<QZ_ModelExtensions&>(model).ResetExpressions();
  int count = model.M::QZ_Base::JacPattern(p, q, equations);
  long long* start = p;
  PatternWalker<M> w(model, p, q, model.firstGroup, count);
  model.Equations(w);
  model.patternCount = p - start;
  return w.count;
}

// Whether `name` is the identity `id`, without regard to case.
bool SameIdentity(const char* id, const char* name);

template <class M>
M* Factory() {
  M* model = New<M>(true, nullptr);
  if (model) model->AddRef();
  return model;
}

// The content of a _JacData block: the identity, scrambled.
template <std::size_t N>
struct JacData {
  std::uint32_t words[56]{};
  constexpr JacData(const char (&id)[N]) {
    std::uint32_t state = 0x9E3779B9u;
    for (std::size_t i = 0; i < 56; ++i) {
      std::uint32_t c = i < N ? static_cast<unsigned char>(id[i]) : 0u;
      state = state * 1664525u + 1013904223u;
      words[i] = (c << 24 | c << 8) ^ state;
    }
  }
};

}  // namespace frame

template <class S>
frame::EachRange<ex::IterFor<S>> each(const S& set) {
  return frame::EachRange<ex::IterFor<S>>{ex::IterFor<S>(ex::SetOf(set))};
}

// An array argument of a procedure call over one set, element by element:
// vectorOver(ComponentList(), [&](auto& i) -> auto& { return Z(i, j); }).
template <class S, class F>
frame::VectorArgument<S, F> vectorOver(const S& set, F f) {
  return {SUValue(ex::SetOf(set)), std::move(f)};
}

// A procedure-call statement: w.call(procedure<QZProc_PLIMIT>("DP_Limited",
// 0x241DC760), args...), with .mode(n) and .flag(1) where the source gives them.
template <class P>
frame::Call<P> procedure(frame::Name name, int id) {
  return frame::Call<P>{name, id};
}

}  // namespace qz

using qz::each;
using qz::input;
using qz::over;
using qz::sized;
using qz::output;
using qz::procedure;
using qz::vectorOver;
using qz::unit;
using qz::hostPort;

// The declarations of the frame, last in the class.
#define QZ_GENERATED(CLASS, BASE)                                                 \
 public:                                                                          \
  using QZ_Base = BASE;                                                           \
  static constexpr bool QZ_LibraryClass = true;                                   \
  static constexpr const char* QZ_TypeName = #CLASS;                              \
  CLASS(bool construct, QZ_Container* owner);                                     \
  ~CLASS() override;                                                              \
  CLASS& operator=(const CLASS&) = default;                                       \
  CLASS& operator=(CLASS&&) = default;                                            \
  CLASS& operator*() { return *this; }                                            \
  static const char* QZ_ContainerId();                                            \
  const char* QZ_DefaultDESCRIPTION() const override;                             \
  bool ContainerDerivesFrom(const char* name) override;                           \
  void Construct();                                                               \
  void SetDims() override;                                                        \
  int ExecuteAssignments(int level, int context) override;                        \
  std::int32_t ExecuteAssignments0(int level, int context, std::int32_t);         \
  int SetUpEquations() override;                                                  \
  int JacPattern(long long*& p, long long*& q, QZ_EquationType** equations) override; \
  int Residuals(double* values, int first, int count) override;                  \
  int Jacobian(double* values, int first, int count) override;                   \
  const char* TypeName() const override;                                          \
  std::int32_t firstGroup = 0;                                                    \
  std::int64_t localEqnCount = 0;                                                 \
  std::int64_t patternCount = 0;                                                  \
  QZ_Container* owner = nullptr;

// A generated port: the frame of a model without its exports (a port has no
// factory).
#define QZ_GENERATED_PORT(CLASS, BASE) QZ_GENERATED(CLASS, BASE)

// The definitions of the frame for QZ_<NAME> (every generated class).
#define QZ_DEFINE_CLASS(NAME, IDENTITY)                                                  \
  QZ_##NAME::QZ_##NAME(bool construct, QZ_Container* owner_) : QZ_Base(false, owner_) { \
    owner = owner_;                                                                      \
    if (construct) Construct();                                                          \
  }                                                                                      \
  QZ_##NAME::~QZ_##NAME() {}                                                             \
  const char* QZ_##NAME::QZ_ContainerId() { return IDENTITY; }                           \
  const char* QZ_##NAME::QZ_DefaultDESCRIPTION() const { return QZ_ContainerId(); }      \
  bool QZ_##NAME::ContainerDerivesFrom(const char* name) {                               \
    return ::qz::frame::SameIdentity(QZ_ContainerId(), name) ||                          \
           QZ_Base::ContainerDerivesFrom(name);                                          \
  }                                                                                      \
  void QZ_##NAME::Construct() {                                                          \
    ::qz::frame::Bind(*this);                                                            \
    QZ_Base::Construct();                                                                \
    ::qz::frame::Construct(*this);                                                       \
  }                                                                                      \
  void QZ_##NAME::SetDims() {                                                            \
    ::qz::frame::SetDims(*this);                                                         \
    QZ_Base::SetDims();                                                                  \
  }                                                                                      \
  int QZ_##NAME::ExecuteAssignments(int level, int context) {                            \
    return ExecuteAssignments0(level, context, 0);                                       \
  }                                                                                      \
  std::int32_t QZ_##NAME::ExecuteAssignments0(int level, int context, std::int32_t) {    \
    return ::qz::frame::ExecuteAssignments(*this, level, context);                       \
  }                                                                                      \
  int QZ_##NAME::SetUpEquations() { return ::qz::frame::SetUpEquations(*this); }         \
  int QZ_##NAME::JacPattern(long long*& p, long long*& q, QZ_EquationType** e) {         \
    return ::qz::frame::JacPattern(*this, p, q, e);                                      \
  }                                                                                      \
  int QZ_##NAME::Residuals(double*, int, int) { return 0; }                              \
  int QZ_##NAME::Jacobian(double*, int, int) { return 0; }                               \
  const char* QZ_##NAME::TypeName() const { return QZ_TypeName; }                        \
  QZ_REFERENCES_DEFINE(QZ_##NAME)

#define QZ_DEFINE_PORT(NAME, IDENTITY) QZ_DEFINE_CLASS(NAME, IDENTITY)

// The definitions of the frame and the library's exports for a model type.
#define QZ_DEFINE_MODEL(NAME, IDENTITY)                                                  \
  QZ_DEFINE_CLASS(NAME, IDENTITY)                                                        \
  extern "C" QZ_EXPORT QZ_##NAME* NAME##Factory() {                                      \
    return ::qz::frame::Factory<QZ_##NAME>();                                            \
  }                                                                                      \
  extern "C" QZ_EXPORT const void* const* NAME##PropertyInfo() {                         \
    static const void* const list[1] = {nullptr};                                       \
    return list;                                                                         \
  }                                                                                      \
  extern "C" QZ_EXPORT const std::int32_t _Compatibility##NAME = 6;                      \
  extern "C" QZ_EXPORT constinit const ::qz::frame::JacData<sizeof(IDENTITY)> _JacData##NAME{IDENTITY};
