// What the tests of the relief flow methods read from a method driven alone
// through its factory.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/column/column_support.h"

namespace qztest {

// The registration lines of the three flash arrays of a method, each
// after its internal set.
inline std::vector<std::string> FlashArrayLines() {
  return {"QZ_ENTR_A2_SET1|QZ_INTEGERSET|-",
          "ENTR_A2|QZ_ARRAY_I<QZ_PROPS_FLASH2_ENTR,QZ_PROPS_FLASH2_ENTR>|-",
          "QZ_ENTR_EA2_SET1|QZ_INTEGERSET|-",
          "ENTR_EA2|QZ_ARRAY_I<QZ_PROPS_EFLASH,QZ_PROPS_EFLASH>|-",
          "QZ_ENTR_A3_SET1|QZ_INTEGERSET|-",
          "ENTR_A3|QZ_ARRAY_I<QZ_PROPS_FLASH3_ENTR,QZ_PROPS_FLASH3_ENTR>|-"};
}

// The equations the host counts: the branches of a conditional share theirs.
inline int EquationCount(const qzhost::ModelRecord& r) {
  std::set<int> indices;
  for (const auto& e : r.equations) indices.insert(e.index);
  return static_cast<int>(indices.size());
}

// One method in a sheet of its own, as block "M", with the given options
// (a null value keeps the model's own).
struct Method {
  Sheet s;
  Method(const char* type, const std::vector<std::string>& components,
         const std::vector<std::pair<const char*, const char*>>& options = {}) {
    s.Add(Models(), type, "M");
    s.Components("M", components);
    for (const auto& [name, value] : options)
      if (value) s.Set("M", name, value);
  }
  qzhost::ModelRecord& r() { return s.Record("M"); }
  int Count() { return EquationCount(r()); }
  // The procedure equations pushed.
  int Procedures() {
    int n = 0;
    for (const auto& e : r().equations) n += e.procedure ? 1 : 0;
    return n;
  }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    return Text(r(), Equations(r(), name).at(k)->stream);
  }
  std::vector<std::string> NonZerosOf(const std::string& name) {
    return NonZeros(r(), *Equations(r(), name).at(0));
  }
  double Residual(const std::string& name) {
    return qzhost::EvaluateEquation(*Equations(r(), name).at(0), {});
  }
  // The name of the equation in force at the index of `name`'s equations.
  std::string InForce(const std::string& name) {
    return qzhost::ActiveEquations(r(), {}).at(Equations(r(), name).at(0)->index);
  }
  // Every equation but a procedure's registers the operands its stream
  // pushes, in push order.
  void ExpectNonZerosFollowTheStreams() {
    for (const auto& e : r().equations) {
      if (e.procedure) continue;
      std::vector<std::string> operands;
      for (const auto& t : e.stream)
        if (t.IsOperand()) operands.push_back(Tokens(r(), {t})[0]);
      EXPECT_EQ(NonZeros(r(), e), operands) << e.name;
    }
  }
};

// The relief valve block alone, as block "M", with its options and
// components (three by default).
struct Valve : Method {
  using Options = std::vector<std::pair<const char*, const char*>>;
  explicit Valve(const Options& options = {},
                 const std::vector<std::string>& components = {"A", "B", "C"})
      : Method("PSV_BASE", components, options) {}
  // A component-list option (CHEMISTRY, TRUE-COMP, SEGMENTS, ...).
  void ListOption(const char* name, const char* value) {
    std::string error;
    EXPECT_TRUE(s.Flowsheet().SetComponentOption("M", name, value, error)) << error;
  }
};

}  // namespace qztest
