// KORPELSTREAM: one stream of a multi-stream heat exchanger, split along
// its length into zones, each an exchanger side without holdup (ZONE over
// ZONES, from zone N0 at the inlet to zone NZ at the outlet, in either
// direction of numbering). The stream holds what its zones share: the inlet
// state and, when the pressure drop is calculated and the inlet is flashed,
// the inlet property sub-model; its inlet, outlet and free-water draw as
// plain variables tied to the end zones; the links from zone to zone; the
// pressure drop split over the zones by DP_RATIO; the zone duties Q and the
// stream duty QTOTAL; the polymer attributes handed to every zone.
#pragma once

#include "exchanger/subkinds.h"
#include "exchanger/tavloside.h"
#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

struct QZ_EXPORT QZ_KORPELSTREAM : QZ_GENERICMODEL {
#include "exchanger/korpelstream/korpelstream.members"

  using Kind = qz::exchanger::Kind;
  // 1 when kind k's inlet sub-model is wanted, else 0.
  int Inlet(Kind k);
  bool ReverseFlow();
  // The name of the stream's component list, which the zones take.
  const char* ListName();
  // The chemistry reference as the name it designates.
  QZ_STRINGPARAMETER& ChemistryName() { return CHEMISTRYNAME; }

  // Numeric helper: the sum of the zone duties from current values.
  double Sigma000000002400DBC0();

  QZ_GENERATED(QZ_KORPELSTREAM, QZ_GENERICMODEL)

 private:
  void InletProperties(qz::frame::Walker& w);
  void ZoneLinks(qz::frame::Walker& w);
};
QZ_REFERENCES_INSTANCE(QZ_KORPELSTREAM)
