#include "host/session.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "host/arrays.h"
#include "host/ports.h"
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
  // Every other model of the block's tree (ports, sub-models, array
  // elements), driven with the block, each with its own record.
  std::vector<std::unique_ptr<ModelRecord>> subs;
  std::vector<QZ_PortType*> connected;  // ports the host connected
  std::vector<QZ_PortType*> listed;     // ports the host gave a component list
};

// The models directly below `c`: its members and its arrays' elements that
// are models themselves.
std::vector<QZ_ModelType*> ChildModels(QZ_Container& c) {
  std::vector<QZ_ModelType*> out;
  for (int i = 0; i < c.PropertyCount(); ++i) {
    QZ_Containable* p = c.Property(i);
    if (auto* m = p->AsModel()) out.push_back(m);
    if (auto* array = p->AsMatrix())
      for (int k = 0; k < array->ElementCount(); ++k)
        if (auto* m = array->ElementAt(k)->AsModel()) out.push_back(m);
  }
  return out;
}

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
    if (auto* sub = c->AsContainer()) ForEachProperty(*sub, f);
    if (auto* array = c->AsMatrix())
      for (int k = 0; k < array->ElementCount(); ++k)
        if (auto* element = array->ElementAt(k)->AsContainer()) ForEachProperty(*element, f);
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
    if (auto* set = c->AsSet()) {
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

  ModelRecord& RecordOf(Block& b, QZ_ModelType* m) {
    if (m == b.model) return *b.record;
    for (auto& r : b.subs)
      if (r->model == m) return *r;
    auto r = std::make_unique<ModelRecord>();
    r->block = b.name;
    r->model = m;
    b.subs.push_back(std::move(r));
    return *b.subs.back();
  }

  // SetDims of `m`, the elements its arrays call for, then the same for the
  // models below it, parents before children.
  void Dimension(Block& b, QZ_ModelType& m) {
    ModelRecord& r = RecordOf(b, &m);
    // A port takes its model's component list unless the host gave it one.
    for (int i = 0; i < m.PropertyCount(); ++i) {
      auto* port = dynamic_cast<QZ_PortType*>(m.Property(i));
      if (port && std::find(b.listed.begin(), b.listed.end(), port) == b.listed.end())
        port->ComponentList().SetCurrentValue(m.ComponentList().CurrentValue());
    }
    {
      Driving d(r, ModelRecord::Phase::Dims);
      Guarded(r, "SetDims", [&] { m.SetDims(); });
      for (int i = 0; i < m.PropertyCount(); ++i)
        if (auto* array = m.Property(i)->AsMatrix())
          Guarded(r, "element creation", [&] { array->NewElements(); });
    }
    for (QZ_ModelType* child : ChildModels(m)) Dimension(b, *child);
  }

  // The records of the block's tree in drive order; records of models that
  // are gone are dropped.
  void Collect(QZ_ModelType& m, std::vector<QZ_ModelType*>& out) {
    out.push_back(&m);
    for (QZ_ModelType* child : ChildModels(m)) Collect(*child, out);
  }
  void KeepRecords(Block& b) {
    std::vector<QZ_ModelType*> tree;
    Collect(*b.model, tree);
    std::vector<std::unique_ptr<ModelRecord>> kept;
    for (auto& r : b.subs)
      if (std::find(tree.begin(), tree.end(), r->model) != tree.end()) kept.push_back(std::move(r));
    b.subs.swap(kept);
  }
  std::vector<ModelRecord*> TreeRecords(Block& b) {
    std::vector<QZ_ModelType*> tree;
    Collect(*b.model, tree);
    std::vector<ModelRecord*> out;
    for (QZ_ModelType* m : tree) out.push_back(&RecordOf(b, m));
    return out;
  }
  QZ_VarParamProp* Resolve(QZ_ModelType& model, const std::string& path, std::string& error);
  void DropBlock(Block& b) {
    b.subs.clear();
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
    ModelRecord& top = *b.record;
    top.rounds = 0;
    for (;;) {
      if (++top.rounds > kMaxRounds) {
        top.errors.push_back("index sets still change after " + std::to_string(kMaxRounds) +
                             " rounds of assignments");
        break;
      }
      std::string before = SetSignature(*b.model);
      m_p->Dimension(b, *b.model);
      m_p->KeepRecords(b);
      for (QZ_PortType* port : b.connected) port->SetConnected(true);
      for (ModelRecord* r : m_p->TreeRecords(b)) {
        r->warnings.clear();  // a later round may resolve what an earlier one warned of
        Driving d(*r, ModelRecord::Phase::Assignments);
        r->assignments.clear();
        Guarded(*r, "ExecuteAssignments", [&] { r->model->ExecuteAssignments(1, 1); });
      }
      if (SetSignature(*b.model) == before) break;
    }
  }

  // Equation set-up, then the pattern, of every model of every block.
  QZ_ModelType::m_stLastGroup = 0;
  for (auto& b : m_p->blocks)
    for (ModelRecord* r : m_p->TreeRecords(b)) {
      r->setup.clear();
      r->declaredNonZeros = 0;
      r->model->m_nProcNonZeros.Reset();
      Driving d(*r, ModelRecord::Phase::SetUp);
      r->firstGroup = QZ_ModelType::m_stLastGroup;
      Guarded(*r, "SetUpEquations", [&] { r->setupResult = r->model->SetUpEquations(); });
    }
  for (auto& b : m_p->blocks)
    for (ModelRecord* rp : m_p->TreeRecords(b)) {
      ModelRecord& r = *rp;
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
      Guarded(r, "JacPattern", [&] { r.jacResult = r.model->JacPattern(p, q, nullptr); });
      long long used = p - r.pattern.data();
      if (used != r.declaredNonZeros)
        r.errors.push_back("JacPattern appended " + std::to_string(used) +
                           " pattern entries; SetUpEquations declared " +
                           std::to_string(r.declaredNonZeros));
    }

  for (auto& b : m_p->blocks)
    for (ModelRecord* r : m_p->TreeRecords(b))
      for (auto& e : CheckStreams(*r)) r->errors.push_back(e);
  for (auto& s : detail::TakeStray()) m_p->errors.push_back(s);
  return Errors().empty();
}


bool Flowsheet::Connect(const std::string& block, const std::string& path,
                        const std::vector<Connection>& connections, std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  // What the ports do while they are connected is the block's.
  Driving driving(*b->record, ModelRecord::Phase::Idle);
  QZ_Containable* p = b->model->FindProperty(path.c_str());
  auto* port = dynamic_cast<QZ_PortType*>(p);
  if (!port) {
    error = "\"" + path + "\" is no port of " + block;
    return false;
  }
  auto componentsOf = [&](const Connection& c) {
    if (c.components.empty()) return b->model->ComponentList().CurrentValue();
    QZ_StrSetValue set(nullptr);
    for (const auto& name : c.components) set += QZ_StrSetValue((name + "\"").c_str());
    return static_cast<SUValue>(set);
  };
  auto* multiport = dynamic_cast<QZ_MULTIPORT_BaseType*>(port);
  if (!multiport) {
    if (connections.size() > 1 || (connections.size() == 1 && !connections[0].name.empty())) {
      error = "\"" + path + "\" is a single port: it takes no connection names";
      return false;
    }
    if (!connections.empty() && !connections[0].components.empty()) {
      port->ComponentList().SetCurrentValue(componentsOf(connections[0]));
      b->listed.push_back(port);
    }
    b->connected.push_back(port);
    return true;
  }
  if (connections.empty()) {
    error = "\"" + path + "\" is a multiport: name its connections";
    return false;
  }
  for (const auto& c : connections) {
    if (c.name.empty() || c.name.find('"') != std::string::npos) {
      error = "\"" + path + "\": a connection needs a name without quotes";
      return false;
    }
    QZ_PortType* cp = nullptr;
    try {
      cp = multiport->CreateConnectionPort(c.name.c_str(), 0);
    } catch (const std::exception& e) {
      error = "\"" + path + "\": connection " + c.name + " failed: " + e.what();
      return false;
    }
    if (!cp) {
      error = "\"" + path + "\": connection " + c.name + " could not be made";
      return false;
    }
    cp->ComponentList().SetCurrentValue(componentsOf(c));
    b->connected.push_back(cp);
    b->listed.push_back(cp);
  }
  return true;
}

ModelRecord* Flowsheet::Record(const std::string& block, const std::string& path) {
  Block* b = m_p->FindBlock(block);
  if (!b) return nullptr;
  for (auto& r : b->subs)
    if (SUValue::CompareCI(PathOf(r->model, b->model).c_str(), path.c_str()) == 0) return r.get();
  return nullptr;
}

std::vector<ModelRecord*> Flowsheet::SubRecords(const std::string& block) {
  std::vector<ModelRecord*> out;
  Block* b = m_p->FindBlock(block);
  if (!b) return out;
  for (ModelRecord* r : m_p->TreeRecords(*b))
    if (r != b->record.get()) out.push_back(r);
  return out;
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
  for (auto& b : m_p->blocks) {
    for (auto& e : b.record->errors) out.push_back(b.name + ": " + e);
    for (auto& r : b.subs)
      for (auto& e : r->errors) out.push_back(b.name + "." + PathOf(r->model, b.model) + ": " + e);
  }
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
