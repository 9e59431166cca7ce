#include "host/session.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "host/arrays.h"
#include "host/foldhash.h"
#include "host/holders.h"
#include "host/listoptions.h"
#include "host/portbase.h"
#include "host/precedence.h"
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
  std::unordered_map<const QZ_ModelType*, ModelRecord*> recordOf;  // of subs, by model
  std::vector<QZ_PortType*> connected;  // ports the host connected
  std::unordered_set<QZ_PortType*> listed;  // ports the host gave a component list
  std::unordered_map<const QZ_ModelType*, SUValue> inherited;  // lists the holders gave
  std::vector<QZ_Type*> defaults;  // selectors' default instances and stand-alone structures
  bool stopped = false;            // not driven further
  bool leaveUnlinked = false;      // external links that cannot be made stay unlinked
  // Stand-alone structures of references that designate nothing, by the
  // reference's name: nothing drives them, and an equation of the block that
  // reaches one of their members is an error.
  std::unordered_map<const QZ_Containable*, std::string> undriven;
  std::vector<std::string> unlinkedLinks;  // those, reported as warnings after the run
};

// The object a selector holds as a member (host/holders.h); the test for a
// holder first, since most properties are none.
QZ_Containable* Selected(QZ_Containable* c) {
  return c->AsLinkHolder() ? SelectedObject(c) : nullptr;
}

// The models directly below `c`: its members, the objects its selectors
// hold and its arrays' elements that are models themselves.
// `f` is called with each, in order; nothing is collected.
template <class F>
void ForEachChildModel(QZ_Container& c, F&& f) {
  for (int i = 0; i < c.PropertyCount(); ++i) {
    QZ_Containable* p = c.Property(i);
    if (auto* m = p->AsModel()) f(m);
    if (QZ_Containable* selected = Selected(p))
      if (auto* m = selected->AsModel()) f(m);
    if (auto* array = p->AsMatrix())
      for (int k = 0; k < array->ElementCount(); ++k)
        if (auto* m = array->ElementAt(k)->AsModel()) f(m);
  }
}
std::vector<QZ_ModelType*> ChildModels(QZ_Container& c) {
  std::vector<QZ_ModelType*> out;
  ForEachChildModel(c, [&](QZ_ModelType* m) { out.push_back(m); });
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
// order; the elements of arrays that are containers, and the objects that
// selectors hold as members, included.
template <class F>
void ForEachIn(const QZ_Container& container, F& f);

template <class F>
void Visit(QZ_Containable* c, F& f) {
  f(c);
  if (QZ_Containable* selected = Selected(c)) Visit(selected, f);
  if (auto* sub = c->AsContainer()) ForEachIn(*sub, f);
  if (auto* array = c->AsMatrix())
    for (int k = 0; k < array->ElementCount(); ++k)
      if (auto* element = array->ElementAt(k)->AsContainer()) ForEachIn(*element, f);
}

template <class F>
void ForEachIn(const QZ_Container& container, F& f) {
  for (int i = 0; i < container.PropertyCount(); ++i) Visit(container.Property(i), f);
}

template <class F>
void ForEachProperty(const QZ_Container& container, F&& f) {
  ForEachIn(container, f);
}

// The object a holder on a path leads to; an external link that is not
// linked yet is linked now.
QZ_Containable* Follow(QZ_Containable* c, std::string& error) {
  if (auto* link = dynamic_cast<QZ_ExternalBase*>(c))
    if (!LinkExternal(*link, error)) return nullptr;
  QZ_Containable* to = Through(c);
  if (!to) error = std::string(c->Name()) + " is not linked";
  return to;
}

// Runs one operation of a model, or one step of the host's own in a block's
// life cycle; an exception that leaves it (an allocation that the machine
// refused, say) is an error naming the step, not the end of the host. False
// when the step failed.
template <class F>
bool Guarded(ModelRecord& r, const char* operation, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    r.errors.push_back(std::string(operation) + " failed: " + e.what());
  } catch (...) {
    r.errors.push_back(std::string(operation) + " failed");
  }
  return false;
}

// The values of every set in a model's tree (a multiport's connection names
// and the designations of structure references included), by name: while assignments change one, the drive loop goes on. The values are shared, not copied.
using Signature = std::vector<std::pair<std::string, SUValue>>;
Signature SetSignature(QZ_ModelType& model) {
  Signature sig;
  sig.emplace_back("", model.ComponentList().CurrentValue());
  ForEachProperty(model, [&](QZ_Containable* c) {
    if (auto* set = c->AsSet()) sig.emplace_back(set->Name(), set->CurrentValue());
    // a flowsheet-wide set the model links, which its arrays may be sized over
    if (auto* global = c->AsGlobal())
      if (QZ_VarParamProp* linked = global->GlobalLink())
        if (auto* set = linked->AsSet()) sig.emplace_back(global->Name(), set->CurrentValue());
    // a structure reference the assignments re-designate: the arrays of its
    // holder may be sized over the structure's sets
    if (auto* reference = c->AsLinkHolder() ? dynamic_cast<QZ_GlobalStructureRefBase*>(c) : nullptr)
      sig.emplace_back(reference->Name(), SUValue(reference->String()));
    // a connection made by the assignments (QZ_ModelType::Connection)
    if (auto* m = c->AsModel())
      if (auto* multiport = dynamic_cast<QZ_MULTIPORT_BaseType*>(m))
        sig.emplace_back(multiport->Name(), multiport->ConnectionSet().CurrentValue());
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

// Gives `target` the value `text` from outside the model.
bool SetExternalText(QZ_VarParamProp& target, const std::string& path, const std::string& text,
                     std::string& error) {
  SUValue value;
  if (!ParseValueFor(target, text, value, error)) {
    error = "\"" + path + "\": " + error;
    return false;
  }
  const char* why = nullptr;
  if (!target.SetExternal(value, &why)) {
    error = "\"" + path + "\" takes " + (why ? why : "another kind of value");
    return false;
  }
  return true;
}

const std::map<std::string, NamedList, CILess>* g_lists = nullptr;  // of the Run under way
const std::map<std::string, QZ_ModelType*, CILess>* g_structures = nullptr;  // the same

}  // namespace

namespace detail {
const NamedList* FindNamedList(const char* name) {
  if (!g_lists || !name) return nullptr;
  auto it = g_lists->find(name);
  return it == g_lists->end() ? nullptr : &it->second;
}
QZ_ModelType* FindStructure(const char* name) {
  if (!g_structures || !name) return nullptr;
  auto it = g_structures->find(name);
  return it == g_structures->end() ? nullptr : it->second;
}
}  // namespace detail

struct Flowsheet::Impl {
  std::vector<Block> blocks;
  // The first block of each name, by name without regard to case.
  std::unordered_map<std::string, std::size_t, detail::FoldHash, detail::FoldEqual> blockIndex;
  std::map<std::string, QZ_VarParamProp*, CILess> globals;  // owned
  std::map<std::string, QZ_ModelType*, CILess> enclosures;  // owned
  std::vector<QZ_Type*> declared;                           // one reference each
  std::map<std::string, QZ_ModelType*, CILess> structures;  // one reference each
  std::map<std::string, std::unique_ptr<ModelRecord>, CILess> structureRecords;
  std::map<std::string, NamedList, CILess> lists;  // declared ones
  std::map<std::string, NamedList, CILess> running;  // those and the blocks', during Run

  // A structure of the flowsheet, driven as a block: its holders linked,
  // its arrays sized and their elements made, its assignments run.
  void DriveStructure(const std::string& name, QZ_ModelType& structure) {
    auto& r = structureRecords[name];
    if (!r) {
      r = std::make_unique<ModelRecord>();
      r->block = name;
      r->model = &structure;
    }
    r->rounds += 1;
    {
      Driving d(*r, ModelRecord::Phase::Dims);
      Guarded(*r, "SetDims", [&] { structure.SetDims(); });
      for (int i = 0; i < structure.PropertyCount(); ++i)
        if (QZ_Matrix* array = structure.Property(i)->AsMatrix())
          Guarded(*r, "element creation", [&] { array->NewElements(); });
    }
    r->warnings.clear();
    Driving d(*r, ModelRecord::Phase::Assignments);
    r->assignments.clear();
    Guarded(*r, "ExecuteAssignments", [&] { structure.ExecuteAssignments(1, 1); });
  }
  std::vector<std::string> errors;
  std::vector<std::string> unlinked;
  // The structures that take a block's list and options: structure, block.
  std::map<std::string, std::string, CILess> structureLists;
  // Values from outside whose paths name what is not made yet.
  struct Pending {
    std::string block, path, text, why;
  };
  std::vector<Pending> pending;

  // Gives the block's waiting values whose paths resolve now; one that its
  // property refuses is an error of the block. Whether any was given.
  bool GivePending(Block& b) {
    bool given = false;
    for (auto it = pending.begin(); it != pending.end();) {
      if (SUValue::CompareCI(it->block.c_str(), b.name.c_str()) != 0) { ++it; continue; }
      std::string error;
      QZ_VarParamProp* target = Resolve(b, it->path, error);
      if (!target) {
        it->why = error;
        ++it;
        continue;
      }
      if (!SetExternalText(*target, it->path, it->text, error))
        b.record->errors.push_back(error);
      it = pending.erase(it);
      given = true;
    }
    return given;
  }

  Block* FindBlock(const std::string& name) {
    auto it = blockIndex.find(name);
    return it == blockIndex.end() ? nullptr : &blocks[it->second];
  }
  void IndexBlocks() {
    blockIndex.clear();
    for (std::size_t k = 0; k < blocks.size(); ++k) blockIndex.emplace(blocks[k].name, k);
  }

  void Link(Block& block);
  // Binds a global holder to the flowsheet's global of its name (made on
  // first use).
  void LinkGlobal(Block& block, QZ_Containable* c);
  void LinkHolder(Block& block, QZ_Containable* c, std::vector<std::string>& problems);
  void LinkHolders(Block& block, std::vector<std::string>& problems) {
    ForEachProperty(*block.model, [&](QZ_Containable* c) { LinkHolder(block, c, problems); });
  }

  ModelRecord& RecordOf(Block& b, QZ_ModelType* m) {
    if (m == b.model) return *b.record;
    ModelRecord*& known = b.recordOf[m];
    if (known) return *known;
    auto r = std::make_unique<ModelRecord>();
    r->block = b.name;
    r->model = m;
    known = r.get();
    b.subs.push_back(std::move(r));
    return *b.subs.back();
  }

  // The links of `m`'s holders, SetDims of `m` and the elements its arrays
  // (and the arrays its selectors hold) call for, then the same for the
  // models below it, parents before children. False when a link could not
  // be made: the block is driven no further.
  bool Dimension(Block& b, QZ_ModelType& m) {
    ModelRecord& r = RecordOf(b, &m);
    std::vector<std::string> problems;
    // A sub-model made since the block was added binds its globals now.
    for (int i = 0; i < m.PropertyCount(); ++i) LinkGlobal(b, m.Property(i));
    for (int i = 0; i < m.PropertyCount(); ++i) LinkHolder(b, m.Property(i), problems);
    for (auto& p : problems) b.record->errors.push_back("unlinked " + p);
    if (!problems.empty()) return false;
    // An array the host declared in an enclosing model for a link of `m`
    // takes the elements its set calls for now.
    for (int i = 0; i < m.PropertyCount(); ++i) {
      QZ_Containable* holder = m.Property(i)->AsLinkHolder();
      auto* link = holder ? dynamic_cast<QZ_ExternalBase*>(holder) : nullptr;
      QZ_Containable* linked = link ? link->ExternalLink() : nullptr;
      QZ_Matrix* array = linked ? linked->AsMatrix() : nullptr;
      if (array && std::find(declared.begin(), declared.end(), array) != declared.end()) {
        Driving d(r, ModelRecord::Phase::Dims);
        Guarded(r, "element creation", [&] { array->NewElements(); });
      }
    }
    {
      Driving d(r, ModelRecord::Phase::Dims);
      Guarded(r, "SetDims", [&] { m.SetDims(); });
      for (int i = 0; i < m.PropertyCount(); ++i) {
        QZ_Containable* p = m.Property(i);
        if (QZ_Containable* selected = Selected(p)) p = selected;
        if (QZ_Matrix* array = p->AsMatrix())
          Guarded(r, "element creation", [&] { array->NewElements(); });
      }
    }
    // A port or sub-model (elements made just now included) takes its
    // holder's component list and options unless the host gave it one.
    // A list set on the sub-model otherwise than by this rule stays.
    for (QZ_ModelType* child : ChildModels(m)) {
      if (!b.listed.empty())
        if (auto* port = dynamic_cast<QZ_PortType*>(child); port && b.listed.count(port)) continue;
      if (child->ComponentList().IsNamed()) continue;
      const SUValue& own = child->ComponentList().CurrentValue();
      auto given = b.inherited.find(child);
      if (own.SetSize() != 0 && (given == b.inherited.end() || !(given->second == own))) continue;
      child->ComponentList().SetCurrentValue(m.ComponentList().CurrentValue());
      child->ComponentList().Options() = m.ComponentList().Options();
      b.inherited[child] = m.ComponentList().CurrentValue();
    }
    for (QZ_ModelType* child : ChildModels(m))
      if (!Dimension(b, *child)) return false;
    return true;
  }

  // The records of the block's tree in drive order; records of models that
  // are gone are dropped.
  void Collect(QZ_ModelType& m, std::vector<QZ_ModelType*>& out) {
    out.push_back(&m);
    ForEachChildModel(m, [&](QZ_ModelType* child) { Collect(*child, out); });
  }
  // Drops them and gives the records of the tree, walking it once.
  std::vector<ModelRecord*> KeepRecords(Block& b) {
    std::vector<QZ_ModelType*> tree;
    Collect(*b.model, tree);
    std::unordered_set<const QZ_ModelType*> live(tree.begin(), tree.end());
    std::vector<std::unique_ptr<ModelRecord>> kept;
    for (auto& r : b.subs)
      if (live.count(r->model))
        kept.push_back(std::move(r));
      else
        b.recordOf.erase(r->model);
    b.subs.swap(kept);
    std::vector<ModelRecord*> out;
    out.reserve(tree.size());
    for (QZ_ModelType* m : tree) out.push_back(&RecordOf(b, m));
    return out;
  }
  std::vector<ModelRecord*> TreeRecords(Block& b) {
    std::vector<QZ_ModelType*> tree;
    Collect(*b.model, tree);
    std::vector<ModelRecord*> out;
    for (QZ_ModelType* m : tree) out.push_back(&RecordOf(b, m));
    return out;
  }
  QZ_VarParamProp* Resolve(Block& block, const std::string& path, std::string& error);
  QZ_ModelType& Enclosure(const std::string& name) {
    QZ_ModelType*& e = enclosures[name];
    if (!e) {
      e = new QZ_GENERICMODEL(false, nullptr);
      e->SetIdentity(nullptr, name.c_str(), nullptr, nullptr, 0);
    }
    return *e;
  }
  void DropBlock(Block& b) {
    b.subs.clear();
    b.recordOf.clear();
    b.record.reset();  // releases procedures before the model goes
    if (b.model) {
      if (auto* enclosing = dynamic_cast<QZ_Container*>(b.model->Parent()))
        enclosing->RemoveChild(b.model);
      b.model->Release();
    }
    b.model = nullptr;
    for (QZ_Type* d : b.defaults) d->Release();
    b.defaults.clear();
    b.undriven.clear();
  }
};

void Flowsheet::Impl::Link(Block& block) {
  ForEachProperty(*block.model, [&](QZ_Containable* c) { LinkGlobal(block, c); });
}

void Flowsheet::Impl::LinkGlobal(Block& block, QZ_Containable* c) {
  auto* holder = c->AsGlobal();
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
}

// An external link, a selector or a structure reference not linked yet.
void Flowsheet::Impl::LinkHolder(Block& block, QZ_Containable* c,
                                 std::vector<std::string>& problems) {
  if (!c->AsLinkHolder()) return;
  if (auto* link = dynamic_cast<QZ_ExternalBase*>(c)) {
    std::string error;
    bool optional = false;
    if (LinkExternal(*link, error, optional)) return;
    if (!block.leaveUnlinked && !optional)
      problems.push_back(error);
    else if (std::find(block.unlinkedLinks.begin(), block.unlinkedLinks.end(), error) ==
             block.unlinkedLinks.end())
      block.unlinkedLinks.push_back(error);
  } else if (auto* selector = dynamic_cast<QZ_VirtualBase*>(c)) {
    if (selector->VirtualLink()) return;
    std::string what = std::string("selector ") + selector->Name();
    QZ_Type* instance = nullptr;
    try {
      instance = selector->NewDefaultVirtual();
    } catch (const std::exception& e) {
      problems.push_back(what + ": its default instance could not be made: " + e.what());
      return;
    }
    if (!instance) {
      problems.push_back(what + ": its default instance could not be made");
      return;
    }
    instance->AddRef();
    block.defaults.push_back(instance);
    instance->SetIdentity(selector->Parent(), selector->Name(), nullptr, nullptr, 0);
    selector->SetVirtual(instance);
  } else if (auto* ref = dynamic_cast<QZ_GlobalStructureRefBase*>(c)) {
    if (ref->Dereference()) return;
    std::string what = std::string("structure reference ") + ref->Name();
    std::string designation = ref->String();
    auto it = structures.find(designation);
    std::string problem;
    if (designation.empty() || it == structures.end()) {
      // A reference that designates nothing, or nothing the flowsheet has,
      // gets a stand-alone structure of its type, named after it, that
      // nothing drives.
      QZ_ModelType* instance = nullptr;
      try {
        instance = ref->CreateDummyInstance();
      } catch (const std::exception& e) {
        problems.push_back(what + ": its stand-alone structure could not be made: " + e.what());
        return;
      }
      if (!instance) {
        problems.push_back(what + " designates no structure");
        return;
      }
      instance->AddRef();
      block.defaults.push_back(instance);
      instance->SetIdentity(nullptr, ref->Name(), nullptr, nullptr, 0);
      block.undriven[instance] = ref->Name();
      ref->SetResolution(instance);
    } else if (!ref->CheckCompatibleStructureType(it->second))
      problem = what + ": structure " + designation + " is not a structure of " + ref->TypeName();
    else
      ref->SetResolution(it->second);
    // Left unresolved when the block may run with its links unlinked.
    if (problem.empty()) return;
    if (!block.leaveUnlinked)
      problems.push_back(problem);
    else if (std::find(block.unlinkedLinks.begin(), block.unlinkedLinks.end(), problem) ==
             block.unlinkedLinks.end())
      block.unlinkedLinks.push_back(problem);
  }
}

QZ_VarParamProp* Flowsheet::Impl::Resolve(Block& block, const std::string& path,
                                          std::string& error) {
  // A selector on the path that holds nothing yet gets its default instance now.
  auto holding = [&](QZ_Containable* c, std::string& why) {
    std::vector<std::string> problems;
    if (dynamic_cast<QZ_VirtualBase*>(c)) LinkHolder(block, c, problems);
    if (!problems.empty()) why = problems[0];
    return problems.empty();
  };
  std::vector<std::string> parts = SplitPath(path);
  QZ_Containable* cur = block.model;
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
    if (i > 0) {
      std::string why;
      cur = holding(cur, why) ? Follow(cur, why) : nullptr;
      if (!cur) {
        error = "\"" + path + "\": " + why;
        return nullptr;
      }
    }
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
      std::string why;
      auto* array = dynamic_cast<QZ_Matrix*>(holding(cur, why) ? Follow(cur, why) : nullptr);
      QZ_Type* element = array ? array->ElementAskedFor(key.c_str()) : nullptr;
      if (!element) {
        error = "\"" + path + "\": " + part + (array ? " has no element " + key : " is not an array");
        return nullptr;
      }
      cur = element;
    }
  }
  // A global or a link to the enclosing model stands for what it links to,
  // and so does a selector that holds a variable or parameter; any other
  // selector, and a structure reference, holds a text of its own.
  if (dynamic_cast<QZ_GlobalBase*>(cur) || dynamic_cast<QZ_ExternalBase*>(cur)) {
    std::string why;
    cur = Follow(cur, why);
    if (!cur) {
      error = "\"" + path + "\": " + why;
      return nullptr;
    }
  } else if (dynamic_cast<QZ_VirtualBase*>(cur)) {
    std::string why;
    if (!holding(cur, why)) {
      error = "\"" + path + "\": " + why;
      return nullptr;
    }
    auto* held = dynamic_cast<QZ_VarParamProp*>(Through(cur));
    if (held && held->ValueKind() != QZ_VT_NONE) cur = held;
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
  for (QZ_Type* d : m_p->declared) d->Release();
  for (auto& [name, enclosure] : m_p->enclosures) delete enclosure;
  m_p->structureRecords.clear();
  for (auto& [name, structure] : m_p->structures) structure->Release();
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
  m_p->blockIndex.emplace(block, m_p->blocks.size());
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
      m_p->IndexBlocks();
      return;
    }
  }
}

bool Flowsheet::Enclose(const std::string& block, const std::string& enclosure,
                        std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  if (b->model->Parent()) {
    error = block + " is inside " + b->model->Parent()->Name() + " already";
    return false;
  }
  QZ_ModelType& e = m_p->Enclosure(enclosure);
  if (e.FindProperty(block.c_str())) {
    error = enclosure + " has a property " + block + " already";
    return false;
  }
  b->model->SetIdentity(&e, block.c_str(), nullptr, nullptr, 0);
  e.AddChild(b->model);
  return true;
}

QZ_VarParamProp* Flowsheet::Declare(const std::string& enclosure, const std::string& name,
                                    const std::string& type, std::string& error) {
  QZ_Type* property = NewHostProperty(type);
  if (!property) {
    error = "the host has no type " + type;
    return nullptr;
  }
  return Declare(enclosure, name, property, error) ? property : nullptr;
}

bool Flowsheet::Declare(const std::string& enclosure, const std::string& name,
                        QZ_Type* property, std::string& error) {
  if (!property) {
    error = "no property to declare as " + name;
    return false;
  }
  if (property->RefCount() == 0) property->AddRef();
  QZ_ModelType& e = m_p->Enclosure(enclosure);
  if (name.empty() || e.FindProperty(name.c_str())) {
    error = name.empty() ? "a property needs a name" : enclosure + " has a property " + name + " already";
    property->Release();
    return false;
  }
  m_p->declared.push_back(property);
  property->AddProperty(&e, name.c_str(), nullptr, 0, false);
  return true;
}

bool Flowsheet::DeclareLinked(const std::string& block, std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  auto* e = dynamic_cast<QZ_ModelType*>(b->model->Parent());
  if (!e) {
    error = block + " is not inside an enclosing model";
    return false;
  }
  std::vector<std::string> problems;
  for (int i = 0; i < b->model->PropertyCount(); ++i) {
    auto* link = dynamic_cast<QZ_ExternalBase*>(b->model->Property(i));
    if (!link || e->FindProperty(link->Name())) continue;
    std::string why;
    std::string type = DeclaredType(*link);
    // A type of the host's, or an array of the model library: over the
    // block's component list when it has one text index, and making any
    // element the model asks for.
    QZ_Type* made = NewHostProperty(type);
    if (!made) {
      made = link->NewLinkedDefault();
      if (auto* array = made ? made->AsMatrix() : nullptr) {
        if (auto* overList = dynamic_cast<QZ_BASE_S*>(array))
          overList->SetDim(b->model->ComponentList());
        array->MakeElementsOnUse();
      } else if (made) {
        made->AddRef();
        made->Release();
        made = nullptr;
      }
    }
    if (!made)
      why = "the host has no type " + type;
    if (!made || !Declare(e->Name(), link->Name(), made, why))
      problems.push_back(std::string(link->Name()) + " (" + link->TypeName() + "): " + why);
  }
  // A structure reference that designates nothing gets a structure of its
  // type named after it, driven with the block's list and options.
  for (int i = 0; i < b->model->PropertyCount(); ++i) {
    auto* ref = dynamic_cast<QZ_GlobalStructureRefBase*>(b->model->Property(i));
    if (!ref || ref->Dereference() || m_p->structures.count(ref->Name())) continue;
    const char* designation = ref->String();
    if (designation && *designation) continue;
    QZ_ModelType* structure = nullptr;
    try {
      structure = ref->CreateDummyInstance();
    } catch (const std::exception& e) {
      problems.push_back(std::string(ref->Name()) + ": its structure could not be made: " + e.what());
      continue;
    }
    std::string why;
    if (!structure) {
      problems.push_back(std::string(ref->Name()) + ": its structure could not be made");
      continue;
    }
    structure->AddRef();
    if (!AddStructure(ref->Name(), structure, why)) {
      problems.push_back(std::string(ref->Name()) + ": " + why);
      continue;
    }
    ref->SetResolution(structure);
    m_p->structureLists[ref->Name()] = block;
  }
  for (const auto& p : problems) error += (error.empty() ? "" : "; ") + p;
  return problems.empty();
}

bool Flowsheet::AddStructure(const std::string& name, QZ_ModelType* structure,
                             std::string& error) {
  if (!structure) {
    error = "no structure to add as " + name;
    return false;
  }
  if (name.empty() || m_p->structures.count(name)) {
    error = name.empty() ? "a structure needs a name" : "two structures named " + name;
    structure->Release();
    return false;
  }
  structure->SetIdentity(nullptr, name.c_str(), nullptr, nullptr, 0);
  m_p->structures.emplace(name, structure);
  return true;
}

bool Flowsheet::SetComponents(const std::string& block, const std::vector<std::string>& list) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) return false;
  QZ_StrSetValue set(nullptr);
  for (const auto& c : list) set += QZ_StrSetValue((c + "\"").c_str());
  b->model->ComponentList().SetCurrentValue(set);
  return true;
}

bool Flowsheet::LeaveUnlinked(const std::string& block, std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  b->leaveUnlinked = true;
  return true;
}

bool Flowsheet::SetComponentOption(const std::string& block, const std::string& name,
                                   const std::string& text, std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  if (name.empty()) {
    error = "a component list option needs a name";
    return false;
  }
  SUValue value;
  if (!ParseListOption(name, text, value, error)) return false;
  b->model->ComponentList().Options().Set(name.c_str(), value);
  return true;
}

bool Flowsheet::Set(const std::string& block, const std::string& path, const std::string& text,
                    std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  QZ_VarParamProp* target = m_p->Resolve(*b, path, error);
  return target && SetExternalText(*target, path, text, error);
}

bool Flowsheet::SetWhenMade(const std::string& block, const std::string& path,
                            const std::string& text, std::string& error) {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) {
    error = "no block " + block;
    return false;
  }
  QZ_VarParamProp* target = m_p->Resolve(*b, path, error);
  if (target) return SetExternalText(*target, path, text, error);
  m_p->pending.push_back({b->name, path, text, error});
  error.clear();
  return true;
}

QZ_VarParamProp* Flowsheet::Find(const std::string& block, const std::string& path) const {
  Block* b = m_p->FindBlock(block);
  if (!b || !b->model) return nullptr;
  std::string error;
  return m_p->Resolve(*b, path, error);
}

bool Flowsheet::DeclareList(const std::string& name, const std::vector<std::string>& components,
                            std::string& error) {
  if (name.empty() || m_p->lists.count(name) || m_p->FindBlock(name)) {
    error = name.empty() ? "a list needs a name" : "the name " + name + " is taken";
    return false;
  }
  QZ_StrSetValue set(nullptr);
  for (const auto& c : components) set += QZ_StrSetValue((c + "\"").c_str());
  m_p->lists[name].components = set;
  return true;
}

namespace {

// The outermost container of what a stream operand stands for.
const QZ_Containable* Outermost(const QZ_Containable* p) {
  if (auto* d = dynamic_cast<const QZ_DerivativeProxy*>(p)) p = d->Variable();
  if (auto* a = dynamic_cast<const QZ_AttributeProxy*>(p)) p = a->Owner();
  while (p && p->Parent()) p = p->Parent();
  return p;
}

// An equation that reaches a member of a stand-alone structure nothing
// drives (its reference designated nothing the flowsheet has) is an error
// naming the reference: the value it would read was never given.
void ReportUndrivenReach(Block& b, ModelRecord& r) {
  for (const auto& e : r.equations)
    for (const auto& t : e.stream) {
      if (t.kind != Token::Var) continue;
      auto it = b.undriven.find(Outermost(t.var));
      if (it == b.undriven.end()) continue;
      r.errors.push_back("equation \"" + e.name + "\" reaches " + PathOf(t.var, r.model) +
                         ": structure reference " + it->second + " designates no structure");
      break;
    }
}

}  // namespace

bool Flowsheet::Run() {
  // The lists a text may name while this run goes: the declared ones and
  // each block's.
  m_p->running = m_p->lists;
  for (auto& b : m_p->blocks)
    if (b.model)
      m_p->running[b.name] = {b.model->ComponentList().CurrentValue(),
                              b.model->ComponentList().Options()};
  for (const auto& [name, block] : m_p->structureLists) {
    Block* b = m_p->FindBlock(block);
    auto it = m_p->structures.find(name);
    if (!b || !b->model || it == m_p->structures.end()) continue;
    it->second->ComponentList().SetCurrentValue(b->model->ComponentList().CurrentValue());
    it->second->ComponentList().Options() = b->model->ComponentList().Options();
  }
  struct Running {
    const std::map<std::string, NamedList, CILess>* lists;
    const std::map<std::string, QZ_ModelType*, CILess>* structures;
    Running(const std::map<std::string, NamedList, CILess>& l,
            const std::map<std::string, QZ_ModelType*, CILess>& s)
        : lists(g_lists), structures(g_structures) {
      g_lists = &l;
      g_structures = &s;
    }
    ~Running() {
      g_lists = lists;
      g_structures = structures;
    }
  } running(m_p->running, m_p->structures);
  for (auto& s : detail::TakeStray()) m_p->errors.push_back(s);
  for (auto& b : m_p->blocks) {
    b.stopped = false;
    b.unlinkedLinks.clear();
    if (!b.model) continue;
    std::vector<std::string> problems;
    Guarded(*b.record, "linking", [&] { m_p->LinkHolders(b, problems); });
    for (auto& p : problems) m_p->unlinked.push_back(b.name + ": " + p);
  }
  if (!m_p->unlinked.empty()) {
    for (auto& u : m_p->unlinked) m_p->errors.push_back("unlinked " + u);
    m_p->unlinked.clear();
    return false;
  }
  if (!m_p->errors.empty()) return false;

  // Dimensions and assignments of every block, round after round, until a
  // round's assignments change no index set of any block: a block's
  // assignments may read what another block assigns (through a link to the
  // enclosing model), so every block is driven in every round.
  for (auto& b : m_p->blocks) b.record->rounds = 0;
  for (auto& [name, record] : m_p->structureRecords) record->rounds = 0;
  for (int round = 1;; ++round) {
    detail::ClearOutsideAssignments();
    std::vector<Block*> changed;
    // Values waiting for what is linked or made by now, then the structures:
    // the blocks read what they assign.
    for (auto& b : m_p->blocks)
      if (b.model && !b.stopped) Guarded(*b.record, "values from outside", [&] { m_p->GivePending(b); });
    bool structuresChanged = false;
    // A value given after the structures were driven (to an element a
    // structure made in this round) is read by them in another round.
    bool givenLate = false;
    for (auto& [name, structure] : m_p->structures) {
      Signature before = SetSignature(*structure);
      m_p->DriveStructure(name, *structure);
      structuresChanged = structuresChanged || SetSignature(*structure) != before;
    }
    for (auto& b : m_p->blocks) {
      if (!b.model || b.stopped) continue;
      ModelRecord& top = *b.record;
      top.rounds = round;
      // Every step of the round inside the guard: what fails stops the block.
      bool dimensioned = false;
      Signature before, after;
      std::vector<ModelRecord*> tree;
      if (!Guarded(top, "dimensioning", [&] { dimensioned = m_p->Dimension(b, *b.model); }) ||
          !dimensioned ||
          !Guarded(top, "keeping the records", [&] {
            tree = m_p->KeepRecords(b);
          }) ||
          !Guarded(top, "values from outside", [&] { givenLate = m_p->GivePending(b) || givenLate; }) ||
          // elements made just now are in the signature
          !Guarded(top, "set signature", [&] { before = SetSignature(*b.model); })) {
        b.stopped = true;
        continue;
      }
      for (QZ_PortType* port : b.connected) port->SetConnected(true);
      for (ModelRecord* r : tree) {
        r->warnings.clear();  // a later round may resolve what an earlier one warned of
        Driving d(*r, ModelRecord::Phase::Assignments);
        r->assignments.clear();
        Guarded(*r, "ExecuteAssignments", [&] { r->model->ExecuteAssignments(1, 1); });
      }
      if (!Guarded(top, "set signature", [&] { after = SetSignature(*b.model); })) {
        b.stopped = true;
        continue;
      }
      if (after != before) changed.push_back(&b);
    }
    if (changed.empty() && !structuresChanged && !(givenLate && !m_p->structures.empty())) break;
    if (round == kMaxRounds) {
      for (Block* b : changed)
        b->record->errors.push_back("index sets still change after " +
                                    std::to_string(kMaxRounds) + " rounds of assignments");
      break;
    }
  }

  detail::ClearOutsideAssignments();
  // What no round made takes no value from outside: an error of the run.
  for (auto& p : m_p->pending)
    m_p->errors.push_back(p.block + ": the value from outside for \"" + p.path +
                          "\" found nothing to take it: " + p.why);
  m_p->pending.clear();

  // Equation set-up, then the pattern, of every model of every block.
  QZ_ModelType::m_stLastGroup = 0;
  // The records of each block's tree as each phase begins.
  std::vector<std::vector<ModelRecord*>> trees;
  auto takeTrees = [&] {
    trees.assign(m_p->blocks.size(), {});
    for (std::size_t k = 0; k < m_p->blocks.size(); ++k) {
      Block& b = m_p->blocks[k];
      if (b.model && !Guarded(*b.record, "keeping the records",
                              [&] { trees[k] = m_p->TreeRecords(b); }))
        b.stopped = true;
    }
  };
  takeTrees();
  for (std::size_t k = 0; k < m_p->blocks.size(); ++k)
    for (ModelRecord* r : trees[k]) {
      if (m_p->blocks[k].stopped) break;
      r->setup.clear();
      r->declaredNonZeros = 0;
      r->model->m_nProcNonZeros.Reset();
      Driving d(*r, ModelRecord::Phase::SetUp);
      r->firstGroup = QZ_ModelType::m_stLastGroup;
      Guarded(*r, "SetUpEquations", [&] { r->setupResult = r->model->SetUpEquations(); });
    }
  takeTrees();
  for (std::size_t k = 0; k < m_p->blocks.size(); ++k)
    for (ModelRecord* rp : trees[k]) {
      if (m_p->blocks[k].stopped) break;
      ModelRecord& r = *rp;
      for (auto& e : r.equations)
        if (e.proc) e.proc->Release();
      for (auto& item : r.layout)
        if (item.kind == LayoutItem::ProcCall && item.proc) item.proc->Release();
      r.equations.clear();
      r.layout.clear();
      if (!Guarded(r, "pattern storage", [&] {
            r.pattern.assign(static_cast<std::size_t>(std::max(r.declaredNonZeros, 0)) + 1, 0);
          }))
        continue;
      r.patternEnd = r.pattern.data() + std::max(r.declaredNonZeros, 0);
      long long* p = r.pattern.data();
      long long* q = r.pattern.data();
      Driving d(r, ModelRecord::Phase::Pattern);
      Guarded(r, "JacPattern", [&] { r.jacResult = r.model->JacPattern(p, q, nullptr); });
      for (auto& e : r.equations) e.stream.shrink_to_fit();  // kept as long as the record
      long long used = p - r.pattern.data();
      if (used != r.declaredNonZeros)
        r.errors.push_back("JacPattern appended " + std::to_string(used) +
                           " pattern entries; SetUpEquations declared " +
                           std::to_string(r.declaredNonZeros));
    }

  takeTrees();
  for (std::size_t k = 0; k < m_p->blocks.size(); ++k) {
    Block& b = m_p->blocks[k];
    for (ModelRecord* r : trees[k]) {
      std::vector<std::string> problems;
      Guarded(*r, "stream check", [&] { problems = CheckStreams(*r); });
      for (auto& e : problems) r->errors.push_back(e);
      if (!b.undriven.empty()) ReportUndrivenReach(b, *r);
    }
    for (auto& u : b.unlinkedLinks) b.record->warnings.push_back("left unlinked: " + u);
  }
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
      b->listed.insert(port);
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
    b->listed.insert(cp);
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

std::vector<std::pair<std::string, ModelRecord*>> Flowsheet::StructureRecords() {
  std::vector<std::pair<std::string, ModelRecord*>> out;
  for (auto& [name, record] : m_p->structureRecords) out.emplace_back(name, record.get());
  return out;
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

QZ_ModelType* Flowsheet::Enclosing(const std::string& enclosure) const {
  auto it = m_p->enclosures.find(enclosure);
  return it == m_p->enclosures.end() ? nullptr : it->second;
}

std::vector<std::string> Flowsheet::Errors() const {
  std::vector<std::string> out = m_p->errors;
  for (auto& u : m_p->unlinked) out.push_back("unlinked " + u);
  for (auto& [name, record] : m_p->structureRecords)
    for (auto& e : record->errors) out.push_back("structure " + name + ": " + e);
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
      double d = 0.0;
      if (!ParseReal(text, d)) {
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
      error = "\"" + text + "\" is not a spec code (Free, Initial, Fixed, RateInitial)";
      return false;
    }
    case QZ_VT_SET | QZ_VT_STRING:
    case QZ_VT_SET | QZ_VT_INTEGER: {
      std::string valid;
      std::stringstream in(text);
      std::string item;
      bool texts = (target.ValueKind() & QZ_VT_STRING) == QZ_VT_STRING;
      while (std::getline(in, item, ',')) {
        long long n = 0;
        if (item.find('"') != std::string::npos ||
            (!texts && !item.empty() && (!ParseWhole(item, n) || n != static_cast<int>(n)))) {
          error = "\"" + item + "\" is not " + (texts ? "a name" : "an integer");
          return false;
        }
        if (!item.empty()) valid += item + "\"";
      }
      if (texts)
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
