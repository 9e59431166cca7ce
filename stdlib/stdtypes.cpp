#include "stdlib/stdtypes.h"

#include <type_traits>

// ---------------------------------------------------------------------------
// Host arrays

template <class Base, class Elem>
QZ_Type* QZ_HostArray<Base, Elem>::NewElement() {
  if constexpr (std::is_constructible_v<Elem, bool, QZ_Container*>)
    return new Elem(true, nullptr);
  else
    return new Elem(true);
}

template <class Base, class Elem>
const char* QZ_HostArray<Base, Elem>::TypeName() const {
  static const std::string name = std::string("QZ_ARRAY_") + this->Signature() + "<" +
                                  Elem::QZ_TypeName + "," + Elem::QZ_TypeName + ">";
  return name.c_str();
}

// ---------------------------------------------------------------------------
// References to structures

template <class T>
QZ_StdStructureRef<T>::QZ_StdStructureRef() : QZ_GlobalStructureRefBase(nullptr) {}
template <class T>
QZ_StdStructureRef<T>::~QZ_StdStructureRef() = default;

template <class T>
const char* QZ_StdStructureRef<T>::TypeName() const {
  static const std::string name = std::string("QZ_GLOBALSTRUCTUREREFNAME<") + T::QZ_TypeName + ">";
  return name.c_str();
}

template <class T>
QZ_ModelType* QZ_StdStructureRef<T>::CreateDummyInstance() {
  return new T(true, nullptr);
}

template <class T>
bool QZ_StdStructureRef<T>::CheckCompatibleStructureType(QZ_ModelType* candidate) {
  return candidate && candidate->ContainerDerivesFrom(T::QZ_ContainerId());
}

template <class T>
T& QZ_StdStructureRef<T>::operator*() {
  auto* structure = dynamic_cast<T*>(Dereference());
  if (!structure) QZ_Unlinked(*this);
  return *structure;
}

// ---------------------------------------------------------------------------
// Multiports

template <class Port>
QZ_HostMultiport<Port>::QZ_HostMultiport() {
  CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", 0, false);
  CONNECTION.SetDim(ConnectionSet());
}
template <class Port>
QZ_HostMultiport<Port>::~QZ_HostMultiport() = default;

template <class Port>
QZ_PortType* QZ_HostMultiport<Port>::CreateConnectionPort(const char* name, unsigned int) {
  if (!name || !*name) return nullptr;
  if (!(ConnectionSet().CurrentValue() >= name)) {
    // The set grows in place: the property lets go of its share first, so
    // that adding a name copies nothing.
    SUValue names = ConnectionSet().CurrentValue();
    if (!names.IsSet()) names = QZ_StrSetValue(nullptr);
    ConnectionSet().SetCurrentValue(QZ_StrSetValue(nullptr));
    names.Add(name);
    ConnectionSet().SetCurrentValue(names);
  }
  return dynamic_cast<QZ_PortType*>(CONNECTION.CreateMissingArrayElement(name));
}

template <class Port>
QZ_PortType* QZ_HostMultiport<Port>::FindConnectionPort(const char* name) {
  return dynamic_cast<QZ_PortType*>(CONNECTION.Find(name));
}

template <class Port>
int QZ_HostMultiport<Port>::PortCount(bool) const {
  return CONNECTION.PortCount(false) + 1;
}

template <class Port>
QZ_Type* QZ_HostMultiport<Port>::GetPort(int& index, bool) {
  --index;
  if (index < 0) return this;
  return CONNECTION.GetPort(index, false);
}

// ---------------------------------------------------------------------------
// The types of the table: construction and registration, then SetDims.

#define QZ_STD_TYPE(NAME, BASE, ID)                                               \
  NAME::NAME(bool construct, QZ_Container* owner) : BASE(construct, owner) {      \
    if (construct) RegisterMembers();                                             \
  }                                                                               \
  NAME::~NAME() = default;                                                        \
  const char* NAME::TypeName() const { return QZ_TypeName; }                      \
  const char* NAME::QZ_ContainerId() { return ID; }                               \
  bool NAME::ContainerDerivesFrom(const char* name) {                             \
    return SUValue::CompareCI(ID, name) == 0 || BASE::ContainerDerivesFrom(name); \
  }                                                                               \
  void NAME::RegisterMembers() {                                                  \
    QZ_Containable* registry =                                                    \
        Owner() ? static_cast<QZ_Containable*>(Owner()) : static_cast<QZ_Containable*>(this); \
    (void)registry;
#define QZ_STD_MEMBER(TYPE, MEMBER, DESCRIPTION) \
  MEMBER.AddProperty(registry, #MEMBER, DESCRIPTION, 0, false);
#define QZ_STD_ARRAY(TYPE, MEMBER, DESCRIPTION, SETS) QZ_STD_MEMBER(TYPE, MEMBER, DESCRIPTION)
#define QZ_STD_REFERENCE(STRUCTURE, MEMBER, DESCRIPTION) QZ_STD_MEMBER(, MEMBER, DESCRIPTION)
#define QZ_STD_END(NAME) }
#define QZ_STD_MULTIPORT(NAME, PORT)                         \
  NAME::NAME() {}                                            \
  NAME::~NAME() = default;                                   \
  const char* NAME::TypeName() const { return QZ_TypeName; }
#define QZ_STD_CONTAINER(NAME, ID)                           \
  NAME::NAME(bool) {}                                        \
  NAME::~NAME() = default;                                   \
  const char* NAME::TypeName() const { return QZ_TypeName; } \
  const char* NAME::QZ_ContainerId() { return ID; }
#include "stdlib/members.def"

#define QZ_STD_TYPE(NAME, BASE, ID) \
  void NAME::SetDims() {            \
    using Base = BASE;
#define QZ_STD_MEMBER(TYPE, MEMBER, DESCRIPTION)
#define QZ_STD_ARRAY(TYPE, MEMBER, DESCRIPTION, SETS) MEMBER.SetDim SETS;
#define QZ_STD_REFERENCE(STRUCTURE, MEMBER, DESCRIPTION)
#define QZ_STD_END(NAME) \
  Base::SetDims();       \
  }
#define QZ_STD_MULTIPORT(NAME, PORT)
#define QZ_STD_CONTAINER(NAME, ID)
#include "stdlib/members.def"

#define QZ_STD_ARRAY_INSTANCE(BASE, ELEM) template class QZ_HostArray<BASE, ELEM>;
#define QZ_STD_MULTIPORT_INSTANCE(PORT) template class QZ_HostMultiport<PORT>;
#define QZ_STD_REFERENCE_INSTANCE(T) template class QZ_StdStructureRef<T>;
QZ_STD_HOST_ARRAYS(QZ_STD_ARRAY_INSTANCE)
QZ_STD_MULTIPORT_PORTS(QZ_STD_MULTIPORT_INSTANCE)
QZ_STD_REFERENCED(QZ_STD_REFERENCE_INSTANCE)
#undef QZ_STD_ARRAY_INSTANCE
#undef QZ_STD_MULTIPORT_INSTANCE
#undef QZ_STD_REFERENCE_INSTANCE

// ---------------------------------------------------------------------------
// QZ_Concat and the empty container

QZ_Concat::QZ_Concat(const char* first, const char* second)
    : m_text(new std::string(std::string(first ? first : "") + (second ? second : ""))) {}
QZ_Concat::QZ_Concat(const QZ_Concat& other) : m_text(new std::string(*other.m_text)) {}
QZ_Concat& QZ_Concat::operator=(const QZ_Concat& other) {
  *m_text = *other.m_text;
  return *this;
}
QZ_Concat::~QZ_Concat() { delete m_text; }
QZ_Concat::operator const char*() const { return m_text->c_str(); }

QZ_Container& QZ_EmptyContainer() {
  static QZ_CONNECTION empty(true);
  return empty;
}

// ---------------------------------------------------------------------------
// The table as data

namespace qzhost {

QZ_Set& ReactionPhases(QZ_GlobalStructureRefBase& reference) {
  if (auto* configuration = dynamic_cast<QZ_ZEQRXNCFG*>(reference.Dereference()))
    return configuration->PHASES;
  static QZ_STRINGSET none(true);
  return none;
}

QZ_INTEGERSET& ChemistryEntries(const QZ_STRINGPARAMETER& name) {
  if (auto* chemistry = dynamic_cast<QZ_CHEMISTRY*>(detail::FindStructure(v(name))))
    return chemistry->KSET;
  static QZ_INTEGERSET none(true);
  return none;
}

const std::vector<StdType>& StdTypeTable() {
  static const std::vector<StdType> table = [] {
    std::vector<StdType> t;
#define QZ_STD_TYPE(NAME, BASE, ID) t.push_back({#NAME, #BASE, {}});
#define QZ_STD_MEMBER(TYPE, MEMBER, DESCRIPTION) t.back().members.push_back({#MEMBER, #TYPE});
#define QZ_STD_ARRAY(TYPE, MEMBER, DESCRIPTION, SETS) QZ_STD_MEMBER(TYPE, MEMBER, DESCRIPTION)
#define QZ_STD_REFERENCE(STRUCTURE, MEMBER, DESCRIPTION) \
  t.back().members.push_back({#MEMBER, "QZ_GLOBALSTRUCTUREREFNAME<" #STRUCTURE ">"});
#define QZ_STD_END(NAME)
#define QZ_STD_MULTIPORT(NAME, PORT) \
  t.push_back({#NAME, "QZ_MULTIPORT_BaseType", {{"CONNECTION", "QZ_HostArrayS<" #PORT ">"}}});
#define QZ_STD_CONTAINER(NAME, ID) t.push_back({#NAME, "QZ_Container", {}});
#include "stdlib/members.def"
    return t;
  }();
  return table;
}

namespace {
struct Maker {
  const char* name;
  PropertyMaker make;
};
constexpr Maker kMakers[] = {
#define QZ_STD_TYPE(NAME, BASE, ID) {#NAME, []() -> QZ_Type* { return new NAME(true, nullptr); }},
#define QZ_STD_MEMBER(TYPE, MEMBER, DESCRIPTION)
#define QZ_STD_ARRAY(TYPE, MEMBER, DESCRIPTION, SETS)
#define QZ_STD_REFERENCE(STRUCTURE, MEMBER, DESCRIPTION)
#define QZ_STD_END(NAME)
#define QZ_STD_MULTIPORT(NAME, PORT) {#NAME, []() -> QZ_Type* { return new NAME(); }},
#define QZ_STD_CONTAINER(NAME, ID) {#NAME, []() -> QZ_Type* { return new NAME(true); }},
#include "stdlib/members.def"
};
}  // namespace

QZ_Type* NewStdType(const std::string& name) {
  for (const Maker& m : kMakers)
    if (name == m.name) return m.make();
  return nullptr;
}

void RegisterStdTypes() {
  for (const Maker& m : kMakers) RegisterPropertyType(m.name, m.make);
}

}  // namespace qzhost
