// PIPEPRESCALC: the pressure gradients of one pipe element or pipe end. From
// the element's geometry and correlations (links to the enclosing pipe) and
// the fluid state the pipe gives it (pressure, velocity, phase densities,
// molar weights, viscosities, surface tension, liquid volume fraction) it
// forms the mixture viscosity, the gas velocity and the phase mass
// densities, has the pipe-integration routine work out the liquid holdup and
// the frictional and acceleration pressure drops over the element length DX,
// limits the frictional drop to [DPMIN, DPMAX], and forms the mixture density
// and the elevation pressure drop. Pipes hold it as array elements and read
// the drops back.
//
// Units: pressures and pressure drops bar, lengths m, mass densities kg/m3,
// angles rad; UEC1 is the acceleration of gravity, UCF3 turns Pa into bar.
// The integer value of BLOCKVERSION (leading digits) selects the routine:
// below 20 the older one, from 20 on the one that also takes a packed bed.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PIPEPRESCALC : QZ_GENERICMODEL {
#include "pipe/pipeprescalc.members"
  QZ_GENERATED(QZ_PIPEPRESCALC, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PIPEPRESCALC)
QZ_ARRAY_INSTANCE(I, QZ_PIPEPRESCALC)
