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

template <class F>
void QZ_TAVLODYNVOL::PolymerSubModel(F f) {
  const char* phases = v(VALIDPHASES);
  if (Is(phases, "Vapor-Liquid"))
    f(0, PFLASH2, HoldupOn("Vapor-Liquid", "No"));
  else if (Is(phases, "Vapor-Liquid-FreeWater"))
    f(1, PFLASH2W, 1);
  else if (Is(phases, "Vapor-Liquid-Liquid"))
    f(2, PFLASH3, 1);
  else if (Is(phases, "Vapor-Only"))
    f(3, PVAP, 1);
  else if (Is(phases, "Liquid-Only"))
    f(4, PLIQ, HoldupOn("Liquid-Only", "No"));
  else if (Is(phases, "Liquid-FreeWater"))
    f(5, PLIQW, 1);
}

std::array<QZ_TAVLODYNVOL::Family, 10> QZ_TAVLODYNVOL::Families() {
  return {{{ZELRA1COMPS, MZELRA1, OUT_P_ZELRA1, SIGMAFZ_CI_ZELRA1},
           {ZELRA2COMPS, MZELRA2, OUT_P_ZELRA2, SIGMAFZ_CI_ZELRA2},
           {ZELRA3COMPS, MZELRA3, OUT_P_ZELRA3, SIGMAFZ_CI_ZELRA3},
           {ZELRA4COMPS, MZELRA4, OUT_P_ZELRA4, SIGMAFZ_CI_ZELRA4},
           {ZELRA5COMPS, MZELRA5, OUT_P_ZELRA5, SIGMAFZ_CI_ZELRA5},
           {ZELRAACOMPS, MZELRAA, OUT_P_ZELRAA, SIGMAFZ_CI_ZELRAA},
           {ZELRABCOMPS, MZELRAB, OUT_P_ZELRAB, SIGMAFZ_CI_ZELRAB},
           {ZELRACCOMPS, MZELRAC, OUT_P_ZELRAC, SIGMAFZ_CI_ZELRAC},
           {ZELRADCOMPS, MZELRAD, OUT_P_ZELRAD, SIGMAFZ_CI_ZELRAD},
           {ZELRAECOMPS, MZELRAE, OUT_P_ZELRAE, SIGMAFZ_CI_ZELRAE}}};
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
#include "exchanger/tavlodynvol/solids.inc"
}

#include "exchanger/tavlodynvol/sums.inc"

QZ_DEFINE_MODEL(TAVLODYNVOL, "Model TAVLODYNVOL\tV11")
