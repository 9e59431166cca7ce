// qzhost as a user meets it: one row per command line, each run as a
// program of its own, with the exit status and the texts its output and
// its errors must hold. The rows that would exhaust the machine run under an
// address-space limit (Linux) and must end with exit 1 and a message, never
// a signal. A failing row is printed; the program fails when any row does.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

struct Row {
  std::vector<std::string> args;  // after the program's name; the library is added
  int code;
  std::vector<std::string> err;   // texts the standard error holds
  std::vector<std::string> out;   // texts the standard output holds
  bool limited = false;           // run under the address-space limit
};

struct Result {
  int code = -1;
  int signal = 0;
  std::string out, err;
};

constexpr unsigned long long kAddressSpace = 3ull << 30;  // bytes

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

#if defined(_WIN32)
// One argument as the C runtime splits a command line.
std::string Quoted(const std::string& a) {
  std::string q = "\"";
  std::size_t slashes = 0;
  for (char c : a) {
    if (c == '\\') {
      ++slashes;
      continue;
    }
    q.append(c == '"' ? 2 * slashes + 1 : slashes, '\\');
    slashes = 0;
    q += c;
  }
  q.append(2 * slashes, '\\');
  return q + "\"";
}

Result Run(const std::vector<std::string>& args, bool, const std::string& base) {
  std::vector<std::string> quoted{Quoted(QZHOST_PATH)};
  for (const auto& a : args) quoted.push_back(Quoted(a));
  std::vector<const char*> argv;
  for (const auto& q : quoted) argv.push_back(q.c_str());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  int keepOut = _dup(1), keepErr = _dup(2);
  int out = _open((base + ".out").c_str(), _O_CREAT | _O_TRUNC | _O_WRONLY | _O_BINARY, 0600);
  int err = _open((base + ".err").c_str(), _O_CREAT | _O_TRUNC | _O_WRONLY | _O_BINARY, 0600);
  _dup2(out, 1);
  _dup2(err, 2);
  Result r;
  r.code = static_cast<int>(_spawnv(_P_WAIT, QZHOST_PATH, argv.data()));
  _dup2(keepOut, 1);
  _dup2(keepErr, 2);
  _close(out);
  _close(err);
  _close(keepOut);
  _close(keepErr);
  return r;
}
#else
Result Run(const std::vector<std::string>& args, bool limited, const std::string& base) {
  std::vector<std::string> all{QZHOST_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    int out = open((base + ".out").c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    int err = open((base + ".err").c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (limited) {
      rlimit limit{kAddressSpace, kAddressSpace};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  Result r;
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return r;
  if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
  return r;
}
#endif

std::vector<Row> Rows() {
  const std::string hostlib = QZHOSTLIB_PATH;
  return {
      // What exhausted the machine or aborted: a ceiling on the elements,
      // and every step of the run guarded.
      {{"show", "POWERLAW", "--components", "A", "--set", "NR=2147483647"}, 1,
       {"REACTIONS (QZ_INTEGERSET): a set of 2147483647 elements passes the ceiling of 10000000 "
        "elements (--max-elements)"}, {}},
      {{"show", "POWERLAW", "--components", "A", "--set", "NR=100000000"}, 1,
       {"a set of 100000000 elements passes the ceiling"}, {}, true},
      {{"show", "USERREACTION", "--enclosing", "--components", "A", "--set", "NR=100000000"}, 1,
       {"a set of 100000000 elements passes the ceiling"}, {}, true},
      {{"show", "DOMAINREV", "--set", "SPACINGPREFERENCE=1e-9"}, 1,
       {"INTERIOR (QZ_INTEGERSET): a set of 999999999 elements passes the ceiling"}, {}, true},
      {{"show", "DOMAINREV", "--max-elements", "5"}, 1,
       {"DOMAINREV: array VALUE of 9 elements passes the ceiling of 5 elements (--max-elements)",
        "DOMAINREV: INTERIOR (QZ_INTEGERSET): a set of 7 elements passes the ceiling of 5"}, {}},
      {{"show", "DOMAINREV", "--max-elements", "0"}, 2,
       {"--max-elements takes a whole number from 1"}, {}},
      // NaN is no number and within no bounds.
      {{"show", "DOMAINREV", "--set", "LENGTH=nan"}, 1, {"\"nan\" is not a real number"}, {}},
      {{"show", "DOMAINREV", "--set", "LENGTH=-nan"}, 1, {"\"-nan\" is not a real number"}, {}},
      // Names are names.
      {{"show", "PSV_SIMPLE", "--components", "A\"B"}, 2, {"A\"B is no name"}, {}},
      {{"show", "PSV_SIMPLE", "--components", "\"x\""}, 2, {"\"x\" is no name"}, {}},
      {{"show", "INLETMIXER", "--components", "A", "--connect", "IN_F=S1:A\"B,S2"}, 2,
       {"A\"B is no name"}, {}},
      {{"show", "PSV_SIMPLE", "--components", "A,A"}, 2, {"--components A,A: A twice"}, {}},
      {{"show", "PSV_SIMPLE", "--components", "A,a"}, 2, {"--components A,a: a twice"}, {}},
      {{"show", "PSV_SIMPLE", "--components", "A,,B"}, 2, {"an empty name"}, {}},
      {{"show", "INLETMIXER", "--components", "A", "--connect", "IN_F=S1,S1"}, 2,
       {"S1 twice"}, {}},
      {{"show", "INLETMIXER", "--components", "A", "--connect", "IN_F=S1", "--connect",
        "IN_F=s1"}, 2, {"s1 twice"}, {}},
      // Sets grow in linear time (the timing is the benchmark's).
      {{"show", "DOMAINREV", "--sections", "8000"}, 0, {},
       {"assign 33 SECTION(8000).STARTNODE = 63992\n", "assign 44 ENDNODE = 64000\n"}},
      {{"show", "DOMAINREV", "--sections", "100000"}, 0, {},
       {"assign 44 ENDNODE = 800000\n"}},
      // The value in force where it takes effect.
      {{"show", "PSV_SIMPLE", "--set", "DPMAX=7"}, 0, {},
       {"assign 1 DPMAX = 5000.0 (outside: 7.0)\n", "assign 2 DPMIN = 0.0\n"}},
      {{"show", "PSV_SIMPLE", "--set=DPMAX=7"}, 0, {},
       {"assign 1 DPMAX = 5000.0 (outside: 7.0)\n"}},
      {{"show", "DOMAINREV", "--lengths", "1,1,1"}, 0, {},
       {"assign 4 LENGTH = 1.0 (outside: 3.0)\n",
        "assign 27 SECTION(2).STARTLOCATION = 1.0 (outside: 1.0)\n"}},
      {{"show", "DISTRIBUTION1DREV", "--set", "INTEGRALS=idx"}, 0, {},
       {"assign 11 INTEGRALS = \"None\" (outside: {\"idx\"})\n"}},
      // List options by the host's table.
      {{"show", "POWERLAW", "--list-option", "NOSUCH=1"}, 2, {"no list option NOSUCH"}, {}},
      {{"show", "POWERLAW", "--list-option", "KBASE=abc"}, 2,
       {"KBASE takes an integer, not \"abc\""}, {}},
      {{"show", "POWERLAW", "--components", "A", "--set", "NR=1", "--list-option",
        "CHEMISTRY=GLOBAL"}, 0, {}, {}},
      // Numbers read strictly, counts compared as numbers.
      {{"show", "DOMAINREV", "--set", "LENGTH=0x10"}, 1, {"\"0x10\" is not a real number"}, {}},
      {{"show", "DOMAINREV", "--set", "LENGTH= 1"}, 1, {"\" 1\" is not a real number"}, {}},
      {{"show", "DOMAINREV", "--sections", "03", "--lengths", "1,2,3"}, 0, {},
       {"assign 33 SECTION(2).STARTNODE = 4\n", "assign 33 SECTION(3).STARTNODE = 12\n"}},
      {{"show", "DOMAINREV", "--sections", "010"}, 0, {}, {"SECTION(10).STARTNODE"}},
      {{"show", "DOMAINREV", "--set", "LENGTH=2", "--lengths", "1,1,1"}, 2,
       {"--set LENGTH and --lengths both give the domain's LENGTH"}, {}},
      // A flag is never another flag's value; the other command's flags
      // and unknown ones are a bad command line.
      {{"show", "PSV_SIMPLE", "--library", "--components", "A"}, 2, {"--library needs a path"}, {}},
      {{"list", "--components", "A"}, 2, {"unknown option --components"}, {}},
      {{"show", "PSV_SIMPLE", "--frobnicate"}, 2, {"unknown option --frobnicate"}, {}},
      {{"list", "--library", hostlib}, 1, {"exports no model type"}, {}},
      {{"show", "--help"}, 0, {},
       {"--components", "--enclosing", "--unlinked", "--set", "--connect", "--list-option",
        "--library", "--method", "--sections", "--lengths", "--max-elements"}},
      {{"list", "--help"}, 0, {}, {"--library"}},
      // A plain name no property bears is a bad command line; an element
      // path waits for its element, given once made and an error of the
      // run if never made.
      {{"show", "PSV_SIMPLE", "--set", "NOSUCH=1"}, 2, {"PSV_SIMPLE has no property NOSUCH"}, {}},
      {{"show", "POWERLAW", "--components", "A", "--set", "NR=1", "--set", "CBASIS(1)=Molarity"},
       0, {}, {"infix CONC(A,1) - Z(A,1)*RHO(1)"}},
      {{"show", "POWERLAW", "--components", "A", "--set", "NR=1", "--set", "CBASIS(2)=Molarity"},
       1, {"CBASIS(2)"}, {}},
  };
}

}  // namespace

int main() {
  const std::string library = QZMODELS_PATH;
  const std::string base = "qzhost_table_" + std::to_string(
#if defined(_WIN32)
                                                 _getpid()
#else
                                                 getpid()
#endif
                                             );
  int failed = 0;
  int skipped = 0;
  int n = 0;
  for (Row row : Rows()) {
    ++n;
    std::string line;
    for (const auto& a : row.args) line += " " + a;
    bool help = false;
    for (const auto& a : row.args) help = help || a == "--help";
    bool hasLibrary = false;
    for (const auto& a : row.args) hasLibrary = hasLibrary || a == "--library";
    if (!help && !hasLibrary) {
      row.args.push_back("--library");
      row.args.push_back(library);
    }
#if defined(_WIN32)
    if (row.limited) {
      std::cout << "skipped (no address-space limit here):" << line << "\n";
      ++skipped;
      continue;
    }
#endif
#if defined(QZ_SANITIZED)
    // The sanitizers reserve more address space than any limit allows; the
    // ceiling holds these rows all the same.
    bool limited = false;
#else
    bool limited = row.limited;
#endif
    Result r = Run(row.args, limited, base);
    r.out = Slurp(base + ".out");
    r.err = Slurp(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    std::vector<std::string> problems;
    if (r.signal) problems.push_back("ended by signal " + std::to_string(r.signal));
    if (r.code != row.code)
      problems.push_back("exit " + std::to_string(r.code) + ", not " + std::to_string(row.code));
    for (const auto& t : row.err)
      if (r.err.find(t) == std::string::npos) problems.push_back("no error text: " + t);
    for (const auto& t : row.out)
      if (r.out.find(t) == std::string::npos) problems.push_back("no output text: " + t);
    if (row.code != 0 && r.err.find("qzhost: ") == std::string::npos)
      problems.push_back("no message");
    if (problems.empty()) continue;
    ++failed;
    std::cout << "FAILED: qzhost" << line << "\n";
    for (const auto& p : problems) std::cout << "  " << p << "\n";
    std::cout << "  stderr: " << r.err.substr(0, 2000) << "\n";
  }
  std::cout << n - failed - skipped << " of " << n << " rows pass, " << skipped << " skipped\n";
  return failed ? 1 : 0;
}
