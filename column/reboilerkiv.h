// REBOILERKIV: the reboiler of the refinery column, the column's bottom
// stage with its heating. Liquid from the stage above enters through IN_LIQ,
// feeds above and on the stage through the multiports FAB and FON; the
// bottoms, the water draw and the vapour leave through OUT_B, OUT_WD and
// OUT_VAP, draws and relief through their multiports. Heat comes from a
// medium by the heating option HEATOPT or through the heat ports. The flash
// of the stage (with or without thermal efficiencies, with or without free
// water), the outlet vapour's and liquid's property sub-models and the feed
// flashes are elements of arrays over internal index sets of one element or
// none, sized by the options twice per assignment run.
//
// The member list is column/reboilerkiv/reboilerkiv.members; the
// assignments are in column/reboilerkiv/assignments.inc, the equations in
// column/reboilerkiv/equations1.inc to equations4.inc.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

// The reboiler's heating options.
QZ_DECLARE_STRING_TYPE(QZ_HEATOPTTYPE2_REBOILERKIV)

struct QZ_EXPORT QZ_REBOILERKIV : QZ_GENERICMODEL {
#include "column/reboilerkiv/reboilerkiv.members"

  // Whether each optional sub-model exists (1) or not (0), from the
  // current options: the stage's flash by phases and thermal efficiency,
  // the outlet vapour's and liquid's, and the feed flashes by the feeds'
  // phases.
  int Flash2();
  int Flash2Eq();
  int Flash2W();
  int Flash2WEq();
  int VaporOut();
  int LiquidOut();
  int FeedFlash2();
  int FeedFlash2W();
  // 1 when the set has an element, else 0.
  static int Nonempty(QZ_Set& set);

  // Numeric helpers of the sums of the reboiler's equations, from current
  // values.
#define QZ_REBOILERKIV_SIGMA(NAME, DEF) double NAME() { return DEF(); }
#define QZ_REBOILERKIV_SIGMA_I(NAME, DEF) double NAME(QZ_StringSetIter& i) { return DEF(i); }
#define QZ_REBOILERKIV_SIGMA_X(NAME, DEF) double NAME(QZ_StringSetIter&) { return DEF(); }
#include "column/reboilerkiv/helpers.def"
#undef QZ_REBOILERKIV_SIGMA
#undef QZ_REBOILERKIV_SIGMA_I
#undef QZ_REBOILERKIV_SIGMA_X

  QZ_GENERATED(QZ_REBOILERKIV, QZ_GENERICMODEL)

 private:
  // The feeds on the stage that are neither liquid nor vapour feeds.
  QZ_SetValue OtherFeeds();
  // The definitions the helpers evaluate.
  double OnVaporComponent(QZ_StringSetIter& i);
  double VaporFeedComponent(QZ_StringSetIter& i);
  double OnVapor();
  double ReliefComponent(QZ_StringSetIter& i);
  double MolarHoldup();
  double ReliefFlow();
  double AboveLiquidComponent(QZ_StringSetIter& i);
  double FeedComponent(QZ_StringSetIter& i);
  double AboveLiquidEnthalpy();
  double FeedEnthalpy();
  double VaporFeedFlow();
  double OnVaporEnthalpy();
  double OnLiquid();
  double AboveLiquid();
  double VaporFeedEnthalpy();
  double OtherFeedFlow();
  double VaporDrawFlow();
  double AboveVapor();
  double AboveVaporComponent(QZ_StringSetIter& i);
  double AboveVaporEnthalpy();
  double OtherFeedEnthalpy();
  double OnLiquidEnthalpy();
  double OtherFeedComponent(QZ_StringSetIter& i);
  double OnLiquidComponent(QZ_StringSetIter& i);
  double LiquidOverflow();
  double LiquidDrawFlow();
  double HeatInflow();
};
QZ_REFERENCES_INSTANCE(QZ_REBOILERKIV)
QZ_ARRAY_INSTANCE(I, QZ_REBOILERKIV)
