// Procedures over a component list: the user routines of reaction kinetics,
// heat flux, pressure gradient, holdup and profile of the stirred-tank,
// plug-flow, column and batch blocks, and property routines that give one
// value per component. Their routines live in the outside routine library
// "Fluxion" ("fluxion" for the profile routine).
//
// Each class is the procedure template over its own argument table with one
// member of its own: the component list of the model that builds it, which
// the object neither owns nor changes. Every run of the routine is bracketed
// by that list's properties call (none when the list is null). The routines
// return no derivatives: the Jacobian of the procedure equations comes from
// forward differences.
//
// A model builds an object as every procedure-call statement does (see
// procedures/template.h), with its own component list:
//
//   QZProc_PVKUSR counting(true, 50, &ComponentList());    // SetUpEquations
//   auto* p = qz::New<QZProc_PVKUSR>(false, 50, &ComponentList());  // JacPattern
//
// The tables take positions from 0; type codes 2 integer, 4 real, 5 text;
// dimensions 0 scalar, 1 vector, 2 matrix (its elements one flat sequence,
// the first index fastest). IsVariableInput answers for inputs; outside
// its table each accessor answers 0.
#pragma once

#include "base/export.h"
#include "procedures/declare.h"

// Stirred-tank user kinetics, built by the user-reaction sub-model of a
// stirred tank (mode 50): with the additional flash, then without it for one,
// two and three phases (phase code and PROPCALC added, one to three phase
// compositions after Z). Output: one reaction rate per component.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PVKUSR, 25, 1, 8, 1, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PVKUSR1, 27, 1, 8, 1, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PVKUSR2, 29, 1, 10, 1, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PVKUSR3, 30, 1, 11, 1, QZ_PROCEDURE_POSTCALL);

// Plug-flow user kinetics of one reactor element, the same four variants
// (mode 50). Output: one reaction rate per component (per unit length).
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBUSR, 32, 1, 8, 2, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBUSR1, 34, 1, 8, 2, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBUSR2, 36, 1, 10, 2, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBUSR3, 37, 1, 11, 2, QZ_PROCEDURE_POSTCALL);

// Column user kinetics: of the user-reaction sub-model of a column block
// (mode 50), and of a column stage with two or three phases (mode 10).
// Output: one reaction rate per component.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PKDXKUSER, 28, 1, 8, 1);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PKDKUSR, 21, 1, 9, 1, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PKDKUS3, 24, 1, 10, 1, QZ_PROCEDURE_POSTCALL);

// Batch reactor: user kinetics (one rate per component) and the user heat
// flux (the duty, then the user profile values); mode 50.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PKLUSR, 23, 1, 8, 2, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PKLQFLUX_USER, 18, 2, 4, 2, QZ_PROCEDURE_POSTCALL);

// Plug-flow coolant side: the user heat flux at one node (the flux, then the
// node's user variables; mode 50), and the user pressure gradient (three
// outputs: two scalars and a vector).
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBQFLUX_USER, 46, 2, 6, 2, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBDPDZ_USER, 47, 3, 6, 2, QZ_PROCEDURE_POSTCALL);

// Plug-flow user holdup and profile routines: one real output each.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBHLD_USER, 25, 1, 3, 2, QZ_PROCEDURE_POSTCALL);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PTBPROFILE, 3, 1, 2, 2);

// Properties per component. QZProc_PENTH_MOLAR: the molar enthalpy of every
// component of the list at a temperature and a pressure, of the liquid
// (integer 0) or the vapour (1); mode 0; it writes no input back.
// QZProc_PFKCALC: three reals (one a vector) and an integer give one real.
// QZProc_PDORNEK: two texts, an integer and seven reals (one a vector) give a
// vector, a matrix and two more vectors.
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PENTH_MOLAR, 3, 1, 1, 1);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PFKCALC, 4, 1, 1, 1);
QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_PDORNEK, 10, 4, 6, 1);
