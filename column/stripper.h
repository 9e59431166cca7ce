// STRIPPER: a side stripper, a short column section of NSTAGE positions
// numbered from the top. The positions are refinery stages, elements of
// STAGE; with a reboiler type other than "None" the bottom position is the
// refinery reboiler REBOILER(1) instead. The stripper builds its stages and
// its reboiler, wires them to one another (liquid down, vapour up) and to
// its own ports: feed IN_SF on the top stage, stripping steam IN_STEAM on
// the bottom stage when there is no reboiler, bottoms OUT_B, the overhead
// product OUT_OVERHEAD and the top reliefs OUT_RELIEF, and the heat streams
// IN_RHS and OUT_RHS on the bottom position. Its own equations hand the
// vapour of each position to the one above, tie the reboiler's duty,
// heating medium and temperature to the stripper's and copy the stage
// temperatures and pressures into the profiles STAGETEMP and STAGEPRES.
#pragma once

#include "column/reboilerkiv.h"
#include "column/stagekiv/stagekiv.h"
#include "frame/materialstream.h"
#include "frame/model.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_STRIPPER : QZ_GENERICMODEL {
#include "column/stripper.members"

  // 1 when the bottom position is a reboiler, else 0.
  int Reboiler();
  // The stages strictly between the second and the last one: STAGES
  // without 1, 2 and NSTAGE. Their liquid comes from, and their vapour
  // goes to, the stage above.
  QZ_IntSetValue InnerStages();

  QZ_GENERATED(QZ_STRIPPER, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_STRIPPER)
