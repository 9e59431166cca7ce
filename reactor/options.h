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

// The nodes of a property model that the options select or not: 0..end
// when selected, else 0..-end ({0} at end 0, else empty). An end below 0
// leaves both empty, and the bound is taken without overflow.
inline QZ_IntSetValue SelectedNodes(bool selected, int end) {
  const long long e = end;
  return QZ_IntSetValue(0, static_cast<int>(selected ? e : -(e < 0 ? -e : e)));
}

}  // namespace qz::reactor
