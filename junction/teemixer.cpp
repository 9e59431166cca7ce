#include "junction/teemixer.h"

#include <cmath>

#include "procedures/mathprocs.h"

#include "frame/describe.h"

void QZ_TEEMIXER::Members(MemberWalk& m) {
#include "junction/teemixer.members"
}

int QZ_TEEMIXER::PhaseOn(const char* phases) { return Is(v(VALIDPHASES), phases) ? 1 : 0; }

int QZ_TEEMIXER::DistributionPoints() {
  int n = v(NPTSMWD);
  bool on = Is(v(DISTRIBUTION), "On") &&
            (Is(v(POLYMER_IN_FEED), "Yes") || Is(v(POLYMER_IN_LEG), "Yes"));
  return on ? n : 0;
}

bool QZ_TEEMIXER::ReverseFlow() { return v(GLOBALRFLOW) && v(PDRIVEN); }

// Each point of the distribution once, from RARRAY(1) to RARRAY(n).
QZ_SetValue& QZ_TEEMIXER::UnionFn000000002C755970() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, DistributionPoints()), [&](auto& i) {
    int point = v(RARRAY(i));
    return QZ_IntSetValue(point, point);
  });
}

// The list constructs of the equations, over current values.
double QZ_TEEMIXER::Sigma000000002FD79780() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z(c) * VLSTDC(c)); });
}

double QZ_TEEMIXER::Sigma000000002FED2AE0() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z(c)); });
}

double QZ_TEEMIXER::Sigma000000002FED8EA0() {
  return qz::Evaluate([&] { return SIGMA(i, SITES, POLSITE_IN(i, "SZMOM")); });
}

double QZ_TEEMIXER::Sigma000000002FED8F20() {
  return qz::Evaluate([&] { return SIGMA(i, SITES, POLSITE_IN(i, "SSMOM")); });
}

double QZ_TEEMIXER::Sigma000000002FED8FE0(QZ_StringSetIter& segment) {
  return qz::Evaluate([&] { return SIGMA(i, SITES, POLSITESEG_IN(segment, i, "SSFLOW")); });
}

void QZ_TEEMIXER::Assignments(Assigner& a) {
  auto& C = ComponentList();
  // 1.0 over the number of components, taken afresh for each component.
  auto share = [&] { return 1.0 / SizeOfSet(v(C)); };
  a(49, NS, 3);
  a(50, PDRIVEN, v(GLOBALPDRIVEN));
  a(51, VALIDPHASES, "Vapor-Liquid");
  a(52, IN_F_AV, 0.0);
  a(53, IN_LEG_AV, 0.0);
  a(54, OUT_P_AVREV, 0.0);
  a(55, T.UPPER(), v(T_MAX));
  a(56, T.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(57, VLSTDC(c).SPEC(), QZ_Fixed);
  for (auto& c : each(C)) a(58, X(c), share());
  for (auto& c : each(C)) a(59, X1(c), share());
  for (auto& c : each(C)) a(60, X2(c), share());
  for (auto& c : each(C)) a(61, Y(c), share());
  for (auto& c : each(C)) a(62, Z(c), share());
  for (auto& c : each(C)) a(63, Z_IN(c), share());
  a.fix(64, 65, DIAM, 0.1);
  a.fix(66, 67, KHEAD, 1.2);
  a.fix(68, 69, KHEADREV, 1.8);
  a(70, P_DROPR, 0.0);
  a(71, P_DROPR.SPEC(), QZ_Fixed);

  // Without reverse flow the flows are bounded below by 0 and the reverse
  // values the feeds carry are fixed where the host matched them.
  if (!ReverseFlow()) {
    a(72, IN_F.F.LOWER(), 0.0);
    a(73, IN_LEG.F.LOWER(), 0.0);
    if (v(IN_F.TREV.ISMATCHED())) a(74, IN_F.TREV.SPEC(), QZ_Fixed);
    if (v(IN_F.HREV.ISMATCHED())) a(75, IN_F.HREV.SPEC(), QZ_Fixed);
    if (v(IN_F.VFREV.ISMATCHED())) a(76, IN_F.VFREV.SPEC(), QZ_Fixed);
    for (auto& c : each(C))
      if (v(IN_F.ZREV(c).ISMATCHED())) a(77, IN_F.ZREV(c).SPEC(), QZ_Fixed);
    if (v(IN_LEG.TREV.ISMATCHED())) a(78, IN_LEG.TREV.SPEC(), QZ_Fixed);
    if (v(IN_LEG.TREV.ISMATCHED())) a(79, IN_LEG.TREV.SPEC(), QZ_Fixed);
    if (v(IN_LEG.HREV.ISMATCHED())) a(80, IN_LEG.HREV.SPEC(), QZ_Fixed);
    if (v(IN_LEG.VFREV.ISMATCHED())) a(81, IN_LEG.VFREV.SPEC(), QZ_Fixed);
    for (auto& c : each(C))
      if (v(IN_LEG.ZREV(c).ISMATCHED())) a(82, IN_LEG.ZREV(c).SPEC(), QZ_Fixed);
    a(83, OUT_P.F.LOWER(), 0.0);
    a(84, FMASS.LOWER(), 0.0);
    a(85, FOUT.LOWER(), 0.0);
    a(86, FVLSTD.LOWER(), 0.0);
    a(87, FVOL.LOWER(), 0.0);
  }

  // The polymer and catalyst sets from the component list's options.
  a(88, POLYMER_IN_FEED, "No");
  a(89, POLYMER_IN_LEG, "No");
  a(90, CATALYST_IN_FEED, "No");
  a(91, CATALYST_IN_LEG, "No");
  auto distributionUnion = [&]() -> QZ_SetValue& { return UnionFn000000002C755970(); };
#include "junction/tee_polymer_sets.inc"
  if (Is(v(POLYMER_IN_FEED), "Yes")) polymerSets(IN_F, 116);
  if (Is(v(POLYMER_IN_LEG), "Yes")) polymerSets(IN_LEG, 123);
  if (Is(v(CATALYST_IN_FEED), "Yes")) catalystSets(IN_F, 130);
  if (Is(v(CATALYST_IN_LEG), "Yes")) catalystSets(IN_LEG, 133);

  // The product's sets, and the polymer of the mixture's sub-model.
  if (Is(v(POLYMER_IN_FEED), "No") && Is(v(POLYMER_IN_LEG), "No")) {
    if (Is(v(CATALYST_IN_FEED), "Yes") || Is(v(CATALYST_IN_LEG), "Yes"))
      productCatalystSets(OUT_P, 136);
  } else {
    productSets(OUT_P, 139);
    subModelPolymer(148);
  }
}

void QZ_TEEMIXER::Equations(Walker& w) {
#include "junction/teemixer_equations.inc"
}

QZ_DEFINE_MODEL(TEEMIXER, "Model TEEMIXER\tV11")
