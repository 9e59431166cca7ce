#include "pipe/pipeprescalc.h"

#include "procedures/flowprocs.h"
#include "frame/describe.h"

void QZ_PIPEPRESCALC::Members(MemberWalk& m) {
#include "pipe/pipeprescalc.members"
}

// A packed bed of unit voidage and sphericity unless the pipe gives one; the
// particle diameter fixed at its type's default.
void QZ_PIPEPRESCALC::Assignments(Assigner& a) {
  a(7, BLOCKVERSION, "13.2");
  a.fix(8, 9, VOIDAGE, 1.0);
  a(10, DIA_PART.SPEC(), QZ_Fixed);
  a.fix(11, 12, SPHERICITY, 1.0);
  a(13, REYNO.LOWER(), 0.0);
  a(14, VEL.LOWER(), 0.0);
  a(15, VEL_GAS.LOWER(), 0.0);
}

void QZ_PIPEPRESCALC::Equations(Walker& w) {
  // The mixture viscosity and the gas velocity by the phases the pipe may
  // hold; another value gives neither an equation.
  w.statement(1, [&] {
    const char* phases = v(VALIDPHASES);
    if (Is(phases, "Vapor-Only")) {
      w.eq(1, VISMX - VISG);
      w.eq(2, VEL_GAS - VEL);
    } else if (Is(phases, "Liquid-Only") || Is(phases, "Liquid-FreeWater")) {
      w.eq(3, VISMX - VISL);
    } else if (Is(phases, "Vapor-Liquid") || Is(phases, "Vapor-Liquid-Liquid") ||
               Is(phases, "Vapor-Liquid-FreeWater")) {
      w.eq(4, VISMX - (LFVOL * VISL + (1.0 - LFVOL) * VISG));
      w.eq(5, VEL_GAS - (1.0 - LFVOL) * VEL);
    }
  });
  // Phase mass densities.
  w.statement(2, [&] { w.eq(6, RHOML - RHOL * MWL); });
  w.statement(3, [&] { w.eq(7, RHOMV - RHOV * MWV); });
  // The holdup, the frictional and the acceleration drop over DX.
  w.statement(4, [&] {
    if (StringToInt(v(BLOCKVERSION)) < 20)
      w.call(procedure<QZProc_PPIPINT>(8, 762804960), DIAM, DX, EFF, ANGLE, RELRUF, VEL, P_OUT,
             LFVOL, RHOML, RHOMV, SIGMA1, VISL, VISG, HLDTYP, FRICTYP, ML_FAC, DP_FRIC_C, DP_ACC);
    else
      w.call(procedure<QZProc_PPIPINT3>(9, 762801712), DIAM, DX, EFF, ANGLE, RELRUF, VOIDAGE,
             DIA_PART, SPHERICITY, VEL, P_OUT, LFVOL, RHOML, RHOMV, SIGMA1, VISL, VISG, HLDTYP,
             FRICTYP, ML_FAC, DP_FRIC_C, DP_ACC);
  });
  // The frictional drop held within the flowsheet's limits.
  w.statement(5, [&] {
    w.call(procedure<QZProc_PLIMIT>(10, 762801040), DP_FRIC_C, DPMIN, DPMAX, DP_FR);
  });
  // The mixture density: under Lockhart-Martinelli the liquid share is the
  // larger of the holdup and the liquid volume fraction.
  w.statement(6, [&] {
    if (Is(v(HLDTYP), "Lockhart-Martinelli"))
      w.cond(
          6, ML_FAC < LFVOL, [&] { w.eq(11, RHOM - (LFVOL * RHOML + (1 - LFVOL) * RHOMV)); },
          [&] { w.eq(12, RHOM - (ML_FAC * RHOML + (1 - ML_FAC) * RHOMV)); });
    else
      w.eq(13, RHOM - (ML_FAC * RHOML + (1 - ML_FAC) * RHOMV));
  });
  // The elevation drop in bar; none under Slack.
  w.statement(7, [&] {
    if (Is(v(HLDTYP), "Slack"))
      w.eq(14, +DP_ELV);
    else
      w.eq(15, DP_ELV - DX * UEC1 * (RHOM * sin(ANGLE)) / UCF3);
  });
}

QZ_DEFINE_MODEL(PIPEPRESCALC, "Model PIPEPRESCALC\tV11")
QZ_ARRAY_DEFINE(I, QZ_PIPEPRESCALC)
