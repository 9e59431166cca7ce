// The host's rules for models inside models: which assignment stands, and
// values from outside that wait for what their path names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/holders.h"
#include "host/portbase.h"
#include "tests/support/support.h"

namespace {

using qztest::RunQzhost;
using qztest::TestModels;

std::string Probes() { return " --library \"" + std::string(QZTESTMODELS_PATH) + "\""; }

// The lines `show` prints after "model <path>" (the block's own for ""),
// up to the next model's.
std::string LinesOf(const std::string& out, const std::string& path) {
  std::string::size_type from = 0;
  if (!path.empty()) {
    from = out.find("model " + path + "\n");
    if (from == std::string::npos) return "(no model " + path + ")";
    from += path.size() + 7;
  }
  auto to = out.find("\nmodel ", from);
  return out.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

// RULESLEAF assigns its VOIDAGE 1.0 (ordinal 9); RULESMID, its holder,
// assigns PCALC(1).VOIDAGE 0.4; RULESTOP, holding RULESMID as MID, assigns
// it 0.2. Each assignment is recorded; the outermost stands, and a value
// from outside the flowsheet over all.
TEST(Precedence, TheOuterModelsAssignmentStandsAndAllAreRecorded) {
  struct Case {
    std::string args;
    std::vector<std::pair<std::string, std::string>> lines;  // model path, line
  };
  for (const Case& c : std::vector<Case>{
           {"RULESMID",
            {{"", "assign 3 PCALC(1).VOIDAGE = 0.4\n"},
             {"PCALC(1)", "assign 9 VOIDAGE = 1.0 (outside: 0.4)\n"}}},
           {"RULESTOP",
            {{"", "assign 4 MID.PCALC(1).VOIDAGE = 0.2\n"},
             {"MID", "assign 3 PCALC(1).VOIDAGE = 0.4 (outside: 0.2)\n"},
             {"MID.PCALC(1)", "assign 9 VOIDAGE = 1.0 (outside: 0.2)\n"}}},
           {"RULESTOP --set \"MID.PCALC(1).VOIDAGE=0.7\"",
            {{"", "assign 4 MID.PCALC(1).VOIDAGE = 0.2 (outside: 0.7)\n"},
             {"MID", "assign 3 PCALC(1).VOIDAGE = 0.4 (outside: 0.7)\n"},
             {"MID.PCALC(1)", "assign 9 VOIDAGE = 1.0 (outside: 0.7)\n"}}},
           // An element its holder does not assign keeps its own value.
           {"RULESMID --set N=2",
            {{"PCALC(1)", "assign 9 VOIDAGE = 1.0 (outside: 0.4)\n"},
             {"PCALC(2)", "assign 9 VOIDAGE = 1.0\n"}}},
       }) {
    SCOPED_TRACE(c.args);
    auto p = RunQzhost("show " + c.args + Probes());
    EXPECT_EQ(p.code, 0) << p.err;
    for (const auto& [path, line] : c.lines)
      EXPECT_NE(LinesOf(p.out, path).find(line), std::string::npos) << path << "\n" << p.out;
  }
  // The value in force is the one that stands, round after round.
  qztest::Sheet s;
  s.Add(TestModels(), "RULESTOP", "T");
  ASSERT_TRUE(s.Run()) << s.Errors();
  EXPECT_EQ(s.Value("T", "MID.PCALC(1).VOIDAGE"), 0.2);
  qzhost::ModelRecord* leaf = s.Flowsheet().Record("T", "MID.PCALC(1)");
  ASSERT_NE(leaf, nullptr);
  ASSERT_EQ(leaf->assignments.size(), 1u);
  EXPECT_EQ(leaf->assignments[0].status, QZ_AssignOverridden);
}

// A value from outside whose path names an element made later, or a
// property reached through a reference linked at the run, is given once it
// resolves; one that nothing takes is an error of the run, after the output.
TEST(PendingSet, AValueWaitsForWhatItsPathNames) {
  {
    qztest::Sheet s;
    s.Add(TestModels(), "RULESMID", "M");
    std::string error;
    ASSERT_TRUE(s.Flowsheet().SetWhenMade("M", "PCALC(2).VOIDAGE", "0.3", error)) << error;
    s.Set("M", "N", "2");
    ASSERT_TRUE(s.Run()) << s.Errors();
    EXPECT_EQ(s.Value("M", "PCALC(2).VOIDAGE"), 0.3);
    qzhost::ModelRecord* leaf = s.Flowsheet().Record("M", "PCALC(2)");
    ASSERT_NE(leaf, nullptr);
    ASSERT_EQ(leaf->assignments.size(), 1u);
    EXPECT_EQ(leaf->assignments[0].status, QZ_AssignOverridden);
  }
  {
    qztest::Sheet s;
    s.Add(TestModels(), "RULESREF", "R");
    std::string error;
    QZ_ModelType* cfg = TestModels().Create("RULESCFG", error);
    ASSERT_TRUE(s.Flowsheet().AddStructure("Z1", cfg, error)) << error;
    s.Set("R", "ZN", "Z1");
    ASSERT_TRUE(s.Flowsheet().SetWhenMade("R", "ZN.K", "0.7", error)) << error;
    EXPECT_EQ(s.Flowsheet().Find("R", "ZN.K"), nullptr);  // not linked yet
    ASSERT_TRUE(s.Run()) << s.Errors();
    EXPECT_EQ(s.Value("R", "ZN.K"), 0.7);
  }
  {
    // Never made: the run fails and says what waited in vain.
    qztest::Sheet s;
    s.Add(TestModels(), "RULESMID", "M");
    std::string error;
    ASSERT_TRUE(s.Flowsheet().SetWhenMade("M", "PCALC(5).VOIDAGE", "0.3", error)) << error;
    EXPECT_FALSE(s.Run());
    EXPECT_NE(s.Errors().find("M: the value from outside for \"PCALC(5).VOIDAGE\" found nothing "
                              "to take it: \"PCALC(5).VOIDAGE\": PCALC has no element 5"),
              std::string::npos)
        << s.Errors();
    // A value the property refuses is no waiting value.
    EXPECT_FALSE(s.Flowsheet().SetWhenMade("M", "PCALC(1).VOIDAGE", "wet", error));
  }
  // qzhost: a path through a sub-model waits; unused, it is an error after
  // the output (exit 1); a plain name no property bears is refused (exit 2).
  struct Case {
    std::string args;
    int code;
    std::string out, err;
  };
  for (const Case& c : std::vector<Case>{
           {"RULESTOP --set MID.N=2 --set \"MID.PCALC(2).VOIDAGE=0.3\"", 0,
            "model MID.PCALC(2)\nassign 9 VOIDAGE = 1.0 (outside: 0.3)\n", ""},
           {"RULESTOP --set \"MID.PCALC(2).VOIDAGE=0.3\"", 1, "model MID.PCALC(1)\n",
            "found nothing to take it: \"MID.PCALC(2).VOIDAGE\": PCALC has no element 2"},
           {"RULESTOP --set VOIDAGE=0.3", 2, "", "RULESTOP has no property VOIDAGE"},
       }) {
    SCOPED_TRACE(c.args);
    auto p = RunQzhost("show " + c.args + Probes());
    EXPECT_EQ(p.code, c.code) << p.err;
    EXPECT_NE(p.out.find(c.out), std::string::npos) << p.out;
    EXPECT_NE(p.err.find(c.err), std::string::npos) << p.err;
  }
}

// RULESNET joins A to B and A to its multiport FEEDS, in its assignments
// (ordinals 5 and 6) and its equations (JOIN, FEED): both ends read
// connected, the multiport end is its connection named after the other end,
// and each variable both ends carry gives one equation.
TEST(Connection, JoinsTwoPortsAndGivesOneEquationPerSharedVariable) {
  auto p = RunQzhost("show RULESNET --components X,Y" + Probes());
  ASSERT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("property 3 FEEDS QZ_QZ_MIMATERIALPORT dir 4\n"
                       "connect 5 A B\n"
                       "connect 6 A FEEDS\n"
                       "equation 0 \"JOIN\" group +1\n"
                       "  nonzeros A.F B.F\n"
                       "  stream [20] A.F B.F\n"),
            std::string::npos)
      << p.out;
  std::vector<std::string> streams;
  for (auto at = p.out.find("  stream "); at != std::string::npos; at = p.out.find("  stream ", at + 1))
    streams.push_back(p.out.substr(at + 9, p.out.find('\n', at) - at - 9));
  const std::vector<std::string> join{"F", "Z(X)", "Z(Y)", "T", "P", "H", "V", "FRAC"};
  ASSERT_EQ(streams.size(), 2 * join.size()) << p.out;  // B's SLIP has no partner
  for (std::size_t k = 0; k < join.size(); ++k) {
    EXPECT_EQ(streams[k], "[20] A." + join[k] + " B." + join[k]);
    EXPECT_EQ(streams[join.size() + k], "[20] FEEDS.CONNECTION(A)." + join[k] + " A." + join[k]);
  }
  EXPECT_NE(p.out.find("equation 8 \"FEED\" group +2\n"), std::string::npos) << p.out;

  qztest::Sheet s;
  s.Add(TestModels(), "RULESNET", "N");
  s.Components("N", {"X"});
  ASSERT_TRUE(s.Run()) << s.Errors();
  QZ_ModelType* net = s.Record("N").model;
  qzhost::ModelRecord* connection = s.Flowsheet().Record("N", "FEEDS.CONNECTION(A)");
  ASSERT_NE(connection, nullptr);
  for (QZ_Containable* port : {net->FindProperty("A"), net->FindProperty("B"),
                               static_cast<QZ_Containable*>(connection->model)}) {
    auto* p = dynamic_cast<QZ_PortType*>(port);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->ISCONNECTED.Logical()) << p->Name();
  }
  // The residual is first minus second.
  s.State("N", "A.T", 350.0);
  s.State("N", "B.T", 340.0);
  auto residuals = qzhost::ActiveResiduals(s.Record("N"), {});
  EXPECT_DOUBLE_EQ(residuals[2], 10.0);  // F, Z(X), T
}

// RULESMAPLEAF links DX. RULESMAP (DXSEG 0.25, DX 0.5) maps it for P2 by
// the pair DX, DXSEG; for P1 by the one name DX (no row: its own DX); for
// PGEN by GEN, a name the leaf does not bear. RULESONE maps DX by one name
// and has no DX: the link stays unlinked, and fails where it is used.
// RULESODD gives three names.
TEST(ExternalsMap, PairsOneNameAndOddLists) {
  struct Case {
    std::string args;
    int code;
    std::vector<std::string> out, err;
  };
  for (const Case& c : std::vector<Case>{
           {"RULESMAP",
            0,
            {"model P2(1)\nequation 0 \"QZ_Eqn1\" group +1\n  nonzeros X DXSEG\n",
             "model P1(1)\nequation 0 \"QZ_Eqn1\" group +1\n  nonzeros X DX\n",
             "model PGEN(1)\nequation 0 \"QZ_Eqn1\" group +1\n  nonzeros X DX\n"},
            {}},
           {"RULESONE",
            1,
            {"assign 1 DXSEG = 0.25\n"},  // the run goes on
            {"warning: left unlinked: external DX: the enclosing model (QZ_RULESONE) has no "
             "property DX",
             "error: RULESONE.P1(1): SetUpEquations failed: DX (QZ_External<QZ_REALPARAMETER>) "
             "is used while nothing is linked to it"}},
           {"RULESODD",
            1,
            {},
            {"error: RULESODD: unlinked external DX: the externals map of PODD gives 3 names, "
             "not pairs"}},
       }) {
    SCOPED_TRACE(c.args);
    auto p = RunQzhost("show " + c.args + Probes());
    EXPECT_EQ(p.code, c.code) << p.err;
    for (const auto& o : c.out) EXPECT_NE(p.out.find(o), std::string::npos) << o << "\n" << p.out;
    for (const auto& e : c.err) EXPECT_NE(p.err.find(e), std::string::npos) << e << "\n" << p.err;
  }
  // Linked, the mapped link stands for the holder's property.
  auto run = [](const char* model) {
    auto s = std::make_unique<qztest::Sheet>();
    s->Add(TestModels(), model, "H");
    EXPECT_TRUE(s->Run()) << s->Errors();
    return s;
  };
  auto s = run("RULESMAP");
  EXPECT_EQ(s->Value("H", "P2(1).DX"), 0.25);
  EXPECT_EQ(s->Value("H", "P1(1).DX"), 0.5);
  EXPECT_EQ(s->Value("H", "PGEN(1).DX"), 0.5);
  // One name with a row of the table: the row's pairs apply.
  qzhost::RegisterExternalsMap("QZ_RULESMAP", "P1", {{"DX", "DXSEG"}});
  s = run("RULESMAP");
  EXPECT_EQ(s->Value("H", "P1(1).DX"), 0.25);
  EXPECT_EQ(s->Value("H", "PGEN(1).DX"), 0.5);  // the row is P1's only
}

// A structure of the flowsheet is driven first in every round; after the
// block that refers to it, `show` prints its assignments after a line
// `structure <NAME>`, and the block's streams name its members <NAME>.<path>.
TEST(Structures, AreDrivenAndShownAfterTheBlock) {
  for (bool set : {false, true}) {
    qztest::Sheet s;
    s.Add(TestModels(), "RULESREF", "R");
    std::string error;
    ASSERT_TRUE(s.Flowsheet().AddStructure("Z1", TestModels().Create("RULESCFG", error), error))
        << error;
    s.Set("R", "ZN", "Z1");
    if (set) {
      ASSERT_TRUE(s.Flowsheet().SetWhenMade("R", "ZN.K", "0.7", error)) << error;
    }
    ASSERT_TRUE(s.Run()) << s.Errors();
    std::string shown = qzhost::ShowBlock(s.Flowsheet(), "R");
    EXPECT_NE(shown.find("  stream [20] X Z1.K\n"), std::string::npos) << shown;
    std::string tail = set ? "structure Z1\nassign 1 K = 0.5 (outside: 0.7)\n"
                           : "structure Z1\nassign 1 K = 0.5\n";
    ASSERT_GE(shown.size(), tail.size());
    EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail) << shown;
    EXPECT_EQ(s.Value("R", "ZN.K"), set ? 0.7 : 0.5);
  }
}

// A sub-model (here an array element) takes its holder's component list
// and its options; a port the host gave a list keeps it.
TEST(Lists, ASubModelTakesItsHoldersListAndOptions) {
  qztest::Sheet s;
  s.Add(TestModels(), "RULESTOP", "T");
  s.Components("T", {"A", "B"});
  std::string error;
  ASSERT_TRUE(s.Flowsheet().SetComponentOption("T", "KBASE", "1", error)) << error;
  ASSERT_TRUE(s.Run()) << s.Errors();
  for (const char* path : {"MID", "MID.PCALC(1)"}) {
    qzhost::ModelRecord* r = s.Flowsheet().Record("T", path);
    ASSERT_NE(r, nullptr) << path;
    EXPECT_STREQ(r->model->ComponentList().CurrentValue().Text(), "{\"A\",\"B\"}") << path;
    EXPECT_EQ(r->model->ComponentList().Options()("KBASE").Integer(), 1) << path;
    EXPECT_EQ(r->model->ComponentList().Options()("CHEMISTRY").ValueType(), 0) << path;
  }
  // Only the host's options take a value.
  QZ_ComponentListOptionArray options;
  options.Set("FLAVOUR", SUValue(3));
  options.Set("kbase", SUValue(2));
  EXPECT_EQ(options("FLAVOUR").ValueType(), 0);
  EXPECT_EQ(options("KBASE").Integer(), 2);
  qztest::Sheet net;
  net.Add(TestModels(), "RULESNET", "N");
  net.Components("N", {"A", "B"});
  ASSERT_TRUE(net.Flowsheet().Connect("N", "B", {{"", {"A"}}}, error)) << error;
  ASSERT_TRUE(net.Run()) << net.Errors();
  QZ_ModelType* model = net.Record("N").model;
  auto list = [&](const char* port) {
    return std::string(dynamic_cast<QZ_ModelType*>(model->FindProperty(port))
                           ->ComponentList().CurrentValue().Text());
  };
  EXPECT_EQ(list("A"), "{\"A\",\"B\"}");
  EXPECT_EQ(list("B"), "{\"A\"}");
}

// A list's name assigned to a component list makes it that list (a
// declared one, or a block's), options included; an unknown name an empty
// one, with a warning. The other leaf keeps its holder's list.
TEST(Lists, ANameAssignedToAComponentListMakesItThatList) {
  struct Case {
    const char* name;
    const char* list;
    int kbase;
    const char* warning;
  };
  for (const Case& c : {Case{"MIXED", "{\"C\",\"D\"}", 0, nullptr},
                        Case{"L", "{\"A\",\"B\"}", 2, nullptr},
                        Case{"NOSUCH", "{}", 0, "no component list NOSUCH: the list given that name is empty"}}) {
    SCOPED_TRACE(c.name);
    qztest::Sheet s;
    s.Add(TestModels(), "RULESLIST", "L");
    s.Components("L", {"A", "B"});
    std::string error;
    ASSERT_TRUE(s.Flowsheet().SetComponentOption("L", "KBASE", "2", error)) << error;
    ASSERT_TRUE(s.Flowsheet().DeclareList("MIXED", {"C", "D"}, error)) << error;
    EXPECT_FALSE(s.Flowsheet().DeclareList("L", {"E"}, error));  // the block's name
    s.Set("L", "LISTNAME", c.name);
    ASSERT_TRUE(s.Run()) << s.Errors();
    QZ_ModelType* first = s.Flowsheet().Record("L", "P(1)")->model;
    EXPECT_STREQ(first->ComponentList().CurrentValue().Text(), c.list);
    EXPECT_EQ(first->ComponentList().Options()("KBASE").Integer(), c.kbase);
    EXPECT_STREQ(s.Flowsheet().Record("L", "P(2)")->model->ComponentList().CurrentValue().Text(),
                 "{\"A\",\"B\"}");
    const auto& warnings = s.Record("L").warnings;
    bool warned = !warnings.empty() && c.warning && warnings[0].find(c.warning) != std::string::npos;
    EXPECT_EQ(warned, c.warning != nullptr) << (warnings.empty() ? "" : warnings[0]);
  }
  auto p = RunQzhost("show RULESLIST --components A --list MIXED=C,D --set LISTNAME=MIXED" + Probes());
  EXPECT_EQ(p.code, 0) << p.err;
  p = RunQzhost("show RULESLIST --list MIXED=C,C" + Probes());
  EXPECT_EQ(p.code, 2) << p.err;
}

// Assigning a name to a structure reference re-designates it: the model's
// equations reach the structure it names now.
// A block R whose reference ZN designates Z1 of the flowsheet's Z1 and Z2.
void DesignatingZ1(qztest::Sheet& s) {
  s.Add(TestModels(), "RULESREF", "R");
  std::string error;
  for (const char* name : {"Z1", "Z2"})
    ASSERT_TRUE(s.Flowsheet().AddStructure(name, TestModels().Create("RULESCFG", error), error))
        << error;
  s.Flowsheet().Find("R", "ZN")->SetCurrentValue(SUValue("Z1"));
}

TEST(HandOver, AssigningANameReDesignatesTheReference) {
  qztest::Sheet s;
  DesignatingZ1(s);
  s.Set("R", "TARGET", "Z2");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("R");
  EXPECT_STREQ(s.Flowsheet().Find("R", "ZN")->String(), "Z2");
  ASSERT_EQ(r.equations.size(), 1u);
  EXPECT_EQ(qztest::Text(r, r.equations[0].stream), "[20] X Z2.K");
}

// A reference the assignments re-designate may size its holder's arrays
// anew: the round is followed by another, and the drive ends once a round
// leaves every designation as it found it.
TEST(HandOver, ARoundThatReDesignatesAReferenceIsFollowedByAnother) {
  for (bool redesignate : {false, true}) {
    SCOPED_TRACE(redesignate);
    qztest::Sheet s;
    DesignatingZ1(s);
    if (redesignate) s.Set("R", "TARGET", "Z2");
    ASSERT_TRUE(s.Run()) << s.Errors();
    EXPECT_EQ(s.Record("R").rounds, redesignate ? 2 : 1);
  }
}

}  // namespace

// In the enclosing fixture a reference that designates nothing gets a
// stand-alone structure named after it, driven with the flowsheet's
// structures and shown after the block; a path through the reference waits
// for it. Outside the fixture the structure is not driven, and an equation
// that reaches it is an error naming the reference.
TEST(Structures, TheEnclosingFixtureDrivesAStandAloneStructureForAnEmptyReference) {
  struct Case {
    std::string args;
    int code;
    std::string out, err;
  };
  for (const Case& c : std::vector<Case>{
           {"RULESREF --enclosing", 0, "  stream [20] X ZN.K\n", ""},
           {"RULESREF --enclosing --set ZN.K=0.7", 0,
            "structure ZN\nassign 1 K = 0.5 (outside: 0.7)\n", ""},
           {"RULESREF", 1, "",
            "equation \"QZ_Eqn1\" reaches ZN.K: structure reference ZN designates no structure"},
       }) {
    SCOPED_TRACE(c.args);
    auto p = RunQzhost("show " + c.args + Probes());
    EXPECT_EQ(p.code, c.code) << p.err;
    EXPECT_NE(p.out.find(c.out), std::string::npos) << p.out;
    EXPECT_NE(p.err.find(c.err), std::string::npos) << p.err;
  }
  auto p = RunQzhost("show RULESREF --enclosing" + Probes());
  EXPECT_NE(p.out.find("structure ZN\nassign 1 K = 0.5\n"), std::string::npos) << p.out;
}

// The enclosing fixture declares an array link as an array that makes any
// element the model asks for, in the component list or not; a value from
// outside for an element of it makes the element too, when its indices fit.
TEST(EnclosingFixture, ArrayLinksMakeTheElementsAskedFor) {
  {
    qztest::Sheet s;
    s.Add(TestModels(), "RULESLINKS", "L");
    std::string error;
    ASSERT_TRUE(s.Flowsheet().Enclose("L", "ENCLOSING", error)) << error;
    ASSERT_TRUE(s.Flowsheet().DeclareLinked("L", error)) << error;
    ASSERT_TRUE(s.Flowsheet().SetComponents("L", {"A", "B"}));
    ASSERT_TRUE(s.Flowsheet().SetWhenMade("L", "K0(CP, 02,Q)", "3", error)) << error;
    ASSERT_TRUE(s.Run()) << s.Errors();
    auto& r = s.Record("L");
    ASSERT_EQ(r.equations.size(), 1u);
    EXPECT_EQ(qztest::Text(r, r.equations[0].stream), "[20] X [21] [21] K0(CP,2,Q) Z(A) Z(Q)");
    EXPECT_EQ(s.Value("L", "K0(CP,2,Q)"), 3.0);
    EXPECT_NE(s.Flowsheet().Find("L", "Z(B)"), nullptr);  // the list's elements, made at once
  }
  struct Case {
    std::string sets;
    int code;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {"", 0, ""},
           {" --set \"K0(CP,2,Q)=3\"", 0, ""},
           {" --set \"K0(CP,x,Q)=3\"", 1, "K0 has no element CP,x,Q"},
           {" --set \"K0(CP,2)=3\"", 1, "K0 has no element CP,2"},
       }) {
    SCOPED_TRACE(c.sets);
    auto p = RunQzhost("show RULESLINKS --enclosing --components A,B" + c.sets + Probes());
    EXPECT_EQ(p.code, c.code) << p.err;
    EXPECT_NE(p.err.find(c.err), std::string::npos) << p.err;
  }
}
namespace {

// A model's array over a flowsheet-wide set that its own assignments give
// the set: the set's change drives one more round, which sizes the array,
// so the elements take their values (REACTORBASE's AV over STRAVAIL).
TEST(Rounds, AGlobalSetAssignedByTheModelSizesItsArraysInTheNextRound) {
  auto p = RunQzhost("show REACTORBASE --components A");
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_EQ(p.err.find("has no element"), std::string::npos) << p.err;
  for (const char* line : {"assign 35 AV(Liquid) = 1.0", "assign 35 AV(Solid) = 1.0",
                           "assign 35 AV(Vapor) = 1.0"})
    EXPECT_NE(p.out.find(line), std::string::npos) << line;
}

}  // namespace

// A component list given by name keeps the name it was given, also when the
// flowsheet has no list of that name; a list given components has none.
TEST(ComponentListName, KeepsTheNameItWasGiven) {
  QZ_COMPONENTLISTNAME named(true);
  EXPECT_STREQ(named.ListName(), "");
  named.Assign(QZ_Value("Water", 0, 0, 1));
  EXPECT_TRUE(named.IsNamed());
  EXPECT_STREQ(named.ListName(), "Water");
  QZ_COMPONENTLISTNAME copy(true);
  copy = named;
  EXPECT_STREQ(copy.ListName(), "Water");
  QZ_COMPONENTLISTNAME listed(true);
  listed.Assign(QZ_Value(QZ_StrSetValue("A\"B\""), 0, 0, 1));
  EXPECT_STREQ(listed.ListName(), "");
  qzhost::TakeStrayReports();  // its assignments outside a drive leave reports
}
