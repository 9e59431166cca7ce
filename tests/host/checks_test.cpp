// The host's stream checks catch a model whose SetUpEquations and JacPattern
// disagree or whose streams are malformed. The models here are written by
// hand, without the frame, to commit each fault on purpose.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/session.h"
#include "stdlib/types.h"

namespace {

struct Hand : QZ_GENERICMODEL {
  QZ_PRESSURE X{true};
  QZ_PRESSURE Y{true};
  std::function<int(Hand&)> setUp;
  std::function<int(Hand&, long long*&, long long*&)> pattern;

  Hand() : QZ_GENERICMODEL(false, nullptr) {
    X.AddProperty(this, "X", nullptr, 0, false);
    Y.AddProperty(this, "Y", nullptr, 0, false);
  }
  int SetUpEquations() override { return setUp(*this); }
  int JacPattern(long long*& p, long long*& q, QZ_EquationType**) override {
    return pattern(*this, p, q);
  }
  QZ_ModelExtensions& x() { return *this; }
};

// The correct pair for one equation X - Y in group 1.
int GoodSetUp(Hand& m) {
  m.SetGroupLimits(1);
  m.AddNonZero(m.X);
  m.AddNonZero(m.Y);
  return m.SetLocalEqnCount(1);
}
int GoodPattern(Hand& m, long long*& p, long long*& q) {
  int count = 0;
  m.AddEquation("E", count, 1);
  m.x().AddOp(20, 0);
  m.x().AddTerm(m.X, p, q, 0);
  m.x().AddTerm(m.Y, p, q, 0);
  return count;
}

std::string Errors(qzhost::Flowsheet& fs) {
  std::string out;
  for (const auto& e : fs.Errors()) out += e + "\n";
  return out;
}

std::string RunHand(std::function<int(Hand&)> setUp,
                    std::function<int(Hand&, long long*&, long long*&)> pattern) {
  qzhost::Flowsheet fs;
  auto* m = new Hand;
  m->AddRef();
  m->setUp = std::move(setUp);
  m->pattern = std::move(pattern);
  fs.Add("B", m);
  fs.Run();
  return Errors(fs);
}

TEST(StreamChecks, AgreeingSidesPass) { EXPECT_EQ(RunHand(GoodSetUp, GoodPattern), ""); }

TEST(StreamChecks, CatchEachFault) {
  struct Case {
    const char* fault;
    std::function<int(Hand&)> setUp;
    std::function<int(Hand&, long long*&, long long*&)> pattern;
    const char* expect;
  };
  std::vector<Case> cases = {
      {"operands in another order",
       [](Hand& m) {
         m.SetGroupLimits(1);
         m.AddNonZero(m.Y);
         m.AddNonZero(m.X);
         return 1;
       },
       GoodPattern, "non-zeros [Y X] but pushed operands [X Y]"},
      {"an operand missing from the non-zeros",
       [](Hand& m) {
         m.SetGroupLimits(1);
         m.AddNonZero(m.X);
         return 1;
       },
       GoodPattern, "non-zeros [X] but pushed operands [X Y]"},
      {"another group",
       [](Hand& m) {
         m.SetGroupLimits(2);
         m.AddNonZero(m.X);
         m.AddNonZero(m.Y);
         return 1;
       },
       GoodPattern, "in group"},
      {"an operator short of operands", GoodSetUp,
       [](Hand& m, long long*& p, long long*& q) {
         int count = 0;
         m.AddEquation("E", count, 1);
         m.x().AddOp(20, 0);
         m.x().AddOp(21, 0);
         m.x().AddTerm(m.X, p, q, 0);
         m.x().AddTerm(m.Y, p, q, 0);
         return count;
       },
       "the stream ends inside an expression"},
      {"two expressions in one equation", GoodSetUp,
       [](Hand& m, long long*& p, long long*& q) {
         int count = 0;
         m.AddEquation("E", count, 1);
         m.x().AddTerm(m.X, p, q, 0);
         m.x().AddTerm(m.Y, p, q, 0);
         return count;
       },
       "more than one expression"},
      {"a list not closed", GoodSetUp,
       [](Hand& m, long long*& p, long long*& q) {
         int count = 0;
         m.AddEquation("E", count, 1);
         m.x().AddOp(44, 0);
         m.x().AddTerm(m.X, p, q, 0);
         m.x().AddTerm(m.Y, p, q, 0);
         return count;
       },
       "not closed by code 0"},
      {"an unknown operator", GoodSetUp,
       [](Hand& m, long long*& p, long long*& q) {
         int count = 0;
         m.AddEquation("E", count, 1);
         m.x().AddOp(23, 0);
         m.x().AddTerm(m.X, p, q, 0);
         m.x().AddTerm(m.Y, p, q, 0);
         return count;
       },
       "unknown operator code 23"},
      {"a stream for another equation", GoodSetUp,
       [](Hand& m, long long*& p, long long*& q) {
         int count = 0;
         m.AddEquation("E", count, 1);
         m.x().AddOp(20, 1);
         m.x().AddTerm(m.X, p, q, 0);
         m.x().AddTerm(m.Y, p, q, 0);
         return count;
       },
       "stream for equation 1 pushed while equation 0"},
      {"counts that differ",
       [](Hand& m) { return GoodSetUp(m) + 1; }, GoodPattern,
       "SetUpEquations counted 2 equations, JacPattern 1"},
      {"an equation the set-up did not register",
       [](Hand&) { return 0; }, GoodPattern, "JacPattern pushed more than SetUpEquations"},
      {"a non-zero outside any instance",
       [](Hand& m) {
         m.AddNonZero(m.X);
         return GoodSetUp(m);
       },
       GoodPattern, "AddNonZero outside an equation instance"},
      {"branches of unequal length",
       [](Hand& m) {
         m.SetGroupLimits(1);
         m.AddNonZero(m.X);
         m.AddConditional();
         m.AddConditional();
         return 1;
       },
       [](Hand& m, long long*& p, long long*& q) {
         int count = 0;
         m.AddEquation("T", count, 1);
         m.x().AddOp(1, 0);
         m.x().AddTerm(m.X, p, q, 0);
         m.AddConditional();
         m.x().AddCondExpress(0, "QZ_If1", 1);
         m.x().AddOp(9, 0);
         m.x().AddTerm(m.X, p, q, 0);
         m.x().AddTerm(m.Y, p, q, 0);
         m.x().EndCondExpress(0);
         count = 0;
         m.AddConditional();
         return 1;
       },
       "then-branch has 1 equations, else-branch 0"},
  };
  for (const auto& c : cases) {
    std::string errors = RunHand(c.setUp, c.pattern);
    EXPECT_NE(errors.find(c.expect), std::string::npos) << c.fault << ":\n" << errors;
  }
}

TEST(StreamChecks, APatternThatOverrunsIsReportedNotWritten) {
  std::string errors = RunHand(
      [](Hand& m) {
        m.SetGroupLimits(1);
        m.AddNonZero(m.X);
        return 1;
      },
      [](Hand& m, long long*& p, long long*& q) {
        int count = 0;
        m.AddEquation("E", count, 1);
        m.x().AddOp(20, 0);
        for (int i = 0; i < 50; ++i) {
          m.x().AddOp(19, 0);
          m.x().AddTerm(m.X, p, q, 0);
        }
        m.x().AddTerm(m.X, p, q, 0);
        m.x().AddTerm(m.Y, p, q, 0);
        return count;
      });
  EXPECT_NE(errors.find("pattern entry outside the host's pattern buffer"), std::string::npos)
      << errors;
}

TEST(StreamChecks, CallsWhileNoModelIsDrivenAreReported) {
  Hand m;
  m.SetGroupLimits(3);
  qzhost::Flowsheet fs;
  fs.Run();
  EXPECT_NE(Errors(fs).find("SetGroupLimits while the host drives no model"), std::string::npos);
}

}  // namespace
