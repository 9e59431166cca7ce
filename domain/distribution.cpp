#include "domain/distribution.h"

#include <stdexcept>
#include <string>

#include "domain/collocation.h"
#include "domain/differences.h"

void QZ_DISTRIBUTION1DREV::Require(const char* method, int least, int points, bool collocation) {
  QZ_DOMAINREV& domain = *XDOMAIN;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(std::string(method) + " over the domain " + domain.Name() + ": " +
                             why);
  };
  auto text = [](int n) { return std::to_string(n); };
  const int p = Stride() - 1;
  if (points >= 0 && p != points)
    fail("NUMPOLYPOINTS is " + text(p) + "; the method takes " + text(points));
  int next = 0;
  for (int s = 1; s <= Sections(); ++s) {
    std::string section = "section " + text(s);
    if (!(*domain.SECTION).Find(s)) fail(section + " has not been made yet");
    Section c = Sect(s);
    if (c.n != next) fail(section + " starts at node " + text(c.n) + ", not at node " + text(next));
    if (c.m < least)
      fail(section + " has " + text(c.m) + " elements; the method takes at least " + text(least));
    if (points >= 0 && c.m != c.fe * (p + 1))
      fail(section + ": its " + text(c.m) + " elements are not " + text(c.fe) +
           " whole finite elements");
    next = c.e;
  }
  if (next != EndNode())
    fail("its sections end at node " + text(next) + ", not at ENDNODE " + text(EndNode()));
  // The arrays follow the domain's nodes.
  auto holds = [&](QZ_BASE_I& array, const char* name, int node) {
    if (!array.Find(node))
      fail(std::string(name) + " has no element " + text(node) +
           ": its index set does not follow the domain");
  };
  for (int n = 0; n <= EndNode(); ++n) {
    holds(*VALUE, "VALUE", n);
    holds(DIRECTION, "DIRECTION", n);
    if (FirstDerivatives()) holds(DDX, "DDX", n);
    if (Integrals()) holds(IDX, "IDX", n);
  }
  if (!SecondDerivatives()) return;
  for (int s = 1; s <= Sections(); ++s) {
    Section c = Sect(s);
    if (collocation) {
      for (int e = 1; e <= c.fe; ++e)
        for (int k = 1; k <= p; ++k) holds(D2DX2, "D2DX2", c.n + (e - 1) * (p + 1) + k);
    } else {
      for (int n = c.n + 1; n <= c.e - 1; ++n) holds(D2DX2, "D2DX2", n);
    }
  }
}

void QZ_DISTRIBUTION1DREV::RequireLayout() {
  // The fewest elements a section takes, and the inner points of the finite
  // elements the formulas are laid out over (the difference methods' only
  // for their integrals).
  const int integralPoints = Integrals() ? 1 : -1, quarticPoints = Integrals() ? 3 : -1;
  if (Method("BFD1")) Require("BFD1", 1, -1, false);
  if (Method("BFD2")) Require("BFD2", 4, integralPoints, false);
  if (Method("FFD1")) Require("FFD1", 1, -1, false);
  if (Method("FFD2")) Require("FFD2", 2, integralPoints, false);
  if (Method("CFD2")) Require("CFD2", 2, integralPoints, false);
  if (Method("CFD4")) Require("CFD4", 4, quarticPoints, false);
  if (Method("UBFD4")) Require("UBFD4", 8, quarticPoints, false);
  if (Method("OCFE2")) Require("OCFE2", 2, 1, true);
  if (Method("OCFE3")) Require("OCFE3", 3, 2, true);
  if (Method("OCFE4")) Require("OCFE4", 4, 3, true);
}

QZ_DEFINE_MODEL(DISTRIBUTION1DREV, "Model DISTRIBUTION1DREV\tV11")
