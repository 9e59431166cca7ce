// A model of the reactor lane driven alone as block "M" of a flowsheet, and
// what its tests read of it as short texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace qztest::reactor {

using V = std::vector<std::string>;
// Values from outside, each given when what its path names is made (an
// element of an array over a set that the assignments give).
using Options = std::vector<std::pair<std::string, std::string>>;

struct Block {
  Sheet s;
  QZ_ModelType* m = nullptr;
  std::string error;
  // `ports` are connected (a plain port) before the options are given.
  Block(const char* type, const Options& options, const V& components = {"A", "B"},
        const V& ports = {}) {
    m = s.Add(Models(), type, "M");
    EXPECT_NE(m, nullptr);
    if (!components.empty()) s.Components("M", components);
    for (const auto& port : ports) {
      EXPECT_TRUE(s.Flowsheet().Connect("M", port, {}, error)) << error;
    }
    for (const auto& [path, value] : options) {
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("M", path, value, error)) << error;
    }
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("M"); }
  double Value(const std::string& path) { return s.Value("M", path); }
  // The stream of the k-th equation of that name.
  std::string Stream(const std::string& name, std::size_t k = 0) {
    auto eqn = Equations(r(), name);
    return eqn.size() <= k ? "(none)" : Text(r(), eqn[k]->stream);
  }
  // "ordinal target=value" of the assignments with these ordinals.
  V Assigned(int from, int to) {
    V out;
    for (const auto& line : AssignmentLines(r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= from && ordinal <= to) out.push_back(line);
    }
    return out;
  }
  // The names of the equations of group +g, in push order.
  V Group(int g) {
    V out;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup == g) out.push_back(e.name);
    return out;
  }
  int Procedures() {
    int n = 0;
    for (const auto& e : r().equations) n += e.procedure ? 1 : 0;
    return n;
  }
  int Elements(const char* name) {
    return dynamic_cast<QZ_Matrix*>(m->FindProperty(name))->ElementCount();
  }
  // The property names in registration order.
  V Names() {
    V out;
    for (const auto& line : PropertyLines(*m)) out.push_back(line.substr(0, line.find('|')));
    return out;
  }
};

}  // namespace qztest::reactor
