// The pump curve sub-model, driven through its exported factory inside an
// enclosing pump that lends it its brake power, flows, pressure, pressure
// change and ratio: its properties, defaults and reference curve, its
// curve blocks for every option combination, and its flow, coefficient and
// affinity-law relations at a consistent state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "machine/pumpperfcurve.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Pump {
  Sheet s;
  explicit Pump(const std::map<std::string, std::string>& options = {}) {
    s.Add(Models(), "PUMPPERFCURVE", "C");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("C", "PUMP", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("C", error)) << error;
    for (const auto& [path, value] : options) s.Set("C", path, value);
  }
  qzhost::ModelRecord& r() { return s.Record("C"); }
  // "QZ_Eqn8+3": each equation's name and group.
  V Names() {
    V out;
    for (const auto& e : r().equations)
      out.push_back(e.name.substr(0, e.name.find('[')) + "+" +
                    std::to_string(e.group - r().firstGroup));
    return out;
  }
};

TEST(PumpCurve, RegistersItsPropertiesSetsBeforeTheirArrays) {
  Pump p;
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const V lines = qztest::PropertyLines(*p.r().model);
  ASSERT_EQ(lines.size(), 147u);
  EXPECT_EQ(V(lines.begin(), lines.begin() + 5),
            (V{"FXVERSION|QZ_Global|-", "GLOBALPDRIVEN|QZ_Global|Simulation is pressure driven",
               "PI|QZ_Global|-", "UCF1|QZ_Global|-", "BPOWER|QZ_External<QZ_POWER>|-"}));
  EXPECT_EQ(lines[28], "INTERPOLATIONMETH|QZ_INTERPOLATIONTYPE_PUMPPERFCURVE|Interpolation method ");
  EXPECT_EQ(V(lines.begin() + 35, lines.begin() + 38),
            (V{"QZ_VOLFLOWTAB_SET1|QZ_INTEGERSET|-", "QZ_VOLFLOWTAB_SET2|QZ_INTEGERSET|-",
               "VOLFLOWTAB|QZ_ARRAY_II<QZ_FLOW_VOL,QZ_FLOW_VOL>|Inlet volume flow values"}));
  EXPECT_EQ(lines[108], "QZ_VOLFLOWR_SET1|QZ_INTEGERSET|-");
  EXPECT_EQ(V(lines.end() - 3, lines.end()),
            (V{"EFFU|QZ_NOTYPE|-", "EFFMIN|QZ_REALPARAMETER|-", "EFFMAX|QZ_REALPARAMETER|-"}));
}

// The defaults, the reference curve scaled by the operating point, the
// copy of its flows into the efficiency curve, and the limits.
TEST(PumpCurve, DefaultsAndTheReferenceCurve) {
  Pump p({{"FV_IN", "0.02"}, {"HEAD", "50"}, {"EFF", "0.7"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const std::map<std::string, double> want = {
      {"LATESTVERSION", 11},         {"NCT", 1},
      {"NPT", 10},                   {"NPTE", 10},
      {"NCP", 1},                    {"VOLFLOWTAB(1,1)", 0.0},
      {"VOLFLOWTAB(1,10)", 0.028334}, {"HEADTAB(1,1)", 62.5},
      {"HEADTAB(1,10)", 0.0},        {"EFFTAB(1,7)", 0.7},
      {"VOLFLOWTABE(1,10)", 0.028334}, {"NS_BEP", 5500},
      {"EFFMIN", 1e-5},              {"EFFMAX", 1.0},
      {"FVMIN", 1e-5},               {"HEADMIN", 0.0}};
  for (const auto& [path, value] : want) EXPECT_NEAR(p.s.Value("C", path), value, 1e-12) << path;
  // The upper bounds the limits take.
  EXPECT_EQ(p.s.Value("C", "HEADMAX"), p.s.Value("C", "HEAD.UPPER"));
}

// Table C copies NPOINT points into efficiency tables of NPOINTE: the
// elements beyond are skipped with a warning.
TEST(PumpCurve, AMissingElementInTheAssignmentsIsAWarning) {
  Pump p(std::map<std::string, std::string>{{"NPOINTE", "6"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  std::string warnings;
  for (const auto& w : p.r().warnings) warnings += w + "\n";
  EXPECT_NE(warnings.find("VOLFLOWTABE(1,7) has no element"), std::string::npos) << warnings;
}

// What the Parts' blocks give for one configuration, in order: name,
// identifier (0 for a stream equation) and the tokens that tell the block:
// the output, then for a curve call its speed, its tables' first elements
// and its flow.
struct Item {
  int name;
  int id;
  V tokens;
};

struct Block {
  int name, curve, limitDriven, limitGiven;
  const char *speed, *values, *result, *resultMin, *resultMax, *model, *target;
};

std::vector<Item> ExpectedCalls(const std::string& flowVar, const std::string& perf, bool driven,
                                const std::string& affl, const std::string& eff) {
  std::vector<Item> out;
  struct Basis {
    const char *name, *flows, *flowsE, *curveFlow, *lower, *upper, *refFlow, *flow;
    std::vector<std::pair<std::string, Block>> blocks;  // key: PERFVAR/EXTRAPOLATEAFFL
    int effRef[3], eff[3];
  };
  const std::vector<Basis> bases = {
      {"Vol-Flow", "VOLFLOWTAB", "VOLFLOWTABE", "FV_INU", "FVMIN", "FVMAX", "FV_INREF", "FV_IN",
       {{"Head/Yes", {8, 605892272, 605893392, 605894736, "REFSHAFTSPEED", "HEADTAB", "HEADU", "HEADMIN", "HEADMAX", "HEADREF", "FV_INREF"}},
        {"Head/No", {13, 605893840, 605894064, 605895856, "ACTSHAFTSPEED", "HEADTAB", "HEADU", "HEADMIN", "HEADMAX", "HEAD", "FV_IN"}},
        {"Power/Yes", {18, 605896640, 605897312, 605897424, "REFSHAFTSPEED", "POWERTAB", "BPOWERU", "BPOWERMIN", "BPOWERMAX", "BPOWERREF", "FV_INREF"}},
        {"Power/No", {23, 605897536, 605898096, 605900336, "ACTSHAFTSPEED", "POWERTAB", "BPOWERU", "BPOWERMIN", "BPOWERMAX", "BPOWER", "FV_IN"}},
        {"Dis-Pressure/*", {28, 605897984, 605904032, 605898432, "ACTSHAFTSPEED", "PRESTAB", "PU", "PRESSMIN", "PRESSMAX", "P", "FV_IN"}},
        {"Pres-Ratio/*", {33, 605902240, 605902464, 605899440, "ACTSHAFTSPEED", "PRESRATIOTAB", "PRATIOU", "PRATIOMIN", "PRATIOMAX", "PRATIO", "FV_IN"}},
        {"Pres-Change/*", {38, 605899664, 605898320, 605902688, "ACTSHAFTSPEED", "PRESDIFFTAB", "PDIFFU", "PDIFFMIN", "PDIFFMAX", "PDIFF", "FV_IN"}}},
       {43, 605904816, 605898208}, {45, 605902912, 605901792}},
      {"Mass-Flow", "MASSFLOWTAB", "MASSFLOWTABE", "FM_INU", "FMMIN", "FMMAX", "FM_INREF", "FM_IN",
       {{"Head/Yes", {47, 605902128, 605898544, 605903248, "REFSHAFTSPEED", "HEADTAB", "HEADU", "HEADMIN", "HEADMAX", "HEADREF", "FM_INREF"}},
        {"Head/No", {52, 605904368, 605900000, 605900112, "ACTSHAFTSPEED", "HEADTAB", "HEADU", "HEADMIN", "HEADMAX", "HEAD", "FM_IN"}},
        {"Power/Yes", {57, 605900896, 605897872, 605904144, "REFSHAFTSPEED", "POWERTAB", "BPOWERU", "BPOWERMIN", "BPOWERMAX", "BPOWERREF", "FM_INREF"}},
        {"Power/No", {62, 605901904, 605900448, 605898880, "ACTSHAFTSPEED", "POWERTAB", "BPOWERU", "BPOWERMIN", "BPOWERMAX", "BPOWER", "FM_IN"}},
        {"Dis-Pressure/*", {67, 605900560, 605904480, 605901568, "ACTSHAFTSPEED", "PRESTAB", "PU", "PRESSMIN", "PRESSMAX", "P", "FM_IN"}},
        {"Pres-Ratio/*", {72, 605898768, 605901344, 605899216, "ACTSHAFTSPEED", "PRESRATIOTAB", "PRATIOU", "PRATIOMIN", "PRATIOMAX", "PRATIO", "FM_IN"}},
        {"Pres-Change/*", {77, 605899552, 605901456, 605901008, "ACTSHAFTSPEED", "PRESDIFFTAB", "PDIFFU", "PDIFFMIN", "PDIFFMAX", "PDIFF", "FM_IN"}}},
       {82, 605911984, 605905936}, {84, 605907168, 605906496}},
      {"Vol-Flow/N", "VOLFLOWNTAB", "VOLFLOWNTABE", "FV_NU", "FV_NMIN", "FV_NMAX", "FV_N", "FV_N",
       {{"Head-Coef/Yes", {86, 605907280, 605907616, 605910304, "REFSHAFTSPEED", "HEADCOEFTAB", "HEADCOEFU", "HEADCOEFMIN", "HEADCOEFMAX", "HEADCOEFREF", "FV_N"}},
        {"Head-Coef/No", {91, 605910528, 605906160, 605907728, "ACTSHAFTSPEED", "HEADCOEFTAB", "HEADCOEFU", "HEADCOEFMIN", "HEADCOEFMAX", "HEADCOEF", "FV_N"}}},
       {96, 605908512, 605909184}, {98, 605909408, 605909072}},
      {"Flow-Coef", "FLOWCOEFTAB", "FLOWCOEFTABE", "FLOWCOEFU", "FLOWCOEFMIN", "FLOWCOEFMAX", "FLOWCOEF", "FLOWCOEF",
       {{"Head-Coef/Yes", {100, 605911312, 605908960, 605910864, "REFSHAFTSPEED", "HEADCOEFTAB", "HEADCOEFU", "HEADCOEFMIN", "HEADCOEFMAX", "HEADCOEFREF", "FLOWCOEF"}},
        {"Head-Coef/No", {105, 605908736, 605908848, 605906608, "ACTSHAFTSPEED", "HEADCOEFTAB", "HEADCOEFU", "HEADCOEFMIN", "HEADCOEFMAX", "HEADCOEF", "FLOWCOEF"}}},
       {110, 605905040, 605909296}, {112, 605911424, 605911760}},
  };
  for (const auto& b : bases) {
    if (flowVar != b.name) continue;
    for (const auto& [key, k] : b.blocks) {
      const bool any = key.substr(key.find('/') + 1) == "*";
      if (key.substr(0, key.find('/')) != perf) continue;
      if (!any && key.substr(key.find('/') + 1) != affl) continue;
      out.push_back({k.name, k.curve,
                     {k.result, k.speed, std::string(k.values) + "(1,1)",
                      std::string(b.flows) + "(1,1)", b.curveFlow}});
      if (driven) {
        out.push_back({k.name + 1, k.limitDriven, {k.target, b.curveFlow, b.lower, b.upper}});
        out.push_back({k.name + 2, 0, {k.model, k.result}});
      } else {
        out.push_back({k.name + 3, k.limitGiven, {k.model, k.result, k.resultMin, k.resultMax}});
        out.push_back({k.name + 4, 0, {k.target, b.curveFlow}});
      }
    }
    if (eff == "Calculated" && (affl == "Yes" || affl == "No")) {
      const int* e = affl == "Yes" ? b.effRef : b.eff;
      const bool yes = affl == "Yes";
      const char* flow = yes ? b.refFlow : b.flow;
      out.push_back({e[0], e[1],
                     {"EFFU", yes ? "REFSHAFTSPEED" : "ACTSHAFTSPEED", "EFFTAB(1,1)",
                      std::string(b.flowsE) + "(1,1)", flow}});
      out.push_back({e[0] + 1, e[2], {yes ? "EFFREF" : "EFF", "EFFU", "EFFMIN", "EFFMAX"}});
    }
  }
  return out;
}

V ExpectedPlain(const std::string& flowVar, const std::string& perf, int group,
                const std::string& affl, const std::string& eff) {
  V out;
  if (group == 1) {
    if (flowVar == "Mass-Flow") out = {"QZ_Eqn1+1"};
    if (flowVar == "Vol-Flow/N") out = {"QZ_Eqn2+1"};
    if (flowVar == "Flow-Coef") out = {"QZ_Eqn3+1", "QZ_Eqn4+1", "QZ_Eqn5+1"};
  } else if (group == 2) {
    if (perf == "Head-Coef") out = {"QZ_Eqn6+2", "QZ_Eqn7+2"};
  } else if (affl == "Yes") {
    if (flowVar == "Vol-Flow") out.push_back("QZ_Eqn114+4");
    if (flowVar == "Mass-Flow") out.push_back("QZ_Eqn115+4");
    if (perf == "Head") out.push_back("QZ_Eqn116+4");
    if (perf == "Head-Coef") out.insert(out.end(), {"QZ_Eqn117+4", "QZ_Eqn118+4", "QZ_Eqn119+4"});
    if (perf == "Power") out.push_back("QZ_Eqn120+4");
    if (eff == "Calculated") out.push_back("QZ_Eqn121+4");
  }
  return out;
}

// Every combination of flow basis, performance variable, pressure driving,
// affinity-law option and efficiency option: the equations in order, and
// each curve block's identifiers, outputs, speeds, tables and flows.
TEST(PumpCurve, BlocksFollowTheOptionTreesForEveryCombination) {
  std::set<int> reached;
  for (const char* flowVar : {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coef"})
    for (const char* perf :
         {"Head", "Head-Coef", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "None"})
      for (bool driven : {false, true})
        for (const char* affl : {"Yes", "No"})
          for (const char* eff : {"Calculated", "None"}) {
            const std::string where = std::string(flowVar) + "/" + perf + "/" +
                                      (driven ? "driven" : "given") + "/" + affl + "/" + eff;
            Pump p({{"FLOWVAR", flowVar}, {"PERFVAR", perf}, {"PDRIVEN", driven ? "true" : "false"},
                    {"EXTRAPOLATEAFFL", affl}, {"EFFVAR", eff}});
            ASSERT_TRUE(p.s.Run()) << where << "\n" << p.s.Errors();
            const auto calls = ExpectedCalls(flowVar, perf, driven, affl, eff);
            V want = ExpectedPlain(flowVar, perf, 1, affl, eff);
            for (const auto& n : ExpectedPlain(flowVar, perf, 2, affl, eff)) want.push_back(n);
            for (const auto& k : calls) want.push_back("QZ_Eqn" + std::to_string(k.name) + "+3");
            for (const auto& n : ExpectedPlain(flowVar, perf, 4, affl, eff)) want.push_back(n);
            ASSERT_EQ(p.Names(), want) << where;
            for (const auto& k : calls) {
              reached.insert(k.name);
              std::string name = "QZ_Eqn" + std::to_string(k.name);
              if (k.id) name += "[1]";
              auto eqs = qztest::Equations(p.r(), name);
              ASSERT_EQ(eqs.size(), 1u) << where << " " << name;
              EXPECT_EQ(eqs[0]->procStatement, k.id ? k.id : 0) << where << " " << name;
              const V tokens = qztest::Tokens(p.r(), eqs[0]->stream);
              if (!k.id) {  // a tie: model value or flow target less the curve's
                EXPECT_EQ(tokens, (V{"[20]", k.tokens[0], k.tokens[1]})) << where << " " << name;
              } else if (k.tokens.size() == 4) {  // a limiter: bounds are parameters
                EXPECT_EQ(tokens, (V{"[proc PLIMIT 1]", k.tokens[0], k.tokens[1]}))
                    << where << " " << name;
                EXPECT_EQ(qztest::Text(p.r(), eqs[0]->stream).find("MIN"), std::string::npos);
              } else {
                ASSERT_GE(tokens.size(), 5u) << where << " " << name;
                EXPECT_EQ(tokens[1], k.tokens[0]) << where << " " << name;
                EXPECT_EQ(tokens[2], k.tokens[1]) << where << " " << name;
                EXPECT_EQ(tokens[4], k.tokens[2]) << where << " " << name;
                EXPECT_EQ(tokens.back(), k.tokens[4]) << where << " " << name;
                EXPECT_NE(std::find(tokens.begin(), tokens.end(), k.tokens[3]), tokens.end())
                    << where << " " << name;
              }
            }
          }
  for (int n = 8; n <= 113; ++n) EXPECT_TRUE(reached.count(n)) << "QZ_Eqn" << n;
}

TEST(PumpCurve, PlainEquationStreams) {
  struct Case {
    std::map<std::string, std::string> options;
    const char* name;
    const char* stream;
  } cases[] = {
      {{{"FLOWVAR", "mass-flow"}}, "QZ_Eqn1", "[20] FM_IN [21] F_IN MW_IN"},
      {{{"FLOWVAR", "Flow-Coef"}}, "QZ_Eqn3",
       "[20] [22] FV_IN UCF1 [21] [21] FLOWCOEF TIPSPEED DISTHROATAREA"},
      {{{"FLOWVAR", "Flow-Coef"}}, "QZ_Eqn4",
       "[20] DISTHROATAREA [21] 0.25 [21] [21] PI DISTHROATDIAM DISTHROATDIAM"},
      {{{"FLOWVAR", "Flow-Coef"}}, "QZ_Eqn5", "[20] [21] 5500 DISTHROATDIAM [21] IMPDIAM NS_BEP"},
      {{{"PERFVAR", "Head-Coef"}}, "QZ_Eqn7", "[20] HEAD [21] 0.001 [21] HEADCOEF [40] TIPSPEED"},
      {{{"EXTRAPOLATEAFFL", "Yes"}}, "QZ_Eqn114",
       "[20] FV_INREF [21] REFSHAFTSPEED [22] FV_IN ACTSHAFTSPEED"},
      {{{"EXTRAPOLATEAFFL", "Yes"}}, "QZ_Eqn116",
       "[20] HEAD [21] [24] [22] ACTSHAFTSPEED REFSHAFTSPEED AFFEH HEADREF"},
      {{{"EXTRAPOLATEAFFL", "Yes"}, {"PERFVAR", "Head-Coef"}}, "QZ_Eqn117",
       "[20] [21] 60 TIPSPEEDREF [21] [21] REFSHAFTSPEED PI IMPDIAM"},
  };
  for (const auto& k : cases) {
    Pump p(k.options);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto eqs = qztest::Equations(p.r(), k.name);
    ASSERT_EQ(eqs.size(), 1u) << k.name;
    EXPECT_EQ(qztest::Text(p.r(), eqs[0]->stream), k.stream) << k.name;
  }
  Pump p(std::map<std::string, std::string>{{"FLOWVAR", "Flow-Coef"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(qztest::NonZeros(p.r(), *qztest::Equations(p.r(), "QZ_Eqn4")[0]),
            (V{"DISTHROATAREA", "PI", "DISTHROATDIAM", "DISTHROATDIAM"}));
}

// At a state built by hand from the relations, the flow-basis, coefficient
// and affinity-law equations vanish.
TEST(PumpCurve, RelationsVanishAtAConsistentState) {
  const double pi = 3.141593, ucf1 = 3600.0, ref = 3600.0, act = 2900.0, ratio = act / ref;
  const double d = 0.3, throat = d / 5500.0 * 4000.0, area = 0.25 * (pi * throat * throat);
  const double tip = act * pi * d / 60.0, tipRef = ref * pi * d / 60.0;
  struct Case {
    std::map<std::string, std::string> options;
    std::map<std::string, double> state;
    int equations;
  } cases[] = {
      {{{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Power"}, {"EXTRAPOLATEAFFL", "Yes"}},
       {{"F_IN", 10.0}, {"MW_IN", 18.0}, {"FM_IN", 180.0}, {"FM_INREF", 180.0 / ratio},
        {"BPOWERREF", 20.0}, {"BPOWER", 20.0 * ratio * ratio * ratio}, {"EFFREF", 0.7},
        {"EFF", 0.7 * ratio}},
       4},
      {{{"FLOWVAR", "Flow-Coef"}, {"PERFVAR", "Head-Coef"}, {"EXTRAPOLATEAFFL", "Yes"}},
       {{"IMPDIAM", d}, {"NS_BEP", 4000.0}, {"DISTHROATDIAM", throat}, {"DISTHROATAREA", area},
        {"TIPSPEED", tip}, {"FLOWCOEF", 0.1}, {"FV_IN", 0.1 * tip * area * ucf1},
        {"HEADCOEF", 0.5}, {"HEAD", 0.001 * 0.5 * tip * tip}, {"TIPSPEEDREF", tipRef},
        {"HEADCOEFREF", 0.5}, {"HEADREF", 0.001 * 0.5 * tip * tip / (ratio * ratio)},
        {"EFFREF", 0.7}, {"EFF", 0.7 * ratio}},
       9},
      {{{"FLOWVAR", "Vol-Flow/N"}, {"EXTRAPOLATEAFFL", "Yes"}},
       {{"FV_N", 0.01}, {"FV_IN", 0.01 * act}, {"HEADREF", 40.0}, {"HEAD", 40.0 * ratio * ratio},
        {"EFFREF", 0.7}, {"EFF", 0.7 * ratio}},
       3},
  };
  for (const auto& k : cases) {
    Pump p(k.options);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    p.s.State("C", "ACTSHAFTSPEED", act);
    p.s.State("C", "REFSHAFTSPEED", ref);
    for (const auto& [path, value] : k.state) p.s.State("C", path, value);
    int evaluated = 0;
    for (const auto& e : p.r().equations) {
      if (e.procedure || e.group - p.r().firstGroup == 3) continue;
      ++evaluated;
      EXPECT_NEAR(qzhost::EvaluateEquation(e, {}), 0.0, 1e-9) << e.name;
    }
    EXPECT_EQ(evaluated, k.equations);
  }
}

}  // namespace
