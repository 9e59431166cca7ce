// The two-phase pipe segment, driven through its exported factory inside an
// enclosing model that declares every property it links to: its members,
// the sets its arrays run over, its assignments and its first twenty
// statements.

#include "pipe/pipe_int2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "tests/column/column_support.h"
#include "tests/pipe/pipe_int2_support.h"
#include "tests/pipe/pipe_support.h"
#include "tests/support/support.h"

namespace {

using V = std::vector<std::string>;
using qztest::Indices;
using qztest::Segment;
using qztest::Sets;

TEST(PipeInt2, RegistersItsGlobalsLinksAndMembersInOrder) {
  Segment p(Sets{{"NPTS", "3"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  QZ_ModelType* m = p.model;
  ASSERT_EQ(m->PropertyCount(), 208);
  V names;
  for (int i = 0; i < m->PropertyCount(); ++i) {
    names.push_back(m->Property(i)->Name());
    EXPECT_EQ(m->Property(i)->Direction(), 0) << names.back();
  }
  EXPECT_EQ(V(names.begin(), names.begin() + 10),
            (V{"DELTA_T", "EPS", "GLOBALPDRIVEN", "GLOBALRFLOW", "GLOBALTIMESCALER", "LARGE", "ONE",
               "P_MAX", "PI", "T_MAX"}));
  EXPECT_EQ(V(names.begin() + 15, names.begin() + 22),
            (V{"UCF18", "UCF3", "UCF5", "UCF6", "UEC1", "ZERO", "ANGLE"}));
  EXPECT_EQ(names[49], "VALIDPHASES");
  EXPECT_EQ(names[50], "TIMESCALER");
  EXPECT_EQ(names[57], "AREA_");
  EXPECT_EQ(names[173], "OUT_P_AVREV");
  // Each property sub-model's set just before its array.
  EXPECT_EQ(V(names.begin() + 174, names.begin() + 189),
            (V{"QZ_PVAP__SET1", "PVAP_", "QZ_PLIQ__SET1", "PLIQ_", "QZ_PLIQW__SET1", "PLIQW_",
               "QZ_PFLASH2__SET1", "PFLASH2_", "QZ_PFLASH2W__SET1", "PFLASH2W_", "QZ_PFLASH3__SET1",
               "PFLASH3_", "POLYMER", "SEGMENTS", "PS"}));
  EXPECT_EQ(names[207], "OUT_P_SFLOWC");

  auto type = [&](const char* n) { return std::string(m->FindProperty(n)->TypeName()); };
  EXPECT_EQ(type("QAD"), "QZ_External<QZ_HEAT_FLUX_LIN>");
  EXPECT_EQ(type("HTOPT"), "QZ_External<QZ_PIPHTOPTION>");
  EXPECT_EQ(type("EQHEATCAP"), "QZ_External<QZ_YESNO>");
  EXPECT_EQ(type("EQUIPCP"), "QZ_External<QZ_CP_MASS>");
  EXPECT_EQ(type("VELFRACOUT"), "QZ_FRACTIONPOSNEG");
  EXPECT_EQ(type("MC_"), "QZ_ARRAY_IS<QZ_HOLDUP_MOL,QZ_HOLDUP_MOL>");
  EXPECT_EQ(type("PLIQW_"), "QZ_ARRAY_I<QZ_PROPS_LWE,QZ_PROPS_LWE>");
  EXPECT_EQ(type("PS"), "QZ_ARRAY_S<QZ_REALPARAMETER,QZ_REALPARAMETER>");

  auto description = [&](const char* n) {
    const char* d = m->FindProperty(n)->Description();
    return d ? std::string(d) : std::string("(null)");
  };
  for (auto [n, d] : std::vector<std::pair<const char*, const char*>>{
           {"GLOBALRFLOW", "Simulation supports reverse flow"},
           {"T_MIN", "Temperature lower limit (C)"},
           {"BETA_", "Moles liquid 1/ total moles liquid"},
           {"ML_FAC1_", "Liquid volume fraction"},
           {"LFVOL_", "Liquid volume fraction"},
           {"VISCB", "Viscosity fitting constant"},
           {"QENV_", "Rate of heat transfer from vessel wall to environment"},
           {"PS", "Polymer parachor"},
           {"ANGLE", "(null)"},
           {"TIMESCALER", "(null)"},
           {"DPIN", "(null)"},
           {"VELFRACIN", "(null)"},
           {"IN_F_Z", "(null)"},
           {"PFLASH2_", "(null)"},
           {"QZ_PFLASH2__SET1", "(null)"},
       })
    EXPECT_EQ(description(n), d) << n;
}

TEST(PipeInt2, SizesItsArraysOverPointsComponentsAndSegments) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    Segment p(Sets{{"NPTS", std::to_string(n)}}, {"A", "B", "C"});
    auto* seg = dynamic_cast<QZ_PIPE_INT2*>(p.model);
    ASSERT_NE(seg, nullptr);
    QZ_StrSetValue segments;
    segments.Add("S1");
    segments.Add("S2");
    seg->ComponentList().Options().Set("SEGMENTS", segments);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    for (const char* a : {"AREA_", "DP_FR_", "F_", "L_PROF", "T_", "TWALL_", "WP", "ZMOMC_"})
      EXPECT_EQ(p.count(a), n + 1) << a;
    for (const char* a : {"DV_", "E_", "ERO_VEL_", "M_", "MOM_", "V_", "VV_"})
      EXPECT_EQ(p.count(a), n - 1) << a;
    EXPECT_EQ(p.count("MC_"), 3 * (n - 1));
    for (const char* a : {"X_", "Y_", "Z_", "X_NP_"}) EXPECT_EQ(p.count(a), 3 * (n + 1)) << a;
    for (const char* a : {"IN_F_Z", "OUT_P_ZREV", "MWC", "X_P_"}) EXPECT_EQ(p.count(a), 3) << a;
    for (const char* a : {"PS", "IN_F_SFLOWC", "OUT_P_SFLOWC"}) EXPECT_EQ(p.count(a), 2) << a;
    EXPECT_EQ(p.count("SFLOWC_"), 2 * (n + 1));
    EXPECT_EQ(p.count("MSEG_"), 2 * (n + 1));
    // The default phases, "Vapor-Liquid": one two-phase flash per point.
    EXPECT_EQ(p.count("PFLASH2_"), n + 1);
    for (const char* a : {"PVAP_", "PLIQ_", "PLIQW_", "PFLASH2W_", "PFLASH3_"})
      EXPECT_EQ(p.count(a), 0) << a;
  }
  // Without segments on the list the polymer arrays over them are empty.
  Segment plain(Sets{{"NPTS", "2"}});
  ASSERT_TRUE(plain.s.Run()) << plain.s.Errors();
  EXPECT_EQ(plain.count("PS"), 0);
  EXPECT_EQ(plain.count("MSEG_"), 0);
}

TEST(PipeInt2, TheValidPhasesPickOnePropertySubModelArray) {
  const V arrays = {"PVAP_", "PLIQ_", "PLIQW_", "PFLASH2_", "PFLASH2W_", "PFLASH3_"};
  struct Case {
    const char* phases;
    int made;  // index into arrays, -1 for none
  };
  for (const Case& c : {Case{"Vapor-Only", 0}, Case{"liquid-only", 1}, Case{"Liquid-FreeWater", 2},
                        Case{"vapor-liquid", 3}, Case{"VAPOR-LIQUID-FREEWATER", 4},
                        Case{"Vapor-Liquid-Liquid", 5}, Case{"Liquid-Liquid", -1}}) {
    SCOPED_TRACE(c.phases);
    Segment p(Sets{{"NPTS", "3"}, {"VALIDPHASES", c.phases}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(p.count(arrays[k].c_str()), k == c.made ? 4 : 0) << arrays[k];
    // Each set sized before the segment's assignments (the host records that
    // pass) and again after them.
    std::map<int, V> sets;
    for (const auto& line : p.lines()) {
      int ordinal = std::stoi(line);
      if (ordinal >= 22 && ordinal <= 27) sets[ordinal].push_back(line.substr(line.find(' ') + 1));
    }
    ASSERT_EQ(sets.size(), 6u);
    for (int k = 0; k < 6; ++k) {
      const std::string name = "QZ_" + arrays[k] + "_SET1=";
      const std::string want = name + (k == c.made ? "{0,1,2,3}" : "{}");
      EXPECT_EQ(sets[22 + k], V{want}) << name;
      EXPECT_EQ(std::string(p.model->FindProperty(("QZ_" + arrays[k] + "_SET1").c_str())
                                ->AsSet()
                                ->CurrentValue()
                                .Text()),
                k == c.made ? "{0,1,2,3}" : "{}");
    }
  }
}

TEST(PipeInt2, AssignsTheGlobalsThenItsDefaultsInOrdinalOrder) {
  Segment p(Sets{{"NPTS", "2"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  V order;  // each ordinal where it first comes
  for (const auto& a : p.r().assignments)
    if (std::find(order.begin(), order.end(), std::to_string(a.ordinal)) == order.end())
      order.push_back(std::to_string(a.ordinal));
  // Neither polymer properties nor initialisation: the globals, the
  // property sub-models' sets, 28 to 77, the holdup, duty, momentum and
  // pressure specifications (no duty: adiabatic), the density bounds of the
  // default phases (none) and the polymer sets.
  V want;
  for (int k = 1; k <= 77; ++k) want.push_back(std::to_string(k));
  for (const char* k : {"80", "83", "93", "95", "96", "100", "101"}) want.push_back(k);
  EXPECT_EQ(order, want);
  for (const char* line : {"1 DELTA_T=5.0",
                           "5 GLOBALTIMESCALER=3600.0",
                           "9 PI=3.141593",
                           "16 UCF18=1e+06",
                           "21 ZERO=0.0",
                           "28 TIMESCALER=3600.0",
                           "29 POLYMERPROP=\"No\"",
                           "32 UOM=1",
                           "33 NPOINTS={1}",
                           "34 NRANGE={0,1,2}",
                           "35 DPIN.SPEC=Fixed",
                           "36 DPIN=0.0",
                           "37 E_(1).SPEC=RateInitial",
                           "39 MC_(1,B).SPEC=RateInitial",
                           "41 MOM_(1).SPEC=RateInitial",
                           "42 P_(2).RECORD=true",
                           "47 SLIP_(0).UPPER=1e+06",
                           "49 TWALL_(1).SPEC=Initial",
                           "50 VAPVISC.SPEC=Fixed",
                           "54 X_(2,B)=0.5",
                           "58 Z_(0,A)=0.5",
                           "62 IN_F_ZREV(B)=0.5",
                           "66 OUT_P_SLIP=1.0",
                           "69 F_(0).LOWER=0.0",
                           "75 VELV_(2).LOWER=0.0",
                           "77 OUT_P_F.LOWER=0.0",
                           "100 POLYMER={}",
                           "101 SEGMENTS={}"})
    EXPECT_TRUE(p.has(line)) << line;
}

TEST(PipeInt2, TheStartUpStageAndTheOptionsChooseTheSpecifications) {
  struct Case {
    Sets sets;
    V lines;               // assignments made
    std::set<int> absent;  // ordinals not assigned
  };
  const std::vector<Case> cases = {
      // Initialised, dynamic, homogeneous: holdups and momentum integrated.
      {{{"INITIALIZE", "No"}, {"MOMTYPE", "Dynamic"}, {"MOMCALC", "Homogeneous"}},
       {"78 MC_(1,A).SPEC=RateInitial", "81 E_(1).SPEC=RateInitial", "89 MOM_(1).SPEC=RateInitial"},
       {79, 80, 82, 83, 90, 91, 92, 93}},
      {{{"INITIALIZE", "stage3"}, {"MOMTYPE", "Dynamic"}, {"MOMCALC", "Separated"}},
       {"79 MC_(1,A).SPEC=RateInitial", "82 E_(1).SPEC=RateInitial", "90 MOM_(1).SPEC=RateInitial"},
       {78, 80, 81, 83, 89, 91, 92, 93}},
      // A steady momentum balance leaves the momentum free.
      {{{"INITIALIZE", "No"}, {"MOMTYPE", "Steady"}, {"VALIDPHASES", "Vapor-Only"}},
       {"78 MC_(1,B).SPEC=RateInitial", "91 MOM_(1).SPEC=Free", "97 RHOML_(0).UPPER=1000"},
       {89, 90, 92, 93, 98, 99}},
      {{{"INITIALIZE", "No"}, {"MOMTYPE", "Steady"}, {"MOMCALC", "Separated"}},
       {"92 MOM_(1).SPEC=Free"},
       {89, 90, 91, 93}},
      // The start-up stages solve for the holdups.
      {{{"INITIALIZE", "Stage1"}, {"MOMTYPE", "Dynamic"}, {"VALIDPHASES", "Liquid-Only"}},
       {"80 MC_(1,A).SPEC=Free", "83 E_(1).SPEC=Free", "93 MOM_(1).SPEC=Free",
        "98 RHOMV_(2).UPPER=5e+05"},
       {78, 79, 81, 82, 89, 90, 91, 92, 97, 99}},
      {{{"INITIALIZE", "Stage2"}, {"VALIDPHASES", "Liquid-FreeWater"}},
       {"80 MC_(1,B).SPEC=Free", "83 E_(1).SPEC=Free", "93 MOM_(1).SPEC=Free",
        "99 RHOMV_(0).UPPER=5e+05"},
       {78, 79, 81, 82, 97, 98}},
      // A pressure-driven segment in a reverse-flow flowsheet: no flow
      // bounds, the inlet pressure difference fixed.
      {{{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
       {"94 DPIN.SPEC=Fixed"},
       {69, 70, 71, 72, 73, 74, 75, 76, 77, 95, 96}},
      {{{"GLOBALRFLOW", "true"}, {"PDRIVEN", "false"}},
       {"69 F_(1).LOWER=0.0", "95 DPIN.SPEC=Free", "96 OUT_P_P.SPEC=Fixed"},
       {94}},
      {{{"PDRIVEN", "true"}}, {"76 IN_F_F.LOWER=0.0", "94 DPIN.SPEC=Fixed"}, {95, 96}},
      // The required duty by the heat-transfer options.
      {{{"HTOPT", "Adiabatic"}}, {}, {84, 85, 86, 87, 88}},
      {{{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}, {"EQHEATCAP", "Yes"}},
       {"84 TWALL_(2)=25.0", "85 QR_(0).SPEC=Free"},
       {86, 87, 88}},
      {{{"HTOPT", "thermal"}, {"HTSPEC", "Yes"}}, {"86 QR_(1).SPEC=Free"}, {84, 85, 87, 88}},
      {{{"HTOPT", "Thermal"}, {"HFLUX", "Yes"}}, {"87 QR_(2).SPEC=Free"}, {84, 85, 86, 88}},
      {{{"HTOPT", "Thermal"}}, {"88 QR_(0).SPEC=Fixed"}, {84, 85, 86, 87}},
  };
  for (const Case& c : cases) {
    Sets sets = c.sets;
    sets.insert(sets.begin(), {"NPTS", "2"});
    std::string trace;
    for (const auto& [n, v] : c.sets) trace += n + "=" + v + " ";
    SCOPED_TRACE(trace);
    Segment p(sets);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    for (const auto& line : c.lines) EXPECT_TRUE(p.has(line)) << line;
    auto made = p.ordinals();
    for (int k : c.absent) EXPECT_EQ(made.count(k), 0u) << k;
  }
  // One element: no interior point, so no holdup or momentum specifications.
  Segment one(Sets{{"NPTS", "1"}, {"INITIALIZE", "No"}});
  ASSERT_TRUE(one.s.Run()) << one.s.Errors();
  for (int k : {37, 38, 39, 40, 41, 78, 79, 80, 81, 82, 83, 89, 90, 91, 92, 93})
    EXPECT_EQ(one.ordinals().count(k), 0u) << k;
}

TEST(PipeInt2, PolymerPropertiesSpecifyTheAttributesAndTellTheSubModels) {
  struct Case {
    const char* phases;
    const char* initialize;
    V lines;
    std::set<int> absent;
  };
  for (const Case& c : std::vector<Case>{
           {"Vapor-Liquid",
            "No",
            {"103 MZMOM_(0).SPEC=RateInitial", "105 MSEG_(2,S2).SPEC=RateInitial",
             "113 PFLASH2_(0).POLYMER_PRESENT=\"yes\"", "114 PFLASH2_(2).SEGMENTS={\"S1\",\"S2\"}",
             "102 PS(S2)=181.8"},
            {106, 107, 108, 109, 111, 115, 117}},
           {"Liquid-Only",
            "Stage1",
            {"106 MZMOM_(1).SPEC=Free", "108 MSEG_(0,S1).SPEC=Free",
             "109 PLIQ_(1).POLYMER_PRESENT=\"yes\"", "110 PLIQ_(1).SEGMENTS={\"S1\",\"S2\"}"},
            {103, 104, 105, 113}},
           {"Liquid-FreeWater", "No", {"111 PLIQW_(2).POLYMER_PRESENT=\"yes\""}, {109, 113}},
           {"Vapor-Liquid-FreeWater", "No", {"116 PFLASH2W_(0).SEGMENTS={\"S1\",\"S2\"}"}, {}},
           {"Vapor-Liquid-Liquid", "No", {"117 PFLASH3_(1).POLYMER_PRESENT=\"yes\""}, {}},
           // No polymer switch for the vapour's sub-models.
           {"Vapor-Only",
            "No",
            {"104 MSMOM_(2).SPEC=RateInitial"},
            {109, 110, 111, 112, 113, 114, 115, 116, 117, 118}},
       }) {
    SCOPED_TRACE(c.phases);
    Segment p(Sets{{"NPTS", "2"},
                   {"VALIDPHASES", c.phases},
                   {"INITIALIZE", c.initialize},
                   {"POLYMERPROP", "Yes"}});
    QZ_StrSetValue segments;
    segments.Add("S1");
    segments.Add("S2");
    dynamic_cast<QZ_PIPE_INT2*>(p.model)->ComponentList().Options().Set("SEGMENTS", segments);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    for (const auto& line : c.lines) EXPECT_TRUE(p.has(line)) << line;
    for (int k : c.absent) EXPECT_EQ(p.ordinals().count(k), 0u) << k;
  }
  // Without polymer properties nothing after the parachors.
  Segment off(Sets{{"NPTS", "2"}});
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  EXPECT_EQ(*off.ordinals().rbegin(), 101);
}

// The streams of the statements in every form, one point each, as the
// residuals read (two elements, the one component A).
const Sets kReverseHomogeneous = {{"NPTS", "2"},
                                  {"INITIALIZE", "No"},
                                  {"GLOBALRFLOW", "true"},
                                  {"PDRIVEN", "true"},
                                  {"MOMTYPE", "Dynamic"},
                                  {"MOMCALC", "Homogeneous"},
                                  {"VALIDPHASES", "Vapor-Liquid"},
                                  {"HTOPT", "Thermal"},
                                  {"HTSPEC", "Yes"},
                                  {"HFLUX", "Yes"},
                                  {"EQHEATCAP", "Yes"}};
const Sets kForwardSeparated = {{"NPTS", "2"},
                                {"INITIALIZE", "No"},
                                {"MOMTYPE", "Steady"},
                                {"MOMCALC", "Separated"},
                                {"VALIDPHASES", "Vapor-Liquid"},
                                {"HTOPT", "Thermal"},
                                {"HTSPEC", "Yes"},
                                {"EQHEATCAP", "No"}};
const Sets kStage2Liquid = {
    {"NPTS", "2"},        {"INITIALIZE", "Stage2"}, {"VALIDPHASES", "Liquid-Only"},
    {"HTOPT", "Thermal"}, {"HFLUX", "Yes"},         {"EQHEATCAP", "Yes"},
    {"FITCALC", "Yes"}};
const Sets kReverseThreePhase = {{"NPTS", "2"},
                                 {"INITIALIZE", "Stage3"},
                                 {"GLOBALRFLOW", "true"},
                                 {"PDRIVEN", "true"},
                                 {"MOMTYPE", "Dynamic"},
                                 {"MOMCALC", "Separated"},
                                 {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                 {"HTOPT", "Thermal"},
                                 {"HTSPEC", "Yes"},
                                 {"HFLUX", "Yes"},
                                 {"EQHEATCAP", "No"}};
const Sets kForwardFreeWater = {{"NPTS", "2"},
                                {"INITIALIZE", "Stage1"},
                                {"VALIDPHASES", "Liquid-FreeWater"},
                                {"GLOBALRFLOW", "true"},
                                {"PDRIVEN", "true"}};
const Sets kReverseLiquid = {{"NPTS", "2"},
                             {"INITIALIZE", "No"},
                             {"GLOBALRFLOW", "true"},
                             {"PDRIVEN", "true"},
                             {"VALIDPHASES", "Liquid-Only"},
                             {"MOMTYPE", "Steady"},
                             {"HTOPT", "Thermal"},
                             {"HTSPEC", "Yes"},
                             {"EQHEATCAP", "Yes"}};
const Sets kStage2Separated = {{"NPTS", "2"},
                               {"INITIALIZE", "Stage2"},
                               {"MOMCALC", "Separated"},
                               {"VALIDPHASES", "Vapor-Liquid"}};
const Sets kUserViscosity = {{"NPTS", "2"},
                             {"VALIDPHASES", "Vapor-Liquid"},
                             {"PROPUSER_LIQVISC", "Yes"},
                             {"PROPUSER_VAPVISC", "Yes"}};
const Sets kForwardVapour = {
    {"NPTS", "2"}, {"INITIALIZE", "No"}, {"VALIDPHASES", "Vapor-Only"}, {"MOMTYPE", "Steady"}};

TEST(PipeInt2, PushesEachEquationAsItsResidualReads) {
  struct Case {
    const Sets& sets;
    const char* name;
    const char* stream;
  };
  const std::vector<Case> cases = {
      {kReverseHomogeneous, "Comp_bal_hom_fwd",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] F_(1) Z_(1,A) [21] F_(0) Z_(0,A)"},
      {kReverseHomogeneous, "Comp_bal_hom_rev",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] F_(2) Z_(2,A) [21] F_(1) Z_(1,A)"},
      {kReverseHomogeneous, "Energy_bal_hom_fwd",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [21] F_(0) H_(0) [21] F_(1) H_(1) Q_(1)"},
      {kReverseHomogeneous, "Energy_bal_hom_rev",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [21] F_(1) H_(1) [21] F_(2) H_(2) Q_(1)"},
      {kReverseHomogeneous, "Mom_bal_hom_dyn_fwd",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [22] [20] [21] [21] "
       "F_(0) MW_(0) VEL_(0) [21] [21] F_(1) MW_(1) VEL_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kReverseHomogeneous, "Mom_bal_hom_dyn_rev",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [22] [20] [21] [21] "
       "F_(1) MW_(1) VEL_(1) [21] [21] F_(2) MW_(2) VEL_(2) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kReverseHomogeneous, "QZ_Eqn1", "[20] DX [22] L NPTS"},
      {kReverseHomogeneous, "QZ_Eqn10", "[19] DPTOT [19] DPIN [20] OUT_P_P IN_F_P"},
      {kReverseHomogeneous, "QZ_Eqn109", "[19] P_DROP_(1) [20] P_(2) P_(1)"},
      {kReverseHomogeneous, "QZ_Eqn11", "[20] IN_F_F F_(0)"},
      {kReverseHomogeneous, "QZ_Eqn110", "[19] P_DROP_(1) [20] P_(1) P_(0)"},
      {kReverseHomogeneous, "QZ_Eqn112", "[20] MOM_(1) [21] 0.001 [21] [21] M_(1) MW_(1) VEL_(1)"},
      {kReverseHomogeneous, "QZ_Eqn114", "[20] FM_(0) [21] F_(0) MW_(0)"},
      {kReverseHomogeneous, "QZ_Eqn117", "[20] LAMBDA(0) [22] [21] LF_(0) RHO_(0) RHOL_(0)"},
      {kReverseHomogeneous, "QZ_Eqn12", "[20] IN_F_ZREV(A) Z_(0,A)"},
      {kReverseHomogeneous, "QZ_Eqn120", "[20] RELRUF_(0) [22] RUFF DIAM_(0)"},
      {kReverseHomogeneous, "QZ_Eqn124",
       "[20] DP_FR_(0) [21] [21] DP_CONST_(0) VEL_(0) [19] [39] VEL_(0) EPS"},
      {kReverseHomogeneous, "QZ_Eqn125",
       "[20] DP_ELV_(0) [22] [21] [21] RHOM_(0) UEC1 [21] DX [26] ANGLE UCF3"},
      {kReverseHomogeneous, "QZ_Eqn128",
       "[19] DP_ACC_(0) [22] [21] [19] F_(0) EPS [20] [21] MW_(0) VEL_(0) [21] MW_(1) VEL_(1) [21] "
       "[21] AREA_(0) UCF3 UCF1"},
      {kReverseHomogeneous, "QZ_Eqn129",
       "[20] DP_ACC_(2) [22] [20] [21] [21] F_(2) MW_(2) VEL_(2) [21] [21] F_(1) MW_(1) VEL_(1) "
       "[21] [21] AREA_(2) UCF3 UCF1"},
      {kReverseHomogeneous, "QZ_Eqn13", "[20] IN_F_HREV H_(0)"},
      {kReverseHomogeneous, "QZ_Eqn130",
       "[20] DP_ACC_(1) [22] [20] [21] [21] F_(1) MW_(1) VEL_(1) [21] [21] F_(0) MW_(0) VEL_(0) "
       "[21] [21] AREA_(1) UCF3 UCF1"},
      {kReverseHomogeneous, "QZ_Eqn131",
       "[20] DP_ACC_(1) [22] [20] [21] [21] F_(2) MW_(2) VEL_(2) [21] [21] F_(1) MW_(1) VEL_(1) "
       "[21] [21] AREA_(1) UCF3 UCF1"},
      {kReverseHomogeneous, "QZ_Eqn144", "[20] DPACC [44] DP_ACC_(0) DP_ACC_(1) [0]"},
      {kReverseHomogeneous, "QZ_Eqn145", "[20] DPFRC [44] DP_FR_(0) DP_FR_(1) [0]"},
      {kReverseHomogeneous, "QZ_Eqn146", "[20] DPELV [44] DP_ELV_(0) DP_ELV_(1) [0]"},
      {kReverseHomogeneous, "QZ_Eqn147", "[20] DPACC [44] DP_ACC_(0) DP_ACC_(1) DP_ACC_(2) [0]"},
      {kReverseHomogeneous, "QZ_Eqn150", "[20] DPACC [44] DP_ACC_(1) [0]"},
      {kReverseHomogeneous, "QZ_Eqn153", "[20] DPACC [44] DP_ACC_(1) DP_ACC_(2) [0]"},
      {kReverseHomogeneous, "QZ_Eqn155", "[20] DPELV [44] DP_ELV_(1) DP_ELV_(2) [0]"},
      {kReverseHomogeneous, "QZ_Eqn159", "[20] [21] ERO_VEL_(1) [35] RHOM_(1) CERO_VEL"},
      {kReverseHomogeneous, "QZ_Eqn16", "[20] IN_F_TREV T_(0)"},
      {kReverseHomogeneous, "QZ_Eqn162", "[19] VELFRACIN [22] VEL_(0) SONIC_VEL_IN"},
      {kReverseHomogeneous, "QZ_Eqn163", "[20] VELFRACOUT [22] VEL_(2) SONIC_VEL_OUT"},
      {kReverseHomogeneous, "QZ_Eqn164",
       "[20] P_(2) [19] OUT_P_P [21] 100 [21] [19] -0.99 [98] VELFRACOUT 0.99 P_MAX"},
      {kReverseHomogeneous, "QZ_Eqn165",
       "[19] P_(0) [20] DPIN [19] IN_F_P [21] 100 [21] [19] -0.99 [98] VELFRACIN 0.99 P_MAX"},
      {kReverseHomogeneous, "QZ_Eqn17", "[20] Z_(0,A) IN_F_Z(A)"},
      {kReverseHomogeneous, "QZ_Eqn177", "[20] [21] LFVOL_(0) RHOL_(0) [21] LF_(0) RHO_(0)"},
      {kReverseHomogeneous, "QZ_Eqn179", "[20] XDOT_(0) [22] [21] VF_(0) MWV_(0) MW_(0)"},
      {kReverseHomogeneous, "QZ_Eqn18", "[20] H_(0) IN_F_H"},
      {kReverseHomogeneous, "QZ_Eqn180", "[20] [22] F_(0) UCF1 [21] [21] VEL_(0) AREA_(0) RHO_(0)"},
      {kReverseHomogeneous, "QZ_Eqn181", "[20] FL_(0) [21] LF_(0) F_(0)"},
      {kReverseHomogeneous, "QZ_Eqn182", "[20] FV_(0) [21] VF_(0) F_(0)"},
      {kReverseHomogeneous, "QZ_Eqn183", "[20] VELL_(0) VEL_(0)"},
      {kReverseHomogeneous, "QZ_Eqn184", "[20] VELV_(0) VEL_(0)"},
      {kReverseHomogeneous, "QZ_Eqn19",
       "[15] [21] 0.001 [20] [20] [19] [22] [20] [21] [21] F_(0) MW_(0) VEL_(0) [21] [21] F_(1) "
       "MW_(1) VEL_(1) [21] [21] AREA_(0) UCF3 UCF1 P_DROP_(0) DP_ELV_(0) DP_FR_(0)"},
      {kReverseHomogeneous, "QZ_Eqn2", "[20] DXL DX"},
      {kReverseHomogeneous, "QZ_Eqn20", "[20] Z_(0,A) Z_(1,A)"},
      {kReverseHomogeneous, "QZ_Eqn21", "[20] [20] H_(1) H_(0) [22] Q_(0) [20] F_(0) EPS"},
      {kReverseHomogeneous, "QZ_Eqn22", "[20] FM_(0) FM_(1)"},
      {kReverseHomogeneous, "QZ_Eqn27", "[19] P_DROP_(0) [20] P_(1) P_(0)"},
      {kReverseHomogeneous, "QZ_Eqn304", "[20] RHOML_(0) [21] RHOL_(0) MWL_(0)"},
      {kReverseHomogeneous, "QZ_Eqn305", "[20] RHOMV_(0) [21] RHOV_(0) MWV_(0)"},
      {kReverseHomogeneous, "QZ_Eqn306",
       "[20] MW_(0) [19] [21] LF_(0) MWL_(0) [21] VF_(0) MWV_(0)"},
      {kReverseHomogeneous, "QZ_Eqn307",
       "[20] 1.0 [21] RHO_(0) [19] [22] LF_(0) RHOL_(0) [22] VF_(0) RHOV_(0)"},
      {kReverseHomogeneous, "QZ_Eqn308", "[20] RHOM_(0) [21] RHO_(0) MW_(0)"},
      {kReverseHomogeneous, "QZ_Eqn310", "[19] -0.3 VISL_(0)"},
      {kReverseHomogeneous, "QZ_Eqn314",
       "[20] VISMX_(0) [19] [21] LFVOL_(0) VISL_(0) [21] [20] 1.0 LFVOL_(0) VISG_(0)"},
      {kReverseHomogeneous, "QZ_Eqn339",
       "[20] [21] 0.0010001100121013312 [21] REYNO_(0) VISMX_(0) [21] [21] RHOM_(0) VEL_(0) "
       "DIAM_(0)"},
      {kReverseHomogeneous, "QZ_Eqn340", "[20] OUT_P_F F_(2)"},
      {kReverseHomogeneous, "QZ_Eqn341", "[20] Z_(1,A) Z_(2,A)"},
      {kReverseHomogeneous, "QZ_Eqn342", "[20] [20] H_(2) H_(1) [22] Q_(2) [19] F_(2) EPS"},
      {kReverseHomogeneous, "QZ_Eqn343", "[20] FM_(1) FM_(2)"},
      {kReverseHomogeneous, "QZ_Eqn344", "[20] Z_(2,A) OUT_P_ZREV(A)"},
      {kReverseHomogeneous, "QZ_Eqn345", "[20] H_(2) OUT_P_HREV"},
      {kReverseHomogeneous, "QZ_Eqn346",
       "[15] [21] 0.001 [20] [20] [19] [22] [20] [21] [21] F_(1) MW_(1) VEL_(1) [21] [21] F_(2) "
       "MW_(2) VEL_(2) [21] [21] AREA_(2) UCF3 UCF1 P_DROP_(2) DP_ELV_(2) DP_FR_(2)"},
      {kReverseHomogeneous, "QZ_Eqn351", "[20] OUT_P_Z(A) Z_(2,A)"},
      {kReverseHomogeneous, "QZ_Eqn352", "[20] OUT_P_H H_(2)"},
      {kReverseHomogeneous, "QZ_Eqn355", "[20] OUT_P_T T_(2)"},
      {kReverseHomogeneous, "QZ_Eqn357", "[19] P_DROP_(2) [20] P_(2) P_(1)"},
      {kReverseHomogeneous, "QZ_Eqn358", "[20] IN_F_AV OUT_P_AV"},
      {kReverseHomogeneous, "QZ_Eqn359", "[20] IN_F_AVREV OUT_P_AVREV"},
      {kReverseHomogeneous, "QZ_Eqn360", "[20] 1.0 [21] OUT_P_V RHO_(2)"},
      {kReverseHomogeneous, "QZ_Eqn361", "[19] -1.0 OUT_P_SLIP"},
      {kReverseHomogeneous, "QZ_Eqn363", "[20] L_PROF(0) [21] DX #0"},
      {kReverseHomogeneous, "QZ_Eqn4",
       "[20] DIAM_(0) [19] DIAM [22] [21] #0 [20] DIAM_OUT DIAM NPTS"},
      {kReverseHomogeneous, "QZ_Eqn40", "[20] M_(1) [44] MC_(1,A) [0]"},
      {kReverseHomogeneous, "QZ_Eqn41", "[20] MC_(1,A) [21] M_(1) Z_(1,A)"},
      {kReverseHomogeneous, "QZ_Eqn5", "[20] AREA_(0) [21] 0.25 [21] PI [40] DIAM"},
      {kReverseHomogeneous, "QZ_Eqn6", "[20] AREA_(2) [21] 0.25 [21] PI [40] DIAM_OUT"},
      {kReverseHomogeneous, "QZ_Eqn60", "[20] V_(1) DV_(1)"},
      {kReverseHomogeneous, "QZ_Eqn61",
       "[20] P_(1) [21] P_(2) [19] 1.0 [22] [21] 100 [20] V_(1) DV_(1) DV_(1)"},
      {kReverseHomogeneous, "QZ_Eqn62",
       "[20] P_(1) [21] P_(0) [19] 1.0 [22] [21] 100 [20] V_(1) DV_(1) DV_(1)"},
      {kReverseHomogeneous, "QZ_Eqn64", "[20] V_(1) [19] VL_(1) VV_(1)"},
      {kReverseHomogeneous, "QZ_Eqn7",
       "[20] AREA_(1) [21] 0.25 [21] PI [40] [19] DIAM [22] [21] #1 [20] DIAM_OUT DIAM [19] -1 "
       "NPTS"},
      {kReverseHomogeneous, "QZ_Eqn8", "[20] DV_(1) [22] [21] AREA_(1) L [19] -1 NPTS"},
      {kReverseHomogeneous, "QZ_Eqn83",
       "[19] E_(1) [20] [21] [21] UCF13 P_(1) V_(1) [21] M_(1) H_(1)"},
      {kReverseHomogeneous, "QZ_Eqn85",
       "[19] [22] [21] [22] [21] [21] $TWALL_(0) [22] 3600 TIMESCALER EQUIPMASS [19] -1 NPTS "
       "EQUIPCP UCF18 [20] [21] [21] UCF6 UWALL [21] [21] PI DIAM_(0) [21] DX [20] TWALL_(0) T_(0) "
       "QENV_(0)"},
      {kReverseHomogeneous, "QZ_Eqn86",
       "[20] QENV_(0) [21] [21] UCF6 UENV [21] [21] PI DIAM_(0) [21] DX [20] [19] TAMB_IN [21] "
       "[22] #0 NPTS [20] TAMB_OUT TAMB_IN TWALL_(0)"},
      {kReverseHomogeneous, "QZ_Eqn9", "[20] F_MAX [98] F_(0) F_(2)"},
      {kReverseHomogeneous, "QZ_Eqn90",
       "[20] QR_(0) [19] [21] [21] UCF6 UWALL [21] [21] PI DIAM_(0) [21] DX [20] TWALL_(0) T_(0) "
       "[21] [22] [21] UCF6 QAD UCF15 DX"},
      {kForwardSeparated, "Com_bal_2p",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] [19] FL_(1) EPS X_(1,A) [19] [20] [21] "
       "[19] FV_(0) EPS Y_(0,A) [21] [19] FV_(1) EPS Y_(1,A) [21] [19] FL_(0) EPS X_(0,A)"},
      {kForwardSeparated, "Energy_bal_2p",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [19] [20] [21] [19] FV_(0) EPS HV_(0) [21] "
       "[19] FV_(1) EPS HV_(1) [21] [19] FL_(0) EPS HL_(0) [21] [19] FL_(1) EPS HL_(1) Q_(1)"},
      {kForwardSeparated, "Mom_bal_sep_ss",
       "[15] [21] 0.001 [19] [19] [22] [20] [21] [21] [19] FL_(0) EPS MWL_(0) VELL_(0) [21] [21] "
       "[19] FL_(1) EPS MWL_(1) VELL_(1) UCF1 [22] [20] [21] [21] [19] FV_(0) EPS MWV_(0) VELV_(0) "
       "[21] [21] [19] FV_(1) EPS MWV_(1) VELV_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kForwardSeparated, "QZ_Eqn111", "[19] P_DROP_(1) [20] P_(2) P_(1)"},
      {kForwardSeparated, "QZ_Eqn113",
       "[20] MOM_(1) [21] 0.001 [19] [21] [21] ML_(1) MWL_(1) VELL_(1) [21] [21] MV_(1) MWV_(1) "
       "VELV_(1)"},
      {kForwardSeparated, "QZ_Eqn118", "[20] FM_(0) [19] [21] FL_(0) MWL_(0) [21] FV_(0) MWV_(0)"},
      {kForwardSeparated, "QZ_Eqn119",
       "[20] LAMBDA(0) [22] [22] [39] FL_(0) RHOL_(0) [19] [19] [22] [39] FL_(0) RHOL_(0) [22] "
       "[39] FV_(0) RHOV_(0) EPS"},
      {kForwardSeparated, "QZ_Eqn136",
       "[20] DP_FR_(0) [21] [21] DP_CONST_(0) VEL_(0) [19] [39] VEL_(0) EPS"},
      {kForwardSeparated, "QZ_Eqn137",
       "[20] DP_ELV_(0) [22] [21] [21] RHOM_(0) UEC1 [21] DX [26] ANGLE UCF3"},
      {kForwardSeparated, "QZ_Eqn142",
       "[19] DP_ACC_(0) [22] [21] [19] F_(0) EPS [20] [21] MW_(0) VEL_(0) [21] MW_(1) VEL_(1) [21] "
       "[21] AREA_(0) UCF3 UCF1"},
      {kForwardSeparated, "QZ_Eqn143",
       "[20] DP_ACC_(1) [22] [20] [21] [21] FV_(1) MWV_(1) VELV_(1) [19] [20] [21] [21] FL_(0) "
       "MWL_(0) VELL_(0) [21] [21] FL_(1) MWL_(1) VELL_(1) [21] [21] FV_(0) MWV_(0) VELV_(0) [21] "
       "[21] AREA_(1) UCF3 UCF1"},
      {kForwardSeparated, "QZ_Eqn156", "[20] DPACC [44] DP_ACC_(0) DP_ACC_(1) [0]"},
      {kForwardSeparated, "QZ_Eqn158", "[20] DPELV [44] DP_ELV_(0) DP_ELV_(1) [0]"},
      {kForwardSeparated, "QZ_Eqn169", "[20] VELFRACOUT [22] VEL_(2) SONIC_VEL_OUT"},
      {kForwardSeparated, "QZ_Eqn170",
       "[20] P_(2) [19] OUT_P_P [21] 100 [21] [19] -0.99 [98] VELFRACOUT 0.99 P_MAX"},
      {kForwardSeparated, "QZ_Eqn172", "[19] P_(0) [20] DPIN IN_F_P"},
      {kForwardSeparated, "QZ_Eqn185",
       "[20] XDOT_(0) [22] [21] [39] FV_(0) MWV_(0) [19] [39] FM_(0) EPS"},
      {kForwardSeparated, "QZ_Eqn186", "[20] VELV_(0) [21] SLIP_(0) VELL_(0)"},
      {kForwardSeparated, "QZ_Eqn187",
       "[20] VEL_(0) [19] [21] VELL_(0) LFVOL_(0) [21] VELV_(0) [20] 1 LFVOL_(0)"},
      {kForwardSeparated, "QZ_Eqn188", "[20] F_(0) [19] FV_(0) FL_(0)"},
      {kForwardSeparated, "QZ_Eqn189",
       "[20] FL_(0) [19] [21] 99999.99999999999 [21] [21] [20] 1e-05 LFVOL_(0) F_(0) LF_(0) [21] "
       "99999.99999999999 [21] [21] LFVOL_(0) UCF1 [21] [21] VELL_(0) AREA_(0) [21] RHOL_(0) "
       "LFVOL_(0)"},
      {kForwardSeparated, "QZ_Eqn190",
       "[20] FL_(0) [21] [21] UCF1 VELL_(0) [21] [21] AREA_(0) RHOL_(0) LFVOL_(0)"},
      {kForwardSeparated, "QZ_Eqn191",
       "[20] FV_(0) [19] [21] 99999.99999999999 [21] [21] [19] -0.99999 LFVOL_(0) F_(0) VF_(0) "
       "[21] 99999.99999999999 [21] [21] [20] 1 LFVOL_(0) UCF1 [21] [21] VELV_(0) AREA_(0) [21] "
       "RHOV_(0) [20] 1 LFVOL_(0)"},
      {kForwardSeparated, "QZ_Eqn192",
       "[20] FV_(0) [21] [21] UCF1 VELV_(0) [21] [21] AREA_(0) RHOV_(0) [20] 1 LFVOL_(0)"},
      {kForwardSeparated, "QZ_Eqn193",
       "[20] SLIP_(0) [98] 0 [19] 1 [21] 10000 [20] ML_FAC1_(0) LFVOL_(0)"},
      {kForwardSeparated, "QZ_Eqn24", "[20] Z_(0,A) IN_F_Z(A)"},
      {kForwardSeparated, "QZ_Eqn25", "[20] H_(0) IN_F_H"},
      {kForwardSeparated, "QZ_Eqn26",
       "[15] [21] 0.001 [20] [20] [19] [22] [21] [19] F_(0) EPS [20] [21] MW_(0) VEL_(0) [21] "
       "MW_(1) VEL_(1) [21] [21] AREA_(0) UCF3 UCF1 P_DROP_(0) DP_ELV_(0) DP_FR_(0)"},
      {kForwardSeparated, "QZ_Eqn348", "[20] FM_(1) FM_(2)"},
      {kForwardSeparated, "QZ_Eqn349", "[20] Z_(1,A) Z_(2,A)"},
      {kForwardSeparated, "QZ_Eqn350", "[20] [20] H_(2) H_(1) [22] Q_(2) [19] F_(2) EPS"},
      {kForwardSeparated, "QZ_Eqn353",
       "[20] OUT_P_Z(A) [22] [19] [21] [39] FV_(2) Y_(2,A) [21] [39] FL_(2) X_(2,A) [39] [19] "
       "F_(2) EPS"},
      {kForwardSeparated, "QZ_Eqn354",
       "[20] OUT_P_H [22] [19] [21] [39] FV_(2) HV_(2) [21] [39] FL_(2) HL_(2) [39] [19] F_(2) "
       "EPS"},
      {kForwardSeparated, "QZ_Eqn362", "[20] OUT_P_SLIP SLIP_(2)"},
      {kForwardSeparated, "QZ_Eqn63",
       "[20] P_(1) [21] P_(2) [19] 1.0 [22] [21] 100 [20] V_(1) DV_(1) DV_(1)"},
      {kForwardSeparated, "QZ_Eqn82",
       "[19] E_(1) [20] [21] [21] UCF13 P_(1) V_(1) [21] M_(1) H_(1)"},
      {kForwardSeparated, "QZ_Eqn87", "[1] QENV_(0)"},
      {kForwardSeparated, "QZ_Eqn91",
       "[20] QR_(0) [21] [21] UCF6 U [21] [21] PI DIAM_(0) [21] DX [20] [19] TAMB_IN [21] [22] #0 "
       "NPTS [20] TAMB_OUT TAMB_IN T_(0)"},
      {kStage2Liquid, "Mom_balance_stage2_1",
       "[15] [21] 0.001 [19] [22] [20] [21] [21] [19] F_(0) EPS MW_(0) VEL_(0) [21] [21] [19] "
       "F_(1) EPS MW_(1) VEL_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 P_DROP_(1) [21] [21] "
       "RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kStage2Liquid, "QZ_Eqn116", "[19] -1.0 LAMBDA(0)"},
      {kStage2Liquid, "QZ_Eqn126",
       "[20] DP_FR_(0) [21] [21] DP_CONST_(0) VEL_(0) [19] [39] VEL_(0) EPS"},
      {kStage2Liquid, "QZ_Eqn127",
       "[20] DP_ELV_(0) [22] [21] [21] RHOM_(0) UEC1 [21] DX [26] ANGLE UCF3"},
      {kStage2Liquid, "QZ_Eqn132",
       "[19] DP_ACC_(0) [22] [21] [19] F_(0) EPS [20] [21] MW_(0) VEL_(0) [21] MW_(1) VEL_(1) [21] "
       "[21] AREA_(0) UCF3 UCF1"},
      {kStage2Liquid, "QZ_Eqn133",
       "[20] DP_ACC_(1) [22] [20] [21] [21] F_(1) MW_(1) VEL_(1) [21] [21] F_(0) MW_(0) VEL_(0) "
       "[21] [21] AREA_(1) UCF3 UCF1"},
      {kStage2Liquid, "QZ_Eqn171", "[20] P_(2) OUT_P_P"},
      {kStage2Liquid, "QZ_Eqn175", "[19] -1.0 LFVOL_(0)"},
      {kStage2Liquid, "QZ_Eqn176", "[1] VF_(0)"},
      {kStage2Liquid, "QZ_Eqn178", "[1] XDOT_(0)"},
      {kStage2Liquid, "QZ_Eqn28", "[20] OUT_P_F IN_F_F"},
      {kStage2Liquid, "QZ_Eqn281", "[20] MW_(0) MWL_(0)"},
      {kStage2Liquid, "QZ_Eqn282", "[20] RHO_(0) RHOL_(0)"},
      {kStage2Liquid, "QZ_Eqn283", "[20] RHOML_(0) [21] RHOL_(0) MWL_(0)"},
      {kStage2Liquid, "QZ_Eqn284", "[20] RHOMV_(0) RHOML_(0)"},
      {kStage2Liquid, "QZ_Eqn285", "[20] RHOM_(0) RHOML_(0)"},
      {kStage2Liquid, "QZ_Eqn288", "[20] VISMX_(0) VISL_(0)"},
      {kStage2Liquid, "QZ_Eqn289", "[20] VISG_(0) VISL_(0)"},
      {kStage2Liquid, "QZ_Eqn3", "[20] DXL [22] L_EQV NPTS"},
      {kStage2Liquid, "QZ_Eqn31", "[20] Z_(1,A) IN_F_Z(A)"},
      {kStage2Liquid, "QZ_Eqn32", "[20] F_(1) IN_F_F"},
      {kStage2Liquid, "QZ_Eqn44", "[20] M_(1) [21] RHOL_(1) V_(1)"},
      {kStage2Liquid, "QZ_Eqn47",
       "[20] F_(1) [21] F_(0) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) DV_(1)"},
      {kStage2Liquid, "QZ_Eqn81", "[15] [19] [20] H_(0) H_(1) [22] Q_(1) [19] F_(1) EPS"},
      {kStage2Liquid, "QZ_Eqn84",
       "[20] E_(1) [19] [20] [21] M_(1) H_(1) [21] [21] UCF13 P_(1) V_(1) [22] [21] [21] [22] "
       "EQUIPMASS [19] -1 NPTS EQUIPCP T_(1) UCF18"},
      {kStage2Liquid, "QZ_Eqn93", "[20] QR_(0) [21] [22] [21] UCF6 QAD UCF15 DX"},
      {kReverseThreePhase, "Com_bal_2p_fwd",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] FL_(1) X_(1,A) [19] [20] [21] FV_(0) "
       "Y_(0,A) [21] FV_(1) Y_(1,A) [21] FL_(0) X_(0,A)"},
      {kReverseThreePhase, "Com_bal_2p_rev",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] FL_(2) X_(2,A) [19] [20] [21] FV_(1) "
       "Y_(1,A) [21] FV_(2) Y_(2,A) [21] FL_(1) X_(1,A)"},
      {kReverseThreePhase, "Energy_bal_2p_fwd",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [19] [20] [21] FV_(0) HV_(0) [21] FV_(1) "
       "HV_(1) [21] FL_(0) HL_(0) [21] FL_(1) HL_(1) Q_(1)"},
      {kReverseThreePhase, "Energy_bal_2p_rev",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [19] [20] [21] FV_(1) HV_(1) [21] FV_(2) "
       "HV_(2) [21] FL_(1) HL_(1) [21] FL_(2) HL_(2) Q_(1)"},
      {kReverseThreePhase, "Mom_bal_sep_dyn_fwd",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [19] [22] [20] [21] [21] "
       "FL_(0) MWL_(0) VELL_(0) [21] [21] FL_(1) MWL_(1) VELL_(1) UCF1 [22] [20] [21] [21] FV_(0) "
       "MWV_(0) VELV_(0) [21] [21] FV_(1) MWV_(1) VELV_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kReverseThreePhase, "Mom_bal_sep_dyn_rev",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [19] [22] [20] [21] [21] "
       "FL_(1) MWL_(1) VELL_(1) [21] [21] FL_(2) MWL_(2) VELL_(2) UCF1 [22] [20] [21] [21] FV_(1) "
       "MWV_(1) VELV_(1) [21] [21] FV_(2) MWV_(2) VELV_(2) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kReverseThreePhase, "QZ_Eqn134",
       "[20] DP_FR_(0) [21] [21] DP_CONST_(0) VEL_(0) [19] [39] VEL_(0) EPS"},
      {kReverseThreePhase, "QZ_Eqn135",
       "[20] DP_ELV_(0) [22] [21] [21] RHOM_(0) UEC1 [21] DX [26] ANGLE UCF3"},
      {kReverseThreePhase, "QZ_Eqn138",
       "[19] DP_ACC_(0) [22] [21] [19] F_(0) EPS [20] [21] MW_(0) VEL_(0) [21] MW_(1) VEL_(1) [21] "
       "[21] AREA_(0) UCF3 UCF1"},
      {kReverseThreePhase, "QZ_Eqn139",
       "[20] DP_ACC_(2) [22] [20] [21] [21] F_(2) MW_(2) VEL_(2) [21] [21] F_(1) MW_(1) VEL_(1) "
       "[21] [21] AREA_(2) UCF3 UCF1"},
      {kReverseThreePhase, "QZ_Eqn14",
       "[20] IN_F_ZREV(A) [22] [19] [21] [39] FV_(0) Y_(0,A) [21] [39] FL_(0) X_(0,A) [39] [19] "
       "F_(0) EPS"},
      {kReverseThreePhase, "QZ_Eqn140",
       "[20] DP_ACC_(1) [22] [20] [21] [21] FV_(1) MWV_(1) VELV_(1) [19] [20] [21] [21] FL_(0) "
       "MWL_(0) VELL_(0) [21] [21] FL_(1) MWL_(1) VELL_(1) [21] [21] FV_(0) MWV_(0) VELV_(0) [21] "
       "[21] AREA_(1) UCF3 UCF1"},
      {kReverseThreePhase, "QZ_Eqn141",
       "[20] DP_ACC_(1) [22] [20] [21] [21] FV_(2) MWV_(2) VELV_(2) [19] [20] [21] [21] FL_(1) "
       "MWL_(1) VELL_(1) [21] [21] FL_(2) MWL_(2) VELL_(2) [21] [21] FV_(1) MWV_(1) VELV_(1) [21] "
       "[21] AREA_(1) UCF3 UCF1"},
      {kReverseThreePhase, "QZ_Eqn15",
       "[20] IN_F_HREV [22] [19] [21] [39] FV_(0) HV_(0) [21] [39] FL_(0) HL_(0) [39] [19] F_(0) "
       "EPS"},
      {kReverseThreePhase, "QZ_Eqn315",
       "[20] MWL_(0) [19] [21] BETA_(0) MWL1_(0) [21] [20] 1 BETA_(0) MWL2_(0)"},
      {kReverseThreePhase, "QZ_Eqn321",
       "[20] 1.0 [21] RHO_(0) [19] [22] LF_(0) RHOL_(0) [22] VF_(0) RHOV_(0)"},
      {kReverseThreePhase, "QZ_Eqn322",
       "[20] 1.0 [21] RHOL_(0) [19] [22] BETA_(0) RHOL1_(0) [22] [20] 1 BETA_(0) RHOL2_(0)"},
      {kReverseThreePhase, "QZ_Eqn325",
       "[20] X_(0,A) [19] [21] BETA_(0) X1_(0,A) [21] [20] 1 BETA_(0) X2_(0,A)"},
      {kReverseThreePhase, "QZ_Eqn326",
       "[20] HL_(0) [19] [21] BETA_(0) HL1_(0) [21] [20] 1 BETA_(0) HL2_(0)"},
      {kReverseThreePhase, "QZ_Eqn327", "[20] LF_(0) [19] LF1_(0) LF2_(0)"},
      {kReverseThreePhase, "QZ_Eqn330",
       "[20] VISMX_(0) [19] [21] LFVOL_(0) VISL_(0) [21] [20] 1.0 LFVOL_(0) VISG_(0)"},
      {kReverseThreePhase, "QZ_Eqn332", "[19] -0.3 VISL_(0)"},
      {kReverseThreePhase, "QZ_Eqn72", "[20] MV_(1) [21] VF_(1) M_(1)"},
      {kReverseThreePhase, "QZ_Eqn73", "[20] V_(1) DV_(1)"},
      {kReverseThreePhase, "QZ_Eqn74", "[20] V_(1) [19] VL_(1) VV_(1)"},
      {kReverseThreePhase, "QZ_Eqn89",
       "[20] QR_(0) [19] [21] [21] UCF6 U [21] [21] PI DIAM_(0) [21] DX [20] [19] TAMB_IN [21] "
       "[22] #0 NPTS [20] TAMB_OUT TAMB_IN T_(0) [21] [22] [21] UCF6 QAD UCF15 DX"},
      {kForwardFreeWater, "QZ_Eqn166", "[20] P_(2) OUT_P_P"},
      {kForwardFreeWater, "QZ_Eqn167", "[19] P_(0) [20] DPIN IN_F_P"},
      {kForwardFreeWater, "QZ_Eqn29", "[20] P_(1) IN_F_P"},
      {kForwardFreeWater, "QZ_Eqn290",
       "[20] MWL_(0) [19] [21] BETA_(0) MWL1_(0) [21] [20] 1 BETA_(0) MWL2_(0)"},
      {kForwardFreeWater, "QZ_Eqn291", "[20] MW_(0) MWL_(0)"},
      {kForwardFreeWater, "QZ_Eqn292", "[20] RHOML_(0) [21] RHOL_(0) MWL_(0)"},
      {kForwardFreeWater, "QZ_Eqn293", "[20] RHOML1_(0) [21] RHOL1_(0) MWL1_(0)"},
      {kForwardFreeWater, "QZ_Eqn294", "[20] RHOML2_(0) [21] RHOL2_(0) MWL2_(0)"},
      {kForwardFreeWater, "QZ_Eqn295", "[20] RHOMV_(0) RHOML_(0)"},
      {kForwardFreeWater, "QZ_Eqn296", "[20] RHO_(0) RHOL_(0)"},
      {kForwardFreeWater, "QZ_Eqn297",
       "[20] 1.0 [21] RHOL_(0) [19] [22] BETA_(0) RHOL1_(0) [22] [20] 1 BETA_(0) RHOL2_(0)"},
      {kForwardFreeWater, "QZ_Eqn298", "[20] RHOM_(0) [21] RHO_(0) MW_(0)"},
      {kForwardFreeWater, "QZ_Eqn299", "[20] BETA_(0) LF1_(0)"},
      {kForwardFreeWater, "QZ_Eqn30", "[20] H_(1) IN_F_H"},
      {kForwardFreeWater, "QZ_Eqn302", "[20] VISMX_(0) VISL_(0)"},
      {kForwardFreeWater, "QZ_Eqn303", "[20] VISG_(0) VISL_(0)"},
      {kForwardFreeWater, "QZ_Eqn356", "[20] P_(2) IN_F_P"},
      {kForwardFreeWater, "QZ_Eqn48", "[20] ML1_(1) [21] RHOL1_(1) VL1_(1)"},
      {kForwardFreeWater, "QZ_Eqn52",
       "[20] F_(1) [21] F_(0) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) DV_(1)"},
      {kForwardFreeWater, "QZ_Eqn53",
       "[20] F_(1) [21] F_(2) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) DV_(1)"},
      {kForwardFreeWater, "QZ_Eqn55", "[20] V_(1) [19] VL1_(1) VL2_(1)"},
      {kForwardFreeWater, "QZ_Eqn88", "[1] QR_(0)"},
      {kReverseLiquid, "Mom_bal_hom_ss_fwd",
       "[15] [21] 0.001 [19] [22] [20] [21] [21] F_(0) MW_(0) VEL_(0) [21] [21] F_(1) MW_(1) "
       "VEL_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX "
       "[26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kReverseLiquid, "QZ_Eqn39", "[19] -1.0 [44] Z_(1,A) [0]"},
      {kReverseLiquid, "QZ_Eqn45",
       "[20] F_(1) [21] F_(0) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) DV_(1)"},
      {kReverseLiquid, "QZ_Eqn46",
       "[20] F_(1) [21] F_(2) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) DV_(1)"},
      {kReverseLiquid, "QZ_Eqn92",
       "[20] QR_(0) [21] [21] UCF6 UWALL [21] [21] PI DIAM_(0) [21] DX [20] TWALL_(0) T_(0)"},
      {kStage2Separated, "Mom_balance_stage2_2",
       "[15] [21] 0.001 [19] [19] [22] [20] [21] [21] [19] FL_(0) EPS MWL_(0) VELL_(0) [21] [21] "
       "[19] FL_(1) EPS MWL_(1) VELL_(1) UCF1 [22] [20] [21] [21] [19] FV_(0) EPS MWV_(0) VELV_(0) "
       "[21] [21] [19] FV_(1) EPS MWV_(1) VELV_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kUserViscosity, "QZ_Eqn311", "[20] VISL_(0) [36] [19] VISCA [22] VISCB [19] T_(0) UCF12"},
      {kUserViscosity, "QZ_Eqn313", "[20] VISG_(0) VAPVISC"},
      {kForwardVapour, "Comp_bal_hom",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] [19] F_(1) EPS Z_(1,A) [21] [19] F_(0) "
       "EPS Z_(0,A)"},
      {kForwardVapour, "Energy_bal_hom",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [21] [19] F_(0) EPS H_(0) [21] [19] F_(1) "
       "EPS H_(1) Q_(1)"},
      {kForwardVapour, "QZ_Eqn115", "[1] LAMBDA(0)"},
      {kForwardVapour, "QZ_Eqn173", "[1] LFVOL_(0)"},
      {kForwardVapour, "QZ_Eqn174", "[19] -1.0 VF_(0)"},
      {kForwardVapour, "QZ_Eqn272", "[20] MW_(0) MWV_(0)"},
      {kForwardVapour, "QZ_Eqn273", "[20] RHO_(0) RHOV_(0)"},
      {kForwardVapour, "QZ_Eqn274", "[20] RHOMV_(0) [21] RHO_(0) MW_(0)"},
      {kForwardVapour, "QZ_Eqn275", "[20] RHOML_(0) RHOMV_(0)"},
      {kForwardVapour, "QZ_Eqn276", "[20] RHOM_(0) RHOMV_(0)"},
      {kForwardVapour, "QZ_Eqn279", "[20] VISMX_(0) VISG_(0)"},
      {kForwardVapour, "QZ_Eqn280", "[20] VISL_(0) VISG_(0)"},
      {kForwardVapour, "QZ_Eqn336", "[19] -0.05 SIGMA1_(0)"},
      {kForwardVapour, "QZ_Eqn42", "[20] M_(1) [21] RHOV_(1) V_(1)"},
      {kForwardVapour, "QZ_Eqn43", "[20] V_(1) DV_(1)"},
  };
  std::map<const Sets*, std::map<std::string, std::string>> first;
  for (const Sets* sets :
       {&kReverseHomogeneous, &kForwardSeparated, &kStage2Liquid, &kReverseThreePhase,
        &kForwardFreeWater, &kReverseLiquid, &kStage2Separated, &kUserViscosity, &kForwardVapour}) {
    Segment p(*sets, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    for (const auto& e : p.r().equations)
      if (!first[sets].count(e.name)) first[sets][e.name] = p.stream(e);
  }
  for (const Case& c : cases) EXPECT_EQ(first[&c.sets][c.name], c.stream) << c.name;
}

// The non-zeros of set-up follow the stream's operands, repeats included.
TEST(PipeInt2, SetUpRegistersTheStreamsOperandsInOrder) {
  Segment p(kReverseHomogeneous, {"A", "B"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const auto& r = p.r();
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn4")[1]),
            (V{"DIAM_(1)", "DIAM", "#1", "DIAM_OUT", "DIAM", "NPTS"}));
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "Energy_bal_hom_fwd")[0]),
            (V{"$E_(1)", "TIMESCALER", "F_(0)", "H_(0)", "F_(1)", "H_(1)", "Q_(1)"}));
  EXPECT_EQ(qztest::NonZeros(r, *qztest::Equations(r, "QZ_Eqn61")[0]),
            (V{"P_(1)", "P_(2)", "V_(1)", "DV_(1)", "DV_(1)"}));
}

}  // namespace

namespace {

TEST(PipeInt2, EachStageSizeAndOptionPushesItsShareOfEquations) {
  // One element: two diameters, no interior point.
  Segment one(Sets{{"NPTS", "1"}, {"INITIALIZE", "Stage1"}});
  ASSERT_TRUE(one.s.Run()) << one.s.Errors();
  EXPECT_EQ(one.names(3), (V{"QZ_Eqn4", "QZ_Eqn4"}));
  EXPECT_EQ(one.names(11), V{"QZ_Eqn28"});
  for (int k : {6, 12, 13, 14, 15, 16, 17, 20}) EXPECT_TRUE(one.names(k).empty()) << k;

  // The start-up stages: the inlet state at every interior point.
  Segment stage1(Sets{{"NPTS", "3"}, {"INITIALIZE", "Stage1"}});
  ASSERT_TRUE(stage1.s.Run()) << stage1.s.Errors();
  const V first = {"QZ_Eqn29", "QZ_Eqn30", "QZ_Eqn31", "QZ_Eqn31", "QZ_Eqn32"};
  V want = {"QZ_Eqn28"};
  for (int i = 1; i <= 2; ++i) want.insert(want.end(), first.begin(), first.end());
  EXPECT_EQ(stage1.names(11), want);
  for (int k : {12, 13, 16, 20}) EXPECT_TRUE(stage1.names(k).empty()) << k;
  EXPECT_EQ(stage1.names(9), (V{"QZ_Eqn23[1]", "QZ_Eqn24", "QZ_Eqn24", "QZ_Eqn25"}));

  Segment stage2(Sets{{"NPTS", "3"},
                      {"INITIALIZE", "Stage2"},
                      {"MOMTYPE", "Dynamic"},
                      {"GLOBALRFLOW", "true"},
                      {"PDRIVEN", "true"},
                      {"MOMCALC", "Homogeneous"}});
  ASSERT_TRUE(stage2.s.Run()) << stage2.s.Errors();
  EXPECT_EQ(stage2.names(11), (V{"QZ_Eqn28", "QZ_Eqn31", "QZ_Eqn31", "QZ_Eqn32", "QZ_Eqn31",
                                 "QZ_Eqn31", "QZ_Eqn32"}));
  EXPECT_EQ(stage2.names(16), (V{"QZ_Eqn81", "QZ_Eqn81"}));
  // The steady form with EPS on the flows, whatever the momentum type and
  // the flow mode.
  EXPECT_EQ(stage2.names(20), (V{"Mom_balance_stage2_1", "Mom_balance_stage2_1"}));
  Segment steady(Sets{{"NPTS", "3"}, {"INITIALIZE", "No"}, {"MOMCALC", "Homogeneous"}});
  ASSERT_TRUE(steady.s.Run()) << steady.s.Errors();
  EXPECT_EQ(steady.names(20), (V{"Mom_bal_hom_ss", "Mom_bal_hom_ss"}));
  EXPECT_EQ(stage2.stream(*stage2.group(20)[1]), steady.stream(*steady.group(20)[1]));
  // Both branches of the inlet's IF keep their counts in the first stage.
  Segment reverse1(Sets{{"NPTS", "3"},
                        {"INITIALIZE", "Stage1"},
                        {"GLOBALRFLOW", "true"},
                        {"PDRIVEN", "true"},
                        {"VALIDPHASES", "Liquid-Only"}});
  ASSERT_TRUE(reverse1.s.Run()) << reverse1.s.Errors();
  EXPECT_EQ(reverse1.names(9),
            (V{"QZ_Eqn11", "QZ_Eqn12", "QZ_Eqn12", "QZ_Eqn13", "QZ_Eqn16", "QZ_Eqn17", "QZ_Eqn17",
               "QZ_Eqn18", "QZ_Eqn20", "QZ_Eqn20", "QZ_Eqn21"}));
  EXPECT_EQ(Indices(reverse1.group(9)), 8);

  // Reverse flow, ten elements, initialised: one IF per interior point.
  Segment ten(Sets{{"NPTS", "10"},
                   {"INITIALIZE", "No"},
                   {"GLOBALRFLOW", "true"},
                   {"PDRIVEN", "true"},
                   {"HTOPT", "Thermal"},
                   {"HTSPEC", "Yes"},
                   {"HFLUX", "No"},
                   {"EQHEATCAP", "Yes"}});
  ASSERT_TRUE(ten.s.Run()) << ten.s.Errors();
  EXPECT_EQ(ten.group(16).size(), 18u);
  EXPECT_EQ(Indices(ten.group(16)), 9);
  EXPECT_EQ(ten.group(17).size(), 9u);
  EXPECT_EQ(ten.group(18).size() + ten.group(19).size(), 44u);
  const V duty = ten.names(19);
  EXPECT_EQ(V(duty.begin(), duty.begin() + 2), (V{"QZ_Eqn92", "QZ_Eqn94[1]"}));
  EXPECT_EQ(ten.names(7), V{"QZ_Eqn9"});
  // The IFs as the host sees them: labels, depths and the points they test.
  std::map<std::string, std::set<int>> depths;
  for (const auto& item : ten.r().layout)
    if (item.kind == qzhost::LayoutItem::Condition) depths[item.label].insert(item.depth);
  // (The separated form, steady: MOMCALC and MOMTYPE keep their empty defaults.)
  EXPECT_EQ(depths, (std::map<std::string, std::set<int>>{{"QZ_If6", {1}},
                                                          {"QZ_If17", {1}},
                                                          {"QZ_If28", {1}},
                                                          {"QZ_If30", {2}},
                                                          {"QZ_If37", {1}},
                                                          {"QZ_If59", {1}},
                                                          {"QZ_If63", {1}},
                                                          {"QZ_If75", {1}},
                                                          {"QZ_If77", {1}},
                                                          {"QZ_If78", {2}},
                                                          {"QZ_If79", {2}},
                                                          {"QZ_If90", {1}},
                                                          {"QZ_If91", {1}},
                                                          {"QZ_If109", {1}},
                                                          {"QZ_If125", {1}}}));
}

TEST(PipeInt2, TheProceduresLimitTheInletFlowAndApplyTheDuty) {
  Segment p(Sets{{"NPTS", "2"}, {"INITIALIZE", "No"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const auto& limit = *p.group(9)[0];
  EXPECT_TRUE(limit.procedure);
  EXPECT_EQ(limit.name, "QZ_Eqn23[1]");
  EXPECT_EQ(limit.procStatement, 0x2D97CB70);
  EXPECT_EQ(limit.procFlag, 0);
  EXPECT_EQ(p.stream(limit), "[proc PLIMIT 1] IN_F_F F_(0)");
  auto duty = p.group(19);
  ASSERT_EQ(duty.size(), 6u);  // adiabatic: no duty, then the applied duty, per point
  EXPECT_EQ(duty[1]->procStatement, 0x2D97F0A0);
  EXPECT_EQ(p.stream(*duty[5]), "[proc QL81IF_spqspc 1] Q_(2) QR_(2) T_(2)");
}

// The balances of an element vanish at a state worked out by hand: two
// elements, forward flow, the time in hours (TIMESCALER 3600).
TEST(PipeInt2, TheBalancesOfAnElementVanishAtAConsistentState) {
  Segment p(Sets{{"NPTS", "2"},
                 {"INITIALIZE", "No"},
                 {"MOMTYPE", "Dynamic"},
                 {"MOMCALC", "Homogeneous"},
                 {"HTOPT", "Thermal"},
                 {"HTSPEC", "Yes"},
                 {"EQHEATCAP", "Yes"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto& r = p.r();
  for (auto [path, value] : std::vector<std::pair<const char*, double>>{
           {"L", 30.0},         {"DX", 15.0},        {"DIAM", 0.2},          {"DIAM_OUT", 0.1},
           {"DIAM_(0)", 0.2},   {"DIAM_(1)", 0.15},  {"IN_F_P", 10.0},       {"OUT_P_P", 9.0},
           {"DPIN", 0.5},       {"DPTOT", 0.5},      {"P_(0)", 10.2},        {"P_(1)", 10.0},
           {"P_(2)", 5.0},      {"P_DROP_(0)", 0.2}, {"F_(0)", 10.0},        {"Z_(0,A)", 0.3},
           {"F_(1)", 12.0},     {"Z_(1,A)", 0.2},    {"Z_(1,B)", 0.8},       {"M_(1)", 5.0},
           {"MC_(1,A)", 1.0},   {"MC_(1,B)", 4.0},   {"H_(0)", -0.2},        {"H_(1)", -0.25},
           {"Q_(1)", 0.5},      {"V_(1)", 2.0},      {"DV_(1)", 2.0 / 1.01}, {"MW_(0)", 20.0},
           {"VEL_(0)", 5.0},    {"MW_(1)", 20.0},    {"VEL_(1)", 6.0},       {"AREA_(1)", 0.01},
           {"P_DROP_(1)", 0.2}, {"RHOM_(1)", 800.0}, {"ANGLE", 0.1},         {"DP_FR_(1)", 0.05},
           {"UWALL", 0.5},      {"TWALL_(0)", 60.0}, {"T_(0)", 50.0}})
    p.s.State("P", path, value);
  const double eps = 1e-5;
  // The element's content is 1 % over its volume and not all liquid (LF_
  // below 1 is the other branch): its pressure relaxes to twice the next.
  // E_(1) is its enthalpy holdup less the pressure-volume work (bar m3 in GJ).
  p.s.State("P", "E_(1)", 5.0 * -0.25 - 1e-4 * 10.0 * 2.0);
  // The required duty through the wall: U A (TWALL - T), kW in GJ/hr.
  p.s.State("P", "QR_(0)", 0.0036 * 0.5 * (3.141593 * 0.2 * (15.0 * 10.0)));
  auto at = [&](const char* name, std::size_t k) -> const qzhost::EquationRecord& {
    auto all = qztest::Equations(r, name);
    EXPECT_GT(all.size(), k) << name;
    return *all.at(k);
  };
  // Element 1, component A: 10 kmol/hr in at 0.3, 12 out at 0.2.
  const auto& component = at("Comp_bal_hom", 0);
  p.derivative(component, "$MC_(1,A)", (10.0 + eps) * 0.3 - (12.0 + eps) * 0.2);
  // Its energy: in at -0.2 GJ/kmol, out at -0.25, with a duty of 0.5 GJ/hr.
  const auto& energy = at("Energy_bal_hom", 0);
  p.derivative(energy, "$E_(1)", (10.0 + eps) * -0.2 - (12.0 + eps) * -0.25 + 0.5);
  // Its momentum (kg m/s): the momentum flow in less out, per second, plus
  // the pressure force less the weight and the friction, in N.
  const double flux = ((10.0 + eps) * 20.0 * 5.0 - (12.0 + eps) * 20.0 * 6.0) / 3600.0;
  const double force = 0.01 * (1e5 * 0.2 - 800.0 * 9.80665 * 15.0 * std::sin(0.1) - 1e5 * 0.05);
  const auto& momentum = at("Mom_bal_hom_dyn", 0);
  p.derivative(momentum, "$MOM_(1)", 3600.0 * 0.001 * (flux + force));
  for (const auto* e :
       {&at("QZ_Eqn1", 0), &at("QZ_Eqn4", 1), &at("QZ_Eqn10", 0), &at("QZ_Eqn27", 0), &component,
        &at("QZ_Eqn40", 0), &at("QZ_Eqn41", 0), &at("QZ_Eqn41", 1), &at("QZ_Eqn63", 0), &energy,
        &at("QZ_Eqn83", 0), &at("QZ_Eqn92", 0), &momentum})
    EXPECT_NEAR(qzhost::EvaluateEquation(*e, {}), 0.0, 1e-9) << e->name << " " << p.stream(*e);
}

}  // namespace

namespace {

// The helpers sum the pressure-drop profiles over their ranges, and the
// compositions, holdups and segment flows at a point; the iterators stay.
TEST(PipeInt2, TheNumericHelpersSumTheirProfilesAtTheCurrentState) {
  Segment p(Sets{{"NPTS", "3"}});
  auto& seg = *dynamic_cast<QZ_PIPE_INT2*>(p.model);
  QZ_StrSetValue segments;
  segments.Add("S1");
  segments.Add("S2");
  seg.ComponentList().Options().Set("SEGMENTS", segments);
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  for (int k = 0; k <= 3; ++k) {
    p.s.State("P", "DP_ACC_(" + std::to_string(k) + ")", 1.0 + k);
    p.s.State("P", "DP_FR_(" + std::to_string(k) + ")", 10.0 * (1 + k));
    p.s.State("P", "DP_ELV_(" + std::to_string(k) + ")", 100.0 * (1 + k));
  }
  for (auto [path, value] : std::vector<std::pair<const char*, double>>{{"Z_(1,A)", 0.25},
                                                                        {"Z_(1,B)", 0.5},
                                                                        {"MC_(1,A)", 1.0},
                                                                        {"MC_(1,B)", 2.0},
                                                                        {"SFLOWC_(1,S1)", 3.0},
                                                                        {"SFLOWC_(1,S2)", 4.0},
                                                                        {"PS(S1)", 2.0},
                                                                        {"PS(S2)", 0.5}})
    p.s.State("P", path, value);
  struct Case {
    double (QZ_PIPE_INT2::*member)();
    double sum;
  };
  for (const Case& c : {Case{&QZ_PIPE_INT2::Sigma000000002DAF3220, 10.0},  // ACC 0..3
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF3CA0, 6.0},   // ACC 0..2
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF4860, 6.0},
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF3F20, 5.0},    // ACC 1..2
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF4020, 9.0},    // ACC 1..3
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF3760, 100.0},  // FR 0..3
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF40A0, 60.0},   // FR 0..2
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF5060, 60.0},
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF32E0, 50.0},    // FR 1..2
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF3360, 90.0},    // FR 1..3
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF34A0, 1000.0},  // ELV 0..3
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF3BE0, 600.0},   // ELV 0..2
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF4EA0, 600.0},
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF3BA0, 500.0},   // ELV 1..2
                        Case{&QZ_PIPE_INT2::Sigma000000002DAF45E0, 900.0}})  // ELV 1..3
    EXPECT_DOUBLE_EQ((seg.*c.member)(), c.sum) << c.sum;
  const QZ_IntSetValue points(0, 3);
  QZ_IntegerSetIter i(points);
  ASSERT_TRUE(i.Next() && i.Next());  // on point 1
  EXPECT_DOUBLE_EQ(seg.Sigma000000002DA49B60(i), 0.75);
  EXPECT_DOUBLE_EQ(seg.Sigma000000002DA49BE0(i), 3.0);
  const QZ_StrSetValue empty;
  QZ_StringSetIter s1(segments), s2(empty);
  for (QZ_StringSetIter* s : {&s1, &s2}) {
    EXPECT_DOUBLE_EQ(seg.Sigma000000002DB08860(i, *s), 7.0);
    EXPECT_DOUBLE_EQ(seg.Sigma000000002DB09320(i, *s), 7.0);
    EXPECT_DOUBLE_EQ(seg.Sigma000000002DB076A0(i, *s), 8.0);
    EXPECT_DOUBLE_EQ(seg.Sigma000000002DB099A0(i, *s), 8.0);
  }
  EXPECT_EQ(v(i), 1);
}

TEST(PipeInt2, TheHelpersOfEmptyRangesListsAndSegmentsAreZero) {
  Segment p(Sets{{"NPTS", "1"}}, {});
  auto& seg = *dynamic_cast<QZ_PIPE_INT2*>(p.model);
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  p.s.State("P", "DP_FR_(0)", 4.0);
  p.s.State("P", "DP_FR_(1)", 5.0);
  EXPECT_EQ(seg.Sigma000000002DAF32E0(), 0.0);  // 1..0
  EXPECT_EQ(seg.Sigma000000002DAF3F20(), 0.0);
  EXPECT_EQ(seg.Sigma000000002DAF3760(), 9.0);
  const QZ_IntSetValue points(0, 1);
  QZ_IntegerSetIter i(points);
  ASSERT_TRUE(i.Next());
  const QZ_StrSetValue empty;
  QZ_StringSetIter s(empty);
  EXPECT_EQ(seg.Sigma000000002DA49B60(i), 0.0);
  EXPECT_EQ(seg.Sigma000000002DB076A0(i, s), 0.0);
  EXPECT_EQ(seg.Sigma000000002DB08860(i, s), 0.0);
}

}  // namespace

namespace {

// The sums of the totals run over the points the flow crosses.
int Terms(const qzhost::EquationRecord& e) {
  int n = 0;
  for (const auto& t : e.stream)
    if (t.kind == qzhost::Token::Var) ++n;
  return n - 1;  // less the total
}

TEST(PipeInt2, ThePressureDropTotalsSumTheCrossedPoints) {
  Segment ten(Sets{{"NPTS", "10"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
  ASSERT_TRUE(ten.s.Run()) << ten.s.Errors();
  auto totals = ten.group(27);
  ASSERT_EQ(totals.size(), 12u);
  EXPECT_EQ(Indices(totals), 3);
  for (std::size_t k = 0; k < 12; ++k) {
    const std::vector<int> terms = {10, 11, 9, 10};  // 0..9, 0..10, 1..9, 1..10
    EXPECT_EQ(Terms(*totals[k]), terms[k / 3]) << totals[k]->name;
  }
  EXPECT_EQ(ten.names(27)[9], "QZ_Eqn153");
  // Statement 26 with reverse flow: two terms per point, both ends, one IF
  // per interior point.
  EXPECT_EQ(ten.group(26).size(), 22u + 2u + 2u * 9u);
  EXPECT_EQ(Indices(ten.group(26)), 3 * 10 + 3);

  Segment one(Sets{{"NPTS", "1"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}});
  ASSERT_TRUE(one.s.Run()) << one.s.Errors();
  EXPECT_EQ(one.stream(*qztest::Equations(one.r(), "QZ_Eqn150")[0]), "[20] DPACC [44] [0]");
  EXPECT_EQ(one.names(26),
            (V{"QZ_Eqn134", "QZ_Eqn135", "QZ_Eqn134", "QZ_Eqn135", "QZ_Eqn138", "QZ_Eqn139"}));
  EXPECT_TRUE(one.names(28).empty());

  Segment forward(Sets{{"NPTS", "10"}, {"MOMCALC", "Homogeneous"}});
  ASSERT_TRUE(forward.s.Run()) << forward.s.Errors();
  EXPECT_EQ(forward.names(27), (V{"QZ_Eqn156", "QZ_Eqn157", "QZ_Eqn158"}));
  for (const auto* e : forward.group(27)) EXPECT_EQ(Terms(*e), 10) << e->name;
  EXPECT_EQ(forward.group(26).size(), 30u);  // no terms at the outlet
  EXPECT_EQ(forward.names(28).size(), 9u);
}

TEST(PipeInt2, TheHydraulicsProcedureAndItsCopyPerPoint) {
  struct Case {
    Sets sets;
    V names;  // of point 0
    int id, flag;
  };
  for (const Case& c : std::vector<Case>{
           {{{"VALIDPHASES", "Liquid-Only"}}, {"QZ_Eqn121[1]", "QZ_Eqn121[2]"}, 0x2D97DEB0, 1},
           {{{"MOMCALC", "homogeneous"}}, {"QZ_Eqn121[1]", "QZ_Eqn121[2]"}, 0x2D97DEB0, 1},
           {{{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
            {"QZ_Eqn122[1]", "QZ_Eqn122[2]", "QZ_Eqn123[1]"},
            0x2D97DF90,
            0},
       }) {
    Sets sets = c.sets;
    sets.insert(sets.begin(), {"NPTS", "3"});
    Segment p(sets);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    auto all = p.group(25);
    ASSERT_EQ(all.size(), 4 * c.names.size());
    for (std::size_t k = 0; k < all.size(); ++k) {
      EXPECT_EQ(all[k]->name, c.names[k % c.names.size()]);
      EXPECT_TRUE(all[k]->procedure);
    }
    EXPECT_EQ(all[0]->procStatement, c.id);
    EXPECT_EQ(all[0]->procFlag, c.flag);
    if (c.names.size() == 3) {
      EXPECT_EQ(all[2]->procStatement, 0x2D97E0E0);
      EXPECT_EQ(all[2]->procFlag, 1);
      EXPECT_EQ(p.stream(*all[5]), "[proc PCOPY1 1] DP_CONST_TORN_(1) DP_CONST_(1)");
    }
  }
}

}  // namespace

namespace {

TEST(PipeInt2, ASegmentWithoutElementsIsRefused) {
  for (const char* npts : {"0", "-2"}) {
    Segment p(Sets{{"NPTS", npts}});
    EXPECT_FALSE(p.s.Run());
    EXPECT_NE(p.s.Errors().find("NPTS is below 1"), std::string::npos) << p.s.Errors();
    EXPECT_EQ(p.s.Errors().find("has no element"), std::string::npos) << p.s.Errors();
    EXPECT_TRUE(p.r().equations.empty());
    EXPECT_EQ(p.r().setupResult, -1);
  }
}

}  // namespace

namespace {

TEST(PipeInt2, TheEndPressuresLeaveTheBoundaryPastNinetyNinePerCentOfSonic) {
  struct Case {
    Sets sets;
    V names;
  };
  for (const Case& c : std::vector<Case>{
           {{{"INITIALIZE", "no"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
            {"QZ_Eqn160[1]", "QZ_Eqn161[1]", "QZ_Eqn162", "QZ_Eqn163", "QZ_Eqn164", "QZ_Eqn165"}},
           {{{"INITIALIZE", "Stage2"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}},
            {"QZ_Eqn166", "QZ_Eqn167"}},
           {{{"INITIALIZE", "Stage3"}}, {"QZ_Eqn168[1]", "QZ_Eqn169", "QZ_Eqn170", "QZ_Eqn172"}},
           {{{"INITIALIZE", "No"}, {"POLYMERPROP", "Yes"}},
            {"QZ_Eqn169", "QZ_Eqn170", "QZ_Eqn172"}},
           {{{"INITIALIZE", "Stage1"}, {"GLOBALRFLOW", "true"}}, {"QZ_Eqn171", "QZ_Eqn172"}},
       }) {
    Sets sets = c.sets;
    sets.insert(sets.begin(), {"NPTS", "2"});
    Segment p(sets);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.names(29), c.names);
  }
  Segment p(Sets{{"NPTS", "2"}, {"INITIALIZE", "No"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const auto& sonic = *p.group(29)[0];
  EXPECT_EQ(sonic.procStatement, 0x2D980610);
  EXPECT_EQ(sonic.procFlag, 1);
  EXPECT_EQ(p.stream(sonic),
            "[proc QL81IF_SPPSONH 1] SONIC_VEL_OUT H_(2) P_(2) Z_(2,A) Z_(2,B) MW_(2)");
  // At 99 % of the sonic velocity the outlet takes the boundary's pressure;
  // at the sonic velocity it stands P_MAX above it.
  const auto& outlet = *qztest::Equations(p.r(), "QZ_Eqn170")[0];
  p.s.State("P", "OUT_P_P", 3.0);
  for (auto [fraction, pressure] :
       {std::pair{0.99, 3.0}, std::pair{0.5, 3.0}, std::pair{1.0, 3.0 + 500.0}}) {
    p.s.State("P", "VELFRACOUT", fraction);
    p.s.State("P", "P_(2)", pressure);
    EXPECT_NEAR(qzhost::EvaluateEquation(outlet, {}), 0.0, 1e-9) << fraction;
  }
  p.s.State("P", "VELFRACOUT", 0.99);
  p.s.State("P", "P_(2)", 3.0);
  EXPECT_EQ(qzhost::EvaluateEquation(outlet, {}), 0.0);
}

}  // namespace

namespace {

TEST(PipeInt2, ThePhaseFlowsFollowThePhasesAndBlendAtTheirLimits) {
  struct Case {
    const char* phases;
    const char* momcalc;
    V fractions;  // statement 30 over the points 0 and 1
    V flows;      // statement 31 at point 0
  };
  for (const Case& c : std::vector<Case>{
           {"Vapor-Only",
            "Separated",
            {"QZ_Eqn173", "QZ_Eqn173", "QZ_Eqn174", "QZ_Eqn174"},
            {"QZ_Eqn179", "QZ_Eqn180"}},
           {"Liquid-FreeWater",
            "",
            {"QZ_Eqn175", "QZ_Eqn175", "QZ_Eqn176", "QZ_Eqn176"},
            {"QZ_Eqn178", "QZ_Eqn180"}},
           {"Vapor-Liquid",
            "Homogeneous",
            {"QZ_Eqn177", "QZ_Eqn177"},
            {"QZ_Eqn179", "QZ_Eqn180", "QZ_Eqn181", "QZ_Eqn182", "QZ_Eqn183", "QZ_Eqn184"}},
           {"Vapor-Liquid-Liquid",
            "Separated",
            {"QZ_Eqn177", "QZ_Eqn177"},
            {"QZ_Eqn185", "QZ_Eqn186", "QZ_Eqn187", "QZ_Eqn188", "QZ_Eqn189", "QZ_Eqn190",
             "QZ_Eqn191", "QZ_Eqn192", "QZ_Eqn193"}},
       }) {
    SCOPED_TRACE(c.phases);
    Segment p(Sets{{"NPTS", "1"}, {"VALIDPHASES", c.phases}, {"MOMCALC", c.momcalc}});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.names(30), c.fractions);
    const V flows = p.names(31);
    ASSERT_EQ(flows.size(), 2 * c.flows.size());
    EXPECT_EQ(V(flows.begin(), flows.begin() + c.flows.size()), c.flows);
  }
  // Separated phases: with no liquid volume the liquid flow is its molar
  // share of the flow, with no vapour volume the vapour's; a liquid fraction
  // of the hydraulics 0.0001 below the volume fraction stops the slip.
  Segment p(Sets{{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  for (auto [path, value] : std::vector<std::pair<const char*, double>>{{"F_(0)", 10.0},
                                                                        {"LF_(0)", 0.4},
                                                                        {"VF_(0)", 0.6},
                                                                        {"FL_(0)", 4.0},
                                                                        {"FV_(0)", 6.0},
                                                                        {"VELL_(0)", 2.0},
                                                                        {"VELV_(0)", 3.0},
                                                                        {"AREA_(0)", 0.01},
                                                                        {"RHOL_(0)", 50.0},
                                                                        {"RHOV_(0)", 1.0},
                                                                        {"SLIP_(0)", 0.0},
                                                                        {"ML_FAC1_(0)", 0.3}})
    p.s.State("P", path, value);
  p.s.State("P", "LFVOL_(0)", 0.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(p.r(), "QZ_Eqn189")[0], {}), 0.0, 1e-9);
  p.s.State("P", "LFVOL_(0)", 1.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(p.r(), "QZ_Eqn191")[0], {}), 0.0, 1e-9);
  p.s.State("P", "LFVOL_(0)", 0.3001);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(p.r(), "QZ_Eqn193")[0], {}), 0.0, 1e-9);
}

}  // namespace

namespace {

TEST(PipeInt2, EachPointIsTiedToThePropertySubModelOfItsPhases) {
  Segment five(Sets{{"NPTS", "10"}, {"VALIDPHASES", "Vapor-Liquid"}}, {"A", "B", "C", "D", "E"});
  ASSERT_TRUE(five.s.Run()) << five.s.Errors();
  auto ties = five.group(32);
  ASSERT_EQ(ties.size(), 286u);  // 11 points, 11 scalars and 3 x 5 compositions each
  EXPECT_EQ(five.stream(*ties[26 + 10]), "[20] PFLASH2_(1).MWV MWV_(1)");
  EXPECT_EQ(five.stream(*ties[26 + 11]), "[20] PFLASH2_(1).Z(A) Z_(1,A)");
  EXPECT_EQ(five.stream(*ties[26 + 25]), "[20] PFLASH2_(1).Y(E) Y_(1,E)");

  struct Case {
    const char* phases;
    V names;  // of point 0, one component
  };
  for (const Case& c : std::vector<Case>{
           {"Vapor-Only",
            {"QZ_Eqn194", "QZ_Eqn195", "QZ_Eqn196", "QZ_Eqn197", "QZ_Eqn198", "QZ_Eqn199"}},
           {"Liquid-Only",
            {"QZ_Eqn200", "QZ_Eqn201", "QZ_Eqn202", "QZ_Eqn203", "QZ_Eqn204", "QZ_Eqn205"}},
           {"Liquid-FreeWater",
            {"QZ_Eqn206", "QZ_Eqn207", "QZ_Eqn208", "QZ_Eqn209", "QZ_Eqn210", "QZ_Eqn211",
             "QZ_Eqn212", "QZ_Eqn213", "QZ_Eqn214", "QZ_Eqn215", "QZ_Eqn216", "QZ_Eqn217",
             "QZ_Eqn218", "QZ_Eqn219"}},
           {"Vapor-Liquid-Liquid", {}},
           {"VAPOR-LIQUID-FREEWATER", {}},
           {"Liquid-Liquid", {}},
       }) {
    SCOPED_TRACE(c.phases);
    Segment p(Sets{{"NPTS", "1"}, {"VALIDPHASES", c.phases}}, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    const V names = p.names(32);
    if (std::string(c.phases) == "Liquid-Liquid") {
      EXPECT_TRUE(names.empty());
      continue;
    }
    V want = c.names;
    if (want.empty()) {  // the three-phase flashes: 19 ties named in turn
      const int first = std::string(c.phases) == "Vapor-Liquid-Liquid" ? 234 : 253;
      for (int k = 0; k < 19; ++k) want.push_back("QZ_Eqn" + std::to_string(first + k));
    }
    ASSERT_EQ(names.size(), 2 * want.size());
    EXPECT_EQ(V(names.begin(), names.begin() + want.size()), want);
  }
  // The single-phase sub-models give the mixture enthalpy and the phase's
  // molar weight.
  Segment vapour(Sets{{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Only"}}, {"A"});
  ASSERT_TRUE(vapour.s.Run()) << vapour.s.Errors();
  EXPECT_EQ(vapour.stream(*vapour.group(32)[2]), "[20] PVAP_(0).HV H_(0)");
  EXPECT_EQ(vapour.stream(*vapour.group(32)[4]), "[20] PVAP_(0).MW MWV_(0)");
}

}  // namespace
