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
// assignments are in column/reboilerkiv/assignments.inc.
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

  QZ_GENERATED(QZ_REBOILERKIV, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_REBOILERKIV)
QZ_ARRAY_INSTANCE(I, QZ_REBOILERKIV)
