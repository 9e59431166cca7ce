// The small value functions that the modelling source's built-ins compile to,
// used by assignments and numeric helper members.
#pragma once

#include "base/export.h"
#include "host/values.h"

QZ_EXPORT int Not(bool value);
QZ_EXPORT int Not(int value);
QZ_EXPORT int Truncate(double value);
QZ_EXPORT int Round(double value);
// A whole number kept within the range of int (a count plus one, in 64 bits).
QZ_EXPORT int WholeNumber(long long value);
QZ_EXPORT double Sqr(double value);
QZ_EXPORT double Min2(double a, double b);
QZ_EXPORT double Max2(double a, double b);
QZ_EXPORT int Max2(int a, int b);
QZ_EXPORT int StringToInt(const char* text);
QZ_EXPORT int SizeOfSet(const SUValue& set);
QZ_EXPORT int InSet(const char* element, const SUValue& set);
// Whether the text `value` is `option`, without regard to case; null is the
// empty text.
QZ_EXPORT bool Is(const char* value, const char* option);
QZ_EXPORT int InSet(int element, const SUValue& set);
QZ_EXPORT int IntegerValue(const SUValue& value);
