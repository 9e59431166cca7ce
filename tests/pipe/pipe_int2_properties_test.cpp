// The two-phase pipe segment's mixture properties, viscosities and surface
// tension: which procedures each phase option calls, what a polymer solution
// leaves to the polymer's properties, and the liquid viscosity a flash
// without liquid holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipe/pipe_int2.h"
#include "tests/pipe/pipe_int2_support.h"

namespace {

using V = std::vector<std::string>;
using qztest::Indices;
using qztest::Segment;
using qztest::Sets;

TEST(PipeInt2Properties, EachPhaseOptionCombinesItsPhasesAndCallsItsProcedures) {
  struct Case {
    Sets sets;
    V names;    // statement 33 at point 0
    V tension;  // statement 34 at point 0
  };
  for (const Case& c : std::vector<Case>{
           {{{"VALIDPHASES", "Vapor-Only"}},
            {"QZ_Eqn272", "QZ_Eqn273", "QZ_Eqn274", "QZ_Eqn275", "QZ_Eqn276", "QZ_Eqn277[1]",
             "QZ_Eqn279", "QZ_Eqn280"},
            {"QZ_Eqn336"}},
           {{{"VALIDPHASES", "Vapor-Only"}, {"PROPUSER_VAPVISC", "Yes"}, {"POLYMERPROP", "Yes"}},
            {"QZ_Eqn272", "QZ_Eqn273", "QZ_Eqn274", "QZ_Eqn275", "QZ_Eqn276", "QZ_Eqn278",
             "QZ_Eqn279", "QZ_Eqn280"},
            {"QZ_Eqn336"}},
           {{{"VALIDPHASES", "Liquid-Only"}},
            {"QZ_Eqn281", "QZ_Eqn282", "QZ_Eqn283", "QZ_Eqn284", "QZ_Eqn285", "QZ_Eqn286[1]",
             "QZ_Eqn288", "QZ_Eqn289"},
            {"QZ_Eqn337[1]"}},
           // A polymer solution's liquid viscosity and surface tension come
           // with the polymer's properties; the user's correlation stays.
           {{{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}},
            {"QZ_Eqn281", "QZ_Eqn282", "QZ_Eqn283", "QZ_Eqn284", "QZ_Eqn285", "QZ_Eqn288",
             "QZ_Eqn289"},
            {}},
           {{{"VALIDPHASES", "Liquid-FreeWater"},
             {"PROPUSER_LIQVISC", "Yes"},
             {"POLYMERPROP", "Yes"}},
            {"QZ_Eqn290", "QZ_Eqn291", "QZ_Eqn292", "QZ_Eqn293", "QZ_Eqn294", "QZ_Eqn295",
             "QZ_Eqn296", "QZ_Eqn297", "QZ_Eqn298", "QZ_Eqn299", "QZ_Eqn301", "QZ_Eqn302",
             "QZ_Eqn303"},
            {}},
           {{{"VALIDPHASES", "vapor-liquid"}},
            {"QZ_Eqn304", "QZ_Eqn305", "QZ_Eqn306", "QZ_Eqn307", "QZ_Eqn308", "QZ_Eqn309[1]",
             "QZ_Eqn310", "QZ_Eqn312[1]", "QZ_Eqn314"},
            {"QZ_Eqn338[1]"}},
           {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PROPUSER_VAPVISC", "Yes"}},
            {"QZ_Eqn315", "QZ_Eqn316", "QZ_Eqn317", "QZ_Eqn318", "QZ_Eqn319", "QZ_Eqn320",
             "QZ_Eqn321", "QZ_Eqn322", "QZ_Eqn323", "QZ_Eqn324[1]", "QZ_Eqn325", "QZ_Eqn326",
             "QZ_Eqn327", "QZ_Eqn329", "QZ_Eqn330", "QZ_Eqn333[1]", "QZ_Eqn334"},
            {"QZ_Eqn338[1]"}},
           {{{"VALIDPHASES", "Liquid-Liquid"}}, {}, {"QZ_Eqn338[1]"}},
       }) {
    Sets sets = c.sets;
    sets.insert(sets.begin(), {"NPTS", "1"});
    std::string trace;
    for (const auto& [n, v] : c.sets) trace += n + "=" + v + " ";
    SCOPED_TRACE(trace);
    Segment p(sets, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    const V names = p.names(33), tension = p.names(34);
    ASSERT_EQ(names.size(), 2 * c.names.size());
    EXPECT_EQ(V(names.begin(), names.begin() + c.names.size()), c.names);
    ASSERT_EQ(tension.size(), 2 * c.tension.size());
    EXPECT_EQ(V(tension.begin(), tension.begin() + c.tension.size()), c.tension);
    EXPECT_EQ(p.names(35), (V{"QZ_Eqn339", "QZ_Eqn339"}));
  }
}

TEST(PipeInt2Properties, TheProceduresTakeTheirCompositionsIdentifiersAndFlags) {
  Segment p(Sets{{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A", "B", "C"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto group = p.group(33);
  // 15 + n equation indices per point with the liquid viscosity's IF.
  EXPECT_EQ(Indices(group), 2 * (15 + 3));
  auto find = [&](const std::string& name) -> const qzhost::EquationRecord& {
    for (const auto* e : group)
      if (e->name == name) return *e;
    ADD_FAILURE() << name;
    return *group.front();
  };
  struct Case {
    const char* name;
    int id, flag;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {"QZ_Eqn324[1]", 0x2d982910, 0, "[proc QL81IF_spdivi 1] BETA_(0) LF1_(0) LF_(0)"},
           {"QZ_Eqn328[1]", 0x2d981f70, 1,
            "[proc PVISC_VAP 1] VISG_(0) T_(0) P_(0) Y_(0,A) Y_(0,B) Y_(0,C)"},
           {"QZ_Eqn331[1]", 0x2d981720, 0,
            "[proc PVISC_LIQ 1] VISL_(0) T_(0) P_(0) X_(0,A) X_(0,B) X_(0,C)"},
       }) {
    const auto& e = find(c.name);
    EXPECT_EQ(e.procStatement, c.id) << c.name;
    EXPECT_EQ(e.procFlag, c.flag) << c.name;
    EXPECT_EQ(p.stream(e), c.stream);
  }
  const auto& tension = *p.group(34)[0];
  EXPECT_EQ(tension.procStatement, 0x2d981aa0);
  EXPECT_EQ(p.stream(tension),
            "[proc PSURF_TENS 1] SIGMA1_(0) T_(0) P_(0) X_(0,A) X_(0,B) X_(0,C)");
  // Without a liquid-viscosity equation: 14 + n.
  Segment user(Sets{{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}},
               {"A", "B", "C"});
  ASSERT_TRUE(user.s.Run()) << user.s.Errors();
  EXPECT_EQ(Indices(user.group(33)), 2 * (14 + 3));
}

// While the flash finds a liquid its viscosity is the procedure's; past it
// the liquid viscosity holds 0.3 and the mixture's blends it with the
// vapour's by the liquid volume fraction.
TEST(PipeInt2Properties, AFlashWithoutLiquidHoldsTheLiquidViscosity) {
  Segment p(Sets{{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid"}}, {"A"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const qzhost::LayoutItem* condition = nullptr;
  for (const auto& item : p.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition && item.label == "QZ_If109") {
      condition = &item;
      break;
    }
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->depth, 1);
  EXPECT_EQ(qztest::Text(p.r(), condition->condition), "[12] PFLASH2_(0).VFWIDE 1");
  p.s.State("P", "VISL_(0)", 0.3);
  p.s.State("P", "VISG_(0)", 0.01);
  p.s.State("P", "LFVOL_(0)", 0.2);
  p.s.State("P", "VISMX_(0)", 0.2 * 0.3 + 0.8 * 0.01);
  for (const char* name : {"QZ_Eqn310", "QZ_Eqn314"})
    EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(p.r(), name)[0], {}), 0.0, 1e-12)
        << name;
  // The Reynolds number: density times velocity times diameter over the
  // mixture's viscosity, the viscosity in 999.89ths.
  p.s.State("P", "RHOM_(0)", 800.0);
  p.s.State("P", "VEL_(0)", 2.0);
  p.s.State("P", "DIAM_(0)", 0.1);
  p.s.State("P", "REYNO_(0)", 800.0 * 2.0 * 0.1 * 999.89 / (0.2 * 0.3 + 0.8 * 0.01));
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(p.r(), "QZ_Eqn339")[0], {}), 0.0, 1e-9);
}

}  // namespace

namespace {

TEST(PipeInt2Outlet, TheOutletFollowsTheFlowModeAndTheStage) {
  struct Case {
    Sets sets;
    V names;  // statements 36 to 45, two elements, one component
  };
  const V rest = {"QZ_Eqn355", "QZ_Eqn358", "QZ_Eqn360"};
  for (const Case& c : std::vector<Case>{
           {{{"INITIALIZE", "No"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
            {"QZ_Eqn340", "QZ_Eqn341", "QZ_Eqn342", "QZ_Eqn343", "QZ_Eqn344", "QZ_Eqn345",
             "QZ_Eqn346", "QZ_Eqn353", "QZ_Eqn354", "QZ_Eqn355", "QZ_Eqn357", "QZ_Eqn358",
             "QZ_Eqn359", "QZ_Eqn360", "QZ_Eqn362"}},
           {{{"INITIALIZE", "Stage1"},
             {"GLOBALRFLOW", "true"},
             {"PDRIVEN", "true"},
             {"VALIDPHASES", "Liquid-Only"}},
            {"QZ_Eqn341", "QZ_Eqn342", "QZ_Eqn343", "QZ_Eqn344", "QZ_Eqn345", "QZ_Eqn346",
             "QZ_Eqn351", "QZ_Eqn352", "QZ_Eqn355", "QZ_Eqn356", "QZ_Eqn357", "QZ_Eqn358",
             "QZ_Eqn359", "QZ_Eqn360", "QZ_Eqn361"}},
           {{{"INITIALIZE", "Stage3"}, {"GLOBALRFLOW", "true"}, {"MOMCALC", "Homogeneous"}},
            {"QZ_Eqn347[1]", "QZ_Eqn348", "QZ_Eqn349", "QZ_Eqn350", "QZ_Eqn351", "QZ_Eqn352",
             "QZ_Eqn355", "QZ_Eqn358", "QZ_Eqn360", "QZ_Eqn361"}},
           {{{"INITIALIZE", "Stage2"}},
            {"QZ_Eqn348", "QZ_Eqn349", "QZ_Eqn350", "QZ_Eqn353", "QZ_Eqn354", "QZ_Eqn355",
             "QZ_Eqn358", "QZ_Eqn360", "QZ_Eqn362"}},
       }) {
    Sets sets = c.sets;
    sets.insert(sets.begin(), {"NPTS", "2"});
    Segment p(sets, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    V names;
    for (int k = 36; k <= 44; ++k)
      for (const auto& n : p.names(k)) names.push_back(n);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(p.names(45).size(), 3u);
  }
  Segment p(Sets{{"NPTS", "2"}, {"INITIALIZE", "No"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const auto& limit = *p.group(36)[0];
  EXPECT_EQ(limit.procStatement, 0x2d981f00);
  EXPECT_EQ(p.stream(limit), "[proc PLIMIT 1] OUT_P_F F_(2)");
  // The points lie DX apart from the inlet.
  p.s.State("P", "DX", 7.5);
  auto profile = qztest::Equations(p.r(), "QZ_Eqn363");
  ASSERT_EQ(profile.size(), 3u);
  for (int i : {0, 2}) {
    p.s.State("P", "L_PROF(" + std::to_string(i) + ")", 7.5 * i);
    EXPECT_NEAR(qzhost::EvaluateEquation(*profile[i], {}), 0.0, 1e-12) << i;
  }
}

}  // namespace

namespace {

// A segment with the polymer P of the segments S1 and S2 beside A.
struct Polymer : Segment {
  explicit Polymer(Sets sets) : Segment(With(std::move(sets)), {"A", "P"}) {
    auto& list = dynamic_cast<QZ_PIPE_INT2*>(model)->ComponentList();
    QZ_StrSetValue polymer, segments;
    polymer.Add("P");
    segments.Add("S1");
    segments.Add("S2");
    list.Options().Set("POLYMER", polymer);
    list.Options().Set("SEGMENTS", segments);
  }
  static Sets With(Sets sets) {
    sets.insert(sets.begin(), {{"NPTS", "2"}, {"POLYMERPROP", "yes"}});
    return sets;
  }
  int count(const char* name) {
    int n = 0;
    for (const auto& e : group(46)) n += e->name == name;
    return n;
  }
};

TEST(PipeInt2Polymer, TheAttributesFollowTheStageAndTheFlowMode) {
  struct Case {
    Sets sets;
    std::vector<std::pair<const char*, int>> counts;  // equations in statement 46
  };
  for (const Case& c : std::vector<Case>{
           {{{"INITIALIZE", "No"}, {"MOMCALC", "Homogeneous"}},
            {{"QZ_Eqn364[1_2]", 1},
             {"QZ_Eqn366", 2},
             {"QZ_Eqn371", 1},
             {"QZ_Eqn373", 2},
             {"QZ_Eqn374", 0},
             {"QZ_Eqn368", 0},
             {"QZ_Eqn379", 2},
             {"QZ_Eqn380[1]", 1},
             {"QZ_Eqn388", 6},
             {"QZ_Eqn417", 1},
             {"QZ_Eqn419", 2},
             {"QZ_Eqn422", 2}}},
           {{{"INITIALIZE", "No"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
            {{"QZ_Eqn374", 1},
             {"QZ_Eqn376", 2},
             {"QZ_Eqn393", 3},
             {"QZ_Eqn406[1]", 3},
             {"QZ_Eqn407", 3},
             {"QZ_Eqn408[1]", 0}}},
           {{{"INITIALIZE", "Stage3"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
            {{"QZ_Eqn365", 1},
             {"QZ_Eqn367", 1},
             {"QZ_Eqn371", 0},
             {"QZ_Eqn374", 0},
             {"QZ_Eqn377", 1},
             {"QZ_Eqn380[1]", 0},
             {"QZ_Eqn417", 0},
             {"QZ_Eqn420", 1}}},
           {{{"INITIALIZE", "Stage1"}, {"VALIDPHASES", "Liquid-Only"}},
            {{"QZ_Eqn368", 1},
             {"QZ_Eqn370", 2},
             {"QZ_Eqn371", 0},
             {"QZ_Eqn380[1]", 0},
             {"QZ_Eqn381", 3},
             {"QZ_Eqn398[1]", 3},
             {"QZ_Eqn401", 3},
             {"QZ_Eqn405", 3}}},
           // Without liquid: the viscosity unconditional, no sub-model links.
           {{{"INITIALIZE", "No"}, {"VALIDPHASES", "Vapor-Only"}},
            {{"QZ_Eqn408[1]", 3},
             {"QZ_Eqn409", 0},
             {"QZ_Eqn381", 0},
             {"QZ_Eqn387", 0},
             {"QZ_Eqn416", 3}}},
           {{{"VALIDPHASES", "Vapor-Liquid"}, {"PROPUSER_LIQVISC", "Yes"}},
            {{"QZ_Eqn408[1]", 0}, {"QZ_Eqn409", 0}, {"QZ_Eqn410[1]", 3}}},
       }) {
    std::string trace;
    for (const auto& [n, v] : c.sets) trace += n + "=" + v + " ";
    SCOPED_TRACE(trace);
    Polymer p(c.sets);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    for (auto [name, n] : c.counts) EXPECT_EQ(p.count(name), n) << name;
  }
  // The liquid viscosity's IF reads the flash of the phases: the two-phase
  // flash's under "Vapor-Liquid".
  Polymer p(Sets{{"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  V conditions;
  for (const auto& item : p.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition && item.label == "QZ_If151")
      conditions.push_back(qztest::Text(p.r(), item.condition));
  EXPECT_EQ(conditions, (V{"[12] PFLASH2_(0).VFWIDE 1", "[12] PFLASH2_(1).VFWIDE 1",
                           "[12] PFLASH2_(2).VFWIDE 1"}));

  Segment off(Sets{{"NPTS", "2"}, {"POLYMERPROP", "No"}});
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  EXPECT_TRUE(off.group(46).empty());
}

TEST(PipeInt2Polymer, TheAttributesBalanceAndTheSurfaceTensionMixes) {
  Polymer p(Sets{{"INITIALIZE", "No"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto first = [&](const char* name) -> const qzhost::EquationRecord& {
    return *qztest::Equations(p.r(), name).at(0);
  };
  EXPECT_EQ(p.stream(first("QZ_Eqn374")),
            "[19] [22] [21] $MZMOM_(1) [22] 3600 TIMESCALER MWC(P) [20] [21] [21] [19] FL_(1) EPS "
            "X_(1,P) ZMOMC_(1) [21] [21] [19] FL_(0) EPS X_(0,P) ZMOMC_(0)");
  EXPECT_EQ(p.stream(first("QZ_Eqn414")),
            "[20] SIGMA_P_(0) [21] 0.001 [24] [21] 0.001 [21] [21] [22] [44] [21] PS(S1) "
            "SFLOWC_(0,S1) [21] PS(S2) SFLOWC_(0,S2) [0] [44] SFLOWC_(0,S1) SFLOWC_(0,S2) [0] "
            "RHOPOL_(0) [21] MWC(P) ZMOMC_(0) 4");
  // Interior point 1: 10 kmol/hr of liquid in with 20 % polymer at an
  // attribute of 3, 12 out with 25 % at 2; the holdup moves by the
  // difference, in polymer mass.
  const double eps = 1e-5, mw = 5000.0;
  for (auto [path, value] :
       std::vector<std::pair<const char*, double>>{{"MWC(P)", mw},
                                                   {"FL_(0)", 10.0},
                                                   {"X_(0,P)", 0.2},
                                                   {"ZMOMC_(0)", 3.0},
                                                   {"FL_(1)", 12.0},
                                                   {"X_(1,P)", 0.25},
                                                   {"ZMOMC_(1)", 2.0},
                                                   {"MC_(1,P)", 0.0},
                                                   {"MZMOM_(1)", 0.001 * 2.0},
                                                   {"X_(0,A)", 0.8},
                                                   {"WP(0)", 0.8 * 0.2},
                                                   {"SIGMA_P_(0)", 0.03},
                                                   {"SIGMA_NP_(0)", 0.07},
                                                   {"SIGMA1_(0)", 0.16 * 0.03 + 0.84 * 0.07},
                                                   {"MWL_(0)", 1250.0}})
    p.s.State("P", path, value);
  const auto& balance = first("QZ_Eqn374");
  p.derivative(balance, "$MZMOM_(1)", mw * ((10.0 + eps) * 0.2 * 3.0 - (12.0 + eps) * 0.25 * 2.0));
  // With nothing held the holdup is 0.001 of the attribute.
  for (const auto* e : {&balance, &first("QZ_Eqn377"), &first("QZ_Eqn416")})
    EXPECT_NEAR(qzhost::EvaluateEquation(*e, {}), 0.0, 1e-9) << e->name;
  // The polymer's mass fraction of the liquid: 0.2 x 5000 / 1250 would be
  // 0.8; at the state above WP(0) is 0.16, so the equation leaves 0.64.
  EXPECT_NEAR(qzhost::EvaluateEquation(first("QZ_Eqn415"), {}), 0.16 - 0.8, 1e-12);
}

}  // namespace

namespace {

TEST(PipeInt2Identity, TheTypeTestIgnoresCaseButNotTheTab) {
  Segment p(Sets{{"NPTS", "1"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto* m = dynamic_cast<QZ_PIPE_INT2*>(p.model);
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(QZ_PIPE_INT2::QZ_ContainerId(), "Model PIPE_INT2\tV11");
  EXPECT_EQ(m->QZ_DefaultDESCRIPTION(), QZ_PIPE_INT2::QZ_ContainerId());
  EXPECT_TRUE(m->ContainerDerivesFrom("model pipe_int2\tv11"));
  EXPECT_TRUE(m->ContainerDerivesFrom("MODEL PIPE_INT2\tV11"));
  EXPECT_FALSE(m->ContainerDerivesFrom("Model PIPE_INT2 V11"));
  EXPECT_FALSE(m->ContainerDerivesFrom("Model PIPE_INT\tV11"));
  double values[2] = {7.0, 8.0};
  EXPECT_EQ(m->Residuals(values, 2, 0), 0);
  EXPECT_EQ(m->Jacobian(nullptr, 0, 0), 0);
  EXPECT_EQ(values[0], 7.0);
}

}  // namespace
