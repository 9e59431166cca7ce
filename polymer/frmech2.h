// FRMECH2: free-radical polymerisation kinetics by the method of moments, the
// mechanism of the numbered-correlation kinetics block. It states what FRMECH
// states, from the shared structure FR (a QZ_FRGLOBAL2): every rate constant
// carries the gel-effect factor GF(n) of the correlation number n its
// structure entry GEL_<code> holds (0, no gel effect, by default), and the
// initiator efficiency that of GEL_EFF.
//
// Its links reach the enclosing block's temperature TK, pressure P, liquid
// mole fractions X and molar density RHOL, gel-effect factors GF (by number),
// molecular weights MWS, reaction rates RATES and RI, polymer attributes
// POLSCALAR and POLSEG and their rates RSCALAR and RSEG, and the ratios TAU
// and BETA. The polymer components and the attribute selection come from the
// component list's options "POLYMER", "SEGMENTS" and "POLY-ATT".
//
// Units: rates per hour (the rate constants carry the factor 3600 on their
// per-second parameters), concentrations kmol/m3, TK in K; RGAS is the gas
// constant in the activation energies' units.
#pragma once

#include "frame/model.h"
#include "polymer/frglobal2.h"
#include "polymer/loops.h"

using QZ_Fr2Set = QZ_StructureSet<QZ_FRGLOBAL2>;

struct QZ_EXPORT QZ_FRMECH2 : QZ_GENERICMODEL {
#include "polymer/frmech2.members"

  QZ_Fr2Set FR_INISET{&FR, &QZ_FRGLOBAL2::INISET};
  QZ_Fr2Set FR_CINISET{&FR, &QZ_FRGLOBAL2::CINISET};
  QZ_Fr2Set FR_MONSET{&FR, &QZ_FRGLOBAL2::MONSET};
  QZ_Fr2Set FR_AGSET{&FR, &QZ_FRGLOBAL2::AGSET};
  QZ_Fr2Set FR_INHSET{&FR, &QZ_FRGLOBAL2::INHSET};
  QZ_Fr2Set FR_SOLSET{&FR, &QZ_FRGLOBAL2::SOLSET};
  QZ_Fr2Set FR_CATSET{&FR, &QZ_FRGLOBAL2::CATSET};
  QZ_Fr2Set FR_MONSISET{&FR, &QZ_FRGLOBAL2::MONSISET};
  QZ_Fr2Set FR_IDSET{&FR, &QZ_FRGLOBAL2::IDSET};
  QZ_Fr2Set FR_SISET{&FR, &QZ_FRGLOBAL2::SISET};
  QZ_Fr2Set FR_CISET{&FR, &QZ_FRGLOBAL2::CISET};
  QZ_Fr2Set FR_CPSET{&FR, &QZ_FRGLOBAL2::CPSET};
  QZ_Fr2Set FR_CTMSET{&FR, &QZ_FRGLOBAL2::CTMSET};
  QZ_Fr2Set FR_CTASET{&FR, &QZ_FRGLOBAL2::CTASET};
  QZ_Fr2Set FR_CXSET{&FR, &QZ_FRGLOBAL2::CXSET};
  QZ_Fr2Set FR_TCSET{&FR, &QZ_FRGLOBAL2::TCSET};
  QZ_Fr2Set FR_TDSET{&FR, &QZ_FRGLOBAL2::TDSET};
  QZ_Fr2Set FR_IDCSET{&FR, &QZ_FRGLOBAL2::IDCSET};
  QZ_Fr2Set FR_CTPSET{&FR, &QZ_FRGLOBAL2::CTPSET};
  QZ_Fr2Set FR_CTSSET{&FR, &QZ_FRGLOBAL2::CTSSET};
  QZ_Fr2Set FR_BSSET{&FR, &QZ_FRGLOBAL2::BSSET};
  QZ_Fr2Set FR_SCBSET{&FR, &QZ_FRGLOBAL2::SCBSET};

  // The sums of the equations, each built once and used both by the
  // equations and by the numeric members (polymer/frmech2/terms.inc).
#include "polymer/frmech2/terms.decl"
  // Numeric members: the value of each sum from current values.
#include "polymer/frmech2/sums.decl"

  QZ_GENERATED(QZ_FRMECH2, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_FRMECH2)
