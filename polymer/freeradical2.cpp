#include "polymer/freeradical2.h"

#include "polymer/frblock.h"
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

void QZ_FREERADICAL2::Assignments(Assigner& a) { qz::polymer::StartBlock(*this, a, 4); }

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
        w.eq(4, qz::polymer::GelCorrelation1(GF(n), a, XP));
      else if (Is(v(Z.GELCORRELATION(n)), "Correlation 2"))
        w.eq(5, qz::polymer::GelCorrelation2(GF(n), a, XP, TK));
    }
  });
}

QZ_DEFINE_MODEL(FREERADICAL2, "Model FREERADICAL2\tV11")
QZ_ARRAY_DEFINE(I, QZ_FREERADICAL2)
