// A polymer kinetics model driven through its exported factory inside an
// enclosing stand-in, its shared structure made for its unnamed reference:
// the records it leaves and the values given to it once they exist.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/support.h"

namespace qztest::polymer {

using V = std::vector<std::string>;
using Options = std::map<std::string, std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

struct Block {
  Sheet s;
  QZ_ModelType* m = nullptr;
  std::string name;
  // `values` are given through the reference (ZN.…, FR.…) once what they name is made.
  Block(const char* type, const char* block, const char* enclosure, const V& components, const Options& options,
        const Values& values)
      : name(block) {
    m = s.Add(Models(), type, block);
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose(block, enclosure, error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked(block, error)) << error;
    s.Components(block, components);
    for (const auto& [option, value] : options)
      EXPECT_TRUE(s.Flowsheet().SetComponentOption(block, option, value, error)) << error;
    for (const auto& [path, value] : values)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade(block, path, value, error)) << path << ": " << error;
  }
  qzhost::ModelRecord& r() { return s.Record(name); }
  std::vector<const qzhost::EquationRecord*> Named(int n) {
    return Equations(r(), "QZ_Eqn" + std::to_string(n));
  }
  std::string Stream(const qzhost::EquationRecord& e) { return Text(r(), e.stream); }
  V NonZeros(const qzhost::EquationRecord& e) { return qztest::NonZeros(r(), e); }
  double Residual(const qzhost::EquationRecord& e) { return qzhost::EvaluateEquation(e, {}); }
};

// Every reaction of `reactions` switched to `value` through the reference `ref`.
template <std::size_t N>
Values Switches(const char* ref, const char* const (&reactions)[N], const char* value) {
  Values out;
  for (const char* r : reactions) out.push_back({std::string(ref) + ".REACTION(" + r + ")", value});
  return out;
}

// The switch names of the 14 free-radical reactions.
inline const char* const kFreeRadicalReactions[] = {
    "CHAIN-INI", "PROPAGATION", "CHAT-AGENT", "INHIBITION", "CHAT-MON", "INIT-DEC",   "INIT-SP",
    "TERM-COMB", "TERM-DIS",    "INIT-CAT",   "CHAT-POL",   "CHAT-SOL", "B-SCISSION", "SC-BRANCH"};

// A free-radical mechanism's full configuration: one component in every
// role of its structure FR (I, Q, G, X, S, K), two monomers M1 and M2
// forming the segments S1 and S2, special initiation of M1, the polymer P
// and an inert N, every reaction switched to `reactions`, the distribution
// on, then `more`.
struct FreeRadicalFull {
  V components = {"I", "Q", "M1", "M2", "G", "X", "S", "K", "N", "P"};
  Options options;
  Values values = {{"FR.NINI", "1"},         {"FR.INITIATOR(1)", "I"}, {"FR.NCINI", "1"},
                   {"FR.COINITIATOR(1)", "Q"}, {"FR.NMON", "2"},       {"FR.MONOMER(1)", "M1"},
                   {"FR.MONOMER(2)", "M2"},  {"FR.NAG", "1"},          {"FR.AGENT(1)", "G"},
                   {"FR.NINH", "1"},         {"FR.INHIBITOR(1)", "X"}, {"FR.NSOL", "1"},
                   {"FR.SOLVENT(1)", "S"},   {"FR.NCAT", "1"},         {"FR.CATALYST(1)", "K"},
                   {"FR.SEGMON(M1)", "S1"},  {"FR.SEGMON(M2)", "S2"},  {"FR.N_SI", "1"},
                   {"FR.MONSI(1)", "M1"},    {"DISTRIBUTION", "On"}};
  FreeRadicalFull(const char* reactions, const Values& more, const char* attributes)
      : options{{"POLYMER", "P"}, {"SEGMENTS", "S1,S2"}, {"POLY-ATT", attributes}} {
    for (auto& v : Switches("FR", kFreeRadicalReactions, reactions)) values.push_back(v);
    for (auto& v : more) values.push_back(v);
  }
};

// The termination constants, end shares and live chains of the monomers M1
// and M2 of block `k` (the full configuration), and its MU2; the value of
// the second moment's termination sum, sum over the ends m, n of
// FEG(m) MU2 MU0(n) (K_TC(TC,m,n) + K_TD(TD,m,n)), at that state.
inline double TerminationState(Block& k) {
  const char* mons[] = {"M1", "M2"};
  const double feg[] = {0.3, 0.7}, mu0[] = {2.0, 5.0}, mu2 = 1.5;
  auto kt = [](int a, int b, bool comb) { return (comb ? 10.0 : 1.0) * (1 + a) + 0.25 * b; };
  k.s.State(k.name, "MU2", mu2);
  double sum = 0.0;
  for (int a = 0; a < 2; ++a) {
    k.s.State(k.name, std::string("FEG(") + mons[a] + ")", feg[a]);
    k.s.State(k.name, std::string("MU0(") + mons[a] + ")", mu0[a]);
    for (int b = 0; b < 2; ++b) {
      std::string at = std::string(mons[a]) + "," + mons[b] + ")";
      k.s.State(k.name, "K_TC(TC," + at, kt(a, b, true));
      k.s.State(k.name, "K_TD(TD," + at, kt(a, b, false));
      sum += feg[a] * mu2 * (mu0[b] * (kt(a, b, true) + kt(a, b, false)));
    }
  }
  return sum;
}

}  // namespace qztest::polymer
