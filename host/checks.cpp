// Stream checks: every equation holds one well-formed prefix expression;
// SetUpEquations and JacPattern agree instance for instance and operand for
// operand; conditional branches are well nested.

#include <string>
#include <vector>

#include "host/layout.h"
#include "host/opcodes.h"

namespace qzhost {

namespace detail {

namespace {

int FirstIndex(const ModelRecord& record, const LayoutNode& node) {
  return node.kind == LayoutNode::If ? node.condition->first : record.equations[node.equation].index;
}

struct Parser {
  const ModelRecord& record;
  const std::vector<LayoutItem>& items;
  std::vector<std::string>& errors;
  std::size_t pos = 0;

  // Parses items until the end or, inside an else-branch, its closing call.
  std::vector<LayoutNode> Parse(bool inElse) {
    std::vector<LayoutNode> nodes;
    while (pos < items.size()) {
      const LayoutItem& item = items[pos];
      switch (item.kind) {
        case LayoutItem::Equation: {
          LayoutNode n;
          n.equation = item.equation;
          nodes.push_back(std::move(n));
          ++pos;
          break;
        }
        case LayoutItem::ProcCall:
          ++pos;
          break;
        case LayoutItem::Condition:
          errors.push_back("condition \"" + item.label + "\" without a closed then-branch");
          ++pos;
          break;
        case LayoutItem::CloseBranch: {
          bool thenClose = pos + 1 < items.size() && items[pos + 1].kind == LayoutItem::Condition;
          if (!thenClose) {
            ++pos;
            if (inElse) return nodes;
            errors.push_back("a branch closed that no IF opened");
            break;
          }
          const LayoutItem& cond = items[pos + 1];
          pos += 2;
          LayoutNode n;
          n.kind = LayoutNode::If;
          n.condition = &cond;
          // The then-branch: the trailing nodes pushed since the IF began.
          std::size_t k = nodes.size();
          while (k > 0 && FirstIndex(record, nodes[k - 1]) >= cond.first) --k;
          n.then.assign(std::make_move_iterator(nodes.begin() + static_cast<long>(k)),
                        std::make_move_iterator(nodes.end()));
          nodes.erase(nodes.begin() + static_cast<long>(k), nodes.end());
          std::size_t before = pos;
          n.otherwise = Parse(true);
          if (pos == before || items[pos - 1].kind != LayoutItem::CloseBranch)
            errors.push_back("the else-branch of \"" + cond.label + "\" is not closed");
          nodes.push_back(std::move(n));
          break;
        }
      }
    }
    if (inElse) errors.push_back("an else-branch runs to the end of the equations");
    return nodes;
  }
};

}  // namespace

std::vector<LayoutNode> BuildLayout(const ModelRecord& record, std::vector<std::string>& errors) {
  Parser p{record, record.layout, errors};
  return p.Parse(false);
}

std::vector<Token> Operands(const std::vector<Token>& stream) {
  std::vector<Token> out;
  for (const auto& t : stream)
    if (t.IsOperand()) out.push_back(t);
  return out;
}

}  // namespace detail

namespace {

// Skips one expression from `pos`; false when the stream ends first or holds
// something that is not an operator or operand.
bool SkipExpression(const std::vector<Token>& s, std::size_t& pos, std::string& why) {
  if (pos >= s.size()) {
    why = "the stream ends inside an expression";
    return false;
  }
  const Token& t = s[pos++];
  if (t.kind == Token::Proc) {
    why = "a procedure expression inside an expression";
    return false;
  }
  if (t.kind != Token::Op) return true;
  const OpInfo* op = FindOp(t.code);
  if (!op) {
    why = "unknown operator code " + std::to_string(t.code);
    return false;
  }
  if (op->code == 0) {
    why = "end-of-list code outside a list";
    return false;
  }
  if (op->arity >= 0) {
    for (int i = 0; i < op->arity; ++i)
      if (!SkipExpression(s, pos, why)) return false;
    return true;
  }
  // A list: members until code 0.
  for (;;) {
    if (pos >= s.size()) {
      why = "list of code " + std::to_string(op->code) + " not closed by code 0";
      return false;
    }
    if (s[pos].kind == Token::Op && s[pos].code == 0) {
      ++pos;
      return true;
    }
    if (!SkipExpression(s, pos, why)) return false;
  }
}

bool WellFormed(const std::vector<Token>& s, std::string& why) {
  std::size_t pos = 0;
  if (!SkipExpression(s, pos, why)) return false;
  if (pos != s.size()) {
    why = "more than one expression (" + std::to_string(s.size() - pos) + " tokens left over)";
    return false;
  }
  return true;
}

bool ProcedureWellFormed(const EquationRecord& e, std::string& why) {
  const auto& s = e.stream;
  if (s.empty() || s[0].kind != Token::Proc) {
    why = "a procedure equation must start with its procedure expression";
    return false;
  }
  if (s.size() < 2) {
    why = "a procedure equation without its output term";
    return false;
  }
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i].kind != Token::Var) {
      why = "a procedure equation holds only variable terms after its procedure expression";
      return false;
    }
  return true;
}

bool SameOperand(const Token& a, const Token& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Token::Var: return a.var == b.var;
    case Token::IntIndex: return a.code == b.code;
    case Token::StrIndex: return SUValue::CompareCI(a.text.c_str(), b.text.c_str()) == 0;
    default: return false;
  }
}

std::string OperandList(const std::vector<Token>& ops, const QZ_Containable* root) {
  std::string out;
  for (const auto& t : ops) out += (out.empty() ? "" : " ") + TokenText(t, root);
  return out.empty() ? "(none)" : out;
}

int CountEquations(const ModelRecord& r, const std::vector<detail::LayoutNode>& nodes) {
  int n = 0;
  for (const auto& node : nodes)
    n += node.kind == detail::LayoutNode::Equation ? 1 : CountEquations(r, node.then);
  (void)r;
  return n;
}

void CheckBranches(const ModelRecord& r, const std::vector<detail::LayoutNode>& nodes,
                   std::vector<std::string>& errors) {
  for (const auto& node : nodes) {
    if (node.kind != detail::LayoutNode::If) continue;
    int a = CountEquations(r, node.then);
    int b = CountEquations(r, node.otherwise);
    if (a != b)
      errors.push_back("conditional \"" + node.condition->label + "\": then-branch has " +
                       std::to_string(a) + " equations, else-branch " + std::to_string(b));
    std::string why;
    if (!WellFormed(node.condition->condition, why))
      errors.push_back("condition \"" + node.condition->label + "\": " + why);
    CheckBranches(r, node.then, errors);
    CheckBranches(r, node.otherwise, errors);
  }
}

}  // namespace

namespace detail {

std::vector<int> PairSetUp(const ModelRecord& r, std::vector<std::string>& errors) {
  std::vector<int> paired(r.equations.size(), -1);
  const QZ_Containable* root = r.model;
  std::size_t j = 0;
  const auto& L = r.layout;
  auto skipConditions = [&] {
    while (j < L.size() && L[j].kind == LayoutItem::Condition) ++j;
  };
  for (std::size_t i = 0; i < r.setup.size(); ++i) {
    const SetupItem& s = r.setup[i];
    skipConditions();
    std::string where = "set-up instance " + std::to_string(i + 1) + " (group +" +
                        std::to_string(s.group - r.firstGroup) + ")";
    if (s.kind == SetupItem::CloseBranch) {
      if (j >= L.size() || L[j].kind != LayoutItem::CloseBranch) {
        errors.push_back(where + ": SetUpEquations closed a branch where JacPattern did not");
        return paired;
      }
      ++j;
      continue;
    }
    if (s.procedure) {
      int operands = 0;
      while (j < L.size() && L[j].kind == LayoutItem::Equation &&
             r.equations[L[j].equation].procedure) {
        const EquationRecord& e = r.equations[L[j].equation];
        paired[static_cast<std::size_t>(L[j].equation)] = static_cast<int>(i);
        if (e.group != s.group)
          errors.push_back(where + ": procedure equation \"" + e.name + "\" pushed in group +" +
                           std::to_string(e.group - r.firstGroup));
        operands += static_cast<int>(detail::Operands(e.stream).size());
        ++j;
      }
      if (j >= L.size() || L[j].kind != LayoutItem::ProcCall || L[j].group != s.group) {
        errors.push_back(where + ": JacPattern did not record the procedure call of this group");
        return paired;
      }
      ++j;
      if (operands != s.procNonZeros)
        errors.push_back(where + ": the procedure declared " + std::to_string(s.procNonZeros) +
                         " non-zeros and pushed " + std::to_string(operands) + " terms");
      continue;
    }
    if (j >= L.size() || L[j].kind != LayoutItem::Equation ||
        r.equations[L[j].equation].procedure) {
      errors.push_back(where + ": JacPattern pushed no matching equation");
      return paired;
    }
    const EquationRecord& e = r.equations[L[j].equation];
    paired[static_cast<std::size_t>(L[j].equation)] = static_cast<int>(i);
    ++j;
    if (e.group != s.group) {
      errors.push_back(where + ": JacPattern pushed \"" + e.name + "\" in group +" +
                       std::to_string(e.group - r.firstGroup));
      return paired;
    }
    std::vector<Token> ops = detail::Operands(e.stream);
    bool same = ops.size() == s.nonzeros.size();
    for (std::size_t k = 0; same && k < ops.size(); ++k) same = SameOperand(ops[k], s.nonzeros[k]);
    if (!same)
      errors.push_back(where + ", equation \"" + e.name + "\": non-zeros [" +
                       OperandList(s.nonzeros, root) + "] but pushed operands [" +
                       OperandList(ops, root) + "]");
  }
  skipConditions();
  if (j < L.size())
    errors.push_back("JacPattern pushed more than SetUpEquations set up (from layout item " +
                     std::to_string(j + 1) + ")");

  return paired;
}

}  // namespace detail

std::vector<std::string> CheckStreams(const ModelRecord& r) {
  std::vector<std::string> errors;

  // A negative set-up result is the model's failure: its status is the
  // error, and its streams are not checked against a set-up that stopped.
  if (r.setupResult < 0) {
    errors.push_back("SetUpEquations of " + std::string(r.model ? r.model->TypeName() : "?") +
                     " failed with status " + std::to_string(r.setupResult));
    return errors;
  }

  // (a) one well-formed expression per equation.
  for (const auto& e : r.equations) {
    std::string why;
    bool ok = e.procedure ? ProcedureWellFormed(e, why) : WellFormed(e.stream, why);
    if (!ok)
      errors.push_back("equation " + std::to_string(e.index) + " \"" + e.name + "\": " + why);
  }
  std::vector<detail::LayoutNode> tree = detail::BuildLayout(r, errors);
  CheckBranches(r, tree, errors);

  // (b) SetUpEquations and JacPattern agree, instance by instance.
  detail::PairSetUp(r, errors);

  // The running counts of both sides.
  if (r.setupResult != r.jacResult)
    errors.push_back("SetUpEquations counted " + std::to_string(r.setupResult) +
                     " equations, JacPattern " + std::to_string(r.jacResult));
  return errors;
}

}  // namespace qzhost
