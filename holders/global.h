// Links to flowsheet-wide globals: one QZ_Global<T> member per global a
// model binds, T the global's type. The member owns nothing; it registers the
// global's name and the host links it to the one global of that name.
//
// The table of the globals (holders/globals.def) gives every global its type,
// the value every binding model assigns and its description, so a model's
// global members are checked against it at compile time.
#pragma once

#include <cstdint>
#include <exception>
#include <type_traits>

#include "base/export.h"
#include "base/fixed_string.h"
#include "base/owned.h"
#include "holders/references.h"
#include "host/properties.h"

template <class T>
class QZ_EXPORT QZ_Global : public QZ_GlobalBase {
 public:
  QZ_Global() : QZ_GlobalBase(nullptr) {}
  ~QZ_Global() override {}
  QZ_Global(const QZ_Global& other) : QZ_GlobalBase(other) {}
  QZ_ASSIGNMENTS(QZ_Global)
  // The linked global; the host reports the use of an unlinked member.
  T& operator*() { return qz::Linked<T>(GlobalLink(), *this); }

  // A new T with its own defaults, owned by the caller; null when it cannot
  // be allocated. Defined in the library only, so that the object always
  // comes from the library's allocator.
  QZ_VarParamProp* NewGlobalInstance() override;
};
QZ_ASSIGNMENTS_DEFINE(template <class T>, QZ_GlobalBase, , QZ_Global<T>)

// The kinds of globals, instantiated in the library.
#define QZ_GLOBAL_TYPE(T) extern template class QZ_Global<T>;
#include "holders/globaltypes.def"
#undef QZ_GLOBAL_TYPE

// The current value of the linked global.
template <class T>
decltype(auto) v(QZ_Global<T>& g) {
  return v(*g);
}

namespace qz {

enum class GlobalKind { Real, Integer, Logical, Text, Set, Variable };

struct GlobalDef {
  const char* name;
  const char* type;
  GlobalKind kind;
  double real;
  int integer;
  bool logical;
  const char* text;
  int spec;
  const char* description;
};

namespace globals {
constexpr GlobalDef Real(const char* n, const char* t, double v, int s, const char* d) {
  return {n, t, GlobalKind::Real, v, 0, false, nullptr, s, d};
}
constexpr GlobalDef Variable(const char* n, const char* t, double v, int s, const char* d) {
  return {n, t, GlobalKind::Variable, v, 0, false, nullptr, s, d};
}
constexpr GlobalDef Integer(const char* n, const char* t, int v, int s, const char* d) {
  return {n, t, GlobalKind::Integer, 0.0, v, false, nullptr, s, d};
}
constexpr GlobalDef Logical(const char* n, const char* t, bool v, int s, const char* d) {
  return {n, t, GlobalKind::Logical, 0.0, 0, v, nullptr, s, d};
}
constexpr GlobalDef Text(const char* n, const char* t, const char* v, int s, const char* d) {
  return {n, t, GlobalKind::Text, 0.0, 0, false, v, s, d};
}
constexpr GlobalDef Set(const char* n, const char* t, const char* v, int s, const char* d) {
  return {n, t, GlobalKind::Set, 0.0, 0, false, v, s, d};
}

inline constexpr GlobalDef kTable[] = {
#define QZ_GLOBAL_DEF(NAME, TYPE, KIND, VALUE, SPEC, DESC) KIND(#NAME, #TYPE, VALUE, SPEC, DESC),
#include "holders/globals.def"
#undef QZ_GLOBAL_DEF
};
inline constexpr int kCount = sizeof kTable / sizeof kTable[0];

consteval int Find(const char* name) {
  for (int i = 0; i < kCount; ++i)
    if (SameText(kTable[i].name, name)) return i;
  return -1;
}
}  // namespace globals

// The tag of a global member in a model's member list: m(EPS, global<"EPS">).
template <FixedString Name>
struct GlobalTag {
  static constexpr int index = globals::Find(Name.c_str());
  static_assert(index >= 0, "no such flowsheet-wide global");
  static constexpr const GlobalDef& def = globals::kTable[index];
};

template <FixedString Name>
inline constexpr GlobalTag<Name> global{};

// Assigns a global the value of its table row, with the next ordinals (a
// variable global takes a second one for its spec code).
QZ_EXPORT void AssignGlobal(QZ_VarParamProp& global, const GlobalDef& def, int context, int level,
                            int& ordinal);

}  // namespace qz

using qz::global;
