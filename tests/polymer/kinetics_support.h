// A polymer kinetics model driven through its exported factory inside an
// enclosing stand-in, its shared structure made for its unnamed reference:
// the records it leaves and the values given to it once they exist.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/support.h"

namespace qztest::polymer {

using V = std::vector<std::string>;
using Options = std::map<std::string, std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

struct Block {
  Sheet s;
  QZ_ModelType* m = nullptr;
  std::string name;
  // `values` are given through the reference (ZN.…, FR.…) once what they name is made.
  Block(const char* type, const char* block, const char* enclosure, const V& components, const Options& options,
        const Values& values)
      : name(block) {
    m = s.Add(Models(), type, block);
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose(block, enclosure, error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked(block, error)) << error;
    s.Components(block, components);
    for (const auto& [option, value] : options)
      EXPECT_TRUE(s.Flowsheet().SetComponentOption(block, option, value, error)) << error;
    for (const auto& [path, value] : values)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade(block, path, value, error)) << path << ": " << error;
  }
  qzhost::ModelRecord& r() { return s.Record(name); }
  std::vector<const qzhost::EquationRecord*> Named(int n) {
    return Equations(r(), "QZ_Eqn" + std::to_string(n));
  }
  std::string Stream(const qzhost::EquationRecord& e) { return Text(r(), e.stream); }
  V NonZeros(const qzhost::EquationRecord& e) { return qztest::NonZeros(r(), e); }
  double Residual(const qzhost::EquationRecord& e) { return qzhost::EvaluateEquation(e, {}); }
};

// Every reaction of `reactions` switched to `value` through the reference `ref`.
template <std::size_t N>
Values Switches(const char* ref, const char* const (&reactions)[N], const char* value) {
  Values out;
  for (const char* r : reactions) out.push_back({std::string(ref) + ".REACTION(" + r + ")", value});
  return out;
}

}  // namespace qztest::polymer
