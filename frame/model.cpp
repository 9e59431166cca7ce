#include "frame/model.h"

namespace qz::frame {

bool SameIdentity(const char* id, const char* name) { return ::Is(name, id); }

}  // namespace qz::frame
