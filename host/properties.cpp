#include "host/properties.h"

#include <cmath>
#include <string>

#include "host/models.h"
#include "host/recorder.h"

// ---------------------------------------------------------------------------
// QZ_Unknown

QZ_Unknown::~QZ_Unknown() = default;

std::uint32_t QZ_Unknown::AddRef() { return ++m_refs; }

std::uint32_t QZ_Unknown::Release() {
  if (m_refs == 0) {
    qzhost::detail::ReportStray("Release of an object that holds no reference");
    return 0;
  }
  if (--m_refs == 0) {
    delete this;
    return 0;
  }
  return m_refs;
}

// ---------------------------------------------------------------------------
// QZ_Containable

struct QZ_Containable::Identity {
  QZ_Containable* parent = nullptr;
  std::string name;
  std::string description;
  bool hasDescription = false;
  std::string unit;
  int direction = 0;
  int hostPortKind = -1;
  bool registered = false;
};

QZ_Containable::QZ_Containable() : m_id(new Identity) {}
QZ_Containable::QZ_Containable(const QZ_Containable& other) : QZ_Unknown(other), m_id(new Identity) {}
QZ_Containable& QZ_Containable::operator=(const QZ_Containable&) { return *this; }
QZ_Containable::~QZ_Containable() { delete m_id; }

const char* QZ_Containable::Name() const { return m_id->name.c_str(); }
const char* QZ_Containable::Description() const {
  return m_id->hasDescription ? m_id->description.c_str() : nullptr;
}
const char* QZ_Containable::UnitExpression() const {
  return m_id->unit.empty() ? nullptr : m_id->unit.c_str();
}
int QZ_Containable::Direction() const { return m_id->direction; }
int QZ_Containable::HostPortKind() const { return m_id->hostPortKind; }
bool QZ_Containable::IsRegistered() const { return m_id->registered; }
QZ_Containable* QZ_Containable::Parent() const { return m_id->parent; }
const char* QZ_Containable::TypeName() const { return "QZ_Containable"; }
bool QZ_Containable::IsSolverVariable() const { return false; }
void QZ_Containable::HostPortType(int code) { m_id->hostPortKind = code; }

void QZ_Containable::SetIdentity(QZ_Containable* parent, const char* name,
                                 const char* description, const char* unit, int direction) {
  m_id->parent = parent;
  m_id->name = name ? name : "";
  m_id->hasDescription = description != nullptr;
  m_id->description = description ? description : "";
  m_id->unit = unit ? unit : "";
  m_id->direction = direction;
  m_id->registered = true;
}

QZ_Containable* QZ_Containable::Register(QZ_Containable* owner, const char* name,
                                         const char* description, const char* unit,
                                         int direction) {
  if (m_id->registered) {
    qzhost::detail::ReportStray(std::string("property ") + Name() + " registered twice");
    return this;
  }
  if (!name || !*name) {
    qzhost::detail::ReportStray("property registered without a name");
    return this;
  }
  auto* container = dynamic_cast<QZ_Container*>(owner);
  if (!container) {
    qzhost::detail::ReportStray(std::string("property ") + name +
                                " registered with an owner that is not a container");
    return this;
  }
  SetIdentity(owner, name, description, unit, direction);
  container->AddChild(this);
  return this;
}

// ---------------------------------------------------------------------------
// QZ_VarParamProp

QZ_VarParamProp::QZ_VarParamProp() = default;
QZ_VarParamProp::QZ_VarParamProp(const QZ_VarParamProp& other)
    : QZ_Containable(other),
      m_value(other.m_value),
      m_external(other.m_external),
      m_default(other.m_default) {}
QZ_VarParamProp& QZ_VarParamProp::operator=(const QZ_VarParamProp& other) {
  QZ_Containable::operator=(other);
  m_value = other.m_value;
  m_external = other.m_external;
  m_default = other.m_default;
  return *this;
}
QZ_VarParamProp::~QZ_VarParamProp() = default;

int QZ_VarParamProp::ValueKind() const { return QZ_VT_NONE; }

namespace {

// Whether a value of type `given` can be stored in a property of kind `kind`.
bool KindAccepts(int kind, int given) {
  if (kind == given) return true;
  switch (kind) {
    case QZ_VT_REAL: return given == QZ_VT_INTEGER;
    case QZ_VT_INTEGER: return false;
    case QZ_VT_LOGICAL: return false;
    case QZ_VT_SET | QZ_VT_STRING:
    case QZ_VT_SET | QZ_VT_INTEGER: return (given & QZ_VT_SET) != 0;
    default: return false;
  }
}

const char* KindName(int kind) {
  switch (kind) {
    case QZ_VT_REAL: return "a real value";
    case QZ_VT_INTEGER: return "an integer";
    case QZ_VT_LOGICAL: return "a logical value";
    case QZ_VT_STRING: return "a text";
    case QZ_VT_SPEC: return "a specification code";
    case QZ_VT_SET | QZ_VT_STRING:
    case QZ_VT_SET | QZ_VT_INTEGER: return "a set";
    default: return "no value";
  }
}

}  // namespace

bool QZ_VarParamProp::Accepts(const SUValue& value, const char** why) const {
  int kind = ValueKind();
  if (KindAccepts(kind, value.ValueType())) return true;
  if (why) *why = KindName(kind);
  return false;
}

void QZ_VarParamProp::Store(const SUValue& value) {
  if (ValueKind() == QZ_VT_REAL && value.ValueType() != QZ_VT_REAL)
    m_value = SUValue(value.Real());
  else
    m_value = value;
}

QZ_AssignStatus QZ_VarParamProp::Assign(const QZ_Value& value) {
  if (value.IsDefault()) {
    // A default: stored unless a value from outside stands, never recorded
    // as an assignment of the model.
    if (m_external) return QZ_AssignOverridden;
    if (!Accepts(value.Value(), nullptr)) return QZ_AssignRejected;
    Store(value.Value());
    return QZ_AssignApplied;
  }
  QZ_AssignStatus status = QZ_AssignApplied;
  const char* why = nullptr;
  if (!Accepts(value.Value(), &why)) {
    status = QZ_AssignRejected;
    qzhost::detail::Warn(std::string("assignment of ") + value.Value().Text() + " to " +
                         qzhost::detail::Describe(this) + " rejected: it takes " +
                         (why ? why : "another kind of value"));
  } else if (m_external) {
    status = QZ_AssignOverridden;
  } else {
    Store(value.Value());
    m_default = false;
  }
  qzhost::detail::RecordAssignment(this, value, status);
  return status;
}

bool QZ_VarParamProp::SetExternal(const SUValue& value, const char** why) {
  if (!Accepts(value, why)) return false;
  Store(value);
  m_external = true;
  return true;
}

void QZ_VarParamProp::SetCurrentValue(const SUValue& value) {
  Store(value);
  m_default = false;
}

// ---------------------------------------------------------------------------
// QZ_Type

QZ_Type::~QZ_Type() = default;
QZ_VarParam::~QZ_VarParam() = default;
double QZ_VarParam::QZ_LOWERValue() const { return -HUGE_VAL; }
double QZ_VarParam::QZ_UPPERValue() const { return HUGE_VAL; }

QZ_Containable* QZ_Type::AddProperty(QZ_Containable* owner, const char* name,
                                     const char* description, int direction, bool) {
  return Register(owner, name, description, nullptr, direction);
}

QZ_Containable* QZ_Type::AddProperty(QZ_Containable* owner, const char* name,
                                     const char* description, const char* unit, int direction,
                                     bool) {
  return Register(owner, name, description, unit, direction);
}

// ---------------------------------------------------------------------------
// Proxies

QZ_AttributeProxy::QZ_AttributeProxy(QZ_VarParamProp* owner, Attribute which)
    : m_owner(owner), m_which(which) {
  static const char* const names[] = {"SPEC", "LOWER", "UPPER"};
  SetIdentity(owner, names[which], nullptr, nullptr, 0);
}

const char* QZ_AttributeProxy::TypeName() const {
  return m_which == Spec ? "QZ_SpecType" : "QZ_REALPARAMETER";
}

int QZ_AttributeProxy::ValueKind() const { return m_which == Spec ? QZ_VT_SPEC : QZ_VT_REAL; }

bool QZ_AttributeProxy::Accepts(const SUValue& value, const char** why) const {
  if (m_which == Spec) {
    if (value.ValueType() == QZ_VT_SPEC) return true;
    if (value.ValueType() == QZ_VT_INTEGER && QZ_IsSpecCode(value.Integer())) return true;
    if (why) *why = "a specification code (1, 2, 4 or 8)";
    return false;
  }
  return QZ_VarParamProp::Accepts(value, why);
}

void QZ_AttributeProxy::Store(const SUValue& value) {
  auto* var = dynamic_cast<QZ_REALVARIABLE*>(m_owner);
  switch (m_which) {
    case Spec:
      m_value = SUValue(static_cast<QZ_SpecType>(value.Integer()));
      if (var) var->m_spec = static_cast<QZ_SpecType>(value.Integer());
      break;
    case Lower:
      m_value = SUValue(value.Real());
      if (var) var->m_lower = value.Real();
      break;
    case Upper:
      m_value = SUValue(value.Real());
      if (var) var->m_upper = value.Real();
      break;
  }
}

QZ_DerivativeProxy::QZ_DerivativeProxy(QZ_REALVARIABLE* owner) : m_owner(owner) {
  SetIdentity(owner, "$", nullptr, nullptr, 0);
}
const char* QZ_DerivativeProxy::TypeName() const { return "QZ_Derivative"; }
bool QZ_DerivativeProxy::IsSolverVariable() const { return true; }
int QZ_DerivativeProxy::ValueKind() const { return QZ_VT_REAL; }
void QZ_DerivativeProxy::Store(const SUValue& value) {
  m_value = SUValue(value.Real());
  m_owner->SetDerivativeValue(value.Real());
}

// ---------------------------------------------------------------------------
// Variables and parameters

QZ_REALVARIABLE::QZ_REALVARIABLE(bool init) : QZ_REALVARIABLE(init, 0.0, -1.0e30, 1.0e30, "") {}

QZ_REALVARIABLE::QZ_REALVARIABLE(bool, double value, double lower, double upper,
                                 const char* unit)
    : m_lower(lower), m_upper(upper), m_unit(unit) {
  m_value = SUValue(value);
  m_specProxy.SetCurrentValue(SUValue(QZ_Free));
  m_lowerProxy.SetCurrentValue(SUValue(lower));
  m_upperProxy.SetCurrentValue(SUValue(upper));
}

QZ_REALVARIABLE::QZ_REALVARIABLE(const QZ_REALVARIABLE& other)
    : QZ_VarParam(other),
      m_lower(other.m_lower),
      m_upper(other.m_upper),
      m_spec(other.m_spec),
      m_derivative(other.m_derivative),
      m_unit(other.m_unit) {
  m_specProxy.SetCurrentValue(SUValue(m_spec));
  m_lowerProxy.SetCurrentValue(SUValue(m_lower));
  m_upperProxy.SetCurrentValue(SUValue(m_upper));
}

QZ_REALVARIABLE& QZ_REALVARIABLE::operator=(const QZ_REALVARIABLE& other) {
  QZ_VarParam::operator=(other);
  m_lower = other.m_lower;
  m_upper = other.m_upper;
  m_spec = other.m_spec;
  m_derivative = other.m_derivative;
  m_unit = other.m_unit;
  m_specProxy.SetCurrentValue(SUValue(m_spec));
  m_lowerProxy.SetCurrentValue(SUValue(m_lower));
  m_upperProxy.SetCurrentValue(SUValue(m_upper));
  return *this;
}

QZ_REALVARIABLE::~QZ_REALVARIABLE() = default;
const char* QZ_REALVARIABLE::TypeName() const { return "QZ_REALVARIABLE"; }
bool QZ_REALVARIABLE::IsSolverVariable() const { return true; }
double QZ_REALVARIABLE::QZ_LOWERValue() const { return m_lower; }
double QZ_REALVARIABLE::QZ_UPPERValue() const { return m_upper; }
int QZ_REALVARIABLE::ValueKind() const { return QZ_VT_REAL; }

QZ_REALPARAMETER::QZ_REALPARAMETER(bool init) : QZ_REALPARAMETER(init, 0.0) {}
QZ_REALPARAMETER::QZ_REALPARAMETER(bool, double value) { m_value = SUValue(value); }
const char* QZ_REALPARAMETER::TypeName() const { return "QZ_REALPARAMETER"; }
int QZ_REALPARAMETER::ValueKind() const { return QZ_VT_REAL; }

QZ_INTEGERPARAMETER::QZ_INTEGERPARAMETER(bool) { m_value = SUValue(0); }
const char* QZ_INTEGERPARAMETER::TypeName() const { return "QZ_INTEGERPARAMETER"; }
int QZ_INTEGERPARAMETER::ValueKind() const { return QZ_VT_INTEGER; }

QZ_LOGICALPARAMETER::QZ_LOGICALPARAMETER(bool) { m_value = SUValue(false); }
const char* QZ_LOGICALPARAMETER::TypeName() const { return "QZ_LOGICALPARAMETER"; }
int QZ_LOGICALPARAMETER::ValueKind() const { return QZ_VT_LOGICAL; }

QZ_STRINGPARAMETER::QZ_STRINGPARAMETER(bool init) : QZ_STRINGPARAMETER(init, "", nullptr) {}
QZ_STRINGPARAMETER::QZ_STRINGPARAMETER(bool, const char* value, const char* validText)
    : m_valid(QZ_StrSetValue(validText)) {
  m_value = SUValue(value);
}
QZ_STRINGPARAMETER::QZ_STRINGPARAMETER(const QZ_STRINGPARAMETER& other)
    : QZ_VarParam(other), m_valid(other.m_valid) {}
QZ_STRINGPARAMETER& QZ_STRINGPARAMETER::operator=(const QZ_STRINGPARAMETER& other) {
  QZ_VarParam::operator=(other);
  m_valid = other.m_valid;
  return *this;
}
QZ_STRINGPARAMETER::~QZ_STRINGPARAMETER() = default;
const char* QZ_STRINGPARAMETER::TypeName() const { return "QZ_STRINGPARAMETER"; }
int QZ_STRINGPARAMETER::ValueKind() const { return QZ_VT_STRING; }

bool QZ_STRINGPARAMETER::Accepts(const SUValue& value, const char** why) const {
  if (!QZ_VarParamProp::Accepts(value, why)) return false;
  if (m_valid.SetSize() == 0 || (m_valid >= value.String())) return true;
  if (why) *why = "one of its valid values";
  return false;
}

QZ_STRINGSET::QZ_STRINGSET(bool) { m_value = QZ_StrSetValue(nullptr); }
const char* QZ_STRINGSET::TypeName() const { return "QZ_STRINGSET"; }
int QZ_STRINGSET::ValueKind() const { return QZ_VT_SET | QZ_VT_STRING; }

QZ_COMPONENTLISTNAME::QZ_COMPONENTLISTNAME(bool init) : QZ_STRINGSET(init) {}
const char* QZ_COMPONENTLISTNAME::TypeName() const { return "QZ_COMPONENTLISTNAME"; }
void QZ_COMPONENTLISTNAME::BeginPropertiesCall() { ++m_propertiesCalls; }
void QZ_COMPONENTLISTNAME::EndPropertiesCall() {
  if (m_propertiesCalls == 0) {
    qzhost::detail::ReportStray(std::string("EndPropertiesCall of ") + Name() +
                                " without BeginPropertiesCall");
    return;
  }
  --m_propertiesCalls;
}

QZ_CONSTANT::QZ_CONSTANT(bool init) : QZ_REALPARAMETER(init, 0.0) {}
const char* QZ_CONSTANT::TypeName() const { return "QZ_CONSTANT"; }

QZ_TIMESCALERPARAMETER::QZ_TIMESCALERPARAMETER(bool init) : QZ_REALPARAMETER(init, 3600.0) {}
const char* QZ_TIMESCALERPARAMETER::TypeName() const { return "QZ_TIMESCALERPARAMETER"; }

QZ_ONOFF::QZ_ONOFF(bool init) : QZ_STRINGPARAMETER(init, "Off", "On\"Off\"") {}
const char* QZ_ONOFF::TypeName() const { return "QZ_ONOFF"; }

QZ_YESNO::QZ_YESNO(bool init) : QZ_STRINGPARAMETER(init, "No", "Yes\"No\"") {}
const char* QZ_YESNO::TypeName() const { return "QZ_YESNO"; }

QZ_COMPONENTS::QZ_COMPONENTS(bool init) : QZ_STRINGPARAMETER(init, "", nullptr) {}
const char* QZ_COMPONENTS::TypeName() const { return "QZ_COMPONENTS"; }

#define QZ_VARTYPE(NAME, VALUE, LOWER, UPPER, UNIT)                                   \
  NAME::NAME(bool init) : QZ_REALVARIABLE(init, VALUE, LOWER, UPPER, UNIT) {}         \
  const char* NAME::TypeName() const { return #NAME; }
#include "host/vartypes.def"
#undef QZ_VARTYPE

// ---------------------------------------------------------------------------
// QZ_GlobalBase

QZ_GlobalBase::QZ_GlobalBase(QZ_Containable* link)
    : m_link(dynamic_cast<QZ_VarParamProp*>(link)) {}
QZ_GlobalBase::QZ_GlobalBase(const QZ_GlobalBase& other)
    : QZ_Containable(other), m_link(other.m_link) {}
QZ_GlobalBase& QZ_GlobalBase::operator=(const QZ_GlobalBase& other) {
  QZ_Containable::operator=(other);
  m_link = other.m_link;
  return *this;
}
QZ_GlobalBase::~QZ_GlobalBase() = default;
const char* QZ_GlobalBase::TypeName() const { return "QZ_Global"; }

QZ_Containable* QZ_GlobalBase::AddProperty(QZ_Containable* owner, const char* name,
                                           const char* description, int direction, bool) {
  return Register(owner, name, description, nullptr, direction);
}
