// The assignments the free-radical mechanisms by moments (FRMECH, FRMECH2)
// share: their selections and scales, and the start values and scales of
// their rate constants, moments and the enclosing block's ratios. The two
// differ only in where the second part starts (FRMECH2 assigns EPSMON
// between them).
#pragma once

#include "frame/model.h"
#include "polymer/loops.h"

namespace qz::polymer {

// Ordinals 13 to 28: the selections from the component list, the attributes
// they switch on, the attribute scales (named whatever the selection holds:
// one it lacks is not assigned), RMIN and EPS.
template <class M>
void AssignSelections(M& m, qz::frame::Assigner& a) {
  auto& C = m.ComponentList();
  a(13, m.POLYMER, C.Options()("POLYMER"));
  a(14, m.SEGMENTS, C.Options()("SEGMENTS"));
  a(15, m.POLYATTSEL, C.Options()("POLY-ATT"));
  a(16, m.ATTS, qz::Intersect(m.POLYATTSEL.CurrentValue(), (*m.ATTSET).CurrentValue()));
  a(17, m.SEGATTS, qz::Intersect(m.POLYATTSEL.CurrentValue(), (*m.SEGATTSET).CurrentValue()));
  a(18, m.POLSCALES("ZMOM"), v(m.ZMOM_SCALE));
  a(19, m.POLSCALES("SFLOW"), v(m.SFLOW_SCALE));
  a(20, m.POLSCALES("SMOM"), v(m.SMOM_SCALE));
  a(21, m.POLSCALES("TMOM"), v(m.TMOM_SCALE));
  a(22, m.POLSCALES("LCB"), v(m.LCB_SCALE));
  a(23, m.POLSCALES("SCB"), v(m.SCB_SCALE));
  a(24, m.POLSCALES("LSFLOW"), v(m.LSFLOW_SCALE));
  a(25, m.POLSCALES("LEFLOW"), v(m.LEFLOW_SCALE));
  a(26, m.POLSCALES("LSMOM"), v(m.LSMOM_SCALE));
  a(27, m.RMIN, 1e-05);
  a(28, m.EPS, 1e-30);
}

// From ordinal n on: RGAS, the upper bound of F, K_ID (the integer 10, no
// scale), then each rate constant and moment with its value and, in a loop
// of its own, its scale, the structure's sets read through its reference.
template <class M>
void AssignStartValues(M& m, qz::frame::Assigner& a, int n) {
  auto& Z = *m.FR;
  a(n, m.RGAS, 8.31439e-06);
  for (auto& i : each(Z.MONSET)) a(n + 1, m.F(i).UPPER(), 10);
  for (auto& r : each(Z.IDSET))
    for (auto& i : each(Z.INISET)) a(n + 2, m.K_ID(r, i), 10);
  int k = n + 3;
  auto start = [&](auto& K, double value, auto&... sets) {
    Nest([&](auto&... i) { a(k, K(i...), value); }, sets...);
    Nest([&](auto&... i) { a(k + 1, K(i...).SCALE(), value); }, sets...);
    k += 2;
  };
  auto scaled = [&](auto& x, double value) {
    a(k, x, value);
    a(k + 1, x.SCALE(), value);
    k += 2;
  };
  start(m.K_SI, 1e-06, Z.SISET, Z.MONSISET, Z.CINISET);
  start(m.K_CI, 1000000.0, Z.CISET, Z.MONSET);
  start(m.K_CP, 1000000.0, Z.CPSET, Z.MONSET, Z.MONSET);
  start(m.K_CTM, 1000.0, Z.CTMSET, Z.MONSET, Z.MONSET);
  start(m.K_TC, 10000000000.0, Z.TCSET, Z.MONSET, Z.MONSET);
  start(m.K_TD, 10000000000.0, Z.TDSET, Z.MONSET, Z.MONSET);
  start(m.K_CTA, 1000.0, Z.CTASET, Z.MONSET, Z.AGSET);
  start(m.K_CX, 1000.0, Z.CXSET, Z.MONSET, Z.INHSET);
  start(m.K_CTP, 1000.0, Z.CTPSET, Z.MONSET, Z.MONSET);
  start(m.K_CTS, 1000.0, Z.CTSSET, Z.MONSET, Z.SOLSET);
  start(m.K_BS, 1000000.0, Z.BSSET, Z.MONSET);
  start(m.K_SCB, 1000000.0, Z.SCBSET, Z.MONSET, Z.MONSET);
  start(m.MU0, 1e-09, Z.MONSET);
  start(m.MU0_, 1e-09, Z.MONSET);
  start(m.MU1, 0.001, Z.MONSET);
  scaled(m.SMU1, 0.001);
  scaled(m.LAM2, 1000.0);
  scaled(m.LAM3, 1000000.0);
  scaled(m.CONR, 1e-12);
  scaled(m.RPOLY, 1000000.0);
  start(m.ALPHA, 1000000.0, Z.MONSET);
  scaled(m.A, 1000000000000.0);
  scaled(m.SMU0, 1e-09);
  scaled(*m.TAU, 0.0001);
  scaled(*m.BETA, 0.0001);
}

}  // namespace qz::polymer
