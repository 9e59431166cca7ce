// The plug flow's distributed coolant side and its domain, section and
// distribution types, driven through their exported factories.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactor/tubax_coolant1.h"
#include "tests/reactor/reactor_support.h"

namespace {

using qztest::reactor::Block;
using qztest::reactor::Options;
using qztest::reactor::V;

// The coolant side with its ports connected; a list option set on request.
struct Coolant : Block {
  explicit Coolant(const Options& options, const V& components = {"A", "B"})
      : Block("TUBAX_COOLANT1", options, components, {"IN_C", "OUT_C"}) {}
  void ListOption(const char* name, const char* value) {
    EXPECT_TRUE(s.Flowsheet().SetComponentOption("M", name, value, error)) << error;
  }
  QZ_TUBAX_COOLANT1& c() { return *dynamic_cast<QZ_TUBAX_COOLANT1*>(m); }
};

TEST(TubaxCoolant1, RegistersItsMembersAndTheDomainsEndNodeSizesItsNodes) {
  Coolant k(Options{{"CTYPE", "Counter-Cool"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 115);
  const V names = k.Names();
  EXPECT_EQ(V(names.begin() + 10, names.begin() + 20),
            (V{"CVALIDPHASES", "CTYPE", "TEMPDIFFMODEL", "PRESOPT", "XLEN", "H", "P", "NRANGE",
               "NPOINTS", "ENDNODE"}));
  EXPECT_EQ(V(names.begin() + 76, names.begin() + 79), (V{"NUVAR", "QZ_UVARS_SET2", "UVARS"}));
  EXPECT_EQ(names.back(), "PFLASH3");
  // The coolant's spacing 0.1 over length 1 stands over the domain's own
  // preference (0.125 of its length): end node 10, not 8.
  EXPECT_EQ(k.Assigned(23, 31),
            (V{"23 XLEN.DISCRETIZATIONMETHOD=\"BFD1\"", "24 XLEN.HIGHESTORDERDERIVATIVE=1",
               "25 XLEN.LENGTH=1", "26 XLEN.SPACINGPREFERENCE=0.1",
               "27 H.HIGHESTORDERXDERIVATIVE=1", "28 P.HIGHESTORDERXDERIVATIVE=1",
               "29 NRANGE={0,1,2,3,4,5,6,7,8,9,10}", "30 NPOINTS={1,2,3,4,5,6,7,8,9,10}",
               "31 ENDNODE=10"}));
  auto& c = k.c();
  EXPECT_EQ(v(c.XLEN.ENDNODE), 10);
  EXPECT_DOUBLE_EQ(v(c.XLEN.SPACINGPREFERENCE), 0.1);
  EXPECT_EQ(k.Elements("T"), 11);
  EXPECT_EQ(k.Elements("Z"), 22);
  EXPECT_EQ(k.Elements("UVARS"), 77);
  // The distributions hold a value at every node of the coolant's domain,
  // in their own arrays of the narrower types.
  EXPECT_EQ(&*c.XLEN.LENGTH, &c.XLEN.LENGTH_);
  EXPECT_EQ(c.H.VALUE_.ElementCount(), 11);
  EXPECT_EQ(c.P.VALUE_.ElementCount(), 11);
  EXPECT_EQ(&*c.H.XDOMAIN, static_cast<QZ_DOMAINREV*>(&c.XLEN));
  EXPECT_EQ(&*c.P.XDOMAIN, static_cast<QZ_DOMAINREV*>(&c.XLEN));
  EXPECT_EQ(c.XLEN.SECTION_.ElementCount(), 1);
  EXPECT_DOUBLE_EQ(v(c.XLEN.SECTION_(1).PREFERREDSPACING_), 0.1);
  EXPECT_EQ(c.XLEN.VALUE_.ElementCount(), 11);
  // The local types push nothing of their own: their bases' equations are
  // the distributions' derivatives.
  for (QZ_DISTRIBUTION1DREV* d : {static_cast<QZ_DISTRIBUTION1DREV*>(&c.H),
                                  static_cast<QZ_DISTRIBUTION1DREV*>(&c.P)}) {
    EXPECT_EQ(d == &c.H ? c.H.localEqnCount : c.P.localEqnCount, 0);
    EXPECT_EQ(d == &c.H ? c.H.patternCount : c.P.patternCount, 0);
    EXPECT_GT(d->localEqnCount, 0);
  }
  EXPECT_EQ(c.XLEN.localEqnCount, 0);
  // Defaults.
  EXPECT_EQ(v(c.NUVAR), 7);
  EXPECT_STREQ(v(c.USERQ_FLUX), "No");
  EXPECT_STREQ(v(c.TEMPDIFFMODEL), "Point");
  EXPECT_EQ(k.Assigned(36, 45),
            (V{"36 P_DROP.SPEC=Fixed", "37 P_DROP_IN.SPEC=Fixed", "38 P_DROP_IN=0.0",
               "39 Q_EPS=1", "40 Q_EPS.LOWER=0", "41 Q_EPS.UPPER=1", "42 FSTARTRAMP=0",
               "43 FSTARTRAMP.SPEC=Fixed", "44 AFRAC.SPEC=Fixed", "45 AFRAC=0.0"}));
  EXPECT_TRUE(k.m->ContainerDerivesFrom("model tubax_coolant1\tv11"));
  // The node's sum of mole fractions, at the current values.
  k.s.State("M", "Z(A,3)", 0.25);
  k.s.State("M", "Z(B,3)", 0.5);
  QZ_IntegerSetIter node(QZ_IntSetValue(3, 3));
  ASSERT_TRUE(node.Next());
  EXPECT_DOUBLE_EQ(c.Sigma0000000024485060(node), 0.75);
}

TEST(TubaxCoolant1, ThePhasesAndTheChemistryChooseThePropertyModelsAndTheFlowDistributions) {
  struct Case {
    const char* what;
    const char* phases;
    const char* chemistry;  // null: no option
    const char* trueComp;
    const char* on;         // the one property array over the nodes
    bool electrolytes;
  };
  const char* kArrays[] = {"PVAP", "PLIQ", "PELIQ", "PFLASH2", "PEFLASH2", "PFLASH3"};
  for (const Case& c : std::vector<Case>{
           {"electrolyte flash", "Vapor-Liquid", "GLOBAL", "Yes", "PEFLASH2", true},
           {"no chemistry", "Vapor-Liquid", "<none>", "Yes", "PFLASH2", false},
           {"apparent components", "Vapor-Liquid", "GLOBAL", "No", "PFLASH2", false},
           {"electrolyte liquid", "Liquid-Only", "GLOBAL", "Yes", "PELIQ", true},
           {"liquid", "Liquid-Only", nullptr, nullptr, "PLIQ", false},
           {"vapour", "Vapor-Only", "GLOBAL", "Yes", "PVAP", false},
           {"three phases", "Vapor-Liquid-Liquid", "GLOBAL", "Yes", "PFLASH3", false},
       }) {
    SCOPED_TRACE(c.what);
    Coolant k(Options{{"CVALIDPHASES", c.phases}});
    if (c.chemistry) k.ListOption("CHEMISTRY", c.chemistry);
    if (c.trueComp) k.ListOption("TRUE-COMP", c.trueComp);
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    for (const char* array : kArrays)
      EXPECT_EQ(k.Elements(array), std::string(array) == c.on ? 11 : 0) << array;
    auto& m = k.c();
    EXPECT_STREQ(v(m.TRUECOMPS), c.electrolytes ? "Yes" : "No");
    const V sets = k.Assigned(14, 15);
    const V on = {"14 QZ_FC_SET1={1}", "15 QZ_FH_SET1={1}"};
    const V off = {"14 QZ_FC_SET1={}", "15 QZ_FH_SET1={}"};
    EXPECT_EQ(V(sets.end() - 2, sets.end()), c.electrolytes ? on : off);
    EXPECT_EQ(k.Elements("FC"), c.electrolytes ? 2 : 0);
    EXPECT_EQ(k.Elements("FH"), c.electrolytes ? 1 : 0);
    if (c.electrolytes) {
      EXPECT_STREQ(v(m.CHEMID), "Chemistry.GLOBAL");
      // The element distributions reach the coolant's domain through the map.
      EXPECT_EQ(&*m.FH(1).XDOMAIN, static_cast<QZ_DOMAINREV*>(&m.XLEN));
      EXPECT_EQ(&*m.FC(1, "B").XDOMAIN, static_cast<QZ_DOMAINREV*>(&m.XLEN));
      EXPECT_EQ(m.FC(1, "A").VALUE_.ElementCount(), 11);
      EXPECT_EQ(k.Assigned(64, 65),
                (V{"64 FC(1,A).HIGHESTORDERXDERIVATIVE=1", "64 FC(1,B).HIGHESTORDERXDERIVATIVE=1",
                   "65 FH(1).HIGHESTORDERXDERIVATIVE=1"}));
      const int first = std::string(c.on) == "PELIQ" ? 66 : 68;
      const V flash = k.Assigned(first, first + 1);
      ASSERT_EQ(flash.size(), 22u);
      EXPECT_EQ(flash[0], std::to_string(first) + " " + c.on + "(0).VALIDPHASES=\"" + c.phases + "\"");
      EXPECT_EQ(flash[1], std::to_string(first + 1) + " " + c.on +
                              "(0).CHEMISTRYNAME=\"Chemistry.GLOBAL\"");
    }
  }
}

TEST(TubaxCoolant1, TheLocalTypesRegisterNothingOfTheirOwnAndFillTheirBasesSelectors) {
  std::string error;
  struct Case {
    const char* type;
    const char* base;  // the type whose registrations they are
  };
  for (const Case& c : std::vector<Case>{{"QZ_VXLEN_TUBAX_COOLANT1", "DOMAINREV"},
                                         {"QZ_VP_TUBAX_COOLANT1", "DISTRIBUTION1DREV"},
                                         {"QZ_VH_TUBAX_COOLANT1", "DISTRIBUTION1DREV"},
                                         {"QZ_VFH_TUBAX_COOLANT1", "DISTRIBUTION1DREV"},
                                         {"QZ_VFC_TUBAX_COOLANT1", "DISTRIBUTION1DREV"}}) {
    SCOPED_TRACE(c.type);
    QZ_ModelType* local = qztest::Models().Create(c.type, error);
    QZ_ModelType* base = qztest::Models().Create(c.base, error);
    ASSERT_TRUE(local && base) << error;
    ASSERT_EQ(local->PropertyCount(), base->PropertyCount());
    for (int i = 0; i < local->PropertyCount(); ++i)
      EXPECT_STREQ(local->Property(i)->Name(), base->Property(i)->Name());
    EXPECT_TRUE(local->ContainerDerivesFrom(std::string("Model ").append(c.type).append("\tV11").c_str()));
    EXPECT_TRUE(local->ContainerDerivesFrom("MODEL DISTRIBUTION1DREV\tV11") ==
                base->ContainerDerivesFrom("MODEL DISTRIBUTION1DREV\tV11"));
    EXPECT_FALSE(local->ContainerDerivesFrom("Model QZ_VSECTION\tV11"));
    local->Release();
    base->Release();
  }
  QZ_QZ_VP_TUBAX_COOLANT1 p(false, nullptr);
  EXPECT_EQ(p.VALUE.VirtualLink(), nullptr);
  p.Construct();
  EXPECT_EQ(p.VALUE.VirtualLink(), static_cast<QZ_Type*>(&p.VALUE_));
  QZ_QZ_VSECTION s(true, nullptr);
  EXPECT_EQ(s.PropertyCount(), 9);
  EXPECT_EQ(&*s.NODESPACING, &s.NODESPACING_);
}

}  // namespace

namespace {

// The number of equations whose names start with one of `names` followed by
// the end of the name or by "[".
int Count(Block& k, const V& names) {
  int n = 0;
  for (const auto& e : k.r().equations)
    for (const auto& name : names)
      if (e.name == name || e.name.rfind(name + "[", 0) == 0) ++n;
  return n;
}

TEST(TubaxCoolant1, TheDrivingForceAndTheGuardsCountAsTheNodesAsk) {
  {
    Coolant k(Options{{"CTYPE", "Counter-Cool"}, {"TEMPDIFFMODEL", "LMTD"}});
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    EXPECT_EQ(Count(k, {"QZ_Eqn25"}), 1);
    int calls = 0;
    for (const auto& e : k.r().equations)
      if (e.procedure && e.name.rfind("QZ_Eqn26[", 0) == 0) {
        ++calls;
        EXPECT_EQ(e.procStatement, 607938544);
        EXPECT_EQ(e.group - k.r().firstGroup, 5);
      }
    EXPECT_EQ(calls, 10);
    // The zero-flow guard: both branches over the ten points share their
    // indices, and so do the flux factor's.
    EXPECT_EQ(Count(k, {"QZ_Eqn16"}), 10);
    EXPECT_EQ(Count(k, {"QZ_Eqn17"}), 10);
    EXPECT_EQ(Count(k, {"QZ_Eqn23"}), 1);
    EXPECT_EQ(k.r().setupResult, static_cast<int>(k.r().equations.size()) - 10 - 1);
  }
  {
    Coolant k(Options{{"CTYPE", "Counter-Cool"}, {"TEMPDIFFMODEL", "Approximate-LMTD"}});
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    EXPECT_EQ(Count(k, {"QZ_Eqn27", "QZ_Eqn28", "QZ_Eqn29", "QZ_Eqn30", "QZ_Eqn31"}), 50);
    EXPECT_EQ(Count(k, {"QZ_Eqn25"}), 1);
    EXPECT_EQ(Count(k, {"QZ_Eqn32"}), 11);
    EXPECT_EQ(k.Stream("QZ_Eqn27"), "[19] DTL(1) [20] T(0) T_PROCESS(0)");
    EXPECT_EQ(k.Stream("QZ_Eqn31", 1),
              "[20] LMTD(2) [24] [21] 0.5 [19] [21] L_FAC(2) [24] [39] DTL(2) 0.3333333333333333 "
              "[21] R_FAC(2) [24] [39] DTR(2) 0.3333333333333333 3.0");
  }
  {
    // A vapour coolant over five nodes (a spacing given from outside) and
    // three components: eight equations per node and two at the outlet.
    Coolant k(Options{{"CTYPE", "Counter-Cool"}, {"CVALIDPHASES", "Vapor-Only"},
                      {"XLEN.SPACINGPREFERENCE", "0.25"}},
              {"A", "B", "C"});
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    EXPECT_EQ(v(k.c().ENDNODE), 4);
    EXPECT_EQ(k.Group(6).size(), 42u);
    EXPECT_EQ(k.Group(6).back(), "QZ_Eqn51");
    EXPECT_EQ(k.Stream("QZ_Eqn50"), "[20] RHO_OUT PVAP(0).RHOV");
  }
}

TEST(TubaxCoolant1, StreamsOfTheBalancesAndTheOutlet) {
  Coolant k(Options{{"CTYPE", "Counter-Cool"}, {"CVALIDPHASES", "Vapor-Liquid"}});
  k.ListOption("CHEMISTRY", "GLOBAL");
  k.ListOption("TRUE-COMP", "Yes");
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  EXPECT_EQ(k.Stream("QZ_Eqn2"), "[19] P.VALUE(10) [20] P_DROP_IN IN_C.P");
  EXPECT_EQ(k.Stream("QZ_Eqn8", 2), "[19] -1.0 [44] Z(A,3) Z(B,3) [0]");
  EXPECT_EQ(k.Stream("QZ_Eqn9", 7), "[20] FC(1,B).VALUE(3) [21] F(3) Z(B,3)");
  EXPECT_EQ(k.Stream("QZ_Eqn12"), "[19] [22] FC(1,A).DDX(1) L RATEELEC(A,1)");
  EXPECT_EQ(k.Stream("QZ_Eqn21"),
            "[19] [22] FH(1).DDX(1) L [21] 0.0036 [21] [21] Q_FLUX(1) NTUBE [21] PI DIAM_(1)");
  EXPECT_EQ(k.Stream("QZ_Eqn92", 3), "[20] 1.0 [21] RHO(3) [19] [22] VF(3) RHOV(3) [22] LF(3) RHOL(3)");
  EXPECT_EQ(k.Stream("QZ_Eqn91"), "[20] PEFLASH2(0).GEN(A) RATEELEC(A,0)");
  EXPECT_EQ(k.Stream("QZ_Eqn113", 1), "[20] [22] P.DDX(2) L [22] P_DROP L");
  EXPECT_EQ(k.Stream("QZ_Eqn119"), "[20] OUT_C.H H.VALUE(0)");
  EXPECT_EQ(k.Stream("QZ_Eqn120"), "[20] 1.0 [21] OUT_C.V RHO_OUT");
  EXPECT_EQ(k.Stream("QZ_Eqn121"), "[20] OUT_C.FRAC IN_C.FRAC");
  EXPECT_EQ(qztest::NonZeros(k.r(), *qztest::Equations(k.r(), "QZ_Eqn113")[0]),
            (V{"P.DDX(1)", "L", "P_DROP", "L"}));
  // The outlet relations vanish at a consistent state.
  k.s.State("M", "OUT_C.V", 0.02);
  k.s.State("M", "RHO_OUT", 50.0);
  k.s.State("M", "OUT_C.FRAC", 0.3);
  k.s.State("M", "IN_C.FRAC", 0.3);
  EXPECT_NEAR(qzhost::EvaluateEquation(*qztest::Equations(k.r(), "QZ_Eqn120")[0], {}), 0.0, 1e-15);
  EXPECT_EQ(qzhost::EvaluateEquation(*qztest::Equations(k.r(), "QZ_Eqn121")[0], {}), 0.0);
}

// The electrolyte liquid's solids take the coolant's enthalpy, one tie per
// entry of its chemistry's KSET at each node; a chemistry the flowsheet
// does not hold has no entries.
TEST(TubaxCoolant1, TheElectrolyteLiquidsSolidsTakeTheCoolantsEnthalpy) {
  for (const bool held : {true, false}) {
    Coolant k(Options{{"CTYPE", "Counter-Cool"}, {"CVALIDPHASES", "Liquid-Only"},
                      {"XLEN.SPACINGPREFERENCE", "0.5"}});
    k.ListOption("CHEMISTRY", "GLOBAL");
    k.ListOption("TRUE-COMP", "Yes");
    if (held) {
      auto* chemistry = dynamic_cast<QZ_CHEMISTRY*>(qzhost::NewHostProperty("QZ_CHEMISTRY"));
      ASSERT_NE(chemistry, nullptr);
      chemistry->KSET.SetCurrentValue(QZ_IntSetValue(1, 2));
      chemistry->AddRef();  // the reference a factory would give; the flowsheet takes it over
      ASSERT_TRUE(k.s.Flowsheet().AddStructure("Chemistry.GLOBAL", chemistry, k.error)) << k.error;
    }
    ASSERT_TRUE(k.Run()) << k.s.Errors();
    EXPECT_EQ(v(k.c().ENDNODE), 2);
    auto ties = qztest::Equations(k.r(), "QZ_Eqn63");
    ASSERT_EQ(ties.size(), held ? 6u : 0u);
    if (!held) continue;
    EXPECT_EQ(ties[3]->group - k.r().firstGroup, 6);
    EXPECT_EQ(k.Stream("QZ_Eqn63", 3), "[20] PELIQ(1).HS(2) H.VALUE(1)");
    EXPECT_EQ(qztest::NonZeros(k.r(), *ties[3]), (V{"PELIQ(1).HS(2)", "H.VALUE(1)"}));
    // Between the composition ties and the density of each node.
    const V group = k.Group(6);
    EXPECT_EQ(V(group.begin() + 2, group.begin() + 7),
              (V{"QZ_Eqn62", "QZ_Eqn62", "QZ_Eqn63", "QZ_Eqn63", "QZ_Eqn64"}));
    k.s.State("M", "PELIQ(1).HS(2)", -0.25);
    k.s.State("M", "H.VALUE(1)", -0.25);
    EXPECT_EQ(qzhost::EvaluateEquation(*ties[3], {}), 0.0);
  }
}

TEST(TubaxCoolant1, TheUserHeatFluxTakesTheCoolantsInletAndNode) {
  Coolant k(Options{{"CTYPE", "Counter-Cool"}, {"USERQ_FLUX", "Yes"},
                    {"XLEN.SPACINGPREFERENCE", "0.2"}});
  ASSERT_TRUE(k.Run()) << k.s.Errors();
  EXPECT_EQ(v(k.c().ENDNODE), 5);
  EXPECT_EQ(qztest::NonZeros(k.r(), *qztest::Equations(k.r(), "QZ_Eqn37")[0]),
            (V{"VF_IN", "VF(5)"}));
  // Six calls of the routine, each with the flux and seven user variables.
  EXPECT_EQ(Count(k, {"QZ_Eqn42"}), 6 * 8);
  EXPECT_EQ(Count(k, {"QZ_Eqn33"}), 1);
  EXPECT_EQ(k.Stream("QZ_Eqn41", 2), "[20] HM(2) [22] [21] 1000.0 H.VALUE(2) MW");
}

}  // namespace

namespace {

// An end node given from outside below 0 sizes no property model: the
// unselected ones are not given the nodes 0..-ENDNODE.
TEST(TubaxCoolant1, AnEndNodeBelowZeroMakesNoPropertyModel) {
  for (const char* end : {"-3", "-2147483648"}) {
    SCOPED_TRACE(end);
    Coolant k(Options{{"CTYPE", "Counter-Cool"}, {"ENDNODE", end}});
    k.Run();
    for (const char* array : {"PVAP", "PLIQ", "PELIQ", "PFLASH2", "PEFLASH2", "PFLASH3"})
      EXPECT_EQ(k.Elements(array), 0) << array;
  }
}

}  // namespace
