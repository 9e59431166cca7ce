// The simple tray of the worked example of the flooding calculation, shared
// by the tests of the tray flooding model and of the column stage that
// holds it.
#pragma once

#include <cmath>
#include <map>
#include <string>

namespace qztest {

// The tray of the worked example: the state each correlation gives, worked
// out here from the correlations as the engineer writes them, is where the
// model's residuals vanish, and it rounds to the example's figures.
struct Example {
  std::map<std::string, double> state = {
      {"HT", 0.6},      {"L_WEIR", 1.0},  {"SURFL", 0.02},  {"HOLE_DIA", 0.0127},
      {"HOLE_AREA", 0.1}, {"ACTIVE_AREA", 1.0}, {"MWV_IN", 30}, {"FV_IN", 100},
      {"MWL", 50},      {"FL", 80},       {"RHOV_IN", 0.1}, {"RHOL", 15},
      {"SYS_FOAM_FAC", 1}};
  double& operator[](const std::string& n) { return state[n]; }

  explicit Example(bool fair) {
    auto& s = *this;
    s["FML"] = s["FL"] * s["MWL"];
    s["RHOML"] = s["RHOL"] * s["MWL"];
    s["FMV_IN"] = s["FV_IN"] * s["MWV_IN"];
    s["RHOMV_IN"] = s["RHOV_IN"] * s["MWV_IN"];
    s["QV_IN"] = s["FMV_IN"] / s["RHOMV_IN"];
    double velocity = s["QV_IN"] / 3600.0 / s["ACTIVE_AREA"];
    s["C_SB"] = velocity * std::sqrt(s["RHOMV_IN"] / (s["RHOML"] - s["RHOMV_IN"]));
    if (fair) {
      s["FLOW_PARAM"] = s["FML"] / s["FMV_IN"] * std::sqrt(s["RHOMV_IN"] / s["RHOML"]);
      s["AUX1"] = -0.00667 * std::log(s["FLOW_PARAM"]) + 0.0192;
      s["AUX2"] = -0.434 * s["FLOW_PARAM"] + 1.466;
      s["AUX3"] = s["AUX1"] * std::exp(s["AUX2"] * s["HT"]);
      s["HOLE_AREA_CORR"] = 1.0;  // 0.5 + 5 * 0.1 reaches the cap
      s["SURFL_CORR"] = std::pow(20.0 / 20.0, 0.2);  // 20 mN/m
      s["C_SB_FLOOD"] = s["AUX3"];
    } else {
      const double lb = 0.062427962;
      double gpm = s["FML"] / s["RHOML"] / 3600.0 * 15850.32324;
      s["Q_L"] = gpm / (s["L_WEIR"] * 39.37008);
      s["A_F"] = s["HOLE_AREA"] / s["ACTIVE_AREA"];
      s["HOLE_DIA2"] = s["HOLE_DIA"] * s["HOLE_DIA"];
      double dh = s["HOLE_DIA"] * 39.37008;  // inches
      double hctInches = 0.29 * std::pow(s["A_F"], -0.791) * std::pow(dh, 0.833) /
                         (1.0 + 0.0036 * std::pow(s["Q_L"], -0.59) * std::pow(s["A_F"], -1.79));
      s["H_CT_H2O"] = hctInches * 0.0254;
      s["N"] = 0.0231 * dh / s["A_F"];
      double rhoL = s["RHOML"] * lb;  // lb/ft3
      s["H_CT"] = s["H_CT_H2O"] * std::pow(62.2 / rhoL, 0.5 * (1.0 - s["N"]));
      s["AUX1"] = std::pow(dh * dh * (s["SURFL"] * 1000.0) / rhoL, 0.125);
      s["AUX2"] = std::pow(s["RHOMV_IN"] / s["RHOML"], 0.1);
      s["AUX3"] = std::sqrt(s["HT"] / s["H_CT"]);
      s["C_SB_FLOOD"] = 0.144 * s["AUX1"] * s["AUX2"] * s["AUX3"] * 0.3048;
    }
    s["FLOOD_FAC"] = s["C_SB"] / s["C_SB_FLOOD"];
  }
};

}  // namespace qztest
