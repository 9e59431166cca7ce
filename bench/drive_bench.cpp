// How fast the library's models live through a host: simple relief-valve
// fluxes (N blocks) and an inlet mixer (C components, F feeds), each created
// and connected, driven through one Run (dimensions, assignments, set-up,
// pattern and the host's stream checks) and released. Every iteration runs
// the whole life cycle; each benchmark reports the time of one phase of it
// (create, run, release) or of all three (life).
//
// Beside each case, in the same process: the floor, a plain C++ builder of
// the same equations (reference-counted expression nodes, built from the
// recorded streams and walked into the same tokens), and a memcpy of the
// bytes the stand-in keeps for those tokens.
//
// Times are the processor time of the benchmark's thread. Counters (times
// in nanoseconds):
//   time_per_token   the phase's time over the tokens pushed
//   time_per_model   the phase's time over the blocks (relief) or feeds (mixer)
//   bytes_per_token  the bytes the stand-in keeps per token
//   ratio_to_floor   the phase's time over the floor's
//   ratio_to_memcpy  the phase's time over the memcpy's

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/library.h"
#include "host/opcodes.h"
#include "host/session.h"

namespace {

// The processor time of this thread: the machine the yardstick runs on is
// shared, and the time other work takes from it is not the model's.
struct Clock {
  using time_point = double;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};

qzhost::ModelLibrary& Library() {
  static auto* lib = new qzhost::ModelLibrary(QZMODELS_PATH);
  return *lib;
}

enum Workload { Relief = 0, Mixer = 1 };
enum Phase { Create = 0, Run = 1, Release = 2, Life = 3 };

struct Case {
  Workload workload;
  int size;        // relief: blocks; mixer: feeds
  int components;  // mixer
};

// One life cycle: the seconds of each phase, and the streams of the run.
struct Cycle {
  double seconds[3] = {0, 0, 0};
  bool ok = true;
  std::vector<std::vector<qzhost::Token>> streams;  // when asked for
  double tokens = 0;
  double bytes = 0;
};

double Seconds(Clock::time_point a, Clock::time_point b) { return b - a; }

void Tally(Cycle& c, const qzhost::ModelRecord& r, bool keep) {
  for (const auto& e : r.equations) {
    c.tokens += static_cast<double>(e.stream.size());
    c.bytes += static_cast<double>(e.stream.capacity() * sizeof(qzhost::Token));
    if (keep) c.streams.push_back(e.stream);
  }
}

Cycle LifeCycle(const Case& k, bool keep) {
  Cycle c;
  std::string error;
  auto t0 = Clock::now();
  auto* fs = new qzhost::Flowsheet;
  if (k.workload == Relief) {
    for (int i = 0; i < k.size; ++i)
      fs->Add("V" + std::to_string(i), Library().Create("PSV_SIMPLE", error));
  } else {
    std::vector<std::string> list;
    for (int i = 0; i < k.components; ++i) list.push_back("C" + std::to_string(i));
    std::vector<qzhost::Flowsheet::Connection> feeds;
    for (int i = 0; i < k.size; ++i) feeds.push_back({"S" + std::to_string(i), {}});
    fs->Add("M", Library().Create("INLETMIXER", error));
    fs->SetComponents("M", list);
    if (!fs->Connect("M", "IN_F", feeds, error)) c.ok = false;
  }
  auto t1 = Clock::now();
  if (!fs->Run()) c.ok = false;
  auto t2 = Clock::now();
  for (auto* r : fs->Records()) {
    Tally(c, *r, keep);
    for (auto* s : fs->SubRecords(r->block)) Tally(c, *s, keep);
  }
  auto t3 = Clock::now();
  delete fs;
  auto t4 = Clock::now();
  c.seconds[Create] = Seconds(t0, t1);
  c.seconds[Run] = Seconds(t1, t2);
  c.seconds[Release] = Seconds(t3, t4);
  return c;
}

// The floor: reference-counted nodes built for each equation, then walked,
// prefix order, into a fresh token vector.
struct Node {
  qzhost::Token token;
  std::vector<std::shared_ptr<Node>> kids;
};

std::shared_ptr<Node> Build(const std::vector<qzhost::Token>& s, std::size_t& at) {
  auto n = std::make_shared<Node>();
  n->token = s[at++];
  if (n->token.kind != qzhost::Token::Op) return n;
  const qzhost::OpInfo* op = qzhost::FindOp(n->token.code);
  int arity = op ? op->arity : 0;
  if (arity < 0) {
    while (at < s.size() && !(s[at].kind == qzhost::Token::Op && s[at].code == 0))
      n->kids.push_back(Build(s, at));
    if (at < s.size()) n->kids.push_back(Build(s, at));  // the End
  } else {
    for (int i = 0; i < arity && at < s.size(); ++i) n->kids.push_back(Build(s, at));
  }
  return n;
}

void Walk(const Node& n, std::vector<qzhost::Token>& out) {
  out.push_back(n.token);
  for (const auto& k : n.kids) Walk(*k, out);
}

double Floor(const std::vector<std::vector<qzhost::Token>>& streams) {
  auto t0 = Clock::now();
  std::vector<std::vector<qzhost::Token>> out;
  out.reserve(streams.size());
  for (const auto& s : streams) {
    std::size_t at = 0;
    std::vector<std::shared_ptr<Node>> roots;
    while (at < s.size()) roots.push_back(Build(s, at));
    std::vector<qzhost::Token> tokens;
    for (const auto& r : roots) Walk(*r, tokens);
    out.push_back(std::move(tokens));
  }
  benchmark::DoNotOptimize(out.data());
  out.clear();
  return Seconds(t0, Clock::now());
}

double Memcpy(std::size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes);
  auto t0 = Clock::now();
  std::memcpy(to.data(), from.data(), bytes);
  benchmark::DoNotOptimize(to.data());
  benchmark::ClobberMemory();
  return Seconds(t0, Clock::now());
}

template <class F>
double Median(F&& f, int reps = 5) {
  std::vector<double> t;
  for (int i = 0; i < reps; ++i) t.push_back(f());
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

void Report(benchmark::State& state, const Case& k, double seconds, const Cycle& c,
            double floor, double copy) {
  const double per = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0;
  state.counters["tokens"] = c.tokens;
  state.counters["time_per_token"] = c.tokens ? per / c.tokens * 1e9 : 0;
  state.counters["time_per_model"] = per / k.size * 1e9;
  state.counters["bytes_per_token"] = c.tokens ? c.bytes / c.tokens : 0;
  state.counters["ratio_to_floor"] = floor > 0 ? per / floor : 0;
  state.counters["ratio_to_memcpy"] = copy > 0 ? per / copy : 0;
}

// args: phase, size, components
void Phased(benchmark::State& state, Workload workload) {
  const auto phase = static_cast<Phase>(state.range(0));
  const Case k{workload, static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
  Cycle first = LifeCycle(k, true);
  if (!first.ok) {
    state.SkipWithError("the run reported errors");
    return;
  }
  const double floor = Median([&] { return Floor(first.streams); });
  const double copy = Median([&] { return Memcpy(static_cast<std::size_t>(first.bytes)); });
  double total = 0;
  for (auto _ : state) {
    Cycle c = LifeCycle(k, false);
    if (!c.ok) state.SkipWithError("the run reported errors");
    double t = phase == Life ? c.seconds[0] + c.seconds[1] + c.seconds[2] : c.seconds[phase];
    state.SetIterationTime(t);
    total += t;
  }
  Report(state, k, total, first, floor, copy);
}

// The floor and the memcpy on their own, for the table.
void Yardstick(benchmark::State& state, Workload workload, bool copy) {
  const Case k{workload, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  Cycle first = LifeCycle(k, true);
  double total = 0;
  for (auto _ : state) {
    double t = copy ? Memcpy(static_cast<std::size_t>(first.bytes)) : Floor(first.streams);
    state.SetIterationTime(t);
    total += t;
  }
  const double per = state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
  state.counters["tokens"] = first.tokens;
  state.counters["time_per_token"] = first.tokens ? per / first.tokens * 1e9 : 0;
  state.counters["time_per_model"] = per / k.size * 1e9;
}

void ReliefPhases(benchmark::State& s) { Phased(s, Relief); }
void MixerPhases(benchmark::State& s) { Phased(s, Mixer); }
void ReliefFloor(benchmark::State& s) { Yardstick(s, Relief, false); }
void ReliefMemcpy(benchmark::State& s) { Yardstick(s, Relief, true); }
void MixerFloor(benchmark::State& s) { Yardstick(s, Mixer, false); }
void MixerMemcpy(benchmark::State& s) { Yardstick(s, Mixer, true); }

void PhaseArgs(benchmark::internal::Benchmark* b, std::vector<std::pair<int, int>> sizes) {
  b->ArgNames({"phase", "n", "components"});
  for (auto [n, c] : sizes)
    for (int phase : {Create, Run, Release, Life}) b->Args({phase, n, c});
  b->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(ReliefPhases)->Apply([](auto* b) { PhaseArgs(b, {{10000, 0}, {80000, 0}}); });
BENCHMARK(ReliefFloor)->ArgNames({"n", "components"})->Args({10000, 0})->Args({80000, 0})
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReliefMemcpy)->ArgNames({"n", "components"})->Args({10000, 0})->Args({80000, 0})
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MixerPhases)->Apply([](auto* b) { PhaseArgs(b, {{400, 40}, {3200, 40}}); });
BENCHMARK(MixerFloor)->ArgNames({"n", "components"})->Args({400, 40})->Args({3200, 40})
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MixerMemcpy)->ArgNames({"n", "components"})->Args({400, 40})->Args({3200, 40})
    ->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
