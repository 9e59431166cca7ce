// The base library's section model: one section of a one-dimensional
// domain. A domain model holds an array of them, assigns their members in
// its assignments and reads them back; the variables distributed over the
// domain read them in their equations.
//
// Decisions of this host:
// - The nine members are ordinary parameters and a set, registered under
//   their own names in this order: STARTLOCATION, PREFERREDSPACING,
//   NODESPACING, SECTIONLENGTH (real), NUMELEMENTS, STARTNODE,
//   NUMFINITEELEMENTS (integer), ELEMENTLENGTH (real), SECTIONINTERIOR (an
//   integer set). Every member starts at 0, 0.0 or the empty set.
// - The section has no assignments and no equations of its own.
#pragma once

#include "host/api.h"
#include "host/models.h"

class QZHOST_API QZ_SECTIONDATAMODEL : public QZ_GENERICMODEL {
 public:
  static constexpr const char* QZ_TypeName = "QZ_SECTIONDATAMODEL";
  QZ_SECTIONDATAMODEL(bool construct, QZ_Container* owner);
  ~QZ_SECTIONDATAMODEL() override;
  static const char* QZ_ContainerId();
  bool ContainerDerivesFrom(const char* name) override;
  const char* TypeName() const override;
  QZ_SECTIONDATAMODEL& operator*() { return *this; }

  QZ_REALPARAMETER STARTLOCATION{true};     // location of the section's first node
  QZ_REALPARAMETER PREFERREDSPACING{true};  // preferred distance between nodes
  QZ_REALPARAMETER NODESPACING{true};       // distance between neighbouring nodes
  QZ_REALPARAMETER SECTIONLENGTH{true};
  QZ_INTEGERPARAMETER NUMELEMENTS{true};    // node intervals of the section
  QZ_INTEGERPARAMETER STARTNODE{true};      // its first node in the domain's numbering
  QZ_INTEGERPARAMETER NUMFINITEELEMENTS{true};
  QZ_REALPARAMETER ELEMENTLENGTH{true};     // the step of the formulas in the section
  QZ_INTEGERSET SECTIONINTERIOR{true};      // its interior nodes
};
