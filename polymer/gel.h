// The gel-effect correlations of the free-radical kinetics: the residual
// that sets a gel-effect factor GF from the polymer mass fraction XP (and the
// absolute temperature TK), with a(k) the correlation's parameter "ak".
//
//   1: GF - a1 / (1 + a2 (1e-5 + XP)^a3)
//   2: GF - (1e-5 + (a1 + a2 TK) / (1 - a9 XP)
//            exp(-((a3 + a4 TK) XP + (a5 + a6 TK) XP^2 + (a7 + a8 TK) XP^3)))^a10
//
// The 1s and the exponent 3 are whole numbers.
#pragma once

#include "frame/model.h"

namespace qz::polymer {

template <class G, class A, class X>
qz::ex::E GelCorrelation1(G&& gf, A a, X&& xp) {
  return gf - a("a1") / (1 + a("a2") * pow(1e-05 + xp, a("a3")));
}

template <class G, class A, class X, class K>
qz::ex::E GelCorrelation2(G&& gf, A a, X&& xp, K&& tk) {
  return gf - pow(1e-05 + (a("a1") + a("a2") * tk) / (1 - a("a9") * xp) *
                              exp(-((a("a3") + a("a4") * tk) * xp + (a("a5") + a("a6") * tk) * sqr(xp) +
                                    (a("a7") + a("a8") * tk) * pow(xp, 3))),
                  a("a10"));
}

}  // namespace qz::polymer
