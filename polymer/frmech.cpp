#include "polymer/frmech.h"

#include "polymer/mechassign.h"
#include "frame/describe.h"

namespace {

using qz::polymer::Named;
using qz::polymer::Sum;
using qz::polymer::Without;
using qz::polymer::Empty;

}  // namespace

void QZ_FRMECH::Members(MemberWalk& m) {
#include "polymer/frmech.members"
}

qz::ex::E QZ_FRMECH::SpecialInitiation(QZ_StringSetIter& r, QZ_StringSetIter& m,
                                       QZ_StringSetIter& c) {
  auto& Z = *FR;
  return K_SI(r, m, c) * pow(CONC(c) + EPS, Z.A_SI(m)) *
         (pow(CONC(m) + EPS, Z.B_SI(m)) * pow(Z.HNU_SI + EPS, Z.C_SI(m)));
}

void QZ_FRMECH::Assignments(Assigner& a) {
  qz::polymer::AssignSelections(*this, a);
  qz::polymer::AssignStartValues(*this, a, 29);
}

void QZ_FRMECH::Equations(Walker& w) {
#include "polymer/frmech/equations1.inc"
#include "polymer/frmech/equations2.inc"
}

#include "polymer/frmech/sums.inc"

QZ_DEFINE_MODEL(FRMECH, "Model FRMECH\tV11")
