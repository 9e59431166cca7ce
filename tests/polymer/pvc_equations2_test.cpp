// The vinyl chloride vessel's dynamic form, driven through its exported
// factory: which statements each option brings, the exact streams and
// non-zeros of its balances, heat transfer, polymer attributes and
// chain-length distribution, its procedure calls, and residuals that vanish
// at a consistent state.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// The equation names that the dynamic form gives a label instead of its number.
const std::map<std::string, int> kLabels = {
    {"OutVT_eq", 168}, {"D_MC_eq", 172},      {"Mc_eq", 173},        {"MTot_eq", 174},
    {"lf_eq", 175},    {"Beta_pr", 176},      {"V_eq", 177},         {"Vv_eq", 178},
    {"vf_eq", 179},    {"Vslurry_eq", 180},   {"Vp_eq", 181},        {"Vl1_eq", 182},
    {"Vl2_eq", 183},   {"lf1_eq", 184},       {"lfp_eq", 185},       {"Mcm_eq", 186},
    {"xmm_eq", 187},   {"OutLz_eq", 188},     {"OutLh_eq", 189},     {"Mca_eq", 195},
    {"Mcp_eq", 196},   {"xmp_eq", 197},       {"xma_eq", 198},       {"D_E_eq", 200},
    {"E_eq", 201},     {"D_MSc_eq", 254},     {"PolScalar_eq", 255}, {"D_MSg_eq", 256},
    {"PolSeg_eq", 257}, {"cnvrsn_eq", 279},   {"sfrac_eq", 282},     {"smomc0_eq", 291}};

// The statement number of an equation name ("QZ_Eqn207[1]" is 207), 0 for
// another name.
int Statement(const std::string& name) {
  std::string base = name.substr(0, name.find('['));
  if (auto l = kLabels.find(base); l != kLabels.end()) return l->second;
  std::smatch m;
  if (std::regex_match(base, m, std::regex("QZ_Eqn(\\d+)"))) return std::stoi(m[1]);
  return 0;
}

// The options every case gives, so that no case leans on a default.
const Values kBase = {{"INIT_MODE", "No"},       {"CHARGESPEC", "Holdups"},   {"VENT_VALVE", "Yes"},
                      {"REVERSE_VENT", "Yes"},   {"HEATTRANSFERMODEL", "Duty Only"},
                      {"IMPELLERTYPE", "Custom"}, {"BAFFLES", "No"},          {"JACKETMODEL", "Instantaneous"},
                      {"POLMETHOD", "Equation"}, {"DISTRIBUTION", "Off"},     {"GPC", "Off"},
                      {"POLYATTSEL", "ZMOM,SFLOW,SMOM,LCB"},
                      {"ATTS", "ZMOM,SMOM,LCB"}, {"SEGATTS", "SFLOW"},        {"SEGMENTS", "SVCM"},
                      {"POLYMER", "PVC"},        {"RSET", "1,3"},             {"OUT_L.RSET", "3,7"},
                      {"OUT_L.ATTS", "ZMOM,SMOM,LCB"}, {"OUT_L.SEGATTS", "SFLOW"},
                      {"OUT_L.SEGMENTS", "SVCM"},
                      // The statements before the dynamic form: one monomer with
                      // termination by combination, a vessel of custom size.
                      {"NMON", "1"}, {"MONOMER(1)", "VCM"}, {"MONSET", "VCM"}, {"REACTORSIZE", "Custom"},
                      {"LEVEL_CALC", "No"}, {"PROPMETHOD", "Correlation"}, {"FLORYCHI", "Correlation"},
                      {"ALPHA", "Fixed"}, {"INITIATORPARTITION", "Fixed"}, {"PHICRIT", "Fixed"},
                      {"NSIDERXNS", "0"}, {"SEGMON(VCM)", "SVCM"}, {"FR_M(1).REACTION(TERM-COMB)", "Yes"}};

// The vessel over VCM, PVC and WATER with one feed F1 (or none), the base
// options and then `values`.
struct Vessel {
  Sheet s;
  QZ_ModelType* m = nullptr;
  explicit Vessel(const Values& values, bool feed = true, bool water = true) {
    m = s.Add(Models(), "PVC", "R");
    s.Components("R", {"VCM", "PVC", "WATER"});
    std::string error;
    if (water) {
      EXPECT_TRUE(s.Flowsheet().DeclareList("Water", {"WATER"}, error)) << error;
    }
    if (feed) {
      EXPECT_TRUE(s.Flowsheet().Connect("R", "IN_F", {{"F1", {}}}, error)) << error;
    }
    Values all = kBase;
    all.insert(all.end(), values.begin(), values.end());
    for (const auto& [path, value] : all)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("R", path, value, error)) << path << ": " << error;
    ran = s.Run();
  }
  bool ran = false;
  qzhost::ModelRecord& r() { return s.Record("R"); }
  // The equations of the dynamic form (statements 166 on), in push order.
  // "Vp_eq" names statement 159 of the initialisation form as well: it is
  // 181 only after the statements before it.
  std::vector<const qzhost::EquationRecord*> Dynamic() {
    std::vector<const qzhost::EquationRecord*> out;
    for (const auto& e : r().equations)
      if (Statement(e.name) >= 166 && (e.name != "Vp_eq" || !out.empty())) out.push_back(&e);
    return out;
  }
  std::set<int> Statements() {
    std::set<int> out;
    for (const auto* e : Dynamic()) out.insert(Statement(e->name));
    return out;
  }
  const qzhost::EquationRecord& First(const std::string& name) {
    auto list = qztest::Equations(r(), name);
    EXPECT_FALSE(list.empty()) << name;
    static const qzhost::EquationRecord none;
    return list.empty() ? none : *list[0];
  }
  std::string Stream(const qzhost::EquationRecord& e) { return qztest::Text(r(), e.stream); }
  V NonZeros(const qzhost::EquationRecord& e) { return qztest::NonZeros(r(), e); }
  // The jacket outlet's components.
  V Jacket() {
    V out;
    const SUValue& set = s.Flowsheet().Record("R", "OUT_J")->model->ComponentList().CurrentValue();
    for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
    return out;
  }
  void State(const std::string& path, double value) { s.State("R", path, value); }
  double Residual(const std::string& name, int instance = 0) {
    auto list = qztest::Equations(r(), name);
    EXPECT_GT(static_cast<int>(list.size()), instance) << name;
    if (static_cast<int>(list.size()) <= instance) return NAN;
    return qzhost::EvaluateEquation(*list[static_cast<std::size_t>(instance)], {});
  }
};

std::set<int> Range(int first, int last) {
  std::set<int> out;
  for (int k = first; k <= last; ++k) out.insert(k);
  return out;
}
std::set<int> operator+(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}


// The statements of every dynamic configuration.
const std::set<int> kAlways = Range(168, 189) + Range(195, 198) + Range(254, 257) + Range(279, 285) +
                              std::set<int>{292};

TEST(PvcDynamic, EachOptionBringsItsStatements) {
  struct Case {
    Values values;
    std::set<int> statements;
  };
  const std::set<int> kinetics = Range(265, 269);
  const std::set<int> attributes = std::set<int>{286} + Range(287, 290);
  const std::set<int> duty = {200, 201, 202};
  const std::set<int> calcU = std::set<int>{212} + Range(216, 246) + Range(250, 253);
  for (const Case& c : std::vector<Case>{
           {{}, kAlways + std::set<int>{166, 190} + duty + kinetics + attributes},
           {{{"CHARGESPEC", "Composition"}}, kAlways + std::set<int>{167, 190} + duty + kinetics + attributes},
           {{{"REVERSE_VENT", "No"}}, kAlways + std::set<int>{166, 191, 192, 193} + duty + kinetics + attributes},
           {{{"VENT_VALVE", "No"}}, kAlways + std::set<int>{166, 194} + duty + kinetics + attributes},
           {{{"HEATTRANSFERMODEL", "Constant T"}}, kAlways + std::set<int>{166, 190, 199} + kinetics + attributes},
           {{{"HEATTRANSFERMODEL", "calc fmin"}},
            kAlways + std::set<int>{166, 190} + Range(200, 208) + kinetics + attributes},
           // "Calc U" with a custom impeller, no baffles, an instantaneous jacket.
           {{{"HEATTRANSFERMODEL", "Calc U"}},
            kAlways + std::set<int>{166, 190, 200, 201, 215, 249} + calcU + kinetics + attributes},
           {{{"HEATTRANSFERMODEL", "CALC U"}, {"BAFFLES", "Yes"}, {"JACKETMODEL", "dynamic"}},
            kAlways + std::set<int>{166, 190, 200, 201, 213, 214, 247, 248} + calcU + kinetics + attributes},
           {{{"POLMETHOD", "Procedure"}, {"DISTRIBUTION", "On"}},
            kAlways + std::set<int>{166, 190} + duty + Range(258, 264) + attributes},
           {{{"DISTRIBUTION", "on"}, {"GPC", "On"}},
            kAlways + std::set<int>{166, 190} + duty + kinetics + Range(270, 273) + Range(276, 278) + attributes},
           {{{"DISTRIBUTION", "On"}, {"GPC", "Off"}},
            kAlways + std::set<int>{166, 190} + duty + kinetics + std::set<int>{270, 271} + Range(274, 278) +
                attributes},
           {{{"ATTS", "ZMOM"}}, kAlways + std::set<int>{166, 190, 291} + duty + kinetics},
           {{{"ATTS", "ZMOM,LCB"}}, kAlways + std::set<int>{166, 190, 286, 291} + duty + kinetics},
           {{{"INIT_MODE", "yes"}}, {}},
       }) {
    std::string trace;
    for (const auto& [k, v] : c.values) trace += k + "=" + v + " ";
    SCOPED_TRACE(trace);
    Vessel d(c.values);
    ASSERT_TRUE(d.ran) << d.s.Errors();
    EXPECT_EQ(d.Statements(), c.statements);
    for (const auto* e : d.Dynamic()) EXPECT_EQ(e->group - d.r().firstGroup, 84) << e->name;
  }
}

// Statements 272 to 275 for one chain length: the GPC form carries one
// more factor of the chain length (the loop index #i) than the plain form.
std::string Instant(const char* w, const char* phase, bool polymerPhase, bool gpc, int i) {
  std::string n = "#" + std::to_string(i);
  std::string tb = std::string("[19] ") + phase + ".TAU " + phase + ".BETA";
  std::string share = polymerPhase ? "[20] 1 INSTMONFRAC" : "INSTMONFRAC";
  return std::string("[20] [21] 10000.0 ") + w + "(" + std::to_string(i) + ") [21] 10000.0 [21] [21] " +
         share + " " + tb + " [21] [21] [19] " + phase + ".TAU [21] 0.5 [21] [21] " + phase + ".BETA " +
         tb + " [19] -1 " + n + " " + n + (gpc ? " [21] " + n : std::string()) + " [36] [15] [21] " + tb +
         " " + n;
}

// Every statement's first equation, "Calc U" with baffles and a dynamic
// jacket, a vent that only lets out, the distribution on in its GPC form.
TEST(PvcDynamic, StreamsAreThoseOfTheBalancesHeatTransferAndPolymer) {
  Vessel d({{"REVERSE_VENT", "No"},
            {"HEATTRANSFERMODEL", "Calc U"},
            {"BAFFLES", "Yes"},
            {"JACKETMODEL", "Dynamic"},
            {"DISTRIBUTION", "On"},
            {"GPC", "On"}});
  ASSERT_TRUE(d.ran) << d.s.Errors();
  const std::string j = d.Jacket().at(0);
  const std::vector<std::pair<std::string, std::string>> streams = {
      {"QZ_Eqn166", "[20] MM [44] MMC(VCM) MMC(PVC) MMC(WATER) [0]"},
      {"OutVT_eq", "[20] OUT_V.T T"},
      {"QZ_Eqn169", "[20] OUT_V.Z(VCM) Y(VCM)"},
      {"QZ_Eqn170", "[20] OUT_V.H HV"},
      {"QZ_Eqn171", "[19] -1.0 OUT_V.FRAC"},
      {"D_MC_eq", "[20] [22] $MC(VCM) SC_MC(VCM) [22] [19] [20] [20] [44] [21] IN_F.CONNECTION(F1).F IN_F.CONNECTION(F1).Z(VCM) [0] [21] OUT_V.F Y(VCM) [21] OUT_L.F OUT_L.Z(VCM) RATES(VCM) SC_MC(VCM)"},
      {"Mc_eq", "[20] [22] MC(VCM) SC_MC(VCM) [22] [19] [19] [21] MV Y(VCM) [21] ML1 X1(VCM) [19] [21] ML2 X2(VCM) [21] MLP XP(VCM) SC_MC(VCM)"},
      {"MTot_eq", "[20] M [19] [19] ML1 ML2 [19] MLP MV"},
      {"lf_eq", "[20] LF [19] LF1 LF2"},
      {"V_eq", "[20] V [19] VSLURRY VV"},
      {"Vv_eq", "[20] MV [21] VV RHOV"},
      {"vf_eq", "[20] MV [21] [20] M MLP VF"},
      {"Vslurry_eq", "[20] VSLURRY [19] [19] VL1 VL2 VP"},
      {"Vp_eq", "[20] [22] [21] 1000.0 MLP RHOLP [21] 1000.0 VP"},
      {"Vl1_eq", "[20] ML1 [21] VL1 RHOL1"},
      {"Vl2_eq", "[20] ML2 [21] VL2 RHOL2"},
      {"lf1_eq", "[20] ML1 [21] [20] M MLP LF1"},
      {"lfp_eq", "[20] MLP [21] [19] [19] ML1 ML2 MLP LFP"},
      {"Mcm_eq", "[20] MCM(VCM) [21] ML1 X1(VCM)"},
      {"xmm_eq", "[20] [21] XMM(VCM) MWL1 [21] X1(VCM) MWC(VCM)"},
      {"OutLz_eq", "[20] [21] OUT_L.Z(VCM) [19] [19] ML1 ML2 MLP [19] [19] [21] ML1 X1(VCM) [21] ML2 X2(VCM) [21] MLP XP(VCM)"},
      {"OutLh_eq", "[20] [21] OUT_L.H [19] [19] ML1 ML2 MLP [19] [19] [21] ML1 HL1 [21] ML2 HL2 [21] MLP HLP"},
      {"QZ_Eqn191", "[19] PDROPR [20] OUT_V.P P"},
      {"QZ_Eqn193", "[20] OUT_V.F [21] CV PDROP"},
      {"Mca_eq", "[20] MCA(VCM) [21] ML2 X2(VCM)"},
      {"Mcp_eq", "[20] MCP(VCM) [21] MLP XP(VCM)"},
      {"xmp_eq", "[20] [21] XMP(VCM) MWP [21] XP(VCM) MWC(VCM)"},
      {"xma_eq", "[20] [21] XMA(VCM) MWL2 [21] X2(VCM) MWC(VCM)"},
      {"D_E_eq", "[19] $E [19] [21] OUT_L.F OUT_L.H [20] [21] OUT_V.F HV [19] Q [44] [21] IN_F.CONNECTION(F1).F IN_F.CONNECTION(F1).H [0]"},
      {"E_eq", "[19] E [20] [21] 1e-04 [21] P V [19] [19] [21] MV HV [21] ML1 HL1 [19] [21] ML2 HL2 [21] MLP HLP"},
      {"QZ_Eqn212", "[20] Q_J [21] [22] [21] [21] U_J AMAX_J [21] KW_TO_GJ_HR VSLURRY V [20] OUT_J.T T"},
      {"QZ_Eqn213", "[20] Q_B [21] [21] U_B A_B [20] T_B T"},
      {"QZ_Eqn214", "[20] Q [19] Q_J Q_B"},
      {"QZ_Eqn216", "[20] U_J [22] 1.0 [19] [19] [22] 1 H_R [22] 1 H_J [19] [19] [22] [21] 1000.0 L_J K_J [22] [21] 1000.0 L_PVC K_PVC [22] 1 H_FJ"},
      {"QZ_Eqn217", "[20] [21] 1e-04 NU_R [21] 1e-04 [21] [21] FIMP [24] RE_R AIMP [24] PR_R BIMP"},
      {"QZ_Eqn218", "[20] H_R [22] [21] 0.001 [21] NU_R K_MIX D"},
      {"QZ_Eqn219", "[20] [21] 1e-06 RE_R [22] [21] 1.6666666666666667e-08 [21] [21] [40] DIMP RPM DENS_MIX [21] 0.001 VIS_MIX"},
      {"QZ_Eqn220", "[20] [21] 0.001 DENS_MIX [22] [21] 0.001 MSLURRY VSLURRY"},
      {"QZ_Eqn221", "[20] MWMIX [22] MSLURRY [19] [19] ML1 ML2 MLP"},
      {"QZ_Eqn222", "[20] 1 [22] [19] [19] [21] ML1 MWL1 [21] ML2 MWL2 [21] MLP MWP MSLURRY"},
      {"QZ_Eqn224", "[20] VIS_MIX [21] VIS_WATER [19] 1 [19] [21] 2.5 PHI [21] 7.54 [40] PHI"},
      {"QZ_Eqn225", "[20] PHI [22] VP VSLURRY"},
      {"QZ_Eqn226", "[20] PR_R [22] [21] [22] CP_MIX MWMIX VIS_MIX K_MIX"},
      {"QZ_Eqn228", "[20] K_MIX [22] [21] K_W [20] [19] [21] 2 K_W K_PVC [21] 2 [21] PHI [20] K_W K_PVC [19] [19] [21] 2 K_W K_PVC [21] PHI [20] K_W K_PVC"},
      {"QZ_Eqn229", "[19] -0.164 K_PVC"},
      {"QZ_Eqn233", "[20] DEQ_J [22] DPIPE_J [35] 2.0"},
      {"QZ_Eqn234", "[20] [21] 0.001 VEL_J [22] [22] [22] [21] 0.001 [21] OUT_J.F MW_WATER DENS_J NJACKETS [21] 0.25 [21] PI [40] DEQ_J"},
      {"QZ_Eqn237", "[20] [21] 1e-06 RE_J [22] [21] 2.7777777777777777e-10 [21] [21] DEQ_J VEL_J DENS_J [21] 0.001 VIS_J"},
      {"QZ_Eqn238", "[20] PR_J [22] [21] [22] CP_J MW_WATER VIS_J KW_J"},
      {"QZ_Eqn239", "[20] [21] 0.001 GZ_J [22] [21] 0.001 [21] [21] RE_J PR_J DEQ_J LPIPE_J"},
      {"QZ_Eqn240", "[20] NUL_J [19] 3.66 [22] [21] 0.085 GZ_J [19] 1 [21] 0.047 [24] GZ_J 0.6666666666666666"},
      {"QZ_Eqn241", "[20] [21] 0.001 NUT_J [21] 2.3e-05 [21] [24] RE_J 0.8 [24] PR_J 0.3333333333333333"},
      {"QZ_Eqn242", "[20] NU_J [19] [21] [20] 1 AV NUL_J [21] AV NUT_J"},
      {"QZ_Eqn244", "[20] AV [21] 0.5 [20] 1 [27] [22] [20] RE_ RE_MIN RE_MIN"},
      {"QZ_Eqn245", "[20] H_J [22] [21] 0.001 [21] NU_J KW_J DEQ_J"},
      {"QZ_Eqn246", "[20] T_J OUT_J.T"},
      {"QZ_Eqn247", "[19] $E_J [19] Q_J [20] [21] OUT_J.F OUT_J.H [21] IN_J.F IN_J.H"},
      {"QZ_Eqn248", "[20] E_J [21] [22] [21] VOL_J DENS_J MW_WATER OUT_J.H"},
      {"QZ_Eqn251", "[20] OUT_J.F IN_J.F"},
      {"QZ_Eqn252", "[19] -1.0 OUT_J.Z({j})"},
      {"QZ_Eqn253", "[20] OUT_J.P IN_J.P"},
      {"D_MSc_eq", "[20] [21] 0.001 $MSC(ZMOM) [21] 0.001 RSC(ZMOM)"},
      {"PolScalar_eq", "[20] MSC(ZMOM) [21] OUT_L.POLSCALAR(ZMOM) [19] 1e-05 MMC(PVC)"},
      {"D_MSg_eq", "[20] [21] 0.001 $MSG(SVCM,SFLOW) [21] 0.001 RSG(SVCM,SFLOW)"},
      {"PolSeg_eq", "[20] MSG(SVCM,SFLOW) [21] OUT_L.POLSEG(SVCM,SFLOW) [19] 1e-05 MMC(PVC)"},
      {"QZ_Eqn265", "[20] RATES(VCM) [19] [19] [21] FR_M(1).RATES(VCM) VL1 [21] FR_P(1).RATES(VCM) VP RATEZEQ(VCM)"},
      {"QZ_Eqn266", "[20] RSC(ZMOM) [19] [21] FR_M(1).RSCALAR(ZMOM) VL1 [21] FR_P(1).RSCALAR(ZMOM) VP"},
      {"QZ_Eqn267", "[20] RSG(SVCM,SFLOW) [19] [21] FR_M(1).RSEG(SVCM,SFLOW) VL1 [21] FR_P(1).RSEG(SVCM,SFLOW) VP"},
      {"QZ_Eqn268", "[20] [22] $MASS_POL_MON MWC(PVC) [21] FR_M(1).RATES(PVC) VL1"},
      {"QZ_Eqn269", "[20] [22] $MASS_POL_POL MWC(PVC) [21] FR_P(1).RATES(PVC) VP"},
      {"QZ_Eqn270", "[20] INSTMONFRAC [22] $MASS_POL_MON [19] $MASS_POL_MON $MASS_POL_POL"},
      {"QZ_Eqn271", "[20] OUT_L.W(3) W(3)"},
      {"QZ_Eqn276", "[20] [21] 1000.0 WC_INST(1) [21] 1000.0 [19] WINST_M(1) WINST_P(1)"},
      {"QZ_Eqn277", "[20] [21] 1000.0 $WM(1) [21] 1000.0 [21] WC_INST(1) RATES(PVC)"},
      {"QZ_Eqn278", "[20] [21] 1000.0 WM(1) [21] 1000.0 [21] W(1) MC(PVC)"},
      {"cnvrsn_eq", "[20] [21] CONVERSION [19] MMC(PVC) MMC(VCM) [21] 100 MMC(PVC)"},
      {"QZ_Eqn280", "[20] [22] [21] 0.001 ZMOMC POLSCALES(ZMOM) OUT_L.POLSCALAR(ZMOM)"},
      {"QZ_Eqn281", "[20] [22] [21] 0.001 SFLOWC(SVCM) POLSCALES(SFLOW) OUT_L.POLSEG(SVCM,SFLOW)"},
      {"sfrac_eq", "[20] SFRAC(SVCM) [22] SFLOWC(SVCM) [19] 1e-10 [44] SFLOWC(SVCM) [0]"},
      {"QZ_Eqn283", "[20] [21] 0.001 DPN [22] [21] 0.001 [44] SFLOWC(SVCM) [0] [19] 1e-10 ZMOMC"},
      {"QZ_Eqn284", "[20] MWSEG [44] [21] MWSG(SVCM) SFRAC(SVCM) [0]"},
      {"QZ_Eqn285", "[20] [21] 0.001 DPN [22] [21] 0.001 MWN MWSEG"},
      {"QZ_Eqn286", "[20] FLCB [22] [21] 1000.0 MSC(LCB) [19] 1e-10 [44] MSG(SVCM,SFLOW) [0]"},
      {"QZ_Eqn287", "[20] [22] SMOMC POLSCALES(SMOM) OUT_L.POLSCALAR(SMOM)"},
      {"QZ_Eqn288", "[20] [21] 0.001 DPW [22] SMOMC [19] 1e-10 [44] SFLOWC(SVCM) [0]"},
      {"QZ_Eqn289", "[20] [21] 0.001 DPW [22] [21] 0.001 MWW MWSEG"},
      {"QZ_Eqn290", "[20] [21] 0.001 [21] PDI DPN [21] 0.001 DPW"},
      {"QZ_Eqn292", "[20] IV [21] APRIME [24] MWW KPRIME"},
  };
  for (const auto& [name, text] : streams) {
    std::string expected = std::regex_replace(text, std::regex("\\{j\\}"), j);
    EXPECT_EQ(d.Stream(d.First(name)), expected) << name;
  }
  EXPECT_EQ(d.Stream(d.First("QZ_Eqn272")), Instant("WINST_M", "FR_M(1)", false, true, 1));
  EXPECT_EQ(d.Stream(*qztest::Equations(d.r(), "QZ_Eqn273").at(1)), Instant("WINST_P", "FR_P(1)", true, true, 3));
  // One equation per instance: a component, a jacket component, a chain length.
  EXPECT_EQ(qztest::Equations(d.r(), "D_MC_eq").size(), 3u);
  EXPECT_EQ(qztest::Equations(d.r(), "QZ_Eqn252").size(), d.Jacket().size());
  EXPECT_EQ(qztest::Equations(d.r(), "QZ_Eqn272").size(), 2u);
  EXPECT_EQ(qztest::Equations(d.r(), "QZ_Eqn271").size(), 1u);  // only 3 lies in both sets
}

TEST(PvcDynamic, ThePlainDistributionLacksTheGpcFactor) {
  Vessel d({{"DISTRIBUTION", "On"}, {"GPC", "off"}});
  ASSERT_TRUE(d.ran) << d.s.Errors();
  for (int n : {0, 1}) {
    int i = n == 0 ? 1 : 3;
    const auto& m = *qztest::Equations(d.r(), "QZ_Eqn274").at(static_cast<std::size_t>(n));
    const auto& p = *qztest::Equations(d.r(), "QZ_Eqn275").at(static_cast<std::size_t>(n));
    EXPECT_EQ(d.Stream(m), Instant("WINST_M", "FR_M(1)", false, false, i));
    EXPECT_EQ(d.Stream(p), Instant("WINST_P", "FR_P(1)", true, false, i));
    EXPECT_EQ(m.stream.size(), 35u);
    EXPECT_EQ(p.stream.size(), 37u);
  }
}

// The set-up registers every operand in push order: repeats, derivatives,
// the chain length's loop index, and a feed sum without feeds.
TEST(PvcDynamic, NonZerosFollowThePushedOperands) {
  Vessel d({{"DISTRIBUTION", "On"}, {"GPC", "On"}}, false);
  ASSERT_TRUE(d.ran) << d.s.Errors();
  EXPECT_EQ(d.NonZeros(d.First("D_MC_eq")),
            V({"$MC(VCM)", "SC_MC(VCM)", "OUT_V.F", "Y(VCM)", "OUT_L.F", "OUT_L.Z(VCM)", "RATES(VCM)",
               "SC_MC(VCM)"}));
  EXPECT_EQ(d.Stream(d.First("D_MC_eq")),
            "[20] [22] $MC(VCM) SC_MC(VCM) [22] [19] [20] [20] [44] [0] [21] OUT_V.F Y(VCM) [21] OUT_L.F "
            "OUT_L.Z(VCM) RATES(VCM) SC_MC(VCM)");
  EXPECT_EQ(d.NonZeros(d.First("D_E_eq")), V({"$E", "OUT_L.F", "OUT_L.H", "OUT_V.F", "HV", "Q"}));
  EXPECT_EQ(d.NonZeros(d.First("OutLz_eq")),
            V({"OUT_L.Z(VCM)", "ML1", "ML2", "MLP", "ML1", "X1(VCM)", "ML2", "X2(VCM)", "MLP", "XP(VCM)"}));
  EXPECT_EQ(d.NonZeros(d.First("QZ_Eqn270")),
            V({"INSTMONFRAC", "$MASS_POL_MON", "$MASS_POL_MON", "$MASS_POL_POL"}));
  const auto& third = *qztest::Equations(d.r(), "QZ_Eqn272").at(1);
  EXPECT_EQ(d.NonZeros(third),
            V({"WINST_M(3)", "INSTMONFRAC", "FR_M(1).TAU", "FR_M(1).BETA", "FR_M(1).TAU", "FR_M(1).BETA",
               "FR_M(1).TAU", "FR_M(1).BETA", "#3", "#3", "#3", "FR_M(1).TAU", "FR_M(1).BETA", "#3"}));
  EXPECT_EQ(d.NonZeros(d.First("QZ_Eqn283")), V({"DPN", "SFLOWC(SVCM)", "ZMOMC"}));
  EXPECT_EQ(d.NonZeros(d.First("QZ_Eqn292")), V({"IV", "APRIME", "MWW", "KPRIME"}));
}

// Each procedure statement: its name, identifier, group, output and the
// variables it reads, in argument order.
TEST(PvcDynamic, ProcedureStatementsCallTheirRoutines) {
  struct Case {
    Values values;
    std::string name;
    int id;
    std::string text;  // after the routine's name; {j} a jacket component
  };
  const Values calcU = {{"HEATTRANSFERMODEL", "Calc U"}};
  const std::string jacket = "OUT_J.T OUT_J.P OUT_J.Z({j})";
  for (const Case& c : std::vector<Case>{
           {{}, "Beta_pr[1]", 804970672, "QL81IF_spdivi 1] BETA LF1 LF"},
           {{{"REVERSE_VENT", "No"}}, "QZ_Eqn192[1]", 804975712, "PLIMIT 1] PDROP PDROPR"},
           {{{"HEATTRANSFERMODEL", "Calc Fmin"}}, "QZ_Eqn207[1]", 804977280, "PENTH_MOL_LIQ 1] OUT_J.H " + jacket},
           {{{"HEATTRANSFERMODEL", "Calc Fmin"}}, "QZ_Eqn208[1]", 804974256, "PENTH_MOL_LIQ 1] IN_J.H TCOLD OUT_J.P OUT_J.Z({j})"},
           {calcU, "QZ_Eqn223[1]", 804978960, "PVISC_LIQ 1] VIS_WATER T P X2(VCM) X2(PVC) X2(WATER)"},
           {calcU, "QZ_Eqn227[1]", 804973472,
            "PCP_MOL_LIQP 1] CP_MIX T P OUT_L.Z(VCM) OUT_L.Z(PVC) OUT_L.Z(WATER) ZMOMC SFLOWC(SVCM) SMOMC"},
           {calcU, "QZ_Eqn230[1]", 804975488, "PCOND_LIQ 1] K_W T P X2(VCM) X2(PVC) X2(WATER)"},
           {calcU, "QZ_Eqn231[1]", 804976160, "PVISC_LIQ 1] VIS_J " + jacket},
           {calcU, "QZ_Eqn232[1]", 804978848, "PCOND_LIQ 1] KW_J " + jacket},
           {calcU, "QZ_Eqn235[1]", 804973248, "PDENS_MASS_LIQ 1] DENS_J " + jacket},
           {calcU, "QZ_Eqn236[1]", 804973696, "PCP_MOL_LIQ 1] CP_J " + jacket},
           {calcU, "QZ_Eqn243[1]", 804976384, "PLIMIT 1] RE_ RE_J"},
           {calcU, "QZ_Eqn250[1]", 804976496, "PENTH_MOL_LIQ 1] OUT_J.H " + jacket},
           {{{"POLMETHOD", "procedure"}}, "QZ_Eqn258[1_1]", 804979632,
            "PREACTIONP_MOL 1] RIM(VCM) T P X1(VCM) X1(PVC) X1(WATER) OUT_L.POLSCALAR(ZMOM) "
            "OUT_L.POLSCALAR(SMOM) OUT_L.POLSCALAR(LCB) OUT_L.POLSEG(SVCM,SFLOW)"},
           {{{"POLMETHOD", "procedure"}}, "QZ_Eqn259[3_1]", 804974032,
            "PREACTIONP_MOL 7] RSGP(SVCM,SFLOW) T P XP(VCM) XP(PVC) XP(WATER) OUT_L.POLSCALAR(ZMOM) "
            "OUT_L.POLSCALAR(SMOM) OUT_L.POLSCALAR(LCB) OUT_L.POLSEG(SVCM,SFLOW)"},
       }) {
    SCOPED_TRACE(c.name);
    Vessel d(c.values);
    ASSERT_TRUE(d.ran) << d.s.Errors();
    const auto& e = d.First(c.name);
    EXPECT_TRUE(e.procedure);
    EXPECT_EQ(e.procStatement, c.id);
    EXPECT_EQ(e.group - d.r().firstGroup, 84);
    std::string jacketZ;
    for (const auto& i : d.Jacket()) jacketZ += (jacketZ.empty() ? "OUT_J.Z(" : " OUT_J.Z(") + i + ")";
    std::string text = std::regex_replace(c.text, std::regex("OUT_J\\.Z\\(\\{j\\}\\)"), jacketZ);
    std::string stream = d.Stream(e);
    ASSERT_GE(stream.size(), text.size());
    EXPECT_EQ(stream.substr(stream.size() - text.size()), text);
  }
  // Seven outputs per phase: three components, three attributes, one
  // segment attribute.
  Vessel d(Values{{"POLMETHOD", "Procedure"}});
  ASSERT_TRUE(d.ran) << d.s.Errors();
  int m = 0, p = 0;
  for (const auto& e : d.r().equations) {
    m += Statement(e.name) == 258;
    p += Statement(e.name) == 259;
  }
  EXPECT_EQ(m, 7);
  EXPECT_EQ(p, 7);
}

// At a state built by hand the balances, the slurry's properties and the
// jacket's correlations come out at zero.
TEST(PvcDynamic, ResidualsVanishAtAConsistentState) {
  Vessel d({{"HEATTRANSFERMODEL", "Calc U"}, {"JACKETMODEL", "Dynamic"}});
  ASSERT_TRUE(d.ran) << d.s.Errors();
  // Holdups of the four phases and their volumes and fractions.
  const double ml1 = 3.0, ml2 = 5.0, mlp = 2.0, mv = 1.0, m = ml1 + ml2 + mlp + mv;
  for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
           {"ML1", ml1}, {"ML2", ml2}, {"MLP", mlp}, {"MV", mv}, {"M", m},
           {"LF1", ml1 / (m - mlp)}, {"LF2", ml2 / (m - mlp)}, {"LF", (ml1 + ml2) / (m - mlp)},
           {"VF", mv / (m - mlp)}, {"LFP", mlp / (ml1 + ml2 + mlp)},
           {"VL1", 0.3}, {"VL2", 0.1}, {"VP", 0.2}, {"VSLURRY", 0.6}, {"VV", 0.4}, {"V", 1.0},
           {"X1(VCM)", 0.9}, {"X2(VCM)", 0.1}, {"XP(VCM)", 0.5},
           {"OUT_L.Z(VCM)", (ml1 * 0.9 + ml2 * 0.1 + mlp * 0.5) / (ml1 + ml2 + mlp)},
           {"HL1", -10.0}, {"HL2", -20.0}, {"HLP", -30.0},
           {"OUT_L.H", (ml1 * -10.0 + ml2 * -20.0 + mlp * -30.0) / (ml1 + ml2 + mlp)},
           {"MWL1", 62.5}, {"MWL2", 18.0}, {"MWP", 70.0},
           {"MSLURRY", ml1 * 62.5 + ml2 * 18.0 + mlp * 70.0},
           {"MWMIX", (ml1 * 62.5 + ml2 * 18.0 + mlp * 70.0) / (ml1 + ml2 + mlp)},
           {"PHI", 0.2 / 0.6}, {"VIS_WATER", 0.8},
           {"VIS_MIX", 0.8 * (1 + 2.5 / 3 + 7.54 / 9)},
           {"K_W", 0.6}, {"K_PVC", 0.164},
           {"DPIPE_J", 0.1}, {"DEQ_J", 0.1 / std::sqrt(2.0)},
           {"GZ_J", 0.0}, {"NUL_J", 3.66},
           {"OUT_J.F", 7.0}, {"IN_J.F", 7.0}, {"OUT_J.P", 2.0}, {"IN_J.P", 2.0},
           {"MWW", 1.0e5}, {"APRIME", 0.00024}, {"KPRIME", 0.7}, {"IV", 0.00024 * std::pow(1.0e5, 0.7)}})
    d.State(path, value);
  // Maxwell's conductivity of the slurry.
  const double kw = 0.6, kp = 0.164, phi = 0.2 / 0.6;
  d.State("K_MIX", kw * (2 * kw + kp - 2 * phi * (kw - kp)) / (2 * kw + kp + phi * (kw - kp)));
  for (const char* name : {"MTot_eq", "lf_eq", "V_eq", "vf_eq", "Vslurry_eq", "lf1_eq", "lfp_eq", "OutLz_eq",
                           "OutLh_eq", "QZ_Eqn221", "QZ_Eqn222", "QZ_Eqn224", "QZ_Eqn225", "QZ_Eqn228",
                           "QZ_Eqn229", "QZ_Eqn233", "QZ_Eqn240", "QZ_Eqn251", "QZ_Eqn253",
                           "QZ_Eqn292"})
    EXPECT_NEAR(d.Residual(name), 0.0, 1e-9) << name;
  // The laminar-turbulent weight rises along a half cosine: 0 at RE_MIN,
  // one half midway across the range, 1 at its end.
  d.State("RE_MIN", 2100.0);
  for (auto [x, av] : std::vector<std::pair<double, double>>{{0.0, 0.0}, {std::numbers::pi / 2, 0.5}, {std::numbers::pi, 1.0}}) {
    d.State("RE_", 2100.0 * (1 + x));
    d.State("AV", av);
    EXPECT_NEAR(d.Residual("QZ_Eqn244"), 0.0, 1e-12) << x;
  }
  // A fraction off its balance shows: the residual is not zero by accident.
  d.State("LFP", 0.5);
  EXPECT_NEAR(d.Residual("lfp_eq"), mlp - (ml1 + ml2 + mlp) * 0.5, 1e-12);
}

// An attribute that the polymer statements name but the vessel lacks stops
// the run with an error naming the element, in both walks alike.
TEST(PvcDynamic, AMissingAttributeIsAnErrorNamingIt) {
  Vessel d(Values{{"POLYATTSEL", "SFLOW,SMOM,LCB"}});
  EXPECT_FALSE(d.ran);
  EXPECT_NE(d.s.Errors().find("POLSCALES(ZMOM) has no element"), std::string::npos) << d.s.Errors();
}

// A jacket without cooling-water components: no composition equation, and
// the enthalpy calls still give their one equation over an empty array.
TEST(PvcDynamic, AnEmptyCoolingListLeavesTheJacketCompositionOut) {
  Vessel d({{"HEATTRANSFERMODEL", "Calc Fmin"}}, true, false);
  ASSERT_TRUE(d.ran) << d.s.Errors();
  EXPECT_TRUE(d.Jacket().empty());
  EXPECT_TRUE(qztest::Equations(d.r(), "QZ_Eqn206").empty());
  EXPECT_EQ(d.Stream(d.First("QZ_Eqn207[1]")), "[proc PENTH_MOL_LIQ 1] OUT_J.H OUT_J.T OUT_J.P");
  EXPECT_EQ(d.Stream(d.First("QZ_Eqn208[1]")), "[proc PENTH_MOL_LIQ 1] IN_J.H TCOLD OUT_J.P");
}

}  // namespace
