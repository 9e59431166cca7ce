// The rows of stdlib/externalsmap.def as data.
#pragma once

#include <string>
#include <vector>

#include "host/api.h"

namespace qzhost {

struct ExternalsMapRow {
  std::string holder;    // the holder's type
  std::string property;  // its property whose elements' links are mapped
  std::vector<std::pair<std::string, std::string>> pairs;  // (link, target)
};

// Every row, in the table's order.
QZHOST_API const std::vector<ExternalsMapRow>& ExternalsMapRows();

// The rows for `holder`'s `property` (types and names without regard to
// case); empty when the table has none.
QZHOST_API std::vector<const ExternalsMapRow*> ExternalsMapFor(const std::string& holder,
                                                              const std::string& property);

}  // namespace qzhost
