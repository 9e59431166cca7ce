// What every procedure class of the library declares and defines besides the
// procedure template: copies and moves, its routine's names, the three
// argument tables, and where it has them analytic derivatives, a component
// list and its own pre- and post-call.
//
//   class QZ_EXPORT QZProc_NAME : public QZ_ProcedureTemplate<...> {
//     QZ_PROCEDURE_MEMBERS(QZProc_NAME)
//     QZ_PROCEDURE_CONSTRUCTOR(QZProc_NAME)
//     QZ_PROCEDURE_DERIVATIVES                   // where the routine returns them
//     QZ_PROCEDURE_PRECALL                       // where it runs at the pre-call
//   };
//
//   QZ_PROCEDURE_DEFINE_CONSTRUCTOR(QZProc_NAME)
//   QZ_PROCEDURE_DEFINE_ROUTINE(QZProc_NAME, "Library", "Routine",
//                               (types), (dimension counts), (write-back))
//   QZ_PROCEDURE_DEFINE_DERIVATIVES(QZProc_NAME)
//   QZ_PROCEDURE_DEFINE_PRECALL(QZProc_NAME)
//
// A class over a component list is declared whole, with its export macro and
// any further members, and defines QZ_PROCEDURE_DEFINE_LIST in place of the
// constructor:
//
//   QZ_PROCEDURE_LIST_CLASS(QZ_EXPORT, QZProc_NAME, inputs, outputs, dimension
//                           sizes, interface level, QZ_PROCEDURE_POSTCALL);
//   QZ_PROCEDURE_DEFINE_LIST(QZProc_NAME)
//
// A move copies: the template's buffers are copied, never taken over.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "host/procedures.h"
#include "base/owned.h"
#include "procedures/template.h"

namespace qz::proc {

// A table of N entries from a list of N values; `allowEmpty` lets an empty
// list stand for all zeros, `allowOne` a single value for every entry. Any
// other count stops the compilation.
template <std::size_t N, class T>
consteval std::array<T, N> Table(std::initializer_list<int> values, bool allowEmpty,
                                 bool allowOne) {
  std::array<T, N> table{};
  if (values.size() == N) {
    std::size_t i = 0;
    for (int v : values) table[i++] = static_cast<T>(v);
  } else if (values.size() == 1 && allowOne) {
    for (T& entry : table) entry = static_cast<T>(*values.begin());
  } else if (!(values.size() == 0 && allowEmpty)) {
    throw "a table needs one entry per position";
  }
  return table;
}

template <std::size_t N>
consteval int Sum(const std::array<std::uint8_t, N>& table) {
  int sum = 0;
  for (auto v : table) sum += v;
  return sum;
}

// The entry at `position`; 0 outside the table, which has nothing there.
template <class T, std::size_t N>
constexpr int Entry(const std::array<T, N>& table, int position) {
  return position >= 0 && static_cast<std::size_t>(position) < N ? static_cast<int>(table[position])
                                                                 : 0;
}

// A heap object of the class, freed through the library's allocator when
// released; made here, beside the class's own definitions, so that a model
// that calls the procedure instantiates nothing of the template. Null when
// there is no storage.
template <class P>
P* MakeOwned(bool construct, int mode, QZ_COMPONENTLISTNAME* list) {
  if constexpr (std::is_constructible_v<P, bool, int, QZ_COMPONENTLISTNAME*>)
    return ::qz::New<QZ_Owned<P>>(construct, mode, list);
  else
    return ::qz::New<QZ_Owned<P>>(construct, mode);
}

}  // namespace qz::proc

#define QZ_PROCEDURE_MEMBERS(CLASS)           \
 public:                                      \
  static CLASS* MakeOwned(bool construct, int mode, QZ_COMPONENTLISTNAME* list); \
  CLASS(const CLASS& other);                  \
  CLASS(CLASS&& other);                       \
  CLASS& operator=(const CLASS& other);       \
  CLASS& operator=(CLASS&& other);            \
  ~CLASS() override;                          \
  const char* ProcedureName() const override; \
  const char* DLLName() const override;       \
  static int Type(int position);              \
  static int Dimensions(int position);        \
  static bool IsVariableInput(int position);

// The constructor from the set-up flag and the mode.
#define QZ_PROCEDURE_CONSTRUCTOR(CLASS) CLASS(bool construct, int mode);

// A class that brackets every run of its routine with a properties call on
// the component list it is made with (borrowed, never released; may be null).
#define QZ_PROCEDURE_LIST_MEMBERS(CLASS)                         \
 public:                                                         \
  CLASS(bool construct, int mode, QZ_COMPONENTLISTNAME* list);   \
  QZ_COMPONENTLISTNAME* ComponentListName() const override;      \
                                                                 \
 private:                                                        \
  QZ_COMPONENTLISTNAME* m_pComponentList;                        \
                                                                 \
 public:

// The routine hands back its derivatives with its values.
#define QZ_PROCEDURE_DERIVATIVES    \
  static bool ReturnsDerivatives(); \
  void CreateDerivatives();         \
  void NegateDerivatives();

// The class runs its routine at the host's pre- or post-call.
#define QZ_PROCEDURE_PRECALL int Precall(bool flag) override;
#define QZ_PROCEDURE_POSTCALL int Postcall(bool flag) override;

// A class over a component list, exported by EXPORT: NIN inputs, NOUT
// outputs, NDIMS dimension sizes in one argument pass, interface LEVEL; the
// rest are further members (QZ_PROCEDURE_DERIVATIVES, QZ_PROCEDURE_POSTCALL).
#define QZ_PROCEDURE_LIST_CLASS(EXPORT, CLASS, NIN, NOUT, NDIMS, LEVEL, ...)              \
  class EXPORT CLASS                                                                      \
      : public QZ_ProcedureTemplate<CLASS, NIN, NOUT, NDIMS, QZ_ProcedureType_F, LEVEL> { \
    QZ_PROCEDURE_MEMBERS(CLASS)                                                           \
    QZ_PROCEDURE_LIST_MEMBERS(CLASS)                                                      \
    __VA_ARGS__                                                                           \
  }

#define QZ_PROCEDURE_DEFINE_CONSTRUCTOR(CLASS) \
  CLASS::CLASS(bool construct, int mode) { SetMode(construct, mode); }

#define QZ_PROCEDURE_DEFINE_LIST(CLASS)                                                     \
  CLASS::CLASS(bool construct, int mode, QZ_COMPONENTLISTNAME* list) : m_pComponentList(list) { \
    SetMode(construct, mode);                                                               \
  }                                                                                         \
  QZ_COMPONENTLISTNAME* CLASS::ComponentListName() const { return m_pComponentList; }

#define QZ_PROCEDURE_DEFINE(CLASS, LIBRARY, ROUTINE)             \
  CLASS* CLASS::MakeOwned(bool construct, int mode, QZ_COMPONENTLISTNAME* list) { \
    return ::qz::proc::MakeOwned<CLASS>(construct, mode, list);  \
  }                                                              \
  CLASS::CLASS(const CLASS& other) = default;                    \
  CLASS::CLASS(CLASS&& other) = default;                         \
  CLASS& CLASS::operator=(const CLASS& other) = default;         \
  CLASS& CLASS::operator=(CLASS&& other) = default;              \
  CLASS::~CLASS() = default;                                     \
  const char* CLASS::ProcedureName() const { return ROUTINE; }   \
  const char* CLASS::DLLName() const { return LIBRARY; }

#define QZ_PROCEDURE_UNPAREN(...) __VA_ARGS__

// The three argument tables, each a parenthesised list: the type code of
// every position (2 integer, 3 as 2, 4 real, 5 text), its dimension count
// (() when every position is a scalar; they add up to the class's dimension
// sizes), and for every input whether it is written back after a call (one
// value stands for all).
#define QZ_PROCEDURE_TABLES(CLASS, TYPES, DIMS, WRITES)                                       \
  int CLASS::Type(int position) {                                                             \
    static constexpr auto iTypes = ::qz::proc::Table<CLASS::TotalArgs(), std::uint8_t>(       \
        {QZ_PROCEDURE_UNPAREN TYPES}, false, false);                                          \
    return ::qz::proc::Entry(iTypes, position);                                               \
  }                                                                                           \
  int CLASS::Dimensions(int position) {                                                       \
    static constexpr auto nDims = ::qz::proc::Table<CLASS::TotalArgs(), std::uint8_t>(        \
        {QZ_PROCEDURE_UNPAREN DIMS}, true, false);                                            \
    static_assert(::qz::proc::Sum(nDims) + 1 == std::ssize(decltype(m_nDimSizes){}),           \
                  "the dimension counts add up to the class's dimension sizes");              \
    return ::qz::proc::Entry(nDims, position);                                                \
  }                                                                                           \
  bool CLASS::IsVariableInput(int position) {                                                 \
    static constexpr auto bIsVar =                                                            \
        ::qz::proc::Table<CLASS::InputArgs(), bool>({QZ_PROCEDURE_UNPAREN WRITES}, false, true); \
    return ::qz::proc::Entry(bIsVar, position) != 0;                                          \
  }

// The names and the three tables.
#define QZ_PROCEDURE_DEFINE_ROUTINE(CLASS, LIBRARY, ROUTINE, TYPES, DIMS, WRITES) \
  QZ_PROCEDURE_DEFINE(CLASS, LIBRARY, ROUTINE)                                    \
  QZ_PROCEDURE_TABLES(CLASS, TYPES, DIMS, WRITES)

#define QZ_PROCEDURE_DEFINE_DERIVATIVES(CLASS)                  \
  bool CLASS::ReturnsDerivatives() { return true; }             \
  void CLASS::CreateDerivatives() { HandleDerivatives(false); } \
  void CLASS::NegateDerivatives() { HandleDerivatives(true); }

// The pre- and post-call that run the routine.
#define QZ_PROCEDURE_DEFINE_PRECALL(CLASS) \
  int CLASS::Precall(bool flag) { return CallFn(QZ_ProcedureType::CallPre, flag); }
#define QZ_PROCEDURE_DEFINE_POSTCALL(CLASS) \
  int CLASS::Postcall(bool flag) { return CallFn(QZ_ProcedureType::CallPost, flag); }
