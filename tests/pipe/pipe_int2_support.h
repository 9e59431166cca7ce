// The two-phase pipe segment made through its factory as block "P" inside an
// enclosing model that declares every property it links to, with the
// components A and B unless others are given and the values set from outside.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "tests/column/column_support.h"
#include "tests/pipe/pipe_support.h"
#include "tests/support/support.h"

namespace qztest {

struct Segment {
  Sheet s;
  QZ_ModelType* model = nullptr;
  explicit Segment(const Sets& sets = {}, const std::vector<std::string>& components = {"A", "B"}) {
    model = s.Add(Models(), "PIPE_INT2", "P");
    s.Components("P", components);
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("P", "PIPE", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("P", error)) << error;
    for (const auto& [name, value] : sets) s.Set("P", name, value);
  }
  qzhost::ModelRecord& r() { return s.Record("P"); }
  int count(const char* array) {
    return dynamic_cast<QZ_Matrix*>(model->FindProperty(array))->ElementCount();
  }
  // The assignments as "ordinal target=value".
  std::vector<std::string> lines() { return AssignmentLines(r()); }
  bool has(const std::string& line) {
    std::vector<std::string> all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  std::set<int> ordinals() {
    std::set<int> out;
    for (const auto& a : r().assignments) out.insert(a.ordinal);
    return out;
  }
  // The equations of group +k in push order (both branches of an IF).
  std::vector<const qzhost::EquationRecord*> group(int k) {
    std::vector<const qzhost::EquationRecord*> out;
    for (const auto& e : r().equations)
      if (e.group == r().firstGroup + k) out.push_back(&e);
    return out;
  }
  std::vector<std::string> names(int k) {
    std::vector<std::string> out;
    for (const auto* e : group(k)) out.push_back(e->name);
    return out;
  }
  std::string stream(const qzhost::EquationRecord& e) { return Text(r(), e.stream); }
  // The value of the time derivative `name` ("$MC_(1,A)") as equation e reads
  // it.
  void derivative(const qzhost::EquationRecord& e, const std::string& name, double value) {
    for (const auto& t : e.stream)
      if (t.kind == qzhost::Token::Var && qzhost::TokenText(t, r().model) == name)
        t.var->SetCurrentValue(SUValue(value));
  }
};

// The number of equation indices the equations take (an IF's branches share).
inline int Indices(const std::vector<const qzhost::EquationRecord*>& equations) {
  std::set<int> out;
  for (const auto* e : equations) out.insert(e->index);
  return static_cast<int>(out.size());
}

}  // namespace qztest
