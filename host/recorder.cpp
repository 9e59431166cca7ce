#include "host/recorder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qzhost {

ModelRecord* CurrentRecord() { return detail::Current(); }
std::vector<std::string> TakeStrayReports() { return detail::TakeStray(); }

// The texts of every stream, each kept once for the life of the host (the
// host drives models from one thread). A node set: what a token points at
// never moves.
namespace {
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};
}  // namespace

InternedText& InternedText::operator=(const char* text) {
  static auto* texts = new std::unordered_set<std::string, TextHash, std::equal_to<>>;
  std::string_view t = text ? text : "";
  auto it = texts->find(t);
  if (it == texts->end()) it = texts->emplace(t).first;
  m_text = it->c_str();
  return *this;
}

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

namespace {
std::unordered_set<const QZ_VarParamProp*>& Held() {
  static std::unordered_set<const QZ_VarParamProp*> held;
  return held;
}
// The model a property belongs to: the first model among its containers.
const QZ_ModelType* OwnModel(const QZ_Containable* property) {
  for (const QZ_Containable* c = property ? property->Parent() : nullptr; c; c = c->Parent())
    if (const QZ_ModelType* m = const_cast<QZ_Containable*>(c)->AsModel()) return m;
  return nullptr;
}
}  // namespace

bool HeldFromAbove(const QZ_VarParamProp* target) {
  return g_current && OwnModel(target) == g_current->model && Held().count(target) > 0;
}

void HoldIfFromAbove(const QZ_VarParamProp* target) {
  if (!g_current) return;
  const QZ_ModelType* own = OwnModel(target);
  if (own && own != g_current->model) Held().insert(target);
}

void ReleaseHeld() { Held().clear(); }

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
