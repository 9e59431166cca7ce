// The transport-delay lumped pipe, driven through its exported factory
// inside an enclosing model that declares every property it links to: its
// members, assignments, the equations of each option and their set-up, and
// its balances and delays through the evaluator.

#include "pipe/pipe_cdp2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/pipe/lumped_support.h"
#include "tests/support/support.h"

namespace {

using V = std::vector<std::string>;
using qztest::Sets;

// The polymer and segment lists as the component list's options.
Sets PolymerOptions(const V& polymer, const V& segments) {
  auto join = [](const V& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
  };
  if (polymer.empty() && segments.empty()) return {};
  return {{"POLYMER", join(polymer)}, {"SEGMENTS", join(segments)}};
}

struct Pipe : qztest::LumpedPipe {
  explicit Pipe(const Sets& sets = {}, const V& components = {"A", "B"},
                const V& polymer = {}, const V& segments = {})
      : LumpedPipe("PIPE_CDP2", sets, components, PolymerOptions(polymer, segments)) {}
  std::vector<const qzhost::EquationRecord*> group(int k) {
    std::vector<const qzhost::EquationRecord*> out;
    for (const auto& e : r().equations)
      if (e.group == r().firstGroup + k) out.push_back(&e);
    return out;
  }
  // The equations of statements first .. last, both branches of an IF.
  int count(int first, int last) {
    int n = 0;
    for (int k = first; k <= last; ++k) n += static_cast<int>(group(k).size());
    return n;
  }
  V names(int k) {
    V out;
    for (const auto* e : group(k)) out.push_back(e->name);
    return out;
  }
  const qzhost::EquationRecord& eq(const std::string& name, std::size_t i = 0) {
    auto all = qztest::Equations(r(), name);
    EXPECT_GT(all.size(), i) << name;
    static qzhost::EquationRecord none;
    return all.size() > i ? *all[i] : none;
  }
  std::string stream(const std::string& name) { return qztest::Text(r(), eq(name).stream); }
  void state(const std::string& path, double value) { s.State("P", path, value); }
  double residual(const std::string& name, const qzhost::EvalContext& ctx = {}) {
    return qzhost::EvaluateEquation(eq(name), ctx);
  }
};

std::set<int> Range(int a, int b) {
  std::set<int> out;
  for (int i = a; i <= b; ++i) out.insert(i);
  return out;
}

TEST(PipeCdp2, RegistersItsGlobalsLinksAndMembersInOrder) {
  Pipe p;
  ASSERT_TRUE(p.run());
  QZ_ModelType* m = p.model;
  ASSERT_EQ(m->PropertyCount(), 219);
  V names;
  for (int i = 0; i < m->PropertyCount(); ++i) names.push_back(m->Property(i)->Name());
  EXPECT_EQ(V(names.begin(), names.begin() + 14),
            (V{"DELTA_T", "EPS", "GLOBALPDRIVEN", "GLOBALRFLOW", "GLOBALTIMESCALER", "PI", "T_MAX",
               "T_MIN", "UCF1", "UCF12", "UCF13", "UCF15", "UCF3", "UCF6"}));
  EXPECT_EQ(V(names.begin() + 14, names.begin() + 35),
            (V{"ANGLE", "CERO_VEL", "DIAM", "EFF", "FRICTYP", "HFLUX", "HLDTYP", "HTOPT", "HTSPEC",
               "L", "L_EQV", "PDRIVEN", "QAD", "RUFF", "TAMB_IN", "TAMB_OUT", "U", "VALIDPHASES",
               "TIMESCALER", "POLYMERPROP", "PFREFFECT"}));
  EXPECT_EQ(names[140], "IN_F_F");
  EXPECT_EQ(names[162], "OUT_P_AVREV");
  EXPECT_EQ(V(names.begin() + 163, names.begin() + 191),
            (V{"QZ_PVAPI_SET1",     "PVAPI",     "QZ_PVAPO_SET1",     "PVAPO",
               "QZ_PLIQI_SET1",     "PLIQI",     "QZ_PLIQO_SET1",     "PLIQO",
               "QZ_PLIQWI_SET1",    "PLIQWI",    "QZ_PLIQWO_SET1",    "PLIQWO",
               "QZ_PFLASH2I_SET1",  "PFLASH2I",  "QZ_PFLASH2O_SET1",  "PFLASH2O",
               "QZ_PFLASH2WI_SET1", "PFLASH2WI", "QZ_PFLASH2WO_SET1", "PFLASH2WO",
               "QZ_PFLASH3I_SET1",  "PFLASH3I",  "QZ_PFLASH3O_SET1",  "PFLASH3O",
               "QZ_PCALC_SET1",     "PCALC",     "POLYMER",           "SEGMENTS"}));
  EXPECT_EQ(names[218], "OUT_P_SFLOWC");

  auto type = [&](const char* n) { return std::string(m->FindProperty(n)->TypeName()); };
  auto description = [&](const char* n) {
    const char* d = m->FindProperty(n)->Description();
    return d ? std::string(d) : std::string("(null)");
  };
  EXPECT_EQ(type("PDRIVEN"), "QZ_External<QZ_LOGICALPARAMETER>");
  EXPECT_EQ(type("VALIDPHASES"), "QZ_External<QZ_VALIDFWPHASETYPE>");
  EXPECT_EQ(type("PCALC"), "QZ_ARRAY_I<QZ_PIPEPRESCALC,QZ_PIPEPRESCALC>");
  EXPECT_EQ(type("PS"), "QZ_ARRAY_S<QZ_REALPARAMETER,QZ_REALPARAMETER>");
  EXPECT_EQ(type("OUT_P_SFLOWC"), "QZ_ARRAY_S<QZ_SEG_MASS,QZ_SEG_MASS>");
  EXPECT_EQ(type("VEL"), "QZ_VELOCITY_REV");
  for (auto [n, d] : std::vector<std::pair<const char*, const char*>>{
           {"GLOBALTIMESCALER", "Seconds per model time unit"},
           {"PFREFFECT", "Model pipe time delay assuming plug flow"},
           {"LF_IN", "Inlet liqud phase molar faction"},
           {"FTP", "Two phase factor"},
           {"FTP_IN", "(null)"},
           {"VCUM", "(null)"},
           {"PS", "Polymer parachor"},
           {"IN_F_F", "(null)"}})
    EXPECT_EQ(description(n), d) << n;

  EXPECT_TRUE(m->ContainerDerivesFrom("model pipe_cdp2\tv11"));
  EXPECT_FALSE(m->ContainerDerivesFrom("Model PIPE_CDP2"));
  // The calculators' length DX is their holder's enclosing model's.
  EXPECT_EQ(p.elements("PCALC"), 2);
}

TEST(PipeCdp2, AssignmentsSetTheDefaultsOnceAndTheLowerBoundsWithoutReverseFlow) {
  Pipe three({}, {"A", "B", "C"});
  ASSERT_TRUE(three.run());
  std::set<int> expected = Range(1, 70);  // no segments: no parachor
  std::set<int> got = three.ordinals();
  EXPECT_EQ(got, expected) << *got.rbegin() << " " << got.size();
  int compositions = 0;
  for (const auto& a : three.r().assignments)
    if ((a.ordinal >= 41 && a.ordinal <= 52) || a.ordinal == 55 || a.ordinal == 57 ||
        a.ordinal == 60) {
      EXPECT_EQ(a.value.Real(), 0.3333333333333333) << a.ordinal;
      ++compositions;
    }
  EXPECT_EQ(compositions, 15 * 3);

  for (auto [rflow, driven, bounds] : std::vector<std::tuple<const char*, const char*, bool>>{
           {"true", "true", false}, {"true", "false", true}, {"false", "true", true}}) {
    Pipe p(Sets{{"GLOBALRFLOW", rflow}, {"PDRIVEN", driven}});
    ASSERT_TRUE(p.run());
    std::set<int> o = p.ordinals();
    for (int k = 62; k <= 68; ++k) EXPECT_EQ(o.count(k) == 1, bounds) << rflow << driven << k;
  }
}

TEST(PipeCdp2, ValidPhasesSwitchOnOnePairOfPropertySubModels) {
  const std::map<std::string, V> pairs{
      {"Vapor-Only", {"PVAPI", "PVAPO"}},           {"liquid-only", {"PLIQI", "PLIQO"}},
      {"Liquid-FreeWater", {"PLIQWI", "PLIQWO"}}, {"VAPOR-LIQUID", {"PFLASH2I", "PFLASH2O"}},
      {"Vapor-Liquid-FreeWater", {"PFLASH2WI", "PFLASH2WO"}},
      {"Vapor-Liquid-Liquid", {"PFLASH3I", "PFLASH3O"}},
      {"Liquid-Liquid", {}}};
  const V all{"PVAPI",    "PVAPO",    "PLIQI",     "PLIQO",     "PLIQWI",   "PLIQWO",
              "PFLASH2I", "PFLASH2O", "PFLASH2WI", "PFLASH2WO", "PFLASH3I", "PFLASH3O"};
  for (const auto& [phases, on] : pairs) {
    Pipe p(Sets{{"VALIDPHASES", phases}});
    ASSERT_TRUE(p.run());
    for (const auto& a : all)
      EXPECT_EQ(p.elements(a.c_str()), std::count(on.begin(), on.end(), a) ? 1 : 0)
          << phases << " " << a;
    EXPECT_EQ(p.elements("PCALC"), 2) << phases;
  }
}

TEST(PipeCdp2, PolymerSwitchesLandOnTheSelectedSubModels) {
  Pipe p(Sets{{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "yes"}}, {"A", "P"}, {"P"}, {"S1", "S2"});
  ASSERT_TRUE(p.run());
  std::set<int> o = p.ordinals();
  for (int k = 72; k <= 75; ++k) EXPECT_EQ(o.count(k), 1u) << k;
  for (int k = 76; k <= 91; ++k) EXPECT_EQ(o.count(k), 0u) << k;
  EXPECT_EQ(p.s.Value("P", "PS(S2)"), 181.8);
  auto* pipe = dynamic_cast<QZ_PIPE_CDP2*>(p.model);
  EXPECT_EQ(std::string(v(pipe->PLIQO(1).POLYMER_PRESENT)), "yes");

  Pipe vapour(Sets{{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, {"A", "P"}, {"P"}, {"S1"});
  ASSERT_TRUE(vapour.run());
  for (int k = 72; k <= 91; ++k) EXPECT_EQ(vapour.ordinals().count(k), 0u) << k;
}

// Statements 1 to 148 and 164 by the valid phases, with NC = 2.
TEST(PipeCdp2, ConnectionAndMixtureCountsFollowTheValidPhases) {
  struct Case {
    const char* phases;
    int connections, mixture;
  };
  for (const Case& c : std::vector<Case>{{"Vapor-Only", 8 + 2 * 2, 4},
                                         {"Liquid-Only", 8 + 2 * 2, 4},
                                         {"Liquid-FreeWater", 21 + 6 * 2, 10 + 2 * 2},
                                         {"Vapor-Liquid", 21 + 6 * 2, 4},
                                         {"Vapor-Liquid-FreeWater", 29 + 8 * 2, 10 + 2 * 2 + 2},
                                         {"vapor-liquid-liquid", 29 + 8 * 2, 10 + 2 * 2 + 2},
                                         {"Liquid-Liquid", 0, 0}}) {
    Pipe p(Sets{{"VALIDPHASES", c.phases}});
    ASSERT_TRUE(p.run());
    EXPECT_EQ(p.count(1, 148), c.connections) << c.phases;
    EXPECT_EQ(p.count(164, 164), c.mixture) << c.phases;
    EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty()) << c.phases;
  }
  // The three-phase forms push the same names; the division procedures come
  // last, inlet before outlet.
  Pipe w(Sets{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  Pipe l(Sets{{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  ASSERT_TRUE(w.run() && l.run());
  EXPECT_EQ(w.names(164), l.names(164));
  EXPECT_EQ(w.names(164).back(), "QZ_Eqn254[1]");
  EXPECT_EQ(w.names(1).size(), 0u);
  EXPECT_EQ(w.stream("QZ_Eqn77"), "[20] PFLASH2WI(1).Z(A) Z_IN(A)");
  EXPECT_EQ(w.stream("QZ_Eqn245"), "[20] LF_IN [19] LF1_IN LF2_IN");
  EXPECT_EQ(w.stream("QZ_Eqn249"),
            "[20] 1.0 [21] RHOL_IN [19] [22] BETA_IN RHOL1_IN [22] [20] 1 BETA_IN RHOL2_IN");
  Pipe v(Sets{{"VALIDPHASES", "Vapor-Only"}});
  ASSERT_TRUE(v.run());
  EXPECT_EQ(v.names(3), (V{"QZ_Eqn3", "QZ_Eqn3"}));
  EXPECT_EQ(v.stream("QZ_Eqn1"), "[20] PVAPI(1).T T_IN");
}

// The equations of the reverse-flow mode with the delay, their streams.
TEST(PipeCdp2, ReverseFlowAndDelayStreams) {
  Pipe p(Sets{{"GLOBALRFLOW", "true"},
          {"PDRIVEN", "true"},
          {"PFREFFECT", "YES"},
          {"VALIDPHASES", "Vapor-Liquid"},
          {"HTOPT", "Thermal"},
          {"HTSPEC", "Yes"},
          {"HFLUX", "yes"}});
  ASSERT_TRUE(p.run());
  EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  const std::map<std::string, std::string> streams{
      {"QZ_Eqn149", "[20] AREA_PIPE [21] 0.25 [21] [21] PI DIAM DIAM"},
      {"QZ_Eqn163", "[20] OUT_P_P P_IN"},
      {"QZ_Eqn165", "[20] OUT_P_ZREV(A) Z_IN(A)"},
      {"QZ_Eqn173", "[20] OUT_P_Z(A) Z_IN(A)"},
      {"QZ_Eqn183", "[20] IN_F_AVREV OUT_P_AVREV"},
      {"QZ_Eqn186", "[20] ZDELAY(A) Z_OUT(A)"},
      {"QZ_Eqn192", "[19] $VCUM VCUM"},
      {"QZ_Eqn193", "[20] [21] $VCUM [22] 3600 TIMESCALER FVOL_ABS"},
      {"QZ_Eqn194", "[20] VCUM_OLD [57] VCUM [21] TAU [22] 3600 TIMESCALER"},
      {"QZ_Eqn196", "[20] FVOL0 [57] FVOL_ABS [55]"},
      {"QZ_Eqn197", "[19] V [20] VCUM_OLD VCUM"},
      {"QZ_Eqn198",
       "[20] V [19] [20] VCUM VCUM_OLD [21] FVOL0 [20] TAU [21] [55] [21] "
       "0.0002777777777777778 TIMESCALER"},
      {"QZ_Eqn199", "[20] TAU [22] V EPS"},
      {"QZ_Eqn200", "[20] ZDELAY(A) [57] Z_IN(A) [21] TAU [22] 3600 TIMESCALER"},
      {"QZ_Eqn210", "[19] VEL_IN VEL_IN_ABS"},
      {"QZ_Eqn255", "[19] [20] HDELAY H_OUT H_DIFF"},
      {"QZ_Eqn259",
       "[20] Q [19] [21] [21] UCF6 U [21] [21] PI DIAM [21] L [20] [21] 0.5 [19] TAMB_OUT "
       "TAMB_IN T_OUT [21] [22] [21] UCF6 QAD UCF15 L"},
      {"QZ_Eqn268", "[20] [21] LFVOL_IN RHOL_IN [21] LF_IN RHO_IN"},
      {"QZ_Eqn282",
       "[20] VISMX_IN [19] [21] LFVOL_IN VISL_IN [21] [20] 1.0 LFVOL_IN VISG_IN"},
      {"QZ_Eqn292",
       "[20] [21] 0.0010001100121013312 [21] REYNO_IN VISMX_IN [21] [21] RHO_IN MW [21] VEL_IN "
       "DIAM"},
      {"QZ_Eqn300", "[20] PCALC(1).MWL MWL"},
      {"QZ_Eqn325", "[20] PCALC(2).RHOV RHOV_OUT"},
      {"QZ_Eqn334", "[19] OUT_P_P [20] P_DROPR IN_F_P"},
      {"QZ_Eqn337", "[15] [19] PDROP1 [19] [20] DP_FR_IN DP_ELV_IN DP_ACC_IN"},
      {"QZ_Eqn345", "[19] DP_FR [21] 0.5 [19] DP_FR_IN DP_FR_OUT"},
      {"QZ_Eqn351", "[20] P_DROP P_DROPR"},
      {"QZ_Eqn356", "[20] [21] ERO_VEL [35] RHOM_OUT CERO_VEL"}};
  for (const auto& [name, text] : streams) EXPECT_EQ(p.stream(name), text) << name;

  // Both branches of the port states hold 8 + 3n equations.
  EXPECT_EQ(p.group(152).size(), 2u * (8 + 3 * 2));
  EXPECT_EQ(p.names(154), V{"QZ_Eqn183"});
  EXPECT_EQ(p.names(206), V{"QZ_Eqn351"});
  for (const char* gone : {"QZ_Eqn174", "QZ_Eqn213", "QZ_Eqn339", "QZ_Eqn348", "QZ_Eqn187"})
    EXPECT_TRUE(qztest::Equations(p.r(), gone).empty()) << gone;
}

// The labels and depths of the conditional equations, and the delay block's
// markers: ten closing calls, the last two back to back.
TEST(PipeCdp2, ConditionalEquationsCarryTheirLabelsAndDepths) {
  Pipe p(Sets{{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"PFREFFECT", "Yes"}});
  ASSERT_TRUE(p.run());
  std::vector<std::pair<std::string, int>> labels;
  for (const auto& item : p.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition) labels.emplace_back(item.label, item.depth);
  EXPECT_EQ(labels, (std::vector<std::pair<std::string, int>>{{"QZ_If3", 1},
                                                              {"QZ_If7", 1},
                                                              {"QZ_If8", 1},
                                                              {"QZ_If9", 1},
                                                              {"QZ_If10", 1},
                                                              {"QZ_If11", 2},
                                                              {"QZ_If13", 1},
                                                              {"QZ_If40", 1},
                                                              {"QZ_If42", 1}}));
  // Set-up: the delay block closes ten branches, the last two back to back.
  const int g = p.r().firstGroup + 159;
  std::vector<int> kinds;
  bool in = false;
  for (const auto& item : p.r().setup) {
    if (item.kind == qzhost::SetupItem::Instance) in = item.group == g;
    if (in) kinds.push_back(item.kind);
  }
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), qzhost::SetupItem::CloseBranch), 10);
  int pairs = 0;
  for (std::size_t i = 1; i < kinds.size(); ++i)
    pairs += kinds[i - 1] == qzhost::SetupItem::CloseBranch &&
             kinds[i] == qzhost::SetupItem::CloseBranch;
  EXPECT_EQ(pairs, 1);

  Pipe driven(Sets{{"PDRIVEN", "true"}});
  ASSERT_TRUE(driven.run());
  std::vector<std::string> only;
  for (const auto& item : driven.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition) only.push_back(item.label);
  EXPECT_EQ(only, V{"QZ_If45"});
  EXPECT_EQ(driven.names(203), (V{"QZ_Eqn339", "QZ_Eqn340"}));
}

TEST(PipeCdp2, SetUpRegistersTheStreamsOperands) {
  Pipe p(Sets{{"HTOPT", "thermal"}, {"HTSPEC", "YES"}, {"HFLUX", "Yes"}, {"PFREFFECT", "Yes"}});
  ASSERT_TRUE(p.run());
  auto nz = [&](const std::string& name) { return qztest::NonZeros(p.r(), p.eq(name)); };
  EXPECT_EQ(nz("QZ_Eqn149"), (V{"AREA_PIPE", "PI", "DIAM", "DIAM"}));
  EXPECT_EQ(nz("QZ_Eqn259"), (V{"Q", "UCF6", "U", "PI", "DIAM", "L", "TAMB_OUT", "TAMB_IN", "T_OUT",
                                "UCF6", "QAD", "UCF15", "L"}));
  EXPECT_EQ(nz("QZ_Eqn203"), (V{"IN_F_F", "UCF1", "VEL_IN", "AREA_PIPE", "RHO_IN"}));
  EXPECT_EQ(nz("QZ_Eqn292"), (V{"REYNO_IN", "VISMX_IN", "RHO_IN", "MW", "VEL_IN", "DIAM"}));
  EXPECT_EQ(nz("QZ_Eqn296"), (V{"PCALC(1).P_OUT", "P_IN"}));
  EXPECT_EQ(nz("QZ_Eqn356"), (V{"ERO_VEL", "RHOM_OUT", "CERO_VEL"}));
  EXPECT_EQ(nz("QZ_Eqn192"), (V{"$VCUM", "VCUM"}));
  EXPECT_EQ(nz("QZ_Eqn193"), (V{"$VCUM", "TIMESCALER", "FVOL_ABS"}));
  EXPECT_EQ(p.r().setupResult, p.r().jacResult);
}

// Procedure calls: the heat-duty and viscosity options pick their calls.
TEST(PipeCdp2, ProcedureCallsFollowTheOptions) {
  struct Case {
    Sets sets;
    V procedures;  // procedure equations in push order
  };
  for (const Case& c : std::vector<Case>{
           {{{"VALIDPHASES", "Vapor-Only"}, {"HTOPT", "Adiabatic"}},
            {"QZ_Eqn257", "QZ_Eqn258", "QZ_Eqn274", "QZ_Eqn275", "QZ_Eqn288", "QZ_Eqn289",
             "QZ_Eqn294", "QZ_Eqn295"}},
           {{{"VALIDPHASES", "Liquid-FreeWater"}, {"HTOPT", "Thermal"}},
            {"QZ_Eqn257", "QZ_Eqn280", "QZ_Eqn281", "QZ_Eqn288", "QZ_Eqn289", "QZ_Eqn294",
             "QZ_Eqn295"}},
           {{{"VALIDPHASES", "Vapor-Liquid"}, {"PFREFFECT", "Yes"}, {"HTOPT", "Thermal"}},
            {"QZ_Eqn189", "QZ_Eqn257", "QZ_Eqn284", "QZ_Eqn285", "QZ_Eqn286", "QZ_Eqn287",
             "QZ_Eqn290", "QZ_Eqn291", "QZ_Eqn294", "QZ_Eqn295"}}}) {
    Pipe p(c.sets);
    ASSERT_TRUE(p.run());
    V procedures;
    for (const auto& e : p.r().equations)
      if (e.procedure) procedures.push_back(e.name.substr(0, e.name.find('[')));
    EXPECT_EQ(procedures, c.procedures) << c.sets[0].second;
    EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  }
  Pipe none(Sets{{"HTOPT", "Thermal"}});
  ASSERT_TRUE(none.run());
  EXPECT_EQ(none.names(167), V{"QZ_Eqn262"});
  EXPECT_EQ(none.stream("QZ_Eqn262"), "[1] Q");
}

// The polymer block: its count, its streams, and a polymer outside the
// component list reaching no element.
TEST(PipeCdp2, PolymerBlockCountsAndStreams) {
  // m components, n polymers, s segments: 20 + 4m + 4n + 6s.
  Pipe p(Sets{{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}, {"PFREFFECT", "Yes"}},
         {"A", "B", "P"}, {"P"}, {"S1", "S2"});
  ASSERT_TRUE(p.run());
  EXPECT_EQ(p.group(209).size(), 20u + 4 * 3 + 4 * 1 + 6 * 2);
  EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  EXPECT_EQ(p.stream("QZ_Eqn381"),
            "[20] SIGMA_P_IN [21] 0.001 [24] [21] 0.001 [21] [21] [22] [44] [21] PS(S1) "
            "SFLOWC_IN(S1) [21] PS(S2) SFLOWC_IN(S2) [0] [44] SFLOWC_IN(S1) SFLOWC_IN(S2) [0] "
            "RHOPOL_IN [21] MWC(P) ZMOMC_IN 4");
  EXPECT_EQ(p.stream("QZ_Eqn374"), "[19] -1.0 X_P_(P)");
  EXPECT_EQ(p.stream("QZ_Eqn368"), "[20] SFLOWDELAY(S1) [57] SFLOWC_IN(S1) [21] TAU [22] 3600 TIMESCALER");
  EXPECT_EQ(p.stream("QZ_Eqn382"), "[20] WPIN [22] [21] Z_IN(P) MWC(P) MW");
  EXPECT_EQ(p.stream("QZ_Eqn408"), "[20] PLIQI(1).SFLOW(S1) SFLOWC_IN(S1)");
  // Neither statement 170 nor 171 calls its non-polymer procedures.
  for (const char* gone : {"QZ_Eqn280", "QZ_Eqn288"})
    EXPECT_TRUE(qztest::Equations(p.r(), gone).empty()) << gone;

  // Reverse flow drops the ports' attributes; the general form without a
  // pair for the vapour.
  Pipe r(Sets{{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}, {"GLOBALRFLOW", "true"},
          {"PDRIVEN", "true"}},
         {"A", "P"}, {"P"}, {"S1"});
  ASSERT_TRUE(r.run());
  V names = r.names(209);
  for (const char* gone : {"QZ_Eqn358", "QZ_Eqn375", "QZ_Eqn407", "QZ_Eqn364"})
    EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
  for (const char* there : {"QZ_Eqn370", "QZ_Eqn406"})
    EXPECT_EQ(std::count(names.begin(), names.end(), there), 1) << there;

  // A polymer that the component list lacks reaches no element.
  Pipe stray(Sets{{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}}, {"A", "B"}, {"Q"}, {"S1"});
  ASSERT_TRUE(stray.run());
  V strayNames = stray.names(209);
  for (const char* gone : {"QZ_Eqn374", "QZ_Eqn380", "QZ_Eqn381", "QZ_Eqn382"})
    EXPECT_EQ(std::count(strayNames.begin(), strayNames.end(), gone), 0) << gone;
  EXPECT_EQ(std::count(strayNames.begin(), strayNames.end(), "QZ_Eqn373"), 2);
  EXPECT_TRUE(qzhost::CheckStreams(stray.r()).empty());
}

// At the start of a run with the delay on: VCUM_OLD is VCUM, FVOL0 is
// FVOL_ABS, and the start-up form of the volume balance gives TAU = V / FVOL0.
TEST(PipeCdp2, DelayEquationsHoldAtTheStartOfARun) {
  Pipe p(Sets{{"PFREFFECT", "Yes"}, {"VALIDPHASES", "Vapor-Only"}});
  ASSERT_TRUE(p.run());
  const double timescaler = p.s.Value("P", "TIMESCALER");
  ASSERT_EQ(timescaler, 3600.0);
  // V = 10 m3, FVOL_ABS = 4 m3/hr from the start: TAU = 2.5 hr.
  p.state("V", 10.0);
  p.state("FVOL", 4.0);
  p.state("FVOL_ABS", 4.0);
  p.state("FVOL0", 4.0);
  p.state("TAU", 2.5);
  p.state("VCUM", 0.0);
  p.state("VCUM_OLD", 0.0);
  p.state("SOLMODE", 0.0);
  p.state("Z_IN(A)", 0.25);
  p.state("ZDELAY(A)", 0.25);
  p.state("H_IN", -1.5);
  p.state("HDELAY", -1.5);
  qzhost::EvalContext start;
  start.history = [](const QZ_VarParam& x, double) { return x.Real(); };
  for (const char* name :
       {"QZ_Eqn190", "QZ_Eqn194", "QZ_Eqn195", "QZ_Eqn196", "QZ_Eqn198", "QZ_Eqn200", "QZ_Eqn201"})
    EXPECT_NEAR(p.residual(name, start), 0.0, 1e-12) << name;
  std::map<int, std::string> active = qzhost::ActiveEquations(p.r(), start);
  auto on = [&](const char* name) {
    return std::any_of(active.begin(), active.end(), [&](auto& a) { return a.second == name; });
  };
  EXPECT_TRUE(on("QZ_Eqn195") && on("QZ_Eqn198") && on("QZ_Eqn190") && on("QZ_Eqn193"));

  // One hour in, with VCUM integrated and the delay reaching the start:
  // VCUM_OLD is the start's VCUM, FVOL0 the start's flow.
  const double hour = 3600 / timescaler;
  qzhost::EvalContext later;
  later.time = 1.0 * hour;
  later.history = [](const QZ_VarParam& x, double t) {
    return t <= 0.0 && std::string(x.Name()) == "VCUM" ? 0.0 : x.Real();
  };
  p.state("VCUM", 4.0);
  p.state("VCUM_OLD", 0.0);
  EXPECT_NEAR(p.residual("QZ_Eqn194", later), 0.0, 1e-12);
  EXPECT_NEAR(p.residual("QZ_Eqn196", later), 0.0, 1e-12);
  // V = VCUM - VCUM_OLD + FVOL0 (TAU - 1 hr) = 4 + 4 * 1.5.
  EXPECT_NEAR(p.residual("QZ_Eqn198", later), 0.0, 1e-12);
  // The derivative form: dVCUM/dt in model time is FVOL_ABS per hour.
  qzhost::EquationRecord rate = p.eq("QZ_Eqn193");
  for (const auto& t : rate.stream)
    if (t.kind == qzhost::Token::Var && qzhost::TokenText(t, p.model) == "$VCUM")
      t.var->SetCurrentValue(SUValue(4.0 / (3600 / timescaler)));
  EXPECT_NEAR(qzhost::EvaluateEquation(rate, later), 0.0, 1e-12);

  // Exactly EPS hours elapsed selects the delayed start flow; exactly TAU
  // hours keeps the start-up form.
  const double eps = p.s.Value("P", "EPS");
  qzhost::EvalContext edge;
  edge.time = eps * hour;
  edge.history = start.history;
  active = qzhost::ActiveEquations(p.r(), edge);
  EXPECT_TRUE(on("QZ_Eqn196"));
  edge.time = 2.5 * hour;
  active = qzhost::ActiveEquations(p.r(), edge);
  EXPECT_TRUE(on("QZ_Eqn198"));
  // A start flow not above EPS gives TAU = V / EPS.
  p.state("FVOL0", eps);
  p.state("TAU", 10.0 / eps);
  active = qzhost::ActiveEquations(p.r(), edge);
  EXPECT_TRUE(on("QZ_Eqn199"));
  EXPECT_NEAR(p.residual("QZ_Eqn199", edge), 0.0, 1e-6);
}

// A consistent state of a vapour-liquid pipe in reverse-flow mode: the
// port links, mixture, energy, heat duty and pressure drops vanish.
TEST(PipeCdp2, BalancesVanishAtAConsistentState) {
  Pipe p(Sets{{"GLOBALRFLOW", "true"},
          {"PDRIVEN", "true"},
          {"VALIDPHASES", "Vapor-Liquid"},
          {"HTOPT", "Thermal"},
          {"HTSPEC", "Yes"}});
  ASSERT_TRUE(p.run());
  const std::map<std::string, double> state{
      {"DIAM", 0.2},       {"L", 50.0},          {"U", 0.5},          {"TAMB_IN", 20.0},
      {"TAMB_OUT", 30.0},  {"T_OUT", 45.0},      {"IN_F_F", 0.0},     {"IN_F_P", 5.0},
      {"P_IN", 5.0},       {"IN_F_T", 60.0},     {"T_IN", 60.0},      {"IN_F_Z(A)", 0.4},
      {"Z_IN(A)", 0.4},    {"IN_F_H", -2.0},     {"H_IN", -2.0},      {"OUT_P_P", 4.5},
      {"P_OUT", 4.5},      {"OUT_P_T", 45.0},    {"OUT_P_Z(A)", 0.4}, {"Z_OUT(A)", 0.4},
      {"OUT_P_H", -2.1},   {"H_OUT", -2.1},      {"IN_F_TREV", 60.0}, {"IN_F_HREV", -2.0},
      {"IN_F_ZREV(A)", 0.4}, {"LF_IN", 0.25},    {"VF_IN", 0.75},     {"MWL", 80.0},
      {"MWV", 20.0},       {"MW", 35.0},         {"RHOL_IN", 10.0},   {"RHOV_IN", 0.5},
      {"H_DIFF", -0.1},    {"P_DROPR", 0.5},     {"P_DROP", 0.5},     {"DP_FR_IN", 0.3},
      {"DP_ELV_IN", 0.1},  {"DP_ACC_IN", 0.02},  {"PDROP1", 0.42},    {"DP_FR_OUT", 0.4},
      {"DP_ELV_OUT", 0.1}, {"DP_ACC_OUT", 0.08}, {"PDROP2", 0.58},    {"DP_FR", 0.35},
      {"DP_ELV", 0.1},     {"DP_ACC", 0.05}};
  for (const auto& [path, value] : state) p.state(path, value);
  // The mixture density: 1 / (0.25 / 10 + 0.75 / 0.5).
  p.state("RHO_IN", 1.0 / (0.25 / 10.0 + 0.75 / 0.5));
  // The duty from the surroundings, UCF6 U pi D L (mean ambient - T_OUT).
  const double ucf6 = p.s.Value("P", "UCF6"), pi = p.s.Value("P", "PI");
  p.state("Q", ucf6 * 0.5 * (pi * 0.2 * (50.0 * (0.5 * (30.0 + 20.0) - 45.0))));
  for (const char* name : {"QZ_Eqn152", "QZ_Eqn154", "QZ_Eqn156", "QZ_Eqn158", "QZ_Eqn160",
                           "QZ_Eqn161", "QZ_Eqn162", "QZ_Eqn237", "QZ_Eqn239", "QZ_Eqn256",
                           "QZ_Eqn260", "QZ_Eqn334", "QZ_Eqn335", "QZ_Eqn336", "QZ_Eqn341",
                           "QZ_Eqn342", "QZ_Eqn343", "QZ_Eqn344", "QZ_Eqn351"})
    EXPECT_NEAR(p.residual(name), 0.0, 1e-12) << name << " " << p.stream(name);
  // IN_F_F exactly 0 selects the forward forms.
  std::map<int, std::string> active = qzhost::ActiveEquations(p.r(), {});
  std::set<std::string> on;
  for (const auto& [index, name] : active) on.insert(name);
  for (const char* name : {"QZ_Eqn152", "QZ_Eqn205", "QZ_Eqn335", "QZ_Eqn342"})
    EXPECT_EQ(on.count(name), 1u) << name;
  for (const char* name : {"QZ_Eqn163", "QZ_Eqn209", "QZ_Eqn337", "QZ_Eqn345"})
    EXPECT_EQ(on.count(name), 0u) << name;

  // Reverse flow: the pipe's inlet is the outlet port, friction and
  // acceleration change sign.
  p.state("IN_F_F", -3.0);
  p.state("OUT_P_TREV", 60.0);
  p.state("OUT_P_HREV", -2.0);
  p.state("OUT_P_ZREV(A)", 0.4);
  p.state("OUT_P_P", 5.0);
  p.state("IN_F_P", 4.5);
  p.state("PDROP1", -0.22);
  p.state("PDROP2", -0.38);
  p.state("DP_FR", -0.35);
  p.state("DP_ACC", -0.05);
  active = qzhost::ActiveEquations(p.r(), {});
  on.clear();
  for (const auto& [index, name] : active) on.insert(name);
  for (const char* name : {"QZ_Eqn163", "QZ_Eqn164", "QZ_Eqn166", "QZ_Eqn337", "QZ_Eqn338",
                           "QZ_Eqn345", "QZ_Eqn346", "QZ_Eqn347"}) {
    EXPECT_EQ(on.count(name), 1u) << name;
    EXPECT_NEAR(p.residual(name), 0.0, 1e-12) << name << " " << p.stream(name);
  }
}

TEST(PipeCdp2, NumericHelpersSumTheSegments) {
  Pipe p(Sets{{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Liquid-Only"}}, {"A", "P"}, {"P"},
         {"S1", "S2"});
  ASSERT_TRUE(p.run());
  auto* pipe = dynamic_cast<QZ_PIPE_CDP2*>(p.model);
  p.state("SFLOWC_IN(S1)", 1.0);
  p.state("SFLOWC_IN(S2)", 3.0);
  p.state("SFLOWC_OUT(S1)", 2.0);
  p.state("SFLOWC_OUT(S2)", 0.5);
  p.s.Set("P", "PS(S2)", "100.0");
  QZ_StringSetIter it(v(pipe->SEGMENTS));
  EXPECT_EQ(pipe->Sigma000000002D935750(it), 4.0);
  EXPECT_EQ(pipe->Sigma000000002D9382D0(it), 4.0);
  EXPECT_EQ(pipe->Sigma000000002D935990(it), 181.8 + 300.0);
  EXPECT_EQ(pipe->Sigma000000002D939010(it), 181.8 + 300.0);
  EXPECT_EQ(pipe->Sigma000000002D936450(it), 2.5);
  EXPECT_EQ(pipe->Sigma000000002D939690(it), 2.5);
  EXPECT_EQ(pipe->Sigma000000002D937050(it), 2 * 181.8 + 50.0);
  EXPECT_EQ(pipe->Sigma000000002D939890(it), 2 * 181.8 + 50.0);

  Pipe empty;
  ASSERT_TRUE(empty.run());
  auto* bare = dynamic_cast<QZ_PIPE_CDP2*>(empty.model);
  QZ_StringSetIter none(v(bare->SEGMENTS));
  EXPECT_EQ(bare->Sigma000000002D935990(none), 0.0);
}

}  // namespace
