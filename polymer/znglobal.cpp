#include "polymer/znglobal.h"

#include <tuple>

#include "polymer/loops.h"
#include "frame/describe.h"

void QZ_ZNGLOBAL::Members(MemberWalk& m) {
#include "polymer/znglobal.members"
}

namespace {

using qz::polymer::Named;
using qz::polymer::Over;
using qz::polymer::Valid;
using qz::polymer::WithoutEmpty;

// The 28 reactions: name and code, in the order of the code sets and of the
// rate-parameter groups.
struct Reaction {
  const char* name;
  const char* code;
  QZ_STRINGSET QZ_ZNGLOBAL::*set;
};
constexpr Reaction kReactions[] = {
    {"ACT-SPON", "SSA", &QZ_ZNGLOBAL::SSASET},
    {"ACT-COCAT", "SAC", &QZ_ZNGLOBAL::SACSET},
    {"ACT-EDONOR", "SAE", &QZ_ZNGLOBAL::SAESET},
    {"ACT-H2", "SAH", &QZ_ZNGLOBAL::SAHSET},
    {"ACT-MON", "SAM", &QZ_ZNGLOBAL::SAMSET},
    {"CHAIN-INI", "CI", &QZ_ZNGLOBAL::CISET},
    {"PROPAGATION", "CP", &QZ_ZNGLOBAL::CPSET},
    {"CHAT-MON", "CTM", &QZ_ZNGLOBAL::CTMSET},
    {"CHAT-AGENT", "CTA", &QZ_ZNGLOBAL::CTASET},
    {"CHAT-SOL", "CTS", &QZ_ZNGLOBAL::CTSSET},
    {"CHAT-COCAT", "CTC", &QZ_ZNGLOBAL::CTCSET},
    {"CHAT-H2", "CTH", &QZ_ZNGLOBAL::CTHSET},
    {"CHAT-EDONOR", "CTE", &QZ_ZNGLOBAL::CTESET},
    {"CHAT-SPON", "SCT", &QZ_ZNGLOBAL::SCTSET},
    {"DEACT-POISON", "SDP", &QZ_ZNGLOBAL::SDPSET},
    {"DEACT-COCAT", "SDC", &QZ_ZNGLOBAL::SDCSET},
    {"DEACT-MON", "SDM", &QZ_ZNGLOBAL::SDMSET},
    {"DEACT-EDONOR", "SDE", &QZ_ZNGLOBAL::SDESET},
    {"DEACT-H2", "SDH", &QZ_ZNGLOBAL::SDHSET},
    {"DEACT-SPON", "SSD", &QZ_ZNGLOBAL::SSDSET},
    {"COCAT-POISON", "CCP", &QZ_ZNGLOBAL::CCPSET},
    {"FSINH-H2", "SIH", &QZ_ZNGLOBAL::SIHSET},
    {"RSINH-H2", "SRH", &QZ_ZNGLOBAL::SRHSET},
    {"FSINH-POISON", "SIP", &QZ_ZNGLOBAL::SIPSET},
    {"RSINH-POISON", "SRP", &QZ_ZNGLOBAL::SRPSET},
    {"TDB-POLY", "TDB", &QZ_ZNGLOBAL::TDBSET},
    {"ATACT-PROP", "ATA", &QZ_ZNGLOBAL::ATASET},
    {"CAT-ACTIVATE", "ACC", &QZ_ZNGLOBAL::ACCSET},
};

}  // namespace

QZ_SetValue& QZ_ZNGLOBAL::UnionFn000000002163C930() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NCAT)), [&](auto& i) { return Named(v(CATALYST(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn000000002163D7F0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NCOCAT)), [&](auto& i) { return Named(v(COCATALYST(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn000000002163DBF0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NMON)), [&](auto& i) { return Named(v(MONOMER(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn000000002163F5F0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NH2)), [&](auto& i) { return Named(v(HYDROGEN(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn000000002163F4B0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NPOI)), [&](auto& i) { return Named(v(POISON(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn0000000021640C30() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NPRECAT)), [&](auto& i) { return Named(v(PRECATALYST(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn0000000021642130() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NSOL)), [&](auto& i) { return Named(v(SOLVENT(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn00000000216425F0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NAG)), [&](auto& i) { return Named(v(AGENT(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn0000000021644930() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NDONOR)), [&](auto& i) { return Named(v(DONOR(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn0000000021645570() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, v(NBYP)), [&](auto& i) { return Named(v(BYPRODUCT(i))); });
}
QZ_SetValue& QZ_ZNGLOBAL::UnionFn000000002164BBB0() {
  static QZ_SetValue result;
  return qz::Union(result, ALLZNREACTIONS, [&](auto& r) { return Named(v(RXNARRAY(r))); });
}

void QZ_ZNGLOBAL::Assignments(Assigner& a) {
  auto& C = ComponentList();
  const SUValue& names = C.CurrentValue();
  // The roles: one catalyst and one monomer by default; each name chosen
  // among the components; each role set the names given.
  a(11, NCAT, 1);
  for (auto& i : each(QZ_IntSetValue(1, v(NCAT)))) a(12, Valid(CATALYST(i)), names);
  a(13, CATSET, WithoutEmpty(UnionFn000000002163C930()));
  a(14, NCOCAT, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NCOCAT)))) a(15, Valid(COCATALYST(i)), names);
  a(16, COCATSET, WithoutEmpty(UnionFn000000002163D7F0()));
  a(17, NMON, 1);
  for (auto& i : each(QZ_IntSetValue(1, v(NMON)))) a(18, Valid(MONOMER(i)), names);
  a(19, MONSET, WithoutEmpty(UnionFn000000002163DBF0()));
  a(20, NH2, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NH2)))) a(21, Valid(HYDROGEN(i)), names);
  a(22, H2SET, WithoutEmpty(UnionFn000000002163F5F0()));
  a(23, NPOI, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NPOI)))) a(24, Valid(POISON(i)), names);
  a(25, POISET, WithoutEmpty(UnionFn000000002163F4B0()));
  a(26, NPRECAT, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NPRECAT)))) a(27, Valid(PRECATALYST(i)), names);
  a(28, PRECATSET, WithoutEmpty(UnionFn0000000021640C30()));
  a(29, NSOL, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NSOL)))) a(30, Valid(SOLVENT(i)), names);
  a(31, SOLSET, WithoutEmpty(UnionFn0000000021642130()));
  a(32, NAG, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NAG)))) a(33, Valid(AGENT(i)), names);
  a(34, AGSET, WithoutEmpty(UnionFn00000000216425F0()));
  a(35, NDONOR, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NDONOR)))) a(36, Valid(DONOR(i)), names);
  a(37, DONSET, WithoutEmpty(UnionFn0000000021644930()));
  a(38, NBYP, 0);
  for (auto& i : each(QZ_IntSetValue(1, v(NBYP)))) a(39, Valid(BYPRODUCT(i)), names);
  a(40, BYPSET, WithoutEmpty(UnionFn0000000021645570()));

  // Segments and sites, from the component list's options.
  a(41, SEGMENTS, C.Options()("SEGMENTS"));
  for (auto& m : each(MONSET)) a(42, Valid(SEGMON(m)), SEGMENTS.CurrentValue());
  a(43, Valid(TDB), SEGMENTS.CurrentValue());
  // The segment named; no name leaves the set empty (not the set of the
  // empty name, which would give the terminal-double-bond parameters an
  // element with no segment).
  const char* tdb = v(TDB);
  if (tdb && *tdb)
    a(44, TDBSEG, tdb);
  else
    a(44, TDBSEG, QZ_SetValue());
  a(45, NSITES, IntegerValue(C.Options()("SITES")));
  a(46, SITES, QZ_IntSetValue(1, v(NSITES)));

  // The reaction table and the selection. A reaction passed over gets the
  // empty name, so that one selected before and no longer leaves its code.
  a(47, ALLZNREACTIONS,
    QZ_StrSetValue("ACT-COCAT\"ACT-EDONOR\"ACT-H2\"ACT-MON\"ACT-SPON\"ATACT-PROP\"CAT-ACTIVATE\""
                   "CHAIN-INI\"CHAT-AGENT\"CHAT-COCAT\"CHAT-EDONOR\"CHAT-H2\"CHAT-MON\"CHAT-SOL\""
                   "CHAT-SPON\"COCAT-POISON\"DEACT-COCAT\"DEACT-EDONOR\"DEACT-H2\"DEACT-MON\""
                   "DEACT-POISON\"DEACT-SPON\"FSINH-H2\"FSINH-POISON\"PROPAGATION\"RSINH-H2\""
                   "RSINH-POISON\"TDB-POLY\""));
  int k = 0;
  for (const Reaction& r : kReactions) a(48 + k++, RXNCODE(r.name), r.code);
  for (auto& r : each(ALLZNREACTIONS)) a(76, REACTION(r), "No");
  a(77, RXNSET, QZ_SetValue());
  for (auto& r : each(ALLZNREACTIONS)) {
    if (!Is("No", v(REACTION(r))))
      a(78, RXNARRAY(r), v(RXNCODE(r)));
    else
      a(78, RXNARRAY(r), "");
  }
  a(79, RXNSET, WithoutEmpty(UnionFn000000002164BBB0()));
  k = 0;
  for (const Reaction& r : kReactions)
    a(80 + k++, this->*r.set, qz::Intersect(Named(r.code), RXNSET.CurrentValue()));

  // The rate parameters of each reaction.
  Over(a, SSASET, SITES, CATSET).rates(108, K0_SSA, AE_SSA, ORD_SSA, TR_SSA);
  Over(a, SACSET, SITES, CATSET, COCATSET).rates(114, K0_SAC, AE_SAC, ORD_SAC, TR_SAC);
  Over(a, SAESET, SITES, CATSET, DONSET).rates(120, K0_SAE, AE_SAE, ORD_SAE, TR_SAE);
  Over(a, SAHSET, SITES, CATSET, H2SET).rates(126, K0_SAH, AE_SAH, ORD_SAH, TR_SAH);
  Over(a, SAMSET, SITES, CATSET, MONSET).rates(132, K0_SAM, AE_SAM, ORD_SAM, TR_SAM);
  Over(a, CISET, SITES, MONSET).rates(138, K0_CI, AE_CI, ORD_CI, TR_CI);
  Over(a, CPSET, SITES, MONSET, MONSET).rates(144, K0_CP, AE_CP, ORD_CP, TR_CP);
  Over(a, CTMSET, SITES, MONSET, MONSET).transfer(150, K0_CTM, AE_CTM, ORD_CTM, TR_CTM, TDBF_CTM);
  Over(a, CTASET, SITES, MONSET, AGSET).transfer(158, K0_CTA, AE_CTA, ORD_CTA, TR_CTA, TDBF_CTA);
  Over(a, CTSSET, SITES, MONSET, SOLSET).transfer(166, K0_CTS, AE_CTS, ORD_CTS, TR_CTS, TDBF_CTS);
  Over(a, CTCSET, SITES, MONSET, COCATSET).transfer(174, K0_CTC, AE_CTC, ORD_CTC, TR_CTC, TDBF_CTC);
  Over(a, CTHSET, SITES, MONSET, H2SET).transfer(182, K0_CTH, AE_CTH, ORD_CTH, TR_CTH, TDBF_CTH);
  Over(a, CTESET, SITES, MONSET, DONSET).transfer(190, K0_CTE, AE_CTE, ORD_CTE, TR_CTE, TDBF_CTE);
  Over(a, SCTSET, SITES, MONSET).transfer(198, K0_SCT, AE_SCT, ORD_SCT, TR_SCT, TDBF_SCT);
  Over(a, SDPSET, SITES, POISET).rates(206, K0_SDP, AE_SDP, ORD_SDP, TR_SDP);
  Over(a, SDCSET, SITES, COCATSET).rates(212, K0_SDC, AE_SDC, ORD_SDC, TR_SDC);
  Over(a, SDMSET, SITES, MONSET).rates(218, K0_SDM, AE_SDM, ORD_SDM, TR_SDM);
  Over(a, SDESET, SITES, DONSET).rates(224, K0_SDE, AE_SDE, ORD_SDE, TR_SDE);
  Over(a, SDHSET, SITES, H2SET).rates(230, K0_SDH, AE_SDH, ORD_SDH, TR_SDH);
  // Spontaneous site deactivation has no order.
  auto ssd = Over(a, SSDSET, SITES);
  ssd.zero(236, K0_SSD);
  ssd.fix(237, K0_SSD);
  ssd.zero(238, AE_SSD);
  ssd.fix(239, AE_SSD);
  ssd.fix(240, TR_SSD);
  Over(a, CCPSET, COCATSET, POISET).rates(241, K0_CCP, AE_CCP, ORD_CCP, TR_CCP);
  Over(a, SIHSET, SITES, H2SET).rates(247, K0_SIH, AE_SIH, ORD_SIH, TR_SIH);
  Over(a, SRHSET, SITES, H2SET).rates(253, K0_SRH, AE_SRH, ORD_SRH, TR_SRH);
  Over(a, SIPSET, SITES, POISET).rates(259, K0_SIP, AE_SIP, ORD_SIP, TR_SIP);
  Over(a, SRPSET, SITES, POISET).rates(265, K0_SRP, AE_SRP, ORD_SRP, TR_SRP);
  Over(a, TDBSET, SITES, MONSET, TDBSEG).rates(271, K0_TDB, AE_TDB, ORD_TDB, TR_TDB);
  Over(a, ATASET, SITES, MONSET, MONSET).rates(277, K0_ATA, AE_ATA, ORD_ATA, TR_ATA);
  Over(a, ACCSET, PRECATSET, CATSET).rates(283, K0_ACC, AE_ACC, ORD_ACC, TR_ACC);
}

void QZ_ZNGLOBAL::Equations(Walker&) {}

QZ_DEFINE_MODEL(ZNGLOBAL, "Structure ZNGLOBAL\tV11")
QZ_STRUCTURE_REF_DEFINE(QZ_ZNGLOBAL)
