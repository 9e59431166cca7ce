// COMPRINTEGRATION: the compression path of a compressor, integrated
// piecewise over NINTERVALS pressure intervals from the suction state (point
// 1) to the discharge state (point NINTERVALS + 1). The pressures of the
// points rise in equal steps (DELP) or equal ratios (PRATIOSTEP, the last
// step PRATIOLASTSTEP); at every point the compressibility factor follows
// from pressure, density and temperature; at every interior point a property
// sub-model chosen by the enclosing model's phase option (a vapour model or
// a two- or three-phase flash) gives the point's phases; for every interval
// the polytropic exponent, (n-1)/n and the head ("N Method": the polytropic
// head; otherwise the trapezoidal integral in ln P), tied to the interval's
// enthalpy rise by the efficiency PEFF. The interval heads sum to the
// enclosing model's POLYHEAD.
//
// Pressures in bar, temperatures in C, molar densities in kmol/m3, molar
// enthalpies in GJ/kmol, heads in kJ/kg.
#pragma once

#include "frame/model.h"

// The step rule and the head method.
QZ_DECLARE_STRING_TYPE(QZ_COMPRINTEGRATIONSTEP_COMPRINTEGRATION)
QZ_DECLARE_STRING_TYPE(QZ_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION)

struct QZ_EXPORT QZ_COMPRINTEGRATION : QZ_GENERICMODEL {
#include "machine/comprintegration.members"

  // The sum of the interval heads, from current values.
  double Sigma0000000023EE4720();

  QZ_GENERATED(QZ_COMPRINTEGRATION, QZ_GENERICMODEL)

 private:
  // The first index set of a flash array: {1} when the phase option is
  // `phases`, else empty; the second: the interior points.
  QZ_IntSetValue Uses(const char* phases);
  QZ_IntSetValue Interior();
  void Ends(::qz::frame::Walker& w, int first, bool suction);
  void Point(::qz::frame::Walker& w, QZ_IntegerSetIter& i);
};
QZ_REFERENCES_INSTANCE(QZ_COMPRINTEGRATION)
