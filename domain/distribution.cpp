#include "domain/distribution.h"

#include <stdexcept>
#include <string>

#include "domain/collocation.h"
#include "domain/differences.h"

void QZ_DISTRIBUTION1DREV::Require(const qz::domain::DiscretizationMethod& method, int points) {
  QZ_DOMAINREV& domain = *XDOMAIN;
  const int least = method.leastElements;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(std::string(method.name) + " over the domain " + domain.Name() +
                             ": " + why);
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
    if (method.collocation) {
      for (int e = 1; e <= c.fe; ++e)
        for (int k = 1; k <= p; ++k) holds(D2DX2, "D2DX2", c.FirstNode(e) + k);
    } else {
      for (int n = c.n + 1; n <= c.e - 1; ++n) holds(D2DX2, "D2DX2", n);
    }
  }
}

void QZ_DISTRIBUTION1DREV::RequireLayout() {
  const qz::domain::DiscretizationMethod* method = (*XDOMAIN).MethodRow();
  if (!method) return;
  // The formulas of a collocation method are laid out over the finite
  // elements; a difference method's only its integrals, over the inner
  // points it has.
  const bool finiteElements = method->collocation || (Integrals() && method->innerPoints > 0);
  Require(*method, finiteElements ? method->innerPoints : -1);
}

QZ_DEFINE_MODEL(DISTRIBUTION1DREV, "Model DISTRIBUTION1DREV\tV11")
