// The plug flow's coolant stream cells and its user kinetics per unit
// length, driven through their exported factories.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "reactor/tubax_coolant.h"
#include "reactor/tubax_userreaction.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::vector<std::pair<std::string, std::string>>;

// A model of `type` as block "M", its options given when what they name is
// made.
struct Block {
  Sheet s;
  QZ_ModelType* m = nullptr;
  std::string error;
  Block(const char* type, Options options, V components = {"A", "B"}, V ports = {}) {
    m = s.Add(Models(), type, "M");
    EXPECT_NE(m, nullptr);
    s.Components("M", components);
    for (const auto& port : ports) {
      EXPECT_TRUE(s.Flowsheet().Connect("M", port, {}, error)) << error;
    }
    for (const auto& [path, value] : options)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("M", path, value, error)) << error;
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("M"); }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    auto eqn = qztest::Equations(r(), name);
    return eqn.size() <= k ? "(none)" : qztest::Text(r(), eqn[k]->stream);
  }
  std::size_t Count(const std::string& name) { return qztest::Equations(r(), name).size(); }
  int Procedures() {
    int n = 0;
    for (const auto& e : r().equations) n += e.procedure ? 1 : 0;
    return n;
  }
  // The names of the equations of group +g, in push order.
  V Group(int g) {
    V out;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup == g) out.push_back(e.name);
    return out;
  }
  V Assigned(int from, int to) {
    V out;
    for (const auto& line : qztest::AssignmentLines(r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= from && ordinal <= to) out.push_back(line);
    }
    return out;
  }
};

struct Coolant : Block {
  explicit Coolant(Options options, V components = {"A", "B"})
      : Block("TUBAX_COOLANT", std::move(options), std::move(components), {"IN_C", "OUT_C"}) {}
  QZ_TUBAX_COOLANT& c() { return *dynamic_cast<QZ_TUBAX_COOLANT*>(m); }
};

TEST(TubaxCoolant, RegistersItsMembersAndSizesItsNodesAndCells) {
  Coolant k(Options{{"NPTS", "3"}, {"CVALIDPHASES", "vapor-liquid"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  QZ_TUBAX_COOLANT& m = k.c();
  ASSERT_EQ(m.PropertyCount(), 42);
  V names;
  for (const auto& line : qztest::PropertyLines(m)) names.push_back(line.substr(0, line.find('|')));
  EXPECT_EQ(V(names.begin() + 32, names.end()),
            (V{"IN_C", "OUT_C", "QZ_PVAP_SET1", "PVAP", "QZ_PLIQ_SET1", "PLIQ", "QZ_PFLASH2_SET1",
               "PFLASH2", "QZ_PFLASH3_SET1", "PFLASH3"}));
  EXPECT_EQ(m.FindProperty("IN_C")->Direction(), 4);
  EXPECT_EQ(m.FindProperty("OUT_C")->Direction(), 8);
  EXPECT_STREQ(v(m.CTYPE), "Adiabatic");
  EXPECT_STREQ(v(m.TEMPDIFFMODEL), "Point");
  EXPECT_EQ(v(m.NEND), 4);
  EXPECT_EQ(k.Assigned(9, 18),
            (V{"9 QZ_PVAP_SET1={}", "10 QZ_PLIQ_SET1={}", "11 QZ_PFLASH2_SET1={0,1,2,3}",
               "12 QZ_PFLASH3_SET1={}", "13 NEND=4", "14 NPOINTS={1,2,3}", "15 NRANGE={0,1,2,3}",
               "16 TEMPDIFFMODEL=\"Point\"", "17 PT_DROP.SPEC=Fixed", "18 U.SPEC=Fixed"}));
  auto elements = [&](const char* name) {
    return dynamic_cast<QZ_Matrix*>(m.FindProperty(name))->ElementCount();
  };
  for (const char* node : {"H", "P", "T", "T_CELL", "T_PROF", "PFLASH2"})
    EXPECT_EQ(elements(node), 4) << node;
  for (const char* cell : {"H_DIFF", "P_DROP", "P_DROPR", "Q", "LMTD"})
    EXPECT_EQ(elements(cell), 3) << cell;
  for (const char* none : {"PVAP", "PLIQ", "PFLASH3"}) EXPECT_EQ(elements(none), 0) << none;
}

// The equation count 13 + 11 n + C6 + C10 with n cells, the procedure
// equations among them.
TEST(TubaxCoolant, TheCountFollowsTheCellsAndComponents) {
  struct Case {
    int cells;
    const char *cooling, *model, *phases;
    int procedures;
  };
  for (const Case& c : std::vector<Case>{
           {2, "Co-Cool", "Point", "Vapor-Liquid", 4},
           {1, "Counter-Cool", "Point", "Vapor-Only", 2},
           {3, "Counter-Cool", "LMTD", "Vapor-Liquid-Liquid", 3 + 3 + 3},
           {4, "co-cool", "LMTD", "Liquid-Only", 4 + 4 + 4},
       }) {
    SCOPED_TRACE(std::to_string(c.cells) + " " + c.cooling + " " + c.model + " " + c.phases);
    Coolant k(Options{{"NPTS", std::to_string(c.cells)}, {"CTYPE", c.cooling},
               {"TEMPDIFFMODEL", c.model}, {"CVALIDPHASES", c.phases}});
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    const int n = c.cells;
    EXPECT_EQ(static_cast<int>(k.r().equations.size()), 13 + 11 * n + 2 + 2 * (n + 1));
    EXPECT_EQ(k.Procedures(), c.procedures);
  }
  // Without a flow arrangement or a known phase option the statements that
  // test them give nothing; every cell keeps its duty.
  Coolant adiabatic(Options{{"NPTS", "2"}, {"CVALIDPHASES", "Liquid-FreeWater"}});
  ASSERT_TRUE(adiabatic.Run()) << adiabatic.s.Errors();
  EXPECT_TRUE(adiabatic.Group(2).empty());
  EXPECT_TRUE(adiabatic.Group(7).empty());
  EXPECT_TRUE(adiabatic.Group(8).empty());
  EXPECT_TRUE(adiabatic.Group(10).empty());
  EXPECT_EQ(adiabatic.Group(9), (V{"QZ_Eqn18", "QZ_Eqn18"}));
  // One cell: no interior pressure drop; counter-current, the profile's
  // node 0 is the coolant's outlet.
  Coolant one(Options{{"NPTS", "1"}, {"CTYPE", "Counter-Cool"}});
  ASSERT_TRUE(one.Run()) << one.s.Errors();
  EXPECT_TRUE(one.Group(14).empty());
  EXPECT_EQ(one.Stream("QZ_Eqn2"), "[20] T_PROF(0) T(1)");
  EXPECT_EQ(one.Stream("QZ_Eqn3"), "[20] T_PROF(1) IN_C.T");
}

TEST(TubaxCoolant, TheStreamsOfTheCounterCurrentCells) {
  Coolant k(Options{{"NPTS", "3"}, {"CTYPE", "Counter-Cool"}, {"TEMPDIFFMODEL", "LMTD"},
             {"CVALIDPHASES", "Vapor-Liquid-Liquid"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  struct Case {
    const char* name;
    std::size_t k;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {"QZ_Eqn1", 0, "[20] DX [22] L NPTS"},
           {"QZ_Eqn2", 0, "[20] T_PROF(0) T(3)"},
           {"QZ_Eqn2", 2, "[20] T_PROF(2) T(1)"},
           {"QZ_Eqn3", 0, "[20] T_PROF(3) IN_C.T"},
           {"QZ_Eqn10", 0, "[19] [20] H(0) H(1) H_DIFF(3)"},
           {"QZ_Eqn11[1]", 0, "[proc QL81IF_spdivi 1] H_DIFF(3) Q(3) IN_C.F"},
           {"QZ_Eqn14[1]", 0, "[proc PLMTD 1] LMTD(1) T(2) T_CELL(0) T(3) T_CELL(1)"},
           {"QZ_Eqn14[1]", 2, "[proc PLMTD 1] LMTD(3) T(0) T_CELL(2) T(1) T_CELL(3)"},
           {"QZ_Eqn18", 0,
            "[20] Q(1) [21] [21] UCF6 U [21] [21] NTUBE PI [21] [21] DIAM DX LMTD(1)"},
           {"QZ_Eqn36", 0, "[20] PFLASH3(0).Z(A) IN_C.Z(A)"},
           {"QZ_Eqn37", 3, "[20] PFLASH3(3).H H(3)"},
           {"QZ_Eqn38", 0,
            "[20] 1.0 [21] RHO [19] [19] [22] PFLASH3(3).VF PFLASH3(3).RHOV [22] PFLASH3(3).LF1 "
            "PFLASH3(3).RHOL1 [22] PFLASH3(3).LF2 PFLASH3(3).RHOL2"},
           {"QZ_Eqn39", 0, "[20] [20] IN_C.P P(1) P_DROP(1)"},
           {"QZ_Eqn41[1]", 0, "[proc QL81IF_spminrmp 1] P_DROP(1) P_DROPR(1) P(1)"},
           {"QZ_Eqn42", 1, "[20] [20] P(2) P(3) P_DROP(3)"},
           {"QZ_Eqn43", 0, "[20] P_DROP(2) [22] PT_DROP NPTS"},
           {"QZ_Eqn48", 0, "[20] 1.0 [21] OUT_C.V RHO"},
       })
    EXPECT_EQ(k.Stream(c.name, c.k), c.stream) << c.name << " " << c.k;
  EXPECT_EQ(k.Group(13), V{"QZ_Eqn41[1]"});
  EXPECT_EQ(k.Group(14), (V{"QZ_Eqn42", "QZ_Eqn43", "QZ_Eqn44[1]", "QZ_Eqn42", "QZ_Eqn43",
                            "QZ_Eqn44[1]"}));
  EXPECT_EQ(qztest::Equations(k.r(), "QZ_Eqn14[1]")[0]->procStatement, 608037664);
  // The point difference, co-current.
  Coolant co(Options{{"NPTS", "2"}, {"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Vapor-Only"}});
  ASSERT_TRUE(co.Run()) << co.s.Errors();
  EXPECT_EQ(co.Stream("QZ_Eqn17", 1), "[19] LMTD(2) [20] T(2) T_CELL(2)");
  EXPECT_EQ(co.Stream("QZ_Eqn13[1]", 1), "[proc QL81IF_spdivi 1] H_DIFF(2) Q(2) IN_C.F");
  EXPECT_EQ(co.Stream("QZ_Eqn21", 5), "[20] PVAP(2).Y(B) IN_C.Z(B)");
  EXPECT_EQ(co.Stream("QZ_Eqn23"), "[20] RHO PVAP(2).RHOV");
}

// A cell's duty at a state built by hand: the heat through the tube walls
// of the cell at the driving force.
TEST(TubaxCoolant, TheDutyVanishesAtAConsistentState) {
  Coolant k(Options{{"NPTS", "2"}, {"CTYPE", "Co-Cool"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  const double u = 0.5, tubes = 20.0, diam = 0.05, length = 4.0, lmtd = 12.0;
  k.s.State("M", "U", u);
  k.s.State("M", "NTUBE", tubes);
  k.s.State("M", "DIAM", diam);
  k.s.State("M", "L", length);
  k.s.State("M", "DX", length / 2);
  k.s.State("M", "LMTD(2)", lmtd);
  k.s.State("M", "Q(2)", 0.0036 * u * tubes * 3.141593 * diam * (length / 2) * lmtd);
  k.s.State("M", "T(2)", 310.0);
  k.s.State("M", "T_CELL(2)", 310.0 - lmtd);
  auto residuals = qzhost::ActiveResiduals(k.r(), {});
  for (const char* name : {"QZ_Eqn1"})
    EXPECT_NEAR(residuals.at(qztest::Equations(k.r(), name)[0]->index), 0.0, 1e-12) << name;
  EXPECT_NEAR(residuals.at(qztest::Equations(k.r(), "QZ_Eqn18")[1]->index), 0.0, 1e-12);
  EXPECT_NEAR(residuals.at(qztest::Equations(k.r(), "QZ_Eqn17")[1]->index), 2 * lmtd, 1e-12);
}

// Without a cell the cell length would divide by zero and the property
// arrays take a node 0: refused with a message, nothing pushed.
TEST(TubaxCoolant, NoCellIsRefused) {
  for (const char* cells : {"0", "-2"}) {
    SCOPED_TRACE(cells);
    Coolant k(Options{{"NPTS", cells}, {"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Vapor-Only"}});
    EXPECT_FALSE(k.Run());
    EXPECT_NE(k.s.Errors().find("NPTS is below 1"), std::string::npos) << k.s.Errors();
    EXPECT_TRUE(k.r().equations.empty());
    EXPECT_LT(k.r().setupResult, 0);
  }
}

struct User : Block {
  explicit User(Options options, V components = {"A", "B"})
      : Block("TUBAX_USERREACTION", std::move(options), std::move(components)) {}
  QZ_TUBAX_USERREACTION& u() { return *dynamic_cast<QZ_TUBAX_USERREACTION*>(m); }
};

TEST(TubaxUserReaction, RegistersItsMembersWithEachSetBeforeItsArray) {
  User k(Options{{"NR", "2"}, {"NBREL", "3"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  QZ_TUBAX_USERREACTION& m = k.u();
  ASSERT_EQ(m.PropertyCount(), 59);
  V names;
  for (const auto& line : qztest::PropertyLines(m)) names.push_back(line.substr(0, line.find('|')));
  EXPECT_EQ(V(names.begin() + 25, names.begin() + 36),
            (V{"RATE", "RATE_L", "QZ_DBLKREAL_SET1", "DBLKREAL", "QZ_DBLKINT_SET1", "DBLKINT",
               "QZ_DRINT_SET1", "DRINT", "QZ_DRREAL_SET1", "DRREAL", "F"}));
  EXPECT_EQ(names.back(), "NTUBE");
  EXPECT_STREQ(m.NRTY.TypeName(), "QZ_RPHASETYP_TUBAX_USERREACTION");
  EXPECT_EQ(SizeOfSet(m.NRTY.ValidValues()), 3);
  EXPECT_EQ(dynamic_cast<QZ_Matrix*>(m.FindProperty("DBLKREAL"))->ElementCount(), 3);
  EXPECT_EQ(dynamic_cast<QZ_Matrix*>(m.FindProperty("COEF"))->ElementCount(), 4);
  EXPECT_EQ(k.Assigned(9, 11), (V{"9 UOM=1", "10 REACTIONS={1,2}", "11 VALIDPHASES=\"Vapor-Only\""}));
  EXPECT_EQ(k.Assigned(12, 12).size(), 3u);
  EXPECT_EQ(k.Assigned(20, 23),
            (V{"20 PROPCALC=1", "21 XCURR=0", "22 TCOOL.SPEC=Free", "23 TCOOL=25"}));
}

TEST(TubaxUserReaction, TheCodesOfTheCoolingAndThePhases) {
  struct Case {
    Options options;
    V assigned;
  };
  for (const Case& c : std::vector<Case>{
           {{}, {"25 NCTYPE=2", "29 IVALIDPHASES=1"}},
           {{{"CTYPE", "co-cool"}, {"VALIDPHASES", "Liquid-Only"}},
            {"26 NCTYPE=3", "30 IVALIDPHASES=2"}},
           {{{"CTYPE", "Counter-Cool"}, {"VALIDPHASES", "Liquid-FreeWater"}},
            {"27 NCTYPE=4", "31 IVALIDPHASES=3"}},
           {{{"CTYPE", "TCool-Spec"}, {"VALIDPHASES", "vapor-liquid"}},
            {"28 NCTYPE=8", "32 IVALIDPHASES=4"}},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"25 NCTYPE=2", "33 IVALIDPHASES=5"}},
           {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"25 NCTYPE=2", "33 IVALIDPHASES=5"}},
           {{{"DOFLASH", "true"}, {"VALIDPHASES", "Vapor-Liquid"}}, {"25 NCTYPE=2"}},
       }) {
    User k(c.options);
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    EXPECT_EQ(k.Assigned(24, 33), c.assigned);
  }
}

// The routine of the flash option and phases, with its arguments: those
// that are solver variables appear in the stream, and the stand-in routine,
// which takes exactly its own number of arguments, answers.
TEST(TubaxUserReaction, EachPhaseOptionCallsItsRoutine) {
  const std::string head = " NTUBE TL EL XCURR DIAM VOIDAGE RHOM_CAT TCOOL T P ";
  const std::string tail = " F COEF(A,1) COEF(B,1) DBLKINT(1) DBLKREAL(1) DBLKREAL(2) DRINT(1) "
                           "BETA VF LF VV VL";
  const std::string z = "Z(A) Z(B)", y = " Y(A) Y(B)", x = " X(A) X(B)", x1 = " X1(A) X1(B)",
                    x2 = " X2(A) X2(B)";
  struct Case {
    Options options;
    const char* name;
    const char* routine;
    int id;
    std::string arguments;
  };
  for (const Case& c : std::vector<Case>{
           {{{"DOFLASH", "true"}, {"VALIDPHASES", "Liquid-FreeWater"}}, "QZ_Eqn1",
            "QL81IF_sptbusr", 600331152, head + z + tail},
           {{}, "QZ_Eqn2", "QL81IF_sptbusr1", 600333840, " PROPCALC" + head + z + tail},
           {{{"VALIDPHASES", "Liquid-Only"}}, "QZ_Eqn3", "QL81IF_sptbusr1", 600331264,
            " PROPCALC" + head + z + tail},
           {{{"VALIDPHASES", "Liquid-FreeWater"}}, "QZ_Eqn4", "QL81IF_sptbusr2", 600335744,
            " PROPCALC" + head + z + x1 + x2 + tail},
           {{{"VALIDPHASES", "vapor-liquid"}}, "QZ_Eqn5", "QL81IF_sptbusr2", 600331376,
            " PROPCALC" + head + z + y + x + tail},
           {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "QZ_Eqn6", "QL81IF_sptbusr3", 600331600,
            " PROPCALC" + head + z + y + x1 + x2 + tail},
       }) {
    SCOPED_TRACE(c.name);
    Options options = c.options;
    options.push_back({"NR", "1"});
    options.push_back({"NBINT", "1"});
    options.push_back({"NBREL", "2"});
    options.push_back({"NINT", "1"});
    User k(options);
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    const std::string n = c.name;
    EXPECT_EQ(k.Group(1), (V{n + "[1_1]", n + "[1_2]"}));
    const auto& first = *qztest::Equations(k.r(), n + "[1_1]")[0];
    EXPECT_EQ(first.procStatement, c.id);
    EXPECT_STREQ(first.proc->ProcedureName(), c.routine);
    EXPECT_EQ(first.proc->ComponentListName(), &k.r().model->ComponentList());
    EXPECT_EQ(qztest::Text(k.r(), first.stream),
              std::string("[proc ") + c.routine + " 1] RATE_L(A)" + c.arguments);
    EXPECT_TRUE(std::isfinite(qzhost::EvaluateEquation(first, {})));
  }
  // A phase option of none of the routines: no call.
  User none(Options{{"VALIDPHASES", "Liquid-Liquid"}});
  ASSERT_TRUE(none.Run()) << none.s.Errors();
  EXPECT_TRUE(none.Group(1).empty());
}

// The rate per unit volume of the tubes, at the numbers of a tube of
// diameter 0.1: 4 * 0.0078539825 / (3.141593 * 0.01) = 1.
TEST(TubaxUserReaction, TheRatePerVolumeVanishesAtTheWorkedExample) {
  User k(Options{}, {"A"});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  EXPECT_EQ(k.Stream("QZ_Eqn7"), "[20] RATE(A) [22] [21] 4.0 RATE_L(A) [21] [21] PI DIAM [21] DIAM NTUBE");
  k.s.State("M", "DIAM", 0.1);
  k.s.State("M", "NTUBE", 1.0);
  k.s.State("M", "RATE_L(A)", 0.0078539825);
  k.s.State("M", "RATE(A)", 1.0);
  EXPECT_DOUBLE_EQ(k.s.Value("M", "PI"), 3.141593);
  const auto& e = *qztest::Equations(k.r(), "QZ_Eqn7")[0];
  EXPECT_NEAR(qzhost::EvaluateEquation(e, {}), 0.0, 1e-7);
  k.s.State("M", "RATE(A)", 2.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(e, {}), 1.0, 1e-7);
}

}  // namespace
