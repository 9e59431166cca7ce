// A model with one procedure-call statement, driven by the host through its
// whole life: what the statement registered and pushed.
#pragma once

#include <string>
#include <vector>

#include "tests/procedures/fakes.h"
#include "tests/support/support.h"

namespace qztest {

struct Summary {
  bool ok = false;
  std::string errors;
  std::vector<std::string> names;
  std::vector<int> ordinals;
  std::vector<int> groups;  // relative to the model's first group
  std::vector<int> ids;     // of the statement
  std::vector<std::string> streams;
  int counted = 0;  // equations counted by SetUpEquations
  int declared = 0;
  int equations = 0;
  bool nullCall = false;
  int calls = 0;
};

// The model built by `build`, over `components` when given.
template <class P, class Owner, class F>
Summary RunStatementOver(const std::vector<std::string>* components, F&& build) {
  qzhost::Flowsheet fs;
  auto* m = new CallModel<P, Owner>;
  m->AddRef();
  build(*m);
  fs.Add("B", m);
  if (components) fs.SetComponents("B", *components);
  Summary s;
  s.ok = fs.Run();
  for (const auto& e : fs.Errors()) s.errors += e + "\n";
  const qzhost::ModelRecord& r = *fs.Record("B");
  for (const auto& e : r.equations) {
    s.names.push_back(e.name);
    s.ordinals.push_back(e.procOrdinal);
    s.groups.push_back(e.group - r.firstGroup);
    s.ids.push_back(e.procStatement);
    s.streams.push_back(qztest::Text(r, e.stream));
  }
  s.counted = r.setupResult;
  s.declared = r.declaredNonZeros;
  s.equations = r.jacResult;
  for (const auto& item : r.layout)
    if (item.kind == qzhost::LayoutItem::ProcCall) {
      ++s.calls;
      s.nullCall = item.proc == nullptr;
    }
  return s;
}

template <class P, class Owner = QZ_GENERICMODEL, class F>
Summary RunStatement(F&& build) {
  return RunStatementOver<P, Owner>(nullptr, build);
}

// The same over a component list of the model's own.
template <class P, class Owner = QZ_GENERICMODEL, class F>
Summary RunStatement(const std::vector<std::string>& components, F&& build) {
  return RunStatementOver<P, Owner>(&components, build);
}

}  // namespace qztest
