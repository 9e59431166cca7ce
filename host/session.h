// The stand-in host's driver: a flowsheet of model instances, the drive
// loop, and the record of everything each model registered and pushed.
//
// Decisions of this host, the same for every model:
// - Links. Before any model's SetDims the host links every global member by
//   name to the flowsheet's one global of that name, creating it through the
//   member's NewGlobalInstance when there is none. A member whose type
//   differs from the global's, or whose global cannot be made, stays unlinked:
//   the run stops with an error before SetDims. External links, selectors and
//   structure references are linked as host/holders.h tells: those of the
//   whole tree at the start of Run, and each model's own again right before
//   its SetDims (for the holders of elements and sub-models made since); one
//   that cannot be linked stops the run before SetDims, or, when it belongs
//   to a model made later, stops driving its block. A selector's default
//   instance that is a model is driven as a sub-model of its holder.
// - Enclosing models. A block can be put inside an enclosing model, a model
//   of the host's that holds the block as its property of the block's name,
//   together with the properties declared in it; the block's external links
//   find those. Several blocks can share one enclosing model. Enclosing
//   models and what is declared in them are not driven.
// - Structures. The flowsheet holds named structure instances; a structure
//   reference's value names one; a reference that names none gets a
//   stand-alone structure of its type, named after it: in the enclosing
//   fixture (DeclareLinked) one of the flowsheet's structures, with the
//   block's list and options; otherwise one that nothing drives, and an
//   equation of the block that reaches its members is an error naming the
//   reference.
//   The structures are driven like blocks,
//   first in every round (SetDims, element creation, ExecuteAssignments),
//   each with its own component list and options; a round that changes one
//   of their sets is followed by another. After a block, `show` prints each
//   structure that assigned anything after a line `structure <NAME>`, its
//   assignments relative to it; elsewhere its members read `<NAME>.<path>`.
// - Precedence of values. A value given from outside the flowsheet (a
//   flowsheet setting, `qzhost show --set`, a test's Set) wins over every
//   model's assignments. A model's assignment to a property of a model below
//   it (port, element, sub-model) is from outside that model and stands over
//   that model's own assignment of the same round; an outer model's over an
//   inner one's (host/precedence.h). All are recorded; those that do not
//   stand show as overridden, with the value in force.
// - Component lists. A port or sub-model takes its holder's component list
//   and options unless the host gave it one (--connect) or it was given one
//   by name. Lists are named: a block's after the block, others declared
//   (DeclareList). A text assigned to a component list names the list it
//   becomes, options included; an unknown name makes it empty, with a
//   warning. List options are the host's table's (host/listoptions.h); an
//   option a list was not given reads as no value.
// - Values from outside whose path names what is not made yet (an element,
//   a property reached through a link or structure reference not linked yet:
//   SetWhenMade) wait and are given as soon as the path resolves, before the
//   block's assignments of that round; one still waiting when the
//   assignments end is an error of the run.
// - The drive loop: SetDims, element creation, ExecuteAssignments of every
//   block in turn, repeated while the assignments change an index set of any
//   block, at most kMaxRounds rounds, then an error. Every block is driven in
//   every round: its assignments may read what another block assigns.
// - Missing array elements: an assignment to an element that does not exist
//   is skipped with a warning (a later round may create it); an equation that
//   reaches one is an error that rejects the model's equations.
// - Assignments run with level 1 and context 1; a generated parent class
//   runs one level lower.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/api.h"
#include "host/models.h"
#include "host/procedures.h"

namespace qzhost {

// A text of a recorded stream, kept once for the whole host however many
// tokens carry it: a token holds only its address. Reads as a text; assigning
// a text finds or keeps its one copy.
class QZHOST_API InternedText {
 public:
  InternedText& operator=(const char* text);
  InternedText& operator=(const std::string& text) { return *this = text.c_str(); }
  const char* c_str() const { return m_text ? m_text : ""; }
  bool empty() const { return !m_text || !*m_text; }
  operator std::string() const { return c_str(); }
  bool operator==(const std::string& other) const { return other == c_str(); }

 private:
  const char* m_text;  // no initialiser: the token's union starts it as null
};

// One item of a recorded stream or non-zero list: 16 bytes, its kind and
// code beside the one payload that its kind reads.
struct Token {
  enum Kind { Op, Var, Int, Real, Text, IntIndex, StrIndex, Proc, Set, Spec };
  Kind kind = Op;
  int code = 0;                      // Op: code; Int, IntIndex: value; Proc: output number
  union {
    double real = 0.0;               // Real
    InternedText text;               // Text, StrIndex: value; Set: printed set
    QZ_VarParam* var;                // Var
    QZ_ProcedureType* proc;          // Proc
  };

  bool IsOperand() const { return kind == Var || kind == IntIndex || kind == StrIndex; }
};

struct EquationRecord {
  int index = 0;                     // count - 1 when it was added
  std::string name;
  int group = 0;
  bool procedure = false;
  QZ_ProcedureType* proc = nullptr;  // procedure equations
  int procOrdinal = 0;
  int procStatement = 0;             // the statement identifier of the call
  int procFlag = 0;
  std::vector<Token> stream;
};

// What JacPattern did, in order.
struct LayoutItem {
  enum Kind { Equation, CloseBranch, Condition, ProcCall };
  Kind kind = Equation;
  int equation = -1;                 // Equation: position in ModelRecord::equations
  int first = 0;                     // Condition: running count before the IF
  std::string label;                 // Condition
  int depth = 0;                     // Condition
  std::vector<Token> condition;      // Condition
  int endIndex = 0;                  // Condition: index given to EndCondExpress
  int group = 0;                     // ProcCall
  QZ_ProcedureType* proc = nullptr;  // ProcCall (may be null)
};

// What SetUpEquations did, in order.
struct SetupItem {
  enum Kind { Instance, CloseBranch };
  Kind kind = Instance;
  int group = 0;
  std::vector<Token> nonzeros;
  bool procedure = false;
  int procNonZeros = 0;
};

struct AssignRecord {
  QZ_VarParamProp* target = nullptr;
  SUValue value;
  int context = 0;
  int level = 0;
  int ordinal = 0;
  QZ_AssignStatus status = QZ_AssignApplied;
  QZ_VarParamProp* second = nullptr;  // a connection: target joined to second
  SUValue inForce;  // QZ_AssignOverridden: the value from outside that stands
  const QZ_Containable* connectTo = nullptr;  // a connection of target and this port
};

struct ModelRecord {
  enum class Phase { Idle, Dims, Assignments, SetUp, Pattern };
  Phase phase = Phase::Idle;
  std::string block;
  QZ_ModelType* model = nullptr;
  int rounds = 0;
  std::vector<AssignRecord> assignments;  // of the last round
  int firstGroup = 0;
  std::vector<SetupItem> setup;
  int setupResult = 0;
  int declaredNonZeros = 0;  // AddNonZero calls plus procedure contributions
  std::vector<EquationRecord> equations;
  std::vector<LayoutItem> layout;
  int jacResult = 0;
  std::vector<long long> pattern;
  long long* patternEnd = nullptr;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  bool inCondition = false;

  ModelRecord() = default;
  ModelRecord(const ModelRecord&) = delete;
  ModelRecord& operator=(const ModelRecord&) = delete;
  ~ModelRecord();
};

// The state at which recorded streams are evaluated: the current values of
// the properties (and derivative values of variables), plus the time and,
// for delays, the history of a variable.
struct EvalContext {
  double time = 0.0;
  double start = 0.0;  // the start of the run: a delay reaches back no further
  std::function<double(const QZ_VarParam&, double)> history;  // value at a past time
};

class QZHOST_API Flowsheet {
 public:
  static constexpr int kMaxRounds = 20;

  Flowsheet();
  ~Flowsheet();
  Flowsheet(const Flowsheet&) = delete;
  Flowsheet& operator=(const Flowsheet&) = delete;

  // Takes over the factory's reference to `model`.
  ModelRecord& Add(const std::string& block, QZ_ModelType* model);
  // Drops a block: the flowsheet releases its reference.
  void Remove(const std::string& block);

  // Puts `block` inside the enclosing model `enclosure` (made on first use)
  // as its property named after the block.
  bool Enclose(const std::string& block, const std::string& enclosure, std::string& error);
  // Declares in the enclosing model `enclosure` (made on first use) the
  // property `name`: an object of the host's type `type` with that type's
  // defaults, or the given object, of which the flowsheet takes over one
  // reference (giving it one when it has none). Null or false with the
  // reason in `error`.
  QZ_VarParamProp* Declare(const std::string& enclosure, const std::string& name,
                           const std::string& type, std::string& error);
  bool Declare(const std::string& enclosure, const std::string& name, QZ_Type* property,
               std::string& error);
  // Declares in the enclosing model of `block` every property that the
  // block's external links name and that it lacks, each of the type its link
  // is declared with, with that type's defaults.
  bool DeclareLinked(const std::string& block, std::string& error);
  // A structure instance of the flowsheet, named `name` for the structure
  // references that designate it; takes over the factory's reference.
  bool AddStructure(const std::string& name, QZ_ModelType* structure, std::string& error);

  bool SetComponents(const std::string& block, const std::vector<std::string>& components);
  // A named component list (`qzhost show --list NAME=A,B`); a block's list is
  // named after the block. False when the name is taken.
  bool DeclareList(const std::string& name, const std::vector<std::string>& components,
                   std::string& error);
  // Lets the block run with the links to an enclosing model that cannot be
  // made (a model alone, a property the enclosing model lacks) left
  // unlinked: each is a warning of the run, and an operation of a model that
  // uses one fails with an error.
  bool LeaveUnlinked(const std::string& block, std::string& error);
  // An option of the block's component list ("KBASE"): a whole number is
  // given as an integer, anything else as a text.
  bool SetComponentOption(const std::string& block, const std::string& name,
                          const std::string& text, std::string& error);
  // A value given from outside the model to the property at `path` of the
  // block ("FLUX", "EPS", "X.SPEC"; a link to the enclosing model gives its
  // property, linked now if need be). Applied at once when the path resolves
  // now, else false with the reason in `error`.
  bool Set(const std::string& block, const std::string& path, const std::string& text,
           std::string& error);
  // The same, but a path that does not resolve now waits for what it names
  // to be made (an element, a link, a reference's structure): given when it
  // resolves, an error of Run when no round made it. False only when the
  // block is unknown or the property refuses the value.
  bool SetWhenMade(const std::string& block, const std::string& path, const std::string& text,
                   std::string& error);

  // Connects the port at `path` of a block: a multiport gets a connection
  // port for each name (with the given component list, or the block's), a
  // plain port is marked connected. False with the reason when the path is
  // no port or a connection cannot be made.
  struct Connection {
    std::string name;
    std::vector<std::string> components;  // empty: the block's component list
  };
  bool Connect(const std::string& block, const std::string& path,
               const std::vector<Connection>& connections, std::string& error);

  // Links, settles assignments, sets up and pushes the equations of every
  // model of every block (ports and sub-models included), then checks the
  // streams. False when anything was reported as an error.
  bool Run();

  ModelRecord* Record(const std::string& block);
  // The record of a model below a block ("IN_F.CONNECTION(S1)"), or null.
  ModelRecord* Record(const std::string& block, const std::string& path);
  // The records of a block's models other than the block itself.
  std::vector<ModelRecord*> SubRecords(const std::string& block);
  std::vector<ModelRecord*> Records();
  // The records of the flowsheet's structures, by name, once a run drove them.
  std::vector<std::pair<std::string, ModelRecord*>> StructureRecords();
  QZ_VarParamProp* Global(const std::string& name) const;
  QZ_ModelType* Enclosing(const std::string& enclosure) const;  // null when none
  int GlobalCount() const;
  // The property at `path` of a block, or null.
  QZ_VarParamProp* Find(const std::string& block, const std::string& path) const;
  std::vector<std::string> Errors() const;  // of the flowsheet and every block

 private:
  struct Impl;
  std::unique_ptr<Impl> m_p;
};

// The record that the model calls of this moment go to, if any.
QZHOST_API ModelRecord* CurrentRecord();

// The reports of calls made while the host drove no model, taken (the next
// Run reports those still waiting).
QZHOST_API std::vector<std::string> TakeStrayReports();

// Stream checks of one model's records; each failure is one message.
QZHOST_API std::vector<std::string> CheckStreams(const ModelRecord& record);

// Value of a recorded stream (equation residual or condition).
QZHOST_API double Evaluate(const std::vector<Token>& stream, const EvalContext& context);
QZHOST_API double EvaluateEquation(const EquationRecord& equation, const EvalContext& context);
// The residuals of the equations in force: for each conditional equation the
// branch its condition selects; indexed by equation index.
QZHOST_API std::map<int, double> ActiveResiduals(const ModelRecord& record,
                                                 const EvalContext& context);
// The names of the equations in force, indexed like ActiveResiduals.
QZHOST_API std::map<int, std::string> ActiveEquations(const ModelRecord& record,
                                                      const EvalContext& context);

// Printing, as `qzhost show` writes it.
QZHOST_API std::string PathOf(const QZ_Containable* property, const QZ_Containable* root);
QZHOST_API std::string TokenText(const Token& token, const QZ_Containable* root);
QZHOST_API std::string StreamText(const std::vector<Token>& stream, const QZ_Containable* root);
QZHOST_API std::string InfixText(const std::vector<Token>& stream, const QZ_Containable* root);
QZHOST_API std::string ShowModel(const ModelRecord& record);
// The block and, after it, each model below it that assigned or pushed
// anything, introduced by "model <path>", then each structure of the
// flowsheet that assigned anything, introduced by "structure <NAME>".
QZHOST_API std::string ShowBlock(Flowsheet& flowsheet, const std::string& block);
// Another block that the shown model reaches through its links (a domain):
// each of its models that assigned or pushed anything, after "model <path>"
// with the path as `root` names it.
QZHOST_API std::string ShowBlockFrom(Flowsheet& flowsheet, const std::string& block,
                                     const QZ_Containable* root);

// Parses `text` into a value for `target` ("2.5", "3", "true", "Off",
// "A,B"), or explains why it cannot.
QZHOST_API bool ParseValueFor(const QZ_VarParamProp& target, const std::string& text,
                              SUValue& value, std::string& error);

}  // namespace qzhost
