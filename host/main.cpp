// qzhost: the stand-in host on the command line.
//
//   qzhost list [--library PATH]
//   qzhost show MODEL [--components A,B,...] [--enclosing] [--set NAME=VALUE]...
//               [--library PATH]
//
// `list` prints the model types the library exports, one per line. `show`
// loads the library as a host does, creates the model through its factory,
// runs its whole life cycle and prints what it registered and pushed; it
// exits 1 when the host reported an error or a stream check failed, 2 on a
// bad command line. With --enclosing the model runs inside an enclosing
// model that declares every property its external links name, of the type
// each link is declared with and with that type's default value; --set
// gives such a property a value through the link ("--set FITCONNECT=Screwed").

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/library.h"
#include "host/session.h"

namespace {

int Usage(const std::string& why) {
  std::cerr << "qzhost: " << why << "\n"
            << "usage: qzhost list [--library PATH]\n"
            << "       qzhost show MODEL [--components A,B,...] [--enclosing] "
               "[--set NAME=VALUE]... [--library PATH]\n";
  return 2;
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (!item.empty()) out.push_back(item);
  return out;
}

int List(const std::string& library) {
  std::string error;
  auto exports = qzhost::ReadExportTable(library, error);
  if (!error.empty()) {
    std::cerr << "qzhost: " << error << "\n";
    return 1;
  }
  for (const auto& m : qzhost::ModelTypes(exports)) std::cout << m << "\n";
  return 0;
}

int Show(const std::string& library, const std::string& model, bool enclosing,
         const std::vector<std::string>& components,
         const std::vector<std::pair<std::string, std::string>>& sets) {
  qzhost::ModelLibrary lib(library);
  if (!lib.Ok()) {
    std::cerr << "qzhost: " << lib.Error() << "\n";
    return 1;
  }
  std::string error;
  QZ_ModelType* m = lib.Create(model, error);
  if (!m) {
    std::cerr << "qzhost: " << error << "\n";
    return 1;
  }
  int rc = 0;
  {
    qzhost::Flowsheet fs;
    fs.Add(model, m);
    if (enclosing &&
        !(fs.Enclose(model, "ENCLOSING", error) && fs.DeclareLinked(model, error))) {
      std::cerr << "qzhost: --enclosing: " << error << "\n";
      return 1;
    }
    if (!components.empty()) fs.SetComponents(model, components);
    for (const auto& [name, value] : sets) {
      if (!fs.Set(model, name, value, error)) {
        std::cerr << "qzhost: --set " << name << "=" << value << ": " << error << "\n";
        return 1;
      }
    }
    bool ok = fs.Run();
    if (qzhost::ModelRecord* r = fs.Record(model)) {
      std::cout << qzhost::ShowModel(*r);
      for (const auto& w : r->warnings) std::cerr << "qzhost: warning: " << w << "\n";
    }
    if (!ok) {
      for (const auto& e : fs.Errors()) std::cerr << "qzhost: error: " << e << "\n";
      rc = 1;
    }
  }
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  std::string command = args[0];
  std::string library = qzhost::ModelLibrary::DefaultPath();
  std::string model;
  std::vector<std::string> components;
  bool enclosing = false;
  std::vector<std::pair<std::string, std::string>> sets;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* option) -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      (void)option;
      return &args[++i];
    };
    if (a == "--library") {
      const std::string* v = value("--library");
      if (!v) return Usage("--library needs a path");
      library = *v;
    } else if (a == "--components") {
      const std::string* v = value("--components");
      if (!v) return Usage("--components needs a list");
      components = SplitList(*v);
    } else if (a == "--enclosing") {
      enclosing = true;
    } else if (a == "--set") {
      const std::string* v = value("--set");
      if (!v) return Usage("--set needs NAME=VALUE");
      auto eq = v->find('=');
      if (eq == std::string::npos || eq == 0) return Usage("--set needs NAME=VALUE, not " + *v);
      sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + a);
    } else if (model.empty() && command == "show") {
      model = a;
    } else {
      return Usage("unexpected argument " + a);
    }
  }
  if (command == "list") return List(library);
  if (command == "show") {
    if (model.empty()) return Usage("show needs a model name");
    return Show(library, model, enclosing, components, sets);
  }
  return Usage("unknown command " + command);
}
