// The standard library's polymer reaction-rate procedures, on the procedure
// template, with their routines in the host's routine library "qzhost". Each
// takes the state of a polymerising mixture and its polymer attributes and
// gives the component rates and the attribute rates; mode 0, interface level
// 2, over a component list.
//
// Their stand-in routines share one rate: with n_R the number of reaction
// names given (the non-blank texts of the last input) and T the temperature
// (C),
//
//   r = n_R 1e-3 exp(-5000 (1/(T + 273.15) - 1/298.15)),
//
// the component rates (kg/s per unit of holdup)
//
//   RI_i = r (m - Z_i MW_i),  m = sum_j Z_j MW_j / n,
//
// which sum to nothing, so the mass is kept, with MW_i the host's molar
// weight of component i (qzhost::MolarWeight) and n the list's size; and
// every attribute rate r times its attribute, the k-th attribute output
// paired with the k-th attribute input, element by element. A temperature at
// or below absolute zero, a composition not of the list's size, or an
// attribute output not of its attribute's size fail the call.
#pragma once

#include <span>

#include "host/api.h"
#include "host/procedures.h"
#include "procedures/declare.h"
#include "procedures/template.h"

// Inputs T, P, the mole fractions Z, the scalar polymer attributes (one
// index), the segment attributes (segment, attribute) and the reaction names
// (one index); outputs the component rates RI, the scalar attribute rates
// and the segment attribute rates. Its routine also runs at the host's
// pre-call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PREACTIONP_MOL, 6, 3, 9, 2, QZ_PROCEDURE_PRECALL);

// The multi-site form with catalyst attributes: inputs T, P, Z, the site
// attributes (site, attribute), the site segment attributes (segment, site,
// attribute), the catalyst attributes (one index), the catalyst site
// attributes (site, attribute) and the reaction names; outputs RI and the
// rates of the site, site segment, catalyst and catalyst site attributes.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PREACTIONPZN_MOL, 8, 5, 19, 2);

// The multi-site form without catalyst attributes: the inputs and outputs of
// QZProc_PREACTIONPZN_MOL without the catalyst attributes and their rates.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PREACTIONPIO_MOL, 7, 4, 17, 2);

namespace qzhost {
// The routines of these procedures, each under its names and interface level.
QZHOST_API std::span<const LibraryRoutine> PolymerRoutines();
}  // namespace qzhost
