#include "host/ceiling.h"

namespace qzhost {

namespace {
long long g_ceiling = kDefaultMaxElements;
long long g_live = 0;
}  // namespace

void SetMaxElements(long long ceiling) { g_ceiling = ceiling < 1 ? 1 : ceiling; }
long long MaxElements() { return g_ceiling; }
long long SetBuildLimit() {
  return g_ceiling > kDefaultMaxElements ? g_ceiling : kDefaultMaxElements;
}
long long LiveArrayElements() { return g_live; }

std::string CeilingMessage(const char* what, long long size, long long ceiling) {
  return std::string(what) + " of " + std::to_string(size) + " elements passes the ceiling of " +
         std::to_string(ceiling) + " elements (--max-elements)";
}
std::string CeilingMessage(const char* what, long long size) {
  return CeilingMessage(what, size, g_ceiling);
}

namespace detail {
void CountArrayElements(long long delta) { g_live += delta; }
}  // namespace detail

}  // namespace qzhost
