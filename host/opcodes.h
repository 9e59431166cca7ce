// The operator codes of equation streams, from host/opcodes.def.
#pragma once

#include "host/api.h"

enum class QZ_Op : int {
#define QZ_OPCODE(CODE, NAME, ARITY, FORM, TEXT, PREC, EVAL) NAME = CODE,
#include "host/opcodes.def"
#undef QZ_OPCODE
};

namespace qzhost {

enum class OpForm { Marker, Prefix, Infix, Call, List, Nullary };

struct OpInfo {
  int code;
  const char* name;
  int arity;  // -1: a list closed by code 0
  OpForm form;
  const char* text;
  int precedence;
};

// The entry of `code`, or null when the host knows no such operator.
QZHOST_API const OpInfo* FindOp(int code);

}  // namespace qzhost
