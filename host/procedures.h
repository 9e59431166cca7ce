// Procedures: objects through which a model's procedure-call statement
// calls an outside routine. A statement builds one on the stack in
// SetUpEquations (sizing: arguments once, then NZAndEqnContribution) and one
// on the heap in JacPattern (arguments twice, each pass closed by
// LastArgument, then CreateEquationsAndSetGroup and Release). Each output
// element gives one procedure equation: output variable minus the routine's
// value, with a term for the output and for every input that is a solver
// variable.
#pragma once

#include <cstdint>

#include "host/api.h"
#include "host/models.h"

class QZHOST_API QZ_ProcedureType : public QZ_Unknown {
 public:
  QZ_ProcedureType();
  ~QZ_ProcedureType() override;
  virtual const char* ProcedureName() const = 0;
  // The number of procedure equations (output elements) of the object.
  virtual int EquationCount() const = 0;
  // Residuals of all the procedure's equations, written from values[position]
  // on; position advances past them. Negative on failure.
  virtual int Residuals(double* values, int& position) = 0;
  virtual int Jacobian(double* values, int& position) = 0;
};

// The host's procedure base with its routine-call state.
class QZHOST_API QZ_ProcedureType_F : public QZ_ProcedureType {
 public:
  QZ_ProcedureType_F();
  ~QZ_ProcedureType_F() override;
};

// How generated code hands a procedure its arguments and equations.
class QZHOST_API QZ_DynamicProcExtensions {
 public:
  virtual void Argument(QZ_VarParam& value) = 0;
  virtual void Argument(QZ_IntegerSetIter& index) = 0;
  virtual void Argument(QZ_StringSetIter& index) = 0;
  virtual void Argument(int value) = 0;
  virtual void Argument(double value) = 0;
  virtual void Argument(const char* value) = 0;
  virtual void Argument() = 0;  // a whole array: its sizes and elements follow
  virtual void SetDimensionSize(int size);  // one size of the array just opened
  virtual void Element(QZ_VarParam& value);  // one element of that array
  virtual void LastArgument() = 0;
  virtual int NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) = 0;
  virtual void CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q,
                                          int& count, QZ_ModelTypeEx* model, const char* name,
                                          int flag) = 0;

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

 private:
  QZ_ProcedureType* m_procedure;
  int m_ordinal;
  int m_id;
  int m_number;
  int m_flag;
};

// The standard library's limiter: three inputs (X, LO, HI) and one output Y;
// its equation makes Y equal to X held within [LO, HI].
class QZHOST_API QZProc_PLIMIT : public QZ_ProcedureType_F, public QZ_DynamicProcExtensions {
 public:
  QZProc_PLIMIT(bool construct, int mode);
  ~QZProc_PLIMIT() override;
  const char* ProcedureName() const override;
  int EquationCount() const override;
  int Residuals(double* values, int& position) override;
  int Jacobian(double* values, int& position) override;

  void Argument(QZ_VarParam& value) override;
  void Argument(QZ_IntegerSetIter& index) override;
  void Argument(QZ_StringSetIter& index) override;
  void Argument(int value) override;
  void Argument(double value) override;
  void Argument(const char* value) override;
  void Argument() override;
  void LastArgument() override;
  int NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) override;
  void CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q, int& count,
                                  QZ_ModelTypeEx* model, const char* name, int flag) override;

  // The limited value of the current inputs.
  double Limited() const;

 private:
  static constexpr int kArgs = 4;
  void Take(QZ_VarParam* value);
  QZ_VarParam* m_args[kArgs] = {};
  int m_taken = 0;      // arguments of the pass under way
  bool m_bad = false;   // an argument that is not a variable or parameter
  int m_mode;
};

// The standard library's component molar weights: no inputs, one output
// over a component list; its equations make each element of the output the
// molar weight of its component (from the host's component data).
class QZHOST_API QZProc_PMOLWEIGHTS : public QZ_ProcedureType_F, public QZ_DynamicProcExtensions {
 public:
  QZProc_PMOLWEIGHTS(bool construct, int mode, QZ_STRINGSET* components);
  ~QZProc_PMOLWEIGHTS() override;
  const char* ProcedureName() const override;
  int EquationCount() const override;
  int Residuals(double* values, int& position) override;
  int Jacobian(double* values, int& position) override;

  void Argument(QZ_VarParam& value) override;
  void Argument(QZ_IntegerSetIter& index) override;
  void Argument(QZ_StringSetIter& index) override;
  void Argument(int value) override;
  void Argument(double value) override;
  void Argument(const char* value) override;
  void Argument() override;
  void SetDimensionSize(int size) override;
  void Element(QZ_VarParam& value) override;
  void LastArgument() override;
  int NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) override;
  void CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q, int& count,
                                  QZ_ModelTypeEx* model, const char* name, int flag) override;

  struct State;

 private:
  State* m_s;
};

namespace qzhost {
// The molar weight the host's component data give a component (kg/kmol).
QZHOST_API double MolarWeight(const char* component);
}  // namespace qzhost
