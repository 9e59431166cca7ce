// The compressor curve sub-model, driven through its exported factory inside
// an enclosing model that lends it P and PRATIO: its properties, the sizes
// its assignments give the curve arrays, its equations and curve calls for
// every option combination, and its relations at a consistent state.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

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

}  // namespace
