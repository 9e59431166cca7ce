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
  std::vector<std::string> streams;
  int declared = 0;
  int equations = 0;
  bool nullCall = false;
  int calls = 0;
};

template <class P, class Owner = QZ_GENERICMODEL, class F>
Summary RunStatement(F&& build) {
  qzhost::Flowsheet fs;
  auto* m = new CallModel<P, Owner>;
  m->AddRef();
  build(*m);
  fs.Add("B", m);
  Summary s;
  s.ok = fs.Run();
  for (const auto& e : fs.Errors()) s.errors += e + "\n";
  const qzhost::ModelRecord& r = *fs.Record("B");
  for (const auto& e : r.equations) {
    s.names.push_back(e.name);
    s.ordinals.push_back(e.procOrdinal);
    s.streams.push_back(qztest::Text(r, e.stream));
  }
  s.declared = r.declaredNonZeros;
  s.equations = r.jacResult;
  for (const auto& item : r.layout)
    if (item.kind == qzhost::LayoutItem::ProcCall) {
      ++s.calls;
      s.nullCall = item.proc == nullptr;
    }
  return s;
}

}  // namespace qztest
