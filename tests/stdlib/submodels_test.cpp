// The stand-in's property sub-models, heat and control ports and the
// solids members of the feed port.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stdlib/ports.h"
#include "stdlib/submodels.h"

namespace {

std::vector<std::string> Names(const QZ_ModelType& m) {
  std::vector<std::string> out;
  for (int i = 0; i < m.PropertyCount(); ++i) out.push_back(m.Property(i)->Name());
  return out;
}

using V = std::vector<std::string>;

TEST(SubModels, RegisterTheirMembersInTableOrder) {
  struct Case {
    QZ_ModelType* model;
    V want;
  };
  QZ_PROPS_SOLID solid(true, nullptr);
  QZ_PROPS_VAPOR vapor(true, nullptr);
  QZ_PROPS_EFLASH eflash(true, nullptr);
  QZ_PROPS_FLASH3 flash3(true, nullptr);
  QZ_PROPS_FLASH2W flash2w(true, nullptr);
  const V twoLiquids = {"T",   "P",   "X1",  "X2",    "Y",     "Z",    "LF1",  "LF2",  "VF", "H",
                        "HL1", "HL2", "HV",  "RHOL1", "RHOL2", "RHOV", "MWL1", "MWL2", "MWV"};
  for (const Case& c : {Case{&solid, {"T", "P", "Z", "H", "RHO", "MW"}},
                        Case{&vapor, {"T", "P", "Y", "HV", "RHOV", "MW"}},
                        Case{&eflash, {"T", "P", "Z", "X", "Y", "H", "HL", "HV", "LF", "VF", "RHOL",
                                       "RHOV", "MWL", "GEN", "ZOUT", "VALIDPHASES",
                                       "CHEMISTRYNAME", "INLETFLASH"}},
                        Case{&flash3, twoLiquids}, Case{&flash2w, twoLiquids}})
    EXPECT_EQ(Names(*c.model), c.want) << c.model->TypeName();
  EXPECT_TRUE(solid.ContainerDerivesFrom("model props_solid\tv11"));
  EXPECT_FALSE(solid.ContainerDerivesFrom("Model PROPS_VAPOR\tV11"));
}

TEST(SubModels, SizeTheirCompositionsOverTheirComponentList) {
  QZ_PROPS_FLASH2 flash(true, nullptr);
  QZ_StrSetValue components("A\"B\"");
  flash.ComponentList().SetCurrentValue(components);
  flash.SetDims();
  for (QZ_Matrix* a : {static_cast<QZ_Matrix*>(&flash.X), static_cast<QZ_Matrix*>(&flash.Y),
                       static_cast<QZ_Matrix*>(&flash.Z)})
    a->NewElements();
  EXPECT_NE(flash.X.Find("B"), nullptr);
  EXPECT_NE(flash.Z.Find("A"), nullptr);
  EXPECT_EQ(flash.Y.Find("C"), nullptr);
}

TEST(HeatPorts, AMultiportMakesAHeatPortPerConnection) {
  QZ_QZ_MIHEATPORT heat;
  QZ_PortType* port = heat.CreateConnectionPort("H1", 0);
  ASSERT_NE(port, nullptr);
  EXPECT_STREQ(port->TypeName(), "QZ_HEATPORT");
  EXPECT_EQ(Names(*port), (V{"Q"}));
  EXPECT_EQ(v(heat.ConnectionSet()).SetSize(), 1);
  EXPECT_EQ(&heat.CONNECTION("H1"), port);
  QZ_CONTROLPORT signal(true, nullptr);
  EXPECT_EQ(signal.PropertyCount(), 0);
}

TEST(FeedPort, CarriesTheFractionSlipAndSolidsMembers) {
  QZ_TVPORT port(true, nullptr);
  const V names = Names(port);
  const V tail(names.end() - 34, names.end());
  EXPECT_EQ(tail, (V{"FRAC",     "SLIP",    "NCSOLIDS", "NCSOLID", "PSDNC",  "T_NC",   "FM_NC",
                     "VM_NC",    "HM_NC",   "ZM_NC",    "PSD_NC",  "PROXANAL", "ULTANAL",
                     "SULFANAL", "GENANAL", "CISOLIDS", "CISOLID", "PSDCI",  "T_CI",   "F_CI",
                     "Z_CI",     "V_CI",    "H_CI",     "PSD_CI",  "ZELRA1", "ZELRA2", "ZELRA3",
                     "ZELRA4",   "ZELRA5",  "ZELRAA",   "ZELRAB",  "ZELRAC", "ZELRAD", "ZELRAE"}));
  EXPECT_STREQ(port.PROXANAL.TypeName(), "QZ_ARRAY_ISS<QZ_COMPONENTATTRIBUTE,QZ_COMPONENTATTRIBUTE>");
  // A substream's arrays follow its numbers.
  port.NCSOLID.SetCurrentValue(QZ_IntSetValue(1, 1));
  port.SetDims();
  port.FM_NC.NewElements();
  EXPECT_NE(port.FM_NC.Find(1), nullptr);
  EXPECT_EQ(port.F_CI.Find(1), nullptr);
}

}  // namespace
