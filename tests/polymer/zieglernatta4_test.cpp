// The multi-site Ziegler-Natta kinetics, driven through its exported factory
// inside the stand-in of the polymer kinetics block, with its shared
// structure named after its reference ZN: what it registers and assigns, the
// equations each configuration pushes, and residuals at hand-made states.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "polymer/zieglernatta4.h"
#include "tests/polymer/kinetics_support.h"

namespace {

using qztest::polymer::Options;
using qztest::polymer::V;
using qztest::polymer::Values;

const char* const kReactions[] = {
    "ACT-SPON",     "ACT-COCAT",    "ACT-EDONOR",   "ACT-H2",     "ACT-MON",     "CHAIN-INI",  "PROPAGATION",
    "CHAT-MON",     "CHAT-AGENT",   "CHAT-SOL",     "CHAT-COCAT", "CHAT-H2",     "CHAT-EDONOR", "CHAT-SPON",
    "DEACT-POISON", "DEACT-COCAT",  "DEACT-MON",    "DEACT-EDONOR", "DEACT-H2",  "DEACT-SPON", "COCAT-POISON",
    "FSINH-H2",     "RSINH-H2",     "FSINH-POISON", "RSINH-POISON", "TDB-POLY",  "ATACT-PROP", "CAT-ACTIVATE"};

struct Kinetics : qztest::polymer::Block {
  Kinetics(V components, Options options, Values values)
      : Block("ZIEGLERNATTA4", "Z", "POLPLUG", components, options, values) {}
};

// Every reaction set to `value`.
Values Every(const char* value) { return qztest::polymer::Switches("ZN", kReactions, value); }

// One component per role, one site, a polymer, two segments (one a
// monomer's, one the terminal double bond) and every attribute selected.
Kinetics Full(const char* reactions = "Yes", const char* sites = "1", Values more = {}) {
  Values values = {{"ZN.CATALYST(1)", "C1"}, {"ZN.NCOCAT", "1"},        {"ZN.COCATALYST(1)", "CC"},
                   {"ZN.MONOMER(1)", "M"},   {"ZN.NH2", "1"},           {"ZN.HYDROGEN(1)", "H"},
                   {"ZN.NPOI", "1"},         {"ZN.POISON(1)", "X"},     {"ZN.NPRECAT", "1"},
                   {"ZN.PRECATALYST(1)", "PC"}, {"ZN.NSOL", "1"},       {"ZN.SOLVENT(1)", "S"},
                   {"ZN.NAG", "1"},          {"ZN.AGENT(1)", "G"},      {"ZN.NDONOR", "1"},
                   {"ZN.DONOR(1)", "D"},     {"ZN.NBYP", "1"},          {"ZN.BYPRODUCT(1)", "B"},
                   {"ZN.SEGMON(M)", "SM"},   {"ZN.TDB", "TD"},          {"DISTRIBUTION", "On"}};
  for (auto& v : Every(reactions)) values.push_back(v);
  for (auto& v : more) values.push_back(v);
  return Kinetics({"C1", "C2", "CC", "M", "H", "X", "PC", "S", "G", "D", "B", "P"},
                  {{"SITES", sites},
                   {"POLYMER", "P"},
                   {"SEGMENTS", "SM,TD"},
                   {"POLY-ATT", "SZMOM,SSMOM,LSSMOM,STMOM,SATFLOW,SLCB,LSEFLOW,LSSFLOW,SSFLOW,SMOM"},
                   {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW"}},
                  values);
}

TEST(ZieglerNatta4, RegistersGlobalsLinksReferenceThenMembersEachInternalSetFirst) {
  Kinetics k({"A"}, {}, {});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 134);
  auto name = [&](int i) { return std::string(k.m->Property(i)->Name()); };
  EXPECT_EQ(name(0), "CATATTSET");
  EXPECT_EQ(V({name(18), name(19), name(20), name(21)}), V({"T_MAX", "T_MIN", "TMOM_SCALE", "ZMOM_SCALE"}));
  EXPECT_EQ(V({name(22), name(23), name(24), name(25), name(26), name(27), name(28), name(29)}),
            V({"MWS", "POLSITE", "POLSITESEG", "RI", "RSITE", "RSITESEG", "T", "ZN"}));
  EXPECT_EQ(V({name(30), name(41), name(42), name(43)}), V({"NSITES", "QZ_POLSCALES_SET1", "POLSCALES", "RMIN"}));
  EXPECT_EQ(V({name(54), name(55), name(108), name(109), name(110)}),
            V({"QZ_K_SSA_SET1", "K_SSA", "QZ_K_ACC_SET1", "K_ACC", "MU0"}));
  EXPECT_EQ(name(133), "TAU");
  auto description = [&](const char* n) {
    const char* d = k.m->FindProperty(n)->Description();
    return std::string(d ? d : "-");
  };
  EXPECT_EQ(description("DISTRIBUTION"), "Switch for Polymer MWD");
  EXPECT_EQ(description("T_MIN"), "Temperature lower limit (C)");
  EXPECT_EQ(description("MAX_SITES"), "Moles of catalytic sites per unit mass of catalyst");
  EXPECT_EQ(description("K_CP"), "-");
}

TEST(ZieglerNatta4, AssignsBoundsSetsScalesAndEveryCodeItsOwnSet) {
  Kinetics k({"A", "B"}, {{"SITES", "2"}, {"POLY-ATT", "SZMOM,X1"}, {"CATA-ATT", "CPSFLOW,SZMOM"}},
             {{"ZN.CATALYST(1)", "A"}, {"ZN.MONOMER(1)", "B"}});
  k.s.Run();
  auto* tk = dynamic_cast<QZ_VarParam*>(k.s.Flowsheet().Find("Z", "TK"));
  ASSERT_NE(tk, nullptr);
  EXPECT_EQ(tk->Upper(), 10000.0);
  EXPECT_EQ(tk->Lower(), 19.99999999999997);
  auto members = [&](const char* path) {
    V out;
    const SUValue& set = k.s.Flowsheet().Find("Z", path)->CurrentValue();
    for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
    return out;
  };
  EXPECT_EQ(members("QZ_K_SSA_SET1"), V({"SSA"}));  // whatever the switch says
  EXPECT_EQ(members("QZ_K_ACC_SET1"), V({"ACC"}));
  EXPECT_EQ(members("QZ_POLSCALES_SET1"), V({"SZMOM", "X1", "CPSFLOW"}));
  EXPECT_EQ(members("SITEATTS"), V({"SZMOM"}));
  EXPECT_EQ(members("CATATTS"), V({"CPSFLOW"}));
  EXPECT_EQ(members("SITES"), V({"1", "2"}));
  EXPECT_EQ(k.s.Value("Z", "POLSCALES(SZMOM)"), 0.001);
  EXPECT_EQ(k.s.Value("Z", "MU0(B,2)"), 1e-6);
  auto* mu1 = dynamic_cast<QZ_VarParam*>(k.s.Flowsheet().Find("Z", "MU1(B,1)"));
  ASSERT_NE(mu1, nullptr);
  EXPECT_EQ(mu1->SCALE().Real(), 0.001);
  EXPECT_EQ(k.s.Value("Z", "RGAS"), 8.31439e-6);
  std::map<int, V> byOrdinal;
  for (const auto& a : k.r().assignments) byOrdinal[a.ordinal].push_back(qzhost::PathOf(a.target, k.m));
  EXPECT_EQ(byOrdinal[8], V({"GLOBALMAX_SITES"}));
  EXPECT_EQ(byOrdinal[24], V({"QZ_POLSCALES_SET1"}));
  EXPECT_EQ(byOrdinal[52], V({"QZ_K_ACC_SET1"}));
  EXPECT_EQ(byOrdinal[102], V({"MAX_SITES.SPEC"}));
  EXPECT_EQ(byOrdinal[103], V({"MAX_SITES"}));
}

TEST(ZieglerNatta4, EveryReactionNoLeavesTheRateGroupsEmptyAndLaterGroupsInPlace) {
  Kinetics k({"A", "B", "P"}, {{"SITES", "1"}, {"POLYMER", "P"}, {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW"},
                               {"POLY-ATT", "SZMOM,SSMOM,LSEFLOW,LSSFLOW,SSFLOW"}},
             {{"ZN.CATALYST(1)", "A"}, {"ZN.MONOMER(1)", "B"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
  for (const auto& e : k.r().equations) EXPECT_FALSE(e.group >= 4 && e.group <= 31) << e.name;
  ASSERT_EQ(k.Named(77).size(), 1u);
  EXPECT_EQ(k.NonZeros(*k.Named(77)[0]), V({"RCATSCALAR(A,CPSFLOW)", "POLSCALES(CPSFLOW)", "MWS(A)", "MAX_SITES"}));
  EXPECT_EQ(k.NonZeros(*k.Named(78)[0]), V({"RCATSCALAR(A,CDSFLOW)", "POLSCALES(CDSFLOW)"}));
  V eighty = k.NonZeros(*k.Named(80)[0]);
  EXPECT_EQ(eighty.size(), 8u);
  EXPECT_EQ(std::count(eighty.begin(), eighty.end(), "FRACCVS(A,1)"), 6);
  std::map<int, int> group = {{70, 42}, {71, 43}, {75, 46}, {84, 49}, {86, 51}, {104, 53}};
  for (const auto& [n, g] : group) {
    ASSERT_FALSE(k.Named(n).empty()) << n;
    EXPECT_EQ(k.Named(n)[0]->group - k.r().firstGroup, g) << n;
  }
  // The count handed to the host is this model's instances (the base has none).
  EXPECT_EQ(k.r().setupResult, static_cast<int>(k.r().equations.size()));
}

TEST(ZieglerNatta4, HiddenReactionsHoldTheirConstantsAtZero) {
  // One catalyst, one co-catalyst, two monomers, two sites; "ACT-COCAT" in
  // full, "PROPAGATION" hidden.
  Kinetics k({"A", "C", "M1", "M2"},
             {{"SITES", "2"}, {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW"}, {"POLY-ATT", "LSEFLOW,SSFLOW"}},
             {{"ZN.CATALYST(1)", "A"}, {"ZN.NCOCAT", "1"}, {"ZN.COCATALYST(1)", "C"}, {"ZN.NMON", "2"},
              {"ZN.MONOMER(1)", "M1"}, {"ZN.MONOMER(2)", "M2"}, {"ZN.REACTION(ACT-COCAT)", "Yes"},
              {"ZN.REACTION(PROPAGATION)", "Hide"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto full = k.Named(7);
  ASSERT_EQ(full.size(), 2u);
  EXPECT_EQ(k.NonZeros(*full[1]), V({"K_SAC(SAC,2,A,C)", "ZN.K0_SAC(SAC,2,A,C)", "ZN.AE_SAC(SAC,2,A,C)", "RGAS",
                                     "TK", "ZN.TR_SAC(SAC,2,A,C)"}));
  EXPECT_EQ(k.Stream(*full[0]),
            "[20] K_SAC(SAC,1,A,C) [21] 3600 [21] ZN.K0_SAC(SAC,1,A,C) [36] [15] [21] [22] ZN.AE_SAC(SAC,1,A,C) "
            "RGAS [20] [22] 1 TK [22] 1 ZN.TR_SAC(SAC,1,A,C)");
  auto zero = k.Named(16);
  ASSERT_EQ(zero.size(), 8u);
  V order;
  for (auto* e : zero) {
    EXPECT_EQ(e->group - k.r().firstGroup, 10);
    order.push_back(k.Stream(*e));
  }
  EXPECT_EQ(order, V({"[1] K_CP(CP,1,M1,M1)", "[1] K_CP(CP,1,M1,M2)", "[1] K_CP(CP,1,M2,M1)", "[1] K_CP(CP,1,M2,M2)",
                      "[1] K_CP(CP,2,M1,M1)", "[1] K_CP(CP,2,M1,M2)", "[1] K_CP(CP,2,M2,M1)", "[1] K_CP(CP,2,M2,M2)"}));
  EXPECT_TRUE(k.Named(17).empty());
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
}

// One table over the switch values: set-up and streams agree, and "Hide" in
// any case gives the zero forms, "No" nothing, anything else the Arrhenius.
TEST(ZieglerNatta4, EverySelectionAgreesBetweenSetUpAndStreams) {
  struct Case {
    const char* value;
    int zero, full;  // instances of "QZ_Eqn16" and "QZ_Eqn17"
  };
  for (const Case& c : std::vector<Case>{{"No", 0, 0}, {"Yes", 0, 1}, {"yes", 0, 1}, {"Hide", 1, 0}, {"HIDE", 1, 0},
                                         {"hide", 1, 0}}) {
    Kinetics k = Full(c.value);
    ASSERT_TRUE(k.s.Run()) << c.value << k.s.Errors();
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{}) << c.value;
    EXPECT_EQ(static_cast<int>(k.Named(16).size()), c.zero) << c.value;
    EXPECT_EQ(static_cast<int>(k.Named(17).size()), c.full) << c.value;
    // The component rates keep their instances; only their sums change.
    EXPECT_EQ(k.Named(69).size(), 1u) << c.value;
    EXPECT_EQ(k.Named(99).size() + k.Named(100).size(), 1u) << c.value;
    EXPECT_EQ(k.Named(99).size(), std::string(c.value) == "No" ? 0u : 1u) << c.value;
  }
  // Empty roles and selections: the same agreement, fewer instances.
  Kinetics bare({"A"}, {}, {});
  ASSERT_TRUE(bare.s.Run()) << bare.s.Errors();
  EXPECT_EQ(qzhost::CheckStreams(bare.r()), V{});
  EXPECT_TRUE(bare.Named(75).empty());
}

TEST(ZieglerNatta4, TheVacantSiteRateOfAFullConfigurationPushesItsWholeSkeleton) {
  Kinetics k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto eq = k.Named(80);
  ASSERT_EQ(eq.size(), 1u);
  int ops = 0, operands = 0;
  for (const auto& t : eq[0]->stream) (t.kind == qzhost::Token::Op ? ops : operands) += 1;
  EXPECT_EQ(ops, 134);
  EXPECT_EQ(operands, 91);
  // Every equation of the model but the alternatives this configuration
  // does not take.
  for (int n = 1; n <= 104; ++n) {
    bool other = n % 2 == 0 && n >= 4 && n <= 58;  // the zero forms
    other = other || n == 74 || n == 85 || n == 100;
    EXPECT_EQ(k.Named(n).empty(), other) << n;
  }
}

TEST(ZieglerNatta4, TwoCatalystsAndTwoSitesTakeTheCatalystLoopInOrder) {
  Kinetics k = Full("Yes", "2", {{"ZN.NCAT", "2"}, {"ZN.CATALYST(2)", "C2"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  V order;
  for (const auto& e : k.r().equations)
    if (e.group - k.r().firstGroup == 47) {
      std::string head = k.Stream(e);
      order.push_back(e.name.substr(6) + (e.name == "QZ_Eqn79" || e.name == "QZ_Eqn80"
                                              ? head.substr(head.find("(C"), 6)
                                              : head.substr(head.find("(C"), 3)));
    }
  EXPECT_EQ(order, V({"76(C1", "77(C1", "78(C1", "79(C1,1)", "80(C1,1,", "79(C1,2)", "80(C1,2,", "76(C2", "77(C2",
                      "78(C2", "79(C2,1)", "80(C2,1,", "79(C2,2)", "80(C2,2,"}));
  EXPECT_EQ(k.Named(74).size(), 4u);
  EXPECT_TRUE(k.Named(75).empty());
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
}

TEST(ZieglerNatta4, TemperatureConcentrationAndRateConstantsVanishAtAConsistentState) {
  Kinetics k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  k.s.State("Z", "T", 50.0);
  k.s.State("Z", "TK", 323.15);
  k.s.State("Z", "X(M)", 0.25);
  k.s.State("Z", "RHOL", 8.0);
  k.s.State("Z", "CONC(M)", 2.0);
  // At the reference temperature the rate constant is 3600 times its
  // pre-exponential factor, in the plain and in the scaled form.
  k.s.State("Z", "RGAS", 8.31439e-6);
  for (const char* code : {"SSA", "CP"}) {
    std::string at = std::string(code) == "SSA" ? "(SSA,1,C1)" : "(CP,1,M,M)";
    k.s.State("Z", std::string("ZN.K0_") + code + at, 2.5);
    k.s.State("Z", std::string("ZN.AE_") + code + at, 40.0);
    k.s.State("Z", std::string("ZN.TR_") + code + at, 323.15);
    k.s.State("Z", std::string("K_") + code + at, 9000.0);
  }
  EXPECT_EQ(k.Residual(*k.Named(1)[0]), 0.0);
  for (auto* e : k.Named(2))
    if (k.Stream(*e).find("CONC(M)") != std::string::npos) EXPECT_EQ(k.Residual(*e), 0.0);
  EXPECT_NEAR(k.Residual(*k.Named(5)[0]), 0.0, 1e-9);
  EXPECT_NEAR(k.Residual(*k.Named(17)[0]), 0.0, 1e-15);
  // One unit off the Arrhenius value shows as the form's scale.
  k.s.State("Z", "K_CP(CP,1,M,M)", 9001.0);
  EXPECT_NEAR(k.Residual(*k.Named(17)[0]), 1e-6, 1e-15);
}

// The streams of a configuration with one component in every role, every
// reaction in use and every attribute selected, as the equations state them.
TEST(ZieglerNatta4, StreamsOfTheFullConfigurationAreThoseOfTheEquations) {
  Kinetics k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  const std::map<int, std::string> want = {
      {62,
      "[20] [21] 100.0 RATES(H) [21] 100.0 [20] [44] [21] K_SRH(SRH,1,H) [24] SUMCIS(1) "
      "ZN.ORD_SRH(SRH,1,H) [0] [19] [19] [44] [21] [21] K_SAH(SAH,1,C1,H) CPS(C1) [24] CONC(H) "
      "ZN.ORD_SAH(SAH,1,C1,H) [0] [44] [21] [21] K_CTH(CTH,1,M,H) MU0(M,1) [24] CONC(H) "
      "ZN.ORD_CTH(CTH,1,M,H) [0] [19] [44] [21] [21] K_SDH(SDH,1,H) CAS(1) [24] CONC(H) "
      "ZN.ORD_SDH(SDH,1,H) [0] [44] [21] [21] K_SIH(SIH,1,H) SUMCVS(1) [24] CONC(H) "
      "ZN.ORD_SIH(SIH,1,H) [0]"},
      {72,
      "[20] CORR [19] [20] [19] [19] [44] [21] RATES(H) MWS(H) [0] [44] [21] RATES(G) MWS(G) [0] [19] "
      "[19] [44] [21] RATES(S) MWS(S) [0] [44] [21] RATES(X) MWS(X) [0] [44] [21] RATES(CC) MWS(CC) "
      "[0] [44] [21] RATES(B) MWS(B) [0] [44] [21] RATES(D) MWS(D) [0]"},
      {93,
      "[20] [21] 0.001 RSITE(1,LSSMOM) [21] [22] 0.001 POLSCALES(LSSMOM) [19] [20] [19] [19] [44] [21] "
      "[21] K_CI(CI,1,M) SUMCVS(1) [24] CONC(M) ZN.ORD_CI(CI,1,M) [0] [44] [21] [21] K_CTM(CTM,1,M,M) "
      "MU0(M,1) [24] CONC(M) ZN.ORD_CTM(CTM,1,M,M) [0] [19] [44] [21] [21] K_CP(CP,1,M,M) [24] CONC(M) "
      "ZN.ORD_CP(CP,1,M,M) [19] MU0(M,1) [21] 2 [21] MU1(M,1) FEG(M,1) [0] [44] [0] [21] [21] [44] "
      "[21] ALPHA(M,1) FEG(M,1) [0] POLSITE(1,LSSMOM) [21] [21] POLSCALES(LSSMOM) CONC(P) MWS(P) [44] "
      "[21] [21] K_TDB(TDB,1,M,TD) FTDBS [21] [21] CONC(P) MWS(P) [19] [21] [21] MU0(M,1) [44] "
      "POLSITE(1,SMOM) [0] POLSCALES(SMOM) [21] 2 [21] [21] [44] MU1(M,1) [0] FEG(M,1) [21] [44] "
      "POLSITESEG(SM,1,SSFLOW) [0] POLSCALES(SSFLOW) [0]"},
      {101,
      "[20] FTDBS [22] [21] [44] POLSITESEG(TD,1,SSFLOW) [0] POLSCALES(SSFLOW) [21] [44] "
      "POLSITE(1,SZMOM) [0] POLSCALES(SZMOM)"},
  };
  for (const auto& [n, stream] : want) {
    ASSERT_EQ(k.Named(n).size(), 1u) << n;
    EXPECT_EQ(k.Stream(*k.Named(n)[0]), stream) << n;
  }
}

// The numeric helpers sum what the equations sum, from current values.
TEST(ZieglerNatta4, HelpersSumTheirTermsFromCurrentValues) {
  Kinetics k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto* z = dynamic_cast<QZ_ZIEGLERNATTA4*>(k.m);
  ASSERT_NE(z, nullptr);
  k.s.State("Z", "RATES(M)", 2.0);
  k.s.State("Z", "MWS(M)", 3.0);
  k.s.State("Z", "RATES(B)", -1.0);
  k.s.State("Z", "MWS(B)", 4.0);
  EXPECT_EQ(z->Sigma00000000247D4B70(), 6.0);
  EXPECT_EQ(z->Sigma00000000247D5CF0(), -4.0);
  for (const char* path : {"CONC(P)", "MWS(P)", "MU0(M,1)", "MU1(M,1)", "FEG(M,1)", "POLSITE(1,SMOM)", "POLSCALES(SMOM)",
                           "POLSITESEG(SM,1,SSFLOW)", "POLSCALES(SSFLOW)", "CONC(M)"})
    k.s.State("Z", path, 1.0);
  k.s.State("Z", "K_TDB(TDB,1,M,TD)", 2.0);
  k.s.State("Z", "FTDBS", 3.0);
  QZ_IntSetValue sites(1, 1);
  QZ_StrSetValue polymers("P\"");
  QZ_IntegerSetIter i(sites);
  QZ_StringSetIter y(polymers);
  ASSERT_TRUE(i.Next() && y.Next());
  // (2 3) (1 1 (1 1 1 + 2.0 (1 1) (1 1)))
  EXPECT_EQ(z->Sigma000000002483A670(i, y), 18.0);
  k.s.State("Z", "K_CP(CP,1,M,M)", 5.0);
  EXPECT_EQ(z->Sigma000000002481F070(i, y), 10.0);  // 2.0 K MU1 FEG CONC^ORD
  EXPECT_EQ(z->Sigma0000000024823530(i, y), 15.0);
  EXPECT_EQ(z->Sigma00000000247ED570(i, y), 0.0);  // a single monomer: no other monomer
  // The plain sums: the catalysts' vacant sites of a site, the activation
  // of a pre-catalyst to every catalyst.
  k.s.State("Z", "CVS(C1,1)", 0.5);
  EXPECT_EQ(z->Sigma00000000247D4D70(i), 0.5);
  k.s.State("Z", "K_ACC(ACC,PC,C1)", 4.0);
  k.s.State("Z", "CONC(PC)", 3.0);
  k.s.State("Z", "ZN.ORD_ACC(ACC,PC,C1)", 2.0);
  QZ_StrSetValue precatalysts("PC\"");
  QZ_StringSetIter pc(precatalysts);
  ASSERT_TRUE(pc.Next());
  EXPECT_EQ(z->Sigma00000000247BA270(pc), 36.0);  // 4 3^2
}

// A statement that names an attribute the selection lacks is a host error
// naming the element, the same for set-up and streams.
TEST(ZieglerNatta4, AnAttributeNotSelectedIsAnErrorNamingItsElement) {
  Kinetics k({"A", "B", "P"}, {{"SITES", "1"}, {"POLYMER", "P"}, {"CATA-ATT", "CPSFLOW,CDSFLOW,CVSFLOW"}},
             {{"ZN.CATALYST(1)", "A"}, {"ZN.MONOMER(1)", "B"}});
  EXPECT_FALSE(k.s.Run());
  EXPECT_NE(k.s.Errors().find("POLSCALES(SZMOM) has no element"), std::string::npos) << k.s.Errors();
}

}  // namespace
