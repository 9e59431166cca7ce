#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/opcodes.h"
#include "host/session.h"

namespace {

using qzhost::Token;
using Stream = std::vector<Token>;

Token Op(int code) {
  Token t;
  t.kind = Token::Op;
  t.code = code;
  return t;
}
Token I(int n) {
  Token t;
  t.kind = Token::Int;
  t.code = n;
  return t;
}
Token R(double x) {
  Token t;
  t.kind = Token::Real;
  t.real = x;
  return t;
}
Token S(const char* s) {
  Token t;
  t.kind = Token::Text;
  t.text = s;
  return t;
}
Token Var(QZ_VarParam& v) {
  Token t;
  t.kind = Token::Var;
  t.var = &v;
  return t;
}

TEST(Evaluator, EveryOperatorCode) {
  struct Case {
    const char* what;
    Stream s;
    double want;
  };
  const double e = std::exp(1.0);
  std::vector<Case> cases = {
      {"plus", {Op(1), R(2.5)}, 2.5},
      {"and", {Op(5), I(1), I(0)}, 0.0},
      {"or", {Op(6), I(1), I(0)}, 1.0},
      {"equal", {Op(8), I(2), R(2.0)}, 1.0},
      {"greater", {Op(9), I(3), I(2)}, 1.0},
      {"less", {Op(10), I(3), I(2)}, 0.0},
      {"greater or equal", {Op(11), I(2), I(2)}, 1.0},
      {"less or equal", {Op(12), I(3), I(2)}, 0.0},
      {"not equal", {Op(13), I(3), I(2)}, 1.0},
      {"negate", {Op(15), R(4.0)}, -4.0},
      {"add", {Op(19), I(1), R(0.5)}, 1.5},
      {"subtract: first minus second", {Op(20), I(1), R(0.25)}, 0.75},
      {"multiply", {Op(21), I(3), R(0.5)}, 1.5},
      {"divide: first over second", {Op(22), I(1), I(4)}, 0.25},
      {"power: first raised to second", {Op(24), I(2), I(10)}, 1024.0},
      {"sine", {Op(26), R(std::numbers::pi / 2)}, 1.0},
      {"27 is the cosine", {Op(27), R(0.5)}, std::cos(0.5)},
      {"34 is tanh", {Op(34), R(0.5)}, std::tanh(0.5)},
      {"sqrt", {Op(35), I(9)}, 3.0},
      {"exp", {Op(36), I(1)}, e},
      {"ln", {Op(37), R(e)}, 1.0},
      {"log10", {Op(38), I(1000)}, 3.0},
      {"abs", {Op(39), R(-2.0)}, 2.0},
      {"square", {Op(40), I(-3)}, 9.0},
      {"sigma", {Op(44), I(1), I(2), I(3), Op(0)}, 6.0},
      {"empty sigma", {Op(44), Op(0)}, 0.0},
      {"product", {Op(45), I(2), I(3), I(4), Op(0)}, 24.0},
      {"max of a list", {Op(46), I(2), I(7), I(4), Op(0)}, 7.0},
      {"max of a list below the lowest finite", {Op(46), R(-HUGE_VAL), Op(0)},
       -1.7976931348623157e308},
      {"min of a list", {Op(47), I(2), I(7), I(-4), Op(0)}, -4.0},
      {"larger of two", {Op(98), I(2), I(7)}, 7.0},
      {"smaller of two", {Op(99), I(2), I(7)}, 2.0},
      {"nested lists", {Op(44), Op(44), I(1), I(2), Op(0), I(3), Op(0)}, 6.0},
  };
  qzhost::EvalContext ctx;
  for (const auto& c : cases) EXPECT_NEAR(qzhost::Evaluate(c.s, ctx), c.want, 1e-12) << c.what;
}

// The largest member of an empty list is the lowest finite number, so that
// a residual over it stays finite.
TEST(Evaluator, EmptyMaxIsTheLowestFiniteNumber) {
  qzhost::EvalContext ctx;
  EXPECT_EQ(qzhost::Evaluate({Op(46), Op(0)}, ctx), -1.7976931348623157e308);
  EXPECT_EQ(qzhost::Evaluate({Op(20), Op(46), Op(0), I(1)}, ctx), -1.7976931348623157e308);
}

TEST(Evaluator, SwitchFunctionsStayWithinMinusOneAndOne) {
  qzhost::EvalContext ctx;
  for (int code : {27, 34})
    for (double x : {-1e6, -3.0, 0.0, 3.0, 1e6}) {
      double y = qzhost::Evaluate({Op(code), R(x)}, ctx);
      EXPECT_GE(y, -1.0);
      EXPECT_LE(y, 1.0);
      double weight = qzhost::Evaluate({Op(21), R(0.5), Op(19), I(1), Op(code), R(x)}, ctx);
      EXPECT_GE(weight, 0.0);
      EXPECT_LE(weight, 1.0);
    }
}

TEST(Evaluator, TextComparisonIgnoresCase) {
  QZ_STRINGPARAMETER mode(true);
  mode.SetCurrentValue(SUValue("Equation"));
  qzhost::EvalContext ctx;
  EXPECT_EQ(qzhost::Evaluate({Op(8), S("EQUATION"), Var(mode)}, ctx), 1.0);
  EXPECT_EQ(qzhost::Evaluate({Op(13), S("Flat"), Var(mode)}, ctx), 1.0);
}

TEST(Evaluator, TimeAndDelayReadTheHistory) {
  QZ_REALVARIABLE x(true);
  x.SetCurrentValue(SUValue(100.0));
  qzhost::EvalContext ctx;
  ctx.time = 10.0;
  ctx.history = [&](const QZ_VarParam& v, double t) { return &v == &x ? 2.0 * t : -1.0; };
  EXPECT_EQ(qzhost::Evaluate({Op(55)}, ctx), 10.0);
  // x as it was 3 time units ago, plus the current x: 2*7 + 100.
  EXPECT_EQ(qzhost::Evaluate({Op(19), Op(57), Var(x), I(3), Var(x)}, ctx), 114.0);
  // TIME inside a delayed expression is the past time.
  EXPECT_EQ(qzhost::Evaluate({Op(57), Op(55), R(2.5)}, ctx), 7.5);
}

TEST(Evaluator, ADelayReachesBackNoFurtherThanTheStart) {
  QZ_REALVARIABLE x(true);
  qzhost::EvalContext ctx;
  ctx.history = [&](const QZ_VarParam&, double t) { return 2.0 * t; };
  struct Case {
    double start, time, delay, want;
  };
  for (const Case& c : {Case{0.0, 10.0, 3.0, 14.0}, Case{0.0, 2.0, 3.0, 0.0},
                        Case{0.0, 0.0, 5.0, 0.0}, Case{1.5, 4.0, 10.0, 3.0},
                        Case{1.5, 4.0, 2.5, 3.0}, Case{-2.0, 0.0, 1.0, -2.0}}) {
    ctx.start = c.start;
    ctx.time = c.time;
    EXPECT_EQ(qzhost::Evaluate({Op(57), Var(x), R(c.delay)}, ctx), c.want)
        << c.start << " " << c.time << " " << c.delay;
    // TIME inside the delayed expression is the time it is read at.
    EXPECT_EQ(qzhost::Evaluate({Op(57), Op(55), R(c.delay)}, ctx), c.want / 2.0);
  }
}

TEST(Evaluator, AMalformedStreamIsNotANumber) {
  qzhost::EvalContext ctx;
  EXPECT_TRUE(std::isnan(qzhost::Evaluate({Op(20), I(1)}, ctx)));
  EXPECT_TRUE(std::isnan(qzhost::Evaluate({I(1), I(2)}, ctx)));
  EXPECT_TRUE(std::isnan(qzhost::Evaluate({Op(77), I(2)}, ctx)));
}

TEST(OperatorTable, HoldsExactlyTheCodesOfTheStreamFormat) {
  std::vector<int> known;
  for (int code = 0; code < 128; ++code)
    if (qzhost::FindOp(code)) known.push_back(code);
  EXPECT_EQ(known, (std::vector<int>{0, 1, 5, 6, 8, 9, 10, 11, 12, 13, 15, 19, 20, 21, 22, 24, 26,
                                     27, 34, 35, 36, 37, 38, 39, 40, 44, 45, 46, 47, 55, 57, 98,
                                     99}));
  EXPECT_EQ(qzhost::FindOp(44)->arity, -1);
  EXPECT_EQ(qzhost::FindOp(55)->arity, 0);
  EXPECT_EQ(qzhost::FindOp(57)->arity, 2);
  EXPECT_EQ(static_cast<int>(QZ_Op::Subtract), 20);
}

}  // namespace
