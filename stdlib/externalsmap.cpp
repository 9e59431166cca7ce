#include "stdlib/externalsmap.h"

#include <initializer_list>

#include "host/values.h"

namespace qzhost {

namespace {
// A row from its names: the pairs' texts in order.
[[maybe_unused]] ExternalsMapRow Row(const char* holder, const char* property,
                                     std::initializer_list<const char*> names) {
  ExternalsMapRow row{holder, property, {}};
  const char* link = nullptr;
  for (const char* name : names) {
    if (!link) {
      link = name;
    } else {
      row.pairs.emplace_back(link, name);
      link = nullptr;
    }
  }
  return row;
}
}  // namespace

const std::vector<ExternalsMapRow>& ExternalsMapRows() {
  static const std::vector<ExternalsMapRow> rows = [] {
    std::vector<ExternalsMapRow> r;
#define QZ_EXTERNALSMAP(HOLDER, PROPERTY, ...)                               \
  static_assert(std::initializer_list<const char*>{__VA_ARGS__}.size() % 2 == 0, \
                "a map row gives pairs of names");                          \
  r.push_back(Row(#HOLDER, #PROPERTY, {__VA_ARGS__}));
#include "stdlib/externalsmap.def"
#undef QZ_EXTERNALSMAP
    return r;
  }();
  return rows;
}

std::vector<const ExternalsMapRow*> ExternalsMapFor(const std::string& holder,
                                                    const std::string& property) {
  std::vector<const ExternalsMapRow*> found;
  for (const ExternalsMapRow& row : ExternalsMapRows())
    if (SUValue::CompareCI(row.holder.c_str(), holder.c_str()) == 0 &&
        SUValue::CompareCI(row.property.c_str(), property.c_str()) == 0)
      found.push_back(&row);
  return found;
}

}  // namespace qzhost
