#include "stdlib/sectiondata.h"

#include <utility>

QZ_SECTIONREALSELECTOR::QZ_SECTIONREALSELECTOR() : QZ_VirtualBase(nullptr) {
  QZ_STRINGPARAMETER::InitializeSystemAttributes();
}
QZ_SECTIONREALSELECTOR::~QZ_SECTIONREALSELECTOR() = default;

QZ_REALPARAMETER& QZ_SECTIONREALSELECTOR::operator*() {
  auto* held = dynamic_cast<QZ_REALPARAMETER*>(VirtualLink());
  if (!held) QZ_Unlinked(*this);
  return *held;
}

QZ_Type* QZ_SECTIONREALSELECTOR::NewDefaultVirtual() { return new QZ_REALPARAMETER(true); }
const char* QZ_SECTIONREALSELECTOR::VirtualBaseType() { return "QZ_REALPARAMETER"; }
const char* QZ_SECTIONREALSELECTOR::TypeName() const { return "QZ_Virtual<QZ_REALPARAMETER>"; }

QZ_SECTIONDATAMODEL::QZ_SECTIONDATAMODEL(bool construct, QZ_Container* owner)
    : QZ_GENERICMODEL(false, owner), m_owner(owner) {
  if (construct) Construct();
}

void QZ_SECTIONDATAMODEL::Construct() {
  QZ_Containable* o = m_owner ? static_cast<QZ_Containable*>(m_owner) : this;
  STARTLOCATION.AddProperty(o, "STARTLOCATION", "Location of the first node of the section", 0,
                            false);
  PREFERREDSPACING.AddProperty(o, "PREFERREDSPACING", "Preferred node spacing of the section", 0,
                               false);
  NODESPACING.AddProperty(o, "NODESPACING", "Distance between neighbouring nodes", 0, false);
  SECTIONLENGTH.AddProperty(o, "SECTIONLENGTH", "Length of the section", 0, false);
  NUMELEMENTS.AddProperty(o, "NUMELEMENTS", "Number of elements of the section", 0, false);
  STARTNODE.AddProperty(o, "STARTNODE", "Index of the first node of the section", 0, false);
  NUMFINITEELEMENTS.AddProperty(o, "NUMFINITEELEMENTS", "Number of finite elements", 0, false);
  ELEMENTLENGTH.AddProperty(o, "ELEMENTLENGTH", "Step of the formulas in the section", 0, false);
  SECTIONINTERIOR.AddProperty(o, "SECTIONINTERIOR", "Interior nodes of the section", 0, false);
  // What a derived section did not put in the selectors.
  for (auto [selector, own] : {std::pair{&STARTLOCATION, &m_startLocation},
                               std::pair{&PREFERREDSPACING, &m_preferredSpacing},
                               std::pair{&NODESPACING, &m_nodeSpacing}})
    if (!selector->VirtualLink()) {
      own->SetIdentity(selector->Parent(), selector->Name(), nullptr, nullptr, 0);
      selector->SetVirtual(own);
    }
}

QZ_SECTIONDATAMODEL::~QZ_SECTIONDATAMODEL() = default;

const char* QZ_SECTIONDATAMODEL::QZ_ContainerId() { return "Model SECTIONDATAMODEL\tV11"; }

bool QZ_SECTIONDATAMODEL::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0 ||
         QZ_GENERICMODEL::ContainerDerivesFrom(name);
}

const char* QZ_SECTIONDATAMODEL::TypeName() const { return QZ_TypeName; }
