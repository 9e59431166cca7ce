#include "tests/support/catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "host/holders.h"
#include "host/memory.h"
#include "host/portbase.h"
#include "host/sections.h"
#include "tests/support/support.h"

namespace qztest {

namespace {

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, by)) out.push_back(item);
  return out;
}

std::pair<std::string, std::string> Pair(const std::string& text) {
  auto eq = text.find('=');
  if (eq == std::string::npos) throw std::invalid_argument("no '=' in " + text);
  return {text.substr(0, eq), text.substr(eq + 1)};
}

std::string Join(const std::vector<std::string>& items, const char* by) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : by) + i;
  return out;
}

}  // namespace

Config Parse(const std::string& arguments) {
  std::vector<std::string> words;
  // Words as a shell splits them: blanks separate, a quoted part ('…' or
  // "…") keeps its blanks.
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    char ch = arguments[i];
    if (ch == '\'' || ch == '"') {
      std::size_t end = arguments.find(ch, i + 1);
      if (end == std::string::npos) throw std::invalid_argument("an unclosed quote in " + arguments);
      word += arguments.substr(i + 1, end - i - 1);
      inWord = true;
      i = end;
    } else if (ch == ' ' || ch == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  if (words.empty()) throw std::invalid_argument("an empty configuration");
  Config c;
  c.model = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& flag = words[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= words.size()) throw std::invalid_argument(flag + " lacks its value");
      return words[++i];
    };
    if (flag == "--enclosing") c.enclosing = true;
    else if (flag == "--unlinked") c.unlinked = true;
    else if (flag == "--components") c.components = Split(value(), ',');
    else if (flag == "--set") c.sets.push_back(Pair(value()));
    else if (flag == "--list-option") c.options.push_back(Pair(value()));
    else if (flag == "--method") c.method = value();
    else if (flag == "--sections") c.sections = std::stoi(value());
    else if (flag == "--lengths")
      for (const auto& l : Split(value(), ',')) c.lengths.push_back(std::stod(l));
    else if (flag == "--connect") {
      const std::string& text = value();
      Config::Connect k;
      auto eq = text.find('=');
      k.port = text.substr(0, eq);
      if (eq != std::string::npos)
        for (const auto& item : Split(text.substr(eq + 1), ',')) {
          qzhost::Flowsheet::Connection conn;
          auto colon = item.find(':');
          conn.name = item.substr(0, colon);
          if (colon != std::string::npos) conn.components = Split(item.substr(colon + 1), '+');
          k.connections.push_back(conn);
        }
      c.connects.push_back(k);
    } else {
      throw std::invalid_argument("unknown flag " + flag);
    }
  }
  return c;
}

std::string Config::Arguments() const {
  std::ostringstream out;
  out << model;
  if (!components.empty()) out << " --components " << Join(components, ",");
  if (enclosing) out << " --enclosing";
  if (unlinked) out << " --unlinked";
  for (const auto& [n, v] : options) out << " --list-option " << n << "=" << v;
  for (const auto& k : connects) {
    out << " --connect " << k.port;
    std::vector<std::string> items;
    for (const auto& conn : k.connections)
      items.push_back(conn.name + (conn.components.empty() ? "" : ":" + Join(conn.components, "+")));
    if (!items.empty()) out << "=" << Join(items, ",");
  }
  if (!method.empty()) out << " --method " << method;
  if (sections) out << " --sections " << sections;
  if (!lengths.empty()) {
    std::vector<std::string> ls;
    for (double l : lengths) {
      std::ostringstream t;
      t << l;
      ls.push_back(t.str());
    }
    out << " --lengths " << Join(ls, ",");
  }
  // A value with blanks or a path with parentheses in double quotes, as
  // both shells and Windows read them.
  for (const auto& [n, v] : sets) {
    std::string item = n + "=" + v;
    bool quote = item.find_first_of(" ()'") != std::string::npos;
    out << " --set " << (quote ? "\"" + item + "\"" : item);
  }
  return out.str();
}

std::string Outcome::Counts() const {
  std::ostringstream out;
  out << "properties " << properties << ", assignments " << assignments << ", equations "
      << equations << ", non-zeros " << nonzeros;
  return out.str();
}

namespace {

// A flowsheet of the configuration, as `qzhost show` makes it; false with
// the reason when the configuration cannot be given.
bool Build(const Config& c, qzhost::Flowsheet& fs, QZ_ModelType* m, std::string& error) {
  const std::string& model = c.model;
  fs.Add(model, m);
  std::string domainBlock;
  if (m->ContainerDerivesFrom("Model DOMAINREV\tV11")) {
    domainBlock = model;
  } else if (dynamic_cast<QZ_ExternalBase*>(m->FindProperty("XDOMAIN"))) {
    domainBlock = "XDOMAIN";
    QZ_ModelType* d = Models().Create("DOMAINREV", error);
    if (!d) return false;
    fs.Add(domainBlock, d);
    if (!(fs.Enclose(model, "ENCLOSING", error) && fs.Enclose(domainBlock, "ENCLOSING", error)))
      return false;
  }
  if (c.enclosing && !((domainBlock == "XDOMAIN" || fs.Enclose(model, "ENCLOSING", error)) &&
                       fs.DeclareLinked(model, error)))
    return false;
  if (!c.method.empty() && !fs.Set(domainBlock, "DISCRETIZATIONMETHOD", c.method, error))
    return false;
  if (c.sections && !fs.Set(domainBlock, "NUMSECTIONS", std::to_string(c.sections), error))
    return false;
  if (c.unlinked) fs.LeaveUnlinked(model, error);
  if (!c.components.empty() && !fs.SetComponents(model, c.components)) {
    error = "the component list is refused";
    return false;
  }
  for (const auto& [n, v] : c.options)
    if (!fs.SetComponentOption(model, n, v, error)) return false;
  for (const auto& k : c.connects)
    if (!fs.Connect(model, k.port, k.connections, error)) return false;
  // As `qzhost show` gives them: a path through an element, link or
  // sub-model waits for what it names.
  for (const auto& [n, v] : c.sets) {
    bool later = n.find_first_of(".(") != std::string::npos;
    if (!(later ? fs.SetWhenMade(model, n, v, error) : fs.Set(model, n, v, error))) return false;
  }
  if (!c.lengths.empty() && !qzhost::SetSectionLengths(fs, domainBlock, c.lengths, error))
    return false;
  return true;
}

}  // namespace

Outcome Drive(const Config& c) {
  Outcome o;
  std::string error;
  QZ_ModelType* m = Models().Create(c.model, error);
  if (!m) {
    o.errors = error;
    return o;
  }
  o.created = true;
  qzhost::Flowsheet fs;
  if (!Build(c, fs, m, error)) {
    o.errors = "the configuration: " + error;
    return o;
  }
  o.ok = fs.Run();
  for (const auto& e : fs.Errors()) o.errors += e + "\n";
  o.properties = m->PropertyCount();
  std::vector<qzhost::ModelRecord*> records = fs.SubRecords(c.model);
  if (qzhost::ModelRecord* r = fs.Record(c.model)) records.insert(records.begin(), r);
  for (const qzhost::ModelRecord* r : records) {
    o.assignments += static_cast<int>(r->assignments.size());
    o.equations += static_cast<int>(r->equations.size());
    o.nonzeros += r->declaredNonZeros;
  }
  return o;
}

Lifecycle Count(const Config& c) {
  Models();  // loaded before counting
  qzhost::FailAllocationAt(0);
  auto before = qzhost::Allocator();
  Drive(c);
  auto after = qzhost::Allocator();
  return {after.totalAllocations - before.totalAllocations, after.liveBlocks - before.liveBlocks};
}

std::vector<std::int64_t> SweepPoints(std::int64_t n, bool all, int edge, int middle) {
  std::vector<std::int64_t> k;
  if (all || n <= 2 * edge + middle) {
    for (std::int64_t i = 1; i <= n; ++i) k.push_back(i);
    return k;
  }
  for (std::int64_t i = 1; i <= edge; ++i) k.push_back(i);
  for (int j = 1; j <= middle; ++j) k.push_back(edge + (n - 2 * edge) * j / (middle + 1));
  for (std::int64_t i = n - edge + 1; i <= n; ++i) k.push_back(i);
  return k;
}

namespace {

// A small deterministic generator (splitmix64), the same on every platform.
std::uint64_t Next(std::uint64_t& s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
int Below(std::uint64_t& s, int n) { return n <= 0 ? 0 : static_cast<int>(Next(s) % n); }
bool Coin(std::uint64_t& s, int percent) { return Below(s, 100) < percent; }

std::string Number(double x) {
  std::ostringstream out;
  out.precision(17);
  out << x;
  return out.str();
}

// A value for a parameter, from what its type allows: a valid text, a whole
// number or a real within its bounds, now and then at a bound.
bool DrawValue(QZ_VarParam& p, std::uint64_t& s, std::string& out) {
  const std::string type = p.TypeName();
  double lo = p.Lower(), hi = p.Upper();
  if (const QZ_Value* valid = p.QZ_DefaultVALID()) {
    QZ_StringSetIter it(valid->Value());
    std::vector<std::string> texts;
    while (it.Next()) texts.emplace_back(it.String());
    if (texts.empty()) return false;
    out = texts[Below(s, static_cast<int>(texts.size()))];
    return true;
  }
  switch (p.ValueKind()) {
    case QZ_VT_LOGICAL: out = Coin(s, 50) ? "true" : "false"; return true;
    case QZ_VT_INTEGER: {
      // A bound past the integers stands at the largest integer.
      auto whole = [](double x) {
        return std::to_string(static_cast<long long>(std::clamp(x, -2147483648.0, 2147483647.0)));
      };
      double a = std::max(lo, -2.0), b = std::min(hi, 6.0);
      if (Coin(s, 10) && !std::isnan(lo)) out = whole(std::ceil(lo));
      else if (Coin(s, 10) && !std::isnan(hi)) out = whole(std::floor(hi));
      else if (a <= b) out = std::to_string(static_cast<long long>(a) + Below(s, static_cast<int>(b - a) + 1));
      else return false;
      return true;
    }
    case QZ_VT_REAL: {
      if (Coin(s, 10) && std::isfinite(lo)) out = Number(lo);
      else if (Coin(s, 10) && std::isfinite(hi)) out = Number(hi);
      else {
        double a = std::isfinite(lo) ? lo : -1e3, b = std::isfinite(hi) ? hi : 1e3;
        out = Number(a + (b - a) * (Below(s, 1001) / 1000.0));
      }
      return true;
    }
    default: return false;
  }
}

// Values for what an earlier round of the configuration made: the
// configuration is driven once, then a few parameters of the sub-models and
// elements it came to are drawn, by their paths from the model. Given from
// outside, such a value waits until its path resolves in the drive that uses
// it, and is an error of that run if it never does.
void DrawMadeLater(Config& c, std::uint64_t& s) {
  std::string error;
  QZ_ModelType* m = Models().Create(c.model, error);
  if (!m) return;
  qzhost::Flowsheet fs;
  if (!Build(c, fs, m, error)) return;
  fs.Run();
  std::vector<qzhost::ModelRecord*> subs = fs.SubRecords(c.model);
  int drawn = 0;
  for (int tries = 0; tries < 8 && !subs.empty() && drawn < 4; ++tries) {
    QZ_ModelType* sub = subs[Below(s, static_cast<int>(subs.size()))]->model;
    const std::string path = qzhost::PathOf(sub, m);
    if (path.empty()) continue;
    for (int i = 0; i < sub->PropertyCount() && drawn < 4; ++i) {
      auto* param = dynamic_cast<QZ_VarParam*>(sub->Property(i));
      if (!param || param->IsSolverVariable() || !Coin(s, 20)) continue;
      std::string value;
      if (DrawValue(*param, s, value)) {
        std::string name = path;
        name.append(".").append(param->Name());
        c.sets.emplace_back(std::move(name), value);
        ++drawn;
      }
    }
  }
}

}  // namespace

Config RandomConfig(const std::string& model, std::uint64_t& s) {
  Config c;
  c.model = model;
  std::string error;
  QZ_ModelType* m = Models().Create(model, error);
  if (!m) throw std::runtime_error(error);
  int n = Below(s, 9);
  for (int i = 0; i < n; ++i) c.components.push_back(i == 1 && Coin(s, 30) ? "Water" : "C" + std::to_string(i + 1));
  bool links = false;
  for (int i = 0; i < m->PropertyCount(); ++i) {
    QZ_Containable* p = m->Property(i);
    if (p->AsLinkHolder() && dynamic_cast<QZ_ExternalBase*>(p)) {
      links = true;
      continue;
    }
    if (auto* port = dynamic_cast<QZ_PortType*>(p)) {
      if (port->IsAMultiport()) {
        Config::Connect k{p->Name(), {}};
        int feeds = Below(s, 5);
        for (int f = 0; f < feeds; ++f) k.connections.push_back({"S" + std::to_string(f + 1), {}});
        if (feeds) c.connects.push_back(k);
      } else if (Coin(s, 50)) {
        c.connects.push_back({p->Name(), {}});
      }
      continue;
    }
    auto* param = dynamic_cast<QZ_VarParam*>(p);
    if (!param || param->IsSolverVariable() || !Coin(s, 40)) continue;
    std::string value;
    if (DrawValue(*param, s, value)) c.sets.emplace_back(p->Name(), value);
  }
  if (links && model != "DISTRIBUTION1DREV") {
    if (Coin(s, 70)) c.enclosing = true;
    else c.unlinked = true;
  }
  if (m->ContainerDerivesFrom("Model DOMAINREV\tV11") || model == "DISTRIBUTION1DREV") {
    static const char* methods[] = {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2",
                                    "CFD4", "UBFD4", "OCFE2", "OCFE3", "OCFE4"};
    c.method = methods[Below(s, 10)];
    // The domain flags give what a --set of the same property would.
    std::erase_if(c.sets, [](const auto& p) {
      return p.first == "DISCRETIZATIONMETHOD" || p.first == "NUMSECTIONS" || p.first == "LENGTH";
    });
    if (Coin(s, 50)) c.sections = 1 + Below(s, 3);
    else
      for (int k = 1 + Below(s, 3); k > 0; --k) c.lengths.push_back(0.1 + Below(s, 10) / 10.0);
  }
  m->Release();
  if (Coin(s, 40)) DrawMadeLater(c, s);
  return c;
}

}  // namespace qztest
