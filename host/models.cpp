#include "host/models.h"

#include <string>
#include <vector>

#include "host/procedures.h"
#include "host/recorder.h"

using qzhost::Token;
namespace detail = qzhost::detail;

// ---------------------------------------------------------------------------
// QZ_Container


QZ_Container::QZ_Container() : m_children(new Children) {}
QZ_Container::QZ_Container(const QZ_Container& other)
    : QZ_Type(other), m_children(new Children) {}
QZ_Container& QZ_Container::operator=(const QZ_Container& other) {
  QZ_Type::operator=(other);
  return *this;
}
QZ_Container::~QZ_Container() { delete m_children; }

QZ_Container* QZ_Container::AsContainer() { return this; }


QZ_Containable* QZ_Container::FindProperty(const char* name) {
  for (QZ_Containable* c : m_children->list)
    if (SUValue::CompareCI(c->Name(), name) == 0) return c;
  return nullptr;
}

void QZ_Container::AddChild(QZ_Containable* child) {
  if (FindProperty(child->Name()))
    detail::ReportStray(std::string("two properties named ") + child->Name() + " in " +
                        (*Name() ? Name() : TypeName()));
  m_children->list.push_back(child);
}

void QZ_Container::RemoveChild(QZ_Containable* child) {
  auto& list = m_children->list;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == child) {
      list.erase(it);
      return;
    }
}

// ---------------------------------------------------------------------------
// QZ_EquationType

struct QZ_EquationType::Text {
  std::string name;
};

QZ_EquationType::QZ_EquationType(const char* name) : m_name(new Text{name ? name : ""}) {}
QZ_EquationType::~QZ_EquationType() { delete m_name; }
const char* QZ_EquationType::EquationName() const { return m_name->name.c_str(); }
void QZ_EquationType::SetName(const char* name, const char* suffix) {
  m_name->name = std::string(name ? name : "") + (suffix ? suffix : "");
}

// ---------------------------------------------------------------------------
// QZ_ModelExtensions: every call becomes a token of the equation it names.

QZ_ModelExtensions::~QZ_ModelExtensions() = default;

int QZ_ModelExtensions::Compatibility() { return 6; }

void QZ_ModelExtensions::ResetExpressions() {
  // The record of a model's streams is started afresh by the host before each
  // JacPattern; nothing is kept between pushes here.
}

void QZ_ModelExtensions::AddOp(int code, int index) {
  Token t;
  t.kind = Token::Op;
  t.code = code;
  detail::Push(t, index);
}

static void PushSet(const SUValue& value, int index) {
  Token t;
  t.kind = Token::Set;
  t.text = value.Text();
  detail::Push(t, index);
}

void QZ_ModelExtensions::AddTerm(QZ_StrSetValue& value, int index) { PushSet(value, index); }
void QZ_ModelExtensions::AddTerm(QZ_IntSetValue& value, int index) { PushSet(value, index); }
void QZ_ModelExtensions::AddTerm(QZ_SetValue& value, int index) { PushSet(value, index); }

void QZ_ModelExtensions::AddTerm(QZ_SpecType value, int index) {
  Token t;
  t.kind = Token::Spec;
  t.code = static_cast<int>(value);
  detail::Push(t, index);
}

void QZ_ModelExtensions::AddTerm(const char* value, int index) {
  Token t;
  t.kind = Token::Text;
  t.text = value ? value : "";
  detail::Push(t, index);
}

void QZ_ModelExtensions::AddTerm(double value, int index) {
  Token t;
  t.kind = Token::Real;
  t.real = value;
  detail::Push(t, index);
}

void QZ_ModelExtensions::AddTerm(int value, int index) {
  Token t;
  t.kind = Token::Int;
  t.code = value;
  detail::Push(t, index);
}

// A variable or loop-index term: a token and a pattern entry.
static void PushOperand(const Token& t, int index, long long*& p, const void* operand) {
  detail::Push(t, index);
  detail::AppendPattern(p, operand);
}

static Token IndexToken(const QZ_SetIter& it) {
  Token t;
  if (dynamic_cast<const QZ_StringSetIter*>(&it)) {
    t.kind = Token::StrIndex;
    t.text = it.String();
  } else {
    t.kind = Token::IntIndex;
    t.code = it.Integer();
  }
  return t;
}

void QZ_ModelExtensions::AddTerm(QZ_VarParam& value, long long*& p, long long*&, int index) {
  Token t;
  t.kind = Token::Var;
  t.var = &value;
  PushOperand(t, index, p, &value);
}

void QZ_ModelExtensions::AddTerm(QZ_IntegerSetIter& value, long long*& p, long long*&,
                                 int index) {
  PushOperand(IndexToken(value), index, p, &value);
}

void QZ_ModelExtensions::AddTerm(QZ_StringSetIter& value, long long*& p, long long*&,
                                 int index) {
  PushOperand(IndexToken(value), index, p, &value);
}

void QZ_ModelExtensions::AddCondExpress(int first, const char* label, int depth) {
  qzhost::ModelRecord* r = detail::Current();
  if (!r) {
    detail::ReportStray("condition pushed while the host drives no model");
    return;
  }
  if (r->inCondition) r->errors.push_back("condition started inside a condition");
  qzhost::LayoutItem item;
  item.kind = qzhost::LayoutItem::Condition;
  item.first = first;
  item.label = label ? label : "";
  item.depth = depth;
  r->layout.push_back(std::move(item));
  r->inCondition = true;
}

void QZ_ModelExtensions::EndCondExpress(int index) {
  qzhost::ModelRecord* r = detail::Current();
  if (!r) return;
  if (!r->inCondition) {
    r->errors.push_back("EndCondExpress without AddCondExpress");
    return;
  }
  r->layout.back().endIndex = index;
  r->inCondition = false;
}

void QZ_ModelExtensions::AddProcExpression(QZ_ProcedureType* procedure, int output, int index,
                                           const char*) {
  Token t;
  t.kind = Token::Proc;
  t.proc = procedure;
  t.code = output;
  detail::Push(t, index);
}

// ---------------------------------------------------------------------------
// QZ_ProcNonZeroCount

QZ_ProcNonZeroCount& QZ_ProcNonZeroCount::operator+=(int n) {
  m_count += n;
  qzhost::ModelRecord* r = detail::Current();
  if (!r) {
    detail::ReportStray("procedure non-zeros counted while the host drives no model");
    return *this;
  }
  if (r->setup.empty() || r->setup.back().kind != qzhost::SetupItem::Instance) {
    r->errors.push_back("procedure non-zeros counted without a group");
    return *this;
  }
  qzhost::SetupItem& s = r->setup.back();
  if (!s.nonzeros.empty() || s.procedure)
    r->errors.push_back("procedure non-zeros counted for group " + std::to_string(s.group) +
                        " that already has an equation's non-zeros");
  s.procedure = true;
  s.procNonZeros += n;
  r->declaredNonZeros += n;
  return *this;
}

// ---------------------------------------------------------------------------
// QZ_ModelType

int QZ_ModelType::m_stLastGroup = 0;

QZ_ModelType::QZ_ModelType(bool, QZ_Container* owner) : m_owner(owner) {}
QZ_ModelType::QZ_ModelType(const QZ_ModelType& other)
    : QZ_Container(other), m_owner(other.m_owner), m_componentList(other.m_componentList) {}
QZ_ModelType& QZ_ModelType::operator=(const QZ_ModelType& other) {
  QZ_Container::operator=(other);
  m_owner = other.m_owner;
  m_componentList = other.m_componentList;
  return *this;
}
QZ_ModelType::~QZ_ModelType() = default;

void QZ_ModelType::Construct() {}
void QZ_ModelType::SetDims() {}
int QZ_ModelType::ExecuteAssignments(int, int) { return 0; }
int QZ_ModelType::SetUpEquations() { return 0; }
int QZ_ModelType::JacPattern(long long*&, long long*&, QZ_EquationType**) { return 0; }
int QZ_ModelType::Residuals(double*, int, int) { return 0; }
int QZ_ModelType::Jacobian(double*, int, int) { return 0; }
const char* QZ_ModelType::QZ_DefaultDESCRIPTION() const { return ""; }
bool QZ_ModelType::ContainerDerivesFrom(const char*) { return false; }
const char16_t* QZ_ModelType::Script(const char16_t*, int) { return nullptr; }
const char* QZ_ModelType::TypeName() const { return "QZ_ModelType"; }
QZ_ModelType* QZ_ModelType::AsModel() { return this; }

void QZ_ModelType::InitialiseInternalIndexSet(QZ_Set& set, const QZ_Value& value, int pass) {
  set.SetCurrentValue(value.Value());
  if (pass == 0) detail::RecordAssignment(&set, value, QZ_AssignApplied);
}

void QZ_ModelType::SetGroupLimits(int group) {
  if (group > m_stLastGroup) m_stLastGroup = group;
  qzhost::ModelRecord* r = detail::Current();
  if (!r) {
    detail::ReportStray("SetGroupLimits while the host drives no model");
    return;
  }
  if (r->phase == qzhost::ModelRecord::Phase::Pattern) return;  // a group limit only
  if (r->phase != qzhost::ModelRecord::Phase::SetUp) {
    r->errors.push_back("SetGroupLimits outside SetUpEquations");
    return;
  }
  qzhost::SetupItem item;
  item.kind = qzhost::SetupItem::Instance;
  item.group = group;
  r->setup.push_back(std::move(item));
}

static void AddSetupOperand(const Token& t) {
  qzhost::ModelRecord* r = detail::Current();
  if (!r) {
    detail::ReportStray("AddNonZero while the host drives no model");
    return;
  }
  if (r->phase != qzhost::ModelRecord::Phase::SetUp) {
    r->errors.push_back("AddNonZero outside SetUpEquations");
    return;
  }
  if (r->setup.empty() || r->setup.back().kind != qzhost::SetupItem::Instance) {
    r->errors.push_back("AddNonZero outside an equation instance (no SetGroupLimits before it)");
    return;
  }
  r->setup.back().nonzeros.push_back(t);
  ++r->declaredNonZeros;
}

void QZ_ModelType::AddNonZero(QZ_VarParam& operand) {
  Token t;
  t.kind = Token::Var;
  t.var = &operand;
  AddSetupOperand(t);
}

void QZ_ModelType::AddNonZero(QZ_SetIter& operand) { AddSetupOperand(IndexToken(operand)); }

void QZ_ModelType::AddConditional() {
  qzhost::ModelRecord* r = detail::Current();
  if (!r) {
    detail::ReportStray("AddConditional while the host drives no model");
    return;
  }
  // Set-up and pattern both close branches with this call; the host tells
  // them apart by the phase it is driving.
  if (r->phase == qzhost::ModelRecord::Phase::SetUp) {
    qzhost::SetupItem item;
    item.kind = qzhost::SetupItem::CloseBranch;
    r->setup.push_back(std::move(item));
  } else {
    qzhost::LayoutItem item;
    item.kind = qzhost::LayoutItem::CloseBranch;
    r->layout.push_back(std::move(item));
  }
}

int QZ_ModelType::SetLocalEqnCount(int count) { return count; }

void QZ_ModelType::AddEquation(const char* name, int& count, int group) {
  qzhost::ModelRecord* r = detail::Current();
  ++count;
  if (!r) {
    detail::ReportStray("AddEquation while the host drives no model");
    return;
  }
  if (r->phase != qzhost::ModelRecord::Phase::Pattern)
    r->errors.push_back("equation \"" + std::string(name ? name : "") +
                        "\" added outside JacPattern");
  if (r->inCondition) r->errors.push_back("equation added inside a condition");
  qzhost::EquationRecord e;
  e.index = count - 1;
  e.name = name ? name : "";
  e.group = group;
  r->equations.push_back(std::move(e));
  qzhost::LayoutItem item;
  item.kind = qzhost::LayoutItem::Equation;
  item.equation = static_cast<int>(r->equations.size()) - 1;
  r->layout.push_back(std::move(item));
}

void QZ_ModelType::AddEquation(QZ_EquationType* equation, int& count, int group) {
  qzhost::ModelRecord* r = detail::Current();
  if (!equation) {
    ++count;
    detail::ReportStray("AddEquation with a null equation");
    return;
  }
  equation->AddRef();
  AddEquation(equation->EquationName(), count, group);
  if (r) {
    qzhost::EquationRecord& e = r->equations.back();
    if (auto* pe = dynamic_cast<QZ_ProcedureEquationType*>(equation)) {
      e.procedure = true;
      e.proc = pe->Procedure();
      e.procOrdinal = pe->Ordinal();
      e.procStatement = pe->StatementId();
      e.procFlag = pe->Flag();
      if (e.proc) e.proc->AddRef();
    }
  }
  equation->Release();  // the record keeps what it needs
}

void QZ_ModelType::AddProcCall(QZ_ProcedureType* procedure, int group) {
  qzhost::ModelRecord* r = detail::Current();
  if (!r) {
    detail::ReportStray("AddProcCall while the host drives no model");
    return;
  }
  qzhost::LayoutItem item;
  item.kind = qzhost::LayoutItem::ProcCall;
  item.group = group;
  item.proc = procedure;
  if (procedure) procedure->AddRef();
  r->layout.push_back(std::move(item));
}

QZ_ModelTypeEx::QZ_ModelTypeEx(bool construct, QZ_Container* owner)
    : QZ_ModelType(construct, owner) {}

QZ_ModelTypeEx::~QZ_ModelTypeEx() = default;

QZ_StructureType::QZ_StructureType(bool construct, QZ_Container* owner)
    : QZ_ModelType(construct, owner) {}
QZ_StructureType::~QZ_StructureType() = default;

QZ_StructureTypeEx::QZ_StructureTypeEx(bool construct, QZ_Container* owner)
    : QZ_StructureType(construct, owner) {}
QZ_StructureTypeEx::~QZ_StructureTypeEx() = default;

QZ_ModelTypeEx2::QZ_ModelTypeEx2(bool construct, QZ_Container* owner)
    : QZ_ModelTypeEx(construct, owner) {}
QZ_ModelTypeEx2::~QZ_ModelTypeEx2() = default;

QZ_GENERICMODEL::QZ_GENERICMODEL(bool construct, QZ_Container* owner)
    : QZ_ModelTypeEx2(construct, owner) {}

const char* QZ_GENERICMODEL::QZ_ContainerId() { return "Model GENERICMODEL\tV11"; }

bool QZ_GENERICMODEL::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0;
}

QZ_GENERICSTRUCTURE::QZ_GENERICSTRUCTURE(bool construct, QZ_Container* owner)
    : QZ_ModelTypeEx2(construct, owner) {}
QZ_GENERICSTRUCTURE::~QZ_GENERICSTRUCTURE() = default;

const char* QZ_GENERICSTRUCTURE::QZ_ContainerId() { return "Structure GENERICSTRUCTURE\tV11"; }

bool QZ_GENERICSTRUCTURE::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0;
}

// ---------------------------------------------------------------------------
// Messages of models

void QZ_HostMessage(QZ_ModelType* model, int kind, const char* text) {
  std::string message = text ? text : "(no text)";
  if (kind != QZ_MessageError && kind != QZ_MessageWarning)
    message = "message of unknown kind " + std::to_string(kind) + ": " + message;
  qzhost::ModelRecord* r = detail::Current();
  if (model && (!r || r->model != model))
    message = qzhost::PathOf(model, r ? r->model : nullptr) + ": " + message;
  if (kind == QZ_MessageWarning)
    detail::Warn(message);
  else
    detail::ReportStray(message);
}
