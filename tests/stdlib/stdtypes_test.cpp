// The standard library's types: each registers exactly the members its
// table (stdlib/members.def) gives it, under the one name per role; arrays
// run over the sets the table names; multiports take connections; option
// rows accept their values and refuse others; the texts and sets the
// models build with.

#include "stdlib/stdtypes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "holders/arrays.h"
#include "host/holders.h"
#include "host/session.h"
#include "stdlib/externalsmap.h"

namespace {

using qzhost::StdType;

const StdType* Find(const std::string& name) {
  for (const StdType& t : qzhost::StdTypeTable())
    if (name == t.name) return &t;
  return nullptr;
}

// The members a type registers by the table: its base's (when the base is a
// type of the table), then its own.
std::vector<std::string> TableMembers(const StdType& t) {
  std::vector<std::string> names;
  if (const StdType* base = Find(t.base)) names = TableMembers(*base);
  for (const auto& m : t.members) names.push_back(m.name);
  return names;
}

// The type name a member of the table's type text reports:
// QZ_HostArrayS<E> is QZ_ARRAY_S<E,E>.
std::string Reported(const std::string& type) {
  const std::string prefix = "QZ_HostArray";
  if (type.rfind(prefix, 0) != 0) return type;
  auto open = type.find('<');
  std::string sig = type.substr(prefix.size(), open - prefix.size());
  std::string elem = type.substr(open + 1, type.size() - open - 2);
  return "QZ_ARRAY_" + sig + "<" + elem + "," + elem + ">";
}

struct Owned {
  QZ_Type* p;
  explicit Owned(QZ_Type* object) : p(object) { p->AddRef(); }
  ~Owned() { p->Release(); }
};

TEST(StdTypes, EachRegistersExactlyItsTableMembers) {
  ASSERT_GT(qzhost::StdTypeTable().size(), 30u);
  for (const StdType& t : qzhost::StdTypeTable()) {
    SCOPED_TRACE(t.name);
    Owned object(qzhost::NewStdType(t.name));
    ASSERT_NE(object.p, nullptr);
    EXPECT_STREQ(object.p->TypeName(), t.name);
    auto* c = dynamic_cast<QZ_Container*>(object.p);
    ASSERT_NE(c, nullptr);
    std::vector<std::string> registered;
    std::map<std::string, std::string> types;
    for (int i = 0; i < c->PropertyCount(); ++i) {
      registered.push_back(c->Property(i)->Name());
      types[c->Property(i)->Name()] = c->Property(i)->TypeName();
    }
    EXPECT_EQ(registered, TableMembers(t));
    for (const auto& m : t.members) EXPECT_EQ(types[m.name], Reported(m.type)) << m.name;
    // The host makes it by name too.
    Owned byName(qzhost::NewHostProperty(t.name));
    EXPECT_STREQ(byName.p->TypeName(), t.name);
  }
  EXPECT_EQ(qzhost::NewStdType("QZ_PROPS_NONE"), nullptr);
}

// The flashes carry a wide-range vapour fraction right after their vapour
// fraction; the three-phase flash has it from its base.
TEST(StdTypes, FlashesCarryTheWideVapourFractionAfterTheVapourFraction) {
  for (const char* type : {"QZ_PROPS_FLASH2", "QZ_PROPS_FLASH2W", "QZ_PROPS_FLASH3"}) {
    SCOPED_TRACE(type);
    Owned object(qzhost::NewStdType(type));
    auto* c = dynamic_cast<QZ_Container*>(object.p);
    ASSERT_NE(c, nullptr);
    int vf = -1;
    for (int i = 0; i < c->PropertyCount(); ++i)
      if (std::string(c->Property(i)->Name()) == "VF") vf = i;
    ASSERT_GE(vf, 0);
    ASSERT_LT(vf + 1, c->PropertyCount());
    EXPECT_STREQ(c->Property(vf + 1)->Name(), "VFWIDE");
    EXPECT_STREQ(c->Property(vf + 1)->TypeName(), "QZ_VAPFRACTION_WIDE");
  }
}

// Every role has one stand-in name: none of the other spellings is a member
// of the types that name the role.
TEST(StdTypes, OnlyTheStandInNames) {
  struct Case {
    std::vector<std::string> types;
    std::vector<std::string> absent;
  };
  const std::vector<std::string> ports = {"QZ_MATERIALPORT",      "QZ_TVPORT",
                                          "QZ_MATERIALPORTREV",   "QZ_MATERIALPORTREV_EXT", "QZ_MATERIALPORT_EXT",
                                          "QZ_MATERIALPORTR",     "QZ_MATERIALPORTTBREV"};
  const std::vector<Case> cases = {
      {ports, {"AV", "AVAIL", "FLOWFRAC", "fraction", "IsConnected", "connection_flag",
               "AVREV", "AV_REV", "FRAC2", "T_REV", "H_REV", "Z_REV", "reverse_realvar"}},
      {{"QZ_MATERIALPORTR", "QZ_MATERIALPORTTBREV"}, {"RVAR", "extra_notype"}},
      {{"QZ_MATERIALPORTTBREV"}, {"MWDSET", "MWD"}},
      {{"QZ_HEATPORT"}, {"QFLOW", "heat_flow", "IsConnected"}},
      {{"QZ_QZ_MIMATERIALPORT", "QZ_QZ_MOMATERIALPORT", "QZ_QZ_MOMATERIALPORTR",
        "QZ_QZ_MIHEATPORT", "QZ_QZ_MITVPORT"},
       {"ConnectionSet", "Connections", "Connection"}},
      {{"QZ_PROPS_VAPOR", "QZ_PROPS_VAP_ENTR"}, {"Z", "H", "RHO", "MWV"}},
      {{"QZ_PROPS_LIQUID", "QZ_PROPS_LIQ_ENTR"}, {"Z", "H", "RHO", "MW"}},
      {{"QZ_PROPS_FLASH2", "QZ_PROPS_FLASH2_EXT"}, {"Z1", "Z2", "Z3", "Z4", "MW", "MW1", "MW2"}},
      {{"QZ_PROPS_FLASH2W", "QZ_PROPS_FLASH2W_EXT", "QZ_PROPS_FLASH3", "QZ_PROPS_FLASH3_EXT"},
       {"Z1", "Z2", "Z3", "Z4", "Z5", "MW1", "MW2", "MW3"}},
      {{"QZ_PROPS_EFLASH", "QZ_PROPS_EFLASH_EXT", "QZ_PROPS_FLASH2", "QZ_PROPS_LIQ_ENTR",
        "QZ_PROPS_FLASH2_ENTR", "QZ_PROPS_FLASH3_ENTR", "QZ_PROPS_LWE"},
       {"Y_IN", "GENRATE", "SEGSET", "ZMOMC", "SFLOWC", "SMOMC"}},
      {{"QZ_ZEQRXNCFG"}, {"RXNPHASES"}},
      {{"QZ_ZEQRXNCFGMODEL"}, {"MWCOMP"}},
      {{"QZ_ZEQRXNMODEL"},
       {"T_RXN", "P_RXN", "X_PHASE", "RHO_PHASE", "VOLFRAC_PHASE", "RATE_PHASE"}},
  };
  for (const Case& c : cases)
    for (const std::string& type : c.types) {
      const StdType* t = Find(type);
      ASSERT_NE(t, nullptr) << type;
      std::vector<std::string> members = TableMembers(*t);
      std::set<std::string> have(members.begin(), members.end());
      for (const std::string& name : c.absent) EXPECT_EQ(have.count(name), 0u) << type << " " << name;
    }
  // And the roles' stand-ins are there.
  const std::vector<std::pair<std::string, std::vector<std::string>>> present = {
      {"QZ_TVPORT", {"FRAC", "VFREV", "TREV", "HREV", "ZREV"}},
      {"QZ_MATERIALPORTREV_EXT", {"FRAC", "VFREV", "TREV", "HREV", "ZREV", "FREV"}},
      {"QZ_MATERIALPORT_EXT", {"F", "Z", "T", "P", "H", "V", "FRAC", "EXTVAL"}},
      {"QZ_MATERIALPORTTBREV", {"SLIP", "RSET", "W", "SEGMENTS", "POLSITESEG"}},
      {"QZ_HEATPORT", {"Q"}},
      {"QZ_PROPS_VAPOR", {"Y", "HV", "RHOV", "MW", "SEGMENTS", "SFLOW"}},
      {"QZ_PROPS_FLASH2_EXT", {"X", "Y", "Z", "YIN", "MWL", "MWV", "RHOML", "EFFTYPE"}},
      {"QZ_PROPS_EFLASH_EXT", {"GEN", "ZOUT", "RHOML", "RHO", "MW"}},
      {"QZ_PROPS_EFLASH", {"TRUECOMPS", "INLETFLASH", "CHEMFLASH"}},
      {"QZ_PROPS_FLASH3", {"X1", "X2", "Y", "Z", "LIQIDMETHOD", "KEYCOMPS"}},
      {"QZ_ZEQRXNMODEL", {"RXNCFG", "CFGINDEX", "T", "P", "X", "RHO", "VFRAC", "RATE", "QRXN"}},
      {"QZ_ZEQRXNCFGMODEL", {"RXNCFG", "MW", "CATFRAC", "RHOSOL"}},
  };
  for (const auto& [type, names] : present) {
    std::vector<std::string> members = TableMembers(*Find(type));
    std::set<std::string> have(members.begin(), members.end());
    for (const std::string& name : names) EXPECT_EQ(have.count(name), 1u) << type << " " << name;
  }
}

// A type derives from its base's identity, so a link or reference to the
// base accepts it; the extended types are their bases with another name.
TEST(StdTypes, IdentitiesFollowTheBases) {
  EXPECT_TRUE(QZ_PROPS_FLASH2_EXT(true).ContainerDerivesFrom(QZ_PROPS_FLASH2::QZ_ContainerId()));
  EXPECT_TRUE(QZ_MATERIALPORTTBREV(true).ContainerDerivesFrom("port materialportrev\tV11"));
  EXPECT_TRUE(QZ_ZEQRXNCFG(true).ContainerDerivesFrom(QZ_GENERICSTRUCTURE::QZ_ContainerId()));
  EXPECT_FALSE(QZ_ZEQRXNBASECFG(true).ContainerDerivesFrom(QZ_ZEQRXNCFG::QZ_ContainerId()));
  EXPECT_FALSE(QZ_PROPS_FLASH2(true).ContainerDerivesFrom(QZ_PROPS_FLASH2_EXT::QZ_ContainerId()));
  EXPECT_STREQ(QZ_ZEQRXNMODEL(true).RXNCFG.TypeName(), "QZ_GLOBALSTRUCTUREREFNAME<QZ_ZEQRXNBASECFG>");
}

void Dimension(QZ_ModelType& m) {
  m.SetDims();
  for (int i = 0; i < m.PropertyCount(); ++i)
    if (auto* a = dynamic_cast<QZ_Matrix*>(m.Property(i))) a->NewElements();
}

// Arrays run over the sets the table names: the component list, a set
// member, or the phases of the configuration a reaction model designates.
TEST(StdTypes, ArraysRunOverTheirSets) {
  QZ_PROPS_LIQ_ENTR liquid(true);
  liquid.ComponentList().SetCurrentValue(QZ_StrSetValue("A\"B\"C\""));
  liquid.SEGMENTS.SetCurrentValue(QZ_StrSetValue("S1\""));
  Dimension(liquid);
  EXPECT_EQ(liquid.X.ElementCount(), 3);
  EXPECT_EQ(liquid.SFLOW.ElementCount(), 1);
  liquid.X("B").SetCurrentValue(SUValue(0.25));
  EXPECT_EQ(liquid.X("b").Real(), 0.25);

  QZ_MATERIALPORTTBREV port(true);
  port.SEGMENTS.SetCurrentValue(QZ_StrSetValue("S1\"S2\""));
  port.SITES.SetCurrentValue(QZ_IntSetValue(1, 3));
  port.SITESEGATTS.SetCurrentValue(QZ_StrSetValue("SFLOW\""));
  port.RSET.SetCurrentValue(QZ_IntSetValue(1, 4));
  Dimension(port);
  EXPECT_EQ(port.POLSITESEG.ElementCount(), 6);
  EXPECT_EQ(port.W.ElementCount(), 4);
  EXPECT_EQ(&port.POLSITESEG("S2", 3, "SFLOW"), port.POLSITESEG.ElementByKey("S2,3,SFLOW"));

  QZ_ZEQRXNCFG configuration(true);
  configuration.PHASES.SetCurrentValue(QZ_StrSetValue("Vapor\"Liquid1\""));
  QZ_ZEQRXNMODEL reaction(true);
  reaction.ComponentList().SetCurrentValue(QZ_StrSetValue("A\"B\"C\""));
  Dimension(reaction);  // designating nothing: no phase
  EXPECT_EQ(reaction.X.ElementCount(), 0);
  EXPECT_EQ(reaction.RHO.ElementCount(), 0);
  EXPECT_TRUE(reaction.RXNCFG.CheckCompatibleStructureType(&configuration));
  EXPECT_FALSE(reaction.RXNCFG.CheckCompatibleStructureType(&reaction));
  reaction.RXNCFG.SetResolution(&configuration);
  Dimension(reaction);
  EXPECT_EQ(reaction.X.ElementCount(), 6);
  EXPECT_EQ(reaction.RATE.ElementCount(), 6);
  EXPECT_EQ(reaction.VFRAC.ElementCount(), 2);
  EXPECT_EQ(&(*reaction.RXNCFG), static_cast<QZ_ZEQRXNBASECFG*>(&configuration));
  std::unique_ptr<QZ_ModelType> alone(reaction.RXNCFG.CreateDummyInstance());
  EXPECT_STREQ(alone->TypeName(), "QZ_ZEQRXNBASECFG");
}

// A feed port's solids substreams follow its substream numbers and
// component lists; the size distributions and attributes the host sizes.
TEST(StdTypes, SubstreamArraysRunOverTheSubstreams) {
  QZ_TVPORT port(true);
  port.NCSOLID.SetCurrentValue(QZ_IntSetValue(1, 1));
  port.NCSOLIDS.SetCurrentValue(QZ_StrSetValue("COAL\"ASH\""));
  Dimension(port);
  EXPECT_EQ(port.FM_NC.ElementCount(), 1);
  EXPECT_EQ(port.ZM_NC.ElementCount(), 2);
  EXPECT_EQ(port.F_CI.ElementCount(), 0);
  EXPECT_EQ(port.Z_CI.ElementCount(), 0);
  EXPECT_FALSE(port.PROXANAL.IsDimensioned());
  // The host makes an element of those as a model addresses it.
  EXPECT_EQ(port.PROXANAL.ElementCount(), 0);
  QZ_COMPONENTATTRIBUTE& ash = port.PROXANAL(1, "COAL", "ASH");
  EXPECT_EQ(&port.PROXANAL(1, "COAL", "ASH"), &ash);
  EXPECT_EQ(port.PROXANAL.ElementByKey("1,COAL,ASH"), &ash);
  EXPECT_EQ(port.PROXANAL.ElementCount(), 1);
  EXPECT_STREQ(port.PROXANAL.TypeName(),
               "QZ_ARRAY_ISS<QZ_COMPONENTATTRIBUTE,QZ_COMPONENTATTRIBUTE>");
  EXPECT_EQ(&port.ZM_NC(1, "ASH"), port.ZM_NC.ElementByKey("1,ASH"));
}

// A block's multiports take connections as qzhost's --connect gives them,
// each a port of the multiport's kind with the block's components.
struct Holder : QZ_GENERICMODEL {
  QZ_QZ_MIMATERIALPORT IN{true};
  QZ_QZ_MOMATERIALPORTR RELIEF{true};
  QZ_QZ_MIHEATPORT IN_HS{true};
  QZ_HEATPORT OUT_HS{true};
  Holder() : QZ_GENERICMODEL(false, nullptr) {
    IN.AddProperty(this, "IN", nullptr, 4, false);
    RELIEF.AddProperty(this, "RELIEF", nullptr, 8, false);
    IN_HS.AddProperty(this, "IN_HS", nullptr, 4, false);
    OUT_HS.AddProperty(this, "OUT_HS", nullptr, 8, false);
  }
};

TEST(StdTypes, MultiportsTakeConnections) {
  qzhost::Flowsheet fs;
  auto* m = new Holder;
  m->AddRef();
  fs.Add("B", m);
  ASSERT_TRUE(fs.SetComponents("B", {"A", "B"}));
  std::string error;
  ASSERT_TRUE(fs.Connect("B", "IN", {{"S1", {}}, {"S2", {"A"}}}, error)) << error;
  ASSERT_TRUE(fs.Connect("B", "RELIEF", {{"R1", {}}}, error)) << error;
  ASSERT_TRUE(fs.Connect("B", "IN_HS", {{"H1", {}}}, error)) << error;
  ASSERT_TRUE(fs.Connect("B", "OUT_HS", {}, error)) << error;
  EXPECT_TRUE(fs.Run());
  EXPECT_EQ(SUValue(m->IN.ConnectionSet().CurrentValue()).SetSize(), 2);
  QZ_MATERIALPORT& s2 = m->IN.CONNECTION("S2");
  EXPECT_EQ(s2.Z.ElementCount(), 1);
  EXPECT_TRUE(s2.ISCONNECTED.Logical());
  QZ_MATERIALPORTR& r1 = m->RELIEF.CONNECTION("R1");
  EXPECT_STREQ(r1.SLIP.Name(), "SLIP");
  EXPECT_STREQ(m->IN_HS.CONNECTION("H1").TypeName(), "QZ_HEATPORT");
  EXPECT_TRUE(m->OUT_HS.ISCONNECTED.Logical());
  EXPECT_EQ(m->IN.FindConnectionPort("S3"), nullptr);
}

// Each option row accepts every value the models test or assign, and
// refuses others; its default is one of its values.
TEST(StdTypes, OptionRowsAcceptTheirValuesOnly) {
  struct Case {
    const char* type;
    const char* initial;
    std::vector<const char*> accepted;
    std::vector<const char*> refused;
  };
  const std::vector<Case> cases = {
      {"QZ_VALIDKIVFLASHPHASETYPE", "Vapor-Liquid", {"Vapor-Liquid", "Vapor-Liquid-FreeWater"},
       {"Vapor-Liquid-Liquid", "Vapor-Only", ""}},
      {"QZ_VALIDPHASETYPE", "Vapor-Liquid",
       {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid",
        "Vapor-Liquid-FreeWater"},
       {"Solid-Only", "Vapor"}},
      {"QZ_VALIDFWPHASETYPE", "Vapor-Liquid",
       {"Solid-Only", "Vapor-Liquid-Solid", "Liquid-DirtyWater", "Liquid-FreeWater"},
       {"Liquid-Solid"}},
      {"QZ_YESNOHIDE", "No", {"Yes", "No", "Hide"}, {"Maybe"}},
      {"QZ_VESSTYPE", "Vertical", {"Vertical", "Horizontal"}, {"Spherical"}},
      {"QZ_HEADTYPE", "Elliptical", {"Flat", "Elliptical", "Hemispherical"}, {"Conical"}},
      {"QZ_HEATOPTTYPE", "Constant duty",
       {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"},
       {"Adiabatic"}},
      {"QZ_COOLTYPEOPT", "Adiabatic",
       {"Adiabatic", "T-Spec", "TCool-Spec", "TCool-Prof", "Co-Cool", "Counter-Cool"},
       {"Constant duty"}},
      {"QZ_TEMPDIFFMODELTYPE", "Point", {"Point", "LMTD", "Approximate-LMTD"}, {"Log-Mean"}},
      {"QZ_PRESOPTTYPE", "Fixed", {"Fixed", "Calculated", "User"}, {"Computed"}},
      {"QZ_PRESOPTION", "Fixed", {"Fixed", "User"}, {"Calculated"}},
      {"QZ_EFFICTYPE", "Vaporization", {"Murphree", "Vaporization"}, {"None"}},
      {"QZ_THERMALEFFICTYPE", "None", {"None", "Vapor", "Liquid"}, {"Vapor-Liquid"}},
      {"QZ_LMTDFLOWDIRTYPE", "Countercurrent", {"Countercurrent", "Cocurrent"}, {"Crossflow"}},
      {"QZ_VALIDSHORTPHASETYPE", "V", {"V", "L", "L1", "L2"}, {"W"}},
      {"QZ_POLKINETICSTYPE", "Free-Radical", {"Free-Radical", "Zeigler Natta"},
       {"Ziegler Natta", "Zeigler-Natta"}},
      {"QZ_POLKINETICSMETHOD", "Equation", {"Equation", "Procedure"}, {"Equations"}},
      {"QZ_REBOILERTYPEVAL", "None", {"None", "Thermosyphon"}, {"Kettle", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Owned option(qzhost::NewHostProperty(c.type));
    auto* p = dynamic_cast<QZ_VarParamProp*>(option.p);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->CurrentValue().String(), c.initial);
    const char* why = nullptr;
    for (const char* value : c.accepted) EXPECT_TRUE(p->Accepts(SUValue(value), &why)) << value;
    // Without regard to case, as the models compare them.
    std::string lower = c.accepted[0];
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(p->Accepts(SUValue(lower.c_str()), &why)) << lower;
    for (const char* value : c.refused) EXPECT_FALSE(p->Accepts(SUValue(value), &why)) << value;
  }
}

TEST(StdTypes, VariableRowsCarryTheirBounds) {
  struct Case {
    const char* type;
    double value, lower, upper;
    const char* unit;
  };
  for (const Case& c : std::vector<Case>{
           {"QZ_CAT_FRACTION", 1.0, 0.0, 1.0, ""},
           {"QZ_DENS_MASS_SOL", 2000.0, 0.0, 1e6, "kg/m3"},
           {"QZ_FLOW_MASS_VAP", 1.0, 0.0, 1e8, "kg/hr"},
           {"QZ_FRACTIONPOSNEG", 0.5, -1.0, 1.0, ""},
           {"QZ_VAPFRACTION_WIDE", 0.5, -1.0, 2.0, ""},
           {"QZ_TEMPERATURE_ABS", 298.15, 0.0, 1e4, "K"},
           {"QZ_NEG_SMALL", -0.01, -1e6, 0.0, ""},
           {"QZ_PHASEFACTOR", 1.0, 0.0, 1.0, ""},
           {"QZ_TIME_", 0.0, 0.0, 1e10, "hr"},
       }) {
    SCOPED_TRACE(c.type);
    Owned variable(qzhost::NewHostProperty(c.type));
    auto* v = dynamic_cast<QZ_REALVARIABLE*>(variable.p);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->CurrentValue().Real(), c.value);
    EXPECT_EQ(v->QZ_DefaultLOWER()->Value().Real(), c.lower);
    EXPECT_EQ(v->QZ_DefaultUPPER()->Value().Real(), c.upper);
    EXPECT_STREQ(v->QZ_DefaultBASEUOMNAME()->Value().String(), c.unit);
  }
}

TEST(StdTypes, EmptySetJoinedTextsAndTheEmptyContainer) {
  QZ_SetValue none(8);
  EXPECT_TRUE(none.IsSet());
  EXPECT_EQ(none.SetSize(), 0);
  EXPECT_TRUE(none != QZ_SetValue(QZ_StrSetValue("A\"")));
  EXPECT_TRUE(none == QZ_SetValue(QZ_StrSetValue(nullptr)));

  QZ_Concat joined("Chemistry ", "GLOBAL");
  EXPECT_STREQ(joined, "Chemistry GLOBAL");
  QZ_Concat copy = joined;
  joined = QZ_Concat(nullptr, "B");
  EXPECT_STREQ(copy, "Chemistry GLOBAL");
  EXPECT_STREQ(joined, "B");

  EXPECT_EQ(QZ_EmptyContainer().PropertyCount(), 0);
  EXPECT_EQ(&QZ_EmptyContainer(), &QZ_EmptyContainer());
}

// The library holds arrays of references to reaction configurations and the
// sub-models, ports and connections of the standard library in its arrays.
TEST(StdTypes, TheLibrarysArraysOverTheNewTypes) {
  QZ_INTEGERSET range(true);
  range.SetCurrentValue(QZ_IntSetValue(1, 2));
  QZ_ARRAY_I<QZ_GLOBALSTRUCTUREREFNAME<QZ_ZEQRXNCFG>> references;
  references.SetDim(range);
  EXPECT_EQ(references.NewElements(), 2);
  QZ_ZEQRXNCFG configuration(true);
  QZ_ZEQRXNBASECFG base(true);
  EXPECT_TRUE(references(2).CheckCompatibleStructureType(&configuration));
  EXPECT_FALSE(references(2).CheckCompatibleStructureType(&base));
  EXPECT_STREQ(references.TypeName(),
               "QZ_ARRAY_I<QZ_GLOBALSTRUCTUREREFNAME<QZ_ZEQRXNCFG>,QZ_GLOBALSTRUCTUREREFNAME<QZ_ZEQRXNCFG>>");

  QZ_ARRAY_I<QZ_PROPS_FLASH2W_EXT> flashes;
  flashes.SetDim(range);
  EXPECT_EQ(flashes.NewElements(), 2);
  EXPECT_STREQ(flashes(1).MWL2.Name(), "MWL2");
  QZ_STRINGSET names(true);
  names.SetCurrentValue(QZ_StrSetValue("FON\"OVHD\""));
  QZ_ARRAY_S<QZ_CONNECTION> connections;
  connections.SetDim(names);
  EXPECT_EQ(connections.NewElements(), 2);
  EXPECT_STREQ(connections("OVHD").TypeName(), "QZ_CONNECTION");
}

TEST(StdTypes, LinkMapRowsAreFoundByHolderAndProperty) {
  auto rows = qzhost::ExternalsMapFor("qz_pipe_cdp2", "pcalc");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->pairs, (std::vector<std::pair<std::string, std::string>>{{"DX", "L_EQV"}}));
  EXPECT_TRUE(qzhost::ExternalsMapFor("QZ_STAGE", "PEFLASH2").empty());
  for (const char* property : {"H", "P", "FC", "fh"}) {
    auto coolant = qzhost::ExternalsMapFor("qz_tubax_coolant1", property);
    ASSERT_EQ(coolant.size(), 1u) << property;
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(coolant[0]->pairs, (Pairs{{"XDOMAIN", "XLEN"}})) << property;
  }
  EXPECT_TRUE(qzhost::ExternalsMapFor("QZ_TUBAX_COOLANT1", "XLEN").empty());
}

}  // namespace
