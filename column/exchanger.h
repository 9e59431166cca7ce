// What the column's heat exchangers (the condenser and the thermosyphon
// reboiler) share: the statements that link a flash sub-model to the
// exchanger, and the overall heat-transfer coefficient, the assignments that
// free UA where an equation gives it and those equations.
// HTCOPT picks a power law on the process flow (any heating option), or, with
// the LMTD heating option only, a power law on the medium flow or the film
// coefficients with the tube wall's resistance; otherwise UA is fixed.
#pragma once

#include "frame/model.h"

namespace qz::column {

// Statement k with one equation, named after k, when `on`.
template <class R>
void Link(frame::Walker& w, int k, bool on, R residual) {
  w.statement(k, [&] {
    if (on) w.eq(k, residual());
  });
}

// Statement k with one equation per component of `set()`, named after k,
// when `on`.
template <class S, class R>
void Links(frame::Walker& w, int k, bool on, S set, R residual) {
  w.statement(k, [&] {
    if (!on) return;
    for (auto& c : each(set())) w.eq(k, residual(c));
  });
}

// The components a sub-model's list shares with another list.
template <class M>
QZ_SetValue Shared(M& model, QZ_COMPONENTLISTNAME& list) {
  return Intersect(v(model.ComponentList()), v(list));
}

// The assignments of the coefficient, with the ordinals first, first + 1,
// ... in the order the options are tested; `flow` is the process flow.
template <class M, class F>
void CoefficientAssignments(frame::Assigner& a, int first, M& m, F& flow) {
  const bool mole = Is(v(m.HTCBASIS), "Mole");
  const bool lmtd = Is(v(m.HEATOPT), "LMTD");
  const char* method = v(m.HTCOPT);
  if (Is(method, "Power-Law Process")) {
    a(first, m.UA.SPEC(), QZ_Free);
    a(first + 1, m.UA_REF, v(m.UA));
    if (mole)
      a(first + 2, m.F_REF, v(flow));
    else
      a(first + 3, m.FM_REF, v(flow) * v(m.MW));
  } else if (Is(method, "Power-Law Medium") && lmtd) {
    a(first + 4, m.UA.SPEC(), QZ_Free);
    a(first + 5, m.UA_REF, v(m.UA));
    a(first + 6, m.FM_REF, v(m.FL_MED));
  } else if (Is(method, "Film Coefficient") && lmtd) {
    a(first + 7, m.UA.SPEC(), QZ_Free);
    a(first + 8, m.UA_REF, v(m.UA));
    if (mole)
      a(first + 9, m.F_PROC_REF, v(flow));
    else
      a(first + 10, m.FM_PROC_REF, v(flow) * v(m.MW));
    a(first + 11, m.FM_MED_REF, v(m.FL_MED));
  } else {
    a(first + 12, m.UA.SPEC(), QZ_Fixed);
  }
}

// The equations of the coefficient, labelled; `flow` is the process flow,
// `processInside` puts the process film inside the tube (the medium film
// outside), else the other way round.
template <class M, class F>
void CoefficientEquations(frame::Walker& w, M& m, F& flow, bool processInside) {
  const bool mole = Is(v(m.HTCBASIS), "Mole");
  const bool lmtd = Is(v(m.HEATOPT), "LMTD");
  const char* method = v(m.HTCOPT);
  if (Is(method, "Power-Law Process")) {
    if (mole)
      w.eq("HTC_PLH_UA_mole", m.UA - m.UA_REF * pow(flow / m.F_REF, m.UEXP));
    else
      w.eq("HTC_PLH_UA_mass", m.UA - m.UA_REF * pow(flow * m.MW / m.FM_REF, m.UEXP));
  } else if (Is(method, "Power-Law Medium") && lmtd) {
    w.eq("HTC_PLH_UA_mass", m.UA - m.UA_REF * pow(m.FL_MED / m.FM_REF, m.UEXP));
  } else if (Is(method, "Film Coefficient") && lmtd) {
    if (mole)
      w.eq("HTC_film_htcp_mole",
           m.HTC_PROC - m.HTC_PROC_REF * pow(flow / m.F_PROC_REF, m.UEXP_PROC));
    else
      w.eq("HTC_film_htcp_mass",
           m.HTC_PROC - m.HTC_PROC_REF * pow(flow * m.MW / m.FM_PROC_REF, m.UEXP_PROC));
    w.eq("HTC_film_htcm_mass",
         m.HTC_MED - m.HTC_MED_REF * pow(m.FL_MED / m.FM_MED_REF, m.UEXP_MED));
    auto& outer = processInside ? m.HTC_MED : m.HTC_PROC;
    auto& inner = processInside ? m.HTC_PROC : m.HTC_MED;
    w.eq(processInside ? "HTC_film_UA_HT" : "HTC_film_UA_HS",
         m.A_EXCH / (m.UA + m.EPS) - (1 / (outer + m.EPS) + m.D_O / m.D_I / (inner + m.EPS) +
                                      m.UCF15 * m.D_O * ln(m.D_O / m.D_I) / (2 * m.KW)));
  }
}

}  // namespace qz::column
