// The column's condenser, thermosyphon reboiler and pumparound as their
// tests drive them: one model on a sheet of its own, and what the tests read
// of it (assignments, equation names by group, streams).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/column/column_support.h"

namespace qztest {

struct Block {
  using V = std::vector<std::string>;
  using Settings = std::vector<std::pair<std::string, std::string>>;

  Sheet s;
  std::string error;
  std::string name;

  Block(const char* model, const char* block, const Settings& settings, const V& components)
      : name(block) {
    s.Add(Models(), model, block);
    s.Components(block, components);
    for (const auto& [path, value] : settings) s.Set(block, path, value);
  }
  qzhost::ModelRecord& r() { return s.Record(name); }
  // Connects a port: a multiport gets one connection per name, with the
  // given components (the block's when none).
  void Connect(const std::string& port, const V& names = {}, const V& components = {}) {
    std::vector<qzhost::Flowsheet::Connection> c;
    for (const auto& n : names) c.push_back({n, components});
    ASSERT_TRUE(s.Flowsheet().Connect(name, port, c, error)) << error;
  }
  // The component list carries a chemistry on true components.
  void Chemistry() {
    ASSERT_TRUE(s.Flowsheet().SetComponentOption(name, "CHEMISTRY", "GLOBAL", error)) << error;
    ASSERT_TRUE(s.Flowsheet().SetComponentOption(name, "TRUE-COMP", "Yes", error)) << error;
  }
  // "ordinal target=value" of the last round's assignments from..to.
  V Assigned(int from, int to) {
    V out;
    for (const auto& a : r().assignments)
      if (a.ordinal >= from && a.ordinal <= to)
        out.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, r().model) +
                      "=" + a.value.Text());
    return out;
  }
  // The names of the equations of groups from..to, in push order.
  V Names(int from, int to) {
    V out, all = EquationNames(r());
    std::vector<int> groups = EquationGroups(r());
    for (std::size_t i = 0; i < all.size(); ++i)
      if (groups[i] >= from && groups[i] <= to) out.push_back(all[i]);
    return out;
  }
  std::size_t Count(int from, int to) { return Names(from, to).size(); }
  // The stream of the k-th equation named `equation`.
  std::string Stream(const std::string& equation, int k = 0) {
    auto e = Equations(r(), equation);
    if (static_cast<int>(e.size()) <= k) return "(none)";
    return Text(r(), e[static_cast<std::size_t>(k)]->stream);
  }
  void Run() { ASSERT_TRUE(s.Run()) << s.Errors(); }
};

}  // namespace qztest
