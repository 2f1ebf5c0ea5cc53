#include "operations/maximize_table.hpp"

#include <gtest/gtest.h>

namespace beamlab {
namespace {

TEST(MaximizeTable, TextsAtTheirColumns) {
  TrialResult trial;
  for (size_t k = 0; k < 3; ++k) {
    const double n = static_cast<double>(k + 1);  // the frequency's number, 1 to 3
    trial.gain[k] = 7 + n;
    trial.frontToBack[k] = 20 + n;
    trial.impedanceText[k] = " 25.12-j3.40";
    trial.vswr[k] = k == kMaximizingPoint ? 1 : 1.25 * n;
  }
  const std::string row = MaximizeRowText({16.5, trial});
  EXPECT_EQ(row.substr(3, 8), " 16.5000");
  EXPECT_EQ(row.substr(14, 6), "  9.00");
  EXPECT_EQ(row.substr(26, 6), " 22.00");
  EXPECT_EQ(row.substr(39, 12), " 25.12-j3.40");
  EXPECT_EQ(row.substr(57, 6), "  1.25");
  EXPECT_EQ(row.substr(65, 6), "  1.00");
  EXPECT_EQ(row.substr(73), "  3.75");

  const std::string header = MaximizeHeaderText({14, 14.175, 14.35});
  EXPECT_EQ(header.substr(2, 9), "Dimension");
  EXPECT_EQ(header.substr(14, 10), "Gain (dBi)");
  EXPECT_EQ(header.substr(26, 8), "F/B (dB)");
  EXPECT_EQ(header.substr(41, 9), "Impedance");
  EXPECT_EQ(header.substr(55), "  14.000  14.175  14.350");

  const std::string summary = MaximizeSummaryRowText({14, 14.175, 14.35}, trial, 2);
  EXPECT_EQ(summary.substr(3, 7), " 14.350");
  EXPECT_EQ(summary.substr(14, 6), " 10.00");
  EXPECT_EQ(summary.substr(26, 6), " 23.00");
  EXPECT_EQ(summary.substr(46, 12), " 25.12-j3.40");
  EXPECT_EQ(summary.substr(73), "  3.75");
  EXPECT_EQ(MaximizeSummaryHeaderText().substr(75), "VSWR");
  EXPECT_EQ(MaximizeFrequencyText(14.2), " at  14.200 mHz");
  EXPECT_EQ(MaximizeOfferText(16.5), "Replace old dimension with   16.5000  (Y/N) ? ");
}

}  // namespace
}  // namespace beamlab
