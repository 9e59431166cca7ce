// Test support for procedures: a decoder of the fourteen routine arguments
// written from the calling convention alone (not from the template), fake
// routines that the tests put in the host's registry, a test procedure class
// over a table of arguments, and a model with one procedure-call statement.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/memory.h"
#include "host/procedures.h"
#include "host/session.h"
#include "procedures/template.h"
#include "stdlib/routinecall.h"

namespace qztest {

using i64 = std::int64_t;

// ---------------------------------------------------------------------------
// The routine's arguments, as it receives them.

using RoutineArgs = qzhost::RoutineCall;

// One argument as the routine sees it: what a caller of the routine knows is
// its type code and dimension count.
struct Kind {
  int type;
  int dims = 0;
};

struct DecodedArg {
  i64 slot = 0;                 // 0-based first slot
  std::vector<i64> sizes;       // its dimension sizes
  std::vector<i64> ints;        // type 2 or 3
  std::vector<double> reals;    // type 4
  std::vector<std::string> texts;  // type 5, trailing blanks and nulls dropped
  bool pointersLead = false;    // a text array whose pointer slots lead to its fields
};

struct Decoded {
  std::vector<DecodedArg> inputs, outputs;
  i64 callType = 0, inputCount = 0, outputCount = 0, hostWord = 0, hostCount = 0, status = 0;
};

inline DecodedArg DecodeOne(const double* buffer, i64 offset, i64 base, const Kind& k,
                            const i64*& dims) {
  DecodedArg a;
  a.slot = offset - base;
  i64 n = 1;
  for (int d = 0; d < k.dims; ++d) {
    a.sizes.push_back(*dims);
    n *= *dims++;
  }
  const double* at = buffer + a.slot;
  for (i64 i = 0; i < n; ++i) {
    switch (k.type) {
      case 2:
      case 3: a.ints.push_back(qzhost::IntegerCell(at + i)); break;
      case 4: a.reals.push_back(at[i]); break;
      case 5: {
        const char* fields = reinterpret_cast<const char*>(at) + (k.dims ? 8 * n : 0);
        const char* field = fields + 40 * i;
        if (k.dims) {
          const char* pointer;
          std::memcpy(&pointer, reinterpret_cast<const char*>(at) + 8 * i, sizeof pointer);
          a.pointersLead = (i == 0 || a.pointersLead) && pointer == field;
        }
        a.texts.push_back(qzhost::TextField(field));
        break;
      }
    }
  }
  return a;
}

// The arguments of one call, with the routine's own description of its
// inputs and outputs and the language base index it was built for.
inline Decoded Decode(const RoutineArgs& r, const std::vector<Kind>& inputs,
                      const std::vector<Kind>& outputs, i64 base) {
  Decoded d;
  const i64* dims = r.inDims;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    d.inputs.push_back(DecodeOne(r.in, r.inOffsets[i], base, inputs[i], dims));
  dims = r.outDims;
  for (std::size_t j = 0; j < outputs.size(); ++j)
    d.outputs.push_back(DecodeOne(r.out, r.outOffsets[j], base, outputs[j], dims));
  d.callType = *r.callType;
  d.inputCount = *r.inputCount;
  d.outputCount = *r.outputCount;
  d.hostWord = *r.hostWord;
  d.hostCount = *r.hostCount;
  d.status = *r.status;
  return d;
}

// ---------------------------------------------------------------------------
// A fake routine in the host's registry for the lifetime of the object; one
// at a time.

class FakeRoutine {
 public:
  using Body = std::function<void(RoutineArgs&)>;

  FakeRoutine(const char* dll, const char* name, Body body, int level = 0)
      : m_dll(dll), m_name(name), m_body(std::move(body)) {
    Start(level);
  }
  // In the place of one of the host's stand-ins, which is registered again
  // when the object goes.
  FakeRoutine(const qzhost::LibraryRoutine& standIn, Body body)
      : m_dll(standIn.dll ? standIn.dll : ""),
        m_name(standIn.name ? standIn.name : ""),
        m_body(std::move(body)),
        m_standIn(standIn) {
    Start(standIn.level);
  }
  ~FakeRoutine() {
    if (m_standIn.routine)
      qzhost::RegisterRoutine(m_standIn.dll, m_standIn.name, m_standIn.routine, m_standIn.level);
    else
      qzhost::UnregisterRoutine(m_dll.c_str(), m_name.c_str());
    Active() = nullptr;
  }
  FakeRoutine(const FakeRoutine&) = delete;
  FakeRoutine& operator=(const FakeRoutine&) = delete;

  int Runs() const { return m_runs; }
  void Replace(Body body) { m_body = std::move(body); }

 private:
  static FakeRoutine*& Active() {
    static FakeRoutine* active = nullptr;
    return active;
  }
  void Start(int level) {
    EXPECT_EQ(Active(), nullptr) << "one fake routine at a time";
    Active() = this;
    qzhost::RegisterRoutine(m_dll.c_str(), m_name.c_str(), &qzhost::RoutineEntry<&Run>, level);
    qzhost::ClearProcedureCalls();
  }
  static void Run(RoutineArgs& r) {
    FakeRoutine* f = Active();
    if (!f) return;
    ++f->m_runs;
    if (f->m_body) f->m_body(r);
  }

  std::string m_dll, m_name;
  Body m_body;
  qzhost::LibraryRoutine m_standIn{};
  int m_runs = 0;
};

// The stand-in `name` of one of the host's routine libraries.
inline qzhost::LibraryRoutine FindStandIn(std::span<const qzhost::LibraryRoutine> library,
                                          const std::string& name) {
  for (const qzhost::LibraryRoutine& r : library)
    if (name == r.name) return r;
  ADD_FAILURE() << "no stand-in " << name;
  return {};
}

// A library's stand-ins back in the registry, in the place of any fake.
inline void RegisterStandIns(std::span<const qzhost::LibraryRoutine> library) {
  for (const qzhost::LibraryRoutine& r : library)
    qzhost::RegisterRoutine(r.dll, r.name, r.routine, r.level);
}

// The host's procedure defaults, restored when the scope ends.
class Defaults {
 public:
  Defaults() : m_saved(qzhost::ProcedureSettings()) {}
  ~Defaults() { qzhost::ProcedureSettings() = m_saved; }
  qzhost::ProcedureDefaults* operator->() { return &qzhost::ProcedureSettings(); }

 private:
  qzhost::ProcedureDefaults m_saved;
};

// ---------------------------------------------------------------------------
// A procedure class over a table: T gives kIn, kOut, kDims, kLevel, kName,
// kDll and the arrays types, dims and write (write-back per input), and may
// give kDerivatives (returns analytic derivatives), kPrecall, kPostcall and
// a static AlwaysCall.

template <class T>
class TestProc : public QZ_ProcedureTemplate<TestProc<T>, T::kIn, T::kOut, T::kDims,
                                             QZ_ProcedureType_F, T::kLevel> {
  using Base = QZ_ProcedureTemplate<TestProc<T>, T::kIn, T::kOut, T::kDims, QZ_ProcedureType_F,
                                    T::kLevel>;

 public:
  TestProc(bool construct, int mode) { this->SetMode(construct, mode); }
  const char* ProcedureName() const override { return T::kName; }
  const char* DLLName() const override { return T::kDll; }
  static int Type(int position) { return T::types[position]; }
  static int Dimensions(int position) { return T::dims[position]; }
  static bool IsVariableInput(int position) { return T::write[position]; }

  static bool ReturnsDerivatives() {
    if constexpr (requires { T::kDerivatives; }) return T::kDerivatives;
    else return QZ_ProcedureType::ReturnsDerivatives();
  }
  void CreateDerivatives() {
    if constexpr (requires { T::kDerivatives; }) this->HandleDerivatives(false);
  }
  void NegateDerivatives() {
    if constexpr (requires { T::kDerivatives; }) this->HandleDerivatives(true);
  }
  static bool AlwaysCall() {
    if constexpr (requires { T::AlwaysCall(); }) return T::AlwaysCall();
    else return QZ_ProcedureType::AlwaysCall();
  }
  int Precall(bool flag) override {
    if constexpr (requires { T::kPrecall; }) return this->CallFn(QZ_ProcedureType::CallPre, flag);
    else return Base::Precall(flag);
  }
  int Postcall(bool flag) override {
    if constexpr (requires { T::kPostcall; }) return this->CallFn(QZ_ProcedureType::CallPost, flag);
    else return Base::Postcall(flag);
  }
  QZ_COMPONENTLISTNAME* ComponentListName() const override { return list; }

  QZ_COMPONENTLISTNAME* list = nullptr;

  // What the tests look at.
  using Base::m_bJacobianStale;
  using Base::m_iFirstOutputDim;
  using Base::m_iNextSlot;
  using Base::m_iOffsets;
  using Base::m_nDerivatives;
  using Base::m_nDimSizes;
  using Base::m_nInputElements;
  using Base::m_nInputSolverVars;
  using Base::m_nInputVars;
  using Base::m_nOutputElements;
  using Base::m_pArgBuffer;
  using Base::m_pDerivatives;
  using Base::m_pJacobianCache;
};

// The arguments of a statement, given the same way in every pass.
using Args = std::function<void(QZ_DynamicProcExtensions&)>;

struct Releaser {
  void operator()(QZ_ProcedureType* p) const { p->Release(); }
};
template <class P>
using Owned = std::unique_ptr<P, Releaser>;

// Where a heap procedure object's storage comes from. A class compiled with
// the tests (TestProc, a test's own class over a class of the library) is
// made with the tests' new, which its deleting destructor matches; a class of
// the library is made as the library makes one, from the host allocator, to
// which its deleting destructor, compiled into the library, gives it back.
enum class Storage { Tests, Host };

// A procedure object of class P; a class constructed with a component list
// gets `list`.
template <class P>
P* NewProc(bool construct, int mode, QZ_COMPONENTLISTNAME* list, Storage storage) {
  auto make = [&](auto&&... args) -> P* {
    if (storage == Storage::Host) return new (MyAllocate(sizeof(P))) P(args...);
    return new P(args...);
  };
  if constexpr (std::is_constructible_v<P, bool, int>) return make(construct, mode);
  else return make(construct, mode, list);
}

// The same on the stack.
template <class P>
P StackProc(bool construct, int mode, QZ_COMPONENTLISTNAME* list) {
  if constexpr (std::is_constructible_v<P, bool, int>) return P(construct, mode);
  else return P(construct, mode, list);
}

// The sizing and the binding pass of a heap object, as JacPattern runs them.
template <class P>
void SizeAndBind(const Args& args, P& p) {
  for (int pass = 0; pass < 2; ++pass) {
    args(p);
    p.LastArgument();
  }
}

// A heap object after its sizing and binding passes, as JacPattern leaves it
// (without equations).
template <class P>
Owned<P> Bind(const Args& args, int mode = 0, QZ_COMPONENTLISTNAME* list = nullptr,
              Storage storage = Storage::Tests) {
  Owned<P> p(NewProc<P>(false, mode, list, storage));
  SizeAndBind(args, *p);
  return p;
}

// A model with one procedure-call statement of class P, made as the
// generated models make it: a stack object in SetUpEquations, a heap object
// in JacPattern, each with the model's component list if the class takes
// one. Its variables are the tests' own.
template <class P, class Owner = QZ_GENERICMODEL>
struct CallModel : Owner {
  Args args;
  int mode = 0;
  int id = 7;
  int flag = 0;
  const char* name = "Call";
  int firstGroup = 0;
  Storage storage = Storage::Tests;  // of the heap object

  CallModel() : Owner(false, nullptr) {}
  int SetUpEquations() override {
    firstGroup = QZ_ModelType::m_stLastGroup;
    int count = 0;
    P proc = StackProc<P>(true, mode, List());
    args(proc);
    this->m_nProcNonZeros += proc.NZAndEqnContribution(this, firstGroup + 1, count);
    return count;
  }
  int JacPattern(long long*& p, long long*& q, QZ_EquationType**) override {
    int count = 0;
    Owned<P> proc(NewProc<P>(false, mode, List(), storage));
    SizeAndBind(args, *proc);
    proc->CreateEquationsAndSetGroup(firstGroup + 1, id, p, q, count, this, name, flag);
    return count;
  }

 private:
  QZ_COMPONENTLISTNAME* List() {
    if constexpr (std::is_constructible_v<P, bool, int>) return nullptr;
    else return &this->ComponentList();
  }
};

// Registers `v` as property `name` of `model`.
inline void Own(QZ_Container& model, QZ_Type& v, const char* name) {
  v.AddProperty(&model, name, nullptr, 0, false);
}

// Registers each of `vars` as a property of `model`: `prefix`0, `prefix`1, ...
template <class Vars>
void OwnEach(QZ_Container& model, Vars& vars, const char* prefix) {
  for (std::size_t i = 0; i < vars.size(); ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%.40s%zu", prefix, i);
    Own(model, vars[i], name);
  }
}

// The variables of a statement's arguments, position by position: a
// scalar's variable, or an array's sizes and elements.
struct StatementArgs {
  struct Position {
    std::vector<int> sizes;  // empty for a scalar
    std::vector<QZ_VarParam*> elements;
  };
  std::deque<QZ_REALVARIABLE> reals;
  std::deque<QZ_INTEGERPARAMETER> ints;
  std::deque<QZ_STRINGPARAMETER> texts;
  std::vector<Position> at;

  // The arguments of one pass.
  Args Pass() const {
    return [this](QZ_DynamicProcExtensions& a) {
      for (const Position& p : at) {
        if (p.sizes.empty()) {
          a.Argument(*p.elements[0]);
          continue;
        }
        a.Argument();
        for (int s : p.sizes) a.SetDimensionSize(s);
        for (QZ_VarParam* e : p.elements) a.Element(*e);
      }
    };
  }

  // Registers every variable as a property of `model`: A0, A1, ...
  void OwnAll(QZ_Container& model) const {
    int k = 0;
    char name[16];
    for (const Position& p : at)
      for (QZ_VarParam* e : p.elements) {
        std::snprintf(name, sizeof name, "A%d", k++);
        Own(model, *e, name);
      }
  }
};

}  // namespace qztest
