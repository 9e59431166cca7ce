// Stand-ins for the routine library "Fluxion" (see host/kinroutines.h).

#include "host/kinroutines.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "host/properties.h"

namespace qzhost {

namespace {

using i64 = std::int64_t;

// A user routine: its library, name, interface level and argument list. In
// the list each argument is S (a text), I (an integer) or R (a real), R1 a
// real vector, R2 a real matrix; "R*13" stands for thirteen R; the outputs
// follow the colon.
struct UserRoutine {
  const char* dll;
  const char* name;
  int level;
  const char* arguments;
};

constexpr UserRoutine kUserRoutines[] = {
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

struct Arg {
  char type;  // 'S', 'I' or 'R'
  int dims;
};

// The argument list: inputs, then outputs.
void Parse(const char* text, std::vector<Arg>& inputs, std::vector<Arg>& outputs) {
  std::vector<Arg>* into = &inputs;
  for (const char* at = text; *at;) {
    if (*at == ' ') {
      ++at;
    } else if (*at == ':') {
      into = &outputs;
      ++at;
    } else {
      Arg a{*at++, 0};
      if (*at == '1' || *at == '2') a.dims = *at++ - '0';
      long times = 1;
      if (*at == '*') {
        char* end = nullptr;
        times = std::strtol(at + 1, &end, 10);
        at = end;
      }
      into->insert(into->end(), static_cast<std::size_t>(times), a);
    }
  }
}

// The element count of an argument from its sizes at `dims`, which moves
// past them; -1 for a negative size.
i64 Elements(const Arg& a, const i64*& dims) {
  i64 n = 1;
  for (int d = 0; d < a.dims; ++d) {
    if (*dims < 0) return -1;
    n *= *dims++;
  }
  return n;
}

double TextValue(const char* field) {
  int end = 40;
  while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == '\0')) --end;
  double sum = 0.0;
  for (int k = 0; k < end; ++k) sum += static_cast<unsigned char>(field[k]);
  return sum / 100.0;
}

void RunUserRoutine(const char* arguments, double* in, i64* inDims, double* out, i64* outDims,
                    i64* inOffsets, i64* outOffsets, i64* status, i64* outputCount,
                    i64* inputCount) {
  *status = -1;
  std::vector<Arg> inputs, outputs;
  Parse(arguments, inputs, outputs);
  const i64 base = inOffsets[0];  // the first argument begins at slot 0
  std::vector<double> v;
  const i64* dims = inDims;
  for (std::size_t p = 0; p < inputs.size(); ++p) {
    const Arg& a = inputs[p];
    i64 n = Elements(a, dims);
    if (n < 0) return;
    const double* first = in + (inOffsets[p] - base);
    for (i64 i = 0; i < n; ++i) {
      if (a.type == 'R') {
        v.push_back(first[i]);
      } else if (a.type == 'I') {
        i64 value;
        std::memcpy(&value, first + i, sizeof value);
        v.push_back(static_cast<double>(value));
      } else {
        const char* fields = reinterpret_cast<const char*>(first) + (a.dims ? 8 * n : 0);
        v.push_back(TextValue(fields + 40 * i));
      }
    }
  }
  if (static_cast<i64>(v.size()) != *inputCount) return;
  const i64 first = outOffsets[0] - base;
  i64 m = 0;
  dims = outDims;
  for (std::size_t q = 0; q < outputs.size(); ++q) {
    i64 n = Elements(outputs[q], dims);
    if (n < 0 || outOffsets[q] - base != first + m) return;
    m += n;
  }
  if (m != *outputCount) return;
  for (i64 j = 0; j < m; ++j) {
    double y = static_cast<double>(j + 1);
    for (std::size_t e = 0; e < v.size(); ++e)
      y += (v[e] + std::sin(v[e]) / 4.0) / (1.0 + static_cast<double>((e + 2 * j) % 7));
    out[first + j] = y;
  }
  *status = 0;
}

template <std::size_t K>
void User(double* in, i64* inDims, double* out, i64* outDims, i64* inOffsets, i64* outOffsets,
          i64* status, i64*, double*, i64*, double*, i64* outputCount, i64* inputCount, i64*) {
  RunUserRoutine(kUserRoutines[K].arguments, in, inDims, out, outDims, inOffsets, outOffsets,
                 status, outputCount, inputCount);
}

// The molar enthalpies of the components of the list in whose properties
// call the routine runs.
void EnthMolar(double* in, i64*, double* out, i64* outDims, i64* inOffsets, i64* outOffsets,
               i64* status, i64*, double*, i64*, double*, i64*, i64*, i64*) {
  *status = -1;
  const i64 base = inOffsets[0];
  const double t = in[inOffsets[0] - base];
  const double p = in[inOffsets[1] - base];
  i64 phase;
  std::memcpy(&phase, in + (inOffsets[2] - base), sizeof phase);
  const QZ_COMPONENTLISTNAME* list = PropertiesCallList();
  const i64 n = outDims[0];
  if (!list || list->CurrentValue().SetSize() != n || (phase != 0 && phase != 1)) return;
  double* h = out + (outOffsets[0] - base);
  for (i64 i = 0; i < n; ++i) {
    const double m = MolarWeight(list->CurrentValue().String(static_cast<int>(i)));
    h[i] = -0.1 - 0.002 * m + (30.0 + 2.5 * m) * 1e-6 * (t - 25.0) +
           (phase == 1 ? 0.02 + 0.0003 * m : 1e-7 * m * (p - 1.01325));
  }
  *status = 0;
}

template <std::size_t... K>
constexpr auto Routines(std::index_sequence<K...>) {
  return std::array<LibraryRoutine, sizeof...(K) + 1>{
      {{kUserRoutines[K].dll, kUserRoutines[K].name, &User<K>, kUserRoutines[K].level}...,
       {"Fluxion", "QL81IF_spenth_molar", &EnthMolar, 1}}};
}

constexpr auto kRoutines = Routines(std::make_index_sequence<std::size(kUserRoutines)>{});

}  // namespace

std::span<const LibraryRoutine> FluxionRoutines() { return kRoutines; }

}  // namespace qzhost
