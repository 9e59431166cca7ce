#include "reactor/tubax_tcool.h"

#include "frame/describe.h"

void QZ_TUBAX_TCOOL::Members(MemberWalk& m) {
#include "reactor/tubax_tcool.members"
}

void QZ_TUBAX_TCOOL::Assignments(Assigner& a) {
  a(3, NPOINTS, QZ_IntSetValue(1, v(NPTS)));
  a(4, U.SPEC(), QZ_Fixed);
  a(5, T_COOL.SPEC(), QZ_Fixed);
}

void QZ_TUBAX_TCOOL::Equations(Walker& w) {
  // Without a cell the first cell's duty names Q(1) and T_CELL(1), which do
  // not exist: the model pushes nothing.
  if (v(NPTS) < 1) {
    if (w.mode() == Walker::SetUp) {
      QZ_HostMessage(this, QZ_MessageError, "NPTS is below 1: the bundle needs one cell");
      w.refuse(-1);
    }
    return;
  }
  // A cell's duty from its mean process temperature, `start` the process
  // temperature where it begins.
  auto duty = [&](auto& q, auto& end, auto& start) {
    return q - UCF6 * U * (NTUBE * PI * (DIAM * DX * (0.5 * (end + start) - T_COOL)));
  };
  w.statement(1, [&] { w.eq(1, DX - L / NPTS); });
  w.statement(2, [&] { w.eq(2, duty(Q(1), T_CELL(1), T_CELL0)); });
  w.statement(3, [&] {
    for (auto& i : each(QZ_IntSetValue(2, v(NPTS))))
      w.eq(3, duty(Q(i), T_CELL(i), T_CELL(v(i) - 1)));
  });
}

QZ_DEFINE_MODEL(TUBAX_TCOOL, "Model TUBAX_TCOOL\tV11")
