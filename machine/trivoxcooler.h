// TRIVOXCOOLER: one cooler stage of a multistage compressor, an inter-cooler
// or the after-cooler. On the forward inlet mixer's mean inlet state it
// cools the stream to its temperature T at its pressure P, with the duty Q
// (given as QR, bounded by the temperature limits) and the pressure drop
// PDROP (fixed, or quadratic in the outlet's volume flows). A property
// sub-model chosen by the phase option and the electrolyte chemistry gives
// the phases; the product leaves through OUT_P, and when the knockout port
// OUT_LK is connected the liquid leaves through it. Heat streams come in at
// IN_HS and leave at OUT_HS.
//
// Flows in kmol/hr and m3/hr, duties in GJ/hr, enthalpies in GJ/kmol,
// pressures in bar, temperatures in C.
#pragma once

#include "frame/inletmixerfwd.h"
#include "procedures/mathprocs.h"

// The phases the cooler may hold.
QZ_DECLARE_STRING_TYPE(QZ_VALIDPHASETYPE_TRIVOXCOOLER)

struct QZ_EXPORT QZ_TRIVOXCOOLER : QZ_INLETMIXERFWD {
#include "machine/trivoxcooler.members"

  // The list constructs of the balances, over current values: the sum of
  // the generation rates, of the incoming heat flows, and the largest
  // fraction of the feeds.
  double Sigma00000000240142C0();
  double Sigma0000000024015940();
  double Sigma0000000024018200();
  double Max00000000240141C0(int k, double x);
  double Max0000000024015840(int k, double x);

  QZ_GENERATED(QZ_TRIVOXCOOLER, QZ_INLETMIXERFWD)

 private:
  // The option cases, each 1 when it holds, else 0: the size of the set
  // of its property sub-model.
  int VapourOnly();
  int VapourOnlyTrue();
  int VapourLiquid();
  int VapourLiquidTrue();
  int ThreePhase();
  void Outlets(::qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_TRIVOXCOOLER)
