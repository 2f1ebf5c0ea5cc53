/*
 * Lays out the maximize table and its closing summary by pairing each text with its starting
 * column. Header and row functions hold their columns separately, so moving a column means
 * changing both.
 */
#include "operations/maximize_table.hpp"

#include "design/numbers.hpp"
#include "operations/sweep_table_text.hpp"

namespace beamlab {

std::string MaximizeFrequencyText(double maximizingFrequency) {
  return " at" + FormatPicture(maximizingFrequency, "####.###") + " mHz";
}

// The title starts in column 3, so 40 characters end in column 42 and the frequency text follows
// in 43; its own leading blank separates them.
std::string MaximizeTitleLine(const std::string& title, double maximizingFrequency) {
  return LineOfTexts({
      {kMaximizeTitleColumn, title},
      {static_cast<int>(title.size()) + kMaximizeTitleColumn, MaximizeFrequencyText(maximizingFrequency)},
      {kVswrAtColumn, kVswrAtText},
  });
}

std::string MaximizeHeaderText(const MaximizeBand& band) {
  return LineOfTexts({
      {3, "Dimension"},
      {15, "Gain (dBi)"},
      {27, "F/B (dB)"},
      {42, "Impedance"},
      {56, FormatPicture(band.lower, "####.###")},
      {64, FormatPicture(band.center, "####.###")},
      {72, FormatPicture(band.upper, "####.###")},
  });
}

// Each VSWR starts two columns right of its frequency in the header because its picture is two
// characters shorter: 56 to 63 and 58 to 63 end together.
std::string MaximizeRowText(const MaximizeRow& row) {
  const TrialResult& r = row.result;
  return LineOfTexts({
      {4, FormatPicture(row.dimension, "###.####")},
      {15, FormatPicture(r.gain[kMaximizingPoint], "###.##")},
      {27, FormatPicture(r.frontToBack[kMaximizingPoint], "###.##")},
      {40, r.impedanceText[kMaximizingPoint]},
      {58, FormatPicture(r.vswr[0], "###.##")},
      {66, FormatPicture(r.vswr[1], "###.##")},
      {74, FormatPicture(r.vswr[2], "###.##")},
  });
}

std::string MaximizeSummaryHeaderText() {
  return LineOfTexts({{2, "FREQ (mHz)"}, {15, "GAIN (dBi)"}, {29, "F/B (dB)"}, {47, "IMPEDANCE (ohms)"}, {76, "VSWR"}});
}

// The index k is used unchecked and must be 0 to 2; it picks the same frequency from the band and
// from each array of the trial.
std::string MaximizeSummaryRowText(const MaximizeBand& band, const TrialResult& best, size_t k) {
  return LineOfTexts({
      {4, FormatPicture(band.InOrder()[k], "###.###")},
      {15, FormatPicture(best.gain[k], "###.##")},
      {27, FormatPicture(best.frontToBack[k], "###.##")},
      {47, best.impedanceText[k]},
      {74, FormatPicture(best.vswr[k], "###.##")},
  });
}

std::string MaximizeOfferText(double offeredDimension) {
  return "Replace old dimension with " + FormatPicture(offeredDimension, "####.####") + "  (Y/N) ? ";
}

}  // namespace beamlab
