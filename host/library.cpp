#include "host/library.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace qzhost {

namespace {

bool ReadFile(const std::string& path, std::vector<unsigned char>& data, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Little-endian reads that never run past the end of the file.
struct Bytes {
  const std::vector<unsigned char>& d;
  bool ok = true;
  std::uint64_t U(std::uint64_t off, int n) {
    if (off + static_cast<std::uint64_t>(n) > d.size() || off + n < off) {
      ok = false;
      return 0;
    }
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | d[off + static_cast<std::uint64_t>(i)];
    return v;
  }
  std::string Str(std::uint64_t off) {
    std::string s;
    while (off < d.size() && d[off]) s += static_cast<char>(d[off++]);
    if (off >= d.size()) ok = false;
    return s;
  }
};

constexpr std::uint32_t kSymtab = 2;
constexpr std::uint32_t kDynsym = 11;

// Names of the symbols in the sections of type `type`; with `definedGlobal`
// only defined global and weak ones.
std::vector<std::string> ElfSymbols(const std::vector<unsigned char>& d, std::uint32_t type,
                                    bool definedGlobal, std::string& error) {
  std::vector<std::string> out;
  Bytes b{d};
  if (d.size() < 64 || d[4] != 2 || d[5] != 1) {
    error = "not a 64-bit little-endian ELF file";
    return out;
  }
  std::uint64_t shoff = b.U(0x28, 8);
  std::uint64_t shentsize = b.U(0x3A, 2);
  std::uint64_t shnum = b.U(0x3C, 2);
  for (std::uint64_t i = 0; i < shnum && b.ok; ++i) {
    std::uint64_t sh = shoff + i * shentsize;
    if (b.U(sh + 4, 4) != type) continue;
    std::uint64_t off = b.U(sh + 0x18, 8);
    std::uint64_t size = b.U(sh + 0x20, 8);
    std::uint64_t link = b.U(sh + 0x28, 4);
    std::uint64_t entsize = b.U(sh + 0x38, 8);
    std::uint64_t strOff = b.U(shoff + link * shentsize + 0x18, 8);
    if (entsize == 0) continue;
    for (std::uint64_t k = 1; k < size / entsize && b.ok; ++k) {
      std::uint64_t sym = off + k * entsize;
      std::uint64_t name = b.U(sym, 4);
      std::uint64_t info = b.U(sym + 4, 1);
      std::uint64_t shndx = b.U(sym + 6, 2);
      std::uint64_t bind = info >> 4;
      if (definedGlobal && (shndx == 0 || (bind != 1 && bind != 2))) continue;
      std::string s = b.Str(strOff + name);
      if (!s.empty()) out.push_back(s);
    }
  }
  if (!b.ok) error = "truncated ELF file";
  return out;
}

std::vector<std::string> PeExports(const std::vector<unsigned char>& d, std::string& error) {
  std::vector<std::string> out;
  Bytes b{d};
  std::uint64_t pe = b.U(0x3C, 4);
  if (b.U(pe, 4) != 0x00004550) {
    error = "not a PE file";
    return out;
  }
  std::uint64_t coff = pe + 4;
  std::uint64_t nsections = b.U(coff + 2, 2);
  std::uint64_t optSize = b.U(coff + 16, 2);
  std::uint64_t opt = coff + 20;
  std::uint64_t magic = b.U(opt, 2);
  std::uint64_t dirs = opt + (magic == 0x20B ? 112 : 96);
  std::uint64_t exportRva = b.U(dirs, 4);
  std::uint64_t sections = opt + optSize;
  auto toOffset = [&](std::uint64_t rva) -> std::uint64_t {
    for (std::uint64_t i = 0; i < nsections; ++i) {
      std::uint64_t s = sections + i * 40;
      std::uint64_t va = b.U(s + 12, 4);
      std::uint64_t vsize = b.U(s + 8, 4);
      std::uint64_t raw = b.U(s + 20, 4);
      std::uint64_t rawSize = b.U(s + 16, 4);
      std::uint64_t extent = vsize > rawSize ? vsize : rawSize;
      if (rva >= va && rva < va + extent) return rva - va + raw;
    }
    b.ok = false;
    return 0;
  };
  if (exportRva == 0) return out;
  std::uint64_t dir = toOffset(exportRva);
  std::uint64_t count = b.U(dir + 24, 4);
  std::uint64_t names = toOffset(b.U(dir + 32, 4));
  for (std::uint64_t i = 0; i < count && b.ok; ++i) out.push_back(b.Str(toOffset(b.U(names + 4 * i, 4))));
  if (!b.ok) error = "truncated PE file";
  return out;
}

// Names of the COFF symbol table that a PE file may carry.
std::vector<std::string> PeSymbols(const std::vector<unsigned char>& d, std::string& error) {
  std::vector<std::string> out;
  Bytes b{d};
  std::uint64_t pe = b.U(0x3C, 4);
  if (b.U(pe, 4) != 0x00004550) {
    error = "not a PE file";
    return out;
  }
  std::uint64_t table = b.U(pe + 4 + 8, 4);
  std::uint64_t count = b.U(pe + 4 + 12, 4);
  if (table == 0 || count == 0) return out;
  std::uint64_t strings = table + count * 18;
  for (std::uint64_t i = 0; i < count && b.ok; ++i) {
    std::uint64_t sym = table + i * 18;
    std::string name;
    if (b.U(sym, 4) == 0) {
      name = b.Str(strings + b.U(sym + 4, 4));
    } else {
      for (int k = 0; k < 8 && d[sym + static_cast<std::uint64_t>(k)]; ++k)
        name += static_cast<char>(d[sym + static_cast<std::uint64_t>(k)]);
    }
    if (!name.empty()) out.push_back(name);
    i += b.U(sym + 17, 1);  // auxiliary records
  }
  if (!b.ok) error = "truncated PE file";
  return out;
}

}  // namespace

std::vector<std::string> ReadExportTable(const std::string& path, std::string& error) {
  std::vector<unsigned char> d;
  if (!ReadFile(path, d, error)) return {};
  if (d.size() >= 4 && d[0] == 0x7F && d[1] == 'E' && d[2] == 'L' && d[3] == 'F')
    return ElfSymbols(d, kDynsym, true, error);
  if (d.size() >= 2 && d[0] == 'M' && d[1] == 'Z') return PeExports(d, error);
  error = path + " is neither an ELF nor a PE file";
  return {};
}

std::vector<std::string> ReadSymbolTable(const std::string& path, std::string& error) {
  std::vector<unsigned char> d;
  if (!ReadFile(path, d, error)) return {};
  if (d.size() >= 4 && d[0] == 0x7F && d[1] == 'E' && d[2] == 'L' && d[3] == 'F')
    return ElfSymbols(d, kSymtab, false, error);
  if (d.size() >= 2 && d[0] == 'M' && d[1] == 'Z') return PeSymbols(d, error);
  return {};
}

std::vector<std::string> ModelTypes(const std::vector<std::string>& exports) {
  std::vector<std::string> out;
  const std::string suffix = "Factory";
  for (const auto& e : exports)
    if (e.size() > suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        e.find_first_of(":@?") == std::string::npos && e.rfind("_Z", 0) != 0)
      out.push_back(e.substr(0, e.size() - suffix.size()));
  return out;
}

ModelLibrary::ModelLibrary(const std::string& path) : m_path(path) {
#if defined(_WIN32)
  m_handle = reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
  if (!m_handle) m_error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
#else
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) {
    const char* e = dlerror();
    m_error = "cannot load " + path + ": " + (e ? e : "unknown error");
  }
#endif
}

ModelLibrary::~ModelLibrary() {
  if (!m_handle) return;
#if defined(_WIN32)
  FreeLibrary(reinterpret_cast<HMODULE>(m_handle));
#else
  dlclose(m_handle);
#endif
}

void* ModelLibrary::Symbol(const std::string& name) const {
  if (!m_handle) return nullptr;
#if defined(_WIN32)
  return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(m_handle), name.c_str()));
#else
  return dlsym(m_handle, name.c_str());
#endif
}

QZ_ModelType* ModelLibrary::Create(const std::string& model, std::string& error) const {
  void* sym = Symbol(model + "Factory");
  if (!sym) {
    error = "the library has no model type " + model;
    return nullptr;
  }
  // A factory returns its class, whose first base is the host's model type.
  using Factory = QZ_ModelType* (*)();
  auto factory = reinterpret_cast<Factory>(sym);
  QZ_ModelType* m = factory();
  if (!m) error = model + "Factory gave no model";
  return m;
}

std::vector<std::string> ModelLibrary::Exports(std::string& error) const {
  return ReadExportTable(m_path, error);
}

std::string ModelLibrary::DefaultPath() {
#if defined(_WIN32)
  char buf[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
  std::string self(buf, n);
  auto slash = self.find_last_of("\\/");
  return (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + "qzmodels.dll";
#else
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string self = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
  auto slash = self.find_last_of('/');
  return (slash == std::string::npos ? std::string("./") : self.substr(0, slash + 1)) +
         "libqzmodels.so";
#endif
}

}  // namespace qzhost
