// The vinyl chloride vessel's statements 1 to 165, driven through its
// exported factory: names, groups and instance order, the exact streams and
// their non-zeros, the statements each option selects, the procedure calls,
// and residuals that vanish at a state built by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/holders.h"
#include "stdlib/stdtypes.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// A vessel of monomer VCM, polymer PVC with segment SEG, water and the
// initiator INI; its sets and options given from outside, termination by
// combination in the monomer phase, then `values`.
struct Vessel {
  Sheet s;
  QZ_ModelType* m = nullptr;
  bool ran = false;
  // Each configuration CFG1, CFG2, ... reacts in the phases given (a set
  // literal); the vessel's side reactions are these.
  explicit Vessel(Values values, V components = {"VCM", "PVC", "WATER", "SEG", "INI"},
                  std::vector<const char*> configurations = {}) {
    m = s.Add(Models(), "PVC");
    s.Components("PVC", components);
    std::string error;
    // The cooling water's list.
    EXPECT_TRUE(s.Flowsheet().DeclareList("Water", {"WATER"}, error)) << error;
    for (std::size_t i = 0; i < configurations.size(); ++i) {
      auto* cfg = dynamic_cast<QZ_ZEQRXNCFG*>(qzhost::NewHostProperty("QZ_ZEQRXNCFG"));
      EXPECT_NE(cfg, nullptr);
      cfg->AddRef();
      cfg->PHASES.SetCurrentValue(QZ_StrSetValue(configurations[i]));
      std::string name = "CFG" + std::to_string(i + 1);
      EXPECT_TRUE(s.Flowsheet().AddStructure(name, cfg, error)) << error;
      std::string k = "(" + std::to_string(i + 1) + ")";
      values.emplace_back("SIDERXN" + k, name);
      values.emplace_back("IRXNCFGMODEL" + k + ".RXNCFG", name);
      values.emplace_back("IRXNMODEL" + k + ".RXNCFG", name);
    }
    if (!configurations.empty()) values.emplace_back("NSIDERXNS", std::to_string(configurations.size()));
    EXPECT_TRUE(s.Flowsheet().LeaveUnlinked("PVC", error)) << error;
    Values base = {{"NMON", "1"},
                   {"MONOMER(1)", "VCM"},
                   {"POLYMER", "PVC"},
                   {"SEGMENTS", "SEG"},
                   {"MONSET", "VCM"},
                   {"INISET", "INI"},
                   {"INHSET", ""},
                   {"AGSET", ""},
                   {"POLYATTSEL", "ZMOM,SFLOW,SMOM"},
                   {"ATTS", "ZMOM,SMOM"},
                   {"SEGATTS", "SFLOW"},
                   {"OUT_L.ATTS", "ZMOM,SMOM"},
                   {"OUT_L.SEGMENTS", "SEG"},
                   {"OUT_L.SEGATTS", "SFLOW"},
                   {"PROPMETHOD", "Correlation"},
                   {"INIT_MODE", "Yes"},
                   {"REACTORSIZE", "Custom"},
                   {"LEVEL_CALC", "No"},
                   {"FLORYCHI", "Correlation"},
                   {"ALPHA", "Fixed"},
                   {"CHARGESPEC", "Holdups"},
                   {"INITIATORPARTITION", "Fixed"},
                   {"PHICRIT", "Fixed"},
                   {"INITYPE(INI)", "Custom"},
                   {"NSIDERXNS", "0"},
                   {"INITIATORSET", "Type1,Type2"},
                   {"FR_M(1).REACTION(TERM-COMB)", "Yes"}};
    for (const auto& [path, value] : values) {
      bool replaced = false;
      for (auto& b : base)
        if (b.first == path) b.second = value, replaced = true;
      if (!replaced) base.emplace_back(path, value);
    }
    for (const auto& [path, value] : base)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("PVC", path, value, error)) << path << ": " << error;
    ran = s.Run();
  }
  qzhost::ModelRecord& r() { return s.Record("PVC"); }
  // The stream equations as name+group, procedure equations left out.
  V Order() {
    V out;
    for (const auto& e : r().equations)
      if (!e.procedure) out.push_back(Short(e.name) + "+" + std::to_string(e.group - r().firstGroup));
    return out;
  }
  // The names of the equations, stream and procedure, each once in order.
  V Names() {
    V out;
    for (const auto& e : r().equations)
      if (out.empty() || out.back() != e.name) out.push_back(e.name);
    return out;
  }
  static std::string Short(const std::string& name) {
    return name.rfind("QZ_Eqn", 0) == 0 ? name.substr(6) : name;
  }
  std::vector<const qzhost::EquationRecord*> Named(const std::string& name) {
    return qztest::Equations(r(), name);
  }
  std::string Stream(const std::string& name, int k = 0) {
    auto list = Named(name);
    if (k >= static_cast<int>(list.size())) return "<none>";
    return qztest::Text(r(), list[k]->stream);
  }
  int Count(const std::string& name) { return static_cast<int>(Named(name).size()); }
  // The vessel's own errors: those that name one of its statements' operands.
  V VesselErrors() {
    V out;
    for (const auto& e : r().errors) out.push_back(e);
    return out;
  }
};

// Expands "74+68*5" into five entries "74+68".
V Expand(const V& compact) {
  V out;
  for (const auto& c : compact) {
    auto star = c.find('*');
    int n = star == std::string::npos ? 1 : std::stoi(c.substr(star + 1));
    for (int i = 0; i < n; ++i) out.push_back(c.substr(0, star));
  }
  return out;
}

TEST(PvcEquations1, InitialisationFormInStatementOrderWithTheGroupsOfItsTopLevelStatements) {
  Vessel p({});
  // The statements 1 to 165 come first; the dynamic form adds nothing here.
  V expected = Expand({"1+1",          "2+2",         "3+2",        "4+2",       "9+3",
                       "10+4",         "11+5",        "12+6",       "21+15",     "70+64",
                       "71+65",        "74+68*5",      "Mmc_eq+69*5", "76+70",      "M_eq+71",   "78+72",
                       "OutLP_eq+73",  "OutLT_eq+74", "91+78",      "113+83*5",  "114+84",
                       "115+84",       "118+84*4",    "119+84*4",   "120+84*5",  "121+84*5",
                       "122+84*5",     "Initz+84*4",  "127+84",     "initlf1+84", "initMl1+84",
                       "initMl2+84",   "initMv+84",   "initVl1+84", "initVl2+84", "initVv+84",
                       "initMl+84",    "initVl+84",   "initrhol+84", "140+84",   "initV+84",
                       "initOutLz+84*5", "initOutLh+84", "144+84",  "145+84",    "146+84",
                       "147+84",       "148+84",      "149+84",     "150+84",    "151+84",
                       "152+84",       "153+84",      "154+84",     "155+84",    "156+84",
                       "157+84",       "Mlp_eq+84",   "Vp_eq+84",   "160+84*4",  "162+84*3",
                       "163+84",       "sigmaxp_eq+84"});
  V order = p.Order();
  ASSERT_GE(order.size(), expected.size());
  EXPECT_EQ(V(order.begin(), order.begin() + expected.size()), expected);
  // Every group stays within the vessel's 84.
  for (const auto& e : p.r().equations) EXPECT_LE(e.group - p.r().firstGroup, 84) << e.name;
  EXPECT_EQ(qzhost::CheckStreams(p.r()), V{});
  // Instances of one name follow their sets' order.
  EXPECT_EQ(p.Stream("Initz", 0), "[20] MC(VCM) [21] Z(VCM) M");
  EXPECT_EQ(p.Stream("Initz", 3), "[20] MC(INI) [21] Z(INI) M");
}

TEST(PvcEquations1, StreamsAreTheResidualsAsWrittenAndTheirOperandsAreTheNonZeros) {
  Vessel p({});
  const std::vector<std::tuple<const char*, int, const char*>> cases = {
      {"QZ_Eqn1", 0, "[20] DUMMY DATA"},
      {"QZ_Eqn2", 0, "[20] RHOP [22] [21] 1000.0 [36] [20] 0.4296 [21] 0.0003274 [19] 273.15 T MWC(PVC)"},
      {"QZ_Eqn3", 0, "[20] RHOL1 [22] [20] [20] 947.1 [21] 1.746 T [21] 0.00324 [40] T MWC(VCM)"},
      {"QZ_Eqn4", 0, "[20] RHOLP [22] 1 [19] [22] XP(PVC) RHOP [22] XP(VCM) RHOL1"},
      {"QZ_Eqn9", 0, "[20] PHIP [22] [21] XP(PVC) RHOLP RHOP"},
      {"QZ_Eqn10", 0, "[20] FR_P(1).XP XMP(PVC)"},
      {"QZ_Eqn11", 0, "[20] [21] 1e-12 KTC [21] 1e-12 FR_M(1).FRM.K_TC(TC,VCM,VCM)"},
      {"QZ_Eqn12", 0, "[20] FR_M(1).EFF(INI) FR_P(1).EFF(INI)"},
      {"QZ_Eqn21", 0, "[20] FR_M(1).HNU_SI FR_P(1).HNU_SI"},
      {"QZ_Eqn70", 0, "[20] FR_P(1).EFF(INI) RADICALEFFICIENCY"},
      {"QZ_Eqn71", 0, "[19] -1.0 Z_B(WATER)"},
      {"QZ_Eqn74", 1, "[20] MMC(PVC) [21] ZM(PVC) MM"},
      {"Mmc_eq", 0, "[20] MMC(VCM) [21] MC(VCM) MWC(VCM)"},
      {"QZ_Eqn76", 0, "[20] PHM(INI) [22] [21] 100 MMC(INI) [19] EPS [44] MMC(VCM) [0]"},
      {"M_eq", 0, "[20] M [44] MC(VCM) MC(PVC) MC(WATER) MC(SEG) MC(INI) [0]"},
      {"QZ_Eqn78", 0, "[20] [21] VLIQFRAC V VSLURRY"},
      {"OutLP_eq", 0, "[20] OUT_L.P P"},
      {"OutLT_eq", 0, "[20] OUT_L.T T"},
      {"QZ_Eqn91", 0, "[20] CHI(VCM) [19] -3.02 [22] 1286.4 [19] 273.15 T"},
      {"QZ_Eqn113", 0, "[20] RATEZEQ(VCM) [21] V [44] [0]"},
      {"QZ_Eqn114", 0, "[20] T_J T"},
      {"QZ_Eqn115", 0, "[20] MM [44] MMC(VCM) MMC(PVC) MMC(WATER) MMC(SEG) MMC(INI) [0]"},
      {"QZ_Eqn118", 0, "[20] Y(VCM) [21] K1(VCM) X1(VCM)"},
      {"QZ_Eqn119", 3, "[20] Y(INI) [21] K2(INI) X2(INI)"},
      {"QZ_Eqn120", 0, "[20] [21] XMM(VCM) MWL1 [21] X1(VCM) MWC(VCM)"},
      {"QZ_Eqn121", 1, "[20] [21] XMA(PVC) MWL2 [21] X2(PVC) MWC(PVC)"},
      {"QZ_Eqn122", 2, "[20] [21] XMP(WATER) MWP [21] XP(WATER) MWC(WATER)"},
      {"Initz", 1, "[20] MC(WATER) [21] Z(WATER) M"},
      {"QZ_Eqn127", 0, "[1] Z(PVC)"},
      {"initlf1", 0, "[19] -1.0 [19] [19] VF LF1 LF2"},
      {"initMl1", 0, "[20] ML1 [21] LF1 M"},
      {"initMl2", 0, "[20] ML2 [21] LF2 M"},
      {"initMv", 0, "[20] MV [21] VF M"},
      {"initVl1", 0, "[20] ML1 [21] RHOL1 VL1"},
      {"initVl2", 0, "[20] ML2 [21] RHOL2 VL2"},
      {"initVv", 0, "[20] MV [21] RHOV VV"},
      {"initMl", 0, "[20] ML [19] ML1 ML2"},
      {"initVl", 0, "[20] VL [19] VL1 VL2"},
      {"initrhol", 0, "[20] ML [21] RHOL VL"},
      {"QZ_Eqn140", 0, "[20] VSLURRY VL"},
      {"initV", 0, "[20] V [19] VL VV"},
      {"initOutLz", 0, "[20] [21] OUT_L.Z(VCM) [19] LF1 LF2 [19] [21] LF1 X1(VCM) [21] LF2 X2(VCM)"},
      {"initOutLh", 0, "[20] [21] OUT_L.H [19] LF1 LF2 [19] [21] LF1 HL1 [21] LF2 HL2"},
      {"QZ_Eqn144", 0, "[19] -1000.0 DPN"},
      {"QZ_Eqn145", 0, "[19] -2.0 PDI"},
      {"QZ_Eqn146", 0, "[20] MWSEG [44] [21] SFRAC(SEG) MWSG(SEG) [0]"},
      {"QZ_Eqn147", 0,
       "[20] [21] 99999.99999999999 [21] [21] POLSCALES(SFLOW) MSG(SEG,SFLOW) MWSEG SFRAC(SEG)"},
      {"QZ_Eqn148", 0, "[20] [21] 0.001 [21] SFLOWC(SEG) MWSEG SFRAC(SEG)"},
      {"QZ_Eqn149", 0,
       "[20] [21] DPN MSC(ZMOM) [22] [21] POLSCALES(SFLOW) [44] MSG(SEG,SFLOW) [0] POLSCALES(ZMOM)"},
      {"QZ_Eqn150", 0,
       "[20] [21] [21] DPN PDI [44] MSG(SEG,SFLOW) [0] [22] [21] POLSCALES(SMOM) MSC(SMOM) "
       "POLSCALES(SFLOW)"},
      {"QZ_Eqn151", 0, "[20] ZMOMC [21] 99999999.99999999 [21] POLSCALES(ZMOM) MSC(ZMOM)"},
      {"QZ_Eqn152", 0, "[20] SMOMC [21] 99999.99999999999 [21] POLSCALES(SMOM) MSC(SMOM)"},
      {"QZ_Eqn153", 0, "[20] OUT_L.POLSCALAR(ZMOM) [22] [21] 0.001 ZMOMC POLSCALES(ZMOM)"},
      {"QZ_Eqn154", 0, "[20] OUT_L.POLSEG(SEG,SFLOW) [22] [21] 0.001 SFLOWC(SEG) POLSCALES(SFLOW)"},
      {"QZ_Eqn155", 0, "[20] OUT_L.POLSCALAR(SMOM) [22] SMOMC POLSCALES(SMOM)"},
      {"QZ_Eqn156", 0, "[1] MASS_POL_MON"},
      {"QZ_Eqn157", 0, "[1] MASS_POL_POL"},
      {"Mlp_eq", 0, "[20] [21] MLP XP(PVC) MC(PVC)"},
      {"Vp_eq", 0, "[20] MLP [21] VP RHOLP"},
      {"QZ_Eqn160", 0, "[20] XMP(VCM) [21] KP2(VCM) XMA(VCM)"},
      {"QZ_Eqn162", 0, "[20] XMP(WATER) [21] KP(WATER) XMM(WATER)"},
      {"QZ_Eqn163", 0,
       "[20] [37] [22] [22] [21] Y(VCM) P PSAT(VCM) [20] 1 PHIP [19] PHIP [21] CHI(VCM) [40] PHIP"},
      {"sigmaxp_eq", 0, "[19] -1.0 [44] XP(VCM) XP(PVC) XP(WATER) XP(SEG) XP(INI) [0]"},
  };
  for (const auto& [name, k, stream] : cases) EXPECT_EQ(p.Stream(name, k), stream) << name << " " << k;
  // The integer and real constants keep their kinds and stored values.
  const auto& s147 = p.Named("QZ_Eqn147")[0]->stream;
  EXPECT_EQ(s147[2].kind, qzhost::Token::Real);
  EXPECT_EQ(s147[2].real, std::nextafter(100000.0, 0.0));
  const auto& s151 = p.Named("QZ_Eqn151")[0]->stream;
  EXPECT_EQ(s151[3].real, std::nextafter(100000000.0, 0.0));
  EXPECT_EQ(p.Named("QZ_Eqn4")[0]->stream[3].kind, qzhost::Token::Int);
  EXPECT_EQ(p.Named("QZ_Eqn76")[0]->stream[4].kind, qzhost::Token::Int);
  // Every stream equation's non-zeros are its operands in push order,
  // repetitions kept (T twice in 3, PHIP three times in 163).
  for (const auto& e : p.r().equations) {
    if (e.procedure) continue;
    V operands;
    for (const auto& t : e.stream)
      if (t.IsOperand()) operands.push_back(qzhost::TokenText(t, p.m));
    EXPECT_EQ(qztest::NonZeros(p.r(), e), operands) << e.name;
  }
  EXPECT_EQ(qztest::NonZeros(p.r(), *p.Named("QZ_Eqn163")[0]),
            V({"Y(VCM)", "P", "PSAT(VCM)", "PHIP", "PHIP", "CHI(VCM)", "PHIP"}));
}

// Which statements each option selects: the names present and absent.
TEST(PvcEquations1, OptionsSelectTheirStatements) {
  struct Case {
    Values values;
    V present;
    V absent;
  };
  const std::vector<Case> cases = {
      {{{"PROPMETHOD", "correlation"}}, {"QZ_Eqn2", "QZ_Eqn3", "QZ_Eqn4"}, {"QZ_Eqn7", "QZ_Eqn5[1]"}},
      {{{"PROPMETHOD", "Rigorous"}, {"INIT_MODE", "No"}},
       {"QZ_Eqn5[1]", "QZ_Eqn7", "QZ_Eqn8[1]"},
       {"QZ_Eqn2", "QZ_Eqn4", "QZ_Eqn6[1]"}},
      {{{"FLORYCHI", "Partition"}}, {"QZ_Eqn91", "QZ_Eqn161"}, {"QZ_Eqn162", "QZ_Eqn163"}},
      {{{"FLORYCHI", "Fixed"}}, {"QZ_Eqn162", "QZ_Eqn163"}, {"QZ_Eqn91", "QZ_Eqn161"}},
      {{{"ALPHA", "Calculated"}}, {"QZ_Eqn165"}, {}},
      {{{"ALPHA", "Fixed"}}, {}, {"QZ_Eqn165"}},
      {{{"CHARGESPEC", "holdups"}}, {"QZ_Eqn115"}, {"QZ_Eqn116"}},
      {{{"CHARGESPEC", "Composition"}}, {"QZ_Eqn116"}, {"QZ_Eqn115"}},
      {{{"INITIATORPARTITION", "Correlation"}}, {"QZ_Eqn94"}, {}},
      {{{"PHICRIT", "from alpha"}}, {"QZ_Eqn95"}, {}},
      {{{"PHICRIT", "Fixed"}}, {}, {"QZ_Eqn95"}},
      {{{"REACTORSIZE", "Custom"}, {"LEVEL_CALC", "No"}},
       {"QZ_Eqn91"},
       {"QZ_Eqn82", "QZ_Eqn87", "QZ_Eqn88", "QZ_Eqn81[1]", "QZ_Eqn89[1]"}},
      {{{"REACTORSIZE", "1600 GAL"}, {"LEVEL_CALC", "YES"}},
       {"QZ_Eqn82", "QZ_Eqn83", "QZ_Eqn84", "QZ_Eqn85", "QZ_Eqn86", "QZ_Eqn87", "QZ_Eqn88"},
       {"QZ_Eqn81[1]"}},
      {{{"INIT_MODE", "yes"}}, {"QZ_Eqn114", "sigmaxp_eq", "QZ_Eqn123[1]"}, {}},
      {{{"INIT_MODE", "No"}},
       {"QZ_Eqn113", "QZ_Eqn91"},
       {"QZ_Eqn114", "QZ_Eqn115", "Initz", "QZ_Eqn147", "sigmaxp_eq", "QZ_Eqn123[1]"}},
  };
  for (const auto& c : cases) {
    Vessel p(c.values);
    std::string label;
    for (const auto& [k, v] : c.values) label += k + "=" + v + " ";
    for (const auto& n : c.present) EXPECT_GT(p.Count(n), 0) << label << n;
    for (const auto& n : c.absent) EXPECT_EQ(p.Count(n), 0) << label << n;
  }
}

TEST(PvcEquations1, StatementsOutsideTheirBranchKeepTheirGroups) {
  // The vessel-size table gives statements 82 to 87 group 75 and the level
  // group 76, whichever exist; 95 stays at 81 and 113 at 83.
  Vessel p(Values{{"REACTORSIZE", "1600 gal"}, {"LEVEL_CALC", "Yes"}, {"PHICRIT", "from alpha"}});
  auto group = [&](const char* name) { return p.Named(name)[0]->group - p.r().firstGroup; };
  for (const char* n : {"QZ_Eqn82", "QZ_Eqn83", "QZ_Eqn84", "QZ_Eqn85", "QZ_Eqn86", "QZ_Eqn87"})
    EXPECT_EQ(group(n), 75) << n;
  EXPECT_EQ(group("QZ_Eqn88"), 76);
  EXPECT_EQ(group("QZ_Eqn95"), 81);
  EXPECT_EQ(group("QZ_Eqn113"), 83);
  // The table's row is found whatever the letter case of the size.
  EXPECT_EQ(p.Stream("QZ_Eqn82"), "[20] V DBVSTD(1600 gal)");
  EXPECT_EQ(p.Stream("QZ_Eqn86"), "[20] DIMP DBDIMP(1600 gal)");
  for (const auto& e : p.r().errors) EXPECT_EQ(e.find("DB"), std::string::npos) << e;
  EXPECT_EQ(p.Stream("QZ_Eqn88"), "[19] L_TANK [20] [21] 0.5 D H");
  EXPECT_EQ(p.Stream("QZ_Eqn87"), "[20] AMAX_J JAREA");
  EXPECT_EQ(p.Stream("QZ_Eqn95"),
            "[20] [37] [22] ALPHA_C [20] 1 PHIPC [19] PHIPC [21] CHI(VCM) [40] PHIPC");
}

TEST(PvcEquations1, InitiatorsOfACustomTypeHaveNoDecompositionData) {
  // Two initiators: A custom, B of a database type; then both of it.
  Vessel one(Values{{"INISET", "A,B"}, {"INITYPE(A)", "custom"}, {"INITYPE(B)", "Type1"},
              {"FR_M(1).REACTION(INIT-DEC)", "Yes"}, {"FR_P(1).REACTION(INIT-DEC)", "Yes"}},
             {"VCM", "PVC", "WATER", "SEG", "A", "B"});
  EXPECT_EQ(one.Count("QZ_Eqn92"), 1);
  EXPECT_EQ(one.Stream("QZ_Eqn92"), "[20] FR_P(1).K0_ID(ID,B) DBAINI(Type1)");
  EXPECT_EQ(one.Stream("QZ_Eqn93"), "[20] FR_P(1).AE_ID(ID,B) DBEINI(Type1)");
  Vessel both(Values{{"INISET", "A,B"}, {"INITYPE(A)", "Type1"}, {"INITYPE(B)", "Type2"},
               {"FR_P(1).REACTION(INIT-DEC)", "Yes"}},
              {"VCM", "PVC", "WATER", "SEG", "A", "B"});
  V streams;
  for (const auto& e : both.r().equations)
    if (e.name == "QZ_Eqn92" || e.name == "QZ_Eqn93") streams.push_back(qztest::Text(both.r(), e.stream));
  EXPECT_EQ(streams, V({"[20] FR_P(1).K0_ID(ID,A) DBAINI(Type1)", "[20] FR_P(1).AE_ID(ID,A) DBEINI(Type1)",
                        "[20] FR_P(1).K0_ID(ID,B) DBAINI(Type2)", "[20] FR_P(1).AE_ID(ID,B) DBEINI(Type2)"}));
  // The charged additives: both initiators are components.
  EXPECT_EQ(both.Count("QZ_Eqn76"), 2);
}

TEST(PvcEquations1, PhaseKineticsTiesRunOverTheReactionsBothPhasesCarry) {
  // Decomposition in both phases, termination by combination in the
  // monomer phase only (the fixture's).
  Vessel p(Values{{"FR_M(1).REACTION(INIT-DEC)", "Yes"}, {"FR_P(1).REACTION(INIT-DEC)", "Yes"}});
  for (int n : {13, 14, 15, 16}) EXPECT_EQ(p.Count("QZ_Eqn" + std::to_string(n)), 1) << n;
  for (int n : {34, 35, 36, 37}) EXPECT_EQ(p.Count("QZ_Eqn" + std::to_string(n)), 0) << n;
  EXPECT_EQ(p.Stream("QZ_Eqn13"), "[20] FR_M(1).K0_ID(ID,INI) FR_P(1).K0_ID(ID,INI)");
  EXPECT_EQ(p.Stream("QZ_Eqn16"), "[20] FR_M(1).TR_ID(ID,INI) FR_P(1).TR_ID(ID,INI)");
  auto group = [&](const char* name) { return p.Named(name)[0]->group - p.r().firstGroup; };
  EXPECT_EQ(group("QZ_Eqn13"), 7);
  EXPECT_EQ(group("QZ_Eqn16"), 10);
  EXPECT_EQ(group("QZ_Eqn21"), 15);
  // Two monomers, propagation in both phases: four tuples, the last index fastest.
  Vessel two(Values{{"MONSET", "VCM,M2"}, {"FR_M(1).REACTION(PROPAGATION)", "Yes"},
              {"FR_P(1).REACTION(PROPAGATION)", "Yes"}},
             {"VCM", "M2", "PVC", "WATER", "SEG", "INI"});
  ASSERT_EQ(two.Count("QZ_Eqn26"), 4);
  V tuples;
  for (const auto* e : two.Named("QZ_Eqn29")) tuples.push_back(qztest::Text(two.r(), e->stream));
  EXPECT_EQ(tuples, V({"[20] FR_M(1).TR_CP(CP,VCM,VCM) FR_P(1).TR_CP(CP,VCM,VCM)",
                       "[20] FR_M(1).TR_CP(CP,VCM,M2) FR_P(1).TR_CP(CP,VCM,M2)",
                       "[20] FR_M(1).TR_CP(CP,M2,VCM) FR_P(1).TR_CP(CP,M2,VCM)",
                       "[20] FR_M(1).TR_CP(CP,M2,M2) FR_P(1).TR_CP(CP,M2,M2)"}));
  EXPECT_EQ(two.Named("QZ_Eqn26")[0]->group - two.r().firstGroup, 20);
}

TEST(PvcEquations1, SideReactionsTieTheirModelsToThePhasesTheyReactIn) {
  Vessel p(Values{}, {"VCM", "PVC", "WATER"}, {"Vapor\"Liquid1\"", "Liquid\"Liquid2\"Solid\""});
  V expected = Expand({"96+82*3", "97+82", "98+82", "99+82", "100+82", "101+82", "102+82*3", "103+82",
                       "107+82", "108+82*3", "109+82", "96+82*3", "97+82", "98+82", "99+82", "100+82",
                       "104+82", "105+82*3", "106+82", "110+82", "111+82*3", "112+82", "113+83*3"});
  V order;
  for (const auto& o : p.Order())
    if (o.find("+82") != std::string::npos || o.find("+83") != std::string::npos) order.push_back(o);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(p.Stream("QZ_Eqn96", 1), "[20] IRXNCFGMODEL(1).MW(PVC) MWC(PVC)");
  EXPECT_EQ(p.Stream("QZ_Eqn97"), "[19] -1.0 IRXNCFGMODEL(1).CATFRAC");
  EXPECT_EQ(p.Stream("QZ_Eqn98", 1), "[19] -2000.0 IRXNCFGMODEL(2).RHOSOL");
  EXPECT_EQ(p.Stream("QZ_Eqn99"), "[20] IRXNMODEL(1).T T");
  EXPECT_EQ(p.Stream("QZ_Eqn100", 1), "[20] IRXNMODEL(2).P P");
  EXPECT_EQ(p.Stream("QZ_Eqn101"), "[20] IRXNMODEL(1).RHO(Vapor) RHOV");
  EXPECT_EQ(p.Stream("QZ_Eqn102", 2), "[20] IRXNMODEL(1).X(Vapor,WATER) Y(WATER)");
  EXPECT_EQ(p.Stream("QZ_Eqn103"), "[20] IRXNMODEL(1).VFRAC(Vapor) [22] VV V");
  // "Liquid" is the polymer phase.
  EXPECT_EQ(p.Stream("QZ_Eqn104"), "[20] IRXNMODEL(2).RHO(Liquid) RHOLP");
  EXPECT_EQ(p.Stream("QZ_Eqn105"), "[20] IRXNMODEL(2).X(Liquid,VCM) XP(VCM)");
  EXPECT_EQ(p.Stream("QZ_Eqn106"), "[20] IRXNMODEL(2).VFRAC(Liquid) [22] VP V");
  EXPECT_EQ(p.Stream("QZ_Eqn107"), "[20] IRXNMODEL(1).RHO(Liquid1) RHOL1");
  EXPECT_EQ(p.Stream("QZ_Eqn108"), "[20] IRXNMODEL(1).X(Liquid1,VCM) X1(VCM)");
  EXPECT_EQ(p.Stream("QZ_Eqn109"), "[20] IRXNMODEL(1).VFRAC(Liquid1) [22] VL1 V");
  EXPECT_EQ(p.Stream("QZ_Eqn110"), "[20] IRXNMODEL(2).RHO(Liquid2) RHOL2");
  EXPECT_EQ(p.Stream("QZ_Eqn111"), "[20] IRXNMODEL(2).X(Liquid2,VCM) X2(VCM)");
  EXPECT_EQ(p.Stream("QZ_Eqn112"), "[20] IRXNMODEL(2).VFRAC(Liquid2) [22] VL2 V");
  // Every phase a configuration names adds its rates, "Solid" too.
  EXPECT_EQ(p.Stream("QZ_Eqn113", 2),
            "[20] RATEZEQ(WATER) [21] V [44] IRXNMODEL(1).RATE(Vapor,WATER) IRXNMODEL(1).RATE(Liquid1,WATER) "
            "IRXNMODEL(2).RATE(Liquid,WATER) IRXNMODEL(2).RATE(Liquid2,WATER) IRXNMODEL(2).RATE(Solid,WATER) [0]");
}

// The procedure calls: one equation per output element, in the statement's
// group, with the statement's identifier, its arguments in order.
TEST(PvcEquations1, ProcedureCallsAddTheirOutputsEquations) {
  Vessel p(Values{{"PROPMETHOD", "Rigorous"}});
  struct Call {
    const char* name;
    int count;
    int group;
    int id;
    const char* first;
  };
  const std::vector<Call> calls = {
      {"QZ_Eqn5[1]", 1, 2, 804931136, "[proc PDENS_MOL_LIQP 1] RHOP T P XPOL(PVC) ZMOMC SFLOWC(SEG) SMOMC"},
      {"QZ_Eqn8[1]", 1, 2, 804931360,
       "[proc PDENS_MOL_LIQP 1] RHOLP T P XP(VCM) XP(PVC) XP(WATER) XP(SEG) XP(INI) ZMOMC SFLOWC(SEG) SMOMC"},
      {"QZ_Eqn6[1]", 1, 2, 804930240,
       "[proc PDENS_MOL_LIQ 1] RHOL1 T P X1(VCM) X1(PVC) X1(WATER) X1(SEG) X1(INI)"},
      {"Mwc_pr[1_1]", 1, 66, 804965520, "[proc PMOLWEIGHTS 1] MWC(VCM)"},
      {"Mwsg_pr[1_1]", 1, 67, 804964736, "[proc PMOLWEIGHTS_SEG 1] MWSG(SEG)"},
      {"QZ_Eqn90[1_2]", 1, 77, 804963728, "[proc PVAP_PRESSURES 2] PSAT(PVC) T"},
      {"QZ_Eqn117[1]", 1, 84, 804966976,
       "[proc PFLASH3TV 1] P T VF Z(VCM) Z(PVC) Z(WATER) Z(SEG) Z(INI)"},
      {"QZ_Eqn117[4_5]", 1, 84, 804966976,
       "[proc PFLASH3TV 16] X2(INI) T VF Z(VCM) Z(PVC) Z(WATER) Z(SEG) Z(INI)"},
      {"QZ_Eqn117[8]", 1, 84, 804966976,
       "[proc PFLASH3TV 20] HL2 T VF Z(VCM) Z(PVC) Z(WATER) Z(SEG) Z(INI)"},
      {"initrhol2[1]", 1, 84, 804972128,
       "[proc PDENS_MOL_LIQ 1] RHOL2 T P X2(VCM) X2(PVC) X2(WATER) X2(SEG) X2(INI)"},
      {"initRhov[1]", 1, 84, 804967312, "[proc PDENS_MOL_VAP 1] RHOV T P Y(VCM) Y(PVC) Y(WATER) Y(SEG) Y(INI)"},
      {"Mwc_pr[1_5]", 1, 66, 804965520, "[proc PMOLWEIGHTS 5] MWC(INI)"},
      {"QZ_Eqn123[1]", 1, 84, 804970448,
       "[proc PMOLWEIGHT 1] MWL1 X1(VCM) X1(PVC) X1(WATER) X1(SEG) X1(INI)"},
      {"QZ_Eqn124[1]", 1, 84, 804966752,
       "[proc PMOLWEIGHT 1] MWL2 X2(VCM) X2(PVC) X2(WATER) X2(SEG) X2(INI)"},
      {"QZ_Eqn125[1]", 1, 84, 804967200,
       "[proc PMOLWEIGHT 1] MWP XP(VCM) XP(PVC) XP(WATER) XP(SEG) XP(INI)"},
  };
  for (const auto& c : calls) {
    auto list = p.Named(c.name);
    ASSERT_EQ(static_cast<int>(list.size()), c.count) << c.name;
    EXPECT_TRUE(list[0]->procedure) << c.name;
    EXPECT_EQ(list[0]->group - p.r().firstGroup, c.group) << c.name;
    EXPECT_EQ(list[0]->procStatement, c.id) << c.name;
    EXPECT_EQ(qztest::Text(p.r(), list[0]->stream), c.first) << c.name;
  }
  // One molecular weight per component, one flash output per element (P,
  // Y, X1, X2 over five components, LF2, HV, HL1, HL2); no correlation.
  int weights = 0, flash = 0;
  for (const auto& e : p.r().equations) {
    weights += e.name.rfind("Mwc_pr[", 0) == 0;
    flash += e.name.rfind("QZ_Eqn117[", 0) == 0;
  }
  EXPECT_EQ(weights, 5);
  EXPECT_EQ(flash, 20);
  EXPECT_EQ(p.Count("QZ_Eqn2"), 0);
  // The set-up counted the same equations as the pattern pushed.
  EXPECT_EQ(p.r().setupResult, p.r().jacResult);
}

TEST(PvcEquations1, AMissingTerminationConstantIsAnErrorNamingIt) {
  // Without termination by combination in the monomer phase its constant
  // has no element: both walks report it and read nothing through it.
  Vessel p(Values{{"FR_M(1).REACTION(TERM-COMB)", "No"}});
  EXPECT_FALSE(p.ran);
  int named = 0;
  for (const auto& e : p.r().errors) named += e.find("FR_M(1).FRM.K_TC(TC,VCM,VCM) has no element") != std::string::npos;
  EXPECT_EQ(named, 2) << p.s.Errors();
  EXPECT_EQ(p.Count("QZ_Eqn11"), 1);
}

TEST(PvcEquations1, ResidualsVanishAtAConsistentState) {
  Vessel p(Values{{"FR_M(1).REACTION(INIT-DEC)", "Yes"}, {"FR_P(1).REACTION(INIT-DEC)", "Yes"}});
  auto set = [&](const std::string& path, double value) { p.s.State("PVC", path, value); };
  const double T = 57.0, mwPVC = 62.5, mwVCM = 62.5;
  const double rhoP = 1000.0 * std::exp(0.4296 - 0.0003274 * (273.15 + T)) / mwPVC;
  const double rhoL1 = (947.1 - 1.746 * T - 0.00324 * T * T) / mwVCM;
  const double xpPVC = 0.6, xpVCM = 0.3;
  const double rhoLP = 1 / (xpPVC / rhoP + xpVCM / rhoL1);
  set("T", T);
  set("MWC(PVC)", mwPVC);
  set("MWC(VCM)", mwVCM);
  set("XP(PVC)", xpPVC);
  set("XP(VCM)", xpVCM);
  set("RHOP", rhoP);
  set("RHOL1", rhoL1);
  set("RHOLP", rhoLP);
  set("PHIP", xpPVC * rhoLP / rhoP);
  // The two phases' parameters equal, and the polymer's mass fraction.
  set("XMP(PVC)", 0.7);
  set("FR_P(1).XP", 0.7);
  for (const char* x : {"K0_ID(ID,INI)", "AE_ID(ID,INI)", "AV_ID(ID,INI)", "TR_ID(ID,INI)", "EFF(INI)"}) {
    set(std::string("FR_M(1).") + x, 3.5);
    set(std::string("FR_P(1).") + x, 3.5);
  }
  set("FR_M(1).HNU_SI", 0.25);
  set("FR_P(1).HNU_SI", 0.25);
  set("RADICALEFFICIENCY", 3.5);
  for (const char* n : {"QZ_Eqn2", "QZ_Eqn3", "QZ_Eqn4", "QZ_Eqn9", "QZ_Eqn10", "QZ_Eqn12", "QZ_Eqn13",
                        "QZ_Eqn14", "QZ_Eqn15", "QZ_Eqn16", "QZ_Eqn21", "QZ_Eqn70"}) {
    auto list = p.Named(n);
    ASSERT_FALSE(list.empty()) << n;
    for (const auto* e : list) EXPECT_NEAR(qzhost::EvaluateEquation(*e, {}), 0.0, 1e-12) << n;
  }
  // A tie whose two sides differ does not vanish.
  set("FR_P(1).AE_ID(ID,INI)", 4.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*p.Named("QZ_Eqn14")[0], {}), -0.5, 1e-12);
}

}  // namespace
