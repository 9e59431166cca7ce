// The standard library joins the engine as the host library loads: its
// variable, option, model, port and structure types become known by name, and its routine
// libraries (the host's own routines and the stand-ins of the outside
// libraries) and the rows of its externals-map table are registered, before
// any model is made or any routine is looked up.

#include "host/holders.h"
#include "host/procedures.h"
#include "stdlib/externalsmap.h"
#include "stdlib/flowroutines.h"
#include "stdlib/kinroutines.h"
#include "stdlib/mathroutines.h"
#include "stdlib/polprocedures.h"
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
    for (auto routines : {StdRoutines(), PropertyRoutines(), PolymerRoutines(), FlowRoutines(),
                          FluxionRoutines(), MathRoutines()})
      for (const LibraryRoutine& f : routines) RegisterRoutine(f.dll, f.name, f.routine, f.level);
    for (const ExternalsMapRow& row : ExternalsMapRows())
      RegisterExternalsMap(row.holder.c_str(), row.property.c_str(), row.pairs);
  }
};

const StandardLibrary installed;

}  // namespace
}  // namespace qzhost
