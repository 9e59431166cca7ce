// The side stripper, driven through its exported factory: its members, the
// stages and reboiler it makes, their wiring, and its own ties.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/column/column_support.h"

namespace {

using qztest::Models;
using qztest::Sheet;
using V = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;

// A stripper with a feed F1 (or the feeds given) and the settings, in a
// flowsheet that links it to its enclosing model.
struct Stripper {
  Sheet s;
  explicit Stripper(const Settings& settings = {}, const V& feeds = {"F1"},
                    const V& ports = {}) {
    s.Add(Models(), "STRIPPER", "S");
    std::string error;
    EXPECT_TRUE(s.Flowsheet().Enclose("S", "COLUMN", error)) << error;
    EXPECT_TRUE(s.Flowsheet().DeclareLinked("S", error)) << error;
    s.Components("S", {"A", "B"});
    if (!feeds.empty()) {
      EXPECT_TRUE(qztest::ConnectNamed(s, "S", "IN_SF", feeds, error)) << error;
    }
    for (const auto& p : ports) {
      // "PORT" alone, or "PORT=NAME" for a multiport's connection.
      auto at = p.find('=');
      V names;
      if (at != std::string::npos) names.push_back(p.substr(at + 1));
      EXPECT_TRUE(qztest::ConnectNamed(s, "S", p.substr(0, at), names, error)) << error;
    }
    // A setting inside the reboiler waits for the reboiler to be made.
    for (const auto& [path, value] : settings)
      if (path.find('(') == std::string::npos) {
        s.Set("S", path, value);
      } else {
        EXPECT_TRUE(s.Flowsheet().SetWhenMade("S", path, value, error)) << error;
      }
  }
  qzhost::ModelRecord& r() { return s.Record("S"); }
  // "ordinal first second" of each join the assignments made.
  V Joins() {
    V out;
    for (const auto& a : r().assignments)
      if (a.connectTo)
        out.push_back(std::to_string(a.ordinal) + " " + qzhost::PathOf(a.target, r().model) +
                      " " + qzhost::PathOf(a.connectTo, r().model));
    return out;
  }
  // "name +group" of the equations, each run of one name in one group once.
  V Runs() {
    V out;
    for (const auto& e : r().equations) {
      std::string t = e.name + " +" + std::to_string(e.group - r().firstGroup);
      if (out.empty() || out.back() != t) out.push_back(t);
    }
    return out;
  }
  std::string Stream(const std::string& name, std::size_t k = 0) {
    return qztest::Text(r(), qztest::Equations(r(), name).at(k)->stream);
  }
  double Residual(const std::string& name, std::size_t k = 0) {
    return qzhost::EvaluateEquation(*qztest::Equations(r(), name).at(k), {});
  }
};

TEST(Stripper, RegistersItsMembersInOrder) {
  Stripper d;
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  const QZ_ModelType& m = *d.r().model;
  V names;
  for (int i = 0; i < m.PropertyCount(); ++i) names.push_back(m.Property(i)->Name());
  EXPECT_EQ(names,
            (V{"EPS", "GLOBALLIQHEAD", "GLOBALPDRIVEN", "LARGE", "T_MAX", "T_MIN", "ZERO",
               "REVERSEFLOW", "PDRIVEN", "NSTAGE", "LIQUIDHEADRB", "FLOOD_CALC",
               "PACK_FLOOD_CALC_METH", "TRAY_FLOOD_CALC_METH", "REBOILERTYPE",
               "QZ_REBOILER_SET1", "REBOILER", "STAGES", "STAGE", "QZ_STAGETEMP_SET1",
               "STAGETEMP", "QZ_STAGEPRES_SET1", "STAGEPRES", "MAINCOLDRAWSTAGES",
               "ADDFEEDSTAGES", "OVHDRETURNSTAGE", "LIQRETURNSTAGE", "BACKFLOW_C0",
               "BACKFLOW_DPX", "BACKFLOW_DP", "STEAMSTRIPPER", "IN_SF", "OUT_B", "OUT_OVERHEAD",
               "OUT_RELIEF", "IN_STEAM", "IN_RHS", "OUT_RHS", "INPUTSIGNAL2", "INPUTSIGNAL3",
               "INPUTSIGNAL4", "OUTPUTSIGNAL2", "OUTPUTSIGNAL3", "OUTPUTSIGNAL4", "P_DROP",
               "PRODPHASEB", "BACKFLOW", "K_THERMO", "QREBR", "QREB", "TMEDREB", "TMED_INREB",
               "TMED_OUTREB", "FL_MEDREB", "MASS_MEDREB", "THIN", "TREB", "FVREB", "FON",
               "STEAM", "OVHD", "IS0", "IS1", "BOT", "IS2", "HFR", "IS3", "HPR", "IS4", "IS5",
               "QZ_IS6_SET1", "IS6", "QZ_IS7_SET1", "IS7", "IS8", "IS9", "IS10", "IS11"}));
  V lines = qztest::PropertyLines(m);
  EXPECT_EQ(lines[14], "REBOILERTYPE|QZ_REBOILERTYPEVAL|Reboiler type");
  EXPECT_EQ(lines[16], "REBOILER|QZ_ARRAY_I<QZ_REBOILERKIV,QZ_REBOILERKIV>|-");
  EXPECT_EQ(lines[18], "STAGE|QZ_ARRAY_I<QZ_STAGEKIV,QZ_STAGEKIV>|-");
  EXPECT_EQ(lines[20], "STAGETEMP|QZ_ARRAY_I<QZ_TEMPERATURE,QZ_TEMPERATURE>|Stage temperature");
  EXPECT_EQ(lines[46], "BACKFLOW|QZ_MATERIALSTREAMKDX|-");
  EXPECT_EQ(lines[58], "FON|QZ_ARRAY_S<QZ_CONNECTION,QZ_CONNECTION>|-");
  EXPECT_EQ(lines[71], "IS6|QZ_ARRAY_I<QZ_CONNECTION,QZ_CONNECTION>|-");
  // Ports: direction and port type; the control ports stay unexported.
  struct Port {
    int index, direction, kind;
    bool exported;
  } ports[] = {{31, 4, 0, true},  {32, 8, 0, true},  {33, 8, 0, true},  {34, 8, 0, true},
               {35, 4, 0, true},  {36, 4, 2, true},  {37, 8, 2, true},  {38, 4, -1, false},
               {41, 8, -1, false}, {43, 8, -1, false}};
  for (const auto& p : ports) {
    const QZ_Containable* c = m.Property(p.index);
    EXPECT_EQ(c->Direction(), p.direction) << c->Name();
    EXPECT_EQ(c->HostPortKind(), p.kind) << c->Name();
    EXPECT_EQ(c->IsToBeExported(), p.exported) << c->Name();
  }
}

TEST(Stripper, DefaultsSizeTheStagesAndTheInternalSets) {
  Stripper d;
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  EXPECT_EQ(qztest::AssignmentLines(d.r(), 8, 18),
            (V{"8 QZ_REBOILER_SET1={}", "9 QZ_STAGETEMP_SET1={1,2,3}",
               "10 QZ_STAGEPRES_SET1={1,2,3}", "11 QZ_IS6_SET1={}", "12 QZ_IS7_SET1={}",
               "13 PDRIVEN=false", "14 NSTAGE=3", "15 LIQUIDHEADRB=\"No\"", "16 FLOOD_CALC=\"No\"",
               "17 REBOILERTYPE=\"None\"", "18 STAGES={1,2,3}"}));
  EXPECT_EQ(qztest::AssignmentLines(d.r(), 59, 72),
            (V{"59 TMED_OUTREB.SPEC=Free", "60 FL_MEDREB.SPEC=Fixed", "61 MASS_MEDREB.SPEC=Fixed",
               "69 TREB.UPPER=9726.85", "70 TREB.LOWER=-253.15",
               "72 STAGE(3).LIQUIDHEAD=\"No\""}));
  // The stripper's options reach every stage.
  V flood = qztest::AssignmentLines(d.r(), 29, 29);
  EXPECT_EQ(flood, (V{"29 STAGE(1).FLOOD_CALC=\"No\"", "29 STAGE(2).FLOOD_CALC=\"No\"",
                      "29 STAGE(3).FLOOD_CALC=\"No\""}));
  // Stages made in a later round than the one that first reached them leave
  // no warning behind.
  EXPECT_TRUE(d.r().warnings.empty()) << d.r().warnings.front();
}

TEST(Stripper, OptionsReachTheStagesAndTheBottomPosition) {
  Stripper d(Settings{{"FLOOD_CALC", "Yes"},
                      {"TRAY_FLOOD_CALC_METH", "Kister-Haas"},
                      {"LIQUIDHEADRB", "Yes"},
                      {"NSTAGE", "2"}});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  EXPECT_EQ(qztest::AssignmentLines(d.r(), 29, 31),
            (V{"29 STAGE(1).FLOOD_CALC=\"Yes\"", "29 STAGE(2).FLOOD_CALC=\"Yes\"",
               "30 STAGE(1).PACK_FLOOD_CALC_METH=\"Eckert\"",
               "30 STAGE(2).PACK_FLOOD_CALC_METH=\"Eckert\"",
               "31 STAGE(1).TRAY_FLOOD_CALC_METH=\"Kister-Haas\"",
               "31 STAGE(2).TRAY_FLOOD_CALC_METH=\"Kister-Haas\""}));
  EXPECT_EQ(qztest::AssignmentLines(d.r(), 71, 72), (V{"72 STAGE(2).LIQUIDHEAD=\"Yes\""}));
  EXPECT_EQ(d.s.Value("S", "STAGE(1).TRAY_FLOOD_CALC_METH"), 0.0);  // a text: no number
}

// The wiring: which joins each configuration makes, in order.
TEST(Stripper, WiresStagesReboilerAndPorts) {
  struct Case {
    const char* what;
    Settings settings;
    V feeds, ports;
    V joins;
  } cases[] = {
      {"defaults",
       {},
       {"F1"},
       {},
       {"32 IN_SF.CONNECTION(F1) STAGE(1).FON", "33 IN_STEAM STAGE(3).FON",
        "36 STAGE(3).LIQDRAW OUT_B", "42 STAGE(2).OUT_VAP STAGE(1).IN_VAP",
        "43 STAGE(1).OUT_LIQ STAGE(2).IN_LIQ", "46 STAGE(2).OUT_LIQ STAGE(3).IN_LIQ",
        "47 STAGE(3).OUT_VAP STAGE(2).IN_VAP"}},
      {"reboiler, written in lower case none is no reboiler",
       {{"REBOILERTYPE", "none"}},
       {},
       {},
       {"33 IN_STEAM STAGE(3).FON", "36 STAGE(3).LIQDRAW OUT_B",
        "42 STAGE(2).OUT_VAP STAGE(1).IN_VAP", "43 STAGE(1).OUT_LIQ STAGE(2).IN_LIQ",
        "46 STAGE(2).OUT_LIQ STAGE(3).IN_LIQ", "47 STAGE(3).OUT_VAP STAGE(2).IN_VAP"}},
      {"reboiler with heat streams",
       {{"REBOILERTYPE", "Thermosyphon"}},
       {"F1", "F2"},
       {"IN_RHS", "OUT_RHS"},
       {"32 IN_SF.CONNECTION(F1) STAGE(1).FON", "32 IN_SF.CONNECTION(F2) STAGE(1).FON",
        "37 REBOILER(1).OUT_B OUT_B", "39 IN_RHS REBOILER(1).IN_HS",
        "41 REBOILER(1).OUT_HS OUT_RHS", "42 STAGE(2).OUT_VAP STAGE(1).IN_VAP",
        "43 STAGE(1).OUT_LIQ STAGE(2).IN_LIQ", "48 STAGE(2).OUT_LIQ REBOILER(1).IN_LIQ",
        "49 REBOILER(1).OUT_VAP STAGE(2).IN_VAP"}},
      {"two stages",
       {{"NSTAGE", "2"}},
       {"F1"},
       {"OUT_OVERHEAD", "OUT_RELIEF=R1", "IN_RHS", "OUT_RHS"},
       {"32 IN_SF.CONNECTION(F1) STAGE(1).FON", "33 IN_STEAM STAGE(2).FON",
        "34 STAGE(1).VAPDRAW OUT_OVERHEAD", "35 STAGE(1).RELIEF OUT_RELIEF.CONNECTION(R1)",
        "36 STAGE(2).LIQDRAW OUT_B", "38 IN_RHS STAGE(2).IN_HS", "40 STAGE(2).OUT_HS OUT_RHS",
        "46 STAGE(1).OUT_LIQ STAGE(2).IN_LIQ", "47 STAGE(2).OUT_VAP STAGE(1).IN_VAP"}},
      {"one stage above a reboiler",
       {{"NSTAGE", "2"}, {"REBOILERTYPE", "Thermosyphon"}},
       {"F1"},
       {},
       {"32 IN_SF.CONNECTION(F1) STAGE(1).FON", "37 REBOILER(1).OUT_B OUT_B",
        "48 STAGE(1).OUT_LIQ REBOILER(1).IN_LIQ", "49 REBOILER(1).OUT_VAP STAGE(1).IN_VAP"}},
      {"five stages",
       {{"NSTAGE", "5"}},
       {"F1"},
       {},
       {"32 IN_SF.CONNECTION(F1) STAGE(1).FON", "33 IN_STEAM STAGE(5).FON",
        "36 STAGE(5).LIQDRAW OUT_B", "42 STAGE(2).OUT_VAP STAGE(1).IN_VAP",
        "43 STAGE(1).OUT_LIQ STAGE(2).IN_LIQ", "44 STAGE(2).OUT_LIQ STAGE(3).IN_LIQ",
        "45 STAGE(3).OUT_VAP STAGE(2).IN_VAP", "44 STAGE(3).OUT_LIQ STAGE(4).IN_LIQ",
        "45 STAGE(4).OUT_VAP STAGE(3).IN_VAP", "46 STAGE(4).OUT_LIQ STAGE(5).IN_LIQ",
        "47 STAGE(5).OUT_VAP STAGE(4).IN_VAP"}},
  };
  for (const auto& c : cases) {
    Stripper d(c.settings, c.feeds, c.ports);
    ASSERT_TRUE(d.s.Run()) << c.what << "\n" << d.s.Errors();
    EXPECT_EQ(d.Joins(), c.joins) << c.what;
    EXPECT_TRUE(d.r().warnings.empty()) << c.what;
  }
  Stripper five(Settings{{"NSTAGE", "5"}});
  ASSERT_TRUE(five.s.Run()) << five.s.Errors();
  EXPECT_EQ(qztest::AssignmentLines(five.r(), 11, 12),
            (V{"11 QZ_IS6_SET1={3,4}", "12 QZ_IS7_SET1={3,4}"}));
  Stripper reboiler(Settings{{"REBOILERTYPE", "Thermosyphon"}});
  ASSERT_TRUE(reboiler.s.Run()) << reboiler.s.Errors();
  EXPECT_EQ(qztest::AssignmentLines(reboiler.r(), 8, 8), (V{"8 QZ_REBOILER_SET1={1}"}));
  EXPECT_EQ(qztest::AssignmentLines(reboiler.r(), 18, 18), (V{"18 STAGES={1,2}"}));
  EXPECT_EQ(qztest::AssignmentLines(reboiler.r(), 71, 72),
            (V{"71 REBOILER(1).LIQUIDHEAD=\"No\""}));
}

// The statements of each configuration: connection statements by their
// labels and groups, then the stripper's equations.
TEST(Stripper, StatementsOfEachConfiguration) {
  struct Case {
    const char* what;
    Settings settings;
    V ports;
    V runs;
  } cases[] = {
      {"defaults",
       {},
       {},
       {"fon0 +1", "steam0 +2", "QZ_Connect1 +5", "QZ_Connect1 +8", "QZ_Connect2 +8",
        "QZ_Connect1 +10", "QZ_Connect2 +10", "QZ_Eqn16 +14", "QZ_Eqn17 +14", "QZ_Eqn18 +14",
        "QZ_Eqn19 +15", "QZ_Eqn20 +15", "QZ_Eqn21 +15", "QZ_Eqn28 +18", "QZ_Eqn29 +18",
        "QZ_Eqn28 +18", "QZ_Eqn29 +18", "QZ_Eqn28 +18", "QZ_Eqn29 +18"}},
      {"reboiler with LMTD",
       {{"REBOILERTYPE", "Thermosyphon"}, {"REBOILER(1).HEATOPT", "LMTD"}},
       {},
       {"fon0 +1", "bot0 +5", "QZ_Connect1 +8", "QZ_Connect2 +8", "QZ_Connect1 +10",
        "QZ_Connect2 +10", "QZ_Eqn1 +11", "QZ_Eqn4 +11", "QZ_Eqn5 +11", "QZ_Eqn6 +11",
        "QZ_Eqn11 +12", "QZ_Eqn12 +12", "QZ_Eqn16 +14", "QZ_Eqn17 +14", "QZ_Eqn18 +14",
        "QZ_Eqn22 +15", "QZ_Eqn23 +15", "QZ_Eqn24 +15", "QZ_Eqn26 +17", "QZ_Eqn27 +17",
        "QZ_Eqn28 +18", "QZ_Eqn29 +18", "QZ_Eqn28 +18", "QZ_Eqn29 +18"}},
      {"every port, pressure driven, four stages",
       {{"NSTAGE", "4"}, {"PDRIVEN", "true"}},
       {"OUT_OVERHEAD", "OUT_RELIEF=R1", "IN_RHS", "OUT_RHS"},
       {"fon0 +1", "steam0 +2", "ovhd0 +3", "QZ_Connect1 +4", "QZ_Connect1 +5",
        "QZ_Connect1 +6", "QZ_Connect1 +7", "QZ_Connect1 +8", "QZ_Connect2 +8",
        "QZ_Connect2 +9", "QZ_Connect3 +9", "QZ_Connect1 +10", "QZ_Connect2 +10",
        "QZ_Eqn13 +13", "QZ_Eqn14 +13", "QZ_Eqn15 +13", "QZ_Eqn16 +14", "QZ_Eqn17 +14",
        "QZ_Eqn18 +14", "QZ_Eqn19 +15", "QZ_Eqn20 +15", "QZ_Eqn21 +15", "QZ_Eqn25 +16",
        "QZ_Eqn28 +18", "QZ_Eqn29 +18", "QZ_Eqn28 +18", "QZ_Eqn29 +18", "QZ_Eqn28 +18",
        "QZ_Eqn29 +18", "QZ_Eqn28 +18", "QZ_Eqn29 +18"}},
      {"reboiler heat streams, two positions",
       {{"REBOILERTYPE", "Thermosyphon"}, {"NSTAGE", "2"}, {"REBOILER(1).HEATOPT", "Condensing"}},
       {"IN_RHS", "OUT_RHS"},
       {"fon0 +1", "bot0 +5", "hfr0 +6", "hpr0 +7", "QZ_Connect1 +10", "QZ_Connect2 +10",
        "QZ_Eqn1 +11", "QZ_Eqn11 +12", "QZ_Eqn12 +12", "QZ_Eqn22 +15", "QZ_Eqn23 +15",
        "QZ_Eqn24 +15", "QZ_Eqn26 +17", "QZ_Eqn27 +17", "QZ_Eqn28 +18", "QZ_Eqn29 +18"}},
  };
  for (const auto& c : cases) {
    Stripper d(c.settings, {"F1"}, c.ports);
    ASSERT_TRUE(d.s.Run()) << c.what << "\n" << d.s.Errors();
    EXPECT_EQ(d.Runs(), c.runs) << c.what;
  }
}

// The heating option of the reboiler frees its medium's specifications
// and picks the ties to the stripper's own medium.
TEST(Stripper, HeatingOptionOfTheReboiler) {
  struct Case {
    const char* heat;
    V freed;
    V ties;
  } cases[] = {
      {"Constant duty", {"62 REBOILER(1).QR.SPEC=Free"}, {"QZ_Eqn1", "QZ_Eqn2"}},
      {"Constant temperature", {"63 REBOILER(1).TMED.SPEC=Free"}, {"QZ_Eqn1", "QZ_Eqn3"}},
      {"lmtd",
       {"64 REBOILER(1).TMED_IN.SPEC=Free", "65 REBOILER(1).FL_MED.SPEC=Free"},
       {"QZ_Eqn1", "QZ_Eqn4", "QZ_Eqn5", "QZ_Eqn6"}},
      {"Dynamic",
       {"66 REBOILER(1).TMED_IN.SPEC=Free", "67 REBOILER(1).FL_MED.SPEC=Free",
        "68 REBOILER(1).MASS_MED.SPEC=Free"},
       {"QZ_Eqn1", "QZ_Eqn7", "QZ_Eqn8", "QZ_Eqn9", "QZ_Eqn10"}},
      {"Condensing", {}, {"QZ_Eqn1"}},
  };
  for (const auto& c : cases) {
    Stripper d(Settings{{"REBOILERTYPE", "Thermosyphon"}, {"REBOILER(1).HEATOPT", c.heat}});
    ASSERT_TRUE(d.s.Run()) << c.heat << "\n" << d.s.Errors();
    EXPECT_EQ(qztest::AssignmentLines(d.r(), 62, 68), c.freed) << c.heat;
    V ties;
    for (const auto& e : d.r().equations)
      if (e.group - d.r().firstGroup == 11) ties.push_back(e.name);
    EXPECT_EQ(ties, c.ties) << c.heat;
  }
  // The medium's outlet temperature is reported from the reboiler.
  Stripper d(Settings{{"REBOILERTYPE", "Thermosyphon"}, {"REBOILER(1).HEATOPT", "Dynamic"}});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  EXPECT_EQ(d.Stream("QZ_Eqn8"), "[20] TMED_OUTREB REBOILER(1).TMED_OUT");
  EXPECT_EQ(d.Stream("QZ_Eqn10"), "[20] MASS_MEDREB REBOILER(1).MASS_MED");
}

TEST(Stripper, StreamsAndNonZeros) {
  Stripper d(Settings{{"REBOILERTYPE", "Thermosyphon"}, {"NSTAGE", "4"}, {"PDRIVEN", "true"}});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  struct Case {
    const char* name;
    std::size_t k;
    const char* stream;
  } cases[] = {
      {"QZ_Eqn1", 0, "[20] QREB REBOILER(1).Q"},
      {"QZ_Eqn2", 0, "[20] QREBR REBOILER(1).QR"},
      {"QZ_Eqn11", 0, "[20] TREB REBOILER(1).T"},
      {"QZ_Eqn12", 0, "[20] FVREB REBOILER(1).OUT_VAP.F"},
      {"QZ_Eqn13", 0, "[20] STAGE(2).FV_INP STAGE(3).FV_OUT"},
      {"QZ_Eqn14", 0, "[20] STAGE(2).RHOVIN STAGE(3).RHOV"},
      {"QZ_Eqn15", 0, "[20] STAGE(2).MWVIN STAGE(3).MWV"},
      {"QZ_Eqn16", 0, "[20] STAGE(1).FV_INP STAGE(2).FV_OUT"},
      {"QZ_Eqn22", 0, "[20] STAGE(3).FV_INP REBOILER(1).FV_OUT"},
      {"QZ_Eqn23", 0, "[20] STAGE(3).RHOVIN REBOILER(1).RHOV"},
      {"QZ_Eqn24", 0, "[20] STAGE(3).MWVIN REBOILER(1).MWV"},
      {"QZ_Eqn25", 0, "[19] STAGE(3).P [20] P_DROP IN_STEAM.P"},
      {"QZ_Eqn26", 0, "[20] STAGETEMP(4) REBOILER(1).T"},
      {"QZ_Eqn27", 0, "[20] STAGEPRES(4) REBOILER(1).P"},
      {"QZ_Eqn28", 2, "[20] STAGETEMP(3) STAGE(3).T"},
      {"QZ_Eqn29", 1, "[20] STAGEPRES(2) STAGE(2).P"},
  };
  for (const auto& c : cases) EXPECT_EQ(d.Stream(c.name, c.k), c.stream) << c.name;
  // Every equation of the stripper's own has two non-zeros, the steam
  // inlet's three.
  for (const auto& e : d.r().equations) {
    if (e.name.rfind("QZ_Eqn", 0) != 0) continue;
    EXPECT_EQ(qztest::NonZeros(d.r(), e).size(), e.name == "QZ_Eqn25" ? 3u : 2u) << e.name;
  }
  EXPECT_EQ(qztest::NonZeros(d.r(), *qztest::Equations(d.r(), "QZ_Eqn25").at(0)),
            (V{"STAGE(3).P", "P_DROP", "IN_STEAM.P"}));
  const auto& first = *qztest::Equations(d.r(), "QZ_Eqn28").at(0);
  EXPECT_EQ(first.group - d.r().firstGroup, 18);

  Stripper plain;
  ASSERT_TRUE(plain.s.Run()) << plain.s.Errors();
  EXPECT_EQ(plain.Stream("QZ_Eqn28"), "[20] STAGETEMP(1) STAGE(1).T");
  EXPECT_EQ(plain.Stream("QZ_Eqn19"), "[20] STAGE(2).FV_INP STAGE(3).FV_OUT");
  EXPECT_EQ(plain.Stream("QZ_Eqn21"), "[20] STAGE(2).MWVIN STAGE(3).MWV");
}

TEST(Stripper, SixStagesHandVapourUpThroughTheInnerStages) {
  Stripper d(Settings{{"NSTAGE", "6"}});
  ASSERT_TRUE(d.s.Run()) << d.s.Errors();
  V names;
  for (const auto& e : d.r().equations)
    if (e.group - d.r().firstGroup == 13) names.push_back(e.name + " " + qztest::Text(d.r(), e.stream));
  EXPECT_EQ(names, (V{"QZ_Eqn13 [20] STAGE(2).FV_INP STAGE(3).FV_OUT",
                      "QZ_Eqn14 [20] STAGE(2).RHOVIN STAGE(3).RHOV",
                      "QZ_Eqn15 [20] STAGE(2).MWVIN STAGE(3).MWV",
                      "QZ_Eqn13 [20] STAGE(3).FV_INP STAGE(4).FV_OUT",
                      "QZ_Eqn14 [20] STAGE(3).RHOVIN STAGE(4).RHOV",
                      "QZ_Eqn15 [20] STAGE(3).MWVIN STAGE(4).MWV",
                      "QZ_Eqn13 [20] STAGE(4).FV_INP STAGE(5).FV_OUT",
                      "QZ_Eqn14 [20] STAGE(4).RHOVIN STAGE(5).RHOV",
                      "QZ_Eqn15 [20] STAGE(4).MWVIN STAGE(5).MWV"}));
}

// At a state where the vapour leaving each position is what the one above
// takes in and the profiles hold the stage values, the ties vanish; one
// value out of place shows in its tie.
TEST(Stripper, TiesVanishAtAConsistentState) {
  for (bool reboiler : {false, true}) {
    Stripper d(reboiler ? Settings{{"REBOILERTYPE", "Thermosyphon"}, {"PDRIVEN", "true"}}
                        : Settings{{"PDRIVEN", "true"}});
    ASSERT_TRUE(d.s.Run()) << d.s.Errors();
    const int positions = 3, stages = reboiler ? 2 : 3;
    for (int i = 1; i <= positions; ++i) {
      std::string at = reboiler && i == positions ? "REBOILER(1)" : "STAGE(" + std::to_string(i) + ")";
      const double t = 100.0 + 10 * i, p = 1.0 + 0.1 * i, fv = 5.0 + i, rho = 0.03 + 0.01 * i,
                   mw = 40.0 + i;
      d.s.State("S", at + ".T", t);
      d.s.State("S", at + ".P", p);
      d.s.State("S", "STAGETEMP(" + std::to_string(i) + ")", t);
      d.s.State("S", "STAGEPRES(" + std::to_string(i) + ")", p);
      d.s.State("S", at + ".FV_OUT", fv);
      d.s.State("S", at + ".RHOV", rho);
      d.s.State("S", at + ".MWV", mw);
      if (i > 1) {
        std::string above = "STAGE(" + std::to_string(i - 1) + ")";
        d.s.State("S", above + ".FV_INP", fv);
        d.s.State("S", above + ".RHOVIN", rho);
        d.s.State("S", above + ".MWVIN", mw);
      }
    }
    // Steam enters at the bottom stage's pressure plus the feed drop.
    const std::string bottom = "STAGE(" + std::to_string(stages) + ").P";
    d.s.State("S", "P_DROP", 0.05);
    d.s.State("S", "IN_STEAM.P", d.s.Value("S", bottom) + 0.05);
    V names = reboiler ? V{"QZ_Eqn16", "QZ_Eqn17", "QZ_Eqn18", "QZ_Eqn22", "QZ_Eqn23",
                           "QZ_Eqn24", "QZ_Eqn25", "QZ_Eqn26", "QZ_Eqn27"}
                       : V{"QZ_Eqn16", "QZ_Eqn17", "QZ_Eqn18", "QZ_Eqn19", "QZ_Eqn20",
                           "QZ_Eqn21", "QZ_Eqn25"};
    for (const auto& n : names) EXPECT_NEAR(d.Residual(n), 0.0, 1e-12) << n << " " << reboiler;
    for (int k = 0; k < stages; ++k) {
      EXPECT_NEAR(d.Residual("QZ_Eqn28", k), 0.0, 1e-12) << k;
      EXPECT_NEAR(d.Residual("QZ_Eqn29", k), 0.0, 1e-12) << k;
    }
    // A profile value out of place.
    d.s.State("S", "STAGETEMP(2)", 125.0);
    EXPECT_NEAR(d.Residual("QZ_Eqn28", 1), 5.0, 1e-12);
  }
}

// Fewer than two positions: the wiring and the vapour ties reach a stage
// 0 (or below) that does not exist. The host reports it and the run fails.
TEST(Stripper, FewerThanTwoStagesAreRefusedByTheHost) {
  for (const char* n : {"1", "0"}) {
    Stripper d(Settings{{"NSTAGE", n}});
    EXPECT_FALSE(d.s.Run()) << n;
    EXPECT_NE(d.s.Errors().find("STAGE(0) has no element"), std::string::npos) << d.s.Errors();
    ASSERT_FALSE(d.r().warnings.empty()) << n;
    EXPECT_NE(d.r().warnings.front().find("has no element"), std::string::npos) << n;
  }
}

}  // namespace
