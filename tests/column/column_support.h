// What the tests of the column's sub-models read from a driven model: its
// properties, assignments and equations as short texts.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/support.h"

namespace qztest {

// "NAME|type|description" of every registered property, in order ("-" for
// no description).
inline std::vector<std::string> PropertyLines(const QZ_ModelType& model) {
  std::vector<std::string> out;
  for (int i = 0; i < model.PropertyCount(); ++i) {
    const QZ_Containable* p = model.Property(i);
    out.push_back(std::string(p->Name()) + "|" + p->TypeName() + "|" +
                  (p->Description() ? p->Description() : "-"));
  }
  return out;
}

// "ordinal target=value" of every assignment of the last round, in order.
inline std::vector<std::string> AssignmentLines(const qzhost::ModelRecord& r) {
  std::vector<std::string> out;
  for (const auto& a : r.assignments)
    out.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, r.model) + "=" +
                  a.value.Text());
  return out;
}

// "ordinal target=value" of the last round's assignments with ordinals
// from..to, in order.
inline std::vector<std::string> AssignmentLines(const qzhost::ModelRecord& r, int from, int to) {
  std::vector<std::string> out;
  for (const auto& a : r.assignments)
    if (a.ordinal >= from && a.ordinal <= to)
      out.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, r.model) + "=" +
                    a.value.Text());
  return out;
}

// The ordinals of the last round from..to, each once, in order.
inline std::vector<int> AssignedOrdinals(const qzhost::ModelRecord& r, int from, int to) {
  std::vector<int> out;
  for (const auto& a : r.assignments)
    if (a.ordinal >= from && a.ordinal <= to &&
        std::find(out.begin(), out.end(), a.ordinal) == out.end())
      out.push_back(a.ordinal);
  return out;
}

// Connects the port of a block to streams of these names (none: the port
// itself); false with the reason in `error`.
inline bool ConnectNamed(Sheet& s, const std::string& block, const std::string& port,
                         const std::vector<std::string>& names, std::string& error) {
  std::vector<qzhost::Flowsheet::Connection> c;
  for (const auto& n : names) c.push_back({n, {}});
  return s.Flowsheet().Connect(block, port, c, error);
}

// The names of the equations, in push order.
inline std::vector<std::string> EquationNames(const qzhost::ModelRecord& r) {
  std::vector<std::string> out;
  for (const auto& e : r.equations) out.push_back(e.name);
  return out;
}

// The groups of the equations less the first group, in push order.
inline std::vector<int> EquationGroups(const qzhost::ModelRecord& r) {
  std::vector<int> out;
  for (const auto& e : r.equations) out.push_back(e.group - r.firstGroup);
  return out;
}

// The operands pushed by all equations (procedure equations included): the
// model's non-zeros.
inline int PushedOperands(const qzhost::ModelRecord& r) {
  int n = 0;
  for (const auto& e : r.equations)
    for (const auto& t : e.stream) n += t.IsOperand() ? 1 : 0;
  return n;
}

// The residual of each equation in force, with its name and index
// ("QZ_Eqn3#2").
inline std::vector<std::pair<std::string, double>> Residuals(const qzhost::ModelRecord& r) {
  // By equation index: after a conditional the records outnumber the
  // indices, so a name is the one of the equation in force at that index.
  std::vector<std::pair<std::string, double>> out;
  auto names = qzhost::ActiveEquations(r, {});
  for (const auto& [index, value] : qzhost::ActiveResiduals(r, {}))
    out.emplace_back(names[index] + "#" + std::to_string(index), value);
  return out;
}

// What JacPattern did, one text per step: an equation's name, "close" after
// a branch, "if <label> <depth> <condition>" between the branches of a
// conditional block, "call +<group>" after a procedure's equations.
inline std::vector<std::string> LayoutLines(const qzhost::ModelRecord& r) {
  std::vector<std::string> out;
  for (const auto& item : r.layout) {
    switch (item.kind) {
      case qzhost::LayoutItem::Equation:
        out.push_back(r.equations[static_cast<std::size_t>(item.equation)].name);
        break;
      case qzhost::LayoutItem::CloseBranch: out.push_back("close"); break;
      case qzhost::LayoutItem::Condition:
        out.push_back("if " + item.label + " " + std::to_string(item.depth) + " " +
                      Text(r, item.condition));
        break;
      case qzhost::LayoutItem::ProcCall:
        out.push_back("call +" + std::to_string(item.group - r.firstGroup));
        break;
    }
  }
  return out;
}

// The number of "equation" lines of a qzhost show output.
inline int ShownEquations(const std::string& out) {
  int n = 0;
  for (std::size_t at = out.find("\nequation "); at != std::string::npos;
       at = out.find("\nequation ", at + 1))
    ++n;
  return n;
}

}  // namespace qztest
