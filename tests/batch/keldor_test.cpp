// The batch reactor pot, driven through its exported factory: what it
// registers, assigns and pushes, its start-up check script, and the ties of
// its property and user-reaction sub-models evaluated at a consistent state.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "batch/keldor.h"
#include "host/holders.h"
#include "host/script.h"
#include "stdlib/stdtypes.h"
#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Options = std::vector<std::pair<std::string, std::string>>;

struct Pot {
  Sheet s;
  QZ_KELDOR* m = nullptr;
  // `feeds` and `draws`: the connections of IN_F and OUT_D; `vent`: OUT_V
  // connected.
  explicit Pot(const Options& options = {}, const V& components = {"A", "B"},
               const V& feeds = {}, const V& draws = {}, bool vent = false) {
    m = static_cast<QZ_KELDOR*>(s.Add(Models(), "KELDOR", "K"));
    s.Components("K", components);
    std::string error;
    auto connect = [&](const char* port, const V& names) {
      std::vector<qzhost::Flowsheet::Connection> c;
      for (const auto& n : names) c.push_back({n, {}});
      EXPECT_TRUE(s.Flowsheet().Connect("K", port, c, error)) << error;
    };
    if (!feeds.empty()) connect("IN_F", feeds);
    if (!draws.empty()) connect("OUT_D", draws);
    if (vent) connect("OUT_V", {});
    for (const auto& [path, value] : options) Give(path, value);
  }
  // A value from outside; a path through an element waits until it is made.
  void Give(const std::string& path, const std::string& value) {
    std::string error;
    bool later = path.find_first_of("(.") != std::string::npos;
    EXPECT_TRUE(later ? s.Flowsheet().SetWhenMade("K", path, value, error)
                      : s.Flowsheet().Set("K", path, value, error))
        << path << ": " << error;
  }
  qzhost::ModelRecord& r() { return s.Record("K"); }
  // "ordinal target=value" of the assignments with one of these ordinals.
  V Assigned(std::initializer_list<int> ordinals) {
    V out;
    for (const auto& line : qztest::AssignmentLines(r()))
      for (int o : ordinals)
        if (line.rfind(std::to_string(o) + " ", 0) == 0) out.push_back(line);
    return out;
  }
  // The equations of statements first..last.
  std::vector<const qzhost::EquationRecord*> Statements(int first, int last) {
    std::vector<const qzhost::EquationRecord*> out;
    for (const auto& e : r().equations) {
      int k = e.group - r().firstGroup;
      if (k >= first && k <= last) out.push_back(&e);
    }
    return out;
  }
};

// ---------------------------------------------------------------------------
// The object, its properties and its option types.

TEST(Keldor, RegistersItsPropertiesInOrderEachInternalSetBeforeItsArray) {
  Pot p;
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  const V want = {
#include "tests/batch/keldor_properties.inc"
  };
  EXPECT_EQ(qztest::PropertyLines(*p.m), want);
  EXPECT_EQ(want.size(), 289u);
}

TEST(Keldor, RegistersItsPortsWithTheirDirections) {
  auto run = qztest::RunQzhost("show KELDOR --components A,B --library \"" +
                               std::string(QZMODELS_PATH) + "\"");
  ASSERT_EQ(run.code, 0) << run.err;
  for (const char* line :
       {"property 18 CHRG_F QZ_MATERIALPORT dir 4\n", "property 19 IN_F QZ_QZ_MIMATERIALPORT dir 4\n",
        "property 20 OUT_V QZ_MATERIALPORT dir 8\n", "property 21 OUT_D QZ_QZ_MOMATERIALPORT dir 8\n",
        "property 22 CHRG_P QZ_MATERIALPORT dir 8\n", "property 23 VALIDPHASES QZ_VALIDFWPHASETYPE dir 0\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  // Every other property has direction 0.
  int ports = 0;
  for (std::size_t at = run.out.find(" dir "); at != std::string::npos;
       at = run.out.find(" dir ", at + 1))
    ports += run.out[at + 5] != '0' ? 1 : 0;
  EXPECT_EQ(ports, 5);
}

TEST(Keldor, OptionTypesHaveTheirListsAndDefaultsSharedByAllInstances) {
  struct Case {
    const char* name;
    QZ_STRINGPARAMETER* a;
    QZ_STRINGPARAMETER* b;
    int size;
    const char* defaultValue;
    const char* valid;
  };
  QZ_GEOMETRYSPECPARAM_KELDOR g1(true), g2(true);
  QZ_HEADTYPEPARAM_KELDOR h1(true), h2(true);
  QZ_MODELDETAILPARAM_KELDOR d1(true), d2(true);
  QZ_ORIENTATIONPARAM_KELDOR o1(true), o2(true);
  QZ_THERMALSPECSHORTCUTTYPE_KELDOR t1(true), t2(true);
  const Case cases[] = {
      {"geometry", &g1, &g2, 3, "LD", "DV"},
      {"head", &h1, &h2, 5, "Elliptical", "Torispherical"},
      {"detail", &d1, &d2, 2, "Detailed", "Shortcut"},
      {"orientation", &o1, &o2, 2, "Vertical", "Horizontal"},
      {"thermal", &t1, &t2, 4, "Temperature", "Coolant temperature"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QZ_Value* valid = c.a->QZ_DefaultVALID();
    ASSERT_NE(valid, nullptr);
    EXPECT_EQ(valid, c.b->QZ_DefaultVALID());
    EXPECT_EQ(valid, c.a->QZ_DefaultVALID());
    EXPECT_EQ(c.a->QZ_DefaultVALUE(), c.b->QZ_DefaultVALUE());
    EXPECT_EQ(SizeOfSet(valid->Value()), c.size);
    EXPECT_NE(InSet(c.valid, valid->Value()), 0);
    EXPECT_STREQ(c.a->String(), c.defaultValue);
  }
  // The blanks inside an element are part of it.
  EXPECT_NE(InSet("User Subroutine", t1.QZ_DefaultVALID()->Value()), 0);
  EXPECT_EQ(InSet("UserSubroutine", t1.QZ_DefaultVALID()->Value()), 0);
}

// ---------------------------------------------------------------------------
// The assignments.

TEST(Keldor, GivesTheConstantsAndTheUniformCompositionsTheirKinds) {
  Pot p({}, {"A", "B", "C", "D"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(p.Assigned({1, 5, 7, 15}),
            (V{"1 BAR_TO_N_M2=1e+05", "5 DEL_VU=-0.005", "7 GLOBALTIMESCALER=3600.0",
               "15 V_HEEL=-0.001"}));
  for (const char* real : {"Z", "ZM_", "X", "Y", "X1", "X2"})
    for (const char* c : {"A", "B", "C", "D"}) {
      std::string target = " ";
      target.append(real).append("(").append(c).append(")=0.25");
      bool found = false;
      for (const auto& line : qztest::AssignmentLines(p.r()))
        found |= line.find(target) != std::string::npos;
      EXPECT_TRUE(found) << real << "(" << c << ")";
    }
  EXPECT_EQ(p.Assigned({57, 58}),
            (V{"57 ZS(A)=0", "57 ZS(B)=0", "57 ZS(C)=0", "57 ZS(D)=0", "58 ZM(A)=0", "58 ZM(B)=0",
               "58 ZM(C)=0", "58 ZM(D)=0"}));
  // The vent opens and closes at 1.1 times the assigned 1.1 bar.
  EXPECT_EQ(p.Assigned({157, 159, 147, 124, 139}),
            (V{"124 TC_GAIN=2500", "139 PC_GAIN=-1e-08", "147 PC_FM_MAX=1e+06",
               "157 P_VENTOPEN=1.2100000000000002", "159 P_VENTCLOSE=1.2100000000000002"}));
  // The geometry reads the values just assigned.
  EXPECT_EQ(p.Assigned({80, 82, 84, 87}),
            (V{"80 V=1.0472", "82 VR=1.0472", "84 CONEHEIGHT=0.5", "87 FD=1"}));
}

TEST(Keldor, AnEmptyComponentListAssignsNoComponentButEveryOnceRow) {
  Pot p({}, {});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_TRUE(p.Assigned({55, 56, 57, 63, 168, 194, 215, 229, 369}).empty());
  EXPECT_EQ(p.Assigned({54, 175}), (V{"54 INCLSALTS=false", "175 E_VENT=0.0"}));
}

TEST(Keldor, SizesTheInternalSetsFromTheOptions) {
  struct Case {
    Options options;
    V sets;  // ordinals 16 to 40 with their last value, non-empty ones only
  };
  const Case cases[] = {
      {{}, {"16 QZ_QINTPARM_SET1={1}", "17 QZ_QRELPARM_SET1={1}", "22 QZ_PFLASH2_SET1={1}",
            "33 QZ_USR_SET2={1}"}},
      {{{"NRXNCFG", "3"}, {"NINTQ", "0"}},
       {"17 QZ_QRELPARM_SET1={1}", "22 QZ_PFLASH2_SET1={1}", "33 QZ_USR_SET2={1}",
        "34 QZ_IRXNCFG_SET1={1,2,3}", "35 QZ_IRXNCFGMODEL_SET1={1,2,3}",
        "36 QZ_IRXNMODEL_SET1={1,2,3}", "37 QZ_VCOMP_SET1={1,2,3}", "38 QZ_LCOMP_SET1={1,2,3}",
        "39 QZ_L1COMP_SET1={1,2,3}", "40 QZ_L2COMP_SET1={1,2,3}"}},
      {{{"VALIDPHASES", "Vapor-Liquid-Solid"}, {"PHASEEQUILIBRIUM", "no"},
        {"INCLSALTS", "true"}, {"THERMALSPECSHORTCUT", "user subroutine"}, {"NPROFV", "2"}},
       {"16 QZ_QINTPARM_SET1={1}", "17 QZ_QRELPARM_SET1={1}", "18 QZ_PROFVAL_SET1={1,2}",
        "26 QZ_PSOL_SET1={1}", "27 QZ_PVAPBULK_SET1={1}", "28 QZ_PLIQBULK_SET1={1}",
        "31 QZ_PFLASH2NE_CHRGFEED_SET1={1}", "32 QZ_PFLASH2NE_CONFEED_SET1={1}",
        "33 QZ_USR_SET2={1}"}},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"THERMALSPECSHORTCUT", "Duty"}, {"NPROFV", "5"}},
       {"16 QZ_QINTPARM_SET1={1}", "17 QZ_QRELPARM_SET1={1}", "25 QZ_PFLASH3_SET1={1}",
        "33 QZ_USR_SET2={1}"}},
      {{{"VALIDPHASES", "Liquid-FreeWater"}, {"PHASEEQUILIBRIUM", "No"}},
       {"16 QZ_QINTPARM_SET1={1}", "17 QZ_QRELPARM_SET1={1}", "28 QZ_PLIQBULK_SET1={1}",
        "29 QZ_PLIQ1BULK_SET1={1}", "30 QZ_PLIQ2BULK_SET1={1}",
        "31 QZ_PFLASH2NE_CHRGFEED_SET1={1}", "32 QZ_PFLASH2NE_CONFEED_SET1={1}",
        "33 QZ_USR_SET2={1}"}},
      {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}},
       {"16 QZ_QINTPARM_SET1={1}", "17 QZ_QRELPARM_SET1={1}", "21 QZ_PELIQ_SET1={1}",
        "33 QZ_USR_SET2={1}"}},
  };
  for (const auto& c : cases) {
    Pot p(c.options);
    // The configurations of NRXNCFG need structures; their sets only are
    // looked at here.
    p.s.Run();
    V got;
    for (const auto& line : p.Assigned({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                        30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}))
      if (line.find("={}") == std::string::npos) got.push_back(line);
    EXPECT_EQ(got, c.sets) << c.options.size();
  }
}

TEST(Keldor, GivesEachFeedAndDrawConnectionItsAssignments) {
  Pot p({}, {"A", "B", "C", "D"}, {"S1", "S2", "S3"}, {"D1"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  for (int ordinal : {215, 216, 217, 218}) {
    V lines = p.Assigned({ordinal});
    ASSERT_EQ(lines.size(), 12u) << ordinal;
    EXPECT_NE(lines[0].find("(S1,A)=0.25"), std::string::npos) << lines[0];
    EXPECT_NE(lines[11].find("(S3,D)=0.25"), std::string::npos) << lines[11];
  }
  EXPECT_EQ(p.Assigned({176, 178, 179}).size(), 3u + 1 + 1);
  EXPECT_EQ(p.Assigned({200}),
            (V{"200 USEINLETFEEDFLOW(S1)=true", "200 USEINLETFEEDFLOW(S2)=true",
               "200 USEINLETFEEDFLOW(S3)=true"}));
  // Every feed takes its stream's flow: none is fixed.
  EXPECT_TRUE(p.Assigned({368}).empty());
}

TEST(Keldor, FixesTheMassFlowOfEachFeedNeitherManipulatedNorTakenFromItsStream) {
  Pot p({{"PCFEED", "f1"}, {"USEINLETFEEDFLOW(F1)", "false"}, {"USEINLETFEEDFLOW(F2)", "false"}},
        {"A"}, {"F1", "F2", "F3"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(p.Assigned({368}), (V{"368 FM_FEED(F2).SPEC=Fixed"}));
}

TEST(Keldor, SpecifiesTheHoldupsByPhaseEquilibriumAndTrueComponents) {
  struct Case {
    Options options;
    V want;
  };
  const Case cases[] = {
      {{}, {"369 MC(A).SPEC=Initial", "370 MVC(A).SPEC=Free", "371 MLC(A).SPEC=Free"}},
      {{{"TRUECOMPS", "yes"}},
       {"369 MC(A).SPEC=Initial", "370 MVC(A).SPEC=Free", "371 MLC(A).SPEC=Free",
        "372 MC(A).SPEC=Free"}},
      {{{"PHASEEQUILIBRIUM", "No"}},
       {"373 MC(A).SPEC=Free", "374 MVC(A).SPEC=Initial", "375 MLC(A).SPEC=Initial"}},
  };
  for (const auto& c : cases) {
    Pot p(c.options, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.Assigned({369, 370, 371, 372, 373, 374, 375}), c.want);
  }
}

TEST(Keldor, SpecifiesByValidPhasesAndTheShortcutThermalSpecification) {
  struct Case {
    Options options;
    V want;
  };
  const Case cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, {"285 MWL.SPEC=Fixed", "287 HL.SPEC=Fixed"}},
      {{{"VALIDPHASES", "Liquid-Only"}}, {"286 MWV.SPEC=Fixed", "288 HV.SPEC=Fixed"}},
      {{{"VALIDPHASES", "Liquid-Liquid"}}, {}},
      {{{"PRESTYPE", "Calculated"}}, {"289 T.SPEC=Free", "290 E.SPEC=RateInitial"}},
      {{{"PRESTYPE", "Calculated"}, {"THERMALSPECSHORTCUT", "Duty"}}, {}},
      {{{"PRESTYPE", "Calculated"}, {"HTTRANSMODE", "Detailed"}}, {}},
  };
  for (const auto& c : cases) {
    Pot p(c.options, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.Assigned({285, 286, 287, 288, 289, 290}), c.want);
  }
}

TEST(Keldor, HandsEachUserReactionThePhasesThePotAdmits) {
  struct Case {
    const char* phases;
    V want;  // the settings of USR(2,1), ordinals 326 to 367
  };
  const Case cases[] = {
      {"Vapor-Only",
       {"326 USR(2,1).NRTY=1", "327 USR(2,1).V=1.0472", "328 USR(2,1).LF=0.0",
        "329 USR(2,1).VF=1.0", "330 USR(2,1).BETA=0.0", "331 USR(2,1).VV=0.0",
        "332 USR(2,1).VL=0.0"}},
      {"Liquid-Only",
       {"333 USR(2,1).NRTY=1", "334 USR(2,1).V=0.0", "335 USR(2,1).LF=1.0",
        "336 USR(2,1).VF=0.0", "337 USR(2,1).BETA=1.0", "338 USR(2,1).VV=0.0",
        "339 USR(2,1).VL=0.0"}},
      {"Liquid-Liquid",
       {"340 USR(2,1).NRTY=2", "341 USR(2,1).V=1.0472", "342 USR(2,1).LF=1.0",
        "343 USR(2,1).VF=0.0", "344 USR(2,1).BETA=0.5", "345 USR(2,1).VV=0.0",
        "346 USR(2,1).VL=0.0", "347 USR(2,1).X1(A)=1.0", "348 USR(2,1).X2(A)=1.0"}},
      {"Vapor-Liquid-Liquid",
       {"358 USR(2,1).NRTY=3", "359 USR(2,1).V=1.0472", "360 USR(2,1).LF=0.5",
        "361 USR(2,1).VF=0.5", "362 USR(2,1).BETA=0.5", "363 USR(2,1).VV=0.0",
        "364 USR(2,1).VL=0.0", "365 USR(2,1).X1(A)=1.0", "366 USR(2,1).X2(A)=1.0",
        "367 USR(2,1).Y(A)=1.0"}},
      {"Vapor-Liquid-Solid", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    Pot p({{"VALIDPHASES", c.phases}, {"NURID", "2"}}, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.Assigned({212}), (V{"212 NURTYPE={1,2}"}));
    std::string quoted = "=\"";
    quoted.append(c.phases).append("\"");
    EXPECT_EQ(p.Assigned({283, 284, 325}),
              (V{"283 USR(1,1).MODTYPE=\"KELDOR\"", "283 USR(2,1).MODTYPE=\"KELDOR\"",
                 "284 USR(1,1).BLOCKID=\"\"", "284 USR(2,1).BLOCKID=\"\"",
                 "325 USR(1,1).VALIDPHASES" + quoted, "325 USR(2,1).VALIDPHASES" + quoted}));
    V got;
    for (const auto& line : qztest::AssignmentLines(p.r())) {
      int ordinal = std::stoi(line);
      if (ordinal >= 326 && ordinal <= 367 && line.find("USR(2,1)") != std::string::npos)
        got.push_back(line);
    }
    EXPECT_EQ(got, c.want);
  }
}

TEST(Keldor, FlagsThePhasesEachReactionConfigurationReactsIn) {
  Pot p({{"NRXNCFG", "2"}, {"VALIDPHASES", "Liquid-Only"}, {"IRXNCFG(1)", "CFG1"},
         {"IRXNCFG(2)", "CFG2"}},
        {"A"});
  std::string error;
  for (auto [name, phases] : {std::pair{"CFG1", "Liquid\"Liquid1\""}, {"CFG2", "Vapor\""}}) {
    auto* cfg = dynamic_cast<QZ_ZEQRXNCFG*>(qzhost::NewHostProperty("QZ_ZEQRXNCFG"));
    ASSERT_NE(cfg, nullptr);
    cfg->AddRef();
    cfg->PHASES.SetCurrentValue(QZ_StrSetValue(phases));
    ASSERT_TRUE(p.s.Flowsheet().AddStructure(name, cfg, error)) << error;
  }
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(p.Assigned({296, 297, 298, 301, 302, 303, 304}),
            (V{"296 IRXNCFGMODEL(1).RXNCFG=\"CFG1\"", "297 IRXNMODEL(1).RXNCFG=\"CFG1\"",
               "298 IRXNMODEL(1).CFGINDEX=1", "301 LCOMP(1)=1", "303 L1COMP(1)=1",
               "296 IRXNCFGMODEL(2).RXNCFG=\"CFG2\"", "297 IRXNMODEL(2).RXNCFG=\"CFG2\"",
               "298 IRXNMODEL(2).CFGINDEX=2", "302 LCOMP(2)=0", "304 L1COMP(2)=0"}));
}

// ---------------------------------------------------------------------------
// The start-up check script.

TEST(Keldor, HandsTheHostItsPreCheckScript) {
  long before = QZ_Script::Constructions();
  Pot p;
  const char16_t* first = p.m->Script(u"PreCheck", 3);
  const QZ_Script* list = QZ_Script::LastList();
  EXPECT_EQ(QZ_Script::LastOption(), 3);
  const char16_t* second = p.m->Script(u"precheck", 0);
  // Both entries are built on the first call, once.
  EXPECT_EQ(QZ_Script::Constructions() - before, 2);
  EXPECT_EQ(QZ_Script::LastList(), list);
  EXPECT_EQ(first, second);
  ASSERT_NE(first, nullptr);
  std::string text = QZ_Narrow(first);
  EXPECT_EQ(text.size(), 723u);
  EXPECT_EQ(text.rfind("' Check model structure.\nDim msg\n\nif ((ValidPhases.value", 0), 0u);
  EXPECT_EQ(QZ_KELDOR::StaticScript(u"Other", 0), nullptr);

  auto run = qztest::RunQzhost("show KELDOR --components A --script PreCheck --library \"" +
                               std::string(QZMODELS_PATH) + "\"");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string head = "script \"PreCheck\" 723\n";
  std::size_t at = run.out.find(head);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(run.out.substr(at + head.size()), text);
  // Twelve lines.
  int lines = 0;
  for (char c : text) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 12);
}

// ---------------------------------------------------------------------------
// Statements 1 to 112: the ties of the sub-models.

// One tie of statement k: the sub-model member, then the pot's variable;
// "(c)" stands for each component.
struct Tie {
  int k;
  const char* member;
  const char* pot;
};

// The ties expected, in push order, over the components.
std::vector<Tie> Expand(const std::vector<Tie>& ties, const V& components,
                        std::vector<std::pair<std::string, std::string>>& paths) {
  std::vector<Tie> out;
  for (const auto& t : ties) {
    std::string m = t.member, v = t.pot;
    auto at = m.find("(c)");
    if (at == std::string::npos) {
      paths.emplace_back(m, v);
      out.push_back(t);
      continue;
    }
    for (const auto& c : components) {
      std::string mc = m, vc = v;
      mc.replace(at, 3, "(" + c + ")");
      vc.replace(vc.find("(c)"), 3, "(" + c + ")");
      paths.emplace_back(mc, vc);
      out.push_back(t);
    }
  }
  return out;
}

struct TieCase {
  const char* name;
  Options options;
  std::vector<Tie> ties;
};

const std::vector<TieCase>& TieCases() {
  static const std::vector<TieCase> cases = {
      {"vapour only", {{"VALIDPHASES", "Vapor-Only"}},
       {{1, "PVAP(1).T", "T"}, {2, "PVAP(1).P", "P"}, {3, "PVAP(1).Y(c)", "Z(c)"},
        {4, "PVAP(1).HV", "HV"}, {5, "PVAP(1).RHOV", "RHOV"}, {6, "PVAP(1).MW", "MWV"}}},
      {"liquid only", {{"VALIDPHASES", "liquid-only"}},
       {{7, "PLIQ(1).T", "T"}, {8, "PLIQ(1).P", "P"}, {9, "PLIQ(1).X(c)", "Z(c)"},
        {10, "PLIQ(1).HL", "HL"}, {11, "PLIQ(1).RHOL", "RHOL"}, {12, "PLIQ(1).MWL", "MWL"}}},
      {"liquid only, true components", {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}},
       {{13, "PELIQ(1).T", "T"}, {14, "PELIQ(1).P", "P"}, {15, "PELIQ(1).X(c)", "Z(c)"},
        {16, "PELIQ(1).HL", "HL"}, {17, "PELIQ(1).RHOL", "RHOL"}, {18, "PELIQ(1).MWL", "MWL"},
        {19, "PELIQ(1).GEN(c)", "RATEELEC(c)"}}},
      {"vapour and liquid", {},
       {{20, "PFLASH2(1).T", "T"}, {21, "PFLASH2(1).P", "P"}, {22, "PFLASH2(1).Z(c)", "Z(c)"},
        {23, "PFLASH2(1).VF", "VF"}, {24, "PFLASH2(1).LF", "LF"}, {25, "PFLASH2(1).Y(c)", "Y(c)"},
        {26, "PFLASH2(1).X(c)", "X(c)"}, {27, "PFLASH2(1).HL", "HL"},
        {28, "PFLASH2(1).RHOL", "RHOL"}, {29, "PFLASH2(1).MWL", "MWL"},
        {30, "PFLASH2(1).HV", "HV"}, {31, "PFLASH2(1).RHOV", "RHOV"},
        {32, "PFLASH2(1).MWV", "MWV"}}},
      {"vapour and liquid, true components", {{"TRUECOMPS", "YES"}},
       {{33, "PEFLASH2(1).T", "T"}, {34, "PEFLASH2(1).P", "P"}, {35, "PEFLASH2(1).Z(c)", "Z(c)"},
        {36, "PEFLASH2(1).GEN(c)", "RATEELEC(c)"}, {37, "PEFLASH2(1).VF", "VF"},
        {38, "PEFLASH2(1).LF", "LF"}, {39, "PEFLASH2(1).Y(c)", "Y(c)"},
        {40, "PEFLASH2(1).X(c)", "X(c)"}, {41, "PEFLASH2(1).HL", "HL"},
        {42, "PEFLASH2(1).RHOL", "RHOL"}, {43, "PEFLASH2(1).MWL", "MWL"},
        {44, "PEFLASH2(1).HV", "HV"}, {45, "PEFLASH2(1).RHOV", "RHOV"},
        {46, "PEFLASH2(1).MWV", "MWV"}}},
      {"liquid and free water", {{"VALIDPHASES", "Liquid-FreeWater"}},
       {{47, "PLIQW(1).T", "T"}, {48, "PLIQW(1).P", "P"}, {49, "PLIQW(1).Z(c)", "Z(c)"},
        {50, "PLIQW(1).X1(c)", "X1(c)"}, {51, "PLIQW(1).X2(c)", "X2(c)"},
        {52, "PLIQW(1).LF1", "LF1"}, {53, "PLIQW(1).LF2", "LF2"}, {54, "PLIQW(1).HL1", "HL1"},
        {55, "PLIQW(1).RHOL1", "RHOL1"}, {56, "PLIQW(1).MWL1", "MWL1"},
        {57, "PLIQW(1).HL2", "HL2"}, {58, "PLIQW(1).RHOL2", "RHOL2"},
        {59, "PLIQW(1).MWL2", "MWL2"}}},
      {"three phases", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {{60, "PFLASH3(1).T", "T"}, {61, "PFLASH3(1).P", "P"}, {62, "PFLASH3(1).Z(c)", "Z(c)"},
        {63, "PFLASH3(1).X1(c)", "X1(c)"}, {64, "PFLASH3(1).X2(c)", "X2(c)"},
        {65, "PFLASH3(1).Y(c)", "Y(c)"}, {66, "PFLASH3(1).LF1", "LF1"},
        {67, "PFLASH3(1).LF2", "LF2"}, {68, "PFLASH3(1).VF", "VF"}, {69, "PFLASH3(1).HV", "HV"},
        {70, "PFLASH3(1).RHOV", "RHOV"}, {71, "PFLASH3(1).MWV", "MWV"},
        {72, "PFLASH3(1).HL1", "HL1"}, {73, "PFLASH3(1).RHOL1", "RHOL1"},
        {74, "PFLASH3(1).MWL1", "MWL1"}, {75, "PFLASH3(1).HL2", "HL2"},
        {76, "PFLASH3(1).RHOL2", "RHOL2"}, {77, "PFLASH3(1).MWL2", "MWL2"}}},
      {"bulk vapour and liquid with salts and two user reactions",
       {{"PHASEEQUILIBRIUM", "no"}, {"INCLSALTS", "true"}, {"NURID", "2"}},
       {{78, "PSOL(1).T", "T"}, {79, "PSOL(1).P", "P"}, {80, "PSOL(1).Z(c)", "Z(c)"},
        {81, "PSOL(1).H", "HS"}, {82, "PSOL(1).RHO", "RHOS"}, {83, "PSOL(1).MW", "MWS"},
        {84, "PVAPBULK(1).T", "T"}, {85, "PVAPBULK(1).P", "P"}, {86, "PVAPBULK(1).Y(c)", "Y(c)"},
        {87, "PVAPBULK(1).HV", "HV"}, {88, "PVAPBULK(1).RHOV", "RHOV"},
        {89, "PVAPBULK(1).MW", "MWV"}, {90, "PLIQBULK(1).T", "T"}, {91, "PLIQBULK(1).P", "P"},
        {92, "PLIQBULK(1).X(c)", "X(c)"}, {93, "PLIQBULK(1).HL", "HL"},
        {94, "PLIQBULK(1).RHOL", "RHOL"}, {95, "PLIQBULK(1).MWL", "MWL"},
        {108, "PFLASH2NE_CHRGFEED(1).T", "T"}, {109, "PFLASH2NE_CHRGFEED(1).P", "P"},
        {110, "USR(1,1).T", "T"}, {110, "USR(2,1).T", "T"}, {111, "USR(1,1).P", "P"},
        {111, "USR(2,1).P", "P"}, {112, "USR(1,1).Z(c)", "Z(c)"},
        {112, "USR(2,1).Z(c)", "Z(c)"}}},
      {"two bulk liquids", {{"PHASEEQUILIBRIUM", "No"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       {{90, "PLIQBULK(1).T", "T"}, {91, "PLIQBULK(1).P", "P"}, {92, "PLIQBULK(1).X(c)", "X(c)"},
        {93, "PLIQBULK(1).HL", "HL"}, {94, "PLIQBULK(1).RHOL", "RHOL"},
        {95, "PLIQBULK(1).MWL", "MWL"}, {96, "PLIQ1BULK(1).T", "T"},
        {97, "PLIQ1BULK(1).P", "P"}, {98, "PLIQ1BULK(1).X(c)", "X1(c)"},
        {99, "PLIQ1BULK(1).HL", "HL1"}, {100, "PLIQ1BULK(1).RHOL", "RHOL1"},
        {101, "PLIQ1BULK(1).MWL", "MWL1"}, {102, "PLIQ2BULK(1).T", "T"},
        {103, "PLIQ2BULK(1).P", "P"}, {104, "PLIQ2BULK(1).X(c)", "X2(c)"},
        {105, "PLIQ2BULK(1).HL", "HL2"}, {106, "PLIQ2BULK(1).RHOL", "RHOL2"},
        {107, "PLIQ2BULK(1).MWL", "MWL2"}, {108, "PFLASH2NE_CHRGFEED(1).T", "T"},
        {109, "PFLASH2NE_CHRGFEED(1).P", "P"}}},
      {"vapour and solid without equilibrium", {{"PHASEEQUILIBRIUM", "No"},
                                                {"VALIDPHASES", "Vapor-Only"}},
       {{84, "PVAPBULK(1).T", "T"}, {85, "PVAPBULK(1).P", "P"}, {86, "PVAPBULK(1).Y(c)", "Y(c)"},
        {87, "PVAPBULK(1).HV", "HV"}, {88, "PVAPBULK(1).RHOV", "RHOV"},
        {89, "PVAPBULK(1).MW", "MWV"}, {108, "PFLASH2NE_CHRGFEED(1).T", "T"},
        {109, "PFLASH2NE_CHRGFEED(1).P", "P"}}},
      {"no sub-model with equilibrium", {{"VALIDPHASES", "Vapor-Liquid-Solid"}}, {}},
  };
  return cases;
}

TEST(Keldor, TiesEachSubModelMemberToThePotVariableInItsStatement) {
  const V components = {"A", "B", "C"};
  for (const auto& c : TieCases()) {
    SCOPED_TRACE(c.name);
    Pot p(c.options, components);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    std::vector<std::pair<std::string, std::string>> paths;
    std::vector<Tie> want = Expand(c.ties, components, paths);
    auto got = p.Statements(1, 112);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      const auto& e = *got[i];
      EXPECT_EQ(e.name, "QZ_Eqn" + std::to_string(want[i].k));
      EXPECT_EQ(e.group - p.r().firstGroup, want[i].k);
      const V stream = {"[20]", paths[i].first, paths[i].second};
      EXPECT_EQ(qztest::Tokens(p.r(), e.stream), stream);
      EXPECT_EQ(qztest::NonZeros(p.r(), e), (V{paths[i].first, paths[i].second}));
    }
  }
}

// At a state where each member equals its pot variable, every tie vanishes;
// moving one member moves its tie alone.
TEST(Keldor, TheTiesVanishWhereEachMemberEqualsItsPotVariable) {
  const V components = {"A", "B"};
  for (const auto& c : TieCases()) {
    SCOPED_TRACE(c.name);
    Pot p(c.options, components);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    std::vector<std::pair<std::string, std::string>> paths;
    Expand(c.ties, components, paths);
    // Each pot variable its own value, once; each member its variable's.
    std::map<std::string, double> values;
    double value = 0.5;
    for (const auto& [member, pot] : paths) {
      if (!values.count(pot)) values[pot] = value += 0.25;
      p.s.State("K", pot, values[pot]);
      p.s.State("K", member, values[pot]);
    }
    auto got = p.Statements(1, 112);
    ASSERT_EQ(got.size(), paths.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(qzhost::EvaluateEquation(*got[i], {}), 0.0) << got[i]->name;
    if (paths.empty()) continue;
    p.s.State("K", paths.back().first, values[paths.back().second] + 1.5);
    EXPECT_DOUBLE_EQ(qzhost::EvaluateEquation(*got.back(), {}), 1.5);
  }
}

TEST(Keldor, CountsOfTheBindingBlocksFollowTheCommonComponents) {
  struct Case {
    Options options;
    int base;  // equations with no component
    int perComponent;
  };
  const Case cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, 5, 1},
      {{{"VALIDPHASES", "Liquid-Only"}}, 5, 1},
      {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, 5, 2},
      {{}, 10, 3},
      {{{"TRUECOMPS", "Yes"}}, 10, 4},
      {{{"VALIDPHASES", "Liquid-FreeWater"}}, 10, 3},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 14, 4},
      {{{"PHASEEQUILIBRIUM", "No"}}, 12, 2},
      {{{"INCLSALTS", "true"}}, 10 + 5, 3 + 1},
  };
  for (int n : {1, 4}) {
    V components;
    for (int i = 0; i < n; ++i) components.push_back(std::string(1, static_cast<char>('A' + i)));
    for (const auto& c : cases) {
      Pot p(c.options, components);
      ASSERT_TRUE(p.s.Run()) << p.s.Errors();
      EXPECT_EQ(p.Statements(1, 112).size(),
                static_cast<std::size_t>(c.base + c.perComponent * n))
          << n << " " << c.options.size();
    }
  }
}

TEST(Keldor, TiesOnlyTheComponentsBothListsHold) {
  // The flash's own list lacks B and has E, which the pot lacks.
  Pot p({}, {"A", "B", "C"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  p.m->PFLASH2(1).ComponentList().SetCurrentValue(QZ_StrSetValue("C\"E\"A\""));
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  V got;
  for (const auto* e : p.Statements(22, 26)) got.push_back(qztest::Tokens(p.r(), e->stream)[1]);
  EXPECT_EQ(got, (V{"PFLASH2(1).Z(C)", "PFLASH2(1).Z(A)", "PFLASH2(1).VF", "PFLASH2(1).LF",
                    "PFLASH2(1).Y(C)", "PFLASH2(1).Y(A)", "PFLASH2(1).X(C)",
                    "PFLASH2(1).X(A)"}));
}

TEST(Keldor, StatementsWithoutInstancesKeepTheGroupsOfTheOthers) {
  Pot p({{"PHASEEQUILIBRIUM", "No"}, {"VALIDPHASES", "Liquid-Only"}}, {"A"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  std::vector<int> groups;
  for (const auto* e : p.Statements(1, 112)) groups.push_back(e->group - p.r().firstGroup);
  EXPECT_EQ(groups, (std::vector<int>{90, 91, 92, 93, 94, 95, 108, 109}));
  EXPECT_EQ(p.m->localEqnCount, static_cast<std::int64_t>(p.r().equations.size()));
}

// ---------------------------------------------------------------------------
// The numeric helpers.

TEST(Keldor, TheSumsReadTheCurrentValues) {
  Pot p({}, {"A", "B"}, {"S1", "S2"}, {"D1"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  p.s.State("K", "MC(A)", 2.0);
  p.s.State("K", "MC(B)", 3.0);
  p.s.State("K", "F_FEED(S1)", 4.0);
  p.s.State("K", "F_FEED(S2)", 5.0);
  p.s.State("K", "IN_F.CONNECTION(S1).Z(A)", 0.25);
  p.s.State("K", "IN_F.CONNECTION(S2).Z(A)", 0.5);
  p.s.State("K", "OUT_D.CONNECTION(D1).F", 6.0);
  p.s.State("K", "OUT_D.CONNECTION(D1).FRAC", 0.5);
  p.s.State("K", "OUT_D.CONNECTION(D1).Z(A)", 0.1);
  EXPECT_DOUBLE_EQ(p.m->Sigma000000002DFAF5B0(), 5.0);
  QZ_StringSetIter a(QZ_StrSetValue("A\""));
  ASSERT_TRUE(a.Next());
  EXPECT_DOUBLE_EQ(p.m->Sigma000000002DFB2F70(a), 4.0 * 0.25 + 5.0 * 0.5);
  EXPECT_DOUBLE_EQ(p.m->Sigma000000002DFB1270(a), 0.5 * 6.0 * 0.1);
  EXPECT_DOUBLE_EQ(p.m->Sigma000000002DFB3030(a), p.m->Sigma000000002DFB1270(a));
  EXPECT_STREQ(a.String(), "A");
  // No user reaction, no configuration: empty sums.
  EXPECT_EQ(p.m->Sigma000000002DFAE030(a), 0.0);
  EXPECT_EQ(p.m->Sigma000000002DFAD5B0(), 0.0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Statements 113 to 131: mixture properties, vent, controllers, heat duty.

namespace mixture {

// The equations of each statement first..last, procedure equations included.
std::vector<int> Counts(Pot& p, int first, int last) {
  std::vector<int> out(static_cast<std::size_t>(last - first + 1), 0);
  for (const auto& e : p.r().equations) {
    int k = e.group - p.r().firstGroup;
    if (k >= first && k <= last) ++out[static_cast<std::size_t>(k - first)];
  }
  return out;
}

TEST(KeldorMixture, EachStatementPushesTheEquationsOfItsBranch) {
  struct Case {
    const char* name;
    Options options;
    V feeds;
    bool vent;
    std::vector<int> counts;  // statements 113 to 131, two components
  };
  const Case cases[] = {
      {"vapour and liquid", {}, {}, false,
       {3, 0, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"free water with salts", {{"VALIDPHASES", "Liquid-FreeWater"}, {"INCLSALTS", "true"}}, {},
       false, {5, 5, 4, 7, 1, 1, 1, 3, 1, 2, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"vapour only", {{"VALIDPHASES", "vapor-only"}}, {}, false,
       {3, 6, 1, 3, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"liquid only", {{"VALIDPHASES", "Liquid-Only"}}, {}, false,
       {3, 6, 1, 3, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"three phases", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {}, false,
       {3, 0, 3, 8, 1, 1, 1, 3, 1, 2, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"a value no test names", {{"VALIDPHASES", "Vapor-Liquid-Solid"}}, {}, false,
       {3, 0, 1, 0, 1, 1, 1, 3, 1, 0, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"valve and pressure controller",
       {{"PRESTYPE", "calculated"}, {"PCFEED", "s2"}}, {"S1", "S2"}, true,
       // The valve's two conditional blocks: four equations on two indices.
       {3, 0, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 4, 1, 5, 1, 1, 1}},
      {"vapour-fraction controller", {{"PRESTYPE", "FIXED"}, {"PCFEED", "S1"}}, {"S1"}, true,
       {3, 0, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"duty", {{"THERMALSPECSHORTCUT", "Duty"}}, {}, false,
       {3, 0, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}},
      {"detailed", {{"HTTRANSMODE", "Detailed"}, {"THERMALSPECSHORTCUT", "Duty"}}, {}, false,
       {3, 0, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}},
      {"user subroutine", {{"THERMALSPECSHORTCUT", "User Subroutine"}, {"NPROFV", "3"}}, {}, false,
       {3, 0, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 5, 1}},
      {"user subroutine without arrays",
       {{"THERMALSPECSHORTCUT", "user subroutine"}, {"NINTQ", "0"}, {"NRELQ", "0"}}, {}, false,
       {3, 0, 1, 4, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pot p(c.options, {"A", "B"}, c.feeds, {}, c.vent);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(Counts(p, 113, 131), c.counts);
  }
}

// The streams whose push order is given term by term.
TEST(KeldorMixture, PushesTheStreamsTermByTerm) {
  Pot p({{"PRESTYPE", "Calculated"}, {"PCFEED", "S1"}, {"VALIDPHASES", "Liquid-FreeWater"}},
        {"A"}, {"S1"}, {}, true);
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto stream = [&](const char* name) {
    auto found = qztest::Equations(p.r(), name);
    return found.empty() ? std::string("(none)") : qztest::Text(p.r(), found[0]->stream);
  };
  EXPECT_EQ(stream("PhaseFrac_SinglePhase"), "[19] -1.0 [19] VF LF");
  EXPECT_EQ(stream("QZ_Eqn121"), "[20] X(A) [19] [21] BETA X1(A) [21] [20] 1 BETA X2(A)");
  EXPECT_EQ(stream("QZ_Eqn132"),
            "[20] 1.0 [21] RHOL [19] [22] BETA RHOL1 [22] [20] 1 BETA RHOL2");
  EXPECT_EQ(stream("QZ_Eqn152"), "[19] VACT [20] VCAT V");
  EXPECT_EQ(stream("QZ_Eqn176"),
            "[20] VENT_ISOPEN [99] [98] 0 [22] [21] 1000.0 [20] P P_VENTCLOSE P 1");
  EXPECT_EQ(stream("QZ_Eqn184"),
            "[20] FM_FEED(S1) [99] [98] [19] [19] PC_PROPTERM PC_INTTIME PC_DERIVTERM 0 "
            "PC_FM_MAX");
  EXPECT_EQ(stream("QZ_Eqn186"), "[20] T TR");
  // The valve's blocks: each pair of branches on one index.
  int ifs = 0, closes = 0;
  for (const auto& line : qztest::LayoutLines(p.r())) {
    ifs += line.rfind("if ", 0) == 0 ? 1 : 0;
    closes += line == "close" ? 1 : 0;
  }
  EXPECT_EQ(ifs, 2);
  EXPECT_EQ(closes, 4);
  auto e174 = qztest::Equations(p.r(), "QZ_Eqn174"), e175 = qztest::Equations(p.r(), "QZ_Eqn175");
  ASSERT_EQ(e174.size(), 1u);
  ASSERT_EQ(e175.size(), 1u);
  EXPECT_EQ(e174[0]->index, e175[0]->index);
  bool found = false;
  for (const auto& line : qztest::LayoutLines(p.r()))
    found |= line == "if QZ_If21 1 [10] P [98] P_VENTOPEN P_VENTCLOSE";
  EXPECT_TRUE(found);

  Pot fixed({{"PRESTYPE", "Fixed"}}, {"A"}, {}, {}, true);
  ASSERT_TRUE(fixed.s.Run()) << fixed.s.Errors();
  auto e173 = qztest::Equations(fixed.r(), "QZ_Eqn173");
  ASSERT_EQ(e173.size(), 1u);
  EXPECT_EQ(qztest::Text(fixed.r(), e173[0]->stream),
            "[20] FV_VENT [22] [21] [99] FNMAX [98] 0 [21] 3600 [21] VFC_GAIN [20] VF VFC_SP MM "
            "MWV");
  auto tc = qztest::Equations(fixed.r(), "QCalc_TC");
  ASSERT_EQ(tc.size(), 1u);
  EXPECT_EQ(qztest::Text(fixed.r(), tc[0]->stream),
            "[15] [19] Q [21] 0.001 [21] [21] MM [19] [19] TC_PROPTERM TC_INTTERM TC_DERIVTERM "
            "KW_TO_GJ_HR");
  EXPECT_EQ(qztest::Equations(fixed.r(), "QZ_Eqn198").size(), 1u);
}

TEST(KeldorMixture, HandsTheUserHeatFluxRoutineItsArgumentsAndCountsItsEquations) {
  Pot p({{"THERMALSPECSHORTCUT", "User Subroutine"}, {"NPROFV", "2"}, {"NINTQ", "3"}}, {"A", "B"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto user = qztest::Equations(p.r(), "QCalc_User");
  ASSERT_EQ(user.size(), 0u);
  int procedure = 0;
  for (const auto& e : p.r().equations)
    if (e.procedure && e.group - p.r().firstGroup == 130) {
      ++procedure;
      EXPECT_EQ(e.procStatement, 769553760);
    }
  EXPECT_EQ(procedure, 1 + 2);
  auto clock = qztest::Equations(p.r(), "QZ_Eqn194");
  ASSERT_EQ(clock.size(), 1u);
  EXPECT_EQ(qztest::Text(p.r(), clock[0]->stream), "[19] -1.0 [21] $T_HRS [22] 3600 TIMESCALER");
}

}  // namespace mixture

// ---------------------------------------------------------------------------
// Statements 132 to 134: molecular weights, ZEQ and user-reaction ties.

namespace reactions {

// A pot with reaction configurations CFG1, CFG2, ... reacting in the phases
// given (set literals).
struct Reactor : Pot {
  Reactor(Options options, const V& components, const std::vector<const char*>& configurations)
      : Pot(With(options, configurations), components) {
    std::string error;
    for (std::size_t i = 0; i < configurations.size(); ++i) {
      auto* cfg = dynamic_cast<QZ_ZEQRXNCFG*>(qzhost::NewHostProperty("QZ_ZEQRXNCFG"));
      EXPECT_NE(cfg, nullptr);
      cfg->AddRef();
      cfg->PHASES.SetCurrentValue(QZ_StrSetValue(configurations[i]));
      EXPECT_TRUE(s.Flowsheet().AddStructure("CFG" + std::to_string(i + 1), cfg, error)) << error;
    }
  }
  static Options With(Options options, const std::vector<const char*>& configurations) {
    options.emplace_back("NRXNCFG", std::to_string(configurations.size()));
    for (std::size_t i = 0; i < configurations.size(); ++i)
      options.emplace_back("IRXNCFG(" + std::to_string(i + 1) + ")", "CFG" + std::to_string(i + 1));
    return options;
  }
  // Equations and non-zeros of statement k.
  std::pair<int, int> Size(int k) {
    int equations = 0, nonzeros = 0;
    for (const auto* e : Statements(k, k)) {
      ++equations;
      nonzeros += static_cast<int>(qztest::NonZeros(r(), *e).size());
    }
    return {equations, nonzeros};
  }
};

TEST(KeldorReactions, CountsTheTiesOfAConfigurationAndAUserReaction) {
  for (int n : {1, 3}) {
    V components;
    for (int i = 0; i < n; ++i) components.push_back(std::string(1, static_cast<char>('A' + i)));
    Reactor p({{"NURID", "1"}}, components, {"Vapor\"Liquid\""});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.Size(133), std::make_pair(3 * n + 6, 6 * n + 14)) << n;
    EXPECT_EQ(p.Size(134), std::make_pair(2 * n + 9, 4 * n + 16)) << n;
    // The molecular weights: one procedure equation per component.
    EXPECT_EQ(p.Size(132).first, n);
  }
}

TEST(KeldorReactions, LinksEachPhaseAConfigurationReactsIn) {
  Reactor p({}, {"A"}, {"Vapor\"Liquid\"", "Liquid\""});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  V got;
  for (const auto* e : p.Statements(133, 133))
    got.push_back(e->name + " " + qztest::Text(p.r(), e->stream));
  EXPECT_EQ(got, (V{
                     "QZ_Eqn200 [20] IRXNCFGMODEL(1).MW(A) MWC(A)",
                     "QZ_Eqn201 [20] IRXNMODEL(1).T T",
                     "QZ_Eqn202 [20] IRXNMODEL(1).P P",
                     "QZ_Eqn221 [20] IRXNMODEL(1).RHO(Vapor) RHOV",
                     "QZ_Eqn222 [20] IRXNMODEL(1).X(Vapor,A) Y(A)",
                     "QZ_Eqn223 [20] IRXNMODEL(1).VFRAC(Vapor) [22] VV V",
                     "QZ_Eqn224 [20] IRXNMODEL(1).RHO(Liquid) RHOL",
                     "QZ_Eqn225 [20] IRXNMODEL(1).X(Liquid,A) X(A)",
                     "QZ_Eqn226 [20] IRXNMODEL(1).VFRAC(Liquid) [99] [22] VL V 1",
                     "QZ_Eqn200 [20] IRXNCFGMODEL(2).MW(A) MWC(A)",
                     "QZ_Eqn201 [20] IRXNMODEL(2).T T",
                     "QZ_Eqn202 [20] IRXNMODEL(2).P P",
                     "QZ_Eqn224 [20] IRXNMODEL(2).RHO(Liquid) RHOL",
                     "QZ_Eqn225 [20] IRXNMODEL(2).X(Liquid,A) X(A)",
                     "QZ_Eqn226 [20] IRXNMODEL(2).VFRAC(Liquid) [99] [22] VL V 1",
                 }));
}

TEST(KeldorReactions, TiesEachUserReactionByTheAdmittedPhases) {
  struct Case {
    const char* phases;
    V names;  // the equations of one user reaction, one component
  };
  const Case cases[] = {
      {"vapor-only", {"242", "243", "244", "245", "246", "247", "248", "249", "250"}},
      {"Liquid-Only", {"242", "243", "244", "251", "252", "253", "254", "255", "256"}},
      {"Liquid-Liquid", {"242", "243", "244", "257", "258", "259", "260", "261", "262", "263", "264"}},
      {"Vapor-Liquid", {"242", "243", "244", "265", "266", "267", "268", "269", "270", "271", "272"}},
      {"Vapor-Liquid-FreeWater",
       {"242", "243", "244", "273", "274", "275", "276", "277", "278", "279", "280", "281"}},
      {"Vapor-Liquid-Solid", {"242", "243", "244"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    Pot p({{"VALIDPHASES", c.phases}, {"NURID", "2"}}, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    V want;
    for (const char* usr : {"USR(1,1)", "USR(2,1)"})
      for (const auto& n : c.names) want.push_back("QZ_Eqn" + n + " " + usr);
    V got;
    for (const auto* e : p.Statements(134, 134)) {
      auto tokens = qztest::Tokens(p.r(), e->stream);
      // The sub-model member: the first variable of the stream.
      std::string member;
      for (const auto& t : tokens)
        if (t.rfind("USR(", 0) == 0) {
          member = t.substr(0, 8);
          break;
        }
      got.push_back(e->name + " " + member);
    }
    EXPECT_EQ(got, want);
  }
  // The liquid-only pot gives the reaction its liquid volume; the others the
  // pot's.
  Pot liquid({{"VALIDPHASES", "Liquid-Only"}, {"NURID", "1"}}, {"A"});
  ASSERT_TRUE(liquid.s.Run()) << liquid.s.Errors();
  auto e251 = qztest::Equations(liquid.r(), "QZ_Eqn251");
  ASSERT_EQ(e251.size(), 1u);
  EXPECT_EQ(qztest::Text(liquid.r(), e251[0]->stream), "[20] USR(1,1).V VL");
  auto e244 = qztest::Equations(liquid.r(), "QZ_Eqn244");
  ASSERT_EQ(e244.size(), 1u);
  EXPECT_EQ(qztest::Text(liquid.r(), e244[0]->stream), "[19] -1.0 USR(1,1).PROPCALC");
}

}  // namespace reactions

// ---------------------------------------------------------------------------
// Statements 135 to 137: reaction rates and the continuous feeds.

namespace feeds {

V Names(Pot& p, int k) {
  V out;
  for (const auto* e : p.Statements(k, k)) out.push_back(e->name.substr(0, e->name.find('[')));
  return out;
}

TEST(KeldorRates, RegistersTheRatesInTheirOrderOrZerosThemWhenSwitchedOff) {
  Pot on({{"DISABLEREACS", "no"}, {"NURID", "2"}}, {"A", "B", "C"});
  ASSERT_TRUE(on.s.Run()) << on.s.Errors();
  V want;
  for (int c = 0; c < 3; ++c)
    for (const char* n : {"VRateZeqeq", "LRateZeqeq", "QZ_Eqn284", "QZ_Eqn285"}) want.push_back(n);
  for (const char* n : {"QZ_Eqn287", "QZ_Eqn288", "QZ_Eqn289"})
    for (int c = 0; c < 3; ++c) want.push_back(n);
  want.push_back("QZ_Eqn290");
  want.push_back("QZ_Eqn291");
  EXPECT_EQ(Names(on, 135), want);
  EXPECT_EQ(want.size(), 23u);
  auto user = qztest::Equations(on.r(), "QZ_Eqn285");
  ASSERT_EQ(user.size(), 3u);
  EXPECT_EQ(qztest::Text(on.r(), user[0]->stream),
            "[20] RATEUSR(A) [44] USR(1,1).RATE(A) USR(2,1).RATE(A) [0]");
  auto heat = qztest::Equations(on.r(), "QZ_Eqn290");
  ASSERT_EQ(heat.size(), 1u);
  EXPECT_EQ(qztest::Text(on.r(), heat[0]->stream), "[20] QREACTZEQ [21] [44] [0] V");

  // The assigned "Yes": zero rates and heat.
  Pot off({}, {"A", "B", "C"});
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  EXPECT_EQ(Names(off, 135), (V{"QZ_Eqn292", "QZ_Eqn292", "QZ_Eqn292", "QZ_Eqn293"}));
}

TEST(KeldorRates, SumsTheRatesOfEachConfigurationOverItsPhases) {
  reactions::Reactor p({{"DISABLEREACS", "No"}}, {"A"}, {"Vapor\"Liquid\"", "Liquid\""});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  auto vapour = qztest::Equations(p.r(), "VRateZeqeq");
  ASSERT_EQ(vapour.size(), 1u);
  EXPECT_EQ(qztest::Text(p.r(), vapour[0]->stream),
            "[20] VRATEZEQ(A) [21] VV [44] [21] IRXNMODEL(1).RATE(Vapor,A) VCOMP(1) [21] "
            "IRXNMODEL(1).RATE(Liquid,A) VCOMP(1) [21] IRXNMODEL(2).RATE(Liquid,A) VCOMP(2) [0]");
  auto all = qztest::Equations(p.r(), "QZ_Eqn284");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(qztest::Text(p.r(), all[0]->stream),
            "[20] RATEZEQ(A) [21] V [44] IRXNMODEL(1).RATE(Vapor,A) IRXNMODEL(1).RATE(Liquid,A) "
            "IRXNMODEL(2).RATE(Liquid,A) [0]");
  EXPECT_EQ(qztest::NonZeros(p.r(), *all[0]),
            (V{"RATEZEQ(A)", "V", "IRXNMODEL(1).RATE(Vapor,A)", "IRXNMODEL(1).RATE(Liquid,A)",
               "IRXNMODEL(2).RATE(Liquid,A)"}));
}

TEST(KeldorFeeds, GivesEachFeedItsMolecularWeightAndFlows) {
  Pot p({{"PCFEED", "f1"}, {"USEINLETFEEDFLOW(F3)", "false"}}, {"A", "B"}, {"F1", "F2", "F3"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  V got;
  for (const auto* e : p.Statements(136, 136))
    got.push_back(e->procedure ? "procedure" : e->name + " " + qztest::Text(p.r(), e->stream));
  EXPECT_EQ(got, (V{"procedure", "QZ_Eqn295 [20] FM_FEED(F1) [21] F_FEED(F1) MW_FEED(F1)",
                    "procedure", "QZ_Eqn295 [20] FM_FEED(F2) [21] F_FEED(F2) MW_FEED(F2)",
                    "QZ_Eqn296 [20] F_FEED(F2) [21] IN_F.CONNECTION(F2).F IN_F.CONNECTION(F2).FRAC",
                    "procedure", "QZ_Eqn295 [20] FM_FEED(F3) [21] F_FEED(F3) MW_FEED(F3)"}));
}

TEST(KeldorFeeds, FlashesEachFeedOnItsOwnWithoutPhaseEquilibrium) {
  struct Case {
    bool salts;
    int perFeed;  // two components
  };
  for (const Case& c : {Case{false, 19}, Case{true, 21}}) {
    SCOPED_TRACE(c.salts);
    Pot p({{"PHASEEQUILIBRIUM", "No"}, {"INCLSALTS", c.salts ? "true" : "false"}}, {"A", "B"},
          {"F1", "F2"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(p.Statements(137, 137).size(), static_cast<std::size_t>(2 * c.perFeed));
    // The flash of each feed is tied to that feed's stream only.
    for (const char* feed : {"F1", "F2"}) {
      const std::string flash = std::string("PFLASH2NE_CONFEED(1,") + feed + ")";
      const std::string port = std::string("IN_F.CONNECTION(") + feed + ")";
      int ties = 0;
      for (const auto* e : p.Statements(137, 137)) {
        auto tokens = qztest::Tokens(p.r(), e->stream);
        if (tokens.size() == 3 && tokens[1].rfind(flash, 0) == 0 &&
            tokens[2].rfind("IN_F.", 0) == 0) {
          EXPECT_EQ(tokens[2].rfind(port, 0), 0u) << tokens[1] << " " << tokens[2];
          ++ties;
        }
      }
      EXPECT_EQ(ties, 2 + 2) << feed;  // T, P and the two compositions
    }
  }
  // One feed, the order of its equations.
  Pot one({{"PHASEEQUILIBRIUM", "No"}}, {"A", "B"}, {"F1"});
  ASSERT_TRUE(one.s.Run()) << one.s.Errors();
  EXPECT_EQ(Names(one, 137),
            (V{"QZ_Eqn297", "QZ_Eqn298", "QZ_Eqn299", "QZ_Eqn301", "QZ_Eqn302", "QZ_Eqn302",
               "QZ_Eqn303", "QZ_Eqn304", "QZ_Eqn305", "QZ_Eqn305", "QZ_Eqn306", "QZ_Eqn307",
               "QZ_Eqn306", "QZ_Eqn307", "QZ_Eqn308", "QZ_Eqn309", "QZ_Eqn310", "QZ_Eqn311",
               "QZ_Eqn312"}));
  // No feed: nothing in statements 136 and 137.
  Pot none({{"PHASEEQUILIBRIUM", "No"}}, {"A", "B"});
  ASSERT_TRUE(none.s.Run()) << none.s.Errors();
  EXPECT_TRUE(none.Statements(136, 137).empty());
}

}  // namespace feeds

// ---------------------------------------------------------------------------
// Statements 138 to 165: holdups, availability, balances, ports.

namespace balances {

// The residual of the equation named `name` whose stream holds `term`.
double Residual(Pot& p, const std::string& name, const std::string& term = "") {
  for (const auto* e : qztest::Equations(p.r(), name)) {
    auto tokens = qztest::Tokens(p.r(), e->stream);
    for (const auto& t : tokens)
      if (term.empty() || t == term) return qzhost::EvaluateEquation(*e, {});
  }
  ADD_FAILURE() << name << " " << term;
  return NAN;
}

// A pot with one feed, one draw and its vent, at a state built by hand.
struct State {
  Pot p;
  explicit State(const Options& options)
      : p(options, {"A", "B"}, {"F1"}, {"D1"}, true) {
    EXPECT_TRUE(p.s.Run()) << p.s.Errors();
    for (const auto& [path, value] : std::vector<std::pair<std::string, double>>{
             {"TIMESCALER", 1800.0},  // the derivative is half the model-time rate
             {"F_FEED(F1)", 2.0}, {"IN_F.CONNECTION(F1).FRAC", 0.5},
             {"IN_F.CONNECTION(F1).Z(A)", 0.4}, {"IN_F.CONNECTION(F1).Z(B)", 0.6},
             {"IN_F.CONNECTION(F1).H", -0.1}, {"FV_VENT", 0.5}, {"AV_V", 0.8},
             {"Y(A)", 0.7}, {"Y(B)", 0.3}, {"X(A)", 0.25}, {"X(B)", 0.75},
             {"OUT_D.CONNECTION(D1).FRAC", 0.9}, {"OUT_D.CONNECTION(D1).F", 1.5},
             {"OUT_D.CONNECTION(D1).Z(A)", 0.2}, {"OUT_D.CONNECTION(D1).Z(B)", 0.8},
             {"OUT_D.CONNECTION(D1).H", -0.2}, {"TRATE(A)", 0.1}, {"TRATE(B)", -0.1},
             {"FV_OVER", 0.05}, {"FL_OVER", 0.02}, {"HV", -0.05}, {"HL", -0.15}, {"Q", 0.3},
             {"QREACT", 0.01}, {"FV_NE(F1)", 0.6}, {"FL_NE(F1)", 1.4},
             {"Y_NE(F1,A)", 0.9}, {"Y_NE(F1,B)", 0.1}, {"X_NE(F1,A)", 0.3},
             {"X_NE(F1,B)", 0.7}, {"VRATE(A)", 0.03}, {"VRATE(B)", -0.03},
             {"LRATE(A)", 0.07}, {"LRATE(B)", -0.07}})
      p.s.State("K", path, value);
  }
};

TEST(KeldorBalances, TheComponentAndEnergyBalancesVanishAtAConsistentState) {
  State st(Options{});
  Pot& p = st.p;
  const double feed[] = {2.0 * 0.4, 2.0 * 0.6};   // F_FEED Z, the fraction left out
  const double draw[] = {0.9 * 1.5 * 0.2, 0.9 * 1.5 * 0.8};
  const double y[] = {0.7, 0.3}, x[] = {0.25, 0.75}, rate[] = {0.1, -0.1};
  const char* names[] = {"A", "B"};
  for (int i = 0; i < 2; ++i) {
    const double dM = feed[i] - 0.5 * 0.8 * y[i] - draw[i] + rate[i] - 0.05 * y[i] - 0.02 * x[i];
    const std::string mc = std::string("$MC(") + names[i] + ")";
    p.s.State("K", mc, dM / 2.0);
    EXPECT_NEAR(Residual(p, "QZ_Eqn339", mc), 0.0, 1e-15) << names[i];
    p.s.State("K", mc, dM / 2.0 + 0.25);
    EXPECT_NEAR(Residual(p, "QZ_Eqn339", mc), 0.5, 1e-15) << names[i];
  }
  const double dE = 2.0 * -0.1 + 0.3 - 0.5 * 0.8 * -0.05 - 0.9 * 1.5 * -0.2 + 0.01 -
                    0.02 * -0.15 - 0.05 * -0.05;
  p.s.State("K", "$E", dE / 2.0);
  EXPECT_NEAR(Residual(p, "EnergyBalance"), 0.0, 1e-15);
}

TEST(KeldorBalances, ThePhaseBalancesVanishWithoutPhaseEquilibrium) {
  State st(Options{{"PHASEEQUILIBRIUM", "No"}});
  Pot& p = st.p;
  const char* names[] = {"A", "B"};
  const double yne[] = {0.9, 0.1}, xne[] = {0.3, 0.7}, y[] = {0.7, 0.3}, x[] = {0.25, 0.75};
  const double vrate[] = {0.03, -0.03}, lrate[] = {0.07, -0.07}, dz[] = {0.2, 0.8};
  for (int i = 0; i < 2; ++i) {
    const double dMV = 0.6 * yne[i] - 0.5 * 0.8 * y[i] + vrate[i] - 0.05 * y[i];
    const double dML = 1.4 * xne[i] - 1.5 * dz[i] + lrate[i] - 0.02 * x[i];
    const std::string mvc = std::string("$MVC(") + names[i] + ")";
    const std::string mlc = std::string("$MLC(") + names[i] + ")";
    p.s.State("K", mvc, dMV / 2.0);
    p.s.State("K", mlc, dML / 2.0);
    EXPECT_NEAR(Residual(p, "QZ_Eqn345", mvc), 0.0, 1e-15) << names[i];
    EXPECT_NEAR(Residual(p, "QZ_Eqn346", mlc), 0.0, 1e-15) << names[i];
  }
}

TEST(KeldorBalances, EachStatementPushesTheEquationsOfItsBranch) {
  struct Case {
    const char* name;
    Options options;
    bool vent;
    std::vector<int> counts;  // statements 138 to 165; one feed, two draws, two components
  };
  const Case cases[] = {
      {"equilibrium", {}, false,
       {1, 2, 2, 2, 1, 1, 1, 1, 1, 2, 1, 1, 4, 6, 1, 1, 18, 0, 4, 1, 1, 1, 1, 1, 2, 1, 1, 1}},
      {"true components, vent, calculated pressure",
       {{"TRUECOMPS", "Yes"}, {"PRESTYPE", "Calculated"}}, true,
       {1, 2, 2, 2, 1, 1, 1, 1, 1, 2, 1, 1, 4, 8, 1, 1, 18, 15, 4, 1, 1, 1, 1, 1, 2, 1, 1, 1}},
      {"without equilibrium", {{"PHASEEQUILIBRIUM", "No"}}, true,
       {1, 2, 2, 2, 1, 1, 1, 1, 1, 2, 1, 1, 4, 10, 1, 1, 18, 15, 4, 1, 1, 1, 1, 1, 2, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pot p(c.options, {"A", "B"}, {"F1"}, {"D1", "D2"}, c.vent);
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(mixture::Counts(p, 138, 165), c.counts);
  }
}

TEST(KeldorBalances, GivesTheAvailabilitiesByPressureSpecificationAndPhases) {
  struct Case {
    Options options;
    V names;  // statement 150, procedure equations by their call's label
  };
  const Case cases[] = {
      {{{"PRESTYPE", "calculated"}}, {"QZ_Eqn327", "QZ_Eqn327", "QZ_Eqn330", "QZ_Eqn330"}},
      {{{"PRESTYPE", "Calculated"}, {"VALIDPHASES", "Liquid-Only"}},
       {"QZ_Eqn325", "QZ_Eqn326", "QZ_Eqn330", "QZ_Eqn330"}},
      {{{"PRESTYPE", "Calculated"}, {"VALIDPHASES", "Vapor-Only"}},
       {"QZ_Eqn327", "QZ_Eqn327", "QZ_Eqn328", "QZ_Eqn329"}},
      {{{"VALIDPHASES", "Liquid-Only"}}, {"QZ_Eqn331", "QZ_Eqn333", "QZ_Eqn335", "QZ_Eqn336"}},
      {{{"VALIDPHASES", "Vapor-Only"}}, {"QZ_Eqn332", "QZ_Eqn333", "QZ_Eqn334", "QZ_Eqn336"}},
      {{}, {"QZ_Eqn332", "QZ_Eqn333", "QZ_Eqn335", "QZ_Eqn336"}},
  };
  for (const auto& c : cases) {
    Pot p(c.options, {"A"});
    ASSERT_TRUE(p.s.Run()) << p.s.Errors();
    EXPECT_EQ(feeds::Names(p, 150), c.names);
  }
}

}  // namespace balances

namespace balances {

// A feed or draw whose port lacks a component of the pot: the balances and
// the cumulative totals read it all the same, and the host reports the
// missing element by port and component, in both walks.
TEST(KeldorBalances, APortLackingAComponentIsTheHostsErrorNamingIt) {
  for (const char* port : {"IN_F", "OUT_D"}) {
    SCOPED_TRACE(port);
    Pot p({}, {"A", "B"});
    std::string error;
    ASSERT_TRUE(p.s.Flowsheet().Connect("K", port, {{"S1", {"A"}}}, error)) << error;
    EXPECT_FALSE(p.s.Run());
    const std::string missing = std::string(port) + ".CONNECTION(S1).Z(B) has no element";
    int reported = 0;
    for (const auto& e : p.r().errors) reported += e.find(missing) != std::string::npos ? 1 : 0;
    EXPECT_EQ(reported, 4) << p.s.Errors();
  }
}

}  // namespace balances

namespace feeds {

// The ZEQ sums run over each configuration's phases, weighted by its phase
// flags, as the rate equations do.
TEST(KeldorRates, TheConfigurationSumsReadTheRatesOfEachPhase) {
  reactions::Reactor p({{"DISABLEREACS", "No"}}, {"A"}, {"Vapor\"Liquid\"", "Liquid\""});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  p.s.State("K", "IRXNMODEL(1).RATE(Vapor,A)", 1.0);
  p.s.State("K", "IRXNMODEL(1).RATE(Liquid,A)", 2.0);
  p.s.State("K", "IRXNMODEL(2).RATE(Liquid,A)", 4.0);
  // The flags the assignments gave: vapour in the first only, liquid in both.
  EXPECT_EQ(p.Assigned({311, 312, 313}),
            (V{"311 VCOMP(1)=1", "313 LCOMP(1)=1", "312 VCOMP(2)=0", "313 LCOMP(2)=1"}));
  QZ_StringSetIter a(QZ_StrSetValue("A\""));
  ASSERT_TRUE(a.Next());
  EXPECT_DOUBLE_EQ(p.m->Sigma000000002DFAC630(a), 1.0 + 2.0);
  EXPECT_DOUBLE_EQ(p.m->Sigma000000002DFAE070(a), 1.0 + 2.0 + 4.0);
  EXPECT_DOUBLE_EQ(p.m->Sigma000000002DFADCF0(a), 7.0);
  // The vapour rate equation at the same state: VRATEZEQ = VV * sum.
  p.s.State("K", "VV", 0.5);
  p.s.State("K", "VRATEZEQ(A)", 1.5);
  auto vapour = qztest::Equations(p.r(), "VRateZeqeq");
  ASSERT_EQ(vapour.size(), 1u);
  EXPECT_DOUBLE_EQ(qzhost::EvaluateEquation(*vapour[0], {}), 0.0);
}

}  // namespace feeds

// The elements the first round has not made yet are left alone then and
// given their settings by the round that follows.
TEST(Keldor, SettingsOfElementsMadeLaterArriveInTheNextRound) {
  Pot p({{"NINTQ", "3"}, {"NRELQ", "0"}, {"THERMALSPECSHORTCUT", "User Subroutine"},
         {"NPROFV", "2"}},
        {"A"});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_GE(p.r().rounds, 2);
  EXPECT_EQ(p.Assigned({113, 115, 117, 118}),
            (V{"113 QINTPARM(1).SPEC=Fixed", "113 QINTPARM(2).SPEC=Fixed",
               "113 QINTPARM(3).SPEC=Fixed", "117 PROFVAL(1).SPEC=Initial",
               "117 PROFVAL(2).SPEC=Initial", "118 PROFVAL(1)=0.0", "118 PROFVAL(2)=0.0"}));
  for (const auto& w : p.r().warnings) {
    EXPECT_EQ(w.find("QINTPARM"), std::string::npos) << w;
    EXPECT_EQ(w.find("PROFVAL"), std::string::npos) << w;
  }
}

// A procedure of the equation stream that finds no storage: the statement
// pushes none of its equations, and the host reports the set-up it no longer
// matches. The stream's allocations end a run, so the failing one is sought
// among the last.
TEST(Keldor, AProcedureWithoutStorageIsReportedAgainstItsStatement) {
  auto run = [](std::int64_t failAt, bool& ok, int& pushed) {
    Pot p({{"INCLSALTS", "true"}}, {"A"});
    const auto before = qzhost::Allocator().totalAllocations;
    qzhost::FailAllocationAt(failAt);
    ok = p.s.Run();
    qzhost::FailAllocationAt(0);
    pushed = static_cast<int>(p.Statements(113, 113).size());
    return std::make_pair(qzhost::Allocator().totalAllocations - before, p.s.Errors());
  };
  bool ok = false;
  int pushed = 0;
  const std::int64_t total = run(0, ok, pushed).first;
  ASSERT_TRUE(ok);
  EXPECT_EQ(pushed, 3);
  int reported = 0;
  for (std::int64_t n = total; n > 0; --n) {
    auto [count, errors] = run(n, ok, pushed);
    (void)count;
    if (errors.find("procedure PSOLSPLT: no storage") == std::string::npos) continue;
    ++reported;
    EXPECT_FALSE(ok);
    EXPECT_EQ(pushed, 0);
    EXPECT_NE(errors.find("(group +113): the procedure declared 6 non-zeros and pushed 0 terms"),
              std::string::npos)
        << errors;
  }
  EXPECT_GT(reported, 0);
}
