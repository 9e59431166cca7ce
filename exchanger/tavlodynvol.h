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

  QZ_GENERATED(QZ_TAVLODYNVOL, QZ_GENERICMODEL)
};
QZ_REFERENCES_INSTANCE(QZ_TAVLODYNVOL)
