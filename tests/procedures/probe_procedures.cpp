// A probe model that calls a procedure class of its own, which counts its
// objects: the one SetUpEquations makes on the stack and the one JacPattern
// makes on the heap.

#include "frame/model.h"
#include "procedures/template.h"

struct ProcedureProbeCounts {
  int setUp = 0;     // objects made with construct true
  int pattern = 0;   // objects made with construct false
  int destroyed = 0;
};

extern "C" QZ_EXPORT ProcedureProbeCounts* ProcedureProbeCountsOf() {
  static ProcedureProbeCounts counts;
  return &counts;
}

// Inputs X, K, Z; outputs Y1, Y2.
class QZProc_PROBE : public QZ_ProcedureTemplate<QZProc_PROBE, 3, 2, 0, QZ_ProcedureType_F, 2> {
 public:
  QZProc_PROBE(bool construct, int mode) {
    SetMode(construct, mode);
    ++(construct ? ProcedureProbeCountsOf()->setUp : ProcedureProbeCountsOf()->pattern);
  }
  ~QZProc_PROBE() override { ++ProcedureProbeCountsOf()->destroyed; }
  const char* ProcedureName() const override { return "PROBE"; }
  const char* DLLName() const override { return "Probes"; }
  static int Type(int) { return 4; }
  static int Dimensions(int) { return 0; }
  static bool IsVariableInput(int) { return false; }
};

struct QZ_EXPORT QZ_PROCPROBE : QZ_GENERICMODEL {
  QZ_PRESSURE X{true};
  QZ_REALPARAMETER K{true};
  QZ_PRESSURE Z{true};
  QZ_PRESSURE Y1{true};
  QZ_PRESSURE Y2{true};
  QZ_PRESSURE W{true};

  template <class M>
  void Members(M& m) {
    m(X, "X");
    m(K, "K");
    m(Z, "Z");
    m(Y1, "Y1");
    m(Y2, "Y2");
    m(W, "W");
  }
  template <class A>
  void Assignments(A&) {}
  template <class W_>
  void Equations(W_& w) {
    w.statement([&] { w.call(procedure<QZProc_PROBE>("Probe", 0x5150).mode(3), X, K, Z, Y1, Y2); });
    w.statement([&] { w.eq("After", W - Y1); });
  }

  QZ_GENERATED(QZ_PROCPROBE, QZ_GENERICMODEL)
};

QZ_DEFINE_MODEL(PROCPROBE, "Model PROCPROBE\tV11")
