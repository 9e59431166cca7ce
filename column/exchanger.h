// What the column's heat exchangers (the condenser and the thermosyphon
// reboiler) share: the statements that link a flash sub-model to the
// exchanger, and the overall heat-transfer coefficient, the assignments that
// free UA where an equation gives it and those equations.
// HTCOPT picks a power law on the process flow (any heating option), or, with
// the LMTD heating option only, a power law on the medium flow or the film
// coefficients with the tube wall's resistance; otherwise UA is fixed.
#pragma once

#include "frame/model.h"
#include "stdlib/stdtypes.h"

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
QZ_SetValue Shared(M& model, QZ_COMPONENTLISTNAME& list);

// The links of a two-phase flash, element 1 of `f`, as statements k, k + 1,
// ...: temperature, pressure, the vapour's and the liquid's compositions,
// the feed's (the inlet port's, or on true components the model's ZT), the
// phases' enthalpies and fractions, with Weights the molar weights, and
// the densities. Returns the next statement's number.
template <bool Weights, class M, class A>
int TwoPhaseLinks(frame::Walker& w, int k, bool on, M& m, A& f, bool trueFeed) {
  auto& C = m.ComponentList();
  Link(w, k++, on, [&] { return f(1).T - m.T; });
  Link(w, k++, on, [&] { return f(1).P - m.P; });
  Links(w, k++, on, [&] { return Shared(f(1), C); }, [&](auto& c) { return f(1).Y(c) - m.Y(c); });
  Links(w, k++, on, [&] { return Shared(f(1), C); }, [&](auto& c) { return f(1).X(c) - m.X(c); });
  if (trueFeed)
    Links(w, k++, on, [&] { return Shared(f(1), C); },
          [&](auto& c) { return f(1).Z(c) - m.ZT(c); });
  else
    Links(w, k++, on, [&] { return Shared(f(1), m.PUMPIN.ComponentList()); },
          [&](auto& c) { return f(1).Z(c) - m.PUMPIN.Z(c); });
  Link(w, k++, on, [&] { return f(1).HL - m.HL; });
  Link(w, k++, on, [&] { return f(1).HV - m.HV; });
  Link(w, k++, on, [&] { return f(1).LF - m.LF; });
  Link(w, k++, on, [&] { return f(1).VF - m.VF; });
  if constexpr (Weights) {
    Link(w, k++, on, [&] { return f(1).MWV - m.MWV; });
    Link(w, k++, on, [&] { return f(1).MWL - m.MWL; });
  }
  Link(w, k++, on, [&] { return f(1).RHOV - m.RHOV; });
  Link(w, k++, on, [&] { return f(1).RHOL - m.RHOL; });
  return k;
}

// The links of a three-phase or free-water flash, element 1 of `f`, as
// statements k, k + 1, ...: temperature, pressure, the vapour's and both
// liquids' compositions, the feed's (the inlet port's), the three phases'
// enthalpies and fractions, with Weights their molar weights, and their
// densities. Returns the next statement's number.
template <bool Weights, class M, class A>
int TwoLiquidLinks(frame::Walker& w, int k, bool on, M& m, A& f) {
  auto& C = m.ComponentList();
  Link(w, k++, on, [&] { return f(1).T - m.T; });
  Link(w, k++, on, [&] { return f(1).P - m.P; });
  Links(w, k++, on, [&] { return Shared(f(1), C); }, [&](auto& c) { return f(1).Y(c) - m.Y(c); });
  Links(w, k++, on, [&] { return Shared(f(1), C); },
        [&](auto& c) { return f(1).X1(c) - m.X1(c); });
  Links(w, k++, on, [&] { return Shared(f(1), C); },
        [&](auto& c) { return f(1).X2(c) - m.X2(c); });
  Links(w, k++, on, [&] { return Shared(f(1), m.PUMPIN.ComponentList()); },
        [&](auto& c) { return f(1).Z(c) - m.PUMPIN.Z(c); });
  Link(w, k++, on, [&] { return f(1).HL1 - m.HL1; });
  Link(w, k++, on, [&] { return f(1).HL2 - m.HL2; });
  Link(w, k++, on, [&] { return f(1).HV - m.HV; });
  Link(w, k++, on, [&] { return f(1).LF1 - m.LF1; });
  Link(w, k++, on, [&] { return f(1).LF2 - m.LF2; });
  Link(w, k++, on, [&] { return f(1).VF - m.VF; });
  if constexpr (Weights) {
    Link(w, k++, on, [&] { return f(1).MWV - m.MWV; });
    Link(w, k++, on, [&] { return f(1).MWL1 - m.MWL1; });
    Link(w, k++, on, [&] { return f(1).MWL2 - m.MWL2; });
  }
  Link(w, k++, on, [&] { return f(1).RHOV - m.RHOV; });
  Link(w, k++, on, [&] { return f(1).RHOL1 - m.RHOL1; });
  Link(w, k++, on, [&] { return f(1).RHOL2 - m.RHOL2; });
  return k;
}

// The components a sub-model's list shares with another list.
template <class M>
QZ_SetValue Shared(M& model, QZ_COMPONENTLISTNAME& list) {
  return Intersect(v(model.ComponentList()), v(list));
}

// The cooling or heating medium's specifications and bounds, ordinals
// first to first + 12; without HeatCapacity the medium's heat capacity is
// left as it is and the ordinals run to first + 11.
template <bool HeatCapacity = true, class M>
void MediumAssignments(frame::Assigner& a, int first, M& m) {
  a(first, m.TMED.SPEC(), QZ_Fixed);
  a(first + 1, m.TMED.UPPER(), v(m.T_MAX));
  a(first + 2, m.TMED.LOWER(), v(m.T_MIN));
  a(first + 3, m.A_EXCH.SPEC(), QZ_Fixed);
  a(first + 4, m.TMED_IN.SPEC(), QZ_Fixed);
  a(first + 5, m.TMED_IN.UPPER(), v(m.T_MAX));
  a(first + 6, m.TMED_IN.LOWER(), v(m.T_MIN));
  a(first + 7, m.TMED_OUT.UPPER(), v(m.T_MAX));
  a(first + 8, m.TMED_OUT.LOWER(), v(m.T_MIN));
  int k = first + 9;
  if constexpr (HeatCapacity) a(k++, m.HEATCP.SPEC(), QZ_Fixed);
  a(k++, m.FL_MED.SPEC(), QZ_Fixed);
  a(k++, m.MASS_MED.SPEC(), QZ_Fixed);
  a(k, m.LAMBDA_HEAT.SPEC(), QZ_Fixed);
}

// The process side's defaults, ordinals first to first + 28: the starting
// compositions (an equal split, taken afresh for each element), the
// temperature's bounds, the coefficient's references and the tube fixed,
// apparent components and no generation.
template <class M>
void ProcessAssignments(frame::Assigner& a, int first, M& m) {
  auto& C = m.ComponentList();
  auto split = [&] { return 1.0 / SizeOfSet(v(C)); };
  for (auto& i : each(C)) a(first, m.X(i), split());
  for (auto& i : each(C)) a(first + 1, m.X1(i), split());
  for (auto& i : each(C)) a(first + 2, m.X2(i), split());
  for (auto& i : each(C)) a(first + 3, m.Y(i), split());
  a(first + 4, m.T.UPPER(), v(m.T_MAX));
  a(first + 5, m.T.LOWER(), v(m.T_MIN));
  a(first + 6, m.UA_REF.SPEC(), QZ_Fixed);
  a(first + 7, m.UA_REF, v(m.UA));
  a(first + 8, m.HTC_PROC_REF.SPEC(), QZ_Fixed);
  a(first + 9, m.HTC_MED_REF.SPEC(), QZ_Fixed);
  a(first + 10, m.F_REF.SPEC(), QZ_Fixed);
  a(first + 11, m.F_PROC_REF.SPEC(), QZ_Fixed);
  a(first + 12, m.FM_REF.SPEC(), QZ_Fixed);
  a(first + 13, m.FM_PROC_REF.SPEC(), QZ_Fixed);
  a(first + 14, m.FM_MED_REF.SPEC(), QZ_Fixed);
  a.fix(first + 15, first + 16, m.UEXP, 1);
  a.fix(first + 17, first + 18, m.UEXP_PROC, 1);
  a.fix(first + 19, first + 20, m.UEXP_MED, 1);
  a.fix(first + 21, first + 22, m.D_O, 0.022225);
  a.fix(first + 23, first + 24, m.D_I, 0.018823);
  a.fix(first + 25, first + 26, m.KW, 45.0);
  a(first + 27, m.TRUECOMPS, "No");
  for (auto& i : each(C)) a(first + 28, m.GEN(i), 0.0);
}

// The electrolyte settings from the component list's options, ordinals
// first to first + 4: the chemistry (the last of the option's names), its
// reference, the simulation approach.
template <class M>
void ChemistryAssignments(frame::Assigner& a, int first, M& m) {
  auto& C = m.ComponentList();
  a(first, m.GLOBALCHEM, C.Options()("CHEMISTRY"));
  a(first + 1, m.SIMAPP, C.Options()("TRUE-COMP"));
  for (auto& g : each(m.GLOBALCHEM))
    a(first + 2, m.CHEMID, static_cast<const char*>(QZ_Concat("Chemistry.", v(g))));
  a(first + 3, m.ChemistryName(), v(m.CHEMID));
  for (auto& s : each(m.SIMAPP)) a(first + 4, m.SSIMAPP, v(s));
}

// Whether the chemistry asks for true components: the approach "Yes" and a
// chemistry named (neither "<none>" nor empty).
template <class M>
bool ChemistryTrue(M& m) {
  return Is(v(m.SSIMAPP), "Yes") && v(m.GLOBALCHEM) != QZ_StrSetValue("<none>\"") &&
         v(m.GLOBALCHEM) != QZ_SetValue();
}

// A true-component flash takes the valid phases and the chemistry's name,
// ordinals first and first + 1, when it is the model's flash now (`on`).
template <class M, class A>
void ElectrolyteFlashAssignments(frame::Assigner& a, int first, M& m, A& flash, int on) {
  for (auto& k : each(QZ_IntSetValue(1, on))) a(first, flash(k).VALIDPHASES, v(m.VALIDPHASES));
  for (auto& k : each(QZ_IntSetValue(1, on)))
    a(first + 1, flash(k).CHEMISTRYNAME, v(m.ChemistryName()));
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
