// The compressor curve sub-model, driven through its exported factory inside
// an enclosing model that lends it P and PRATIO: its properties, the sizes
// its assignments give the curve arrays, its equations and curve calls for
// every option combination, and its relations at a consistent state.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/memory.h"
#include "machine/comprperfcurve.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Curve {
  Sheet s;
  explicit Curve(const std::map<std::string, std::string>& options = {}) {
    s.Add(Models(), "COMPRPERFCURVE", "C");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("C", "COMPRESSOR", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("C", error)) << error;
    for (const auto& [path, value] : options) s.Set("C", path, value);
  }
  qzhost::ModelRecord& r() { return s.Record("C"); }
  std::string SetText(const std::string& name) {
    auto* p = s.Flowsheet().Find("C", name);
    EXPECT_NE(p, nullptr) << name;
    return p ? static_cast<QZ_Set*>(p)->CurrentValue().Text() : "";
  }
  // The equation names, a procedure's outputs once ("QZ_Eqn9"), each with
  // its group: "QZ_Eqn9+4".
  V Names() {
    V out;
    for (const auto& e : r().equations) {
      std::string name = e.name.substr(0, e.name.find('['));
      if (e.procedure && e.name.find("[1]") == std::string::npos) continue;
      out.push_back(name + "+" + std::to_string(e.group - r().firstGroup));
    }
    return out;
  }
};

TEST(CompressorCurve, RegistersItsPropertiesSetsBeforeTheirArrays) {
  Curve c;
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  const V lines = qztest::PropertyLines(*c.r().model);
  ASSERT_EQ(lines.size(), 149u);
  const V head = {"FXVERSION|QZ_Global|-",
                  "PI|QZ_Global|-",
                  "P|QZ_External<QZ_PRESSURE>|-",
                  "PRATIO|QZ_External<QZ_POS_SMALL>|-",
                  "BLOCKVERSION|QZ_STRINGPARAMETER|-",
                  "LATESTVERSION|QZ_REALPARAMETER|-",
                  "CURVEFORMAT|QZ_CURVEFORMATTYPE_COMPRPERFCURVE|Performance curve format"};
  EXPECT_EQ(V(lines.begin(), lines.begin() + 7), head);
  const V firstTable = {"QZ_VOLFLOWTAB_SET1|QZ_INTEGERSET|-", "QZ_VOLFLOWTAB_SET2|QZ_INTEGERSET|-",
                        "VOLFLOWTAB|QZ_ARRAY_II<QZ_FLOW_VOL,QZ_FLOW_VOL>|Suction volume flow values",
                        "QZ_MASSFLOWTAB_SET1|QZ_INTEGERSET|-"};
  EXPECT_EQ(V(lines.begin() + 45, lines.begin() + 49), firstTable);
  const V tail = {"QZ_VOLFLOWR_SET1|QZ_INTEGERSET|-",
                  "VOLFLOWR|QZ_ARRAY_I<QZ_REALPARAMETER,QZ_REALPARAMETER>|-",
                  "QZ_HEADR_SET1|QZ_INTEGERSET|-",
                  "HEADR|QZ_ARRAY_I<QZ_REALPARAMETER,QZ_REALPARAMETER>|-",
                  "QZ_EFFR_SET1|QZ_INTEGERSET|-",
                  "EFFR|QZ_ARRAY_I<QZ_REALPARAMETER,QZ_REALPARAMETER>|-"};
  EXPECT_EQ(V(lines.end() - 6, lines.end()), tail);
  EXPECT_EQ(lines[133], "ABVSRG|QZ_PERCENTU|% above surge");
  EXPECT_EQ(lines[28], "CURVEDIM|QZ_CURVEDIMENSIONOPTION_COMPRPERFCURVE|Dimensinoless curve types");
}

// The internal sets after the assignments (pass 1), by curve format.
TEST(CompressorCurve, SizesTheCurveArraysByCurveFormat) {
  struct Case {
    std::map<std::string, std::string> options;
    const char *table, *tableE, *coef1, *coef2, *surge;
  } cases[] = {
      {{}, "{1}|{1,2,3,4,5,6,7,8,9,10}", "{1}|{1,2,3,4,5,6,7,8,9,10}", "{1}", "{1,2,3,4}", "{1}"},
      {{{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "3"}}, "{1}|{1}", "{1}|{1}", "{1,2,3}",
       "{1,2,3,4}", "{1,2,3}"},
      {{{"CURVEFORMAT", "Extended Polynomials"}, {"NCURVE", "3"}}, "{1}|{1}", "{1}|{1}", "{1}",
       "{1,2,3,4,5,6,7,8}", "{1}"},
      {{{"EFFVAR", "None"}}, "{1}|{1,2,3,4,5,6,7,8,9,10}", "{1}|{1}", "{1}", "{1,2,3,4}", "{1}"},
  };
  for (const auto& k : cases) {
    Curve c(k.options);
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    for (const char* t : {"VOLFLOWTAB", "HEADTAB", "PRESDIFFTAB"})
      EXPECT_EQ(c.SetText(std::string("QZ_") + t + "_SET1") + "|" +
                    c.SetText(std::string("QZ_") + t + "_SET2"),
                k.table)
          << t;
    for (const char* t : {"VOLFLOWTABE", "IEFFTAB"})
      EXPECT_EQ(c.SetText(std::string("QZ_") + t + "_SET1") + "|" +
                    c.SetText(std::string("QZ_") + t + "_SET2"),
                k.tableE)
          << t;
    EXPECT_EQ(c.SetText("QZ_COEFP_SET1"), k.coef1);
    EXPECT_EQ(c.SetText("QZ_COEFE_SET2"), k.coef2);
    for (const char* t : {"SURGEP", "SWALLE"})
      EXPECT_EQ(c.SetText(std::string("QZ_") + t + "_SET1"), k.surge) << t;
    EXPECT_EQ(c.SetText("QZ_COEFSURGE_SET1"), "{1,2,3}");
    EXPECT_EQ(c.SetText("QZ_EFFR_SET1"), "{1,2,3,4,5,6,7,8,9,10}");
  }
}

TEST(CompressorCurve, LatestVersionIsTheLaterWholeVersion) {
  for (const auto& [fx, latest] : std::vector<std::pair<std::string, double>>{
           {"12.1", 12.0}, {"10.2", 11.0}, {"11", 11.0}, {"beta", 11.0}}) {
    Curve c({{"FXVERSION", fx}});
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    EXPECT_EQ(c.s.Value("C", "LATESTVERSION"), latest) << fx;
  }
}

// The reference curve scales the first tabular curve; up to version 11 the
// efficiency curves take the performance curves' flows, above it the
// reference curve's.
TEST(CompressorCurve, WritesTheReferenceCurveIntoTheFirstCurve) {
  for (const char* version : {"10.2", "12.1"}) {
    Curve c({{"FXVERSION", version}, {"FV_IN", "200"}, {"ISENHEAD", "50"}, {"IEFF", "0.8"}});
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    EXPECT_DOUBLE_EQ(c.s.Value("C", "VOLFLOWTAB(1,3)"), 0.32 * 200) << version;
    EXPECT_DOUBLE_EQ(c.s.Value("C", "HEADTAB(1,10)"), 1.19 * 50) << version;
    EXPECT_DOUBLE_EQ(c.s.Value("C", "IEFFTAB(1,7)"), 1.04 * 0.8) << version;
    EXPECT_DOUBLE_EQ(c.s.Value("C", "VOLFLOWTABE(1,9)"), 2.36 * 200) << version;
    bool copied = false;
    for (const auto& a : c.r().assignments) copied = copied || a.ordinal == 160;
    EXPECT_EQ(copied, std::string(version) == "10.2");
  }
}

// Elements that an assignment addresses and the array lacks are skipped
// with a warning: NPOINT points written into efficiency tables of NPOINTE.
TEST(CompressorCurve, AMissingElementInTheAssignmentsIsAWarning) {
  Curve c({{"FXVERSION", "12.1"}, {"NPOINTE", "5"}});
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  std::string warnings;
  for (const auto& w : c.r().warnings) warnings += w + "\n";
  EXPECT_NE(warnings.find("IEFFTAB(1,6) has no element"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("VOLFLOWTABE(1,10) has no element"), std::string::npos) << warnings;
}

TEST(CompressorCurve, EquationsOfTheDefaultCurvesWithPolytropicHeadAndEfficiency) {
  Curve c({{"HEADCALC", "Polytropic"}, {"EFFVAR", "Polytropic"}});
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  EXPECT_EQ(c.Names(), (V{"QZ_Eqn10+4", "QZ_Eqn18+4", "QZ_Eqn19+4", "QZ_Eqn63+5", "QZ_Eqn65+5",
                          "QZ_Eqn73+5"}));
  EXPECT_EQ(c.r().equations.size(), 10u);
  EXPECT_EQ(c.r().setupResult, 10);
  EXPECT_EQ(c.r().jacResult, 10);
  auto eq = [&](const char* name) { return qztest::Text(c.r(), qztest::Equations(c.r(), name)[0]->stream); };
  EXPECT_EQ(eq("QZ_Eqn63"), "[20] [21] FV_IN REFSHAFTSPEED [21] FV_INREF ACTSHAFTSPEED");
  EXPECT_EQ(eq("QZ_Eqn65"), "[20] POLYHEAD [21] POLYHEADREF [24] [22] ACTSHAFTSPEED REFSHAFTSPEED FANEH");
  EXPECT_EQ(eq("QZ_Eqn19[1]"), "[proc PLIMIT 1] PEFFREF EFFU");
  EXPECT_EQ(qztest::Equations(c.r(), "QZ_Eqn19[1]")[0]->procStatement, 602567424);
  EXPECT_EQ(qztest::Equations(c.r(), "QZ_Eqn10[2]")[0]->procStatement, 602561264);
}

// The plain equations, stream by stream.
TEST(CompressorCurve, PlainEquationStreams) {
  struct Case {
    std::map<std::string, std::string> options;
    const char* name;
    int group;
    const char* stream;
  } cases[] = {
      {{{"FLOWVAR", "mass-flow"}}, "QZ_Eqn1", 1, "[20] FM_IN [21] F_IN MW_IN"},
      {{{"FLOWVAR", "Vol-Flow/N"}}, "QZ_Eqn2", 1, "[20] FV_IN [21] FV_N ACTSHAFTSPEED"},
      {{{"FLOWVAR", "Flow-Coeff"}}, "QZ_Eqn3", 1,
       "[20] FV_IN [21] [21] FLOWCOEF [21] 60 ACTSHAFTSPEED [24] IMPDIAM 3"},
      {{{"PERFVAR", "Head-Coef"}}, "QZ_Eqn4", 2, "[20] [21] 60 TIPSPEED [21] [21] ACTSHAFTSPEED PI IMPDIAM"},
      {{{"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}}, "QZ_Eqn5", 2,
       "[20] POLYHEAD [21] 0.001 [21] HEADCOEF [40] TIPSPEED"},
      {{{"PERFVAR", "Head-Coef"}}, "QZ_Eqn6", 2, "[20] ISENHEAD [21] 0.001 [21] HEADCOEF [40] TIPSPEED"},
      {{{"CURVEFORMAT", "Extended Polynomials"}}, "QZ_Eqn7", 3,
       "[20] SURGEP(1) [19] [19] COEFSURGE(1) [21] COEFSURGE(2) ACTSHAFTSPEED [21] [21] "
       "COEFSURGE(3) ACTSHAFTSPEED ACTSHAFTSPEED"},
      {{{"CURVEFORMAT", "Extended Polynomials"}}, "QZ_Eqn8", 3, "[20] SURGEP(1) SURGEE(1)"},
      {{{"FLOWVAR", "Mass-Flow"}}, "QZ_Eqn64", 5, "[20] [21] FM_IN REFSHAFTSPEED [21] FM_INREF ACTSHAFTSPEED"},
      {{{"PERFVAR", "Head-Coef"}}, "QZ_Eqn67", 5, "[20] [21] 60 TIPSPEEDREF [21] [21] REFSHAFTSPEED PI IMPDIAM"},
      {{{"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}}, "QZ_Eqn68", 5,
       "[20] POLYHEADREF [21] 0.001 [21] HEADCOEFREF [40] TIPSPEEDREF"},
      {{{"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}}, "QZ_Eqn69", 5,
       "[20] POLYHEAD [21] POLYHEADREF [24] [22] ACTSHAFTSPEED REFSHAFTSPEED FANEH"},
      {{{"PERFVAR", "Head-Coef"}}, "QZ_Eqn70", 5, "[20] ISENHEADREF [21] 0.001 [21] HEADCOEFREF [40] TIPSPEEDREF"},
      {{{"PERFVAR", "Head-Coef"}}, "QZ_Eqn71", 5,
       "[20] ISENHEAD [21] ISENHEADREF [24] [22] ACTSHAFTSPEED REFSHAFTSPEED FANEH"},
      {{{"PERFVAR", "Power"}}, "QZ_Eqn72", 5, "[20] BPOWER [21] BPOWERREF [24] [22] ACTSHAFTSPEED REFSHAFTSPEED FANEP"},
      {{{"EFFVAR", "Polytropic"}}, "QZ_Eqn73", 5, "[20] PEFF [21] PEFFREF [24] [22] ACTSHAFTSPEED REFSHAFTSPEED FANEE"},
  };
  for (const auto& k : cases) {
    Curve c(k.options);
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    auto eqs = qztest::Equations(c.r(), k.name);
    ASSERT_EQ(eqs.size(), 1u) << k.name;
    EXPECT_EQ(eqs[0]->group - c.r().firstGroup, k.group) << k.name;
    EXPECT_EQ(qztest::Text(c.r(), eqs[0]->stream), k.stream) << k.name;
    // One non-zero per property operand, repeats included.
    int operands = 0;
    for (const auto& t : eqs[0]->stream) operands += t.IsOperand() ? 1 : 0;
    EXPECT_EQ(static_cast<int>(qztest::NonZeros(c.r(), *eqs[0]).size()), operands) << k.name;
  }
}


// What the Parts' call trees give for one configuration: each call's name,
// identifier and the members at positions 6, 8, 9, 13 and 15 (a limit call:
// its output only).
struct Call {
  int name;
  int id;
  std::string speed, values, flows, flow, output;
};

std::vector<Call> Expected(const std::string& flowVar, const std::string& perf,
                           const std::string& headCalc, const std::string& eff,
                           const std::string& fanl) {
  std::vector<Call> out;
  const bool yes = fanl == "Yes";
  const std::string speed = yes ? "REFSHAFTSPEED" : "ACTSHAFTSPEED";
  struct Basis {
    const char* name;
    const char *flows, *flowsE, *refFlow, *flow;
    int head[4];  // isentropic yes/no, polytropic yes/no
    int headIds[4];
    int power[2], powerIds[2], pressure[3], pressureIds[3];
    int headCoef[2], headCoefIds[2];
    int eff[4], effIds[4], limitIds[4];  // polytropic yes/no, isentropic yes/no
  };
  static const Basis bases[] = {
      {"Vol-Flow", "VOLFLOWTAB", "VOLFLOWTABE", "FV_INREF", "FV_IN",
       {9, 11, 10, 12}, {602559024, 602560144, 602561264, 602561936},
       {13, 14}, {602562048, 602562496}, {15, 16, 17}, {602562720, 602562832, 602563392},
       {0, 0}, {0, 0},
       {18, 20, 22, 24}, {602563952, 602571232, 602570896, 602564848},
       {602567424, 602570784, 602566080, 602571008}},
      {"Mass-Flow", "MASSFLOWTAB", "MASSFLOWTABE", "FM_INREF", "FM_IN",
       {26, 27, 28, 29}, {602571568, 602571680, 602568544, 602567200},
       {30, 31}, {602566976, 602567760}, {32, 33, 34}, {602567872, 602565184, 602565296},
       {0, 0}, {0, 0},
       {35, 37, 39, 41}, {602568768, 602567984, 602569104, 602565856},
       {602568880, 602565408, 602569216, 602569440}},
      {"Vol-Flow/N", "VOLFLOWNTAB", "VOLFLOWNTABE", "FV_N", "FV_N",
       {0, 0, 0, 0}, {}, {0, 0}, {}, {0, 0, 0}, {},
       {43, 44}, {602566192, 602569776},
       {45, 47, 49, 51}, {602569888, 602570224, 602566752, 602574928},
       {602570112, 602570560, 602573472, 602574704}},
      {"Flow-Coeff", "FLOWCOEFTAB", "FLOWCOEFTABE", "FLOWCOEF", "FLOWCOEF",
       {0, 0, 0, 0}, {}, {0, 0}, {}, {0, 0, 0}, {},
       {53, 54}, {602573808, 602578848},
       {55, 57, 59, 61}, {602573136, 602572240, 602574592, 602573696},
       {602572688, 602577280, 602574480, 602572912}},
  };
  const Basis* b = nullptr;
  for (const auto& x : bases)
    if (flowVar == x.name) b = &x;
  if (!b) return out;
  const std::string flow = yes ? b->refFlow : b->flow;
  const int k = yes ? 0 : 1;
  if (b->head[0] && perf == "Head" && headCalc != "None") {
    const int h = (headCalc == "Isentropic" ? 0 : 2) + k;
    const std::string result = std::string(headCalc == "Isentropic" ? "ISENHEAD" : "POLYHEAD") +
                               (yes ? "REF" : "");
    out.push_back({b->head[h], b->headIds[h], speed, "HEADTAB", b->flows, flow, result});
  } else if (b->power[0] && perf == "Power") {
    out.push_back({b->power[k], b->powerIds[k], speed, "POWERTAB", b->flows, flow,
                   yes ? "BPOWERREF" : "BPOWER"});
  } else if (b->pressure[0] && (perf == "Dis-Pressure" || perf == "Pres-Ratio" ||
                                perf == "Pres-Change")) {
    const int p = perf == "Dis-Pressure" ? 0 : perf == "Pres-Ratio" ? 1 : 2;
    const char* tables[] = {"PRESTAB", "PRESRATIOTAB", "PRESDIFFTAB"};
    const char* results[] = {"P", "PRATIO", "PDIFF"};
    out.push_back({b->pressure[p], b->pressureIds[p], "ACTSHAFTSPEED", tables[p], b->flows,
                   b->flow, results[p]});
  } else if (b->headCoef[0] && perf == "Head-Coef") {
    out.push_back({b->headCoef[k], b->headCoefIds[k], speed, "HEADCOEFTAB", b->flows, flow,
                   yes ? "HEADCOEFREF" : "HEADCOEF"});
  }
  if (eff != "None") {
    const int e = (eff == "Polytropic" ? 0 : 2) + k;
    out.push_back({b->eff[e], b->effIds[e], speed, eff == "Polytropic" ? "PEFFTAB" : "IEFFTAB",
                   b->flowsE, flow, "EFFU"});
    out.push_back({b->eff[e] + 1, b->limitIds[e], "", "", "", "",
                   std::string(eff == "Polytropic" ? "PEFF" : "IEFF") + (yes ? "REF" : "")});
  }
  return out;
}

// The stream equations of a configuration: statements 1, 2 and 5.
V ExpectedPlain(const std::string& flowVar, const std::string& perf,
                const std::string& headCalc, const std::string& eff,
                const std::string& fanl) {
  V out;
  if (flowVar == "Mass-Flow") out.push_back("QZ_Eqn1+1");
  if (flowVar == "Vol-Flow/N") out.push_back("QZ_Eqn2+1");
  if (flowVar == "Flow-Coeff") out.push_back("QZ_Eqn3+1");
  if (perf == "Head-Coef") {
    out.push_back("QZ_Eqn4+2");
    if (headCalc == "Polytropic") out.push_back("QZ_Eqn5+2");
    if (headCalc == "Isentropic") out.push_back("QZ_Eqn6+2");
  }
  return out;
}

V ExpectedFanLaws(const std::string& flowVar, const std::string& perf,
                  const std::string& headCalc, const std::string& eff,
                  const std::string& fanl) {
  V out;
  if (fanl != "Yes") return out;
  if (flowVar == "Vol-Flow") out.push_back("QZ_Eqn63+5");
  if (flowVar == "Mass-Flow") out.push_back("QZ_Eqn64+5");
  if (perf == "Head" && headCalc == "Polytropic") out.push_back("QZ_Eqn65+5");
  if (perf == "Head" && headCalc == "Isentropic") out.push_back("QZ_Eqn66+5");
  if (perf == "Head-Coef") {
    out.push_back("QZ_Eqn67+5");
    if (headCalc == "Polytropic") out.insert(out.end(), {"QZ_Eqn68+5", "QZ_Eqn69+5"});
    if (headCalc == "Isentropic") out.insert(out.end(), {"QZ_Eqn70+5", "QZ_Eqn71+5"});
  }
  if (perf == "Power") out.push_back("QZ_Eqn72+5");
  if (eff == "Polytropic") out.push_back("QZ_Eqn73+5");
  if (eff == "Isentropic") out.push_back("QZ_Eqn74+5");
  return out;
}

// Every option combination: the equations and calls in order, each call's
// identifier, output and the members at positions 6, 8, 9 and 13 (read off
// the stream: the output, then the solver-variable inputs in order: the
// speed, CSPEED(1), the ten points of each table, COEF*, SURGE*, SWALL*, the
// flow).
TEST(CompressorCurve, CallsFollowTheOptionTreesForEveryCombination) {
  std::set<int> reached;
  for (const char* flowVar : {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coeff"})
    for (const char* perf :
         {"Head", "Head-Coef", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "None"})
      for (const char* headCalc : {"Isentropic", "Polytropic", "None"})
        for (const char* eff : {"Isentropic", "Polytropic", "None"})
          for (const char* fanl : {"Yes", "No"}) {
            const std::string where = std::string(flowVar) + "/" + perf + "/" + headCalc + "/" +
                                      eff + "/" + fanl;
            Curve c({{"FLOWVAR", flowVar}, {"PERFVAR", perf}, {"HEADCALC", headCalc},
                     {"EFFVAR", eff}, {"EXTRAPOLATEFANL", fanl}});
            ASSERT_TRUE(c.s.Run()) << where << "\n" << c.s.Errors();
            const auto calls = Expected(flowVar, perf, headCalc, eff, fanl);
            V want = ExpectedPlain(flowVar, perf, headCalc, eff, fanl);
            for (const auto& k : calls) want.push_back("QZ_Eqn" + std::to_string(k.name) + "+4");
            for (const auto& n : ExpectedFanLaws(flowVar, perf, headCalc, eff, fanl))
              want.push_back(n);
            ASSERT_EQ(c.Names(), want) << where;
            for (const auto& k : calls) {
              reached.insert(k.name);
              const std::string name = "QZ_Eqn" + std::to_string(k.name) + "[1]";
              auto eqs = qztest::Equations(c.r(), name);
              ASSERT_EQ(eqs.size(), 1u) << where << " " << name;
              EXPECT_EQ(eqs[0]->procStatement, k.id) << where << " " << name;
              const V tokens = qztest::Tokens(c.r(), eqs[0]->stream);
              ASSERT_GE(tokens.size(), 2u);
              EXPECT_EQ(tokens[1], k.output) << where << " " << name;
              if (k.speed.empty()) {
                EXPECT_EQ(tokens, (V{"[proc PLIMIT 1]", k.output, "EFFU"})) << where;
                continue;
              }
              // Ten points per table with the assigned sizes (one with
              // EFFVAR "None", which has no efficiency call).
              ASSERT_EQ(tokens.size(), 31u) << where << " " << name;
              EXPECT_EQ(tokens[2], k.speed) << where << " " << name;
              EXPECT_EQ(tokens[3], "CSPEED(1)") << where;
              EXPECT_EQ(tokens[4], k.values + "(1,1)") << where << " " << name;
              EXPECT_EQ(tokens[14], k.flows + "(1,1)") << where << " " << name;
              EXPECT_EQ(tokens[30], k.flow) << where << " " << name;
            }
          }
  for (int n = 9; n <= 62; ++n) EXPECT_TRUE(reached.count(n)) << "QZ_Eqn" << n;
}

// Arguments 8 and 9 over NCT by NPT: sizes 2 then 3, the first index
// fastest; each curve call adds three equations and 3 (1 + s) non-zeros,
// s the solver-variable inputs.
TEST(CompressorCurve, TablesPassTheFirstIndexFastest) {
  Curve c({{"NCURVE", "2"}, {"NPOINT", "3"}, {"EFFVAR", "None"}, {"PERFVAR", "Power"}});
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  EXPECT_EQ(c.s.Value("C", "NCT"), 2);
  EXPECT_EQ(c.s.Value("C", "NPT"), 3);
  auto eqs = qztest::Equations(c.r(), "QZ_Eqn13[1]");
  ASSERT_EQ(eqs.size(), 1u);
  const V tokens = qztest::Tokens(c.r(), eqs[0]->stream);
  const V want = {"[proc QL81IF_sppcurve 1]", "BPOWERREF", "REFSHAFTSPEED", "CSPEED(1)",
                  "CSPEED(2)", "POWERTAB(1,1)", "POWERTAB(2,1)", "POWERTAB(1,2)",
                  "POWERTAB(2,2)", "POWERTAB(1,3)", "POWERTAB(2,3)", "VOLFLOWTAB(1,1)",
                  "VOLFLOWTAB(2,1)", "VOLFLOWTAB(1,2)", "VOLFLOWTAB(2,2)", "VOLFLOWTAB(1,3)",
                  "VOLFLOWTAB(2,3)", "COEFP(1,1)", "COEFP(1,2)", "COEFP(1,3)", "COEFP(1,4)",
                  "SURGEP(1)", "SWALLP(1)", "FV_INREF"};
  EXPECT_EQ(tokens, want);
  // The call's three equations and the two fan laws.
  EXPECT_EQ(c.r().setupResult, 5);
  const int s = static_cast<int>(want.size()) - 2;
  int plain = 0;
  for (const char* name : {"QZ_Eqn63", "QZ_Eqn72"})
    plain += static_cast<int>(qztest::NonZeros(c.r(), *qztest::Equations(c.r(), name)[0]).size());
  EXPECT_EQ(c.r().declaredNonZeros, 3 * (1 + s) + plain);
}


// At a state built by hand from the relations (flows, tip speeds, heads from
// head coefficients, the surge line and the fan laws from 3600 to 3000 rpm)
// every stream equation of the configuration vanishes.
TEST(CompressorCurve, RelationsVanishAtAConsistentState) {
  const double pi = 3.141593, ref = 3600.0, act = 3000.0, d = 0.5, ratio = act / ref;
  const double tip = act * pi * d / 60.0, tipRef = ref * pi * d / 60.0;
  const std::map<std::string, double> state = {
      {"ACTSHAFTSPEED", act}, {"REFSHAFTSPEED", ref}, {"IMPDIAM", d},
      {"F_IN", 10.0}, {"MW_IN", 28.0}, {"FM_IN", 280.0}, {"FM_INREF", 280.0 / ratio},
      {"FV_N", 0.05}, {"FLOWCOEF", 0.02},
      {"TIPSPEED", tip}, {"TIPSPEEDREF", tipRef},
      {"HEADCOEF", 0.5 * 1.0}, {"HEADCOEFREF", 0.5},
      {"POLYHEADREF", 0.001 * 0.5 * tipRef * tipRef}, {"ISENHEADREF", 0.001 * 0.5 * tipRef * tipRef},
      {"BPOWERREF", 800.0}, {"BPOWER", 800.0 * std::pow(ratio, 3)},
      {"PEFFREF", 0.8}, {"PEFF", 0.8 * ratio}, {"IEFFREF", 0.75}, {"IEFF", 0.75 * ratio},
      {"FANEE", 1.0}, {"FANEH", 2.0}, {"FANEP", 3.0},
      {"COEFSURGE(1)", 100.0}, {"COEFSURGE(2)", 0.02}, {"COEFSURGE(3)", 1e-6},
      {"SURGEP(1)", 100.0 + 0.02 * act + 1e-6 * act * act},
      {"SURGEE(1)", 100.0 + 0.02 * act + 1e-6 * act * act}};
  struct Case {
    std::map<std::string, std::string> options;
    std::map<std::string, double> own;  // values that depend on the configuration
    int equations;                      // stream equations evaluated
  } cases[] = {
      {{{"FLOWVAR", "Mass-Flow"}, {"PERFVAR", "Power"}, {"EFFVAR", "Polytropic"}}, {}, 4},
      {{{"FLOWVAR", "Vol-Flow/N"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}},
       {{"FV_IN", 0.05 * act}, {"POLYHEAD", 0.001 * 0.5 * tip * tip}}, 7},
      {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Isentropic"},
        {"EFFVAR", "Isentropic"}},
       {{"FV_IN", 0.02 * (60 * act) * d * d * d}, {"ISENHEAD", 0.001 * 0.5 * tip * tip}}, 7},
      {{{"CURVEFORMAT", "Extended Polynomials"}, {"HEADCALC", "Polytropic"}},
       {{"FV_IN", 150.0}, {"FV_INREF", 150.0 / ratio},
        {"POLYHEAD", 0.001 * 0.5 * tipRef * tipRef * ratio * ratio}}, 5},
  };
  for (const auto& k : cases) {
    Curve c(k.options);
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    for (const auto& [path, value] : state) c.s.State("C", path, value);
    for (const auto& [path, value] : k.own) c.s.State("C", path, value);
    int evaluated = 0;
    for (const auto& e : c.r().equations) {
      if (e.procedure) continue;
      ++evaluated;
      EXPECT_NEAR(qzhost::EvaluateEquation(e, {}), 0.0, 1e-9) << e.name;
    }
    EXPECT_EQ(evaluated, k.equations);
  }
}


// A curve call whose procedure object cannot be allocated while the
// equations are pushed registers nothing; the host reports the equations
// that the set-up counted and the pattern lacks. The allocation is found by
// failing each of the run's last allocations in turn.
TEST(CompressorCurve, ACallWithoutStorageIsMissingFromThePattern) {
  const std::map<std::string, std::string> one = {
      {"PERFVAR", "Power"}, {"EFFVAR", "None"}, {"EXTRAPOLATEFANL", "No"}};
  std::int64_t total = 0;
  {
    Curve c(one);
    const auto before = qzhost::Allocator().totalAllocations;
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    total = qzhost::Allocator().totalAllocations - before;
    ASSERT_EQ(c.Names(), V{"QZ_Eqn14+4"});
  }
  bool found = false;
  for (std::int64_t k = total; k > 0 && k > total - 200 && !found; --k) {
    Curve c(one);
    qzhost::FailAllocationAt(k);
    const bool ok = c.s.Run();
    qzhost::FailAllocationAt(0);
    if (ok || c.r().setupResult != 3 || !c.r().equations.empty()) continue;
    found = true;
    EXPECT_NE(c.s.Errors().find("SetUpEquations counted 3 equations, JacPattern 0"),
              std::string::npos)
        << c.s.Errors();
  }
  EXPECT_TRUE(found);
}

}  // namespace
