// PVC_FRMECH: the free-radical mechanism of vinyl chloride polymerisation by
// the method of moments, one instance per reacting phase (the member FRM of
// the phase kinetics model PVC_FREERADICAL). It owns no kinetic data: the
// rate parameters of its 14 reactions, the reaction switches, the component
// roles, the attribute selections and the phase state are links by name to
// the enclosing phase model. It computes the rate constant of each reaction
// (Arrhenius with activation volume about a reference temperature; zero when
// the reaction is hidden), the concentrations, the live and dead chain
// moments, the primary radicals and the polymer rate, and through its links
// the component rates and polymer attribute rates of the enclosing model.
//
// Reaction codes: ID "INIT-DEC", SI "INIT-SP", CI "CHAIN-INI",
// CP "PROPAGATION", CTM "CHAT-MON", TC "TERM-COMB", TD "TERM-DIS",
// CTA "CHAT-AGENT", CX "INHIBITION", IDC "INIT-CAT", CTP "CHAT-POL",
// CTS "CHAT-SOL", BS "B-SCISSION", SCB "SC-BRANCH". Each code's set
// <code>SET holds the code while the reaction is selected, else nothing.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PVC_FRMECH : QZ_GENERICMODEL {
#include "polymer/vcmech.members"

  // Numeric sums over the model's sets from the current values, offered
  // beside the equations (which carry their own sums).
#include "polymer/vcmech/sums.decl"

  QZ_GENERATED(QZ_PVC_FRMECH, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PVC_FRMECH)
