#include "host/listoptions.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace qzhost {

const std::vector<ListOption>& ListOptions() {
  static const std::vector<ListOption> table = {
      {"KBASE", QZ_VT_INTEGER},
      {"CHEMISTRY", QZ_VT_SET | QZ_VT_STRING},
      {"TRUE-COMP", QZ_VT_SET | QZ_VT_STRING},
      {"POLYMER", QZ_VT_SET | QZ_VT_STRING},
      {"SEGMENTS", QZ_VT_SET | QZ_VT_STRING},
      {"SITES", QZ_VT_SET | QZ_VT_STRING},
      {"POLY-ATT", QZ_VT_SET | QZ_VT_STRING},
      {"CATALYST", QZ_VT_SET | QZ_VT_STRING},
      {"CATA-ATT", QZ_VT_SET | QZ_VT_STRING},
  };
  return table;
}

bool ParseWhole(const std::string& text, long long& value) {
  const char* end = text.data() + text.size();
  auto res = std::from_chars(text.data(), end, value);
  return !text.empty() && res.ec == std::errc() && res.ptr == end;
}

bool ParseReal(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto res = std::from_chars(text.data(), end, value, std::chars_format::general);
  return !text.empty() && res.ec == std::errc() && res.ptr == end && !std::isnan(value);
}

bool ParseListOption(const std::string& name, const std::string& text, SUValue& value,
                     std::string& error) {
  const ListOption* option = nullptr;
  for (const auto& o : ListOptions())
    if (SUValue::CompareCI(o.name, name.c_str()) == 0) option = &o;
  if (!option) {
    error = "no list option " + name + " (the options are";
    for (const auto& o : ListOptions()) error += std::string(" ") + o.name;
    error += ")";
    return false;
  }
  if (option->kind == QZ_VT_INTEGER) {
    long long n = 0;
    if (!ParseWhole(text, n) || n < -2147483647 - 1 || n > 2147483647) {
      error = std::string(option->name) + " takes an integer, not \"" + text + "\"";
      return false;
    }
    value = SUValue(static_cast<int>(n));
    return true;
  }
  SUValue set = QZ_StrSetValue(nullptr);
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.empty() || item.find('"') != std::string::npos) {
      error = std::string(option->name) + " takes names without quotes, not \"" + text + "\"";
      return false;
    }
    set.Add(item.c_str());
  }
  if (set.SetSize() == 0) {
    error = std::string(option->name) + " takes one name or more";
    return false;
  }
  value = set;
  return true;
}

}  // namespace qzhost
