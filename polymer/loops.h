// Nested loops over a list of sets, for the polymer models' assignments and
// equations: Nest(f, A, B, C) calls f(a, b, c) for every tuple, the first set
// outermost; each set is read afresh for every tuple of the sets outside it.
#pragma once

#include "frame/model.h"

namespace qz::polymer {

template <class F>
void Nest(F&& f) {
  f();
}
template <class F, class S, class... Rest>
void Nest(F&& f, S& set, Rest&... rest) {
  for (auto& i : each(set)) Nest([&](auto&... inner) { f(i, inner...); }, rest...);
}

}  // namespace qz::polymer
