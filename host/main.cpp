// qzhost: the stand-in host on the command line.
//
//   qzhost list [--library PATH]
//   qzhost show MODEL [--components A,B,...] [--enclosing] [--unlinked] [--set NAME=VALUE]...
//               [--connect PORT[=NAME[:A+B...],...]]... [--list-option NAME=VALUE]...
//               [--list NAME=A,B,...]...
//               [--library PATH] [--method NAME] [--sections N] [--lengths L1,L2,...]
//               [--max-elements N] [--script NAME]
//
// The command line is read by CLI11: `--help` on each command, `--opt=value`
// or `--opt value`, a flag never taken as another flag's value. Numbers are
// read strictly (decimal, the whole text); names of components and
// connections are names (no quote, none empty, none twice without regard to
// case); list options are the host's (host/listoptions.h). A `--set` of a
// plain name that the model bears no property of is a bad command line.
// --max-elements is the ceiling on the elements of index sets and arrays of
// the run (host/ceiling.h).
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
// and with that type's default value (an array makes any element asked for),
// and gives a structure reference that names nothing a driven structure
// named after it; --set gives such a property a value through the link
// ("--set FITCONNECT=Screwed", "--set ZN.NMON=2"). --list-option gives the
// model's component list an option ("--list-option KBASE=1"). With
// --unlinked a model runs although its links to an enclosing model cannot be
// made: they stay unlinked (a warning each), and an operation of the model
// that uses one fails.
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
//
// --script NAME asks the model, after the run, for its script NAME (option
// 0) and prints `script "NAME" <n>`, n the byte count of the text (`none`
// when the model has no such script), then the text as it stands.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "host/ceiling.h"
#include "host/holders.h"
#include "host/library.h"
#include "host/listoptions.h"
#include "host/script.h"
#include "host/sections.h"
#include "host/session.h"

namespace {

const char* const kUsage =
    "usage: qzhost list [--library PATH]\n"
    "       qzhost show MODEL [--components A,B,...] [--enclosing] [--unlinked] "
    "[--set NAME=VALUE]...\n"
    "                   [--connect PORT[=NAME[:A+B...],...]]... [--list-option NAME=VALUE]...\n"
    "                   [--list NAME=A,B,...]...\n"
    "                   [--library PATH] [--method NAME] [--sections N] [--lengths L1,L2,...]\n"
    "                   [--max-elements N] [--script NAME]\n"
    "       qzhost list --help | qzhost show --help\n";

int Usage(const std::string& why) {
  std::cerr << "qzhost: " << why << "\n" << kUsage;
  return 2;
}

// The items of a list, empty ones included; an empty text has none.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::string::size_type from = 0;
  for (;;) {
    auto at = text.find(by, from);
    out.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// Names: none empty, none with a quote (the host's sets close their
// elements with one), none twice without regard to case.
bool ParseNames(const std::string& text, char by, const std::string& what,
                std::vector<std::string>& out, std::string& error) {
  for (const auto& item : Split(text, by)) {
    if (item.empty()) {
      error = what + " " + text + ": an empty name";
      return false;
    }
    if (item.find('"') != std::string::npos) {
      error = what + " " + text + ": " + item + " is no name (a name has no quote)";
      return false;
    }
    for (const auto& seen : out)
      if (SUValue::CompareCI(seen.c_str(), item.c_str()) == 0) {
        error = what + " " + text + ": " + item + " twice";
        return false;
      }
    out.push_back(item);
  }
  return true;
}

int List(const std::string& library) {
  std::string error;
  auto exports = qzhost::ReadExportTable(library, error);
  if (!error.empty()) {
    std::cerr << "qzhost: " << error << "\n";
    return 1;
  }
  auto types = qzhost::ModelTypes(exports);
  if (types.empty()) {
    std::cerr << "qzhost: " << library << " exports no model type\n";
    return 1;
  }
  for (const auto& m : types) std::cout << m << "\n";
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
  std::vector<std::string> names;
  for (const auto& item : Split(text.substr(eq + 1), ',')) {
    if (item.empty()) continue;
    qzhost::Flowsheet::Connection c;
    auto colon = item.find(':');
    c.name = item.substr(0, colon);
    if (colon != std::string::npos) {
      std::string what = "--connect " + text + ": components";
      if (!ParseNames(item.substr(colon + 1), '+', what, c.components, error)) return false;
      if (c.components.empty()) {
        error = "--connect " + text + ": no components after ':'";
        return false;
      }
    }
    if (c.name.empty()) {
      error = "--connect " + text + ": a connection without a name";
      return false;
    }
    if (!ParseNames(c.name, '\0', "--connect " + text + ": connection", names, error))
      return false;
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
  long long sections = 0;  // 0: not given
  std::vector<double> lengths;
  bool Any() const { return !method.empty() || sections != 0 || !lengths.empty(); }
};

// "0.3,0.7": positive finite numbers only.
bool ParseLengths(const std::string& text, std::vector<double>& out, std::string& error) {
  for (const auto& item : Split(text, ',')) {
    if (item.empty()) continue;
    double x = 0.0;
    if (!qzhost::ParseReal(item, x) || !std::isfinite(x) || x <= 0.0) {
      error = "--lengths takes positive numbers, not " + item;
      return false;
    }
    out.push_back(x);
  }
  if (out.empty()) error = "--lengths needs at least one length";
  return !out.empty();
}

// "NAME=VALUE" of --set and --list-option.
bool ParsePair(const std::string& flag, const std::string& text,
               std::vector<std::pair<std::string, std::string>>& out, std::string& error) {
  auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = flag + " needs NAME=VALUE, not " + text;
    return false;
  }
  out.emplace_back(text.substr(0, eq), text.substr(eq + 1));
  return true;
}

// A whole number from 1 to the largest int.
bool ParseCount(const std::string& flag, const std::string& text, long long& out,
                std::string& error) {
  if (!qzhost::ParseWhole(text, out) || out < 1 || out > 2147483647) {
    error = flag + " takes a whole number from 1 to 2147483647, not " + text;
    return false;
  }
  return true;
}

struct ShowFlags {
  std::string library;
  std::string model;
  bool enclosing = false;
  bool unlinked = false;
  std::vector<std::string> components;
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<PortConnections> connects;
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::pair<std::string, std::vector<std::string>>> lists;  // --list
  DomainFlags domain;
  std::string script;  // --script
};

int Show(const ShowFlags& f) {
  const std::string& model = f.model;
  const DomainFlags& domain = f.domain;
  qzhost::ModelLibrary lib(f.library);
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
    // A plain name is a property of the model or no name at all: refused
    // before anything runs.
    for (const auto& [name, value] : f.sets) {
      std::string plain = name[0] == '$' ? name.substr(1) : name;
      if (plain.find_first_of("(.") == std::string::npos && !m->FindProperty(plain.c_str()))
        return Usage("--set " + name + "=" + value + ": " + model + " has no property " + plain);
    }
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
    if (f.enclosing && !((domainBlock == "XDOMAIN" || fs.Enclose(model, "ENCLOSING", error)) &&
                         fs.DeclareLinked(model, error))) {
      std::cerr << "qzhost: --enclosing: " << error << "\n";
      return 1;
    }
    std::vector<std::pair<std::string, std::string>> domainSets;
    if (!domain.method.empty()) domainSets.emplace_back("DISCRETIZATIONMETHOD", domain.method);
    if (domain.sections) domainSets.emplace_back("NUMSECTIONS", std::to_string(domain.sections));
    for (const auto& [name, value] : domainSets) {
      if (!fs.Set(domainBlock, name, value, error)) {
        std::cerr << "qzhost: the domain's " << name << "=" << value << ": " << error << "\n";
        return 1;
      }
    }
    // What the domain flags give, a --set may not give again.
    std::map<const QZ_VarParamProp*, std::string> byFlag;
    if (!domainBlock.empty()) {
      auto flag = [&](const char* path, const char* name) {
        if (QZ_VarParamProp* p = fs.Find(domainBlock, path)) byFlag[p] = name;
      };
      if (!domain.method.empty()) flag("DISCRETIZATIONMETHOD", "--method");
      if (domain.sections) flag("NUMSECTIONS", "--sections");
      if (!domain.lengths.empty()) {
        flag("NUMSECTIONS", "--lengths");
        flag("LENGTH", "--lengths");
      }
    }
    for (const auto& [name, value] : f.sets) {
      auto it = byFlag.find(fs.Find(model, name));
      if (it != byFlag.end())
        return Usage("--set " + name + " and " + it->second + " both give the domain's " +
                     it->first->Name());
    }
    for (const auto& [name, components] : f.lists)
      if (!fs.DeclareList(name, components, error)) return Usage("--list " + name + ": " + error);
    if (f.unlinked) fs.LeaveUnlinked(model, error);
    if (!f.components.empty()) fs.SetComponents(model, f.components);
    for (const auto& [name, value] : f.options) {
      if (!fs.SetComponentOption(model, name, value, error)) {
        std::cerr << "qzhost: --list-option " << name << "=" << value << ": " << error << "\n";
        return 1;
      }
    }
    for (const auto& c : f.connects) {
      if (!fs.Connect(model, c.port, c.connections, error)) {
        std::cerr << "qzhost: --connect " << c.port << ": " << error << "\n";
        return 1;
      }
    }
    // A path through an element, a link, a reference or a sub-model may name
    // what the run makes later: its value waits for it. A plain name is given
    // now.
    for (const auto& [name, value] : f.sets) {
      bool later = name.find_first_of(".(") != std::string::npos;
      if (!(later ? fs.SetWhenMade(model, name, value, error) : fs.Set(model, name, value, error))) {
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
    if (!f.script.empty()) {
      std::u16string name = QZ_Wide(f.script.c_str());
      const char16_t* text = m->Script(name.c_str(), 0);
      std::cout << "script \"" << f.script << "\" ";
      if (text) {
        std::string narrow = QZ_Narrow(text);
        std::cout << narrow.size() << "\n" << narrow;
      } else {
        std::cout << "none\n";
      }
    }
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

// What a flag that lacks its value needs, for the message.
const std::map<std::string, std::string>& Needs() {
  static const std::map<std::string, std::string> needs = {
      {"--library", "a path"},
      {"--components", "a list"},
      {"--set", "NAME=VALUE"},
      {"--list-option", "NAME=VALUE"},
      {"--list", "NAME=A,B,..."},
      {"--connect", "PORT or PORT=NAME,..."},
      {"--method", "a method name"},
      {"--sections", "a number"},
      {"--lengths", "the sections' lengths"},
      {"--max-elements", "a number"},
      {"--script", "a name"},
  };
  return needs;
}

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  if (args[0] != "list" && args[0] != "show" && args[0].rfind('-', 0) != 0)
    return Usage("unknown command " + args[0]);

  // A flag that takes a value takes the next argument; another flag is none
  // (CLI11 would take it).
  for (std::size_t i = 1; i < args.size(); ++i) {
    auto need = Needs().find(args[i]);
    if (need == Needs().end()) continue;
    double number = 0.0;
    if (i + 1 == args.size() ||
        (args[i + 1].rfind('-', 0) == 0 && !qzhost::ParseReal(args[i + 1], number)))
      return Usage(need->first + " needs " + need->second);
    ++i;
  }

  CLI::App app("qzhost: the stand-in host. It loads the model library as a host does.", "qzhost");
  app.require_subcommand(1);
  app.allow_extras();
  ShowFlags f;
  f.library = qzhost::ModelLibrary::DefaultPath();
  std::string components, sections, lengths, maxElements;
  std::vector<std::string> sets, options, connects, lists;
  const auto takeLast = CLI::MultiOptionPolicy::TakeLast;

  CLI::App* list = app.add_subcommand("list", "Print the model types the library exports");
  list->allow_extras();
  list->add_option("--library", f.library, "The model library (default: beside qzhost)")
      ->type_name("PATH")
      ->multi_option_policy(takeLast);

  CLI::App* show = app.add_subcommand(
      "show", "Drive a model through its life cycle and print what it registered and pushed");
  show->allow_extras();
  show->add_option("MODEL", f.model, "The model type to show")->type_name("");
  show->add_option("--components", components, "The model's component list")
      ->type_name("A,B,...")
      ->multi_option_policy(takeLast);
  show->add_flag("--enclosing", f.enclosing,
                 "Run inside an enclosing model that declares what the model's links name");
  show->add_flag("--unlinked", f.unlinked, "Run with links that cannot be made left unlinked");
  show->add_option("--set", sets, "A value from outside the model (a path's property)")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  show->add_option("--connect", connects,
                   "Connect a port; a multiport gets its connections, each with the model's "
                   "component list unless one is given")
      ->type_name("PORT[=NAME[:A+B...],...]")
      ->allow_extra_args(false);
  show->add_option("--list", lists,
                   "A named component list, which a component list assigned the name becomes")
      ->type_name("NAME=A,B,...")
      ->allow_extra_args(false);
  show->add_option("--list-option", options,
                   "An option of the component list: KBASE (an integer), CHEMISTRY, TRUE-COMP, "
                   "POLYMER, SEGMENTS, SITES, POLY-ATT, CATALYST, CATA-ATT (names)")
      ->type_name("NAME=VALUE")
      ->allow_extra_args(false);
  show->add_option("--library", f.library, "The model library (default: beside qzhost)")
      ->type_name("PATH")
      ->multi_option_policy(takeLast);
  show->add_option("--method", f.domain.method,
                   "The domain's discretisation method (BFD1, BFD2, FFD1, FFD2, CFD2, CFD4, "
                   "UBFD4, OCFE2, OCFE3, OCFE4)")
      ->type_name("NAME")
      ->multi_option_policy(takeLast);
  show->add_option("--sections", sections, "The domain's number of sections of equal length")
      ->type_name("N")
      ->multi_option_policy(takeLast);
  show->add_option("--lengths", lengths, "The length of each section of the domain in turn")
      ->type_name("L1,L2,...")
      ->multi_option_policy(takeLast);
  show->add_option("--max-elements", maxElements,
                   "The ceiling on the elements of the run's index sets and arrays (default " +
                       std::to_string(qzhost::kDefaultMaxElements) + ")")
      ->type_name("N")
      ->multi_option_policy(takeLast);

  show->add_option("--script", f.script, "Print the model's script of this name after the run")
      ->type_name("NAME")
      ->multi_option_policy(takeLast);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ArgumentMismatch& e) {
    std::string what = e.what();
    for (const auto& [flag, need] : Needs())
      if (what.rfind(flag + ":", 0) == 0 || what.rfind(flag + " ", 0) == 0)
        return Usage(flag + " needs " + need);
    return Usage(what);
  } catch (const CLI::ParseError& e) {
    return Usage(e.what());
  }
  for (const auto& extra : app.remaining(true))
    return Usage((extra.rfind('-', 0) == 0 ? "unknown option " : "unexpected argument ") + extra);

  std::string error;
  if (list->parsed()) return List(f.library);
  if (f.model.empty()) return Usage("show needs a model name");
  if (!ParseNames(components, ',', "--components", f.components, error)) return Usage(error);
  for (const auto& s : sets)
    if (!ParsePair("--set", s, f.sets, error)) return Usage(error);
  for (const auto& o : options) {
    if (!ParsePair("--list-option", o, f.options, error)) return Usage(error);
    SUValue ignored;
    if (!qzhost::ParseListOption(f.options.back().first, f.options.back().second, ignored, error))
      return Usage("--list-option " + o + ": " + error);
  }
  for (const auto& l : lists) {
    std::vector<std::pair<std::string, std::string>> pair;
    if (!ParsePair("--list", l, pair, error)) return Usage(error);
    std::vector<std::string> components;
    if (!ParseNames(pair[0].second, ',', "--list " + pair[0].first, components, error))
      return Usage(error);
    f.lists.emplace_back(pair[0].first, components);
  }
  for (const auto& c : connects) {
    PortConnections pc;
    if (!ParseConnect(c, pc, error)) return Usage(error);
    // A port connected twice names each connection once.
    for (auto& earlier : f.connects)
      if (SUValue::CompareCI(earlier.port.c_str(), pc.port.c_str()) == 0) {
        std::vector<std::string> names;
        for (const auto* list : {&earlier.connections, &pc.connections})
          for (const auto& n : *list)
            if (!ParseNames(n.name, '\0', "--connect " + pc.port + ": connection", names, error))
              return Usage(error);
      }
    f.connects.push_back(pc);
  }
  if (!sections.empty() && !ParseCount("--sections", sections, f.domain.sections, error))
    return Usage(error);
  if (!lengths.empty() && !ParseLengths(lengths, f.domain.lengths, error)) return Usage(error);
  if (!maxElements.empty()) {
    long long ceiling = 0;
    if (!ParseCount("--max-elements", maxElements, ceiling, error)) return Usage(error);
    qzhost::SetMaxElements(ceiling);
  }
  if (f.domain.sections && !f.domain.lengths.empty() &&
      f.domain.sections != static_cast<long long>(f.domain.lengths.size()))
    return Usage("--sections " + sections + " and " + std::to_string(f.domain.lengths.size()) +
                 " --lengths disagree");
  return Show(f);
}

}  // namespace

int main(int argc, char** argv) {
  // What the machine refuses is an error of the run, never an abort.
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    std::cerr << "\nqzhost: error: out of memory\n";
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "\nqzhost: error: " << e.what() << "\n";
  }
  return 1;
}
