// The base library's section model: one section of a one-dimensional
// domain. A domain model holds an array of them, assigns their members in
// its assignments and reads them back; the variables distributed over the
// domain read them in their equations.
//
// Decisions of this host:
// - Nine members, registered under their own names in this order:
//   STARTLOCATION, PREFERREDSPACING, NODESPACING (replaceable real
//   parameters), SECTIONLENGTH (real), NUMELEMENTS, STARTNODE,
//   NUMFINITEELEMENTS (integer), ELEMENTLENGTH (real), SECTIONINTERIOR (an
//   integer set). Every member starts at 0, 0.0 or the empty set.
// - The first three are selectors: a section type derived from this one
//   puts real parameters of its own in them before this one's Construct
//   registers them; in a section that puts none in them they hold real
//   parameters of the section's own.
// - The members are registered by Construct, which the constructor runs when
//   its construct flag is set.
// - The section has no assignments and no equations of its own.
#pragma once

#include "host/api.h"
#include "host/holders.h"
#include "host/models.h"

// A replaceable real parameter of the section model.
class QZHOST_API QZ_SECTIONREALSELECTOR : public QZ_VirtualBase {
 public:
  using Held = QZ_REALPARAMETER;
  QZ_SECTIONREALSELECTOR();
  ~QZ_SECTIONREALSELECTOR() override;
  QZ_SECTIONREALSELECTOR& operator=(const QZ_SECTIONREALSELECTOR&) = default;
  // The parameter it holds; reported (thrown) while it holds none.
  QZ_REALPARAMETER& operator*();
  QZ_Type* NewDefaultVirtual() override;
  const char* VirtualBaseType() override;
  const char* TypeName() const override;
};

inline double v(QZ_SECTIONREALSELECTOR& s) { return v(*s); }

class QZHOST_API QZ_SECTIONDATAMODEL : public QZ_GENERICMODEL {
 public:
  static constexpr const char* QZ_TypeName = "QZ_SECTIONDATAMODEL";
  QZ_SECTIONDATAMODEL(bool construct, QZ_Container* owner);
  QZ_SECTIONDATAMODEL(const QZ_SECTIONDATAMODEL&) = delete;
  ~QZ_SECTIONDATAMODEL() override;
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
  const char* TypeName() const override;
  QZ_SECTIONDATAMODEL& operator*() { return *this; }
  // Registers the nine members (with the owner given to the constructor, or
  // with the section itself).
  void Construct();

  QZ_SECTIONREALSELECTOR STARTLOCATION;     // location of the section's first node
  QZ_SECTIONREALSELECTOR PREFERREDSPACING;  // preferred distance between nodes
  QZ_SECTIONREALSELECTOR NODESPACING;       // distance between neighbouring nodes
  QZ_REALPARAMETER SECTIONLENGTH{true};
  QZ_INTEGERPARAMETER NUMELEMENTS{true};    // node intervals of the section
  QZ_INTEGERPARAMETER STARTNODE{true};      // its first node in the domain's numbering
  QZ_INTEGERPARAMETER NUMFINITEELEMENTS{true};
  QZ_REALPARAMETER ELEMENTLENGTH{true};     // the step of the formulas in the section
  QZ_INTEGERSET SECTIONINTERIOR{true};      // its interior nodes

 private:
  QZ_Container* m_owner;
  QZ_REALPARAMETER m_startLocation{true};
  QZ_REALPARAMETER m_preferredSpacing{true};
  QZ_REALPARAMETER m_nodeSpacing{true};
};
