// PUMPPERFCURVE: a pump's performance and efficiency curves. The curves are
// given as tabular data (NCT curves of NPT, or NPTE, points) or as
// polynomials (NCP curves of four coefficients), with a shaft speed per
// curve and affinity-law exponents. The model relates the chosen flow
// variable (inlet volume flow, mass flow, volume flow per shaft speed or
// flow coefficient) to the inlet flow, the head to the head coefficient and
// the values at the reference shaft speed to those at the operating speed
// (affinity laws), and reads each curve through the pump curve routine. A
// pressure-driven pump is given its performance value and its curve flow is
// held within bounds; otherwise the flow is given and the curve's value is
// held within bounds. The enclosing pump lends it its brake power, inlet
// flows, discharge pressure, pressure change and pressure ratio.
//
// Flows in m3/hr, kg/hr and kmol/hr, speeds in rpm, lengths in m, tip
// speeds in m/s, heads in m (the head coefficient times the squared tip
// speed over 1000); UCF1 turns per hour into per second.
#pragma once

#include "frame/model.h"
#include "procedures/flowprocs.h"

// The curves' options, each a text out of its own list.
QZ_DECLARE_STRING_TYPE(QZ_CURVEFORMATTYPE_PUMPPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_EFFVARTYPE_PUMPPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_FLOWVARTYPE_PUMPPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_INTERPOLATIONTYPE_PUMPPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_PERFVARTYPE_PUMPPERFCURVE)

struct QZ_EXPORT QZ_PUMPPERFCURVE : QZ_GENERICMODEL {
#include "machine/pumpperfcurve.members"

  QZ_GENERATED(QZ_PUMPPERFCURVE, QZ_GENERICMODEL)

 private:
  void CurveBlocks(::qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_PUMPPERFCURVE)
