#include "holders/references.h"

#define QZ_REFERENCES(T) QZ_REFERENCES_DEFINE(T)
#define QZ_STRUCTURE_REFERENCE(T) QZ_STRUCTURE_REF_DEFINE(T)
#include "holders/references.def"
#undef QZ_REFERENCES
#undef QZ_STRUCTURE_REFERENCE
