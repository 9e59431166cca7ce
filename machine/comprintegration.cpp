#include "machine/comprintegration.h"

#include <algorithm>
#include <limits>

#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_COMPRINTEGRATIONSTEP_COMPRINTEGRATION, "Equal DelP",
                      "Equal DelP\"Equal PRatio\"")
QZ_DEFINE_STRING_TYPE(QZ_COMPRINTEGRATIONMETHOD_COMPRINTEGRATION, "Direct Method",
                      "Direct Method\"N Method\"")

// The sets of the flash arrays are registered right before them: the first
// holds 1 for the array of the phase option, the second the interior points.
void QZ_COMPRINTEGRATION::Members(MemberWalk& m) {
#include "machine/comprintegration.members"
}

QZ_IntSetValue QZ_COMPRINTEGRATION::Uses(const char* phases) {
  return QZ_IntSetValue(1, Is(v(*VALIDPHASES), phases) ? 1 : 0);
}

QZ_IntSetValue QZ_COMPRINTEGRATION::Interior() { return QZ_IntSetValue(2, v(NINTERVALS)); }

double QZ_COMPRINTEGRATION::Sigma0000000023EE4720() {
  return qz::Evaluate([&] { return SIGMA(k, QZ_IntSetValue(1, v(NINTERVALS)), HEAD(k)); });
}

void QZ_COMPRINTEGRATION::Assignments(Assigner& a) {
  a(17, INTEGRATIONSTEP, "Equal Delp");
  a(18, INTEGRATIONMETHOD, "Direct Method");
  a(19, NINTERVALS, 5);
  a(20, NPOINTS, QZ_IntSetValue(1, WholeNumber(v(NINTERVALS) + 1LL)));
  a(21, NINTVL, QZ_IntSetValue(1, v(NINTERVALS)));
  a(22, PRATIOSTEP.SPEC(), QZ_Fixed);
  a(23, PRATIOSTEP, 1.25);
  a(24, PRATIOLASTSTEP, 1.375);
  for (auto& i : each(NPOINTS)) a(25, TEMP(i).UPPER(), v(*T_MAX));
  for (auto& i : each(NPOINTS)) a(26, TEMP(i).LOWER(), v(*T_MIN));
}

// The phase properties of an end point (suction: point 1, discharge: point
// NINTERVALS + 1) equal the model's own suction or discharge values.
void QZ_COMPRINTEGRATION::Ends(Walker& w, int first, bool suction) {
  auto& C = ComponentList();
  const int e = suction ? 1 : WholeNumber(v(NINTERVALS) + 1LL);
  auto tie = [&](int name, auto& point, auto& in, auto& out) {
    if (suction)
      w.eq(name, point(e) - in);
    else
      w.eq(name, point(e) - out);
  };
  auto tieEach = [&](int name, auto& point, auto& in, auto& out) {
    for (auto& c : each(C)) {
      if (suction)
        w.eq(name, point(e, c) - in(c));
      else
        w.eq(name, point(e, c) - out(c));
    }
  };
  const char* phases = v(*VALIDPHASES);
  if (Is(phases, "Vapor-Liquid")) {
    tie(first, RHOL, RHOL_IN, RHOL_OUT);
    tie(first + 1, RHOV, RHOV_IN, RHOV_OUT);
    tie(first + 2, HL, HL_IN, HL_OUT);
    tie(first + 3, HV, HV_IN, HV_OUT);
    tie(first + 4, MWL, MWL_IN, MWL_OUT);
    tie(first + 5, MWV, MWV_IN, MWV_OUT);
    tie(first + 6, VF, VF_IN, VF_OUT);
    tie(first + 7, LF, LF_IN, LF_OUT);
    tieEach(first + 8, X, X_IN, X_OUT);
    tieEach(first + 9, Y, Y_IN, Y_OUT);
  } else if (InSet(phases, QZ_StrSetValue("Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""))) {
    tie(first + 10, RHOL1, RHOL1_IN, RHOL1_OUT);
    tie(first + 11, RHOL2, RHOL2_IN, RHOL2_OUT);
    tie(first + 12, RHOV, RHOV_IN, RHOV_OUT);
    tie(first + 13, HL1, HL1_IN, HL1_OUT);
    tie(first + 14, HL2, HL2_IN, HL2_OUT);
    tie(first + 15, HV, HV_IN, HV_OUT);
    tie(first + 16, MWL1, MWL1_IN, MWL1_OUT);
    tie(first + 17, MWL2, MWL2_IN, MWL2_OUT);
    tie(first + 18, MWV, MWV_IN, MWV_OUT);
    tie(first + 19, VF, VF_IN, VF_OUT);
    tie(first + 20, LF1, LF1_IN, LF1_OUT);
    tie(first + 21, LF2, LF2_IN, LF2_OUT);
    tieEach(first + 22, X1, X1_IN, X1_OUT);
    tieEach(first + 23, X2, X2_IN, X2_OUT);
    tieEach(first + 24, Y, Y_IN, Y_OUT);
  }
}

// Integration point i: its pressure by the step rule, its compressibility,
// at an interior point its property sub-model, and when it starts an
// interval the interval's exponent and head.
void QZ_COMPRINTEGRATION::Point(Walker& w, QZ_IntegerSetIter& i) {
  auto& C = ComponentList();
  // One below the largest integer, so that n + 1 stays a whole number.
  const int n = WholeNumber(std::min<long long>(v(NINTERVALS), std::numeric_limits<int>::max() - 1LL));
  const int at = v(i);
  if (Is(v(INTEGRATIONSTEP), "Equal DelP") && at > 1) {
    w.eq(30, PRES(i) - (PRES(at - 1) + DELP));
  } else if (Is(v(INTEGRATIONSTEP), "Equal PRatio")) {
    if (at > 1 && at < n + 1)
      w.eq(31, PRES(i) - PRES(at - 1) * PRATIOSTEP);
    else if (at == n + 1)
      w.eq(32, PRES(i) - PRES(at - 1) * PRATIOLASTSTEP);
  }
  w.eq(33, ZC(i) * RHO(i) * (UEC4 * UCF15 * (TEMP(i) + UCF12)) - PRES(i) * UCF3);
  if (at > 1 && at < n + 1) {
    const char* phases = v(*VALIDPHASES);
    if (Is(phases, "Vapor-Only")) {
      auto& s = PVAP(1, at);
      w.eq(34, s.HV - H(i));
      w.eq(35, s.T - TEMP(i));
      w.eq(36, s.P - PRES(i));
      w.eq(37, s.RHOV - RHO(i));
      for (auto& c : each(C)) w.eq(38, s.Y(c) - (*Z)(c));
    } else if (Is(phases, "Vapor-Liquid")) {
      auto& s = PFLASH2(1, at);
      w.eq(39, s.T - TEMP(i));
      w.eq(40, s.P - PRES(i));
      w.eq(41, s.VF - VF(i));
      w.eq(42, s.LF - LF(i));
      w.eq(43, s.HL - HL(i));
      w.eq(44, s.HV - HV(i));
      w.eq(45, s.RHOL - RHOL(i));
      w.eq(46, s.RHOV - RHOV(i));
      w.eq(47, s.MWL - MWL(i));
      w.eq(48, s.MWV - MWV(i));
      for (auto& c : each(C)) w.eq(49, s.X(c) - X(i, c));
      for (auto& c : each(C)) w.eq(50, s.Y(c) - Y(i, c));
      for (auto& c : each(C)) w.eq(51, s.Z(c) - (*Z)(c));
      w.eq(52, RHOV(i) * RHOL(i) - RHO(i) * (RHOL(i) * VF(i) + RHOV(i) * (1 - VF(i))));
      w.eq(53, H(i) - (VF(i) * HV(i) + LF(i) * HL(i)));
    } else {
      // The free-water and the three-phase flash have the same members; the
      // equations differ in their names only.
      auto threePhase = [&](int first, auto& s) {
        w.eq(first, s.T - TEMP(i));
        w.eq(first + 1, s.P - PRES(i));
        w.eq(first + 2, s.VF - VF(i));
        w.eq(first + 3, s.LF1 - LF1(i));
        w.eq(first + 4, s.LF2 - LF2(i));
        w.eq(first + 5, s.HL1 - HL1(i));
        w.eq(first + 6, s.HL2 - HL2(i));
        w.eq(first + 7, s.HV - HV(i));
        w.eq(first + 8, s.RHOL1 - RHOL1(i));
        w.eq(first + 9, s.RHOL2 - RHOL2(i));
        w.eq(first + 10, s.RHOV - RHOV(i));
        w.eq(first + 11, s.MWL1 - MWL1(i));
        w.eq(first + 12, s.MWL2 - MWL2(i));
        w.eq(first + 13, s.MWV - MWV(i));
        for (auto& c : each(C)) w.eq(first + 14, s.X1(c) - X1(i, c));
        for (auto& c : each(C)) w.eq(first + 15, s.X2(c) - X2(i, c));
        for (auto& c : each(C)) w.eq(first + 16, s.Y(c) - Y(i, c));
        for (auto& c : each(C)) w.eq(first + 17, s.Z(c) - (*Z)(c));
        w.eq(first + 18, RHOV(i) * RHOL1(i) * RHOL2(i) -
                             RHO(i) * (RHOL1(i) * RHOL2(i) * VF(i) + RHOV(i) * RHOL2(i) * LF1(i) +
                                       RHOV(i) * RHOL1(i) * LF2(i)));
        w.eq(first + 19, H(i) - (VF(i) * HV(i) + LF1(i) * HL1(i) + LF2(i) * HL2(i)));
      };
      if (Is(phases, "Vapor-Liquid-FreeWater"))
        threePhase(54, PFLASH2W(1, at));
      else if (Is(phases, "Vapor-Liquid-Liquid"))
        threePhase(74, PFLASH3(1, at));
    }
  }
  if (at < n + 1) {
    w.eq(94, N(i) - ln(PRES(at + 1) / PRES(i) + EPS) / ln(RHO(at + 1) / RHO(i) + EPS));
    w.eq(95, NR(i) * N(i) - (-1.0 + N(i)));
    if (Is(v(INTEGRATIONMETHOD), "N Method"))
      w.eq(96, HEAD(i) * NR(i) - UEC4 / MW * (ZC(i) * (TEMP(i) + UCF12)) *
                                     (-1.0 + pow(PRES(at + 1) / PRES(i), NR(i))));
    else
      w.eq(97, HEAD(i) - 0.5 * UEC4 / MW *
                             (ZC(i) * (TEMP(i) + UCF12) + ZC(at + 1) * (TEMP(at + 1) + UCF12)) *
                             ln(PRES(at + 1) / PRES(i) + EPS));
    w.eq(98, HEAD(i) - PEFF * (H(at + 1) - H(i)) * UCF18 / MW);
  }
}

void QZ_COMPRINTEGRATION::Equations(Walker& w) {
  // The path needs at least one interval.
  if (v(NINTERVALS) < 1) {
    if (w.mode() == Walker::SetUp)
      QZ_HostMessage(this, QZ_MessageError,
                     "COMPRINTEGRATION needs NINTERVALS of at least 1: no equation is set up");
    return;
  }
  // One below the largest integer, so that n + 1 stays a whole number.
  const int n = WholeNumber(std::min<long long>(v(NINTERVALS), std::numeric_limits<int>::max() - 1LL));
  // The suction state.
  w.statement(1, [&] { w.eq(1, PRES(1) - P_IN); });
  w.statement(2, [&] { w.eq(2, TEMP(1) - T_IN); });
  w.statement(3, [&] { w.eq(3, RHO(1) - RHO_IN); });
  w.statement(4, [&] { w.eq(4, H(1) - H_IN); });
  w.statement(5, [&] { Ends(w, 5, true); });
  // The integration points.
  w.statement(6, [&] {
    for (auto& i : each(NPOINTS)) Point(w, i);
  });
  // The discharge state.
  w.statement(7, [&] { w.eq(99, PRES(n + 1) - P_OUT); });
  w.statement(8, [&] { w.eq(100, TEMP(n + 1) - T_OUT); });
  w.statement(9, [&] { w.eq(101, RHO(n + 1) - RHO_OUT); });
  w.statement(10, [&] { w.eq(102, H(n + 1) - H_OUT); });
  w.statement(11, [&] { Ends(w, 103, false); });
  // The polytropic head, the sum of the interval heads.
  w.statement(12, [&] { w.eq(128, POLYHEAD - SIGMA(k, QZ_IntSetValue(1, n), HEAD(k))); });
}

QZ_DEFINE_MODEL(COMPRINTEGRATION, "Model COMPRINTEGRATION\tV11")
