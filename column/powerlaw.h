// POWERLAW: power-law reaction kinetics over numbered reactions. Each
// reaction r runs in one phase, whose temperature, pressure, composition,
// density, molecular weight and reacting volume the holder gives; its rate
// is an Arrhenius constant, absolute or relative to a reference temperature
// TO(r) (TOTERM), times the volume and the product over the components of a
// concentration to a per-component exponent. The concentration basis is
// chosen per reaction (CBASIS); the gamma bases correct it by the liquid
// activity coefficients of the host's procedure. The model also forms the
// net rate of every component, the heats of reaction (from the components'
// enthalpies at standard conditions when the component list's option KBASE
// is 1, else the user's) and the duty they give.
//
// Temperatures in C, pressures in bar, rates per hour; ACT_ENERGY in GJ/kmol
// as R is in kJ/kmol/K.
#pragma once

#include "frame/model.h"
#include "procedures/kinprocs.h"

struct QZ_EXPORT QZ_POWERLAW : QZ_GENERICMODEL {
#include "column/powerlaw.members"

  // Whether reaction r's concentrations take the activity coefficients.
  bool Gamma(QZ_IntegerSetIter& r) {
    return Is(v(CBASIS(r)), "Mole gamma") || Is(v(CBASIS(r)), "Molal gamma");
  }

  // Numeric helpers of the list constructs, from current values: the
  // product of the concentrations of reaction r over the first n components,
  // the component rates, the enthalpy sums and the duty.
  double Prod00000000223C9E40(int n, QZ_IntegerSetIter& r) { return Concentrations(n, r); }
  double Prod00000000223CA190(int n, QZ_IntegerSetIter& r) { return Concentrations(n, r); }
  double Sigma00000000223CA4E0(QZ_StringSetIter& i);
  double Sigma00000000223CA830(QZ_IntegerSetIter& r);
  double Sigma00000000223CAB80(QZ_IntegerSetIter& r);
  double Sigma00000000223CAED0();

  QZ_GENERATED(QZ_POWERLAW, QZ_GENERICMODEL)

 private:
  double Concentrations(int n, QZ_IntegerSetIter& r);
};
QZ_REFERENCES_INSTANCE(QZ_POWERLAW)
QZ_ARRAY_INSTANCE(I, QZ_POWERLAW)
