// LHHW: reaction kinetics of Langmuir-Hinshelwood-Hougen-Watson form. For
// NR reactions over the component list it gives each reaction's rate RATEL,
// each component's rate RATE, the heats of reaction and their duty QTOT.
// A reaction's rate is its rate constant times the reaction volume times a
// driving force (the difference of two power-law terms over the
// concentrations on the reaction's basis), divided by an adsorption
// expression (the sum of NTERMS(r) power-law terms, raised to ADS_POW(r)
// and taken as at least 1). On the partial-pressure basis the assignments
// compute scaling factors that divide the driving force and the adsorption
// expression. The holder gives Z, P, T, RHO, V, MWS and MW.
#pragma once

#include <cmath>

#include "frame/model.h"
#include "procedures/kinprocs.h"

struct QZ_EXPORT QZ_LHHW : QZ_GENERICMODEL {
#include "reactor/lhhw.members"

  // The products and sums of the kinetics over current values. A product's
  // n leaves out the component at that position (-1: none).
  double Prod00000000239BD470(QZ_IntegerSetIter& r, QZ_IntegerSetIter& j, int n);
  double Prod0000000023CF3ED0(QZ_IntegerSetIter& r, QZ_IntegerSetIter& j, int n);
  double Prod0000000023CF5410(QZ_IntegerSetIter& r, int n);
  double Prod0000000023CF5910(QZ_IntegerSetIter& r, int n);
  double Sigma00000000239BCF70(QZ_IntegerSetIter& r);
  double Sigma00000000239BD4B0(QZ_IntegerSetIter& r);
  double Sigma0000000023CF4110(QZ_IntegerSetIter& r);
  double Sigma0000000023CF6FD0(QZ_StringSetIter& c);
  double Sigma0000000023CF76D0(QZ_IntegerSetIter& r);
  double Sigma0000000023CF8450(QZ_IntegerSetIter& r);
  double Sigma0000000023CF8610();

  QZ_GENERATED(QZ_LHHW, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_LHHW)
