// The standard library's procedures, on the procedure template, with their
// routines in the host's routine library "qzhost" (registered by the host
// itself).
#pragma once

#include "host/api.h"
#include "host/procedures.h"
#include "procedures/template.h"

// The limiter: inputs X, LO and HI, output Y; its equation makes Y equal to
// X held within [LO, HI]. The upper bound is applied last, so an inverted
// band gives HI. Its routine returns analytic derivatives and never changes
// its inputs.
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

// The component molar weights: no inputs, one output over a component list;
// its equations make each element of the output the molar weight of its
// component, which its routine takes from the host's component data for the
// list in whose properties call it runs.
class QZHOST_API QZProc_PMOLWEIGHTS
    : public QZ_ProcedureTemplate<QZProc_PMOLWEIGHTS, 0, 1, 1, QZ_ProcedureType_F, 2> {
 public:
  QZProc_PMOLWEIGHTS(bool construct, int mode, QZ_STRINGSET* components);
  QZProc_PMOLWEIGHTS(const QZProc_PMOLWEIGHTS& other);
  QZProc_PMOLWEIGHTS& operator=(const QZProc_PMOLWEIGHTS& other);
  ~QZProc_PMOLWEIGHTS() override;

  const char* ProcedureName() const override;
  const char* DLLName() const override;
  QZ_COMPONENTLISTNAME* ComponentListName() const override;
  static int Type(int position);
  static int Dimensions(int position);
  static bool IsVariableInput(int position);

 private:
  QZ_COMPONENTLISTNAME* m_pComponentList;
};
