#include "frame/inletmixerfwd.h"

QZ_DEFINE_MODEL(INLETMIXERFWD, "Model INLETMIXERFWD\tV11")
