// User kinetics, driven through its exported factory inside an enclosing
// model that declares the holdups, molecular weights and densities it links
// to.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "column/packflood.h"
#include "column/powerlaw.h"
#include "column/trayflood.h"
#include "column/userreaction.h"
#include "stdlib/kinroutines.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct User {
  Sheet s;
  // `options` are given before the first run, `elements` after it, once
  // the arrays have their elements.
  explicit User(std::map<std::string, std::string> options = {},
                std::vector<std::string> components = {"A", "B", "C"}, const char* kbase = nullptr,
                bool enclosed = true) {
    s.Add(Models(), "USERREACTION", "U");
    std::string error;
    if (enclosed) {
      EXPECT_TRUE(s.Flowsheet().Enclose("U", "STAGE", error)) << error;
      EXPECT_TRUE(s.Flowsheet().DeclareLinked("U", error)) << error;
    }
    s.Components("U", components);
    if (kbase) {
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("U", "KBASE", kbase, error)) << error;
    }
    for (const auto& [path, value] : options) s.Set("U", path, value);
  }
  bool Run(const std::map<std::string, std::string>& elements = {}) {
    if (!s.Run()) return false;
    if (elements.empty()) return true;
    for (const auto& [path, value] : elements) s.Set("U", path, value);
    return s.Run();
  }
  qzhost::ModelRecord& r() { return s.Record("U"); }
  // The lines of the assignments with one of these ordinals.
  V Assigned(std::initializer_list<int> ordinals) {
    V out;
    for (const auto& a : r().assignments)
      for (int o : ordinals)
        if (a.ordinal == o)
          out.push_back(std::to_string(o) + " " + qzhost::PathOf(a.target, r().model) + "=" +
                        a.value.Text());
    return out;
  }
};

TEST(UserReaction, RegistersEachInternalSetBeforeItsArray) {
  User u;
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  const V want = {
      "P_STD|QZ_Global|-",
      "T_MAX|QZ_Global|Temperature upper limit (C)",
      "T_MIN|QZ_Global|Temperature lower limit (C)",
      "T_STD|QZ_Global|-",
      "UCF1|QZ_Global|-",
      "ML|QZ_External<QZ_HOLDUP_MOL_LIQ>|-",
      "MV|QZ_External<QZ_HOLDUP_MOL_VAP>|-",
      "MWL|QZ_External<QZ_MOLWEIGHT>|-",
      "MWV|QZ_External<QZ_MOLWEIGHT>|-",
      "RHOL|QZ_External<QZ_DENS_MOL_LIQ>|-",
      "RHOV|QZ_External<QZ_DENS_MOL_VAP>|-",
      "UOM|QZ_INTEGERPARAMETER|-",
      "NR|QZ_INTEGERPARAMETER|Number of reactions",
      "REACTIONS|QZ_INTEGERSET|-",
      "BLOCKID|QZ_STRINGPARAMETER|Name of block",
      "RXID|QZ_STRINGPARAMETER|Tarvex block reaction ID",
      "MODTYPE|QZ_MODELTYPE_USERREACTION|Model type",
      "NRTY|QZ_RPHASETYP_USERREACTION|Reactor phase type",
      "RPHASE|QZ_ARRAY_I<QZ_RPHASEVAL,QZ_RPHASEVAL>|Reaction phase",
      "USERHOR|QZ_ARRAY_I<QZ_YESNO,QZ_YESNO>|Heat of reaction defined by user",
      "INTWRK|QZ_INTEGERPARAMETER|Size of reaction integer work space",
      "RELWRK|QZ_INTEGERPARAMETER|Size of reaction real work space",
      "USERV|QZ_INTEGERPARAMETER|Size of user value work space",
      "INTWORK|QZ_INTEGERPARAMETER|Size of block reaction integer work space",
      "RELWORK|QZ_INTEGERPARAMETER|Size of block reaction real work space",
      "NINT|QZ_INTEGERPARAMETER|Vector size of reaction integer value",
      "NREL|QZ_INTEGERPARAMETER|Vector size of reaction real values",
      "NBINT|QZ_INTEGERPARAMETER|Vector size of block reaction integer value",
      "NBREL|QZ_INTEGERPARAMETER|Vector size of block reaction real value",
      "VALIDPHASES|QZ_VALIDFWPHASETYPE|Process Phase type",
      "IVALIDPHASES|QZ_INTEGERPARAMETER|Integer flag for process phase type",
      "DOFLASH|QZ_LOGICALPARAMETER|True to get additional flash(closed flash), False to skip "
      "the flash(open flash)",
      "CTYPE|QZ_COOLTYPEOPT_USERREACTION|Tubax Cooling type",
      "NCTYPE|QZ_INTEGERPARAMETER|Tubax cooling type value",
      "STAGENUMBER|QZ_INTEGERPARAMETER|Koldex Stage number",
      "DISTI_IHLBAS|QZ_HOLDUPBASIS_USERREACTION|Basis for liquid holdup specification",
      "DISTI_IHVBAS|QZ_HOLDUPBASIS_USERREACTION|Basis for vapor holdup specification",
      "CONC|QZ_ARRAY_SI<QZ_POS_LARGE,QZ_POS_LARGE>|-",
      "RATE|QZ_ARRAY_S<QZ_FLOW_MOL_,QZ_FLOW_MOL_>|Component reaction rates",
      "QZ_DBLKREAL_SET1|QZ_INTEGERSET|-",
      "DBLKREAL|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|Block real values",
      "QZ_DBLKINT_SET1|QZ_INTEGERSET|-",
      "DBLKINT|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|Block integer values",
      "QZ_DRINT_SET1|QZ_INTEGERSET|-",
      "DRINT|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|Reactions integer values",
      "QZ_DRREAL_SET1|QZ_INTEGERSET|-",
      "DRREAL|QZ_ARRAY_I<QZ_NOTYPE,QZ_NOTYPE>|Reactions real values",
      "F|QZ_FLOW_MOL|-",
      "Z|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
      "Y|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
      "X|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
      "X1|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
      "X2|QZ_ARRAY_S<QZ_MOLEFRACTION,QZ_MOLEFRACTION>|-",
      "P|QZ_PRESSURE|-",
      "T|QZ_TEMPERATURE|-",
      "V|QZ_VOLUME|-",
      "VL|QZ_VOLUME|-",
      "VV|QZ_VOLUME|-",
      "BETA|QZ_FRACTION|-",
      "LF|QZ_FRACTION|-",
      "VF|QZ_FRACTION|-",
      "COEF|QZ_ARRAY_SI<QZ_NOTYPE,QZ_NOTYPE>|Component stoichiometric coefficient",
      "RATEU|QZ_ARRAY_I<QZ_FLOW_MOL_,QZ_FLOW_MOL_>|Reaction rates",
      "PROPCALC|QZ_NOTYPE|-",
      "V_REAC_FR|QZ_FRACTION|Fraction of reaction volume",
      "L|QZ_LENGTH|Reactor length",
      "EL|QZ_LENGTH|Reactor element length",
      "XCURR|QZ_LENGTH|Actual distance",
      "DIAM|QZ_LENGTH|Reactor diameter",
      "NTUBE|QZ_CONSTANT|-",
      "VOIDAGE|QZ_FRACTION|Reactor Bed Voidage",
      "RHOM_CAT|QZ_DENS_MASS|Catalyst Mass Density",
      "TCOOL|QZ_TEMPERATURE|Coolant Temperature",
      "DISTR_TIMLIQ|QZ_REALVARIABLE|Liquid residence time in stage (hr)",
      "DISTR_TIMVAP|QZ_REALVARIABLE|Vapor residence time in stage (hr)",
      "DISTR_HLDLIQ|QZ_REALVARIABLE|Liquid holdup in stage (units depend on DISTI_IHLBAS)",
      "DISTR_HLDVAP|QZ_REALVARIABLE|Vapor holdup in stage (units depend on DISTI_IHVBAS)",
      "VAPHOLDRAT|QZ_RATIO_|-",
      "LIQHOLDRAT|QZ_RATIO_|-",
      "ISEXPORTEDSSMODEL|QZ_YESNO|Is this an exported steady state model?",
      "KBASE|QZ_INTEGERPARAMETER|-",
      "QHR|QZ_ARRAY_I<QZ_ENTH_MOL,QZ_ENTH_MOL>|Heat of reaction",
      "QTOT|QZ_ENTHFLOW|Duty from heats of reaction",
      "QH|QZ_ARRAY_I<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
      "QPROP|QZ_ARRAY_I<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
      "HL|QZ_ARRAY_S<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
      "HV|QZ_ARRAY_S<QZ_ENTH_MOL,QZ_ENTH_MOL>|-",
  };
  QZ_ModelType* m = u.r().model;
  EXPECT_EQ(qztest::PropertyLines(*m), want);
  for (int i = 0; i < m->PropertyCount(); ++i) EXPECT_EQ(m->Property(i)->Parent(), m);
  // The links reach the enclosing model's properties of their names.
  EXPECT_EQ(qzhost::Through(m->FindProperty("RHOV")),
            u.s.Flowsheet().Enclosing("STAGE")->FindProperty("RHOV"));
}

TEST(UserReaction, TheOptionTypesKeepTheirDefaultsAndValidSets) {
  User u;
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  auto* m = static_cast<QZ_USERREACTION*>(u.r().model);
  EXPECT_STREQ(v(m->CTYPE), "Adiabatic");
  EXPECT_EQ(m->DISTI_IHLBAS.CurrentValue().ValueType(), QZ_VT_INTEGER);
  EXPECT_EQ(v(m->DISTI_IHLBAS), 1);
  EXPECT_EQ(v(m->DISTI_IHVBAS), 1);
  EXPECT_EQ(v(m->NRTY), v(QZ_INTEGERPARAMETER(true)));
  QZ_MODELTYPE_USERREACTION type(true);
  EXPECT_STREQ(v(type), "VATRIX");
  EXPECT_STREQ(type.ValidValues().Text(), "{\"KELDOR\",\"KOLDEX\",\"VATRIX\",\"TUBAX\"}");
  EXPECT_STREQ(QZ_COOLTYPEOPT_USERREACTION(true).ValidValues().Text(),
               "{\"Adiabatic\",\"Co-Cool\",\"Counter-Cool\",\"TCool-Spec\"}");
  // Each type's valid set is built once.
  EXPECT_EQ(type.QZ_DefaultVALID(), QZ_MODELTYPE_USERREACTION(false).QZ_DefaultVALID());
  EXPECT_EQ(m->NRTY.QZ_DefaultVALID(), QZ_RPHASETYP_USERREACTION(true).QZ_DefaultVALID());
  // The integer options answer "VALID" by name and as their first property.
  QZ_INTEGERPARAMETER plain(true);
  for (QZ_INTEGERPARAMETER* option : {static_cast<QZ_INTEGERPARAMETER*>(&m->NRTY),
                                      static_cast<QZ_INTEGERPARAMETER*>(&m->DISTI_IHLBAS)}) {
    QZ_Containable* valid = option->FindProperty("vAlId");
    ASSERT_NE(valid, nullptr);
    EXPECT_STREQ(dynamic_cast<QZ_VarParamProp*>(valid)->CurrentValue().Text(), "{1,2,3}");
    EXPECT_EQ(option->FindPropertyById(1), valid);
    EXPECT_EQ(option->FindPropertyById(2) == nullptr, plain.FindPropertyById(1) == nullptr);
    int id = 0;
    EXPECT_NE(option->PropertyNameToId("VALID", id), 0);
    EXPECT_EQ(id, 1);
  }
  std::string error;
  EXPECT_FALSE(u.s.Flowsheet().Set("U", "NRTY", "4", error));
  EXPECT_TRUE(u.s.Flowsheet().Set("U", "NRTY", "3", error)) << error;
  EXPECT_FALSE(u.s.Flowsheet().Set("U", "MODTYPE", "REFORMER", error));
}

TEST(UserReaction, AssignmentsOfThreeReactions) {
  User u({{"NR", "3"}, {"NBINT", "2"}, {"NREL", "1"}}, {"A", "B"});
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  V lines = qztest::AssignmentLines(u.r());
  EXPECT_EQ(V(lines.begin(), lines.begin() + 13),
            (V{"1 P_STD=1.01325", "2 T_MAX=9726.85", "3 T_MIN=-253.15", "4 T_STD=15.55561",
               "5 UCF1=3600.0", "6 QZ_DBLKREAL_SET1={}", "7 QZ_DBLKINT_SET1={1,2}",
               "8 QZ_DRINT_SET1={}", "9 QZ_DRREAL_SET1={1}", "10 UOM=1", "11 REACTIONS={1,2,3}",
               "12 BLOCKID=\"Block_ID\"", "13 USERHOR(1)=\"No\""}));
  EXPECT_EQ(u.Assigned({14, 15, 16, 17, 18, 19, 20}),
            (V{"14 STAGENUMBER=1", "16 DBLKINT(1).SPEC=Fixed", "16 DBLKINT(2).SPEC=Fixed",
               "18 DRREAL(1).SPEC=Fixed", "19 T.UPPER=9726.85", "20 T.LOWER=-253.15"}));
  V coef = u.Assigned({21, 22});
  ASSERT_EQ(coef.size(), 12u);
  EXPECT_EQ(V(coef.begin(), coef.begin() + 4),
            (V{"21 COEF(A,1).SPEC=Fixed", "21 COEF(A,2).SPEC=Fixed", "21 COEF(A,3).SPEC=Fixed",
               "21 COEF(B,1).SPEC=Fixed"}));
  EXPECT_EQ(coef[6], "22 COEF(A,1)=0.0");
  EXPECT_EQ(u.Assigned({23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}),
            (V{"23 PROPCALC=1", "24 V_REAC_FR=1", "25 VOIDAGE.SPEC=Fixed", "26 VOIDAGE=0.01",
               "27 RHOM_CAT.SPEC=Fixed", "28 RHOM_CAT=1000", "29 TCOOL.SPEC=Fixed",
               "30 TCOOL=25", "31 DISTR_TIMLIQ.SPEC=Fixed", "32 DISTR_TIMVAP.SPEC=Fixed",
               "33 VAPHOLDRAT.SPEC=Fixed", "34 VAPHOLDRAT=1.0", "35 LIQHOLDRAT.SPEC=Fixed",
               "36 LIQHOLDRAT=1.0", "37 ISEXPORTEDSSMODEL=\"No\"", "38 KBASE=0"}));
  EXPECT_EQ(u.Assigned({39, 40}).size(), 6u);
  EXPECT_EQ(u.Assigned({41, 42, 43, 44, 45}), (V{"44 IVALIDPHASES=4"}));
  EXPECT_EQ(u.Assigned({46, 47, 48}),
            (V{"48 QH(1).SPEC=Free", "48 QH(2).SPEC=Free", "48 QH(3).SPEC=Free"}));
  EXPECT_TRUE(u.r().warnings.empty());
  // The value vectors are as long as their sizes say.
  EXPECT_NE(u.s.Flowsheet().Find("U", "DBLKINT(2)"), nullptr);
  EXPECT_EQ(u.s.Flowsheet().Find("U", "DBLKINT(3)"), nullptr);
  EXPECT_EQ(u.s.Flowsheet().Find("U", "DBLKREAL(1)"), nullptr);
}

TEST(UserReaction, TheStirredTanksPhaseCode) {
  struct Case {
    const char* block;
    const char* flash;
    const char* phases;
    V code;
  };
  for (const Case& c : std::vector<Case>{
           {"VATRIX", "false", "Vapor-Only", {"41 IVALIDPHASES=1"}},
           {"vatrix", "false", "Liquid-Only", {"42 IVALIDPHASES=2"}},
           {"VATRIX", "false", "Liquid-FreeWater", {"43 IVALIDPHASES=3"}},
           {"VATRIX", "false", "Liquid-Liquid", {"43 IVALIDPHASES=3"}},
           {"VATRIX", "false", "Vapor-Liquid", {"44 IVALIDPHASES=4"}},
           {"VATRIX", "false", "Vapor-Liquid-FreeWater", {"45 IVALIDPHASES=5"}},
           {"VATRIX", "false", "Vapor-Liquid-Liquid", {"45 IVALIDPHASES=5"}},
           {"VATRIX", "true", "Vapor-Liquid-Liquid", {}},
           {"KOLDEX", "false", "Vapor-Only", {}},
           {"KELDOR", "false", "Vapor-Only", {}},
           {"TUBAX", "false", "Vapor-Only", {}},
       }) {
    SCOPED_TRACE(std::string(c.block) + " " + c.flash + " " + c.phases);
    User u({{"MODTYPE", c.block}, {"DOFLASH", c.flash}, {"VALIDPHASES", c.phases}});
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    EXPECT_EQ(u.Assigned({41, 42, 43, 44, 45}), c.code);
  }
}

TEST(UserReaction, TheHeatsOfReactionAreComputedWhereTheUserGivesNone) {
  struct Case {
    const char* kbase;
    const char* exported;
    V heats;
  };
  for (const Case& c : std::vector<Case>{
           {"1", "No",
            {"46 QHR(1).SPEC=Free", "47 QHR(2).SPEC=Fixed", "48 QH(1).SPEC=Free",
             "48 QH(2).SPEC=Free"}},
           {"2", "No", {"48 QH(1).SPEC=Free", "48 QH(2).SPEC=Free"}},
           {"1", "yes", {}},
       }) {
    SCOPED_TRACE(std::string(c.kbase) + " " + c.exported);
    User u({{"NR", "2"}, {"ISEXPORTEDSSMODEL", c.exported}}, {"A"}, c.kbase);
    ASSERT_TRUE(u.Run({{"USERHOR(2)", "Yes"}})) << u.s.Errors();
    EXPECT_EQ(u.Assigned({46, 47, 48}), c.heats);
    auto* heat = dynamic_cast<QZ_REALVARIABLE*>(u.s.Flowsheet().Find("U", "QHR(2)"));
    EXPECT_EQ(heat->CurrSpec(), QZ_Fixed);
    EXPECT_EQ(u.s.Value("U", "QHR(2)"), 0.0);
  }
}

// The rate routine of each calling block type and phase count: its
// statement, class, routine, identifier and the variables it is handed.
TEST(UserReaction, EachBlockTypeAndPhaseCountCallsItsRoutine) {
  struct Case {
    std::map<std::string, std::string> options;
    const char* name;
    const char* routine;
    int id;
    std::string compositions;  // the composition terms of the first rate equation
  };
  const std::string z = "Z(A) Z(B) Z(C)", y = "Y(A) Y(B) Y(C)", x = "X(A) X(B) X(C)",
                    x1 = "X1(A) X1(B) X1(C)", x2 = "X2(A) X2(B) X2(C)";
  const std::string tank = "PROPCALC V V_REAC_FR T P ";
  const std::string common = " F COEF(A,1) COEF(B,1) COEF(C,1) COEF(A,2) COEF(B,2) COEF(C,2) "
                             "DBLKREAL(1) BETA VF LF";
  for (const Case& c : std::vector<Case>{
           {{{"DOFLASH", "true"}}, "QZ_Eqn1", "QL81IF_spvkusr", 600328464,
            "V V_REAC_FR T P " + z + common + " VV VL"},
           {{{"VALIDPHASES", "Vapor-Only"}}, "QZ_Eqn2", "QL81IF_spvkusr1", 600326896,
            tank + z + common + " VV VL"},
           {{{"VALIDPHASES", "Liquid-Only"}}, "QZ_Eqn3", "QL81IF_spvkusr1", 600325216,
            tank + z + common + " VV VL"},
           {{{"VALIDPHASES", "Liquid-FreeWater"}}, "QZ_Eqn4", "QL81IF_spvkusr2", 600324096,
            tank + z + " " + x1 + " " + x2 + common + " VV VL"},
           {{{"VALIDPHASES", "Liquid-Liquid"}}, "QZ_Eqn4", "QL81IF_spvkusr2", 600324096,
            tank + z + " " + x1 + " " + x2 + common + " VV VL"},
           {{{"VALIDPHASES", "Vapor-Liquid"}}, "QZ_Eqn5", "QL81IF_spvkusr2", 600324320,
            tank + z + " " + y + " " + x + common + " VV VL"},
           {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "QZ_Eqn6", "QL81IF_spvkusr3", 600322080,
            tank + z + " " + y + " " + x1 + " " + x2 + common + " VV VL"},
           {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "QZ_Eqn6", "QL81IF_spvkusr3", 600322080,
            tank + z + " " + y + " " + x1 + " " + x2 + common + " VV VL"},
           {{{"MODTYPE", "TUBAX"}}, "Tubax_UserReac", "QL81IF_sptbusr", 600322416,
            "NTUBE L EL XCURR DIAM VOIDAGE RHOM_CAT TCOOL T P " + z + common + " VV VL"},
           {{{"MODTYPE", "Koldex"}, {"DOFLASH", "true"}}, "Koldex_UserReac", "QL81IF_spkdxkuser",
            600322192,
            "V T P " + z + common + " DISTR_HLDLIQ DISTR_HLDVAP DISTR_TIMLIQ DISTR_TIMVAP"},
           {{{"MODTYPE", "KELDOR"}}, "Keldor_UserReac", "QL81IF_spklusr", 600322304,
            "T P " + z + common + " VV VL"},
       }) {
    SCOPED_TRACE(c.name);
    auto options = c.options;
    options["NR"] = "2";
    options["NBREL"] = "1";
    User u(options);
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    auto& r = u.r();
    V rates;
    for (const auto& e : r.equations)
      if (e.group - r.firstGroup == 1 && e.procedure) rates.push_back(e.name);
    const std::string n = c.name;
    EXPECT_EQ(rates, (V{n + "[1_1]", n + "[1_2]", n + "[1_3]"}));
    const auto& first = *qztest::Equations(r, n + "[1_1]")[0];
    EXPECT_EQ(first.procStatement, c.id);
    EXPECT_EQ(first.procFlag, 0);
    EXPECT_STREQ(first.proc->ProcedureName(), c.routine);
    EXPECT_STREQ(first.proc->DLLName(), "Fluxion");
    EXPECT_EQ(first.proc->ComponentListName(), &r.model->ComponentList());
    EXPECT_EQ(qztest::Text(r, first.stream),
              std::string("[proc ") + c.routine + " 1] RATE(A) " + c.compositions);
    // The routine takes the arguments it is given: the call succeeds.
    EXPECT_TRUE(std::isfinite(qzhost::EvaluateEquation(first, {})));
  }
}

// Integer parameters and texts are handed over, not counted as variables:
// the stand-in routine rejects a call whose values differ in number from
// its own list, so a finite residual with these sizes shows them all there.
TEST(UserReaction, TheValueVectorsFollowTheirSizes) {
  for (int n : {0, 3}) {
    SCOPED_TRACE(n);
    User u({{"NR", "1"}, {"NBINT", std::to_string(n)}, {"NINT", std::to_string(n)}}, {"A"});
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    const auto& first = u.r().equations[0];
    std::string text = qztest::Text(u.r(), first.stream);
    EXPECT_EQ(text.find("DBLKINT(3)") != std::string::npos, n == 3) << text;
    EXPECT_EQ(text.find("DRINT(1)") != std::string::npos, n == 3) << text;
    EXPECT_TRUE(std::isfinite(qzhost::EvaluateEquation(first, {})));
  }
}

// The modes the procedures are made with reach their routines: 50 for the
// rate routines, 0 for the enthalpies.
std::vector<std::int64_t>& Modes() {
  static std::vector<std::int64_t> modes;
  return modes;
}
QZ_ProcedureRoutine Original(const char* name) {
  for (const auto& f : qzhost::FluxionRoutines())
    if (std::string(f.name) == name) return f.routine;
  return nullptr;
}
template <const char* Name>
void Spy(double* in, std::int64_t* inDims, double* out, std::int64_t* outDims,
         std::int64_t* inOffsets, std::int64_t* outOffsets, std::int64_t* status,
         std::int64_t* hostWord, double* hostReals, std::int64_t* hostCount, double* derivatives,
         std::int64_t* outputCount, std::int64_t* inputCount, std::int64_t* callType) {
  Modes().push_back(*hostWord);
  Original(Name)(in, inDims, out, outDims, inOffsets, outOffsets, status, hostWord, hostReals,
                 hostCount, derivatives, outputCount, inputCount, callType);
}
constexpr char kStageRoutine[] = "QL81IF_spkdxkuser";
constexpr char kEnthalpyRoutine[] = "QL81IF_spenth_molar";

TEST(UserReaction, TheRoutinesGetTheirModes) {
  User u({{"MODTYPE", "KOLDEX"}, {"NR", "1"}}, {"A"}, "1");
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  qzhost::RegisterRoutine("Fluxion", kStageRoutine, &Spy<kStageRoutine>, 1);
  qzhost::RegisterRoutine("Fluxion", kEnthalpyRoutine, &Spy<kEnthalpyRoutine>, 1);
  Modes().clear();
  EXPECT_TRUE(std::isfinite(
      qzhost::EvaluateEquation(*qztest::Equations(u.r(), "Koldex_UserReac[1_1]")[0], {})));
  EXPECT_TRUE(std::isfinite(
      qzhost::EvaluateEquation(*qztest::Equations(u.r(), "QZ_Eqn20[1_1]")[0], {})));
  qzhost::RegisterRoutine("Fluxion", kStageRoutine, Original(kStageRoutine), 1);
  qzhost::RegisterRoutine("Fluxion", kEnthalpyRoutine, Original(kEnthalpyRoutine), 1);
  EXPECT_EQ(Modes(), (std::vector<std::int64_t>{50, 0}));
}

TEST(UserReaction, TheBlockTypesOwnEquations) {
  struct Case {
    std::map<std::string, std::string> options;
    V first;  // the equations of the first statement, procedures once
  };
  for (const Case& c : std::vector<Case>{
           {{{"MODTYPE", "TUBAX"}}, {"QZ_Eqn7", "QZ_Eqn8", "Tubax_UserReac"}},
           {{{"MODTYPE", "KOLDEX"}}, {"Koldex_UserReac", "QZ_Eqn11", "QZ_Eqn14"}},
           {{{"MODTYPE", "KOLDEX"}, {"DISTI_IHLBAS", "2"}, {"DISTI_IHVBAS", "3"}},
            {"Koldex_UserReac", "QZ_Eqn12", "QZ_Eqn16"}},
           {{{"MODTYPE", "KOLDEX"}, {"DISTI_IHLBAS", "3"}, {"DISTI_IHVBAS", "2"}},
            {"Koldex_UserReac", "QZ_Eqn13", "QZ_Eqn15"}},
           {{{"MODTYPE", "KELDOR"}}, {"Keldor_UserReac"}},
       }) {
    User u(c.options, {"A"});
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    V first;
    for (const auto& e : u.r().equations)
      if (e.group - u.r().firstGroup == 1) first.push_back(e.name.substr(0, e.name.find('[')));
    EXPECT_EQ(first, c.first);
  }
  User u({{"MODTYPE", "KOLDEX"}, {"DISTI_IHLBAS", "2"}, {"DISTI_IHVBAS", "1"}}, {"A"});
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  auto stream = [&](const char* name) {
    return qztest::Text(u.r(), qztest::Equations(u.r(), name)[0]->stream);
  };
  EXPECT_EQ(stream("QZ_Eqn12"), "[20] DISTR_HLDLIQ [21] [21] ML MWL LIQHOLDRAT");
  EXPECT_EQ(stream("QZ_Eqn14"), "[20] DISTR_HLDVAP [21] [22] MV RHOV VAPHOLDRAT");
  User t({{"MODTYPE", "TUBAX"}}, {"A"});
  ASSERT_TRUE(t.Run()) << t.s.Errors();
  EXPECT_EQ(qztest::Text(t.r(), t.r().equations[0].stream), "[20] EL L");
  EXPECT_EQ(qztest::Text(t.r(), t.r().equations[1].stream), "[1] XCURR");
}

TEST(UserReaction, NoRoutineForAnUnknownBlockTypeOrPhaseSet) {
  User u({{"NR", "1"}}, {"A"});
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  u.s.Flowsheet().Find("U", "VALIDPHASES")->SetCurrentValue(SUValue("Solid-Only"));
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  EXPECT_EQ(qztest::EquationNames(u.r()), (V{"QZ_Eqn18", "QZ_Eqn25", "QZ_Eqn26"}));
  EXPECT_TRUE(u.Assigned({41, 42, 43, 44, 45}).empty());
  u.s.Flowsheet().Find("U", "MODTYPE")->SetCurrentValue(SUValue("REFORMER"));
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  EXPECT_EQ(qztest::EquationNames(u.r()), (V{"QZ_Eqn18", "QZ_Eqn25", "QZ_Eqn26"}));
}

// A column stage's kinetics, three components and two reactions.
TEST(UserReaction, TheStagesWorkedExample) {
  User u({{"MODTYPE", "KOLDEX"}, {"NR", "2"}, {"DISTI_IHVBAS", "3"}}, {"A", "B", "C"}, "1");
  ASSERT_TRUE(u.Run()) << u.s.Errors();
  auto& r = u.r();
  V stream;
  int nonzeros = 0;
  for (const auto& e : r.equations) {
    if (e.procedure) continue;
    stream.push_back(e.name);
    for (const auto& t : e.stream) nonzeros += t.IsOperand() ? 1 : 0;
  }
  EXPECT_EQ(stream, (V{"QZ_Eqn11", "QZ_Eqn16", "QZ_Eqn18", "QZ_Eqn18", "QZ_Eqn22", "QZ_Eqn23",
                       "QZ_Eqn22", "QZ_Eqn23", "QZ_Eqn24", "QZ_Eqn24", "QZ_Eqn26"}));
  EXPECT_EQ(nonzeros, 42);
  EXPECT_EQ(static_cast<QZ_USERREACTION*>(r.model)->localEqnCount, 20);
  EXPECT_EQ(r.setupResult, 20);
  // The enthalpies after the reaction rates, before the heats.
  V names = qztest::EquationNames(r);
  EXPECT_EQ(V(names.begin() + 7, names.begin() + 13),
            (V{"QZ_Eqn19[1_1]", "QZ_Eqn19[1_2]", "QZ_Eqn19[1_3]", "QZ_Eqn20[1_1]",
               "QZ_Eqn20[1_2]", "QZ_Eqn20[1_3]"}));
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn19[1_1]")[0]->procStatement, 600323088);
  EXPECT_EQ(qztest::Equations(r, "QZ_Eqn20[1_1]")[0]->procStatement, 600326000);
  for (const auto& e : r.equations) {
    int group = e.group - r.firstGroup;
    bool first = e.name.rfind("Koldex", 0) == 0 || e.name == "QZ_Eqn11" || e.name == "QZ_Eqn16";
    EXPECT_EQ(group, first ? 1 : 2) << e.name;
  }
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn22")[1]->stream),
            "[20] QPROP(2) [44] [21] HL(A) COEF(A,2) [21] HL(B) COEF(B,2) [21] HL(C) COEF(C,2) [0]");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn24")[0]->stream),
            "[20] QHR(1) [19] QPROP(1) QH(1)");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn26")[0]->stream),
            "[20] QTOT [44] [21] QH(1) RATEU(1) [21] QH(2) RATEU(2) [0]");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn18")[0]->stream),
            "[20] RATEU(1) [44] RATE(A) RATE(B) RATE(C) [0]");
}

TEST(UserReaction, TheHeatEquationsFollowTheBasesAndTheFlags) {
  {
    User u({{"NR", "2"}}, {"A", "B"}, "1");
    ASSERT_TRUE(u.Run({{"RPHASE(2)", "V"}, {"USERHOR(1)", "Yes"}})) << u.s.Errors();
    V names = qztest::EquationNames(u.r());
    EXPECT_EQ(V(names.end() - 6, names.end()),
              (V{"QZ_Eqn22", "QZ_Eqn21", "QZ_Eqn23", "QZ_Eqn24", "QZ_Eqn24", "QZ_Eqn26"}));
    EXPECT_EQ(qztest::Text(u.r(), qztest::Equations(u.r(), "QZ_Eqn21")[0]->stream),
              "[20] QPROP(2) [44] [21] HV(A) COEF(A,2) [21] HV(B) COEF(B,2) [0]");
    EXPECT_EQ(qztest::Text(u.r(), qztest::Equations(u.r(), "QZ_Eqn23")[0]->stream), "[1] QH(2)");
  }
  {
    User u({{"NR", "0"}}, {"A"}, "3");
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    V names = qztest::EquationNames(u.r());
    EXPECT_EQ(names.back(), "QZ_Eqn26");
    EXPECT_EQ(qztest::Text(u.r(), u.r().equations.back().stream), "[20] QTOT [44] [0]");
  }
  {
    User u({{"NR", "2"}, {"ISEXPORTEDSSMODEL", "YES"}}, {"A"}, "1");
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    const auto& last = u.r().equations.back();
    EXPECT_EQ(last.name, "QZ_Eqn27");
    EXPECT_EQ(last.group - u.r().firstGroup, 2);
    EXPECT_EQ(qztest::Text(u.r(), last.stream), "[1] QTOT");
    for (const auto& e : u.r().equations)
      EXPECT_TRUE(e.group - u.r().firstGroup == 1 || e.name == "QZ_Eqn27") << e.name;
  }
  {
    // No components: empty sums, and a rate routine without equations.
    User u({{"NR", "1"}}, {});
    ASSERT_TRUE(u.Run()) << u.s.Errors();
    EXPECT_EQ(qztest::EquationNames(u.r()), (V{"QZ_Eqn18", "QZ_Eqn25", "QZ_Eqn26"}));
    EXPECT_EQ(qztest::Text(u.r(), u.r().equations[0].stream), "[20] RATEU(1) [44] [0]");
  }
}

// A stage's kinetics at a consistent state: the rates the routine gives,
// the holdups from the stage's, the enthalpies and heats from their
// procedure. Every residual vanishes.
TEST(UserReaction, ResidualsVanishAtAConsistentState) {
  User u({{"MODTYPE", "KOLDEX"}, {"NR", "2"}, {"DISTI_IHLBAS", "2"}}, {"A", "B"}, "1");
  ASSERT_TRUE(u.Run({{"RPHASE(1)", "V"}, {"USERHOR(2)", "Yes"}})) << u.s.Errors();
  auto& r = u.r();
  auto set = [&](const std::string& path, double value) { u.s.State("U", path, value); };
  const V C = {"A", "B"};
  const double coef[2][2] = {{-1.0, 0.5}, {1.0, -0.5}};
  for (int c = 0; c < 2; ++c) {
    set("Z(" + C[c] + ")", c == 0 ? 0.4 : 0.6);
    for (int j = 0; j < 2; ++j) set("COEF(" + C[c] + "," + std::to_string(j + 1) + ")", coef[c][j]);
  }
  set("T", 80.0);
  set("P", 3.0);
  // The stage's holdups, through the links: mass basis for the liquid,
  // volume basis for the vapour.
  set("ML", 12.0);
  set("MWL", 40.0);
  set("MV", 0.5);
  set("RHOV", 0.1);
  set("DISTR_HLDLIQ", 12.0 * 40.0 * 1.0);
  set("DISTR_HLDVAP", 0.5 / 0.1 * 1.0);
  // What each procedure equation leaves with its outputs at zero is its
  // routine's value.
  auto outputs = [&](const std::string& prefix, const std::string& array) {
    std::vector<double> values;
    for (const auto& c : C) set(array + "(" + c + ")", 0.0);
    for (std::size_t k = 0; k < C.size(); ++k)
      values.push_back(-qzhost::EvaluateEquation(
          *qztest::Equations(r, prefix + "[1_" + std::to_string(k + 1) + "]")[0], {}));
    for (std::size_t k = 0; k < C.size(); ++k) set(array + "(" + C[k] + ")", values[k]);
    return values;
  };
  auto rate = outputs("Koldex_UserReac", "RATE");
  auto hl = outputs("QZ_Eqn19", "HL");
  auto hv = outputs("QZ_Eqn20", "HV");
  double sum = rate[0] + rate[1];
  set("RATEU(1)", sum);
  set("RATEU(2)", sum);
  double qprop1 = hv[0] * coef[0][0] + hv[1] * coef[1][0];  // a vapour reaction
  double qprop2 = hl[0] * coef[0][1] + hl[1] * coef[1][1];
  const double user = 0.03;
  set("QPROP(1)", qprop1);
  set("QPROP(2)", qprop2);
  set("QH(1)", 0.0);
  set("QHR(1)", qprop1);
  set("QHR(2)", user);
  set("QH(2)", user - qprop2);
  set("QTOT", (user - qprop2) * sum);
  auto residuals = qztest::Residuals(r);
  ASSERT_EQ(residuals.size(), 2u + 2 + 2 + 2 + 2 + 2 + 1 + 2 + 1);
  for (const auto& [name, value] : residuals) EXPECT_NEAR(value, 0.0, 1e-9) << name;
  auto* model = static_cast<QZ_USERREACTION*>(r.model);
  EXPECT_NEAR(model->Sigma00000000225F1C30(), sum, 1e-12);
  EXPECT_NEAR(model->Sigma00000000225F1F80(), (user - qprop2) * sum, 1e-12);
  QZ_IntegerSetIter second(QZ_IntSetValue(2, 2));
  ASSERT_TRUE(second.Next());
  EXPECT_NEAR(model->Sigma00000000225F22D0(second), qprop2, 1e-15);
  // The vapour holdup on a mass basis no longer balances.
  set("DISTR_HLDLIQ", 12.0);
  EXPECT_NE(qztest::Residuals(r)[2].second, 0.0);
}

// The arrays through which a stage (and a batch reactor) holds the column's
// sub-models make each element registered on itself.
TEST(UserReaction, TheHoldersArraysMakeTheSubModels) {
  auto check = [](auto array, int properties, const char* identity) {
    QZ_Type* element = array.NewElement();
    ASSERT_NE(element, nullptr);
    auto* model = element->AsModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->PropertyCount(), properties);
    EXPECT_EQ(model->Property(0)->Parent(), model);
    EXPECT_TRUE(model->ContainerDerivesFrom(identity));
    element->AddRef();
    element->Release();
  };
  check(QZ_ARRAY_I<QZ_TRAY_FLOOD, QZ_TRAY_FLOOD>(), 46, "Model TRAY_FLOOD\tV11");
  check(QZ_ARRAY_I<QZ_PACK_FLOOD, QZ_PACK_FLOOD>(), 57, "Model PACK_FLOOD\tV11");
  check(QZ_ARRAY_I<QZ_POWERLAW, QZ_POWERLAW>(), 42, "Model POWERLAW\tV11");
  check(QZ_ARRAY_I<QZ_USERREACTION, QZ_USERREACTION>(), 87, "Model USERREACTION\tV11");
  check(QZ_ARRAY_II<QZ_USERREACTION, QZ_USERREACTION>(), 87, "Model USERREACTION\tV11");
}

TEST(UserReaction, QzhostShowsItInsideAnEnclosingModelOrWithItsLinksLeftUnlinked) {
  const std::string lib = " --library \"" + std::string(QZMODELS_PATH) + "\"";
  auto enclosed = qztest::RunQzhost(
      "show USERREACTION --enclosing --components A,B --set NR=2 --set MODTYPE=KOLDEX "
      "--list-option KBASE=1" +
      lib);
  EXPECT_EQ(enclosed.code, 0) << enclosed.err;
  EXPECT_NE(enclosed.out.find("equation 2 \"QZ_Eqn11\" group +1\n"
                              "  nonzeros DISTR_HLDLIQ ML RHOL LIQHOLDRAT\n"),
            std::string::npos)
      << enclosed.out;
  auto alone = qztest::RunQzhost("show USERREACTION --components A" + lib);
  EXPECT_EQ(alone.code, 1);
  EXPECT_NE(alone.err.find("unlinked USERREACTION: external ML: the model is not inside"),
            std::string::npos)
      << alone.err;
  auto loose = qztest::RunQzhost("show USERREACTION --unlinked --components A --set NR=1" + lib);
  EXPECT_EQ(loose.code, 0) << loose.err;
  EXPECT_EQ(qztest::ShownEquations(loose.out), 4) << loose.out;
  EXPECT_NE(loose.err.find("warning: left unlinked: external RHOV: the model is not inside "
                           "another model"),
            std::string::npos)
      << loose.err;
  // A block type whose equations read the links cannot do without them.
  auto stage = qztest::RunQzhost(
      "show USERREACTION --unlinked --components A --set MODTYPE=KOLDEX" + lib);
  EXPECT_EQ(stage.code, 1);
  EXPECT_NE(stage.err.find("is used while nothing is linked to it"), std::string::npos)
      << stage.err;
}

}  // namespace
