// The frame of every generated model class.
//
// A model is described once. Its header declares the class, its members
// taken from the model's member list, one line per member:
//
//   struct QZ_EXPORT QZ_NAME : QZ_GENERICMODEL {
//   #include "column/name.members"
//     QZ_GENERATED(QZ_NAME, QZ_GENERICMODEL)
//   };
//   QZ_REFERENCES_INSTANCE(QZ_NAME)
//
// where name.members lists the members in class-layout order:
//
//   QZ_GLOBAL(QZ_REALPARAMETER, PI)                      a flowsheet-wide global
//   QZ_LINK(QZ_MOLWEIGHT, MWS)                           a link to the enclosing model
//   QZ_MEMBER(QZ_LENGTH, HT, "Tray spacing")             any other member
//   QZ_MEMBER(QZ_ARRAY_S<QZ_MOLEFRACTION>, Z, nullptr, over(ComponentList()))
//
// A member line takes the description (or nullptr) and then its options:
// over(sets...) the sets an array is dimensioned over, sized(ordinal, n) the
// size of an internal index set, input/output its direction, hostPort(k) its
// port type, unit("...") its unit expression, notExported its export flag
// cleared, externalsMap("...") the map of its elements' links. Where the
// registration order cannot follow the frame's rule, the list states it once:
// QZ_REGISTRATION_ORDER("A", "B", ...).
//
// The model's source file holds the description:
//
//   #include "column/name.h"
//   #include "frame/describe.h"          // last: member lines now register
//
//   void QZ_NAME::Members(MemberWalk& m) {
//   #include "column/name.members"
//   }
//   void QZ_NAME::Assignments(Assigner& a) { a(3, X, 1.0); a.fix(4, 5, C1, -0.5); ... }
//   void QZ_NAME::Equations(Walker& w) { w.statement(1, [&] { w.eq(1, A - B); }); ... }
//
// Two ports below the model are joined by a.connect(ordinal, first, second)
// in the assignments and w.connect(label, first, second) in a statement of
// the equations: one equation per variable both carry (host/connection.h).
//   QZ_DEFINE_MODEL(NAME, "Model NAME\tV11")
//
// Registration follows the frame's rule: the globals first, then the links
// to the enclosing model sorted by lower-cased name, then the other members
// in declaration order, each internal index set QZ_<ARRAY>_SET<k> just
// before its array. A class derived from one with selectors may add
//     template <class B> void Bindings(B& b);     // b(inherited selector, own member)
// to put its own members in the selectors it inherits.
// Every operation is derived from the description:
// - Construct binds the inherited selectors (Bindings), runs the base's
//   Construct and registers the members;
// - SetDims sizes its arrays;
// - ExecuteAssignments assigns each global its value from the table of
//   globals, with the ordinals 1, 2, ..., sizes the internal sets and runs
//   Assignments;
// - SetUpEquations and JacPattern walk Equations, one registering groups and
//   non-zeros, the other names and streams, so the two cannot disagree.
#pragma once

#include <cstdint>
#include <cstdio>
#include <new>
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
#include "stdlib/propprocedures.h"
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

// The member is not exported with its model (UnsetIsToBeExported).
struct NotExported {};
inline constexpr NotExported notExported{};

// The map of the links of the member's elements: names closed each by a NUL,
// the list by one more ("DX\0" or "A\0B\0").
struct ExternalsMapText {
  const char* names;
};
inline ExternalsMapText externalsMap(const char* names) { return {names}; }

// The sets an array is dimensioned over, one per index in index order:
// over(ComponentList(), REACTIONS). A set reached through a link to the
// enclosing model is taken when the array is sized, once the link is made.
template <class... S>
struct Over {
  std::tuple<S*...> sets;
};
template <class... S>
auto over(S&... sets) {
  return Over<S...>{{&sets...}};
}

// An internal index set: sized 1..n by the assignments with its ordinal, n
// computed from the current parameters: sized(7, [&] { return ...; }). A
// function that returns a set value gives the set that value instead:
// sized(2, [&] { return QZ_IntSetValue(0, n); }).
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

// A member made with its type's construct flag where it takes one.
template <class T>
T Build() {
  if constexpr (std::is_constructible_v<T, bool>) return T(true);
  else if constexpr (!std::is_default_constructible_v<T> &&
                     std::is_constructible_v<T, bool, QZ_Container*>)
    return T(true, nullptr);
  else return T();
}

// A growable list of plain entries from the library's allocator (a failed
// allocation throws, which the host reports against the operation).
QZ_EXPORT void* GrowStorage(void* old, std::size_t used, std::size_t bytes);
QZ_EXPORT void FreeStorage(void* block);

template <class T>
class List {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  List() = default;
  List(const List&) = delete;
  List& operator=(const List&) = delete;
  ~List() { FreeStorage(m_data); }
  void push_back(const T& t) {
    if (m_size == m_capacity) {
      int capacity = m_capacity ? 2 * m_capacity : 16;
      m_data = static_cast<T*>(GrowStorage(m_data, m_size * sizeof(T), capacity * sizeof(T)));
      m_capacity = capacity;
    }
    m_data[m_size++] = t;
  }
  int size() const { return m_size; }
  T& operator[](int i) { return m_data[i]; }
  T* begin() { return m_data; }
  T* end() { return m_data + m_size; }

 private:
  T* m_data = nullptr;
  int m_size = 0;
  int m_capacity = 0;
};

// One member as registration sees it.
struct MemberEntry {
  enum Group : std::uint8_t { Global, Link, Other };
  void* member;
  QZ_Containable* (*add)(void* member, QZ_Containable* container, const MemberEntry& e);
  const char* name;
  const char* description;
  const char* unit;
  const char* externalsMap;
  int direction;
  int hostPort;
  Group group;
  bool internalSet;
  bool notExported;
};

template <class T>
QZ_Containable* AddMember(void* m, QZ_Containable* container, const MemberEntry& e) {
  T& member = *static_cast<T*>(m);
  // Links to the enclosing model (a name only), selectors and structure
  // references register through their own base, as ordinary properties
  // with no unit.
  if constexpr (std::is_base_of_v<QZ_ExternalBase, T> || std::is_base_of_v<QZ_VirtualBase, T> ||
                std::is_base_of_v<QZ_GlobalStructureRefBase, T>)
    return member.AddProperty(container, e.name, e.description, 0, false);
  else if (e.unit)
    return member.AddProperty(container, e.name, e.description, e.unit, e.direction, false);
  else
    return member.AddProperty(container, e.name, e.description, e.direction, false);
}

template <class T, FixedString N>
QZ_Containable* AddGlobal(void* g, QZ_Containable* container, const MemberEntry&) {
  using Tag = GlobalTag<N>;
  static_cast<QZ_Global<T>*>(g)->AddProperty(container, Tag::def.name, Tag::def.description, 0,
                                             false);
  return nullptr;
}

template <class T, class... S>
void SizeOver(T& member, const Over<S...>& o) {
  // A selector over an array sizes the array it holds, through the host's
  // array base (it may hold an array of a derived element type).
  if constexpr (std::is_base_of_v<QZ_VirtualBase, T>)
    std::apply([&](auto*... sets) { ArrayOf(member).SetDim(**sets...); }, o.sets);
  else
    std::apply([&](auto*... sets) { (*member).SetDim(**sets...); }, o.sets);
}

// The walk of a model's members, once per operation of the frame: it
// registers them (in the frame's order), sizes the arrays, sizes the
// internal index sets, or assigns the globals their values.
class QZ_EXPORT MemberWalk {
 public:
  enum Phase { Register, Dimension, SizeSets, AssignGlobals };

  MemberWalk(Phase phase, QZ_ModelType& model, int context = 0, int level = 0, int pass = 0)
      : m_phase(phase), m_model(model), m_context(context), m_level(level), m_pass(pass) {}

  template <class T, FixedString N>
  void operator()(QZ_Global<T>& g, GlobalTag<N>) {
    using Tag = GlobalTag<N>;
    static_assert(SameText(T::QZ_TypeName, Tag::def.type),
                  "the global member's type differs from the table of globals");
    if (m_phase == Register)
      Collect(MemberEntry{&g, &AddGlobal<T, N>, Tag::def.name, Tag::def.description, nullptr,
                          nullptr, 0, -1, MemberEntry::Global, false, false});
    else if (m_phase == AssignGlobals)
      AssignGlobal(*g, Tag::def, m_context, m_level, m_globalOrdinal);
  }

  template <class T, class... O>
  void operator()(T& member, const char* name, const char* description = nullptr,
                  O&&... options) {
    constexpr bool holder = std::is_base_of_v<QZ_ExternalBase, T> ||
                            std::is_base_of_v<QZ_VirtualBase, T> ||
                            std::is_base_of_v<QZ_GlobalStructureRefBase, T>;
    static_assert(!holder || (IsOver<std::remove_cvref_t<O>>::value && ...),
                  "a link, a selector or a structure reference takes a name, a description "
                  "and its sets");
    switch (m_phase) {
      case Register: {
        MemberEntry e{&member, &AddMember<T>, name, description, nullptr, nullptr, 0, -1,
                      std::is_base_of_v<QZ_ExternalBase, T> ? MemberEntry::Link
                                                              : MemberEntry::Other,
                      false, false};
        (Take(e, options), ...);
        Collect(e);
        break;
      }
      case Dimension:
        (SizeArray(member, options), ...);
        break;
      case SizeSets:
        (SizeSet(member, options), ...);
        break;
      case AssignGlobals:
        break;
    }
  }

  // Registers what the walk collected, in the frame's order or in the one
  // the model states.
  void Finish(QZ_Containable* container, const char* const* order, int orderCount);

 private:
  static void Take(MemberEntry& e, const Unit& u) { e.unit = u.expression; }
  static void Take(MemberEntry& e, const Direction& d) { e.direction = d.code; }
  static void Take(MemberEntry& e, const HostPort& h) { e.hostPort = h.kind; }
  static void Take(MemberEntry& e, const NotExported&) { e.notExported = true; }
  static void Take(MemberEntry& e, const ExternalsMapText& x) { e.externalsMap = x.names; }
  template <class F>
  static void Take(MemberEntry& e, const Sized<F>&) { e.internalSet = true; }
  template <class... S>
  static void Take(MemberEntry&, const Over<S...>&) {}

  template <class T, class O>
  static void SizeArray(T& member, const O& o) {
    if constexpr (IsOver<std::remove_cvref_t<O>>::value) SizeOver(member, o);
  }
  template <class T, class O>
  void SizeSet(T& member, const O& o) {
    if constexpr (IsSized<std::remove_cvref_t<O>>::value) {
      auto size = o.size();
      if constexpr (std::is_integral_v<decltype(size)>)
        InitialiseSet(member, QZ_Value(QZ_IntSetValue(1, size), m_context, m_level, o.ordinal));
      else
        InitialiseSet(member, QZ_Value(static_cast<const SUValue&>(size), m_context, m_level,
                                 o.ordinal));
    }
  }
  void InitialiseSet(QZ_Set& set, const QZ_Value& value);
  void Collect(const MemberEntry& e) { m_entries.push_back(e); }

  Phase m_phase;
  QZ_ModelType& m_model;
  int m_context;
  int m_level;
  int m_pass;
  int m_globalOrdinal = 1;
  List<MemberEntry> m_entries;
};

// Construct, before the base's: puts the model's own members in the
// selectors it inherits, b(inherited selector, own member).
struct Binder {
  template <class T, class Own>
  void operator()(QZ_Virtual<T>& selector, Own& own) {
    static_assert(std::is_base_of_v<T, Own>, "a selector holds its type or a type derived from it");
    selector.SetVirtual(&own);
  }
  // A selector over an array holds an array of the same signature whose
  // elements are of its element type or of a type derived from it; the
  // model's base reaches it through the host's array base (ArrayOf).
  template <template <class, class> class A, class E, class F>
    requires(!std::is_same_v<E, F>)
  void operator()(QZ_Virtual<A<E, E>>& selector, A<F, F>& own) {
    static_assert(std::is_base_of_v<E, F>,
                  "an array selector holds arrays of its element type or of a type derived from it");
    selector.SetVirtual(&own);
  }
  // A selector of the host's own types (the section model's) names the type
  // it holds as Held.
  template <class S, class Own>
    requires std::is_base_of_v<QZ_VirtualBase, S> && requires { typename S::Held; }
  void operator()(S& selector, Own& own) {
    static_assert(std::is_base_of_v<typename S::Held, Own>,
                  "a selector holds its type or a type derived from it");
    selector.SetVirtual(&own);
  }
};

// Whether M itself (not a base of it) describes bindings.
template <class M>
concept OwnBindings = requires { &M::template Bindings<Binder>; } &&
                      std::is_same_v<decltype(&M::template Bindings<Binder>), void (M::*)(Binder&)>;

// What an assignment to `t` goes to: the object a holder leads to, but a
// structure reference itself (a name assigned to it re-designates it).
template <class T>
decltype(auto) Target(T& t) {
  if constexpr (std::is_base_of_v<QZ_GlobalStructureRefBase, std::remove_cvref_t<T>>) return (t);
  else if constexpr (requires { *t; }) return *t;
  else return (t);
}

// A model's own assignments: a(ordinal, target, value), and the pair that
// fixes a variable at a value: a.fix(spec ordinal, value ordinal, target,
// value).
class QZ_EXPORT Assigner {
 public:
  Assigner(int context, int level, QZ_ModelType* model = nullptr)
      : m_context(context), m_level(level), m_model(model) {}

  // Joins two ports of the model (a multiport end: its connection named
  // after the other end).
  template <class A, class B>
  void connect(int ordinal, A& first, B& second) {
    if (m_model) m_model->Connection(first, second, ordinal, m_context, m_level);
  }

  template <class T, class V>
  void operator()(int ordinal, T&& target, V&& value) {
    QZ_VarParamProp& t = Target(target);
    using Val = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<Val, bool>) {
      t.Assign(QZ_Value(static_cast<bool>(value), m_context, m_level, ordinal));
    } else if constexpr (std::is_same_v<Val, QZ_SpecType>) {
      t.Assign(QZ_Value(value, m_context, m_level, ordinal));
    } else if constexpr (std::is_integral_v<Val> || std::is_enum_v<Val>) {
      // A whole number given to a SPEC proxy is a spec code.
      using TT = std::remove_cvref_t<decltype(Target(target))>;
      bool spec = false;
      if constexpr (std::is_base_of_v<QZ_AttributeProxy, TT>)
        spec = static_cast<QZ_AttributeProxy&>(t).Which() == QZ_AttributeProxy::Spec;
      if (spec)
        t.Assign(QZ_Value(static_cast<QZ_SpecType>(value), m_context, m_level, ordinal));
      else
        t.Assign(QZ_Value(static_cast<int>(value), m_context, m_level, ordinal));
    } else if constexpr (std::is_floating_point_v<Val>) {
      t.Assign(QZ_Value(static_cast<double>(value), m_context, m_level, ordinal));
    } else if constexpr (std::is_convertible_v<Val, const char*>) {
      t.Assign(QZ_Value(static_cast<const char*>(value), m_context, m_level, ordinal));
    } else {
      t.Assign(QZ_Value(static_cast<const SUValue&>(value), m_context, m_level, ordinal));
    }
  }

  template <class T, class V>
  void fix(int specOrdinal, int valueOrdinal, T& target, V&& value) {
    (*this)(specOrdinal, Target(target).SPEC(), QZ_Fixed);
    (*this)(valueOrdinal, target, std::forward<V>(value));
  }

 private:
  int m_context;
  int m_level;
  QZ_ModelType* m_model;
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

// An array argument of two dimensions built element by element: the first
// index over S1, the second over S2, the first varying fastest
// (MATRIX(i, S1, j, S2, X(i, j))).
template <class S1, class S2, class F>
struct MatrixArgument {
  using First = S1;
  using Second = S2;
  SUValue first;
  SUValue second;
  F f;
};
template <class T>
struct IsMatrixArgument : std::false_type {};
template <class S1, class S2, class F>
struct IsMatrixArgument<MatrixArgument<S1, S2, F>> : std::true_type {};

// A procedure's argument, as the call hands it on.
struct Argument {
  enum Kind : std::uint8_t { Var, IntIndex, StrIndex, Int, Real, Text, Array, Vector, Matrix };
  Kind kind;
  bool integerSet = false;  // a vector's set: walked with an integer iterator
  union {
    QZ_VarParam* var;
    QZ_SetIter* index;
    int integer;
    double real;
    const char* text;
    QZ_Matrix* array;
    const void* vector;
  };
  const SUValue* set = nullptr;
  QZ_VarParam& (*element)(const void* vector, QZ_SetIter& it) = nullptr;
  // A matrix: passes its sizes and elements itself.
  void (*pass)(const void* matrix, QZ_DynamicProcExtensions& proc) = nullptr;
};

template <class A>
Argument MakeArgument(A&& arg) {
  Argument a{};
  using T = std::remove_cvref_t<A>;
  if constexpr (IsMatrixArgument<T>::value) {
    a.kind = Argument::Matrix;
    a.vector = &arg;
    a.pass = [](const void* m, QZ_DynamicProcExtensions& proc) {
      const T& mat = *static_cast<const T*>(m);
      using I = ex::IterFor<typename T::First>;
      using J = ex::IterFor<typename T::Second>;
      proc.Argument();
      proc.SetDimensionSize(I(mat.first).Size());
      proc.SetDimensionSize(J(mat.second).Size());
      J j(mat.second);
      while (j.Next()) {
        I i(mat.first);
        while (i.Next()) proc.Element(*mat.f(i, j));
      }
    };
  } else if constexpr (IsVectorArgument<T>::value) {
    a.kind = Argument::Vector;
    a.vector = &arg;
    a.set = &arg.set;
    a.integerSet = std::is_same_v<ex::IterFor<typename T::Set>, QZ_IntegerSetIter>;
    a.element = [](const void* v, QZ_SetIter& it) -> QZ_VarParam& {
      const T& vec = *static_cast<const T*>(v);
      return *vec.f(static_cast<ex::IterFor<typename T::Set>&>(it));
    };
  } else if constexpr (ex::VarLike<A>) {
    a.kind = Argument::Var;
    a.var = &static_cast<QZ_VarParam&>(*arg);
  } else if constexpr (ex::IntIndexLike<A>) {
    a.kind = Argument::IntIndex;
    a.index = const_cast<QZ_SetIter*>(static_cast<const QZ_SetIter*>(&arg));
  } else if constexpr (ex::StrIndexLike<A>) {
    a.kind = Argument::StrIndex;
    a.index = const_cast<QZ_SetIter*>(static_cast<const QZ_SetIter*>(&arg));
  } else if constexpr (std::is_integral_v<T>) {
    a.kind = Argument::Int;
    a.integer = static_cast<int>(arg);
  } else if constexpr (std::is_floating_point_v<T>) {
    a.kind = Argument::Real;
    a.real = static_cast<double>(arg);
  } else if constexpr (std::is_convertible_v<A, const char*>) {
    a.kind = Argument::Text;
    a.text = static_cast<const char*>(arg);
  } else {
    // A whole array: its sizes in index order, then its elements, the first
    // index varying fastest.
    a.kind = Argument::Array;
    a.array = &static_cast<QZ_Matrix&>(*arg);
  }
  return a;
}

// A callable passed by reference, without a template on the callee.
class FunctionRef {
 public:
  template <class F>
  FunctionRef(F& f)
      : m_f(&f), m_call([](void* p) { (*static_cast<F*>(p))(); }) {}
  void operator()() const { m_call(m_f); }

 private:
  void* m_f;
  void (*m_call)(void*);
};

// The walk of a model's equations: set-up (groups and non-zeros) or pattern
// (names and streams), told at run time, so that the two cannot disagree.
class QZ_EXPORT Walker {
 public:
  enum Mode { SetUp, Pattern };

  // Set-up: `target` takes the procedures' contributions.
  Walker(QZ_ModelType& model, QZ_ModelExtensions& x, QZ_ModelTypeEx* target, int first, int start);
  // Pattern: the terms' pattern entries go to p and q; `self` is the model
  // that takes the procedures' equations.
  Walker(QZ_ModelType& model, QZ_ModelExtensions& x, QZ_ModelTypeEx* self, long long*& p,
         long long*& q, int first, int start);
  ~Walker();
  Walker(const Walker&) = delete;
  Walker& operator=(const Walker&) = delete;

  // Statement k of the model: its equations take group firstGroup + k. The
  // statements come numbered 1, 2, ... in turn; one out of turn is reported.
  template <class F>
  void statement(int k, F&& f) {
    Open(k, k);
    f();
    Close();
  }
  // Statement k whose equations take group firstGroup + group: a model whose
  // statements share groups. The groups never go back; one that does, or
  // one below 1, is reported.
  template <class F>
  void statement(int k, int group, F&& f) {
    Open(k, group);
    f();
    Close();
  }

  // One equation: residual e.
  template <class T>
  void eq(Name name, T&& e) {
    Equation(name, ex::Lift(std::forward<T>(e)));
  }

  // A conditional equation (an IF on variables): both branches, each closed,
  // the else-branch's equations taking the then-branch's indices; nested IFs
  // stand where they are, one level deeper.
  template <class C, class T, class F>
  void cond(Name name, C&& condition, T&& thenBranch, F&& elseBranch) {
    Conditional(name, ex::Lift(std::forward<C>(condition)), FunctionRef(thenBranch),
                FunctionRef(elseBranch));
  }

  // A procedure-call statement's procedure and its arguments.
  template <class P, class... A>
  void call(const Call<P>& c, A&&... args) {
    const Argument list[] = {MakeArgument(args)...};
    if (m_mode == SetUp) {
      P proc = std::make_from_tuple<P>(c.constructorArgs(true));
      CallSetUp(proc, list, sizeof...(A));
    } else {
      P* proc = nullptr;
      if constexpr (requires { P::MakeOwned(false, 0, nullptr); })
        proc = P::MakeOwned(false, c.modeValue, c.componentList);
      else
        proc = std::apply([](auto... a) { return New<QZ_Owned<P>>(a...); },
                          c.constructorArgs(false));
      if (!proc) return;  // no storage: the host sees the statement's equations missing
      // Released however the statement ends.
      struct Release {
        P* p;
        ~Release() { p->Release(); }
      } release{proc};
      CallPattern(*proc, c.name, c.id, c.flagValue, list, sizeof...(A));
    }
  }

  // The equations joining two ports that a.connect joined: one per
  // variable both carry, each named `name`.
  void connect(Name name, QZ_Containable& first, QZ_Containable& second);

  Mode mode() const { return m_mode; }
  // The number of equations so far (the model's count, its base's included).
  int count() const { return m_count; }
  // The model refuses to set up its equations: SetUpEquations returns the
  // negative `status` once the walk ends. The model registers and pushes
  // nothing after it.
  void refuse(int status) { m_refused = status; }
  int refused() const { return m_refused; }

 private:
  void Open(int k, int group);
  void Close();
  void Equation(Name name, ex::E e);
  void Conditional(Name name, ex::E condition, FunctionRef thenBranch, FunctionRef elseBranch);
  void CallSetUp(QZ_DynamicProcExtensions& proc, const Argument* args, int n);
  void CallPattern(QZ_DynamicProcExtensions& proc, Name name, int id, int flag,
                   const Argument* args, int n);

  Mode m_mode;
  QZ_ModelType& m_model;
  QZ_ModelExtensions& m_x;
  QZ_ModelTypeEx* m_target = nullptr;
  long long** m_p = nullptr;
  long long** m_q = nullptr;
  int m_group0;
  int m_count;
  int m_group = 0;
  int m_statement = 0;
  int m_depth = 0;
  int m_refused = 0;
  ex::Arena m_arena;
  ex::Arena::Scope m_scope;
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

// Once the base has registered the selectors and the model its members: an
// own member that has no name of its own (the model does not register it)
// takes the selector's, so that the host finds it where the selector stands.
struct Namer {
  template <class S, class Own>
  void operator()(S& selector, Own& own) {
    if (!*own.Name() && *selector.Name())
      own.SetIdentity(selector.Parent(), selector.Name(), selector.Description(), nullptr, 0);
  }
};

template <class M>
void NameBound(M& model) {
  if constexpr (OwnBindings<M>) {
    Namer n;
    model.Bindings(n);
  }
}

// The registration order a model states, if any.
template <class M>
void RegistrationOrder(const char* const*& names, int& count) {
  if constexpr (requires { M::QZ_RegistrationOrder; }) {
    names = M::QZ_RegistrationOrder;
    count = static_cast<int>(std::size(M::QZ_RegistrationOrder));
  }
}

template <class M>
void Construct(M& model) {
  MemberWalk walk(MemberWalk::Register, model);
  model.Members(walk);
  const char* const* order = nullptr;
  int count = 0;
  RegistrationOrder<M>(order, count);
  walk.Finish(model.owner ? static_cast<QZ_Containable*>(model.owner)
                          : static_cast<QZ_Containable*>(&model),
              order, count);
}

template <class M>
void SetDims(M& model) {
  MemberWalk walk(MemberWalk::Dimension, model);
  model.Members(walk);
}

template <class M>
int ExecuteAssignments(M& model, int level, int context) {
  int status = model.M::QZ_Base::ExecuteAssignments(level - 1, context);
  MemberWalk globals(MemberWalk::AssignGlobals, model, context, level);
  model.Members(globals);
  // The internal sets are sized before the model's assignments, and again
  // after them from the values those gave.
  MemberWalk before(MemberWalk::SizeSets, model, context, level, 0);
  model.Members(before);
  Assigner a{context, level, &model};
  model.Assignments(a);
  MemberWalk after(MemberWalk::SizeSets, model, context, level, 1);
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
  Walker w(model, model, ownerView ? ownerView : self, model.firstGroup, status);
  model.Equations(w);
  if (w.refused() < 0) return w.refused();
  model.localEqnCount = static_cast<std::int64_t>(w.count()) - status;
  return model.SetLocalEqnCount(w.count());
}

template <class M>
int JacPattern(M& model, long long*& p, long long*& q, QZ_EquationType** equations) {
  static_cast<QZ_ModelExtensions&>(model).ResetExpressions();
  int count = model.M::QZ_Base::JacPattern(p, q, equations);
  long long* start = p;
  QZ_ModelTypeEx* self = nullptr;
  if constexpr (std::is_base_of_v<QZ_ModelTypeEx, M>) self = &model;
  Walker w(model, model, self, p, q, model.firstGroup, count);
  model.Equations(w);
  model.patternCount = p - start;
  return w.count();
}

// Whether `name` is the identity `id`, without regard to case.
QZ_EXPORT bool SameIdentity(const char* id, const char* name);

// The exported factory: null when the model or its registration finds no
// storage (the storage taken so far goes back).
template <class M>
M* Factory() {
  M* model = nullptr;
  try {
    model = New<M>(true, nullptr);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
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

// A two-dimensional array argument of a procedure call over two sets:
// matrixOver(A, B, [&](auto& i, auto& j) -> auto& { return T(i, j); }).
template <class S1, class S2, class F>
frame::MatrixArgument<S1, S2, F> matrixOver(const S1& first, const S2& second, F f) {
  return {SUValue(ex::SetOf(first)), SUValue(ex::SetOf(second)), std::move(f)};
}

// A procedure-call statement: w.call(procedure<QZProc_PLIMIT>("DP_Limited",
// 0x241DC760), args...), with .mode(n) and .flag(1) where the source gives them.
template <class P>
frame::Call<P> procedure(frame::Name name, int id) {
  return frame::Call<P>{name, id};
}

// The value of an expression from current values, as a numeric helper
// member computes it: Evaluate([&] { return SIGMA(c, C, RATE(c)); }).
template <class F>
double Evaluate(F&& f) {
  ex::Arena arena;
  ex::Arena::Scope scope(arena);
  return ex::Value(ex::Lift(f()));
}

}  // namespace qz

using qz::each;
using qz::input;
using qz::output;
using qz::over;
using qz::sized;
using qz::procedure;
using qz::vectorOver;
using qz::matrixOver;
using qz::unit;
using qz::hostPort;
using qz::notExported;
using qz::externalsMap;

// A model's member lines declare its members in its class; in its source
// file, after frame/describe.h, they register them.
#define QZ_FRAME_PASTE2(A, B) A##B
#define QZ_FRAME_PASTE(A, B) QZ_FRAME_PASTE2(A, B)
#define QZ_MEMBER_MODE DECLARE
#define QZ_GLOBAL(TYPE, NAME) QZ_FRAME_PASTE(QZ_GLOBAL_, QZ_MEMBER_MODE)(TYPE, NAME)
#define QZ_LINK(TYPE, NAME, ...) QZ_FRAME_PASTE(QZ_LINK_, QZ_MEMBER_MODE)(TYPE, NAME, __VA_ARGS__)
#define QZ_MEMBER(TYPE, NAME, ...) \
  QZ_FRAME_PASTE(QZ_MEMBER_, QZ_MEMBER_MODE)(TYPE, NAME, __VA_ARGS__)
#define QZ_REGISTRATION_ORDER(...) \
  QZ_FRAME_PASTE(QZ_REGISTRATION_ORDER_, QZ_MEMBER_MODE)(__VA_ARGS__)

#define QZ_GLOBAL_DECLARE(TYPE, NAME) QZ_Global<TYPE> NAME;
#define QZ_LINK_DECLARE(TYPE, NAME, ...) QZ_External<TYPE> NAME;
#define QZ_MEMBER_DECLARE(TYPE, NAME, ...) TYPE NAME = ::qz::frame::Build<TYPE>();
#define QZ_REGISTRATION_ORDER_DECLARE(...) \
  static constexpr const char* QZ_RegistrationOrder[] = {__VA_ARGS__};

#define QZ_GLOBAL_REGISTER(TYPE, NAME) m(NAME, ::qz::global<#NAME>);
#define QZ_LINK_REGISTER(TYPE, NAME, ...) m(NAME, #NAME __VA_OPT__(, ) __VA_ARGS__);
#define QZ_MEMBER_REGISTER(TYPE, NAME, ...) m(NAME, #NAME __VA_OPT__(, ) __VA_ARGS__);
#define QZ_REGISTRATION_ORDER_REGISTER(...)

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
  void Members(::qz::frame::MemberWalk& m);                                       \
  void Assignments(::qz::frame::Assigner& a);                                     \
  void Equations(::qz::frame::Walker& w);                                         \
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
    ::qz::frame::NameBound(*this);                                                       \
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
