// DECANTERKDX: a dynamic decanter of the rigorous column models. Liquid
// enters through LIQIN and the feeds of FON and is held as one holdup split
// into two liquids by a liquid-liquid ("Liquid-Liquid") or liquid-free-water
// ("Liquid-FreeWater") property sub-model. Each liquid leaves through its
// numbered return streams (LIQ1DRAW, LIQ2DRAW over 1..MAXRET), whose
// availability and overflow a routine gives from the liquid volumes; the
// draw port LIQDRAW, when connected, carries the mixture of the first return
// stream's two draws. The vessel's geometry gives its volume and the liquid
// volumes from the levels; the duty and the pressure drop come from
// routines that keep them within their limits.
//
// Units: flows kmol/hr, holdups kmol, pressures bar, lengths m, volumes m3;
// the holdups' rates are per model time unit, TIMESCALER seconds.
#pragma once

#include "frame/model.h"

// The valid phases of the decanter: "Liquid-Liquid" (the default) or
// "Liquid-FreeWater".
QZ_DECLARE_STRING_TYPE(QZ_VALIDDECPHASETYPE_DECANTERKDX)

struct QZ_EXPORT QZ_DECANTERKDX : QZ_GENERICMODEL {
#include "junction/decanterkdx.members"

  // 1 when VALIDPHASES is `phases` (without regard to case), else 0.
  int PhaseOn(const char* phases);

  // The sums of the balances, over current values.
  double Sigma000000002413D3E0();
  double Sigma000000002413D760(QZ_StringSetIter& c);
  double Sigma000000002413D9E0(QZ_StringSetIter& c);
  double Sigma000000002413E860(QZ_StringSetIter& c);
  double Sigma000000002413EC20(QZ_StringSetIter& c);
  double Sigma000000002413EDA0(QZ_StringSetIter& c);
  double Sigma000000002413F160();
  double Sigma000000002413F1A0();
  double Sigma000000002413FA20();
  double Sigma00000000241406E0();
  double Sigma0000000024140DA0();

  QZ_GENERATED(QZ_DECANTERKDX, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_DECANTERKDX)
