// The procedures over a component list: names, argument tables and the few
// operations of their own. Each table is checked at compile time: one type and
// one dimension count per position, the dimension counts adding up to the
// number of dimension sizes the class was declared with.

#include "procedures/kinprocs.h"

// ROUTINE in LIBRARY; WRITES: whether the inputs may be written back after a
// call; TYPES and DIMS: one entry per position, outputs last.
#define QZ_DEFINE_LIST_PROCEDURE(NAME, ROUTINE, LIBRARY, WRITES, TYPES, DIMS) \
  QZ_PROCEDURE_DEFINE_LIST(NAME)                                              \
  QZ_PROCEDURE_DEFINE(NAME, LIBRARY, ROUTINE)                                 \
  QZ_PROCEDURE_TABLES(NAME, TYPES, DIMS, (WRITES))

// ---------------------------------------------------------------------------
// Stirred-tank user kinetics.

// BLOCKID RXID | V V_REAC_FR T P Z(c) F COEF(c,r) DBLKINT DBLKREAL INTWORK RELWORK USERV
// DRINT DRREAL INTWRK RELWRK NRTY BETA VF LF VV VL UOM | out RATE(c)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PVKUSR, "QL81IF_spvkusr", "Fluxion", true,
                         (5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4,
                          2, 4),
                         (0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                          0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR)

// BLOCKID RXID IVALIDPHASES PROPCALC | the rest as QZProc_PVKUSR from V on
QZ_DEFINE_LIST_PROCEDURE(QZProc_PVKUSR1, "QL81IF_spvkusr1", "Fluxion", true,
                         (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4,
                          4, 4, 2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0,
                          0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR1)

// As QZProc_PVKUSR1 with two phase compositions after Z (Y X, or X1 X2)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PVKUSR2, "QL81IF_spvkusr2", "Fluxion", true,
                         (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4,
                          4, 4, 4, 4, 2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0,
                          0, 0, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR2)

// As QZProc_PVKUSR1 with Y X1 X2 after Z
QZ_DEFINE_LIST_PROCEDURE(QZProc_PVKUSR3, "QL81IF_spvkusr3", "Fluxion", true,
                         (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2,
                          4, 4, 4, 4, 4, 2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0,
                          0, 0, 0, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR3)

// ---------------------------------------------------------------------------
// Plug-flow user kinetics.

// BLOCKID RXID NCTYPE NTUBE L EL XCURR DIAM VOIDAGE RHOM_CAT TCOOL T P Z(c) F COEF(c,r)
// DBLKINT DBLKREAL INTWORK RELWORK USERV DRINT DRREAL INTWRK RELWRK NRTY BETA VF LF VV VL UOM
// | out RATE(c)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBUSR, "QL81IF_sptbusr", "Fluxion", true,
                         (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2,
                          2, 2, 4, 4, 4, 4, 4, 2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0,
                          0, 0, 0, 0, 0, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR)

// BLOCKID RXID IVALIDPHASES PROPCALC | the rest as QZProc_PTBUSR from NCTYPE on
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBUSR1, "QL81IF_sptbusr1", "Fluxion", true,
                         (5, 5, 2, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4,
                          4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1,
                          1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR1)

// As QZProc_PTBUSR1 with two phase compositions after Z (X1 X2, or Y X)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBUSR2, "QL81IF_sptbusr2", "Fluxion", true,
                         (5, 5, 2, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2,
                          2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 1, 1, 0, 0,
                          0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR2)

// As QZProc_PTBUSR1 with Y X1 X2 after Z
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBUSR3, "QL81IF_sptbusr3", "Fluxion", true,
                         (5, 5, 2, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2,
                          2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 2, 1, 1, 0,
                          0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR3)

// ---------------------------------------------------------------------------
// Column user kinetics.

// STAGENUMBER BLOCKID RXID V T P Z(c) F COEF(c,r) DBLKINT DBLKREAL INTWORK RELWORK USERV
// DRINT DRREAL INTWRK RELWRK NRTY BETA VF LF DISTI_IHLBAS DISTI_IHVBAS DISTR_HLDLIQ
// DISTR_HLDVAP DISTR_TIMLIQ DISTR_TIMVAP | out RATE(c)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PKDXKUSER, "QL81IF_spkdxkuser", "Fluxion", true,
                         (2, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 2, 2,
                          4, 4, 4, 4, 4),
                         (0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
                          0, 0, 0, 0, 1))

// RCTID STAGENUMBER T P VF F_OUT X(c) Y(c) COEF(c,r) LHOLDBASIS LIQREACHOLDUP RESTIMEL
// VHOLDBASIS VAPREACHOLDUP RESTIMEV INTV REALV INTBV REALBV NINTW NREALW | out RATE(c) or RATEU(c)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PKDKUSR, "QL81IF_spkdkusr", "Fluxion", true,
                         (5, 2, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2, 2, 4),
                         (0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKDKUSR)

// RCTID STAGENUMBER T P VF LF1 LF2 F_OUT X1 X2 Y COEF(c,r) | the rest as QZProc_PKDKUSR
QZ_DEFINE_LIST_PROCEDURE(QZProc_PKDKUS3, "QL81IF_SPKDKUS3", "Fluxion", true,
                         (5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2, 2,
                          4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0,
                          1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKDKUS3)

// ---------------------------------------------------------------------------
// Batch reactor user kinetics and heat flux.

// As QZProc_PVKUSR without V and V_REAC_FR
QZ_DEFINE_LIST_PROCEDURE(QZProc_PKLUSR, "QL81IF_spklusr", "Fluxion", true,
                         (5, 5, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
                         (0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKLUSR)

// BLOCKID T P Z(c) M VF BETA RHOM HM MW VV VL VS T_HRS QINTPARM QRELPARM NIQWK NRQWK
// | out Q, PROFVAL
QZ_DEFINE_LIST_PROCEDURE(QZProc_PKLQFLUX_USER, "QL81IF_spklqflux_user", "Fluxion", true,
                         (5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4, 4),
                         (0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKLQFLUX_USER)

// ---------------------------------------------------------------------------
// Plug-flow heat flux and pressure gradient.

// BLOCKID ICOOL_TYPE L DIAM_(i) L_PROFILE(i) ANGLE ELEVATION ROUGHNESS AFRAC NTUBE VOIDAGE
// DIA_PART SPHERICITY; the process stream at node 0 (T P Z(c) F VF RHOM HM MW) and at node i;
// the coolant's inlet (T P Z(c) F VF RHOM HM MW) and its node i (T P VF RHOM HM); INTQ REALQ
// NIWORKQ NRWORKQ | out Q_FLUX(i), UVARS(i, k)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBQFLUX_USER, "QL81IF_sptbqflux_user", "Fluxion", true,
                         (5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                          4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                          0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBQFLUX_USER)

// As QZProc_PTBQFLUX_USER with an integer third, a real before the two user
// vectors and a second scalar output
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBDPDZ_USER, "QL81IF_sptbdpdz_user", "Fluxion", true,
                         (5, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                          4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4,
                          4, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                          0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0,
                          0, 1))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBDPDZ_USER)

// ---------------------------------------------------------------------------
// Plug-flow holdup and profile.

// A text, nineteen reals with a vector among them, two vectors and two
// integers | out one real
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBHLD_USER, "QL81IF_sptbhld_user", "Fluxion", true,
                         (5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2,
                          2, 4),
                         (0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0,
                          0, 0))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBHLD_USER)

// A real and two vectors | out one real
QZ_DEFINE_LIST_PROCEDURE(QZProc_PTBPROFILE, "QL81IF_spTBProfile", "fluxion", true, (4, 4, 4, 4),
                         (0, 1, 1, 0))

// ---------------------------------------------------------------------------
// Properties per component.

// T_STD P_STD phase (0 liquid, 1 vapour) | out HL(c) or HV(c)
QZ_DEFINE_LIST_PROCEDURE(QZProc_PENTH_MOLAR, "QL81IF_spenth_molar", "Fluxion", false,
                         (4, 4, 2, 4), (0, 0, 0, 1))

// Two reals, a vector and an integer | out one real
QZ_DEFINE_LIST_PROCEDURE(QZProc_PFKCALC, "QL81IF_SPFKCAL", "Fluxion", true, (4, 4, 4, 2, 4),
                         (0, 0, 1, 0, 0))

// A text, an integer, three reals, a vector, three reals, a text | out a vector, a matrix and two
// vectors
QZ_DEFINE_LIST_PROCEDURE(QZProc_PDORNEK, "QL81IF_dornek", "Fluxion", true,
                         (5, 2, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4),
                         (0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 1, 1))
