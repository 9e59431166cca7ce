// The free-radical mechanism by moments, driven through its exported factory
// inside the enclosing stand-in with its shared structure named after its
// reference FR: what it registers and assigns, the equations each switch
// setting and selection pushes, residuals at hand-made states and the
// numeric helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "polymer/frmech.h"
#include "tests/polymer/kinetics_support.h"

namespace {

using qztest::polymer::Options;
using qztest::polymer::V;
using qztest::polymer::Values;

struct Mechanism : qztest::polymer::Block {
  Mechanism(V components, Options options, Values values)
      : Block("FRMECH", "M", "ENCLOSING", components, options, values) {}
};

// One component in every role, two monomers, a polymer and every attribute
// the mechanism knows selected.
Mechanism Full(const char* reactions = "Yes", Values more = {},
               const char* attributes = "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM") {
  qztest::polymer::FreeRadicalFull full(reactions, more, attributes);
  return Mechanism(full.components, full.options, full.values);
}

TEST(FrMech, RegistersGlobalsLinksReferenceThenItsOwnMembers) {
  Mechanism k({"A"}, {{"POLY-ATT", "ZMOM,SFLOW"}}, {});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 74);
  auto name = [&](int i) { return std::string(k.m->Property(i)->Name()); };
  EXPECT_EQ(V({name(0), name(1), name(11)}), V({"ATTSET", "DISTRIBUTION", "ZMOM_SCALE"}));
  EXPECT_EQ(V({name(12), name(13), name(22), name(26), name(27)}), V({"BETA", "GF", "RSEG", "X", "XP"}));
  EXPECT_EQ(V({name(28), name(29), name(34), name(39), name(41), name(73)}),
            V({"FR", "POLYMER", "POLSCALES", "CONC", "K_ID", "FPL"}));
  auto description = [&](const char* n) {
    const char* d = k.m->FindProperty(n)->Description();
    return std::string(d ? d : "-");
  };
  EXPECT_EQ(description("DISTRIBUTION"), "Switch for Polymer MWD");
  EXPECT_EQ(description("K_CP"), "-");
}

TEST(FrMech, AssignsSelectionsScalesConstantsAndStartValues) {
  Mechanism k = Full("Yes", {}, "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM,FRAGFLOW,X1");
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto members = [&](const char* path) {
    V out;
    const SUValue& set = k.s.Flowsheet().Find("M", path)->CurrentValue();
    for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
    return out;
  };
  EXPECT_EQ(members("ATTS"), V({"ZMOM", "SMOM", "TMOM", "LCB", "SCB", "LSMOM", "FRAGFLOW"}));
  EXPECT_EQ(members("SEGATTS"), V({"SFLOW", "LSFLOW", "LEFLOW"}));
  EXPECT_EQ(members("POLYMER"), V({"P"}));
  EXPECT_EQ(k.s.Value("M", "POLSCALES(TMOM)"), 1000.0);
  EXPECT_EQ(k.s.Value("M", "POLSCALES(LEFLOW)"), 1e-06);
  EXPECT_EQ(k.s.Value("M", "EPS"), 1e-30);
  EXPECT_EQ(k.s.Value("M", "K_TC(TC,M2,M1)"), 1e10);
  EXPECT_EQ(k.s.Value("M", "K_ID(ID,I)"), 10.0);
  EXPECT_EQ(k.s.Value("M", "TAU"), 1e-4);
  auto* ktd = dynamic_cast<QZ_VarParam*>(k.s.Flowsheet().Find("M", "K_SI(SI,M1,Q)"));
  ASSERT_NE(ktd, nullptr);
  EXPECT_EQ(ktd->SCALE().Real(), 1e-06);
  std::map<int, V> byOrdinal;
  for (const auto& a : k.r().assignments) byOrdinal[a.ordinal].push_back(qzhost::PathOf(a.target, k.m));
  EXPECT_EQ(byOrdinal[2], V({"DISTRIBUTION"}));
  EXPECT_EQ(byOrdinal[30], V({"F(M1).UPPER", "F(M2).UPPER"}));
  EXPECT_EQ(byOrdinal[31], V({"K_ID(ID,I)"}));
  EXPECT_EQ(byOrdinal[37].size(), 4u);  // the scales of K_CP, over both monomers twice
  EXPECT_EQ(byOrdinal[81], V({"BETA.SCALE"}));
  EXPECT_TRUE(byOrdinal[82].empty());
}

// An unswitched attribute rate names an attribute the selection lacks: a
// host error naming the element, the same for set-up and streams.
TEST(FrMech, AnAttributeNotSelectedIsAnErrorNamingItsElement) {
  Mechanism k({"A"}, {{"POLY-ATT", "ZMOM"}}, {});
  EXPECT_FALSE(k.s.Run());
  EXPECT_NE(k.s.Errors().find("POLSCALES(SFLOW) has no element"), std::string::npos) << k.s.Errors();
}

TEST(FrMech, ConcentrationsAndInertRatesRunOverTheComponentList) {
  Mechanism k({"A", "B"}, {{"POLY-ATT", "ZMOM,SFLOW"}}, {{"FR.NCAT", "1"}, {"FR.CATALYST(1)", "B"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto conc = k.Named(1);
  ASSERT_EQ(conc.size(), 2u);
  EXPECT_EQ(k.NonZeros(*conc[0]), V({"CONC(A)", "X(A)", "RHOL"}));
  EXPECT_EQ(k.NonZeros(*conc[1]), V({"CONC(B)", "X(B)", "RHOL"}));
  EXPECT_EQ(conc[0]->group - k.r().firstGroup, 1);
  // A catalyst is not taken out: it gets its zero rate too.
  auto inert = k.Named(2);
  ASSERT_EQ(inert.size(), 2u);
  EXPECT_EQ(k.Stream(*inert[1]), "[1] RATES(B)");
  EXPECT_EQ(inert[1]->group - k.r().firstGroup, 2);
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});

  Mechanism none({}, {{"POLY-ATT", "ZMOM,SFLOW"}}, {});
  ASSERT_TRUE(none.s.Run()) << none.s.Errors();
  EXPECT_TRUE(none.Named(1).empty());
  EXPECT_TRUE(none.Named(2).empty());
  EXPECT_TRUE(none.Named(80).empty());
  EXPECT_EQ(qzhost::CheckStreams(none.r()), V{});
}

TEST(FrMech, PropagationRunsOverBothMonomersActiveEndOutside) {
  Mechanism k = Full("No", {{"FR.REACTION(PROPAGATION)", "Yes"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  V heads;
  for (auto* e : k.Named(15)) {
    std::string s = k.Stream(*e);
    heads.push_back(s.substr(s.find("K_CP("), 14));
    EXPECT_EQ(e->group - k.r().firstGroup, 6);
  }
  EXPECT_EQ(heads, V({"K_CP(CP,M1,M1)", "K_CP(CP,M1,M2)", "K_CP(CP,M2,M1)", "K_CP(CP,M2,M2)"}));
  EXPECT_TRUE(k.Named(14).empty());
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
  // Chain initiation off: K_CI has no element of its code, and the segment
  // flow's initiation term is an empty sum, not a missing element.
  auto flow = k.Named(75);
  ASSERT_EQ(flow.size(), 2u);
  EXPECT_NE(k.Stream(*flow[0]).find("POLSCALES(SFLOW) [19] [19] [44] [0] [44]"), std::string::npos)
      << k.Stream(*flow[0]);
}

// Every switch setting, with the roles and attributes of the full
// configuration or none of them: set-up and streams agree, and each
// statement takes the branch its switches and sets ask for.
TEST(FrMech, EverySwitchAndSelectionAgreesBetweenSetUpAndStreams) {
  struct Case {
    const char* value;
    int hidden, arrhenius;  // "QZ_Eqn14" and "QZ_Eqn15"
    int none, zero, consumed;  // the agent's "QZ_Eqn22", "QZ_Eqn19", "QZ_Eqn21"
  };
  for (const Case& c : std::vector<Case>{{"No", 0, 0, 1, 0, 0},
                                         {"Yes", 0, 4, 0, 0, 1},
                                         {"yes", 0, 4, 0, 0, 1},
                                         {"Hide", 4, 0, 0, 1, 0},
                                         {"hide", 4, 0, 0, 1, 0}}) {
    Mechanism k = Full(c.value);
    ASSERT_TRUE(k.s.Run()) << c.value << k.s.Errors();
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{}) << c.value;
    EXPECT_EQ(static_cast<int>(k.Named(14).size()), c.hidden) << c.value;
    EXPECT_EQ(static_cast<int>(k.Named(15).size()), c.arrhenius) << c.value;
    EXPECT_EQ(static_cast<int>(k.Named(22).size()), c.none) << c.value;
    EXPECT_EQ(static_cast<int>(k.Named(19).size()), c.zero) << c.value;
    EXPECT_EQ(static_cast<int>(k.Named(21).size()), c.consumed) << c.value;
    // The initiator's rate stands whatever the switch; the polymer moments
    // only while transfer to polymer is on.
    EXPECT_EQ(k.Named(3).size(), 1u) << c.value;
    EXPECT_EQ(k.Named(51).empty(), std::string(c.value) == "No") << c.value;
  }
  // The attribute selections choose the moment blocks.
  struct Selection {
    const char* attributes;
    std::vector<int> present, absent;
  };
  for (const Selection& c : std::vector<Selection>{
           {"ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM", {56, 57, 58, 64, 65, 66, 71, 72, 76, 77, 78, 79},
            {59, 60, 61, 62, 63, 67, 68, 70, 73}},
           {"ZMOM,SFLOW,TMOM", {59, 60, 61, 62, 63, 67, 68, 70, 73, 77}, {56, 64, 71, 72, 76, 78, 79}},
           {"ZMOM,SFLOW", {59, 67, 74, 75}, {71, 72, 73, 76, 77}}}) {
    Mechanism k = Full("Yes", {}, c.attributes);
    ASSERT_TRUE(k.s.Run()) << c.attributes << k.s.Errors();
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{}) << c.attributes;
    for (int n : c.present) EXPECT_FALSE(k.Named(n).empty()) << c.attributes << " " << n;
    for (int n : c.absent) EXPECT_TRUE(k.Named(n).empty()) << c.attributes << " " << n;
  }
}

TEST(FrMech, TheDistributionSwitchAddsTauThenBetaInTheLastGroup) {
  for (const char* value : {"Off", "on", "ON", "On"}) {
    Mechanism k = Full("Yes", {{"DISTRIBUTION", value}});
    ASSERT_TRUE(k.s.Run()) << value << k.s.Errors();
    V last;
    for (const auto& e : k.r().equations)
      if (e.group - k.r().firstGroup == 34) last.push_back(e.name);
    EXPECT_EQ(last, std::string(value) == "Off" ? V{} : V({"QZ_Eqn81", "QZ_Eqn82"})) << value;
    // The set-up counts what the streams push, the two ratios included.
    EXPECT_EQ(k.r().setupResult, static_cast<int>(k.r().equations.size())) << value;
    EXPECT_EQ(k.r().jacResult, static_cast<int>(k.r().equations.size())) << value;
  }
}

TEST(FrMech, InitiationConstantsCarryTheIntegerFactor) {
  Mechanism k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  for (int n : {5, 8, 33}) {
    ASSERT_FALSE(k.Named(n).empty()) << n;
    std::string s = k.Stream(*k.Named(n)[0]);
    EXPECT_NE(s.find("[21] 3600 [21]"), std::string::npos) << n << ": " << s;
  }
  std::string scaled = k.Stream(*k.Named(13)[0]);
  EXPECT_NE(scaled.find("[21] 1e-06 K_CI(CI,M1) [21] 0.0036"), std::string::npos) << scaled;
}

TEST(FrMech, ConcentrationAndPropagationConstantVanishAtAConsistentState) {
  Mechanism k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  k.s.State("M", "X(M1)", 0.25);
  k.s.State("M", "RHOL", 8.0);
  k.s.State("M", "CONC(M1)", 2.0);
  for (auto* e : k.Named(1))
    if (k.Stream(*e).find("CONC(M1)") != std::string::npos) EXPECT_EQ(k.Residual(*e), 0.0);
  // At the reference temperature K_CP = 3600 K0 GF("PROPAGATION"), whatever
  // the activation energy and volume.
  k.s.State("M", "TK", 340.0);
  k.s.State("M", "P", 12.0);
  k.s.State("M", "RGAS", 8.31439e-6);
  k.s.State("M", "GF(PROPAGATION)", 0.5);
  const std::string at = "(CP,M1,M2)";
  k.s.State("M", "FR.K0_CP" + at, 2.5);
  k.s.State("M", "FR.AE_CP" + at, 40.0);
  k.s.State("M", "FR.AV_CP" + at, 3.0);
  k.s.State("M", "FR.TR_CP" + at, 340.0);
  k.s.State("M", "K_CP" + at, 4500.0);
  const qzhost::EquationRecord* eq = nullptr;
  for (auto* e : k.Named(15))
    if (k.Stream(*e).find("K_CP" + at) != std::string::npos) eq = e;
  ASSERT_NE(eq, nullptr);
  EXPECT_NEAR(k.Residual(*eq), 0.0, 1e-12);
  k.s.State("M", "K_CP" + at, 4501.0);  // one unit off shows as the scale
  EXPECT_NEAR(k.Residual(*eq), 1e-6, 1e-12);
}

TEST(FrMech, TerminationHelperSumsBothConstantsOverEveryPairOfEnds) {
  Mechanism k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto* z = dynamic_cast<QZ_FRMECH*>(k.m);
  ASSERT_NE(z, nullptr);
  double want = qztest::polymer::TerminationState(k);
  EXPECT_NEAR(z->Sigma00000000245ED730(), want, 1e-12);
  // Switched off, termination adds nothing.
  Mechanism off = Full("No");
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  EXPECT_EQ(dynamic_cast<QZ_FRMECH*>(off.m)->Sigma00000000245ED730(), 0.0);
  // The sum of the exponents of special initiation, whatever its argument.
  k.s.State("M", "FR.A_SI(M1)", 0.75);
  QZ_StrSetValue any("Q\"");
  QZ_StringSetIter c(any);
  ASSERT_TRUE(c.Next());
  EXPECT_EQ(z->Sigma00000000267A91E0(c), 0.75);
  // Special initiation of the monomer an iterator stands on: nothing for a
  // monomer outside the special-initiation set.
  k.s.State("M", "K_SI(SI,M1,Q)", 2.0);
  k.s.State("M", "CONC(Q)", 3.0);
  k.s.State("M", "CONC(M1)", 4.0);
  k.s.State("M", "FR.B_SI(M1)", 1.0);
  k.s.State("M", "FR.C_SI(M1)", 0.0);
  QZ_StrSetValue monomers("M1\"M2\"");
  QZ_StringSetIter m(monomers);
  ASSERT_TRUE(m.Next());
  EXPECT_NEAR(z->Sigma0000000024499220(m), 2.0 * std::pow(3.0, 0.75) * 4.0, 1e-12);
  EXPECT_EQ(z->Sigma0000000024499220(m), z->Sigma00000000245EA8F0());
  ASSERT_TRUE(m.Next());
  EXPECT_EQ(z->Sigma0000000024499220(m), 0.0);
}

// The special-initiation threshold picks the co-initiator's rate equation:
// strictly above RMIN its consumption, else a zero rate.
TEST(FrMech, TheExponentSumAgainstRminChoosesTheCoInitiatorRate) {
  for (auto [exponent, consumed] : std::vector<std::pair<const char*, bool>>{{"0.5", true}, {"1e-05", false}, {"0.0", false}}) {
    Mechanism k = Full("Yes", {{"FR.A_SI(M1)", exponent}});
    ASSERT_TRUE(k.s.Run()) << k.s.Errors();
    EXPECT_EQ(k.Named(9).size(), consumed ? 1u : 0u) << exponent;
    EXPECT_EQ(k.Named(10).size(), consumed ? 0u : 1u) << exponent;
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{}) << exponent;
  }
}

// The streams of a configuration with one component in every role, two
// monomers, every reaction on and the live chains in quasi-steady state, as
// the equations state them.
TEST(FrMech, StreamsOfTheFullConfigurationAreThoseOfTheEquations) {
  Mechanism k = Full("Yes", {}, "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB");
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  const std::map<int, std::string> want = {
      {20,
       "[20] [21] 0.001 K_CTA(CTA,M1,G) [21] 3.6 [21] [21] FR.K0_CTA(CTA,M1,G) [36] [15] [21] [22] [19] "
       "FR.AE_CTA(CTA,M1,G) [21] 1e-04 [21] P FR.AV_CTA(CTA,M1,G) RGAS [20] [22] 1 TK [22] 1 "
       "FR.TR_CTA(CTA,M1,G) GF(CHAT-AGENT)"},
      {49,
       "[20] [21] 1e+05 [21] CONR [44] [21] K_CI(CI,M1) CONC(M1) [21] K_CI(CI,M2) CONC(M2) [0] [21] "
       "1e+05 [19] [19] [44] [21] [21] FR.NRAD(I) FR.EFF(I) [21] [21] GF(INIT-EFF) K_ID(ID,I) CONC(I) "
       "[0] [44] [21] [21] K_CTA(CTA,M1,G) CONC(G) MU0(M1) [21] [21] K_CTA(CTA,M2,G) CONC(G) MU0(M2) "
       "[0] [19] [44] [21] [21] K_CTS(CTS,M1,S) CONC(S) MU0(M1) [21] [21] K_CTS(CTS,M2,S) CONC(S) "
       "MU0(M2) [0] [44] [21] K_BS(BS,M1) MU0(M1) [21] K_BS(BS,M2) MU0(M2) [0]"},
      {62,
       "[20] [21] 1e+08 SMU0 [21] 1e+08 [22] [20] [35] [19] [19] EPS [21] [44] [21] [21] K_CX(CX,M1,X) "
       "FEG(M1) CONC(X) [21] [21] K_CX(CX,M2,X) FEG(M2) CONC(X) [0] [44] [21] [21] K_CX(CX,M1,X) "
       "FEG(M1) CONC(X) [21] [21] K_CX(CX,M2,X) FEG(M2) CONC(X) [0] [21] 4 [21] [19] [44] [21] [21] "
       "K_TC(TC,M1,M1) FEG(M1) FEG(M1) [21] [21] K_TC(TC,M1,M2) FEG(M2) FEG(M1) [21] [21] "
       "K_TC(TC,M2,M1) FEG(M1) FEG(M2) [21] [21] K_TC(TC,M2,M2) FEG(M2) FEG(M2) [0] [44] [21] [21] "
       "K_TD(TD,M1,M1) FEG(M1) FEG(M1) [21] [21] K_TD(TD,M1,M2) FEG(M2) FEG(M1) [21] [21] "
       "K_TD(TD,M2,M1) FEG(M1) FEG(M2) [21] [21] K_TD(TD,M2,M2) FEG(M2) FEG(M2) [0] [19] [44] [21] [21] "
       "FR.NRAD(I) FR.EFF(I) [21] [21] GF(INIT-EFF) K_ID(ID,I) CONC(I) [0] [44] [21] [21] K_SI(SI,M1,Q) "
       "[24] [19] CONC(Q) EPS FR.A_SI(M1) [21] [24] [19] CONC(M1) EPS FR.B_SI(M1) [24] [19] FR.HNU_SI "
       "EPS FR.C_SI(M1) [0] [44] [21] [21] K_CX(CX,M1,X) FEG(M1) CONC(X) [21] [21] K_CX(CX,M2,X) "
       "FEG(M2) CONC(X) [0] [19] EPS [21] 2 [19] [44] [21] [21] K_TC(TC,M1,M1) FEG(M1) FEG(M1) [21] "
       "[21] K_TC(TC,M1,M2) FEG(M2) FEG(M1) [21] [21] K_TC(TC,M2,M1) FEG(M1) FEG(M2) [21] [21] "
       "K_TC(TC,M2,M2) FEG(M2) FEG(M2) [0] [44] [21] [21] K_TD(TD,M1,M1) FEG(M1) FEG(M1) [21] [21] "
       "K_TD(TD,M1,M2) FEG(M2) FEG(M1) [21] [21] K_TD(TD,M2,M1) FEG(M1) FEG(M2) [21] [21] "
       "K_TD(TD,M2,M2) FEG(M2) FEG(M2) [0]"},
      {81,
       "[20] [21] 10000.0 TAU [21] [22] 10000.0 [44] [21] [21] K_CP(CP,M1,M1) CONC(M1) MU0(M1) [21] "
       "[21] K_CP(CP,M1,M2) CONC(M2) MU0(M1) [21] [21] K_CP(CP,M2,M1) CONC(M1) MU0(M2) [21] [21] "
       "K_CP(CP,M2,M2) CONC(M2) MU0(M2) [0] [19] [19] [44] [21] [21] K_TD(TD,M1,M1) MU0(M1) MU0(M1) "
       "[21] [21] K_TD(TD,M2,M1) MU0(M1) MU0(M2) [21] [21] K_TD(TD,M1,M2) MU0(M2) MU0(M1) [21] [21] "
       "K_TD(TD,M2,M2) MU0(M2) MU0(M2) [0] [44] [21] [21] K_CTM(CTM,M1,M1) CONC(M1) MU0(M1) [21] [21] "
       "K_CTM(CTM,M1,M2) CONC(M2) MU0(M1) [21] [21] K_CTM(CTM,M2,M1) CONC(M1) MU0(M2) [21] [21] "
       "K_CTM(CTM,M2,M2) CONC(M2) MU0(M2) [0] [19] [19] [44] [21] [21] K_CTA(CTA,M1,G) CONC(G) MU0(M1) "
       "[21] [21] K_CTA(CTA,M2,G) CONC(G) MU0(M2) [0] [44] [21] [21] K_CTS(CTS,M1,S) CONC(S) MU0(M1) "
       "[21] [21] K_CTS(CTS,M2,S) CONC(S) MU0(M2) [0] [19] [44] [21] [21] K_CX(CX,M1,X) CONC(X) MU0(M1) "
       "[21] [21] K_CX(CX,M2,X) CONC(X) MU0(M2) [0] [44] [21] K_BS(BS,M1) MU0(M1) [21] K_BS(BS,M2) "
       "MU0(M2) [0]"},
  };
  for (const auto& [n, stream] : want) {
    ASSERT_FALSE(k.Named(n).empty()) << n;
    EXPECT_EQ(k.Stream(*k.Named(n)[0]), stream) << n;
  }
  EXPECT_EQ(k.NonZeros(*k.Named(20)[0]),
            V({"K_CTA(CTA,M1,G)", "FR.K0_CTA(CTA,M1,G)", "FR.AE_CTA(CTA,M1,G)", "P", "FR.AV_CTA(CTA,M1,G)", "RGAS",
               "TK", "FR.TR_CTA(CTA,M1,G)", "GF(CHAT-AGENT)"}));
}

}  // namespace
