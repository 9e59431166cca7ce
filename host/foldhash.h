// Hashing and comparing texts without regard to case (ASCII letters), for
// the host's hashed sets and array lookups; both take views, so a lookup
// needs no copy.
#pragma once

#include <cstddef>
#include <string_view>

namespace qzhost::detail {

inline unsigned char Fold(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + 32) : u;
}

struct FoldHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const {
    std::size_t h = static_cast<std::size_t>(1469598103934665603ull);
    for (char c : s) h = (h ^ Fold(c)) * static_cast<std::size_t>(1099511628211ull);
    return h;
  }
};

struct FoldEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
  }
};

}  // namespace qzhost::detail
