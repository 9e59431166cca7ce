// KELDOR: the batch and semi-batch reactor pot. A vessel charged through
// CHRG_F and, optionally, fed continuously through the multi-inlet IN_F; it
// may vent vapour through OUT_V, draw its condensed phases (liquid and
// solid) through the multi-outlet OUT_D and delivers its contents through
// CHRG_P. It carries the vessel's geometry, built-in temperature, pressure
// and vapour-fraction controllers, a vent valve, a shortcut or detailed
// heat transfer with a user heat-transfer routine, user reactions (an array
// of user-reaction sub-models that run inside the pot and read its holdups
// and densities by name) and ZEQ reaction configurations, electrolyte
// chemistry, and one property sub-model per phase role, each present or not
// by an internal index set that the options size.
//
// The description is split by section in batch/keldor/: the member list,
// the assignments and the equations by statement range.
#pragma once

#include "column/userreaction.h"
#include "frame/model.h"
#include "procedures/kinprocs.h"
#include "procedures/mathprocs.h"
#include "stdlib/propprocedures.h"
#include "host/script.h"

// The vessel's geometry options: which two of D, L and V are given, the
// head shapes and the orientation.
QZ_DECLARE_STRING_TYPE(QZ_GEOMETRYSPECPARAM_KELDOR)
QZ_DECLARE_STRING_TYPE(QZ_HEADTYPEPARAM_KELDOR)
QZ_DECLARE_STRING_TYPE(QZ_ORIENTATIONPARAM_KELDOR)
// Shortcut or detailed treatment, of the model and of its heat transfer.
QZ_DECLARE_STRING_TYPE(QZ_MODELDETAILPARAM_KELDOR)
// The thermal specification of the shortcut heat transfer.
QZ_DECLARE_STRING_TYPE(QZ_THERMALSPECSHORTCUTTYPE_KELDOR)

struct QZ_EXPORT QZ_KELDOR : QZ_GENERICMODEL {
#include "batch/keldor/keldor.members"

  // The phase tests that switch the property sub-models on: 1 when the
  // options select the sub-model, else 0 (the size of its internal set).
  // `trueComps` is what TRUECOMPS must read.
  int VaporOnly();
  int LiquidOnly(const char* trueComps);
  int TwoPhase(const char* trueComps);
  int FreeWater();
  int ThreePhase();
  int Salts();
  int VaporBulk();
  int LiquidBulk();
  int TwoLiquidBulk();
  int NonEquilibrium();
  // 1 when the shortcut heat transfer calls the user's routine, else 0.
  int UserSubroutine();

  // The structure check the pot hands the host ("PreCheck").
  const char16_t* Script(const char16_t* name, int option) override;
  static const char16_t* StaticScript(const char16_t* name, int option);

  // Numeric helpers of the sums the equations write, from current values.
  double Sigma000000002DE479B0();
  double Sigma000000002DF98170();
  double Sigma000000002DF98930();
  double Sigma000000002DFAC630(QZ_StringSetIter& c);
  double Sigma000000002DFAD5B0();
  double Sigma000000002DFADCF0(QZ_StringSetIter& c);
  double Sigma000000002DFAE030(QZ_StringSetIter& c);
  double Sigma000000002DFAE070(QZ_StringSetIter& c);
  double Sigma000000002DFAF5B0();
  double Sigma000000002DFAF5F0();
  double Sigma000000002DFAF6B0();
  double Sigma000000002DFAFAF0();
  double Sigma000000002DFB0230(QZ_StringSetIter& c);
  double Sigma000000002DFB1270(QZ_StringSetIter& c);
  double Sigma000000002DFB2F70(QZ_StringSetIter& c);
  double Sigma000000002DFB3030(QZ_StringSetIter& c);
  double Sigma000000002DFB3230(QZ_StringSetIter& c);
  double Sigma000000002DFB45F0(QZ_StringSetIter& c);
  double Sigma000000002DFB4FF0(QZ_StringSetIter& c);
  double Sigma000000002DFB5270();
  double Sigma000000002DFB7070();
  double Sigma000000002DFB83B0(QZ_StringSetIter& c);
  double Sigma000000002DFB86F0(QZ_StringSetIter& c);

  // The statements of the equations: the property and user-reaction
  // sub-models' ties (statements 1 to 112).
  void PropertyTies(::qz::frame::Walker& w);
  // Statements 113 to 131: mixture properties, volumes, vent, controllers,
  // heat duty.
  void Mixture(::qz::frame::Walker& w);
  // Statements 132 to 134: molecular weights, ZEQ and user-reaction ties.
  void ReactionTies(::qz::frame::Walker& w);
  // Statements 135 to 137: reaction rates and the continuous feeds.
  void RatesAndFeeds(::qz::frame::Walker& w);
  // Statements 138 to 165: holdups, balances, draws and product port.
  void Balances(::qz::frame::Walker& w);

  QZ_GENERATED(QZ_KELDOR, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_KELDOR)
