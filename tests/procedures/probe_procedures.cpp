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
#include "tests/procedures/probe_proc.members"
  QZ_GENERATED(QZ_PROCPROBE, QZ_GENERICMODEL)
};

#include "frame/describe.h"

void QZ_PROCPROBE::Members(MemberWalk& m) {
#include "tests/procedures/probe_proc.members"
}
void QZ_PROCPROBE::Assignments(Assigner&) {}
void QZ_PROCPROBE::Equations(Walker& w) {
  w.statement(1, [&] {
    w.call(procedure<QZProc_PROBE>("Probe", 0x5150).mode(3), X, K, Z, Y1, Y2);
  });
  w.statement(2, [&] { w.eq("After", W - Y1); });
}

QZ_DEFINE_MODEL(PROCPROBE, "Model PROCPROBE\tV11")
