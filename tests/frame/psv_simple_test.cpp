// The simple relief-valve flux, driven through its exported factory as a
// host drives it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/memory.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

TEST(PsvSimple, RegistersItsTenPropertiesInMemberOrder) {
  Sheet s;
  QZ_ModelType* m = s.Add(Models(), "PSV_SIMPLE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  struct Row {
    const char* name;
    const char* type;
    const char* description;
  };
  std::vector<Row> want = {
      {"DPMAX", "QZ_Global", "Pressure drop upper limit (bar)"},
      {"DPMIN", "QZ_Global", nullptr},
      {"EPS", "QZ_Global", nullptr},
      {"UCF8", "QZ_Global", nullptr},
      {"P_DROP", "QZ_PRESS_DIFF", nullptr},
      {"PDROPC", "QZ_PRESS_DROP", "Limited pressure drop"},
      {"FLUX", "QZ_FLUX_MASS", nullptr},
      {"MW", "QZ_MOLWEIGHT", nullptr},
      {"RHO", "QZ_DENS_MOL", nullptr},
      {"AREA_RATIO", "QZ_CONSTANT", nullptr},
  };
  ASSERT_EQ(m->PropertyCount(), static_cast<int>(want.size()));
  for (int i = 0; i < m->PropertyCount(); ++i) {
    const QZ_Containable* p = m->Property(i);
    EXPECT_STREQ(p->Name(), want[i].name);
    EXPECT_STREQ(p->TypeName(), want[i].type);
    if (want[i].description)
      EXPECT_STREQ(p->Description(), want[i].description);
    else
      EXPECT_EQ(p->Description(), nullptr) << p->Name();
    EXPECT_EQ(p->Direction(), 0);
    EXPECT_EQ(p->Parent(), m);
  }
  EXPECT_STREQ(s.Flowsheet().Global("DPMAX")->TypeName(), "QZ_REALPARAMETER");
}

TEST(PsvSimple, AssignsTheFourGlobalsWithOrdinalsOneToFour) {
  Sheet s;
  s.Add(Models(), "PSV_SIMPLE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("PSV_SIMPLE");
  ASSERT_EQ(r.assignments.size(), 4u);
  V targets, values;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& a = r.assignments[i];
    EXPECT_EQ(a.ordinal, static_cast<int>(i) + 1);
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.context, 1);
    EXPECT_EQ(a.status, QZ_AssignApplied);
    targets.push_back(a.target->Name());
    values.push_back(a.value.Text());
  }
  EXPECT_EQ(targets, (V{"DPMAX", "DPMIN", "EPS", "UCF8"}));
  EXPECT_EQ(values, (V{"5000.0", "0.0", "1e-05", "1e-05"}));
  EXPECT_EQ(s.Flowsheet().Global("EPS")->Real(), 1e-05);
}

TEST(PsvSimple, PushesTheLimiterAndTheMassFlux) {
  Sheet s;
  s.Add(Models(), "PSV_SIMPLE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  auto& r = s.Record("PSV_SIMPLE");
  ASSERT_EQ(r.equations.size(), 2u);
  EXPECT_EQ(r.setupResult, 2);
  EXPECT_EQ(r.jacResult, 2);

  const auto& limit = r.equations[0];
  EXPECT_EQ(limit.name, "DP_Limited[1]");
  EXPECT_EQ(limit.group - r.firstGroup, 1);
  EXPECT_TRUE(limit.procedure);
  EXPECT_EQ(qztest::Tokens(r, limit.stream), (V{"[proc PLIMIT 1]", "PDROPC", "P_DROP"}));

  const auto& flux = r.equations[1];
  EXPECT_EQ(flux.name, "MassFlux");
  EXPECT_EQ(flux.index, 1);
  EXPECT_EQ(flux.group - r.firstGroup, 2);
  EXPECT_EQ(qztest::Tokens(r, flux.stream),
            (V{"[20]", "[22]", "[21]", "FLUX", "[20]", "1", "[21]", "AREA_RATIO", "AREA_RATIO",
               "[21]", "2.0", "MW", "[22]", "[21]", "[22]", "PDROPC", "UCF8", "RHO", "[19]",
               "FLUX", "EPS"}));
  EXPECT_EQ(qztest::NonZeros(r, flux),
            (V{"FLUX", "AREA_RATIO", "AREA_RATIO", "MW", "PDROPC", "UCF8", "RHO", "FLUX", "EPS"}));
  // The literals keep their forms.
  EXPECT_EQ(flux.stream[5].kind, qzhost::Token::Int);
  EXPECT_EQ(flux.stream[10].kind, qzhost::Token::Real);
  // The procedure's two non-zeros and the equation's nine, and a pattern
  // entry for each.
  EXPECT_EQ(r.declaredNonZeros, 11);
}

// A consistent state: the residuals vanish.
TEST(PsvSimple, ResidualsVanishAtAConsistentState) {
  struct Case {
    double pDrop, areaRatio;
    double pLimited;  // the pressure drop held within [0, 5000]
  };
  for (const Case& c : {Case{2.0, 0.5, 2.0}, Case{6000.0, 0.0, 5000.0}, Case{-3.0, 0.3, 0.0}}) {
    Sheet s;
    s.Add(Models(), "PSV_SIMPLE");
    ASSERT_TRUE(s.Run()) << s.Errors();
    const double mw = 18.0, rho = 55.0, ucf8 = 1e-5, eps = 1e-5;
    // FLUX*(FLUX + EPS)*(1 - AR^2) = 2*MW*RHO*PDROPC/UCF8
    double rhs = 2.0 * mw * rho * c.pLimited / ucf8 / (1.0 - c.areaRatio * c.areaRatio);
    double flux = (-eps + std::sqrt(eps * eps + 4.0 * rhs)) / 2.0;
    s.State("PSV_SIMPLE", "P_DROP", c.pDrop);
    s.State("PSV_SIMPLE", "PDROPC", c.pLimited);
    s.State("PSV_SIMPLE", "MW", mw);
    s.State("PSV_SIMPLE", "RHO", rho);
    s.State("PSV_SIMPLE", "AREA_RATIO", c.areaRatio);
    s.State("PSV_SIMPLE", "FLUX", flux);
    auto res = qzhost::ActiveResiduals(s.Record("PSV_SIMPLE"), {});
    ASSERT_EQ(res.size(), 2u);
    EXPECT_NEAR(res[0], 0.0, 1e-12) << c.pDrop;
    EXPECT_NEAR(res[1], 0.0, 1e-9 * std::max(1.0, flux)) << c.pDrop;
    // A flux off by one percent leaves a residual.
    s.State("PSV_SIMPLE", "FLUX", flux * 1.01 + 1.0);
    EXPECT_GT(std::fabs(qzhost::ActiveResiduals(s.Record("PSV_SIMPLE"), {})[1]), 1e-3);
  }
}

TEST(PsvSimple, ZeroFluxGivesAFiniteResidual) {
  Sheet s;
  s.Add(Models(), "PSV_SIMPLE");
  ASSERT_TRUE(s.Run()) << s.Errors();
  s.State("PSV_SIMPLE", "FLUX", 0.0);
  s.State("PSV_SIMPLE", "PDROPC", 2.0);
  s.State("PSV_SIMPLE", "RHO", 50.0);
  double r = qzhost::ActiveResiduals(s.Record("PSV_SIMPLE"), {})[1];
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_NEAR(r, -(2.0 / 1e-5) * 50.0 / 1e-5, 1e-3);
}

TEST(PsvSimple, TwoInstancesShareTheGlobalsAndGiveEveryBlockBack) {
  auto before = qzhost::Allocator();
  {
    Sheet s;
    s.Add(Models(), "PSV_SIMPLE", "V1");
    s.Add(Models(), "PSV_SIMPLE", "V2");
    ASSERT_TRUE(s.Run()) << s.Errors();
    EXPECT_EQ(s.Flowsheet().GlobalCount(), 4);
    for (const char* b : {"V1", "V2"}) {
      auto& r = s.Record(b);
      ASSERT_EQ(r.assignments.size(), 4u);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.assignments[static_cast<std::size_t>(i)].ordinal, i + 1);
        EXPECT_EQ(r.assignments[static_cast<std::size_t>(i)].target,
                  s.Flowsheet().Global(r.assignments[static_cast<std::size_t>(i)].target->Name()));
      }
    }
    // Their groups do not overlap.
    EXPECT_EQ(s.Record("V2").firstGroup, s.Record("V1").firstGroup + 2);
    EXPECT_GT(qzhost::Allocator().liveBlocks, before.liveBlocks);
  }
  auto after = qzhost::Allocator();
  EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  EXPECT_EQ(after.liveBytes, before.liveBytes);
}

TEST(PsvSimple, AValueGivenFromOutsideWinsOverTheModels) {
  Sheet s;
  s.Add(Models(), "PSV_SIMPLE");
  s.Set("PSV_SIMPLE", "DPMAX", "300");
  ASSERT_TRUE(s.Run()) << s.Errors();
  EXPECT_EQ(s.Flowsheet().Global("DPMAX")->Real(), 300.0);
  auto& a = s.Record("PSV_SIMPLE").assignments[0];
  EXPECT_EQ(a.ordinal, 1);
  EXPECT_EQ(a.status, QZ_AssignOverridden);
}

TEST(PsvSimple, AFailedAllocationInTheFactoryGivesNullAndLeaksNothing) {
  auto factory = reinterpret_cast<QZ_ModelType* (*)()>(Models().Symbol("PSV_SIMPLEFactory"));
  ASSERT_NE(factory, nullptr);
  auto before = qzhost::Allocator();
  qzhost::FailAllocationAt(1);
  EXPECT_EQ(factory(), nullptr);
  qzhost::FailAllocationAt(0);
  EXPECT_EQ(qzhost::Allocator().liveBlocks, before.liveBlocks);
  // The next one is whole, holds the factory's one reference, and goes back.
  QZ_ModelType* m = factory();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->RefCount(), 1u);
  m->Release();
  EXPECT_EQ(qzhost::Allocator().liveBlocks, before.liveBlocks);
}

TEST(PsvSimple, AGlobalThatCannotBeMadeStopsTheRunBeforeSetDims) {
  auto factory = reinterpret_cast<QZ_ModelType* (*)()>(Models().Symbol("PSV_SIMPLEFactory"));
  QZ_ModelType* m = factory();
  ASSERT_NE(m, nullptr);
  qzhost::Flowsheet fs;
  qzhost::FailAllocationAt(1);  // the first global's new instance
  auto& r = fs.Add("B", m);
  qzhost::FailAllocationAt(0);
  EXPECT_FALSE(fs.Run());
  ASSERT_FALSE(fs.Errors().empty());
  EXPECT_NE(fs.Errors()[0].find("unlinked B: global DPMAX could not be created"), std::string::npos)
      << fs.Errors()[0];
  EXPECT_EQ(r.rounds, 0);
  EXPECT_TRUE(r.assignments.empty());
}

TEST(PsvSimple, IdentityAndAnswersOfTheFrame) {
  auto factory = reinterpret_cast<QZ_ModelType* (*)()>(Models().Symbol("PSV_SIMPLEFactory"));
  QZ_ModelType* m = factory();
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->QZ_DefaultDESCRIPTION(), "Model PSV_SIMPLE\tV11");
  struct Case {
    const char* name;
    bool want;
  };
  for (const Case& c : {Case{"Model PSV_SIMPLE\tV11", true}, Case{"model psv_simple\tv11", true},
                        Case{"Model PSV_SIMPLE V11", false}, Case{"Model PSV_SIMPLE\tV12", false},
                        Case{"Model GENERICMODEL\tV11", true}, Case{"Model INLETMIXER\tV11", false}})
    EXPECT_EQ(m->ContainerDerivesFrom(c.name), c.want) << c.name;
  EXPECT_EQ(m->Residuals(nullptr, 0, 0), 0);
  EXPECT_EQ(m->Jacobian(nullptr, 5, 7), 0);
  m->Release();
}

}  // namespace
