#include "exchanger/korpelstream.h"

#include "column/exchanger.h"
#include "frame/glue.h"
#include "frame/describe.h"

void QZ_KORPELSTREAM::Members(MemberWalk& m) {
#include "exchanger/korpelstream/korpelstream.members"
}

using qz::exchanger::Present;

int QZ_KORPELSTREAM::Inlet(Kind k) { return qz::exchanger::Inlet(*this, k); }
bool QZ_KORPELSTREAM::ReverseFlow() { return qz::exchanger::ReverseFlow(*this); }

// The stream's list is its block's, named after the stream, unless it was
// given one by name.
const char* QZ_KORPELSTREAM::ListName() { return Name(); }

namespace {

using Kind = qz::exchanger::Kind;

// The inlet sub-model's bindings, one row per member of element 1 and the
// stream's inlet variable it takes, in the order of the statements and the
// initial values: one(row, member, variable) for a scalar, per(row, element,
// member(c), variable(c)) for a composition over the components the
// element shares with the stream.
template <class One, class Per>
void Rows(QZ_KORPELSTREAM& s, Kind k, One one, Per per) {
  auto zin = [&](auto& c) -> auto& { return s.Z_IN(c); };
  auto gen = [&](auto& c) -> auto& { return s.GEN(c); };
  switch (k) {
    case Kind::PSOL: {
      auto& e = s.PSOL_IN(1);
      one(0, e.T, s.T_IN);
      one(1, e.P, s.P_IN);
      per(2, e, [&](auto& c) -> auto& { return e.Z(c); }, zin);
      one(3, e.H, s.H_IN);
      one(4, e.RHO, s.RHO_IN);
      one(5, e.MW, s.MW_IN);
      break;
    }
    case Kind::PVAP: {
      auto& e = s.PVAP_IN(1);
      one(0, e.T, s.T_IN);
      one(1, e.P, s.P_IN);
      per(2, e, [&](auto& c) -> auto& { return e.Y(c); }, zin);
      one(3, e.HV, s.H_IN);
      one(4, e.RHOV, s.RHOV_IN);
      one(5, e.MW, s.MWV_IN);
      break;
    }
    case Kind::PLIQ: {
      auto& e = s.PLIQ_IN(1);
      one(0, e.T, s.T_IN);
      one(1, e.P, s.P_IN);
      per(2, e, [&](auto& c) -> auto& { return e.X(c); }, zin);
      one(3, e.HL, s.H_IN);
      one(4, e.RHOL, s.RHOL_IN);
      one(5, e.MWL, s.MWL_IN);
      break;
    }
    case Kind::PELIQ: {
      auto& e = s.PELIQ_IN(1);
      one(0, e.T, s.T_IN);
      one(1, e.P, s.P_IN);
      per(2, e, [&](auto& c) -> auto& { return e.X(c); }, zin);
      one(3, e.HL, s.H_IN);
      one(4, e.RHOL, s.RHOL_IN);
      one(5, e.MWL, s.MWL_IN);
      per(6, e, [&](auto& c) -> auto& { return e.GEN(c); }, gen);
      break;
    }
    case Kind::PLIQW: {
      auto& e = s.PLIQW_IN(1);
      one(0, e.T, s.T_IN);
      one(1, e.P, s.P_IN);
      per(2, e, [&](auto& c) -> auto& { return e.X1(c); }, [&](auto& c) -> auto& { return s.X1_IN(c); });
      per(3, e, [&](auto& c) -> auto& { return e.X2(c); }, [&](auto& c) -> auto& { return s.X2_IN(c); });
      per(4, e, [&](auto& c) -> auto& { return e.Z(c); }, zin);
      one(5, e.H, s.H_IN);
      one(6, e.HL1, s.HL1_IN);
      one(7, e.HL2, s.HL2_IN);
      one(8, e.LF1, s.LF1_IN);
      one(9, e.LF2, s.LF2_IN);
      one(10, e.RHOL1, s.RHOL1_IN);
      one(11, e.MWL1, s.MWL1_IN);
      one(12, e.RHOL2, s.RHOL2_IN);
      one(13, e.MWL2, s.MWL2_IN);
      break;
    }
    case Kind::PFLASH2:
    case Kind::PEFLASH2: {
      auto flash = [&](auto& e) {
        one(0, e.T, s.T_IN);
        one(1, e.P, s.P_IN);
        per(2, e, [&](auto& c) -> auto& { return e.Y(c); }, [&](auto& c) -> auto& { return s.Y_IN(c); });
        per(3, e, [&](auto& c) -> auto& { return e.X(c); }, [&](auto& c) -> auto& { return s.X_IN(c); });
        per(4, e, [&](auto& c) -> auto& { return e.Z(c); }, zin);
        one(5, e.H, s.H_IN);
        one(6, e.HL, s.HL_IN);
        one(7, e.HV, s.HV_IN);
        one(8, e.LF, s.LF_IN);
        one(9, e.VF, s.VF_IN);
        one(10, e.RHOL, s.RHOL_IN);
        one(11, e.MWL, s.MWL_IN);
        one(12, e.RHOV, s.RHOV_IN);
        one(13, e.MWV, s.MWV_IN);
      };
      if (k == Kind::PFLASH2) {
        flash(s.PFLASH2_IN(1));
      } else {
        auto& e = s.PEFLASH2_IN(1);
        flash(e);
        per(14, e, [&](auto& c) -> auto& { return e.GEN(c); }, gen);
      }
      break;
    }
    case Kind::PFLASH2W:
    case Kind::PFLASH3: {
      auto flash = [&](auto& e) {
        one(0, e.T, s.T_IN);
        one(1, e.P, s.P_IN);
        per(2, e, [&](auto& c) -> auto& { return e.Y(c); }, [&](auto& c) -> auto& { return s.Y_IN(c); });
        per(3, e, [&](auto& c) -> auto& { return e.X1(c); }, [&](auto& c) -> auto& { return s.X1_IN(c); });
        per(4, e, [&](auto& c) -> auto& { return e.X2(c); }, [&](auto& c) -> auto& { return s.X2_IN(c); });
        per(5, e, [&](auto& c) -> auto& { return e.Z(c); }, zin);
        one(6, e.H, s.H_IN);
        one(7, e.HV, s.HV_IN);
        one(8, e.HL1, s.HL1_IN);
        one(9, e.HL2, s.HL2_IN);
        one(10, e.LF1, s.LF1_IN);
        one(11, e.LF2, s.LF2_IN);
        one(12, e.VF, s.VF_IN);
        one(13, e.RHOL1, s.RHOL1_IN);
        one(14, e.MWL1, s.MWL1_IN);
        one(15, e.RHOL2, s.RHOL2_IN);
        one(16, e.MWL2, s.MWL2_IN);
        one(17, e.RHOV, s.RHOV_IN);
        one(18, e.MWV, s.MWV_IN);
      };
      if (k == Kind::PFLASH2W)
        flash(s.PFLASH2W_IN(1));
      else
        flash(s.PFLASH3_IN(1));
      break;
    }
  }
}

// Each kind's first statement, first initial value and number of rows.
struct Block {
  Kind kind;
  int statement, ordinal, rows;
};
constexpr Block kBlocks[] = {
    {Kind::PSOL, 1, 74, 6},        {Kind::PVAP, 7, 80, 6},
    {Kind::PLIQ, 13, 86, 6},       {Kind::PELIQ, 19, 94, 7},
    {Kind::PLIQW, 26, 101, 14},    {Kind::PFLASH2, 40, 115, 14},
    {Kind::PEFLASH2, 54, 131, 15}, {Kind::PFLASH2W, 69, 146, 19},
    {Kind::PFLASH3, 88, 165, 19},
};

// Whether element 1 of kind k's inlet array exists.
bool Made(QZ_KORPELSTREAM& s, Kind k) {
  switch (k) {
    case Kind::PSOL: return Present(s.PSOL_IN);
    case Kind::PVAP: return Present(s.PVAP_IN);
    case Kind::PLIQ: return Present(s.PLIQ_IN);
    case Kind::PELIQ: return Present(s.PELIQ_IN);
    case Kind::PLIQW: return Present(s.PLIQW_IN);
    case Kind::PFLASH2: return Present(s.PFLASH2_IN);
    case Kind::PEFLASH2: return Present(s.PEFLASH2_IN);
    case Kind::PFLASH2W: return Present(s.PFLASH2W_IN);
    case Kind::PFLASH3: return Present(s.PFLASH3_IN);
  }
  return false;
}

}  // namespace

void QZ_KORPELSTREAM::Assignments(Assigner& a) {
#include "exchanger/korpelstream/assignments.inc"
}

void QZ_KORPELSTREAM::Equations(Walker& w) {
  InletProperties(w);
  ZoneLinks(w);
}

// Statements 1 to 106: the inlet sub-model the options select takes the
// stream's inlet state, member minus variable.
void QZ_KORPELSTREAM::InletProperties(Walker& w) {
  auto& C = ComponentList();
  for (const Block& b : kBlocks) {
    if (!Inlet(b.kind) || !Made(*this, b.kind)) {
      for (int i = 0; i < b.rows; ++i) w.statement(b.statement + i, [] {});
      continue;
    }
    Rows(
        *this, b.kind,
        [&](int row, auto& member, auto& variable) {
          w.statement(b.statement + row, [&] { w.eq(b.statement + row, member - variable); });
        },
        [&](int row, auto& e, auto member, auto variable) {
          w.statement(b.statement + row, [&] {
            for (auto& c : each(qz::column::Shared(e, C)))
              w.eq(b.statement + row, member(c) - variable(c));
          });
        });
  }
}

void QZ_KORPELSTREAM::ZoneLinks(Walker& w) {
#include "exchanger/korpelstream/equations.inc"
}

QZ_DEFINE_MODEL(KORPELSTREAM, "Model KORPELSTREAM\tV11")

double QZ_KORPELSTREAM::Sigma000000002400DBC0() {
  return qz::Evaluate([&] { return SIGMA(i, ZONES, Q(i)); });
}
