// USERREACTION: user kinetics. The component reaction rates RATE come from
// a user rate routine, chosen by the calling block type MODTYPE: a stirred
// tank ("VATRIX"; by the flash option and the phases it may hold, one of
// four routines), a plug-flow reactor ("TUBAX"), a column stage ("KOLDEX")
// or a batch reactor ("KELDOR"). The model hands the routine the reaction
// set and coefficients, the state of the phases, the plug-flow geometry,
// the stage holdups and the user's value vectors, and sums the component
// rates into reaction rates, heats of reaction and their duty. The holder
// sets MODTYPE and ties T, P, Z, F and the phase volumes and fractions to
// its own; a stage's holdup equations read the holder's ML, MV, MWL, MWV,
// RHOL and RHOV through links of those names.
#pragma once

#include "frame/model.h"
#include "procedures/kinprocs.h"

// The cooling of a plug-flow reactor.
QZ_DECLARE_STRING_TYPE(QZ_COOLTYPEOPT_USERREACTION)
// The basis of a stage holdup: volume (1), mass (2) or moles (3).
QZ_DECLARE_INTEGER_OPTION(QZ_HOLDUPBASIS_USERREACTION)
// The calling block type.
QZ_DECLARE_STRING_TYPE(QZ_MODELTYPE_USERREACTION)
// The reactor phase type handed to the routine, 1 to 3.
QZ_DECLARE_INTEGER_VALID_OPTION(QZ_RPHASETYP_USERREACTION)

struct QZ_EXPORT QZ_USERREACTION : QZ_GENERICMODEL {
#include "column/userreaction.members"

  // The phases of a stirred tank that share a routine.
  static bool In(const char* value, const char* options) {
    return InSet(value, QZ_StrSetValue(options)) != 0;
  }

  // Numeric helpers of the sums, from current values.
  double Sigma00000000225F1C30();
  double Sigma00000000225F1F80();
  double Sigma00000000225F22D0(QZ_IntegerSetIter& r);
  double Sigma00000000225F2620(QZ_IntegerSetIter& r);

  QZ_GENERATED(QZ_USERREACTION, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_USERREACTION)
QZ_ARRAY_INSTANCE(I, QZ_USERREACTION)
QZ_ARRAY_INSTANCE(II, QZ_USERREACTION)
