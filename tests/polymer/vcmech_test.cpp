// The vinyl chloride free-radical mechanism, driven through its exported
// factory inside an enclosing model that declares every property its links
// name: what it registers and assigns, which equations each switch, role set
// and attribute selection gives, and residuals at hand-made states.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "polymer/vcmech.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

struct Mechanism {
  Sheet s;
  QZ_ModelType* m = nullptr;
  // `values` reach the enclosing model's properties through the links, once
  // what they name is made; the scales of the chain count and the segment
  // flow, which every configuration reads, are selected first.
  Mechanism(V components, Values values) {
    values.insert(values.begin(), {"POLYATTSEL", "ZMOM,SFLOW"});
    m = s.Add(Models(), "PVC_FRMECH", "F");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("F", "PVC_FREERADICAL", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("F", error)) << error;
    s.Components("F", components);
    for (const auto& [path, value] : values)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("F", path, value, error)) << path << ": " << error;
  }
  qzhost::ModelRecord& r() { return s.Record("F"); }
  std::vector<const qzhost::EquationRecord*> Named(int n) {
    return qztest::Equations(r(), "QZ_Eqn" + std::to_string(n));
  }
  V NonZeros(const qzhost::EquationRecord& e) { return qztest::NonZeros(r(), e); }
  std::string Stream(const qzhost::EquationRecord& e) { return qztest::Text(r(), e.stream); }
  // The equation names in push order, each with its group offset.
  V Order() {
    V out;
    for (const auto& e : r().equations)
      out.push_back(e.name.substr(6) + "+" + std::to_string(e.group - r().firstGroup));
    return out;
  }
  int Count(int n) { return static_cast<int>(Named(n).size()); }
};

// Every role and attribute an element: two monomers, one component per other
// role, a polymer and a bystander; every reaction on.
Values Full() {
  return {{"MONSET", "VCM,VAC"}, {"AMON", "VCM"},     {"INISET", "I1"},     {"CINISET", "C1"},
          {"AGSET", "AG"},       {"SOLSET", "SO"},    {"INHSET", "IN"},     {"CATSET", "CAT"},
          {"POLYMER", "PVC"},    {"IDSET", "ID"},     {"SISET", "SI"},      {"CISET", "CI"},
          {"CPSET", "CP"},       {"CTMSET", "CTM"},   {"TCSET", "TC"},      {"TDSET", "TD"},
          {"CTASET", "CTA"},     {"CXSET", "CX"},     {"IDCSET", "IDC"},    {"CTPSET", "CTP"},
          {"CTSSET", "CTS"},     {"BSSET", "BS"},     {"SCBSET", "SCB"},    {"SEGATTS", "SFLOW"},
          {"ATTS", "ZMOM,SMOM,TMOM,LCB,SCB"},         {"POLYATTSEL", "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB"},
          {"SEGMENTS", "S1,S2"}, {"SEGMON(VCM)", "S1"}, {"SEGMON(VAC)", "S2"}, {"A_SI", "1"}};
}
const V kFullComponents = {"VCM", "VAC", "I1", "C1", "AG", "SO", "IN", "CAT", "PVC", "W"};

Values With(Values base, const Values& more) {
  for (const auto& v : more) base.push_back(v);
  return base;
}

TEST(VcMechanism, RegistersGlobalsThenSortedLinksThenItsOwnMembers) {
  Mechanism k({"VCM"}, {{"MONSET", "VCM"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 159);
  auto name = [&](int i) { return std::string(k.m->Property(i)->Name()); };
  EXPECT_EQ(V({name(0), name(1), name(9)}), V({"DISTRIBUTION", "LCB_SCALE", "ZMOM_SCALE"}));
  EXPECT_EQ(V({name(10), name(11), name(25), name(44), name(45), name(47)}),
            V({"A_SI", "AE_BS", "AGSET", "B_SI", "BETA", "C_SI"}));
  EXPECT_EQ(V({name(102), name(103), name(117), name(118)}), V({"TK", "TR_BS", "X", "XP"}));
  EXPECT_EQ(V({name(119), name(125), name(138), name(139), name(140), name(158)}),
            V({"POLSCALES", "K_ID", "K_SCB", "MU0", "MU0_", "FPL"}));
  for (int i = 0; i < 159; ++i) {
    const char* d = k.m->Property(i)->Description();
    if (i == 0)
      EXPECT_STREQ(d, "Switch for Polymer MWD");
    else
      EXPECT_EQ(d, nullptr) << name(i);
    EXPECT_EQ(k.m->Property(i)->Direction(), 0) << name(i);
  }
  EXPECT_STREQ(k.m->Property(11)->TypeName(), "QZ_External<QZ_ARRAY_SS<QZ_ENERGY_ACT,QZ_ENERGY_ACT>>");
  EXPECT_STREQ(k.m->Property(13)->TypeName(), "QZ_External<QZ_ARRAY_SSS<QZ_ENERGY_ACT,QZ_ENERGY_ACT>>");
}

TEST(VcMechanism, AssignsScalesFromTheGlobalsAndEachValueWithItsScale) {
  Mechanism k({"VCM", "I1", "I2"}, {{"MONSET", "VCM"}, {"INISET", "I1,I2"}, {"IDSET", "ID"},
                                     {"POLYATTSEL", "ZMOM,SFLOW"}, {"ZMOM_SCALE", "0.5"}});
  k.s.Run();
  std::map<int, V> byOrdinal;
  for (const auto& a : k.r().assignments) byOrdinal[a.ordinal].push_back(qzhost::PathOf(a.target, k.m));
  EXPECT_EQ(byOrdinal[11], V({"POLSCALES(ZMOM)"}));
  EXPECT_EQ(k.s.Value("F", "POLSCALES(ZMOM)"), 0.5);  // the global as it stands
  EXPECT_EQ(k.s.Value("F", "POLSCALES(SFLOW)"), 0.001);
  EXPECT_EQ(byOrdinal[22], V({"F(VCM).UPPER"}));
  EXPECT_EQ(byOrdinal[23], V({"K_ID(ID,I1)", "K_ID(ID,I2)"}));
  EXPECT_EQ(k.s.Value("F", "K_ID(ID,I2)"), 10.0);
  EXPECT_EQ(byOrdinal[48], V({"MU0(VCM)"}));
  EXPECT_EQ(byOrdinal[49], V({"MU0(VCM).SCALE"}));
  EXPECT_EQ(byOrdinal[72], V({"TAU"}));
  EXPECT_EQ(byOrdinal[75], V({"BETA.SCALE"}));
  EXPECT_EQ(k.s.Value("F", "RGAS"), 8.31439e-6);
  EXPECT_EQ(k.s.Value("F", "LAM3"), 1e6);
  EXPECT_EQ(k.s.Value("F", "TAU"), 1e-4);
  // Empty reaction sets leave gaps; nothing else moves.
  EXPECT_EQ(byOrdinal.count(24), 0u);
  EXPECT_EQ(byOrdinal.count(47), 0u);
  EXPECT_EQ(byOrdinal[1], V({"DISTRIBUTION"}));
}

TEST(VcMechanism, WithoutRolesEveryComponentGetsItsConcentrationAndAZeroRate) {
  Mechanism k({"A", "B", "C"}, {});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(k.Order(), V({"1+1", "1+1", "1+1", "2+2", "2+2", "2+2", "46+18", "47+19", "49+21", "60+24", "62+24", "67+25",
                          "74+27"}));
  EXPECT_EQ(k.Stream(*k.Named(2)[1]), "[1] RATES(B)");
  EXPECT_EQ(k.NonZeros(*k.Named(1)[0]), V({"CONC(A)", "X(A)", "RHOL"}));
}

// One table over switches: which statements each selects, set-up and
// streams agreeing in every case.
TEST(VcMechanism, SwitchesSelectTheHiddenOrTheLawForms) {
  struct Case {
    Values values;
    std::map<int, int> counts;  // instances of "QZ_Eqn<n>"
  };
  const std::vector<Case> cases = {
      {{}, {{4, 0}, {5, 1}, {9, 1}, {10, 0}, {18, 0}, {20, 2}, {23, 0}, {25, 2}, {26, 1}}},
      {{{"REACTION(INIT-DEC)", "hide"}}, {{4, 1}, {5, 0}}},
      {{{"REACTION(INIT-DEC)", "HIDE"}}, {{4, 1}, {5, 0}}},
      {{{"REACTION(INIT-DEC)", "No"}}, {{4, 0}, {5, 1}}},
      {{{"A_SI", "1e-5"}}, {{9, 0}, {10, 1}}},
      {{{"REACTION(CHAT-AGENT)", "Hide"}}, {{18, 2}, {19, 1}, {20, 0}, {21, 0}, {23, 2}, {24, 1}, {25, 0}, {26, 0}}},
      {{{"REACTION(INHIBITION)", "Hide"}}, {{18, 0}, {20, 2}, {23, 0}, {25, 2}, {26, 1}}},
      {{{"REACTION(PROPAGATION)", "Hide"}}, {{14, 4}, {15, 0}}},
      {{{"SISET", ""}}, {{6, 0}, {8, 0}, {11, 1}}},
      {{{"CTASET", ""}}, {{20, 0}, {22, 1}}},
      {{{"DISTRIBUTION", "on"}}, {{80, 1}, {81, 1}}},
      {{{"DISTRIBUTION", "Off"}}, {{80, 0}, {81, 0}}},
      {{{"ATTS", "ZMOM,LCB"}}, {{76, 0}, {77, 0}, {78, 1}, {79, 0}, {73, 0}}},
  };
  for (const Case& c : cases) {
    Mechanism k(kFullComponents, With(Full(), c.values));
    ASSERT_TRUE(k.s.Run()) << k.s.Errors();
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{}) << c.values.size();
    for (const auto& [n, count] : c.counts)
      EXPECT_EQ(k.Count(n), count) << "QZ_Eqn" << n << (c.values.empty() ? "" : " " + c.values[0].first);
  }
}

TEST(VcMechanism, TwoInitiatorsInterleaveTheirRateAndConstant) {
  Mechanism k({"VCM", "I1", "I2"}, {{"MONSET", "VCM"}, {"INISET", "I1,I2"}, {"IDSET", "ID"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  V order = k.Order();
  EXPECT_EQ(V(order.begin() + 3, order.begin() + 7), V({"3+3", "5+3", "3+3", "5+3"}));
  EXPECT_EQ(k.Stream(*k.Named(5)[1]),
            "[20] K_ID(ID,I2) [21] 3600 [21] [21] K0_ID(ID,I2) [36] [15] [21] [22] [19] AE_ID(ID,I2) [21] 1e-04 "
            "[21] P AV_ID(ID,I2) RGAS [20] [22] 1 TK [22] 1 TR_ID(ID,I2) GF(INITIATION)");
}

TEST(VcMechanism, TransferToPolymerGivesTheDeadMoments) {
  Mechanism k({"VCM", "PVC"}, {{"MONSET", "VCM"}, {"POLYMER", "PVC"}, {"CTPSET", "CTP"}, {"ATTS", "SMOM,TMOM"},
                               {"POLYATTSEL", "ZMOM,SFLOW,SMOM,TMOM"}, {"SEGATTS", "SFLOW"}, {"SEGMENTS", "S1"},
                               {"SEGMON(VCM)", "S1"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  V order = k.Order();
  V middle;
  for (const auto& o : order) {
    int n = std::stoi(o);
    if (n >= 45 && n <= 55) middle.push_back(o);
  }
  EXPECT_EQ(middle, V({"45+17", "46+18", "47+19", "48+20", "49+21", "50+22", "51+23", "52+23", "53+23", "55+23"}));
  EXPECT_EQ(k.Stream(*k.Named(52)[0]),
            "[20] [21] 0.001 LAM2 [21] 0.001 [21] [21] POLSCALES(SMOM) POLSCALAR(SMOM) [21] CONC(PVC) MWS(PVC)");
  // The count handed to the host is every instance (the base has none).
  EXPECT_EQ(k.r().setupResult, static_cast<int>(k.r().equations.size()));
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
}

// One monomer M, chain initiation and propagation only, no polymer.
TEST(VcMechanism, ChainCountAndSegmentFlowOfOneMonomer) {
  Mechanism k({"M"}, {{"MONSET", "M"}, {"CISET", "CI"}, {"CPSET", "CP"}, {"ATTS", "ZMOM"}, {"SEGATTS", "SFLOW"},
                      {"POLYATTSEL", "ZMOM,SFLOW"}, {"SEGMENTS", "SM"}, {"SEGMON(M)", "SM"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  ASSERT_EQ(k.Count(74), 1);
  EXPECT_EQ(k.NonZeros(*k.Named(74)[0]), V({"RSCALAR(ZMOM)", "POLSCALES(ZMOM)", "K_CI(CI,M)", "CONR", "CONC(M)"}));
  EXPECT_EQ(k.NonZeros(*k.Named(75)[0]), V({"RSEG(SM,SFLOW)", "POLSCALES(SFLOW)", "K_CI(CI,M)", "CONR", "CONC(M)",
                                            "K_CP(CP,M,M)", "CONC(M)", "MU0(M)"}));
  // A state where chains start at K_CI CONR CONC = 2*3*5 = 30, scaled by
  // POLSCALES(ZMOM) = 0.001: the rate 30000 balances.
  k.s.State("F", "K_CI(CI,M)", 2.0);
  k.s.State("F", "CONR", 3.0);
  k.s.State("F", "CONC(M)", 5.0);
  k.s.State("F", "RSCALAR(ZMOM)", 30000.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*k.Named(74)[0], {}), 0.0, 1e-9);
  k.s.State("F", "RSCALAR(ZMOM)", 30001.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*k.Named(74)[0], {}), 0.001, 1e-9);
  // Segment flow adds propagation: 30 + K_CP CONC MU0 = 30 + 7*5*11 = 415,
  // scaled by SFLOW's 0.001.
  k.s.State("F", "K_CP(CP,M,M)", 7.0);
  k.s.State("F", "MU0(M)", 11.0);
  k.s.State("F", "RSEG(SM,SFLOW)", 415000.0);
  EXPECT_NEAR(qzhost::EvaluateEquation(*k.Named(75)[0], {}), 0.0, 1e-9);
}

TEST(VcMechanism, AMissingElementIsAHostErrorNamingIt) {
  Mechanism k({"M"}, {{"POLYATTSEL", "ZMOM"}, {"MONSET", "M"}, {"SEGATTS", "SFLOW"}, {"SEGMENTS", "SM"},
                      {"SEGMON(M)", "SM"}});
  EXPECT_FALSE(k.s.Run());
  EXPECT_NE(k.s.Errors().find("POLSCALES(SFLOW) has no element"), std::string::npos) << k.s.Errors();
}

// The numeric sums read the current values; the equations do not call them.
TEST(VcMechanism, NumericSumsFollowTheCurrentValues) {
  Mechanism k({"VCM", "VAC"}, {{"MONSET", "VCM,VAC"}, {"TDSET", "TD"}, {"TCSET", "TC"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto* f = dynamic_cast<QZ_PVC_FRMECH*>(k.m);
  ASSERT_NE(f, nullptr);
  const V mons = {"VCM", "VAC"};
  double td = 0, tc = 0, both = 0;
  k.s.State("F", "MU2", 2.0);
  for (size_t a = 0; a < 2; ++a) {
    k.s.State("F", "FEG(" + mons[a] + ")", 0.25 * (a + 1));
    k.s.State("F", "MU0(" + mons[a] + ")", 3.0 + a);
  }
  for (size_t a = 0; a < 2; ++a)
    for (size_t b = 0; b < 2; ++b) {
      double d = 1.0 + a + 2.0 * b, c = 5.0 + a * b;
      k.s.State("F", "K_TD(TD," + mons[a] + "," + mons[b] + ")", d);
      k.s.State("F", "K_TC(TC," + mons[a] + "," + mons[b] + ")", c);
      double fa = 0.25 * (a + 1), fb = 0.25 * (b + 1);
      td += d * fb * fa;
      tc += c * fb * fa;
      both += fa * 2.0 * (3.0 + b) * (c + d);
    }
  EXPECT_DOUBLE_EQ(f->Sigma000000002D88A870(), td);
  EXPECT_DOUBLE_EQ(f->Sigma000000002D8980B0(), td);  // the same row under another name
  EXPECT_DOUBLE_EQ(f->Sigma000000002D88AC70(), tc);
  EXPECT_DOUBLE_EQ(f->Sigma000000002D8952F0(), both);
  EXPECT_EQ(f->Sigma000000002D891FB0(), 0.0);  // no propagation
  // A member that takes an iterator and does not read it; the iterator stays.
  QZ_StrSetValue one;
  one.Add("VCM");
  QZ_StringSetIter i(one);
  ASSERT_TRUE(i.Next());
  EXPECT_DOUBLE_EQ(f->Sigma000000002D888BB0(i), 7.0);  // MU0 summed
  EXPECT_STREQ(v(i), "VCM");
  EXPECT_DOUBLE_EQ(f->Sigma000000002D8899B0(), 0.75);  // FEG summed
}

}  // namespace
