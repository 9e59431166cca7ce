// A reactor model that cannot set up its equations for the values it holds:
// in the set-up walk it reports `text` to the host as an error and refuses,
// so that SetUpEquations fails and nothing is pushed.
#pragma once

#include "frame/model.h"

namespace qz::reactor {

inline void Refuse(::qz::frame::Walker& w, QZ_ModelType* model, const char* text) {
  if (w.mode() != ::qz::frame::Walker::SetUp) return;
  QZ_HostMessage(model, QZ_MessageError, text);
  w.refuse(-1);
}

}  // namespace qz::reactor
