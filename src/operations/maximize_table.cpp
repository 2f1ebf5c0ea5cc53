#include "operations/maximize_table.hpp"

#include "design/numbers.hpp"
#include "operations/column_text.hpp"

namespace beamlab {

std::string MaximizeFrequencyText(double maximizingFrequency) {
  return " at" + FormatPicture(maximizingFrequency, "####.###") + " mHz";
}

std::string MaximizeHeaderText(const std::array<double, 4>& bandFreqs) {
  return ColumnText()
      .At(3, "Dimension")
      .At(15, "Gain (dBi)")
      .At(27, "F/B (dB)")
      .At(42, "Impedance")
      .At(56, FormatPicture(bandFreqs[1], "####.###"))
      .At(64, FormatPicture(bandFreqs[2], "####.###"))
      .At(72, FormatPicture(bandFreqs[3], "####.###"))
      .Text();
}

std::string MaximizeRowText(const MaximizeRow& row) {
  const TrialResult& r = row.result;
  return ColumnText()
      .At(4, FormatPicture(row.dimension, "###.####"))
      .At(15, FormatPicture(r.gain[2], "###.##"))
      .At(27, FormatPicture(r.frontToBack[2], "###.##"))
      .At(40, r.impedanceText[2])
      .At(58, FormatPicture(r.vswr[1], "###.##"))
      .At(66, FormatPicture(r.vswr[2], "###.##"))
      .At(74, FormatPicture(r.vswr[3], "###.##"))
      .Text();
}

std::string MaximizeSummaryHeaderText() {
  return ColumnText()
      .At(2, "FREQ (mHz)")
      .At(15, "GAIN (dBi)")
      .At(29, "F/B (dB)")
      .At(47, "IMPEDANCE (ohms)")
      .At(76, "VSWR")
      .Text();
}

std::string MaximizeSummaryRowText(const std::array<double, 4>& bandFreqs, const TrialResult& best, int k) {
  return ColumnText()
      .At(4, FormatPicture(bandFreqs[k], "###.###"))
      .At(15, FormatPicture(best.gain[k], "###.##"))
      .At(27, FormatPicture(best.frontToBack[k], "###.##"))
      .At(47, best.impedanceText[k])
      .At(74, FormatPicture(best.vswr[k], "###.##"))
      .Text();
}

std::string MaximizeOfferText(double offeredDimension) {
  return "Replace old dimension with " + FormatPicture(offeredDimension, "####.####") + "  (Y/N) ? ";
}

}  // namespace beamlab
