// The discretised pipe, driven through its exported factory: its members,
// the sets its arrays run over and its assignments.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "host/holders.h"
#include "pipe/pipe_int.h"
#include "tests/column/column_support.h"
#include "tests/pipe/pipe_support.h"
#include "tests/support/support.h"

namespace {

using V = std::vector<std::string>;
using qztest::Sets;

struct Pipe : qztest::PipeBlock {
  explicit Pipe(const Sets& sets = {}) : PipeBlock("PIPE_INT", sets) {}
  int count(const char* array) {
    return dynamic_cast<QZ_Matrix*>(model->FindProperty(array))->ElementCount();
  }
  std::string set(const char* name) { return model->FindProperty(name)->AsSet()->CurrentValue().Text(); }
};

TEST(PipeInt, RegistersItsMembersWithEachSetBeforeItsArray) {
  Pipe p;
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  QZ_ModelType* m = p.model;
  ASSERT_EQ(m->PropertyCount(), 147);
  V names;
  for (int i = 0; i < m->PropertyCount(); ++i) {
    names.push_back(m->Property(i)->Name());
    std::string n = names.back();
    EXPECT_EQ(m->Property(i)->Direction(), n == "IN_F" ? 4 : n == "OUT_P" ? 8 : 0) << n;
  }
  EXPECT_EQ(names[0], "DEL_PL");
  EXPECT_EQ(names[12], "STRAVAIL");
  EXPECT_EQ(names[20], "V_HEEL");
  EXPECT_EQ(V(names.begin() + 128, names.end()),
            (V{"IN_F", "OUT_P", "QZ_PVAPI_SET1", "PVAPI", "QZ_PLIQI_SET1", "PLIQI",
               "QZ_PFLASH2I_SET1", "PFLASH2I", "QZ_PFLASH3I_SET1", "PFLASH3I", "QZ_PVAP__SET1",
               "PVAP_", "QZ_PLIQ__SET1", "PLIQ_", "QZ_PFLASH2__SET1", "PFLASH2_",
               "QZ_PFLASH3__SET1", "PFLASH3_", "PCALC_"}));
  EXPECT_STREQ(m->FindProperty("MC_")->TypeName(), "QZ_ARRAY_IS<QZ_HOLDUP_MOL,QZ_HOLDUP_MOL>");
  EXPECT_STREQ(m->FindProperty("MC_")->Description(), "Component molar holdup");
  EXPECT_STREQ(m->FindProperty("V_")->Description(), "Vapor volume");
  EXPECT_EQ(m->FindProperty("Z_IN")->Description(), nullptr);
  EXPECT_STREQ(m->FindProperty("U")->TypeName(), "QZ_NOTYPE");
  EXPECT_EQ(m->FindProperty("IN_F")->HostPortKind(), 0);

  // One calculator per node, each reaching the pipe's geometry by name.
  auto* pcalc = dynamic_cast<QZ_Matrix*>(m->FindProperty("PCALC_"));
  ASSERT_EQ(pcalc->ElementCount(), 11);
  for (int k = 0; k < 11; ++k) {
    auto* element = dynamic_cast<QZ_Container*>(pcalc->ElementAt(k));
    for (const char* link : {"ANGLE", "DIAM", "DX", "EFF", "FRICTYP", "HLDTYP", "PDRIVEN",
                             "RELRUF", "VALIDPHASES"})
      EXPECT_EQ(qzhost::Through(element->FindProperty(link)), m->FindProperty(link)) << link;
  }
}

TEST(PipeInt, SizesItsArraysOverNodesElementsComponentsAndPhases) {
  struct Case {
    const char* npts;
    int nodes, elements;
  };
  for (const Case& c : {Case{nullptr, 11, 10}, Case{"2", 3, 2}, Case{"0", 1, 0}}) {
    SCOPED_TRACE(c.npts ? c.npts : "default");
    Pipe p(c.npts ? Sets{{"NPTS", c.npts}} : Sets{});
    // Fewer than two elements are sized, then refused by the equations.
    EXPECT_EQ(p.s.Run(), c.elements >= 2) << p.s.Errors();
    EXPECT_EQ(p.count("T_"), c.nodes);
    EXPECT_EQ(p.count("PCALC_"), c.nodes);
    EXPECT_EQ(p.count("L_PROF"), c.nodes);
    EXPECT_EQ(p.count("F_"), c.elements);
    EXPECT_EQ(p.count("QR_"), c.elements);
    EXPECT_EQ(p.count("MC_"), 3 * c.elements);
    EXPECT_EQ(p.count("Y_"), 3 * c.elements);
    EXPECT_EQ(p.count("Z_IN"), 3);
    EXPECT_EQ(p.count("AV"), 3);  // Liquid, Solid, Vapor
    // The default phases: one inlet flash and one flash per element.
    EXPECT_EQ(p.count("PFLASH2I"), 1);
    EXPECT_EQ(p.count("PFLASH2_"), c.elements);
    EXPECT_EQ(p.count("PVAP_"), 0);
  }
  Pipe none(Sets{{"NPTS", "0"}});
  none.s.Run();
  EXPECT_EQ(none.set("NPOINTS"), "{}");
  EXPECT_EQ(none.set("NRANGE"), "{0}");
}

TEST(PipeInt, AssignsItsDefaultsInOrdinalOrder) {
  for (bool driven : {false, true}) {
    SCOPED_TRACE(driven);
    Pipe p(driven ? Sets{{"GLOBALPDRIVEN", "true"}} : Sets{});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    V order;
    for (const auto& a : p.r().assignments)
      if (order.empty() || order.back() != std::to_string(a.ordinal))
        order.push_back(std::to_string(a.ordinal));
    V want;
    for (int k = 1; k <= (driven ? 53 : 52); ++k) want.push_back(std::to_string(k));
    EXPECT_EQ(order, want);
    V lines = qztest::AssignmentLines(p.r());
    auto has = [&](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const char* line :
         {"12 PI=3.141593", "13 STRAVAIL={\"Liquid\",\"Solid\",\"Vapor\"}", "21 V_HEEL=-0.001",
          "24 QZ_PFLASH2I_SET1={1}", "28 QZ_PFLASH2__SET1={1,2,3,4,5,6,7,8,9,10}",
          "22 QZ_PVAPI_SET1={}", "33 NPTS=10", "34 NPOINTS={1,2,3,4,5,6,7,8,9,10}",
          "35 NRANGE={0,1,2,3,4,5,6,7,8,9,10}", "41 Z_(10,C)=0.3333333333333333",
          "42 MC_(1,A).SPEC=RateInitial", "43 MC_(3,B)=0", "44 E_(2).SPEC=RateInitial",
          "45 E_(10)=0", "49 Y_(7,A)=0.3333333333333333", "50 QR_(10).SPEC=Fixed",
          "51 QINR.SPEC=Fixed", "52 QINR=0.0"})
      EXPECT_TRUE(has(line)) << line;
    EXPECT_EQ(has("53 P_DROPIN.SPEC=Fixed"), driven);
  }
}

TEST(PipeInt, ItsSumsRunOverItsComponents) {
  Pipe p;
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto* pipe = dynamic_cast<QZ_PIPE_INT*>(p.model);
  ASSERT_NE(pipe, nullptr);
  p.s.State("P", "Z_(1,A)", 0.2);
  p.s.State("P", "Z_(1,B)", 0.3);
  p.s.State("P", "Z_(1,C)", 0.4);
  p.s.State("P", "MC_(1,A)", 1.0);
  p.s.State("P", "MC_(1,B)", 2.0);
  p.s.State("P", "MC_(1,C)", 4.0);
  EXPECT_DOUBLE_EQ(pipe->Sigma000000002DAEE460(), 0.9);
  EXPECT_DOUBLE_EQ(pipe->Sigma000000002DAEF060(), 7.0);
  QZ_IntegerSetIter it(p.model->FindProperty("NPOINTS")->AsSet()->CurrentValue());
  ASSERT_TRUE(it.Next());
  EXPECT_DOUBLE_EQ(pipe->Sigma000000002DAEEB20(it), 0.9);
  EXPECT_DOUBLE_EQ(pipe->Sigma000000002DAEEDA0(it), 7.0);
}

// The inlet state from the inlet sub-model of each valid-phase option: 5 + n,
// 4 + n, 11 + 3n and 14 + 4n equations over n shared components, each a
// sub-model member less a pipe or port value.
TEST(PipeInt, TiesTheInletStateToTheInletSubModel) {
  struct Case {
    const char* phases;
    int first, last, count;
    std::vector<std::pair<const char*, const char*>> streams;
  };
  const int n = 3;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Only", 1, 6, 5 + n,
            {{"QZ_Eqn1", "[20] PVAPI(1).T T_(0)"}, {"QZ_Eqn3", "[20] PVAPI(1).Y(A) IN_F.Z(A)"},
             {"QZ_Eqn4", "[20] PVAPI(1).HV H_(0)"}, {"QZ_Eqn6", "[20] PVAPI(1).MW MWV_(0)"}}},
           {"liquid-only", 7, 11, 4 + n,
            {{"QZ_Eqn7", "[20] PLIQI(1).T IN_F.T"}, {"QZ_Eqn9", "[20] PLIQI(1).X(A) IN_F.Z(A)"},
             {"QZ_Eqn11", "[20] PLIQI(1).MWL MWL_(0)"}}},
           {"Vapor-Liquid", 12, 25, 11 + 3 * n,
            {{"QZ_Eqn13", "[20] PFLASH2I(1).P IN_F.P"}, {"QZ_Eqn14", "[20] PFLASH2I(1).Z(A) Z_IN(A)"},
             {"QZ_Eqn19", "[20] PFLASH2I(1).H H_(0)"}, {"QZ_Eqn25", "[20] PFLASH2I(1).MWV MWV_(0)"}}},
           {"Vapor-Liquid-Liquid", 26, 43, 14 + 4 * n,
            {{"QZ_Eqn27", "[20] PFLASH3I(1).P P_(0)"}, {"QZ_Eqn30", "[20] PFLASH3I(1).X2(C) X2_IN(C)"},
             {"QZ_Eqn43", "[20] PFLASH3I(1).MWL2 MWL2_(0)"}}},
           {"Liquid-Liquid", 0, 0, 0, {}},
       }) {
    SCOPED_TRACE(c.phases);
    Pipe p(Sets{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto& r = p.r();
    int inBlock = 0;
    for (const auto& e : r.equations) {
      int k = e.group - r.firstGroup;
      if (k >= 1 && k <= 43) {
        EXPECT_EQ(e.name, "QZ_Eqn" + std::to_string(k));
        ++inBlock;
        EXPECT_GE(k, c.first);
        EXPECT_LE(k, c.last);
        EXPECT_EQ(qztest::NonZeros(r, e).size(), 2u) << e.name;
      }
    }
    EXPECT_EQ(inBlock, c.count);
    for (const auto& [name, stream] : c.streams) {
      bool found = false;
      for (const auto* e : qztest::Equations(r, name))
        found = found || qztest::Text(r, e->stream) == stream;
      EXPECT_TRUE(found) << name << ": " << stream;
    }
    EXPECT_EQ(qzhost::CheckStreams(r), V{});
  }
}

// Geometry, the inlet port, the balances and holdups of the holdup elements:
// the counts of the closed formulas over E = NPTS - 1 holdup elements and n
// components (all shared with the port).
TEST(PipeInt, HoldupElementsAndBalancesByPhaseOption) {
  const int n = 3, m = 3;
  for (int npts : {2, 10}) {
    const int e = npts - 1;
    struct Case {
      const char* phases;
      int count;
    };
    for (const Case& c : {Case{"Vapor-Only", 9 + npts + m + n + e * (2 * n + 3)},
                          Case{"Liquid-Only", 11 + npts + m + n + e * (2 * n + 3)},
                          Case{"Vapor-Liquid", 9 + npts + m + n + e * (2 * n + 7)},
                          Case{"vapor-liquid-liquid", 10 + npts + m + n + e * (2 * n + 11)},
                          Case{"Liquid-Liquid", 9 + npts + m + n}}) {
      SCOPED_TRACE(std::string(c.phases) + " " + std::to_string(npts));
      Pipe p(Sets{{"VALIDPHASES", c.phases}, {"NPTS", std::to_string(npts)}});
      ASSERT_TRUE(p.s.Run()) << p.s.Errors();
      auto& r = p.r();
      int inPart = 0;
      for (const auto& e : r.equations) {
        int k = e.group - r.firstGroup;
        inPart += k >= 44 && k <= 60;
        if (e.procedure) continue;
        V vars;
        for (const auto& t : e.stream)
          if (t.kind == qzhost::Token::Var || t.kind == qzhost::Token::IntIndex)
            vars.push_back(qzhost::TokenText(t, r.model));
        EXPECT_EQ(qztest::NonZeros(r, e), vars) << e.name;
      }
      EXPECT_EQ(inPart, c.count);
      EXPECT_EQ(qzhost::CheckStreams(r), V{});
    }
  }
}

TEST(PipeInt, StreamsOfTheGeometryAndTheBalances) {
  Pipe p(Sets{{"VALIDPHASES", "Liquid-Only"}, {"NPTS", "3"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto& r = p.r();
  std::map<std::string, std::string> first;
  for (const auto& e : r.equations)
    if (!first.count(e.name)) first[e.name] = qztest::Text(r, e.stream);
  for (const auto& [name, stream] : std::vector<std::pair<std::string, std::string>>{
           {"QZ_Eqn45", "[20] AREA_PIPE [21] 0.25 [21] [21] PI DIAM DIAM"},
           {"QZ_Eqn47", "[20] DV [22] V_PIPE [19] -1 NPTS"},
           {"QZ_Eqn49", "[1] L_PROF(0)"},
           {"QZ_Eqn50", "[20] L_PROF(1) [21] DX #1"},
           {"QZ_Eqn55", "[20] IN_F.H H_(0)"},
           {"QZ_Eqn58", "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] F_(1) Z_(1,A) [21] F_IN Z_IN(A)"},
           {"QZ_Eqn59", "[19] -1.0 [44] Z_(1,A) Z_(1,B) Z_(1,C) [0]"},
           {"QZ_Eqn60", "[19] [21] $MC_(2,A) [22] 3600 TIMESCALER [20] [21] F_(2) Z_(2,A) [21] F_(1) Z_(1,A)"},
           {"QZ_Eqn66", "[20] F_(2) F_(3)"},
           {"QZ_Eqn67", "[20] Z_(2,A) Z_(3,A)"},
           {"QZ_Eqn73", "[20] F_(1) [21] F_IN [19] 1 [22] [21] 100 [20] V_(1) DV DV"},
           {"QZ_Eqn75", "[20] F_(2) [21] F_(1) [19] 1 [22] [21] 1000 [20] V_(2) DV DV"},
       })
    EXPECT_EQ(first[name], stream) << name;
  EXPECT_EQ(first.count("QZ_Eqn56"), 0u);
}

// L_PROF(10) = L with ten elements; an element's component balance at a
// state worked out by hand; fewer than two elements refused.
TEST(PipeInt, ProfileAndBalanceVanishAndShortPipesAreRefused) {
  Pipe p(Sets{{"VALIDPHASES", "Vapor-Only"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto& r = p.r();
  p.s.State("P", "L", 50.0);
  p.s.State("P", "DX", 5.0);
  p.s.State("P", "L_PROF(10)", 50.0);
  auto profile = qztest::Equations(r, "QZ_Eqn50");
  ASSERT_EQ(profile.size(), 10u);
  EXPECT_NEAR(qzhost::EvaluateEquation(*profile[9], {}), 0.0, 1e-12);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn48")[0], {}), 0.0, 1e-12);
  // Element 2, component A: in 10 kmol/hr at 0.3, out 12 kmol/hr at 0.2, so
  // the holdup grows by 0.6 kmol/hr; model time in seconds.
  p.s.State("P", "TIMESCALER", 1.0);
  p.s.State("P", "F_(1)", 10.0);
  p.s.State("P", "Z_(1,A)", 0.3);
  p.s.State("P", "F_(2)", 12.0);
  p.s.State("P", "Z_(2,A)", 0.2);
  const auto& balance = *qztest::Equations(r, "QZ_Eqn60")[0];
  for (const auto& t : balance.stream)
    if (t.kind == qzhost::Token::Var && qzhost::TokenText(t, r.model) == "$MC_(2,A)")
      t.var->SetCurrentValue(SUValue(0.6 / 3600.0));
  EXPECT_NEAR(qzhost::EvaluateEquation(balance, {}), 0.0, 1e-12);
  // Its energy balance: 10 kmol/hr at -0.2 GJ/kmol in, 12 at -0.25 out and a
  // duty of 0.5 GJ/hr; the heat holdup grows by 1.5 GJ/hr.
  p.s.State("P", "H_(1)", -0.2);
  p.s.State("P", "H_(2)", -0.25);
  p.s.State("P", "Q_(2)", 0.5);
  const auto& energy = *qztest::Equations(r, "QZ_Eqn127")[0];
  for (const auto& t : energy.stream)
    if (t.kind == qzhost::Token::Var && qzhost::TokenText(t, r.model) == "$E_(2)")
      t.var->SetCurrentValue(SUValue(1.5 / 3600.0));
  EXPECT_NEAR(qzhost::EvaluateEquation(energy, {}), 0.0, 1e-12);

  Pipe shortPipe(Sets{{"NPTS", "1"}});
  EXPECT_FALSE(shortPipe.s.Run());
  EXPECT_NE(shortPipe.s.Errors().find("NPTS is below 2"), std::string::npos) << shortPipe.s.Errors();
  EXPECT_TRUE(shortPipe.r().equations.empty());
  EXPECT_EQ(shortPipe.r().setupResult, -1);
  EXPECT_TRUE(shortPipe.r().setup.empty());
}

// The mixture properties at every node, one statement: 2 + 2E, 2 + 3E,
// 2 + 3E and 5 + 7E + C equations and the division procedure for BETA_(0).
TEST(PipeInt, MixturePropertiesAtEveryNode) {
  struct Case {
    const char* phases;
    int count;
    std::pair<const char*, const char*> stream;
  };
  for (const Case& c : std::vector<Case>{
           {"Vapor-Only", 22, {"QZ_Eqn95", "[20] RHO_(1) RHOV_(1)"}},
           {"Liquid-Only", 32, {"QZ_Eqn100", "[20] RHOML_(1) [21] RHOL_(1) MWL_(1)"}},
           {"Vapor-Liquid", 32,
            {"QZ_Eqn101", "[20] 1.0 [21] RHO_(0) [19] [22] LF_(0) RHOL_(0) [22] VF_(0) RHOV_(0)"}},
           {"Vapor-Liquid-Liquid", 79,
            {"QZ_Eqn117", "[20] X_IN(A) [19] [21] BETA_(0) X1_IN(A) [21] [20] 1 BETA_(0) X2_IN(A)"}},
       }) {
    SCOPED_TRACE(c.phases);
    Pipe p(Sets{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto& r = p.r();
    int count = 0;
    for (const auto& e : r.equations) count += e.group - r.firstGroup == 61;
    EXPECT_EQ(count, c.count);
    auto found = qztest::Equations(r, c.stream.first);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(qztest::Text(r, found[0]->stream), c.stream.second);
  }
  Pipe three(Sets{{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  ASSERT_TRUE(three.s.Run());
  auto beta = qztest::Equations(three.r(), "QZ_Eqn119[1]");
  ASSERT_EQ(beta.size(), 1u);
  EXPECT_EQ(beta[0]->procStatement, 764965072);
  EXPECT_EQ(qztest::Text(three.r(), beta[0]->stream), "[proc QL81IF_spdivi 1] BETA_(0) LF1_(0) LF_(0)");
  EXPECT_EQ(beta[0]->group - three.r().firstGroup, 61);
}

// Mass flows, the limiter or the inlet duty, the energy balances, heat
// holdups and the duty of every element by the heat-transfer options.
TEST(PipeInt, EnergyBalancesAndDutiesByOption) {
  auto names = [](qzhost::ModelRecord& r, int first, int last) {
    std::map<std::string, int> out;
    for (const auto& e : r.equations) {
      int k = e.group - r.firstGroup;
      if (k >= first && k <= last) ++out[e.name];
    }
    return out;
  };
  using M = std::map<std::string, int>;
  struct Phases {
    const char* phases;
    M want;  // groups 62 to 68, NPTS 3
  };
  for (const Phases& c : std::vector<Phases>{
           {"Vapor-Only", {{"QZ_Eqn120", 3}, {"QZ_Eqn123", 1}, {"QZ_Eqn124[1]", 1},
                           {"QZ_Eqn125[1]", 1}, {"QZ_Eqn126", 1}, {"QZ_Eqn127", 1},
                           {"QZ_Eqn128", 1}, {"QZ_Eqn129", 2}}},
           {"Liquid-Only", {{"QZ_Eqn120", 3}, {"QZ_Eqn121[1]", 1}, {"QZ_Eqn122[1]", 2},
                            {"QZ_Eqn126", 1}, {"QZ_Eqn127", 1}, {"QZ_Eqn128", 1},
                            {"QZ_Eqn130", 2}}},
           {"Vapor-Liquid-Liquid", {{"QZ_Eqn120", 3}, {"QZ_Eqn123", 1}, {"QZ_Eqn124[1]", 1},
                                    {"QZ_Eqn125[1]", 1}, {"QZ_Eqn126", 1}, {"QZ_Eqn127", 1},
                                    {"QZ_Eqn128", 1}, {"QZ_Eqn131", 2}}},
           {"Liquid-Liquid", {{"QZ_Eqn120", 3}, {"QZ_Eqn123", 1}, {"QZ_Eqn124[1]", 1},
                              {"QZ_Eqn125[1]", 1}, {"QZ_Eqn126", 1}, {"QZ_Eqn127", 1},
                              {"QZ_Eqn128", 1}}},
       }) {
    SCOPED_TRACE(c.phases);
    Pipe p(Sets{{"VALIDPHASES", c.phases}, {"NPTS", "3"}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(names(p.r(), 62, 68), c.want);
  }
  struct Heat {
    const char* htopt;
    const char* htspec;
    const char* hflux;
    M want;  // groups 69 and 70, NPTS 3
  };
  for (const Heat& h : std::vector<Heat>{
           {"Thermal", "Yes", "Yes", {{"QZ_Eqn132", 3}}},
           {"Thermal", "yes", "No", {{"QZ_Eqn133", 3}}},
           {"Thermal", "No", "Yes", {{"QZ_Eqn134", 3}, {"QZ_Eqn135[1]", 3}}},
           {"Thermal", "No", "No", {}},
           {"Adiabatic", "Yes", "Yes", {{"QZ_Eqn135[1]", 3}}},
           {"Linear temperature profile", "No", "No", {{"QZ_Eqn135[1]", 3}}},
           {"Constant temperature", "Yes", "No", {{"QZ_Eqn135[1]", 3}}},
       }) {
    SCOPED_TRACE(std::string(h.htopt) + " " + h.htspec + " " + h.hflux);
    Pipe p(Sets{{"NPTS", "3"}, {"HTOPT", h.htopt}, {"HTSPEC", h.htspec}, {"HFLUX", h.hflux}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(names(p.r(), 69, 70), h.want);
    EXPECT_EQ(qzhost::CheckStreams(p.r()), V{});
  }
  // The duty of element 2 of three from the surroundings at 20 C to 50 C
  // along the pipe: the ambient temperature there is 40 C.
  Pipe p(Sets{{"NPTS", "3"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "No"}});
  ASSERT_TRUE(p.s.Run());
  const double pi = 3.141592653589793;
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"UCF6", 1.0}, {"U", 2.0}, {"PI", pi}, {"DIAM", 0.1}, {"DX", 10.0},
           {"TAMB_IN", 20.0}, {"TAMB_OUT", 50.0}, {"T_(2)", 30.0}})
    p.s.State("P", path, value);
  p.s.State("P", "Q_(2)", 2.0 * pi * 0.1 * 10.0 * (40.0 - 30.0));
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(p.r(), "QZ_Eqn133")[1], {}), 0.0, 1e-9);
}

// Each element's property sub-model at its state: 5 + C, 5 + C, 11 + 3C and
// 17 + 5C equations per element, the last with the division for BETA_(i).
TEST(PipeInt, ElementSubModelsAtTheElementsState) {
  struct Case {
    const char* phases;
    int count;
    const char* name;
    const char* stream;
  };
  for (const Case& c : std::vector<Case>{
           {"Vapor-Only", 80, "QZ_Eqn138", "[20] PVAP_(1).Y(A) Z_(1,A)"},
           {"Liquid-Only", 80, "QZ_Eqn145", "[20] PLIQ_(1).HL H_(1)"},
           {"Vapor-Liquid", 200, "QZ_Eqn152", "[20] PFLASH2_(1).Y(A) Y_(1,A)"},
           {"vapor-liquid-liquid", 330, "QZ_Eqn182",
            "[20] X_(1,A) [19] [21] BETA_(1) X1_(1,A) [21] [20] 1 BETA_(1) X2_(1,A)"},
           {"Liquid-Liquid", 0, nullptr, nullptr},
       }) {
    SCOPED_TRACE(c.phases);
    Pipe p(Sets{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto& r = p.r();
    int count = 0;
    for (const auto& e : r.equations) count += e.group - r.firstGroup == 71;
    EXPECT_EQ(count, c.count);
    if (!c.name) continue;
    auto found = qztest::Equations(r, c.name);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(qztest::Text(r, found[0]->stream), c.stream);
  }
  Pipe three(Sets{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"NPTS", "2"}});
  ASSERT_TRUE(three.s.Run());
  auto beta = qztest::Equations(three.r(), "QZ_Eqn184[1]");
  ASSERT_EQ(beta.size(), 2u);
  EXPECT_EQ(beta[1]->procStatement, 764976272);
  EXPECT_EQ(qztest::Text(three.r(), beta[1]->stream), "[proc QL81IF_spdivi 1] BETA_(2) LF1_(2) LF_(2)");
}

// The hydraulics of every node: 6 + 4E stream equations under the four
// options with 3 + 3E or 4 + 4E procedure equations; 4 + 2E and 2 + 2E
// otherwise. REYNO_ is 99989 for a mass density 1000, a velocity 1, a
// diameter 0.1 and a viscosity 1.
TEST(PipeInt, HydraulicsOfEveryNode) {
  struct Case {
    const char* phases;
    int stream, procedures;
  };
  for (const Case& c : {Case{"Vapor-Only", 46, 33}, Case{"liquid-only", 46, 33},
                        Case{"Vapor-Liquid", 46, 44}, Case{"Vapor-Liquid-Liquid", 46, 44},
                        Case{"Liquid-Liquid", 24, 22}}) {
    SCOPED_TRACE(c.phases);
    Pipe p(Sets{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto& r = p.r();
    int stream = 0, procedures = 0;
    for (const auto& e : r.equations) {
      int k = e.group - r.firstGroup;
      if (k < 72 || k > 82) continue;
      (e.procedure ? procedures : stream) += 1;
    }
    EXPECT_EQ(stream, c.stream);
    EXPECT_EQ(procedures, c.procedures);
    EXPECT_EQ(qzhost::CheckStreams(r), V{});
  }
  Pipe p(Sets{{"VALIDPHASES", "Liquid-Only"}, {"NPTS", "2"}});
  ASSERT_TRUE(p.s.Run());
  auto& r = p.r();
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn200[1]")[0]->stream),
            "[proc PVISC_LIQ 1] VISL_(0) IN_F.T P_(0) Z_IN(A) Z_IN(B) Z_IN(C)");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn211[1]")[1]->stream),
            "[proc PSURF_TENS 1] SIGMA1_(2) T_(2) P_(2) Z_(2,A) Z_(2,B) Z_(2,C)");
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn214[1]")[0]->group - r.firstGroup, 81);
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"RHO_(2)", 50.0}, {"MW_(2)", 20.0}, {"VEL_(2)", 1.0}, {"DIAM", 0.1},
           {"VISMX_(2)", 1.0}, {"REYNO_(2)", 99989.0}})
    p.s.State("P", path, value);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn215")[1], {}), 0.0, 1e-9);
}

// The calculator links, the pressure profile, erosion and sonic velocities
// and the outlet: 220 + C equations with ten elements, ten of them the
// sonic-velocity procedure equations.
TEST(PipeInt, CalculatorsPressureProfileAndOutlet) {
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Liquid-Liquid"}) {
    SCOPED_TRACE(phases);
    Pipe p(Sets{{"VALIDPHASES", phases}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto& r = p.r();
    int count = 0;
    for (const auto& e : r.equations) count += e.group - r.firstGroup >= 83;
    EXPECT_EQ(count, 223);
    EXPECT_EQ(qztest::Equations(r, "QZ_Eqn278[1]").size(), 10u);
  }
  Pipe p(Sets{{"VALIDPHASES", "Liquid-Only"}, {"NPTS", "2"}});
  ASSERT_TRUE(p.s.Run());
  auto& r = p.r();
  std::map<std::string, std::string> first;
  for (const auto& e : r.equations)
    if (!first.count(e.name)) first[e.name] = qztest::Text(r, e.stream);
  for (const auto& [name, stream] : std::vector<std::pair<std::string, std::string>>{
           {"QZ_Eqn217", "[20] PCALC_(0).P_OUT P_(1)"},
           {"QZ_Eqn223", "[20] PCALC_(0).RHOV RHOL_(0)"},
           {"QZ_Eqn244", "[20] PCALC_(1).P_OUT P_(2)"},
           {"QZ_Eqn245", "[20] PCALC_(2).P_OUT P_(2)"},
           {"QZ_Eqn251", "[20] PCALC_(1).RHOV RHOL_(1)"},
           {"QZ_Eqn269", "[20] PCALC_(1).DP_FRIC_C DP_FR_(1)"},
           {"QZ_Eqn272", "[19] P_(1) [20] P_DROP_(0) P_(0)"},
           {"QZ_Eqn273", "[20] P_DROP_(0) [19] [19] DP_FR_(0) DP_ELV_(0) DP_ACC_(0)"},
           {"QZ_Eqn274", "[19] P_(2) [20] P_DROP_(1) P_(1)"},
           {"QZ_Eqn277", "[20] [21] ERO_VEL_(1) [35] RHOM_(1) CERO_VEL"},
           {"QZ_Eqn278[1]", "[proc QL81IF_SPPSON 1] SONIC_VEL_(1) T_(1) P_(1) Z_(1,A) Z_(1,B) Z_(1,C) MW_(1)"},
           {"QZ_Eqn280", "[20] OUT_P.Z(A) Z_(2,A)"},
           {"QZ_Eqn284", "[20] 1.0 [21] OUT_P.V RHO_(2)"},
       })
    EXPECT_EQ(first[name], stream) << name;
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn278[1]")[0]->procStatement, 764981648);
  // The erosion velocity.
  p.s.State("P", "RHOM_(1)", 4.0);
  p.s.State("P", "CERO_VEL", 100.0);
  p.s.State("P", "ERO_VEL_(1)", 50.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(r, "QZ_Eqn277")[0], {}), 0.0, 1e-12);
}

// Over the option paths every name QZ_Eqn1 to QZ_Eqn284 is used, every
// group lies in 1 to 105, groups 63, 70, 78, 79 and 81 hold procedure
// equations only, and the pipe's and its calculators' streams pass the
// host's checks.
TEST(PipeInt, EveryNameOverTheOptionPaths) {
  std::set<int> names, procedures;
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
    for (const Sets& heat : {Sets{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}},
                             Sets{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "No"}},
                             Sets{{"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "Yes"}},
                             Sets{{"HTOPT", "Adiabatic"}}}) {
      Sets sets = heat;
      sets.push_back({"VALIDPHASES", phases});
      sets.push_back({"NPTS", "3"});
      Pipe p(sets);
      ASSERT_TRUE(p.s.Run()) << p.s.Errors();
      auto& r = p.r();
      for (const auto& e : r.equations) {
        names.insert(std::stoi(e.name.substr(6)));
        if (e.procedure) procedures.insert(std::stoi(e.name.substr(6)));
        int k = e.group - r.firstGroup;
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 105);
        if (k == 63 || k == 70 || k == 78 || k == 79 || k == 81) EXPECT_TRUE(e.procedure) << e.name;
      }
      EXPECT_EQ(r.setupResult, static_cast<int>(r.equations.size()));
      EXPECT_EQ(r.jacResult, static_cast<int>(r.equations.size()));
      EXPECT_EQ(r.declaredNonZeros, qztest::PushedOperands(r));
      EXPECT_EQ(qzhost::CheckStreams(r), V{});
      for (auto* sub : p.s.Flowsheet().SubRecords("P")) EXPECT_EQ(qzhost::CheckStreams(*sub), V{});
    }
  EXPECT_EQ(names.size(), 284u);
  EXPECT_EQ(procedures.size(), 22u);
  EXPECT_EQ(*names.begin(), 1);
  EXPECT_EQ(*names.rbegin(), 284);
}

}  // namespace
