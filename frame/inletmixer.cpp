#include "frame/inletmixer.h"

QZ_DEFINE_MODEL(INLETMIXER, "Model INLETMIXER\tV11")
