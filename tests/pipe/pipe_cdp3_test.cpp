// The packed-bed lumped pipe, driven through its exported factory inside an
// enclosing model that declares every property it links to: its members,
// the property sub-models its options switch on, its electrolyte, packed-bed
// and polymer assignments and its numeric helpers.

#include "pipe/pipe_cdp3.h"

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

struct Pipe : qztest::LumpedPipe {
  explicit Pipe(const Sets& sets = {}, const V& components = {"A", "B"},
                const Sets& listOptions = {})
      : LumpedPipe("PIPE_CDP3", sets, components, listOptions) {}
  QZ_PIPE_CDP3& pipe() { return *dynamic_cast<QZ_PIPE_CDP3*>(model); }
};

TEST(PipeCdp3, RegistersItsGlobalsLinksAndMembersInOrder) {
  Pipe p;
  ASSERT_TRUE(p.run());
  QZ_ModelType* m = p.model;
  ASSERT_EQ(m->PropertyCount(), 216);
  V names;
  for (int i = 0; i < m->PropertyCount(); ++i) names.push_back(m->Property(i)->Name());
  EXPECT_EQ(names[13], "UCF6");
  EXPECT_EQ(V(names.begin() + 14, names.begin() + 40),
            (V{"ANGLE", "CERO_VEL", "DIA_PART", "DIAM", "EFF", "FRICTYP", "HEATOPT", "HLDTYP",
               "HTSPEC", "IN_F", "L", "L_EQV", "OUT_P", "PDRIVEN", "Q_FLUX_L", "QFLUXSPEC", "RUFF",
               "SPHERICITY", "T_AMB_IN", "T_AMB_OUT", "U", "VALIDPHASES", "VOIDAGE", "TIMESCALER",
               "POLYMERPROP", "PFREFFECT"}));
  EXPECT_EQ(V(names.begin() + 150, names.begin() + 158),
            (V{"SSIMAPP", "CHEMISTRYNAME", "QZ_PVAPI_SET1", "PVAPI", "QZ_PVAPO_SET1", "PVAPO",
               "QZ_PLIQI_SET1", "PLIQI"}));
  EXPECT_EQ(V(names.begin() + 184, names.begin() + 187), (V{"QZ_PCALC_SET1", "PCALC", "POLYMER"}));
  EXPECT_EQ(names[215], "OUT_P_SFLOWC");
  auto type = [&](const char* n) { return std::string(m->FindProperty(n)->TypeName()); };
  EXPECT_EQ(type("IN_F"), "QZ_External<QZ_MATERIALPORTTBREV>");
  EXPECT_EQ(type("PELIQO"), "QZ_ARRAY_I<QZ_PROPS_EFLASH,QZ_PROPS_EFLASH>");
  EXPECT_EQ(type("GEN"), "QZ_ARRAY_S<QZ_NOTYPE,QZ_NOTYPE>");
  EXPECT_EQ(std::string(m->FindProperty("VEL")->Description()), "Outlet superficial velocity");
  EXPECT_EQ(std::string(m->FindProperty("TRUECOMPS")->Description()),
            "Flash uses True Components?");
  EXPECT_TRUE(m->ContainerDerivesFrom("MODEL PIPE_CDP3\tV11"));
  // Without an equation of its own, the pipe's calculators still run.
  EXPECT_EQ(p.elements("PCALC"), 2);
}

// The valid phases, and for one liquid or vapour and liquid the electrolyte
// rule, switch on one pair of property sub-models.
TEST(PipeCdp3, ValidPhasesAndTrueComponentsSwitchOnOnePair) {
  const Sets electrolyte{{"CHEMISTRY", "GLOBAL"}, {"TRUE-COMP", "Yes"}};
  struct Case {
    const char* phases;
    Sets options;
    V on;
    const char* truecomps;
  };
  for (const Case& c : std::vector<Case>{
           {"Vapor-Only", electrolyte, {"PVAPI", "PVAPO"}, "No"},
           {"liquid-only", {}, {"PLIQI", "PLIQO"}, "No"},
           {"Liquid-Only", electrolyte, {"PELIQI", "PELIQO"}, "Yes"},
           {"Vapor-Liquid", {}, {"PFLASH2I", "PFLASH2O"}, "No"},
           {"Vapor-Liquid", electrolyte, {"PEFLASH2I", "PEFLASH2O"}, "Yes"},
           {"Vapor-Liquid-FreeWater", electrolyte, {"PFLASH2WI", "PFLASH2WO"}, "No"},
           {"Vapor-Liquid-Liquid", {}, {"PFLASH3I", "PFLASH3O"}, "No"},
           {"Liquid-FreeWater", {}, {"PLIQWI", "PLIQWO"}, "No"},
           {"Vapor-Liquid", {{"CHEMISTRY", "<none>"}, {"TRUE-COMP", "Yes"}},
            {"PFLASH2I", "PFLASH2O"}, "No"},
           {"Liquid-Liquid", {}, {}, "No"}}) {
    Pipe p(Sets{{"VALIDPHASES", c.phases}}, {"A", "B"}, c.options);
    ASSERT_TRUE(p.run());
    for (const char* a : {"PVAPI", "PVAPO", "PLIQI", "PELIQI", "PLIQO", "PELIQO", "PLIQWI",
                          "PLIQWO", "PFLASH2I", "PEFLASH2I", "PFLASH2O", "PEFLASH2O", "PFLASH2WI",
                          "PFLASH2WO", "PFLASH3I", "PFLASH3O"})
      EXPECT_EQ(p.elements(a), std::count(c.on.begin(), c.on.end(), a) ? 1 : 0)
          << c.phases << " " << a;
    EXPECT_EQ(p.elements("PCALC"), 2);
    EXPECT_EQ(std::string(v(p.pipe().TRUECOMPS)), c.truecomps) << c.phases;
    // With true components both calculators may take a denser vapour.
    std::set<int> o = p.ordinals();
    EXPECT_EQ(o.count(82) + o.count(83), std::string(c.truecomps) == "Yes" ? 2u : 0u);
  }
}

TEST(PipeCdp3, ElectrolyteFlashesTakeThePhasesAndTheChemistry) {
  Pipe p(Sets{{"VALIDPHASES", "Liquid-Only"}}, {"A", "B"},
         Sets{{"CHEMISTRY", "GLOBAL"}, {"TRUE-COMP", "Yes"}});
  ASSERT_TRUE(p.run());
  auto& pipe = p.pipe();
  EXPECT_EQ(std::string(v(pipe.CHEMID)), "Chemistry.GLOBAL");
  EXPECT_EQ(std::string(v(pipe.PELIQI(1).CHEMISTRYNAME)), "Chemistry.GLOBAL");
  EXPECT_EQ(std::string(v(pipe.PELIQO(1).VALIDPHASES)), "Liquid-Only");
  EXPECT_EQ(std::string(v(pipe.PELIQI(1).INLETFLASH)), "Yes");
  std::set<int> o = p.ordinals();
  for (int k : {69, 70, 71, 72, 73}) EXPECT_EQ(o.count(k), 1u) << k;
  for (int k : {74, 75, 76, 77, 78}) EXPECT_EQ(o.count(k), 0u) << k;
  EXPECT_EQ((*pipe.PCALC(2).RHOV).Upper(), 1000.0);
}

// The calculators hold the pipe's packed-bed data, not their own defaults.
TEST(PipeCdp3, CalculatorsTakeThePackedBed) {
  Pipe p(Sets{{"VOIDAGE", "0.4"}, {"SPHERICITY", "0.8"}, {"DIA_PART", "0.003"}});
  ASSERT_TRUE(p.run());
  for (int k : {1, 2}) {
    EXPECT_EQ(v(p.pipe().PCALC(k).VOIDAGE), 0.4) << k;
    EXPECT_EQ(v(p.pipe().PCALC(k).SPHERICITY), 0.8) << k;
    EXPECT_EQ(v(p.pipe().PCALC(k).DIA_PART), 0.003) << k;
  }
}

TEST(PipeCdp3, DefaultsBoundsAndReverseFlow) {
  Pipe four(Sets{}, {"A", "B", "C", "D"});
  ASSERT_TRUE(four.run());
  int compositions = 0;
  for (const auto& a : four.r().assignments)
    if (a.ordinal >= 49 && a.ordinal <= 59) {
      EXPECT_EQ(a.value.Real(), 0.25) << a.ordinal;
      ++compositions;
    }
  EXPECT_EQ(compositions, 11 * 4);
  EXPECT_EQ((*four.pipe().T_IN).Upper(), four.s.Value("P", "T_MAX"));
  for (auto [rflow, driven, bounds] : std::vector<std::tuple<const char*, const char*, bool>>{
           {"true", "true", false}, {"false", "true", true}}) {
    Pipe p(Sets{{"GLOBALRFLOW", rflow}, {"PDRIVEN", driven}});
    ASSERT_TRUE(p.run());
    std::set<int> o = p.ordinals();
    for (int k = 84; k <= 90; ++k) EXPECT_EQ(o.count(k) == 1, bounds) << rflow << k;
  }
}

// The polymer settings land on the selected pair; with true components the
// liquid and two-phase pairs hold no element, and nothing is set.
TEST(PipeCdp3, PolymerSettings) {
  struct Case {
    const char* phases;
    Sets options;
    std::set<int> set;
  };
  const Sets polymer{{"POLYMER", "P"}, {"SEGMENTS", "S1"}};
  Sets electrolyte = polymer;
  electrolyte.push_back({"CHEMISTRY", "GLOBAL"});
  electrolyte.push_back({"TRUE-COMP", "Yes"});
  for (const Case& c : std::vector<Case>{{"Liquid-Only", polymer, {94, 95, 96, 97}},
                                         {"Vapor-Liquid-Liquid", polymer, {110, 111, 112, 113}},
                                         {"Vapor-Only", polymer, {}},
                                         {"Liquid-Only", electrolyte, {}},
                                         {"Vapor-Liquid", electrolyte, {}}}) {
    Pipe p(Sets{{"VALIDPHASES", c.phases}, {"POLYMERPROP", "Yes"}}, {"A", "P"}, c.options);
    ASSERT_TRUE(p.run());
    std::set<int> o = p.ordinals(), got;
    for (int k : o)
      if (k >= 94) got.insert(k);
    EXPECT_EQ(got, c.set) << c.phases;
    EXPECT_EQ(p.s.Value("P", "PS(S1)"), 181.8);
  }
}

// The sub-model links of statements 1 to 187, by the valid phases and the
// true-component option, with n = 2 components.
TEST(PipeCdp3, SubModelLinkCountsFollowThePhases) {
  const Sets electrolyte{{"CHEMISTRY", "GLOBAL"}, {"TRUE-COMP", "Yes"}};
  struct Case {
    const char* phases;
    Sets options;
    std::vector<std::tuple<int, int, int>> ranges;  // first, last, equations
  };
  const int n = 2;
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid", {}, {{59, 71, 10 + 3 * n}, {72, 84, 0}, {85, 98, 11 + 3 * n}, {99, 113, 0}}},
           {"Vapor-Liquid",
            electrolyte,
            {{59, 71, 0}, {72, 84, 10 + 3 * n}, {85, 98, 0}, {99, 113, 11 + 4 * n}}},
           {"Vapor-Liquid-FreeWater", {}, {{114, 150, 29 + 8 * n}, {1, 113, 0}, {151, 187, 0}}},
           {"Vapor-Only", {}, {{1, 10, 8 + 2 * n}, {11, 187, 0}}},
           {"Liquid-Only", electrolyte, {{16, 20, 4 + n}, {26, 31, 4 + 2 * n}, {1, 15, 0}}},
           {"Liquid-Liquid", {}, {{1, 187, 0}}}}) {
    Pipe p(Sets{{"VALIDPHASES", c.phases}}, {"A", "B"}, c.options);
    ASSERT_TRUE(p.run());
    for (auto [first, last, count] : c.ranges) {
      int got = 0;
      for (const auto& e : p.r().equations)
        got += e.group >= p.r().firstGroup + first && e.group <= p.r().firstGroup + last;
      EXPECT_EQ(got, count) << c.phases << " " << first << ".." << last;
    }
    EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty()) << c.phases;
  }
  Pipe p(Sets{{"VALIDPHASES", "Vapor-Liquid"}}, {"A", "B"}, electrolyte);
  ASSERT_TRUE(p.run());
  EXPECT_EQ(qztest::Text(p.r(), qztest::Equations(p.r(), "QZ_Eqn72")[0]->stream),
            "[20] PEFLASH2I(1).T T_IN");
}

// Geometry, ports, balances, delay and velocities (statements 188 to 200).
TEST(PipeCdp3, PortsBalancesAndDelay) {
  Pipe p(Sets{{"PFREFFECT", "Yes"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"},
              {"VALIDPHASES", "Liquid-Only"}},
         {"A", "B"}, Sets{{"CHEMISTRY", "GLOBAL"}, {"TRUE-COMP", "Yes"}});
  ASSERT_TRUE(p.run());
  EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  auto text = [&](const char* name) {
    return qztest::Text(p.r(), qztest::Equations(p.r(), name).at(0)->stream);
  };
  EXPECT_EQ(text("QZ_Eqn190"), "[20] V [21] [21] AREA_PIPE L VOIDAGE");
  EXPECT_EQ(text("QZ_Eqn213"), "[20] IN_F.VFREV OUT_P.VFREV");
  EXPECT_EQ(text("QZ_Eqn224"), "[20] IN_F.F [21] OUT_P.F [20] 1.0 [44] GEN(A) GEN(B) [0]");
  EXPECT_EQ(text("QZ_Eqn225"), "[20] [21] IN_F.F ZDELAY(A) [21] OUT_P.F [20] Z_OUT(A) GEN(A)");
  EXPECT_EQ(text("QZ_Eqn230"), "[20] 1.0 [21] OUT_P.V RHO_OUT");
  EXPECT_EQ(text("QZ_Eqn236"), "[20] VCUM_OLD [57] VCUM [21] TAU [22] 3600 TIMESCALER");
  EXPECT_EQ(text("QZ_Eqn251"), "[19] VEL VEL_ABS");
  // The delay advances the count by 7 + n; its labels run from QZ_If10.
  std::set<int> indices;
  for (const auto& e : p.r().equations)
    if (e.group == p.r().firstGroup + 196) indices.insert(e.index);
  EXPECT_EQ(indices.size(), 7u + 2);
  std::vector<std::pair<std::string, int>> labels;
  for (const auto& item : p.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition && item.label.rfind("QZ_If", 0) == 0)
      labels.emplace_back(item.label, item.depth);
  EXPECT_EQ(labels, (std::vector<std::pair<std::string, int>>{{"QZ_If5", 1},
                                                              {"QZ_If10", 1},
                                                              {"QZ_If11", 1},
                                                              {"QZ_If12", 1},
                                                              {"QZ_If13", 1},
                                                              {"QZ_If14", 2},
                                                              {"QZ_If16", 1},
                                                              {"QZ_If45", 1},
                                                              {"QZ_If47", 1}}));

  Pipe plain;
  ASSERT_TRUE(plain.run());
  V names;
  for (const auto& e : plain.r().equations)
    if (e.group > plain.r().firstGroup + 187 && e.group <= plain.r().firstGroup + 200)
      names.push_back(e.name);
  EXPECT_EQ(names, (V{"QZ_Eqn188", "QZ_Eqn189", "QZ_Eqn190", "QZ_Eqn214", "QZ_Eqn215",
                      "QZ_Eqn217", "QZ_Eqn218", "QZ_Eqn219", "QZ_Eqn221", "QZ_Eqn222",
                      "QZ_Eqn223", "QZ_Eqn227", "QZ_Eqn229", "QZ_Eqn229", "QZ_Eqn230",
                      "QZ_Eqn244", "QZ_Eqn245", "QZ_Eqn246", "QZ_Eqn255", "QZ_Eqn256",
                      "QZ_Eqn257", "QZ_Eqn258"}));
}

// Mixture properties, energy balance and heat duty (statements 201 to 204).
TEST(PipeCdp3, MixtureEnergyAndHeatDuty) {
  Pipe p(Sets{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HEATOPT", "Thermal"}, {"HTSPEC", "Yes"},
              {"QFLUXSPEC", "yes"}, {"PFREFFECT", "Yes"}});
  ASSERT_TRUE(p.run());
  EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  auto& eq303 = *qztest::Equations(p.r(), "QZ_Eqn303").at(0);
  EXPECT_EQ(qztest::NonZeros(p.r(), eq303),
            (V{"Q", "UCF6", "U", "PI", "DIAM", "L", "T_AMB_OUT", "T_AMB_IN", "T_OUT", "UCF6",
               "Q_FLUX_L", "UCF15", "L"}));
  int mixture = 0;
  for (const auto& e : p.r().equations) mixture += e.group == p.r().firstGroup + 201;
  EXPECT_EQ(mixture, 10 + 2 * 2 + 2);
  EXPECT_EQ(qztest::Equations(p.r(), "QZ_Eqn299").size(), 1u);
  EXPECT_EQ(qztest::Equations(p.r(), "QZ_Eqn296[1]").size(), 1u);

  Pipe liquid(Sets{{"VALIDPHASES", "Liquid-Only"}}, {"A", "B"},
              Sets{{"CHEMISTRY", "GLOBAL"}, {"TRUE-COMP", "Yes"}});
  ASSERT_TRUE(liquid.run());
  auto text = [&](const char* name) {
    return qztest::Text(liquid.r(), qztest::Equations(liquid.r(), name).at(0)->stream);
  };
  EXPECT_EQ(text("QZ_Eqn264"), "[20] RHO_OUT RHOL_IN");
  EXPECT_EQ(text("QZ_Eqn298"), "[19] [20] [21] IN_F.F H_IN [21] OUT_P.F H_OUT H_DIFF");
  EXPECT_EQ(qztest::Equations(liquid.r(), "QZ_Eqn302[1]").size(), 1u);  // adiabatic by default
}

// Transport properties and the calculator links (statements 205 to 238).
TEST(PipeCdp3, TransportPropertiesAndCalculators) {
  Pipe p(Sets{{"VALIDPHASES", "Vapor-Only"}});
  ASSERT_TRUE(p.run());
  EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  V procedures;
  for (const auto& e : p.r().equations)
    if (e.procedure && e.group >= p.r().firstGroup + 205 && e.group <= p.r().firstGroup + 238)
      procedures.push_back(e.name);
  EXPECT_EQ(procedures, (V{"QZ_Eqn318[1]", "QZ_Eqn319[1]", "QZ_Eqn332[1]", "QZ_Eqn333[1]",
                           "QZ_Eqn338[1]", "QZ_Eqn339[1]"}));
  auto text = [&](const char* name) {
    return qztest::Text(p.r(), qztest::Equations(p.r(), name).at(0)->stream);
  };
  EXPECT_EQ(text("QZ_Eqn307"), "[20] RELRUF [22] RUFF DIAM");
  EXPECT_EQ(text("QZ_Eqn308"), "[1] LFVOL");
  EXPECT_EQ(text("QZ_Eqn342"), "[20] PCALC(1).MWL MW");
  EXPECT_EQ(text("QZ_Eqn367"), "[20] PCALC(2).RHOV RHO_OUT");
  EXPECT_EQ(text("QZ_Eqn377"), "[20] PCALC(2).DP_ACC DP_ACC_OUT");
  int links = 0;
  for (const auto& e : p.r().equations)
    links += e.group >= p.r().firstGroup + 213 && e.group <= p.r().firstGroup + 238;
  EXPECT_EQ(links, 30);

  Pipe polymer(Sets{{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}});
  ASSERT_TRUE(polymer.run());
  // The polymer block defines the liquid viscosities and surface tensions.
  for (const char* gone : {"QZ_Eqn330[1]", "QZ_Eqn334[1]"})
    EXPECT_TRUE(qztest::Equations(polymer.r(), gone).empty()) << gone;
  EXPECT_EQ(qztest::Equations(polymer.r(), "QZ_Eqn344").size(), 1u);
}

// The pressure drops (statements 239 to 245): always ten equations, with
// reverse flow under "QZ_If45" and "QZ_If47".
TEST(PipeCdp3, PressureDrops) {
  for (auto [rflow, driven, label] : std::vector<std::tuple<const char*, const char*, V>>{
           {"true", "true", {"QZ_If45", "QZ_If47"}},
           {"false", "true", {"QZ_If50"}},
           {"false", "false", {}}}) {
    Pipe p(Sets{{"GLOBALRFLOW", rflow}, {"PDRIVEN", driven}});
    ASSERT_TRUE(p.run());
    std::set<int> indices;
    for (const auto& e : p.r().equations)
      if (e.group >= p.r().firstGroup + 239 && e.group <= p.r().firstGroup + 245)
        indices.insert(e.index);
    EXPECT_EQ(indices.size(), 10u) << rflow << driven;
    V labels;
    for (const auto& item : p.r().layout)
      if (item.kind == qzhost::LayoutItem::Condition &&
          item.first >= *indices.begin() && item.first <= *indices.rbegin())
        labels.push_back(item.label);
    EXPECT_EQ(labels, label) << rflow << driven;
    EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  }
  Pipe p(Sets{{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
  ASSERT_TRUE(p.run());
  auto text = [&](const char* name) {
    return qztest::Text(p.r(), qztest::Equations(p.r(), name).at(0)->stream);
  };
  EXPECT_EQ(text("QZ_Eqn378"), "[19] OUT_P.P [20] P_DROPR IN_F.P");
  EXPECT_EQ(text("QZ_Eqn381"), "[15] [19] PDROP1 [19] [20] DP_FR_IN DP_ELV_IN DP_ACC_IN");
  EXPECT_EQ(text("QZ_Eqn391"), "[20] DP_ELV [21] 0.5 [19] DP_ELV_IN DP_ELV_OUT");
  EXPECT_EQ(text("QZ_Eqn400"), "[20] [21] ERO_VEL [35] RHOM_OUT CERO_VEL");
}

// The polymer block (statement 246): n components, m polymers, the
// liquid-property block 2n + 4m + 2 stream equations and six procedure
// equations; with true components no sub-model's attributes are tied.
TEST(PipeCdp3, PolymerBlock) {
  const Sets polymer{{"POLYMER", "P"}, {"SEGMENTS", "S1,S2"}};
  Pipe p(Sets{{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}, {"PFREFFECT", "Yes"}},
         {"A", "B", "P"}, polymer);
  ASSERT_TRUE(p.run());
  EXPECT_TRUE(qzhost::CheckStreams(p.r()).empty());
  int block = 0, procedures = 0;
  V names;
  for (const auto& e : p.r().equations) {
    if (e.group != p.r().firstGroup + 246) continue;
    names.push_back(e.name);
    const int k = std::stoi(e.name.substr(6));
    if (k >= 435 && k <= 450) (e.procedure ? procedures : block) += 1;
  }
  EXPECT_EQ(block, 2 * 3 + 4 * 1 + 2);
  EXPECT_EQ(procedures, 6);
  EXPECT_EQ(std::count(names.begin(), names.end(), "QZ_Eqn464"), 2);  // PFLASH2I's segments
  EXPECT_EQ(names.front().rfind("QZ_Eqn401[", 0), 0u);  // the weights come first
  EXPECT_EQ(qztest::Text(p.r(), qztest::Equations(p.r(), "QZ_Eqn441").at(0)->stream),
            "[20] SIGMA_P_IN [21] 0.001 [24] [21] 0.001 [21] [21] [22] [44] [21] PS(S1) "
            "SFLOWC_IN(S1) [21] PS(S2) SFLOWC_IN(S2) [0] [44] SFLOWC_IN(S1) SFLOWC_IN(S2) [0] "
            "RHOPOL_IN [21] MWC(P) ZMOMC_IN 4");

  Sets electrolyte = polymer;
  electrolyte.push_back({"CHEMISTRY", "GLOBAL"});
  electrolyte.push_back({"TRUE-COMP", "Yes"});
  Pipe e(Sets{{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}}, {"A", "P"}, electrolyte);
  ASSERT_TRUE(e.run());
  EXPECT_TRUE(qzhost::CheckStreams(e.r()).empty());
  for (const auto& eq : e.r().equations)
    if (eq.group == e.r().firstGroup + 246)
      EXPECT_LT(std::stoi(eq.name.substr(6)), 451) << eq.name;
}

// At a state built by hand the balances vanish: the mole-flow and component
// balances with the chemistry's generation, the energy balance, the volume
// balance at the start of a run and the pressure drops.
TEST(PipeCdp3, BalancesVanishAtAConsistentState) {
  Pipe p(Sets{{"VALIDPHASES", "Liquid-Only"}, {"PFREFFECT", "Yes"}}, {"A", "B"},
         Sets{{"CHEMISTRY", "GLOBAL"}, {"TRUE-COMP", "Yes"}});
  ASSERT_TRUE(p.run());
  auto state = [&](const std::string& path, double value) { p.s.State("P", path, value); };
  const double in = 10.0, genA = 0.1, genB = -0.05, out = in / (1.0 - (genA + genB));
  state("IN_F.F", in);
  state("OUT_P.F", out);
  state("GEN(A)", genA);
  state("GEN(B)", genB);
  for (auto [c, z, gen] : std::vector<std::tuple<const char*, double, double>>{
           {"A", 0.3, genA}, {"B", 0.7, genB}}) {
    state(std::string("ZDELAY(") + c + ")", z);
    state(std::string("Z_OUT(") + c + ")", in * z / out + gen);
  }
  state("HDELAY", -2.0);
  state("H_OUT", -1.8);
  state("H_DIFF", out * -1.8 - in * -2.0);
  // The start of the run: V = FVOL0 TAU.
  state("V", 6.0);
  state("FVOL0", 3.0);
  state("TAU", 2.0);
  state("VCUM", 0.0);
  state("VCUM_OLD", 0.0);
  state("IN_F.P", 5.0);
  state("OUT_P.P", 4.6);
  state("P_DROPR", 0.4);
  state("DP_FR_IN", 0.2);
  state("DP_ELV_IN", 0.1);
  state("DP_ACC_IN", 0.05);
  state("PDROP1", 0.35);
  state("DP_FR_OUT", 0.3);
  state("DP_ELV_OUT", 0.1);
  state("DP_ACC_OUT", 0.05);
  state("PDROP2", 0.45);
  state("P_DROP", 0.4);
  qzhost::EvalContext start;
  start.history = [](const QZ_VarParam& x, double) { return x.Real(); };
  for (const char* name : {"QZ_Eqn224", "QZ_Eqn225", "QZ_Eqn297", "QZ_Eqn240", "QZ_Eqn378",
                           "QZ_Eqn383", "QZ_Eqn384", "QZ_Eqn385", "QZ_Eqn398"}) {
    ASSERT_FALSE(qztest::Equations(p.r(), name).empty()) << name;
    for (const auto* e : qztest::Equations(p.r(), name))
      EXPECT_NEAR(qzhost::EvaluateEquation(*e, start), 0.0, 1e-12)
          << name << " " << qztest::Text(p.r(), e->stream);
  }
}

TEST(PipeCdp3, NumericHelpersSumFromCurrentValues) {
  Pipe p(Sets{}, {"A", "P"}, Sets{{"SEGMENTS", "S1,S2"}});
  ASSERT_TRUE(p.run());
  auto& pipe = p.pipe();
  p.s.State("P", "SFLOWC_IN(S1)", 1.0);
  p.s.State("P", "SFLOWC_IN(S2)", 2.0);
  p.s.State("P", "SFLOWC_OUT(S2)", 4.0);
  p.s.State("P", "GEN(A)", 0.5);
  p.s.State("P", "GEN(P)", -0.25);
  QZ_StringSetIter it(v(pipe.SEGMENTS));
  EXPECT_EQ(pipe.Sigma000000002D9AE3B0(it), 3.0);
  EXPECT_EQ(pipe.Sigma000000002D9CC930(it), 3.0);
  EXPECT_EQ(pipe.Sigma000000002D9CC5B0(it), 181.8 * 3.0);
  EXPECT_EQ(pipe.Sigma000000002D9CE7F0(it), 181.8 * 3.0);
  EXPECT_EQ(pipe.Sigma000000002D9AFE70(it), p.s.Value("P", "SFLOWC_OUT(S1)") + 4.0);
  EXPECT_EQ(pipe.Sigma000000002D9AEA70(it), pipe.Sigma000000002D9CD170(it));
  EXPECT_EQ(pipe.Sigma000000002D9BC230(), 0.25);
}

}  // namespace
