// Inside the host: where the calls of a model go while the host drives it.
#pragma once

#include <string>

#include "host/session.h"

namespace qzhost::detail {

// The record the host is filling now (null when it drives nothing).
ModelRecord* Current();
void SetCurrent(ModelRecord* record);

// An error or warning against the current record; with no current record the
// message is kept as stray and reported with the next run.
void ReportStray(const std::string& message);
// The same, unless the same error stands already (a check that every round
// of assignments repeats).
void ReportOnce(const std::string& message);
void Warn(const std::string& message);
std::vector<std::string> TakeStray();

// A short description of a property for messages: its path and type.
std::string Describe(const QZ_Containable* property);

void RecordAssignment(QZ_VarParamProp* target, const QZ_Value& value, QZ_AssignStatus status);
// A connection of two ports made by the model's assignments.
void RecordConnection(QZ_VarParamProp* first, QZ_VarParamProp* second, const QZ_Value& value);

// Precedence within a round of assignments: a model's assignment to a
// property of a model below it (a port, a sub-model, an array element)
// counts as given from outside that model and stands over the property's
// own model's assignments until the next round.
// HeldFromAbove: whether the model being driven is the property's own and
// a model above it assigned the property this round. HoldIfFromAbove: marks
// the property so when the model being driven is not its own.
bool HeldFromAbove(const QZ_VarParamProp* target);
void HoldIfFromAbove(const QZ_VarParamProp* target);
void ReleaseHeld();

// Appends a token to the stream of equation `index` (or to the condition being
// pushed), checking that it is the equation being pushed.
void Push(const Token& token, int index);

// One pattern entry at p for a variable or index term.
void AppendPattern(long long*& p, const void* operand);

}  // namespace qzhost::detail
