#include "host/session.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "host/arrays.h"
#include "host/recorder.h"

namespace qzhost {

namespace {

struct CILess {
  bool operator()(const std::string& a, const std::string& b) const {
    return SUValue::CompareCI(a.c_str(), b.c_str()) < 0;
  }
};

struct Block {
  std::string name;
  QZ_ModelType* model = nullptr;
  std::unique_ptr<ModelRecord> record;
};

// Makes `record` the current one for the lifetime of the scope.
class Driving {
 public:
  Driving(ModelRecord& record, ModelRecord::Phase phase) : m_record(record) {
    detail::SetCurrent(&record);
    record.phase = phase;
  }
  ~Driving() {
    m_record.phase = ModelRecord::Phase::Idle;
    m_record.inCondition = false;
    detail::SetCurrent(nullptr);
  }
  Driving(const Driving&) = delete;
  Driving& operator=(const Driving&) = delete;

 private:
  ModelRecord& m_record;
};

// Every property in the tree below `container`, depth first, registration
// order; the elements of arrays that are containers included.
template <class F>
void ForEachProperty(const QZ_Container& container, F&& f) {
  for (int i = 0; i < container.PropertyCount(); ++i) {
    QZ_Containable* c = container.Property(i);
    f(c);
    if (auto* sub = dynamic_cast<QZ_Container*>(c)) ForEachProperty(*sub, f);
    if (auto* array = dynamic_cast<QZ_Matrix*>(c))
      for (int k = 0; k < array->ElementCount(); ++k)
        if (auto* element = dynamic_cast<QZ_Container*>(array->ElementAt(k)))
          ForEachProperty(*element, f);
  }
}

// Runs one operation of a model; an exception that leaves it is an error of
// the model's, not the end of the host.
template <class F>
void Guarded(ModelRecord& r, const char* operation, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    r.errors.push_back(std::string(operation) + " failed: " + e.what());
  } catch (...) {
    r.errors.push_back(std::string(operation) + " failed");
  }
}

// The values of every set in a model's tree: while assignments change one,
// the drive loop goes on.
std::string SetSignature(QZ_ModelType& model) {
  std::string sig = model.ComponentList().CurrentValue().Text();
  ForEachProperty(model, [&](QZ_Containable* c) {
    if (auto* set = dynamic_cast<QZ_Set*>(c)) {
      sig += '|';
      sig += set->Name();
      sig += '=';
      sig += set->CurrentValue().Text();
    }
  });
  return sig;
}

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  int depth = 0;
  for (char c : path) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == '.' && depth == 0) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

}  // namespace

struct Flowsheet::Impl {
  std::vector<Block> blocks;
  std::map<std::string, QZ_VarParamProp*, CILess> globals;  // owned
  std::vector<std::string> errors;
  std::vector<std::string> unlinked;

  Block* FindBlock(const std::string& name) {
    for (auto& b : blocks)
      if (SUValue::CompareCI(b.name.c_str(), name.c_str()) == 0) return &b;
    return nullptr;
  }

  void Link(Block& block);
  QZ_VarParamProp* Resolve(QZ_ModelType& model, const std::string& path, std::string& error);
  void DropBlock(Block& b) {
    b.record.reset();  // releases procedures before the model goes
    if (b.model) b.model->Release();
    b.model = nullptr;
  }
};

void Flowsheet::Impl::Link(Block& block) {
  ForEachProperty(*block.model, [&](QZ_Containable* c) {
    auto* holder = dynamic_cast<QZ_GlobalBase*>(c);
    if (!holder || holder->GlobalLink()) return;
    std::string name = holder->Name();
    auto it = globals.find(name);
    if (it == globals.end()) {
      QZ_VarParamProp* global = holder->NewGlobalInstance();
      if (!global) {
        unlinked.push_back(block.name + ": global " + name + " could not be created");
        return;
      }
      global->SetIdentity(nullptr, name.c_str(), holder->Description(), nullptr, 0);
      globals.emplace(name, global);
      holder->SetGlobalLink(global);
      return;
    }
    // The flowsheet has it: the member must want the same type.
    QZ_VarParamProp* probe = holder->NewGlobalInstance();
    if (!probe) {
      unlinked.push_back(block.name + ": global " + name + " could not be checked");
      return;
    }
    std::string want = probe->TypeName();
    delete probe;
    if (want != it->second->TypeName()) {
      unlinked.push_back(block.name + ": global " + name + " is a " + it->second->TypeName() +
                         " but the model declares a " + want);
      return;
    }
    holder->SetGlobalLink(it->second);
  });
}

QZ_VarParamProp* Flowsheet::Impl::Resolve(QZ_ModelType& model, const std::string& path,
                                          std::string& error) {
  std::vector<std::string> parts = SplitPath(path);
  QZ_Containable* cur = &model;
  bool derivative = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string part = parts[i];
    if (i == 0 && !part.empty() && part[0] == '$') {
      derivative = true;
      part = part.substr(1);
    }
    if (part.empty()) {
      error = "malformed path \"" + path + "\"";
      return nullptr;
    }
    std::string key;
    bool indexed = false;
    if (auto open = part.find('('); open != std::string::npos) {
      if (part.back() != ')') {
        error = "malformed path \"" + path + "\"";
        return nullptr;
      }
      key = part.substr(open + 1, part.size() - open - 2);
      part = part.substr(0, open);
      indexed = true;
    }
    if (auto* holder = dynamic_cast<QZ_GlobalBase*>(cur)) cur = holder->GlobalLink();
    if (auto* var = dynamic_cast<QZ_REALVARIABLE*>(cur)) {
      if (SUValue::CompareCI(part.c_str(), "SPEC") == 0) { cur = &var->SPEC(); continue; }
      if (SUValue::CompareCI(part.c_str(), "LOWER") == 0) { cur = &var->LOWER(); continue; }
      if (SUValue::CompareCI(part.c_str(), "UPPER") == 0) { cur = &var->UPPER(); continue; }
    }
    auto* container = dynamic_cast<QZ_Container*>(cur);
    QZ_Containable* next = container ? container->FindProperty(part.c_str()) : nullptr;
    if (!next) {
      error = "\"" + path + "\": no property " + part;
      return nullptr;
    }
    cur = next;
    if (indexed) {
      auto* array = dynamic_cast<QZ_Matrix*>(cur);
      QZ_Type* element = array ? array->ElementByKey(key.c_str()) : nullptr;
      if (!element) {
        error = "\"" + path + "\": " + part + (array ? " has no element " + key : " is not an array");
        return nullptr;
      }
      cur = element;
    }
  }
  if (auto* holder = dynamic_cast<QZ_GlobalBase*>(cur)) {
    cur = holder->GlobalLink();
    if (!cur) {
      error = "\"" + path + "\": the global is not linked";
      return nullptr;
    }
  }
  if (derivative) {
    auto* var = dynamic_cast<QZ_REALVARIABLE*>(cur);
    if (!var) {
      error = "\"" + path + "\": only a variable has a time derivative";
      return nullptr;
    }
    return &var->DERIVATIVE();
  }
  auto* prop = dynamic_cast<QZ_VarParamProp*>(cur);
  if (!prop || prop->ValueKind() == QZ_VT_NONE) {
    error = "\"" + path + "\" holds no value";
    return nullptr;
  }
  return prop;
}

Flowsheet::Flowsheet() : m_p(std::make_unique<Impl>()) {}

Flowsheet::~Flowsheet() {
  for (auto& b : m_p->blocks) m_p->DropBlock(b);
  for (auto& [name, global] : m_p->globals) delete global;
}

ModelRecord& Flowsheet::Add(const std::string& block, QZ_ModelType* model) {
  Block b;
  b.name = block;
  b.model = model;
  b.record = std::make_unique<ModelRecord>();
  b.record->block = block;
  b.record->model = model;
  if (!model) m_p->errors.push_back(block + ": no model");
  if (m_p->FindBlock(block)) m_p->errors.push_back("two blocks named " + block);
  m_p->blocks.push_back(std::move(b));
  Block& added = m_p->blocks.back();
  if (model) m_p->Link(added);
  return *added.record;
}

void Flowsheet::Remove(const std::string& block) {
  for (auto it = m_p->blocks.begin(); it != m_p->blocks.end(); ++it) {
    if (SUValue::CompareCI(it->name.c_str(), block.c_str()) == 0) {
      m_p->DropBlock(*it);
      m_p->blocks.erase(it);
      return;
    }
  }
}

bool Flowsheet::SetComponents(const std::string& block, const std::vector<std::string>& list) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) return false;
  QZ_StrSetValue set(nullptr);
  for (const auto& c : list) set += QZ_StrSetValue((c + "\"").c_str());
  b->model->ComponentList().SetCurrentValue(set);
  return true;
}

bool Flowsheet::Set(const std::string& block, const std::string& path, const std::string& text,
                    std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  QZ_VarParamProp* target = m_p->Resolve(*b->model, path, error);
  if (!target) return false;
  SUValue value;
  if (!ParseValueFor(*target, text, value, error)) {
    error = "\"" + path + "\": " + error;
    return false;
  }
  const char* why = nullptr;
  if (!target->SetExternal(value, &why)) {
    error = "\"" + path + "\" takes " + (why ? why : "another kind of value");
    return false;
  }
  return true;
}

QZ_VarParamProp* Flowsheet::Find(const std::string& block, const std::string& path) const {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) return nullptr;
  std::string error;
  return m_p->Resolve(*b->model, path, error);
}

bool Flowsheet::Run() {
  for (auto& s : detail::TakeStray()) m_p->errors.push_back(s);
  if (!m_p->unlinked.empty()) {
    for (auto& u : m_p->unlinked) m_p->errors.push_back("unlinked " + u);
    m_p->unlinked.clear();
    return false;
  }
  if (!m_p->errors.empty()) return false;

  // Dimensions and assignments, until the index sets settle.
  for (auto& b : m_p->blocks) {
    ModelRecord& r = *b.record;
    r.rounds = 0;
    for (;;) {
      if (++r.rounds > kMaxRounds) {
        r.errors.push_back("index sets still change after " + std::to_string(kMaxRounds) +
                           " rounds of assignments");
        break;
      }
      std::string before = SetSignature(*b.model);
      r.warnings.clear();  // a later round may resolve what an earlier one warned of
      {
        Driving d(r, ModelRecord::Phase::Dims);
        Guarded(r, "SetDims", [&] { b.model->SetDims(); });
        // The elements the index sets call for now.
        ForEachProperty(*b.model, [&](QZ_Containable* c) {
          if (auto* array = dynamic_cast<QZ_Matrix*>(c))
            Guarded(r, "element creation", [&] { array->NewElements(); });
        });
      }
      {
        Driving d(r, ModelRecord::Phase::Assignments);
        r.assignments.clear();
        Guarded(r, "ExecuteAssignments", [&] { b.model->ExecuteAssignments(1, 1); });
      }
      if (SetSignature(*b.model) == before) break;
    }
  }

  // Equation set-up, then the pattern.
  QZ_ModelType::m_stLastGroup = 0;
  for (auto& b : m_p->blocks) {
    ModelRecord& r = *b.record;
    r.setup.clear();
    r.declaredNonZeros = 0;
    b.model->m_nProcNonZeros.Reset();
    Driving d(r, ModelRecord::Phase::SetUp);
    r.firstGroup = QZ_ModelType::m_stLastGroup;
    Guarded(r, "SetUpEquations", [&] { r.setupResult = b.model->SetUpEquations(); });
  }
  for (auto& b : m_p->blocks) {
    ModelRecord& r = *b.record;
    for (auto& e : r.equations)
      if (e.proc) e.proc->Release();
    for (auto& item : r.layout)
      if (item.kind == LayoutItem::ProcCall && item.proc) item.proc->Release();
    r.equations.clear();
    r.layout.clear();
    r.pattern.assign(static_cast<std::size_t>(r.declaredNonZeros) + 1, 0);
    r.patternEnd = r.pattern.data() + r.declaredNonZeros;
    long long* p = r.pattern.data();
    long long* q = r.pattern.data();
    Driving d(r, ModelRecord::Phase::Pattern);
    Guarded(r, "JacPattern", [&] { r.jacResult = b.model->JacPattern(p, q, nullptr); });
    long long used = p - r.pattern.data();
    if (used != r.declaredNonZeros)
      r.errors.push_back("JacPattern appended " + std::to_string(used) +
                         " pattern entries; SetUpEquations declared " +
                         std::to_string(r.declaredNonZeros));
  }

  for (auto& b : m_p->blocks)
    for (auto& e : CheckStreams(*b.record)) b.record->errors.push_back(e);
  for (auto& s : detail::TakeStray()) m_p->errors.push_back(s);
  return Errors().empty();
}

ModelRecord* Flowsheet::Record(const std::string& block) {
  Block* b = m_p->FindBlock(block);
  return b ? b->record.get() : nullptr;
}

std::vector<ModelRecord*> Flowsheet::Records() {
  std::vector<ModelRecord*> out;
  for (auto& b : m_p->blocks) out.push_back(b.record.get());
  return out;
}

QZ_VarParamProp* Flowsheet::Global(const std::string& name) const {
  auto it = m_p->globals.find(name);
  return it == m_p->globals.end() ? nullptr : it->second;
}

int Flowsheet::GlobalCount() const { return static_cast<int>(m_p->globals.size()); }

std::vector<std::string> Flowsheet::Errors() const {
  std::vector<std::string> out = m_p->errors;
  for (auto& u : m_p->unlinked) out.push_back("unlinked " + u);
  for (auto& b : m_p->blocks)
    for (auto& e : b.record->errors) out.push_back(b.name + ": " + e);
  return out;
}

bool ParseValueFor(const QZ_VarParamProp& target, const std::string& text, SUValue& value,
                   std::string& error) {
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  switch (target.ValueKind()) {
    case QZ_VT_REAL: {
      char* stop = nullptr;
      double d = std::strtod(begin, &stop);
      if (text.empty() || stop != end) {
        error = "\"" + text + "\" is not a real number";
        return false;
      }
      value = SUValue(d);
      return true;
    }
    case QZ_VT_INTEGER: {
      int i = 0;
      auto res = std::from_chars(begin, end, i);
      if (text.empty() || res.ec != std::errc() || res.ptr != end) {
        error = "\"" + text + "\" is not an integer";
        return false;
      }
      value = SUValue(i);
      return true;
    }
    case QZ_VT_LOGICAL: {
      for (const char* t : {"true", "yes", "on", "1"})
        if (SUValue::CompareCI(begin, t) == 0) { value = SUValue(true); return true; }
      for (const char* f : {"false", "no", "off", "0"})
        if (SUValue::CompareCI(begin, f) == 0) { value = SUValue(false); return true; }
      error = "\"" + text + "\" is not a logical value (true or false)";
      return false;
    }
    case QZ_VT_STRING:
      value = SUValue(begin);
      return true;
    case QZ_VT_SPEC: {
      for (QZ_SpecType s : {QZ_Free, QZ_Initial, QZ_Fixed, QZ_RateInitial})
        if (SUValue::CompareCI(begin, QZ_SpecName(s)) == 0 ||
            text == std::to_string(static_cast<int>(s))) {
          value = SUValue(s);
          return true;
        }
      error = "\"" + text + "\" is not a specification (Free, Initial, Fixed, RateInitial)";
      return false;
    }
    case QZ_VT_SET | QZ_VT_STRING:
    case QZ_VT_SET | QZ_VT_INTEGER: {
      std::string valid;
      std::stringstream in(text);
      std::string item;
      while (std::getline(in, item, ','))
        if (!item.empty()) valid += item + "\"";
      if ((target.ValueKind() & QZ_VT_STRING) == QZ_VT_STRING)
        value = QZ_StrSetValue(valid.c_str());
      else
        value = QZ_IntSetValue(valid.c_str());
      return true;
    }
    default:
      error = "it holds no value";
      return false;
  }
}

}  // namespace qzhost
