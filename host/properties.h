// The property objects of the host: the reference-counted root, named
// properties, values that can be assigned, variables, parameters, sets, the
// proxies SPEC(), LOWER(), UPPER() and DERIVATIVE(), and the base of global
// links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/values.h"

class QZ_Container;
class QZ_GlobalBase;
class QZ_Matrix;
class QZ_ModelType;
class QZ_Set;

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
  // An array's stand-in for an element that does not exist.
  bool IsStandIn() const;
  void MarkStandIn();

  virtual const char* TypeName() const;
  virtual bool IsSolverVariable() const;
  virtual void HostPortType(int code);
  void SetDirection(int direction);
  bool IsToBeExported() const;
  void UnsetIsToBeExported();
  // The map of the links of the property's elements: names each closed by
  // a NUL, the list by one more. Kept as given.
  void ExternalsMap(const char* names);
  const std::vector<std::string>& ExternalsMapNames() const;
  // Sub-properties by name (without regard to case) and by identifier; an
  // identifier is 1-based, PropertyNameToId advances `id` past what it
  // counts and answers non-zero when it found the name.
  virtual QZ_Containable* FindProperty(const char* name);
  virtual QZ_Containable* FindPropertyById(int id);
  virtual int PropertyNameToId(const char* name, int& id);
  // What kind of property this is, without a run-time type cast.
  virtual QZ_Container* AsContainer();
  virtual QZ_ModelType* AsModel();
  virtual QZ_Matrix* AsMatrix();
  virtual QZ_Set* AsSet();
  // An external link, a selector or a structure reference (host/holders.h).
  virtual QZ_Containable* AsLinkHolder();
  // A link to a flowsheet-wide global.
  virtual QZ_GlobalBase* AsGlobal();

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

  // A value given from outside the model (a value the user fixed). It
  // wins over the model's own assignments from then on.
  bool SetExternal(const SUValue& value, const char** why);
  bool IsExternal() const { return m_external; }
  // The host's own write (solver values, evaluation states).
  void SetCurrentValue(const SUValue& value);
  // Whether the value stands as a default: nothing but the property's
  // defaults and writes on the solver's behalf (QZ_Value(value,
  // QZ_SolverWriteWord) through Assign) have been stored since it was made; a
  // model's assignment, a value from outside and the host's own write
  // (SetCurrentValue) end it.
  bool IsDefaultAssignment() const { return m_default && !m_external; }

 protected:
  virtual void Store(const SUValue& value);  // after conversion and checks
  SUValue m_value;
  bool m_external = false;
  bool m_default = true;
};

// A set-valued attribute of a variable or parameter (its "VALID" values).
class QZHOST_API QZ_SetVarParamProp : public QZ_VarParamProp {
 public:
  QZ_SetVarParamProp();
  ~QZ_SetVarParamProp() override;
  const char* TypeName() const override;
  int ValueKind() const override;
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

class QZ_REALVARIABLE;
class QZ_VarParam;

// A flag of a variable or parameter that models read and never assign:
// ISMATCHED (the host joined it to a variable of another model) and
// ISCONNECTED (the host connected it).
class QZHOST_API QZ_FlagProxy : public QZ_VarParamProp {
 public:
  QZ_FlagProxy(QZ_VarParamProp* owner, const char* name);
  QZ_FlagProxy(const QZ_FlagProxy&) = delete;
  QZ_FlagProxy& operator=(const QZ_FlagProxy&) { return *this; }
  ~QZ_FlagProxy() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  bool Accepts(const SUValue& value, const char** why) const override;
  void Set(bool value);
};
inline bool v(const QZ_FlagProxy& flag) { return flag.Logical(); }

// A proxy property of a variable or parameter: SPEC, LOWER, UPPER. It
// belongs to its owner and is never registered.
class QZHOST_API QZ_AttributeProxy : public QZ_VarParamProp {
 public:
  enum Attribute { Spec, Lower, Upper, Record, Scale };
  QZ_AttributeProxy(QZ_VarParam* owner, Attribute which);
  QZ_AttributeProxy(const QZ_AttributeProxy&) = delete;
  QZ_AttributeProxy& operator=(const QZ_AttributeProxy&) { return *this; }
  ~QZ_AttributeProxy() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  bool Accepts(const SUValue& value, const char** why) const override;
  QZ_VarParam* Owner() const { return m_owner; }
  Attribute Which() const { return m_which; }
  void Refresh();  // takes the owner's current attribute

 protected:
  void Store(const SUValue& value) override;

 private:
  QZ_VarParam* m_owner;
  Attribute m_which;
};

// A property that can stand in an equation: variables, parameters, constants.
//
// A type takes its attributes (value, bounds, physical quantity, base unit,
// valid values) from its default operations (a parameter takes no value
// beyond its bounds, a variable's bounds are the solver's): each returns the address of a
// value the type keeps once for all its objects, or null for the host's own
// default. A type's constructor with init true builds its base with false
// and then runs InitializeSystemAttributes, so that the most derived type's
// defaults are the ones read.
class QZHOST_API QZ_VarParam : public QZ_Type {
 public:
  QZ_VarParam();
  QZ_VarParam(const QZ_VarParam& other);
  QZ_VarParam& operator=(const QZ_VarParam& other);
  ~QZ_VarParam() override;
  QZ_VarParam& operator*() { return *this; }

  virtual const QZ_Value* QZ_DefaultVALUE() const;
  virtual const QZ_Value* QZ_DefaultLOWER() const;
  virtual const QZ_Value* QZ_DefaultUPPER() const;
  virtual const QZ_Value* QZ_DefaultPHYSICALQUANTITY() const;
  virtual const QZ_Value* QZ_DefaultBASEUOMNAME() const;
  virtual const QZ_Value* QZ_DefaultTAG() const;
  virtual const QZ_Value* QZ_DefaultUNITS() const;
  virtual const QZ_Value* QZ_DefaultINTEGERPHYSICALQUANTITY() const;
  virtual const QZ_Value* QZ_DefaultVALID() const;
  virtual int QZ_PQRow() const;
  virtual int QZ_PQCol() const;

  // Gives the object the attributes of its type's defaults.
  void InitializeSystemAttributes();
  // The object's attribute property `name`, made on first use with the
  // default's value.
  QZ_SetVarParamProp& GetProperty(const char* name, const QZ_Value* defaultValue, int flags);
  int InitializeCount() const { return m_initialized; }

  double Lower() const { return m_lower; }
  double Upper() const { return m_upper; }
  // The bounds a procedure's finite-difference step keeps within.
  double QZ_LOWERValue() const { return m_lower; }
  double QZ_UPPERValue() const { return m_upper; }
  const char* PhysicalQuantity() const { return m_quantity; }
  const char* BaseUnit() const { return m_unit; }
  const SUValue& ValidValues() const;
  bool Accepts(const SUValue& value, const char** why) const override;

  // Proxies and flags, made on first use.
  QZ_AttributeProxy& LOWER();
  QZ_AttributeProxy& UPPER();
  QZ_AttributeProxy& RECORD();
  QZ_AttributeProxy& SCALE();  // the solver's scale of the value, 1.0 by default
  QZ_FlagProxy& ISMATCHED();
  QZ_FlagProxy& ISCONNECTED();
  void SetMatched(bool matched) { m_matched = matched; }
  // The spec code, for the kinds that have one.
  virtual QZ_SpecType SpecCode() const;
  virtual void SetSpecCode(QZ_SpecType spec);
  void SetConnectedFlag(bool connected) { m_connected = connected; }

  struct Extras;

 protected:
  friend class QZ_AttributeProxy;
  Extras& X();
  double m_lower = -1.0e30;
  double m_upper = 1.0e30;
  const char* m_quantity = "";     // the type's default, which lives as long as the type
  const char* m_unit = "";
  const SUValue* m_valid = nullptr;
  bool m_record = false;
  double m_scale = 1.0;
  bool m_matched = false;
  bool m_connected = false;
  int m_initialized = 0;
  Extras* m_extras = nullptr;
};

// The time derivative of a variable as an equation operand.
class QZHOST_API QZ_DerivativeProxy : public QZ_VarParam {
 public:
  explicit QZ_DerivativeProxy(QZ_REALVARIABLE* owner);
  QZ_DerivativeProxy(const QZ_DerivativeProxy&) = delete;
  QZ_DerivativeProxy& operator=(const QZ_DerivativeProxy&) { return *this; }
  ~QZ_DerivativeProxy() override;
  const char* TypeName() const override;
  bool IsSolverVariable() const override;
  int ValueKind() const override;
  QZ_REALVARIABLE* Variable() const { return m_owner; }

 protected:
  void Store(const SUValue& value) override;  // the variable's derivative value

 private:
  QZ_REALVARIABLE* m_owner;
};

// A real variable: value, bounds, spec code and time derivative.
class QZHOST_API QZ_REALVARIABLE : public QZ_VarParam {
 public:
  static constexpr const char* QZ_TypeName = "QZ_REALVARIABLE";
  static const char* QZ_ContainerId();  // the identity of the kind
  explicit QZ_REALVARIABLE(bool init = true);
  QZ_REALVARIABLE(const QZ_REALVARIABLE& other);
  QZ_REALVARIABLE& operator=(const QZ_REALVARIABLE& other);
  ~QZ_REALVARIABLE() override;

  const char* TypeName() const override;
  bool IsSolverVariable() const override;
  int ValueKind() const override;

  QZ_SpecType CurrSpec() const { return m_spec; }
  QZ_SpecType SpecCode() const override;
  void SetSpecCode(QZ_SpecType spec) override;
  double DerivativeValue() const { return m_derivative; }
  void SetDerivativeValue(double d) { m_derivative = d; }

  QZ_AttributeProxy& SPEC();
  QZ_DerivativeProxy& DERIVATIVE();
  QZ_REALVARIABLE& operator*() { return *this; }

 private:
  friend class QZ_AttributeProxy;
  QZ_SpecType m_spec = QZ_Free;
  double m_derivative = 0.0;
};

// Parameters: fixed values that models read and equations may use.
class QZHOST_API QZ_REALPARAMETER : public QZ_VarParam {
 public:
  static constexpr const char* QZ_TypeName = "QZ_REALPARAMETER";
  static const char* QZ_ContainerId();  // the identity of the kind
  explicit QZ_REALPARAMETER(bool init = true);
  ~QZ_REALPARAMETER() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_REALPARAMETER& operator*() { return *this; }
};

class QZHOST_API QZ_INTEGERPARAMETER : public QZ_VarParam {
 public:
  static constexpr const char* QZ_TypeName = "QZ_INTEGERPARAMETER";
  static const char* QZ_ContainerId();  // the identity of the kind
  explicit QZ_INTEGERPARAMETER(bool init = true);
  ~QZ_INTEGERPARAMETER() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_INTEGERPARAMETER& operator*() { return *this; }
};

class QZHOST_API QZ_LOGICALPARAMETER : public QZ_VarParam {
 public:
  static constexpr const char* QZ_TypeName = "QZ_LOGICALPARAMETER";
  static const char* QZ_ContainerId();  // the identity of the kind
  explicit QZ_LOGICALPARAMETER(bool init = true);
  ~QZ_LOGICALPARAMETER() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_LOGICALPARAMETER& operator*() { return *this; }
};

// A text parameter, restricted to its valid list when it has one.
class QZHOST_API QZ_STRINGPARAMETER : public QZ_VarParam {
 public:
  static constexpr const char* QZ_TypeName = "QZ_STRINGPARAMETER";
  static const char* QZ_ContainerId();  // the identity of the kind
  explicit QZ_STRINGPARAMETER(bool init = true);
  ~QZ_STRINGPARAMETER() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_STRINGPARAMETER& operator*() { return *this; }
};

// Set-valued properties: index sets, the component list, set globals.
class QZHOST_API QZ_Set : public QZ_Type {
 public:
  ~QZ_Set() override;
  QZ_Set* AsSet() override;
  QZ_Set& operator*() { return *this; }
};

// A text given to a string set makes it the set of that one text.
class QZHOST_API QZ_STRINGSET : public QZ_Set {
 public:
  static constexpr const char* QZ_TypeName = "QZ_STRINGSET";
  static const char* QZ_ContainerId();  // the identity of the kind
  explicit QZ_STRINGSET(bool init = true);
  ~QZ_STRINGSET() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_STRINGSET& operator*() { return *this; }
};

class QZHOST_API QZ_INTEGERSET : public QZ_Set {
 public:
  static constexpr const char* QZ_TypeName = "QZ_INTEGERSET";
  static const char* QZ_ContainerId();  // the identity of the kind
  explicit QZ_INTEGERSET(bool init = true);
  ~QZ_INTEGERSET() override;
  const char* TypeName() const override;
  int ValueKind() const override;
  QZ_INTEGERSET& operator*() { return *this; }
};

// The options of a component list ("KBASE", "CHEMISTRY", "TRUE-COMP"): one
// value per name, names without regard to case. An option the list was not
// given reads as no value (ValueType 0), and a name that is none of the
// host's options (host/listoptions.h) takes no value. A copy has options of
// its own.
class QZHOST_API QZ_ComponentListOptionArray {
 public:
  QZ_ComponentListOptionArray();
  QZ_ComponentListOptionArray(const QZ_ComponentListOptionArray& other);
  QZ_ComponentListOptionArray& operator=(const QZ_ComponentListOptionArray& other);
  ~QZ_ComponentListOptionArray();

  const SUValue& operator()(const char* name) const;
  void Set(const char* name, const SUValue& value);

  struct Impl;

 private:
  Impl* m_p;
};

// The component list of a model. A procedure that works over a component
// list brackets every run of its routine with BeginPropertiesCall and
// EndPropertiesCall; the list counts how deep it is inside such brackets, and
// the host knows which list's properties call is the innermost.
class QZHOST_API QZ_COMPONENTLISTNAME : public QZ_STRINGSET {
 public:
  static constexpr const char* QZ_TypeName = "QZ_COMPONENTLISTNAME";
  explicit QZ_COMPONENTLISTNAME(bool init = true);
  ~QZ_COMPONENTLISTNAME() override;
  const char* TypeName() const override;
  void BeginPropertiesCall();
  void EndPropertiesCall();
  int PropertiesCallDepth() const { return m_propertiesCalls; }
  QZ_ComponentListOptionArray& Options() { return m_options; }
  // Whether the list was given by name (a text assigned to it): then it is
  // the named list of the flowsheet, options included, and no longer takes
  // its holder's.
  bool IsNamed() const { return m_named; }
  // The name the list was given by, or "" when it was given none.
  const char* ListName() const { return m_name.c_str(); }

 protected:
  void Store(const SUValue& value) override;

 private:
  int m_propertiesCalls = 0;
  QZ_ComponentListOptionArray m_options;
  bool m_named = false;
  std::string m_name;
};

namespace qzhost {
// The named component lists of the flowsheet being run: the list `name`'s
// components and options, or null when there is none.
struct NamedList {
  SUValue components;
  QZ_ComponentListOptionArray options;
};
namespace detail {
QZHOST_API const NamedList* FindNamedList(const char* name);
}
// The list whose properties call is the innermost now, or null.
QZHOST_API QZ_COMPONENTLISTNAME* PropertiesCallList();
}  // namespace qzhost

// Reads of current values.
inline double v(const QZ_REALVARIABLE& x) { return x.Real(); }
inline double v(const QZ_REALPARAMETER& x) { return x.Real(); }
inline int v(const QZ_INTEGERPARAMETER& x) { return x.Integer(); }
inline bool v(const QZ_LOGICALPARAMETER& x) { return x.Logical(); }
inline const char* v(const QZ_STRINGPARAMETER& x) { return x.String(); }
inline const SUValue& v(const QZ_Set& x) { return x.CurrentValue(); }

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
  QZ_GlobalBase* AsGlobal() override;

  QZ_VarParamProp* GlobalLink() const { return m_link; }
  void SetGlobalLink(QZ_VarParamProp* global) { m_link = global; }

  // A new object of the global's type with its own defaults; the caller owns
  // it. Null when it cannot be allocated.
  virtual QZ_VarParamProp* NewGlobalInstance() = 0;

 private:
  QZ_VarParamProp* m_link;
};
