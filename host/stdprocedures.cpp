// The standard library's procedures, their routines, and the host's
// component data behind the molar weights.

#include "host/stdprocedures.h"

#include <cctype>
#include <cmath>
#include <string>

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

// Y = min(max(X, LO), HI), and on a derivative call dY/dX, dY/dLO, dY/dHI.
// The first argument begins at slot 0, so its offset is the base index.
void PlimitRoutine(double* in, std::int64_t*, double* out, std::int64_t*, std::int64_t* inOffsets,
                   std::int64_t* outOffsets, std::int64_t* status, std::int64_t*, double*,
                   std::int64_t*, double* derivatives, std::int64_t*, std::int64_t*,
                   std::int64_t* callType) {
  const std::int64_t base = inOffsets[0];
  const double x = in[inOffsets[0] - base];
  const double lo = in[inOffsets[1] - base];
  const double hi = in[inOffsets[2] - base];
  double y = x < lo ? lo : x;
  if (y > hi) y = hi;
  out[outOffsets[0] - base] = y;
  if (*callType == QZ_ProcedureType::CallDerivatives && derivatives) {
    derivatives[0] = (x > lo && x < hi) ? 1.0 : 0.0;
    derivatives[1] = (x <= lo && lo < hi) ? 1.0 : 0.0;
    derivatives[2] = (x >= hi || lo >= hi) ? 1.0 : 0.0;
  }
  *status = 0;
}

// The molar weight of each component of the list in whose properties call
// the routine runs; without such a list, or with another number of outputs,
// the call fails.
void PmolweightsRoutine(double*, std::int64_t*, double* out, std::int64_t* outDims,
                        std::int64_t*, std::int64_t*, std::int64_t* status,
                        std::int64_t*, double*, std::int64_t*, double*, std::int64_t*,
                        std::int64_t*, std::int64_t*) {
  const QZ_COMPONENTLISTNAME* list = PropertiesCallList();
  const std::int64_t n = outDims[0];
  if (!list || list->CurrentValue().SetSize() != n) {
    *status = -1;
    return;
  }
  double* weights = out;  // the only argument: it begins at slot 0
  for (std::int64_t i = 0; i < n; ++i)
    weights[i] = MolarWeight(list->CurrentValue().String(static_cast<int>(i)));
  *status = 0;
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

// The component list of a routine's properties call, when it has n members.
const SUValue* ListOf(std::int64_t n) {
  const QZ_COMPONENTLISTNAME* list = PropertiesCallList();
  if (!list || list->CurrentValue().SetSize() != n) return nullptr;
  return &list->CurrentValue();
}

}  // namespace

// T, P and the mole fractions in; the mixture's liquid mass density out.
void PdensMassLiqRoutine(double* in, std::int64_t* inDims, double* out, std::int64_t*,
                         std::int64_t* inOffsets, std::int64_t* outOffsets, std::int64_t* status,
                         std::int64_t*, double*, std::int64_t*, double*, std::int64_t*,
                         std::int64_t*, std::int64_t*) {
  const std::int64_t base = inOffsets[0];
  const double t = in[inOffsets[0] - base];
  const double p = in[inOffsets[1] - base];
  const double* z = in + (inOffsets[2] - base);
  const std::int64_t n = inDims[0];
  const SUValue* names = ListOf(n);
  if (!names) {
    *status = -1;
    return;
  }
  double mass = 0.0, volume = 0.0;
  for (std::int64_t i = 0; i < n; ++i) {
    const char* c = names->String(static_cast<int>(i));
    double m = z[i] * MolarWeight(c);
    mass += m;
    volume += m / LiquidDensity(c, t, p);
  }
  if (!(mass > 0.0) || !(volume > 0.0)) {
    *status = -1;
    return;
  }
  out[outOffsets[0] - base] = mass / volume;
  *status = 0;
}

// T, P and the mole fractions in; one activity coefficient per component out.
void PactCoeffLiqRoutine(double* in, std::int64_t* inDims, double* out, std::int64_t* outDims,
                         std::int64_t* inOffsets, std::int64_t* outOffsets, std::int64_t* status,
                         std::int64_t*, double*, std::int64_t*, double*, std::int64_t*,
                         std::int64_t*, std::int64_t*) {
  const std::int64_t base = inOffsets[0];
  const double t = in[inOffsets[0] - base];
  const double* x = in + (inOffsets[2] - base);
  const std::int64_t n = inDims[0];
  const SUValue* names = ListOf(n);
  if (!names || outDims[0] != n || !(t + 273.15 > 0.0)) {
    *status = -1;
    return;
  }
  const double scale = 298.15 / (t + 273.15);
  auto a = [&](std::int64_t i, std::int64_t j) {
    return scale * std::fabs(std::log(MolarWeight(names->String(static_cast<int>(i))) /
                                      MolarWeight(names->String(static_cast<int>(j)))));
  };
  double half = 0.0;
  for (std::int64_t j = 0; j < n; ++j)
    for (std::int64_t k = 0; k < n; ++k) half += 0.5 * a(j, k) * x[j] * x[k];
  double* gamma = out + (outOffsets[0] - base);
  for (std::int64_t i = 0; i < n; ++i) {
    double sum = 0.0;
    for (std::int64_t j = 0; j < n; ++j) sum += a(i, j) * x[j];
    gamma[i] = std::exp(sum - half);
  }
  *status = 0;
}

}  // namespace qzhost

// ---------------------------------------------------------------------------
// QZProc_PLIMIT: three real inputs, one real output, none written back.

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PLIMIT)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PLIMIT, "qzhost", "PLIMIT", (4, 4, 4, 4), (), (false))
QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_PLIMIT)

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
