// The Ziegler-Natta global structure, driven through its exported factory:
// what it registers, the roles, sites and reaction selection it assigns and
// the rate parameters each selection calls for.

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
using Options = std::map<std::string, std::string>;

V Members(const SUValue& set) {
  V out;
  for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
  return out;
}

struct Structure {
  Sheet s;
  QZ_ModelType* m = nullptr;
  // `values` wait for the elements they name (given when made).
  explicit Structure(std::map<std::string, std::string> options = {},
                     std::vector<std::pair<std::string, std::string>> values = {},
                     V components = {"A", "B", "C"}) {
    m = s.Add(Models(), "ZNGLOBAL", "ZN");
    s.Components("ZN", components);
    std::string error;
    for (const auto& [name, value] : options)
      EXPECT_TRUE(s.Flowsheet().SetComponentOption("ZN", name, value, error)) << error;
    for (const auto& [path, value] : values)
      EXPECT_TRUE(s.Flowsheet().SetWhenMade("ZN", path, value, error)) << error;
  }
  V Set(const std::string& name) {
    QZ_VarParamProp* p = s.Flowsheet().Find("ZN", name);
    EXPECT_NE(p, nullptr) << name;
    return p ? Members(p->CurrentValue()) : V{};
  }
  QZ_Matrix& Array(const std::string& name) {
    return *dynamic_cast<QZ_Type*>(m->FindProperty(name.c_str()))->AsMatrix();
  }
  // The targets of the assignments with this ordinal, in order.
  V Targets(int ordinal) {
    V out;
    for (const auto& a : s.Record("ZN").assignments)
      if (a.ordinal == ordinal) out.push_back(qzhost::PathOf(a.target, m));
    return out;
  }
};

const char* const kCodes[] = {"SSA", "SAC", "SAE", "SAH", "SAM", "CI",  "CP",  "CTM", "CTA", "CTS",
                              "CTC", "CTH", "CTE", "SCT", "SDP", "SDC", "SDM", "SDE", "SDH", "SSD",
                              "CCP", "SIH", "SRH", "SIP", "SRP", "TDB", "ATA", "ACC"};

TEST(ZnGlobal, RegistersEachInternalSetBeforeItsNamesAndEveryRateParameter) {
  Structure z;
  ASSERT_TRUE(z.s.Run()) << z.s.Errors();
  ASSERT_EQ(z.m->PropertyCount(), 197);
  auto name = [&](int i) { return std::string(z.m->Property(i)->Name()); };
  auto description = [&](const char* n) {
    const char* d = dynamic_cast<QZ_VarParamProp*>(z.m->FindProperty(n))->Description();
    return std::string(d ? d : "-");
  };
  EXPECT_EQ(V({name(0), name(1), name(2), name(3), name(4), name(5)}),
            V({"NCAT", "QZ_CATALYST_SET1", "CATALYST", "CATSET", "NCOCAT", "QZ_COCATALYST_SET1"}));
  EXPECT_EQ(name(39), "BYPSET");
  EXPECT_EQ(name(40), "SEGMENTS");
  EXPECT_EQ(name(196), "TR_ACC");
  const std::map<std::string, std::string> described = {
      {"NCAT", "Number of catalysts"},
      {"CATALYST", "Catalyst Name"},
      {"NMON", "Number of Monomers"},
      {"SEGMON", "Monomer-Segment mapping"},
      {"TDB", "Terminal double bond segment"},
      {"NSITES", "-"},
      {"CATSET", "-"},
      {"K0_SAC", "Pre-exp site act by co-cat"},
      {"ORD_SAC", "Order site act by Co-cat"},
      {"TR_SSD", "Tref spont site deact"},
      {"TDBF_CTM", "Fraction of this reaction generating TDBs"},
      {"AE_ACC", "Eact catalyst activation"},
  };
  for (const auto& [n, d] : described) EXPECT_EQ(description(n.c_str()), d) << n;
  // Every code has its set and its group; only SSD lacks an order, only the
  // chain transfers have a fraction.
  for (const char* code : kCodes) {
    std::string c = code;
    for (const char* prefix : {"K0_", "AE_", "TR_"}) EXPECT_NE(z.m->FindProperty((prefix + c).c_str()), nullptr) << prefix << c;
    EXPECT_EQ(z.m->FindProperty(("ORD_" + c).c_str()) != nullptr, c != "SSD") << c;
    bool transfer = c == "CTM" || c == "CTA" || c == "CTS" || c == "CTC" || c == "CTH" || c == "CTE" || c == "SCT";
    EXPECT_EQ(z.m->FindProperty(("TDBF_" + c).c_str()) != nullptr, transfer) << c;
    EXPECT_NE(z.m->FindProperty((c + "SET").c_str()), nullptr) << c;
  }
  EXPECT_STREQ(z.m->FindProperty("K0_SAC")->TypeName(), "QZ_ARRAY_SISS<QZ_POS_LARGE,QZ_POS_LARGE>");
  EXPECT_STREQ(z.m->FindProperty("TR_SSD")->TypeName(), "QZ_ARRAY_SI<QZ_REFTEMP,QZ_REFTEMP>");
  EXPECT_STREQ(z.m->FindProperty("AE_CCP")->TypeName(), "QZ_ARRAY_SSS<QZ_ENERGY_ACT,QZ_ENERGY_ACT>");
}

TEST(ZnGlobal, NothingSelectedLeavesEveryCodeSetAndRateParameterEmpty) {
  Structure z(Options{{"SITES", "2"}});
  ASSERT_TRUE(z.s.Run()) << z.s.Errors();
  EXPECT_EQ(z.Set("RXNSET"), V{});
  long long elements = 0;
  for (const char* code : kCodes) {
    EXPECT_EQ(z.Set(std::string(code) + "SET"), V{}) << code;
    for (const char* prefix : {"K0_", "AE_", "TR_"}) elements += z.Array(prefix + std::string(code)).ElementCount();
  }
  EXPECT_EQ(elements, 0);
  // The internal sets carry the ordinals 1 to 10, the assignments go on from 11.
  EXPECT_EQ(z.Targets(1), V({"QZ_CATALYST_SET1"}));
  EXPECT_EQ(z.Targets(10), V({"QZ_BYPRODUCT_SET1"}));
  EXPECT_EQ(z.Targets(11), V({"NCAT"}));
  EXPECT_EQ(z.Targets(288), V{});
}

TEST(ZnGlobal, AnySelectionButNoSelectsItsReaction) {
  struct Case {
    const char* value;
    V codes;
  };
  for (const Case& c : std::vector<Case>{{"Yes", {"CP"}}, {"Hide", {"CP"}}, {"hide", {"CP"}}, {"YES", {"CP"}},
                                         {"No", {}}, {"no", {}}, {"NO", {}}}) {
    Structure z(Options{}, {{"REACTION(PROPAGATION)", c.value}});
    ASSERT_TRUE(z.s.Run()) << c.value << z.s.Errors();
    EXPECT_EQ(z.Set("RXNSET"), c.codes) << c.value;
    EXPECT_EQ(z.Set("CPSET"), c.codes) << c.value;
    for (const char* code : kCodes)
      if (std::string(code) != "CP") EXPECT_EQ(z.Set(std::string(code) + "SET"), V{}) << c.value << code;
  }
}

TEST(ZnGlobal, PropagationOverTwoSitesAndThreeMonomersHasEighteenFixedElements) {
  Structure z(Options{{"SITES", "2"}}, {{"NMON", "3"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"MONOMER(3)", "C"},
                                 {"REACTION(PROPAGATION)", "Yes"}});
  ASSERT_TRUE(z.s.Run()) << z.s.Errors();
  EXPECT_EQ(z.Set("MONSET"), V({"A", "B", "C"}));
  EXPECT_EQ(z.Set("SITES"), V({"1", "2"}));
  for (const char* a : {"K0_CP", "AE_CP", "ORD_CP", "TR_CP"}) EXPECT_EQ(z.Array(a).ElementCount(), 18) << a;
  EXPECT_EQ(z.Array("K0_CTM").ElementCount(), 0);
  for (int ordinal : {144, 145, 146, 147, 148, 149}) EXPECT_EQ(z.Targets(ordinal).size(), 18u) << ordinal;
  EXPECT_EQ(z.Targets(144).front(), "K0_CP(CP,1,A,A)");
  EXPECT_EQ(z.Targets(145).back(), "K0_CP(CP,2,C,C).SPEC");
  for (const auto& a : z.s.Record("ZN").assignments)
    if (a.ordinal == 144 || a.ordinal == 146) {
      EXPECT_EQ(a.value.ValueType(), QZ_VT_INTEGER);  // the integer 0
      EXPECT_EQ(a.value.Integer(), 0);
    }
  for (const char* a : {"K0_CP(CP,2,B,A)", "AE_CP(CP,1,C,B)", "ORD_CP(CP,1,A,C)", "TR_CP(CP,2,A,A)"}) {
    auto* element = dynamic_cast<QZ_REALVARIABLE*>(z.s.Flowsheet().Find("ZN", a));
    ASSERT_NE(element, nullptr) << a;
    EXPECT_EQ(element->CurrSpec(), QZ_Fixed) << a;
  }
  EXPECT_EQ(z.s.Value("ZN", "K0_CP(CP,2,B,A)"), 0.0);
}

TEST(ZnGlobal, ChainTransferToMonomerRunsOverOrderedMonomerPairsSiteBySite) {
  Structure z(Options{{"SITES", "2"}}, {{"NMON", "2"}, {"MONOMER(1)", "A"}, {"MONOMER(2)", "B"}, {"REACTION(CHAT-MON)", "Yes"}});
  ASSERT_TRUE(z.s.Run()) << z.s.Errors();
  EXPECT_EQ(z.Targets(150), V({"K0_CTM(CTM,1,A,A)", "K0_CTM(CTM,1,A,B)", "K0_CTM(CTM,1,B,A)", "K0_CTM(CTM,1,B,B)",
                               "K0_CTM(CTM,2,A,A)", "K0_CTM(CTM,2,A,B)", "K0_CTM(CTM,2,B,A)", "K0_CTM(CTM,2,B,B)"}));
  EXPECT_EQ(z.Targets(157).size(), 8u);  // TDBF_CTM fixed
  EXPECT_EQ(z.Array("TDBF_CTM").ElementCount(), 8);
}

TEST(ZnGlobal, RolesCollectTheirNamesWithoutTheEmptyOneAndSitesComeFromTheOption) {
  Structure z(Options{{"SITES", "3"}, {"SEGMENTS", "S1,S2"}},
              {{"NCAT", "3"}, {"CATALYST(1)", "A"}, {"CATALYST(3)", "C"}, {"NPOI", "2"}, {"POISON(1)", "B"},
               {"POISON(2)", "B"}, {"TDB", "S2"}});
  ASSERT_TRUE(z.s.Run()) << z.s.Errors();
  EXPECT_EQ(z.Set("CATSET"), V({"A", "C"}));
  EXPECT_EQ(z.Set("POISET"), V({"B"}));
  EXPECT_EQ(z.Set("SITES"), V({"1", "2", "3"}));
  EXPECT_EQ(z.s.Value("ZN", "NSITES"), 3.0);
  EXPECT_EQ(z.Set("SEGMENTS"), V({"S1", "S2"}));
  EXPECT_EQ(z.Set("TDBSEG"), V({"S2"}));
  auto* second = dynamic_cast<QZ_VarParam*>(z.s.Flowsheet().Find("ZN", "CATALYST(2)"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Members(second->GetProperty("VALID", nullptr, 0).CurrentValue()), V({"A", "B", "C"}));
  Structure none;
  ASSERT_TRUE(none.s.Run()) << none.s.Errors();
  EXPECT_EQ(none.Set("SITES"), V{});
  EXPECT_EQ(none.Set("TDBSEG"), V{});  // no segment named: no segment
  EXPECT_EQ(none.s.Value("ZN", "NSITES"), 0.0);
}

// A reaction switched back to "No" leaves the selection: its code is taken
// back, not kept from the earlier run.
TEST(ZnGlobal, AReactionSwitchedBackToNoLeavesTheSelection) {
  Structure z(Options{}, {{"REACTION(CHAIN-INI)", "Yes"}});
  ASSERT_TRUE(z.s.Run()) << z.s.Errors();
  EXPECT_EQ(z.Set("CISET"), V({"CI"}));
  z.s.Set("ZN", "REACTION(CHAIN-INI)", "No");
  ASSERT_TRUE(z.s.Run()) << z.s.Errors();
  EXPECT_EQ(z.Set("RXNSET"), V{});
  EXPECT_EQ(z.Set("CISET"), V{});
  EXPECT_EQ(z.Targets(78).size(), 28u);  // every reaction passed over gets the empty name
}

}  // namespace
