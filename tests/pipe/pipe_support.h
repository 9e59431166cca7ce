// A pipe model made through its factory as block "P" with the components A,
// B and C unless others are given, and the values set from outside.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/support.h"

namespace qztest {

using Sets = std::vector<std::pair<std::string, std::string>>;

struct PipeBlock {
  Sheet s;
  QZ_ModelType* model = nullptr;
  PipeBlock(const char* type, const Sets& sets,
            const std::vector<std::string>& components = {"A", "B", "C"}) {
    model = s.Add(Models(), type, "P");
    s.Components("P", components);
    for (const auto& [name, value] : sets) s.Set("P", name, value);
  }
  qzhost::ModelRecord& r() { return s.Record("P"); }
};

}  // namespace qztest
