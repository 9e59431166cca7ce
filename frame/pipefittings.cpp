#include "frame/pipefittings.h"

QZ_DEFINE_MODEL(PIPEFITTINGS, "Model PIPEFITTINGS\tV11")
