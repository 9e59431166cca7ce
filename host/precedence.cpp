#include "host/precedence.h"

#include <unordered_map>

#include "host/models.h"
#include "host/recorder.h"

namespace qzhost::detail {

namespace {

// The property's model: the nearest container above it that is a model.
QZ_ModelType* OwnerOf(QZ_Containable* c) {
  for (QZ_Containable* p = c->Parent(); p; p = p->Parent())
    if (QZ_ModelType* m = p->AsModel()) return m;
  return nullptr;
}

// How many models stand above `m`.
int Depth(QZ_Containable* m) {
  int depth = 0;
  for (QZ_Containable* p = m->Parent(); p; p = p->Parent())
    if (p->AsModel()) ++depth;
  return depth;
}

// Whether `inner` is a model that `outer` holds: a member, a port, an array
// element, the instance one of its selectors holds, or one of theirs.
bool IsHeld(QZ_Containable* inner, const QZ_Containable* outer) {
  for (QZ_Containable* p = inner; p; p = p->Parent())
    if (p == outer) return true;
  return false;
}

// The properties assigned from outside their model this round, with the
// depth of the model that assigned them.
std::unordered_map<const QZ_VarParamProp*, int>& Marks() {
  static std::unordered_map<const QZ_VarParamProp*, int> marks;
  return marks;
}

}  // namespace

bool TakeOutsideAssignment(QZ_VarParamProp* target) {
  ModelRecord* r = Current();
  if (!r || !r->model) return true;
  QZ_ModelType* owner = OwnerOf(target);
  auto& marks = Marks();
  auto it = marks.find(target);
  bool outside = owner && owner != r->model && IsHeld(owner, r->model);
  if (it == marks.end() && !outside) return true;
  int depth = Depth(r->model);
  if (it != marks.end() && it->second < depth) return false;  // an outer model's stands
  if (outside) marks[target] = depth;
  return true;
}

void ClearOutsideAssignments() { Marks().clear(); }

}  // namespace qzhost::detail
