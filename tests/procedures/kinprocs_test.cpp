// The procedures over a component list with the host's stand-ins of their
// routine library: names, tables and levels of all twenty classes, the
// buffer a routine sees, the equations a statement registers, the properties
// call around every run, and the values and forward-difference rows that
// come back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "procedures/kinprocs.h"
#include "stdlib/kinroutines.h"
#include "stdlib/stdprocedures.h"
#include "tests/procedures/statement.h"

namespace {

using namespace qztest;
using V = std::vector<std::string>;

void SetList(QZ_COMPONENTLISTNAME& list, const V& components) {
  std::string text;
  for (const auto& c : components) text += c + "\"";
  list.SetCurrentValue(QZ_StrSetValue(text.c_str()));
}

// ---------------------------------------------------------------------------
// The arguments of a statement, made from a class's tables: per scalar a text
// parameter, an integer parameter or a real variable (the solver's), per
// array element a real variable; size(position, dimension) sizes each array.

double TextValue(const std::string& text) {
  double sum = 0.0;
  for (unsigned char c : text) sum += c;
  return sum / 100.0;
}

struct TableArgs : StatementArgs {
  std::vector<double> values;     // every input element as the stand-ins read it
  std::vector<bool> solver;       // whether it is a solver variable
  std::vector<QZ_VarParam*> outputs;

  template <class P>
  void Fill(const std::function<int(int, int)>& size) {
    for (int p = 0; p < P::TotalArgs(); ++p) {
      Position pos;
      for (int d = 0; d < P::Dimensions(p); ++d) pos.sizes.push_back(size(p, d));
      int n = 1;
      for (int s : pos.sizes) n *= s;
      const bool input = p < P::InputArgs();
      for (int i = 0; i < n; ++i) {
        QZ_VarParam* v = nullptr;
        int k = static_cast<int>(texts.size() + ints.size() + reals.size());
        if (input && pos.sizes.empty() && P::Type(p) == 5) {
          char text[16];
          std::snprintf(text, sizeof text, "T%d", k);
          v = &texts.emplace_back();
          v->SetCurrentValue(SUValue(static_cast<const char*>(text)));
          values.push_back(TextValue(text));
        } else if (input && pos.sizes.empty() && P::Type(p) == 2) {
          v = &ints.emplace_back();
          v->SetCurrentValue(SUValue(k % 2));
          values.push_back(k % 2);
        } else {
          double x = input ? 0.05 + 0.1 * (k % 10) : 0.0;
          v = &reals.emplace_back();
          v->SetCurrentValue(SUValue(x));
          if (input) values.push_back(x);
        }
        if (input) solver.push_back(v->IsSolverVariable());
        else outputs.push_back(v);
        pos.elements.push_back(v);
      }
      at.push_back(pos);
    }
  }

  int SolverInputs() const {
    int n = 0;
    for (bool s : solver) n += s;
    return n;
  }
};

// What the user stand-ins compute: output element j from the input values,
// and its derivative with respect to input element e.
double Weight(std::size_t e, std::size_t j) { return 1.0 / (1.0 + static_cast<double>((e + 2 * j) % 7)); }

double UserOutput(const std::vector<double>& v, std::size_t j) {
  double y = static_cast<double>(j + 1);
  for (std::size_t e = 0; e < v.size(); ++e) y += Weight(e, j) * (v[e] + std::sin(v[e]) / 4.0);
  return y;
}

double UserSlope(const std::vector<double>& v, std::size_t e, std::size_t j) {
  return Weight(e, j) * (1.0 + std::cos(v[e]) / 4.0);
}

// The stand-in's molar enthalpy of a component.
double Enthalpy(const char* component, double t, double p, int phase) {
  const double m = qzhost::MolarWeight(component);
  return -0.1 - 0.002 * m + (30.0 + 2.5 * m) * 1e-6 * (t - 25.0) +
         (phase == 1 ? 0.02 + 0.0003 * m : 1e-7 * m * (p - 1.01325));
}

// ---------------------------------------------------------------------------
// A stand-in routine watched: each run notes the innermost properties call
// and may look at the arguments; then the stand-in runs. The stand-in is
// registered again when the watch ends.

class Watch {
 public:
  explicit Watch(const std::string& name)
      : m_standIn(FindStandIn(qzhost::FluxionRoutines(), name)),
        m_fake(m_standIn, [this](RoutineArgs& r) { Run(r); }) {}

  std::vector<const QZ_COMPONENTLISTNAME*> lists;  // per run
  std::vector<int> depths;                          // of that list, per run
  std::function<void(RoutineArgs&)> before, after;

 private:
  void Run(RoutineArgs& r) {
    QZ_COMPONENTLISTNAME* list = qzhost::PropertiesCallList();
    lists.push_back(list);
    depths.push_back(list ? list->PropertiesCallDepth() : 0);
    if (before) before(r);
    r.Pass(m_standIn.routine);
    if (after) after(r);
  }

  qzhost::LibraryRoutine m_standIn;
  FakeRoutine m_fake;
};

// ---------------------------------------------------------------------------
// The twenty classes.

struct ClassRow {
  const char* routine;
  const char* dll;
  int inputs, outputs, dims, level;
  bool ownPostcall;
  int mode;  // what its callers give (0 where it has none)
  void (*check)(const ClassRow&);
};

// Every array's first dimension over the three components, a second one
// over two elements.
int Sizes(int, int d) { return d == 0 ? 3 : 2; }

template <class P>
void CheckClass(const ClassRow& row) {
  SCOPED_TRACE(row.routine);
  const bool enthalpy = std::strcmp(row.routine, "QL81IF_spenth_molar") == 0;

  // Tables.
  EXPECT_EQ(P::InputArgs(), row.inputs);
  EXPECT_EQ(P::OutputArgs(), row.outputs);
  EXPECT_EQ(P::TotalArgs(), row.inputs + row.outputs);
  int dims = 0;
  for (int p = 0; p < P::TotalArgs(); ++p) {
    dims += P::Dimensions(p);
    EXPECT_TRUE(P::Type(p) == 2 || P::Type(p) == 4 || P::Type(p) == 5) << p;
    EXPECT_TRUE(p < P::InputArgs() || P::Type(p) == 4) << "outputs are reals: " << p;
  }
  EXPECT_EQ(dims, row.dims);
  for (int p = 0; p < P::InputArgs(); ++p) EXPECT_EQ(P::IsVariableInput(p), !enthalpy) << p;
  for (int p : {-1, P::TotalArgs()}) {
    EXPECT_EQ(P::Type(p), 0);
    EXPECT_EQ(P::Dimensions(p), 0);
  }
  EXPECT_FALSE(P::IsVariableInput(P::InputArgs()));

  // Names and the list, through copies and assignments.
  QZ_COMPONENTLISTNAME list, other;
  SetList(list, {"WATER", "METHANE", "BENZENE"});
  P p(true, row.mode, &list);
  EXPECT_STREQ(p.ProcedureName(), row.routine);
  EXPECT_STREQ(p.DLLName(), row.dll);
  EXPECT_EQ(p.ComponentListName(), &list);
  P copy(p);
  P moved(std::move(copy));
  EXPECT_EQ(copy.ComponentListName(), &list);
  EXPECT_EQ(moved.ComponentListName(), &list);
  P assigned(true, row.mode, &other);
  assigned = p;
  EXPECT_EQ(assigned.ComponentListName(), &list);
  P moveAssigned(true, row.mode, nullptr);
  moveAssigned = std::move(assigned);
  EXPECT_EQ(moveAssigned.ComponentListName(), &list);
  EXPECT_EQ(assigned.ComponentListName(), &list);

  // The stand-in is there for the class's level only.
  EXPECT_EQ(p.EnsureCompatibleDLLLoaded(row.level), 0);
  EXPECT_EQ(p.EnsureCompatibleDLLLoaded(3 - row.level), QZ_ProcedureType::kIncompatible);

  // Values, forward differences and the post-call, each run in the list's
  // properties call.
  TableArgs pass;
  pass.Fill<P>(Sizes);
  Watch watch(row.routine);
  auto bound = Bind<P>(pass.Pass(), row.mode, &list, Storage::Host);
  const std::size_t m = pass.outputs.size();
  std::vector<double> r(m);
  int at = 0;
  ASSERT_EQ(bound->Residuals(r.data(), at), 0);
  ASSERT_EQ(at, static_cast<int>(m));
  const int columns = pass.SolverInputs();
  std::vector<double> rows(m * (1 + columns));
  at = 0;
  ASSERT_EQ(bound->Jacobian(rows.data(), at), 0);
  ASSERT_EQ(at, static_cast<int>(rows.size()));
  if (!enthalpy) {
    for (std::size_t j = 0; j < m; ++j) {
      EXPECT_NEAR(r[j], -UserOutput(pass.values, j), 1e-12 * UserOutput(pass.values, j)) << j;
      const double* row_j = &rows[j * (1 + columns)];
      EXPECT_EQ(row_j[0], 1.0);
      int c = 0;
      for (std::size_t e = 0; e < pass.values.size(); ++e) {
        if (!pass.solver[e]) continue;
        double want = -UserSlope(pass.values, e, j);
        EXPECT_NEAR(row_j[1 + c++], want, 1e-5 * std::fabs(want)) << "output " << j << " input " << e;
      }
    }
  }
  EXPECT_EQ(bound->Postcall(true), 0);
  const std::size_t runs = 1 + columns + (row.ownPostcall ? 1 : 0);
  EXPECT_EQ(watch.lists, std::vector<const QZ_COMPONENTLISTNAME*>(runs, &list));
  EXPECT_EQ(watch.depths, std::vector<int>(runs, 1));
  EXPECT_EQ(list.PropertiesCallDepth(), 0);
  int postcalls = 0;
  for (const auto& call : qzhost::ProcedureCalls()) {
    EXPECT_EQ(call.routine, row.routine);
    EXPECT_EQ(call.dll, row.dll);
    postcalls += call.callType == QZ_ProcedureType::CallPost;
  }
  EXPECT_EQ(postcalls, row.ownPostcall ? 1 : 0);
}

TEST(KineticsProcedures, TheTwentyClasses) {
  const std::vector<ClassRow> rows = {
      {"QL81IF_spvkusr", "Fluxion", 25, 1, 8, 1, true, 50, CheckClass<QZProc_PVKUSR>},
      {"QL81IF_spvkusr1", "Fluxion", 27, 1, 8, 1, true, 50, CheckClass<QZProc_PVKUSR1>},
      {"QL81IF_spvkusr2", "Fluxion", 29, 1, 10, 1, true, 50, CheckClass<QZProc_PVKUSR2>},
      {"QL81IF_spvkusr3", "Fluxion", 30, 1, 11, 1, true, 50, CheckClass<QZProc_PVKUSR3>},
      {"QL81IF_sptbusr", "Fluxion", 32, 1, 8, 2, true, 50, CheckClass<QZProc_PTBUSR>},
      {"QL81IF_sptbusr1", "Fluxion", 34, 1, 8, 2, true, 50, CheckClass<QZProc_PTBUSR1>},
      {"QL81IF_sptbusr2", "Fluxion", 36, 1, 10, 2, true, 50, CheckClass<QZProc_PTBUSR2>},
      {"QL81IF_sptbusr3", "Fluxion", 37, 1, 11, 2, true, 50, CheckClass<QZProc_PTBUSR3>},
      {"QL81IF_spkdxkuser", "Fluxion", 28, 1, 8, 1, false, 50, CheckClass<QZProc_PKDXKUSER>},
      {"QL81IF_spkdkusr", "Fluxion", 21, 1, 9, 1, true, 10, CheckClass<QZProc_PKDKUSR>},
      {"QL81IF_SPKDKUS3", "Fluxion", 24, 1, 10, 1, true, 10, CheckClass<QZProc_PKDKUS3>},
      {"QL81IF_spklusr", "Fluxion", 23, 1, 8, 2, true, 50, CheckClass<QZProc_PKLUSR>},
      {"QL81IF_spklqflux_user", "Fluxion", 18, 2, 4, 2, true, 50,
       CheckClass<QZProc_PKLQFLUX_USER>},
      {"QL81IF_sptbqflux_user", "Fluxion", 46, 2, 6, 2, true, 50,
       CheckClass<QZProc_PTBQFLUX_USER>},
      {"QL81IF_sptbdpdz_user", "Fluxion", 47, 3, 6, 2, true, 0, CheckClass<QZProc_PTBDPDZ_USER>},
      {"QL81IF_sptbhld_user", "Fluxion", 25, 1, 3, 2, true, 0, CheckClass<QZProc_PTBHLD_USER>},
      {"QL81IF_spTBProfile", "fluxion", 3, 1, 2, 2, false, 0, CheckClass<QZProc_PTBPROFILE>},
      {"QL81IF_spenth_molar", "Fluxion", 3, 1, 1, 1, false, 0, CheckClass<QZProc_PENTH_MOLAR>},
      {"QL81IF_SPFKCAL", "Fluxion", 4, 1, 1, 1, false, 0, CheckClass<QZProc_PFKCALC>},
      {"QL81IF_dornek", "Fluxion", 10, 4, 6, 1, false, 0, CheckClass<QZProc_PDORNEK>},
  };
  for (const ClassRow& row : rows) row.check(row);
}

// The positions of the tables that are easy to get wrong.
TEST(KineticsProcedures, TablesOfTheClassesNoModelBuilds) {
  auto types = [](auto type, int n) {
    std::vector<int> t;
    for (int p = 0; p < n; ++p) t.push_back(type(p));
    return t;
  };
  EXPECT_EQ(types(QZProc_PDORNEK::Type, 14),
            (std::vector<int>{5, 2, 4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4}));
  EXPECT_EQ(types(QZProc_PDORNEK::Dimensions, 14),
            (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 1, 1}));
  EXPECT_EQ(types(QZProc_PFKCALC::Type, 5), (std::vector<int>{4, 4, 4, 2, 4}));
  EXPECT_EQ(types(QZProc_PFKCALC::Dimensions, 5), (std::vector<int>{0, 0, 1, 0, 0}));
  EXPECT_EQ(types(QZProc_PTBPROFILE::Type, 4), (std::vector<int>{4, 4, 4, 4}));
  EXPECT_EQ(types(QZProc_PTBPROFILE::Dimensions, 4), (std::vector<int>{0, 1, 1, 0}));
  std::vector<int> hold(26, 4);
  hold[0] = 5;
  hold[23] = hold[24] = 2;
  EXPECT_EQ(types(QZProc_PTBHLD_USER::Type, 26), hold);
  std::vector<int> holdDims(26, 0);
  holdDims[8] = holdDims[21] = holdDims[22] = 1;
  EXPECT_EQ(types(QZProc_PTBHLD_USER::Dimensions, 26), holdDims);
  // The pressure gradient repeats the heat flux's shapes, but for an integer
  // third, a real before the two user vectors and a second scalar output.
  for (int p = 0; p < 50; ++p) {
    int q = p == 2 || p == 42 || p == 48 ? -1 : p < 42 ? p : p < 48 ? p - 1 : p - 2;
    if (q < 0) continue;
    EXPECT_EQ(QZProc_PTBDPDZ_USER::Type(p), QZProc_PTBQFLUX_USER::Type(q)) << p;
    EXPECT_EQ(QZProc_PTBDPDZ_USER::Dimensions(p), QZProc_PTBQFLUX_USER::Dimensions(q)) << p;
  }
  EXPECT_EQ(QZProc_PTBDPDZ_USER::Type(2), 2);
  EXPECT_EQ(QZProc_PTBQFLUX_USER::Type(2), 4);
  EXPECT_EQ(QZProc_PTBDPDZ_USER::Type(42), 4);
  EXPECT_EQ(QZProc_PTBDPDZ_USER::Dimensions(42), 0);
}

// ---------------------------------------------------------------------------
// What the routine sees and what the statement registers.

// The stirred tank with three components and two reactions; two block
// integers, one block real, no reaction integer, three reaction reals.
TEST(KineticsProcedures, StirredTankWithThreeComponentsAndTwoReactions) {
  auto sizes = [](int p, int d) {
    switch (p) {
      case 8: return d == 0 ? 3 : 2;  // COEF: components, then reactions
      case 9: return 2;               // DBLKINT
      case 10: return 1;              // DBLKREAL
      case 14: return 0;              // DRINT
      default: return 3;              // Z, DRREAL, RATE
    }
  };
  TableArgs pass;
  pass.Fill<QZProc_PVKUSR>(sizes);

  auto s = RunStatement<QZProc_PVKUSR>({"A", "B", "C"}, [&](auto& m) {
    m.storage = Storage::Host;
    pass.OwnAll(m);
    m.args = pass.Pass();
    m.mode = 50;
    m.id = 600328464;
    m.name = "QZ_Eqn1";
  });
  ASSERT_TRUE(s.ok) << s.errors;
  EXPECT_EQ(s.names, (V{"QZ_Eqn1[1_1]", "QZ_Eqn1[1_2]", "QZ_Eqn1[1_3]"}));
  EXPECT_EQ(s.groups, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(s.ids, (std::vector<int>(3, 600328464)));
  EXPECT_EQ(s.counted, 3);
  // V V_REAC_FR T P, Z, F, COEF, DBLKINT, DBLKREAL, DRREAL, BETA VF LF VV VL
  ASSERT_EQ(pass.SolverInputs(), 4 + 3 + 1 + 6 + 2 + 1 + 3 + 5);
  EXPECT_EQ(s.declared, 3 * (1 + 25));
  EXPECT_EQ(s.calls, 1);
  EXPECT_FALSE(s.nullCall);

  // The buffer: every position at its slot, the sizes in position order, the
  // output's sizes from its own dimension slot.
  QZ_COMPONENTLISTNAME list;
  SetList(list, {"A", "B", "C"});
  std::vector<Kind> in, out;
  for (int p = 0; p < QZProc_PVKUSR::TotalArgs(); ++p)
    (p < QZProc_PVKUSR::InputArgs() ? in : out)
        .push_back({QZProc_PVKUSR::Type(p), QZProc_PVKUSR::Dimensions(p)});
  Decoded seen;
  i64 dimGap = -1;
  Watch watch("QL81IF_spvkusr");
  watch.before = [&](RoutineArgs& r) {
    seen = Decode(r, in, out, 0);
    dimGap = r.outDims - r.inDims;
  };
  auto p = Bind<QZProc_PVKUSR>(pass.Pass(), 50, &list, Storage::Host);
  double res[3];
  int at = 0;
  ASSERT_EQ(p->Residuals(res, at), 0);
  ASSERT_EQ(seen.inputs.size(), 25u);
  const std::vector<i64> slots = {0,  5,  10, 11, 12, 13, 14, 17, 18, 24, 26, 27, 28,
                                  29, 30, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41};
  for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(seen.inputs[i].slot, slots[i]) << i;
  EXPECT_EQ(seen.outputs[0].slot, 42);
  EXPECT_EQ(p->ArgumentSlots(), 45);
  EXPECT_EQ(dimGap, 7);
  std::vector<i64> dims;
  for (const auto& a : seen.inputs) dims.insert(dims.end(), a.sizes.begin(), a.sizes.end());
  EXPECT_EQ(dims, (std::vector<i64>{3, 3, 2, 2, 1, 0, 3}));
  EXPECT_EQ(seen.outputs[0].sizes, std::vector<i64>{3});
  EXPECT_EQ(seen.inputs[0].texts, V{"T0"});
  // COEF in the order given: the first reaction's components, then the second's.
  std::vector<double> coef;
  for (QZ_VarParam* v : pass.at[8].elements) coef.push_back(v->Real());
  EXPECT_EQ(seen.inputs[8].reals, coef);
  EXPECT_TRUE(seen.inputs[14].reals.empty());
  EXPECT_EQ(seen.inputCount, static_cast<i64>(pass.values.size()));
  EXPECT_EQ(seen.outputCount, 3);
  EXPECT_EQ(seen.hostWord, 50);
}

// The batch reactor's heat flux: the duty, then one equation per profile
// value; empty user ranges keep the later positions in place.
TEST(KineticsProcedures, HeatFluxWithAndWithoutProfilePoints) {
  struct Case {
    int profile, integers, reals;
    V names;
  };
  for (const Case& c : std::vector<Case>{
           {0, 1, 1, {"QCalc_User[1]"}},
           {2, 0, 3, {"QCalc_User[1]", "QCalc_User[2_1]", "QCalc_User[2_2]"}},
           {0, 0, 0, {"QCalc_User[1]"}},
       }) {
    SCOPED_TRACE(c.names.size());
    auto sizes = [&](int p, int) {
      switch (p) {
        case 14: return c.integers;  // QINTPARM
        case 15: return c.reals;     // QRELPARM
        case 19: return c.profile;   // PROFVAL
        default: return 2;           // Z
      }
    };
    TableArgs pass;
    pass.Fill<QZProc_PKLQFLUX_USER>(sizes);
    auto s = RunStatement<QZProc_PKLQFLUX_USER>({"A", "B"}, [&](auto& m) {
      m.storage = Storage::Host;
      pass.OwnAll(m);
      m.args = pass.Pass();
      m.mode = 50;
      m.name = "QCalc_User";
    });
    ASSERT_TRUE(s.ok) << s.errors;
    EXPECT_EQ(s.names, c.names);
    EXPECT_EQ(s.counted, static_cast<int>(c.names.size()));
    const int solver = 14 + c.integers + c.reals;  // the reals of 2 to 14, Z with two
    ASSERT_EQ(pass.SolverInputs(), solver);
    EXPECT_EQ(s.declared, static_cast<int>(c.names.size()) * (1 + solver));

    QZ_COMPONENTLISTNAME list;
    SetList(list, {"A", "B"});
    auto p = Bind<QZProc_PKLQFLUX_USER>(pass.Pass(), 50, &list, Storage::Host);
    std::vector<double> r(c.names.size());
    int at = 0;
    ASSERT_EQ(p->Residuals(r.data(), at), 0);
    for (std::size_t j = 0; j < r.size(); ++j) EXPECT_DOUBLE_EQ(r[j], -UserOutput(pass.values, j));
  }
}

// An empty component list: the vector over it goes with size 0 and no
// element, no equation comes of it and the group gets a null procedure.
TEST(KineticsProcedures, AnEmptyComponentListGivesNoEquation) {
  QZ_REALPARAMETER tStd, pStd;
  std::deque<QZ_REALVARIABLE> hl;
  auto s = RunStatement<QZProc_PENTH_MOLAR>({}, [&](auto& m) {
    m.storage = Storage::Host;
    Own(m, tStd, "T_STD");
    Own(m, pStd, "P_STD");
    m.name = "QZ_Eqn19";
    m.args = [&](QZ_DynamicProcExtensions& a) {
      a.Argument(tStd);
      a.Argument(pStd);
      a.Argument(0);
      a.Argument();
      a.SetDimensionSize(0);
    };
  });
  ASSERT_TRUE(s.ok) << s.errors;
  EXPECT_EQ(s.names, V{});
  EXPECT_EQ(s.counted, 0);
  EXPECT_EQ(s.declared, 0);
  EXPECT_EQ(s.calls, 1);
  EXPECT_TRUE(s.nullCall);
}

// ---------------------------------------------------------------------------
// The molar enthalpies.

struct EnthalpyVars {
  QZ_REALPARAMETER t, p;
  std::deque<QZ_REALVARIABLE> h;
  int phase = 0;
  explicit EnthalpyVars(std::size_t n) : h(n) {
    t.SetCurrentValue(SUValue(15.55561));
    p.SetCurrentValue(SUValue(3.0));
  }
  Args Arguments() {
    return [this](QZ_DynamicProcExtensions& a) {
      a.Argument(t);
      a.Argument(p);
      a.Argument(phase);
      a.Argument();
      a.SetDimensionSize(static_cast<int>(h.size()));
      for (auto& v : h) a.Element(v);
    };
  }
};

// Liquid and vapour enthalpies of each component from the standard state;
// the inputs are no solver variables, so a row is its 1.0 alone and the
// routine runs once.
TEST(KineticsProcedures, MolarEnthalpiesPerComponent) {
  const V components = {"WATER", "BENZENE", "SOLVENTX"};
  QZ_COMPONENTLISTNAME list;
  SetList(list, components);
  double h[2][3];
  for (int phase : {0, 1}) {
    EnthalpyVars v(components.size());
    v.phase = phase;
    Watch watch("QL81IF_spenth_molar");
    auto p = Bind<QZProc_PENTH_MOLAR>(v.Arguments(), 0, &list, Storage::Host);
    double r[3];
    int at = 0;
    ASSERT_EQ(p->Residuals(r, at), 0);
    for (std::size_t i = 0; i < components.size(); ++i) {
      h[phase][i] = -r[i];
      EXPECT_DOUBLE_EQ(h[phase][i], Enthalpy(components[i].c_str(), 15.55561, 3.0, phase))
          << components[i];
    }
    double rows[3] = {};
    at = 0;
    ASSERT_EQ(p->Jacobian(rows, at), 0);
    EXPECT_EQ(at, 3);
    EXPECT_EQ(std::vector<double>(rows, rows + 3), std::vector<double>(3, 1.0));
    EXPECT_EQ(watch.lists, std::vector<const QZ_COMPONENTLISTNAME*>{&list});
  }
  for (std::size_t i = 0; i < components.size(); ++i) {
    EXPECT_GT(h[1][i] - h[0][i], 0.02) << "heat of vaporisation of " << components[i];
    EXPECT_LT(h[0][i], 0.0) << components[i];
  }
}

TEST(KineticsProcedures, MolarEnthalpiesNeedTheListAndAPhase) {
  struct Case {
    const char* what;
    bool list;
    int phase;
    std::size_t elements;
  };
  for (const Case& c : std::vector<Case>{{"no list", false, 0, 2},
                                         {"phase 2", true, 2, 2},
                                         {"fewer outputs than components", true, 0, 1}}) {
    QZ_COMPONENTLISTNAME list;
    SetList(list, {"WATER", "METHANE"});
    EnthalpyVars v(c.elements);
    v.phase = c.phase;
    auto p = Bind<QZProc_PENTH_MOLAR>(v.Arguments(), 0, c.list ? &list : nullptr, Storage::Host);
    double r[2];
    int at = 0;
    EXPECT_EQ(p->Residuals(r, at), QZ_ProcedureType::kRoutineFailed) << c.what;
  }
}

// No input of the enthalpies is written back, whatever the routine leaves
// in its input slots.
TEST(KineticsProcedures, MolarEnthalpiesWriteNoInputBack) {
  QZ_COMPONENTLISTNAME list;
  SetList(list, {"WATER"});
  QZ_REALVARIABLE t, pressure, h;
  t.SetCurrentValue(SUValue(40.0));
  pressure.SetCurrentValue(SUValue(2.0));
  Watch watch("QL81IF_spenth_molar");
  watch.after = [](RoutineArgs& r) {
    r.in[r.inOffsets[0]] = 999.0;
    r.in[r.inOffsets[1]] = 999.0;
  };
  auto p = Bind<QZProc_PENTH_MOLAR>(
      [&](QZ_DynamicProcExtensions& a) {
        a.Argument(t);
        a.Argument(pressure);
        a.Argument(1);
        a.Argument();
        a.SetDimensionSize(1);
        a.Element(h);
      },
      0, &list, Storage::Host);
  double r[1];
  int at = 0;
  ASSERT_EQ(p->Residuals(r, at), 0);
  EXPECT_EQ(t.Real(), 40.0);
  EXPECT_EQ(pressure.Real(), 2.0);
}

// Without a list the routine runs outside any properties call.
TEST(KineticsProcedures, ANullListRunsTheRoutineWithoutTheBracket) {
  TableArgs pass;
  pass.Fill<QZProc_PFKCALC>(Sizes);
  Watch watch("QL81IF_SPFKCAL");
  auto p = Bind<QZProc_PFKCALC>(pass.Pass(), 0, nullptr, Storage::Host);
  EXPECT_EQ(p->ComponentListName(), nullptr);
  double r[1];
  int at = 0;
  ASSERT_EQ(p->Residuals(r, at), 0);
  EXPECT_DOUBLE_EQ(r[0], -UserOutput(pass.values, 0));
  EXPECT_EQ(watch.lists, std::vector<const QZ_COMPONENTLISTNAME*>{nullptr});
}

}  // namespace
