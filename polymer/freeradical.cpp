#include "polymer/freeradical.h"

#include "polymer/gel.h"
#include "frame/describe.h"

void QZ_FREERADICAL::Members(MemberWalk& m) {
#include "polymer/freeradical.members"
}

void QZ_FREERADICAL::Assignments(Assigner& a) {
  // The ratios start small; the temperature lies within the flowsheet's
  // limits.
  a(3, TAU, 0.0001);
  a(4, TAU.SCALE(), 0.0001);
  a(5, BETA, 0.0001);
  a(6, BETA.SCALE(), 0.0001);
  a(7, TK.UPPER(), v(T_MAX) + 273.15);
  a(8, TK.LOWER(), v(T_MIN) + 273.15);
  // The mechanism works on the same free-radical data.
  a(9, FRM.FR, (*FR).Name());
}

void QZ_FREERADICAL::Equations(Walker& w) {
  auto& Z = *FR;
  w.statement(1, [&] { w.eq(1, TK - (273.15 + T)); });
  // The groups without gel effect.
  w.statement(2, [&] {
    QZ_SetValue off(Z.ALLGELSET.CurrentValue());
    off -= Z.GELSET.CurrentValue();
    for (auto& g : each(off)) w.eq(2, -1.0 + GF(g));
  });
  // The groups with one: hidden, or by their correlation.
  w.statement(3, [&] {
    for (auto& g : each(Z.GELSET)) {
      auto P = [&](const char* key) -> auto& { return Z.GELPARAMS(g, key); };
      if (Is(v(Z.GELEFFECT(g)), "Hide"))
        w.eq(3, -1.0 + GF(g));
      else if (Is(v(Z.GELCORR(g)), "Correlation 1"))
        w.eq(4, qz::polymer::GelCorrelation1(GF(g), P, XP));
      else if (Is(v(Z.GELCORR(g)), "Correlation 2"))
        w.eq(5, qz::polymer::GelCorrelation2(GF(g), P, XP, TK));
    }
  });
}

QZ_DEFINE_MODEL(FREERADICAL, "Model FREERADICAL\tV11")
QZ_ARRAY_DEFINE(I, QZ_FREERADICAL)
