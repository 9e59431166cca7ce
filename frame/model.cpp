#include "frame/model.h"

#include "host/connection.h"

#include <cctype>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "host/session.h"

namespace qz::frame {

bool SameIdentity(const char* id, const char* name) { return ::Is(name, id); }

void* GrowStorage(void* old, std::size_t used, std::size_t bytes) {
  void* block = ::operator new(bytes);
  if (!block) throw std::bad_alloc();
  if (old) {
    std::memcpy(block, old, used);
    ::operator delete(old);
  }
  return block;
}

void FreeStorage(void* block) { ::operator delete(block); }

// ---------------------------------------------------------------------------
// Members.

void MemberWalk::InitialiseSet(QZ_Set& set, const QZ_Value& value) {
  m_model.InitialiseInternalIndexSet(set, value, m_pass);
}

namespace {

bool LessCaseBlind(const char* a, const char* b) {
  for (;; ++a, ++b) {
    int x = std::tolower(static_cast<unsigned char>(*a));
    int y = std::tolower(static_cast<unsigned char>(*b));
    if (x != y) return x < y;
    if (!x) return false;
  }
}

// The array an internal index set QZ_<ARRAY>_SET<k> sizes: whether `set`
// names a set of `array`.
bool SetOfArray(const char* set, const char* array) {
  std::size_t n = std::strlen(array);
  if (std::strncmp(set, "QZ_", 3) != 0 || std::strncmp(set + 3, array, n) != 0) return false;
  const char* rest = set + 3 + n;
  if (std::strncmp(rest, "_SET", 4) != 0) return false;
  rest += 4;
  if (!*rest) return false;
  for (; *rest; ++rest)
    if (!std::isdigit(static_cast<unsigned char>(*rest))) return false;
  return true;
}

}  // namespace

void MemberWalk::Finish(QZ_Containable* container, const char* const* order, int orderCount) {
  const int n = m_entries.size();
  List<int> sequence;
  if (order) {
    // The order the model states: every member once.
    for (int k = 0; k < orderCount; ++k) {
      int found = -1;
      for (int i = 0; i < n; ++i)
        if (std::strcmp(m_entries[i].name, order[k]) == 0) found = i;
      if (found < 0)
        throw std::logic_error(std::string("the registration order names ") + order[k] +
                               ", which is no member");
      sequence.push_back(found);
    }
    if (orderCount != n)
      throw std::logic_error("the registration order does not name every member once");
  } else {
    // The globals, then the links sorted by lower-cased name, then the rest,
    // each internal set right before its array.
    for (int i = 0; i < n; ++i)
      if (m_entries[i].group == MemberEntry::Global) sequence.push_back(i);
    const int linksFrom = sequence.size();
    for (int i = 0; i < n; ++i)
      if (m_entries[i].group == MemberEntry::Link) {
        sequence.push_back(i);
        for (int k = sequence.size() - 1;
             k > linksFrom && LessCaseBlind(m_entries[sequence[k]].name,
                                            m_entries[sequence[k - 1]].name);
             --k)
          std::swap(sequence[k], sequence[k - 1]);
      }
    auto arrayOf = [&](int set) {
      for (int i = 0; i < n; ++i)
        if (i != set && m_entries[i].group == MemberEntry::Other &&
            SetOfArray(m_entries[set].name, m_entries[i].name))
          return i;
      return -1;
    };
    for (int i = 0; i < n; ++i) {
      const MemberEntry& e = m_entries[i];
      if (e.group != MemberEntry::Other) continue;
      if (e.internalSet && arrayOf(i) >= 0) continue;  // with its array
      for (int s = 0; s < n; ++s)
        if (m_entries[s].internalSet && arrayOf(s) == i) sequence.push_back(s);
      sequence.push_back(i);
    }
  }
  for (int i : sequence) {
    const MemberEntry& e = m_entries[i];
    QZ_Containable* p = e.add(e.member, container, e);
    if (!p) continue;
    if (e.hostPort >= 0) p->HostPortType(e.hostPort);
    if (e.notExported) p->UnsetIsToBeExported();
    if (e.externalsMap) p->ExternalsMap(e.externalsMap);
  }
}

// ---------------------------------------------------------------------------
// Walker.

namespace {

// The non-zeros of an equation: every variable, parameter and loop index.
struct NonZeros final : ex::Visitor {
  QZ_ModelType& model;
  explicit NonZeros(QZ_ModelType& m) : model(m) {}
  void Operator(int) override {}
  void Term(QZ_VarParam& v) override { model.AddNonZero(v); }
  void Term(QZ_IntegerSetIter& it) override { model.AddNonZero(it); }
  void Term(QZ_StringSetIter& it) override { model.AddNonZero(it); }
  void Term(int) override {}
  void Term(double) override {}
  void Term(const char*) override {}
};

// The stream of an equation or a condition.
struct Stream final : ex::Visitor {
  QZ_ModelExtensions& x;
  long long*& p;
  long long*& q;
  int index;
  Stream(QZ_ModelExtensions& x_, long long*& p_, long long*& q_, int i)
      : x(x_), p(p_), q(q_), index(i) {}
  void Operator(int code) override { x.AddOp(code, index); }
  void Term(QZ_VarParam& v) override { x.AddTerm(v, p, q, index); }
  void Term(QZ_IntegerSetIter& it) override { x.AddTerm(it, p, q, index); }
  void Term(QZ_StringSetIter& it) override { x.AddTerm(it, p, q, index); }
  void Term(int value) override { x.AddTerm(value, index); }
  void Term(double value) override { x.AddTerm(value, index); }
  void Term(const char* value) override { x.AddTerm(value, index); }
};

}  // namespace

Walker::Walker(QZ_ModelType& model, QZ_ModelExtensions& x, QZ_ModelTypeEx* target, int first,
               int start)
    : m_mode(SetUp),
      m_model(model),
      m_x(x),
      m_target(target),
      m_group0(first),
      m_count(start),
      m_scope(m_arena) {}

Walker::Walker(QZ_ModelType& model, QZ_ModelExtensions& x, QZ_ModelTypeEx* self, long long*& p,
               long long*& q, int first, int start)
    : m_mode(Pattern),
      m_model(model),
      m_x(x),
      m_target(self),
      m_p(&p),
      m_q(&q),
      m_group0(first),
      m_count(start),
      m_scope(m_arena) {}

Walker::~Walker() = default;

void Walker::Open(int k, int group) {
  ++m_statement;
  if (k != m_statement)
    throw std::logic_error("statement " + std::to_string(k) + " stands where statement " +
                           std::to_string(m_statement) +
                           " is due: a statement is missing or out of turn");
  if (group < 1 || m_group0 + group < m_group)
    throw std::logic_error("statement " + std::to_string(k) + " takes group +" +
                           std::to_string(group) + " after group +" +
                           std::to_string(m_group - m_group0) +
                           ": the groups of a model's statements never go back");
  m_group = m_group0 + group;
}

void Walker::Close() { m_arena.Clear(); }

void Walker::Equation(Name name, ex::E e) {
  if (m_mode == SetUp) {
    m_model.SetGroupLimits(m_group);
    m_count += 1;
    NonZeros nz(m_model);
    ex::Walk(e, nz);
  } else {
    NameText n(name, "QZ_Eqn");
    m_model.AddEquation(n.text, m_count, m_group);
    Stream s(m_x, *m_p, *m_q, m_count - 1);
    ex::Walk(e, s);
  }
}

void Walker::connect(Name name, QZ_Containable& first, QZ_Containable& second) {
  NameText n(name, "QZ_Eqn");
  bool pattern = m_mode == Pattern;
  QZ_Connection::AddEquations(m_model, pattern ? &m_x : nullptr, n.text, first, second, m_group,
                              m_count, m_p, m_q);
}

void Walker::Conditional(Name name, ex::E condition, FunctionRef thenBranch,
                         FunctionRef elseBranch) {
  int first = m_count;
  ++m_depth;
  thenBranch();
  m_model.AddConditional();
  if (m_mode == Pattern) {
    // The condition, between the branches, with the index of the
    // then-branch's last equation; its operands add no non-zeros.
    NameText label(name, "QZ_If");
    m_x.AddCondExpress(first, label.text, m_depth);
    Stream st(m_x, *m_p, *m_q, m_count - 1);
    ex::Walk(condition, st);
    m_x.EndCondExpress(m_count - 1);
  }
  m_count = first;
  elseBranch();
  m_model.AddConditional();
  --m_depth;
}

namespace {

void Pass(QZ_DynamicProcExtensions& proc, const Argument& a) {
  switch (a.kind) {
    case Argument::Var: proc.Argument(*a.var); break;
    case Argument::IntIndex: proc.Argument(static_cast<QZ_IntegerSetIter&>(*a.index)); break;
    case Argument::StrIndex: proc.Argument(static_cast<QZ_StringSetIter&>(*a.index)); break;
    case Argument::Int: proc.Argument(a.integer); break;
    case Argument::Real: proc.Argument(a.real); break;
    case Argument::Text: proc.Argument(a.text); break;
    case Argument::Vector: {
      proc.Argument();
      proc.SetDimensionSize(a.set->SetSize());
      auto each = [&](auto& it) {
        while (it.Next()) proc.Element(a.element(a.vector, it));
      };
      if (a.integerSet) {
        QZ_IntegerSetIter it(*a.set);
        each(it);
      } else {
        QZ_StringSetIter it(*a.set);
        each(it);
      }
      break;
    }
    case Argument::Matrix: a.pass(a.vector, proc); break;
    case Argument::Array: {
      QZ_Matrix& array = *a.array;
      proc.Argument();
      for (int k = 0; k < array.Arity(); ++k) proc.SetDimensionSize(array.DimensionSize(k));
      for (int i = 0; i < array.ArgumentCount(); ++i)
        proc.Element(static_cast<QZ_VarParam&>(array.ElementInArgumentOrder(i)));
      break;
    }
  }
}

}  // namespace

void Walker::CallSetUp(QZ_DynamicProcExtensions& proc, const Argument* args, int n) {
  for (int i = 0; i < n; ++i) Pass(proc, args[i]);
  m_model.m_nProcNonZeros += proc.NZAndEqnContribution(m_target, m_group, m_count);
}

void Walker::CallPattern(QZ_DynamicProcExtensions& proc, Name name, int id, int flag,
                         const Argument* args, int n) {
  for (int i = 0; i < n; ++i) Pass(proc, args[i]);
  proc.LastArgument();
  for (int i = 0; i < n; ++i) Pass(proc, args[i]);
  proc.LastArgument();
  NameText text(name, "QZ_Eqn");
  proc.CreateEquationsAndSetGroup(m_group, id, *m_p, *m_q, m_count, m_target, text.text, flag);
}

}  // namespace qz::frame
