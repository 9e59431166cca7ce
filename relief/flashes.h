// What the relief methods and the specific-volume fit share about their
// flash sub-models.
//
// The flash that the options choose: two phases on apparent components
// ("Vapor-Liquid" without true components), two phases on true components
// ("Vapor-Liquid" with them) or vapour and two liquids
// ("Vapor-Liquid-Liquid", whatever the true-component switch holds). The
// options compare without regard to case; any other phases choose none. A
// flash array has its element 1 exactly when its choice holds, and the
// statements over it run over the range 1..1 or 1..0 that the choice gives.
#pragma once

#include "frame/glue.h"
#include "frame/model.h"

namespace qz::relief {

inline bool TwoPhase(const char* phases, const char* truecomps) {
  return Is(phases, "Vapor-Liquid") && Is(truecomps, "No");
}
inline bool TrueComponents(const char* phases, const char* truecomps) {
  return Is(phases, "Vapor-Liquid") && Is(truecomps, "Yes");
}
inline bool ThreePhase(const char* phases) { return Is(phases, "Vapor-Liquid-Liquid"); }

// The element indices of a flash the choice `made` makes: 1..1 or none.
inline QZ_IntSetValue Made(bool made) { return QZ_IntSetValue(1, made ? 1 : 0); }

// The components of a flash element that the model shares: the element's
// list intersected with the model's, in the element's order.
template <class F>
QZ_SetValue Components(F& element, QZ_COMPONENTLISTNAME& model) {
  return Intersect(v(element.ComponentList()), v(model));
}

// Statement k over each element of `flashes` that the choice made:
// link(k, element).
template <class A, class L>
void FlashStatement(frame::Walker& w, int k, bool made, A& flashes, L&& link) {
  w.statement(k, [&] {
    for (auto& i : each(Made(made))) link(k, flashes(i));
  });
}

// Statements first to first + 33, each with its equation named after it:
// the flash the options chose, held at the method's pressure PA, entropy
// S_IN and composition Z, gives the method's state there: TA, the phase
// fractions, densities and molar weights (VFA, LFA, RHOVA, RHOLA, MWVA,
// MWLA; of two liquids LF1A, LF2A, RHOL1A, RHOL2A, MWL1A, MWL2A) and, on
// true components, the generation rates GENVC. The statements of the two
// flashes not chosen register nothing.
template <class M>
void FlashStateLinks(frame::Walker& w, int first, M& m) {
  auto components = [&](auto& f) { return Components(f, m.ComponentList()); };
  auto links = [&](int j, bool made, auto& flashes, auto&& link) {
    FlashStatement(w, first + j, made, flashes, link);
  };
  auto twoPhase = [&](int j0, bool made, auto& flashes) {
    links(j0, made, flashes, [&](int k, auto& f) { w.eq(k, f.T - m.TA); });
    links(j0 + 1, made, flashes, [&](int k, auto& f) { w.eq(k, f.P - m.PA); });
    links(j0 + 2, made, flashes, [&](int k, auto& f) {
      for (auto& c : each(components(f))) w.eq(k, f.Z(c) - m.Z(c));
    });
    links(j0 + 3, made, flashes, [&](int k, auto& f) { w.eq(k, f.VF - m.VFA); });
    links(j0 + 4, made, flashes, [&](int k, auto& f) { w.eq(k, f.LF - m.LFA); });
    links(j0 + 5, made, flashes, [&](int k, auto& f) { w.eq(k, f.S - m.S_IN); });
    links(j0 + 6, made, flashes, [&](int k, auto& f) { w.eq(k, f.RHOV - m.RHOVA); });
    links(j0 + 7, made, flashes, [&](int k, auto& f) { w.eq(k, f.RHOL - m.RHOLA); });
    links(j0 + 8, made, flashes, [&](int k, auto& f) { w.eq(k, f.MWV - m.MWVA); });
    links(j0 + 9, made, flashes, [&](int k, auto& f) { w.eq(k, f.MWL - m.MWLA); });
  };
  twoPhase(0, m.TwoPhase(), m.ENTR_A2);
  twoPhase(10, m.TrueComponents(), m.ENTR_EA2);
  links(20, m.TrueComponents(), m.ENTR_EA2, [&](int k, auto& f) {
    for (auto& c : each(components(f))) w.eq(k, f.GEN(c) - m.GENVC(c));
  });
  const bool three = m.ThreePhase();
  auto& E3 = m.ENTR_A3;
  links(21, three, E3, [&](int k, auto& f) { w.eq(k, f.T - m.TA); });
  links(22, three, E3, [&](int k, auto& f) { w.eq(k, f.P - m.PA); });
  links(23, three, E3, [&](int k, auto& f) {
    for (auto& c : each(components(f))) w.eq(k, f.Z(c) - m.Z(c));
  });
  links(24, three, E3, [&](int k, auto& f) { w.eq(k, f.VF - m.VFA); });
  links(25, three, E3, [&](int k, auto& f) { w.eq(k, f.LF1 - m.LF1A); });
  links(26, three, E3, [&](int k, auto& f) { w.eq(k, f.LF2 - m.LF2A); });
  links(27, three, E3, [&](int k, auto& f) { w.eq(k, f.S - m.S_IN); });
  links(28, three, E3, [&](int k, auto& f) { w.eq(k, f.RHOV - m.RHOVA); });
  links(29, three, E3, [&](int k, auto& f) { w.eq(k, f.RHOL1 - m.RHOL1A); });
  links(30, three, E3, [&](int k, auto& f) { w.eq(k, f.RHOL2 - m.RHOL2A); });
  links(31, three, E3, [&](int k, auto& f) { w.eq(k, f.MWV - m.MWVA); });
  links(32, three, E3, [&](int k, auto& f) { w.eq(k, f.MWL1 - m.MWL1A); });
  links(33, three, E3, [&](int k, auto& f) { w.eq(k, f.MWL2 - m.MWL2A); });
}

// The true-component flashes take the model's valid phases, its chemistry's
// name and their switch "Yes", ordinals first, first + 1, first + 2.
template <class A, class P, class R>
void TrueComponentOptions(frame::Assigner& a, int first, bool made, A& flashes, P& phases,
                          R& chemistry) {
  for (auto& i : each(Made(made))) a(first, flashes(i).VALIDPHASES, v(phases));
  for (auto& i : each(Made(made))) a(first + 1, flashes(i).CHEMISTRYNAME, v(chemistry));
  for (auto& i : each(Made(made))) a(first + 2, flashes(i).TRUECOMPS, "Yes");
}

// Element 1 of an apparent-component flash takes the polymer switch and
// the segments, ordinals first and first + 1; a flash that the options did
// not make takes nothing.
template <class A, class S>
void FlashPolymer(frame::Assigner& a, int first, A& flashes, S& segments) {
  if (!flashes.Find(1)) return;
  a(first, flashes(1).POLYMER_PRESENT, "yes");
  a(first + 1, flashes(1).SEGMENTS, v(segments));
}

// Element 1 of an apparent-component flash tied to the model's polymer
// moments and segment flows, equations named name, name + 1 (per shared
// segment), name + 2; nothing for a flash that the options did not make.
template <class A, class M>
void FlashPolymerLinks(frame::Walker& w, int name, A& flashes, M& m) {
  if (!flashes.Find(1)) return;
  auto& f = flashes(1);
  w.eq(name, f.ZMOM - m.ZMOMC);
  for (auto& s : each(Intersect(v(f.SEGMENTS), v(m.SEGMENTS))))
    w.eq(name + 1, f.SFLOW(s) - m.SFLOWC(s));
  w.eq(name + 2, f.SMOM - m.SMOMC);
}

}  // namespace qz::relief
