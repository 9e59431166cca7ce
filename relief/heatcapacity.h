// The heat-capacity calls that the relief flow methods share: the vapour's
// at constant pressure and volume from Y, and the inlet liquid's from one
// liquid (X) or each of two (X1, X2), with or without the polymer
// attributes, and the two liquids' weighted by the first liquid's share
// BETA. A method names its members as these expect (T, P, X, X1, X2, Y,
// CP_V, CV_V, CP_L0_MOL, CP_L0_MOL1, CP_L0_MOL2, BETA, ZMOMC, SFLOWC, SMOMC).
#pragma once

#include "frame/glue.h"
#include "frame/model.h"
#include "stdlib/propprocedures.h"

namespace qz::relief {

template <class M>
void VapourCp(frame::Walker& w, M& m, int id) {
  w.call(procedure<QZProc_PCP_MOL_VAP>("VapHeatCapConP", id).flag(1).list(m.ComponentList()),
         m.T, m.P, m.Y, m.CP_V);
}

template <class M>
void VapourCv(frame::Walker& w, M& m, int id) {
  w.call(procedure<QZProc_PCV_MOL_VAP>("VapHeatCapConV", id).flag(1).list(m.ComponentList()),
         m.T, m.P, m.Y, m.CV_V);
}

template <class M, class X, class C>
void LiquidCp(frame::Walker& w, M& m, const char* label, int id, X& x, C& cp) {
  w.call(procedure<QZProc_PCP_MOL_LIQ>(label, id).flag(1).list(m.ComponentList()), m.T, m.P, x,
         cp);
}

template <class M, class X, class C>
void PolymerLiquidCp(frame::Walker& w, M& m, const char* label, int id, X& x, C& cp) {
  w.call(procedure<QZProc_PCP_MOL_LIQP>(label, id).flag(1).list(m.ComponentList()), m.T, m.P, x,
         m.ZMOMC, m.SFLOWC, m.SMOMC, cp);
}

template <class M>
void TwoLiquidsCp(frame::Walker& w, M& m) {
  w.eq("InletLiqMolarHeatCap2p",
       m.CP_L0_MOL - (m.BETA * m.CP_L0_MOL1 + (1 - m.BETA) * m.CP_L0_MOL2));
}

// The inlet liquid's heat capacity: from X with one liquid, from X1 and X2
// with two (and their mix); the procedures only without polymer
// properties, which PolymerInletLiquidCp serves. `ids` are the calls'
// identifiers: one liquid, first liquid, second liquid.
template <class M>
void InletLiquidCp(frame::Walker& w, M& m, const char* phases, const int (&ids)[3]) {
  const bool plain = Is(v(m.POLYMERPROP), "No");
  if (Is(phases, "Vapor-Liquid")) {
    if (plain) LiquidCp(w, m, "InletLiqMolarHeatCap", ids[0], m.X, m.CP_L0_MOL);
  } else if (Is(phases, "Vapor-Liquid-Liquid")) {
    if (plain) {
      LiquidCp(w, m, "InletLiqMolarHeatCap1", ids[1], m.X1, m.CP_L0_MOL1);
      LiquidCp(w, m, "InletLiqMolarHeatCap2", ids[2], m.X2, m.CP_L0_MOL2);
    }
    TwoLiquidsCp(w, m);
  }
}

// The same with the polymer attributes, when polymer properties are on.
template <class M>
void PolymerInletLiquidCp(frame::Walker& w, M& m, const char* phases, const int (&ids)[3]) {
  if (!Is(v(m.POLYMERPROP), "Yes")) return;
  if (Is(phases, "Vapor-Liquid")) {
    PolymerLiquidCp(w, m, "InletLiqMolarHeatCap", ids[0], m.X, m.CP_L0_MOL);
  } else if (Is(phases, "Vapor-Liquid-Liquid")) {
    PolymerLiquidCp(w, m, "InletLiqMolarHeatCap1", ids[1], m.X1, m.CP_L0_MOL1);
    PolymerLiquidCp(w, m, "InletLiqMolarHeatCap2", ids[2], m.X2, m.CP_L0_MOL2);
  }
}

}  // namespace qz::relief
