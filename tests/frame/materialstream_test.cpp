// The material stream, driven through its factory.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "stdlib/stdprocedures.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

struct Stream {
  Sheet s;
  explicit Stream(std::vector<std::string> components, bool in = true, bool out = true) {
    s.Add(Models(), "MATERIALSTREAMKDX", "S");
    s.Components("S", components);
    std::string error;
    if (in) {
      EXPECT_TRUE(s.Flowsheet().Connect("S", "IN_F", {}, error)) << error;
    }
    if (out) {
      EXPECT_TRUE(s.Flowsheet().Connect("S", "OUT_P", {}, error)) << error;
    }
  }
  qzhost::ModelRecord& r() { return s.Record("S"); }
  V Names() {
    V out;
    for (const auto& e : r().equations) out.push_back(e.name);
    return out;
  }
};

TEST(MaterialStream, NothingWhenNeitherPortIsConnected) {
  Stream st({"A", "B"}, false, false);
  ASSERT_TRUE(st.s.Run()) << st.s.Errors();
  EXPECT_TRUE(st.r().equations.empty());
  EXPECT_TRUE(st.r().setup.empty()) << st.r().setup.size();
  EXPECT_EQ(st.r().setupResult, 0);
  EXPECT_EQ(st.r().declaredNonZeros, 0);
  QZ_ModelType* m = st.r().model;
  EXPECT_EQ(m->PropertyCount(), 17);
  EXPECT_EQ(m->Property(15)->HostPortKind(), 0);
  EXPECT_EQ(m->Property(15)->Direction(), 4);
  EXPECT_EQ(m->Property(16)->Direction(), 8);
}

TEST(MaterialStream, FifteenPlusThreeEquationsPerComponentWhenConnected) {
  for (int n : {1, 3}) {
    std::vector<std::string> comps;
    for (int i = 0; i < n; ++i) comps.push_back(std::string(1, static_cast<char>('A' + i)));
    for (bool inOnly : {false, true}) {
      Stream st(comps, true, !inOnly);
      ASSERT_TRUE(st.s.Run()) << st.s.Errors();
      int own = 0, procedure = 0;
      for (const auto& e : st.r().equations) (e.procedure ? procedure : own) += 1;
      EXPECT_EQ(own, 15 + 3 * n) << n;
      EXPECT_EQ(procedure, n) << n;
      for (const auto& e : st.r().equations) EXPECT_EQ(e.group - st.r().firstGroup, 1);
    }
  }
}

TEST(MaterialStream, TheMolarWeightsComeFromTheProcedure) {
  Stream st({"WATER", "METHANE"});
  ASSERT_TRUE(st.s.Run()) << st.s.Errors();
  const auto& first = st.r().equations[0];
  ASSERT_TRUE(first.procedure);
  EXPECT_EQ(first.name, "QZ_Eqn1[1_1]");
  EXPECT_EQ(first.procFlag, 1);
  EXPECT_EQ(first.procStatement, 769640672);
  EXPECT_EQ(qztest::Text(st.r(), st.r().equations[1].stream), "[proc PMOLWEIGHTS 2] MWC(METHANE)");
}

TEST(MaterialStream, TheFlowSpecChoosesTheBranch) {
  struct Case {
    bool frFixed, fmrFixed;
    V names;
  };
  for (const Case& c : std::vector<Case>{{false, false, {"QZ_Eqn10", "QZ_Eqn11"}},
                                         {true, false, {"QZ_Eqn6", "QZ_Eqn7"}},
                                         {false, true, {"QZ_Eqn8", "QZ_Eqn9"}},
                                         {true, true, {"QZ_Eqn6", "QZ_Eqn7"}}}) {
    Stream st({"A"});
    if (c.frFixed) st.s.Set("S", "FR.SPEC", "Fixed");
    if (c.fmrFixed) st.s.Set("S", "FMR.SPEC", "Fixed");
    ASSERT_TRUE(st.s.Run()) << st.s.Errors();
    V names = st.Names();
    EXPECT_EQ(V(names.begin() + 5, names.begin() + 7), c.names) << c.frFixed << c.fmrFixed;
  }
}

TEST(MaterialStream, AnEmptyComponentListHasNoProcedureAndAMolarWeightOf75) {
  Stream st({});
  ASSERT_TRUE(st.s.Run()) << st.s.Errors();
  EXPECT_EQ(st.s.Value("S", "NCOMP"), 0.0);
  EXPECT_EQ(st.Names(), (V{"QZ_Eqn2", "QZ_Eqn3", "QZ_Eqn4", "QZ_Eqn5", "QZ_Eqn10", "QZ_Eqn11",
                           "QZ_Eqn12", "QZ_Eqn14", "QZ_Eqn15", "QZ_Eqn17", "QZ_Eqn18", "QZ_Eqn19",
                           "QZ_Eqn21", "QZ_Eqn22", "QZ_Eqn23"}));
  EXPECT_EQ(qztest::Text(st.r(), st.r().equations[0].stream),
            "[20] MW [19] [44] [0] [21] 75.0 [98] [20] 1 [44] [0] 0");
  st.s.State("S", "MW", 75.0);
  EXPECT_EQ(qzhost::ActiveResiduals(st.r(), {})[0], 0.0);
}

// A consistent state: every equation, the procedure's included, vanishes.
TEST(MaterialStream, ResidualsVanishAtAConsistentState) {
  for (double share : {1.0, 0.9, 1.2}) {
    SCOPED_TRACE(share);
    Stream st({"WATER", "METHANE"});
    ASSERT_TRUE(st.s.Run()) << st.s.Errors();
    const std::map<std::string, double> z{{"WATER", 0.25 * share}, {"METHANE", 0.75 * share}};
    double mw = 0.0, total = 0.0;
    for (const auto& [c, x] : z) {
      double mwc = qzhost::MolarWeight(c.c_str());
      st.s.State("S", "MWC(" + c + ")", mwc);
      st.s.State("S", "IN_F.Z(" + c + ")", x);
      st.s.State("S", "OUT_P.Z(" + c + ")", x);
      st.s.State("S", "ZN(" + c + ")", x);
      mw += mwc * x;
      total += x;
    }
    mw += 75.0 * std::max(1.0 - total, 0.0);
    double zsum = 0.0;
    for (const auto& [c, x] : z) zsum += qzhost::MolarWeight(c.c_str()) * x;
    for (const auto& [c, x] : z)
      st.s.State("S", "ZMN(" + c + ")", total * x * qzhost::MolarWeight(c.c_str()) / (1e-05 + zsum));
    const double f = 12.0, v = 0.5, t = 40.0, p = 3.0, h = -0.2, frac = 1.0;
    st.s.State("S", "MW", mw);
    st.s.State("S", "F", f);
    st.s.State("S", "FR", f);
    st.s.State("S", "FM", f * mw);
    st.s.State("S", "FMR", f * mw);
    st.s.State("S", "RHO", 1.0 / v);
    st.s.State("S", "RHOM", mw / v);
    st.s.State("S", "T", t);
    st.s.State("S", "P", p);
    for (const char* port : {"IN_F", "OUT_P"}) {
      std::string pre = std::string(port) + ".";
      st.s.State("S", pre + "F", f);
      st.s.State("S", pre + "V", v);
      st.s.State("S", pre + "T", t);
      st.s.State("S", pre + "P", p);
      st.s.State("S", pre + "H", h);
      st.s.State("S", pre + "FRAC", frac);
    }
    auto names = qzhost::ActiveEquations(st.r(), {});
    for (const auto& [index, residual] : qzhost::ActiveResiduals(st.r(), {}))
      EXPECT_NEAR(residual, 0.0, 1e-9) << names[index];
    if (share == 0.9) {
      EXPECT_NEAR(mw - (18.01528 * 0.225 + 16.04246 * 0.675), 7.5, 1e-12);
    }
  }
}

}  // namespace
