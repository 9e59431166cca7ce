#include "junction/teesplitter.h"

#include <cmath>

#include "procedures/mathprocs.h"

#include "frame/describe.h"

void QZ_TEESPLITTER::Members(MemberWalk& m) {
#include "junction/teesplitter.members"
}

QZ_StrSetValue QZ_TEESPLITTER::Outlets() { return QZ_StrSetValue("leg\"product\""); }

int QZ_TEESPLITTER::PhaseOn(const char* phases) { return Is(v(VALIDPHASES), phases) ? 1 : 0; }

int QZ_TEESPLITTER::DistributionPoints() {
  int n = v(NPTSMWD);
  return Is(v(DISTRIBUTION), "On") && Is(v(POLYMER_IN_FEED), "Yes") ? n : 0;
}

bool QZ_TEESPLITTER::ReverseFlow() { return v(GLOBALRFLOW) && v(PDRIVEN); }

// Each point of the distribution once, from RARRAY(1) to RARRAY(n).
QZ_SetValue& QZ_TEESPLITTER::UnionFn000000002C8147B0() {
  static QZ_SetValue result;
  return qz::Union(result, QZ_IntSetValue(1, DistributionPoints()), [&](auto& i) {
    int point = v(RARRAY(i));
    return QZ_IntSetValue(point, point);
  });
}

// The list constructs of the equations, over current values: the split
// fractions, the components' standard volumes and fractions, the sites'
// moments.
double QZ_TEESPLITTER::Sigma000000002FEBD260() {
  return qz::Evaluate([&] { return SIGMA(k, Outlets(), SF(k)); });
}
double QZ_TEESPLITTER::Sigma000000002FEBD760() { return Sigma000000002FEBD260(); }
double QZ_TEESPLITTER::Sigma000000002FEBD920() { return Sigma000000002FEBD260(); }

double QZ_TEESPLITTER::Sigma000000002FEC2760() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z(c) * VLSTDC(c)); });
}
double QZ_TEESPLITTER::Sigma000000002FEC2960() {
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z(c)); });
}
double QZ_TEESPLITTER::Sigma000000002FEC2AE0() { return Sigma000000002FEC2760(); }
double QZ_TEESPLITTER::Sigma000000002FEC2C60() { return Sigma000000002FEC2960(); }

double QZ_TEESPLITTER::Sigma000000002FEC6A20() {
  return qz::Evaluate([&] { return SIGMA(i, SITES, POLSITE_IN(i, "SZMOM")); });
}
double QZ_TEESPLITTER::Sigma000000002FEC6F20(QZ_StringSetIter& segment) {
  return qz::Evaluate([&] { return SIGMA(i, SITES, POLSITESEG_IN(segment, i, "SSFLOW")); });
}
double QZ_TEESPLITTER::Sigma000000002FEC7FA0() {
  return qz::Evaluate([&] { return SIGMA(i, SITES, POLSITE_IN(i, "SSMOM")); });
}

void QZ_TEESPLITTER::Assignments(Assigner& a) {
  auto& C = ComponentList();
  // 1.0 over the number of components, taken afresh for each component.
  auto share = [&] { return 1.0 / SizeOfSet(v(C)); };

  a(55, NS, 3);
  a(56, PDRIVEN, v(GLOBALPDRIVEN));
  a(57, VALIDPHASES, "Vapor-Liquid");
  a(58, IN_F_AV, 0.0);
  a(59, OUT_P_AVREV, 0.0);
  a(60, OUT_LEG_AVREV, 0.0);
  a(61, T.UPPER(), v(T_MAX));
  a(62, T.LOWER(), v(T_MIN));
  for (auto& c : each(C)) a(63, VLSTDC(c).SPEC(), QZ_Fixed);
  for (auto& c : each(C)) a(64, X(c), share());
  for (auto& c : each(C)) a(65, X1(c), share());
  for (auto& c : each(C)) a(66, X2(c), share());
  for (auto& c : each(C)) a(67, Y(c), share());
  for (auto& c : each(C)) a(68, Z(c), share());
  for (auto& c : each(C)) a(69, Z_IN(c), share());
  a.fix(70, 71, DIAM, 0.1);
  a.fix(72, 73, KHEAD, 1.8);
  a.fix(74, 75, KHEADREV, 1.2);

  // Without reverse flow the flows are bounded below by 0 and the reverse
  // values the feed carries are fixed where the host matched them.
  if (!ReverseFlow()) {
    a(76, IN_F.F.LOWER(), 0.0);
    if (v(IN_F.TREV.ISMATCHED())) a(77, IN_F.TREV.SPEC(), QZ_Fixed);
    if (v(IN_F.HREV.ISMATCHED())) a(78, IN_F.HREV.SPEC(), QZ_Fixed);
    if (v(IN_F.VFREV.ISMATCHED())) a(79, IN_F.VFREV.SPEC(), QZ_Fixed);
    for (auto& c : each(C))
      if (v(IN_F.ZREV(c).ISMATCHED())) a(80, IN_F.ZREV(c).SPEC(), QZ_Fixed);
    for (auto& k : each(Outlets())) {
      a(81, FMASS(k).LOWER(), 0.0);
      a(82, FOUT(k).LOWER(), 0.0);
      a(83, FVLSTD(k).LOWER(), 0.0);
      a(84, FVOL(k).LOWER(), 0.0);
    }
    a(85, OUT_P.F.LOWER(), 0.0);
    a(86, OUT_LEG.F.LOWER(), 0.0);
  }
  // Flow driven, the leg's split fraction is given.
  if (!v(PDRIVEN)) {
    a(87, SF("LEG").SPEC(), QZ_Fixed);
    a(88, SF("PRODUCT").SPEC(), QZ_Free);
  } else {
    for (auto& k : each(Outlets())) a(89, SF(k).SPEC(), QZ_Free);
  }

  // The polymer and catalyst sets from the component list's options, handed
  // on to the ports and the straight line's property sub-model.
  a(90, POLYMER_IN_FEED, "No");
  a(91, CATALYST_IN_FEED, "No");
  auto distributionUnion = [&]() -> QZ_SetValue& { return UnionFn000000002C8147B0(); };
#include "junction/tee_polymer_sets.inc"
  if (Is(v(POLYMER_IN_FEED), "Yes")) polymerSets(IN_F, 116);
  if (Is(v(CATALYST_IN_FEED), "Yes")) catalystSets(IN_F, 123);
  if (Is(v(POLYMER_IN_FEED), "No")) {
    if (Is(v(CATALYST_IN_FEED), "Yes")) {
      productCatalystSets(OUT_P, 126);
      productCatalystSets(OUT_LEG, 129);
    }
  } else {
    productSets(OUT_P, 132);
    productSets(OUT_LEG, 141);
    subModelPolymer(150);
  }
}

void QZ_TEESPLITTER::Equations(Walker& w) {
#include "junction/teesplitter_equations.inc"
}

QZ_DEFINE_MODEL(TEESPLITTER, "Model TEESPLITTER\tV11")
