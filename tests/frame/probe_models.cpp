// Probe models: small models written on the frame, exported from a library
// of their own, that exercise every construct of a model description the
// library's models use (FOR loops, parameter IFs, conditional equations
// nested to depth 2, lists, loop indices, derivatives, time and delay,
// procedure calls, literal forms, text comparisons, assignments to proxies).

#include "frame/glue.h"
#include "frame/model.h"

// Members in member order: the globals, sorted, then the rest.
struct QZ_EXPORT QZ_FRAMEPROBE : QZ_GENERICMODEL {
  QZ_Global<QZ_REALPARAMETER> EPS;
  QZ_Global<QZ_LOGICALPARAMETER> GLOBALPDRIVEN;
  QZ_Global<QZ_TEMPERATURE> TAMB;
  QZ_Global<QZ_STRINGPARAMETER> WATERID;
  QZ_STRINGPARAMETER MODE{true};
  QZ_INTEGERPARAMETER N{true};
  QZ_LOGICALPARAMETER FLAG{true};
  QZ_PRESSURE X{true};
  QZ_PRESSURE Y{true};
  QZ_TEMPERATURE Z{true};
  QZ_REALPARAMETER K{true};

  template <class M>
  void Members(M& m) {
    m(EPS, global<"EPS">);
    m(GLOBALPDRIVEN, global<"GLOBALPDRIVEN">);
    m(TAMB, global<"TAMB">);
    m(WATERID, global<"WATERID">);
    m(MODE, "MODE", "Calculation mode");
    m(N, "N");
    m(FLAG, "FLAG");
    m(X, "X", "First variable", unit("Value/XDomain.Length"));
    m(Y, "Y");
    m(Z, "Z");
    m(K, "K");
  }

  template <class A>
  void Assignments(A& a) {
    a(6, N, 3);
    for (auto& i : each(QZ_IntSetValue(1, v(N)))) a(7, Z, 10.0 * v(i));
    if (SUValue::CompareCI("EQUATION", v(MODE)) == 0)
      a(8, X.SPEC(), 4);
    else
      a(9, X.SPEC(), 1);
    for (auto& c : each(ComponentList())) a(10, K, static_cast<double>(StringToInt(v(c))));
    a(11, FLAG, v(GLOBALPDRIVEN));
  }

  template <class W>
  void Equations(W& w) {
    w.statement([&] { w.eq(1, X - 2 * Y); });
    w.statement([&] {
      for (auto& i : each(QZ_IntSetValue(1, 3))) w.eq(2, Y - i);
    });
    w.statement([&] {
      w.cond(3, X > EPS, [&] { w.eq(3, X - Y); },
             [&] {
               w.cond(4, X < -1.0, [&] { w.eq(4, -1.0 + X); }, [&] { w.eq(5, +X); });
             });
    });
    w.statement([&] {
      if (SUValue::CompareCI(v(MODE), "Equation") == 0)
        w.eq(6, Z - SIGMA(c, ComponentList(), K));
      else
        w.eq("Means", Z - MINOF(j, QZ_IntSetValue(1, 3), K * j));
    });
    w.statement([&] {
      w.call(procedure<QZProc_PLIMIT>(8, 0x1234).flag(1), X, K, EPS, Y);
    });
    w.statement([&] {
      w.eq("Dyn", X.DERIVATIVE() - (TIME() - delay(Y, 2.0)) * S34(k(1.0) / k(3.0)));
    });
    w.statement([&] {
      w.cond("Fast", equal(MODE, "Fast") && notEqual(WATERID, "Steam"),
             [&] { w.eq(9, sqr(X) - pow(Y, 2) + abs(-Z) + exp(ln(K)) - log10(sqrt(K))); },
             [&] { w.eq(10, max(X, Y) - min(X, Y) + sin(Z) - S27(Z)); });
    });
    w.statement([&] {
      w.eq(11, Z - SIGMA(c, QZ_StrSetValue(nullptr), K) - PRODUCT(j, QZ_IntSetValue(1, 2), K + j) +
                   MAXOF(j, QZ_IntSetValue(1, 2), j));
    });
  }

  QZ_GENERATED(QZ_FRAMEPROBE, QZ_GENERICMODEL)
};

QZ_DEFINE_MODEL(FRAMEPROBE, "Model FRAMEPROBE\tV11")

// A derived model: its base's part comes first, its own groups follow.
struct QZ_EXPORT QZ_FRAMEPROBE2 : QZ_FRAMEPROBE {
  QZ_Global<QZ_REALPARAMETER> DPMAX;
  QZ_PRESSURE W{true};

  template <class M>
  void Members(M& m) {
    m(DPMAX, global<"DPMAX">);
    m(W, "W");
  }
  template <class A>
  void Assignments(A& a) {
    a(2, W, 7.5);
  }
  template <class W_>
  void Equations(W_& w) {
    w.statement([&] { w.eq("Own", W - X); });
  }

  QZ_GENERATED(QZ_FRAMEPROBE2, QZ_FRAMEPROBE)
};

QZ_DEFINE_MODEL(FRAMEPROBE2, "Model FRAMEPROBE2\tV11")
