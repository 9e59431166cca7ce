#include "host/opcodes.h"

namespace qzhost {

namespace {
constexpr OpInfo kOps[] = {
#define QZ_OPCODE(CODE, NAME, ARITY, FORM, TEXT, PREC, EVAL) \
  {CODE, #NAME, ARITY, OpForm::FORM, TEXT, PREC},
#include "host/opcodes.def"
#undef QZ_OPCODE
};
}  // namespace

const OpInfo* FindOp(int code) {
  for (const auto& op : kOps)
    if (op.code == code) return &op;
  return nullptr;
}

}  // namespace qzhost
