// PSV_DIENER: the two-phase nozzle method of Diener and Schmidt for a
// relief valve. The embedded specific-volume fit FIT_SPECVOL gives the
// law v(P) along the expansion from the inlet state; the integration
// routine gives, once at the outlet pressure with the critical switch set,
// the critical flux GC, throat pressure PVC_CRIT and area ratio, and once
// at the throat pressure PA the flux G2, the throat pressure PVC and the
// area ratio. A flash at the inlet entropy and PA gives the throat state;
// qualities, void fractions (after the slip model of Diener and Schmidt)
// and specific volumes at throat and outlet enter the balance from throat
// to outlet with the valve's form resistance. Below the critical outlet
// pressure, 2/3 of the critical throat pressure, FLUX is GC and
// CRITICAL_FLOW 1, else FLUX is G2. The relief-valve block ties the inlet
// state, the outlet pressure and the geometry and takes FLUX and
// CRITICAL_FLOW back.
//
// Pressures in bar, specific mass volumes in m3/kg, fluxes in kg/m2/s.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "relief/psv_volfit.h"

struct QZ_EXPORT QZ_PSV_DIENER : QZ_GENERICMODEL {
#include "relief/psv_diener.members"

  // The throat flash the options choose (relief/flashes.h).
  bool TwoPhase();
  bool TrueComponents();
  bool ThreePhase();

  QZ_GENERATED(QZ_PSV_DIENER, QZ_GENERICMODEL)

 private:
  void Fit(qz::frame::Walker& w);
  void Flow(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_PSV_DIENER)
