// What the exchanger side and the multi-stream exchanger stream share: the
// nine kinds of property sub-model, the test that selects a kind by the valid
// phases (and, for the liquid and vapour-liquid kinds, true components), and
// the inlet clause under which the inlet is flashed.
#pragma once

#include "frame/glue.h"
#include "frame/model.h"

namespace qz::exchanger {

// The kinds in the order of their arrays.
enum class Kind { PSOL, PVAP, PLIQ, PELIQ, PLIQW, PFLASH2, PEFLASH2, PFLASH2W, PFLASH3 };

// The valid phases of each kind, and the TRUECOMPS value it asks for (null:
// any).
struct KindTerm {
  const char* phases;
  const char* trueComps;
};
inline constexpr KindTerm kKinds[] = {
    {"Solid-Only", nullptr},       {"Vapor-Only", nullptr},   {"Liquid-Only", "No"},
    {"Liquid-Only", "Yes"},        {"Liquid-FreeWater", nullptr}, {"Vapor-Liquid", "No"},
    {"Vapor-Liquid", "Yes"},       {"Vapor-Liquid-FreeWater", nullptr},
    {"Vapor-Liquid-Liquid", nullptr},
};

// Whether the valid phases (and true components) of `m` select kind `k`.
template <class M>
bool Selects(M& m, Kind k) {
  const KindTerm& t = kKinds[static_cast<int>(k)];
  return Is(v(m.VALIDPHASES), t.phases) && (!t.trueComps || Is(v(m.TRUECOMPS), t.trueComps));
}

// Reverse flow in a pressure-driven flowsheet.
template <class M>
bool ReverseFlow(M& m) {
  return v(*m.GLOBALRFLOW) && v(m.PDRIVEN);
}

// The inlet is flashed: reverse flow, a feed flash, or a block version
// below 20.
template <class M>
bool InletClause(M& m) {
  return ReverseFlow(m) || Is(v(m.FEEDFLASH), "Yes") || StringToInt(v(m.BLOCKVERSION)) < 20;
}

// Kind `k`'s inlet sub-model: selected, a calculated pressure change and the
// inlet clause.
template <class M>
int Inlet(M& m, Kind k) {
  return Selects(m, k) && Is(v(m.PRESOPT), "Calculated") && InletClause(m);
}

// Whether element 1 of a sub-model array exists: a statement whose
// condition an option changed since the sets were sized skips it.
template <class A>
bool Present(A& array) {
  return array.Find(1) != nullptr;
}

}  // namespace qz::exchanger
