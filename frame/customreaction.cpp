#include "frame/customreaction.h"

QZ_DEFINE_MODEL(CUSTOMREACTION, "Model CUSTOMREACTION\tV11")
