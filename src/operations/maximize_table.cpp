#include "operations/maximize_table.hpp"

#include "design/numbers.hpp"
#include "operations/sweep_table_text.hpp"

namespace beamlab {

std::string MaximizeFrequencyText(double maximizingFrequency) {
  return " at" + FormatPicture(maximizingFrequency, "####.###") + " mHz";
}

std::string MaximizeTitleLine(const std::string& title, double maximizingFrequency) {
  return LineOfTexts({
      {kMaximizeTitleColumn, title},
      {static_cast<int>(title.size()) + kMaximizeTitleColumn, MaximizeFrequencyText(maximizingFrequency)},
      {kVswrAtColumn, kVswrAtText},
  });
}

std::string MaximizeHeaderText(const std::array<double, 4>& bandFreqs) {
  return LineOfTexts({
      {3, "Dimension"},
      {15, "Gain (dBi)"},
      {27, "F/B (dB)"},
      {42, "Impedance"},
      {56, FormatPicture(bandFreqs[1], "####.###")},
      {64, FormatPicture(bandFreqs[2], "####.###")},
      {72, FormatPicture(bandFreqs[3], "####.###")},
  });
}

std::string MaximizeRowText(const MaximizeRow& row) {
  const TrialResult& r = row.result;
  return LineOfTexts({
      {4, FormatPicture(row.dimension, "###.####")},
      {15, FormatPicture(r.gain[2], "###.##")},
      {27, FormatPicture(r.frontToBack[2], "###.##")},
      {40, r.impedanceText[2]},
      {58, FormatPicture(r.vswr[1], "###.##")},
      {66, FormatPicture(r.vswr[2], "###.##")},
      {74, FormatPicture(r.vswr[3], "###.##")},
  });
}

std::string MaximizeSummaryHeaderText() {
  return LineOfTexts({{2, "FREQ (mHz)"}, {15, "GAIN (dBi)"}, {29, "F/B (dB)"}, {47, "IMPEDANCE (ohms)"}, {76, "VSWR"}});
}

std::string MaximizeSummaryRowText(const std::array<double, 4>& bandFreqs, const TrialResult& best, int k) {
  return LineOfTexts({
      {4, FormatPicture(bandFreqs[k], "###.###")},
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
