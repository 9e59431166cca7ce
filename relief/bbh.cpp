#include "relief/bbh.h"

#include <cmath>

#include "frame/describe.h"

void QZ_BBH::Members(MemberWalk& m) {
#include "relief/bbh.members"
}

void QZ_BBH::Assignments(Assigner& a) {
  a(1, ZLCONV, 0.3048);
  a(2, RCONV, 0.062428);
  a(3, VCONV, 1488.2);
  a(4, SCONV, 2.204634);
  a(5, PCONST_GSUBC, 32.174);
  a(6, EPS, 1e-5);
  a(7, VMIX.LOWER(), 1e-5);
  a(8, VSL.LOWER(), 1e-10);
  a(9, NFR.LOWER(), 1e-12);
  a(10, NLV.LOWER(), 1e-12);
  // The decimal logarithms of the regime boundaries.
  a(11, LINE1.LOWER(), 0.9);
  a(12, LINE1.UPPER(), 3);
  a(13, LINE2.LOWER(), -3.5);
  a(14, LINE2.UPPER(), 10);
  a(15, LINE3.LOWER(), -1.5);
  a(16, LINE3.UPPER(), 7);
  a(17, LINE4.LOWER(), -0.5);
  a(18, LINE4.UPPER(), 35);
  a(19, XTEMP.LOWER(), 1e-10);
  a(20, HL1.LOWER(), -1000);
  a(21, HL1.UPPER(), 1000);
  a(22, XTEMP2.LOWER(), 1e-10);
  a(23, HL2.LOWER(), -1000);
  a(24, HL2.UPPER(), 1000);
  a(25, PI, 3.141592653);
  // The switch weights and the regime holdups, bounds widened.
  int ordinal = 26;
  for (QZ_FRACTION* weight :
       {&NFR_LINE1_AV, &NFR_LINE2_AV, &NFR_LINE3_AV, &NFR_BORDER_AV, &LAMDA_AV, &NFR_MIN_AV}) {
    a(ordinal++, weight->LOWER(), -100);
    a(ordinal++, weight->UPPER(), 100);
  }
  a(38, HL3.LOWER(), -1000);
  a(39, HL3.UPPER(), 1000);
  a(40, XTEMP1.LOWER(), 1e-10);
  a(41, HL4.LOWER(), -1000);
  a(42, HL4.UPPER(), 1000);
  a(43, HLA.LOWER(), -1000);
  a(44, HLA.UPPER(), 1000);
  a(45, HLB.LOWER(), -1000);
  a(46, HLB.UPPER(), 1000);
  // The inclination term of the holdup corrections.
  const double s = std::sin(1.8 * v(THETA));
  a(47, SINPHI, s - 0.3333333333333333 * std::pow(s, 3.0));
}

void QZ_BBH::Equations(Walker& w) {
  // The inputs in field units, the Froude and liquid velocity numbers.
  w.statement(1, [&] { w.eq(1, DIAM - DIAMSI / ZLCONV); });
  w.statement(2, [&] { w.eq(2, VMIX - (1e-5 + abs(VELSI)) / ZLCONV); });
  w.statement(3, [&] {
    w.eq(3, 0.016666666666666666 * DENL - 0.016666666666666666 * (RHOLSI * RCONV));
  });
  w.statement(4, [&] { w.eq(4, SIG - max(1e-5, SIGMASI) * SCONV); });
  w.statement(5, [&] { w.eq(5, VSL - VMIX * (LAMDA + EPS)); });
  w.statement(6, [&] { w.eq(6, NFR - sqr(VMIX) / (PCONST_GSUBC * DIAM)); });
  w.statement(7, [&] { w.eq(7, NLV - VSL * pow(DENL / (PCONST_GSUBC * SIG), 0.25)); });
  // The regime boundaries, as decimal logarithms.
  w.statement(8, [&] { w.eq(8, LINE1 - (2.499687083 + 0.302 * log10(LAMDA + EPS))); });
  w.statement(9, [&] { w.eq(9, LINE2 + (3.033764376 + 2.4684 * log10(LAMDA + EPS))); });
  w.statement(10, [&] { w.eq(10, LINE3 + (1.0 + 1.4516 * log10(LAMDA + EPS))); });
  w.statement(11, [&] { w.eq(11, LINE4 + (0.301029996 + 6.738 * log10(LAMDA + EPS))); });
  // The transition regime between the segregated and intermittent ones.
  w.statement(12, [&] {
    w.eq(12, AX - abs(pow(10, LINE3) - NFR) / (abs(pow(10, LINE3) - pow(10, LINE2)) + EPS));
  });
  w.statement(13, [&] { w.eq(13, HL4 - (AX * HL1 + (1.0 - AX) * HL2)); });
  // The smooth switches across the boundaries.
  auto across = [&](auto& line) { return 0.5 * (1 + S34((NFR - pow(10, line)) / *NFR_BW)); };
  w.statement(14, [&] {
    w.cond(1, LAMDA > 0.4, [&] { w.eq(14, NFR_BORDER_AV - across(LINE4)); },
           [&] { w.eq(15, NFR_BORDER_AV - across(LINE1)); });
  });
  w.statement(15, [&] { w.eq(16, NFR_LINE1_AV - across(LINE1)); });
  w.statement(16, [&] { w.eq(17, NFR_LINE2_AV - across(LINE2)); });
  w.statement(17, [&] { w.eq(18, NFR_LINE3_AV - across(LINE3)); });
  w.statement(18, [&] { w.eq(19, LAMDA_AV - 0.5 * (1 + S34((-0.01 + LAMDA) / *LAMDA_BW))); });
  // The blends below and above the no-slip fraction 0.01, and the holdup.
  w.statement(19, [&] { w.eq(20, HLA - ((1 - NFR_LINE1_AV) * HL1 + NFR_LINE1_AV * HL3)); });
  w.statement(20, [&] {
    w.eq(21, HLB - ((1 - NFR_LINE2_AV) * HL1 + (NFR_LINE2_AV - NFR_LINE3_AV) * HL4 +
                    ((NFR_LINE3_AV - NFR_BORDER_AV) * HL2 + NFR_BORDER_AV * HL3)));
  });
  w.statement(21, [&] { w.eq(22, HL - min(1, (1 - LAMDA_AV) * HLA + LAMDA_AV * HLB)); });
  // The regime holdups, downhill with one correction factor, uphill each
  // with its own.
  w.statement(22, [&] {
    if (v(THETA) < 0) {
      w.eq(23, PSI - (1.0 + SINPHI * (1.0 - LAMDA) *
                                (ln(qz::ex::Lift(4.7)) + 0.1244 * ln(NLV) - 0.3692 * ln(1e-10 + LAMDA) -
                                 0.5056 * ln(NFR))));
      w.eq(24, HL1 - 0.98 * (PSI * LAMDA * pow(LAMDA + EPS, -0.5154)) / pow(NFR, 0.0868));
      w.eq(25, HL3 - 1.065 * (PSI * LAMDA * pow(LAMDA + EPS, -0.4176)) / pow(NFR, 0.0609));
      w.eq(26, HL2 - 0.845 * (PSI * LAMDA * pow(LAMDA + EPS, -0.4649)) / pow(NFR, 0.0173));
    } else {
      w.eq(27, HL3 - 1.065 * (LAMDA * pow(LAMDA + EPS, -0.4176)) / pow(NFR, 0.0609));
      w.eq(28, HL2 - 0.845 *
                         ((1.0 + SINPHI * (1.0 - LAMDA) *
                                     (ln(qz::ex::Lift(2.96)) - 0.4473 * ln(NLV) + 0.305 * ln(1e-10 + LAMDA) +
                                      0.0978 * ln(NFR))) *
                          LAMDA * pow(LAMDA + EPS, -0.4649)) /
                         pow(NFR, 0.0173));
      w.eq(29, HL1 - 0.98 *
                         ((1.0 + SINPHI * (1.0 - LAMDA) *
                                     (ln(qz::ex::Lift(0.011)) + 3.539 * ln(NLV) - 3.768 * ln(1e-10 + LAMDA) -
                                      1.614 * ln(NFR))) *
                          LAMDA * pow(LAMDA + EPS, -0.5154)) /
                         pow(NFR, 0.0868));
    }
  });
}

QZ_DEFINE_MODEL(BBH, "Model BBH\tV11")
