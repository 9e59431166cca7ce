// The evaluator of recorded streams. Each operator's arithmetic comes from
// host/opcodes.def; only the time, the delay and comparisons of texts are
// handled here.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/layout.h"
#include "host/opcodes.h"

namespace qzhost {

namespace {

#define QZ_LIST_START(START, STEP) START
#define QZ_LIST_STEP(START, STEP) STEP

#define QZ_APPLY_Marker(CODE, EVAL)
#define QZ_APPLY_Nullary(CODE, EVAL)
#define QZ_APPLY_List(CODE, EVAL)
#define QZ_APPLY_Prefix(CODE, EVAL) \
  case CODE: {                      \
    [[maybe_unused]] const double x = a; \
    return EVAL;                    \
  }
#define QZ_APPLY_Infix(CODE, EVAL) QZ_APPLY_Prefix(CODE, EVAL)
#define QZ_APPLY_Call(CODE, EVAL) QZ_APPLY_Prefix(CODE, EVAL)

double Apply(int code, double a, [[maybe_unused]] double b) {
  switch (code) {
#define QZ_OPCODE(CODE, NAME, ARITY, FORM, TEXT, PREC, EVAL) QZ_APPLY_##FORM(CODE, EVAL)
#include "host/opcodes.def"
#undef QZ_OPCODE
    default: return std::nan("");
  }
}

#define QZ_START_Marker(CODE, EVAL)
#define QZ_START_Nullary(CODE, EVAL)
#define QZ_START_Prefix(CODE, EVAL)
#define QZ_START_Infix(CODE, EVAL)
#define QZ_START_Call(CODE, EVAL)
#define QZ_START_List(CODE, EVAL) \
  case CODE:                      \
    return QZ_LIST_START EVAL;

double ListStart(int code) {
  switch (code) {
#define QZ_OPCODE(CODE, NAME, ARITY, FORM, TEXT, PREC, EVAL) QZ_START_##FORM(CODE, EVAL)
#include "host/opcodes.def"
#undef QZ_OPCODE
    default: return std::nan("");
  }
}

#define QZ_STEP_Marker(CODE, EVAL)
#define QZ_STEP_Nullary(CODE, EVAL)
#define QZ_STEP_Prefix(CODE, EVAL)
#define QZ_STEP_Infix(CODE, EVAL)
#define QZ_STEP_Call(CODE, EVAL)
#define QZ_STEP_List(CODE, EVAL) \
  case CODE:                     \
    return QZ_LIST_STEP EVAL;

double ListStep(int code, [[maybe_unused]] double acc, [[maybe_unused]] double x) {
  switch (code) {
#define QZ_OPCODE(CODE, NAME, ARITY, FORM, TEXT, PREC, EVAL) QZ_STEP_##FORM(CODE, EVAL)
#include "host/opcodes.def"
#undef QZ_OPCODE
    default: return std::nan("");
  }
}

struct Value {
  double number = 0.0;
  bool isText = false;
  std::string text;
};

class Evaluator {
 public:
  Evaluator(const std::vector<Token>& s, const EvalContext& ctx) : m_s(s), m_ctx(ctx) {}

  double Run() {
    m_pos = 0;
    Value v = Next(m_ctx.time, false);
    if (m_pos != m_s.size()) return std::nan("");
    return v.number;
  }

 private:
  const std::vector<Token>& m_s;
  const EvalContext& m_ctx;
  std::size_t m_pos = 0;

  void Skip() {
    if (m_pos >= m_s.size()) return;
    const Token& t = m_s[m_pos++];
    if (t.kind != Token::Op) return;
    const OpInfo* op = FindOp(t.code);
    if (!op) return;
    if (op->arity >= 0) {
      for (int i = 0; i < op->arity; ++i) Skip();
      return;
    }
    while (m_pos < m_s.size() && !(m_s[m_pos].kind == Token::Op && m_s[m_pos].code == 0)) Skip();
    if (m_pos < m_s.size()) ++m_pos;
  }

  Value Operand(const Token& t, double time, bool past) {
    Value v;
    switch (t.kind) {
      case Token::Var:
        if (t.var->ValueKind() == QZ_VT_STRING) {
          v.isText = true;
          v.text = t.var->String();
        } else if (past && m_ctx.history) {
          v.number = m_ctx.history(*t.var, time);
        } else {
          v.number = t.var->Real();
        }
        break;
      case Token::Int:
      case Token::IntIndex:
      case Token::Spec: v.number = t.code; break;
      case Token::Real: v.number = t.real; break;
      case Token::Text:
      case Token::StrIndex:
        v.isText = true;
        v.text = t.text;
        break;
      default: v.number = std::nan(""); break;
    }
    return v;
  }

  // `time` is the time the expression is read at; `past` when reading history.
  Value Next(double time, bool past) {
    Value out;
    if (m_pos >= m_s.size()) {
      out.number = std::nan("");
      return out;
    }
    const Token& t = m_s[m_pos++];
    if (t.kind != Token::Op) return Operand(t, time, past);
    const OpInfo* op = FindOp(t.code);
    if (!op || op->code == 0) {
      out.number = std::nan("");
      return out;
    }
    switch (op->code) {
      case static_cast<int>(QZ_Op::Time):
        out.number = time;
        return out;
      case static_cast<int>(QZ_Op::Delay): {
        // The delayed quantity is read at the current time minus the delay,
        // or at the start of the run when that lies before it.
        std::size_t start = m_pos;
        Skip();
        double delay = Next(time, past).number;
        std::size_t after = m_pos;
        m_pos = start;
        out.number = Next(std::max(m_ctx.start, time - delay), true).number;
        m_pos = after;
        return out;
      }
      case static_cast<int>(QZ_Op::Equal):
      case static_cast<int>(QZ_Op::NotEqual): {
        Value a = Next(time, past);
        Value b = Next(time, past);
        bool equal = (a.isText || b.isText)
                         ? SUValue::CompareCI(a.text.c_str(), b.text.c_str()) == 0
                         : a.number == b.number;
        out.number = (equal == (op->code == static_cast<int>(QZ_Op::Equal))) ? 1.0 : 0.0;
        return out;
      }
      default: break;
    }
    if (op->arity < 0) {
      double acc = ListStart(op->code);
      while (m_pos < m_s.size() && !(m_s[m_pos].kind == Token::Op && m_s[m_pos].code == 0))
        acc = ListStep(op->code, acc, Next(time, past).number);
      if (m_pos < m_s.size()) ++m_pos;
      out.number = acc;
      return out;
    }
    double a = op->arity >= 1 ? Next(time, past).number : 0.0;
    double b = op->arity >= 2 ? Next(time, past).number : 0.0;
    out.number = Apply(op->code, a, b);
    return out;
  }
};

void Walk(const ModelRecord& r, const std::vector<detail::LayoutNode>& nodes,
          const EvalContext& ctx, std::map<int, double>* residuals,
          std::map<int, std::string>* names) {
  for (const auto& n : nodes) {
    if (n.kind == detail::LayoutNode::Equation) {
      const EquationRecord& e = r.equations[n.equation];
      if (residuals) (*residuals)[e.index] = EvaluateEquation(e, ctx);
      if (names) (*names)[e.index] = e.name;
      continue;
    }
    bool holds = Evaluate(n.condition->condition, ctx) != 0.0;
    Walk(r, holds ? n.then : n.otherwise, ctx, residuals, names);
  }
}

}  // namespace

double Evaluate(const std::vector<Token>& stream, const EvalContext& context) {
  Evaluator e(stream, context);
  return e.Run();
}

double EvaluateEquation(const EquationRecord& equation, const EvalContext& context) {
  if (!equation.procedure) return Evaluate(equation.stream, context);
  // A procedure equation: the procedure gives the residuals of all its
  // equations at once; this one is at its ordinal.
  if (!equation.proc || equation.procOrdinal < 1 ||
      equation.procOrdinal > equation.proc->EquationCount())
    return std::nan("");
  std::vector<double> values(static_cast<std::size_t>(equation.proc->EquationCount()), 0.0);
  int position = 0;
  if (equation.proc->Residuals(values.data(), position) < 0) return std::nan("");
  if (position < equation.procOrdinal) return std::nan("");
  return values[static_cast<std::size_t>(equation.procOrdinal) - 1];
}

std::map<int, double> ActiveResiduals(const ModelRecord& record, const EvalContext& context) {
  std::vector<std::string> errors;
  auto tree = detail::BuildLayout(record, errors);
  std::map<int, double> out;
  Walk(record, tree, context, &out, nullptr);
  return out;
}

std::map<int, std::string> ActiveEquations(const ModelRecord& record, const EvalContext& context) {
  std::vector<std::string> errors;
  auto tree = detail::BuildLayout(record, errors);
  std::map<int, std::string> out;
  Walk(record, tree, context, nullptr, &out);
  return out;
}

}  // namespace qzhost
