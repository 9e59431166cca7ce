// The bases of the reference holders: links to properties of the enclosing
// model (QZ_ExternalBase), replaceable members (QZ_VirtualBase) and
// references to shared structures (QZ_GlobalStructureRefBase). A holder owns
// nothing; the host sets its link.
//
// Decisions of this host, the same for every model:
// - External links. Before a model's SetDims the host links every external
//   member by name to the property of that name of the enclosing model: the
//   container the member's model is registered in, passing over an array
//   (the model is then an element of an array of the enclosing model). A
//   property that is itself an external member is followed to the end of
//   the chain; one that is a global link, to its global. The property found
//   must be of the kind that ExternalTypeName names (a model, port or
//   structure deriving from that identity, an array, a multiport, or a
//   variable, parameter or set of that host kind) and, where the holder names a host type that is not the
//   root of its kind, of exactly that type. A link that cannot be made (no
//   enclosing model, no property of the name, another kind) is reported and
//   the model is not driven.
// - Selectors. A selector that nothing is linked to when the host links a
//   model's holders gets the selector's default instance (NewDefaultVirtual);
//   the host holds one reference to it for as long as the model lives. A
//   selector bound by SetVirtual keeps its object. The selector's own text
//   value selects nothing here.
// - Structure references. The value of a reference names a structure of the
//   flowsheet; the host resolves it when the structure passes the
//   reference's CheckCompatibleStructureType. An empty designation, an
//   unknown name or an incompatible structure is reported and the model is
//   not driven.
// - Assignment of holders copies what the holder carries as a value (the
//   selector's and the reference's text, and the reference's resolution)
//   and never a link to a property of another model: an external link and a
//   selector keep their own links. A copy-constructed external link stands
//   for the same property as its source.
// - A holder used while nothing is linked to it (its operator*) is an error
//   of the host's: QZ_Unlinked reports it by throwing, and the operation of
//   the model that used it fails instead of reaching through null.
#pragma once

#include <string>

#include "host/api.h"
#include "host/models.h"

class QZHOST_API QZ_ExternalBase : public QZ_Containable {
 public:
  explicit QZ_ExternalBase(QZ_Containable* link = nullptr);
  QZ_ExternalBase(const QZ_ExternalBase& other);
  QZ_ExternalBase& operator=(const QZ_ExternalBase& other);
  ~QZ_ExternalBase() override;

  QZ_ExternalBase* AddProperty(QZ_Containable* owner, const char* name, const char* description,
                               int direction, bool flag);
  const char* TypeName() const override;
  QZ_Containable* AsLinkHolder() override;

  // The linked property of the enclosing model; null while unlinked.
  QZ_Containable* ExternalLink() const { return m_link; }
  void SetExternalLink(QZ_Containable* property) { m_link = property; }

  // The identity of the type the member is declared with.
  virtual const char* ExternalTypeName() = 0;
  // A new object of the type the member is declared with, for a type the
  // host does not make itself (an array of the model library), owned by the
  // caller; null when the holder makes none.
  virtual QZ_Type* NewLinkedDefault();

 private:
  QZ_Containable* m_link;
};

class QZHOST_API QZ_VirtualBase : public QZ_STRINGPARAMETER {
 public:
  // The string parameter is built without its defaults: the holder
  // initialises them itself.
  explicit QZ_VirtualBase(QZ_Type* link = nullptr);
  QZ_VirtualBase(const QZ_VirtualBase& other);
  QZ_VirtualBase& operator=(const QZ_VirtualBase& other);
  ~QZ_VirtualBase() override;

  QZ_Type* AddProperty(QZ_Containable* owner, const char* name, const char* description,
                       int direction, bool flag);
  const char* TypeName() const override;
  QZ_Containable* AsLinkHolder() override;

  // The current instance; null while nothing is linked.
  QZ_Type* VirtualLink() const { return m_link; }
  // Installs `object` as the current instance.
  void SetVirtual(QZ_Type* object) { m_link = object; }

  // A new default instance of the declared type, owned by the caller; null
  // when it cannot be allocated.
  virtual QZ_Type* NewDefaultVirtual() = 0;
  // The identity of the declared type.
  virtual const char* VirtualBaseType() = 0;

 private:
  QZ_Type* m_link;
};

class QZHOST_API QZ_GlobalStructureRefBase : public QZ_STRINGPARAMETER {
 public:
  explicit QZ_GlobalStructureRefBase(QZ_ModelType* structure = nullptr);
  QZ_GlobalStructureRefBase(const QZ_GlobalStructureRefBase& other);
  QZ_GlobalStructureRefBase& operator=(const QZ_GlobalStructureRefBase& other);
  ~QZ_GlobalStructureRefBase() override;

  QZ_GlobalStructureRefBase* AddProperty(QZ_Containable* owner, const char* name,
                                         const char* description, int direction, bool flag);
  const char* TypeName() const override;
  QZ_Containable* AsLinkHolder() override;

  // The structure the designation resolved to; null while unresolved.
  QZ_ModelType* Dereference() const { return m_structure; }
  void SetResolution(QZ_ModelType* structure) { m_structure = structure; }

  // A new stand-alone instance of the structure type, owned by the caller;
  // null when it cannot be allocated.
  virtual QZ_ModelType* CreateDummyInstance() = 0;
  // Whether `candidate` is a structure of the reference's type.
  virtual bool CheckCompatibleStructureType(QZ_ModelType* candidate) = 0;

 private:
  QZ_ModelType* m_structure;
};

// Reports the use of `holder` while nothing is linked to it: throws
// std::logic_error naming the holder.
[[noreturn]] QZHOST_API void QZ_Unlinked(const QZ_Containable& holder);

namespace qzhost {

// The object a holder leads to (a global's global, an external link's
// property, a selector's instance, a reference's structure); any other
// property is returned as it is. Null for a holder with nothing linked.
QZHOST_API QZ_Containable* Through(QZ_Containable* property);

// The object a selector holds when it is part of the selector's model
// without being one of its members (a default instance, an unregistered
// member bound with SetVirtual): the host treats it as a member. Null for
// anything else.
QZHOST_API QZ_Containable* SelectedObject(QZ_Containable* property);

// Links an external member to the property of its name of the enclosing
// model; true when it is linked (already or now), else false with the reason.
QZHOST_API bool LinkExternal(QZ_ExternalBase& holder, std::string& error);

// Whether `property` is of the kind that `identity` names (a model or
// structure deriving from it, an array, a host kind of variable, parameter
// or set).
QZHOST_API bool IsOfKind(QZ_Containable* property, const char* identity);

// A new object of the host's type `type` ("QZ_CONSTANT", "QZ_STRINGPARAMETER")
// with its type's defaults, owned by the caller; null when the host has no
// such type.
QZHOST_API QZ_Type* NewHostProperty(const std::string& type);

// Makes a new object of a registered type with its type's defaults, owned by
// the caller.
using PropertyMaker = QZ_Type* (*)();
// Registers a type that the engine does not define itself (the standard
// library's types) for NewHostProperty; registering a name again replaces
// its maker.
QZHOST_API void RegisterPropertyType(const char* type, PropertyMaker make);

// The type a holder is declared over, as its type name gives it
// ("QZ_External<QZ_CONSTANT>" gives "QZ_CONSTANT"); "" when it names none.
QZHOST_API std::string DeclaredType(const QZ_Containable& holder);

}  // namespace qzhost
