// A probe model holding a multiport of the library's material port.

#include "frame/materialport.h"

struct QZ_EXPORT QZ_PORTPROBE : QZ_GENERICMODEL {
  QZ_QZ_MIMATERIALPORTTB_SI FEEDS;
  template <class M>
  void Members(M& m) {
    m(FEEDS, "FEEDS", "Feeds", input, hostPort(1));
  }
  template <class A>
  void Assignments(A&) {}
  template <class W>
  void Equations(W&) {}
  QZ_GENERATED(QZ_PORTPROBE, QZ_GENERICMODEL)
};
QZ_DEFINE_MODEL(PORTPROBE, "Model PORTPROBE\tV11")
