#include "host/sections.h"

#include <cstdio>

#include "host/session.h"

namespace qzhost {

namespace {
std::string RealText(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}
}  // namespace

bool SetSectionLengths(Flowsheet& flowsheet, const std::string& block,
                       const std::vector<double>& lengths, std::string& error) {
  double total = 0.0;
  for (double l : lengths) total += l;
  if (!flowsheet.Set(block, "NUMSECTIONS", std::to_string(lengths.size()), error) ||
      !flowsheet.Set(block, "LENGTH", RealText(total), error))
    return false;
  if (lengths.size() < 2) return true;
  if (!flowsheet.Run()) {
    error = "the run that makes the sections failed";
    for (const auto& e : flowsheet.Errors()) error += "; " + e;
    return false;
  }
  double start = 0.0;
  for (std::size_t s = 1; s < lengths.size(); ++s) {
    start += lengths[s - 1];
    std::string path = "SECTION(" + std::to_string(s + 1) + ").STARTLOCATION";
    if (!flowsheet.Set(block, path, RealText(start), error)) return false;
  }
  return true;
}

}  // namespace qzhost
