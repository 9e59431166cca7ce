// The flow regime statements that the relief methods share.
//
// WorkingRatio: the nozzle's working pressure ratio ETA is the critical one
// while the exit ratio ETA_A lies at or below it (critical flow,
// CRITICAL_FLOW 1), else the exit ratio (CRITICAL_FLOW 0); "Pressurefactor"
// and "CriticalFlag" in both branches.
//
// LimitFlowBelowCritical: FLUX is the sub-critical flux G2 while the
// critical ratio lies strictly below `exit` (CRITICAL_FLOW 0), else the
// critical flux GC (CRITICAL_FLOW 1); the four equations are named `first`
// to `first` + 3.
#pragma once

#include "frame/model.h"

namespace qz::relief {

template <class M>
void WorkingRatio(frame::Walker& w, int ifName, M& m) {
  w.cond(ifName, m.ETA_A <= m.ETA_CRIT,
         [&] {
           w.eq("Pressurefactor", m.ETA - m.ETA_CRIT);
           w.eq("CriticalFlag", -1.0 + m.CRITICAL_FLOW);
         },
         [&] {
           w.eq("Pressurefactor", m.ETA - m.ETA_A);
           w.eq("CriticalFlag", +m.CRITICAL_FLOW);
         });
}

template <class M, class X>
void LimitFlowBelowCritical(frame::Walker& w, int first, M& m, X& exit) {
  w.cond("LimitFlowBelowCritical", m.ETA_CRIT < exit,
         [&] {
           w.eq(first, m.FLUX - m.G2);
           w.eq(first + 1, +m.CRITICAL_FLOW);
         },
         [&] {
           w.eq(first + 2, m.FLUX - m.GC);
           w.eq(first + 3, -1.0 + m.CRITICAL_FLOW);
         });
}

}  // namespace qz::relief
