#include "polymer/freeradical2.h"

#include "frame/describe.h"

void QZ_FREERADICAL2::Members(MemberWalk& m) {
#include "polymer/freeradical2.members"
}

QZ_SetValue QZ_FREERADICAL2::GelNumbers() {
  // The element 0 stands alone: a range from 0 to 0, since a range whose
  // end lies below its start is empty.
  QZ_SetValue numbers = QZ_IntSetValue(0, 0);
  numbers += (*FR).GELIDSET.CurrentValue();
  return numbers;
}

void QZ_FREERADICAL2::Assignments(Assigner& a) {
  a(4, TAU, 0.0001);
  a(5, TAU.SCALE(), 0.0001);
  a(6, BETA, 0.0001);
  a(7, BETA.SCALE(), 0.0001);
  a(8, TK.UPPER(), v(T_MAX) + 273.15);
  a(9, TK.LOWER(), v(T_MIN) + 273.15);
  // The mechanism reads the same structure: the name of the instance FR
  // refers to (its designation while it refers to none yet).
  QZ_ModelType* structure = FR.Dereference();
  a(10, FRM.FR, structure ? structure->Name() : v(FR));
}

void QZ_FREERADICAL2::Equations(Walker& w) {
  auto& Z = *FR;
  w.statement(1, [&] { w.eq(1, TK - (273.15 + T)); });
  w.statement(2, [&] { w.eq(2, -1.0 + GF(0)); });
  w.statement(3, [&] {
    for (auto& n : each(Z.GELIDSET)) {
      auto a = [&](const char* name) -> auto& { return Z.GELPARAMETERS(n, name); };
      if (Is(v(Z.GELEFFECTS), "No"))
        w.eq(3, -1.0 + GF(n));
      else if (Is(v(Z.GELCORRELATION(n)), "Correlation 1"))
        w.eq(4, GF(n) - a("a1") / (1 + a("a2") * pow(1e-05 + XP, a("a3"))));
      else if (Is(v(Z.GELCORRELATION(n)), "Correlation 2"))
        w.eq(5, GF(n) - pow(1e-05 + (a("a1") + a("a2") * TK) / (1 - a("a9") * XP) *
                                        exp(-((a("a3") + a("a4") * TK) * XP + (a("a5") + a("a6") * TK) * sqr(XP) +
                                              (a("a7") + a("a8") * TK) * pow(XP, 3))),
                            a("a10")));
    }
  });
}

QZ_DEFINE_MODEL(FREERADICAL2, "Model FREERADICAL2\tV11")
QZ_ARRAY_DEFINE(I, QZ_FREERADICAL2)
