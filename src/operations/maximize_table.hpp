// The texts of the maximize table: title, header, one row per trial, the closing summary and
// the closing messages, shared by the screen and beamlab-cli.
#pragma once

#include <string>

#include "operations/maximize.hpp"
#include "operations/sweep_settings.hpp"

namespace beamlab {

inline constexpr const char* kNoImprovementText = " No improvement from starting dimension ";

inline constexpr int kMaximizeTitleColumn = 3;

// Row 2 after the title, from column (title length) + 3: " at  14.200 mHz".
std::string MaximizeFrequencyText(double maximizingFrequency);
inline constexpr int kVswrAtColumn = 67;
inline constexpr const char* kVswrAtText = "VSWR at";

// The whole of row 2 once the maximize runs: title, maximizing frequency and "VSWR at".
std::string MaximizeTitleLine(const std::string& title, double maximizingFrequency);

// Row 3: the column titles and the three frequencies.
std::string MaximizeHeaderText(const MaximizeBand& band);

// A trial's row: dimension, gain, F/B and impedance at the maximizing frequency, VSWR at
// the three frequencies.
std::string MaximizeRowText(const MaximizeRow& row);

// The closing summary: its title row and one row per frequency k = 0..2 of the best trial.
std::string MaximizeSummaryHeaderText();
std::string MaximizeSummaryRowText(const MaximizeBand& band, const TrialResult& best, size_t k);

// The question on the status line, from its column 20.
inline constexpr int kOfferColumn = 20;
std::string MaximizeOfferText(double offeredDimension);

}  // namespace beamlab
