// Probe models for arrays: every index signature, a sub-model array, an
// internal index set, an integer option with a valid list, and an element
// type whose construction can be made to fail.

#include <stdexcept>

#include "frame/model.h"

QZ_DECLARE_INTEGER_OPTION(QZ_POINTS_PROBE)
QZ_DEFINE_INTEGER_OPTION(QZ_POINTS_PROBE, 2, "1\":3\"")

// A small sub-model; the n-th construction from now throws when armed.
struct QZ_EXPORT QZ_PROBECHILD : QZ_GENERICMODEL {
  QZ_PRESSURE X{true};
  QZ_REALPARAMETER K{(Armed(), true)};

  static int& Countdown() {
    static int countdown = 0;
    return countdown;
  }
  static void Armed() {
    int& c = Countdown();
    if (c > 0 && --c == 0) throw std::runtime_error("probe child refuses to be built");
  }

  template <class M>
  void Members(M& m) {
    m(X, "X");
    m(K, "K");
  }
  template <class A>
  void Assignments(A& a) {
    a(1, K, 2.5);
  }
  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, X - K); });
  }
  QZ_GENERATED(QZ_PROBECHILD, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(PROBECHILD, "Model PROBECHILD\tV11")
QZ_ARRAY_DEFINE(I, QZ_PROBECHILD)

extern "C" QZ_EXPORT void ArmProbeChild(int n) { QZ_PROBECHILD::Countdown() = n; }

struct QZ_EXPORT QZ_ARRAYPROBE : QZ_GENERICMODEL {
  QZ_INTEGERPARAMETER N{true};
  QZ_POINTS_PROBE POINTS{true};
  QZ_INTEGERSET NUMBERS{true};
  QZ_STRINGSET NAMES{true};
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> ZS;
  QZ_ARRAY_IS<QZ_NOTYPE, QZ_NOTYPE> AIS;
  QZ_ARRAY_SI<QZ_NOTYPE, QZ_NOTYPE> ASI;
  QZ_ARRAY_SISS<QZ_NOTYPE, QZ_NOTYPE> A4;
  QZ_ARRAY_III<QZ_NOTYPE, QZ_NOTYPE> A3;
  QZ_INTEGERSET QZ_CHILD_SET1{true};
  QZ_ARRAY_I<QZ_PROBECHILD, QZ_PROBECHILD> CHILD;
  QZ_ARRAY_I<QZ_VALIDSTRING, QZ_VALIDSTRING> LABELS;

  template <class M>
  void Members(M& m) {
    m(N, "N");
    m(POINTS, "POINTS");
    m(NUMBERS, "NUMBERS");
    m(NAMES, "NAMES");
    m(ZS, "ZS", "Mole fractions", over(ComponentList()));
    m(AIS, "AIS", nullptr, over(NUMBERS, ComponentList()));
    m(ASI, "ASI", nullptr, over(ComponentList(), NUMBERS));
    m(A4, "A4", nullptr, over(ComponentList(), NUMBERS, NAMES, ComponentList()));
    m(A3, "A3", nullptr, over(NUMBERS, NUMBERS, NUMBERS));
    m(QZ_CHILD_SET1, "QZ_CHILD_SET1", nullptr, sized(5, [&] { return v(N) > 0 ? 1 : 0; }));
    m(CHILD, "CHILD", nullptr, over(QZ_CHILD_SET1));
    m(LABELS, "LABELS", nullptr, over(NUMBERS));
  }

  template <class A>
  void Assignments(A& a) {
    a(1, NUMBERS, QZ_IntSetValue(1, v(N)));
    a(2, NAMES, QZ_StrSetValue("P\"Q\""));
    for (auto& i : each(ComponentList()))
      for (auto& j : each(NUMBERS)) {
        a(3, AIS(j, i), 10.0 * v(j));
        a(4, ASI(i, j), 100.0 * v(j));
      }
    for (auto& j : each(NUMBERS)) a(6, A4("B", j, "Q", "A"), static_cast<double>(v(j)));
    a(7, ZS("NOPE"), 0.5);  // no such component: goes nowhere
  }

  template <class W>
  void Equations(W& w) {
    w.statement([&] {
      for (auto& i : each(ComponentList())) w.eq(1, ZS(i) - SIGMA(j, NUMBERS, ASI(i, j)));
    });
    w.statement([&] {
      for (auto& j : each(QZ_CHILD_SET1)) w.eq(2, CHILD(j).X - A3(j, j, j));
    });
  }

  QZ_GENERATED(QZ_ARRAYPROBE, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(ARRAYPROBE, "Model ARRAYPROBE\tV11")

// A model whose equations reach an element that does not exist.
struct QZ_EXPORT QZ_MISSINGPROBE : QZ_GENERICMODEL {
  QZ_ARRAY_S<QZ_MOLEFRACTION, QZ_MOLEFRACTION> Z;
  template <class M>
  void Members(M& m) {
    m(Z, "Z", nullptr, over(ComponentList()));
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, Z("A") - Z("GHOST")); });
  }
  QZ_GENERATED(QZ_MISSINGPROBE, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(MISSINGPROBE, "Model MISSINGPROBE\tV11")
