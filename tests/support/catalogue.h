// The catalogue of configurations: every model type the library exports, in
// each configuration whose equations differ, written as the arguments of the
// `qzhost show` command that shows it. The catalogue tests drive each row in
// this process (a reference run, a run for every allocation that can fail)
// and draw random configurations of each model type.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/session.h"

namespace qztest {

// One configuration: a model type and what a host gives it.
struct Config {
  std::string model;
  std::vector<std::string> components;
  bool enclosing = false;
  bool unlinked = false;
  std::vector<std::pair<std::string, std::string>> options;  // of the component list
  std::vector<std::pair<std::string, std::string>> sets;     // values from outside
  struct Connect {
    std::string port;
    std::vector<qzhost::Flowsheet::Connection> connections;
  };
  std::vector<Connect> connects;
  std::string method;       // a domain's
  int sections = 0;         // a domain's
  std::vector<double> lengths;  // a domain's

  // The `qzhost show` arguments that give this configuration.
  std::string Arguments() const;
};

// The configuration of `qzhost show` arguments ("TRAY_FLOOD --enclosing");
// a malformed line throws.
Config Parse(const std::string& arguments);

// The catalogue, one row per configuration.
const std::vector<std::string>& Catalogue();

// What one drive of a configuration came to.
struct Outcome {
  bool created = false;  // the factory gave a model
  bool ok = false;       // the run reported no error (stream checks included)
  std::string errors;
  int properties = 0;    // of the model itself
  int assignments = 0;   // of every model of the block
  int equations = 0;
  int nonzeros = 0;
  bool SameCounts(const Outcome& o) const {
    return properties == o.properties && assignments == o.assignments &&
           equations == o.equations && nonzeros == o.nonzeros;
  }
  std::string Counts() const;
};

// Creates the configuration's model through the library's factory, drives a
// flowsheet of it through one run and releases it all.
Outcome Drive(const Config& config);

// Allocations of the model library during one whole drive (creation to
// release), and its live blocks after it less those before.
struct Lifecycle {
  std::int64_t allocations = 0;
  std::int64_t leakedBlocks = 0;
};
Lifecycle Count(const Config& config);

// The allocations a sweep fails in turn: all of 1..n, or for a long life
// cycle the first and last `edge` and an even spread of `middle` between.
std::vector<std::int64_t> SweepPoints(std::int64_t n, bool all, int edge = 200, int middle = 200);

// A random configuration of `model`, drawn from what its host types allow.
Config RandomConfig(const std::string& model, std::uint64_t& seed);

}  // namespace qztest
