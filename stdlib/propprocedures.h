// The standard library's property, mode and copy procedures, on the
// procedure template, with their routines in the host's routine library
// "qzhost". Each routine is a smooth stand-in (its formula below) that
// fails a call whose elements are not its arguments', and one over a
// component list whose list is not the call's.
//
// Temperatures are in C, pressures in bar; a component's molar weight is the
// host's (qzhost::MolarWeight), water a component named WATER or H2O.
#pragma once

#include <span>

#include "host/api.h"
#include "host/procedures.h"
#include "procedures/declare.h"
#include "procedures/template.h"

// The log-mean temperature difference: inputs the process inlet and medium
// inlet temperatures, the process outlet and medium outlet temperatures and
// the arrangement ("Countercurrent" or "Cocurrent", without regard to case);
// one output. The two end differences are d1 = process in - medium out and
// d2 = process out - medium in (countercurrent) or d1 = process in - medium
// in and d2 = process out - medium out (cocurrent). Its routine takes the
// smooth mean sign(d1) (|d1 d2| (|d1| + |d2|) / 2)^(1/3) where the two have
// one sign, and (d1 + d2) / 2 where they do not; an unknown arrangement
// fails the call.
class QZHOST_API QZProc_PLMTD
    : public QZ_ProcedureTemplate<QZProc_PLMTD, 5, 1, 0, QZ_ProcedureType_F, 1> {
  QZ_PROCEDURE_MEMBERS(QZProc_PLMTD)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PLMTD)
};

// The solution mode: no inputs, one output. The stand-in host solves one
// steady state, whose mode is 1.
class QZHOST_API QZProc_PSOLMODE
    : public QZ_ProcedureTemplate<QZProc_PSOLMODE, 0, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PSOLMODE)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PSOLMODE)
};

// One input copied to one output.
class QZHOST_API QZProc_PCOPY1
    : public QZ_ProcedureTemplate<QZProc_PCOPY1, 1, 1, 0, QZ_ProcedureType_F, 2> {
  QZ_PROCEDURE_MEMBERS(QZProc_PCOPY1)
  QZ_PROCEDURE_CONSTRUCTOR(QZProc_PCOPY1)
};

// The mean molar weight of a composition over a component list:
// sum x_i MW_i (kg/kmol).
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PMOLWEIGHT, 1, 1, 1, 2);

// The split of a mixture into its solid and its moisture: inputs the mole
// fractions Z over a component list and whether salts are included (an
// integer), outputs the solid mole fractions ZS, the moisture mole
// fractions ZM and the solid fraction SF; mode 0. Its stand-in routine
// precipitates nothing: ZS = 0, ZM = Z and SF = 0, with or without salts.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PSOLSPLT, 2, 3, 3, 2);

// T, P and the mole fractions in, one output:
// QZProc_PVISC_LIQ, the liquid viscosity (cP): ln mu = sum x_i ln mu_i, with
// mu_i = 0.89 cP for water and 0.01 MW_i cP for every other component at
// 25 C, each times exp(1800 (1/(T + 273.15) - 1/298.15));
// QZProc_PVISC_VAP, the vapour viscosity (cP): sum y_i mu_i / sum y_i with
// mu_i = 0.01 (MW_i/16)^0.5 ((T + 273.15)/298.15)^0.7;
// QZProc_PCP_MOL_LIQ, the liquid molar heat capacity (kJ/kmol/K):
// sum x_i cp_i with cp_i = 75.3 for water and 1.9 MW_i for every other
// component, each times 1 + 0.001 (T - 25).
// QZProc_PSURF_TENS, the liquid surface tension (N/m): sum x_i s_i / sum x_i
// with s_i = 0.072 for water and 0.02 (MW_i/50)^0.25 for every other
// component, each times exp(-0.0025 (T - 25)) exp(-1e-4 (P - 1.01325)), a
// smooth, positive function of every input.
// A temperature at or below absolute zero, or vapour (or, for the surface
// tension, liquid) mole fractions that sum to nothing, fail the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PVISC_LIQ, 3, 1, 1, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PVISC_VAP, 3, 1, 1, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PCP_MOL_LIQ, 3, 1, 1, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PSURF_TENS, 3, 1, 1, 2);

// The liquid surface tension (N/m) against its vapour: T, P, the liquid's and
// the vapour's mole fractions over one component list in, one output:
// QZProc_PSURF_TENS's tension of the liquid times 1 - 0.1 w, with
// w = m_V / (m_L + m_V) and m_L, m_V the mean molar weights sum x_i MW_i and
// sum y_i MW_i (a heavier vapour lowers the tension). Liquid mole fractions
// that sum to nothing, or vapour ones not of the list's size, fail the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PSURF_TENSY, 4, 1, 2, 2);

// The vapour's molar heat capacities (kJ/kmol/K), T, P and the mole fractions
// in, one output: QZProc_PCP_MOL_VAP at constant pressure, sum y_i cp_i with
// the ideal-gas cp_i = R (3.5 + 0.05 MW_i) (1 + 0.001 (T - 25)),
// R = 8.314 kJ/kmol/K; QZProc_PCV_MOL_VAP at constant volume, sum y_i
// (cp_i - R). A temperature at or below absolute zero fails the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PCP_MOL_VAP, 3, 1, 1, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PCV_MOL_VAP, 3, 1, 1, 2);

// The same for a liquid that holds polymer: T, P, the mole fractions, the
// zeroth moment, the segment flows and the second moment in, one output.
// QZProc_PVISC_MOL_LIQP is QZProc_PVISC_LIQ's viscosity times
// 1 + Mw/10000, Mw = second moment / zeroth moment the polymer's mean molar
// weight (0 without polymer: a zeroth moment at or below 0);
// QZProc_PDENS_MOL_LIQP is the mixture's liquid molar density (kmol/m3),
// QZProc_PDENS_MASS_LIQ's mass density over the mean molar weight;
// QZProc_PCP_MOL_LIQP is QZProc_PCP_MOL_LIQ's heat capacity. The segment
// flows change none of them.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PVISC_MOL_LIQP, 6, 1, 2, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PDENS_MOL_LIQP, 6, 1, 2, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PCP_MOL_LIQP, 6, 1, 2, 2);

// The mass density of a non-conventional solid (kg/m3): T, P, the mass
// fractions over the solid's component list and the proximate, ultimate,
// sulfur and general analyses (each by component, then attribute) in; out
// 1400 (1 - 1e-5 (T - 25)), whatever the analyses. Mass fractions that sum
// to nothing fail the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PDENS_MASS_NCSOLID, 7, 1, 9, 4);

// The mass enthalpy of a non-conventional solid (GJ/kg): the inputs of the
// mass density; a heat capacity of 1 kJ/kg/K from 25 C, 1e-6 (T - 25),
// whatever the analyses. Mass fractions that sum to nothing fail the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PENTH_MASS_NCSOLID, 7, 1, 9, 4);

// The molar density of a conventional solid mixture (kmol/m3): T, P and the
// mole fractions in; 2000 kg/m3 (1 - 1e-5 (T - 25)) over the mean molar
// weight.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PDENS_MOL_CISOL, 3, 1, 1, 2);

// The molar enthalpy of a conventional solid mixture (GJ/kmol): T, P and the
// mole fractions in; a heat capacity of 1 kJ/kg/K from 25 C, that is the
// mean molar weight times 1e-6 (T - 25).
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PENTH_MOL_CISOL, 3, 1, 1, 2);

// The vinyl chloride vessel's property procedures, T (C), P (bar) and the
// mole fractions over a component list in, one output; mode 0:
// QZProc_PDENS_MOL_LIQ, the liquid molar density (kmol/m3), the pure liquids
// of QZProc_PDENS_MASS_LIQ mixed by volume; QZProc_PDENS_MOL_VAP, the ideal
// gas's molar density 100 P / (8.314 (T + 273.15)) (kmol/m3);
// QZProc_PENTH_MOL_LIQ, the liquid molar enthalpy (GJ/kmol) from 25 C at
// QZProc_PCP_MOL_LIQ's heat capacity: 1e-6 cp (T - 25); QZProc_PCOND_LIQ,
// the liquid thermal conductivity (W/m/K): sum x_i k_i / sum x_i with
// k_i = 0.6 for water and 0.15 for every other component, times
// 1 - 0.001 (T - 25). A temperature at or below absolute zero (for the vapour
// density), or mole fractions that sum to nothing (no volume for the liquid
// density), fail the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PDENS_MOL_LIQ, 3, 1, 1, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PDENS_MOL_VAP, 3, 1, 1, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PENTH_MOL_LIQ, 3, 1, 1, 2);
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PCOND_LIQ, 3, 1, 1, 2);

// The molar weight of each segment of the list in whose properties call it
// runs (its option "SEGMENTS", in order): no inputs, one output over the
// segments; each the host's molar weight of the segment's name. A list whose
// segments are not the output's count fails the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PMOLWEIGHTS_SEG, 0, 1, 1, 2);

// The vapour pressure of each component (bar), T in, one output over the
// component list: 1.01325 exp(10 (1 - Tb/(T + 273.15))), Tb the normal
// boiling point, 373.15 K for water and 150 + 1.5 MW K for every other
// component. A temperature at or below absolute zero fails the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PVAP_PRESSURES, 1, 1, 1, 2);

// The flash at given temperature and vapour fraction, mode 100: T, the vapour
// fraction VF, the mole fractions Z and a rigour text (any) in; out the
// pressure, the vapour's and the two liquids' mole fractions, the second
// liquid's fraction and the molar enthalpies of the vapour and the two
// liquids. Its routine is Raoult's: K_i = p_i / P with QZProc_PVAP_PRESSURES'
// p_i, P the root between the dew and the bubble pressure of
// sum z_i (K_i - 1) / (1 + VF (K_i - 1)) = 0 (VF held to 0..1), x_i =
// z_i / (1 + VF (K_i - 1)), y_i = K_i x_i; one liquid, so both liquids are x
// and the second's fraction 0; the liquid enthalpy that of
// QZProc_PENTH_MOL_LIQ at x, the vapour's that at y plus sum y_i 10 R Tb_i
// 1e-6 (R = 8.314). Mole fractions that sum to nothing, or a temperature at
// or below absolute zero, fail the call.
QZ_PROCEDURE_LIST_CLASS(QZHOST_API, QZProc_PFLASH3TV, 4, 8, 4, 2);

namespace qzhost {
// The routines of these procedures, each under its names and interface level.
QZHOST_API std::span<const LibraryRoutine> PropertyRoutines();
}  // namespace qzhost
