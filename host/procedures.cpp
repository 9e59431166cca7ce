#include "host/procedures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/recorder.h"

// A procedure object starts with the reference of the code that made it; that
// code releases it once the host has taken what it keeps.
QZ_ProcedureType::QZ_ProcedureType() { AddRef(); }
QZ_ProcedureType::~QZ_ProcedureType() = default;

QZ_ProcedureType_F::QZ_ProcedureType_F() = default;
QZ_ProcedureType_F::~QZ_ProcedureType_F() = default;

QZ_DynamicProcExtensions::~QZ_DynamicProcExtensions() = default;

void QZ_DynamicProcExtensions::SetDimensionSize(int) {
  qzhost::detail::ReportStray("a procedure that takes no array was given an array size");
}
void QZ_DynamicProcExtensions::Element(QZ_VarParam&) {
  qzhost::detail::ReportStray("a procedure that takes no array was given an array element");
}

QZ_ProcedureEquationType::QZ_ProcedureEquationType(QZ_ProcedureType* procedure, int ordinal,
                                                   int id, QZ_Containable*, const char* name,
                                                   int number, int flag, const char* suffix)
    : QZ_EquationType(name),
      m_procedure(procedure),
      m_ordinal(ordinal),
      m_id(id),
      m_number(number),
      m_flag(flag) {
  SetName(name, suffix);
  if (m_procedure) m_procedure->AddRef();
}

QZ_ProcedureEquationType::~QZ_ProcedureEquationType() {
  if (m_procedure) m_procedure->Release();
}

// ---------------------------------------------------------------------------
// QZProc_PLIMIT: arguments X, LO, HI (inputs) and Y (output).

QZProc_PLIMIT::QZProc_PLIMIT(bool, int mode) : m_mode(mode) {}
QZProc_PLIMIT::~QZProc_PLIMIT() = default;

const char* QZProc_PLIMIT::ProcedureName() const { return "PLIMIT"; }
int QZProc_PLIMIT::EquationCount() const { return 1; }

void QZProc_PLIMIT::Take(QZ_VarParam* value) {
  if (m_taken >= kArgs) {
    qzhost::detail::ReportStray("PLIMIT takes four arguments; it was given more");
    m_bad = true;
    return;
  }
  m_args[m_taken++] = value;
}

void QZProc_PLIMIT::Argument(QZ_VarParam& value) { Take(&value); }

static void NotAVariable(bool& bad) {
  qzhost::detail::ReportStray("PLIMIT takes variables and parameters only");
  bad = true;
}

void QZProc_PLIMIT::Argument(QZ_IntegerSetIter&) { NotAVariable(m_bad); }
void QZProc_PLIMIT::Argument(QZ_StringSetIter&) { NotAVariable(m_bad); }
void QZProc_PLIMIT::Argument(int) { NotAVariable(m_bad); }
void QZProc_PLIMIT::Argument(double) { NotAVariable(m_bad); }
void QZProc_PLIMIT::Argument(const char*) { NotAVariable(m_bad); }
void QZProc_PLIMIT::Argument() { NotAVariable(m_bad); }

void QZProc_PLIMIT::LastArgument() {
  if (m_taken != kArgs) {
    qzhost::detail::ReportStray("PLIMIT takes four arguments; it was given " +
                                std::to_string(m_taken));
    m_bad = true;
  }
  m_taken = 0;  // the next pass binds the same four again
}

double QZProc_PLIMIT::Limited() const {
  double x = m_args[0] ? m_args[0]->Real() : 0.0;
  double lo = m_args[1] ? m_args[1]->Real() : 0.0;
  double hi = m_args[2] ? m_args[2]->Real() : 0.0;
  // The upper bound is applied last, so an inverted band gives HI.
  return std::min(std::max(x, lo), hi);
}

int QZProc_PLIMIT::NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) {
  if (model) model->SetGroupLimits(group);
  if (m_bad || m_taken != kArgs) return 0;
  count += 1;
  int solverInputs = 0;
  for (int i = 0; i < 3; ++i)
    if (m_args[i]->IsSolverVariable()) ++solverInputs;
  return 1 * (solverInputs + 1);
}

void QZProc_PLIMIT::CreateEquationsAndSetGroup(int group, int id, long long*& p, long long*& q,
                                               int& count, QZ_ModelTypeEx* model,
                                               const char* name, int flag) {
  if (!model) return;
  if (m_bad || !m_args[3]) {
    model->AddProcCall(nullptr, group);
    return;
  }
  auto* eq = new QZ_ProcedureEquationType(this, 1, id, model, name, count, flag, "[1]");
  model->AddEquation(eq, count, group);
  QZ_ModelExtensions& x = *model;
  x.AddProcExpression(this, 1, count - 1, name);
  x.AddTerm(*m_args[3], p, q, count - 1);
  for (int i = 0; i < 3; ++i)
    if (m_args[i]->IsSolverVariable()) x.AddTerm(*m_args[i], p, q, count - 1);
  model->AddProcCall(this, group);
}

int QZProc_PLIMIT::Residuals(double* values, int& position) {
  if (m_bad || !m_args[3]) return -1;
  values[position++] = m_args[3]->Real() - Limited();
  return 0;
}

int QZProc_PLIMIT::Jacobian(double* values, int& position) {
  if (m_bad || !m_args[3]) return -1;
  double x = m_args[0]->Real();
  double lo = m_args[1]->Real();
  double hi = m_args[2]->Real();
  values[position++] = 1.0;  // d/dY
  if (m_args[0]->IsSolverVariable()) values[position++] = (x > lo && x < hi) ? -1.0 : 0.0;
  if (m_args[1]->IsSolverVariable()) values[position++] = (x <= lo && lo < hi) ? -1.0 : 0.0;
  if (m_args[2]->IsSolverVariable()) values[position++] = (x >= hi || lo >= hi) ? -1.0 : 0.0;
  return 0;
}
