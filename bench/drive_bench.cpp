// How fast the library hands its equations to a host: an inlet mixer with F
// feeds and C components, and ten thousand simple relief-valve fluxes. The
// models are made and connected once; each timed round drives their whole
// life cycle again in the stand-in host (dimensions, assignments, set-up,
// pattern and the host's stream checks), as a host does when options change.
// Reported per case: the time per equation, the time per pushed token and
// the bytes the stand-in keeps per token.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/library.h"
#include "host/session.h"

namespace {

qzhost::ModelLibrary& Library() {
  static auto* lib = new qzhost::ModelLibrary(QZMODELS_PATH);
  return *lib;
}

struct Tally {
  double equations = 0;
  double tokens = 0;
  double bytes = 0;
  void Add(const qzhost::ModelRecord& r) {
    equations += static_cast<double>(r.equations.size());
    for (const auto& e : r.equations) {
      tokens += static_cast<double>(e.stream.size());
      bytes += static_cast<double>(e.stream.capacity() * sizeof(qzhost::Token));
      for (const auto& t : e.stream) bytes += static_cast<double>(t.text.capacity() > 15 ? t.text.capacity() : 0);
    }
  }
};

void Report(benchmark::State& state, const Tally& t) {
  using C = benchmark::Counter;
  state.counters["equations"] = t.equations;
  state.counters["tokens"] = t.tokens;
  state.counters["time_per_equation"] = C(t.equations, C::kIsIterationInvariantRate | C::kInvert);
  state.counters["time_per_token"] = C(t.tokens, C::kIsIterationInvariantRate | C::kInvert);
  state.counters["bytes_per_token"] = t.tokens ? t.bytes / t.tokens : 0;
}

void InletMixer(benchmark::State& state) {
  const int feeds = static_cast<int>(state.range(0));
  const int components = static_cast<int>(state.range(1));
  std::vector<std::string> list;
  for (int i = 0; i < components; ++i) list.push_back("C" + std::to_string(i));
  std::vector<qzhost::Flowsheet::Connection> connections;
  for (int i = 0; i < feeds; ++i) connections.push_back({"S" + std::to_string(i), {}});
  qzhost::Flowsheet fs;
  std::string error;
  fs.Add("M", Library().Create("INLETMIXER", error));
  fs.SetComponents("M", list);
  fs.Connect("M", "IN_F", connections, error);
  if (!fs.Run()) state.SkipWithError("the run reported errors");
  Tally tally;
  tally.Add(*fs.Record("M"));
  for (auto _ : state)
    if (!fs.Run()) state.SkipWithError("the run reported errors");
  Report(state, tally);
}
BENCHMARK(InletMixer)
    ->ArgNames({"feeds", "components"})
    ->Args({5, 5})->Args({5, 50})->Args({50, 5})->Args({50, 50})
    ->Args({40, 40})->Args({40, 400})->Args({400, 40})->Args({400, 400})
    ->Unit(benchmark::kMillisecond);

void ReliefFluxes(benchmark::State& state) {
  const int instances = static_cast<int>(state.range(0));
  qzhost::Flowsheet fs;
  std::string error;
  for (int i = 0; i < instances; ++i)
    fs.Add("V" + std::to_string(i), Library().Create("PSV_SIMPLE", error));
  if (!fs.Run()) state.SkipWithError("the run reported errors");
  Tally tally;
  for (auto* r : fs.Records()) tally.Add(*r);
  for (auto _ : state)
    if (!fs.Run()) state.SkipWithError("the run reported errors");
  Report(state, tally);
}
BENCHMARK(ReliefFluxes)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
