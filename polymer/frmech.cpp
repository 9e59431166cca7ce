#include "polymer/frmech.h"

#include "frame/describe.h"

namespace {

using qz::polymer::Named;
using qz::polymer::Sum;
using qz::polymer::Without;

// Whether a set holds nothing.
bool Empty(const QZ_STRINGSET& set) { return SizeOfSet(set.CurrentValue()) == 0; }

}  // namespace

void QZ_FRMECH::Members(MemberWalk& m) {
#include "polymer/frmech.members"
}

qz::ex::E QZ_FRMECH::SpecialInitiation(QZ_StringSetIter& r, QZ_StringSetIter& m,
                                       QZ_StringSetIter& c) {
  auto& Z = *FR;
  return K_SI(r, m, c) * pow(CONC(c) + EPS, Z.A_SI(m)) *
         (pow(CONC(m) + EPS, Z.B_SI(m)) * pow(Z.HNU_SI + EPS, Z.C_SI(m)));
}

void QZ_FRMECH::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto& Z = *FR;
  // Selections from the component list and the attributes they switch on.
  a(13, POLYMER, C.Options()("POLYMER"));
  a(14, SEGMENTS, C.Options()("SEGMENTS"));
  a(15, POLYATTSEL, C.Options()("POLY-ATT"));
  a(16, ATTS, qz::Intersect(POLYATTSEL.CurrentValue(), (*ATTSET).CurrentValue()));
  a(17, SEGATTS, qz::Intersect(POLYATTSEL.CurrentValue(), (*SEGATTSET).CurrentValue()));
  // The scales of the attributes, named whatever the selection holds.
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
  a(29, RGAS, 8.31439e-06);
  // Initial values and scales of the rate constants and moments.
  for (auto& m : each(Z.MONSET)) a(30, F(m).UPPER(), 10);
  for (auto& r : each(Z.IDSET))
    for (auto& i : each(Z.INISET)) a(31, K_ID(r, i), 10);
  auto start = [&](int ordinal, auto& K, double value, auto&... sets) {
    qz::polymer::Nest([&](auto&... i) { a(ordinal, K(i...), value); }, sets...);
    qz::polymer::Nest([&](auto&... i) { a(ordinal + 1, K(i...).SCALE(), value); }, sets...);
  };
  start(32, K_SI, 1e-06, Z.SISET, Z.MONSISET, Z.CINISET);
  start(34, K_CI, 1000000.0, Z.CISET, Z.MONSET);
  start(36, K_CP, 1000000.0, Z.CPSET, Z.MONSET, Z.MONSET);
  start(38, K_CTM, 1000.0, Z.CTMSET, Z.MONSET, Z.MONSET);
  start(40, K_TC, 10000000000.0, Z.TCSET, Z.MONSET, Z.MONSET);
  start(42, K_TD, 10000000000.0, Z.TDSET, Z.MONSET, Z.MONSET);
  start(44, K_CTA, 1000.0, Z.CTASET, Z.MONSET, Z.AGSET);
  start(46, K_CX, 1000.0, Z.CXSET, Z.MONSET, Z.INHSET);
  start(48, K_CTP, 1000.0, Z.CTPSET, Z.MONSET, Z.MONSET);
  start(50, K_CTS, 1000.0, Z.CTSSET, Z.MONSET, Z.SOLSET);
  start(52, K_BS, 1000000.0, Z.BSSET, Z.MONSET);
  start(54, K_SCB, 1000000.0, Z.SCBSET, Z.MONSET, Z.MONSET);
  start(56, MU0, 1e-09, Z.MONSET);
  start(58, MU0_, 1e-09, Z.MONSET);
  start(60, MU1, 0.001, Z.MONSET);
  auto scaled = [&](int ordinal, auto& x, double value) {
    a(ordinal, x, value);
    a(ordinal + 1, x.SCALE(), value);
  };
  scaled(62, SMU1, 0.001);
  scaled(64, LAM2, 1000.0);
  scaled(66, LAM3, 1000000.0);
  scaled(68, CONR, 1e-12);
  scaled(70, RPOLY, 1000000.0);
  start(72, ALPHA, 1000000.0, Z.MONSET);
  scaled(74, A, 1000000000000.0);
  scaled(76, SMU0, 1e-09);
  scaled(78, *TAU, 0.0001);
  scaled(80, *BETA, 0.0001);
}

void QZ_FRMECH::Equations(Walker& w) {
#include "polymer/frmech/equations1.inc"
#include "polymer/frmech/equations2.inc"
}

#include "polymer/frmech/sums.inc"

QZ_DEFINE_MODEL(FRMECH, "Model FRMECH\tV11")
