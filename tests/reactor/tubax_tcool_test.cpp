// The plug flow's coolant-temperature side and its fixed-temperature cell
// duties, driven through their exported factories.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reactor/tubax_tcool.h"
#include "reactor/tubax_tcool1.h"
#include "tests/column/column_support.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::vector<std::pair<std::string, std::string>>;

struct Block {
  Sheet s;
  QZ_ModelType* m = nullptr;
  std::string error;
  Block(const char* type, Options options, V components = {"A", "B"}) {
    m = s.Add(Models(), type, "M");
    EXPECT_NE(m, nullptr);
    if (!components.empty()) s.Components("M", components);
    for (const auto& [path, value] : options)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("M", path, value, error)) << error;
  }
  bool Run() { return s.Run(); }
  qzhost::ModelRecord& r() { return s.Record("M"); }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    auto eqn = qztest::Equations(r(), name);
    return eqn.size() <= k ? "(none)" : qztest::Text(r(), eqn[k]->stream);
  }
  V Assigned(int from, int to) {
    V out;
    for (const auto& line : qztest::AssignmentLines(r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= from && ordinal <= to) out.push_back(line);
    }
    return out;
  }
  int Elements(const char* name) {
    return dynamic_cast<QZ_Matrix*>(m->FindProperty(name))->ElementCount();
  }
};

TEST(TubaxTcool1, RegistersItsMembersAndSizesItsPoints) {
  Block k("TUBAX_TCOOL1", {{"NPTS", "10"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 54);
  V names;
  for (const auto& line : qztest::PropertyLines(*k.m)) names.push_back(line.substr(0, line.find('|')));
  EXPECT_EQ(V(names.begin() + 40, names.end()),
            (V{"USERQ_FLUX", "NUVAR", "QZ_UVARS_SET2", "UVARS", "BLOCKID", "ICOOL_TYPE", "NREALQ",
               "NINTQ", "NIWORKQ", "NRWORKQ", "QZ_REALQ_SET1", "REALQ", "QZ_INTQ_SET1", "INTQ"}));
  EXPECT_EQ(k.Assigned(3, 7),
            (V{"3 QZ_UVARS_SET2={1,2,3,4,5,6,7}", "4 QZ_REALQ_SET1={1}", "5 QZ_INTQ_SET1={1}",
               "6 NRANGE={0,1,2,3,4,5,6,7,8,9,10}", "7 FEEDIDX=0"}));
  EXPECT_EQ(k.Elements("UVARS"), 77);
  EXPECT_EQ(k.Elements("Q_FLUX"), 11);
  EXPECT_EQ(k.Elements("Z_PROCESS"), 22);
  EXPECT_EQ(k.Elements("REALQ"), 1);
  EXPECT_EQ(k.Assigned(48, 49), (V{"48 REALQ(1).SPEC=Fixed", "49 INTQ(1).SPEC=Fixed"}));
  EXPECT_EQ(k.Assigned(17, 17), (V{"17 Z_COOL(A)=0.5", "17 Z_COOL(B)=0.5"}));
  EXPECT_TRUE(k.m->ContainerDerivesFrom("model tubax_tcool1\tv11"));
}

TEST(TubaxTcool1, TheOptionsChooseTheFluxEquationOrTheUserRoutine) {
  struct Case {
    Options options;
    std::size_t equations;
    const char* first;
    V nonZeros;
  };
  for (const Case& c : std::vector<Case>{
           {{{"CTYPE", "TCool-Spec"}}, 4, "QZ_Eqn1", {"Q_FLUX(0)", "U", "T_PROCESS(0)", "T_COOL"}},
           {{{"CTYPE", "tcool-prof"}}, 4, "QZ_Eqn2", {"Q_FLUX(0)", "U", "T_PROCESS(0)", "T_COOL_(0)"}},
           {{{"CTYPE", "TCool-Spec"}, {"USERQ_FLUX", "yes"}}, 32, "QZ_Eqn3[1]", {}},
           {{{"CTYPE", "TCool-Prof"}, {"USERQ_FLUX", "Yes"}, {"NUVAR", "2"}}, 12, "QZ_Eqn4[1]", {}},
           {{{"CTYPE", "Co-Cool"}}, 0, nullptr, {}},
       }) {
    Options options = c.options;
    options.push_back({"NPTS", "3"});
    Block k("TUBAX_TCOOL1", options);
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    auto& r = k.r();
    ASSERT_EQ(r.equations.size(), c.equations);
    EXPECT_EQ(r.setupResult, static_cast<int>(c.equations));
    for (const auto& e : r.equations) EXPECT_EQ(e.group - r.firstGroup, 1);
    if (!c.first) continue;
    EXPECT_EQ(r.equations[0].name, c.first);
    if (!c.nonZeros.empty()) {
      EXPECT_EQ(qztest::NonZeros(r, r.equations[0]), c.nonZeros);
    } else {
      EXPECT_EQ(r.equations[0].procStatement,
                std::string(c.first) == "QZ_Eqn3[1]" ? 608049536 : 608048080);
      EXPECT_STREQ(r.equations[0].proc->ProcedureName(), "QL81IF_sptbqflux_user");
      // The stand-in routine takes exactly its 46 inputs: it answers.
      EXPECT_TRUE(std::isfinite(qzhost::EvaluateEquation(r.equations[0], {})));
    }
  }
}

// The arguments of the user routine at point 1: the process stream at the
// inlet and at the point, the coolant at its feed point and at the point.
TEST(TubaxTcool1, TheUserRoutineTakesTheInletAndThePoint) {
  Block k("TUBAX_TCOOL1", {{"NPTS", "2"}, {"CTYPE", "TCool-Prof"}, {"USERQ_FLUX", "Yes"},
                           {"FEEDIDX", "2"}, {"NUVAR", "1"}},
          {"A"});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  const std::string inlet = "T_PROCESS(0) P_PROCESS(0) Z_PROCESS(A,0) F_PROCESS(0) VF_PROCESS(0) "
                            "RHOM_PROCESS(0) HM_PROCESS(0) MW_PROCESS(0)";
  const std::string point = "T_PROCESS(1) P_PROCESS(1) Z_PROCESS(A,1) F_PROCESS(1) VF_PROCESS(1) "
                            "RHOM_PROCESS(1) HM_PROCESS(1) MW_PROCESS(1)";
  EXPECT_EQ(k.Stream("QZ_Eqn4[1]", 1),
            "[proc QL81IF_sptbqflux_user 1] Q_FLUX(1) L DIAM_(1) L_PROFILE(1) ANGLE ELEVATION "
            "ROUGHNESS AFRAC NTUBE VOIDAGE DIA_PART SPHERICITY " + inlet + " " + point +
            " T_COOL_(2) P_COOL Z_COOL(A) F_COOL VF_COOL RHOM_COOL HM_COOL MW_COOL T_COOL_(1) "
            "P_COOL VF_COOL RHOM_COOL HM_COOL INTQ(1) REALQ(1)");
  EXPECT_EQ(qztest::Equations(k.r(), "QZ_Eqn4[2_1]").size(), 3u);
}

// A feed point outside the profile names a missing point: refused with a
// message, nothing pushed.
TEST(TubaxTcool1, AFeedOutsideTheProfileIsRefused) {
  for (const char* feed : {"4", "-1"}) {
    SCOPED_TRACE(feed);
    Block k("TUBAX_TCOOL1", {{"NPTS", "3"}, {"CTYPE", "TCool-Prof"}, {"USERQ_FLUX", "Yes"},
                             {"FEEDIDX", feed}});
    EXPECT_FALSE(k.Run());
    EXPECT_NE(k.s.Errors().find("is no profile point"), std::string::npos) << k.s.Errors();
    EXPECT_TRUE(k.r().equations.empty());
  }
  // Without the user routine the feed point is not read.
  Block k("TUBAX_TCOOL1", {{"NPTS", "3"}, {"CTYPE", "TCool-Prof"}, {"FEEDIDX", "9"}});
  EXPECT_TRUE(k.Run()) << k.s.Errors();
}

TEST(TubaxTcool1, TheFluxVanishesAtAConsistentState) {
  Block k("TUBAX_TCOOL1", {{"NPTS", "3"}, {"CTYPE", "TCool-Spec"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  EXPECT_EQ(k.Stream("QZ_Eqn1", 2), "[20] Q_FLUX(2) [21] U [20] T_PROCESS(2) T_COOL");
  k.s.State("M", "U", 0.5);
  k.s.State("M", "T_PROCESS(2)", 400.0);
  k.s.State("M", "T_COOL", 300.0);
  k.s.State("M", "Q_FLUX(2)", 50.0);
  const auto& e = *qztest::Equations(k.r(), "QZ_Eqn1")[2];
  EXPECT_EQ(qzhost::EvaluateEquation(e, {}), 0.0);
  k.s.State("M", "T_PROCESS(2)", 200.0);
  k.s.State("M", "Q_FLUX(2)", -50.0);
  EXPECT_EQ(qzhost::EvaluateEquation(e, {}), 0.0);
}

TEST(TubaxTcool, OneLengthAndOneDutyPerCell) {
  Block k("TUBAX_TCOOL", {{"NPTS", "5"}}, {});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 13);
  EXPECT_EQ(qztest::EquationNames(k.r()),
            (V{"QZ_Eqn1", "QZ_Eqn2", "QZ_Eqn3", "QZ_Eqn3", "QZ_Eqn3", "QZ_Eqn3"}));
  EXPECT_EQ(qztest::EquationGroups(k.r()), (std::vector<int>{1, 2, 3, 3, 3, 3}));
  EXPECT_EQ(k.Assigned(1, 5), (V{"1 PI=3.141593", "2 UCF6=0.0036", "3 NPOINTS={1,2,3,4,5}",
                                 "4 U.SPEC=Fixed", "5 T_COOL.SPEC=Fixed"}));
  EXPECT_EQ(k.Stream("QZ_Eqn2"),
            "[20] Q(1) [21] [21] UCF6 U [21] [21] NTUBE PI [21] [21] DIAM DX [20] [21] 0.5 [19] "
            "T_CELL(1) T_CELL0 T_COOL");
  EXPECT_EQ(k.Stream("QZ_Eqn3", 3),
            "[20] Q(5) [21] [21] UCF6 U [21] [21] NTUBE PI [21] [21] DIAM DX [20] [21] 0.5 [19] "
            "T_CELL(5) T_CELL(4) T_COOL");
  EXPECT_EQ(qztest::NonZeros(k.r(), *qztest::Equations(k.r(), "QZ_Eqn1")[0]),
            (V{"DX", "L", "NPTS"}));
  // A cell's duty at its mean temperature.
  k.s.State("M", "U", 0.2);
  k.s.State("M", "NTUBE", 10.0);
  k.s.State("M", "DIAM", 0.05);
  k.s.State("M", "DX", 0.8);
  k.s.State("M", "T_COOL", 300.0);
  k.s.State("M", "T_CELL0", 360.0);
  k.s.State("M", "T_CELL(1)", 340.0);
  k.s.State("M", "Q(1)", 0.0036 * 0.2 * 10.0 * 3.141593 * 0.05 * 0.8 * 50.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(k.r(), "QZ_Eqn2")[0], {}), 0.0, 1e-15);
  Block one("TUBAX_TCOOL", {{"NPTS", "1"}}, {});
  ASSERT_TRUE(one.Run()) << one.s.Errors();
  EXPECT_EQ(qztest::EquationNames(one.r()), (V{"QZ_Eqn1", "QZ_Eqn2"}));
}

// Without a cell the first duty names Q(1) and T_CELL(1), which do not
// exist: refused with a message, nothing pushed.
TEST(TubaxTcool, NoCellIsRefused) {
  Block k("TUBAX_TCOOL", {{"NPTS", "0"}}, {});
  EXPECT_FALSE(k.Run());
  EXPECT_NE(k.s.Errors().find("NPTS is below 1"), std::string::npos) << k.s.Errors();
  EXPECT_TRUE(k.r().equations.empty());
}

}  // namespace
