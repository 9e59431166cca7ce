// Loading the model library as a host does, and reading its export table.
#pragma once

#include <string>
#include <vector>

#include "host/api.h"
#include "host/models.h"

namespace qzhost {

// The names a shared object (ELF) or dynamic-link library (PE) exports, read
// from the file. Empty with `error` set when the file cannot be read.
QZHOST_API std::vector<std::string> ReadExportTable(const std::string& path, std::string& error);

// Local and global symbol names of a file's symbol table: an ELF symbol
// table or a PE file's COFF symbol table (empty for a stripped file).
QZHOST_API std::vector<std::string> ReadSymbolTable(const std::string& path, std::string& error);

// The model types a library exports: every X whose "XFactory" is exported.
QZHOST_API std::vector<std::string> ModelTypes(const std::vector<std::string>& exports);

class QZHOST_API ModelLibrary {
 public:
  explicit ModelLibrary(const std::string& path);
  ~ModelLibrary();
  ModelLibrary(const ModelLibrary&) = delete;
  ModelLibrary& operator=(const ModelLibrary&) = delete;

  bool Ok() const { return m_handle != nullptr; }
  const std::string& Error() const { return m_error; }
  const std::string& Path() const { return m_path; }

  void* Symbol(const std::string& name) const;
  // Creates a model through its exported factory: null when the library has
  // no such model type (`error` says so) or the factory gave null.
  QZ_ModelType* Create(const std::string& model, std::string& error) const;

  std::vector<std::string> Exports(std::string& error) const;

  // The model library beside the running program.
  static std::string DefaultPath();

 private:
  std::string m_path;
  std::string m_error;
  void* m_handle = nullptr;
};

}  // namespace qzhost
