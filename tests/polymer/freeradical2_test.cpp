// The free-radical kinetics block with numbered gel-effect correlations,
// driven through its exported factory inside the enclosing stand-in with its
// shared structure named after its reference FR: its registration, the set
// of correlation numbers, the factors by correlation, the temperature and its
// mechanism FRM, which reads the same structure through links into it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "polymer/freeradical2.h"
#include "tests/polymer/kinetics_support.h"

namespace {

using qztest::polymer::Options;
using qztest::polymer::V;
using qztest::polymer::Values;

struct Wrapper : qztest::polymer::Block {
  explicit Wrapper(Values values, V components = {"A", "B"},
                   Options options = {{"POLY-ATT", "ZMOM,SFLOW"}})
      : Block("FREERADICAL2", "W", "ENCLOSING", components, options, values) {}
  qzhost::ModelRecord& mechanism() { return *s.Flowsheet().Record("W", "FRM"); }
  V Order() {
    V out;
    for (const auto& e : r().equations) out.push_back(e.name.substr(6) + "+" + std::to_string(e.group - r().firstGroup));
    return out;
  }
  V Members(const char* path) {
    V out;
    const SUValue& set = s.Flowsheet().Find("W", path)->CurrentValue();
    for (int i = 0; i < set.SetSize(); ++i) out.push_back(set.String(i));
    return out;
  }
};

TEST(FreeRadical2, RegistersTheSetOfCorrelationNumbersBeforeItsFactors) {
  Wrapper k(Values{});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  ASSERT_EQ(k.m->PropertyCount(), 24);
  V names;
  for (int i = 0; i < 24; ++i) names.push_back(k.m->Property(i)->Name());
  EXPECT_EQ(names, V({"T_MAX", "T_MIN", "ATTS", "MWS", "P", "POLSCALAR", "POLSEG", "RI", "RSCALAR", "RSEG",
                      "SEGATTS", "SEGMENTS", "T", "FR", "XP", "X", "RHOL", "TAU", "BETA", "RATES", "TK",
                      "QZ_GF_SET1", "GF", "FRM"}));
  EXPECT_STREQ(k.m->Property(23)->TypeName(), "QZ_FRMECH2");
  for (const char* n : {"GF", "TK", "FRM"}) EXPECT_EQ(k.m->FindProperty(n)->Description(), nullptr) << n;
  EXPECT_STREQ(k.m->FindProperty("T_MAX")->Description(), "Temperature upper limit (C)");
  EXPECT_TRUE(k.m->ContainerDerivesFrom("MODEL FREERADICAL2\tV11"));
}

// The structure's default: no correlation, the set {0} and the factor 1 of
// number 0; the temperature's bounds from the flowsheet's limits.
TEST(FreeRadical2, NoCorrelationLeavesTheFactorOfNumberZeroAlone) {
  Wrapper k(Values{});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(k.Members("QZ_GF_SET1"), V({"0"}));
  EXPECT_EQ(k.Order(), V({"1+1", "2+2"}));
  EXPECT_EQ(k.Stream(*k.Named(1)[0]), "[20] TK [19] 273.15 T");
  EXPECT_EQ(k.NonZeros(*k.Named(1)[0]), V({"TK", "T"}));
  EXPECT_EQ(k.Stream(*k.Named(2)[0]), "[19] -1.0 GF(0)");
  auto* tk = dynamic_cast<QZ_REALVARIABLE*>(k.s.Flowsheet().Find("W", "TK"));
  ASSERT_NE(tk, nullptr);
  EXPECT_EQ(tk->UPPER().Real(), 10000.0);
  EXPECT_EQ(tk->LOWER().Real(), 273.15 + -253.15);
  EXPECT_EQ(k.s.Value("W", "TAU"), 1e-4);
  std::map<int, V> byOrdinal;
  for (const auto& a : k.r().assignments) byOrdinal[a.ordinal].push_back(qzhost::PathOf(a.target, k.m));
  EXPECT_EQ(byOrdinal[5], V({"TAU.SCALE"}));
  EXPECT_EQ(byOrdinal[9], V({"TK.LOWER"}));
  EXPECT_EQ(byOrdinal[10], V({"FRM.FR"}));
  EXPECT_TRUE(byOrdinal[11].empty());
  EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
}

// Per correlation number: 1 while gel effects are off, else the
// correlation's formula, none for a user's; the names in any case.
TEST(FreeRadical2, EachNumberTakesTheFormOfItsCorrelation) {
  struct Case {
    Values values;
    V order;
  };
  const std::vector<Case> cases = {
      {{{"FR.NGEL", "3"}, {"FR.GELEFFECTS", "No"}}, {"1+1", "2+2", "3+3", "3+3", "3+3"}},
      {{{"FR.NGEL", "3"}, {"FR.GELEFFECTS", "no"}}, {"1+1", "2+2", "3+3", "3+3", "3+3"}},
      {{{"FR.NGEL", "3"},
        {"FR.GELEFFECTS", "Yes"},
        {"FR.GELCORRELATION(1)", "correlation 1"},
        {"FR.GELCORRELATION(2)", "User Correlation"}},
       {"1+1", "2+2", "4+3", "5+3"}},
      {{{"FR.NGEL", "2"}, {"FR.GELEFFECTS", "Yes"}}, {"1+1", "2+2", "5+3", "5+3"}},
  };
  for (const Case& c : cases) {
    Wrapper k(c.values);
    ASSERT_TRUE(k.s.Run()) << k.s.Errors();
    EXPECT_EQ(k.Order(), c.order) << c.values[1].second;
    EXPECT_EQ(qzhost::CheckStreams(k.r()), V{});
    EXPECT_EQ(k.r().setupResult, static_cast<int>(k.r().equations.size()));
  }
  Wrapper k(cases[2].values);
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  EXPECT_EQ(k.Members("QZ_GF_SET1"), V({"0", "1", "2", "3"}));
  EXPECT_EQ(k.Stream(*k.Named(4)[0]),
            "[20] GF(1) [22] FR.GELPARAMETERS(1,a1) [19] 1 [21] FR.GELPARAMETERS(1,a2) [24] [19] 1e-05 XP "
            "FR.GELPARAMETERS(1,a3)");
  const std::string a = "FR.GELPARAMETERS(3,";
  EXPECT_EQ(k.Stream(*k.Named(5)[0]),
            "[20] GF(3) [24] [19] 1e-05 [21] [22] [19] " + a + "a1) [21] " + a + "a2) TK [20] 1 [21] " + a +
                "a9) XP [36] [15] [19] [19] [21] [19] " + a + "a3) [21] " + a + "a4) TK XP [21] [19] " + a +
                "a5) [21] " + a + "a6) TK [40] XP [21] [19] " + a + "a7) [21] " + a + "a8) TK [24] XP 3 " + a +
                "a10)");
}

// At XP = 0 the first correlation is a1 / (1 + a2 1e-5^a3), the second
// (1e-5 + a1 + a2 TK)^a10.
TEST(FreeRadical2, CorrelationsVanishAtTheirValueWithoutPolymer) {
  Wrapper k(Values{{"FR.NGEL", "2"}, {"FR.GELEFFECTS", "Yes"}, {"FR.GELCORRELATION(1)", "Correlation 1"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto p = [&](int n, const char* name, double value) {
    k.s.State("W", "FR.GELPARAMETERS(" + std::to_string(n) + "," + name + ")", value);
  };
  k.s.State("W", "XP", 0.0);
  k.s.State("W", "TK", 350.0);
  p(1, "a1", 2.0);
  p(1, "a2", 3.0);
  p(1, "a3", 0.5);
  p(2, "a1", 0.25);
  p(2, "a2", 0.001);
  p(2, "a10", 2.0);
  k.s.State("W", "GF(1)", 2.0 / (1 + 3.0 * std::pow(1e-5, 0.5)));
  k.s.State("W", "GF(2)", std::pow(1e-5 + (0.25 + 0.001 * 350.0), 2.0));
  EXPECT_NEAR(k.Residual(*k.Named(4)[0]), 0.0, 1e-15);
  EXPECT_NEAR(k.Residual(*k.Named(5)[0]), 0.0, 1e-15);
  k.s.State("W", "T", 76.85);
  EXPECT_NEAR(k.Residual(*k.Named(1)[0]), 0.0, 1e-12);
  k.s.State("W", "GF(0)", 1.0);
  EXPECT_EQ(k.Residual(*k.Named(2)[0]), 0.0);
}

// The mechanism reads the wrapper's structure: its rate constants take the
// wrapper's factors by number, and a number the wrapper has no factor for is
// an error naming the element.
TEST(FreeRadical2, TheMechanismReadsTheSameStructureAndTheWrappersFactors) {
  Values values = {{"FR.NMON", "1"},  {"FR.MONOMER(1)", "M"}, {"FR.SEGMON(M)", "P"},
                   {"FR.NGEL", "2"},  {"FR.REACTION(PROPAGATION)", "Yes"},
                   {"FR.GEL_CP(CP,M,M)", "2"}};
  Wrapper k(values, {"M", "P"}, {{"POLYMER", "P"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  ASSERT_TRUE(k.s.Run()) << k.s.Errors();
  auto& mech = k.mechanism();
  auto propagation = qztest::Equations(mech, "QZ_Eqn13");
  ASSERT_EQ(propagation.size(), 1u);
  EXPECT_EQ(qztest::NonZeros(mech, *propagation[0]).back(), "GF(2)");
  // The mechanism's factor is the wrapper's own element.
  k.s.State("W", "GF(2)", 0.625);
  EXPECT_EQ(k.s.Value("W", "FRM.GF(2)"), 0.625);
  EXPECT_EQ(qzhost::CheckStreams(mech), V{});

  values.back().second = "7";
  Wrapper stray(values, {"M", "P"}, {{"POLYMER", "P"}, {"POLY-ATT", "ZMOM,SFLOW"}});
  EXPECT_FALSE(stray.s.Run());
  EXPECT_NE(stray.s.Errors().find("GF(7) has no element"), std::string::npos) << stray.s.Errors();
}

// The holders over the block and its mechanism name their identity, and the
// array a distributed plug-in holds the block in makes each element
// registered on itself, its mechanism inside.
TEST(FreeRadical2, HoldersNameTheIdentitiesAndTheArrayMakesTheBlock) {
  EXPECT_STREQ(QZ_External<QZ_FRMECH2>().ExternalTypeName(), "Model FRMECH2\tV11");
  EXPECT_STREQ(QZ_Virtual<QZ_FRMECH2>().VirtualBaseType(), "Model FRMECH2\tV11");
  EXPECT_STREQ(QZ_Virtual<QZ_FREERADICAL2>().VirtualBaseType(), "Model FREERADICAL2\tV11");
  QZ_ARRAY_I<QZ_FREERADICAL2, QZ_FREERADICAL2> array;
  QZ_Type* element = array.NewElement();
  ASSERT_NE(element, nullptr);
  auto* model = dynamic_cast<QZ_FREERADICAL2*>(element);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->PropertyCount(), 24);
  EXPECT_EQ(model->Property(0)->Parent(), model);
  EXPECT_EQ(model->FRM.PropertyCount(), 75);
  EXPECT_EQ(model->FRM.Property(0)->Parent(), &model->FRM);
  element->AddRef();
  element->Release();
}

}  // namespace
