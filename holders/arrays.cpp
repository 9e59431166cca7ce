#include "holders/arrays.h"

#define QZ_ARRAY(SIG, ELEM) QZ_ARRAY_DEFINE(SIG, ELEM)
#include "holders/arrays.def"
#undef QZ_ARRAY
