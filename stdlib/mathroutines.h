// Stand-ins for the routines of the outside routine libraries "Stocklib" and
// "Fluxion", which the smooth-function and vessel-geometry procedures call.
// The host's registry holds them from its start (host/procedures.cpp).
//
// Ten compute what their callers rely on, smoothly and guarded, with analytic
// derivatives on a derivative call (the derivative of output element j with
// respect to input element i at j * inputs + i):
//
//   Stocklib QL81IF_spdivi    a / b as a b / (b^2 + e^2), e = 1e-10: the
//                             quotient, and 0 at a zero divisor.
//   Stocklib QL81IF_spminrmp  x * share((s - m) / w), w = sqrt(m^2 + 1e-6):
//                             the value x kept whole while the controlling
//                             quantity s stands a band w above its lower
//                             limit m, ramped down (C2) to a share of 1e-6 as
//                             s falls to m, so that the slope in x stays
//                             positive.
//   Stocklib QL81IF_spminarm  the same for a duty, with the lower limit
//                             m = (lower band) * (total volume).
//   Stocklib QL81IF_spqspc    heating part of the duty ramped down as the
//                             temperature rises to the upper limit, cooling
//                             part as it falls to the lower limit, each over
//                             the band sqrt(DELTA_T^2 + 1e-6); the parts split
//                             smoothly over 1e-8 around zero duty.
//   Stocklib QL81IF_spchrx    availability: demand * S((state - lower end) /
//                             lower band); overflow: flow limit * S rising
//                             over the upper band below the upper end; bands
//                             as fractions (at least 1e-3) of the range. The
//                             form must be 1 (volume) or 0 (pressure); both
//                             forms compute alike.
//   Stocklib QL81IF_spl12x    the same for one of two liquids in a vessel of
//                             volume V: availability from the drawn liquid's
//                             volume over [0, V]; overflow from both liquids'
//                             volume reaching V, the drawn liquid's share of
//                             it by volume.
//   Stocklib QL81IF_splevv    volume filled up to a level; Stocklib
//   QL81IF_spvtvol            total volume; Stocklib QL81IF_spwav wetted wall
//                             area up to a level, the bottom head included
//                             (a flat bottom even when dry; a flat top only
//                             ever counts as dry). Orientation "Vertical" or
//                             "Horizontal", head type "Flat", "Elliptical"
//                             (2:1) or "Hemispherical", compared without
//                             regard to case; the length runs between the
//                             heads. A level outside the vessel is clamped to
//                             it (for the wetted wall of a horizontal vessel
//                             to within 1e-15 D of its bottom and top, where
//                             the wetted arc's slope is infinite). The curved
//                             heads of a horizontal vessel are wetted in
//                             proportion to the level (exactly so for
//                             hemispheres), its flat ends up to the level.
//                             Another text, a diameter that is not positive
//                             or a negative length fail the call.
//   Fluxion QL81IF_spramp     f1 at x1, f2 at x2, a C2 ramp between and
//                             constant beyond; coincident breakpoints give a
//                             step: f2 at and above x2, f1 below.
//
// (S is the C2 step 6t^5 - 15t^4 + 10t^3 held at 0 below t = 0 and at 1
// above t = 1; share(t) = 1e-6 + (1 - 1e-6) S(t).)
//
// The twelve other routines of "Fluxion" (QL81IF_sppspc, _spsqrt,
// _splim_abs, _sppmin, _spmatr, _spprod, _spprd1, _sprecv, _spdisf, _spqual,
// _speffp, _sprfac) share one stand-in: with e the input elements in order
// (integers as their values), output element k is
//   sum_i (1 + i + k/2 + i k/10) e_i + (k + 1)/100 (sum_i e_i / (i + 1))^2.
//
// Every stand-in fails the call (status -1) when the counts it is handed do
// not fit its arguments or a result is not finite, and never changes an
// input.
#pragma once

#include <span>

#include "host/api.h"
#include "host/procedures.h"

namespace qzhost {

QZHOST_API std::span<const LibraryRoutine> MathRoutines();

}  // namespace qzhost
