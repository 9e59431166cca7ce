// The options a component list takes (`--list-option`, Flowsheet::
// SetComponentOption): the host knows each by name and kind.
//
//   KBASE                        an integer
//   CHEMISTRY, TRUE-COMP, POLYMER, SEGMENTS, SITES, POLY-ATT, CATALYST,
//   CATA-ATT                     a set of texts ("A,B"; one value is a set
//                                of that one element)
#pragma once

#include <string>
#include <vector>

#include "host/api.h"
#include "host/values.h"

namespace qzhost {

struct ListOption {
  const char* name;
  int kind;  // QZ_VT_INTEGER or QZ_VT_SET | QZ_VT_STRING
};

QZHOST_API const std::vector<ListOption>& ListOptions();

// The value of option `name` read from `text`, or false with the reason
// (an option the host does not know, a value of the wrong kind).
QZHOST_API bool ParseListOption(const std::string& name, const std::string& text, SUValue& value,
                                std::string& error);

// A whole decimal number, the whole text and nothing else: no sign but a
// leading minus, no blanks, no other base.
QZHOST_API bool ParseWhole(const std::string& text, long long& value);
// A decimal real number the same way (std::from_chars); NaN is none.
QZHOST_API bool ParseReal(const std::string& text, double& value);

}  // namespace qzhost
