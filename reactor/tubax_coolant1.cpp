#include "reactor/tubax_coolant1.h"

#include "reactor/options.h"

#include "frame/describe.h"

void QZ_TUBAX_COOLANT1::Members(MemberWalk& m) {
#include "reactor/tubax_coolant1.members"
}

int QZ_TUBAX_COOLANT1::Electrolytes() {
  return Is(v(TRUECOMPS), "Yes") && InSet(v(CVALIDPHASES), QZ_StrSetValue("Liquid-Only\"Vapor-Liquid\""))
             ? 1
             : 0;
}

bool QZ_TUBAX_COOLANT1::ValidPhases() {
  return Is(v(TRUECOMPS), "No") ||
         InSet(v(CVALIDPHASES), QZ_StrSetValue("Vapor-Liquid-Liquid\"Vapor-Only\""));
}

double QZ_TUBAX_COOLANT1::Sigma0000000024485060(QZ_IntegerSetIter& i) {
  const int n = v(i);
  return qz::Evaluate([&] { return SIGMA(c, ComponentList(), Z(c, n)); });
}

void QZ_TUBAX_COOLANT1::Assignments(Assigner& a) {
  using qz::reactor::OptionSet;
  auto& C = ComponentList();
  // The domain and the distributions over it, then the node sets from the
  // end node the domain computes.
  a(22, TEMPDIFFMODEL, "Point");
  a(23, XLEN.DISCRETIZATIONMETHOD, "BFD1");
  a(24, XLEN.HIGHESTORDERDERIVATIVE, 1);
  a(25, XLEN.LENGTH, 1);
  a(26, XLEN.SPACINGPREFERENCE, 0.1);
  a(27, H.HIGHESTORDERXDERIVATIVE, 1);
  a(28, P.HIGHESTORDERXDERIVATIVE, 1);
  a(29, NRANGE, QZ_IntSetValue(0, v(XLEN.ENDNODE)));
  a(30, NPOINTS, QZ_IntSetValue(1, v(XLEN.ENDNODE)));
  a(31, ENDNODE, v(XLEN.ENDNODE));
  // Bounds, specifications and defaults.
  for (auto& i : each(NRANGE)) a(32, T(i).UPPER(), v(T_MAX));
  for (auto& i : each(NRANGE)) a(33, T(i).LOWER(), v(T_MIN));
  for (auto& i : each(NRANGE)) a(34, T_PROCESS(i).UPPER(), v(T_MAX));
  for (auto& i : each(NRANGE)) a(35, T_PROCESS(i).LOWER(), v(T_MIN));
  a(36, P_DROP.SPEC(), QZ_Fixed);
  a.fix(37, 38, P_DROP_IN, 0.0);
  a(39, Q_EPS, 1);
  a(40, Q_EPS.LOWER(), 0);
  a(41, Q_EPS.UPPER(), 1);
  a(42, FSTARTRAMP, 0);
  a(43, FSTARTRAMP.SPEC(), QZ_Fixed);
  a.fix(44, 45, AFRAC, 0.0);
  a(46, NUVAR, 7);
  a(47, USERQ_FLUX, "No");
  a(48, ICOOL_TYPE, 0);
  a(49, NREALQ, 1);
  a(50, NINTQ, 1);
  a(51, NIWORKQ, 1);
  a(52, NRWORKQ, 1);
  for (auto& k : each(QZ_IntSetValue(1, v(NREALQ)))) a(53, REALQ(k).SPEC(), QZ_Fixed);
  for (auto& k : each(QZ_IntSetValue(1, v(NINTQ)))) a(54, INTQ(k).SPEC(), QZ_Fixed);
  a(55, TRUECOMPS, "No");
  for (auto& c : each(C))
    for (auto& i : each(NRANGE)) a(56, RATEELEC(c, i), 0.0);
  // The electrolyte chemistry, and whether the flash works on true
  // components.
  a(57, GLOBALCHEM, OptionSet(C, "CHEMISTRY"));
  a(58, SIMAPP, OptionSet(C, "TRUE-COMP"));
  for (auto& g : each(GLOBALCHEM))
    a(59, CHEMID, static_cast<const char*>(QZ_Concat("Chemistry.", g.String())));
  a(60, static_cast<QZ_STRINGPARAMETER&>(CHEMISTRYNAME), v(CHEMID));
  for (auto& s : each(SIMAPP)) a(61, SSIMAPP, s.String());
  if (Is(v(SSIMAPP), "Yes") && v(GLOBALCHEM) != QZ_StrSetValue("<none>\"") &&
      SizeOfSet(v(GLOBALCHEM)) != 0 &&
      InSet(v(CVALIDPHASES), QZ_StrSetValue("Liquid-Only\"Vapor-Liquid\"")))
    a(62, TRUECOMPS, "Yes");
  else
    a(63, TRUECOMPS, "No");
  // The electrolyte distributions and the electrolyte flashes.
  const int e = Electrolytes();
  for (auto& k : each(QZ_IntSetValue(1, e)))
    for (auto& c : each(C)) a(64, FC(k, c).HIGHESTORDERXDERIVATIVE, 1);
  for (auto& k : each(QZ_IntSetValue(1, e))) a(65, FH(k).HIGHESTORDERXDERIVATIVE, 1);
  const char* chemistry = v(CHEMISTRYNAME);
  if (Phases("Vapor-Only")) {
  } else if (Phases("Liquid-Only")) {
    if (!Is(v(TRUECOMPS), "No"))
      for (auto& i : each(NRANGE)) {
        a(66, PELIQ(i).VALIDPHASES, v(CVALIDPHASES));
        a(67, PELIQ(i).CHEMISTRYNAME, chemistry);
      }
  } else if (Phases("Vapor-Liquid")) {
    if (!Is(v(TRUECOMPS), "No"))
      for (auto& i : each(NRANGE)) {
        a(68, PEFLASH2(i).VALIDPHASES, v(CVALIDPHASES));
        a(69, PEFLASH2(i).CHEMISTRYNAME, chemistry);
      }
  }
}

void QZ_TUBAX_COOLANT1::Equations(Walker&) {}

QZ_DEFINE_MODEL(TUBAX_COOLANT1, "Model TUBAX_COOLANT1\tV11")
