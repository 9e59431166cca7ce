// The column stage in the stand-in host: a sheet with one stage, its
// settings and connections, and the equations its groups hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "column/stage.h"
#include "tests/column/column_support.h"

namespace qzstage {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

struct Stage {
  Sheet s;
  std::string error;
  explicit Stage(const Settings& settings = {}, V components = {"A", "B", "C"}) {
    s.Add(Models(), "STAGE", "S");
    s.Components("S", components);
    for (const auto& [path, value] : settings) {
      // A member of an element waits until the element is made.
      if (path.find('(') != std::string::npos)
        EXPECT_TRUE(s.Flowsheet().SetWhenMade("S", path, value, error)) << error;
      else
        s.Set("S", path, value);
    }
    // The feeds named on the stage and above it are connections of their
    // multiports.
    for (const auto& [path, value] : settings)
      if ((path == "ONS" || path == "ABOVES") && !value.empty())
        Connect(path == "ONS" ? "FON" : "FAB", Split(value));
  }
  static V Split(const std::string& names) {
    V out;
    for (std::size_t at = 0; at <= names.size();) {
      std::size_t end = names.find(',', at);
      if (end == std::string::npos) end = names.size();
      out.push_back(names.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }
  qzhost::ModelRecord& r() { return s.Record("S"); }
  QZ_STAGE& model() { return *dynamic_cast<QZ_STAGE*>(r().model); }
  void Connect(const std::string& port, V names = {}) {
    std::vector<qzhost::Flowsheet::Connection> c;
    for (auto& n : names) c.push_back({n, {}});
    ASSERT_TRUE(s.Flowsheet().Connect("S", port, c, error)) << error;
  }
  // The assignment lines of the last round with ordinals from..to.
  V Assigned(int from, int to) {
    V out;
    for (const auto& a : r().assignments)
      if (a.ordinal >= from && a.ordinal <= to)
        out.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, r().model) +
                      "=" + a.value.Text());
    return out;
  }
  // The ordinals of the last round, each once, in order.
  std::vector<int> Ordinals(int from, int to) {
    std::vector<int> out;
    for (const auto& a : r().assignments)
      if (a.ordinal >= from && a.ordinal <= to &&
          std::find(out.begin(), out.end(), a.ordinal) == out.end())
        out.push_back(a.ordinal);
    return out;
  }
  // The arrays whose internal set has its one element now, after both
  // sizings of the last round.
  V Made() {
    V out;
    for (const auto& a : r().assignments) {
      if (a.ordinal < 40 || a.ordinal > 63) continue;
      std::string name = qzhost::PathOf(a.target, r().model);
      if (std::string(static_cast<QZ_Set*>(a.target)->CurrentValue().Text()) == "{1}")
        out.push_back(name.substr(3, name.size() - 3 - 5));  // QZ_<ARRAY>_SET1
    }
    return out;
  }
};

// The names a group holds, in push order.
inline V GroupNames(const qzhost::ModelRecord& r, int group) {
  V all = qztest::EquationNames(r);
  std::vector<int> groups = qztest::EquationGroups(r);
  V out;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (groups[i] == group) out.push_back(all[i]);
  return out;
}

inline Settings With(Settings a, const Settings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The names of groups from..to, in push order.
inline V Groups(const qzhost::ModelRecord& r, int from, int to) {
  V out;
  for (int k = from; k <= to; ++k)
    for (const auto& n : GroupNames(r, k)) out.push_back(n);
  return out;
}

inline V Repeat(const std::string& name, int n) { return V(static_cast<std::size_t>(n), name); }
inline V Join(std::initializer_list<V> parts) {
  V out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline std::string Stream(const qzhost::ModelRecord& r, const std::string& name, std::size_t k = 0) {
  return qztest::Text(r, qztest::Equations(r, name).at(k)->stream);
}

// The largest residual of each equation name, at the current state.
inline std::map<std::string, double> WorstResiduals(const qzhost::ModelRecord& r) {
  std::map<std::string, double> worst;
  for (const auto& [name, value] : qztest::Residuals(r)) {
    std::string base = name.substr(0, name.find('#'));
    worst[base] = std::max(worst[base], std::fabs(value));
  }
  return worst;
}

}  // namespace qzstage
