// The standard library joins the engine as the host library loads: its
// variable, option, model, port and structure types become known by name, and its routine
// libraries (the host's own routines and the stand-ins of the outside
// libraries) are registered, before any model is made or any routine is
// looked up.

#include "host/procedures.h"
#include "stdlib/flowroutines.h"
#include "stdlib/kinroutines.h"
#include "stdlib/mathroutines.h"
#include "stdlib/propprocedures.h"
#include "stdlib/stdprocedures.h"
#include "stdlib/stdtypes.h"
#include "stdlib/types.h"

namespace qzhost {
namespace {

struct StandardLibrary {
  StandardLibrary() {
    RegisterStandardTypes();
    RegisterStdTypes();
    for (auto routines : {StdRoutines(), PropertyRoutines(), FlowRoutines(), FluxionRoutines(),
                          MathRoutines()})
      for (const LibraryRoutine& f : routines) RegisterRoutine(f.dll, f.name, f.routine, f.level);
  }
};

const StandardLibrary installed;

}  // namespace
}  // namespace qzhost
