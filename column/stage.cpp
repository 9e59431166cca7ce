#include "column/stage.h"

#include <string>

#include "procedures/flowprocs.h"
#include "procedures/kinprocs.h"

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_SCOPTTYPE_STAGE, "None", "None\"Reflux\"Reflux-and-Distillate\"")
QZ_DEFINE_STRING_TYPE(QZ_REACVAL_STAGE, "POWERLAW", "POWERLAW\"USER\"USERREACTION\"")
QZ_DEFINE_STRING_TYPE(QZ_FLOWOPTTYPE_STAGE, "Adjacent", "Adjacent\"Total\"")
QZ_DEFINE_INTEGER_OPTION(QZ_HOLDUPBASIS_STAGE, 1, "1\":3\"")


void QZ_STAGE::Members(MemberWalk& m) {
#include "column/stage/stage.members"
}

void QZ_STAGE::Assignments(Assigner& a) {
#include "column/stage/assignments.inc"
}

void QZ_STAGE::Equations(Walker& w) {
#include "column/stage/equations1.inc"
#include "column/stage/equations2.inc"
#include "column/stage/equations3.inc"
#include "column/stage/equations4.inc"
#include "column/stage/equations5.inc"
#include "column/stage/equations6.inc"
#undef QZ_MEMBER_OF
#undef QZ_ELEMENT_OF
#undef QZ_STAGE_ELEMENT
}

QZ_DEFINE_MODEL(STAGE, "Model STAGE\tV11")

// ---------------------------------------------------------------------------
// Which optional sub-models exist.

namespace {
bool PhasesAre(QZ_STAGE& s, const char* phases) { return Is(v(s.VALIDPHASES), phases); }
bool Subcooled(QZ_STAGE& s) { return !Is(v(s.SCOPT), "None"); }
bool Flooding(QZ_STAGE& s) { return Is(v(s.FLOOD_CALC), "Yes") && v(s.STAGETYPE) == 0; }
bool Reacting(QZ_STAGE& s, const char* type) { return v(s.NR) != 0 && Is(v(s.RTYPE), type); }
}  // namespace

int QZ_STAGE::Flash2() { return PhasesAre(*this, "Vapor-Liquid") && Is(v(TRUECOMPS), "No"); }
int QZ_STAGE::EFlash2() { return PhasesAre(*this, "Vapor-Liquid") && Is(v(TRUECOMPS), "Yes"); }
int QZ_STAGE::Flash3() { return PhasesAre(*this, "Vapor-Liquid-Liquid"); }
int QZ_STAGE::Flash2W() { return PhasesAre(*this, "Vapor-Liquid-FreeWater"); }
int QZ_STAGE::LiquidSub() {
  return Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid") && Is(v(TRUECOMPS), "NO");
}
int QZ_STAGE::ELiquidSub() {
  return Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid") && Is(v(TRUECOMPS), "YES");
}
int QZ_STAGE::LLESub() { return Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid-Liquid"); }
int QZ_STAGE::LWESub() { return Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid-FreeWater"); }
int QZ_STAGE::LLEDecanter() {
  return v(DECONE) == 1 && !Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid-Liquid");
}
int QZ_STAGE::LWEDecanter() {
  return v(DECONE) == 1 && !Subcooled(*this) && PhasesAre(*this, "Vapor-Liquid-FreeWater");
}
int QZ_STAGE::TrayFlood() { return v(NHYPASS) == 0 && Flooding(*this); }
int QZ_STAGE::PackFlood() { return v(NHYPASS) == 7 && Flooding(*this); }
int QZ_STAGE::HydraulicVapor() {
  int n = v(NHYPASS);
  return ((n >= 1 && n <= 6) || Flooding(*this)) && (v(STAGETYPE) == 0 || v(STAGETYPE) == 1) &&
         Nonempty(ONS);
}
int QZ_STAGE::PowerLaw() { return Reacting(*this, "POWERLAW"); }
int QZ_STAGE::UserReaction() { return Reacting(*this, "USERREACTION"); }
int QZ_STAGE::Nonempty(QZ_Set& set) { return v(set) != QZ_SetValue(); }

// ---------------------------------------------------------------------------
// The helpers evaluate the sums and minima the equations write.

#include "column/stage/helpers.inc"
