// The user-rate reaction block, driven through its exported factory.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/customreaction.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Block {
  Sheet s;
  explicit Block(int reactions, const char* basis = nullptr,
                 std::vector<std::string> components = {"A", "B", "C"}) {
    s.Add(Models(), "CUSTOMREACTION", "R");
    s.Components("R", components);
    s.Set("R", "NR", std::to_string(reactions));
    if (basis) s.Set("R", "CBASIS", basis);
  }
  qzhost::ModelRecord& r() { return s.Record("R"); }
  std::map<std::string, int> Counts() {
    std::map<std::string, int> out;
    for (const auto& e : r().equations) ++out[e.name];
    return out;
  }
};

TEST(CustomReaction, MembersInOrderWithTheirTypesAndDescriptions) {
  Block b(0);
  ASSERT_TRUE(b.s.Run()) << b.s.Errors();
  QZ_ModelType* m = b.r().model;
  V names, types;
  for (int i = 0; i < m->PropertyCount(); ++i) {
    names.push_back(m->Property(i)->Name());
    types.push_back(qzhost::PathOf(m->Property(i), nullptr) + ":" + m->Property(i)->TypeName());
  }
  EXPECT_EQ(names, (V{"T_MAX", "T_MIN", "UCF12", "UCF3", "UEC4", "WATERID", "T", "P", "Z", "RHO",
                      "MWC", "V", "RATE", "QTOT", "NR", "REACTIONS", "CBASIS", "COEF", "QH",
                      "CONC", "RATERXN", "MW"}));
  EXPECT_STREQ(m->Property(17)->TypeName(), "QZ_ARRAY_SI<QZ_NOTYPE,QZ_NOTYPE>");
  EXPECT_STREQ(m->Property(18)->TypeName(), "QZ_ARRAY_I<QZ_ENTH_MOL,QZ_ENTH_MOL>");
  EXPECT_STREQ(m->Property(16)->TypeName(), "QZ_CBASEVAL");
  EXPECT_STREQ(m->Property(12)->Description(), "Reaction rate");
  EXPECT_STREQ(m->Property(13)->Description(), "Duty from heats of reaction");
  EXPECT_STREQ(m->Property(0)->Description(), "Temperature upper limit (C)");
  EXPECT_EQ(m->Property(2)->Description(), nullptr);
}

TEST(CustomReaction, AssignmentsWithTheirOrdinals) {
  Block b(2);
  ASSERT_TRUE(b.s.Run()) << b.s.Errors();
  std::vector<std::string> got;
  for (const auto& a : b.r().assignments)
    got.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, b.r().model) + "=" +
                  a.value.Text());
  ASSERT_EQ(got.size(), 9u + 6 + 6 + 2 + 2);
  EXPECT_EQ(V(got.begin(), got.begin() + 10),
            (V{"1 T_MAX=9726.85", "2 T_MIN=-253.15", "3 UCF12=273.15", "4 UCF3=1e+05",
               "5 UEC4=8.31433", "6 WATERID=\"Water\"", "7 T.UPPER=9726.85", "8 T.LOWER=-253.15",
               "9 REACTIONS={1,2}", "10 COEF(A,1).SPEC=Fixed"}));
  EXPECT_EQ(got[15], "11 COEF(A,1)=0");
  EXPECT_EQ(got.back(), "13 QH(2)=0");
  EXPECT_EQ(b.s.Value("R", "T.UPPER"), 9726.85);
}

TEST(CustomReaction, EquationsOfEveryBasis) {
  struct Case {
    const char* basis;
    std::vector<std::string> components;
    const char* name;  // of the concentration equations, or none
    const char* stream;  // of the first of them
  };
  for (const Case& c : std::vector<Case>{
           {"Mole fraction", {"A", "B", "C"}, "QZ_Eqn1", "[20] CONC(A) Z(A)"},
           {"mass FRACTION", {"A", "B", "C"}, "QZ_Eqn2", "[20] CONC(A) [22] [21] Z(A) MWC(A) MW"},
           {"Molarity", {"A", "B", "C"}, "QZ_Eqn3", "[20] CONC(A) [21] Z(A) RHO"},
           {"Molality", {"A", "Water", "C"}, "QZ_Eqn4",
            "[20] CONC(A) [22] [21] 1000.0 Z(A) [21] Z(Water) MWC(Water)"},
           {"Molality", {"A", "B", "C"}, nullptr, nullptr},
           {"Partial pressure", {"A", "B", "C"}, "QZ_Eqn5", "[20] CONC(A) [21] [21] Z(A) P UCF3"},
           {"Mass concentration", {"A", "B", "C"}, "QZ_Eqn6",
            "[20] CONC(A) [21] [21] Z(A) RHO MWC(A)"},
       }) {
    SCOPED_TRACE(c.basis);
    Block b(2, c.basis, c.components);
    ASSERT_TRUE(b.s.Run()) << b.s.Errors();
    auto counts = b.Counts();
    int concentrations = c.name ? counts[c.name] : 0;
    EXPECT_EQ(concentrations, c.name ? 3 : 0);
    EXPECT_EQ(counts["QZ_Eqn7"], 2);
    EXPECT_EQ(counts["QZ_Eqn8"], 3);
    EXPECT_EQ(counts["QZ_Eqn9"], 1);
    // components (or none) + reactions + components + 1
    EXPECT_EQ(b.r().setupResult, concentrations + 2 + 3 + 1);
    if (c.name) {
      const auto& first = *qztest::Equations(b.r(), c.name)[0];
      EXPECT_EQ(qztest::Text(b.r(), first.stream), c.stream);
      EXPECT_EQ(first.group - b.r().firstGroup, 1);
    }
  }
}

TEST(CustomReaction, RatesAndDuty) {
  Block b(2);
  ASSERT_TRUE(b.s.Run()) << b.s.Errors();
  auto& r = b.r();
  const auto& rate = *qztest::Equations(r, "QZ_Eqn8")[1];
  EXPECT_EQ(qztest::Text(r, rate.stream),
            "[20] RATE(B) [44] [21] RATERXN(1) COEF(B,1) [21] RATERXN(2) COEF(B,2) [0]");
  EXPECT_EQ(qztest::NonZeros(r, rate), (V{"RATE(B)", "RATERXN(1)", "COEF(B,1)", "RATERXN(2)", "COEF(B,2)"}));
  EXPECT_EQ(rate.group - r.firstGroup, 3);
  const auto& duty = *qztest::Equations(r, "QZ_Eqn9")[0];
  EXPECT_EQ(qztest::Text(r, duty.stream), "[20] QTOT [44] [21] QH(1) RATERXN(1) [21] QH(2) RATERXN(2) [0]");
  EXPECT_EQ(duty.group - r.firstGroup, 4);
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "QZ_Eqn7")[0]->stream), "[1] RATERXN(1)");
}

TEST(CustomReaction, NoReactions) {
  Block b(0);
  ASSERT_TRUE(b.s.Run()) << b.s.Errors();
  auto counts = b.Counts();
  EXPECT_EQ(counts.count("QZ_Eqn7"), 0u);
  EXPECT_EQ(qztest::Text(b.r(), qztest::Equations(b.r(), "QZ_Eqn8")[0]->stream), "[20] RATE(A) [44] [0]");
  EXPECT_EQ(b.r().setupResult, 3 + 0 + 3 + 1);
}

// A consistent state: the residuals vanish; the helpers give the sums.
TEST(CustomReaction, ResidualsVanishAtAConsistentState) {
  Block b(2, "Mass fraction");
  ASSERT_TRUE(b.s.Run()) << b.s.Errors();
  const std::map<std::string, double> z{{"A", 0.2}, {"B", 0.3}, {"C", 0.5}};
  const std::map<std::string, double> mw{{"A", 18.0}, {"B", 44.0}, {"C", 2.0}};
  const double mix = 18.0 * 0.2 + 44.0 * 0.3 + 2.0 * 0.5;
  const double rates[] = {1.5, -0.25};
  const double heats[] = {-0.1, 0.04};
  const std::map<std::string, std::vector<double>> coef{
      {"A", {-1.0, 0.0}}, {"B", {1.0, -2.0}}, {"C", {0.0, 1.0}}};
  b.s.State("R", "MW", mix);
  for (const auto& [c, x] : z) {
    b.s.State("R", "Z(" + c + ")", x);
    b.s.State("R", "MWC(" + c + ")", mw.at(c));
    b.s.State("R", "CONC(" + c + ")", x * mw.at(c) / mix);
    double sum = 0.0;
    for (int j = 0; j < 2; ++j) {
      b.s.State("R", "COEF(" + c + "," + std::to_string(j + 1) + ")", coef.at(c)[j]);
      sum += rates[j] * coef.at(c)[j];
    }
    b.s.State("R", "RATE(" + c + ")", sum);
  }
  double duty = 0.0;
  for (int j = 0; j < 2; ++j) {
    b.s.State("R", "RATERXN(" + std::to_string(j + 1) + ")", rates[j]);
    b.s.State("R", "QH(" + std::to_string(j + 1) + ")", heats[j]);
    duty += heats[j] * rates[j];
  }
  b.s.State("R", "QTOT", duty);
  auto residuals = qzhost::ActiveResiduals(b.r(), {});
  for (const auto& [index, res] : residuals) {
    const std::string name = b.r().equations[static_cast<std::size_t>(index)].name;
    if (name == "QZ_Eqn7") {
      EXPECT_NE(res, 0.0);  // its own equations want every rate zero
      continue;
    }
    EXPECT_NEAR(res, 0.0, 1e-12) << name << " " << index;
  }
  auto* model = static_cast<QZ_CUSTOMREACTION*>(b.r().model);
  EXPECT_NEAR(model->Sigma0000000023D030D0(), duty, 1e-15);
  QZ_StringSetIter it(QZ_StrSetValue("B\""));
  ASSERT_TRUE(it.Next());
  EXPECT_NEAR(model->Sigma0000000023D02990(it), 1.5 * 1.0 + -0.25 * -2.0, 1e-15);
}

TEST(CustomReaction, QzhostShowsIt) {
  auto p = qztest::RunQzhost("show CUSTOMREACTION --components A,B,C --set NR=2 --library \"" +
                             std::string(QZMODELS_PATH) + "\"");
  EXPECT_EQ(p.code, 0) << p.err;
  EXPECT_NE(p.out.find("assign 9 REACTIONS = {1,2}\n"), std::string::npos) << p.out;
  EXPECT_NE(p.out.find("equation 8 \"QZ_Eqn9\" group +4\n"), std::string::npos) << p.out;
}

}  // namespace
