// The lumped pipe, driven through its exported factory with three
// components: its registration, assignments and option-dependent sets, the
// equations of each valid-phase and thermal option, its two calculators, and
// its balances at states worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "host/holders.h"
#include "tests/column/column_support.h"
#include "tests/pipe/pipe_support.h"
#include "tests/support/support.h"

namespace {

using V = std::vector<std::string>;
using qztest::Sets;

struct Pipe : qztest::PipeBlock {
  explicit Pipe(const Sets& sets = {}, const V& components = {"A", "B", "C"})
      : PipeBlock("PIPE_CDP", sets, components) {}
  qzhost::ModelRecord& calc(int i) {
    return *s.Flowsheet().Record("P", "PCALC(" + std::to_string(i) + ")");
  }
  // The one equation of the pipe named `name`.
  const qzhost::EquationRecord& eq(const std::string& name) {
    auto found = qztest::Equations(r(), name);
    EXPECT_EQ(found.size(), 1u) << name;
    return *found.at(0);
  }
  double residual(const std::string& name, const qzhost::EvalContext& ctx = {}) {
    return qzhost::EvaluateEquation(eq(name), ctx);
  }
  void state(const std::map<std::string, double>& values) {
    for (const auto& [path, value] : values) s.State("P", path, value);
  }
};

int Number(const std::string& name) { return std::stoi(name.substr(6)); }

TEST(PipeCdp, RegistersItsMembersPortsAndSubModelArrays) {
  Pipe p;
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  QZ_ModelType* m = p.model;
  ASSERT_EQ(m->PropertyCount(), 142);
  V names;
  for (int i = 0; i < m->PropertyCount(); ++i) names.push_back(m->Property(i)->Name());
  EXPECT_EQ(V(names.begin(), names.begin() + 16),
            (V{"DELTA_T", "EPS", "GLOBALPDRIVEN", "GLOBALTIMESCALER", "P_MIN", "PI", "T_MAX",
               "T_MIN", "UCF1", "UCF12", "UCF13", "UCF15", "UCF3", "UCF6", "TIMESCALER",
               "PDRIVEN"}));
  EXPECT_EQ(V(names.begin() + 120, names.end()),
            (V{"U", "QAD", "IN_F", "OUT_P", "QZ_PVAPI_SET1", "PVAPI", "QZ_PVAPO_SET1", "PVAPO",
               "QZ_PLIQI_SET1", "PLIQI", "QZ_PLIQO_SET1", "PLIQO", "QZ_PFLASH2I_SET1",
               "PFLASH2I", "QZ_PFLASH2O_SET1", "PFLASH2O", "QZ_PFLASH3I_SET1", "PFLASH3I",
               "QZ_PFLASH3O_SET1", "PFLASH3O", "QZ_PCALC_SET1", "PCALC"}));
  for (int i = 0; i < m->PropertyCount(); ++i) {
    const QZ_Containable* prop = m->Property(i);
    std::string n = prop->Name();
    EXPECT_EQ(prop->Direction(), n == "IN_F" ? 4 : n == "OUT_P" ? 8 : 0) << n;
  }
  for (const char* port : {"IN_F", "OUT_P"}) {
    EXPECT_EQ(m->FindProperty(port)->HostPortKind(), 0) << port;
    EXPECT_STREQ(m->FindProperty(port)->TypeName(), "QZ_MATERIALPORTR");
  }
  EXPECT_STREQ(m->FindProperty("GLOBALTIMESCALER")->Description(), "Seconds per model time unit");
  EXPECT_STREQ(m->FindProperty("LF_IN")->Description(), "Inlet liqud phase molar faction");
  EXPECT_STREQ(m->FindProperty("REYNO_IN")->Description(), "Inlet reynold's number");
  EXPECT_EQ(m->FindProperty("L_EQV")->Description(), nullptr);
  EXPECT_EQ(m->FindProperty("PCALC")->Description(), nullptr);
  EXPECT_STREQ(m->FindProperty("X_IN")->TypeName(), "QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>");
  EXPECT_STREQ(m->FindProperty("PCALC")->TypeName(),
               "QZ_ARRAY_I<QZ_PIPEPRESCALC,QZ_PIPEPRESCALC>");

  // The calculators reach the pipe's geometry and options, DX its L_EQV.
  EXPECT_EQ(m->FindProperty("PCALC")->ExternalsMapNames(), (V{"DX", "L_EQV"}));
  auto* pcalc = dynamic_cast<QZ_Matrix*>(m->FindProperty("PCALC"));
  ASSERT_EQ(pcalc->ElementCount(), 2);
  for (int k = 0; k < 2; ++k) {
    auto* element = dynamic_cast<QZ_Container*>(pcalc->ElementAt(k));
    EXPECT_EQ(qzhost::Through(element->FindProperty("DX")), m->FindProperty("L_EQV"));
    for (const char* link : {"ANGLE", "DIAM", "EFF", "FRICTYP", "HLDTYP", "PDRIVEN", "RELRUF",
                             "VALIDPHASES"})
      EXPECT_EQ(qzhost::Through(element->FindProperty(link)), m->FindProperty(link)) << link;
    auto calc = qztest::Equations(p.calc(k + 1), "QZ_Eqn15");
    ASSERT_EQ(calc.size(), 1u);
    EXPECT_EQ(calc[0]->stream[5].var, m->FindProperty("L_EQV"));
  }
}

TEST(PipeCdp, AssignsItsDefaultsAndItsPhaseSets) {
  Pipe p(Sets{}, V{"A", "B", "C", "D"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  V lines = qztest::AssignmentLines(p.r());
  std::set<std::string> seen;
  V order;
  for (const auto& a : p.r().assignments)
    if (order.empty() || order.back() != std::to_string(a.ordinal))
      order.push_back(std::to_string(a.ordinal));
  V want;
  for (int k = 1; k <= 41; ++k) want.push_back(std::to_string(k));
  EXPECT_EQ(order, want);
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (const char* line :
       {"1 DELTA_T=5.0", "4 GLOBALTIMESCALER=3600.0", "6 PI=3.141593", "14 UCF6=0.0036",
        "15 QZ_PVAPI_SET1={}", "19 QZ_PFLASH2I_SET1={1}", "23 QZ_PCALC_SET1={1,2}",
        "24 TIMESCALER=3600.0", "25 PDRIVEN=false", "26 MTIME.SPEC=Initial", "27 MTIME=0.0",
        "28 X_IN(A)=0.25", "28 X_IN(D)=0.25", "35 Y_OUT(C)=0.25", "36 VEL_IN.LOWER=0",
        "37 VEL.LOWER=0", "38 Q=0", "39 QR.SPEC=Fixed", "40 QR=0", "41 VCULM.SPEC=Initial"})
    EXPECT_TRUE(has(line)) << line;
  int perArray = 0;
  for (const auto& a : p.r().assignments) perArray += a.ordinal == 31;
  EXPECT_EQ(perArray, 4);

  // One pair of property sub-models by the valid phases; the calculators always.
  struct Case {
    const char* phases;
    const char* pair;  // the arrays with one element, or none
  };
  for (const Case& c : {Case{"Vapor-Only", "PVAP"}, Case{"vapor-only", "PVAP"},
                        Case{"Liquid-Only", "PLIQ"}, Case{"Vapor-Liquid", "PFLASH2"},
                        Case{"VAPOR-LIQUID-LIQUID", "PFLASH3"}, Case{"Liquid-Liquid", ""},
                        Case{"Vapor-Liquid-FreeWater", ""}}) {
    Pipe q(Sets{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(q.s.Run()) << q.s.Errors();
    for (std::string prefix : {"PVAP", "PLIQ", "PFLASH2", "PFLASH3"})
      for (std::string end : {"I", "O"}) {
        std::string array = prefix + end;
        auto* holder = dynamic_cast<QZ_Matrix*>(q.model->FindProperty(array.c_str()));
        EXPECT_EQ(holder->ElementCount(), prefix == c.pair ? 1 : 0) << c.phases << " " << array;
        auto* set = q.model->FindProperty(("QZ_" + array + "_SET1").c_str())->AsSet();
        EXPECT_EQ(std::string(set->CurrentValue().Text()), prefix == c.pair ? "{1}" : "{}") << array;
      }
    EXPECT_EQ(dynamic_cast<QZ_Matrix*>(q.model->FindProperty("PCALC"))->ElementCount(), 2);
  }
}

struct Count {
  int equations = 0, nonzeros = 0;
  std::set<int> groups;
};

// The equations of the pipe in statements first..last (by group), with
// their set-up non-zeros.
Count In(qzhost::ModelRecord& r, int first, int last) {
  Count c;
  for (const auto& e : r.equations) {
    int k = e.group - r.firstGroup;
    if (k < first || k > last) continue;
    ++c.equations;
    c.groups.insert(k);
    if (!e.procedure) c.nonzeros += static_cast<int>(qztest::NonZeros(r, e).size());
  }
  return c;
}

TEST(PipeCdp, CountsOfEachValidPhaseAndThermalOption) {
  struct Case {
    const char* phases;
    int single, two, three, mixture;  // statements 1-20, 21-47, 48-84, 101
  };
  const int n = 3;
  for (const Case& c : {Case{"Vapor-Only", 8 + 2 * n, 0, 0, 4}, Case{"Liquid-Only", 8 + 2 * n, 0, 0, 4},
                        Case{"Vapor-Liquid", 0, 39, 0, 4}, Case{"vapor-liquid", 0, 39, 0, 4},
                        Case{"Vapor-Liquid-Liquid", 0, 0, 53, 12 + 2 * n},
                        Case{"Liquid-Liquid", 0, 0, 0, 0}}) {
    for (const char* thermal : {"Adiabatic", "Linear temperature profile", "Constant temperature", "Thermal"}) {
      SCOPED_TRACE(std::string(c.phases) + " " + thermal);
      Pipe p({{"VALIDPHASES", c.phases}, {"HTOPT", thermal}, {"HTSPEC", "Yes"}});
      ASSERT_TRUE(p.s.Run()) << p.s.Errors();
      auto& r = p.r();
      EXPECT_EQ(In(r, 1, 20).equations, c.single);
      EXPECT_EQ(In(r, 21, 47).equations, c.two);
      EXPECT_EQ(In(r, 21, 47).nonzeros, 2 * c.two);
      EXPECT_EQ(In(r, 48, 84).equations, c.three);
      EXPECT_EQ(In(r, 48, 84).nonzeros, 2 * c.three);
      EXPECT_EQ(In(r, 85, 100).equations, 15 + n);
      EXPECT_EQ(In(r, 101, 101).equations, c.mixture);
      bool known = std::string(c.phases) != "Liquid-Liquid";
      EXPECT_EQ(In(r, 108, 114).equations, known ? 14 : 6);
      Count tail = In(r, 115, 147);
      EXPECT_EQ(tail.equations, 37);
      EXPECT_EQ(tail.groups.size(), 33u);
      EXPECT_EQ(qztest::Equations(r, "QZ_Eqn209[1]").size(), 1u);
      // The duty: the spec-switch procedure, or the surroundings.
      EXPECT_EQ(In(r, 104, 105).equations, 1);
      EXPECT_EQ(qztest::Equations(r, std::string(thermal) == "Thermal" ? "QZ_Eqn131" : "QZ_Eqn129[1]").size(), 1u);
      // Names never decrease; groups and counts agree between the two walks.
      int last = 0;
      for (const auto& e : r.equations) {
        int number = Number(e.name);
        EXPECT_GE(number, last) << e.name;
        last = number;
        EXPECT_GE(e.group - r.firstGroup, 1);
        EXPECT_LE(e.group - r.firstGroup, 147);
      }
      EXPECT_EQ(r.setupResult, static_cast<int>(r.equations.size()));
      EXPECT_EQ(r.jacResult, static_cast<int>(r.equations.size()));
      EXPECT_EQ(r.declaredNonZeros, qztest::PushedOperands(r));
      for (auto* record : {&r, &p.calc(1), &p.calc(2)})
        EXPECT_EQ(qzhost::CheckStreams(*record), V{}) << record->block;
    }
  }
  // Thermal without heat transfer or flux: one equation fewer than adiabatic.
  Pipe adiabatic(Sets{{"HTOPT", "Adiabatic"}});
  Pipe bare(Sets{{"HTOPT", "thermal"}, {"HTSPEC", "No"}, {"HFLUX", "No"}});
  ASSERT_TRUE(adiabatic.s.Run() && bare.s.Run());
  EXPECT_EQ(bare.r().equations.size() + 1, adiabatic.r().equations.size());
  EXPECT_EQ(In(bare.r(), 104, 105).equations, 0);
}

// Streams as the residuals write them, one instance each (component A).
const std::vector<std::pair<std::string, std::string>> kStreams = {
    {"QZ_Eqn1", "[20] PVAPI(1).T IN_F.T"},
    {"QZ_Eqn3", "[20] PVAPI(1).Y(A) IN_F.Z(A)"},
    {"QZ_Eqn4", "[20] PVAPI(1).RHOV RHOV_IN"},
    {"QZ_Eqn5", "[20] PVAPI(1).MW MWV"},
    {"QZ_Eqn8", "[20] PVAPO(1).Y(A) IN_F.Z(A)"},
    {"QZ_Eqn9", "[20] PVAPO(1).HV OUT_P.H"},
    {"QZ_Eqn10", "[20] PVAPO(1).RHOV RHOV_OUT"},
    {"QZ_Eqn13", "[20] PLIQI(1).X(A) IN_F.Z(A)"},
    {"QZ_Eqn15", "[20] PLIQI(1).MWL MWL"},
    {"QZ_Eqn19", "[20] PLIQO(1).HL OUT_P.H"},
    {"QZ_Eqn20", "[20] PLIQO(1).RHOL RHOL_OUT"},
    {"QZ_Eqn23", "[20] PFLASH2I(1).Z(A) IN_F.Z(A)"},
    {"QZ_Eqn24", "[20] PFLASH2I(1).X(A) X_IN(A)"},
    {"QZ_Eqn33", "[20] PFLASH2I(1).MWV MWV"},
    {"QZ_Eqn36", "[20] PFLASH2O(1).Z(A) OUT_P.Z(A)"},
    {"QZ_Eqn41", "[20] PFLASH2O(1).H OUT_P.H"},
    {"QZ_Eqn47", "[20] PFLASH2O(1).MWV MWV_OUT"},
    {"QZ_Eqn50", "[20] PFLASH3I(1).Z(A) IN_F.Z(A)"},
    {"QZ_Eqn52", "[20] PFLASH3I(1).X2(A) X2_IN(A)"},
    {"QZ_Eqn65", "[20] PFLASH3I(1).MWL2 MWL2"},
    {"QZ_Eqn68", "[20] PFLASH3O(1).Z(A) OUT_P.Z(A)"},
    {"QZ_Eqn75", "[20] PFLASH3O(1).H OUT_P.H"},
    {"QZ_Eqn84", "[20] PFLASH3O(1).MWL2 MWL2_OUT"},
    {"QZ_Eqn85", "[20] AREA_PIPE [21] 0.25 [21] [21] PI DIAM DIAM"},
    {"QZ_Eqn86", "[20] V_PIPE [21] AREA_PIPE L"},
    {"QZ_Eqn87", "[20] V [21] AREA_PIPE L"},
    {"QZ_Eqn88", "[20] OUT_P.FRAC IN_F.FRAC"},
    {"QZ_Eqn89", "[20] OUT_P.SLIP IN_F.SLIP"},
    {"QZ_Eqn90", "[20] OUT_P.F IN_F.F"},
    {"QZ_Eqn91", "[20] OUT_P.Z(A) IN_F.Z(A)"},
    {"QZ_Eqn92", "[20] 1.0 [21] OUT_P.V RHO_OUT"},
    {"QZ_Eqn93", "[19] -1.0 [21] $MTIME [22] 3600 TIMESCALER"},
    {"QZ_Eqn94", "[20] [21] $VCULM [22] 3600 TIMESCALER FVOL"},
    {"QZ_Eqn95", "[20] VCULM_OLD [57] VCULM [21] TAU [22] 3600 TIMESCALER"},
    {"QZ_Eqn96", "[20] FVOL0 [57] FVOL [21] MTIME [22] 3600 TIMESCALER"},
    {"QZ_Eqn97", "[20] V [19] [20] VCULM VCULM_OLD [21] 0.5 [21] FVOL0 [19] [20] TAU MTIME [39] [20] TAU MTIME"},
    {"QZ_Eqn98", "[20] IN_F.F [21] FVOL RHO_OUT"},
    {"QZ_Eqn99", "[20] IN_F.F [21] [21] UCF1 VEL_IN [21] AREA_PIPE RHO_IN"},
    {"QZ_Eqn100", "[20] IN_F.F [21] [21] UCF1 VEL [21] AREA_PIPE RHO_OUT"},
    {"QZ_Eqn101", "[20] RHO_IN RHOV_IN"},
    {"QZ_Eqn104", "[20] MW_OUT MW"},
    {"QZ_Eqn106", "[20] RHO_OUT RHOL_IN"},
    {"QZ_Eqn109", "[20] MW [19] [21] LF_IN MWL [21] VF_IN MWV"},
    {"QZ_Eqn112", "[20] 1.0 [21] RHO_OUT [19] [22] LF_OUT RHOL_OUT [22] VF_OUT RHOV_OUT"},
    {"QZ_Eqn113", "[20] MWL [19] [21] BETA_IN MWL1 [21] [20] 1 BETA_IN MWL2"},
    {"QZ_Eqn117", "[20] LF_IN [19] LF1_IN LF2_IN"},
    {"QZ_Eqn119", "[20] 1.0 [21] RHO_IN [19] [22] LF_IN RHOL_IN [22] VF_IN RHOV_IN"},
    {"QZ_Eqn121", "[20] 1.0 [21] RHOL_IN [19] [22] BETA_IN RHOL1_IN [22] [20] 1 BETA_IN RHOL2_IN"},
    {"QZ_Eqn124", "[20] X_OUT(A) [19] [21] BETA_OUT X1_OUT(A) [21] [20] 1 BETA_OUT X2_OUT(A)"},
    {"QZ_Eqn127", "[19] [20] IN_F.H OUT_P.H H_DIFF"},
    {"QZ_Eqn130", "[20] Q [19] [21] [21] UCF6 U [21] [21] PI DIAM [21] L [20] [21] 0.5 [19] TAMB_OUT TAMB_IN OUT_P.T [21] [22] [21] UCF6 QAD UCF15 L"},
    {"QZ_Eqn131", "[20] Q [21] [21] UCF6 U [21] [21] PI DIAM [21] L [20] [21] 0.5 [19] TAMB_OUT TAMB_IN OUT_P.T"},
    {"QZ_Eqn132", "[20] Q [21] [22] [21] UCF6 QAD UCF15 L"},
    {"QZ_Eqn133", "[20] RELRUF [22] RUFF DIAM"},
    {"QZ_Eqn134", "[19] -1.0 ZAVG"},
    {"QZ_Eqn135", "[1] LFVOL"},
    {"QZ_Eqn138", "[19] -1.0 LFVOL_IN"},
    {"QZ_Eqn139", "[20] [21] LFVOL_IN RHOL_IN [21] LF_IN RHO_IN"},
    {"QZ_Eqn140", "[20] [21] LFVOL RHOL_OUT [21] LF_OUT RHO_OUT"},
    {"QZ_Eqn142", "[20] VISL_IN VISG_IN"},
    {"QZ_Eqn148", "[20] VISG_IN VISL_IN"},
    {"QZ_Eqn153", "[20] VISMX_IN [19] [21] LFVOL_IN VISL_IN [21] [20] 1.0 LFVOL_IN VISG_IN"},
    {"QZ_Eqn154", "[20] VISMX [19] [21] LFVOL VISL [21] [20] 1.0 LFVOL VISG"},
    {"QZ_Eqn163", "[20] [21] 0.0010001100121013312 [21] REYNO_IN VISMX_IN [21] [21] RHO_IN MW [21] VEL_IN DIAM"},
    {"QZ_Eqn164", "[20] [21] 0.0010001100121013312 [21] REYNO VISMX [21] [21] RHO_OUT MW_OUT [21] VEL DIAM"},
    {"QZ_Eqn167", "[20] PCALC(1).P_OUT IN_F.P"},
    {"QZ_Eqn169", "[20] PCALC(1).MWL MW"},
    {"QZ_Eqn170", "[20] PCALC(1).RHOL RHO_IN"},
    {"QZ_Eqn172", "[20] PCALC(1).RHOL RHOL_IN"},
    {"QZ_Eqn183", "[20] PCALC(1).DP_FRIC_C DP_FR_IN"},
    {"QZ_Eqn188", "[20] PCALC(2).MWL MW"},
    {"QZ_Eqn189", "[20] PCALC(2).RHOL RHO_OUT"},
    {"QZ_Eqn193", "[20] PCALC(2).MWV MW"},
    {"QZ_Eqn196", "[20] PCALC(2).RHOV RHOV_OUT"},
    {"QZ_Eqn202", "[20] PCALC(2).DP_FRIC_C DP_FR"},
    {"QZ_Eqn205", "[19] OUT_P.P [20] P_DROP IN_F.P"},
    {"QZ_Eqn206", "[20] PDROP1 [19] [19] DP_FR_IN DP_ELV_IN DP_ACC_IN"},
    {"QZ_Eqn207", "[20] PDROP2 [19] [19] DP_FR DP_ELV DP_ACC"},
    {"QZ_Eqn208", "[20] P_DROP [21] 0.5 [19] PDROP1 PDROP2"},
    {"QZ_Eqn210", "[20] RHOM_OUT [21] RHO_OUT MW"},
    {"QZ_Eqn211", "[20] [21] ERO_VEL [35] RHOM_OUT CERO_VEL"}
};

TEST(PipeCdp, PushesTheStreamsOfTheResiduals) {
  std::map<std::string, std::string> pushed;
  std::map<std::string, V> operands;
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
    for (const Sets& thermal : {Sets{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}},
                                Sets{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}},
                                Sets{{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}}}) {
      Sets sets = thermal;
      sets.push_back({"VALIDPHASES", phases});
      Pipe p(sets);
      ASSERT_TRUE(p.s.Run()) << p.s.Errors();
      auto& r = p.r();
      for (const auto& e : r.equations) {
        std::string text = qztest::Text(r, e.stream);
        if (pushed.count(e.name) && text.find("(A)") == std::string::npos) continue;
        if (pushed.count(e.name) && pushed[e.name].find("(A)") != std::string::npos) continue;
        pushed[e.name] = text;
        V vars;
        for (const auto& t : e.stream)
          if (t.kind == qzhost::Token::Var) vars.push_back(qzhost::TokenText(t, r.model));
        if (!e.procedure) EXPECT_EQ(qztest::NonZeros(r, e), vars) << e.name;
      }
    }
  for (const auto& [name, stream] : kStreams) {
    ASSERT_TRUE(pushed.count(name)) << name;
    EXPECT_EQ(pushed[name], stream) << name;
  }
}

TEST(PipeCdp, ProceduresTakeTheirArgumentsAndIdentifiers) {
  struct Call {
    const char* phases;
    const char* name;
    int id;
    const char* stream;
  };
  for (const Call& c : std::vector<Call>{
           {"Vapor-Liquid-Liquid", "QZ_Eqn125[1]", 762676944, "[proc QL81IF_spdivi 1] BETA_IN LF1_IN LF_IN"},
           {"Vapor-Liquid-Liquid", "QZ_Eqn126[1]", 762677728, "[proc QL81IF_spdivi 1] BETA_OUT LF1_OUT LF_OUT"},
           {"Vapor-Liquid", "QZ_Eqn128[1]", 762671568, "[proc QL81IF_spdivi 1] H_DIFF Q IN_F.F"},
           {"Vapor-Liquid", "QZ_Eqn129[1]", 762673584, "[proc QL81IF_spqspc 1] Q QR OUT_P.T"},
           {"Vapor-Only", "QZ_Eqn145[1]", 762676720, "[proc PVISC_VAP 1] VISG_IN IN_F.T IN_F.P IN_F.Z(A) IN_F.Z(B) IN_F.Z(C)"},
           {"Vapor-Only", "QZ_Eqn146[1]", 762676384, "[proc PVISC_VAP 1] VISG OUT_P.T OUT_P.P IN_F.Z(A) IN_F.Z(B) IN_F.Z(C)"},
           {"Liquid-Only", "QZ_Eqn151[1]", 762672016, "[proc PVISC_LIQ 1] VISL_IN IN_F.T IN_F.P IN_F.Z(A) IN_F.Z(B) IN_F.Z(C)"},
           {"Liquid-Only", "QZ_Eqn152[1]", 762672128, "[proc PVISC_LIQ 1] VISL OUT_P.T OUT_P.P IN_F.Z(A) IN_F.Z(B) IN_F.Z(C)"},
           {"Vapor-Liquid", "QZ_Eqn155[1]", 762671344, "[proc PVISC_LIQ 1] VISL_IN IN_F.T IN_F.P X_IN(A) X_IN(B) X_IN(C)"},
           {"Vapor-Liquid", "QZ_Eqn156[1]", 762676832, "[proc PVISC_VAP 1] VISG_IN IN_F.T IN_F.P Y_IN(A) Y_IN(B) Y_IN(C)"},
           {"Vapor-Liquid", "QZ_Eqn157[1]", 762676272, "[proc PVISC_LIQ 1] VISL OUT_P.T OUT_P.P X_OUT(A) X_OUT(B) X_OUT(C)"},
           {"Vapor-Liquid", "QZ_Eqn158[1]", 762675376, "[proc PVISC_VAP 1] VISG OUT_P.T OUT_P.P Y_OUT(A) Y_OUT(B) Y_OUT(C)"},
           {"Liquid-Only", "QZ_Eqn159[1]", 762677056, "[proc PSURF_TENS 1] SIGMA1_IN IN_F.T IN_F.P IN_F.Z(A) IN_F.Z(B) IN_F.Z(C)"},
           {"Vapor-Only", "QZ_Eqn160[1]", 762675040, "[proc PSURF_TENS 1] SIGMA1 OUT_P.T OUT_P.P IN_F.Z(A) IN_F.Z(B) IN_F.Z(C)"},
           {"Liquid-Liquid", "QZ_Eqn161[1]", 762672352, "[proc PSURF_TENS 1] SIGMA1_IN IN_F.T IN_F.P X_IN(A) X_IN(B) X_IN(C)"},
           {"Vapor-Liquid", "QZ_Eqn162[1]", 762677840, "[proc PSURF_TENS 1] SIGMA1 OUT_P.T OUT_P.P X_OUT(A) X_OUT(B) X_OUT(C)"},
           {"Vapor-Liquid", "QZ_Eqn165[1]", 762675488, "[proc QL81IF_SPPCBR 1] FTP_IN REYNO_IN RELRUF"},
           {"Vapor-Liquid", "QZ_Eqn166[1]", 762678176, "[proc QL81IF_SPPCBR 1] FTP REYNO RELRUF"},
           {"Vapor-Liquid", "QZ_Eqn209[1]", 762674144, "[proc QL81IF_spminrmp 1] P_DROP P_DROPR OUT_P.P"},
       }) {
    SCOPED_TRACE(c.name);
    Pipe p(Sets{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto found = qztest::Equations(p.r(), c.name);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->procStatement, c.id);
    EXPECT_EQ(qztest::Text(p.r(), found[0]->stream), c.stream);
    if (std::string(c.stream).find("PVISC") != std::string::npos ||
        std::string(c.stream).find("PSURF") != std::string::npos)
      EXPECT_EQ(found[0]->proc->ComponentListName(), &p.model->ComponentList());
  }
}

TEST(PipeCdp, WorkedFiguresVanish) {
  struct Figure {
    Sets options;
    const char* name;
    std::map<std::string, double> state;
  };
  const double pi = 3.141592653589793;
  for (const Figure& f : std::vector<Figure>{
           {{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}, "QZ_Eqn131",
            {{"UCF6", 1}, {"U", 10}, {"PI", pi}, {"DIAM", 0.1}, {"L", 100}, {"TAMB_IN", 20},
             {"TAMB_OUT", 30}, {"OUT_P.T", 50}, {"Q", -7853.981633974482}}},
           {{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}}, "QZ_Eqn130",
            {{"UCF6", 1}, {"U", 10}, {"PI", pi}, {"DIAM", 0.1}, {"L", 100}, {"TAMB_IN", 20},
             {"TAMB_OUT", 30}, {"OUT_P.T", 50}, {"QAD", 2}, {"UCF15", 4},
             {"Q", -7803.981633974482}}},
           {{{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}}, "QZ_Eqn132",
            {{"UCF6", 1}, {"L", 100}, {"QAD", 2}, {"UCF15", 4}, {"Q", 50}}},
           {{}, "QZ_Eqn139", {{"LF_IN", 0.2}, {"RHO_IN", 10}, {"RHOL_IN", 25}, {"LFVOL_IN", 0.08}}},
           {{}, "QZ_Eqn153",
            {{"LFVOL_IN", 0.08}, {"VISL_IN", 1.0}, {"VISG_IN", 0.01}, {"VISMX_IN", 0.0892}}},
           {{}, "QZ_Eqn163",
            {{"RHO_IN", 50}, {"MW", 18}, {"VEL_IN", 1}, {"DIAM", 0.1}, {"VISMX_IN", 1},
             {"REYNO_IN", 89990.1}}},
           {{}, "QZ_Eqn133", {{"RUFF", 0.000045}, {"DIAM", 0.1}, {"RELRUF", 0.00045}}},
           {{}, "QZ_Eqn208", {{"PDROP1", 2}, {"PDROP2", 4}, {"P_DROP", 3}}},
           {{}, "QZ_Eqn205", {{"IN_F.P", 10}, {"OUT_P.P", 7}, {"P_DROP", 3}}},
           {{}, "QZ_Eqn211", {{"RHOM_OUT", 4}, {"CERO_VEL", 100}, {"ERO_VEL", 50}}},
           {{}, "QZ_Eqn111",
            {{"LF_IN", 0.25}, {"VF_IN", 0.75}, {"RHOL_IN", 50}, {"RHOV_IN", 0.5},
             {"RHO_IN", 1.0 / 1.505}}},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "QZ_Eqn117",
            {{"LF1_IN", 0.2}, {"LF2_IN", 0.3}, {"LF_IN", 0.5}}},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "QZ_Eqn113",
            {{"BETA_IN", 0.4}, {"MWL1", 20}, {"MWL2", 50}, {"MWL", 0.4 * 20 + 0.6 * 50}}},
           {{}, "QZ_Eqn85", {{"PI", pi}, {"DIAM", 0.2}, {"AREA_PIPE", 0.25 * pi * 0.04}}},
           {{}, "QZ_Eqn99",
            {{"UCF1", 3600}, {"VEL_IN", 2}, {"AREA_PIPE", 0.01}, {"RHO_IN", 5},
             {"IN_F.F", 3600 * 2 * 0.01 * 5}}},
       }) {
    SCOPED_TRACE(f.name);
    Pipe p(f.options);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    p.state(f.state);
    EXPECT_NEAR(p.residual(f.name), 0.0, 1e-9);
    // Off the figure by one in the last value, the residual is not zero.
    auto last = std::prev(f.state.end());
    p.s.State("P", last->first, last->second + 1.0);
    EXPECT_GT(std::fabs(p.residual(f.name)), 1e-6);
  }
}

// The transport delay with a constant flow F from the start (model time in
// hours): at the start the residence time is V / F, and VCULM_OLD is read at
// the start; two residence times later the volume of the last TAU hours is V.
TEST(PipeCdp, TheTransportDelayGivesTheResidenceTime) {
  Pipe p;
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const double flow = 4.0, volume = 2.0, start = 10.0, tau = volume / flow;
  QZ_VarParamProp* vculm = p.s.Flowsheet().Find("P", "VCULM");
  QZ_VarParamProp* fvol = p.s.Flowsheet().Find("P", "FVOL");
  qzhost::EvalContext ctx;
  ctx.history = [&](const QZ_VarParam& x, double t) {
    if (&x == vculm) return start + flow * t;
    if (&x == fvol) return flow;
    return std::nan("");
  };
  for (double time : {0.0, 2 * tau}) {
    SCOPED_TRACE(time);
    ctx.time = time;
    p.state({{"TIMESCALER", 3600}, {"MTIME", time}, {"VCULM", start + flow * time},
             {"VCULM_OLD", start + flow * std::max(0.0, time - tau)}, {"FVOL", flow},
             {"FVOL0", flow}, {"TAU", tau}, {"V", volume}});
    for (const char* name : {"QZ_Eqn95", "QZ_Eqn96", "QZ_Eqn97"})
      EXPECT_NEAR(p.residual(name, ctx), 0.0, 1e-12) << name;
    // The clock and the cumulative volume: rates per model time unit.
    for (const auto& [name, rate] : {std::pair<std::string, double>{"QZ_Eqn93", 1.0},
                                     {"QZ_Eqn94", flow}}) {
      const auto& e = p.eq(name);
      for (const auto& t : e.stream)
        if (t.kind == qzhost::Token::Var && qzhost::TokenText(t, p.model)[0] == '$')
          t.var->SetCurrentValue(SUValue(rate));
      EXPECT_NEAR(qzhost::EvaluateEquation(e, ctx), 0.0, 1e-12) << name;
    }
    // Another residence time leaves the volume balance open at the start,
    // and later the delayed volume.
    p.s.State("P", "TAU", 1.5 * tau);
    EXPECT_GT(std::fabs(p.residual(time == 0.0 ? "QZ_Eqn97" : "QZ_Eqn95", ctx)), 1e-6);
  }
}

TEST(PipeCdp, QzhostShowsThePipeThenItsCalculators) {
  auto p = qztest::RunQzhost("show PIPE_CDP --components A,B --set VALIDPHASES=Vapor-Only");
  ASSERT_EQ(p.code, 0) << p.err;
  auto first = p.out.find("model PCALC(1)\n"), second = p.out.find("model PCALC(2)\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_NE(p.out.find("equation 0 \"QZ_Eqn1\" group +1\n  nonzeros PVAPI(1).T IN_F.T"),
            std::string::npos);
  EXPECT_NE(p.out.find("\"QZ_Eqn1\" group +1", first), std::string::npos);
}

}  // namespace
