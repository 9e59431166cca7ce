// The standard library's limiter, on the procedure template: inputs X, LO and
// HI, output Y; its equation makes Y equal to X held within [LO, HI]. The
// upper bound is applied last, so an inverted band gives HI. Its routine,
// PLIMIT of the host's routine library "qzhost", returns analytic
// derivatives; it never changes its inputs.
#pragma once

#include "host/api.h"
#include "host/procedures.h"
#include "procedures/template.h"

class QZHOST_API QZProc_PLIMIT
    : public QZ_ProcedureTemplate<QZProc_PLIMIT, 3, 1, 0, QZ_ProcedureType_F, 2> {
 public:
  QZProc_PLIMIT(bool construct, int mode);
  QZProc_PLIMIT(const QZProc_PLIMIT& other);
  QZProc_PLIMIT& operator=(const QZProc_PLIMIT& other);
  ~QZProc_PLIMIT() override;

  const char* ProcedureName() const override;
  const char* DLLName() const override;
  static int Type(int position);
  static int Dimensions(int position);
  static bool IsVariableInput(int position);

  static bool ReturnsDerivatives();
  void CreateDerivatives();
  void NegateDerivatives();
};
