#include "frame/psv_simple.h"

QZ_DEFINE_MODEL(PSV_SIMPLE, "Model PSV_SIMPLE\tV11")
