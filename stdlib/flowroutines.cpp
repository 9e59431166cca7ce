// The stand-ins of the flow and equipment routines of "Fluxion".
//
// Each stand-in is an argument list (how it reads its inputs; its outputs
// are real scalars) and a value function; one driver decodes the call
// (stdlib/routinecall.h), checks it, evaluates and writes the outputs, and on
// a derivative call (type 4) the derivatives, output j's derivative with
// respect to input element e at j * (input elements) + e.
// Pre- and post-calls (types 1 and 2) compute the values as a values call
// does; they leave the derivatives alone.
//
// Where the procedure's purpose fixes what the routine computes (the valve
// characteristic of user points, the pipe friction factor, the relief
// valve's viscosity correction, the homogeneous nozzle flow of a flashing
// liquid, the machine curves), the stand-in computes that. The others blend
// their inputs (Blend below): a smooth function of every input element with
// a weight of its own, so that two inputs given in each other's places give
// another result.

#include "stdlib/flowroutines.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "stdlib/routinecall.h"

namespace qzhost {
namespace {

using i64 = std::int64_t;

// ---------------------------------------------------------------------------
// The inputs of a call.

// A number in [0, 1) fixed by a text, standing for the text in a blend.
double TextCode(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return static_cast<double>(h % 10007u) / 10007.0;
}

// Every input element, in argument order, has a number: an integer or a
// real its value, a text its code. A real that is not a finite number, or an
// argument before the first input, cannot be served.
constexpr ReadRules kReadRules{
    .textNumber = TextCode, .finiteReals = true, .offsetsFromFirst = true};

bool Finite(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// ---------------------------------------------------------------------------
// The driver.

using ValuesFn = bool (*)(const RoutineInputs& in, double* y);
// The values and their derivatives, dy[j * elements + e] (zeroed before).
using DerivativesFn = bool (*)(const RoutineInputs& in, double* y, double* dy);

struct StandIn {
  const char* arguments;  // its outputs real scalars
  ValuesFn values;
  DerivativesFn derivatives = nullptr;  // null: central differences of the values
};

// dy by central differences over every real input element (a one-sided
// difference where one side cannot be computed); integers and texts have
// none.
void Differences(const StandIn& s, const RoutineInputs& in, const std::vector<double>& y,
                 double* dy) {
  const i64 n = in.Elements();
  const int outputs = static_cast<int>(y.size());
  RoutineInputs moved = in;
  std::vector<double> up(outputs), down(outputs);
  for (const auto& pos : in.at) {
    if (pos.type != 4) continue;
    for (i64 e = pos.first; e < pos.first + pos.count; ++e) {
      const double x = in.x[e];
      const double h = 1e-6 * std::max(1.0, std::fabs(x));
      const double xu = x + h, xd = x - h;
      moved.x[e] = xu;
      const bool u = s.values(moved, up.data()) && Finite(up);
      moved.x[e] = xd;
      const bool d = s.values(moved, down.data()) && Finite(down);
      moved.x[e] = x;
      for (int j = 0; j < outputs; ++j)
        dy[j * n + e] = u && d ? (up[j] - down[j]) / (xu - xd)
                        : u    ? (up[j] - y[j]) / (xu - x)
                        : d    ? (y[j] - down[j]) / (x - xd)
                               : 0.0;
    }
  }
}

void Run(const StandIn& s, RoutineCall& c) {
  c.Fail();
  CallArguments a;
  if (!ReadCall(c, s.arguments, kReadRules, a)) return;
  const RoutineInputs& x = a.in;
  const std::vector<OutputRun>& out = a.out;
  std::vector<double> y(out.size());
  switch (*c.callType) {
    case QZ_ProcedureType::CallValues:
    case QZ_ProcedureType::CallPre:
    case QZ_ProcedureType::CallPost:
      if (!s.values(x, y.data()) || !Finite(y)) return;
      break;
    case QZ_ProcedureType::CallDerivatives: {
      if (!c.derivatives) return;
      std::vector<double> dy(y.size() * x.x.size(), 0.0);
      if (s.derivatives) {
        if (!s.derivatives(x, y.data(), dy.data()) || !Finite(y)) return;
      } else {
        if (!s.values(x, y.data()) || !Finite(y)) return;
        Differences(s, x, y, dy.data());
      }
      if (!Finite(dy)) return;
      std::copy(dy.begin(), dy.end(), c.derivatives);
      break;
    }
    default: return;
  }
  for (std::size_t j = 0; j < out.size(); ++j) *out[j].first = y[j];
  c.Succeed();
}

template <const StandIn& S>
void Serve(RoutineCall& c) {
  Run(S, c);
}

// ---------------------------------------------------------------------------
// Blended routines.

// y_j = (j + 1) + sum over the input elements e of asinh(x_e) / (1 + e + j/2),
// x_e the element's number (a text's code). asinh is defined, smooth and
// strictly increasing everywhere and grows only like a logarithm, so inputs
// of every size (pressures and viscosities alike) show in every output.
template <int N>
bool Blend(const RoutineInputs& in, double* y) {
  for (int j = 0; j < N; ++j) {
    double sum = j + 1.0;
    for (std::size_t e = 0; e < in.x.size(); ++e)
      sum += std::asinh(in.x[e]) / (1.0 + static_cast<double>(e) + 0.5 * j);
    y[j] = sum;
  }
  return true;
}

// The sonic-velocity routines take the component data from the list in whose
// properties call they run: the list, when there is one, must have as many
// components as the mole fractions (argument 2) have elements.
bool Sonic(const RoutineInputs& in, double* y) {
  if (PropertiesCallList() && !PropertiesCallComponents(in.Count(2))) return false;
  return Blend<1>(in, y);
}

// ---------------------------------------------------------------------------
// Valve characteristic: NPTS, openings, values, position, lower and upper
// bound, option.

// The first NPTS user points, their openings strictly ascending, joined by
// straight lines; below the first opening and above the last the end value
// holds. An option other than 0 holds the result within [lower, upper], the
// upper bound applied last. Fewer than one point, or more than the arrays
// hold, or openings that do not ascend, cannot be served.
bool Valve(const RoutineInputs& in, double* y) {
  const i64 n = in.Int(0);
  if (n < 1 || n > in.Count(1) || n > in.Count(2)) return false;
  for (i64 k = 1; k < n; ++k)
    if (!(in.Real(1, k) > in.Real(1, k - 1))) return false;
  const double pos = in.Real(3);
  double v = in.Real(2, 0);
  if (pos >= in.Real(1, n - 1)) {
    v = in.Real(2, n - 1);
  } else if (pos > in.Real(1, 0)) {
    i64 k = 0;
    while (in.Real(1, k + 1) <= pos) ++k;
    const double t = (pos - in.Real(1, k)) / (in.Real(1, k + 1) - in.Real(1, k));
    v = in.Real(2, k) + t * (in.Real(2, k + 1) - in.Real(2, k));
  }
  if (in.Int(6) != 0) v = std::min(std::max(v, in.Real(4)), in.Real(5));
  y[0] = v;
  return true;
}

// ---------------------------------------------------------------------------
// Pipe friction factor and viscosity correction. A Reynolds number Re is
// taken as sqrt(Re^2 + 1): its magnitude, smooth through zero and at least 1.

// Churchill's Darcy friction factor, one expression for laminar,
// transitional and turbulent flow: f = 8 [(8/Re)^12 + (A + B)^-1.5]^(1/12),
// A = [2.457 ln(1 / ((7/Re)^0.9 + 0.27 e))]^16, B = (37530/Re)^16, e the
// magnitude of the relative roughness.
bool FrictionFactor(const RoutineInputs& in, double* y) {
  const double re = std::hypot(in.Real(0), 1.0);
  const double e = std::fabs(in.Real(1));
  const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / re, 0.9) + 0.27 * e)), 16);
  const double b = std::pow(37530.0 / re, 16);
  y[0] = 8.0 * std::pow(std::pow(8.0 / re, 12) + std::pow(a + b, -1.5), 1.0 / 12.0);
  return true;
}

// The viscosity correction factor of a relief valve in liquid service:
// Kv = 1 / (0.9935 + 2.878 / Re^0.5 + 342.75 / Re^1.5).
bool ViscosityCorrection(const RoutineInputs& in, double* y) {
  const double re = std::hypot(in.Real(0), 1.0);
  y[0] = 1.0 / (0.9935 + 2.878 / std::sqrt(re) + 342.75 / (re * std::sqrt(re)));
  return true;
}

// ---------------------------------------------------------------------------
// Nozzle flow of a flashing liquid, homogeneous.
//
// From the inlet pressure p0 down to the pressure ps the liquid keeps its
// specific mass volume va; below ps the fitted law v(p) = va (1 + c a
// ((ps/p)^b - 1)) holds, with c = 1 in equilibrium and the Diener constant
// for delayed boiling. The mass flux with the throat at pressure p is
// G(p) = sqrt(2 W(p)) / v(p), W(p) the integral of v from p to p0: exact over
// the liquid part, by Simpson's rule with the given number of points over
// the two-phase part. Pressures are taken no lower than 1e-6 p0.

struct Nozzle {
  double p0, ps, va, alpha, beta, delay;
  int points = 3;

  // Inputs the flow can be computed from; `points` from a count given as a
  // real: rounded, at least 3, at most 100001, odd.
  bool Set(double count) {
    if (!(p0 > 0.0) || !(va > 0.0) || !std::isfinite(count)) return false;
    long k = std::lround(std::clamp(count, 3.0, 100001.0));
    points = static_cast<int>(k % 2 ? k : k + 1);
    return true;
  }
  double Floor(double p) const { return std::max(p, 1e-6 * p0); }
  // Not a number where the law gives no positive volume.
  double Volume(double p) const {
    if (p >= ps) return va;
    const double v = va * (1.0 + delay * alpha * (std::pow(ps / p, beta) - 1.0));
    return v > 0.0 ? v : std::nan("");
  }
  double Work(double p) const {
    if (p >= p0) return 0.0;
    const double top = std::min(ps, p0);
    double w = va * (p0 - std::max(p, top));
    if (p < top) {
      const double h = (top - p) / (points - 1);
      double sum = Volume(p) + Volume(top);
      for (int k = 1; k < points - 1; ++k) sum += (k % 2 ? 4.0 : 2.0) * Volume(p + k * h);
      w += sum * h / 3.0;
    }
    return w;
  }
  double Flux(double p) const { return p >= p0 ? 0.0 : std::sqrt(2.0 * Work(p)) / Volume(p); }

  // The pressure of the largest flux in [lo, hi], by golden-section search.
  double Choke(double lo, double hi) const {
    const double r = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = lo, b = hi, c = b - r * (b - a), d = a + r * (b - a);
    double fc = Flux(c), fd = Flux(d);
    for (int i = 0; i < 200 && b - a > 1e-12 * hi; ++i) {
      if (fc >= fd) {
        b = d, d = c, fd = fc, c = b - r * (b - a), fc = Flux(c);
      } else {
        a = c, c = d, fc = fd, d = a + r * (b - a), fd = Flux(d);
      }
    }
    return (a + b) / 2.0;
  }

  struct Throat {
    double pressure, flux;
    bool critical;
  };
  // Critical flow when the flux is largest above the outlet pressure: the
  // throat is at that pressure; otherwise at the outlet pressure. The volume
  // goes monotonically with the pressure, so a law that gives a positive
  // volume at the outlet pressure gives one all the way up (else the flux is
  // not a number).
  Throat Discharge(double pout) const {
    const double lo = Floor(pout), hi = std::min(ps, p0);
    if (std::isnan(Volume(lo))) return {lo, std::nan(""), false};
    if (lo < hi) {
      const double pc = Choke(lo, hi);
      if (pc - lo > 1e-8 * hi) return {pc, Flux(pc), true};
    }
    return {lo, Flux(lo), false};
  }
};

// P, P1, POUT, V_A, alpha, beta, points; flux, vena contracta pressure, the
// critical-flow flag (1 critical).
bool EquilibriumFlow(const RoutineInputs& in, double* y) {
  Nozzle n{in.Real(0), in.Real(1), in.Real(3), in.Real(4), in.Real(5), 1.0};
  if (!n.Set(in.Real(6))) return false;
  const Nozzle::Throat t = n.Discharge(in.Real(2));
  y[0] = t.flux;
  y[1] = t.pressure;
  y[2] = t.critical ? 1.0 : 0.0;
  return true;
}

// P, PSAT, POUT or PA, V_A, alpha, beta, A0, C_DIENER, KV, switch, points;
// the flux times KV, the throat pressure and the area ratio: the flux of the
// liquid alone over the same pressure drop, sqrt(2 (p0 - p) / va), over the
// flux (1 where nothing flows). The switch 1 asks for critical flow (the
// throat where the flux is largest above the outlet pressure, or at the
// outlet), 0 for the flow with the throat at the given pressure. The area A0
// does not enter a mass flux.
bool DelayedFlow(const RoutineInputs& in, double* y) {
  Nozzle n{in.Real(0), in.Real(1), in.Real(3), in.Real(4), in.Real(5),
           std::max(in.Real(7), 0.0)};
  if (!n.Set(in.Real(10))) return false;
  Nozzle::Throat t{};
  if (in.Real(9) >= 0.5) {
    t = n.Discharge(in.Real(2));
  } else {
    t.pressure = n.Floor(in.Real(2));
    t.flux = n.Flux(t.pressure);
  }
  const double liquid = t.pressure < n.p0 ? std::sqrt(2.0 * (n.p0 - t.pressure) / n.va) : 0.0;
  y[0] = in.Real(8) * t.flux;
  y[1] = t.pressure;
  y[2] = t.flux > 0.0 ? liquid / t.flux : 1.0;
  return true;
}

// ---------------------------------------------------------------------------
// Machine curves, with analytic derivatives.

// x, or +-1e-12 where its magnitude is smaller: a divisor.
template <class T>
T Away(const T& x) {
  if (std::fabs(Value(x)) >= 1e-12) return x;
  return T(Value(x) < 0.0 ? -1e-12 : 1e-12);
}

// The curve through the points (xs ascending) at q: straight lines, or cubic
// Hermite pieces whose slope at an inner point is the mean of the slopes of
// the lines on either side and at an end that of the end line. Beyond the
// ends the end line goes on.
template <class T>
T Interpolate(const std::vector<T>& xs, const std::vector<T>& vs, const T& q, bool cubic) {
  const std::size_t n = xs.size();
  if (n == 1) return vs[0];
  std::vector<T> secant(n - 1);
  for (std::size_t k = 0; k + 1 < n; ++k) secant[k] = (vs[k + 1] - vs[k]) / (xs[k + 1] - xs[k]);
  if (Value(q) <= Value(xs[0])) return vs[0] + secant[0] * (q - xs[0]);
  if (Value(q) >= Value(xs[n - 1])) return vs[n - 1] + secant[n - 2] * (q - xs[n - 1]);
  std::size_t k = 0;
  while (Value(xs[k + 1]) <= Value(q)) ++k;
  if (!cubic) return vs[k] + secant[k] * (q - xs[k]);
  auto slope = [&](std::size_t i) -> T {
    if (i == 0) return secant[0];
    if (i == n - 1) return secant[n - 2];
    return (secant[i - 1] + secant[i]) * T(0.5);
  };
  const T h = xs[k + 1] - xs[k];
  const T t = (q - xs[k]) / h;
  const T t2 = t * t, t3 = t2 * t;
  return (T(2.0) * t3 - T(3.0) * t2 + T(1.0)) * vs[k] + (t3 - T(2.0) * t2 + t) * h * slope(k) +
         (T(3.0) * t2 - T(2.0) * t3) * vs[k + 1] + (t3 - t2) * h * slope(k + 1);
}

// Where a curve routine finds its arguments; -1 where it has none.
struct CurveArgs {
  int format, curves, maxPoints, points, extrapolate, speed, speeds, values, flows, coefs,
      surges, walls, flow, method;
};
constexpr CurveArgs kCompressorCurves{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
constexpr CurveArgs kPumpCurves{0, 1, 2, 3, -1, 4, 5, 6, 7, 8, -1, -1, 9, 10};

// The curve set at the shaft speed and the flow.
//
// Curve i (of the first NCURVE) is its tabular points, curve by point (the
// first min(points of the curve, maximum points, table size); flows strictly
// ascending; surge the first flow, stonewall the last), or its polynomial,
// value = sum over k of coefficient (i, k) flow^(k-1), with its surge and
// stonewall values. "Linear" interpolates the points with straight lines,
// "Hermite" and "Harwell" with cubic Hermite pieces. With extrapolation "No"
// the flow a curve is evaluated at is held within its surge and stonewall;
// otherwise (and always for the pump) the curve goes on. Between the curves
// the result goes linearly with the shaft speed, from the two curves whose
// speeds bracket it, held at the slowest or fastest curve beyond them.
// Outputs: the value; for the compressor also 100 (flow - surge) / surge and
// 100 (stonewall - flow) / stonewall, surge and stonewall taken between the
// curves alike.
template <class T>
bool Curves(const CurveArgs& c, const RoutineInputs& in, const std::vector<T>& x, T* y) {
  auto at = [&](int p, i64 k) -> const T& { return x[in.at[p].first + k]; };
  bool tabular, cubic, extrapolate = true;
  const std::string& format = in.Text(c.format);
  const std::string& method = in.Text(c.method);
  if (SameText(format, "Tabular data")) tabular = true;
  else if (SameText(format, "Polynomials") || SameText(format, "Extended Polynomials"))
    tabular = false;
  else return false;
  if (SameText(method, "Linear")) cubic = false;
  else if (SameText(method, "Hermite") || SameText(method, "Harwell")) cubic = true;
  else return false;
  if (c.extrapolate >= 0) {
    if (SameText(in.Text(c.extrapolate), "No")) extrapolate = false;
    else if (!SameText(in.Text(c.extrapolate), "Yes")) return false;
  }
  const i64 n = in.Int(c.curves);
  if (n < 1 || n > in.Count(c.speeds) || n > in.Count(c.points)) return false;

  const T& q = at(c.flow, 0);
  std::vector<T> value(n), surge(n), wall(n);
  if (tabular) {
    const i64 rows = in.Size(c.values, 0), columns = in.Size(c.values, 1);
    if (n > rows || in.Size(c.flows, 0) != rows || in.Size(c.flows, 1) != columns) return false;
    for (i64 i = 0; i < n; ++i) {
      const i64 points = std::min({in.Int(c.points, i), in.Int(c.maxPoints), columns});
      if (points < 1) return false;
      std::vector<T> xs, vs;
      for (i64 k = 0; k < points; ++k) {
        xs.push_back(at(c.flows, k * rows + i));
        vs.push_back(at(c.values, k * rows + i));
        if (k > 0 && !(Value(xs[k]) > Value(xs[k - 1]))) return false;
      }
      surge[i] = xs.front();
      wall[i] = xs.back();
      value[i] = Interpolate(xs, vs, extrapolate ? q : Clamp(q, xs.front(), xs.back()), cubic);
    }
  } else {
    const i64 rows = in.Size(c.coefs, 0), terms = in.Size(c.coefs, 1);
    if (n > rows) return false;
    if (c.surges >= 0 && (n > in.Count(c.surges) || n > in.Count(c.walls))) return false;
    for (i64 i = 0; i < n; ++i) {
      T flow = q;
      if (c.surges >= 0) {
        surge[i] = at(c.surges, i);
        wall[i] = at(c.walls, i);
        if (!extrapolate) flow = Clamp(q, surge[i], wall[i]);
      }
      T sum = 0.0, power = 1.0;
      for (i64 k = 0; k < terms; ++k) {
        sum = sum + at(c.coefs, k * rows + i) * power;
        power = power * flow;
      }
      value[i] = sum;
    }
  }

  std::vector<i64> order(n);
  std::iota(order.begin(), order.end(), i64{0});
  std::stable_sort(order.begin(), order.end(), [&](i64 a, i64 b) {
    return Value(at(c.speeds, a)) < Value(at(c.speeds, b));
  });
  const T& speed = at(c.speed, 0);
  i64 a = order[0], b = order[0];
  T t = 0.0;
  if (Value(speed) >= Value(at(c.speeds, order[n - 1]))) {
    a = b = order[n - 1];
  } else if (Value(speed) > Value(at(c.speeds, order[0]))) {
    i64 k = 1;
    while (Value(at(c.speeds, order[k])) < Value(speed)) ++k;
    a = order[k - 1];
    b = order[k];
    t = (speed - at(c.speeds, a)) / (at(c.speeds, b) - at(c.speeds, a));
  }
  auto between = [&](const std::vector<T>& v) { return v[a] + t * (v[b] - v[a]); };
  y[0] = between(value);
  if (c.surges >= 0) {
    const T s = between(surge), w = between(wall);
    y[1] = T(100.0) * (q - s) / Away(s);
    y[2] = T(100.0) * (w - q) / Away(w);
  }
  return true;
}

template <const CurveArgs& C>
bool CurveValues(const RoutineInputs& in, double* y) {
  return Curves<double>(C, in, in.x, y);
}

// Every real input element is an independent variable of the evaluation.
template <const CurveArgs& C>
bool CurveDerivatives(const RoutineInputs& in, double* y, double* dy) {
  std::vector<Dual<>> x(in.x.begin(), in.x.end());
  for (const auto& pos : in.at)
    if (pos.type == 4)
      for (i64 e = pos.first; e < pos.first + pos.count; ++e) x[e] = Dual<>::Input(in.x[e], e);
  const int m = C.surges >= 0 ? 3 : 1;
  std::vector<Dual<>> r(m);
  if (!Curves<Dual<>>(C, in, x, r.data())) return false;
  const i64 n = in.Elements();
  for (int j = 0; j < m; ++j) {
    y[j] = r[j].v;
    r[j].StoreDerivatives(dy + j * n);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The routines.

constexpr StandIn kUsrval{"I R1 R1 R*3 I : R", Valve};
constexpr StandIn kDpconst{"R*18 S S : R", Blend<1>};
constexpr StandIn kDpdzfr{"R*17 S S : R", Blend<1>};
constexpr StandIn kHld{"R*12 S : R", Blend<1>};
constexpr StandIn kConv{"R*14 : R*11", Blend<11>};
constexpr StandIn kHydra{"S I*3 R*11 : R*10", Blend<10>};
constexpr StandIn kHydrap{"S I*4 R*11 : R*10", Blend<10>};
constexpr StandIn kCbr{"R R : R", FrictionFactor};
constexpr StandIn kPint{"R*13 S S : R*3", Blend<3>};
constexpr StandIn kPint3{"R*16 S S : R*3", Blend<3>};
constexpr StandIn kPmom{"R*15 S S : R R", Blend<2>};
constexpr StandIn kSonic{"R R R1 R I : R", Sonic};
constexpr StandIn kSonicHp{"R R R1 R I R R1 R : R", Sonic};
constexpr StandIn kSimpson{"R*7 : R*3", EquilibriumFlow};
constexpr StandIn kDiener{"R*11 : R*3", DelayedFlow};
constexpr StandIn kVisc{"R : R", ViscosityCorrection};
constexpr StandIn kCurve{"S I I I1 S R R1 R2*3 R1 R1 R S : R*3", CurveValues<kCompressorCurves>,
                     CurveDerivatives<kCompressorCurves>};
constexpr StandIn kPump{"S I I I1 R R1 R2*3 R S : R", CurveValues<kPumpCurves>,
                    CurveDerivatives<kPumpCurves>};

constexpr LibraryRoutine kRoutines[] = {
    {"Fluxion", "QL81IF_spvalve", RoutineEntry<Serve<kUsrval>>, 2},
    {"Fluxion", "QL81IF_SPDPCONST", RoutineEntry<Serve<kDpconst>>, 2},
    {"Fluxion", "QL81IF_SPDPDZFR", RoutineEntry<Serve<kDpdzfr>>, 2},
    {"Fluxion", "QL81IF_SPHLD", RoutineEntry<Serve<kHld>>, 2},
    {"Fluxion", "QL81IF_SPPCONV", RoutineEntry<Serve<kConv>>, 2},
    {"Fluxion", "QL81IF_sphydr", RoutineEntry<Serve<kHydra>>, 1},
    {"Fluxion", "QL81IF_sphydrp", RoutineEntry<Serve<kHydrap>>, 1},
    {"Fluxion", "QL81IF_SPPCBR", RoutineEntry<Serve<kCbr>>, 2},
    {"Fluxion", "QL81IF_SPPINT", RoutineEntry<Serve<kPint>>, 2},
    {"Fluxion", "QL81IF_SPPINT3", RoutineEntry<Serve<kPint3>>, 2},
    {"Fluxion", "QL81IF_SPPMOM", RoutineEntry<Serve<kPmom>>, 2},
    {"Fluxion", "QL81IF_SPPSON", RoutineEntry<Serve<kSonic>>, 1},
    {"Fluxion", "QL81IF_SPPSONH", RoutineEntry<Serve<kSonic>>, 1},
    {"Fluxion", "QL81IF_SPPSONHP", RoutineEntry<Serve<kSonicHp>>, 1},
    {"Fluxion", "QL81IF_psimpint", RoutineEntry<Serve<kSimpson>>, 1},
    {"Fluxion", "QL81IF_pdienerint", RoutineEntry<Serve<kDiener>>, 1},
    {"Fluxion", "QL81IF_spvisccorr", RoutineEntry<Serve<kVisc>>, 1},
    {"Fluxion", "QL81IF_sppcurve", RoutineEntry<Serve<kCurve>>, 1},
    {"Fluxion", "QL81IF_sppumpcurve", RoutineEntry<Serve<kPump>>, 1},
};

}  // namespace

std::span<const LibraryRoutine> FlowRoutines() { return kRoutines; }

}  // namespace qzhost
