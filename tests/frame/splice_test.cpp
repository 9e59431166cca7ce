// A sum over several sets at once: one list operator, one member per
// combination, the first set outermost.

#include <gtest/gtest.h>

#include <string>

#include "frame/expr.h"

namespace {

struct Tokens : qz::ex::Visitor {
  std::string text;
  void Operator(int code) override { text += "[" + std::to_string(code) + "] "; }
  void Term(QZ_VarParam&) override { text += "var "; }
  void Term(QZ_IntegerSetIter& it) override { text += "#" + std::to_string(v(it)) + " "; }
  void Term(QZ_StringSetIter& it) override { text += std::string("#") + v(it) + " "; }
  void Term(int value) override { text += std::to_string(value) + " "; }
  void Term(double) override { text += "real "; }
  void Term(const char* value) override { text += std::string(value) + " "; }
};

TEST(Splice, OneSumOverEveryCombination) {
  qz::ex::Arena arena;
  qz::ex::Arena::Scope scope(arena);
  QZ_StrSetValue names("A\"B\"");
  auto e = sigma(QZ_IntSetValue(1, 2), [&](auto& r) {
    return splice(names, [&](auto& s) { return splice(QZ_IntSetValue(1, 3), [&](auto& t) { return r * s - t; }); });
  });
  Tokens out;
  qz::ex::Walk(e, out);
  std::string want = "[44] ";
  for (int r = 1; r <= 2; ++r)
    for (const char* s : {"A", "B"})
      for (int t = 1; t <= 3; ++t)
        want += "[20] [21] #" + std::to_string(r) + " #" + s + " #" + std::to_string(t) + " ";
  EXPECT_EQ(out.text, want + "[0] ");
}

TEST(Splice, EmptyInnerSetLeavesAnEmptySumAndValuesAddUp) {
  qz::ex::Arena arena;
  qz::ex::Arena::Scope scope(arena);
  auto empty = sigma(QZ_IntSetValue(1, 2), [&](auto& r) {
    return splice(QZ_IntSetValue(1, 0), [&](auto& s) { return r * s; });
  });
  Tokens out;
  qz::ex::Walk(empty, out);
  EXPECT_EQ(out.text, "[44] [0] ");
  EXPECT_EQ(qz::ex::Value(empty), 0.0);
  auto full = sigma(QZ_IntSetValue(1, 2), [&](auto& r) {
    return splice(QZ_IntSetValue(1, 3), [&](auto& s) { return r * s; });
  });
  EXPECT_EQ(qz::ex::Value(full), 18.0);  // (1 + 2) * (1 + 2 + 3)
}

}  // namespace
