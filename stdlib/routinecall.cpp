// Reading a routine call's arguments (see stdlib/routinecall.h).

#include "stdlib/routinecall.h"

#include <cstdlib>
#include <span>

#include "host/properties.h"

namespace qzhost {

using i64 = std::int64_t;

namespace {

// More elements than any argument can have.
constexpr i64 kMaxElements = i64{1} << 40;

int TypeCode(char letter) {
  switch (letter) {
    case 'I': return 2;
    case 'R': return 4;
    case 'S': return 5;
    default: return 0;
  }
}

// The element count of an argument with `dims` dimensions, from its sizes at
// `sizes`, which moves past them; -1 for a negative size or a count beyond
// any buffer.
i64 ElementCount(int dims, const i64*& sizes) {
  i64 count = 1;
  for (int d = 0; d < dims; ++d) {
    const i64 size = *sizes++;
    if (size < 0 || (size > 0 && count > kMaxElements / size)) return -1;
    count *= size;
  }
  return count;
}

// Element `element` of a text argument of `count` elements at `first`: an
// array's pointer slots come before its fields.
const char* TextElement(const double* first, bool array, i64 count, i64 element) {
  const char* fields = reinterpret_cast<const char*>(first) + (array ? 8 * count : 0);
  return fields + 40 * element;
}

bool ReadInputs(const RoutineCall& call, std::span<const RoutineArg> args,
                const ReadRules& rules, RoutineInputs& inputs) {
  const i64 elements = *call.inputCount;
  const i64* sizes = call.inDims;
  for (std::size_t p = 0; p < args.size(); ++p) {
    RoutineInputs::Position pos;
    pos.type = args[p].type;
    pos.first = inputs.Elements();
    const i64* at = sizes;
    const i64 n = ElementCount(args[p].dims, sizes);
    const i64 slot = call.inOffsets[p] - call.Base();
    if (n < 0 || n > elements - pos.first) return false;
    if (rules.offsetsFromFirst && slot < 0) return false;
    pos.sizes.assign(at, sizes);
    pos.count = n;
    const double* first = call.in + slot;
    switch (pos.type) {
      case 2:
        for (i64 k = 0; k < n; ++k) {
          const i64 v = IntegerCell(first + k);
          pos.ints.push_back(v);
          inputs.x.push_back(static_cast<double>(v));
        }
        break;
      case 4:
        for (i64 k = 0; k < n; ++k) {
          if (rules.finiteReals && !std::isfinite(first[k])) return false;
          inputs.x.push_back(first[k]);
        }
        break;
      case 5:
        if (!rules.textNumber) return false;
        for (i64 k = 0; k < n; ++k) {
          std::string text = TextField(TextElement(first, args[p].dims > 0, n, k));
          inputs.x.push_back(rules.textNumber(text));
          pos.texts.push_back(std::move(text));
        }
        break;
      default: return false;
    }
    inputs.at.push_back(std::move(pos));
  }
  return true;
}

bool ReadOutputs(const RoutineCall& call, std::span<const RoutineArg> args,
                 const ReadRules& rules, CallArguments& read) {
  const i64* sizes = call.outDims;
  for (std::size_t q = 0; q < args.size(); ++q) {
    const i64 n = ElementCount(args[q].dims, sizes);
    if (n < 0) return false;
    const i64 slot = call.outOffsets[q] - call.Base();
    if (rules.offsetsFromFirst && slot < 0) return false;
    read.out.push_back({call.out + slot, slot, n});
    read.outputElements += n;
  }
  return true;
}

}  // namespace

const SUValue* PropertiesCallComponents(i64 n) {
  const QZ_COMPONENTLISTNAME* list = PropertiesCallList();
  if (!list || list->CurrentValue().SetSize() != n) return nullptr;
  return &list->CurrentValue();
}

RoutineArgs ParseArguments(const char* text) {
  RoutineArgs args;
  std::vector<RoutineArg>* into = &args.inputs;
  for (const char* at = text; *at;) {
    if (*at == ' ') {
      ++at;
    } else if (*at == ':') {
      into = &args.outputs;
      ++at;
    } else {
      RoutineArg a{TypeCode(*at++), 0};
      if (*at >= '1' && *at <= '3') a.dims = *at++ - '0';
      long times = 1;
      if (*at == '*') {
        char* end = nullptr;
        times = std::strtol(at + 1, &end, 10);
        at = end;
      }
      into->insert(into->end(), static_cast<std::size_t>(times), a);
    }
  }
  return args;
}

bool ReadCall(const RoutineCall& call, const char* arguments, const ReadRules& rules,
              CallArguments& read) {
  const RoutineArgs args = ParseArguments(arguments);
  if (!ReadInputs(call, args.inputs, rules, read.in) ||
      !ReadOutputs(call, args.outputs, rules, read)) {
    call.Fail();
    return false;
  }
  return call.Fits(read.in.Elements(), read.outputElements);
}

}  // namespace qzhost
