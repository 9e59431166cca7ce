// PIPEFITTINGS: the equivalent length of the fittings of a pipe, added to the
// pipe's length. The counts of the fittings, an allowance for other losses
// (lengths per diameter) and the connection style come from the enclosing
// model; the pipe's length L and diameter DIAM are given from outside, the
// total XLENGTH is the result.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PIPEFITTINGS : QZ_GENERICMODEL {
  QZ_External<QZ_CONSTANT> BRCHTEENO;
  QZ_External<QZ_CONSTANT> BUTVALNO;
  QZ_External<QZ_CONSTANT> ELBOWNO;
  QZ_External<QZ_STRINGPARAMETER> FITCONNECT;
  QZ_External<QZ_CONSTANT> GATVALNO;
  QZ_External<QZ_CONSTANT> LDIAM;
  QZ_External<QZ_CONSTANT> STRTEENO;
  QZ_LENGTH XLIN{true};
  QZ_LENGTH L{true};
  QZ_LENGTH XLENGTH{true};
  QZ_LENGTH DIAM{true};
  QZ_LENGTH XELBI{true};
  QZ_LENGTH XSTRTEEI{true};
  QZ_LENGTH XBRHTEEI{true};
  QZ_LENGTH XELBO{true};
  QZ_LENGTH XSTRTEEO{true};
  QZ_LENGTH XBRHTEEO{true};
  QZ_LENGTH XGATE{true};
  QZ_LENGTH XBUTT{true};
  QZ_LENGTH XOTHER{true};

  template <class M>
  void Members(M& m) {
    m(BRCHTEENO, "BRCHTEENO");
    m(BUTVALNO, "BUTVALNO");
    m(ELBOWNO, "ELBOWNO");
    m(FITCONNECT, "FITCONNECT");
    m(GATVALNO, "GATVALNO");
    m(LDIAM, "LDIAM");
    m(STRTEENO, "STRTEENO");
    m(XLIN, "XLIN");
    m(L, "L", "Pipe length");
    m(XLENGTH, "XLENGTH", "Equivalent length of fittings");
    m(DIAM, "DIAM", "Pipe diameter");
    m(XELBI, "XELBI");
    m(XSTRTEEI, "XSTRTEEI");
    m(XBRHTEEI, "XBRHTEEI");
    m(XELBO, "XELBO");
    m(XSTRTEEO, "XSTRTEEO");
    m(XBRHTEEO, "XBRHTEEO");
    m(XGATE, "XGATE");
    m(XBUTT, "XBUTT");
    m(XOTHER, "XOTHER");
  }

  template <class A>
  void Assignments(A& a) {
    a(1, L, 0);
  }

  template <class W>
  void Equations(W& w) {
    // One base equivalent length per fitting, from the diameter.
    w.statement([&] {
      w.eq("ini_length", XLIN - 2.4051 * ((1.0 + 39.372 * DIAM) * pow(DIAM, 0.1975)));
    });
    w.statement([&] { w.eq("ini_elbow_len", XELBI - XLIN * ELBOWNO); });
    w.statement([&] { w.eq("ini_strtee_len", XSTRTEEI - XLIN * STRTEENO); });
    w.statement([&] { w.eq("ini_brchtee_len", XBRHTEEI - XLIN * BRCHTEENO); });
    w.statement([&] { w.eq("gateval_len", XGATE - 0.1 * (XLIN * GATVALNO)); });
    w.statement([&] { w.eq("Butterval_len", XBUTT - 0.8 * (XLIN * BUTVALNO)); });
    // Elbows and tees by connection style; another style leaves their
    // lengths to the enclosing model.
    w.statement([&] {
      if (Is(v(FITCONNECT), "Flanged-Welded")) {
        w.eq("elbow_len", XELBO - 0.18 * XELBI);
        w.eq("strtee_len", XSTRTEEO - 0.1 * XSTRTEEI);
        w.eq("brchtee_len", XBRHTEEO - 0.45 * XBRHTEEI);
      } else if (Is(v(FITCONNECT), "Screwed")) {
        w.eq("elbow_len", XELBO - 0.45 * XELBI);
        w.eq("strtee_len", XSTRTEEO - 0.15 * XSTRTEEI);
        w.eq("brchtee_len", XBRHTEEO - 0.7 * XBRHTEEI);
      }
    });
    w.statement([&] { w.eq("miscld_len", XOTHER - DIAM * LDIAM); });
    w.statement([&] {
      w.eq("equiv_len",
           XLENGTH - ((L + XELBO) + ((XSTRTEEO + XBRHTEEO) + ((XGATE + XBUTT) + XOTHER))));
    });
  }

  QZ_GENERATED(QZ_PIPEFITTINGS, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PIPEFITTINGS)
