// The library's array instances over host types (holders/arrays.def).
#pragma once

#include "frame/paramtypes.h"
#include "holders/array.h"
#include "holders/references.h"
#include "stdlib/sectiondata.h"

#define QZ_ARRAY(SIG, ELEM) QZ_ARRAY_INSTANCE(SIG, ELEM)
#include "holders/arrays.def"
#undef QZ_ARRAY
