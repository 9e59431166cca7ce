// The standard library's ports and multiports: built with its other types
// from stdlib/members.def (stdlib/stdtypes.h).
#pragma once

#include "stdlib/stdtypes.h"
