// PSV_SIMPLE: the mass flux of an incompressible fluid through a relief
// device, from a pressure drop that an outside procedure first holds within
// [DPMIN, DPMAX]. No ports; a relief valve holds it as an array element and
// links its properties.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PSV_SIMPLE : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> DPMAX;
  QZ_Global<QZ_REALPARAMETER> DPMIN;
  QZ_Global<QZ_REALPARAMETER> EPS;
  QZ_Global<QZ_REALPARAMETER> UCF8;
  QZ_PRESS_DIFF P_DROP{true};
  QZ_PRESS_DROP PDROPC{true};
  QZ_FLUX_MASS FLUX{true};
  QZ_MOLWEIGHT MW{true};
  QZ_DENS_MOL RHO{true};
  QZ_CONSTANT AREA_RATIO{true};

  template <class M>
  void Members(M& m) {
    m(DPMAX, global<"DPMAX">);
    m(DPMIN, global<"DPMIN">);
    m(EPS, global<"EPS">);
    m(UCF8, global<"UCF8">);
    m(P_DROP, "P_DROP");
    m(PDROPC, "PDROPC", "Limited pressure drop");
    m(FLUX, "FLUX");
    m(MW, "MW");
    m(RHO, "RHO");
    m(AREA_RATIO, "AREA_RATIO");
  }

  template <class A>
  void Assignments(A&) {}

  template <class W>
  void Equations(W& w) {
    w.statement([&] {
      w.call(procedure<QZProc_PLIMIT>("DP_Limited", 0x241DC760), P_DROP, DPMIN, DPMAX, PDROPC);
    });
    w.statement([&] {
      // FLUX*(FLUX + EPS)*(1 - AREA_RATIO^2) = 2*MW*RHO*PDROPC/UCF8; EPS keeps the
      // division defined at zero flux.
      w.eq("MassFlux", FLUX * (1 - AREA_RATIO * AREA_RATIO) / (2.0 * MW) -
                           (PDROPC / UCF8) * RHO / (FLUX + EPS));
    });
  }

  QZ_GENERATED(QZ_PSV_SIMPLE, QZ_GENERICMODEL)
};

QZ_ARRAY_INSTANCE(I, QZ_PSV_SIMPLE)
