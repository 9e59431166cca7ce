// Test support for the distributed domain: a domain block "XDOMAIN" and a
// variable "X" distributed over it, side by side in one enclosing model as a
// host holds them, built through the library's factories; streams compared
// with their written form; equations solved for the quantity they define.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "host/holders.h"
#include "host/layout.h"
#include "host/sections.h"
#include "stdlib/sectiondata.h"
#include "tests/support/support.h"

namespace qztest::domain {

// How the domain and the variable are set up:
//   Config("OCFE3").Lengths({0.3, 0.7}).Order(2).Integrals()
struct Config {
  std::string method = "BFD1";
  std::vector<double> lengths;       // one section per length; none: the domain's own
  double spacing = 0.0;              // SPACINGPREFERENCE from outside; 0: the domain's own
  int order = 1;                     // the domain's HIGHESTORDERDERIVATIVE, from outside when not 1
  bool smoothing = true;             // the domain's USESMOOTHING
  bool integrals = false;            // "idx" in the variable's INTEGRALS
  bool variableFirst = false;        // the variable's block added before the domain's
  std::string domainType = "DOMAINREV";
  std::vector<std::pair<std::string, std::string>> domainSets;  // more values from outside
  std::vector<std::pair<std::string, std::string>> variableSets;

  Config() = default;
  explicit Config(std::string m) : method(std::move(m)) {}
  Config& Lengths(std::vector<double> l) { lengths = std::move(l); return *this; }
  Config& Spacing(double x) { spacing = x; return *this; }
  Config& Order(int n) { order = n; return *this; }
  Config& NoSmoothing() { smoothing = false; return *this; }
  Config& Integrals() { integrals = true; return *this; }
  Config& VariableFirst() { variableFirst = true; return *this; }
  Config& Type(std::string type) { domainType = std::move(type); return *this; }
  Config& Domain(std::string path, std::string value) {
    domainSets.emplace_back(std::move(path), std::move(value));
    return *this;
  }
  Config& Variable(std::string path, std::string value) {
    variableSets.emplace_back(std::move(path), std::move(value));
    return *this;
  }
};

inline std::string Number(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

class DomainSheet {
 public:
  explicit DomainSheet(const Config& setup, bool withVariable = true) {
    if (withVariable && setup.variableFirst) variable = s.Add(Models(), "DISTRIBUTION1DREV", "X");
    domain = s.Add(Models(), setup.domainType, "XDOMAIN");
    if (withVariable && !setup.variableFirst) variable = s.Add(Models(), "DISTRIBUTION1DREV", "X");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("XDOMAIN", "E", error)) << error;
    if (withVariable) {
      EXPECT_TRUE(s.Flowsheet().Enclose("X", "E", error)) << error;
    }
    s.Set("XDOMAIN", "DISCRETIZATIONMETHOD", setup.method);
    if (setup.spacing > 0.0) s.Set("XDOMAIN", "SPACINGPREFERENCE", Number(setup.spacing));
    if (setup.order != 1) s.Set("XDOMAIN", "HIGHESTORDERDERIVATIVE", std::to_string(setup.order));
    if (!setup.smoothing) s.Set("XDOMAIN", "USESMOOTHING", "No");
    if (withVariable && setup.integrals) s.Set("X", "INTEGRALS", "idx");
    for (const auto& [path, value] : setup.domainSets) s.Set("XDOMAIN", path, value);
    for (const auto& [path, value] : setup.variableSets) s.Set("X", path, value);
    if (!setup.lengths.empty()) {
      EXPECT_TRUE(qzhost::SetSectionLengths(s.Flowsheet(), "XDOMAIN", setup.lengths, error))
          << error;
    }
    ok = s.Run();
  }

  qzhost::ModelRecord& Variable() { return s.Record("X"); }
  qzhost::ModelRecord& Domain() { return s.Record("XDOMAIN"); }
  double D(const std::string& path) { return s.Value("XDOMAIN", path); }
  int I(const std::string& path) {
    QZ_VarParamProp* p = s.Flowsheet().Find("XDOMAIN", path);
    EXPECT_NE(p, nullptr) << path;
    return p ? p->Integer() : -1;
  }
  std::string Text(const std::string& block, const std::string& path) {
    QZ_VarParamProp* p = s.Flowsheet().Find(block, path);
    return p ? p->CurrentValue().Text() : "(none)";
  }
  QZ_Matrix& Array(QZ_ModelType* m, const char* name) {
    QZ_Containable* p = qzhost::Through(m->FindProperty(name));
    return *p->AsMatrix();
  }
  // The keys of an array's elements: "0,1,2".
  std::string Keys(QZ_ModelType* m, const char* name) {
    QZ_Matrix& a = Array(m, name);
    std::string out;
    for (int i = 0; i < a.ElementCount(); ++i) {
      if (i) out += ',';
      out += a.ElementAt(i)->Name();
    }
    return out;
  }

  Sheet s;
  QZ_ModelType* domain = nullptr;
  QZ_ModelType* variable = nullptr;
  bool ok = false;
};

// The number of node `n` of a stream operand, or -1: "DDX(12)" gives 12.
inline int NodeOf(const std::string& path) {
  auto open = path.rfind('(');
  if (open == std::string::npos || path.back() != ')') return -1;
  return std::atoi(path.c_str() + open + 1);
}

// The quantity an equation defines: its first DDX, D2DX2 or IDX operand.
inline const qzhost::Token* Defined(const qzhost::ModelRecord& r, const qzhost::EquationRecord& e) {
  for (const auto& t : e.stream) {
    if (t.kind != qzhost::Token::Var) continue;
    std::string path = qzhost::TokenText(t, r.model);
    for (const char* name : {"DDX(", "D2DX2(", "IDX("})
      if (path.rfind(name, 0) == 0) return &t;
  }
  return nullptr;
}

// The section whose ELEMENTLENGTH an equation uses, or 0.
inline int SectionOf(const qzhost::ModelRecord& r, const qzhost::EquationRecord& e) {
  for (const auto& t : e.stream) {
    if (t.kind != qzhost::Token::Var) continue;
    std::string path = qzhost::TokenText(t, r.model);
    auto at = path.find("SECTION(");
    if (at != std::string::npos) return std::atoi(path.c_str() + at + 8);
  }
  return 0;
}

// The instances the variable pushed, in order, each as "name@node:section"
// (node: of the quantity it defines; section: whose ELEMENTLENGTH it uses,
// left out when none); a conditional equation by its label and its
// then-equation.
inline std::string Instances(const qzhost::ModelRecord& r) {
  std::vector<std::string> errors;
  std::string out;
  for (const auto& node : qzhost::detail::BuildLayout(r, errors)) {
    bool cond = node.kind == qzhost::detail::LayoutNode::If;
    const auto& e = r.equations[static_cast<std::size_t>(cond ? node.then[0].equation
                                                               : node.equation)];
    const qzhost::Token* d = Defined(r, e);
    if (!out.empty()) out += ' ';
    out += cond ? node.condition->label : e.name;
    out += '@';
    out += std::to_string(d ? NodeOf(qzhost::TokenText(*d, r.model)) : -1);
    if (int s = SectionOf(r, e)) {
      out += ':';
      out += std::to_string(s);
    }
  }
  return out;
}

inline std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::string item;
  for (char c : text) {
    if (c == ' ') {
      if (!item.empty()) out.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  if (!item.empty()) out.push_back(item);
  return out;
}

// Whether `stream` is the written one: operator codes as numbers, "int k"
// and "real x" (x a decimal or a fraction a/b) for constants, a bare number
// with a decimal point for a real, and NAME(expr) for an operand, where expr
// is a number, or a symbol with an offset ("i-1", "n + 4", "SN"): a symbol
// takes its value where it first appears. ELEMENTLENGTH(s) names the
// parameter of section s; ELEMENTLENGTH alone stands for ELEMENTLENGTH(s).
inline bool Written(const qzhost::ModelRecord& r, const std::vector<qzhost::Token>& stream,
                    std::string written, std::string& why,
                    std::map<std::string, int> bound = {}) {
  // No spaces inside parentheses.
  std::string compact;
  int depth = 0;
  for (char c : written) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ' ' && depth > 0) continue;
    compact += c;
  }
  std::vector<std::string> words = Split(compact), items;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if ((words[i] == "int" || words[i] == "real") && i + 1 < words.size()) {
      items.push_back(words[i] + " " + words[i + 1]);
      ++i;
    } else {
      items.push_back(words[i] == "ELEMENTLENGTH" ? "ELEMENTLENGTH(s)" : words[i]);
    }
  }
  if (items.size() != stream.size()) {
    why = std::to_string(stream.size()) + " items pushed, " + std::to_string(items.size()) +
          " written";
    return false;
  }
  auto real = [](const std::string& text) {
    auto slash = text.find('/');
    if (slash == std::string::npos) return std::strtod(text.c_str(), nullptr);
    return std::strtod(text.substr(0, slash).c_str(), nullptr) /
           std::strtod(text.substr(slash + 1).c_str(), nullptr);
  };
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::string& w = items[k];
    const qzhost::Token& t = stream[k];
    std::string got = qzhost::TokenText(t, r.model);
    bool same = false;
    if (w.rfind("int ", 0) == 0) {
      same = t.kind == qzhost::Token::Int && t.code == std::atoi(w.c_str() + 4);
    } else if (w.rfind("real ", 0) == 0) {
      same = t.kind == qzhost::Token::Real && t.real == real(w.substr(5));
    } else if (auto open = w.find('('); open != std::string::npos) {
      std::string name = w.substr(0, open), expr = w.substr(open + 1, w.size() - open - 2);
      int actual = -1;
      if (t.kind == qzhost::Token::Var) {
        if (name == "ELEMENTLENGTH") {
          auto at = got.find("SECTION(");
          if (got.size() > 14 && got.compare(got.size() - 14, 14, ".ELEMENTLENGTH") == 0 &&
              at != std::string::npos)
            actual = std::atoi(got.c_str() + at + 8);
        } else if (got.rfind(name + "(", 0) == 0) {
          actual = NodeOf(got);
        }
      }
      if (actual >= 0) {
        std::size_t sign = expr.find_first_of("+-", 1);
        std::string symbol = expr.substr(0, sign);
        int offset = sign == std::string::npos ? 0 : std::atoi(expr.c_str() + sign);
        if (std::isdigit(static_cast<unsigned char>(symbol[0]))) {
          same = actual == std::atoi(symbol.c_str()) + offset;
        } else {
          auto it = bound.find(symbol);
          if (it == bound.end()) it = bound.emplace(symbol, actual - offset).first;
          same = actual == it->second + offset;
        }
      }
    } else if (w.find('.') != std::string::npos) {
      same = t.kind == qzhost::Token::Real && t.real == real(w);
    } else {
      same = t.kind == qzhost::Token::Op && t.code == std::atoi(w.c_str());
    }
    if (!same) {
      why = "item " + std::to_string(k + 1) + ": " + got + " pushed, " + w + " written";
      return false;
    }
  }
  return true;
}

// The value of an equation's stream with every operand and constant taken by
// its size and every subtraction as an addition: the size of its terms, the
// scale against which its residual is small or not.
inline double Magnitude(const std::vector<qzhost::Token>& stream) {
  std::vector<qzhost::Token> sizes;
  for (qzhost::Token t : stream) {
    if (t.kind == qzhost::Token::Var) {
      double x = std::fabs(t.var->Real());
      t = qzhost::Token{};
      t.kind = qzhost::Token::Real;
      t.real = x;
    } else if (t.kind == qzhost::Token::Real) {
      t.real = std::fabs(t.real);
    } else if (t.kind == qzhost::Token::Int) {
      t.code = std::abs(t.code);
    } else if (t.kind == qzhost::Token::Op && t.code == 20) {
      t.code = 19;
    } else if (t.kind == qzhost::Token::Op && t.code == 15) {
      t.code = 1;
    }
    sizes.push_back(t);
  }
  return qzhost::Evaluate(sizes, {});
}

// The equations in force at the current state (the branch each condition
// selects), in index order.
inline std::vector<const qzhost::EquationRecord*> InForce(const qzhost::ModelRecord& r) {
  std::vector<const qzhost::EquationRecord*> out;
  for (const auto& [index, name] : qzhost::ActiveEquations(r, {}))
    for (const auto& e : r.equations)
      if (e.index == index && e.name == name) {
        out.push_back(&e);
        break;
      }
  return out;
}

// The value of the quantity `e` defines that makes its residual vanish, the
// other operands as they stand (the equations are linear in it).
inline double Solved(const qzhost::ModelRecord& r, const qzhost::EquationRecord& e) {
  QZ_VarParam* x = Defined(r, e)->var;
  double keep = x->Real();
  double r0 = qzhost::EvaluateEquation(e, {});
  x->SetCurrentValue(SUValue(keep + 1.0));
  double r1 = qzhost::EvaluateEquation(e, {});
  x->SetCurrentValue(SUValue(keep));
  return keep - r0 / (r1 - r0);
}

}  // namespace qztest::domain
