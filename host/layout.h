// Inside the host: the tree of a model's pushed equations, rebuilt from the
// order of its calls (equations, branch closes, conditions).
#pragma once

#include <string>
#include <vector>

#include "host/session.h"

namespace qzhost::detail {

struct LayoutNode {
  enum Kind { Equation, If };
  Kind kind = Equation;
  int equation = -1;                    // Equation: position in ModelRecord::equations
  const LayoutItem* condition = nullptr;  // If
  std::vector<LayoutNode> then, otherwise;
};

// The tree of `record`'s layout; problems go to `errors`.
QZHOST_API std::vector<LayoutNode> BuildLayout(const ModelRecord& record, std::vector<std::string>& errors);

// Pairs what SetUpEquations registered with what JacPattern pushed: for each
// equation (by position in ModelRecord::equations), the position of its
// set-up instance, or -1. Disagreements go to `errors`.
QZHOST_API std::vector<int> PairSetUp(const ModelRecord& record, std::vector<std::string>& errors);

// The variable and loop-index operands of a stream, in order.
QZHOST_API std::vector<Token> Operands(const std::vector<Token>& stream);

}  // namespace qzhost::detail
