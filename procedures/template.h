// The procedure template: everything a procedure class does except naming its
// routine and describing its arguments.
//
//   class QZ_EXPORT QZProc_NAME
//       : public QZ_ProcedureTemplate<QZProc_NAME, NIn, NOut, NDims, QZ_ProcedureType_F, Level> {
//    public:
//     QZProc_NAME(bool construct, int mode) { SetMode(construct, mode); }
//     const char* ProcedureName() const override;
//     const char* DLLName() const override;
//     static int Type(int position);            // 2 integer, 3 as 2, 4 real, 5 text
//     static int Dimensions(int position);      // 0 scalar, else the array's dimensions
//     static bool IsVariableInput(int position);  // write the input back after a call
//   };
//
// NIn inputs take positions 0..NIn-1, NOut outputs (reals) the next ones;
// NDims is the sum of Dimensions over all positions; Level is the interface
// level asked of the routine. A class may declare its own static
// ReturnsDerivatives, CreateDerivatives, NegateDerivatives, AlwaysCall and
// PostsetInputs; the template reaches them through P(), so the class's own
// declaration hides the host's default.
//
// Life of an object: in SetUpEquations one pass of arguments on a stack
// object, then NZAndEqnContribution; in JacPattern a heap object gets the same
// arguments twice, each pass closed by LastArgument (the sizing pass lays out
// the buffer, the binding pass records where each variable element lives),
// then CreateEquationsAndSetGroup registers one procedure equation per output
// element. While the host solves, Residuals and Jacobian run the routine
// through CallFn whenever an input changed.
//
// Argument buffer: 8-byte slots, one run per position in position order,
// inputs first: one slot for an integer or real, five (a 40-character field)
// for a text, an array's elements one after another with the first index
// fastest (a text array led by one pointer slot per element). The offset
// table holds each position's first slot plus the host's language base
// index; the dimension-size table every array's sizes in position order.
//
// The template's buffers (the saved outputs of a finite-difference sweep and
// the Jacobian cache it shares with the host) come from the host allocator
// directly, as everything the library allocates does, so the template
// behaves the same in whichever binary instantiates it.
#pragma once

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/owned.h"
#include "host/memory.h"
#include "host/procedures.h"

template <class Proc, int NIn, int NOut, int NDims, class HostBase, int DllLevel>
class QZ_ProcedureTemplate : public HostBase, public QZ_DynamicProcExtensions {
  static_assert(NIn >= 0 && NOut >= 0 && NDims >= 0, "negative argument counts");

 public:
  QZ_ProcedureTemplate();
  QZ_ProcedureTemplate(const QZ_ProcedureTemplate& other);
  QZ_ProcedureTemplate& operator=(const QZ_ProcedureTemplate& other);
  ~QZ_ProcedureTemplate() override;

  static constexpr int TotalArgs() { return NIn + NOut; }
  static constexpr int InputArgs() { return NIn; }
  static constexpr int OutputArgs() { return NOut; }
  bool ByReference(int position) const {
    return position >= 0 && position < kPositions && m_bByRef[position];
  }

  // Arguments, in the routine's position order.
  void Argument() override;
  void Argument(QZ_VarParam& value) override;
  void Argument(double value) override;
  void Argument(QZ_IntegerSetIter& index) override;
  void Argument(int value) override;
  void Argument(QZ_StringSetIter& index) override;
  void Argument(const char* value) override;
  void LastArgument() override;
  void SetDimensionSize(int size) override;
  void Element(QZ_VarParam& value) override;

  // Equations and non-zeros.
  int NZAndEqnContribution(QZ_StructureTypeEx* structure, int group, int& count) override;
  int NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) override;
  void CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q, int& count,
                                  QZ_StructureTypeEx* structure, const char* name,
                                  int flag) override;
  void CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q, int& count,
                                  QZ_ModelTypeEx* model, const char* name, int flag) override;

  // Values of the procedure equations.
  int Residuals(double* values, int& position) override;
  int Jacobian(double* values, int& position) override;

  // Layout.
  void SetArg(bool byRef);
  void SetOffset(std::int64_t slot);
  std::int64_t GetOffset(int position) const;
  const std::int64_t* GetOffsets(int position) const { return &m_iOffsets[position]; }
  void InitializeCStrings();

  // The routine call and its packing.
  int CallFn(QZ_ProcedureType::CallType type, bool flag);
  void PackInputVars();
  void PackOutputVars();
  bool PackVal(int value);
  bool PackVal(double value);
  bool PackVal(const char* text);
  bool PackVarInteger();
  bool PackVarReal();
  bool PackVarString();
  int GetIntegerArg(int position) const { return m_constValues[position].Integer(); }
  double GetRealArg(int position) const { return m_constValues[position].Real(); }
  const char* GetStringArg(int position) const { return m_constValues[position].String(); }
  void UnpackInputVars();

 protected:
  using HostBase::m_bCallNeeded;
  using HostBase::m_hostWord;
  using HostBase::m_nDerivatives;
  using HostBase::m_nHostCount;
  using HostBase::m_nInputElements;
  using HostBase::m_nInputSolverVars;
  using HostBase::m_nInputVars;
  using HostBase::m_nOutputElements;
  using HostBase::m_nOutputs;
  using HostBase::m_pArgBuffer;
  using HostBase::m_pDerivatives;
  using HostBase::m_pHostReals;
  using HostBase::m_pJacobianCache;
  using HostBase::m_pRoutine;
  using HostBase::m_pVarCursor;
  using HostBase::m_pVars;

  static constexpr int kPositions = NIn + NOut > 0 ? NIn + NOut : 1;
  static constexpr int kTextSize = 40;
  static constexpr double kRelativeStep = 1e-6;
  static constexpr double kEntryCap = 1.79769313486231e308;
  // More elements than any buffer can hold; below it no slot count overflows.
  static constexpr std::int64_t kMaxElements = std::int64_t{1} << 40;

  std::int64_t m_nElements = 0;  // of the array argument being dimensioned
  std::int32_t m_nDimsPending = 0;
  std::int32_t m_iDimSlot = 0;
  std::int32_t m_iFirstOutputDim = 0;
  std::int64_t m_nDimSizes[NDims + 1] = {};
  std::int32_t m_iArg = -1;
  std::int64_t m_iNextSlot = 0;
  std::int64_t m_iOffsets[kPositions] = {};
  double* m_pSavedOutputs = nullptr;
  bool m_bSizing = true;
  bool m_bByRef[kPositions] = {};
  ConstProcValue m_constValues[NIn + 1];
  bool m_bJacobianStale = true;
  std::int64_t m_nArgElements = 0;  // elements given to the current argument

 private:
  Proc* P() { return static_cast<Proc*>(this); }
  const Proc* P() const { return static_cast<const Proc*>(this); }

  void Misuse(const char* what);
  void CloseArgument();
  void CheckArgumentCount();
  void StoreVariable(std::int64_t index, QZ_VarParam* value);
  template <class V>
  void Constant(V value);
  int Contribution(QZ_ModelType* owner, int group, int& count);
  void CreateEquations(int group, int id, long long*& p, long long*& q, int& count,
                       QZ_ModelType* owner, QZ_ModelExtensions& x, const char* name, int flag);
  double* Slot(int position) { return m_pArgBuffer + GetOffset(position); }
  template <class Read, class PackArray>
  bool PackVariable(Read read, PackArray packArray);
  std::int64_t Elements(int& dimSlot, int position) const;
  template <class F>
  void ForEachInputElement(F&& f) const;
  template <class V>
  void Write(QZ_VarParam* v, V value, QZ_Value& holder, bool asDefault) const;
  template <class V>
  void WriteBack(QZ_VarParam* v, V value, QZ_Value& holder) const;
  void CopyFrom(const QZ_ProcedureTemplate& other);
  int Sweep(double* values, int& position, int result);
  void CachedRows(double* values, int& position) const;
  static double* NewDoubles(std::int64_t count);
};

// ---------------------------------------------------------------------------
// Construction, copies, destruction.

#define QZ_PROC_TEMPLATE \
  template <class Proc, int NIn, int NOut, int NDims, class HostBase, int DllLevel>
#define QZ_PROC QZ_ProcedureTemplate<Proc, NIn, NOut, NDims, HostBase, DllLevel>

QZ_PROC_TEMPLATE
QZ_PROC::QZ_ProcedureTemplate() : HostBase(), QZ_DynamicProcExtensions() {
  this->m_bHostFlag = false;
}

// A copy shares no buffer with its source: its saved outputs are made anew
// on first use.
QZ_PROC_TEMPLATE
QZ_PROC::QZ_ProcedureTemplate(const QZ_ProcedureTemplate& other)
    : HostBase(other), QZ_DynamicProcExtensions(other) {
  CopyFrom(other);
}

QZ_PROC_TEMPLATE
QZ_PROC& QZ_PROC::operator=(const QZ_ProcedureTemplate& other) {
  if (this == &other) return *this;
  HostBase::operator=(other);
  QZ_DynamicProcExtensions::operator=(other);
  CopyFrom(other);
  return *this;
}

QZ_PROC_TEMPLATE
void QZ_PROC::CopyFrom(const QZ_ProcedureTemplate& other) {
  m_nElements = other.m_nElements;
  m_nDimsPending = other.m_nDimsPending;
  m_iDimSlot = other.m_iDimSlot;
  m_iFirstOutputDim = other.m_iFirstOutputDim;
  for (int i = 0; i <= NDims; ++i) m_nDimSizes[i] = other.m_nDimSizes[i];
  m_iArg = other.m_iArg;
  m_iNextSlot = other.m_iNextSlot;
  for (int i = 0; i < kPositions; ++i) {
    m_iOffsets[i] = other.m_iOffsets[i];
    m_bByRef[i] = other.m_bByRef[i];
  }
  MyFree(m_pSavedOutputs);
  m_pSavedOutputs = nullptr;
  m_bSizing = other.m_bSizing;
  for (int i = 0; i <= NIn; ++i) m_constValues[i] = other.m_constValues[i];
  m_bJacobianStale = other.m_bJacobianStale;
  m_nArgElements = other.m_nArgElements;
}

QZ_PROC_TEMPLATE
QZ_PROC::~QZ_ProcedureTemplate() { MyFree(m_pSavedOutputs); }

QZ_PROC_TEMPLATE
double* QZ_PROC::NewDoubles(std::int64_t count) {
  if (count < 0) return nullptr;
  // The byte count in 64 bits; one that does not fit asks for the largest
  // size, which the allocator refuses.
  std::size_t bytes = static_cast<std::uint64_t>(count) >
                              std::numeric_limits<std::size_t>::max() / sizeof(double)
                          ? std::numeric_limits<std::size_t>::max()
                          : static_cast<std::size_t>(count) * sizeof(double);
  auto* block = static_cast<double*>(MyAllocate(bytes));
  for (std::int64_t i = 0; block && i < count; ++i) block[i] = 0.0;
  return block;
}

// ---------------------------------------------------------------------------
// Arguments.

QZ_PROC_TEMPLATE
void QZ_PROC::Misuse(const char* what) {
  if (!this->Misused()) this->ReportMisuse(what);
}

// The argument just given is complete: its dimension sizes and elements agree
// with the tables (sizing pass).
QZ_PROC_TEMPLATE
void QZ_PROC::CloseArgument() {
  if (!m_bSizing || m_iArg < 0 || m_iArg >= TotalArgs()) return;
  char text[160];
  if (m_nDimsPending > 0) {
    std::snprintf(text, sizeof text, "argument %d is given fewer dimension sizes than its %d",
                  m_iArg + 1, P()->Dimensions(m_iArg));
    Misuse(text);
    return;
  }
  std::int64_t expected = !m_bByRef[m_iArg] ? 0 : P()->Dimensions(m_iArg) == 0 ? 1 : m_nElements;
  if (m_nArgElements != expected) {
    std::snprintf(text, sizeof text, "argument %d is given %" PRId64 " elements; it has %" PRId64,
                  m_iArg + 1, m_nArgElements, expected);
    Misuse(text);
  }
}

QZ_PROC_TEMPLATE
void QZ_PROC::CheckArgumentCount() {
  CloseArgument();
  if (m_iArg + 1 < TotalArgs()) {
    char text[120];
    std::snprintf(text, sizeof text, "it is given %d arguments; its routine takes %d", m_iArg + 1,
                  TotalArgs());
    Misuse(text);
  }
}

QZ_PROC_TEMPLATE
void QZ_PROC::SetArg(bool byRef) {
  CloseArgument();
  m_nArgElements = 0;
  if (m_iArg + 1 >= TotalArgs()) {
    char text[120];
    std::snprintf(text, sizeof text, "it is given more than the %d arguments of its routine",
                  TotalArgs());
    Misuse(text);
    m_iArg = TotalArgs();  // the argument and its elements are passed over
    return;
  }
  ++m_iArg;
  m_bByRef[m_iArg] = byRef;
  if (!m_bSizing) return;
  SetOffset(m_iNextSlot);
  m_nDimsPending = P()->Dimensions(m_iArg);
  if (m_nDimsPending == 0)
    m_iNextSlot += (HostBase::TypeSize(P()->Type(m_iArg)) + 7) / 8;
  else
    m_nElements = 1;
  if (m_iArg == NIn) m_iFirstOutputDim = m_iDimSlot;
}

QZ_PROC_TEMPLATE
void QZ_PROC::SetOffset(std::int64_t slot) {
  m_iOffsets[m_iArg] = slot + this->LanguageBaseIndex();
}

QZ_PROC_TEMPLATE
std::int64_t QZ_PROC::GetOffset(int position) const {
  return m_iOffsets[position] - this->LanguageBaseIndex();
}

QZ_PROC_TEMPLATE
void QZ_PROC::Argument() {
  SetArg(true);
  if (m_iArg < TotalArgs() && P()->Dimensions(m_iArg) == 0)
    Misuse("an array is given at a scalar position");
}

QZ_PROC_TEMPLATE
void QZ_PROC::Argument(QZ_VarParam& value) {
  SetArg(true);
  if (m_iArg < TotalArgs() && P()->Dimensions(m_iArg) != 0) {
    Misuse("a single variable is given at an array position");
    return;
  }
  Element(value);
}

// A constant: only at a scalar input position.
QZ_PROC_TEMPLATE
template <class V>
void QZ_PROC::Constant(V value) {
  SetArg(false);
  if (m_iArg < 0 || m_iArg >= TotalArgs()) return;
  if (m_iArg >= NIn || P()->Dimensions(m_iArg) != 0) {
    Misuse("a constant is given at an output or array position");
    return;
  }
  m_nInputElements += 1;
  m_constValues[m_iArg] = value;
}

QZ_PROC_TEMPLATE
void QZ_PROC::Argument(double value) { Constant(value); }
QZ_PROC_TEMPLATE
void QZ_PROC::Argument(int value) { Constant(value); }
QZ_PROC_TEMPLATE
void QZ_PROC::Argument(const char* value) { Constant(value); }
QZ_PROC_TEMPLATE
void QZ_PROC::Argument(QZ_IntegerSetIter& index) { Constant(index.Integer()); }
QZ_PROC_TEMPLATE
void QZ_PROC::Argument(QZ_StringSetIter& index) { Constant(index.String()); }

QZ_PROC_TEMPLATE
void QZ_PROC::SetDimensionSize(int size) {
  if (!m_bSizing) return;
  if (m_iArg < 0 || m_iArg >= TotalArgs() || m_nDimsPending <= 0 || m_iDimSlot >= NDims) {
    Misuse("a dimension size is given that the argument does not have");
    return;
  }
  if (size < 0) {
    Misuse("a negative dimension size");
    size = 0;
  }
  m_nDimSizes[m_iDimSlot++] = size;
  if (__builtin_mul_overflow(m_nElements, static_cast<std::int64_t>(size), &m_nElements)) {
    Misuse("an array too large for the argument buffer");
    m_nElements = 0;
  }
  if (--m_nDimsPending > 0) return;
  // The slots, in 64 bits: a text array's pointer slots, then its elements.
  std::int64_t typeSize = HostBase::TypeSize(P()->Type(m_iArg));
  if (m_nElements > kMaxElements) {
    Misuse("an array too large for the argument buffer");
    m_nElements = 0;
  }
  if (!this->IsFortran() && P()->Type(m_iArg) == 5) m_iNextSlot += m_nElements;
  m_iNextSlot += (m_nElements * typeSize + 7) / 8;
}

QZ_PROC_TEMPLATE
void QZ_PROC::StoreVariable(std::int64_t index, QZ_VarParam* value) {
  if (!m_pVars) return;  // no storage: already reported
  if (index >= this->VariableCapacity()) {
    Misuse("its binding pass gives more elements than its sizing pass");
    return;
  }
  m_pVars[index] = value;
}

QZ_PROC_TEMPLATE
void QZ_PROC::Element(QZ_VarParam& value) {
  if (m_iArg < 0 || m_iArg >= TotalArgs()) {
    if (m_iArg < 0) Misuse("an element is given before any argument");
    return;
  }
  if (!m_bByRef[m_iArg]) {
    Misuse("an element is given to a constant argument");
    return;
  }
  ++m_nArgElements;
  if (m_iArg < NIn) {
    if (m_bSizing) {
      if (value.IsSolverVariable()) ++m_nInputSolverVars;
    } else {
      StoreVariable(m_nInputVars, &value);
    }
    ++m_nInputVars;
    ++m_nInputElements;
  } else {
    if (!m_bSizing) StoreVariable(m_nInputVars + m_nOutputElements, &value);
    ++m_nOutputElements;
  }
}

QZ_PROC_TEMPLATE
void QZ_PROC::LastArgument() {
  if (!m_bSizing) return;
  CheckArgumentCount();
  P()->CreateDerivatives();
  std::int64_t firstOutput = NOut > 0 && m_iArg >= NIn ? GetOffset(NIn) : m_iNextSlot;
  this->FinalizeConstruction(firstOutput, m_iNextSlot);
  m_nInputElements = 0;
  m_nOutputElements = 0;
  m_nInputVars = 0;
  m_iArg = -1;
  m_nArgElements = 0;
  m_bSizing = false;
}

// Fills the pointer slots of every text array input with the addresses of
// its fields (PackStringArray does the same as it packs).
QZ_PROC_TEMPLATE
void QZ_PROC::InitializeCStrings() {
  if (this->IsFortran() || !m_pArgBuffer) return;
  int dim = 0;
  for (int p = 0; p < NIn; ++p) {
    if (P()->Dimensions(p) == 0) continue;
    std::int64_t n = Elements(dim, p);
    if (P()->Type(p) != 5) continue;
    char* pointers = reinterpret_cast<char*>(Slot(p));
    char* fields = reinterpret_cast<char*>(Slot(p) + n);
    for (std::int64_t k = 0; k < n; ++k) {
      char* at = fields + k * HostBase::TypeSize(5);
      std::memcpy(pointers + k * 8, &at, sizeof at);
    }
  }
}

// The element count of `position` (1 for a scalar) from the dimension sizes
// at dimSlot, which moves past them.
QZ_PROC_TEMPLATE
std::int64_t QZ_PROC::Elements(int& dimSlot, int position) const {
  std::int64_t n = 1;
  if constexpr (NDims > 0) {
    for (int d = P()->Dimensions(position); d > 0 && dimSlot >= 0 && dimSlot < NDims; --d)
      n *= m_nDimSizes[dimSlot++];
  }
  return n;
}

// f(variable, element index) for every input element in argument order; the
// variable is null for a constant, which counts as one element.
QZ_PROC_TEMPLATE
template <class F>
void QZ_PROC::ForEachInputElement(F&& f) const {
  QZ_VarParam** cursor = m_pVars;
  QZ_VarParam** end = m_pVars ? m_pVars + m_nInputVars : nullptr;
  std::int64_t e = 0;
  int dim = 0;
  for (int p = 0; p < NIn; ++p) {
    std::int64_t n = Elements(dim, p);
    if (!m_bByRef[p]) {
      f(static_cast<QZ_VarParam*>(nullptr), e++);
      continue;
    }
    for (std::int64_t i = 0; i < n && cursor < end; ++i) f(*cursor++, e++);
  }
}

// ---------------------------------------------------------------------------
// Equations and non-zeros.

QZ_PROC_TEMPLATE
int QZ_PROC::Contribution(QZ_ModelType* owner, int group, int& count) {
  if (owner) owner->SetGroupLimits(group);
  if (m_bSizing) CheckArgumentCount();
  if (this->Misused()) return 0;
  std::int64_t nonZeros = m_nOutputElements * (static_cast<std::int64_t>(m_nInputSolverVars) + 1);
  if (nonZeros > std::numeric_limits<int>::max() ||
      m_nOutputElements > std::numeric_limits<int>::max() - count) {
    Misuse("more equations or non-zeros than a model can count");
    return 0;
  }
  count += static_cast<int>(m_nOutputElements);
  return static_cast<int>(nonZeros);
}

QZ_PROC_TEMPLATE
int QZ_PROC::NZAndEqnContribution(QZ_StructureTypeEx* structure, int group, int& count) {
  return Contribution(structure, group, count);
}

QZ_PROC_TEMPLATE
int QZ_PROC::NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) {
  return Contribution(model, group, count);
}

QZ_PROC_TEMPLATE
void QZ_PROC::CreateEquations(int group, int id, long long*& p, long long*& q, int& count,
                              QZ_ModelType* owner, QZ_ModelExtensions& x, const char* name,
                              int flag) {
  if (!m_bSizing && m_pVars && m_nInputVars + m_nOutputElements != this->VariableCapacity())
    Misuse("its binding pass gives other elements than its sizing pass");
  if (m_bSizing || !m_pVars || this->Misused() || m_nOutputElements == 0) {
    owner->AddProcCall(nullptr, group);
    return;
  }
  char suffix[1024];
  std::memset(suffix, 0, sizeof suffix);
  suffix[0] = '[';
  int ordinal = 1;
  int dim = m_iFirstOutputDim;
  QZ_VarParam** output = m_pVars + m_nInputVars;
  for (int j = NIn; j < TotalArgs(); ++j) {
    int head = 1 + std::snprintf(suffix + 1, sizeof suffix - 1, "%d", j - NIn + 1);
    bool array = P()->Dimensions(j) > 0;
    std::int64_t n = Elements(dim, j);
    for (std::int64_t l = 1; l <= n; ++l, ++output) {
      if (array)
        std::snprintf(suffix + head, sizeof suffix - head, "_%" PRId64 "]", l);
      else
        std::snprintf(suffix + head, sizeof suffix - head, "]");
      int e = ordinal++;
      auto* equation = qz::New<QZ_Owned<QZ_ProcedureEquationType>>(
          static_cast<QZ_ProcedureType*>(this), e, id, static_cast<QZ_Containable*>(owner), name,
          count, flag, static_cast<const char*>(suffix));
      if (!equation) {
        Misuse("no storage for a procedure equation");
        continue;
      }
      owner->AddEquation(equation, count, group);
      x.AddProcExpression(this, e, count - 1, name);
      x.AddTerm(**output, p, q, count - 1);
      for (std::int32_t i = 0; i < m_nInputVars; ++i)
        if (m_pVars[i]->IsSolverVariable()) x.AddTerm(*m_pVars[i], p, q, count - 1);
    }
  }
  owner->AddProcCall(this, group);
}

QZ_PROC_TEMPLATE
void QZ_PROC::CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q,
                                         int& count, QZ_StructureTypeEx* structure,
                                         const char* name, int flag) {
  if (structure) CreateEquations(group, id, p, q, count, structure, *structure, name, flag);
}

QZ_PROC_TEMPLATE
void QZ_PROC::CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q,
                                         int& count, QZ_ModelTypeEx* model, const char* name,
                                         int flag) {
  if (model) CreateEquations(group, id, p, q, count, model, *model, name, flag);
}

// ---------------------------------------------------------------------------
// The routine call.

QZ_PROC_TEMPLATE
int QZ_PROC::CallFn(QZ_ProcedureType::CallType type, bool flag) {
  if (this->Misused()) return QZ_ProcedureType::kMisused;
  if (m_bSizing || !m_pArgBuffer || !m_pVars) return QZ_ProcedureType::kNoStorage;
  int t = type;
  switch (t) {
    case QZ_ProcedureType::CallValues:
    case QZ_ProcedureType::CallJacobian:
      t = P()->ReturnsDerivatives() ? QZ_ProcedureType::CallDerivatives
                                    : QZ_ProcedureType::CallValues;
      [[fallthrough]];
    case QZ_ProcedureType::CallDerivatives:
      m_bCallNeeded = !(this->LastCall(t) && !P()->AlwaysCall() && NIn != 0);
      break;
    case QZ_ProcedureType::CallPre:
      if (this->LastCall(QZ_ProcedureType::CallPre)) return 0;
      for (std::int64_t i = 0; i < m_nDerivatives; ++i) m_pDerivatives[i] = 0.0;
      m_bCallNeeded = true;
      break;
    case QZ_ProcedureType::CallPost:
      if (this->LastCall(QZ_ProcedureType::CallPost) || this->LastCall(QZ_ProcedureType::CallNone))
        return 0;
      m_bCallNeeded = true;
      break;
    default: break;
  }
  PackInputVars();
  if (!m_bCallNeeded) return 0;
  m_bJacobianStale = true;
  if (P()->PresetOutputs()) PackOutputVars();
  std::int64_t status = 1;
  std::int64_t callType = t;
  std::int64_t hostCount = m_nHostCount;
  int result = this->EnsureCompatibleDLLLoaded(DllLevel);
  if (result < 0) return result;
  QZ_COMPONENTLISTNAME* list = this->ComponentListName();
  if (list) list->BeginPropertiesCall();
  QZ_ProcedureRoutine routine = this->GetProcedureAddress(m_pRoutine);
  routine(m_pArgBuffer, &m_nDimSizes[0], m_pArgBuffer, &m_nDimSizes[m_iFirstOutputDim],
          m_iOffsets, m_iOffsets + NIn, &status, &m_hostWord,
          m_pHostReals, &hostCount, m_pDerivatives, &m_nOutputElements, &m_nInputElements,
          &callType);
  if (list) list->EndPropertiesCall();
  result = this->CheckIFailAndOutputs(status, t, flag);
  if (result >= 0 && (this->LastCall(QZ_ProcedureType::CallValues) ||
                      this->LastCall(QZ_ProcedureType::CallDerivatives))) {
    if (P()->PostsetInputs()) UnpackInputVars();
    if (this->LastCall(QZ_ProcedureType::CallDerivatives)) P()->NegateDerivatives();
  }
  return result;
}

QZ_PROC_TEMPLATE
void QZ_PROC::PackInputVars() {
  m_iDimSlot = 0;
  m_iArg = 0;
  m_pVarCursor = m_pVars;
  while (m_iArg < NIn) {
    int p = m_iArg;
    switch (P()->Type(p)) {
      case 2:
      case 3:
        if (ByReference(p)) PackVarInteger();
        else PackVal(GetIntegerArg(p));
        break;
      case 4:
        if (ByReference(p)) PackVarReal();
        else PackVal(GetRealArg(p));
        break;
      case 5:
        if (ByReference(p)) PackVarString();
        else PackVal(GetStringArg(p));
        break;
      default: {
        // Nothing to pack; the cursors still pass over the argument.
        int dim = m_iDimSlot;
        std::int64_t n = Elements(dim, p);
        if (ByReference(p)) m_pVarCursor += n;
        m_iDimSlot = dim;
        ++m_iArg;
        break;
      }
    }
  }
}

QZ_PROC_TEMPLATE
void QZ_PROC::PackOutputVars() {
  double* out = Slot(NIn);
  for (std::int32_t i = 0; i < m_nOutputs; ++i) out[i] = (*m_pVarCursor++)->Real();
}

QZ_PROC_TEMPLATE
bool QZ_PROC::PackVal(int value) {
  double* slot = Slot(m_iArg++);
  std::int64_t wide = value, old;
  std::memcpy(&old, slot, sizeof old);
  if (old != wide) {
    std::memcpy(slot, &wide, sizeof wide);
    m_bCallNeeded = true;
  }
  return m_bCallNeeded;
}

QZ_PROC_TEMPLATE
bool QZ_PROC::PackVal(double value) {
  double* slot = Slot(m_iArg++);
  if (*slot != value) {  // a NaN on either side is never equal: always a change
    *slot = value;
    m_bCallNeeded = true;
  }
  return m_bCallNeeded;
}

QZ_PROC_TEMPLATE
bool QZ_PROC::PackVal(const char* text) {
  return this->PackStr(reinterpret_cast<char*>(Slot(m_iArg++)), text);
}

// A variable argument: a scalar through PackVal, an array through the host's
// array packing, which takes its elements' variables from m_pVarCursor.
QZ_PROC_TEMPLATE
template <class Read, class PackArray>
bool QZ_PROC::PackVariable(Read read, PackArray packArray) {
  int p = m_iArg;
  int n = P()->Dimensions(p);
  if (n == 0) return PackVal(read(*m_pVarCursor++));
  packArray(Slot(p), n, &m_nDimSizes[m_iDimSlot]);
  ++m_iArg;
  m_iDimSlot += n;
  return m_bCallNeeded;
}

QZ_PROC_TEMPLATE
bool QZ_PROC::PackVarInteger() {
  return PackVariable([](QZ_VarParam* v) { return v->Integer(); },
                      [this](double* first, int n, const std::int64_t* sizes) {
                        this->PackIntegerArray(reinterpret_cast<std::int64_t*>(first), n, sizes);
                      });
}

QZ_PROC_TEMPLATE
bool QZ_PROC::PackVarReal() {
  return PackVariable([](QZ_VarParam* v) { return v->Real(); },
                      [this](double* first, int n, const std::int64_t* sizes) {
                        this->PackRealArray(first, n, sizes);
                      });
}

QZ_PROC_TEMPLATE
bool QZ_PROC::PackVarString() {
  return PackVariable([](QZ_VarParam* v) { return v->String(); },
                      [this](double* first, int n, const std::int64_t* sizes) {
                        this->PackStringArray(reinterpret_cast<char*>(first), n, sizes);
                      });
}

// Sets a variable: through Assign of a default-form value when its value is
// a default, else as the host's own write.
QZ_PROC_TEMPLATE
template <class V>
void QZ_PROC::Write(QZ_VarParam* v, V value, QZ_Value& holder, bool asDefault) const {
  if (asDefault) {
    holder.ResetValue(value);
    v->Assign(holder);
  } else {
    v->SetCurrentValue(SUValue(value));
  }
}

// A value the routine changed goes back to its variable, and the update
// controller hears of it.
QZ_PROC_TEMPLATE
template <class V>
void QZ_PROC::WriteBack(QZ_VarParam* v, V value, QZ_Value& holder) const {
  Write(v, value, holder, v->IsDefaultAssignment());
  if (QZ_IncrementalUpdate* controller = this->UpdateController()) controller->ValueChanged(v, 0);
}

QZ_PROC_TEMPLATE
void QZ_PROC::UnpackInputVars() {
  m_iDimSlot = 0;
  m_pVarCursor = m_pVars;
  QZ_Value holder(0.0, QZ_SolverWriteWord);
  for (int p = 0; p < NIn; ++p) {
    int dim = m_iDimSlot;
    std::int64_t n = Elements(dim, p);
    m_iDimSlot = dim;
    if (!ByReference(p)) continue;
    if (!P()->IsVariableInput(p)) {
      m_pVarCursor += n;
      continue;
    }
    double* first = Slot(p);
    switch (P()->Type(p)) {
      case 2:
      case 3:
        for (std::int64_t i = 0; i < n; ++i) {
          QZ_VarParam* v = *m_pVarCursor++;
          std::int64_t slot;
          std::memcpy(&slot, first + i, sizeof slot);
          if (v->IsSolverVariable() && static_cast<std::int64_t>(v->Integer()) != slot)
            WriteBack(v, static_cast<double>(slot), holder);
        }
        break;
      case 4:
        for (std::int64_t i = 0; i < n; ++i) {
          QZ_VarParam* v = *m_pVarCursor++;
          double slot = first[i], current = v->Real();
          if (v->IsSolverVariable() && current != slot) WriteBack(v, slot, holder);
        }
        break;
      case 5: {
        const char* fields = reinterpret_cast<const char*>(first);
        if (P()->Dimensions(p) > 0 && !this->IsFortran()) fields += n * 8;  // pointer slots
        for (std::int64_t i = 0; i < n; ++i) {
          QZ_VarParam* v = *m_pVarCursor++;
          char text[kTextSize + 1];
          std::memcpy(text, fields + i * kTextSize, kTextSize);
          text[kTextSize] = '\0';
          for (int k = kTextSize - 1; k >= 0 && (text[k] == ' ' || text[k] == '\0'); --k)
            text[k] = '\0';
          if (text[0] == '\0') continue;
          if (v->IsSolverVariable() && v->String() && std::strcmp(v->String(), text) != 0)
            WriteBack(v, static_cast<const char*>(text), holder);
        }
        break;
      }
      default: m_pVarCursor += n; break;
    }
  }
  m_iDimSlot = 0;
  m_iArg = 0;
}

// ---------------------------------------------------------------------------
// Residuals and Jacobian.

QZ_PROC_TEMPLATE
int QZ_PROC::Residuals(double* values, int& position) {
  int rc = CallFn(QZ_ProcedureType::CallValues, true);
  if (rc < 0) {
    position += m_nOutputs;
    return rc;
  }
  const double* out = Slot(NIn);
  for (std::int32_t k = 0; k < m_nOutputs; ++k)
    values[position++] = m_pVars[m_nInputVars + k]->Real() - out[k];
  return rc;
}

// Each equation's row from the cache: 1.0, then the entry of every input
// element that is a solver variable (0.0 without a cache).
QZ_PROC_TEMPLATE
void QZ_PROC::CachedRows(double* values, int& position) const {
  const std::int64_t columns = m_nInputSolverVars;
  for (std::int32_t k = 0; k < m_nOutputs; ++k) {
    values[position++] = 1.0;
    std::int64_t written = 0;
    ForEachInputElement([&](QZ_VarParam* v, std::int64_t e) {
      if (!v || !v->IsSolverVariable() || written == columns) return;
      values[position++] = m_pJacobianCache ? m_pJacobianCache[k * m_nInputElements + e] : 0.0;
      ++written;
    });
    for (; written < columns; ++written) values[position++] = 0.0;
  }
}

QZ_PROC_TEMPLATE
int QZ_PROC::Jacobian(double* values, int& position) {
  if (!m_pJacobianCache) {
    std::int64_t entries = 0;
    if (__builtin_mul_overflow(m_nInputElements, m_nOutputElements, &entries)) entries = -1;
    m_pJacobianCache = NewDoubles(entries);
    if (!m_pJacobianCache) {
      CachedRows(values, position);
      return QZ_ProcedureType::kNoStorage;
    }
  }
  int result = CallFn(QZ_ProcedureType::CallJacobian, true);
  if (result >= 0 && !P()->ReturnsDerivatives() && m_bJacobianStale)
    return Sweep(values, position, result);
  CachedRows(values, position);
  return result;
}

// Forward differences: one routine run per input element that is a solver
// variable, each perturbed alone; then the object is left as after a plain
// values call at the unperturbed inputs.
QZ_PROC_TEMPLATE
int QZ_PROC::Sweep(double* values, int& position, int result) {
  const std::int32_t m = m_nOutputs;
  if (!m_pSavedOutputs) m_pSavedOutputs = NewDoubles(m);
  if (!m_pSavedOutputs) {
    CachedRows(values, position);
    return QZ_ProcedureType::kNoStorage;
  }
  double* out = Slot(NIn);
  std::memcpy(m_pSavedOutputs, out, static_cast<std::size_t>(m) * sizeof(double));
  QZ_Value holder(0.0, QZ_SolverWriteWord);
  const int r0 = position;
  const std::int64_t columns = m_nInputSolverVars;
  const std::int64_t row = columns + 1;
  QZ_IncrementalUpdate* controller = this->UpdateController();
  std::int64_t c = 0;
  bool failed = false;
  auto column = [&](std::int32_t k) -> double& { return values[r0 + k * row + 1 + c]; };
  ForEachInputElement([&](QZ_VarParam* v, std::int64_t) {
    if (!v || !v->IsSolverVariable() || c == columns) return;
    if (controller && !controller->IncludesVariable(v)) {
      for (std::int32_t k = 0; k < m; ++k) column(k) = 0.0;
      ++c;
      return;
    }
    const double x = v->Real();
    double h = std::fabs(x) > 1.0 ? kRelativeStep * std::fabs(x) : kRelativeStep;
    const double lower = v->QZ_LOWERValue(), upper = v->QZ_UPPERValue();
    // A comparison with a value that is not a number counts as within.
    auto within = [&](double y) { return !(y < lower) && !(y > upper); };
    double trial;
    if (within(x + h)) trial = x + h;
    else if (within(x - h)) trial = x - h;
    else trial = upper - x >= x - lower ? upper : lower;
    h = trial - x;
    if (h == 0.0) {
      // Both bounds at x: no step to take; the column holds 0.0.
      for (std::int32_t k = 0; k < m; ++k) column(k) = 0.0;
      ++c;
      return;
    }
    // The value is set and restored in the same form.
    const bool asDefault = v->IsDefaultAssignment();
    Write(v, trial, holder, asDefault);
    int rc = CallFn(QZ_ProcedureType::CallValues, true);
    Write(v, x, holder, asDefault);
    if (rc < 0) {
      if (result >= 0) result = rc;
      failed = true;
      for (std::int32_t k = 0; k < m; ++k) column(k) = 0.0;
      ++c;
      return;
    }
    for (std::int32_t k = 0; k < m; ++k) {
      double d = out[k] - m_pSavedOutputs[k];
      if (std::fabs(h) > 1.0 || std::fabs(d) <= std::fabs(h) * kEntryCap)
        column(k) = -d / h;
      else
        column(k) = (h < 0.0) != (d < 0.0) ? kEntryCap : -kEntryCap;
    }
    ++c;
  });
  for (; c < columns; ++c)  // solver inputs the binding pass did not meet
    for (std::int32_t k = 0; k < m; ++k) column(k) = 0.0;
  for (std::int32_t k = 0; k < m; ++k) values[r0 + k * row] = 1.0;
  position = static_cast<int>(r0 + m * row);
  // The cache takes the rows just written.
  c = 0;
  ForEachInputElement([&](QZ_VarParam* v, std::int64_t e) {
    if (!v || !v->IsSolverVariable() || c == columns) return;
    for (std::int32_t k = 0; k < m; ++k)
      m_pJacobianCache[k * m_nInputElements + e] = values[r0 + k * row + 1 + c];
    ++c;
  });
  PackInputVars();
  std::memcpy(out, m_pSavedOutputs, static_cast<std::size_t>(m) * sizeof(double));
  // A failed perturbed call leaves the Jacobian to be built again.
  m_bJacobianStale = failed;
  return result;
}

#undef QZ_PROC
#undef QZ_PROC_TEMPLATE
