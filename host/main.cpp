// qzhost: the stand-in host on the command line.
//
//   qzhost list [--library PATH]
//   qzhost show MODEL [--components A,B,...] [--enclosing] [--unlinked] [--set NAME=VALUE]...
//               [--connect PORT[=NAME[:A+B...],...]]... [--list-option NAME=VALUE]...
//               [--library PATH] [--method NAME] [--sections N] [--lengths L1,L2,...]
//
// `list` prints the model types the library exports, one per line. `show`
// loads the library as a host does, creates the model through its factory,
// runs its whole life cycle and prints what it registered and pushed; it
// exits 1 when the host reported an error or a stream check failed, 2 on a
// bad command line. `--connect IN_F=S1,S2` gives a multiport its
// connections, each with the model's component list unless one is given
// (`S2:A+B`); `--connect OUT_P` marks a single port connected. With
// --enclosing the model runs inside an enclosing model that declares every
// property its external links name, of the type each link is declared with
// and with that type's default value; --set gives such a property a value
// through the link ("--set FITCONNECT=Screwed"). --list-option gives the
// model's component list an option ("--list-option KBASE=1"). With
// --unlinked a model runs although its links to an enclosing model cannot be
// made, or its structure references designate no structure of the
// flowsheet: they stay unlinked (a warning each), and an operation of the
// model that uses one fails.
//
// A model that links to a domain (its property XDOMAIN, a distributed
// variable) runs beside a domain of the library (DOMAINREV) that is the
// enclosing model's XDOMAIN; the domain's assignments and those of its
// sections follow the model's output after "model XDOMAIN". --method names
// the domain's discretisation method, --sections its number of sections,
// --lengths the lengths of its sections one by one (their number is the
// number of sections, their sum the domain's length); the flags apply to a
// domain shown on its own as well. Sections of unequal lengths take a second
// run: the first makes the sections, whose starts are then given.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/holders.h"
#include "host/library.h"
#include "host/sections.h"
#include "host/session.h"

namespace {

int Usage(const std::string& why) {
  std::cerr << "qzhost: " << why << "\n"
            << "usage: qzhost list [--library PATH]\n"
            << "       qzhost show MODEL [--components A,B,...] [--enclosing] [--unlinked] "
               "[--set NAME=VALUE]...\n"
            << "                   [--connect PORT[=NAME[:A+B...],...]]... "
               "[--list-option NAME=VALUE]...\n"
            << "                   [--library PATH] [--method NAME] [--sections N] "
               "[--lengths L1,L2,...]\n";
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

struct PortConnections {
  std::string port;
  std::vector<qzhost::Flowsheet::Connection> connections;
};

// "IN_F=S1,S2:A+B" or "OUT_P".
bool ParseConnect(const std::string& text, PortConnections& out, std::string& error) {
  auto eq = text.find('=');
  out.port = text.substr(0, eq);
  if (out.port.empty()) {
    error = "--connect needs a port name";
    return false;
  }
  if (eq == std::string::npos) return true;
  for (const auto& item : SplitList(text.substr(eq + 1))) {
    qzhost::Flowsheet::Connection c;
    auto colon = item.find(':');
    c.name = item.substr(0, colon);
    if (colon != std::string::npos) {
      std::stringstream in(item.substr(colon + 1));
      std::string comp;
      while (std::getline(in, comp, '+'))
        if (!comp.empty()) c.components.push_back(comp);
      if (c.components.empty()) {
        error = "--connect " + text + ": no components after ':'";
        return false;
      }
    }
    if (c.name.empty()) {
      error = "--connect " + text + ": a connection without a name";
      return false;
    }
    out.connections.push_back(c);
  }
  if (out.connections.empty()) {
    error = "--connect " + text + ": no connection names after '='";
    return false;
  }
  return true;
}

// The domain a model is shown over: --method, --sections, --lengths.
struct DomainFlags {
  std::string method;
  std::string sections;
  std::vector<double> lengths;
  bool Any() const { return !method.empty() || !sections.empty() || !lengths.empty(); }
};

// "0.3,0.7": positive finite numbers only.
bool ParseLengths(const std::string& text, std::vector<double>& out, std::string& error) {
  for (const auto& item : SplitList(text)) {
    char* stop = nullptr;
    double x = std::strtod(item.c_str(), &stop);
    if (stop != item.c_str() + item.size() || !std::isfinite(x) || x <= 0.0) {
      error = "--lengths takes positive numbers, not " + item;
      return false;
    }
    out.push_back(x);
  }
  if (out.empty()) error = "--lengths needs at least one length";
  return !out.empty();
}

int Show(const std::string& library, const std::string& model, bool enclosing, bool unlinked,
         const std::vector<std::string>& components,
         const std::vector<std::pair<std::string, std::string>>& sets,
         const std::vector<PortConnections>& connects,
         const std::vector<std::pair<std::string, std::string>>& options,
         const DomainFlags& domain) {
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
    // The domain: the model itself, or one beside it that its link reaches.
    std::string domainBlock;
    if (m->ContainerDerivesFrom("Model DOMAINREV\tV11")) {
      domainBlock = model;
    } else if (dynamic_cast<QZ_ExternalBase*>(m->FindProperty("XDOMAIN"))) {
      domainBlock = "XDOMAIN";
      QZ_ModelType* d = lib.Create("DOMAINREV", error);
      if (!d) {
        std::cerr << "qzhost: the model's domain: " << error << "\n";
        return 1;
      }
      fs.Add(domainBlock, d);
      if (!(fs.Enclose(model, "ENCLOSING", error) && fs.Enclose(domainBlock, "ENCLOSING", error))) {
        std::cerr << "qzhost: the model's domain: " << error << "\n";
        return 1;
      }
    } else if (domain.Any()) {
      std::cerr << "qzhost: --method, --sections and --lengths take a domain, or a model that "
                   "links to one (XDOMAIN)\n";
      return 1;
    }
    if (enclosing && !((domainBlock == "XDOMAIN" || fs.Enclose(model, "ENCLOSING", error)) &&
                       fs.DeclareLinked(model, error))) {
      std::cerr << "qzhost: --enclosing: " << error << "\n";
      return 1;
    }
    std::vector<std::pair<std::string, std::string>> domainSets;
    if (!domain.method.empty()) domainSets.emplace_back("DISCRETIZATIONMETHOD", domain.method);
    if (!domain.sections.empty()) domainSets.emplace_back("NUMSECTIONS", domain.sections);
    for (const auto& [name, value] : domainSets) {
      if (!fs.Set(domainBlock, name, value, error)) {
        std::cerr << "qzhost: the domain's " << name << "=" << value << ": " << error << "\n";
        return 1;
      }
    }
    if (unlinked) fs.LeaveUnlinked(model, error);
    if (!components.empty()) fs.SetComponents(model, components);
    for (const auto& [name, value] : options) {
      if (!fs.SetComponentOption(model, name, value, error)) {
        std::cerr << "qzhost: --list-option " << name << "=" << value << ": " << error << "\n";
        return 1;
      }
    }
    for (const auto& c : connects) {
      if (!fs.Connect(model, c.port, c.connections, error)) {
        std::cerr << "qzhost: --connect " << c.port << ": " << error << "\n";
        return 1;
      }
    }
    for (const auto& [name, value] : sets) {
      if (!fs.Set(model, name, value, error)) {
        std::cerr << "qzhost: --set " << name << "=" << value << ": " << error << "\n";
        return 1;
      }
    }
    if (!domain.lengths.empty() &&
        !qzhost::SetSectionLengths(fs, domainBlock, domain.lengths, error)) {
      std::cerr << "qzhost: --lengths: " << error << "\n";
      return 1;
    }
    bool ok = fs.Run();
    std::cout << qzhost::ShowBlock(fs, model);
    if (!domainBlock.empty() && domainBlock != model)
      std::cout << qzhost::ShowBlockFrom(fs, domainBlock, m);
    std::vector<std::string> blocks{model};
    if (!domainBlock.empty() && domainBlock != model) blocks.push_back(domainBlock);
    for (const auto& b : blocks) {
      if (qzhost::ModelRecord* r = fs.Record(b))
        for (const auto& w : r->warnings) std::cerr << "qzhost: warning: " << w << "\n";
      for (qzhost::ModelRecord* r : fs.SubRecords(b))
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
  bool unlinked = false;
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<PortConnections> connects;
  DomainFlags domain;
  std::vector<std::pair<std::string, std::string>> options;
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
    } else if (a == "--unlinked") {
      unlinked = true;
    } else if (a == "--set") {
      const std::string* v = value("--set");
      if (!v) return Usage("--set needs NAME=VALUE");
      auto eq = v->find('=');
      if (eq == std::string::npos || eq == 0) return Usage("--set needs NAME=VALUE, not " + *v);
      sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (a == "--list-option") {
      const std::string* v = value("--list-option");
      if (!v) return Usage("--list-option needs NAME=VALUE");
      auto eq = v->find('=');
      if (eq == std::string::npos || eq == 0)
        return Usage("--list-option needs NAME=VALUE, not " + *v);
      options.emplace_back(v->substr(0, eq), v->substr(eq + 1));
    } else if (a == "--connect") {
      const std::string* v = value("--connect");
      if (!v) return Usage("--connect needs PORT or PORT=NAME,...");
      PortConnections pc;
      std::string error;
      if (!ParseConnect(*v, pc, error)) return Usage(error);
      connects.push_back(pc);
    } else if (a == "--method") {
      const std::string* v = value("--method");
      if (!v) return Usage("--method needs a method name");
      domain.method = *v;
    } else if (a == "--sections") {
      const std::string* v = value("--sections");
      if (!v) return Usage("--sections needs a number");
      domain.sections = *v;
    } else if (a == "--lengths") {
      const std::string* v = value("--lengths");
      if (!v) return Usage("--lengths needs the sections' lengths");
      std::string error;
      domain.lengths.clear();
      if (!ParseLengths(*v, domain.lengths, error)) return Usage(error);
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
    if (!domain.sections.empty() && !domain.lengths.empty() &&
        domain.sections != std::to_string(domain.lengths.size()))
      return Usage("--sections " + domain.sections + " and " +
                   std::to_string(domain.lengths.size()) + " --lengths disagree");
    return Show(library, model, enclosing, unlinked, components, sets, connects, options, domain);
  }
  return Usage("unknown command " + command);
}
