#include "column/condenserkiv.h"

QZ_DEFINE_STRING_TYPE(QZ_FLOWTYPE_CONDENSERKIV, "Mass", "Mass\"Mole\"")
QZ_DEFINE_STRING_TYPE(QZ_HEATOPTTYPE2_CONDENSERKIV, "Constant duty",
                      "Constant duty\"Constant temperature\"Evaporating\"LMTD\"")
QZ_DEFINE_STRING_TYPE(QZ_HTCTYPE_CONDENSERKIV, "Fixed",
                      "Film Coefficient\"Fixed\"Power-Law Medium\"Power-Law Process\"")
QZ_DEFINE_STRING_TYPE(QZ_HXTYPE_CONDENSERKIV, "Process on shell-side",
                      "Process on shell-side\"Process on tube-side\"")
