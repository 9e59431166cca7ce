// The relief valve block's equations past its property ties: the port ties
// with reverse flow, mixture properties, viscosity correction, balances,
// stagnation state, the flow-method chain, inlet flow and polymer links.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/relief/relief_support.h"

namespace {

using V = std::vector<std::string>;
using Options = qztest::Valve::Options;

struct Valve : qztest::Valve {
  using qztest::Valve::Valve;
  // The names pushed in group k, in push order (a procedure's with its
  // ordinal, "QZ_Eqn228[1]").
  V Names(int k) {
    V out;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup == k) out.push_back(e.name);
    return out;
  }
  // The equations the host counts in group k.
  int CountIn(int k) {
    std::set<int> indices;
    for (const auto& e : r().equations)
      if (e.group - r().firstGroup == k) indices.insert(e.index);
    return static_cast<int>(indices.size());
  }
  void Run() {
    ASSERT_TRUE(s.Run()) << s.Errors();
    ASSERT_TRUE(s.Errors().empty()) << s.Errors();
  }
  double ResidualOf(const std::string& name, std::size_t k = 0) {
    return qzhost::EvaluateEquation(*qztest::Equations(r(), name).at(k), {});
  }
};

V Repeat(const std::string& name, int n) { return V(static_cast<std::size_t>(n), name); }
V Join(std::initializer_list<V> parts) {
  V out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Reverse flow: the conditional QZ_If9 of two branches of 17 equations on
// the same indices; equal port pressures keep the forward branch. Without
// it, the forward ties alone.
TEST(ReliefValveFlow, PortTiesWithAndWithoutReverseFlow) {
  struct Case {
    const char* rflow;
    const char* pdriven;
    bool conditional;
  };
  for (const Case& c : std::vector<Case>{
           {"true", "true", true}, {"true", "false", false}, {"false", "true", false}}) {
    SCOPED_TRACE(std::string(c.rflow) + " " + c.pdriven);
    Valve valve(Options{{"GLOBALRFLOW", c.rflow}, {"PDRIVEN", c.pdriven}});
    valve.Run();
    V names = valve.Names(194);
    V layout = qztest::LayoutLines(valve.r());
    const bool hasIf = std::find(layout.begin(), layout.end(),
                                 "if QZ_If9 1 [11] IN_F.P OUT_P.P") != layout.end();
    EXPECT_EQ(hasIf, c.conditional);
    if (!c.conditional) {
      EXPECT_EQ(names, Join({{"QZ_Eqn216", "QZ_Eqn217"}, Repeat("QZ_Eqn218", 3),
                             {"QZ_Eqn219", "QZ_Eqn220", "QZ_Eqn221"}, Repeat("QZ_Eqn222", 3),
                             {"QZ_Eqn223"}}));
      EXPECT_EQ(valve.CountIn(194), 12);
      EXPECT_EQ(valve.Stream("QZ_Eqn221"), "[20] OUT_P.T T_OUT");
      continue;
    }
    const V forward = Join({{"QZ_Eqn194", "QZ_Eqn195"}, Repeat("QZ_Eqn196", 3),
                            {"QZ_Eqn197", "QZ_Eqn198", "QZ_Eqn199"}, Repeat("QZ_Eqn200", 3),
                            {"QZ_Eqn201", "QZ_Eqn202", "QZ_Eqn203"}, Repeat("QZ_Eqn204", 3)});
    const V reverse = Join({{"QZ_Eqn205", "QZ_Eqn206"}, Repeat("QZ_Eqn207", 3),
                            {"QZ_Eqn208", "QZ_Eqn209", "QZ_Eqn210"}, Repeat("QZ_Eqn211", 3),
                            {"QZ_Eqn212", "QZ_Eqn213", "QZ_Eqn214"}, Repeat("QZ_Eqn215", 3)});
    EXPECT_EQ(names, Join({forward, reverse}));
    // The count rises by 17, falls back and rises by 17 again.
    EXPECT_EQ(valve.CountIn(194), 17);
    const auto& eqs = valve.r().equations;
    auto first = std::find_if(eqs.begin(), eqs.end(), [](auto& e) { return e.name == "QZ_Eqn194"; });
    for (int k = 0; k < 17; ++k) EXPECT_EQ((first + k)->index, (first + 17 + k)->index) << k;
    // The set-up opens group 194 34 times and closes two branches there
    // (and two more in group 206).
    int closes = 0, instances = 0;
    for (const auto& item : valve.r().setup) {
      closes += item.kind == qzhost::SetupItem::CloseBranch ? 1 : 0;
      instances += item.kind == qzhost::SetupItem::Instance &&
                           item.group - valve.r().firstGroup == 194
                       ? 1
                       : 0;
    }
    EXPECT_EQ(closes, 4);
    EXPECT_EQ(instances, 34);
    EXPECT_EQ(valve.Stream("QZ_Eqn207", 1), "[20] OUT_P.ZREV(B) Z(B)");
    EXPECT_EQ(valve.Stream("QZ_Eqn211"), "[20] IN_F.ZREV(A) Z_OUT(A)");
    EXPECT_EQ(valve.Stream("QZ_Eqn205"), "[20] DF D_O");
    // Equal port pressures: forward; a higher product pressure: reverse.
    valve.s.State("M", "IN_F.P", 3.0);
    valve.s.State("M", "OUT_P.P", 3.0);
    EXPECT_EQ(valve.InForce("QZ_Eqn194"), "QZ_Eqn194");
    EXPECT_EQ(valve.InForce("QZ_Eqn315"), "QZ_Eqn315");
    valve.s.State("M", "OUT_P.P", 3.5);
    EXPECT_EQ(valve.InForce("QZ_Eqn194"), "QZ_Eqn205");
    EXPECT_EQ(valve.InForce("QZ_Eqn315"), "QZ_Eqn317");
  }
}

// Groups 195 to 197 by the phases and the viscosity options.
TEST(ReliefValveFlow, MixturePropertiesAndViscosityCorrection) {
  struct Case {
    Options options;
    V g195, g196, g197;
  };
  const V twoPhase196 = {"InletVolumeFraction", "DischargeCoeff2p"};
  const V tail = {"QZ_Eqn251", "QZ_Eqn252[1]"};
  for (const Case& c : std::vector<Case>{
           {{{"VALIDPHASES", "Vapor-Liquid"}},
            {"Molecular_weight_in[1]", "Molar_density_in", "Molar_density_out"},
            twoPhase196,
            {"QZ_Eqn253"}},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VISCCORR", "Yes"}},
            {"QZ_Eqn227", "QZ_Eqn228[1]", "QZ_Eqn229", "QZ_Eqn230[1]", "QZ_Eqn231", "QZ_Eqn232",
             "QZ_Eqn233", "QZ_Eqn234"},
            twoPhase196,
            Join({{"QZ_Eqn245"}, Repeat("QZ_Eqn246", 3), {"QZ_Eqn247[1]", "QZ_Eqn249[1]"}, tail})},
           {{{"VALIDPHASES", "Vapor-Only"}, {"VISCCORR", "Yes"}},
            {},
            {"QZ_Eqn235"},
            Join({{"QZ_Eqn239", "QZ_Eqn240[1]"}, tail})},
           {{{"VALIDPHASES", "Vapor-Only"}, {"VISCCORR", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}},
            {},
            {"QZ_Eqn235"},
            Join({{"QZ_Eqn239", "QZ_Eqn241[1]"}, tail})},
           {{{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}, {"POLYMER_IN_FEED", "Yes"}},
            {},
            {"QZ_Eqn236"},
            Join({{"QZ_Eqn242"}, tail})},
           {{{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}, {"PROPUSER_LIQVISC", "Yes"}},
            {},
            {"QZ_Eqn236"},
            Join({{"QZ_Eqn242", "QZ_Eqn244"}, tail})},
           {{{"VALIDPHASES", "Vapor-Liquid"},
             {"VISCCORR", "Yes"},
             {"PROPUSER_LIQVISC", "Yes"},
             {"PROPUSER_VAPVISC", "Yes"}},
            {"Molecular_weight_in[1]", "Molar_density_in", "Molar_density_out"},
            twoPhase196,
            Join({{"QZ_Eqn245", "QZ_Eqn248", "QZ_Eqn250[1]"}, tail})}}) {
    SCOPED_TRACE(c.g197.front());
    Valve valve(c.options);
    valve.Run();
    EXPECT_EQ(valve.Names(195), c.g195);
    EXPECT_EQ(valve.Names(196), c.g196);
    EXPECT_EQ(valve.Names(197), c.g197);
  }
  Valve valve(Options{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VISCCORR", "Yes"}});
  valve.Run();
  EXPECT_EQ(valve.Stream("QZ_Eqn233"),
            "[20] 1.0 [21] RHO_O [19] [19] [22] LF1O RHOL1O [22] LF2O RHOL2O [22] VFO RHOVO");
  EXPECT_EQ(valve.Stream("QZ_Eqn246", 2), "[20] X(C) [19] [21] BETA X1(C) [21] [20] 1 BETA X2(C)");
  EXPECT_EQ(valve.Stream("QZ_Eqn228[1]"), "[proc QL81IF_spdivi 1] BETA LF1 LF");
  EXPECT_EQ(valve.Stream("QZ_Eqn249[1]"), "[proc PVISC_VAP 1] VISG T P0 Y(A) Y(B) Y(C)");
  EXPECT_EQ(valve.Stream("QZ_Eqn252[1]"), "[proc QL81IF_spvisccorr 1] KV RE");
  EXPECT_EQ(valve.Stream("QZ_Eqn251"),
            "[20] [21] 0.0007854842510407667 [21] RE VISMX [22] FM [21] D0 HR_TO_S");
  const auto* corr = qztest::Equations(valve.r(), "QZ_Eqn252[1]").at(0);
  EXPECT_EQ(corr->procStatement, 605847360);
  EXPECT_EQ(corr->procFlag, 1);
  EXPECT_EQ(qztest::Equations(valve.r(), "QZ_Eqn228[1]").at(0)->procFlag, 0);
  // The two-phase volume fraction and discharge coefficient at a state.
  Valve two(Options{{"VALIDPHASES", "Vapor-Liquid"}});
  two.Run();
  for (const auto& [path, value] : std::map<std::string, double>{
           {"VF", 0.25}, {"LF", 0.75}, {"RHOV", 0.1}, {"RHOL", 10.0}, {"ALPHA_V", 0.9},
           {"ALPHA_L", 0.6}})
    two.s.State("M", path, value);
  const double e0 = 0.25 / (0.25 + 0.75 * 0.1 / 10.0);
  two.s.State("M", "E0", e0);
  two.s.State("M", "CD", 0.9 * e0 + 0.6 * (1 - e0));
  EXPECT_NEAR(two.ResidualOf("InletVolumeFraction"), 0.0, 1e-15);
  EXPECT_NEAR(two.ResidualOf("DischargeCoeff2p"), 0.0, 1e-15);
}

// Group 198: the purge form, the true-component form and the plain form.
TEST(ReliefValveFlow, TheBalancesInTheirThreeForms) {
  // N2 among three components, two phases, reverse flow, constant
  // enthalpy: 3n + 3 equations.
  Valve purge(Options{{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
              {"A", "N2", "B"});
  purge.Run();
  EXPECT_EQ(purge.Names(198),
            Join({{"QZ_Eqn254[1]", "QZ_Eqn255"}, Repeat("QZ_Eqn257", 3),
                  {"QZ_Eqn261", "QZ_Eqn263", "QZ_Eqn264[1]", "QZ_Eqn263", "QZ_Eqn263",
                   "QZ_Eqn264[1]", "QZ_Eqn265"}}));
  EXPECT_EQ(purge.CountIn(198), 12);
  EXPECT_EQ(purge.Stream("QZ_Eqn264[1]", 1), "[proc PCOPY1 1] Z_PURGE(B) Z_TRACE(B)");
  EXPECT_EQ(purge.Stream("QZ_Eqn265"), "[19] -1.0 [44] Z_PURGE(A) Z_PURGE(N2) Z_PURGE(B) [0]");
  EXPECT_EQ(purge.Stream("QZ_Eqn263"), "[20] Z_TRACE(A) [21] 1e-04 Z(A)");
  EXPECT_EQ(qztest::Equations(purge.r(), "QZ_Eqn254[1]").at(0)->procStatement, 605844000);
  // Without reverse flow: EPS joins the feed, the ports' own state is read.
  Valve eps(Options{{"VALIDPHASES", "Vapor-Liquid"}, {"FLASH_CALC", "Constant Entropy"}},
            {"A", "N2", "B"});
  eps.Run();
  EXPECT_EQ(eps.Stream("QZ_Eqn256"), "[20] OUT_P.F [19] [19] IN_F.F EPS F_PURGE");
  EXPECT_EQ(eps.Stream("QZ_Eqn258", 2),
            "[20] [21] OUT_P.F OUT_P.Z(B) [19] [21] [19] IN_F.F EPS IN_F.Z(B) [21] F_PURGE "
            "Z_PURGE(B)");
  EXPECT_EQ(eps.Stream("QZ_Eqn260"),
            "[20] [21] OUT_P.F S_OUT [19] [21] [19] IN_F.F EPS S_IN [21] F_PURGE S_PURGE");
  Valve enthalpy(Options{}, {"A", "N2"});
  enthalpy.Run();
  EXPECT_EQ(enthalpy.Stream("QZ_Eqn262"),
            "[20] [21] OUT_P.F OUT_P.H [19] [21] [19] IN_F.F EPS IN_F.H [21] F_PURGE H_PURGE");
  // N2 with a liquid alone: no purge.
  Valve liquid(Options{{"VALIDPHASES", "Liquid-Only"}}, {"A", "N2"});
  liquid.Run();
  EXPECT_EQ(liquid.Names(198), (V{"Flow_balance", "Component_balance", "Component_balance",
                                  "Enthapy_balance"}));
  // True components: the generation rates in the flow and component balances.
  Valve electrolyte(Options{{"VALIDPHASES", "Vapor-Liquid"}, {"FLASH_CALC", "Constant Entropy"}});
  electrolyte.ListOption("CHEMISTRY", "GLOBAL");
  electrolyte.ListOption("TRUE-COMP", "Yes");
  electrolyte.Run();
  EXPECT_EQ(electrolyte.Names(198),
            Join({{"Flow_balance"}, Repeat("Component_balance", 3), {"Entropy_balance"}}));
  EXPECT_EQ(electrolyte.Stream("Flow_balance"),
            "[20] IN_F.F [21] OUT_P.F [20] 1.0 [44] GEN(A) GEN(B) GEN(C) [0]");
  EXPECT_EQ(electrolyte.Stream("Component_balance"),
            "[20] [21] IN_F.F IN_F.Z(A) [21] OUT_P.F [20] Z_OUT(A) GEN(A)");
  EXPECT_EQ(electrolyte.Stream("Entropy_balance"), "[20] [21] OUT_P.F S_OUT [21] IN_F.F S_IN");
}

// Groups 199 to 206, and the stagnation state by its four ways.
TEST(ReliefValveFlow, PortRelationsStagnationAndSigns) {
  struct Case {
    Options options;
    V g204;
  };
  const V vapour = {"VapHeatCapConP[1]", "VapHeatCapConV[1]", "QZ_Eqn284", "QZ_Eqn285",
                    "QZ_Eqn286", "QZ_Eqn287", "QZ_Eqn288", "StagPressure"};
  for (const Case& c : std::vector<Case>{
           {{}, {"InletPressure", "QZ_Eqn280", "QZ_Eqn281"}},
           {{{"INLETSTAGPRESSURE", "No"}, {"VALIDPHASES", "Vapor-Only"}}, vapour},
           {{{"INLETSTAGPRESSURE", "No"}, {"VALIDPHASES", "Liquid-Only"}}, {"StagPressure"}},
           {{{"INLETSTAGPRESSURE", "No"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
            {"Molardensityin", "StagPressure"}},
           {{{"INLETSTAGPRESSURE", "No"},
             {"VALIDPHASES", "Vapor-Liquid-Liquid"},
             {"STAGCALC", "Ideal HEM (Simpson)"}},
            Join({Repeat("QZ_Eqn298", 3), {"QZ_Eqn299", "QZ_Eqn300", "QZ_Eqn302", "QZ_Eqn303",
                                           "QZ_Eqn304", "QZ_Eqn305", "QZ_Eqn306", "QZ_Eqn307",
                                           "QZ_Eqn308", "QZ_Eqn309"}})}}) {
    SCOPED_TRACE(c.g204.back());
    Valve valve(c.options);
    valve.Run();
    EXPECT_EQ(valve.Names(204), c.g204);
    EXPECT_EQ(valve.Names(199), V{"Availability"});
    EXPECT_EQ(valve.Names(200), V{});
    EXPECT_EQ(valve.Names(201), V{"Slip_eq"});
    EXPECT_EQ(valve.Names(205), V{"QZ_Eqn314"});
    EXPECT_EQ(valve.Names(206), (V{"QZ_Eqn319[1]", "QZ_Eqn320"}));
    EXPECT_EQ(valve.CountIn(206), 2);
  }
  // Two phases by the second HEM on true components: 3n + 12.
  Valve hem(Options{{"INLETSTAGPRESSURE", "No"},
             {"VALIDPHASES", "Vapor-Liquid"},
             {"STAGCALC", "Ideal HEM (Simpson)"},
             {"GLOBALRFLOW", "true"},
             {"PDRIVEN", "true"}});
  hem.ListOption("CHEMISTRY", "GLOBAL");
  hem.ListOption("TRUE-COMP", "Yes");
  hem.Run();
  EXPECT_EQ(hem.Names(204),
            Join({Repeat("QZ_Eqn291", 3), {"QZ_Eqn292", "QZ_Eqn293"}, Repeat("QZ_Eqn294", 3),
                  {"QZ_Eqn295", "QZ_Eqn296"}, Repeat("QZ_Eqn297", 3),
                  {"QZ_Eqn300", "QZ_Eqn301", "QZ_Eqn304", "QZ_Eqn305", "QZ_Eqn306", "QZ_Eqn307",
                   "QZ_Eqn308", "QZ_Eqn309"}}));
  EXPECT_EQ(hem.Stream("QZ_Eqn292"), "[20] [21] FHEMS_STAG(1).S_IN FTVCS [21] IN_F.F S_IN");
  EXPECT_EQ(hem.Stream("QZ_Eqn293"),
            "[20] IN_F.F [21] FTVCS [20] 1.0 [44] GENVCS(A) GENVCS(B) GENVCS(C) [0]");
  EXPECT_EQ(hem.Stream("QZ_Eqn309"), "[20] FIN [21] [21] FLUXABS CD [40] [22] D0 DF");
  EXPECT_EQ(hem.Names(200), V{"QZ_Eqn275"});
  EXPECT_EQ(hem.Names(205), V{"QZ_Eqn313"});
  EXPECT_EQ(hem.Names(206), (V{"QZ_Eqn315", "QZ_Eqn316", "QZ_Eqn317", "QZ_Eqn318"}));
  EXPECT_EQ(hem.CountIn(206), 2);
  V layout = qztest::LayoutLines(hem.r());
  EXPECT_NE(std::find(layout.begin(), layout.end(), "if QZ_If48 1 [11] IN_F.P OUT_P.P"),
            layout.end());
  // The streams of the vapour form and of the port relations.
  Valve vap(Options{{"INLETSTAGPRESSURE", "No"}, {"VALIDPHASES", "Vapor-Only"}});
  vap.Run();
  EXPECT_EQ(vap.Stream("QZ_Eqn286"),
            "[20] A [21] [21] [40] [21] [21] FLUXABS CD [40] [22] D0 DF [22] 1 [21] RHO MW GM1");
  EXPECT_EQ(vap.Stream("QZ_Eqn287"), "[20] B [21] 2 [24] [22] P UCF8 [22] 1 K");
  EXPECT_EQ(vap.Stream("StagPressure"), "[20] [22] P0 UCF8 [24] [19] [22] A B C [22] 1 GM1");
  EXPECT_EQ(vap.Stream("QZ_Eqn285"), "[20] K [98] 1.00001 [22] CP_V CV_V");
  EXPECT_EQ(vap.Stream("VapHeatCapConP[1]"), "[proc PCP_MOL_VAP 1] CP_V T0 P0 Z(A) Z(B) Z(C)");
  EXPECT_EQ(vap.Stream("Molar_density"), "[19] -1.0 [21] OUT_P.V RHO_O");
  EXPECT_EQ(vap.Stream("QZ_Eqn314"), "[20] ETA_A [99] [22] OUT_P.P P0 1.0");
  EXPECT_EQ(vap.Stream("QZ_Eqn319[1]"), "[proc PLIMIT 1] P_DROPABS P_DROP");
  Valve liquid(Options{{"INLETSTAGPRESSURE", "No"}, {"VALIDPHASES", "Liquid-Only"}});
  liquid.Run();
  EXPECT_EQ(liquid.Stream("StagPressure"),
            "[20] P0 [19] P [21] [22] [21] 0.5 [40] [21] [21] FLUXABS CD [40] [22] D0 DF [21] "
            "0.5 [21] MW [19] RHO RHOS UCF8");
  // The liquid stagnation pressure at a state: 10 bar plus the dynamic
  // pressure of 3000 kg/m2/s at 800 kg/m3, in bar.
  for (const auto& [path, value] : std::map<std::string, double>{
           {"P", 10.0}, {"FLUXABS", 3000.0}, {"CD", 1.0}, {"D0", 0.05}, {"DF", 0.05},
           {"MW", 18.0}, {"RHO", 800.0 / 18.0}, {"RHOS", 800.0 / 18.0}})
    liquid.s.State("M", path, value);
  liquid.s.State("M", "P0", 10.0 + 0.5 * 3000.0 * 3000.0 / 800.0 * 1e-5);
  EXPECT_NEAR(liquid.ResidualOf("StagPressure"), 0.0, 1e-12);
}

// Group 207 by the flow method, n common components.
TEST(ReliefValveFlow, TheFlowMethodChainCounts) {
  struct Case {
    const char* method;
    const char* phases;
    bool truecomps;
    int count;  // n = 3
  };
  for (const Case& c : std::vector<Case>{{"Incompressible Fluid", "Vapor-Liquid", false, 5},
                                         {"Compressible Fluid", "Vapor-Liquid", false, 3 + 8},
                                         {"Schmidt-Westphal", "Vapor-Only", false, 6 + 14},
                                         {"Schmidt-Westphal", "Vapor-Liquid", false, 6 + 16},
                                         {"Schmidt-Westphal", "Vapor-Liquid-Liquid", false, 9 + 20},
                                         {"Schmidt-Westphal", "Liquid-Only", false, 3 + 14},
                                         {"Ideal HEM (DIERS)", "Vapor-Liquid", false, 9 + 14},
                                         {"Ideal HEM (DIERS)", "Vapor-Liquid-Liquid", false, 12 + 16},
                                         {"Ideal HEM (DIERS)", "Vapor-Liquid", true, 12 + 15},
                                         {"Henry-Fauske Frozen", "Vapor-Liquid", false, 9 + 15},
                                         {"Henry-Fauske Frozen", "Vapor-Liquid-Liquid", false, 12 + 19},
                                         {"Henry-Fauske Frozen", "Vapor-Liquid", true, 12 + 16},
                                         {"Ideal HEM (Simpson)", "Vapor-Liquid", false, 3 + 8},
                                         {"Ideal HEM (Simpson)", "Vapor-Liquid", true, 9 + 11},
                                         {"Diener", "Vapor-Liquid", false, 3 + 18},
                                         {"Diener", "Vapor-Liquid-Liquid", false, 3 + 21 + 1},
                                         {"Diener", "Vapor-Liquid", true, 9 + 21},
                                         {"Diener", "Vapor-Only", false, 3 + 15},
                                         {"Leung-Grolmes", "Vapor-Liquid", false, 3 + 14},
                                         {"Leung-Grolmes", "Vapor-Liquid-Liquid", false, 6 + 16},
                                         {"Leung-Grolmes", "Liquid-Only", false, 13}}) {
    SCOPED_TRACE(std::string(c.method) + " " + c.phases + (c.truecomps ? " true" : ""));
    Valve valve(Options{{"FLOW_CALC", c.method}, {"VALIDPHASES", c.phases}});
    if (c.truecomps) {
      valve.ListOption("CHEMISTRY", "GLOBAL");
      valve.ListOption("TRUE-COMP", "Yes");
    }
    valve.Run();
    EXPECT_EQ(valve.CountIn(207), c.count);
    EXPECT_TRUE(valve.r().warnings.empty());
  }
}

// The streams that differ between the method bodies.
TEST(ReliefValveFlow, TheMethodBodiesStreams) {
  Valve sw(Options{{"FLOW_CALC", "Schmidt-Westphal"}, {"VALIDPHASES", "Vapor-Only"}});
  sw.Run();
  EXPECT_EQ(sw.Stream("QZ_Eqn337"), "[19] -1.0 FSW(1).VF");
  EXPECT_EQ(sw.Stream("QZ_Eqn338"), "[1] FSW(1).LF");
  EXPECT_EQ(sw.Stream("QZ_Eqn340"), "[20] FSW(1).HL H_OUT");
  EXPECT_EQ(sw.Stream("QZ_Eqn336", 1), "[20] FSW(1).X(B) Z(B)");
  Valve diener(Options{{"FLOW_CALC", "Diener"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  diener.Run();
  EXPECT_EQ(diener.Names(207)[8], "QZ_Eqn461");
  EXPECT_EQ(diener.Stream("QZ_Eqn463[1]"), "[proc QL81IF_spdivi 1] BETAO LF1O LFO");
  EXPECT_EQ(qztest::Equations(diener.r(), "QZ_Eqn463[1]").at(0)->procStatement, 605848256);
  EXPECT_EQ(diener.Stream("QZ_Eqn464"),
            "[20] 1.0 [21] FDIENER(1).RHOLO [19] [22] BETAO RHOL1O [22] [20] 1 BETAO RHOL2O");
  EXPECT_EQ(diener.Stream("QZ_Eqn475"), "[20] FDIENER(1).KV KV_DIENER");
  Valve simpson(Options{{"FLOW_CALC", "Ideal HEM (Simpson)"}, {"VALIDPHASES", "Vapor-Liquid"}});
  simpson.ListOption("CHEMISTRY", "GLOBAL");
  simpson.ListOption("TRUE-COMP", "Yes");
  simpson.Run();
  EXPECT_EQ(simpson.Stream("QZ_Eqn428"), "[20] [21] FHEMS(1).S_IN FTVC [21] IN_F.F S_IN");
  EXPECT_EQ(simpson.Stream("QZ_Eqn433", 2), "[20] FHEMS(1).ZIN(C) Z(C)");
  Valve hemd(Options{{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"VALIDPHASES", "Vapor-Liquid"}});
  hemd.ListOption("CHEMISTRY", "GLOBAL");
  hemd.ListOption("TRUE-COMP", "Yes");
  hemd.Run();
  EXPECT_EQ(hemd.Stream("QZ_Eqn372"), "[20] [21] IN_F.F S_IN [21] FTVC FHEMD(1).S_IN");
  EXPECT_EQ(hemd.Stream("QZ_Eqn374"),
            "[20] [21] IN_F.F IN_F.Z(A) [21] FTVC [20] FHEMD(1).Z(A) GENVC(A)");
  Valve plainHemd(Options{{"FLOW_CALC", "Ideal HEM (DIERS)"}, {"VALIDPHASES", "Vapor-Liquid"}});
  plainHemd.Run();
  const V hemdNames = plainHemd.Names(207);
  EXPECT_EQ(V(hemdNames.begin(), hemdNames.begin() + 2), (V{"QZ_Eqn375", "QZ_Eqn376"}));
  Valve lg(Options{{"FLOW_CALC", "Leung-Grolmes"}, {"VALIDPHASES", "Vapor-Liquid"}});
  lg.Run();
  EXPECT_EQ(lg.Stream("QZ_Eqn489"), "[20] FSC(1).ETA ETA_A");
  EXPECT_EQ(lg.Stream("QZ_Eqn488"), "[20] FSC(1).P_OUT P_OUT");
  Valve connected(Options{{"FLOW_CONNECTED", "Disconnected"}});
  connected.Run();
  EXPECT_EQ(connected.Names(208), V{});
  EXPECT_EQ(connected.Names(207).size(), 5u);
  Valve valve;
  valve.Run();
  EXPECT_EQ(valve.Stream("Inlet_flow"), "[20] IN_F.F [22] FM MW");
}

// Every configuration of method, phases, true components and reverse flow:
// runs clean, both walks agree, every statement in its own group in turn.
TEST(ReliefValveFlow, EveryConfigurationPushesCleanStreams) {
  for (const char* method :
       {"Incompressible Fluid", "Compressible Fluid", "Schmidt-Westphal", "Ideal HEM (DIERS)",
        "Henry-Fauske Frozen", "Ideal HEM (Simpson)", "Diener", "Leung-Grolmes"})
    for (const char* phases : {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"})
      for (bool truecomps : {false, true})
        for (const char* reverse : {"false", "true"}) {
          SCOPED_TRACE(std::string(method) + " " + phases + (truecomps ? " true " : " ") + reverse);
          Valve valve(Options{{"FLOW_CALC", method},
                       {"VALIDPHASES", phases},
                       {"INLETSTAGPRESSURE", "No"},
                       {"STAGCALC", "Ideal HEM (Simpson)"},
                       {"VISCCORR", "Yes"},
                       {"GLOBALRFLOW", reverse},
                       {"PDRIVEN", "true"}},
                      {"A", "N2", "B"});
          if (truecomps) {
            valve.ListOption("CHEMISTRY", "GLOBAL");
            valve.ListOption("TRUE-COMP", "Yes");
          }
          valve.Run();
          EXPECT_TRUE(valve.r().errors.empty());
          EXPECT_TRUE(valve.r().warnings.empty());
          valve.ExpectNonZerosFollowTheStreams();
          int last = 0;
          for (const auto& e : valve.r().equations) {
            const int k = e.group - valve.r().firstGroup;
            EXPECT_GE(k, last) << e.name;
            EXPECT_LE(k, 209) << e.name;
            last = k;
          }
          EXPECT_EQ(valve.CountIn(205), 1);
          EXPECT_EQ(valve.CountIn(206), 2);
          EXPECT_GT(valve.CountIn(207), 0);
        }
}

// A compressible vapour in critical flow, by hand: K 1.4, exit ratio 0.2,
// so the critical ratio 0.5282818 holds and the flow function is
// 0.2344286; the method's flux is the valve's FLUXABS, and the balances,
// the pressure drop and the method's ties vanish.
TEST(ReliefValveFlow, ACompressibleReliefCaseEndToEnd) {
  Valve valve(Options{{"FLOW_CALC", "Compressible Fluid"}, {"VALIDPHASES", "Vapor-Only"}},
              {"A", "B"});
  valve.Run();
  qzhost::ModelRecord* vap = valve.s.Flowsheet().Record("M", "FVAP(1)");
  ASSERT_NE(vap, nullptr);
  const double p0 = 10.0, pout = 2.0, rho = 0.4, mw = 29.0, psi = 0.2344286;
  const double flux = std::sqrt(2.0 * rho * mw * p0 * psi / 1e-5);
  auto both = [&](const std::string& valvePath, const std::string& method, double value) {
    valve.s.State("M", valvePath, value);
    valve.s.State("M", "FVAP(1)." + method, value);
  };
  both("RHO", "RHO", rho);
  both("MW", "MW", mw);
  both("FLUXABS", "FLUX", flux);
  both("AREA_RATIO", "AREA_RATIO", 0.0);
  both("Z(A)", "Y(A)", 0.4);
  both("Z(B)", "Y(B)", 0.6);
  both("T0", "T", 300.0);
  both("P0", "P", p0);
  both("ETA_A", "ETA_A", pout / p0);
  both("CRITICAL_FLOW", "CRITICAL_FLOW", 1.0);
  for (const auto& [path, value] : std::map<std::string, double>{
           {"FVAP(1).K", 1.4}, {"FVAP(1).CP_V", 1.4}, {"FVAP(1).CV_V", 1.0},
           {"FVAP(1).ETA_CRIT", 0.5282818}, {"FVAP(1).ETA", 0.5282818},
           {"FVAP(1).PSI_SQ", psi}, {"FVAP(1).P_CRIT", p0 * 0.5282818}, {"FLUX", flux},
           {"IN_F.F", 2.5}, {"OUT_P.F", 2.5}, {"H", -120.0}, {"H_OUT", -120.0},
           {"IN_F.P", p0}, {"OUT_P.P", pout}, {"P_DROP", p0 - pout}})
    valve.s.State("M", path, value);
  for (const char* name : {"Flow_balance", "Enthapy_balance", "PressureDrop", "QZ_Eqn314",
                           "QZ_Eqn320"})
    EXPECT_EQ(valve.ResidualOf(name), 0.0) << name;
  int ties = 0;
  for (const auto& e : valve.r().equations)
    if (e.group - valve.r().firstGroup == 207) {
      EXPECT_EQ(qzhost::EvaluateEquation(e, {}), 0.0) << e.name;
      ++ties;
    }
  EXPECT_EQ(ties, 10);
  // The method itself: critical flow at the critical ratio.
  auto names = qzhost::ActiveEquations(*vap, {});
  for (const auto& [index, residual] : qzhost::ActiveResiduals(*vap, {})) {
    const std::string& name = names.at(index);
    if (name.find('[') != std::string::npos) continue;  // the heat-capacity procedures
    EXPECT_NEAR(residual, 0.0, name == "MassFlux" ? 1e-6 * flux : 5e-7) << name;
  }
}

// With polymer: the moments of the sub-models in force, the polymer
// viscosity and the product's scaled attributes; what the assignments did
// not make is left out with a warning.
TEST(ReliefValveFlow, PolymerAndCatalystLinks) {
  const Options base = {{"VALIDPHASES", "Vapor-Liquid"},
                        {"INLETSTAGPRESSURE", "No"},
                        {"FLOW_CALC", "Ideal HEM (Simpson)"},
                        {"STAGCALC", "Ideal HEM (Simpson)"},
                        {"POLYMER_IN_FEED", "Yes"},
                        {"VISCCORR", "Yes"}};
  Valve valve(base);
  valve.ListOption("SEGMENTS", "S1,S2");
  valve.ListOption("POLY-ATT", "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM");
  valve.Run();
  EXPECT_TRUE(valve.r().warnings.empty());
  const V moments = {"ZMOM", "SFLOW", "SFLOW", "SMOM"};
  V names = valve.Names(209);
  EXPECT_EQ(names,
            Join({{"QZ_Eqn504", "QZ_Eqn505", "QZ_Eqn505", "QZ_Eqn506", "QZ_Eqn516", "QZ_Eqn517",
                   "QZ_Eqn517", "QZ_Eqn518", "QZ_Eqn519", "QZ_Eqn520", "QZ_Eqn520", "QZ_Eqn521",
                   "QZ_Eqn537", "QZ_Eqn538", "QZ_Eqn538", "QZ_Eqn539", "QZ_Eqn546", "QZ_Eqn547",
                   "QZ_Eqn547", "QZ_Eqn548", "QZ_Eqn550[1]"},
                  Repeat("QZ_Eqn552", 2), Repeat("QZ_Eqn553", 2),
                  {"QZ_Eqn554", "QZ_Eqn555", "QZ_Eqn555", "QZ_Eqn556"}}));
  EXPECT_EQ(valve.Stream("QZ_Eqn550[1]"),
            "[proc PVISC_MOL_LIQP 1] VISL T P0 X(A) X(B) X(C) ZMOMC SFLOWC(S1) SFLOWC(S2) SMOMC");
  EXPECT_EQ(qztest::Equations(valve.r(), "QZ_Eqn550[1]").at(0)->procFlag, 0);
  EXPECT_EQ(valve.Stream("QZ_Eqn547", 1), "[20] FHEMS_STAG(1).SFLOWC(S2) SFLOWC(S2)");
  EXPECT_EQ(valve.Stream("QZ_Eqn555", 1),
            "[20] [22] [21] 0.001 SFLOWC(S2) POLSCALES(SFLOW) OUT_P.POLSEG(S2,SFLOW)");
  EXPECT_EQ(valve.Stream("QZ_Eqn556"), "[20] [22] SMOMC POLSCALES(SMOM) OUT_P.POLSCALAR(SMOM)");
  // The scaled zeroth moment at a state.
  valve.s.State("M", "ZMOMC", 40.0);
  valve.s.State("M", "POLSCALES(ZMOM)", 0.01);
  valve.s.State("M", "OUT_P.POLSCALAR(ZMOM)", 4.0);
  EXPECT_NEAR(valve.ResidualOf("QZ_Eqn554"), 0.0, 1e-15);

  // Catalyst sites: the site attributes, the sums over the sites; the first
  // moment zero without its attribute.
  Valve sites(base);
  sites.ListOption("SEGMENTS", "S1");
  sites.ListOption("POLY-ATT", "ZMOM,SFLOW,SZMOM,SSFLOW");
  sites.ListOption("SITES", "2");
  sites.Run();
  EXPECT_TRUE(sites.r().warnings.empty());
  names = sites.Names(209);
  EXPECT_EQ(V(names.end() - 3, names.end()), (V{"QZ_Eqn562", "QZ_Eqn563", "QZ_Eqn565"}));
  EXPECT_EQ(sites.Stream("QZ_Eqn562"),
            "[20] [22] [21] 0.001 ZMOMC POLSCALES(SZMOM) [44] OUT_P.POLSITE(1,SZMOM) "
            "OUT_P.POLSITE(2,SZMOM) [0]");
  EXPECT_EQ(sites.Stream("QZ_Eqn565"), "[1] SMOMC");

  // True components: the apparent two-phase flashes are not made; their
  // rows are left out with a warning, the rest stays.
  Valve electrolyte(base);
  electrolyte.ListOption("SEGMENTS", "S1,S2");
  electrolyte.ListOption("POLY-ATT", "ZMOM,SFLOW,SMOM");
  electrolyte.ListOption("CHEMISTRY", "GLOBAL");
  electrolyte.ListOption("TRUE-COMP", "Yes");
  electrolyte.Run();
  names = electrolyte.Names(209);
  for (const char* gone : {"QZ_Eqn504", "QZ_Eqn516", "QZ_Eqn519"})
    EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
  EXPECT_EQ(std::count(names.begin(), names.end(), "QZ_Eqn537"), 1);
  std::string warnings;
  for (const auto& w : electrolyte.r().warnings) warnings += w + "\n";
  for (const char* array : {"PFLASH2IN(1)", "PFLASH2(1)", "PFLASH2O(1)"})
    EXPECT_NE(warnings.find(array), std::string::npos) << warnings;

  // A scale the selection leaves out: the scaled tie is reported, not
  // pushed.
  Valve unscaled(base);
  unscaled.ListOption("SEGMENTS", "S1");
  unscaled.ListOption("POLY-ATT", "SFLOW,SMOM");
  unscaled.Run();
  names = unscaled.Names(209);
  EXPECT_EQ(std::count(names.begin(), names.end(), "QZ_Eqn554"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "QZ_Eqn555"), 1);
  ASSERT_EQ(unscaled.r().warnings.size(), 1u);
  EXPECT_NE(unscaled.r().warnings[0].find("ZMOM"), std::string::npos);

  // No polymer: only the catalyst attributes, when the feed holds catalyst.
  Valve plain(Options{{"CATALYST_IN_FEED", "No"}});
  plain.Run();
  EXPECT_EQ(plain.Names(209), V{});
}

}  // namespace
