// CONDENSER: the condenser of the rigorous column. Vapour from the column
// enters through VAPIN, further feeds through the multiport FON, and the
// condensate leaves through LIQOUT; the heat removed goes to a cooling
// medium or to heat streams (IN_HS in, OUT_HS out, and the optional
// condenser heat stream OUT_CHS of an external condenser). One property
// sub-model at most holds the process side in phase equilibrium, chosen by
// the valid phases and the true-components option: the two-phase flash, the
// true-component flash, the three-phase flash or the free-water flash, each
// an element of an array over an internal index set of one element or none.
// The heat side follows HEATOPT (constant duty, constant medium temperature,
// LMTD or an evaporating medium) and the overall coefficient follows HTCOPT
// (fixed, a power law on the process or the medium flow, or film
// coefficients with the tube wall's resistance).
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

// The heat-transfer option, the coefficient method, its flow basis and the
// side the process flows on.
QZ_DECLARE_STRING_TYPE(QZ_HEATOPTTYPE2_CONDENSER)
QZ_DECLARE_STRING_TYPE(QZ_HTCTYPE_CONDENSER)
QZ_DECLARE_STRING_TYPE(QZ_FLOWTYPE_CONDENSER)
QZ_DECLARE_STRING_TYPE(QZ_HXTYPE_CONDENSER)

struct QZ_EXPORT QZ_CONDENSER : QZ_GENERICMODEL {
#include "column/condenser.members"

  // Whether each flash exists (1) or not (0), from the current options.
  int Flash2();
  int EFlash2();
  int Flash3();
  int Flash2W();
  // The chemistry reference as the name it designates.
  QZ_STRINGPARAMETER& ChemistryName() { return CHEMISTRYNAME; }

  // Numeric helpers: the sums of the condenser's equations from current
  // values.
  double Sigma00000000240B7330();
  double Sigma00000000240B79B0();
  double Sigma00000000240D7230();
  double Sigma00000000240D7AF0();
  double Sigma00000000240D46F0();
  double Sigma00000000240D4F30();
  double Sigma00000000240D4830();
  double Sigma00000000240D5630(QZ_StringSetIter& i);
  double Sigma00000000240D5EB0(QZ_StringSetIter& i);
  double Sigma00000000240D62B0();

  QZ_GENERATED(QZ_CONDENSER, QZ_GENERICMODEL)

 private:
  double HeatIn();
  double FeedFlow();
  double Generation();
  double FeedComponent(QZ_StringSetIter& i);
  double FeedEnthalpy();
};
QZ_REFERENCES_INSTANCE(QZ_CONDENSER)
