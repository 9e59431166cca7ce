// Inside the host: which value stands when several models assign one
// property in a round of assignments.
//
// Decisions of this host:
// - A model's assignment to a property of a model below it (a port, an
//   array element, a sub-model, a member of one) is given from outside that
//   model: it stands over that model's own assignment of the round, and an
//   outer model's stands over an inner one's. A value from outside the
//   flowsheet (SetExternal) stands over all. Every assignment is recorded;
//   the one that does not stand reads as overridden, with the value in force.
// - The marks of outside assignments hold for one round of assignments: the
//   flowsheet clears them as a round begins and when the assignments end.
#pragma once

#include "host/properties.h"

namespace qzhost::detail {

// Whether the model being driven may store `value` in `target`: false when
// a model above it assigned the property this round. When it may and the
// property belongs to a model below the one driven, the assignment is marked
// as from outside that model.
bool TakeOutsideAssignment(QZ_VarParamProp* target);
void ClearOutsideAssignments();

}  // namespace qzhost::detail
