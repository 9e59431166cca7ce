// How the host writes what a model registered and pushed (`qzhost show`).
//
//   property <n> <NAME> <type> dir <d>
//   assign <ordinal> <target> = <value>[ (outside: <value in force>)]
//   connect <ordinal> <first> <second>
//   equation <index> "<name>" group +<k>
//     nonzeros <operands>
//     stream <tokens>
//     infix <expression>
//   if "<label>" depth <d> ... condition <tokens> ... else ... endif
//
// Tokens: an operator [code]; a variable by its path (ZIN(A), $MC(A),
// IN_F.CONNECTION(S1).F; a property of the enclosing model by its name); an integer as is; a real always with a decimal
// point or an exponent; a text in double quotes; a loop index #3 or #"A";
// a procedure expression [proc NAME k].

#include <sstream>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "host/format.h"
#include "host/layout.h"
#include "host/opcodes.h"

namespace qzhost {

namespace {

// Whether `container` holds `root`, directly or further down.
bool Encloses(const QZ_Containable* container, const QZ_Containable* root) {
  for (const QZ_Containable* c = root ? root->Parent() : nullptr; c; c = c->Parent())
    if (c == container) return true;
  return false;
}

}  // namespace

// A property of a model that encloses the root (one that a link to the
// enclosing model reaches) is named as the root's links name it.
std::string PathOf(const QZ_Containable* p, const QZ_Containable* root) {
  if (!p) return "(null)";
  if (p == root) return "";
  if (auto* d = dynamic_cast<const QZ_DerivativeProxy*>(p)) return "$" + PathOf(d->Variable(), root);
  if (auto* a = dynamic_cast<const QZ_AttributeProxy*>(p))
    return PathOf(a->Owner(), root) + "." + a->Name();
  const QZ_Containable* parent = p->Parent();
  std::string name = *p->Name() ? p->Name() : std::string("(") + p->TypeName() + ")";
  if (dynamic_cast<const QZ_Matrix*>(parent)) return PathOf(parent, root) + "(" + name + ")";
  if (!parent || parent == root || Encloses(parent, root)) return name;
  return PathOf(parent, root) + "." + name;
}

std::string TokenText(const Token& t, const QZ_Containable* root) {
  switch (t.kind) {
    case Token::Op: return "[" + std::to_string(t.code) + "]";
    case Token::Var: return PathOf(t.var, root);
    case Token::Int: return std::to_string(t.code);
    case Token::Real: return FormatReal(t.real);
    case Token::Text: return Quote(t.text);
    case Token::IntIndex: return "#" + std::to_string(t.code);
    case Token::StrIndex: return "#" + Quote(t.text);
    case Token::Proc:
      return std::string("[proc ") + (t.proc ? t.proc->ProcedureName() : "(null)") + " " +
             std::to_string(t.code) + "]";
    case Token::Set: return t.text;
    case Token::Spec: return QZ_SpecName(static_cast<QZ_SpecType>(t.code));
  }
  return "?";
}

std::string StreamText(const std::vector<Token>& stream, const QZ_Containable* root) {
  std::string out;
  for (const auto& t : stream) out += (out.empty() ? "" : " ") + TokenText(t, root);
  return out;
}

namespace {

struct Node {
  const Token* token = nullptr;
  const OpInfo* op = nullptr;
  std::vector<Node> kids;
};

bool BuildNode(const std::vector<Token>& s, std::size_t& pos, Node& out) {
  if (pos >= s.size()) return false;
  out.token = &s[pos++];
  if (out.token->kind != Token::Op) return true;
  out.op = FindOp(out.token->code);
  if (!out.op || out.op->code == 0) return false;
  if (out.op->arity >= 0) {
    for (int i = 0; i < out.op->arity; ++i) {
      Node k;
      if (!BuildNode(s, pos, k)) return false;
      out.kids.push_back(std::move(k));
    }
    return true;
  }
  while (pos < s.size() && !(s[pos].kind == Token::Op && s[pos].code == 0)) {
    Node k;
    if (!BuildNode(s, pos, k)) return false;
    out.kids.push_back(std::move(k));
  }
  if (pos >= s.size()) return false;
  ++pos;
  return true;
}

int Precedence(const Node& n) {
  if (n.op && (n.op->form == OpForm::Infix || n.op->form == OpForm::Prefix))
    return n.op->precedence;
  return 100;
}

std::string Print(const Node& n, const QZ_Containable* root) {
  if (!n.op) return TokenText(*n.token, root);
  auto wrap = [&](const Node& k, bool paren) {
    std::string t = Print(k, root);
    return paren ? "(" + t + ")" : t;
  };
  auto joined = [&] {
    std::string out;
    for (std::size_t i = 0; i < n.kids.size(); ++i)
      out += (i ? ", " : "") + Print(n.kids[i], root);
    return out;
  };
  int p = n.op->precedence;
  switch (n.op->form) {
    case OpForm::Infix:
      return wrap(n.kids[0], Precedence(n.kids[0]) < p) + n.op->text +
             wrap(n.kids[1], Precedence(n.kids[1]) <= p);
    case OpForm::Prefix:
      return n.op->text + wrap(n.kids[0], Precedence(n.kids[0]) < p);
    case OpForm::Call:
    case OpForm::List:
      return std::string(n.op->text) + "(" + joined() + ")";
    case OpForm::Nullary:
      return n.op->text;
    case OpForm::Marker:
      break;
  }
  return "?";
}

}  // namespace

std::string InfixText(const std::vector<Token>& s, const QZ_Containable* root) {
  if (!s.empty() && s[0].kind == Token::Proc) {
    // output - NAME[k](solver-variable inputs)
    std::string out = s.size() > 1 ? TokenText(s[1], root) : "?";
    out += " - ";
    out += s[0].proc ? s[0].proc->ProcedureName() : "(null)";
    out += "[" + std::to_string(s[0].code) + "](";
    for (std::size_t i = 2; i < s.size(); ++i) out += (i > 2 ? ", " : "") + TokenText(s[i], root);
    return out + ")";
  }
  std::size_t pos = 0;
  Node root_node;
  if (!BuildNode(s, pos, root_node) || pos != s.size()) return "(not one expression)";
  return Print(root_node, root);
}

namespace {

std::string TypeOf(const QZ_Containable* p) {
  if (auto* g = dynamic_cast<const QZ_GlobalBase*>(p))
    return std::string("QZ_Global<") + (g->GlobalLink() ? g->GlobalLink()->TypeName() : "?") + ">";
  return p->TypeName();
}

void ShowEquation(std::ostringstream& out, const ModelRecord& r, int position,
                  const std::vector<int>& paired) {
  const EquationRecord& e = r.equations[static_cast<std::size_t>(position)];
  const QZ_Containable* root = r.model;
  out << "equation " << e.index << " " << Quote(e.name) << " group +" << (e.group - r.firstGroup)
      << "\n";
  std::vector<Token> nonzeros;
  int s = paired[static_cast<std::size_t>(position)];
  if (!e.procedure && s >= 0)
    nonzeros = r.setup[static_cast<std::size_t>(s)].nonzeros;
  else
    nonzeros = detail::Operands(e.stream);
  out << "  nonzeros";
  for (const auto& t : nonzeros) out << " " << TokenText(t, root);
  out << "\n  stream " << StreamText(e.stream, root) << "\n";
  out << "  infix " << InfixText(e.stream, root) << "\n";
}

void ShowNodes(std::ostringstream& out, const ModelRecord& r,
               const std::vector<detail::LayoutNode>& nodes, const std::vector<int>& paired) {
  for (const auto& n : nodes) {
    if (n.kind == detail::LayoutNode::Equation) {
      ShowEquation(out, r, n.equation, paired);
      continue;
    }
    out << "if " << Quote(n.condition->label) << " depth " << n.condition->depth << "\n";
    ShowNodes(out, r, n.then, paired);
    out << "condition " << StreamText(n.condition->condition, r.model) << "\n";
    out << "else\n";
    ShowNodes(out, r, n.otherwise, paired);
    out << "endif\n";
  }
}

// The assignments and equations of a record.
void ShowWork(std::ostringstream& out, const ModelRecord& r) {
  for (const auto& a : r.assignments) {
    if (a.connectTo) {
      out << "connect " << a.ordinal << " " << PathOf(a.target, r.model) << " "
          << PathOf(a.connectTo, r.model) << "\n";
      continue;
    }
    out << "assign " << a.ordinal << " " << PathOf(a.target, r.model) << " = " << a.value.Text();
    if (a.status == QZ_AssignOverridden) out << " (outside: " << a.inForce.Text() << ")";
    out << "\n";
  }
  std::vector<std::string> ignored;
  auto tree = detail::BuildLayout(r, ignored);
  auto paired = detail::PairSetUp(r, ignored);
  ShowNodes(out, r, tree, paired);
}

}  // namespace

std::string ShowModel(const ModelRecord& r) {
  std::ostringstream out;
  if (!r.model) return "";
  for (int i = 0; i < r.model->PropertyCount(); ++i) {
    const QZ_Containable* p = r.model->Property(i);
    out << "property " << (i + 1) << " " << p->Name() << " " << TypeOf(p) << " dir "
        << p->Direction() << "\n";
  }
  ShowWork(out, r);
  return out.str();
}

namespace {

// The models of a block that assigned or pushed anything, each after a line
// "model <path>", the path taken from `root`.
void ShowModels(std::ostringstream& out, const std::vector<ModelRecord*>& records,
                const QZ_Containable* root) {
  for (ModelRecord* r : records) {
    if (r->assignments.empty() && r->equations.empty()) continue;
    out << "model " << PathOf(r->model, root) << "\n";
    ShowWork(out, *r);
  }
}

}  // namespace

std::string ShowBlock(Flowsheet& flowsheet, const std::string& block) {
  ModelRecord* top = flowsheet.Record(block);
  if (!top) return "";
  std::ostringstream out;
  out << ShowModel(*top);
  ShowModels(out, flowsheet.SubRecords(block), top->model);
  for (auto& [name, record] : flowsheet.StructureRecords()) {
    if (record->assignments.empty()) continue;
    out << "structure " << name << "\n";
    ShowWork(out, *record);
  }
  return out.str();
}

std::string ShowBlockFrom(Flowsheet& flowsheet, const std::string& block,
                          const QZ_Containable* root) {
  ModelRecord* top = flowsheet.Record(block);
  if (!top) return "";
  std::ostringstream out;
  std::vector<ModelRecord*> records{top};
  for (ModelRecord* sub : flowsheet.SubRecords(block)) records.push_back(sub);
  ShowModels(out, records, root);
  return out.str();
}

}  // namespace qzhost
