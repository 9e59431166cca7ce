// The free-radical global structure, driven through its exported factory:
// what it registers, its roles, reaction selection, initiator data, rate
// parameters, special initiation and gel effect.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/arrays.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

struct Free {
  Sheet s;
  QZ_ModelType* m = nullptr;
  // `values` wait for the elements they name.
  explicit Free(Values values = {}, const char* type = "FRGLOBAL") {
    m = s.Add(Models(), type, "FR");
    s.Components("FR", {"A", "B", "C"});
    std::string error;
    for (const auto& [path, value] : values)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("FR", path, value, error)) << error;
  }
  V Set(const std::string& name) {
    V out;
    const SUValue& set = s.Flowsheet().Find("FR", name)->CurrentValue();
    for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
    return out;
  }
  int Elements(const char* name) {
    return dynamic_cast<QZ_Type*>(m->FindProperty(name))->AsMatrix()->ElementCount();
  }
  QZ_SpecType Spec(const std::string& path) {
    return dynamic_cast<QZ_REALVARIABLE*>(s.Flowsheet().Find("FR", path))->CurrSpec();
  }
};

TEST(FrGlobal, RegistersEachInternalSetBeforeItsNamesAndTheFamiliesInOrder) {
  Free f;
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  ASSERT_EQ(f.m->PropertyCount(), 123);
  auto name = [&](int i) { return std::string(f.m->Property(i)->Name()); };
  EXPECT_EQ(V({name(0), name(1), name(2), name(3)}), V({"NINI", "QZ_INITIATOR_SET1", "INITIATOR", "INISET"}));
  EXPECT_EQ(V({name(56), name(57), name(58), name(59), name(60)}), V({"N_SI", "QZ_MONSI_SET1", "MONSI", "MONSISET", "K0_SI"}));
  EXPECT_EQ(V({name(88), name(92), name(122)}), V({"K0_CTA", "K0_CX", "GELPARAMS"}));
  const std::map<std::string, std::string> described = {
      {"K0_CP", "CP pre-exp, 1st dimension is active segment"},
      {"AV_CP", "CP Act volume"},
      {"AE_CX", "Inhibition Act energy, 1st dimension is active segment"},
      {"K0_BS", "Beta Scission pre-exp"},
      {"TR_IDC", "Catalyzed initiation Tref"},
      {"K0_CI", "CI pre-exp"},
      {"NRAD", "Number of radicals formed by initiator"},
      {"GELCORR", "Correlation type for Gel effect"},
      {"RXNSET", "-"}};
  for (const auto& [n, d] : described) {
    const char* text = f.m->FindProperty(n.c_str())->Description();
    EXPECT_EQ(std::string(text ? text : "-"), d) << n;
  }
}

TEST(FrGlobal, AnySwitchButNoSelectsAndTheSelectedCodeGetsItsFixedParameters) {
  for (const char* value : {"Yes", "Hide", "hide", "no", "No"}) {
    bool on = std::string(value) != "no" && std::string(value) != "No";
    Free f({{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", value}});
    ASSERT_TRUE(f.s.Run()) << value << f.s.Errors();
    EXPECT_EQ(f.Set("RXNSET"), on ? V({"CP"}) : V{}) << value;
    EXPECT_EQ(f.Set("CPSET"), on ? V({"CP"}) : V{}) << value;
    EXPECT_EQ(f.Set("CTMSET"), V{}) << value;
    for (const char* a : {"K0_CP", "AE_CP", "AV_CP", "TR_CP"}) EXPECT_EQ(f.Elements(a), on ? 4 : 0) << value << a;
    if (!on) continue;
    EXPECT_EQ(f.s.Value("FR", "K0_CP(CP,B,A)"), 0.0);
    for (const char* e : {"K0_CP(CP,A,B)", "AE_CP(CP,B,B)", "AV_CP(CP,A,A)", "TR_CP(CP,B,A)"})
      EXPECT_EQ(f.Spec(e), QZ_Fixed) << e;
  }
}

TEST(FrGlobal, InitiatorsSpecialInitiationAndTheGelEffect) {
  Free f({{"INITIATOR(1)", "A"},
          {"N_SI", "2"},
          {"MONSI(1)", "B"},
          {"MONSI(2)", "B"},
          {"NMON", "1"},
          {"MONOMER(1)", "B"},
          {"NCINI", "1"},
          {"COINITIATOR(1)", "C"},
          {"REACTION(INIT-SP)", "Yes"},
          {"GELEFFECT(PROPAGATION)", "Yes"}});
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  EXPECT_EQ(f.Set("INISET"), V({"A"}));
  EXPECT_EQ(f.s.Value("FR", "NRAD(A)"), 2.0);
  EXPECT_EQ(f.s.Value("FR", "EFF(A)"), 1.0);
  EXPECT_EQ(f.Spec("EFF(A)"), QZ_Fixed);
  EXPECT_EQ(f.Set("MONSISET"), V({"B"}));  // two entries of one monomer: one member
  EXPECT_EQ(f.Elements("K0_SI"), 1);
  EXPECT_EQ(f.Spec("TR_SI(SI,B,C)"), QZ_Fixed);
  EXPECT_EQ(f.s.Value("FR", "B_SI(B)"), 1.0);
  EXPECT_EQ(f.Spec("HNU_SI"), QZ_Fixed);
  EXPECT_EQ(f.Set("GELSET"), V({"PROPAGATION"}));
  EXPECT_EQ(f.Elements("GELPARAMS"), 10);
  EXPECT_EQ(f.Spec("GELPARAMS(PROPAGATION,a10)"), QZ_Fixed);
  EXPECT_EQ(f.Elements("GELCORR"), 1);
}

// The variant with numbered gel-effect correlations: every member and
// assignment of the other, the correlation maps at 0 for every term, the
// correlations 1 to NGEL with their parameters.
TEST(FrGlobal2, AddsTheNumberedCorrelationsToEverythingTheOtherHolds) {
  Free f({{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(PROPAGATION)", "Yes"},
          {"NGEL", "3"}, {"GELEFFECT(PROPAGATION)", "Yes"}},
         "FRGLOBAL2");
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  ASSERT_EQ(f.m->PropertyCount(), 143);
  auto name = [&](int i) { return std::string(f.m->Property(i)->Name()); };
  EXPECT_EQ(V({name(0), name(115), name(116), name(131), name(132), name(133), name(137), name(142)}),
            V({"NINI", "TR_SCB", "GEL_EFF", "NGEL", "GELIDSET", "GELPARAMSET", "ALLGELSET", "GELPARAMS"}));
  EXPECT_STREQ(f.m->FindProperty("GELCORR")->TypeName(), "QZ_ARRAY_S<QZ_CORRTYPES,QZ_CORRTYPES>");
  EXPECT_EQ(f.Set("CPSET"), V({"CP"}));
  EXPECT_EQ(f.Elements("K0_CP"), 4);
  EXPECT_EQ(f.Elements("GEL_CP"), 4);
  EXPECT_EQ(f.s.Value("FR", "GEL_CP(CP,B,A)"), 0.0);
  EXPECT_EQ(f.Elements("GEL_CTM"), 0);
  EXPECT_EQ(f.Set("GELIDSET"), V({"1", "2", "3"}));
  EXPECT_EQ(f.Elements("GELPARAMETERS"), 30);
  EXPECT_EQ(f.Spec("GELPARAMETERS(3,a9)"), QZ_Fixed);
  EXPECT_EQ(f.Elements("GELCORRELATION"), 3);
  EXPECT_EQ(f.Set("GELSET"), V({"PROPAGATION"}));
  EXPECT_EQ(f.Spec("GELPARAMS(PROPAGATION,a1)"), QZ_Fixed);
  std::map<int, int> count;
  for (const auto& a : f.s.Record("FR").assignments) count[a.ordinal] += 1;
  EXPECT_EQ(count[178], 30);
  EXPECT_EQ(count[179], 30);
  EXPECT_EQ(count[180], 1);  // the groups, after the parameter names (177)
  EXPECT_EQ(count[187], 0);
}

}  // namespace
