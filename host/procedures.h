// Procedures: objects through which a model's procedure-call statement calls
// an outside routine. A statement builds one on the stack in SetUpEquations
// (one argument pass, then NZAndEqnContribution) and one on the heap in
// JacPattern (a sizing pass and a binding pass, each closed by LastArgument,
// then CreateEquationsAndSetGroup and Release). Each output element gives one
// procedure equation: output variable minus the routine's value, with a term
// for the output and for every input element that is a solver variable.
//
// The machinery that packs arguments, calls the routine and supplies residuals
// and Jacobian is the procedure template (procedures/template.h); the host
// provides the bases below, the buffers, and the routines.
//
// Decisions of this host, the same for every procedure:
// - Routines. There are no routine libraries to load: routines live in an
//   in-process registry (RegisterRoutine), found by the procedure's DLLName,
//   compared without regard to case, and its ProcedureName, compared exactly.
//   EnsureCompatibleDLLLoaded looks the pair up before every call and sets
//   m_pRoutine; a missing routine (or one registered for another interface
//   level) is a negative status and the routine is not called. The standard
//   library registers, as the host library loads, the host's own routines
//   (library "qzhost") and the stand-ins of the outside libraries "Fluxion"
//   and "Stocklib" (stdlib/).
// - Status word and result. The status word is preset to 1; a routine
//   reports failure by leaving it negative. CheckIFailAndOutputs turns a
//   negative word into kRoutineFailed and anything else into 0; it checks the
//   status word only, reports nothing, and appends the call to the call log
//   (ProcedureCalls) with the flag it was given.
// - The last-call record that LastCall consults is "none" (-1) at
//   construction and after any failed call, so an unchanged call after a
//   failure runs the routine again; LastCall(t) with t < 0 answers whether
//   the record is "none".
// - Defaults of the static customisation points (a class's own declaration
//   wins, AlwaysCall included): ReturnsDerivatives false, AlwaysCall false,
//   PostsetInputs true; PresetOutputs false; CreateDerivatives and
//   NegateDerivatives do nothing. Tests change them through
//   ProcedureSettings().
// - Buffers. FinalizeConstruction allocates the argument buffer (zeroed), the
//   variable table (room for exactly the elements of the sizing pass) and the
//   derivative array, all from the host allocator (MyAllocate); m_nOutputs
//   is the sizing pass's output element count. The derivative array has
//   m_nInputElements x m_nOutputElements entries, routine output j's
//   derivative with respect to input element i at index j*m_nInputElements+i,
//   the layout of the Jacobian cache. HandleDerivatives(false) allocates it,
//   HandleDerivatives(true) stores minus it into m_pJacobianCache, allocating
//   the cache (zeroed) when missing. The base frees every buffer, the
//   Jacobian cache included, with MyFree. A failed allocation is reported
//   against the model being driven; the object then refuses to run
//   (kNoStorage). A failed HandleDerivatives(true) sets the last-call record
//   to "none" so that the next call runs the routine again.
// - Misuse. An argument sequence the routine's tables do not allow (too many
//   or too few arguments, a constant at an output or array position, a
//   dimension size too many, element counts that differ from the sizes or
//   between the passes) is reported against the model being driven with
//   ReportMisuse; the object then registers no equation and refuses to run
//   (kMisused).
// - Host values handed to the routine: m_hostWord is the mode given to
//   SetMode, m_pHostReals is null and m_nHostCount 0; m_bHostFlag is the
//   construct flag given to SetMode.
// - The language base index is fixed per object when it is constructed, from
//   ProcedureSettings().languageBaseIndex (0 unless a test sets it).
//   IsFortran() is false: a string array carries one pointer slot per element,
//   which PackStringArray fills.
// - A write-back or a perturbation of a variable whose IsDefaultAssignment()
//   is true goes through Assign of a default-form QZ_Value (value, word); the
//   word 0x3E000000 means nothing more to this host.
// - ConstProcValue keeps its own copy of a text, so a constant taken from a
//   set iterator stays valid after the iterator is gone.
// - Copies: a copied procedure has its own copies of the buffers, no Jacobian
//   cache, and the last-call record "none".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/models.h"

// An outside routine: fourteen pointers, no result.
using QZ_ProcedureRoutine = void (*)(double* inputs, std::int64_t* inputDims, double* outputs,
                                     std::int64_t* outputDims, std::int64_t* inputOffsets,
                                     std::int64_t* outputOffsets, std::int64_t* status,
                                     std::int64_t* hostWord, double* hostReals,
                                     std::int64_t* hostCount, double* derivatives,
                                     std::int64_t* outputCount, std::int64_t* inputCount,
                                     std::int64_t* callType);

// The host's handle of a registered routine.
struct DLLFunction;

// The host's update controller: told of every value a procedure writes back,
// and asked which variables take part in a finite-difference Jacobian.
class QZHOST_API QZ_IncrementalUpdate {
 public:
  virtual ~QZ_IncrementalUpdate();
  virtual void ValueChanged(QZ_VarParam* variable, int flag);
  virtual bool IncludesVariable(QZ_VarParam* variable);
};

// One by-value argument: an int, a double or a text (copied).
class QZHOST_API ConstProcValue {
 public:
  ConstProcValue();
  ConstProcValue(const ConstProcValue& other);
  ConstProcValue& operator=(const ConstProcValue& other);
  ~ConstProcValue();
  ConstProcValue& operator=(int value);
  ConstProcValue& operator=(double value);
  ConstProcValue& operator=(const char* value);  // null is the empty text

  int Integer() const;        // a real truncates; a text 0
  double Real() const;        // an integer widens; a text 0.0
  const char* String() const;  // "" unless a text

 private:
  enum Kind : int { None, Int, Dbl, Text };
  void Clear();
  Kind m_kind = None;
  union {
    int m_int;
    double m_real;
    char* m_text;
  };
};

class QZHOST_API QZ_ProcedureType : public QZ_Unknown {
 public:
  // Call types of a routine run.
  enum CallType : int {
    CallNone = -1,        // only asked of LastCall
    CallValues = 0,
    CallPre = 1,
    CallPost = 2,
    CallJacobian = 3,     // values for a Jacobian
    CallDerivatives = 4,  // values and derivatives
  };

  // Negative results of the host's services.
  enum Status : int {
    kRoutineFailed = -1,   // the routine left its status word negative
    kRoutineMissing = -2,  // no routine registered for DLLName and ProcedureName
    kIncompatible = -3,    // the routine is registered for another interface level
    kNoStorage = -4,       // the object has no buffers: not bound, or no storage
    kMisused = -5,         // the object's arguments broke its tables
  };

  QZ_ProcedureType();
  QZ_ProcedureType(const QZ_ProcedureType& other);
  QZ_ProcedureType& operator=(const QZ_ProcedureType& other);
  ~QZ_ProcedureType() override;

  virtual const char* ProcedureName() const = 0;
  virtual const char* DLLName() const = 0;
  virtual QZ_COMPONENTLISTNAME* ComponentListName() const;  // null
  // The values of all the procedure's equations, from values[position] on;
  // position advances past them. Negative on failure.
  virtual int Jacobian(double* values, int& position) = 0;
  virtual int Residuals(double* values, int& position) = 0;
  virtual int Precall(bool flag);   // 0
  virtual int Postcall(bool flag);  // 0
  virtual QZ_VarParam* OutputVar(int index) const;  // output element index, or null

  // Customisation points; a procedure class's own declaration wins.
  static bool ReturnsDerivatives();
  static void CreateDerivatives();
  static void NegateDerivatives();
  static bool AlwaysCall();
  static bool PostsetInputs();
  bool PresetOutputs() const;

  void SetMode(bool construct, int mode);
  static int TypeSize(int typeCode);  // 8 for codes 2 to 4, 40 for 5, else 0

  // End of the sizing pass: the first output slot and the number of slots.
  void FinalizeConstruction(std::int64_t firstOutputSlot, std::int64_t slots);
  void HandleDerivatives(bool negate);

  bool LastCall(int type) const;
  int EnsureCompatibleDLLLoaded(int level);
  QZ_ProcedureRoutine GetProcedureAddress(DLLFunction* routine) const;  // never null
  int CheckIFailAndOutputs(std::int64_t status, int type, bool flag);
  QZ_IncrementalUpdate* UpdateController() const;

  // An array argument's values from the variables at m_pVarCursor, one per
  // element (the product of the dims sizes), advancing it; m_bCallNeeded is
  // raised when a slot changes. They return m_bCallNeeded.
  bool PackIntegerArray(std::int64_t* first, int dims, const std::int64_t* sizes);
  bool PackRealArray(double* first, int dims, const std::int64_t* sizes);

  // An argument sequence the procedure's tables do not allow.
  void ReportMisuse(const char* what);
  bool Misused() const { return m_bMisused; }

  // The number of procedure equations (output elements), the argument
  // buffer's slots, and the room of the variable table.
  int EquationCount() const { return m_nOutputs; }
  std::int64_t ArgumentSlots() const { return m_nSlots; }
  std::int64_t VariableCapacity() const { return m_nVarCapacity; }
  int LastCallType() const { return m_lastCall; }

 protected:
  double* m_pArgBuffer = nullptr;
  double* m_pJacobianCache = nullptr;
  double* m_pDerivatives = nullptr;
  double* m_pHostReals = nullptr;
  std::int32_t m_nHostCount = 0;
  std::int64_t m_nDerivatives = 0;
  DLLFunction* m_pRoutine = nullptr;
  std::int64_t m_hostWord = 0;
  std::int32_t m_nInputSolverVars = 0;
  std::int32_t m_nInputVars = 0;
  std::int32_t m_nOutputs = 0;
  std::int64_t m_nInputElements = 0;
  std::int64_t m_nOutputElements = 0;
  QZ_VarParam** m_pVars = nullptr;
  QZ_VarParam** m_pVarCursor = nullptr;
  bool m_bHostFlag = false;
  bool m_bCallNeeded = false;

 private:
  void FreeBuffers();
  void CopyBuffers(const QZ_ProcedureType& other);
  int m_lastCall = CallNone;
  std::int64_t m_nSlots = 0;
  std::int64_t m_nVarCapacity = 0;
  bool m_bMisused = false;
};

class QZHOST_API QZ_ProcedureType_F : public QZ_ProcedureType {
 public:
  QZ_ProcedureType_F();
  QZ_ProcedureType_F(const QZ_ProcedureType_F& other);
  QZ_ProcedureType_F& operator=(const QZ_ProcedureType_F& other);
  ~QZ_ProcedureType_F() override;

  // One 40-character field, blank-filled; raises m_bCallNeeded when it
  // changes and returns m_bCallNeeded.
  bool PackStr(char* field, const char* text);
  // A string array: its pointer slots (IsFortran false), then its fields.
  bool PackStringArray(char* first, int dims, const std::int64_t* sizes);
  bool IsFortran() const { return false; }
  int LanguageBaseIndex() const { return m_baseIndex; }

 private:
  int m_baseIndex;
};

// How generated code hands a procedure its arguments and equations.
class QZHOST_API QZ_DynamicProcExtensions {
 public:
  virtual void Argument() = 0;  // opens an array argument
  virtual void Argument(QZ_VarParam& value) = 0;
  virtual void Argument(double value) = 0;
  virtual void Argument(QZ_IntegerSetIter& index) = 0;
  virtual void Argument(int value) = 0;
  virtual void Argument(QZ_StringSetIter& index) = 0;
  virtual void Argument(const char* value) = 0;
  virtual void LastArgument() = 0;
  virtual int NZAndEqnContribution(QZ_StructureTypeEx* structure, int group, int& count) = 0;
  virtual int NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) = 0;
  virtual void CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q,
                                          int& count, QZ_StructureTypeEx* structure,
                                          const char* name, int flag) = 0;
  virtual void CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q,
                                          int& count, QZ_ModelTypeEx* model, const char* name,
                                          int flag) = 0;
  virtual void SetDimensionSize(int size) = 0;
  virtual void Element(QZ_VarParam& value) = 0;

 protected:
  virtual ~QZ_DynamicProcExtensions();
};

// One procedure equation; the host owns it once added.
class QZHOST_API QZ_ProcedureEquationType : public QZ_EquationType {
 public:
  QZ_ProcedureEquationType(QZ_ProcedureType* procedure, int ordinal, int id,
                           QZ_Containable* container, const char* name, int number, int flag,
                           const char* suffix);
  ~QZ_ProcedureEquationType() override;
  QZ_ProcedureType* Procedure() const { return m_procedure; }
  int Ordinal() const { return m_ordinal; }
  int StatementId() const { return m_id; }
  int Flag() const { return m_flag; }
  int Number() const { return m_number; }
  QZ_Containable* Container() const { return m_container; }

 private:
  QZ_ProcedureType* m_procedure;
  int m_ordinal;
  int m_id;
  QZ_Containable* m_container;
  int m_number;
  int m_flag;
};

namespace qzhost {

// The host's defaults of the procedure customisation points and services.
struct ProcedureDefaults {
  bool returnsDerivatives = false;
  bool alwaysCall = false;
  bool postsetInputs = true;
  bool presetOutputs = false;
  int languageBaseIndex = 0;  // taken by each procedure when it is constructed
  QZ_IncrementalUpdate* updateController = nullptr;
};
QZHOST_API ProcedureDefaults& ProcedureSettings();

// The routine registry. Registering a pair again replaces its routine; level
// 0 serves every interface level.
QZHOST_API void RegisterRoutine(const char* dll, const char* name, QZ_ProcedureRoutine routine,
                                int level = 0);
QZHOST_API bool UnregisterRoutine(const char* dll, const char* name);

// A routine of a stand-in library, with the names and the interface level it
// is registered under; each stand-in library lists its routines so.
struct LibraryRoutine {
  const char* dll;
  const char* name;
  QZ_ProcedureRoutine routine;
  int level;  // the interface level it is built for
};

// The call log: one entry per routine run, in order.
struct ProcedureCall {
  const QZ_ProcedureType* procedure = nullptr;
  std::string dll;
  std::string routine;
  int callType = 0;
  std::int64_t status = 0;
  bool flag = false;
  int result = 0;
};
QZHOST_API std::vector<ProcedureCall> ProcedureCalls();
QZHOST_API void ClearProcedureCalls();

}  // namespace qzhost
