#include "host/holders.h"

#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>

#include "host/arrays.h"
#include "host/portbase.h"
#include "host/recorder.h"

// ---------------------------------------------------------------------------
// QZ_ExternalBase

QZ_ExternalBase::QZ_ExternalBase(QZ_Containable* link) : m_link(link) {}
QZ_ExternalBase::QZ_ExternalBase(const QZ_ExternalBase& other)
    : QZ_Containable(other), m_link(other.m_link) {}
QZ_ExternalBase& QZ_ExternalBase::operator=(const QZ_ExternalBase& other) {
  QZ_Containable::operator=(other);
  return *this;
}
QZ_ExternalBase::~QZ_ExternalBase() = default;
const char* QZ_ExternalBase::TypeName() const { return "QZ_External"; }
QZ_Containable* QZ_ExternalBase::AsLinkHolder() { return this; }
QZ_Type* QZ_ExternalBase::NewLinkedDefault() { return nullptr; }

QZ_ExternalBase* QZ_ExternalBase::AddProperty(QZ_Containable* owner, const char* name,
                                              const char* description, int direction, bool) {
  Register(owner, name, description, nullptr, direction);
  return this;
}

// ---------------------------------------------------------------------------
// QZ_VirtualBase

QZ_VirtualBase::QZ_VirtualBase(QZ_Type* link) : QZ_STRINGPARAMETER(false), m_link(link) {}
QZ_VirtualBase::QZ_VirtualBase(const QZ_VirtualBase& other)
    : QZ_STRINGPARAMETER(other), m_link(other.m_link) {}
QZ_VirtualBase& QZ_VirtualBase::operator=(const QZ_VirtualBase& other) {
  QZ_STRINGPARAMETER::operator=(other);
  return *this;
}
QZ_VirtualBase::~QZ_VirtualBase() = default;
const char* QZ_VirtualBase::TypeName() const { return "QZ_Virtual"; }
QZ_Containable* QZ_VirtualBase::AsLinkHolder() { return this; }

QZ_Type* QZ_VirtualBase::AddProperty(QZ_Containable* owner, const char* name,
                                     const char* description, int direction, bool flag) {
  QZ_Type::AddProperty(owner, name, description, direction, flag);
  return this;
}

// ---------------------------------------------------------------------------
// QZ_GlobalStructureRefBase

QZ_GlobalStructureRefBase::QZ_GlobalStructureRefBase(QZ_ModelType* structure)
    : QZ_STRINGPARAMETER(false), m_structure(structure) {}
QZ_GlobalStructureRefBase::QZ_GlobalStructureRefBase(const QZ_GlobalStructureRefBase& other)
    : QZ_STRINGPARAMETER(other), m_structure(other.m_structure) {}
QZ_GlobalStructureRefBase& QZ_GlobalStructureRefBase::operator=(
    const QZ_GlobalStructureRefBase& other) {
  QZ_STRINGPARAMETER::operator=(other);
  m_structure = other.m_structure;
  return *this;
}
QZ_GlobalStructureRefBase::~QZ_GlobalStructureRefBase() = default;
void QZ_GlobalStructureRefBase::Store(const SUValue& value) {
  bool same = SUValue::CompareCI(String(), value.String()) == 0;
  QZ_STRINGPARAMETER::Store(value);
  if (same) return;
  QZ_ModelType* structure = qzhost::detail::FindStructure(String());
  m_structure = structure && CheckCompatibleStructureType(structure) ? structure : nullptr;
}
const char* QZ_GlobalStructureRefBase::TypeName() const { return "QZ_GLOBALSTRUCTUREREFNAME"; }
QZ_Containable* QZ_GlobalStructureRefBase::AsLinkHolder() { return this; }

QZ_GlobalStructureRefBase* QZ_GlobalStructureRefBase::AddProperty(QZ_Containable* owner,
                                                                  const char* name,
                                                                  const char* description,
                                                                  int direction, bool flag) {
  QZ_Type::AddProperty(owner, name, description, direction, flag);
  return this;
}

// ---------------------------------------------------------------------------

void QZ_Unlinked(const QZ_Containable& holder) {
  throw std::logic_error(qzhost::detail::Describe(&holder) +
                         " is used while nothing is linked to it");
}

namespace qzhost {

namespace {

constexpr int kMaxChain = 64;

// The host kinds that have an identity of their own, with the test that an
// object is of the kind.
struct Kind {
  const char* (*identity)();
  bool (*is)(QZ_Containable*);
};

template <class K>
bool Is(QZ_Containable* p) {
  return dynamic_cast<K*>(p) != nullptr;
}

const Kind kKinds[] = {
    {&QZ_Matrix::QZ_ContainerId, &Is<QZ_Matrix>},
    {&QZ_MULTIPORT_BaseType::QZ_ContainerId, &Is<QZ_MULTIPORT_BaseType>},
    {&QZ_REALVARIABLE::QZ_ContainerId, &Is<QZ_REALVARIABLE>},
    {&QZ_REALPARAMETER::QZ_ContainerId, &Is<QZ_REALPARAMETER>},
    {&QZ_INTEGERPARAMETER::QZ_ContainerId, &Is<QZ_INTEGERPARAMETER>},
    {&QZ_LOGICALPARAMETER::QZ_ContainerId, &Is<QZ_LOGICALPARAMETER>},
    {&QZ_STRINGPARAMETER::QZ_ContainerId, &Is<QZ_STRINGPARAMETER>},
    {&QZ_STRINGSET::QZ_ContainerId, &Is<QZ_STRINGSET>},
    {&QZ_INTEGERSET::QZ_ContainerId, &Is<QZ_INTEGERSET>},
};

bool IsKindRoot(const std::string& type) {
  for (const Kind& k : kKinds)
    if (type == k.identity()) return true;
  return false;
}

std::string NameOf(const QZ_Containable* c) {
  if (!c) return "(none)";
  return *c->Name() ? c->Name() : std::string("(") + c->TypeName() + ")";
}

// The registered maps: (holder type, property) to pairs.
struct ExternalsMaps {
  std::mutex lock;
  std::map<std::pair<std::string, std::string>, std::vector<std::pair<std::string, std::string>>>
      pairs;
};

ExternalsMaps& TheExternalsMaps() {
  static ExternalsMaps* maps = new ExternalsMaps;  // outlives every static destructor
  return *maps;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The name the holder's externals map sends the link `name` of an element
// held by `via` to; the name itself when the map says nothing of it. False
// with the reason when the map is malformed. `optional` tells a one-name
// map's link.
bool Mapped(QZ_Containable& via, QZ_Containable& holderModel, const std::string& name,
            std::string& target, bool& optional, std::string& error) {
  target = name;
  const std::vector<std::string>& names = via.ExternalsMapNames();
  std::vector<std::pair<std::string, std::string>> pairs;
  if (names.size() == 1) {
    // One name: the standard library's row for the holder's property maps
    // the elements' links, the named one and any other the row lists.
    ExternalsMaps& maps = TheExternalsMaps();
    std::lock_guard<std::mutex> guard(maps.lock);
    auto row = maps.pairs.find({Upper(holderModel.TypeName()), Upper(via.Name())});
    if (row == maps.pairs.end()) {
      if (SUValue::CompareCI(names[0].c_str(), name.c_str()) == 0) optional = true;
      return true;
    }
    pairs = row->second;
  } else if (names.size() % 2 != 0) {
    error = "the externals map of " + NameOf(&via) + " gives " + std::to_string(names.size()) +
            " names, not pairs";
    return false;
  } else {
    for (std::size_t k = 0; k + 1 < names.size(); k += 2) pairs.emplace_back(names[k], names[k + 1]);
  }
  for (const auto& [link, to] : pairs)
    if (SUValue::CompareCI(link.c_str(), name.c_str()) == 0) {
      target = to;
      break;
    }
  return true;
}

// Whether `property` is an array whose elements are of the type `element`
// (QZ_ARRAY_S<QZ_POS_LARGE,QZ_POS_LARGE> for QZ_POS_LARGE).
bool IsArrayOf(QZ_Containable* property, const std::string& element) {
  if (!dynamic_cast<QZ_Matrix*>(property)) return false;
  std::string inside = DeclaredType(*property);
  return inside.substr(0, inside.find(',')) == element;
}

bool Link(QZ_ExternalBase& holder, std::string& error, int depth, bool& optional) {
  if (holder.ExternalLink()) return true;
  std::string name = holder.Name();
  std::string what = "external " + NameOf(&holder);
  if (!holder.IsRegistered()) {
    error = what + ": not registered";
    return false;
  }
  if (depth > kMaxChain) {
    error = what + ": the chain of external links does not end";
    return false;
  }
  // The model holding the member, then the model enclosing that one (an
  // array of sub-models stands between an element and its enclosing model).
  QZ_Containable* enclosing = holder.Parent() ? holder.Parent()->Parent() : nullptr;
  while (dynamic_cast<QZ_Matrix*>(enclosing)) enclosing = enclosing->Parent();
  auto* container = dynamic_cast<QZ_Container*>(enclosing);
  if (!container) {
    error = what + ": the model is not inside another model";
    return false;
  }
  // The holder's property that holds the element: its externals map.
  QZ_Containable* via = holder.Parent();
  while (via && via->Parent() != enclosing) via = via->Parent();
  if (via && !via->ExternalsMapNames().empty()) {
    std::string target;
    if (!Mapped(*via, *enclosing, name, target, optional, error)) {
      error = what + ": " + error;
      optional = false;
      return false;
    }
    name = target;
  }
  QZ_Containable* found = container->FindProperty(name.c_str());
  if (!found) {
    error = what + ": the enclosing model " + NameOf(container) + " has no property " + name;
    return false;
  }
  if (auto* next = dynamic_cast<QZ_ExternalBase*>(found)) {
    std::string inner;
    bool ignored = false;
    if (!Link(*next, inner, depth + 1, ignored)) {
      error = what + ": " + inner;
      return false;
    }
    found = next->ExternalLink();
  } else if (auto* global = dynamic_cast<QZ_GlobalBase*>(found)) {
    found = global->GlobalLink();
    if (!found) {
      error = what + ": the global " + name + " of " + NameOf(container) + " is not linked";
      return false;
    }
  }
  const char* identity = holder.ExternalTypeName();
  std::string want = DeclaredType(holder);
  bool exact = dynamic_cast<QZ_ModelType*>(found) || want.empty() || IsKindRoot(want) ||
               want == found->TypeName();
  if ((!IsOfKind(found, identity) || !exact) && !want.empty() && IsArrayOf(found, want)) {
    // A link to one element meeting an array of that element type: the host
    // cannot tell which element is meant. The link stays unlinked, with a
    // warning; a use of it is an error that names it.
    error = what + " is a link to a " + want + " but " + NameOf(container) + "." + name +
            " is an array of it (" + found->TypeName() + ")";
    optional = true;
    return false;
  }
  if (!IsOfKind(found, identity) || !exact) {
    error = what + " is a link to a " + (want.empty() ? std::string(identity) : want) +
            " but " + NameOf(container) + "." + name + " is a " + found->TypeName();
    return false;
  }
  holder.SetExternalLink(found);
  return true;
}

}  // namespace

QZ_Containable* Through(QZ_Containable* property) {
  if (auto* g = dynamic_cast<QZ_GlobalBase*>(property)) return g->GlobalLink();
  if (auto* e = dynamic_cast<QZ_ExternalBase*>(property)) return e->ExternalLink();
  if (auto* v = dynamic_cast<QZ_VirtualBase*>(property)) return v->VirtualLink();
  if (auto* r = dynamic_cast<QZ_GlobalStructureRefBase*>(property)) return r->Dereference();
  return property;
}

QZ_Containable* SelectedObject(QZ_Containable* property) {
  if (!property || !property->AsLinkHolder()) return nullptr;
  auto* selector = dynamic_cast<QZ_VirtualBase*>(property);
  QZ_Containable* object = selector ? selector->VirtualLink() : nullptr;
  if (!object) return nullptr;
  QZ_Containable* parent = object->Parent();
  QZ_Container* container = parent ? parent->AsContainer() : nullptr;
  if (container && container->FindProperty(object->Name()) == object) return nullptr;
  return object;
}

bool LinkExternal(QZ_ExternalBase& holder, std::string& error) {
  bool optional = false;
  return Link(holder, error, 0, optional);
}

bool LinkExternal(QZ_ExternalBase& holder, std::string& error, bool& optional) {
  optional = false;
  return Link(holder, error, 0, optional);
}

void RegisterExternalsMap(const char* holder, const char* property,
                          const std::vector<std::pair<std::string, std::string>>& pairs) {
  if (!holder || !property) return;
  ExternalsMaps& maps = TheExternalsMaps();
  std::lock_guard<std::mutex> guard(maps.lock);
  auto& row = maps.pairs[{Upper(holder), Upper(property)}];
  row.insert(row.end(), pairs.begin(), pairs.end());
}

bool IsOfKind(QZ_Containable* property, const char* identity) {
  if (!property || !identity) return false;
  if (auto* model = dynamic_cast<QZ_ModelType*>(property))
    return model->ContainerDerivesFrom(identity);
  for (const Kind& k : kKinds)
    if (SUValue::CompareCI(k.identity(), identity) == 0) return k.is(property);
  return false;
}

namespace {

// The property types registered from outside the engine, by name.
struct PropertyTypes {
  std::mutex lock;
  std::map<std::string, PropertyMaker> makers;
};

PropertyTypes& ThePropertyTypes() {
  static PropertyTypes* types = new PropertyTypes;  // outlives every static destructor
  return *types;
}

}  // namespace

QZ_Type* NewHostProperty(const std::string& type) {
#define QZ_HOST_TYPE(NAME) \
  if (type == #NAME) return new NAME(true);
  QZ_HOST_TYPE(QZ_REALVARIABLE)
  QZ_HOST_TYPE(QZ_REALPARAMETER)
  QZ_HOST_TYPE(QZ_INTEGERPARAMETER)
  QZ_HOST_TYPE(QZ_LOGICALPARAMETER)
  QZ_HOST_TYPE(QZ_STRINGPARAMETER)
  QZ_HOST_TYPE(QZ_STRINGSET)
  QZ_HOST_TYPE(QZ_INTEGERSET)
#undef QZ_HOST_TYPE
  PropertyTypes& types = ThePropertyTypes();
  std::lock_guard<std::mutex> guard(types.lock);
  auto found = types.makers.find(type);
  return found == types.makers.end() ? nullptr : found->second();
}

void RegisterPropertyType(const char* type, PropertyMaker make) {
  if (!type || !make) return;
  PropertyTypes& types = ThePropertyTypes();
  std::lock_guard<std::mutex> guard(types.lock);
  types.makers[type] = make;
}

std::string DeclaredType(const QZ_Containable& holder) {
  std::string name = holder.TypeName();
  auto open = name.find('<');
  auto close = name.rfind('>');
  if (open == std::string::npos || close == std::string::npos || close < open) return "";
  return name.substr(open + 1, close - open - 1);
}

}  // namespace qzhost
