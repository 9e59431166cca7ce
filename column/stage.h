// STAGE: the general equilibrium stage of the rigorous column. One instance
// is one stage: a tray or a packed section with its liquid and vapour inlets
// and outlets, feeds entering above and on the stage, side draws and a
// relief multiport, heat exchange with a medium and the environment,
// subcooling, a decanter on the top stage, reactions (power-law, a user
// routine or user kinetics), electrolyte chemistry, tray hydraulics and
// flooding. Its options decide which optional sub-models exist: the stage's
// own flash for its phase set, the property models of subcooling and of the
// decanter, the tray or packed-stage flooding model, the vapour of the
// hydraulics calculation, the kinetics, and the flash of each feed. Each is
// an element of an array over an internal index set of one element or none,
// sized twice per assignment run: before the stage's own assignments and
// after them, from the values they leave.
//
// The member list is column/stage/stage.members; the assignments are in
// column/stage/assignments.inc, the numeric helpers in column/stage/helpers.def.
#pragma once

#include "column/packflood.h"
#include "column/powerlaw.h"
#include "column/trayflood.h"
#include "column/userreaction.h"
#include "frame/model.h"
#include "procedures/mathprocs.h"
#include "stdlib/stdtypes.h"

// The subcooling option, the reaction type and the flow handed to a user
// reaction.
QZ_DECLARE_STRING_TYPE(QZ_SCOPTTYPE_STAGE)
QZ_DECLARE_STRING_TYPE(QZ_REACVAL_STAGE)
QZ_DECLARE_STRING_TYPE(QZ_FLOWOPTTYPE_STAGE)
// The basis of a reactive holdup: volume (1), mass (2) or moles (3).
QZ_DECLARE_INTEGER_OPTION(QZ_HOLDUPBASIS_STAGE)


struct QZ_EXPORT QZ_STAGE : QZ_GENERICMODEL {
#include "column/stage/stage.members"

  // Whether each optional sub-model exists (1) or not (0), from the current
  // options: the stage's flashes by phase set and true components,
  // subcooling, the decanter, flooding, the hydraulic vapour and kinetics.
  int Flash2();
  int EFlash2();
  int Flash3();
  int Flash2W();
  int LiquidSub();
  int ELiquidSub();
  int LLESub();
  int LWESub();
  int LLEDecanter();
  int LWEDecanter();
  int TrayFlood();
  int PackFlood();
  int HydraulicVapor();
  int PowerLaw();
  int UserReaction();
  // 1 when the set has an element, else 0.
  static int Nonempty(QZ_Set& set);
  // The chemistry reference as the name it designates.
  QZ_STRINGPARAMETER& ChemistryName() { return CHEMISTRYNAME; }

  // Numeric helpers of the sums and minima of the stage's equations, from
  // current values.
#define QZ_STAGE_SIGMA(NAME, DEF) double NAME() { return DEF(); }
#define QZ_STAGE_SIGMA_I(NAME, DEF) double NAME(QZ_StringSetIter& i) { return DEF(i); }
#define QZ_STAGE_SIGMA_X(NAME, DEF) double NAME(QZ_StringSetIter&) { return DEF(); }
#define QZ_STAGE_MIN(NAME, DEF) double NAME(QZ_IntegerSetIter&, int k, double x) { return DEF(k, x); }
#include "column/stage/helpers.def"
#undef QZ_STAGE_SIGMA
#undef QZ_STAGE_SIGMA_I
#undef QZ_STAGE_SIGMA_X
#undef QZ_STAGE_MIN

  QZ_GENERATED(QZ_STAGE, QZ_GENERICMODEL)

 private:
  // The definitions the helpers evaluate.
  double MolarHoldup();
  double ChemistryHoldup();
  double SubcooledGeneration();
  double AboveGeneration(QZ_StringSetIter& i);
  double OnGeneration(QZ_StringSetIter& i);
  double AboveLiquidComponent(QZ_StringSetIter& i);
  double AboveLiquidEnthalpy();
  double AboveVapor();
  double AboveVaporComponent(QZ_StringSetIter& i);
  double AboveVaporComponentEps(QZ_StringSetIter& i);
  double AboveVaporEnthalpy();
  double AboveVaporEnthalpyEps();
  double OnVapor();
  double OnVaporComponent(QZ_StringSetIter& i);
  double OnVaporFraction(QZ_StringSetIter& i);
  double OnVaporEnthalpy();
  double PumpedFlow();
  double PumpedComponents();
  double PumpedEnthalpy();
  double FeedComponent(QZ_StringSetIter& i);
  double FeedEnthalpy();
  double LiquidDrawComponent(QZ_StringSetIter& i);
  double VaporDrawComponent(QZ_StringSetIter& i);
  double Liquid1DrawComponent(QZ_StringSetIter& i);
  double Liquid2DrawComponent(QZ_StringSetIter& i);
  double ReliefComponent(QZ_StringSetIter& i);
  double LiquidOverflowComponent(QZ_StringSetIter& i);
  double VaporOverflowComponent(QZ_StringSetIter& i);
  double Liquid1OverflowComponent(QZ_StringSetIter& i);
  double Liquid2OverflowComponent(QZ_StringSetIter& i);
  double LiquidDrawFlow();
  double VaporDrawFlow();
  double Liquid1DrawFlow();
  double Liquid2DrawFlow();
  double ReliefFlow();
  double Liquid1DrawEnthalpy();
  double Liquid2DrawEnthalpy();
  double LiquidOverflow();
  double VaporOverflow();
  double Liquid1Overflow();
  double Liquid2Overflow();
  double Liquid1OverflowEnthalpy();
  double Liquid2OverflowEnthalpy();
  double HeatInflow();
  double PanelVolume();
  double PanelLiquidFlow();
  double BackupFraction(int k, double x);
  double BackupWeirFraction(int k, double x);
};
QZ_REFERENCES_INSTANCE(QZ_STAGE)
