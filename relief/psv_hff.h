// PSV_HFF: the Henry-Fauske homogeneous frozen-flow method of a relief
// valve. The vapour mass fraction of the inlet stays frozen through the
// nozzle; a flash at the inlet entropy and the throat pressure gives the
// throat state. From the inlet and throat volumes and heat capacities the
// method forms the polytropic exponent, the flow function, the critical
// pressure ratio (implicitly), the mass flux at the exit pressure ratio and
// the critical mass flux, and takes the lesser regime: FLUX is the
// sub-critical flux while the critical ratio lies below the exit ratio,
// else the critical one, with CRITICAL_FLOW 1. The relief-valve block ties
// the inlet state and the exit ratio and takes FLUX and CRITICAL_FLOW back.
//
// INITIALIZE "Stage1" fixes the two fluxes in place of their equations.
// Pressures in bar (UCF3 to Pa), specific volumes in m3/kg, fluxes in
// kg/m2/s.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"

QZ_DECLARE_STRING_TYPE(QZ_INITMETHODS_PSV_HFF)

struct QZ_EXPORT QZ_PSV_HFF : QZ_GENERICMODEL {
#include "relief/psv_hff.members"

  // The flash the options choose (relief/flashes.h).
  bool TwoPhase();
  bool TrueComponents();
  bool ThreePhase();

  QZ_GENERATED(QZ_PSV_HFF, QZ_GENERICMODEL)

 private:
  void PropertyState(qz::frame::Walker& w);
  void CriticalFlow(qz::frame::Walker& w);
  void Polymer(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_PSV_HFF)
QZ_ARRAY_INSTANCE(I, QZ_PSV_HFF)
