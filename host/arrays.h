// Array bases: the host side of every typed array a model holds. The base
// keeps the index sets the array is dimensioned over and the elements, one
// per member of their product, created through the holder's NewElement and
// destroyed through their own virtual destructor.
//
// Decisions of this host:
// - Elements follow their sets: NewElements creates the element of every
//   index tuple the sets hold now and destroys those of tuples they no longer
//   hold. The drive loop calls it after every SetDims.
// - String indices match without regard to case; an element is named by its
//   tuple as the set spells it ("A", "1", "A,2").
// - A lookup of a tuple that has no element is reported (a warning while
//   assignments run, whose assignment then goes nowhere; an error while
//   equations are set up or pushed) and yields the array's stand-in element,
//   never a null reference.
// - Assigning one array to another copies the values of the elements the two
//   have in common; an array keeps its own index sets.
#pragma once

#include "host/api.h"
#include "host/properties.h"

// One index of a lookup: an integer or a text, by the array's signature.
struct QZ_Index {
  int integer;
  const char* text;
};

class QZHOST_API QZ_Matrix : public QZ_Type {
 public:
  explicit QZ_Matrix(const char* signature);
  QZ_Matrix(const QZ_Matrix& other);
  QZ_Matrix(QZ_Matrix&& other) noexcept;
  QZ_Matrix& operator=(const QZ_Matrix& other);
  QZ_Matrix& operator=(QZ_Matrix&& other) noexcept;
  ~QZ_Matrix() override;

  const char* TypeName() const override;
  QZ_Matrix* AsMatrix() override;
  static const char* QZ_ContainerId();
  const char* Signature() const;  // "I", "S", "SI", ...
  int Arity() const;

  // One new element for the base to keep; null when none can be made.
  virtual QZ_Type* NewElement() = 0;
  // Creates the elements the index sets call for and destroys the others;
  // the number created, or -1 when one could not be made.
  virtual int NewElements();
  // The element of a tuple given as text ("A,2"), created when missing.
  virtual QZ_Type* CreateMissingArrayElement(const char* key);
  // From now on an element asked for that the array lacks is made then and
  // kept, whatever the sets hold (the arrays the host declares for links).
  void MakeElementsOnUse();
  // The element of a tuple given as text, made now if the array makes its
  // elements on use and the tuple fits its indices; else null when missing.
  QZ_Type* ElementAskedFor(const char* key);

  int ElementCount() const;
  QZ_Type* ElementAt(int i) const;
  QZ_Type* ElementByKey(const char* key) const;  // the tuple as text: "A,2"; null when none
  bool IsDimensioned() const;
  QZ_Set* DimensionSet(int position) const;
  int DimensionSize(int position) const;  // members of that index's set now
  // The elements as a routine takes them: the first index varies fastest.
  // A missing one is reported as a lookup of it is.
  int ArgumentCount() const;
  QZ_Type& ElementInArgumentOrder(int i);

  // An array of ports counts its elements as ports; GetPort gives the
  // element at `index` (setting it to -1) or, past the last, null with
  // `index` less the count.
  int PortCount(bool flag) const;
  QZ_Type* GetPort(int& index, bool flag);

  struct Impl;

 protected:
  void SetDimSets(QZ_Set* const* sets, int count);
  QZ_Type* FindIndex(const QZ_Index* indices) const;
  QZ_Type& Lookup(const QZ_Index* indices);

 private:
  Impl* m_p;
};

#define QZ_ARRAY_BASE(SIG, PARAMS, ARGS, SETS, SETARGS, NAMES)        \
  class QZHOST_API QZ_BASE_##SIG : public QZ_Matrix {          \
   public:                                                     \
    QZ_BASE_##SIG();                                           \
    QZ_BASE_##SIG(const QZ_BASE_##SIG& other);                 \
    QZ_BASE_##SIG(QZ_BASE_##SIG&& other) noexcept;             \
    QZ_BASE_##SIG& operator=(const QZ_BASE_##SIG& other);      \
    QZ_BASE_##SIG& operator=(QZ_BASE_##SIG&& other) noexcept;  \
    ~QZ_BASE_##SIG() override;                                 \
    QZ_Type* Find PARAMS const;                                \
    QZ_Type& Get PARAMS;                                       \
    void SetDim SETS;                                          \
  };
#include "host/arraysigs.def"
#undef QZ_ARRAY_BASE
