// Probe models of the host's rules: a leaf that assigns its own parameter,
// a holder of an array of leaves that assigns the first one's, a model that
// refers to a structure, and an outer model that holds the holder and assigns the
// same leaf's parameter again; a model that joins its ports.

#include "frame/model.h"

struct QZ_EXPORT QZ_RULESCFG : QZ_GENERICSTRUCTURE {
#include "tests/host/probe_rulescfg.members"
  QZ_GENERATED(QZ_RULESCFG, QZ_GENERICSTRUCTURE)
};
QZ_STRUCTURE_REF_INSTANCE(QZ_RULESCFG)

struct QZ_EXPORT QZ_RULESLEAF : QZ_GENERICMODEL {
#include "tests/host/probe_rulesleaf.members"
  QZ_GENERATED(QZ_RULESLEAF, QZ_GENERICMODEL)
};
QZ_ARRAY_INSTANCE(I, QZ_RULESLEAF)

struct QZ_EXPORT QZ_RULESMID : QZ_GENERICMODEL {
#include "tests/host/probe_rulesmid.members"
  QZ_GENERATED(QZ_RULESMID, QZ_GENERICMODEL)
};

// A model that refers to a structure.
struct QZ_EXPORT QZ_RULESREF : QZ_GENERICMODEL {
#include "tests/host/probe_rulesref.members"
  QZ_GENERATED(QZ_RULESREF, QZ_GENERICMODEL)
};

// A model that joins its ports: two single ports, and one to a multiport.
struct QZ_EXPORT QZ_RULESNET : QZ_GENERICMODEL {
#include "tests/host/probe_rulesnet.members"
  QZ_GENERATED(QZ_RULESNET, QZ_GENERICMODEL)
};

// A sub-model with a link, and holders that map it: by a pair (P2), by one
// name (P1; RULESONE lacks the name), by a name it does not bear (PGEN), by
// an odd list (RULESODD).
struct QZ_EXPORT QZ_RULESMAPLEAF : QZ_GENERICMODEL {
#include "tests/host/probe_rulesmapleaf.members"
  QZ_GENERATED(QZ_RULESMAPLEAF, QZ_GENERICMODEL)
};
QZ_ARRAY_INSTANCE(I, QZ_RULESMAPLEAF)

struct QZ_EXPORT QZ_RULESMAP : QZ_GENERICMODEL {
#include "tests/host/probe_rulesmap.members"
  QZ_GENERATED(QZ_RULESMAP, QZ_GENERICMODEL)
};

struct QZ_EXPORT QZ_RULESONE : QZ_GENERICMODEL {
#include "tests/host/probe_rulesone.members"
  QZ_GENERATED(QZ_RULESONE, QZ_GENERICMODEL)
};

struct QZ_EXPORT QZ_RULESODD : QZ_GENERICMODEL {
#include "tests/host/probe_rulesodd.members"
  QZ_GENERATED(QZ_RULESODD, QZ_GENERICMODEL)
};

// A holder that gives its first leaf the component list LISTNAME names.
// A model that reads elements of its array links outside the component
// list: an element of a reaction-code array and one of a component array.
struct QZ_EXPORT QZ_RULESLINKS : QZ_GENERICMODEL {
#include "tests/host/probe_ruleslinks.members"
  QZ_GENERATED(QZ_RULESLINKS, QZ_GENERICMODEL)
};

struct QZ_EXPORT QZ_RULESLIST : QZ_GENERICMODEL {
#include "tests/host/probe_ruleslist.members"
  QZ_GENERATED(QZ_RULESLIST, QZ_GENERICMODEL)
};

struct QZ_EXPORT QZ_RULESTOP : QZ_GENERICMODEL {
#include "tests/host/probe_rulestop.members"
  QZ_GENERATED(QZ_RULESTOP, QZ_GENERICMODEL)
};

#include "frame/describe.h"

void QZ_RULESCFG::Members(MemberWalk& m) {
#include "tests/host/probe_rulescfg.members"
}
void QZ_RULESCFG::Assignments(Assigner& a) { a(1, K, 0.5); }
void QZ_RULESCFG::Equations(Walker&) {}
QZ_DEFINE_MODEL(RULESCFG, "Structure RULESCFG\tV11")
QZ_STRUCTURE_REF_DEFINE(QZ_RULESCFG)

void QZ_RULESLEAF::Members(MemberWalk& m) {
#include "tests/host/probe_rulesleaf.members"
}
void QZ_RULESLEAF::Assignments(Assigner& a) { a(9, VOIDAGE, 1.0); }
void QZ_RULESLEAF::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, X - VOIDAGE); });
}
QZ_DEFINE_MODEL(RULESLEAF, "Model RULESLEAF\tV11")
QZ_ARRAY_DEFINE(I, QZ_RULESLEAF)

void QZ_RULESMID::Members(MemberWalk& m) {
#include "tests/host/probe_rulesmid.members"
}
void QZ_RULESMID::Assignments(Assigner& a) {
  a(1, N, 1);
  a(3, PCALC(1).VOIDAGE, 0.4);
}
void QZ_RULESMID::Equations(Walker&) {}
QZ_DEFINE_MODEL(RULESMID, "Model RULESMID\tV11")

void QZ_RULESREF::Members(MemberWalk& m) {
#include "tests/host/probe_rulesref.members"
}
void QZ_RULESREF::Assignments(Assigner& a) {
  if (*v(TARGET)) a(2, ZN, v(TARGET));
}
void QZ_RULESREF::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, X - (*ZN).K); });
}
QZ_DEFINE_MODEL(RULESREF, "Model RULESREF\tV11")

void QZ_RULESNET::Members(MemberWalk& m) {
#include "tests/host/probe_rulesnet.members"
}
void QZ_RULESNET::Assignments(Assigner& a) {
  a.connect(5, A, B);
  a.connect(6, A, FEEDS);
}
void QZ_RULESNET::Equations(Walker& w) {
  w.statement(1, [&] { w.connect("JOIN", A, B); });
  w.statement(2, [&] { w.connect("FEED", FEEDS, A); });
}
QZ_DEFINE_MODEL(RULESNET, "Model RULESNET\tV11")

void QZ_RULESMAPLEAF::Members(MemberWalk& m) {
#include "tests/host/probe_rulesmapleaf.members"
}
void QZ_RULESMAPLEAF::Assignments(Assigner&) {}
void QZ_RULESMAPLEAF::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, X - DX); });
}
QZ_DEFINE_MODEL(RULESMAPLEAF, "Model RULESMAPLEAF\tV11")
QZ_ARRAY_DEFINE(I, QZ_RULESMAPLEAF)

void QZ_RULESMAP::Members(MemberWalk& m) {
#include "tests/host/probe_rulesmap.members"
}
void QZ_RULESMAP::Assignments(Assigner& a) {
  a(1, DXSEG, 0.25);
  a(5, DX, 0.5);
}
void QZ_RULESMAP::Equations(Walker&) {}
QZ_DEFINE_MODEL(RULESMAP, "Model RULESMAP\tV11")

void QZ_RULESONE::Members(MemberWalk& m) {
#include "tests/host/probe_rulesone.members"
}
void QZ_RULESONE::Assignments(Assigner& a) { a(1, DXSEG, 0.25); }
void QZ_RULESONE::Equations(Walker&) {}
QZ_DEFINE_MODEL(RULESONE, "Model RULESONE\tV11")

void QZ_RULESODD::Members(MemberWalk& m) {
#include "tests/host/probe_rulesodd.members"
}
void QZ_RULESODD::Assignments(Assigner&) {}
void QZ_RULESODD::Equations(Walker&) {}
QZ_DEFINE_MODEL(RULESODD, "Model RULESODD\tV11")

void QZ_RULESLINKS::Members(MemberWalk& m) {
#include "tests/host/probe_ruleslinks.members"
}
void QZ_RULESLINKS::Assignments(Assigner&) {}
void QZ_RULESLINKS::Equations(Walker& w) {
  w.statement(1, [&] { w.eq(1, X - (*K0)("CP", 2, "Q") * (*Z)("A") * (*Z)("Q")); });
}
QZ_DEFINE_MODEL(RULESLINKS, "Model RULESLINKS\tV11")

void QZ_RULESLIST::Members(MemberWalk& m) {
#include "tests/host/probe_ruleslist.members"
}
void QZ_RULESLIST::Assignments(Assigner& a) {
  if (*v(LISTNAME)) a(3, P(1).ComponentList(), v(LISTNAME));
}
void QZ_RULESLIST::Equations(Walker&) {}
QZ_DEFINE_MODEL(RULESLIST, "Model RULESLIST\tV11")

void QZ_RULESTOP::Members(MemberWalk& m) {
#include "tests/host/probe_rulestop.members"
}
void QZ_RULESTOP::Assignments(Assigner& a) { a(4, MID.PCALC(1).VOIDAGE, 0.2); }
void QZ_RULESTOP::Equations(Walker&) {}
QZ_DEFINE_MODEL(RULESTOP, "Model RULESTOP\tV11")
