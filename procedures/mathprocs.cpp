// The smooth-function and vessel-geometry procedures: their routines, their
// argument tables and their derivative members.

#include "procedures/mathprocs.h"

#define QZ_MATHPROC_LIST(...) __VA_ARGS__

// What every class defines: copies and moves (the template's), the names,
// and the three tables, one byte per argument (bIsVar one per input).
#define QZ_MATHPROC_DEFINE(CLASS, DLL, ROUTINE, TYPES, DIMS, VARIABLE) \
  CLASS::CLASS(const CLASS& other) = default;                          \
  CLASS::CLASS(CLASS&& other) = default;                               \
  CLASS& CLASS::operator=(const CLASS& other) = default;               \
  CLASS& CLASS::operator=(CLASS&& other) = default;                    \
  CLASS::~CLASS() = default;                                           \
  const char* CLASS::ProcedureName() const { return ROUTINE; }         \
  const char* CLASS::DLLName() const { return DLL; }                   \
  int CLASS::Type(int position) {                                      \
    static const unsigned char iTypes[] = {QZ_MATHPROC_LIST TYPES};    \
    static_assert(sizeof iTypes == TotalArgs());                       \
    return iTypes[position];                                           \
  }                                                                    \
  int CLASS::Dimensions(int position) {                                \
    static const unsigned char nDims[] = {QZ_MATHPROC_LIST DIMS};      \
    static_assert(sizeof nDims == TotalArgs());                        \
    return nDims[position];                                            \
  }                                                                    \
  bool CLASS::IsVariableInput(int position) {                          \
    static const bool bIsVar[] = {QZ_MATHPROC_LIST VARIABLE};          \
    static_assert(sizeof bIsVar == InputArgs());                       \
    return bIsVar[position];                                           \
  }

// ... with the constructor from the set-up flag and the mode.
#define QZ_MATHPROC_DEFINE_CLASS(CLASS, DLL, ROUTINE, TYPES, DIMS, VARIABLE) \
  CLASS::CLASS(bool construct, int mode) { SetMode(construct, mode); }       \
  QZ_MATHPROC_DEFINE(CLASS, DLL, ROUTINE, TYPES, DIMS, VARIABLE)

#define QZ_MATHPROC_DEFINE_DERIVATIVES(CLASS)                   \
  bool CLASS::ReturnsDerivatives() { return true; }             \
  void CLASS::CreateDerivatives() { HandleDerivatives(false); } \
  void CLASS::NegateDerivatives() { HandleDerivatives(true); }

// ---------------------------------------------------------------------------
// "Stocklib"

QZ_MATHPROC_DEFINE_CLASS(QZProc_PDIVIDE, "Stocklib", "QL81IF_spdivi", (4, 4, 4), (0, 0, 0), (1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PDIVIDE)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PMINRAMP, "Stocklib", "QL81IF_spminrmp", (4, 4, 4, 4), (0, 0, 0, 0),
                         (1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PMINRAMP)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PMINRAMPA, "Stocklib", "QL81IF_spminarm", (4, 4, 4, 4, 4),
                         (0, 0, 0, 0, 0), (1, 1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PMINRAMPA)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PQSPEC, "Stocklib", "QL81IF_spqspc", (4, 4, 4, 4, 4, 4),
                         (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PQSPEC)
bool QZProc_PQSPEC::AlwaysCall() { return true; }

QZ_MATHPROC_DEFINE_CLASS(QZProc_PCHAIRX, "Stocklib", "QL81IF_spchrx",
                         (4, 4, 4, 4, 4, 4, 4, 2, 4, 4), (0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                         (0, 1, 1, 1, 0, 1, 1, 0))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PCHAIRX)
bool QZProc_PCHAIRX::AlwaysCall() { return true; }

QZ_MATHPROC_DEFINE_CLASS(QZProc_PL12CHAIRX, "Stocklib", "QL81IF_spl12x",
                         (4, 4, 4, 4, 4, 4, 4, 4, 4), (0, 0, 0, 0, 0, 0, 0, 0, 0),
                         (0, 1, 1, 1, 1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PL12CHAIRX)
bool QZProc_PL12CHAIRX::AlwaysCall() { return true; }

QZ_MATHPROC_DEFINE_CLASS(QZProc_PLEVVES, "Stocklib", "QL81IF_splevv", (4, 4, 4, 5, 5, 4),
                         (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PLEVVES)

QZProc_PVTVOL::QZProc_PVTVOL(bool construct, int mode, QZ_COMPONENTLISTNAME* components)
    : m_pComponentList(components) {
  SetMode(construct, mode);
}
QZ_MATHPROC_DEFINE(QZProc_PVTVOL, "Stocklib", "QL81IF_spvtvol", (4, 4, 5, 4), (0, 0, 0, 0),
                   (1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PVTVOL)
QZ_COMPONENTLISTNAME* QZProc_PVTVOL::ComponentListName() const { return m_pComponentList; }

QZ_MATHPROC_DEFINE_CLASS(QZProc_PWETAREAVES, "Stocklib", "QL81IF_spwav", (4, 4, 4, 5, 5, 4),
                         (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PWETAREAVES)

// ---------------------------------------------------------------------------
// "Fluxion"

QZ_MATHPROC_DEFINE_CLASS(QZProc_PPSPEC, "Fluxion", "QL81IF_sppspc", (4, 4, 4, 4, 4),
                         (0, 0, 0, 0, 0), (1, 1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PPSPEC)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PRAMP, "Fluxion", "QL81IF_spramp", (4, 4, 4, 4, 4, 4),
                         (0, 0, 0, 0, 0, 0), (1, 0, 0, 0, 0))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PRAMP)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PSQRT, "Fluxion", "QL81IF_spsqrt", (4, 4), (0, 0), (1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PSQRT)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PLIMIT_ABS, "Fluxion", "QL81IF_splim_abs", (4, 4, 4, 4),
                         (0, 0, 0, 0), (1, 0, 0))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PLIMIT_ABS)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PMIN, "Fluxion", "QL81IF_sppmin", (4, 2, 4), (1, 0, 0), (1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PMIN)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PMULT2D, "Fluxion", "QL81IF_spmatr", (4, 4, 4), (2, 1, 1), (1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PMULT2D)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PPROD, "Fluxion", "QL81IF_spprod", (4, 4, 4), (1, 2, 1), (1, 1))

QZ_MATHPROC_DEFINE_CLASS(QZProc_PPROD1, "Fluxion", "QL81IF_spprd1", (4, 4, 4), (1, 1, 0), (1, 1))

QZ_MATHPROC_DEFINE_CLASS(QZProc_PDISTL_FACT, "Fluxion", "QL81IF_sprecv", (4, 2, 4), (1, 0, 1),
                         (1, 0))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PDISTL_FACT)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PDISTL_FEED, "Fluxion", "QL81IF_spdisf", (4, 4, 4, 4, 4, 4, 4, 4),
                         (1, 1, 0, 1, 1, 1, 1, 1), (1, 1, 1, 1, 1, 1))

QZ_MATHPROC_DEFINE_CLASS(QZProc_PDISTL_QUAL, "Fluxion", "QL81IF_spqual", (4, 4, 4, 4, 4, 4),
                         (0, 0, 0, 0, 0, 0), (1, 1, 1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PDISTL_QUAL)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PEFFP, "Fluxion", "QL81IF_speffp", (4, 4, 4, 4), (0, 0, 0, 0),
                         (1, 1, 1))
QZ_MATHPROC_DEFINE_DERIVATIVES(QZProc_PEFFP)

QZ_MATHPROC_DEFINE_CLASS(QZProc_PRFAC, "Fluxion", "QL81IF_sprfac", (4, 4, 4), (1, 1, 0), (1, 1))
