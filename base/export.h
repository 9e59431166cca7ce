// The one export macro of the model library: everything a host looks up or
// links against goes through it, on Linux and on Windows alike.
#pragma once

#if defined(_WIN32)
#  if defined(QZ_BUILDING_MODELS)
#    define QZ_EXPORT __declspec(dllexport)
#  else
#    define QZ_EXPORT __declspec(dllimport)
#  endif
#else
#  define QZ_EXPORT __attribute__((visibility("default")))
#endif
