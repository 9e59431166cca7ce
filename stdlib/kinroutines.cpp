// Stand-ins for the routine library "Fluxion" (see stdlib/kinroutines.h).

#include "stdlib/kinroutines.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "stdlib/routinecall.h"
#include "stdlib/stdprocedures.h"

namespace qzhost {

namespace {

using i64 = std::int64_t;

constexpr ListedRoutine kUserRoutines[] = {
    {"Fluxion", "QL81IF_spvkusr", 1, "S S R*4 R1 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_spvkusr1", 1, "S S I R R*4 R1 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_spvkusr2", 1, "S S I R R*4 R1*3 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_spvkusr3", 1, "S S I R R*4 R1*4 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_sptbusr", 2, "S S I R*10 R1 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_sptbusr1", 2, "S S I R I R*10 R1 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_sptbusr2", 2, "S S I R I R*10 R1*3 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_sptbusr3", 2, "S S I R I R*10 R1*4 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_spkdxkuser", 1, "I S S R*3 R1 R R2 R1 R1 I*3 R1 R1 I*3 R*3 I I R*4 : R1"},
    {"Fluxion", "QL81IF_spkdkusr", 1, "S I R*4 R1 R1 R2 I R R I R R R1*4 I I : R1"},
    {"Fluxion", "QL81IF_SPKDKUS3", 1, "S I R*6 R1*3 R2 I R R I R R R1*4 I I : R1"},
    {"Fluxion", "QL81IF_spklusr", 2, "S S R R R1 R R2 R1 R1 I*3 R1 R1 I*3 R*5 I : R1"},
    {"Fluxion", "QL81IF_spklqflux_user", 2, "S R R R1 R*10 R1 R1 I I : R R1"},
    {"Fluxion", "QL81IF_sptbqflux_user", 2,
     "S I R*13 R1 R*7 R1 R*7 R1 R*10 R1 R1 I I : R R1"},
    {"Fluxion", "QL81IF_sptbdpdz_user", 2,
     "S I I R*12 R1 R*7 R1 R*7 R1 R*10 R R1 R1 I I : R R R1"},
    {"Fluxion", "QL81IF_sptbhld_user", 2, "S R*7 R1 R*12 R1 R1 I I : R"},
    {"fluxion", "QL81IF_spTBProfile", 2, "R R1 R1 : R"},
    {"Fluxion", "QL81IF_SPFKCAL", 1, "R R R1 I : R"},
    {"Fluxion", "QL81IF_dornek", 1, "S I R*3 R1 R*3 S : R1 R2 R1 R1"},
};

// A text stands for the sum of its character codes over 100.
double TextValue(const std::string& text) {
  double sum = 0.0;
  for (unsigned char c : text) sum += c;
  return sum / 100.0;
}

constexpr ReadRules kReadRules{.textNumber = TextValue};

void UserRoutine(const ListedRoutine& routine, RoutineCall& c) {
  c.Fail();
  CallArguments a;
  if (!ReadCall(c, routine.arguments, kReadRules, a)) return;
  // The outputs one run of slots.
  const std::vector<OutputRun>& out = a.out;
  for (std::size_t q = 1; q < out.size(); ++q)
    if (out[q].slot != out[q - 1].slot + out[q - 1].count) return;
  const i64 m = a.outputElements;
  const std::vector<double>& v = a.in.x;
  for (i64 j = 0; j < m; ++j) {
    double y = static_cast<double>(j + 1);
    for (std::size_t e = 0; e < v.size(); ++e)
      y += (v[e] + std::sin(v[e]) / 4.0) / (1.0 + static_cast<double>((e + 2 * j) % 7));
    out[0].first[j] = y;
  }
  c.Succeed();
}

// The molar enthalpies of the components of the list in whose properties
// call the routine runs.
void EnthMolar(RoutineCall& c) {
  c.Fail();
  const double t = *c.InCell(0);
  const double p = *c.InCell(1);
  const i64 phase = c.Integer(2);
  const i64 n = c.outDims[0];
  const SUValue* names = PropertiesCallComponents(n);
  if (!names || (phase != 0 && phase != 1)) return;
  double* h = c.OutCell(0);
  for (i64 i = 0; i < n; ++i) {
    const double m = MolarWeight(names->String(static_cast<int>(i)));
    h[i] = -0.1 - 0.002 * m + (30.0 + 2.5 * m) * 1e-6 * (t - 25.0) +
           (phase == 1 ? 0.02 + 0.0003 * m : 1e-7 * m * (p - 1.01325));
  }
  c.Succeed();
}

constexpr auto kRoutines =
    JoinRoutines(ListedRoutines<kUserRoutines, UserRoutine>(),
                 std::array<LibraryRoutine, 1>{
                     {{"Fluxion", "QL81IF_spenth_molar", &RoutineEntry<EnthMolar>, 1}}});

}  // namespace

std::span<const LibraryRoutine> FluxionRoutines() { return kRoutines; }

}  // namespace qzhost
