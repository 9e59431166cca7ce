// A routine call as an outside routine sees it, for the host's stand-in
// routine libraries (stdlib/flowroutines.h, stdlib/kinroutines.h,
// stdlib/mathroutines.h) and the tests' fake routines: the fourteen pointers
// of the calling convention, reading the arguments from them, and numbers
// that carry their derivatives for routines that differentiate their own
// formulas.
//
// The calling convention, as a routine reads it:
// - Every argument lies in the argument buffer at its offset; offsets count
//   from the first input's, which lies at the buffer's first slot (inputs and
//   outputs alike).
// - A real is a double in its slot, an integer the slot's eight bytes read
//   as a 64-bit integer, a text a field of 40 characters (five slots) without
//   its trailing blanks and nulls. A text array's pointer slots, one per
//   element, come before its fields.
// - An array's sizes stand in the dimension slots in argument order, the
//   inputs' from the first dimension pointer, the outputs' from the second.
// - The input and output element counts are given; the status word is left
//   -1 for a call the routine cannot serve.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "host/api.h"
#include "host/procedures.h"

namespace qzhost {

// An integer cell: the eight bytes of a slot.
inline std::int64_t IntegerCell(const double* cell) {
  std::int64_t value;
  std::memcpy(&value, cell, sizeof value);
  return value;
}

// A text field of 40 characters without its trailing blanks and nulls.
inline std::string TextField(const char* field) {
  std::string text(field, 40);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

// Whether a text is the word, without regard to case.
inline bool SameText(const std::string& text, const char* word) {
  return SUValue::CompareCI(text.c_str(), word) == 0;
}

// The fourteen arguments of a call, as the routine receives them.
struct RoutineCall {
  double* in;
  std::int64_t* inDims;
  double* out;
  std::int64_t* outDims;
  std::int64_t* inOffsets;
  std::int64_t* outOffsets;
  std::int64_t* status;
  std::int64_t* hostWord;
  double* hostReals;
  std::int64_t* hostCount;
  double* derivatives;
  std::int64_t* outputCount;
  std::int64_t* inputCount;
  std::int64_t* callType;

  std::int64_t Base() const { return inOffsets[0]; }
  double* InCell(int position) const { return in + (inOffsets[position] - Base()); }
  double* OutCell(int output) const { return out + (outOffsets[output] - Base()); }
  std::int64_t Integer(int position) const { return IntegerCell(InCell(position)); }
  std::string Text(int position) const {
    return TextField(reinterpret_cast<const char*>(InCell(position)));
  }
  bool WantsDerivatives() const {
    return *callType == QZ_ProcedureType::CallDerivatives && derivatives;
  }
  // Whether the caller's element counts are these; the call fails if not.
  bool Fits(std::int64_t inputs, std::int64_t outputs) const {
    if (*inputCount == inputs && *outputCount == outputs) return true;
    Fail();
    return false;
  }
  void Fail() const { *status = -1; }
  void Succeed() const { *status = 0; }
  // Runs `routine` with these same arguments.
  void Pass(QZ_ProcedureRoutine routine) const {
    routine(in, inDims, out, outDims, inOffsets, outOffsets, status, hostWord, hostReals,
            hostCount, derivatives, outputCount, inputCount, callType);
  }
};

// The components of the list in whose properties call the routine runs
// (PropertiesCallList), when it has n of them; null when there is no such
// list or it has another number.
QZHOST_API const SUValue* PropertiesCallComponents(std::int64_t n);

// A routine of the calling convention that hands its call to Body.
template <void (*Body)(RoutineCall&)>
void RoutineEntry(double* in, std::int64_t* inDims, double* out, std::int64_t* outDims,
                  std::int64_t* inOffsets, std::int64_t* outOffsets, std::int64_t* status,
                  std::int64_t* hostWord, double* hostReals, std::int64_t* hostCount,
                  double* derivatives, std::int64_t* outputCount, std::int64_t* inputCount,
                  std::int64_t* callType) {
  RoutineCall call{in,         inDims,     out,      outDims,   inOffsets,
                   outOffsets, status,     hostWord, hostReals, hostCount,
                   derivatives, outputCount, inputCount, callType};
  Body(call);
}

// Routines in the order given, as one library's list.
template <std::size_t... N>
constexpr std::array<LibraryRoutine, (N + ...)> JoinRoutines(
    const std::array<LibraryRoutine, N>&... parts) {
  std::array<LibraryRoutine, (N + ...)> all{};
  std::size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + i), i += N), ...);
  return all;
}

// ---------------------------------------------------------------------------
// Argument lists.

// How a routine reads one argument: its type code (2 integer, 4 real, 5 text)
// and its number of dimensions.
struct RoutineArg {
  int type;
  int dims;
};

// A routine's argument list: its inputs, then its outputs.
struct RoutineArgs {
  std::vector<RoutineArg> inputs, outputs;
};

// An argument list written out: each argument a letter, S a text, I an
// integer, R a real; after it 1, 2 or 3 for an array of so many indices; after that
// "*n" for n such arguments in a row; blanks between them; the outputs after
// a colon. "S I R*3 R1 : R R2" is a text, an integer, three reals and a real
// vector in, a real and a real matrix out.
QZHOST_API RoutineArgs ParseArguments(const char* text);

// The inputs of a call, read by the routine's argument list: each argument's
// elements, and a number for every input element in argument order (a real or
// an integer its value, a text the number its library gives it).
struct RoutineInputs {
  struct Position {
    int type = 0;
    std::int64_t first = 0;  // its first element's number
    std::int64_t count = 0;  // its number of elements
    std::vector<std::int64_t> sizes;
    std::vector<std::int64_t> ints;  // an integer argument's elements
    std::vector<std::string> texts;  // a text argument's elements
  };
  std::vector<Position> at;
  std::vector<double> x;

  double Real(int p, std::int64_t k = 0) const { return x[at[p].first + k]; }
  std::int64_t Int(int p, std::int64_t k = 0) const { return at[p].ints[k]; }
  const std::string& Text(int p, std::int64_t k = 0) const { return at[p].texts[k]; }
  std::int64_t Count(int p) const { return at[p].count; }
  std::int64_t Size(int p, int d) const { return at[p].sizes[d]; }
  std::int64_t Elements() const { return static_cast<std::int64_t>(x.size()); }
};

// Where an output argument's elements go.
struct OutputRun {
  double* first;
  std::int64_t slot;   // its offset from the first input's
  std::int64_t count;  // its number of elements
};

// A call read by its routine's argument list.
struct CallArguments {
  RoutineInputs in;
  std::vector<OutputRun> out;
  std::int64_t outputElements = 0;
};

// What a library makes of a call's arguments beyond reading them.
struct ReadRules {
  // The number a text stands for; null where the library takes no text (a
  // text then fails the call).
  double (*textNumber)(const std::string& text) = nullptr;
  // A real input that is not a finite number fails the call.
  bool finiteReals = false;
  // An argument whose offset lies before the first input's fails the call.
  bool offsetsFromFirst = false;
};

// Reads `call` by the argument list `arguments` (as ParseArguments reads
// it). False, and the call failed, where it cannot be read (an array size
// that is negative or beyond any buffer, more input elements than the call
// gives, a type the list does not know, an input the rules refuse) or where
// the call's input and output element counts are not the list's.
QZHOST_API bool ReadCall(const RoutineCall& call, const char* arguments, const ReadRules& rules,
                         CallArguments& read);

// A routine that a library serves from its argument list alone: the names
// and the interface level it is registered under, and the list.
struct ListedRoutine {
  const char* dll;
  const char* name;
  int level;
  const char* arguments;
};

template <const auto& Table, std::size_t K, void (*Serve)(const ListedRoutine&, RoutineCall&)>
void ServeListed(RoutineCall& call) {
  Serve(Table[K], call);
}

// The routines of `Table` (ListedRoutine rows), each served by Serve with its
// own row.
template <const auto& Table, void (*Serve)(const ListedRoutine&, RoutineCall&)>
constexpr auto ListedRoutines() {
  constexpr std::size_t n = std::size(Table);
  return []<std::size_t... K>(std::index_sequence<K...>) {
    return std::array<LibraryRoutine, n>{
        LibraryRoutine{Table[K].dll, Table[K].name, &RoutineEntry<ServeListed<Table, K, Serve>>,
                       Table[K].level}...};
  }(std::make_index_sequence<n>());
}

// ---------------------------------------------------------------------------
// Forward-mode derivatives.

// The inputs that Dual<N> has derivatives with respect to: N of them, a
// derivative kept for every one, or any number (kAnyInputs), one kept only
// for each input the number depends on, in the order of the inputs.
inline constexpr int kAnyInputs = -1;

template <int N>
struct Derivatives {
  std::array<double, N> d{};

  static Derivatives Unit(std::int64_t input) {
    Derivatives r;
    r.d[input] = 1.0;
    return r;
  }
  // ca a' + cb b'.
  static Derivatives Combine(const Derivatives& a, double ca, const Derivatives& b, double cb) {
    Derivatives r;
    for (int i = 0; i < N; ++i) r.d[i] = ca * a.d[i] + cb * b.d[i];
    return r;
  }
  Derivatives Scaled(double c) const {
    Derivatives r;
    for (int i = 0; i < N; ++i) r.d[i] = c * d[i];
    return r;
  }
  bool Finite() const {
    for (double x : d)
      if (!std::isfinite(x)) return false;
    return true;
  }
  // Each one at row[input].
  void Store(double* row) const {
    for (int i = 0; i < N; ++i) row[i] = d[i];
  }
};

template <>
struct Derivatives<kAnyInputs> {
  std::vector<std::pair<std::int64_t, double>> d;  // by input, ascending

  static Derivatives Unit(std::int64_t input) {
    Derivatives r;
    r.d.emplace_back(input, 1.0);
    return r;
  }
  static Derivatives Combine(const Derivatives& a, double ca, const Derivatives& b, double cb) {
    Derivatives r;
    r.d.reserve(a.d.size() + b.d.size());
    std::size_t i = 0, j = 0;
    while (i < a.d.size() || j < b.d.size()) {
      if (j == b.d.size() || (i < a.d.size() && a.d[i].first < b.d[j].first)) {
        r.d.emplace_back(a.d[i].first, ca * a.d[i].second);
        ++i;
      } else if (i == a.d.size() || b.d[j].first < a.d[i].first) {
        r.d.emplace_back(b.d[j].first, cb * b.d[j].second);
        ++j;
      } else {
        r.d.emplace_back(a.d[i].first, ca * a.d[i].second + cb * b.d[j].second);
        ++i, ++j;
      }
    }
    return r;
  }
  Derivatives Scaled(double c) const {
    Derivatives r = *this;
    for (auto& e : r.d) e.second *= c;
    return r;
  }
  bool Finite() const {
    for (const auto& e : d)
      if (!std::isfinite(e.second)) return false;
    return true;
  }
  void Store(double* row) const {
    for (const auto& [input, value] : d) row[input] = value;
  }
};

// A number and its derivatives with respect to the inputs.
template <int N = kAnyInputs>
struct Dual {
  double v = 0.0;
  Derivatives<N> d;

  Dual() = default;
  Dual(double value) : v(value) {}  // a constant

  // Input `input`, of the given value.
  static Dual Input(double value, std::int64_t input) {
    Dual x(value);
    x.d = Derivatives<N>::Unit(input);
    return x;
  }
  // f(x) from f and its slope at x (a zero slope passes on no derivative,
  // however large x's).
  static Dual Chain(const Dual& x, double value, double slope) {
    Dual r(value);
    if (slope != 0.0) r.d = x.d.Scaled(slope);
    return r;
  }
  // f(x, y) from f and its two partial derivatives.
  static Dual Chain(const Dual& x, const Dual& y, double value, double dx, double dy) {
    Dual r(value);
    r.d = Derivatives<N>::Combine(x.d, dx, y.d, dy);
    return r;
  }

  friend Dual operator+(const Dual& a, const Dual& b) { return Chain(a, b, a.v + b.v, 1.0, 1.0); }
  friend Dual operator-(const Dual& a, const Dual& b) { return Chain(a, b, a.v - b.v, 1.0, -1.0); }
  friend Dual operator-(const Dual& a) { return Dual() - a; }
  friend Dual operator*(const Dual& a, const Dual& b) { return Chain(a, b, a.v * b.v, b.v, a.v); }
  friend Dual operator/(const Dual& a, const Dual& b) {
    const double q = a.v / b.v;
    return Chain(a, b, q, 1.0 / b.v, -q / b.v);
  }

  bool Finite() const { return std::isfinite(v) && d.Finite(); }
  // Its derivative with respect to input i at row[i], for each one it keeps.
  void StoreDerivatives(double* row) const { d.Store(row); }
};

inline double Value(double x) { return x; }
template <int N>
double Value(const Dual<N>& x) {
  return x.v;
}

template <int N>
Dual<N> Sqrt(const Dual<N>& x) {
  const double s = std::sqrt(x.v);
  return Dual<N>::Chain(x, s, 0.5 / s);
}

template <int N>
Dual<N> Asinh(const Dual<N>& x) {
  return Dual<N>::Chain(x, std::asinh(x.v), 1.0 / std::sqrt(1.0 + x.v * x.v));
}

// x held within [lo, hi], the upper bound applied last.
template <class T>
T Clamp(const T& x, const T& lo, const T& hi) {
  const T& low = Value(x) < Value(lo) ? lo : x;
  return Value(low) > Value(hi) ? hi : low;
}

}  // namespace qzhost
