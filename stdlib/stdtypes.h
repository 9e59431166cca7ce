// The standard library's models, ports, multiports and structures, built
// from their member table (stdlib/members.def), with the arrays of the
// host's element types they hold, the references to structures, the text
// joiner QZ_Concat and the empty container.
//
// Decisions of this host:
// - A type registers its members with its owner when it has one, else with
//   itself, its base's members first; SetDims sizes its arrays over the sets
//   the table names, then runs its base's.
// - Each type answers its own identity ("Model PROPS_VAPOR\tV11", "Port
//   MATERIALPORT\tV11", "Structure ZEQRXNCFG\tV11") and derives from its
//   base's, so a link or reference to a base type accepts it.
// - A reaction model's phase arrays run over the PHASES of the configuration
//   its RXNCFG designates; while it designates none, over no phase.
// - An electrolyte flash's solid enthalpies HS are made as they are named:
//   a model names them by the KSET of the chemistry its CHEMISTRYNAME names
//   (ChemistryEntries).
// - A multiport's connections are named by its CONNECTIONSET; the port of
//   connection c is CONNECTION(c), an element of the multiport's array over
//   that set. A connection port takes the component list the host gives it.
#pragma once

#include <string>
#include <vector>

#include "host/api.h"
#include "host/arrays.h"
#include "host/holders.h"
#include "host/models.h"
#include "host/portbase.h"
#include "stdlib/types.h"

namespace qzhost {
// An array index as the host's lookups take it.
inline const char* HostIndex(const char* text) { return text; }
inline const char* HostIndex(const QZ_StringSetIter& it) { return it.String(); }
inline int HostIndex(int integer) { return integer; }
inline int HostIndex(const QZ_IntegerSetIter& it) { return it.Integer(); }
// The key of an element from its indices, as the host's arrays write it
// ("1,COAL,ASH").
inline std::string IndexPart(const char* text) { return text ? text : ""; }
inline std::string IndexPart(int integer) { return std::to_string(integer); }
template <class First, class... Rest>
std::string IndexKey(First first, Rest... rest) {
  std::string key = IndexPart(first);
  ((key += ',', key += IndexPart(rest)), ...);
  return key;
}
}  // namespace qzhost

// Arrays of the host's own element types, on the host's array bases; named
// QZ_ARRAY_<signature><E,E> as the library's are.
template <class Base, class Elem>
class QZHOST_API QZ_HostArray : public Base {
 public:
  QZ_Type* NewElement() override;
  const char* TypeName() const override;
  template <class... Index>
  Elem& operator()(const Index&... index) {
    if (m_hostSized && !this->Find(qzhost::HostIndex(index)...))
      this->CreateMissingArrayElement(qzhost::IndexKey(qzhost::HostIndex(index)...).c_str());
    return static_cast<Elem&>(this->Get(qzhost::HostIndex(index)...));
  }
  QZ_HostArray& operator*() { return *this; }
  // Sized by the host rather than by its type, over sets the type does not
  // hold: the host makes each element a model addresses.
  using Base::SetDim;
  void SetDim() { m_hostSized = true; }

 private:
  bool m_hostSized = false;
};
template <class Elem>
using QZ_HostArrayI = QZ_HostArray<QZ_BASE_I, Elem>;
template <class Elem>
using QZ_HostArrayII = QZ_HostArray<QZ_BASE_II, Elem>;
template <class Elem>
using QZ_HostArrayISS = QZ_HostArray<QZ_BASE_ISS, Elem>;
template <class Elem>
using QZ_HostArrayS = QZ_HostArray<QZ_BASE_S, Elem>;
template <class Elem>
using QZ_HostArraySS = QZ_HostArray<QZ_BASE_SS, Elem>;
template <class Elem>
using QZ_HostArrayIS = QZ_HostArray<QZ_BASE_IS, Elem>;
template <class Elem>
using QZ_HostArraySIS = QZ_HostArray<QZ_BASE_SIS, Elem>;

// A reference to a structure of type T (or of a type derived from it), as
// the standard library's own models hold one.
template <class T>
class QZHOST_API QZ_StdStructureRef : public QZ_GlobalStructureRefBase {
 public:
  QZ_StdStructureRef();
  explicit QZ_StdStructureRef(bool) : QZ_StdStructureRef() {}
  ~QZ_StdStructureRef() override;
  const char* TypeName() const override;
  QZ_ModelType* CreateDummyInstance() override;
  bool CheckCompatibleStructureType(QZ_ModelType* candidate) override;
  // The designated structure; its use while none is designated is the
  // host's error (QZ_Unlinked).
  T& operator*();
};

// A multiport of connection ports of type Port.
template <class Port>
class QZHOST_API QZ_HostMultiport : public QZ_MULTIPORT_BaseType {
 public:
  QZ_HostMultiport();
  ~QZ_HostMultiport() override;
  QZ_PortType* CreateConnectionPort(const char* name, unsigned int context) override;
  QZ_PortType* FindConnectionPort(const char* name) override;
  int PortCount(bool flag) const override;
  QZ_Type* GetPort(int& index, bool flag) override;

  QZ_HostArrayS<Port> CONNECTION;
};

namespace qzhost {
// The set a reaction model's phase arrays run over: the PHASES of the
// configuration `reference` designates, else a set that stays empty.
QZHOST_API QZ_Set& ReactionPhases(QZ_GlobalStructureRefBase& reference);
// The entries of the solids (KSET) of the chemistry that an electrolyte
// flash's CHEMISTRYNAME names: the flowsheet's chemistry structure of that
// name while a run goes, else a set that stays empty.
QZHOST_API QZ_INTEGERSET& ChemistryEntries(const QZ_STRINGPARAMETER& name);
}  // namespace qzhost

#define QZ_STD_TYPE(NAME, BASE, ID)                             \
  class QZHOST_API NAME : public BASE {                         \
   public:                                                      \
    static constexpr const char* QZ_TypeName = #NAME;           \
    NAME(bool construct, QZ_Container* owner);                  \
    explicit NAME(bool construct = true) : NAME(construct, nullptr) {} \
    ~NAME() override;                                           \
    const char* TypeName() const override;                      \
    static const char* QZ_ContainerId();                        \
    bool ContainerDerivesFrom(const char* name) override;       \
    void SetDims() override;                                    \
    NAME& operator*() { return *this; }                         \
                                                                \
   private:                                                     \
    void RegisterMembers();                                     \
                                                                \
   public:
#define QZ_STD_MEMBER(TYPE, MEMBER, DESCRIPTION) TYPE MEMBER{true};
#define QZ_STD_ARRAY(TYPE, MEMBER, DESCRIPTION, SETS) TYPE MEMBER;
#define QZ_STD_REFERENCE(STRUCTURE, MEMBER, DESCRIPTION) QZ_StdStructureRef<STRUCTURE> MEMBER;
#define QZ_STD_END(NAME) \
  }                      \
  ;
#define QZ_STD_MULTIPORT(NAME, PORT)                                 \
  class QZHOST_API NAME : public QZ_HostMultiport<PORT> {            \
   public:                                                           \
    static constexpr const char* QZ_TypeName = #NAME;                \
    NAME();                                                          \
    explicit NAME(bool construct) : NAME() { (void)construct; }      \
    ~NAME() override;                                                \
    const char* TypeName() const override;                           \
    NAME& operator*() { return *this; }                              \
  };
#define QZ_STD_CONTAINER(NAME, ID)                        \
  class QZHOST_API NAME : public QZ_Container {           \
   public:                                                \
    static constexpr const char* QZ_TypeName = #NAME;     \
    explicit NAME(bool construct = true);                 \
    ~NAME() override;                                     \
    const char* TypeName() const override;                \
    static const char* QZ_ContainerId();                  \
    NAME& operator*() { return *this; }                   \
  };
#include "stdlib/members.def"

// The arrays, references and multiports of the host's types that the
// standard library makes (one instance each).
#define QZ_STD_HOST_ARRAYS(X)                                                     \
  X(QZ_BASE_S, QZ_MOLEFRACTION) X(QZ_BASE_S, QZ_NOTYPE) X(QZ_BASE_S, QZ_MOLWEIGHT) \
  X(QZ_BASE_S, QZ_DENS_MOL) X(QZ_BASE_S, QZ_FRACTION) X(QZ_BASE_S, QZ_SEG_MASS)    \
  X(QZ_BASE_S, QZ_POLATTRIBUTES) X(QZ_BASE_SS, QZ_POLATTRIBUTES)                  \
  X(QZ_BASE_IS, QZ_POLATTRIBUTES) X(QZ_BASE_SIS, QZ_POLATTRIBUTES)                \
  X(QZ_BASE_I, QZ_POS_LARGE) X(QZ_BASE_SS, QZ_MOLEFRACTION) X(QZ_BASE_SS, QZ_REACTION) \
  X(QZ_BASE_S, QZ_TVPORT) X(QZ_BASE_S, QZ_MATERIALPORT) X(QZ_BASE_S, QZ_MATERIALPORTR) \
  X(QZ_BASE_S, QZ_HEATPORT) X(QZ_BASE_I, QZ_TEMPERATURE) X(QZ_BASE_I, QZ_FLOW_MASS)         \
  X(QZ_BASE_I, QZ_VOL_MASS) X(QZ_BASE_I, QZ_ENTH_MASS) X(QZ_BASE_IS, QZ_MASSFRACTION)    \
  X(QZ_BASE_II, QZ_MASSFRACTION) X(QZ_BASE_ISS, QZ_COMPONENTATTRIBUTE)                   \
  X(QZ_BASE_I, QZ_FLOW_MOL) X(QZ_BASE_IS, QZ_MOLEFRACTION) X(QZ_BASE_I, QZ_VOL_MOL)      \
  X(QZ_BASE_I, QZ_ENTH_MOL) X(QZ_BASE_I, QZ_ENTH_MOL_SOL)
#define QZ_STD_MULTIPORT_PORTS(X) X(QZ_TVPORT) X(QZ_MATERIALPORT) X(QZ_MATERIALPORTR) X(QZ_HEATPORT)
#define QZ_STD_REFERENCED(X) X(QZ_ZEQRXNBASECFG)

#define QZ_STD_EXTERN_ARRAY(BASE, ELEM) extern template class QZ_HostArray<BASE, ELEM>;
#define QZ_STD_EXTERN_MULTIPORT(PORT) extern template class QZ_HostMultiport<PORT>;
#define QZ_STD_EXTERN_REFERENCE(T) extern template class QZ_StdStructureRef<T>;
QZ_STD_HOST_ARRAYS(QZ_STD_EXTERN_ARRAY)
QZ_STD_MULTIPORT_PORTS(QZ_STD_EXTERN_MULTIPORT)
QZ_STD_REFERENCED(QZ_STD_EXTERN_REFERENCE)
#undef QZ_STD_EXTERN_ARRAY
#undef QZ_STD_EXTERN_MULTIPORT
#undef QZ_STD_EXTERN_REFERENCE

// Two texts joined, as a model builds a name from a literal and a value; a
// null text reads as "". The text stays valid as long as the object.
class QZHOST_API QZ_Concat {
 public:
  QZ_Concat(const char* first, const char* second);
  QZ_Concat(const QZ_Concat& other);
  QZ_Concat& operator=(const QZ_Concat& other);
  ~QZ_Concat();
  operator const char*() const;

 private:
  std::string* m_text;  // allocated and freed by the host library
};

// The host's empty container: passed where a model holds no object of its
// own (a connection it does not keep). It has no properties and takes none.
QZHOST_API QZ_Container& QZ_EmptyContainer();

namespace qzhost {

// One member of the table: its name, and the type it is declared with.
struct StdMember {
  const char* name;
  const char* type;
};

// One type of the table: its name, its base, and the members it adds.
struct StdType {
  const char* name;
  const char* base;
  std::vector<StdMember> members;
};

// The table of stdlib/members.def, in its order; a multiport has its
// CONNECTION, a container no member.
QZHOST_API const std::vector<StdType>& StdTypeTable();

// A new object of a type of the table, with its owner null; null for a name
// not in the table.
QZHOST_API QZ_Type* NewStdType(const std::string& name);

// Registers the table's types with the host by name (NewHostProperty).
void RegisterStdTypes();

}  // namespace qzhost
