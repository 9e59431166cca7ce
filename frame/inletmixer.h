// INLETMIXER: the front end of a unit with any number of feeds. It adds up the
// feeds connected to its input multiport into one total flow, a flow-weighted
// mean composition and enthalpy, and an inlet pressure: the lowest feed
// pressure or, in a pressure-driven simulation, one common to all feeds. It
// also fixes the reverse-flow values that a connection supplies.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_INLETMIXER : QZ_GENERICMODEL {
#include "frame/inletmixer.members"

  // The list constructs of the equations, over current values.
  double Min0000000023C65750(int k, double x);
  double Sigma0000000023C63F50();
  double Sigma0000000023C64490(QZ_StringSetIter& i);
  double Sigma0000000023C64A90();
  double Sigma0000000023C64F90(QZ_StringSetIter& i);
  double Sigma0000000023C66250();
  double Sigma0000000023C66650();

  QZ_GENERATED(QZ_INLETMIXER, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_INLETMIXER)
