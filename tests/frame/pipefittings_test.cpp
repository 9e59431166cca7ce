// Pipe fittings, driven through its exported factory inside an enclosing
// model that declares the counts and the connection style it links to.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "host/holders.h"
#include "tests/support/support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;

const V kCounts = {"BRCHTEENO", "BUTVALNO", "ELBOWNO", "GATVALNO", "LDIAM", "STRTEENO"};

struct Fittings {
  Sheet s;
  // `style` null: FITCONNECT keeps its type's default (an empty text).
  explicit Fittings(const char* style) {
    s.Add(Models(), "PIPEFITTINGS", "F");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("F", "PIPE", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("F", error)) << error;
    if (style) s.Set("F", "FITCONNECT", style);
  }
  qzhost::ModelRecord& r() { return s.Record("F"); }
};

TEST(PipeFittings, RegistersItsLinksFirstThenItsLengths) {
  Fittings f("Screwed");
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  QZ_ModelType* m = f.r().model;
  V names, types;
  for (int i = 0; i < m->PropertyCount(); ++i) {
    const QZ_Containable* p = m->Property(i);
    names.push_back(p->Name());
    types.push_back(p->TypeName());
    EXPECT_EQ(p->Direction(), 0) << p->Name();
    EXPECT_EQ(p->Parent(), m) << p->Name();
    std::string n = p->Name();
    const char* want = n == "L" ? "Pipe length"
                       : n == "XLENGTH" ? "Equivalent length of fittings"
                       : n == "DIAM" ? "Pipe diameter"
                                     : nullptr;
    if (want)
      EXPECT_STREQ(p->Description(), want);
    else
      EXPECT_EQ(p->Description(), nullptr) << n;
  }
  EXPECT_EQ(names, (V{"BRCHTEENO", "BUTVALNO", "ELBOWNO", "FITCONNECT", "GATVALNO", "LDIAM",
                      "STRTEENO", "XLIN", "L", "XLENGTH", "DIAM", "XELBI", "XSTRTEEI", "XBRHTEEI",
                      "XELBO", "XSTRTEEO", "XBRHTEEO", "XGATE", "XBUTT", "XOTHER"}));
  EXPECT_EQ(V(types.begin(), types.begin() + 8),
            (V{"QZ_External<QZ_CONSTANT>", "QZ_External<QZ_CONSTANT>", "QZ_External<QZ_CONSTANT>",
               "QZ_External<QZ_STRINGPARAMETER>", "QZ_External<QZ_CONSTANT>",
               "QZ_External<QZ_CONSTANT>", "QZ_External<QZ_CONSTANT>", "QZ_LENGTH"}));
  EXPECT_STREQ(qzhost::Through(m->Property(0))->TypeName(), "QZ_CONSTANT");

  // One assignment, the first ordinal: the model binds no global.
  ASSERT_EQ(f.r().assignments.size(), 1u);
  EXPECT_EQ(f.r().assignments[0].ordinal, 1);
  EXPECT_EQ(qzhost::PathOf(f.r().assignments[0].target, m), "L");
  EXPECT_EQ(f.r().assignments[0].value.ValueType(), QZ_VT_INTEGER);
  EXPECT_EQ(f.s.Value("F", "L"), 0.0);
}

// name, group, stream of each equation, the three of statement 7 with the
// style's factors.
std::vector<std::tuple<std::string, int, std::string>> Expected(const char* elbow,
                                                                const char* straight,
                                                                const char* branch) {
  std::vector<std::tuple<std::string, int, std::string>> out = {
      {"ini_length", 1, "[20] XLIN [21] 2.4051 [21] [19] 1.0 [21] 39.372 DIAM [24] DIAM 0.1975"},
      {"ini_elbow_len", 2, "[20] XELBI [21] XLIN ELBOWNO"},
      {"ini_strtee_len", 3, "[20] XSTRTEEI [21] XLIN STRTEENO"},
      {"ini_brchtee_len", 4, "[20] XBRHTEEI [21] XLIN BRCHTEENO"},
      {"gateval_len", 5, "[20] XGATE [21] 0.1 [21] XLIN GATVALNO"},
      {"Butterval_len", 6, "[20] XBUTT [21] 0.8 [21] XLIN BUTVALNO"},
  };
  if (elbow) {
    out.push_back({"elbow_len", 7, std::string("[20] XELBO [21] ") + elbow + " XELBI"});
    out.push_back({"strtee_len", 7, std::string("[20] XSTRTEEO [21] ") + straight + " XSTRTEEI"});
    out.push_back({"brchtee_len", 7, std::string("[20] XBRHTEEO [21] ") + branch + " XBRHTEEI"});
  }
  out.push_back({"miscld_len", 8, "[20] XOTHER [21] DIAM LDIAM"});
  out.push_back({"equiv_len", 9,
                 "[20] XLENGTH [19] [19] L XELBO [19] [19] XSTRTEEO XBRHTEEO [19] [19] XGATE "
                 "XBUTT XOTHER"});
  return out;
}

struct Style {
  const char* value;  // null: the default, an empty text
  const char* elbow;  // the factors, or null for no equations of statement 7
  const char* straight;
  const char* branch;
};

const std::vector<Style> kStyles = {
    {"Flanged-Welded", "0.18", "0.1", "0.45"}, {"Screwed", "0.45", "0.15", "0.7"},
    {"screwed", "0.45", "0.15", "0.7"},        {"FLANGED-welded", "0.18", "0.1", "0.45"},
    {"Welded", nullptr, nullptr, nullptr},     {"Screwed ", nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

TEST(PipeFittings, PushesTheEquationsOfEachConnectionStyle) {
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.value ? style.value : "(default)");
    Fittings f(style.value);
    ASSERT_TRUE(f.s.Run()) << f.s.Errors();
    auto& r = f.r();
    auto want = Expected(style.elbow, style.straight, style.branch);
    ASSERT_EQ(r.equations.size(), want.size());
    EXPECT_EQ(r.setupResult, style.elbow ? 11 : 8);
    EXPECT_EQ(r.jacResult, style.elbow ? 11 : 8);
    for (std::size_t i = 0; i < want.size(); ++i) {
      const auto& e = r.equations[i];
      EXPECT_EQ(e.index, static_cast<int>(i));
      EXPECT_EQ(e.name, std::get<0>(want[i]));
      EXPECT_EQ(e.group - r.firstGroup, std::get<1>(want[i])) << e.name;
      EXPECT_EQ(qztest::Text(r, e.stream), std::get<2>(want[i]));
      // Every constant is a real; every variable a non-zero, in push order.
      V operands;
      for (const auto& t : e.stream) {
        EXPECT_NE(t.kind, qzhost::Token::Int) << e.name;
        if (t.kind == qzhost::Token::Var) operands.push_back(qzhost::TokenText(t, r.model));
      }
      EXPECT_EQ(qztest::NonZeros(r, e), operands) << e.name;
    }
  }
}

// The lengths of a consistent state, from the diameter, the counts and the
// style's factors.
struct State {
  double diam = 0.1, length = 50.0, elbows = 4, straight = 2, branch = 1, gates = 3,
         butterflies = 1, ldiam = 20;
  double fe = 0.0, fs = 0.0, fb = 0.0;  // the style's factors
  std::map<std::string, double> Lengths(double xelbo_, double xstrteeo_, double xbrhteeo_) const {
    double xlin = 2.4051 * (1.0 + 39.372 * diam) * std::pow(diam, 0.1975);
    std::map<std::string, double> v = {
        {"XLIN", xlin},        {"XELBI", xlin * elbows},     {"XSTRTEEI", xlin * straight},
        {"XBRHTEEI", xlin * branch}, {"XGATE", 0.1 * xlin * gates},
        {"XBUTT", 0.8 * xlin * butterflies}, {"XOTHER", diam * ldiam}};
    v["XELBO"] = xelbo_ >= 0 ? xelbo_ : fe * v["XELBI"];
    v["XSTRTEEO"] = xstrteeo_ >= 0 ? xstrteeo_ : fs * v["XSTRTEEI"];
    v["XBRHTEEO"] = xbrhteeo_ >= 0 ? xbrhteeo_ : fb * v["XBRHTEEI"];
    v["XLENGTH"] = length + v["XELBO"] + v["XSTRTEEO"] + v["XBRHTEEO"] + v["XGATE"] +
                   v["XBUTT"] + v["XOTHER"];
    return v;
  }
  void Apply(Sheet& s, const std::map<std::string, double>& lengths) const {
    s.State("F", "DIAM", diam);
    s.State("F", "L", length);
    const double counts[] = {branch, butterflies, elbows, gates, ldiam, straight};
    for (std::size_t i = 0; i < kCounts.size(); ++i) s.State("F", kCounts[i], counts[i]);
    for (const auto& [name, value] : lengths) s.State("F", name, value);
  }
};

TEST(PipeFittings, ResidualsVanishAtAConsistentState) {
  struct Case {
    const char* style;
    double fe, fs, fb;
    bool zeroCounts;
  };
  for (const Case& c : {Case{"Flanged-Welded", 0.18, 0.1, 0.45, false},
                        Case{"Screwed", 0.45, 0.15, 0.7, false},
                        Case{"Screwed", 0.45, 0.15, 0.7, true}}) {
    SCOPED_TRACE(c.style);
    Fittings f(c.style);
    ASSERT_TRUE(f.s.Run()) << f.s.Errors();
    State st;
    st.fe = c.fe;
    st.fs = c.fs;
    st.fb = c.fb;
    if (c.zeroCounts) st.elbows = st.straight = st.branch = st.gates = st.butterflies = st.ldiam = 0;
    auto lengths = st.Lengths(-1, -1, -1);
    if (c.zeroCounts) {
      EXPECT_EQ(lengths["XLENGTH"], st.length);
    }
    st.Apply(f.s, lengths);
    auto res = qzhost::ActiveResiduals(f.r(), {});
    ASSERT_EQ(res.size(), 11u);
    for (const auto& [index, value] : res) EXPECT_NEAR(value, 0.0, 1e-12) << index;
    // The other style's factors leave the elbows' equation unbalanced.
    f.s.State("F", "XELBO", (c.fe == 0.18 ? 0.45 : 0.18) * lengths["XELBI"]);
    if (!c.zeroCounts) {
      EXPECT_GT(std::fabs(qzhost::ActiveResiduals(f.r(), {})[6]), 1e-3);
    }
  }
}

// With no style of the two, the fittings' lengths come from outside and the
// total still adds them up.
TEST(PipeFittings, AnotherStyleLeavesTheFittingLengthsToTheEnclosingModel) {
  Fittings f("Welded");
  ASSERT_TRUE(f.s.Run()) << f.s.Errors();
  State st;
  auto lengths = st.Lengths(1.25, 0.5, 2.0);
  st.Apply(f.s, lengths);
  auto res = qzhost::ActiveResiduals(f.r(), {});
  ASSERT_EQ(res.size(), 8u);
  for (const auto& [index, value] : res) EXPECT_NEAR(value, 0.0, 1e-12) << index;
}

TEST(PipeFittings, AloneItGetsAClearErrorBeforeSetDims) {
  Sheet s;
  s.Add(Models(), "PIPEFITTINGS", "F");
  EXPECT_FALSE(s.Run());
  for (const auto& name : {"BRCHTEENO", "FITCONNECT", "STRTEENO"})
    EXPECT_NE(s.Errors().find(std::string("unlinked F: external ") + name +
                              ": the model is not inside another model"),
              std::string::npos)
        << s.Errors();
  EXPECT_EQ(s.Record("F").rounds, 0);
  EXPECT_TRUE(s.Record("F").assignments.empty());
  EXPECT_TRUE(s.Record("F").equations.empty());
}

TEST(PipeFittings, QzhostShowsItInsideAnEnclosingModel) {
  const std::string lib = " --library \"" + std::string(QZMODELS_PATH) + "\"";
  auto count = [](const std::string& out) {
    int n = 0;
    for (std::size_t at = out.find("\nequation "); at != std::string::npos;
         at = out.find("\nequation ", at + 1))
      ++n;
    return n;
  };
  auto plain = qztest::RunQzhost("show PIPEFITTINGS --enclosing" + lib);
  EXPECT_EQ(plain.code, 0) << plain.err;
  EXPECT_EQ(count(plain.out), 8) << plain.out;
  EXPECT_NE(plain.out.find("property 4 FITCONNECT QZ_External<QZ_STRINGPARAMETER> dir 0\n"),
            std::string::npos);
  EXPECT_NE(plain.out.find("equation 1 \"ini_elbow_len\" group +2\n"
                           "  nonzeros XELBI XLIN ELBOWNO\n"
                           "  stream [20] XELBI [21] XLIN ELBOWNO\n"),
            std::string::npos)
      << plain.out;

  auto screwed = qztest::RunQzhost("show PIPEFITTINGS --enclosing --set FITCONNECT=Screwed" + lib);
  EXPECT_EQ(screwed.code, 0) << screwed.err;
  EXPECT_EQ(count(screwed.out), 11) << screwed.out;
  EXPECT_NE(screwed.out.find("equation 6 \"elbow_len\" group +7\n"
                             "  nonzeros XELBO XELBI\n"
                             "  stream [20] XELBO [21] 0.45 XELBI\n"),
            std::string::npos)
      << screwed.out;

  auto alone = qztest::RunQzhost("show PIPEFITTINGS" + lib);
  EXPECT_EQ(alone.code, 1);
  EXPECT_NE(alone.err.find("unlinked PIPEFITTINGS: external ELBOWNO: the model is not inside "
                           "another model"),
            std::string::npos)
      << alone.err;
  auto early = qztest::RunQzhost("show PIPEFITTINGS --set FITCONNECT=Screwed" + lib);
  EXPECT_EQ(early.code, 1);
  EXPECT_NE(early.err.find("--set FITCONNECT=Screwed: \"FITCONNECT\": external FITCONNECT: the "
                           "model is not inside another model"),
            std::string::npos)
      << early.err;
  // Links that name a type the host cannot make.
  auto peer = qztest::RunQzhost("show PEERPROBE --enclosing --library \"" +
                                std::string(QZTESTMODELS_PATH) + "\"");
  EXPECT_EQ(peer.code, 1);
  EXPECT_NE(peer.err.find("--enclosing: PEER (QZ_External<QZ_PROBECHILD>): the host has no type "
                          "QZ_PROBECHILD"),
            std::string::npos)
      << peer.err;
}

}  // namespace
