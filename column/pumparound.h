// PUMPAROUND: a pumparound between the stages of a column. The stream drawn
// from a stage enters at PUMPIN, passes a heater (a specified duty and a
// specified pressure drop, each ramped by a procedure), is flashed in the
// phases VALIDPHASES allows and leaves as vapour at VAPOUT and as liquid at
// LIQOUT; a heat stream may enter at IN_HS and leave at OUT_HS. One property
// sub-model at most holds the flash: vapour, liquid (on apparent or true
// components), liquid with free water, the two-phase flash (apparent or
// true components), the three-phase flash or the free-water flash, each an
// element of an array over an internal index set of one element or none.
// The source and destination parameters only describe where the stream goes.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

// The kind of block a product returns to.
QZ_DECLARE_STRING_TYPE(QZ_DESTPARAMETER_PUMPAROUND)

struct QZ_EXPORT QZ_PUMPAROUND : QZ_GENERICMODEL {
#include "column/pumparound.members"

  // Whether each property sub-model exists (1) or not (0), from the
  // current options.
  int Vapor();
  int Liquid();
  int ELiquid();
  int LiquidWater();
  int Flash2();
  int EFlash2();
  int Flash3();
  int Flash2W();
  // The chemistry reference as the name it designates.
  QZ_STRINGPARAMETER& ChemistryName() { return CHEMISTRYNAME; }

  // Numeric helper: the chemistry's generation over the components, from
  // current values.
  double Sigma00000000241485A0();

  QZ_GENERATED(QZ_PUMPAROUND, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PUMPAROUND)
