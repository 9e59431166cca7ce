// What the two polymer kinetics plug-ins (the lumped POLPLUG and the
// distributed POLPLUGPDE) share: the choice of the rate source by the
// enclosing model's options, their assignments and their equations. The
// plug-ins have the same member names; the lumped one alone has the liquid
// volume VL, by which its molar rates are scaled.
//
// The source of the rates:
// - POLMETHOD "Procedure": one outside routine, by whether the polymer has
//   sites and catalyst attributes;
// - "Equation" with POLKINETICS "Zeigler Natta": the Ziegler-Natta kinetics
//   element ZN(1); with "Free-Radical": the free-radical element FR(1).
// Every other combination makes no element; the equations then take the
// Ziegler-Natta or free-radical statements by POLKINETICS alone, and the
// element they would read is reported missing by the host instead.
#pragma once

#include "frame/model.h"
#include "polymer/loops.h"

namespace qz::polymer {

// The call identifiers of one plug-in's four procedure calls.
struct PluginCalls {
  int scalar;    // QZProc_PREACTIONP_MOL
  int catalyst;  // QZProc_PREACTIONPZN_MOL
  int sites;     // QZProc_PREACTIONPIO_MOL
  int weight;    // QZProc_PMOLWEIGHT
};

// The number of elements (1 or 0) of the Ziegler-Natta and the free-radical
// element sets.
template <class M>
int ZieglerNattaCount(M& m) {
  return Is(v(*m.POLKINETICS), "Zeigler Natta") && Is(v(*m.POLMETHOD), "Equation") ? 1 : 0;
}
template <class M>
int FreeRadicalCount(M& m) {
  return Is(v(*m.POLKINETICS), "Free-Radical") && Is(v(*m.POLMETHOD), "Equation") ? 1 : 0;
}

template <class M>
void PluginAssignments(M& m, qz::frame::Assigner& a) {
  auto& C = m.ComponentList();
  a(5, m.T.UPPER(), v(m.T_MAX));
  a(6, m.T.LOWER(), v(m.T_MIN));
  const int n = SizeOfSet(C.CurrentValue());
  for (auto& c : each(C)) a(7, m.Z(c), 1.0 / n);
  // The element made hands on the name of the plug-in's structure.
  for (auto& i : each(QZ_IntSetValue(1, ZieglerNattaCount(m)))) a(8, m.ZN(i).ZN, (*m.OPENZN).Name());
  for (auto& i : each(QZ_IntSetValue(1, FreeRadicalCount(m)))) a(9, m.FR(i).FR, (*m.OPENFR).Name());
}

// Element 1 of a plug-in's element array, or null (and the host's report
// of the missing element) when its set holds none.
template <class A>
auto* FirstElement(A& array, const QZ_INTEGERSET& set) {
  decltype(&array(1)) element = nullptr;
  if (InSet(1, set.CurrentValue()))
    element = &array(1);
  else
    array(1);  // the host reports it; nothing is read through its stand-in
  return element;
}

template <class M>
void PluginEquations(M& m, qz::frame::Walker& w, const PluginCalls& id) {
  auto& C = m.ComponentList();
  // The molar polymer rates from the mass-basis rates.
  w.statement(1, [&] {
    for (auto& i : each(C)) {
      if constexpr (requires { m.VL; })
        w.eq(1, m.RATEPOL(i) * (*m.MWS)(i) - m.RI(i) * m.VL);
      else
        w.eq(1, m.RATEPOL(i) * (*m.MWS)(i) - m.RI(i));
    }
  });
  // The rates themselves: an outside routine or the element's equations.
  w.statement(2, [&] {
    if (Is(v(*m.POLMETHOD), "Procedure")) {
      // The holder's reaction names, one per number of its reaction set.
      auto reactions = vectorOver(*m.REACTIONSET, [&](auto& n) -> auto& { return (*m.REACTIONS)(n); });
      if (SizeOfSet(v(*m.SITES)) == 0)
        w.call(procedure<QZProc_PREACTIONP_MOL>(2, id.scalar).list(C), m.T, m.P, m.Z, m.POLSCALAR,
               m.POLSEG, reactions, m.RI, m.RSCALAR, m.RSEG);
      else if (SizeOfSet(v(*m.CATATTS)) != 0)
        w.call(procedure<QZProc_PREACTIONPZN_MOL>(3, id.catalyst).list(C), m.T, m.P, m.Z, m.POLSITE,
               m.POLSITESEG, m.CATSCALAR, m.CATSITE, reactions, m.RI, m.RSITE, m.RSITESEG,
               m.RCATSCALAR, m.RCATSITE);
      else
        w.call(procedure<QZProc_PREACTIONPIO_MOL>(4, id.sites).list(C), m.T, m.P, m.Z, m.POLSITE,
               m.POLSITESEG, m.CATSITE, reactions, m.RI, m.RSITE, m.RSITESEG, m.RCATSITE);
    } else if (Is(v(*m.POLKINETICS), "Free-Radical")) {
      auto* fr = FirstElement(m.FR, m.QZ_FR_SET1);
      if (!fr) return;
      w.call(procedure<QZProc_PMOLWEIGHT>(5, id.weight).list(C), m.Z, m.MW);
      for (auto& p : each(*m.POLYMER)) w.eq(6, fr->XP * m.MW - m.Z(p) * (*m.MWS)(p));
      QZ_SetValue shared = qz::Intersect(fr->ComponentList().CurrentValue(), C.CurrentValue());
      for (auto& i : each(shared)) w.eq(7, fr->X(i) - m.Z(i));
      w.eq(8, fr->RHOL - m.RHOL);
    } else {
      auto* zn = FirstElement(m.ZN, m.QZ_ZN_SET1);
      if (!zn) return;
      QZ_SetValue shared = qz::Intersect(zn->ComponentList().CurrentValue(), C.CurrentValue());
      for (auto& i : each(shared)) w.eq(9, zn->X(i) - m.Z(i));
      w.eq(10, zn->RHOL - m.RHOL);
      // The catalysts' attributes and their rates, per catalyst.
      for (auto& s : each(*m.SITES))
        for (auto& a : each(*m.CATSITEATTS)) {
          for (auto& c : each(*m.CATALYST)) w.eq(11, m.CATSITE(s, a) - zn->CATSITE(c, s, a));
          for (auto& c : each(*m.CATALYST)) w.eq(12, m.RCATSITE(s, a) - zn->RCATSITE(c, s, a));
        }
      for (auto& a : each(*m.CATATTS)) {
        for (auto& c : each(*m.CATALYST)) w.eq(13, m.CATSCALAR(a) - zn->CATSCALAR(c, a));
        for (auto& c : each(*m.CATALYST)) w.eq(14, m.RCATSCALAR(a) - zn->RCATSCALAR(c, a));
      }
    }
  });
}

}  // namespace qz::polymer
