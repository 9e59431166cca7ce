// VALTYPE: the characteristic of a control valve, its flow coefficient CV
// over its opening POS (percent) by one of six curves (linear, parabolic,
// hyperbolic, square-root, quick-opening, equal-percentage), by a user
// table, or not at all (CHAR_EQN). It also settles the enclosing valve's
// pressure recovery factor FL and pressure drop ratio factor XT, reached by
// links: each is fixed at the valve's value or, by the rules of the block
// version and the data flags, interpolated from its table at the opening.
#pragma once

#include "frame/model.h"

QZ_DECLARE_STRING_TYPE(QZ_VALVECHAR_VALTYPE)

struct QZ_EXPORT QZ_VALTYPE : QZ_GENERICMODEL {
#include "relief/valtype.members"

  // The rule that frees FL and XT. Newer rules (version 20 on): 0 both
  // fixed, 1 XT from its table, 2 FL from its table, 3 both from their
  // tables; older rules: 4 both from their tables, 5 both fixed.
  int TableRule();

  QZ_GENERATED(QZ_VALTYPE, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_VALTYPE)
