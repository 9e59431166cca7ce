// The solids split: its stand-in routine keeps the mixture whole, as its
// holder passes the arguments (a composition, the salts flag, the solid and
// moisture compositions and the solid fraction).

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "stdlib/propprocedures.h"
#include "tests/procedures/fakes.h"

namespace {

using namespace qztest;

template <class P>
struct Local final : P {
  using P::P;
};

TEST(SolidsSplit, KeepsTheMixtureWholeWithOrWithoutSalts) {
  for (int salts : {1, 0}) {
    SCOPED_TRACE(salts);
    const std::vector<double> z = {0.25, 0.75};
    std::deque<QZ_REALVARIABLE> in, zs, zm;
    QZ_LOGICALPARAMETER flag;
    flag.SetCurrentValue(SUValue(salts != 0));
    QZ_REALVARIABLE sf;
    for (double x : z) {
      in.emplace_back();
      in.back().SetCurrentValue(SUValue(x));
      zs.emplace_back();
      zs.back().SetCurrentValue(SUValue(0.5));  // a guess the equations correct
      zm.emplace_back();
    }
    sf.SetCurrentValue(SUValue(0.3));
    QZ_COMPONENTLISTNAME list;
    QZ_StrSetValue names(nullptr);
    names.Add("WATER");
    names.Add("SALT");
    list.SetCurrentValue(names);
    Args args = [&](QZ_DynamicProcExtensions& a) {
      auto vector = [&](std::deque<QZ_REALVARIABLE>& v) {
        a.Argument();
        a.SetDimensionSize(static_cast<int>(v.size()));
        for (auto& e : v) a.Element(e);
      };
      vector(in);
      a.Argument(flag);
      vector(zs);
      vector(zm);
      a.Argument(sf);
    };
    auto p = Bind<Local<QZProc_PSOLSPLT>>(args, 0, &list);
    double r[5] = {};
    int at = 0;
    ASSERT_EQ(p->Residuals(r, at), 0);
    // Each residual is the variable less the routine's value.
    EXPECT_DOUBLE_EQ(r[0], 0.5);
    EXPECT_DOUBLE_EQ(r[1], 0.5);
    EXPECT_DOUBLE_EQ(r[2], 0.0 - 0.25);
    EXPECT_DOUBLE_EQ(r[3], 0.0 - 0.75);
    EXPECT_DOUBLE_EQ(r[4], 0.3);
  }
}

}  // namespace
