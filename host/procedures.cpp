#include "host/procedures.h"

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

#include "host/memory.h"
#include "host/recorder.h"

// ---------------------------------------------------------------------------
// The routine registry and the call log.

struct DLLFunction {
  std::string dll;
  std::string name;
  QZ_ProcedureRoutine routine = nullptr;  // null once unregistered
  int level = 0;
};

namespace qzhost {

namespace {

struct Registry {
  std::mutex lock;
  // Entries are never freed: a procedure may hold one as its m_pRoutine.
  std::vector<std::unique_ptr<DLLFunction>> entries;
  std::vector<ProcedureCall> calls;
};

DLLFunction* FindEntry(Registry& r, const char* dll, const char* name) {
  for (auto& e : r.entries)
    if (SUValue::CompareCI(e->dll.c_str(), dll) == 0 && e->name == (name ? name : ""))
      return e.get();
  return nullptr;
}

void Put(Registry& r, const char* dll, const char* name, QZ_ProcedureRoutine routine, int level) {
  DLLFunction* e = FindEntry(r, dll, name);
  if (!e) {
    r.entries.push_back(std::make_unique<DLLFunction>());
    e = r.entries.back().get();
    e->dll = dll ? dll : "";
    e->name = name ? name : "";
  }
  e->routine = routine;
  e->level = level;
}

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // outlives every static destructor
  return *registry;
}

}  // namespace

ProcedureDefaults& ProcedureSettings() {
  static ProcedureDefaults defaults;
  return defaults;
}

void RegisterRoutine(const char* dll, const char* name, QZ_ProcedureRoutine routine, int level) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  Put(r, dll, name, routine, level);
}

bool UnregisterRoutine(const char* dll, const char* name) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  DLLFunction* e = FindEntry(r, dll, name);
  if (!e || !e->routine) return false;
  e->routine = nullptr;
  return true;
}

std::vector<ProcedureCall> ProcedureCalls() {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  return r.calls;
}

void ClearProcedureCalls() {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.calls.clear();
}

}  // namespace qzhost

// ---------------------------------------------------------------------------
// QZ_IncrementalUpdate, ConstProcValue

QZ_IncrementalUpdate::~QZ_IncrementalUpdate() = default;
void QZ_IncrementalUpdate::ValueChanged(QZ_VarParam*, int) {}
bool QZ_IncrementalUpdate::IncludesVariable(QZ_VarParam*) { return true; }

ConstProcValue::ConstProcValue() : m_int(0) {}
ConstProcValue::ConstProcValue(const ConstProcValue& other) : m_int(0) { *this = other; }

ConstProcValue& ConstProcValue::operator=(const ConstProcValue& other) {
  if (this == &other) return *this;
  switch (other.m_kind) {
    case Int: return *this = other.m_int;
    case Dbl: return *this = other.m_real;
    case Text: return *this = other.m_text;
    case None: Clear(); return *this;
  }
  return *this;
}

ConstProcValue::~ConstProcValue() { Clear(); }

void ConstProcValue::Clear() {
  if (m_kind == Text) delete[] m_text;
  m_kind = None;
  m_int = 0;
}

ConstProcValue& ConstProcValue::operator=(int value) {
  Clear();
  m_kind = Int;
  m_int = value;
  return *this;
}

ConstProcValue& ConstProcValue::operator=(double value) {
  Clear();
  m_kind = Dbl;
  m_real = value;
  return *this;
}

ConstProcValue& ConstProcValue::operator=(const char* value) {
  if (!value) value = "";
  std::size_t n = std::strlen(value);
  char* copy = new char[n + 1];
  std::memcpy(copy, value, n + 1);
  Clear();
  m_kind = Text;
  m_text = copy;
  return *this;
}

int ConstProcValue::Integer() const {
  switch (m_kind) {
    case Int: return m_int;
    case Dbl: return static_cast<int>(m_real);
    default: return 0;
  }
}

double ConstProcValue::Real() const {
  switch (m_kind) {
    case Int: return m_int;
    case Dbl: return m_real;
    default: return 0.0;
  }
}

const char* ConstProcValue::String() const { return m_kind == Text ? m_text : ""; }

// ---------------------------------------------------------------------------
// QZ_ProcedureType

namespace {

// A zeroed block of n doubles (or pointers) from the host allocator; null
// when n is negative or the block cannot be had.
template <class T>
T* Zeroed(std::int64_t n) {
  if (n < 0) return nullptr;
  std::size_t bytes =
      static_cast<std::uint64_t>(n) > std::numeric_limits<std::size_t>::max() / sizeof(T)
          ? std::numeric_limits<std::size_t>::max()
          : static_cast<std::size_t>(n) * sizeof(T);
  void* block = MyAllocate(bytes);
  if (block && bytes) std::memset(block, 0, bytes);
  return static_cast<T*>(block);
}

// A copy of n entries from the host allocator; null when there is no storage.
template <class T>
T* CopyOf(const T* from, std::int64_t n) {
  T* to = Zeroed<T>(n);
  if (to && n > 0) std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(T));
  return to;
}

// a * b, or -1 when it overflows or either is negative.
std::int64_t Product(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (a < 0 || b < 0 || __builtin_mul_overflow(a, b, &r)) return -1;
  return r;
}

}  // namespace

// A procedure object starts with the reference of the code that made it; that
// code releases it once the host has taken what it keeps.
QZ_ProcedureType::QZ_ProcedureType() { AddRef(); }

QZ_ProcedureType::QZ_ProcedureType(const QZ_ProcedureType& other) : QZ_Unknown(other) {
  AddRef();
  CopyBuffers(other);
}

QZ_ProcedureType& QZ_ProcedureType::operator=(const QZ_ProcedureType& other) {
  if (this != &other) {
    FreeBuffers();
    CopyBuffers(other);
  }
  return *this;
}

QZ_ProcedureType::~QZ_ProcedureType() { FreeBuffers(); }

void QZ_ProcedureType::FreeBuffers() {
  MyFree(m_pArgBuffer);
  MyFree(m_pJacobianCache);
  MyFree(m_pDerivatives);
  MyFree(m_pVars);
  m_pArgBuffer = nullptr;
  m_pJacobianCache = nullptr;
  m_pDerivatives = nullptr;
  m_pVars = nullptr;
  m_pVarCursor = nullptr;
  m_nSlots = 0;
  m_nVarCapacity = 0;
  m_nDerivatives = 0;
}

// Own copies of the buffers; no Jacobian cache, and no last call, so that the
// copy's first call runs the routine and fills what it needs.
void QZ_ProcedureType::CopyBuffers(const QZ_ProcedureType& other) {
  m_pHostReals = other.m_pHostReals;
  m_nHostCount = other.m_nHostCount;
  m_pRoutine = other.m_pRoutine;
  m_hostWord = other.m_hostWord;
  m_nInputSolverVars = other.m_nInputSolverVars;
  m_nInputVars = other.m_nInputVars;
  m_nOutputs = other.m_nOutputs;
  m_nInputElements = other.m_nInputElements;
  m_nOutputElements = other.m_nOutputElements;
  m_bHostFlag = other.m_bHostFlag;
  m_bCallNeeded = other.m_bCallNeeded;
  m_lastCall = CallNone;
  m_bMisused = other.m_bMisused;
  bool lost = false;
  auto copy = [&lost](auto*& to, auto* from, std::int64_t n, std::int64_t& size) {
    if (!from) return;
    to = CopyOf(from, n);
    if (to) size = n;
    lost = lost || !to;
  };
  copy(m_pArgBuffer, other.m_pArgBuffer, other.m_nSlots, m_nSlots);
  copy(m_pVars, other.m_pVars, other.m_nVarCapacity, m_nVarCapacity);
  copy(m_pDerivatives, other.m_pDerivatives, other.m_nDerivatives, m_nDerivatives);
  if (m_pVars && other.m_pVarCursor) m_pVarCursor = m_pVars + (other.m_pVarCursor - other.m_pVars);
  if (lost) {
    FreeBuffers();
    qzhost::detail::ReportStray("no storage for the buffers of a copied procedure");
  }
}

QZ_COMPONENTLISTNAME* QZ_ProcedureType::ComponentListName() const { return nullptr; }
int QZ_ProcedureType::Precall(bool) { return 0; }
int QZ_ProcedureType::Postcall(bool) { return 0; }

QZ_VarParam* QZ_ProcedureType::OutputVar(int index) const {
  if (!m_pVars || index < 0 || index >= m_nOutputs) return nullptr;
  return m_pVars[m_nInputVars + index];
}

bool QZ_ProcedureType::ReturnsDerivatives() {
  return qzhost::ProcedureSettings().returnsDerivatives;
}
void QZ_ProcedureType::CreateDerivatives() {}
void QZ_ProcedureType::NegateDerivatives() {}
bool QZ_ProcedureType::AlwaysCall() { return qzhost::ProcedureSettings().alwaysCall; }
bool QZ_ProcedureType::PostsetInputs() { return qzhost::ProcedureSettings().postsetInputs; }
bool QZ_ProcedureType::PresetOutputs() const { return qzhost::ProcedureSettings().presetOutputs; }

void QZ_ProcedureType::SetMode(bool construct, int mode) {
  m_bHostFlag = construct;
  m_hostWord = mode;
}

int QZ_ProcedureType::TypeSize(int typeCode) {
  switch (typeCode) {
    case 2:
    case 3:
    case 4: return 8;
    case 5: return 40;
    default: return 0;
  }
}

void QZ_ProcedureType::ReportMisuse(const char* what) {
  m_bMisused = true;
  qzhost::detail::ReportStray(std::string("procedure ") + ProcedureName() + ": " +
                              (what ? what : "misused"));
}

void QZ_ProcedureType::FinalizeConstruction(std::int64_t firstOutputSlot, std::int64_t slots) {
  FreeBuffers();
  if (slots - firstOutputSlot != m_nOutputElements)
    ReportMisuse("its outputs must be reals, one slot for each output element");
  if (m_nOutputElements > std::numeric_limits<std::int32_t>::max() ||
      m_nInputVars + m_nOutputElements > std::numeric_limits<std::int32_t>::max()) {
    ReportMisuse("more elements than a procedure can hold");
    return;
  }
  m_nOutputs = static_cast<std::int32_t>(m_nOutputElements);
  std::int64_t vars = m_nInputVars + m_nOutputElements;
  m_pArgBuffer = Zeroed<double>(slots);
  m_pVars = Zeroed<QZ_VarParam*>(vars);
  if (!m_pDerivatives) HandleDerivatives(false);
  if (!m_pArgBuffer || !m_pVars || !m_pDerivatives) {
    FreeBuffers();
    qzhost::detail::ReportStray(std::string("procedure ") + ProcedureName() +
                                ": no storage for its buffers");
    return;
  }
  m_nSlots = slots;
  m_nVarCapacity = vars;
}

void QZ_ProcedureType::HandleDerivatives(bool negate) {
  std::int64_t n = Product(m_nInputElements, m_nOutputElements);
  if (!negate) {
    if (m_pDerivatives) return;
    m_pDerivatives = Zeroed<double>(n);
    m_nDerivatives = m_pDerivatives ? n : 0;
    return;
  }
  if (!m_pJacobianCache) m_pJacobianCache = Zeroed<double>(n);
  if (!m_pJacobianCache || !m_pDerivatives || n != m_nDerivatives) {
    // The derivatives of this call are lost: the next call runs again.
    m_lastCall = CallNone;
    return;
  }
  for (std::int64_t i = 0; i < n; ++i) m_pJacobianCache[i] = -m_pDerivatives[i];
}

bool QZ_ProcedureType::LastCall(int type) const {
  if (type < 0) return m_lastCall < 0;
  return m_lastCall == type;
}

int QZ_ProcedureType::EnsureCompatibleDLLLoaded(int level) {
  qzhost::Registry& r = qzhost::TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  DLLFunction* e = qzhost::FindEntry(r, DLLName(), ProcedureName());
  m_pRoutine = nullptr;
  if (!e || !e->routine) return kRoutineMissing;
  if (e->level != 0 && e->level != level) return kIncompatible;
  m_pRoutine = e;
  return 0;
}

namespace {
// Stands in for a routine that is not there: the call fails.
void MissingRoutine(double*, std::int64_t*, double*, std::int64_t*, std::int64_t*, std::int64_t*,
                    std::int64_t* status, std::int64_t*, double*, std::int64_t*, double*,
                    std::int64_t*, std::int64_t*, std::int64_t*) {
  *status = -1;
}
}  // namespace

QZ_ProcedureRoutine QZ_ProcedureType::GetProcedureAddress(DLLFunction* routine) const {
  return routine && routine->routine ? routine->routine : MissingRoutine;
}

int QZ_ProcedureType::CheckIFailAndOutputs(std::int64_t status, int type, bool flag) {
  int result = status < 0 ? kRoutineFailed : 0;
  m_lastCall = result < 0 ? CallNone : type;
  qzhost::ProcedureCall call;
  call.procedure = this;
  call.dll = DLLName();
  call.routine = ProcedureName();
  call.callType = type;
  call.status = status;
  call.flag = flag;
  call.result = result;
  qzhost::Registry& r = qzhost::TheRegistry();
  std::lock_guard<std::mutex> guard(r.lock);
  r.calls.push_back(std::move(call));
  return result;
}

QZ_IncrementalUpdate* QZ_ProcedureType::UpdateController() const {
  return qzhost::ProcedureSettings().updateController;
}

namespace {

// The element count of an array argument, or -1 when the cursor would leave
// the variable table.
std::int64_t ArrayElements(int dims, const std::int64_t* sizes, QZ_VarParam** cursor,
                           QZ_VarParam** vars, std::int64_t capacity) {
  std::int64_t n = 1;
  for (int d = 0; d < dims; ++d) n = Product(n, sizes[d]);
  if (n < 0 || !vars || !cursor || cursor < vars || n > capacity - (cursor - vars)) return -1;
  return n;
}

}  // namespace

bool QZ_ProcedureType::PackIntegerArray(std::int64_t* first, int dims, const std::int64_t* sizes) {
  std::int64_t n = ArrayElements(dims, sizes, m_pVarCursor, m_pVars, m_nVarCapacity);
  if (n < 0) {
    ReportMisuse("an integer array reaches past its variables");
    return m_bCallNeeded;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    std::int64_t value = (*m_pVarCursor++)->Integer();
    std::int64_t old;
    std::memcpy(&old, first + i, sizeof old);
    if (old != value) {
      std::memcpy(first + i, &value, sizeof value);
      m_bCallNeeded = true;
    }
  }
  return m_bCallNeeded;
}

bool QZ_ProcedureType::PackRealArray(double* first, int dims, const std::int64_t* sizes) {
  std::int64_t n = ArrayElements(dims, sizes, m_pVarCursor, m_pVars, m_nVarCapacity);
  if (n < 0) {
    ReportMisuse("a real array reaches past its variables");
    return m_bCallNeeded;
  }
  for (std::int64_t i = 0; i < n; ++i) {
    double value = (*m_pVarCursor++)->Real();
    if (first[i] != value) {  // a NaN is never equal: always a change
      first[i] = value;
      m_bCallNeeded = true;
    }
  }
  return m_bCallNeeded;
}

// ---------------------------------------------------------------------------
// QZ_ProcedureType_F

QZ_ProcedureType_F::QZ_ProcedureType_F()
    : m_baseIndex(qzhost::ProcedureSettings().languageBaseIndex) {}
QZ_ProcedureType_F::QZ_ProcedureType_F(const QZ_ProcedureType_F& other) = default;
QZ_ProcedureType_F& QZ_ProcedureType_F::operator=(const QZ_ProcedureType_F& other) = default;
QZ_ProcedureType_F::~QZ_ProcedureType_F() = default;

bool QZ_ProcedureType_F::PackStr(char* field, const char* text) {
  constexpr int kField = 40;
  char packed[kField];
  std::memset(packed, ' ', kField);
  if (text) {
    std::size_t n = std::strlen(text);
    std::memcpy(packed, text, n < kField ? n : kField);
  }
  if (std::memcmp(field, packed, kField) != 0) {
    std::memcpy(field, packed, kField);
    m_bCallNeeded = true;
  }
  return m_bCallNeeded;
}

bool QZ_ProcedureType_F::PackStringArray(char* first, int dims, const std::int64_t* sizes) {
  std::int64_t n = ArrayElements(dims, sizes, m_pVarCursor, m_pVars, VariableCapacity());
  if (n < 0) {
    ReportMisuse("a string array reaches past its variables");
    return m_bCallNeeded;
  }
  char* fields = first;
  if (!IsFortran()) {
    // One pointer slot per element, each at its field.
    fields = first + n * 8;
    for (std::int64_t i = 0; i < n; ++i) {
      char* at = fields + i * TypeSize(5);
      std::memcpy(first + i * 8, &at, sizeof at);
    }
  }
  for (std::int64_t i = 0; i < n; ++i)
    PackStr(fields + i * TypeSize(5), (*m_pVarCursor++)->String());
  return m_bCallNeeded;
}

QZ_DynamicProcExtensions::~QZ_DynamicProcExtensions() = default;

// ---------------------------------------------------------------------------
// QZ_ProcedureEquationType

QZ_ProcedureEquationType::QZ_ProcedureEquationType(QZ_ProcedureType* procedure, int ordinal,
                                                   int id, QZ_Containable* container,
                                                   const char* name, int number, int flag,
                                                   const char* suffix)
    : QZ_EquationType(name),
      m_procedure(procedure),
      m_ordinal(ordinal),
      m_id(id),
      m_container(container),
      m_number(number),
      m_flag(flag) {
  SetName(name, suffix);
  if (m_procedure) m_procedure->AddRef();
}

QZ_ProcedureEquationType::~QZ_ProcedureEquationType() {
  if (m_procedure) m_procedure->Release();
}
