// The expression trees: their arena, their nodes, the walk that visits them
// in stream order and their evaluation from current values.

#include "frame/expr.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace qz::ex {

namespace {

// Each emptying of any arena takes a new generation, so an expression of an
// ended statement, or of another walk, never passes for a live one.
std::uint32_t NextGeneration() {
  static std::uint32_t last = 0;  // constant-initialised: no static constructor
  return ++last;
}

// The running walk's arena. On ELF the library's one thread-local pointer
// takes the initial-exec model: read without a call per node.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local Arena* current = nullptr;

constexpr std::size_t kBlockSize = 16 * 1024;

}  // namespace

struct Arena::Block {
  Block* next;
  std::size_t size;
  alignas(std::max_align_t) unsigned char data[1];
};

struct Arena::Cleanup {
  void (*destroy)(void*);
  void* object;
  Cleanup* next;
};

Arena::Arena() : m_generation(NextGeneration()) {}

Arena::~Arena() {
  Clear();
  for (Block* b = m_first; b;) {
    Block* next = b->next;
    ::operator delete(b);
    b = next;
  }
}

void* Arena::Allocate(std::size_t size, std::size_t align) {
  for (;;) {
    unsigned char* base = m_block ? m_block->data : m_inline;
    std::size_t room = m_block ? m_block->size : kInline;
    std::size_t at = (m_used + align - 1) & ~(align - 1);
    if (at + size <= room) {
      m_used = at + size;
      return base + at;
    }
    // The next block kept from an earlier statement, or a new one after the
    // current one.
    Block* next = m_block ? m_block->next : m_first;
    if (next && size + align <= next->size) {
      m_block = next;
      m_used = 0;
      continue;
    }
    std::size_t bytes = size + align > kBlockSize ? size + align : kBlockSize;
    void* storage = ::operator new(offsetof(Block, data) + bytes);
    if (!storage) throw std::bad_alloc();
    Block* b = static_cast<Block*>(storage);
    b->size = bytes;
    b->next = next;
    if (m_block)
      m_block->next = b;
    else
      m_first = b;
    m_block = b;
    m_used = 0;
  }
}

void Arena::OnClear(void (*destroy)(void*), void* object) {
  auto* c = static_cast<Cleanup*>(Allocate(sizeof(Cleanup), alignof(Cleanup)));
  *c = Cleanup{destroy, object, m_cleanups};
  m_cleanups = c;
}

void Arena::Clear() {
  // The latest object first.
  for (Cleanup* c = m_cleanups; c; c = c->next) c->destroy(c->object);
  m_cleanups = nullptr;
  m_block = nullptr;
  m_used = 0;
  m_generation = NextGeneration();
}

Arena* Arena::Current() { return current; }

Arena::Scope::Scope(Arena& a) : m_previous(current) { current = &a; }
Arena::Scope::~Scope() { current = m_previous; }

Arena& Here() {
  if (!current) throw std::logic_error("an equation's expression was built outside a statement");
  return *current;
}

namespace {
const Node* LiveIn(const Arena& a, E e);
}

const Node* Live(E e) {
  if (!current) throw std::logic_error("an expression was used after its statement ended");
  return LiveIn(*current, e);
}

namespace {

// A new node of the current arena, and its handle.
struct Made {
  Node* node;
  E handle;
};

Made NewNode(Arena& a, Kind kind) {
  Node* n = ::new (a.Allocate(sizeof(Node), alignof(Node))) Node;
  n->kind = kind;
  return {n, E{n, a.Generation()}};
}

Made NewNode(Kind kind) { return NewNode(Here(), kind); }

// The node of a live expression of arena a.
const Node* LiveIn(const Arena& a, E e) {
  if (!e.node) throw std::logic_error("an empty expression was used");
  if (e.generation != a.Generation())
    throw std::logic_error("an expression was used after its statement ended");
  return e.node;
}

}  // namespace

E Leaf(QZ_VarParam& v) {
  Made m = NewNode(Kind::Var);
  m.node->var = &v;
  return m.handle;
}
E Leaf(int value) {
  Made m = NewNode(Kind::Int);
  m.node->integer = value;
  return m.handle;
}
E Leaf(double value) {
  Made m = NewNode(Kind::Real);
  m.node->real = value;
  return m.handle;
}
E Leaf(const char* text) {
  Made m = NewNode(Kind::Text);
  m.node->text = text;
  return m.handle;
}
E Leaf(QZ_IntegerSetIter& it) {
  Made m = NewNode(Kind::IntIndex);
  m.node->index = &it;
  return m.handle;
}
E Leaf(QZ_StringSetIter& it) {
  Made m = NewNode(Kind::StrIndex);
  m.node->index = &it;
  return m.handle;
}

E MakeOp(int code) {
  Made m = NewNode(Kind::Op);
  m.node->code = static_cast<std::int16_t>(code);
  return m.handle;
}
E MakeOp(int code, E a) {
  Arena& arena = Here();
  const Node* ka = LiveIn(arena, a);
  Made m = NewNode(arena, Kind::Op);
  m.node->code = static_cast<std::int16_t>(code);
  m.node->arity = 1;
  m.node->kid[0] = ka;
  return m.handle;
}
E MakeOp(int code, E a, E b) {
  Arena& arena = Here();
  const Node* ka = LiveIn(arena, a);
  const Node* kb = LiveIn(arena, b);
  Made m = NewNode(arena, Kind::Op);
  m.node->code = static_cast<std::int16_t>(code);
  m.node->arity = 2;
  m.node->kid[0] = ka;
  m.node->kid[1] = kb;
  return m.handle;
}

E MakeList(int code, const SUValue& set, bool integer, ListFunction member) {
  Arena& a = Here();
  // The cleanup is registered before the list's set is shared, so an
  // arena that cannot grow for it leaves no share of the set behind.
  void* place = a.Allocate(sizeof(ListData), alignof(ListData));
  a.OnClear([](void* p) { static_cast<ListData*>(p)->~ListData(); }, place);
  auto* data = ::new (place) ListData{set, integer, member};
  Made m = NewNode(a, Kind::List);
  m.node->code = static_cast<std::int16_t>(code);
  m.node->list = data;
  return m.handle;
}

namespace {

// The members of a list, each built when the walk reaches it, while the
// set's iterator stands on its element.
template <class F>
void EachMember(const ListData& list, F&& f) {
  if (list.integer) {
    QZ_IntegerSetIter it(list.set);
    while (it.Next()) f(Live(list.member.call(list.member.f, it)));
  } else {
    QZ_StringSetIter it(list.set);
    while (it.Next()) f(Live(list.member.call(list.member.f, it)));
  }
}

void WalkNode(const Node* n, Visitor& v) {
  switch (n->kind) {
    case Kind::Var: v.Term(*n->var); return;
    case Kind::Int: v.Term(n->integer); return;
    case Kind::Real: v.Term(n->real); return;
    case Kind::Text: v.Term(n->text); return;
    case Kind::IntIndex: v.Term(static_cast<QZ_IntegerSetIter&>(*n->index)); return;
    case Kind::StrIndex: v.Term(static_cast<QZ_StringSetIter&>(*n->index)); return;
    case Kind::Op:
      v.Operator(n->code);
      for (int k = 0; k < n->arity; ++k) WalkNode(n->kid[k], v);
      return;
    case Kind::List:
      // A spliced list's members stand in the list around it.
      if (n->code != kSplice) v.Operator(n->code);
      EachMember(*n->list, [&](const Node* member) { WalkNode(member, v); });
      if (n->code != kSplice) v.Operator(0);
      return;
  }
}

double ValueOf(const Node* n);

double Apply(int code, double a, double b) {
  switch (code) {
    case 1: return a;
    case 5: return (a != 0.0 && b != 0.0) ? 1.0 : 0.0;
    case 6: return (a != 0.0 || b != 0.0) ? 1.0 : 0.0;
    case 8: return a == b ? 1.0 : 0.0;
    case 9: return a > b ? 1.0 : 0.0;
    case 10: return a < b ? 1.0 : 0.0;
    case 11: return a >= b ? 1.0 : 0.0;
    case 12: return a <= b ? 1.0 : 0.0;
    case 13: return a != b ? 1.0 : 0.0;
    case 15: return -a;
    case 19: return a + b;
    case 20: return a - b;
    case 21: return a * b;
    case 22: return a / b;
    case 24: return std::pow(a, b);
    case 26: return std::sin(a);
    case 27: return std::cos(a);
    case 34: return std::tanh(a);
    case 35: return std::sqrt(a);
    case 36: return std::exp(a);
    case 37: return std::log(a);
    case 38: return std::log10(a);
    case 39: return std::fabs(a);
    case 40: return a * a;
    case 98: return std::fmax(a, b);
    case 99: return std::fmin(a, b);
    default:
      throw std::logic_error("an expression with time or a delay has no value of its own");
  }
}

double ValueOf(const Node* n) {
  switch (n->kind) {
    case Kind::Var: return n->var->Real();
    case Kind::Int: return n->integer;
    case Kind::Real: return n->real;
    case Kind::Text: throw std::logic_error("a text has no numeric value");
    case Kind::IntIndex: return n->index->Integer();
    case Kind::StrIndex: throw std::logic_error("a text index has no numeric value");
    case Kind::Op: {
      double a = n->arity > 0 ? ValueOf(n->kid[0]) : 0.0;
      double b = n->arity > 1 ? ValueOf(n->kid[1]) : 0.0;
      return Apply(n->code, a, b);
    }
    case Kind::List: {
      double acc = n->code == 44 || n->code == kSplice ? 0.0
                   : n->code == 45                      ? 1.0
                   : n->code == 46                      ? -HUGE_VAL
                                                        : HUGE_VAL;
      EachMember(*n->list, [&](const Node* member) {
        double x = ValueOf(member);
        switch (n->code) {
          case 44:
          case kSplice: acc += x; break;
          case 45: acc *= x; break;
          case 46: acc = std::fmax(acc, x); break;
          default: acc = std::fmin(acc, x); break;
        }
      });
      return acc;
    }
  }
  return 0.0;
}

}  // namespace

void Walk(E e, Visitor& v) { WalkNode(Live(e), v); }

double Value(E e) { return ValueOf(Live(e)); }

void ForEachMember(E list, void (*f)(void* context, double value), void* context) {
  const Node* n = Live(list);
  if (n->kind != Kind::List) throw std::logic_error("not a list expression");
  EachMember(*n->list, [&](const Node* member) { f(context, ValueOf(member)); });
}

}  // namespace qz::ex
