// PSV_HEMD: the ideal homogeneous-equilibrium method of a relief valve in
// the DIERS form. A flash at the inlet entropy and the reference pressure
// HEM_ETA P gives the two-phase specific volume there; with the inlet's it
// gives the omega coefficient HEM_A, from which follow the critical
// pressure ratio, the critical flux and the flux at the exit pressure
// ratio. FLUX is the latter while the critical ratio lies below the exit
// ratio, else the critical flux, with CRITICAL_FLOW 1. INITIALIZE "Stage1"
// fixes the two fluxes in place of their equations. The relief-valve block
// ties the inlet state, HEM_ETA and the exit ratio and takes FLUX and
// CRITICAL_FLOW back.
//
// Pressures in bar (UCF3 to Pa), specific volumes in m3/kg, fluxes in
// kg/m2/s.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"

QZ_DECLARE_STRING_TYPE(QZ_INITMETHODS_PSV_HEMD)

struct QZ_EXPORT QZ_PSV_HEMD : QZ_GENERICMODEL {
#include "relief/psv_hemd.members"

  // The flash the options choose (relief/flashes.h).
  bool TwoPhase();
  bool TrueComponents();
  bool ThreePhase();

  QZ_GENERATED(QZ_PSV_HEMD, QZ_GENERICMODEL)

 private:
  void ReferenceState(qz::frame::Walker& w);
  void Flow(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_PSV_HEMD)
QZ_ARRAY_INSTANCE(I, QZ_PSV_HEMD)
