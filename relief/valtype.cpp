#include "relief/valtype.h"

#include "procedures/flowprocs.h"
#include "frame/describe.h"

QZ_DEFINE_STRING_TYPE(QZ_VALVECHAR_VALTYPE, "LINEAR",
                      "EQUAL-PERCENTAGE\"HYPERBOLIC\"LINEAR\"NONE\"PARABOLIC\"QUICK-OPENING\""
                      "SQUARE-ROOT\"USRTAB\"")

void QZ_VALTYPE::Members(MemberWalk& m) {
#include "relief/valtype.members"
}

// Version 20 on: each factor whose table is declared present; before: both
// with the user-table characteristic. XT_DAT is tested before FL_DAT.
int QZ_VALTYPE::TableRule() {
  if (StringToInt(v(BLOCKVERSION)) >= 20) {
    if (Is(v(XT_DAT), "No") && Is(v(FL_DAT), "No")) return 0;
    if (Is(v(XT_DAT), "yes") && Is(v(FL_DAT), "No")) return 1;
    if (Is(v(XT_DAT), "No") && Is(v(FL_DAT), "Yes")) return 2;
    return 3;
  }
  return Is(v(CHAR_EQN), "USRTAB") ? 4 : 5;
}

void QZ_VALTYPE::Assignments(Assigner& a) {
  a(1, BLOCKVERSION, "13.2");
  a(2, NPTS, 0);
  a(3, NPOINTS, QZ_IntSetValue(1, v(NPTS)));
  a(4, CVMAX.SPEC(), QZ_Fixed);
  for (auto& i : each(NPOINTS)) a(5, POSX(i).SPEC(), QZ_Fixed);
  for (auto& i : each(NPOINTS)) a(6, CVAL(i).SPEC(), QZ_Fixed);
  for (auto& i : each(NPOINTS)) a(7, FLVAL(i).SPEC(), QZ_Fixed);
  for (auto& i : each(NPOINTS)) a(8, XTVAL(i).SPEC(), QZ_Fixed);
  a(9, CVLOW.SPEC(), QZ_Fixed);
  a(10, CVUP.SPEC(), QZ_Fixed);
  a(11, FLLOW.SPEC(), QZ_Fixed);
  a(12, FLUP.SPEC(), QZ_Fixed);
  a(13, XTLOW.SPEC(), QZ_Fixed);
  a(14, XTUP.SPEC(), QZ_Fixed);
  a(15, FL_DAT, "No");
  a(16, XT_DAT, "No");
  // The enclosing valve's factors: free where a table gives them.
  struct Specs {
    int ordinal;
    QZ_SpecType fl, xt;
  };
  const Specs rules[] = {{17, QZ_Fixed, QZ_Fixed}, {19, QZ_Fixed, QZ_Free},
                         {21, QZ_Free, QZ_Fixed},  {23, QZ_Free, QZ_Free},
                         {25, QZ_Free, QZ_Free},   {27, QZ_Fixed, QZ_Fixed}};
  const Specs& s = rules[TableRule()];
  a(s.ordinal, (*FL).SPEC(), s.fl);
  a(s.ordinal + 1, (*XT).SPEC(), s.xt);
}

void QZ_VALTYPE::Equations(Walker& w) {
  // The user table of one quantity at the opening.
  auto table = [&](int name, int id, auto& values, auto& low, auto& up, auto& option, auto& out) {
    w.call(procedure<QZProc_PUSRVAL>(name, id), NPTS, POSX, values, POS, low, up, option, out);
  };
  w.statement(1, [&] {
    switch (TableRule()) {
      case 1: table(1, 608030384, XTVAL, XTLOW, XTUP, XTOPT, *XT); break;
      case 2: table(2, 608030608, FLVAL, FLLOW, FLUP, FLOPT, *FL); break;
      case 3:
        table(3, 608031056, FLVAL, FLLOW, FLUP, FLOPT, *FL);
        table(4, 608026016, XTVAL, XTLOW, XTUP, XTOPT, *XT);
        break;
      case 4:
        table(5, 608027024, FLVAL, FLLOW, FLUP, FLOPT, *FL);
        table(6, 608027136, XTVAL, XTLOW, XTUP, XTOPT, *XT);
        break;
      default: break;
    }
  });
  // The flow coefficient by the characteristic.
  w.statement(2, [&] {
    const char* curve = v(CHAR_EQN);
    if (Is(curve, "LINEAR"))
      w.eq(7, 100 * CV - CVMAX * POS);
    else if (Is(curve, "PARABOLIC"))
      w.eq(8, 100 * CV - 0.01 * (CVMAX * sqr(POS)));
    else if (Is(curve, "HYPERBOLIC"))
      w.eq(9, 100 * CV - CVMAX * (0.1 * POS) / sqrt(1.0 - 9.9e-5 * sqr(POS)));
    else if (Is(curve, "SQUARE-ROOT"))
      w.eq(10, 100 * CV - 10.0 * (CVMAX * sqrt(POS)));
    else if (Is(curve, "QUICK-OPENING"))
      w.eq(11, 100 * CV - CVMAX * (10.0 * POS) / sqrt(1.0 + 0.0099 * sqr(POS)));
    else if (Is(curve, "EQUAL-PERCENTAGE"))
      w.eq(12, 100 * CV - CVMAX * (0.01 * sqr(POS)) / sqrt(2.0 - 1e-8 * pow(POS, 4)));
    else if (Is(curve, "USRTAB"))
      table(13, 608033408, CVAL, CVLOW, CVUP, CVOPT, CV);
  });
}

QZ_DEFINE_MODEL(VALTYPE, "Model VALTYPE\tV11")
