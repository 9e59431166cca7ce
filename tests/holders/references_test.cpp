// Reference holders: the identities they report, what their default
// factories make, and how the host links them, driving probe models through
// their exported factories inside enclosing models.

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/customreaction.h"
#include "frame/inletmixerfwd.h"
#include "frame/materialport.h"
#include "frame/materialstream.h"
#include "frame/pipefittings.h"
#include "frame/psv_simple.h"
#include "host/memory.h"
#include "tests/support/support.h"

namespace {

using qztest::Sheet;
using qztest::TestModels;
using V = std::vector<std::string>;

// A probe model made through its factory, released at the end.
struct Probe {
  QZ_ModelType* m = nullptr;
  explicit Probe(const char* name = "REFPROBE") {
    std::string error;
    m = TestModels().Create(name, error);
    EXPECT_NE(m, nullptr) << error;
  }
  ~Probe() {
    if (m) m->Release();
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  template <class H>
  H* Get(const char* name) {
    return dynamic_cast<H*>(m->FindProperty(name));
  }
};

// Every block taken from the host allocator since `before` went back to it.
void ExpectAllBack(const qzhost::AllocatorStats& before) {
  auto after = qzhost::Allocator();
  EXPECT_EQ(after.liveBlocks, before.liveBlocks);
  EXPECT_EQ(after.liveBytes, before.liveBytes);
  EXPECT_EQ(after.foreignFrees, before.foreignFrees);
}

template <class T>
void ExpectIdentity(const char* want, const char* what) {
  QZ_External<T> link, other;
  QZ_Virtual<T> selector;
  // Neither registered nor linked: the identity is the type's all the same.
  EXPECT_EQ(link.ExternalTypeName(), want) << what;
  EXPECT_EQ(selector.VirtualBaseType(), want) << what;
  EXPECT_EQ(other.ExternalTypeName(), link.ExternalTypeName()) << what;
}

// The types named by the lines of the library's sources that match `line`
// (its first group).
std::set<std::string> TypesInSources(const std::regex& line) {
  std::set<std::string> out;
  for (const auto& file : qztest::LibrarySources()) {
    std::ifstream in(file);
    std::string text;
    std::smatch m;
    while (std::getline(in, text))
      if (std::regex_match(text, m, line)) out.insert(m[1]);
  }
  return out;
}

// Every type of the library, and every host type its members link to, has
// its external link and its selector, each exported with all its members
// and its virtual table.
TEST(ReferenceExports, EveryTypeHasItsLinkAndSelector) {
  std::string error;
  auto list = qzhost::ReadExportTable(QZMODELS_PATH, error);
  ASSERT_EQ(error, "");
  std::set<std::string> exports(list.begin(), list.end());
  std::set<std::string> types;
  for (const auto& m : qzhost::ModelTypes(list)) types.insert("QZ_" + m);
  auto declared = TypesInSources(std::regex(
      R"(QZ_DECLARE_(?:REAL_TYPE|STRING_TYPE|VALID_TYPE|INTEGER_OPTION|INTEGER_VALID_OPTION))"
      R"(\((\w+)\).*)"));
  auto host = TypesInSources(std::regex(R"(QZ_REFERENCES\((\w+)\).*)"));
  auto ports = TypesInSources(std::regex(R"(\s*QZ_GENERATED_PORT\((\w+),.*)"));
  auto multiports = TypesInSources(std::regex(R"(QZ_MULTIPORT_DIRECTION\((\w+)\).*)"));
  EXPECT_TRUE(ports.count("QZ_MATERIALPORTTB_SI"));
  EXPECT_EQ(multiports.size(), 3u);
  EXPECT_TRUE(declared.count("QZ_GELCORRELATION"));
  EXPECT_TRUE(declared.count("QZ_RPHASETYP_USERREACTION"));
  EXPECT_TRUE(host.count("QZ_CONSTANT"));
  types.insert(declared.begin(), declared.end());
  types.insert(host.begin(), host.end());
  types.insert(ports.begin(), ports.end());
  types.insert(multiports.begin(), multiports.end());
  for (const auto& t : types) {
    std::string mangled = std::to_string(t.size()) + t + "E";
    for (const char* member : {"C1Ev", "C1ERKS1_", "C1EOS1_", "D0Ev", "D1Ev", "aSEOS1_",
                               "aSERKS1_", "deEv", "16ExternalTypeNameEv"})
      EXPECT_TRUE(exports.count("_ZN11QZ_ExternalI" + mangled + member)) << t << " " << member;
    for (const char* member : {"C1Ev", "D0Ev", "D1Ev", "aSEOS1_", "aSERKS1_", "deEv",
                               "17NewDefaultVirtualEv", "15VirtualBaseTypeEv"})
      EXPECT_TRUE(exports.count("_ZN10QZ_VirtualI" + mangled + member)) << t << " " << member;
    EXPECT_TRUE(exports.count("_ZTV11QZ_ExternalI" + mangled)) << t;
    EXPECT_TRUE(exports.count("_ZTV10QZ_VirtualI" + mangled)) << t;
  }
  // Every array: its element factory, its link and its selector.
  auto count = [&](const std::string& prefix, const std::string& suffix) {
    int n = 0;
    for (const auto& e : exports)
      if (e.rfind(prefix, 0) == 0 && e.size() > suffix.size() &&
          e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0 &&
          e.find("QZ_ARRAY_") != std::string::npos)
        ++n;
    return n;
  };
  int arrays = count("_ZN", "E10NewElementEv");
  EXPECT_GT(arrays, 150);
  EXPECT_EQ(count("_ZN11QZ_ExternalI", "E16ExternalTypeNameEv"), arrays);
  EXPECT_EQ(count("_ZN10QZ_VirtualI", "E17NewDefaultVirtualEv"), arrays);

  // Every member of every array instance, not only the virtual ones.
  const std::string factory = "10NewElementEv";
  auto any = [&](const std::string& prefix) {
    auto it = exports.lower_bound(prefix);
    return it != exports.end() && it->rfind(prefix, 0) == 0;
  };
  for (const auto& e : exports) {
    if (e.rfind("_ZN9QZ_ARRAY_", 0) != 0 && e.rfind("_ZN10QZ_ARRAY_", 0) != 0) continue;
    if (e.size() <= factory.size() || e.compare(e.size() - factory.size(), factory.size(), factory))
      continue;
    const std::string cls = e.substr(0, e.size() - factory.size());  // "_ZN<class>"
    for (const char* member : {"C1Ev", "D0Ev", "D1Ev", "deEv", "1vEv"})
      EXPECT_TRUE(exports.count(cls + member)) << cls << " " << member;
    for (const char* member : {"C1ERK", "C1EO", "aSERK", "aSEO", "clE"})
      EXPECT_TRUE(any(cls + member)) << cls << " " << member;
    EXPECT_TRUE(exports.count("_ZNK" + cls.substr(3) + "8TypeNameEv")) << cls;
    EXPECT_TRUE(exports.count("_ZTV" + cls.substr(3))) << cls;
  }
}

// The same pointer as the identity of the nearest type that declares one.
TEST(ReferenceIdentity, TypesAnswerWithTheNearestIdentity) {
  ExpectIdentity<QZ_GELCORRELATION>(QZ_STRINGPARAMETER::QZ_ContainerId(), "string option");
  ExpectIdentity<QZ_VALIDSTRING>(QZ_STRINGPARAMETER::QZ_ContainerId(), "valid-list type");
  ExpectIdentity<QZ_ACT_PARAM>(QZ_REALPARAMETER::QZ_ContainerId(), "real parameter type");
  ExpectIdentity<QZ_CONSTANT>(QZ_REALVARIABLE::QZ_ContainerId(), "variable type");
  ExpectIdentity<QZ_INTEGERSET>(QZ_INTEGERSET::QZ_ContainerId(), "integer set");
  ExpectIdentity<QZ_ARRAY_I<QZ_COMPONENTS, QZ_COMPONENTS>>(QZ_Matrix::QZ_ContainerId(), "I array");
  ExpectIdentity<QZ_ARRAY_SISS<QZ_REFTEMP, QZ_REFTEMP>>(QZ_Matrix::QZ_ContainerId(), "SISS array");
  ExpectIdentity<QZ_ARRAY_I<QZ_PSV_SIMPLE, QZ_PSV_SIMPLE>>(QZ_Matrix::QZ_ContainerId(),
                                                          "array of models");
  ExpectIdentity<QZ_PSV_SIMPLE>(QZ_PSV_SIMPLE::QZ_ContainerId(), "model");
  ExpectIdentity<QZ_PIPEFITTINGS>(QZ_PIPEFITTINGS::QZ_ContainerId(), "model");
  ExpectIdentity<QZ_CUSTOMREACTION>(QZ_CUSTOMREACTION::QZ_ContainerId(), "model");
  ExpectIdentity<QZ_INLETMIXERFWD>(QZ_INLETMIXERFWD::QZ_ContainerId(), "model");
  ExpectIdentity<QZ_MATERIALSTREAMKDX>(QZ_MATERIALSTREAMKDX::QZ_ContainerId(), "stream");
  ExpectIdentity<QZ_MATERIALPORTTB_SI>(QZ_MATERIALPORTTB_SI::QZ_ContainerId(), "port");
  for (auto id : {QZ_External<QZ_QZ_MIMATERIALPORTTB_SI>().ExternalTypeName(),
                  QZ_External<QZ_QZ_MOMATERIALPORTTB_SI>().ExternalTypeName(),
                  QZ_Virtual<QZ_QZ_MIOMATERIALPORTTB_SI>().VirtualBaseType()})
    EXPECT_EQ(id, QZ_MULTIPORT_BaseType::QZ_ContainerId());
  EXPECT_STREQ(QZ_External<QZ_MATERIALPORTTB_SI>().ExternalTypeName(),
               "Port MATERIALPORTTB_SI\tV11");
  EXPECT_STREQ(QZ_External<QZ_MATERIALSTREAMKDX>().ExternalTypeName(),
               "Model MATERIALSTREAMKDX\tV11");
  EXPECT_STREQ(QZ_External<QZ_PIPEFITTINGS>().ExternalTypeName(), "Model PIPEFITTINGS\tV11");
  EXPECT_STRNE(QZ_REALPARAMETER::QZ_ContainerId(), QZ_REALVARIABLE::QZ_ContainerId());
  EXPECT_STRNE(QZ_Matrix::QZ_ContainerId(), QZ_STRINGPARAMETER::QZ_ContainerId());
}

// The host's view: holders of the probe library, through their virtual tables.
TEST(ReferenceIdentity, SelectorsOfTheProbeLibrary) {
  Probe p;
  EXPECT_EQ(p.Get<QZ_VirtualBase>("POINTS")->VirtualBaseType(),
            QZ_INTEGERPARAMETER::QZ_ContainerId());
  EXPECT_EQ(p.Get<QZ_VirtualBase>("VALUE")->VirtualBaseType(), QZ_Matrix::QZ_ContainerId());
  EXPECT_STREQ(p.Get<QZ_VirtualBase>("CHILD")->VirtualBaseType(), "Model PROBECHILD\tV11");
  // Towards the host a selector is a string parameter with its defaults.
  EXPECT_STREQ(p.Get<QZ_VirtualBase>("CORR")->String(), "");
  EXPECT_EQ(p.Get<QZ_VirtualBase>("CORR")->InitializeCount(), 1);
}

// Globals first, then the links to the enclosing model, each run sorted
// without regard to case ("A_SI" before "AE_BS"); links carry no description
// even where the other members do.
TEST(ExternalLink, RegisteredAfterTheGlobalsSortedAndWithoutDescription) {
  Probe p;
  QZ_ModelType* m = p.m;
  V names;
  for (int i = 0; i < m->PropertyCount(); ++i) names.push_back(m->Property(i)->Name());
  EXPECT_EQ(names, (V{"EPS", "A_SI", "AE_BS", "MODE", "NSET", "Y", "Z", "VALUE", "CHILD", "CORR",
                      "POINTS", "GS"}));
  for (int i = 1; i <= 4; ++i) {
    const QZ_Containable* link = m->Property(i);
    EXPECT_NE(dynamic_cast<const QZ_ExternalBase*>(link), nullptr) << link->Name();
    EXPECT_EQ(link->Description(), nullptr) << link->Name();
    EXPECT_EQ(link->Direction(), 0) << link->Name();
    EXPECT_EQ(link->Parent(), m) << link->Name();
  }
  EXPECT_STREQ(m->FindProperty("Y")->Description(), "Result");
  EXPECT_STREQ(m->FindProperty("VALUE")->Description(), "Values at the members");
  EXPECT_EQ(m->FindProperty("GS")->Description(), nullptr);
}

TEST(ExternalLink, CopiesStandForTheSourcesPropertyAndAssignmentKeepsTheTargets) {
  QZ_CONSTANT a(true), b(true);
  QZ_External<QZ_CONSTANT> source;
  source.SetExternalLink(&a);
  QZ_External<QZ_CONSTANT> copied(source);
  QZ_External<QZ_CONSTANT> moved(std::move(source));
  EXPECT_EQ(&*copied, &a);
  EXPECT_EQ(&*moved, &a);
  EXPECT_EQ(source.ExternalLink(), &a);  // moving takes nothing away

  QZ_External<QZ_CONSTANT> target;
  target.SetExternalLink(&b);
  EXPECT_EQ(&(target = copied), &target);
  EXPECT_EQ(&(target = std::move(copied)), &target);
  EXPECT_EQ(target.ExternalLink(), &b);
  EXPECT_EQ(copied.ExternalLink(), &a);
}

TEST(Selector, AssignmentCopiesTheTextAndLeavesBothLinks) {
  QZ_GELCORRELATION a(true), b(true);
  QZ_Virtual<QZ_GELCORRELATION> source, target;
  source.SetVirtual(&a);
  target.SetVirtual(&b);
  source.SetCurrentValue(SUValue("Correlation 1"));
  EXPECT_EQ(&(target = std::move(source)), &target);
  EXPECT_STREQ(target.String(), "Correlation 1");
  EXPECT_STREQ(source.String(), "Correlation 1");
  EXPECT_EQ(&*target, &b);
  EXPECT_EQ(&*source, &a);
  EXPECT_STREQ(v(target), "Correlation 2");  // the linked object's value, not the holder's
}

// Using a holder that nothing is linked to is an error the host reports,
// never a reach through null.
TEST(ReferenceHolders, AnUnlinkedHolderIsReportedNotFollowed) {
  QZ_External<QZ_CONSTANT> link;
  QZ_Virtual<QZ_GELCORRELATION> selector;
  QZ_Global<QZ_REALPARAMETER> global;
  for (auto use : std::vector<std::function<void()>>{[&] { (void)*link; },
                                                     [&] { (void)*selector; },
                                                     [&] { (void)v(link); },
                                                     [&] { (void)*global; }}) {
    try {
      use();
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("is used while nothing is linked to it"),
                std::string::npos)
          << e.what();
    }
  }
}

// A model whose holders were never linked fails in its first operation with
// the holder named, instead of crashing.
TEST(ReferenceHolders, AModelDrivenWithoutItsLinksFailsCleanly) {
  Probe p;
  try {
    p.m->SetDims();
    ADD_FAILURE() << "SetDims went through an unlinked set";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("NSET (QZ_External<QZ_INTEGERSET>)"), std::string::npos)
        << e.what();
  }
  EXPECT_THROW(p.m->ExecuteAssignments(1, 1), std::logic_error);  // the global EPS
  qzhost::TakeStrayReports();
}

struct Made {
  QZ_Type* first;
  QZ_Type* second;
};

Made MakeTwice(QZ_VirtualBase* selector) {
  QZ_Type* before = selector->VirtualLink();
  Made made{selector->NewDefaultVirtual(), selector->NewDefaultVirtual()};
  EXPECT_NE(made.first, nullptr);
  EXPECT_NE(made.first, made.second);
  EXPECT_EQ(selector->VirtualLink(), before);
  EXPECT_EQ(made.first->RefCount(), 0u);
  return made;
}

TEST(Selector, NewDefaultVirtualMakesDistinctInstancesOfEveryKind) {
  Probe p;
  auto selector = [&](const char* name) { return p.Get<QZ_VirtualBase>(name); };
  auto before = qzhost::Allocator();

  Made arrays = MakeTwice(selector("VALUE"));
  auto* array = dynamic_cast<QZ_Matrix*>(arrays.first);
  ASSERT_NE(array, nullptr);
  EXPECT_FALSE(array->IsDimensioned());
  EXPECT_EQ(array->ElementCount(), 0);
  EXPECT_STREQ(array->TypeName(), "QZ_ARRAY_I<QZ_REALPARAMETER,QZ_REALPARAMETER>");

  Made models = MakeTwice(selector("CHILD"));
  auto* child = dynamic_cast<QZ_ModelType*>(models.first);
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->PropertyCount(), 2);
  EXPECT_STREQ(child->Property(1)->Name(), "K");
  EXPECT_EQ(child->Property(1)->Parent(), child);  // registered with itself

  Made options = MakeTwice(selector("CORR"));
  auto* corr = dynamic_cast<QZ_STRINGPARAMETER*>(options.first);
  ASSERT_NE(corr, nullptr);
  EXPECT_STREQ(corr->TypeName(), "QZ_GELCORRELATION");
  EXPECT_STREQ(corr->String(), "Correlation 2");
  Made points = MakeTwice(selector("POINTS"));
  EXPECT_EQ(dynamic_cast<QZ_INTEGERPARAMETER*>(points.first)->Integer(), 2);

  // Everything came from the library's allocator and goes back to it.
  EXPECT_GT(qzhost::Allocator().liveBlocks, before.liveBlocks);
  for (Made made : {arrays, models, options, points}) {
    delete made.first;
    delete made.second;
  }
  ExpectAllBack(before);
}

TEST(Selector, NewDefaultVirtualOfAMultiportKindHasItsConnectionArray) {
  auto before = qzhost::Allocator();
  QZ_Virtual<QZ_QZ_MIMATERIALPORTTB_SI> selector;
  QZ_Type* made = selector.NewDefaultVirtual();
  auto* multiport = dynamic_cast<QZ_MULTIPORT_BaseType*>(made);
  ASSERT_NE(multiport, nullptr);
  EXPECT_STREQ(made->TypeName(), "QZ_QZ_MIMATERIALPORTTB_SI");
  ASSERT_NE(multiport->FindProperty("CONNECTION"), nullptr);
  EXPECT_EQ(multiport->FindProperty("CONNECTION")->Parent(), multiport);
  EXPECT_EQ(selector.VirtualLink(), nullptr);
  delete made;
  ExpectAllBack(before);
}

TEST(Selector, NewDefaultVirtualWithoutStorageOrWithAFailingConstructorLeaksNothing) {
  Probe p;
  auto before = qzhost::Allocator();
  for (const char* name : {"VALUE", "CHILD", "CORR", "POINTS"}) {
    auto* selector = p.Get<QZ_VirtualBase>(name);
    qzhost::FailAllocationAt(1);
    EXPECT_EQ(selector->NewDefaultVirtual(), nullptr) << name;
    qzhost::FailAllocationAt(0);
  }
  auto arm = reinterpret_cast<void (*)(int)>(TestModels().Symbol("ArmProbeChild"));
  ASSERT_NE(arm, nullptr);
  arm(1);
  EXPECT_THROW(p.Get<QZ_VirtualBase>("CHILD")->NewDefaultVirtual(), std::runtime_error);
  arm(0);
  ExpectAllBack(before);
}

TEST(StructureReference, DummyInstancesAndCompatibility) {
  Probe p;
  auto* ref = p.Get<QZ_GlobalStructureRefBase>("GS");
  ASSERT_NE(ref, nullptr);
  auto before = qzhost::Allocator();

  QZ_ModelType* a = ref->CreateDummyInstance();
  QZ_ModelType* b = ref->CreateDummyInstance();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->RefCount(), 0u);
  EXPECT_EQ(a->PropertyCount(), 2);
  EXPECT_EQ(a->Property(0)->Parent(), a);
  EXPECT_EQ(ref->Dereference(), nullptr);
  delete a;
  delete b;
  qzhost::FailAllocationAt(1);
  EXPECT_EQ(ref->CreateDummyInstance(), nullptr);
  qzhost::FailAllocationAt(0);
  ExpectAllBack(before);

  struct Case {
    const char* model;
    bool compatible;
  };
  for (const Case& c : {Case{"PROBEGLOBAL", true}, Case{"PROBEGLOBAL2", true},
                        Case{"OTHERGLOBAL", false}, Case{"REFPROBE", false}}) {
    Probe candidate(c.model);
    EXPECT_EQ(ref->CheckCompatibleStructureType(candidate.m), c.compatible) << c.model;
  }
  EXPECT_FALSE(ref->CheckCompatibleStructureType(nullptr));
}

// A probe inside an enclosing model that declares what its links name.
struct Enclosed {
  Sheet s;
  QZ_ModelType* model = nullptr;
  explicit Enclosed(const char* probe = "REFPROBE", const char* block = "R") {
    model = s.Add(TestModels(), probe, block);
    Ok(s.Flowsheet().Enclose(block, "E", error));
  }
  void Ok(bool done) { EXPECT_TRUE(done) << error; }
  QZ_VarParamProp* Declare(const char* name, const char* type) {
    QZ_VarParamProp* p = s.Flowsheet().Declare("E", name, type, error);
    EXPECT_NE(p, nullptr) << error;
    return p;
  }
  // Everything REFPROBE links to, and a structure for its reference.
  void DeclareAll(const char* skip = "") {
    for (const char* n : {"A_SI", "AE_BS"})
      if (std::string(n) != skip) Declare(n, "QZ_CONSTANT");
    if (std::string("MODE") != skip) Declare("MODE", "QZ_STRINGPARAMETER");
    if (std::string("NSET") != skip) Declare("NSET", "QZ_INTEGERSET")->SetCurrentValue(QZ_IntSetValue(1, 3));
    AddStructure("G1", "PROBEGLOBAL");
    s.Set("R", "GS", "G1");
  }
  void AddStructure(const char* name, const char* type) {
    QZ_ModelType* g = TestModels().Create(type, error);
    ASSERT_NE(g, nullptr) << error;
    Ok(s.Flowsheet().AddStructure(name, g, error));
  }
  QZ_Containable* Of(const char* name) { return s.Flowsheet().Enclosing("E")->FindProperty(name); }
  QZ_Containable* Link(const char* name) {
    return qzhost::Through(model->FindProperty(name));
  }
  std::string error;
};

TEST(ExternalLink, ReachesTheEnclosingModelsProperties) {
  Enclosed e;
  e.DeclareAll();
  ASSERT_TRUE(e.s.Run()) << e.s.Errors();
  auto& r = e.s.Record("R");
  for (const char* name : {"A_SI", "AE_BS", "MODE", "NSET"}) EXPECT_EQ(e.Link(name), e.Of(name)) << name;

  // The model's assignment changed the enclosing model's property.
  EXPECT_EQ(dynamic_cast<QZ_VarParamProp*>(e.Of("AE_BS"))->Real(), 2.5);
  ASSERT_GE(r.assignments.size(), 2u);
  EXPECT_EQ(r.assignments[1].ordinal, 2);
  EXPECT_EQ(r.assignments[1].target, e.Of("AE_BS"));

  // Its own array is sized over the linked set, and so is its selector's
  // default array, whose elements the host created.
  auto* z = dynamic_cast<QZ_Matrix*>(e.model->FindProperty("Z"));
  auto* value = dynamic_cast<QZ_Matrix*>(e.Link("VALUE"));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(z->ElementCount(), 3);
  EXPECT_EQ(value->ElementCount(), 3);
  EXPECT_EQ(e.s.Value("R", "VALUE(3)"), 30.0);

  auto product = qztest::Equations(r, "Product");
  ASSERT_EQ(product.size(), 1u);
  EXPECT_EQ(qztest::Text(r, product[0]->stream), "[20] [20] Y [21] A_SI AE_BS EPS");
  EXPECT_EQ(qztest::NonZeros(r, *product[0]), (V{"Y", "A_SI", "AE_BS", "EPS"}));
  EXPECT_EQ(product[0]->stream[4].var, e.Of("A_SI"));
  auto scaled = qztest::Equations(r, "Scaled");
  ASSERT_EQ(scaled.size(), 3u);
  EXPECT_EQ(qztest::Text(r, scaled[2]->stream), "[20] Z(3) [21] VALUE(3) G1.K");
  EXPECT_EQ(qztest::Text(r, qztest::Equations(r, "Child")[0]->stream), "[20] CHILD.X CHILD.K");

  // A consistent state: every residual vanishes.
  e.s.State("R", "A_SI", 2.0);
  e.s.State("R", "Y", 2.0 * 2.5 + 1e-5);
  e.s.State("R", "GS.K", 0.5);
  for (int i = 1; i <= 3; ++i) e.s.State("R", "Z(" + std::to_string(i) + ")", 5.0 * i);
  // The selector's default sub-model is driven as a sub-model of the block,
  // its own assignments after its holder's; the holder's value of K stands
  // over the sub-model's own for the round.
  qzhost::ModelRecord* child = e.s.Flowsheet().Record("R", "CHILD");
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->equations.size(), 1u);
  EXPECT_EQ(qztest::Text(*child, child->equations[0].stream), "[20] X K");
  EXPECT_EQ(e.s.Value("R", "CHILD.K"), 1.5);
  EXPECT_EQ(child->assignments.at(0).status, QZ_AssignOverridden);
  e.s.State("R", "CHILD.X", 1.5);
  auto residuals = qzhost::ActiveResiduals(r, {});
  ASSERT_EQ(residuals.size(), 5u);
  for (const auto& [index, residual] : residuals) EXPECT_NEAR(residual, 0.0, 1e-12) << index;
  e.s.State("R", "GS.K", 0.6);  // the structure's constant is an operand
  EXPECT_NEAR(qzhost::ActiveResiduals(r, {})[3], 15.0 - 30.0 * 0.6, 1e-12);
}

// Every external member of two sub-models that names one property reaches
// the same object: a value given through one is read through the other.
TEST(ExternalLink, TwoSubModelsShareTheEnclosingProperty) {
  Enclosed e;
  QZ_ModelType* second = e.s.Add(TestModels(), "REFPROBE", "R2");
  e.Ok(e.s.Flowsheet().Enclose("R2", "E", e.error));
  e.DeclareAll();
  e.s.Set("R2", "GS", "G1");
  e.s.Set("R", "MODE", "Fixed");
  ASSERT_TRUE(e.s.Run()) << e.s.Errors();
  EXPECT_EQ(qzhost::Through(second->FindProperty("A_SI")), e.Link("A_SI"));
  EXPECT_STREQ(e.s.Flowsheet().Find("R2", "MODE")->String(), "Fixed");
  // Both took the option's branch.
  for (QZ_ModelType* m : {e.model, second})
    EXPECT_EQ(dynamic_cast<QZ_REALVARIABLE*>(m->FindProperty("Y"))->CurrSpec(), QZ_Fixed);
}

TEST(ExternalLink, ALinkThatCannotBeMadeStopsTheRunBeforeSetDims) {
  struct Case {
    const char* what;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{
           {"not enclosed", "unlinked R: external A_SI: the model is not inside another model"},
           {"no NSET", "external NSET: the enclosing model E has no property NSET"},
           {"MODE real", "external MODE is a link to a QZ_STRINGPARAMETER but E.MODE is a QZ_REALPARAMETER"},
           {"A_SI temperature", "external A_SI is a link to a QZ_CONSTANT but E.A_SI is a QZ_TEMPERATURE"},
           {"other structure", "structure G2 is not a structure of QZ_GLOBALSTRUCTUREREFNAME<QZ_PROBEGLOBAL>"},
       }) {
    SCOPED_TRACE(c.what);
    Sheet s;
    s.Add(TestModels(), "REFPROBE", "R");
    std::string error;
    std::string what = c.what;
    bool enclosed = what != "not enclosed";
    if (enclosed) {
      ASSERT_TRUE(s.Flowsheet().Enclose("R", "E", error)) << error;
    }
    auto declare = [&](const char* name, const char* type) {
      if (enclosed) {
        ASSERT_NE(s.Flowsheet().Declare("E", name, type, error), nullptr) << error;
      }
    };
    declare("A_SI", what == "A_SI temperature" ? "QZ_TEMPERATURE" : "QZ_CONSTANT");
    declare("AE_BS", "QZ_CONSTANT");
    declare("MODE", what == "MODE real" ? "QZ_REALPARAMETER" : "QZ_STRINGPARAMETER");
    if (what != "no NSET") declare("NSET", "QZ_INTEGERSET");
    for (const char* g : {"G1", "G2"}) {
      QZ_ModelType* structure = TestModels().Create(g == std::string("G1") ? "PROBEGLOBAL" : "OTHERGLOBAL", error);
      ASSERT_TRUE(s.Flowsheet().AddStructure(g, structure, error)) << error;
    }
    if (what == "other structure") s.Set("R", "GS", "G2");
    else s.Set("R", "GS", "G1");
    EXPECT_FALSE(s.Run());
    EXPECT_NE(s.Errors().find(c.message), std::string::npos) << s.Errors();
    EXPECT_EQ(s.Record("R").rounds, 0);
    EXPECT_TRUE(s.Record("R").equations.empty());
  }
}

// A reference that designates nothing is linked to a structure of its type
// of its own, named after it, that nothing drives: the model is driven, and
// its equations that reach the structure's members are errors naming the
// reference. The same for a reference that designates a structure the
// flowsheet lacks.
TEST(StructureReference, OneThatDesignatesNothingOrNothingKnownGetsAStandAloneStructure) {
  for (const char* designation : {"", "G9"}) {
    SCOPED_TRACE(designation);
    Enclosed e;
    for (const char* n : {"A_SI", "AE_BS"}) e.Declare(n, "QZ_CONSTANT");
    e.Declare("MODE", "QZ_STRINGPARAMETER");
    e.Declare("NSET", "QZ_INTEGERSET")->SetCurrentValue(QZ_IntSetValue(1, 3));
    if (*designation) e.s.Set("R", "GS", designation);
    EXPECT_FALSE(e.s.Run());
    EXPECT_GT(e.s.Record("R").rounds, 0);
    EXPECT_NE(e.s.Errors().find("R: equation \"Scaled\" reaches GS.K: structure reference GS "
                                "designates no structure"),
              std::string::npos)
        << e.s.Errors();
    QZ_Containable* gs = e.Link("GS");
    ASSERT_NE(gs, nullptr);
    EXPECT_STREQ(gs->Name(), "GS");
    ASSERT_NE(gs->AsModel(), nullptr);
    EXPECT_TRUE(gs->AsModel()->ContainerDerivesFrom("Structure PROBEGLOBAL\tV11"));
  }
}

TEST(Selector, ADefaultInstanceThatCannotBeMadeStopsTheRun) {
  Enclosed e;
  e.DeclareAll();
  auto arm = reinterpret_cast<void (*)(int)>(TestModels().Symbol("ArmProbeChild"));
  arm(1);
  EXPECT_FALSE(e.s.Run());
  arm(0);
  EXPECT_NE(e.s.Errors().find("selector CHILD: its default instance could not be made: probe "
                              "child refuses to be built"),
            std::string::npos)
      << e.s.Errors();
  EXPECT_EQ(e.s.Record("R").rounds, 0);
}

TEST(ExternalLink, ChainsLeadThroughTheHoldersOwnLinks) {
  Enclosed e("NESTPROBE", "N");
  QZ_VarParamProp* x = e.Declare("X", "QZ_CONSTANT");
  ASSERT_TRUE(e.s.Run()) << e.s.Errors();
  auto& r = e.s.Record("N");
  auto* inner = dynamic_cast<QZ_Matrix*>(e.model->FindProperty("INNER"));
  ASSERT_EQ(inner->ElementCount(), 2);
  for (int k = 0; k < 2; ++k) {
    auto* element = dynamic_cast<QZ_Container*>(inner->ElementAt(k));
    EXPECT_EQ(qzhost::Through(element->FindProperty("X")), x) << k;
    // A global of the holder stands for the flowsheet's global.
    EXPECT_EQ(qzhost::Through(element->FindProperty("EPS")), e.s.Flowsheet().Global("EPS")) << k;
  }
  auto eq2 = qztest::Equations(r, "QZ_Eqn2");
  ASSERT_EQ(eq2.size(), 2u);
  EXPECT_EQ(qztest::Text(r, eq2[1]->stream), "[20] INNER(2).Z X");
  EXPECT_EQ(eq2[1]->stream[2].var, x);
  e.s.State("N", "X", 4.0);
  e.s.State("N", "Y", 4.0);
  e.s.State("N", "INNER(1).Z", 4.0);
  e.s.State("N", "INNER(2).Z", 4.0);
  auto residuals = qzhost::ActiveResiduals(r, {});
  ASSERT_EQ(residuals.size(), 3u);
  for (const auto& [index, residual] : residuals) EXPECT_EQ(residual, 0.0) << index;
}

// The array's map sends the elements' link X to the holder's W, which the
// element's stream then reads; X of the enclosing model is not reached.
TEST(ExternalLink, AnArraysMapSendsItsElementsLinksToOtherNames) {
  Enclosed e("MAPPROBE", "M");
  e.Declare("X", "QZ_CONSTANT");
  ASSERT_TRUE(e.s.Run()) << e.s.Errors();
  auto& r = e.s.Record("M");
  auto* mapped = dynamic_cast<QZ_Matrix*>(e.model->FindProperty("MAPPED"));
  ASSERT_EQ(mapped->ElementCount(), 2);
  QZ_Containable* w = e.model->FindProperty("W");
  for (int k = 0; k < 2; ++k) {
    auto* element = dynamic_cast<QZ_Container*>(mapped->ElementAt(k));
    EXPECT_EQ(qzhost::Through(element->FindProperty("X")), w) << k;
    EXPECT_EQ(qzhost::Through(element->FindProperty("EPS")), e.s.Flowsheet().Global("EPS")) << k;
  }
  auto eq = qztest::Equations(r, "QZ_Eqn1");
  ASSERT_EQ(eq.size(), 2u);
  EXPECT_EQ(qztest::Text(r, eq[0]->stream), "[20] MAPPED(1).Z W");
}

// A sub-model element without a component list of its own takes its
// holder's.
TEST(ExternalLink, ElementsTakeTheirHoldersComponentList) {
  Enclosed e("MAPPROBE", "M");
  e.s.Components("M", {"A", "B"});
  ASSERT_TRUE(e.s.Run()) << e.s.Errors();
  auto* mapped = dynamic_cast<QZ_Matrix*>(e.model->FindProperty("MAPPED"));
  ASSERT_EQ(mapped->ElementCount(), 2);
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(mapped->ElementAt(k)->AsModel()->ComponentList().CurrentValue().Text(),
              e.model->ComponentList().CurrentValue().Text());
  EXPECT_EQ(e.model->ComponentList().CurrentValue().SetSize(), 2);
}

TEST(ExternalLink, AMapOfAnOddNumberOfNamesIsRefused) {
  Enclosed e("ODDMAPPROBE", "M");
  EXPECT_FALSE(e.s.Run());
  EXPECT_NE(e.s.Errors().find("the externals map of MAPPED gives 3 names, not pairs"),
            std::string::npos)
      << e.s.Errors();
}

// An element made in a later round whose link leads nowhere: reported, and
// its block is driven no further.
TEST(ExternalLink, AnElementsLinkThatLeadsNowhereStopsItsBlock) {
  Enclosed e("NESTPROBE", "N");
  e.Declare("X", "QZ_CONSTANT");
  e.s.Set("N", "NSTRAY", "1");
  EXPECT_FALSE(e.s.Run());
  EXPECT_NE(e.s.Errors().find(
                "N: unlinked external NOWHERE: the enclosing model N has no property NOWHERE"),
            std::string::npos)
      << e.s.Errors();
  EXPECT_EQ(e.s.Record("N").rounds, 2);
  EXPECT_TRUE(e.s.Record("N").equations.empty());
}

TEST(ExternalLink, ALinkToASubModelChecksItsKind) {
  struct Case {
    const char* declared;  // a model of the probe library, or a host type
    const char* message;   // none when it links
  };
  for (const Case& c : std::vector<Case>{
           {"PROBECHILD", nullptr},
           {"NESTCHILD", "external PEER is a link to a QZ_PROBECHILD but E.PEER is a QZ_NESTCHILD"},
           {"QZ_CONSTANT", "external PEER is a link to a QZ_PROBECHILD but E.PEER is a QZ_CONSTANT"},
       }) {
    Enclosed e("PEERPROBE", "P");
    if (std::string(c.declared).rfind("QZ_", 0) == 0) {
      e.Declare("PEER", c.declared);
    } else {
      QZ_ModelType* peer = TestModels().Create(c.declared, e.error);
      e.Ok(e.s.Flowsheet().Declare("E", "PEER", peer, e.error));
    }
    bool ok = e.s.Run();
    if (!c.message) {
      ASSERT_TRUE(ok) << e.s.Errors();
      auto& r = e.s.Record("P");
      EXPECT_EQ(qztest::Text(r, r.equations[0].stream), "[20] Y PEER.X");
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(e.s.Errors().find(c.message), std::string::npos) << e.s.Errors();
    }
  }
}

TEST(Selector, TheHostFillsAnUnboundSelectorAndKeepsABoundOne) {
  struct Case {
    const char* probe;
    const char* linkedType;
    const char* stream;
    const char* arrayType;
    const char* value;
  };
  for (const Case& c :
       {Case{"SELPROBE", "QZ_REALPARAMETER", "[20] Y LENGTH",
             "QZ_ARRAY_I<QZ_REALVARIABLE,QZ_REALVARIABLE>", "[20] Y VALUES(2)"},
        Case{"SELPROBE2", "QZ_LENGTH_PARAM", "[20] Y OWNLENGTH", "QZ_ARRAY_I<QZ_PRESSURE,QZ_PRESSURE>",
             "[20] Y OWNVALUES(2)"}}) {
    SCOPED_TRACE(c.probe);
    auto before = qzhost::Allocator();
    {
      Sheet s;
      QZ_ModelType* m = s.Add(TestModels(), c.probe, "S");
      ASSERT_TRUE(s.Run()) << s.Errors();
      auto* selector = dynamic_cast<QZ_VirtualBase*>(m->FindProperty("LENGTH"));
      auto* linked = dynamic_cast<QZ_REALPARAMETER*>(selector->VirtualLink());
      ASSERT_NE(linked, nullptr);
      EXPECT_STREQ(linked->TypeName(), c.linkedType);
      if (QZ_Containable* own = m->FindProperty("OWNLENGTH")) {
        EXPECT_EQ(linked, own);
      }
      EXPECT_EQ(linked->Real(), 3.0);  // the model's assignment went to the linked object
      auto& r = s.Record("S");
      EXPECT_EQ(qztest::Text(r, r.equations[0].stream), c.stream);
      // An array selector holds an array of a derived element type, sized
      // over the selector's set and reached through the host's array base.
      auto* values = dynamic_cast<QZ_VirtualBase*>(m->FindProperty("VALUES"));
      auto* array = dynamic_cast<QZ_Matrix*>(values->VirtualLink());
      ASSERT_NE(array, nullptr);
      EXPECT_STREQ(array->TypeName(), c.arrayType);
      EXPECT_EQ(array->ElementCount(), 2);
      if (QZ_Containable* own = m->FindProperty("OWNVALUES")) {
        EXPECT_EQ(array, own);
      }
      ASSERT_EQ(r.equations.size(), 3u);
      EXPECT_EQ(qztest::Text(r, r.equations[2].stream), c.value);
    }
    ExpectAllBack(before);
  }
}

TEST(ReferenceHolders, AFlowsheetGivesBackEverythingItsHoldersMade) {
  auto before = qzhost::Allocator();
  {
    Enclosed e;
    e.DeclareAll();
    ASSERT_TRUE(e.s.Run()) << e.s.Errors();
  }
  ExpectAllBack(before);
}

TEST(EnclosingModel, DeclaringWhatTheLinksName) {
  Enclosed e;
  ASSERT_TRUE(e.s.Flowsheet().DeclareLinked("R", e.error)) << e.error;
  EXPECT_STREQ(e.Of("A_SI")->TypeName(), "QZ_CONSTANT");
  EXPECT_STREQ(e.Of("MODE")->TypeName(), "QZ_STRINGPARAMETER");
  EXPECT_STREQ(e.Of("NSET")->TypeName(), "QZ_INTEGERSET");
  EXPECT_EQ(dynamic_cast<QZ_VarParamProp*>(e.Of("A_SI"))->Real(), 1.0);  // the type's default

  Enclosed peer("PEERPROBE", "P");
  EXPECT_FALSE(peer.s.Flowsheet().DeclareLinked("P", peer.error));
  EXPECT_NE(peer.error.find("PEER (QZ_External<QZ_PROBECHILD>): the host has no type QZ_PROBECHILD"),
            std::string::npos)
      << peer.error;

  Sheet alone;
  alone.Add(TestModels(), "REFPROBE", "R");
  std::string error;
  EXPECT_FALSE(alone.Flowsheet().DeclareLinked("R", error));
  EXPECT_EQ(error, "R is not inside an enclosing model");
  EXPECT_TRUE(alone.Flowsheet().Enclose("R", "E", error)) << error;
  EXPECT_FALSE(alone.Flowsheet().Enclose("R", "F", error));
  EXPECT_EQ(error, "R is inside E already");
  EXPECT_EQ(alone.Flowsheet().Declare("E", "R", "QZ_CONSTANT", error), nullptr);
  EXPECT_EQ(error, "E has a property R already");
  EXPECT_EQ(alone.Flowsheet().Declare("E", "W", "QZ_NOSUCHTYPE", error), nullptr);
  EXPECT_EQ(error, "the host has no type QZ_NOSUCHTYPE");
  // A block removed leaves its enclosing model.
  alone.Flowsheet().Remove("R");
  EXPECT_EQ(alone.Flowsheet().Enclosing("E")->FindProperty("R"), nullptr);
  EXPECT_EQ(alone.Flowsheet().Enclosing("E")->PropertyCount(), 0);
}

}  // namespace

// A link to one value that meets an array of that value's type is left
// unlinked with a warning: the model is driven, and an equation that reaches
// the link is an error naming it.
TEST(ExternalLink, OneMeetingAnArrayOfItsTypeIsLeftUnlinkedAndItsUseNamed) {
  Enclosed e;
  e.DeclareAll("A_SI");
  // The host frees what it is given through its own allocator.
  using Array = QZ_ARRAY_S<QZ_CONSTANT>;
  e.Ok(e.s.Flowsheet().Declare("E", "A_SI", ::new (MyAllocate(sizeof(Array))) Array(), e.error));
  EXPECT_FALSE(e.s.Run());
  EXPECT_GT(e.s.Record("R").rounds, 0);
  EXPECT_EQ(e.Link("A_SI"), nullptr);
  std::string warnings;
  for (const auto& w : e.s.Record("R").warnings) warnings += w + "\n";
  EXPECT_NE(warnings.find("left unlinked: external A_SI is a link to a QZ_CONSTANT but E.A_SI is an array "
                          "of it (QZ_ARRAY_S<QZ_CONSTANT,QZ_CONSTANT>)"),
            std::string::npos)
      << warnings;
  EXPECT_NE(e.s.Errors().find("A_SI"), std::string::npos) << e.s.Errors();
  EXPECT_NE(e.s.Errors().find("nothing is linked"), std::string::npos) << e.s.Errors();
}
