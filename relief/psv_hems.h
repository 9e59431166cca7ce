// PSV_HEMS: the ideal homogeneous-equilibrium method of a relief valve,
// integrated by Simpson's rule over the specific-volume law that its
// embedded fit FIT_SPECVOL gives. The method hands the fit the inlet state,
// the outlet pressure and its options, takes back the law's parameters, the
// fit's first pressure and specific mass volume, and calls the integration
// routine for the mass flux, the vena-contracta pressure and the
// critical-flow flag; a flash at the inlet entropy and the vena-contracta
// pressure gives the state there. The relief-valve block ties the inlet
// state, the outlet pressure and the number of integration points and
// takes FLUX back.
//
// Pressures in bar, specific volumes in m3/kg, fluxes in kg/m2/s.
#pragma once

#include "frame/model.h"
#include "relief/psv_volfit.h"

struct QZ_EXPORT QZ_PSV_HEMS : QZ_GENERICMODEL {
#include "relief/psv_hems.members"

  // The flash the options choose (relief/flashes.h).
  bool TwoPhase();
  bool TrueComponents();
  bool ThreePhase();

  QZ_GENERATED(QZ_PSV_HEMS, QZ_GENERICMODEL)

 private:
  void VenaContracta(qz::frame::Walker& w);
  void Fit(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_PSV_HEMS)
