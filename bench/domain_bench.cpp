// How the time of a domain grows with its sections: DOMAINREV with N
// sections of equal length driven through its whole life cycle and shown,
// as `qzhost show DOMAINREV --sections N` does. The time per section stays
// flat from ten thousand to a hundred thousand sections (within twice)
// while set insertion and element lookup stay constant in time.

#include <benchmark/benchmark.h>

#include <string>

#include "host/library.h"
#include "host/session.h"

namespace {

qzhost::ModelLibrary& DomainLibrary() {
  static auto* lib = new qzhost::ModelLibrary(QZMODELS_PATH);
  return *lib;
}

void DomainSections(benchmark::State& state) {
  const long long sections = state.range(0);
  for (auto _ : state) {
    qzhost::Flowsheet fs;
    std::string error;
    fs.Add("D", DomainLibrary().Create("DOMAINREV", error));
    if (!fs.Set("D", "NUMSECTIONS", std::to_string(sections), error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    if (!fs.Run()) {
      state.SkipWithError("the run reported errors");
      break;
    }
    benchmark::DoNotOptimize(qzhost::ShowBlock(fs, "D"));
  }
  using C = benchmark::Counter;
  state.counters["time_per_section"] =
      C(static_cast<double>(sections), C::kIsIterationInvariantRate | C::kInvert);
}
BENCHMARK(DomainSections)
    ->ArgName("sections")
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
