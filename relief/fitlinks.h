// What the relief methods that embed the specific-volume fit FIT_SPECVOL
// share about it: the options they hand it, and the ties of its inlet state
// and polymer attributes to theirs. A method M has the fit's members of the
// same names (TRUECOMPS, CHEMISTRYNAME, VALIDPHASES, POLYMERPROP, SEGMENTS,
// FIN, S_INO, ZIN, S_IN, Z, ZMOMC, SFLOWC, SMOMC) and its flashes ENTR_A2
// and ENTR_A3.
#pragma once

#include "frame/model.h"
#include "relief/flashes.h"

namespace qz::relief {

// The fit takes the method's options, ordinals first to first + 9: with
// true components their switch and the chemistry's designation, always the
// valid phases, then the method's own polymer switch "No" and, should it be
// "Yes" all the same, the polymer switch and segments of the fit and of the
// apparent-component flash that the valid phases chose.
template <class M>
void FitOptions(frame::Assigner& a, int first, M& m) {
  auto& fit = m.FIT_SPECVOL;
  if (Is(v(m.TRUECOMPS), "Yes")) {
    a(first, fit.TRUECOMPS, v(m.TRUECOMPS));
    // The fit's reference takes the designation, not the structure's value.
    a(first + 1, static_cast<QZ_STRINGPARAMETER&>(fit.CHEMISTRYNAME), v(m.CHEMISTRYNAME));
  }
  a(first + 2, fit.VALIDPHASES, v(m.VALIDPHASES));
  a(first + 3, m.POLYMERPROP, "No");
  if (!Is(v(m.POLYMERPROP), "Yes")) return;
  a(first + 4, fit.POLYMERPROP, "yes");
  a(first + 5, fit.SEGMENTS, v(m.SEGMENTS));
  if (Is(v(m.VALIDPHASES), "Vapor-Liquid"))
    FlashPolymer(a, first + 6, m.ENTR_A2, m.SEGMENTS);
  else if (Is(v(m.VALIDPHASES), "Vapor-Liquid-Liquid"))
    FlashPolymer(a, first + 8, m.ENTR_A3, m.SEGMENTS);
}

// The fit's inlet entropy and composition tied to the method's, over the
// components both share, equations named first to first + 4: the true
// flow, entropy and composition with true components, else the apparent
// entropy and composition.
template <class M>
void FitInlet(frame::Walker& w, int first, M& m) {
  auto& fit = m.FIT_SPECVOL;
  auto components = Intersect(v(fit.ComponentList()), v(m.ComponentList()));
  if (Is(v(m.TRUECOMPS), "Yes")) {
    w.eq(first, fit.FIN - m.FIN);
    w.eq(first + 1, fit.S_INO - m.S_INO);
    for (auto& c : each(components)) w.eq(first + 2, fit.ZIN(c) - m.ZIN(c));
  } else {
    w.eq(first + 3, fit.S_IN - m.S_IN);
    for (auto& c : each(components)) w.eq(first + 4, fit.Z(c) - m.Z(c));
  }
}

// With polymer properties, the method's moments and segment flows tied to
// the fit's and to those of the apparent-component flash that the options
// made, equations named first to first + 2 (the fit), first + 3 to
// first + 5 (two phases) or first + 6 to first + 8 (two liquids).
template <class M>
void FitPolymerLinks(frame::Walker& w, int first, M& m) {
  auto& fit = m.FIT_SPECVOL;
  if (!Is(v(m.POLYMERPROP), "Yes")) return;
  w.eq(first, fit.ZMOMC - m.ZMOMC);
  for (auto& s : each(Intersect(v(fit.SEGMENTS), v(m.SEGMENTS))))
    w.eq(first + 1, fit.SFLOWC(s) - m.SFLOWC(s));
  w.eq(first + 2, fit.SMOMC - m.SMOMC);
  if (Is(v(m.VALIDPHASES), "Vapor-Liquid"))
    FlashPolymerLinks(w, first + 3, m.ENTR_A2, m);
  else if (Is(v(m.VALIDPHASES), "Vapor-Liquid-Liquid"))
    FlashPolymerLinks(w, first + 6, m.ENTR_A3, m);
}

}  // namespace qz::relief
