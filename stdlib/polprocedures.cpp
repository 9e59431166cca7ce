// The standard library's polymer reaction-rate procedures and their
// routines.

#include "stdlib/polprocedures.h"

#include <cmath>
#include <string>

#include "stdlib/routinecall.h"
#include "stdlib/stdprocedures.h"

namespace qzhost {
namespace {

using i64 = std::int64_t;

double NoNumber(const std::string&) { return 0.0; }

// The shared stand-in: inputs T, P, Z, the attributes and the reaction names
// by `arguments`; outputs RI, then one rate per attribute input in turn.
template <const char* Arguments>
void PolymerRates(RoutineCall& c) {
  c.Succeed();
  ReadRules rules;
  rules.textNumber = &NoNumber;
  rules.finiteReals = true;
  CallArguments a;
  if (!ReadCall(c, Arguments, rules, a)) return;
  const int reactions = static_cast<int>(a.in.at.size()) - 1;
  const SUValue* names = PropertiesCallComponents(a.in.Count(2));
  const double t = a.in.Real(0);
  if (!names || !(t > -273.15) || a.out[0].count != a.in.Count(2)) return c.Fail();
  int named = 0;
  for (i64 k = 0; k < a.in.Count(reactions); ++k) named += a.in.Text(reactions, k).empty() ? 0 : 1;
  const double r = named * 1e-3 * std::exp(-5000.0 * (1.0 / (t + 273.15) - 1.0 / 298.15));
  const i64 n = a.in.Count(2);
  double mean = 0.0;
  for (i64 i = 0; i < n; ++i) mean += a.in.Real(2, i) * MolarWeight(names->String(static_cast<int>(i)));
  if (n > 0) mean /= static_cast<double>(n);
  for (std::size_t q = 1; q < a.out.size(); ++q)
    if (a.out[q].count != a.in.Count(static_cast<int>(q) + 2)) return c.Fail();
  for (i64 i = 0; i < n; ++i)
    a.out[0].first[i] = r * (mean - a.in.Real(2, i) * MolarWeight(names->String(static_cast<int>(i))));
  for (std::size_t q = 1; q < a.out.size(); ++q)
    for (i64 k = 0; k < a.out[q].count; ++k)
      a.out[q].first[k] = r * a.in.Real(static_cast<int>(q) + 2, k);
}

constexpr char kScalarArguments[] = "R R R1 R1 R2 S1 : R1 R1 R2";
constexpr char kCatalystArguments[] = "R R R1 R2 R3 R1 R2 S1 : R1 R2 R3 R1 R2";
constexpr char kSiteArguments[] = "R R R1 R2 R3 R2 S1 : R1 R2 R3 R2";

constexpr LibraryRoutine kRoutines[] = {
    {"qzhost", "PREACTIONP_MOL", &RoutineEntry<PolymerRates<kScalarArguments>>, 0},
    {"qzhost", "PREACTIONPZN_MOL", &RoutineEntry<PolymerRates<kCatalystArguments>>, 0},
    {"qzhost", "PREACTIONPIO_MOL", &RoutineEntry<PolymerRates<kSiteArguments>>, 0},
};

}  // namespace

std::span<const LibraryRoutine> PolymerRoutines() { return kRoutines; }

}  // namespace qzhost

// ---------------------------------------------------------------------------
// The classes: their names and argument tables (types 4 real, 5 text;
// dimensions per argument; which inputs are solver variables).

QZ_PROCEDURE_DEFINE_LIST(QZProc_PREACTIONP_MOL)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PREACTIONP_MOL, "qzhost", "PREACTIONP_MOL",
                            (4, 4, 4, 4, 4, 5, 4, 4, 4), (0, 0, 1, 1, 2, 1, 1, 1, 2),
                            (1, 1, 1, 1, 1, 0))
QZ_PROCEDURE_DEFINE_PRECALL(QZProc_PREACTIONP_MOL)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PREACTIONPZN_MOL)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PREACTIONPZN_MOL, "qzhost", "PREACTIONPZN_MOL",
                            (4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4),
                            (0, 0, 1, 2, 3, 1, 2, 1, 1, 2, 3, 1, 2), (1, 1, 1, 1, 1, 1, 1, 0))
QZ_PROCEDURE_DEFINE_LIST(QZProc_PREACTIONPIO_MOL)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PREACTIONPIO_MOL, "qzhost", "PREACTIONPIO_MOL",
                            (4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4), (0, 0, 1, 2, 3, 2, 1, 1, 2, 3, 2),
                            (1, 1, 1, 1, 1, 1, 0))
