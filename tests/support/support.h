// Test support: the model libraries loaded as a host loads them, and a
// flowsheet that drives models created through their exported factories.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/library.h"
#include "host/session.h"

namespace qztest {

qzhost::ModelLibrary& Models();      // the model library
qzhost::ModelLibrary& TestModels();  // the library of probe models used to test the frame

class Sheet {
 public:
  // Creates `model` through the library's factory and adds it as `block`
  // (the model's name when none is given).
  QZ_ModelType* Add(qzhost::ModelLibrary& lib, const std::string& model, std::string block = "");
  void Components(const std::string& block, const std::vector<std::string>& list);
  void Set(const std::string& block, const std::string& path, const std::string& value);
  // Sets a value as the host's own (an evaluation state), not as a value the user fixed.
  void State(const std::string& block, const std::string& path, double value);
  double Value(const std::string& block, const std::string& path);
  bool Run();
  std::string Errors() const;
  qzhost::ModelRecord& Record(const std::string& block);
  qzhost::Flowsheet& Flowsheet() { return m_fs; }

 private:
  qzhost::Flowsheet m_fs;
};

// The tokens of a stream as qzhost prints them, relative to the record's model.
std::vector<std::string> Tokens(const qzhost::ModelRecord& r, const std::vector<qzhost::Token>& s);
std::string Text(const qzhost::ModelRecord& r, const std::vector<qzhost::Token>& s);
// The equations of a record named `name`, in push order.
std::vector<const qzhost::EquationRecord*> Equations(const qzhost::ModelRecord& r,
                                                     const std::string& name);
// The set-up non-zeros paired with equation `e` of `r`, as texts.
std::vector<std::string> NonZeros(const qzhost::ModelRecord& r, const qzhost::EquationRecord& e);

// The source files of the model library, folder by folder.
std::vector<std::filesystem::path> LibrarySources();

// Runs the qzhost program with `args`; its standard output and exit code.
struct Program {
  std::string out;
  std::string err;
  int code = -1;
};
Program RunQzhost(const std::string& args);

}  // namespace qztest
