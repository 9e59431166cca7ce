// The domain, section and distribution types of the plug-flow reactor's
// distributed coolant side (TUBAX_COOLANT1). Each derives from the library's
// domain, the host's section model or the library's distribution and puts
// members of its own, of narrower types, in the selectors its base declares;
// it registers nothing itself and has no assignments or equations of its
// own: its base registers, sizes, assigns and differentiates through the
// selectors.
#pragma once

#include "domain/distribution.h"
#include "frame/model.h"

// A section of the coolant's domain: its start, preferred spacing and node
// spacing are its own.
struct QZ_EXPORT QZ_QZ_VSECTION : QZ_SECTIONDATAMODEL {
  QZ_REALPARAMETER STARTLOCATION_{true};
  QZ_REALPARAMETER PREFERREDSPACING_{true};
  QZ_REALPARAMETER NODESPACING_{true};

  template <class B>
  void Bindings(B& b) {
    b(STARTLOCATION, STARTLOCATION_);
    b(PREFERREDSPACING, PREFERREDSPACING_);
    b(NODESPACING, NODESPACING_);
  }

  QZ_GENERATED(QZ_QZ_VSECTION, QZ_SECTIONDATAMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_QZ_VSECTION)
QZ_ARRAY_INSTANCE(I, QZ_QZ_VSECTION)

// The coolant's axial domain: sections of the type above, its length,
// preferred spacing and node locations its own.
struct QZ_EXPORT QZ_QZ_VXLEN_TUBAX_COOLANT1 : QZ_DOMAINREV {
  QZ_ARRAY_I<QZ_QZ_VSECTION, QZ_QZ_VSECTION> SECTION_;
  QZ_REALPARAMETER LENGTH_{true};
  QZ_REALPARAMETER SPACINGPREFERENCE_{true};
  QZ_ARRAY_I<QZ_REALPARAMETER, QZ_REALPARAMETER> VALUE_;

  template <class B>
  void Bindings(B& b) {
    b(SECTION, SECTION_);
    b(LENGTH, LENGTH_);
    b(SPACINGPREFERENCE, SPACINGPREFERENCE_);
    b(VALUE, VALUE_);
  }

  QZ_GENERATED(QZ_QZ_VXLEN_TUBAX_COOLANT1, QZ_DOMAINREV)
};
QZ_REFERENCES_INSTANCE(QZ_QZ_VXLEN_TUBAX_COOLANT1)

// The coolant's distributions: their node values of the narrower type.
#define QZ_COOLANT_DISTRIBUTION(CLASS, ELEMENT)       \
  struct QZ_EXPORT CLASS : QZ_DISTRIBUTION1DREV {      \
    QZ_ARRAY_I<ELEMENT, ELEMENT> VALUE_;               \
    template <class B>                                 \
    void Bindings(B& b) {                              \
      b(VALUE, VALUE_);                                \
    }                                                  \
    QZ_GENERATED(CLASS, QZ_DISTRIBUTION1DREV)          \
  };                                                   \
  QZ_REFERENCES_INSTANCE(CLASS)

QZ_COOLANT_DISTRIBUTION(QZ_QZ_VP_TUBAX_COOLANT1, QZ_PRESSURE)
QZ_COOLANT_DISTRIBUTION(QZ_QZ_VH_TUBAX_COOLANT1, QZ_ENTH_MOL)
QZ_COOLANT_DISTRIBUTION(QZ_QZ_VFH_TUBAX_COOLANT1, QZ_ENTHFLOW)
QZ_COOLANT_DISTRIBUTION(QZ_QZ_VFC_TUBAX_COOLANT1, QZ_FLOW_MOL)
#undef QZ_COOLANT_DISTRIBUTION

QZ_ARRAY_INSTANCE(I, QZ_QZ_VFH_TUBAX_COOLANT1)
QZ_ARRAY_INSTANCE(IS, QZ_QZ_VFC_TUBAX_COOLANT1)
