// The options of a reactor model's component list, as its assignments read
// them, and the node sets of the property models they select.
#pragma once

#include "frame/model.h"

namespace qz::reactor {

// A component list's option as a set of texts: a set as it is, a text as
// the set of that one element, no value as the empty set.
inline QZ_StrSetValue OptionSet(QZ_COMPONENTLISTNAME& list, const char* name) {
  const SUValue& value = list.Options()(name);
  QZ_StrSetValue set;
  if (value.IsSet())
    set += value;
  else if (value.ValueType() != 0)
    set.Add(value.String());
  return set;
}

}  // namespace qz::reactor
