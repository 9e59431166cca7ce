#include "host/values.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/ceiling.h"
#include "host/foldhash.h"
#include "host/format.h"

const char* QZ_SpecName(QZ_SpecType spec) {
  switch (spec) {
    case QZ_Free: return "Free";
    case QZ_Initial: return "Initial";
    case QZ_Fixed: return "Fixed";
    case QZ_RateInitial: return "RateInitial";
  }
  return "Spec?";
}

bool QZ_IsSpecCode(int code) { return code == 1 || code == 2 || code == 4 || code == 8; }

namespace {
// A set past what may be made at all.
[[noreturn]] void RefuseSet(long long size) {
  throw qzhost::CeilingError(qzhost::CeilingMessage("a set", size, qzhost::SetBuildLimit()));
}
}  // namespace

// Scalars live in the value itself. Texts and sets live in storage that
// values share until one of them changes (copy on write): sets are copied
// often (iterators, lists, assignments) and changed seldom. The host drives
// models from one thread, so the count needs no lock.
//
// A set keeps its elements in insertion order and, once it is large enough
// to need one, a hashed index of them (texts without regard to case), so
// that membership and insertion stay constant in time. An integer range made
// as lo..hi is kept as its two ends until it changes: a model may make one
// far larger than the element ceiling only to have it refused.
struct SUValue::Impl {
  int refs = 1;
  std::string text;
  std::vector<std::string> strings;  // string set elements
  std::vector<int> integers;         // integer set elements
  bool range = false;                // integers are lo..hi, not yet made
  long long lo = 0;
  long long hi = -1;
  mutable bool indexed = false;
  mutable std::unordered_set<std::string, qzhost::detail::FoldHash, qzhost::detail::FoldEqual>
      stringIndex;
  mutable std::unordered_set<int> intIndex;
  mutable std::string printed;

  long long RangeSize() const { return hi - lo + 1; }
  void Index() const {
    if (indexed) return;
    stringIndex.clear();
    intIndex.clear();
    stringIndex.insert(strings.begin(), strings.end());
    intIndex.insert(integers.begin(), integers.end());
    indexed = true;
  }
  void Unindex() {
    indexed = false;
    stringIndex.clear();
    intIndex.clear();
  }
  bool HasString(std::string_view e) const {
    if (strings.size() < kIndexFrom) {
      for (const auto& s : strings)
        if (qzhost::detail::FoldEqual()(s, e)) return true;
      return false;
    }
    Index();
    return stringIndex.find(e) != stringIndex.end();
  }
  bool HasInteger(int e) const {
    if (range) return e >= lo && e <= hi;
    if (integers.size() < kIndexFrom) {
      for (int i : integers)
        if (i == e) return true;
      return false;
    }
    Index();
    return intIndex.count(e) != 0;
  }
  // The range made element by element, within the ceiling.
  void MakeRange() {
    if (!range) return;
    if (RangeSize() > qzhost::SetBuildLimit())
      RefuseSet(RangeSize());
    range = false;
    Unindex();
    integers.clear();
    integers.reserve(static_cast<std::size_t>(RangeSize()));
    for (long long i = lo; i <= hi; ++i) integers.push_back(static_cast<int>(i));
  }
  static constexpr std::size_t kIndexFrom = 16;
};

namespace {

bool EqualCI(const std::string& a, const std::string& b) {
  return qzhost::detail::FoldEqual()(a, b);
}

void Drop(SUValue::Impl* p) {
  if (p && --p->refs == 0) delete p;
}

const SUValue::Impl& Empty() {
  static const SUValue::Impl empty;
  return empty;
}

}  // namespace

SUValue::SUValue() = default;
SUValue::SUValue(double value) : m_type(QZ_VT_REAL), m_real(value) {}
SUValue::SUValue(int value) : m_type(QZ_VT_INTEGER), m_int(value) {}
SUValue::SUValue(bool value) : m_type(QZ_VT_LOGICAL), m_int(value ? 1 : 0) {}
SUValue::SUValue(const char* value) : m_type(QZ_VT_STRING), m_p(new Impl) {
  m_p->text = value ? value : "";
}
SUValue::SUValue(QZ_SpecType value) : m_type(QZ_VT_SPEC), m_int(static_cast<int>(value)) {}

SUValue::SUValue(const SUValue& other)
    : m_type(other.m_type), m_real(other.m_real), m_int(other.m_int), m_p(other.m_p) {
  if (m_p) ++m_p->refs;
}
SUValue::SUValue(SUValue&& other) noexcept
    : m_type(other.m_type), m_real(other.m_real), m_int(other.m_int), m_p(other.m_p) {
  other.m_p = nullptr;
  other.m_type = QZ_VT_NONE;
}
SUValue& SUValue::operator=(const SUValue& other) {
  if (this == &other) return *this;
  if (other.m_p) ++other.m_p->refs;
  Drop(m_p);
  m_p = other.m_p;
  m_type = other.m_type;
  m_real = other.m_real;
  m_int = other.m_int;
  return *this;
}
SUValue& SUValue::operator=(SUValue&& other) noexcept {
  if (this == &other) return *this;
  Drop(m_p);
  m_p = other.m_p;
  m_type = other.m_type;
  m_real = other.m_real;
  m_int = other.m_int;
  other.m_p = nullptr;
  other.m_type = QZ_VT_NONE;
  return *this;
}
SUValue::~SUValue() { Drop(m_p); }

void SUValue::Unshare() {
  if (!m_p) {
    m_p = new Impl;
  } else if (m_p->refs > 1) {
    Impl* own = new Impl(*m_p);
    own->refs = 1;
    --m_p->refs;
    m_p = own;
  }
  m_p->MakeRange();
}

int SUValue::ValueType() const { return m_type; }

double SUValue::Real() const {
  switch (m_type) {
    case QZ_VT_REAL: return m_real;
    case QZ_VT_INTEGER:
    case QZ_VT_SPEC:
    case QZ_VT_LOGICAL: return m_int;
    default: return 0.0;
  }
}

int SUValue::Integer() const {
  switch (m_type) {
    case QZ_VT_REAL: return static_cast<int>(m_real);
    case QZ_VT_INTEGER:
    case QZ_VT_SPEC:
    case QZ_VT_LOGICAL: return m_int;
    default: return 0;
  }
}

bool SUValue::Logical() const {
  if (m_type == QZ_VT_LOGICAL) return m_int != 0;
  return Real() != 0.0;
}

const char* SUValue::String() const {
  return m_type == QZ_VT_STRING && m_p ? m_p->text.c_str() : "";
}

QZ_SpecType SUValue::Spec() const {
  return m_type == QZ_VT_SPEC ? static_cast<QZ_SpecType>(m_int) : QZ_Free;
}

void SUValue::MakeStringSet() {
  Drop(m_p);
  m_p = new Impl;
  m_type = QZ_VT_SET | QZ_VT_STRING;
}

void SUValue::MakeIntegerSet() {
  Drop(m_p);
  m_p = new Impl;
  m_type = QZ_VT_SET | QZ_VT_INTEGER;
}

namespace {
void CheckGrowth(std::size_t size) {
  if (static_cast<long long>(size) >= qzhost::SetBuildLimit())
    RefuseSet(static_cast<long long>(size) + 1);
}
}  // namespace

void SUValue::AddElement(const char* element) {
  Unshare();
  std::string_view e = element ? element : "";
  if (m_p->HasString(e)) return;
  CheckGrowth(m_p->strings.size());
  m_p->strings.emplace_back(e);
  if (m_p->indexed) m_p->stringIndex.emplace(e);
}

void SUValue::AddElement(int element) {
  Unshare();
  if (m_p->HasInteger(element)) return;
  CheckGrowth(m_p->integers.size());
  m_p->integers.push_back(element);
  if (m_p->indexed) m_p->intIndex.insert(element);
}

int SUValue::SetSize() const {
  if (!(m_type & QZ_VT_SET) || !m_p) return 0;
  if (m_p->range)
    return static_cast<int>(std::min<long long>(m_p->RangeSize(), std::numeric_limits<int>::max()));
  return static_cast<int>((m_type & QZ_VT_STRING) == QZ_VT_STRING ? m_p->strings.size()
                                                                  : m_p->integers.size());
}

const char* SUValue::String(int index) const {
  if (index < 0 || index >= SetSize()) return "";
  if ((m_type & QZ_VT_STRING) == QZ_VT_STRING) return m_p->strings[index].c_str();
  // An integer element read as text.
  m_p->printed = std::to_string(Integer(index));
  return m_p->printed.c_str();
}

int SUValue::Integer(int index) const {
  if (index < 0 || index >= SetSize()) return 0;
  if ((m_type & QZ_VT_STRING) == QZ_VT_STRING) return std::atoi(m_p->strings[index].c_str());
  if (m_p->range) return static_cast<int>(m_p->lo + index);
  return m_p->integers[index];
}

SUValue& SUValue::operator+=(const SUValue& other) {
  if (!other.IsSet()) return *this;
  if (!IsSet()) {
    *this = other;
    return *this;
  }
  SUValue keep(other);  // `other` may share this value's storage
  if (keep.m_p && keep.m_p->range && keep.m_p->RangeSize() > qzhost::SetBuildLimit())
    RefuseSet(keep.m_p->RangeSize());
  Unshare();
  bool mineStrings = (m_type & QZ_VT_STRING) == QZ_VT_STRING;
  for (int i = 0; i < keep.SetSize(); ++i) {
    if (mineStrings)
      AddElement(keep.String(i));
    else
      AddElement(keep.Integer(i));
  }
  return *this;
}

SUValue& SUValue::Add(const char* element) {
  if (!IsSet()) MakeStringSet();
  Unshare();
  if ((m_type & QZ_VT_STRING) == QZ_VT_STRING) {
    AddElement(element);
  } else {
    int value = 0;
    const char* text = element ? element : "";
    auto res = std::from_chars(text, text + std::strlen(text), value);
    if (res.ec == std::errc() && *res.ptr == '\0') AddElement(value);
  }
  return *this;
}

SUValue& SUValue::operator*=(const SUValue& other) {
  if (!IsSet()) return *this;
  SUValue keep(other);  // `other` may share this value's storage
  if (m_p && m_p->range && keep.ValueType() == (QZ_VT_SET | QZ_VT_INTEGER)) {
    // A range keeps the other set's elements that lie in it, ascending,
    // without being made element by element.
    Impl* own = new Impl;
    if (keep.m_p && keep.m_p->range) {
      own->range = true;
      own->lo = std::max(m_p->lo, keep.m_p->lo);
      own->hi = std::min(m_p->hi, keep.m_p->hi);
    } else {
      for (int i = 0; i < keep.SetSize(); ++i)
        if (m_p->HasInteger(keep.Integer(i))) own->integers.push_back(keep.Integer(i));
      std::sort(own->integers.begin(), own->integers.end());
    }
    Drop(m_p);
    m_p = own;
    return *this;
  }
  Unshare();
  m_p->Unindex();
  if ((m_type & QZ_VT_STRING) == QZ_VT_STRING) {
    std::vector<std::string> kept;
    for (const auto& s : m_p->strings)
      if (keep >= s.c_str()) kept.push_back(s);
    m_p->strings = std::move(kept);
  } else {
    std::vector<int> kept;
    for (int i : m_p->integers)
      if (keep >= i) kept.push_back(i);
    m_p->integers = std::move(kept);
  }
  return *this;
}

SUValue& SUValue::operator-=(const SUValue& other) {
  if (!IsSet() || !other.IsSet()) return *this;
  SUValue keep(other);  // `other` may share this value's storage
  Unshare();
  m_p->Unindex();
  if ((m_type & QZ_VT_STRING) == QZ_VT_STRING) {
    std::vector<std::string> kept;
    for (const auto& s : m_p->strings)
      if (!(keep >= s.c_str())) kept.push_back(s);
    m_p->strings = std::move(kept);
  } else {
    std::vector<int> kept;
    for (int i : m_p->integers)
      if (!(keep >= i)) kept.push_back(i);
    m_p->integers = std::move(kept);
  }
  return *this;
}

int SUValue::PositionOf(const char* text) const {
  if (!m_p || !text || (m_type & QZ_VT_STRING) != QZ_VT_STRING) return -1;
  const auto& v = m_p->strings;
  if (v.empty()) return -1;
  auto at = reinterpret_cast<std::uintptr_t>(text);
  auto lo = reinterpret_cast<std::uintptr_t>(v.data());
  auto hi = reinterpret_cast<std::uintptr_t>(v.data() + v.size());
  if (at >= lo && at < hi) {  // a short text kept inside its element
    std::size_t i = (at - lo) / sizeof(std::string);
    if (v[i].c_str() == text) return static_cast<int>(i);
  }
  return -1;
}

int SUValue::operator>=(const char* element) const {
  if (!(m_type & QZ_VT_SET) || !m_p) return 0;
  if ((m_type & QZ_VT_STRING) == QZ_VT_STRING) return m_p->HasString(element ? element : "");
  if (!element) return 0;
  int value = 0;
  auto res = std::from_chars(element, element + std::strlen(element), value);
  if (res.ec != std::errc() || *res.ptr != '\0') return 0;
  return *this >= value;
}

int SUValue::operator>=(int element) const {
  if (!(m_type & QZ_VT_SET) || !m_p) return 0;
  if ((m_type & QZ_VT_STRING) == QZ_VT_STRING) {
    std::string e = std::to_string(element);
    return *this >= e.c_str();
  }
  return m_p->HasInteger(element);
}

bool SUValue::operator==(const SUValue& other) const {
  if (m_type != other.m_type) return false;
  switch (m_type) {
    case QZ_VT_NONE: return true;
    case QZ_VT_REAL: return m_real == other.m_real;
    case QZ_VT_INTEGER:
    case QZ_VT_SPEC:
    case QZ_VT_LOGICAL: return m_int == other.m_int;
    case QZ_VT_STRING: return std::strcmp(String(), other.String()) == 0;
    default: {
      const Impl& a = m_p ? *m_p : Empty();
      const Impl& b = other.m_p ? *other.m_p : Empty();
      if (&a == &b) return true;
      if (a.range && b.range) return a.lo == b.lo && a.hi == b.hi;
      int n = SetSize();
      if (a.strings.size() != b.strings.size() || n != other.SetSize()) return false;
      for (std::size_t i = 0; i < a.strings.size(); ++i)
        if (!EqualCI(a.strings[i], b.strings[i])) return false;
      if ((m_type & QZ_VT_STRING) != QZ_VT_STRING)
        for (int i = 0; i < n; ++i)
          if (Integer(i) != other.Integer(i)) return false;
      return true;
    }
  }
}

int SUValue::CompareCI(const char* a, const char* b) {
  if (!a) a = "";
  if (!b) b = "";
  auto fold = [](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? u + 32 : u;
  };
  for (;; ++a, ++b) {
    int ca = fold(*a);
    int cb = fold(*b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

const char* SUValue::Text() const {
  std::string out;
  switch (m_type) {
    case QZ_VT_NONE: out = "(none)"; break;
    case QZ_VT_REAL: out = qzhost::FormatReal(m_real); break;
    case QZ_VT_INTEGER: out = std::to_string(m_int); break;
    case QZ_VT_LOGICAL: out = m_int ? "true" : "false"; break;
    case QZ_VT_STRING: out = qzhost::Quote(String()); break;
    case QZ_VT_SPEC: out = QZ_SpecName(static_cast<QZ_SpecType>(m_int)); break;
    default: {
      bool strings = (m_type & QZ_VT_STRING) == QZ_VT_STRING;
      int n = SetSize();
      // A set past the ceiling (refused wherever it goes) by its size.
      if (n > qzhost::SetBuildLimit()) {
        out = "{" + std::to_string(m_p->range ? m_p->RangeSize() : n) + " elements}";
        break;
      }
      out = "{";
      for (int i = 0; i < n; ++i) {
        if (i) out += ",";
        out += strings ? qzhost::Quote(m_p->strings[i]) : std::to_string(Integer(i));
      }
      out += "}";
    }
  }
  // The printed text is kept in the value's own storage.
  if (!m_p) m_p = new Impl;
  m_p->printed = std::move(out);
  return m_p->printed.c_str();
}

QZ_SetValue::QZ_SetValue() { MakeStringSet(); }
QZ_SetValue::~QZ_SetValue() = default;
QZ_StrSetValue::~QZ_StrSetValue() = default;
QZ_IntSetValue::~QZ_IntSetValue() = default;

QZ_SetValue::QZ_SetValue(const SUValue& value) : SUValue(value) {
  if (!IsSet()) MakeStringSet();
}

namespace {

// Splits a valid text into its elements: each element is closed by a double
// quote; text after the last quote is an unclosed element and is kept too.
std::vector<std::string> ValidElements(const char* text) {
  std::vector<std::string> out;
  if (!text) return out;
  std::string cur;
  const char* p = text;
  for (; *p; ++p) {
    if (*p == '"') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool ParseInt(const std::string& s, int& out) {
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

}  // namespace

QZ_StrSetValue::QZ_StrSetValue(const char* validText) {
  for (const auto& e : ValidElements(validText)) AddElement(e.c_str());
}

QZ_IntSetValue::QZ_IntSetValue(int lo, int hi) {
  MakeIntegerSet();
  if (hi < lo) return;
  m_p->range = true;
  m_p->lo = lo;
  m_p->hi = hi;
}

QZ_IntSetValue::QZ_IntSetValue(const char* validText) {
  MakeIntegerSet();
  int last = 0;
  bool haveLast = false;
  for (const auto& e : ValidElements(validText)) {
    int value = 0;
    if (!e.empty() && e[0] == ':') {
      // Closes the range opened by the element before it.
      if (haveLast && ParseInt(e.substr(1), value) &&
          static_cast<long long>(value) - last > qzhost::SetBuildLimit())
        RefuseSet(static_cast<long long>(value) - last + 1);
      if (haveLast && ParseInt(e.substr(1), value))
        for (long long i = static_cast<long long>(last) + 1; i <= value; ++i)
          AddElement(static_cast<int>(i));
      haveLast = false;
      continue;
    }
    if (ParseInt(e, value)) {
      AddElement(value);
      last = value;
      haveLast = true;
    }
  }
}

QZ_Value::QZ_Value(double value, int context, int level, int ordinal)
    : m_value(value), m_context(context), m_level(level), m_ordinal(ordinal) {}
QZ_Value::QZ_Value(int value, int context, int level, int ordinal)
    : m_value(value), m_context(context), m_level(level), m_ordinal(ordinal) {}
QZ_Value::QZ_Value(bool value, int context, int level, int ordinal)
    : m_value(value), m_context(context), m_level(level), m_ordinal(ordinal) {}
QZ_Value::QZ_Value(const char* value, int context, int level, int ordinal)
    : m_value(value), m_context(context), m_level(level), m_ordinal(ordinal) {}
QZ_Value::QZ_Value(QZ_SpecType value, int context, int level, int ordinal)
    : m_value(value), m_context(context), m_level(level), m_ordinal(ordinal) {}
QZ_Value::QZ_Value(const SUValue& value, int context, int level, int ordinal)
    : m_value(value), m_context(context), m_level(level), m_ordinal(ordinal) {}
QZ_Value::QZ_Value(double value, int word) : m_value(value), m_context(word) {}
QZ_Value::QZ_Value(const char* value, int word) : m_value(value), m_context(word) {}
QZ_Value::QZ_Value(const SUValue& value, int word) : m_value(value), m_context(word) {}
QZ_Value::QZ_Value(const QZ_Value& other) = default;
QZ_Value& QZ_Value::operator=(const QZ_Value& other) = default;
QZ_Value::~QZ_Value() = default;
void QZ_Value::ResetValue(double value) { m_value = SUValue(value); }
void QZ_Value::ResetValue(const char* value) { m_value = SUValue(value); }

// Going over a set past the ceiling, which no array may be dimensioned
// over, is refused as making it would be.
QZ_SetIter::QZ_SetIter(const SUValue& set) : m_set(set) {
  if (m_set.SetSize() > qzhost::SetBuildLimit())
    RefuseSet(m_set.SetSize());
}
QZ_SetIter::~QZ_SetIter() = default;

bool QZ_SetIter::Next() {
  if (m_pos + 1 >= m_set.SetSize()) {
    m_pos = m_set.SetSize();
    return false;
  }
  ++m_pos;
  return true;
}

int QZ_SetIter::Size() const { return m_set.SetSize(); }
const char* QZ_SetIter::String() const { return m_set.String(m_pos); }
int QZ_SetIter::Integer() const { return m_set.Integer(m_pos); }

QZ_StringSetIter::QZ_StringSetIter(const SUValue& set) : QZ_SetIter(set) {}
QZ_StringSetIter::~QZ_StringSetIter() = default;
QZ_IntegerSetIter::QZ_IntegerSetIter(const SUValue& set) : QZ_SetIter(set) {}
QZ_IntegerSetIter::~QZ_IntegerSetIter() = default;
