// Values the host passes to and takes from models: plain values and sets
// (SUValue and its set forms), spec codes, the assignment value
// QZ_Value and the set iterators.
//
// Every class here keeps its storage behind a pointer that only host code
// allocates and frees, so objects may live on the model library's stack or
// inside its objects without mixing the two allocators.
#pragma once

#include <cstdint>

#include "host/api.h"

// Spec codes. Assignments give 4 to what a model fixes and 1 to what
// it frees again; 2 and 8 are the two initial-condition spec codes of a
// state variable.
enum QZ_SpecType : int {
  QZ_Free = 1,
  QZ_Initial = 2,
  QZ_Fixed = 4,
  QZ_RateInitial = 8,
};

QZHOST_API const char* QZ_SpecName(QZ_SpecType spec);  // "Free", "Fixed", ...
QZHOST_API bool QZ_IsSpecCode(int code);

// Value type flags of SUValue::ValueType().
enum : int {
  QZ_VT_NONE = 0,
  QZ_VT_INTEGER = 2,
  QZ_VT_STRING = 5,     // the flags 1 and 4
  QZ_VT_SET = 8,        // or'ed with the element type
  QZ_VT_REAL = 16,
  QZ_VT_LOGICAL = 32,
  QZ_VT_SPEC = 64,
};

// A value: real, integer, logical, text, spec code or a set of
// texts or integers (set algebra, membership and size).
class QZHOST_API SUValue {
 public:
  SUValue();
  SUValue(double value);
  SUValue(int value);
  SUValue(bool value);
  SUValue(const char* value);  // null is the empty text
  SUValue(QZ_SpecType value);
  SUValue(const SUValue& other);
  SUValue(SUValue&& other) noexcept;
  SUValue& operator=(const SUValue& other);
  SUValue& operator=(SUValue&& other) noexcept;
  virtual ~SUValue();

  int ValueType() const;
  bool IsSet() const { return (ValueType() & QZ_VT_SET) != 0; }

  double Real() const;           // integers and logicals widen; texts 0
  int Integer() const;           // reals truncate; texts 0
  bool Logical() const;
  const char* String() const;    // "" unless a text
  QZ_SpecType Spec() const;

  // Sets. Elements keep their insertion order; string elements compare
  // without regard to case.
  int SetSize() const;
  const char* String(int index) const;  // element text; "" out of range
  int Integer(int index) const;         // element integer; 0 out of range
  SUValue& operator+=(const SUValue& other);  // union (other's new elements appended)
  SUValue& operator*=(const SUValue& other);  // intersection, in this set's order
  SUValue& operator-=(const SUValue& other);  // difference, in this set's order
  SUValue& Add(const char* element);          // one more element (a set of texts if none)
  int operator>=(const char* element) const;  // non-zero when the set holds it
  // The position of `text` when it is the very text of an element of this
  // set (not a copy), else -1: an index taken from the set finds itself
  // without comparing texts.
  int PositionOf(const char* text) const;
  int operator>=(int element) const;
  bool operator==(const SUValue& other) const;  // same type and value, sets in order
  bool operator!=(const SUValue& other) const { return !(*this == other); }

  // 0 when a and b are equal without regard to case (nulls read as "").
  static int CompareCI(const char* a, const char* b);

  // The value as the host prints it: 5000.0, 3, true, "Off", Fixed, {"A","B"}.
  // The text stays valid until the value changes or is destroyed.
  const char* Text() const;

  struct Impl;  // host-side storage of texts and sets

 protected:
  int m_type = QZ_VT_NONE;
  double m_real = 0.0;  // a real
  int m_int = 0;        // an integer, logical or spec code
  mutable Impl* m_p = nullptr;
  void Unshare();  // before a change: this value's own storage
  void MakeStringSet();
  void MakeIntegerSet();
  void AddElement(const char* element);
  void AddElement(int element);
};

// A set value (empty string set unless built otherwise).
class QZHOST_API QZ_SetValue : public SUValue {
 public:
  QZ_SetValue();
  explicit QZ_SetValue(const SUValue& value);
  ~QZ_SetValue() override;
};

// A string set from a valid text: every element closed by a double quote,
// as in `Mass"Mole"`; null is the set without elements.
class QZHOST_API QZ_StrSetValue : public QZ_SetValue {
 public:
  explicit QZ_StrSetValue(const char* validText = nullptr);
  ~QZ_StrSetValue() override;
};

// An integer set: the range lo..hi (empty when hi < lo), or a valid text in
// which an element beginning with a colon closes a range: `1":3"` is 1, 2, 3.
class QZHOST_API QZ_IntSetValue : public QZ_SetValue {
 public:
  QZ_IntSetValue(int lo, int hi);
  explicit QZ_IntSetValue(const char* validText);
  ~QZ_IntSetValue() override;
};

// One assigned value with the context, level and ordinal of the assignment
// that made it; the one-value form (value, word) serves type defaults.
class QZHOST_API QZ_Value {
 public:
  QZ_Value(double value, int context, int level, int ordinal);
  QZ_Value(int value, int context, int level, int ordinal);
  QZ_Value(bool value, int context, int level, int ordinal);
  QZ_Value(const char* value, int context, int level, int ordinal);
  QZ_Value(QZ_SpecType value, int context, int level, int ordinal);
  QZ_Value(const SUValue& value, int context, int level, int ordinal);
  QZ_Value(double value, int word);
  QZ_Value(const char* value, int word);
  QZ_Value(const SUValue& value, int word);
  QZ_Value(const QZ_Value& other);
  QZ_Value& operator=(const QZ_Value& other);
  ~QZ_Value();

  const SUValue& Value() const { return m_value; }
  int Context() const { return m_context; }  // the word of the one-value form
  int Level() const { return m_level; }
  int Ordinal() const { return m_ordinal; }

  // A new value, everything else kept (a value reused for many writes).
  void ResetValue(double value);
  void ResetValue(const char* value);

 private:
  SUValue m_value;
  int m_context = 0;
  int m_level = 0;
  int m_ordinal = 0;
};

// The context word of a value written on the solver's behalf (a procedure's
// write-back or finite-difference step): Assign stores it without recording
// an assignment of the model, and the property's value stays a default.
inline constexpr int QZ_SolverWriteWord = 0x3E000000;

// Iterators over a set value, in the set's order. Next() moves to the next
// element and answers false at the end; a new iterator stands before the
// first element. The iterator keeps its own copy of the set.
class QZHOST_API QZ_SetIter {
 public:
  explicit QZ_SetIter(const SUValue& set);
  QZ_SetIter(const QZ_SetIter&) = delete;
  QZ_SetIter& operator=(const QZ_SetIter&) = delete;
  virtual ~QZ_SetIter();
  bool Next();
  int Position() const { return m_pos; }  // 0-based; -1 before the first
  int Size() const;
  const char* String() const;  // the current element as text
  int Integer() const;         // the current element as integer

 protected:
  SUValue m_set;
  int m_pos = -1;
};

class QZHOST_API QZ_StringSetIter : public QZ_SetIter {
 public:
  explicit QZ_StringSetIter(const SUValue& set);
  ~QZ_StringSetIter() override;
};

class QZHOST_API QZ_IntegerSetIter : public QZ_SetIter {
 public:
  explicit QZ_IntegerSetIter(const SUValue& set);
  ~QZ_IntegerSetIter() override;
};

inline const char* v(const QZ_StringSetIter& it) { return it.String(); }
inline int v(const QZ_IntegerSetIter& it) { return it.Integer(); }
