#include "stdlib/sectiondata.h"

QZ_SECTIONDATAMODEL::QZ_SECTIONDATAMODEL(bool construct, QZ_Container* owner)
    : QZ_GENERICMODEL(false, owner) {
  if (!construct) return;
  QZ_Containable* o = owner ? static_cast<QZ_Containable*>(owner) : this;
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
}

QZ_SECTIONDATAMODEL::~QZ_SECTIONDATAMODEL() = default;

const char* QZ_SECTIONDATAMODEL::QZ_ContainerId() { return "Model SECTIONDATAMODEL\tV11"; }

bool QZ_SECTIONDATAMODEL::ContainerDerivesFrom(const char* name) {
  return SUValue::CompareCI(QZ_ContainerId(), name) == 0 ||
         QZ_GENERICMODEL::ContainerDerivesFrom(name);
}

const char* QZ_SECTIONDATAMODEL::TypeName() const { return QZ_TypeName; }
