#include "frame/paramtypes.h"

QZ_DEFINE_REAL_TYPE(QZ_ACT_PARAM, 1.0, -1.0e9, 1.0e9, "MolarEnthalpy", "GJ/kmol", 39, 11)
QZ_DEFINE_REAL_TYPE(QZ_LENGTH_PARAM, 1.0, 0.0, 5.0e6, "Length", "m", 17, 1)
QZ_DEFINE_REAL_TYPE(QZ_RPM_PARAM, 100.0, 0.0, 1.0e5, "AngularVelocityRPM", "rpm", 28, 2)
QZ_DEFINE_REAL_TYPE(QZ_VOLUME_PARAM, 10.0, 0.0, 1.0e6, "Volume", "m3", 27, 1)
QZ_DEFINE_VALID_TYPE(QZ_VALIDSTRING, nullptr)
QZ_DEFINE_STRING_TYPE(QZ_GELCORRELATION, "Correlation 2",
                      "Correlation 1\"Correlation 2\"User Correlation\"")
QZ_DEFINE_STRING_TYPE(QZ_CORRTYPES, "Correlation 2",
                      "Correlation 1\"Correlation 2\"User Correlation\"")
QZ_DEFINE_STRING_TYPE(QZ_DYNEXPORTPARAM, "MoleFractionPort",
                      "Ignore\"MoleFractionPort\"PolymerPort\"UnknownPort\"")
