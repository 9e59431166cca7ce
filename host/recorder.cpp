#include "host/recorder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qzhost {

ModelRecord* CurrentRecord() { return detail::Current(); }
std::vector<std::string> TakeStrayReports() { return detail::TakeStray(); }

ModelRecord::~ModelRecord() {
  for (auto& e : equations)
    if (e.proc) e.proc->Release();
  for (auto& item : layout)
    if (item.kind == LayoutItem::ProcCall && item.proc) item.proc->Release();
}

namespace detail {

namespace {
ModelRecord* g_current = nullptr;
std::vector<std::string>& Stray() {
  static std::vector<std::string> stray;
  return stray;
}
}  // namespace

ModelRecord* Current() { return g_current; }
void SetCurrent(ModelRecord* record) { g_current = record; }

void ReportStray(const std::string& message) {
  if (g_current)
    g_current->errors.push_back(message);
  else
    Stray().push_back(message);
}

void ReportOnce(const std::string& message) {
  const auto& kept = g_current ? g_current->errors : Stray();
  if (std::find(kept.begin(), kept.end(), message) == kept.end()) ReportStray(message);
}

void Warn(const std::string& message) {
  if (g_current)
    g_current->warnings.push_back(message);
  else
    Stray().push_back("warning: " + message);
}

std::vector<std::string> TakeStray() {
  std::vector<std::string> out;
  out.swap(Stray());
  return out;
}

std::string Describe(const QZ_Containable* property) {
  const QZ_Containable* root = g_current ? g_current->model : nullptr;
  return PathOf(property, root) + " (" + property->TypeName() + ")";
}

void RecordAssignment(QZ_VarParamProp* target, const QZ_Value& value, QZ_AssignStatus status) {
  if (!g_current) {
    Stray().push_back("assignment to " + PathOf(target, nullptr) +
                      " while the host drives no model");
    return;
  }
  AssignRecord r;
  r.target = target;
  r.value = value.Value();
  r.context = value.Context();
  r.level = value.Level();
  r.ordinal = value.Ordinal();
  r.status = status;
  if (status == QZ_AssignOverridden) r.inForce = target->CurrentValue();
  g_current->assignments.push_back(std::move(r));
}

void RecordConnection(QZ_VarParamProp* first, QZ_VarParamProp* second, const QZ_Value& value) {
  RecordAssignment(first, value, QZ_AssignApplied);
  if (g_current) g_current->assignments.back().second = second;
}

void Push(const Token& token, int index) {
  ModelRecord* r = g_current;
  if (!r) {
    Stray().push_back("stream pushed while the host drives no model");
    return;
  }
  if (r->inCondition) {
    // Conditions carry the index of the last equation of the then-branch.
    LayoutItem& cond = r->layout.back();
    cond.condition.push_back(token);
    return;
  }
  if (r->equations.empty()) {
    r->errors.push_back("stream pushed before any equation was added");
    return;
  }
  EquationRecord& eq = r->equations.back();
  if (eq.index != index) {
    r->errors.push_back("stream for equation " + std::to_string(index) +
                        " pushed while equation " + std::to_string(eq.index) + " (\"" +
                        eq.name + "\") is open");
    return;
  }
  eq.stream.push_back(token);
}

void AppendPattern(long long*& p, const void* operand) {
  ModelRecord* r = g_current;
  if (!r) return;
  // Terms of a condition decide a branch; they take no place in the pattern,
  // as they take no non-zero.
  if (r->inCondition) return;
  long long* begin = r->pattern.data();
  if (p < begin || p >= r->patternEnd) {
    r->errors.push_back("pattern entry outside the host's pattern buffer");
    return;
  }
  *p++ = static_cast<long long>(reinterpret_cast<std::uintptr_t>(operand));
}

}  // namespace detail
}  // namespace qzhost
