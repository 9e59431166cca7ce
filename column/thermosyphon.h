// THERMOSYPHON: the thermosyphon reboiler heater of the column. A liquid
// feed enters through PUMPIN, is heated and partly vaporised at the heater's
// temperature and pressure, and leaves as liquid through LIQOUT and as
// vapour through VAPOUT, with a pressure drop ramped down near the lowest
// pressure. Heat arrives through the heat ports or by the heating option
// (a constant duty ramped by the liquid volume, a constant medium
// temperature, LMTD, a condensing medium or a medium with a holdup); the
// overall coefficient follows HTCOPT. One property sub-model at most holds
// the process side in phase equilibrium, chosen by the valid phases and the
// true-components option, as the column condenser's does.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

// The coefficient method and its flow basis.
QZ_DECLARE_STRING_TYPE(QZ_HTCTYPE_THERMOSYPHON)
QZ_DECLARE_STRING_TYPE(QZ_FLOWTYPE_THERMOSYPHON)

struct QZ_EXPORT QZ_THERMOSYPHON : QZ_GENERICMODEL {
#include "column/thermosyphon.members"

  // Whether each flash exists (1) or not (0), from the current options.
  int Flash2();
  int EFlash2();
  int Flash3();
  int Flash2W();
  // The chemistry reference as the name it designates.
  QZ_STRINGPARAMETER& ChemistryName() { return CHEMISTRYNAME; }

  // Numeric helper: the chemistry's generation over the components, from
  // current values.
  double Sigma0000000024130AA0();

  QZ_GENERATED(QZ_THERMOSYPHON, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_THERMOSYPHON)
