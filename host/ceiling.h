// The ceiling on what one run may allocate for index sets and array
// elements. No index set may hold more elements than the ceiling, and the
// elements of all arrays alive together may not pass it; a set or array that
// would is refused with a host error naming it and its size.
//
// The default, ten million elements, keeps a run of this host within a few
// gigabytes; a large but plausible model (a column of 100 stages and 50
// components) stays below a million.
#pragma once

#include <stdexcept>
#include <string>

#include "host/api.h"

namespace qzhost {

inline constexpr long long kDefaultMaxElements = 10'000'000;

QZHOST_API void SetMaxElements(long long ceiling);  // 1 or more
QZHOST_API long long MaxElements();
// The most elements a set value may be made with at all: the ceiling, but
// never less than the default, so that a small ceiling still lets the types'
// own lists be made (a set past the ceiling is refused where it is stored).
QZHOST_API long long SetBuildLimit();
// The elements of all arrays alive now.
QZHOST_API long long LiveArrayElements();

// Thrown where a set would be made larger than the ceiling.
class QZHOST_API CeilingError : public std::length_error {
 public:
  explicit CeilingError(const std::string& what) : std::length_error(what) {}
};

// "a set of N elements passes the ceiling of M elements (--max-elements)".
QZHOST_API std::string CeilingMessage(const char* what, long long size);
QZHOST_API std::string CeilingMessage(const char* what, long long size, long long ceiling);

namespace detail {
void CountArrayElements(long long delta);
}  // namespace detail

}  // namespace qzhost
