#include "host/sectiondata.h"

#include <cstdio>

#include "host/session.h"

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

namespace qzhost {

namespace {
std::string RealText(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}
}  // namespace

bool SetSectionLengths(Flowsheet& flowsheet, const std::string& block,
                       const std::vector<double>& lengths, std::string& error) {
  double total = 0.0;
  for (double l : lengths) total += l;
  if (!flowsheet.Set(block, "NUMSECTIONS", std::to_string(lengths.size()), error) ||
      !flowsheet.Set(block, "LENGTH", RealText(total), error))
    return false;
  if (lengths.size() < 2) return true;
  if (!flowsheet.Run()) {
    error = "the run that makes the sections failed";
    for (const auto& e : flowsheet.Errors()) error += "; " + e;
    return false;
  }
  double start = 0.0;
  for (std::size_t s = 1; s < lengths.size(); ++s) {
    start += lengths[s - 1];
    std::string path = "SECTION(" + std::to_string(s + 1) + ").STARTLOCATION";
    if (!flowsheet.Set(block, path, RealText(start), error)) return false;
  }
  return true;
}

}  // namespace qzhost
