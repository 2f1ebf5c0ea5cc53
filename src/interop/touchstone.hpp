// A Touchstone version 1 one-port file (.s1p) of a sweep: the reflection coefficient of the
// feed point at every step, for circuit and matching programs.
#pragma once

#include <string>

#include "engine/sweep_tables.hpp"

namespace beamlab {

inline constexpr double kDefaultReferenceResistance = 50;

struct TouchstoneRequest {
  std::string designName;  // for the comment lines
  int rows;                // the first `rows` steps of the tables
  double referenceResistance = kDefaultReferenceResistance;  // z0, ohms
  // The impedance with the VSWR stage's shunt reactance across it (Rp + jXp) against the
  // normalized resistance, instead of the feed-point impedance against z0.
  bool matched = false;
};

// Comment lines, the option line "# MHZ S RI R z0", then "frequency Re(S) Im(S)" per step in
// increasing frequency, every number with the digits that read back to the same value.
std::string TouchstoneText(const SweepTables& tables, const TouchstoneRequest& request);

}  // namespace beamlab
