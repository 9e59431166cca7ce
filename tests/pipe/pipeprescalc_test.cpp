// The pressure-gradient calculator, driven through its exported factory
// inside an enclosing model that declares the geometry and the options it
// links to.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/holders.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Calculator {
  Sheet s;
  using Sets = std::vector<std::pair<std::string, std::string>>;
  explicit Calculator(const Sets& sets = {}) {
    s.Add(Models(), "PIPEPRESCALC", "C");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("C", "PIPE", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("C", error)) << error;
    for (const auto& [name, value] : sets) s.Set("C", name, value);
  }
  qzhost::ModelRecord& r() { return s.Record("C"); }
};

TEST(PipePresCalc, RegistersItsGlobalsLinksAndVariables) {
  Calculator c;
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  QZ_ModelType* m = c.r().model;
  V names, types;
  for (int i = 0; i < m->PropertyCount(); ++i) {
    const QZ_Containable* p = m->Property(i);
    names.push_back(p->Name());
    types.push_back(p->TypeName());
    EXPECT_EQ(p->Direction(), 0) << p->Name();
  }
  EXPECT_EQ(names,
            (V{"DPMAX", "DPMIN", "EPS", "GLOBALPDRIVEN", "UCF3", "UEC1", "ANGLE", "DIAM", "DX",
               "EFF", "FRICTYP", "HLDTYP", "PDRIVEN", "RELRUF", "VALIDPHASES", "BLOCKVERSION",
               "VOIDAGE", "DIA_PART", "SPHERICITY", "ACC", "DP_ACC", "DP_ELV", "DP_FR",
               "DP_FRIC_C", "DP_CONST", "FTP", "LFVOL", "ML_FAC", "ML_FAC1", "MWL", "MWV",
               "P_OUT", "REYNO", "RHOL", "RHOM", "RHOML", "RHOMV", "RHOV", "SIGMA1", "VEL",
               "VEL_GAS", "VISG", "VISL", "VISMX"}));
  EXPECT_EQ(V(types.begin() + 6, types.begin() + 17),
            (V{"QZ_External<QZ_ANGLE_RAD>", "QZ_External<QZ_LENGTH>", "QZ_External<QZ_LENGTH>",
               "QZ_External<QZ_FRACTION>", "QZ_External<QZ_FRICTIONTYPE>",
               "QZ_External<QZ_HOLDUPTYPE>", "QZ_External<QZ_LOGICALPARAMETER>",
               "QZ_External<QZ_CONSTANT>", "QZ_External<QZ_VALIDFWPHASETYPE>",
               "QZ_STRINGPARAMETER", "QZ_FRACTION"}));
  EXPECT_STREQ(m->Property(0)->Description(), "Pressure drop upper limit (bar)");
  EXPECT_STREQ(m->FindProperty("DP_ELV")->Description(), "Elevation pressure drop");
  EXPECT_STREQ(m->FindProperty("VISMX")->Description(), "Mixture viscosity");
  EXPECT_EQ(m->FindProperty("RHOM")->Description(), nullptr);

  // The globals' defaults, then the calculator's own, ordinals 1 to 15.
  V assigned;
  int ordinal = 1;
  for (const auto& a : c.r().assignments) {
    EXPECT_EQ(a.ordinal, ordinal++);
    assigned.push_back(qzhost::PathOf(a.target, m));
  }
  EXPECT_EQ(assigned, (V{"DPMAX", "DPMIN", "EPS", "GLOBALPDRIVEN", "UCF3", "UEC1",
                         "BLOCKVERSION", "VOIDAGE.SPEC", "VOIDAGE", "DIA_PART.SPEC",
                         "SPHERICITY.SPEC", "SPHERICITY", "REYNO.LOWER", "VEL.LOWER",
                         "VEL_GAS.LOWER"}));
  EXPECT_EQ(c.s.Value("C", "DPMAX"), 5000.0);
  EXPECT_EQ(c.s.Value("C", "UEC1"), 9.80665);
  EXPECT_EQ(c.s.Value("C", "VOIDAGE"), 1.0);
  EXPECT_EQ(c.s.Value("C", "SPHERICITY"), 1.0);
  EXPECT_STREQ(dynamic_cast<QZ_VarParam*>(m->FindProperty("BLOCKVERSION"))->String(), "13.2");
}

struct Config {
  const char* phases;
  const char* version;
  const char* holdup;
  V names;  // in push order; a procedure's outputs "[k]" once
};

const V kTail11 = {"QZ_Eqn6", "QZ_Eqn7", "QZ_Eqn8", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn12",
                   "QZ_Eqn15"};

V Join(V head, const V& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

const std::vector<Config> kConfigs = {
    {"Vapor-Only", "13.2", "Lockhart-Martinelli", Join({"QZ_Eqn1", "QZ_Eqn2"}, kTail11)},
    {"vapor-ONLY", "13.2", "Lockhart-Martinelli", Join({"QZ_Eqn1", "QZ_Eqn2"}, kTail11)},
    {"Liquid-Only", "19.9", "Lockhart-Martinelli", Join({"QZ_Eqn3"}, kTail11)},
    {"Liquid-FreeWater", "13.2", "Slack",
     {"QZ_Eqn3", "QZ_Eqn6", "QZ_Eqn7", "QZ_Eqn8", "QZ_Eqn10", "QZ_Eqn13", "QZ_Eqn14"}},
    {"Vapor-Liquid", "20", "Lockhart-Martinelli",
     {"QZ_Eqn4", "QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn7", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn11", "QZ_Eqn12",
      "QZ_Eqn15"}},
    {"Vapor-Liquid-Liquid", "20.1", "Beggs-Brill",
     {"QZ_Eqn4", "QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn7", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn13",
      "QZ_Eqn15"}},
    {"Vapor-Liquid-FreeWater", "v20", "Slack",
     {"QZ_Eqn4", "QZ_Eqn5", "QZ_Eqn6", "QZ_Eqn7", "QZ_Eqn8", "QZ_Eqn10", "QZ_Eqn13",
      "QZ_Eqn14"}},
    {"Liquid-Liquid", "13.2", "Homogeneous",
     {"QZ_Eqn6", "QZ_Eqn7", "QZ_Eqn8", "QZ_Eqn10", "QZ_Eqn13", "QZ_Eqn15"}},
};

int GroupOf(const std::string& name) {
  static const int groups[] = {0, 1, 1, 1, 1, 1, 2, 3, 4, 4, 5, 6, 6, 6, 7, 7};
  return groups[std::stoi(name.substr(6))];
}

TEST(PipePresCalc, RegistersAndPushesTheEquationsOfEachConfiguration) {
  for (const Config& cfg : kConfigs) {
    SCOPED_TRACE(std::string(cfg.phases) + " " + cfg.version + " " + cfg.holdup);
    Calculator c({{"VALIDPHASES", cfg.phases}, {"BLOCKVERSION", cfg.version},
                  {"HLDTYP", cfg.holdup}});
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    auto& r = c.r();
    V names;
    int count = 0;  // equation indices, the else-branch taking the then-branch's
    for (const auto& e : r.equations) {
      std::string base = e.name.substr(0, e.name.find('['));
      if (names.empty() || names.back() != base) names.push_back(base);
      EXPECT_EQ(e.group - r.firstGroup, GroupOf(base)) << e.name;
      if (e.name != "QZ_Eqn12") ++count;
    }
    EXPECT_EQ(names, cfg.names);
    // The routine's three outputs and the limiter's one are equations.
    EXPECT_EQ(r.jacResult, count);
    EXPECT_EQ(r.setupResult, count);
    bool newer = std::string(cfg.version).rfind("20", 0) == 0;
    auto routine = qztest::Equations(r, newer ? "QZ_Eqn9[1]" : "QZ_Eqn8[1]");
    ASSERT_EQ(routine.size(), 1u);
    EXPECT_EQ(routine[0]->procStatement, newer ? 762801712 : 762804960);
    EXPECT_EQ(qztest::Equations(r, "QZ_Eqn10[1]")[0]->procStatement, 762801040);
    EXPECT_EQ(qzhost::CheckStreams(r), V{});
  }
}

TEST(PipePresCalc, StreamsAreThoseOfTheResiduals) {
  struct Want {
    const char* phases;
    const char* holdup;
    const char* name;
    const char* stream;
  };
  for (const Want& w : std::vector<Want>{
           {"Vapor-Only", "Slack", "QZ_Eqn1", "[20] VISMX VISG"},
           {"Vapor-Only", "Slack", "QZ_Eqn2", "[20] VEL_GAS VEL"},
           {"Liquid-Only", "Slack", "QZ_Eqn3", "[20] VISMX VISL"},
           {"Vapor-Liquid", "Slack", "QZ_Eqn4",
            "[20] VISMX [19] [21] LFVOL VISL [21] [20] 1.0 LFVOL VISG"},
           {"Vapor-Liquid", "Slack", "QZ_Eqn5", "[20] VEL_GAS [21] [20] 1.0 LFVOL VEL"},
           {"Vapor-Liquid", "Slack", "QZ_Eqn6", "[20] RHOML [21] RHOL MWL"},
           {"Vapor-Liquid", "Slack", "QZ_Eqn7", "[20] RHOMV [21] RHOV MWV"},
           {"Vapor-Liquid", "Lockhart-Martinelli", "QZ_Eqn11",
            "[20] RHOM [19] [21] LFVOL RHOML [21] [20] 1 LFVOL RHOMV"},
           {"Vapor-Liquid", "Lockhart-Martinelli", "QZ_Eqn12",
            "[20] RHOM [19] [21] ML_FAC RHOML [21] [20] 1 ML_FAC RHOMV"},
           {"Vapor-Liquid", "Slack", "QZ_Eqn13",
            "[20] RHOM [19] [21] ML_FAC RHOML [21] [20] 1 ML_FAC RHOMV"},
           {"Vapor-Liquid", "Slack", "QZ_Eqn14", "[1] DP_ELV"},
           {"Vapor-Liquid", "Lockhart-Martinelli", "QZ_Eqn15",
            "[20] DP_ELV [22] [21] [21] DX UEC1 [21] RHOM [26] ANGLE UCF3"},
       }) {
    SCOPED_TRACE(w.name);
    Calculator c({{"VALIDPHASES", w.phases}, {"HLDTYP", w.holdup}});
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    auto& r = c.r();
    auto eqs = qztest::Equations(r, w.name);
    ASSERT_EQ(eqs.size(), 1u);
    EXPECT_EQ(qztest::Text(r, eqs[0]->stream), w.stream);
    // Every variable or parameter operand a non-zero, in push order.
    V operands;
    for (const auto& t : eqs[0]->stream)
      if (t.kind == qzhost::Token::Var) operands.push_back(qzhost::TokenText(t, r.model));
    EXPECT_EQ(qztest::NonZeros(r, *eqs[0]), operands);
  }
}

TEST(PipePresCalc, TheMixtureDensityIsConditionalUnderLockhartMartinelli) {
  Calculator c(Calculator::Sets{{"HLDTYP", "Lockhart-Martinelli"}});
  ASSERT_TRUE(c.s.Run()) << c.s.Errors();
  auto& r = c.r();
  const qzhost::LayoutItem* cond = nullptr;
  for (const auto& item : r.layout)
    if (item.kind == qzhost::LayoutItem::Condition) cond = &item;
  ASSERT_NE(cond, nullptr);
  EXPECT_EQ(cond->label, "QZ_If6");
  EXPECT_EQ(cond->depth, 1);
  EXPECT_EQ(qztest::Text(r, cond->condition), "[10] ML_FAC LFVOL");
  auto then = qztest::Equations(r, "QZ_Eqn11");
  auto otherwise = qztest::Equations(r, "QZ_Eqn12");
  ASSERT_EQ(then.size(), 1u);
  ASSERT_EQ(otherwise.size(), 1u);
  EXPECT_EQ(then[0]->index, otherwise[0]->index);

  // The larger of the holdup and the liquid volume fraction weighs the liquid.
  struct Case {
    double mlfac, lfvol;
    const char* active;
  };
  for (const Case& k : {Case{0.2, 0.3, "QZ_Eqn11"}, Case{0.3, 0.3, "QZ_Eqn12"},
                        Case{0.4, 0.3, "QZ_Eqn12"}}) {
    SCOPED_TRACE(k.active);
    c.s.State("C", "ML_FAC", k.mlfac);
    c.s.State("C", "LFVOL", k.lfvol);
    c.s.State("C", "RHOML", 800.0);
    c.s.State("C", "RHOMV", 2.0);
    double share = std::max(k.mlfac, k.lfvol);
    c.s.State("C", "RHOM", share * 800.0 + (1.0 - share) * 2.0);
    auto names = qzhost::ActiveEquations(r, {});
    EXPECT_EQ(names[then[0]->index], k.active);
    auto res = qzhost::ActiveResiduals(r, {});
    EXPECT_NEAR(res[then[0]->index], 0.0, 1e-12);
  }
}

TEST(PipePresCalc, TheElevationDropVanishesAtItsValue) {
  struct Case {
    double dx, rhom, angle, dpelv;
  };
  for (const Case& k : {Case{10.0, 1000.0, std::numbers::pi / 2, 0.980665}, Case{10.0, 1000.0, 0.0, 0.0},
                        Case{50.0, 800.0, -std::numbers::pi / 6, -50.0 * 9.80665 * 800.0 * 0.5 / 1e5}}) {
    Calculator c;
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    c.s.State("C", "DX", k.dx);
    c.s.State("C", "RHOM", k.rhom);
    c.s.State("C", "ANGLE", k.angle);
    c.s.State("C", "DP_ELV", k.dpelv);
    auto eq = qztest::Equations(c.r(), "QZ_Eqn15");
    ASSERT_EQ(eq.size(), 1u);
    EXPECT_NEAR(qzhost::EvaluateEquation(*eq[0], {}), 0.0, 1e-12) << k.angle;
    c.s.State("C", "DP_ELV", k.dpelv + 0.01);
    EXPECT_NEAR(qzhost::EvaluateEquation(*eq[0], {}), 0.01, 1e-12);
  }
}

TEST(PipePresCalc, TheRoutinesTakeTheirArgumentsInOrder) {
  for (const char* version : {"13.2", "20"}) {
    Calculator c(Calculator::Sets{{"BLOCKVERSION", version}});
    ASSERT_TRUE(c.s.Run()) << c.s.Errors();
    auto& r = c.r();
    bool newer = std::string(version) == "20";
    auto out = qztest::Equations(r, newer ? "QZ_Eqn9[2]" : "QZ_Eqn8[2]");
    ASSERT_EQ(out.size(), 1u);
    V tokens = qztest::Tokens(r, out[0]->stream);
    V want = {"DP_FRIC_C", "DIAM", "DX", "EFF", "ANGLE", "RELRUF"};
    if (newer) want.insert(want.end(), {"VOIDAGE", "DIA_PART", "SPHERICITY"});
    want.insert(want.end(), {"VEL", "P_OUT", "LFVOL", "RHOML", "RHOMV", "SIGMA1", "VISL", "VISG"});
    EXPECT_EQ(V(tokens.begin() + 1, tokens.end()), want);
    // The limiter: the frictional drop within [DPMIN, DPMAX].
    auto limit = qztest::Equations(r, "QZ_Eqn10[1]");
    ASSERT_EQ(limit.size(), 1u);
    EXPECT_EQ(qztest::Text(r, limit[0]->stream), "[proc PLIMIT 1] DP_FR DP_FRIC_C");
  }
}

}  // namespace

namespace {

TEST(PipePresCalc, QzhostShowsItInTheEnclosingFixture) {
  auto p = qztest::RunQzhost("show PIPEPRESCALC --enclosing --set HLDTYP=Slack");
  ASSERT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("equation 8 \"QZ_Eqn13\" group +6"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("equation 9 \"QZ_Eqn14\" group +7\n  nonzeros DP_ELV\n  stream [1] DP_ELV"),
            std::string::npos)
      << p.out;
  EXPECT_EQ(p.out.find("QZ_If6"), std::string::npos);
}

}  // namespace
