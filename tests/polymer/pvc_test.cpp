// The vinyl chloride vessel, driven through its exported factory: what it
// registers (its members, ports, internal index sets and the maps of its
// phase kinetics' links), what its assignments give in each run mode and
// option (the distribution grid, the data tables, the jacket area, the
// specifications), and its numeric helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "host/holders.h"
#include "polymer/pvc.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// One vessel of VCM, PVC and WATER: PVC the polymer of the segment VCM-SEG,
// the polymer attributes `atts`, VCM the monomer, then `values`.
struct Vessel {
  Sheet s;
  QZ_ModelType* m = nullptr;
  explicit Vessel(Values values = {}, const char* atts = "ZMOM,SFLOW,SMOM") {
    m = s.Add(Models(), "PVC", "R");
    s.Components("R", {"VCM", "PVC", "WATER"});
    std::string error;
    for (const auto& [name, text] : Values{{"POLYMER", "PVC"}, {"SEGMENTS", "VCM-SEG"}, {"POLY-ATT", atts}})
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("R", name, text, error)) << error;
    // The monomer phase terminates by combination: its equations read that
    // rate constant whatever the options.
    Values all = {{"MONOMER(1)", "VCM"}, {"SEGMON(VCM)", "VCM-SEG"}, {"FR_M(1).REACTION(TERM-COMB)", "Yes"}};
    all.insert(all.end(), values.begin(), values.end());
    for (const auto& [path, value] : all)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("R", path, value, error)) << path << ": " << error;
  }
  qzhost::ModelRecord& r() { return s.Record("R"); }
  QZ_Containable* Find(const std::string& path) { return s.Flowsheet().Find("R", path); }
  double Real(const std::string& path) { return s.Value("R", path); }
  QZ_SpecType Spec(const std::string& path) {
    return dynamic_cast<QZ_REALVARIABLE*>(Find(path))->CurrSpec();
  }
  // The ordinals the last round passed, each once per target it reached.
  std::map<int, V> ByOrdinal() {
    std::map<int, V> out;
    for (const auto& a : r().assignments) out[a.ordinal].push_back(qzhost::PathOf(a.target, m));
    return out;
  }
  std::vector<int> Ordinals(int from, int to) {
    std::vector<int> out;
    for (const auto& [k, targets] : ByOrdinal())
      if (k >= from && k <= to) out.push_back(k);
    return out;
  }
};

std::vector<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::vector<int> out;
  for (auto [a, b] : spans)
    for (int k = a; k <= b; ++k) out.push_back(k);
  return out;
}

TEST(Pvc, RegistersItsMembersInOrderWithPortsSetsAndTheKineticsMaps) {
  Vessel v;
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  ASSERT_EQ(v.m->PropertyCount(), 375);
  auto at = [&](int k) { return v.m->Property(k - 1); };
  // Position, name, type, description (null when none), direction.
  struct Row {
    int k;
    const char* name;
    const char* type;
    const char* description;
    int direction;
  };
  for (const Row& row : std::vector<Row>{
           {1, "ATTSET", "QZ_Global", nullptr, 0},
           {2, "DISTRIBUTION", "QZ_Global", "Switch for Polymer MWD", 0},
           {12, "ZMOM_SCALE", "QZ_Global", nullptr, 0},
           {14, "COOLING", "QZ_COMPONENTLISTNAME", "Component list for cooling water", 0},
           {25, "QZ_INITIATOR_SET1", "QZ_INTEGERSET", nullptr, 0},
           {26, "INITIATOR", "QZ_ARRAY_I<QZ_VALIDSTRING,QZ_VALIDSTRING>", "Initiator Name", 0},
           {56, "QMAX", "QZ_DUTY_PARAM_PVC", "Maximum duty for optimization", 0},
           {91, "ALPHA", "QZ_VALIDSTRING_PVC", "Used only if phiCrit == Calculated", 0},
           {114, "QZ_PHM_SET1", "QZ_STRINGSET", nullptr, 0},
           {131, "VPDRY", "QZ_VOLUME", "unswolen polymer volume", 0},
           {211, "IN_F", "QZ_QZ_MIMATERIALPORT", "Feed (Zero or more)", 4},
           {213, "OUT_L", "QZ_MATERIALPORTTB", "Slurry (Zero or one)", 8},
           {216, "OUTPUTSIGNAL2", "QZ_CONTROLPORT", nullptr, 8},
           {226, "LEVEL_CALC", "QZ_YESNO", "Use vessel geometry to calulate level?", 0},
           {252, "POLMETHOD", "QZ_POLKINETICSMETHOD", "Sorvane PROCEDURE or open EQUATION kinetics?", 0},
           {253, "QZ_FR_M_SET1", "QZ_INTEGERSET", nullptr, 0},
           {254, "FR_M", "QZ_ARRAY_I<QZ_PVC_FREERADICAL,QZ_PVC_FREERADICAL>", nullptr, 0},
           {262, "DBAINI", "QZ_ARRAY_S<QZ_REALPARAMETER,QZ_REALPARAMETER>",
            "Decomposition pre-expontial rate constant", 0},
           {293, "JAREA", "QZ_AREA_PARAM_PVC", nullptr, 0},
           {371, "SIDERXN", "QZ_ARRAY_I<QZ_GLOBALSTRUCTUREREFNAME<QZ_ZEQRXNCFG>,QZ_GLOBALSTRUCTUREREFNAME<QZ_ZEQRXNCFG>>",
            nullptr, 0},
           {374, "QZ_IRXNMODEL_SET1", "QZ_INTEGERSET", nullptr, 0},
           {375, "IRXNMODEL", "QZ_ARRAY_I<QZ_ZEQRXNMODEL,QZ_ZEQRXNMODEL>", nullptr, 0},
       }) {
    SCOPED_TRACE(row.name);
    QZ_Containable* p = at(row.k);
    EXPECT_STREQ(p->Name(), row.name);
    EXPECT_STREQ(p->TypeName(), row.type);
    if (row.description)
      EXPECT_STREQ(p->Description(), row.description);
    else
      EXPECT_EQ(p->Description(), nullptr);
    EXPECT_EQ(p->Direction(), row.direction);
  }
  // Port codes, the signal withdrawn from export, the one-name maps.
  std::map<std::string, int> codes;
  V mapped, unexported;
  for (int k = 1; k <= 375; ++k) {
    QZ_Containable* p = at(k);
    if (p->HostPortKind() >= 0) codes[p->Name()] = p->HostPortKind();
    if (!p->ExternalsMapNames().empty()) mapped.push_back(p->Name() + std::string("=") + p->ExternalsMapNames()[0]);
    if (!p->IsToBeExported()) unexported.push_back(p->Name());
  }
  EXPECT_EQ(codes, (std::map<std::string, int>{{"IN_F", 0}, {"OUT_V", 0}, {"OUT_L", 1}, {"IN_J", 4}, {"OUT_J", 4}}));
  EXPECT_EQ(mapped, V({"FR_M=MWS", "FR_P=MWS"}));
  EXPECT_EQ(unexported, V({"OUTPUTSIGNAL2"}));
}

// The phase kinetics read the vessel's molecular weights and the density and
// composition of their own phase; their scalar CHI meets the vessel's array
// of it and stays unlinked, with a warning.
TEST(Pvc, EachPhaseKineticsReadsItsOwnPhase) {
  Vessel v;
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  auto through = [&](const char* path) { return qzhost::Through(v.Find(path)); };
  for (const auto& [phase, rhol, x] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"FR_M(1)", "RHOL1", "X1"}, {"FR_P(1)", "RHOLP", "XP"}}) {
    SCOPED_TRACE(phase);
    EXPECT_EQ(through((phase + ".MWS").c_str()), v.Find("MWC"));
    EXPECT_EQ(through((phase + ".RHOL").c_str()), v.Find(rhol));
    EXPECT_EQ(through((phase + ".X").c_str()), v.Find(x));
    EXPECT_EQ(through((phase + ".CHI").c_str()), nullptr);
  }
  std::string warnings;
  for (const auto& w : v.r().warnings) warnings += w + "\n";
  EXPECT_NE(warnings.find("external CHI is a link to a QZ_POS_LARGE but (QZ_PVC).CHI is an array of it"),
            std::string::npos)
      << warnings;
}

// The seventeen internal index sets (the host records the first of the two
// passes of each call) take their members from the options and counts as
// the assignments leave them.
TEST(Pvc, SizesItsInternalSetsTwicePerCallFromTheOptions) {
  struct Case {
    Values values;
    std::map<std::string, std::string> sets;
  };
  for (const Case& c : std::vector<Case>{
           {{}, {{"QZ_PFLASH4_SET1", "1"}, {"QZ_RARRAY_SET1", ""}, {"QZ_KP_SET1", "VCM,WATER"},
                 {"QZ_INITIATOR_SET1", "1"}, {"QZ_FR_M_SET1", "1"}, {"QZ_SIDERXN_SET1", ""}}},
           {{{"INIT_MODE", "yes"}, {"DISTRIBUTION", "on"}, {"NPOINTS", "3"}, {"NINI", "2"}},
            {{"QZ_PFLASH4_SET1", ""}, {"QZ_RARRAY_SET1", "1,2,3"}, {"QZ_INITIATOR_SET1", "1,2"}}},
       }) {
    Vessel v(c.values);
    ASSERT_TRUE(v.s.Run()) << v.s.Errors();
    int calls = 0;
    for (const auto& a : v.r().assignments) calls += a.ordinal >= 14 && a.ordinal <= 30;
    EXPECT_EQ(calls, 17);
    for (const auto& [name, members] : c.sets) {
      const SUValue& set = v.Find(name)->AsSet()->CurrentValue();
      std::string text;
      for (int i = 0; i < set.SetSize(); ++i) text += (i ? "," : "") + std::string(set.String(i));
      EXPECT_EQ(text, members) << name;
    }
  }
}

TEST(Pvc, BuildsTheChainLengthGridFromUpperAndPoints) {
  Vessel v(Values{{"DISTRIBUTION", "On"}, {"NPOINTS", "10"}});
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  std::vector<double> points;
  for (int i = 1; i <= 10; ++i) points.push_back(v.Real("RARRAY(" + std::to_string(i) + ")"));
  EXPECT_EQ(points, (std::vector<double>{3, 10, 31, 100, 316, 1000, 3162, 10000, 31622, 100000}));
  EXPECT_EQ(v.Real("LOGN(100000)"), 5.0);
  EXPECT_EQ(v.Real("N(316)"), 316.0);
  // The most probable distribution at ITAU 0.0002 (the default run mode and
  // kinetics method).
  const double itau = 0.0002;
  EXPECT_EQ(v.Real("W(100000)"), itau * itau * 100000 * std::exp(-(itau * 100000)));
  // Twenty points up to 1000: the first two are both 1, one element for both.
  Vessel few(Values{{"DISTRIBUTION", "On"}, {"NPOINTS", "20"}, {"UPPER", "1000"}});
  ASSERT_TRUE(few.s.Run()) << few.s.Errors();
  EXPECT_EQ(few.Find("RSET")->AsSet()->CurrentValue().SetSize(), 19);
  // Off in any other spelling: no point.
  Vessel off(Values{{"DISTRIBUTION", "Off"}, {"NPOINTS", "10"}});
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  EXPECT_EQ(off.Find("RSET")->AsSet()->CurrentValue().SetSize(), 0);
  EXPECT_TRUE(off.Ordinals(124, 133).empty());
}

// The most probable distribution's weights at the two lengths the grid can
// be made to hold alone: 1 (UPPER 1) and the distribution's peak 5000.
TEST(Pvc, StartsTheDistributionAtTheMostProbableWeights) {
  for (const auto& [upper, n, w] : std::vector<std::tuple<const char*, const char*, double>>{
           {"1", "W(1)", 3.999200079994667e-08}}) {
    Vessel v(Values{{"DISTRIBUTION", "On"}, {"NPOINTS", "1"}, {"UPPER", upper}});
    ASSERT_TRUE(v.s.Run()) << v.s.Errors();
    EXPECT_EQ(v.Real(n), w);
  }
  const double itau = 0.0002, n = 5000;
  EXPECT_EQ(itau * itau * n * std::exp(-(itau * n)), 7.357588823428847e-05);
}

TEST(Pvc, WritesTheTablesInSiUnitsAndTheJacketAreaOfTheSize) {
  struct Case {
    const char* size;
    double area;
  };
  for (const Case& c : std::vector<Case>{{"1600 gal", 20.538146985480346}, {"Custom", 3.734146326795}}) {
    SCOPED_TRACE(c.size);
    Vessel v(Values{{"REACTORSIZE", c.size}});
    ASSERT_TRUE(v.s.Run()) << v.s.Errors();
    EXPECT_EQ(v.Real("JAREA"), c.area);
    EXPECT_EQ(v.Real("DBVSTD(1600 GAL)"), 6.0566588800000005);
    EXPECT_EQ(v.Real("DBDSTD(1600 gal)"), 6.5 * 0.3048);
    EXPECT_EQ(v.Real("DBRPM(52,000 GAL)"), 40.0);
    EXPECT_EQ(v.Real("DBAIMP(FLAT BLADE TURBINE #2)"), 0.66);
    EXPECT_EQ(v.Real("DBBIMP(Anchor)"), 0.25);
    // The custom size's own elements keep their types' defaults.
    EXPECT_EQ(v.Real("DBVSTD(Custom)"), 10.0);
  }
  // A listed initiator grade gets its row; E in GJ/kmol.
  Vessel v(Values{{"DBINITIATOR(1)", "LAUROX(79)"}});
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  EXPECT_EQ(v.Real("DBAINI(LAUROX(79))"), 3.92e14);
  EXPECT_EQ(v.Real("DBEINI(LAUROX(79))"), 123.37 / 1000);
  EXPECT_EQ(v.ByOrdinal()[339], V({"DBAINI(LAUROX(79))"}));
  EXPECT_TRUE(v.ByOrdinal()[341].empty());
}

// Which sites of the last stretch run, by run mode and option.
TEST(Pvc, SpecifiesByOptionAndRunMode) {
  struct Case {
    const char* what;
    Values values;
    std::vector<int> ordinals;
  };
  for (const Case& c : std::vector<Case>{
           {"defaults", {}, Range({{419, 423}, {425, 425}, {429, 429}, {436, 436}, {455, 457}, {461, 469},
                                  {474, 475}, {485, 486}})},
           {"calc U, listed size and impeller, dynamic jacket, no vent valve",
            {{"HEATTRANSFERMODEL", "Calc U"}, {"REACTORSIZE", "1600 GAL"}, {"IMPELLERTYPE", "Anchor"},
             {"JACKETMODEL", "Dynamic"}, {"VENT_VALVE", "No"}},
            Range({{425, 425}, {429, 429}, {436, 436}, {455, 457}, {461, 466}, {471, 472}, {479, 482}, {485, 486}})},
           {"initialisation, composition charge, calculated alpha",
            {{"INIT_MODE", "Yes"}, {"CHARGESPEC", "Composition"}, {"ALPHA", "Calculated"}, {"LEVEL_CALC", "No"}},
            Range({{419, 425}, {429, 429}, {436, 436}, {442, 450}, {452, 453}})},
       }) {
    SCOPED_TRACE(c.what);
    Vessel v(c.values);
    ASSERT_TRUE(v.s.Run()) << v.s.Errors();
    EXPECT_EQ(v.Ordinals(419, 486), c.ordinals);
  }
  Vessel calc(Values{{"HEATTRANSFERMODEL", "Calc U"}});
  ASSERT_TRUE(calc.s.Run()) << calc.s.Errors();
  EXPECT_EQ(calc.Real("RE_MAX"), 8697.344572539);
  EXPECT_EQ(calc.Real("RE_MIN"), 2100.0);
  EXPECT_EQ(calc.Spec("FIMP"), QZ_Fixed);
  EXPECT_EQ(calc.Spec("T"), QZ_Initial);
  Vessel init(Values{{"INIT_MODE", "Yes"}});
  ASSERT_TRUE(init.s.Run()) << init.s.Errors();
  EXPECT_EQ(init.Spec("T"), QZ_Fixed);
  EXPECT_EQ(init.Spec("MMC(VCM)"), QZ_Fixed);
  EXPECT_EQ(init.Real("MMC(PVC)"), 1e-5);
  EXPECT_EQ(init.Real("SFRAC(VCM-SEG)"), 1.0);
}

// The monomer phase's kinetics follow the polymer phase's: copied exponents
// and radical counts, free rate parameters and efficiencies.
TEST(Pvc, TiesTheMonomerPhaseKineticsToThePolymerPhase) {
  Vessel v(Values{{"INITIATOR(1)", "WATER"}, {"FR_P(1).A_SI", "2.5"}, {"FR_P(1).NRAD(WATER)", "3"}});
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  EXPECT_EQ(v.Real("FR_M(1).A_SI"), 2.5);
  EXPECT_EQ(v.Real("FR_M(1).NRAD(WATER)"), 3.0);
  EXPECT_EQ(v.Spec("FR_M(1).EFF(WATER)"), QZ_Free);
  EXPECT_EQ(v.Spec("FR_P(1).EFF(WATER)"), QZ_Free);
  EXPECT_EQ(v.Spec("RADICALEFFICIENCY"), QZ_Fixed);
  // The initiator is custom: its polymer-phase kinetics are given.
  EXPECT_EQ(v.ByOrdinal()[237], V({"INITYPE(WATER)"}));
}

// The helpers: the unions give the name sets without the empty name, the
// sums add from current values.
TEST(Pvc, HelpersUniteNamesAndSumCurrentValues) {
  Vessel v(Values{{"NMON", "3"}, {"MONOMER(2)", "VCM"}, {"MONOMER(3)", ""}});
  ASSERT_TRUE(v.s.Run()) << v.s.Errors();
  auto& pvc = dynamic_cast<QZ_PVC&>(*v.m);
  const SUValue& mon = pvc.MONSET.CurrentValue();
  ASSERT_EQ(mon.SetSize(), 1);
  EXPECT_STREQ(mon.String(0), "VCM");
  EXPECT_EQ(pvc.UnionFn000000002CAC2320().SetSize(), 2);  // VCM and the empty name
  v.s.State("R", "MMC(VCM)", 2.0);
  v.s.State("R", "MMC(WATER)", 3.0);
  EXPECT_EQ(pvc.Sigma00000000300BA690(), pvc.Sigma00000000300BF650());
  EXPECT_EQ(pvc.Sigma00000000300BA690(), 2.0 + 3.0 + v.Real("MMC(PVC)"));
  QZ_StringSetIter iter(pvc.MONSET.CurrentValue());
  EXPECT_EQ(pvc.Sigma00000000300B7950(iter), 2.0);
  EXPECT_EQ(pvc.Sigma00000000300BEB50(iter), 0.0);  // no feed connected
}

}  // namespace
