// ZIEGLERNATTA4: multi-site Ziegler-Natta polymerisation kinetics, a
// sub-model of the polymer kinetics blocks (element 1 of their array ZN).
// Per catalytic site type it states the rate constants of the 28 reaction
// types of the shared structure (Arrhenius about a reference temperature; a
// reaction set to "Hide" holds its constant at zero), the net molar rate of
// every component of the ten roles, the potential, vacant, inhibited and
// active sites, the live-chain moments and the rates of the polymer and
// catalyst attributes that the enclosing block carries.
//
// It reads the component roles, switches and rate parameters from the shared
// structure named by its reference ZN (a QZ_ZNGLOBAL), the temperature T, the
// molecular weights MWS, the polymer attributes POLSITE and POLSITESEG and
// their rates RSITE and RSITESEG from the enclosing block, and writes the
// mass rates RI there. Its sites, polymer components, segments and attribute
// selections come from the component list's options "SITES", "POLYMER",
// "SEGMENTS", "POLY-ATT" and "CATA-ATT".
//
// Units: temperatures C (T) and K (TK), rates per hour, concentrations
// kmol/m3; RGAS is the gas constant in the activation energies' units.
#pragma once

#include "frame/model.h"
#include "polymer/loops.h"
#include "polymer/znglobal.h"

using QZ_ZnSet = QZ_StructureSet<QZ_ZNGLOBAL>;

struct QZ_EXPORT QZ_ZIEGLERNATTA4 : QZ_GENERICMODEL {
#include "polymer/zieglernatta4.members"

  QZ_ZnSet ZN_CATSET{&ZN, &QZ_ZNGLOBAL::CATSET};
  QZ_ZnSet ZN_COCATSET{&ZN, &QZ_ZNGLOBAL::COCATSET};
  QZ_ZnSet ZN_MONSET{&ZN, &QZ_ZNGLOBAL::MONSET};
  QZ_ZnSet ZN_H2SET{&ZN, &QZ_ZNGLOBAL::H2SET};
  QZ_ZnSet ZN_POISET{&ZN, &QZ_ZNGLOBAL::POISET};
  QZ_ZnSet ZN_PRECATSET{&ZN, &QZ_ZNGLOBAL::PRECATSET};
  QZ_ZnSet ZN_SOLSET{&ZN, &QZ_ZNGLOBAL::SOLSET};
  QZ_ZnSet ZN_AGSET{&ZN, &QZ_ZNGLOBAL::AGSET};
  QZ_ZnSet ZN_DONSET{&ZN, &QZ_ZNGLOBAL::DONSET};
  QZ_ZnSet ZN_TDBSEG{&ZN, &QZ_ZNGLOBAL::TDBSEG};

  // The set of the segments the monomers form.
  QZ_SetValue& UnionFn0000000026A98CB0();

  // Numeric helpers: sums of the equations from current values. The mass
  // rates of the roles (each role's set with itself), by role.
  double Sigma00000000247D42B0();
  double Sigma00000000247D4370();
  double Sigma00000000247D4B70();
  double Sigma00000000247D51F0();
  double Sigma00000000247D52B0();
  double Sigma00000000247D54B0();
  double Sigma00000000247D5C70();
  double Sigma00000000247D5CF0();
  // Propagation terms of the moment rates of a site i.
  double Sigma00000000247ECEB0(QZ_IntegerSetIter& i, QZ_StringSetIter&);
  double Sigma00000000247ED570(QZ_IntegerSetIter& i, QZ_StringSetIter&);
  double Sigma000000002481F070(QZ_IntegerSetIter& i, QZ_StringSetIter&);
  double Sigma0000000024823530(QZ_IntegerSetIter& i, QZ_StringSetIter&);
  double Sigma0000000024822AF0(QZ_IntegerSetIter& i, QZ_StringSetIter&);
  // Terminal-double-bond propagation at a site i.
  double Sigma0000000024830370(QZ_IntegerSetIter& i);
  double Sigma0000000024837AB0(QZ_IntegerSetIter& i, QZ_StringSetIter&);
  double Sigma000000002483A670(QZ_IntegerSetIter& i, QZ_StringSetIter& y0);
  double Sigma000000002483A170(QZ_IntegerSetIter& i, QZ_StringSetIter&, QZ_StringSetIter&,
                               QZ_StringSetIter&, QZ_StringSetIter&, QZ_StringSetIter&);
  double Sigma000000002483A270(QZ_IntegerSetIter& i, QZ_StringSetIter&, QZ_StringSetIter&,
                               QZ_StringSetIter&, QZ_StringSetIter&, QZ_StringSetIter&);
  double Sigma000000002481A430(QZ_IntegerSetIter& i, QZ_StringSetIter&, QZ_StringSetIter&,
                               QZ_StringSetIter&, QZ_StringSetIter&, QZ_StringSetIter&);
#include "polymer/zieglernatta4/sums.decl"
  // What those share: a role's mass rate; factor K_CP MU1 FEG CONC^ORD over
  // every monomer triple at site i; K_TDB MU0 (scaled segment flow times
  // the polymer's mass concentration)^ORD at site i.
  double RoleMass(QZ_STRINGSET& role);
  double PropagationMoment(QZ_IntegerSetIter& i, double factor);
  double TdbBranching(QZ_IntegerSetIter& i);
  // The segment flow of monomer m's segment over the sites.
  double Sigma00000000247E8FF0(QZ_IntegerSetIter&, QZ_StringSetIter& m, QZ_StringSetIter&);

  QZ_GENERATED(QZ_ZIEGLERNATTA4, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_ZIEGLERNATTA4)
QZ_ARRAY_INSTANCE(I, QZ_ZIEGLERNATTA4)
