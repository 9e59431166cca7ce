// FRMECH: free-radical polymerisation kinetics by the method of moments, the
// mechanism of the free-radical kinetics block. From the liquid composition,
// temperature and pressure of the enclosing block and the reaction data of
// the shared structure FR (a QZ_FRGLOBAL) it states the Arrhenius rate
// constant of every selected reaction (held at zero where its switch reads
// "Hide"), the reaction rates of the components of each role, the balance of
// the primary radicals, the moments of the live chains by end segment and of
// the dead polymer, the rates of the selected polymer attributes and, with
// the distribution switched on, the ratios TAU and BETA.
//
// Its links reach the enclosing block's temperature TK, pressure P, liquid
// mole fractions X and molar density RHOL, gel-effect factors GF, molecular
// weights MWS, reaction rates RATES and RI, polymer attributes POLSCALAR and
// POLSEG and their rates RSCALAR and RSEG, and the ratios TAU and BETA. The
// polymer components and the attribute selection come from the component
// list's options "POLYMER", "SEGMENTS" and "POLY-ATT".
//
// Units: rates per hour (the rate constants carry the factor 3600 on their
// per-second parameters), concentrations kmol/m3, TK in K; RGAS is the gas
// constant in the activation energies' units.
#pragma once

#include "frame/model.h"
#include "polymer/frglobal.h"
#include "polymer/loops.h"

using QZ_FrSet = QZ_StructureSet<QZ_FRGLOBAL>;

struct QZ_EXPORT QZ_FRMECH : QZ_GENERICMODEL {
#include "polymer/frmech.members"

  QZ_FrSet FR_INISET{&FR, &QZ_FRGLOBAL::INISET};
  QZ_FrSet FR_CINISET{&FR, &QZ_FRGLOBAL::CINISET};
  QZ_FrSet FR_MONSET{&FR, &QZ_FRGLOBAL::MONSET};
  QZ_FrSet FR_AGSET{&FR, &QZ_FRGLOBAL::AGSET};
  QZ_FrSet FR_INHSET{&FR, &QZ_FRGLOBAL::INHSET};
  QZ_FrSet FR_SOLSET{&FR, &QZ_FRGLOBAL::SOLSET};
  QZ_FrSet FR_CATSET{&FR, &QZ_FRGLOBAL::CATSET};
  QZ_FrSet FR_MONSISET{&FR, &QZ_FRGLOBAL::MONSISET};
  QZ_FrSet FR_IDSET{&FR, &QZ_FRGLOBAL::IDSET};
  QZ_FrSet FR_SISET{&FR, &QZ_FRGLOBAL::SISET};
  QZ_FrSet FR_CISET{&FR, &QZ_FRGLOBAL::CISET};
  QZ_FrSet FR_CPSET{&FR, &QZ_FRGLOBAL::CPSET};
  QZ_FrSet FR_CTMSET{&FR, &QZ_FRGLOBAL::CTMSET};
  QZ_FrSet FR_CTASET{&FR, &QZ_FRGLOBAL::CTASET};
  QZ_FrSet FR_CXSET{&FR, &QZ_FRGLOBAL::CXSET};
  QZ_FrSet FR_TCSET{&FR, &QZ_FRGLOBAL::TCSET};
  QZ_FrSet FR_TDSET{&FR, &QZ_FRGLOBAL::TDSET};
  QZ_FrSet FR_IDCSET{&FR, &QZ_FRGLOBAL::IDCSET};
  QZ_FrSet FR_CTPSET{&FR, &QZ_FRGLOBAL::CTPSET};
  QZ_FrSet FR_CTSSET{&FR, &QZ_FRGLOBAL::CTSSET};
  QZ_FrSet FR_BSSET{&FR, &QZ_FRGLOBAL::BSSET};
  QZ_FrSet FR_SCBSET{&FR, &QZ_FRGLOBAL::SCBSET};

  // The special-initiation rate of monomer m with co-initiator c under
  // reaction r, as the equations write it.
  qz::ex::E SpecialInitiation(QZ_StringSetIter& r, QZ_StringSetIter& m, QZ_StringSetIter& c);

  // Numeric helpers: sums of the equations from current values.
#include "polymer/frmech/sums.decl"

  QZ_GENERATED(QZ_FRMECH, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_FRMECH)
