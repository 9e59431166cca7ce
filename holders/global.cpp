#include "holders/global.h"

namespace qz {

void AssignGlobal(QZ_VarParamProp& global, const GlobalDef& def, int context, int level,
                  int& ordinal) {
  switch (def.kind) {
    case GlobalKind::Real:
      global.Assign(QZ_Value(def.real, context, level, ordinal++));
      break;
    case GlobalKind::Integer:
      global.Assign(QZ_Value(def.integer, context, level, ordinal++));
      break;
    case GlobalKind::Logical:
      global.Assign(QZ_Value(def.logical, context, level, ordinal++));
      break;
    case GlobalKind::Text:
      global.Assign(QZ_Value(def.text, context, level, ordinal++));
      break;
    case GlobalKind::Set:
      global.Assign(QZ_Value(QZ_StrSetValue(def.text), context, level, ordinal++));
      break;
    case GlobalKind::Variable: {
      global.Assign(QZ_Value(def.real, context, level, ordinal++));
      int specOrdinal = ordinal++;
      if (auto* var = dynamic_cast<QZ_REALVARIABLE*>(&global))
        var->SPEC().Assign(
            QZ_Value(static_cast<QZ_SpecType>(def.spec), context, level, specOrdinal));
      break;
    }
  }
}

}  // namespace qz

template <class T>
QZ_VarParamProp* QZ_Global<T>::NewGlobalInstance() {
  return qz::New<QZ_Owned<T>>(true);
}

#define QZ_GLOBAL_TYPE(T) template class QZ_Global<T>;
#include "holders/globaltypes.def"
#undef QZ_GLOBAL_TYPE
