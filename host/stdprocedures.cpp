// The standard library's component molar weights, and the host's
// component data behind them.

#include <cctype>
#include <string>
#include <vector>

#include "host/procedures.h"
#include "host/recorder.h"

namespace qzhost {

// Known components by name (without regard to case); any other name gets a
// weight of its own between 20 and 220, fixed by its letters.
double MolarWeight(const char* component) {
  struct Known {
    const char* name;
    double weight;
  };
  static const Known known[] = {
      {"WATER", 18.01528}, {"H2O", 18.01528}, {"METHANE", 16.04246}, {"ETHANE", 30.06904},
      {"PROPANE", 44.09562}, {"BUTANE", 58.1222}, {"NITROGEN", 28.0134}, {"N2", 28.0134},
      {"OXYGEN", 31.9988}, {"O2", 31.9988}, {"CO2", 44.0095}, {"HYDROGEN", 2.01588},
      {"H2", 2.01588}, {"ETHYLENE", 28.05316}, {"BENZENE", 78.11184}, {"TOLUENE", 92.13842}};
  std::string upper = component ? component : "";
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& k : known)
    if (upper == k.name) return k.weight;
  unsigned hash = 2166136261u;
  for (char c : upper) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return 20.0 + (hash % 20001) / 100.0;
}

}  // namespace qzhost

struct QZProc_PMOLWEIGHTS::State {
  std::vector<std::string> components;
  std::vector<QZ_VarParam*> outputs;  // the pass under way
  std::vector<QZ_VarParam*> bound;    // the last closed pass
  int size = -1;
  bool bad = false;
  int mode = 0;
};

QZProc_PMOLWEIGHTS::QZProc_PMOLWEIGHTS(bool, int mode, QZ_STRINGSET* components)
    : m_s(new State) {
  m_s->mode = mode;
  if (components) {
    const SUValue& list = components->CurrentValue();
    for (int i = 0; i < list.SetSize(); ++i) m_s->components.push_back(list.String(i));
  }
}
QZProc_PMOLWEIGHTS::~QZProc_PMOLWEIGHTS() { delete m_s; }
const char* QZProc_PMOLWEIGHTS::ProcedureName() const { return "PMOLWEIGHTS"; }
int QZProc_PMOLWEIGHTS::EquationCount() const {
  return static_cast<int>(m_s->bound.empty() ? m_s->outputs.size() : m_s->bound.size());
}

static void NoSuchArgument(bool& bad) {
  qzhost::detail::ReportStray("PMOLWEIGHTS takes one array of molar weights");
  bad = true;
}
void QZProc_PMOLWEIGHTS::Argument(QZ_VarParam&) { NoSuchArgument(m_s->bad); }
void QZProc_PMOLWEIGHTS::Argument(QZ_IntegerSetIter&) { NoSuchArgument(m_s->bad); }
void QZProc_PMOLWEIGHTS::Argument(QZ_StringSetIter&) { NoSuchArgument(m_s->bad); }
void QZProc_PMOLWEIGHTS::Argument(int) { NoSuchArgument(m_s->bad); }
void QZProc_PMOLWEIGHTS::Argument(double) { NoSuchArgument(m_s->bad); }
void QZProc_PMOLWEIGHTS::Argument(const char*) { NoSuchArgument(m_s->bad); }

void QZProc_PMOLWEIGHTS::Argument() {
  m_s->outputs.clear();
  m_s->size = -1;
}
void QZProc_PMOLWEIGHTS::SetDimensionSize(int size) { m_s->size = size; }
void QZProc_PMOLWEIGHTS::Element(QZ_VarParam& value) { m_s->outputs.push_back(&value); }

void QZProc_PMOLWEIGHTS::LastArgument() {
  if (m_s->size != static_cast<int>(m_s->outputs.size())) {
    qzhost::detail::ReportStray("PMOLWEIGHTS: " + std::to_string(m_s->outputs.size()) +
                                " elements for a size of " + std::to_string(m_s->size));
    m_s->bad = true;
  }
  if (m_s->outputs.size() != m_s->components.size()) {
    qzhost::detail::ReportStray("PMOLWEIGHTS: " + std::to_string(m_s->outputs.size()) +
                                " molar weights for " + std::to_string(m_s->components.size()) +
                                " components");
    m_s->bad = true;
  }
  m_s->bound = m_s->outputs;
}

int QZProc_PMOLWEIGHTS::NZAndEqnContribution(QZ_ModelTypeEx* model, int group, int& count) {
  if (model) model->SetGroupLimits(group);
  int n = static_cast<int>(m_s->outputs.size());
  count += n;
  return n * (0 + 1);
}

void QZProc_PMOLWEIGHTS::CreateEquationsAndSetGroup(int group, int id, long long*& p,
                                                    long long*& q, int& count,
                                                    QZ_ModelTypeEx* model, const char* name,
                                                    int flag) {
  if (!model) return;
  QZ_ModelExtensions& x = *model;
  int ordinal = 1;
  for (QZ_VarParam* out : m_s->bound) {
    std::string suffix = "[1_" + std::to_string(ordinal) + "]";
    auto* eq = new QZ_ProcedureEquationType(this, ordinal, id, model, name, count, flag,
                                            suffix.c_str());
    model->AddEquation(eq, count, group);
    x.AddProcExpression(this, ordinal, count - 1, name);
    x.AddTerm(*out, p, q, count - 1);
    ++ordinal;
  }
  model->AddProcCall(m_s->bound.empty() ? nullptr : this, group);
}

int QZProc_PMOLWEIGHTS::Residuals(double* values, int& position) {
  if (m_s->bad) return -1;
  for (std::size_t i = 0; i < m_s->bound.size(); ++i)
    values[position++] = m_s->bound[i]->Real() - qzhost::MolarWeight(m_s->components[i].c_str());
  return 0;
}

int QZProc_PMOLWEIGHTS::Jacobian(double* values, int& position) {
  if (m_s->bad) return -1;
  for (std::size_t i = 0; i < m_s->bound.size(); ++i) values[position++] = 1.0;
  return 0;
}
