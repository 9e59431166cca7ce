// The standard library's phase-property sub-models and the relief-type
// material port: the members each registers, in order, and the compositions
// sized over its component list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stdlib/propmodels.h"

namespace {

using V = std::vector<std::string>;

template <class M>
V Names(M& m) {
  V out;
  for (int i = 0; i < m.PropertyCount(); ++i) out.push_back(m.Property(i)->Name());
  return out;
}

TEST(PropertySubModels, RegisterTheirMembersAndSizeTheirCompositions) {
  QZ_StrSetValue list("A\"B\"C\"");
  auto check = [&](auto* m, const V& names, std::vector<QZ_Matrix*> compositions,
                   const char* identity) {
    std::unique_ptr<std::remove_pointer_t<decltype(m)>> owned(m);
    EXPECT_EQ(Names(*m), names);
    EXPECT_TRUE(m->ContainerDerivesFrom(identity));
    m->ComponentList().SetCurrentValue(list);
    m->SetDims();
    for (QZ_Matrix* z : compositions) EXPECT_EQ(z->ElementCount(), 0) << z->Name();
    for (QZ_Matrix* z : compositions) {
      z->NewElements();
      EXPECT_EQ(z->ElementCount(), 3) << z->Name();
    }
  };
  auto* vapor = new QZ_PROPS_VAPOR(true, nullptr);
  check(vapor, V{"T", "P", "Y", "HV", "RHOV", "MW"}, {&vapor->Y}, "model props_vapor\tV11");
  auto* liquid = new QZ_PROPS_LIQUID(true, nullptr);
  check(liquid, V{"T", "P", "X", "HL", "RHOL", "MWL"}, {&liquid->X}, "Model PROPS_LIQUID\tV11");
  auto* flash2 = new QZ_PROPS_FLASH2(true, nullptr);
  check(flash2,
        V{"T", "P", "X", "Y", "Z", "LF", "VF", "H", "HL", "HV", "RHOL", "RHOV", "MWL", "MWV"},
        {&flash2->X, &flash2->Y, &flash2->Z}, "Model PROPS_FLASH2\tV11");
  auto* flash3 = new QZ_PROPS_FLASH3(true, nullptr);
  check(flash3,
        V{"T", "P", "X1", "X2", "Y", "Z", "LF1", "LF2", "VF", "H", "HL1", "HL2", "HV", "RHOL1",
          "RHOL2", "RHOV", "MWL1", "MWL2", "MWV"},
        {&flash3->X1, &flash3->X2, &flash3->Y, &flash3->Z}, "Model PROPS_FLASH3\tV11");
}

TEST(MaterialPortR, IsTheMaterialPortWithItsSlip) {
  auto port = std::make_unique<QZ_MATERIALPORTR>(true);
  EXPECT_EQ(Names(*port), (V{"F", "Z", "T", "P", "H", "V", "FRAC", "SLIP"}));
  EXPECT_STREQ(port->TypeName(), "QZ_MATERIALPORTR");
  EXPECT_STREQ(port->SLIP.TypeName(), "QZ_NOTYPE");
}

}  // namespace
