// A probe model holding a multiport of the library's material port.

#include "frame/materialport.h"

struct QZ_EXPORT QZ_PORTPROBE : QZ_GENERICMODEL {
#include "tests/frame/probe_port.members"
  QZ_GENERATED(QZ_PORTPROBE, QZ_GENERICMODEL)
};

#include "frame/describe.h"

void QZ_PORTPROBE::Members(MemberWalk& m) {
#include "tests/frame/probe_port.members"
}
void QZ_PORTPROBE::Assignments(Assigner&) {}
void QZ_PORTPROBE::Equations(Walker&) {}
QZ_DEFINE_MODEL(PORTPROBE, "Model PORTPROBE\tV11")
