// The library's material port and its multiport.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/materialport.h"
#include "host/memory.h"
#include "tests/support/support.h"

namespace {

using qztest::Sheet;
using qztest::TestModels;

TEST(MaterialPort, AConnectionPortRunsItsAssignmentsWithFixedOrdinals) {
  Sheet s;
  s.Add(TestModels(), "PORTPROBE", "B");
  s.Components("B", {"A", "C"});
  std::string error;
  ASSERT_TRUE(s.Flowsheet().Connect("B", "FEEDS", {{"S1", {}}}, error)) << error;
  ASSERT_TRUE(s.Run()) << s.Errors();
  qzhost::ModelRecord* port = s.Flowsheet().Record("B", "FEEDS.CONNECTION(S1)");
  ASSERT_NE(port, nullptr);
  std::vector<std::string> got;
  for (const auto& a : port->assignments)
    got.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, port->model) + "=" +
                  a.value.Text());
  EXPECT_EQ(got, (std::vector<std::string>{"1 EXPORTAS=\"MoleFractionPort\"", "2 F.SPEC=Fixed",
                                           "3 T.SPEC=Fixed", "4 P.SPEC=Fixed", "5 H.SPEC=Fixed",
                                           "6 V.SPEC=Fixed", "7 Z(A).SPEC=Fixed", "7 Z(C).SPEC=Fixed"}));
  EXPECT_TRUE(port->equations.empty());
  EXPECT_EQ(port->model->PropertyCount(), 21);
  EXPECT_EQ(port->model->Property(20)->Parent(), port->model);
  EXPECT_STREQ(port->model->Property(17)->TypeName(), "QZ_ARRAY_IS<QZ_NOTYPE,QZ_NOTYPE>");
}

TEST(MaterialPort, PolymerSetsGiveTheLaterOrdinals) {
  Sheet s;
  s.Add(TestModels(), "PORTPROBE", "B");
  std::string error;
  ASSERT_TRUE(s.Flowsheet().Connect("B", "FEEDS", {{"S1", {}}}, error)) << error;
  ASSERT_TRUE(s.Run()) << s.Errors();
  s.Set("B", "FEEDS.CONNECTION(S1).ATTS", "SMOM,ZMOM");
  s.Set("B", "FEEDS.CONNECTION(S1).SITES", "1,2");
  s.Set("B", "FEEDS.CONNECTION(S1).CATSITEATTS", "CPS");
  ASSERT_TRUE(s.Run()) << s.Errors();
  qzhost::ModelRecord* port = s.Flowsheet().Record("B", "FEEDS.CONNECTION(S1)");
  std::vector<std::string> later;
  for (const auto& a : port->assignments)
    if (a.ordinal > 6) later.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, port->model));
  EXPECT_EQ(later, (std::vector<std::string>{"8 POLSCALAR(SMOM).SPEC", "8 POLSCALAR(ZMOM).SPEC",
                                             "13 CATSITE(1,CPS).SPEC", "13 CATSITE(2,CPS).SPEC"}));
}

TEST(MaterialPort, Identity) {
  QZ_QZ_MIMATERIALPORTTB_SI multiport;
  QZ_PortType* port = multiport.CreateConnectionPort("S1", 0);
  ASSERT_NE(port, nullptr);
  EXPECT_STREQ(port->QZ_DefaultDESCRIPTION(), "Port MATERIALPORTTB_SI\tV11");
  EXPECT_TRUE(port->ContainerDerivesFrom("port materialporttb_si\tv11"));
  EXPECT_TRUE(port->ContainerDerivesFrom("Port GENERICPORT\tV11"));
  EXPECT_FALSE(port->ContainerDerivesFrom("Model MATERIALPORTTB_SI\tV11"));
  qzhost::TakeStrayReports();
}

TEST(Multiport, ConnectionPortsMadeOnDemandAndCounted) {
  auto before = qzhost::Allocator();
  {
    QZ_QZ_MOMATERIALPORTTB_SI multiport;
    EXPECT_EQ(multiport.PortCount(false), 1);
    int index = 0;
    EXPECT_EQ(multiport.GetPort(index, true), &multiport);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(multiport.FindConnectionPort("S1"), nullptr);
    EXPECT_EQ(multiport.ConnectionSet().CurrentValue().SetSize(), 0);
    QZ_PortType* s1 = multiport.CreateConnectionPort("S1", 0);
    QZ_PortType* s2 = multiport.CreateConnectionPort("S2", 0);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(multiport.CreateConnectionPort("s1", 0), s1);  // the name is there already
    EXPECT_EQ(multiport.FindConnectionPort("S2"), s2);
    EXPECT_STREQ(multiport.ConnectionSet().CurrentValue().Text(), "{\"S1\",\"S2\"}");
    EXPECT_EQ(multiport.PortCount(true), 3);
    index = 1;
    EXPECT_EQ(multiport.GetPort(index, true), s1);
    index = 2;
    EXPECT_EQ(multiport.GetPort(index, false), s2);
    index = 3;
    EXPECT_EQ(multiport.GetPort(index, false), nullptr);
    EXPECT_EQ(multiport.CreateConnectionPort("", 0), nullptr);
    EXPECT_STREQ(multiport.TypeName(), "QZ_QZ_MOMATERIALPORTTB_SI");
    EXPECT_STREQ(s1->Name(), "S1");
    EXPECT_EQ(s1->PropertyCount(), 21);
  }
  qzhost::TakeStrayReports();
  EXPECT_EQ(qzhost::Allocator().liveBlocks, before.liveBlocks);
}

TEST(Multiport, PassesItsDirectionAndPortKindToItsConnections) {
  Sheet s;
  QZ_ModelType* m = s.Add(TestModels(), "PORTPROBE", "B");
  std::string error;
  ASSERT_TRUE(s.Flowsheet().Connect("B", "FEEDS", {{"S1", {}}}, error)) << error;
  auto* feeds = dynamic_cast<QZ_MULTIPORT_BaseType*>(m->FindProperty("FEEDS"));
  ASSERT_NE(feeds, nullptr);
  EXPECT_EQ(feeds->Direction(), 4);
  QZ_Containable* connection = feeds->FindProperty("CONNECTION");
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->Direction(), 4);
  EXPECT_EQ(connection->HostPortKind(), 1);
  feeds->UnsetIsToBeExported();
  feeds->CreateConnectionPort("S2", 0);
  EXPECT_FALSE(connection->IsToBeExported());
  // Made outside the host's drive: its assignment is reported as such.
  auto stray = qzhost::TakeStrayReports();
  ASSERT_EQ(stray.size(), 1u);
  EXPECT_NE(stray[0].find("FEEDS.CONNECTIONSET while the host drives no model"), std::string::npos);
}

}  // namespace
