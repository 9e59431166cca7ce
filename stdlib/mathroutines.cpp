// The stand-ins of the routines of "Stocklib" and "Fluxion" (what each
// computes: stdlib/mathroutines.h). Derivatives come from forward-mode
// differentiation of the same expressions that give the values, with respect
// to every input of the routine (stdlib/routinecall.h).

#include "stdlib/mathroutines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "stdlib/routinecall.h"

namespace qzhost {
namespace {

using i64 = std::int64_t;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDivisorGuard = 1e-10;   // quotients: a b / (b^2 + e^2)
constexpr double kRampShare = 1e-6;       // what a minimum ramp keeps at its limit
constexpr double kBandFloor = 1e-3;       // the narrowest band of a minimum ramp
constexpr double kDutySwitch = 1e-8;      // heating and cooling duty split over this
constexpr double kRangeGuard = 1e-9;      // a vessel's range is at least this
constexpr double kBandShareFloor = 1e-3;  // outlet bands, as fractions of the range
constexpr double kArcGuard = 1e-15;       // a horizontal level stays this share of D inside

// ---------------------------------------------------------------------------
// The call.

// A computed routine serves the call unless it fails it.
template <void (*Body)(RoutineCall&)>
void Serve(RoutineCall& c) {
  c.Succeed();
  Body(c);
}

// Input `position` of the call, as the derivatives' variable `position`.
template <class D>
D Input(const RoutineCall& c, int position) {
  return D::Input(*c.InCell(position), position);
}

// sqrt(x^2 + g^2), g > 0: never zero.
template <int N>
Dual<N> Guarded(const Dual<N>& x, double g) {
  return Sqrt(x * x + g * g);
}

// The C2 step: 0 up to t = 0, 1 from t = 1 on.
template <int N>
Dual<N> Step(const Dual<N>& t) {
  if (t.v <= 0.0) return Dual<N>(0.0);
  if (t.v >= 1.0) return Dual<N>(1.0);
  double x = t.v;
  return Dual<N>::Chain(t, x * x * x * (x * (6.0 * x - 15.0) + 10.0),
                        30.0 * x * x * (x - 1.0) * (x - 1.0));
}

// The share a minimum ramp keeps: kRampShare below the band, 1 above it.
template <int N>
Dual<N> Share(const Dual<N>& t) {
  return kRampShare + (1.0 - kRampShare) * Step(t);
}

// a / b, finite at b = 0: a b / (b^2 + e^2), written so that neither a tiny
// nor a huge divisor overflows.
template <int N>
Dual<N> Quotient(const Dual<N>& a, const Dual<N>& b) {
  const double e2 = kDivisorGuard * kDivisorGuard;
  if (std::fabs(b.v) >= kDivisorGuard) return a / (b + e2 / b);
  return a * b / (b * b + e2);
}

// The smooth positive part of x: (x + sqrt(x^2 + g^2)) / 2, without
// cancellation for negative x.
template <int N>
Dual<N> PositivePart(const Dual<N>& x, double g) {
  Dual<N> root = Guarded(x, g);
  if (x.v >= 0.0) return 0.5 * (x + root);
  return 0.5 * g * g / (root - x);
}

// x held whole while s stands a band above m, ramped down to kRampShare of
// it as s falls to m.
template <int N>
Dual<N> MinimumRamp(const Dual<N>& x, const Dual<N>& s, const Dual<N>& m) {
  return x * Share((s - m) / Guarded(m, kBandFloor));
}

template <int N>
void Put(RoutineCall& c, int output, const Dual<N>& y) {
  if (!y.Finite()) {
    c.Fail();
    return;
  }
  *c.OutCell(output) = y.v;
  if (c.WantsDerivatives()) y.StoreDerivatives(c.derivatives + output * N);
}

// ---------------------------------------------------------------------------
// Quotient and limits.

void Divide(RoutineCall& c) {
  if (!c.Fits(2, 1)) return;
  using D = Dual<2>;
  Put(c, 0, Quotient(Input<D>(c, 0), Input<D>(c, 1)));
}

void MinRamp(RoutineCall& c) {
  if (!c.Fits(3, 1)) return;
  using D = Dual<3>;
  Put(c, 0, MinimumRamp(Input<D>(c, 0), Input<D>(c, 1), Input<D>(c, 2)));
}

void MinRampDuty(RoutineCall& c) {
  if (!c.Fits(4, 1)) return;
  using D = Dual<4>;
  D duty = Input<D>(c, 0), volume = Input<D>(c, 1), band = Input<D>(c, 2), total = Input<D>(c, 3);
  Put(c, 0, MinimumRamp(duty, volume, band * total));
}

void DutyWithinTemperatures(RoutineCall& c) {
  if (!c.Fits(5, 1)) return;
  using D = Dual<5>;
  D q = Input<D>(c, 0), t = Input<D>(c, 1), tmin = Input<D>(c, 2), tmax = Input<D>(c, 3);
  D band = Guarded(Input<D>(c, 4), kBandFloor);
  D heating = PositivePart(q, kDutySwitch), cooling = -PositivePart(-q, kDutySwitch);
  Put(c, 0, heating * Share((tmax - t) / band) + cooling * Share((t - tmin) / band));
}

// ---------------------------------------------------------------------------
// Vessel outlets.

// The band of a range: a fraction of it, at least kBandShareFloor of it.
template <int N>
Dual<N> Band(const Dual<N>& range, const Dual<N>& fraction) {
  return range * Guarded(fraction, kBandShareFloor);
}

void Outlet(RoutineCall& c) {
  if (!c.Fits(8, 2)) return;
  i64 form = c.Integer(7);
  if (form != 0 && form != 1) return c.Fail();
  using D = Dual<8>;
  D demand = Input<D>(c, 0), state = Input<D>(c, 1), limit = Input<D>(c, 2), lower = Input<D>(c, 3),
    upper = Input<D>(c, 4);
  D range = Guarded(upper - lower, kRangeGuard);
  Put(c, 0, demand * Step((state - lower) / Band(range, Input<D>(c, 5))));
  Put(c, 1, limit * Step((state - upper) / Band(range, Input<D>(c, 6)) + 1.0));
}

void LiquidOutlet(RoutineCall& c) {
  if (!c.Fits(7, 2)) return;
  using D = Dual<7>;
  D demand = Input<D>(c, 0), drawn = Input<D>(c, 1), other = Input<D>(c, 2), limit = Input<D>(c, 3),
    vessel = Input<D>(c, 4);
  D range = Guarded(vessel, kRangeGuard), liquid = drawn + other;
  Put(c, 0, demand * Step(drawn / Band(range, Input<D>(c, 5))));
  Put(c, 1,
      limit * Step((liquid - vessel) / Band(range, Input<D>(c, 6)) + 1.0) *
          Quotient(drawn, liquid));
}

// ---------------------------------------------------------------------------
// Vessel geometry.

// The vessel a call describes: a head's depth is k times the diameter.
template <int N>
struct Vessel {
  bool vertical = true;
  double k = 0.0;
  Dual<N> length, diameter, radius, depth;
};

// Reads length and diameter at `at` and `at` + 1, the head type at `head`
// and, when `orientation` is not negative, the orientation there; false
// (and the call failed) for a text it does not know or impossible sizes.
template <int N>
bool ReadVessel(RoutineCall& c, int at, int orientation, int head, Vessel<N>& v) {
  v.length = Input<Dual<N>>(c, at);
  v.diameter = Input<Dual<N>>(c, at + 1);
  if (orientation >= 0) {
    std::string text = c.Text(orientation);
    if (!SameText(text, "Vertical") && !SameText(text, "Horizontal")) return c.Fail(), false;
    v.vertical = SameText(text, "Vertical");
  }
  std::string type = c.Text(head);
  if (SameText(type, "Flat"))
    v.k = 0.0;
  else if (SameText(type, "Elliptical"))
    v.k = 0.25;
  else if (SameText(type, "Hemispherical"))
    v.k = 0.5;
  else
    return c.Fail(), false;
  if (!(v.diameter.v > 0.0) || !(v.length.v >= 0.0)) return c.Fail(), false;
  v.radius = 0.5 * v.diameter;
  v.depth = v.k * v.diameter;
  return true;
}

// x - sin x, without cancellation for small x.
double LessSine(double x) {
  if (std::fabs(x) > 0.5) return x - std::sin(x);
  double x2 = x * x, term = x * x2 / 6.0, sum = 0.0;
  for (int n = 4; std::fabs(term) > 1e-18 * std::fabs(sum) && n < 40; n += 2) {
    sum += term;
    term *= -x2 / (n * (n + 1.0));
  }
  return sum;
}

// The angle theta of a circle's segment of height h, 0 <= h <= 2R, from
// 1 - cos theta = h/R, accurate at both ends; and the half chord R sin theta.
double SegmentAngle(double h, double r) {
  return 2.0 * std::atan2(std::sqrt(h), std::sqrt(std::max(2.0 * r - h, 0.0)));
}
double HalfChord(double h, double r) { return std::sqrt(std::max(h * (2.0 * r - h), 0.0)); }

// The area of a circle's segment of height h: R^2 (2 theta - sin 2 theta) / 2;
// dA/dh = 2c, dA/dR = 2R (theta - sin theta).
template <int N>
Dual<N> Segment(const Dual<N>& h, const Dual<N>& r) {
  double theta = SegmentAngle(h.v, r.v);
  return Dual<N>::Chain(h, r, 0.5 * r.v * r.v * LessSine(2.0 * theta), 2.0 * HalfChord(h.v, r.v),
                        2.0 * r.v * LessSine(theta));
}

// The half angle theta of a wetted arc, for 0 < h < 2R: dtheta/dh = 1/c,
// dtheta/dR = -h / (R c).
template <int N>
Dual<N> HalfAngle(const Dual<N>& h, const Dual<N>& r) {
  double half = HalfChord(h.v, r.v);
  return Dual<N>::Chain(h, r, SegmentAngle(h.v, r.v), 1.0 / half, -h.v / (r.v * half));
}

// The surface of a 2:1 elliptical head between its rim (w = 0) and the
// plane w towards its tip is 2 pi F(w) with this F (odd in w).
template <int N>
Dual<N> EllipticalZone(const Dual<N>& w, const Dual<N>& r) {
  const double m = 2.0 * std::sqrt(3.0);
  return 0.5 * w * Sqrt(r * r + m * m * w * w) + r * r / (2.0 * m) * Asinh(m * w / r);
}

template <int N>
Dual<N> FilledVolume(const Dual<N>& level, const Vessel<N>& v) {
  const Dual<N>& r = v.radius;
  const Dual<N>& a = v.depth;
  if (!v.vertical) {
    Dual<N> h = Clamp(level, Dual<N>(0.0), v.diameter);
    return v.length * Segment(h, r) + 2.0 * v.k * kPi * h * h * (3.0 * r - h) / 3.0;
  }
  Dual<N> section = kPi * r * r;
  Dual<N> h = Clamp(level, Dual<N>(0.0), v.length + 2.0 * a);
  Dual<N> volume = section * Clamp(h - a, Dual<N>(0.0), v.length);
  if (v.k == 0.0) return volume;
  Dual<N> z = Clamp(h, Dual<N>(0.0), a);                 // in the bottom head
  Dual<N> u = Clamp(h - a - v.length, Dual<N>(0.0), a);  // in the top head
  return volume + section * z * z * (3.0 * a - z) / (3.0 * a * a) +
         section * (u - u * u * u / (3.0 * a * a));
}

template <int N>
Dual<N> TotalVolume(const Vessel<N>& v) {
  return kPi * v.radius * v.radius * (v.length + 4.0 / 3.0 * v.depth);
}

template <int N>
Dual<N> WettedArea(const Dual<N>& level, const Vessel<N>& v) {
  const Dual<N>& r = v.radius;
  const Dual<N>& a = v.depth;
  const bool hemispherical = v.k == 0.5;
  if (!v.vertical) {
    Dual<N> h = Clamp(level, kArcGuard * v.diameter, (1.0 - kArcGuard) * v.diameter);
    Dual<N> shell = v.length * v.diameter * HalfAngle(h, r);
    if (v.k == 0.0) return shell + 2.0 * Segment(h, r);
    if (hemispherical) return shell + 2.0 * kPi * r * h;
    // Each elliptical head wetted in proportion to the level.
    return shell + 4.0 * kPi * EllipticalZone(a, r) * h / v.diameter;
  }
  Dual<N> h = Clamp(level, Dual<N>(0.0), v.length + 2.0 * a);
  Dual<N> wall = kPi * v.diameter * Clamp(h - a, Dual<N>(0.0), v.length);
  if (v.k == 0.0) return wall + kPi * r * r;  // the flat bottom
  Dual<N> z = Clamp(h, Dual<N>(0.0), a);
  Dual<N> u = Clamp(h - a - v.length, Dual<N>(0.0), a);
  if (hemispherical) return wall + 2.0 * kPi * r * (z + u);
  return wall +
         2.0 * kPi * (EllipticalZone(z - a, r) + EllipticalZone(a, r) + EllipticalZone(u, r));
}

void LevelVolume(RoutineCall& c) {
  if (!c.Fits(5, 1)) return;
  Vessel<5> v;
  if (ReadVessel(c, 1, 3, 4, v)) Put(c, 0, FilledVolume(Input<Dual<5>>(c, 0), v));
}

void VesselVolume(RoutineCall& c) {
  if (!c.Fits(3, 1)) return;
  Vessel<3> v;
  if (ReadVessel(c, 0, -1, 2, v)) Put(c, 0, TotalVolume(v));
}

void WettedWall(RoutineCall& c) {
  if (!c.Fits(5, 1)) return;
  Vessel<5> v;
  if (ReadVessel(c, 1, 3, 4, v)) Put(c, 0, WettedArea(Input<Dual<5>>(c, 0), v));
}

// ---------------------------------------------------------------------------
// Ramp factor.

void RampFactor(RoutineCall& c) {
  if (!c.Fits(5, 1)) return;
  using D = Dual<5>;
  D x = Input<D>(c, 0), x1 = Input<D>(c, 1), x2 = Input<D>(c, 2), f1 = Input<D>(c, 3),
    f2 = Input<D>(c, 4);
  if (x2.v != x1.v) {
    D t = (x - x1) / (x2 - x1);
    if (t.Finite()) return Put(c, 0, f1 + (f2 - f1) * Step(t));
  }
  // Coincident breakpoints (or too close for a slope): a step at x2.
  Put(c, 0, x.v >= x2.v ? f2 : f1);
}

// ---------------------------------------------------------------------------
// The stand-in of the other routines, over each routine's argument list.

constexpr ListedRoutine kOthers[] = {
    {"Fluxion", "QL81IF_sppspc", 1, "R*4 : R"},
    {"Fluxion", "QL81IF_spsqrt", 1, "R : R"},
    {"Fluxion", "QL81IF_splim_abs", 1, "R*3 : R"},
    {"Fluxion", "QL81IF_sppmin", 1, "R1 I : R"},
    {"Fluxion", "QL81IF_spmatr", 1, "R2 R1 : R1"},
    {"Fluxion", "QL81IF_spprod", 2, "R1 R2 : R1"},
    {"Fluxion", "QL81IF_spprd1", 2, "R1 R1 : R"},
    {"Fluxion", "QL81IF_sprecv", 1, "R1 I : R1"},
    {"Fluxion", "QL81IF_spdisf", 2, "R1 R1 R R1*3 : R1 R1"},
    {"Fluxion", "QL81IF_spqual", 1, "R*5 : R"},
    {"Fluxion", "QL81IF_speffp", 1, "R*3 : R"},
    {"Fluxion", "QL81IF_sprfac", 2, "R1 R1 : R"},
};

void Generic(const ListedRoutine& routine, RoutineCall& c) {
  c.Succeed();
  CallArguments a;
  if (!ReadCall(c, routine.arguments, ReadRules{}, a)) return;
  const std::vector<OutputRun>& outputs = a.out;
  const std::vector<double>& e = a.in.x;
  const i64 m = a.in.Elements();
  double sum = 0.0;
  for (i64 i = 0; i < m; ++i) sum += e[i] / static_cast<double>(i + 1);
  std::vector<double> values, slopes;
  i64 k = 0;
  for (const OutputRun& o : outputs)
    for (i64 l = 0; l < o.count; ++l, ++k) {
      const double kk = static_cast<double>(k), square = (kk + 1.0) / 100.0;
      double y = square * sum * sum;
      for (i64 i = 0; i < m; ++i) {
        const double ii = static_cast<double>(i), w = 1.0 + ii + kk / 2.0 + ii * kk / 10.0;
        y += w * e[i];
        slopes.push_back(w + 2.0 * square * sum / (ii + 1.0));
      }
      values.push_back(y);
    }
  auto finite = [](double x) { return std::isfinite(x); };
  if (!std::all_of(values.begin(), values.end(), finite) ||
      !std::all_of(slopes.begin(), slopes.end(), finite))
    return c.Fail();
  k = 0;
  for (const OutputRun& o : outputs)
    for (i64 l = 0; l < o.count; ++l) o.first[l] = values[k++];
  if (c.WantsDerivatives()) std::copy(slopes.begin(), slopes.end(), c.derivatives);
}

constexpr LibraryRoutine kComputed[] = {
    {"Stocklib", "QL81IF_spdivi", &RoutineEntry<Serve<Divide>>, 1},
    {"Stocklib", "QL81IF_spminrmp", &RoutineEntry<Serve<MinRamp>>, 1},
    {"Stocklib", "QL81IF_spminarm", &RoutineEntry<Serve<MinRampDuty>>, 1},
    {"Stocklib", "QL81IF_spqspc", &RoutineEntry<Serve<DutyWithinTemperatures>>, 1},
    {"Stocklib", "QL81IF_spchrx", &RoutineEntry<Serve<Outlet>>, 1},
    {"Stocklib", "QL81IF_spl12x", &RoutineEntry<Serve<LiquidOutlet>>, 1},
    {"Stocklib", "QL81IF_splevv", &RoutineEntry<Serve<LevelVolume>>, 1},
    {"Stocklib", "QL81IF_spvtvol", &RoutineEntry<Serve<VesselVolume>>, 1},
    {"Stocklib", "QL81IF_spwav", &RoutineEntry<Serve<WettedWall>>, 1},
    {"Fluxion", "QL81IF_spramp", &RoutineEntry<Serve<RampFactor>>, 1},
};

constexpr auto kAll = JoinRoutines(std::to_array(kComputed), ListedRoutines<kOthers, Generic>());

}  // namespace

std::span<const LibraryRoutine> MathRoutines() { return kAll; }

}  // namespace qzhost
