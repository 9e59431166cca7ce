#include "host/values.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Values share their storage until one of them changes (copy on write): sets
// are copied often (iterators, lists, assignments) and changed seldom. The
// host drives models from one thread, so the count needs no lock.
struct SUValue::Impl {
  int refs = 1;
  int type = QZ_VT_NONE;
  double real = 0.0;
  int integer = 0;
  bool logical = false;
  std::string text;
  std::vector<std::string> strings;  // string set elements
  std::vector<int> integers;         // integer set elements
  mutable std::string printed;
};

namespace {

bool EqualCI(const std::string& a, const std::string& b) {
  return SUValue::CompareCI(a.c_str(), b.c_str()) == 0;
}

}  // namespace

SUValue::SUValue() : m_p(new Impl) {}
SUValue::SUValue(double value) : m_p(new Impl) {
  m_p->type = QZ_VT_REAL;
  m_p->real = value;
}
SUValue::SUValue(int value) : m_p(new Impl) {
  m_p->type = QZ_VT_INTEGER;
  m_p->integer = value;
}
SUValue::SUValue(bool value) : m_p(new Impl) {
  m_p->type = QZ_VT_LOGICAL;
  m_p->logical = value;
}
SUValue::SUValue(const char* value) : m_p(new Impl) {
  m_p->type = QZ_VT_STRING;
  m_p->text = value ? value : "";
}
SUValue::SUValue(QZ_SpecType value) : m_p(new Impl) {
  m_p->type = QZ_VT_SPEC;
  m_p->integer = static_cast<int>(value);
}
static void Drop(SUValue::Impl* p) {
  if (p && --p->refs == 0) delete p;
}

SUValue::SUValue(const SUValue& other) : m_p(other.m_p ? other.m_p : new Impl) {
  if (other.m_p) ++m_p->refs;
}
SUValue::SUValue(SUValue&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
SUValue& SUValue::operator=(const SUValue& other) {
  if (m_p != other.m_p) {
    Impl* shared = other.m_p ? other.m_p : new Impl;
    if (other.m_p) ++shared->refs;
    Drop(m_p);
    m_p = shared;
  }
  return *this;
}
SUValue& SUValue::operator=(SUValue&& other) noexcept {
  if (this != &other) {
    Drop(m_p);
    m_p = other.m_p;
    other.m_p = nullptr;
  }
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
}

// A moved-from value reads as no value.
static const SUValue::Impl* ImplOf(const SUValue::Impl* p) {
  static const SUValue::Impl empty;
  return p ? p : &empty;
}

int SUValue::ValueType() const { return ImplOf(m_p)->type; }

double SUValue::Real() const {
  const Impl* p = ImplOf(m_p);
  switch (p->type) {
    case QZ_VT_REAL: return p->real;
    case QZ_VT_INTEGER:
    case QZ_VT_SPEC: return p->integer;
    case QZ_VT_LOGICAL: return p->logical ? 1.0 : 0.0;
    default: return 0.0;
  }
}

int SUValue::Integer() const {
  const Impl* p = ImplOf(m_p);
  switch (p->type) {
    case QZ_VT_REAL: return static_cast<int>(p->real);
    case QZ_VT_INTEGER:
    case QZ_VT_SPEC: return p->integer;
    case QZ_VT_LOGICAL: return p->logical ? 1 : 0;
    default: return 0;
  }
}

bool SUValue::Logical() const {
  const Impl* p = ImplOf(m_p);
  if (p->type == QZ_VT_LOGICAL) return p->logical;
  return Real() != 0.0;
}

const char* SUValue::String() const {
  const Impl* p = ImplOf(m_p);
  return p->type == QZ_VT_STRING ? p->text.c_str() : "";
}

QZ_SpecType SUValue::Spec() const {
  const Impl* p = ImplOf(m_p);
  return p->type == QZ_VT_SPEC ? static_cast<QZ_SpecType>(p->integer) : QZ_Free;
}

void SUValue::MakeStringSet() {
  Drop(m_p);
  m_p = new Impl;
  m_p->type = QZ_VT_SET | QZ_VT_STRING;
}

void SUValue::MakeIntegerSet() {
  Drop(m_p);
  m_p = new Impl;
  m_p->type = QZ_VT_SET | QZ_VT_INTEGER;
}

void SUValue::AddElement(const char* element) {
  Unshare();
  std::string e = element ? element : "";
  for (const auto& s : m_p->strings)
    if (EqualCI(s, e)) return;
  m_p->strings.push_back(std::move(e));
}

void SUValue::AddElement(int element) {
  Unshare();
  for (int i : m_p->integers)
    if (i == element) return;
  m_p->integers.push_back(element);
}

int SUValue::SetSize() const {
  const Impl* p = ImplOf(m_p);
  if (!(p->type & QZ_VT_SET)) return 0;
  return static_cast<int>((p->type & QZ_VT_STRING) == QZ_VT_STRING ? p->strings.size()
                                                                    : p->integers.size());
}

const char* SUValue::String(int index) const {
  const Impl* p = ImplOf(m_p);
  if (index < 0 || index >= SetSize()) return "";
  if ((p->type & QZ_VT_STRING) == QZ_VT_STRING) return p->strings[index].c_str();
  // An integer element read as text.
  p->printed = std::to_string(p->integers[index]);
  return p->printed.c_str();
}

int SUValue::Integer(int index) const {
  const Impl* p = ImplOf(m_p);
  if (index < 0 || index >= SetSize()) return 0;
  if ((p->type & QZ_VT_STRING) == QZ_VT_STRING) return std::atoi(p->strings[index].c_str());
  return p->integers[index];
}

SUValue& SUValue::operator+=(const SUValue& other) {
  if (!other.IsSet()) return *this;
  if (!IsSet()) {
    *this = other;
    return *this;
  }
  SUValue keep(other);  // `other` may share this value's storage
  Unshare();
  const Impl* o = ImplOf(keep.m_p);
  bool mineStrings = (m_p->type & QZ_VT_STRING) == QZ_VT_STRING;
  for (int i = 0; i < keep.SetSize(); ++i) {
    if (mineStrings)
      AddElement(keep.String(i));
    else
      AddElement((o->type & QZ_VT_STRING) == QZ_VT_STRING ? std::atoi(o->strings[i].c_str())
                                                          : o->integers[i]);
  }
  return *this;
}

SUValue& SUValue::Add(const char* element) {
  if (!IsSet()) MakeStringSet();
  Unshare();
  if ((m_p->type & QZ_VT_STRING) == QZ_VT_STRING) {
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
  Unshare();
  if ((m_p->type & QZ_VT_STRING) == QZ_VT_STRING) {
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

int SUValue::operator>=(const char* element) const {
  const Impl* p = ImplOf(m_p);
  if (!(p->type & QZ_VT_SET)) return 0;
  if ((p->type & QZ_VT_STRING) == QZ_VT_STRING) {
    for (const auto& s : p->strings)
      if (CompareCI(s.c_str(), element) == 0) return 1;
    return 0;
  }
  if (!element) return 0;
  int value = 0;
  auto res = std::from_chars(element, element + std::strlen(element), value);
  if (res.ec != std::errc() || *res.ptr != '\0') return 0;
  return *this >= value;
}

int SUValue::operator>=(int element) const {
  const Impl* p = ImplOf(m_p);
  if (!(p->type & QZ_VT_SET)) return 0;
  if ((p->type & QZ_VT_STRING) == QZ_VT_STRING) {
    std::string e = std::to_string(element);
    return *this >= e.c_str();
  }
  for (int i : p->integers)
    if (i == element) return 1;
  return 0;
}

bool SUValue::operator==(const SUValue& other) const {
  const Impl* a = ImplOf(m_p);
  const Impl* b = ImplOf(other.m_p);
  if (a->type != b->type) return false;
  switch (a->type) {
    case QZ_VT_NONE: return true;
    case QZ_VT_REAL: return a->real == b->real;
    case QZ_VT_INTEGER:
    case QZ_VT_SPEC: return a->integer == b->integer;
    case QZ_VT_LOGICAL: return a->logical == b->logical;
    case QZ_VT_STRING: return a->text == b->text;
    default:
      if (a->strings.size() != b->strings.size() || a->integers != b->integers) return false;
      for (std::size_t i = 0; i < a->strings.size(); ++i)
        if (!EqualCI(a->strings[i], b->strings[i])) return false;
      return true;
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
  const Impl* p = ImplOf(m_p);
  std::string out;
  switch (p->type) {
    case QZ_VT_NONE: out = "(none)"; break;
    case QZ_VT_REAL: out = qzhost::FormatReal(p->real); break;
    case QZ_VT_INTEGER: out = std::to_string(p->integer); break;
    case QZ_VT_LOGICAL: out = p->logical ? "true" : "false"; break;
    case QZ_VT_STRING: out = qzhost::Quote(p->text); break;
    case QZ_VT_SPEC: out = QZ_SpecName(static_cast<QZ_SpecType>(p->integer)); break;
    default: {
      out = "{";
      bool strings = (p->type & QZ_VT_STRING) == QZ_VT_STRING;
      int n = SetSize();
      for (int i = 0; i < n; ++i) {
        if (i) out += ",";
        out += strings ? qzhost::Quote(p->strings[i]) : std::to_string(p->integers[i]);
      }
      out += "}";
    }
  }
  p->printed = std::move(out);
  return p->printed.c_str();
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
  // A range has no repeats.
  for (long long i = lo; i <= hi; ++i) m_p->integers.push_back(static_cast<int>(i));
}

QZ_IntSetValue::QZ_IntSetValue(const char* validText) {
  MakeIntegerSet();
  int last = 0;
  bool haveLast = false;
  for (const auto& e : ValidElements(validText)) {
    int value = 0;
    if (!e.empty() && e[0] == ':') {
      // Closes the range opened by the element before it.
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

QZ_SetIter::QZ_SetIter(const SUValue& set) : m_set(set) {}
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
