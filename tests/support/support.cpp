#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "host/layout.h"

namespace qztest {

qzhost::ModelLibrary& Models() {
  static auto* lib = new qzhost::ModelLibrary(QZMODELS_PATH);
  return *lib;
}

qzhost::ModelLibrary& TestModels() {
  static auto* lib = new qzhost::ModelLibrary(QZTESTMODELS_PATH);
  return *lib;
}

QZ_ModelType* Sheet::Add(qzhost::ModelLibrary& lib, const std::string& model, std::string block) {
  if (block.empty()) block = model;
  EXPECT_TRUE(lib.Ok()) << lib.Error();
  std::string error;
  QZ_ModelType* m = lib.Create(model, error);
  EXPECT_NE(m, nullptr) << error;
  if (m) m_fs.Add(block, m);
  return m;
}

void Sheet::Components(const std::string& block, const std::vector<std::string>& list) {
  EXPECT_TRUE(m_fs.SetComponents(block, list));
}

void Sheet::Set(const std::string& block, const std::string& path, const std::string& value) {
  std::string error;
  EXPECT_TRUE(m_fs.Set(block, path, value, error)) << error;
}

void Sheet::State(const std::string& block, const std::string& path, double value) {
  QZ_VarParamProp* p = m_fs.Find(block, path);
  ASSERT_NE(p, nullptr) << path;
  p->SetCurrentValue(SUValue(value));
}

double Value(QZ_VarParamProp* p) { return p ? p->Real() : 0.0; }

double Sheet::Value(const std::string& block, const std::string& path) {
  QZ_VarParamProp* p = m_fs.Find(block, path);
  EXPECT_NE(p, nullptr) << path;
  return p ? p->Real() : 0.0;
}

bool Sheet::Run() { return m_fs.Run(); }

std::string Sheet::Errors() const {
  std::string out;
  for (const auto& e : m_fs.Errors()) out += e + "\n";
  return out;
}

qzhost::ModelRecord& Sheet::Record(const std::string& block) {
  qzhost::ModelRecord* r = m_fs.Record(block);
  if (!r) throw std::runtime_error("no block " + block);
  return *r;
}

std::vector<std::string> Tokens(const qzhost::ModelRecord& r, const std::vector<qzhost::Token>& s) {
  std::vector<std::string> out;
  for (const auto& t : s) out.push_back(qzhost::TokenText(t, r.model));
  return out;
}

std::string Text(const qzhost::ModelRecord& r, const std::vector<qzhost::Token>& s) {
  return qzhost::StreamText(s, r.model);
}

std::vector<const qzhost::EquationRecord*> Equations(const qzhost::ModelRecord& r,
                                                     const std::string& name) {
  std::vector<const qzhost::EquationRecord*> out;
  for (const auto& e : r.equations)
    if (e.name == name) out.push_back(&e);
  return out;
}

std::vector<std::string> NonZeros(const qzhost::ModelRecord& r, const qzhost::EquationRecord& e) {
  std::vector<std::string> errors;
  auto paired = qzhost::detail::PairSetUp(r, errors);
  std::size_t pos = static_cast<std::size_t>(&e - r.equations.data());
  std::vector<std::string> out;
  if (pos >= paired.size() || paired[pos] < 0) return out;
  for (const auto& t : r.setup[static_cast<std::size_t>(paired[pos])].nonzeros)
    out.push_back(qzhost::TokenText(t, r.model));
  return out;
}

std::vector<std::filesystem::path> LibrarySources() {
  std::vector<std::filesystem::path> out;
  for (const char* dir : {"frame", "holders", "procedures", "domain", "column", "reactor", "relief",
                          "pipe", "exchanger", "machine", "junction", "polymer", "batch"}) {
    std::filesystem::path folder = std::filesystem::path(QZ_SOURCE_DIR) / dir;
    if (!std::filesystem::exists(folder)) continue;
    for (const auto& file : std::filesystem::directory_iterator(folder)) out.push_back(file.path());
  }
  return out;
}

Program RunQzhost(const std::string& args) {
  // Tests run in parallel processes: a name of this process's own.
  static int serial = 0;
  static const unsigned tag = std::random_device{}();
  std::string base = ::testing::TempDir() + "qzhost_" + std::to_string(tag) + "_" +
                     std::to_string(++serial);
  std::string cmd = std::string("\"") + QZHOST_PATH + "\" " + args + " >" + base + ".out 2>" +
                    base + ".err";
#if defined(_WIN32)
  cmd = "\"" + cmd + "\"";  // cmd.exe takes off the outer quotes
#endif
  Program p;
  int rc = std::system(cmd.c_str());
#if defined(_WIN32)
  p.code = rc;
#else
  p.code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
#endif
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  };
  p.out = slurp(base + ".out");
  p.err = slurp(base + ".err");
  std::remove((base + ".out").c_str());
  std::remove((base + ".err").c_str());
  return p;
}

}  // namespace qztest
