#include "frame/materialstream.h"
#include "frame/describe.h"

void QZ_MATERIALSTREAMKDX::Members(MemberWalk& m) {
#include "frame/materialstream.members"
}

void QZ_MATERIALSTREAMKDX::Assignments(Assigner& a) {
  a(3, NCOMP, v(ComponentList()).SetSize());
  a(4, F.RECORD(), true);
  a(5, FM.RECORD(), true);
  a(6, T.RECORD(), true);
  a(7, T.UPPER(), v(T_MAX));
  a(8, T.LOWER(), v(T_MIN));
  a(9, P.RECORD(), true);
  for (auto& i : each(ComponentList())) a(10, ZN(i).RECORD(), true);
  for (auto& i : each(ComponentList())) a(11, ZMN(i).RECORD(), true);
}

void QZ_MATERIALSTREAMKDX::Equations(Walker& w) {
  w.statement(1, [&] {
    if (!(v(IN_F.ISCONNECTED) || v(OUT_P.ISCONNECTED))) return;
    QZ_COMPONENTLISTNAME& CL = ComponentList();
    const SUValue& CL_IN = v(IN_F.ComponentList());
    const SUValue& CL_OUT = v(OUT_P.ComponentList());
    if (v(NCOMP) != 0)
      w.call(procedure<QZProc_PMOLWEIGHTS>(1, 0x2DDFC8E0).flag(1).list(CL), MWC);
    w.eq(2, MW - (SIGMA(i, qz::Intersect(v(CL), CL_IN), MWC(i) * IN_F.Z(i)) +
                  75.0 * max(1 - SIGMA(i, CL_IN, IN_F.Z(i)), 0)));
    w.eq(3, FM - F * MW);
    w.eq(4, 1.0 - RHO * IN_F.V);
    w.eq(5, RHOM - RHO * MW);
    if (FR.CurrSpec() == QZ_Fixed || v(FR.ISCONNECTED())) {
      w.eq(6, FR * IN_F.FRAC - F);
      w.eq(7, FMR - FM);
    } else if (FMR.CurrSpec() == QZ_Fixed || v(FMR.ISCONNECTED())) {
      w.eq(8, FMR * IN_F.FRAC - FM);
      w.eq(9, FR - F);
    } else {
      w.eq(10, FMR - FM);
      w.eq(11, FR - F);
    }
    w.eq(12, OUT_P.F - F);
    for (auto& i : each(qz::Intersect(CL_OUT, v(CL)))) w.eq(13, OUT_P.Z(i) - ZN(i));
    w.eq(14, OUT_P.P - P);
    w.eq(15, OUT_P.T - T);
    for (auto& i : each(CL))
      w.eq(16, ZMN(i) * (1e-05 + SIGMA(j, CL, MWC(j) * ZN(j))) -
                   SIGMA(k, CL, ZN(k)) * ZN(i) * MWC(i));
    w.eq(17, OUT_P.F - IN_F.F);
    w.eq(18, OUT_P.T - IN_F.T);
    w.eq(19, OUT_P.P - IN_F.P);
    for (auto& i : each(qz::Intersect(CL_OUT, CL_IN))) w.eq(20, OUT_P.Z(i) - IN_F.Z(i));
    w.eq(21, OUT_P.H - IN_F.H);
    w.eq(22, OUT_P.V - IN_F.V);
    w.eq(23, OUT_P.FRAC - IN_F.FRAC);
  });
}

double QZ_MATERIALSTREAMKDX::Sigma000000002DE380B0() {
  return qz::Evaluate([&] {
    return SIGMA(i, qz::Intersect(v(ComponentList()), v(IN_F.ComponentList())),
                 MWC(i) * IN_F.Z(i));
  });
}

double QZ_MATERIALSTREAMKDX::Sigma000000002DE38F70() {
  return qz::Evaluate([&] { return SIGMA(i, IN_F.ComponentList(), IN_F.Z(i)); });
}

double QZ_MATERIALSTREAMKDX::Sigma000000002DE39430(QZ_StringSetIter&) {
  return qz::Evaluate([&] { return SIGMA(k, ComponentList(), ZN(k)); });
}

double QZ_MATERIALSTREAMKDX::Sigma000000002DE39770(QZ_StringSetIter&) {
  return qz::Evaluate([&] { return SIGMA(j, ComponentList(), MWC(j) * ZN(j)); });
}

QZ_DEFINE_MODEL(MATERIALSTREAMKDX, "Model MATERIALSTREAMKDX\tV11")
