// How the host writes numbers and texts.
#pragma once

#include <string>

#include "host/api.h"

namespace qzhost {

// The shortest text that reads back as the same double, always with a
// decimal point or an exponent: 5000.0, 1e-05, 273.15, inf, nan.
QZHOST_API std::string FormatReal(double value);

// A text in double quotes, with quotes and backslashes escaped.
QZHOST_API std::string Quote(const std::string& text);

}  // namespace qzhost
