// The standard library's procedures, their routines, and the host's
// component data behind the molar weights.

#include "stdlib/stdprocedures.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "stdlib/routinecall.h"

namespace qzhost {

// Known components by name (without regard to case); any other name gets a
// weight of its own between 20 and 220, fixed by its letters.
double MolarWeight(const char* component) {
  struct Known {
    const char* name;
    double weight;
  };
  static const Known known[] = {
      {"WATER", 18.01528}, {"H2O", 18.01528}, {"METHANE", 16.04246}, {"ETHANE", 30.06904},
      {"PROPANE", 44.09562}, {"BUTANE", 58.1222}, {"NITROGEN", 28.0134}, {"N2", 28.0134},
      {"OXYGEN", 31.9988}, {"O2", 31.9988}, {"CO2", 44.0095}, {"HYDROGEN", 2.01588},
      {"H2", 2.01588}, {"ETHYLENE", 28.05316}, {"BENZENE", 78.11184}, {"TOLUENE", 92.13842}};
  std::string upper = component ? component : "";
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& k : known)
    if (upper == k.name) return k.weight;
  unsigned hash = 2166136261u;
  for (char c : upper) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return 20.0 + (hash % 20001) / 100.0;
}

namespace {
bool IsWater(const char* component) {
  return SUValue::CompareCI(component, "WATER") == 0 || SUValue::CompareCI(component, "H2O") == 0;
}
}  // namespace

double LiquidDensity(const char* component, double t, double p) {
  double rho = 0.0;
  if (IsWater(component)) {
    rho = (999.83952 + t * (16.945176 + t * (-7.9870401e-3 +
                                              t * (-46.170461e-6 +
                                                   t * (105.56302e-9 + t * -280.54253e-12))))) /
          (1.0 + 16.879850e-3 * t);
  } else {
    double at25 = 600.0 + 2.0 * MolarWeight(component);
    if (at25 > 1500.0) at25 = 1500.0;
    rho = at25 * (1.0 - 0.001 * (t - 25.0));
  }
  if (!(rho >= 50.0)) rho = 50.0;
  return rho * (1.0 + 4.5e-5 * (p - 1.01325));
}

namespace {

using i64 = std::int64_t;

// Y = min(max(X, LO), HI), and on a derivative call dY/dX, dY/dLO, dY/dHI.
void Plimit(RoutineCall& c) {
  if (!c.Fits(3, 1)) return;
  const double x = *c.InCell(0), lo = *c.InCell(1), hi = *c.InCell(2);
  *c.OutCell(0) = Clamp(x, lo, hi);
  if (c.WantsDerivatives()) {
    c.derivatives[0] = (x > lo && x < hi) ? 1.0 : 0.0;
    c.derivatives[1] = (x <= lo && lo < hi) ? 1.0 : 0.0;
    c.derivatives[2] = (x >= hi || lo >= hi) ? 1.0 : 0.0;
  }
  c.Succeed();
}

// Z = FFAC (1 + 1/(1 + F^2))/2, and on a derivative call dZ/dF, dZ/dFFAC.
void Pphasefac(RoutineCall& c) {
  if (!c.Fits(2, 1)) return;
  const double f = *c.InCell(0), factor = *c.InCell(1);
  const double g = 1.0 / (1.0 + f * f);
  *c.OutCell(0) = factor * (1.0 + g) / 2.0;
  if (c.WantsDerivatives()) {
    c.derivatives[0] = -factor * f * g * g;
    c.derivatives[1] = (1.0 + g) / 2.0;
  }
  c.Succeed();
}

// The molar weight of each component of the list in whose properties call
// the routine runs; without such a list, or with another number of outputs,
// the call fails.
void Pmolweights(RoutineCall& c) {
  const i64 n = c.outDims[0];
  const SUValue* names = PropertiesCallComponents(n);
  if (!names) return c.Fail();
  if (!c.Fits(0, n)) return;
  double* weights = c.OutCell(0);
  for (i64 i = 0; i < n; ++i) weights[i] = MolarWeight(names->String(static_cast<int>(i)));
  c.Succeed();
}

// T, P and the mole fractions in; the mixture's liquid mass density out.
void PdensMassLiq(RoutineCall& c) {
  const i64 n = c.inDims[0];
  const SUValue* names = PropertiesCallComponents(n);
  if (!names) return c.Fail();
  if (!c.Fits(n + 2, 1)) return;
  const double t = *c.InCell(0), p = *c.InCell(1);
  const double* z = c.InCell(2);
  double mass = 0.0, volume = 0.0;
  for (i64 i = 0; i < n; ++i) {
    const char* component = names->String(static_cast<int>(i));
    double m = z[i] * MolarWeight(component);
    mass += m;
    volume += m / LiquidDensity(component, t, p);
  }
  if (!(mass > 0.0) || !(volume > 0.0)) return c.Fail();
  *c.OutCell(0) = mass / volume;
  c.Succeed();
}

// T, P and the mole fractions in; one activity coefficient per component out.
void PactCoeffLiq(RoutineCall& c) {
  const i64 n = c.inDims[0];
  const SUValue* names = PropertiesCallComponents(n);
  if (!names || c.outDims[0] != n) return c.Fail();
  if (!c.Fits(n + 2, n)) return;
  const double t = *c.InCell(0);
  const double* x = c.InCell(2);
  if (!(t + 273.15 > 0.0)) return c.Fail();
  std::vector<double> weights(static_cast<std::size_t>(n));
  for (i64 i = 0; i < n; ++i) weights[i] = MolarWeight(names->String(static_cast<int>(i)));
  const double scale = 298.15 / (t + 273.15);
  auto a = [&](i64 i, i64 j) { return scale * std::fabs(std::log(weights[i] / weights[j])); };
  double half = 0.0;
  for (i64 j = 0; j < n; ++j)
    for (i64 k = 0; k < n; ++k) half += 0.5 * a(j, k) * x[j] * x[k];
  double* gamma = c.OutCell(0);
  for (i64 i = 0; i < n; ++i) {
    double sum = 0.0;
    for (i64 j = 0; j < n; ++j) sum += a(i, j) * x[j];
    gamma[i] = std::exp(sum - half);
  }
  c.Succeed();
}

constexpr LibraryRoutine kRoutines[] = {
    {"qzhost", "PLIMIT", &RoutineEntry<Plimit>, 0},
    {"qzhost", "PPHASEFAC", &RoutineEntry<Pphasefac>, 0},
    {"qzhost", "PDENS_MASS_LIQ", &RoutineEntry<PdensMassLiq>, 0},
    {"qzhost", "PACT_COEFF_LIQ", &RoutineEntry<PactCoeffLiq>, 0},
    {"qzhost", "PMOLWEIGHTS", &RoutineEntry<Pmolweights>, 0},
};

}  // namespace

std::span<const LibraryRoutine> StdRoutines() { return kRoutines; }

}  // namespace qzhost

// ---------------------------------------------------------------------------
// QZProc_PLIMIT: three real inputs, one real output, none written back.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PLIMIT)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PLIMIT, "qzhost", "PLIMIT", (4, 4, 4, 4), (), (false))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PLIMIT)

// ---------------------------------------------------------------------------
// QZProc_PPHASEFAC: two real inputs, one real output, none written back.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PPHASEFAC)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PPHASEFAC, "qzhost", "PPHASEFAC", (4, 4, 4), (), (false))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PPHASEFAC)

// ---------------------------------------------------------------------------
// QZProc_PMOLWEIGHTS: one real vector output.

QZ_PROCEDURE_DEFINE_LIST(QZProc_PMOLWEIGHTS)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PMOLWEIGHTS, "qzhost", "PMOLWEIGHTS", (4), (1), ())

// ---------------------------------------------------------------------------
// QZProc_PDENS_MASS_LIQ and QZProc_PACT_COEFF_LIQ: T, P, then the mole
// fractions (a vector); the output a scalar or a vector.

QZ_PROCEDURE_DEFINE_LIST(QZProc_PDENS_MASS_LIQ)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDENS_MASS_LIQ, "qzhost", "PDENS_MASS_LIQ", (4, 4, 4, 4),
                            (0, 0, 1, 0), (false))

QZ_PROCEDURE_DEFINE_LIST(QZProc_PACT_COEFF_LIQ)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PACT_COEFF_LIQ, "qzhost", "PACT_COEFF_LIQ", (4, 4, 4, 4),
                            (0, 0, 1, 1), (false))
