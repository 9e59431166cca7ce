// Containers and models: the property list of a container, the equation
// services of a model (groups, non-zeros, equations, conditional branches,
// procedure calls) and the extension interface that receives equation
// streams.
//
// Decisions of this host, the same for every model:
// - Groups. QZ_ModelType::m_stLastGroup is shared by all models. A model
//   reads it as its first group and SetGroupLimits(g) raises it to g, so the
//   groups of a derived class follow its base's and no two models share one.
// - Every call made while the host drives a model is recorded against that
//   model; a call made while no model is driven is reported as an error.
// - The pattern: AddTerm of a variable or loop index in an equation writes one
//   8-byte entry at the first pattern pointer and advances it (terms of a
//   condition take none, as they take no non-zero); the host sizes the buffer
//   from what SetUpEquations declared and reports a term that would overrun.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/api.h"
#include "host/properties.h"

class QZ_ProcedureType;
class QZ_SetIter;

// A container of properties: models, ports, arrays, structures.
class QZHOST_API QZ_Container : public QZ_Type {
 public:
  QZ_Container();
  QZ_Container(const QZ_Container& other);
  QZ_Container& operator=(const QZ_Container& other);
  ~QZ_Container() override;

  int PropertyCount() const { return static_cast<int>(m_children->list.size()); }
  // In registration order; null out of range.
  QZ_Containable* Property(int index) const {
    return index >= 0 && index < PropertyCount() ? m_children->list[static_cast<std::size_t>(index)]
                                                 : nullptr;
  }
  QZ_Containable* FindProperty(const char* name) override;  // without regard to case
  QZ_Container* AsContainer() override;
  void AddChild(QZ_Containable* child);
  void RemoveChild(QZ_Containable* child);

  struct Children {
    std::vector<QZ_Containable*> list;
  };

 private:
  Children* m_children;
};

// A registered equation (named statement instance).
class QZHOST_API QZ_EquationType : public QZ_Unknown {
 public:
  explicit QZ_EquationType(const char* name);
  ~QZ_EquationType() override;
  const char* EquationName() const;  // the full name, suffix included

 protected:
  void SetName(const char* name, const char* suffix);

 private:
  struct Text;
  Text* m_name;
};

// The host interface that receives equation streams.
class QZHOST_API QZ_ModelExtensions {
 public:
  virtual int Compatibility();
  virtual void ResetExpressions();
  virtual void AddOp(int code, int index);
  virtual void AddTerm(QZ_StrSetValue& value, int index);
  virtual void AddTerm(QZ_IntSetValue& value, int index);
  virtual void AddTerm(QZ_SetValue& value, int index);
  virtual void AddTerm(QZ_SpecType value, int index);
  virtual void AddTerm(const char* value, int index);
  virtual void AddTerm(double value, int index);
  virtual void AddTerm(int value, int index);
  virtual void AddTerm(QZ_VarParam& value, long long*& p, long long*& q, int index);
  virtual void AddTerm(QZ_IntegerSetIter& value, long long*& p, long long*& q, int index);
  virtual void AddTerm(QZ_StringSetIter& value, long long*& p, long long*& q, int index);
  virtual void AddCondExpress(int first, const char* label, int depth);
  virtual void EndCondExpress(int index);
  virtual void AddProcExpression(QZ_ProcedureType* procedure, int output, int index,
                                 const char* label);

 protected:
  virtual ~QZ_ModelExtensions();
};

// The model's tally of procedure non-zeros: a procedure call's contribution
// is added to it right after the call's NZAndEqnContribution.
class QZHOST_API QZ_ProcNonZeroCount {
 public:
  QZ_ProcNonZeroCount& operator+=(int n);
  operator int() const { return m_count; }
  void Reset() { m_count = 0; }

 private:
  int m_count = 0;
};

class QZHOST_API QZ_ModelType : public QZ_Container {
 public:
  QZ_ModelType(bool construct, QZ_Container* owner);
  QZ_ModelType(const QZ_ModelType& other);
  QZ_ModelType& operator=(const QZ_ModelType& other);
  ~QZ_ModelType() override;

  // Life cycle; a generated class runs its base's operation first (SetDims:
  // last).
  void Construct();
  virtual void SetDims();
  virtual int ExecuteAssignments(int level, int context);
  virtual int SetUpEquations();
  virtual int JacPattern(long long*& p, long long*& q, QZ_EquationType** equations);
  virtual int Residuals(double* values, int first, int count);
  virtual int Jacobian(double* values, int first, int count);
  virtual const char* QZ_DefaultDESCRIPTION() const;
  virtual bool ContainerDerivesFrom(const char* name);
  // The script named `name` that the model carries for the host, as 16-bit
  // text (host/script.h); null, the host's answer, for a model without one.
  virtual const char16_t* Script(const char16_t* name, int option);
  const char* TypeName() const override;
  QZ_ModelType* AsModel() override;

  // Gives an internal index set its value, in both passes of the
  // assignments (recorded once, with the first).
  void InitialiseInternalIndexSet(QZ_Set& set, const QZ_Value& value, int pass);
  // Joins two ports of the model (an assignment of the model, with the
  // value's context, level and ordinal; `connection` is the connection
  // model, null for an unnamed one): both read connected. A multiport end
  // stands for its connection named after the other end's path, made if
  // need be. Returns 0, or -1 when an end is no port.
  int Connection(const QZ_Value& value, QZ_Container* connection, QZ_Type& first,
                 QZ_Type& second);

  // Equation set-up.
  static int m_stLastGroup;
  void SetGroupLimits(int group);
  void AddNonZero(QZ_VarParam& operand);
  void AddNonZero(QZ_SetIter& operand);
  void AddConditional();
  int SetLocalEqnCount(int count);
  QZ_ProcNonZeroCount m_nProcNonZeros;

  // Equation pattern.
  void AddEquation(const char* name, int& count, int group);
  void AddEquation(QZ_EquationType* equation, int& count, int group);
  void AddProcCall(QZ_ProcedureType* procedure, int group);

  // Joins two ports below the model (host/connection.h): both read
  // connected, and the join is recorded with the assignment's ordinal.
  // Negative when an end is no port.
  int Connection(QZ_Containable& first, QZ_Containable& second, int ordinal, int context,
                 int level);

  QZ_Container* Owner() const { return m_owner; }
  QZ_COMPONENTLISTNAME& ComponentList() { return m_componentList; }

 private:
  QZ_Container* m_owner;
  QZ_COMPONENTLISTNAME m_componentList;
};

class QZHOST_API QZ_ModelTypeEx : public QZ_ModelType, public QZ_ModelExtensions {
 public:
  QZ_ModelTypeEx(bool construct, QZ_Container* owner);
  ~QZ_ModelTypeEx() override;
};

// A structure: shares its model base's equation services and takes
// equation streams through its own extension interface.
class QZHOST_API QZ_StructureType : public QZ_ModelType {
 public:
  QZ_StructureType(bool construct, QZ_Container* owner);
  ~QZ_StructureType() override;
};

class QZHOST_API QZ_StructureTypeEx : public QZ_StructureType, public QZ_ModelExtensions {
 public:
  QZ_StructureTypeEx(bool construct, QZ_Container* owner);
  ~QZ_StructureTypeEx() override;
};

class QZHOST_API QZ_ModelTypeEx2 : public QZ_ModelTypeEx {
 public:
  QZ_ModelTypeEx2(bool construct, QZ_Container* owner);
  ~QZ_ModelTypeEx2() override;
};

// The generic base of generated models.
class QZHOST_API QZ_GENERICMODEL : public QZ_ModelTypeEx2 {
 public:
  QZ_GENERICMODEL(bool construct, QZ_Container* owner);
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
};

// The generic base of generated structures: shared data that models read,
// with no equations of their own.
class QZHOST_API QZ_GENERICSTRUCTURE : public QZ_ModelTypeEx2 {
 public:
  QZ_GENERICSTRUCTURE(bool construct, QZ_Container* owner);
  ~QZ_GENERICSTRUCTURE() override;
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
};

// A model's own message to the host, reported as the host reports its own:
// against the record of the model being driven (its path put first when the
// model is one of that model's sub-models), or, while no model is driven,
// kept and reported with the next run. An unknown kind is reported as an
// error that names it; a null text reads as "(no text)".
enum QZ_MessageKind : int {
  QZ_MessageError = 0,
  QZ_MessageWarning = 1,
};
QZHOST_API void QZ_HostMessage(QZ_ModelType* model, int kind, const char* text);
