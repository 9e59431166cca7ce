#include "holders/references.h"

#define QZ_REFERENCES(T) QZ_REFERENCES_DEFINE(T)
#include "holders/references.def"
#undef QZ_REFERENCES
QZ_STRUCTURE_REF_DEFINE(QZ_CHEMISTRY)
