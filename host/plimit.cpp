#include "host/plimit.h"

QZProc_PLIMIT::QZProc_PLIMIT(bool construct, int mode) { SetMode(construct, mode); }
QZProc_PLIMIT::QZProc_PLIMIT(const QZProc_PLIMIT& other) = default;
QZProc_PLIMIT& QZProc_PLIMIT::operator=(const QZProc_PLIMIT& other) = default;
QZProc_PLIMIT::~QZProc_PLIMIT() = default;

const char* QZProc_PLIMIT::ProcedureName() const { return "PLIMIT"; }
const char* QZProc_PLIMIT::DLLName() const { return "qzhost"; }
int QZProc_PLIMIT::Type(int) { return 4; }
int QZProc_PLIMIT::Dimensions(int) { return 0; }
bool QZProc_PLIMIT::IsVariableInput(int) { return false; }
bool QZProc_PLIMIT::ReturnsDerivatives() { return true; }
void QZProc_PLIMIT::CreateDerivatives() { HandleDerivatives(false); }
void QZProc_PLIMIT::NegateDerivatives() { HandleDerivatives(true); }

namespace qzhost {

// Y = min(max(X, LO), HI), and on a derivative call dY/dX, dY/dLO, dY/dHI.
// The first input begins at slot 0, so its offset is the base index.
void PlimitRoutine(double* in, std::int64_t*, double* out, std::int64_t*, std::int64_t* inOffsets,
                   std::int64_t* outOffsets, std::int64_t* status, std::int64_t*, double*,
                   std::int64_t*, double* derivatives, std::int64_t*, std::int64_t*,
                   std::int64_t* callType) {
  const std::int64_t base = inOffsets[0];
  const double x = in[inOffsets[0] - base];
  const double lo = in[inOffsets[1] - base];
  const double hi = in[inOffsets[2] - base];
  double y = x < lo ? lo : x;
  if (y > hi) y = hi;
  out[outOffsets[0] - base] = y;
  if (*callType == QZ_ProcedureType::CallDerivatives && derivatives) {
    derivatives[0] = (x > lo && x < hi) ? 1.0 : 0.0;
    derivatives[1] = (x <= lo && lo < hi) ? 1.0 : 0.0;
    derivatives[2] = (x >= hi || lo >= hi) ? 1.0 : 0.0;
  }
  *status = 0;
}

}  // namespace qzhost
