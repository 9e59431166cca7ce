// The property objects of the host: the reference-counted root, named
// properties, values that can be assigned, variables, parameters, sets, the
// proxies SPEC(), LOWER(), UPPER() and DERIVATIVE(), the standard variable
// types and the base of global links.
#pragma once

#include <cstdint>

#include "host/api.h"
#include "host/values.h"

class QZ_Container;

// Reference-counted root of every host object. An object made by new starts
// with no reference; the first AddRef is its owner's; the last Release
// destroys it through its own (virtual) deleting destructor. Objects held by
// value inside others are never released.
class QZHOST_API QZ_Unknown {
 public:
  virtual ~QZ_Unknown();
  virtual std::uint32_t AddRef();
  virtual std::uint32_t Release();
  std::uint32_t RefCount() const { return m_refs; }

 protected:
  QZ_Unknown() = default;
  QZ_Unknown(const QZ_Unknown&) {}
  QZ_Unknown& operator=(const QZ_Unknown&) { return *this; }

 private:
  std::uint32_t m_refs = 0;
};

// Results of QZ_VarParamProp::Assign.
enum QZ_AssignStatus : int {
  QZ_AssignApplied = 0,
  QZ_AssignOverridden = 1,  // a value given from outside the model stands
  QZ_AssignRejected = -1,   // wrong kind of value, or nothing to assign to
};

// A named property. Registration (AddProperty) gives it its name,
// description, unit expression, direction and the container it belongs to.
// Identity is not copied by assignment: assigning one property to another
// copies its value only.
class QZHOST_API QZ_Containable : public QZ_Unknown {
 public:
  QZ_Containable();
  QZ_Containable(const QZ_Containable& other);
  QZ_Containable& operator=(const QZ_Containable& other);
  ~QZ_Containable() override;

  const char* Name() const;          // "" until registered
  const char* Description() const;   // null when none
  const char* UnitExpression() const;
  int Direction() const;             // 0, or 4 input / 8 output port
  int HostPortKind() const;          // -1 until HostPortType is called
  bool IsRegistered() const;
  QZ_Containable* Parent() const;    // the container it was registered in

  virtual const char* TypeName() const;
  virtual bool IsSolverVariable() const;
  virtual void HostPortType(int code);

  // Gives the property its identity; the container, when it is one, lists it.
  // Used by the registration calls and by the host for objects it names.
  void SetIdentity(QZ_Containable* parent, const char* name, const char* description,
                   const char* unit, int direction);

  struct Identity;

 protected:
  QZ_Containable* Register(QZ_Containable* owner, const char* name, const char* description,
                           const char* unit, int direction);

 private:
  Identity* m_id;
};

// A property that holds a value and takes assignments.
class QZHOST_API QZ_VarParamProp : public QZ_Containable {
 public:
  QZ_VarParamProp();
  QZ_VarParamProp(const QZ_VarParamProp& other);
  QZ_VarParamProp& operator=(const QZ_VarParamProp& other);
  ~QZ_VarParamProp() override;

  // Records the assignment with the host and, unless a value given from
  // outside the model stands, stores the value.
  virtual QZ_AssignStatus Assign(const QZ_Value& value);

  // The current value and its readings.
  const SUValue& CurrentValue() const { return m_value; }
  double Real() const { return m_value.Real(); }
  int Integer() const { return m_value.Integer(); }
  bool Logical() const { return m_value.Logical(); }
  const char* String() const { return m_value.String(); }

  // The kind of value this property holds (QZ_VT_REAL, ...).
  virtual int ValueKind() const;
  // Whether `value` may be stored here; if not, why.
  virtual bool Accepts(const SUValue& value, const char** why) const;

  // A value given from outside the model (a specification of the user). It
  // wins over the model's own assignments from then on.
  bool SetExternal(const SUValue& value, const char** why);
  bool IsExternal() const { return m_external; }
  // The host's own write (solver values, evaluation states).
  void SetCurrentValue(const SUValue& value);
  // Whether the value stands as a default: nothing but a default-form value
  // (QZ_Value(value, word)) has been stored since the property was made; a
  // model's assignment, a value from outside and the host's own write end it.
  bool IsDefaultAssignment() const { return m_default && !m_external; }

 protected:
  virtual void Store(const SUValue& value);  // after conversion and checks
  SUValue m_value;
  bool m_external = false;
  bool m_default = true;
};

// A property with a type of its own: registration happens here.
class QZHOST_API QZ_Type : public QZ_VarParamProp {
 public:
  ~QZ_Type() override;
  QZ_Containable* AddProperty(QZ_Containable* owner, const char* name, const char* description,
                              int direction, bool flag);
  QZ_Containable* AddProperty(QZ_Containable* owner, const char* name, const char* description,
                              const char* unit, int direction, bool flag);
  QZ_Type& operator*() { return *this; }
};

// A property that can stand in an equation: variables, parameters, constants.
class QZHOST_API QZ_VarParam : public QZ_Type {
 public:
  ~QZ_VarParam() override;
  QZ_VarParam& operator*() { return *this; }
  // The bounds of the value: unbounded unless the property is a variable.
  virtual double QZ_LOWERValue() const;
  virtual double QZ_UPPERValue() const;
};

class QZ_REALVARIABLE;

// A proxy property of a variable or parameter: SPEC, LOWER, UPPER, VALUE.
// It belongs to its owner and is never registered.
class QZHOST_API QZ_AttributeProxy : public QZ_VarParamProp {
 public:
  enum Attribute { Spec, Lower, Upper };
  QZ_AttributeProxy(QZ_VarParamProp* owner, Attribute which);
  QZ_AttributeProxy(const QZ_AttributeProxy&) = delete;
  QZ_AttributeProxy& operator=(const QZ_AttributeProxy&) { return *this; }
  const char* TypeName() const override;
  int ValueKind() const override;
  bool Accepts(const SUValue& value, const char** why) const override;
  QZ_VarParamProp* Owner() const { return m_owner; }
  Attribute Which() const { return m_which; }

 protected:
  void Store(const SUValue& value) override;

 private:
  QZ_VarParamProp* m_owner;
  Attribute m_which;
};

// The time derivative of a variable as an equation operand.
class QZHOST_API QZ_DerivativeProxy : public QZ_VarParam {
 public:
  explicit QZ_DerivativeProxy(QZ_REALVARIABLE* owner);
  QZ_DerivativeProxy(const QZ_DerivativeProxy&) = delete;
  QZ_DerivativeProxy& operator=(const QZ_DerivativeProxy&) { return *this; }
  const char* TypeName() const override;
  bool IsSolverVariable() const override;
  int ValueKind() const override;
  QZ_REALVARIABLE* Variable() const { return m_owner; }

 protected:
  void Store(const SUValue& value) override;  // the variable's derivative value

 private:
  QZ_REALVARIABLE* m_owner;
};

// A real variable: value, bounds, specification and time derivative.
class QZHOST_API QZ_REALVARIABLE : public QZ_VarParam {
 public:
  explicit QZ_REALVARIABLE(bool init = true);
  QZ_REALVARIABLE(const QZ_REALVARIABLE& other);
  QZ_REALVARIABLE& operator=(const QZ_REALVARIABLE& other);
  ~QZ_REALVARIABLE() override;

  const char* TypeName() const override;
  bool IsSolverVariable() const override;
  int ValueKind() const override;
  double QZ_LOWERValue() const override;
  double QZ_UPPERValue() const override;

  double Lower() const { return m_lower; }
  double Upper() const { return m_upper; }
  QZ_SpecType CurrSpec() const { return m_spec; }
  double DerivativeValue() const { return m_derivative; }
  void SetDerivativeValue(double d) { m_derivative = d; }
  const char* Unit() const { return m_unit; }

  QZ_AttributeProxy& SPEC() { return m_specProxy; }
  QZ_AttributeProxy& LOWER() { return m_lowerProxy; }
  QZ_AttributeProxy& UPPER() { return m_upperProxy; }
  QZ_DerivativeProxy& DERIVATIVE() { return m_derivativeProxy; }
  QZ_REALVARIABLE& operator*() { return *this; }

 protected:
  QZ_REALVARIABLE(bool init, double value, double lower, double upper, const char* unit);

 private:
  friend class QZ_AttributeProxy;
  double m_lower = -1.0e30;
  double m_upper = 1.0e30;
  QZ_SpecType m_spec = QZ_Free;
  double m_derivative = 0.0;
  const char* m_unit = "";
  QZ_AttributeProxy m_specProxy{this, QZ_AttributeProxy::Spec};
  QZ_AttributeProxy m_lowerProxy{this, QZ_AttributeProxy::Lower};
  QZ_AttributeProxy m_upperProxy{this, QZ_AttributeProxy::Upper};
  QZ_DerivativeProxy m_derivativeProxy{this};
};

// Parameters: fixed values that models read and equations may use.
class QZHOST_API QZ_REALPARAMETER : public QZ_VarParam {
 public:
  explicit QZ_REALPARAMETER(bool init = true);
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_REALPARAMETER& operator*() { return *this; }

 protected:
  QZ_REALPARAMETER(bool init, double value);
};

class QZHOST_API QZ_INTEGERPARAMETER : public QZ_VarParam {
 public:
  explicit QZ_INTEGERPARAMETER(bool init = true);
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_INTEGERPARAMETER& operator*() { return *this; }
};

class QZHOST_API QZ_LOGICALPARAMETER : public QZ_VarParam {
 public:
  explicit QZ_LOGICALPARAMETER(bool init = true);
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_LOGICALPARAMETER& operator*() { return *this; }
};

// A text parameter, optionally restricted to a valid list.
class QZHOST_API QZ_STRINGPARAMETER : public QZ_VarParam {
 public:
  explicit QZ_STRINGPARAMETER(bool init = true);
  QZ_STRINGPARAMETER(const QZ_STRINGPARAMETER& other);
  QZ_STRINGPARAMETER& operator=(const QZ_STRINGPARAMETER& other);
  ~QZ_STRINGPARAMETER() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  bool Accepts(const SUValue& value, const char** why) const override;
  const SUValue& ValidList() const { return m_valid; }
  QZ_STRINGPARAMETER& operator*() { return *this; }

 protected:
  QZ_STRINGPARAMETER(bool init, const char* value, const char* validText);

 private:
  QZ_SetValue m_valid;  // empty: any text
};

// A set of texts (index sets, the component list, set-valued globals).
class QZHOST_API QZ_STRINGSET : public QZ_Type {
 public:
  explicit QZ_STRINGSET(bool init = true);
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_STRINGSET& operator*() { return *this; }
};

// The component list of a model. A procedure that works over a component
// list brackets every run of its routine with BeginPropertiesCall and
// EndPropertiesCall; the list counts how deep it is inside such brackets.
class QZHOST_API QZ_COMPONENTLISTNAME : public QZ_STRINGSET {
 public:
  explicit QZ_COMPONENTLISTNAME(bool init = true);
  const char* TypeName() const override;
  void BeginPropertiesCall();
  void EndPropertiesCall();
  int PropertiesCallDepth() const { return m_propertiesCalls; }

 private:
  int m_propertiesCalls = 0;
};

// Standard library types.
class QZHOST_API QZ_CONSTANT : public QZ_REALPARAMETER {
 public:
  explicit QZ_CONSTANT(bool init = true);
  const char* TypeName() const override;
  QZ_CONSTANT& operator*() { return *this; }
};

class QZHOST_API QZ_TIMESCALERPARAMETER : public QZ_REALPARAMETER {
 public:
  explicit QZ_TIMESCALERPARAMETER(bool init = true);
  const char* TypeName() const override;
  QZ_TIMESCALERPARAMETER& operator*() { return *this; }
};

class QZHOST_API QZ_ONOFF : public QZ_STRINGPARAMETER {
 public:
  explicit QZ_ONOFF(bool init = true);
  const char* TypeName() const override;
  QZ_ONOFF& operator*() { return *this; }
};

class QZHOST_API QZ_YESNO : public QZ_STRINGPARAMETER {
 public:
  explicit QZ_YESNO(bool init = true);
  const char* TypeName() const override;
  QZ_YESNO& operator*() { return *this; }
};

class QZHOST_API QZ_COMPONENTS : public QZ_STRINGPARAMETER {
 public:
  explicit QZ_COMPONENTS(bool init = true);
  const char* TypeName() const override;
  QZ_COMPONENTS& operator*() { return *this; }
};

#define QZ_VARTYPE(NAME, VALUE, LOWER, UPPER, UNIT)     \
  class QZHOST_API NAME : public QZ_REALVARIABLE {      \
   public:                                              \
    explicit NAME(bool init = true);                    \
    const char* TypeName() const override;              \
    NAME& operator*() { return *this; }                 \
  };
#include "host/vartypes.def"
#undef QZ_VARTYPE

// Reads of current values.
inline double v(const QZ_REALVARIABLE& x) { return x.Real(); }
inline double v(const QZ_REALPARAMETER& x) { return x.Real(); }
inline int v(const QZ_INTEGERPARAMETER& x) { return x.Integer(); }
inline bool v(const QZ_LOGICALPARAMETER& x) { return x.Logical(); }
inline const char* v(const QZ_STRINGPARAMETER& x) { return x.String(); }
inline const SUValue& v(const QZ_STRINGSET& x) { return x.CurrentValue(); }

// The base of a link to a flowsheet-wide global. The member registers the
// global's name; the host links it to the one global object of that name,
// creating it through NewGlobalInstance when the flowsheet has none yet.
class QZHOST_API QZ_GlobalBase : public QZ_Containable {
 public:
  explicit QZ_GlobalBase(QZ_Containable* link = nullptr);
  QZ_GlobalBase(const QZ_GlobalBase& other);
  QZ_GlobalBase& operator=(const QZ_GlobalBase& other);
  ~QZ_GlobalBase() override;

  QZ_Containable* AddProperty(QZ_Containable* owner, const char* name, const char* description,
                              int direction, bool flag);
  const char* TypeName() const override;

  QZ_VarParamProp* GlobalLink() const { return m_link; }
  void SetGlobalLink(QZ_VarParamProp* global) { m_link = global; }

  // A new object of the global's type with its own defaults; the caller owns
  // it. Null when it cannot be allocated.
  virtual QZ_VarParamProp* NewGlobalInstance() = 0;

 private:
  QZ_VarParamProp* m_link;
};
