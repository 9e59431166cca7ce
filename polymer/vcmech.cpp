#include "polymer/vcmech.h"

#include "polymer/loops.h"
#include "frame/describe.h"

using qz::polymer::Nest;
using qz::polymer::Sum;

void QZ_PVC_FRMECH::Members(MemberWalk& m) {
#include "polymer/vcmech.members"
}

void QZ_PVC_FRMECH::Assignments(Assigner& a) {
  // The attribute scales, each from the global named after its key.
  a(11, POLSCALES("ZMOM"), v(ZMOM_SCALE));
  a(12, POLSCALES("SFLOW"), v(SFLOW_SCALE));
  a(13, POLSCALES("SMOM"), v(SMOM_SCALE));
  a(14, POLSCALES("TMOM"), v(TMOM_SCALE));
  a(15, POLSCALES("LCB"), v(LCB_SCALE));
  a(16, POLSCALES("SCB"), v(SCB_SCALE));
  a(17, POLSCALES("LSFLOW"), v(LSFLOW_SCALE));
  a(18, POLSCALES("LEFLOW"), v(LEFLOW_SCALE));
  a(19, POLSCALES("LSMOM"), v(LSMOM_SCALE));
  a(20, RMIN, 1e-5);
  a(21, RGAS, 8.31439e-6);
  Nest([&](auto& j) { a(22, F(j).UPPER(), 10); }, *MONSET);
  Nest([&](auto& j, auto& k) { a(23, K_ID(j, k), 10); }, *IDSET, *INISET);
  // Initial values, each followed by the same number as its scale.
  auto pair = [&](int n, double value, auto element, auto&... sets) {
    Nest([&](auto&... i) { a(n, element(i...), value); }, sets...);
    Nest([&](auto&... i) { a(n + 1, element(i...).SCALE(), value); }, sets...);
  };
  auto k3 = [](auto& K) { return [&K](auto& j, auto& k, auto& l) -> auto& { return K(j, k, l); }; };
  auto k2 = [](auto& K) { return [&K](auto& j, auto& k) -> auto& { return K(j, k); }; };
  auto k1 = [](auto& K) { return [&K](auto& j) -> auto& { return K(j); }; };
  auto k0 = [](auto& x) { return [&x]() -> auto& { return x; }; };
  pair(24, 1e-6, k3(K_SI), *SISET, *MONSET, *CINISET);
  pair(26, 1e6, k2(K_CI), *CISET, *MONSET);
  pair(28, 1e6, k3(K_CP), *CPSET, *MONSET, *MONSET);
  pair(30, 1000, k3(K_CTM), *CTMSET, *MONSET, *MONSET);
  pair(32, 1e10, k3(K_TC), *TCSET, *MONSET, *MONSET);
  pair(34, 1e10, k3(K_TD), *TDSET, *MONSET, *MONSET);
  pair(36, 1000, k3(K_CTA), *CTASET, *MONSET, *AGSET);
  pair(38, 1000, k3(K_CX), *CXSET, *MONSET, *INHSET);
  pair(40, 1000, k3(K_CTP), *CTPSET, *MONSET, *MONSET);
  pair(42, 1000, k3(K_CTS), *CTSSET, *MONSET, *SOLSET);
  pair(44, 1e6, k2(K_BS), *BSSET, *MONSET);
  pair(46, 1e6, k3(K_SCB), *SCBSET, *MONSET, *MONSET);
  pair(48, 1e-9, k1(MU0), *MONSET);
  pair(50, 1e-9, k1(MU0_), *MONSET);
  pair(52, 0.001, k1(MU1), *MONSET);
  pair(54, 0.001, k0(SMU1));
  pair(56, 1000, k0(LAM2));
  pair(58, 1e6, k0(LAM3));
  pair(60, 1e-12, k0(CONR));
  pair(62, 1e6, k0(RPOLY));
  pair(64, 1e6, k1(ALPHA), *MONSET);
  pair(66, 1e12, k0(A));
  pair(68, 1e-9, k0(SMU0));
  pair(70, 1e-9, k0(SMU0_));
  // The enclosing model's delay and breadth variables.
  pair(72, 1e-4, k0(*TAU));
  pair(74, 1e-4, k0(*BETA));
}

void QZ_PVC_FRMECH::Equations(Walker& w) {
#include "polymer/vcmech/equations1.inc"
#include "polymer/vcmech/equations2.inc"
#include "polymer/vcmech/equations3.inc"
#include "polymer/vcmech/equations4.inc"
#include "polymer/vcmech/equations5.inc"
}

#include "polymer/vcmech/sums.inc"

QZ_DEFINE_MODEL(PVC_FRMECH, "Model PVC_FRMECH\tV11")
