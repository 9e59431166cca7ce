// What the stand-in routine libraries share: argument lists, reading a call
// by its list, and numbers that carry their derivatives; and the host's own
// routines, which check a call's element counts as the stand-ins do.

#include "stdlib/routinecall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/properties.h"
#include "stdlib/stdprocedures.h"

namespace {

using i64 = std::int64_t;
using qzhost::CallArguments;
using qzhost::Dual;
using qzhost::ReadRules;
using qzhost::RoutineArg;

std::vector<std::pair<int, int>> Pairs(const std::vector<RoutineArg>& args) {
  std::vector<std::pair<int, int>> v;
  for (const RoutineArg& a : args) v.emplace_back(a.type, a.dims);
  return v;
}

TEST(RoutineCall, ArgumentListsAsWritten) {
  using P = std::vector<std::pair<int, int>>;
  struct Case {
    const char* text;
    P inputs, outputs;
  };
  for (const Case& c : std::vector<Case>{
           {"S I R*3 R1 : R R2",
            {{5, 0}, {2, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 1}},
            {{4, 0}, {4, 2}}},
           {"R1*2 I1 : R*2", {{4, 1}, {4, 1}, {2, 1}}, {{4, 0}, {4, 0}}},
           {"R*12 S", {{4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0},
                       {4, 0}, {4, 0}, {4, 0}, {5, 0}},
            {}},
           {": R", {}, {{4, 0}}},
           {"", {}, {}},
       }) {
    qzhost::RoutineArgs a = qzhost::ParseArguments(c.text);
    EXPECT_EQ(Pairs(a.inputs), c.inputs) << c.text;
    EXPECT_EQ(Pairs(a.outputs), c.outputs) << c.text;
  }
}

// A call laid out by hand for "S I R1 S1 : R R1": a text, an integer, a real
// vector of two and a text array of two in; a real and a real vector of
// three out. The argument buffer starts a few slots into `cells`, so that a
// slot before the first can be read.
struct HandCall {
  std::vector<double> cells = std::vector<double>(48, 0.0);
  double* buffer = cells.data() + 8;
  std::vector<i64> inDims{2, 2}, outDims{3};
  std::vector<i64> inOffsets{10, 15, 16, 18}, outOffsets{30, 31};  // the first at slot 0
  i64 status = 1, word = 0, hostCount = 0, inputs = 6, outputs = 4, type = 0;

  HandCall() {
    Text(0, "Tabular ");
    const i64 seven = 7;
    std::memcpy(&buffer[5], &seven, sizeof seven);
    buffer[6] = 1.5;
    buffer[7] = -2.0;
    // The array's two pointer slots, then its fields.
    char* fields = reinterpret_cast<char*>(&buffer[10]);
    for (int i = 0; i < 2; ++i) {
      char* field = fields + 40 * i;
      std::memcpy(reinterpret_cast<char*>(&buffer[8 + i]), &field, sizeof field);
    }
    Text(10, std::string("Ab\0\0z", 5));
    Text(15, "c", '\0');
  }
  void Text(int slot, const std::string& text, char pad = ' ') {
    char* field = reinterpret_cast<char*>(&buffer[slot]);
    std::memset(field, pad, 40);
    std::memcpy(field, text.data(), text.size());
  }
  qzhost::RoutineCall Call() {
    return {buffer,  inDims.data(), buffer,  outDims.data(), inOffsets.data(), outOffsets.data(),
            &status, &word,         nullptr, &hostCount,     nullptr,          &outputs,
            &inputs, &type};
  }
};

double Length(const std::string& text) { return static_cast<double>(text.size()); }

TEST(RoutineCall, ACallReadByItsList) {
  HandCall h;
  CallArguments a;
  ASSERT_TRUE(qzhost::ReadCall(h.Call(), "S I R1 S1 : R R1", ReadRules{Length}, a));
  EXPECT_EQ(h.status, 1) << "a call that can be read is left to its routine";
  // Trailing blanks and nulls go; a null inside a text stays.
  EXPECT_EQ(a.in.x, (std::vector<double>{7.0, 7.0, 1.5, -2.0, 5.0, 1.0}));
  EXPECT_EQ(a.in.Text(0), "Tabular");
  EXPECT_EQ(a.in.Int(1), 7);
  EXPECT_EQ(a.in.Real(2, 1), -2.0);
  EXPECT_EQ(a.in.Text(3, 0), std::string("Ab\0\0z", 5));
  EXPECT_EQ(a.in.Text(3, 1), "c");
  std::vector<i64> firsts, counts;
  for (const auto& p : a.in.at) {
    firsts.push_back(p.first);
    counts.push_back(p.count);
  }
  EXPECT_EQ(firsts, (std::vector<i64>{0, 1, 2, 4}));
  EXPECT_EQ(counts, (std::vector<i64>{1, 1, 2, 2}));
  EXPECT_EQ(a.in.Size(2, 0), 2);
  ASSERT_EQ(a.out.size(), 2u);
  EXPECT_EQ(a.out[0].slot, 20);
  EXPECT_EQ(a.out[1].slot, 21);
  EXPECT_EQ(a.out[1].first, h.buffer + 21);
  EXPECT_EQ(a.out[1].count, 3);
  EXPECT_EQ(a.outputElements, 4);
}

// Each fault fails the call; the rules a library chooses refuse what they
// name and nothing else.
TEST(RoutineCall, CallsThatCannotBeRead) {
  const ReadRules plain{.textNumber = Length};
  const ReadRules strict{.textNumber = Length, .finiteReals = true, .offsetsFromFirst = true};
  struct Case {
    const char* what;
    void (*change)(HandCall&);
    bool plain, strict;  // whether each reads it
  };
  for (const Case& c : std::vector<Case>{
           {"as laid out", [](HandCall&) {}, true, true},
           {"an input element more", [](HandCall& h) { ++h.inputs; }, false, false},
           {"an input element fewer", [](HandCall& h) { --h.inputs; }, false, false},
           {"an output element more", [](HandCall& h) { ++h.outputs; }, false, false},
           {"a negative size", [](HandCall& h) { h.outDims[0] = -1; }, false, false},
           {"a size beyond any buffer",
            [](HandCall& h) {
              h.inDims[0] = i64{1} << 41;
              h.inputs = (i64{1} << 41) + 4;
            },
            false, false},
           {"a real not a number", [](HandCall& h) { h.buffer[7] = std::nan(""); }, true, false},
           {"an infinite real", [](HandCall& h) { h.buffer[6] = INFINITY; }, true, false},
           {"an input before the first", [](HandCall& h) { h.inOffsets[1] = 9; }, true, false},
           {"an output before the first", [](HandCall& h) { h.outOffsets[0] = 9; }, true, false},
       }) {
    for (bool isStrict : {false, true}) {
      HandCall h;
      c.change(h);
      CallArguments a;
      const bool read =
          qzhost::ReadCall(h.Call(), "S I R1 S1 : R R1", isStrict ? strict : plain, a);
      const bool want = isStrict ? c.strict : c.plain;
      EXPECT_EQ(read, want) << c.what << (isStrict ? " (strict)" : "");
      EXPECT_EQ(h.status, want ? 1 : -1) << c.what << (isStrict ? " (strict)" : "");
    }
  }
  HandCall h;
  CallArguments a;
  EXPECT_FALSE(qzhost::ReadCall(h.Call(), "S I R1 S1 : R R1", ReadRules{}, a))
      << "a text where the library takes none";
  EXPECT_EQ(h.status, -1);
}

// f(a, b) = (a b - a / b + 3) a at a = 2, b = 4: 21, with df/da = 18 and
// df/db = 4.25; with respect to a third input c, nothing.
template <int N>
Dual<N> F(const Dual<N>& a, const Dual<N>& b) {
  return (a * b - a / b + 3.0) * a;
}

TEST(RoutineCall, DerivativesKeptForEveryInputOrOnlyWhereTheyAre) {
  const Dual<3> dense = F(Dual<3>::Input(2.0, 0), Dual<3>::Input(4.0, 1));
  const Dual<> sparse = F(Dual<>::Input(2.0, 0), Dual<>::Input(4.0, 1));
  EXPECT_DOUBLE_EQ(dense.v, 21.0);
  EXPECT_EQ(sparse.v, dense.v);
  double denseRow[3] = {7.0, 7.0, 7.0}, sparseRow[3] = {7.0, 7.0, 7.0};
  dense.StoreDerivatives(denseRow);
  sparse.StoreDerivatives(sparseRow);
  EXPECT_DOUBLE_EQ(denseRow[0], 18.0);
  EXPECT_DOUBLE_EQ(denseRow[1], 4.25);
  EXPECT_EQ(denseRow[2], 0.0);
  EXPECT_EQ(sparseRow[0], denseRow[0]);
  EXPECT_EQ(sparseRow[1], denseRow[1]);
  EXPECT_EQ(sparseRow[2], 7.0) << "no derivative kept for an input it does not depend on";

  // A zero slope passes on no derivative, however large the argument's.
  Dual<2> big = Dual<2>::Input(1.0, 0) / Dual<2>(1e-300) / Dual<2>(1e-300);
  EXPECT_FALSE(big.Finite());
  EXPECT_TRUE(Dual<2>::Chain(big, 1.0, 0.0).Finite());
  EXPECT_TRUE(qzhost::Sqrt(Dual<2>::Input(4.0, 1)).Finite());
  EXPECT_FALSE(qzhost::Sqrt(Dual<2>::Input(0.0, 1)).Finite());
}

// Each routine of the standard procedures serves a call whose input and
// output element counts are its arguments' (here over a list of two
// components) and fails one with a count more or fewer.
TEST(StdRoutines, CountsOtherThanTheArgumentsFailTheCall) {
  QZ_COMPONENTLISTNAME list;
  list.SetCurrentValue(QZ_StrSetValue("WATER\"BENZENE\""));
  list.BeginPropertiesCall();
  struct Case {
    const char* name;
    int inputArgs;
    i64 inSize, outSize, inputs, outputs;  // vector sizes, element counts
  };
  const Case cases[] = {{"PLIMIT", 3, 0, 0, 3, 1},
                        {"PMOLWEIGHTS", 0, 0, 2, 0, 2},
                        {"PDENS_MASS_LIQ", 3, 2, 0, 4, 1},
                        {"PACT_COEFF_LIQ", 3, 2, 2, 4, 2}};
  for (const Case& c : cases) {
    QZ_ProcedureRoutine routine = nullptr;
    for (const auto& r : qzhost::StdRoutines())
      if (std::string(r.name) == c.name) routine = r.routine;
    ASSERT_NE(routine, nullptr) << c.name;
    for (const auto& [di, dout] : {std::pair<i64, i64>{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      double cells[8] = {20.0, 1.0, 0.5, 0.5};  // T, P and the mole fractions; X, LO and HI
      i64 inDims[1] = {c.inSize}, outDims[1] = {c.outSize}, offsets[4] = {0, 1, 2, 4};
      i64 status = 1, word = 0, hostCount = 0, type = 0;
      i64 inputs = c.inputs + di, outputs = c.outputs + dout;
      routine(cells, inDims, cells, outDims, offsets, offsets + c.inputArgs, &status, &word,
              nullptr, &hostCount, nullptr, &outputs, &inputs, &type);
      EXPECT_EQ(status, di == 0 && dout == 0 ? 0 : -1) << c.name << " " << di << " " << dout;
    }
  }
  list.EndPropertiesCall();
}

}  // namespace
