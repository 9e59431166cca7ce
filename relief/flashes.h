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
