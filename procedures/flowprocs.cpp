// The flow and equipment procedures: names, argument tables and the few
// operations some of them add to the template.

#include "procedures/flowprocs.h"

// Copies and moves (a move copies), the destructor and the names.
#define QZ_FLOW_PROCEDURE(CLASS, ROUTINE)                                                  \
  CLASS::CLASS(const CLASS& other) = default;                                              \
  CLASS::CLASS(CLASS&& other) : CLASS(static_cast<const CLASS&>(other)) {}                 \
  CLASS& CLASS::operator=(const CLASS& other) = default;                                   \
  CLASS& CLASS::operator=(CLASS&& other) { return *this = static_cast<const CLASS&>(other); } \
  CLASS::~CLASS() = default;                                                               \
  const char* CLASS::ProcedureName() const { return ROUTINE; }                             \
  const char* CLASS::DLLName() const { return "Fluxion"; }

#define QZ_UNPAREN(...) __VA_ARGS__

// The three argument tables: the type code and the dimension count of every
// position, and whether each input is written back after a call. Dimension
// tables given as () are all zero.
#define QZ_ARGUMENT_TABLES(CLASS, TYPES, DIMS, WRITE)                     \
  int CLASS::Type(int position) {                                         \
    static const unsigned char iTypes[] = {QZ_UNPAREN TYPES};             \
    static_assert(sizeof iTypes == CLASS::TotalArgs(), "iTypes");         \
    return iTypes[position];                                              \
  }                                                                       \
  int CLASS::Dimensions(int position) {                                   \
    static const unsigned char nDims[CLASS::TotalArgs()] = {QZ_UNPAREN DIMS}; \
    return nDims[position];                                               \
  }                                                                       \
  bool CLASS::IsVariableInput(int position) {                             \
    static const bool bIsVar[] = {QZ_UNPAREN WRITE};                      \
    static_assert(sizeof bIsVar == CLASS::InputArgs(), "bIsVar");         \
    return bIsVar[position];                                              \
  }

// ---------------------------------------------------------------------------
// Valve characteristic.

QZProc_PUSRVAL::QZProc_PUSRVAL(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PUSRVAL, "QL81IF_spvalve")
QZ_ARGUMENT_TABLES(QZProc_PUSRVAL, (2, 4, 4, 4, 4, 4, 2, 4), (0, 1, 1, 0, 0, 0, 0, 0),
                   (1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe pressure drop, holdup and conversion.

QZProc_PDPCONST::QZProc_PDPCONST(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PDPCONST, "QL81IF_SPDPCONST")
QZ_ARGUMENT_TABLES(QZProc_PDPCONST,
                   (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4), (),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZProc_PDPDZFR::QZProc_PDPDZFR(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PDPDZFR, "QL81IF_SPDPDZFR")
QZ_ARGUMENT_TABLES(QZProc_PDPDZFR,
                   (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4), (),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZProc_PHLD::QZProc_PHLD(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PHLD, "QL81IF_SPHLD")
QZ_ARGUMENT_TABLES(QZProc_PHLD, (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4), (),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZProc_PCONV::QZProc_PCONV(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PCONV, "QL81IF_SPPCONV")
QZ_ARGUMENT_TABLES(QZProc_PCONV,
                   (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                   (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Tray hydraulics.

QZProc_PHYDRA::QZProc_PHYDRA(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PHYDRA, "QL81IF_sphydr")
QZ_ARGUMENT_TABLES(QZProc_PHYDRA,
                   (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                   (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZProc_PHYDRAP::QZProc_PHYDRAP(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PHYDRAP, "QL81IF_sphydrp")
QZ_ARGUMENT_TABLES(QZProc_PHYDRAP,
                   (5, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4),
                   (), (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe friction factor and pressure gradient.

QZProc_PPIPCBR::QZProc_PPIPCBR(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PPIPCBR, "QL81IF_SPPCBR")
QZ_ARGUMENT_TABLES(QZProc_PPIPCBR, (4, 4, 4), (), (1, 1))

QZProc_PPIPINT::QZProc_PPIPINT(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PPIPINT, "QL81IF_SPPINT")
QZ_ARGUMENT_TABLES(QZProc_PPIPINT,
                   (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4), (),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

QZProc_PPIPINT3::QZProc_PPIPINT3(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PPIPINT3, "QL81IF_SPPINT3")
QZ_ARGUMENT_TABLES(QZProc_PPIPINT3,
                   (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4, 4), (),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Pipe momentum.

QZProc_PPIPMOM::QZProc_PPIPMOM(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PPIPMOM, "QL81IF_SPPMOM")
QZ_ARGUMENT_TABLES(QZProc_PPIPMOM,
                   (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 4, 4), (),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

int QZProc_PPIPMOM::Precall(bool flag) { return CallFn(QZ_ProcedureType::CallPre, flag); }

// ---------------------------------------------------------------------------
// Sonic velocity.

#define QZ_SONIC_PROCEDURE(CLASS, ROUTINE)                                           \
  CLASS::CLASS(bool construct, int mode, QZ_COMPONENTLISTNAME* list)                 \
      : m_pComponentList(list) {                                                     \
    SetMode(construct, mode);                                                        \
  }                                                                                  \
  QZ_COMPONENTLISTNAME* CLASS::ComponentListName() const { return m_pComponentList; } \
  QZ_FLOW_PROCEDURE(CLASS, ROUTINE)

QZ_SONIC_PROCEDURE(QZProc_PPSONIC, "QL81IF_SPPSON")
QZ_ARGUMENT_TABLES(QZProc_PPSONIC, (4, 4, 4, 4, 2, 4), (0, 0, 1, 0, 0, 0), (1, 1, 1, 1, 1))

QZ_SONIC_PROCEDURE(QZProc_PPSONICH, "QL81IF_SPPSONH")
QZ_ARGUMENT_TABLES(QZProc_PPSONICH, (4, 4, 4, 4, 2, 4), (0, 0, 1, 0, 0, 0), (1, 1, 1, 1, 1))

QZ_SONIC_PROCEDURE(QZProc_PPSONICHP, "QL81IF_SPPSONHP")
QZ_ARGUMENT_TABLES(QZProc_PPSONICHP, (4, 4, 4, 4, 2, 4, 4, 4, 4), (0, 0, 1, 0, 0, 0, 1, 0, 0),
                   (1, 1, 1, 1, 1, 1, 1, 1))

// ---------------------------------------------------------------------------
// Relief-flow integration and viscosity correction.

QZProc_PSIMPSON_INTEGRATION::QZProc_PSIMPSON_INTEGRATION(bool construct, int mode) {
  SetMode(construct, mode);
}
QZ_FLOW_PROCEDURE(QZProc_PSIMPSON_INTEGRATION, "QL81IF_psimpint")
QZ_ARGUMENT_TABLES(QZProc_PSIMPSON_INTEGRATION, (4, 4, 4, 4, 4, 4, 4, 4, 4, 4), (),
                   (1, 1, 1, 1, 0, 0, 0))

QZProc_PDIENER_INTEGRATION::QZProc_PDIENER_INTEGRATION(bool construct, int mode) {
  SetMode(construct, mode);
}
QZ_FLOW_PROCEDURE(QZProc_PDIENER_INTEGRATION, "QL81IF_pdienerint")
QZ_ARGUMENT_TABLES(QZProc_PDIENER_INTEGRATION, (4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4), (),
                   (1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0))

QZProc_PVISCCORR::QZProc_PVISCCORR(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PVISCCORR, "QL81IF_spvisccorr")
QZ_ARGUMENT_TABLES(QZProc_PVISCCORR, (4, 4), (), (0))

// ---------------------------------------------------------------------------
// Machine curves.

QZProc_PPCURVE::QZProc_PPCURVE(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PPCURVE, "QL81IF_sppcurve")
QZ_ARGUMENT_TABLES(QZProc_PPCURVE, (5, 2, 2, 2, 5, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4),
                   (0, 0, 0, 1, 0, 0, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

bool QZProc_PPCURVE::ReturnsDerivatives() { return true; }
void QZProc_PPCURVE::CreateDerivatives() { HandleDerivatives(false); }
void QZProc_PPCURVE::NegateDerivatives() { HandleDerivatives(true); }
int QZProc_PPCURVE::Precall(bool flag) { return CallFn(QZ_ProcedureType::CallPre, flag); }
int QZProc_PPCURVE::Postcall(bool flag) { return CallFn(QZ_ProcedureType::CallPost, flag); }

QZProc_PPUMPCURVE::QZProc_PPUMPCURVE(bool construct, int mode) { SetMode(construct, mode); }
QZ_FLOW_PROCEDURE(QZProc_PPUMPCURVE, "QL81IF_sppumpcurve")
QZ_ARGUMENT_TABLES(QZProc_PPUMPCURVE, (5, 2, 2, 2, 4, 4, 4, 4, 4, 4, 5, 4),
                   (0, 0, 0, 1, 0, 1, 2, 2, 2, 0, 0, 0),
                   (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))

bool QZProc_PPUMPCURVE::ReturnsDerivatives() { return true; }
void QZProc_PPUMPCURVE::CreateDerivatives() { HandleDerivatives(false); }
void QZProc_PPUMPCURVE::NegateDerivatives() { HandleDerivatives(true); }
int QZProc_PPUMPCURVE::Precall(bool flag) { return CallFn(QZ_ProcedureType::CallPre, flag); }
