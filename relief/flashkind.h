// The flash that a relief method's options choose: two phases on apparent
// components ("Vapor-Liquid" without true components), two phases on true
// components ("Vapor-Liquid" with them) or vapour and two liquids
// ("Vapor-Liquid-Liquid", whatever the true-component switch holds). The
// options compare without regard to case; any other phases choose none.
#pragma once

#include "frame/glue.h"

namespace qz::relief {

inline bool TwoPhase(const char* phases, const char* truecomps) {
  return Is(phases, "Vapor-Liquid") && Is(truecomps, "No");
}
inline bool TrueComponents(const char* phases, const char* truecomps) {
  return Is(phases, "Vapor-Liquid") && Is(truecomps, "Yes");
}
inline bool ThreePhase(const char* phases) { return Is(phases, "Vapor-Liquid-Liquid"); }

}  // namespace qz::relief
