// Stand-ins for the routines of the outside routine library "Fluxion" that
// the flow and equipment procedures call: valve characteristic, pipe
// pressure drop, holdup, conversion, pressure gradient and momentum, sonic
// velocity, tray hydraulics, relief-flow integration, viscosity correction
// and compressor and pump curves. The host puts them in its routine registry
// itself, each under the library and routine names its procedure class gives
// and the interface level that class asks for.
//
// What each computes is told at its definition (stdlib/flowroutines.cpp). All
// of them read their inputs as the calling convention lays them out, check
// the element counts they are given against their own argument list, write
// every output, and leave the status word 0; a call they cannot serve (counts
// that do not match, inputs outside what they can compute with, a result
// that is not a finite number, an unknown call type) leaves it -1 and writes
// nothing. Asked for derivatives (call type 4), the curve routines give
// analytic ones and the others central differences of their own values.
#pragma once

#include <span>

#include "host/api.h"
#include "host/procedures.h"

namespace qzhost {

// A stand-in routine and the names and interface level it is registered under.
QZHOST_API std::span<const LibraryRoutine> FlowRoutines();

}  // namespace qzhost
