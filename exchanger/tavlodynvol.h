// TAVLODYNVOL: the dynamic holdup volume of one side of a heat exchanger.
// It keeps the side's component, energy and equipment heat holdups, splits
// them into the phases its valid-phase option allows (vapour, liquid, two
// liquids or free water, solid) through one property sub-model chosen by
// that option (and by whether the flash works on true components), and
// carries the inlet, outlet and free-water draw as plain variables
// (IN_F_*, OUT_P_*, OUT_WD_*): the model has no ports. Polymer and catalyst
// attributes, NC and CI solids with their size distributions and component
// attributes, and electrolyte chemistry are optional.
#pragma once

#include <array>

#include "frame/model.h"
#include "stdlib/types.h"

// The side's total volume: a volume of 1 m3 by default, never below 1e-6.
class QZ_EXPORT QZ_VOLUME_HX_TAVLODYNVOL : public QZ_VOLUME {
 public:
  static constexpr bool QZ_LibraryClass = true;
  static constexpr const char* QZ_TypeName = "QZ_VOLUME_HX_TAVLODYNVOL";
  explicit QZ_VOLUME_HX_TAVLODYNVOL(bool init = true);
  ~QZ_VOLUME_HX_TAVLODYNVOL() override;
  QZ_VOLUME_HX_TAVLODYNVOL& operator*() { return *this; }
  const char* TypeName() const override;
  const QZ_Value* QZ_DefaultVALUE() const override;
  const QZ_Value* QZ_DefaultLOWER() const override;
};
QZ_REFERENCES_INSTANCE(QZ_VOLUME_HX_TAVLODYNVOL)

struct QZ_EXPORT QZ_TAVLODYNVOL : QZ_GENERICMODEL {
#include "exchanger/tavlodynvol.members"

  // Whether the holdup's property sub-model for these phases (and
  // true-components setting) is on: 1 or 0, the size of its set.
  int HoldupOn(const char* phases, const char* trueComps = nullptr);
  // Whether a set holds no element, whatever the kind of its elements.
  static bool Empty(QZ_Set& set) { return SizeOfSet(v(set)) == 0; }
  // Calls f(k, array, on) for the property sub-model that carries the
  // polymer moments under the valid phases: k its place in the chain
  // (vapour-liquid, with free water, with two liquids, vapour, liquid,
  // liquid with free water), on whether its element 1 exists. A valid
  // phases value outside the chain calls nothing.
  template <class F>
  void PolymerSubModel(F f);

  // One of the ten user attribute families of the CI solids: the
  // components that carry it, its holdup, outlet value and inflow.
  struct Family {
    QZ_Global<QZ_STRINGSET>& components;
    QZ_ARRAY_SS<QZ_HOLDUP_MOL>& held;
    QZ_ARRAY_SS<QZ_COMPONENTATTRIBUTE>& out;
    QZ_ARRAY_SS<QZ_FLOW_MOL>& inflow;
  };
  std::array<Family, 10> Families();

  // The sums the equations write; the numeric helpers below evaluate them
  // from the current values.
  qz::ex::E NcEnthalpyOutflow();  // 0.001 FM_NC HM_NC over the NC substreams
  qz::ex::E NcEnthalpyInflow();
  qz::ex::E NcEnthalpies();
  qz::ex::E NcMassOutflow();
  qz::ex::E NcHoldup();  // over the NC components
  qz::ex::E CiEnthalpyInflow();
  qz::ex::E CiEnthalpyOutflow();
  qz::ex::E CiEnthalpies();
  qz::ex::E CiMassOutflow();
  qz::ex::E CiMolarWeights();
  qz::ex::E CiHoldup();  // over the CI components
  qz::ex::E Holdup();
  qz::ex::E TrueHoldup();
  // An outlet site attribute summed over the sites.
  qz::ex::E OverSites(const char* attribute);
  // The outlet's site-segment flows of segment g summed over the sites.
  qz::ex::E SegmentOverSites(QZ_StringSetIter& g);
  // The outlet's sulfur analysis of component c.
  qz::ex::E Sulfur(QZ_StringSetIter& c);
  double Sum(qz::ex::E (QZ_TAVLODYNVOL::*sum)());

  double Sigma0000000023ECF760();
  double Sigma0000000023ED02A0();
  double Sigma0000000023ED0560();
  double Sigma0000000023ED0920();
  double Sigma0000000023ED09A0();
  double Sigma0000000023ED0E20();
  double Sigma0000000023ED0E60();
  double Sigma0000000023ED11E0();
  double Sigma0000000023ED13A0();
  double Sigma0000000023ED1620();
  double Sigma0000000023ED1860();
  double Sigma0000000023ED1A20();
  double Sigma0000000023ED37E0();
  double Sigma0000000023ED3AE0();
  double Sigma0000000023ED4120();
  double Sigma0000000023ED4320();
  double Sigma0000000023ED45E0();
  double Sigma0000000023ED4760();
  double Sigma0000000023ED48A0();
  double Sigma0000000023ED4B60();
  double Sigma0000000023ED4D60();
  double Sigma0000000023ED4F20();
  double Sigma0000000023ED5C60();
  double Sigma0000000023ED5E60();
  double Sigma0000000023ED6820();
  double Sigma0000000023ED6FE0();
  double Sigma0000000023EEDB20();
  double Sigma0000000023F34530();
  double Sigma0000000023F35970();
  double Sigma0000000023F360B0(QZ_StringSetIter& g);
  double Sigma0000000023F363B0(QZ_IntegerSetIter&);
  double Sigma0000000023F36570(QZ_IntegerSetIter&);
  double Sigma0000000023F37430(QZ_IntegerSetIter&);
  double Sigma0000000023F377B0(QZ_IntegerSetIter&);
  double Sigma0000000023F37EB0(QZ_IntegerSetIter&);
  double Sigma0000000023F386F0(QZ_StringSetIter& c);
  double Sigma0000000023F388B0(QZ_IntegerSetIter&);
  double Sigma0000000023F3A0B0();
  double Sigma0000000023F3B0B0(QZ_IntegerSetIter&);
  double Sigma0000000023F3B270(QZ_IntegerSetIter&);
  double Sigma0000000023F3B970(QZ_IntegerSetIter&);
  double Sigma0000000023F3E530();
  double Sigma0000000023F4A1F0();
  double Sigma0000000023F4A730();
  double Sigma0000000023F4AD70();
  double Sigma0000000023F4B330();
  double Sigma0000000023F4B370();
  double Sigma0000000023F4B530();
  double Sigma0000000023F4B6B0();
  double Sigma0000000023F4B870();
  double Sigma0000000023F4BC70();
  double Sigma0000000023F4C270();
  double Sigma0000000023F4D2F0();
  double Sigma0000000023F4D8F0();
  double Sigma0000000023F4E070();
  double Sigma0000000023F4E5F0();

  QZ_GENERATED(QZ_TAVLODYNVOL, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TAVLODYNVOL)
