#include "polymer/frmech2.h"

#include "polymer/mechassign.h"
#include "frame/describe.h"

using qz::polymer::Empty;
using qz::polymer::Sum;
using qz::polymer::Without;

void QZ_FRMECH2::Members(MemberWalk& m) {
#include "polymer/frmech2.members"
}

void QZ_FRMECH2::Assignments(Assigner& a) {
  qz::polymer::AssignSelections(*this, a);
  a(29, EPSMON, 1e-05);
  qz::polymer::AssignStartValues(*this, a, 30);
}

#include "polymer/frmech2/terms.inc"

void QZ_FRMECH2::Equations(Walker& w) {
#include "polymer/frmech2/equations1.inc"
#include "polymer/frmech2/equations2.inc"
}

#include "polymer/frmech2/sums.inc"

QZ_DEFINE_MODEL(FRMECH2, "Model FRMECH2\tV11")
