#include "reactor/tubax_tcool1.h"

#include <string>

#include "frame/describe.h"

void QZ_TUBAX_TCOOL1::Members(MemberWalk& m) {
#include "reactor/tubax_tcool1.members"
}

void QZ_TUBAX_TCOOL1::Assignments(Assigner& a) {
  auto& C = ComponentList();
  a(6, NRANGE, QZ_IntSetValue(0, v(NPTS)));
  a(7, FEEDIDX, 0);
  // The coolant temperatures within the global limits; the dummy coolant
  // stream fixed.
  a(8, T_COOL.SPEC(), QZ_Fixed);
  a(9, T_COOL.UPPER(), v(T_MAX));
  a(10, T_COOL.LOWER(), v(T_MIN));
  for (auto& i : each(NRANGE)) a(11, T_COOL_(i).UPPER(), v(T_MAX));
  for (auto& i : each(NRANGE)) a(12, T_COOL_(i).LOWER(), v(T_MIN));
  a(13, P_COOL.SPEC(), QZ_Fixed);
  for (auto& i : each(NRANGE)) a(14, P_COOL_(i).SPEC(), QZ_Fixed);
  for (auto& i : each(NRANGE)) a(15, P_COOL_(i), v(P_COOL));
  for (auto& c : each(C)) a(16, Z_COOL(c).SPEC(), QZ_Fixed);
  for (auto& c : each(C)) a(17, Z_COOL(c), 1.0 / SizeOfSet(v(C)));
  a(18, VF_COOL.SPEC(), QZ_Fixed);
  a(19, VF_COOL, 0);
  for (auto& i : each(NRANGE)) a(20, VF_COOL_(i).SPEC(), QZ_Fixed);
  for (auto& i : each(NRANGE)) a(21, VF_COOL_(i), 0);
  a(22, F_COOL.SPEC(), QZ_Fixed);
  a(23, RHOM_COOL.SPEC(), QZ_Fixed);
  a(24, HM_COOL.SPEC(), QZ_Fixed);
  for (auto& i : each(NRANGE)) a(25, RHOM_COOL_(i).SPEC(), QZ_Fixed);
  for (auto& i : each(NRANGE)) a(26, HM_COOL_(i).SPEC(), QZ_Fixed);
  for (auto& i : each(NRANGE)) a(27, T_PROCESS(i).UPPER(), v(T_MAX));
  for (auto& i : each(NRANGE)) a(28, T_PROCESS(i).LOWER(), v(T_MIN));
  // The tube and bed data are the reactor's.
  for (auto& i : each(NRANGE)) a(29, DIAM_(i).SPEC(), QZ_Free);
  a(30, L.SPEC(), QZ_Free);
  for (auto& i : each(NRANGE)) a(31, L_PROFILE(i).SPEC(), QZ_Free);
  a(32, ANGLE.SPEC(), QZ_Free);
  a(33, ELEVATION.SPEC(), QZ_Free);
  a(34, ROUGHNESS.SPEC(), QZ_Free);
  a(35, AFRAC.SPEC(), QZ_Fixed);
  a(36, AFRAC, 0.0);
  a(37, VOIDAGE.SPEC(), QZ_Free);
  a(38, DIA_PART.SPEC(), QZ_Free);
  a(39, SPHERICITY.SPEC(), QZ_Free);
  a(40, NTUBE.SPEC(), QZ_Free);
  // The user heat-flux routine: off, with its sizes and constants.
  a(41, USERQ_FLUX, "No");
  a(42, NUVAR, 7);
  a(43, ICOOL_TYPE, 5);
  a(44, NREALQ, 1);
  a(45, NINTQ, 1);
  a(46, NIWORKQ, 1);
  a(47, NRWORKQ, 1);
  for (auto& k : each(QZ_IntSetValue(1, v(NREALQ)))) a(48, REALQ(k).SPEC(), QZ_Fixed);
  for (auto& k : each(QZ_IntSetValue(1, v(NINTQ)))) a(49, INTQ(k).SPEC(), QZ_Fixed);
}

void QZ_TUBAX_TCOOL1::Equations(Walker& w) {
  auto& C = ComponentList();
  const char* user = v(USERQ_FLUX);
  const char* cooling = v(CTYPE);
  // The coolant's feed point must be a profile point.
  if (Is(user, "Yes") && Is(cooling, "TCool-Prof") && !InSet(v(FEEDIDX), v(NRANGE))) {
    if (w.mode() == Walker::SetUp) {
      const std::string text = "FEEDIDX " + std::to_string(v(FEEDIDX)) +
                               " is no profile point: the coolant's feed lies in 0.." +
                               std::to_string(v(NPTS));
      QZ_HostMessage(this, QZ_MessageError, text.c_str());
      w.refuse(-1);
    }
    return;
  }
  // The user routine's call at point i, its coolant temperatures at the
  // feed and at the point.
  auto flux = [&](auto call, auto& i, auto& feed, auto& local) {
    w.call(call.mode(50).list(C), BLOCKID, ICOOL_TYPE, L, DIAM_(i), L_PROFILE(i), ANGLE,
           ELEVATION, ROUGHNESS, AFRAC, NTUBE, VOIDAGE, DIA_PART, SPHERICITY, T_PROCESS(0),
           P_PROCESS(0), VECTOR(c, C, Z_PROCESS(c, 0)), F_PROCESS(0), VF_PROCESS(0),
           RHOM_PROCESS(0), HM_PROCESS(0), MW_PROCESS(0), T_PROCESS(i), P_PROCESS(i),
           VECTOR(c, C, Z_PROCESS(c, i)), F_PROCESS(i), VF_PROCESS(i), RHOM_PROCESS(i),
           HM_PROCESS(i), MW_PROCESS(i), feed, P_COOL, Z_COOL, F_COOL, VF_COOL, RHOM_COOL,
           HM_COOL, MW_COOL, local, P_COOL, VF_COOL, RHOM_COOL, HM_COOL,
           VECTOR(k, QZ_IntSetValue(1, v(NINTQ)), INTQ(k)),
           VECTOR(k, QZ_IntSetValue(1, v(NREALQ)), REALQ(k)), NIWORKQ, NRWORKQ, Q_FLUX(i),
           VECTOR(k, QZ_IntSetValue(1, v(NUVAR)), UVARS(i, k)));
  };
  w.statement(1, [&] {
    if (Is(user, "No")) {
      if (Is(cooling, "TCool-Spec"))
        for (auto& i : each(NRANGE)) w.eq(1, Q_FLUX(i) - U * (T_PROCESS(i) - T_COOL));
      else if (Is(cooling, "TCool-Prof"))
        for (auto& i : each(NRANGE)) w.eq(2, Q_FLUX(i) - U * (T_PROCESS(i) - T_COOL_(i)));
    } else if (Is(user, "Yes")) {
      if (Is(cooling, "TCool-Spec")) {
        for (auto& i : each(NRANGE))
          flux(procedure<QZProc_PTBQFLUX_USER>(3, 608049536), i, T_COOL, T_COOL);
      } else if (Is(cooling, "TCool-Prof")) {
        for (auto& i : each(NRANGE))
          flux(procedure<QZProc_PTBQFLUX_USER>(4, 608048080), i, T_COOL_(v(FEEDIDX)),
               T_COOL_(i));
      }
    }
  });
}

QZ_DEFINE_MODEL(TUBAX_TCOOL1, "Model TUBAX_TCOOL1\tV11")
