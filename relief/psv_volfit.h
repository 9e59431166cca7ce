// PSV_SPECVOLC: the two-parameter specific-volume law of a relief path,
// v(P) = V_E1 (1 + SIM_ALPHA ((P1/P)^SIM_BETA - 1)), fitted through three
// flash points. Point 1 lies at the lesser of the inlet pressure and the
// inlet vapour pressure, point 3 at the outlet pressure (held within half
// of P1 and 0.1 bar below it), point 2 halfway. At each point one flash
// sub-model, chosen by the valid phases and the true-component switch, is
// held at the inlet entropy and composition (the point's own true-component
// values with an electrolyte chemistry) and gives the phase fractions and
// densities, from which the point's molar volume follows. The relief flow
// methods that integrate along the path hold it as FIT_SPECVOL and set its
// options.
//
// Pressures in bar, volumes in m3/kmol, V_A in m3/kg.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"

struct QZ_EXPORT QZ_PSV_SPECVOLC : QZ_GENERICMODEL {
#include "relief/psv_volfit.members"

  // The flash kind the options choose: two phases on apparent components,
  // two phases on true components, vapour and two liquids.
  bool TwoPhase();
  bool TrueComponents();
  bool ThreePhase();

  QZ_GENERATED(QZ_PSV_SPECVOLC, QZ_GENERICMODEL)

 private:
  struct Point;
  void PointLinks(qz::frame::Walker& w, const Point& n);
  void PolymerLinks(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_PSV_SPECVOLC)
