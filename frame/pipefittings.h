// PIPEFITTINGS: the equivalent length of the fittings of a pipe, added to the
// pipe's length. The counts of the fittings, an allowance for other losses
// (lengths per diameter) and the connection style come from the enclosing
// model; the pipe's length L and diameter DIAM are given from outside, the
// total XLENGTH is the result.
#pragma once

#include "frame/model.h"

struct QZ_EXPORT QZ_PIPEFITTINGS : QZ_GENERICMODEL {
#include "frame/pipefittings.members"
  QZ_GENERATED(QZ_PIPEFITTINGS, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_PIPEFITTINGS)
