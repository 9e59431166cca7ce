#include "polymer/frmech2.h"

#include "frame/describe.h"

namespace {

using qz::polymer::Named;
using qz::polymer::Sum;
using qz::polymer::Without;

// Whether a set holds nothing.
bool Empty(const QZ_STRINGSET& set) { return SizeOfSet(set.CurrentValue()) == 0; }

}  // namespace

void QZ_FRMECH2::Members(MemberWalk& m) {
#include "polymer/frmech2.members"
}

void QZ_FRMECH2::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto& Z = *FR;
  // Selections from the component list and the attributes they switch on.
  a(13, POLYMER, C.Options()("POLYMER"));
  a(14, SEGMENTS, C.Options()("SEGMENTS"));
  a(15, POLYATTSEL, C.Options()("POLY-ATT"));
  a(16, ATTS, qz::Intersect(POLYATTSEL.CurrentValue(), (*ATTSET).CurrentValue()));
  a(17, SEGATTS, qz::Intersect(POLYATTSEL.CurrentValue(), (*SEGATTSET).CurrentValue()));
  // The scales of the attributes, named whatever the selection holds (one
  // it lacks is not assigned).
  a(18, POLSCALES("ZMOM"), v(ZMOM_SCALE));
  a(19, POLSCALES("SFLOW"), v(SFLOW_SCALE));
  a(20, POLSCALES("SMOM"), v(SMOM_SCALE));
  a(21, POLSCALES("TMOM"), v(TMOM_SCALE));
  a(22, POLSCALES("LCB"), v(LCB_SCALE));
  a(23, POLSCALES("SCB"), v(SCB_SCALE));
  a(24, POLSCALES("LSFLOW"), v(LSFLOW_SCALE));
  a(25, POLSCALES("LEFLOW"), v(LEFLOW_SCALE));
  a(26, POLSCALES("LSMOM"), v(LSMOM_SCALE));
  a(27, RMIN, 1e-05);
  a(28, EPS, 1e-30);
  a(29, EPSMON, 1e-05);
  a(30, RGAS, 8.31439e-06);
  // Initial values and scales of the rate constants and moments.
  for (auto& m : each(Z.MONSET)) a(31, F(m).UPPER(), 10);
  for (auto& r : each(Z.IDSET))
    for (auto& i : each(Z.INISET)) a(32, K_ID(r, i), 10);
  auto start = [&](int ordinal, auto& K, double value, auto&... sets) {
    qz::polymer::Nest([&](auto&... i) { a(ordinal, K(i...), value); }, sets...);
    qz::polymer::Nest([&](auto&... i) { a(ordinal + 1, K(i...).SCALE(), value); }, sets...);
  };
  start(33, K_SI, 1e-06, Z.SISET, Z.MONSISET, Z.CINISET);
  start(35, K_CI, 1000000.0, Z.CISET, Z.MONSET);
  start(37, K_CP, 1000000.0, Z.CPSET, Z.MONSET, Z.MONSET);
  start(39, K_CTM, 1000.0, Z.CTMSET, Z.MONSET, Z.MONSET);
  start(41, K_TC, 10000000000.0, Z.TCSET, Z.MONSET, Z.MONSET);
  start(43, K_TD, 10000000000.0, Z.TDSET, Z.MONSET, Z.MONSET);
  start(45, K_CTA, 1000.0, Z.CTASET, Z.MONSET, Z.AGSET);
  start(47, K_CX, 1000.0, Z.CXSET, Z.MONSET, Z.INHSET);
  start(49, K_CTP, 1000.0, Z.CTPSET, Z.MONSET, Z.MONSET);
  start(51, K_CTS, 1000.0, Z.CTSSET, Z.MONSET, Z.SOLSET);
  start(53, K_BS, 1000000.0, Z.BSSET, Z.MONSET);
  start(55, K_SCB, 1000000.0, Z.SCBSET, Z.MONSET, Z.MONSET);
  start(57, MU0, 1e-09, Z.MONSET);
  start(59, MU0_, 1e-09, Z.MONSET);
  start(61, MU1, 0.001, Z.MONSET);
  auto scaled = [&](int ordinal, auto& x, double value) {
    a(ordinal, x, value);
    a(ordinal + 1, x.SCALE(), value);
  };
  scaled(63, SMU1, 0.001);
  scaled(65, LAM2, 1000.0);
  scaled(67, LAM3, 1000000.0);
  scaled(69, CONR, 1e-12);
  scaled(71, RPOLY, 1000000.0);
  start(73, ALPHA, 1000000.0, Z.MONSET);
  scaled(75, A, 1000000000000.0);
  scaled(77, SMU0, 1e-09);
  scaled(79, *TAU, 0.0001);
  scaled(81, *BETA, 0.0001);
}

#include "polymer/frmech2/terms.inc"

void QZ_FRMECH2::Equations(Walker& w) {
#include "polymer/frmech2/equations1.inc"
#include "polymer/frmech2/equations2.inc"
}

#include "polymer/frmech2/sums.inc"

QZ_DEFINE_MODEL(FRMECH2, "Model FRMECH2\tV11")
