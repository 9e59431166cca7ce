// STAGEKIV: one equilibrium stage of a refinery column. The stage holds
// vapour and liquid, takes the liquid from above and the vapour from below,
// feeds that enter above it (their vapour joins the stage's vapour at the
// outlet) and on it, and gives its liquid and vapour to the outlets, the
// side draws, a free-water draw and relief connections; a heating medium
// or the heat ports give it its duty, and it may lose heat to the
// environment. Its options switch its optional sub-models: the stage's flash
// for its phases (with an equilibrium flash of its own when the vapour or
// the liquid leaves off equilibrium), the property blocks of the outlet
// vapour and liquid, the tray or packed-stage flooding model, the vapour of
// the hydraulics calculation and the flash of each feed. Each is an element
// of an array over an internal index set of one element or none, sized
// twice per assignment run: before the stage's own assignments and after
// them, from the values they leave. A side stripper holds its stages as an
// array of this model.
//
// The member list is column/stagekiv/stagekiv.members; the assignments are
// in column/stagekiv/assignments.inc, the equations in equations*.inc, the
// numeric helpers in column/stagekiv/helpers.def.
#pragma once

#include "column/packflood.h"
#include "column/trayflood.h"
#include "frame/model.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_STAGEKIV : QZ_GENERICMODEL {
#include "column/stagekiv/stagekiv.members"

  // Whether each optional sub-model exists (1) or not (0), from the current
  // options: the stage's flash and its equilibrium flash by phases and
  // thermal efficiency, the outlet vapour and liquid property blocks, the
  // outlet vapour's block with feeds above, flooding, the hydraulic vapour
  // and the feeds' flashes.
  int Flash2();
  int Flash2Eq();
  int Flash2W();
  int Flash2WEq();
  int VaporOut();
  int LiquidOut();
  int FeedsAbove();
  int TrayFlood();
  int PackFlood();
  int HydraulicVapor();
  int FeedFlash2();
  int FeedFlash2W();
  // The feeds on the stage named neither in ONS nor in ONSVAP.
  QZ_SetValue OtherFeeds();

  // Numeric helpers of the sums and the minimum of the stage's equations,
  // from current values.
#define QZ_STAGEKIV_SIGMA(NAME, DEF) double NAME() { return DEF(); }
#define QZ_STAGEKIV_SIGMA_I(NAME, DEF) double NAME(QZ_StringSetIter& i) { return DEF(i); }
#define QZ_STAGEKIV_SIGMA_X(NAME, DEF) double NAME(QZ_StringSetIter&) { return DEF(); }
#define QZ_STAGEKIV_MIN(NAME, DEF) double NAME(QZ_IntegerSetIter&, int k, double x) { return DEF(k, x); }
#include "column/stagekiv/helpers.def"
#undef QZ_STAGEKIV_SIGMA
#undef QZ_STAGEKIV_SIGMA_I
#undef QZ_STAGEKIV_SIGMA_X
#undef QZ_STAGEKIV_MIN

  QZ_GENERATED(QZ_STAGEKIV, QZ_GENERICMODEL)

 private:
  // The definitions the helpers evaluate.
  double Holdup();
  double FeedComponent(QZ_StringSetIter& i);
  double FeedEnthalpy();
  double ReliefComponent(QZ_StringSetIter& i);
  double ReliefFlow();
  double OnVapor();
  double OnVaporComponent(QZ_StringSetIter& i);
  double OnVaporEnthalpy();
  double OnLiquid();
  double OnLiquidComponent(QZ_StringSetIter& i);
  double OnLiquidEnthalpy();
  double VaporFeedFlow();
  double VaporFeedComponent(QZ_StringSetIter& i);
  double VaporFeedEnthalpy();
  double OtherFeedFlow();
  double OtherFeedComponent(QZ_StringSetIter& i);
  double OtherFeedEnthalpy();
  double AboveVapor();
  double AboveVaporComponent(QZ_StringSetIter& i);
  double AboveVaporComponentEps(QZ_StringSetIter& i);
  double AboveVaporEnthalpy();
  double AboveVaporEnthalpyEps();
  double AboveLiquid();
  double AboveLiquidComponent(QZ_StringSetIter& i);
  double AboveLiquidEnthalpy();
  double VaporDrawFlow();
  double LiquidDrawFlow();
  double LiquidOverflow();
  double HeatInflow();
  double PanelLiquidFlow();
  double PanelVolume();
  double BackupFraction(int k, double x);
};
QZ_REFERENCES_INSTANCE(QZ_STAGEKIV)
QZ_ARRAY_INSTANCE(I, QZ_STAGEKIV)
