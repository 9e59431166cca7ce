// Probe models for the reference holders: a sub-model that links to its
// enclosing model (sorted links, a linked set and option, an assignment
// through a link), holds selectors over a sub-model, an array and an option,
// and refers to a structure; structures to refer to; a model whose inherited
// selector is bound to its own member; a model holding sub-models whose links
// lead through its own (a chain), and a sub-model whose link leads nowhere.

#include "tests/frame/probe_child.h"

// Structures: one, one derived from it, one of another kind.
struct QZ_EXPORT QZ_PROBEGLOBAL : QZ_GENERICSTRUCTURE {
#include "tests/holders/probe_global.members"
  QZ_GENERATED(QZ_PROBEGLOBAL, QZ_GENERICSTRUCTURE)
};

struct QZ_EXPORT QZ_PROBEGLOBAL2 : QZ_PROBEGLOBAL {
#include "tests/holders/probe_global2.members"
  QZ_GENERATED(QZ_PROBEGLOBAL2, QZ_PROBEGLOBAL)
};

struct QZ_EXPORT QZ_OTHERGLOBAL : QZ_GENERICSTRUCTURE {
#include "tests/holders/probe_otherglobal.members"
  QZ_GENERATED(QZ_OTHERGLOBAL, QZ_GENERICSTRUCTURE)
};

// Members in member order: the global, the links sorted without regard to
// case (A_SI before AE_BS), then the rest.
struct QZ_EXPORT QZ_REFPROBE : QZ_GENERICMODEL {
#include "tests/holders/probe_ref.members"
  QZ_GENERATED(QZ_REFPROBE, QZ_GENERICMODEL)
};

// A model with a selector, and one derived from it that puts its own member
// in that selector.
struct QZ_EXPORT QZ_SELPROBE : QZ_GENERICMODEL {
#include "tests/holders/probe_sel.members"
  QZ_GENERATED(QZ_SELPROBE, QZ_GENERICMODEL)
};

struct QZ_EXPORT QZ_SELPROBE2 : QZ_SELPROBE {
#include "tests/holders/probe_sel2.members"

  template <class B>
  void Bindings(B& b) {
    b(LENGTH, OWNLENGTH);
    b(VALUES, OWNVALUES);
  }

  QZ_GENERATED(QZ_SELPROBE2, QZ_SELPROBE)
};

// Sub-models whose links lead through their holder's own link X and its
// global EPS, and one whose link names nothing.
struct QZ_EXPORT QZ_NESTCHILD : QZ_GENERICMODEL {
#include "tests/holders/probe_nestchild.members"
  QZ_GENERATED(QZ_NESTCHILD, QZ_GENERICMODEL)
};

struct QZ_EXPORT QZ_STRAYCHILD : QZ_GENERICMODEL {
#include "tests/holders/probe_straychild.members"
  QZ_GENERATED(QZ_STRAYCHILD, QZ_GENERICMODEL)
};

struct QZ_EXPORT QZ_NESTPROBE : QZ_GENERICMODEL {
#include "tests/holders/probe_nest.members"
  QZ_GENERATED(QZ_NESTPROBE, QZ_GENERICMODEL)
};

// Elements whose link X reaches the holder's W through the array's map, and
// a map of an odd number of names.
struct QZ_EXPORT QZ_MAPPROBE : QZ_GENERICMODEL {
#include "tests/holders/probe_map.members"
  QZ_GENERATED(QZ_MAPPROBE, QZ_GENERICMODEL)
};
struct QZ_EXPORT QZ_ODDMAPPROBE : QZ_GENERICMODEL {
#include "tests/holders/probe_oddmap.members"
  QZ_GENERATED(QZ_ODDMAPPROBE, QZ_GENERICMODEL)
};

// Elements with a flowsheet global of their own, which their holder lacks.
struct QZ_EXPORT QZ_GLOBALCHILD : QZ_GENERICMODEL {
#include "tests/holders/probe_globalchild.members"
  QZ_GENERATED(QZ_GLOBALCHILD, QZ_GENERICMODEL)
};
QZ_ARRAY_INSTANCE(I, QZ_GLOBALCHILD)
struct QZ_EXPORT QZ_GLOBALHOLDER : QZ_GENERICMODEL {
#include "tests/holders/probe_globalholder.members"
  QZ_GENERATED(QZ_GLOBALHOLDER, QZ_GENERICMODEL)
};

// A link to a sub-model of the enclosing model.
struct QZ_EXPORT QZ_PEERPROBE : QZ_GENERICMODEL {
#include "tests/holders/probe_peer.members"
  QZ_GENERATED(QZ_PEERPROBE, QZ_GENERICMODEL)
};

#include "frame/describe.h"

void QZ_PROBEGLOBAL::Members(MemberWalk& m) {
#include "tests/holders/probe_global.members"
}
void QZ_PROBEGLOBAL::Assignments(Assigner&) {}
void QZ_PROBEGLOBAL::Equations(Walker&) {}
QZ_DEFINE_MODEL(PROBEGLOBAL, "Structure PROBEGLOBAL\tV11")
QZ_STRUCTURE_REF_DEFINE(QZ_PROBEGLOBAL)

void QZ_PROBEGLOBAL2::Members(MemberWalk& m) {
#include "tests/holders/probe_global2.members"
}
void QZ_PROBEGLOBAL2::Assignments(Assigner&) {}
void QZ_PROBEGLOBAL2::Equations(Walker&) {}
QZ_DEFINE_MODEL(PROBEGLOBAL2, "Structure PROBEGLOBAL2\tV11")

void QZ_OTHERGLOBAL::Members(MemberWalk& m) {
#include "tests/holders/probe_otherglobal.members"
}
void QZ_OTHERGLOBAL::Assignments(Assigner&) {}
void QZ_OTHERGLOBAL::Equations(Walker&) {}
QZ_DEFINE_MODEL(OTHERGLOBAL, "Structure OTHERGLOBAL\tV11")

void QZ_REFPROBE::Members(MemberWalk& m) {
#include "tests/holders/probe_ref.members"
}

void QZ_REFPROBE::Assignments(Assigner& a) {
  a(2, AE_BS, 2.5);
  for (auto& i : each(NSET)) a(3, (*VALUE)(i), 10.0 * v(i));
  if (SUValue::CompareCI(v(MODE), "Fixed") == 0) a(4, Y.SPEC(), 4);
  a(5, (*CHILD).K, v(*CORR)[0] == 'C' ? 1.5 : 0.5);
}

void QZ_REFPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq("Product", Y - A_SI * AE_BS - EPS); });
  w.statement(2, [&] {
    for (auto& j : each(NSET)) w.eq("Scaled", Z(j) - (*VALUE)(j) * (*GS).K);
  });
  w.statement(3, [&] { w.eq("Child", (*CHILD).X - (*CHILD).K); });
}
QZ_DEFINE_MODEL(REFPROBE, "Model REFPROBE\tV11")

void QZ_SELPROBE::Members(MemberWalk& m) {
#include "tests/holders/probe_sel.members"
}
void QZ_SELPROBE::Assignments(Assigner& a) { a(1, LENGTH, 3.0); }
void QZ_SELPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Y - LENGTH); });
  // The values through the array base: the held array's own elements.
  w.statement(2, [&] {
    for (int n : {1, 2})
      w.eq(2, Y - static_cast<QZ_REALVARIABLE&>(qz::ArrayOf(VALUES).Get(n)));
  });
}
QZ_DEFINE_MODEL(SELPROBE, "Model SELPROBE\tV11")

void QZ_SELPROBE2::Members(MemberWalk& m) {
#include "tests/holders/probe_sel2.members"
}
void QZ_SELPROBE2::Assignments(Assigner&) {}
void QZ_SELPROBE2::Equations(Walker&) {}
QZ_DEFINE_MODEL(SELPROBE2, "Model SELPROBE2\tV11")

void QZ_NESTCHILD::Members(MemberWalk& m) {
#include "tests/holders/probe_nestchild.members"
}
void QZ_NESTCHILD::Assignments(Assigner&) {}
void QZ_NESTCHILD::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Z - X); });
}
QZ_DEFINE_MODEL(NESTCHILD, "Model NESTCHILD\tV11")
QZ_ARRAY_DEFINE(I, QZ_NESTCHILD)

void QZ_STRAYCHILD::Members(MemberWalk& m) {
#include "tests/holders/probe_straychild.members"
}
void QZ_STRAYCHILD::Assignments(Assigner&) {}
void QZ_STRAYCHILD::Equations(Walker&) {}
QZ_DEFINE_MODEL(STRAYCHILD, "Model STRAYCHILD\tV11")
QZ_ARRAY_DEFINE(I, QZ_STRAYCHILD)

void QZ_NESTPROBE::Members(MemberWalk& m) {
#include "tests/holders/probe_nest.members"
}
void QZ_NESTPROBE::Assignments(Assigner&) {}
void QZ_NESTPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Y - X); });
  w.statement(2, [&] {
    for (auto& j : each(QZ_INNER_SET1)) w.eq(2, INNER(j).Z - INNER(j).X);
  });
}
QZ_DEFINE_MODEL(NESTPROBE, "Model NESTPROBE\tV11")

void QZ_GLOBALCHILD::Members(MemberWalk& m) {
#include "tests/holders/probe_globalchild.members"
}
void QZ_GLOBALCHILD::Assignments(Assigner&) {}
void QZ_GLOBALCHILD::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Z - UCF3); });
}
QZ_DEFINE_MODEL(GLOBALCHILD, "Model GLOBALCHILD\tV11")
QZ_ARRAY_DEFINE(I, QZ_GLOBALCHILD)

void QZ_GLOBALHOLDER::Members(MemberWalk& m) {
#include "tests/holders/probe_globalholder.members"
}
void QZ_GLOBALHOLDER::Assignments(Assigner&) {}
void QZ_GLOBALHOLDER::Equations(Walker&) {}
QZ_DEFINE_MODEL(GLOBALHOLDER, "Model GLOBALHOLDER\tV11")

void QZ_MAPPROBE::Members(MemberWalk& m) {
#include "tests/holders/probe_map.members"
}
void QZ_MAPPROBE::Assignments(Assigner&) {}
void QZ_MAPPROBE::Equations(Walker& w) {
  w.statement(1, [&] {
    for (auto& j : each(QZ_MAPPED_SET1)) w.eq(1, MAPPED(j).Z - MAPPED(j).X);
  });
}
QZ_DEFINE_MODEL(MAPPROBE, "Model MAPPROBE\tV11")

void QZ_ODDMAPPROBE::Members(MemberWalk& m) {
#include "tests/holders/probe_oddmap.members"
}
void QZ_ODDMAPPROBE::Assignments(Assigner&) {}
void QZ_ODDMAPPROBE::Equations(Walker&) {}
QZ_DEFINE_MODEL(ODDMAPPROBE, "Model ODDMAPPROBE\tV11")

void QZ_PEERPROBE::Members(MemberWalk& m) {
#include "tests/holders/probe_peer.members"
}
void QZ_PEERPROBE::Assignments(Assigner&) {}
void QZ_PEERPROBE::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, Y - (*PEER).X); });
}
QZ_DEFINE_MODEL(PEERPROBE, "Model PEERPROBE\tV11")
