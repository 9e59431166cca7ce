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
#include "tests/pipe/pipe_support.h"
#include "tests/support/support.h"

namespace {

using V = std::vector<std::string>;
using qztest::Sets;

struct Segment {
  qztest::Sheet s;
  QZ_ModelType* model = nullptr;
  explicit Segment(const Sets& sets = {}, const V& components = {"A", "B"}) {
    model = s.Add(qztest::Models(), "PIPE_INT2", "P");
    s.Components("P", components);
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("P", "PIPE", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("P", error)) << error;
    for (const auto& [name, value] : sets) s.Set("P", name, value);
  }
  qzhost::ModelRecord& r() { return s.Record("P"); }
  int count(const char* array) {
    return dynamic_cast<QZ_Matrix*>(model->FindProperty(array))->ElementCount();
  }
  // The assignments as "ordinal target=value".
  V lines() { return qztest::AssignmentLines(r()); }
  bool has(const std::string& line) {
    V all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  std::set<int> ordinals() {
    std::set<int> out;
    for (const auto& a : r().assignments) out.insert(a.ordinal);
    return out;
  }
  // The equations of group +k in push order (both branches of an IF).
  std::vector<const qzhost::EquationRecord*> group(int k) {
    std::vector<const qzhost::EquationRecord*> out;
    for (const auto& e : r().equations)
      if (e.group == r().firstGroup + k) out.push_back(&e);
    return out;
  }
  V names(int k) {
    V out;
    for (const auto* e : group(k)) out.push_back(e->name);
    return out;
  }
  std::string stream(const qzhost::EquationRecord& e) { return qztest::Text(r(), e.stream); }
  // The value of the time derivative `name` ("$MC_(1,A)") as equation e reads
  // it.
  void derivative(const qzhost::EquationRecord& e, const std::string& name, double value) {
    for (const auto& t : e.stream)
      if (t.kind == qzhost::Token::Var && qzhost::TokenText(t, r().model) == name)
        t.var->SetCurrentValue(SUValue(value));
  }
};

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

// The streams of statements 1 to 20 in every form, one point each, as the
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
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] F_(1) Z_(1,A) [21] "
       "F_(0) Z_(0,A)"},
      {kReverseHomogeneous, "Comp_bal_hom_rev",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] F_(2) Z_(2,A) [21] "
       "F_(1) Z_(1,A)"},
      {kReverseHomogeneous, "Energy_bal_hom_fwd",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [21] F_(0) H_(0) [21] "
       "F_(1) H_(1) Q_(1)"},
      {kReverseHomogeneous, "Energy_bal_hom_rev",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [21] F_(1) H_(1) [21] "
       "F_(2) H_(2) Q_(1)"},
      {kReverseHomogeneous, "Mom_bal_hom_dyn_fwd",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [22] "
       "[20] [21] [21] F_(0) MW_(0) VEL_(0) [21] [21] F_(1) MW_(1) VEL_(1) "
       "UCF1 [21] AREA_(1) [20] [20] [21] UCF3 P_DROP_(1) [21] [21] RHOM_(1) "
       "UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kReverseHomogeneous, "Mom_bal_hom_dyn_rev",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [22] "
       "[20] [21] [21] F_(1) MW_(1) VEL_(1) [21] [21] F_(2) MW_(2) VEL_(2) "
       "UCF1 [21] AREA_(1) [20] [20] [21] UCF3 P_DROP_(1) [21] [21] RHOM_(1) "
       "UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kReverseHomogeneous, "QZ_Eqn1", "[20] DX [22] L NPTS"},
      {kReverseHomogeneous, "QZ_Eqn10", "[19] DPTOT [19] DPIN [20] OUT_P_P IN_F_P"},
      {kReverseHomogeneous, "QZ_Eqn11", "[20] IN_F_F F_(0)"},
      {kReverseHomogeneous, "QZ_Eqn12", "[20] IN_F_ZREV(A) Z_(0,A)"},
      {kReverseHomogeneous, "QZ_Eqn13", "[20] IN_F_HREV H_(0)"},
      {kReverseHomogeneous, "QZ_Eqn16", "[20] IN_F_TREV T_(0)"},
      {kReverseHomogeneous, "QZ_Eqn17", "[20] Z_(0,A) IN_F_Z(A)"},
      {kReverseHomogeneous, "QZ_Eqn18", "[20] H_(0) IN_F_H"},
      {kReverseHomogeneous, "QZ_Eqn19",
       "[15] [21] 0.001 [20] [20] [19] [22] [20] [21] [21] F_(0) MW_(0) "
       "VEL_(0) [21] [21] F_(1) MW_(1) VEL_(1) [21] [21] AREA_(0) UCF3 UCF1 "
       "P_DROP_(0) DP_ELV_(0) DP_FR_(0)"},
      {kReverseHomogeneous, "QZ_Eqn2", "[20] DXL DX"},
      {kReverseHomogeneous, "QZ_Eqn20", "[20] Z_(0,A) Z_(1,A)"},
      {kReverseHomogeneous, "QZ_Eqn21", "[20] [20] H_(1) H_(0) [22] Q_(0) [20] F_(0) EPS"},
      {kReverseHomogeneous, "QZ_Eqn22", "[20] FM_(0) FM_(1)"},
      {kReverseHomogeneous, "QZ_Eqn27", "[19] P_DROP_(0) [20] P_(1) P_(0)"},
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
       "[20] AREA_(1) [21] 0.25 [21] PI [40] [19] DIAM [22] [21] #1 [20] "
       "DIAM_OUT DIAM [19] -1 NPTS"},
      {kReverseHomogeneous, "QZ_Eqn8", "[20] DV_(1) [22] [21] AREA_(1) L [19] -1 NPTS"},
      {kReverseHomogeneous, "QZ_Eqn83",
       "[19] E_(1) [20] [21] [21] UCF13 P_(1) V_(1) [21] M_(1) H_(1)"},
      {kReverseHomogeneous, "QZ_Eqn85",
       "[19] [22] [21] [22] [21] [21] $TWALL_(0) [22] 3600 TIMESCALER "
       "EQUIPMASS [19] -1 NPTS EQUIPCP UCF18 [20] [21] [21] UCF6 UWALL [21] "
       "[21] PI DIAM_(0) [21] DX [20] TWALL_(0) T_(0) QENV_(0)"},
      {kReverseHomogeneous, "QZ_Eqn86",
       "[20] QENV_(0) [21] [21] UCF6 UENV [21] [21] PI DIAM_(0) [21] DX [20] "
       "[19] TAMB_IN [21] [22] #0 NPTS [20] TAMB_OUT TAMB_IN TWALL_(0)"},
      {kReverseHomogeneous, "QZ_Eqn9", "[20] F_MAX [98] F_(0) F_(2)"},
      {kReverseHomogeneous, "QZ_Eqn90",
       "[20] QR_(0) [19] [21] [21] UCF6 UWALL [21] [21] PI DIAM_(0) [21] DX "
       "[20] TWALL_(0) T_(0) [21] [22] [21] UCF6 QAD UCF15 DX"},
      {kForwardSeparated, "Com_bal_2p",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] [19] FL_(1) EPS "
       "X_(1,A) [19] [20] [21] [19] FV_(0) EPS Y_(0,A) [21] [19] FV_(1) EPS "
       "Y_(1,A) [21] [19] FL_(0) EPS X_(0,A)"},
      {kForwardSeparated, "Energy_bal_2p",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [19] [20] [21] [19] "
       "FV_(0) EPS HV_(0) [21] [19] FV_(1) EPS HV_(1) [21] [19] FL_(0) EPS "
       "HL_(0) [21] [19] FL_(1) EPS HL_(1) Q_(1)"},
      {kForwardSeparated, "Mom_bal_sep_ss",
       "[15] [21] 0.001 [19] [19] [22] [20] [21] [21] [19] FL_(0) EPS MWL_(0) "
       "VELL_(0) [21] [21] [19] FL_(1) EPS MWL_(1) VELL_(1) UCF1 [22] [20] "
       "[21] [21] [19] FV_(0) EPS MWV_(0) VELV_(0) [21] [21] [19] FV_(1) EPS "
       "MWV_(1) VELV_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 P_DROP_(1) "
       "[21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kForwardSeparated, "QZ_Eqn24", "[20] Z_(0,A) IN_F_Z(A)"},
      {kForwardSeparated, "QZ_Eqn25", "[20] H_(0) IN_F_H"},
      {kForwardSeparated, "QZ_Eqn26",
       "[15] [21] 0.001 [20] [20] [19] [22] [21] [19] F_(0) EPS [20] [21] "
       "MW_(0) VEL_(0) [21] MW_(1) VEL_(1) [21] [21] AREA_(0) UCF3 UCF1 "
       "P_DROP_(0) DP_ELV_(0) DP_FR_(0)"},
      {kForwardSeparated, "QZ_Eqn63",
       "[20] P_(1) [21] P_(2) [19] 1.0 [22] [21] 100 [20] V_(1) DV_(1) DV_(1)"},
      {kForwardSeparated, "QZ_Eqn82",
       "[19] E_(1) [20] [21] [21] UCF13 P_(1) V_(1) [21] M_(1) H_(1)"},
      {kForwardSeparated, "QZ_Eqn87", "[1] QENV_(0)"},
      {kForwardSeparated, "QZ_Eqn91",
       "[20] QR_(0) [21] [21] UCF6 U [21] [21] PI DIAM_(0) [21] DX [20] [19] "
       "TAMB_IN [21] [22] #0 NPTS [20] TAMB_OUT TAMB_IN T_(0)"},
      {kStage2Liquid, "Mom_balance_stage2_1",
       "[15] [21] 0.001 [19] [22] [20] [21] [21] [19] F_(0) EPS MW_(0) VEL_(0) "
       "[21] [21] [19] F_(1) EPS MW_(1) VEL_(1) UCF1 [21] AREA_(1) [20] [20] "
       "[21] UCF3 P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] "
       "UCF3 DP_FR_(1)"},
      {kStage2Liquid, "QZ_Eqn28", "[20] OUT_P_F IN_F_F"},
      {kStage2Liquid, "QZ_Eqn3", "[20] DXL [22] L_EQV NPTS"},
      {kStage2Liquid, "QZ_Eqn31", "[20] Z_(1,A) IN_F_Z(A)"},
      {kStage2Liquid, "QZ_Eqn32", "[20] F_(1) IN_F_F"},
      {kStage2Liquid, "QZ_Eqn44", "[20] M_(1) [21] RHOL_(1) V_(1)"},
      {kStage2Liquid, "QZ_Eqn47",
       "[20] F_(1) [21] F_(0) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) "
       "DV_(1)"},
      {kStage2Liquid, "QZ_Eqn81", "[15] [19] [20] H_(0) H_(1) [22] Q_(1) [19] F_(1) EPS"},
      {kStage2Liquid, "QZ_Eqn84",
       "[20] E_(1) [19] [20] [21] M_(1) H_(1) [21] [21] UCF13 P_(1) V_(1) [22] "
       "[21] [21] [22] EQUIPMASS [19] -1 NPTS EQUIPCP T_(1) UCF18"},
      {kStage2Liquid, "QZ_Eqn93", "[20] QR_(0) [21] [22] [21] UCF6 QAD UCF15 DX"},
      {kReverseThreePhase, "Com_bal_2p_fwd",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] FL_(1) X_(1,A) [19] "
       "[20] [21] FV_(0) Y_(0,A) [21] FV_(1) Y_(1,A) [21] FL_(0) X_(0,A)"},
      {kReverseThreePhase, "Com_bal_2p_rev",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] FL_(2) X_(2,A) [19] "
       "[20] [21] FV_(1) Y_(1,A) [21] FV_(2) Y_(2,A) [21] FL_(1) X_(1,A)"},
      {kReverseThreePhase, "Energy_bal_2p_fwd",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [19] [20] [21] FV_(0) "
       "HV_(0) [21] FV_(1) HV_(1) [21] FL_(0) HL_(0) [21] FL_(1) HL_(1) Q_(1)"},
      {kReverseThreePhase, "Energy_bal_2p_rev",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [19] [20] [21] FV_(1) "
       "HV_(1) [21] FV_(2) HV_(2) [21] FL_(1) HL_(1) [21] FL_(2) HL_(2) Q_(1)"},
      {kReverseThreePhase, "Mom_bal_sep_dyn_fwd",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [19] "
       "[22] [20] [21] [21] FL_(0) MWL_(0) VELL_(0) [21] [21] FL_(1) MWL_(1) "
       "VELL_(1) UCF1 [22] [20] [21] [21] FV_(0) MWV_(0) VELV_(0) [21] [21] "
       "FV_(1) MWV_(1) VELV_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 "
       "DP_FR_(1)"},
      {kReverseThreePhase, "Mom_bal_sep_dyn_rev",
       "[20] [21] [22] $MOM_(1) UCF1 [22] 3600 TIMESCALER [21] 0.001 [19] [19] "
       "[22] [20] [21] [21] FL_(1) MWL_(1) VELL_(1) [21] [21] FL_(2) MWL_(2) "
       "VELL_(2) UCF1 [22] [20] [21] [21] FV_(1) MWV_(1) VELV_(1) [21] [21] "
       "FV_(2) MWV_(2) VELV_(2) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 "
       "DP_FR_(1)"},
      {kReverseThreePhase, "QZ_Eqn14",
       "[20] IN_F_ZREV(A) [22] [19] [21] [39] FV_(0) Y_(0,A) [21] [39] FL_(0) "
       "X_(0,A) [39] [19] F_(0) EPS"},
      {kReverseThreePhase, "QZ_Eqn15",
       "[20] IN_F_HREV [22] [19] [21] [39] FV_(0) HV_(0) [21] [39] FL_(0) "
       "HL_(0) [39] [19] F_(0) EPS"},
      {kReverseThreePhase, "QZ_Eqn72", "[20] MV_(1) [21] VF_(1) M_(1)"},
      {kReverseThreePhase, "QZ_Eqn73", "[20] V_(1) DV_(1)"},
      {kReverseThreePhase, "QZ_Eqn74", "[20] V_(1) [19] VL_(1) VV_(1)"},
      {kReverseThreePhase, "QZ_Eqn89",
       "[20] QR_(0) [19] [21] [21] UCF6 U [21] [21] PI DIAM_(0) [21] DX [20] "
       "[19] TAMB_IN [21] [22] #0 NPTS [20] TAMB_OUT TAMB_IN T_(0) [21] [22] "
       "[21] UCF6 QAD UCF15 DX"},
      {kForwardFreeWater, "QZ_Eqn29", "[20] P_(1) IN_F_P"},
      {kForwardFreeWater, "QZ_Eqn30", "[20] H_(1) IN_F_H"},
      {kForwardFreeWater, "QZ_Eqn48", "[20] ML1_(1) [21] RHOL1_(1) VL1_(1)"},
      {kForwardFreeWater, "QZ_Eqn52",
       "[20] F_(1) [21] F_(0) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) "
       "DV_(1)"},
      {kForwardFreeWater, "QZ_Eqn53",
       "[20] F_(1) [21] F_(2) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) "
       "DV_(1)"},
      {kForwardFreeWater, "QZ_Eqn55", "[20] V_(1) [19] VL1_(1) VL2_(1)"},
      {kForwardFreeWater, "QZ_Eqn88", "[1] QR_(0)"},
      {kReverseLiquid, "Mom_bal_hom_ss_fwd",
       "[15] [21] 0.001 [19] [22] [20] [21] [21] F_(0) MW_(0) VEL_(0) [21] "
       "[21] F_(1) MW_(1) VEL_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 "
       "P_DROP_(1) [21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 "
       "DP_FR_(1)"},
      {kReverseLiquid, "QZ_Eqn39", "[19] -1.0 [44] Z_(1,A) [0]"},
      {kReverseLiquid, "QZ_Eqn45",
       "[20] F_(1) [21] F_(0) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) "
       "DV_(1)"},
      {kReverseLiquid, "QZ_Eqn46",
       "[20] F_(1) [21] F_(2) [19] 1.0 [22] [21] 1000 [20] V_(1) DV_(1) "
       "DV_(1)"},
      {kReverseLiquid, "QZ_Eqn92",
       "[20] QR_(0) [21] [21] UCF6 UWALL [21] [21] PI DIAM_(0) [21] DX [20] "
       "TWALL_(0) T_(0)"},
      {kStage2Separated, "Mom_balance_stage2_2",
       "[15] [21] 0.001 [19] [19] [22] [20] [21] [21] [19] FL_(0) EPS MWL_(0) "
       "VELL_(0) [21] [21] [19] FL_(1) EPS MWL_(1) VELL_(1) UCF1 [22] [20] "
       "[21] [21] [19] FV_(0) EPS MWV_(0) VELV_(0) [21] [21] [19] FV_(1) EPS "
       "MWV_(1) VELV_(1) UCF1 [21] AREA_(1) [20] [20] [21] UCF3 P_DROP_(1) "
       "[21] [21] RHOM_(1) UEC1 [21] DX [26] ANGLE [21] UCF3 DP_FR_(1)"},
      {kForwardVapour, "Comp_bal_hom",
       "[19] [21] $MC_(1,A) [22] 3600 TIMESCALER [20] [21] [19] F_(1) EPS "
       "Z_(1,A) [21] [19] F_(0) EPS Z_(0,A)"},
      {kForwardVapour, "Energy_bal_hom",
       "[20] [21] $E_(1) [22] 3600 TIMESCALER [19] [20] [21] [19] F_(0) EPS "
       "H_(0) [21] [19] F_(1) EPS H_(1) Q_(1)"},
      {kForwardVapour, "QZ_Eqn42", "[20] M_(1) [21] RHOV_(1) V_(1)"},
      {kForwardVapour, "QZ_Eqn43", "[20] V_(1) DV_(1)"},
  };
  std::map<const Sets*, std::map<std::string, std::string>> first;
  for (const Sets* sets :
       {&kReverseHomogeneous, &kForwardSeparated, &kStage2Liquid, &kReverseThreePhase,
        &kForwardFreeWater, &kReverseLiquid, &kStage2Separated, &kForwardVapour}) {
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
