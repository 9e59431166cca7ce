#include "frame/model.h"

namespace qz::frame {

bool SameIdentity(const char* id, const char* name) { return SUValue::CompareCI(id, name) == 0; }

}  // namespace qz::frame
