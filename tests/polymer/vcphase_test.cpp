// The per-phase free-radical kinetics of the vinyl chloride vessel, driven
// through its exported factory inside an enclosing model that stands for
// the vessel: what it registers and assigns, its gel-effect and free-volume
// equations, and its mechanism FRM, whose links lead into it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

struct Phase {
  Sheet s;
  QZ_ModelType* m = nullptr;
  // One monomer VCM forming the segment S1, the attributes the mechanism
  // always reads, then `values`, once what they name is made.
  Phase(V components, Values values) {
    m = s.Add(Models(), "PVC_FREERADICAL", "FR");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("FR", "PVC", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("FR", error)) << error;
    s.Components("FR", components);
    Values base = {{"MONSET", "VCM"},   {"POLYATTSEL", "ZMOM,SFLOW"}, {"ATTS", "ZMOM"},
                   {"SEGATTS", "SFLOW"}, {"SEGMENTS", "S1"},          {"SEGMON(VCM)", "S1"}};
    base.insert(base.end(), values.begin(), values.end());
    for (const auto& [path, value] : base)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("FR", path, value, error)) << path << ": " << error;
  }
  qzhost::ModelRecord& r() { return s.Record("FR"); }
  V Order() {
    V out;
    for (const auto& e : r().equations)
      out.push_back(e.name.substr(6) + "+" + std::to_string(e.group - r().firstGroup));
    return out;
  }
  std::vector<const qzhost::EquationRecord*> Named(int n) {
    return qztest::Equations(r(), "QZ_Eqn" + std::to_string(n));
  }
  V Set(const char* name) {
    V out;
    const SUValue& set = s.Flowsheet().Find("FR", name)->CurrentValue();
    for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
    return out;
  }
  QZ_SpecType Spec(const std::string& path) {
    return dynamic_cast<QZ_REALVARIABLE*>(s.Flowsheet().Find("FR", path))->CurrSpec();
  }
  std::map<int, V> ByOrdinal() {
    std::map<int, V> out;
    for (const auto& a : r().assignments) out[a.ordinal].push_back(qzhost::PathOf(a.target, m));
    return out;
  }
};

TEST(VcPhase, RegistersTheGlobalItsLinksThenItsOwnMembersAndTheMechanism) {
  Phase p({"VCM"}, {});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  ASSERT_EQ(p.m->PropertyCount(), 159);
  auto name = [&](int i) { return std::string(p.m->Property(i)->Name()); };
  EXPECT_EQ(V({name(0), name(1), name(30), name(31), name(37)}), V({"XPC", "AGSET", "ZMOMC", "AMON", "IDSET"}));
  EXPECT_EQ(V({name(51), name(53), name(57), name(61), name(131), name(158)}),
            V({"NRAD", "K0_ID", "K0_SI", "A_SI", "FRM", "A_RD"}));
  EXPECT_STREQ(p.m->Property(131)->TypeName(), "QZ_PVC_FRMECH");
  const std::map<std::string, std::string> described = {
      {"K0_CP", "CP pre-exp, 1st dimension is active segment"},
      {"AV_CX", "Inhibition Act volume"},
      {"TR_BS", "Beta Scission Tref"},
      {"A_SI", "SI cini exponent"},
      {"HNU_SI", "SI radiation"},
      {"GF", "Gel effect factor"},
      {"EFF", "Efficiency factor for initiator decomposition"},
      {"FRM", "-"},
      {"RXNSET", "-"}};
  for (const auto& [n, d] : described) {
    const char* text = p.m->FindProperty(n.c_str())->Description();
    EXPECT_EQ(std::string(text ? text : "-"), d) << n;
  }
}

TEST(VcPhase, OneReactionInUseGetsItsCodeAndFixedParameters) {
  Phase p({"VCM", "I1", "I2"}, {{"INISET", "I1,I2"}, {"REACTION(INIT-DEC)", "Yes"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(p.Set("RXNSET"), V({"ID"}));
  EXPECT_EQ(p.Set("IDSET"), V({"ID"}));
  EXPECT_EQ(p.Set("CPSET"), V{});
  for (const char* i : {"I1", "I2"}) {
    std::string key = std::string("(ID,") + i + ")";
    EXPECT_EQ(p.s.Value("FR", "K0_ID" + key), 0.0);
    EXPECT_EQ(p.Spec("K0_ID" + key), QZ_Fixed);
    EXPECT_EQ(p.Spec("AE_ID" + key), QZ_Fixed);
    EXPECT_EQ(p.Spec("TR_ID" + key), QZ_Fixed);
    EXPECT_EQ(p.s.Value("FR", std::string("EFF(") + i + ")"), 1.0);
  }
  auto ordinals = p.ByOrdinal();
  EXPECT_EQ(ordinals[9], V({"RXNCODE(INIT-DEC)"}));
  EXPECT_EQ(ordinals[22], V({"IDSET"}));
  EXPECT_EQ(ordinals[39], V({"K0_ID(ID,I1)", "K0_ID(ID,I2)"}));
  EXPECT_EQ(ordinals[43], V({"AV_ID(ID,I1).SPEC", "AV_ID(ID,I2).SPEC"}));
  EXPECT_EQ(ordinals.count(45), 0u);  // "INIT-SP" is off
  EXPECT_EQ(ordinals[1], V({"XPC"}));
  EXPECT_EQ(ordinals[2], V({"AMON"}));
  EXPECT_EQ(p.s.Value("FR", "TGM"), 70.0);
  EXPECT_EQ(p.s.Value("FR", "PI"), 3.1415926);
  EXPECT_EQ(p.s.Value("FR", "A_RD"), 71.52243265);
  EXPECT_EQ(p.s.Value("FR", "TAU"), 0.0001);
  EXPECT_NE(p.Spec("TAU"), QZ_Fixed);
  EXPECT_NE(p.Spec("BETA"), QZ_Fixed);
  auto* tau = dynamic_cast<QZ_VarParam*>(p.s.Flowsheet().Find("FR", "BETA"));
  ASSERT_NE(tau, nullptr);
  EXPECT_EQ(tau->SCALE().Real(), 0.0001);
  // Every entry of the reaction table is assigned under ordinal 20, the
  // reactions not in use the empty name.
  EXPECT_EQ(ordinals[20].size(), 14u);
}

TEST(VcPhase, DefaultGelDataGiveEveryFactorOne) {
  Phase p({"VCM"}, {});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  EXPECT_EQ(p.Order(), V({"1+1", "2+2", "2+2", "2+2", "2+2", "2+2", "2+2", "2+2", "2+2"}));
  EXPECT_EQ(qzhost::CheckStreams(p.r()), V{});
  p.s.State("FR", "T", 60.0);
  p.s.State("FR", "TK", 333.15);
  EXPECT_NEAR(qzhost::EvaluateEquation(*p.Named(1)[0], {}), 0.0, 1e-9);
  for (const auto* e : p.Named(2)) {
    std::string gf = qztest::Text(p.r(), e->stream).substr(10);  // "[19] -1.0 GF(...)"
    p.s.State("FR", gf, 1.0);
    EXPECT_NEAR(qzhost::EvaluateEquation(*e, {}), 0.0, 1e-12) << gf;
  }
}

// One table over gel groups, switches and correlations: the equations of
// the phase model, in order, set-up and streams agreeing.
TEST(VcPhase, GelGroupsSelectTheirEquations) {
  struct Case {
    Values values;
    V tail;  // the equations after the temperature and the unused groups
  };
  const Values term = {{"GELEFFECT(TERMINATION)", "Yes"}, {"GELCORR(TERMINATION)", "User Correlation"},
                       {"REACTION(PROPAGATION)", "Yes"}};
  const std::vector<Case> cases = {
      {{{"GELEFFECT(PROPAGATION)", "Hide"}}, {"3+3", "4+3", "5+4", "6+4", "7+4", "8+5"}},
      {{{"GELEFFECT(CHAT-POL)", "Yes"}, {"GELCORR(CHAT-POL)", "Correlation 1"}}, {"9+5"}},
      {{{"GELEFFECT(CHAT-SOL)", "yes"}}, {"10+5"}},
      {term, {"3+3", "4+3", "11+5", "12+5", "13+5", "14+5", "15+5", "16+5"}},
      {{{"GELEFFECT(PROPAGATION)", "Yes"}, {"GELCORR(PROPAGATION)", "User Correlation"}},
       {"3+3", "4+3", "5+4", "6+4", "7+4", "17+5", "18+5"}},
      {{{"GELEFFECT(INIT-EFF)", "Yes"}, {"GELCORR(INIT-EFF)", "User Correlation"}}, {}},
  };
  for (const Case& c : cases) {
    Phase p({"VCM"}, c.values);
    ASSERT_TRUE(p.s.Run()) << c.values[0].first << p.s.Errors();
    V order = p.Order();
    V tail;
    for (const auto& o : order)
      if (o.rfind("1+", 0) != 0 && o.rfind("2+", 0) != 0) tail.push_back(o);
    EXPECT_EQ(tail, c.tail) << c.values[0].first;
    EXPECT_EQ(qzhost::CheckStreams(p.r()), V{}) << c.values[0].first;
  }
}

TEST(VcPhase, AtTheCriticalFreeVolumeTheElseFactorHolds) {
  Phase p({"VCM"}, {{"GELEFFECT(PROPAGATION)", "Yes"}, {"GELCORR(PROPAGATION)", "User Correlation"}});
  ASSERT_TRUE(p.s.Run()) << p.s.Errors();
  p.s.State("FR", "VFP", 0.1);
  p.s.State("FR", "VFCP", 0.1);
  auto names = qzhost::ActiveEquations(p.r(), {});
  bool elseBranch = false, thenBranch = false;
  for (const auto& [i, n] : names) {
    elseBranch |= n == "QZ_Eqn18";
    thenBranch |= n == "QZ_Eqn17";
  }
  EXPECT_TRUE(elseBranch);
  EXPECT_FALSE(thenBranch);
  p.s.State("FR", "VFP", 0.2);
  names = qzhost::ActiveEquations(p.r(), {});
  thenBranch = false;
  for (const auto& [i, n] : names) thenBranch |= n == "QZ_Eqn17";
  EXPECT_TRUE(thenBranch);
}

TEST(VcPhase, ATerminationFactorWithoutVinylChlorideIsAHostErrorNamingTheElement) {
  Phase p({"VAC"}, {{"MONSET", "VAC"}, {"SEGMON(VAC)", "S1"}, {"GELEFFECT(TERMINATION)", "Yes"},
                    {"GELCORR(TERMINATION)", "User Correlation"}, {"REACTION(PROPAGATION)", "Yes"}});
  EXPECT_FALSE(p.s.Run());
  EXPECT_NE(p.s.Errors().find("K_CP(CP,VCM,VCM) has no element"), std::string::npos) << p.s.Errors();
}

}  // namespace
