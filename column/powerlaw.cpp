#include "column/powerlaw.h"

#include <cmath>

QZ_DEFINE_MODEL(POWERLAW, "Model POWERLAW\tV11")
QZ_ARRAY_DEFINE(I, QZ_POWERLAW)

double QZ_POWERLAW::Concentrations(int n, QZ_IntegerSetIter& r) {
  double product = 1.0;
  QZ_StringSetIter i(v(ComponentList()));
  for (int k = 0; k < n && i.Next(); ++k)
    product *= std::pow(Max2(v(CONCA(i, r)), 1e-35), v(EXPONENT(i, r)));
  return product;
}
