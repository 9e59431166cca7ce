// A lumped pipe sub-model made through its factory as block "P" inside an
// enclosing model that declares every property it links to, with the
// components given, component-list options and values set from outside.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "tests/pipe/pipe_support.h"
#include "tests/support/support.h"

namespace qztest {

struct LumpedPipe {
  Sheet s;
  QZ_ModelType* model = nullptr;
  std::string error;
  LumpedPipe(const char* type, const Sets& sets, const std::vector<std::string>& components,
             const Sets& listOptions) {
    model = s.Add(Models(), type, "P");
    s.Components("P", components);
    EXPECT_TRUE(s.Flowsheet().Enclose("P", "PIPE", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("P", error)) << error;
    for (const auto& [name, value] : listOptions)
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("P", name, value, error)) << error;
    for (const auto& [name, value] : sets) s.Set("P", name, value);
  }
  bool run() {
    bool ok = s.Run();
    EXPECT_TRUE(ok) << s.Errors();
    return ok;
  }
  qzhost::ModelRecord& r() { return s.Record("P"); }
  int elements(const char* array) {
    return dynamic_cast<QZ_Matrix*>(model->FindProperty(array))->ElementCount();
  }
  // The ordinals of the last round's assignments.
  std::set<int> ordinals() {
    std::set<int> out;
    for (const auto& a : r().assignments) out.insert(a.ordinal);
    return out;
  }
};

}  // namespace qztest
