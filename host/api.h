// Export and import of the stand-in host's symbols.
#pragma once

#if defined(_WIN32)
#  if defined(QZHOST_BUILDING)
#    define QZHOST_API __declspec(dllexport)
#  else
#    define QZHOST_API __declspec(dllimport)
#  endif
#else
#  define QZHOST_API __attribute__((visibility("default")))
#endif
