// The free-radical mechanism with numbered gel-effect correlations, driven
// through its exported factory inside the enclosing stand-in with its shared
// structure named after its reference FR: what it registers and assigns, the
// co-initiator decision, the gel factors each rate constant takes by number,
// the branches of the attribute selections, exact streams, residuals at
// hand-made states and the numeric members.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "polymer/frmech2.h"
#include "tests/polymer/kinetics_support.h"

namespace {

using qztest::polymer::Options;
using qztest::polymer::V;
using qztest::polymer::Values;

struct Mechanism : qztest::polymer::Block {
  Mechanism(V components, Options options, Values values)
      : Block("FRMECH2", "M", "ENCLOSING", components, options, values) {}
  int Count(int n) { return static_cast<int>(Named(n).size()); }
  std::string First(int n) {
    auto all = Named(n);
    return all.empty() ? std::string("-") : Stream(*all[0]);
  }
};

// One component in every role, two monomers, a polymer and every attribute
// the mechanism knows selected, every reaction switched to `reactions`.
Mechanism Full(const char* reactions = "Yes", Values more = {},
               const char* attributes = "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM") {
  qztest::polymer::FreeRadicalFull full(reactions, more, attributes);
  return Mechanism(full.components, full.options, full.values);
}

TEST(FrMech2, RegistersGlobalsLinksReferenceThenItsOwnMembers) {
  Mechanism k({"A"}, {{"POLY-ATT", "ZMOM,SFLOW"}}, {});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 75);
  auto name = [&](int i) { return std::string(k.m->Property(i)->Name()); };
  EXPECT_EQ(V({name(0), name(1), name(7), name(11)}), V({"ATTSET", "DISTRIBUTION", "SEGATTSET", "ZMOM_SCALE"}));
  EXPECT_EQ(V({name(12), name(13), name(22), name(26), name(27)}), V({"BETA", "GF", "RSEG", "X", "XP"}));
  EXPECT_EQ(V({name(28), name(29), name(34), name(35), name(36), name(37), name(38), name(39), name(40)}),
            V({"FR", "POLYMER", "POLSCALES", "RMIN", "EPS", "EPSMON", "RGAS", "VL", "CONC"}));
  EXPECT_EQ(V({name(41), name(42), name(55), name(56), name(74)}), V({"F", "K_ID", "K_SCB", "MU0", "FPL"}));
  auto description = [&](const char* n) {
    const char* d = k.m->FindProperty(n)->Description();
    return std::string(d ? d : "-");
  };
  EXPECT_EQ(description("DISTRIBUTION"), "Switch for Polymer MWD");
  EXPECT_EQ(description("EPSMON"), "-");
  EXPECT_TRUE(k.m->ContainerDerivesFrom("model frmech2\tv11"));
  EXPECT_FALSE(k.m->ContainerDerivesFrom("Model FRMECH\tV11"));
}

TEST(FrMech2, AssignsSelectionsScalesConstantsAndStartValuesByOrdinal) {
  Mechanism k = Full();
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(k.s.Value("M", "EPSMON"), 1e-05);
  EXPECT_EQ(k.s.Value("M", "RGAS"), 8.31439e-06);
  EXPECT_EQ(k.s.Value("M", "K_ID(ID,I)"), 10.0);
  EXPECT_EQ(k.s.Value("M", "K_TD(TD,M2,M1)"), 1e10);
  std::map<int, V> byOrdinal;
  for (const auto& a : k.r().assignments) byOrdinal[a.ordinal].push_back(qzhost::PathOf(a.target, k.m));
  EXPECT_EQ(byOrdinal[27], V({"RMIN"}));
  EXPECT_EQ(byOrdinal[29], V({"EPSMON"}));
  EXPECT_EQ(byOrdinal[30], V({"RGAS"}));
  EXPECT_EQ(byOrdinal[31], V({"F(M1).UPPER", "F(M2).UPPER"}));
  EXPECT_EQ(byOrdinal[32], V({"K_ID(ID,I)"}));  // no scale: 33 is special initiation's value
  EXPECT_EQ(byOrdinal[33], V({"K_SI(SI,M1,Q)"}));
  EXPECT_EQ(byOrdinal[34], V({"K_SI(SI,M1,Q).SCALE"}));
  EXPECT_EQ(byOrdinal[38].size(), 4u);
  EXPECT_EQ(byOrdinal[74], V({"ALPHA(M1).SCALE", "ALPHA(M2).SCALE"}));
  EXPECT_EQ(byOrdinal[81], V({"BETA"}));
  EXPECT_EQ(byOrdinal[82], V({"BETA.SCALE"}));
  EXPECT_TRUE(byOrdinal[83].empty());
  // K_IDC receives nothing.
  for (const auto& [ordinal, targets] : byOrdinal)
    for (const auto& t : targets) EXPECT_EQ(t.find("K_IDC"), std::string::npos) << ordinal;
  // A reaction switched off assigns nothing to its constants.
  Mechanism off = Full("Yes", {{"FR.REACTION(TERM-COMB)", "No"}});
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  for (const auto& a : off.r().assignments) EXPECT_NE(a.ordinal, 41) << qzhost::PathOf(a.target, off.m);
}

// Statement 4 decides on the sum of the exponents against RMIN, strictly:
// the co-initiator's consumption above it, a zero rate otherwise.
TEST(FrMech2, TheExponentSumAgainstRminChoosesTheCoInitiatorRate) {
  struct Case {
    Values values;
    bool consumed;
  };
  for (const Case& c : std::vector<Case>{{{{"FR.A_SI(M1)", "0.5"}}, true},
                                         {{{"FR.A_SI(M1)", "1e-05"}}, false},  // equal to RMIN
                                         {{{"FR.A_SI(M1)", "0.0"}}, false},
                                         {{{"FR.MONSI(1)", ""}}, false},  // the sum of nothing is 0.0
                                         {{{"FR.MONSI(1)", ""}, {"RMIN", "-1.0"}}, true},
                                         {{{"FR.A_SI(M1)", "0.5"}, {"FR.REACTION(INIT-SP)", "No"}}, true}}) {
    Mechanism k = Full("Yes", c.values);
    ASSERT_TRUE(k.s.Run()) << k.s.Errors();
    EXPECT_EQ(k.Count(6), c.consumed ? 1 : 0) << c.values[0].second;
    EXPECT_EQ(k.Count(7), c.consumed ? 0 : 1) << c.values[0].second;
    for (auto* e : k.Named(6)) EXPECT_EQ(e->group - k.r().firstGroup, 4);
    for (auto* e : k.Named(7)) EXPECT_EQ(e->group - k.r().firstGroup, 4);
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
  }
  // Switched off, the consumption has an empty sum and no rate constants follow.
  Mechanism off = Full("Yes", {{"FR.A_SI(M1)", "0.5"}, {"FR.REACTION(INIT-SP)", "No"}});
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  EXPECT_EQ(off.First(6), "[20] [21] 10000.0 RATES(Q) [21] -10000.0 [44] [0]");
  EXPECT_EQ(off.Count(8) + off.Count(9), 0);
}

// Every rate constant carries the factor of the correlation number its
// structure entry holds: GF(0) by default, its own number where set; the
// initiator efficiency takes that of GEL_EFF.
TEST(FrMech2, GelFactorsAreTakenByTheNumberTheStructureHolds) {
  Mechanism k = Full("Yes", {{"FR.GEL_CP(CP,M1,M2)", "2"}, {"FR.GEL_EFF(ID,I)", "3"}, {"FR.GEL_ID(ID,I)", "0"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto last = [&](const qzhost::EquationRecord& e) { return k.NonZeros(e).back(); };
  ASSERT_EQ(k.Count(5), 1);
  EXPECT_EQ(last(*k.Named(5)[0]), "GF(0)");
  V propagation;
  for (auto* e : k.Named(13)) propagation.push_back(last(*e));
  EXPECT_EQ(propagation, V({"GF(0)", "GF(2)", "GF(0)", "GF(0)"}));
  // Inhibition and beta scission have none.
  for (int n : {21, 36})
    for (auto* e : k.Named(n)) EXPECT_EQ(k.Stream(*e).find("GF("), std::string::npos) << n;
  EXPECT_NE(k.First(43).find("FR.NRAD(I) FR.EFF(I) [21] [21] GF(3) K_ID(ID,I) CONC(I)"), std::string::npos)
      << k.First(43);
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
}

// The switches: each block hidden, on or off, and the inhibitors' three forms.
TEST(FrMech2, EverySwitchSettingAgreesBetweenSetUpAndStreams) {
  struct Case {
    const char* value;
    int hidden, arrhenius;     // propagation's "QZ_Eqn12" and "QZ_Eqn13"
    int none, zero, consumed;  // the inhibitor's "QZ_Eqn23", "QZ_Eqn20", "QZ_Eqn22"
    int solvent;               // "QZ_Eqn32", whatever the switch
  };
  for (const Case& c : std::vector<Case>{{"No", 0, 0, 1, 0, 0, 1},
                                         {"Yes", 0, 4, 0, 0, 1, 1},
                                         {"HIDE", 4, 0, 0, 1, 0, 1},
                                         {"hide", 4, 0, 0, 1, 0, 1}}) {
    Mechanism k = Full(c.value);
    ASSERT_TRUE(k.s.Run()) << c.value << k.s.Errors();
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{}) << c.value;
    EXPECT_EQ(k.Count(12), c.hidden) << c.value;
    EXPECT_EQ(k.Count(13), c.arrhenius) << c.value;
    EXPECT_EQ(k.Count(23), c.none) << c.value;
    EXPECT_EQ(k.Count(20), c.zero) << c.value;
    EXPECT_EQ(k.Count(19), c.zero * 2) << c.value;
    EXPECT_EQ(k.Count(21), c.consumed * 2) << c.value;
    EXPECT_EQ(k.Count(22), c.consumed) << c.value;
    EXPECT_EQ(k.Count(32), c.solvent) << c.value;
    EXPECT_EQ(k.Count(3), 1) << c.value;
    // The dead polymer's moments only while transfer to polymer is in.
    EXPECT_EQ(k.Count(45) == 0, std::string(c.value) == "No") << c.value;
    // The set-up counts what the streams push.
    EXPECT_EQ(k.r().setupResult, static_cast<int>(k.r().equations.size())) << c.value;
    EXPECT_EQ(k.r().jacResult, static_cast<int>(k.r().equations.size())) << c.value;
  }
  // Inhibition on: the constants run monomer outside, code inside, then the rate.
  Mechanism on = Full();
  ASSERT_TRUE(on.s.Run()) << on.s.Errors();
  V inhibition;
  for (const auto& e : on.r().equations)
    if (e.group - on.r().firstGroup == 9) inhibition.push_back(e.name + " " + on.NonZeros(e)[0]);
  EXPECT_EQ(inhibition, V({"QZ_Eqn21 K_CX(CX,M1,X)", "QZ_Eqn21 K_CX(CX,M2,X)", "QZ_Eqn22 RATES(X)"}));
}

// The attribute selections choose the branches of the moment statements.
TEST(FrMech2, AttributeSelectionsChooseTheMomentBranches) {
  struct Selection {
    const char* attributes;
    std::vector<int> present, absent;
  };
  for (const Selection& c : std::vector<Selection>{
           {"ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM", {46, 47, 50, 51, 52, 58, 59, 60, 65, 66, 70, 71, 72, 73},
            {53, 54, 55, 56, 57, 61, 62, 63, 64, 67}},
           {"ZMOM,SFLOW,TMOM", {47, 53, 54, 55, 56, 57, 61, 62, 64, 67, 71}, {46, 50, 58, 63, 65, 66, 70, 72, 73}},
           {"ZMOM,SFLOW,LSMOM", {53, 61, 68, 69, 74}, {46, 47, 65, 66, 67, 70, 71}}}) {
    Mechanism k = Full("Yes", {}, c.attributes);
    ASSERT_TRUE(k.s.Run()) << c.attributes << k.s.Errors();
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{}) << c.attributes;
    for (int n : c.present) EXPECT_GT(k.Count(n), 0) << c.attributes << " " << n;
    for (int n : c.absent) EXPECT_EQ(k.Count(n), 0) << c.attributes << " " << n;
  }
  // One monomer: its fraction and its share of the live polymer are 1, and
  // no cross-propagation balance leaves out AMON.
  Mechanism one({"M", "P"}, {{"POLYMER", "P"}, {"POLY-ATT", "ZMOM,SFLOW"}},
                {{"FR.NMON", "1"}, {"FR.MONOMER(1)", "M"}, {"FR.SEGMON(M)", "P"},
                 {"FR.REACTION(PROPAGATION)", "Yes"}, {"FR.REACTION(CHAT-POL)", "Yes"}});
  ASSERT_TRUE(one.s.Run()) << one.s.Errors();
  EXPECT_EQ(V({one.First(49), one.First(54), one.First(63)}),
            V({"[19] -1.0 SFRAC(M)", "[19] -1.0 [44] FEG(M) [0]", "[19] -1.0 FPL(M)"}));
  EXPECT_EQ(one.Count(48) + one.Count(53) + one.Count(62), 0);
  EXPECT_EQ(qzhost::CheckStreams(one.r()), V{});
}

TEST(FrMech2, TheDistributionSwitchAddsTauThenBetaInTheLastGroup) {
  for (const char* value : {"Off", "on", "ON"}) {
    Mechanism k = Full("Yes", {{"DISTRIBUTION", value}});
    ASSERT_TRUE(k.s.Run()) << value << k.s.Errors();
    V last;
    for (const auto& e : k.r().equations)
      if (e.group - k.r().firstGroup == 34) last.push_back(e.name);
    EXPECT_EQ(last, std::string(value) == "Off" ? V{} : V({"QZ_Eqn75", "QZ_Eqn76"})) << value;
  }
}

// The streams of the full configuration, as the equations state them
// (transfer to polymer on, the live chains in quasi-steady state).
TEST(FrMech2, StreamsOfTheFullConfigurationAreThoseOfTheEquations) {
  Mechanism k = Full("Yes", {}, "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB");
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  const std::string tcFeg =
      "[44] [21] [21] K_TC(TC,M1,M1) FEG(M1) FEG(M1) [21] [21] K_TC(TC,M1,M2) FEG(M2) FEG(M1) [21] [21] "
      "K_TC(TC,M2,M1) FEG(M1) FEG(M2) [21] [21] K_TC(TC,M2,M2) FEG(M2) FEG(M2) [0] [44] [21] [21] "
      "K_TD(TD,M1,M1) FEG(M1) FEG(M1) [21] [21] K_TD(TD,M1,M2) FEG(M2) FEG(M1) [21] [21] "
      "K_TD(TD,M2,M1) FEG(M1) FEG(M2) [21] [21] K_TD(TD,M2,M2) FEG(M2) FEG(M2) [0]";
  const std::string cx = "[44] [21] [21] K_CX(CX,M1,X) FEG(M1) CONC(X) [21] [21] K_CX(CX,M2,X) FEG(M2) CONC(X) [0]";
  const std::map<int, std::string> want = {
      {5,
       "[20] K_ID(ID,I) [21] 3600 [21] [21] FR.K0_ID(ID,I) [36] [15] [21] [22] [19] FR.AE_ID(ID,I) [21] "
       "1e-04 [21] P FR.AV_ID(ID,I) RGAS [20] [22] 1 TK [22] 1 FR.TR_ID(ID,I) GF(0)"},
      {21,
       "[20] [21] 0.001 K_CX(CX,M1,X) [21] 3.6 [21] FR.K0_CX(CX,M1,X) [36] [15] [21] [22] [19] "
       "FR.AE_CX(CX,M1,X) [21] 1e-04 [21] P FR.AV_CX(CX,M1,X) RGAS [20] [22] 1 TK [22] 1 FR.TR_CX(CX,M1,X)"},
      {39,
       "[19] [19] [44] [21] [21] K_SI(SI,M1,Q) [24] [19] CONC(Q) EPS FR.A_SI(M1) [21] [24] [19] CONC(M1) EPS "
       "FR.B_SI(M1) [24] [19] FR.HNU_SI EPS FR.C_SI(M1) [0] [44] [21] [21] K_CI(CI,M1) CONR CONC(M1) [0] [19] "
       "RATES(M1) [19] [44] [21] [21] K_CP(CP,M1,M1) CONC(M1) MU0(M1) [21] [21] K_CP(CP,M2,M1) CONC(M1) "
       "MU0(M2) [0] [44] [21] [21] K_CTM(CTM,M1,M1) CONC(M1) MU0(M1) [21] [21] K_CTM(CTM,M2,M1) CONC(M1) "
       "MU0(M2) [0]"},
      {41,
       "[20] CORR [19] [19] [44] [21] RATES(I) MWS(I) [0] [44] [21] RATES(Q) MWS(Q) [0] [19] [19] [44] [21] "
       "RATES(G) MWS(G) [0] [44] [21] RATES(S) MWS(S) [0] [44] [21] RATES(X) MWS(X) [0]"},
      {43,
       "[20] [21] 1e+05 [21] CONR [44] [21] K_CI(CI,M1) [19] CONC(M1) EPSMON [21] K_CI(CI,M2) [19] "
       "CONC(M2) EPSMON [0] [21] 1e+05 [19] [19] [44] [21] [21] FR.NRAD(I) FR.EFF(I) [21] [21] GF(0) "
       "K_ID(ID,I) CONC(I) [0] [44] [21] [21] K_CTA(CTA,M1,G) CONC(G) MU0(M1) [21] [21] K_CTA(CTA,M2,G) "
       "CONC(G) MU0(M2) [0] [19] [44] [21] [21] K_CTS(CTS,M1,S) CONC(S) MU0(M1) [21] [21] K_CTS(CTS,M2,S) "
       "CONC(S) MU0(M2) [0] [44] [21] K_BS(BS,M1) MU0(M1) [21] K_BS(BS,M2) MU0(M2) [0]"},
      {53,
       "[21] 1e-06 [19] [21] [20] [21] K_CP(CP,M1,M1) F(M1) [44] [21] K_CP(CP,M1,M1) F(M1) [21] "
       "K_CP(CP,M1,M2) F(M2) [0] FEG(M1) [44] [21] [21] K_CP(CP,M2,M1) F(M1) FEG(M2) [0]"},
      {56,
       "[20] [21] 1e+08 SMU0 [21] 1e+08 [20] [22] [35] [19] [19] EPS [21] " + cx + " " + cx +
           " [21] 4 [21] [19] " + tcFeg +
           " [19] [44] [21] [21] FR.NRAD(I) FR.EFF(I) [21] [21] GF(0) K_ID(ID,I) CONC(I) [0] [44] [21] [21] "
           "K_SI(SI,M1,Q) [24] [19] CONC(Q) EPS FR.A_SI(M1) [21] [24] [19] CONC(M1) EPS FR.B_SI(M1) [24] [19] "
           "FR.HNU_SI EPS FR.C_SI(M1) [0] [19] EPS [21] 2 [19] " +
           tcFeg + " " + cx},
      {76,
       "[20] [21] 10000.0 BETA [21] [22] 10000.0 [44] [21] [21] K_CP(CP,M1,M1) CONC(M1) MU0(M1) [21] [21] "
       "K_CP(CP,M1,M2) CONC(M2) MU0(M1) [21] [21] K_CP(CP,M2,M1) CONC(M1) MU0(M2) [21] [21] K_CP(CP,M2,M2) "
       "CONC(M2) MU0(M2) [0] [44] [21] [21] K_TC(TC,M1,M1) MU0(M1) MU0(M1) [21] [21] K_TC(TC,M2,M1) MU0(M1) "
       "MU0(M2) [21] [21] K_TC(TC,M1,M2) MU0(M2) MU0(M1) [21] [21] K_TC(TC,M2,M2) MU0(M2) MU0(M2) [0]"},
  };
  for (const auto& [n, stream] : want) EXPECT_EQ(k.First(n), stream) << n;
  // Statement 53 is pushed for the monomers other than AMON (the last).
  EXPECT_EQ(k.Count(53), 1);
  EXPECT_EQ(k.NonZeros(*k.Named(43)[0]).size(), 28u);
}

// The numeric members evaluate the sums the equations push, from current
// values: the termination sum with its two inner sums, the decision sum
// whatever its argument, sums over one monomer's special initiation and
// over the other monomers, and the radicals by the efficiency's factor.
TEST(FrMech2, NumericMembersSumTheirTermsFromCurrentValues) {
  Mechanism k = Full("Yes", {{"FR.GEL_EFF(ID,I)", "2"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto* z = dynamic_cast<QZ_FRMECH2*>(k.m);
  ASSERT_NE(z, nullptr);
  double want = qztest::polymer::TerminationState(k);
  EXPECT_NEAR(z->Sigma00000000246E00B0(), want, 1e-12);
  // The sum of the exponents, whatever the iterator it is given; the
  // iterator stands where it stood.
  k.s.State("M", "FR.A_SI(M1)", 0.75);
  QZ_StrSetValue any("Q\"Z\"");
  QZ_StringSetIter c(any);
  ASSERT_TRUE(c.Next());
  EXPECT_EQ(z->Sigma00000000268AE1E0(c), 0.75);
  EXPECT_STREQ(v(c), "Q");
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
  EXPECT_NEAR(z->Sigma000000002461F1F0(m), 2.0 * std::pow(3.0, 0.75) * 4.0, 1e-12);
  EXPECT_EQ(z->Sigma000000002461F1F0(m), z->Sigma00000000246D06B0());
  EXPECT_EQ(z->Sigma000000002461F1F0(m), z->Sigma000000002471CDB0());
  ASSERT_TRUE(m.Next());
  EXPECT_EQ(z->Sigma000000002461F1F0(m), 0.0);
  // The radicals from the initiator take the factor of GEL_EFF's number.
  k.s.State("M", "FR.NRAD(I)", 2.0);
  k.s.State("M", "FR.EFF(I)", 0.5);
  k.s.State("M", "GF(2)", 0.25);
  k.s.State("M", "K_ID(ID,I)", 8.0);
  k.s.State("M", "CONC(I)", 3.0);
  EXPECT_EQ(z->Sigma0000000024623C70(), 2.0 * 0.5 * (0.25 * 8.0 * 3.0));
  // Switched off, termination adds nothing.
  Mechanism off = Full("No");
  ASSERT_TRUE(off.s.Run()) << off.s.Errors();
  EXPECT_EQ(dynamic_cast<QZ_FRMECH2*>(off.m)->Sigma00000000246E00B0(), 0.0);
}

// With one monomer the sums over the other monomers have no term.
TEST(FrMech2, SumsOverTheOtherMonomersAreEmptyForOneMonomer) {
  Mechanism k({"M", "P"}, {{"POLYMER", "P"}, {"POLY-ATT", "ZMOM,SFLOW"}},
              {{"FR.NMON", "1"}, {"FR.MONOMER(1)", "M"}, {"FR.SEGMON(M)", "P"}, {"FR.REACTION(PROPAGATION)", "Yes"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto* z = dynamic_cast<QZ_FRMECH2*>(k.m);
  k.s.State("M", "K_CP(CP,M,M)", 3.0);
  k.s.State("M", "F(M)", 1.0);
  k.s.State("M", "FEG(M)", 1.0);
  k.s.State("M", "MU1(M)", 2.0);
  k.s.State("M", "CONC(M)", 4.0);
  QZ_StrSetValue one("M\""), code("CP\"");
  QZ_StringSetIter m(one), r(code);
  ASSERT_TRUE(m.Next() && r.Next());
  EXPECT_EQ(z->Sigma00000000246CD470(m, r), 0.0);
  EXPECT_EQ(z->Sigma00000000246CC3F0(m, r), 3.0);
  for (double sum : {z->Sigma00000000246DE070(), z->Sigma000000002471A430(), z->Sigma000000002471E1B0()})
    EXPECT_EQ(sum, 0.0);
  k.s.State("M", "MU0(M)", 0.5);
  EXPECT_EQ(z->Sigma00000000246DD3B0(), 3.0 * 4.0 * (0.5 + 2 * (2.0 * 1.0)));
}

}  // namespace
