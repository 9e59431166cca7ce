#include "polymer/zieglernatta4.h"

#include "polymer/loops.h"
#include "frame/describe.h"

namespace {

using qz::polymer::Sum;

// A copy of `a` with `b`'s members added.
QZ_SetValue Joined(const QZ_STRINGSET& a, const QZ_STRINGSET& b) {
  QZ_SetValue out(a.CurrentValue());
  out += b.CurrentValue();
  return out;
}

// The set of one code.
constexpr auto Code = qz::polymer::Named;

using qz::polymer::Sum;
using qz::polymer::Without;

}  // namespace

void QZ_ZIEGLERNATTA4::Members(MemberWalk& m) {
#include "polymer/zieglernatta4.members"
}

QZ_SetValue& QZ_ZIEGLERNATTA4::UnionFn0000000026A98CB0() {
  static QZ_SetValue result;
  return qz::Union(result, (*ZN).MONSET, [&](auto& m) { return Code(v((*ZN).SEGMON(m))); });
}

void QZ_ZIEGLERNATTA4::Assignments(Assigner& a) {
  auto& C = ComponentList();
  auto& Z = *ZN;
  // Sites, selections and the attribute sets the equations run over.
  a(53, NSITES, IntegerValue(C.Options()("SITES")));
  a(54, SITES, QZ_IntSetValue(1, v(NSITES)));
  a(55, POLYMER, C.Options()("POLYMER"));
  a(56, SEGMENTS, C.Options()("SEGMENTS"));
  a(57, POLYATTSEL, C.Options()("POLY-ATT"));
  a(58, CATATTSEL, C.Options()("CATA-ATT"));
  {
    const QZ_SetValue& formed = UnionFn0000000026A98CB0();
    QZ_SetValue segments(SEGMENTS.CurrentValue());
    segments -= Z.TDBSEG.CurrentValue();
    segments -= formed;
    a(59, SEGLIST, Without(segments, ""));
  }
  a(60, SITEATTS, qz::Intersect(POLYATTSEL.CurrentValue(), (*SITEATTSET).CurrentValue()));
  a(61, SITESEGATTS, qz::Intersect(POLYATTSEL.CurrentValue(), (*SITESEGATTSET).CurrentValue()));
  a(62, CATATTS, qz::Intersect(CATATTSEL.CurrentValue(), (*CATATTSET).CurrentValue()));
  a(63, CATSITEATTS, qz::Intersect(CATATTSEL.CurrentValue(), (*CATSITEATTSET).CurrentValue()));
  // The scales of the attributes, named whatever the selections hold.
  a(64, POLSCALES("SZMOM"), v(ZMOM_SCALE));
  a(65, POLSCALES("SSFLOW"), v(SFLOW_SCALE));
  a(66, POLSCALES("SSMOM"), v(SMOM_SCALE));
  a(67, POLSCALES("STMOM"), v(TMOM_SCALE));
  a(68, POLSCALES("SLCB"), v(LCB_SCALE));
  a(69, POLSCALES("SSCB"), v(SCB_SCALE));
  a(70, POLSCALES("LSSFLOW"), v(LSFLOW_SCALE));
  a(71, POLSCALES("LSEFLOW"), v(LEFLOW_SCALE));
  a(72, POLSCALES("LSSMOM"), v(LSMOM_SCALE));
  a(73, POLSCALES("SATFLOW"), v(SATFLOW_SCALE));
  a(74, POLSCALES("CPSFLOW"), v(CPSFLOW_SCALE));
  a(75, POLSCALES("CDSFLOW"), v(CDSFLOW_SCALE));
  a(76, POLSCALES("CVSFLOW"), v(CVSFLOW_SCALE));
  a(77, POLSCALES("CISFLOW"), v(CISFLOW_SCALE));
  a(78, RMIN, 1e-5);
  a(79, TK.UPPER(), 273.15 + v(T_MAX));
  a(80, TK.LOWER(), 273.15 + v(T_MIN));
  // Initial values and scales of the chains and sites.
  for (auto& m : each(Z.MONSET))
    for (auto& i : each(SITES)) a(81, MU0(m, i), 1e-6);
  for (auto& m : each(Z.MONSET))
    for (auto& i : each(SITES)) a(82, MU0(m, i).SCALE(), 1e-6);
  for (auto& m : each(Z.MONSET))
    for (auto& i : each(SITES)) a(83, MU1(m, i), 0.001);
  for (auto& m : each(Z.MONSET))
    for (auto& i : each(SITES)) a(84, MU1(m, i).SCALE(), 0.001);
  for (auto& c : each(Z.CATSET)) a(85, CPS(c), 1e-6);
  for (auto& c : each(Z.CATSET)) a(86, CPS(c).SCALE(), 1e-6);
  for (auto& c : each(Z.CATSET))
    for (auto& i : each(SITES)) a(87, CVS(c, i), 1e-6);
  for (auto& c : each(Z.CATSET))
    for (auto& i : each(SITES)) a(88, CVS(c, i).SCALE(), 1e-6);
  for (auto& c : each(Z.CATSET))
    for (auto& i : each(SITES)) a(89, FRACCVS(c, i), 0);
  for (auto& i : each(SITES)) a(90, SUMCVS(i), 1e-6);
  for (auto& i : each(SITES)) a(91, SUMCVS(i).SCALE(), 1e-6);
  for (auto& i : each(SITES)) a(92, CAS(i), 1e-6);
  for (auto& i : each(SITES)) a(93, CAS(i).SCALE(), 1e-6);
  for (auto& c : each(Z.CATSET))
    for (auto& i : each(SITES)) a(94, CIS(c, i), 1e-6);
  for (auto& c : each(Z.CATSET))
    for (auto& i : each(SITES)) a(95, CIS(c, i).SCALE(), 1e-6);
  for (auto& c : each(Z.CATSET))
    for (auto& i : each(SITES)) a(96, FRACCIS(c, i), 0);
  for (auto& i : each(SITES)) a(97, SUMCIS(i), 1e-6);
  for (auto& i : each(SITES)) a(98, SUMCIS(i).SCALE(), 1e-6);
  for (auto& c : each(Z.CATSET)) a(99, CDS(c), 1e-6);
  for (auto& c : each(Z.CATSET)) a(100, CDS(c).SCALE(), 1e-6);
  for (auto& m : each(Z.MONSET))
    for (auto& i : each(SITES)) a(101, FEG(m, i), 0);
  a.fix(102, 103, MAX_SITES, v(GLOBALMAX_SITES));
  for (auto& i : each(SITES)) a(104, TAU(i), 1e-4);
  for (auto& i : each(SITES)) a(105, TAU(i).SCALE(), 1e-4);
  a(106, RGAS, 8.31439e-6);
}

void QZ_ZIEGLERNATTA4::Equations(Walker& w) {
#include "polymer/zieglernatta4/equations1.inc"
#include "polymer/zieglernatta4/equations2.inc"
#include "polymer/zieglernatta4/equations3.inc"
}

#include "polymer/zieglernatta4/helpers.inc"
#include "polymer/zieglernatta4/sums.inc"

QZ_DEFINE_MODEL(ZIEGLERNATTA4, "Model ZIEGLERNATTA4\tV11")
QZ_ARRAY_DEFINE(I, QZ_ZIEGLERNATTA4)
