// CONDENSERKIV: the condenser of a refinery column. Vapour from the top
// stage enters through IN_VAP, further feeds through the multiport FON; the
// condensate leaves through OUT_LIQ and the uncondensed vapour through
// OUT_VAP, and heat goes to a cooling medium or to the heat ports (IN_HS in,
// OUT_HS out). The mixed feed is split at phase equilibrium with one liquid
// or with free water; a vapour thermal efficiency lets part of the vapour
// pass by the equilibrium, and the liquid may be subcooled. The flashes, the
// subcooled liquid's and the outlet vapour's property sub-models and the
// flashes of the split feeds are elements of arrays over internal index sets
// of one element or none, sized by the options.
//
// Its options of its own: the flow basis of the power-law coefficient, the
// heat-transfer option, the method for the overall coefficient and the side
// the process flows on.
//
// The member list is column/condenserkiv/condenserkiv.members; the
// equations are in column/condenserkiv/links.inc and balances.inc, the
// numeric helpers in column/condenserkiv/helpers.def.
#pragma once

#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

QZ_DECLARE_STRING_TYPE(QZ_FLOWTYPE_CONDENSERKIV)
QZ_DECLARE_STRING_TYPE(QZ_HEATOPTTYPE2_CONDENSERKIV)
QZ_DECLARE_STRING_TYPE(QZ_HTCTYPE_CONDENSERKIV)
QZ_DECLARE_STRING_TYPE(QZ_HXTYPE_CONDENSERKIV)

struct QZ_EXPORT QZ_CONDENSERKIV : QZ_GENERICMODEL {
#include "column/condenserkiv/condenserkiv.members"

  // Whether each optional sub-model exists (1) or not (0), from the
  // current options: the flash by phases and vapour thermal efficiency, the
  // subcooled liquid's, the outlet vapour's and the split feeds' flashes.
  int Flash2();
  int Flash2Eq();
  int Flash2W();
  int Flash2WEq();
  int LiquidSub();
  int FreeWaterSub();
  int VaporOut();
  int FeedFlash2();
  int FeedFlash2W();

  // Numeric helpers of the sums of the condenser's equations, from current
  // values.
#define QZ_CONDENSERKIV_SIGMA(NAME, DEF) double NAME() { return DEF(); }
#define QZ_CONDENSERKIV_SIGMA_I(NAME, DEF) double NAME(QZ_StringSetIter& i) { return DEF(i); }
#define QZ_CONDENSERKIV_SIGMA_X(NAME, DEF) double NAME(QZ_StringSetIter&) { return DEF(); }
#include "column/condenserkiv/helpers.def"
#undef QZ_CONDENSERKIV_SIGMA
#undef QZ_CONDENSERKIV_SIGMA_I
#undef QZ_CONDENSERKIV_SIGMA_X

  QZ_GENERATED(QZ_CONDENSERKIV, QZ_GENERICMODEL)

 private:
  // The feeds that enter neither split nor as vapour: ONS_TOT less ONS less
  // ONSVAP.
  QZ_SetValue LiquidFeeds();
  // The sums the equations write and the helpers evaluate: over FON's
  // connections, the split feeds (ONS), the vapour feeds (ONSVAP), the
  // liquid feeds and the heat streams coming in.
  qz::ex::E FeedFlowSum();
  template <class I>
  qz::ex::E FeedComponentSum(I& i);
  qz::ex::E FeedEnthalpySum();
  qz::ex::E OnLiquidSum();
  template <class I>
  qz::ex::E OnLiquidComponentSum(I& i);
  qz::ex::E OnLiquidEnthalpySum();
  qz::ex::E OnVaporSum();
  template <class I>
  qz::ex::E OnVaporComponentSum(I& i);
  qz::ex::E OnVaporEnthalpySum();
  qz::ex::E VaporFeedSum();
  template <class I>
  qz::ex::E VaporFeedComponentSum(I& i);
  qz::ex::E VaporFeedEnthalpySum();
  qz::ex::E LiquidFeedSum();
  template <class I>
  qz::ex::E LiquidFeedComponentSum(I& i);
  qz::ex::E LiquidFeedEnthalpySum();
  qz::ex::E HeatInSum();
  // Their values now.
  double FeedFlow();
  double FeedComponent(QZ_StringSetIter& i);
  double FeedEnthalpy();
  double OnLiquid();
  double OnLiquidEnthalpy();
  double OnVapor();
  double OnVaporComponent(QZ_StringSetIter& i);
  double OnVaporEnthalpy();
  double VaporFeed();
  double VaporFeedComponent(QZ_StringSetIter& i);
  double VaporFeedEnthalpy();
  double LiquidFeed();
  double LiquidFeedComponent(QZ_StringSetIter& i);
  double LiquidFeedEnthalpy();
  double HeatIn();
};
QZ_REFERENCES_INSTANCE(QZ_CONDENSERKIV)
