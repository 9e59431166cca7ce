#include "frame/pipefittings.h"
#include "frame/describe.h"

void QZ_PIPEFITTINGS::Members(MemberWalk& m) {
#include "frame/pipefittings.members"
}

void QZ_PIPEFITTINGS::Assignments(Assigner& a) { a(1, L, 0); }

void QZ_PIPEFITTINGS::Equations(Walker& w) {
  // One base equivalent length per fitting, from the diameter.
  w.statement(1, [&] {
    w.eq("ini_length", XLIN - 2.4051 * ((1.0 + 39.372 * DIAM) * pow(DIAM, 0.1975)));
  });
  w.statement(2, [&] { w.eq("ini_elbow_len", XELBI - XLIN * ELBOWNO); });
  w.statement(3, [&] { w.eq("ini_strtee_len", XSTRTEEI - XLIN * STRTEENO); });
  w.statement(4, [&] { w.eq("ini_brchtee_len", XBRHTEEI - XLIN * BRCHTEENO); });
  w.statement(5, [&] { w.eq("gateval_len", XGATE - 0.1 * (XLIN * GATVALNO)); });
  w.statement(6, [&] { w.eq("Butterval_len", XBUTT - 0.8 * (XLIN * BUTVALNO)); });
  // Elbows and tees by connection style; another style leaves their
  // lengths to the enclosing model.
  w.statement(7, [&] {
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
  w.statement(8, [&] { w.eq("miscld_len", XOTHER - DIAM * LDIAM); });
  w.statement(9, [&] {
    w.eq("equiv_len",
         XLENGTH - ((L + XELBO) + ((XSTRTEEO + XBRHTEEO) + ((XGATE + XBUTT) + XOTHER))));
  });
}

QZ_DEFINE_MODEL(PIPEFITTINGS, "Model PIPEFITTINGS\tV11")
