#include "exchanger/tavlodynvol.h"

#include <cmath>

#include "procedures/mathprocs.h"
#include "stdlib/stdprocedures.h"

#include "frame/describe.h"

QZ_VOLUME_HX_TAVLODYNVOL::QZ_VOLUME_HX_TAVLODYNVOL(bool init) : QZ_VOLUME(false) {
  if (init) InitializeSystemAttributes();
}
QZ_VOLUME_HX_TAVLODYNVOL::~QZ_VOLUME_HX_TAVLODYNVOL() = default;
const char* QZ_VOLUME_HX_TAVLODYNVOL::TypeName() const { return QZ_TypeName; }
const QZ_Value* QZ_VOLUME_HX_TAVLODYNVOL::QZ_DefaultVALUE() const {
  static const QZ_Value Default(1.0, 0);
  return &Default;
}
const QZ_Value* QZ_VOLUME_HX_TAVLODYNVOL::QZ_DefaultLOWER() const {
  static const QZ_Value Default(1e-6, 0);
  return &Default;
}
QZ_REFERENCES_DEFINE(QZ_VOLUME_HX_TAVLODYNVOL)

void QZ_TAVLODYNVOL::Members(MemberWalk& m) {
#include "exchanger/tavlodynvol.members"
}

int QZ_TAVLODYNVOL::HoldupOn(const char* phases, const char* trueComps) {
  return Is(v(VALIDPHASES), phases) && (!trueComps || Is(v(TRUECOMPS), trueComps));
}

void QZ_TAVLODYNVOL::Assignments(Assigner& a) {
#include "exchanger/tavlodynvol/assignments.inc"
#include "exchanger/tavlodynvol/submodels.inc"
#include "exchanger/tavlodynvol/outlets.inc"
}

void QZ_TAVLODYNVOL::Equations(Walker& w) {
#include "exchanger/tavlodynvol/equations1.inc"
#include "exchanger/tavlodynvol/equations2.inc"
#include "exchanger/tavlodynvol/equations3.inc"
#include "exchanger/tavlodynvol/equations4.inc"
#include "exchanger/tavlodynvol/equations5.inc"
#include "exchanger/tavlodynvol/equations6.inc"
}

QZ_DEFINE_MODEL(TAVLODYNVOL, "Model TAVLODYNVOL\tV11")
