#include "frame/psv_simple.h"
#include "frame/describe.h"

void QZ_PSV_SIMPLE::Members(MemberWalk& m) {
#include "frame/psv_simple.members"
}

void QZ_PSV_SIMPLE::Assignments(Assigner&) {}

void QZ_PSV_SIMPLE::Equations(Walker& w) {
  w.statement(1, [&] {
    w.call(procedure<QZProc_PLIMIT>("DP_Limited", 0x241DC760), P_DROP, DPMIN, DPMAX, PDROPC);
  });
  w.statement(2, [&] {
    // FLUX*(FLUX + EPS)*(1 - AREA_RATIO^2) = 2*MW*RHO*PDROPC/UCF8; EPS keeps the
    // division defined at zero flux.
    w.eq("MassFlux", FLUX * (1 - AREA_RATIO * AREA_RATIO) / (2.0 * MW) -
                         (PDROPC / UCF8) * RHO / (FLUX + EPS));
  });
}

QZ_DEFINE_MODEL(PSV_SIMPLE, "Model PSV_SIMPLE\tV11")
QZ_ARRAY_DEFINE(I, QZ_PSV_SIMPLE)
