#include "domain/distribution.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "frame/describe.h"

// Registration order: an internal set just before its array.
void QZ_DISTRIBUTION1DREV::Members(MemberWalk& m) {
#include "domain/distribution.members"
}

void QZ_DISTRIBUTION1DREV::Assignments(Assigner& a) {
  QZ_DOMAINREV& domain = *XDOMAIN;
  a(6, HIGHESTORDERXDERIVATIVE, v(domain.HIGHESTORDERDERIVATIVE));
  a(7, HIGHESTORDERXDERIVATIVEUSED, v(HIGHESTORDERXDERIVATIVE));
  for (auto& n : each(Nodes()))
    if (DIRECTION.Find(v(n))) a(8, DIRECTION(n).SPEC(), QZ_Fixed);
  for (auto& n : each(Nodes()))
    if (DIRECTION.Find(v(n))) a(9, DIRECTION(n), 1.0);
  if (v(domain.HIGHESTORDERDERIVATIVE) == 2 && v(HIGHESTORDERXDERIVATIVE) == 1)
    a(10, HIGHESTORDERXDERIVATIVEUSED, 2);
  a(11, INTEGRALS, "None");
}

// The start of the integral, then one block per method, each its own
// statement (group); at most the block of the domain's method runs.
void QZ_DISTRIBUTION1DREV::Equations(Walker& w) {
  RequireLayout();
  w.statement(1, [&] {
    if (Integrals()) w.eq(1, +IDX(0));
  });
  w.statement(2, [&] { if (Method("BFD1")) BFD1(w); });
  w.statement(3, [&] { if (Method("BFD2")) BFD2(w); });
  w.statement(4, [&] { if (Method("FFD1")) FFD1(w); });
  w.statement(5, [&] { if (Method("FFD2")) FFD2(w); });
  w.statement(6, [&] { if (Method("CFD2")) CFD2(w); });
  w.statement(7, [&] { if (Method("CFD4")) CFD4(w); });
  w.statement(8, [&] { if (Method("UBFD4")) UBFD4(w); });
  w.statement(9, [&] { if (Method("OCFE2")) OCFE2(w); });
  w.statement(10, [&] { if (Method("OCFE3")) OCFE3(w); });
  w.statement(11, [&] { if (Method("OCFE4")) OCFE4(w); });
}

QZ_IntSetValue QZ_DISTRIBUTION1DREV::FirstDerivativeNodes() {
  return QZ_IntSetValue(0, EndNode() * (v(HIGHESTORDERXDERIVATIVEUSED) > 0));
}

QZ_SetValue QZ_DISTRIBUTION1DREV::SecondDerivativeNodes() {
  return qz::Intersect(QZ_IntSetValue(1, EndNode() * (v(HIGHESTORDERXDERIVATIVEUSED) > 1)),
                       v((*XDOMAIN).INTERIOR));
}

QZ_IntSetValue QZ_DISTRIBUTION1DREV::IntegralNodes() {
  // [0 : (2r - 1) * ENDNODE]: all nodes with "idx", else none but for a
  // domain of one node.
  long long last = (2LL * InSet("idx", v(INTEGRALS)) - 1) * EndNode();
  return QZ_IntSetValue(0, last > std::numeric_limits<int>::max()
                               ? std::numeric_limits<int>::max()
                               : static_cast<int>(last));
}

QZ_DISTRIBUTION1DREV::Section QZ_DISTRIBUTION1DREV::Sect(int s) {
  QZ_SECTIONDATAMODEL& S =
      static_cast<QZ_SECTIONDATAMODEL&>(qz::ArrayOf((*XDOMAIN).SECTION).Get(s));
  // The end in 64 bits, kept within the whole numbers: a start and a count
  // near the largest integer would overflow (the layout check refuses it).
  return {v(S.STARTNODE), v(S.NUMELEMENTS),
          WholeNumber(static_cast<long long>(v(S.STARTNODE)) + v(S.NUMELEMENTS)),
          v(S.NUMFINITEELEMENTS), Stride(), S.ELEMENTLENGTH};
}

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
    if (!qz::ArrayOf(domain.SECTION).Find(s)) fail(section + " has not been made yet");
    Section c = Sect(s);
    if (c.n != next) fail(section + " starts at node " + text(c.n) + ", not at node " + text(next));
    if (static_cast<long long>(c.n) + c.m > std::numeric_limits<int>::max())
      fail(section + " ends past node " + text(std::numeric_limits<int>::max()));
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
    holds(qz::ArrayOf(VALUE), "VALUE", n);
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
