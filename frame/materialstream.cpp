#include "frame/materialstream.h"

QZ_DEFINE_MODEL(MATERIALSTREAMKDX, "Model MATERIALSTREAMKDX\tV11")
