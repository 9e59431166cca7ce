#include "host/properties.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ceiling.h"
#include "host/listoptions.h"
#include "host/models.h"
#include "host/precedence.h"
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
  bool standIn = false;
  bool exported = true;
  std::vector<std::string> externalsMap;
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
bool QZ_Containable::IsStandIn() const { return m_id->standIn; }
void QZ_Containable::MarkStandIn() { m_id->standIn = true; }
QZ_Containable* QZ_Containable::Parent() const { return m_id->parent; }
const char* QZ_Containable::TypeName() const { return "QZ_Containable"; }
bool QZ_Containable::IsSolverVariable() const { return false; }
void QZ_Containable::HostPortType(int code) { m_id->hostPortKind = code; }
void QZ_Containable::SetDirection(int direction) { m_id->direction = direction; }
bool QZ_Containable::IsToBeExported() const { return m_id->exported; }
void QZ_Containable::UnsetIsToBeExported() { m_id->exported = false; }
void QZ_Containable::ExternalsMap(const char* names) {
  m_id->externalsMap.clear();
  if (!names) return;
  for (const char* n = names; *n; n += std::strlen(n) + 1) m_id->externalsMap.emplace_back(n);
}
const std::vector<std::string>& QZ_Containable::ExternalsMapNames() const {
  return m_id->externalsMap;
}
QZ_Containable* QZ_Containable::FindProperty(const char*) { return nullptr; }
QZ_Container* QZ_Containable::AsContainer() { return nullptr; }
QZ_ModelType* QZ_Containable::AsModel() { return nullptr; }
QZ_Matrix* QZ_Containable::AsMatrix() { return nullptr; }
QZ_Set* QZ_Containable::AsSet() { return nullptr; }
QZ_Containable* QZ_Containable::AsLinkHolder() { return nullptr; }
QZ_GlobalBase* QZ_Containable::AsGlobal() { return nullptr; }
QZ_Containable* QZ_Containable::FindPropertyById(int) { return nullptr; }
int QZ_Containable::PropertyNameToId(const char*, int&) { return 0; }

QZ_SetVarParamProp::QZ_SetVarParamProp() { m_value = QZ_StrSetValue(nullptr); }
QZ_SetVarParamProp::~QZ_SetVarParamProp() = default;
const char* QZ_SetVarParamProp::TypeName() const { return "QZ_SetVarParamProp"; }
int QZ_SetVarParamProp::ValueKind() const {
  return m_value.IsSet() ? m_value.ValueType() : QZ_VT_SET | QZ_VT_STRING;
}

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
    case QZ_VT_SET | QZ_VT_STRING: return (given & QZ_VT_SET) != 0 || given == QZ_VT_STRING;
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
    case QZ_VT_SPEC: return "a spec code";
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
  if (ValueKind() == QZ_VT_REAL && value.ValueType() != QZ_VT_REAL) {
    m_value = SUValue(value.Real());
  } else if ((ValueKind() & QZ_VT_SET) && value.ValueType() == QZ_VT_STRING) {
    QZ_StrSetValue one(nullptr);  // a text makes a string set of that one text
    one.Add(value.String());
    m_value = one;
  } else {
    m_value = value;
  }
}

QZ_AssignStatus QZ_VarParamProp::Assign(const QZ_Value& value) {
  if (value.Context() == QZ_SolverWriteWord) {
    // A write on the solver's behalf: stored unless a value from outside
    // stands, never recorded as an assignment of the model.
    if (m_external) return QZ_AssignOverridden;
    if (!Accepts(value.Value(), nullptr)) return QZ_AssignRejected;
    Store(value.Value());
    return QZ_AssignApplied;
  }
  QZ_AssignStatus status = QZ_AssignApplied;
  const char* why = nullptr;
  if (IsStandIn()) {
    status = QZ_AssignRejected;  // the lookup reported the missing element
  } else if (value.Value().IsSet() && value.Value().SetSize() > qzhost::MaxElements()) {
    status = QZ_AssignRejected;
    qzhost::detail::ReportOnce(qzhost::detail::Describe(this) + ": " +
                               qzhost::CeilingMessage("a set", value.Value().SetSize()));
  } else if (!Accepts(value.Value(), &why)) {
    status = QZ_AssignRejected;
    qzhost::detail::Warn(std::string("assignment of ") + value.Value().Text() + " to " +
                         qzhost::detail::Describe(this) + " rejected: it takes " +
                         (why ? why : "another kind of value"));
  } else if (m_external || !qzhost::detail::TakeOutsideAssignment(this)) {
    status = QZ_AssignOverridden;
  } else {
    Store(value.Value());
    m_default = false;
    qzhost::detail::HoldIfFromAbove(this);
  }
  qzhost::detail::RecordAssignment(this, value, status);
  return status;
}

bool QZ_VarParamProp::SetExternal(const SUValue& value, const char** why) {
  if (!Accepts(value, why)) return false;
  if (value.IsSet() && value.SetSize() > qzhost::MaxElements()) {
    if (why) *why = "a set within the element ceiling (--max-elements)";
    return false;
  }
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
// QZ_VarParam: attributes from the type's defaults

// The proxies of a variable or parameter and its attribute properties, made
// when first asked for: most variables never are.
struct QZ_VarParam::Extras {
  std::unique_ptr<QZ_AttributeProxy> lower, upper, record, spec, scale;
  std::unique_ptr<QZ_FlagProxy> matched, connected;
  std::unique_ptr<QZ_DerivativeProxy> derivative;
  std::vector<std::unique_ptr<QZ_SetVarParamProp>> attributes;
};

QZ_VarParam::QZ_VarParam() = default;
QZ_VarParam::QZ_VarParam(const QZ_VarParam& other)
    : QZ_Type(other),
      m_lower(other.m_lower),
      m_upper(other.m_upper),
      m_quantity(other.m_quantity),
      m_unit(other.m_unit),
      m_valid(other.m_valid),
      m_record(other.m_record),
      m_scale(other.m_scale),
      m_initialized(other.m_initialized) {}
QZ_VarParam& QZ_VarParam::operator=(const QZ_VarParam& other) {
  QZ_Type::operator=(other);
  m_lower = other.m_lower;
  m_upper = other.m_upper;
  m_quantity = other.m_quantity;
  m_unit = other.m_unit;
  m_valid = other.m_valid;
  m_record = other.m_record;
  m_scale = other.m_scale;
  return *this;
}
QZ_VarParam::~QZ_VarParam() { delete m_extras; }

QZ_VarParam::Extras& QZ_VarParam::X() {
  if (!m_extras) m_extras = new Extras;
  return *m_extras;
}

QZ_SpecType QZ_VarParam::SpecCode() const { return QZ_Free; }
void QZ_VarParam::SetSpecCode(QZ_SpecType) {}

QZ_AttributeProxy& QZ_VarParam::LOWER() {
  auto& p = X().lower;
  if (!p) p = std::make_unique<QZ_AttributeProxy>(this, QZ_AttributeProxy::Lower);
  p->Refresh();
  return *p;
}
QZ_AttributeProxy& QZ_VarParam::UPPER() {
  auto& p = X().upper;
  if (!p) p = std::make_unique<QZ_AttributeProxy>(this, QZ_AttributeProxy::Upper);
  p->Refresh();
  return *p;
}
QZ_AttributeProxy& QZ_VarParam::RECORD() {
  auto& p = X().record;
  if (!p) p = std::make_unique<QZ_AttributeProxy>(this, QZ_AttributeProxy::Record);
  p->Refresh();
  return *p;
}
QZ_AttributeProxy& QZ_VarParam::SCALE() {
  auto& p = X().scale;
  if (!p) p = std::make_unique<QZ_AttributeProxy>(this, QZ_AttributeProxy::Scale);
  p->Refresh();
  return *p;
}
QZ_FlagProxy& QZ_VarParam::ISMATCHED() {
  auto& p = X().matched;
  if (!p) p = std::make_unique<QZ_FlagProxy>(this, "ISMATCHED");
  p->Set(m_matched);
  return *p;
}
QZ_FlagProxy& QZ_VarParam::ISCONNECTED() {
  auto& p = X().connected;
  if (!p) p = std::make_unique<QZ_FlagProxy>(this, "ISCONNECTED");
  p->Set(m_connected);
  return *p;
}

const QZ_Value* QZ_VarParam::QZ_DefaultVALUE() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultLOWER() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultUPPER() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultPHYSICALQUANTITY() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultBASEUOMNAME() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultTAG() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultUNITS() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultINTEGERPHYSICALQUANTITY() const { return nullptr; }
const QZ_Value* QZ_VarParam::QZ_DefaultVALID() const { return nullptr; }
int QZ_VarParam::QZ_PQRow() const { return 0; }
int QZ_VarParam::QZ_PQCol() const { return 0; }

// The defaults are the type's own objects, kept from their first use to the
// end, so the texts and the valid list are read where they stand.
void QZ_VarParam::InitializeSystemAttributes() {
  ++m_initialized;
  if (const QZ_Value* d = QZ_DefaultVALUE()) Store(d->Value());
  if (const QZ_Value* d = QZ_DefaultLOWER()) m_lower = d->Value().Real();
  if (const QZ_Value* d = QZ_DefaultUPPER()) m_upper = d->Value().Real();
  if (const QZ_Value* d = QZ_DefaultPHYSICALQUANTITY()) m_quantity = d->Value().String();
  if (const QZ_Value* d = QZ_DefaultBASEUOMNAME()) m_unit = d->Value().String();
  if (const QZ_Value* d = QZ_DefaultVALID()) m_valid = &d->Value();
}

QZ_SetVarParamProp& QZ_VarParam::GetProperty(const char* name, const QZ_Value* defaultValue,
                                             int) {
  for (auto& a : X().attributes)
    if (SUValue::CompareCI(a->Name(), name) == 0) return *a;
  auto a = std::make_unique<QZ_SetVarParamProp>();
  a->SetIdentity(this, name, nullptr, nullptr, 0);
  if (defaultValue) a->SetCurrentValue(defaultValue->Value());
  X().attributes.push_back(std::move(a));
  return *X().attributes.back();
}

const SUValue& QZ_VarParam::ValidValues() const {
  static const QZ_StrSetValue none(nullptr);
  return m_valid ? *m_valid : none;
}

bool QZ_VarParam::Accepts(const SUValue& value, const char** why) const {
  if (!QZ_VarParamProp::Accepts(value, why)) return false;
  // A parameter keeps within its type's bounds; a variable's bounds are the
  // solver's.
  int type = value.ValueType();
  if (!IsSolverVariable() && (type == QZ_VT_REAL || type == QZ_VT_INTEGER) &&
      !(value.Real() >= m_lower && value.Real() <= m_upper)) {  // NaN is within no bounds
    if (why) *why = "a value within its bounds";
    return false;
  }
  const SUValue& valid = ValidValues();
  if (valid.SetSize() == 0) return true;
  bool member = value.ValueType() == QZ_VT_STRING ? (valid >= value.String()) != 0
                                                  : (valid >= value.Integer()) != 0;
  if (member) return true;
  if (why) *why = "one of its valid values";
  return false;
}

// ---------------------------------------------------------------------------
// Proxies

QZ_FlagProxy::QZ_FlagProxy(QZ_VarParamProp* owner, const char* name) {
  SetIdentity(owner, name, nullptr, nullptr, 0);
  m_value = SUValue(false);
}
QZ_FlagProxy::~QZ_FlagProxy() = default;
const char* QZ_FlagProxy::TypeName() const { return "QZ_LOGICALPARAMETER"; }
int QZ_FlagProxy::ValueKind() const { return QZ_VT_LOGICAL; }
bool QZ_FlagProxy::Accepts(const SUValue&, const char** why) const {
  if (why) *why = "nothing: the flag is the host's to set";
  return false;
}
void QZ_FlagProxy::Set(bool value) { m_value = SUValue(value); }

QZ_AttributeProxy::QZ_AttributeProxy(QZ_VarParam* owner, Attribute which)
    : m_owner(owner), m_which(which) {
  static const char* const names[] = {"SPEC", "LOWER", "UPPER", "RECORD", "SCALE"};
  SetIdentity(owner, names[which], nullptr, nullptr, 0);
}
QZ_AttributeProxy::~QZ_AttributeProxy() = default;

const char* QZ_AttributeProxy::TypeName() const {
  switch (m_which) {
    case Spec: return "QZ_SpecType";
    case Record: return "QZ_LOGICALPARAMETER";
    default: return "QZ_REALPARAMETER";
  }
}

int QZ_AttributeProxy::ValueKind() const {
  switch (m_which) {
    case Spec: return QZ_VT_SPEC;
    case Record: return QZ_VT_LOGICAL;
    default: return QZ_VT_REAL;
  }
}

bool QZ_AttributeProxy::Accepts(const SUValue& value, const char** why) const {
  if (m_which == Spec) {
    if (value.ValueType() == QZ_VT_SPEC && QZ_IsSpecCode(value.Integer())) return true;
    if (value.ValueType() == QZ_VT_INTEGER && QZ_IsSpecCode(value.Integer())) return true;
    if (why) *why = "a spec code (1, 2, 4 or 8)";
    return false;
  }
  return QZ_VarParamProp::Accepts(value, why);
}

void QZ_AttributeProxy::Refresh() {
  switch (m_which) {
    case Spec: m_value = SUValue(m_owner->SpecCode()); break;
    case Lower: m_value = SUValue(m_owner->m_lower); break;
    case Upper: m_value = SUValue(m_owner->m_upper); break;
    case Record: m_value = SUValue(m_owner->m_record); break;
    case Scale: m_value = SUValue(m_owner->m_scale); break;
  }
}

void QZ_AttributeProxy::Store(const SUValue& value) {
  switch (m_which) {
    case Spec: m_owner->SetSpecCode(static_cast<QZ_SpecType>(value.Integer())); break;
    case Lower: m_owner->m_lower = value.Real(); break;
    case Upper: m_owner->m_upper = value.Real(); break;
    case Record: m_owner->m_record = value.Logical(); break;
    case Scale: m_owner->m_scale = value.Real(); break;
  }
  Refresh();
}

QZ_DerivativeProxy::QZ_DerivativeProxy(QZ_REALVARIABLE* owner) : m_owner(owner) {
  SetIdentity(owner, "$", nullptr, nullptr, 0);
  m_value = SUValue(0.0);
}
QZ_DerivativeProxy::~QZ_DerivativeProxy() = default;
const char* QZ_DerivativeProxy::TypeName() const { return "QZ_Derivative"; }
bool QZ_DerivativeProxy::IsSolverVariable() const { return true; }
int QZ_DerivativeProxy::ValueKind() const { return QZ_VT_REAL; }
void QZ_DerivativeProxy::Store(const SUValue& value) {
  m_value = SUValue(value.Real());
  m_owner->SetDerivativeValue(value.Real());
}

// ---------------------------------------------------------------------------
// Variables and parameters: each builds its base without defaults and then
// takes its own type's.

QZ_REALVARIABLE::QZ_REALVARIABLE(bool init) {
  m_value = SUValue(0.0);
  if (init) InitializeSystemAttributes();
}

QZ_REALVARIABLE::QZ_REALVARIABLE(const QZ_REALVARIABLE& other)
    : QZ_VarParam(other), m_spec(other.m_spec), m_derivative(other.m_derivative) {}

QZ_REALVARIABLE& QZ_REALVARIABLE::operator=(const QZ_REALVARIABLE& other) {
  QZ_VarParam::operator=(other);
  m_spec = other.m_spec;
  m_derivative = other.m_derivative;
  return *this;
}

QZ_SpecType QZ_REALVARIABLE::SpecCode() const { return m_spec; }
void QZ_REALVARIABLE::SetSpecCode(QZ_SpecType spec) { m_spec = spec; }

QZ_AttributeProxy& QZ_REALVARIABLE::SPEC() {
  auto& p = X().spec;
  if (!p) p = std::make_unique<QZ_AttributeProxy>(this, QZ_AttributeProxy::Spec);
  p->Refresh();
  return *p;
}

QZ_DerivativeProxy& QZ_REALVARIABLE::DERIVATIVE() {
  auto& p = X().derivative;
  if (!p) {
    p = std::make_unique<QZ_DerivativeProxy>(this);
    p->SetCurrentValue(SUValue(m_derivative));
  }
  return *p;
}

QZ_REALVARIABLE::~QZ_REALVARIABLE() = default;
const char* QZ_REALVARIABLE::TypeName() const { return QZ_TypeName; }
const char* QZ_REALVARIABLE::QZ_ContainerId() { return QZ_TypeName; }
bool QZ_REALVARIABLE::IsSolverVariable() const { return true; }
int QZ_REALVARIABLE::ValueKind() const { return QZ_VT_REAL; }

QZ_REALPARAMETER::QZ_REALPARAMETER(bool init) {
  m_value = SUValue(0.0);
  if (init) InitializeSystemAttributes();
}
QZ_REALPARAMETER::~QZ_REALPARAMETER() = default;
const char* QZ_REALPARAMETER::TypeName() const { return QZ_TypeName; }
const char* QZ_REALPARAMETER::QZ_ContainerId() { return QZ_TypeName; }
int QZ_REALPARAMETER::ValueKind() const { return QZ_VT_REAL; }

QZ_INTEGERPARAMETER::QZ_INTEGERPARAMETER(bool init) {
  m_value = SUValue(0);
  if (init) InitializeSystemAttributes();
}
QZ_INTEGERPARAMETER::~QZ_INTEGERPARAMETER() = default;
const char* QZ_INTEGERPARAMETER::TypeName() const { return QZ_TypeName; }
const char* QZ_INTEGERPARAMETER::QZ_ContainerId() { return QZ_TypeName; }
int QZ_INTEGERPARAMETER::ValueKind() const { return QZ_VT_INTEGER; }

QZ_LOGICALPARAMETER::QZ_LOGICALPARAMETER(bool init) {
  m_value = SUValue(false);
  if (init) InitializeSystemAttributes();
}
QZ_LOGICALPARAMETER::~QZ_LOGICALPARAMETER() = default;
const char* QZ_LOGICALPARAMETER::TypeName() const { return QZ_TypeName; }
const char* QZ_LOGICALPARAMETER::QZ_ContainerId() { return QZ_TypeName; }
int QZ_LOGICALPARAMETER::ValueKind() const { return QZ_VT_LOGICAL; }

QZ_STRINGPARAMETER::QZ_STRINGPARAMETER(bool init) {
  m_value = SUValue("");
  if (init) InitializeSystemAttributes();
}
QZ_STRINGPARAMETER::~QZ_STRINGPARAMETER() = default;
const char* QZ_STRINGPARAMETER::TypeName() const { return QZ_TypeName; }
const char* QZ_STRINGPARAMETER::QZ_ContainerId() { return QZ_TypeName; }
int QZ_STRINGPARAMETER::ValueKind() const { return QZ_VT_STRING; }

QZ_Set::~QZ_Set() = default;
QZ_Set* QZ_Set::AsSet() { return this; }

QZ_STRINGSET::QZ_STRINGSET(bool) { m_value = QZ_StrSetValue(nullptr); }
QZ_STRINGSET::~QZ_STRINGSET() = default;
const char* QZ_STRINGSET::TypeName() const { return QZ_TypeName; }
const char* QZ_STRINGSET::QZ_ContainerId() { return QZ_TypeName; }
int QZ_STRINGSET::ValueKind() const { return QZ_VT_SET | QZ_VT_STRING; }

QZ_INTEGERSET::QZ_INTEGERSET(bool) { m_value = QZ_IntSetValue(1, 0); }
QZ_INTEGERSET::~QZ_INTEGERSET() = default;
const char* QZ_INTEGERSET::TypeName() const { return QZ_TypeName; }
const char* QZ_INTEGERSET::QZ_ContainerId() { return QZ_TypeName; }
int QZ_INTEGERSET::ValueKind() const { return QZ_VT_SET | QZ_VT_INTEGER; }

struct QZ_ComponentListOptionArray::Impl {
  std::vector<std::pair<std::string, SUValue>> options;
};

QZ_ComponentListOptionArray::QZ_ComponentListOptionArray() : m_p(new Impl) {}
QZ_ComponentListOptionArray::QZ_ComponentListOptionArray(const QZ_ComponentListOptionArray& other)
    : m_p(new Impl(*other.m_p)) {}
QZ_ComponentListOptionArray& QZ_ComponentListOptionArray::operator=(
    const QZ_ComponentListOptionArray& other) {
  if (this != &other) *m_p = *other.m_p;
  return *this;
}
QZ_ComponentListOptionArray::~QZ_ComponentListOptionArray() { delete m_p; }

const SUValue& QZ_ComponentListOptionArray::operator()(const char* name) const {
  static const SUValue none;
  for (const auto& [key, value] : m_p->options)
    if (SUValue::CompareCI(key.c_str(), name) == 0) return value;
  return none;
}

void QZ_ComponentListOptionArray::Set(const char* name, const SUValue& value) {
  // Only the host's options: any other name takes nothing and reads as none.
  const auto& known = qzhost::ListOptions();
  if (!name || std::none_of(known.begin(), known.end(), [&](const qzhost::ListOption& o) {
        return SUValue::CompareCI(o.name, name) == 0;
      }))
    return;
  for (auto& [key, stored] : m_p->options)
    if (SUValue::CompareCI(key.c_str(), name) == 0) {
      stored = value;
      return;
    }
  m_p->options.emplace_back(name ? name : "", value);
}

QZ_COMPONENTLISTNAME::QZ_COMPONENTLISTNAME(bool init) : QZ_STRINGSET(init) {}
QZ_COMPONENTLISTNAME::~QZ_COMPONENTLISTNAME() = default;
const char* QZ_COMPONENTLISTNAME::TypeName() const { return QZ_TypeName; }

void QZ_COMPONENTLISTNAME::Store(const SUValue& value) {
  if (value.ValueType() != QZ_VT_STRING) {
    QZ_STRINGSET::Store(value);
    return;
  }
  // A text names a list of the flowsheet: the list it names, or an empty one.
  m_named = true;
  m_name = value.String();
  if (const qzhost::NamedList* list = qzhost::detail::FindNamedList(value.String())) {
    QZ_STRINGSET::Store(list->components);
    m_options = list->options;
    return;
  }
  QZ_STRINGSET::Store(QZ_StrSetValue(nullptr));
  m_options = QZ_ComponentListOptionArray();
  qzhost::detail::Warn(std::string("no component list ") + value.String() +
                       ": the list given that name is empty");
}

namespace {
// The lists in a properties call, the innermost last.
std::vector<QZ_COMPONENTLISTNAME*>& PropertiesCalls() {
  static std::vector<QZ_COMPONENTLISTNAME*> calls;
  return calls;
}
}  // namespace

void QZ_COMPONENTLISTNAME::BeginPropertiesCall() {
  ++m_propertiesCalls;
  PropertiesCalls().push_back(this);
}

void QZ_COMPONENTLISTNAME::EndPropertiesCall() {
  auto& calls = PropertiesCalls();
  if (m_propertiesCalls == 0 || calls.empty() || calls.back() != this) {
    qzhost::detail::ReportStray(std::string("EndPropertiesCall of ") + Name() +
                                " outside its BeginPropertiesCall");
    return;
  }
  --m_propertiesCalls;
  calls.pop_back();
}

namespace qzhost {
QZ_COMPONENTLISTNAME* PropertiesCallList() {
  auto& calls = PropertiesCalls();
  return calls.empty() ? nullptr : calls.back();
}
}  // namespace qzhost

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
QZ_GlobalBase* QZ_GlobalBase::AsGlobal() { return this; }

QZ_Containable* QZ_GlobalBase::AddProperty(QZ_Containable* owner, const char* name,
                                           const char* description, int direction, bool) {
  return Register(owner, name, description, nullptr, direction);
}
