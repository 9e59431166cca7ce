// A text usable as a template argument ("DPMAX" in global<"DPMAX">), and
// texts joined at compile time.
#pragma once

#include <array>
#include <cstddef>

namespace qz {

template <std::size_t N>
struct FixedString {
  char text[N]{};
  constexpr FixedString(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr const char* c_str() const { return text; }
};

// Both texts must be given (not null).
constexpr bool SameText(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

constexpr std::size_t Length(const char* s) {
  std::size_t n = 0;
  while (s[n]) ++n;
  return n;
}

// The texts of Parts::parts joined into one: JoinedText<P>::text.data().
template <class Parts>
struct JoinedText {
  static constexpr std::size_t size() {
    std::size_t n = 1;
    for (const char* p : Parts::parts) n += Length(p);
    return n;
  }
  static constexpr std::array<char, size()> build() {
    std::array<char, size()> out{};
    std::size_t k = 0;
    for (const char* p : Parts::parts)
      for (std::size_t i = 0; p[i]; ++i) out[k++] = p[i];
    return out;
  }
  static constexpr std::array<char, size()> text = build();
};

}  // namespace qz
