// Stand-ins for the outside routine library "Fluxion": the user routines of
// reaction kinetics, heat flux, pressure gradient, holdup and profile, and
// the property routines per component. The host registers them with its own
// routines, each under its library, its name and the interface level it is
// built for ("QL81IF_spTBProfile" under "fluxion"; the registry finds a
// library by its name without regard to case, as Windows finds a DLL).
//
// Every user routine reads its arguments as its own argument list declares
// them, each at its offset, an array with its sizes from the dimension slots
// in order (the inputs' from the first dimension pointer, the outputs' from
// the second). Its input values v_0, v_1, ... are every input element in
// argument order: a real as it is, an integer as its value, a text as the
// sum of its character codes (trailing blanks dropped) over 100. Output
// element j, counted from 0 over all outputs in order, becomes
//
//   y_j = (j + 1) + sum over e of w(e, j) (v_e + sin(v_e) / 4),
//   w(e, j) = 1 / (1 + (e + 2 j) mod 7),
//
// so dy_j/dv_e = w(e, j) (1 + cos(v_e) / 4), never 0. The routine changes no
// input. It fails (status -1) when the counts of input values and output
// elements it is told differ from its own, or when its outputs are not one
// run of slots.
//
// "QL81IF_spenth_molar" takes a temperature T (C), a pressure P (bar) and a
// phase (0 liquid, 1 vapour) and gives the molar enthalpy (GJ/kmol) of every
// component of the list in whose properties call it runs, from the
// component's molar weight M (MolarWeight, stdlib/stdprocedures.h):
//
//   H = -0.1 - 0.002 M + (30 + 2.5 M) 1e-6 (T - 25)
//       + vapour: 0.02 + 0.0003 M;  liquid: 1e-7 M (P - 1.01325)
//
// It fails without such a list, when the list's size differs from the
// output's, or for another phase.
#pragma once

#include <span>

#include "host/api.h"
#include "host/procedures.h"

namespace qzhost {

QZHOST_API std::span<const LibraryRoutine> FluxionRoutines();

}  // namespace qzhost
