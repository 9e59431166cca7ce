// COMPRPERFCURVE: a compressor's performance and efficiency curves. The
// curves are given as tabular data (NCT curves of NPT, or NPTE, points), as
// polynomials (NCP curves of NCOEFS coefficients) or as extended
// polynomials, with a shaft speed per curve, surge and stonewall limits and
// fan-law exponents. The model relates the chosen flow variable (suction
// volume flow, mass flow, volume flow per shaft speed or flow coefficient)
// to the suction volume flow, the tip speed and heads to the head
// coefficient, and the values at the reference shaft speed to those at the
// operating speed (fan laws); it reads the curves through the curve routine,
// each efficiency bounded to EFFMIN..EFFMAX. The enclosing model lends it
// its pressure P and pressure ratio PRATIO.
//
// Flows in m3/hr, kg/hr and kmol/hr, speeds in rpm, lengths in m, tip
// speeds in m/s, heads in m (the head coefficient times the squared tip
// speed over 1000).
#pragma once

#include "frame/model.h"
#include "procedures/flowprocs.h"

// The curves' options, each a text out of its own list.
QZ_DECLARE_STRING_TYPE(QZ_CORRECTEDFLOWOPTION_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_CURVEDIMENSIONOPTION_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_CURVEFORMATTYPE_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_DEFPRATIO_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_EFFVARTYPE_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_FLOWVARTYPE_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_GASCONSTUNITS_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_HEADCALCTYPE_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_INTERPOLATIONTYPE_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_OFFDESIGNOPTION_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_PERFVARTYPE_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_PINUNITS_COMPRPERFCURVE)
QZ_DECLARE_STRING_TYPE(QZ_TINUNITS_COMPRPERFCURVE)

struct QZ_EXPORT QZ_COMPRPERFCURVE : QZ_GENERICMODEL {
#include "machine/comprperfcurve.members"

  QZ_GENERATED(QZ_COMPRPERFCURVE, QZ_GENERICMODEL)

 private:
  void CurveCalls(::qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_COMPRPERFCURVE)
