#include "frame/glue.h"

#include <cstdlib>
#include <limits>

int Not(bool value) { return value ? 0 : 1; }
int Not(int value) { return value == 0 ? 1 : 0; }
// A real that is not a number, or whose integer part lies outside the int
// range, converts to the lowest int.
static int ToInt(double value) {
  constexpr double kLow = static_cast<double>(std::numeric_limits<int>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<int>::max());
  if (!(value > kLow - 1.0 && value < kHigh + 1.0)) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int Truncate(double value) { return ToInt(value); }

int WholeNumber(long long value) {
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

int Round(double value) { return value >= 0.0 ? ToInt(value + 0.5) : ToInt(value - 0.5); }

double Sqr(double value) { return value * value; }

// Ties keep the first argument; a NaN on either side gives the second.
double Min2(double a, double b) { return b >= a ? a : b; }
double Max2(double a, double b) { return a >= b ? a : b; }
int Max2(int a, int b) { return a < b ? b : a; }

int StringToInt(const char* text) { return text ? std::atoi(text) : 0; }
int SizeOfSet(const SUValue& set) { return set.SetSize(); }
int InSet(const char* element, const SUValue& set) { return set >= element; }
int InSet(int element, const SUValue& set) { return set >= element; }
bool Is(const char* value, const char* option) { return SUValue::CompareCI(value, option) == 0; }

int IntegerValue(const SUValue& value) {
  int type = value.ValueType();
  if ((type & 8) && value.SetSize() > 0) {
    if ((type & 1) || (type & 4)) return std::atoi(value.String(0));
    return value.Integer(0);
  }
  if (type == 5) return std::atoi(value.String());
  if (type == 2) return value.Integer();
  return 0;
}
