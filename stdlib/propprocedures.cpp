// The standard library's property, mode and copy procedures and their
// routines.

#include "stdlib/propprocedures.h"

#include <cmath>
#include <string>
#include <vector>
#include <algorithm>

#include "stdlib/routinecall.h"
#include "stdlib/stdprocedures.h"

namespace qzhost {
namespace {

using i64 = std::int64_t;

constexpr double kAbsoluteZero = -273.15;

double NoNumber(const std::string&) { return 0.0; }

// Reads the call by its argument list; false (and the call failed) when it
// cannot be read.
bool Read(RoutineCall& c, const char* arguments, CallArguments& a) {
  c.Succeed();
  ReadRules rules;
  rules.textNumber = &NoNumber;
  rules.finiteReals = true;
  return ReadCall(c, arguments, rules, a);
}

// The names of the components of the composition at `position`: the list of
// the properties call the routine runs in; null (and the call failed) when
// there is none of that size.
const SUValue* Names(RoutineCall& c, const CallArguments& a, int position) {
  const SUValue* names = PropertiesCallComponents(a.in.Count(position));
  if (!names) c.Fail();
  return names;
}

const char* Name(const SUValue& names, i64 i) { return names.String(static_cast<int>(i)); }

bool IsWater(const char* component) {
  return SUValue::CompareCI(component, "WATER") == 0 || SUValue::CompareCI(component, "H2O") == 0;
}

// The single output, or a failed call when it is not a finite number.
void Give(RoutineCall& c, const CallArguments& a, double value) {
  if (!std::isfinite(value)) return c.Fail();
  a.out[0].first[0] = value;
}

void Plmtd(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R*4 S : R", a)) return;
  const double processIn = a.in.Real(0), mediumIn = a.in.Real(1);
  const double processOut = a.in.Real(2), mediumOut = a.in.Real(3);
  const std::string& arrangement = a.in.Text(4);
  double d1 = 0.0, d2 = 0.0;
  if (SameText(arrangement, "Countercurrent")) {
    d1 = processIn - mediumOut;
    d2 = processOut - mediumIn;
  } else if (SameText(arrangement, "Cocurrent")) {
    d1 = processIn - mediumIn;
    d2 = processOut - mediumOut;
  } else {
    return c.Fail();
  }
  Give(c, a, std::cbrt(d1 * d2 * (d1 + d2) / 2.0));
}

// The mean molar weight of the composition at `position`.
double MeanWeight(const CallArguments& a, const SUValue& names, int position) {
  double mw = 0.0;
  for (i64 i = 0; i < a.in.Count(position); ++i)
    mw += a.in.Real(position, i) * MolarWeight(Name(names, i));
  return mw;
}

void Psolmode(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, ": R", a)) return;
  Give(c, a, 1.0);
}

void Pcopy1(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R : R", a)) return;
  Give(c, a, a.in.Real(0));
}

void Pmolweight(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R1 : R", a)) return;
  if (const SUValue* names = Names(c, a, 0)) Give(c, a, MeanWeight(a, *names, 0));
}

// The mixture stays whole: no solid, the moisture the mixture itself.
void Psolsplt(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R1 I : R1 R1 R", a)) return;
  const i64 n = a.in.Count(0);
  if (a.out[0].count != n || a.out[1].count != n) return c.Fail();
  for (i64 i = 0; i < n; ++i) {
    a.out[0].first[i] = 0.0;
    a.out[1].first[i] = a.in.Real(0, i);
  }
  a.out[2].first[0] = 0.0;
}

// The liquid viscosity of the mixture at T (cP); NaN below absolute zero.
double LiquidViscosity(const CallArguments& a, const SUValue& names) {
  const double t = a.in.Real(0);
  if (!(t > kAbsoluteZero)) return NAN;
  const double factor = std::exp(1800.0 * (1.0 / (t - kAbsoluteZero) - 1.0 / 298.15));
  double lnMu = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) {
    const char* component = Name(names, i);
    const double at25 = IsWater(component) ? 0.89 : 0.01 * MolarWeight(component);
    lnMu += a.in.Real(2, i) * std::log(at25 * factor);
  }
  return std::exp(lnMu);
}

// The liquid molar heat capacity of the mixture at T (kJ/kmol/K).
double LiquidHeatCapacity(const CallArguments& a, const SUValue& names) {
  const double t = a.in.Real(0);
  double cp = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) {
    const char* component = Name(names, i);
    cp += a.in.Real(2, i) * (IsWater(component) ? 75.3 : 1.9 * MolarWeight(component));
  }
  return cp * (1.0 + 0.001 * (t - 25.0));
}

// The vapour molar heat capacity of the mixture at T (kJ/kmol/K), each
// component's ideal-gas value less `shift`; NaN at or below absolute zero.
template <int Shift>
double VapourHeatCapacity(const CallArguments& a, const SUValue& names) {
  constexpr double R = 8.314;
  const double t = a.in.Real(0);
  if (!(t > kAbsoluteZero)) return NAN;
  double cp = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) {
    const double ideal = R * (3.5 + 0.05 * MolarWeight(Name(names, i))) * (1.0 + 0.001 * (t - 25.0));
    cp += a.in.Real(2, i) * (ideal - Shift * R);
  }
  return cp;
}

// The liquid molar density of the mixture at T, P (kmol/m3); NaN when the
// mole fractions take no volume.
double LiquidMolarDensity(const CallArguments& a, const SUValue& names) {
  const double t = a.in.Real(0), p = a.in.Real(1);
  double moles = 0.0, volume = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) {
    const char* component = Name(names, i);
    const double x = a.in.Real(2, i);
    moles += x;
    volume += x * MolarWeight(component) / LiquidDensity(component, t, p);
  }
  return volume > 0.0 ? moles / volume : NAN;
}

// The liquid surface tension of the mixture at T, P (N/m); NaN when the
// mole fractions sum to nothing.
double SurfaceTension(const CallArguments& a, const SUValue& names) {
  const double factor = std::exp(-0.0025 * (a.in.Real(0) - 25.0)) *
                        std::exp(-1e-4 * (a.in.Real(1) - 1.01325));
  double sum = 0.0, weighted = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) {
    const char* component = Name(names, i);
    const double x = a.in.Real(2, i);
    sum += x;
    weighted += x * (IsWater(component) ? 0.072 : 0.02 * std::pow(MolarWeight(component) / 50.0, 0.25));
  }
  return sum > 0.0 ? weighted / sum * factor : NAN;
}

// The liquid's surface tension against a vapour whose mole fractions come
// after the liquid's, over the same list, lowered by the vapour's share of
// the two mean molar weights.
void Psurf_tensy(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R R R1 R1 : R", a)) return;
  if (a.in.Count(3) != a.in.Count(2)) return c.Fail();
  const SUValue* names = Names(c, a, 2);
  if (!names) return;
  const double liquid = MeanWeight(a, *names, 2), vapour = MeanWeight(a, *names, 3);
  Give(c, a, SurfaceTension(a, *names) * (1.0 - 0.1 * vapour / (liquid + vapour)));
}

template <double (*Property)(const CallArguments&, const SUValue&)>
void Liquid(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R R R1 : R", a)) return;
  if (const SUValue* names = Names(c, a, 2)) Give(c, a, Property(a, *names));
}

// The polymer's mean molar weight: second moment over zeroth, 0 without
// polymer.
double PolymerWeight(const CallArguments& a) {
  const double zeroth = a.in.Real(3), second = a.in.Real(5);
  return zeroth > 0.0 ? second / zeroth : 0.0;
}

double PolymerViscosity(const CallArguments& a, const SUValue& names) {
  return LiquidViscosity(a, names) * (1.0 + PolymerWeight(a) / 10000.0);
}

template <double (*Property)(const CallArguments&, const SUValue&)>
void PolymerLiquid(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R R R1 R R1 R : R", a)) return;
  if (const SUValue* names = Names(c, a, 2)) Give(c, a, Property(a, *names));
}

void Pvisc_vap(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R R R1 : R", a)) return;
  const SUValue* names = Names(c, a, 2);
  if (!names) return;
  const double t = a.in.Real(0);
  if (!(t > kAbsoluteZero)) return c.Fail();
  const double factor = std::pow((t - kAbsoluteZero) / 298.15, 0.7);
  double sum = 0.0, weighted = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) {
    const double y = a.in.Real(2, i);
    sum += y;
    weighted += y * 0.01 * std::sqrt(MolarWeight(Name(*names, i)) / 16.0) * factor;
  }
  if (sum == 0.0) return c.Fail();
  Give(c, a, weighted / sum);
}

// A non-conventional solid's property from its temperature, once its mass
// fractions are read and sum to something.
template <double (*Property)(double t)>
void NcSolid(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R R R1 R2*4 : R", a)) return;
  if (!Names(c, a, 2)) return;
  double sum = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) sum += a.in.Real(2, i);
  if (!(sum > 0.0)) return c.Fail();
  Give(c, a, Property(a.in.Real(0)));
}
double SolidMassDensity(double t) { return 1400.0 * (1.0 - 1e-5 * (t - 25.0)); }
double SolidMassEnthalpy(double t) { return 1e-6 * (t - 25.0); }

// A conventional solid mixture's property from its temperature and mean
// molar weight, once that is positive.
template <double (*Property)(double t, double mw)>
void CiSolid(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R R R1 : R", a)) return;
  const SUValue* names = Names(c, a, 2);
  if (!names) return;
  const double mw = MeanWeight(a, *names, 2);
  if (!(mw > 0.0)) return c.Fail();
  Give(c, a, Property(a.in.Real(0), mw));
}
double SolidMolarDensity(double t, double mw) { return 2000.0 * (1.0 - 1e-5 * (t - 25.0)) / mw; }
double SolidMolarEnthalpy(double t, double mw) { return mw * 1e-6 * (t - 25.0); }

// The ideal gas's molar density at T, P (kmol/m3); NaN at or below absolute
// zero.
double VapourMolarDensity(const CallArguments& a, const SUValue&) {
  const double t = a.in.Real(0);
  if (!(t > kAbsoluteZero)) return NAN;
  return 100.0 * a.in.Real(1) / (8.314 * (t - kAbsoluteZero));
}

// The liquid molar enthalpy from 25 C at the mixture's heat capacity (GJ/kmol).
double LiquidEnthalpy(const CallArguments& a, const SUValue& names) {
  return 1e-6 * LiquidHeatCapacity(a, names) * (a.in.Real(0) - 25.0);
}

// The liquid thermal conductivity (W/m/K); NaN when the mole fractions sum
// to nothing.
double LiquidConductivity(const CallArguments& a, const SUValue& names) {
  double sum = 0.0, weighted = 0.0;
  for (i64 i = 0; i < a.in.Count(2); ++i) {
    const double x = a.in.Real(2, i);
    sum += x;
    weighted += x * (IsWater(Name(names, i)) ? 0.6 : 0.15);
  }
  return sum > 0.0 ? weighted / sum * (1.0 - 0.001 * (a.in.Real(0) - 25.0)) : NAN;
}

// A component's normal boiling point (K) and its vapour pressure at T (bar).
double BoilingPoint(const char* component) {
  return IsWater(component) ? 373.15 : 150.0 + 1.5 * MolarWeight(component);
}
double VapourPressure(const char* component, double t) {
  return 1.01325 * std::exp(10.0 * (1.0 - BoilingPoint(component) / (t - kAbsoluteZero)));
}

void Pmolweights_seg(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, ": R1", a)) return;
  QZ_COMPONENTLISTNAME* list = PropertiesCallList();
  if (!list) return c.Fail();
  const SUValue& segments = list->Options()("SEGMENTS");
  if (segments.SetSize() != a.out[0].count) return c.Fail();
  for (i64 i = 0; i < a.out[0].count; ++i) a.out[0].first[i] = MolarWeight(Name(segments, i));
}

void Pvap_pressures(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R : R1", a)) return;
  const double t = a.in.Real(0);
  if (!(t > kAbsoluteZero)) return c.Fail();
  const SUValue* names = PropertiesCallComponents(a.out[0].count);
  if (!names) return c.Fail();
  for (i64 i = 0; i < a.out[0].count; ++i) a.out[0].first[i] = VapourPressure(Name(*names, i), t);
}

// Raoult's flash at T and the vapour fraction: the pressure by bisection in
// log P between the dew and the bubble pressure.
void Pflash3tv(RoutineCall& c) {
  CallArguments a;
  if (!Read(c, "R R R1 S : R R1 R1 R1 R R R R", a)) return;
  const i64 n = a.in.Count(2);
  const SUValue* names = Names(c, a, 2);
  if (!names) return;
  const double t = a.in.Real(0);
  if (!(t > kAbsoluteZero)) return c.Fail();
  for (int k = 1; k <= 3; ++k)
    if (a.out[k].count != n) return c.Fail();
  const double vf = std::min(1.0, std::max(0.0, a.in.Real(1)));
  std::vector<double> z(n), ps(n);
  double sum = 0.0, bubble = 0.0, dew = 0.0;
  for (i64 i = 0; i < n; ++i) {
    z[i] = a.in.Real(2, i);
    ps[i] = VapourPressure(Name(*names, i), t);
    sum += z[i];
    bubble += z[i] * ps[i];
    dew += z[i] / ps[i];
  }
  if (!(sum > 0.0)) return c.Fail();
  auto residual = [&](double p) {
    double f = 0.0;
    for (i64 i = 0; i < n; ++i) f += z[i] * (ps[i] / p - 1.0) / (1.0 + vf * (ps[i] / p - 1.0));
    return f;
  };
  double lo = std::log(sum / dew), hi = std::log(bubble / sum);
  if (lo > hi) std::swap(lo, hi);
  for (int k = 0; k < 200 && hi - lo > 1e-15; ++k) {
    const double mid = 0.5 * (lo + hi);
    (residual(std::exp(mid)) > 0.0 ? lo : hi) = mid;
  }
  const double p = std::exp(0.5 * (lo + hi));
  double hl = 0.0, hv = 0.0;
  for (i64 i = 0; i < n; ++i) {
    const char* component = Name(*names, i);
    const double k = ps[i] / p, x = z[i] / (1.0 + vf * (k - 1.0)), y = k * x;
    const double cp = (IsWater(component) ? 75.3 : 1.9 * MolarWeight(component)) * (1.0 + 0.001 * (t - 25.0));
    a.out[1].first[i] = y;
    a.out[2].first[i] = x;
    a.out[3].first[i] = x;
    hl += 1e-6 * x * cp * (t - 25.0);
    hv += 1e-6 * y * (cp * (t - 25.0) + 10.0 * 8.314 * BoilingPoint(component));
  }
  a.out[0].first[0] = p;
  a.out[4].first[0] = 0.0;
  a.out[5].first[0] = hv;
  a.out[6].first[0] = hl;
  a.out[7].first[0] = hl;
}

constexpr LibraryRoutine kRoutines[] = {
    {"qzhost", "PDENS_MOL_LIQ", &RoutineEntry<Liquid<LiquidMolarDensity>>, 0},
    {"qzhost", "PDENS_MOL_VAP", &RoutineEntry<Liquid<VapourMolarDensity>>, 0},
    {"qzhost", "PENTH_MOL_LIQ", &RoutineEntry<Liquid<LiquidEnthalpy>>, 0},
    {"qzhost", "PCOND_LIQ", &RoutineEntry<Liquid<LiquidConductivity>>, 0},
    {"qzhost", "PMOLWEIGHTS_SEG", &RoutineEntry<Pmolweights_seg>, 0},
    {"qzhost", "PVAP_PRESSURES", &RoutineEntry<Pvap_pressures>, 0},
    {"qzhost", "PFLASH3TV", &RoutineEntry<Pflash3tv>, 0},
    {"qzhost", "PLMTD", &RoutineEntry<Plmtd>, 0},
    {"qzhost", "PSOLMODE", &RoutineEntry<Psolmode>, 0},
    {"qzhost", "PCOPY1", &RoutineEntry<Pcopy1>, 0},
    {"qzhost", "PMOLWEIGHT", &RoutineEntry<Pmolweight>, 0},
    {"qzhost", "PSOLSPLT", &RoutineEntry<Psolsplt>, 0},
    {"qzhost", "PVISC_LIQ", &RoutineEntry<Liquid<LiquidViscosity>>, 0},
    {"qzhost", "PVISC_VAP", &RoutineEntry<Pvisc_vap>, 0},
    {"qzhost", "PCP_MOL_LIQ", &RoutineEntry<Liquid<LiquidHeatCapacity>>, 0},
    {"qzhost", "PSURF_TENS", &RoutineEntry<Liquid<SurfaceTension>>, 0},
    {"qzhost", "PSURF_TENSY", &RoutineEntry<Psurf_tensy>, 0},
    {"qzhost", "PCP_MOL_VAP", &RoutineEntry<Liquid<VapourHeatCapacity<0>>>, 0},
    {"qzhost", "PCV_MOL_VAP", &RoutineEntry<Liquid<VapourHeatCapacity<1>>>, 0},
    {"qzhost", "PVISC_MOL_LIQP", &RoutineEntry<PolymerLiquid<PolymerViscosity>>, 0},
    {"qzhost", "PDENS_MOL_LIQP", &RoutineEntry<PolymerLiquid<LiquidMolarDensity>>, 0},
    {"qzhost", "PCP_MOL_LIQP", &RoutineEntry<PolymerLiquid<LiquidHeatCapacity>>, 0},
    {"qzhost", "PDENS_MASS_NCSOLID", &RoutineEntry<NcSolid<SolidMassDensity>>, 0},
    {"qzhost", "PENTH_MASS_NCSOLID", &RoutineEntry<NcSolid<SolidMassEnthalpy>>, 0},
    {"qzhost", "PDENS_MOL_CISOL", &RoutineEntry<CiSolid<SolidMolarDensity>>, 0},
    {"qzhost", "PENTH_MOL_CISOL", &RoutineEntry<CiSolid<SolidMolarEnthalpy>>, 0},
};

}  // namespace

std::span<const LibraryRoutine> PropertyRoutines() { return kRoutines; }

}  // namespace qzhost

// ---------------------------------------------------------------------------
// The classes: their names and argument tables (types 4 real, 5 text;
// dimensions per argument; which inputs are solver variables).

QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PLMTD)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PLMTD, "qzhost", "PLMTD", (4, 4, 4, 4, 5, 4), (),
                            (1, 1, 1, 1, 0))
QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PSOLMODE)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PSOLMODE, "qzhost", "PSOLMODE", (4), (), ())
QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_PCOPY1)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PCOPY1, "qzhost", "PCOPY1", (4, 4), (), (1))

QZ_PROCEDURE_DEFINE_LIST(QZProc_PMOLWEIGHT)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PMOLWEIGHT, "qzhost", "PMOLWEIGHT", (4, 4), (1, 0), (1))
QZ_PROCEDURE_DEFINE_LIST(QZProc_PSOLSPLT)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PSOLSPLT, "qzhost", "PSOLSPLT", (4, 2, 4, 4, 4), (1, 0, 1, 1, 0),
                            (1))

#define QZ_LIQUID_PROCEDURE(CLASS, NAME)                                                     \
  QZ_PROCEDURE_DEFINE_LIST(CLASS)                                                            \
  QZ_PROCEDURE_DEFINE_ROUTINE(CLASS, "qzhost", NAME, (4, 4, 4, 4), (0, 0, 1, 0), (1, 1, 1))
QZ_LIQUID_PROCEDURE(QZProc_PDENS_MOL_LIQ, "PDENS_MOL_LIQ")
QZ_LIQUID_PROCEDURE(QZProc_PDENS_MOL_VAP, "PDENS_MOL_VAP")
QZ_LIQUID_PROCEDURE(QZProc_PENTH_MOL_LIQ, "PENTH_MOL_LIQ")
QZ_LIQUID_PROCEDURE(QZProc_PCOND_LIQ, "PCOND_LIQ")
QZ_LIQUID_PROCEDURE(QZProc_PVISC_LIQ, "PVISC_LIQ")
QZ_LIQUID_PROCEDURE(QZProc_PVISC_VAP, "PVISC_VAP")
QZ_LIQUID_PROCEDURE(QZProc_PCP_MOL_LIQ, "PCP_MOL_LIQ")
QZ_LIQUID_PROCEDURE(QZProc_PSURF_TENS, "PSURF_TENS")
QZ_LIQUID_PROCEDURE(QZProc_PCP_MOL_VAP, "PCP_MOL_VAP")
QZ_LIQUID_PROCEDURE(QZProc_PCV_MOL_VAP, "PCV_MOL_VAP")
QZ_LIQUID_PROCEDURE(QZProc_PDENS_MOL_CISOL, "PDENS_MOL_CISOL")
QZ_LIQUID_PROCEDURE(QZProc_PENTH_MOL_CISOL, "PENTH_MOL_CISOL")
#undef QZ_LIQUID_PROCEDURE
QZ_PROCEDURE_DEFINE_LIST(QZProc_PSURF_TENSY)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PSURF_TENSY, "qzhost", "PSURF_TENSY", (4, 4, 4, 4, 4),
                            (0, 0, 1, 1, 0), (1, 1, 1, 1))

QZ_PROCEDURE_DEFINE_LIST(QZProc_PMOLWEIGHTS_SEG)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PMOLWEIGHTS_SEG, "qzhost", "PMOLWEIGHTS_SEG", (4), (1), ())
QZ_PROCEDURE_DEFINE_LIST(QZProc_PVAP_PRESSURES)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PVAP_PRESSURES, "qzhost", "PVAP_PRESSURES", (4, 4), (0, 1), (1))
QZ_PROCEDURE_DEFINE_LIST(QZProc_PFLASH3TV)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PFLASH3TV, "qzhost", "PFLASH3TV", (4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4),
                            (0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0), (1, 1, 1, 0))

#define QZ_POLYMER_PROCEDURE(CLASS, NAME)                                                   \
  QZ_PROCEDURE_DEFINE_LIST(CLASS)                                                           \
  QZ_PROCEDURE_DEFINE_ROUTINE(CLASS, "qzhost", NAME, (4, 4, 4, 4, 4, 4, 4),                 \
                              (0, 0, 1, 0, 1, 0, 0), (1, 1, 1, 1, 1, 1))
QZ_POLYMER_PROCEDURE(QZProc_PVISC_MOL_LIQP, "PVISC_MOL_LIQP")
QZ_POLYMER_PROCEDURE(QZProc_PDENS_MOL_LIQP, "PDENS_MOL_LIQP")
QZ_POLYMER_PROCEDURE(QZProc_PCP_MOL_LIQP, "PCP_MOL_LIQP")
#undef QZ_POLYMER_PROCEDURE

#define QZ_NCSOLID_PROCEDURE(CLASS, NAME)                                                \
  QZ_PROCEDURE_DEFINE_LIST(CLASS)                                                        \
  QZ_PROCEDURE_DEFINE_ROUTINE(CLASS, "qzhost", NAME, (4, 4, 4, 4, 4, 4, 4, 4),           \
                              (0, 0, 1, 2, 2, 2, 2, 0), (1, 1, 1, 1, 1, 1, 1))
QZ_NCSOLID_PROCEDURE(QZProc_PDENS_MASS_NCSOLID, "PDENS_MASS_NCSOLID")
QZ_NCSOLID_PROCEDURE(QZProc_PENTH_MASS_NCSOLID, "PENTH_MASS_NCSOLID")
#undef QZ_NCSOLID_PROCEDURE
