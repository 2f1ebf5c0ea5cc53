// beamlab-cli sweep: the frequency sweep's results table, with the VSWR column and the
// normalized radiation resistance for a centre frequency on one of the steps.
#pragma once

#include <string>
#include <string_view>

#include "app/cli/cli_command.hpp"
#include "engine/engine_model.hpp"
#include "engine/sweep_tables.hpp"
#include "operations/sweep_run.hpp"
#include "operations/sweep_settings.hpp"

namespace beamlab {

struct SweepResult {
  explicit SweepResult(int maxSteps) : tables(maxSteps) {}
  SweepTables tables;
  SweepSettings settings;
  ModelChoice model;  // the engine the steps were computed with
  int rows = 0;       // rows computed: the step count, or 1 for an increment of 0
  bool vswr = false;  // a centre was accepted: the VSWR row, centre step and resistance are filled
};

const CliCommand& SweepCommand();

// The sweep of the command line's --start, --step, --steps, --center and model on a display of
// `screenRows` rows, computed into `result` as the sweep command computes it, with the VSWR
// stage when the centre falls on a step. Without --center the default centre is tried and
// a refusal is only noted, unless `centerNeeded`; a --center off the steps is refused.
// Errors begin with `commandName`.
CliStatus RunCliSweep(const CliRequest& request, std::string_view commandName, int screenRows, bool centerNeeded,
                      SweepResult& result);

// The title row, one row per step as the sweep screen shows it (with the VSWR column when
// there is one), then the normalized radiation resistance line.
std::string SweepTableText(const SweepResult& result);
std::string SweepJson(const SweepResult& result);
std::string SweepCsv(const SweepResult& result);

}  // namespace beamlab
