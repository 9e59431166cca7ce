// Probe models for the reference holders: a sub-model that links to its
// enclosing model (sorted links, a linked set and option, an assignment
// through a link), holds selectors over a sub-model, an array and an option,
// and refers to a structure; structures to refer to; a model whose inherited
// selector is bound to its own member; a model holding sub-models whose links
// lead through its own (a chain), and a sub-model whose link leads nowhere.

#include "tests/frame/probe_child.h"

// Structures: one, one derived from it, one of another kind.
struct QZ_EXPORT QZ_PROBEGLOBAL : QZ_GENERICSTRUCTURE {
  QZ_STRINGSET ROLES{true};
  QZ_REALPARAMETER K{true};

  template <class M>
  void Members(M& m) {
    m(ROLES, "ROLES", "Component roles");
    m(K, "K", "Rate constant");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W&) {}
  QZ_GENERATED(QZ_PROBEGLOBAL, QZ_GENERICSTRUCTURE)
};
QZ_DEFINE_MODEL(PROBEGLOBAL, "Structure PROBEGLOBAL\tV11")
QZ_STRUCTURE_REF_DEFINE(QZ_PROBEGLOBAL)

struct QZ_EXPORT QZ_PROBEGLOBAL2 : QZ_PROBEGLOBAL {
  QZ_REALPARAMETER K2{true};
  template <class M>
  void Members(M& m) {
    m(K2, "K2");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W&) {}
  QZ_GENERATED(QZ_PROBEGLOBAL2, QZ_PROBEGLOBAL)
};
QZ_DEFINE_MODEL(PROBEGLOBAL2, "Structure PROBEGLOBAL2\tV11")

struct QZ_EXPORT QZ_OTHERGLOBAL : QZ_GENERICSTRUCTURE {
  QZ_REALPARAMETER K{true};
  template <class M>
  void Members(M& m) {
    m(K, "K");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W&) {}
  QZ_GENERATED(QZ_OTHERGLOBAL, QZ_GENERICSTRUCTURE)
};
QZ_DEFINE_MODEL(OTHERGLOBAL, "Structure OTHERGLOBAL\tV11")

// Members in member order: the global, the links sorted without regard to
// case (A_SI before AE_BS), then the rest.
struct QZ_EXPORT QZ_REFPROBE : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> EPS;
  QZ_External<QZ_CONSTANT> A_SI;
  QZ_External<QZ_CONSTANT> AE_BS;
  QZ_External<QZ_STRINGPARAMETER> MODE;
  QZ_External<QZ_INTEGERSET> NSET;
  QZ_REALVARIABLE Y{true};
  QZ_ARRAY_I<QZ_REALVARIABLE, QZ_REALVARIABLE> Z;
  QZ_Virtual<QZ_ARRAY_I<QZ_REALPARAMETER, QZ_REALPARAMETER>> VALUE;
  QZ_Virtual<QZ_PROBECHILD> CHILD;
  QZ_Virtual<QZ_GELCORRELATION> CORR;
  QZ_Virtual<QZ_POINTS_PROBE> POINTS;
  QZ_GLOBALSTRUCTUREREFNAME<QZ_PROBEGLOBAL> GS;

  template <class M>
  void Members(M& m) {
    m(EPS, global<"EPS">);
    m(A_SI, "A_SI");
    m(AE_BS, "AE_BS");
    m(MODE, "MODE");
    m(NSET, "NSET");
    m(Y, "Y", "Result");
    m(Z, "Z", "One per member of the linked set", over(NSET));
    m(VALUE, "VALUE", "Values at the members", over(NSET));
    m(CHILD, "CHILD");
    m(CORR, "CORR", "Correlation");
    m(POINTS, "POINTS");
    m(GS, "GS");
  }

  template <class A>
  void Assignments(A& a) {
    a(2, AE_BS, 2.5);
    for (auto& i : each(NSET)) a(3, (*VALUE)(i), 10.0 * v(i));
    if (SUValue::CompareCI(v(MODE), "Fixed") == 0) a(4, Y.SPEC(), 4);
    a(5, (*CHILD).K, v(*CORR)[0] == 'C' ? 1.5 : 0.5);
  }

  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq("Product", Y - A_SI * AE_BS - EPS); });
    w.statement([&] {
      for (auto& j : each(NSET)) w.eq("Scaled", Z(j) - (*VALUE)(j) * (*GS).K);
    });
    w.statement([&] { w.eq("Child", (*CHILD).X - (*CHILD).K); });
  }

  QZ_GENERATED(QZ_REFPROBE, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(REFPROBE, "Model REFPROBE\tV11")

// A model with a selector, and one derived from it that puts its own member
// in that selector.
struct QZ_EXPORT QZ_SELPROBE : QZ_GENERICMODEL {
  QZ_Virtual<QZ_REALPARAMETER> LENGTH;
  QZ_REALVARIABLE Y{true};

  template <class M>
  void Members(M& m) {
    m(LENGTH, "LENGTH", "Domain length");
    m(Y, "Y");
  }
  template <class A>
  void Assignments(A& a) {
    a(1, LENGTH, 3.0);
  }
  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, Y - LENGTH); });
  }
  QZ_GENERATED(QZ_SELPROBE, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(SELPROBE, "Model SELPROBE\tV11")

struct QZ_EXPORT QZ_SELPROBE2 : QZ_SELPROBE {
  QZ_LENGTH_PARAM OWNLENGTH{true};

  template <class B>
  void Bindings(B& b) {
    b(LENGTH, OWNLENGTH);
  }
  template <class M>
  void Members(M& m) {
    m(OWNLENGTH, "OWNLENGTH");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W&) {}
  QZ_GENERATED(QZ_SELPROBE2, QZ_SELPROBE)
};
QZ_DEFINE_MODEL(SELPROBE2, "Model SELPROBE2\tV11")

// Sub-models whose links lead through their holder's own link X and its
// global EPS, and one whose link names nothing.
struct QZ_EXPORT QZ_NESTCHILD : QZ_GENERICMODEL {
  QZ_External<QZ_REALPARAMETER> EPS;
  QZ_External<QZ_CONSTANT> X;
  QZ_CONSTANT Z{true};
  template <class M>
  void Members(M& m) {
    m(EPS, "EPS");
    m(X, "X");
    m(Z, "Z");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, Z - X); });
  }
  QZ_GENERATED(QZ_NESTCHILD, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(NESTCHILD, "Model NESTCHILD\tV11")
QZ_ARRAY_DEFINE(I, QZ_NESTCHILD)

struct QZ_EXPORT QZ_STRAYCHILD : QZ_GENERICMODEL {
  QZ_External<QZ_CONSTANT> NOWHERE;
  template <class M>
  void Members(M& m) {
    m(NOWHERE, "NOWHERE");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W&) {}
  QZ_GENERATED(QZ_STRAYCHILD, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(STRAYCHILD, "Model STRAYCHILD\tV11")
QZ_ARRAY_DEFINE(I, QZ_STRAYCHILD)

struct QZ_EXPORT QZ_NESTPROBE : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> EPS;
  QZ_External<QZ_CONSTANT> X;
  QZ_INTEGERPARAMETER NSTRAY{true};
  QZ_CONSTANT Y{true};
  QZ_INTEGERSET QZ_INNER_SET1{true};
  QZ_ARRAY_I<QZ_NESTCHILD, QZ_NESTCHILD> INNER;
  QZ_INTEGERSET QZ_STRAY_SET1{true};
  QZ_ARRAY_I<QZ_STRAYCHILD, QZ_STRAYCHILD> STRAY;

  template <class M>
  void Members(M& m) {
    m(EPS, global<"EPS">);
    m(X, "X");
    m(NSTRAY, "NSTRAY");
    m(Y, "Y");
    m(QZ_INNER_SET1, "QZ_INNER_SET1", nullptr, sized(2, [] { return 2; }));
    m(INNER, "INNER", nullptr, over(QZ_INNER_SET1));
    m(QZ_STRAY_SET1, "QZ_STRAY_SET1", nullptr, sized(3, [&] { return v(NSTRAY); }));
    m(STRAY, "STRAY", nullptr, over(QZ_STRAY_SET1));
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, Y - X); });
    w.statement([&] {
      for (auto& j : each(QZ_INNER_SET1)) w.eq(2, INNER(j).Z - INNER(j).X);
    });
  }
  QZ_GENERATED(QZ_NESTPROBE, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(NESTPROBE, "Model NESTPROBE\tV11")

// A link to a sub-model of the enclosing model.
struct QZ_EXPORT QZ_PEERPROBE : QZ_GENERICMODEL {
  QZ_External<QZ_PROBECHILD> PEER;
  QZ_PRESSURE Y{true};
  template <class M>
  void Members(M& m) {
    m(PEER, "PEER");
    m(Y, "Y");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, Y - (*PEER).X); });
  }
  QZ_GENERATED(QZ_PEERPROBE, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(PEERPROBE, "Model PEERPROBE\tV11")
