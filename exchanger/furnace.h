// FURNACE: a heater that flashes the mixed feed of its inlet multiport IN_F
// at its temperature T and pressure P; the vapour leaves through OUT_VAP,
// all liquid through OUT_LIQ. The duty Q follows the specified duty QR
// while the temperature stays within the flowsheet's limits. The flash is
// one property sub-model chosen by VALIDPHASES: the two-phase flash, or the
// flash with free water whose two liquids the liquid outlet carries mixed.
// A pressure-driven furnace takes the highest feed pressure as its inlet
// pressure and loses a limited pressure drop that grows with the flow.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_FURNACE : QZ_GENERICMODEL {
#include "exchanger/furnace.members"

  // 1 when VALIDPHASES selects the flash, else 0.
  int TwoPhase();
  int FreeWater();

  // Numeric helpers: the sums and the maximum of the equations from current
  // values.
  double Sigma0000000023EE52E0(QZ_StringSetIter& i);
  double Sigma0000000023EE5BE0(QZ_StringSetIter& i);
  double Sigma0000000023EE5BA0();
  double Sigma0000000023EE6460();
  double Sigma0000000023EE6FA0();
  double Sigma0000000023EE8D60();
  double Sigma0000000023EE62A0();
  double Max0000000023EE8260(int a, double x);

  QZ_GENERATED(QZ_FURNACE, QZ_GENERICMODEL)

 private:
  double FeedFlow();
};
QZ_REFERENCES_INSTANCE(QZ_FURNACE)
