// The procedures over a component list: names, argument tables and the few
// operations of their own. Each table is checked at compile time: one type and
// one dimension count per position, the dimension counts adding up to the
// number of dimension sizes the class was declared with.

#include "procedures/kinprocs.h"

// ---------------------------------------------------------------------------
// Stirred-tank user kinetics.

// BLOCKID RXID | V V_REAC_FR T P Z(c) F COEF(c,r) DBLKINT DBLKREAL INTWORK RELWORK USERV
// DRINT DRREAL INTWRK RELWRK NRTY BETA VF LF VV VL UOM | out RATE(c)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PVKUSR)
QZ_PROCEDURE_DEFINE_ROUTINE(
    QZProc_PVKUSR, "Fluxion", "QL81IF_spvkusr",
    (5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
    (0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR)

// BLOCKID RXID IVALIDPHASES PROPCALC | the rest as QZProc_PVKUSR from V on
QZ_PROCEDURE_DEFINE_LIST(QZProc_PVKUSR1)
QZ_PROCEDURE_DEFINE_ROUTINE(
    QZProc_PVKUSR1, "Fluxion", "QL81IF_spvkusr1",
    (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
    (0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR1)

// As QZProc_PVKUSR1 with two phase compositions after Z (Y X, or X1 X2)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PVKUSR2)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PVKUSR2, "Fluxion", "QL81IF_spvkusr2",
                            (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4,
                             4, 4, 4, 4, 2, 4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0,
                             0, 0, 0, 0, 0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR2)

// As QZProc_PVKUSR1 with Y X1 X2 after Z
QZ_PROCEDURE_DEFINE_LIST(QZProc_PVKUSR3)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PVKUSR3, "Fluxion", "QL81IF_spvkusr3",
                            (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2,
                             4, 4, 4, 4, 4, 2, 4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0,
                             0, 0, 0, 0, 0, 0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PVKUSR3)

// ---------------------------------------------------------------------------
// Plug-flow user kinetics.

// BLOCKID RXID NCTYPE NTUBE L EL XCURR DIAM VOIDAGE RHOM_CAT TCOOL T P Z(c) F COEF(c,r)
// DBLKINT DBLKREAL INTWORK RELWORK USERV DRINT DRREAL INTWRK RELWRK NRTY BETA VF LF VV VL UOM
// | out RATE(c)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBUSR)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PTBUSR, "Fluxion", "QL81IF_sptbusr",
                            (5, 5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2,
                             2, 2, 4, 4, 4, 4, 4, 2, 4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR)

// BLOCKID RXID IVALIDPHASES PROPCALC | the rest as QZProc_PTBUSR from NCTYPE on
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBUSR1)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PTBUSR1, "Fluxion", "QL81IF_sptbusr1",
                            (5, 5, 2, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4,
                             4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1,
                             1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR1)

// As QZProc_PTBUSR1 with two phase compositions after Z (X1 X2, or Y X)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBUSR2)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PTBUSR2, "Fluxion", "QL81IF_sptbusr2",
                            (5, 5, 2, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2,
                             2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 1, 1, 0, 0,
                             0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR2)

// As QZProc_PTBUSR1 with Y X1 X2 after Z
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBUSR3)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PTBUSR3, "Fluxion", "QL81IF_sptbusr3",
                            (5, 5, 2, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2,
                             2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 2, 1, 1, 0,
                             0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBUSR3)

// ---------------------------------------------------------------------------
// Column user kinetics.

// STAGENUMBER BLOCKID RXID V T P Z(c) F COEF(c,r) DBLKINT DBLKREAL INTWORK RELWORK USERV
// DRINT DRREAL INTWRK RELWRK NRTY BETA VF LF DISTI_IHLBAS DISTI_IHVBAS DISTR_HLDLIQ
// DISTR_HLDVAP DISTR_TIMLIQ DISTR_TIMVAP | out RATE(c)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PKDXKUSER)
QZ_PROCEDURE_DEFINE_ROUTINE(
    QZProc_PKDXKUSER, "Fluxion", "QL81IF_spkdxkuser",
    (2, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 2, 2, 4, 4, 4, 4, 4),
    (0, 0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), (true))

// RCTID STAGENUMBER T P VF F_OUT X(c) Y(c) COEF(c,r) LHOLDBASIS LIQREACHOLDUP RESTIMEL
// VHOLDBASIS VAPREACHOLDUP RESTIMEV INTV REALV INTBV REALBV NINTW NREALW | out RATE(c) or RATEU(c)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PKDKUSR)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PKDKUSR, "Fluxion", "QL81IF_spkdkusr",
                            (5, 2, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2, 2, 4),
                            (0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKDKUSR)

// RCTID STAGENUMBER T P VF LF1 LF2 F_OUT X1 X2 Y COEF(c,r) | the rest as QZProc_PKDKUSR
QZ_PROCEDURE_DEFINE_LIST(QZProc_PKDKUS3)
QZ_PROCEDURE_DEFINE_ROUTINE(
    QZProc_PKDKUS3, "Fluxion", "QL81IF_SPKDKUS3",
    (5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4, 2, 4, 4, 4, 4, 4, 4, 2, 2, 4),
    (0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1), (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKDKUS3)

// ---------------------------------------------------------------------------
// Batch reactor user kinetics and heat flux.

// As QZProc_PVKUSR without V and V_REAC_FR
QZ_PROCEDURE_DEFINE_LIST(QZProc_PKLUSR)
QZ_PROCEDURE_DEFINE_ROUTINE(
    QZProc_PKLUSR, "Fluxion", "QL81IF_spklusr",
    (5, 5, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 4, 4, 2, 2, 2, 4, 4, 4, 4, 4, 2, 4),
    (0, 0, 0, 0, 1, 0, 2, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1), (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKLUSR)

// BLOCKID T P Z(c) M VF BETA RHOM HM MW VV VL VS T_HRS QINTPARM QRELPARM NIQWK NRQWK
// | out Q, PROFVAL
QZ_PROCEDURE_DEFINE_LIST(QZProc_PKLQFLUX_USER)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PKLQFLUX_USER, "Fluxion", "QL81IF_spklqflux_user",
                            (5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4, 4),
                            (0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1), (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PKLQFLUX_USER)

// ---------------------------------------------------------------------------
// Plug-flow heat flux and pressure gradient.

// BLOCKID ICOOL_TYPE L DIAM_(i) L_PROFILE(i) ANGLE ELEVATION ROUGHNESS AFRAC NTUBE VOIDAGE
// DIA_PART SPHERICITY; the process stream at node 0 (T P Z(c) F VF RHOM HM MW) and at node i;
// the coolant's inlet (T P Z(c) F VF RHOM HM MW) and its node i (T P VF RHOM HM); INTQ REALQ
// NIWORKQ NRWORKQ | out Q_FLUX(i), UVARS(i, k)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBQFLUX_USER)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PTBQFLUX_USER, "Fluxion", "QL81IF_sptbqflux_user",
                            (5, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                             4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4,
                             4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                             0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0,
                             1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBQFLUX_USER)

// As QZProc_PTBQFLUX_USER with an integer third, a real before the two user
// vectors and a second scalar output
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBDPDZ_USER)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PTBDPDZ_USER, "Fluxion", "QL81IF_sptbdpdz_user",
                            (5, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                             4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4,
                             4, 4),
                            (0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                             0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0,
                             0, 1),
                            (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBDPDZ_USER)

// ---------------------------------------------------------------------------
// Plug-flow holdup and profile.

// A text, nineteen reals with a vector among them, two vectors and two
// integers | out one real
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBHLD_USER)
QZ_PROCEDURE_DEFINE_ROUTINE(
    QZProc_PTBHLD_USER, "Fluxion", "QL81IF_sptbhld_user",
    (5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4),
    (0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0), (true))
QZ_PROCEDURE_DEFINE_POSTCALL(QZProc_PTBHLD_USER)

// A real and two vectors | out one real
QZ_PROCEDURE_DEFINE_LIST(QZProc_PTBPROFILE)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PTBPROFILE, "fluxion", "QL81IF_spTBProfile", (4, 4, 4, 4),
                            (0, 1, 1, 0), (true))

// ---------------------------------------------------------------------------
// Properties per component.

// T_STD P_STD phase (0 liquid, 1 vapour) | out HL(c) or HV(c)
QZ_PROCEDURE_DEFINE_LIST(QZProc_PENTH_MOLAR)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PENTH_MOLAR, "Fluxion", "QL81IF_spenth_molar", (4, 4, 2, 4),
                            (0, 0, 0, 1), (false))

// Two reals, a vector and an integer | out one real
QZ_PROCEDURE_DEFINE_LIST(QZProc_PFKCALC)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PFKCALC, "Fluxion", "QL81IF_SPFKCAL", (4, 4, 4, 2, 4),
                            (0, 0, 1, 0, 0), (true))

// A text, an integer, three reals, a vector, three reals, a text | out a vector, a matrix and two
// vectors
QZ_PROCEDURE_DEFINE_LIST(QZProc_PDORNEK)
QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_PDORNEK, "Fluxion", "QL81IF_dornek",
                            (5, 2, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4),
                            (0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 1, 1), (true))
